// A CSV file imported into signs, at 100 000 and 1 000 000 rows: the time per row must not grow
// with the file, nor the memory, since rows are read in bounded pieces and each cell keeps only
// what a sign's line holds. Each sign is serialised as the working file would take it, without
// the disk.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "batch/csv_import.h"
#include "bench/peak_memory.h"
#include "bench/per_item.h"
#include "bench/targets.h"
#include "model/sign_record.h"

namespace placardo {
namespace {

void BM_CsvImport(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("staff.csv").toStdString();
    {
        QFile csv(QString::fromStdString(path));
        if (!csv.open(QIODevice::WriteOnly)) std::abort();
        csv.write("Room;Name;Department;Phone\r\n");
        for (int64_t i = 0; i < state.range(0); ++i)
            csv.write(QByteArray::number(100 + i % 900) + ";\"Miller; Ann " +
                      QByteArray::number(i) + "\";Caf\xC3\xA9 and \"\"Accounts\"\";" +
                      QByteArray::number(5550000 + i) + "\r\n");
    }
    Sign designed = EmptySign();
    InitSign(designed, "Arial");
    designed.part = 1;
    designed.numLines = 3;
    const bench::PeakMemory peak;
    long rows = 0;
    for (auto _ : state) {
        std::string error;
        Sign sign = designed;
        uint8_t sum = 0;
        const AppendSign append = [&sum](const Sign& s, std::string&) {
            sum = static_cast<uint8_t>(sum + SerializeSign(s)[720]);
            return true;
        };
        const auto report = ImportCsv(path, {}, sign, append, error);
        if (!report) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(sum);
        rows = report->lines;
    }
    state.counters["rows"] = static_cast<double>(rows);
    bench::PerItem(state, "per_row", static_cast<double>(rows));
    peak.Report(state);
}
BENCHMARK(BM_CsvImport)
    ->ArgName("rows")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const bool kTargets = bench::AddTargets({
    {"CSV import, 1 000 000 / 100 000 rows", "BM_CsvImport/rows:1000000/real_time",
     "BM_CsvImport/rows:100000/real_time", "", 11.0},
    {"CSV import's peak memory, 1 000 000 / 100 000 rows", "BM_CsvImport/rows:1000000/real_time",
     "BM_CsvImport/rows:100000/real_time", "peak_MB", 1.1},
});

}  // namespace
}  // namespace placardo
