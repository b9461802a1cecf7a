// The main window's Data tab and its TXT/CSV export with ten full-memory recordings
// of one model open, against bare baselines run beside them. Run by hand:
//   build/bench_datatab --benchmark_repetitions=5 [--benchmark_filter=uKeg]
//   build/bench_datatab --memory <model>   resident memory, in a fresh process
// (offscreen, in a temporary HOME; the login is answered as in the tests).
//
// Models: v7LcdMu, v7LcdMuH, Solvan, v7MuV5, v7MuHV5, uKeg, each at the largest
// memory it allows.
// TabChange/<model>: from the graph tab to the Data tab after another recording was
// selected, painting included (the table is built for the new selection).
// BareTable/<model>: a bare QTableWidget of the same size, font and look given the
// same strings, then painted.
// Export/<model>/txt|csv: the File menu's TXT or CSV export of the selected
// recording in the shown window, the graph tab in front, exported again.
// FirstExport/<model>: the same TXT export right after another recording was selected
// (the graph tab in front, so the selection's rows are not built yet).
// PlainExport/<model>: a plain QTextStream loop writing the same rows (texts made
// beforehand) to a file of the same kind.
#include "baselines.h"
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
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>

namespace {
const QStringList kModels{"v7LcdMu", "v7LcdMuH", "Solvan", "v7MuV5", "v7MuHV5", "uKeg"};
constexpr int kOpen = 10;

QTemporaryDir* g_root = nullptr;
MainWindow* g_window = nullptr;
QString g_model;

// A full-memory recording of the model, with every alarm level on and two bookmarks.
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
            p.internal << 5.0 + 4.0 * std::sin(i / 500.0);
            p.external << -18.0 + 6.0 * std::cos(i / 700.0);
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
        p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
        if (hum)
            p.humidities << 50.0 + 30.0 * std::cos(i / 700.0);
    }
    p.levels[0] = 0xF;
    p.levels[1] = hum ? 0xF : 0;
    p.bookmarks = {100, 5000};
    return LoggerVolume::layOut(root, p);
}

void select(MainWindow* w, int index)
{
    QTreeWidget* tree = w->ui->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(index));
}

// The window with ten full recordings of the model open, the graph tab in front.
MainWindow* window(const QString& model)
{
    if (g_window && g_model == model)
        return g_window;
    if (g_window) {
        g_window->ui->m_actionCloseAllFiles->trigger();
        delete g_window;
    }
    g_model = model;
    g_window = new MainWindow;
    g_window->m_timer->stop();
    g_window->m_timer1s->stop();
    g_window->mainApp->timer1Sec->stop();
    g_window->mainApp->setting.automtion = 0;
    g_window->resize(1024, 768);
    g_window->show();
    g_window->ui->m_tabWidget->setCurrentWidget(g_window->ui->m_graph);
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
    QTabWidget* tabs = w->ui->m_tabWidget;
    // Another recording each time, across repetitions too.
    static int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tabs->setCurrentWidget(w->ui->m_graph);
        next = (next + 1) % kOpen;
        select(w, next);
        QApplication::processEvents();
        state.ResumeTiming();
        tabs->setCurrentWidget(w->ui->m_table);
        QApplication::processEvents();
    }
    const QTableWidget* table = w->ui->m_tableWidgetTable;
    state.counters["rows"] = table->rowCount();
    state.counters["columns"] = table->columnCount();
}

void BareTable(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    w->ui->m_tabWidget->setCurrentWidget(w->ui->m_table);
    QApplication::processEvents();
    const QTableWidget* built = w->ui->m_tableWidgetTable;
    const int rows = built->rowCount();
    const int columns = built->columnCount();
    const QVector<QString> cells = CellTexts(built);
    QTableWidget table;
    table.setFont(built->font());
    table.setAlternatingRowColors(true);
    table.verticalHeader()->hide();
    table.resize(built->size());
    table.show();
    for (auto _ : state) {
        table.clear();
        table.setColumnCount(columns);
        table.setRowCount(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                table.setItem(r, c, new QTableWidgetItem(cells.at(r * columns + c)));
        QApplication::processEvents();
    }
    state.counters["cells"] = double(rows) * columns;
}

// Each export adds a line to the day's audit trail, and the audit view shows the whole
// day again: every run starts from an empty day, so that a run's figure does not grow
// with the lines the runs before it wrote.
void startAuditDay(MainWindow* w)
{
    QFile::remove(w->mainApp->userAdmin->AuditFilePath(Clock::now().date()));
}

void Export(benchmark::State& state, const QString& model, const QString& extension)
{
    MainWindow* w = window(model);
    w->ui->m_tabWidget->setCurrentWidget(w->ui->m_graph);
    select(w, 0);
    QApplication::processEvents();
    QAction* action = extension == QLatin1String(".txt") ? w->ui->m_actionSaveTextFile : w->ui->m_actionSaveExcelFile;
    startAuditDay(w);
    for (auto _ : state)
        action->trigger();
    state.counters["rows"] = w->mainApp->table->exportRows.size();
}

void FirstExport(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    w->ui->m_tabWidget->setCurrentWidget(w->ui->m_graph);
    startAuditDay(w);
    static int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        next = (next + 1) % kOpen;
        select(w, next);
        QApplication::processEvents();
        state.ResumeTiming();
        w->ui->m_actionSaveTextFile->trigger();
    }
    state.counters["rows"] = w->mainApp->table->exportRows.size();
}

