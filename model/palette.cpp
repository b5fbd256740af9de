/*
 * Holds the factory colours, finds an entry by its name and packs an entry into one integer. Both
 * functions work on whatever palette or entry the caller passes, so adjusted colours go through
 * the same path as the factory ones.
 */
#include "model/palette.h"

#include "model/device_units.h"
#include "model/text_codec.h"

namespace placardo {
namespace {

// An index is the position here, not the number in the name: "06 Ginger" is index 3. White has to
// stay first, as index 0 is what a failed lookup returns. Colours can repeat (Peacock Blue and
// Windsor Blue are both 49, 99, 111), so a value does not identify an entry.
const Palette kFactory = {{
    {"01 White", 255, 255, 255},        {"02 Black", 0, 0, 0},
    {"03 Warm Grey", 103, 102, 83},     {"06 Ginger", 56, 46, 5},
    {"08 Fire Red", 215, 62, 31},       {"11 Cobalt Blue", 45, 92, 176},
    {"12 Peacock Blue", 49, 99, 111},   {"13 Regal Blue", 36, 31, 97},
    {"14 Medium Grey", 75, 77, 74},     {"17 Earth Brown", 25, 25, 16},
    {"19 Terra Cotta", 101, 66, 5},     {"20 Ultra Orange", 185, 71, 25},
    {"22 Chrome Yellow", 239, 182, 41}, {"24 Wine", 74, 14, 11},
    {"27 Deep Green", 15, 130, 33},     {"28 Orbit Blue", 14, 78, 131},
    {"31 Grape", 74, 18, 126},          {"32 Champion Blue", 10, 49, 49},
    {"43 Putty", 240, 220, 182},        {"44 Architectural Brown", 68, 70, 65},
    {"46 Off White", 255, 246, 178},    {"47 Light Grey", 134, 141, 121},
    {"48 Chocolate", 28, 25, 8},        {"49 Mauve", 119, 78, 87},
    {"50 Windsor Blue", 49, 99, 111},   {"51 Deep Red", 151, 5, 45},
    {"52 Emerald Green", 33, 142, 57},  {"53 Thistle Green", 81, 114, 88},
    {"54 Graphite", 49, 52, 49},        {"55 Medium Yellow", 248, 210, 61},
    {"60 Beige", 236, 230, 197},        {"61 Raisin", 130, 35, 160},
    {"62 Silver Grey", 166, 171, 162},  {"63 Wedgewood Blue", 75, 119, 133},
    {"64 Jade Blue", 13, 71, 78},       {"65 Desert Rose", 85, 28, 41},
    {"66 Sandy Pink", 214, 185, 158},   {"67 Brick Red", 105, 23, 4},
    {"68 Shadow Green", 32, 90, 34},    {"69 American Red", 172, 43, 53},
    {"70 Lavender", 153, 128, 192},     {"71 Harvard Green", 117, 200, 137},
    {"72 Bone White", 255, 255, 255},   {"73 Empress Blue", 85, 138, 138},
    {"CUSTOM GREEN", 5, 156, 41},       {"END", 0, 0, 0},
}};

// Values wrap and are not clamped: 256 becomes 0.
uint32_t Channel(float v) { return static_cast<uint32_t>(TruncToDevice(v)) & 0xFFu; }

}  // namespace

const Palette& FactoryPalette() { return kFactory; }

int16_t GetColorIndex(const Palette& palette, std::string_view name) {
    for (int16_t i = 0; i <= kNumColors; ++i) {
        const std::string_view entry = FieldText(palette.colors[i].name);
        // Tested before the name, so looking up "END" gives 0 and not the terminator's index.
        if (entry == "END") return 0;
        if (entry == name) return i;
    }
    return 0;
}

// Red is the lowest byte: "08 Fire Red" (215, 62, 31) becomes 0x001F3ED7.
uint32_t ColorValue(const ColorEntry& entry) {
    return Channel(entry.red) | (Channel(entry.green) << 8) | (Channel(entry.blue) << 16);
}

}  // namespace placardo
