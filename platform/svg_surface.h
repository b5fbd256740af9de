#pragma once
// A surface that writes what is drawn as SVG elements, in device units, as a PDF writer's page
// lays them out: a unit's square is centred on its point, lines run through the points, polygon
// regions have their edges there. Everything taken from outside (font names, text) is escaped and
// its control characters dropped, so the markup is well-formed XML whatever a record holds and
// no value can leave its attribute. Curves are written as the curves they are. Text is text in its
// font family, anchored at the point its alignment names, so another machine's substitute font
// keeps a right-aligned line at its margin.

#include <QByteArray>
#include <QString>

#include "platform/stateful_surface.h"

namespace placardo {

// Text for XML: & < > " ' as references, control characters (which XML cannot hold, not even as
// references) dropped.
QString XmlEscaped(const QString& text);

class SvgSurface final : public StatefulSurface {
public:
    explicit SvgSurface(const DeviceCaps& caps);

    // The elements drawn so far, with any clip group closed; drawing may go on after.
    QByteArray Markup();

    void MoveTo(int x, int y) override;
    Pen SelectPen(const Pen& pen) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const DevicePoint> points) override;
    void FillRectRegion(const DeviceRect& rect, const Brush& brush) override;
    void PaintPolygonRegion(std::span<const DevicePoint> points) override;
    void FillRects(std::span<const DeviceRect> rects, const Brush& brush) override;
    void SetClipRect(std::optional<DeviceRect> clip) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    bool KeepsCurves() const override { return true; }
    void FillPath(const CurvePath& path) override;
    void StrokePath(const CurvePath& path) override;

private:
    void DrawPendingLine();
    void FillUnits(int left, int top, int right, int bottom, ColorRef color);
    // The stroke attributes of the pen in force, or stroke="none".
    QByteArray StrokeOf() const;
    QByteArray FillOf(const Brush& brush) const;
    void CloseClip();

    QByteArray out_;
    std::vector<DevicePoint> pendingLine_;  // the points of consecutive LineTo calls
    bool clipped_ = false;
    int clips_ = 0;
};

}  // namespace placardo
