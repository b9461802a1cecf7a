// The multi-logger report over ten full-memory multi-sensor LCD recordings (both
// models, different starts), beside a bare libharu loop. Run by hand:
//   build/bench_multireport --benchmark_repetitions=5
//
// Report/withData: Create_v7LcdMuFullMultiPdf with the data pages of all ten (the
// recordings and their table rows made before the timed loop).
// BareHaru/withData: libharu alone writing as many Letter landscape pages with as many
// text strings, each in a text object of its own, in the same Courier fonts.
// ReportAndDataset/noData: the report without data pages, then its raw dataset.
#include "cmainapp.h"
#include "cpdf.h"
#include "csettings.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "settingstruct.h"

#include "bareharu.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <hpdf.h>

namespace {
QTemporaryDir* scratch = nullptr;

struct Recordings
{
    CMainApp* app = nullptr;
    QList<int> selection;
    int pages = 0;
    int strings = 0;

    Recordings()
    {
        app = new CMainApp(nullptr);
        CSettings(nullptr, &app->setting).SetAllDefault();
        for (int k = 0; k < 10; ++k) {
            LoggerVolume::Params p;
            const bool hum = k % 2 == 1;
            p.model = p.label = hum ? "v7LcdMuH" : "v7LcdMu";
            p.serial = QString("%1%2").arg(hum ? 'H' : 'T').arg(k, 7, 10, QLatin1Char('0'));
            p.capacityWords = 44543;
            p.start = QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(k * 1800);
            const int samples = hum ? p.capacityWords / 2 : p.capacityWords;
            for (int i = 0; i < samples; ++i) {
                p.temperatures << 20.0 + 15.0 * std::sin((i + 100 * k) / 500.0);
                if (hum)
                    p.humidities << 50.0 + 30.0 * std::cos((i + 70 * k) / 700.0);
            }
            const QString root = scratch->filePath(QString::number(k));
            QDir().mkpath(root);
            const QString path = LoggerVolume::layOut(root, p);
            auto* driver = new Cv7LcdMu(app);
            driver->LoadFromLogger(path);
            loggerStruct log;
            driver->CopyV7Lcd2Log(&log);
            log.m_v7LcdMu = driver;
            driver->FillData(&log, false);
            app->loggerList << log;
            selection << k;
        }
        app->table->InitTable(nullptr, &selection);
        app->table->FillTable(nullptr, &selection);

        const QString once = scratch->filePath("once.pdf");
        write(once, true);
        QFile file(once);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        pages = bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page\n");
        strings = bytes.count(") Tj") + bytes.count("> Tj");
    }
    bool write(const QString& path, bool data)
    {
        app->setting.pdfstatus = data ? PdfAddData : 0;
        CPdf pdf(app);
        return pdf.Create_v7LcdMuFullMultiPdf(nullptr, &selection, &app->loggerList, path);
    }
};

Recordings& recordings()
{
    static Recordings* r = new Recordings;
    return *r;
}

void Report(benchmark::State& state)
{
    Recordings& r = recordings();
    const QString path = scratch->filePath("report.pdf");
    for (auto _ : state) {
        if (!r.write(path, true))
            state.SkipWithError("report not written");
    }
    state.counters["pages"] = r.pages;
    state.counters["strings"] = r.strings;
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BareHaru(benchmark::State& state)
{
    Recordings& r = recordings();
    const QByteArray path = QFile::encodeName(scratch->filePath("bare.pdf"));
    const char* const cells[5] = {"00001", "000 00:00:00", "01/01/2020 12:00:00", "+25.00", "55.00"};
    for (auto _ : state) {
        if (!WriteBareHaru(path, r.pages, r.strings, 183, 4, cells))
            state.SkipWithError("bare file not written");
    }
    state.counters["pages"] = r.pages;
    state.counters["strings"] = r.strings;
}

void ReportAndDataset(benchmark::State& state)
{
    Recordings& r = recordings();
    const QString path = scratch->filePath("cycle.pdf");
    const QString csv = scratch->filePath("cycle.csv");
    for (auto _ : state) {
        if (!r.write(path, false))
            state.SkipWithError("report not written");
        CPdf pdf(r.app);
        if (!pdf.SaveLoggerTxtFileMulti(nullptr, &r.selection, &r.app->loggerList, csv, 1, 1))
            state.SkipWithError("dataset not written");
    }
    state.counters["pdfBytes"] = double(QFileInfo(path).size());
    state.counters["csvBytes"] = double(QFileInfo(csv).size());
}
// The two halves of the one above, apart.
void ReportOnly(benchmark::State& state)
{
    Recordings& r = recordings();
    const QString path = scratch->filePath("cycle-only.pdf");
    for (auto _ : state)
        if (!r.write(path, false))
            state.SkipWithError("report not written");
}

void DatasetOnly(benchmark::State& state)
{
    Recordings& r = recordings();
    const QString csv = scratch->filePath("only.csv");
    for (auto _ : state) {
        CPdf pdf(r.app);
        if (!pdf.SaveLoggerTxtFileMulti(nullptr, &r.selection, &r.app->loggerList, csv, 1, 1))
            state.SkipWithError("dataset not written");
    }
}
}  // namespace

BENCHMARK(Report)->Name("Report/withData")->Unit(benchmark::kMillisecond);
BENCHMARK(BareHaru)->Name("BareHaru/withData")->Unit(benchmark::kMillisecond);
BENCHMARK(ReportAndDataset)->Name("ReportAndDataset/noData")->Unit(benchmark::kMillisecond);
BENCHMARK(ReportOnly)->Name("Report/noData")->Unit(benchmark::kMillisecond);
BENCHMARK(DatasetOnly)->Name("Dataset")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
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
