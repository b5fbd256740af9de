/*
 * Converts text between UTF-8 and Windows-1252 through one table for bytes 0x80..0x9F; outside
 * that range a byte and its code point are the same number. Towards UTF-8, each byte is mapped to
 * a code point and then encoded. Back again, NextCodePoint decodes a sequence and a search of the
 * same table finds its byte. NextCodePoint moves the index by at least one byte even on malformed
 * input, which is what lets the decoding loops end.
 */
#include "platform/windows1252.h"

#include <cstdint>
#include <optional>

namespace placardo {
namespace {

// Code points of bytes 0x80..0x9F; 0 where Windows-1252 defines no character.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

// U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The first byte is read unchecked, so i must be below s.size() on entry.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<uint8_t>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so the next call starts on it: E2 41
        // gives U+FFFD and then 'A'.
        if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
    }
    return c;
}

std::optional<char> Windows1252ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    // The slot number is the byte's offset from 0x80: U+0192 in slot 3 gives 0x83. U+0081 is in no
    // slot and gives none.
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] != 0 && kHigh[k] == c) return static_cast<char>(0x80 + k);
    return std::nullopt;
}

bool IsUndefinedWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] == 0;
}

bool SpelledInWindows1252(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const char32_t c = NextCodePoint(utf8, i);
        if (c == 0xFFFD || !Windows1252ByteOf(c)) return false;
    }
    return true;
}

char32_t CodePointOf(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F) return byte;
    return kHigh[byte - 0x80] ? kHigh[byte - 0x80] : char32_t{0xFFFD};
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    // Only a starting size: a byte from 0x80 up grows to two or three.
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // ASCII, most of any sign's text, is itself.
        if (static_cast<unsigned char>(ch) < 0x80)
            out += ch;
        else
            AppendUtf8(out, CodePointOf(static_cast<unsigned char>(ch)));
    }
    return out;
}

std::string Windows1252FromUtf8(std::string_view utf8) {
    std::string out;
    // Enough for the whole result, since each output byte uses up at least one input byte.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80)
            out += utf8[i++];
        else
            out += Windows1252ByteOf(NextCodePoint(utf8, i)).value_or('?');
    }
    return out;
}

}  // namespace placardo
