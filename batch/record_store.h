#pragma once
// The record operations on the working file of a batch. Each one opens the file, seeks to whole
// records, transfers them, checks every step and closes the file again; no handle stays open
// between operations. Only whole 6600-byte records count: a partial record at the end is never
// read as a sign, and an append that fails is cut back off, so later records stay aligned.
// Every failure names the path and the reason in error. The file is never opened through a
// symlink.

#include <string>

#include "model/sign.h"

namespace placardo {

enum class ReadResult { Read, NoRecord, Failed };

// The file's whole records, or -1 when it cannot be looked at.
SignIndex RecordCount(const std::string& path, std::string& error);

// Creates the file empty, or empties it; a symlink in its place is replaced.
bool CreateEmptyRecordFile(const std::string& path, std::string& error);

// Appends one record after the last whole one.
bool WriteSign(const std::string& path, const Sign& sign, std::string& error);
// NoRecord when the file has no whole record at index.
ReadResult ReadSign(const std::string& path, Sign& sign, SignIndex index, std::string& error);
// Overwrites record index; index equal to the count appends. A larger index is refused, since
// the gap would read back as zero-filled signs.
bool WriteISign(const std::string& path, const Sign& sign, SignIndex index, std::string& error);
// Removes record index, which must exist; the file ends one record shorter.
bool DeleteSign(const std::string& path, SignIndex index, std::string& error);
// Moves records index .. N - 1 up by one, so records index and index + 1 both hold what was at
// index. An index past the last record moves nothing.
bool InsertSign(const std::string& path, SignIndex index, std::string& error);
// Cuts the file to its first count records.
bool TruncateRecords(const std::string& path, SignIndex count, std::string& error);

}  // namespace placardo
