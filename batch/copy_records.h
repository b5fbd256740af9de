#pragma once
// Copying a file of sign records to another name, as opening and saving a batch do: the target
// is replaced atomically, so a failed copy leaves it as it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/atomic_file.h"

namespace placardo {

struct CopiedRecords {
    long records = 0;
    std::uint64_t trailingBytes = 0;  // after the last whole record of the source: not copied
};

// Asked between steps how far long work is (signs done of total, 0 when the total is not known);
// false abandons the work, which then fails with no error.
using KeepGoing = std::function<bool(long done, long total)>;

// Every whole record of from, byte for byte, becomes the content of to. A partial record at the
// end of from is left out, never padded into a sign. The writer refuses a target that is the
// source, under any name.
std::optional<CopiedRecords> CopyRecords(const std::string& from, const std::string& to,
                                         std::string& error, Links links = Links::Follow,
                                         const KeepGoing& keepGoing = {});

}  // namespace placardo
