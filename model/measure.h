#pragma once
// Measurements as the user types and reads them: decimals, fractions and mixed numbers, shown
// in inches or millimetres. The record always holds inches.

#include <string>
#include <vector>

namespace placardo {

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr int kEntryFieldChars = 20;

// Reads a measurement such as "0.375", "3/4" or "1 1/2". Returns 1 and stores the value when
// the text is valid, else returns 0 and leaves *value alone.
int FToD(const char* text, float* value);
// One number: a decimal (when allowDecimal) or a fraction, with an optional leading '-'.
int InnerFToD(const char* text, float* value, bool allowDecimal);

// "%5.3f" of inches, or "%7.1f" of the value in millimetres.
std::string FormatMeasure(float inches, bool isInch);
// A typed value in the current unit, as inches.
float ToInches(float shown, bool isInch);

// The values offered in a size box: the standard sizes, plus the current one when it is not
// among them, ascending, without the end marker.
std::vector<float> SizeListValues(float current);
std::vector<std::string> SizeListEntries(float current, bool isInch);

// A right-justified element shows its distance from the insert's right edge in the margin box;
// the record keeps the alignment point. Both directions are the same subtraction.
inline constexpr int kJustifyRight = 1;
float MarginShown(float stored, int justify, float partWidth);
float MarginStored(float shown, int justify, float partWidth);

}  // namespace placardo
