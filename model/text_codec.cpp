/*
 * Reads and writes fixed-width text fields without passing their end, whether or not a NUL is
 * present.
 */
#include "model/text_codec.h"

#include <algorithm>
#include <cstring>

namespace placardo {

std::string_view FieldText(const char* field, std::size_t width) {
    const void* nul = std::memchr(field, 0, width);
    const std::size_t n =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : width;
    return {field, n};
}

bool HasTerminator(const char* field, std::size_t width) {
    return std::memchr(field, 0, width) != nullptr;
}

void CopyText(char* field, std::size_t width, std::string_view bytes) {
    if (width == 0) return;
    // A width of 50 keeps at most 49 bytes. The source must not overlap the field, as memcpy
    // requires.
    const std::size_t n = std::min(bytes.size(), width - 1);
    std::memcpy(field, bytes.data(), n);
    field[n] = '\0';
}

}  // namespace placardo
