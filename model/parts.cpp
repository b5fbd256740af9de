/*
 * Answers questions about a part from its number, using parallel tables for the built-in parts and
 * a replaceable library for the user's own. The accessors first ask CustomPartOf; when it returns
 * null they read a table row through Known, which turns an unknown number into row 0. The library
 * is one shared object behind CustomParts(), so a custom number means something only after
 * SetCustomParts or LoadCustomParts has filled it, and may mean another part after the next call.
 * The tables must keep the same row order, since the row is the part number.
 */
#include "model/parts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "model/device_units.h"

namespace placardo {

// The index is the part number, and the same index is used in the size, scale, count and corner
// tables. A new part needs its row at the same place in each of them: a missing row in a numeric
// table still compiles and reads as zeros.
const char* const partname[kNumParts + 1] = {
    "PLS158", "PLS44", "PLS66", "PLS88", "PLS48", "PLS612", "PLMS16",
    "PLMS18", "K-50",  "K-100", "NR 35", "NR 50", "NR 100", "END",
};

const char* const partSize[kNumParts + 1] = {
    "1.5\" x 8\"",  "4\" x 4\"", "6\" x 6\"",      "8\" x 8\"",    "4\" x 8\"",     "6\" x 12\"",
    "1\" x 6\"",    "1\" x 8\"", "0.5\" x 8.81\"", "1\" x 8.75\"", "0.5\" x 3.5\"", "0.5\" x 7\"",
    "1\" x 10.5\"", "END",
};

const char* const partSizeM[kNumParts + 1] = {
    "38mm x 203mm",  "102mm x 102mm", "152mm x 152mm", "203mm x 203mm", "102mm x 203mm",
    "152mm x 305mm", "25mm x 152mm",  "25mm x 203mm",  "13mm x 224mm",  "25mm x 222mm",
    "13mm x 89mm",   "13mm x 178mm",  "25mm x 267mm",  "END",
};

// Menu rows are not part numbers, because the separators take rows too. K-50 is part 8 but stands
// in row 10, after the separators in rows 6 and 9; NR 100 is part 12 in row 15.
const char* const inchMenu[17] = {
    "PLS158\t(1.5\" x 8\")",
    "PLS44\t(4\" x 4\")",
    "PLS66\t(6\" x 6\")",
    "PLS88\t(8\" x 8\")",
    "PLS48\t(4\" x 8\")",
    "PLS612\t(6\" x 12\")",
    "SEPARATOR",
    "PLMS16\t(1\" x 6\")",
    "PLMS18\t(1\" x 8\")",
    "SEPARATOR",
    "K-50\t(0.5\" x 8.81\")",
    "K-100\t(1\" x 8.75\")",
    "SEPARATOR",
    "NR 35\t(0.5\" x 3.5\")",
    "NR 50\t(0.5\" x 7\")",
    "NR 100\t(1\" x 10.5\")",
    "END",
};

const char* const metricMenu[17] = {
    "PLS158\t(38mm x 203mm)",
    "PLS44\t(102mm x 102mm)",
    "PLS66\t(152mm x 152mm)",
    "PLS88\t(203mm x 203mm)",
    "PLS48\t(102mm x 203mm)",
    "PLS612\t(152mm x 305mm)",
    "SEPARATOR",
    "PLMS16\t(25mm x 152mm)",
    "PLMS18\t(25mm x 203mm)",
    "SEPARATOR",
    "K-50\t(13mm x 224mm)",
    "K-100\t(25mm x 222mm)",
    "SEPARATOR",
    "NR 35\t(13mm x 89mm)",
    "NR 50\t(13mm x 178mm)",
    "NR 100\t(25mm x 267mm)",
    "END",
};

// These are the sizes used for measuring, and they can differ from the nominal ones in the text
// tables: PLS158 is shown as 1.5" x 8" but measures 1.6 by 8.125 here. Height comes first, the
// reverse of partbase, where x comes first.
const float partsize[kNumParts][2] = {
    {1.6f, 8.125f}, {4.1f, 4.1f},    {6.09f, 6.09f},  {8.06f, 8.06f},      {4.09375f, 8.078125f},
    {6.09f, 12.1f}, {0.9375f, 6.0f}, {0.9375f, 8.0f}, {0.46875f, 8.8125f}, {1.0f, 8.75f},
    {0.5f, 3.5f},   {0.5f, 7.0f},    {1.0f, 10.5f},
};

const float scale[kNumParts] = {0.75f, 0.75f, 0.5f, 0.375f, 0.75f, 0.5f, 1.0f,
                                0.75f, 0.7f,  0.7f, 1.7f,   0.86f, 0.57f};

// Must equal the number of pairs written for the part in partbase. A larger count would place the
// extra inserts at the zero-filled corner (0, 0).
const int16_t partnumber[kNumParts] = {4, 2, 1, 1, 1, 1, 18, 11, 15, 7, 18, 10, 5};
const int16_t partorient[kNumParts] = {2, 1, 1, 2, 2, 2, 2, 1, 2, 2, 1, 1, 2};

// Pairs beyond partnumber stay 0. The second PLS158 y (2.4275) and the last NR 35 pair
// (4.5, 9.5) are the sheet as it is cut, not typing slips.
const float partbase[kNumParts][kMaxSheetPositions][2] = {
    // PLS158: 4 positions
    {{1.4375f, 0.4375f}, {1.4375f, 2.4275f}, {1.4375f, 4.4375f}, {1.4375f, 6.4375f}},
    // PLS44: 2 positions
    {{2.1875f, 0.9375f}, {2.1875f, 5.96875f}},
    // PLS66: 1 positions
    {{1.203125f, 2.4375f}},
    // PLS88: 1 positions
    {{1.5f, 0.21875f}},
    // PLS48: 1 positions
    {{1.4609f, 2.2031f}},
    // PLS612: 1 positions
    {{0.9375f, 1.1875f}},
    // PLMS16: 18 positions
    {{2.0625f, 0.015625f},
     {8.0625f, 0.015625f},
     {2.0625f, 0.953125f},
     {8.0625f, 0.953125f},
     {2.0625f, 1.890625f},
     {8.0625f, 1.890625f},
     {2.0625f, 2.828125f},
     {8.0625f, 2.828125f},
     {2.0625f, 3.765625f},
     {8.0625f, 3.765625f},
     {2.0625f, 4.703125f},
     {8.0625f, 4.703125f},
     {2.0625f, 5.640625f},
     {8.0625f, 5.640625f},
     {2.0625f, 6.578125f},
     {8.0625f, 6.578125f},
     {2.0625f, 7.515625f},
     {8.0625f, 7.515625f}},
    // PLMS18: 11 positions
    {{0.25f, 0.0f},
     {0.25f, 0.9375f},
     {0.25f, 1.875f},
     {0.25f, 2.8125f},
     {0.25f, 3.75f},
     {0.25f, 4.6875f},
     {0.25f, 5.625f},
     {0.25f, 6.5625f},
     {0.25f, 7.5f},
     {0.25f, 8.4375f},
     {0.25f, 9.375f}},
    // K-50: 15 positions
    {{1.078125f, 0.75f},
     {1.078125f, 1.21875f},
     {1.078125f, 1.6875f},
     {1.078125f, 2.15625f},
     {1.078125f, 2.625f},
     {1.078125f, 3.09375f},
     {1.078125f, 3.5625f},
     {1.078125f, 4.03125f},
     {1.078125f, 4.5f},
     {1.078125f, 4.96875f},
     {1.078125f, 5.4375f},
     {1.078125f, 5.90625f},
     {1.078125f, 6.375f},
     {1.078125f, 6.84375f},
     {1.078125f, 7.3125f}},
    // K-100: 7 positions
    {{1.125f, 0.7344f},
     {1.125f, 1.7344f},
     {1.125f, 2.7344f},
     {1.125f, 3.7344f},
     {1.125f, 4.7344f},
     {1.125f, 5.7344f},
     {1.125f, 6.7344f}},
    // NR 35: 18 positions
    {{0.5f, 0.5f},
     {4.5f, 0.5f},
     {0.5f, 1.5f},
     {4.5f, 1.5f},
     {0.5f, 2.5f},
     {4.5f, 2.5f},
     {0.5f, 3.5f},
     {4.5f, 3.5f},
     {0.5f, 4.5f},
     {4.5f, 4.5f},
     {0.5f, 5.5f},
     {4.5f, 5.5f},
     {0.5f, 6.5f},
     {4.5f, 6.5f},
     {0.5f, 7.5f},
     {4.5f, 7.5f},
     {0.5f, 8.5f},
     {4.5f, 9.5f}},
    // NR 50: 10 positions
    {{0.75f, 0.5f},
     {0.75f, 1.5f},
     {0.75f, 2.5f},
     {0.75f, 3.5f},
     {0.75f, 4.5f},
     {0.75f, 5.5f},
     {0.75f, 6.5f},
     {0.75f, 7.5f},
     {0.75f, 8.5f},
     {0.75f, 9.5f}},
    // NR 100: 5 positions
    {{0.25f, 0.5f}, {0.25f, 2.0f}, {0.25f, 3.5f}, {0.25f, 5.0f}, {0.25f, 6.5f}},
};

// A loop over the sizes stops at kSizeListEnd, so a new size goes before it and the array length
// grows in the header as well.
const float defaultSize[9] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, kSizeListEnd};

