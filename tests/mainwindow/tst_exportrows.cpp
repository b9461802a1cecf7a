// The File menu's TXT and CSV exports and the batch export write from the table's row
// lists, which are kept while nothing they were built from has changed: the bytes of
// every model's exports, and after each kind of change the same bytes and the same shown
// table as a build from scratch.
#include "brelvanatest.h"
#include "quietwindow.h"
#include "boxvolume.h"
#include "cfile.h"
#include "tableexport.h"
#include "clock.h"
#include "cmainapp.h"
#include "ctable.h"
#include "imagefields.h"
#include "cuseradmin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "pdfreadback.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTableWidget>
#include <QTranslator>
#include <cmath>
#include <ctime>
#include <memory>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
constexpr int kSamples = 300;

// A recording of the model with alarms on every level, values crossing them and two
// bookmarks; the second of a pair starts 90 minutes later with other values.
QString layOut(const QString& root, const QString& model, int n)
{
    const QString folder = QStringLiteral("%1/%2-%3").arg(root, model).arg(n);
    QDir().mkpath(folder);
    const QString serial = QStringLiteral("S%1").arg(4200 + n, 7, 10, QLatin1Char('0'));
    const double shift = n * 1.5;
    if (model == QLatin1String("uKeg")) {
        BoxVolume::Params p;
        p.serial = serial;
        p.capacityRecords = kSamples;
        p.start = p.start.addSecs(n * 5400);
        for (int i = 0; i < kSamples; ++i) {
            p.internal << 5.0 + shift + 4.0 * std::sin(i / 20.0);
            p.external << -18.0 - shift + 6.0 * std::cos(i / 30.0);
        }
        return BoxVolume::layOut(folder, p);
    }
    LoggerVolume::Params p;
    p.model = model;
    p.serial = serial;
    // Latin-1 letters only, so the files stay Latin-1 and byte for byte as this program
    // always wrote them (the "?" is what an earlier euro sign here was written as).
    p.description = QStringLiteral("K\u00fchlraum ?%1").arg(n);
    p.start = p.start.addSecs(n * 5400);
    const bool multiUse = LoggerVolume::isMultiUse(model);
    const bool single = LoggerVolume::isSingleSensorLcd(model);
    p.label = multiUse ? "v7Mu" : single ? "v7Lcd" : "v7LcdMu";
    if (multiUse)
        p.hardware = 5;
    if (single)
        p.hardware = 4;
    p.capacityWords = 4 * kSamples;
    const bool second = model.contains(QLatin1Char('H'));
    const bool light = model.endsWith(QLatin1Char('L'));
    // An older probe logger (fourteen-bit words) records -50.00 for a missing probe,
    // shown as dashes.
    const bool probe = model.endsWith(QLatin1Char('E'));
    if (probe) {
        p.hardware = 1;
        p.firmware = 0;
    }
    for (int i = 0; i < kSamples; ++i) {
        p.temperatures << (probe && i % 7 == 3 ? -50.0 : 25.0 + shift + 12.0 * std::sin(i / 20.0));
        if (second)
            p.humidities << (model.endsWith(QLatin1String("HT")) ? 30.0 : 50.0) + shift + 40.0 * std::cos(i / 30.0);
        if (light)
            p.lights << 400.0 + 500.0 * std::cos(i / 25.0);
    }
    p.levels[0] = 0xF;
    p.levels[1] = second ? 0xF : 0;
    p.levels[2] = light ? 0xF : 0;
    p.bookmarks = {quint16(10 + n), 150};
    return LoggerVolume::layOut(folder, p);
}

QByteArray digest(const QByteArray& bytes)
{

    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24);
}
}  // namespace

class ExportWindow : protected QuietWindowFixture
{
protected:
    QString home;
    QString sources;

    void openExportWindow()
    {
        Clock::pin(kNow);
        openQuietWindow();
        app->setting.subFolder = 0;
        app->setting.pdfstatus = 0;
        app->setting.modeCelsius = true;
        app->setting.dataStatus = DataSpec | DataAlarms | DataStatistics | DataData;
        app->setting.csvSepIndex = 1;
        app->setting.csvDecIndex = 0;
        home = testkit::home() + "/saved";
        sources = testkit::home() + "/sources";
        QDir(home).removeRecursively();
        QDir(sources).removeRecursively();
        QDir().mkpath(home);
        app->setting.HomePath = home;
        app->userAdmin->loggedUser = 0;
        window->resize(1024, 768);
        window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
    }
    void closeExportWindow()
    {
        closeWindow();
        Clock::unpin();
    }
    // Values in alarm show in the alarm colours; a zone a test set is put back.
    void openColouredWindow()
    {
        openExportWindow();
        app->setting.dataStatus |= DataColorText;
    }
    void closeColouredWindow()
    {
        qputenv("TZ", "UTC");
        tzset();
        closeExportWindow();
    }
    bool open(const QString& model, int count)
    {
        for (int n = 0; n < count; ++n) {
            const QString path = layOut(sources, model, n);
            if (path.isEmpty())
                return false;
            window->LoadFile({path});
        }
        window->Timer();
        return app->loggerList.size() == count;
    }
    void select(const QList<int>& selection)
    {
        app->selectedLoggers = selection;
        app->currentLogger = selection.first();
    }
    // The file the menu's export wrote, removed after reading.
    QByteArray exported(const QString& extension)
    {
        QAction* action = extension == QLatin1String(".txt") ? ui->m_actionSaveTextFile : ui->m_actionSaveExcelFile;
        action->setEnabled(true);
        action->trigger();
        const QStringList files = QDir(home).entryList({"*" + extension}, QDir::Files);
        if (files.size() != 1)
            return QByteArray("no single export: " + files.join(',').toUtf8());
        const QString path = home + "/" + files.first();
        const QByteArray bytes = readFile(path);
        QFile::remove(path);
        return bytes;
    }
    // What a table built from scratch for the selection writes; batch: the batch
    // export's file of one recording.
    QByteArray fresh(const QString& extension, int batchOf = -1)
    {
        CTable table(app);
        QList<int> selection = batchOf == -1 ? app->selectedLoggers : QList<int>{batchOf};
        table.InitTable(nullptr, &selection);
        table.FillTable(nullptr, &selection);
        const QString path = testkit::home() + "/fresh" + extension;
        if (!TableExport::save(path, &selection, table.exportRows,
                                          batchOf == -1 ? &table.specRows : &table.alarmStatRows,
                                          app->setting.csvSepIndex, app->setting.csvDecIndex))
            return QByteArray("not written");
        const QByteArray bytes = readFile(path);
        QFile::remove(path);
        return bytes;
    }
};

