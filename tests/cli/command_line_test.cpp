// The command line as a user, a script and an attacker type it: one exit-status rule, help on
// every command, "--" and "-", file names as bytes, nothing for Qt to read, and outside text
// quoted so that it cannot drive the terminal.

#include <dirent.h>
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "model/text_codec.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// One record with no damaged field, so dump ends with 0 and any other status comes from what a
// test changes.
std::string Template() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 1;
    return RecordBytes(s);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliCommandLine, ExitStatusesFollowOneRule) {
    QTemporaryDir dir;
    const std::string tpl = WriteFile(dir, "a.tpl", Template());
    const std::string program = WriteFile(dir, "p.txt", "newpath 0 0 moveto 9 9 lineto stroke\r");
    const std::string png = dir.filePath("o.png").toStdString();
    // The rule the table spells out: 2 for a command line that is wrong, 1 for a file that cannot
    // be read or written, 3 for work done with a warning, 0 otherwise. long.plb holds one whole
    // record of 6600 bytes and 3 more, so it is dumped and warned about.
    const struct {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"new", "--part", "PLS99", "-o", png}, 2},
        {{"draw", program, "-o", png, "--color", "Red"}, 2},
        {{"render", tpl, "-o", png, "--scale", "1e-7"}, 2},
        {{"render", tpl, "-o", png, "--scale", "0"}, 2},
        {{"dump", tpl, "--frobnicate"}, 2},
        {{"dump", tpl, "--index"}, 2},
        {{"dump"}, 2},
        {{"dump", tpl, tpl}, 2},
        {{"dump", dir.filePath("none.tpl").toStdString()}, 1},
        {{"render", tpl, "-o", dir.filePath("none/o.png").toStdString()}, 1},
        {{"dump", WriteFile(dir, "long.plb", Template() + "xyz")}, 3},
        {{"dump", tpl}, 0},
    };
    for (const auto& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args[0] << " " << c.args.back() << ": " << r.err;
    }
    const std::string json = dir.filePath("b.json").toStdString();
    // -o and --output are one option, so giving each once counts as twice, and the message uses
    // the long name whichever was typed.
    const CliResult twice = RunCli({"dump", tpl, "-o", png, "--output", json});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_TRUE(Contains(twice.err, "option --output given twice")) << twice.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(json))) << "neither output is written";
    EXPECT_EQ(RunCli({"render", tpl, "-o", png, "--scale", "2", "--scale", "3"}).exitCode, 2);
    // A wrong value brings up the usage of the command concerned, not the general one, and says
    // where its full help is.
    const CliResult usage = RunCli({"render", tpl, "--scale", "0", "-o", png});
    EXPECT_TRUE(Contains(usage.err, "usage: placardo-batch render FILE")) << usage.err;
    EXPECT_TRUE(Contains(usage.err, "placardo-batch render --help")) << usage.err;
}

