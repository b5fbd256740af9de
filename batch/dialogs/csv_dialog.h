#pragma once
// Before a CSV file fills a batch: its first rows, whether the first of them holds the columns'
// names, and the column that fills each text line of the design.

#include <string>

#include "batch/csv_import.h"
#include "batch/dialogs/file_dialog.h"

namespace placardo {

// Rows of the file the dialog shows.
inline constexpr int kCsvPreviewRows = 6;
// Columns it offers for a line.
inline constexpr long kCsvOfferedColumns = 100;

// 1 with options set for ImportCsv (the file's delimiter, the header, a column number or "" for
// each of the design's lines), 0 on Cancel or when the file cannot be read, which is said.
int AskCsvColumns(FileDialogHost& host, const std::string& csvPath, int lines, CsvOptions& options);

}  // namespace placardo
