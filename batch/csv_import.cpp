/*
 * Turns the rows of a CSV file into signs: each row is laid over a copy of the design, its cells
 * replacing the text lines they are mapped to, and handed to the caller's append function.
 * LineColumns fixes the mapping once, from the first row that holds text, and CheckCsvColumns runs
 * the same step in advance without making a sign. ImportCsv gathers counts in a report as it goes,
 * and CsvWarning words them for the user. Column names are kept in Windows-1252 and converted to
 * UTF-8 for messages.
 */
#include "batch/csv_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "batch/csv_file.h"
#include "model/text_codec.h"
#include "platform/quoted.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

// Unused columns named in a warning; the rest are counted.
constexpr std::size_t kNamedColumns = 10;

// The whole entry must be a number from 1 up, returned counted from 0: "3" gives 2, while "0",
// "3a", " 3" and an empty entry give nothing.
std::optional<long> ColumnNumber(const std::string& entry) {
    long n = 0;
    const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
    if (ec != std::errc() || end != entry.data() + entry.size() || n < 1) return std::nullopt;
    return n - 1;
}

// A column without a name is shown by its number from 1, so index 2 reads "3".
std::string ColumnName(const std::vector<std::string>& names, long column) {
    const auto k = static_cast<std::size_t>(column);
    if (k < names.size() && !names[k].empty()) return Quoted(Utf8FromWindows1252(names[k]));
    return std::to_string(column + 1);
}

// "its columns are 1 'Room', 2 'Name'" or "its rows have 3 columns", for a message.
std::string FileColumns(const std::vector<std::string>& names, long count, bool header) {
    if (!header || count == 0)
        return "its rows have " + std::to_string(count) + (count == 1 ? " column" : " columns");
    std::string list;
    // With 12 named columns the message lists ten and ends in "and 2 more".
    const long named = std::min(count, static_cast<long>(kNamedColumns));
    for (long k = 0; k < named; ++k)
        list += (k == 0 ? "" : ", ") + std::to_string(k + 1) + " " + ColumnName(names, k);
    if (count > named) list += " and " + std::to_string(count - named) + " more";
    return "its columns are " + list;
}

std::string Folded(std::string_view text) {
    const std::size_t from = text.find_first_not_of(' ');
    if (from == std::string_view::npos) return "";
    std::string out(text.substr(from, text.find_last_not_of(' ') + 1 - from));
    // The cast to unsigned char is required: tolower is undefined for the negative values that
    // letters beyond ASCII can have in a char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The column a name picks: the one of exactly that name, else the only one that matches it
// ignoring surrounding spaces and letter case; -1 when none does, -2 when several do.
long NamedColumn(const std::vector<std::string>& names, const std::string& name) {
    // An exact match goes first so that "Room" can still be picked when "ROOM" stands beside it.
    // Of several exactly equal names the leftmost is taken.
    if (const auto exact = std::find(names.begin(), names.end(), name); exact != names.end())
        return exact - names.begin();
    long found = -1;
    const std::string folded = Folded(name);
    for (std::size_t k = 0; k < names.size(); ++k) {
        // A name that is empty or only spaces folds to nothing and must not match the unnamed
        // columns.
        if (folded.empty() || Folded(names[k]) != folded) continue;
        // With the columns "Room " and "ROOM", the entry "room" fits both, and the caller reports
        // that instead of choosing one.
        if (found >= 0) return -2;
        found = static_cast<long>(k);
    }
    return found;
}

// The column of each line, -1 where the design's text stays. `first` is the file's first row
// that holds text: the columns' names with a header.
std::optional<std::vector<long>> LineColumns(const CsvOptions& options, const CsvRow& first,
                                             int lines, const std::string& csvPath,
                                             std::string& error) {
    std::vector<long> columns(static_cast<std::size_t>(lines), -1);
    if (options.columns.empty()) {
        // With no columns given, line i takes column i. Columns the file lacks are no error here,
        // since ImportCsv passes over cells a row does not have.
        for (int i = 0; i < lines; ++i) columns[static_cast<std::size_t>(i)] = i;
        return columns;
    }
    if (options.columns.size() > columns.size()) {
        error = std::to_string(options.columns.size()) + " columns are named for a design of " +
                std::to_string(lines) + " text line" + (lines == 1 ? "" : "s");
        return std::nullopt;
    }
    std::vector<std::string> names;
    if (options.header)
        for (const TextLine& cell : first.cells) names.push_back(cell.text);
    const std::string has = FileColumns(names, first.columns, options.header);
    for (std::size_t i = 0; i < options.columns.size(); ++i) {
        const std::string& entry = options.columns[i];
        // An empty entry leaves its line at -1, which keeps the design's text.
        if (entry.empty()) continue;
        // Names are tried before numbers, so a column headed "2" is picked by that entry wherever
        // it stands. Without a header there are no names, and only numbers can match.
        const long named = NamedColumn(names, Windows1252FromUtf8(entry));
        if (named >= 0) {
            columns[i] = named;
        } else if (named == -2) {
            error = Quoted(csvPath) + " has several columns named " + Quoted(entry) +
                    " but for spaces or letter case; " + has;
            return std::nullopt;
        } else if (const auto number = ColumnNumber(entry)) {
            // The limit is the width of the first row with text, even if later rows are wider.
            if (*number >= first.columns) {
                error = Quoted(csvPath) + " has no column " + entry + ": " + has;
                return std::nullopt;
            }
            columns[i] = *number;
        } else {
            error = Quoted(csvPath) + " has no column named " + Quoted(entry) + "; " + has;
            return std::nullopt;
        }
    }
    return columns;
}

// The first row that holds text, and the rows before it that hold none.
bool FirstRow(CsvFile& file, CsvRow& row, long& skipped, std::string& error) {
    // When this ends with false, an empty error means the file held no text at all.
    while (file.NextRow(row, error)) {
        if (!row.Empty()) return true;
        ++skipped;
    }
    return false;
}

}  // namespace

