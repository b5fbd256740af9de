// Names in every script through placardo-batch: imported from UTF-8, dumped, printed to a PDF
// whose text reads back, and exported as SVG text; and what a record too full for them does.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <algorithm>

#include "model/sign.h"
#include "model/sign_record.h"
#include "tests/cli/cli_run.h"
#include "tests/print/pdf_tools.h"

namespace placardo::test {
namespace {

// The names are split across lines where they are long, not missing a comma.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const std::vector<std::string> kNames = {
    "\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k",               // Polish, Czech
    "\xC5\x9E\xC3\xBCkr\xC3\xBC Y\xC4\xB1ld\xC4\xB1z",  // Turkish
    "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82 \xCE\xA0\xCE\xB1\xCF\x80\xCE\xAC\xCF\x82",  // Greek
    "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 "
    "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2",           // Russian
    "Nguy\xE1\xBB\x85n V\xC4\x83n Th\xE1\xBA\xAFng",              // Vietnamese
    "\xD7\x93\xD7\x95\xD7\x93 \xD7\x9B\xD7\x94\xD7\x9F",          // Hebrew
    "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF \xD8\xB9\xD9\x84\xD9\x8A",  // Arabic
    "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E",                       // Chinese
    "\xC5\xB8ves \xE2\x82\xAC 5",                                 // Windows-1252 whole
};
// NOLINTEND(bugprone-suspicious-missing-comma)

std::string Design(const QTemporaryDir& dir, int lines) {
    // Makes a one-record design whose texts the import fills in. The number of lines decides how
    // the names are shared out: with 1 each name gets its own sign, with 30 a single sign takes
    // thirty.
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 5;  // 12 inches wide
    s.numLines = static_cast<int16_t>(lines);
    for (int i = 0; i < lines; ++i) s.lineSize[i] = 0.25f;
    return WriteFile(dir, "design.tpl", RecordBytes(s));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    // The last line gets its newline too, so the file holds exactly as many lines as the vector.
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Text as a reader compares it: Arabic's joined forms as its letters, without the direction
// marks pdftotext puts around a right-to-left run, words split by single spaces.
QString Plain(const QString& text) {
    // Compatibility normalization turns Arabic presentation forms back into base letters. It can
    // alter other characters as well, so both the PDF's text and the expected name must pass
    // through here before they are compared.
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
    // Comes last because removing a mark that stood between two spaces leaves them side by side.
    // It also turns line breaks into spaces.
    return plain.simplified();
}

// pdftotext guesses spaces inside right-to-left words from where their glyphs stand, so those
// lines are compared by their letters.
bool RightToLeft(const QString& text) {
    // One such character is enough to mark the whole name: Hebrew letters have direction DirR,
    // Arabic letters DirAL.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}
// Removes only the plain space character, so other white space must first have gone through Plain.
QString Letters(QString text) { return text.remove(' '); }

TEST(CliScripts, NamesGoThroughImportDumpPrintAndExportUnchanged) {
    // Reading the PDF back needs these tools, and without them the whole test is skipped, the
    // import and dump checks included.
    if (const std::string missing = MissingPopplerTools(); !missing.empty())
        GTEST_SKIP() << missing;
    QTemporaryDir dir;
    const std::string batch = dir.filePath("names.plb").toStdString();
    const CliResult imported = RunCli(
        {"import", Design(dir, 1), WriteFile(dir, "names.txt", Joined(kNames)), "-o", batch});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;

    const CliResult dumped = RunCli({"dump", batch});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const QJsonArray records =
        QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out)).array();
    // Output that is not a JSON array parses to an empty one and fails here. The check also keeps
    // the index into kNames below in range, with record k belonging to name k.
    ASSERT_EQ(records.size(), static_cast<qsizetype>(kNames.size()));
    for (qsizetype k = 0; k < records.size(); ++k) {
        const QJsonObject record = records[k].toObject();
        // Compares the exact UTF-8 bytes with no normalization, so a letter that came back
        // decomposed into base and accent would fail.
        EXPECT_EQ(record["lineText"].toArray()[0].toString().toStdString(), kNames[std::size_t(k)]);
        EXPECT_TRUE(record["warnings"].toArray().isEmpty()) << kNames[std::size_t(k)];
    }

    const std::string pdf = dir.filePath("names.pdf").toStdString();
    const CliResult printed = RunCli({"print", batch, "--pdf", pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const QString text = Plain(QString::fromStdString(PdfText(pdf)));
    const std::string fonts = PdfFonts(pdf);
    EXPECT_TRUE(EveryFontEmbedded(fonts)) << fonts;
    // The PDF must name this font, so a machine that lacks it fails the test here instead of
    // skipping it.
    EXPECT_NE(fonts.find("WenQuanYi"), std::string::npos) << fonts;

    for (std::size_t k = 0; k < kNames.size(); ++k) {
        const QString name = QString::fromStdString(kNames[k]);
        // Only the right-to-left names give up the check on their spaces; the others must appear
        // with their words separated as in the list.
        if (RightToLeft(name))
            EXPECT_TRUE(Letters(text).contains(Letters(Plain(name))))
                << kNames[k] << " not in " << text.toStdString();
        else
            EXPECT_TRUE(text.contains(Plain(name)))
                << kNames[k] << " not in " << text.toStdString();
        const std::string svg = dir.filePath(QString("n%1.svg").arg(k)).toStdString();
        const CliResult exported =
            RunCli({"export", batch, "--index", std::to_string(k), "-o", svg});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        QString drawn;
        // A name may be spread over several text elements, so their contents are joined in
        // document order. The pattern matches only elements with no nested tags and decodes no
        // entities, which suffices for these names as they hold no ampersand or angle bracket.
        const QRegularExpression element(QStringLiteral("<text[^>]*>([^<]*)</text>"));
        for (const auto& m : element.globalMatch(QString::fromStdString(ReadFile(svg))))
            drawn += m.captured(1);
        // Spaces are left out on both sides, but the characters are not normalized: the SVG must
        // carry the original letters in their logical order, also for Hebrew and Arabic.
        EXPECT_EQ(drawn.simplified().remove(' '), name.simplified().remove(' ')) << kNames[k];
    }
}

TEST(CliScripts, AnImportPastTheRecordsRoomIsCutWithAWarningNamingSignAndLine) {
    QTemporaryDir dir;
    std::string greek;
    // Omega is not in Windows-1252, so each one takes up some of the room the record has for such
    // characters.
    for (int k = 0; k < 49; ++k) greek += "\xCE\xA9";  // Ω
    const std::vector<std::string> lines(30, greek);
    const std::string batch = dir.filePath("full.plb").toStdString();
    const CliResult r =
        RunCli({"import", Design(dir, 30), WriteFile(dir, "full.txt", Joined(lines)), "-o", batch});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("10 text lines did not fit the room a sign has for characters beyond "
                         "Windows-1252 and were cut, the first in sign 1, text line 21"),
              std::string::npos)
        << r.err;
    const CliResult dumped = RunCli({"dump", batch});
    const QJsonArray texts = QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out))
                                 .array()[0]
                                 .toObject()["lineText"]
                                 .toArray();
    EXPECT_EQ(texts[19].toString().toStdString(), greek);
    EXPECT_EQ(texts[29].toString(), QString(49, 'O'));  // the stand-in alone
}

