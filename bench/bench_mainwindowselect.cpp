// Selecting a full-memory multi-sensor LCD recording in the main window: the full
// redraw (RefreshPlot) and the forced rebuild of the data table, against a bare
// QCustomPlot graph of the same points and a bare QTableWidget of the same cells.
// The table's rebuild cycles through one recording more than the data tab keeps
// builds of, so that each iteration builds its table anew rather than showing a
// kept build again.
// Run by hand: build/bench_mainwindowselect --benchmark_repetitions=5
// (offscreen, in a temporary HOME; the login is answered as in the tests).
#include "baselines.h"
#include "cmainapp.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "freedmemory.h"
#include "isolatedenvironment.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

namespace {
MainWindow* g_window = nullptr;
// Open recordings: the data tab keeps the builds of the last three selections.
constexpr int kRecordings = 4;

void select(int index)
{
    g_window->App()->selectedLoggers = {index};
    g_window->App()->currentLogger = index;
}

// The window with full-memory recordings open, the first selected and drawn once.
MainWindow* windowWithRecording()
{
    if (g_window)
        return g_window;
    static QTemporaryDir sources;
    QStringList paths;
    for (int r = 0; r < kRecordings; ++r) {
        LoggerVolume::Params p;
        p.model = p.label = "v7LcdMuH";
        p.serial = QStringLiteral("H000000%1").arg(r + 1);
        p.capacityWords = 44543;
        for (int i = 0; i < p.capacityWords / 2; ++i) {
            p.temperatures << 20.0 + r + 15.0 * std::sin(i / 500.0);
            p.humidities << 50.0 + r + 30.0 * std::cos(i / 700.0);
        }
        QDir(sources.path()).mkpath(QString::number(r));
        paths << LoggerVolume::layOut(sources.path() + QLatin1Char('/') + QString::number(r), p);
    }
    g_window = new MainWindow;
    g_window->Dispatcher()->stop();
    g_window->SecondTimer()->stop();
    g_window->App()->timer1Sec->stop();
    g_window->App()->setting.automtion = 0;
    g_window->resize(1024, 768);
    g_window->show();
    g_window->Form()->m_tabWidget->setCurrentWidget(g_window->Form()->m_graph);
    for (const QString& path : paths)
        g_window->LoadFile({path});
    select(0);
    g_window->Timer();
    return g_window;
}

void RefreshPlot(benchmark::State& state)
{
    MainWindow* w = windowWithRecording();
    // Where the time goes: the replots of the main graph and the time spent in them.
    QCustomPlot* graph = w->Form()->m_widgetGraph;
    int replots = 0;
    qint64 inReplot = 0;
    QElapsedTimer clock;
    const QMetaObject::Connection before = QObject::connect(graph, &QCustomPlot::beforeReplot, [&] { clock.start(); });
    qint64 each[4] = {0, 0, 0, 0};
    int nth = 0;
    const QMetaObject::Connection after = QObject::connect(graph, &QCustomPlot::afterReplot, [&] {
        ++replots;
        inReplot += clock.nsecsElapsed();
        each[qMin(nth++, 3)] += clock.nsecsElapsed();
    });
    qint64 total = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        nth = 0;
        whole.start();
        w->RefreshPlot(&w->App()->selectedLoggers, true);
        total += whole.nsecsElapsed();
    }
    QObject::disconnect(before);
    QObject::disconnect(after);
    const double runs = double(qMax<qint64>(1, state.iterations()));
    state.counters["points"] = double(w->App()->loggerList.first().xData.value(0).size());
    state.counters["replots"] = replots / runs;
    state.counters["replotShare"] = total ? double(inReplot) / double(total) : 0.0;
    for (int i = 0; i < 4; ++i)
        state.counters[QStringLiteral("ms%1").arg(i).toStdString()] = each[i] / runs / 1e6;
}

// Plain pens, or the curve pens of the settings that the window's graph draws with
// (also with the segment-by-segment drawing the window asks for wide pens).
enum class Pens { Plain, Settings, SettingsFast };
void BarePlot(benchmark::State& state, Pens pens)
{
    const bool settingPens = pens != Pens::Plain;
    MainWindow* w = windowWithRecording();
    const loggerStruct& log = w->App()->loggerList.first();
    const settingStruct& s = w->App()->setting;
    QCustomPlot plot;
    plot.resize(w->Form()->m_widgetGraph->size());
    plot.setPlottingHint(QCP::phFastPolylines, pens == Pens::SettingsFast);
    plot.show();
    for (auto _ : state) {
        plot.clearGraphs();
        for (int c = 0; c < 2; ++c) {
            QCPGraph* g = plot.addGraph();
            g->setData(log.xData[0].toVector(), log.yData[c].toVector(), true);
            if (settingPens)
                g->setPen(QPen(QBrush(c ? s.curveColor2 : s.curveColor), c ? s.curveWidth2 : s.curveWidth, Qt::SolidLine,
                               Qt::SquareCap, Qt::BevelJoin));
        }
        plot.rescaleAxes();
        plot.replot();
    }
    state.counters["width"] = plot.width();
}

void ForceRefreshTable(benchmark::State& state)
{
    MainWindow* w = windowWithRecording();
    if (w->App()->loggerList.size() != kRecordings) {
        state.SkipWithError("the recordings did not open");
        return;
    }
    // Another recording each time, across the runs of the benchmark too.
    static int next = 0;
    for (auto _ : state) {
        next = (next + 1) % kRecordings;
        select(next);
        w->RefreshTable(next, true);
        // A new build leaves the selection's export rows; a kept one shown again, none.
        if (w->App()->table->exportRows.isEmpty()) {
            state.SkipWithError("a kept build was shown again");
            break;
        }
    }
    state.counters["cells"] =
        double(w->Form()->m_tableWidgetTable->rowCount()) * double(w->Form()->m_tableWidgetTable->columnCount());
    select(0);
}

void BareTable(benchmark::State& state)
{
    MainWindow* w = windowWithRecording();
    const QTableWidget* built = w->Form()->m_tableWidgetTable;
    const int rows = built->rowCount();
    const int columns = built->columnCount();
    const QVector<QString> cells = CellTexts(built);
    QTableWidget table;
    table.resize(built->size());
    table.show();
    for (auto _ : state)
        FillBareTable(&table, cells, rows, columns);
}

BENCHMARK(RefreshPlot)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BarePlot, plainPens, Pens::Plain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BarePlot, settingPens, Pens::Settings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BarePlot, settingPensFastPolylines, Pens::SettingsFast)->Unit(benchmark::kMillisecond);
BENCHMARK(ForceRefreshTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BareTable)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    FreedMemory::keep();
    QTemporaryDir root;
    testkit::isolateEnvironment(root.path());
    QApplication app(argc, argv);
    testkit::isolateSettingsPaths(root.path());
    testkit::LoginDriver login;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete g_window;
    return 0;
}
