// placardo-batch import: a batch from a design and a text file, with the exit codes a script
// relies on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/sign.h"
#include "tests/batch/other_editor.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// The template is one sign record as raw bytes. Part and line count are set after the
// initialisers, so these values are the ones serialised. The count is part of the file name, so
// designs of different counts can share a directory; asking twice for one count writes the same
// file again.
std::string Design(const QTemporaryDir& dir, int lines) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 1;
    s.numLines = static_cast<int16_t>(lines);
    const SignBytes b = SerializeSign(s);
    return WriteFile(dir, "design" + std::to_string(lines) + ".tpl",
                     std::string(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Reads the batch back through the tool's own dump command, in dump order. EXPECT is used since
// ASSERT cannot leave a function that returns a value; output that is no JSON array yields an
// empty list, and the caller's comparison then fails.
std::vector<std::string> FirstTexts(const std::string& batch) {
    const CliResult r = RunCli({"dump", batch});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> texts;
    for (const auto& record : QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array())
        texts.push_back(record.toObject()["lineText"].toArray()[0].toString().toStdString());
    return texts;
}

// An editor of its own process holds the batch open, as its lock and the name beside its
// working file say: the tool does not replace it, under any of its names, until that editor ends.
TEST(CliImport, ABatchARunningEditorHoldsOpenIsNotReplaced) {
    QTemporaryDir home, dir;
    const std::string design = Design(dir, 1);
    const std::string text = WriteFile(dir, "names.txt", "Room 1\n");
    const std::string batch = WriteFile(dir, "B.plb", "the editor's batch");
    // The link is a second name for the same file, so a check that compared names as typed would
    // miss it.
    const std::string link = dir.filePath("link.plb").toStdString();
    ASSERT_EQ(::symlink(batch.c_str(), link.c_str()), 0);
    OtherEditor editor(home.path(), batch);
    ASSERT_TRUE(editor.running());
    CliRun run;
    // The tool and the editor must share one home. The same home stays in use after the kill, so
    // the later success comes from the editor's end alone.
    run.env = {"PLACARDO_HOME=" + home.path().toStdString()};
    for (const std::string& name : {batch, link}) {
        const CliResult r = RunCli({"import", design, text, "-o", name}, run);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("cannot write '" + name + "': a running editor has it open"),
                  std::string::npos)
            << r.err;
    }
    EXPECT_EQ(ReadFile(batch), "the editor's batch");
    editor.Kill();
    const CliResult r = RunCli({"import", design, text, "-o", batch}, run);
    EXPECT_EQ(r.exitCode, 0) << "the editor has ended: " << r.err;
}

// Two lines make a sign, so five lines give Room 1 with Anna, Room 2 with Ben, and Room 3 by
// itself: a short last group still makes a sign. The newline at the end of the file is not a sixth
// line.
TEST(CliImport, EachGroupOfLinesBecomesASign) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 2);
    const std::string text = WriteFile(dir, "names.txt", "Room 1\nAnna\nRoom 2\nBen\r\nRoom 3\n");
    const std::string out = dir.filePath("rooms.plb").toStdString();
    const CliResult r = RunCli({"import", design, text, "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("3 signs from 5 lines"), std::string::npos) << r.err;
    // A batch is its records back to back with no header, so its size gives the number of signs.
    EXPECT_EQ(ReadFile(out).size(), 3 * kSignRecordSize);
    EXPECT_EQ(FirstTexts(out), (std::vector<std::string>{"Room 1", "Room 2", "Room 3"}));
}

// Exit code 3 means the batch was written but something needs a look. Of the 80 characters the
// first 49 are kept; the short second line is untouched, so the warning counts one line.
TEST(CliImport, CutLinesAreAWarningWithTheBatchWritten) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("long.plb").toStdString();
    const CliResult r =
        RunCli({"import", Design(dir, 1), WriteFile(dir, "t.txt", std::string(80, 'x') + "\nok\n"),
                "-o", out});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("warning: 1 line of"), std::string::npos) << r.err;
    EXPECT_EQ(FirstTexts(out), (std::vector<std::string>{std::string(49, 'x'), "ok"}));
}

