#include "appinfo.h"
#include "brelvanatest.h"
#include "cfile.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "eventwaits.h"
#include "loggerstruct.h"
#include "loggervolume.h"
#include "boxvolume.h"
#include "mainwindow.h"
#include "testhttpserver.h"
#include "uncachedfile.h"
#include "ui_mainwindow.h"
#include "../devices/filebytes.h"
#include "messageboxdriver.h"
#include "refusedwrites.h"
#include "../mainwindow/quietwindow.h"
#include "loggertype.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <memory>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <sys/resource.h>

namespace {
// Every file under a folder, by path relative to it, with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

QString layOut(const QString& serial, const QString& model = QStringLiteral("v7LcdMu"))
{
    LoggerVolume::Params p;
    p.label = p.model = model;
    p.serial = serial;
    p.temperatures = {20.5, 21.0, 21.5, 22.0};
    return LoggerVolume::layOut(testkit::volumes(), p);
}

QString settingsStorePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation, appinfo::kStoreApplication)
        .fileName();
}

const quint16 kAutoSaveAll = AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf | AutoDateInName;
}  // namespace

// Bad input on the whole road, over the real main window with a real login: damaged
// data files on a volume, a volume pulled out during a download, a full or read-only
// home folder and a vendor server answering garbage. Each gives its message, and no
// file of the user is lost or left half written.
class TestBadRoad : public QObject
{
    Q_OBJECT

    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    QString records;
    QString noPrivateMounts;  // why folders cannot be write-protected here

    void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            app->Timer1Sec();
    }
    QString statusText() const { return window->statusBar()->currentMessage(); }
    // The automatic saving the window runs after a download.
    void autoSave()
    {
        QVERIFY(window->AutoSaveRequest());
        window->Timer();
    }
    bool downloaded(const QString& serial) const
    {
        for (const loggerStruct& rec : app->loggerList)
            if (rec.strSerial == serial)
                return true;
        return false;
    }
    // An earlier download of the logger, saved in every kind in the home folder.
    void earlierRecordingSaved(const QString& serial)
    {
        Clock::pin(QDateTime(QDate(2026, 12, 1), QTime(9, 0, 0)));
        const QString path = layOut(serial);
        QVERIFY(!path.isEmpty());
        app->setting.automtion = kAutoSaveAll;
        tick();
        QVERIFY(downloaded(serial));
        autoSave();
        QCOMPARE(QDir(records).entryList(QDir::Files).size(), 4);
        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        tick();
        QVERIFY(app->loggerList.isEmpty());
        Clock::pin(QDateTime(QDate(2026, 12, 1), QTime(10, 0, 0)));
    }
    // The program keeps working: another logger plugged in is downloaded.
    void nextLoggerIsDownloaded()
    {
        const int before = app->loggerList.size();
        QVERIFY(!layOut("L9R00001", "v7Lcd").isEmpty());
        tick();
        QCOMPARE(app->loggerList.size(), before + 1);
        QVERIFY(downloaded("L9R00001"));
    }

