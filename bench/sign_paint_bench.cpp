// The draw area repaints the whole sign on every paint message; while an element is dragged
// the symbols are left out, so the text and rules alone must keep up with the mouse.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "editor/sign_painter.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "platform/painter_surface.h"

namespace {

using namespace placardo;

// Every element in use: 30 lines, 10 symbols and 5 rules on the largest screen part.
Sign FullSign() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 5;
    s.numLines = kMaxLines;
    s.numSymbols = kMaxSymbols;
    s.numRules = kMaxRules;
    for (int i = 0; i < kMaxLines; ++i) {
        CopyText(s.lineText[i], "Room " + std::to_string(100 + i) + " Accounts");
        s.lineBaseline[i] = 0.3f + 0.2f * static_cast<float>(i);
        s.lineSize[i] = 0.15f;
        s.lineJustify[i] = static_cast<int16_t>(i % 3);
        s.lineMargin[i] = s.lineJustify[i] == 0 ? 0.5f : 6.0f;
    }
    for (int i = 0; i < kMaxSymbols; ++i) {
        s.symbolIndex[i] = static_cast<int16_t>(i);
        s.symbolMargin[i] = 0.5f + 1.1f * static_cast<float>(i);
        s.symbolBaseline[i] = 5.5f;
    }
    for (int i = 0; i < kMaxRules; ++i) s.rules[i].top = s.rules[i].bottom - 0.1f * static_cast<float>(i + 1);
    return s;
}

void PaintLoop(benchmark::State& state, bool isLButtonDown) {
    const Sign sign = FullSign();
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

// Fonts need a Gui application; no display is needed.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
