#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "loggervolume.h"
#include "namedrecordingfile.h"
#include "v7lcdmuimage.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstddef>
#include <memory>

namespace {
const QDateTime kNow(QDate(2025, 6, 3), QTime(10, 20, 30));
const QDateTime kStart(QDate(2025, 6, 1), QTime(8, 0));
const QString kSerial = QStringLiteral("E7770001");
const QString kStem = kSerial + QStringLiteral("_0000");
// The file saved beside the name last, before now.
const QString kBeside = kStem + QStringLiteral("_20250602_090000.vtd");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A recording of the logger as a few words say it: "full" (six samples), "emptied" (the
// logger configured since: its start kept, no sample), "another value" (six samples, the
// fourth of another value), "another start" (six samples of the trip before), each with
// ", comment" for a comment added on the computer; "emptied, another start" and
// "emptied, another logger" (another serial) emptied as well.
LoggerVolume::Params params(const QString& what)
{
    LoggerVolume::Params p;
    p.model = "v7LcdMuH";
    p.serial = what.contains("another logger") ? QStringLiteral("E7770002") : kSerial;
    p.start = what.contains("another start") ? kStart.addDays(-1) : kStart;
    for (int i = 0; i < 6; ++i) {
        p.temperatures << 4.0 + 0.25 * i;
        p.humidities << 50.0 + i;
    }
    if (what.startsWith("another value"))
        p.temperatures[3] = 9.5;
    return p;
}
}  // namespace

// Where and how a recording file the program names goes, by what the name and the file
// saved beside it last hold: the plan that the automatic save, the save before Configure
// and Save all follow.
class TestNamedRecordingFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> app;
    QString folder;

    // The recording as its logger gives it: read from its volume and decoded.
    bool download(Cv7LcdMu& d, loggerStruct& rec, const QString& what)
    {
        testkit::clearVolumes();
        const QString path = LoggerVolume::layOut(testkit::volumes(), params(what));
        if (path.isEmpty())
            return false;
        if (what.startsWith("emptied")) {
            // Configure leaves the header of the trip with no word recorded.
            QFile f(path);
            if (!f.open(QIODevice::ReadWrite) || !f.seek(offsetof(v7LcdMuImage, nbRec)) || f.write("\0\0", 2) != 2)
                return false;
        }
        if (!d.LoadFromLogger(path))
            return false;
        if (what.contains("comment"))
            d.comment = "Checked by QA";
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &d;
        d.CopyV7Lcd2Log(&rec);
        d.FillData(&rec, false);
        rec.strPath = path;
        rec.flagConnected = true;
        return true;
    }
    // A recording file of what at name in the folder, as the program writes it.
    bool layOut(const QString& name, const QString& what)
    {
        if (what == "nothing")
            return true;
        Cv7LcdMu d(app.get());
        loggerStruct rec;
        return download(d, rec, what) && d.SaveLoggerFile(folder + "/" + name, WrittenFile::Picked);
    }
    // The recording opened from the file at name, as "Open" reads it.
    bool open(Cv7LcdMu& d, loggerStruct& rec, const QString& name)
    {
        const QString path = folder + "/" + name;
        if (!d.LoadLoggerFile(path))
            return false;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &d;
        d.CopyV7Lcd2Log(&rec);
        d.FillData(&rec, false);
        rec.strPath = path;
        rec.flagConnected = false;
        return true;
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        folder = testkit::root() + "/saved";
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        app.reset(new CMainApp);
    }
    void cleanup()
    {
        app.reset();
        Clock::unpin();
    }

