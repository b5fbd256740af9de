#include "platform/icon_image.h"

namespace placardo {

QImage IconImage(const char* const* xpm, int size) {
    if (!xpm || size <= 0) return {};
    const QImage drawn = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    if (drawn.isNull() || drawn.width() != drawn.height()) return {};
    const int factor = (size + drawn.width() - 1) / drawn.width();
    const int whole = factor * drawn.width();
    const QImage repeated = drawn.scaled(whole, whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (whole == size) return repeated;
    return repeated.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace placardo
