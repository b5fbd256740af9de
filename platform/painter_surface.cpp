#include "platform/painter_surface.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/qt_color.h"
#include "platform/qt_font.h"
#include "platform/text_memo.h"

namespace placardo {
namespace {

// From this width on, the consecutive pieces of a line are drawn as one: each piece alone would
// paint up to the pen's whole width squared again, so a curve of a thousand pieces drawn with a
// pen as wide as the canvas would paint the canvas a thousand times. The union of round-capped
// pieces is the line with round joins.
constexpr int kJoinedPenWidth = 64;

// What moves a polygon so that Qt, which fills the pixels whose centre lies inside, fills the
// units whose point lies inside; the bias puts points on the left and top edges inside.
constexpr qreal kToUnitPoint = 0.5 - 1.0 / 64;

QRect Normalized(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

// Half of one unit's step from a to b along the longer axis.
QPointF HalfStep(QPoint a, QPoint b) {
    const QPoint d = b - a;
    return QPointF(d) / (2.0 * std::max(std::abs(d.x()), std::abs(d.y())));
}

// i/n of the way along d, to the nearest unit.
int Along(int i, int d, int n) {
    const auto q = static_cast<int>((2LL * i * std::abs(d) + n) / (2LL * n));
    return d < 0 ? -q : q;
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, const DeviceCaps& caps)
    : StatefulSurface(caps),
      painter_(painter),
      ratio_(painter.device()->devicePixelRatio()),
      vector_(painter.paintEngine()->type() != QPaintEngine::Raster) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterSurface::PainterSurface(QPainter& painter)
    : PainterSurface(painter, CapsOf(*painter.device())) {}

PainterSurface::~PainterSurface() { DrawPendingLine(); }

Pen PainterSurface::SelectPen(const Pen& pen) {
    DrawPendingLine();
    return StatefulSurface::SelectPen(pen);
}

void PainterSurface::MoveTo(int x, int y) {
    DrawPendingLine();
    StatefulSurface::MoveTo(x, y);
}

// Through the units' centres. A thin line covers its first unit whole and leaves its last one
// out, as on a raster: it starts half a step back along its first piece's longer axis and ends
// half a step short along its last one's.
void PainterSurface::DrawPendingLine() {
    if (pendingLine_.isEmpty()) return;
    UsePen();
    QPolygonF line = QPolygonF(pendingLine_).translated(Centre(), Centre());
    if (CurrentPen().width <= 1) {
        const qsizetype last = line.size() - 1;
        line[0] -= HalfStep(pendingLine_[0], pendingLine_[1]);
        line[last] -= HalfStep(pendingLine_[last - 1], pendingLine_[last]);
    }
    painter_.drawPolyline(line);
    pendingLine_.clear();
}

// Width 0 or 1 is Qt's cosmetic pen; a flat cap leaves the end pixel of a line uncovered. A
// cosmetic pen is one device pixel at any ratio and a hairline on paper, so geometric lines
// take a pen one unit wide.
void PainterSurface::UsePen() {
    const Pen& pen = CurrentPen();
    if (pen.null)
        painter_.setPen(Qt::NoPen);
    else if (pen.width <= 1 && Geometric())
        painter_.setPen(QPen(QtColor(pen.color), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else if (pen.width <= 1)
        painter_.setPen(QPen(QtColor(pen.color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        painter_.setPen(
            QPen(QtColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PainterSurface::UseBrush(const Brush& brush) {
    if (brush.null)
        painter_.setBrush(Qt::NoBrush);
    else
        painter_.setBrush(QBrush(QtColor(brush.color)));
}

const QPolygon& PainterSurface::ToPolygon(std::span<const DevicePoint> points) {
    polygon_.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        polygon_[static_cast<qsizetype>(i)] = QPoint(points[i].x, points[i].y);
    return polygon_;
}

const QPolygonF& PainterSurface::ToPolygonF(std::span<const DevicePoint> points, qreal shift) {
    polygonF_.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        polygonF_[static_cast<qsizetype>(i)] = QPointF(points[i].x + shift, points[i].y + shift);
    return polygonF_;
}

// The outline lies inside the rectangle, so right and bottom stay exclusive at any pen width.
void PainterSurface::Rectangle(int left, int top, int right, int bottom) {
    DrawPendingLine();
    const QRect r = Normalized(left, top, right, bottom);
    if (r.isEmpty()) return;
    const Pen& pen = CurrentPen();
    // An outline in the fill's own colour changes no pixel.
    const bool outlined = !pen.null && (CurrentBrush().null || CurrentBrush().color != pen.color);
    const int w = std::min({std::max(1, pen.width), (r.width() + 1) / 2, (r.height() + 1) / 2});
    const QColor c = QtColor(pen.color);
    // On paper the outline is one stroke along the middle of its width with mitred corners, over
    // the fill as far as that middle: the units of the four strips in one operation (and no
    // seams between them). Where the strips meet in the middle, the outline is all there is.
    if (vector_ && outlined) {
        if (2 * w >= r.width() || 2 * w >= r.height()) return FillUnits(r, c);
        const qreal half = w / 2.0;
        painter_.setPen(QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        UseBrush(CurrentBrush());
        painter_.drawRect(Units(r).adjusted(half, half, -half, -half));
        return;
    }
    if (!CurrentBrush().null) FillUnits(r, QtColor(CurrentBrush().color));
    if (!outlined) return;
    FillUnits(QRect(r.left(), r.top(), r.width(), w), c);
    FillUnits(QRect(r.left(), r.bottom() + 1 - w, r.width(), w), c);
    FillUnits(QRect(r.left(), r.top(), w, r.height()), c);
    FillUnits(QRect(r.right() + 1 - w, r.top(), w, r.height()), c);
}

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
    DrawPendingLine();
    const QRect r = Normalized(left, top, right, bottom);
    if (r.width() < 2 || r.height() < 2) return;
    UsePen();
    UseBrush(CurrentBrush());
    if (!Geometric()) return painter_.drawEllipse(r.adjusted(0, 0, -1, -1));
    const qreal c = Centre();
    painter_.drawEllipse(QRectF(r).adjusted(c, c, c - 1, c - 1));
}

void PainterSurface::Polygon(std::span<const DevicePoint> points) {
    DrawPendingLine();
    if (points.size() < 2) return;
    UsePen();
    UseBrush(CurrentBrush());
    if (!Geometric()) return painter_.drawPolygon(ToPolygon(points), Qt::OddEvenFill);
    painter_.drawPolygon(ToPolygonF(points, Centre()), Qt::OddEvenFill);
}

void PainterSurface::FillRectRegion(const DeviceRect& rect, const Brush& brush) {
    DrawPendingLine();
    if (brush.null) return;
    FillUnits(Normalized(rect.left, rect.top, rect.right, rect.bottom), QtColor(brush.color));
}

void PainterSurface::PaintPolygonRegion(std::span<const DevicePoint> points) {
    DrawPendingLine();
    if (points.size() < 3 || CurrentBrush().null) return;
    painter_.setPen(Qt::NoPen);
    UseBrush(CurrentBrush());
    // A region holds the units whose own point lies inside, as a line holds the units its points
    // round to. Unshifted, an outline drawn along the fill's edge leaves a seam beside it.
    const qreal shift = vector_ ? 0.0 : kToUnitPoint;
    painter_.drawPolygon(ToPolygonF(points, shift), Qt::OddEvenFill);
}

void PainterSurface::FillRects(std::span<const DeviceRect> rects, const Brush& brush) {
    DrawPendingLine();
    if (brush.null) return;
    const QColor color = QtColor(brush.color);
    if (!vector_) {
        for (const DeviceRect& r : rects)
            FillUnits(Normalized(r.left, r.top, r.right, r.bottom), color);
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const DeviceRect& r : rects)
        path.addRect(Units(Normalized(r.left, r.top, r.right, r.bottom)));
    painter_.fillPath(path, color);
}

const QPainterPath& PainterSurface::ToPainterPath(const CurvePath& path) {
    path_.clear();
    path_.setFillRule(Qt::OddEvenFill);
    const qreal c = Centre();
    const auto at = [&path, c](std::size_t k) {
        return QPointF(path.points[k].x + c, path.points[k].y + c);
    };
    std::size_t k = 0;
    for (const CurvePath::Kind kind : path.kinds) {
        switch (kind) {
            case CurvePath::Kind::Move:
                path_.moveTo(at(k++));
                break;
            case CurvePath::Kind::Line:
                path_.lineTo(at(k++));
                break;
            case CurvePath::Kind::Curve:
                path_.cubicTo(at(k), at(k + 1), at(k + 2));
                k += 3;
                break;
        }
    }
    return path_;
}

void PainterSurface::FillPath(const CurvePath& path) {
    DrawPendingLine();
    if (CurrentBrush().null) return;
    painter_.setPen(Qt::NoPen);
    UseBrush(CurrentBrush());
    painter_.drawPath(ToPainterPath(path));
}

void PainterSurface::StrokePath(const CurvePath& path) {
    DrawPendingLine();
    if (CurrentPen().null) return;
    UsePen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(ToPainterPath(CurrentPen().width <= 1 ? WithThinEnds(path) : path));
}

void PainterSurface::SetClipRect(std::optional<DeviceRect> clip) {
    DrawPendingLine();
    if (!clip) return painter_.setClipping(false);
    const QRect r = Normalized(clip->left, clip->top, clip->right, clip->bottom);
    if (vector_)
        painter_.setClipRect(Units(r));
    else
        painter_.setClipRect(r);
}

void PainterSurface::LineTo(int x, int y) {
    const DevicePoint from = CurrentPosition();
    StatefulSurface::MoveTo(x, y);
    const Pen& pen = CurrentPen();
    if (from == DevicePoint{x, y} || pen.null) return;
    // On paper the pieces of a thin line are one stroked path, which joins them without seams.
    if (pen.width >= kJoinedPenWidth || (pen.width <= 1 && vector_)) {
        if (pendingLine_.isEmpty()) pendingLine_ << QPoint(from.x, from.y);
        pendingLine_ << QPoint(x, y);
        return;
    }
    if (pen.width <= 1 && !Geometric()) return ThinLine(from, {x, y}, QtColor(pen.color));
    UsePen();
    // Through the units' centres, where the edges of fills lie.
    const QPointF a(from.x + Centre(), from.y + Centre()), b(x + Centre(), y + Centre());
    const QPointF back =
        pen.width <= 1 ? HalfStep(QPoint(from.x, from.y), QPoint(x, y)) : QPointF();
    painter_.drawLine(a - back, b - back);
}

// Qt's one-pixel lines cover the same pixels whichever way they run, leaving out the right or
// bottom end; this one covers its start and leaves out its end in every direction. It fills
// runs of whole device units in one call, which every paint engine lands exactly, and only the
// steps whose major coordinate lies on the device, so a line far off it costs nothing.
void PainterSurface::ThinLine(DevicePoint from, DevicePoint to, const QColor& color) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int start = xMajor ? from.x : from.y;
    // The device in the coordinates drawn in, through the painter's translation (a dialog's
    // sketch is drawn at the dialog's pixels) and the scale of pixel units; loosely, since a
    // device has at least as many pixels as units.
    const QPaintDevice& device = *painter_.device();
    const QRectF reach =
        painter_.worldTransform().inverted().mapRect(QRectF(0, 0, device.width(), device.height()));
    const int low = static_cast<int>(std::floor(xMajor ? reach.left() : reach.top()));
    const int high = static_cast<int>(std::ceil(xMajor ? reach.right() : reach.bottom()));
    const bool forward = (xMajor ? dx : dy) > 0;
    const int first = std::max(0, forward ? low - start : start - high + 1);
    const int last = std::min(n, forward ? high - start : start - low + 1);
    const auto at = [&](int i) {
        return QPoint(from.x + Along(i, dx, n), from.y + Along(i, dy, n));
    };
    runs_.clear();
    for (int runStart = first, i = first; i < last; ++i) {
        const QPoint end = at(i);
        const QPoint next = i + 1 < last ? at(i + 1) : end;
        if (i + 1 < last && (xMajor ? next.y() == end.y() : next.x() == end.x())) continue;
        const QPoint begin = at(runStart);
        runs_.append(QRect(QPoint(std::min(begin.x(), end.x()), std::min(begin.y(), end.y())),
                           QPoint(std::max(begin.x(), end.x()), std::max(begin.y(), end.y()))));
        runStart = i + 1;
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawRects(runs_);
}

QRectF PainterSurface::Units(const QRect& r) const {
    return vector_ ? QRectF(r).translated(-0.5, -0.5) : QRectF(r);
}

// On paper a fill is a rectangle drawn without an outline: QPainter's fillRect would save and
// restore the whole painter state around it, which costs a vector engine more than the fill.
// Every drawing call sets the pen and brush it needs, so none is put back.
void PainterSurface::FillUnits(const QRect& r, const QColor& color) {
    if (!vector_) return painter_.fillRect(r, color);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawRect(Units(r));
}

void PainterSurface::SetPixelUnits(bool pixels) {
    DrawPendingLine();
    if (pixels == pixelUnits_ || ratio_ == 1.0) return;
    pixelUnits_ = pixels;
    if (!pixels) return painter_.restore();
    painter_.save();
    painter_.scale(1 / ratio_, 1 / ratio_);
}

void PainterSurface::SetMirror(std::optional<std::pair<int, int>> columns) {
    DrawPendingLine();
    if (unmirrored_) painter_.setWorldTransform(*unmirrored_);
    unmirrored_.reset();
    if (!columns) return;
    unmirrored_ = painter_.worldTransform();
    // A dot's centre lies on its whole number on paper and half a unit right of it on a raster,
    // and column first + k trades places with second - 1 - k.
    const qreal axis = columns->first + columns->second - (vector_ ? 1.0 : 0.0);
    painter_.setWorldTransform(QTransform(-1, 0, 0, 1, axis, 0) * *unmirrored_);
}

void PainterSurface::TextOut(int x, int y, std::string_view text) {
    DrawPendingLine();
    const QString qtext = QtText(text);
    const QFontMetrics fm(qfont());
    // Measuring is shaping the text once more, and left-aligned transparent text needs no width.
    const bool opaque = backgroundMode() == BackgroundMode::Opaque;
    const int width = opaque || halign() != HAlign::Left ? fm.horizontalAdvance(qtext) : 0;
    int left = x;
    if (halign() == HAlign::Right) left = x - width;
    if (halign() == HAlign::Center) left = x - width / 2;
    // The ascent is asked of the font engine each time: text on its baseline needs it only for
    // an opaque background.
    const int baseline = valign() == VAlign::Top ? y + fm.ascent() : y;
    if (opaque) {
        const int top = baseline - fm.ascent();
        FillUnits(QRect(left, top, width, fm.height()), QtColor(backgroundColor()));
    }
    painter_.setFont(qfont());
    painter_.setPen(QtColor(textColor()));
    SharedTextMemo().DrawText(painter_, QPoint(left, baseline), qtext);
}

}  // namespace placardo
