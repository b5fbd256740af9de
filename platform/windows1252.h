#pragma once
// Windows-1252, the character set of the record's text fields and of all surface text: one
// table that every conversion reads.

#include <optional>
#include <string>
#include <string_view>

namespace placardo {

// The character of one byte; U+FFFD for the five bytes the set leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t CodePointOf(unsigned char byte);

// Windows-1252 <-> UTF-8. Characters with no Windows-1252 byte, and malformed UTF-8, become '?'.
std::string Utf8FromWindows1252(std::string_view bytes);
std::string Windows1252FromUtf8(std::string_view utf8);

// The byte of a character, or none when the set lacks it.
std::optional<char> Windows1252ByteOf(char32_t c);
// One of the five bytes in 0x80..0x9F that the set leaves undefined.
bool IsUndefinedWindows1252(unsigned char byte);
// Well-formed UTF-8 whose every character has a Windows-1252 byte.
bool SpelledInWindows1252(std::string_view utf8);

// UTF-8 one character at a time: NextCodePoint decodes the sequence at s[i] and advances i,
// giving U+FFFD for a malformed one.
void AppendUtf8(std::string& out, char32_t c);
char32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace placardo