// The exports of every model, as this program wrote them before the lists were kept:
// one recording, two side by side by date and by record, a CSV with a decimal comma,
// and the batch export's own file.
class TestExportBytes : public QObject, protected ExportWindow
{
    Q_OBJECT

private slots:
    void init() { openExportWindow(); }
    void cleanup() { closeExportWindow(); }

    void sameBytesAsBefore_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");  // txt, csv, pair txt, linked pair csv, comma csv, batch txt
        QTest::newRow("multi-sensor LCD") << "v7LcdMu"
            << "c0e654a656c68ad364a13ebc 3816e4367293bf86d9ac3521 2d6d3523083d5aeb08fa5c2f 89d9b61b4c4626d779970f11 7a9a24a4cbcf7a51e1316772 fba95abe0ec399eb64121046";
        QTest::newRow("multi-sensor LCD, humidity") << "v7LcdMuH"
            << "5e35f56b3de6ba43efbb8ab6 00334c02263ae82e93c5ee57 7e72dac41efa254c10711411 cc2f05d2085d20a387465e13 9b259ee43d8f66cba3e3f253 232633435a2e97812ec4d5b5";
        QTest::newRow("multi-sensor LCD, light") << "v7LcdMuL"
            << "36b0a61a7cfe34d943d6af23 8290723f47e19e80f9498a9e 6b39571d8a85557525d62648 7fea372ddf90e1e4c38fcc54 e512dc4f4d2ca62a89d3f7e5 86a1707a7bbd63533a3b115c";
        QTest::newRow("single-sensor LCD") << "Solvan"
            << "69206cf7887ed9637e2bc632 a03037301a2f12d6d659b9a8 2d6d3523083d5aeb08fa5c2f 89d9b61b4c4626d779970f11 b484d4e20d646e101838f17e fba95abe0ec399eb64121046";
        QTest::newRow("multi-use") << "v7MuV5"
            << "86a2b335ed2fa0afccd94f7d cf3a4f7372fcae4e24d24df9 2d6d3523083d5aeb08fa5c2f 89d9b61b4c4626d779970f11 f90ee261a78b544dcafba455 fba95abe0ec399eb64121046";
        QTest::newRow("multi-use, humidity") << "v7MuHV5"
            << "e8da4cd5002ba7a8322b560f 4ce9a0f56811da84fa12a5c0 7e72dac41efa254c10711411 cc2f05d2085d20a387465e13 4850670549eca8062ee74d1d 232633435a2e97812ec4d5b5";
        QTest::newRow("multi-use, high temperature") << "v7MuHT"
            << "e072449aa90026a1cd903b0f a3ac85b8354ea29314527812 3a45aa795acb66bde43067d7 ee70d0b721e81cd09e73476e a0b5f94066aab788146a537b 607c389a53e1379ace394f1d";
        QTest::newRow("box logger") << "uKeg"
            << "92fea385804dfc06f7082f5e 089905d0fdf5dfad18d956b3 e983949a048a5bd965e3eb3c 037ed6d9615959a204976ecd ad8f93a942fba7e839904fe5 8c20bfefd1b31bdf7eba1bd7";
    }
    void sameBytesAsBefore()
    {
        QFETCH(QString, model);
        QFETCH(QString, expected);
        QVERIFY(open(model, 2));
        QStringList digests;
        select({0});
        digests << digest(exported(".txt")) << digest(exported(".csv"));
        select({0, 1});
        digests << digest(exported(".txt"));
        app->setting.dataStatus |= DataAlignFirstRecord;
        digests << digest(exported(".csv"));
        app->setting.dataStatus &= ~DataAlignFirstRecord;
        select({1});
        app->setting.csvSepIndex = 0;
        app->setting.csvDecIndex = 1;
        digests << digest(exported(".csv"));
        select({0, 1});
        const QString batchSource = app->loggerList[1].strPath;
        ui->m_actionExportBatchText->setEnabled(true);
        ui->m_actionExportBatchText->trigger();
        const QString batchFile = batchSource.left(batchSource.lastIndexOf('.')) + ".txt";
        digests << digest(readFile(batchFile));
        QCOMPARE(digests.join(' '), expected);
    }
};

// Every cell of a table as a person sees it: text, colours, weight and span.
QStringList cells(const QTableWidget& table)
{
    QStringList out;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* header = table.horizontalHeaderItem(c);
        out << (header ? header->text() : QString());
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            if (!item)
                continue;
            out << QStringLiteral("%1,%2 %3 %4/%5 %6 %7x%8")
                       .arg(r)
                       .arg(c)
                       .arg(item->text(), item->foreground().color().name(), item->background().color().name())
                       .arg(item->font().bold())
                       .arg(table.rowSpan(r, c))
                       .arg(table.columnSpan(r, c));
        }
    }
    return out;
}

// The cells of the selection's table built from scratch in a table of its own.
// Every field of a builder's export rows and data lists, as text.
QStringList listsOf(const CTable& builder)
{
    QStringList out;
    auto colours = [](const QList<QColor>& list) {
        QStringList names;
        for (const QColor& c : list)
            names << c.name(QColor::HexArgb);
        return names.join(QLatin1Char(','));
    };
    auto time = [](const QDateTime& t) {
        return QStringLiteral("%1/%2/%3").arg(t.toMSecsSinceEpoch()).arg(int(t.timeSpec())).arg(t.offsetFromUtc());
    };
    for (const tableListMultiStruct& row : builder.exportRows) {
        out << QStringList{row.titles.join(QLatin1Char('|')), time(row.dateTime), time(row.elapsed),
                           row.texts.join(QLatin1Char('|')), row.texts2.join(QLatin1Char('|')),
                           row.texts3.join(QLatin1Char('|')), colours(row.colors), colours(row.colors2)}
                   .join(QLatin1Char(';'));
    }
    for (const tableListStruct& entry : builder.dataList) {
        out << entry.titles.join(QLatin1Char('|'));
        for (const QVector<tableStruct>* rows : {&entry.rows, &entry.rows2, &entry.rowsLight, &entry.rowsExt}) {
            out << QString::number(rows->size());
            for (const tableStruct& r : *rows) {
                out << QStringLiteral("%1;%2;%3;%4;%5;%6")
                           .arg(r.msecs)
                           .arg(r.elapsedSecs)
                           .arg(r.offset)
                           .arg(r.text, r.colour.name(QColor::HexArgb))
                           .arg(r.flag);
            }
        }
    }
    return out;
}

