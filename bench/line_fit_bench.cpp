// The lines of the dense sign measured against its insert as printed, as the editor does on
// every paint of the selection marks: at most an eighth of the 8 ms a drag step may take.

#include <benchmark/benchmark.h>

#include "bench/full_sign.h"
#include "bench/targets.h"
#include "print/line_fit.h"

namespace placardo {
namespace {

void BM_FindOverruns(benchmark::State& state) {
    const Sign sign = bench::FullSign();
    for (auto _ : state) benchmark::DoNotOptimize(FindOverruns(sign));
}
BENCHMARK(BM_FindOverruns)->Unit(benchmark::kMicrosecond)->UseRealTime();

const bool kTargets = bench::AddTargets({
    {"the dense sign's 30 lines measured as printed", "BM_FindOverruns/real_time", "", "", 1.0},
});

}  // namespace
}  // namespace placardo
