/*
 * Splits a CSV file into rows of decoded cells and guesses what the file does not say: its
 * delimiter and whether its first row names the columns. OpenCsvFile settles the delimiter, then
 * each NextRow call runs a small state machine over the bytes, with Add, TrimCell and EndCell
 * filling raw buffers that are reused from row to row. Decoding waits until the row is complete,
 * because one UTF-8 check covers all its cells.
 */
#include "batch/csv_file.h"

#include <algorithm>
#include <array>
#include <map>

namespace placardo {
namespace {

// The order counts: FindDelimiter indexes its tallies by it and settles the last ties by it.
constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};

}  // namespace

bool CsvRow::Empty() const {
    return std::all_of(cells.begin(), cells.end(),
                       [](const TextLine& cell) { return cell.text.empty(); });
}

char FindDelimiter(std::string_view head) {
    // Each candidate's count on every row of the head outside quotes; a row cut off by the
    // head's end counts too, since the head may be the whole file.
    std::array<std::vector<long>, kDelimiters.size()> counts;
    std::array<long, kDelimiters.size()> row = {};
    // A doubled quote flips this twice and so leaves it as it was.
    bool quoted = false;
    bool any = false;
    const auto endRow = [&] {
        // Blank lines, and the empty stretch between the CR and LF of one line end, add no row of
        // zeros.
        if (any)
            for (std::size_t d = 0; d < kDelimiters.size(); ++d) counts[d].push_back(row[d]);
        row = {};
        any = false;
    };
    for (const char c : head) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) {
            endRow();
            continue;
        }
        any = true;
        if (quoted) continue;
        const auto it = std::find(kDelimiters.begin(), kDelimiters.end(), c);
        if (it != kDelimiters.end()) ++row[static_cast<std::size_t>(it - kDelimiters.begin())];
    }
    endRow();
    // The delimiter that splits the most rows into the same number of cells; on a tie the one
    // the first row holds more of, then the first in the order above.
    std::size_t best = 0;
    long bestRows = 0;
    for (std::size_t d = 0; d < kDelimiters.size(); ++d) {
        std::map<long, long> rowsWith;
        // Rows without the delimiter have no vote, so a title line above the table does no harm.
        for (const long n : counts[d])
            if (n > 0) ++rowsWith[n];
        long agreeing = 0;
        for (const auto& [n, rows] : rowsWith) agreeing = std::max(agreeing, rows);
        const long firstRow = counts[d].empty() ? 0 : counts[d][0];
        const long bestFirst = counts[best].empty() ? 0 : counts[best][0];
        // For the rows "a;b,c", "1;2,5" and "3;4" the comma agrees on 2 rows and the semicolon on
        // 3, so the semicolon wins.
        if (agreeing > bestRows || (agreeing == bestRows && agreeing > 0 && firstRow > bestFirst)) {
            best = d;
            bestRows = agreeing;
        }
    }
    return bestRows == 0 ? ',' : kDelimiters[best];
}

namespace {

// Takes digits with the signs of prices, dates and ranges: "1 234,50" and "12/05" pass, "-" fails
// for want of a digit and "10 %" for its percent sign.
bool IsNumber(const std::string& cell) {
    return !cell.empty() && cell.find_first_of("0123456789") != std::string::npos &&
           cell.find_first_not_of("0123456789.,-+ /") == std::string::npos;
}

}  // namespace

bool GuessHeader(const std::vector<CsvRow>& rows) {
    // A single row has nothing below it to compare with.
    if (rows.size() < 2) return true;
    const std::vector<TextLine>& first = rows[0].cells;
    bool numbersUnderNumbers = false;
    bool firstRepeats = false;
    for (std::size_t k = 0; k < first.size(); ++k) {
        std::vector<std::string> below;
        for (std::size_t r = 1; r < rows.size(); ++r)
            if (k < rows[r].cells.size() && !rows[r].cells[k].text.empty())
                below.push_back(rows[r].cells[k].text);
        if (below.empty()) continue;
        const bool allNumbers = std::all_of(below.begin(), below.end(), IsNumber);
        // Text over numbers decides at once, whatever the other columns suggest: "Room,Floor"
        // above "A,1" and "B,2" is a header because of its second column.
        if (allNumbers && !IsNumber(first[k].text) && !first[k].text.empty()) return true;
        numbersUnderNumbers = numbersUnderNumbers || (allNumbers && IsNumber(first[k].text));
        firstRepeats =
            firstRepeats || (!first[k].text.empty() &&
                             std::find(below.begin(), below.end(), first[k].text) != below.end());
    }
    return !numbersUnderNumbers && !firstRepeats;
}

