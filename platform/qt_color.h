#pragma once
// Surface colours as Qt colours, for code that paints or fills images directly.

#include <QColor>

#include "platform/surface.h"

namespace placardo {

inline QColor QtColor(ColorRef c) {
    return QColor(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                  static_cast<int>(BlueOf(c)));
}

}  // namespace placardo
