#include "symbols/svg_shapes.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QSvgRenderer>
#include <cmath>

namespace placardo {
namespace {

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
    void NoteIn(std::set<std::string>& approximated) { approximated_ = &approximated; }

private:
    void Paint(const QPainterPath& path, bool fill) {
        if (fill && brush_.style() != Qt::NoBrush) Add(transform_.map(path), Colour(brush_));
        if (pen_.style() != Qt::NoPen && pen_.widthF() > 0)
            for (const QPainterPath& outline : StrokeOutlines(path, pen_, transform_))
                Add(outline, Colour(pen_.brush()));
    }
    // A gradient is painted in the average of its colours along it, each stop's colour held
    // to the ends and blended between stops.
    QColor Colour(const QBrush& brush) {
        const QGradient* g = brush.gradient();
        if (!g || g->stops().isEmpty()) return brush.color();
        const QGradientStops& stops = g->stops();
        double sum[4] = {0, 0, 0, 0};
        const auto add = [&](QColor a, QColor b, double length) {
            const double ca[4] = {a.redF(), a.greenF(), a.blueF(), a.alphaF()},
                         cb[4] = {b.redF(), b.greenF(), b.blueF(), b.alphaF()};
            for (int k = 0; k < 4; ++k) sum[k] += (ca[k] + cb[k]) / 2 * length;
        };
        add(stops.front().second, stops.front().second, stops.front().first);
        for (qsizetype i = 1; i < stops.size(); ++i) {
            add(stops[i - 1].second, stops[i].second, stops[i].first - stops[i - 1].first);
            if (stops[i].second != stops.front().second) approximated_->insert(kGradients);
        }
        add(stops.back().second, stops.back().second, 1 - stops.back().first);
        QColor average;
        average.setRgbF(static_cast<float>(sum[0]), static_cast<float>(sum[1]),
                        static_cast<float>(sum[2]), static_cast<float>(sum[3]));
        return average;
    }
    void Add(const QPainterPath& path, QColor colour) {
        colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity_));
        if (colour.alpha() == 0 || path.isEmpty()) return;
        shapes.push_back({path, colour});
    }

    static constexpr const char* kGradients = "gradients are drawn in their average colours";
    std::set<std::string>* approximated_ = nullptr;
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

}  // namespace

std::vector<Shape> RecordShapes(QSvgRenderer& renderer, QSizeF size,
                                std::set<std::string>& approximated) {
    ShapeDevice device(size.toSize().expandedTo({1, 1}));
    device.recorder().NoteIn(approximated);
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    return std::move(device.recorder().shapes);
}

}  // namespace placardo
