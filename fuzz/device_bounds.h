#pragma once
// What a painter asked a device for must lie in the 16-bit device space, however damaged the
// record or program it painted.

#include <string>

#include "platform/recording_surface.h"

namespace placardo::fuzz {

// The first recorded call with a coordinate, pen width or font height outside +-32767 (or a
// region fill of fewer than 3 points), described; "" when every call is sound.
std::string DeviceFault(const RecordingSurface& surface);

}  // namespace placardo::fuzz
