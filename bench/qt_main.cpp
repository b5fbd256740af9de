// Main of the benchmarks that paint: fonts and images need a Qt application object (widgets
// need the widget one), and no display is needed.

#include <benchmark/benchmark.h>

#include <cstdlib>

#if PLACARDO_BENCH_APP == 2
#include <QApplication>
using BenchApp = QApplication;
#else
#include <QGuiApplication>
using BenchApp = QGuiApplication;
#endif

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    BenchApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
