/*
 * Edits sign records in place in one file, addressed by an index from 0. Each operation clears
 * error, builds a RecordHandle on the stack, opens it and works through its Read, Write and
 * Resize; the file closes when the handle goes out of scope. The record count is derived from the
 * file's length every time and stored nowhere, so a change of length is seen at once by the next
 * step. Deleting and inserting shift the later records one at a time, which keeps memory use to a
 * single record.
 */
#include "batch/record_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/quoted.h"

namespace placardo {
namespace {

// Signed and 64 bits wide, to match QFile's offsets, so index * kSize is computed in at least 64
// bits.
constexpr qint64 kSize = static_cast<qint64>(kSignRecordSize);

std::string Reason(const QFile& file) { return file.errorString().toStdString(); }

// The working file, open for one operation.
class RecordHandle {
public:
    // Path and error are kept by reference, so both must outlive the handle. error must be empty
    // at the start, because Failed() tells a failure by its text alone.
    RecordHandle(const std::string& path, std::string& error) : path_(path), error_(error) {}

    // A symlink in its place is refused, never written through.
    bool Open() {
        // The raw open is there for O_NOFOLLOW, which makes it fail when the last part of the path
        // is a symlink. There is no O_CREAT, so a missing file is an error.
        const int fd = ::open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return Fail("cannot open", std::strerror(errno));
        // Unbuffered: a write that fails leaves nothing behind to be flushed later.
        if (file_.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle))
            return true;
        ::close(fd);
        return Fail("cannot open", Reason(file_));
    }

    // Rounds down: a file of 6700 bytes counts 1 record, and the next append starts at byte 6600,
    // over the partial tail.
    SignIndex Count() const { return static_cast<SignIndex>(file_.size() / kSize); }

    // False with no error when the record is not there whole.
    bool Read(SignIndex index, SignBytes& bytes) {
        if (index < 0 || index >= Count()) return false;
        if (!file_.seek(index * kSize))
            return Fail("cannot seek to sign " + Number(index), Reason(file_));
        const qint64 got = file_.read(reinterpret_cast<char*>(bytes.data()), kSize);
        if (got != kSize)
            return Fail("cannot read sign " + Number(index),
                        got < 0 ? Reason(file_) : "the file ended inside the record");
        return true;
    }

    // An append that fails is cut off again: a part-written record would shift every later one.
    bool Write(SignIndex index, const SignBytes& bytes) {
        // Taken before anything is written, since a partial append may already have changed the
        // file's length when the cleanup below needs the old count.
        const SignIndex count = Count();
        if (!file_.seek(index * kSize))
            return Fail("cannot seek to sign " + Number(index), Reason(file_));
        // A short write is retried for the rest, which then fails with the system's reason.
        qint64 done = 0;
        while (done < kSize) {
            const qint64 n =
                file_.write(reinterpret_cast<const char*>(bytes.data()) + done, kSize - done);
            if (n <= 0) break;
            done += n;
        }
        if (done == kSize) return true;
        // The reason is recorded before the resize, which may change the file's error string.
        Fail("cannot write sign " + Number(index), Reason(file_));
        // Only an append is cut back. A failed overwrite keeps the length, as cutting there would
        // lose the records after it.
        if (index >= count) file_.resize(count * kSize);
        return false;
    }

    bool Resize(SignIndex count) {
        if (!file_.resize(count * kSize))
            return Fail("cannot change the file's length", Reason(file_));
        return true;
    }

    // Returns false in every case, so that callers can report and leave in one statement.
    bool Fail(const std::string& what, const std::string& reason) {
        error_ = Quoted(path_) + ": " + what + ": " + reason;
        return false;
    }
    bool Failed() const { return !error_.empty(); }

private:
    // Signs are counted from 1 for the user, as the sign number on screen does.
    static std::string Number(SignIndex index) { return std::to_string(index + 1); }

    const std::string& path_;
    std::string& error_;
    QFile file_;
};

}  // namespace

SignIndex RecordCount(const std::string& path, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    // -1 cannot be mistaken for an empty file, which gives 0.
    return file.Open() ? file.Count() : -1;
}

bool CreateEmptyRecordFile(const std::string& path, std::string& error) {
    error.clear();
    // O_NOFOLLOW reports a symlink as ELOOP. unlink then removes the link itself and not its
    // target, and O_EXCL makes the second open fail if something has appeared at the path
    // meanwhile.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    // A symlink found in its place is removed, and the file made new.
    if (fd < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0)
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Quoted(path) + ": cannot create: " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
}

bool WriteSign(const std::string& path, const Sign& sign, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    if (!file.Open()) return false;
    return file.Write(file.Count(), SerializeSign(sign));
}

ReadResult ReadSign(const std::string& path, Sign& sign, SignIndex index, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    if (!file.Open()) return ReadResult::Failed;
    SignBytes bytes{};
    // Read returns false both for a missing record and for a failure; only the second sets error.
    // In both cases sign keeps its old value.
    if (!file.Read(index, bytes)) return file.Failed() ? ReadResult::Failed : ReadResult::NoRecord;
    sign = DeserializeSign(bytes.data());
    return ReadResult::Read;
}

bool WriteISign(const std::string& path, const Sign& sign, SignIndex index, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    if (!file.Open()) return false;
    const SignIndex count = file.Count();
    // With 3 records, indexes 0 to 2 overwrite and 3 appends; 4 is refused, and the message calls
    // it sign 5.
    if (index < 0 || index > count)
        return file.Fail("cannot write sign " + std::to_string(index + 1),
                         "the file holds " + std::to_string(count) + " signs");
    return file.Write(index, SerializeSign(sign));
}

bool DeleteSign(const std::string& path, SignIndex index, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    if (!file.Open()) return false;
    const SignIndex count = file.Count();
    if (index < 0 || index >= count)
        return file.Fail("cannot delete sign " + std::to_string(index + 1),
                         "the file holds " + std::to_string(count) + " signs");
    SignBytes bytes{};
    // Runs upwards so that each record is read before it is overwritten. With 4 records and index
    // 1, record 2 goes to 1 and 3 to 2; the resize then drops the old record 3, along with any
    // partial tail.
    for (SignIndex j = index; j + 1 < count; ++j)
        if (!file.Read(j + 1, bytes) || !file.Write(j, bytes)) return false;
    return file.Resize(count - 1);
}

bool InsertSign(const std::string& path, SignIndex index, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    if (!file.Open()) return false;
    SignBytes bytes{};
    // Runs downwards, or the first copy would overwrite the next source. With 3 records and index
    // 1, record 2 goes to 3 and then 1 to 2. The first write is an append, so Write cuts it back
    // if it fails; the others overwrite.
    for (SignIndex i = file.Count() - 1; i >= index && i >= 0; --i)
        if (!file.Read(i, bytes) || !file.Write(i + 1, bytes)) return false;
    return true;
}

bool TruncateRecords(const std::string& path, SignIndex count, std::string& error) {
    error.clear();
    RecordHandle file(path, error);
    // A file with count records or fewer is left alone, as resizing could only lengthen it with
    // zeros.
    return file.Open() && (file.Count() <= count || file.Resize(count));
}

}  // namespace placardo
