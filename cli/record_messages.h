#pragma once
// What the commands that read a record file say about its records, worded alike by all.

#include <cstddef>
#include <string>

namespace placardo::cli {

std::string NoSuchRecord(const std::string& path, long count, long index);

}  // namespace placardo::cli