QStringList freshLists(CMainApp* app)
{
    CTable builder(app);
    builder.PrepareLists(&app->selectedLoggers);
    return listsOf(builder);
}

QStringList freshCells(CMainApp* app)
{
    QTableWidget table;
    CTable builder(app);
    builder.InitTable(&table, &app->selectedLoggers);
    builder.FillTable(&table, &app->selectedLoggers);
    return cells(table);
}

// After each kind of change, the exports and the shown table are those a build from
// scratch gives; with nothing changed they stay as they were.
class TestExportFollowsChanges : public QObject, protected ExportWindow
{
    Q_OBJECT

    void showData()
    {
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QCoreApplication::processEvents();
    }
    void showGraph()
    {
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { openColouredWindow(); }
    void cleanup() { closeColouredWindow(); }

    // An export of one recording makes no alarm or statistics rows; a batch export of
    // that recording right after still writes its own.
    void batchAfterExportOfOne_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD, humidity") << "v7LcdMuH";
        QTest::newRow("box logger") << "uKeg";
    }
    void batchAfterExportOfOne()
    {
        QFETCH(QString, model);
        QVERIFY(open(model, 2));
        select({1});
        QCOMPARE(exported(".txt"), fresh(".txt"));
        QVERIFY(app->table->alarmStatRows.isEmpty());
        ui->m_actionExportBatchText->setEnabled(true);
        ui->m_actionExportBatchText->trigger();
        const QString source = app->loggerList[1].strPath;
        const QByteArray batch = readFile(source.left(source.lastIndexOf('.')) + ".txt");
        QCOMPARE(batch, fresh(".txt", 1));
        QVERIFY(batch.contains("Maximum"));
        QCOMPARE(exported(".txt"), fresh(".txt"));
    }

    void exportsAndTableFollow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("change");
        for (const char* model : {"v7LcdMuH", "uKeg"}) {
            for (const char* change : {"nothing", "unit", "sections", "aligned", "selection", "order", "value",
                                       "bookmark", "recorded serial", "tab edit", "alarm colour", "closed",
                                       "zone", "graph statistics"})
                QTest::addRow("%s, %s", model, change) << model << change;
        }
    }
    void exportsAndTableFollow()
    {
        QFETCH(QString, model);
        QFETCH(QString, change);
        QVERIFY(open(model, 3));
        select({0, 1});
        // The table shown and the lists of an export built before the change.
        showData();
        showGraph();
        const QByteArray before = exported(".txt");
        QCOMPARE(before, fresh(".txt"));

        loggerStruct& first = app->loggerList[0];
        const ImageFields::Layout* layout = ImageFields::layoutOf(first.loggerType);
        QVERIFY(layout);
        if (change == "unit") {
            app->setting.modeCelsius = false;
        } else if (change == "sections") {
            app->setting.dataStatus &= ~DataData;
        } else if (change == "aligned") {
            app->setting.dataStatus |= DataAlignFirstRecord;
        } else if (change == "selection") {
            select({1, 2});
        } else if (change == "order") {
            select({1, 0});
        } else if (change == "value") {
            first.yData[0][7] += 3.0;
        } else if (change == "bookmark") {
            app->loggerList[1].bookmarks[0] = 40;
        } else if (change == "recorded serial") {
            // The second recording's column is titled with its serial number.
            QByteArray& header = app->loggerList[1].recordedHeader;
            QVERIFY(header.size() > layout->serial);
            header[layout->serial + 1] = 'Z';
        } else if (change == "tab edit") {
            // The configuration tab's edits are the next trip's: nothing shown changes.
            app->currentLogger = 0;
            window->UpdateControls();
            ui->m_lineEditConfDeviceSerial->setText("EDITED1");
            ui->m_lineEditConfDeviceDescription->setText("Edited");
            // Save As takes the tab into the image before it writes.
            QVERIFY(window->SaveAs(testkit::home() + "/edited.txt"));
        } else if (change == "alarm colour") {
            app->setting.alarmHColor = QColor(Qt::magenta);
            app->setting.alarmLColor = QColor(Qt::darkCyan);
        } else if (change == "closed") {
            app->currentLogger = 0;
            ui->m_actionCloseCurrentFile->trigger();
            QCOMPARE(app->loggerList.size(), 2);
            select({0, 1});
        } else if (change == "zone") {
            qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
            tzset();
        } else if (change == "graph statistics") {
            app->setting.showStatisticsTable = true;
            app->table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &app->selectedLoggers);
        }

        const QByteArray text = exported(".txt");
        QCOMPARE(text, fresh(".txt"));
        QCOMPARE(exported(".csv"), fresh(".csv"));
        // Colours are not written; the times are the logger's wall clock in any zone;
        // a box logger keeps no bookmarks.
        const bool same = change == "nothing" || change == "tab edit" || change == "alarm colour" ||
                          change == "graph statistics" || change == "zone" ||
                          (change == "bookmark" && model == "uKeg");
        QCOMPARE(text == before, same);
        // The batch export writes each recording's own rows beside its file.
        const QList<int> selection = app->selectedLoggers;
        ui->m_actionExportBatchText->setEnabled(true);
        ui->m_actionExportBatchText->trigger();
        for (int index : selection) {
            const QString source = app->loggerList[index].strPath;
            QCOMPARE(readFile(source.left(source.lastIndexOf('.')) + ".txt"), fresh(".txt", index));
        }
        QCOMPARE(app->selectedLoggers, selection);
        QCOMPARE(exported(".txt"), fresh(".txt"));
        // The Data tab shows the selection as it stands.
        showData();
        QCOMPARE(cells(*ui->m_tableWidgetTable), freshCells(app));
    }
};

