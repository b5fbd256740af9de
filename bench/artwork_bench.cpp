// The cost of the pictograms themselves: every catalogue program drawn through the interpreter
// onto an image, once at screen scale (a repaint) and once at printer resolution (a print).

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "model/catalogue.h"
#include "platform/painter_surface.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

void DrawCatalogue(benchmark::State& state, int dpi, float size, int16_t target) {
    const int side = static_cast<int>(static_cast<float>(dpi) * size * 2.4f);
    QImage image(side, static_cast<int>(static_cast<float>(dpi) * size) + 4,
                 QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface surface(painter);
    ResetSymState();
    SymState().printresX = SymState().printresY = static_cast<int16_t>(dpi);
    const float units = target == kTargetScreen ? 72.0f : static_cast<float>(dpi);
    for (auto _ : state) {
        for (int16_t c = 0; c < kNumCategories; ++c)
            for (int16_t i = 0; i < NumSymbol[c]; ++i) {
                GetSymbol(i, c);
                PrintSym(surface, 0.0f, size * static_cast<float>(dpi) / units,
                         Catalogue().CurSymbol, size * static_cast<float>(dpi) / units, kBlack,
                         target);
            }
    }
    state.SetItemsProcessed(state.iterations() * kNumSymbolPrograms);
}

void BM_CatalogueOnScreen(benchmark::State& state) {
    DrawCatalogue(state, 72, 1.0f, kTargetScreen);
}
void BM_CatalogueOnPrinter(benchmark::State& state) {
    DrawCatalogue(state, 600, 2.0f, kTargetPrinter);
}
BENCHMARK(BM_CatalogueOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatalogueOnPrinter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace placardo
