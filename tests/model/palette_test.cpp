/*
 * Checks colour lookup by name, the factory table and the packing of a colour into one integer.
 * Lookup and packing are chained: GetColorIndex finds the entry in a given palette and ColorValue
 * packs it, so changing an entry changes what its name yields.
 */
#include "model/palette.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

TEST(Palette, GetColorIndex) {
    const Palette& p = FactoryPalette();
    struct Case {
        const char* name;
        int index;
    };
    // A name must match exactly, case and trailing space included; a miss gives 0, the same index
    // as "01 White".
    const Case cases[] = {
        {"01 White", 0},
        {"02 Black", 1},
        {"08 Fire Red", 4},
        {"CUSTOM GREEN", 44},
        {"72 Bone White", 42},
        {"02 BLACK", 0},
        {"Black", 0},
        {"", 0},
        {"END", 0},
        {"02 Black ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetColorIndex(p, c.name), c.index) << c.name;
}

TEST(Palette, EntryLayoutAndFactoryValues) {
    const Palette& p = FactoryPalette();
    EXPECT_STREQ(p.colors[kNumColors].name, "END");
    EXPECT_STREQ(p.colors[19].name, "44 Architectural Brown");
    EXPECT_EQ(p.colors[4].red, 215.0f);
    EXPECT_EQ(p.colors[4].green, 62.0f);
    EXPECT_EQ(p.colors[4].blue, 31.0f);
    // The two pairs that share their values.
    EXPECT_EQ(ColorValue(p.colors[0]), ColorValue(p.colors[42]));
    EXPECT_EQ(ColorValue(p.colors[6]), ColorValue(p.colors[24]));
}

TEST(Palette, ColorValueTruncatesEachChannelToEightBits) {
    // Red is the lowest byte: 215, 62, 31 are D7, 3E, 1F, read backwards in 0x001F3ED7.
    EXPECT_EQ(ColorValue({"", 215, 62, 31}), 0x001F3ED7u);
    EXPECT_EQ(ColorValue({"", 127.9f, 0.5f, 255.99f}), 0x00FF007Fu);
    // 300 is 0x12C, of which the low byte 2C stays; 256 becomes 0.
    EXPECT_EQ(ColorValue({"", 256.0f, 300.0f, 0}), 0x00002C00u);
}

TEST(Palette, AnAdjustedCopyChangesEveryUseUntilReset) {
    Palette p = FactoryPalette();
    p.colors[4].red = 200;
    p.colors[4].green = 0;
    p.colors[4].blue = 0;
    EXPECT_EQ(ColorValue(p.colors[GetColorIndex(p, "08 Fire Red")]), 0x000000C8u);
    p.colors[4] = FactoryPalette().colors[4];
    EXPECT_EQ(ColorValue(p.colors[GetColorIndex(p, "08 Fire Red")]), 0x001F3ED7u);
}

}  // namespace
}  // namespace placardo
