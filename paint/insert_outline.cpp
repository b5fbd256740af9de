/*
 * Works out an insert's outline in inches and passes each point through the caller's mapping just
 * before drawing. A radius of zero or less gives a plain rectangle.
 */
#include "paint/insert_outline.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "model/parts.h"

namespace placardo {

// A part without a custom entry gets square corners.
InsertShape ShapeOf(int part) {
    const CustomPart* custom = CustomPartOf(part);
    return {PartWidth(part), PartHeight(part), custom ? custom->radius : 0.0};
}

InsertShape ShapeOf(const CustomPart& part) { return {part.width, part.height, part.radius}; }

void DrawInsertOutline(Surface& dc, const InsertShape& shape, double x, double y,
                       const SheetToDevice& place) {
    const double w = shape.width;
    const double h = shape.height;
    const double r = shape.radius;
    if (r <= 0.0) {
        const DevicePoint from = place(x, y);
        const DevicePoint to = place(x + w, y + h);
        dc.Rectangle(from.x, from.y, to.x, to.y);
        return;
    }
    // Eight pieces a quarter stray less than 0.5% of the radius from the circle.
    constexpr int kPieces = 8;
    // Clockwise from the top right, with y growing downwards. The order must match the angles
    // below, or the polygon would cross itself.
    const double centres[4][2] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    std::vector<DevicePoint> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= kPieces; ++k) {
            // Corner 0 turns from -90 to 0 degrees, from (x + w - r, y) to (x + w, y + r). Joining
            // one corner's end to the next one's start draws the straight sides.
            const double a = (corner - 1 + static_cast<double>(k) / kPieces) * std::numbers::pi / 2;
            points.push_back(
                place(centres[corner][0] + r * std::cos(a), centres[corner][1] + r * std::sin(a)));
        }
    dc.Polygon(points);
}

}  // namespace placardo
