#pragma once
// The font faces offered for text lines, in the order the system reports its families, and the
// default face of new lines. Faces are whole family names, UTF-8; a family that a line's face
// field cannot name exactly is not offered.

#include <string>
#include <string_view>
#include <vector>

namespace placardo {

inline constexpr std::size_t kCurFontWidth = 20;

struct FontList {
    int numFonts = 0;                // families counted
    std::vector<std::string> slots;  // distinct faces, then "END"
    std::string curFont;             // "Helvetica" when installed, else "Arial"

    // Face n as GetFont would load it: "END" at and after the end marker.
    std::string_view GetFont(std::size_t n) const;
    // The faces before the first "END", as every reader walks them.
    std::vector<std::string_view> Faces() const;
};

FontList BuildFontList(const std::vector<std::string>& families);

}  // namespace placardo
