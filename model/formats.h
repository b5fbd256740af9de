#pragma once
// The standard formats: for every part a table of ready-made layouts with their sample content,
// the geometry of the gallery that previews them, and the one reader that turns a format into a
// sign, reduced for its preview or at full size.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/parts.h"
#include "model/sign.h"

namespace placardo {

inline constexpr int kMaxLayoutLines = 10;
inline constexpr int kMaxLayoutSymbols = 2;
inline constexpr int kMaxControls = 20;  // preview windows a gallery can hold

// The gallery of one part: its formats in a grid of previews, each the sign reduced by
// formatReduction, formatHeight inches high and formatAspect times as wide.
struct SignFormatRow {
    int16_t formatCount;
    int16_t formatRows;
    int16_t formatColumns;
    float formatHeight;
    float formatAspect;
    float formatReduction;
};

extern const SignFormatRow signFormat[kNumParts];

// One standard format, in inches from the insert's top-left corner as in the sign record. Slots
// beyond the counts are 0.
struct taglay {
    int16_t numLines;
    float lineMargin[kMaxLayoutLines];
    float lineBaseline[kMaxLayoutLines];
    float lineSize[kMaxLayoutLines];
    int16_t lineJustify[kMaxLayoutLines];
    int16_t numSymbols;
    float symbolMargin[kMaxLayoutSymbols];
    float symbolBaseline[kMaxLayoutSymbols];
    float symbolSize[kMaxLayoutSymbols];
    int16_t symbolJustify[kMaxLayoutSymbols];
};

// A format with what the part's painting writes after the layout: texts into lineText[0], [1],
// ... up to the first null, whatever numLines says, and the General symbol of symbolIndex[0].
struct StandardFormat {
    taglay layout;
    std::array<const char*, kMaxLayoutLines> texts;
    int16_t symbol;
};

// The part's table, GalleryOf(part).formatCount entries: for a part of one's own a few generic
// designs in proportion to its insert; empty for a part this computer does not know.
std::span<const StandardFormat> StandardFormats(int part);
// The part's gallery: signFormat's row of a built-in part, one fitted to the insert of another.
SignFormatRow GalleryOf(int part);

// The preview's pixel size at globalScale: trunc(formatAspect x h x 72 x globalScale) by
// trunc(h x 72 x globalScale), h = formatHeight / formatReduction.
int PreviewWidth(int part, float globalScale);
int PreviewHeight(int part, float globalScale);

// Categories that the preview painting takes from InitSign and hands to the full-size format.
using SymbolBases = int16_t[kMaxSymbols];

// Copies the layout into the sign reduced for the preview: every position and size divided by
// formatReduction and PartScale(part), so that the screen painter draws it formatReduction times
// smaller; white on black for parts 10..12; symbols in "08 Fire Red".
void GetLayout(Sign& sign, int part, const taglay& layout, SymbolBases& tempSymbolBase);
// Copies the layout at full size in the part's colours: black on white, white on black for
// parts 10..12.
void GetTrueLayout(Sign& sign, int part, const taglay& layout, const SymbolBases& tempSymbolBase);

// What choosing or previewing format `index` of `part` makes of the sign: InitSign with curFont,
// the layout (full size or reduced) and the sample content. Every other field keeps what
// InitSign left. False, with the sign untouched, for an index outside the part's table.
bool FillFormat(Sign& sign, int part, int index, bool fullSize, std::string_view curFont,
                SymbolBases& tempSymbolBase);

}  // namespace placardo
