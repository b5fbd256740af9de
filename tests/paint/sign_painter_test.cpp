/*
 * Draws a sign in two ways: onto a RecordingSurface, whose calls are compared field by field, and
 * through QPainter onto a white image, whose pixels are read back. The fixtures hold the sign, the
 * last text colour and the symbol context; a test fills the sign, wraps it with View and passes it
 * to DrawRule, DrawText, DrawSymbol or the whole PaintSign. Positions are inches times 72, the
 * part's factor and globalScale, with the fraction cut off. The sign outlives a single draw, so
 * loops set its counts again in each pass.
 */
#include "paint/sign_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <limits>

#include "model/catalogue.h"
#include "model/text_codec.h"
#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "symbols/symbol_context.h"

namespace placardo {
namespace {

constexpr ColorRef kRed = MakeColor(255, 0, 0);

// A fresh sign on part 6 (one inch is 72 pixels at globalScale 1), nothing in use yet.
class Painter : public ::testing::Test {
protected:
    Painter() {
        InitSign(sign_, "Arial");
        ApplyStartupColors(sign_);
        sign_.part = 6;
    }
    SignView View(float globalScale = 1.0f) const { return {sign_, FactoryPalette(), globalScale}; }

    // Fills the next free slot and leaves size, face, weight and slant as InitSign set them.
    // Setting numLines back to 0 makes the next call write slot 0 again.
    void AddLine(const char* text, float margin, float baseline, int16_t justify = 0,
                 const char* color = "02 Black") {
        const int i = sign_.numLines++;
        CopyText(sign_.lineText[i], text);
        CopyText(sign_.lineColor[i], color);
        sign_.lineMargin[i] = margin;
        sign_.lineBaseline[i] = baseline;
        sign_.lineJustify[i] = justify;
    }

    // The painted image of `draw`, on a white image of the given size.
    template <typename Draw>
    QImage Paint(int width, int height, Draw draw) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface dc(painter);
        draw(dc);
        return image;
    }

    Sign sign_ = EmptySign();
    // Starts red because the tests expect black, white or blue here, so a draw that leaves it
    // untouched fails them.
    ColorRef textColor_ = kRed;
    SymbolContext symbols_;  // fresh for every test
};

ColorRef PixelOf(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return MakeColor(static_cast<uint32_t>(qRed(p)), static_cast<uint32_t>(qGreen(p)),
                     static_cast<uint32_t>(qBlue(p)));
}

// First and last column holding a pixel that is not white, or {-1, -1}.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (PixelOf(image, x, y) != kWhite) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST_F(Painter, RulesFillTheirInchRectangleAtTheDisplayFactor) {
    struct Case {
        int16_t part;
        float globalScale;
        DeviceRect expected;
    };
    // The default rule is 0.5..2.0 by 0.5..0.75 inches.
    const Case cases[] = {
        {6, 1.0f, {36, 36, 144, 54}},   // k = 72
        {1, 2.0f, {54, 54, 216, 81}},   // k = 72 x 0.75 x 2
        {12, 0.7f, {14, 14, 57, 21}},   // k = 72 x 0.57 x 0.7, each edge truncated
        {99, 1.0f, {27, 27, 108, 40}},  // a part outside the table paints as part 0
    };
    for (const Case& c : cases) {
        sign_.part = c.part;
        sign_.numRules = 1;
        RecordingSurface dc;
        DrawRule(dc, View(c.globalScale));
        const auto fills = dc.All<RecordedRectRegion>();
        ASSERT_EQ(fills.size(), 1u) << c.part;
        EXPECT_EQ(fills[0].rect, c.expected) << c.part;
        EXPECT_EQ(fills[0].brush.color, kBlack) << c.part;
        EXPECT_TRUE(dc.All<RecordedRectangle>().empty()) << "a rule has no outline";
    }
}

