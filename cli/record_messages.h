#pragma once
// What the commands say about records and their parts, worded alike by all.

#include <cstddef>
#include <string>

namespace placardo::cli {

std::string NoSuchRecord(const std::string& path, long count, long index);
// "unknown part 'X'; the parts are: PLS158, ..."
std::string UnknownPart(const std::string& code);

}  // namespace placardo::cli
