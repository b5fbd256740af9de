#pragma once
// A CSV file to import, row by row in bounded pieces: RFC 4180 fields, where a quoted field
// holds delimiters, doubled quotes and line breaks (each becoming a space, since a sign's line
// shows one line). Each row is UTF-8 when its bytes are valid UTF-8, else Windows-1252, as the
// lines of a text file are. A cell keeps what a sign's line can hold, so a row of any length
// takes little memory.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/text_bytes.h"
#include "batch/text_decode.h"

namespace placardo {

// Cells kept of a row; those after them are counted only.
inline constexpr std::size_t kMaxCsvCells = 1024;

struct CsvRow {
    std::vector<TextLine> cells;  // the first kMaxCsvCells cells
    long columns = 0;             // cells the row has, kept or not
    long number = 0;              // of the row in the file, from 1
    bool windows1252 = false;     // the row is not valid UTF-8
    // No cell holds text: a blank line, or only delimiters.
    bool Empty() const;
};

// The delimiter of the first row among comma, semicolon and tab: the one it holds most of
// outside quotes, the first of them in that order on a tie, and comma when it holds none.
char FindDelimiter(std::string_view head);

class CsvFile {
public:
    // False at the end of the file, or on a read failure or a file that is no text (error set).
    bool NextRow(CsvRow& row, std::string& error);
    char delimiter() const { return delimiter_; }

private:
    friend std::optional<CsvFile> OpenCsvFile(const std::string& path, char delimiter,
                                              std::string& error,
                                              std::shared_ptr<const TextEncoding> encoding);
    CsvFile(TextBytes bytes, char delimiter, std::shared_ptr<const TextEncoding> encoding)
        : bytes_(std::move(bytes)), delimiter_(delimiter), encoding_(std::move(encoding)) {}
    void Add(char c);
    void EndCell();

    TextBytes bytes_;
    char delimiter_;
    std::shared_ptr<const TextEncoding> encoding_;
    std::vector<std::string> raw_;  // of the cells kept, reused from row to row
    std::vector<bool> overlong_;
    std::size_t cell_ = 0;  // the cell being read
    Utf8Check check_;
    long rows_ = 0;
};

// delimiter 0 finds it in the file's first row. With an encoding every row is read in it.
std::optional<CsvFile> OpenCsvFile(const std::string& path, char delimiter, std::string& error,
                                   std::shared_ptr<const TextEncoding> encoding = nullptr);

}  // namespace placardo
