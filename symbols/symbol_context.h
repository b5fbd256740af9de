#pragma once
// What drawing the catalogue's symbols keeps from one call to the next: the engine's state (its
// BackColor and print resolution among it), the catalogue's last results, the programs cut
// into words once and what they drew, to be placed again. Each editor, print job and run of the
// tool has its own, so each starts from a fresh one and none sees another's.

#include "model/catalogue.h"
#include "symbols/drawing_cache.h"
#include "symbols/symbol_program.h"
#include "symbols/symbol_state.h"

namespace placardo {

struct SymbolContext {
    SymbolState engine;
    CatalogueState catalogue;
    SymbolPrograms programs;
    SymbolDrawings drawings;

    // The catalogue's CurSymbol (not null) cut into words.
    const SymbolProgram& CurProgram() {
        return programs.Of(catalogue.CurSymbol, catalogue.curLogo);
    }
    // The catalogue's CurSymbol drawn, from its kept drawing where there is one.
    void DrawCurSymbol(Surface& hdc, float baseX, float baseY, float size, ColorRef color,
                       int16_t target) {
        drawings.Draw(engine, hdc, baseX, baseY, CurProgram(), size, color, target);
    }
};

}  // namespace placardo
