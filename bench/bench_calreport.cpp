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
// report graph drawn (offscreen), as the main window's refresh runs them; the engine
// is kept from run to run as the application keeps it. The counters give each step's
// share in milliseconds.
// PipelineFirstRun: the same with a new engine for every run (nothing read before).
#include "calibrationrun.h"
#include "ccalreport.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <qcustomplot.h>

namespace {
struct Run
{
    QString recording;
    QString refT;
    QString refH;
};

// 17 set points from -20 to 60 degrees C and from 6 to 94 %RH, 22,260 records: the
// 44,543-word memory nearly full. The chamber moves between set points in 10 minutes and
// the humidities lie 5.5 %RH apart: the report merges humidity set points closer than
// 5 %RH, and a set point may take in a ramp reading within its stability, which moves
// its mean towards the neighbour. Set points 5 %RH apart would be merged into one.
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
        p.humidities << 6.0 + 5.5 * k;
    }
    p.hold = 1300;
    p.ramp = 10;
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

// The engine as the main window keeps it, with one recording decoded.
struct Bench
{
    Cv7LcdMu driver;
    loggerStruct log;
    settingStruct s;
    QCustomPlot plot;
    QTableWidget table;
    QTableWidget tableHum;
    explicit Bench(const Run& run) : s(reportSettings(run))
    {
        driver.LoadLoggerFile(run.recording, false);
        driver.CopyV7Lcd2Log(&log);
        driver.FillData(&log, false);
        log.m_v7LcdMu = &driver;
        log.loggerType = LoggerTypeV7LcdMu;
        plot.resize(1024, 600);
    }
};

// Milliseconds of each step of one run, summed over the iterations.
enum Step { StepRefs, StepSync, StepDetect, StepTables, StepPlot, StepCount };
const char* const kStepNames[StepCount] = {"refsMs", "syncMs", "detectMs", "tablesMs", "plotMs"};

void runPipeline(CCalReport& report, Bench& b, double* ms)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point t = Clock::now();
    auto lap = [&](Step step) {
        const Clock::time_point now = Clock::now();
        ms[step] += std::chrono::duration<double, std::milli>(now - t).count();
        t = now;
    };
    report.syncOffset = 0;
    report.LoadRefFile(b.s.calRepRefFile);
    report.LoadRefFileHum(b.s.calRepRefFileHum);
    lap(StepRefs);
    report.CalculateOffset(&b.log, &b.plot, &b.s);
    lap(StepSync);
    report.LoadRefFile(b.s.calRepRefFile);
    report.LoadRefFileHum(b.s.calRepRefFileHum);
    lap(StepRefs);
    report.AdjustRefFromChamberMapping();
    report.PrepareForHT(&b.log, &b.s);
    report.CalculateAlgorithmB(&b.log, &b.plot, &b.s);
    report.CalculateAlgorithmHumB(&b.log, &b.plot, &b.s);
    lap(StepDetect);
    report.UpdateTable(&b.log, &b.table, &b.s);
    report.UpdateTableHum(&b.log, &b.tableHum, &b.s);
    lap(StepTables);
    report.UpdatePlot(&b.log, &b.plot, &b.s);
    lap(StepPlot);
}

void reportSteps(benchmark::State& state, const double* ms, const CCalReport& report, const Bench& b)
{
    for (int k = 0; k < StepCount; ++k)
        state.counters[kStepNames[k]] = benchmark::Counter(ms[k], benchmark::Counter::kAvgIterations);
    state.counters["records"] = double(b.log.xData.value(0).size());
    state.counters["areasT"] = double(report.calArea.size());
    state.counters["areasH"] = double(report.calAreaHum.size());
}

// The engine kept from run to run, as in the application: the redraws of one recording.
void Pipeline(benchmark::State& state)
{
    Bench b(fullRun());
    CCalReport report;
    double ms[StepCount] = {};
    for (auto _ : state) {
        runPipeline(report, b, ms);
        benchmark::DoNotOptimize(report.calArea.size());
    }
    reportSteps(state, ms, report, b);
}

// A new engine for every run: the first run after the report is switched on.
void PipelineFirstRun(benchmark::State& state)
{
    Bench b(fullRun());
    double ms[StepCount] = {};
    std::unique_ptr<CCalReport> report;
    for (auto _ : state) {
        report.reset(new CCalReport);
        runPipeline(*report, b, ms);
        benchmark::DoNotOptimize(report->calArea.size());
    }
    if (report)
        reportSteps(state, ms, *report, b);
}
}  // namespace

BENCHMARK(LoadAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(Pipeline)->Unit(benchmark::kMillisecond);
BENCHMARK(PipelineFirstRun)->Unit(benchmark::kMillisecond);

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
