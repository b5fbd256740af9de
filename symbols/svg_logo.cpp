#include "symbols/svg_logo.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "model/logo_library.h"
#include "symbols/svg_markup.h"
#include "symbols/svg_shapes.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

// Where in (0, 1) one coordinate of a cubic curve turns: the roots of its derivative over 3,
// a t^2 + b t + c. A curve raised from a quadratic has a = 0 but for rounding.
std::vector<double> Turns(double p0, double p1, double p2, double p3) {
    const double a = p3 - 3 * p2 + 3 * p1 - p0, b = 2 * (p2 - 2 * p1 + p0), c = p1 - p0;
    std::vector<double> roots;
    if (std::abs(a) <= 1e-9 * (std::abs(b) + std::abs(c))) {
        if (b != 0) roots.push_back(-c / b);
    } else if (const double d = b * b - 4 * a * c; d >= 0) {
        roots.push_back((-b + std::sqrt(d)) / (2 * a));
        roots.push_back((-b - std::sqrt(d)) / (2 * a));
    }
    std::erase_if(roots, [](double t) { return !(t > 0 && t < 1); });
    return roots;
}

QPointF OnCurve(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The tight bounds of a path, each curve to its extremes. Qt's own fall short of some curves
// raised from quadratics, and its flattened outline short of others.
QRectF Bounds(const QPainterPath& path) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double left = kInf, top = kInf, right = -kInf, bottom = -kInf;
    const auto add = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    };
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPointF c1 = e, c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            for (const double t : Turns(at.x(), c1.x(), c2.x(), to.x()))
                add(OnCurve(at, c1, c2, to, t));
            for (const double t : Turns(at.y(), c1.y(), c2.y(), to.y()))
                add(OnCurve(at, c1, c2, to, t));
            at = to;
            i += 2;
        } else {
            at = e;
        }
        add(at);
    }
    return left > right ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
}

// One closed contour of a shape, as the elements of its path and its polygon for containment.
struct Contour {
    std::vector<QPainterPath::Element> elements;  // a MoveTo, then LineTo and CurveTo data
    QPolygonF polygon;
    int depth = 0;
};

std::vector<Contour> Contours(const QPainterPath& path) {
    std::vector<Contour> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || out.empty()) out.emplace_back();
        out.back().elements.push_back(e);
    }
    for (Contour& c : out) {
        QPainterPath one;
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            const QPainterPath::Element& e = c.elements[i];
            if (i == 0)
                one.moveTo(e);
            else if (e.isLineTo())
                one.lineTo(e);
            else if (e.type == QPainterPath::CurveToElement && i + 2 < c.elements.size()) {
                one.cubicTo(e, c.elements[i + 1], c.elements[i + 2]);
                i += 2;
            }
        }
        one.closeSubpath();
        c.polygon = one.toFillPolygon();
    }
    return out;
}

// +1 or -1 by the way round a contour runs, 0 when it encloses nothing.
int Turn(const QPolygonF& polygon) {
    double area = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return (area > 0) - (area < 0);
}

// Contours that bound the fill: under the nonzero rule, only those across which the winding
// number goes between zero and not zero (a contour inside another running the same way is no
// hole); under the even-odd rule, all of them.
std::vector<bool> Boundaries(const std::vector<Contour>& contours,
                             const std::vector<std::vector<int>>& inside, Qt::FillRule rule) {
    std::vector<bool> bounds(contours.size(), true);
    if (rule != Qt::WindingFill) return bounds;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        int outside = 0;
        for (const int j : inside[i])
            outside += Turn(contours[static_cast<std::size_t>(j)].polygon);
        bounds[i] = (outside != 0) != (outside + Turn(contours[i].polygon) != 0);
    }
    return bounds;
}

// Of the contours that bound the fill, one inside an even number of others starts a piece of
// its own; one inside an odd number is a hole of the innermost piece around it. Each piece
// becomes one even-odd fill.
std::vector<std::vector<int>> Pieces(std::vector<Contour>& contours, Qt::FillRule rule) {
    const std::size_t n = contours.size();
    std::vector<std::vector<int>> inside(n);
    std::vector<QRectF> boxes(n);
    for (std::size_t i = 0; i < n; ++i) boxes[i] = contours[i].polygon.boundingRect();
    for (std::size_t i = 0; i < n; ++i) {
        if (contours[i].polygon.isEmpty()) continue;
        const QPointF probe = contours[i].polygon.first();
        for (std::size_t j = 0; j < n; ++j)
            if (j != i && boxes[j].contains(probe) &&
                contours[j].polygon.containsPoint(probe, Qt::OddEvenFill))
                inside[i].push_back(static_cast<int>(j));
    }
    const std::vector<bool> bounds = Boundaries(contours, inside, rule);
    for (std::size_t i = 0; i < n; ++i) {
        std::erase_if(inside[i], [&](int j) { return !bounds[static_cast<std::size_t>(j)]; });
        contours[i].depth = static_cast<int>(inside[i].size());
    }
    std::vector<std::vector<int>> pieces;
    std::vector<int> pieceOf(n, -1);
    for (std::size_t i = 0; i < n; ++i)
        if (bounds[i] && contours[i].depth % 2 == 0) {
            pieceOf[i] = static_cast<int>(pieces.size());
            pieces.push_back({static_cast<int>(i)});
        }
    for (std::size_t i = 0; i < n; ++i) {
        if (!bounds[i] || contours[i].depth % 2 == 0) continue;
        for (const int j : inside[i])
            if (contours[static_cast<std::size_t>(j)].depth == contours[i].depth - 1 &&
                pieceOf[static_cast<std::size_t>(j)] >= 0) {
                pieces[static_cast<std::size_t>(pieceOf[static_cast<std::size_t>(j)])].push_back(
                    static_cast<int>(i));
                break;
            }
    }
    return pieces;
}

