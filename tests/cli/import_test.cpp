// placardo-batch import: a batch from a design and a text file, with the exit codes a script
// relies on.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/sign.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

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

std::vector<std::string> FirstTexts(const std::string& batch) {
    const CliResult r = RunCli({"dump", batch});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> texts;
    for (const auto& record : QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array())
        texts.push_back(record.toObject()["lineText"].toArray()[0].toString().toStdString());
    return texts;
}

TEST(CliImport, EachGroupOfLinesBecomesASign) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 2);
    const std::string text = WriteFile(dir, "names.txt", "Room 1\nAnna\nRoom 2\nBen\r\nRoom 3\n");
    const std::string out = dir.filePath("rooms.plb").toStdString();
    const CliResult r = RunCli({"import", design, text, "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("3 signs from 5 lines"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(out).size(), 3 * kSignRecordSize);
    EXPECT_EQ(FirstTexts(out), (std::vector<std::string>{"Room 1", "Room 2", "Room 3"}));
}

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

TEST(CliImport, FailuresLeaveTheOutputAsItWas) {
    QTemporaryDir dir;
    const std::string design = Design(dir, 1);
    const std::string text = WriteFile(dir, "t.txt", "a\n");
    const std::string out = WriteFile(dir, "keep.plb", "previous");
    const std::string wrongSize = WriteFile(dir, "two.tpl", std::string(2 * kSignRecordSize, '\0'));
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
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.says << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(out), "previous");
    }
    EXPECT_EQ(ReadFile(text), "a\n");
}

}  // namespace
}  // namespace placardo::test