private slots:
    void initTestCase()
    {
        // Mounts made by this test stay inside it.
        noPrivateMounts = testkit::privateMounts();
    }
    void init()
    {
        QDir(testkit::volumes()).removeRecursively();
        QDir().mkpath(testkit::volumes());
        records = testkit::home() + "/records";
        QDir(records).removeRecursively();
        QVERIFY(QDir().mkpath(records));
        window = new MainWindow;
        app = window->App();
        quietWindow(window);
        QCOMPARE(app->userAdmin->loggedUser, 0);
        app->setting.HomePath = records;
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        app = nullptr;
        Clock::unpin();
        qunsetenv("BRELVANA_SERVER");
    }

    // A damaged data file on the volume of a logger whose earlier recording is in the
    // home folder. One that cannot be a recording is refused with the file named, once;
    // one that can (an old header, a record count past its words) is downloaded
    // without harm. Either way the earlier files stay as they were.
    void damagedDataFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString cut = "The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.";
        QTest::newRow("empty file") << "empty" << cut;
        QTest::newRow("cut inside the header") << "cut" << cut;
        QTest::newRow("header of another model")
            << "type" << "The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.";
        QTest::newRow("random header, old marker") << "random" << QString();
        QTest::newRow("record count past its words") << "count" << QString();
    }
    void damagedDataFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        earlierRecordingSaved("A1234567");
        const QMap<QString, QByteArray> before = snapshot(records);

        const QString path = layOut("A1234567");
        QByteArray data = readFile(path);
        if (damage == "empty") {
            data.clear();
        } else if (damage == "cut") {
            data.truncate(300);
        } else if (damage == "type") {
            data[1] = char(LoggerTypeV7Mu);
        } else if (damage == "random") {
            // All but the record count, which would only make the recording longer.
            QRandomGenerator random(46);
            for (int i = 0; i < 512; ++i)
                if (i != 64 && i != 65)
                    data[i] = char(random.bounded(256));
            data[0] = char(0x55);
        } else if (damage == "count") {
            // 2,000 words counted, 4 written, the file cut after them.
            data[64] = char(2000 & 0xFF);
            data[65] = char(2000 >> 8);
            data.truncate(1024 + 8);
        }
        QVERIFY(writeFile(path, data));
        window->statusBar()->clearMessage();
        tick();

        if (!message.isEmpty()) {
            QVERIFY(app->loggerList.isEmpty());
            QCOMPARE(statusText(), message.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
            QVERIFY(!window->AutoSaveRequest());
            window->Timer();
            QCOMPARE(snapshot(records), before);
            // Said once, though read again every second while the volume stays.
            window->statusBar()->clearMessage();
            tick(2);
            QVERIFY(app->loggerList.isEmpty());
            QCOMPARE(statusText(), QString());
        } else {
            QCOMPARE(app->loggerList.size(), 1);
            autoSave();
            const QMap<QString, QByteArray> after = snapshot(records);
            for (auto it = before.begin(); it != before.end(); ++it)
                QCOMPARE(after.value(it.key()), it.value());
            // Whatever was written is a whole file of its kind, no temporary left.
            for (const QString& name : after.keys())
                QVERIFY2(QRegularExpression("\\.(vtd|txt|csv|pdf)$").match(name).hasMatch(), qPrintable(name));
        }
        nextLoggerIsDownloaded();
    }

    // A full or write-protected home folder (and settings folder) when a downloaded
    // recording is saved automatically, exported in every kind, saved with Save, when
    // the settings are stored and when the audit trail is written: each says so, the
    // files already there keep every byte and nothing half written is left. Once there
    // is room again the audit entry is written, once.
    void homeFolderRefusesWrites_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full") << false;
        QTest::newRow("read-only") << true;
    }
    void homeFolderRefusesWrites()
    {
        QFETCH(bool, readOnly);
        if (readOnly && !noPrivateMounts.isEmpty())
            QSKIP(qPrintable("folders cannot be write-protected for root here (" + noPrivateMounts + ")"));
        Clock::pin(QDateTime(QDate(2026, 12, 1), QTime(9, 0, 0)));
        QVERIFY(!layOut("A1234567").isEmpty());
        app->setting.automtion = AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf;
        tick();
        QVERIFY(downloaded("A1234567"));
        // The files of an earlier save under every name about to be written.
        autoSave();
        const QStringList kinds{"vtd", "txt", "csv", "pdf"};
        QStringList autoSaved, exports;
        for (const QString& name : QDir(records).entryList(QDir::Files))
            autoSaved << QDir(records).filePath(name);
        QCOMPARE(autoSaved.size(), 4);
        for (const QString& kind : kinds) {
            exports << QDir(records).filePath("export." + kind);
            QVERIFY(window->SaveAs(exports.last()));
        }
        // Save writes the recording under the name the automatic save gave it.
        QString saveName;
        for (const QString& name : autoSaved)
            if (name.endsWith(".vtd"))
                saveName = name;
        QVERIFY(QFile::remove(saveName));
        window->Form()->m_actionSave->trigger();
        QVERIFY(QFile::exists(saveName));
        app->file->SaveSetting(&app->setting);
        const QString store = settingsStorePath();
        const QString audit = app->userAdmin->AuditFilePath(Clock::now().date());
        const QMap<QString, QByteArray> before = snapshot(records);
        const QMap<QString, QByteArray> storeBefore = snapshot(QFileInfo(store).absolutePath());
        const QByteArray auditBefore = readFile(audit);
        QVERIFY(!storeBefore.isEmpty() && !auditBefore.isEmpty());

        // Later: every file would come out different.
        Clock::pin(QDateTime(QDate(2026, 12, 1), QTime(11, 30, 0)));
        app->setting.csvSepIndex = (app->setting.csvSepIndex + 1) % 4;
        QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
        MessageBoxDriver boxes;
        {
            testkit::ReadOnlyFolders protectedFolders;
            QString why;
            std::unique_ptr<testkit::DiskFull> full;
            if (readOnly) {
                for (const QString& folder : {testkit::home(), QFileInfo(store).absolutePath()})
                    if (!protectedFolders.protect(folder, &why))
                        QSKIP(qPrintable("folders cannot be write-protected here: " + why));
            } else {
                // Room for a few bytes: a lock file fits, no whole file does.
                full.reset(new testkit::DiskFull(100));
                QVERIFY(full->isSet());
            }
            window->AutoSaveRequest() = true;
            window->Timer();
            for (const QString& name : exports)
                QVERIFY2(!window->SaveAs(name), qPrintable(name));
            window->Form()->m_actionSave->trigger();
            app->file->SaveSetting(&app->setting);
            if (full) {
                // Room for a few bytes of the audit entry, not for the whole of it.
                full.reset();
                full.reset(new testkit::DiskFull(rlim_t(auditBefore.size() + 16)));
                QVERIFY(full->isSet());
            }
            window->AddStrInAuditTrail("Bad road check");
        }
        QStringList shown;
        for (const QList<QVariant>& args : status)
            if (!args.at(0).toString().isEmpty())
                shown << args.at(0).toString();
        // Each says why, from the system's reason.
        const QString why = readOnly ? "There is no right to write there: the folder or the disk is write-protected."
                                     : "The file would be larger than the system allows.";
        // The automatic save says every file it could not write in one box, each with why,
        // in the order it wrote them; the other saves each in a box of their own.
        QStringList autoLines{"The automatic save could not write these files of A1234567:"};
        for (const QString& kind : kinds)
            for (const QString& path : autoSaved)
                if (path.endsWith("." + kind))
                    autoLines << "The file could not be saved: " + path + " " + why;
        QCOMPARE(autoLines.size(), 5);
        QStringList expectedBoxes{autoLines.join('\n')};
        for (const QString& name : exports + QStringList{saveName})
            expectedBoxes << "The file could not be saved: " + name + "\n" + why;
        QCOMPARE(boxes.texts, expectedBoxes);
        QVERIFY2(shown.contains("The settings could not be saved to " + store + "; the stored settings are unchanged."),
                 qPrintable(shown.join('\n')));
        QVERIFY2(shown.contains("The audit trail cannot be written to " + audit +
                                ". Its entries are kept and written as soon as it can be."),
                 qPrintable(shown.join('\n')));

        // Every byte kept, no temporary file left beside them.
        QCOMPARE(snapshot(records), before);
        QCOMPARE(snapshot(QFileInfo(store).absolutePath()), storeBefore);
        QCOMPARE(readFile(audit).mid(auditBefore.size()), QByteArray());
        QCOMPARE(readFile(audit), auditBefore);

        // Room again: the held entry goes in at the next tick, once, and saving works.
        tick();
        const QByteArray auditAfter = readFile(audit);
        QVERIFY(auditAfter.startsWith(auditBefore));
        QVERIFY(auditAfter.endsWith("Bad road check\n\n"));
        QCOMPARE(auditAfter.mid(auditBefore.size()).count("Bad road check"), 1);
        QVERIFY(window->SaveAs(exports.at(1)));
        QVERIFY(readFile(exports.at(1)) != before.value("export.txt"));
    }

    // Too little room for the rewritten store (a copy of the old one fits): the rewrite,
    // which Qt would put in place cut short, is not put in place and says so; a later
    // save with room goes in.
    void settingsStoreRewriteCutShort_data()
    {
        QTest::addColumn<bool>("storeBefore");
        QTest::newRow("store kept") << true;
        QTest::newRow("no store yet") << false;
    }
    void settingsStoreRewriteCutShort()
    {
        QFETCH(bool, storeBefore);
        app->file->SaveSetting(&app->setting);
        const QString store = settingsStorePath();
        const QByteArray old = readFile(store);
        QVERIFY(!old.isEmpty());
        if (!storeBefore)
            QVERIFY(QFile::remove(store));
        const QMap<QString, QByteArray> before = snapshot(QFileInfo(store).absolutePath());
        QSignalSpy notSaved(app->file, &CFile::SettingsNotSaved);
        app->setting.filePathUA = QString(4000, QLatin1Char('u'));
        {
            // A new store holds only the settings: the room is less than the old one then.
            testkit::DiskFull full(rlim_t(storeBefore ? old.size() + 64 : 1024));
            QVERIFY(full.isSet());
            app->file->SaveSetting(&app->setting);
        }
        QCOMPARE(notSaved.count(), 1);
        QCOMPARE(snapshot(QFileInfo(store).absolutePath()), before);

        app->file->SaveSetting(&app->setting);
        QCOMPARE(notSaved.count(), 1);
        QCOMPARE(QSettings(store, QSettings::NativeFormat).value(appinfo::kSettingsGroup + "/filePathUA").toString(),
                 app->setting.filePathUA);
    }

    // The volume pulled out at the moment the download reads it. Before its data file
    // is read: said, nothing downloaded or saved. After: the recording read whole is
    // the one kept and saved, whole. Either way the next logger is downloaded.
    void volumeRemovedDuringDownload_data()
    {
        QTest::addColumn<QString>("readOf");
        QTest::addColumn<bool>("kept");
        QTest::newRow("as its data file is opened") << ".VTD" << false;
        QTest::newRow("as its command file is opened") << "CMD.TXT" << true;
    }
    void volumeRemovedDuringDownload()
    {
        QFETCH(QString, readOf);
        QFETCH(bool, kept);
        const QString path = layOut("A1234567");
        const QString volume = QFileInfo(path).absolutePath();
        int pulled = 0;
        UncachedFile::setBeforeRead([&](const QString& read) {
            if (read.endsWith(readOf) && QDir(volume).exists() && QDir(volume).removeRecursively())
                ++pulled;
        });
        app->setting.automtion = AutoSaveVtd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf;
        window->statusBar()->clearMessage();
        tick();
        UncachedFile::setBeforeRead(nullptr);
        QCOMPARE(pulled, 1);
        QVERIFY(!QDir(volume).exists());
        QCOMPARE(downloaded("A1234567"), kept);
        if (!kept) {
            QCOMPARE(statusText(), QString("The logger was removed before its data file %1 was read. Nothing was downloaded.")
                                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
            QVERIFY(!window->AutoSaveRequest());
            window->Timer();
            QVERIFY(snapshot(records).isEmpty());
        } else {
            autoSave();
            const QStringList saved = QDir(records).entryList(QDir::Files);
            QCOMPARE(saved.size(), 4);
            // The saved recording is the whole one, as read before the volume went.
            Cv7LcdMu check;
            QVERIFY(check.LoadLoggerFile(QDir(records).filePath(QDir(records).entryList({"*.vtd"}).value(0)), true));
            QCOMPARE(int(check.image.nbRec), 4);
            tick();
            QVERIFY(!downloaded("A1234567"));
        }
        nextLoggerIsDownloaded();
    }

    // A vendor server answering garbage to every request of the start (update check)
    // and of the downloads (certificate query of a multi-sensor LCD logger, coefficient
    // query of a box logger without calibration): replies that are no answer are
    // ignored without a word, as are failed automatic checks; a failed coefficient
    // query says so in the status bar. No crash, no box, no setting lost.
    void serverAnswersGarbage_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("manualBox");
        QTest::newRow("HTML page") << QByteArray("<html><body><h1>Maintenance</h1><p>Ver=</p></body></html>") << false
                                   << false << false;
        QByteArray noise(3000, '\0');
        QRandomGenerator random(7);
        for (char& c : noise)
            c = char(random.bounded(256));
        // Read up to its first zero byte, as the page text is.
        QTest::newRow("binary noise") << noise << false << false << false;
        QTest::newRow("Content-Length shorter than the body")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n[Settings]\nsensorId=1\n") << true
            << false << false;
        QTest::newRow("body cut short")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 900\r\nConnection: close\r\n\r\n[Settings]\nsensorId=") << true
            << true << true;
        QTest::newRow("no HTTP at all") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\nProtocol mismatch.\n") << true << true << true;
        QTest::newRow("closed without a word") << QByteArray() << true << true << true;
    }
    void serverAnswersGarbage()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, raw);
        QFETCH(bool, fails);
        QFETCH(bool, manualBox);
        TestHttpServer server;
        QVERIFY(server.start());
        if (raw)
            server.setRawReply("*", reply);
        else
            server.setReply("*", reply);
        // Stored settings of this user, then a new start against that server.
        app->setting.flagAutoUpgradeDisable = false;
        app->setting.csvSepIndex = 2;
        app->file->SaveSetting(&app->setting);
        const QString store = settingsStorePath();
        const QByteArray storedBefore = readFile(store);
        QVERIFY(!storedBefore.isEmpty());
        delete window;
        qputenv("BRELVANA_SERVER", server.baseUrl().toLatin1());
        MessageBoxDriver boxes;
        window = new MainWindow;
        app = window->App();
        QCOMPARE(app->userAdmin->loggedUser, 0);
        const bool startCheck = server.waitForRequests(1, 30000);
        quietWindow(window);
        app->setting.flagAutoUpgradeDisable = false;
        app->setting.HomePath = records;
        // Every garbage reply comes at once; a time-out would only stand for a busy machine.
        app->serverTimeoutMs = 600000;
        QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);

        QVERIFY(!layOut("A1234567").isEmpty());
        BoxVolume::Params box;
        box.serial = "UG9R0001";
        box.internal = {20.5, 21.0, 21.5};
        box.external = {4.0, 4.5, 5.0};
        box.calPoints = 0;
        QVERIFY(!BoxVolume::layOut(testkit::volumes(), box).isEmpty());
        tick(2);
        QVERIFY(startCheck);
        // A request whose connection closes without a reply may be sent twice: wait for
        // each path, not for a count.
        auto paths = [&server] {
            QStringList seen;
            for (const RecordedRequest& r : server.requests())
                seen << QString::fromLatin1(r.path);
            return seen;
        };
        auto allSent = [&paths] {
            return paths().contains("/app/8ZavIrodu8/BrelvanaAdminUpdate.txt") && paths().contains("/update.php") &&
                   paths().contains("/Brelvana/calCoef/0000000100000002.ini");
        };
        // The window's timers are quiet: tick as they would, for a download a slow machine
        // leaves to a later tick.
        QElapsedTimer waited;
        waited.start();
        while (!allSent() && waited.elapsed() < 60000) {
            tick();
            QTest::qWait(200);
        }
        QVERIFY2(allSent(), qPrintable(paths().join(' ')));
        QTRY_COMPARE_WITH_TIMEOUT(int(app->serverFlags & 0xFF), 0, 30000);
        // The start's update check answered too: the manual check below takes only its own.
        QTRY_VERIFY(testkit::repliesHandled(app));
        QTest::qWait(200);

        QVERIFY(downloaded("A1234567") && downloaded("UG9R0001"));
        QCOMPARE(boxes.texts, QStringList());
        QStringList shown;
        for (const QList<QVariant>& args : status)
            shown << args.at(0).toString();
        const QString coefficients = "Calibration coefficients could not be fetched from the server: ";
        bool coefficientMessage = false;
        for (const QString& text : shown)
            coefficientMessage = coefficientMessage || text.startsWith(coefficients);
        QVERIFY2(coefficientMessage == fails, qPrintable(shown.join('\n')));
        // Nothing of the garbage reached the settings, in memory or stored.
        QCOMPARE(app->setting.csvSepIndex, 2);
        QCOMPARE(app->setting.HomePath, records);
        QCOMPARE(readFile(store), storedBefore);

        // A check the user asks for says what came back, as plain text, unless the
        // reply holds a single line (which the check passes over without a word).
        app->upgradeCheckManual = true;
        app->UpgradeCheck();
        const QString notFound = "Upgrade information not found on the server:\n ";
        if (manualBox) {
            QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
            QVERIFY2(boxes.texts.at(0).startsWith(notFound), qPrintable(boxes.texts.at(0)));
            QCOMPARE(boxes.formats.at(0), Qt::PlainText);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(int(app->serverFlags & 0xFF), 0, 30000);
            QTRY_VERIFY(testkit::repliesHandled(app));
            QTest::qWait(300);
            QCOMPARE(boxes.texts, QStringList());
        }
    }

    // A data file cut inside its header on the volume of each other model: refused with
    // its name, whatever the model's header size; whole again and plugged in anew, it
    // is downloaded.
    void cutDataFileOfEachModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("box") << "kPod";
    }
    void cutDataFileOfEachModel()
    {
        QFETCH(QString, model);
        auto layOutModel = [&model] {
            if (model != "kPod")
                return layOut("M1234567", model);
            BoxVolume::Params p;
            p.serial = "M1234567";
            p.internal = {20.5, 21.0};
            p.external = {4.0, 4.5};
            return BoxVolume::layOut(testkit::volumes(), p);
        };
        const QString path = layOutModel();
        QVERIFY(!path.isEmpty());
        QVERIFY(writeFile(path, readFile(path).left(300)));
        window->statusBar()->clearMessage();
        tick();
        QVERIFY(app->loggerList.isEmpty());
        QCOMPARE(statusText(),
                 QString("The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        tick();
        QCOMPARE(layOutModel(), path);
        tick();
        QVERIFY(downloaded("M1234567"));
    }
};
BRELVANA_TEST(TestBadRoad)
#include "tst_badroad.moc"
