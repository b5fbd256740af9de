#pragma once
// A batch from a CSV file: each row that holds text becomes one copy of the designed sign, its
// cells filling the text lines. Column k fills line k, or the columns named for the lines do.

#include <optional>
#include <string>
#include <vector>

#include "batch/text_import.h"

namespace placardo {

struct CsvOptions {
    char delimiter = 0;  // 0: found in the first row
    bool header = true;  // the first row names the columns and makes no sign
    // For line 1, 2, …: a column's name (in UTF-8, as typed), its number from 1, or "" to keep
    // the design's text. Empty: column k fills line k.
    std::vector<std::string> columns;
};

// A name that ends in ".csv", in any letter case.
bool IsCsvName(const std::string& path);

// "A,B,,C" as its entries; "" gives none.
std::vector<std::string> SplitColumns(const std::string& list);

struct CsvReport : ImportReport {
    long skippedRows = 0;             // empty ones
    long unusedColumns = 0;           // that fill no line
    std::vector<std::string> unused;  // the first of them as messages name them
    long unclosedRow = 0;             // the row whose quote the file's end closed, from 1
    long linesTakenIn = 0;            // the lines after it that went into its cell
};

enum class CsvColumnsCheck { Ok, Unreadable, NoSuchColumn };

// Whether every entry of options.columns names a column of the file's first row that holds text
// (its names, with a header); the reason in error when not. Unreadable: the file cannot be read.
CsvColumnsCheck CheckCsvColumns(const std::string& csvPath, const CsvOptions& options, int lines,
                                std::string& error);

// Appends one sign per row that holds text. A row with fewer cells keeps the design's texts for
// the lines it lacks; sign ends as the last sign appended. Refuses a sign without text lines, a
// column that is not in the file and a file without rows; stops at the first failure.
std::optional<CsvReport> ImportCsv(const std::string& csvPath, const CsvOptions& options,
                                   Sign& sign, const AppendSign& append, std::string& error);

// ImportWarning's warning, and the columns that fill no line.
std::string CsvWarning(const std::string& csvPath, const CsvReport& report);

}  // namespace placardo
