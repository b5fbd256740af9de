#pragma once
// The symbol catalogue: categories and how many symbols each offers.

#include <cstdint>

namespace placardo {

inline constexpr int kNumCategories = 8;

extern const int16_t NumSymbol[kNumCategories];

// The first category with symbols, or 8 when none has any; new symbol entries start there.
int16_t DefaultSymbolCategory();

}  // namespace placardo
