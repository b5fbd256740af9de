#include "model/sign_fields.h"

#include <cstring>
#include <stdexcept>

namespace placardo {
namespace {

#define SCALAR(field) ([](Sign& s, int) -> void* { return &s.field; })
#define ARRAY(field) ([](Sign& s, int i) -> void* { return &s.field[i]; })
#define RULE(field) ([](Sign& s, int i) -> void* { return &s.rules[i].field; })

constexpr std::size_t kRuleSize = 18;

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

// Full texts of lines (UTF-8 with characters Windows-1252 lacks) go where earlier versions never
// look: the tail of each font and colour entry, taken in this order, entry by entry. Face names
// of earlier versions' records are at most 31 bytes and palette names at most 24, so these tails
// hold nothing else; an entry whose own text reaches into its tail lends none.
// Laid end to end, the tails hold:
//   "U8" 0x01                       mark and version
//   u16 length, u32 FNV-1a          of the entries that follow
//   entries, one per line with a full text:
//     u8 line, u8 bytes, u32 FNV-1a of that line's lineText (to its NUL) and lineBaseline
//     the UTF-8 bytes, no terminator
// A record of Windows-1252 lines has no mark and its tails stay zero, byte for byte as before.
// An earlier version that edits a line leaves an entry whose guard no longer matches the line,
// and the line's own field wins; one that rewrites the whole record drops the tails.
constexpr TextRoom kTextRooms[] = {
    {"lineFont", 32},  {"lineColor", 25},  {"symbolColor", 25},
    {"ruleColor", 25}, {"background", 25}, {"reservedColor", 25},
};

}  // namespace

std::span<const SignField> SignFields() { return kFields; }

std::span<const TextRoom> TextRooms() { return kTextRooms; }

const SignField& FieldNamed(const char* name) {
    for (const SignField& f : kFields)
        if (std::strcmp(f.name, name) == 0) return f;
    throw std::logic_error(std::string("no record field ") + name);
}

}  // namespace placardo
