#include "batch/csv_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "batch/csv_file.h"
#include "batch/text_encoding.h"
#include "model/text_codec.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

// Unused columns named in a warning; the rest are counted.
constexpr std::size_t kNamedColumns = 10;

std::optional<long> ColumnNumber(const std::string& entry) {
    long n = 0;
    const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
    if (ec != std::errc() || end != entry.data() + entry.size() || n < 1) return std::nullopt;
    return n - 1;
}

// The column of each line, -1 where the design's text stays.
std::optional<std::vector<long>> LineColumns(const CsvOptions& options,
                                             const std::vector<std::string>& names, int lines,
                                             const std::string& csvPath, std::string& error) {
    std::vector<long> columns(static_cast<std::size_t>(lines), -1);
    if (options.columns.empty()) {
        for (int i = 0; i < lines; ++i) columns[static_cast<std::size_t>(i)] = i;
        return columns;
    }
    if (options.columns.size() > columns.size()) {
        error = std::to_string(options.columns.size()) + " columns are named for a design of " +
                std::to_string(lines) + " text line" + (lines == 1 ? "" : "s");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < options.columns.size(); ++i) {
        const std::string& entry = options.columns[i];
        if (entry.empty()) continue;
        const auto named = std::find(names.begin(), names.end(), entry);
        if (named != names.end()) {
            columns[i] = named - names.begin();
        } else if (const auto number = ColumnNumber(entry)) {
            columns[i] = *number;
        } else {
            error = Quoted(csvPath) + " has no column named " + Quoted(entry);
            return std::nullopt;
        }
    }
    return columns;
}

std::string ColumnName(const std::vector<std::string>& names, long column) {
    const auto k = static_cast<std::size_t>(column);
    if (k < names.size() && !names[k].empty()) return Quoted(names[k]);
    return std::to_string(column + 1);
}

}  // namespace

bool IsCsvName(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".csv";
}

std::vector<std::string> SplitColumns(const std::string& list) {
    std::vector<std::string> entries;
    if (list.empty()) return entries;
    std::size_t from = 0;
    for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
        entries.push_back(list.substr(from, comma - from));
    entries.push_back(list.substr(from));
    return entries;
}

std::optional<CsvReport> ImportCsv(const std::string& csvPath, const CsvOptions& options,
                                   Sign& sign, const AppendSign& append, std::string& error) {
    const int n = std::min<int>(sign.numLines, kMaxLines);
    if (n <= 0) {
        error = "the sign has no text lines to fill from " + Quoted(csvPath) +
                "; add a text line to the design first";
        return std::nullopt;
    }
    std::shared_ptr<const TextEncoding> encoding;
    if (!OpenEncoding(options.encoding, encoding, error)) return std::nullopt;
    auto file = OpenCsvFile(csvPath, options.delimiter, error, encoding);
    if (!file) return std::nullopt;

    CsvReport report;
    report.line = "row";
    report.cut = "cell";
    CsvRow row;
    std::vector<std::string> names;
    std::optional<std::vector<long>> columns;
    if (!options.header && !(columns = LineColumns(options, names, n, csvPath, error)))
        return std::nullopt;
    const Sign designed = sign;
    long widest = 0;
    while (file->NextRow(row, error)) {
        if (row.windows1252 && report.windows1252Lines++ == 0)
            report.firstWindows1252Line = row.number;
        if (row.Empty()) {
            ++report.skippedRows;
            continue;
        }
        if (!columns) {
            for (const TextLine& cell : row.cells) names.push_back(cell.text);
            widest = row.columns;
            columns = LineColumns(options, names, n, csvPath, error);
            if (!columns) return std::nullopt;
            continue;
        }
        widest = std::max(widest, row.columns);
        sign = designed;
        for (std::size_t i = 0; i < columns->size(); ++i) {
            const auto k = static_cast<std::size_t>((*columns)[i]);
            if ((*columns)[i] < 0 || k >= row.cells.size()) continue;
            const TextLine& cell = row.cells[k];
            FillLine(report, sign, report.signs + 1, static_cast<int>(i), static_cast<int>(i) + 1,
                     cell);
            report.cutLines += cell.cut ? 1 : 0;
            report.replacedCharacters += cell.replaced;
        }
        if (!append(sign, error)) return std::nullopt;
        ++report.signs;
        ++report.lines;
    }
    if (!error.empty()) return std::nullopt;
    if (report.signs == 0) {
        error =
            Quoted(csvPath) + " holds no rows" + (names.empty() ? "" : " below its column names");
        return std::nullopt;
    }
    for (long k = 0; k < widest; ++k) {
        if (std::find(columns->begin(), columns->end(), k) != columns->end()) continue;
        if (report.unusedColumns++ < static_cast<long>(kNamedColumns))
            report.unused.push_back(ColumnName(names, k));
    }
    return report;
}

std::string CsvWarning(const std::string& csvPath, const CsvReport& report) {
    std::string warning = ImportWarning(csvPath, report);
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