TEST(CliScripts, EncodingReadsLegacyFilesAndAnUndecodableByteIsNamed) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 1);
    const struct {
        const char* encoding;
        // The d is written as \x64 because a plain d right after \xF3 would be read as one more
        // hex digit. Byte A3 is Ł in Windows-1250 but the pound sign in Windows-1252, so a wrong
        // decoder shows up at once.
        std::string bytes;
        // With this set, the first row is a header and makes no sign: two rows give one name.
        bool csv;
        std::vector<std::string> names;
    } cases[] = {
        {"Windows-1250",
         "\xA3ukasz Dvo\xF8\xE1k\n\xA3\xF3\x64\x9F\n",
         false,
         {"\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k", "\xC5\x81\xC3\xB3\x64\xC5\xBA"}},
        {"windows-1251",
         "\xC4\xEC\xE8\xF2\xF0\xE8\xE9\r\n",
         false,
         {"\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9"}},
        {"Windows-1250", "Name\n\xA3\xF3\x64\x9F\n", true, {"\xC5\x81\xC3\xB3\x64\xC5\xBA"}},
    };
    for (const auto& c : cases) {
        // The cases share both paths, so the exit code is asserted before the dump; after a failed
        // import the output could still hold the previous case's signs.
        const std::string data = WriteFile(dir, "data", c.bytes);
        const std::string out = dir.filePath("out.plb").toStdString();
        std::vector<std::string> args = {"import", design,       data,      "-o",
                                         out,      "--encoding", c.encoding};
        if (c.csv) args.push_back("--csv");
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.exitCode, 0) << c.encoding << r.err;
        const CliResult dumped = RunCli({"dump", out});
        std::vector<std::string> names;
        for (const auto& record :
             QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out)).array())
            names.push_back(record.toObject()["lineText"].toArray()[0].toString().toStdString());
        // Comparing whole vectors also checks the number of signs, and that the carriage return of
        // the \r\n case did not end up in the name.
        EXPECT_EQ(names, c.names) << c.encoding;
    }

    const std::string out = dir.filePath("bad.plb").toStdString();
    const CliResult bad = RunCli({"import", design,
                                  WriteFile(dir, "bad.txt",
                                            "ok\nA\x98"
                                            "B\n"),
                                  "-o", out, "--encoding", "Windows-1251"});
    // A bad byte only warns, with exit code 3, while an encoding the command does not take is
    // refused below with 2.
    EXPECT_EQ(bad.exitCode, 3) << bad.err;
    EXPECT_NE(bad.err.find("became '?', the first in sign 2, text line 1"), std::string::npos)
        << bad.err;
    // One name is no encoding at all and the other is a real one that this option still turns
    // down; the message must repeat the name given.
    for (const char* name : {"Klingon-1", "UTF-16"}) {
        const CliResult refused = RunCli(
            {"import", design, WriteFile(dir, "x.txt", "x\n"), "-o", out, "--encoding", name});
        EXPECT_EQ(refused.exitCode, 2) << refused.err;
        EXPECT_NE(refused.err.find(name), std::string::npos) << refused.err;
    }
}

}  // namespace
}  // namespace placardo::test
