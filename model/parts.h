#pragma once
// The thirteen insert parts: face sizes, screen factors, labels and sheet positions.

#include <cstdint>
#include <string_view>

namespace placardo {

inline constexpr int kNumParts = 13;
inline constexpr int kMaxSheetPositions = 18;

// String tables end with "END"; the menu tables also hold "SEPARATOR" entries.
extern const char* const partname[kNumParts + 1];
extern const char* const partSize[kNumParts + 1];
extern const char* const partSizeM[kNumParts + 1];
extern const char* const inchMenu[17];
extern const char* const metricMenu[17];

extern const float partsize[kNumParts][2];  // height, width of the insert face, inches
extern const float scale[kNumParts];
extern const int16_t partnumber[kNumParts];
extern const int16_t partorient[kNumParts];                     // 1 portrait, 2 landscape
extern const float partbase[kNumParts][kMaxSheetPositions][2];  // x, y on the sheet, inches
extern const float defaultSize[9];                              // ends with 100.0

inline constexpr float kSizeListEnd = 100.0f;

inline float PartHeight(int part) { return partsize[part][0]; }
inline float PartWidth(int part) { return partsize[part][1]; }

// Factors from a line's lineSize to its font height, on screen (at 72 dpi) and on the printer.
float GetDisplayRatio(std::string_view face);
float GetPrintRatio(std::string_view face);

// trunc(v x 72 x scale[part] x globalScale): an inch value as screen pixels.
int InchesToPixels(float inches, int part, float globalScale);

// The part whose code matches, ignoring letter case; -1 when none does.
int FindPartByCode(std::string_view code);

}  // namespace placardo
