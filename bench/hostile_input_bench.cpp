// How long the worst outside inputs take through the same entry points the fuzzers drive: a
// symbol program whose curve has huge or infinite coordinates, at screen and printer resolution,
// and damaged records through loading, dump and the screen paint.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"

namespace {

using placardo::fuzz::FindFuzzEntry;

std::vector<uint8_t> Input(const std::string& relative) {
    std::ifstream in(std::string(PLACARDO_BENCH_DATA) + "/" + relative, std::ios::binary);
    if (!in) std::abort();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(benchmark::State& state, const char* entry, const std::string& input) {
    const auto* target = FindFuzzEntry(entry);
    const std::vector<uint8_t> bytes = Input(input);
    for (auto _ : state)
        if (!target->run(bytes).empty()) state.SkipWithError("the input broke an invariant");
}

void BM_SymbolHugeCurve(benchmark::State& state) { Run(state, "symbol", "fuzz/symbol/huge_curve"); }
BENCHMARK(BM_SymbolHugeCurve);
void BM_SymbolInfiniteCurve(benchmark::State& state) {
    Run(state, "symbol", "fuzz/symbol/infinite_curve");
}
BENCHMARK(BM_SymbolInfiniteCurve);
void BM_RecordInfiniteFloats(benchmark::State& state) {
    Run(state, "record", "damaged/infinite_floats.tpl");
}
BENCHMARK(BM_RecordInfiniteFloats);
void BM_RecordAllFF(benchmark::State& state) { Run(state, "record", "damaged/all_ff.tpl"); }
BENCHMARK(BM_RecordAllFF);

}  // namespace
