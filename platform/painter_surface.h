#pragma once
// The drawing surface over a QPainter on any paint device: a widget's backing image, a QImage,
// a QPrinter or a QPdfWriter. Drawing is aliased so every effect lands on whole device units.
// On an image for a high-density screen a unit is several pixels: fills cover exactly their
// units' pixels, and lines are drawn as a unit-wide band through the units' centres, so a line
// covers what its units cover at ratio 1, only sharper. On a printer or PDF writer lines are such
// bands too, each run of connected pieces one stroked path, and curves are drawn as curves;
// polygon regions everywhere hold the units whose point lies inside, so a fill meets an outline
// drawn along its edge.

#include <QList>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <optional>

#include "platform/stateful_surface.h"

class QColor;
class QPainter;

namespace placardo {

class PainterSurface final : public StatefulSurface {
public:
    // The painter must be active; caps describe its device (see CapsOf).
    PainterSurface(QPainter& painter, const DeviceCaps& caps);
    explicit PainterSurface(QPainter& painter);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    Pen SelectPen(const Pen& pen) override;
    void MoveTo(int x, int y) override;

    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const DevicePoint> points) override;
    void FillRectRegion(const DeviceRect& rect, const Brush& brush) override;
    void PaintPolygonRegion(std::span<const DevicePoint> points) override;
    void FillRects(std::span<const DeviceRect> rects, const Brush& brush) override;
    void SetClipRect(std::optional<DeviceRect> clip) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    // On a printer or PDF writer curves stay curves; a raster takes the flattened lines.
    bool KeepsCurves() const override { return vector_; }
    void FillPath(const CurvePath& path) override;
    void StrokePath(const CurvePath& path) override;
    double PixelRatio() const override { return ratio_; }
    void SetPixelUnits(bool pixels) override;
    void SetMirror(std::optional<std::pair<int, int>> columns) override;

private:
    void DrawPendingLine();
    void UsePen();
    void UseBrush(const Brush& brush);
    const QPolygon& ToPolygon(std::span<const DevicePoint> points);
    // The points moved by `shift` both ways, in one pass into a reused polygon.
    const QPolygonF& ToPolygonF(std::span<const DevicePoint> points, qreal shift);
    void ThinLine(DevicePoint from, DevicePoint to, const QColor& color);
    // Units are several pixels, so lines are geometry rather than single pixels.
    bool Banded() const { return ratio_ != 1.0 && !pixelUnits_; }
    // Lines are geometry: on a vector device (printer, PDF) there are no pixels to set.
    bool Geometric() const { return vector_ || Banded(); }
    // Where a unit's centre lies from its point. On paper the drawing moves half a dot up and
    // left, so that the centres, where lines run and fills have their edges, are whole numbers,
    // which a PDF writes shorter than fractions; a rectangle's units move with them.
    qreal Centre() const { return vector_ ? 0.0 : 0.5; }
    QRectF Units(const QRect& r) const;
    const QPainterPath& ToPainterPath(const CurvePath& path);
    void FillUnits(const QRect& r, const QColor& color);

    QPainter& painter_;
    double ratio_;
    bool vector_;
    bool pixelUnits_ = false;
    std::optional<QTransform> unmirrored_;  // the transform before SetMirror
    QPolygon polygon_;                      // reused so repeated fills do not allocate
    QPolygonF polygonF_;
    QPainterPath path_;
    QList<QRect> runs_;  // and lines
    // Consecutive pieces drawn with a wide pen, or a thin one on a vector device, drawn as one
    // line before anything else is drawn.
    QPolygon pendingLine_;
};

}  // namespace placardo
