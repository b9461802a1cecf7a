// Writes every export, report and Data tab table the main window makes of a set of
// recordings, so that two builds can be compared file by file (bench/compare-outputs).
// Run by hand:
//   build/bench_outputs --lay-out <folder>     recordings of every model with alarms and
//     bookmarks, as files to open (fixed times), beside the demo's volumes
//   build/bench_outputs <inputs> <out>         <inputs>/volumes: logger volumes,
//     downloaded by the poll; <inputs>/files: recording files, opened. Writes <out>.
//
// The volumes are downloaded with the automatic save on (recording, exports, report,
// graph); the volumes the poll leaves are opened with the files. Each recording is
// clicked alone in the tree: the Data tab's tables as text
// (each cell's text, colours and bold, row by row), File > Save TXT, Save CSV, Save PDF
// and Save, and Save As to .txt, .csv, .pdf and .vtd. Then the recordings of each model
// selected together (the multi-logger report and its dataset for the multi-sensor LCD
// models), and all of them for the batch exports. Message boxes are answered Ok and
// their texts kept beside the files. Offscreen, in a temporary HOME, the clock pinned,
// the time zone and locale fixed by the caller (compare-outputs sets them).
#include "baselines.h"
#include "ccalreport.h"
#include "loggertype.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "boxvolume.h"
#include "isolatedenvironment.h"
#include "logindriver.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QBrush>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QMap>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The "now" of every run: stamps in file names, report dates.
const QDateTime kNow(QDate(2026, 3, 30), QTime(9, 15, 0));
// The recordings to open start the evening before summer time begins in Europe.
const QDateTime kStart(QDate(2026, 3, 28), QTime(22, 0, 0));

QString g_root;
QString g_out;
QStringList g_problems;

void problem(const QString& text)
{
    g_problems << text;
    std::fprintf(stderr, "bench_outputs: %s\n", qPrintable(text));
}

// ---- the recordings to open ----

// A wave that crosses every alarm level set below.
QVector<double> wave(int samples, double middle, double swing, double period, double phase)
{
    QVector<double> values;
    for (int i = 0; i < samples; ++i)
        values << std::round(100.0 * (middle + swing * std::sin(i / period + phase))) / 100.0;
    return values;
}

int layOutFiles(const QString& folder)
{
    const struct
    {
        const char* model;
        const char* label;
        int hardware;
        int samples;
    } loggers[] = {{"v7LcdMu", "v7LcdMu", 6, 600},  {"v7LcdMuH", "v7LcdMu", 6, 400}, {"v7LcdMuL", "v7LcdMu", 6, 300},
                   {"v7Mu", "v7Mu", 1, 500},        {"v7MuH", "v7Mu", 1, 300},       {"v7MuV5", "v7Mu", 5, 500},
                   {"v7MuHV5", "v7Mu", 5, 300},     {"Solvan", "v7Lcd", 4, 500},     {"v7LcdC", "v7Lcd", 4, 300}};
    int n = 0;
    QString error;
    for (const auto& l : loggers) {
        LoggerVolume::Params p;
        p.model = l.model;
        p.label = l.label;
        p.hardware = quint8(l.hardware);
        p.serial = QStringLiteral("F%1").arg(++n, 7, 10, QLatin1Char('0'));
        p.interval = 300;
        p.start = kStart.addSecs(60 * n);
        p.description = QStringLiteral("Outputs %1").arg(l.model);
        p.temperatures = wave(l.samples, 25.0, 10.0, 40.0, n);
        const bool hum = p.model.contains(QLatin1Char('H'));
        if (hum)
            p.humidities = wave(l.samples, 50.0, 45.0, 55.0, n);
        if (p.model.endsWith(QLatin1Char('L')))
            for (double v : wave(l.samples, 500.0, 600.0, 30.0, n))
                p.lights << std::max(0.0, v);
        p.levels[0] = 0xF;
        p.levels[1] = hum ? 0xF : 0;
        p.levels[2] = p.lights.isEmpty() ? 0 : 0xF;
        p.bookmarks = {10, quint16(l.samples / 2)};
        p.capacityWords = 4096;
        const QString root = QDir(folder).filePath(QString::number(n));
        if (!QDir().mkpath(root) || LoggerVolume::layOut(root, p, &error).isEmpty())
            return std::fprintf(stderr, "%s: %s\n", l.model, qPrintable(error)), 1;
    }
    for (const char* model : {"uKeg", "kPod"}) {
        BoxVolume::Params b;
        b.model = model;
        b.label = model;
        b.serial = QStringLiteral("F%1").arg(++n, 7, 10, QLatin1Char('0'));
        b.interval = 600;
        b.start = kStart.addSecs(60 * n);
        b.internal = wave(400, 4.0, 6.0, 35.0, n);
        b.external = wave(400, -18.0, 8.0, 45.0, n);
        const QString root = QDir(folder).filePath(QString::number(n));
        if (!QDir().mkpath(root) || BoxVolume::layOut(root, b, &error).isEmpty())
            return std::fprintf(stderr, "%s: %s\n", model, qPrintable(error)), 1;
    }
    return 0;
}

