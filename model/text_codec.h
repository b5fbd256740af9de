#pragma once
// Text fields of the record hold Windows-1252 bytes in fixed-size arrays with a NUL terminator
// that a damaged file may lack; everything that reads them goes through these bounds.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/windows1252.h"

namespace placardo {

// The bytes of a field up to its NUL, or all of it when it has none.
std::string_view FieldText(const char* field, std::size_t width);
bool HasTerminator(const char* field, std::size_t width);

// Copies raw record bytes into a field, cut to width - 1 bytes, and terminates it. Bytes after
// the terminator are left as they were.
void CopyText(char* field, std::size_t width, std::string_view bytes);
template <std::size_t N>
void CopyText(char (&field)[N], std::string_view bytes) {
    CopyText(field, N, bytes);
}
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return FieldText(field, N);
}

}  // namespace placardo
