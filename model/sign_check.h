#pragma once
// A record from a file is never trusted: every reader goes through these bounds, and the
// warnings say what a damaged record holds, without changing a byte of it.

#include <string>
#include <vector>

#include "model/palette.h"
#include "model/sign.h"

namespace placardo {

// Counts clamped to 0..limit, so a loop over the elements in use stays inside the arrays.
int LineCount(const Sign& sign);
int SymbolCount(const Sign& sign);
int RuleCount(const Sign& sign);

// The part index, or 0 when the record's part is outside the table.
int PartOf(const Sign& sign);

// 0 left, 1 right, 2 centred; anything else is treated as left.
int JustifyOf(int16_t justify);

// A measurement of a sign beyond this many inches either way reaches past the 16-bit device
// space at the finest grid a render uses (600 dpi), so drawing it bounds it; no sheet is half
// as large.
inline constexpr float kMaxDrawnInches = 54.0f;

// What a damaged record holds, each said once: bad counts, values and texts, and measurements a
// render has to bound.
std::vector<std::string> SignWarnings(const Sign& sign, const Palette& palette);

}  // namespace placardo