// The face name is compared exactly, letter case included, so "courier" gets the plain 123.21. A
// lineSize of 0.5 gives a height of about 61.6, or about 67.8 in Courier.
float GetDisplayRatio(std::string_view face) {
    constexpr float kRatio = 123.21f;
    if (face == "Courier") return kRatio * 1.1f;
    if (face == "Courier New") return kRatio * 1.15f;
    return kRatio;
}

// Both Courier faces share one factor here, about 2.13, while the screen ratio tells them apart.
float GetPrintRatio(std::string_view face) {
    if (face == "Courier" || face == "Courier New") return 1.6f * 1.333333f;
    return 1.6f;
}

namespace {

// A function-local static is built on first use, so the library exists even if another file's
// static initialiser asks for a part before this file's own statics are ready.
PartLibrary& CustomParts() {
    static PartLibrary library;
    return library;
}

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a holds. The casts matter too: std::tolower is undefined for a negative char, which an accented
// letter can be.
bool SameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Where the screen shows a user's part as large as the built-in ones of its shape: about 6
// inches across or 3 down, at most 1.7 times its size.
float FittingScale(const CustomPart& p) {
    // The tightest limit wins: a part 3 inches high and 12 wide gives min(1.7, 0.5, 1.0) = 0.5,
    // while one 1 by 2 gives min(1.7, 3.0, 3.0) = 1.7.
    return std::min({1.7f, 6.0f / p.width, 3.0f / p.height});
}

int Known(int part) { return PartKnown(part) ? part : 0; }

}  // namespace

