/*
 * Describes each stored field of a sign by its place in the file and by a function that finds it
 * in memory. Code that walks the table takes offset and stride for the file side and calls at()
 * for the memory side, so the two layouts need not match. The rows follow file order without gaps:
 * the last one starts at 6560 and is 40 bytes wide, which ends at kSignRecordSize, 6600.
 */
#include "model/sign_fields.h"

namespace placardo {
namespace {

// The lambdas capture nothing, so they convert to the plain function pointer in SignField. A
// scalar ignores the index.
#define SCALAR(field) ([](Sign& s, int) -> void* { return &s.field; })
#define ARRAY(field) ([](Sign& s, int i) -> void* { return &s.field[i]; })
// Steps through the array by the size of Rule in memory, which padding can make larger than
// kRuleSize.
#define RULE(field) ([](Sign& s, int i) -> void* { return &s.rules[i].field; })

// Four floats and one int16 without padding: 4 x 4 + 2 = 18. Five rules from offset 8 thus end at
// 98, where lineMargin begins.
constexpr std::size_t kRuleSize = 18;

// The rows of one group must stay together, because the JSON writer gathers neighbouring rows into
// one array of objects. The count matters beyond its length: CopyElement tells lines, symbols and
// rules apart by it.
const SignField kFields[] = {
    {"part", nullptr, 0, 2, 1, FieldType::Int16, 2, SCALAR(part)},
    {"cropLines", nullptr, 2, 2, 1, FieldType::Int16, 2, SCALAR(cropLines)},
    {"numLines", nullptr, 4, 2, 1, FieldType::Int16, 2, SCALAR(numLines)},
    {"numRules", nullptr, 6, 2, 1, FieldType::Int16, 2, SCALAR(numRules)},
    {"top", "rules", 8, kRuleSize, kMaxRules, FieldType::Float, 4, RULE(top)},
    {"bottom", "rules", 12, kRuleSize, kMaxRules, FieldType::Float, 4, RULE(bottom)},
    {"left", "rules", 16, kRuleSize, kMaxRules, FieldType::Float, 4, RULE(left)},
    {"right", "rules", 20, kRuleSize, kMaxRules, FieldType::Float, 4, RULE(right)},
    {"selected", "rules", 24, kRuleSize, kMaxRules, FieldType::Int16, 2, RULE(selected)},
    {"lineMargin", nullptr, 98, 4, kMaxLines, FieldType::Float, 4, ARRAY(lineMargin)},
    {"lineBaseline", nullptr, 218, 4, kMaxLines, FieldType::Float, 4, ARRAY(lineBaseline)},
    {"lineSize", nullptr, 338, 4, kMaxLines, FieldType::Float, 4, ARRAY(lineSize)},
    {"lineJustify", nullptr, 458, 2, kMaxLines, FieldType::Int16, 2, ARRAY(lineJustify)},
    {"numSymbols", nullptr, 518, 2, 1, FieldType::Int16, 2, SCALAR(numSymbols)},
    {"symbolMargin", nullptr, 520, 4, kMaxSymbols, FieldType::Float, 4, ARRAY(symbolMargin)},
    {"symbolBaseline", nullptr, 560, 4, kMaxSymbols, FieldType::Float, 4, ARRAY(symbolBaseline)},
    {"symbolSize", nullptr, 600, 4, kMaxSymbols, FieldType::Float, 4, ARRAY(symbolSize)},
    {"symbolCategory", nullptr, 640, 2, kMaxSymbols, FieldType::Int16, 2, ARRAY(symbolCategory)},
    {"symbolJustify", nullptr, 660, 2, kMaxSymbols, FieldType::Int16, 2, ARRAY(symbolJustify)},
    {"background", nullptr, 680, kColorWidth, 1, FieldType::Text, kColorWidth, SCALAR(background)},
    {"lineText", nullptr, 720, kTextWidth, kMaxLines, FieldType::Text, kTextWidth, ARRAY(lineText)},
    {"lineFont", nullptr, 2220, kFontWidth, kMaxLines, FieldType::Text, kFontWidth,
     ARRAY(lineFont)},
    {"lineColor", nullptr, 4620, kColorWidth, kMaxLines, FieldType::Text, kColorWidth,
     ARRAY(lineColor)},
    {"symbolColor", nullptr, 5820, kColorWidth, kMaxSymbols, FieldType::Text, kColorWidth,
     ARRAY(symbolColor)},
    {"ruleColor", nullptr, 6220, kColorWidth, kMaxRules, FieldType::Text, kColorWidth,
     ARRAY(ruleColor)},
    {"lineWeight", nullptr, 6420, 2, kMaxLines, FieldType::Int16, 2, ARRAY(lineWeight)},
    {"lineItalic", nullptr, 6480, 2, kMaxLines, FieldType::Int16, 2, ARRAY(lineItalic)},
    {"symbolIndex", nullptr, 6540, 2, kMaxSymbols, FieldType::Int16, 2, ARRAY(symbolIndex)},
    {"reservedColor", nullptr, 6560, kColorWidth, 1, FieldType::Text, kColorWidth,
     SCALAR(reservedColor)},
};

#undef SCALAR
#undef ARRAY
#undef RULE

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const SignField> SignFields() { return kFields; }

}  // namespace placardo
