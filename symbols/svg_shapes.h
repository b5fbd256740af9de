#pragma once
// What Qt SVG paints of a picture, kept as filled shapes instead of pixels: each fill in its
// colour, each stroke as the outlines it covers. A gradient is painted in its average colour.

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <set>
#include <string>
#include <vector>

class QSvgRenderer;

namespace placardo {

struct Shape {
    QPainterPath path;  // in the picture's coordinates, y downward
    QColor colour;      // its alpha the shape's opacity, all the opacities it is painted with
};

// The shapes of the picture drawn `size` units large, in the order painted; what was painted in
// a colour of its own (gradients) is named in approximated.
std::vector<Shape> RecordShapes(QSvgRenderer& renderer, QSizeF size,
                                std::set<std::string>& approximated);

}  // namespace placardo
