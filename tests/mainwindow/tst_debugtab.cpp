// The Debug tab's handlers and the dock's Refresh button on downloaded loggers.
#include "clock.h"
#include "cpdf.h"
#include "loggercommands.h"
#include "loggertype.h"
#include "pdfreadback.h"
#include "recordingfixture.h"
#include "ui_mainwindow.h"
#include "urlopener.h"

#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QListWidget>
#include <QStatusBar>

namespace {
// A file that is missing or can't be opened reads as empty, so a startsWith check on it fails as a
// plain mismatch. Read in binary, so the \r\n the tests compare stays as it lies on disk.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Copies the texts in row order, so a test can compare the whole list at once and notice an extra,
// missing or reordered line.
QStringList lines(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
// Every command file of the volumes, by path.
QMap<QString, QByteArray> commandFiles()
{
    // Keyed and sorted by path: two snapshots are equal only if the same files exist with the same
    // bytes, whatever order the iterator finds them in.
    QMap<QString, QByteArray> files;
    QDirIterator it(testkit::volumes(), {"CMD.TXT"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = contents(path);
    }
    return files;
}
}  // namespace

// Each test makes its own fixture::Window, lays out its loggers and downloads them before it
// clicks anything; the number given to download() matches the loggers laid out. Results are read
// from what the handlers leave behind: command files on the volumes, files in the home folder, the
// debug list and the application's state.
class TestDebugTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, also one that a failed check left early, so a pinned time doesn't
    // reach the next test.
    void cleanup() { Clock::unpin(); }

    // The expected command holds the pinned time in hex: 14:05:09 gives 0E 05 09, and the final 15
    // is 21, for 2021. Day and month are both 3, so the 03 bytes between don't show which comes
    // first.
    void syncTime()
    {
        fixture::Window w;
        const QString data = fixture::layOut("v7LcdMuH", "G0000001", fixture::ramp(3));
        QVERIFY(w.download(1));
        // Pinned before the click, since the handler takes the time while it runs.
        Clock::pin(QDateTime(QDate(2021, 3, 3), QTime(14, 5, 9)));
        w.window->Form()->m_pushButtonDebugSyncTime->click();
        QVERIFY(contents(LoggerCommands::commandFile(data)).startsWith(".310E050903030315\r\n"));
        // Compared as a whole: the command is listed once, with its line ending, and nothing else
        // is listed.
        QCOMPARE(lines(w.window->Form()->m_listWidgetDebugInfo), QStringList(".310E050903030315\r\n"));
    }

    // Without a current recording the handlers that need one do nothing.
    void nothingWithoutARecording()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000002", fixture::ramp(3));
        QVERIFY(w.download(1));
        // The recording stays in loggerList; only the current index says there is none. The
        // handlers therefore have to go by currentLogger, not by whether the list is empty.
        w.app->currentLogger = -1;
        // Taken after the download, so that only what the clicks write could make a difference.
        const QMap<QString, QByteArray> before = commandFiles();
        QListWidget* list = w.window->Form()->m_listWidgetDebugInfo;
        // This row shows both that the list isn't cleared and that nothing is added to it.
        list->addItem("kept");
        for (QPushButton* b : {w.window->Form()->m_pushButtonDebugSyncTime, w.window->Form()->m_pushButtonDebugSyncRTC,
                               w.window->Form()->m_pushButtonDebugReadCmd, w.window->Form()->m_pushButtonDebugReset,
                               w.window->Form()->m_pushButtonDebugStop, w.window->Form()->m_pushButtonDebugCreatePDF,
                               w.window->Form()->m_pushButtonDebugSavePDF, w.window->Form()->m_pushButtonDebugCheckCSV})
            b->click();
        QCOMPARE(commandFiles(), before);
        QCOMPARE(lines(list), QStringList("kept"));
        // The path createPdf expects its PDF at.
        QVERIFY(!QFile::exists(QDir::homePath() + "/abcd.pdf"));
    }

