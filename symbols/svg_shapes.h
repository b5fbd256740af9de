#pragma once
// What Qt SVG paints of a picture, kept as filled shapes instead of pixels: each fill in its
// colour, each stroke as the outlines it covers.

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <vector>

class QSvgRenderer;

namespace placardo {

struct Shape {
    QPainterPath path;  // in the picture's coordinates, y downward
    QColor colour;
};

// The shapes of the picture drawn `size` units large, in the order painted.
std::vector<Shape> RecordShapes(QSvgRenderer& renderer, QSizeF size);

}  // namespace placardo
