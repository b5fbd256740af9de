/*
 * Drives the command-line tool as separate processes against a logo library in a temporary home,
 * and checks its exit status, its messages and the files it leaves. Each logo is a pair of files
 * under one number, a drawing (.sym) and a text with its name and width factor (.txt), and a sign
 * refers to a logo by that number. Calls that share a library depend on their order, which decides
 * the numbers and names already taken. The tests of concurrent adds and of signals start the tool
 * without waiting and collect its status later.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <regex>
#include <set>

#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"
#include "tests/file_bytes.h"

namespace placardo::test {
namespace {

// The file name without its ending becomes the logo's name when --name is absent, hence
// 'two_colours' in the tests; the picture is one and a half times as wide as high.
const std::string kPicture = PLACARDO_TEST_DATA "/logos/two_colours.svg";

// GoogleTest builds a new fixture for each test, so home_ starts with an empty library whose first
// logo is number 0.
class CliLogo : public ::testing::Test {
protected:
    CliResult Run(const std::vector<std::string>& args) {
        CliRun run;
        run.env = {"PLACARDO_HOME=" + home_.path().toStdString()};
        return RunCli(args, run);
    }
    std::string Logos() const { return home_.filePath(QStringLiteral("logos")).toStdString(); }
    QTemporaryDir home_;
};

TEST_F(CliLogo, AddListAndRemoveKeepEachLogosNumber) {
    CliResult r = Run({"logo", "add", kPicture});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "logo 0: 'two_colours'\n");
    r = Run({"logo", "add", kPicture, "--name", "Acme Ltd", "--one-colour"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "logo 1: 'Acme Ltd'\n");
    EXPECT_NE(ReadFile(Logos() + "/logo-1.sym").find("setrgbcolor"), std::string::npos);
    EXPECT_NE(ReadFile(Logos() + "/logo-0.sym").find("setsolidcolor"), std::string::npos);

    r = Run({"logo", "list"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "0\t'two_colours'\twidth 1.5\n1\t'Acme Ltd'\twidth 1.5\n");

    // Removal leaves a gap instead of moving logo 1 down: signs hold the number, and a shift would
    // make them show another logo. The next add fills the gap.
    r = Run({"logo", "remove", "two_colours"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Run({"logo", "list"}).out, "1\t'Acme Ltd'\twidth 1.5\n");
    EXPECT_EQ(Run({"logo", "add", kPicture, "--name", "Bolt"}).out, "logo 0: 'Bolt'\n");
}

TEST_F(CliLogo, ExitStatusSaysWhatWentWrong) {
    QTemporaryDir dir;
    const std::string remote =
        WriteFile(dir, "remote.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg'><use href='http://example.org/a.svg'/>"
                  "</svg>");
    const std::string junk = WriteFile(dir, "junk.png", "not a picture at all");
    // Acme has to exist before the loop: one case adds the name again, and another asks for 'acme'
    // and is refused, as names are matched with their case.
    ASSERT_EQ(Run({"logo", "add", kPicture, "--name", "Acme"}).exitCode, 0);
    // Code 2 marks a command that must be changed, a taken or unknown name included; code 1 marks
    // a picture that cannot be read or turned into a logo.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"logo"}, 2, "add, list or remove is needed"},
        {{"logo", "rename"}, 2, "add, list or remove is needed"},
        {{"logo", "list", "extra"}, 2, "add, list or remove is needed"},
        {{"logo", "add"}, 2, "logo add takes one picture"},
        {{"logo", "add", kPicture, kPicture}, 2, "logo add takes one picture"},
        {{"logo", "remove"}, 2, "logo remove takes one NAME"},
        {{"logo", "list", "--one-colour"},
         2,
         "--name, --one-colour and --colours go with logo add"},
        {{"logo", "add", kPicture, "--name", "New", "--colours", "33"},
         2,
         "--colours takes a whole number from 1"},
        {{"logo", "add", kPicture, "--name", "Acme"}, 2, "there is a logo named 'Acme' already"},
        {{"logo", "add", kPicture}, 2, "named 'two_colours' already; give one with --name"},
        {{"logo", "add", kPicture, "--name", ""}, 2, "1 to 48 printable ASCII characters"},
        {{"logo", "remove", "acme"}, 2, "there is no logo named 'acme'; the logos: 'Acme'"},
        {{"logo", "add", dir.filePath("missing.svg").toStdString()}, 1, "missing.svg"},
        {{"logo", "add", dir.path().toStdString(), "--name", "Dir"},
         1,
         "is a directory, not a picture"},
        {{"logo", "add", remote}, 1, "cannot become a logo: it refers to"},
        {{"logo", "add", junk, "--name", "Junk"}, 1, "neither a bitmap this program reads"},
    };
    // The default name of the picture is taken now, so that one is refused as taken.
    ASSERT_EQ(Run({"logo", "add", kPicture, "--name", "two_colours"}).exitCode, 0);
    for (const auto& c : cases) {
        const CliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Both logos were added outside the loop, so no refused add left an entry.
    EXPECT_EQ(Run({"logo", "list"}).out, "0\t'Acme'\twidth 1.5\n1\t'two_colours'\twidth 1.5\n");
}

// A compressed picture is read, a bitmap traced; one drawn otherwise than it looks is added
// with a warning.
TEST_F(CliLogo, CompressedBitmapAndApproximatedPictures) {
    const std::string compressed = PLACARDO_TEST_DATA "/logos/two_colours.svgz";
    const std::string bitmap = PLACARDO_TEST_DATA "/logos/cmyk.jpg";
    const std::string translucent = PLACARDO_TEST_DATA "/logos/opacity.svg";
    CliResult r = Run({"logo", "add", compressed});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "logo 0: 'two_colours'\n");
    r = Run({"logo", "add", bitmap, "--colours", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(ReadFile(Logos() + "/logo-1.sym").find("curveto"), std::string::npos);
    r = Run({"logo", "add", translucent});
    // Code 3 comes with the logo added: its number is still on standard output for a script to
    // use.
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out, "logo 2: 'opacity'\n");
    EXPECT_NE(r.err.find("opacity.svg' is drawn otherwise than it looks: translucent shapes"),
              std::string::npos)
        << r.err;
}

// A bar w units wide and one high: its width factor tells the drawings apart.
std::string Bar(const QTemporaryDir& dir, int w) {
    // The rectangle fills its view box, so the bar for w = 3 has width factor 3, stored as 3.000.
    // The file name holds w too, so each writer reads a picture of its own.
    return WriteFile(dir, QString("bar%1.svg").arg(w).toStdString(),
                     "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(w) +
                         " 1'><rect width='" + std::to_string(w) + "' height='1'/></svg>");
}

// Eight tools adding at once: every one gets a number of its own, and each number holds the
// name and the drawing that tool was given, as one tool alone would have written them.
TEST_F(CliLogo, ToolsAddingAtOnceEachGetTheirOwnNumber) {
    constexpr int kWriters = 8;
    QTemporaryDir dir, alone;
    std::vector<pid_t> writers;
    // All the tools are started before the first is waited for, so that their adds can overlap.
    // Separate output files keep the replies apart.
    for (int w = 1; w <= kWriters; ++w)
        writers.push_back(
            StartCli({"logo", "add", Bar(dir, w), "--name", QString("P%1").arg(w).toStdString()},
                     {.env = {"PLACARDO_HOME=" + home_.path().toStdString()},
                      .stdoutPath = dir.filePath(QString("out%1").arg(w)).toStdString()}));
    std::set<std::string> numbers;
    for (int w = 1; w <= kWriters; ++w) {
        const std::size_t k = static_cast<std::size_t>(w - 1);
        ASSERT_GT(writers[k], 0);
        EXPECT_EQ(WaitForCli(writers[k]), 0);
        const std::string said = ReadFile(dir.filePath(QString("out%1").arg(w)).toStdString());
        const std::string name = QString("P%1").arg(w).toStdString();
        // This check must come before the cut: it makes offset 5 valid and the colon certain to be
        // found. In "logo 4: 'P2'" the colon is at 6, and the one character from 5 is the number,
        // 4.
        ASSERT_TRUE(said.starts_with("logo ") && said.ends_with(": '" + name + "'\n")) << said;
        const std::string n = said.substr(5, said.find(':') - 5);
        numbers.insert(n);
        EXPECT_EQ(ReadFile(Logos() + "/logo-" + n + ".txt"),
                  name + "\n" + std::to_string(w) + ".000\n");
        // The reference comes from a second library where one tool runs at a time, so a mixed-up
        // drawing shows as a difference in the bytes.
        CliRun single;
        single.env = {"PLACARDO_HOME=" + alone.path().toStdString()};
        ASSERT_EQ(RunCli({"logo", "add", Bar(dir, w), "--name", name}, single).exitCode, 0);
        EXPECT_EQ(ReadFile(Logos() + "/logo-" + n + ".sym"),
                  ReadFile(alone.filePath("logos/logo-0.sym").toStdString()))
            << name << " holds another's drawing";
        // Frees number 0 of the second library, so the next pass finds its reference in logo-0.sym
        // again.
        ASSERT_EQ(RunCli({"logo", "remove", name}, single).exitCode, 0);
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kWriters));
    // Which tool got which number can vary, so the listing is compared by length. That works while
    // number, name and width have one digit each, as with eight tools: numbers 0 to 7, P1 to P8,
    // widths 1 to 8.
    EXPECT_EQ(Run({"logo", "list"}).out.size(),
              std::string("0\t'P1'\twidth 1\n").size() * kWriters);
}

// A link planted at a logo's name, or a file the library did not make, is never written
// through or over: the new logo takes the next number, and the files stay as they were.
TEST_F(CliLogo, AddingLeavesLinksAndForeignFilesAlone) {
    QTemporaryDir elsewhere;
    const std::string precious = WriteFile(elsewhere, "precious", "keep me");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Logos())));
    // Number 0 is blocked at its drawing, 1 at its text file alone and 2 by a plain file: one
    // taken name of the pair rules a number out, so the new logo is 3.
    ASSERT_EQ(::symlink(precious.c_str(), (Logos() + "/logo-0.sym").c_str()), 0);
    ASSERT_EQ(::symlink(precious.c_str(), (Logos() + "/logo-1.txt").c_str()), 0);
    Put(Logos() + "/logo-2.sym", "foreign");
    const CliResult r = Run({"logo", "add", kPicture});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "logo 3: 'two_colours'\n");
    EXPECT_EQ(ReadFile(precious), "keep me");
    EXPECT_EQ(ReadFile(Logos() + "/logo-2.sym"), "foreign");
    char link[256] = {};
    // readlink fails on anything that is not a link, so a positive length shows the planted link
    // was not replaced.
    EXPECT_GT(::readlink((Logos() + "/logo-0.sym").c_str(), link, sizeof link - 1), 0);
    EXPECT_EQ(Run({"logo", "remove", "two_colours"}).exitCode, 0);
    EXPECT_EQ(ReadFile(precious), "keep me");
}

// A terminating signal while the files are written, or between the first taking its name and
// the second, leaves the logo whole or not there at all, and no temporary.
TEST_F(CliLogo, ASignalDuringAddLeavesBothFilesOrNeither) {
    // A file is written under a temporary name and then renamed, which inotify reports as
    // IN_CREATE and IN_MOVED_TO. The drawing takes its name before the text file does, so its
    // rename marks the moment when half of the pair is in place.
    const struct {
        const char* when;
        uint32_t event;
        const char* name;  // of the entry whose event sends the signal
    } cases[] = {
        {"while writing", IN_CREATE, ".logo-0.sym."},
        {"between the two files", IN_MOVED_TO, "logo-0.sym"},
    };
    for (const auto& c : cases)
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(c.when);
            // A new home for each round keeps number 0 free, whatever the round before left
            // behind.
            QTemporaryDir home;
            const QString logos = home.filePath("logos");
            ASSERT_TRUE(QDir().mkpath(logos));
            // The watch needs the directory to exist, and must be set before the tool starts or
            // the event could be missed.
            EntryWatch watch(logos.toStdString(), c.event);
            CliRun run;
            run.env = {"PLACARDO_HOME=" + home.path().toStdString()};
            const pid_t pid = StartCli({"logo", "add", kPicture}, run);
            ASSERT_GT(pid, 0);
            // Not an ASSERT, so that the tool is still signalled and waited for if the event does
            // not come.
            EXPECT_TRUE(watch.Await(c.name));
            ::kill(pid, SIGHUP);
            const int status = WaitForCli(pid);
            // Status 0 is allowed because the tool may finish before the signal takes effect.
            EXPECT_TRUE(status == -SIGHUP || status == 0) << status;
            // Hidden entries are listed so that a leftover temporary, whose name starts with a
            // dot, counts; the lock file may stay.
            QStringList left = QDir(logos).entryList(QDir::Files | QDir::Hidden | QDir::System);
            left.removeAll(".lock");
            EXPECT_TRUE(left.isEmpty() || left == (QStringList{"logo-0.sym", "logo-0.txt"}))
                << left.join(' ').toStdString();
        }
}

TEST_F(CliLogo, ListingWarnsOfUnreadableLogos) {
    ASSERT_EQ(Run({"logo", "add", kPicture}).exitCode, 0);
    QDir().mkpath(QString::fromStdString(Logos()));
    std::FILE* f = std::fopen((Logos() + "/logo-1.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Neither a width line nor a drawing goes with this name, so logo 1 cannot be read; logo 0 is
    // listed all the same.
    std::fputs("Broken\n", f);
    std::fclose(f);
    const CliResult r = Run({"logo", "list"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "0\t'two_colours'\twidth 1.5\n");
    EXPECT_NE(r.err.find("logo-1.txt'"), std::string::npos) << r.err;
}

// A sign showing logo 0 at 0.4 inch on part 6 (67 pixels high at the screen's 72 an inch).
Sign LogoSign() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 6;
    CopyText(s.background, "01 White");
    s.numSymbols = 1;  // 28.8 pixels high from (3.6, 64.8) up
    s.symbolCategory[0] = 6;
    s.symbolIndex[0] = 0;
    // Inches become pixels at 72 each: 0.05 gives 3.6 from the left, 0.9 gives 64.8 from the top
    // and 0.4 gives 28.8 of height, so the symbol covers 36 to 64.8 down the picture.
    s.symbolMargin[0] = 0.05f;
    s.symbolBaseline[0] = 0.9f;
    s.symbolSize[0] = 0.4f;
    return s;
}

// Under a German C library locale (built for the test, so none need be installed) printf would
// write "1,500": the library's files and the tool's output keep the point, and read back.
TEST_F(CliLogo, TheLibraryKeepsThePointWhateverTheLocale) {
    QTemporaryDir locales;
    const QString german = locales.filePath(QStringLiteral("de_DE.UTF-8"));
    // An ASSERT, since a tool that cannot find the locale would stay in the C locale, and the
    // checks below would pass without testing anything.
    ASSERT_EQ(QProcess::execute(QStringLiteral("localedef"),
                                {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                 QStringLiteral("-f"), QStringLiteral("UTF-8"), german}),
              0);
    CliRun run;
    run.env = {"PLACARDO_HOME=" + home_.path().toStdString(),
               "LOCPATH=" + locales.path().toStdString(), "LC_ALL=de_DE.UTF-8"};
    CliResult r = RunCli({"logo", "add", kPicture}, run);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(Logos() + "/logo-0.txt"), "two_colours\n1.500\n");
    const std::string program = ReadFile(Logos() + "/logo-0.sym");
    EXPECT_FALSE(std::regex_search(program, std::regex("[0-9],[0-9]"))) << program;
    // Reading is tested under the same locale: a German strtod would stop at the point in 1.500
    // and give 1, so 1.5 here shows the number was read whole.
    r = RunCli({"logo", "list"}, run);
    EXPECT_EQ(r.out, "0\t'two_colours'\twidth 1.5\n");
}

// The logo prints in its own colours; on a machine without it the sign shows a crossed box
// where it goes, and says so.
TEST_F(CliLogo, SignsDrawTheirLogoOrAPlaceholderWithAWarning) {
    QTemporaryDir dir;
    const std::string sign = WriteFile(dir, "sign.tpl", RecordBytes(LogoSign()));
    const std::string out = dir.filePath("sign.png").toStdString();

    CliResult r = Run({"render", sign, "-o", out});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("logo 0, which this machine's logo library does not hold"),
              std::string::npos)
        << r.err;
    QImage image(QString::fromStdString(out));
    ASSERT_FALSE(image.isNull());
    // The mask drops the alpha byte. A box as wide as it is high spans 3.6 to 32.4 across and 36
    // to 64.8 down, which puts its centre at (18, 50.4), where the diagonals meet.
    EXPECT_EQ(image.pixel(18, 50) & 0xFFFFFF, 0x000000u) << "the crossing of the box";
    EXPECT_EQ(image.pixel(10, 50) & 0xFFFFFF, 0xFFFFFFu) << "inside the box, off its cross";

    // The first logo of this library gets number 0, the one the sign asks for, so the same sign
    // file now renders without the warning.
    ASSERT_EQ(Run({"logo", "add", kPicture}).exitCode, 0);
    r = Run({"render", sign, "-o", out});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    image = QImage(QString::fromStdString(out));
    EXPECT_EQ(image.pixel(30, 38) & 0xFFFFFF, 0x1030A0u) << "the logo's top bar";
    EXPECT_EQ(image.pixel(18, 50) & 0xFFFFFF, 0x1030A0u) << "the logo's ring, not the box's cross";
}

}  // namespace
}  // namespace placardo::test
