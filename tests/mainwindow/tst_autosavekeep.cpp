#include "brelvanatest.h"
#include "quietwindow.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"
#include "namedrecordingfile.h"
#include "v7lcdmuimage.h"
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
    // Unplugged and plugged in again as it is now (or as data, its data file then).
    bool replugAsItIs(const QByteArray& as = QByteArray())
    {
        const QByteArray data = as.isEmpty() ? bytesOf(volume) : as;
        const LoggerVolume::Params p = params(6, QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
        if (!unplug())
            return false;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
            return false;
        f.close();
        volume = path;
        return tickUntil([this] { return app->loggerList.size() == 1; });
    }
    // The comment as the user adds it: the file opened, "Add / Edit Text", the file closed.
    bool addComment(const QString& path, const QString& text)
    {
        const int before = app->loggerList.size();
        window->LoadFile({path});
        if (app->loggerList.size() != before + 1)
            return false;
        app->currentLogger = before;
        app->selectedLoggers = {before};
        window->AddEditText2Graph();
        ui->m_lineEditAddEditText2Graph->setText(text);
        QTest::mouseClick(ui->m_pushButtonAddEditText2Graph, Qt::LeftButton);
        const bool said = window->statusBar()->currentMessage() == "Saved: " + path;
        app->currentLogger = before;
        ui->m_actionCloseCurrentFile->trigger();
        return said && app->loggerList.size() == before;
    }
    // Reads a recording file back: its samples, comment, annotations and window.
    struct Reread
    {
        int samples = -1;
        QString comment;
        QStringList annotations;
        bool window = false;
        quint16 start = 0, stop = 0;
    };
    Reread reread(const QString& name)
    {
        Reread r;
        Cv7LcdMu d(app);
        if (!d.LoadLoggerFile(home->filePath(name), true))
            return r;
        r.samples = int(d.image.nbRec / 2);
        r.comment = d.comment;
        r.annotations = d.annotationText;
        r.window = d.image.status2 & v7LcdMuStatus2::ReassessmentEnable;
        r.start = d.image.reassessmentStart;
        r.stop = d.image.reassessmentEnd;
        return r;
    }
    // Annotations or a reassessment window put into a recording file by the program's own
    // writer, as Save leaves them.
    bool addToFile(const QString& path, const QStringList& annotations, bool window)
    {
        Cv7LcdMu d(app);
        if (!d.LoadLoggerFile(path, true))
            return false;
        for (int i = 0; i < annotations.size(); ++i) {
            d.annotationText << annotations.at(i);
            d.annotationX << double(QDateTime(QDate(2025, 6, 1), QTime(8, i)).toSecsSinceEpoch());
            d.annotationY << 4.5;
        }
        d.annotationCount = d.annotationText.size();
        if (window) {
            d.image.status2 |= v7LcdMuStatus2::ReassessmentEnable;
            d.image.reassessmentStart = 1;
            d.image.reassessmentEnd = 3;
        }
        return d.SaveLoggerFile(path, WrittenFile::Picked, WrittenFile::NameHolds::theFile(d.pcFiles.value(path)));
    }
    // The status bar's message needs no more than a window 1,280 pixels wide gives it (its
    // margins and the size grip aside): it reads whole there.
    bool readsWhole() const
    {
        const QStatusBar* bar = window->statusBar();
        return bar->fontMetrics().horizontalAdvance(bar->currentMessage()) <= 1280 - 40;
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
            QCOMPARE(message, "Files have successfully been saved: " + home->filePath(stem + ".vtd"));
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
        QCOMPARE(message, stem + ".vtd is kept: it holds what this recording lacks. Files have successfully been saved: " +
                              stamped + ".vtd");
        QCOMPARE(window->statusBar()->toolTip(),
                 home->filePath(stem + ".vtd") + " is kept: it holds what this recording lacks. Files have successfully "
                                                 "been saved: " + home->filePath(stamped + ".vtd"));
    }

    // The save before Configure erases the logger names its file as the automatic save
    // does, and keeps a file there made from a recording this one does not hold.
    void saveBeforeConfigureKeepsWhatItLacks_data()
    {
        QTest::addColumn<QString>("there");
        QTest::newRow("nothing at the name") << "nothing";
        QTest::newRow("another start's recording at the name") << "another start";
        QTest::newRow("fewer samples of this trip at the name") << "fewer";
        QTest::newRow("fewer samples of this trip with a comment at the name") << "fewer, comment";
        QTest::newRow("fewer samples of this trip with a reassessment window at the name") << "fewer, window";
    }
    void saveBeforeConfigureKeepsWhatItLacks()
    {
        QFETCH(QString, there);
        const QDateTime start(QDate(2025, 6, 1), QTime(8, 0));
        const QString stem = kSerial + "_0000";
        const bool fewer = there.startsWith("fewer");
        if (there != "nothing") {
            app->setting.automtion = 0x02;
            QVERIFY(plugIn(params(fewer ? 4 : 6, fewer ? start : start.addDays(-1))));
            QVERIFY(unplug());
        }
        if (there.contains("comment"))
            QVERIFY(addComment(home->filePath(stem + ".vtd"), "Checked by QA"));
        if (there.contains("window"))
            QVERIFY(addToFile(home->filePath(stem + ".vtd"), {}, true));
        const QByteArray before = bytesOf(home->filePath(stem + ".vtd"));
        app->setting.automtion = 0;
        QVERIFY(plugIn(params(6, start)));
        QVERIFY(configure());
        const QString message = window->statusBar()->currentMessage();
        const QString said = "The recording of " + kSerial + " was saved before its logger was configured: ";
        if (there == "nothing" || there == "fewer") {
            QCOMPARE(samplesIn(stem + ".vtd"), 6);
            QCOMPARE(saved().keys(), QStringList{stem + ".vtd"});
            QCOMPARE(message, said + home->filePath(stem + ".vtd"));
            return;
        }
        if (there == "fewer, comment") {
            const Reread r = reread(stem + ".vtd");
            QCOMPARE(r.samples, 6);
            QCOMPARE(r.comment, QString("Checked by QA"));
            QCOMPARE(saved().keys(), QStringList{stem + ".vtd"});
            QCOMPARE(message, "The comment of " + stem + ".vtd is carried over. " + said + stem + ".vtd");
            return;
        }
        QCOMPARE(bytesOf(home->filePath(stem + ".vtd")), before);
        const QString stamped = stem + kNow.toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(samplesIn(stamped), 6);
        QCOMPARE(message, stem + ".vtd is kept: it holds what this recording lacks. The recording of " + kSerial +
                              " was saved before its logger was configured: " + stamped);
        QCOMPARE(window->statusBar()->toolTip(),
                 home->filePath(stem + ".vtd") + " is kept: it holds what this recording lacks. The recording of " +
                     kSerial + " was saved before its logger was configured: " + home->filePath(stamped));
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
        QCOMPARE(window->statusBar()->currentMessage(), kSerial + "_0000.txt is kept: it holds what this recording lacks.");
        QCOMPARE(window->statusBar()->toolTip(), txt + " is kept: it holds what this recording lacks.");
        // A second save in the same second takes the next free name.
        app->SaveFileAutomation();
        QVERIFY(QFile::exists(home->filePath(kSerial + "_0000" + kNow.toString("_yyyyMMdd_hhmmss") + "_2.txt")));
    }

    // What the user added to the saved recording on the computer (a comment with "Add /
    // Edit Text", annotations, a reassessment window) is never lost to the next download of
    // the same trip, at a replug or at the login after the time-out: the comment and the
    // annotations are carried into the new file; a window, which decides the alarms and
    // statistics the file keeps, keeps the file, and the download is saved beside it.
    void keepsWhatTheUserAdded_data()
    {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("carried");
        QTest::newRow("comment, replug") << "comment" << "replug" << true;
        QTest::newRow("comment, login after the time-out") << "comment" << "login" << true;
        QTest::newRow("annotations, replug") << "annotations" << "replug" << true;
        QTest::newRow("annotations, login after the time-out") << "annotations" << "login" << true;
        QTest::newRow("comment and annotations, replug") << "comment, annotations" << "replug" << true;
        QTest::newRow("reassessment window, replug") << "window" << "replug" << false;
        QTest::newRow("reassessment window, login after the time-out") << "window" << "login" << false;
        QTest::newRow("comment and a reassessment window, replug") << "comment, window" << "replug" << false;
    }
    void keepsWhatTheUserAdded()
    {
        QFETCH(QString, added);
        QFETCH(QString, then);
        QFETCH(bool, carried);
        const QDateTime start(QDate(2025, 6, 1), QTime(8, 0));
        app->setting.automtion = 0x06;
        QVERIFY(plugIn(params(6, start)));
        const QString stem = kSerial + "_0000";
        const QString vtd = home->filePath(stem + ".vtd");
        const QString comment = QStringLiteral("Checked by QA");
        const QStringList annotations{"Door opened", "Door closed"};
        if (added.contains("comment"))
            QVERIFY(addComment(vtd, comment));
        if (added.contains("annotations") || added.contains("window"))
            QVERIFY(addToFile(vtd, added.contains("annotations") ? annotations : QStringList(), added.contains("window")));
        const QMap<QString, QByteArray> first = saved();
        QCOMPARE(first.keys(), (QStringList{stem + ".txt", stem + ".vtd"}));

        // The logger recorded two more samples meanwhile.
        Clock::pin(kNow.addSecs(60));
        if (then == "replug") {
            QVERIFY(unplug());
            QVERIFY(plugIn(params(8, start)));
        } else {
            volume = LoggerVolume::layOut(testkit::volumes(), params(8, start));
            QVERIFY(loginAgain());
        }
        const QMap<QString, QByteArray> now = saved();
        const QString message = window->statusBar()->currentMessage();
        const QString tip = window->statusBar()->toolTip();
        const QString savedText = "Files have successfully been saved: ";
        if (carried) {
            QCOMPARE(now.keys(), first.keys());
            const Reread r = reread(stem + ".vtd");
            QCOMPARE(r.samples, 8);
            QCOMPARE(r.comment, added.contains("comment") ? comment : QString());
            QCOMPARE(r.annotations, added.contains("annotations") ? annotations : QStringList());
            const QString what = added == "comment" ? "The comment of %1 is carried over."
                               : added == "annotations" ? "The annotations of %1 are carried over."
                                                        : "The comment and the annotations of %1 are carried over.";
            QCOMPARE(message, what.arg(stem + ".vtd") + " " + savedText + stem + ".vtd");
            QCOMPARE(tip, what.arg(vtd) + " " + savedText + vtd);
            QVERIFY2(readsWhole(), qPrintable(message));

            // The file now holds what the user added and the samples so far: the next
            // download of the trip replaces it again, what was carried carried again.
            Clock::pin(kNow.addSecs(120));
            if (then == "replug") {
                QVERIFY(unplug());
                QVERIFY(plugIn(params(10, start)));
            } else {
                volume = LoggerVolume::layOut(testkit::volumes(), params(10, start));
                QVERIFY(loginAgain());
            }
            QCOMPARE(saved().keys(), first.keys());
            const Reread again = reread(stem + ".vtd");
            QCOMPARE(again.samples, 10);
            QCOMPARE(again.comment, r.comment);
            QCOMPARE(again.annotations, r.annotations);
            QCOMPARE(window->statusBar()->currentMessage(), message);
            return;
        }
        // The file stands as the user left it; the download is beside it.
        const QString beside = stem + kNow.addSecs(60).toString("_yyyyMMdd_hhmmss");
        QCOMPARE(now.keys(), (QStringList{stem + ".txt", stem + ".vtd", beside + ".txt", beside + ".vtd"}));
        QCOMPARE(now.value(stem + ".vtd"), first.value(stem + ".vtd"));
        QCOMPARE(now.value(stem + ".txt"), first.value(stem + ".txt"));
        const Reread kept = reread(stem + ".vtd");
        QCOMPARE(kept.samples, 6);
        QVERIFY(kept.window);
        QCOMPARE(kept.comment, added.contains("comment") ? comment : QString());
        QCOMPARE(reread(beside + ".vtd").samples, 8);
        QCOMPARE(message, stem + ".vtd is kept: it holds what this recording lacks. " + savedText + beside + ".vtd");
        QCOMPARE(tip, vtd + " is kept: it holds what this recording lacks. " + savedText + home->filePath(beside + ".vtd"));
        QVERIFY2(readsWhole(), qPrintable(message));

        // The trip goes on: its next download replaces the set beside, which it holds.
        Clock::pin(kNow.addSecs(120));
        QVERIFY(unplug());
        QVERIFY(plugIn(params(10, start)));
        const QMap<QString, QByteArray> later = saved();
        QCOMPARE(later.keys(), now.keys());
        QCOMPARE(later.value(stem + ".vtd"), first.value(stem + ".vtd"));
        QCOMPARE(reread(beside + ".vtd").samples, 10);
        QCOMPARE(window->statusBar()->currentMessage(),
                 stem + ".vtd is kept: it holds what this recording lacks. " + savedText + beside + ".vtd");
    }

    // An emptied logger that nobody touches is downloaded again at every replug and every
    // login: the set kept beside the file it lacks is saved once, not once per download.
    void unchangedDownloadIsSavedOnce_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("replug") << "replug";
        QTest::newRow("login after the time-out") << "login";
    }
    void unchangedDownloadIsSavedOnce()
    {
        QFETCH(QString, then);
        app->setting.automtion = 0x06;
        QVERIFY(plugIn(params(6, QDateTime(QDate(2025, 6, 1), QTime(8, 0)))));
        QVERIFY(configure());
        const QString stem = kSerial + "_0000";
        const QString beside = stem + kNow.toString("_yyyyMMdd_hhmmss");
        QVERIFY(then == "replug" ? replugAsItIs() : loginAgain());
        const QMap<QString, QByteArray> once = saved();
        QCOMPARE(once.keys(), (QStringList{stem + ".txt", stem + ".vtd", beside + ".txt", beside + ".vtd"}));
        QCOMPARE(reread(beside + ".vtd").samples, 0);
        for (int again = 1; again <= 2; ++again) {
            Clock::pin(kNow.addSecs(60 * again));
            QVERIFY(then == "replug" ? replugAsItIs() : loginAgain());
            QCOMPARE(saved(), once);
            QCOMPARE(window->statusBar()->currentMessage(), "Not saved again: " + beside + ".vtd holds this recording already.");
        }
    }

    // An emptied logger's download finds at its name the file of an emptied download of
    // another logger: it does not hold it, the file is kept and the download saved beside
    // it. The same logger emptied again is that file's: nothing is saved beside.
    void emptiedDownloadAtTheNameOfAnotherEmptiedOne_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("beside");
        QTest::newRow("another logger") << QString("E7770002") << true;
        QTest::newRow("the same logger") << kSerial << false;
    }
    void emptiedDownloadAtTheNameOfAnotherEmptiedOne()
    {
        QFETCH(QString, serial);
        QFETCH(bool, beside);
        app->setting.automtion = 0x02;
        LoggerVolume::Params there = params(0, QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
        there.serial = serial;
        QVERIFY(plugIn(there));
        QVERIFY(unplug());
        const QString stem = kSerial + "_0000";
        if (serial != kSerial)
            QVERIFY(QFile::rename(home->filePath(serial + "_0000.vtd"), home->filePath(stem + ".vtd")));
        const QByteArray kept = bytesOf(home->filePath(stem + ".vtd"));
        QCOMPARE(reread(stem + ".vtd").samples, 0);

        Clock::pin(kNow.addSecs(60));
        QVERIFY(plugIn(params(0, QDateTime(QDate(2025, 6, 1), QTime(8, 0)))));
        const QString besideName = stem + kNow.addSecs(60).toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(QFile::exists(home->filePath(besideName)), beside);
        QCOMPARE(reread(stem + ".vtd").samples, 0);
        if (beside) {
            QCOMPARE(bytesOf(home->filePath(stem + ".vtd")), kept);
            QCOMPARE(reread(besideName).samples, 0);
        }
    }

    // The emptied logger's file saved beside holds no trip: Save of a full recording of
    // the same start never takes it (it takes a free name), and the next download of the
    // emptied logger is not said to be in a file that holds another recording.
    void emptiedLoggersFileIsNotTakenBySave()
    {
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(params(6, QDateTime(QDate(2025, 6, 1), QTime(8, 0)))));
        QVERIFY(configure());
        const QString stem = kSerial + "_0000";
        const QString emptied = stem + kNow.toString("_yyyyMMdd_hhmmss") + ".vtd";
        QVERIFY(replugAsItIs());
        QCOMPARE(reread(emptied).samples, 0);
        const QByteArray emptiedBytes = bytesOf(home->filePath(emptied));
        const QByteArray logger = bytesOf(volume);
        QVERIFY(unplug());

        // The file kept at the name has a comment; a copy of it another.
        app->setting.automtion = 0;
        const QString vtd = home->filePath(stem + ".vtd");
        QVERIFY(addComment(vtd, "Checked by QA"));
        QVERIFY(QDir(home->path()).mkdir("copies"));
        const QString copy = home->filePath("copies/trip.vtd");
        QVERIFY(QFile::copy(vtd, copy));
        QVERIFY(addComment(copy, "Checked twice"));
        Clock::pin(kNow.addSecs(60));
        window->LoadFile({copy});
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        ui->m_actionSave->trigger();
        const QString saved = stem + kNow.addSecs(60).toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(window->statusBar()->currentMessage(),
                 stem + ".vtd is kept: it holds what this recording lacks. Saved: " + saved);
        QCOMPARE(bytesOf(home->filePath(emptied)), emptiedBytes);
        QCOMPARE(reread(saved).samples, 6);
        QCOMPARE(reread(saved).comment, QString("Checked twice"));
        app->currentLogger = 0;
        ui->m_actionCloseCurrentFile->trigger();
        QVERIFY(app->loggerList.isEmpty());

        // The emptied logger again: the full recording saved last does not hold it.
        app->setting.automtion = 0x02;
        Clock::pin(kNow.addSecs(120));
        QVERIFY(replugAsItIs(logger));
        const QString again = stem + kNow.addSecs(120).toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(window->statusBar()->currentMessage(),
                 stem + ".vtd is kept: it holds what this recording lacks. Files have successfully been saved: " + again);
        QCOMPARE(reread(again).samples, 0);
        QCOMPARE(reread(saved).samples, 6);
        QCOMPARE(bytesOf(home->filePath(emptied)), emptiedBytes);
    }

    // Save, and the reassessment's update that saves through it, write the automatic save
    // name: a file there is replaced by a recording that holds all it holds (its own file,
    // or a copy with the same comment and window), else kept with the recording beside it.
    void saveKeepsWhatItLacks_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a copy with the same comment and window") << "same" << true;
        QTest::newRow("a copy with another comment") << "other comment" << false;
        QTest::newRow("a copy without the window") << "no window" << false;
        QTest::newRow("the file itself") << "itself" << true;
    }
    void saveKeepsWhatItLacks()
    {
        QFETCH(QString, opened);
        QFETCH(bool, replaced);
        app->setting.automtion = 0x02;
        QVERIFY(plugIn(params(6, QDateTime(QDate(2025, 6, 1), QTime(8, 0)))));
        QVERIFY(unplug());
        app->setting.automtion = 0;
        const QString stem = kSerial + "_0000";
        const QString vtd = home->filePath(stem + ".vtd");
        QVERIFY(addComment(vtd, "Checked by QA"));
        QVERIFY(addToFile(vtd, {}, true));
        QString path = vtd;
        if (opened != "itself") {
            QVERIFY(QDir(home->path()).mkdir("copies"));
            path = home->filePath("copies/trip.vtd");
            QVERIFY(QFile::copy(vtd, path));
            if (opened == "other comment") {
                QVERIFY(addComment(path, "Checked twice"));
            } else if (opened == "no window") {
                Cv7LcdMu d(app);
                QVERIFY(d.LoadLoggerFile(path, true));
                d.image.status2 &= ~v7LcdMuStatus2::ReassessmentEnable;
                QVERIFY(d.SaveLoggerFile(path, WrittenFile::Picked));
            }
        }
        const QByteArray before = bytesOf(vtd);
        const QByteArray copy = bytesOf(path);
        window->LoadFile({path});
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        ui->m_actionSave->trigger();
        const QString message = window->statusBar()->currentMessage();
        if (replaced) {
            QCOMPARE(message, "Saved: " + vtd);
            const Reread r = reread(stem + ".vtd");
            QCOMPARE(r.comment, QString("Checked by QA"));
            QVERIFY(r.window);
            QCOMPARE(r.samples, 6);
            QCOMPARE(QDir(home->path()).entryList(QDir::Files), QStringList{stem + ".vtd"});
            return;
        }
        QCOMPARE(bytesOf(vtd), before);
        const QString beside = stem + kNow.toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(bytesOf(home->filePath(beside)).size(), copy.size());
        QCOMPARE(message, stem + ".vtd is kept: it holds what this recording lacks. Saved: " + beside);
        QCOMPARE(window->statusBar()->toolTip(),
                 vtd + " is kept: it holds what this recording lacks. Saved: " + home->filePath(beside));
    }
};

BRELVANA_TEST(TestAutoSaveKeep)
#include "tst_autosavekeep.moc"
