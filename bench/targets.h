#pragma once
// Targets checked at the end of a run: a figure of one benchmark against a limit, or the ratio
// of two benchmarks' figures. A figure is the real time per iteration or one of the counters;
// of a benchmark run several times, the median.
// The table is printed after the usual output, one line per target whose benchmarks ran.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace placardo::bench {

struct Target {
    std::string label;
    std::string benchmark;  // the full name, as printed: "BM_FullRepaint/window_width:3840"
    std::string per;        // empty: the figure itself; else the ratio of benchmark to this one
    std::string counter;    // empty: real time per iteration in milliseconds
    double limit;           // at most
};

// For static registration, like BENCHMARK: `const bool x = AddTargets({...});`.
bool AddTargets(std::vector<Target> targets);

// The console output with the targets' table at its end.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figures {
        double milliseconds;
        benchmark::UserCounters counters;
    };
    std::map<std::string, Figures> runs_;  // by the benchmark's full name
};

}  // namespace placardo::bench
