// A symbol program text through the tokenizer, the interpreter and the curve flattening, at
// screen and printer resolution, onto a recording surface.

#include <string>
#include <variant>

#include "fuzz/fuzz_entries.h"
#include "model/device_units.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo::fuzz {
namespace {

bool InDevice(DevicePoint p) {
    return p.x >= -kDeviceLimit && p.x <= kDeviceLimit && p.y >= -kDeviceLimit && p.y <= kDeviceLimit;
}

std::string Where(DevicePoint p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// What is wrong with one drawing call, or "".
struct CallFault {
    std::string operator()(const RecordedMove& m) const {
        return InDevice(m.to) ? "" : "a move to " + Where(m.to);
    }
    std::string operator()(const RecordedLine& l) const {
        if (!InDevice(l.from) || !InDevice(l.to)) return "a line to " + Where(l.to);
        // Surfaces draw any width up to 1, negative ones too, as their thinnest line.
        if (l.pen.width < -kDeviceLimit || l.pen.width > kDeviceLimit)
            return "a pen " + std::to_string(l.pen.width) + " wide";
        return "";
    }
    std::string operator()(const RecordedPolygonRegion& r) const {
        if (r.points.size() < 3) return "a fill of " + std::to_string(r.points.size()) + " points";
        for (const DevicePoint& p : r.points)
            if (!InDevice(p)) return "a fill through " + Where(p);
        return "";
    }
    template <typename Other>
    std::string operator()(const Other&) const {
        return "";
    }
};

std::string CheckState() {
    const SymbolState& s = SymState();
    if (s.Level != 0) return "the flattening depth did not return to 0";
    if (s.gsave < 0 || s.gsave >= kMatrixDepth) return "the matrix stack index left its 10 entries";
    if (s.Path < 0 || s.Path > kPathElements) return "the path count left its 98 elements";
    if (s.Pts < 0 || s.Pts > kMaxPolygonPoints) return "the polygon point count left its buffer";
    return "";
}

}  // namespace

std::string RunSymbol(std::span<const uint8_t> bytes) {
    // Programs are C strings: the text ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    struct Placement {
        int16_t target;
        int16_t dpi;
    };
    // The symbol dialog's preview on screen, and a sign corner on 300 and 600 dpi printers.
    const Placement placements[] = {{kTargetScreen, 72}, {kTargetPrinter, 300}, {kTargetPrinter, 600}};

    ResetSymState();
    for (const Placement& p : placements) {
        SymState().printresX = SymState().printresY = p.dpi;
        RecordingSurface surface;
        PrintSym(surface, 2.56f, 2.45f, text.c_str(), 1.0f, MakeColor(200, 30, 40), p.target);
        for (const RecordedCall& call : surface.Calls()) {
            const std::string fault = std::visit(CallFault{}, call);
            if (!fault.empty()) return fault + " at " + std::to_string(p.dpi) + " dpi";
        }
        const std::string broken = CheckState();
        if (!broken.empty()) return broken + " at " + std::to_string(p.dpi) + " dpi";
    }
    return "";
}

}  // namespace placardo::fuzz
