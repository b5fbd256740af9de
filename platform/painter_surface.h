#pragma once
// The drawing surface over a QPainter on any paint device: a widget's backing image, a QImage,
// a QPrinter or a QPdfWriter. Drawing is aliased so every effect lands on whole device units.

#include <QFont>
#include <QPolygon>

#include "platform/device_caps.h"
#include "platform/surface.h"

class QPainter;

namespace placardo {

class PainterSurface final : public Surface {
public:
    // The painter must be active; caps describe its device (see CapsOf).
    PainterSurface(QPainter& painter, const DeviceCaps& caps);
    explicit PainterSurface(QPainter& painter);

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    LogicalFont SelectFont(const LogicalFont& font) override;

    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const DevicePoint> points) override;
    void FillRectRegion(const DeviceRect& rect, const Brush& brush) override;
    void PaintPolygonRegion(std::span<const DevicePoint> points) override;
    void SetClipRect(std::optional<DeviceRect> clip) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    DevicePoint CurrentPosition() const override { return position_; }

    void SetTextAlign(HAlign horizontal, VAlign vertical) override;
    void SetTextColor(ColorRef color) override { textColor_ = color; }
    void SetBackgroundMode(BackgroundMode mode) override { backgroundMode_ = mode; }
    void SetBackgroundColor(ColorRef color) override { backgroundColor_ = color; }
    void TextOut(int x, int y, std::string_view text) override;
    TextSize GetTextExtent(std::string_view text) override;
    FontMetrics GetTextMetrics() override;

    int DpiX() const override { return caps_.dpiX; }
    int DpiY() const override { return caps_.dpiY; }
    int HorzRes() const override { return caps_.horzRes; }
    int VertRes() const override { return caps_.vertRes; }

private:
    void UsePen();
    void UseBrush(const Brush& brush);
    const QPolygon& ToPolygon(std::span<const DevicePoint> points);

    QPainter& painter_;
    DeviceCaps caps_;
    Pen pen_;
    Brush brush_;
    LogicalFont font_;
    QFont qfont_;
    DevicePoint position_{0, 0};
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    ColorRef textColor_ = kBlack;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    ColorRef backgroundColor_ = kWhite;
    QPolygon polygon_;  // reused so repeated fills do not allocate
};

}  // namespace placardo
