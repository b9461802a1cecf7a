// Production runs end to end: loggers laid out by tools/loggervolume with the
// firmware player answering as a process, the application's real poll and timers,
// the vendor server as a local HTTP server, the clock pinned.
#include "appinfo.h"
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cchamber.h"
#include "cfile.h"
#include "cproduction.h"
#include "firmwarebuilder.h"
#include "recordjournal.h"
#include "imagebuilder.h"
#include "livestation.h"
#include "loggervolume.h"
#include "messageboxdriver.h"
#include "productionmodel.h"
#include "protectedfolders.h"
#include "refusedwrites.h"
#include "settingstruct.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "writtenfile.h"
#include "writetrace.h"
#include "../app/storefixture.h"
#include "../devices/filebytes.h"

#include <QDir>
#include <QProcess>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>

namespace {
const QDateTime kNow(QDate(2025, 11, 3), QTime(14, 15, 0));
// Generous for a loaded machine; the waits end as soon as the step is reached.
constexpr int RunMs = 150000;
// Set in the child a test runs with the failing sync preloaded.
const char* const kSyncFailChild = "BRELVANA_PRODUCTION_SYNC_FAIL_CHILD";

QByteArray calFile(const QString& sensor)
{
    return "[Settings]\nappVersion=1.26.01\nsensorId=" + sensor.toLatin1() +
           "\ncalDate=03/03/2025\ncalDue=03/03/2026\ncalNbPoint=3\n"
           "calRef0=0\ncalRef1=20\ncalRef2=40\ncalLogg0=0.1\ncalLogg1=20.2\ncalLogg2=40.3\n"
           "calCoeff0=0.001\ncalCoeff1=-0.02\ncalCoeff2=0.3\ncalNbPointHum=0\n";
}

// A recording file of a model to configure loggers from.
QString templateOf(const QString& model, const QString& description)
{
    const QString root = testkit::root() + "/templates";
    QDir().mkpath(root);
    LoggerVolume::Params p;
    p.label = model;
    p.model = model;
    p.serial = "T0000001";
    p.description = description;
    p.temperatures = {20.5, 21.0};
    if (LoggerVolume::isMultiUse(model))
        p.hardware = 1;
    return LoggerVolume::layOut(root, p);
}

QStringList logRows(const QString& prodPath)
{
    const QStringList logs = QDir(prodPath).entryList({"*_2025.csv"}, QDir::Files);
    if (logs.size() != 1)
        return {};
    QFile f(QDir(prodPath).filePath(logs.first()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList rows = QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    if (!rows.isEmpty())
        rows.removeFirst();  // the header
    return rows;
}
}  // namespace

class TestProductionRun : public QObject
{
    Q_OBJECT
    TestHttpServer server;
    QString prodPath;

    // A multi-sensor LCD humidity logger (firmware 6.01a) with its player.
    static QString layOutLcdMu(LiveStation* station, const QString& serial, const QDateTime& clock,
                               int hardware = 6)
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = serial;
        p.hardware = quint8(hardware);
        p.firmware = 1;
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {44.0, 45.0, 46.0};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        if (path.isEmpty() || !writeFile(path, ImageBuilder(readFile(path)).u8(286, 'a').bytes()))
            return QString();
        // The live line the logger keeps in its command file, with its clock.
        if (!LoggerVolume::answerCommand(QFileInfo(path).absolutePath(), clock, 21.5, 45.2))
            return QString();
        return station->play(QFileInfo(path).absolutePath(), 3000, clock) ? path : QString();
    }

    // Timers still: the test drives every tick.
    static void quietStation(LiveStation* station)
    {
        station->app->timer1Sec->stop();
        station->window->Dispatcher()->stop();
        station->window->SecondTimer()->stop();
        station->app->production->StepTimer()->stop();
    }

    // Production on for a run; a null device name keeps the one the tab shows.
    void startProduction(LiveStation* station, quint32 bits, const QString& deviceName = "v7LcdMu")
    {
        settingStruct& s = station->app->setting;
        // The logger clock is kept in this zone's wall time; tests run in UTC.
        s.timeZone = "UTC";
        s.prodPath = prodPath;
        if (!deviceName.isNull())
            s.prodDeviceName = deviceName;
        s.prodSerial = "LMFB0012";
        s.prodTempMin = "-10";
        s.prodTempMax = "40";
        s.prodHumMin = "0";
        s.prodHumMax = "100";
        s.prodStatus = bits | ProdEnable;
        Ui::MainWindow* ui = station->window->Form();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        station->window->UpdateControls();
    }
    static QString info(LiveStation* station) { return station->window->Form()->m_labelProdInfo->text(); }
    // A multi-sensor LCD logger without a player, plugged in and run to its result:
    // the result, or empty when it could not be laid out.
    static QString runPlainLogger(LiveStation* station)
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        if (LoggerVolume::layOut(testkit::volumes(), p).isEmpty())
            return QString();
        station->app->Timer1Sec();
        CProduction* production = station->app->production;
        for (int i = 0; i < 40 && !info(station).startsWith("ERROR") && !info(station).startsWith("Done"); ++i)
            production->Process(0);
        return info(station);
    }

