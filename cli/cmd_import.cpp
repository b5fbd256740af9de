/*
 * Turns a text or CSV file into a batch of signs, each built on one design, and writes them as
 * records to a single output. Options that can be judged alone are checked first; then the output
 * is opened, the design read and the column list compared with it. ImportCsv or ImportText hands
 * finished signs to the append callback, which checks, warns about and writes one at a time.
 * Commit runs only after the whole import has succeeded, and the summary and any import warning
 * follow it.
 */
#include <iostream>
#include <string>

#include "batch/csv_import.h"
#include "batch/record_file.h"
#include "batch/template_file.h"
#include "batch/text_encoding.h"
#include "batch/text_import.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "model/line_code.h"
#include "model/text_codec.h"
#include "platform/quoted.h"
#include "print/line_fit.h"

namespace placardo::cli {
namespace {

// "tab" for a tab; otherwise one character that is no quote and no line end.
std::optional<char> ParseDelimiter(const std::string& text) {
    // Tested ahead of the length, which would refuse a three-letter word. The length counts bytes,
    // so a character that takes two bytes in UTF-8, such as a section sign, is refused as well.
    if (text == "tab") return '\t';
    if (text.size() != 1 || text == "\"" || text == "\r" || text == "\n") return std::nullopt;
    return text.front();
}

}  // namespace

int RunImport(const Args& args) {
    if (args.positionals().size() != 2 || !args.has("output"))
        return UsageError("import", "a design, a text or CSV file and -o are needed");
    const std::string& design = args.positionals()[0];
    const std::string& text = args.positionals()[1];
    // A file counts as CSV by option or by name, so the options refused in the loop below are
    // accepted for a CSV name even without --csv.
    const bool csv = args.has("csv") || IsCsvName(text);
    CsvOptions options;
    for (const char* only : {"delimiter", "no-header", "columns"})
        if (!csv && args.has(only))
            return UsageError("import", std::string("--") + only + " is for a CSV file");
    if (args.has("delimiter")) {
        const auto delimiter = ParseDelimiter(args.get("delimiter"));
        if (!delimiter)
            return UsageError("import", "--delimiter takes one character, or tab: not " +
                                            Quoted(args.get("delimiter")));
        options.delimiter = *delimiter;
    }
    options.header = !args.has("no-header");
    options.columns = SplitColumns(args.get("columns"));
    options.encoding = args.get("encoding");
    // Opened here only to refuse a bad encoding before any output exists; the importers are given
    // its name, not this object.
    std::shared_ptr<const TextEncoding> encoding;
    if (std::string why; !OpenEncoding(options.encoding, encoding, why))
        return UsageError("import", "--encoding: " + why);

    std::unique_ptr<Output> out;
    if (const int status = OpenOutput("import", args.get("output"), {design, text}, "a batch", out))
        return status;
    std::string error;
    Sign sign = EmptySign();
    if (!ReadTemplate(design, sign, error)) return Fail("import", error);
    // The clamp matters for a negative line count: cast straight to size_t, -1 would become a huge
    // number and any list of columns would pass.
    if (options.columns.size() > static_cast<std::size_t>(std::max<int>(sign.numLines, 0)))
        return UsageError("import", "--columns names " + std::to_string(options.columns.size()) +
                                        " lines; the design has " +
                                        std::to_string(std::max<int>(sign.numLines, 0)));
    // Only a missing column is a wrong command line. Any other result of the check goes on to
    // ImportCsv, which reports its own errors.
    if (csv &&
        CheckCsvColumns(text, options, sign.numLines, error) == CsvColumnsCheck::NoSuchColumn)
        return UsageError("import", "--columns: " + error);
    const bool fit = args.has("fit");
    long number = 0;
    // The first write that fails ends the import, saying why.
    const AppendSign append = [&](const Sign& s, std::string& why) {
        // CheckLines gets a copy, and the same copy is written below, so whatever it changes
        // reaches the output while the importer's sign stays as it is.
        Sign checked = s;
        // Raised before the warnings, so they count signs from 1.
        ++number;
        for (const LineOverrun& overrun : CheckLines(checked, fit))
            Warn("import", OverrunMessage(number, checked, overrun) +
                               (!fit ? ""
                                : LineCodeOf(FieldText(checked.lineFont[overrun.line]))
                                    ? ", as a code keeps its size"
                                    : " even at half its size"));
        for (const std::string& warning : LineCodeWarnings(checked))
            Warn("import", "sign " + std::to_string(number) + ", " + warning);
        WriteRecords(*out->device(), {checked});
        // Asked after each record, so a failed write stops the import at that sign and not after
        // the last row.
        return out->failure() == 0 || out->Abandon("", why);
    };
    std::optional<ImportReport> report;
    std::string warning;
    if (csv) {
        const auto rows = ImportCsv(text, options, sign, append, error);
        if (rows) warning = CsvWarning(text, *rows);
        report = rows;
    } else {
        report = ImportText(text, sign, append, error, options.encoding);
        if (report) warning = ImportWarning(text, *report);
    }
    if (!report) return Fail("import", error);  // the output stays as it was
    if (!out->Commit(error)) return Fail("import", error);

    const char* from = csv ? "row" : "line";
    std::cerr << "placardo-batch import: " << report->signs << " sign"
              << (report->signs == 1 ? "" : "s") << " from " << report->lines << " " << from
              << (report->lines == 1 ? "" : "s") << '\n';
    if (!warning.empty()) Warn("import", warning);
    return kExitOk;
}

}  // namespace placardo::cli
