// The main window's Data tab and its TXT/CSV export with ten full-memory recordings
// of one model open, against bare baselines run beside them. Run by hand:
//   build/bench_datatab --benchmark_repetitions=5 [--benchmark_filter=uKeg]
//   build/bench_datatab --memory <model> [--webengine]   resident memory, in a fresh
//     process (the Data tab shown for one recording, then for three more, then for
//     all), and the heap in use by the builds kept for showing again; offscreen without
//     the home page's web engine, or with --webengine on the caller's X screen (e.g.
//     xvfb-run) with it, as the installed program runs; the first line says which
//   build/bench_datatab --rounds <model> [rounds]   interleaved with the bare and the
//     lazy table
//   build/bench_datatab --save-rounds <model> [rounds]   File > Save over an earlier
//     save of the recording, interleaved with the lean write of the same bytes, durable
//     and recorded
//   build/bench_datatab --export-rounds <model> [rounds [day entries]] [users]
//     the TXT export interleaved
//     with the lean loop (below), plain, written as the program's door writes, and
//     written so and recorded as the record door records it (the act's intent synced
//     before the file's name, the audit line after, the intent removed): after
//     another recording was selected (its values are its own, never made into text
//     before), and the same export again; with an audit day of that many entries, and
//     with the User / Admin tab in front (users) instead of the graph tab
// (offscreen, in a temporary HOME; the login is answered as in the tests).
//
// Models: v7LcdMu, v7LcdMuH, Solvan, v7MuV5, v7MuHV5, uKeg, each at the largest
// memory it allows.
// TabChange/<model>: from the graph tab to the Data tab after another recording was
// selected, painting included (the table is built for the new selection).
// BareTable/<model>: a bare QTableWidget of the same size, font and look given the
// same strings with the program's technique (the model's signals blocked, one
// dataChanged, cells that hold their text), then painted.
// LazyTable/<model>: a bare table of the same size whose cells hold nothing and stay
// from fill to fill (LazyBareTable: cells made only for rows that had none), given a
// source, one dataChanged, then painted: the cells the view paints make their texts
// then from the recording's numbers (the rows above the data section as the program
// wrote them), as the program's lazy cells do.
// Export/<model>/txt|csv: the File menu's TXT or CSV export of the selected
// recording in the shown window, the graph tab in front, exported again.
// FirstExport/<model>: the same TXT export right after another recording was selected
// (the graph tab in front, so the selection's rows are not built yet).
// PlainExport/<model>: a plain QTextStream loop (QDateTime texts, a Latin-1 codec)
// that formats the recording's numbers (row, elapsed time, date, time, every series'
// value) and writes them to a file of the same kind.
// LeanExport/<model>: the export's data lines by the leanest loop (leanexport.h: each
// value from its whole hundredths, gmtime_r once a day, one buffer, one write): the
// loop the export is measured against; --export-rounds checks that its bytes are the
// data lines of the program's file.
// --rounds: each round times, one after the other, the program, a bare table given
// the strings the program shows and a lazy table given the numbers it shows, so that
// all three meet the same load: a tab change and a click to recordings 2 to 9 in turn
// (not shown for the last seven steps: built anew), then a tab change and a click
// between recordings 0 and 1 (each shown two steps before: the kept build). One round
// runs untimed first. Each timing ends when the events that its work posted, and those
// they posted in turn (layouts, repaints, timers of no delay), have all run
// (SettleEvents), and the baselines start only after that, so that no work of one is
// counted in another. Wall and CPU time of all the process's threads (the build makes
// its rows on more than one); per kind the medians, their ratios to the bare and the
// lazy table, the mean of the last three rounds over that of the first three (drift),
// that drift of the rounds' ratios to the bare table, in which a load that slows both
// cancels, and the medians of the rounds' ratios.
#include "baselines.h"
#include "leanexport.h"
#include "chomewebview.h"
#include "cmainapp.h"
#include "ctable.h"
#include "clock.h"
#include "cuseradmin.h"
#include "boxvolume.h"
#include "freedmemory.h"
#include "isolatedenvironment.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <vector>

namespace {
const QStringList kModels{"v7LcdMu", "v7LcdMuH", "Solvan", "v7MuV5", "v7MuHV5", "uKeg"};
constexpr int kOpen = 10;

QTemporaryDir* g_root = nullptr;
MainWindow* g_window = nullptr;
QString g_model;

// A reading of recording n: the wave in tenths, n in the hundredths, so that no two of
// the ten recordings share a value and a recording selected after another meets
// values never made before.
double distinct(double wave, int n) { return (10.0 * std::round(10.0 * wave) + n) / 100.0; }

// A full-memory recording of the model, with every alarm level on and two bookmarks;
// its values are its own (distinct).
QString layOut(const QString& model, int n)
{
    const QString root = g_root->filePath(QStringLiteral("%1-%2").arg(model).arg(n));
    QDir().mkpath(root);
    const QString serial = QStringLiteral("S%1").arg(n, 7, 10, QLatin1Char('0'));
    if (model == QLatin1String("uKeg")) {
        BoxVolume::Params p;
        p.serial = serial;
        p.capacityRecords = 65535;
        for (int i = 0; i < p.capacityRecords; ++i) {
            p.internal << distinct(5.0 + 20.0 * std::sin(i / 500.0), n);
            p.external << distinct(-18.0 + 30.0 * std::cos(i / 700.0), n);
        }
        return BoxVolume::layOut(root, p);
    }
    LoggerVolume::Params p;
    p.model = model;
    p.serial = serial;
    const bool multiUse = LoggerVolume::isMultiUse(model);
    const bool single = LoggerVolume::isSingleSensorLcd(model);
    p.label = multiUse ? "v7Mu" : single ? "v7Lcd" : "v7LcdMu";
    if (multiUse)
        p.hardware = 5;
    if (single)
        p.hardware = 4;
    p.capacityWords = multiUse ? 45568 : single ? 20216 : 44543;
    const bool hum = model.contains(QLatin1Char('H'));
    const int samples = hum ? p.capacityWords / 2 : p.capacityWords;
    for (int i = 0; i < samples; ++i) {
        p.temperatures << distinct(20.0 + 40.0 * std::sin(i / 500.0), n);
        if (hum)
            p.humidities << distinct(50.0 + 30.0 * std::cos(i / 700.0), n);
    }
    p.levels[0] = 0xF;
    p.levels[1] = hum ? 0xF : 0;
    p.bookmarks = {100, 5000};
    return LoggerVolume::layOut(root, p);
}

void select(MainWindow* w, int index)
{
    QTreeWidget* tree = w->Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(index));
}

