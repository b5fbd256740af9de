#pragma once
// The text of every program the catalogue lists, category by category, for the tests that draw
// each of them two ways.

#include <string>
#include <vector>

#include "model/catalogue.h"

namespace placardo {

inline void AppendCataloguePrograms(std::vector<std::string>& programs) {
    CatalogueState catalogue;
    for (int16_t c = 0; c < kNumCategories; ++c)
        for (const int16_t i : ListedSymbols(c)) {
            GetSymbol(catalogue, i, c);
            programs.emplace_back(catalogue.CurSymbol);
        }
}

}  // namespace placardo
