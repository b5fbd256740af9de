// placardo-batch on hostile inputs: a 100 000-record batch (660 MB, sparse but for the records
// asked for), where the time of each run and the tool's peak memory must stay flat in the file's
// size; and a program of 97 curves stroked with a pen far wider than its canvas.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/sign.h"

extern char** environ;

namespace {

constexpr long kRecords = 100000;

struct Batch {
    Batch() {
        char pattern[] = "/tmp/placardo-bench-XXXXXX";
        dir = ::mkdtemp(pattern);
        path = dir + "/many.plb";
        placardo::Sign sign = placardo::EmptySign();
        placardo::InitSign(sign, "Arial");
        placardo::ApplyStartupColors(sign);
        sign.part = 1;
        const placardo::SignBytes bytes = placardo::SerializeSign(sign);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 ||
            ::ftruncate(fd, static_cast<off_t>(kRecords * placardo::kSignRecordSize)) != 0)
            std::abort();
        for (const long i : {0L, kRecords / 2, kRecords - 1})
            if (::pwrite(fd, bytes.data(), bytes.size(),
                         static_cast<off_t>(i) * static_cast<off_t>(placardo::kSignRecordSize)) !=
                static_cast<ssize_t>(bytes.size()))
                std::abort();
        ::close(fd);
    }
    ~Batch() {
        ::unlink(path.c_str());
        ::unlink((dir + "/out.png").c_str());
        ::rmdir(dir.c_str());
    }
    std::string dir;
    std::string path;
};

const Batch& TheBatch() {
    static const Batch batch;
    return batch;
}

// Runs the tool with standard output to /dev/null; the peak resident size in kilobytes.
long Run(std::vector<std::string> args) {
    args.insert(args.begin(), PLACARDO_BATCH_TOOL);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (::posix_spawn(&pid, PLACARDO_BATCH_TOOL, &actions, nullptr, argv.data(), environ) != 0)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3)) return -1;
    return usage.ru_maxrss;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    long peak = 0;
    for (auto _ : state) {
        const long kb = Run(args);
        if (kb < 0) {
            state.SkipWithError("placardo-batch failed");
            return;
        }
        peak = std::max(peak, kb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

void BM_DumpIndex(benchmark::State& state) {
    Measure(state, {"dump", TheBatch().path, "--index", std::to_string(kRecords - 1)});
}
BENCHMARK(BM_DumpIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderIndex(benchmark::State& state) {
    Measure(state, {"render", TheBatch().path, "--index", std::to_string(kRecords / 2), "-o",
                    TheBatch().dir + "/out.png"});
}
BENCHMARK(BM_RenderIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every record as JSON, streamed: 100 000 records in the memory of one.
void BM_DumpAll(benchmark::State& state) { Measure(state, {"dump", TheBatch().path}); }
BENCHMARK(BM_DumpAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_DrawWidePen(benchmark::State& state) {
    Measure(state, {"draw", std::string(PLACARDO_BENCH_DATA) + "/symbols/wide_pen.txt", "--canvas",
                    "50,50", "-o", TheBatch().dir + "/out.png"});
}
BENCHMARK(BM_DrawWidePen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