    // A multi-sensor LCD logger plugged in, run to its result and unplugged: the result,
    // or what went wrong.
    static QString runAndUnplug(LiveStation* station, const QString& serial)
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = serial;
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        if (data.isEmpty())
            return QString("no volume");
        CProduction* production = station->app->production;
        station->window->Form()->m_labelProdInfo->clear();
        station->app->Timer1Sec();
        for (int i = 0; i < 60 && !info(station).startsWith("Done") && !info(station).startsWith("ERROR"); ++i)
            production->Process(0);
        const QString result = info(station);
        if (production->ResultLine() != result)
            return "result line differs: " + production->ResultLine();
        QDir(QFileInfo(data).absolutePath()).removeRecursively();
        station->app->Timer1Sec();
        production->Process(0);
        return result;
    }
    // The production log entries of the audit trail's day, from the character at on.
    static QStringList logEntries(LiveStation* station, int at = 0)
    {
        const QString day = station->app->userAdmin->ReadAudit(Clock::now().date()).mid(at);
        return day.split('\n', Qt::SkipEmptyParts).filter("Production log: ");
    }
    // A station whose acts are on the record (a user logged in), its timers still, its
    // runs checking the history only.
    void startRecordedStation(LiveStation* station)
    {
        quietStation(station);
        station->app->userAdmin->loggedUser = 0;
        startProduction(station, ProdCheckHistory);
    }

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        testkit::clearVolumes();
        prodPath = testkit::root() + "/prod";
        QDir(prodPath).removeRecursively();
        QDir().mkpath(prodPath);
        server.clearReplies();
        server.clearRequests();
        Clock::pin(kNow);
    }
    void cleanup() { Clock::unpin(); }

    // The whole run: files, sensor and clock checks, the firmware upgrade in its own
    // dialog, template, calibration from the server, configuration, double check,
    // history, result line, log row and the next serial and position.
    void multiSensorLcdRun()
    {
        LiveStation station;
        MessageBoxDriver boxes;
        server.setReply("/Brelvana/calCert/LMFB0012.ini", calFile("LMFB0012"));
        server.setReply("/update.php", "Desc=Fridge line %&% CalDate=1-2-2026 %&% CalDue=1-2-2027");
        const QByteArray package = FirmwareBuilder::familyImage(CFirmwareImage::Pic24, 0x12, 6, 3, 'B');
        server.setReply("/Quelvo/firmware/v7LcdMu_6_03B.vkx", package);
        CMainApp* app = station.app;
        app->downloadFileName = "v7LcdMu_6_03B.vkx";
        QVERIFY(app->DownloadFromServer(ServerRequestFileDownloadV7LcdMu,
                                        server.baseUrl() + "/Quelvo/firmware/v7LcdMu_6_03B.vkx"));
        QTRY_VERIFY_WITH_TIMEOUT(app->serverFlags & ServerFlagFileWritten, 60000);
        app->serverFlags &= ~quint32(ServerFlagFileWritten);

        settingStruct& s = app->setting;
        s.prodTemplate = templateOf("v7LcdMuH", "Fridge line");
        s.prodFirmwarePath = app->downloadFilePath;
        s.prodVersion = "6.03B";
        Ui::MainWindow* ui = station.window->Form();
        // A chamber of two levels: positions run from level 0 to 2.
        app->chamber->levelCount = 2;
        startProduction(&station, ProdSaveVtd | ProdSaveLoggerPdf | ProdConfigure | ProdUpgradeFirmware
                                      | ProdSerialNumber | ProdReadSensor | ProdCheckVersion | ProdDoubleCheck
                                      | ProdGetCalibration | ProdCheckTime | ProdCheckHistory | ProdCalPos);
        ui->m_spinBoxProdCalCol->setValue(3);
        ui->m_spinBoxProdCalRow->setValue(7);
        ui->m_spinBoxProdCalLevel->setValue(1);
        QCOMPARE(ui->m_spinBoxProdCalLevel->value(), 1);
        const QString data = layOutLcdMu(&station, "LMFB0001", kNow);
        QVERIFY(!data.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(info(&station).startsWith("Done") || info(&station).startsWith("ERROR"), RunMs);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
        QCOMPARE(info(&station), QString("Done...T=21.5 H=45.2 Double Check: OK His:OK"));
        QCOMPARE(app->production->ResultLine(), info(&station));

        QStringList files = QDir(prodPath).entryList(QDir::Files, QDir::Name);
        QVERIFY2(files.contains("LMFB0012_20251103_141500_10x24_(3,7,1).vtd"), qPrintable(files.join(' ')));
        QVERIFY2(files.contains("LMFB0012_logger_20251103_141500.pdf"), qPrintable(files.join(' ')));
        const QStringList rows = logRows(prodPath);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().contains("LMFB0012") && rows.first().contains("6.03B") && rows.first().endsWith("YES"),
                 qPrintable(rows.first()));
        QCOMPARE(s.prodSerial, QString("LMFB0013"));
        QCOMPARE(ui->m_spinBoxProdCalCol->value(), 3);
        QCOMPARE(ui->m_spinBoxProdCalRow->value(), 8);
        QCOMPARE(ui->m_spinBoxProdCalLevel->value(), 1);

        // Its calibration file and certificate dates were asked for under the run's serial.
        QStringList asked;
        for (const RecordedRequest& r : server.requests())
            asked << QString::fromLatin1(r.target);
        QVERIFY2(asked.contains("/Brelvana/calCert/LMFB0012.ini"), qPrintable(asked.join(' ')));
        QVERIFY2(asked.filter("/update.php").filter("LMFB0012").size() >= 1, qPrintable(asked.join(' ')));

        // The logger: upgraded once, configured from the template with the run's serial.
        const QString played = station.playerOutput();
        QCOMPARE(played.count("upgraded to 6.03B"), 1);
        const QByteArray header = readFile(data);
        QCOMPARE(ProductionModel::ImageText(header, 181, 17), QString("LMFB0012"));
        QCOMPARE(ProductionModel::ImageText(header, 198, 33), QString("Fridge line"));
        QCOMPARE(quint8(header.at(2)), quint8(6));
        QCOMPARE(quint8(header.at(3)), quint8(3));
        QCOMPARE(app->production->CurrentStep(), 0);
        // The firmware dialog closed itself.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!(w->inherits("CFirmware") && w->isVisible()));
    }

    // The calibration from the server must be this logger's: a file for another sensor
    // ends the run as a missing one does, before anything is configured with the
    // calibration the settings held.
    void calibrationFromServerMustFit_data()
    {
        QTest::addColumn<QByteArray>("served");  // empty: the server has none
        QTest::addColumn<QString>("how");        // "flood": past its cap; "trickle": a byte at a time
        QTest::addColumn<QString>("result");
        QTest::newRow("another logger's file") << calFile("LMFB0999") << "" << "ERROR: Calibration file not taken...";
        QTest::newRow("no file") << QByteArray() << "" << "ERROR: Calibration file not found...";
        QTest::newRow("a reply past its cap")
            << QByteArray() << "flood"
            << QString("ERROR: Calibration file could not be fetched from the server: the server's reply is larger "
                       "than %1 bytes").arg(CMainApp::ReplyCap(ServerRequestCalFile));
        QTest::newRow("a trickling reply")
            << calFile("LMFB0001") << "trickle"
            << "ERROR: Calibration file could not be fetched from the server: no complete answer from the server "
               "within 2 s";
    }
    void calibrationFromServerMustFit()
    {
        QFETCH(QByteArray, served);
        QFETCH(QString, how);
        QFETCH(QString, result);
        LiveStation station;
        MessageBoxDriver boxes;
        const QByteArray path = "/Brelvana/calCert/LMFB0001.ini";
        if (how == "flood")
            server.setFlood(path, 64 * 1024 * 1024);
        else if (how == "trickle")
            server.setTrickle(path, served, 100);
        else if (!served.isEmpty())
            server.setReply(path, served);
        // Only the cap and the deadline may end the bounded rows.
        station.app->serverTimeoutMs = 600000;
        station.app->serverDeadlineMs = 2000;
        startProduction(&station, ProdConfigure | ProdGetCalibration);
        station.app->setting.prodTemplate = templateOf("v7LcdMuH", "Fridge line");
        const QString data = layOutLcdMu(&station, "LMFB0001", kNow);
        QVERIFY(!data.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(info(&station).startsWith("Done") || info(&station).startsWith("ERROR"), RunMs);
        QCOMPARE(info(&station), result);
        QTRY_COMPARE(station.app->production->CurrentStep(), 0);
        // Not configured: the logger keeps its own description.
        QCOMPARE(ProductionModel::ImageText(readFile(data), 198, 33), QString("Demo logger"));
    }

    // The failures of a run: the first failed check ends it through "ERROR...", with
    // its own warning box where it has one, and the serial stays.
    void failures_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<uint>("bits");
        QTest::addColumn<int>("clockOffset");
        QTest::addColumn<QString>("tempMax");
        QTest::addColumn<QString>("templateModel");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("language");  // of the interface, whose decimal sign the limits may use
        const int english = 3, german = 2;
        const uint sensor = ProdReadSensor;
        QTest::newRow("record count below the minimum")
            << "v7LcdMuH" << "v7LcdMu" << uint(ProdCheckNbRecMin) << 0 << "40" << "" << "ERROR... Not enough data" << ""
            << english;
        QTest::newRow("clock 59 s behind passes")
            << "v7LcdMuH" << "v7LcdMu" << (sensor | ProdCheckTime) << -59 << "40" << "" << "Done...T=21.5 H=45.2" << ""
            << english;
        QTest::newRow("clock 60 s behind fails")
            << "v7LcdMuH" << "v7LcdMu" << (sensor | ProdCheckTime) << -60 << "40" << ""
            << "ERROR...T=21.5 H=45.2 03/11/25 14:14:00, 60s"
            << "Logger's Date and Time=03/11/25 14:14:00\nis wrong: 60sec." << english;
        QTest::newRow("clock 60 s ahead fails")
            << "v7LcdMuH" << "v7LcdMu" << (sensor | ProdCheckTime) << 60 << "40" << ""
            << "ERROR...T=21.5 H=45.2 03/11/25 14:16:00, -60s"
            << "Logger's Date and Time=03/11/25 14:16:00\nis wrong: -60sec." << english;
        QTest::newRow("temperature out of range")
            << "v7LcdMuH" << "v7LcdMu" << sensor << 0 << "20" << "" << "ERROR...T=21.5 H=45.2"
            << QString::fromUtf8("Temperature ERROR = 21.5°C") << english;
        QTest::newRow("double check fails on a single-sensor LCD logger")
            << "Solvan" << "v7LcdSu" << uint(ProdDoubleCheck) << 0 << "40" << "" << "ERROR... Double Check: ERROR" << ""
            << english;
        QTest::newRow("template of another type")
            << "v7LcdMuH" << "v7LcdMu" << uint(ProdConfigure) << 0 << "40" << "v7MuH" << ""
            << "Logger Type Error. Template=v7Mu" << english;
        QTest::newRow("limit with the interface's decimal comma")
            << "v7LcdMuH" << "v7LcdMu" << sensor << 0 << "21,6" << "" << "Done...T=21.5 H=45.2" << "" << german;
        QTest::newRow("limit with the interface's decimal comma, too low")
            << "v7LcdMuH" << "v7LcdMu" << sensor << 0 << "21,4" << "" << "ERROR...T=21.5 H=45.2"
            << QString::fromUtf8("Temperature ERROR = 21.5°C") << german;
        // A limit stored with a German decimal comma reads the same after a switch to English.
        QTest::newRow("decimal comma stored, read in an English interface")
            << "v7LcdMuH" << "v7LcdMu" << sensor << 0 << "21,6" << "" << "Done...T=21.5 H=45.2" << "" << english;
        // A stored limit that is no number is never taken for 0: the run stops and says why.
        QTest::newRow("limit that is no number")
            << "v7LcdMuH" << "v7LcdMu" << sensor << 0 << QString::fromUtf8("21.6°C") << "" << "ERROR...T=21.5 H=45.2"
            << QString::fromUtf8("The production limit \"21.6°C\" is not a number: set the limits again in the production tab.")
            << english;
    }
    void failures()
    {
        QFETCH(QString, model);
        QFETCH(QString, deviceName);
        QFETCH(uint, bits);
        QFETCH(int, clockOffset);
        QFETCH(QString, tempMax);
        QFETCH(QString, templateModel);
        QFETCH(QString, result);
        QFETCH(QString, box);
        QFETCH(int, language);
        QFile::remove(testkit::home() + "/temp.pdf");
        LiveStation station;
        MessageBoxDriver boxes;
        settingStruct& s = station.app->setting;
        startProduction(&station, bits);
        s.prodDeviceName = deviceName;
        s.prodTempMax = tempMax;
        s.language = language;
        s.prodNbRecMin = "1000";
        if (!templateModel.isEmpty())
            s.prodTemplate = templateOf(templateModel, "Other");
        LoggerVolume::Params p;
        p.label = model == "Solvan" ? "v7Lcd" : "v7LcdMu";
        p.model = model;
        p.serial = "LMFB0001";
        p.hardware = model == "Solvan" ? 4 : 6;
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {44.0, 45.0, 46.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        QVERIFY(LoggerVolume::answerCommand(QFileInfo(data).absolutePath(), kNow.addSecs(clockOffset), 21.5, 45.2));
        QVERIFY(station.play(QFileInfo(data).absolutePath(), 3000, kNow.addSecs(clockOffset)));

        if (result.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), RunMs);
            QTRY_COMPARE(station.app->production->CurrentStep(), 0);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(info(&station).startsWith("Done") || info(&station).startsWith("ERROR"), RunMs);
            QCOMPARE(info(&station), result);
        }
        // The run's box, once: a tick under it does nothing.
        QTest::qWait(500);
        QCOMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(logRows(prodPath).size(), result.isEmpty() ? 0 : 1);
        // The serial is the logger's own here, and advances only after a good run.
        QCOMPARE(s.prodSerial, QString(result.startsWith("Done") ? "LMFB0002" : "LMFB0001"));
    }

    // A logger removed while the run is at its recording-file step abandons the run:
    // idle, the information text cleared, nothing saved, nothing logged.
    void loggerRemovedAtStep250()
    {
        LiveStation station;
        quietStation(&station);
        startProduction(&station, ProdSaveVtd);
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        station.app->Timer1Sec();
        QCOMPARE(station.app->loggerList.size(), 1);
        CProduction* production = station.app->production;
        for (int i = 0; i < 20 && production->CurrentStep() != 250; ++i)
            production->Process(0);
        QCOMPARE(production->CurrentStep(), 250);
        station.window->SetProdInfo("Stop v7LcdMu...");

        QVERIFY(QDir(QFileInfo(data).absolutePath()).removeRecursively());
        station.app->Timer1Sec();
        QVERIFY(station.app->loggerList.isEmpty());
        production->Process(0);
        QCOMPARE(production->CurrentStep(), 0);
        QVERIFY(info(&station).isEmpty());
        QVERIFY(QDir(prodPath).entryList(QDir::Files).isEmpty());
    }

    // A file step whose save fails fails the run and is named in its result.
    void failedSaveIsNamed()
    {
        LiveStation station;
        quietStation(&station);
        startProduction(&station, ProdSaveVtd);
        // A folder in the way of the recording file the run is about to write.
        QVERIFY(QDir().mkpath(prodPath + "/LMFB0001_20251103_141500.vtd"));
        QCOMPARE(runPlainLogger(&station), QString("ERROR... Not saved: VTD"));
        const QStringList rows = logRows(prodPath);
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().endsWith("ERROR"));
        QCOMPARE(station.app->setting.prodSerial, QString("LMFB0001"));
    }

    // The production folder holds, under the name of a file the run writes (the
    // recording, the text export, the year's log), a link to a file elsewhere or to
    // another file of the folder, a FIFO or a folder: nothing is written through it,
    // the file it leads to stays as it was, and the run names the entry.
    void runNeverWritesThroughAnEntry_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("kind");
        for (const char* step : {"VTD", "TXT", "log"})
            for (const char* kind : {"link outside", "link inside", "fifo", "folder"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(step, kind))) << QString(step) << QString(kind);
    }
    void runNeverWritesThroughAnEntry()
    {
        QFETCH(QString, step);
        QFETCH(QString, kind);
        const QString outside = testkit::home() + "/.bashrc";
        const QByteArray own = "export PATH=$HOME/bin:$PATH\n";
        QVERIFY(writeFile(outside, own));
        const auto run = [&](const QString& folder, QStringList* shown) {
            prodPath = folder;
            LiveStation station;
            quietStation(&station);
            startProduction(&station, ProdSaveVtd | ProdSaveTxt);
            QSignalSpy status(station.window->statusBar(), &QStatusBar::messageChanged);
            testkit::clearVolumes();
            const QString result = runPlainLogger(&station);
            for (const QList<QVariant>& args : status)
                *shown << args.at(0).toString();
            return result;
        };
        const QString name = step == "VTD" ? "LMFB0001_20251103_141500.vtd"
                            : step == "TXT" ? "LMFB0001_20251103_141500.txt"
                                            : "Brelvana Manager Admin_2025.csv";
        const QString entry = prodPath + "/" + name;
        QVERIFY(plantNoPlainFile(kind, entry, outside));
        const auto before = entrySnapshot(prodPath);
        QStringList shown;
        const QString result = run(prodPath, &shown);
        QCOMPARE(readFile(outside), own);
        QCOMPARE(earlierEntries(prodPath, before), before);
        if (step == "log") {
            QVERIFY2(result.endsWith(" Log not saved: " + entry), qPrintable(result));
        } else {
            QCOMPARE(result, "ERROR... Not saved: " + step);
            const QString told = kind == "folder" ? "The file could not be saved: " + entry + " A folder has this name."
                                                  : WrittenFile::notAFile(entry);
            QVERIFY2(shown.contains(told), qPrintable(shown.join('\n')));
        }

        // The control: an empty production folder gets the run's files and its log row.
        const QString empty = testkit::root() + "/prod-empty";
        QDir(empty).removeRecursively();
        QVERIFY(QDir().mkpath(empty));
        QStringList quiet;
        QCOMPARE(run(empty, &quiet), QString("Done..."));
        QVERIFY(QFileInfo(empty + "/" + name).isFile());
        QCOMPARE(logRows(empty).size(), 1);
    }

    // Production into the folder of the program's own stores, or a link to it: nothing
    // of the run lands there, the stores stay as they were, and the run says so.
    void runNeverWritesIntoTheStores_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("the user folder") << "user";
        QTest::newRow("the settings folder") << "settings";
        QTest::newRow("a link to the user folder") << "link";
    }
    void runNeverWritesIntoTheStores()
    {
        QFETCH(QString, folder);
        const QString user = testkit::home() + "/.QuelvoManagerUA";
        const QString settings = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                     appinfo::kOrganisation, appinfo::kStoreApplication)
                                               .fileName())
                                     .absolutePath();
        LiveStation station;
        quietStation(&station);
        station.app->file->SaveSetting(&station.app->setting);
        if (folder == "user")
            prodPath = user;
        else if (folder == "settings")
            prodPath = settings;
        else
            QVERIFY(QFile::link(user, prodPath = testkit::root() + "/prod-link"));
        startProduction(&station, ProdSaveVtd | ProdSaveTxt);
        QSignalSpy status(station.window->statusBar(), &QStatusBar::messageChanged);
        const auto userBefore = entrySnapshot(user);
        const auto settingsBefore = entrySnapshot(settings);
        const QString log = station.app->production->LogFilePath(2025);
        QCOMPARE(runPlainLogger(&station), "ERROR... Not saved: VTD,TXT Log not saved: " + log);
        QCOMPARE(entrySnapshot(settings), settingsBefore);
        // The user folder: the same files, the trail only grown by its own entries.
        const auto userAfter = entrySnapshot(user);
        QCOMPARE(userAfter.keys(), userBefore.keys());
        for (auto it = userBefore.begin(); it != userBefore.end(); ++it) {
            if (it.key().startsWith(".QuelvoManagerAudit"))
                QVERIFY(userAfter.value(it.key()).startsWith(it.value()));
            else
                QCOMPARE(userAfter.value(it.key()), it.value());
        }
        QStringList shown;
        for (const QList<QVariant>& args : status)
            shown << args.at(0).toString();
        QVERIFY2(shown.contains(ProtectedFolders::refusal(prodPath + "/LMFB0001_20251103_141500.vtd")),
                 qPrintable(shown.join('\n')));
        QFile::remove(testkit::root() + "/prod-link");
    }

    // Whole runs with the production folder full when the log row is written: the
    // result names the missing row and the log keeps its earlier rows only, with no
    // part of the refused one; once there is room the next row starts on its own line.
    void logRowOnAFullDiskIsNamed()
    {
        LiveStation station;
        quietStation(&station);
        startProduction(&station, ProdCheckHistory);
        const QString log = station.app->production->LogFilePath(2025);
        const auto run = [&station](const QString& serial) { return runAndUnplug(&station, serial); };
        QCOMPARE(run("LMFB0001"), QString("Done... His:OK"));
        QCOMPARE(logRows(prodPath).size(), 1);
        // Rows of the line's own up to where the next row no longer fits into the log's
        // last page of memory: a full file system takes a part of a row, as a disk would.
        {
            QFile f(log);
            QVERIFY(f.open(QIODevice::Append));
            const QByteArray row = "10:00:00 02/11/2025;v7LcdMuH;LMFB0000;;6.01a;;;;;;;Done...;;;YES\r\n";
            while (4096 - f.size() % 4096 >= row.size())
                QVERIFY(f.write(row) == row.size() && f.flush());
        }
        const QByteArray before = readFile(log);
        {
            testkit::FullDisk full;
            QString refused;
            if (!full.mount(prodPath, &refused, true))
                QSKIP(qPrintable("no small file system to fill: " + refused));
            const QString result = run("LMFB0002");
            QCOMPARE(result, "Done... His:OK Log not saved: " + log);
            QCOMPARE(readFile(log), before);
        }
        QCOMPARE(readFile(log), before);
        // Room again (the full file system gone, the folder as it was).
        QCOMPARE(run("LMFB0003"), QString("Done... His:OK"));
        const QStringList rows = logRows(prodPath);
        QVERIFY2(rows.last().startsWith("14:15:00 03/11/2025") && rows.last().contains("LMFB0003"),
                 qPrintable(rows.join("\n")));
        QVERIFY(!readFile(log).contains("LMFB0002"));
    }

    // A log row is on the disk before its entry is written and its intent removed: a power
    // cut after the removal cannot leave the trail saying a row the log lost. The row
    // that makes the year's file syncs the folder too, so that the name lasts.
    void logRowIsOnTheDiskBeforeItsEntry_data()
    {
        QTest::addColumn<bool>("newLog");
        QTest::newRow("the year's first row") << true;
        QTest::newRow("a row after others") << false;
    }
    // The row's record is in the journal, synced, before the row is written; the row is
    // synced (and a new log's folder) before its entry is written.
    void logRowIsOnTheDiskBeforeItsEntry()
    {
        QFETCH(bool, newLog);
        LiveStation station;
        startRecordedStation(&station);
        if (!newLog)
            QCOMPARE(runAndUnplug(&station, "LMFB0001"), QString("Done... His:OK"));
        const QString folder = QFileInfo(prodPath).canonicalFilePath();
        const QString log = folder + "/" + QFileInfo(station.app->production->LogFilePath(2025)).fileName();
        QVERIFY(RecordJournal::reachable());
        const QString journal = QFileInfo(RecordJournal::path()).canonicalFilePath();
        const QString dayPath = station.app->userAdmin->AuditFilePath(Clock::now().date());
        const QString day = QFileInfo(QFileInfo(dayPath).path()).canonicalFilePath() + "/" + QFileInfo(dayPath).fileName();
        const int mark = station.app->userAdmin->ReadAudit(Clock::now().date()).size();
        WriteTrace trace;
        QString why;
        QVERIFY2(trace.start({log, folder, journal, day}, &why, {"write", "pwrite64", "fdatasync", "fsync"}),
                 qPrintable(why));
        QCOMPARE(runAndUnplug(&station, "LMFB0002"), QString("Done... His:OK"));
        const QVector<WriteTrace::Call> calls = trace.stopCalls();
        QCOMPARE(logEntries(&station, mark).filter("LMFB0002").size(), 1);

        QString seen;
        for (const WriteTrace::Call& c : calls)
            seen += QString("%1 %2 %3 = %4\n").arg(QString(c.name), c.path, c.argument).arg(c.result);
        const auto find = [&calls](int from, const QByteArray& name, const QString& path) {
            for (int i = from; i < calls.size(); ++i)
                if (calls.at(i).name == name && calls.at(i).path == path)
                    return i;
            return -1;
        };
        // The row is the last write of the log; the header, where the row made the file, the first.
        int row = -1;
        for (int i = find(0, "write", log); i >= 0; i = find(i + 1, "write", log))
            row = i;
        int record = -1;
        for (int i = find(0, "fdatasync", journal); i >= 0 && i < row; i = find(i + 1, "fdatasync", journal))
            record = i;
        QVERIFY2(row >= 0 && record >= 0 && calls.at(record).ended < calls.at(row).begun, qPrintable(seen));
        const int sync = find(row, "fdatasync", log);
        int entry = -1;
        for (int i = find(0, "write", day); i >= 0; i = find(i + 1, "write", day))
            entry = i;
        QVERIFY2(sync > row && calls.at(sync).result == 0 && entry > sync && calls.at(sync).ended < calls.at(entry).begun,
                 qPrintable(seen));
        if (newLog) {
            const int header = find(0, "write", log);
            const int headerSync = find(header, "fdatasync", log);
            const int folderSync = find(header, "fsync", folder);
            QVERIFY2(header < row && headerSync > header && headerSync < row && folderSync > headerSync
                         && calls.at(folderSync).result == 0 && calls.at(folderSync).ended < calls.at(row).begun,
                     qPrintable(seen));
        }
    }

    // The log's disk fails its sync: the row is taken back, the run says the log was not
    // saved, and nothing claims the row (no entry, no intent left). Once the disk works
    // again the next row is written, after the header where the failed row was the
    // year's first.
    void logRowWhoseSyncFailsIsNotClaimed_data()
    {
        QTest::addColumn<bool>("newLog");
        QTest::newRow("the year's first row") << true;
        QTest::newRow("a row after others") << false;
    }
    void logRowWhoseSyncFailsIsNotClaimed()
    {
        QFETCH(bool, newLog);
        // The failing sync is preloaded into a child that runs this very row.
        if (!qEnvironmentVariableIsSet(kSyncFailChild))
            return runUnderFailingSync();
        LiveStation station;
        startRecordedStation(&station);
        const QString log = station.app->production->LogFilePath(2025);
        if (!newLog)
            QCOMPARE(runAndUnplug(&station, "LMFB0001"), QString("Done... His:OK"));
        const QByteArray before = readFile(log);
        const int mark = station.app->userAdmin->ReadAudit(Clock::now().date()).size();
        qputenv("BRELVANA_SYNC_FAIL", QFile::encodeName("/" + QFileInfo(log).fileName()));
        const QString result = runAndUnplug(&station, "LMFB0002");
        qunsetenv("BRELVANA_SYNC_FAIL");
        QCOMPARE(result, "Done... His:OK Log not saved: " + log);
        QCOMPARE(readFile(log), before);
        QCOMPARE(logEntries(&station, mark), QStringList());
        // Its record ended with nothing to say: a start finds nothing to settle.
        QCOMPARE(RecordJournal::settle(*station.app->userAdmin).said, QStringList());

        // The disk works again.
        QCOMPARE(runAndUnplug(&station, "LMFB0003"), QString("Done... His:OK"));
        const QStringList lines = QString::fromLatin1(readFile(log)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), newLog ? 2 : 3);
        QVERIFY2(lines.first().startsWith("Date") && lines.last().contains("LMFB0003"), qPrintable(lines.join('\n')));
        QVERIFY(!readFile(log).contains("LMFB0002"));
        const QStringList said = logEntries(&station, mark);
        QVERIFY2(said.size() == 1 && said.first().contains("LMFB0003"), qPrintable(said.join('\n')));
    }

    // A serial is used only once it is stored: with the settings store write-protected
    // the run stops before any step and says why, the logger keeps its serial and the
    // serial stays the next one's; once the store takes it the run gives it, and a
    // next start's serial follows it even where no file of the run is left.
    void serialUsedOnlyOnceStored()
    {
        LiveStation station;
        quietStation(&station);
        startProduction(&station, ProdSerialNumber | ProdConfigure);
        settingStruct& s = station.app->setting;
        s.prodTemplate = templateOf("v7LcdMuH", "Fridge line");
        // No serial of this prefix stored as used yet.
        s.latestProdSerialLM.clear();
        QVERIFY(station.app->file->SaveSetting(&s));
        CProduction* production = station.app->production;
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        const auto run = [&] {
            station.window->Form()->m_labelProdInfo->clear();
            station.app->Timer1Sec();
            production->Process(1);
            for (int i = 0; i < 60 && production->CurrentStep() != 0; ++i) {
                production->Process(0);
                station.window->Timer();
            }
            return info(&station);
        };
        MessageBoxDriver boxes;
        {
            testkit::ReadOnlyFolders readOnly;
            QString why;
            if (!readOnly.protect(QFileInfo(CFile::NativeSettingsPath()).absolutePath(), &why))
                QSKIP(qPrintable("no write-protected folder: " + why));
            const QString result = run();
            QVERIFY2(result.startsWith("ERROR: The serial number LMFB0012 could not be stored, so it was not used: "),
                     qPrintable(result));
            QVERIFY2(result.contains("There is no right to write there"), qPrintable(result));
        }
        QCOMPARE(ProductionModel::ImageText(readFile(data), 181, 17), QString("LMFB0001"));
        QCOMPARE(s.prodSerial, QString("LMFB0012"));
        QVERIFY(logRows(prodPath).isEmpty());
        QVERIFY(s.latestProdSerialLM.isEmpty());

        const QString done = run();
        QVERIFY2(done.startsWith("Done..."), qPrintable(done));
        QCOMPARE(ProductionModel::ImageText(readFile(data), 181, 17), QString("LMFB0012"));
        QCOMPARE(s.prodSerial, QString("LMFB0013"));
        settingStruct stored;
        CFile().LoadSetting(&stored);
        QCOMPARE(stored.latestProdSerialLM, QString("LMFB0012"));
        // The next start: no file of the run in the production folder.
        QDir(prodPath).removeRecursively();
        s.prodSerial.clear();
        QCOMPARE(production->GenerateSerial(&s), QString("LMFB0013"));
    }

    // A logger turned off leaves the list; the end of its run goes on with the run's
    // own copy: history checked, result shown, row logged with its serial.
    void turnedOffLoggerIsStillLogged()
    {
        LiveStation station;
        quietStation(&station);
        startProduction(&station, ProdTurnOff | ProdCheckHistory);
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        station.app->Timer1Sec();
        CProduction* production = station.app->production;
        for (int i = 0; i < 30 && production->CurrentStep() != 930; ++i)
            production->Process(0);
        QCOMPARE(production->CurrentStep(), 930);
        production->Process(0);
        QCOMPARE(production->CurrentStep(), 940);
        QVERIFY(readFile(QFileInfo(data).absolutePath() + "/CMD.TXT").startsWith(".04"));

        QVERIFY(QDir(QFileInfo(data).absolutePath()).removeRecursively());
        station.app->Timer1Sec();
        QVERIFY(station.app->loggerList.isEmpty());
        production->Process(0);
        production->Process(0);
        QCOMPARE(production->CurrentStep(), 0);
        QCOMPARE(info(&station), QString("Done... OFF  His:OK"));
        const QStringList rows = logRows(prodPath);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().contains("LMFB0001") && rows.first().endsWith("YES"), qPrintable(rows.first()));
        QCOMPARE(station.app->setting.prodSerial, QString("LMFB0002"));
    }

    // The configure step waits while the main window has not yet shown the template.
    void configureWaitsForTheRefresh()
    {
        LiveStation station;
        quietStation(&station);
        settingStruct& s = station.app->setting;
        s.prodTemplate = templateOf("v7LcdMuH", "Fridge line");
        startProduction(&station, ProdConfigure);
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        station.app->Timer1Sec();
        station.window->Timer();
        QVERIFY(!station.window->RefreshRequest());
        CProduction* production = station.app->production;
        for (int i = 0; i < 30 && production->CurrentStep() != 850; ++i)
            production->Process(0);
        QCOMPARE(production->CurrentStep(), 850);
        QVERIFY(station.window->RefreshRequest());
        const QByteArray before = readFile(data);
        for (int i = 0; i < 5; ++i)
            production->Process(0);
        QCOMPARE(production->CurrentStep(), 850);
        QCOMPARE(readFile(data), before);

        station.window->Timer();
        QVERIFY(!station.window->RefreshRequest());
        production->Process(0);
        QCOMPARE(production->CurrentStep(), 860);
        QCOMPARE(info(&station), QString("Configure Logger"));
        QCOMPARE(ProductionModel::ImageText(readFile(data), 198, 33), QString("Fridge line"));
    }

    // A template button's configuration-only run: the result on the template tab,
    // then, once the logger is gone, the button prepared again for the next one.
    void templateButtonRun()
    {
        LiveStation station;
        quietStation(&station);
        MessageBoxDriver boxes;
        CMainApp* app = station.app;
        Ui::MainWindow* ui = station.window->Form();
        app->setting.timeZone = "UTC";
        app->setting.prodPath = prodPath;
        while (app->setting.templateButtons.size() < 3)
            app->setting.templateButtons.append(templateButtonStruct());
        templateButtonStruct& button = app->setting.templateButtons[2];
        button.enabled = 1;
        button.caption = "Fridge";
        button.templateFile = templateOf("v7LcdMuH", "Fridge line");
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        station.window->UpdateTemplateButton(2);
        QCOMPARE(app->templateIndex, 2);
        QVERIFY(app->setting.prodStatus & ProdEnable);
        QVERIFY(app->setting.prodStatus & ProdConfigure);

        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = "LMFB0001";
        p.temperatures = {20.5, 21.0};
        p.humidities = {44.0, 45.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        CProduction* production = app->production;
        for (int i = 0; i < 60 && production->CurrentStep() != 1010; ++i) {
            production->Process(0);
            station.window->Timer();
        }
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
        QCOMPARE(production->CurrentStep(), 1010);
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Done..."));
        QCOMPARE(ProductionModel::ImageText(readFile(data), 198, 33), QString("Fridge line"));
        production->Process(0);
        QCOMPARE(production->CurrentStep(), 1010);

        QVERIFY(QDir(QFileInfo(data).absolutePath()).removeRecursively());
        app->Timer1Sec();
        production->Process(0);
        QCOMPARE(production->CurrentStep(), 0);
        QVERIFY(ui->m_labelTemplateButtonInfo->text().isEmpty());
        QCOMPARE(app->templateIndex, 2);
        QVERIFY(app->setting.prodStatus & ProdEnable);
        QCOMPARE(logRows(prodPath).size(), 1);
    }

    // On a fresh settings store the model the production tab shows is the one produced:
    // a multi-use logger gets through the stop step (a model test) to its result.
    void freshStoreProducesTheModelShown()
    {
        QVERIFY(!QFile::exists(nativeStorePath()) || QFile::remove(nativeStorePath()));
        LiveStation station;
        MessageBoxDriver boxes;
        Ui::MainWindow* ui = station.window->Form();
        settingStruct& s = station.app->setting;
        QCOMPARE(ui->m_comboBoxProdDeviceType->currentText(), QString("v7"));
        QCOMPARE(s.prodDeviceName, ui->m_comboBoxProdDeviceType->currentText());
        startProduction(&station, ProdStopLogger | ProdReadSensor, QString());
        QCOMPARE(ui->m_comboBoxProdDeviceType->currentText(), QString("v7"));

        LoggerVolume::Params p;
        p.label = "v7Mu";
        p.model = "v7MuH";
        p.serial = "1M000021";
        p.hardware = 1;
        p.temperatures = {20.5, 21.0, 21.5};
        p.humidities = {44.0, 45.0, 46.0};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        QVERIFY(LoggerVolume::answerCommand(QFileInfo(data).absolutePath(), kNow, 21.5, 45.2));
        QVERIFY(station.play(QFileInfo(data).absolutePath(), 3000, kNow));

        QTRY_VERIFY_WITH_TIMEOUT(info(&station).startsWith("Done") || info(&station).startsWith("ERROR"), RunMs);
        QCOMPARE(info(&station), QString("Done...T=21.5 H=45.2"));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(" | ")));
        QCOMPARE(logRows(prodPath).size(), 1);
    }

    // The demo of scripts/run: with production enabled, the multi-use demo logger
    // plugged in again runs up to its result line on the production tab.
    void demoLoggerRun()
    {
        LiveStation station;
        MessageBoxDriver boxes;
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 4, 60000);
        settingStruct& s = station.app->setting;
        s.prodDeviceName = "v7Mu";
        s.prodTempMin = "-20";
        s.prodTempMax = "40";
        s.prodHumMin = "0";
        s.prodHumMax = "100";
        s.prodStatus = ProdEnable | ProdReadSensor;
        Ui::MainWindow* ui = station.window->Form();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        const QString mu = testkit::volumes() + "/v7Mu";
        QVERIFY(QDir().rename(mu, testkit::volumes() + "/.v7Mu.away"));
        QTRY_COMPARE_WITH_TIMEOUT(station.app->loggerList.size(), 3, 60000);
        QVERIFY(QDir().rename(testkit::volumes() + "/.v7Mu.away", mu));
        QTRY_COMPARE_WITH_TIMEOUT(info(&station), QString("Done...T=4.5 H=61"), 60000);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(s.prodSerial, QString("D0000003"));
        QCOMPARE(ui->m_labelProdInfo->styleSheet(), QString("color: rgb(0, 160, 0);"));
    }

private:
    // The current test row again, in a child of this test program whose data syncs can
    // be made to fail (BRELVANA_SYNC_FAIL); the child's own checks decide.
    static void runUnderFailingSync()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kSyncFailChild, "1");
        env.insert("LD_PRELOAD", BRELVANA_SYNC_FAIL_LIB);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString function = QString("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag());
        child.start(QCoreApplication::applicationFilePath(), {"TestProductionRun", function});
        // The deadlines guard against a hang only.
        QVERIFY(child.waitForStarted(60000));
        if (!child.waitForFinished(600000))
            child.kill();
        child.waitForFinished();
        // What QTest said of the row, without the program's own messages.
        QStringList said;
        for (const QString& line : QString::fromLocal8Bit(child.readAll()).split('\n'))
            if (!line.startsWith("QDEBUG") && !line.startsWith("QWARN") && !line.startsWith("QINFO"))
                said << line;
        const QString passed = QString("PASS   : TestProductionRun::%1(%2)")
                                   .arg(QTest::currentTestFunction(), QTest::currentDataTag());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && said.contains(passed),
                 qPrintable(said.join('\n')));
    }
};

BRELVANA_TEST(TestProductionRun)
#include "tst_productionrun.moc"
