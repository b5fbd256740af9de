// The draw area repaints the whole sign on every paint message; while an element is dragged
// the symbols are left out, so the text and rules alone must keep up with the mouse.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "bench/full_sign.h"
#include "paint/sign_painter.h"
#include "model/parts.h"
#include "platform/painter_surface.h"

namespace {

using namespace placardo;

void PaintLoop(benchmark::State& state, bool isLButtonDown) {
    const Sign sign = bench::FullSign();
    const int part = sign.part;
    const int width = InchesToPixels(PartWidth(part), part, 1.0f);
    const int height = InchesToPixels(PartHeight(part), part, 1.0f);
    QImage image(width, height, QImage::Format_RGB32);
    ColorRef textColor = kBlack;
    for (auto _ : state) {
        QPainter painter(&image);
        PainterSurface dc(painter);
        PaintSign(dc, {sign, FactoryPalette(), 1.0f}, width, height, isLButtonDown, textColor);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_PaintSign(benchmark::State& state) { PaintLoop(state, false); }
BENCHMARK(BM_PaintSign)->Unit(benchmark::kMillisecond);

void BM_PaintSignWhileDragging(benchmark::State& state) { PaintLoop(state, true); }
BENCHMARK(BM_PaintSignWhileDragging)->Unit(benchmark::kMillisecond);

}  // namespace
