#pragma once
// Lines and cubic Bezier curves in device units with their fractions, for the surfaces that keep
// curves (paper, PDF, SVG), to which the symbol engine hands its curves instead of the short
// lines the screen needs.

#include <cstdint>
#include <vector>

namespace placardo {

struct CurvePath {
    enum class Kind : uint8_t { Move, Line, Curve };
    struct Point {
        float x;
        float y;
        friend bool operator==(const Point&, const Point&) = default;
    };
    std::vector<Kind> kinds;    // a Move or a Line takes one point, a Curve three
    std::vector<Point> points;  // a Curve's two control points, then its end
    void Clear() {
        kinds.clear();
        points.clear();
    }
    friend bool operator==(const CurvePath&, const CurvePath&) = default;
};

// A thin line covers its first unit whole and leaves its last one out, as on a raster: each
// sub-path starts half a step back along its first piece's longer axis and ends half a step
// short along its last one's. A sub-path of a Move alone is left as it is.
CurvePath WithThinEnds(const CurvePath& path);

}  // namespace placardo
