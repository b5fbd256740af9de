#pragma once
// Peak resident memory of one benchmark, as getrusage reports it. The kernel's high-water mark
// is lowered to the present size when the benchmark starts, so the figure is the peak of this
// benchmark alone rather than of whatever ran before it in the same program.

#include <benchmark/benchmark.h>

namespace placardo::bench {

class PeakMemory {
public:
    PeakMemory();
    // The peak so far, in megabytes.
    double Megabytes() const;
    // Sets the counter "peak_MB" to it.
    void Report(benchmark::State& state) const;
};

}  // namespace placardo::bench
