#pragma once
// A surface that draws nothing and keeps every call with its integer device coordinates and the
// pen, brush, font and colours in force, so tests can assert exactly what a painter asked for.
// Text extents and metrics are those PainterSurface reports for the same font.

#include <variant>
#include <vector>

#include "platform/stateful_surface.h"

namespace placardo {

struct RecordedMove {
    DevicePoint to;
    friend bool operator==(const RecordedMove&, const RecordedMove&) = default;
};
// A LineTo; from == to means the call drew nothing.
struct RecordedLine {
    DevicePoint from;
    DevicePoint to;
    Pen pen;
    friend bool operator==(const RecordedLine&, const RecordedLine&) = default;
};
struct RecordedRectangle {
    DeviceRect rect;
    Pen pen;
    Brush brush;
    friend bool operator==(const RecordedRectangle&, const RecordedRectangle&) = default;
};
struct RecordedEllipse {
    DeviceRect rect;
    Pen pen;
    Brush brush;
    friend bool operator==(const RecordedEllipse&, const RecordedEllipse&) = default;
};
struct RecordedPolygon {
    std::vector<DevicePoint> points;
    Pen pen;
    Brush brush;
    friend bool operator==(const RecordedPolygon&, const RecordedPolygon&) = default;
};
struct RecordedRectRegion {
    DeviceRect rect;
    Brush brush;
    friend bool operator==(const RecordedRectRegion&, const RecordedRectRegion&) = default;
};
struct RecordedPolygonRegion {
    std::vector<DevicePoint> points;
    Brush brush;
    friend bool operator==(const RecordedPolygonRegion&, const RecordedPolygonRegion&) = default;
};
struct RecordedClip {
    std::optional<DeviceRect> clip;
    friend bool operator==(const RecordedClip&, const RecordedClip&) = default;
};
struct RecordedText {
    DevicePoint at;
    std::string text;
    LogicalFont font;
    HAlign halign;
    VAlign valign;
    ColorRef color;
    BackgroundMode mode;
    ColorRef background;
    friend bool operator==(const RecordedText&, const RecordedText&) = default;
};

// A FillPath (with the brush) or a StrokePath (with the pen), where curves are kept.
struct RecordedPath {
    CurvePath path;
    bool fill;
    Pen pen;
    Brush brush;
    friend bool operator==(const RecordedPath&, const RecordedPath&) = default;
};

using RecordedCall = std::variant<RecordedMove, RecordedLine, RecordedRectangle, RecordedEllipse,
                                  RecordedPolygon, RecordedRectRegion, RecordedPolygonRegion,
                                  RecordedClip, RecordedText, RecordedPath>;

class RecordingSurface final : public StatefulSurface {
public:
    // keepsCurves: as a printer's surface, given curves as curves; else as a raster's.
    explicit RecordingSurface(const DeviceCaps& caps = {}, bool keepsCurves = false)
        : StatefulSurface(caps), keepsCurves_(keepsCurves) {}

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

    // The calls of one kind, in order.
    template <typename T>
    std::vector<T> All() const {
        std::vector<T> out;
        for (const RecordedCall& call : calls_)
            if (const T* item = std::get_if<T>(&call)) out.push_back(*item);
        return out;
    }
    // Lines that put pixels on the device (zero-length ones do not).
    std::vector<RecordedLine> DrawnLines() const;

    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const DevicePoint> points) override;
    void FillRectRegion(const DeviceRect& rect, const Brush& brush) override;
    void PaintPolygonRegion(std::span<const DevicePoint> points) override;
    void SetClipRect(std::optional<DeviceRect> clip) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    bool KeepsCurves() const override { return keepsCurves_; }
    void FillPath(const CurvePath& path) override;
    void StrokePath(const CurvePath& path) override;

private:
    bool keepsCurves_;
    std::vector<RecordedCall> calls_;
};

}  // namespace placardo