TEST_F(Painter, RulesPaintInIndexOrderWithTheirColours) {
    sign_.numRules = 2;
    CopyText(sign_.ruleColor[1], "no such colour");
    // Rule 1 now starts at pixel 72 and otherwise has the same rectangle as rule 0. Columns 36 to
    // 71 show rule 0 alone, and columns 72 to 143 show whichever rule was painted last.
    sign_.rules[1].left = 1.0f;
    const QImage image = Paint(200, 80, [&](Surface& dc) {
        // A black face shows that an unknown colour paints in the palette's first entry.
        dc.FillRectRegion({0, 0, 200, 80}, Brush{kBlack});
        DrawRule(dc, View());
    });
    EXPECT_EQ(PixelOf(image, 36, 36), kBlack);   // rule 0 alone
    EXPECT_EQ(PixelOf(image, 72, 36), kWhite);   // rule 1 covers rule 0
    EXPECT_EQ(PixelOf(image, 143, 53), kWhite);  // last pixel inside
    EXPECT_EQ(PixelOf(image, 144, 53), kBlack);  // right edge exclusive
    EXPECT_EQ(PixelOf(image, 100, 54), kBlack);  // bottom edge exclusive
}

TEST_F(Painter, TextLinesAreAnchoredByTheirJustification) {
    struct Case {
        int16_t justify;
        HAlign align;
    };
    const Case cases[] = {{0, HAlign::Left},
                          {1, HAlign::Right},
                          {2, HAlign::Center},
                          {7, HAlign::Left},
                          {-1, HAlign::Left}};
    for (const Case& c : cases) {
        sign_.numLines = 0;
        AddLine("Room 12", 1.5f, 0.75f, c.justify, "08 Fire Red");
        RecordingSurface dc;
        DrawText(dc, View(), textColor_);
        const auto texts = dc.All<RecordedText>();
        ASSERT_EQ(texts.size(), 1u);
        // The anchor is 1.5 x 72 = 108 by 0.75 x 72 = 54 whatever the justification: only the
        // alignment changes, and the surface does the shifting.
        EXPECT_EQ(texts[0].at, (DevicePoint{108, 54})) << c.justify;
        EXPECT_EQ(texts[0].halign, c.align) << c.justify;
        EXPECT_EQ(texts[0].valign, VAlign::Baseline);
        EXPECT_EQ(texts[0].mode, BackgroundMode::Transparent);
        EXPECT_EQ(texts[0].text, "Room 12");
    }
}

TEST_F(Painter, RightAndCentredTextInPixels) {
    // x = 3 inches = 216 pixels: a right-justified line ends there, a centred one straddles it.
    AddLine("MMMM", 3.0f, 0.75f, 1);
    const auto [rightFirst, rightLast] =
        InkColumns(Paint(432, 72, [&](Surface& dc) { DrawText(dc, View(), textColor_); }));
    EXPECT_GT(rightFirst, 0);
    // Glyphs keep some blank space at their sides, so the ink may stop a few pixels short of the
    // anchor. Column 216 itself is already outside.
    EXPECT_GE(rightLast, 208);
    EXPECT_LE(rightLast, 215);

    sign_.lineJustify[0] = 2;
    const auto [centreFirst, centreLast] =
        InkColumns(Paint(432, 72, [&](Surface& dc) { DrawText(dc, View(), textColor_); }));
    // The last inked column is inclusive, so one is added before halving: ink in 180..251 gives
    // 432 / 2 = 216. The slack of three pixels allows for uneven blank space beside the glyphs.
    EXPECT_LE(std::abs((centreFirst + centreLast + 1) / 2 - 216), 3)
        << centreFirst << ".." << centreLast;
}

TEST_F(Painter, LineFontFollowsSizeFaceWeightAndSlant) {
    sign_.lineSize[0] = 0.5f;
    sign_.lineWeight[0] = 400;
    sign_.lineItalic[0] = 1;
    LogicalFont font = LineFont(View(), 0);
    EXPECT_EQ(font.height, 61);  // 0.5 x 123.21, no factor 72
    EXPECT_EQ(font.weight, 400);
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(font.face, "Arial");

    CopyText(sign_.lineFont[0], "Courier New");
    sign_.lineItalic[0] = 0x0100;  // only the low byte is the flag
    font = LineFont(View(2.0f), 0);
    // This font differs in both face and scale: 61.605 x 1.15 x 2 is 141.69, cut to 141. The first
    // one was 61.605, cut to 61.
    EXPECT_EQ(font.height, 141);  // 0.5 x 123.21 x 1.15 x 2
    EXPECT_FALSE(font.italic);
}

