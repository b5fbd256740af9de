// The batch store at scale: a text file imported into the working file (one sign for every
// three lines), and stepping through a working file one record at a time, as the batch buttons
// do, each at two sizes ten times apart. Every record operation opens, seeks and closes the
// file, so the time per record must not grow with the file, nor the memory.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "batch/batch_store.h"
#include "batch/record_store.h"
#include "bench/peak_memory.h"
#include "bench/per_item.h"
#include "bench/targets.h"
#include "model/text_codec.h"

namespace placardo {
namespace {

Sign DesignedSign() {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 1;
    s.numLines = 3;
    return s;
}

void PerRecord(benchmark::State& state, long records, const bench::PeakMemory& peak) {
    state.counters["records"] = static_cast<double>(records);
    bench::PerItem(state, "per_record", static_cast<double>(records));
    peak.Report(state);
}

void BM_CreateBatch(benchmark::State& state) {
    QTemporaryDir dir;
    BatchFiles files;
    files.workFilePath = dir.filePath("signtemp.tmp").toStdString();
    files.textFileInfo = dir.filePath("names.txt").toStdString();
    {
        QFile text(QString::fromStdString(files.textFileInfo));
        if (!text.open(QIODevice::WriteOnly)) std::abort();
        for (int64_t i = 0; i < state.range(0); ++i)
            text.write(QByteArray("Room ") + QByteArray::number(i) + " Accounts\n");
    }
    const bench::PeakMemory peak;
    long signs = 0;
    for (auto _ : state) {
        std::string error;
        if (!CreateEmptyRecordFile(files.workFilePath, error))
            return state.SkipWithError(error.c_str());
        Sign sign = DesignedSign();
        const auto report = CreateBatch(files, sign, nullptr, {}, error);
        if (!report) return state.SkipWithError(error.c_str());
        signs = report->signs;
    }
    PerRecord(state, signs, peak);
}
BENCHMARK(BM_CreateBatch)
    ->ArgName("lines")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every record from the first to the last, as "Next" steps.
void BM_ReadSignStepping(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("signtemp.tmp").toStdString();
    const long signs = static_cast<long>(state.range(0));
    std::string error;
    if (!CreateEmptyRecordFile(path, error)) return state.SkipWithError(error.c_str());
    Sign sign = DesignedSign();
    for (long i = 0; i < signs; ++i) {
        CopyText(sign.lineText[0], "Room " + std::to_string(i));
        if (!WriteSign(path, sign, error)) return state.SkipWithError(error.c_str());
    }
    const bench::PeakMemory peak;
    for (auto _ : state)
        for (long index = 0; index < signs; ++index)
            if (ReadSign(path, sign, index, error) != ReadResult::Read)
                return state.SkipWithError(error.c_str());
    PerRecord(state, signs, peak);
}
BENCHMARK(BM_ReadSignStepping)
    ->ArgName("signs")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const bool kTargets = bench::AddTargets({
    {"import, 100 000 / 10 000 lines", "BM_CreateBatch/lines:100000/real_time",
     "BM_CreateBatch/lines:10000/real_time", "", 11.0},
    {"stepping, 10 000 / 1 000 signs", "BM_ReadSignStepping/signs:10000/real_time",
     "BM_ReadSignStepping/signs:1000/real_time", "", 11.0},
    {"stepping's peak memory, 10 000 / 1 000 signs", "BM_ReadSignStepping/signs:10000/real_time",
     "BM_ReadSignStepping/signs:1000/real_time", "peak_MB", 1.1},
});

}  // namespace
}  // namespace placardo