TEST(CliImport, ACsvFileMakesASignOfEachRow) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 2);
    const std::string csv =
        WriteFile(dir, "staff.csv", "Name;Room;Phone\n\"Miller; Ann\";101;55\n\nBo;102;56\n");
    const std::string out = dir.filePath("staff.plb").toStdString();
    const CliResult r = RunCli({"import", design, csv, "-o", out, "--columns", "Room,Name"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("2 signs from 2 rows"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("column 'Phone' of"), std::string::npos) << r.err;
    EXPECT_EQ(FirstTexts(out), (std::vector<std::string>{"101", "102"}));

    // The name does not end in .csv, so --csv asks for that reading. With --no-header the row a, b
    // becomes the first sign, and both columns fill the design's two lines, so nothing is left to
    // warn of.
    const std::string named = WriteFile(dir, "rows.data", "a\tb\n1\t2\n");
    const CliResult plain =
        RunCli({"import", design, named, "-o", out, "--csv", "--no-header", "--delimiter", "tab"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(FirstTexts(out), (std::vector<std::string>{"a", "1"}));
}

// The quote before HR swallows the rest of the file, Bob's row with it, so one sign comes out. The
// header counts as row 1, which makes Ann's row 2.
TEST(CliImport, AQuoteNeverClosedIsAWarning) {
    QTemporaryDir dir;
    const std::string csv =
        WriteFile(dir, "staff.csv", "Room,Name,Dept\r\n101,Ann,\"HR\r\n102,Bob,HR\r\n");
    const std::string out = dir.filePath("staff.plb").toStdString();
    // Neither option silences the warning: --fit deals with text that is too wide, and --csv
    // states what the file name says already.
    for (const char* fit : {"--fit", "--csv"}) {
        const CliResult r = RunCli({"import", Design(dir, 3), csv, "-o", out, fit});
        EXPECT_EQ(r.exitCode, 3) << r.err;
        EXPECT_NE(r.err.find("row 2 of '" + csv + "' opens a quote that is never closed"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(FirstTexts(out), std::vector<std::string>{"101"});
    }
}

TEST(CliImport, ALineRunningPastTheInsertIsWarnedOfOrFitted) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 1);
    const std::string text = WriteFile(dir, "names.txt", "Ann\nOutpatient Reg\n");
    const std::string out = dir.filePath("names.plb").toStdString();
    const CliResult warned = RunCli({"import", design, text, "-o", out});
    EXPECT_EQ(warned.exitCode, 3) << warned.err;
    EXPECT_NE(warned.err.find("warning: sign 2, line 1 'Outpatient Reg' runs "), std::string::npos)
        << warned.err;
    EXPECT_EQ(warned.err.find("sign 1,"), std::string::npos) << warned.err;

    const CliResult fitted = RunCli({"import", design, text, "-o", out, "--fit"});
    EXPECT_EQ(fitted.exitCode, 0) << fitted.err;
    // Messages count signs from 1 and --index counts from 0, so this is the sign warned of as sign
    // 2. With --index the dump is a single object, not the array that FirstTexts reads.
    const CliResult dump = RunCli({"dump", out, "--index", "1"});
    const double size = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out))
                            .object()["lineSize"]
                            .toArray()[0]
                            .toDouble();
    const Sign designed = [] {
        Sign s = EmptySign();
        InitSign(s, "Arial");
        return s;
    }();
    EXPECT_LT(size, designed.lineSize[0]);
    // A size missing from the dump reads as 0, which this lower bound refuses.
    EXPECT_GE(size, designed.lineSize[0] / 2);
}

TEST(CliImport, CsvOptionsAreCheckedBeforeAnyWork) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 1);
    const std::string text = WriteFile(dir, "t.txt", "a\n");
    const std::string csv = WriteFile(dir, "t.csv", "a\n");
    const std::string eight =
        WriteFile(dir, "eight.csv", "c1,c2,c3,c4,c5,c6,c7,c8\n1,2,3,4,5,6,7,8\n");
    const std::string out = dir.filePath("o.plb").toStdString();
    // These are mistakes in the command line, hence code 2: a CSV option with a .txt file, two
    // columns for a design of one line, column 9 of eight. A column can be given by number or by
    // name, and the refusal lists both.
    for (const auto& [args, says] :
         std::initializer_list<std::pair<std::vector<std::string>, const char*>>{
             {{"import", design, text, "-o", out, "--no-header"}, "--no-header is for a CSV file"},
             {{"import", design, csv, "-o", out, "--delimiter", ",,"}, "--delimiter takes one"},
             {{"import", design, csv, "-o", out, "--columns", "a,b"}, "--columns names 2 lines"},
             {{"import", design, eight, "-o", out, "--columns", "9"},
              "has no column 9: its columns are 1 'c1', 2 'c2', 3 'c3'"},
             {{"import", design, eight, "-o", out, "--columns", "Name"},
              "has no column named 'Name'; its columns are 1 'c1'"}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
}

TEST(CliImport, FailuresLeaveTheOutputAsItWas) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 1);
    const std::string text = WriteFile(dir, "t.txt", "a\n");
    const std::string out = WriteFile(dir, "keep.plb", "previous");
    const std::string wrongSize = WriteFile(dir, "two.tpl", std::string(2 * kSignRecordSize, '\0'));
    // Code 1 is for a file that cannot be used, code 2 for a command that must be changed, a
    // column name the CSV lacks included. The binary text is built with its length, 3, as a plain
    // literal would end at the zero byte.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"import", design, dir.filePath("missing.txt").toStdString(), "-o", out},
         1,
         "no such file"},
        {{"import", wrongSize, text, "-o", out}, 1, "is not a template"},
        {{"import", Design(dir, 0), text, "-o", out}, 1, "no text lines"},
        {{"import", design, text, "-o", text}, 2, "is the input"},
        {{"import", design, text}, 2, "usage"},
        {{"import", design, "-o", out}, 2, "usage"},
        {{"import", design, WriteFile(dir, "bin.txt", std::string("a\0b", 3)), "-o", out},
         1,
         "does not look like a text file"},
        {{"import", design, WriteFile(dir, "c.csv", "Room\n1\n"), "-o", out, "--columns", "Name"},
         2,
         "no column named 'Name'"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.says << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(out), "previous");
    }
    // One case names the text file as its own output, which the check on keep.plb would not
    // notice.
    EXPECT_EQ(ReadFile(text), "a\n");
}

}  // namespace
}  // namespace placardo::test
