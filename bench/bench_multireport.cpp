// The multi-logger report over ten full-memory multi-sensor LCD recordings (both
// models, different starts), beside a bare libharu loop. Run by hand:
//   build/bench_multireport --benchmark_repetitions=5
//   build/bench_multireport --first-save [rounds]
//
// Report/withData: Create_v7LcdMuFullMultiPdf with the data pages of all ten (the
// recordings made before the timed loop; the report makes its rows itself).
// BareHaru/lean: libharu alone writing as many Letter landscape pages with as many
// text strings, each recording's data pages laid out and drawn as the report's are (a
// box's cells in one text object, each cell column drawn down as next-line strings),
// the report's other pages' strings added to the first recording's, every cell printed
// from its recording's numbers as the report prints it (BareCells: the lean loop the
// report is measured against); BareHaru/lean_sync: the same saved as the report is,
// durably (a draft, fdatasync, renamed over the name, the folder synced);
// BareHaru/lean_constant: the lean loop drawing the same constant strings in every row
// (it prints nothing: the loop measured against before); BareHaru/heavy: the constant
// strings each in a text object of its own.
// ReportAndDataset/noData: the report without data pages, then its raw dataset.
//
// --first-save: the first File > Save PDF of the ten recordings selected in the main
// window (the report with its data pages and its dataset, rows included), each round
// in a fresh process, interleaved with the lean bare loop of the same pages and strings
// in a fresh process of its own (the recordings decoded before its clock starts, its
// cells printed from their numbers); wall and CPU time, and the growth of the peak
// resident memory from just before the click (the peak is reset there).
#include "cmainapp.h"
#include "cpdf.h"
#include "csettings.h"
#include "ctable.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "settingstruct.h"

#include "bareharu.h"
#include "benchmain.h"
#include "loadedrecording.h"
#include "freedmemory.h"
#include "isolatedenvironment.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <hpdf.h>

namespace {
QTemporaryDir* scratch = nullptr;
constexpr int kLoggers = 10;
constexpr int kWords = 44543;

// The ten recordings' volumes under root: every other one records humidity too.
QStringList layOutTen(const QString& root)
{
    QStringList paths;
    for (int k = 0; k < kLoggers; ++k) {
        LoggerVolume::Params p;
        const bool hum = k % 2 == 1;
        p.model = p.label = hum ? "v7LcdMuH" : "v7LcdMu";
        p.serial = QString("%1%2").arg(hum ? 'H' : 'T').arg(k, 7, 10, QLatin1Char('0'));
        p.capacityWords = kWords;
        p.start = QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(k * 1800);
        const int samples = hum ? p.capacityWords / 2 : p.capacityWords;
        for (int i = 0; i < samples; ++i) {
            p.temperatures << 20.0 + 15.0 * std::sin((i + 100 * k) / 500.0);
            if (hum)
                p.humidities << 50.0 + 30.0 * std::cos((i + 70 * k) / 700.0);
        }
        const QString folder = QDir(root).filePath(QString::number(k));
        QDir().mkpath(folder);
        paths << LoggerVolume::layOut(folder, p);
    }
    return paths;
}

// Pages and shown strings of a written report, for the bare loop to write as many.
void countPagesAndStrings(const QString& path, int* pages, int* strings)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    *pages = bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page\n");
    *strings = bytes.count(") Tj") + bytes.count("> Tj") + bytes.count(") '") + bytes.count("> '");
}

// The lean loop's pages: each recording's data pages in its layout, in the report's
// order; the report's other pages and strings (summary, graphs, statistics) join the
// first recording's.
std::vector<BarePart> bareParts(int pages, int strings)
{
    std::vector<BarePart> parts;
    for (int k = 0; k < kLoggers; ++k) {
        const bool hum = k % 2 == 1;
        parts.push_back(BareDataPages(hum ? kWords / 2 : kWords, hum ? BareTwoValues() : BareOneValue()));
        pages -= parts.back().pages;
        strings -= parts.back().strings;
    }
    parts.front().pages += std::max(pages, 0);
    parts.front().strings += std::max(strings, 0);
    return parts;
}

// The recordings of the data files at paths, decoded into app's list.
void decodeInto(CMainApp* app, const QStringList& paths)
{
    for (const QString& path : paths)
        DecodeV7LcdMuInto(app, path);
}

// The recordings of a list, in its order: the lean loop prints part k from the k-th.
std::vector<const loggerStruct*> logsOf(const QList<loggerStruct>& list)
{
    std::vector<const loggerStruct*> logs;
    for (const loggerStruct& log : list)
        logs.push_back(&log);
    return logs;
}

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
        decodeInto(app, layOutTen(scratch->path()));
        for (int k = 0; k < app->loggerList.size(); ++k)
            selection << k;
        app->table->InitTable(nullptr, &selection);
        app->table->FillTable(nullptr, &selection);

        const QString once = scratch->filePath("once.pdf");
        write(once, true);
        countPagesAndStrings(once, &pages, &strings);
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

