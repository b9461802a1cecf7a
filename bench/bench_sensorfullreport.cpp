// The full PDF reports of full-memory single-sensor LCD (20,216 records) and box
// (65,535 records) recordings laid out by the volume tools, in one run with the
// drivers' load and decode as reference and bare libharu loops. Run by hand, the
// repetitions of all benchmarks interleaved (wall time beside CPU time):
//   build/bench_sensorfullreport --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// Decode/<model>: LoadFromLogger, the copy into the recording record and FillData.
// Report/<model>: the report without data pages; Report/<model>_data: with them. Both
// timed from the click: the window's full-report writer (WriteFullReport), which makes
// the recording's data rows for the data pages and writes the report; the recording
// is decoded before the timed loops.
// BareHaru/<model>_lean: libharu alone writing as many Letter landscape pages with as
// many text strings, laid out and drawn as the report's data pages are (a box's cells
// in one text object, each cell column drawn down as next-line strings), each string
// formatted from the recording's numbers as it is drawn (BareCells: row number and
// elapsed time two digits at a time, date by gmtime_r once a day and time by arithmetic,
// values by std::to_chars), as the report formats what it prints.
// BareHaru/<model>_lean_sync: the same saved as the report is, durably (a draft,
// fdatasync, renamed over the name, the folder synced).
// BareHaru/<model>: the same places, constant strings, each in a text object of its own.
#include "benchmain.h"
#include "boxvolume.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "csettings.h"
#include "ctable.h"
#include "cv7lcd.h"
#include "loggervolume.h"
#include "settingstruct.h"

#include "bareharu.h"
#include "freedmemory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <hpdf.h>
#include <map>

namespace {
QTemporaryDir* scratch = nullptr;

struct Recording
{
    CMainApp* app = nullptr;
    QString dataPath;
    bool box = false;
    BareTable table;
    int pages = 0;
    int strings = 0;

    explicit Recording(const QString& model)
    {
        box = model == "box";
        table = box ? BareTwoValues(35, 252) : BareOneValue();
        app = new CMainApp(nullptr);
        CSettings(nullptr, &app->setting).SetAllDefault();
        const QString root = scratch->filePath(model);
        QDir().mkpath(root);
        if (box) {
            BoxVolume::Params p;
            p.capacityRecords = 65535;
            for (int i = 0; i < 65535; ++i) {
                p.internal << 20.0 + 15.0 * std::sin(i / 500.0);
                p.external << 4.0 + 3.0 * std::cos(i / 700.0);
            }
            dataPath = BoxVolume::layOut(root, p);
            BoxVolume::installTemplate(dataPath);
        } else {
            LoggerVolume::Params p;
            p.model = p.label = "v7Lcd";
            p.serial = "L0000001";
            p.capacityWords = 20216;
            for (int i = 0; i < 20216; ++i)
                p.temperatures << 20.0 + 15.0 * std::sin(i / 500.0);
            p.levels[0] = 0xF;
            dataPath = LoggerVolume::layOut(root, p);
        }
        app->loggerList << decode();

        // Pages and shown strings of one report with data pages, for the bare loop.
        const QString once = scratch->filePath(model + "-once.pdf");
        write(once, true);
        QFile file(once);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        pages = bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page\n");
        strings = bytes.count(") Tj") + bytes.count("> Tj") + bytes.count(") '") + bytes.count("> '");
    }
    loggerStruct decode()
    {
        loggerStruct log;
        if (box) {
            auto* driver = new CkPod(app);
            driver->LoadFromLogger(dataPath);
            driver->CopyKPod2Log(&log);
            log.m_kPod = driver;
            driver->FillData(&log, false);
        } else {
            auto* driver = new Cv7Lcd(app);
            driver->LoadFromLogger(dataPath);
            driver->CopyV7Lcd2Log(&log);
            log.m_v7Lcd = driver;
            driver->FillData(&log, false);
        }
        return log;
    }
    // As the click does it: the rows made for the data pages, then the report.
    bool write(const QString& path, bool data)
    {
        app->setting.pdfstatus = data ? PdfAddData : 0;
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

void Decode(benchmark::State& state, const QString& model)
{
    Recording& r = recording(model);
    for (auto _ : state) {
        loggerStruct log = r.decode();
        benchmark::DoNotOptimize(log.yData);
        delete log.m_kPod;
        delete log.m_v7Lcd;
    }
}

void Report(benchmark::State& state, const QString& model, bool data)
{
    Recording& r = recording(model);
    const QString path = scratch->filePath(model + (data ? "-data.pdf" : ".pdf"));
    for (auto _ : state) {
        if (!r.write(path, data))
            state.SkipWithError("report not written");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
    if (data) {
        state.counters["pages"] = r.pages;
        state.counters["strings"] = r.strings;
    }
}

void BareHaru(benchmark::State& state, const QString& model, bool lean, bool durable = false)
{
    Recording& r = recording(model);
    const QString path = scratch->filePath(model + (lean ? "-lean.pdf" : "-bare.pdf"));
    const QByteArray name = QFile::encodeName(path);
    const char* const cells[5] = {"00001", "000 00:00:00", "01/01/2020 12:00:00", "25.00", "05.00"};
    const std::vector<BarePart> parts{{r.pages, r.strings, r.table}};
    for (auto _ : state) {
        if (!WriteBareReport(name, parts, r.app->loggerList.at(0), cells, lean, durable, false))
            state.SkipWithError("bare file not written");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
    state.counters["pages"] = r.pages;
    state.counters["strings"] = r.strings;
}
}  // namespace

BENCHMARK_CAPTURE(Decode, lcd, QString("v7Lcd"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, lcd, QString("v7Lcd"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, lcd_data, QString("v7Lcd"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, lcd, QString("v7Lcd"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, lcd_lean, QString("v7Lcd"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, lcd_lean_sync, QString("v7Lcd"), true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, box, QString("box"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, box, QString("box"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, box_data, QString("box"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, box, QString("box"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, box_lean, QString("box"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, box_lean_sync, QString("box"), true, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    FreedMemory::keep();
    return RunBenchmarksInOwnHome(argc, argv, &scratch);
}
