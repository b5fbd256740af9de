#pragma once
// Draws symbol programs: the artwork's 72-unit box scaled to size inches, its origin at
// (baseX, baseY) in target inches (baseY is the bottom of the box; artwork y grows upward).
// Dark parts take the symbol's colour, white parts the state's BackColor. The state carries
// over from one symbol to the next (line width, current point, operand slots, tint), as part of
// how symbols look: each drawer keeps its own.

#include <cstdint>

#include "platform/surface.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_program.h"
#include "symbols/symbol_state.h"

namespace placardo {

inline constexpr int16_t kTargetScreen = 0;   // 72 device units per inch
inline constexpr int16_t kTargetPrinter = 1;  // the state's printresX/printresY per inch

void PrintSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const char* text, float size,
              ColorRef color, int16_t target);
// The same drawing from the program's words, cut beforehand; what it paints also kept in
// `record` when there is one, to be placed again with PlaceSym.
void PrintSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const SymbolProgram& program,
              float size, ColorRef color, int16_t target, SymbolDrawing* record = nullptr);
// A recorded drawing at (baseX, baseY), with the very points, pens and state PrintSym would
// leave, for the state and size it was recorded for (see SymbolDrawings).
void PlaceSym(SymbolState& s, Surface& hdc, float baseX, float baseY, const SymbolDrawing& drawing,
              float size, ColorRef color, int16_t target);

// Device units per inch of the artwork for the target: the printer's or the screen's pixels.
struct SymbolResolution {
    float x;
    float y;
};
// On a high-density screen the artwork is drawn in the screen's own pixels, so its points are
// truncated and its curves flattened at them.
SymbolResolution ResolutionOf(const SymbolState& s, const Surface& hdc, int16_t target);

// Executes one upper-cased operator word on the operand slots.
void ExecLine(SymbolState& s, Surface& hdc, const char* op, ColorRef color, int16_t target);

}  // namespace placardo
