#pragma once
// Cuts a symbol program into words at runs of space, CR, "[" and "]", reading from input, which
// moves past each word. Line feeds and tabs are ordinary word characters.

#include <optional>

namespace placardo {

inline constexpr int kWordSize = 100;  // 99 characters and the terminator

// Copies the next word upper-cased into word (a longer word is cut to 99 characters and its
// rest skipped) and classifies it: an operator name, a number (digits, "." and "-" only; the
// empty word too) or neither. Returns 0 when the text ends right after this word, else 1.
int Next(const char*& input, char (&word)[kWordSize], int& isNumber, int& isOperator);

// The value of a number word, as "%f" scans it: the longest decimal prefix, nothing when there
// is none ("-", ".", the empty word). Independent of the C locale.
std::optional<float> NumberValue(const char* word);

}  // namespace placardo
