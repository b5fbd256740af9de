/*
 * Creates sign files with the new command and reads them back through the dump command, whose JSON
 * is compared field by field. A refused command is checked by its status, its message and by no
 * bytes being left at the output path. The last test checks the help text and the status of an
 * unknown or missing command.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/sign.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// A failed dump is recorded but does not stop the caller. Output that is not JSON gives an empty
// object, whose lookups yield defaults such as 0 or an empty string.
QJsonObject DumpOne(const std::string& path) {
    const CliResult r = RunCli({"dump", path});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

TEST(CliNew, WritesOneFreshRecordOnThePart) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.tpl").toStdString();
    const CliResult r = RunCli({"new", "--part", "PLS44", "-o", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(path).size(), kSignRecordSize);

    const QJsonObject sign = DumpOne(path);
    EXPECT_EQ(sign["part"].toInt(), 1);
    EXPECT_EQ(sign["numLines"].toInt(), 0);
    EXPECT_EQ(sign["background"].toString(), "01 White");
    EXPECT_EQ(sign["reservedColor"].toString(), "02 Black");
    // The record has no lines yet, but line slots beyond numLines are filled with defaults as
    // well; index 29 is the thirtieth.
    EXPECT_EQ(sign["lineText"].toArray()[29].toString(), "Copy");
    EXPECT_EQ(sign["lineFont"].toArray()[0].toString(), "Arial");
    EXPECT_EQ(sign["lineWeight"].toArray()[0].toInt(), 900);
    EXPECT_EQ(sign["rules"].toArray()[4].toObject()["right"].toDouble(), 2.0);
    EXPECT_TRUE(sign["warnings"].toArray().isEmpty());
}

TEST(CliNew, PartCodesIgnoreCase) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("n.tpl").toStdString();
    ASSERT_EQ(RunCli({"new", "--part", "nr 35", "-o", path}).exitCode, 0);
    EXPECT_EQ(DumpOne(path)["part"].toInt(), 10);
}

TEST(CliNew, RefusesBadInput) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("x.tpl").toStdString();
    const CliResult unknown = RunCli({"new", "--part", "PLS99", "-o", path});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown part 'PLS99'"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("PLS158, PLS44"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("NR 100"), std::string::npos) << unknown.err;
    // ReadFile gives an empty string here, so the refused command left no bytes at the path.
    EXPECT_TRUE(ReadFile(path).empty());

    EXPECT_EQ(RunCli({"new", "--part", "PLS44"}).exitCode, 2);
    EXPECT_EQ(RunCli({"new", "--colour", "x"}).exitCode, 2);
    EXPECT_EQ(RunCli({"new", "--part"}).exitCode, 2);
    const CliResult unwritable = RunCli({"new", "--part", "PLS44", "-o", "/nonexistent/dir/a.tpl"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST(CliNew, FormatGivesTheStandardFormatAtFullSize) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("f.tpl").toStdString();
    const CliResult r = RunCli({"new", "--part", "PLS48", "--format", "8", "-o", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonObject sign = DumpOne(path);
    EXPECT_EQ(sign["numLines"].toInt(), 4);
    EXPECT_EQ(sign["lineText"].toArray()[0].toString(), "Handicapped");
    EXPECT_EQ(sign["numSymbols"].toInt(), 1);
    EXPECT_EQ(sign["symbolIndex"].toArray()[0].toInt(), 9);
    EXPECT_EQ(sign["symbolBaseline"].toArray()[0].toDouble(), 3.25);

    // This overwrites the file of the first run. The format brings its own background, where new
    // without --format gave PLS44 01 White.
    ASSERT_EQ(RunCli({"new", "--part", "NR 50", "--format", "4", "-o", path}).exitCode, 0);
    EXPECT_EQ(DumpOne(path)["background"].toString(), "02 Black");
}

TEST(CliNew, FormatOutsideThePartsTableIsAWrongCommandLine) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("f.tpl").toStdString();
    // One past the last format, a negative number, a word, an empty argument and a number too
    // large for 64 bits all get the same refusal.
    for (const char* n : {"10", "-1", "x", "", "99999999999999999999"}) {
        const CliResult r = RunCli({"new", "--part", "PLS44", "--format", n, "-o", path});
        EXPECT_EQ(r.exitCode, 2) << n;
        EXPECT_NE(r.err.find("PLS44, which has 10 standard formats, 0 to 9"), std::string::npos)
            << r.err;
    }
    // NR 35 has formats 0 to 3, so 4 is the first one outside; the bound comes from the part, not
    // from a shared maximum.
    EXPECT_NE(RunCli({"new", "--part", "NR 35", "--format", "4", "-o", path})
                  .err.find("has 4 standard formats"),
              std::string::npos);
    EXPECT_TRUE(ReadFile(path).empty());
}

TEST(Cli, HelpListsTheCommandsAndUnknownCommandsFail) {
    const CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("new --part CODE"), std::string::npos);
    EXPECT_NE(help.out.find("dump FILE"), std::string::npos);
    EXPECT_EQ(RunCli({"frobnicate"}).exitCode, 2);
    EXPECT_EQ(RunCli({}).exitCode, 2);
}

}  // namespace
}  // namespace placardo::test
