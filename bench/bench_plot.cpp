// Redraw of a full-memory multi-sensor LCD recording with humidity against a bare
// QCustomPlot given the same series as plain graphs, both offscreen at 1024 x 768.
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench_plot --benchmark_repetitions=5
//
// BarePlot: two graphs with the recording's points, axes fitted, one replot; plain
// pens, or the curve pens of the settings (width 3 and 2 by default).
// UpdatePlot: a new graph object drawing the recording (curves, alarm lines,
// bookmarks, statistics texts, legend, title), which ends with its replot.
#include "cplot.h"
#include "csettings.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {
struct Recording
{
    Cv7LcdMu driver;
    QList<loggerStruct> list;
    settingStruct settings;
};

Recording& fullRecording()
{
    static QTemporaryDir dir;
    static std::unique_ptr<Recording> r;
    if (r)
        return *r;
    r = std::make_unique<Recording>();
    LoggerVolume::Params p;
    p.model = p.label = "v7LcdMuH";
    p.capacityWords = 44543;
    for (int i = 0; i < p.capacityWords / 2; ++i) {
        p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
        p.humidities << 50.0 + 30.0 * std::cos(i / 700.0);
    }
    const QString path = LoggerVolume::layOut(dir.path(), p);
    r->driver.LoadFromLogger(path);
    r->driver.image.intTemp.alarm |= 0x000F;
    r->driver.image.intHum.alarm |= 0x000F;
    loggerStruct log;
    r->driver.CopyV7Lcd2Log(&log);
    log.m_v7LcdMu = &r->driver;
    r->driver.FillData(&log, false);
    r->list << log;
    CSettings(nullptr, &r->settings).SetAllDefault();
    r->settings.showStatistics = true;
    r->settings.showTitle = true;
    return *r;
}

QCustomPlot* offscreenPlot()
{
    QCustomPlot* plot = new QCustomPlot;
    plot->setGeometry(0, 0, 1024, 768);
    plot->show();
    plot->replot();
    return plot;
}

void BarePlot(benchmark::State& state, bool settingPens)
{
    Recording& r = fullRecording();
    std::unique_ptr<QCustomPlot> plot(offscreenPlot());
    const loggerStruct& log = r.list.first();
    for (auto _ : state) {
        plot->clearGraphs();
        for (int c = 0; c < 2; ++c) {
            QCPGraph* g = plot->addGraph();
            g->setData(log.xData[0].toVector(), log.yData[c].toVector(), true);
            if (settingPens)
                g->setPen(QPen(c ? r.settings.curveColor2 : r.settings.curveColor, c ? r.settings.curveWidth2 : r.settings.curveWidth));
        }
        plot->rescaleAxes();
        plot->replot();
    }
}

void UpdatePlot(benchmark::State& state, bool thinPens)
{
    Recording& r = fullRecording();
    const settingStruct kept = r.settings;
    if (thinPens)
        r.settings.curveWidth = r.settings.curveWidth2 = 1;
    std::unique_ptr<QCustomPlot> plot(offscreenPlot());
    QList<int> selection{0};
    for (auto _ : state) {
        CPlot graph;
        graph.UpdatePlot(&r.list, &selection, plot.get(), &r.settings, true, false);
        graph.RemoveAllGraphs(plot.get());
    }
    r.settings = kept;
}
}  // namespace

BENCHMARK_CAPTURE(BarePlot, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BarePlot, settingPens, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdatePlot, settingPens, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdatePlot, thinPens, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