class ProgramWriter {
public:
    ProgramWriter(const QRectF& bounds, bool oneColour)
        : left_(bounds.left()),
          bottom_(bounds.bottom()),
          scale_(72.0 / bounds.height()),
          oneColour_(oneColour) {}

    // Writes one piece; false when it needs more path elements than the language holds.
    bool Piece(const std::vector<Contour>& contours, const std::vector<int>& piece, QColor colour) {
        std::string text = "newpath\r";
        int elements = 0;
        const QPointF first = contours[static_cast<std::size_t>(piece.front())].elements.front();
        for (std::size_t k = 0; k < piece.size(); ++k) {
            const Contour& c = contours[static_cast<std::size_t>(piece[k])];
            elements += WriteContour(text, c);
            // Back to the first contour's start, so the joins between contours cancel out.
            if (k > 0 && k + 1 < piece.size()) {
                text += Point(first) + " lineto\r";
                ++elements;
            }
        }
        text += "closepath\r";
        if (++elements > kPathElements) return false;
        text += "gsave " + Colour(colour) + " fill grestore\r";
        text_ += text;
        return true;
    }

    std::string Finish() const { return "/layersave save def\r" + text_ + "layersave restore\r"; }

private:
    // A contour's elements, closed exactly on its start point; returns how many it took.
    int WriteContour(std::string& text, const Contour& c) const {
        const QPointF start = c.elements.front();
        QPointF at = start;
        text += Point(start) + " moveto\r";
        int count = 1;
        for (std::size_t i = 1; i < c.elements.size(); ++i) {
            const QPainterPath::Element& e = c.elements[i];
            if (e.type == QPainterPath::CurveToElement && i + 2 < c.elements.size()) {
                text += Point(e) + " " + Point(c.elements[i + 1]) + " " + Point(c.elements[i + 2]) +
                        " curveto\r";
                at = c.elements[i + 2];
                i += 2;
            } else if (e.isLineTo()) {
                text += Point(e) + " lineto\r";
                at = e;
            } else {
                continue;
            }
            ++count;
        }
        if (Point(at) != Point(start)) {
            text += Point(start) + " lineto\r";
            ++count;
        }
        return count;
    }
    std::string Point(QPointF p) const {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.2f %.2f", (p.x() - left_) * scale_,
                      (bottom_ - p.y()) * scale_);
        return buf;
    }
    std::string Colour(QColor c) const {
        if (oneColour_) return c.lightnessF() > 0.5 ? "1 1 1 setrgbcolor" : "0 0 0 setrgbcolor";
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f setsolidcolor", c.redF(), c.greenF(),
                      c.blueF());
        return buf;
    }

    double left_, bottom_, scale_;
    bool oneColour_;
    std::string text_;
};

}  // namespace

std::optional<LogoProgram> ConvertSvgLogo(const QByteArray& svg, bool oneColour,
                                          std::string& error) {
    if (!CheckMarkup(svg, error)) return std::nullopt;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        error = "Qt SVG cannot read it as a picture";
        return std::nullopt;
    }
    // Drawn 1000 units across its longer side whatever size it asks for, so that outlines of
    // strokes are flattened finely enough however small its units.
    QSizeF asked = renderer.defaultSize();
    if (asked.isEmpty()) asked = renderer.viewBoxF().size();
    if (asked.isEmpty()) asked = QSizeF(1, 1);
    const QSizeF size = asked.scaled(1000, 1000, Qt::KeepAspectRatio);
    const std::vector<Shape> shapes = RecordShapes(renderer, size);
    QRectF bounds;
    for (const Shape& s : shapes) bounds = bounds.united(Bounds(s.path));
    if (shapes.empty() || !(bounds.width() > 0) || !(bounds.height() > 0) ||
        !std::isfinite(bounds.width()) || !std::isfinite(bounds.height())) {
        error = "it draws no shape a symbol can hold";
        return std::nullopt;
    }
    const double width = bounds.width() / bounds.height();
    if (width > kMaxLogoWidth || width < kMinLogoWidth) {
        char ratio[64];
        std::snprintf(ratio, sizeof ratio, "%.0f times as %s", width > 1 ? width : 1 / width,
                      width > 1 ? "wide as high" : "high as wide");
        error = "it is " + std::string(ratio) + ", and a logo is at most " +
                std::to_string(static_cast<int>(kMaxLogoWidth)) + " times either way";
        return std::nullopt;
    }
    ProgramWriter writer(bounds, oneColour);
    int pieces = 0;
    for (const Shape& s : shapes) {
        std::vector<Contour> contours = Contours(s.path);
        for (const std::vector<int>& piece : Pieces(contours, s.path.fillRule())) {
            if (++pieces > kMaxLogoShapes) {
                error = "it has more than " + std::to_string(kMaxLogoShapes) + " shapes";
                return std::nullopt;
            }
            if (!writer.Piece(contours, piece, s.colour)) {
                error = "one of its shapes has more than " + std::to_string(kPathElements - 1) +
                        " segments, more than a symbol's shape holds";
                return std::nullopt;
            }
        }
    }
    LogoProgram logo{writer.Finish(), static_cast<float>(width)};
    if (logo.text.size() > kMaxLogoProgram) {
        error = "its program would be larger than " + std::to_string(kMaxLogoProgram >> 20) + " MB";
        return std::nullopt;
    }
    return logo;
}

}  // namespace placardo
