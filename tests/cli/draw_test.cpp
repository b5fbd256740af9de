/*
 * Runs the draw command on small symbol programs and judges it by exit status, error text and
 * single pixels of the PNG it writes. Each test writes its program into the fixture's temporary
 * directory, passes the path to RunCli and loads the output again with QImage. The statuses form a
 * scheme: 0 for a drawing without remarks, 1 for a file that cannot be read or written, 2 for a
 * bad command line and 3 for a warning. Pixel positions follow from the program's 72 units, the
 * size asked for and the dpi, so a change to one of them moves the others.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// A dark square with a white square detail inside it.
constexpr const char* kSquares =
    "newpath 0 0 moveto 72 0 lineto 72 72 lineto 0 72 lineto closepath 0 0 0 setrgbcolor fill\r"
    "newpath 18 18 moveto 54 18 lineto 54 54 lineto 18 54 lineto closepath 1 1 1 setrgbcolor "
    "fill\r";

// GoogleTest builds a new fixture for each test, and QTemporaryDir deletes its directory with it,
// so no program or picture carries over from one test to the next.
class CliDraw : public ::testing::Test {
protected:
    // The file name is fixed, so a second call in one test names the same file again.
    std::string Program(const std::string& text) { return WriteFile(dir_, "program.txt", text); }
    std::string Out() const { return dir_.filePath("out.png").toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(CliDraw, PaintsTheSymbolColourAndTheBackgroundInItsWhiteParts) {
    const std::string program = Program(kSquares);
    // The canvas is 1 inch, 72 pixels here. Size 0.5 gives a box of 36 pixels, and --at gives its
    // lower left corner measured from the top left: x = 0.25 * 72 = 18, bottom edge y = 1 * 72, so
    // the rows are 36 to 71.
    const CliResult r =
        RunCli({"draw", program, "-o", Out(), "--size", "0.5", "--at", "0.25,1", "--canvas", "1,1",
                "--color", "08 Fire Red", "--background", "11 Cobalt Blue"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QImage image(QString::fromStdString(Out()));
    ASSERT_EQ(image.size(), QSize(72, 72));
    const QRgb red = qRgb(215, 62, 31);
    // The corner lies outside the box, so it shows the background. Later checks compare with this
    // pixel, which keeps the blue's exact RGB out of the test.
    const QRgb blue = image.pixel(0, 0);
    EXPECT_NE(blue, red);
    // The box covers x 18..53 and y 36..71, its detail x 27..44 and y 45..62.
    EXPECT_EQ(image.pixel(18, 36), red);
    // Two opposite corner pixels of the box pin its extent; columns 54 and row 35 below are the
    // first pixels beyond it, so an error of one pixel shows.
    EXPECT_EQ(image.pixel(53, 71), red);
    EXPECT_EQ(image.pixel(36, 54), blue);  // the white detail takes the background
    EXPECT_EQ(image.pixel(54, 50), blue);
    EXPECT_EQ(image.pixel(30, 35), blue);
}

TEST_F(CliDraw, PrinterResolutionScalesTheCanvasAndTheSymbol) {
    const std::string program = Program(kSquares);
    // With no size, position, canvas or colours given, the symbol fills a canvas of one inch in
    // its own black and white.
    const CliResult r = RunCli({"draw", program, "-o", Out(), "--dpi", "300"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QImage image(QString::fromStdString(Out()));
    ASSERT_EQ(image.size(), QSize(300, 300));
    // The dark border is 18 of 72 units, so 75 of 300 pixels: pixel 10 lies in it and pixel 150 in
    // the white detail.
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(150, 150), qRgb(255, 255, 255));
    // PNG stores resolution per metre: 300 / 0.0254 = 11811.02, kept as a whole number.
    EXPECT_EQ(image.dotsPerMeterX(), 11811);
}

TEST_F(CliDraw, RefusesBadInputWithoutWriting) {
    const std::string program = Program(kSquares);
    // Each row adds one bad option to an otherwise valid command, so the status and message can
    // come from that option alone. The message is a fragment to be found in the error text. The
    // row with '01 white' shows that palette names are matched with their case.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"--color", "Red"},
         2,
         "unknown colour 'Red' for --color; the palette names are: 01 White, 02 Black"},
        {{"--background", "01 white"}, 2, "unknown colour '01 white'"},
        {{"--size", "0"}, 2, "--size takes"},
        {{"--size", "1e40"}, 2, "--size takes"},
        {{"--at", "1"}, 2, "--at takes"},
        {{"--canvas", "2,-1"}, 2, "--canvas takes"},
        {{"--canvas", "1000,1"}, 2, "the canvas must be"},
        {{"--dpi", "0"}, 2, "--dpi takes"},
        {{"--dpi", "72.5"}, 2, "--dpi takes"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"draw", program, "-o", Out()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, c.code) << c.args[0];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const CliResult missing =
        RunCli({"draw", dir_.filePath("none.txt").toStdString(), "-o", Out()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
    EXPECT_EQ(RunCli({"draw", program}).exitCode, 2);
    // One look at the output after the whole series is enough, since the runs above that name an
    // output share this path.
    EXPECT_TRUE(ReadFile(Out()).empty());

    const CliResult unwritable = RunCli({"draw", program, "-o", "/nonexistent/dir/a.png"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST_F(CliDraw, LineFeedsAreWarnedAboutButDrawnAsTheLanguageReadsThem) {
    std::string lf = kSquares;
    // The program separates its lines with CR alone, so this leaves no CR at all.
    std::replace(lf.begin(), lf.end(), '\r', '\n');
    const CliResult warned = RunCli({"draw", Program(lf), "-o", Out()});
    EXPECT_EQ(warned.exitCode, 3);
    EXPECT_NE(warned.err.find("has line feeds; lines end with CR alone"), std::string::npos)
        << warned.err;
    const CliResult quiet = RunCli({"draw", Program(kSquares), "-o", Out()});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_TRUE(quiet.err.empty()) << quiet.err;
}

// The curve-heavy program the benchmark draws: holes stay open at any resolution.
TEST_F(CliDraw, DrawsTheInformationSignWithItsHoles) {
    // PLACARDO_TEST_DATA has to be a string literal, as the compiler joins it to the path that
    // follows.
    const std::string program = PLACARDO_TEST_DATA "/symbols/info_sign.txt";
    for (const char* dpi : {"72", "600"}) {
        const CliResult r = RunCli({"draw", program, "-o", Out(), "--dpi", dpi});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const QImage image(QString::fromStdString(Out()));
        const int n = image.width();
        // Takes fractions of the width for both axes, which relies on a square picture, and
        // truncates to a pixel: 0.02 is column 1 at 72 dpi and column 12 at 600.
        auto at = [&](double fx, double fy) {
            return image.pixel(static_cast<int>(fx * n), static_cast<int>(fy * n));
        };
        EXPECT_EQ(at(0.02, 0.5), qRgb(0, 0, 0)) << dpi;       // frame
        EXPECT_EQ(at(0.1, 0.5), qRgb(255, 255, 255)) << dpi;  // hole of the frame
        // The program's y axis points up and the image's down, hence 1 - 0.86.
        EXPECT_EQ(at(0.5, 1 - 0.86), qRgb(0, 0, 0)) << dpi;   // ring
        EXPECT_EQ(at(0.3, 0.5), qRgb(255, 255, 255)) << dpi;  // hole of the ring
        EXPECT_EQ(at(0.5, 0.5), qRgb(0, 0, 0)) << dpi;        // stem
    }
}

}  // namespace
}  // namespace placardo::test
