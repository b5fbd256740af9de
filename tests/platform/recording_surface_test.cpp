/*
 * Drives a recording surface through drawing calls and reads back what it kept. Pens, brushes,
 * fonts and text settings are selected first, because a record carries those in force when its
 * call was made; All then picks out the records of one type. Text sizes are compared with those of
 * a surface that paints through Qt, using the same font on both.
 */
#include "platform/recording_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/painter_surface.h"

namespace placardo {
namespace {

TEST(RecordingSurface, KeepsEachCallWithThePenAndBrushInForce) {
    RecordingSurface s({300, 300, 2400, 3000});
    const Pen wide{5, MakeColor(1, 2, 3)};
    // Selecting a pen hands back the one it replaces, which on a new surface is the default.
    EXPECT_EQ(s.SelectPen(wide), Pen{});
    s.MoveTo(1, 2);
    s.LineTo(7, 8);
    // This line ends where the pen already is, at (7, 8). All counts it, giving two lines, while
    // DrawnLines gives one.
    s.LineTo(7, 8);
    s.SelectBrush({MakeColor(9, 9, 9)});
    const DevicePoint tri[] = {{0, 0}, {4, 0}, {0, 4}};
    s.PaintPolygonRegion(tri);
    s.Rectangle(1, 2, 3, 4);

    ASSERT_EQ(s.Calls().size(), 5u);
    const auto lines = s.All<RecordedLine>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (DevicePoint{1, 2}));
    EXPECT_EQ(lines[0].to, (DevicePoint{7, 8}));
    EXPECT_EQ(lines[0].pen, wide);
    EXPECT_EQ(s.DrawnLines().size(), 1u);

    const auto regions = s.All<RecordedPolygonRegion>();
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].points, std::vector<DevicePoint>(std::begin(tri), std::end(tri)));
    EXPECT_EQ(regions[0].brush.color, MakeColor(9, 9, 9));
    const auto rects = s.All<RecordedRectangle>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, (DeviceRect{1, 2, 3, 4}));
    EXPECT_EQ(rects[0].pen, wide);
    EXPECT_EQ(s.DpiX(), 300);
    EXPECT_EQ(s.VertRes(), 3000);
}

TEST(RecordingSurface, TextKeepsFontAlignmentAndColours) {
    RecordingSurface s;
    const LogicalFont font{30, 900, true, "Arial"};
    s.SelectFont(font);
    s.SetTextAlign(HAlign::Center, VAlign::Baseline);
    s.SetTextColor(MakeColor(0, 0, 255));
    s.SetBackgroundMode(BackgroundMode::Transparent);
    s.TextOut(50, 60, "Caf\xe9");
    const auto texts = s.All<RecordedText>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].at, (DevicePoint{50, 60}));
    EXPECT_EQ(texts[0].text, "Caf\xe9");
    EXPECT_EQ(texts[0].font, font);
    EXPECT_EQ(texts[0].halign, HAlign::Center);
    EXPECT_EQ(texts[0].valign, VAlign::Baseline);
    EXPECT_EQ(texts[0].color, MakeColor(0, 0, 255));
    EXPECT_EQ(texts[0].mode, BackgroundMode::Transparent);
}

// Painters lay text out from these answers, so a recording must measure as the screen does.
TEST(RecordingSurface, MeasuresTextAsThePainterSurfaceDoes) {
    // The order of declaration matters: the painter must be destroyed before the image it paints
    // on.
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface painted(painter);
    RecordingSurface recorded;
    for (const LogicalFont& font :
         {LogicalFont{18, 400, false, "Arial"}, LogicalFont{64, 900, true, "Times New Roman"}}) {
        painted.SelectFont(font);
        recorded.SelectFont(font);
        const TextSize a = painted.GetTextExtent("Room 101 \x80");
        const TextSize b = recorded.GetTextExtent("Room 101 \x80");
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        // Ten characters must measure wider than three font heights, 54 for the height of 18; two
        // equal but zero widths would otherwise pass.
        EXPECT_GT(b.width, font.height * 3);
        EXPECT_EQ(painted.GetTextMetrics().ascent, recorded.GetTextMetrics().ascent);
    }
    recorded.SelectFont({18, 400, false, "Arial"});
    // Two accented bytes must be wider than one plain letter, which fails if they are dropped as
    // undecodable.
    EXPECT_GT(recorded.GetTextExtent("\xe9\xe9").width, recorded.GetTextExtent("e").width);
}

}  // namespace
}  // namespace placardo
