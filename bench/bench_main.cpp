// Main of the benchmarks that draw: fonts and painting want a Qt application object (a widget
// application for the editor's windows); no display is needed. In the console format the run
// ends with the table of its targets.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/targets.h"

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
    bool console = true;
    for (int i = 1; i < argc; ++i)
        console = console && (std::strncmp(argv[i], "--benchmark_format", 18) != 0 ||
                              std::strcmp(argv[i], "--benchmark_format=console") == 0);
#ifdef PLACARDO_BENCH_INTERLEAVED
    // Benchmarks compared with each other have their repetitions run in a random order, so the
    // machine's other work falls on all of them alike; a later flag may turn it off.
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleaved);
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (console) {
        placardo::bench::TargetReporter reporter(isatty(STDOUT_FILENO)
                                                     ? benchmark::ConsoleReporter::OO_Color
                                                     : benchmark::ConsoleReporter::OO_None);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
