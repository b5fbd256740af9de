// An SVG picture, or a bitmap to trace, to make a logo of: refused with a reason, or a program
// within the symbol language's limits that draws inside its box at the width factor it reports.

#include <QByteArray>
#include <cmath>
#include <sstream>
#include <string>

#include "fuzz/device_bounds.h"
#include "fuzz/fuzz_entries.h"
#include "model/logo_library.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/raster_logo.h"
#include "symbols/svg_logo.h"
#include "symbols/symbol_state.h"

namespace placardo::fuzz {
namespace {

// The most path elements one path of the program takes: the interpreter drops any beyond
// kPathElements without a word.
int LongestPath(const std::string& text) {
    std::istringstream words(text);
    int longest = 0, path = 0;
    for (std::string word; words >> word;) {
        if (word == "newpath") path = 0;
        if (word == "moveto" || word == "lineto" || word == "curveto" || word == "closepath")
            longest = std::max(longest, ++path);
    }
    return longest;
}

// Drawn one inch high with its box's lower left one inch right of and two inches below the
// device's top left, at 600 dots per inch; everything lands within a unit of the box.
std::string DrawingFault(const LogoProgram& logo) {
    constexpr int kDpi = 600;
    SymbolState engine;
    engine.printresX = engine.printresY = kDpi;
    RecordingSurface surface;
    PrintSym(engine, surface, 1.0f, 2.0f, logo.text.c_str(), 1.0f, MakeColor(200, 30, 40),
             kTargetPrinter);
    std::string fault = DeviceFault(surface);
    if (!fault.empty()) return fault;
    constexpr double kUnit = kDpi / 72.0;
    const double right = 72.0 * logo.width + 1, top = 73;
    for (const RecordedPolygonRegion& region : surface.All<RecordedPolygonRegion>())
        for (const DevicePoint& p : region.points) {
            const double x = (p.x - kDpi) / kUnit, y = (2 * kDpi - p.y) / kUnit;
            if (x < -1 || x > right || y < -1 || y > top)
                return "a fill through (" + std::to_string(x) + ", " + std::to_string(y) +
                       ") outside its box of " + std::to_string(72.0 * logo.width) + " x 72";
        }
    return "";
}

// A picture is refused with a reason, or its program keeps within the language's limits.
std::string LogoFault(const std::optional<LogoProgram>& logo, const std::string& error) {
    if (!logo) return error.empty() ? "refused without a reason" : "";
    if (!std::isfinite(logo->width) || logo->width < kMinLogoWidth || logo->width > kMaxLogoWidth)
        return "a width factor of " + std::to_string(logo->width) + ", which the library refuses";
    if (logo->text.size() > kMaxLogoProgram)
        return "a program of " + std::to_string(logo->text.size()) + " bytes";
    if (const int longest = LongestPath(logo->text); longest > kPathElements)
        return "a path of " + std::to_string(longest) + " elements";
    return DrawingFault(*logo);
}

QByteArray Bytes(std::span<const uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::string RunSvgLogo(std::span<const uint8_t> bytes) {
    std::string error;
    const std::optional<LogoProgram> logo = ConvertSvgLogo(Bytes(bytes), false, error);
    return LogoFault(logo, error);
}

// Four colours keep each input quick; the tracing is the same for more.
std::string RunBitmapLogo(std::span<const uint8_t> bytes) {
    std::string error;
    const std::optional<LogoProgram> logo = ConvertBitmapLogo(Bytes(bytes), 4, false, error);
    return LogoFault(logo, error);
}

}  // namespace placardo::fuzz
