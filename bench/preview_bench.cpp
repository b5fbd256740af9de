// A sheet's preview as `placardo-batch preview` writes it, against the floor of writing any PNG
// of it: compressing the same pixels with zlib at PNG's default level. A preview of many sheets
// takes this for each one.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "bench/targets.h"
#include "model/formats.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "print/sheet_preview.h"

namespace placardo {
namespace {

constexpr int kPart = 11;    // NR 50, ten to a letter sheet
constexpr double kDpi = 96;  // the tool's default

// Format 3 of the part with the Handicapped pictogram at its right end, room by room.
Sign DoorPlate(SignIndex n) {
    Sign s = EmptySign();
    SymbolBases bases{};
    FillFormat(s, kPart, 2, true, "Arial", bases);
    CopyText(s.lineText[0], "Room " + std::to_string(100 + n));
    s.numSymbols = 1;
    s.symbolCategory[0] = 0;
    s.symbolIndex[0] = 9;
    s.symbolSize[0] = PartHeight(kPart) * 0.8f;
    s.symbolMargin[0] = PartWidth(kPart) - PartHeight(kPart);
    s.symbolBaseline[0] = PartHeight(kPart) * 0.9f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

const ReadSignFn kRead = [](SignIndex index, Sign& sign, std::string&) {
    sign = DoorPlate(index);
    return true;
};

QImage Sheet() {
    const auto preview = SheetPreview::Of(kRead, 10, FactoryPalette(), {}, {0.25f, 0.25f});
    std::string error;
    return preview ? preview->Draw(0, kDpi, error) : QImage();
}

void BM_PreviewSheet(benchmark::State& state) {
    const bench::PeakMemory peak;
    const auto preview = SheetPreview::Of(kRead, 10, FactoryPalette(), {}, {0.25f, 0.25f});
    if (!preview) return state.SkipWithError("no preview");
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(preview->Draw(0, kDpi, error));
    peak.Report(state);
}
BENCHMARK(BM_PreviewSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

// The preview window's way: the signs once at the PDF's resolution, then brought to the size
// the window has.
void BM_PreviewWindowSheet(benchmark::State& state) {
    const bench::PeakMemory peak;
    const auto preview = SheetPreview::Of(kRead, 10, FactoryPalette(), {}, {0.25f, 0.25f});
    if (!preview) return state.SkipWithError("no preview");
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(preview->Picture(preview->Signs(0, error), 0, kDpi));
    peak.Report(state);
}
BENCHMARK(BM_PreviewWindowSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompressSheetPixels(benchmark::State& state) {
    const QImage sheet = Sheet();
    if (sheet.isNull()) return state.SkipWithError("no sheet");
    const auto bytes = static_cast<uLong>(sheet.sizeInBytes());
    std::vector<Bytef> out(compressBound(bytes));
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(out.size());
        compress2(out.data(), &size, sheet.constBits(), bytes, Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_CompressSheetPixels)->Unit(benchmark::kMillisecond)->UseRealTime();

const bool kTargets = bench::AddTargets({
    {"a letter sheet's preview at 96 dpi, against compressing its pixels as a PNG does",
     "BM_PreviewSheet/real_time", "BM_CompressSheetPixels/real_time", "", 3.0},
});

}  // namespace
}  // namespace placardo