const char* const kBareCells[5] = {"00001", "000 00:00:00", "01/01/2020 12:00:00", "25.00", "55.00"};

// lean: printing each cell from its recording's numbers unless constant.
void BareHaru(benchmark::State& state, bool lean, bool durable, bool constant)
{
    Recordings& r = recordings();
    const QByteArray path = QFile::encodeName(scratch->filePath(lean ? "lean.pdf" : "bare.pdf"));
    const std::vector<BarePart> parts = bareParts(r.pages, r.strings);
    const std::vector<const loggerStruct*> logs = logsOf(r.app->loggerList);
    for (auto _ : state) {
        const bool written = lean && !constant ? WriteBareReportOf(path, parts, logs, durable)
                                               : WriteBareHaru(path, parts, kBareCells, lean, durable);
        if (!written)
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

// ---- the first save from the click, in fresh processes ----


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

// Sets the peak resident memory back to what is resident now; its growth from here is
// what the measured step adds.
long resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusKb("VmRSS:");
}

double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Measure
{
    QElapsedTimer wall;
    double cpu0 = 0;
    long base = 0;
    void start()
    {
        base = resetPeak();
        cpu0 = cpuMs();
        wall.start();
    }
    // "RESULT wall cpu base peak" in ms and kB.
    void print()
    {
        const double ms = wall.nsecsElapsed() / 1e6;
        const double cpu = cpuMs() - cpu0;
        std::printf("RESULT %.1f %.1f %ld %ld\n", ms, cpu, base, statusKb("VmHWM:"));
        std::fflush(stdout);
    }
};

// The main window with the ten recordings open and selected, then File > Save PDF.
int childReport(const QString& sources, const QString& root)
{
    testkit::LoginDriver login;
    auto* w = new MainWindow;
    w->Dispatcher()->stop();
    w->SecondTimer()->stop();
    w->App()->timer1Sec->stop();
    settingStruct& s = w->App()->setting;
    s.automtion = 0;
    s.pdfstatus = PdfAddData;
    s.subFolder = 0;
    s.HomePath = QDir(root).filePath(QStringLiteral("reports"));
    QDir().mkpath(s.HomePath);
    w->resize(1024, 768);
    w->show();
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_graph);
    QStringList paths;
    for (int k = 0; k < kLoggers; ++k)
        paths << QDir(sources).filePath(QStringLiteral("%1/%2").arg(k).arg(k % 2 ? "v7LcdMuH" : "v7LcdMu"));
    for (int k = 0; k < kLoggers; ++k) {
        const QStringList files = QDir(paths.at(k)).entryList({"*.VTD"}, QDir::Files);
        w->LoadFile({QDir(paths.at(k)).filePath(files.value(0))});
    }
    w->Timer();
    QTreeWidget* tree = w->Form()->m_treeWidgetLogger;
    tree->setCurrentItem(tree->topLevelItem(0));
    for (int k = 1; k < tree->topLevelItemCount(); ++k)
        tree->topLevelItem(k)->setSelected(true);
    QApplication::processEvents();
    if (w->App()->selectedLoggers.size() != kLoggers) {
        std::fprintf(stderr, "%d recordings selected\n", int(w->App()->selectedLoggers.size()));
        return 1;
    }
    Measure m;
    m.start();
    w->Form()->m_actionSavePdfFile->trigger();
    QApplication::processEvents();
    const QStringList written = QDir(s.HomePath).entryList({"*.pdf"}, QDir::Files);
    if (written.size() != 1) {
        std::fprintf(stderr, "%d reports written\n", int(written.size()));
        return 1;
    }
    int pages = 0, strings = 0;
    m.print();
    countPagesAndStrings(QDir(s.HomePath).filePath(written.first()), &pages, &strings);
    std::printf("COUNTS %d %d\n", pages, strings);
    std::fflush(stdout);
    // The window's teardown is not measured.
    QDir(root).removeRecursively();
    std::_Exit(0);
}

// The lean loop printing the ten recordings of sources, decoded before the clock starts.
int childBare(const QString& sources, int pages, int strings)
{
    QTemporaryDir root;
    const QByteArray path = QFile::encodeName(root.filePath(QStringLiteral("bare.pdf")));
    const std::vector<BarePart> parts = bareParts(pages, strings);
    CMainApp app(nullptr);
    CSettings(nullptr, &app.setting).SetAllDefault();
    QStringList paths;
    for (int k = 0; k < kLoggers; ++k) {
        const QDir folder(QDir(sources).filePath(QStringLiteral("%1/%2").arg(k).arg(k % 2 ? "v7LcdMuH" : "v7LcdMu")));
        paths << folder.filePath(folder.entryList({"*.VTD"}, QDir::Files).value(0));
    }
    decodeInto(&app, paths);
    const std::vector<const loggerStruct*> logs = logsOf(app.loggerList);
    Measure m;
    m.start();
    if (!WriteBareReportOf(path, parts, logs, false))
        return 1;
    m.print();
    return 0;
}

