#pragma once
// An XPM icon as an image of any square size. Whole multiples of the drawn size repeat each
// pixel, so the drawing stays crisp; other sizes are smoothed down from the next multiple above.

#include <QImage>

#include "platform/surface.h"

namespace placardo {

// A null image when the rows are no XPM image or the size is not positive.
QImage IconImage(const char* const* xpm, int size);

// Draws the image with its top left at (x, y), each run of one colour along a row as one filled
// rectangle. Pixels less than half opaque are left as they were.
void DrawIcon(Surface& surface, int x, int y, const QImage& icon);

}  // namespace placardo
