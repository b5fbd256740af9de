#include "platform/device_caps.h"

#include <QPaintDevice>

namespace placardo {

DeviceCaps CapsOf(const QPaintDevice& device) {
    // An image for a high-density screen has ratio x its size in pixels; a surface counts units.
    const qreal ratio = device.devicePixelRatio();
    return {device.logicalDpiX(), device.logicalDpiY(), static_cast<int>(device.width() / ratio),
            static_cast<int>(device.height() / ratio)};
}

}  // namespace placardo
