/*
 * Packs a line's weight and italic flag into one number and unpacks it again.
 */
#include "model/line_style.h"

#include "platform/surface.h"

namespace placardo {

int LineStyle(const Sign& sign, int line) {
    return 2 * (sign.lineItalic[line] == 1) + (sign.lineWeight[line] == kWeightBold);
}

// Bits above the lowest two are ignored: 4 gives plain.
void SetLineStyle(Sign& sign, int line, int style) {
    sign.lineWeight[line] = (style & 1) ? kWeightBold : kWeightPlain;
    sign.lineItalic[line] = (style & 2) ? 1 : 0;
}

}  // namespace placardo
