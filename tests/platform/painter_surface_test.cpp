#include "platform/painter_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <QtMath>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace placardo {
namespace {

constexpr ColorRef kRed = MakeColor(255, 0, 0);
constexpr ColorRef kGreen = MakeColor(0, 255, 0);

// A white image with a surface over it; Pixel() ends the painting first.
class Canvas : public ::testing::Test {
protected:
    // The surface draws through the painter and the painter into the image, so they are set up in
    // the order image, painter, surface.
    void SetUp() override {
        image_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&image_);
        surface_ = std::make_unique<PainterSurface>(*painter_);
    }
    // All drawing, and any question to the surface, must come before the first call, since S() has
    // nothing to return afterwards.
    ColorRef Pixel(int x, int y) {
        if (painter_) {
            // The surface goes first: it may still hold a wide line that it draws as it ends, and
            // that needs a live painter.
            surface_.reset();
            painter_.reset();
        }
        const QRgb p = image_.pixel(x, y);
        return MakeColor(static_cast<uint32_t>(qRed(p)), static_cast<uint32_t>(qGreen(p)),
                         static_cast<uint32_t>(qBlue(p)));
    }
    // Reads through Pixel(), so it ends the painting too.
    int CountPixels(ColorRef color) {
        int n = 0;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) n += Pixel(x, y) == color;
        return n;
    }
    Surface& S() { return *surface_; }

    // Members are destroyed in reverse order, so a test that reads no pixel also ends the surface
    // before the painter, and the painter before the image.
    QImage image_{64, 64, QImage::Format_RGB32};
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterSurface> surface_;
};

// No pen is selected, so this also shows that a new surface draws in black, one unit wide. The
// lines cover x 2 to 9 and y 5 to 11, hence 8 + 7 pixels; the line from (20, 20) to itself adds
// none.
TEST_F(Canvas, LineExcludesItsEndPointAndALineToTheCurrentPointDrawsNothing) {
    S().MoveTo(2, 2);
    S().LineTo(10, 2);
    S().MoveTo(20, 20);
    S().LineTo(20, 20);
    S().MoveTo(30, 5);
    S().LineTo(30, 12);
    EXPECT_EQ(S().CurrentPosition(), (DevicePoint{30, 12}));
    EXPECT_EQ(Pixel(2, 2), kBlack);
    EXPECT_EQ(Pixel(9, 2), kBlack);
    EXPECT_EQ(Pixel(10, 2), kWhite);
    EXPECT_EQ(Pixel(20, 20), kWhite);
    EXPECT_EQ(Pixel(30, 11), kBlack);
    EXPECT_EQ(Pixel(30, 12), kWhite);
    EXPECT_EQ(CountPixels(kBlack), 8 + 7);
}

using Offsets = std::vector<std::pair<int, int>>;

// The pixels one line from (10, 10) to (10 + dx, 10 + dy) sets, as offsets from its start.
Offsets LinePixels(int dx, int dy) {
    // With the start at the centre there are 10 pixels to each side, enough for the longest case
    // of 5 steps.
    QImage image(21, 21, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the surface and then the painter before the image is read.
        QPainter painter(&image);
        PainterSurface surface(painter);
        surface.MoveTo(10, 10);
        surface.LineTo(10 + dx, 10 + dy);
    }
    Offsets set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) set.emplace_back(x - 10, y - 10);
    // Sorted by x and then y, so the expected lists don't depend on the direction of drawing or
    // scanning.
    std::sort(set.begin(), set.end());
    return set;
}

