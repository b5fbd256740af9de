#pragma once
// The insert parts: the thirteen built-in ones' tables, and the one door through which the
// rest of the program reads any part, built-in or the user's own (part_library.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/part_library.h"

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

// The parts this computer knows: the built-in ones and those of the library set last.
void SetCustomParts(PartLibrary library);
// Sets the library of PartFolder(), a file that cannot be read a warning.
void LoadCustomParts(std::vector<std::string>& warnings);
bool PartKnown(int part);
// One past the highest number of a known part.
int PartEnd();
// The user's part of that number; null for a built-in or unknown one.
const CustomPart* CustomPartOf(int part);

// Every function below takes a known part.
float PartHeight(int part);  // the insert's face, inches
float PartWidth(int part);
float PartScale(int part);  // screen inches per inch of the insert
std::string PartCode(int part);
// "1.5\" x 8\"" or "38mm x 203mm": height by width, as the menus show it.
std::string PartSizeText(int part, bool inches);
int PartCapacity(int part);
// The insert's top-left corner on the part's sheet, inches.
SheetPoint PartCorner(int part, int position);

// Factors from a line's lineSize to its font height, on screen (at 72 dpi) and on the printer.
float GetDisplayRatio(std::string_view face);
float GetPrintRatio(std::string_view face);

// trunc(v x 72 x PartScale(part) x globalScale): an inch value as screen pixels.
int InchesToPixels(float inches, int part, float globalScale);

// The part whose code (or user part's name) matches, ignoring letter case; -1 when none does.
int FindPartByCode(std::string_view code);

}  // namespace placardo
