/*
 * Pins the part tables and the functions that turn inches into pixels and font names into size
 * ratios. A part is an index from 0 to 12 shared by the name, size, position and scale tables, so
 * a row moved in one of them must move in the others. The menu tables have separators between
 * groups and so use their own row numbers.
 */
#include "model/parts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace placardo {
namespace {

TEST(Parts, TablesEndWithEndMarkers) {
    EXPECT_STREQ(partname[13], "END");
    EXPECT_STREQ(partSize[13], "END");
    EXPECT_STREQ(partSizeM[13], "END");
    EXPECT_STREQ(inchMenu[16], "END");
    EXPECT_STREQ(metricMenu[16], "END");
}

TEST(Parts, SheetPositionsIncludingTheQuirks) {
    EXPECT_FLOAT_EQ(partbase[0][1][1], 2.4275f);
    EXPECT_FLOAT_EQ(partbase[10][17][0], 4.5f);
    EXPECT_FLOAT_EQ(partbase[10][17][1], 9.5f);
    EXPECT_FLOAT_EQ(partbase[10][15][1], 7.5f);
    EXPECT_FLOAT_EQ(partbase[10][16][0], 0.5f);
    EXPECT_FLOAT_EQ(partbase[10][16][1], 8.5f);
    EXPECT_FLOAT_EQ(partbase[6][17][0], 8.0625f);
    EXPECT_FLOAT_EQ(partbase[6][17][1], 7.515625f);
    EXPECT_FLOAT_EQ(partbase[8][14][1], 7.3125f);
    EXPECT_FLOAT_EQ(partbase[9][6][1], 6.7344f);
    EXPECT_FLOAT_EQ(partbase[4][0][0], 1.4609f);
    EXPECT_FLOAT_EQ(partbase[12][4][1], 6.5f);
    // Every used pair is on the sheet; every unused pair is 0.
    for (int p = 0; p < kNumParts; ++p) {
        for (int k = 0; k < kMaxSheetPositions; ++k) {
            // partnumber tells how many pairs are in use; a 0 coordinate can't, since a used one
            // may be 0, as at partbase[7][0][1].
            const bool used = k < partnumber[p];
            if (used) {
                EXPECT_GE(partbase[p][k][0], 0.0f) << partname[p] << " " << k;
                EXPECT_LT(partbase[p][k][1], 14.0f) << partname[p] << " " << k;
            } else {
                EXPECT_EQ(partbase[p][k][0], 0.0f) << partname[p] << " " << k;
                EXPECT_EQ(partbase[p][k][1], 0.0f) << partname[p] << " " << k;
            }
        }
    }
    EXPECT_GT(partbase[6][1][0], 0.0f);
    EXPECT_EQ(partbase[7][0][1], 0.0f) << "PLMS18's first insert sits at the top edge";
}

TEST(Parts, MenuLabelsJoinCodeTabAndSize) {
    EXPECT_STREQ(inchMenu[0], "PLS158\t(1.5\" x 8\")");
    EXPECT_STREQ(metricMenu[0], "PLS158\t(38mm x 203mm)");
    EXPECT_STREQ(metricMenu[8], "PLMS18\t(25mm x 203mm)");
    // Order and grouping: parts 0-5, separator, 6-7, separator, 8-9, separator, 10-12.
    const int partAt[16] = {0, 1, 2, 3, 4, 5, -1, 6, 7, -1, 8, 9, -1, 10, 11, 12};
    for (int k = 0; k < 16; ++k) {
        if (partAt[k] < 0) {
            EXPECT_STREQ(inchMenu[k], "SEPARATOR");
            EXPECT_STREQ(metricMenu[k], "SEPARATOR");
            continue;
        }
        const int p = partAt[k];
        EXPECT_EQ(inchMenu[k], std::string(partname[p]) + "\t(" + partSize[p] + ")");
        EXPECT_EQ(metricMenu[k], std::string(partname[p]) + "\t(" + partSizeM[p] + ")");
    }
}

TEST(Parts, DrawAreaPixelSizes) {
    struct Case {
        int part;
        float globalScale;
        int height, width;
    };
    const Case cases[] = {
        {0, 1.0f, 86, 438},   // 86.4 x 438.75
        {10, 1.0f, 61, 428},  // 61.2 x 428.4
        {6, 1.0f, 67, 432},
        {3, 1.0f, 217, 217},  // 8.06 x 72 x 0.375 = 217.62
    };
    // Inches x 72 x the part's scale, cut to a whole number: part 0 is 8.125 x 72 x 0.75 = 438.75
    // wide, hence 438.
    for (const Case& c : cases) {
        EXPECT_EQ(InchesToPixels(PartHeight(c.part), c.part, c.globalScale), c.height) << c.part;
        EXPECT_EQ(InchesToPixels(PartWidth(c.part), c.part, c.globalScale), c.width) << c.part;
    }
}

TEST(Parts, PixelsTruncateTowardZeroAndStayInDeviceRange) {
    EXPECT_EQ(InchesToPixels(-0.5f, 6, 1.0f), -36);
    // -0.72 becomes 0, not -1 as rounding down would give.
    EXPECT_EQ(InchesToPixels(-0.01f, 6, 1.0f), 0);
    // The limit has to apply before the conversion, as casting a float outside int's range is
    // undefined behaviour; NaN needs its own answer, 0.
    EXPECT_EQ(InchesToPixels(1e30f, 6, 1.0f), 32767);
    EXPECT_EQ(InchesToPixels(-1e30f, 6, 1.0f), -32767);
    EXPECT_EQ(InchesToPixels(std::numeric_limits<float>::quiet_NaN(), 6, 1.0f), 0);
}

TEST(Parts, FontRatios) {
    EXPECT_FLOAT_EQ(GetDisplayRatio("Arial"), 123.21f);
    // The two Courier names differ on screen, 1.1 against 1.15, but share one factor in print.
    EXPECT_FLOAT_EQ(GetDisplayRatio("Courier"), 123.21f * 1.1f);
    EXPECT_FLOAT_EQ(GetDisplayRatio("Courier New"), 123.21f * 1.15f);
    EXPECT_FLOAT_EQ(GetDisplayRatio("courier new"), 123.21f) << "the comparison is case-sensitive";
    EXPECT_FLOAT_EQ(GetPrintRatio("Arial"), 1.6f);
    EXPECT_FLOAT_EQ(GetPrintRatio("Courier"), 1.6f * 1.333333f);
    EXPECT_FLOAT_EQ(GetPrintRatio("Courier New"), 1.6f * 1.333333f);
    // Courier New, 0.5 inch, on PLMS16: 70.85 truncates to 70.
    EXPECT_EQ(static_cast<int>(0.5f * GetDisplayRatio("Courier New") * scale[6]), 70);
}

TEST(Parts, FindByCodeIgnoresCase) {
    EXPECT_EQ(FindPartByCode("PLS44"), 1);
    EXPECT_EQ(FindPartByCode("nr 35"), 10);
    EXPECT_EQ(FindPartByCode("K-100"), 9);
    // The space counts, although case doesn't; the end marker and an empty code are no parts, so
    // they give -1 too.
    EXPECT_EQ(FindPartByCode("NR35"), -1);
    EXPECT_EQ(FindPartByCode("END"), -1);
    EXPECT_EQ(FindPartByCode(""), -1);
}

}  // namespace
}  // namespace placardo
