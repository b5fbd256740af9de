#include "model/font_list.h"

#include <algorithm>

#include "model/sign.h"
#include "model/text_codec.h"

namespace placardo {

namespace {

constexpr std::string_view kEnd = "END";

// A line names its face in the record's Windows-1252 field; a face the field cannot hold exactly
// would paint the line in another font.
bool FitsTheRecord(const std::string& face) {
    const std::string stored = Windows1252FromUtf8(face);
    return stored.size() < kFontWidth && Utf8FromWindows1252(stored) == face;
}

}  // namespace

std::string_view FontList::GetFont(std::size_t n) const {
    return n < slots.size() ? std::string_view(slots[n]) : kEnd;
}

std::vector<std::string_view> FontList::Faces() const {
    std::vector<std::string_view> faces;
    for (std::size_t n = 0; GetFont(n) != kEnd; ++n) faces.push_back(GetFont(n));
    return faces;
}

FontList BuildFontList(const std::vector<std::string>& families) {
    FontList list;
    list.numFonts = static_cast<int>(families.size());
    list.curFont = "Arial";
    for (const std::string& face : families) {
        if (!FitsTheRecord(face)) continue;
        if (std::find(list.slots.begin(), list.slots.end(), face) != list.slots.end()) continue;
        list.slots.push_back(face);
        if (face == "Helvetica") list.curFont = "Helvetica";
    }
    list.slots.emplace_back(kEnd);
    return list;
}

}  // namespace placardo
