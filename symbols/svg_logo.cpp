#include "symbols/svg_logo.h"

#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/logo_library.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

// The elements of the markup as a tree, with the elements <use> draws again, to count what
// the picture draws once its references are followed.
struct Element {
    std::vector<int> children;
    QString uses;  // the id a <use> draws, or empty
};

// How many elements the picture draws from its root, each <use> counting what it draws again;
// counting stops past limit. A reference back into itself draws nothing more (nor does Qt SVG).
int DrawnElements(const std::vector<Element>& elements, const QHash<QString, std::vector<int>>& ids,
                  int limit) {
    enum class State { Unseen, Open, Done };
    std::vector<State> state(elements.size(), State::Unseen);
    std::vector<int> drawn(elements.size(), 0);
    const auto saturated = [limit](int a, int b) { return std::min(a + b, limit + 1); };
    // What an element draws below it: its children, then what it uses, every element of that
    // id (-1 past the last).
    const auto below = [&](const Element& e, std::size_t n) {
        if (n < e.children.size()) return e.children[n];
        n -= e.children.size();
        const auto ref = e.uses.isEmpty() ? ids.end() : ids.find(e.uses);
        return ref != ids.end() && n < ref->size() ? (*ref)[n] : -1;
    };
    // Depth first without recursion: a chain of references may be as long as the file.
    std::vector<std::pair<int, std::size_t>> stack = {{0, 0}};
    state[0] = State::Open;
    drawn[0] = 1;
    while (!stack.empty()) {
        const auto [at, n] = stack.back();
        const int child = below(elements[static_cast<std::size_t>(at)], n);
        if (child < 0) {
            state[static_cast<std::size_t>(at)] = State::Done;
            stack.pop_back();
            if (!stack.empty()) {
                const auto up = static_cast<std::size_t>(stack.back().first);
                drawn[up] = saturated(drawn[up], drawn[static_cast<std::size_t>(at)]);
            }
            continue;
        }
        ++stack.back().second;
        const auto c = static_cast<std::size_t>(child);
        if (state[c] == State::Unseen) {
            state[c] = State::Open;
            drawn[c] = 1;
            stack.emplace_back(child, 0);
        } else if (state[c] == State::Done) {
            drawn[static_cast<std::size_t>(at)] =
                saturated(drawn[static_cast<std::size_t>(at)], drawn[c]);
        }
    }
    return drawn[0];
}

// The markup is read once before Qt SVG sees it: the picture must stand alone and stay small.
bool CheckMarkup(const QByteArray& svg, std::string& error) {
    if (svg.size() > kMaxSvgBytes) {
        error = "it is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MB";
        return false;
    }
    QXmlStreamReader xml(svg);
    std::vector<Element> elements;
    QHash<QString, std::vector<int>> ids;
    std::vector<int> open;  // the elements not yet ended, outermost first
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                if (xml.text().contains(QLatin1String("<!ENTITY"))) {
                    error = "it declares entities";
                    return false;
                }
                break;
            case QXmlStreamReader::EntityReference:
                error = "it uses entities";
                return false;
            // Qt SVG reads the style sheet such an instruction names from the file system.
            case QXmlStreamReader::ProcessingInstruction:
                if (xml.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"),
                                                              Qt::CaseInsensitive) == 0) {
                    error = "it refers to a style sheet outside the file";
                    return false;
                }
                break;
            case QXmlStreamReader::StartElement: {
                if (static_cast<int>(elements.size()) >= kMaxSvgElements) {
                    error = "it has more than " + std::to_string(kMaxSvgElements) + " elements";
                    return false;
                }
                if (static_cast<int>(open.size()) >= kMaxSvgDepth) {
                    error = "its elements are nested deeper than " + std::to_string(kMaxSvgDepth);
                    return false;
                }
                if (xml.name() == QLatin1String("image")) {
                    error = "it holds a bitmap image, and a logo is drawn from shapes alone";
                    return false;
                }
                const int index = static_cast<int>(elements.size());
                Element& e = elements.emplace_back();
                if (!open.empty())
                    elements[static_cast<std::size_t>(open.back())].children.push_back(index);
                open.push_back(index);
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == QLatin1String("id")) ids[a.value().toString()].push_back(index);
                    if (a.name() != QLatin1String("href")) continue;
                    if (!a.value().startsWith(u'#')) {
                        error = "it refers to \"" + a.value().toString().left(80).toStdString() +
                                "\" outside the file";
                        return false;
                    }
                    if (xml.name() == QLatin1String("use")) e.uses = a.value().mid(1).toString();
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            default:
                break;
        }
    }
    if (xml.hasError()) {
        error = "it is not well-formed XML (line " + std::to_string(xml.lineNumber()) + ": " +
                xml.errorString().toStdString() + ")";
        return false;
    }
    if (!elements.empty() && DrawnElements(elements, ids, kMaxSvgElements) > kMaxSvgElements) {
        error = "through its <use> references it draws more than " +
                std::to_string(kMaxSvgElements) + " elements";
        return false;
    }
    return true;
}

struct Shape {
    QPainterPath path;  // in the picture's coordinates, y downward
    QColor colour;
};

bool HasCurves(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement) return true;
    return false;
}

// One segment of a path: a line, or a cubic curve through c1 and c2.
struct Segment {
    QPointF from, c1, c2, to;
    bool curve = false;
};

