/*
 * Runs small PostScript-like programs through PrintSym and compares the recorded regions and lines
 * with expected points. With the base at (1, 2) inches, 72 dots per inch and size 1, a program's
 * (X, Y) lands at (72 + X, 144 - Y): the base is the lower left corner and y turns over. The
 * fixture's state is shared by the Draw calls of one test, so operands and line width can carry
 * from one program to the next, while each test starts with a fresh one.
 */
#include "symbols/interpreter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <string_view>
#include <vector>

#include "fresh_state.h"
#include "platform/painter_surface.h"
#include "platform/recording_surface.h"

namespace placardo {
namespace {

using Points = std::vector<DevicePoint>;

constexpr ColorRef kRed = MakeColor(255, 0, 0);
constexpr ColorRef kBlue = MakeColor(0, 0, 255);

// A diamond touching the middle of each side of the 72-unit box.
constexpr const char* kDiamond =
    "newpath\r72 36 moveto\r36 72 lineto\r0 36 lineto\r36 0 lineto\rclosepath\r0 0 0 setrgbcolor "
    "fill\r";
const Points kDiamondAtOneTwo = {{144, 108}, {108, 72}, {72, 108}, {108, 144}};

class Interpreter : public FreshSymState {
protected:
    void Draw(const std::string& program, float size = 1.0f, ColorRef color = kRed,
              int16_t target = kTargetScreen) {
        PrintSym(state, surface_, 1.0f, 2.0f, program.c_str(), size, color, target);
    }
    std::vector<RecordedPolygonRegion> Regions() const {
        return surface_.All<RecordedPolygonRegion>();
    }
    RecordingSurface surface_;
};

TEST_F(Interpreter, FillPlacesTheBoxAtTheBaseAndTruncates) {
    Draw(kDiamond);
    Draw("newpath 35 35 moveto 40 35 lineto 35 40 lineto fill", 0.5f);
    const auto regions = Regions();
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].points, kDiamondAtOneTwo);
    // At size 0.5, 35 gives x 72 + 17.5 = 89.5 and y 144 - 17.5 = 126.5, cut to (89, 126).
    EXPECT_EQ(regions[1].points, (Points{{89, 126}, {92, 126}, {89, 124}}));
    EXPECT_EQ(surface_.CurrentPen(), Pen{});
}

TEST_F(Interpreter, CrLfLineEndsLeaveStaleSlots) {
    std::string crlf;
    for (const char c : std::string_view(kDiamond)) {
        crlf += c;
        if (c == '\r') crlf += '\n';
    }
    Draw(crlf);
    // Each line's first number hides behind its LF: every point reads (second number, stale 0),
    // and "\nclosepath" is no operator.
    ASSERT_EQ(Regions().size(), 1u);
    // The moveto line leaves 36 in the first slot and 0 in the second, so x is 72 + 36 = 108 and y
    // is 144; the last lineto reads 0 and 0, hence (72, 144).
    EXPECT_EQ(Regions()[0].points, (Points{{108, 144}, {144, 144}, {108, 144}, {72, 144}}));
}

TEST_F(Interpreter, IgnoredWordsRestartTheRun) {
    // Were the operand count to run on across setlinecap, setlinejoin and setmiterlimit, the three
    // colour zeros would land behind 0, 0 and 3.86 and setrgbcolor would read the wrong slots.
    Draw(
        "newpath 72 36 moveto 36 72 lineto 0 36 lineto 36 0 lineto 0 setlinecap 0 setlinejoin "
        "3.86 setmiterlimit 0 0 0 setrgbcolor fill");
    ASSERT_EQ(Regions().size(), 1u);
    EXPECT_EQ(Regions()[0].brush.color, kRed);
    EXPECT_EQ(Regions()[0].points, kDiamondAtOneTwo);
}

TEST_F(Interpreter, NumbersWithoutValueKeepTheirSlotButTakeTheirPlace) {
    Draw("newpath 72 36 moveto - 72 lineto 0 . lineto 36 0 lineto 1.2.3 setrgbcolor fill");
    // The minus leaves the moveto's 72 in the first slot, giving (72, 72); the lone point leaves
    // 72 in the second, giving (0, 72).
    EXPECT_EQ(Regions()[0].points, (Points{{144, 108}, {144, 72}, {72, 72}, {108, 144}}));
    EXPECT_EQ(Regions()[0].brush.color, state.BackColor);
}