// ---- files the program writes ----

bool hiddenPath(const QString& relative)
{
    for (const QString& part : relative.split(QLatin1Char('/')))
        if (part.startsWith(QLatin1Char('.')))
            return true;
    return false;
}

// The visible files under the folders the program may write to.
QSet<QString> filesNow(const QStringList& folders)
{
    QSet<QString> files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!hiddenPath(QDir(folder).relativeFilePath(path)))
                files.insert(path);
        }
    }
    return files;
}

QString withoutRoot(QString text)
{
    return text.replace(g_root, QStringLiteral("<root>"));
}

// Writes a text file of the output folder.
void writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        problem("cannot write " + path);
}

struct Window
{
    MainWindow* w = nullptr;
    MessageBoxDriver* boxes = nullptr;
    QStringList watched;

    // One step: the files it made moved into <out>/<step>, with the message boxes it
    // showed (paths of this run's root replaced).
    template <class Act>
    void step(const QString& name, Act act)
    {
        const QSet<QString> before = filesNow(watched);
        boxes->clear();
        act();
        SettleEvents();
        const QString folder = QDir(g_out).filePath(name);
        QDir().mkpath(folder);
        QStringList made;
        for (const QString& path : filesNow(watched))
            if (!before.contains(path))
                made << path;
        std::sort(made.begin(), made.end());
        for (const QString& path : made) {
            const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
            QFile::remove(target);
            if (!QFile::copy(path, target) || !QFile::remove(path))
                problem("cannot move " + path);
        }
        if (!boxes->texts.isEmpty())
            writeText(folder + "/messages.txt", withoutRoot(boxes->texts.join("\n----\n")) + "\n");
        if (made.isEmpty() && boxes->texts.isEmpty())
            writeText(folder + "/nothing.txt", QStringLiteral("no file written\n"));
    }

    QTreeWidget* tree() const { return w->Form()->m_treeWidgetLogger; }
    int recordings() const { return w->App()->loggerList.size(); }
    const loggerStruct& recording(int i) const { return w->App()->loggerList.at(i); }

    void select(const QList<int>& indexes)
    {
        QTreeWidget* t = tree();
        t->clearSelection();
        bool first = true;
        for (int i : indexes) {
            QTreeWidgetItem* item = t->topLevelItem(i);
            if (!item)
                continue;
            if (first)
                t->setCurrentItem(item);
            item->setSelected(true);
            first = false;
        }
        SettleEvents();
    }