// One table shows one build after another, each in the cells the one before left: it
// reads as a table built from scratch whatever stood there before (more or fewer rows,
// columns and sections, dates or record numbers).
class TestOneTableAfterAnother : public QObject, protected ExportWindow
{
    Q_OBJECT


private slots:
    void init() { openColouredWindow(); }
    void cleanup() { closeColouredWindow(); }

    void buildsInTheCellsBefore_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model : {"v7LcdMuH", "uKeg"})
            QTest::newRow(model) << model;
    }
    void buildsInTheCellsBefore()
    {
        QFETCH(QString, model);
        QVERIFY(open(model, 3));
        QTableWidget* table = ui->m_tableWidgetTable;
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        const quint16 all = app->setting.dataStatus;
        const quint16 noSpec = quint16(all & ~DataSpec);
        const quint16 aligned = quint16(all | DataAlignFirstRecord);
        const quint16 noData = quint16(all & ~DataData);
        const struct
        {
            QList<int> selection;
            quint16 options;
        } steps[] = {{{0}, all},     {{0, 1, 2}, all}, {{1}, all},    {{1}, noSpec},   {{2, 0}, aligned},
                     {{2}, noData},  {{0}, noSpec},    {{1, 0}, all}, {{2}, all}};
        for (const auto& step : steps) {
            app->setting.dataStatus = step.options;
            select(step.selection);
            window->ForceRefreshTable();
            QCoreApplication::processEvents();
            QCOMPARE(cells(*table), freshCells(app));
            // The rows for the exports and reports, made in the places of the rows of
            // the build before, are those a new builder makes.
            app->table->PrepareLists(&app->selectedLoggers);
            QCOMPARE(listsOf(*app->table), freshLists(app));
            // What a cell shows stays with the table, not with the builder's lists.
            const QTableWidgetItem* last = nullptr;
            for (int r = table->rowCount() - 1; r >= 0 && !last; --r)
                last = table->item(r, 0);
            QVERIFY(last);
            const std::unique_ptr<QTableWidgetItem> copy(last->clone());
            QCOMPARE(copy->text(), last->text());
            QCOMPARE(copy->font().bold(), last->font().bold());
        }
        // Rows made again in their places under another zone take its offsets, and
        // back again.
        for (const char* zone : {"CET-1CEST,M3.5.0,M10.5.0/3", "UTC"}) {
            qputenv("TZ", zone);
            tzset();
            for (const QList<int>& selection : {QList<int>{1}, QList<int>{0}}) {
                select(selection);
                app->table->PrepareLists(&app->selectedLoggers);
                QCOMPARE(listsOf(*app->table), freshLists(app));
            }
        }
        // Emptied outside the builder, the table is built whole again.
        table->clear();
        app->table->ForgetShown(table);
        window->ForceRefreshTable();
        QCOMPARE(cells(*table), freshCells(app));
    }
};

// Long recordings, one after another: their rows are made in two halves at once, each
// with the value texts it kept from the builds before. Whatever those builds read (other
// values, more or fewer rows, so that a row falls in the other half; more distinct
// values than are kept), the rows read as a build from nothing.
class TestKeptValueTexts : public QObject, protected ExportWindow
{
    Q_OBJECT

    // rows records; values: "wave" (a few thousand distinct values, as a full memory
    // holds), "up" or "down" (a ramp over the whole range: every record a value of its
    // own, more than are kept from build to build over two recordings), shifted by n.
    QString layOutLong(const QString& model, int n, int rows, const QString& values)
    {
        const QString folder = QStringLiteral("%1/long-%2-%3").arg(sources, model).arg(n);
        QDir().mkpath(folder);
        const QString serial = QStringLiteral("S%1").arg(4300 + n, 7, 10, QLatin1Char('0'));
        const bool wave = values == QLatin1String("wave");
        const double way = values == QLatin1String("down") ? -1.0 : 1.0;
        auto at = [&](int i, double base, double amplitude, double period) {
            return wave ? base + amplitude * std::sin(i / period) : base + way * amplitude * (2.0 * i / (rows - 1) - 1.0);
        };
        const double shift = n * 0.73;
        if (model == QLatin1String("uKeg")) {
            BoxVolume::Params p;
            p.serial = serial;
            p.capacityRecords = rows;
            for (int i = 0; i < rows; ++i) {
                p.internal << (wave ? at(i, 5.0 + shift, 9.0, 300.0) : at(i, 22.5, 62.5, 0));
                p.external << (wave ? at(i, -18.0 - shift, 12.0, 410.0) : at(i, 22.5, -62.5, 0));
            }
            return BoxVolume::layOut(folder, p);
        }
        LoggerVolume::Params p;
        p.model = model;
        p.serial = serial;
        p.label = "v7LcdMu";
        p.capacityWords = 2 * rows;
        const bool light = model.endsWith(QLatin1Char('L'));
        for (int i = 0; i < rows; ++i) {
            p.temperatures << (wave ? at(i, 20.0 + shift, 30.0, 300.0) : at(i, 22.5, 62.5, 0));
            if (light)
                p.lights << (wave ? 400.0 + 350.0 * std::cos(i / 250.0) : way > 0 ? 10.0 + i : 30000.0 + rows - i);
            else
                p.humidities << (wave ? at(i, 50.0 - shift, 45.0, 410.0) : at(i, 50.0, 50.0, 0));
        }
        p.levels[0] = 0xF;
        p.levels[1] = light ? 0 : 0xF;
        p.levels[2] = light ? 0xF : 0;
        // Bookmarks at the first row, about the middle and late.
        p.bookmarks = {0, quint16(rows / 2 - 1), quint16(rows / 2), quint16(rows - 7)};
        return LoggerVolume::layOut(folder, p);
    }

private slots:
    void init() { openColouredWindow(); }
    void cleanup() { closeColouredWindow(); }

