/*
 * Checks bytes for valid UTF-8 and turns one imported line or cell into text of limited length.
 * Utf8Check works as a small state machine over single bytes, so the verdict can be formed while a
 * text is still being read; DecodeText takes that verdict as a flag and does not test it again.
 */
#include "batch/text_decode.h"

#include "batch/text_encoding.h"
#include "platform/windows1252.h"

namespace placardo {
namespace {

// The length of the UTF-8 sequence that starts at text[at], or 1 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
    // A sequence cut off by the end of the text counts as a single byte: E2 82 alone gives 1, not
    // 3.
    if (at + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// A sign's line would draw these as boxes; U+FFFD stands for a byte that named no character.
bool Unfit(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD; }

}  // namespace

void Utf8Check::Add(unsigned char b) {
    if (!valid_) return;
    if (need_ > 0) {
        // The narrowed range applies only to the byte right after the lead. E0 9F fails because 9F
        // is below A0; after E0 A0 the range is back to 80..BF.
        if (b < lo_ || b > hi_) {
            valid_ = false;
            return;
        }
        --need_;
        lo_ = 0x80;
        hi_ = 0xBF;
        return;
    }
    if (b < 0x80) return;
    // C0 and C1 could only start overlong forms, so they break the text, as does a continuation
    // byte with no lead.
    if (b >= 0xC2 && b <= 0xDF)
        need_ = 1;
    else if (b >= 0xE0 && b <= 0xEF) {
        need_ = 2;
        if (b == 0xE0) lo_ = 0xA0;  // no overlong forms
        if (b == 0xED) hi_ = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        need_ = 3;
        if (b == 0xF0) lo_ = 0x90;
        if (b == 0xF4) hi_ = 0x8F;  // nothing above U+10FFFF
    } else
        valid_ = false;
}

void DecodeText(std::string_view bytes, bool utf8, bool overlong, TextLine& line,
                const TextEncoding* encoding) {
    // decoded owns the bytes that raw points to, so it must live until the loop ends. It is then
    // read as UTF-8, whatever the flag said.
    const std::string decoded = encoding ? encoding->Decode(bytes) : std::string();
    const std::string_view raw = encoding ? std::string_view(decoded) : bytes;
    utf8 = utf8 || encoding;
    line.text.clear();
    line.replaced = 0;
    line.windows1252 = !utf8;
    std::size_t at = 0;
    for (std::size_t chars = 0; at < raw.size() && chars < kImportLineChars; ++chars) {
        char32_t c = static_cast<unsigned char>(raw[at]);
        if (c < 0x80) {
            ++at;
        } else if (utf8) {
            std::size_t next = at;
            c = NextCodePoint(raw.substr(0, at + SequenceLength(raw, at)), next);
            at = next;
        } else {
            c = CodePointOf(static_cast<unsigned char>(raw[at++]));
        }
        if (Unfit(c)) {
            c = '?';
            ++line.replaced;
        }
        if (c < 0x80)
            line.text += static_cast<char>(c);
        else
            AppendUtf8(line.text, c);
    }
    // With 60 ASCII bytes the loop stops at 49 and 11 remain, so the line is cut; exactly 49 bytes
    // are not cut unless overlong is set.
    line.cut = overlong || at < raw.size();
}

}  // namespace placardo