// The window with ten full recordings of the model open, the graph tab in front.
MainWindow* window(const QString& model)
{
    if (g_window && g_model == model)
        return g_window;
    if (g_window) {
        g_window->Form()->m_actionCloseAllFiles->trigger();
        delete g_window;
    }
    g_model = model;
    g_window = new MainWindow;
    g_window->Dispatcher()->stop();
    g_window->SecondTimer()->stop();
    g_window->App()->timer1Sec->stop();
    g_window->App()->setting.automtion = 0;
    g_window->resize(1024, 768);
    g_window->show();
    g_window->Form()->m_tabWidget->setCurrentWidget(g_window->Form()->m_graph);
    for (int n = 0; n < kOpen; ++n)
        g_window->LoadFile({layOut(model, n)});
    g_window->Timer();
    select(g_window, 0);
    QApplication::processEvents();
    return g_window;
}

void TabChange(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    QTabWidget* tabs = w->Form()->m_tabWidget;
    // Another recording each time, across repetitions too.
    static int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tabs->setCurrentWidget(w->Form()->m_graph);
        next = (next + 1) % kOpen;
        select(w, next);
        SettleEvents();
        state.ResumeTiming();
        tabs->setCurrentWidget(w->Form()->m_table);
        SettleEvents();
    }
    const QTableWidget* table = w->Form()->m_tableWidgetTable;
    state.counters["rows"] = table->rowCount();
    state.counters["columns"] = table->columnCount();
}

// A bare table of the program's size and font, shown.
void showBare(QTableWidget* table, const QTableWidget* like)
{
    table->setFont(like->font());
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->resize(like->size());
    table->show();
}

// The bare table given the strings with the program's technique, then painted.
void fillBare(QTableWidget* table, const QVector<QString>& cells, int rows, int columns)
{
    FillBareTable(table, cells, rows, columns);
    SettleEvents();
}

// What the program's data section shows of a recording, made from its numbers when a
// cell asks, as the lean loops make them (two digits at a time, the calendar read once
// a day, the values by std::to_chars); the rows above it (the other sections) and the
// cells it marks (a bookmark's arrows) as the program wrote them.
class RecordingSource final : public LazyBareSource
{
public:
    RecordingSource(const loggerStruct& log, const QVector<QString>& shown, int rows, int columns, int from)
        : m_log(log), m_from(from), m_columns(columns), m_above(shown.mid(0, from * columns)),
          m_marked(size_t(qMax(0, rows - from)), false)
    {
        for (int r = from; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QString& program = shown.at(r * columns + c);
                if (made(r - from, c) != program) {
                    m_given.insert(qint64(r) * columns + c, program);
                    m_marked[size_t(r - from)] = true;
                }
            }
    }
    QString text(int row, int column) const override
    {
        if (row < m_from)
            return m_above.value(row * m_columns + column);
        if (m_marked.at(size_t(row - m_from))) {
            const auto given = m_given.constFind(qint64(row) * m_columns + column);
            if (given != m_given.constEnd())
                return *given;
        }
        return made(row - m_from, column);
    }
    // The cells given as the program wrote them below the rows above.
    int given() const { return m_given.size(); }

private:
    QString made(int k, int column) const
    {
        const QList<double>& times = m_log.xData.value(0);
        if (k >= times.size())
            return QString();
        char buffer[32];
        char* out = buffer;
        const qint64 at = qint64(times.at(k));
        if (column == 0) {
            out = std::to_chars(out, buffer + sizeof buffer, k + 1).ptr;
        } else if (column == 1) {
            out = LeanElapsed(out, at - qint64(times.at(0)));
        } else if (column == 2) {
            out = m_calendar.write(out, at, ' ');
        } else {
            const int series = column - 3;
            if (series >= m_log.yData.size() || k >= m_log.yData.at(series).size())
                return QString();
            out = std::to_chars(out, buffer + sizeof buffer, m_log.yData.at(series).at(k), std::chars_format::fixed, 2)
                      .ptr;
        }
        return QString::fromLatin1(buffer, int(out - buffer));
    }

    const loggerStruct& m_log;
    int m_from;
    int m_columns;
    QVector<QString> m_above;
    std::vector<bool> m_marked;  // per data row: whether a cell of it is given
    QHash<qint64, QString> m_given;
    mutable LeanCalendar m_calendar;
};

// Sources made where the table's last rows were not the recording's data section.
int g_noDataSection = 0;

