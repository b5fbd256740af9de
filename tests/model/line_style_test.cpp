// The four styles of a text line against the record's weight and italic flag.

#include "model/line_style.h"

#include <gtest/gtest.h>

#include "platform/surface.h"

namespace placardo {
namespace {

TEST(LineStyleTest, EachStyleIsAWeightAndAFlagAndReadsBackAsItself) {
    const struct {
        int style;
        int16_t weight;
        int16_t italic;
    } cases[] = {
        {0, kWeightPlain, 0}, {1, kWeightBold, 0}, {2, kWeightPlain, 1}, {3, kWeightBold, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Sign s = EmptySign();
        SetLineStyle(s, 3, c.style);
        EXPECT_EQ(s.lineWeight[3], c.weight);
        EXPECT_EQ(s.lineItalic[3], c.italic);
        EXPECT_EQ(LineStyle(s, 3), c.style);
    }
}

// A damaged record may hold any weight or flag: only bold and 1 count.
TEST(LineStyleTest, OtherWeightsAndFlagsReadAsPlainAndUpright) {
    Sign s = EmptySign();
    s.lineWeight[0] = 700;
    s.lineItalic[0] = 2;
    EXPECT_EQ(LineStyle(s, 0), 0);
}

}  // namespace
}  // namespace placardo
