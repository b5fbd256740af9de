// The cost of the pictograms themselves: every catalogue program drawn through the interpreter
// at screen scale onto an image (a repaint), and at 600 dots per inch onto an image and into a
// PDF page (a print); each figure is per symbol.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "bench/peak_memory.h"
#include "bench/per_item.h"
#include "model/catalogue.h"
#include "platform/painter_surface.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_context.h"

namespace placardo {
namespace {

// Every program once, `size` inches high, at `dpi`.
void DrawCatalogue(SymbolContext& symbols, Surface& surface, int dpi, float size, int16_t target) {
    const float units = target == kTargetScreen ? 72.0f : static_cast<float>(dpi);
    const float s = size * static_cast<float>(dpi) / units;
    for (int16_t c = 0; c < kNumCategories; ++c)
        for (const int16_t i : ListedSymbols(c)) {
            GetSymbol(symbols.catalogue, i, c);
            PrintSym(symbols.engine, surface, 0.0f, s, symbols.catalogue.CurSymbol, s, kBlack,
                     target);
        }
}

// A fresh engine at the resolution.
SymbolContext Prepare(int dpi) {
    SymbolContext symbols;
    symbols.engine.printresX = symbols.engine.printresY = static_cast<int16_t>(dpi);
    return symbols;
}

void Report(benchmark::State& state, const bench::PeakMemory& peak) {
    bench::PerItem(state, "per_symbol", kNumSymbolPrograms);
    peak.Report(state);
}

void OnImage(benchmark::State& state, int dpi, float size, int16_t target) {
    const bench::PeakMemory peak;
    const int side = static_cast<int>(static_cast<float>(dpi) * size * 2.4f);
    QImage image(side, static_cast<int>(static_cast<float>(dpi) * size) + 4, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface surface(painter);
    SymbolContext symbols = Prepare(dpi);
    for (auto _ : state) DrawCatalogue(symbols, surface, dpi, size, target);
    Report(state, peak);
}

void BM_CatalogueOnScreen(benchmark::State& state) { OnImage(state, 72, 1.0f, kTargetScreen); }
void BM_CatalogueOnPrinter(benchmark::State& state) { OnImage(state, 600, 2.0f, kTargetPrinter); }
BENCHMARK(BM_CatalogueOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatalogueOnPrinter)->Unit(benchmark::kMillisecond);

// One page of the catalogue per run; the file is written when the writer ends.
void BM_CatalogueInPdf(benchmark::State& state) {
    const bench::PeakMemory peak;
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("catalogue.pdf"));
    pdf.setResolution(600);
    QPainter painter(&pdf);
    PainterSurface surface(painter);
    SymbolContext symbols = Prepare(600);
    for (auto _ : state) {
        DrawCatalogue(symbols, surface, 600, 2.0f, kTargetPrinter);
        pdf.newPage();
    }
    Report(state, peak);
}
BENCHMARK(BM_CatalogueInPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace placardo
