// Load and decode of a full "v7MuHV5" recording against a raw read of the same data
// file. Run by hand: build/bench_v7mu --benchmark_repetitions=9
//
// RawRead: the data file read whole by a raw read (open, page cache dropped, read,
// close), through no layer of the program.
// LoadAndDecode: LoadFromLogger (the program's own uncached read through the volume
// door) with its repairs, the copy into the
// recording record, FillData (series, statistics, MKT, F0) and the alarm and
// statistics evaluation of both channels with every level on.
#include "baselines.h"
#include "freedmemory.h"
#include "cv7mu.h"
#include "loggervolume.h"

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
    LoggerVolume::Params p;
    p.label = "v7Mu";
    p.model = "v7MuHV5";
    p.serial = "V0000001";
    p.hardware = 5;
    p.capacityWords = 45568;
    for (int i = 0; i < p.capacityWords / 2; ++i) {
        p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
        p.humidities << 50.0 + 30.0 * std::cos(i / 700.0);
    }
    path = LoggerVolume::layOut(dir.path(), p);
    return path;
}

void RawRead(benchmark::State& state)
{
    ReadRaw(state, fullVolume());
}

void LoadAndDecode(benchmark::State& state)
{
    const QString path = fullVolume();
    for (auto _ : state) {
        Cv7Mu driver;
        loggerStruct log;
        driver.LoadFromLogger(path);
        driver.image.intTemp.alarm |= 0x000F;
        driver.image.intHum.alarm |= 0x000F;
        driver.CopyV7Mu2Log(&log);
        driver.FillData(&log, false);
        driver.ReassessAlarmAndStats(&log);
        benchmark::DoNotOptimize(log.yData[1].size());
    }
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