    // The selection clicked from the graph tab: File > Save TXT and Save CSV (the Data
    // tab not built yet), the Data tab's tables, File > Save PDF.
    void menuOutputs(const QString& name, const QList<int>& selection)
    {
        select(selection);
        w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_graph);
        SettleEvents();
        step(name + "/save-txt", [&] { w->Form()->m_actionSaveTextFile->trigger(); });
        step(name + "/save-csv", [&] { w->Form()->m_actionSaveExcelFile->trigger(); });
        dumpTables(g_out + "/" + name + "/datatab.txt");
        step(name + "/save-pdf", [&] { w->Form()->m_actionSavePdfFile->trigger(); });
    }

    // Every visible table of the Data tab.
    void dumpTables(const QString& path)
    {
        w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_table);
        SettleEvents();
        QString text;
        QList<QTableView*> views = w->Form()->m_table->findChildren<QTableView*>();
        std::sort(views.begin(), views.end(),
                  [](const QTableView* a, const QTableView* b) { return a->objectName() < b->objectName(); });
        for (QTableView* view : views)
            if (view->isVisible())
                text += table(view);
        writeText(path, text);
    }

    // A table as text: its header, then each row, a cell's colours and weight after its
    // text when the table sets them. Each page of rows is scrolled into view before it
    // is read, as a person reads it: a table that makes its cells when shown has them.
    static QString table(QTableView* view)
    {
        const QAbstractItemModel* model = view->model();
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        QString text = QStringLiteral("# %1: %2 rows, %3 columns\n").arg(view->objectName()).arg(rows).arg(columns);
        QStringList header;
        for (int c = 0; c < columns; ++c)
            header << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        text += "header\t" + header.join(QLatin1Char('\t')) + "\n";
        const int rowHeight = std::max(1, view->verticalHeader()->defaultSectionSize());
        const int page = std::max(1, view->viewport()->height() / rowHeight);
        for (int r = 0; r < rows; ++r) {
            if (r % page == 0 && view->isVisible()) {
                view->scrollTo(model->index(r, 0), QAbstractItemView::PositionAtTop);
                SettleEvents();
            }
            QStringList cells{model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString()};
            for (int c = 0; c < columns; ++c)
                cells << cell(model->index(r, c));
            text += cells.join(QLatin1Char('\t')) + "\n";
        }
        return text;
    }

    static QString colour(const QVariant& value)
    {
        if (!value.isValid())
            return QString();
        const QBrush brush = value.value<QBrush>();
        if (brush.style() == Qt::NoBrush)
            return QString();
        return brush.color().name(QColor::HexArgb);
    }

    static QString cell(const QModelIndex& index)
    {
        QString text = index.data(Qt::DisplayRole).toString();
        QStringList marks;
        const QString background = colour(index.data(Qt::BackgroundRole));
        const QString foreground = colour(index.data(Qt::ForegroundRole));
        if (!background.isEmpty())
            marks << "bg=" + background;
        if (!foreground.isEmpty())
            marks << "fg=" + foreground;
        const QVariant font = index.data(Qt::FontRole);
        if (font.isValid() && font.value<QFont>().bold())
            marks << "bold";
        if (!marks.isEmpty())
            text += "{" + marks.join(QLatin1Char(',')) + "}";
        return text;
    }
};

// The calibration tab's set-point tables, as the Data tab's are written.
QString calibrationTables(MainWindow* w)
{
    QString text;
    for (QTableView* table : {w->Form()->m_tableWidgetCalRepLoggerList, w->Form()->m_tableWidgetCalRepLoggerListHum})
        text += Window::table(table);
    return text;
}

QString modelName(int type)
{
    switch (type) {
    case LoggerTypeV7Mu: return QStringLiteral("multiuse");
    case LoggerTypeV7Lcd: return QStringLiteral("singlelcd");
    case LoggerTypeV7LcdMu: return QStringLiteral("multilcd");
    case LoggerTypeKPod: return QStringLiteral("box");
    default: return QStringLiteral("type%1").arg(type);
    }
}

// Recordings opened or downloaded, by serial and where they came from, so that the
// folders' names do not hang on the order of the tree.
QString recordingName(const loggerStruct& rec)
{
    return QStringLiteral("%1-%2-%3")
        .arg(rec.flagConnected ? "downloaded" : "opened", modelName(rec.loggerType), rec.strSerial);
}

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) {
            problem("cannot copy " + file);
            return false;
        }
    }
    return true;
}

