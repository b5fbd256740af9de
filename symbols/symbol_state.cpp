/*
 * Holds one shared engine state, built at its first use.
 */
#include "symbols/symbol_state.h"

namespace placardo {

SymbolState& SymState() {
    static SymbolState state;
    return state;
}

void ResetSymState() { SymState() = SymbolState{}; }

}  // namespace placardo
