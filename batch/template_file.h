#pragma once
// Template files: exactly one sign record, read and written whole.

#include <string>

#include "model/sign.h"

namespace placardo {

// Refuses, with a message saying why, a file that is not exactly one record long.
bool ReadTemplate(const std::string& path, Sign& sign, std::string& error);
// Replaces the file atomically.
bool WriteTemplate(const std::string& path, const Sign& sign, std::string& error);

}  // namespace placardo