// A quiet window: no start-up automations, production, upgrade offers or login
// countdown; its timers still, so that the steps say when it ticks.
MainWindow* quietWindow()
{
    auto* w = new MainWindow;
    w->Dispatcher()->stop();
    w->SecondTimer()->stop();
    w->App()->timer1Sec->stop();
    w->App()->setting.automtion = 0;
    w->App()->setting.prodStatus = 0;
    w->App()->setting.flagAutoUpgradeDisable = true;
    w->App()->userAdmin->countdownSeconds = 0;
    w->resize(1280, 900);
    w->show();
    SettleEvents();
    return w;
}

// The calibration report over <inputs>/calrun against its temperature reference, the
// demo's certificate folder as the report's folder: the first recording adjusted and
// its certificate written, then the second's as found.
void writeCalibration(const QString& inputs, MessageBoxDriver* boxes)
{
    const QString run = g_root + "/calrun";
    const QString certificates = g_root + "/certificates";
    if (!copyFolder(inputs + "/calrun", run) || !copyFolder(inputs + "/volumes/CalCert", certificates))
        return;
    Window win;
    win.w = quietWindow();
    win.boxes = boxes;
    win.watched = QStringList{qEnvironmentVariable("HOME"), run, certificates};
    MainWindow* w = win.w;
    CMainApp* app = w->App();
    if (QTimer* timer = app->calReport->findChild<QTimer*>())
        timer->stop();
    app->calReport->SetDefault();
    app->setting.calRepAutoSync = false;
    app->setting.calRepLoggerPath = run;
    app->setting.calRepPdfPath = certificates;
    app->setting.calRepRefFile = run + "/reference_T.txt";
    app->setting.calRepRefFileHum.clear();
    win.step("calibration/enable", [&] {
        w->Form()->m_checkBoxCalReportEnable->setChecked(true);
        QMetaObject::invokeMethod(w->Form()->m_checkBoxCalReportEnable, "clicked", Q_ARG(bool, true));
        for (int k = 0; k < 3; ++k)
            w->Timer();
    });
    if (win.recordings() < 2) {
        problem(QStringLiteral("calibration: %1 recordings").arg(win.recordings()));
    } else {
        win.step("calibration/adjusted", [&] {
            w->Form()->m_pushButtonCalRepAdj->click();
            w->Form()->m_pushButtonCalRepPdf->click();
        });
        writeText(g_out + "/calibration/adjusted/tables.txt", calibrationTables(w));
        win.step("calibration/as-found", [&] {
            win.tree()->setCurrentItem(win.tree()->topLevelItem(1));
            for (int k = 0; k < 3; ++k)
                w->Timer();
            SettleEvents();
            w->Form()->m_pushButtonCalRepPdf->click();
        });
        writeText(g_out + "/calibration/as-found/tables.txt", calibrationTables(w));
    }
    delete w;
}

