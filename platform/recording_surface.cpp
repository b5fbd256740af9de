#include "platform/recording_surface.h"

#include <utility>

#include "platform/qt_font.h"

namespace placardo {

RecordingSurface::RecordingSurface(const DeviceCaps& caps) : caps_(caps), qfont_(QtFontFor(font_)) {}

std::vector<RecordedLine> RecordingSurface::DrawnLines() const {
    std::vector<RecordedLine> out;
    for (const RecordedLine& line : All<RecordedLine>())
        if (line.from != line.to && !line.pen.null) out.push_back(line);
    return out;
}

Pen RecordingSurface::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush RecordingSurface::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

LogicalFont RecordingSurface::SelectFont(const LogicalFont& font) {
    if (font != font_) qfont_ = QtFontFor(font);
    return std::exchange(font_, font);
}

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    calls_.emplace_back(RecordedRectangle{{left, top, right, bottom}, pen_, brush_});
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom) {
    calls_.emplace_back(RecordedEllipse{{left, top, right, bottom}, pen_, brush_});
}

void RecordingSurface::Polygon(std::span<const DevicePoint> points) {
    calls_.emplace_back(RecordedPolygon{{points.begin(), points.end()}, pen_, brush_});
}

void RecordingSurface::FillRectRegion(const DeviceRect& rect, const Brush& brush) {
    calls_.emplace_back(RecordedRectRegion{rect, brush});
}

void RecordingSurface::PaintPolygonRegion(std::span<const DevicePoint> points) {
    calls_.emplace_back(RecordedPolygonRegion{{points.begin(), points.end()}, brush_});
}

void RecordingSurface::SetClipRect(std::optional<DeviceRect> clip) {
    calls_.emplace_back(RecordedClip{clip});
}

void RecordingSurface::MoveTo(int x, int y) {
    position_ = {x, y};
    calls_.emplace_back(RecordedMove{position_});
}

void RecordingSurface::LineTo(int x, int y) {
    calls_.emplace_back(RecordedLine{position_, {x, y}, pen_});
    position_ = {x, y};
}

void RecordingSurface::SetTextAlign(HAlign horizontal, VAlign vertical) {
    halign_ = horizontal;
    valign_ = vertical;
}

void RecordingSurface::TextOut(int x, int y, std::string_view text) {
    calls_.emplace_back(RecordedText{{x, y}, std::string(text), font_, halign_, valign_, textColor_,
                                     backgroundMode_, backgroundColor_});
}

TextSize RecordingSurface::GetTextExtent(std::string_view text) { return ExtentOf(qfont_, text); }

FontMetrics RecordingSurface::GetTextMetrics() { return MetricsOf(qfont_); }

}  // namespace placardo
