#pragma once
// Files of whole sign records: a template holds one, a batch any number, back to back.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/sign.h"

namespace placardo {

struct RecordFile {
    std::vector<Sign> records;
    std::size_t trailingBytes = 0;  // bytes after the last whole record, ignored
};

// Reads every whole record. Fails (with a message) when the file cannot be read or holds no
// whole record.
std::optional<RecordFile> ReadRecordFile(const std::string& path, std::string& error);
// The same for bytes already in memory; path only names them in the message.
std::optional<RecordFile> ParseRecordFile(std::span<const uint8_t> bytes, const std::string& path,
                                          std::string& error);

// Replaces the file atomically: a failed write leaves the previous file as it was.
bool WriteRecordFile(const std::string& path, const std::vector<Sign>& records, std::string& error);

}  // namespace placardo
