// The full PDF reports of full-memory single-sensor LCD (20,216 records) and box
// (65,535 records) recordings laid out by the volume tools, in one run with the
// drivers' load and decode as reference and bare libharu loops. Run by hand, the
// repetitions of all benchmarks interleaved (wall time beside CPU time):
//   build/bench_sensorfullreport --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
// Decode/<model>: LoadFromLogger, the copy into the recording record and FillData.
// Report/<model>: the report without data pages; ReportData/<model>: with them. The
// recording is decoded and its table rows filled before the timed loops.
// BareHaru/<model>: libharu alone writing as many Letter landscape pages with as many
// text strings, each in a text object of its own, in the same Courier fonts.
// BareHaru/<model>_lean: the same strings at the same places in one text object a
// page, the font set only when it changes.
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
    tableListStruct rows;
    int pages = 0;
    int strings = 0;

    explicit Recording(const QString& model)
    {
        box = model == "box";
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
        QList<int> selection{0};
        app->table->InitTable(nullptr, &selection);
        app->table->FillTable(nullptr, &selection);
        rows = app->table->dataList.value(0);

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
    bool write(const QString& path, bool data)
    {
        app->setting.pdfstatus = data ? PdfAddData : 0;
        CPdf pdf(app);
        loggerStruct* log = &app->loggerList[0];
        return box ? pdf.Create_kPodPdfFull(log, rows.rows, rows.rowsExt, path)
                   : pdf.Create_v7LcdFullPdf(log, rows.rows, path);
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

void BareHaru(benchmark::State& state, const QString& model, bool lean)
{
    Recording& r = recording(model);
    const QString path = scratch->filePath(model + (lean ? "-lean.pdf" : "-bare.pdf"));
    const QByteArray name = QFile::encodeName(path);
    const char* const cells[5] = {"00001", "000 00:00:00", "01/01/2020 12:00:00", "+25.00", "+05.00"};
    for (auto _ : state) {
        if (!WriteBareHaru(name, r.pages, r.strings, 185, 4, cells, lean))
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
BENCHMARK_CAPTURE(Decode, box, QString("box"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, box, QString("box"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Report, box_data, QString("box"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, box, QString("box"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, box_lean, QString("box"), true)->Unit(benchmark::kMillisecond);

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
