#include "platform/device_caps.h"

#include <QPaintDevice>

namespace placardo {

DeviceCaps CapsOf(const QPaintDevice& device) {
    // An image for a high-density screen has ratio x its size in pixels, and a surface counts
    // units; widgets, printers and PDF writers give units already.
    const int type = device.devType();
    const qreal ratio =
        type == QInternal::Image || type == QInternal::Pixmap ? device.devicePixelRatio() : 1.0;
    return {device.logicalDpiX(), device.logicalDpiY(), static_cast<int>(device.width() / ratio),
            static_cast<int>(device.height() / ratio)};
}

}  // namespace placardo
