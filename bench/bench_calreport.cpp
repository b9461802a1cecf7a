// One calibration report pipeline run (Sync off) on a full-memory multi-sensor LCD
// humidity recording with temperature and humidity reference files as long, against
// the load and decode of the same recording in the same run.
// Run by hand: build/bench_calreport --benchmark_repetitions=5
//
// LoadAndDecode: the recording file read by the driver, copied into the recording
// record and decoded with statistics and alarms (FillData).
// Pipeline: the engine's steps in the pipeline's order on the decoded recording:
// both reference files read, the logger series rebuilt and trimmed, the references
// read again, set points found in both series, both set-point tables filled and the
// report graph drawn (offscreen), as the main window's refresh runs them.
#include "calibrationrun.h"
#include "ccalreport.h"
#include "cfile.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {
struct Run
{
    QString recording;
    QString refT;
    QString refH;
};

// 17 set points from -20 to 60 degrees C (and 10 to 90 %RH), 22,160 records: the
// 44,543-word memory nearly full.
const Run& fullRun()
{
    static QTemporaryDir dir;
    static Run run;
    if (!run.recording.isEmpty())
        return run;
    CalibrationRun::Params p;
    p.loggers = 1;
    p.setPoints.clear();
    for (int k = 0; k < 17; ++k) {
        p.setPoints << -20.0 + 5.0 * k;
        p.humidities << 10.0 + 5.0 * k;
    }
    p.hold = 1200;
    p.ramp = 110;
    const QStringList paths = CalibrationRun::write(dir.path(), p);
    run.recording = paths.value(0);
    run.refT = dir.path() + "/" + p.temperatureRef;
    run.refH = dir.path() + "/" + p.humidityRef;
    return run;
}

settingStruct reportSettings(const Run& run)
{
    settingStruct s;
    s.calRepStability = 0.05;
    s.calRepNbPoints = 10;
    s.calRepAccuracy = 0.3;
    s.calRepStabilityHum = 0.5;
    s.calRepNbPointsHum = 10;
    s.calRepAccuracyHum = 2.0;
    s.calRepAutoSync = false;
    s.calRepRefFile = run.refT;
    s.calRepRefFileHum = run.refH;
    s.modeCelsius = true;
    s.backgroundColor = Qt::white;
    s.textColor = Qt::black;
    s.gridColor = Qt::lightGray;
    s.gridWidth = 1;
    s.textSize = 9;
    return s;
}

void LoadAndDecode(benchmark::State& state)
{
    const Run& run = fullRun();
    for (auto _ : state) {
        Cv7LcdMu driver;
        loggerStruct log;
        driver.LoadLoggerFile(run.recording, false);
        driver.CopyV7Lcd2Log(&log);
        driver.FillData(&log, false);
        benchmark::DoNotOptimize(log.yData[0].size());
    }
}

void Pipeline(benchmark::State& state)
{
    const Run& run = fullRun();
    Cv7LcdMu driver;
    loggerStruct log;
    driver.LoadLoggerFile(run.recording, false);
    driver.CopyV7Lcd2Log(&log);
    driver.FillData(&log, false);
    log.m_v7LcdMu = &driver;
    log.loggerType = LoggerTypeV7LcdMu;
    settingStruct s = reportSettings(run);
    CCalReport report;
    QCustomPlot plot;
    plot.resize(1024, 600);
    QTableWidget table;
    QTableWidget tableHum;
    for (auto _ : state) {
        report.syncOffset = 0;
        report.LoadRefFile(s.calRepRefFile);
        report.LoadRefFileHum(s.calRepRefFileHum);
        report.CalculateOffset(&log, &plot, &s);
        report.LoadRefFile(s.calRepRefFile);
        report.LoadRefFileHum(s.calRepRefFileHum);
        report.AdjustRefFromChamberMapping();
        report.PrepareForHT(&log, &s);
        report.CalculateAlgorithmB(&log, &plot, &s);
        report.CalculateAlgorithmHumB(&log, &plot, &s);
        report.UpdateTable(&log, &table, &s);
        report.UpdateTableHum(&log, &tableHum, &s);
        report.UpdatePlot(&log, &plot, &s);
        benchmark::DoNotOptimize(report.calArea.size());
    }
    state.counters["records"] = double(log.xData.value(0).size());
    state.counters["areasT"] = double(report.calArea.size());
    state.counters["areasH"] = double(report.calAreaHum.size());
}
}  // namespace

void Steps(benchmark::State& state)
{
    const Run& run = fullRun();
    Cv7LcdMu driver;
    loggerStruct log;
    driver.LoadLoggerFile(run.recording, false);
    driver.CopyV7Lcd2Log(&log);
    driver.FillData(&log, false);
    log.m_v7LcdMu = &driver;
    log.loggerType = LoggerTypeV7LcdMu;
    settingStruct s = reportSettings(run);
    CCalReport report;
    QCustomPlot plot;
    plot.resize(1024, 600);
    QTableWidget table;
    const int step = int(state.range(0));
    for (auto _ : state) {
        if (step == 0) { report.LoadRefFile(s.calRepRefFile); report.LoadRefFileHum(s.calRepRefFileHum); }
        if (step == 1) { report.CalculateAlgorithmB(&log, &plot, &s); report.CalculateAlgorithmHumB(&log, &plot, &s); }
        if (step == 2) report.UpdateTable(&log, &table, &s);
        if (step == 3) report.UpdatePlot(&log, &plot, &s);
    }
}
BENCHMARK(Steps)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(Pipeline)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
