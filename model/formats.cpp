/*
 * Turns a row of a part's format table into a sign, either at full size or shrunk for a gallery
 * preview, and gives the pixel size of that preview. FillFormat resets the sign, lays out geometry
 * and colours, then adds the sample texts and symbol, in that order, because later steps overwrite
 * what earlier ones left. The two sizes share tempSymbolBase: a preview pass stores the symbol
 * categories there and a full-size pass reads them back, so a preview has to come first or the
 * caller has to fill the array.
 */
#include "model/formats.h"

#include "model/device_units.h"
#include "model/line_text.h"
#include "model/text_codec.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

// The name parts: white on a black ground.
bool IsNamePart(int part) { return part >= 10 && part <= 12; }

float PreviewInches(int part) {
    const SignFormatRow gallery = GalleryOf(part);
    // With formatHeight 3 and formatReduction 4 this is 0.75 inch: at globalScale 1, 54 pixels
    // high, and 108 wide for an aspect of 2.
    return gallery.formatHeight / gallery.formatReduction;
}

// The layout's geometry, each value divided by reduction and then by factor (both 1 at full
// size).
void CopyGeometry(Sign& sign, const taglay& layout, float reduction, float factor) {
    auto reduce = [&](float v) { return v / reduction / factor; };
    // Slots from the counts upward are left as they were, so the result depends on what the sign
    // held before.
    sign.numLines = layout.numLines;
    for (int i = 0; i < layout.numLines; ++i) {
        sign.lineMargin[i] = reduce(layout.lineMargin[i]);
        sign.lineBaseline[i] = reduce(layout.lineBaseline[i]);
        sign.lineSize[i] = reduce(layout.lineSize[i]);
        sign.lineJustify[i] = layout.lineJustify[i];
    }
    sign.numSymbols = layout.numSymbols;
    for (int i = 0; i < layout.numSymbols; ++i) {
        sign.symbolMargin[i] = reduce(layout.symbolMargin[i]);
        sign.symbolBaseline[i] = reduce(layout.symbolBaseline[i]);
        sign.symbolSize[i] = reduce(layout.symbolSize[i]);
        sign.symbolJustify[i] = layout.symbolJustify[i];
        sign.symbolIndex[i] = 0;
    }
}

}  // namespace

int PreviewWidth(int part, float globalScale) {
    return TruncToDevice(GalleryOf(part).formatAspect * PreviewInches(part) * 72.0 * globalScale);
}

int PreviewHeight(int part, float globalScale) {
    return TruncToDevice(PreviewInches(part) * 72.0 * globalScale);
}

void GetLayout(Sign& sign, int part, const taglay& layout, SymbolBases& tempSymbolBase) {
    sign.part = static_cast<int16_t>(part);
    CopyGeometry(sign, layout, GalleryOf(part).formatReduction, PartScale(part));
    // The previews share one record, which InitSign leaves the last preview's background.
    CopyText(sign.background, IsNamePart(part) ? "02 Black" : "01 White");
    if (IsNamePart(part))
        for (int i = 0; i < layout.numLines; ++i) CopyText(sign.lineColor[i], "01 White");
    for (int i = 0; i < layout.numSymbols; ++i) {
        CopyText(sign.symbolColor[i], "08 Fire Red");
        // Saved before it is cleared; entries from numSymbols upward keep their old values.
        tempSymbolBase[i] = sign.symbolCategory[i];
        sign.symbolCategory[i] = 0;
    }
}

void GetTrueLayout(Sign& sign, int part, const taglay& layout, const SymbolBases& tempSymbolBase) {
    sign.part = static_cast<int16_t>(part);
    CopyGeometry(sign, layout, 1.0f, 1.0f);
    const char* ink = IsNamePart(part) ? "01 White" : "02 Black";
    for (int i = 0; i < layout.numLines; ++i) CopyText(sign.lineColor[i], ink);
    CopyText(sign.background, IsNamePart(part) ? "02 Black" : "01 White");
    for (int i = 0; i < layout.numSymbols; ++i) {
        CopyText(sign.symbolColor[i], ink);
        sign.symbolCategory[i] = tempSymbolBase[i];
    }
}

bool FillFormat(Sign& sign, int part, int index, bool fullSize, std::string_view curFont,
                SymbolBases& tempSymbolBase) {
    const std::span<const StandardFormat> table = StandardFormats(part);
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return false;
    const StandardFormat& format = table[static_cast<std::size_t>(index)];
    InitSign(sign, curFont);
    if (fullSize)
        GetTrueLayout(sign, part, format.layout, tempSymbolBase);
    else
        GetLayout(sign, part, format.layout, tempSymbolBase);
    // The bound matters for a format with ten texts, which has no null to stop at.
    for (int i = 0; i < kMaxLayoutLines && format.texts[static_cast<std::size_t>(i)]; ++i)
        SetLineText(sign, i, Utf8FromWindows1252(format.texts[static_cast<std::size_t>(i)]));
    // Has to follow the layout, which sets symbolIndex to 0 for the symbols it places.
    sign.symbolIndex[0] = format.symbol;
    return true;
}

}  // namespace placardo
