// The data table and its TXT/CSV export of a full-memory multi-sensor LCD recording
// with humidity. Run by hand: build/bench_table --benchmark_repetitions=5
//
// PlainTable: a bare QTableWidget given as many plain-text items as the data table
// holds (texts made beforehand): the widget's own cost.
// TableFill: InitTable and FillTable with the factory options 0x8F, from the
// decoded recording to the filled widget.
// PlainExport: the same numbers formatted with QByteArray::number into one buffer
// and written to a file.
// Export/txt, Export/csv: the row lists rebuilt for the recording (no widget), then
// the export written, as the TXT/CSV buttons and automatic saving do it.
// ExportWithTable: the shown table rebuilt instead (the Data tab's widget filled), then
// the export from its lists: the table's wait and the export's added up; no act of the
// program waits for both at once. ExportOnly: the file alone from lists already built.
#include "cfile.h"
#include "cmainapp.h"
#include "csettings.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {
QTemporaryDir* scratch = nullptr;

struct Recording
{
    CMainApp* app = nullptr;
    QList<int> selection{0};
    QTableWidget table;

    Recording()
    {
        app = new CMainApp(nullptr);
        CSettings(nullptr, &app->setting).SetAllDefault();
        app->setting.dataStatus = 0x8F;
        LoggerVolume::Params p;
        p.model = p.label = "v7LcdMuH";
        p.serial = "H0000001";
        p.capacityWords = 44543;
        for (int i = 0; i < p.capacityWords / 2; ++i) {
            p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
            p.humidities << 50.0 + 30.0 * std::cos(i / 700.0);
        }
        p.levels[0] = 0xF;
        p.levels[1] = 0xF;
        const QString path = LoggerVolume::layOut(scratch->path(), p);
        auto* driver = new Cv7LcdMu(app);
        driver->LoadFromLogger(path);
        loggerStruct log;
        driver->CopyV7Lcd2Log(&log);
        log.m_v7LcdMu = driver;
        driver->FillData(&log, false);
        app->loggerList << log;
    }
    void fill()
    {
        app->table->InitTable(&table, &selection);
        app->table->FillTable(&table, &selection);
    }
};

Recording& recording()
{
    static Recording r;
    return r;
}

void PlainTable(benchmark::State& state)
{
    Recording& r = recording();
    r.fill();
    QVector<QString> texts;
    for (int row = 0; row < r.table.rowCount(); ++row) {
        for (int c = 0; c < r.table.columnCount(); ++c) {
            if (const QTableWidgetItem* item = r.table.item(row, c))
                texts << item->text();
        }
    }
    const int columns = r.table.columnCount();
    const int rows = texts.size() / columns + 1;
    QTableWidget table;
    for (auto _ : state) {
        table.clear();
        table.setColumnCount(columns);
        table.setRowCount(rows);
        int i = 0;
        for (const QString& t : texts) {
            table.setItem(i / columns, i % columns, new QTableWidgetItem(t));
            ++i;
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.counters["items"] = texts.size();
}

void TableFill(benchmark::State& state)
{
    Recording& r = recording();
    for (auto _ : state) {
        r.fill();
        benchmark::DoNotOptimize(r.table.rowCount());
    }
    state.counters["rows"] = r.table.rowCount();
}

void PlainExport(benchmark::State& state)
{
    Recording& r = recording();
    const loggerStruct& log = r.app->loggerList.first();
    const QString path = scratch->filePath("plain.txt");
    for (auto _ : state) {
        QByteArray out;
        const QList<double>& t = log.yData.at(0);
        const QList<double>& h = log.yData.at(1);
        for (int i = 0; i < t.size(); ++i) {
            out += QByteArray::number(i + 1);
            out += '\t';
            out += QByteArray::number(log.xData.at(0).at(i), 'f', 0);
            out += '\t';
            out += QByteArray::number(t.at(i), 'f', 2);
            out += '\t';
            out += QByteArray::number(h.at(i), 'f', 2);
            out += "\t\r\n";
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(out);
        f.close();
        benchmark::DoNotOptimize(out.size());
    }
}

// The row lists rebuilt without a widget, then the file.
void Export(benchmark::State& state, const QString& name)
{
    Recording& r = recording();
    const QString path = scratch->filePath(name);
    QList<specStruct> identRows;
    for (auto _ : state) {
        r.app->table->InitTable(nullptr, &r.selection);
        r.app->table->FillTable(nullptr, &r.selection);
        r.app->file->SaveLoggerTxtFile(path, &r.selection, &r.app->table->exportRows, &identRows, 1, 1);
    }
}

// The shown table rebuilt, then the file: two waits of the user's added up.
void ExportWithTable(benchmark::State& state, const QString& name)
{
    Recording& r = recording();
    const QString path = scratch->filePath(name);
    QList<specStruct> identRows;
    for (auto _ : state) {
        r.fill();
        r.app->file->SaveLoggerTxtFile(path, &r.selection, &r.app->table->exportRows, &identRows, 1, 1);
    }
}

void ExportOnly(benchmark::State& state, const QString& name)
{
    Recording& r = recording();
    r.fill();
    const QString path = scratch->filePath(name);
    QList<specStruct> identRows;
    for (auto _ : state)
        r.app->file->SaveLoggerTxtFile(path, &r.selection, &r.app->table->exportRows, &identRows, 1, 1);
}
}  // namespace

BENCHMARK(PlainTable)->Unit(benchmark::kMillisecond);
BENCHMARK(TableFill)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainExport)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, txt, QString("out.txt"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, csv, QString("out.csv"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportWithTable, txt, QString("shown.txt"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportOnly, txt, QString("only.txt"))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A home and settings store of its own, and no screen.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