// The source of what the window shows, given its texts: its selected recording's
// numbers below the rows the program wrote above its data section, the table's last
// rows, one per record (every row given as the program wrote it where they are not).
std::shared_ptr<const RecordingSource> shownSource(MainWindow* w, const QVector<QString>& texts)
{
    const QTableWidget* shown = w->Form()->m_tableWidgetTable;
    const loggerStruct& log = w->App()->loggerList.at(w->App()->selectedLoggers.value(0));
    const int rows = shown->rowCount();
    const int columns = shown->columnCount();
    const int records = log.xData.value(0).size();
    int from = rows - records;
    if (records == 0 || from < 0 || texts.value(from * columns) != QLatin1String("1")
        || texts.value((rows - 1) * columns) != QString::number(records)) {
        from = rows;
        ++g_noDataSection;
    }
    return std::make_shared<RecordingSource>(log, texts, rows, columns, from);
}

// The lazy table given the source, then painted.
void fillLazy(LazyBareTable* table, std::shared_ptr<const LazyBareSource> source, int rows, int columns)
{
    table->fill(std::move(source), rows, columns);
    SettleEvents();
}

// A baseline table of the Data tab's size and look, filled again and again with what
// the tab shows (given: its texts, or a source of its numbers), painted each time.
template <typename Table, typename Given, typename Fill>
void FillAgain(benchmark::State& state, const QString& model, Given&& given, Fill&& fill)
{
    MainWindow* w = window(model);
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_table);
    QApplication::processEvents();
    const QTableWidget* built = w->Form()->m_tableWidgetTable;
    const int rows = built->rowCount();
    const int columns = built->columnCount();
    const auto shown = given(w);
    Table table;
    showBare(&table, built);
    for (auto _ : state)
        fill(&table, shown, rows, columns);
    state.counters["cells"] = double(rows) * columns;
}

void BareTable(benchmark::State& state, const QString& model)
{
    FillAgain<QTableWidget>(
        state, model, [](MainWindow* w) { return CellTexts(w->Form()->m_tableWidgetTable); }, fillBare);
}

void LazyTable(benchmark::State& state, const QString& model)
{
    FillAgain<LazyBareTable>(
        state, model,
        [](MainWindow* w) {
            return std::shared_ptr<const LazyBareSource>(shownSource(w, CellTexts(w->Form()->m_tableWidgetTable)));
        },
        fillLazy);
}

// Each export adds a line to the day's audit trail, and the audit view shows the whole
// day again: every run starts from an empty day, so that a run's figure does not grow
// with the lines the runs before it wrote.
void startAuditDay(MainWindow* w)
{
    QFile::remove(w->App()->userAdmin->AuditFilePath(Clock::now().date()));
}

void Export(benchmark::State& state, const QString& model, const QString& extension)
{
    MainWindow* w = window(model);
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_graph);
    select(w, 0);
    QApplication::processEvents();
    QAction* action = extension == QLatin1String(".txt") ? w->Form()->m_actionSaveTextFile : w->Form()->m_actionSaveExcelFile;
    startAuditDay(w);
    for (auto _ : state)
        action->trigger();
    state.counters["rows"] = w->App()->table->exportRows.size();
}

void FirstExport(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_graph);
    startAuditDay(w);
    static int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        next = (next + 1) % kOpen;
        select(w, next);
        QApplication::processEvents();
        state.ResumeTiming();
        w->Form()->m_actionSaveTextFile->trigger();
    }
    state.counters["rows"] = w->App()->table->exportRows.size();
}

// The recording's numbers formatted and written by a plain loop in the export's layout:
// the row number, elapsed time, date, time and every series' value, made into text
// inside the timed loop as the export makes them.
void PlainExport(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    select(w, 0);
    const loggerStruct& log = w->App()->loggerList.at(w->App()->selectedLoggers.value(0));
    const int series = log.yData.size();
    const int rows = series > 0 ? log.yData.at(0).size() : 0;
    const QDateTime start = log.xData.value(0).isEmpty()
                                ? QDateTime()
                                : QDateTime::fromSecsSinceEpoch(qint64(log.xData.at(0).at(0)), Qt::UTC);
    const QString path = g_root->filePath(QStringLiteral("plain.txt"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        out.setCodec("ISO-8859-1");
        for (int k = 0; k < rows; ++k) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(log.xData.at(0).at(k)), Qt::UTC);
            out << QString::number(k + 1) << '\t'
                << QTime(0, 0).addSecs(int(start.secsTo(at) % 86400)).toString(QStringLiteral("hh:mm:ss")) << '\t'
                << at.toString(QStringLiteral("dd/MM/yyyy")) << '\t' << at.toString(QStringLiteral("hh:mm:ss"));
            for (int c = 0; c < series; ++c) {
                if (k < log.yData.at(c).size())
                    out << '\t' << QString::number(log.yData.at(c).at(k), 'f', 2);
            }
            out << "\r\n";
        }
        out.flush();
        file.close();
    }
    state.counters["rows"] = rows;
}

void LeanExport(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    select(w, 0);
    const loggerStruct& log = w->App()->loggerList.at(w->App()->selectedLoggers.value(0));
    const QString path = g_root->filePath(QStringLiteral("lean.txt"));
    LeanBuffer buffer;
    for (auto _ : state) {
        if (!leanExport(log, path, buffer, LeanWay::Plain)) {
            state.SkipWithError("lean export not written");
            break;
        }
    }
    state.counters["rows"] = log.yData.isEmpty() ? 0 : log.yData.at(0).size();
    state.counters["bytes"] = double(buffer.used);
}

