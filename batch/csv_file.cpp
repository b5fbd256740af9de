#include "batch/csv_file.h"

#include <algorithm>
#include <array>

namespace placardo {
namespace {

constexpr std::array<char, 3> kDelimiters = {',', ';', '\t'};

}  // namespace

bool CsvRow::Empty() const {
    return std::all_of(cells.begin(), cells.end(),
                       [](const TextLine& cell) { return cell.text.empty(); });
}

char FindDelimiter(std::string_view head) {
    std::array<long, kDelimiters.size()> counts = {};
    bool quoted = false;
    for (const char c : head) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        const auto it = std::find(kDelimiters.begin(), kDelimiters.end(), c);
        if (it != kDelimiters.end()) ++counts[static_cast<std::size_t>(it - kDelimiters.begin())];
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : kDelimiters[static_cast<std::size_t>(most - counts.begin())];
}

void CsvFile::Add(char c) {
    check_.Add(static_cast<unsigned char>(c));
    if (cell_ >= raw_.size()) return;
    if (raw_[cell_].size() < kKeepBytes)
        raw_[cell_] += c;
    else
        overlong_[cell_] = true;
}

void CsvFile::EndCell() {
    ++cell_;
    if (cell_ < kMaxCsvCells && cell_ >= raw_.size()) {
        raw_.emplace_back();
        overlong_.push_back(false);
    }
    if (cell_ < raw_.size()) {
        raw_[cell_].clear();
        overlong_[cell_] = false;
    }
}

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
    enum { kStart, kPlain, kQuoted, kQuoteSeen } state = kStart;
    for (; c >= 0; c = bytes_.Next(error)) {
        const char ch = static_cast<char>(c);
        const bool lineEnd = ch == '\r' || ch == '\n';
        if (lineEnd && ch == '\r' && bytes_.Peek(error) == '\n') bytes_.Next(error);
        if (state == kQuoted) {
            if (ch == '"')
                state = kQuoteSeen;
            else
                Add(lineEnd ? ' ' : ch);
        } else if (state == kQuoteSeen && ch == '"') {
            Add('"');
            state = kQuoted;
        } else if (ch == delimiter_) {
            EndCell();
            state = kStart;
        } else if (lineEnd) {
            break;
        } else if (state == kStart && ch == '"') {
            state = kQuoted;
        } else {
            // Text after a closing quote stays in the cell, as spreadsheets read it.
            Add(ch);
            state = kPlain;
        }
    }
    if (!error.empty()) return false;

    const std::size_t kept = std::min(cell_ + 1, raw_.size());
    row.cells.resize(kept);
    for (std::size_t k = 0; k < kept; ++k)
        DecodeText(raw_[k], check_.Valid(), overlong_[k], row.cells[k], encoding_.get());
    row.columns = static_cast<long>(cell_) + 1;
    row.number = ++rows_;
    row.windows1252 = !encoding_ && !check_.Valid();
    return true;
}

std::optional<CsvFile> OpenCsvFile(const std::string& path, char delimiter, std::string& error,
                                   std::shared_ptr<const TextEncoding> encoding) {
    auto bytes = TextBytes::Open(path, "CSV file", error);
    if (!bytes) return std::nullopt;
    if (delimiter == 0) {
        const std::string_view head = bytes->Ahead(error);
        if (!error.empty()) return std::nullopt;
        delimiter = FindDelimiter(head);
    }
    return CsvFile(std::move(*bytes), delimiter, std::move(encoding));
}

}  // namespace placardo
