#pragma once
// The named colours of the sign maker's palette. The table is changeable for the life of the
// program (the colour dialog adjusts entries); the factory values stay for its Reset.

#include <cstdint>
#include <string_view>

namespace placardo {

inline constexpr int kNumColors = 45;
inline constexpr int kColorNameWidth = 26;

struct ColorEntry {
    char name[kColorNameWidth];
    float red;
    float green;
    float blue;
};

// The palette in use: 45 entries and the "END" terminator.
struct Palette {
    ColorEntry colors[kNumColors + 1];
};

// The factory palette (what hColors keeps for Reset).
const Palette& FactoryPalette();

// The index of the entry named exactly so, or 0 ("01 White") when none is.
int16_t GetColorIndex(const Palette& palette, std::string_view name);

// 0x00BBGGRR with each channel truncated to its low 8 bits.
uint32_t ColorValue(const ColorEntry& entry);

}  // namespace placardo
