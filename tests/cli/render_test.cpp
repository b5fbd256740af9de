/*
 * Runs the tool's render command on sign records written to a temporary directory, then loads the
 * PNG and checks exit code, messages, image size and chosen pixels. The tests build on DoorPlate,
 * whose measurements in inches decide where edges land, so a changed value there moves the
 * coordinates checked in the first test. A sound record must render without a word on the error
 * stream, a damaged one must still render but exit with 3, and refused input must leave no image.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstring>
#include <limits>

#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/cli/cli_run.h"

namespace placardo::test {
namespace {

// Part 6 is 0.9375 x 6 inches at 72 pixels an inch: 432 x 67 at scale 1.
Sign DoorPlate() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 6;
    CopyText(s.background, "11 Cobalt Blue");
    // The rule's rectangle is not set here: it comes from the setup calls above, so a change to
    // those defaults moves the rule pixels checked below.
    s.numRules = 1;  // 36..144 x 36..54
    s.numLines = 1;
    CopyText(s.lineText[0], "Office");
    CopyText(s.lineColor[0], "01 White");
    // Inches from the left and top edges: the text ends at 5.5 x 72 = 396 and its baseline is at
    // 0.6 x 72 = 43.2.
    s.lineMargin[0] = 5.5f;
    s.lineBaseline[0] = 0.6f;
    s.lineSize[0] = 0.4f;
    s.lineJustify[0] = 1;
    s.numSymbols = 1;  // do_not_enter, 28.8 pixels square from (3.6, 64.8) up
    s.symbolIndex[0] = 6;
    // The square reaches from y = 36 to 64.8, which puts its centre near (18, 50), inside the bar
    // that the first test samples.
    s.symbolMargin[0] = 0.05f;
    s.symbolBaseline[0] = 0.9f;
    s.symbolSize[0] = 0.4f;
    return s;
}

// Drops the alpha byte, so expected colours are plain RRGGBB values.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(CliRender, PaintsTheRecordAtTheInsertsScreenSize) {
    QTemporaryDir dir;
    Sign plain = DoorPlate();
    // The first record has the same size but no text or rule, so drawing it in place of record 1
    // fails the pixel checks.
    plain.numLines = 0;
    plain.numRules = 0;
    const std::string file = WriteFile(dir, "b.plb", RecordBytes(plain) + RecordBytes(DoorPlate()));
    const std::string out = dir.filePath("door.png").toStdString();

    const CliResult r = RunCli({"render", file, "--index", "1", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const QImage image(QString::fromStdString(out), "PNG");
    // Stops the test on a wrong size, since the pixel reads below need these bounds.
    ASSERT_EQ(image.size(), QSize(432, 67));
    EXPECT_EQ(At(image, 0, 0), 0x000000u) << "outline";
    EXPECT_EQ(At(image, 431, 66), 0x000000u) << "outline";
    EXPECT_EQ(At(image, 36, 36), 0x000000u) << "rule";
    EXPECT_EQ(At(image, 143, 53), 0x000000u) << "rule";
    const QRgb face = At(image, 300, 10);
    EXPECT_NE(face, 0xFFFFFFu);
    EXPECT_EQ(At(image, 144, 54), face) << "rule edges are exclusive";
    EXPECT_EQ(At(image, 18, 40), 0x000000u) << "symbol's disc";
    EXPECT_EQ(At(image, 18, 50), face) << "its white bar takes the background";
    int white = 0;  // the right-justified white line ends at x = 396
    for (int y = 0; y < 67; ++y)
        for (int x = 0; x < 432; ++x) {
            if (At(image, x, y) != 0xFFFFFFu) continue;
            ++white;
            EXPECT_LT(x, 396) << x << "," << y;
        }
    // Without this count the loop would also pass on an image with no text at all.
    EXPECT_GT(white, 100);

    const std::string big = dir.filePath("big.png").toStdString();
    // The size is cut to whole pixels after scaling: 67.5 x 2.5 = 168.75 gives 168, where scaling
    // the already cut 67 would give 167.
    const CliResult scaled = RunCli({"render", file, "-o", big, "--scale", "2.5"});
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    EXPECT_EQ(QImage(QString::fromStdString(big)).size(), QSize(1080, 168));
}

TEST(CliRender, DamagedRecordRendersWithWarnings) {
    QTemporaryDir dir;
    Sign s = DoorPlate();
    s.part = 777;
    s.numLines = 500;
    s.numRules = -3;
    for (int i = 0; i < kMaxLines; ++i) {
        // Fills the text with no terminating zero, so a reader must stop at the field's width.
        std::memset(s.lineText[i], 'W', kTextWidth);
        s.lineSize[i] = i % 3 ? std::numeric_limits<float>::quiet_NaN() : 1e9f;
        s.lineBaseline[i] = -1e20f;
    }
    std::memset(s.background, 'x', kColorWidth);
    const std::string out = dir.filePath("d.png").toStdString();
    const CliResult r = RunCli({"render", WriteFile(dir, "d.tpl", RecordBytes(s)), "-o", out});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("warning: part is 777"), std::string::npos) << r.err;
    const QImage image(QString::fromStdString(out));
    EXPECT_EQ(image.size(), QSize(438, 86)) << "part 0 stands in for a part outside the table";
    EXPECT_EQ(At(image, 200, 40), 0xFFFFFFu) << "an unknown background paints white";
}

TEST(CliRender, RefusesBadInputWithClearMessages) {
    QTemporaryDir dir;
    const std::string record = RecordBytes(DoorPlate());
    const std::string one = WriteFile(dir, "one.tpl", record);
    const std::string out = dir.filePath("out.png").toStdString();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Arguments follow the render command, and the message need only occur somewhere in the error
    // output. A scale of 0.001 is a valid number, but 432 x 0.001 = 0.432 cuts to 0 pixels.
    const Case cases[] = {
        {{dir.filePath("missing.tpl").toStdString(), "-o", out}, "no such file"},
        {{WriteFile(dir, "short.tpl", record.substr(0, 100)), "-o", out}, "100 bytes, too short"},
        {{one, "--index", "1", "-o", out}, "holds 1 record; there is no record 1"},
        {{one, "--index", "-2", "-o", out}, "--index takes a whole number"},
        {{one}, "usage: placardo-batch render"},
        {{one, "--scale", "0", "-o", out}, "--scale takes a number greater than 0"},
        {{one, "--scale", "-1", "-o", out}, "not '-1'"},
        {{one, "--scale", "nan", "-o", out}, "--scale takes"},
        {{one, "--scale", "inf", "-o", out}, "--scale takes"},
        {{one, "--scale", "1e6", "-o", out}, "at most 16"},
        {{one, "--scale", "2x", "-o", out}, "--scale takes"},
        {{one, "--scale", "0.001", "-o", out}, "the sign is 0 x 0 pixels"},
        {{one, "-o", dir.filePath("no/such/dir/x.png").toStdString()}, "cannot write"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"render"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult r = RunCli(args);
        EXPECT_NE(r.exitCode, 0) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << ": " << r.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out))) << "no image from refused input";
}

}  // namespace
}  // namespace placardo::test
