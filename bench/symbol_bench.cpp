// Drawing a curve-heavy symbol (45 curves, holes, a tinted fill and a stroke) at screen size and
// at 600 dpi, onto an image and onto the recording surface. Symbols are redrawn on every repaint
// of the sign and for every insert of a printed sheet.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "bench/peak_memory.h"
#include "bench/per_item.h"
#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "symbols/bezier.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace {

using namespace placardo;

QByteArray Program() {
    QFile file(PLACARDO_BENCH_PROGRAM);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

struct Placement {
    int16_t target;
    int dpi;
};

// Screen: a 1-inch symbol is 72 pixels; printer: 600 dots.
Placement PlacementOf(const benchmark::State& state) {
    return state.range(0) == 0 ? Placement{kTargetScreen, 72} : Placement{kTargetPrinter, 600};
}

void Draw(SymbolState& engine, Surface& surface, const QByteArray& program, const Placement& p) {
    engine.printresX = static_cast<int16_t>(p.dpi);
    engine.printresY = static_cast<int16_t>(p.dpi);
    PrintSym(engine, surface, 0.0f, 1.0f, program.constData(), 1.0f, kBlack, p.target);
}

// Curve pieces per symbol: the polygon points and stroke lines that are not the program's own
// moveto and lineto points (all of which are filled, except the one moveto of the stroked arc).
int64_t PiecesPerSymbol(const QByteArray& program, const Placement& p) {
    RecordingSurface surface;
    SymbolState engine;
    Draw(engine, surface, program, p);
    int64_t points = 0;
    for (const auto& region : surface.All<RecordedPolygonRegion>())
        points += static_cast<int64_t>(region.points.size());
    const int64_t own = program.count("moveto") + program.count("lineto") - 1;
    return points - own + static_cast<int64_t>(surface.All<RecordedLine>().size());
}

void Report(benchmark::State& state, int64_t pieces, const bench::PeakMemory& peak) {
    peak.Report(state);
    state.counters["pieces"] = static_cast<double>(pieces);
    bench::PerItem(state, "per_piece", static_cast<double>(pieces));
}

void BM_PrintSymOnImage(benchmark::State& state) {
    const bench::PeakMemory peak;
    const QByteArray program = Program();
    const Placement p = PlacementOf(state);
    SymbolState engine;
    QImage image(p.dpi, p.dpi, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter);
    for (auto _ : state) Draw(engine, surface, program, p);
    Report(state, PiecesPerSymbol(program, p), peak);
}
BENCHMARK(BM_PrintSymOnImage)->ArgName("printer")->Arg(0)->Arg(1);

void BM_PrintSymRecorded(benchmark::State& state) {
    const bench::PeakMemory peak;
    const QByteArray program = Program();
    const Placement p = PlacementOf(state);
    SymbolState engine;
    RecordingSurface surface;
    for (auto _ : state) {
        surface.Clear();
        Draw(engine, surface, program, p);
    }
    Report(state, PiecesPerSymbol(program, p), peak);
}
BENCHMARK(BM_PrintSymRecorded)->ArgName("printer")->Arg(0)->Arg(1);

// The flattening alone: a quarter circle of radius 300 device units, 16 pieces.
void BM_BezierQuarterCircle(benchmark::State& state) {
    const bench::PeakMemory peak;
    SymbolState engine;
    RecordingSurface unused;
    const float r = 300.0f, k = 0.5523f * r;
    for (auto _ : state) {
        engine.Pts = 0;
        Bezier(engine, unused, r, 0, r, k, k, r, 0, r, kCollectPoints);
        benchmark::DoNotOptimize(engine.PSpts.data());
    }
    Report(state, engine.Pts, peak);
}
BENCHMARK(BM_BezierQuarterCircle);

}  // namespace