int writeOutputs(const QString& inputs)
{
    const QString volumes = qEnvironmentVariable("BRELVANA_VOLUMES");
    const QString files = g_root + "/files";
    // Copies: the program may write beside what it reads.
    if (!copyFolder(inputs + "/volumes", volumes) || !copyFolder(inputs + "/files", files))
        return 1;
    QStringList volumeFiles;
    QDirIterator volume(volumes, {"*.VTD", "*.vtd"}, QDir::Files, QDirIterator::Subdirectories);
    while (volume.hasNext())
        volumeFiles << volume.next();
    std::sort(volumeFiles.begin(), volumeFiles.end());

    MessageBoxDriver boxes(QMessageBox::Ok);
    Window win;
    win.w = quietWindow();
    MainWindow* w = win.w;
    win.boxes = &boxes;
    const QString picked = g_root + "/picked";
    QDir().mkpath(picked);
    win.watched = QStringList{qEnvironmentVariable("HOME"), volumes, files, picked};

    // The volumes downloaded as a person plugs them in: the poll until three seconds
    // pass without a new recording. The poll takes one logger of a family at a time:
    // the volumes it left are opened as files.
    // Each download saved by the preferences' automatic save: the recording, its
    // exports, its report and its graph, the date in their names.
    win.step("downloads", [&] {
        w->App()->setting.automtion =
            AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf | AutoSaveJpg | AutoDateInName;
        QElapsedTimer waited, still;
        waited.start();
        still.start();
        for (int had = 0; waited.elapsed() < 60000 && (had == 0 || still.elapsed() < 3000);) {
            w->App()->Timer1Sec();
            w->Timer();
            SettleEvents();
            if (win.recordings() != had) {
                had = win.recordings();
                still.restart();
            }
        }
        w->Timer();
        SettleEvents();
        w->App()->setting.automtion = 0;
    });
    QSet<QString> downloaded;
    for (int i = 0; i < win.recordings(); ++i)
        downloaded.insert(win.recording(i).strSerial);
    QStringList opened;
    for (const QString& path : volumeFiles)
        if (!downloaded.contains(QFileInfo(path).baseName()))
            opened << path;
    QDirIterator it(files, {"*.VTD", "*.vtd"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        opened << it.next();
    std::sort(opened.begin(), opened.end());
    w->LoadFile(opened);
    w->Timer();
    SettleEvents();

    QMap<QString, int> byName;
    for (int i = 0; i < win.recordings(); ++i)
        byName.insert(recordingName(win.recording(i)), i);
    if (byName.size() != win.recordings())
        problem("two recordings of one name");

    for (auto at = byName.constBegin(); at != byName.constEnd(); ++at) {
        const QString name = at.key();
        win.menuOutputs(name, {at.value()});
        win.step(name + "/save", [&] { w->Form()->m_actionSave->trigger(); });
        // The recording file last: an opened recording lives in it from then on, and the
        // batch exports write beside it.
        for (const char* extension : {".txt", ".csv", ".pdf", ".vtd"})
            win.step(name + "/save-as" + extension, [&] { w->SaveAs(picked + "/" + name + extension); });
    }

    // The recordings of each model together: the export of all, the multi-logger report.
    QMap<int, QList<int>> byModel;
    for (int index : byName)
        byModel[win.recording(index).loggerType] << index;
    for (auto group = byModel.constBegin(); group != byModel.constEnd(); ++group) {
        if (group.value().size() < 2)
            continue;
        win.menuOutputs("together-" + modelName(group.key()), group.value());
    }

    // Every recording selected: the batch exports, each beside its recording's file.
    win.select(byName.values());
    win.step("batch/txt", [&] { w->Form()->m_actionExportBatchText->trigger(); });
    win.step("batch/csv", [&] { w->Form()->m_actionExportBatchExcel->trigger(); });
    win.step("batch/pdf", [&] { w->Form()->m_actionExportBatchPdf->trigger(); });

    w->Form()->m_actionCloseAllFiles->trigger();
    SettleEvents();
    delete w;
    writeCalibration(inputs, &boxes);
    writeText(g_out + "/problems.txt", withoutRoot(g_problems.join('\n')) + "\n");
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--lay-out") {
        QCoreApplication app(argc, argv);
        return layOutFiles(QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_outputs --lay-out <folder> | bench_outputs <inputs> <out>\n");
        return 2;
    }
    const QString inputs = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    g_out = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    // The caller's time zone and locale stay: the comparison sets them for both builds.
    const QByteArray zone = qgetenv("TZ");
    const QByteArray locale = qgetenv("LC_ALL");
    QTemporaryDir root;
    g_root = root.path();
    testkit::isolateEnvironment(root.path());
    if (!zone.isEmpty())
        qputenv("TZ", zone);
    if (!locale.isEmpty())
        qputenv("LC_ALL", locale);
    tzset();
    QApplication app(argc, argv);
    testkit::isolateSettingsPaths(root.path());
    testkit::LoginDriver login;
    Clock::pin(kNow);
    QDir().mkpath(g_out);
    return writeOutputs(inputs);
}
