// A measurement as the user types it into an entry field, any bytes at all.

#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_entries.h"
#include "model/measure.h"

namespace placardo::fuzz {
namespace {

// A reader either refuses the text and leaves the value alone, or stores a finite number; a zero
// is stored as +0, since the record keeps the float's bytes.
std::string Check(const char* what, int ok, float before, float after) {
    if (ok != 0 && ok != 1) return std::string(what) + " returned " + std::to_string(ok);
    // The bytes are what counts: a refusal must leave even a -0 or a NaN's payload as it was.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (!ok && std::memcmp(&before, &after, sizeof before) != 0)
        return std::string(what) + " refused the text but changed the value";
    if (ok && !std::isfinite(after))
        return std::string(what) + " accepted a value that is not finite";
    if (ok && after == 0.0f && std::signbit(after)) return std::string(what) + " stored -0";
    return "";
}

}  // namespace

std::string RunFToD(std::span<const uint8_t> bytes) {
    // The entry field hands over a C string: the text ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const char* c = text.c_str();
    constexpr float kUntouched = -12345.0f;

    // Each reader runs before its value is passed on: argument order is unspecified.
    float value = kUntouched;
    const int ok = FToD(c, &value);
    std::string broken = Check("FToD", ok, kUntouched, value);
    if (!broken.empty()) return broken;
    if (value != kUntouched &&
        (FormatMeasure(value, true).empty() || FormatMeasure(value, false).empty()))
        return "a read value does not format";

    for (const bool allowDecimal : {true, false}) {
        float inner = kUntouched;
        const int innerOk = InnerFToD(c, &inner, allowDecimal);
        broken = Check("InnerFToD", innerOk, kUntouched, inner);
        if (!broken.empty()) return broken;
    }
    return "";
}

}  // namespace placardo::fuzz
