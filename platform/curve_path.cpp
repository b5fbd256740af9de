#include "platform/curve_path.h"

#include <algorithm>
#include <cmath>

namespace placardo {
namespace {

using Point = CurvePath::Point;

// Half of one unit's step from a to b along the longer axis; none between equal points.
Point HalfStep(Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float n = 2.0f * std::max(std::fabs(dx), std::fabs(dy));
    if (n == 0.0f) return {0.0f, 0.0f};
    return {dx / n, dy / n};
}

}  // namespace

CurvePath WithThinEnds(const CurvePath& path) {
    CurvePath out = path;
    std::vector<Point>& p = out.points;
    std::size_t point = 0;  // where the element's points begin
    std::size_t first = 0;  // the sub-path's Move
    const auto end = [&](std::size_t last) {
        if (last == first) return;
        const Point a = HalfStep(p[first], path.points[first + 1]);
        p[first] = {p[first].x - a.x, p[first].y - a.y};
        const Point b = HalfStep(path.points[last - 1], path.points[last]);
        p[last] = {p[last].x - b.x, p[last].y - b.y};
    };
    for (std::size_t k = 0; k < path.kinds.size(); ++k) {
        const bool curve = path.kinds[k] == CurvePath::Kind::Curve;
        if (path.kinds[k] == CurvePath::Kind::Move) {
            if (k != 0) end(point - 1);
            first = point;
        }
        point += curve ? 3 : 1;
    }
    if (!path.points.empty()) end(point - 1);
    return out;
}

}  // namespace placardo
