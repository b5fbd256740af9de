#pragma once
// What the commands say about records and their parts, worded alike by all.

#include <cstddef>
#include <string>

#include "model/sign.h"

namespace placardo::cli {

std::string NoSuchRecord(const std::string& path, SignIndex count, SignIndex index);
// "unknown part 'X'; the parts are: PLS158, ..."
std::string UnknownPart(const std::string& code);

}  // namespace placardo::cli
