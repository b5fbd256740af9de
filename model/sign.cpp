/*
 * Builds a sign's starting state in steps. EmptySign gives a zeroed record, InitSign then fills
 * the array slots with defaults through the three Reset functions, and ApplyStartupColors sets the
 * two colours InitSign leaves alone. A Reset function can also be called alone to renew one slot;
 * its index must lie inside the array, as it is not checked.
 */
#include "model/sign.h"

#include <cstring>

#include "model/catalogue.h"
#include "model/text_codec.h"
#include "platform/surface.h"

namespace placardo {

Sign EmptySign() {
    Sign s;
    std::memset(&s, 0, sizeof s);
    return s;
}

void ResetRuleSlot(Sign& sign, int j) {
    Rule& r = sign.rules[j];
    r.top = 0.5f;
    r.bottom = 0.75f;
    r.left = 0.5f;
    r.right = 2.0f;
    CopyText(sign.ruleColor[j], "02 Black");
}

void ResetLineSlot(Sign& sign, int i) {
    sign.lineMargin[i] = 0.5f;
    sign.lineBaseline[i] = 1.0f;
    sign.lineSize[i] = 0.5f;
    sign.lineJustify[i] = 0;
    CopyText(sign.lineText[i], "Copy");
    sign.lineFull[i][0] = '\0';
    CopyText(sign.lineColor[i], "02 Black");
    sign.lineWeight[i] = kWeightBold;
    sign.lineItalic[i] = 0;
}

void ResetSymbolSlot(Sign& sign, int i) {
    sign.symbolMargin[i] = 0.5f;
    sign.symbolBaseline[i] = 0.75f;
    sign.symbolSize[i] = 0.75f;
    sign.symbolJustify[i] = 0;
    CopyText(sign.symbolColor[i], "02 Black");
}

void InitSign(Sign& sign, std::string_view curFont) {
    const int16_t category = DefaultSymbolCategory();
    // Slots beyond the counts are filled too, so raising a count later brings up a default
    // element.
    for (int j = 0; j < kMaxRules; ++j) ResetRuleSlot(sign, j);
    for (int i = 0; i < kMaxLines; ++i) {
        ResetLineSlot(sign, i);
        CopyText(sign.lineFont[i], curFont);
    }
    for (int i = 0; i < kMaxSymbols; ++i) {
        ResetSymbolSlot(sign, i);
        sign.symbolCategory[i] = category;
        sign.symbolIndex[i] = 0;
    }
    sign.numLines = 0;
    sign.numRules = 0;
    sign.numSymbols = 0;
    sign.cropLines = 0;
}

void ApplyStartupColors(Sign& sign) {
    CopyText(sign.background, "01 White");
    CopyText(sign.reservedColor, "02 Black");
}

}  // namespace placardo
