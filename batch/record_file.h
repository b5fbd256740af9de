#pragma once
// Files of whole sign records: a template holds one, a batch any number, back to back.

#include <QIODevice>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/sign.h"
#include "platform/input_file.h"

namespace placardo {

// A ".tpl" file (in any case) is a template, which holds one record; any other is a batch, which
// holds any number, none too.
bool IsTemplateName(const std::string& path);

enum class EmptyFile { Refused, NoRecords };

// A record file open for reading one record at a time, by seeking to it: memory stays flat
// in the file's size.
class RecordReader {
public:
    // Fails (with a message) when the file cannot be read, is not a regular file or holds no
    // whole record; a file of 0 bytes is refused too unless it may be a batch of no signs.
    static std::optional<RecordReader> Open(const std::string& path, std::string& error,
                                            EmptyFile empty = EmptyFile::Refused);

    SignIndex count() const { return count_; }
    std::size_t trailingBytes() const { return trailingBytes_; }  // after the last whole record
    // index below count().
    std::optional<Sign> Read(SignIndex index, std::string& error) const;
    // As a print job reads its batch: false with no message when there is no record `index`,
    // false with one when it cannot be read.
    bool ReadInto(SignIndex index, Sign& sign, std::string& error) const;

private:
    RecordReader(InputFile file, SignIndex count, std::size_t trailing)
        : file_(std::move(file)), count_(count), trailingBytes_(trailing) {}
    InputFile file_;
    SignIndex count_;
    std::size_t trailingBytes_;
};

struct RecordFile {
    std::vector<Sign> records;
    std::size_t trailingBytes = 0;  // bytes after the last whole record, ignored
};

// Every record of bytes already in memory, with the same checks; path only names them in the
// message.
std::optional<RecordFile> ParseRecordFile(std::span<const uint8_t> bytes, const std::string& path,
                                          std::string& error);

// What a reader says about a file whose tail is not a whole record.
std::string TrailingBytesWarning(const std::string& path, std::uint64_t trailingBytes);

// The records back to back, every write checked by the device.
void WriteRecords(QIODevice& device, const std::vector<Sign>& records);
// Replaces the file atomically: a failed write leaves the previous file as it was.
bool WriteRecordFile(const std::string& path, const std::vector<Sign>& records, std::string& error);

}  // namespace placardo
