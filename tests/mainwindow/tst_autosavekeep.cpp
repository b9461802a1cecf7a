#include "brelvanatest.h"
#include "quietwindow.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QString kSerial = QStringLiteral("E7770001");
const QStringList kKinds{".vtd", ".txt", ".csv", ".pdf", ".jpg"};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Automatic saving after each download of one logger: a second download of the same
// trip, or of a trip that grew, replaces the saved files; a download of a recording
// that does not hold what was saved (the logger configured since, another start, a
// file there that is no recording) leaves them and saves beside them.
class TestAutoSaveKeep : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    QTemporaryDir* home = nullptr;
    QString volume;

    LoggerVolume::Params params(int samples, const QDateTime& start) const
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        p.serial = kSerial;
        p.start = start;
        for (int i = 0; i < samples; ++i) {
            p.temperatures << 4.0 + 0.25 * i;
            p.humidities << 50.0 + i;
        }
        return p;
    }
    // Poll ticks until the condition holds; the poll reads the volumes at least every
    // few ticks, whatever the file system says.
    template <class Condition>
    bool tickUntil(Condition done)
    {
        for (int i = 0; i < 20 && !done(); ++i)
            tick();
        return done();
    }
    bool unplug()
    {
        testkit::clearVolumes();
        return tickUntil([this] { return app->loggerList.isEmpty(); });
    }
    bool plugIn(const LoggerVolume::Params& p)
    {
        volume = LoggerVolume::layOut(testkit::volumes(), p);
        return !volume.isEmpty() && tickUntil([this] { return app->loggerList.size() == 1; });
    }
    // The files in the home folder by name, each with its bytes.
    QMap<QString, QByteArray> saved() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(home->path()).entryList(QDir::Files))
            files[name] = bytesOf(home->filePath(name));
        return files;
    }
    int samplesIn(const QString& name)
    {
        Cv7LcdMu reread(app);
        return reread.LoadLoggerFile(home->filePath(name)) ? int(reread.image.nbRec / 2) : -1;
    }
    bool configure()
    {
        window->UpdateControls();
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        return window->ConfigureLogger(true);
    }
    // The time-out ends the session; the next login reads the logger still plugged in.
    bool loginAgain()
    {
        app->userAdmin->logoutRequest = true;
        app->userAdmin->autoLogout = true;
        window->Timer();
        if (app->userAdmin->loggedUser == -1 || !app->loggerList.isEmpty())
            return false;
        return tickUntil([this] { return app->loggerList.size() == 1; });
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        home = new QTemporaryDir;
        openQuietWindow();
        app->setting.HomePath = home->path();
        app->setting.subFolder = 0;
        app->setting.GMT = 0x52;
        app->setting.timeZone = "UTC";
    }
    void cleanup()
    {
        closeWindow();
        delete home;
        home = nullptr;
        Clock::unpin();
    }

    void keepsWhatTheNewRecordingLacks_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<int>("samplesNow");
        QTest::newRow("replug after Configure") << "configure, replug" << false << 0;
        QTest::newRow("login again after the time-out") << "configure, login" << false << 0;
        QTest::newRow("same trip downloaded again") << "login" << true << 6;
        QTest::newRow("trip that grew") << "grow, replug" << true << 8;
        QTest::newRow("another start, as many samples") << "restart, replug" << false << 6;
        QTest::newRow("a file there that is no recording") << "spoil, replug" << false << 6;
    }
    void keepsWhatTheNewRecordingLacks()
    {
        QFETCH(QString, then);
        QFETCH(bool, replaced);
        QFETCH(int, samplesNow);
        const QDateTime start(QDate(2025, 6, 1), QTime(8, 0));
        app->setting.automtion = 0x3E;
        QVERIFY(plugIn(params(6, start)));
        const QString stem = kSerial + "_0000";
        QMap<QString, QByteArray> first = saved();
        QStringList names;
        for (const QString& kind : kKinds)
            names << stem + kind;
        names.sort();
        QCOMPARE(first.keys(), names);
        QCOMPARE(samplesIn(stem + ".vtd"), 6);

        if (then.contains("spoil")) {
            QFile f(home->filePath(stem + ".vtd"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.write("kept notes, no recording") > 0);
            f.close();
            first[stem + ".vtd"] = bytesOf(f.fileName());
        }
        if (then.contains("configure"))
            QVERIFY(configure());
        if (then.contains("replug")) {
            const QByteArray data = bytesOf(volume);
            QVERIFY(unplug());
            if (then.contains("grow"))
                QVERIFY(plugIn(params(8, start)));
            else if (then.contains("restart"))
                QVERIFY(plugIn(params(6, start.addDays(1))));
            else if (then.contains("configure")) {
                // The logger as Configure left it.
                LoggerVolume::Params p = params(6, start);
                const QString path = LoggerVolume::layOut(testkit::volumes(), p);
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(f.write(data), qint64(data.size()));
                f.close();
                volume = path;
                QVERIFY(tickUntil([this] { return app->loggerList.size() == 1; }));
            } else {
                QVERIFY(plugIn(params(6, start)));
            }
        }
        if (then.contains("login"))
            QVERIFY(loginAgain());
        const QMap<QString, QByteArray> now = saved();
        const QString message = window->statusBar()->currentMessage();

        if (replaced) {
            QCOMPARE(now.keys(), names);
            QCOMPARE(samplesIn(stem + ".vtd"), samplesNow);
            QCOMPARE(message, "Files have successfully been saved:" + home->filePath(stem + ".vtd"));
            return;
        }
        // The first save's files stand as they were; this one's are beside them, under
        // the stamp of the time of the save.
        for (const QString& name : names)
            QVERIFY2(now.value(name) == first.value(name), qPrintable(name));
        const QString stamped = stem + kNow.toString("_yyyyMMdd_hhmmss");
        QStringList all = names;
        for (const QString& kind : kKinds)
            all << stamped + kind;
        all.sort();
        QCOMPARE(now.keys(), all);
        QCOMPARE(samplesIn(stamped + ".vtd"), samplesNow);
        QVERIFY(now.value(stamped + ".txt").contains(kSerial.toLatin1()));
        QCOMPARE(message, QDir::toNativeSeparators(home->filePath(stem + ".vtd")) +
                              " holds a recording that this one does not contain: it is kept, and this recording "
                              "is saved beside it. Files have successfully been saved:" +
                              home->filePath(stamped + ".vtd"));
    }

    // The save before Configure erases the logger names its file as the automatic save
    // does, and keeps a file there made from a recording this one does not hold.
    void saveBeforeConfigureKeepsWhatItLacks_data()
    {
        QTest::addColumn<QString>("there");
        QTest::newRow("nothing at the name") << "nothing";
        QTest::newRow("another start's recording at the name") << "another start";
        QTest::newRow("fewer samples of this trip at the name") << "fewer";
    }
    void saveBeforeConfigureKeepsWhatItLacks()
    {
        QFETCH(QString, there);
        const QDateTime start(QDate(2025, 6, 1), QTime(8, 0));
        const QString stem = kSerial + "_0000";
        if (there != "nothing") {
            app->setting.automtion = 0x02;
            QVERIFY(plugIn(params(there == "fewer" ? 4 : 6, there == "fewer" ? start : start.addDays(-1))));
            QVERIFY(unplug());
        }
        const QByteArray before = bytesOf(home->filePath(stem + ".vtd"));
        app->setting.automtion = 0;
        QVERIFY(plugIn(params(6, start)));
        QVERIFY(configure());
        const QString message = window->statusBar()->currentMessage();
        if (there != "another start") {
            QCOMPARE(samplesIn(stem + ".vtd"), 6);
            QCOMPARE(saved().keys(), QStringList{stem + ".vtd"});
            QVERIFY2(message.startsWith("The recording of " + kSerial + " was saved before"), qPrintable(message));
            return;
        }
        QCOMPARE(bytesOf(home->filePath(stem + ".vtd")), before);
        const QString stamped = stem + kNow.toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(samplesIn(stamped), 6);
        QCOMPARE(message, QDir::toNativeSeparators(home->filePath(stem + ".vtd")) +
                              " holds a recording that this one does not contain: it is kept, and this recording "
                              "is saved beside it. The recording of " + kSerial +
                              " was saved before its logger was configured: " +
                              QDir::toNativeSeparators(home->filePath(stamped)));
    }

    // Without the recording file beside them, saved files cannot tell what they were
    // made from: a save of the kinds asked for goes beside them.
    void filesWithoutTheirRecordingAreKept()
    {
        QVERIFY(plugIn(params(4, QDateTime(QDate(2025, 6, 1), QTime(8, 0)))));
        const QString txt = home->filePath(kSerial + "_0000.txt");
        QFile f(txt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("an earlier export\n") > 0);
        f.close();
        app->setting.automtion = 0x04;
        app->SaveFileAutomation();
        QCOMPARE(bytesOf(txt), QByteArray("an earlier export\n"));
        const QString beside = home->filePath(kSerial + "_0000" + kNow.toString("_yyyyMMdd_hhmmss") + ".txt");
        QVERIFY(bytesOf(beside).contains(kSerial.toLatin1()));
        QVERIFY(window->statusBar()->currentMessage().startsWith(QDir::toNativeSeparators(txt) + " holds a recording"));
        // A second save in the same second takes the next free name.
        app->SaveFileAutomation();
        QVERIFY(QFile::exists(home->filePath(kSerial + "_0000" + kNow.toString("_yyyyMMdd_hhmmss") + "_2.txt")));
    }
};

BRELVANA_TEST(TestAutoSaveKeep)
#include "tst_autosavekeep.moc"
