#include "model/catalogue.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

TEST(Catalogue, OnlyGeneralAndEcSymbolsHaveSymbols) {
    const int16_t expected[kNumCategories] = {18, 0, 0, 0, 0, 4, 0, 0};
    for (int c = 0; c < kNumCategories; ++c) EXPECT_EQ(NumSymbol[c], expected[c]) << c;
    EXPECT_EQ(DefaultSymbolCategory(), 0);
}

}  // namespace
}  // namespace placardo