    void rowsAsMadeFromNothing_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model : {"v7LcdMuH", "v7LcdMuL", "uKeg"})
            QTest::newRow(model) << model;
    }
    void rowsAsMadeFromNothing()
    {
        QFETCH(QString, model);
        const struct
        {
            int rows;
            const char* values;
        } recordings[] = {{20000, "wave"}, {9000, "wave"}, {20000, "up"}, {12001, "down"}, {12001, "wave"}};
        for (int n = 0; n < 5; ++n) {
            const QString path = layOutLong(model, n, recordings[n].rows, recordings[n].values);
            QVERIFY(!path.isEmpty());
            window->LoadFile({path});
        }
        window->Timer();
        QCOMPARE(app->loggerList.size(), 5);
        QCOMPARE(app->loggerList.at(2).yData.value(0).size(), 20000);

        const QList<QList<int>> steps = {{0}, {1}, {0}, {2}, {3}, {4}, {2}, {1, 4}, {0}};
        // What each selection's builder makes from nothing, first.
        QList<QStringList> fromNothing;
        for (const QList<int>& selection : steps) {
            select(selection);
            fromNothing << freshLists(app);
        }
        // The first build from nothing, then each from what the builds before kept.
        for (int i = 0; i < steps.size(); ++i) {
            select(steps.at(i));
            app->table->PrepareLists(&app->selectedLoggers);
            const QStringList built = listsOf(*app->table);
            QCOMPARE(built.size(), fromNothing.at(i).size());
            QCOMPARE(built, fromNothing.at(i));
        }
        // The exports of a recording after others are those of a build from nothing.
        select({2});
        QCOMPARE(exported(".txt"), fresh(".txt"));
        select({0});
        QCOMPARE(exported(".csv"), fresh(".csv"));
    }
};

// The column widths of a table, left to right.
QVector<int> widths(const QTableWidget& table)
{
    QVector<int> out;
    for (int c = 0; c < table.columnCount(); ++c)
        out << table.columnWidth(c);
    return out;
}

// The Data tab keeps the last few tables it built: a recording shown again is shown
// from what was kept only while nothing it was built from changed, and then reads
// exactly as a build from scratch.
class TestKeptTables : public QObject, protected ExportWindow
{
    Q_OBJECT

    void show(const QList<int>& selection)
    {
        select(selection);
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        QCoreApplication::processEvents();
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QCoreApplication::processEvents();
    }
    int indexOfSerial(const QString& serial)
    {
        for (int i = 0; i < app->loggerList.size(); ++i) {
            if (app->loggerList.at(i).strSerial == serial)
                return i;
        }
        return -1;
    }

private slots:
    void init() { openColouredWindow(); }
    void cleanup() { closeColouredWindow(); }

    void shownAgainAsBuiltAfresh_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        for (const char* model : {"v7LcdMuH", "uKeg"}) {
            QTest::addRow("%s, nothing", model) << model << "nothing" << true;
            QTest::addRow("%s, another selection between", model) << model << "another selection" << true;
            QTest::addRow("%s, unit", model) << model << "unit" << false;
            QTest::addRow("%s, options", model) << model << "options" << false;
            QTest::addRow("%s, alarm colour", model) << model << "alarm colour" << false;
            QTest::addRow("%s, value", model) << model << "value" << false;
            QTest::addRow("%s, zone", model) << model << "zone" << false;
            QTest::addRow("%s, language", model) << model << "language" << false;
            QTest::addRow("%s, downloaded again", model) << model << "downloaded again" << false;
        }
    }
    void shownAgainAsBuiltAfresh()
    {
        QFETCH(QString, model);
        QFETCH(QString, change);
        QFETCH(bool, kept);
        QVERIFY(open(model, 3));
        QTableWidget* table = ui->m_tableWidgetTable;
        show({0});
        QVERIFY(table->rowCount() > kSamples);
        const QString serial = app->loggerList.at(0).strSerial;
        show({1});

        QTranslator translator;
        int shown = 0;
        if (change == "another selection") {
            show({0, 2});
        } else if (change == "unit") {
            app->setting.modeCelsius = false;
        } else if (change == "options") {
            app->setting.dataStatus &= ~DataAlarms;
        } else if (change == "alarm colour") {
            app->setting.alarmHColor = QColor(Qt::magenta);
        } else if (change == "value") {
            app->loggerList[0].yData[0][7] += 3.0;
        } else if (change == "zone") {
            qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
            tzset();
        } else if (change == "language") {
            QVERIFY(translator.load(":/Lang/QuelvoManager_de.qm"));
            QCoreApplication::installTranslator(&translator);
        } else if (change == "downloaded again") {
            // The same file read again: the same rows, but another recording.
            const QString path = app->loggerList.at(0).strPath;
            app->currentLogger = 0;
            ui->m_actionCloseCurrentFile->trigger();
            window->LoadFile({path});
            window->Timer();
            QCOMPARE(app->loggerList.size(), 3);
        }
        shown = indexOfSerial(serial);
        QVERIFY(shown >= 0);
        show({shown});

        // A kept build holds no row lists: the ones of the selection shown before are
        // dropped, and the export makes its own.
        const bool fromKept = app->table->exportRows.isEmpty();
        QCOMPARE(fromKept, kept);
        const QStringList cellsShown = cells(*table);
        const QVector<int> widthsShown = widths(*table);
        const QByteArray text = exported(".txt");
        QCOMPARE(text, fresh(".txt"));
        const QList<tableListMultiStruct> rowsShown = app->table->exportRows;
        // The same widget built from scratch.
        QList<int> selection{shown};
        app->table->InitTable(table, &selection);
        app->table->FillTable(table, &selection);
        QCOMPARE(cellsShown, cells(*table));
        QCOMPARE(widthsShown, widths(*table));
        QCOMPARE(rowsShown.size(), app->table->exportRows.size());
        for (int i = 0; i < rowsShown.size(); ++i) {
            const tableListMultiStruct& a = rowsShown.at(i);
            const tableListMultiStruct& b = app->table->exportRows.at(i);
            QVERIFY(a.titles == b.titles && a.dateTime == b.dateTime && a.elapsed == b.elapsed &&
                    a.texts == b.texts && a.texts2 == b.texts2 && a.texts3 == b.texts3 && a.colors == b.colors &&
                    a.colors2 == b.colors2);
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Clicked back to with the Data tab in front, a recording shows its kept build: what
    // the configuration tab sets when it first shows a recording, after its table was
    // built, is nothing the table shows.
    void clickedBackShowsKept_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model : {"v7LcdMuH", "uKeg"})
            QTest::newRow(model) << model;
    }
    void clickedBackShowsKept()
    {
        QFETCH(QString, model);
        QVERIFY(open(model, 2));
        QTreeWidget* tree = ui->m_treeWidgetLogger;
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        QCoreApplication::processEvents();
        // The last opened is shown: the first is clicked to, then back to after another.
        for (int index : {0, 1, 0}) {
            tree->setCurrentItem(tree->topLevelItem(index));
            QCoreApplication::processEvents();
        }
        QCOMPARE(app->selectedLoggers, QList<int>{0});
        // A kept build holds no row lists.
        QVERIFY(app->table->exportRows.isEmpty());
        QCOMPARE(exported(".txt"), fresh(".txt"));
    }

    // Kept tables go with their recordings: once all are closed the Data tab is empty
    // and reopening one builds its table anew.
    void closingAllLeavesNothingKept()
    {
        QVERIFY(open("uKeg", 2));
        show({0});
        show({1});
        const QList<tableListMultiStruct> firstRows = app->table->exportRows;
        ui->m_actionCloseAllFiles->trigger();
        QCOMPARE(ui->m_tableWidgetTable->rowCount(), 0);
        QVERIFY(open("uKeg", 2));
        show({1});
        // Built anew: a kept build would have left no rows.
        QVERIFY(!app->table->exportRows.isEmpty());
        QCOMPARE(app->table->exportRows.size(), firstRows.size());
    }

    // Recordings side by side (by date and by record) shown again from what was kept:
    // every cell, width and the export as from scratch.
    void sideBySideShownAgain_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("byDate");
        for (const char* model : {"v7LcdMuH", "uKeg"}) {
            QTest::addRow("%s, by date", model) << model << true;
            QTest::addRow("%s, by record", model) << model << false;
        }
    }
    void sideBySideShownAgain()
    {
        QFETCH(QString, model);
        QFETCH(bool, byDate);
        QVERIFY(open(model, 3));
        if (byDate)
            app->setting.dataStatus &= ~DataAlignFirstRecord;
        else
            app->setting.dataStatus |= DataAlignFirstRecord;
        QTableWidget* table = ui->m_tableWidgetTable;
        show({0, 2});
        show({1});
        show({0, 2});
        QVERIFY(app->table->exportRows.isEmpty());
        const QStringList cellsShown = cells(*table);
        const QVector<int> widthsShown = widths(*table);
        QCOMPARE(exported(".txt"), fresh(".txt"));
        QList<int> selection{0, 2};
        app->table->InitTable(table, &selection);
        app->table->FillTable(table, &selection);
        QCOMPARE(cellsShown, cells(*table));
        QCOMPARE(widthsShown, widths(*table));
    }
};

