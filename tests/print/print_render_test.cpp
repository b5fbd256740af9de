// The printer renderers on a recording surface: exact device coordinates at 300 dpi.

#include "print/print_render.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "platform/recording_surface.h"
#include "symbols/symbol_context.h"

namespace placardo {
namespace {

// Part 1 (4.1 in square) with its corner one inch and half an inch into the printable area.
class PrintRender : public ::testing::Test {
protected:
    // The surface is 8.5 x 11 in at 300 dpi, 2550 x 3300 units. The symbol engine keeps a
    // resolution of its own, which must match the surface or symbols would come out at another
    // scale than text and rules.
    PrintRender() : dc_(DeviceCaps{300, 300, 2550, 3300}) {
        InitSign(sign_, "Arial");
        ApplyStartupColors(sign_);
        sign_.part = 1;
        symbols_.engine.printresX = 300;
        symbols_.engine.printresY = 300;
    }
    // Built anew at each call, so it shows the sign as the test has left it by then. The corner at
    // 1.0 x 0.5 in is device point (300, 150), from which the coordinates expected below are
    // worked out.
    PrintView View() const { return {sign_, FactoryPalette(), {1, 1.0f, 0.5f, 300.0f, 300.0f}}; }

    // Every line gets the same margin, baseline and size, so that only text, face and
    // justification can make a difference. There is no bounds check: numLines must be below the
    // sign's line capacity.
    void AddLine(const char* text, const char* face, int16_t justify) {
        const int i = sign_.numLines++;
        CopyText(sign_.lineText[i], text);
        CopyText(sign_.lineFont[i], face);
        sign_.lineMargin[i] = 2.0f;
        sign_.lineBaseline[i] = 1.0f;
        sign_.lineSize[i] = 0.5f;
        sign_.lineJustify[i] = justify;
    }

    Sign sign_ = EmptySign();
    RecordingSurface dc_;
    SymbolContext symbols_;  // the engine at the printer's resolution
};

// Each mark is drawn from its outer end towards the corner, and the order is fixed too, because
// the lines are compared by index.
TEST_F(PrintRender, CropMarksRunFrom75To10UnitsOffEachCorner) {
    // The insert's corner at device (300, 150); part 1 is 4.1 in, 1230 units, each way.
    CropLines(dc_, View(), 300.0f, 150.0f);
    const auto lines = dc_.DrawnLines();
    ASSERT_EQ(lines.size(), 8u);
    // At the top-left corner the upright mark runs from 150 - 75 = 75 to 150 - 10 = 140. The
    // bottom edge is at 150 + 1230 = 1380, so the marks there run from 1455 to 1390.
    const std::pair<DevicePoint, DevicePoint> expected[] = {
        {{300, 75}, {300, 140}},      {{225, 150}, {290, 150}},    // top-left
        {{1530, 75}, {1530, 140}},    {{1605, 150}, {1540, 150}},  // top-right
        {{300, 1455}, {300, 1390}},   {{225, 1380}, {290, 1380}},  // bottom-left
        {{1530, 1455}, {1530, 1390}}, {{1605, 1380}, {1540, 1380}},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(lines[i].from, expected[i].first) << i;
        EXPECT_EQ(lines[i].to, expected[i].second) << i;
        EXPECT_EQ(lines[i].pen, (Pen{1, kBlack})) << i;
    }
}

TEST_F(PrintRender, BackgroundBleedsFiftyUnitsAndRulesAreOutlinedInBlack) {
    PrintBackground(dc_, View(), MakeColor(0, 0, 255));
    sign_.numRules = 1;  // the default rule: 0.5..2.0 x 0.5..0.75 in
    CopyText(sign_.ruleColor[0], "08 Fire Red");
    RulePrint(dc_, View());
    const auto rects = dc_.All<RecordedRectangle>();
    ASSERT_EQ(rects.size(), 2u);
    // The corner (300, 150) less 50 gives (250, 100), and 1230 + 50 past it gives (1580, 1430).
    EXPECT_EQ(rects[0].rect, (DeviceRect{250, 100, 1580, 1430}));
    EXPECT_EQ(rects[0].brush.color, MakeColor(0, 0, 255));
    EXPECT_EQ(rects[0].pen.color, MakeColor(0, 0, 255));
    // Rules have no bleed: x is 300 + 0.5 x 300 = 450 to 300 + 2.0 x 300 = 900, and y is 150 + 150
    // = 300 to 150 + 225 = 375.
    EXPECT_EQ(rects[1].rect, (DeviceRect{450, 300, 900, 375}));
    EXPECT_EQ(rects[1].pen, (Pen{1, kBlack}));
    EXPECT_NE(rects[1].brush.color, kBlack);
    EXPECT_EQ(dc_.CurrentBrush(), Brush{}) << "the rule's brush is put back";
}

// Justification does not move the point: every line is anchored at (1.0 + 2.0) x 300 = 900 and
// (0.5 + 1.0) x 300 = 450, and the alignment handed to the device does the rest. The codes are 0
// for left, 1 for right and 2 for centre.
TEST_F(PrintRender, TextIsBaselineAlignedAtTheMarginPointWithThePrintHeight) {
    AddLine("Centre", "Arial", 2);
    AddLine("Right", "Arial", 1);
    AddLine("Mono", "Courier New", 0);
    AddLine("", "Arial", 0);
    LinePrint(dc_, View());
    const auto texts = dc_.All<RecordedText>();
    ASSERT_EQ(texts.size(), 4u) << "an empty line still issues its text";
    const HAlign aligns[] = {HAlign::Center, HAlign::Right, HAlign::Left, HAlign::Left};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].at, (DevicePoint{900, 450})) << i;
        EXPECT_EQ(texts[i].halign, aligns[i]) << i;
        EXPECT_EQ(texts[i].valign, VAlign::Baseline);
        EXPECT_EQ(texts[i].mode, BackgroundMode::Transparent);
    }
    // 0.5 in x 300 dpi x 1.6; Courier New 1.333333 times that.
    EXPECT_EQ(texts[0].font.height, 240);
    // 240 x 1.333333 is 319.99992, and the fraction is dropped, so the height is 319 and not 320.
    EXPECT_EQ(texts[2].font.height, 319);
    EXPECT_EQ(texts[2].font.face, "Courier New");
    EXPECT_EQ(texts[3].text, "");
}

