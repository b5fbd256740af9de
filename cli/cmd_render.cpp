#include <QImage>
#include <QPainter>
#include <iostream>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/png_file.h"
#include "cli/record_messages.h"
#include "paint/sign_painter.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/painter_surface.h"

namespace placardo::cli {
namespace {

constexpr const char* kUsage = "usage: placardo-batch render FILE [--index N] -o OUT.png [--scale S]";

// Beyond this an image of the largest part runs into hundreds of megabytes.
constexpr float kMaxScale = 16.0f;

std::optional<float> ParseScale(const std::string& text) {
    const std::optional<float> value = ParseNumber(text);
    if (!value || *value <= 0.0f || *value > kMaxScale) return std::nullopt;
    return value;
}

QImage Render(const Sign& sign, float globalScale, int areaWidth, int areaHeight) {
    QImage image(areaWidth, areaHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface dc(painter);
    ColorRef textColor = kBlack;
    PaintSign(dc, {sign, FactoryPalette(), globalScale}, areaWidth, areaHeight, false, textColor);
    return image;
}

}  // namespace

int RunRender(const std::vector<std::string>& words) {
    std::string error;
    const auto args = Args::Parse(words, {"index", "output", "scale"}, {}, error);
    if (!args) return Fail("render", error, kExitUsage);
    if (args->positionals().size() != 1 || !args->has("output"))
        return Fail("render", kUsage, kExitUsage);
    const std::string& path = args->positionals()[0];

    long index = 0;
    if (args->has("index")) {
        const auto given = ParseIndex(args->get("index"));
        if (!given) return Fail("render", "--index takes a whole number from 0", kExitUsage);
        index = *given;
    }
    float globalScale = 1.0f;
    if (args->has("scale")) {
        const auto given = ParseScale(args->get("scale"));
        if (!given)
            return Fail("render", "--scale takes a number greater than 0 and at most 16, not '" +
                                      args->get("scale") + "'",
                        kExitUsage);
        globalScale = *given;
    }

    const auto file = ReadRecordFile(path, error);
    if (!file) return Fail("render", error);
    const long count = static_cast<long>(file->records.size());
    if (index >= count)
        return Fail("render", NoSuchRecord(path, count, index));
    const Sign& sign = file->records[static_cast<std::size_t>(index)];

    const int part = PartOf(sign);
    const int areaWidth = InchesToPixels(PartWidth(part), part, globalScale);
    const int areaHeight = InchesToPixels(PartHeight(part), part, globalScale);
    if (areaWidth < 1 || areaHeight < 1)
        return Fail("render", "at --scale " + args->get("scale") + " the sign is " +
                                  std::to_string(areaWidth) + " x " + std::to_string(areaHeight) +
                                  " pixels; use a larger scale");

    for (const std::string& warning : SignWarnings(sign, FactoryPalette()))
        std::cerr << "placardo-batch render: warning: " << warning << '\n';
    if (!SavePng(Render(sign, globalScale, areaWidth, areaHeight), args->get("output"), error))
        return Fail("render", error);

    if (file->trailingBytes != 0)
        return Fail("render", TrailingBytes(path, file->trailingBytes));
    return kExitOk;
}

}  // namespace placardo::cli
