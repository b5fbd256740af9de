/*
 * Fills one sign to its limits of lines, symbols and rules from fixed values, so every call gives
 * the same load.
 */
#include "bench/full_sign.h"

#include <string>

#include "model/text_codec.h"

namespace placardo::bench {

Sign FullSign() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 5;
    s.numLines = kMaxLines;
    s.numSymbols = kMaxSymbols;
    s.numRules = kMaxRules;
    for (int i = 0; i < kMaxLines; ++i) {
        CopyText(s.lineText[i], "Room " + std::to_string(100 + i) + " Accounts");
        // For 30 lines the baselines run from 0.3 to 6.1, in steps wider than the 0.15 size.
        s.lineBaseline[i] = 0.3f + 0.2f * static_cast<float>(i);
        s.lineSize[i] = 0.15f;
        s.lineJustify[i] = static_cast<int16_t>(i % 3);
        s.lineMargin[i] = s.lineJustify[i] == 0 ? 0.5f : 6.0f;
    }
    for (int i = 0; i < kMaxSymbols; ++i) {
        s.symbolIndex[i] = static_cast<int16_t>(i);
        s.symbolMargin[i] = 0.5f + 1.1f * static_cast<float>(i);
        s.symbolBaseline[i] = 5.5f;
    }
    // Each bottom stays as the set-up calls left it; the five heights grow from 0.1 to 0.5.
    for (int i = 0; i < kMaxRules; ++i)
        s.rules[i].top = s.rules[i].bottom - 0.1f * static_cast<float>(i + 1);
    return s;
}

}  // namespace placardo::bench
