// Load and decode of a full box-logger recording (65,535 records of two channels)
// against a raw read of the same data file. Run by hand:
// build/bench_kpod --benchmark_repetitions=9
//
// RawRead: the data file read whole by a raw read (open, page cache dropped, read,
// close), through no layer of the program.
// LoadAndDecode: LoadFromLogger (the program's own uncached read through the volume
// door), the copy into the recording record,
// FillData (both series, the probe's extremes, MKT) and the alarm and statistics
// evaluation with every level on.
#include "baselines.h"
#include "boxvolume.h"
#include "ckpod.h"
#include "freedmemory.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {
QString fullVolume()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    BoxVolume::Params p;
    p.capacityRecords = 65535;
    for (int i = 0; i < p.capacityRecords; ++i) {
        p.internal << 5.0 + 4.0 * std::sin(i / 500.0);
        p.external << -18.0 + 6.0 * std::cos(i / 700.0);
    }
    path = BoxVolume::layOut(dir.path(), p);
    return path;
}

void RawRead(benchmark::State& state)
{
    ReadRaw(state, fullVolume());
}

void LoadAndDecode(benchmark::State& state)
{
    const QString path = fullVolume();
    int records = 0;
    for (auto _ : state) {
        CkPod driver;
        loggerStruct log;
        driver.LoadFromLogger(path);
        driver.image.intTemp.alarm |= 0x000F;
        driver.CopyKPod2Log(&log);
        driver.FillData(&log, false);
        driver.ReassessAlarmAndStats(&log);
        records = log.yData[1].size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = records;
}
}  // namespace

BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndDecode)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The allocator as the program sets it: freed memory is kept for the next decode
    // (BENCH_DEFAULT_MALLOC: the C library's defaults).
    if (qEnvironmentVariableIsEmpty("BENCH_DEFAULT_MALLOC"))
        FreedMemory::keep();
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
