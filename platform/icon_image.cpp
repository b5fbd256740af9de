/*
 * Turns XPM rows into a square image of the wanted size, and paints such an image on a Surface
 * using nothing but filled rectangles.
 */
#include "platform/icon_image.h"

namespace placardo {

QImage IconImage(const char* const* xpm, int size) {
    if (!xpm || size <= 0) return {};
    const QImage drawn = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    if (drawn.isNull() || drawn.width() != drawn.height()) return {};
    // Rounds up: a 32-pixel drawing at size 48 gives factor 2, is repeated to 64 and then smoothed
    // down to 48; at size 64 the repeated image is returned as it is.
    const int factor = (size + drawn.width() - 1) / drawn.width();
    const int whole = factor * drawn.width();
    QImage repeated = drawn.scaled(whole, whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (whole == size) return repeated;
    return repeated.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DrawIcon(Surface& surface, int x, int y, const QImage& icon) {
    // This format makes each pixel one QRgb with unmultiplied colour, as the cast below needs.
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < pixels.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        // Runs are half-open and compare alpha too: pixels A A B give [0, 2) and [2, 3).
        for (int from = 0; from < pixels.width();) {
            int to = from + 1;
            while (to < pixels.width() && line[to] == line[from]) ++to;
            if (qAlpha(line[from]) >= 128) {
                const Brush brush{MakeColor(static_cast<uint32_t>(qRed(line[from])),
                                            static_cast<uint32_t>(qGreen(line[from])),
                                            static_cast<uint32_t>(qBlue(line[from])))};
                surface.FillRectRegion({x + from, y + row, x + to, y + row + 1}, brush);
            }
            from = to;
        }
    }
}

}  // namespace placardo