TEST(CliCommandLine, EveryCommandAnswersHelp) {
    for (const char* command : {"new", "dump", "render", "draw", "symbols"}) {
        SCOPED_TRACE(command);
        const CliResult asked = RunCli({command, "--help"});
        EXPECT_EQ(asked.exitCode, 0) << asked.err;
        EXPECT_TRUE(Contains(asked.out, std::string("usage: placardo-batch ") + command))
            << asked.out;
        EXPECT_TRUE(Contains(asked.out, "--output")) << asked.out;
        EXPECT_TRUE(Contains(asked.out, "3  done, with a warning")) << asked.out;
        // Three ways of asking give the same text. -h counts even after an operand, so x.tpl need
        // not exist.
        EXPECT_EQ(RunCli({"help", command}).out, asked.out);
        EXPECT_EQ(RunCli({command, "x.tpl", "-h"}).out, asked.out);
    }
    EXPECT_TRUE(Contains(RunCli({"draw", "--help"}).out, "at most 1 MB"));
    const CliResult all = RunCli({"help"});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_TRUE(Contains(all.out, "exit status:")) << all.out;
    const CliResult unknown = RunCli({"help", "frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(Contains(unknown.err, "no command 'frobnicate'")) << unknown.err;
}

TEST(CliCommandLine, DashDashEndsTheOptionsAndDashIsStandardOutput) {
    QTemporaryDir dir;
    WriteFile(dir, "-reverse.tpl", Template());
    const std::string cwd = dir.path().toStdString();
    const CliResult named = RunCli({"dump", "--", cwd + "/-reverse.tpl"});
    EXPECT_EQ(named.exitCode, 0) << named.err;
    // Options ahead of "--" still apply. The file has a single record, so choosing index 0 gives
    // the same output as choosing none.
    const CliResult dashed =
        RunCli({"dump", "--index", "0", "--", dir.filePath("-reverse.tpl").toStdString()});
    EXPECT_EQ(dashed.exitCode, 0) << dashed.err;
    EXPECT_EQ(dashed.out, named.out);
    // Standard output is where dump writes anyway, so "-o -" must change nothing.
    EXPECT_EQ(RunCli({"dump", dir.filePath("-reverse.tpl").toStdString(), "-o", "-"}).out,
              named.out);

    const std::string tpl = dir.filePath("-reverse.tpl").toStdString();
    const CliResult png = RunCli({"render", tpl, "-o", "-"});
    EXPECT_EQ(png.exitCode, 0) << png.err;
    // These 8 bytes open every PNG file; finding them at the very start shows that no message was
    // printed ahead of the image.
    EXPECT_EQ(png.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const CliResult record = RunCli({"new", "--part", "PLS44", "-o", "-"});
    EXPECT_EQ(record.exitCode, 0) << record.err;
    // An exact size leaves no room for a message mixed in with the record.
    EXPECT_EQ(record.out.size(), kSignRecordSize);
}

// Qt reads options such as -platform, -reverse and -qwindowgeometry out of the arguments it is
// given, and QT_QPA_PLATFORM from the environment; the tool hands it neither.
TEST(CliCommandLine, QtSeesNoneOfTheUsersArgumentsAndNeedsNoDisplay) {
    QTemporaryDir dir;
    const std::string tpl = WriteFile(dir, "a.tpl", Template());
    // If Qt took "-platform xcb" out of the arguments, dump would see only the file and end with
    // 0; status 2 shows that the tool judged them itself.
    const CliResult platform = RunCli({"dump", tpl, "-platform", "xcb"});
    EXPECT_EQ(platform.exitCode, 2);
    EXPECT_TRUE(Contains(platform.err, "unknown option '-platform'")) << platform.err;
    EXPECT_EQ(RunCli({"dump", "-qwindowgeometry", tpl}).exitCode, 2);

    const std::string png = dir.filePath("a.png").toStdString();
    for (const char* qpa : {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=", "QT_QPA_PLATFORM=wayland"}) {
        // Names without "=" are removed from the environment, so no display can be reached. Each
        // value of QT_QPA_PLATFORM, the empty one included, must leave both dump and render
        // working.
        const CliRun env{.env = {qpa, "DISPLAY", "WAYLAND_DISPLAY"}, .stdoutPath = {}};
        EXPECT_EQ(RunCli({"dump", tpl}, env).exitCode, 0) << qpa;
        const CliResult render = RunCli({"render", tpl, "-o", png}, env);
        EXPECT_EQ(render.exitCode, 0) << qpa << ": " << render.err;
    }
}

TEST(CliCommandLine, FileNamesAreBytes) {
    QTemporaryDir dir;
    // The byte FF never occurs in UTF-8, so any passage through decoded text would change this
    // name.
    const std::string name = "bad\xff.tpl";
    // The path is joined as plain bytes; dir.filePath would take the name through a QString and
    // lose the FF.
    const std::string path = dir.path().toStdString() + "/" + name;
    ASSERT_EQ(RunCli({"new", "--part", "PLS44", "-o", path}).exitCode, 0);
    std::vector<std::string> names;
    // readdir gives names as the file system stores them, where QDir would decode them first.
    // Comparing the whole list also shows that no second, altered name was made.
    DIR* d = ::opendir(dir.path().toLocal8Bit().constData());
    while (const dirent* e = ::readdir(d))
        if (e->d_name[0] != '.') names.emplace_back(e->d_name);
    ::closedir(d);
    EXPECT_EQ(names, std::vector<std::string>{name});
    EXPECT_EQ(RunCli({"dump", path}).exitCode, 0);
    // In a message the byte appears as the four characters \xFF, so the user can still tell which
    // file is meant.
    const CliResult missing = RunCli({"dump", path + ".none"});
    EXPECT_TRUE(Contains(missing.err, "bad\\xFF.tpl.none': no such file")) << missing.err;
    ::unlink(path.c_str());  // QTemporaryDir cannot name it
}

TEST(CliCommandLine, OutsideTextIsQuotedWithItsControlCharactersEscaped) {
    QTemporaryDir dir;
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    // ESC [2J clears a terminal's screen, and the newline would let the rest pass for a warning
    // line of the tool's own. The text comes from inside a sign record, so it reaches the message
    // through the file and not the command line.
    CopyText(s.background, "\x1b[2J\nwarning: fake");
    const std::string tpl = WriteFile(dir, "a.tpl", RecordBytes(s));
    const CliResult r = RunCli({"render", tpl, "-o", dir.filePath("a.png").toStdString()});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(Contains(r.err, "background \"\\x1B[2J\\nwarning: fake\" is not in the palette"))
        << r.err;
    // The escaped form being there is not enough: the raw bytes must be absent from the whole of
    // standard error.
    EXPECT_FALSE(Contains(r.err, "\x1b")) << r.err;
    EXPECT_FALSE(Contains(r.err, "\nwarning: fake")) << r.err;

    // File names and command words are quoted by the same rule as text from a record, between
    // single quotes here where the background has double ones.
    const CliResult name = RunCli({"dump", dir.path().toStdString() + "/\x1b[2J.tpl"});
    EXPECT_TRUE(Contains(name.err, "/\\x1B[2J.tpl': no such file")) << name.err;
    const CliResult command = RunCli({"\x1b[2J"});
    EXPECT_TRUE(Contains(command.err, "unknown command '\\x1B[2J'")) << command.err;
}

}  // namespace
}  // namespace placardo::test
