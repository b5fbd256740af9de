/*
 * Keeps icons as XPM text inside the program and returns one by its exact name, so no picture file
 * has to be found at run time.
 */
#include "resources/icons.h"

#include <array>

namespace placardo {
namespace {

// A sign plate with a rule, a line and the red corner of the title screen.
constexpr const char* kPlacardo[] = {
    "32 32 5 1",
    ". c None",
    "k c #000000",
    "w c #FFFFFF",
    "r c #FF0000",
    "b c #0000FF",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    ".kwwwwwwwwwwwwwwwwwwwrwwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwwwrrrwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwrrrrrwwwwwwwk.",
    ".kwwbbbbbbbbbbbwwrrrrrrrwwwwwwk.",
    ".kwwbbbbbbbbbbbrrrrrrrrrwwwwwwk.",
    ".kwwbbbbbbbbbbbrrrrrrrrrrwwwwwk.",
    ".kwwwwwwwwwwrrrrrrrrrrrrrrwwwwk.",
    ".kwwwwwwwwwrrrrrrrrrrrrrrrwwwwk.",
    ".kwwwwwwwwrrrrrrrrrrrrrrrrrwwwk.",
    ".kwwwwwwwwwrrrrrrrrrrrrrrrrwwwk.",
    ".kwwwwwwwwwrrrrrrrrrrrrrrrrrwwk.",
    ".kwwwwwwwwwrrrrrrrrrrrrrrrrrwwk.",
    ".kwwwwwwwwwwrrrrrrrrrrrrrrrrrwk.",
    ".kwwwwwwwwwwrrrrrrrrrrrrrrrrrwk.",
    ".kwwkkkkkkkkrrrrrrrrrrrrrrrrrrk.",
    ".kwwkkkkkkkkwrrrrrrrrrrrrrrrrrk.",
    ".kwwkkkkkkkkwrrrrrrrrrrrrrrrrrk.",
    ".kwwwwwwwwwwwrrrrrrrrrrrrrrrrrk.",
    ".kwwwwwwwwwwwwrrrrrrrrrrrrrrrrk.",
    ".kwwwwwwwwwwwwrrrrrrrrrrrrrrrrk.",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// Pairs a name with the first of its XPM rows. No row count is stored, so a reader depends on the
// header string: "32 32 5 1" announces 32 columns, 32 rows, 5 colours and 1 character per pixel,
// hence 1 + 5 + 32 = 38 strings. An edit to the drawing has to keep the header in step, or a
// reader runs past the array or stops short.
struct Icon {
    std::string_view name;
    const char* const* rows;
};

constexpr std::array kIcons = {
    Icon{"Placardo", kPlacardo},
};

}  // namespace

// The rows are static data, so the caller neither copies nor frees them.
const char* const* FindIcon(std::string_view name) {
    for (const Icon& icon : kIcons)
        if (icon.name == name) return icon.rows;
    return nullptr;
}

}  // namespace placardo
