// A symbol program text through the tokenizer, the interpreter and the curve flattening (or its
// curves kept, as on paper), at screen and printer resolution, onto a recording surface; the same
// program cut into words beforehand, as print jobs draw it, must draw the same calls.

#include <string>

#include "fuzz/device_bounds.h"
#include "fuzz/fuzz_entries.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo::fuzz {
namespace {

std::string CheckState(const SymbolState& s) {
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
        bool curves;  // on a surface that keeps curves, as paper and the SVG writer do
    };
    // The symbol dialog's preview placement, on screen and on 300 and 600 dpi printers.
    const Placement placements[] = {{kTargetScreen, 72, false},
                                    {kTargetPrinter, 300, false},
                                    {kTargetPrinter, 600, false},
                                    {kTargetPrinter, 300, true}};

    const SymbolProgram cut(text.c_str());
    SymbolState state;
    for (const Placement& p : placements) {
        state.printresX = state.printresY = p.dpi;
        SymbolState copy = state;
        RecordingSurface surface({}, p.curves);
        PrintSym(state, surface, 2.56f, 2.45f, text.c_str(), 1.0f, MakeColor(200, 30, 40),
                 p.target);
        std::string broken = DeviceFault(surface);
        if (broken.empty()) broken = CheckState(state);
        RecordingSurface again({}, p.curves);
        PrintSym(copy, again, 2.56f, 2.45f, cut, 1.0f, MakeColor(200, 30, 40), p.target);
        if (broken.empty() && again.Calls() != surface.Calls())
            broken = "the program cut into words drew other calls";
        if (!broken.empty())
            return broken + " at " + std::to_string(p.dpi) + " dpi" +
                   (p.curves ? " in curves" : "");
    }
    return "";
}

}  // namespace placardo::fuzz
