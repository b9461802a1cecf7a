/*
 * Drives the application's one-second poll by hand and checks what each tick does to the open
 * recordings, the pending server requests, the audit file and the main window's request flags.
 * Helpers write logger volumes into a test folder as real files; a test then calls tick(), which
 * runs Timer1Sec() directly, and compares the state left behind. Each test gets a fresh window
 * with its own timer stopped, so ticks are countable and take no real seconds. A few tests restart
 * that timer, because they check that the running program notices a change. Ticks matter singly:
 * one tick downloads one logger, so tests with several loggers need several ticks.
 */
#include "brelvanatest.h"
#include "kitusers.h"
#include "loggertype.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "eventwaits.h"
#include "../devices/filebytes.h"
#include "imagebuilder.h"
#include "boxvolume.h"
#include "linkedvolumes.h"
#include "loggervolume.h"
#include "loggervolumes.h"
#include "pdfreadback.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "uncachedfile.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <QStatusBar>
#include <QTabWidget>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// Volume of a multi-sensor LCD logger laid out by the logger-volume library.
QString layOutLcdMu(const QString& serial = "A1234567", bool recording = false)
{
    // The library is told the logger's state through stopped, and the status bit is then set in
    // the written file. An empty path means the layout failed; it is passed on unread, so callers
    // check the path.
    LoggerVolume::Params p;
    p.serial = serial;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    p.stopped = !recording;
    const QString path = LoggerVolume::layOut(testkit::volumes(), p);
    if (recording && !path.isEmpty()) {
        // Status bit 0: the logger is recording.
        ImageBuilder file(readFile(path));
        // The bit is OR-ed into the word already there, so the other status bits the library wrote
        // stay as they are.
        file.u32(8, file.getU32(8) | 0x1);
        writeFile(path, file.bytes());
    }
    return path;
}

// The least volume of the other models: the memory image as the data file's header,
// the identity where their image keeps it, and a logger PDF beside it.
struct ModelLayout
{
    // One row per model: its type, the folder name used as the volume label, the size of the
    // memory image, and the offsets of the serial and the description in that image. The two
    // offsets lie 17 bytes apart in each row (261 and 278, 181 and 198, 461 and 478), which is the
    // serial's field length, so the description begins where the serial's field ends.
    int type;
    const char* label;
    int imageSize;
    int serial;
    int description;
};
const ModelLayout kModels[] = {
    {LoggerTypeV7Mu, "v7Mu", Cv7Mu::ImageSize, 261, 278},
    {LoggerTypeV7Lcd, "v7Lcd", Cv7Lcd::ImageSize, 181, 198},
    {LoggerTypeKPod, "kPod", CkPod::ImageSize, 461, 478},
};

const ModelLayout& model(int type)
{
    // A type without a row falls back to the first one. The multi-sensor LCD has no row, so
    // layOutModel() must branch off before it asks for one.
    for (const ModelLayout& m : kModels)
        if (m.type == type)
            return m;
    return kModels[0];
}

QString layOutModel(int type, const QString& serial, const std::function<void(ImageBuilder&)>& edit = {})
{
    // The multi-sensor LCD goes through the logger-volume library, and edit is not applied to it.
    // A test that passes an edit for this type gets the library's plain image.
    if (type == LoggerTypeV7LcdMu)
        return layOutLcdMu(serial);
    const ModelLayout& m = model(type);
    const QString folder = QDir(testkit::volumes()).filePath(m.label);
    QDir().mkpath(folder);
    ImageBuilder image(m.imageSize);
    // The second byte names the model: 0x10, 0x11 and 0x21 are the 16, 17 and 33 in the row names
    // of documentedTypeWinsFirst. The library's multi-sensor image carries 0x12, which is 18.
    image.u8(0, 0xAA).u8(1, quint8(type == LoggerTypeV7Mu ? 0x10 : type == LoggerTypeV7Lcd ? 0x11 : 0x21));
    // The interval is 60 seconds and the sample count is 3. The count has to agree with the three
    // words appended after the header below.
    image.u32(12, 60).u16(64, 3);
    image.text(m.serial, 17, serial.toLatin1()).text(m.description, 33, "Cold room");
    // Runs after the defaults and before the bytes are taken, so a test can override anything set
    // above.
    if (edit)
        edit(image);
    QByteArray data = image.bytes();
    // The header is filled up with 0xFF so that the samples start at byte 1024, whatever the
    // model's image size is. An image size above 1024 would break this layout.
    data.append(QByteArray(1024 - data.size(), char(0xFF)));
    data.append(ImageBuilder::bigEndianWords({0x0834, 0x0835, 0x0836}));
    const QString path = QDir(folder).filePath(serial + ".VTD");
    // The PDF beside the data file is where the download gets its date-time: 05/06/24 14:03:09 is
    // read day first, as 5 June 2024, which otherModelsGetTheirOwnDriver checks.
    writeFile(path, data);
    // The creation field as the logger fills it: a two-digit year.
    writeFile(QDir(folder).filePath(serial + ".PDF"),
              "%PDF-1.4\nBT (Serial Number: " + serial.toLatin1() + ") Tj (File Created at: 05/06/24 14:03:09) Tj ET\n");
    return path;
}

QString todaysAudit(CMainApp* app) { return app->userAdmin->ReadAudit(QDate::currentDate()); }
}  // namespace

// The one-second poll: login count-down, downloads, removals, reloads and the delay helpers.
class TestPollLoop : public QObject
{
    Q_OBJECT

    MainWindow* window = nullptr;
    // Obtained from the window and not deleted here: cleanup() deletes the window alone and then
    // clears both pointers.
    CMainApp* app = nullptr;