bool IsCsvName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".csv";
}

// Empty entries keep their place, since position decides the line: "Room,,3" gives three entries,
// the middle one empty. An empty list gives no entries, which LineColumns reads as columns in
// order.
std::vector<std::string> SplitColumns(const std::string& list) {
    std::vector<std::string> entries;
    if (list.empty()) return entries;
    std::size_t from = 0;
    for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
        entries.push_back(list.substr(from, comma - from));
    entries.push_back(list.substr(from));
    return entries;
}

// Reads no further than the first row that holds text. A file without one passes as Ok here;
// ImportCsv is what reports that it holds no rows.
CsvColumnsCheck CheckCsvColumns(const std::string& csvPath, const CsvOptions& options, int lines,
                                std::string& error) {
    auto file = OpenCsvFile(csvPath, options.delimiter, error);
    if (!file) return CsvColumnsCheck::Unreadable;
    CsvRow first;
    long skipped = 0;
    if (!FirstRow(*file, first, skipped, error))
        return error.empty() ? CsvColumnsCheck::Ok : CsvColumnsCheck::Unreadable;
    return LineColumns(options, first, lines, csvPath, error) ? CsvColumnsCheck::Ok
                                                              : CsvColumnsCheck::NoSuchColumn;
}

std::optional<CsvReport> ImportCsv(const std::string& csvPath, const CsvOptions& options,
                                   Sign& sign, const AppendSign& append, std::string& error) {
    // The clamp to kMaxLines keeps the line index within the sign, whatever count the design
    // carries.
    const int n = std::min<int>(sign.numLines, kMaxLines);
    if (n <= 0) {
        error = "the sign has no text lines to fill from " + Quoted(csvPath) +
                "; add a text line to the design first";
        return std::nullopt;
    }
    auto file = OpenCsvFile(csvPath, options.delimiter, error);
    if (!file) return std::nullopt;

    CsvReport report;
    report.line = "row";
    report.cut = "cell";
    CsvRow row;
    std::vector<std::string> names;
    std::optional<std::vector<long>> columns;
    // sign is overwritten for each row, so the design is kept apart; afterwards the caller's sign
    // holds the last row tried.
    const Sign designed = sign;
    long widest = 0;
    std::vector<bool> filled;  // the columns some row holds text in; those past it are unknown
    bool first = true;
    while (file->NextRow(row, error)) {
        if (row.windows1252 && report.windows1252Lines++ == 0)
            report.firstWindows1252Line = row.number;
        // An open quote runs to the end of the file, so only the last row can set this.
        if (row.unclosedQuote) {
            report.unclosedRow = row.number;
            report.linesTakenIn = row.linesTakenIn;
        }
        if (row.Empty()) {
            ++report.skippedRows;
            continue;
        }
        widest = std::max(widest, row.columns);
        // The header row is left out, so a column that has a name but no text below it still
        // counts as empty.
        if (!first || !options.header) {
            if (filled.size() < row.cells.size()) filled.resize(row.cells.size(), false);
            for (std::size_t k = 0; k < row.cells.size(); ++k)
                if (!row.cells[k].text.empty()) filled[k] = true;
        }
        if (first) {
            first = false;
            // The mapping is made before the first append, so a wrong column name fails with no
            // sign made.
            if (!(columns = LineColumns(options, row, n, csvPath, error))) return std::nullopt;
            if (options.header) {
                for (const TextLine& cell : row.cells) names.push_back(cell.text);
                continue;
            }
        }
        // Starting again from the design keeps a short row from showing the text of the row before
        // it.
        sign = designed;
        for (std::size_t i = 0; i < columns->size(); ++i) {
            const auto k = static_cast<std::size_t>((*columns)[i]);
            // The test for -1 has to use the signed value, as the cast above turns it into a huge
            // index. A cell the row lacks leaves the design's text, while one that is present but
            // empty is copied over it.
            if ((*columns)[i] < 0 || k >= row.cells.size()) continue;
            const TextLine& cell = row.cells[k];
            CopyText(sign.lineText[i], cell.text);
            report.cutLines += cell.cut ? 1 : 0;
            report.replacedCharacters += cell.replaced;
        }
        // The signs appended so far stay where they are; CreateBatch cuts them off again.
        if (!append(sign, error)) return std::nullopt;
        ++report.signs;
        ++report.lines;
    }
    // The loop ends alike at the end of the file and on a failed read, and only the error tells
    // them apart.
    if (!error.empty()) return std::nullopt;
    // Beyond this check a row has been used, so columns is sure to hold a mapping.
    if (report.signs == 0) {
        error =
            Quoted(csvPath) + " holds no rows" + (names.empty() ? "" : " below its column names");
        return std::nullopt;
    }
    // A column empty in every row, as spreadsheets' exports end rows with, loses nothing.
    for (long k = 0; k < widest; ++k) {
        if (std::find(columns->begin(), columns->end(), k) != columns->end()) continue;
        // Columns past kMaxCsvCells were never looked into, so they are reported as unused rather
        // than assumed empty.
        if (static_cast<std::size_t>(k) < kMaxCsvCells &&
            (static_cast<std::size_t>(k) >= filled.size() || !filled[static_cast<std::size_t>(k)]))
            continue;
        // All unused columns are counted but only the first ten named; with 13 of them CsvWarning
        // adds "and 3 more".
        if (report.unusedColumns++ < static_cast<long>(kNamedColumns))
            report.unused.push_back(ColumnName(names, k));
    }
    return report;
}