// The empty line comes last and is black, so a painter that took over its colour anyway would
// leave textColor_ black instead of blue.
TEST_F(Painter, EmptyLinesAreSkippedAndTextColorIsTheLastPaintedLine) {
    AddLine("First", 0.5f, 0.5f, 0, "08 Fire Red");
    AddLine("Second", 0.5f, 0.8f, 0, "11 Cobalt Blue");
    AddLine("", 0.5f, 0.9f, 0, "02 Black");
    RecordingSurface dc;
    dc.SelectFont({20, 400, false, "DejaVu Sans"});
    DrawText(dc, View(), textColor_);
    const auto texts = dc.All<RecordedText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].color, ColorOfName(FactoryPalette(), "08 Fire Red"));
    EXPECT_EQ(texts[1].color, ColorOfName(FactoryPalette(), "11 Cobalt Blue"));
    EXPECT_EQ(textColor_, texts[1].color);
    EXPECT_EQ(dc.CurrentFont().face, "DejaVu Sans") << "the previous font is selected again";
}

// The second pass needs centre, baseline and transparent for its line, so the probe written
// afterwards shows whether the surface was set back. The first pass expects the same end state
// with no line to paint.
TEST_F(Painter, TextLeavesLeftTopAlignmentAndOpaqueModeAlsoWhenNothingIsPainted) {
    for (const int lines : {0, 1}) {
        sign_.numLines = 0;
        if (lines) AddLine("Exit", 2.0f, 0.5f, 2);
        RecordingSurface dc;
        DrawText(dc, View(), textColor_);
        dc.TextOut(0, 0, "probe");
        const RecordedText probe = dc.All<RecordedText>().back();
        EXPECT_EQ(probe.halign, HAlign::Left) << lines;
        EXPECT_EQ(probe.valign, VAlign::Top) << lines;
        EXPECT_EQ(probe.mode, BackgroundMode::Opaque) << lines;
    }
    EXPECT_EQ(textColor_, kBlack);
}

// White is the palette's first entry, which an unknown rule colour gets as well. textColor_
// started red, so the fallback must be reported to the caller and not just painted.
TEST_F(Painter, UnknownTextColourPaintsWhite) {
    AddLine("Gone", 0.5f, 0.75f, 0, "99 Plaid");
    RecordingSurface dc;
    DrawText(dc, View(), textColor_);
    EXPECT_EQ(dc.All<RecordedText>().at(0).color, kWhite);
    EXPECT_EQ(textColor_, kWhite);
}

TEST_F(Painter, DamagedRecordStaysInsideItsArraysAndTheDevice) {
    sign_.part = -4;
    sign_.numLines = 31000;
    sign_.numRules = 200;
    for (int i = 0; i < kMaxLines; ++i) {
        // Fills the field to its full width with no terminator, so reading has to stop at the
        // width. That is why the sizes checked below equal kTextWidth and kFontWidth.
        std::memset(sign_.lineText[i], 'W', kTextWidth);
        std::memset(sign_.lineFont[i], 'F', kFontWidth);
        std::memset(sign_.lineColor[i], 'C', kColorWidth);
        sign_.lineMargin[i] = std::numeric_limits<float>::quiet_NaN();
        sign_.lineBaseline[i] = 1e30f;
        sign_.lineSize[i] = i % 2 ? -1e30f : std::numeric_limits<float>::infinity();
        sign_.lineWeight[i] = -5;
    }
    sign_.rules[0].left = -std::numeric_limits<float>::infinity();
    // Finite in inches, but beyond the float range of about 3.4e38 once multiplied by the pixels
    // per inch, so the limit has to hold for the product as well as for the input.
    sign_.rules[0].right = 1e38f;
    RecordingSurface dc;
    DrawText(dc, View(), textColor_);
    DrawRule(dc, View());
    const auto texts = dc.All<RecordedText>();
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kMaxLines));
    // NaN compares false with any bound, so a plain clamp could let it through; it has to become
    // 0. The baseline of 1e30 inches stops at 32767.
    EXPECT_EQ(texts[0].at, (DevicePoint{0, 32767}));
    EXPECT_EQ(texts[0].text.size(), kTextWidth);
    EXPECT_EQ(texts[0].font.face.size(), kFontWidth);
    EXPECT_EQ(dc.All<RecordedRectRegion>().size(), static_cast<std::size_t>(kMaxRules));
    EXPECT_EQ(dc.All<RecordedRectRegion>()[0].rect.left, -32767);
    EXPECT_EQ(dc.All<RecordedRectRegion>()[0].rect.right, 32767);
}

