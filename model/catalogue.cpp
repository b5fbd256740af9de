#include "model/catalogue.h"

namespace placardo {

const int16_t NumSymbol[kNumCategories] = {18, 0, 0, 0, 0, 4, 0, 0};

int16_t DefaultSymbolCategory() {
    for (int16_t c = 0; c < kNumCategories; ++c)
        if (NumSymbol[c] != 0) return c;
    return kNumCategories;
}

}  // namespace placardo
