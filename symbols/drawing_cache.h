#pragma once
// The drawings of a job's symbols on paper (a surface that keeps curves: a printer, a PDF or SVG
// file), each program interpreted once for each size, colour and engine state it is drawn in,
// and then placed (PlaceSym) on every sign that shows it: a batch draws the same few pictograms
// over and over. On a raster the lines and fills cost a hundred times what interpreting does, so
// symbols are interpreted there as before.
//
// A drawing is kept by everything that shapes it: the program's cutting (a logo replaced in the
// middle of a run is cut anew, under a serial of its own), the size, the symbol's and the
// background's colours, the target and its resolution, and what the engine carries in from the
// last symbol (operand slots, line width, tint). Where it lands is not part of it: placing adds
// the origin to every point as the interpreter does, so the points are the same to the last bit.
// What a program reads of where the last one ended (the current point) is read again when placed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

#include "platform/surface.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_program.h"
#include "symbols/symbol_state.h"

namespace placardo {

class SymbolDrawings {
public:
    // Every drawing kept together stays within this; a drawing beyond it is drawn and not kept,
    // and one that would pass it drops those kept before.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // Draws as PrintSym draws the program, on paper from the kept drawing.
    void Draw(SymbolState& s, Surface& hdc, float baseX, float baseY, const SymbolProgram& program,
              float size, ColorRef color, int16_t target);

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return drawings_.size(); }

private:
    using Key = std::array<uint32_t, 18>;
    std::map<Key, SymbolDrawing> drawings_;
    std::size_t bytes_ = 0;
};

}  // namespace placardo
