// Load and decode of a full-memory multi-sensor LCD recording against a raw read
// of the same data file. Run by hand: build/bench_v7lcdmu --benchmark_repetitions=9
//
// RawRead: the data file read whole by a raw read (open, page cache dropped, read,
// close), through no layer of the program.
// LoadAndDecode: LoadFromLogger (the program's own uncached read through the volume
// door), the image repairs, the copy into the recording record and FillData (series,
// statistics, MKT, F0, and the alarm and statistics evaluation of both channels with
// every level on), as a download runs them. Both start from the same cache state, so
// their ratio is the cost of loading and decoding over reading.
#include "baselines.h"
#include "cv7lcdmu.h"
#include "freedmemory.h"
#include "loggervolume.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {
QString fullVolume(const QString& model)
{
    static QTemporaryDir dir;
    LoggerVolume::Params p;
    p.model = model;
    p.label = model;
    p.serial = model == "v7LcdMuH" ? "H0000001" : "T0000001";
    p.capacityWords = 44543;
    const bool hum = model.endsWith('H');
    const int samples = hum ? p.capacityWords / 2 : p.capacityWords;
    for (int i = 0; i < samples; ++i) {
        p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
        if (hum)
            p.humidities << 50.0 + 30.0 * std::cos(i / 700.0);
    }
    return LoggerVolume::layOut(dir.path(), p);
}

void RawRead(benchmark::State& state, const QString& model)
{
    ReadRaw(state, fullVolume(model));
}

void LoadAndDecode(benchmark::State& state, const QString& model)
{
    const QString path = fullVolume(model);
    for (auto _ : state) {
        Cv7LcdMu driver;
        loggerStruct log;
        driver.LoadFromLogger(path);
        // Every alarm level on, so that the alarm machine does its whole work.
        driver.image.intTemp.alarm |= 0x000F;
        driver.image.intHum.alarm |= 0x000F;
        driver.CopyV7Lcd2Log(&log);
        // FillData evaluates the alarms itself: ReassessAlarmAndStats would do it again.
        driver.FillData(&log, false);
        benchmark::DoNotOptimize(log.yData[0].size());
    }
}
}  // namespace

BENCHMARK_CAPTURE(RawRead, temperature, QString("v7LcdMu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadAndDecode, temperature, QString("v7LcdMu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawRead, humidity, QString("v7LcdMuH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadAndDecode, humidity, QString("v7LcdMuH"))->Unit(benchmark::kMillisecond);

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
