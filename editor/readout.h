#pragma once
// The position read-out at the top right of the main window: two lines in the read-out font,
// for the selected element (selection paint) or the mouse point while placing a paste.

#include <string>

#include "platform/surface.h"

namespace placardo {

struct EditorContext;

// "Left Margin:", "Right Margin:" (justify 1) or "Centered Point:" (justify 2).
std::string MarginLabel(int justify);

// "%s %6.3f\"" in inches, "%s %7.1fmm" of the value x 25.4 in millimetres.
std::string MarginLine(const std::string& label, float inches, bool isInch);
// "BaseLine: %6.3f\"" or "BaseLine: %7.1fmm".
std::string BaselineLine(float inches, bool isInch);

// Arial at trunc(globalScale x 12), every other attribute at its default.
LogicalFont ReadoutFont(float globalScale);

// Draws both lines right-aligned 26 pixels from the client's right edge, in the surface's
// current font and text colour; drawnWidth grows to the wider line's width.
void DrawReadoutLines(Surface& main, int clientWidth, const std::string& first,
                      const std::string& second, int& drawnWidth);

// Blanks the read-out area: Rectangle(clientWidth - w - 70, 0, clientWidth - 1, 2 h0) in
// white, (w0, h0) the extent of "Centered Point: 8888888" in the current font and w the wider
// of w0 and drawnWidth, so that a long read-out leaves nothing behind; drawnWidth is reset.
void ClearReadoutArea(Surface& main, int clientWidth, int& drawnWidth);

}  // namespace placardo
