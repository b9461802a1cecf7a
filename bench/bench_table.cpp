// The data table and its TXT/CSV export of a full-memory multi-sensor LCD recording
// with humidity. Run by hand, the series side by side in random order:
//   build/bench_table --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// CPU is the process's (the table's rows and the export's text are made on several
// threads).
//
// BareTable: a bare QTableWidget given the strings of the built table with the
// program's technique (FillBareTable: the cells kept from fill to fill).
// TableFill: InitTable and FillTable with the factory options 0x8F, from the
// decoded recording to the filled widget (not shown).
// LeanExport, LeanExport/durable: the recording's numbers written as the TXT export
// lays them out by the leanest loop (leanexport.h), plain and as the file door writes.
// Export/txt, Export/csv: the row lists rebuilt for the recording (no widget), then
// the export written, as the TXT/CSV buttons and automatic saving do it.
// ExportOnly: the TXT file alone from lists already built (an export again).
#include "baselines.h"
#include "benchmain.h"
#include "loadedrecording.h"
#include "cfile.h"
#include "tableexport.h"
#include "cmainapp.h"
#include "csettings.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "freedmemory.h"
#include "leanexport.h"
#include "loggervolume.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
        DecodeV7LcdMuInto(app, LoggerVolume::layOut(scratch->path(), p));
    }
    void fill()
    {
        app->table->InitTable(&table, &selection);
        app->table->FillTable(&table, &selection);
    }
};

// Made at the first bench that needs it; ended in main, while the application lives.
std::unique_ptr<Recording> g_recording;

Recording& recording()
{
    if (!g_recording)
        g_recording = std::make_unique<Recording>();
    return *g_recording;
}

void BareTable(benchmark::State& state)
{
    Recording& r = recording();
    r.fill();
    const int rows = r.table.rowCount();
    const int columns = r.table.columnCount();
    const QVector<QString> cells = CellTexts(&r.table);
    // Its cells made once, as the program's table has them from the build before.
    QTableWidget table;
    FillBareTable(&table, cells, rows, columns);
    for (auto _ : state)
        FillBareTable(&table, cells, rows, columns);
    state.counters["cells"] = double(rows) * columns;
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

void LeanExport(benchmark::State& state, bool durable)
{
    Recording& r = recording();
    const loggerStruct& log = r.app->loggerList.first();
    const QString path = scratch->filePath("lean.txt");
    LeanBuffer buffer;
    for (auto _ : state) {
        if (!leanExport(log, path, buffer, durable)) {
            state.SkipWithError("lean export not written");
            break;
        }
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
        TableExport::save(path, &r.selection, r.app->table->exportRows, &identRows, 1, 1);
    }
}

void ExportOnly(benchmark::State& state, const QString& name)
{
    Recording& r = recording();
    r.fill();
    const QString path = scratch->filePath(name);
    QList<specStruct> identRows;
    for (auto _ : state)
        TableExport::save(path, &r.selection, r.app->table->exportRows, &identRows, 1, 1);
}
}  // namespace

BENCHMARK(BareTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(TableFill)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(LeanExport, plain, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(LeanExport, durable, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Export, txt, QString("out.txt"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Export, csv, QString("out.csv"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ExportOnly, txt, QString("only.txt"))->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    FreedMemory::keep();
    const int status = RunBenchmarksInOwnHome(argc, argv, &scratch, [] { g_recording.reset(); });
    // The load at the start is in the context printed above.
    double load[1] = {0};
    if (getloadavg(load, 1) == 1)
        std::printf("load average at the end: %.1f\n", load[0]);
    return status;
}
