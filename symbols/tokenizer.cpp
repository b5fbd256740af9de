/*
 * Cuts words out of the text and classes each by looking it up among the operators first, then
 * testing its characters. Conversion is a separate step, so "1-2" counts as a number although
 * NumberValue reads just its prefix, 1.
 */
#include "symbols/tokenizer.h"

#include <charconv>
#include <cstring>

#include "symbols/operators.h"

namespace placardo {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\r' || c == '[' || c == ']'; }

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int Next(const char*& in, char (&word)[kWordSize], int& isNumber, int& isOperator) {
    while (IsSeparator(*in)) ++in;
    int length = 0;
    for (; *in != '\0' && !IsSeparator(*in); ++in)
        if (length < kWordSize - 1) word[length++] = Upper(*in);
    word[length] = '\0';

    isNumber = 0;
    isOperator = 0;
    if (FindOperator(word)) {
        isOperator = 1;
    } else {
        isNumber = 1;
        for (const char* c = word; *c; ++c)
            if (!IsNumberChar(*c)) isNumber = 0;
    }
    return *in == '\0' ? 0 : 1;
}

std::optional<float> NumberValue(const char* word) {
    const char* end = word + std::strlen(word);
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(word, end, value, std::chars_format::fixed);
    if (ec == std::errc()) return value;
    if (ec != std::errc::result_out_of_range) return std::nullopt;
    // Beyond float range "%f" gives infinity, below it zero; double holds every 99-digit word.
    double wide = 0.0;
    // from_chars leaves its output unchanged when the value is out of range, so the word is
    // scanned again in the wider type and then narrowed.
    std::from_chars(word, end, wide, std::chars_format::fixed);
    return static_cast<float>(wide);
}

}  // namespace placardo
