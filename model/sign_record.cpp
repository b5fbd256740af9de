/*
 * Moves a sign to and from its record bytes by walking one field table both ways, so the two loops
 * must treat each field type alike. Numbers are stored low byte first on any host. Once the table
 * is done, the full texts are laid into, or taken from, the tails of text fields.
 */
#include "model/sign_record.h"

#include <bit>
#include <cstring>

#include "model/sign_fields.h"
#include "model/text_extension.h"

namespace placardo {
namespace {

void PutLE16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

// The bytes are joined unsigned and only then made signed: FE FF becomes 0xFFFE, which is -2.
int16_t GetLE16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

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

SignBytes SerializeSign(const Sign& sign) {
    // Starts as zeros, so bytes that no field or full text covers are the same in every record.
    SignBytes out{};
    for (const SignField& f : SignFields()) {
        for (int i = 0; i < f.count; ++i) {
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
    WriteTextExtension(sign, out);
    return out;
}

Sign DeserializeSign(const uint8_t* bytes) {
    Sign s;
    DeserializeSign(bytes, s);
    return s;
}

void DeserializeSign(const uint8_t* bytes, Sign& s) {
    // A reused sign still holds its previous record. Clearing it bytewise requires Sign to stay a
    // plain struct that owns nothing.
    std::memset(&s, 0, sizeof s);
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
                    // The whole width is copied, so a field without a terminator stays without one
                    // and readers must bound it by its width.
                    std::memcpy(dst, src, f.width);
                    break;
            }
        }
    }
    // Must follow the loop: entries are checked against the line texts and baselines just read.
    ReadTextExtension(bytes, s);
}

}  // namespace placardo