// The menu's exports in each interface language: a file whose texts all fit Latin-1
// stays Latin-1; one with letters beyond it is UTF-8 with a byte-order mark, and every
// label of the language reads back.
class TestExportLetters : public QObject, protected ExportWindow
{
    Q_OBJECT

private slots:
    void init() { openExportWindow(); }
    void cleanup() { closeExportWindow(); }

    void labelsOfTheLanguage_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("latin1");
        QTest::newRow("English") << "" << true;
        QTest::newRow("German") << "de" << true;
        QTest::newRow("French") << "fr" << true;
        QTest::newRow("Polish") << "pl" << false;
        QTest::newRow("Vietnamese") << "vn" << false;
        QTest::newRow("Chinese") << "cn" << false;
        QTest::newRow("Japanese") << "jp" << false;
    }
    void labelsOfTheLanguage()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, latin1);
        QTranslator translator;
        if (!suffix.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        QVERIFY(open("v7LcdMuH", 1));
        select({0});
        const QStringList labels{CTable::tr("Device Name:"), CTable::tr("Serial Number:"), CTable::tr("Description:"),
                                 CFile::tr("Date"), QString::fromUtf8("K\u00fchlraum ?0")};
        for (const QString extension : {".txt", ".csv"}) {
            const QByteArray bytes = exported(extension);
            const QByteArray mark("\xEF\xBB\xBF");
            QCOMPARE(bytes.startsWith(mark), !latin1);
            const QString text = latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes.mid(mark.size()));
            QVERIFY(text.startsWith("File Created at:\t03/06/25 10:20:30\r\n"));
            for (const QString& label : labels)
                QVERIFY2(text.contains(label), qPrintable(extension + ": no " + label));
            QVERIFY(!text.contains(QChar::ReplacementCharacter));
        }
    }
};

// A table is laid out for one model: an export of a selection of several models holds
// the recordings of the current one's model, is named after the current one, and says
// which recordings it left out.
class TestExportModels : public QObject, protected ExportWindow
{
    Q_OBJECT

    QStringList m_serials;  // of the recordings opened, in list order

    void openModels(const QStringList& models)
    {
        m_serials.clear();
        for (int n = 0; n < models.size(); ++n) {
            const QString path = layOut(sources, models.at(n), n);
            QVERIFY(!path.isEmpty());
            window->LoadFile({path});
            m_serials << QStringLiteral("S%1").arg(4200 + n, 7, 10, QLatin1Char('0'));
        }
        window->Timer();
        QCOMPARE(app->loggerList.size(), models.size());
    }

private slots:
    void init() { openExportWindow(); }
    void cleanup() { closeExportWindow(); }

