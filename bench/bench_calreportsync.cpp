// Reference synchronisation of the calibration report on a full-memory multi-sensor
// LCD recording (44,543 samples) against a reference as long, beside a plain nested
// loop over two double arrays with the same five sums. Run by hand:
//   build/bench_calreportsync --benchmark_repetitions=3
//
// PlainLoop: first differences of two arrays and, for every lag with at least five
// pairs, the sums of x, y, x², y² and xy with the correlation; the best lag kept.
// CalculateOffset: the engine's whole step from the recording: report series, trimming,
// reference step, differences and the same search, Sync on. CalculateOffsetNoSync: the
// same with Sync off, where the search is skipped.
#include "ccalreport.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "settingstruct.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

const int kSamples = 44543;

struct Inputs {
    loggerStruct rec;
    QList<double> refTime;
    QList<double> refTemp;
};

const Inputs& inputs()
{
    static Inputs in;
    static Cv7LcdMu driver;
    static bool made = false;
    if (made)
        return in;
    static QTemporaryDir dir;
    LoggerVolume::Params p;
    p.model = "v7LcdMu";
    p.label = "v7LcdMu";
    p.serial = "S0000001";
    p.capacityWords = kSamples;
    for (int i = 0; i < kSamples; ++i)
        p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0) + 0.3 * std::sin(i / 7.0);
    driver.LoadFromLogger(LoggerVolume::layOut(dir.path(), p));
    driver.CopyV7Lcd2Log(&in.rec);
    driver.FillData(&in.rec, false);
    // The reference follows the logger three readings later, at the same times.
    const QList<double>& x = in.rec.xData.at(0);
    const QList<double>& y = in.rec.yData.at(0);
    for (int i = 0; i < x.size(); ++i) {
        in.refTime << x.at(i);
        in.refTemp << y.at(std::max(0, i - 3)) + 0.01 * std::cos(i / 3.0);
    }
    made = true;
    return in;
}

int plainBestLag(const std::vector<double>& ref, const std::vector<double>& log)
{
    std::vector<double> dRef(ref.size() - 1), dLog(log.size() - 1);
    for (size_t i = 0; i + 1 < ref.size(); ++i)
        dRef[i] = ref[i + 1] - ref[i];
    for (size_t i = 0; i + 1 < log.size(); ++i)
        dLog[i] = log[i + 1] - log[i];
    const int d = int(dRef.size()), e = int(dLog.size());
    int best = 0;
    double bestR = -1e100;
    for (int lag = 1 - e; lag <= d - 1; ++lag) {
        const int from = std::max(0, -lag), to = std::min(e, d - lag), n = to - from;
        if (n < 5)
            continue;
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
        for (int k = from; k < to; ++k) {
            const double a = dRef[size_t(lag + k)], b = dLog[size_t(k)];
            sx += a;
            sy += b;
            sxx += a * a;
            syy += b * b;
            sxy += a * b;
        }
        const double mx = sx / n, my = sy / n, vx = sxx / n - mx * mx, vy = syy / n - my * my;
        const double r = (vx > 0 && vy > 0) ? (sxy / n - mx * my) / std::sqrt(vx * vy) : 0.0;
        if (r > bestR) {
            bestR = r;
            best = lag;
        }
    }
    return best;
}

void PlainLoop(benchmark::State& state)
{
    const Inputs& in = inputs();
    const std::vector<double> ref(in.refTemp.begin(), in.refTemp.end() - 1);
    const std::vector<double> log(in.rec.yData.at(0).begin(), in.rec.yData.at(0).end() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainBestLag(ref, log));
}

void CalculateOffset(benchmark::State& state, bool sync)
{
    const Inputs& in = inputs();
    loggerStruct rec = in.rec;
    settingStruct s;
    s.calRepAutoSync = sync;
    CCalReport report;
    int offset = 0;
    for (auto _ : state) {
        report.refTime = in.refTime;
        report.refTemp = in.refTemp;
        offset = report.CalculateOffset(&rec, nullptr, &s);
        benchmark::DoNotOptimize(offset);
    }
    state.counters["offset"] = offset;
    state.counters["samples"] = rec.xData.at(0).size();
}

}  // namespace

BENCHMARK(PlainLoop)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(CalculateOffset, sync, true)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(CalculateOffset, noSync, false)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
