#pragma once
// A CSV file to import, row by row in bounded pieces: RFC 4180 fields, where a quoted field
// holds delimiters, doubled quotes and line breaks (each becoming a space, since a sign's line
// shows one line); spaces around a cell's text outside quotes are dropped. Each row is UTF-8 when
// its bytes are valid UTF-8, else Windows-1252, as the lines of a text file are. A cell keeps what
// a sign's line can hold, so a row of any length takes little memory.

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
    // A quote opened in the row and never closed: the file's end closed it, and the lines after
    // the row's first went into its cell.
    bool unclosedQuote = false;
    long linesTakenIn = 0;
    // No cell holds text: a blank line, or only delimiters.
    bool Empty() const;
};

// The delimiter of the file's first rows (those of `head`) among comma, semicolon and tab: the
// one that splits the most of them into the same number of cells, outside quotes (a comment
// above the table does not decide it); on a tie the one the first row holds more of, then the
// first of them in that order; comma when the rows hold none.
char FindDelimiter(std::string_view head);

// Whether the first of a file's first rows reads as the columns' names: it does when some column
// has text over numbers below it; it does not when it is a row like the rest, a number over
// numbers or a value its column repeats below. Unsure, it does.
bool GuessHeader(const std::vector<CsvRow>& rows);

class CsvFile {
public:
    // False at the end of the file, or on a read failure or a file that is no text (error set).
    bool NextRow(CsvRow& row, std::string& error);
    char delimiter() const { return delimiter_; }

private:
    friend std::optional<CsvFile> OpenCsvFile(const std::string& path, char delimiter,
                                              std::string& error);
    CsvFile(TextBytes bytes, char delimiter) : bytes_(std::move(bytes)), delimiter_(delimiter) {}
    // quoted: the byte was inside quotes, where spaces are the cell's own.
    void Add(char c, bool quoted);
    // Drops the spaces that end a cell outside quotes.
    void TrimCell();
    void EndCell();

    TextBytes bytes_;
    char delimiter_;
    std::vector<std::string> raw_;  // of the cells kept, reused from row to row
    std::vector<bool> overlong_;
    std::size_t cell_ = 0;   // the cell being read
    std::size_t solid_ = 0;  // its bytes up to the last that is no space outside quotes
    Utf8Check check_;
    long rows_ = 0;
};

// delimiter 0 finds it in the file's first row.
std::optional<CsvFile> OpenCsvFile(const std::string& path, char delimiter, std::string& error);

}  // namespace placardo
