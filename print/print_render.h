#pragma once
// The sign's elements on a printed page, at the insert's place on the sheet. Device units are
// inches times the printer's dots per inch, from the printable area's top-left corner.
// A record from a file is not trusted: counts, the part and text fields are bounded on use and
// coordinates clamped to the device range, as on screen.

#include "model/palette.h"
#include "model/sign.h"
#include "platform/surface.h"
#include "symbols/symbol_context.h"

namespace placardo {

struct PrintPlacement {
    int part;  // the sheet's part: the insert's size
    float ox;  // insert top-left corner, inches from the printable area's corner
    float oy;
    float fprintresX;  // dots per inch
    float fprintresY;
};

struct PrintView {
    const Sign& sign;
    const Palette& palette;
    PrintPlacement at;
};

// Background bleed and crop marks are device units, whatever the resolution: at 300 dpi the
// bleed is 1/6 in and the marks run from 1/4 in to 1/30 in off the corner.
inline constexpr int kBleed = 50;
inline constexpr int kCropFar = 75;
inline constexpr int kCropNear = 10;

// The insert face filled in the background colour, `bleed` units larger each way; pen and
// brush are left as they were.
void PrintBackground(Surface& dc, const PrintView& view, ColorRef background, int bleed = kBleed);

// Rules filled in their colour and outlined by the pen in force (the black one-unit pen).
void RulePrint(Surface& dc, const PrintView& view);

// Every line up to numLines, empty ones too, at lineSize x dpi x GetPrintRatio(face) cell height,
// baseline-aligned at the margin point; alignment and the transparent background stay set. A
// line whose face names a code is drawn as that code, lineSize x dpi tall.
void LinePrint(Surface& dc, const PrintView& view);

// Symbols through the symbol engine in printer mode; the caller sets its resolution and
// BackColor first. Each catalogue program is cut into words once for as long as `symbols` lives.
void SymPrint(Surface& dc, const PrintView& view, SymbolContext& symbols);

// Eight strokes at the insert's corners, (x0, y0) its top-left corner in device units. Selects
// the black pen, which stays selected.
void CropLines(Surface& dc, const PrintView& view, float x0, float y0);

// The whole insert as a print job draws it: the background in the sign's colour with its bleed,
// the crop marks when asked, then rules under the text and symbols on top. Sets the symbol
// engine's printer resolution and BackColor first.
void PrintInsert(Surface& dc, const PrintView& view, bool cropLines, SymbolContext& symbols,
                 int bleed = kBleed);

}  // namespace placardo
