#pragma once
// The sign record: the working sign in memory and the unit of every batch and template file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace placardo {

inline constexpr int kMaxLines = 30;
inline constexpr int kMaxSymbols = 10;
inline constexpr int kMaxRules = 5;
inline constexpr std::size_t kSignRecordSize = 6600;

// A sign's place in a batch, from 0, and a count of signs: one type for the record store, the
// print jobs and the editor's batch commands, wide enough for any file of records.
using SignIndex = std::int64_t;

inline constexpr std::size_t kTextWidth = 50;
inline constexpr std::size_t kFontWidth = 80;
inline constexpr std::size_t kColorWidth = 40;

struct Rule {
    float top;
    float bottom;
    float left;
    float right;
    int16_t selected;
};

// Field order follows the file layout; the bytes on disk come from SerializeSign, never from
// this struct's memory.
struct Sign {
    int16_t part;
    int16_t cropLines;
    int16_t numLines;
    int16_t numRules;
    Rule rules[kMaxRules];
    float lineMargin[kMaxLines];
    float lineBaseline[kMaxLines];
    float lineSize[kMaxLines];
    int16_t lineJustify[kMaxLines];
    int16_t numSymbols;
    float symbolMargin[kMaxSymbols];
    float symbolBaseline[kMaxSymbols];
    float symbolSize[kMaxSymbols];
    int16_t symbolCategory[kMaxSymbols];
    int16_t symbolJustify[kMaxSymbols];
    char background[kColorWidth];
    char lineText[kMaxLines][kTextWidth];
    char lineFont[kMaxLines][kFontWidth];
    char lineColor[kMaxLines][kColorWidth];
    char symbolColor[kMaxSymbols][kColorWidth];
    char ruleColor[kMaxRules][kColorWidth];
    int16_t lineWeight[kMaxLines];
    int16_t lineItalic[kMaxLines];
    int16_t symbolIndex[kMaxSymbols];
    char reservedColor[kColorWidth];
};

using SignBytes = std::array<uint8_t, kSignRecordSize>;

// A zero-filled record, like a freshly allocated block.
Sign EmptySign();

// Every field as it is, but a text field's bytes after its terminator, which are written as
// zeros; reading keeps whatever a file holds there.
SignBytes SerializeSign(const Sign& sign);
Sign DeserializeSign(const uint8_t* bytes);

// Resets every entry of every array to the defaults and the counts and cropLines to 0; leaves
// part, background, reservedColor and the rules' selected words alone.
void InitSign(Sign& sign, std::string_view curFont);

// The defaults InitSign gives one slot, but a line keeps its font, a symbol its pictogram
// (category and index) and a rule its selected word.
void ResetLineSlot(Sign& sign, int i);
void ResetSymbolSlot(Sign& sign, int i);
void ResetRuleSlot(Sign& sign, int j);

// What the main window does once at creation, after InitSign.
void ApplyStartupColors(Sign& sign);

}  // namespace placardo
