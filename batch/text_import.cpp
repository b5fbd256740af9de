/*
 * Fills a sign's text lines from a file, group by group, and hands each filled sign to the
 * caller's append. For each line read, FillLine sets the text and Tally counts how it was read;
 * ImportWarning later words those counts for the user. One Sign object is reused throughout, which
 * is how a short last group still finds the texts of the sign before it.
 */
#include "batch/text_import.h"

#include <algorithm>

#include "batch/text_encoding.h"
#include "batch/text_file.h"
#include "model/line_text.h"
#include "model/text_codec.h"
#include "model/text_extension.h"
#include "platform/quoted.h"

namespace placardo {
namespace {

// The plural is a plain "s", so the noun must take one: 1 gives "1 line", 0 gives "0 lines".
std::string Count(long n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

}  // namespace

std::optional<ImportReport> ImportText(const std::string& textPath, Sign& sign,
                                       const AppendSign& append, std::string& error,
                                       const std::string& encoding) {
    // A damaged record may count more lines than it has.
    const int n = std::min<int>(sign.numLines, kMaxLines);
    if (n <= 0) {
        error = "the sign has no text lines to fill from " + Quoted(textPath) +
                "; add a text line to the design first";
        return std::nullopt;
    }
    std::shared_ptr<const TextEncoding> decoder;
    if (!OpenEncoding(encoding, decoder, error)) return std::nullopt;
    auto file = OpenTextFile(textPath, error, decoder);
    if (!file) return std::nullopt;

    ImportReport report;
    TextLine line;
    int i = 0;
    while (file->NextLine(line, error)) {
        if (i >= n) {
            if (!append(sign, error)) return std::nullopt;
            ++report.signs;
            i = 0;
        }
        FillLine(report, sign, report.signs + 1, i, i + 1, line);
        ++i;
        // The count goes up before the call, so Tally gets the line's number from 1.
        Tally(report, line, ++report.lines);
    }
    // Signs appended before a read failure are not taken back here.
    if (!error.empty()) return std::nullopt;
    CloseTextFile(file);
    if (report.lines == 0) {
        error = Quoted(textPath) + " holds no lines of text";
        return std::nullopt;
    }
    // A short last group shares the record with the lines it keeps from the sign before.
    for (int k = 0; k < i && i < n; ++k) {
        TextLine again;
        again.text = LineText(sign, k);
        // Passing n where the loop passes i + 1 says that no later line is still to be set. Tally
        // is not called again, as these lines are already counted.
        FillLine(report, sign, report.signs + 1, k, n, again);
    }
    if (!append(sign, error)) return std::nullopt;
    ++report.signs;
    return report;
}

void FillLine(ImportReport& report, Sign& sign, long signNumber, int i, int replaced,
              const TextLine& line) {
    const std::string text = LineTextForm(line.text);
    const std::string fitted = CutToFit(sign, i, text, replaced);
    SetLineText(sign, i, fitted);
    // Signs count from 1, so 0 means that no place has been noted yet.
    if (line.replaced > 0 && report.firstReplacedSign == 0) {
        report.firstReplacedSign = signNumber;
        report.firstReplacedLine = i + 1;
    }
    // The text already has its line form, so a difference here comes from CutToFit alone.
    if (fitted == text) return;
    if (report.roomCutLines++ == 0) {
        report.firstRoomCutSign = signNumber;
        report.firstRoomCutLine = i + 1;
    }
}

void Tally(ImportReport& report, const TextLine& line, long number) {
    report.cutLines += line.cut ? 1 : 0;
    report.replacedCharacters += line.replaced;
    if (!line.windows1252) return;
    if (report.windows1252Lines++ == 0) report.firstWindows1252Line = number;
}

std::string ImportWarning(const std::string& textPath, const ImportReport& report) {
    std::string warning;
    const auto add = [&warning](const std::string& part) {
        warning += (warning.empty() ? "" : "; ") + part;
    };
    if (report.windows1252Lines > 0)
        add(Count(report.windows1252Lines, report.line) + " of " + Quoted(textPath) + " " +
            (report.windows1252Lines == 1 ? "is" : "are") + " not UTF-8 and " +
            (report.windows1252Lines == 1 ? "was" : "were") + " read as Windows-1252, the first " +
            report.line + " " + std::to_string(report.firstWindows1252Line));
    if (report.cutLines > 0)
        add(Count(report.cutLines, report.cut) + " of " + Quoted(textPath) + " had more than " +
            std::to_string(kImportLineChars) + " characters and " +
            (report.cutLines == 1 ? "was" : "were") + " cut there");
    // The count comes from Tally but the place from FillLine, so a caller must run both on a line
    // for this sentence to be right.
    if (report.replacedCharacters > 0)
        add(Count(report.replacedCharacters, "character") + " of " + Quoted(textPath) +
            (report.replacedCharacters == 1 ? " is a control character or a byte"
                                            : " are control characters or bytes") +
            " naming no character and became '?', the first in sign " +
            std::to_string(report.firstReplacedSign) + ", text line " +
            std::to_string(report.firstReplacedLine));
    if (report.roomCutLines > 0)
        add(Count(report.roomCutLines, "text line") +
            " did not fit the room a sign has for characters beyond Windows-1252 and " +
            (report.roomCutLines == 1 ? "was" : "were") + " cut, the first in sign " +
            std::to_string(report.firstRoomCutSign) + ", text line " +
            std::to_string(report.firstRoomCutLine));
    return warning;
}

}  // namespace placardo