    // Whether a recording holds every sample of an earlier one of the same trip, by the
    // times and values of one series (the file there against the recording saved).
    void holdsSamples_data()
    {
        QTest::addColumn<QList<double>>("nowTimes");
        QTest::addColumn<QList<double>>("nowValues");
        QTest::addColumn<QList<double>>("oldTimes");
        QTest::addColumn<QList<double>>("oldValues");
        QTest::addColumn<bool>("holds");
        const double t0 = double(kStart.toSecsSinceEpoch());
        const QList<double> t{t0, t0 + 60, t0 + 120, t0 + 180}, v{4.0, 4.25, 4.5, 4.75};
        const double nan = std::nan("");
        QTest::newRow("same samples") << t << v << t << v << true;
        QTest::newRow("one value changed") << t << QList<double>{4.0, 4.25, 9.5, 4.75} << t << v << false;
        QTest::newRow("one missing") << QList<double>{t0, t0 + 60, t0 + 180} << QList<double>{4.0, 4.25, 4.75} << t
                                     << v << false;
        QTest::newRow("one missing at the end") << t.mid(0, 3) << v.mid(0, 3) << t << v << false;
        QTest::newRow("one added at the end") << t + QList<double>{t0 + 240} << v + QList<double>{5.0} << t << v
                                              << true;
        QTest::newRow("one added between") << QList<double>{t0, t0 + 60, t0 + 90, t0 + 120, t0 + 180}
                                           << QList<double>{4.0, 4.25, 7.0, 4.5, 4.75} << t << v << true;
        QTest::newRow("emptied before") << t << v << QList<double>() << QList<double>() << false;
        QTest::newRow("NaN in both") << t << QList<double>{4.0, nan, 4.5, 4.75} << t
                                     << QList<double>{4.0, nan, 4.5, 4.75} << true;
        QTest::newRow("NaN against a value") << t << QList<double>{4.0, 4.25, 4.5, 4.75} << t
                                             << QList<double>{4.0, nan, 4.5, 4.75} << false;
        QTest::newRow("a value against NaN") << t << QList<double>{4.0, nan, 4.5, 4.75} << t << v << false;
        const QList<double> twice{t0, t0 + 60, t0 + 60, t0 + 120}, twiceValues{4.0, 4.25, 4.3, 4.5};
        QTest::newRow("two samples at one time") << twice << twiceValues << twice << twiceValues << true;
        QTest::newRow("two samples at one time, in the other order")
            << twice << QList<double>{4.0, 4.3, 4.25, 4.5} << twice << twiceValues << true;
        QTest::newRow("two samples at one time, one missing")
            << t.mid(0, 3) << v.mid(0, 3) << twice << twiceValues << false;
        QTest::newRow("one sample held by the second of two at its time")
            << twice << twiceValues << QList<double>{t0, t0 + 60, t0 + 120} << QList<double>{4.0, 4.3, 4.5} << true;
        QTest::newRow("the same time within a millisecond")
            << QList<double>{t0, t0 + 60.0002, t0 + 120, t0 + 180} << v << t << v << true;
        QTest::newRow("times out of order, held")
            << QList<double>{t0 + 120, t0, t0 + 180, t0 + 60} << QList<double>{4.5, 4.0, 4.75, 4.25} << t << v
            << true;
        QTest::newRow("times out of order before, held")
            << t << v << QList<double>{t0 + 180, t0 + 60} << QList<double>{4.75, 4.25} << true;
        QTest::newRow("times out of order, one value changed")
            << QList<double>{t0 + 120, t0, t0 + 180, t0 + 60} << QList<double>{4.5, 4.0, 4.75, 9.0} << t << v
            << false;
    }
    void holdsSamples()
    {
        QFETCH(QList<double>, nowTimes);
        QFETCH(QList<double>, nowValues);
        QFETCH(QList<double>, oldTimes);
        QFETCH(QList<double>, oldValues);
        QFETCH(bool, holds);
        auto recording = [](const QList<double>& times, const QList<double>& values) {
            loggerStruct rec;
            rec.loggerType = LoggerTypeV7LcdMu;
            rec.startDateTime = kStart;
            rec.xData = {times};
            rec.yData = {values};
            return rec;
        };
        const loggerStruct now = recording(nowTimes, nowValues), old = recording(oldTimes, oldValues);
        QCOMPARE(NamedRecordingFile::holdsSamples(now, kSerial, old, kSerial), holds);
        // Another logger or another start holds none of it.
        QVERIFY(!NamedRecordingFile::holdsSamples(now, kSerial, old, QStringLiteral("E7770002")));
        loggerStruct before = old;
        before.startDateTime = kStart.addDays(-1);
        QVERIFY(!NamedRecordingFile::holdsSamples(now, kSerial, before, kSerial));
    }

