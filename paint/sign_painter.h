#pragma once
// The working sign on screen. An inch value v lands on pixel trunc(v x k), with the display
// factor k = 72 x PartScale(part) x globalScale; (0, 0) is the insert's top-left corner.
//
// The painters read the record and never change it. A record from a file is not trusted: counts,
// the part, justifications and text fields are bounded on use, and coordinates are clamped to
// the device range, so a damaged record paints something but never reads or draws out of range.
// Elements of one kind are painted in index order, so a later one covers an earlier one.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/line_code.h"
#include "model/palette.h"
#include "model/sign.h"
#include "platform/surface.h"
#include "symbols/symbol_context.h"

namespace placardo {

// What every painter reads. The caller keeps the record and the palette alive for the call.
struct SignView {
    const Sign& sign;        // the working sign (lpSign) or a preview's record
    const Palette& palette;  // the palette in use, as the colour dialog may have adjusted it
    float globalScale;       // the main window's fit factor, 1.0 at start
};

// The colour an element's name field paints in: the palette entry of that name, or entry 0 when
// the palette has no such name.
ColorRef ColorOfName(const Palette& palette, std::string_view name);

// A line's text anchor for its justification: 1 right, 2 centre, anything else left.
HAlign AlignOf(int16_t justify);

// A symbol's left edge from its anchor x and its drawn width: right-justified symbols end at
// the anchor, centred ones straddle it.
float SymbolLeft(float x, float width, int16_t justify);

// Paper is measured at the print job's resolution.
inline constexpr int kPaperDpi = 300;

// The width line `line` takes on paper at `size` (inches), in dots of kPaperDpi: set in the print
// font, as the print job sets it, or the width of its code when it is drawn as one.
int PaperWidth(const Sign& sign, int line, float size);

// The font DrawText paints line `line` in; the selection frames measure a line with it. Its
// glyphs are the screen font's, but the line takes the width it takes on paper, scaled to the
// screen (the difference spread over its characters), so that a line that fits on paper fits on
// screen: the screen font's hinted, rounded advances make text wider than print. `line` must
// lie in 0..kMaxLines - 1.
LogicalFont LineFont(const SignView& view, int line);

// The extent on screen of line `line` drawn as its code (paint/code_line.h), or nothing for a
// line drawn as text; the selection frames take it in place of the font's.
std::optional<LineCodeBox> CodeBoxOnScreen(const SignView& view, int line);

// Text lines 0..numLines - 1; a line with empty text is skipped, a line whose face names a code
// is drawn as that code. Leaves the surface with the
// font it had, alignment left/top and an opaque background, also when no line is painted.
// TextColor receives the colour of the last line painted and keeps its value when none is.
void DrawText(Surface& dc, const SignView& view, ColorRef& TextColor);

// Symbols 0..numSymbols - 1, each through the catalogue and the symbol interpreter in the
// symbol's colour; white parts of the artwork take the symbol engine's BackColor, which the
// caller sets first. Leaves the catalogue's symbolWidth and CurSymbol at the last symbol's.
void DrawSymbol(Surface& dc, const SignView& view, SymbolContext& symbols);

// Rules 0..numRules - 1: filled rectangles, no outline.
void DrawRule(Surface& dc, const SignView& view);

// The whole sign as the draw area shows it, in this order: the symbol engine's BackColor = the
// background's colour, so white parts of the artwork take it; the face, Rectangle(0, 0,
// areaWidth, areaHeight) in that colour with a 1-pixel black outline; the symbols unless
// isLButtonDown (the left button is held in the draw area); the rules; the text (TextColor as
// DrawText leaves it). The selection marks are the caller's next step. Pen and brush are left
// as they were.
void PaintSign(Surface& dc, const SignView& view, int areaWidth, int areaHeight, bool isLButtonDown,
               ColorRef& TextColor, SymbolContext& symbols);

// The text's extent in the surface's current font.
void GetStringWidthAndHeight(Surface& dc, std::string_view text, int16_t& width, int16_t& height);

}  // namespace placardo
