/*
 * Turns typed text into inches and inches into shown text, and builds the list of sizes on offer.
 * FToD splits a mixed number at its space and leaves single numbers to InnerFToD; both finish in
 * Store, which writes the result only when it is finite, so a refused entry leaves the caller's
 * value alone. SizeListEntries formats what SizeListValues returns, in the same order, so an index
 * into one fits the other.
 */
#include "model/measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/parts.h"

namespace placardo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only, so strtod reads exactly these characters; an empty run is 0.
double DigitsValue(const char* begin, const char* end) {
    const std::string digits(begin, end);
    return digits.empty() ? 0.0 : std::strtod(digits.c_str(), nullptr);
}

// A zero is kept as +0: a lone "-" or "-0" means 0, and -0 would be shown as "-0.000".
bool Store(double v, float* value) {
    const auto f = static_cast<float>(v);
    if (!std::isfinite(f)) return false;
    *value = f == 0.0f ? 0.0f : f;
    return true;
}

}  // namespace

int InnerFToD(const char* text, float* value, bool allowDecimal) {
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* end = p + std::strlen(p);
    const double sign = negative ? -1.0 : 1.0;

    if (const char* slash = std::strchr(p, '/')) {
        // Only the first slash is let through, so "1/2/3" and "1.5/2" are refused.
        for (const char* q = p; q < end; ++q)
            if (!IsDigit(*q) && q != slash) return 0;
        const double denominator = DigitsValue(slash + 1, end);
        // Catches "3/" as well as "3/0", since an empty run counts as 0; "/4" is accepted as 0.
        if (denominator == 0.0) return 0;
        return Store(sign * DigitsValue(p, slash) / denominator, value) ? 1 : 0;
    }

    // A null point matches no character, so with allowDecimal off any '.' is refused below.
    const char* point = allowDecimal ? std::strchr(p, '.') : nullptr;
    for (const char* q = p; q < end; ++q)
        if (!IsDigit(*q) && q != point) return 0;
    // Only digits and one point remain, so strtod reads all of it; "" and "." read as 0.
    return Store(sign * std::strtod(p, nullptr), value) ? 1 : 0;
}

int FToD(const char* text, float* value) {
    while (*text == ' ') ++text;
    const char* space = std::strchr(text, ' ');
    if (!space) return InnerFToD(text, value, true);

    const char* fraction = space + 1;
    // Without this "1 5" would be read as 1 + 5 = 6.
    if (!std::strchr(fraction, '/')) return 0;
    const char* q = text;
    if (*q == '-') ++q;
    for (; q < space; ++q)
        if (!IsDigit(*q)) return 0;
    // Read into a local so that a bad fraction leaves *value untouched. For "1 1/2" it becomes
    // 0.5, added to the whole 1.
    float part = 0.0f;
    if (!InnerFToD(fraction, &part, false)) return 0;
    const char* digits = *text == '-' ? text + 1 : text;
    const double whole = (*text == '-' ? -1.0 : 1.0) * DigitsValue(digits, space);
    return Store(whole + part, value) ? 1 : 0;
}

// Millimetres are padded to seven characters: 1 inch gives "   25.4". FToD skips leading spaces,
// so the text can be read back.
std::string FormatMeasure(float inches, bool isInch) {
    char buf[64];
    if (isInch)
        std::snprintf(buf, sizeof buf, "%5.3f", static_cast<double>(inches));
    else
        std::snprintf(buf, sizeof buf, "%7.1f", inches * kMillimetresPerInch);
    return buf;
}

float ToInches(float shown, bool isInch) {
    return isInch ? shown : static_cast<float>(shown / kMillimetresPerInch);
}

std::vector<float> SizeListValues(float current) {
    std::vector<float> values(std::begin(defaultSize), std::end(defaultSize));
    // A damaged record's NaN would break the sort; such a size is simply not offered.
    if (std::isfinite(current) &&
        std::find(values.begin(), values.end(), current) == values.end()) {
        values.push_back(current);
        std::sort(values.begin(), values.end());
    }
    // The marker has to be greater than the sizes on offer, or the sort would move it among them
    // and cut the list short. A current size above it is cut off with it.
    const auto end = std::find(values.begin(), values.end(), kSizeListEnd);
    values.erase(end, values.end());
    return values;
}

std::vector<std::string> SizeListEntries(float current, bool isInch) {
    std::vector<std::string> entries;
    for (float v : SizeListValues(current)) entries.push_back(FormatMeasure(v, isInch));
    return entries;
}

// On a part 8 inches wide a right-justified 6 is shown as 2, and 8 - 2 gives 6 again.
float MarginShown(float stored, int justify, float partWidth) {
    return justify == kJustifyRight ? partWidth - stored : stored;
}

float MarginStored(float shown, int justify, float partWidth) {
    return MarginShown(shown, justify, partWidth);
}

}  // namespace placardo