    // "served" says whether Reset and Stop write a command for the model. For the other models the
    // command files must stay byte for byte as the download left them.
    void resetAndStop_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("served");
        QTest::newRow("multi-use") << "v7MuH" << true;
        QTest::newRow("single-sensor LCD") << "Solvan" << false;
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH" << true;
        QTest::newRow("box") << "uKeg" << false;
    }
    void resetAndStop()
    {
        QFETCH(QString, model);
        QFETCH(bool, served);
        fixture::Window w;
        const QString data = fixture::layOut(model, "G0000003", fixture::ramp(3));
        QVERIFY(w.download(1));
        const QMap<QString, QByteArray> before = commandFiles();
        w.window->Form()->m_pushButtonDebugReset->click();
        if (!served) {
            // Checked after each button, so a failure tells which of the two wrote something.
            QCOMPARE(commandFiles(), before);
            w.window->Form()->m_pushButtonDebugStop->click();
            QCOMPARE(commandFiles(), before);
            return;
        }
        // Only the start is compared; what follows the command in the file is left open.
        QVERIFY(contents(LoggerCommands::commandFile(data)).startsWith(".FF\r\n"));
        w.window->Form()->m_pushButtonDebugStop->click();
        // Stop comes after Reset on the same file, so its command has to take the place of .FF at
        // the start; appended after it, this check would fail.
        QVERIFY(contents(LoggerCommands::commandFile(data)).startsWith(".0E00\r\n"));
    }

    // The logger answers the clock command; its answer is read back into the list.
    void syncRtcReadsTheAnswer()
    {
        fixture::Window w;
        const QString data = fixture::layOut("v7LcdMuH", "G0000004", fixture::ramp(3));
        QVERIFY(w.download(1));
        // Reading first puts one row in the list, the base for the count after the clock command.
        w.window->Form()->m_pushButtonDebugReadCmd->click();
        QListWidget* list = w.window->Form()->m_listWidgetDebugInfo;
        QCOMPARE(list->count(), 1);
        QVERIFY(!list->item(0)->text().isEmpty());
        w.window->Form()->m_pushButtonDebugSyncRTC->click();
        // The clock isn't pinned here, so only the command's first characters can be compared, the
        // same ones syncTime expects.
        QVERIFY(contents(LoggerCommands::commandFile(data)).startsWith(".31"));
        // One row more than before: the answer is added below the earlier row, which isn't
        // cleared.
        QCOMPARE(list->count(), 2);
    }

    // The template is written to the home folder, located and handed to the viewer.
    void createPdf_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-use") << "v7MuH";
        QTest::newRow("single-sensor LCD") << "Solvan";
        QTest::newRow("multi-sensor LCD") << "v7LcdMuH";
        QTest::newRow("box") << "uKeg";
    }
    void createPdf()
    {
        QFETCH(QString, model);
        fixture::Window w;
        fixture::layOut(model, "G0000005", fixture::ramp(3));
        QVERIFY(w.download(1));
        QList<QUrl> opened;
        // Takes the place of the real viewer, so the test starts no program; returning true
        // reports the URL as opened.
        UrlOpener::replace([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        w.window->Form()->m_pushButtonDebugCreatePDF->click();
        // Put back before the checks: a failed one returns from the test, and the replacement
        // would then keep a reference to the destroyed local list.
        UrlOpener::replace(nullptr);
        const QString path = QDir::homePath() + "/abcd.pdf";
        QVERIFY(contents(path).startsWith("%PDF-"));
        // Exactly one URL, so opening the file twice fails as well.
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(path)}));
        QString recorded;
        // The lambda is generic because the driver's type depends on the model. The path must be
        // recorded in the driver too, not only handed to the viewer.
        RecordingDrivers::with(w.app->loggerList[0], [&](auto& d) { recorded = d.pdfFilePath; });
        QCOMPARE(recorded, path);
    }

    void showAndGetFromConfig()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000006", fixture::ramp(3));
        QVERIFY(w.download(1));
        Ui::MainWindow* ui = w.window->Form();
        ui->m_pushButtonDebugShow->click();
        // The full list again: Show gives this one line, and a change of the printed number fails
        // here.
        QCOMPARE(lines(ui->m_listWidgetDebugInfo), QStringList("loggerInternalStruct:784"));
        // Pinned only for the next click, which fills the batch date from the current day.
        Clock::pin(QDateTime(QDate(2025, 6, 30), QTime(8, 0)));
        ui->m_pushButtonDebugGetFromConfig->click();
        QCOMPARE(ui->m_lineEditDebugStatementBatchName->text(), ui->m_lineEditConfDeviceName->text());
        QCOMPARE(ui->m_lineEditDebugStatementBatchSerial->text(), QString("G0000006"));
        QCOMPARE(ui->m_dateEditDebugStatementBatchDate->date(), QDate(2025, 6, 30));
    }

    // Each row gives the contents of two history files and the line that must come out as newest.
    // An empty "newest" means that no line of this logger was found.
    void checkCsv_data()
    {
        QTest::addColumn<QStringList>("first");   // lines of prod/2024.csv
        QTest::addColumn<QStringList>("second");  // lines of prod/old/2023.csv
        QTest::addColumn<QString>("newest");
        const QString s = "G0000007";
        // The expected line has the later date but the earlier time of day, 09:00 against 10:00,
        // so comparing times alone would pick the wrong one.
        QTest::newRow("colons") << QStringList{"10:00:00 01/02/2024," + s + ",PASS", "09:00:00 05/02/2024," + s + ",PASS"}
                                << QStringList{"11:00:00 01/01/2023," + s + ",FAIL"} << "09:00:00 05/02/2024," + s + ",PASS";
        // The time is written with slashes and the line lies in the subfolder's file; it must
        // still be read and win over the line with colons.
        QTest::newRow("slashes newest") << QStringList{"10:00:00 01/02/2024," + s + ",PASS"}
                                        << QStringList{"12/30/00 02/02/2024," + s + ",LATE"} << "12/30/00 02/02/2024," + s + ",LATE";
        // The unreadable line comes first in the file, so taking the first match without a valid
        // date would show up here.
        QTest::newRow("unreadable date never newest") << QStringList{"tomorrow," + s + ",X", "08:00:00 01/01/2024," + s + ",OK"}
                                                      << QStringList() << "08:00:00 01/01/2024," + s + ",OK";
        QTest::newRow("no line of this logger") << QStringList{"10:00:00 01/02/2024,OTHER,PASS"} << QStringList() << "";
    }
    void checkCsv()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, newest);
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000007", fixture::ramp(3));
        QVERIFY(w.download(1));
        const QString prod = testkit::root() + "/prod";
        QDir().mkpath(prod + "/old");
        // Writes rows with \r\n endings; with no rows the file holds a single empty line, which
        // the handler must cope with.
        auto write = [](const QString& path, const QStringList& rows) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write((rows.join("\r\n") + "\r\n").toLatin1());
        };
        write(prod + "/2024.csv", first);
        write(prod + "/old/2023.csv", second);
        w.app->setting.prodPath = prod;
        w.window->Form()->m_pushButtonDebugCheckCSV->click();
        const QStringList out = lines(w.window->Form()->m_listWidgetDebugInfo);
        QCOMPARE(out.first(), QString("CheckCSV"));
        // Both files are named in the output, the one in the subfolder and one without a matching
        // line included.
        QVERIFY(out.contains(prod + "/2024.csv"));
        QVERIFY(out.contains(prod + "/old/2023.csv"));
        // The result closes the list; with no match it is the bare arrow "-->".
        QCOMPARE(out.last(), "-->" + newest);
        // Each line of this logger is listed behind a tab, not just the newest. Lines of other
        // serials aren't checked.
        for (const QString& row : first + second) {
            if (row.contains("G0000007"))
                QVERIFY(out.contains("\t" + row));
        }
    }

    // A batch from "ABCD0005", three statements: one file per serial.
    void statementBatch()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000010", fixture::ramp(3));
        QVERIFY(w.download(1));
        Ui::MainWindow* ui = w.window->Form();
        ui->m_lineEditDebugStatementBatchName->setText("v7LcdMuH");
        ui->m_lineEditDebugStatementBatchSerial->setText("ABCD0005");
        ui->m_lineEditDebugStatementBatchNumber->setText("3");
        ui->m_pushButtonDebugCreateStatementBatch->click();
        for (const char* serial : {"ABCD0005", "ABCD0006", "ABCD0007"}) {
            const QString path = QDir::homePath() + "/BrelvanaStatementOfAccuracy_" + serial + ".pdf";
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY(pdfreadback::text(path).contains(serial));
        }
        // Counting starts at the given serial itself: 3 from 0005 ends at 0007, so 0008 would be
        // one too many.
        QVERIFY(!QFile::exists(QDir::homePath() + "/BrelvanaStatementOfAccuracy_ABCD0008.pdf"));
        QCOMPARE(ui->m_listWidgetDebugInfo->count(), 0);
    }

    // Three recordings: the lot's list holds three serials, each followed by a comma;
    // a single statement takes the recording's own serial whatever its model.
    void statementForLotAndSingle()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000011", fixture::ramp(3));
        fixture::layOut("Solvan", "G0000012", fixture::ramp(3));
        fixture::layOut("uKeg", "G0000013", fixture::ramp(3));
        QVERIFY(w.download(3));
        QCOMPARE(w.window->DebugLotSerials().count(','), 3);
        QVERIFY(w.window->DebugLotSerials().endsWith(','));
        Ui::MainWindow* ui = w.window->Form();
        ui->m_lineEditDebugStatementBatchName->setText("Lot");
        // The slash can't stand in a file name, so the file is expected under LOT_1.
        ui->m_lineEditDebugStatementBatchSerial->setText("LOT/1");
        ui->m_pushButtonDebugCreateStatementForLot->click();
        const QString lot = QDir::homePath() + "/BrelvanaStatementOfAccuracy_LOT_1.pdf";
        QVERIFY(QFile::exists(lot));
        const QString text = pdfreadback::text(lot);
        for (const char* serial : {"G0000011", "G0000012", "G0000013"})
            QVERIFY(text.contains(serial));

        // Finds the recording by its type, so the test doesn't depend on the order in which the
        // three were downloaded.
        for (int i = 0; i < 3; ++i) {
            if (w.app->loggerList.at(i).loggerType == LoggerTypeV7Lcd)
                w.app->currentLogger = i;
        }
        ui->m_pushButtonDebugCreateStatement->click();
        // The batch serial field still holds "LOT/1", so finding G0000012 shows that the serial
        // came from the current recording.
        QVERIFY(pdfreadback::text(QDir::homePath() + "/Statement.pdf").contains("G0000012"));
    }

    // The hidden Debug action opens the developer's recording through the Open path.
    void debugActionOpensTheDeveloperRecording()
    {
        fixture::Window w;
        fixture::layOut("Solvan", "G0000009", fixture::ramp(4));
        QVERIFY(w.download(1));
        QDir().mkpath(QDir::homePath() + "/BrelvanaDebug");
        const QString path = QDir::homePath() + "/BrelvanaDebug/logger.vtd";
        // The file has to exist before the action is triggered, so a downloaded recording is saved
        // there first.
        RecordingDrivers::with(w.app->loggerList[0], [&](auto& d) { QVERIFY(d.SaveLoggerFile(path)); });
        w.window->Form()->m_actionDebug->trigger();
        // The opened file is added after the downloaded recording and doesn't replace it.
        QCOMPARE(w.app->loggerList.size(), 2);
        QCOMPARE(w.app->loggerList.at(1).strPath, path);
    }

    // The dock's Refresh: the live line, then the recording read again from its logger.
    void refreshButton()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000008", fixture::ramp(3));
        QVERIFY(w.download(1));
        w.window->Form()->m_pushButtonRefreshVTD->click();
        // Only the beginning of the message is fixed; the rest is left open.
        QVERIFY(w.window->statusBar()->currentMessage().startsWith("Reload Logger: "));
    }
    // Save All Files: every open recording, made current through the tree in turn,
    // is saved as a recording file in the home folder.
    void saveAllFiles()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000021", fixture::ramp(3));
        fixture::layOut("Solvan", "G0000022", fixture::ramp(4));
        fixture::layOut("uKeg", "G0000023", fixture::ramp(5));
        QVERIFY(w.download(3));
        w.window->Form()->m_pushButtonDebugSaveAllFiles->click();
        // Looks in the home folder itself, not in subfolders, so a recording in BrelvanaDebug
        // isn't counted.
        QStringList saved = QDir(QDir::homePath()).entryList({"*.vtd"}, QDir::Files, QDir::Name);
        QCOMPARE(saved.size(), 3);
        for (const char* serial : {"G0000021", "G0000022", "G0000023"})
            QVERIFY2(!saved.filter(serial).isEmpty(), serial);
        // The handler goes through the tree from item to item, so the selection ends on the last
        // of the three, index 2.
        QCOMPARE(w.window->Form()->m_treeWidgetLogger->currentItem(), w.window->Form()->m_treeWidgetLogger->topLevelItem(2));
    }

    // Quality and heat reports: one per open recording, each with the newest
    // production-history line of its own serial.
    void productionReports_data()
    {
        // "button" is the widget's object name, looked up with findChild, so it has to match the
        // name in the form exactly.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("title");
        QTest::newRow("quality") << "m_pushButtonDebugCreateQualityReport" << "QualityReport_" << "Quality Report";
        QTest::newRow("heat") << "m_pushButtonDebugCreateHeatReport" << "QuelvoVirusHeatTreatProtocolReport_"
                              << "Quelvo Virus Heat Treat Protocol";
    }
    void productionReports()
    {
        QFETCH(QString, button);
        QFETCH(QString, prefix);
        QFETCH(QString, title);
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000031", fixture::ramp(3));
        fixture::layOut("Solvan", "G0000032", fixture::ramp(3));
        QVERIFY(w.download(2));
        const QString prod = testkit::root() + "/prod";
        QDir().mkpath(prod);
        QFile history(prod + "/2026.csv");
        QVERIFY(history.open(QIODevice::WriteOnly));
        // G0000031 has two lines, of 01/12/2026 and 11/12/2026, so its report must show the
        // second. G0000032 has one, which must not end up in the other's report.
        history.write("14:03:22 01/12/2026,v7LcdMuH,G0000031,Demo,6.03,T1.pdf,Yes,-,Yes,-,14:01:00 01/12/2026,OK,3.05,1.26.01,YES\r\n"
                      "14:03:22 11/12/2026,v7LcdMuH,G0000031,Demo,6.03,T1.pdf,Yes,-,Yes,-,14:01:00 11/12/2026,OK,3.05,1.26.01,YES\r\n"
                      "09:00:00 07/12/2026,Solvan,G0000032,Demo,6.03,T1.pdf,Yes,-,Yes,-,08:59:00 07/12/2026,OK,3.05,1.26.01,YES\r\n");
        // Closed before the click: until then the lines may still sit in the write buffer, and the
        // handler would read an incomplete file.
        history.close();
        w.app->setting.prodPath = prod;
        w.window->findChild<QPushButton*>(button)->click();
        QCOMPARE(w.window->Form()->m_listWidgetDebugInfo->count(), 0);
        const QMap<QString, QString> testDates{{"G0000031", "11/12/2026"}, {"G0000032", "07/12/2026"}};
        for (const QString& serial : testDates.keys()) {
            const QString path = QDir::homePath() + "/" + prefix + serial + ".pdf";
            QCOMPARE(pdfreadback::qpdfCheck(path), 0);
            const QString text = pdfreadback::text(path);
            QVERIFY2(text.contains(title), qPrintable(text));
            QVERIFY2(text.contains(serial), qPrintable(text));
            // Only the quality report is checked for the date of the chosen history line; for the
            // heat report, title and serial are enough.
            if (prefix == "QualityReport_")
                QVERIFY2(text.contains(testDates[serial]), qPrintable(text));
        }
    }

    // Without a current recording the reports write nothing.
    void reportsNeedARecording()
    {
        fixture::Window w;
        fixture::layOut("v7LcdMuH", "G0000033", fixture::ramp(3));
        QVERIFY(w.download(1));
        w.app->currentLogger = -1;
        // The names are compared with those found before, not with an empty list, so PDFs already
        // in the home folder don't matter.
        const QStringList before = QDir(QDir::homePath()).entryList({"*.pdf"}, QDir::Files);
        w.window->Form()->m_pushButtonDebugCreateQualityReport->click();
        w.window->Form()->m_pushButtonDebugCreateHeatReport->click();
        QCOMPARE(QDir(QDir::homePath()).entryList({"*.pdf"}, QDir::Files), before);
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp needs its
// meta-object code compiled in the same unit.
BRELVANA_TEST(TestDebugTab)
#include "tst_debugtab.moc"
