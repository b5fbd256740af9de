#include "model/font_list.h"

#include <algorithm>

namespace placardo {

namespace {
constexpr std::string_view kEnd = "END";
}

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
    for (const std::string& family : families) {
        const std::string face = family.substr(0, kMaxFaceName);
        if (std::find(list.slots.begin(), list.slots.end(), face) != list.slots.end()) continue;
        list.slots.push_back(face);
        if (face == "Helvetica") list.curFont = "Helvetica";
    }
    list.slots.emplace_back(kEnd);
    return list;
}

}  // namespace placardo