    // Calls the poll synchronously, so n ticks are n polls however little time passes. The event
    // loop is not entered between them by this helper; tests that need events or real time start
    // timer1Sec and use the QTRY macros.
    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            app->Timer1Sec();
    }
    // The serials of the open recordings, in order.
    QStringList serials() const
    {
        QStringList list;
        for (const loggerStruct& rec : app->loggerList)
            list << rec.strSerial;
        return list;
    }
    void clearRequests()
    {
        // The accessors return references, so assigning through them resets the window's flags.
        // Call it before the tick under test: a flag found set afterwards was raised by that tick
        // and not by the earlier download.
        window->AskPasswordRequest() = window->RefreshRequest() = false;
        window->AdjustRequest() = window->AutoSaveRequest() = false;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the volumes, users or window of the one before it.
    void init()
    {
        // The folders are cleaned and the users laid out before the window is built, so the
        // program starts on known files.
        testkit::clearVolumes();
        QDir(testkit::home() + "/.QuelvoManagerUA").removeRecursively();
        QVERIFY(testkit::layOutUsers());
        window = new MainWindow;
        app = window->App();
        // The test drives the ticks.
        app->timer1Sec->stop();
        // All automatic actions are off, and production too; a test switches on just what it looks
        // at. Server access stays on, which is why a plain download leaves a certificate query
        // pending.
        app->setting.automtion = 0;
        app->setting.prodStatus = 0;
        app->setting.flagAutoUpgradeDisable = false;
        // User 0 counts as logged in, and -1 as nobody. Each tick takes one from the count-down,
        // so 180 leaves room for more ticks than a test here runs by hand before the login would
        // run out.
        app->userAdmin->loggedUser = 0;
        app->userAdmin->countdownSeconds = 180;
        // The login's own entries are not what these tests look at.
        QFile::remove(app->userAdmin->AuditFilePath(QDate::currentDate()));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        app = nullptr;
    }

    void volumeAppearingIsDownloadedAtTheNextTick()
    {
        // A poll with nothing plugged in must leave the list empty and the current index at -1. It
        // also makes the later download the work of the second tick, not of the start-up.
        tick();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->currentLogger, -1);

        const QString path = layOutLcdMu();
        QVERIFY(!path.isEmpty());
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->currentLogger, 0);
        const loggerStruct& rec = app->loggerList.first();
        QVERIFY(rec.flagConnected);
        QVERIFY(!rec.flagClose);
        QCOMPARE(int(rec.loggerType), int(LoggerTypeV7LcdMu));
        QCOMPARE(rec.strSerial, QString("A1234567"));
        QCOMPARE(rec.strPath, QFileInfo(path).absoluteFilePath());
        // The four temperatures layOutLcdMu() wrote: 20.5, 21.0, 21.5 and 22.0. The first and the
        // last are compared below, so both the order and the decoding are covered.
        QCOMPARE(rec.nbRec, quint32(4));
        QVERIFY(rec.m_v7LcdMu && !rec.m_v7Mu && !rec.m_v7Lcd && !rec.m_kPod);
        QCOMPARE(rec.m_v7LcdMu->parent(), app);
        // The driver holds the volume's data file and its image.
        QCOMPARE(rec.m_v7LcdMu->rawData, readFile(path));
        // The image is compared as raw memory with the head of the file: its first four bytes must
        // be the file's first four.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&rec.m_v7LcdMu->image), 4), readFile(path).left(4));
        // The samples of the volume, decoded into the recording.
        QVERIFY(!rec.yData.isEmpty());
        QCOMPARE(rec.yData.first().size(), 4);
        QCOMPARE(rec.yData.first().first(), 20.5);
        QCOMPARE(rec.yData.first().last(), 22.0);
        // The main window read the logger's command file: its live line.
        QCOMPARE(rec.m_v7LcdMu->liveTemp, 21.5);

        QVERIFY(todaysAudit(app).contains("Download: A1234567\n"));
        QVERIFY(window->RefreshRequest());
        QVERIFY(window->AdjustRequest());
        QVERIFY(window->AutoSaveRequest());
        QVERIFY(!window->AskPasswordRequest());
        // Server access on: the certificate query for the serial.
        QCOMPARE(app->pendingServerRequests.size(), 1);
        QCOMPARE(app->pendingServerRequests.first().kind, 2);
        QCOMPARE(app->pendingServerRequests.first().key, QString("A1234567"));
        // The command file is due again at the very next tick; autoReloadReadsTheCommandFile sees
        // this as its read on tick 1.
        QCOMPARE(app->readCMDCountdown, 1);

        // Connected: the same logger is not downloaded a second time.
        tick(3);
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(todaysAudit(app).count("Download:"), 1);
    }

    // A downloaded single-sensor LCD or box volume, laid out by the tools, leaves its
    // full report in the home folder when automatic PDF saving is on.
    void downloadLeavesTheFullReport_data()
    {
        QTest::addColumn<bool>("box");
        QTest::newRow("single-sensor LCD") << false;
        QTest::newRow("box") << true;
    }
    // Takes the whole way from volume to PDF: the tick downloads and raises the auto-save request,
    // and the window's Timer() then writes the report. Both calls are made by hand, so the file
    // must exist when Timer() returns.
    void downloadLeavesTheFullReport()
    {
        QFETCH(bool, box);
        QString path;
        if (box) {
            BoxVolume::Params p;
            p.serial = "UG9R0001";
            p.internal = {20.5, 21.0, 21.5};
            p.external = {4.0, 4.5, 5.0};
            path = BoxVolume::layOut(testkit::volumes(), p);
        } else {
            LoggerVolume::Params p;
            p.model = p.label = "v7Lcd";
            p.serial = "L9R00001";
            p.temperatures = {20.5, 21.0, 21.5};
            path = LoggerVolume::layOut(testkit::volumes(), p);
        }
        QVERIFY(!path.isEmpty());
        const QString home = testkit::home() + "/reports";
        // Starts from an empty folder, because the test counts the PDFs in it and reads the first
        // one it finds.
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        app->setting.HomePath = home;
        app->setting.automtion = AutoSavePdf;
        app->setting.pdfstatus = PdfAddData;
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(window->AutoSaveRequest());
        // The tick only asks for the save; the window does it. Without this call the flag would be
        // set and no report written.
        window->Timer();
        const QStringList pdfs = QDir(home).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QString report = QDir(home).filePath(pdfs.first());
        QCOMPARE(pdfreadback::qpdfCheck(report), 0);
        QVERIFY(pdfreadback::info(report).contains(QRegularExpression("Pages:\\s+2\n")));
        const QString text = pdfreadback::text(report);
        QVERIFY(text.contains(box ? "UG9R0001" : "L9R00001"));
        QVERIFY(text.contains("ELAPSED"));
        QVERIFY(text.contains("00003"));
    }

    // With no user logged in the tick stops before everything else: the count-down keeps its 5
    // after three ticks, nothing is downloaded and the audit stays empty. The volume is not lost,
    // as the first tick after a login picks it up.
    void nobodyLoggedInPollsNothing()
    {
        layOutLcdMu();
        app->userAdmin->loggedUser = -1;
        app->userAdmin->countdownSeconds = 5;
        tick(3);
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->userAdmin->countdownSeconds, 5);
        QVERIFY(!window->RefreshRequest());
        QVERIFY(todaysAudit(app).isEmpty());

        app->userAdmin->loggedUser = 0;
        tick();
        QCOMPARE(app->loggerList.size(), 1);
    }

    void loginRunningOutStillPollsThatTick()
    {
        layOutLcdMu();
        // Two ticks are left. The first takes the count to 1 and asks for nothing; the second
        // takes it to 0, raises the logout request and marks it as automatic. The recording stays
        // open through both.
        app->userAdmin->countdownSeconds = 2;
        tick();
        QCOMPARE(app->userAdmin->countdownSeconds, 1);
        QVERIFY(!app->userAdmin->logoutRequest);
        tick();
        QCOMPARE(app->userAdmin->countdownSeconds, 0);
        QVERIFY(app->userAdmin->logoutRequest);
        QVERIFY(app->userAdmin->autoLogout);
        QCOMPARE(app->loggerList.size(), 1);
    }

    // The rows cover the poll order 17, 18, 16, 33, which does not follow the numbers: 16 comes
    // after 18. Each row pairs two models and gives the one expected first.
    void documentedTypeWinsFirst_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("17 before 18") << int(LoggerTypeV7Lcd) << int(LoggerTypeV7LcdMu);
        QTest::newRow("18 before 16") << int(LoggerTypeV7LcdMu) << int(LoggerTypeV7Mu);
        QTest::newRow("16 before 33") << int(LoggerTypeV7Mu) << int(LoggerTypeKPod);
        QTest::newRow("17 before 33") << int(LoggerTypeV7Lcd) << int(LoggerTypeKPod);
    }
    void documentedTypeWinsFirst()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        // Laid out in the opposite order: the poll order decides, not the folder's age.
        QVERIFY(!layOutModel(second, "S2").isEmpty());
        QVERIFY(!layOutModel(first, "S1").isEmpty());
        // One tick downloads one logger, even with two waiting, and makes it the current one. The
        // second tick takes the other, and the third finds nothing new.
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(int(app->loggerList.at(0).loggerType), first);
        QCOMPARE(app->loggerList.at(0).strSerial, QString("S1"));
        QCOMPARE(app->currentLogger, 0);
        tick();
        QCOMPARE(app->loggerList.size(), 2);
        QCOMPARE(int(app->loggerList.at(1).loggerType), second);
        QCOMPARE(app->loggerList.at(1).strSerial, QString("S2"));
        QCOMPARE(app->currentLogger, 1);
        const QString audit = todaysAudit(app);
        // The audit shows the same order as the list; both serials must be present for the
        // comparison to mean anything, which the checks on the list have already settled.
        QVERIFY(audit.indexOf("Download: S1") < audit.indexOf("Download: S2"));
        tick();
        QCOMPARE(app->loggerList.size(), 2);
    }

    void otherModelsGetTheirOwnDriver_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("multi-use") << int(LoggerTypeV7Mu);
        QTest::newRow("box") << int(LoggerTypeKPod);
    }
    // Runs the minimal volume of each model through one tick. The fixed values come from
    // layOutModel(): description "Cold room", interval 60 and the date-time in the PDF.
    void otherModelsGetTheirOwnDriver()
    {
        QFETCH(int, type);
        const QString path = layOutModel(type, "M7");
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        const loggerStruct& rec = app->loggerList.first();
        QCOMPARE(int(rec.loggerType), type);
        QCOMPARE(rec.strSerial, QString("M7"));
        QCOMPARE(rec.strDescription, QString("Cold room"));
        QCOMPARE(rec.interval, quint32(60));
        QCOMPARE(rec.strPath, QFileInfo(path).absoluteFilePath());
        // Each driver pointer is compared with the type, so this asks for the right driver and
        // also for the absence of the others.
        QCOMPARE(rec.m_v7Lcd != nullptr, type == LoggerTypeV7Lcd);
        QCOMPARE(rec.m_v7Mu != nullptr, type == LoggerTypeV7Mu);
        QCOMPARE(rec.m_kPod != nullptr, type == LoggerTypeKPod);
        QVERIFY(!rec.m_v7LcdMu);
        // The box logger has no PDF date-time; the others read theirs.
        if (type == LoggerTypeKPod)
            QVERIFY(!rec.loggerDateTime.isValid());
        else
            QCOMPARE(rec.loggerDateTime, QDateTime(QDate(2024, 6, 5), QTime(14, 3, 9)));
        QVERIFY(todaysAudit(app).contains("Download: M7\n"));
    }

    void hiddenCompanionFileIsNotTheDataFile_data()
    {
        // Calls the other test's data function for its column and three rows, then adds the model
        // that is missing there. A column added here as well would be defined twice.
        otherModelsGetTheirOwnDriver_data();
        QTest::newRow("multi-sensor LCD") << int(LoggerTypeV7LcdMu);
    }
    void hiddenCompanionFileIsNotTheDataFile()
    {
        QFETCH(int, type);
        const QString path = layOutModel(type, "H5");
        // The resource companions a Mac leaves on a FAT volume; several, so that one
        // lists first also where the listing is not sorted.
        const QString folder = QFileInfo(path).absolutePath();
        // The list holds the companion of the data file itself and seven others. All end in .VTD,
        // so the extension alone would accept them; the leading "._" is what sets them apart. Each
        // is 4 + 4092 = 4096 bytes, so it is not refused for being empty.
        for (const QString& name : {QFileInfo(path).fileName(), QString("A.VTD"), QString("B.VTD"), QString("C.VTD"),
                                    QString("D.VTD"), QString("E.VTD"), QString("F.VTD"), QString("G.VTD")})
            QVERIFY(writeFile(folder + "/._" + name, QByteArray("\x00\x05\x16\x07", 4) + QByteArray(4092, '\0')));
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->loggerList.first().strSerial, QString("H5"));
        QCOMPARE(app->loggerList.first().strPath, QFileInfo(path).absoluteFilePath());
    }

    // What the run script does: the demo only when the tool finds no logger plugged in,
    // then a download of the demo volume at the first tick.
    void demoVolumeOnlyWithoutALogger()
    {
        // Runs the tool as a separate process. Exit code 0 means a logger was found and its path
        // printed, and 1 means none. A tool that hangs or crashes gives -1, which matches neither,
        // so it cannot pass for "nothing plugged".
        auto plugged = [](QString* out) {
            QProcess tool;
            tool.start(testkit::builtProgram("loggervolume"), {"plugged"});
            if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
                return -1;
            *out = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
            return tool.exitCode();
        };
        QString found;
        QCOMPARE(plugged(&found), 1);
        QVERIFY(found.isEmpty());
        const QString path = layOutModel(LoggerTypeKPod, "P3");
        QCOMPARE(plugged(&found), 0);
        QCOMPARE(found, QFileInfo(path).absoluteFilePath());
        // Only the data file goes; the folder and its PDF stay. From here the demo volume is the
        // one the tool can report, and the path in found is expected to change to it.
        QVERIFY(QFile::remove(path));

        QProcess demo;
        demo.start(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()});
        QVERIFY(demo.waitForFinished(30000) && demo.exitCode() == 0);
        QCOMPARE(plugged(&found), 0);
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->loggerList.first().strPath, found);
        QVERIFY(!app->loggerList.first().yData.isEmpty());
        QVERIFY(todaysAudit(app).contains("Download: " + app->loggerList.first().strSerial + "\n"));
    }

    // The serial LS0042 of a multi-use logger becomes 1M0042. The new form must be used wherever
    // the serial goes: in the recording, in the audit and as the key of the server request.
    // Otherwise one logger would be known by two names.
    void multiUseSerialPrefixLSReadsAs1M()
    {
        layOutModel(LoggerTypeV7Mu, "LS0042");
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->loggerList.first().strSerial, QString("1M0042"));
        QVERIFY(todaysAudit(app).contains("Download: 1M0042\n"));
        QCOMPARE(app->pendingServerRequests.size(), 1);
        QCOMPARE(app->pendingServerRequests.first().key, QString("1M0042"));
        // Every load, the reload included.
        app->ReloadVTD();
        QCOMPARE(app->loggerList.first().strSerial, QString("1M0042"));
    }

    // An expected kind of 0 stands for no request at all. The two multi-use rows with server
    // access differ in one bit of the alarm word: 0x0080 leaves the query, while 0x00A0, the same
    // with 0x0020 added, drops it.
    void calibrationStepPerModel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("serverOff");
        QTest::addColumn<quint16>("alarm");  // temperature alarm word of a multi-use image
        QTest::addColumn<int>("expectedKind");
        QTest::newRow("multi-sensor LCD: query") << int(LoggerTypeV7LcdMu) << false << quint16(0) << 2;
        QTest::newRow("multi-sensor LCD, server off") << int(LoggerTypeV7LcdMu) << true << quint16(0) << 0;
        QTest::newRow("multi-use: query") << int(LoggerTypeV7Mu) << false << quint16(0x0080) << 2;
        QTest::newRow("multi-use with statement") << int(LoggerTypeV7Mu) << false << quint16(0x00A0) << 0;
        QTest::newRow("multi-use, server off") << int(LoggerTypeV7Mu) << true << quint16(0) << 0;
        QTest::newRow("single-sensor LCD: none") << int(LoggerTypeV7Lcd) << false << quint16(0) << 0;
    }
    void calibrationStepPerModel()
    {
        QFETCH(int, type);
        QFETCH(bool, serverOff);
        QFETCH(quint16, alarm);
        QFETCH(int, expectedKind);
        app->setting.flagAutoUpgradeDisable = serverOff;
        // The alarm word reaches the image only for the models layOutModel() builds itself. For
        // the multi-sensor LCD the edit is not run, and its rows give 0.
        layOutModel(type, "C9", [&](ImageBuilder& image) { image.u16(Cv7Mu::TempAlarmOffset, alarm); });
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        if (expectedKind == 0) {
            QVERIFY(app->pendingServerRequests.isEmpty());
        } else {
            QCOMPARE(app->pendingServerRequests.size(), 1);
            QCOMPARE(app->pendingServerRequests.first().kind, expectedKind);
            QCOMPARE(app->pendingServerRequests.first().key, QString("C9"));
        }
    }

    // The first row meets all three conditions, and each later row takes one away. The signal must
    // come only when server access is off, the statement box is ticked and the logger carries a
    // calibration.
    void localCalibrationWithServerOff_data()
    {
        QTest::addColumn<bool>("serverOff");
        QTest::addColumn<bool>("statementBox");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("expected");
        QTest::newRow("all three") << true << true << true << true;
        QTest::newRow("server on: query instead") << false << true << true << false;
        QTest::newRow("statement box clear") << true << false << true << false;
        QTest::newRow("no calibration in the logger") << true << true << false << false;
    }
    void localCalibrationWithServerOff()
    {
        QFETCH(bool, serverOff);
        QFETCH(bool, statementBox);
        QFETCH(bool, calibrated);
        QFETCH(bool, expected);
        app->setting.flagAutoUpgradeDisable = serverOff;
        window->Form()->m_checkBoxConfStatementOfAccuracy->setChecked(statementBox);
        const QString path = layOutLcdMu();
        if (calibrated) {
            ImageBuilder file(readFile(path));
            // The data file begins with the memory image, so an offset in the image structure is
            // also an offset in the file. Bit 0x8000 is added to the channel's alarm word and the
            // other bits are kept.
            const int alarm = int(offsetof(v7LcdMuImage, intTemp) + offsetof(channelStruct, alarm));
            file.u16(alarm, file.getU16(alarm) | 0x8000);
            QVERIFY(writeFile(path, file.bytes()));
        }
        // The spy has to exist before the tick, since the signal is sent during it and would not
        // be recorded afterwards.
        QSignalSpy spy(app, &CMainApp::LocalCalibrationRequested);
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(spy.count(), expected ? 1 : 0);
        // The other side of the choice: with server access on, one query is pending instead,
        // whether or not the logger carries a calibration.
        QCOMPARE(app->pendingServerRequests.size(), serverOff ? 0 : 1);
    }

    // Checks the requests as they leave the program, not just as they are queued. One logger of
    // each kind is laid out, and since a tick downloads one logger, two ticks bring both requests.
    void downloadRequestsGoOnTheWire()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        server.setSilent("/update.php");
        server.setSilent("/Brelvana/calCoef/00000001ABCDEF02.ini");
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        // The server stays silent; no time-out cuts a request short before it arrives.
        app->serverTimeoutMs = 600000;
        layOutLcdMu();
        // The two words form the name of the coefficient file, each written as eight hex digits
        // with the one at 128 first: 1 and 0xABCDEF02 give 00000001ABCDEF02. The image has no
        // calibration points, which is what makes the box ask.
        layOutModel(LoggerTypeKPod, "K2", [](ImageBuilder& image) { image.u32(128, 1).u32(132, 0xABCDEF02); });
        tick(2);
        QCOMPARE(app->loggerList.size(), 2);
        // The result is kept and the variable unset before it is checked. A failing QVERIFY
        // returns at once, and the tests after this one would then still be pointed at this
        // server.
        const bool arrived = server.waitForRequests(2);
        qunsetenv("BRELVANA_SERVER");
        QVERIFY(arrived);
        QStringList targets;
        for (const RecordedRequest& r : server.requests())
            targets << QString::fromLatin1(r.target);
        QVERIFY2(targets.contains("/update.php?set=PATH=/var/www/html/Brelvana/calCert/%20SERIAL=A1234567%20GET"),
                 qPrintable(targets.join(' ')));
        QVERIFY(targets.contains("/Brelvana/calCoef/00000001ABCDEF02.ini"));
    }

    // Coefficients are asked for when there are no calibration points, when the due date has
    // passed, or when it was never set. The password plays no part in this: "key" appears once
    // without a request and once with one.
    void boxAsksPasswordAndCoefficients_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("points");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("request");
        QTest::newRow("no calibration points") << QString() << 0 << QDate(2099, 12, 31) << true;
        QTest::newRow("due in the future") << QString("key") << 3 << QDate(2099, 12, 31) << false;
        QTest::newRow("overdue") << QString() << 3 << QDate(2001, 1, 1) << true;
        QTest::newRow("due date never set") << QString("key") << 3 << QDate() << true;
    }
    void boxAsksPasswordAndCoefficients()
    {
        QFETCH(QString, password);
        QFETCH(int, points);
        QFETCH(QDate, due);
        QFETCH(bool, request);
        // The window's own timer runs here: a prompt it opens is closed, not left waiting.
        ModalDriver prompts;
        layOutModel(LoggerTypeKPod, "K1", [&](ImageBuilder& image) {
            image.u8(120, quint8(points));
            if (due.isValid())
                image.u8(124, quint8(due.day())).u8(125, quint8(due.month())).u8(126, quint8(due.year() - 2000));
            else
                image.u8(124, 0xFF).u8(125, 0xFF).u8(126, 0xFF);
            image.u32(128, 1).u32(132, 0xABCDEF02);
            if (!password.isEmpty())
                image.raw(511, CMainApp::EncodePassword(password));
        });
        tick();
        // A protected box is held for its password, not open: nothing of it is refreshed or saved.
        const bool held = !password.isEmpty();
        // The recording must be in exactly one of two places: the held list when it has a
        // password, the open list when it has none. The next check but one confirms that the other
        // list is empty.
        const QList<loggerStruct>& list = held ? window->PasswordHolder().PasswordHeld() : app->loggerList;
        QCOMPARE(list.size(), 1);
        QCOMPARE((held ? app->loggerList : window->PasswordHolder().PasswordHeld()).size(), 0);
        QCOMPARE(list.first().strPassword, password);
        QCOMPARE(window->AskPasswordRequest(), held);
        QCOMPARE(window->RefreshRequest() && window->AdjustRequest() && window->AutoSaveRequest(), !held);
        // The coefficients are requested even for a box still held for its password, as the row
        // "due date never set" shows.
        QCOMPARE(app->pendingServerRequests.size(), request ? 1 : 0);
        if (request) {
            QCOMPARE(app->pendingServerRequests.first().kind, 7);
            QCOMPARE(app->pendingServerRequests.first().key, QString("00000001ABCDEF02"));
        }
    }

    // The first four rows give the page for each setting: 0 configure, 1 graph, 2 data, 4
    // calibration. The other rows change one thing from the data tab row, and an empty name means
    // that the page must not change: Set Tab off, production on, a template selected, the
    // calibration report on, or an index with no page.
    void tabAfterDownload_data()
    {
        QTest::addColumn<int>("autoSetTab");
        QTest::addColumn<bool>("setTab");
        QTest::addColumn<bool>("production");
        QTest::addColumn<int>("templateIndex");
        QTest::addColumn<bool>("calReport");
        QTest::addColumn<QString>("expected");
        QTest::newRow("data tab") << 2 << true << false << -1 << false << "m_table";
        QTest::newRow("configure tab") << 0 << true << false << -1 << false << "m_configure";
        QTest::newRow("graph tab") << 1 << true << false << -1 << false << "m_graph";
        QTest::newRow("calibration tab") << 4 << true << false << -1 << false << "m_tabCalibration";
        QTest::newRow("Set Tab off") << 2 << false << false << -1 << false << "";
        QTest::newRow("production on") << 2 << true << true << -1 << false << "";
        QTest::newRow("template selected") << 2 << true << false << 4 << false << "";
        QTest::newRow("calibration report on") << 2 << true << false << -1 << true << "";
        QTest::newRow("unknown tab") << 7 << true << false << -1 << false << "";
    }
    void tabAfterDownload()
    {
        QFETCH(int, autoSetTab);
        QFETCH(bool, setTab);
        QFETCH(bool, production);
        QFETCH(int, templateIndex);
        QFETCH(bool, calReport);
        QFETCH(QString, expected);
        window->Form()->m_checkBoxCalReportEnable->setChecked(calReport);
        QTabWidget* tabs = window->Form()->m_tabWidget;
        // Start away from every page a download may show.
        QWidget* const start = tabs->widget(tabs->count() - 1);
        tabs->setCurrentWidget(start);
        app->setting.autoSetTab = autoSetTab;
        app->setting.automtion = setTab ? AutoSetTab : 0;
        app->setting.prodStatus = production ? 1 : 0;
        app->templateIndex = templateIndex;
        layOutLcdMu();
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(tabs->currentWidget()->objectName(), expected.isEmpty() ? start->objectName() : expected);
    }

    // A QPointer turns null when its object is deleted, so the test can tell a driver that was
    // destroyed from one merely dropped from the list. The pointer is taken before the removal, as
    // the recording holding it goes away.
    void vanishedVolumeLeavesAndItsDriverGoes()
    {
        const QString path = layOutLcdMu();
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QPointer<Cv7LcdMu> driver = app->loggerList.first().m_v7LcdMu;
        QVERIFY(driver);
        // The download raised the auto-save request itself. Unless it is cleared here, the last
        // check could not show that a removal asks for no save.
        clearRequests();

        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        tick();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(app->currentLogger, -1);
        QVERIFY(driver.isNull());
        QVERIFY(!window->AutoSaveRequest());
    }

    void twoVanishedOfThreeInOneTick()
    {
        layOutModel(LoggerTypeV7Lcd, "L1");
        layOutModel(LoggerTypeV7LcdMu, "L2");
        layOutModel(LoggerTypeV7Mu, "L3");
        // Three ticks for three downloads, in poll order: 17, 18, 16. The list is therefore L1,
        // L2, L3 and the current index 2.
        tick(3);
        QCOMPARE(app->loggerList.size(), 3);
        QCOMPARE(app->currentLogger, 2);
        QPointer<Cv7Lcd> first = app->loggerList.at(0).m_v7Lcd;
        QPointer<Cv7LcdMu> second = app->loggerList.at(1).m_v7LcdMu;
        QPointer<Cv7Mu> third = app->loggerList.at(2).m_v7Mu;

        // The two that vanish are neighbours at the head of the list. A removal loop that stepped
        // past the entry moving up into the freed place would leave L2 behind. The current index
        // has to follow L3 from 2 down to 0.
        QDir(QDir(testkit::volumes()).filePath("v7Lcd")).removeRecursively();
        QDir(QDir(testkit::volumes()).filePath("v7LcdMu")).removeRecursively();
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->loggerList.first().strSerial, QString("L3"));
        QCOMPARE(app->currentLogger, 0);
        QVERIFY(first.isNull() && second.isNull());
        QVERIFY(!third.isNull());
    }

    void closeFlagDropsThenDownloadsAgain()
    {
        layOutLcdMu();
        tick();
        QPointer<Cv7LcdMu> driver = app->loggerList.first().m_v7LcdMu;
        // Setting the flag closes the recording while its volume is still there. The next tick
        // only drops it; the one after that finds the volume no longer open and downloads it anew,
        // hence two audit entries.
        app->loggerList.first().flagClose = true;
        tick();
        QVERIFY(app->loggerList.isEmpty());
        QVERIFY(driver.isNull());
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(app->loggerList.first().m_v7LcdMu);
        QCOMPARE(todaysAudit(app).count("Download: A1234567"), 2);
    }

    // Once every model was searched, an unchanged volume is looked up again only every
    // few ticks (for what no event tells), and a connected logger's files are not read
    // again, tick after tick; a change on it is looked at the next tick.
    void unchangedVolumesAreSearchedOnlyNowAndThen_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::newRow("nothing plugged") << "none";
        QTest::newRow("volume without its data file") << "empty";
        QTest::newRow("logger connected") << "connected";
    }
    void unchangedVolumesAreSearchedOnlyNowAndThen()
    {
        QFETCH(QString, volume);
        const QString folder = QDir(testkit::volumes()).filePath("v7LcdMu");
        if (volume != "none")
            QVERIFY(QDir().mkpath(folder));
        if (volume == "connected")
            QVERIFY(!layOutLcdMu().isEmpty());
        int reads = 0;
        // The hook counts reads into a local variable. The guard is declared after that variable
        // and so runs before it goes out of scope, also when a check fails and returns early; the
        // hook would otherwise write to a dead variable.
        UncachedFile::setBeforeRead([&reads](const QString&) { ++reads; });
        auto unhook = qScopeGuard([] { UncachedFile::setBeforeRead({}); });
        // The first ticks search, and look again at what they found followed.
        quint64 lookups = LoggerVolumes::lookups();
        // Ticks until one passes without a lookup while the poll reports itself settled, for at
        // most five. Counting from an unsettled state would mix the first searches into the
        // result.
        for (int i = 0; i < 5; ++i) {
            tick();
            if (LoggerVolumes::lookups() == lookups && app->PollSettled())
                break;
            lookups = LoggerVolumes::lookups();
        }
        QVERIFY(app->PollSettled());
        QCOMPARE(app->loggerList.size(), volume == "connected" ? 1 : 0);
        const int readsBefore = reads;
        int searchingTicks = 0;
        for (int i = 0; i < 20; ++i) {
            lookups = LoggerVolumes::lookups();
            tick();
            searchingTicks += LoggerVolumes::lookups() > lookups ? 1 : 0;
        }
        // Between 2 and 7 searching ticks in 20, so roughly one in ten to one in three. The lower
        // bound matters as much as the upper: changes that no event tells would otherwise not be
        // found.
        QVERIFY2(searchingTicks >= 2 && searchingTicks <= 7, qPrintable(QString::number(searchingTicks)));
        QCOMPARE(reads, readsBefore);
        QCOMPARE(app->loggerList.size(), volume == "connected" ? 1 : 0);

        // Any change on a volume must cause a lookup at the very next tick. In the row with
        // nothing plugged this also creates the folder; a command file alone is no logger, so the
        // list stays empty there.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/CMD.TXT", "changed"));
        lookups = LoggerVolumes::lookups();
        tick();
        QVERIFY(LoggerVolumes::lookups() > lookups);
        QCOMPARE(app->loggerList.size(), volume == "connected" ? 1 : 0);
    }

    // A logger plugged while its data file's header is not valid yet (its firmware still
    // writing it) is said once, read again on every tick, and downloaded as soon as the
    // header is valid, whether written in place or through a mapping, which no event tells.
    void dataFileValidLaterIsDownloaded_data()
    {
        QTest::addColumn<bool>("mapped");
        QTest::newRow("header written in place") << false;
        QTest::newRow("header written through a mapping") << true;
    }
    void dataFileValidLaterIsDownloaded()
    {
        QFETCH(bool, mapped);
        const QString path = layOutLcdMu();
        QVERIFY(!path.isEmpty());
        const QByteArray valid = readFile(path);
        // Pins the first two bytes of a valid header, since the test works by changing the second
        // one and putting it back.
        QCOMPARE(valid.left(2), QByteArray::fromHex("AA12"));
        // The type byte of another model: not this logger's header.
        QByteArray invalid = valid;
        invalid[1] = char(0x10);
        QVERIFY(writeFile(path, invalid));
        // Mapped now, its descriptor closed: what is written through the mapping later
        // is told by no event.
        void* map = MAP_FAILED;
        if (mapped) {
            // Opened for reading and writing because a shared, writable mapping needs both. It
            // must be shared: a private mapping would keep the later change to itself and the file
            // would never become valid.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(fd >= 0);
            map = ::mmap(nullptr, size_t(valid.size()), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            ::close(fd);
            QVERIFY(map != MAP_FAILED);
        }
        // Unmaps on each way out, including a failed check. In the row without a mapping the
        // pointer is still MAP_FAILED and nothing is done.
        auto unmap = qScopeGuard([&] {
            if (map != MAP_FAILED)
                ::munmap(map, size_t(valid.size()));
        });
        QSignalSpy messages(window->statusBar(), &QStatusBar::messageChanged);
        const auto said = [&messages] {
            QStringList texts;
            for (const auto& m : messages)
                texts << m.at(0).toString();
            return texts;
        };
        int reads = 0;
        // Counts reads of this one file only, so that the command file or others do not blur the
        // count. The path is captured by value and the counter by reference, and the guard below
        // removes the hook before the counter is gone.
        UncachedFile::setBeforeRead([&reads, path](const QString& read) { reads += read == path ? 1 : 0; });
        auto unhook = qScopeGuard([] { UncachedFile::setBeforeRead({}); });
        const QString damaged = "The data file " + QDir::toNativeSeparators(path) + " is damaged";

        tick(4);
        QVERIFY(app->loggerList.isEmpty());
        // Four ticks give four reads but one message: the file is tried again each time, while the
        // user is told only once.
        QCOMPARE(reads, 4);
        QCOMPARE(said().filter(damaged).size(), 1);

        if (mapped) {
            // Restores the single byte that made the header invalid, here through memory and below
            // through the file. Everything else in the file was valid all along.
            static_cast<char*>(map)[1] = valid.at(1);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(1));
            QCOMPARE(file.write(valid.mid(1, 1)), qint64(1));
        }
        // The real timer takes over, and QTRY_COMPARE runs the event loop while it waits, so the
        // download happens as it would in the running program.
        app->timer1Sec->start(1000);
        QTRY_COMPARE(app->loggerList.size(), 1);
        app->timer1Sec->stop();
        QCOMPARE(app->loggerList.first().strSerial, QString("A1234567"));
        // Still one message and one download in the whole run, and the refusal is forgotten once
        // the file has been accepted.
        QCOMPARE(said().filter(damaged).size(), 1);
        QCOMPARE(todaysAudit(app).count("Download: A1234567"), 1);
        QVERIFY(app->dataFileRefused.isEmpty());
    }

    // The folder of the volumes given as a link (BRELVANA_VOLUMES, or a mount folder
    // linked elsewhere) and pointed elsewhere: the logger there is found at once, the one
    // it led to before leaves.
    void linkedFolderOfTheVolumesPointedElsewhere()
    {
        LinkedVolumes volumes;
        QVERIFY(volumes.ready());
        LoggerVolume::Params p;
        p.serial = "A1234567";
        p.temperatures = {20.5, 21.0};
        p.stopped = true;
        QVERIFY(!LoggerVolume::layOut(volumes.first(), p).isEmpty());
        p.serial = "B7654321";
        QVERIFY(!LoggerVolume::layOut(volumes.second(), p).isEmpty());
        // Ticks until the poll has settled on the first folder, five times at most. The link is
        // thus moved under a poll that believes nothing is changing.
        for (int i = 0; i < 5 && !app->PollSettled(); ++i)
            tick();
        QCOMPARE(serials(), QStringList{"A1234567"});
        // The path goes through the link and not through the folder it points to. The same prefix
        // is therefore expected after the link has been moved, with only the file differing.
        QCOMPARE(app->loggerList.first().strPath, volumes.link() + "/v7LcdMu/A1234567.VTD");

        QVERIFY(volumes.pointAtSecond());
        // Two ticks are allowed for the old logger to leave and the new one to be downloaded.
        tick(2);
        QCOMPARE(serials(), QStringList{"B7654321"});
        QCOMPARE(app->loggerList.first().strPath, volumes.link() + "/v7LcdMu/B7654321.VTD");
        QCOMPARE(todaysAudit(app).count("Download: B7654321"), 1);
    }

    // What the poll must see on the volumes, seen by the running program.
    void volumeChangesAreSeen_data()
    {
        // The row names are also the values of the column, and the test picks its branch by
        // comparing these texts. A name changed here must be changed in the test as well, or the
        // row falls through to the last branch.
        QTest::addColumn<QString>("change");
        for (const char* change : {"logger plugged", "logger unplugged", "volume folder replaced by another logger's",
                                   "data file written on a volume without one", "data file rewritten in place, same size",
                                   "command file changed"})
            QTest::newRow(change) << QString(change);
    }
    void volumeChangesAreSeen()
    {
        QFETCH(QString, change);
        // Reloading is on and the loggers are laid out as recording, because a stopped logger has
        // no periodic reload and its rewritten file would not be read again.
        app->setting.automtion = AutoReload;
        const QString folder = QDir(testkit::volumes()).filePath("v7LcdMu");
        QString path;
        if (change == "data file written on a volume without one") {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeFile(folder + "/CMD.TXT", LoggerVolume::liveLine(21.0, 40.0, QDateTime::currentDateTime())));
        } else if (change != "logger plugged") {
            path = layOutLcdMu("A1234567", true);
        }
        app->timer1Sec->start(1000);
        // The change is made only after the poll has settled. Made earlier, it could be found by
        // the first search, and the test would say nothing about noticing changes.
        QTRY_VERIFY(app->PollSettled());
        QCOMPARE(serials(), path.isEmpty() ? QStringList() : QStringList{"A1234567"});

        if (change == "logger plugged" || change == "data file written on a volume without one") {
            QVERIFY(!layOutLcdMu("A1234567", true).isEmpty());
            QTRY_COMPARE(serials(), QStringList{"A1234567"});
        } else if (change == "logger unplugged") {
            QVERIFY(QDir(folder).removeRecursively());
            QTRY_COMPARE(serials(), QStringList());
        } else if (change == "volume folder replaced by another logger's") {
            // One logger's volume goes and another's comes under the same label.
            QVERIFY(QDir().rename(folder, testkit::root() + "/unplugged"));
            QVERIFY(!layOutLcdMu("B7654321", true).isEmpty());
            QTRY_COMPARE(serials(), QStringList{"B7654321"});
            QDir(testkit::root() + "/unplugged").removeRecursively();
        } else if (change == "data file rewritten in place, same size") {
            // The logger recorded one sample more: its count, written over the header.
            const qint64 size = QFileInfo(path).size();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Offset 64 holds the sample count, low byte first, so 03 00 is 3. layOutLcdMu()
            // leaves four samples, so a count of 3 shows that the file was read again. The size
            // stays the same and cannot give the change away.
            QVERIFY(file.seek(64));
            QCOMPARE(file.write(QByteArray::fromHex("0300")), qint64(2));
            file.close();
            QCOMPARE(QFileInfo(path).size(), size);
            // Read again by the running poll; the wait guards against a hang only.
            QTRY_COMPARE_WITH_TIMEOUT(app->loggerList.first().nbRec, quint32(3), 120000);
        } else {
            const QString cmd = folder + "/CMD.TXT";
            // The live line laid out with the volume reads 21.5, so 31.5 can come only from this
            // rewrite.
            QVERIFY(writeFile(cmd, LoggerVolume::liveLine(31.5, 40.0, QDateTime::currentDateTime())));
            QTRY_VERIFY_WITH_TIMEOUT(qFuzzyCompare(app->loggerList.first().m_v7LcdMu->liveTemp, 31.5), 120000);
        }
        app->timer1Sec->stop();
    }

    void recordingFromFileIsNeverRemoved()
    {
        // The recording is put into the list by hand, without flagConnected and with a path where
        // this test creates no file. The poll must not take the missing file for an unplugged
        // logger.
        loggerStruct opened;
        opened.loggerType = LoggerTypeV7LcdMu;
        opened.strPath = testkit::root() + "/gone.vtd";
        app->loggerList.append(opened);
        app->currentLogger = 0;
        tick(2);
        QCOMPARE(app->loggerList.size(), 1);
        QCOMPARE(app->currentLogger, 0);
    }

    // A serial's line breaks and other control characters are marked, visibly, in
    // its one audit entry.
    void controlCharactersMarkedInTheAuditSerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("logged");
        QTest::newRow("line break") << QString("A1\r\nB2") << QString("A1\u21B5\u21B5" "B2");
        QTest::newRow("tab and escape") << QString("A1\t\x1b[2J") << QString("A1\uFFFD\uFFFD[2J");
        QTest::newRow("plain") << QString("A-12_b") << QString("A-12_b");
    }
    void controlCharactersMarkedInTheAuditSerial()
    {
        QFETCH(QString, serial);
        QFETCH(QString, logged);
        LoggerVolume::Params p;
        p.serial = serial;
        // A fixed file name keeps the control characters of the serial out of the path.
        p.fileName = "LOGGER.VTD";
        p.temperatures = {20.0};
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        const QString audit = todaysAudit(app);
        QVERIFY2(audit.contains("Download: " + logged + "\n"), qPrintable(audit));
        // One entry: a header line, the message line and the blank separator.
        QCOMPARE(audit.count('\n'), 3);
    }

    void autoReloadSchedule()
    {
        app->setting.automtion = AutoReload;
        const QString path = layOutLcdMu("R1", true);
        tick();
        QCOMPARE(app->loggerList.size(), 1);
        QVERIFY(app->loggerList.first().status & 0x1);
        // A later reload sees what the logger has written since.
        ImageBuilder file(readFile(path));
        // The count is lowered from 4 to 3 after the download, so the value checked at the end can
        // come only from a reload.
        file.u16(64, 3);
        writeFile(path, file.bytes());

        QList<int> reloads;
        // 23 ticks cover two full periods of 11 and one tick more. The status bar is cleared
        // before each tick, since a message left from an earlier reload would be counted again.
        for (int t = 1; t <= 23; ++t) {
            window->statusBar()->clearMessage();
            tick();
            if (window->statusBar()->currentMessage().startsWith("Reload Logger: "))
                reloads << t;
        }
        // A recording logger is reloaded on every 11th tick, whatever its interval.
        QCOMPARE(reloads, (QList<int>{11, 22}));
        QCOMPARE(app->loggerList.first().nbRec, quint32(3));
        QVERIFY(window->RefreshRequest() && window->AdjustRequest());
    }

    void autoReloadReadsTheCommandFile()
    {
        app->setting.automtion = AutoReload;
        const QString path = layOutLcdMu("R4", false);
        tick();
        Cv7LcdMu* driver = app->loggerList.first().m_v7LcdMu;
        const QString cmd = QFileInfo(path).absolutePath() + "/CMD.TXT";
        QList<int> reads;
        // The temperature is different for each tick, for example 107 on tick 7, so the driver's
        // value equals the current one only if the file was read on that very tick. The logger is
        // a stopped one, which keeps periodic reloads out of the picture.
        for (int t = 1; t <= 30; ++t) {
            // The logger reports a new temperature before every tick.
            QVERIFY(writeFile(cmd, LoggerVolume::liveLine(100.0 + t, 40.0, QDateTime::currentDateTime())));
            tick();
            if (driver->liveTemp == 100.0 + t)
                reads << t;
        }
        // The first tick after the download, then every 10th tick.
        QCOMPARE(reads, (QList<int>{1, 10, 20, 30}));
    }

    void reloadRequestAndStoppedLogger()
    {
        app->setting.automtion = AutoReload;
        layOutLcdMu("R2", false);
        tick();
        // A count-down in ticks: 5 means that the reload comes on the fifth tick from here, and it
        // then does not repeat in the 25 that follow.
        app->reloadVTDRequest = 5;
        QList<int> reloads;
        for (int t = 1; t <= 30; ++t) {
            window->statusBar()->clearMessage();
            clearRequests();
            tick();
            if (window->statusBar()->currentMessage().startsWith("Reload Logger: ")) {
                reloads << t;
                // A reload must not ask for another automatic save, unlike the first download. The
                // flags are cleared before each tick so that the download's own request is not
                // seen here.
                QVERIFY(!window->AutoSaveRequest());
            }
        }
        // Only the one-shot request: a stopped logger has no periodic reload.
        QCOMPARE(reloads, QList<int>{5});
    }

    void noReloadWithoutAutoReload()
    {
        layOutLcdMu("R3", true);
        tick();
        // Both causes of a reload are present, a recording logger and a pending request, but
        // init() left the automatic actions off. 25 ticks go past the request and past two periods
        // of 11.
        app->reloadVTDRequest = 2;
        for (int t = 1; t <= 25; ++t) {
            window->statusBar()->clearMessage();
            tick();
            QVERIFY(window->statusBar()->currentMessage().isEmpty());
        }
    }

    void productionStartsForTheNewLogger()
    {
        app->setting.prodStatus = 1;
        layOutLcdMu();
        tick();
        // The run started at once: its first step is done.
        QCOMPARE(app->production->CurrentStep(), 2);
    }

    // A delay is kept in a date-time that starts at 1 January 2000, 00:00, with the days counted
    // in the year. So 1 January 2001, 01:00:05 is one day, one hour and five seconds: 86400 + 3600
    // + 5 = 90005 seconds.
    void delay2Sec_data()
    {
        QTest::addColumn<QDateTime>("duration");
        QTest::addColumn<int>("seconds");
        QTest::newRow("zero") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << 0;
        QTest::newRow("a day, an hour, 5 s") << QDateTime(QDate(2001, 1, 1), QTime(1, 0, 5)) << 86400 + 3600 + 5;
        QTest::newRow("minutes") << QDateTime(QDate(2000, 1, 1), QTime(0, 59, 59)) << 3599;
    }
    void delay2Sec()
    {
        QFETCH(QDateTime, duration);
        QFETCH(int, seconds);
        QCOMPARE(CMainApp::Delay2Sec(duration), seconds);
    }

    // Rounds to the nearest multiple of the step, with half going up: by 60, 89 leaves 29 and goes
    // down to 60, while 90 leaves 30 and goes up to 120. An aligned value and a step of 0 report
    // no change. Zero is a case of its own: it reports a change, staying 0 by 60 and becoming 1 by
    // 1.
    void delayRound_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("result");
        QTest::newRow("95 s by 60: up") << 95 << 60 << true << 120;
        QTest::newRow("89 s by 60: down") << 89 << 60 << true << 60;
        QTest::newRow("90 s by 60: half way up") << 90 << 60 << true << 120;
        QTest::newRow("120 s by 60: aligned") << 120 << 60 << false << 120;
        QTest::newRow("0 s by 60") << 0 << 60 << true << 0;
        QTest::newRow("0 s by 1") << 0 << 1 << true << 1;
        QTest::newRow("step 0") << 95 << 0 << false << 95;
        QTest::newRow("up into the next day") << 86399 << 60 << true << 86400;
        QTest::newRow("days by 15 min") << 2 * 86400 + 400 << 900 << true << 2 * 86400 + 0;
    }
    void delayRound()
    {
        QFETCH(int, seconds);
        QFETCH(int, step);
        QFETCH(bool, changed);
        QFETCH(int, result);
        // Builds the delay in the same form, whole days in the year and the rest in the time. 2 *
        // 86400 + 400 seconds become 1 January 2002, 00:06:40, and by 900 they go down to two
        // days, since 400 is less than half of 900.
        QDateTime d(QDate(2000 + seconds / 86400, 1, 1), QTime(0, 0).addSecs(seconds % 86400));
        const QDateTime before = d;
        QCOMPARE(CMainApp::DelayRound(&d, step), changed);
        if (!changed)
            QCOMPARE(d, before);
        QCOMPARE(CMainApp::Delay2Sec(d), result);
        // A carry past midnight has to go into the year, as in 86399 rounded up to 86400, which is
        // 1 January 2001. A date of 2 January would mean that the day was advanced instead.
        QCOMPARE(d.date().dayOfYear(), 1);
    }

    // The wait lasts what was asked and serves the events meanwhile, also past its
    // first slice; nothing to wait, no wait: it returns without serving any event.
    void delayWaitsAndProcessesEvents_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("a quarter second") << 250;
        QTest::newRow("none") << 0;
    }
    void delayWaitsAndProcessesEvents()
    {
        QFETCH(int, ms);
        // The probe is handed the delay to call and reports how long it took and which events were
        // served meanwhile. The text built from its values is there for the failure message only.
        const testkit::DelayProbe p = testkit::probeDelay(ms, [this](int wait) { app->delay(wait); });
        const QString seen = QString("%1 waits of %2 to %3 ms; posted event %4, zero-time timer %5, timer at 9/10 %6")
                                 .arg(p.tries).arg(p.waited).arg(p.longest).arg(p.posted).arg(p.zeroTimer).arg(p.late);
        if (ms > 0) {
            QVERIFY2(p.waited >= ms, qPrintable(seen));
            QVERIFY2(p.posted && p.zeroTimer && p.late, qPrintable(seen));
        } else {
            QVERIFY2(!p.posted && !p.zeroTimer, qPrintable(seen));
        }
        // It does return: a bound of seconds, far past any slice of the wait.
        QVERIFY2(p.longest < ms + 60000, qPrintable(seen));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it is included below, after the definition it needs.
BRELVANA_TEST(TestPollLoop)
#include "tst_pollloop.moc"
