// The draw area repaints the whole sign on every paint message; while an element is dragged
// the symbols are left out, so the text and rules alone must keep up with the mouse. Painted at
// the first window's scale and at the scale of a window 3840 pixels wide (3840 / 452).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/full_sign.h"
#include "bench/peak_memory.h"
#include "model/parts.h"
#include "paint/sign_painter.h"
#include "platform/painter_surface.h"

namespace {

using namespace placardo;

void PaintLoop(benchmark::State& state, bool isLButtonDown) {
    const bench::PeakMemory peak;
    const Sign sign = bench::FullSign();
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

}  // namespace