TEST_F(PrintRender, SymbolsShiftLeftByTheirWidthWhenRightOrCentreJustified) {
    // "Women" is 0.46 of its size wide: right-justified it starts 0.46 in, 138 units, further
    // left; centred 0.23 in.
    auto leftEdge = [this](int16_t justify) {
        sign_.numSymbols = 1;
        sign_.symbolCategory[0] = 0;
        sign_.symbolIndex[0] = 17;
        sign_.symbolSize[0] = 1.0f;
        sign_.symbolMargin[0] = 2.0f;
        sign_.symbolBaseline[0] = 2.0f;
        sign_.symbolJustify[0] = justify;
        // A surface for each call, since the shapes of an earlier justification would otherwise
        // count towards the minimum.
        RecordingSurface dc(DeviceCaps{300, 300, 2550, 3300});
        SymPrint(dc, View(), symbols_);
        // Starts far beyond the page, so a value left unchanged means nothing was drawn. Both
        // filled polygons and polygon regions are searched, as a symbol may be drawn with either.
        int left = 1 << 30;
        for (const auto& p : dc.All<RecordedPolygon>())
            for (const DevicePoint& pt : p.points) left = std::min(left, pt.x);
        for (const auto& p : dc.All<RecordedPolygonRegion>())
            for (const DevicePoint& pt : p.points) left = std::min(left, pt.x);
        return left;
    };
    const int left = leftEdge(0);
    ASSERT_LT(left, 1 << 30) << "the symbol drew nothing";
    // One unit of tolerance allows for points being rounded to whole device units at each
    // position.
    EXPECT_NEAR(left - leftEdge(1), 138, 1);
    EXPECT_NEAR(left - leftEdge(2), 69, 1);
}

// Counts from a damaged file must not run past the arrays: 31 lines are cut to 30 and -5 rules
// draw nothing. The symbol count has no expectation of its own beyond SymPrint coming back.
TEST_F(PrintRender, ADamagedRecordStaysWithinItsCountsAndTheDevice) {
    sign_.numLines = 31;
    sign_.numRules = -5;
    sign_.numSymbols = 11;
    // Close to the largest float, so scaling by 300 overflows to infinity. Converting that to int
    // is undefined in C++, so the renderer has to bound it first.
    for (int i = 0; i < 30; ++i) sign_.lineBaseline[i] = 3.4e38f;
    LinePrint(dc_, View());
    RulePrint(dc_, View());
    SymPrint(dc_, View(), symbols_);
    EXPECT_EQ(dc_.All<RecordedText>().size(), 30u);
    EXPECT_TRUE(dc_.All<RecordedRectangle>().empty());
}

}  // namespace
}  // namespace placardo
