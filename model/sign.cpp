/*
 * Converts the sign record to its fixed-size file form and back, and fills it with starting
 * values. Both conversions walk the SignFields table, which gives the place in the file by offset
 * and stride and the place in memory through an accessor, so writing and reading follow one
 * layout. Numbers are built byte by byte, which keeps the file independent of the machine's byte
 * order and of struct padding. InitSign is made of the slot resets, plus the font and pictogram
 * they leave alone.
 */
#include "model/sign.h"

#include <bit>
#include <cstring>

#include "model/catalogue.h"
#include "model/sign_fields.h"
#include "model/text_codec.h"
#include "platform/surface.h"

namespace placardo {
namespace {

// Shifting the unsigned form handles negatives: -2 becomes 0xFFFE and is stored as FE FF.
void PutLE16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

int16_t GetLE16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// The bit pattern goes out lowest byte first: 0.5f is 0x3F000000, stored as 00 00 00 3F.
void PutLEFloat(uint8_t* p, float v) {
    const auto u = std::bit_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(u >> (8 * k));
}

float GetLEFloat(const uint8_t* p) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(p[k]) << (8 * k);
    return std::bit_cast<float>(u);
}

}  // namespace

Sign EmptySign() {
    Sign s;
    std::memset(&s, 0, sizeof s);
    return s;
}

SignBytes SerializeSign(const Sign& sign) {
    SignBytes out{};
    for (const SignField& f : SignFields()) {
        for (int i = 0; i < f.count; ++i) {
            // For rules[2].left this gives 16 + 18 * 2 = byte 52.
            uint8_t* dst = out.data() + f.offset + f.stride * static_cast<std::size_t>(i);
            const void* src = FieldAt(f, sign, i);
            switch (f.type) {
                case FieldType::Int16:
                    PutLE16(dst, *static_cast<const int16_t*>(src));
                    break;
                case FieldType::Float:
                    PutLEFloat(dst, *static_cast<const float*>(src));
                    break;
                case FieldType::Text:
                    // The text and its terminator only: what a longer text left behind it stays
                    // in memory, never in a file that is handed on.
                    std::memcpy(dst, src, strnlen(static_cast<const char*>(src), f.width));
                    break;
            }
        }
    }
    return out;
}

// bytes must point to at least kSignRecordSize readable bytes. Values are taken as found, so
// counts, part and indices may be out of range and need the bounds in sign_check.
Sign DeserializeSign(const uint8_t* bytes) {
    Sign s = EmptySign();
    for (const SignField& f : SignFields()) {
        for (int i = 0; i < f.count; ++i) {
            const uint8_t* src = bytes + f.offset + f.stride * static_cast<std::size_t>(i);
            void* dst = f.at(s, i);
            switch (f.type) {
                case FieldType::Int16:
                    *static_cast<int16_t*>(dst) = GetLE16(src);
                    break;
                case FieldType::Float:
                    *static_cast<float*>(dst) = GetLEFloat(src);
                    break;
                case FieldType::Text:
                    // The full width is copied, so a field without a NUL stays without one in
                    // memory.
                    std::memcpy(dst, src, f.width);
                    break;
            }
        }
    }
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
    // Over an old "Entrance" this leaves "Copy", a NUL and then "nce", a tail that SerializeSign
    // does not write.
    CopyText(sign.lineText[i], "Copy");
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
    // The slots above are filled although none is in use, so raising a count later exposes an
    // element with usable defaults.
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