// Left and right ends of what the symbol programs filled, and the lowest row.
struct Extent {
    // Starts inverted, with left above right, so the first point sets each end. With no fills it
    // stays that way and matches no real coordinate.
    int left = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};
// Looks at filled polygons only; recorded lines do not widen the extent. The ends are outline
// coordinates, so a 72-pixel box starting at 216 has right 288, not 287.
Extent FilledExtent(const RecordingSurface& dc) {
    Extent e;
    for (const auto& fill : dc.All<RecordedPolygonRegion>())
        for (const DevicePoint& p : fill.points) {
            e.left = std::min(e.left, p.x);
            e.right = std::max(e.right, p.x);
            e.bottom = std::max(e.bottom, p.y);
        }
    return e;
}

class SymbolPainter : public Painter {
protected:
    // Takes the next free slot, as AddLine does. The baseline is fixed at 0.9 inch, which is 64.8
    // pixels at globalScale 1 and is cut to 64.
    void AddSymbol(int16_t category, int16_t index, float margin, float size, int16_t justify = 0) {
        const int i = sign_.numSymbols++;
        sign_.symbolCategory[i] = category;
        sign_.symbolIndex[i] = index;
        sign_.symbolMargin[i] = margin;
        sign_.symbolBaseline[i] = 0.9f;
        sign_.symbolSize[i] = size;
        sign_.symbolJustify[i] = justify;
    }
};

TEST_F(SymbolPainter, SymbolsAreAnchoredByJustificationAndWidthFactor) {
    struct Case {
        int16_t category, index;  // square (width 1.0) or escape_left (2.259)
        float globalScale;
        int16_t justify;
        int left, right;
    };
    // In the last row 72 x 2.259 is 162.648 pixels, and 216 less that is 53.352, so the artwork
    // starts at 53. The half-scale row halves both the margin, to 108, and the size, to 36, which
    // gives 72..108.
    const Case cases[] = {
        {0, 14, 1.0f, 0, 216, 288},  // left edge at the margin, 3 inches
        {0, 14, 1.0f, 1, 144, 216},  // ends at the margin
        {0, 14, 1.0f, 2, 180, 252},  // centred on it
        {0, 14, 1.0f, 9, 216, 288},  // other values paint as left
        {0, 14, 0.5f, 1, 72, 108},   // the fit factor scales both
        {5, 2, 1.0f, 1, 53, 216},    // 216 - 72 x 2.259, so it ends at the margin too
    };
    for (const Case& c : cases) {
        sign_.numSymbols = 0;
        AddSymbol(c.category, c.index, 3.0f, 1.0f, c.justify);
        RecordingSurface dc;
        DrawSymbol(dc, View(c.globalScale), symbols_);
        const Extent e = FilledExtent(dc);
        EXPECT_NEAR(e.left, c.left, 1) << c.index << " justify " << c.justify;
        EXPECT_NEAR(e.right, c.right, 1) << c.index << " justify " << c.justify;
        EXPECT_EQ(e.bottom, static_cast<int>(0.9f * 72.0f * c.globalScale))
            << "rises from its baseline";
        // DrawSymbol leaves the width table of the last symbol's category in the context. The
        // context lives for the whole test, so state carries over from one case to the next.
        EXPECT_EQ(symbols_.catalogue.symbolWidth, GetSymbolWidth(c.category));
    }
}

TEST_F(SymbolPainter, AnUnknownSymbolRepeatsThePreviousOneAndNeverReadsPastTheTables) {
    AddSymbol(5, 30, 1.0f, 0.5f);  // k = 48: no program yet, nothing drawn
    RecordingSurface first;
    // Nothing has been drawn with this context yet, so there is no previous symbol to repeat and
    // the surface stays empty.
    DrawSymbol(first, View(), symbols_);
    EXPECT_TRUE(first.Calls().empty());

    AddSymbol(0, 14, 1.0f, 0.5f);  // square
    // Neither number is in the tables, so the square is repeated, but at this entry's own place: 4
    // x 72 = 288, less its width of 36, gives the 252 checked below.
    AddSymbol(-3, 30000, 4.0f, 0.5f, 1);
    AddSymbol(0, 18, 5.0f, 0.5f, 1);  // k = 18 is uk_alarm; General's widths end at 17
    RecordingSurface dc;
    DrawSymbol(dc, View(), symbols_);
    // The square's outline starts at its box's bottom-left corner.
    auto startsAt = [&](DevicePoint corner) {
        const auto fills = dc.All<RecordedPolygonRegion>();
        return std::any_of(fills.begin(), fills.end(),
                           [&](const auto& fill) { return fill.points.front() == corner; });
    };
    EXPECT_TRUE(startsAt({72, 64}));
    EXPECT_TRUE(startsAt({252, 64})) << "the square again, right-justified at 4 inches";
    EXPECT_LE(FilledExtent(dc).right, 360) << "uk_alarm ends at 5 inches with a square box";
}

