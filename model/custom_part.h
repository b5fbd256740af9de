#pragma once
// A sheet of inserts the user defines: the paper, the insert's size and where each insert lies,
// as a few "key = value" lines that the tool, the editor's dialog and the library's files share.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace placardo {

enum class PaperSize { Letter, Legal, A4, A5, Custom };

// A point on the sheet as it lies in the printer, inches from the paper's top-left corner.
struct SheetPoint {
    float x;
    float y;
};

inline constexpr int kMaxCustomPositions = 200;
inline constexpr std::size_t kMaxPartName = 24;

// The definition as written, each value as the user gave it (trimmed); "" is a key not given.
//   paper       a4, a5, letter, legal, or WxH with a unit: 210x297mm, 8.5x13in
//   orientation portrait (the default) or landscape: how the sheet's x and y run
//   insert        WxH with a unit: 90x55mm
//   grid, origin, step   ACROSSxDOWN positions, the first one's corner X,Y and the distance
//                        from one corner to the next X,Y, each with a unit: 2x5, 15,11mm, 95,55mm
//   corners     instead of a grid: X,Y pairs with one unit at the end, 15,11 110,11 15,66mm
//   radius      the outline's rounded corners, a length: 3mm (optional)
struct PartFields {
    std::string name{};
    std::string paper{};
    std::string orientation{};
    std::string insert{};
    std::string grid{};
    std::string origin{};
    std::string step{};
    std::string corners{};
    std::string radius{};
};

// The keys in the order a part's file gives them, each with its field: the options of the tool's
// `part add` are named after them.
struct PartKey {
    const char* key;
    std::string PartFields::*field;
};
extern const std::array<PartKey, 9> kPartKeys;

struct CustomPart {
    PartFields fields;
    PaperSize paper = PaperSize::A4;
    float paperWidth = 0.0f;  // the paper standing upright, inches
    float paperHeight = 0.0f;
    bool landscape = false;
    float width = 0.0f;  // the insert, inches
    float height = 0.0f;
    float radius = 0.0f;
    bool metric = false;              // the insert was given in millimetres, and is shown so
    std::vector<SheetPoint> corners;  // each insert's top-left corner, in position order
};

// The part the fields define, or nullopt with the reason: a value that does not read, a size of
// zero, positions that overlap each other or leave the paper (named, with where they lie).
std::optional<CustomPart> CompilePart(const PartFields& fields, std::string& error);

// The fields of a part file's text: "key = value" lines, '#' comments and blank lines; a key
// it does not know is an error.
std::optional<PartFields> ParsePartText(const std::string& text, std::string& error);
std::string PartText(const PartFields& fields);

// The paper as it lies in the printer, inches.
float SheetWidth(const CustomPart& part);
float SheetHeight(const CustomPart& part);

}  // namespace placardo
