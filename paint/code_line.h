#pragma once
// A text line whose face names a code (model/line_code.h), drawn as that code on any surface:
// the screen painter and the print renderers both draw it here, each in its own device units.

#include <cstdint>
#include <optional>

#include "model/line_code.h"
#include "model/sign.h"
#include "platform/surface.h"

namespace placardo {

// Where a code line lands, in device units: the margin point and baseline as a text line's,
// the size as the code's height.
struct CodeLinePlace {
    int x;
    int baseline;
    int height;
    int16_t justify;
};

// The code of line `line` when its face names one and its text can be encoded.
std::optional<LineCode> CodeOfLine(const Sign& sign, int line);

// The symbol's left edge for its anchor and justification, as a text line's ink is placed.
int CodeLeft(const CodeLinePlace& at, int width);

// The code in `dark` on `light`, its quiet zone cleared in `light`; dark modules are one shape.
// Pen and brush are left as they were.
void DrawCodeLine(Surface& dc, const LineCode& code, const CodeLinePlace& at, ColorRef dark,
                  ColorRef light);

}  // namespace placardo