// The export's rows as texts, written by a plain loop in the export's layout.
void PlainExport(benchmark::State& state, const QString& model)
{
    MainWindow* w = window(model);
    select(w, 0);
    w->mainApp->table->InitTable(nullptr, &w->mainApp->selectedLoggers);
    w->mainApp->table->FillTable(nullptr, &w->mainApp->selectedLoggers);
    const QList<tableListMultiStruct> rows = w->mainApp->table->exportRows;
    QVector<QStringList> lines;
    lines.reserve(rows.size());
    for (int k = 0; k < rows.size(); ++k) {
        const tableListMultiStruct& row = rows.at(k);
        QStringList cells{QString::number(k + 1), row.elapsed.toString(QStringLiteral("hh:mm:ss")),
                          row.dateTime.toString(QStringLiteral("dd/MM/yyyy")),
                          row.dateTime.toString(QStringLiteral("hh:mm:ss"))};
        cells << row.texts;
        for (const QString& t : row.texts2) {
            if (!t.isEmpty())
                cells << t;
        }
        lines << cells;
    }
    const QString path = g_root->filePath(QStringLiteral("plain.txt"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        out.setCodec("ISO-8859-1");
        for (const QStringList& cells : lines) {
            for (const QString& c : cells)
                out << c << '\t';
            out << "\r\n";
        }
        out.flush();
        file.close();
    }
    state.counters["rows"] = lines.size();
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Resident memory: the window shown, ten full recordings open, the Data tab shown,
// after Close All.
int measureMemory(const QString& model)
{
    auto mb = [](long kb) { return kb / 1024.0; };
    g_window = new MainWindow;
    MainWindow* w = g_window;
    w->m_timer->stop();
    w->m_timer1s->stop();
    w->mainApp->timer1Sec->stop();
    w->mainApp->setting.automtion = 0;
    w->resize(1024, 768);
    w->show();
    w->ui->m_tabWidget->setCurrentWidget(w->ui->m_graph);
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
    w->ui->m_tabWidget->setCurrentWidget(w->ui->m_table);
    QApplication::processEvents();
    const long shown = residentKb();
    const int rows = w->ui->m_tableWidgetTable->rowCount();
    w->ui->m_actionCloseAllFiles->trigger();
    QApplication::processEvents();
    const long closed = residentKb();
    std::printf("%-9s rows %6d  start %6.1f MB  open %6.1f MB  data tab %6.1f MB  after Close All %6.1f MB\n",
                qPrintable(model), rows, mb(start), mb(open), mb(shown), mb(closed));
    delete g_window;
    g_window = nullptr;
    return 0;
}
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
    QTemporaryDir sources;
    g_root = &sources;
    if (argc == 3 && QByteArray(argv[1]) == "--memory")
        return measureMemory(QString::fromLocal8Bit(argv[2]));
    for (const QString& model : kModels) {
        const std::string m = model.toStdString();
        benchmark::RegisterBenchmark(("TabChange/" + m).c_str(), TabChange, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BareTable/" + m).c_str(), BareTable, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Export/" + m + "/txt").c_str(), Export, model, QStringLiteral(".txt"))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Export/" + m + "/csv").c_str(), Export, model, QStringLiteral(".csv"))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FirstExport/" + m).c_str(), FirstExport, model)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PlainExport/" + m).c_str(), PlainExport, model)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_window) {
        g_window->ui->m_actionCloseAllFiles->trigger();
        delete g_window;
    }
    return 0;
}
