/*
 * Drives the logo and render commands through separate runs of the tool and checks exit status,
 * printed text and the files or pixels left behind. The runs of a test share a temporary
 * PLACARDO_HOME, so what one run adds the next one finds, and the order of the calls matters.
 * Status 2 stands for a wrong command line, 1 for a file that cannot be used and 3 for work done
 * with a warning.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

const std::string kPicture = PLACARDO_TEST_DATA "/logos/two_colours.svg";

// gtest builds a new fixture for every test, so a test starts with an empty library, and
// QTemporaryDir deletes it afterwards.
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
    // The symbol files differ by operator: the logo added with --one-colour sets its colour with
    // setrgbcolor, the one keeping its colours with setsolidcolor.
    EXPECT_NE(ReadFile(Logos() + "/logo-1.sym").find("setrgbcolor"), std::string::npos);
    EXPECT_NE(ReadFile(Logos() + "/logo-0.sym").find("setsolidcolor"), std::string::npos);

    r = Run({"logo", "list"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "0\t'two_colours'\twidth 1.5\n1\t'Acme Ltd'\twidth 1.5\n");

    r = Run({"logo", "remove", "two_colours"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Removing logo 0 leaves logo 1 with its number, since signs refer to a logo by number; the
    // next add then takes the freed 0.
    EXPECT_EQ(Run({"logo", "list"}).out, "1\t'Acme Ltd'\twidth 1.5\n");
    EXPECT_EQ(Run({"logo", "add", kPicture, "--name", "Bolt"}).out, "logo 0: 'Bolt'\n");
}

TEST_F(CliLogo, ExitStatusSaysWhatWentWrong) {
    QTemporaryDir dir;
    const std::string remote =
        WriteFile(dir, "remote.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg'><use href='http://example.org/a.svg'/>"
                  "</svg>");
    // Acme takes number 0 and, below, two_colours takes 1; the cases about taken names and the
    // final listing rest on both.
    ASSERT_EQ(Run({"logo", "add", kPicture, "--name", "Acme"}).exitCode, 0);
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"logo"}, 2, "add, list or remove is needed"},
        {{"logo", "rename"}, 2, "add, list or remove is needed"},
        {{"logo", "list", "extra"}, 2, "add, list or remove is needed"},
        {{"logo", "add"}, 2, "logo add takes one SVG file"},
        {{"logo", "add", kPicture, kPicture}, 2, "logo add takes one SVG file"},
        {{"logo", "remove"}, 2, "logo remove takes one NAME"},
        {{"logo", "list", "--one-colour"}, 2, "--name and --one-colour go with logo add"},
        {{"logo", "add", kPicture, "--name", "Acme"}, 2, "there is a logo named 'Acme' already"},
        {{"logo", "add", kPicture}, 2, "named 'two_colours' already; give one with --name"},
        {{"logo", "add", kPicture, "--name", ""}, 2, "1 to 48 printable ASCII characters"},
        {{"logo", "remove", "acme"}, 2, "there is no logo named 'acme'; the logos: 'Acme'"},
        {{"logo", "add", dir.filePath("missing.svg").toStdString()}, 1, "missing.svg"},
        {{"logo", "add", dir.path().toStdString(), "--name", "Dir"},
         1,
         "is a directory, not a picture"},
        {{"logo", "add", remote}, 1, "cannot become a logo: it refers to"},
    };
    // The default name of the picture is taken now, so that one is refused as taken.
    ASSERT_EQ(Run({"logo", "add", kPicture, "--name", "two_colours"}).exitCode, 0);
    for (const auto& c : cases) {
        const CliResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The same two logos as before the loop: no refused or failed command added or removed one.
    EXPECT_EQ(Run({"logo", "list"}).out, "0\t'Acme'\twidth 1.5\n1\t'two_colours'\twidth 1.5\n");
}

TEST_F(CliLogo, ListingWarnsOfUnreadableLogos) {
    ASSERT_EQ(Run({"logo", "add", kPicture}).exitCode, 0);
    QDir().mkpath(QString::fromStdString(Logos()));
    // A damaged entry beside a good one: the listing still prints logo 0 and exits with 3, naming
    // the damaged file on the error stream.
    std::FILE* f = std::fopen((Logos() + "/logo-1.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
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
    // Category 6 with index 0 makes this symbol logo 0, which the warning checked below names.
    s.symbolCategory[0] = 6;
    s.symbolIndex[0] = 0;
    s.symbolMargin[0] = 0.05f;
    s.symbolBaseline[0] = 0.9f;
    s.symbolSize[0] = 0.4f;
    return s;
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
    // The box is as wide as it is high: from 3.6 to 32.4 across and 36 to 64.8 down, so its
    // diagonals cross at (18, 50.4).
    EXPECT_EQ(image.pixel(18, 50) & 0xFFFFFF, 0x000000u) << "the crossing of the box";
    EXPECT_EQ(image.pixel(10, 50) & 0xFFFFFF, 0xFFFFFFu) << "inside the box, off its cross";

    ASSERT_EQ(Run({"logo", "add", kPicture}).exitCode, 0);
    r = Run({"render", sign, "-o", out});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    // The same output path is read again, so these pixels come from the second render; the bar is
    // sampled 2 pixels below the symbol's top at 36.
    image = QImage(QString::fromStdString(out));
    EXPECT_EQ(image.pixel(30, 38) & 0xFFFFFF, 0x1030A0u) << "the logo's top bar";
    EXPECT_EQ(image.pixel(18, 50) & 0xFFFFFF, 0x1030A0u) << "the logo's ring, not the box's cross";
}

}  // namespace
}  // namespace placardo::test