    void plan_data()
    {
        QTest::addColumn<QString>("there");    // at the name asked for
        QTest::addColumn<QString>("beside");   // saved beside it last
        QTest::addColumn<QString>("mine");     // the recording saved: a download, or "opened"
        QTest::addColumn<bool>("notAgain");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("where");    // "asked", "beside" or "free"

        QTest::newRow("nothing at the name") << "nothing" << "nothing" << "full" << true << "New" << "asked";
        QTest::newRow("the same trip at the name") << "full" << "nothing" << "full" << true << "Replace" << "asked";
        QTest::newRow("the same trip with a comment at the name")
            << "full, comment" << "nothing" << "full" << true << "CarryOver" << "asked";
        QTest::newRow("a sample of another value at the name")
            << "another value" << "nothing" << "full" << true << "Beside" << "free";
        QTest::newRow("a sample of another value saved beside")
            << "another start" << "another value" << "full" << true << "Beside" << "free";
        QTest::newRow("the same trip saved beside")
            << "another start" << "full" << "full" << true << "Saved" << "beside";
        QTest::newRow("the same trip saved beside, saved again where asked")
            << "another start" << "full" << "full" << false << "Beside" << "beside";

        // An emptied logger's recording is held by an emptied one only.
        QTest::newRow("a full recording at the name of an emptied one")
            << "emptied" << "nothing" << "full" << true << "Beside" << "free";
        QTest::newRow("a full recording, an emptied one saved beside")
            << "another start" << "emptied" << "full" << true << "Beside" << "free";
        QTest::newRow("a full recording, an emptied one saved beside, saved again where asked")
            << "another start" << "emptied" << "full" << false << "Beside" << "free";
        QTest::newRow("an emptied download, a full recording saved beside")
            << "another start" << "full" << "emptied" << true << "Beside" << "free";
        QTest::newRow("an emptied download at the name of a full one")
            << "full" << "nothing" << "emptied" << true << "Beside" << "free";
        QTest::newRow("an emptied download, an emptied one saved beside")
            << "full" << "emptied" << "emptied" << true << "Saved" << "beside";
        QTest::newRow("an emptied download at the name of an emptied one")
            << "emptied" << "nothing" << "emptied" << true << "Replace" << "asked";
        // Nothing recorded on either side: only the logger and its start tell them apart.
        QTest::newRow("an emptied download at the name of an emptied one of another start")
            << "emptied, another start" << "nothing" << "emptied" << true << "Beside" << "free";
        QTest::newRow("an emptied download at the name of an emptied one of another logger")
            << "emptied, another logger" << "nothing" << "emptied" << true << "Beside" << "free";

        // Opened from the file at the name: replaced while it is the file read.
        QTest::newRow("opened from the name") << "full, comment" << "nothing" << "opened" << true << "Replace"
                                              << "asked";
        QTest::newRow("opened from the name, commented since elsewhere")
            << "full" << "nothing" << "opened, commented since" << true << "CarryOver" << "asked";
    }
    void plan()
    {
        QFETCH(QString, there);
        QFETCH(QString, beside);
        QFETCH(QString, mine);
        QFETCH(bool, notAgain);
        QFETCH(QString, how);
        QFETCH(QString, where);
        const QString asked = folder + "/" + kStem + ".vtd";
        QVERIFY(layOut(kStem + ".vtd", there));
        QVERIFY(layOut(kBeside, beside));

        Cv7LcdMu d(app.get());
        loggerStruct rec;
        if (mine.startsWith("opened")) {
            QVERIFY(open(d, rec, kStem + ".vtd"));
            if (mine.contains("commented since")) {
                // Another window adds a comment to the file after this one read it.
                Cv7LcdMu other(app.get());
                QVERIFY(other.LoadLoggerFile(asked));
                other.comment = "Rejected";
                QVERIFY(other.SaveLoggerFile(asked, WrittenFile::Picked));
            }
        } else {
            QVERIFY(download(d, rec, mine));
        }
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            before[name] = bytesOf(folder + "/" + name);

        NamedRecordingFile::Options options;
        options.set = true;
        options.notAgain = notAgain;
        const NamedRecordingFile::Plan plan = NamedRecordingFile::plan(app.get(), rec, asked, options);
        static const QStringList hows{"New", "Replace", "CarryOver", "Beside", "Saved"};
        QCOMPARE(hows.value(int(plan.how)), how);
        const QString free = folder + "/" + kStem + kNow.toString("_yyyyMMdd_hhmmss") + ".vtd";
        QCOMPARE(plan.path, where == "asked" ? asked : where == "beside" ? folder + "/" + kBeside : free);
        QCOMPARE(plan.kept, how == "Beside" || how == "Saved" ? asked : QString());

        // Saved as planned: a file is written where the plan says, nothing else changes,
        // and "Not saved again" names a file that reads back as this recording.
        NamedRecordingFile::Plan done;
        QVERIFY(NamedRecordingFile::save(app.get(), d, rec, asked, options, &done));
        QCOMPARE(done.path, plan.path);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (folder + "/" + it.key() != plan.path || how == "Saved")
                QVERIFY2(bytesOf(folder + "/" + it.key()) == it.value(), qPrintable(it.key()));
        Cv7LcdMu back(app.get());
        QVERIFY(back.LoadLoggerFile(plan.path));
        loggerStruct read;
        back.CopyV7Lcd2Log(&read);
        back.FillData(&read, false);
        QCOMPARE(read.xData, rec.xData);
        QCOMPARE(read.yData, rec.yData);
    }
};

BRELVANA_TEST(TestNamedRecordingFile)
#include "tst_namedrecordingfile.moc"
