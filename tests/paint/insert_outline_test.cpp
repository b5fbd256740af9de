// An insert's outline: the rectangle of a square insert, and for rounded corners a polygon
// whose corners are quarter circles of the radius about points the radius inside the insert.

#include "paint/insert_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/recording_surface.h"

namespace placardo {
namespace {

// 100 device units an inch, from a corner of the page at (10, 20).
DevicePoint Place(double x, double y) {
    return {10 + static_cast<int>(std::lround(x * 100)),
            20 + static_cast<int>(std::lround(y * 100))};
}

TEST(InsertOutline, SquareInsertsAreRectanglesAndRoundedOnesFollowTheirCorners) {
    RecordingSurface square;
    DrawInsertOutline(square, {3.5, 2.0, 0.0}, 0.5, 0.25, Place);
    ASSERT_EQ(square.Calls().size(), 1u);
    EXPECT_EQ(square.All<RecordedRectangle>().at(0).rect, (DeviceRect{60, 45, 410, 245}));

    RecordingSurface rounded;
    DrawInsertOutline(rounded, {3.5, 2.0, 0.25}, 0.5, 0.25, Place);
    ASSERT_EQ(rounded.Calls().size(), 1u);
    const std::vector<DevicePoint> points = rounded.All<RecordedPolygon>().at(0).points;
    ASSERT_GT(points.size(), 20u) << "each corner in several pieces";
    const auto [left, right] = std::minmax_element(
        points.begin(), points.end(), [](DevicePoint a, DevicePoint b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(
        points.begin(), points.end(), [](DevicePoint a, DevicePoint b) { return a.y < b.y; });
    EXPECT_EQ((DeviceRect{left->x, top->y, right->x, bottom->y}), (DeviceRect{60, 45, 410, 245}))
        << "the same place and size as the square insert's";
    // Every point lies on a corner's circle of 25 units (the straight edges join the arcs'
    // ends), never at a sharp corner.
    const DevicePoint centres[4] = {{85, 70}, {385, 70}, {385, 220}, {85, 220}};
    for (const DevicePoint p : points) {
        double nearest = 1e9;
        for (const DevicePoint c : centres)
            nearest = std::min(nearest, std::abs(std::hypot(p.x - c.x, p.y - c.y) - 25));
        EXPECT_LE(nearest, 1.0) << p.x << "," << p.y;
        EXPECT_FALSE((p.x == 60 || p.x == 410) && (p.y == 45 || p.y == 245)) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace placardo
