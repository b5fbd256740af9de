#pragma once
// An XPM icon as an image of any square size. Whole multiples of the drawn size repeat each
// pixel, so the drawing stays crisp; other sizes are smoothed down from the next multiple above.

#include <QImage>

namespace placardo {

// A null image when the rows are no XPM image or the size is not positive.
QImage IconImage(const char* const* xpm, int size);

}  // namespace placardo
