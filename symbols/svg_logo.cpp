#include "symbols/svg_logo.h"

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

#include "symbols/symbol_state.h"

namespace placardo {
namespace {

// The markup is read once before Qt SVG sees it: the picture must stand alone and stay small.
bool CheckMarkup(const QByteArray& svg, std::string& error) {
    if (svg.size() > kMaxSvgBytes) {
        error = "it is larger than " + std::to_string(kMaxSvgBytes >> 20) + " MB";
        return false;
    }
    QXmlStreamReader xml(svg);
    int elements = 0, depth = 0;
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
            case QXmlStreamReader::StartElement: {
                if (++elements > kMaxSvgElements) {
                    error = "it has more than " + std::to_string(kMaxSvgElements) + " elements";
                    return false;
                }
                if (++depth > kMaxSvgDepth) {
                    error = "its elements are nested deeper than " + std::to_string(kMaxSvgDepth);
                    return false;
                }
                if (xml.name() == QLatin1String("image")) {
                    error = "it holds a bitmap image, and a logo is drawn from shapes alone";
                    return false;
                }
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == QLatin1String("href") && !a.value().startsWith(u'#')) {
                        error = "it refers to \"" + a.value().toString().left(80).toStdString() +
                                "\" outside the file";
                        return false;
                    }
                break;
            }
            case QXmlStreamReader::EndElement:
                --depth;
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
    return true;
}

struct Shape {
    QPainterPath path;  // in the picture's coordinates, y downward
    QColor colour;
};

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
        if (fill && brush_.style() != Qt::NoBrush) Add(path, BrushColour());
        if (pen_.style() != Qt::NoPen && pen_.widthF() > 0) {
            QPainterPathStroker stroker(pen_);
            Add(stroker.createStroke(path), pen_.brush().color());
        }
    }
    // A gradient is painted in its first colour.
    QColor BrushColour() const {
        if (const QGradient* g = brush_.gradient(); g && !g->stops().isEmpty())
            return g->stops().first().second;
        return brush_.color();
    }
    void Add(const QPainterPath& path, QColor colour) {
        if (colour.alphaF() * opacity_ < 0.5 || path.isEmpty()) return;
        shapes.push_back({transform_.map(path), colour});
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

// One closed contour of a shape, as the elements of its path and its polygon for containment.
struct Contour {
    std::vector<QPainterPath::Element> elements;  // a MoveTo, then LineTo and CurveTo data
    QPolygonF polygon;
    int depth = 0;
    int parent = -1;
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

// A contour inside an even number of others starts a piece of its own; one inside an odd number
// is a hole of the innermost piece around it. Each piece becomes one even-odd fill.
std::vector<std::vector<int>> Pieces(std::vector<Contour>& contours) {
    const int n = static_cast<int>(contours.size());
    std::vector<std::vector<int>> inside(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (contours[i].polygon.isEmpty()) continue;
        const QPointF probe = contours[i].polygon.first();
        for (int j = 0; j < n; ++j)
            if (j != i && contours[j].polygon.containsPoint(probe, Qt::OddEvenFill))
                inside[static_cast<std::size_t>(i)].push_back(j);
        contours[i].depth = static_cast<int>(inside[static_cast<std::size_t>(i)].size());
    }
    std::vector<std::vector<int>> pieces;
    std::vector<int> pieceOf(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i)
        if (contours[i].depth % 2 == 0) {
            pieceOf[static_cast<std::size_t>(i)] = static_cast<int>(pieces.size());
            pieces.push_back({i});
        }
    for (int i = 0; i < n; ++i) {
        if (contours[i].depth % 2 == 0) continue;
        for (int j : inside[static_cast<std::size_t>(i)])
            if (contours[j].depth == contours[i].depth - 1 &&
                pieceOf[static_cast<std::size_t>(j)] >= 0) {
                pieces[static_cast<std::size_t>(pieceOf[static_cast<std::size_t>(j)])].push_back(i);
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
    const QSize size =
        renderer.defaultSize().expandedTo(QSize(1, 1)).boundedTo(QSize(1 << 14, 1 << 14));
    ShapeDevice device(size);
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    std::vector<Shape>& shapes = device.recorder().shapes;
    QRectF bounds;
    for (const Shape& s : shapes) bounds = bounds.united(s.path.boundingRect());
    if (shapes.empty() || bounds.width() <= 0 || bounds.height() <= 0) {
        error = "it draws no shape a symbol can hold";
        return std::nullopt;
    }
    ProgramWriter writer(bounds, oneColour);
    int pieces = 0;
    for (const Shape& s : shapes) {
        std::vector<Contour> contours = Contours(s.path);
        for (const std::vector<int>& piece : Pieces(contours)) {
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
    LogoProgram logo{writer.Finish(), static_cast<float>(bounds.width() / bounds.height())};
    if (logo.text.size() > kMaxLogoProgram) {
        error = "its program would be larger than " + std::to_string(kMaxLogoProgram >> 20) + " MB";
        return std::nullopt;
    }
    return logo;
}

}  // namespace placardo
