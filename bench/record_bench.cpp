// Loading and saving records: a batch of hundreds of signs is read whole when it is opened.

#include <benchmark/benchmark.h>

#include "model/sign.h"
#include "model/sign_record.h"

namespace {

void BM_SerializeSign(benchmark::State& state) {
    placardo::Sign sign = placardo::EmptySign();
    placardo::InitSign(sign, "Arial");
    for (auto _ : state) benchmark::DoNotOptimize(placardo::SerializeSign(sign));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(placardo::kSignRecordSize));
}
BENCHMARK(BM_SerializeSign);

void BM_DeserializeSign(benchmark::State& state) {
    placardo::Sign sign = placardo::EmptySign();
    placardo::InitSign(sign, "Arial");
    const placardo::SignBytes bytes = placardo::SerializeSign(sign);
    for (auto _ : state) benchmark::DoNotOptimize(placardo::DeserializeSign(bytes.data()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(placardo::kSignRecordSize));
}
BENCHMARK(BM_DeserializeSign);

}  // namespace
