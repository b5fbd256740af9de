// The editor's command line: --help and --version answered on standard output without a
// window, "--" ending the options, and anything else the editor cannot use a usage error.

#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace placardo {
namespace {

// Covers the command line at two levels: the first test calls ParseCommandLine and compares the
// action, file and problem it returns, the second runs the built editor as a child process and
// compares its exit code and both output streams. Each test walks its own table of cases and they
// share no state, so a new form of call is added as a row. A rule about the parse result belongs
// in the first table, what a calling script sees in the second.
TEST(EditorCommandLine, OptionsFilesAndMistakes) {
    struct Case {
        // The arguments without the program's own name, so the first word may already be the FILE.
        std::vector<std::string> words;
        StartAction action;
        std::optional<std::string> file;
        // Compared as a prefix, so a row may stop before the list of names that follows "not 2".
        const char* problem;
    } cases[] = {
        {{}, StartAction::Edit, std::nullopt, ""},
        {{"door.tpl"}, StartAction::Edit, "door.tpl", ""},
        {{"--", "--help"}, StartAction::Edit, "--help", ""},
        {{"--", "-"}, StartAction::Edit, "-", ""},
        {{"-"}, StartAction::Edit, "-", ""},
        {{"--help"}, StartAction::Help, std::nullopt, ""},
        {{"a.plb", "-h"}, StartAction::Help, std::nullopt, ""},
        {{"--version", "x", "y"}, StartAction::Version, std::nullopt, ""},
        {{"a.tpl", "b.tpl"},
         StartAction::Usage,
         std::nullopt,
         "one FILE at most, not 2 ('a.tpl', 'b.tpl')"},
        {{"a.tpl", "--", "b.tpl"}, StartAction::Usage, std::nullopt, "one FILE at most, not 2"},
        {{"--frob", "a.tpl"}, StartAction::Usage, std::nullopt, "unknown option '--frob'"},
        {{"\x1b[2J"}, StartAction::Edit, "\x1b[2J", ""},
    };
    for (const Case& c : cases) {
        const StartRequest r = ParseCommandLine(c.words);
        // A failure is labelled with the row's first word; front() on an empty vector is
        // undefined, hence the check.
        const std::string words = c.words.empty() ? "(none)" : c.words.front();
        EXPECT_EQ(r.action, c.action) << words;
        EXPECT_EQ(r.file, c.file) << words;
        EXPECT_TRUE(r.problem.starts_with(c.problem)) << words << ": " << r.problem;
    }
}

// What Qt takes for itself is gone before the editor's own words are looked at.
TEST(EditorCommandLine, QtsOptionsAreTakenOutWithTheirValues) {
    using Words = std::vector<std::string>;
    const struct {
        Words words;
        Words left;
    } cases[] = {
        {{"-platform", "xcb", "door.tpl"}, {"door.tpl"}},
        {{"--style", "Fusion", "-reverse", "-stylesheet=a.qss", "--frob"}, {"--frob"}},
        {{"-display", ":1", "--", "-platform", "x"}, {"--", "-platform", "x"}},
        {{"-platformx", "a.tpl"}, {"-platformx", "a.tpl"}},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutQtOptions(c.words), c.left) << c.words.front();
}

// The real program: nothing is opened, no window is made, and the answer is on the stream and
// with the status a script expects.
TEST(EditorCommandLine, TheProgramAnswersAndExits) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--help"}, 0, "usage: placardo [--help | --version] [--] [FILE.tpl | FILE.plb]\n", ""},
        {{"--version"}, 0, "placardo 3.0\n", ""},
        {{"one.tpl", "two.tpl"},
         2,
         "",
         "placardo: one FILE at most, not 2 ('one.tpl', 'two.tpl')\n"
         "usage: placardo"},
        {{"-platform", "offscreen", "--frob"}, 2, "", "placardo: unknown option '--frob'\n"},
        {{"--bogus"}, 2, "", "placardo: unknown option '--bogus'\nusage: placardo"},
        {{"-style=Fusion", "--reverse", "-display", ":9", "a.tpl", "b.tpl"},
         2,
         "",
         "placardo: one FILE at most, not 2 ('a.tpl', 'b.tpl')\n"},
    };
    // No display at all: none of these answers needs one.
    for (const Case& c : cases) {
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(display);
        editor.setProcessEnvironment(env);
        editor.start(PLACARDO_EDITOR, c.arguments);
        ASSERT_TRUE(editor.waitForFinished(20000)) << c.arguments.join(' ').toStdString();
        const std::string out = editor.readAllStandardOutput().toStdString();
        const std::string err = editor.readAllStandardError().toStdString();
        EXPECT_EQ(editor.exitCode(), c.exitCode) << err;
        EXPECT_TRUE(out.starts_with(c.out)) << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        if (c.exitCode == 0) {
            EXPECT_EQ(err, "") << "no display was asked for";
        }
    }
}

}  // namespace
}  // namespace placardo