void CsvFile::Add(char c, bool quoted) {
    // Every byte is checked, even one that is not kept, so a bad byte far along a long row still
    // changes how the whole row is decoded.
    check_.Add(static_cast<unsigned char>(c));
    if (cell_ >= raw_.size()) return;
    if (raw_[cell_].size() < kKeepBytes) {
        raw_[cell_] += c;
        // Spaces outside quotes are stored but not counted as solid: they stay if more text
        // follows, and TrimCell drops them if none does.
        if (quoted || c != ' ') solid_ = raw_[cell_].size();
    } else {
        overlong_[cell_] = true;
    }
}

void CsvFile::TrimCell() {
    // An overlong cell is not trimmed, as the spaces at its cut may stand in the middle of its
    // text.
    if (cell_ < raw_.size() && !overlong_[cell_]) raw_[cell_].resize(solid_);
    solid_ = 0;
}

void CsvFile::EndCell() {
    TrimCell();
    ++cell_;
    // The buffers stop growing at kMaxCsvCells while cell_ goes on counting; Add then drops the
    // bytes of the cells beyond.
    if (cell_ < kMaxCsvCells && cell_ >= raw_.size()) {
        raw_.emplace_back();
        overlong_.push_back(false);
    }
    if (cell_ < raw_.size()) {
        raw_[cell_].clear();
        overlong_[cell_] = false;
    }
}

// A false return with an empty error is the end of the file. A blank line is a row too and takes a
// number.
bool CsvFile::NextRow(CsvRow& row, std::string& error) {
    error.clear();
    int c = bytes_.Next(error);
    if (c < 0) return false;
    check_.Reset();
    cell_ = 0;
    if (raw_.empty()) {
        raw_.emplace_back();
        overlong_.push_back(false);
    }
    raw_[0].clear();
    overlong_[0] = false;
    solid_ = 0;
    // kQuoteSeen follows a quote met inside quotes: another quote makes it a literal one, anything
    // else means the quoted part has ended.
    enum { kStart, kPlain, kQuoted, kQuoteSeen } state = kStart;
    long quotedBreaks = 0;
    bool endsInBreak = false;
    for (; c >= 0; c = bytes_.Next(error)) {
        const char ch = static_cast<char>(c);
        const bool lineEnd = ch == '\r' || ch == '\n';
        // CR LF is taken as one line end, so inside quotes it gives one space and elsewhere no
        // extra blank row.
        if (lineEnd && ch == '\r' && bytes_.Peek(error) == '\n') bytes_.Next(error);
        endsInBreak = lineEnd;
        if (state == kQuoted) {
            if (ch == '"')
                state = kQuoteSeen;
            else
                Add(lineEnd ? ' ' : ch, true);
            quotedBreaks += lineEnd ? 1 : 0;
        } else if (state == kQuoteSeen && ch == '"') {
            Add('"', true);
            state = kQuoted;
        } else if (ch == delimiter_) {
            EndCell();
            state = kStart;
        } else if (lineEnd) {
            break;
        } else if (state == kStart && ch == '"') {
            state = kQuoted;
        } else if (state == kStart && ch == ' ') {
            // Spaces before a cell's text are the export's layout, as those after it are.
            check_.Add(' ');
        } else {
            // Text after a closing quote stays in the cell, as spreadsheets read it.
            Add(ch, false);
            state = kPlain;
        }
    }
    // A read that fails in mid-row drops the row rather than handing over half of it.
    if (!error.empty()) return false;
    TrimCell();

    // raw_ may be longer than this row, left so by a wider one before, or shorter when the row
    // passes the limit: 1500 cells give 1024 kept and 1500 columns.
    const std::size_t kept = std::min(cell_ + 1, raw_.size());
    row.cells.resize(kept);
    for (std::size_t k = 0; k < kept; ++k)
        DecodeText(raw_[k], check_.Valid(), overlong_[k], row.cells[k]);
    row.columns = static_cast<long>(cell_) + 1;
    row.number = ++rows_;
    row.windows1252 = !check_.Valid();
    // The line end that closes the file closes no line of its own.
    row.unclosedQuote = state == kQuoted;
    // A quote opened on the row's first line with two more lines after it, the last ending in a
    // break, counts 3 breaks but took in 2 lines.
    row.linesTakenIn = row.unclosedQuote ? quotedBreaks - (endsInBreak ? 1 : 0) : 0;
    return true;
}

std::optional<CsvFile> OpenCsvFile(const std::string& path, char delimiter, std::string& error) {
    auto bytes = TextBytes::Open(path, "CSV file", error);
    if (!bytes) return std::nullopt;
    if (delimiter == 0) {
        // An error has to be caught here, since an empty head would otherwise pass for a file that
        // uses commas.
        const std::string_view head = bytes->Ahead(error);
        if (!error.empty()) return std::nullopt;
        delimiter = FindDelimiter(head);
    }
    return CsvFile(std::move(*bytes), delimiter);
}

}  // namespace placardo
