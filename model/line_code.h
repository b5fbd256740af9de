#pragma once
// Text lines drawn as a code of their text: a line whose face is one of the code names below
// is a QR code, a Data Matrix, a Code 128 or an EAN-13 bar code of its text. The face field
// says so, so a record keeps its layout and meaning; a program that knows no codes draws the
// line as text in its fallback font. Encoding is libzint's.
//
// Geometry, in the device units of any surface: a 2D code is square modules of
// trunc(height / rows) units, a bar code bars of trunc(height / kBarModules) units wide and the
// line's height tall, so modules always land on whole device units. The line's margin and
// justification place the code as they place a text line's ink, its bottom on the baseline;
// the quiet zone around it is drawn in the sign's background.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/sign.h"

namespace placardo {

enum class LineCodeKind { Qr, DataMatrix, Code128, Ean13 };

// The faces the font list offers after the system's fonts, in that order.
inline constexpr std::array<std::string_view, 4> kLineCodeFaces = {"QR Code", "Data Matrix",
                                                                   "Code 128", "EAN-13"};

// Code 128 and EAN-13 are one row of bars; the others are squares of square modules.
inline bool IsBarCode(LineCodeKind kind) {
    return kind == LineCodeKind::Code128 || kind == LineCodeKind::Ean13;
}

// A bar code's height in modules: its bars are this many times as tall as the narrowest is wide
// (at 0.75 in, 0.42 mm bars on paper, near the standards' 0.33 mm).
inline constexpr int kBarModules = 40;

// The code a line's face field names (its record bytes), if any.
std::optional<LineCodeKind> LineCodeOf(std::string_view face);

struct LineCode {
    LineCodeKind kind = LineCodeKind::Qr;
    int columns = 0;
    int rows = 0;            // 1 for a bar code
    std::vector<bool> dark;  // row by row
    int quietSide = 0;       // modules of quiet zone left and right (EAN-13: on the left)
    int quietRight = 0;      // on the right
    int quietEnds = 0;       // above and below
    std::string error;       // why the text cannot be encoded; then there are no modules

    bool Dark(int row, int column) const {
        return dark[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                    static_cast<std::size_t>(column)];
    }
};

// The text as the record holds it (Windows-1252). QR codes use error correction level M.
LineCode EncodeLineCode(LineCodeKind kind, std::string_view text);

// A code drawn `height` device units tall: module size and the symbol's extent, quiet zone
// left out. A module is at least one unit.
struct LineCodeBox {
    int module = 1;  // the narrowest bar's width or a square module's side
    int width = 0;
    int height = 0;
};
LineCodeBox LineCodeBoxOf(const LineCode& code, int height);

// The fewest pixels a module may take on screen at the window's first scale for the code to be
// read back from the screen, as real decoders need them: two for a QR code's squares and for
// bars, three for a Data Matrix's.
int MinModulePixels(LineCodeKind kind);

// Why line `line` of the sign cannot be a code as it stands, or nothing: its text cannot be
// encoded ("EAN-13 takes digits only"), or its size is too small for its modules to scan on
// screen ("this QR Code needs a size of at least 1.20 in to scan"). Lines that are no code, and
// empty lines, have none.
std::optional<std::string> LineCodeProblem(const Sign& sign, int line);

// Every line's problem as a warning naming it: "line 2 '40063A' cannot be drawn as EAN-13
// (EAN-13 takes digits only); it is drawn as text", "line 1 '...' as QR Code will not scan:
// this QR Code needs ...".
std::vector<std::string> LineCodeWarnings(const Sign& sign);

}  // namespace placardo
