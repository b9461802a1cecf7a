// The full PDF report, with data pages, of a full-memory multi-sensor LCD recording
// of each model, beside a bare libharu loop. Run by hand:
//   build/bench_v7lcdmufullreport --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// Report/<model>: timed from the click, the window's full-report writer
// (WriteFullReport): the recording's data rows made for the data pages, then the
// report written to the saved file (the recording decoded before the timed loop).
// BareHaru/<model>_lean: libharu alone writing as many Letter landscape pages with as
// many text strings, laid out and drawn as the report's data pages are (a box's cells
// in one text object, each cell column drawn down as next-line strings), each string
// written from the recording's numbers as it is drawn (BareCells, as in
// bench_sensorfullreport), saved to a file: the report's ratio to it is what the report
// costs over the library's own work and the printing of what it prints.
// BareHaru/<model>_lean_sync: the same saved as the report is, durably (a draft,
// fdatasync, renamed over the name, the folder synced).
// BareHaru/<model>_lean_constant: the lean loop with the same constant strings in every
// row, as these benches measured before (none of the report's printing).
// BareHaru/<model>: constant strings in the same places, each in a text object of its own.
#include "benchmain.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "csettings.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "settingstruct.h"

#include "bareharu.h"
#include "freedmemory.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <hpdf.h>
#include <map>

namespace {
QTemporaryDir* scratch = nullptr;

// A recording laid out as in bench_v7lcdmu, decoded.
struct Recording
{
    CMainApp* app = nullptr;
    BareTable table;
    int pages = 0;
    int strings = 0;

    explicit Recording(const QString& model)
    {
        app = new CMainApp(nullptr);
        CSettings(nullptr, &app->setting).SetAllDefault();
        app->setting.pdfstatus = PdfAddData;
        LoggerVolume::Params p;
        p.model = p.label = model;
        p.serial = model.endsWith('H') ? "H0000001" : "T0000001";
        p.capacityWords = 44543;
        const bool hum = model.endsWith('H');
        table = hum ? BareTwoValues() : BareOneValue();
        const int samples = hum ? p.capacityWords / 2 : p.capacityWords;
        for (int i = 0; i < samples; ++i) {
            p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
            if (hum)
                p.humidities << 50.0 + 30.0 * std::cos(i / 700.0);
        }
        p.levels[0] = 0xF;
        p.levels[1] = 0xF;
        QDir().mkpath(scratch->filePath(model));
        const QString path = LoggerVolume::layOut(scratch->filePath(model), p);
        auto* driver = new Cv7LcdMu(app);
        driver->LoadFromLogger(path);
        loggerStruct log;
        driver->CopyV7Lcd2Log(&log);
        log.m_v7LcdMu = driver;
        driver->FillData(&log, false);
        app->loggerList << log;

        // Pages and shown strings of one report, for the bare loop.
        const QString once = scratch->filePath(model + "-once.pdf");
        write(once);
        QFile file(once);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        pages = bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page\n");
        strings = bytes.count(") Tj") + bytes.count("> Tj") + bytes.count(") '") + bytes.count("> '");
    }
    bool write(const QString& path)
    {
        // As the click does it: the rows made for the data pages, then the report.
        CPdf pdf(app);
        return app->WriteFullReport(&pdf, &app->loggerList.at(0), path);
    }
};

Recording& recording(const QString& model)
{
    static std::map<QString, Recording*> made;
    Recording*& r = made[model];
    if (!r)
        r = new Recording(model);
    return *r;
}

void Report(benchmark::State& state, const QString& model)
{
    Recording& r = recording(model);
    const QString path = scratch->filePath(model + ".pdf");
    for (auto _ : state) {
        if (!r.write(path))
            state.SkipWithError("report not written");
    }
    state.counters["pages"] = r.pages;
    state.counters["strings"] = r.strings;
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BareHaru(benchmark::State& state, const QString& model, bool lean, bool durable = false, bool constant = false)
{
    Recording& r = recording(model);
    const QByteArray path = QFile::encodeName(scratch->filePath(model + (lean ? "-lean.pdf" : "-bare.pdf")));
    const char* const cells[5] = {"00001", "000 00:00:00", "01/01/2020 12:00:00", "25.00", "55.00"};
    const std::vector<BarePart> parts{{r.pages, r.strings, r.table}};
    for (auto _ : state) {
        if (!WriteBareReport(path, parts, r.app->loggerList.at(0), cells, lean, durable, constant))
            state.SkipWithError("bare file not written");
    }
    state.counters["pages"] = r.pages;
    state.counters["strings"] = r.strings;
    state.counters["bytes"] = double(QFileInfo(QFile::decodeName(path)).size());
}
}  // namespace

BENCHMARK_CAPTURE(Report, temperature, QString("v7LcdMu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, temperature_lean, QString("v7LcdMu"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, temperature_lean_sync, QString("v7LcdMu"), true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, temperature_lean_constant, QString("v7LcdMu"), true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, temperature, QString("v7LcdMu"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, humidity, QString("v7LcdMuH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, humidity_lean, QString("v7LcdMuH"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, humidity_lean_sync, QString("v7LcdMuH"), true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, humidity_lean_constant, QString("v7LcdMuH"), true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, humidity, QString("v7LcdMuH"), false)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    FreedMemory::keep();
    return RunBenchmarksInOwnHome(argc, argv, &scratch);
}
