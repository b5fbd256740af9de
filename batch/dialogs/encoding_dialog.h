#pragma once
// Before a data file that is not UTF-8 fills a batch: the character set it is in.

#include <string>

#include "batch/dialogs/file_dialog.h"

namespace placardo {

// 1 with encoding set ("" for Windows-1252, as a file not in UTF-8 is read without one), 0 on
// Cancel.
int AskEncoding(FileDialogHost& host, const std::string& path, std::string& encoding);

}  // namespace placardo
