/*
 * Appends a record to calls_ for each drawing call, copying the pen, brush or text state that
 * StatefulSurface holds at that moment. Selecting another pen later therefore leaves earlier
 * records unchanged, and the selection itself gets no record.
 */
#include "platform/recording_surface.h"

namespace placardo {

// A line is left out when it has no length or its pen is null; both kinds remain in calls_.
std::vector<RecordedLine> RecordingSurface::DrawnLines() const {
    std::vector<RecordedLine> out;
    for (const RecordedLine& line : All<RecordedLine>())
        if (line.from != line.to && !line.pen.null) out.push_back(line);
    return out;
}

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    calls_.emplace_back(
        RecordedRectangle{{left, top, right, bottom}, CurrentPen(), CurrentBrush()});
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom) {
    calls_.emplace_back(RecordedEllipse{{left, top, right, bottom}, CurrentPen(), CurrentBrush()});
}

void RecordingSurface::Polygon(std::span<const DevicePoint> points) {
    calls_.emplace_back(
        RecordedPolygon{{points.begin(), points.end()}, CurrentPen(), CurrentBrush()});
}

// The brush comes from the argument; the selected one is neither used nor changed.
void RecordingSurface::FillRectRegion(const DeviceRect& rect, const Brush& brush) {
    calls_.emplace_back(RecordedRectRegion{rect, brush});
}

void RecordingSurface::PaintPolygonRegion(std::span<const DevicePoint> points) {
    calls_.emplace_back(RecordedPolygonRegion{{points.begin(), points.end()}, CurrentBrush()});
}

void RecordingSurface::SetClipRect(std::optional<DeviceRect> clip) {
    calls_.emplace_back(RecordedClip{clip});
}

void RecordingSurface::MoveTo(int x, int y) {
    StatefulSurface::MoveTo(x, y);
    calls_.emplace_back(RecordedMove{{x, y}});
}

void RecordingSurface::LineTo(int x, int y) {
    // Recorded before the position moves, while CurrentPosition() is still the start: after
    // MoveTo(1, 2), LineTo(5, 2) records (1, 2) to (5, 2). Calling the base MoveTo adds no
    // RecordedMove.
    calls_.emplace_back(RecordedLine{CurrentPosition(), {x, y}, CurrentPen()});
    StatefulSurface::MoveTo(x, y);
}

// A fill uses no pen, so a fixed null pen is stored and records compare equal whichever pen is
// selected.
void RecordingSurface::FillPath(const CurvePath& path) {
    calls_.emplace_back(RecordedPath{path, true, Pen{1, kBlack, true}, CurrentBrush()});
}

void RecordingSurface::StrokePath(const CurvePath& path) {
    calls_.emplace_back(RecordedPath{path, false, CurrentPen(), Brush{kWhite, true}});
}

void RecordingSurface::TextOut(int x, int y, std::string_view text) {
    calls_.emplace_back(RecordedText{{x, y},
                                     std::string(text),
                                     CurrentFont(),
                                     halign(),
                                     valign(),
                                     textColor(),
                                     backgroundMode(),
                                     backgroundColor()});
}

}  // namespace placardo
