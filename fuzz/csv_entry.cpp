// A CSV file to import into a batch: the rows that make signs, the header, the bounds of every
// text, and a design that survives in every sign but its texts.

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <string>

#include "batch/csv_import.h"
#include "batch/text_decode.h"
#include "fuzz/fuzz_entries.h"
#include "model/line_text.h"
#include "model/sign_check.h"
#include "model/sign_record.h"
#include "model/text_codec.h"

namespace placardo::fuzz {
namespace {

constexpr int kLines = 3;

// Without quotes, a row is a line, and it makes a sign when it holds a byte that is no comma.
long RowsWithText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    long rows = 0;
    bool filled = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            rows += filled ? 1 : 0;
            filled = false;
        } else if (c != ',') {
            filled = true;
        }
    }
    return rows + (filled ? 1 : 0);
}

struct Run {
    std::optional<CsvReport> report;
    std::string error;
    std::string fault;
};

Run Import(const std::string& path, bool header) {
    Sign designed = EmptySign();
    InitSign(designed, "Arial");
    designed.numLines = kLines;
    designed.numSymbols = 1;
    CopyText(designed.background, "08 Fire Red");
    Sign sign = designed;
    Run run;
    const AppendSign append = [&](const Sign& s, std::string&) {
        Sign rest = s;
        for (int i = 0; i < kLines; ++i) {
            if (!HasTerminator(s.lineText[i], kTextWidth) ||
                FieldText(s.lineText[i]).size() > kImportLineChars)
                run.fault = "a text longer than a sign's line";
            std::memcpy(rest.lineText[i], designed.lineText[i], kTextWidth);
            std::memcpy(rest.lineFull[i], designed.lineFull[i], kFullTextWidth);
        }
        // What the import set, the record holds: a full text past its room is cut first.
        const Sign saved = DeserializeSign(SerializeSign(s).data());
        for (int i = 0; i < LineCount(s); ++i)
            if (LineText(saved, i) != LineText(s, i))
                run.fault = "a line's text does not survive its record";
        if (SerializeSign(rest) != SerializeSign(designed))
            run.fault = "a sign lost part of its design";
        return true;
    };
    CsvOptions options;
    options.delimiter = ',';
    options.header = header;
    run.report = ImportCsv(path, options, sign, append, run.error);
    return run;
}

}  // namespace

std::string RunCsvImport(std::span<const uint8_t> bytes) {
    static QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("input.csv")).toStdString();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    const Run plain = Import(path, false);
    const Run named = Import(path, true);
    if (!plain.fault.empty()) return plain.fault;
    if (!named.fault.empty()) return named.fault;
    if (!plain.report) {
        if (named.report) return "a file without signs made some below its header";
        return "";
    }
    // The header takes the first row that holds text, and makes no sign.
    const long below = named.report ? named.report->signs : 0;
    if (below != plain.report->signs - 1)
        return "the header took " + std::to_string(plain.report->signs - below) + " rows";
    if (text.find('"') == std::string_view::npos && plain.report->signs != RowsWithText(text))
        return "made " + std::to_string(plain.report->signs) + " signs of " +
               std::to_string(RowsWithText(text)) + " rows with text";
    return "";
}

}  // namespace placardo::fuzz
