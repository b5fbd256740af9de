/*
 * Collects targets during static initialisation, keeps one set of figures per benchmark name as
 * runs are reported, and compares the two in Finalize. Figures therefore have to arrive through
 * ReportRuns before Finalize prints the table.
 */
#include "bench/targets.h"

#include <cstdio>
#include <optional>

namespace placardo::bench {
namespace {

// A function-local static is built on first use, so registrations from static initialisers in
// other files work in whichever order they run.
std::vector<Target>& Registered() {
    static std::vector<Target> targets;
    return targets;
}

}  // namespace

bool AddTargets(std::vector<Target> targets) {
    for (Target& t : targets) Registered().push_back(std::move(t));
    return true;
}

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Zero iterations would also make the division below meaningless.
        if (run.error_occurred || run.iterations == 0) continue;
        // Of repeated runs the median counts, under the name of the runs.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !median) continue;
        const std::string name = run.run_name.str();
        // The accumulated time is in seconds over all iterations: 0.5 s over 250 iterations gives
        // 2 ms.
        const Figures figures{
            run.real_accumulated_time * 1000.0 / static_cast<double>(run.iterations), run.counters};
        const auto [it, first] = runs_.try_emplace(name, figures);
        // The first repetition's figures stand in until the median replaces them; later
        // repetitions change nothing.
        if (!first && median) it->second = figures;
    }
}

void TargetReporter::Finalize() {
    const auto figure = [&](const std::string& name,
                            const std::string& counter) -> std::optional<double> {
        const auto it = runs_.find(name);
        if (it == runs_.end()) return std::nullopt;
        if (counter.empty()) return it->second.milliseconds;
        const auto c = it->second.counters.find(counter);
        if (c == it->second.counters.end()) return std::nullopt;
        return c->second.value;
    };
    bool header = false;
    for (const Target& t : Registered()) {
        const std::optional<double> value = figure(t.benchmark, t.counter);
        const std::optional<double> per =
            t.per.empty() ? std::optional<double>(1.0) : figure(t.per, t.counter);
        // A target with a missing figure, or a divisor that is not positive, gets no row.
        if (!value || !per || *per <= 0) continue;
        if (!header) {
            std::printf("\n%-60s %10s %10s  %s\n", "target", "measured", "at most", "");
            header = true;
        }
        const double measured = *value / *per;
        const char* unit = !t.per.empty() ? "x" : t.counter.empty() ? " ms" : "";
        // The unrounded value is compared: 1.204 against 1.2 prints as 1.20 yet counts as missed.
        std::printf("%-60s %8.2f%-2s %8.2f%-2s  %s\n", t.label.c_str(), measured, unit, t.limit,
                    unit, measured <= t.limit ? "met" : "MISSED");
    }
    std::fflush(stdout);
    ConsoleReporter::Finalize();
}

}  // namespace placardo::bench
