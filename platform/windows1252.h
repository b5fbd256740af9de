#pragma once
// Windows-1252, the character set of the record's text fields and of all surface text: one
// table that every conversion reads.

#include <string>
#include <string_view>

namespace placardo {

// The character of one byte; U+FFFD for the five bytes the set leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t CodePointOf(unsigned char byte);

// Windows-1252 <-> UTF-8. Characters with no Windows-1252 byte, and malformed UTF-8, become '?'.
std::string Utf8FromWindows1252(std::string_view bytes);
std::string Windows1252FromUtf8(std::string_view utf8);

}  // namespace placardo
