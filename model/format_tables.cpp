// The standard formats of the thirteen parts and the geometry of their galleries.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <vector>

#include "model/formats.h"

namespace placardo {
namespace {

// Justification codes for the tables' places. The x that goes with them is where the text is held:
// in kPLS158, L goes with 0.75 near the left edge, C with 4 in the middle and R with 7.25 near the
// right.
constexpr int16_t L = 0;
constexpr int16_t R = 1;
constexpr int16_t C = 2;

// General symbols named by the sample content; an unnamed symbol stays Arrow Down.
constexpr int16_t kArrowLeft = 1;
// These numbers go in a format's last value. The place of the symbol comes from the layout, so a
// format can have a place and still leave the number at 0.
constexpr int16_t kDoNotEnter = 6;
constexpr int16_t kHandicapped = 9;
constexpr int16_t kNoSmoking = 11;

// Sample names: one person and one firm for every format that shows a name.
constexpr const char* kPerson = "Susan Miller";
// A room number over the firm's name on four lines.
constexpr std::array<const char*, kMaxLayoutLines> NumberAndFirm(const char* number) {
    // Fills five of the texts and leaves the rest null, so it belongs with layouts of five lines:
    // the number first, then the firm's four.
    return {number, "Cedar Ridge", "Engineering", "and Survey", "Associates"};
}

// Written as the tables give them; stored as the record's floats.
struct Place {
    // Measured from the insert's left edge under all three justifications, so a right-justified
    // place has a large x.
    double x;
    // The baseline, growing downward: in a two-line format of kPLS158 the name is at 0.69 and the
    // title below it at 1.19.
    double y;
    double size;
    int16_t justify;
};

// A layout from its text lines and symbols, each as (x, y, size, justification).
constexpr taglay LayOut(std::span<const Place> lines, std::span<const Place> symbols) {
    // The loops below write without a bound of their own, so this has to come first. In the
    // constexpr tables a throw that is reached stops the build; for the generic designs, laid out
    // at run time, it is a real exception.
    if (lines.size() > kMaxLayoutLines || symbols.size() > kMaxLayoutSymbols)
        throw std::logic_error("a standard format holds at most 10 lines and 2 symbols");
    // Zeroing matters because numLines and numSymbols serve as the index while the loops run and
    // as the count afterwards. Unused slots stay zero.
    taglay t{};
    for (const Place& p : lines) {
        t.lineMargin[t.numLines] = static_cast<float>(p.x);
        t.lineBaseline[t.numLines] = static_cast<float>(p.y);
        t.lineSize[t.numLines] = static_cast<float>(p.size);
        t.lineJustify[t.numLines] = p.justify;
        // Raised last, so that the four writes above go to the same slot.
        ++t.numLines;
    }
    for (const Place& p : symbols) {
        t.symbolMargin[t.numSymbols] = static_cast<float>(p.x);
        t.symbolBaseline[t.numSymbols] = static_cast<float>(p.y);
        t.symbolSize[t.numSymbols] = static_cast<float>(p.size);
        t.symbolJustify[t.numSymbols] = p.justify;
        ++t.numSymbols;
    }
    return t;
}

// The spans view the lists' temporary arrays, which last until the call is over; LayOut copies the
// numbers out before that.
constexpr taglay Lay(std::initializer_list<Place> lines,
                     std::initializer_list<Place> symbols = {}) {
    return LayOut({lines.begin(), lines.size()}, {symbols.begin(), symbols.size()});
}

// The order is the formats' index, and the number of rows has to match the part's row in
// signFormat. There may be more texts than lines: the first format places a symbol alone yet
// carries a name and a title. The last one has an empty layout.
constexpr StandardFormat kPLS158[] = {
    {Lay({}, {{4, 1.3125, 1, C}}), {kPerson, "Production Supervisor"}, 0},
    {Lay({{0.75, 0.94, 0.44, L}}, {{7.25, 1.3125, 1, R}}), {kPerson, "Production Supervisor"}, 0},
    {Lay({{7.25, 0.94, 0.44, R}}, {{0.75, 1.3125, 1, L}}), {kPerson, "Production Supervisor"}, 0},
    {Lay({{4, 0.94, 0.44, C}}), {kPerson, "Production Supervisor"}, 0},
    {Lay({{0.75, 0.94, 0.37, L}, {7.25, 0.94, 0.37, R}}), {kPerson, "301"}, 0},
    {Lay({{0.75, 0.94, 0.37, L}, {7.25, 0.94, 0.37, R}}), {kPerson, "301"}, 0},
    {Lay({{0.75, 0.69, 0.44, L}, {0.75, 1.19, 0.25, L}}, {{7.25, 1.3125, 1, R}}),
     {kPerson, "Production Supervisor"},
     0},
    {Lay({{7.25, 0.69, 0.44, R}, {7.25, 1.19, 0.25, R}}, {{0.75, 1.3125, 1, L}}),
     {kPerson, "Production Supervisor"},
     0},
    {Lay({{4, 0.69, 0.44, C}, {4, 1.19, 0.25, C}}), {kPerson, "Production Supervisor"}, 0},
    {Lay({}), {kPerson, "Production Supervisor"}, 0},
};

// Except in the formats without lines, texts and lines pair up by index here, so a line added to a
// layout needs its text at the same place. The six lines of the notice are 0.5625 apart, from
// 0.8125 to 3.625.
constexpr StandardFormat kPLS44[] = {
    {Lay({}, {{2, 3.25, 2.5, C}}), {}, 0},
    {Lay({{2, 2.625, 1.125, C}}), {"4022"}, 0},
    {Lay({{2, 3, 2.125, C}}), {"40"}, 0},
    {Lay({{0.375, 1.125, 0.81, L}, {0.375, 3.125, 0.25, L}, {0.375, 3.5, 0.19, L}}),
     {"402", kPerson, "Sales and Marketing"},
     0},
    {Lay({{0.375, 1.125, 0.81, L}, {0.375, 2.9375, 0.38, L}, {0.375, 3.5, 0.38, L}}),
     {"402", "Material", "Management"},
     0},
    {Lay({{0.375, 1.125, 0.81, L}, {0.375, 3.5, 0.5, L}}), {"402", "Delivery"}, 0},
    {Lay({{0.375, 0.8125, 0.38, L},
          {0.375, 1.375, 0.38, L},
          {0.375, 1.9375, 0.38, L},
          {0.375, 2.5, 0.38, L},
          {0.375, 3.0625, 0.38, L},
          {0.375, 3.625, 0.38, L}}),
     {"Notice", "You must first", "dial 99 for", "an outside", "line.", "Thank you."},
     0},
    {Lay({{2, 3.5, 0.44, C}}, {{2, 2.5, 2, C}}), {"Handicapped"}, kHandicapped},
    {Lay({{2, 3.15625, 0.31, C}, {2, 3.5, 0.19, C}}, {{2, 2.5, 2, C}}),
     {"Do Not Enter", "Authorized Personnel Only"},
     kDoNotEnter},
    {Lay({}), {}, 0},
};

// The notice's seven lines step by 0.65625, from 1.1875 to 5.125. It comes twice with the same
// baselines, left-justified at 0.5625 and centred at 3, so a change to one usually concerns the
// other.
constexpr StandardFormat kPLS66[] = {
    {Lay({}, {{3, 5, 4, C}}), {}, 0},
    {Lay({{0.5625, 1.1875, 0.44, L},
          {0.5625, 1.84375, 0.44, L},
          {0.5625, 2.5, 0.44, L},
          {0.5625, 3.15625, 0.44, L},
          {0.5625, 3.8125, 0.44, L},
          {0.5625, 4.46875, 0.44, L},
          {0.5625, 5.125, 0.44, L}}),
     {"Notice", "Customers must", "Check-in with a", "Customer Service", "Agent prior to",
      "Entering the", "Showroom Area."},
     0},
    {Lay({{0.5625, 1.625, 0.88, L},
          {0.5625, 3.28125, 0.44, L},
          {0.5625, 3.9375, 0.44, L},
          {0.5625, 4.59375, 0.44, L},
          {0.5625, 5.25, 0.44, L}}),
     NumberAndFirm("2032"), 0},
    {Lay({{0.5625, 1.625, 0.88, L}, {0.5625, 4.3152, 0.625, L}, {0.5625, 5.25, 0.625, L}}),
     {"2032", "Finance &", "Accounting"},
     0},
    {Lay({{3, 1.1875, 0.44, C},
          {3, 1.84375, 0.44, C},
          {3, 2.5, 0.44, C},
          {3, 3.15625, 0.44, C},
          {3, 3.8125, 0.44, C},
          {3, 4.46875, 0.44, C},
          {3, 5.125, 0.44, C}}),
     {"Notice", "Customers must", "Check-in with a", "Customer Service", "Agent prior to",
      "Entering the", "Showroom Area."},
     0},
    {Lay({{3, 1.625, 0.88, C},
          {3, 3.28125, 0.44, C},
          {3, 3.9375, 0.44, C},
          {3, 4.59375, 0.44, C},
          {3, 5.25, 0.44, C}}),
     NumberAndFirm("2032"), 0},
    {Lay({{0.5625, 1.625, 0.88, L}, {0.5625, 4.40625, 0.56, L}, {0.5625, 5.25, 0.56, L}}),
     {"2032", "Material", "Management"},
     0},
    {Lay({{3, 5.25, 0.63, C}}, {{3, 4, 3, C}}), {"Handicapped"}, kHandicapped},
    {Lay({{3, 4.75, 0.5, C}, {3, 5.25, 0.25, C}}, {{3, 4, 3, C}}),
     {"Do Not Enter", "Authorized Personnel Only"},
     kDoNotEnter},
    {Lay({}), {}, 0},
};

constexpr StandardFormat kPLS88[] = {
    {Lay({}, {{4, 6, 4, C}}), {}, 0},
    {Lay({{1, 1.5625, 0.56, L},
          {1, 2.40625, 0.56, L},
          {1, 3.25, 0.56, L},
          {1, 4.09375, 0.56, L},
          {1, 4.9375, 0.56, L},
          {1, 5.78125, 0.56, L},
          {1, 6.625, 0.56, L}}),
     {"Notice", "Customers must", "Check-in with a", "Customer Service", "Agent prior to",
      "Entering the", "Showroom Area."},
     0},
    {Lay({{1, 2.25, 1.25, L},
          {1, 4.59375, 0.56, L},
          {1, 5.4375, 0.56, L},
          {1, 6.28125, 0.56, L},
          {1, 7.125, 0.56, L}}),
     NumberAndFirm("2032"), 0},
    {Lay({{1, 2.25, 1.25, L}, {1, 6, 0.75, L}, {1, 7.125, 0.75, L}}),
     {"2032", "Finance &", "Accounting"},
     0},
    {Lay({{4, 1.5625, 0.56, C},
          {4, 2.40625, 0.56, C},
          {4, 3.25, 0.56, C},
          {4, 4.09375, 0.56, C},
          {4, 4.9375, 0.56, C},
          {4, 5.78125, 0.56, C},
          {4, 6.625, 0.56, C}}),
     {"Notice", "Customers must", "Check-in with a", "Customer Service", "Agent prior to",
      "Entering the", "Showroom Area."},
     0},
    {Lay({{4, 2.25, 1.25, C},
          {4, 4.59375, 0.56, C},
          {4, 5.4375, 0.56, C},
          {4, 6.28125, 0.56, C},
          {4, 7.125, 0.56, C}}),
     NumberAndFirm("2032"), 0},
    {Lay({{1, 2.25, 1.25, L}, {1, 6.1875, 0.63, L}, {1, 7.125, 0.63, L}}),
     {"2032", "Material", "Management"},
     0},
    {Lay({{4, 7.125, 0.81, C}}, {{4, 5, 3, C}}), {"Handicapped"}, kHandicapped},
    {Lay({{4, 6.46875, 0.69, C}, {4, 7.125, 0.34, C}}, {{4, 5, 3, C}}),
     {"Do Not Enter", "Authorized Personnel Only"},
     kDoNotEnter},
    {Lay({}), {}, 0},
};

// Twelve formats fill the gallery's 4 by 3 grid, so one more needs a larger grid as well as a
// larger count. Where a symbol stands at the left, at 0.5 with size 2.5, the text begins at 3.375,
// beyond their sum of 3.
constexpr StandardFormat kPLS48[] = {
    {Lay({}, {{4, 3.25, 2.5, C}}), {}, 0},
    {Lay({{0.625, 1.3125, 0.88, L}, {0.625, 2.90625, 0.44, L}, {0.625, 3.5625, 0.44, L}}),
     {"2032", "Material", "Management"},
     0},
    {Lay({{4, 1.3125, 0.88, C}, {4, 2.90625, 0.44, C}, {4, 3.5625, 0.44, C}}),
     {"2032", "Material", "Management"},
     0},
    {Lay({{0.625, 3.375, 0.88, L}}), {"Delivery"}, 0},
    {Lay({{4, 2.6875, 1.5, C}}), {"2032"}, 0},
    {Lay({{0.625, 1, 0.44, L},
          {0.625, 1.65625, 0.44, L},
          {0.625, 2.3125, 0.44, L},
          {0.625, 2.96875, 0.44, L},
          {0.625, 3.625, 0.44, L}}),
     {"Notice", "All Customers", "Must Check-in", "With Receptionist", "Prior to Enter"},
     0},
    {Lay({{4, 1, 0.44, C},
          {4, 1.65625, 0.44, C},
          {4, 2.3125, 0.44, C},
          {4, 2.96875, 0.44, C},
          {4, 3.625, 0.44, C}}),
     {"Notice", "All Customers", "Must Check-in", "With Receptionist", "Prior to Enter"},
     0},
    {Lay({{0.625, 1.3125, 0.88, L}, {0.625, 3.09375, 0.44, L}, {0.625, 3.5625, 0.25, L}}),
     {"2032", kPerson, "Deputy Assistant"},
     0},
    {Lay({{3.375, 1.3125, 0.38, L},
          {3.375, 1.90625, 0.38, L},
          {3.375, 2.5, 0.38, L},
          {3.375, 3.09375, 0.38, L}},
         {{0.5, 3.25, 2.5, L}}),
     {"Handicapped", "Parking Only", "MAXIMUM FINE:", "$5000.00 !!!"},
     kHandicapped},
    {Lay({{3.375, 1.75, 0.63, L}, {3.375, 2.6875, 0.63, L}}, {{0.5, 3.25, 2.5, L}}),
     {"NO", "Smoking"},
     kNoSmoking},
    {Lay({{0.625, 1.1875, 0.5, L}, {0.625, 2.3125, 0.5, L}, {0.625, 3.4375, 0.5, L}}),
     {"Emergency", "Outpatient Registration", "Pharmacy"},
     0},
    {Lay({}), {}, 0},
};

// Eight formats in a 3 by 3 grid leave one cell free. In the format with the arrow, the symbol
// shares the baseline 1.8125 with the first of three lines, so it points for that line alone.
constexpr StandardFormat kPLS612[] = {
    {Lay({}, {{6, 5, 4, C}}), {}, 0},
    {Lay({{1, 1.5625, 0.63, L},
          {1, 2.5, 0.63, L},
          {1, 3.4375, 0.63, L},
          {1, 4.375, 0.63, L},
          {1, 5.3125, 0.63, L}}),
     {"Please Check-in", "With the Receptionist", "as soon as You Arrive", "Please Do Not Smoke",
      "Thank You."},
     0},
    {Lay({{6, 1.5625, 0.63, C},
          {6, 2.5, 0.63, C},
          {6, 3.4375, 0.63, C},
          {6, 4.375, 0.63, C},
          {6, 5.3125, 0.63, C}}),
     {"Please Check-in", "With the Receptionist", "as soon as You Arrive", "Please Do Not Smoke",
      "Thank You."},
     0},
    {Lay({{1, 3.5, 1, L}, {1, 5, 1, L}}), {"Material", "Management"}, 0},
    {Lay({{6, 2.75, 1.5, C}, {6, 5, 1.5, C}}), {"Nurses", "Station"}, 0},
    {Lay({{4, 1.8125, 1, L}, {4, 3.4375, 1, L}, {4, 5.0625, 1, L}}, {{1, 1.8125, 1, L}}),
     {"Restrooms", "Elevator", "Telephone"},
     kArrowLeft},
    {Lay({{5.25, 1.8125, 0.63, L},
          {5.25, 2.8125, 0.63, L},
          {5.25, 3.8125, 0.63, L},
          {5.25, 4.8125, 0.63, L}},
         {{0.5, 5, 4, L}}),
     {"Handicapped", "Parking Only", "MAXIMUM FINE:", "$5000.00 !!!"},
     kHandicapped},
    {Lay({}), {}, 0},
};

// The first format has a text but no line to put it on. The last holds two texts on one baseline,
// the name from the left and the number from the right.
constexpr StandardFormat kPLMS16[] = {
    {Lay({}), {"No Copy"}, 0},
    {Lay({{0.75, 0.625, 0.3125, L}}), {kPerson}, 0},
    {Lay({{5.25, 0.625, 0.3125, R}}), {kPerson}, 0},
    {Lay({{3, 0.625, 0.3125, C}}), {kPerson}, 0},
    {Lay({{0.75, 0.625, 0.3125, L}, {5.25, 0.625, 0.3125, R}}), {kPerson, "301"}, 0},
};

// The same five designs as kPLMS16, with the places moved out to 1, 4 and 7; baseline and size are
// unchanged.
constexpr StandardFormat kPLMS18[] = {
    {Lay({}), {"No Copy"}, 0},
    {Lay({{1, 0.625, 0.3125, L}}), {kPerson}, 0},
    {Lay({{7, 0.625, 0.3125, R}}), {kPerson}, 0},
    {Lay({{4, 0.625, 0.3125, C}}), {kPerson}, 0},
    {Lay({{1, 0.625, 0.3125, L}, {7, 0.625, 0.3125, R}}), {kPerson, "301"}, 0},
};

// The four filled formats differ only in where the name starts, 0.5 to 2 in steps of 0.5; the
// number stays held at 8.3125.
constexpr StandardFormat kK50[] = {
    {Lay({}), {}, 0},
    {Lay({{0.5, 0.328125, 0.1875, L}, {8.3125, 0.328125, 0.1875, R}}), {kPerson, "301"}, 0},
    {Lay({{1, 0.328125, 0.1875, L}, {8.3125, 0.328125, 0.1875, R}}), {kPerson, "301"}, 0},
    {Lay({{1.5, 0.328125, 0.1875, L}, {8.3125, 0.328125, 0.1875, R}}), {kPerson, "301"}, 0},
    {Lay({{2, 0.328125, 0.1875, L}, {8.3125, 0.328125, 0.1875, R}}), {kPerson, "301"}, 0},
};

// The scheme of kK50 at twice the text size, 0.375 for 0.1875.
constexpr StandardFormat kK100[] = {
    {Lay({}), {}, 0},
    {Lay({{0.5, 0.6875, 0.375, L}, {8.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
    {Lay({{1, 0.6875, 0.375, L}, {8.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
    {Lay({{1.5, 0.6875, 0.375, L}, {8.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
    {Lay({{2, 0.6875, 0.375, L}, {8.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
};

// Four formats, with the name alone: left, centred and right, the outer two each 0.375 from the
// ends of a 3.5 width.
constexpr StandardFormat kNR35[] = {
    {Lay({}), {}, 0},
    {Lay({{0.375, 0.3125, 0.125, L}}), {kPerson}, 0},
    {Lay({{1.75, 0.3125, 0.125, C}}), {kPerson}, 0},
    {Lay({{3.125, 0.3125, 0.125, R}}), {kPerson}, 0},
};

// The name starts at 0.625 and moves in by 0.375 from one format to the next.
constexpr StandardFormat kNR50[] = {
    {Lay({}), {}, 0},
    {Lay({{0.625, 0.34375, 0.1875, L}, {6.375, 0.34375, 0.1875, R}}), {kPerson, "301"}, 0},
    {Lay({{1, 0.34375, 0.1875, L}, {6.375, 0.34375, 0.1875, R}}), {kPerson, "301"}, 0},
    {Lay({{1.375, 0.34375, 0.1875, L}, {6.375, 0.34375, 0.1875, R}}), {kPerson, "301"}, 0},
    {Lay({{1.75, 0.34375, 0.1875, L}, {6.375, 0.34375, 0.1875, R}}), {kPerson, "301"}, 0},
};

// As in kNR50, but the name moves in by 0.5 and the text is twice the size.
constexpr StandardFormat kNR100[] = {
    {Lay({}), {}, 0},
    {Lay({{0.625, 0.6875, 0.375, L}, {10.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
    {Lay({{1.125, 0.6875, 0.375, L}, {10.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
    {Lay({{1.625, 0.6875, 0.375, L}, {10.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
    {Lay({{2.125, 0.6875, 0.375, L}, {10.25, 0.6875, 0.375, R}}), {kPerson, "301"}, 0},
};

// Indexed by part number, so the order must be that of signFormat. The spans view the arrays above
// and stay valid for the whole run.
constexpr std::span<const StandardFormat> kTables[kNumParts] = {
    kPLS158, kPLS44, kPLS66, kPLS88, kPLS48, kPLS612, kPLMS16,
    kPLMS18, kK50,   kK100,  kNR35,  kNR50,  kNR100,
};

}  // namespace

// A row gives the number of formats, the grid's rows and columns, the insert's height, its width
// divided by its height, and the preview's reduction, the same order in which GalleryOf fills a
// row for a custom part. For the first part 1.5 x 5.3 is a width of about 8.
constexpr SignFormatRow signFormat[kNumParts] = {
    {10, 5, 2, 1.5f, 5.3f, 3.7f},  {10, 3, 4, 4.0f, 1.0f, 5.0f}, {10, 3, 4, 6.0f, 1.0f, 7.4f},
    {10, 3, 4, 8.0f, 1.0f, 9.9f},  {12, 4, 3, 4.0f, 2.0f, 5.8f}, {8, 3, 3, 6.0f, 2.0f, 8.73f},
    {5, 5, 1, 1.0f, 6.0f, 1.9f},   {5, 5, 1, 1.0f, 8.0f, 1.9f},  {5, 5, 1, 0.47f, 18.8f, 2.1f},
    {5, 5, 1, 1.0f, 8.75f, 2.1f},  {4, 4, 1, 0.5f, 7.0f, 1.0f},  {5, 5, 1, 0.5f, 14.0f, 1.56f},
    {5, 5, 1, 1.0f, 10.5f, 2.34f},
};

// Runs while compiling, so a format added to a table without raising its count stops the build. It
// compares counts alone: two tables of five formats swapped in kTables would still pass.
static_assert(
    [] {
        for (int p = 0; p < kNumParts; ++p)
            if (kTables[p].size() != static_cast<std::size_t>(signFormat[p].formatCount) ||
                signFormat[p].formatCount >
                    signFormat[p].formatRows * signFormat[p].formatColumns ||
                signFormat[p].formatCount > kMaxControls)
                return false;
        return true;
    }(),
    "every part's table holds its gallery's formatCount formats, and they fit the grid");

namespace {

// The generic designs of a part of one's own, in proportion to its insert: a place's size is
// the smaller of sizeOfHeight x h and sizeOfWidth x w, so that a text of the sample's length
// fits across; its x is xOfWidth x w + xOfSymbol x the first pictogram's size (a text beside
// it), its baseline yOfHeight x h.
struct Proportion {
    double xOfWidth, xOfSymbol, yOfHeight, sizeOfHeight, sizeOfWidth;
    int16_t justify;
};
// The lists do not own their places; they view arrays that last as long as kGenericFormats, which
// is at namespace scope. A GenericFormat built inside a function and returned would be left with
// lists that view nothing.
struct GenericFormat {
    std::initializer_list<Proportion> lines;
    std::initializer_list<Proportion> symbols;
    std::array<const char*, kMaxLayoutLines> texts;
    int16_t symbol;
};
// On a 90x55mm insert, about 3.54 by 2.17 inches, the lone name gets the smaller of 0.87 and 0.34,
// so 0.34, centred at 1.77 on baseline 1.39. The pictogram of the last design gets 1.06 and starts
// at 0.18, and its text starts at 0.18 + 0.8 x 1.06, about 1.03.
const GenericFormat kGenericFormats[] = {
    // A name.
    {{{0.5, 0, 0.64, 0.40, 0.095, C}}, {}, {kPerson}, 0},
    // A name and a title.
    {{{0.5, 0, 0.47, 0.30, 0.09, C}, {0.5, 0, 0.78, 0.17, 0.05, C}},
     {},
     {kPerson, "Production Supervisor"},
     0},
    // A room number and a name.
    {{{0.5, 0, 0.52, 0.42, 0.20, C}, {0.5, 0, 0.84, 0.20, 0.08, C}}, {}, {"301", kPerson}, 0},
    // A pictogram and a name.
    {{{0.05, 0.8, 0.64, 0.35, 0.065, L}},
     {{0.05, 0, 0.85, 0.70, 0.30, L}},
     {"Entrance"},
     kHandicapped},
};
// GalleryOf lays these out as 4 by 1 or 2 by 2, so a fifth design needs larger grids there; the
// static_assert covers the standard parts alone.
constexpr int kGenericCount = static_cast<int>(std::size(kGenericFormats));

// For the lone name, an insert of 8 by 1 is limited by its height, 0.40 against 0.76, and one of 4
// by 1 by its width, 0.38 against 0.40.
double SizeOf(const Proportion& p, double w, double h) {
    return std::min(p.sizeOfHeight * h, p.sizeOfWidth * w);
}

// The symbol argument is the pictogram's finished size, not a proportion. The pictogram's own
// xOfSymbol is 0, so its place does not depend on it.
Place Scaled(const Proportion& p, double w, double h, double symbol) {
    return {p.xOfWidth * w + p.xOfSymbol * symbol, p.yOfHeight * h, SizeOf(p, w, h), p.justify};
}

// Built again when the part's insert is no longer the one they were made for.
struct GenericTable {
    float width = 0.0f;
    float height = 0.0f;
    std::vector<StandardFormat> formats;
};

// The returned span views the cached vector. It survives calls for other parts, since a std::map
// keeps its entries in place, but not a rebuild of the same part after its insert has changed, so
// callers should ask again and not keep it.
std::span<const StandardFormat> GenericFormats(int part) {
    static std::map<int, GenericTable> tables;
    GenericTable& table = tables[part];
    const float w = PartWidth(part);
    const float h = PartHeight(part);
    // A part asked for the first time has just been given an empty entry by tables[part], which
    // the first test catches. Comparing the floats exactly is enough, as they are checked against
    // stored copies of the same values.
    if (table.formats.empty() || table.width != w || table.height != h) {
        table = {w, h, {}};
        for (const GenericFormat& g : kGenericFormats) {
            std::vector<Place> lines;
            std::vector<Place> symbols;
            // Worked out before the lines because a text beside the pictogram is placed by its
            // size. The count is tested first, as an empty list has no first element to read.
            const double symbol = g.symbols.size() ? SizeOf(*g.symbols.begin(), w, h) : 0.0;
            for (const Proportion& p : g.lines) lines.push_back(Scaled(p, w, h, symbol));
            for (const Proportion& p : g.symbols) symbols.push_back(Scaled(p, w, h, symbol));
            // LayOut copies the numbers, so lines and symbols may go at the end of the turn; the
            // texts are pointers to literals, which last.
            table.formats.push_back({LayOut(lines, symbols), g.texts, g.symbol});
        }
    }
    return table.formats;
}

}  // namespace

std::span<const StandardFormat> StandardFormats(int part) {
    // Asked before the range check, so a custom part gets its designs whatever its number. A
    // number that is neither custom nor standard gets an empty span.
    if (CustomPartOf(part)) return GenericFormats(part);
    if (part < 0 || part >= kNumParts) return {};
    return kTables[part];
}

SignFormatRow GalleryOf(int part) {
    // An unknown part gets the row of part 0 and so still has a usable grid, while StandardFormats
    // returns no formats for it.
    if (!CustomPartOf(part)) return signFormat[part >= 0 && part < kNumParts ? part : 0];
    // One column of wide inserts, else two by two; each preview about 4.5 by 0.9 inches or
    // 2.2 by 1.6 at the most.
    const float w = PartWidth(part);
    const float h = PartHeight(part);
    // 90x55mm has a ratio of 1.64 and goes two by two; 8 by 1 inches is past 2.5 and gets the
    // single column.
    const bool wide = w >= 2.5f * h;
    // The larger quotient makes both sides fit. For 90x55mm that is the greater of 1.61 and 1.35,
    // a preview of 2.2 by 1.34; for 8 by 1 it is 1.78, a preview of 4.5 by 0.56.
    const float reduction = std::max(w / (wide ? 4.5f : 2.2f), h / (wide ? 0.9f : 1.6f));
    return {static_cast<int16_t>(kGenericCount),
            static_cast<int16_t>(wide ? 4 : 2),
            static_cast<int16_t>(wide ? 1 : 2),
            h,
            w / h,
            reduction};
}

}  // namespace placardo
