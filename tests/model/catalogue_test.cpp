#include "model/catalogue.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

TEST(Catalogue, OnlyGeneralAndEcSymbolsHaveSymbols) {
    const int16_t expected[kNumCategories] = {18, 0, 0, 0, 0, 4, 0, 0};
    for (int c = 0; c < kNumCategories; ++c) EXPECT_EQ(NumSymbol[c], expected[c]) << c;
    EXPECT_EQ(DefaultSymbolCategory(), 0);
}

TEST(Catalogue, WidthFactorIsBoundedByItsList) {
    struct Case {
        int16_t category, index;
        float factor;
    };
    const Case cases[] = {
        {0, 10, 0.39f},  {5, 2, 2.259f}, {9, 10, 0.39f},  // outside 1..7: General's list
        {1, 47, 1.0f},   {3, 0, 0.0f},   // Transportation's one entry is 0
        {0, 18, 1.0f},   {5, 4, 1.0f},   {0, -1, 1.0f},  {2, 11, 1.0f},  // past an end: square
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolWidthFactor(c.category, c.index), c.factor) << c.category << "," << c.index;
}

}  // namespace
}  // namespace placardo
