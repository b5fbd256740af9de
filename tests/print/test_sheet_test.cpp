// The test sheet on a recording device: the crosses and outlines where the margins put each
// insert, and rulers that count from the paper's edge in either unit.

#include "print/test_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/parts.h"
#include "tests/print/recording_device.h"

namespace placardo {
namespace {

using test::RecordingDevice;

// Matches the end points in drawing order and the exact pen width, so the same segment drawn from
// its other end does not count.
bool HasLine(RecordingSurface& page, DevicePoint from, DevicePoint to, int width) {
    const auto lines = page.All<RecordedLine>();
    return std::any_of(lines.begin(), lines.end(), [&](const RecordedLine& l) {
        return l.from == from && l.to == to && l.pen.width == width;
    });
}

bool HasText(RecordingSurface& page, DevicePoint at, const std::string& text) {
    const auto texts = page.All<RecordedText>();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const RecordedText& t) { return t.at == at && t.text == text; });
}

TEST(TestSheet, CrossesAndOutlinesLieWhereTheMarginsPutEachInsert) {
    RecordingDevice device;
    const Margins margins{0.25f, 0.5f};
    const PrintOutcome outcome = PrintTestSheet(0, PrintOptions{}, margins, true, device);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_TRUE(device.setup().landscape) << "the part's own page";
    RecordingSurface& page = device.page(0);
    const auto rectangles = page.All<RecordedRectangle>();
    ASSERT_EQ(rectangles.size(), 4u);
    for (std::size_t p = 0; p < 4; ++p) {
        const double x = (partbase[0][p][0] - 0.25) * 300, y = (partbase[0][p][1] - 0.5) * 300;
        const int cx = int(x), cy = int(y), arm = int(kCrossArm * 300);
        EXPECT_TRUE(HasLine(page, {int(x - arm), cy}, {int(x + arm), cy}, 3)) << p;
        EXPECT_TRUE(HasLine(page, {cx, int(y - arm)}, {cx, int(y + arm)}, 3)) << p;
        EXPECT_EQ(rectangles[p].rect,
                  (DeviceRect{cx, cy, int(x + PartWidth(0) * 300), int(y + PartHeight(0) * 300)}))
            << p;
        EXPECT_TRUE(rectangles[p].brush.null) << "outlines only";
    }
}

TEST(TestSheet, TheRulersCountFromThePapersEdgeInTheUnitOfTheView) {
    const Margins margins{0.25f, 0.5f};
    struct Case {
        bool isInch;
        // Down the side, 10 mm is 0.39 inch and falls within the 0.5 margin, so the first number
        // there is 20 mm; across, 0.39 clears the 0.25 margin.
        double across, down;  // the first numbered ticks inside the margins, inches
        const char* label;
    } cases[] = {{true, 1.0, 1.0, "1 in"}, {false, 10 / 25.4, 20 / 25.4, "10 mm"}};
    for (const Case& c : cases) {
        RecordingDevice device;
        ASSERT_TRUE(PrintTestSheet(0, PrintOptions{}, margins, c.isInch, device).ok);
        RecordingSurface& page = device.page(0);
        const int x = int((c.across - 0.25) * 300), y = int((c.down - 0.5) * 300);
        const int tick = int(0.24 * 300);
        EXPECT_TRUE(HasLine(page, {x, 0}, {x, tick}, 1)) << c.label;
        EXPECT_TRUE(HasLine(page, {0, y}, {tick, y}, 1)) << c.label;
        // The label stands 0.03 inch right of its tick and halfway down it.
        EXPECT_TRUE(HasText(page, {int((c.across - 0.25 + 0.03) * 300), int(0.12 * 300)}, c.label))
            << c.label;
    }
}

DeviceRect BoxOf(const RecordedText& t) {
    RecordingSurface measure;
    measure.SelectFont(t.font);
    const TextSize size = measure.GetTextExtent(t.text);
    return {t.at.x, t.at.y, t.at.x + size.width, t.at.y + size.height};
}

bool Overlap(const DeviceRect& a, const DeviceRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every part in both units and with margins either way: no number covers a cross's arm or
// another number (in millimetres the two "10 mm" met at the corner, and a number lay over
// position 1's cross on NR 35), and each ruler still names its unit.
TEST(TestSheet, NoLabelCoversACrossOrAnotherLabel) {
    const Margins margins[] = {{0, 0}, {0.25f, 0.25f}, {-0.1f, 0.3f}, {0.4f, 0.05f}};
    for (int part = 0; part < kNumParts; ++part)
        for (const bool isInch : {true, false})
            for (const Margins& m : margins) {
                SCOPED_TRACE(std::string(partname[part]) + (isInch ? " in, " : " mm, ") +
                             std::to_string(m.xGap) + "," + std::to_string(m.yGap));
                RecordingDevice device;
                ASSERT_TRUE(PrintTestSheet(part, PrintOptions{}, m, isInch, device).ok);
                RecordingSurface& page = device.page(0);
                std::vector<DeviceRect> arms;
                for (const RecordedLine& l : page.All<RecordedLine>())
                    if (l.pen.width > 1)
                        arms.push_back(
                            {std::min(l.from.x, l.to.x) - 2, std::min(l.from.y, l.to.y) - 2,
                             std::max(l.from.x, l.to.x) + 2, std::max(l.from.y, l.to.y) + 2});
                const auto texts = page.All<RecordedText>();
                int units = 0;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    units += texts[i].text.find(isInch ? " in" : " mm") != std::string::npos;
                    const DeviceRect box = BoxOf(texts[i]);
                    for (const DeviceRect& arm : arms)
                        EXPECT_FALSE(Overlap(box, arm)) << "\"" << texts[i].text << "\" on a cross";
                    for (std::size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_FALSE(Overlap(box, BoxOf(texts[j])))
                            << "\"" << texts[i].text << "\" and \"" << texts[j].text << "\"";
                }
                EXPECT_EQ(units, 2) << "each ruler names its unit once";
            }
}

// On paper each tick lies at its exact distance from the paper's edge, at any resolution: the
// grid put a millimetre up to a dot off (at 600 dpi 1 mm at 22 dots instead of 23.6) and an
// eighth of an inch at 74 instead of 75. A raster keeps its whole units.
TEST(TestSheet, OnPaperTheTicksLieAtTheirExactPlaces) {
    for (const int dpi : {300, 600})
        for (const bool isInch : {true, false}) {
            SCOPED_TRACE(std::to_string(dpi) + (isInch ? " dpi, in" : " dpi, mm"));
            RecordingDevice device({dpi, dpi, 8 * dpi, 10 * dpi});
            device.keepsCurves = true;
            const Margins margins{0.2f, 0.3f};
            ASSERT_TRUE(PrintTestSheet(0, PrintOptions{}, margins, isInch, device).ok);
            const double step = isInch ? 1.0 / 8 : 1 / 25.4;
            int across = 0, down = 0;
            for (const RecordedPath& tick : device.page(0).All<RecordedPath>()) {
                ASSERT_EQ(tick.path.points.size(), 2u);
                const CurvePath::Point a = tick.path.points[0], b = tick.path.points[1];
                const bool vertical = a.x == b.x;
                const double at = vertical ? a.x : a.y;
                const double margin = double{vertical ? margins.xGap : margins.yGap} * dpi;
                const double k = (at + margin) / (step * dpi);
                EXPECT_NEAR(k, std::round(k), 1e-4) << at << " is no tick's place";
                (vertical ? across : down) += 1;
            }
            EXPECT_GT(across, 50);
            EXPECT_GT(down, 50);
        }
}

}  // namespace
}  // namespace placardo