// Colour words pick the symbol's colour or the background; fills below full red lighten.
TEST_F(Interpreter, ColourChoiceAndTint) {
    state.BackColor = kBlue;
    // A red of 1 picks the background with green and blue at 1 or at 0. At 0.5 each fill moves the
    // channels halfway to 255 and the next fill starts from the result: 0 becomes 127, then 191.
    const struct {
        const char* program;
        std::vector<ColorRef> fills;
    } cases[] = {
        {"0 0 0 setrgbcolor fill", {kRed}},
        {"1 1 1 setrgbcolor fill", {kBlue}},
        {"1 0 0 setrgbcolor fill fill", {kBlue, kBlue}},
        {"0.9 0 0 setrgbcolor fill", {kRed}},
        {"0.5 0.5 0.5 setrgbcolor fill fill", {MakeColor(255, 127, 127), MakeColor(255, 191, 191)}},
    };
    for (const auto& c : cases) {
        surface_.Clear();
        Draw(std::string("newpath 0 0 moveto 72 0 lineto 0 72 lineto ") + c.program);
        const auto regions = Regions();
        ASSERT_EQ(regions.size(), c.fills.size()) << c.program;
        for (std::size_t i = 0; i < regions.size(); ++i)
            EXPECT_EQ(regions[i].brush.color, c.fills[i]) << c.program << " fill " << i;
    }
}

TEST_F(Interpreter, PrinterUnitsAndAThinPen) {
    state.printresX = 300;
    state.printresY = 300;
    Draw(
        "newpath gsave [0.1 0 0 0.1 0 0] concat 2.4 setlinewidth 0 0 moveto 720 720 lineto "
        "0 0 0 setrgbcolor stroke grestore",
        0.75f, kRed, kTargetPrinter);
    const auto lines = surface_.DrawnLines();
    ASSERT_EQ(lines.size(), 1u);
    // For a printer the resolution comes from the state: the base is at (300, 600), and 720 * 0.1
    // = 72 units at size 0.75 span 225 dots.
    EXPECT_EQ(lines[0].from, (DevicePoint{300, 600}));
    EXPECT_EQ(lines[0].to, (DevicePoint{525, 375}));
    // 2.4 * 0.1 units * 0.75 * 300 / 72 is 0.75 dot, which truncates to a pen of width 0.
    EXPECT_EQ(lines[0].pen, (Pen{0, kRed}));
}

// Wider than twice the device's width and height together, a pen covers nothing more.
TEST_F(Interpreter, PenWidthIsBoundedByTheDevice) {
    RecordingSurface small(DeviceCaps{72, 72, 100, 50});
    for (const char* width : {"300", "30000", "3000000"}) {
        PrintSym(state, small, 0.0f, 1.0f,
                 (std::string("newpath ") + width + " setlinewidth 0 0 moveto 72 72 lineto stroke")
                     .c_str(),
                 1.0f, kRed, kTargetScreen);
        // Twice 100 + 50 is 300, so the three widths end at the same bound.
        EXPECT_EQ(small.DrawnLines().back().pen, (Pen{300, kRed})) << width;
    }
    Draw("newpath 299 setlinewidth 0 0 moveto 72 72 lineto stroke");
    EXPECT_EQ(surface_.DrawnLines().back().pen.width, 299);
}

TEST_F(Interpreter, ConcatReplacesTheSavedCopyUntilGrestore) {
    Draw(
        "gsave [2 0 0 2 0 0] concat gsave newpath 0 0 moveto 10 0 lineto stroke grestore "
        "[0.5 0 0 0.5 36 0] concat newpath 0 0 moveto 10 0 lineto stroke grestore "
        "newpath 0 0 moveto 10 0 lineto stroke");
    const auto lines = surface_.DrawnLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].from, (DevicePoint{72, 144}));
    EXPECT_EQ(lines[0].to, (DevicePoint{92, 144}));
    // The second concat stands alone: offset 36 and scale 0.5 give 108 to 113. Multiplied onto the
    // earlier scale of 2 it would run from 144 to 154.
    EXPECT_EQ(lines[1].from, (DevicePoint{108, 144}));
    EXPECT_EQ(lines[1].to, (DevicePoint{113, 144}));
    EXPECT_EQ(lines[2].to, (DevicePoint{82, 144}));
}

