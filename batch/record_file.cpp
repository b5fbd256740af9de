/*
 * Converts between Sign values and runs of fixed-size records, in a file or in memory. Reading one
 * record by seeking and parsing a whole buffer share one size check, and both set a part-record at
 * the end aside as a byte count instead of failing. Writing serialises the records in order into
 * the device of an AtomicFile, and the save succeeds only if its Commit does.
 */
#include "batch/record_file.h"

#include <QString>

#include "platform/atomic_file.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

// Whole records in a file of size bytes, or nullopt with the reason.
std::optional<SignIndex> WholeRecords(std::uint64_t size, const std::string& path,
                                      std::string& error) {
    if (size == 0) {
        error = Quoted(path) + ": the file is empty (0 bytes)";
        return std::nullopt;
    }
    if (size < kSignRecordSize) {
        error = Quoted(path) + ": " + std::to_string(size) +
                " bytes, too short for a sign record of " + std::to_string(kSignRecordSize) +
                " bytes";
        return std::nullopt;
    }
    // The division drops a part-record: with records of 6600 bytes, a size of 13300 gives 2, and
    // the callers keep the remaining 100 as trailing bytes.
    return static_cast<SignIndex>(size / kSignRecordSize);
}

}  // namespace

// The length test comes first because size() - 4 would wrap around on a shorter path and make
// substr throw.
bool IsTemplateName(const std::string& path) {
    return path.size() >= 4 &&
           QString::fromStdString(path.substr(path.size() - 4)).toLower() == ".tpl";
}

std::optional<RecordReader> RecordReader::Open(const std::string& path, std::string& error,
                                               EmptyFile empty) {
    auto file = InputFile::Open(path, "sign file", error);
    if (!file) return std::nullopt;
    // This has to come before WholeRecords, which refuses 0 bytes whatever the caller allows.
    if (file->size() == 0 && empty == EmptyFile::NoRecords)
        return RecordReader(std::move(*file), 0, 0);
    const auto count = WholeRecords(file->size(), path, error);
    if (!count) return std::nullopt;
    // Worked out before the file is moved from: arguments are evaluated in no fixed order, so
    // calling size() inside the call below could read a moved-from object.
    const auto trailing = static_cast<std::size_t>(file->size() % kSignRecordSize);
    return RecordReader(std::move(*file), *count, trailing);
}

std::optional<Sign> RecordReader::Read(SignIndex index, std::string& error) const {
    SignBytes bytes{};
    // The index is widened before the multiplication, so the offset is computed in 64 bits. It is
    // not compared with count_ here; ReadInto does that.
    if (!file_.ReadAt(static_cast<std::uint64_t>(index) * kSignRecordSize,
                      {reinterpret_cast<char*>(bytes.data()), bytes.size()}, error))
        return std::nullopt;
    return DeserializeSign(bytes.data());
}

bool RecordReader::ReadInto(SignIndex index, Sign& sign, std::string& error) const {
    // error stays as it was, so a caller can tell a missing record from a failed read only if
    // error was empty before the call.
    if (index < 0 || index >= count_) return false;
    const auto record = Read(index, error);
    if (record) sign = *record;
    return record.has_value();
}

std::optional<RecordFile> ParseRecordFile(std::span<const uint8_t> bytes, const std::string& path,
                                          std::string& error) {
    const auto count = WholeRecords(bytes.size(), path, error);
    if (!count) return std::nullopt;
    RecordFile result;
    for (SignIndex i = 0; i < *count; ++i)
        result.records.push_back(
            DeserializeSign(bytes.data() + static_cast<std::size_t>(i) * kSignRecordSize));
    result.trailingBytes = bytes.size() % kSignRecordSize;
    return result;
}

void WriteRecords(QIODevice& device, const std::vector<Sign>& records) {
    for (const Sign& sign : records) {
        const SignBytes bytes = SerializeSign(sign);
        device.write(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<qint64>(bytes.size()));
    }
}

// An empty vector gives a file of 0 bytes, which RecordReader::Open accepts only with
// EmptyFile::NoRecords.
bool WriteRecordFile(const std::string& path, const std::vector<Sign>& records,
                     std::string& error) {
    AtomicFile file(path, error);
    if (!file.device()) return false;
    WriteRecords(*file.device(), records);
    return file.Commit(error);
}

std::string TrailingBytesWarning(const std::string& path, std::uint64_t trailingBytes) {
    return Quoted(path) + " is not a whole number of " + std::to_string(kSignRecordSize) +
           "-byte records; the last " + std::to_string(trailingBytes) + " bytes are ignored";
}

}  // namespace placardo
