// A measurement as the user types it into an entry field, any bytes at all.

#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_entries.h"
#include "model/measure.h"

namespace placardo::fuzz {
namespace {

// A reader either refuses the text and leaves the value alone, or stores a finite number.
std::string Check(const char* what, int ok, float before, float after) {
    if (ok != 0 && ok != 1) return std::string(what) + " returned " + std::to_string(ok);
    if (!ok && std::memcmp(&before, &after, sizeof before) != 0)
        return std::string(what) + " refused the text but changed the value";
    if (ok && !std::isfinite(after)) return std::string(what) + " accepted a value that is not finite";
    return "";
}

}  // namespace

std::string RunFToD(std::span<const uint8_t> bytes) {
    // The entry field hands over a C string: the text ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const char* c = text.c_str();
    constexpr float kUntouched = -12345.0f;

    float value = kUntouched;
    std::string broken = Check("FToD", FToD(c, &value), kUntouched, value);
    if (!broken.empty()) return broken;
    if (value != kUntouched && (FormatMeasure(value, true).empty() || FormatMeasure(value, false).empty()))
        return "a read value does not format";

    for (const bool allowDecimal : {true, false}) {
        float inner = kUntouched;
        broken = Check("InnerFToD", InnerFToD(c, &inner, allowDecimal), kUntouched, inner);
        if (!broken.empty()) return broken;
    }
    return "";
}

}  // namespace placardo::fuzz