struct Cost
{
    double wall = 0;  // ms
    double cpu = 0;   // ms of all the process's threads
};

// CPU time of all the process's threads: the build makes its rows and the export its
// text on several.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall time and the process's CPU time.
template <typename F> Cost timed(F&& work)
{
    const double cpu = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    work();
    Cost c;
    c.wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    c.cpu = processCpuMs() - cpu;
    return c;
}

// The click to a new build, timed, in a function of its own so that a profiler can
// take it alone: valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*clickToNewBuild*' build/bench_datatab --rounds v7LcdMuH 3
[[gnu::noinline]] Cost clickToNewBuild(const std::function<void()>& click)
{
    return timed(click);
}

// The bare table of the rounds.
class Bare
{
public:
    explicit Bare(const QTableWidget* like) { showBare(&m_table, like); }
    Cost fill(const QVector<QString>& cells, int rows, int columns)
    {
        return timed([&] { fillBare(&m_table, cells, rows, columns); });
    }

private:
    QTableWidget m_table;
};

// The lazy table of the rounds.
class Lazy
{
public:
    explicit Lazy(const QTableWidget* like) { showBare(&m_table, like); }
    Cost fill(std::shared_ptr<const LazyBareSource> source, int rows, int columns)
    {
        return timed([&] { fillLazy(&m_table, std::move(source), rows, columns); });
    }

private:
    LazyBareTable m_table;
};

struct Series
{
    const char* name;
    std::vector<Cost> program, bare, lazy;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<double> pick(const std::vector<Cost>& costs, bool cpu)
{
    std::vector<double> v;
    for (const Cost& c : costs)
        v.push_back(cpu ? c.cpu : c.wall);
    return v;
}

// Mean of the last three over the mean of the first three.
double drift(const std::vector<double>& v)
{
    const size_t k = std::min<size_t>(3, v.size() / 2);
    if (k == 0)
        return 1;
    double first = 0, last = 0;
    for (size_t i = 0; i < k; ++i) {
        first += v[i];
        last += v[v.size() - 1 - i];
    }
    return first > 0 ? last / first : 1;
}

double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

int measureRounds(const QString& model, int rounds)
{
    MainWindow* w = window(model);
    QTabWidget* tabs = w->Form()->m_tabWidget;
    QTableWidget* shown = w->Form()->m_tableWidgetTable;
    tabs->setCurrentWidget(w->Form()->m_table);
    QApplication::processEvents();
    Bare bare(shown);
    Lazy lazy(shown);
    // Each baseline given what the program shows, its texts or its numbers, both made
    // before the first timing starts.
    auto baselines = [&](Series* s) {
        // Whatever the program left runs before the baselines' clocks start.
        SettleEvents();
        const int rows = shown->rowCount();
        const int columns = shown->columnCount();
        const QVector<QString> texts = CellTexts(shown);
        std::shared_ptr<const LazyBareSource> source = shownSource(w, texts);
        s->bare.push_back(bare.fill(texts, rows, columns));
        s->lazy.push_back(lazy.fill(std::move(source), rows, columns));
    };
    Series tenTab{"tab change, new", {}, {}, {}}, tenClick{"click, new", {}, {}, {}};
    Series twoTab{"tab change, kept", {}, {}, {}}, twoClick{"click, kept", {}, {}, {}};
    const std::vector<Series*> all{&tenTab, &tenClick, &twoTab, &twoClick};
    int next = 1;
    auto advance = [&next] { next = next == kOpen - 1 ? 0 : next + 1; };
    const double loadBefore = loadAverage();
    for (int round = -1; round < rounds; ++round) {
        if (round == 0) {
            for (Series* s : all) {
                s->program.clear();
                s->bare.clear();
                s->lazy.clear();
            }
        }
        // Two recordings not shown for the last six steps: the graph tab in front,
        // another recording, then the Data tab; then a click to the next one.
        tabs->setCurrentWidget(w->Form()->m_graph);
        advance();
        const int first = next;
        select(w, first);
        SettleEvents();
        tenTab.program.push_back(timed([&] {
            tabs->setCurrentWidget(w->Form()->m_table);
            SettleEvents();
        }));
        baselines(&tenTab);
        advance();
        const int second = next;
        tenClick.program.push_back(clickToNewBuild([&] {
            select(w, second);
            SettleEvents();
        }));
        baselines(&tenClick);
        // The same two again, each shown two steps before: the kept builds.
        tabs->setCurrentWidget(w->Form()->m_graph);
        select(w, first);
        SettleEvents();
        twoTab.program.push_back(timed([&] {
            tabs->setCurrentWidget(w->Form()->m_table);
            SettleEvents();
        }));
        baselines(&twoTab);
        twoClick.program.push_back(timed([&] {
            select(w, second);
            SettleEvents();
        }));
        baselines(&twoClick);
    }
    const double loadAfter = loadAverage();
    std::printf("%s: %d rows x %d columns, %d rounds, load average %.1f -> %.1f; CPU of all the process's threads\n",
                qPrintable(model), shown->rowCount(), shown->columnCount(), rounds, loadBefore, loadAfter);
    // What the lazy table shows against what the program shows, every cell.
    {
        const QVector<QString> texts = CellTexts(shown);
        const std::shared_ptr<const RecordingSource> source = shownSource(w, texts);
        int differ = 0;
        for (int r = 0; r < shown->rowCount(); ++r)
            for (int c = 0; c < shown->columnCount(); ++c)
                differ += source->text(r, c) != texts.at(r * shown->columnCount() + c);
        std::printf("lazy table: %d of %d cells differ from the program's; of the data section's, %d given as the "
                    "program wrote them (marked), the rest made from the numbers; %d of its sources found no data "
                    "section (given the program's texts)\n",
                    differ, int(texts.size()), source->given(), g_noDataSection);
    }
    std::printf("%-16s %20s %20s %20s %15s %15s %23s %16s\n", "", "program wall / cpu", "bare wall / cpu",
                "lazy wall / cpu", "to bare w/c", "to lazy w/c", "drift wall / cpu (p|b)", "to bare drift");
    // The round's program over its baseline: what the load does to both cancels.
    auto ratios = [](const std::vector<Cost>& a, const std::vector<Cost>& b, bool cpu) {
        std::vector<double> r;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            r.push_back(cpu ? a[i].cpu / b[i].cpu : a[i].wall / b[i].wall);
        return r;
    };
    for (const Series* s : all) {
        const double pw = median(pick(s->program, false)), pc = median(pick(s->program, true));
        const double bw = median(pick(s->bare, false)), bc = median(pick(s->bare, true));
        const double lw = median(pick(s->lazy, false)), lc = median(pick(s->lazy, true));
        std::printf("%-16s %9.1f / %8.1f %9.1f / %8.1f %9.2f / %8.2f %7.2f / %5.2f %7.2f / %5.2f"
                    "  %4.2f|%4.2f / %4.2f|%4.2f %7.2f / %5.2f\n",
                    s->name, pw, pc, bw, bc, lw, lc, pw / bw, pc / bc, pw / lw, pc / lc, drift(pick(s->program, false)),
                    drift(pick(s->bare, false)), drift(pick(s->program, true)), drift(pick(s->bare, true)),
                    drift(ratios(s->program, s->bare, false)), drift(ratios(s->program, s->bare, true)));
    }
    std::printf("medians of the rounds' ratios, wall / cpu: ");
    for (const Series* s : all)
        std::printf("%s%s to bare %.2f / %.2f, to lazy %.2f / %.2f", s == all.front() ? "" : "; ", s->name,
                    median(ratios(s->program, s->bare, false)), median(ratios(s->program, s->bare, true)),
                    median(ratios(s->program, s->lazy, false)), median(ratios(s->program, s->lazy, true)));
    std::printf("\nper round, cpu ms (program | bare | lazy):\n");
    for (int round = 0; round < rounds; ++round) {
        std::printf("%3d", round + 1);
        for (const Series* s : all)
            std::printf("  %6.1f | %6.1f | %5.2f", s->program[size_t(round)].cpu, s->bare[size_t(round)].cpu,
                        s->lazy[size_t(round)].cpu);
        std::printf("\n");
    }
    return 0;
}

// The newest TXT file (or file of pattern) under the home folder but the audit trail's:
// the export the program wrote last.
QString lastExport(const QString& pattern = QStringLiteral("*.txt"))
{
    QString newest;
    QDateTime at;
    QDirIterator it(QDir::homePath(), {pattern}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("Audit")))
            continue;
        const QDateTime modified = QFileInfo(path).lastModified();
        if (!at.isValid() || modified > at) {
            at = modified;
            newest = path;
        }
    }
    return newest;
}

