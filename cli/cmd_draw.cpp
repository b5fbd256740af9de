/*
 * Draws one symbol program on a blank canvas and saves it as a PNG. RunDraw checks the options
 * first, then opens the output, reads the program and has PrintSym paint it on a QImage through a
 * PainterSurface. Lengths come in as inches, and a single resolution, 72 units per inch or the
 * --dpi value, sizes the canvas and is handed to PrintSym in the symbol state. A palette name is
 * matched exactly, and a wrong one is answered with the full list.
 */
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/png_file.h"
#include "model/palette.h"
#include "model/text_codec.h"
#include "platform/input_file.h"
#include "platform/painter_surface.h"
#include "platform/qt_color.h"
#include "platform/quoted.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo::cli {
namespace {

constexpr int kScreenUnitsPerInch = 72;
constexpr int kMaxCanvasSide = 20000;  // device units
// A stored program is a few kilobytes.
constexpr std::uint64_t kMaxProgramBytes = 1 << 20;

std::string ColorNames(const Palette& palette) {
    std::string names;
    for (int i = 0; i < kNumColors; ++i)
        names += (i ? ", " : "") + std::string(FieldText(palette.colors[i].name));
    return names;
}

// A palette entry named exactly so; GetColorIndex alone cannot tell "01 White" from unknown.
std::optional<ColorRef> PaletteColor(const std::string& name) {
    const Palette& palette = FactoryPalette();
    const ColorEntry& entry = palette.colors[GetColorIndex(palette, name)];
    if (FieldText(entry.name) != name) return std::nullopt;
    return ColorValue(entry);
}

}  // namespace

int RunDraw(const Args& args) {
    if (!args.has("output") || args.positionals().size() != 1)
        return UsageError("draw", "one PROGRAM and -o are needed");

    const std::string sizeText = args.get("size", "1");
    const auto size = ParseNumber(sizeText);
    // Tested before --at and --canvas because their defaults are built from this text; a bad size
    // would otherwise be reported as a bad --at.
    if (!size || *size <= 0.0f)
        return UsageError("draw", "--size takes a number of inches above 0");
    // With "--size 2" and nothing else this reads "0,2", and the canvas below "2,2". Negative
    // positions are accepted, as only the form is checked.
    const auto at = ParsePair(args.get("at", "0," + sizeText));
    if (!at) return UsageError("draw", "--at takes X,Y in inches, as 0.5,1.5");
    const auto canvas = ParsePair(args.get("canvas", sizeText + "," + sizeText));
    if (!canvas || canvas->x <= 0.0f || canvas->y <= 0.0f)
        return UsageError("draw", "--canvas takes W,H in inches above 0, as 2,1");

    int unitsPerInch = kScreenUnitsPerInch;
    int16_t target = kTargetScreen;
    if (args.has("dpi")) {
        const auto dpi = ParseIndex(args.get("dpi"));
        // The upper limit is the largest int16_t, the type this number is cast to for printresX
        // and printresY.
        if (!dpi || *dpi < 1 || *dpi > 32767)
            return UsageError("draw",
                              "--dpi takes a whole number of dots per inch from 1 to 32767");
        unitsPerInch = static_cast<int>(*dpi);
        // Giving --dpi changes the target as well as the resolution, so "--dpi 72" is not the same
        // request as leaving it out.
        target = kTargetPrinter;
    }

    std::optional<ColorRef> colors[2];
    const char* colorOptions[2] = {"color", "background"};
    const char* colorDefaults[2] = {"02 Black", "01 White"};
    for (int i = 0; i < 2; ++i) {
        const std::string name = args.get(colorOptions[i], colorDefaults[i]);
        colors[i] = PaletteColor(name);
        if (!colors[i])
            return UsageError("draw",
                              "unknown colour " + Quoted(name) + " for --" + colorOptions[i] +
                                  "; the palette names are: " + ColorNames(FactoryPalette()));
    }

    // Kept in double until the limits are checked: a canvas side of 1e30 is finite and passes
    // ParsePair, but casting it to int would be undefined. Part units are dropped, so 1.5 inches
    // at 72 gives 108, while 0.01 inch gives 0.72, becomes 0 and is refused.
    const double width = std::floor(static_cast<double>(canvas->x) * unitsPerInch);
    const double height = std::floor(static_cast<double>(canvas->y) * unitsPerInch);
    if (width < 1 || height < 1 || width > kMaxCanvasSide || height > kMaxCanvasSide)
        return UsageError("draw", "the canvas must be 1 to " + std::to_string(kMaxCanvasSide) +
                                      " device units on each side at this resolution");

    const std::string& programPath = args.positionals()[0];
    std::unique_ptr<Output> out;
    if (const int status = OpenOutput("draw", args.get("output"), {programPath}, "a PNG", out))
        return status;
    std::string error;
    const auto program = ReadWholeFile(programPath, "program", kMaxProgramBytes, error);
    if (!program) return Fail("draw", error);
    // A line feed is part of a word, so a file with LF line ends draws, but not as meant.
    if (std::strchr(program->c_str(), '\n'))
        Warn("draw", Quoted(programPath) +
                         " has line feeds; lines end with CR alone, and a line feed makes the next "
                         "line's first word an unknown word");

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return Fail("draw", "not enough memory for the canvas");
    // An inch is 0.0254 m, so 72 units per inch is 2834.6 per metre, stored as 2835.
    const int dotsPerMeter = static_cast<int>(std::lround(unitsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has uninitialised pixels, so the whole canvas is filled before anything is
    // painted. The state's BackColor below is set to the same colour.
    image.fill(QtColor(*colors[1]));
    {
        SymbolState state;
        state.BackColor = *colors[1];
        state.printresX = static_cast<int16_t>(unitsPerInch);
        state.printresY = static_cast<int16_t>(unitsPerInch);
        // The painter lives only inside this block, so it has ended and let go of the image before
        // SavePng takes it.
        QPainter painter(&image);
        PainterSurface surface(painter);
        PrintSym(state, surface, at->x, at->y, program->c_str(), *size, *colors[0], target);
    }

    if (!SavePng(image, *out, error)) return Fail("draw", error);
    return kExitOk;
}

}  // namespace placardo::cli
