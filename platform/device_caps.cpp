#include "platform/device_caps.h"

#include <QPaintDevice>

namespace placardo {

DeviceCaps CapsOf(const QPaintDevice& device) {
    return {device.logicalDpiX(), device.logicalDpiY(), device.width(), device.height()};
}

}  // namespace placardo
