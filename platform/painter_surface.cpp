#include "platform/painter_surface.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <utility>

#include "platform/qt_font.h"

namespace placardo {
namespace {

QColor QtColor(ColorRef c) {
    return QColor(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                  static_cast<int>(BlueOf(c)));
}

QRect Normalized(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, const DeviceCaps& caps)
    : painter_(painter), caps_(caps), qfont_(QtFontFor(font_)) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

PainterSurface::PainterSurface(QPainter& painter) : PainterSurface(painter, CapsOf(*painter.device())) {}

Pen PainterSurface::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush PainterSurface::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

LogicalFont PainterSurface::SelectFont(const LogicalFont& font) {
    if (font != font_) qfont_ = QtFontFor(font);
    return std::exchange(font_, font);
}

// Width 0 or 1 is Qt's cosmetic pen; a flat cap leaves the end pixel of a line uncovered.
void PainterSurface::UsePen() {
    if (pen_.null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    if (pen_.width <= 1) {
        QPen pen(QtColor(pen_.color), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter_.setPen(pen);
    } else {
        painter_.setPen(QPen(QtColor(pen_.color), pen_.width, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
    }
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

// The outline lies inside the rectangle, so right and bottom stay exclusive at any pen width.
void PainterSurface::Rectangle(int left, int top, int right, int bottom) {
    const QRect r = Normalized(left, top, right, bottom);
    if (r.isEmpty()) return;
    if (!brush_.null) painter_.fillRect(r, QtColor(brush_.color));
    if (pen_.null) return;
    const int w = std::min({std::max(1, pen_.width), (r.width() + 1) / 2, (r.height() + 1) / 2});
    const QColor c = QtColor(pen_.color);
    painter_.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
    painter_.fillRect(QRect(r.left(), r.bottom() + 1 - w, r.width(), w), c);
    painter_.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
    painter_.fillRect(QRect(r.right() + 1 - w, r.top(), w, r.height()), c);
}

void PainterSurface::Ellipse(int left, int top, int right, int bottom) {
    const QRect r = Normalized(left, top, right, bottom);
    if (r.width() < 2 || r.height() < 2) return;
    UsePen();
    UseBrush(brush_);
    painter_.drawEllipse(r.adjusted(0, 0, -1, -1));
}

void PainterSurface::Polygon(std::span<const DevicePoint> points) {
    if (points.size() < 2) return;
    UsePen();
    UseBrush(brush_);
    painter_.drawPolygon(ToPolygon(points), Qt::OddEvenFill);
}

void PainterSurface::FillRectRegion(const DeviceRect& rect, const Brush& brush) {
    if (brush.null) return;
    painter_.fillRect(Normalized(rect.left, rect.top, rect.right, rect.bottom), QtColor(brush.color));
}

void PainterSurface::PaintPolygonRegion(std::span<const DevicePoint> points) {
    if (points.size() < 3 || brush_.null) return;
    painter_.setPen(Qt::NoPen);
    UseBrush(brush_);
    painter_.drawPolygon(ToPolygon(points), Qt::OddEvenFill);
}

void PainterSurface::SetClipRect(std::optional<DeviceRect> clip) {
    if (clip)
        painter_.setClipRect(Normalized(clip->left, clip->top, clip->right, clip->bottom));
    else
        painter_.setClipping(false);
}

void PainterSurface::MoveTo(int x, int y) { position_ = {x, y}; }

void PainterSurface::LineTo(int x, int y) {
    const DevicePoint from = position_;
    position_ = {x, y};
    if (from == position_ || pen_.null) return;
    UsePen();
    painter_.drawLine(from.x, from.y, x, y);
}

void PainterSurface::SetTextAlign(HAlign horizontal, VAlign vertical) {
    halign_ = horizontal;
    valign_ = vertical;
}

void PainterSurface::TextOut(int x, int y, std::string_view text) {
    const QString qtext = QtText(text);
    const QFontMetrics fm(qfont_);
    const int width = fm.horizontalAdvance(qtext);
    int left = x;
    if (halign_ == HAlign::Right) left = x - width;
    if (halign_ == HAlign::Center) left = x - width / 2;
    const int top = valign_ == VAlign::Top ? y : y - fm.ascent();
    if (backgroundMode_ == BackgroundMode::Opaque)
        painter_.fillRect(QRect(left, top, width, fm.height()), QtColor(backgroundColor_));
    painter_.setFont(qfont_);
    painter_.setPen(QtColor(textColor_));
    painter_.drawText(QPoint(left, top + fm.ascent()), qtext);
}

TextSize PainterSurface::GetTextExtent(std::string_view text) { return ExtentOf(qfont_, text); }

FontMetrics PainterSurface::GetTextMetrics() { return MetricsOf(qfont_); }

}  // namespace placardo
