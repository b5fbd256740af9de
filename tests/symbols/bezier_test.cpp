/*
 * Checks curve flattening in its two modes on a surface that records calls. Collecting appends
 * device points to PSpts and counts them in Pts without drawing; drawing sends one line per piece
 * and leaves that table untouched. The cases cover the number of pieces, truncation, closeness to
 * the true curve and input that has no sensible size.
 */
#include "symbols/bezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fresh_state.h"
#include "platform/recording_surface.h"

namespace placardo {
namespace {

class Flattening : public FreshSymState {
protected:
    // The points collect mode appends for one curve; collecting must draw nothing.
    std::vector<DevicePoint> Collect(float x0, float y0, float x1, float y1, float x2, float y2,
                                     float x3, float y3) {
        SymbolState& s = state;
        // Starting at slot 0 makes Pts the number of points from this curve alone.
        s.Pts = 0;
        Bezier(state, surface_, x0, y0, x1, y1, x2, y2, x3, y3, kCollectPoints);
        EXPECT_TRUE(surface_.Calls().empty());
        EXPECT_EQ(s.Level, 0);
        return {s.PSpts.begin(), s.PSpts.begin() + s.Pts};
    }
    RecordingSurface surface_;
};

TEST_F(Flattening, StraightCurveGivesFourPiecesAtQuarters) {
    // The inner control points lie at thirds, so equal steps along the curve's parameter give
    // equal distances: a quarter of (36, 72) is (9, 18). The start point is not appended.
    EXPECT_EQ(Collect(0, 0, 12, 24, 24, 48, 36, 72),
              (std::vector<DevicePoint>{{9, 18}, {18, 36}, {27, 54}, {36, 72}}));
}

TEST_F(Flattening, DegenerateCurveGivesFourCopiesTruncatedTowardZero) {
    EXPECT_EQ(Collect(-2.7f, 3.9f, -2.7f, 3.9f, -2.7f, 3.9f, -2.7f, 3.9f),
              std::vector<DevicePoint>(4, DevicePoint{-2, 3}));
}

// Quarter circles from (R, 0) to (0, R): the piece count grows with the radius, and every
// point is on the arc up to the truncation toward the origin.
TEST_F(Flattening, QuarterCirclePiecesFollowTheTolerance) {
    const struct {
        float radius;
        std::size_t pieces;
    } cases[] = {{36, 8}, {100, 10}, {300, 16}};
    for (const auto& c : cases) {
        // 0.5523 is the usual handle length for drawing a quarter circle as one cubic.
        const float r = c.radius, k = 0.5523f * c.radius;
        const auto points = Collect(r, 0, r, k, k, r, 0, r);
        ASSERT_EQ(points.size(), c.pieces) << r;
        EXPECT_EQ(points.back(), (DevicePoint{0, static_cast<int>(r)}));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double len = std::hypot(points[i].x, points[i].y);
            EXPECT_LE(len, r + 0.1) << r << " piece " << i;
            // Truncation takes less than 1 off each axis, so at most about 1.42 off the length.
            EXPECT_GE(len, r - 1.5) << r << " piece " << i;
            if (i) {
                EXPECT_LE(points[i].x, points[i - 1].x);
                EXPECT_GE(points[i].y, points[i - 1].y);
            }
        }
    }
}

TEST_F(Flattening, DrawModeDrawsEachPieceAndLeavesThePolygonAlone) {
    SymbolState& s = state;
    s.Pts = 3;
    // Slot 3 is the next free one, so a stray append would overwrite this marker.
    s.PSpts[3] = {-9, -9};
    surface_.MoveTo(0, 0);
    Bezier(state, surface_, 0, 0, 12, 24, 24, 48, 36, 72, kDrawLines);
    EXPECT_EQ(s.Pts, 3);
    EXPECT_EQ(s.PSpts[3], (DevicePoint{-9, -9}));
    const auto lines = surface_.All<RecordedLine>();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, (DevicePoint{0, 0}));
    EXPECT_EQ(lines[0].to, (DevicePoint{9, 18}));
    EXPECT_EQ(lines[3].to, (DevicePoint{36, 72}));
}

TEST_F(Flattening, NonFiniteAndAbsurdInputEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Collect(0, 0, nan, 0, 0, 0, 0, 0).size(), 4u);
    EXPECT_EQ(Collect(0, 0, inf, inf, 0, 0, 0, 0).size(), 4u);
    // Subdivision can at most double the pieces at each level, which bounds the count; the end at
    // 1e30 is clamped to 32767.
    const auto huge = Collect(0, 0, 1e30f, 0, 0, 1e30f, 1e30f, 1e30f);
    EXPECT_LE(huge.size(), 1u << kMaxBezierLevel);
    EXPECT_EQ(huge.back(), (DevicePoint{32767, 32767}));
}

TEST(Distance, IsEuclidean) {
    EXPECT_EQ(distance(3, 0, 0, 4), 5.0f);
    EXPECT_EQ(distance(-1, -1, -1, -1), 0.0f);
}

}  // namespace
}  // namespace placardo