struct Result
{
    double wall = 0, cpu = 0;
    long base = 0, peak = 0;
    int pages = 0, strings = 0;
    bool ok = false;
    double growthMb() const { return (peak - base) / 1024.0; }
};

Result runChild(const QStringList& args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    Result r;
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return r;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.value(0) == "RESULT" && f.size() == 5) {
            r.wall = f[1].toDouble();
            r.cpu = f[2].toDouble();
            r.base = f[3].toLong();
            r.peak = f[4].toLong();
            r.ok = true;
        } else if (f.value(0) == "COUNTS" && f.size() == 3) {
            r.pages = f[1].toInt();
            r.strings = f[2].toInt();
        }
    }
    return r;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').first().toDouble() : -1;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int firstSave(int rounds)
{
    // The children's debug lines would bury the table.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QTemporaryDir sources;
    layOutTen(sources.path());
    // A first report, not counted, tells the pages and strings the bare loop writes.
    const Result probe = runChild({"--child-report", sources.path()});
    if (!probe.ok || probe.pages == 0) {
        std::fprintf(stderr, "the report was not written\n");
        return 1;
    }
    std::printf("ten recordings, %d pages, %d strings; %d rounds, fresh process per case\n", probe.pages,
                probe.strings, rounds);
    std::printf("round  load | report wall   cpu  peak+MB | bare wall   cpu  peak+MB | ratio wall  cpu\n");
    QVector<double> wallRatios, cpuRatios, growth, bareGrowth;
    const QStringList bareArgs{"--child-bare", sources.path(), QString::number(probe.pages),
                               QString::number(probe.strings)};
    for (int round = 1; round <= rounds; ++round) {
        const double load = loadAverage();
        Result report, bare;
        // Which case goes first alternates, so that neither always meets the same load.
        if (round % 2) {
            report = runChild({"--child-report", sources.path()});
            bare = runChild(bareArgs);
        } else {
            bare = runChild(bareArgs);
            report = runChild({"--child-report", sources.path()});
        }
        if (!report.ok || !bare.ok) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        wallRatios << report.wall / bare.wall;
        cpuRatios << report.cpu / bare.cpu;
        growth << report.growthMb();
        bareGrowth << bare.growthMb();
        std::printf("%5d %5.1f | %7.0f %7.0f %7.1f | %7.0f %7.0f %7.1f | %5.2f %5.2f\n", round, load, report.wall,
                    report.cpu, report.growthMb(), bare.wall, bare.cpu, bare.growthMb(), wallRatios.last(),
                    cpuRatios.last());
        std::fflush(stdout);
    }
    const auto range = [](const QVector<double>& v) {
        return QString::asprintf("median %.2f, %.2f-%.2f", median(v), *std::min_element(v.begin(), v.end()),
                                 *std::max_element(v.begin(), v.end()));
    };
    std::printf("first save / bare loop, wall: %s\n", qPrintable(range(wallRatios)));
    std::printf("first save / bare loop, CPU:  %s\n", qPrintable(range(cpuRatios)));
    std::printf("peak resident growth of the first save, MB: %s (bare loop %s)\n", qPrintable(range(growth)),
                qPrintable(range(bareGrowth)));
    return 0;
}
}  // namespace

BENCHMARK(Report)->Name("Report/withData")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, lean, true, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, lean_sync, true, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, lean_constant, true, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareHaru, heavy, false, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportAndDataset)->Name("ReportAndDataset/noData")->Unit(benchmark::kMillisecond);
BENCHMARK(ReportOnly)->Name("Report/noData")->Unit(benchmark::kMillisecond);
BENCHMARK(DatasetOnly)->Name("Dataset")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The allocator as the program sets it.
    FreedMemory::keep();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--child-report" && argc == 3) {
        QTemporaryDir root;
        testkit::isolateEnvironment(root.path());
        QApplication app(argc, argv);
        testkit::isolateSettingsPaths(root.path());
        return childReport(QString::fromLocal8Bit(argv[2]), root.path());
    }
    if (mode == "--child-bare" && argc == 5) {
        QTemporaryDir root;
        testkit::isolateEnvironment(root.path());
        QApplication app(argc, argv);
        return childBare(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    }
    if (mode == "--first-save") {
        QCoreApplication app(argc, argv);
        return firstSave(argc > 2 ? QByteArray(argv[2]).toInt() : 9);
    }
    return RunBenchmarksInOwnHome(argc, argv, &scratch);
}