// The segments of each sub-path, those of no length left out.
std::vector<std::vector<Segment>> Subpaths(const QPainterPath& path) {
    std::vector<std::vector<Segment>> out;
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || out.empty()) out.emplace_back();
        if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const Segment curve{at, e, path.elementAt(i + 1), path.elementAt(i + 2), true};
            if (curve.c1 != at || curve.c2 != at || curve.to != at) out.back().push_back(curve);
            at = curve.to;
            i += 2;
        } else {
            if (e.isLineTo() && QPointF(e) != at) out.back().push_back({at, at, e, e, false});
            at = e;
        }
    }
    return out;
}

QPointF Unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}
// The way a segment leaves its start and reaches its end.
QPointF StartDirection(const Segment& s) {
    for (const QPointF p : {s.c1, s.c2, s.to})
        if (p != s.from) return Unit(p - s.from);
    return {};
}
QPointF EndDirection(const Segment& s) {
    for (const QPointF p : {s.c2, s.c1, s.from})
        if (p != s.to) return Unit(s.to - p);
    return {};
}

QPainterPath SegmentPath(const Segment& s) {
    QPainterPath path(s.from);
    if (s.curve)
        path.cubicTo(s.c1, s.c2, s.to);
    else
        path.lineTo(s.to);
    return path;
}

QPainterPath Polyline(std::initializer_list<QPointF> points) {
    QPainterPath path(*points.begin());
    for (auto p = points.begin() + 1; p != points.end(); ++p) path.lineTo(*p);
    return path;
}

// The outlines a stroke covers, each to be filled even-odd on its own, in device coordinates.
// The stroker's outline of a whole path overlaps itself at joins, being meant for the nonzero
// rule. Of straight lines it is simplified into plain outlines. Curves would flatten into more
// segments than a shape holds, so then each segment is stroked alone, and each join and each
// end is drawn apart over it. (Dashes would start again on every segment: a dashed stroke of
// curves keeps the stroker's outline.)
std::vector<QPainterPath> StrokeOutlines(const QPainterPath& path, const QPen& pen,
                                         const QTransform& device) {
    const QPainterPath whole = QPainterPathStroker(pen).createStroke(path);
    if (!HasCurves(whole)) return {device.map(whole).simplified()};
    if (pen.style() != Qt::SolidLine) return {device.map(whole)};
    QPainterPathStroker flat(pen);
    flat.setCapStyle(Qt::FlatCap);
    const QPainterPathStroker capped(pen);
    const double stub = pen.widthF() / 100;
    std::vector<QPainterPath> out;
    const auto add = [&](const QPainterPathStroker& stroker, const QPainterPath& centre) {
        out.push_back(device.map(stroker.createStroke(centre)));
    };
    // A join's own outline overlaps as much as the join covers: a round one is the disc the two
    // segments' outlines leave the outer part of, the others are straight and simplified.
    const auto join = [&](QPointF from, QPointF at, QPointF to) {
        QPainterPath disc;
        disc.addEllipse(at, pen.widthF() / 2, pen.widthF() / 2);
        out.push_back(pen.joinStyle() == Qt::RoundJoin
                          ? device.map(disc)
                          : device.map(flat.createStroke(Polyline({from, at, to}))).simplified());
    };
    for (const std::vector<Segment>& segments : Subpaths(path)) {
        if (segments.empty()) continue;
        const bool closed = segments.front().from == segments.back().to;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& s = segments[i];
            add(flat, SegmentPath(s));
            const Segment* next = i + 1 < segments.size() ? &segments[i + 1]
                                  : closed                ? &segments.front()
                                                          : nullptr;
            if (next)
                join(s.to - EndDirection(s) * stub, s.to, s.to + StartDirection(*next) * stub);
        }
        if (closed || pen.capStyle() == Qt::FlatCap) continue;
        const Segment &first = segments.front(), &last = segments.back();
        add(capped, Polyline({first.from + StartDirection(first) * stub, first.from}));
        add(capped, Polyline({last.to - EndDirection(last) * stub, last.to}));
    }
    return out;
}

// A paint engine that keeps what is painted as filled shapes instead of pixels.
class ShapeRecorder : public QPaintEngine {
public:
    ShapeRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen) pen_ = changed.pen();
        if (dirty & DirtyBrush) brush_ = changed.brush();
        if (dirty & DirtyTransform) transform_ = changed.transform();
        if (dirty & DirtyOpacity) opacity_ = changed.opacity();
    }

    void drawPath(const QPainterPath& path) override { Paint(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        Paint(path, mode != PolylineMode);
    }

    // Bitmaps were refused with the markup.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    std::vector<Shape> shapes;

private:
    void Paint(const QPainterPath& path, bool fill) {
        if (fill && brush_.style() != Qt::NoBrush) Add(transform_.map(path), Colour(brush_));
        if (pen_.style() != Qt::NoPen && pen_.widthF() > 0)
            for (const QPainterPath& outline : StrokeOutlines(path, pen_, transform_))
                Add(outline, Colour(pen_.brush()));
    }
    // A gradient is painted in its first colour.
    static QColor Colour(const QBrush& brush) {
        if (const QGradient* g = brush.gradient(); g && !g->stops().isEmpty())
            return g->stops().first().second;
        return brush.color();
    }
    void Add(const QPainterPath& path, QColor colour) {
        if (colour.alphaF() * opacity_ < 0.5 || path.isEmpty()) return;
        shapes.push_back({path, colour});
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    qreal opacity_ = 1.0;
};

class ShapeDevice : public QPaintDevice {
public:
    explicit ShapeDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    ShapeRecorder& recorder() { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 72;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 1 << 24;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return size_.width() * 254 / 720;  // the physical sizes, in millimetres
        }
    }

private:
    QSize size_;
    mutable ShapeRecorder engine_;
};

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
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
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
    ShapeDevice device(size.toSize().expandedTo({1, 1}));
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    std::vector<Shape>& shapes = device.recorder().shapes;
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
