/*
 * Runs the command-line tool's symbols command and checks the sheet it draws by size, resolution
 * and pixel counts, then checks the exit code and message for arguments it must refuse.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// How many pixels of the image have exactly this colour.
long CountOf(const QImage& image, QRgb colour) {
    // The match includes alpha, so colours passed in must be opaque, as qRgb makes them; each
    // comparison adds 0 or 1.
    long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

TEST(SymbolsCommand, DrawsTheCatalogueBothWays) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("sheet.png").toStdString();
    const CliResult r = RunCli({"symbols", "-o", out, "--dpi", "72"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QImage sheet(QString::fromStdString(out));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.width(), 12 * 72);
    // PNG keeps whole pixels per metre: 72 / 0.0254 = 2834.6, cut to 2834.
    EXPECT_EQ(sheet.dotsPerMeterX(), 2834);  // 72 per inch
    // Dark symbols on the light panels and light symbols on the dark ones, each in bulk.
    const long dark = CountOf(sheet, qRgb(16, 32, 64));
    const long light = CountOf(sheet, qRgb(255, 255, 255));
    EXPECT_GT(dark, 22 * 800);
    EXPECT_GT(light, 22 * 800);
    // The two counts may differ by about a tenth. The division is done in double, so a count of
    // zero fails the check instead of stopping the program.
    EXPECT_NEAR(static_cast<double>(dark) / static_cast<double>(light), 1.0, 0.1);
}

TEST(SymbolsCommand, RefusesBadArguments) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("sheet.png").toStdString();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Code 2 marks a bad command line and code 1 a file that could not be written. "1e2" would be
    // 100, within the range, but is refused because the option takes plain digits.
    const Case cases[] = {
        {{"symbols"}, 2, "usage: placardo-batch symbols"},
        {{"symbols", "-o", out, "--dpi", "20"}, 2, "--dpi takes a whole number from 36 to 600"},
        {{"symbols", "-o", out, "--dpi", "9000"}, 2, "--dpi takes"},
        {{"symbols", "-o", out, "--dpi", "1e2"}, 2, "--dpi takes"},
        {{"symbols", "-o", dir.filePath("missing/sheet.png").toStdString()},
         1,
         "sheet.png': No such file"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace placardo::test