    void fileHoldsWhatItIsNamedAfter_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("held");
        const QStringList three = {"Solvan", "v7MuV5", "uKeg"};
        QTest::newRow("box current of three") << three << QList<int>{0, 1, 2} << 2 << QList<int>{2};
        QTest::newRow("LCD current of three") << three << QList<int>{2, 1, 0} << 0 << QList<int>{0};
        QTest::newRow("multi-use current, box first") << three << QList<int>{2, 1, 0} << 1 << QList<int>{1};
        QTest::newRow("two of a model and a box")
            << QStringList{"v7MuV5", "uKeg", "v7MuV5"} << QList<int>{0, 1, 2} << 2 << QList<int>{0, 2};
        QTest::newRow("two of one model") << QStringList{"v7MuV5", "v7MuV5"} << QList<int>{0, 1} << 1
                                          << QList<int>{0, 1};
    }
    void fileHoldsWhatItIsNamedAfter()
    {
        QFETCH(QStringList, models);
        QFETCH(QList<int>, selection);
        QFETCH(int, current);
        QFETCH(QList<int>, held);
        openModels(models);
        for (const QString& extension : {QStringLiteral(".txt"), QStringLiteral(".csv")}) {
            app->selectedLoggers = selection;
            app->currentLogger = current;
            MessageBoxDriver boxes;
            QAction* action = extension == ".txt" ? ui->m_actionSaveTextFile : ui->m_actionSaveExcelFile;
            action->setEnabled(true);
            action->trigger();
            const QStringList files = QDir(home).entryList({"*" + extension}, QDir::Files);
            QCOMPARE(files.size(), 1);
            QVERIFY2(files.first().startsWith(m_serials.at(current)), qPrintable(files.first()));
            const QString text = QString::fromLatin1(readFile(home + "/" + files.first()));
            QFile::remove(home + "/" + files.first());
            QStringList leftOut;
            for (int index : selection) {
                QCOMPARE(text.contains(m_serials.at(index)), held.contains(index));
                if (!held.contains(index))
                    leftOut << m_serials.at(index);
            }
            // One recording held: a reading in every row, no column of another's.
            if (held.size() == 1)
                QVERIFY(!text.contains(" - "));
            if (leftOut.isEmpty()) {
                QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            } else {
                QCOMPARE(boxes.texts.size(), 1);
                QVERIFY(boxes.texts.first().contains(m_serials.at(current)));
                for (const QString& serial : leftOut)
                    QVERIFY2(boxes.texts.first().contains(serial), qPrintable(boxes.texts.first()));
                QCOMPARE(boxes.formats.first(), Qt::PlainText);
            }
            // The Data tab still shows the whole selection.
            QCOMPARE(app->selectedLoggers, selection);
        }
    }

    // The PDF button writes the current recording's report, or the multi-logger report
    // of the multi-sensor LCD recordings, and says which selected recordings it left out.
    void pdfSaysWhatItLeftOut_data()
    {
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<bool>("multi");
        const QStringList three = {"Solvan", "v7MuV5", "uKeg"};
        QTest::newRow("box current of three") << three << QList<int>{0, 1, 2} << 2 << QList<int>{2} << false;
        QTest::newRow("multi-use current of two") << three << QList<int>{1, 0} << 1 << QList<int>{1} << false;
        QTest::newRow("one selected") << three << QList<int>{1} << 1 << QList<int>{1} << false;
        QTest::newRow("two multi-sensor LCD and a box")
            << QStringList{"v7LcdMu", "uKeg", "v7LcdMuH"} << QList<int>{0, 1, 2} << 2 << QList<int>{0, 2} << true;
        QTest::newRow("two multi-sensor LCD") << QStringList{"v7LcdMu", "v7LcdMuH"} << QList<int>{0, 1} << 0
                                              << QList<int>{0, 1} << true;
    }
    void pdfSaysWhatItLeftOut()
    {
        QFETCH(QStringList, models);
        QFETCH(QList<int>, selection);
        QFETCH(int, current);
        QFETCH(QList<int>, held);
        QFETCH(bool, multi);
        openModels(models);
        app->selectedLoggers = selection;
        app->currentLogger = current;
        MessageBoxDriver boxes;
        ui->m_actionSavePdfFile->setEnabled(true);
        ui->m_actionSavePdfFile->trigger();
        const QStringList files = QDir(home).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString text = pdfreadback::text(home + "/" + files.first());
        QCOMPARE(text.contains("# Loggers:"), multi);
        QStringList leftOut;
        for (int index : selection) {
            if (multi)
                QCOMPARE(text.contains(m_serials.at(index)), held.contains(index));
            if (!held.contains(index))
                leftOut << m_serials.at(index);
        }
        if (leftOut.isEmpty()) {
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            return;
        }
        QCOMPARE(boxes.texts.size(), 1);
        const QString said = boxes.texts.first();
        QVERIFY2(said.contains(multi ? "multi-logger report" : m_serials.at(current)), qPrintable(said));
        for (int index : selection)
            QCOMPARE(said.section("Left out:", 1).contains(m_serials.at(index)), !held.contains(index));
        QCOMPARE(boxes.formats.first(), Qt::PlainText);
    }
};

// A report reads rows of its own: made after a first export of the selection (one
// recording, or several merged), it is byte for byte the report made before any export,
// and the rows read after the export are those a build from scratch makes.
class TestReportAfterExport : public QObject, protected ExportWindow
{
    Q_OBJECT

    // The current recording's report by Save As, and File > Save PDF's (the multi-logger
    // report for several multi-sensor LCD recordings).
    QStringList reports()
    {
        MessageBoxDriver boxes;
        QStringList out;
        const QString chosen = testkit::home() + "/chosen.pdf";
        if (!window->SaveAs(chosen))
            return {"Save As failed"};
        out << digest(readFile(chosen));
        QFile::remove(chosen);
        ui->m_actionSavePdfFile->setEnabled(true);
        ui->m_actionSavePdfFile->trigger();
        const QStringList files = QDir(home).entryList({"*.pdf"}, QDir::Files);
        if (files.size() != 1)
            return out << "no single report: " + files.join(',');
        out << digest(readFile(home + "/" + files.first()));
        QFile::remove(home + "/" + files.first());
        return out;
    }
    void openWith(const QString& model, const QList<int>& selection, bool aligned)
    {
        openColouredWindow();
        app->setting.pdfstatus = PdfAddData;
        if (aligned)
            app->setting.dataStatus |= DataAlignFirstRecord;
        QVERIFY(open(model, 3));
        select(selection);
    }

private slots:
    void cleanup() { closeColouredWindow(); }

    void sameReportAfterExport_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<bool>("aligned");
        for (const char* model : {"v7LcdMuH", "v7LcdMuL", "v7MuHT", "Solvan", "uKeg"}) {
            QTest::addRow("%s, one recording", model) << model << QList<int>{1} << false;
            QTest::addRow("%s, merge", model) << model << QList<int>{2, 0} << false;
            QTest::addRow("%s, merge by record", model) << model << QList<int>{0, 1, 2} << true;
        }
    }
    void sameReportAfterExport()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, selection);
        QFETCH(bool, aligned);
        openWith(model, selection, aligned);
        const QStringList before = reports();
        closeColouredWindow();

        openWith(model, selection, aligned);
        QVERIFY(!exported(".txt").startsWith("no single export"));
        QVERIFY(!exported(".csv").startsWith("no single export"));
        // A recording alone: the exports wrote from its numbers; its rows, read after
        // them, are those a builder makes from scratch.
        if (selection.size() == 1)
            QCOMPARE(listsOf(*app->table), freshLists(app));
        QCOMPARE(reports(), before);
    }
};