// Every direction covers its start and leaves out its end, one pixel per step of the longer axis.
TEST(PainterSurfaceLine, StartInEndOutInEveryDirection) {
    struct Case {
        int dx, dy;
        Offsets pixels;
    };
    // For (5, 2) the longer axis is x, so there are five steps, and y runs 0, 0.4, 0.8, 1.2, 1.6,
    // rounded to 0, 0, 1, 1, 2. The end (5, 2) is left out. For (-5, 2) the same steps run to the
    // left, and sorting puts the last one, (-4, 2), first.
    const Case cases[] = {
        {5, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {-5, 0, {{-4, 0}, {-3, 0}, {-2, 0}, {-1, 0}, {0, 0}}},
        {0, 5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {0, -5, {{0, -4}, {0, -3}, {0, -2}, {0, -1}, {0, 0}}},
        {5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {-2, 5, {{-2, 4}, {-1, 2}, {-1, 3}, {0, 0}, {0, 1}}},
        {-5, 2, {{-4, 2}, {-3, 1}, {-2, 1}, {-1, 0}, {0, 0}}},
        {-5, -2, {{-4, -2}, {-3, -1}, {-2, -1}, {-1, 0}, {0, 0}}},
        {-2, -5, {{-2, -4}, {-1, -3}, {-1, -2}, {0, -1}, {0, 0}}},
        {2, -5, {{0, -1}, {0, 0}, {1, -3}, {1, -2}, {2, -4}}},
        {5, -2, {{0, 0}, {1, 0}, {2, -1}, {3, -1}, {4, -2}}},
        {4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {-4, 4, {{-3, 3}, {-2, 2}, {-1, 1}, {0, 0}}},
        {-4, -4, {{-3, -3}, {-2, -2}, {-1, -1}, {0, 0}}},
        {4, -4, {{0, 0}, {1, -1}, {2, -2}, {3, -3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinePixels(c.dx, c.dy), c.pixels) << c.dx << ", " << c.dy;
}

// Lines reaching to the edge of the 16-bit device space are drawn only where they cross the
// device, whichever way they run.
TEST_F(Canvas, LinesFarOffTheDeviceAreCutToIt) {
    constexpr int kFar = 32767;
    // The green columns are drawn before the black and red rows, so the rows win where they cross.
    // The count of green relies on this.
    S().SelectPen({1, kGreen});
    S().MoveTo(20, kFar);
    S().LineTo(20, 40);
    S().MoveTo(30, 63);
    S().LineTo(30, -kFar);
    S().SelectPen({1, kBlack});
    S().MoveTo(-kFar, 3);
    S().LineTo(kFar, 3);
    S().SelectPen({1, kRed});
    S().MoveTo(kFar, 9);
    S().LineTo(-kFar, 9);
    EXPECT_EQ(CountPixels(kBlack), 64);
    EXPECT_EQ(CountPixels(kRed), 64);
    // Column 20 is green from row 41 to 63, as its end at 40 is left out: 23 pixels. Column 30 has
    // all 64 rows, less the two taken by rows 3 and 9.
    EXPECT_EQ(CountPixels(kGreen), (63 - 40) + 64 - 2);
    EXPECT_EQ(Pixel(20, 40), kWhite);
    EXPECT_EQ(Pixel(30, 63), kGreen);
}

TEST_F(Canvas, PenWidthZeroAndOneAreOneUnitWide) {
    // The widths go to separate columns, 10 and 20, each covering y 5 to 24: 20 pixels apiece, 40
    // together. White on both sides of column 10 shows that width 0 doesn't spread.
    for (int width : {0, 1}) {
        S().SelectPen({width, kRed});
        S().MoveTo(10 + width * 10, 5);
        S().LineTo(10 + width * 10, 25);
    }
    EXPECT_EQ(CountPixels(kRed), 40);
    EXPECT_EQ(Pixel(9, 10), kWhite);
    EXPECT_EQ(Pixel(11, 10), kWhite);
}

// The pieces of a wide line are joined into one, which is still drawn in its place among the
// rest: before a later fill and pen, and when the surface ends.
TEST_F(Canvas, AWideLineIsDrawnInOrderWithWhatFollows) {
    // A pen of 64 reaches 32 units to each side of its path, so few pieces cover much of the image
    // and any mistake in the order shows.
    S().SelectPen({64, kRed});
    S().MoveTo(10, 10);
    // Ten pieces in a zigzag between y 10 and 11, each starting where the one before ended, with
    // no MoveTo to break the chain.
    for (int i = 1; i <= 10; ++i) S().LineTo(10 + i, 10 + (i % 2));
    S().FillRectRegion({0, 0, 8, 8}, {kGreen});
    S().SelectPen({1, kBlack});
    S().MoveTo(60, 0);
    S().LineTo(60, 64);
    S().SelectPen({64, kRed});
    S().MoveTo(50, 55);
    S().LineTo(51, 55);
    // The position follows LineTo at once, even though this last piece is only drawn when the
    // surface ends. It has to be asked before the first Pixel().
    EXPECT_EQ(S().CurrentPosition(), (DevicePoint{51, 55}));
    EXPECT_EQ(Pixel(4, 4), kGreen) << "the fill after the line covers it";
    // About 27 units from the piece's end at (51, 55), so within the pen's reach of 32. The black
    // pixel at (60, 2) is 53 rows away and stays.
    EXPECT_EQ(Pixel(60, 30), kRed)
        << "the last piece, drawn as the surface ends, covers the thin line";
    EXPECT_EQ(Pixel(30, 30), kRed);
    EXPECT_EQ(Pixel(63, 0), kWhite) << "beyond the pen's reach";
    EXPECT_EQ(Pixel(60, 2), kBlack);
}

TEST_F(Canvas, RectangleExcludesRightAndBottomAndOutlinesWithThePen) {
    S().SelectBrush({kRed});
    S().Rectangle(2, 3, 12, 9);
    EXPECT_EQ(Pixel(2, 3), kBlack);
    EXPECT_EQ(Pixel(11, 8), kBlack);
    EXPECT_EQ(Pixel(12, 8), kWhite);
    EXPECT_EQ(Pixel(11, 9), kWhite);
    EXPECT_EQ(Pixel(5, 5), kRed);
    // Columns 2 to 11 and rows 3 to 8 make 10 x 6 pixels, with the outline inside that area rather
    // than around it.
    EXPECT_EQ(CountPixels(kBlack) + CountPixels(kRed), 10 * 6);
}

// On paper a rectangle's outline is one stroke and its fill one rectangle under it: drawn into a
// picture (a vector device) and played onto an image with the units' centres on the pixels'
// centres, they cover the units the raster's fill and four strips cover, at every pen width,
// where the strips meet in the middle too, and with no brush.
TEST(PainterSurfaceRectangle, OnPaperCoversTheUnitsItCoversOnARaster) {
    struct Case {
        int width;
        DeviceRect rect;
        bool filled;
    };
    const Case cases[] = {
        {1, {2, 3, 12, 9}, true},   {3, {5, 4, 30, 20}, true}, {6, {10, 10, 50, 40}, true},
        {4, {8, 8, 15, 30}, true},  {5, {3, 3, 8, 9}, true},   {2, {20, 20, 21, 40}, true},
        {3, {5, 4, 30, 20}, false},
    };
    for (const Case& c : cases) {
        const auto draw = [&c](Surface& surface) {
            surface.SelectPen({c.width, kGreen});
            surface.SelectBrush(Brush{kRed, !c.filled});
            surface.Rectangle(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        };
        QImage raster(64, 64, QImage::Format_RGB32);
        raster.fill(Qt::white);
        {
            QPainter painter(&raster);
            PainterSurface surface(painter);
            draw(surface);
        }
        QPicture picture;
        {
            QPainter painter(&picture);
            PainterSurface surface(painter, DeviceCaps{72, 72, 64, 64});
            draw(surface);
        }
        QImage paper(64, 64, QImage::Format_RGB32);
        paper.fill(Qt::white);
        {
            QPainter painter(&paper);
            painter.translate(0.5, 0.5);
            painter.drawPicture(0, 0, picture);
        }
        EXPECT_TRUE(paper == raster)
            << "pen " << c.width << ", rectangle from " << c.rect.left << ", " << c.rect.top;
    }
}

TEST_F(Canvas, PolygonRegionFillsEvenOddWithoutOutline) {
    // Outer square, then an inner one, each closed back to its start, as one point list.
    const DevicePoint points[] = {{4, 4},   {44, 4},  {44, 44}, {4, 44},  {4, 4},
                                  {14, 14}, {34, 14}, {34, 34}, {14, 34}, {14, 14}};
    // A pen in a colour used nowhere else here, so a single outlined pixel would show up in the
    // count.
    S().SelectPen({1, kGreen});
    S().SelectBrush({kRed});
    // The list runs from the outer square to the inner one and closes back along the same line.
    // Those two joining edges cancel out under the even-odd rule, so no seam appears between the
    // squares.
    S().PaintPolygonRegion(points);
    EXPECT_EQ(Pixel(6, 6), kRed);
    EXPECT_EQ(Pixel(24, 24), kWhite);
    EXPECT_EQ(Pixel(4, 4), kRed);
    EXPECT_EQ(Pixel(44, 20), kWhite);
    EXPECT_EQ(CountPixels(kGreen), 0);
    // The outer square covers 4 to 43 each way and the hole 14 to 33, which leaves 1600 - 400 =
    // 1200 pixels.
    EXPECT_EQ(CountPixels(kRed), 40 * 40 - 20 * 20);
}

TEST_F(Canvas, RectRegionAndClip) {
    S().SetClipRect(DeviceRect{0, 0, 10, 64});
    S().FillRectRegion({5, 5, 20, 8}, {kRed});
    // An empty value lifts the clip. The red fill was cut to x 5 to 9, over 3 rows; the green one
    // keeps its full width of 15.
    S().SetClipRect(std::nullopt);
    S().FillRectRegion({5, 20, 20, 21}, {kGreen});
    EXPECT_EQ(CountPixels(kRed), 5 * 3);
    EXPECT_EQ(CountPixels(kGreen), 15);
}

TEST_F(Canvas, OpaqueTextFillsTheCellWithTheBackgroundColour) {
    S().SelectFont({24, 400, false, "Arial"});
    S().SetBackgroundColor(kGreen);
    // The opaque cell is expected to be exactly this large, so its last pixel lies at the start
    // plus the size minus 1.
    const TextSize size = S().GetTextExtent("Ab");
    // Drawn without setting a mode first, so opaque is what a new surface starts with.
    S().TextOut(2, 2, "Ab");
    S().SetBackgroundMode(BackgroundMode::Transparent);
    S().TextOut(2, 34, "Ab");
    EXPECT_EQ(Pixel(2, 2), kGreen);
    EXPECT_EQ(Pixel(2 + size.width - 1, 2 + size.height - 1), kGreen);
    EXPECT_EQ(Pixel(2 + size.width, 2), kWhite);
    // Only the lower half is searched: the opaque cell, about 24 high from y 2, ends above row 32,
    // and the transparent text starts at 34.
    int greenBelow = 0;
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 64; ++x) greenBelow += Pixel(x, y) == kGreen;
    EXPECT_EQ(greenBelow, 0);
}

// Ink of text drawn with each alignment at x = 32: left starts there, right ends there.
TEST_F(Canvas, TextAlignmentPlacesTheInk) {
    S().SelectFont({20, 400, false, "Arial"});
    S().SetBackgroundMode(BackgroundMode::Transparent);
    S().SetTextAlign(HAlign::Right, VAlign::Baseline);
    S().TextOut(32, 30, "H");
    S().SetTextAlign(HAlign::Left, VAlign::Top);
    S().TextOut(32, 34, "H");
    // Starting values that no ink could give: if a text drew nothing, rightMax would stay -1 or
    // leftMin 64, and the range checks below would fail.
    int rightMax = -1, leftMin = 64, topMin = 64, baseMax = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (Pixel(x, y) == kWhite) continue;
            // Row 32 separates the two texts: the first stands on a baseline at 30, the second has
            // its top at 34.
            if (y < 32) {
                rightMax = std::max(rightMax, x);
                baseMax = std::max(baseMax, y);
            } else {
                leftMin = std::min(leftMin, x);
                topMin = std::min(topMin, y);
            }
        }
    // The ranges of four units leave room for the blank margin beside the letter. "H" has no part
    // below the baseline, so its lowest ink is in row 28 or 29. The top of the cell lies above the
    // letter, so the ink of the second text starts below 34.
    EXPECT_LT(rightMax, 32);
    EXPECT_GE(rightMax, 28);
    EXPECT_GE(leftMin, 32);
    EXPECT_LE(leftMin, 36);
    EXPECT_LT(baseMax, 30);
    EXPECT_GE(baseMax, 28);
    EXPECT_GT(topMin, 34);
}

// Fonts are asked for by cell height; Qt sizes by the em, so the surface converts.
TEST(PainterSurfaceFont, CellHeightIsTheRequestedHeight) {
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface surface(painter);
    for (const char* face : {"Arial", "Times New Roman", "Courier New"})
        for (int height : {12, 24, 57, 150}) {
            surface.SelectFont({height, 900, true, face});
            const FontMetrics m = surface.GetTextMetrics();
            // One unit of slack for rounding to a real font size; ascent and descent must still
            // add up to the height exactly.
            EXPECT_NEAR(m.height, height, 1) << face << ' ' << height;
            EXPECT_EQ(m.ascent + m.descent, m.height);
            EXPECT_GT(m.internalLeading, 0);
        }
}

// A surface makes each font once and keeps it: text in a font taken up again, also after more
// fonts than it keeps, is the text a fresh surface draws.
TEST(PainterSurfaceFont, FontsTakenUpAgainDrawAsFreshOnes) {
    // The first five differ from one another in weight, slant, height or face, so a kept font
    // matched without one of these would draw the wrong text.
    std::vector<LogicalFont> fonts = {{30, 400, false, "Arial"},
                                      {30, 900, false, "Arial"},
                                      {30, 400, true, "Arial"},
                                      {31, 400, false, "Arial"},
                                      {30, 400, false, "Courier New"}};
    for (int height = 10; height < 50; ++height)
        fonts.push_back({height, 700, false, "Times New Roman"});
    // 45 different fonts come first, then three of the earliest return after at least forty
    // others. fonts[0] returns twice, the second time only three steps after the first.
    std::vector<LogicalFont> order = fonts;
    order.insert(order.end(), {fonts[0], fonts[2], fonts[1], fonts[0]});
    QImage kept(220, 60, QImage::Format_RGB32);
    QPainter keptPainter(&kept);
    PainterSurface keeping(keptPainter);
    for (const LogicalFont& font : order) {
        // Wipes the text of the previous font. On the first round it also gives the image its
        // first defined content.
        keeping.FillRectRegion({0, 0, 220, 60}, Brush{kWhite});
        keeping.SelectFont(font);
        keeping.TextOut(2, 5, "Room 101");
        QImage fresh(220, 60, QImage::Format_RGB32);
        fresh.fill(Qt::white);
        {
            QPainter painter(&fresh);
            PainterSurface surface(painter);
            surface.SelectFont(font);
            surface.TextOut(2, 5, "Room 101");
        }
        EXPECT_TRUE(kept == fresh) << font.face << ' ' << font.height << ' ' << font.weight;
    }
}

TEST(PainterSurfaceCaps, ComeFromTheDevice) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);  // 300 dpi
    image.setDotsPerMeterY(11811);
    QPainter painter(&image);
    const PainterSurface surface(painter);
    // 11811 dots per metre x 0.0254 is 299.9994, so 300 is reached by rounding; cutting off would
    // give 299.
    EXPECT_EQ(surface.DpiX(), 300);
    EXPECT_EQ(surface.HorzRes(), 300);
    EXPECT_EQ(surface.VertRes(), 200);

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("caps.pdf"));
    pdf.setResolution(600);
    QPainter pdfPainter(&pdf);
    const PainterSurface pdfSurface(pdfPainter);
    EXPECT_EQ(pdfSurface.DpiY(), 600);
    // At 600 dpi this asks for more than ten inches of height, which the default A4 page of about
    // 11.7 inches has even without its margins.
    EXPECT_GT(pdfSurface.VertRes(), 600 * 10);
}

// An image for a screen of ratio r has r x its units in pixels. There a one-unit line covers
// exactly the pixels of its units (first unit in, last one out), so it stays one unit wide and is
// no single device pixel; the surface still counts units. (Ratio 1 draws single pixels, above.)
TEST(PainterSurfaceRatio, AThinLineCoversTheSamePixelsAsItsUnitsAtEveryRatio) {
    struct Line {
        DevicePoint from, to;
        DeviceRect units;
    };
    // Each rectangle holds the units its line should cover. From (10, 7) to (2, 7), x 10 is in and
    // 2 is out, which leaves 3 to 10, written half-open as 3 to 11.
    const Line lines[] = {{{2, 5}, {10, 5}, {2, 5, 10, 6}},
                          {{10, 7}, {2, 7}, {3, 7, 11, 8}},
                          {{4, 1}, {4, 9}, {4, 1, 5, 9}},
                          {{6, 9}, {6, 1}, {6, 2, 7, 10}}};
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        for (const Line& l : lines) {
            auto draw = [&](auto paint) {
                // Rounded up so the 13 units fit: at ratio 1.25, 16.25 becomes 17 pixels. Those
                // are 13.6 units, and HorzRes() still has to report 13.
                QImage image(qCeil(13 * ratio), qCeil(13 * ratio), QImage::Format_RGB32);
                // Set before the painter is opened, which takes its scale from the image.
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                QPainter painter(&image);
                PainterSurface surface(painter);
                EXPECT_EQ(surface.HorzRes(), 13);
                paint(surface);
                painter.end();
                return image;
            };
            const QImage line = draw([&](Surface& s) {
                s.MoveTo(l.from.x, l.from.y);
                s.LineTo(l.to.x, l.to.y);
            });
            // The filled units serve as the expected picture, so the test needn't work out which
            // pixels a unit covers when its edges fall between pixels, such as 5 x 1.25 = 6.25.
            const QImage units =
                draw([&](Surface& s) { s.FillRectRegion(l.units, Brush{kBlack}); });
            EXPECT_TRUE(line == units) << "ratio " << ratio << ": " << l.from.x << "," << l.from.y
                                       << " to " << l.to.x << "," << l.to.y;
        }
    }
}

}  // namespace
}  // namespace placardo
