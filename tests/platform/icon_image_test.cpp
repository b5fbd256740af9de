// Icons drawn on a surface: runs of one colour as rectangles, transparent pixels left alone.

#include "platform/icon_image.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"

namespace placardo {
namespace {

constexpr const char* kSmall[] = {
    "4 4 3 1", ". c None", "r c #FF0000", "b c #0000FF", "rr.b", "bbbb", "....", "r..r",
};

TEST(IconImageTest, DrawIconFillsEachRunOfOneColourAtItsPlace) {
    RecordingSurface surface;
    DrawIcon(surface, 10, 20, IconImage(kSmall, 4));
    const auto runs = surface.All<RecordedRectRegion>();
    const std::vector<std::pair<DeviceRect, ColorRef>> expected = {
        {{10, 20, 12, 21}, MakeColor(255, 0, 0)}, {{13, 20, 14, 21}, MakeColor(0, 0, 255)},
        {{10, 21, 14, 22}, MakeColor(0, 0, 255)}, {{10, 23, 11, 24}, MakeColor(255, 0, 0)},
        {{13, 23, 14, 24}, MakeColor(255, 0, 0)},
    };
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].rect, expected[i].first) << i;
        EXPECT_EQ(runs[i].brush.color, expected[i].second) << i;
    }

    // Twice the size repeats each pixel: the runs double.
    RecordingSurface doubled;
    DrawIcon(doubled, 0, 0, IconImage(kSmall, 8));
    const auto big = doubled.All<RecordedRectRegion>();
    ASSERT_EQ(big.size(), 10u);
    EXPECT_EQ(big[0].rect, (DeviceRect{0, 0, 4, 1}));
    EXPECT_EQ(big[2].rect, (DeviceRect{0, 1, 4, 2}));
}

}  // namespace
}  // namespace placardo