// Whether the lean loop's bytes are the data lines of the program's export, the
// header's lines before them left aside.
bool sameAsProgram(const QString& exported, const LeanBuffer& buffer)
{
    QFile file(exported);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const int first = bytes.indexOf("\r\n1\t");
    return first >= 0 && bytes.mid(first + 2) == QByteArray::fromRawData(buffer.data.get(), int(buffer.used));
}

// The TXT export as the user runs it, against the lean loop, interleaved so that both
// meet the same load: per round another recording is selected (the graph tab in front,
// so its rows are not built yet), then, each timed, the export (first), the lean loop,
// the lean loop written as the program's door writes (draft, fdatasync, rename, folder
// sync: the durable loop), the durable loop recorded as the record door records an act
// (its record appended to a journal and synced before the rename, the audit line after,
// unsynced: three syncs), a write-ahead loop of one sync (the record and the file's
// bytes appended to a journal and synced, the file and the line written after, unsynced),
// and the same export again (its rows kept). Then Save of the recording (its comment
// changed, so that the file is written), against the durable and the write-ahead loop
// writing the bytes Save wrote. Wall and process CPU time (all threads).
// dayEntries > 0: the day's audit trail holds that many entries before the first round
// (the exports' own entries added to it); otherwise every round starts from an empty
// day. usersTab: the User / Admin tab in front, its view following the day, instead of
// the graph tab.
int measureExportRounds(const QString& model, int rounds, int dayEntries, bool usersTab)
{
    MainWindow* w = window(model);
    w->Form()->m_tabWidget->setCurrentWidget(usersTab ? w->Form()->m_tabUserAdmin : w->Form()->m_graph);
    const QDate today = Clock::now().date();
    if (dayEntries > 0) {
        QByteArray bytes;
        for (int i = 0; i < dayEntries; ++i)
            bytes += QByteArray("10/12/26 14:05:09 - User: Administrator\nSave file: /home/qa/D0000001_20261210_")
                     + QByteArray::number(100000 + i) + ".txt\n\n";
        QSaveFile file(w->App()->userAdmin->AuditFilePath(today));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "the audit day could not be written\n");
            return 1;
        }
    }
    // The day shown as it stands before the rounds (the view follows it while in front).
    auto showDay = [&] {
        w->UpdateUserAdminAudit(today);
        QApplication::processEvents();
    };
    showDay();
    QAction* action = w->Form()->m_actionSaveTextFile;
    const QString leanPath = g_root->filePath(QStringLiteral("lean.txt"));
    const QString leanSave = g_root->filePath(QStringLiteral("lean.vtd"));
    LeanBuffer buffer;
    std::vector<Cost> first, again, lean, durable, journal, ahead, save, saveDurable, saveAhead;
    // The record and audit line of the program's sizes, on the same disk.
    LeanRecord record;
    record.journal = g_root->filePath(QStringLiteral("journal"));
    record.audit = g_root->filePath(QStringLiteral("audit-day.txt"));
    record.entry = "18/12/26 00:32:58 - User: admin\nSave file: " + QFile::encodeName(leanPath) + "\n\n";
    record.record = QByteArray(120, 'r') + record.entry + QFile::encodeName(leanPath) + QByteArray(64, 'd');
    int next = 0;
    const double loadBefore = loadAverage();
    for (int round = -1; round < rounds; ++round) {
        if (round == 0) {
            for (auto* v : {&first, &again, &lean, &durable, &journal, &ahead, &save, &saveDurable, &saveAhead})
                v->clear();
        }
        if (dayEntries <= 0) {
            startAuditDay(w);
            showDay();
        }
        QFile::remove(record.journal);
        next = (next + 1) % kOpen;
        select(w, next);
        QApplication::processEvents();
        const loggerStruct& log = w->App()->loggerList.at(w->App()->selectedLoggers.value(0));
        first.push_back(timed([&] { action->trigger(); }));
        lean.push_back(timed([&] { leanExport(log, leanPath, buffer, LeanWay::Plain); }));
        durable.push_back(timed([&] { leanExport(log, leanPath, buffer, LeanWay::Durable); }));
        journal.push_back(timed([&] { leanExport(log, leanPath, buffer, LeanWay::Journal, &record); }));
        ahead.push_back(timed([&] { leanExport(log, leanPath, buffer, LeanWay::WriteAhead, &record); }));
        again.push_back(timed([&] { action->trigger(); }));
        // Save: the recording's comment changed each round, so that its file is written.
        loggerStruct& rec = w->App()->loggerList[w->App()->selectedLoggers.value(0)];
        RecordingDrivers::with(rec, [&](auto& d) { d.comment = QStringLiteral("round %1").arg(round + 2); });
        w->Form()->m_actionSave->setEnabled(true);
        save.push_back(timed([&] { w->Form()->m_actionSave->trigger(); }));
        const QString saved = lastExport(QStringLiteral("*.vtd"));
        QFile file(saved);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        saveDurable.push_back(
            timed([&] { leanWriteBytes(leanSave, bytes.constData(), size_t(bytes.size()), LeanWay::Durable); }));
        saveAhead.push_back(timed(
            [&] { leanWriteBytes(leanSave, bytes.constData(), size_t(bytes.size()), LeanWay::WriteAhead, &record); }));
        if (saved.isEmpty() || bytes.isEmpty())
            std::fprintf(stderr, "round %d: the recording was not saved\n", round);
    }
    // The lean loop writes what the program wrote, byte for byte (the last round's
    // recording, exported again last).
    const QString program = lastExport();
    std::printf("lean loop's bytes %s the data lines of the program's export (%s, %d bytes)\n",
                sameAsProgram(program, buffer) ? "equal" : "DIFFER FROM", qPrintable(QFileInfo(program).fileName()),
                int(buffer.used));
    std::printf("%s: %d export rows, %d rounds, %s in front, audit day of %d entries, load average %.1f -> %.1f\n",
                qPrintable(model), int(w->App()->table->exportRows.size()), rounds,
                usersTab ? "User / Admin tab" : "graph tab", qMax(dayEntries, 0), loadBefore, loadAverage());
    std::printf("%-26s %24s %16s %16s %16s %16s\n", "", "wall / cpu ms (median)", "ratio to lean", "to durable",
                "to journal", "to write-ahead");
    auto row = [](const char* name, const std::vector<Cost>& v, const std::vector<Cost>& plain,
                  const std::vector<Cost>& dur, const std::vector<Cost>& jou, const std::vector<Cost>& wal) {
        const double pw = median(pick(v, false)), pc = median(pick(v, true));
        auto ratio = [&](const std::vector<Cost>& base) {
            if (base.empty())
                return std::make_pair(0.0, 0.0);
            return std::make_pair(pw / median(pick(base, false)), pc / median(pick(base, true)));
        };
        // Per round, so that a load that slows both cancels.
        std::vector<double> rd;
        for (size_t i = 0; i < v.size() && i < dur.size(); ++i)
            rd.push_back(v[i].wall / dur[i].wall);
        const auto l = ratio(plain), d = ratio(dur), j = ratio(jou), a = ratio(wal);
        std::printf("%-26s %11.2f / %9.2f %8.2f / %5.2f %8.2f / %5.2f %8.2f / %5.2f %8.2f / %5.2f   (median of round "
                    "ratios to durable, wall: %.2f)\n",
                    name, pw, pc, l.first, l.second, d.first, d.second, j.first, j.second, a.first, a.second,
                    rd.empty() ? 0.0 : median(rd));
    };
    row("export, first", first, lean, durable, journal, ahead);
    row("export, again", again, lean, durable, journal, ahead);
    row("lean loop", lean, lean, durable, journal, ahead);
    row("lean loop, durable", durable, lean, durable, journal, ahead);
    row("lean loop, journal", journal, lean, durable, journal, ahead);
    row("lean loop, write-ahead", ahead, lean, durable, journal, ahead);
    const std::vector<Cost> none;
    row("Save", save, none, saveDurable, none, saveAhead);
    row("Save's bytes, durable", saveDurable, none, saveDurable, none, saveAhead);
    row("Save's bytes, write-ahead", saveAhead, none, saveDurable, none, saveAhead);
    return 0;
}

