/*
 * Paints one record of a file as a PNG the size of its part, times a scale. The output is opened
 * before the input is read; the record's part then gives the image size in pixels, which must be
 * at least one each way. Warnings about the sign come out before it is drawn, and the one about
 * trailing bytes only once the image is saved.
 */
#include <QImage>
#include <QPainter>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/png_file.h"
#include "cli/record_messages.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "paint/sign_painter.h"
#include "platform/painter_surface.h"
#include "platform/quoted.h"
#include "symbols/symbol_context.h"

namespace placardo::cli {
namespace {

// Beyond this an image of the largest part runs into hundreds of megabytes.
constexpr float kMaxScale = 16.0f;

// Gives no value both for text that is no number and for one out of range, so the caller has one
// message for both. The upper bound itself is accepted: 16 passes, 16.5 does not.
std::optional<float> ParseScale(const std::string& text) {
    const std::optional<float> value = ParseNumber(text);
    if (!value || *value <= 0.0f || *value > kMaxScale) return std::nullopt;
    return value;
}

// Paints the sign on a fresh image through the same Surface-style adapter the symbol sheet uses,
// with the palette fixed to the factory one. The caller must pass sizes of at least 1, worked out
// with the same scale.
QImage Render(const Sign& sign, float globalScale, int areaWidth, int areaHeight) {
    QImage image(areaWidth, areaHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so whatever the sign does not cover would otherwise
    // show as noise.
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface dc(painter);
    ColorRef textColor = kBlack;
    SymbolContext symbols;
    PaintSign(dc, {sign, FactoryPalette(), globalScale}, areaWidth, areaHeight, false, textColor,
              symbols);
    return image;
}

}  // namespace

int RunRender(const Args& args) {
    if (args.positionals().size() != 1 || !args.has("output"))
        return UsageError("render", "one FILE and -o are needed");
    const std::string& path = args.positionals()[0];

    // Records count from 0, and without --index the first one is drawn.
    long index = 0;
    if (args.has("index")) {
        const auto given = ParseIndex(args.get("index"));
        if (!given) return UsageError("render", "--index takes a whole number from 0");
        index = *given;
    }
    float globalScale = 1.0f;
    if (args.has("scale")) {
        const auto given = ParseScale(args.get("scale"));
        if (!given)
            return UsageError("render",
                              "--scale takes a number greater than 0 and at most 16, not " +
                                  Quoted(args.get("scale")));
        globalScale = *given;
    }

    std::unique_ptr<Output> out;
    if (const int status = OpenOutput("render", args.get("output"), {path}, "a PNG", out))
        return status;
    std::string error;
    const auto file = RecordReader::Open(path, error);
    if (!file) return Fail("render", error);
    // The count is one past the last index: a file of 5 records takes 0 to 4.
    if (index >= file->count()) return Fail("render", NoSuchRecord(path, file->count(), index));
    const auto sign = file->Read(index, error);
    if (!sign) return Fail("render", error);

    // The part comes from the sign just read, so the image size cannot be known, nor a scale
    // refused as too small, before this point.
    const int part = PartOf(*sign);
    const int areaWidth = InchesToPixels(PartWidth(part), part, globalScale);
    const int areaHeight = InchesToPixels(PartHeight(part), part, globalScale);
    // A small scale can bring a side down to 0 pixels, and a QImage of no width or height is a
    // null image that cannot be painted on or saved.
    if (areaWidth < 1 || areaHeight < 1)
        return UsageError("render", "at --scale " + Quoted(args.get("scale")) + " the sign is " +
                                        std::to_string(areaWidth) + " x " +
                                        std::to_string(areaHeight) + " pixels; use a larger scale");

    for (const std::string& warning : SignWarnings(*sign, FactoryPalette()))
        Warn("render", warning);
    if (!SavePng(Render(*sign, globalScale, areaWidth, areaHeight), *out, error))
        return Fail("render", error);

    // Bytes after the last record do not spoil the one that was drawn, so they are only warned
    // about.
    if (file->trailingBytes() != 0)
        Warn("render", TrailingBytesWarning(path, file->trailingBytes()));
    return kExitOk;
}

}  // namespace placardo::cli