TEST_F(Interpreter, StrokeDrawsNoClosingLineAndZeroLengthPathsNothing) {
    Draw(
        "newpath 0 0 moveto 72 0 lineto 72 72 lineto closepath stroke "
        "newpath 5000 5000 moveto 5000 5000 lineto stroke");
    const auto lines = surface_.DrawnLines();
    // The third side, back to (72, 144), must be missing, and so must anything from the path at
    // 5000.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].to, (DevicePoint{144, 144}));
    EXPECT_EQ(lines[1].to, (DevicePoint{144, 72}));
}

// A curve after a point starts from the truncated point in both walks, so the outline of a fill
// runs through the fill's own points: the start is at x 89.5, the end at 92.5.
TEST_F(Interpreter, FillAndStrokeWalkTheSamePoints) {
    Draw("newpath 35 35 moveto 35 35 41 35 41 35 curveto 0 0 0 setrgbcolor fill stroke", 0.5f);
    ASSERT_EQ(Regions().size(), 1u);
    // The halfway point tells the two starts apart: from 89 it falls at 90.94 and is cut to 90,
    // from 89.5 it would be 91.
    EXPECT_EQ(Regions()[0].points, (Points{{89, 126}, {89, 126}, {90, 126}, {92, 126}, {92, 126}}));
    Points strokeEnds;
    for (const RecordedLine& line : surface_.All<RecordedLine>()) strokeEnds.push_back(line.to);
    EXPECT_EQ(strokeEnds, (Points{{89, 126}, {90, 126}, {92, 126}, {92, 126}}));
}

TEST_F(Interpreter, FillWithFewerThanThreePointsPaintsNothing) {
    Draw("newpath 0 0 moveto 72 72 lineto 0 0 0 setrgbcolor fill");
    EXPECT_TRUE(Regions().empty());
}

// Line width, operand slots and the current point carry over to the next symbol; the matrix
// stack and the path do not.
TEST_F(Interpreter, WhatPersistsBetweenSymbols) {
    // Ends without a grestore and with 10 and 20 unused, which the next symbol's moveto takes.
    Draw("gsave [2 0 0 2 0 0] concat newpath 3 setlinewidth 0 0 moveto 36 0 lineto 10 20");
    Draw("moveto 36 0 lineto 0 0 0 setrgbcolor stroke");
    const auto lines = surface_.DrawnLines();
    ASSERT_EQ(lines.size(), 1u);
    // (10, 20) unscaled gives (82, 124); with the doubling still in force it would be (92, 104).
    // The width was scaled when it was set, so 3 * 2 = 6 stays.
    EXPECT_EQ(lines[0].from, (DevicePoint{82, 124}));
    EXPECT_EQ(lines[0].to, (DevicePoint{108, 144}));
    EXPECT_EQ(lines[0].pen.width, 6);
}

TEST_F(Interpreter, EvenOddHoleOnAnImage) {
    QImage image(216, 216, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        // Both squares form one path. The jump from (0, 0) to (18, 18) is retraced when the region
        // closes, so it adds no area, and the inner square is covered twice and stays empty.
        PrintSym(state, surface, 0.0f, 2.0f,
                 "newpath 0 0 moveto 72 0 lineto 72 72 lineto 0 72 lineto 0 0 lineto "
                 "18 18 moveto 54 18 lineto 54 54 lineto 18 54 lineto 18 18 lineto closepath "
                 "0 0 0 setrgbcolor fill",
                 2.0f, kRed, kTargetScreen);
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(72, 72), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(143, 143), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(144, 72), qRgb(255, 255, 255));
}

