#pragma once
// What a symbol program paints for one size, colour and engine state, kept to be placed again:
// each FILL and STROKE with its line width, colour and path in device units from the symbol's
// origin, and what the program leaves in the engine. Placing it (PlaceSym) paints what running
// the program there would, without interpreting it again.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/surface.h"
#include "symbols/symbol_state.h"

namespace placardo {

struct SymbolDrawing {
    struct Step {
        bool fill = false;  // else a stroke
        float linewidth = 0.0f;
        ColorRef color = kBlack;
        uint32_t first = 0;  // its path in `elements`
        uint32_t count = 0;
    };
    std::vector<Step> steps;
    std::vector<PathElement> elements;

    // What the program leaves in the engine besides where it ended, which placing sets anew.
    float PSNums[kOperandSlots] = {};
    Matrix Mat[kMatrixDepth] = {};
    int16_t gsave = 0;
    std::vector<PathElement> paths;
    float Linewidth = 1.0f;
    ColorRef CurColor = kBlack;
    float LastRGB[3] = {};

    void Add(bool fill, float width, ColorRef color, std::span<const PathElement> path);
    // Takes what the program left in the engine.
    void Finish(const SymbolState& s);
    // Leaves it in the engine as the program did.
    void Restore(SymbolState& s) const;
    std::span<const PathElement> PathOf(const Step& step) const {
        return std::span(elements).subspan(step.first, step.count);
    }
    std::size_t Bytes() const;
};

}  // namespace placardo