TEST_F(SymbolPainter, WhiteArtworkTakesTheBackgroundAndHeldButtonLeavesSymbolsOut) {
    CopyText(sign_.background, "20 Ultra Orange");
    AddSymbol(0, 6, 0.2f, 0.75f);  // do_not_enter: a disc with a white bar across its middle
    const ColorRef orange = ColorOfName(FactoryPalette(), "20 Ultra Orange");
    // The middle of the symbol's 54-pixel box: 14.4 + 27 is cut to 41 across, and 64.8 - 27 to 37
    // down. The disc's radius is 27, so a point 20 rows higher is still inside it but clear of the
    // bar.
    const int cx = static_cast<int>(0.2f * 72 + 0.75f * 36);
    const int cy = static_cast<int>(0.9f * 72 - 0.75f * 36);
    const QImage image = Paint(
        432, 67, [&](Surface& dc) { PaintSign(dc, View(), 432, 67, false, textColor_, symbols_); });
    EXPECT_EQ(PixelOf(image, cx, cy), orange) << "the bar";
    EXPECT_EQ(PixelOf(image, cx, cy - 20), kBlack) << "the disc";

    const QImage held = Paint(
        432, 67, [&](Surface& dc) { PaintSign(dc, View(), 432, 67, true, textColor_, symbols_); });
    EXPECT_EQ(PixelOf(held, cx, cy - 20), orange);
    RecordingSurface dc;
    PaintSign(dc, View(), 432, 67, true, textColor_, symbols_);
    EXPECT_TRUE(dc.All<RecordedPolygonRegion>().empty());
    EXPECT_TRUE(dc.All<RecordedLine>().empty());
}

TEST_F(Painter, WholeSignPaintsFaceThenRulesThenText) {
    CopyText(sign_.background, "11 Cobalt Blue");
    sign_.numRules = 1;
    AddLine("Exit", 0.5f, 0.5f);
    RecordingSurface dc;
    // Differs from the one-pixel black pen that outlines the face, so a missing restore would show
    // in the last check.
    dc.SelectPen({3, kRed});
    PaintSign(dc, View(), 432, 67, false, textColor_, symbols_);

    const ColorRef blue = ColorOfName(FactoryPalette(), "11 Cobalt Blue");
    EXPECT_EQ(symbols_.engine.BackColor, blue);
    const auto& calls = dc.Calls();
    ASSERT_EQ(calls.size(), 3u);
    // The face arrives as a Rectangle, which has an outline, and a rule as a RectRegion, which has
    // none. The type of each call therefore tells which step made it.
    const auto* face = std::get_if<RecordedRectangle>(&calls[0]);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->rect, (DeviceRect{0, 0, 432, 67}));
    EXPECT_EQ(face->brush.color, blue);
    EXPECT_EQ(face->pen, (Pen{1, kBlack}));
    EXPECT_TRUE(std::holds_alternative<RecordedRectRegion>(calls[1]));
    EXPECT_TRUE(std::holds_alternative<RecordedText>(calls[2]));
    EXPECT_EQ(dc.CurrentPen(), (Pen{3, kRed})) << "the caller's pen is selected again";
}

TEST(StringExtent, IsTheTextExtentInTheCurrentFont) {
    RecordingSurface dc;
    dc.SelectFont({40, 400, false, "Liberation Sans"});
    int16_t width = 0, height = 0;
    GetStringWidthAndHeight(dc, "888", width, height);
    const TextSize expected = dc.GetTextExtent("888");
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(height, expected.height);
    // Three digits side by side are wider than the font's height of 40, which rules out the
    // starting 0 and the width of a single digit.
    EXPECT_GT(width, 40);
}

}  // namespace
}  // namespace placardo