// The first export of a recording alone writes from its numbers without making the
// table's rows, byte for byte the file its rows write: every model's recording with
// alarms, bookmarks and a second or light column, and the demo's recordings; TXT and
// CSV, with a decimal comma, in degrees F, across a change of the clock, and in UTF-8.
class TestExportWithoutRows : public QObject, protected ExportWindow
{
    Q_OBJECT

    // The recordings of the demo's volumes, each opened from its data file.
    bool openDemo()
    {
        const QString folder = sources + "/demo";
        QDir().mkpath(folder);
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"demo", folder});
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return false;
        QStringList files;
        QDirIterator it(folder, {"*.VTD", "*.LRX"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString& file : files)
            window->LoadFile({file});
        window->Timer();
        return files.size() >= 5 && app->loggerList.size() == files.size();
    }
    // The first line where two files differ, both ways.
    static QString firstDifference(const QByteArray& a, const QByteArray& b)
    {
        const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
        for (int i = 0; i < qMax(la.size(), lb.size()); ++i) {
            if (la.value(i) != lb.value(i))
                return QStringLiteral(": line %1: \"%2\" against \"%3\"")
                    .arg(i)
                    .arg(QString::fromLatin1(la.value(i)), QString::fromLatin1(lb.value(i)));
        }
        return QString();
    }
    // The file TableExport writes of the builder's rows at path, removed after reading.
    QByteArray written(CTable& builder, QList<int>* selection, const QString& extension)
    {
        const QString path = testkit::home() + "/both" + extension;
        if (!TableExport::save(path, selection, builder.exportRows, &builder.specRows, app->setting.csvSepIndex,
                               app->setting.csvDecIndex))
            return "not written";
        const QByteArray bytes = readFile(path);
        QFile::remove(path);
        return bytes;
    }

private slots:
    void init() { openExportWindow(); }
    void cleanup()
    {
        qputenv("TZ", "UTC");
        tzset();
        closeExportWindow();
    }

    void sameBytesAsTheRows_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("variant");
        for (const char* source : {"demo", "v7LcdMu", "v7LcdMuH", "v7LcdMuL", "v7LcdMuE", "Solvan", "v7MuV5", "v7MuHV5",
                                   "v7MuHT", "uKeg"}) {
            for (const char* variant : {"plain", "decimal comma", "fahrenheit", "clock change", "utf-8"})
                QTest::addRow("%s, %s", source, variant) << source << variant;
        }
    }
    void sameBytesAsTheRows()
    {
        QFETCH(QString, source);
        QFETCH(QString, variant);
        QTranslator translator;
        if (variant == "decimal comma") {
            app->setting.csvSepIndex = 0;
            app->setting.csvDecIndex = 1;
        } else if (variant == "fahrenheit") {
            app->setting.modeCelsius = false;
        } else if (variant == "clock change") {
            // The recordings' days lie across a summer time change of this zone.
            qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
            tzset();
        } else if (variant == "utf-8") {
            QVERIFY(translator.load(":/Lang/QuelvoManager_pl.qm"));
            QCoreApplication::installTranslator(&translator);
        }
        if (source == "demo")
            QVERIFY(openDemo());
        else
            QVERIFY(open(source, 2));
        for (int index = 0; index < app->loggerList.size(); ++index) {
            const QString name = QStringLiteral("%1 of %2").arg(index).arg(app->loggerList.at(index).strSerial);
            for (const QString extension : {".txt", ".csv"}) {
                select({index});
                // The menu's export leaves the rows unmade.
                const QByteArray menu = exported(extension);
                QVERIFY2(app->table->exportRows.linesToWrite() != nullptr, qPrintable(name));
                CTable builder(app);
                QList<int> selection{index};
                builder.PrepareLists(&selection);
                QVERIFY2(builder.exportRows.linesToWrite() != nullptr, qPrintable(name));
                const QByteArray fromNumbers = written(builder, &selection, extension);
                QVERIFY2(builder.exportRows.linesToWrite() != nullptr, qPrintable(name + ": made by the export"));
                // Read once, the rows are made and written from.
                QVERIFY(builder.exportRows.numbers());
                QVERIFY(!builder.exportRows.linesToWrite());
                const QByteArray fromRows = written(builder, &selection, extension);
                QVERIFY2(fromRows.count("\r\n") > 20, qPrintable(name + extension));
                QCOMPARE(fromRows.contains("-----"), source == "v7LcdMuE");
                QVERIFY2(fromNumbers == fromRows, qPrintable(name + extension + firstDifference(fromNumbers, fromRows)));
                QVERIFY2(menu == fromRows, qPrintable(name + extension + firstDifference(menu, fromRows)));
                QCOMPARE(fromRows.startsWith("\xEF\xBB\xBF"), variant == "utf-8");
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // Rows left to be made are those of the recording as it was built from: changed
    // since, it makes none of its new values as the build's (an export builds again).
    void rowsOfTheBuildOnly()
    {
        QVERIFY(open("v7LcdMuH", 1));
        select({0});
        QList<int> selection{0};
        app->table->PrepareLists(&selection);
        QVERIFY(app->table->exportRows.linesToWrite());
        app->loggerList[0].yData[0][7] += 3.0;
        QVERIFY(app->table->exportRows.list().isEmpty());
        QCOMPARE(exported(".txt"), fresh(".txt"));
        QCOMPARE(app->table->exportRows.size(), kSamples);
        QCOMPARE(listsOf(*app->table), freshLists(app));
    }
};

BRELVANA_TEST(TestExportBytes)
BRELVANA_TEST(TestExportLetters)
BRELVANA_TEST(TestExportFollowsChanges)
BRELVANA_TEST(TestKeptTables)
BRELVANA_TEST(TestOneTableAfterAnother)
BRELVANA_TEST(TestKeptValueTexts)
BRELVANA_TEST(TestExportModels)
BRELVANA_TEST(TestReportAfterExport)
BRELVANA_TEST(TestExportWithoutRows)
#include "tst_exportrows.moc"
