#pragma once
// A figure per piece of work: the real time of one iteration divided by the pieces it did.

#include <benchmark/benchmark.h>

#include <string>

namespace placardo::bench {

// Sets the counter `name` to the seconds per piece, each iteration doing `pieces` of them.
inline void PerItem(benchmark::State& state, const std::string& name, double pieces) {
    state.counters[name] =
        benchmark::Counter(pieces * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace placardo::bench
