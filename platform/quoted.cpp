/*
 * Copies printable ASCII and well-formed UTF-8 sequences and turns the rest into backslash
 * escapes. When Utf8Length answers 0, one byte is escaped and the scan resumes at the next, so a
 * bad byte does not swallow good text after it.
 */
#include "platform/quoted.h"

#include <cstdio>

namespace placardo {
namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = 0;
    unsigned min = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4, min = 0x10000;
    else
        return 0;
    if (i + n > text.size()) return 0;
    // The mask keeps the lead byte's own code bits: for E2 82 AC, n is 3, the lead gives 2, and
    // the two steps below make 0x82 and then 0x20AC.
    unsigned code = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates are not
    // valid in UTF-8 either.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    if (code >= 0x80 && code <= 0x9F) return 0;  // C1 controls: escaped byte by byte
    return n;
}

}  // namespace

std::string Quoted(std::string_view text, char quote) {
    std::string out(1, quote);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            if (const std::size_t n = Utf8Length(text, i)) {
                out.append(text.substr(i, n));
                i += n;
                continue;
            }
        }
        ++i;
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\' || c == quote)
            out += {'\\', c};
        else if (byte < 0x20 || byte >= 0x7F) {
            // Four characters, such as \x1B, and the terminating null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    out += quote;
    return out;
}

}  // namespace placardo