// The newest recording file under the home folder: the one the program saved last.
QString lastSaved() { return lastExport(QStringLiteral("*.vtd")); }

// File > Save of a recording over its earlier save (the same name, the file there of
// the same samples: compared, then replaced), against the lean write of the same bytes,
// durable (a draft, fdatasync, renamed over the name, the folder synced) and recorded
// as the record door records an act (its record appended to a journal and synced before
// the rename, the audit line after, unsynced), interleaved so that all meet the same load: per round another recording is
// selected (the graph tab in front), saved once untimed, then each timed. Wall and
// process CPU time (all threads).
int measureSaveRounds(const QString& model, int rounds)
{
    MainWindow* w = window(model);
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_graph);
    QApplication::processEvents();
    QAction* action = w->Form()->m_actionSave;
    const QString leanPath = g_root->filePath(QStringLiteral("lean.vtd"));
    LeanBuffer buffer;
    LeanRecord record;
    record.journal = g_root->filePath(QStringLiteral("journal"));
    record.audit = g_root->filePath(QStringLiteral("audit-day.txt"));
    record.entry = "18/12/26 00:32:58 - User: admin\nSave file: " + QFile::encodeName(leanPath) + "\n\n";
    record.record = QByteArray(120, 'r') + record.entry + QFile::encodeName(leanPath) + QByteArray(64, 'd');
    std::vector<Cost> save, durable, recorded;
    int next = 0;
    bool same = true;
    const double loadBefore = loadAverage();
    for (int round = -1; round < rounds; ++round) {
        if (round == 0) {
            save.clear();
            durable.clear();
            recorded.clear();
        }
        startAuditDay(w);
        QFile::remove(record.journal);
        next = (next + 1) % kOpen;
        select(w, next);
        QApplication::processEvents();
        // The earlier save, untimed.
        action->trigger();
        loggerStruct& log = w->App()->loggerList[w->App()->selectedLoggers.value(0)];
        // The bytes the program writes: the recording with its header as recorded.
        QByteArray bytes;
        {
            const RecordedTrip recorded(&log);
            RecordingDrivers::with(log, [&](auto& d) { bytes = d.RecordingFileBytes(); });
        }
        if (buffer.size < size_t(bytes.size())) {
            buffer.data.reset(new char[size_t(bytes.size())]);
            buffer.size = size_t(bytes.size());
        }
        std::memcpy(buffer.data.get(), bytes.constData(), size_t(bytes.size()));
        buffer.used = size_t(bytes.size());
        save.push_back(timed([&] { action->trigger(); }));
        durable.push_back(timed([&] { leanWrite(leanPath, buffer, LeanWay::Durable); }));
        recorded.push_back(timed([&] { leanWrite(leanPath, buffer, LeanWay::Journal, &record); }));
        QFile saved(lastSaved());
        same = same && saved.open(QIODevice::ReadOnly) && saved.readAll() == bytes;
    }
    std::printf("the lean loop's bytes %s the file the program saved (%d bytes)\n", same ? "equal" : "DIFFER FROM",
                int(buffer.used));
    std::printf("%s: %d rounds, graph tab in front, load average %.1f -> %.1f\n", qPrintable(model), rounds,
                loadBefore, loadAverage());
    std::printf("%-22s %24s %20s %20s\n", "", "wall / cpu ms (median)", "to durable w / c", "to recorded w / c");
    const double dw = median(pick(durable, false)), dc = median(pick(durable, true));
    const double rw = median(pick(recorded, false)), rc = median(pick(recorded, true));
    for (const auto& row : {std::make_pair("save over a save", &save), std::make_pair("lean write, durable", &durable),
                            std::make_pair("lean write, recorded", &recorded)}) {
        const double pw = median(pick(*row.second, false)), pc = median(pick(*row.second, true));
        std::vector<double> rd, rdc, rr, rrc;
        for (size_t i = 0; i < row.second->size(); ++i) {
            rd.push_back((*row.second)[i].wall / durable[i].wall);
            rdc.push_back((*row.second)[i].cpu / durable[i].cpu);
            rr.push_back((*row.second)[i].wall / recorded[i].wall);
            rrc.push_back((*row.second)[i].cpu / recorded[i].cpu);
        }
        std::printf("%-22s %11.2f / %9.2f %9.2f / %8.2f %9.2f / %8.2f   (median of round ratios, to durable: %.2f / "
                    "%.2f, to recorded: %.2f / %.2f)\n",
                    row.first, pw, pc, pw / dw, pc / dc, pw / rw, pc / rc, median(rd), median(rdc), median(rr),
                    median(rrc));
    }
    return 0;
}

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

