#pragma once
// Conversions from inch geometry to device units truncate toward zero. A damaged record can hold
// NaN, infinities or huge values; those become 0 or the edge of the 16-bit device space, so no
// conversion is undefined and nothing lands far outside a device.

#include <cmath>

namespace placardo {

inline constexpr int kDeviceLimit = 32767;

inline int TruncToDevice(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kDeviceLimit) return kDeviceLimit;
    if (v <= -kDeviceLimit) return -kDeviceLimit;
    return static_cast<int>(v);
}

// The same bounds on a point that keeps its fraction, as a curve's are.
inline float BoundToDevice(float v) {
    if (std::isnan(v)) return 0.0f;
    constexpr auto limit = static_cast<float>(kDeviceLimit);
    return v >= limit ? limit : v <= -limit ? -limit : v;
}

}  // namespace placardo
