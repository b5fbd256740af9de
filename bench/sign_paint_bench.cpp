// The draw area repaints the whole sign on every paint message; while an element is dragged
// the symbols are left out, so the text and rules alone must keep up with the mouse. Painted at
// the first window's scale and at the scale of a window 3840 pixels wide (3840 / 452). A line
// drawn as a code is encoded again on every paint: the same sign with its 30 lines as QR codes
// of a URL shows what that costs.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "bench/full_sign.h"
#include "bench/peak_memory.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "platform/painter_surface.h"

namespace {

using namespace placardo;

void PaintLoop(benchmark::State& state, bool isLButtonDown, bool codes = false) {
    const bench::PeakMemory peak;
    Sign sign = bench::FullSign();
    if (codes)
        for (int i = 0; i < sign.numLines; ++i) {
            CopyText(sign.lineFont[i], "QR Code");
            CopyText(sign.lineText[i], "https://rooms.example.org/book?room=" + std::to_string(i));
        }
    const int part = sign.part;
    const float globalScale = static_cast<float>(state.range(0)) / 452.0f;
    const int width = InchesToPixels(PartWidth(part), part, globalScale);
    const int height = InchesToPixels(PartHeight(part), part, globalScale);
    QImage image(width, height, QImage::Format_RGB32);
    ColorRef textColor = kBlack;
    SymbolContext symbols;
    for (auto _ : state) {
        QPainter painter(&image);
        PainterSurface dc(painter);
        PaintSign(dc, {sign, FactoryPalette(), globalScale}, width, height, isLButtonDown,
                  textColor, symbols);
    }
    benchmark::DoNotOptimize(image.constBits());
    state.counters["area_width"] = width;
    peak.Report(state);
}

void Widths(benchmark::internal::Benchmark* b) {
    b->ArgName("window_width")->Arg(452)->Arg(3840)->Unit(benchmark::kMillisecond);
}

void BM_PaintSign(benchmark::State& state) { PaintLoop(state, false); }
BENCHMARK(BM_PaintSign)->Apply(Widths);

void BM_PaintSignWhileDragging(benchmark::State& state) { PaintLoop(state, true); }
BENCHMARK(BM_PaintSignWhileDragging)->Apply(Widths);

void BM_PaintSignOfCodes(benchmark::State& state) { PaintLoop(state, false, true); }
BENCHMARK(BM_PaintSignOfCodes)->Apply(Widths);

}  // namespace
