#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/png_file.h"
#include "model/palette.h"
#include "model/text_codec.h"
#include "platform/painter_surface.h"
#include "platform/qt_color.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo::cli {
namespace {

constexpr const char* kUsage =
    "usage: placardo-batch draw PROGRAM.txt -o OUT.png [--size S] [--at X,Y] [--canvas W,H] "
    "[--color NAME] [--background NAME] [--dpi N]";
constexpr int kScreenUnitsPerInch = 72;
constexpr int kMaxCanvasSide = 20000;  // device units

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

int RunDraw(const std::vector<std::string>& words) {
    std::string error;
    const auto args =
        Args::Parse(words, {"output", "size", "at", "canvas", "color", "background", "dpi"}, {}, error);
    if (!args) return Fail("draw", error, kExitUsage);
    if (!args->has("output") || args->positionals().size() != 1) return Fail("draw", kUsage, kExitUsage);

    const std::string sizeText = args->get("size", "1");
    const auto size = ParseNumber(sizeText);
    if (!size || *size <= 0.0f) return Fail("draw", "--size takes a number of inches above 0", kExitUsage);
    const auto at = ParsePair(args->get("at", "0," + sizeText));
    if (!at) return Fail("draw", "--at takes X,Y in inches, as 0.5,1.5", kExitUsage);
    const auto canvas = ParsePair(args->get("canvas", sizeText + "," + sizeText));
    if (!canvas || canvas->x <= 0.0f || canvas->y <= 0.0f)
        return Fail("draw", "--canvas takes W,H in inches above 0, as 2,1", kExitUsage);

    int unitsPerInch = kScreenUnitsPerInch;
    int16_t target = kTargetScreen;
    if (args->has("dpi")) {
        const auto dpi = ParseIndex(args->get("dpi"));
        if (!dpi || *dpi < 1 || *dpi > 32767)
            return Fail("draw", "--dpi takes a whole number of dots per inch from 1 to 32767", kExitUsage);
        unitsPerInch = static_cast<int>(*dpi);
        target = kTargetPrinter;
    }

    std::optional<ColorRef> colors[2];
    const char* colorOptions[2] = {"color", "background"};
    const char* colorDefaults[2] = {"02 Black", "01 White"};
    for (int i = 0; i < 2; ++i) {
        const std::string name = args->get(colorOptions[i], colorDefaults[i]);
        colors[i] = PaletteColor(name);
        if (!colors[i])
            return Fail("draw", "unknown colour '" + name + "' for --" + colorOptions[i] +
                                    "; the palette names are: " + ColorNames(FactoryPalette()),
                        kExitUsage);
    }

    const double width = std::floor(static_cast<double>(canvas->x) * unitsPerInch);
    const double height = std::floor(static_cast<double>(canvas->y) * unitsPerInch);
    if (width < 1 || height < 1 || width > kMaxCanvasSide || height > kMaxCanvasSide)
        return Fail("draw", "the canvas must be 1 to " + std::to_string(kMaxCanvasSide) +
                                " device units on each side at this resolution",
                    kExitUsage);

    const std::string& programPath = args->positionals()[0];
    QFile programFile(QString::fromStdString(programPath));
    if (!programFile.open(QIODevice::ReadOnly))
        return Fail("draw", "cannot read '" + programPath + "': " + programFile.errorString().toStdString());
    const QByteArray program = programFile.readAll();  // the text ends at its first NUL
    // A line feed is part of a word, so a file with LF line ends draws, but not as meant.
    if (std::strchr(program.constData(), '\n'))
        std::cerr << "placardo-batch draw: warning: '" << programPath
                  << "' has line feeds; lines end with CR alone, and a line feed makes the next "
                     "line's first word an unknown word\n";

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return Fail("draw", "not enough memory for the canvas");
    const int dotsPerMeter = static_cast<int>(std::lround(unitsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(QtColor(*colors[1]));
    {
        SymbolState& state = SymState();
        state.BackColor = *colors[1];
        state.printresX = static_cast<int16_t>(unitsPerInch);
        state.printresY = static_cast<int16_t>(unitsPerInch);
        QPainter painter(&image);
        PainterSurface surface(painter);
        PrintSym(surface, at->x, at->y, program.constData(), *size, *colors[0], target);
    }

    if (!SavePng(image, args->get("output"), error)) return Fail("draw", error);
    return kExitOk;
}

}  // namespace placardo::cli