// On a screen of ratio 2 the artwork is drawn in the screen's pixels: points are truncated and
// curves flattened at them, so it comes out as at ratio 1 twice as large, finer than ratio 1
// enlarged.
TEST_F(Interpreter, AtRatioTwoArtworkIsDrawnAtTheScreensPixels) {
    const char* disc =
        "newpath 36 4 moveto 54 4 68 18 68 36 curveto 68 54 54 68 36 68 curveto "
        "18 68 4 54 4 36 curveto 4 18 18 4 36 4 curveto closepath 0 0 0 setrgbcolor fill "
        "newpath 10 10 moveto 62 30 lineto 3 setlinewidth stroke";
    // 180 pixels at ratio 2 are 90 logical ones, 1.25 inches at 72 dpi; ratio 1 needs inch 2 to
    // fill the same pixels.
    auto draw = [&](int pixels, qreal ratio, float inch) {
        QImage image(pixels, pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface surface(painter);
        PrintSym(state, surface, 0.25f * inch, 1.25f * inch, disc, inch, kRed, kTargetScreen);
        painter.end();
        return image;
    };
    const QImage atRatioTwo = draw(180, 2.0, 1.0f);
    EXPECT_TRUE(atRatioTwo == draw(180, 1.0, 2.0f));
    const QImage enlarged = draw(90, 1.0, 1.0f).scaled(180, 180);
    EXPECT_FALSE(atRatioTwo == enlarged);
}

// Overruns stay inside the tables, and the next symbol draws as it would have anyway.
TEST_F(Interpreter, CapacityOverrunsAreContained) {
    std::string longPath = "newpath ";
    for (int i = 0; i < 150; ++i) longPath += std::to_string(i % 72) + " 10 lineto ";
    std::string deepSave;
    for (int i = 0; i < 14; ++i) deepSave += "gsave [1 0 0 1 1 0] concat ";
    // In turn: too many operands, too many points, saves nested too deep, restores without a save,
    // and an overlong word and number.
    const std::string programs[] = {
        "newpath 1 2 3 4 5 6 7 8 moveto 0 0 0 setrgbcolor",
        longPath + "0 0 0 setrgbcolor fill stroke",
        deepSave + "grestore grestore",
        "grestore grestore grestore",
        std::string(500, 'x') + " " + std::string(300, '9'),
    };
    for (const std::string& program : programs) {
        Draw(program);
        surface_.Clear();
        Draw(kDiamond);
        ASSERT_EQ(Regions().size(), 1u) << program.substr(0, 40);
        EXPECT_EQ(Regions()[0].points, kDiamondAtOneTwo) << program.substr(0, 40);
    }
    Draw(longPath + "0 0 0 setrgbcolor fill");
    EXPECT_EQ(Regions().back().points.size(), std::size_t{kPathElements});
}

// Nineteen concentric circles, 76 curves, at 600 dpi: far more than 1000 polygon points, all
// in one region so the rings alternate.
TEST_F(Interpreter, LargeFillAtPrinterResolutionKeepsEveryPoint) {
    state.printresX = 600;
    state.printresY = 600;
    std::string program = "newpath ";
    for (int i = 0; i < 19; ++i) {
        // Radii run from 36 down to 18 in steps of 1 unit, about 67 dots at 8 inches and 600 dpi,
        // so the rings stay apart after truncation.
        const float r = 36.0f - static_cast<float>(i), k = 0.5523f * r;
        auto pt = [](float x, float y) {
            return std::to_string(36 + x) + " " + std::to_string(36 + y) + " ";
        };
        program += pt(r, 0) + "moveto ";
        program += pt(r, k) + pt(k, r) + pt(0, r) + "curveto ";
        program += pt(-k, r) + pt(-r, k) + pt(-r, 0) + "curveto ";
        program += pt(-r, -k) + pt(-k, -r) + pt(0, -r) + "curveto ";
        program += pt(k, -r) + pt(r, -k) + pt(r, 0) + "curveto ";
    }
    PrintSym(state, surface_, 0.0f, 8.0f, (program + "0 0 0 setrgbcolor fill").c_str(), 8.0f, kRed,
             kTargetPrinter);
    const auto regions = Regions();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_GT(regions[0].points.size(), 2000u);
    // The innermost ring starts and ends at x 36 + 18 = 54 units, or 54 / 72 * 4800 = 3600, so
    // this shows the last curve was not cut off.
    EXPECT_EQ(regions[0].points.back(), (DevicePoint{3600, 2400}));
    EXPECT_EQ(regions[0].points.front(), (DevicePoint{4800, 2400}));
}

}  // namespace
}  // namespace placardo
