/*
 * Checks the recorded drawing calls in order and describes the first one that leaves the device
 * range. A visitor has one overload for each kind of call; an empty string means that call passed,
 * and the search goes on. Coordinates are checked before the pen, so a call with both wrong is
 * reported by its position.
 */
#include "fuzz/device_bounds.h"

#include <cmath>
#include <variant>

#include "model/device_units.h"

namespace placardo::fuzz {
namespace {

// Symmetric: with a limit of 32767, -32768 is refused although 16 bits could hold it.
bool InRange(int v) { return v >= -kDeviceLimit && v <= kDeviceLimit; }
bool InDevice(DevicePoint p) { return InRange(p.x) && InRange(p.y); }
bool InDevice(const DeviceRect& r) {
    return InRange(r.left) && InRange(r.top) && InRange(r.right) && InRange(r.bottom);
}

// Appended piece by piece: g++ 12 at -O3 sees a false overlap in "literal" + std::string.
std::string Where(DevicePoint p) {
    std::string where = "(";
    where.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(")");
    return where;
}
std::string Where(const DeviceRect& r) {
    return Where(DevicePoint{r.left, r.top}) + ".." + Where(DevicePoint{r.right, r.bottom});
}

// Surfaces draw any width up to 1, negative ones too, as their thinnest line.
std::string PenFault(const Pen& pen) {
    // Only the size counts: a width of -5 passes, one of 40000 does not.
    return InRange(pen.width) ? "" : "a pen " + std::to_string(pen.width) + " wide";
}

// An empty list passes here; a caller that needs a minimum number of points checks that itself.
std::string PointsFault(const char* what, const std::vector<DevicePoint>& points) {
    for (const DevicePoint& p : points)
        if (!InDevice(p)) return std::string(what) + " through " + Where(p);
    return "";
}

struct CallFault {
    std::string operator()(const RecordedMove& m) const {
        return InDevice(m.to) ? "" : "a move to " + Where(m.to);
    }
    std::string operator()(const RecordedLine& l) const {
        if (!InDevice(l.from) || !InDevice(l.to)) return "a line to " + Where(l.to);
        return PenFault(l.pen);
    }
    std::string operator()(const RecordedRectangle& r) const {
        return InDevice(r.rect) ? PenFault(r.pen) : "a rectangle " + Where(r.rect);
    }
    std::string operator()(const RecordedEllipse& e) const {
        return InDevice(e.rect) ? PenFault(e.pen) : "an ellipse in " + Where(e.rect);
    }
    std::string operator()(const RecordedRectRegion& r) const {
        return InDevice(r.rect) ? "" : "a region " + Where(r.rect);
    }
    std::string operator()(const RecordedPolygon& p) const {
        const std::string fault = PointsFault("a polygon", p.points);
        return fault.empty() ? PenFault(p.pen) : fault;
    }
    std::string operator()(const RecordedPolygonRegion& r) const {
        // Counted first, as too few points are a fault even when each lies in range.
        if (r.points.size() < 3)
            return "a region fill of " + std::to_string(r.points.size()) + " points";
        return PointsFault("a region fill", r.points);
    }
    std::string operator()(const RecordedClip& c) const {
        // A call without a clip rectangle has nothing to check, and the test for it must come
        // before the dereference.
        return !c.clip || InDevice(*c.clip) ? "" : "a clip " + Where(*c.clip);
    }
    std::string operator()(const RecordedPath& p) const {
        // Path points are floating point. Written as a negated "within the limit" so that NaN,
        // which fails every comparison, is reported too; testing for "greater than" would let it
        // through.
        for (const CurvePath::Point& at : p.path.points)
            if (!(std::fabs(at.x) <= kDeviceLimit && std::fabs(at.y) <= kDeviceLimit))
                return "a path through " + std::to_string(at.x) + ", " + std::to_string(at.y);
        // The pen matters only for an outline, so a filled path is accepted whatever its pen
        // width.
        return p.fill ? "" : PenFault(p.pen);
    }
    std::string operator()(const RecordedText& t) const {
        if (!InDevice(t.at)) return "text at " + Where(t.at);
        if (!InRange(t.font.height)) return "a font " + std::to_string(t.font.height) + " high";
        return "";
    }
};

}  // namespace

std::string DeviceFault(const RecordingSurface& surface) {
    // Stops at the first fault, so the message belongs to the earliest bad call.
    for (const RecordedCall& call : surface.Calls()) {
        std::string fault = std::visit(CallFault{}, call);
        if (!fault.empty()) return fault;
    }
    return "";
}

}  // namespace placardo::fuzz
