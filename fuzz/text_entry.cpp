// A text file to import into a batch: the groups of lines, the bounds of every text, and a
// design that survives in every sign but its texts.

#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <string>

#include "batch/text_file.h"
#include "batch/text_import.h"
#include "fuzz/fuzz_entries.h"
#include "model/line_text.h"
#include "model/sign_check.h"
#include "model/sign_record.h"
#include "model/text_codec.h"

namespace placardo::fuzz {
namespace {

// Lines as the import is meant to count them: CR LF, CR or LF ends one, and a last line without
// a break counts too.
long CountLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    long lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
    return lines;
}

// A NUL byte, or more control characters than other bytes (line ends aside), is no text.
bool LooksLikeText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    long controls = 0;
    long others = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) return false;
        if (b == '\n' || b == '\r') continue;
        ++((b < 0x20 && b != '\t') || b == 0x7F ? controls : others);
    }
    return controls <= others;
}

Sign Design(int lines) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    s.numLines = static_cast<int16_t>(lines);
    s.numSymbols = 2;
    CopyText(s.background, "08 Fire Red");
    return s;
}

}  // namespace

std::string RunTextImport(std::span<const uint8_t> bytes) {
    static QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("input.txt")).toStdString();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const long lines = CountLines(text);
    // UTF-16 is refused with a message, whatever follows its mark.
    const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");

    for (const int n : {1, 3}) {
        const Sign designed = Design(n);
        Sign sign = designed;
        std::string fault;
        long appended = 0;
        const AppendSign append = [&](const Sign& s, std::string&) {
            ++appended;
            Sign rest = s;
            for (int i = 0; i < n; ++i) {
                if (!HasTerminator(s.lineText[i], kTextWidth) ||
                    FieldText(s.lineText[i]).size() > kImportLineChars)
                    fault = "a text longer than a sign's line";
                std::memcpy(rest.lineText[i], designed.lineText[i], kTextWidth);
                std::memcpy(rest.lineFull[i], designed.lineFull[i], kFullTextWidth);
            }
            // What the import set, the record holds: a full text past its room is cut first.
            const Sign saved = DeserializeSign(SerializeSign(s).data());
            for (int i = 0; i < LineCount(s); ++i)
                if (LineText(saved, i) != LineText(s, i))
                    fault = "a line's text does not survive its record";
            if (SerializeSign(rest) != SerializeSign(designed))
                fault = "a sign lost part of its design";
            return true;
        };
        std::string error;
        const auto report = ImportText(path, sign, append, error);
        if (!fault.empty()) return fault;
        if (!report) {
            if (lines != 0 && !utf16 && LooksLikeText(text))
                return "a file of " + std::to_string(lines) + " lines was refused: " + error;
            continue;
        }
        if (report->lines != lines)
            return "the import read " + std::to_string(report->lines) + " lines of " +
                   std::to_string(lines);
        if (report->signs != appended || report->signs != (lines + n - 1) / n)
            return "the signs do not match groups of " + std::to_string(n) + " lines";
        if (report->cutLines > lines) return "more lines cut than read";
    }
    return "";
}

}  // namespace placardo::fuzz