void SetCustomParts(PartLibrary library) { CustomParts() = std::move(library); }

void LoadCustomParts(std::vector<std::string>& warnings) {
    SetCustomParts(LoadPartLibrary(PartFolder(), warnings));
}

// The pointer is borrowed from the current library, so look it up again after SetCustomParts
// rather than keeping it. A built-in number gives a negative offset and so null, which is how the
// accessors choose between library and table.
const CustomPart* CustomPartOf(int part) {
    const PartLibrary& library = CustomParts();
    const int at = part - kFirstCustomPart;
    return at >= 0 && at < static_cast<int>(library.size())
               ? library[static_cast<std::size_t>(at)].get()
               : nullptr;
}

bool PartKnown(int part) { return (part >= 0 && part < kNumParts) || CustomPartOf(part); }

// With an empty library this is kFirstCustomPart itself, so a loop starting there does not run.
int PartEnd() { return kFirstCustomPart + static_cast<int>(CustomParts().size()); }

float PartHeight(int part) {
    if (const CustomPart* p = CustomPartOf(part)) return p->height;
    return partsize[Known(part)][0];
}

float PartWidth(int part) {
    if (const CustomPart* p = CustomPartOf(part)) return p->width;
    return partsize[Known(part)][1];
}

float PartScale(int part) {
    if (const CustomPart* p = CustomPartOf(part)) return FittingScale(*p);
    return scale[Known(part)];
}

std::string PartCode(int part) {
    if (const CustomPart* p = CustomPartOf(part)) return p->fields.name;
    return partname[Known(part)];
}

// Custom sizes keep up to four significant digits, where the built-in texts hold whole
// millimetres. A custom part of 1.5 by 8 inches reads "38.1mm x 203.2mm", while PLS158 reads "38mm
// x 203mm".
std::string PartSizeText(int part, bool inches) {
    const CustomPart* p = CustomPartOf(part);
    if (!p) return inches ? partSize[Known(part)] : partSizeM[Known(part)];
    char text[64];
    if (inches)
        std::snprintf(text, sizeof text, "%.4g\" x %.4g\"", static_cast<double>(p->height),
                      static_cast<double>(p->width));
    else
        std::snprintf(text, sizeof text, "%.4gmm x %.4gmm", static_cast<double>(p->height * 25.4f),
                      static_cast<double>(p->width * 25.4f));
    return text;
}

int PartCapacity(int part) {
    if (const CustomPart* p = CustomPartOf(part)) return static_cast<int>(p->corners.size());
    return partnumber[Known(part)];
}

// Keep position below PartCapacity, as other values still return a point. For PLS44, position 5
// gives the unused pair (0, 0), and position 18 falls back to the first corner, (2.1875, 0.9375).
// A custom part gives (0, 0) for any position outside its list.
SheetPoint PartCorner(int part, int position) {
    if (const CustomPart* p = CustomPartOf(part))
        return position >= 0 && position < static_cast<int>(p->corners.size())
                   ? p->corners[static_cast<std::size_t>(position)]
                   : SheetPoint{0.0f, 0.0f};
    const int k = position >= 0 && position < kMaxSheetPositions ? position : 0;
    return {partbase[Known(part)][k][0], partbase[Known(part)][k][1]};
}

// The result is cut, not rounded: the 8.125 inch width of PLS158 at globalScale 1 is 8.125 x 72 x
// 0.75 = 438.75, so 438. Lengths converted one by one can therefore add up to less than their
// converted sum.
int InchesToPixels(float inches, int part, float globalScale) {
    return TruncToDevice(inches * 72.0f * PartScale(part) * globalScale);
}

// Built-in codes are tried first, so a user's part named "pls44" is not found by its name; among
// user parts with equal names the lowest number wins. The first loop stops before the "END" entry,
// which is no part.
int FindPartByCode(std::string_view code) {
    for (int p = 0; p < kNumParts; ++p)
        if (SameCode(partname[p], code)) return p;
    for (int p = kFirstCustomPart; p < PartEnd(); ++p)
        if (const CustomPart* custom = CustomPartOf(p);
            custom && SameCode(custom->fields.name, code))
            return p;
    return -1;
}

}  // namespace placardo