// Joins up to three parts with "; ": the general import warning, the unclosed quote and the unused
// columns. The result is empty when none applies.
std::string CsvWarning(const std::string& csvPath, const CsvReport& report) {
    std::string warning = ImportWarning(csvPath, report);
    if (report.unclosedRow > 0) {
        // Zero means that no further line was swallowed, so the message speaks only of where the
        // file ends.
        const long n = report.linesTakenIn;
        warning +=
            (warning.empty() ? "" : "; ") + std::string("row ") +
            std::to_string(report.unclosedRow) + " of " + Quoted(csvPath) +
            " opens a quote that is never closed, so " +
            (n == 0 ? std::string("the file ends in its cell")
                    : "the " + (n == 1 ? std::string("line") : std::to_string(n) + " lines") +
                          " after it went into its cell and made no sign" + (n == 1 ? "" : "s"));
    }
    if (report.unusedColumns == 0) return warning;
    std::string list;
    for (const std::string& name : report.unused) list += (list.empty() ? "" : ", ") + name;
    const long more = report.unusedColumns - static_cast<long>(report.unused.size());
    if (more > 0) list += " and " + std::to_string(more) + " more";
    const bool one = report.unusedColumns == 1;
    return warning + (warning.empty() ? "" : "; ") + (one ? "column " : "columns ") + list +
           " of " + Quoted(csvPath) + (one ? " fills" : " fill") + " no text line";
}

}  // namespace placardo
