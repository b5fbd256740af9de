#include "batch/working_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/input_file.h"
#include "platform/quoted.h"
#include "platform/temporaries.h"

namespace placardo {
namespace {

// More editors than this at once are not expected; the last name is shared only then.
constexpr int kMaxWorkingFiles = 64;
// The longest path the system takes.
constexpr std::uint64_t kMaxBatchName = 4096;
// A lock file removed by its ending editor between our open and our lock is tried again.
constexpr int kLockAttempts = 8;

std::string WorkFileName(const QString& directory, int n) {
    const QString name =
        n == 1 ? QString::fromLatin1(kWorkFileName) : QStringLiteral("signtemp-%1.tmp").arg(n);
    return QFile::encodeName(directory + QLatin1Char('/') + name).toStdString();
}

std::string LockName(const std::string& workFile) { return workFile + ".lock"; }

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A symlink at a name of ours was planted there: it goes, and what it points at stays alone.
void RemoveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) ::unlink(path.c_str());
}

struct Lock {
    int fd = -1;      // taken
    std::string why;  // when neither taken nor held by a running editor
};

// The lock of a working file, taken when no running editor holds it. The system holds it for
// the process: it lets go when the process ends, in whatever way.
Lock TryLock(const std::string& path) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ELOOP) {
            RemoveLink(path);
            continue;
        }
        if (fd < 0) return {-1, std::strerror(errno)};
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return {-1, "it is not a regular file"};
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            ::close(fd);
            if (failure == EWOULDBLOCK) return {};
            return {-1, std::strerror(failure)};
        }
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino) {
            // A dead editor's temporaries are debris now.
            const auto slash = path.rfind('/');
            RemoveListedTemporaries(fd, slash == std::string::npos ? "." : path.substr(0, slash));
            return {fd, ""};
        }
        ::close(fd);
    }
    return {-1, "the lock file keeps being replaced"};
}

// Whether a running editor holds the lock; looked at without taking it or making the file.
bool IsHeld(const std::string& lock) {
    const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::string NoWorkingFile(const QString& directory, const std::string& why) {
    return "no working file for batches can be made in " +
           Quoted(QFile::encodeName(directory).toStdString()) + ": " + why;
}

}  // namespace

WorkingFile::WorkingFile(std::string path, int lock) : path_(std::move(path)), lock_(lock) {}

WorkingFile::~WorkingFile() {
    StopKeepingTemporaryNames(lock_);
    // Removed while still held, so that no one takes a lock on a name about to go.
    ::unlink(LockName(path_).c_str());
    ::close(lock_);
}

std::unique_ptr<WorkingFile> WorkingFile::Claim(const QString& directory, std::string& error) {
    for (int n = 1; n <= kMaxWorkingFiles; ++n) {
        const std::string file = WorkFileName(directory, n);
        const Lock lock = TryLock(LockName(file));
        if (lock.fd < 0 && !lock.why.empty()) {
            error =
                NoWorkingFile(directory, "cannot lock " + Quoted(LockName(file)) + ": " + lock.why);
            return nullptr;
        }
        if (lock.fd < 0) continue;
        RemoveLink(file);
        if (Exists(file)) {  // a left-over batch, kept for the user
            ::close(lock.fd);
            continue;
        }
        // A name left beside no working file belongs to no batch; a new batch writes its own.
        ::unlink(BatchNamePath(file).c_str());
        KeepTemporaryNamesIn(lock.fd);
        return std::unique_ptr<WorkingFile>(new WorkingFile(file, lock.fd));
    }
    error =
        NoWorkingFile(directory, "every name is taken by a running editor or a left-over batch");
    return nullptr;
}

std::vector<std::unique_ptr<WorkingFile>> FindLeftOverBatches(const QString& directory) {
    std::vector<std::unique_ptr<WorkingFile>> found;
    for (int n = 1; n <= kMaxWorkingFiles; ++n) {
        const std::string file = WorkFileName(directory, n);
        if (!Exists(file)) continue;
        const Lock lock = TryLock(LockName(file));
        if (lock.fd < 0) continue;  // its editor is running
        auto leftOver = std::unique_ptr<WorkingFile>(new WorkingFile(file, lock.fd));
        RemoveLink(file);
        RemoveLink(BatchNamePath(file));
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (st.st_size == 0) {
            std::string ignored;
            RemoveWorkingFile(file, ignored);
            continue;
        }
        found.push_back(std::move(leftOver));
    }
    return found;
}

std::string BatchNamePath(const std::string& workFile) { return workFile + ".name"; }

bool WriteBatchName(const std::string& workFile, const std::string& batchFile, std::string& error) {
    return WriteFileAtomically(BatchNamePath(workFile), batchFile, error, Links::Replace);
}

std::optional<std::string> ReadBatchName(const std::string& workFile) {
    std::string error;
    auto name = ReadWholeFile(BatchNamePath(workFile), "batch name", kMaxBatchName, error);
    if (!name || name->empty()) return std::nullopt;
    return name;
}

bool OpenInAnEditor(const QString& directory, const std::string& batchFile,
                    const std::string& except) {
    if (directory.isEmpty()) return false;
    for (int n = 1; n <= kMaxWorkingFiles; ++n) {
        const std::string other = WorkFileName(directory, n);
        if (other == except) continue;
        const std::optional<std::string> name = ReadBatchName(other);
        if (name && (*name == batchFile || IsSameFile(*name, batchFile)) && IsHeld(LockName(other)))
            return true;
    }
    return false;
}

bool OpenInAnotherEditor(const std::string& workFile, const std::string& batchFile) {
    const auto slash = workFile.rfind('/');
    const QString directory = QFile::decodeName(
        QByteArray::fromStdString(workFile.substr(0, slash == std::string::npos ? 0 : slash)));
    return OpenInAnEditor(directory, batchFile, workFile);
}

bool RemoveWorkingFile(const std::string& workFile, std::string& error) {
    for (const std::string& path : {workFile, BatchNamePath(workFile)}) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = "cannot delete " + Quoted(path) + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

}  // namespace placardo