long residentKb() { return statusKb("VmRSS:"); }

// What the program holds on the heap: freed blocks the allocator keeps for the next
// build (FreedMemory) are resident but not counted here.
long heapKb()
{
#if defined(__GLIBC__)
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
#else
    return -1;
#endif
}

// Resident memory: the window shown, ten full recordings open, the Data tab shown,
// after Close All. Then the builds kept for showing again: the heap in use with the
// Data tab shown for one recording, and after the Data tab showed further recordings,
// when three builds are kept (the shown one's shares its rows with the table).
int measureMemory(const QString& model)
{
    auto mb = [](long kb) { return kb / 1024.0; };
    g_window = new MainWindow;
    MainWindow* w = g_window;
    w->Dispatcher()->stop();
    w->SecondTimer()->stop();
    w->App()->timer1Sec->stop();
    w->App()->setting.automtion = 0;
    w->resize(1024, 768);
    w->show();
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_graph);
    QApplication::processEvents();
    QStringList paths;
    for (int n = 0; n < kOpen; ++n)
        paths << layOut(model, n);
    const long start = residentKb();
    for (const QString& path : paths)
        w->LoadFile({path});
    w->Timer();
    select(w, 0);
    QApplication::processEvents();
    const long open = residentKb();
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_table);
    QApplication::processEvents();
    const long shown = residentKb();
    const long heapOne = heapKb();
    // Three more shown: the builds kept for showing again.
    for (int n = 1; n <= 3; ++n) {
        select(w, n);
        QApplication::processEvents();
    }
    const long kept = residentKb();
    // Every recording shown once, then the first again: kept builds in steady state.
    for (int n = 4; n < kOpen; ++n) {
        select(w, n);
        QApplication::processEvents();
    }
    const long heapKept = heapKb();
    const long allShown = residentKb();
    const long peak = statusKb("VmHWM:");
    const int rows = w->Form()->m_tableWidgetTable->rowCount();
    w->Form()->m_actionCloseAllFiles->trigger();
    QApplication::processEvents();
    const long closed = residentKb();
    std::printf("%s\n", CHomeWebView::webEngineAllowed()
                            ? qPrintable("web engine loaded, platform " + QGuiApplication::platformName()
                                         + " (resident memory of this process; its helper processes not included)")
                            : qPrintable("web engine not loaded, platform " + QGuiApplication::platformName()));
    std::printf("%-9s rows %6d  start %6.1f MB  open %6.1f MB  data tab %6.1f MB  four shown %6.1f MB  "
                "all shown %6.1f MB (peak %6.1f MB)  after Close All %6.1f MB\n",
                qPrintable(model), rows, mb(start), mb(open), mb(shown), mb(kept), mb(allShown), mb(peak),
                mb(closed));
    // Of the three builds kept, the shown one's shares its rows with the table: the two
    // others are what keeping costs.
    std::printf("%-9s heap in use: one shown %6.1f MB  builds kept %6.1f MB  each kept build %6.1f MB\n",
                qPrintable(model), mb(heapOne), mb(heapKept), mb(heapKept - heapOne) / 2);
    delete g_window;
    g_window = nullptr;
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    FreedMemory::keep();
    // "--memory <model> --webengine": on the caller's screen (Xvfb's DISPLAY) with the
    // home page's web engine, as the installed program runs; otherwise offscreen
    // without it. The figure says which.
    const bool webEngine = argc == 4 && QByteArray(argv[1]) == "--memory" && QByteArray(argv[3]) == "--webengine";
    const QByteArray display = qgetenv("DISPLAY");
    if (webEngine && display.isEmpty()) {
        std::fprintf(stderr, "--webengine needs a screen: run under Xvfb (DISPLAY)\n");
        return 2;
    }
    QTemporaryDir root;
    testkit::isolateEnvironment(root.path());
    if (webEngine) {
        qunsetenv("BRELVANA_NO_WEBENGINE");
        qputenv("QT_QPA_PLATFORM", "xcb");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    QApplication app(argc, argv);
    testkit::isolateSettingsPaths(root.path());
    testkit::LoginDriver login;
    QTemporaryDir sources;
    g_root = &sources;
    if ((argc == 3 || webEngine) && QByteArray(argv[1]) == "--memory")
        return measureMemory(QString::fromLocal8Bit(argv[2]));
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--rounds") {
        const int result = measureRounds(QString::fromLocal8Bit(argv[2]), argc == 4 ? atoi(argv[3]) : 20);
        g_window->Form()->m_actionCloseAllFiles->trigger();
        delete g_window;
        return result;
    }
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--save-rounds") {
        const int result = measureSaveRounds(QString::fromLocal8Bit(argv[2]), argc == 4 ? atoi(argv[3]) : 20);
        g_window->Form()->m_actionCloseAllFiles->trigger();
        delete g_window;
        return result;
    }
    if (argc >= 3 && argc <= 6 && QByteArray(argv[1]) == "--export-rounds") {
        // [rounds] [audit day entries] [users]
        const bool users = QByteArray(argv[argc - 1]) == "users";
        const int numbers = argc - 3 - (users ? 1 : 0);
        const int result = measureExportRounds(QString::fromLocal8Bit(argv[2]), numbers >= 1 ? atoi(argv[3]) : 20,
                                               numbers >= 2 ? atoi(argv[4]) : 0, users);
        g_window->Form()->m_actionCloseAllFiles->trigger();
        delete g_window;
        return result;
    }
    for (const QString& model : kModels) {
        const std::string m = model.toStdString();
        benchmark::RegisterBenchmark(("TabChange/" + m).c_str(), TabChange, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BareTable/" + m).c_str(), BareTable, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LazyTable/" + m).c_str(), LazyTable, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Export/" + m + "/txt").c_str(), Export, model, QStringLiteral(".txt"))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Export/" + m + "/csv").c_str(), Export, model, QStringLiteral(".csv"))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FirstExport/" + m).c_str(), FirstExport, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PlainExport/" + m).c_str(), PlainExport, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LeanExport/" + m).c_str(), LeanExport, model)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_window) {
        g_window->Form()->m_actionCloseAllFiles->trigger();
        delete g_window;
    }
    return 0;
}
