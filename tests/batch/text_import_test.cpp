// Signs from a text file: groups of numLines lines, encodings, line ends, long lines.

#include "batch/text_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/text_codec.h"
#include "tests/batch/batch_fixture.h"

namespace placardo::test {
namespace {

using Texts = std::vector<std::vector<std::string>>;

struct Imported {
    std::optional<ImportReport> report;
    Texts texts;  // lineText[0 .. numLines - 1] of each sign appended
    std::string error;
    // Import passes this to ImportText as the design, and the import works on it in place, so
    // afterwards it is the last sign made.
    Sign last = EmptySign();
};

Sign Designed(int lines) {
    Sign s = Numbered(0);
    s.numLines = static_cast<int16_t>(lines);
    for (int i = 0; i < lines; ++i) CopyText(s.lineText[i], "designed " + std::to_string(i));
    // The symbol count and the background are not text. They are set so that an import which reset
    // them would show when whole signs are compared.
    s.numSymbols = 1;
    CopyText(s.background, "08 Fire Red");
    return s;
}

// Every byte value in turn, as a binary file holds them.
std::string Binary() {
    // Four rounds of 256 give 1024 bytes with a NUL at 0, 256, 512 and 768.
    std::string bytes;
    for (int k = 0; k < 4 * 256; ++k) bytes += static_cast<char>(k % 256);
    return bytes;
}

Imported Import(const std::string& text, int lines) {
    TempDir dir;
    Put(dir / "names.txt", text);
    Imported out;
    // Has to come before the import, which takes both the number of lines per sign and the
    // starting texts from here.
    out.last = Designed(lines);
    const AppendSign append = [&out](const Sign& s, std::string&) {
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(std::max<int>(0, s.numLines)));
        for (int i = 0; i < s.numLines; ++i) texts.emplace_back(FieldText(s.lineText[i]));
        out.texts.push_back(texts);
        return true;
    };
    out.report = ImportText(dir / "names.txt", out.last, append, out.error);
    return out;
}

TEST(TextImportTest, GroupsOfLinesBecomeSigns) {
    // The expected texts are in Windows-1252, one byte a character: \xC3\xA9 in the file is \xE9
    // in the sign, and the euro sign is \x80. A character without such a form becomes one '?',
    // whatever its length in UTF-8. The encoding is chosen line by line, so one stray byte does
    // not spoil the lines around it. CR LF is one break, which is why the last empty line of that
    // case is a single "".
    const struct {
        const char* name;
        std::string text;
        int lines;
        Texts signs;
    } cases[] = {
        {"3 lines, 6 in the file", "a\nb\nc\nd\ne\nf\n", 3, {{"a", "b", "c"}, {"d", "e", "f"}}},
        // The short last group keeps what the sign before it had.
        {"2 lines, 5 in the file", "a\nb\nc\nd\ne\n", 2, {{"a", "b"}, {"c", "d"}, {"e", "d"}}},
        {"fewer lines than a sign", "a\n", 3, {{"a", "designed 1", "designed 2"}}},
        {"blank lines", "a\n\n\nd\n", 2, {{"a", ""}, {"", "d"}}},
        {"last line without a break", "a\nbcd", 2, {{"a", "bcd"}}},
        {"CR LF, CR and LF", "a\r\nb\rc\nd\r\n\r\n", 5, {{"a", "b", "c", "d", ""}}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9\nM\xC3\xBCller \xE2\x82\xAC",
         2,
         {{"Caf\xE9", "M\xFCller \x80"}}},
        {"UTF-8 without a mark", "\xC3\x85se\n", 1, {{"\xC5se"}}},
        {"Windows-1252", "Caf\xE9\nM\xFCller \x80", 2, {{"Caf\xE9", "M\xFCller \x80"}}},
        {"no Windows-1252 form", "\xE2\x9C\x93 ok \xF0\x9F\x98\x80\n", 1, {{"? ok ?"}}},
        {"one stray byte in UTF-8",
         "Caf\xC3\xA9\nM\xFCller\nCr\xC3\xA8me",
         3,
         {{"Caf\xE9", "M\xFCller", "Cr\xE8me"}}},
        {"a control character",
         "a\x01"
         "b\tc\x7F\n",
         1,
         {{"a?b?c?"}}},
    };
    for (const auto& c : cases) {
        const Imported got = Import(c.text, c.lines);
        ASSERT_TRUE(got.report) << c.name << ": " << got.error;
        EXPECT_EQ(got.texts, c.signs) << c.name;
        EXPECT_EQ(got.report->signs, static_cast<long>(c.signs.size())) << c.name;
    }
}

TEST(TextImportTest, TheWarningCountsTheLinesNotReadAsUtf8) {
    const Imported got = Import("Caf\xC3\xA9\nok\nM\xFCller\n\xE9t\xE9\na\x02\n", 1);
    ASSERT_TRUE(got.report) << got.error;
    EXPECT_EQ(got.report->windows1252Lines, 2);
    EXPECT_EQ(got.report->firstWindows1252Line, 3);
    EXPECT_EQ(got.report->replacedCharacters, 1);
    EXPECT_EQ(ImportWarning("n.txt", *got.report),
              "2 lines of 'n.txt' are not UTF-8 and were read as Windows-1252, the first line 3; "
              "1 character of 'n.txt' cannot be stored in a sign and became '?'");
}

TEST(TextImportTest, EverySignKeepsTheDesignButItsTexts) {
    const Imported got = Import("x\ny\nz\n", 1);
    ASSERT_TRUE(got.report) << got.error;
    Sign expected = Designed(1);
    CopyText(expected.lineText[0], "z");
    // Compares the serialized records, so a change in any stored field shows, not only in the
    // texts.
    EXPECT_EQ(SerializeSign(got.last), SerializeSign(expected));
}

TEST(TextImportTest, ALongLineIsCutAndStaysOneLine) {
    // The first is exactly as long as a text line may be and must not count as cut, the second is
    // 11 characters over.
    const std::string long1(49, 'a'), long2(60, 'b');
    std::string utf8;  // 55 two-byte characters
    for (int i = 0; i < 55; ++i) utf8 += "\xC3\xA9";
    const Imported got =
        Import(long1 + "\n" + long2 + "\n" + std::string(5000, 'c') + "\n" + utf8 + "\nshort\n", 2);
    ASSERT_TRUE(got.report) << got.error;
    // The limit is in characters: the 110 bytes of the accented line give 49 characters, not 24.
    // The fifth line starts a third sign, whose second text stays from the sign before.
    EXPECT_EQ(got.texts, (Texts{{long1, std::string(49, 'b')},
                                {std::string(49, 'c'), std::string(49, '\xE9')},
                                {"short", std::string(49, '\xE9')}}));
    EXPECT_EQ(got.report->cutLines, 3);
    EXPECT_EQ(got.report->lines, 5);
    const std::string warning = ImportWarning("names.txt", *got.report);
    EXPECT_NE(warning.find("3 lines"), std::string::npos) << warning;
    EXPECT_NE(warning.find("49 characters"), std::string::npos) << warning;
}

TEST(TextImportTest, LinesAcrossTheReadPiecesStayWhole) {
    // The file is read in pieces of 64 KiB: a CR LF and a UTF-8 character each straddle one.
    std::string text = "\r\n" + std::string(65533, 'a') + "\r";
    // The text is 65536 bytes long before this, so its CR ends the first piece and this LF starts
    // the second. Taken as two breaks, they would add an empty line.
    text += "\n\xC3\xA9\n";
    // Brings the text to 131071 bytes, so that the \xC3 added next is the last byte of the second
    // piece and its \xA9 the first of the third.
    text += std::string(131071 - text.size() - 1, 'b') + "\n";
    text += "\xC3\xA9\n";
    const Imported got = Import(text, 1);
    ASSERT_TRUE(got.report) << got.error;
    EXPECT_EQ(got.texts,
              (Texts{{""}, {std::string(49, 'a')}, {"\xE9"}, {std::string(49, 'b')}, {"\xE9"}}));
    EXPECT_EQ(got.report->replacedCharacters, 0) << "the file is UTF-8 throughout";
}

TEST(TextImportTest, RefusesWhatWouldMakeNoTextOrNoSign) {
    // The strings with NULs pass their length, since a plain literal would end at the first one.
    // The last text has 3 control characters in 5 bytes.
    for (const auto& [text, lines, says] :
         {std::tuple{std::string("a\nb\n"), 0, "no text lines"},
          std::tuple{std::string(), 2, "holds no lines"},
          std::tuple{std::string("\xFF\xFE"
                                 "a\0\n\0",
                                 6),
                     1, "is UTF-16 text"},
          std::tuple{std::string("name\n\0\0", 7), 1, "does not look like a text file"},
          std::tuple{Binary(), 1, "holds NUL bytes"},
          std::tuple{std::string("a\x01\x02\x03\n"), 1, "is mostly control characters"}}) {
        const Imported got = Import(text, lines);
        EXPECT_FALSE(got.report);
        EXPECT_NE(got.error.find(says), std::string::npos) << got.error;
        // A refusal comes before the first append. In "name\n" followed by NULs the first line
        // alone would have made a sign, yet none is stored.
        EXPECT_TRUE(got.texts.empty());
    }
}

TEST(TextImportTest, AFailedAppendStopsTheImport) {
    TempDir dir;
    Put(dir / "names.txt", "a\nb\nc\n");
    Sign s = Designed(1);
    int appended = 0;
    std::string error;
    const auto report = ImportText(
        dir / "names.txt", s,
        [&](const Sign&, std::string& why) {
            why = "disk full";
            // Accepts the first sign and fails on the second, so a third call would mean the
            // import went on. The reason is also set on the call that succeeds, where it must not
            // stop anything.
            return ++appended < 2;
        },
        error);
    EXPECT_FALSE(report);
    EXPECT_EQ(appended, 2);
    EXPECT_EQ(error, "disk full");
}

}  // namespace
}  // namespace placardo::test
