// The test sheet on a recording device: the crosses and outlines where the margins put each
// insert, and rulers that count from the paper's edge in either unit.

#include "print/test_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/parts.h"
#include "tests/print/recording_device.h"

namespace placardo {
namespace {

using test::RecordingDevice;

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
        EXPECT_TRUE(HasText(page, {int((c.across - 0.25 + 0.03) * 300), int(0.12 * 300)}, c.label))
            << c.label;
    }
}

}  // namespace
}  // namespace placardo
