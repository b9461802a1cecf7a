#include "brelvanatest.h"
#include "ccalreport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <ctime>

namespace {
QString writeRef(const QString& name, const QByteArray& text)
{
    const QString path = testkit::root() + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
    return path;
}
// Sets the file's modification time back to what it was, as a rewrite within the
// same second (or on a file system with coarse times) leaves it.
void keepModified(const QString& path, const QDateTime& modified)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}
void setZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}
double localEpoch(int y, int mo, int d, int h, int mi, int s)
{
    return double(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime).toSecsSinceEpoch());
}
}  // namespace

// Reading the reference-instrument files of the calibration report: which lines are
// readings, their local time and value, and the lines passed over.
class TestRefFiles : public QObject
{
    Q_OBJECT

private slots:
    // One line, read by both readers, with the expected reading or skip.
    void oneLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("reason");  // empty: passed over silently
        QTest::newRow("decimal comma") << QByteArray("03-15-24\t14:05:30\tT1\t21,53\n") << true << 21.53 << QString();
        QTest::newRow("CRLF line end") << QByteArray("03-15-24\t14:05:30\tT1\t21.53\r\n") << true << 21.53 << QString();
        QTest::newRow("extra fields") << QByteArray("03-15-24\t14:05:30\tT1\t21.53\tx\ty\n") << true << 21.53 << QString();
        QTest::newRow("header") << QByteArray("Date\tTime\tChannel\tValue\n") << false << 0.0 << QString();
        QTest::newRow("blank") << QByteArray("\n") << false << 0.0 << QString();
        QTest::newRow("one-digit month") << QByteArray("3-15-24\t14:05:30\tT1\t21.53\n") << false << 0.0 << QString();
        // Ten characters with the line end: not examined; eleven: examined.
        QTest::newRow("10 characters") << QByteArray("03-15-24\t\n") << false << 0.0 << QString();
        QTest::newRow("11 characters") << QByteArray("03-15-24\t1\n") << false << 0.0 << QString("fewer than four fields");
        QTest::newRow("three fields") << QByteArray("03-15-24\t14:05:30\tT1\n") << false << 0.0
                                      << QString("fewer than four fields");
        QTest::newRow("month 13") << QByteArray("13-15-24\t14:05:30\tT1\t21.5\n") << false << 0.0
                                  << QString("impossible date or time");
        QTest::newRow("hour 25") << QByteArray("03-15-24\t25:05:30\tT1\t21.5\n") << false << 0.0
                                 << QString("impossible date or time");
        QTest::newRow("no time") << QByteArray("03-15-24\tnoon\tT1\t21.5\n") << false << 0.0 << QString("no date and time");
        QTest::newRow("value abc") << QByteArray("03-15-24\t14:05:30\tT1\tabc\n") << false << 0.0
                                   << QString("value is no number");
        QTest::newRow("empty value") << QByteArray("03-15-24\t14:05:30\tT1\t\n") << false << 0.0
                                     << QString("value is no number");
    }
    void oneLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, stored);
        QFETCH(double, value);
        QFETCH(QString, reason);
        CCalReport report;
        report.syncOffset = 120;
        report.refShift = -60;
        const QString path = writeRef("ref.txt", "Date\tTime\tChannel\tValue\n" + line);
        QVERIFY(report.LoadRefFile(path));
        QVERIFY(report.LoadRefFileHum(path));
        QCOMPARE(report.refTime.size(), stored ? 1 : 0);
        QCOMPARE(report.refHumTime.size(), report.refTime.size());
        if (stored) {
            QCOMPARE(report.refTime.first(), localEpoch(2024, 3, 15, 14, 5, 30) + 60);
            QCOMPARE(report.refTemp.first(), value);
            QCOMPARE(report.refHum.first(), value);
        }
        if (reason.isEmpty()) {
            QVERIFY(report.refSkipped.isEmpty());
            QVERIFY(report.refProblem.isEmpty());
        } else {
            QCOMPARE(report.refSkipped.size(), 1);
            QCOMPARE(report.refSkipped.first().line, 2);
            QCOMPARE(report.refSkipped.first().reason, reason);
            QCOMPARE(report.refProblem, QString("ref.txt: 1 lines skipped, first: line 2 (%1)").arg(reason));
            QCOMPARE(report.refHumProblem, report.refProblem);
        }
    }

    void skippedLinesAreCountedAndTheFirstNamed()
    {
        CCalReport report;
        const QString path = writeRef("t.dbf", "Date\tTime\n"
                                               "03-15-24\t14:05:30\tT1\t21.5\n"
                                               "03-15-24\t14:05:40\tT1\n"
                                               "03-15-24\t14:05:50\tT1\t21.7\n"
                                               "13-15-24\t14:06:00\tT1\t21.8\n"
                                               "03-15-24\t14:06:10\tT1\tabc\n");
        QVERIFY(report.LoadRefFile(path));
        QCOMPARE(report.refTemp, (QList<double>{21.5, 21.7}));
        QCOMPARE(report.refSkipped.size(), 3);
        QCOMPARE(report.refSkipped.at(1).line, 5);
        QCOMPARE(report.refSkipped.at(2).line, 6);
        QCOMPARE(report.refProblem, QString("t.dbf: 3 lines skipped, first: line 3 (fewer than four fields)"));
    }

    void readingAgainReplacesAndFailureKeeps()
    {
        CCalReport report;
        const QString path = writeRef("h.log", "03-15-24\t14:05:30\t21.4\t55.2\n03-15-24\t14:05:40\t21.4\t55.3\n");
        QVERIFY(report.LoadRefFileHum(path));
        QVERIFY(report.LoadRefFileHum(path));
        QCOMPARE(report.refHum, (QList<double>{55.2, 55.3}));
        QCOMPARE(report.refHumTime.at(1) - report.refHumTime.at(0), 10.0);
        // A missing file keeps the last series and says so.
        QVERIFY(!report.LoadRefFileHum(testkit::root() + "/missing.log"));
        QCOMPARE(report.refHum.size(), 2);
        QVERIFY(report.refHumProblem.contains("missing.log"));
        // An empty file reads as no readings.
        QVERIFY(report.LoadRefFileHum(writeRef("empty.log", "")));
        QVERIFY(report.refHum.isEmpty());
        QVERIFY(report.refHumProblem.isEmpty());
    }

    // Readings around the zone's clock changes get the times a direct conversion gives.
    void clockChangesOfTheZone()
    {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QByteArray text;
        QList<QDateTime> stamps;
        for (const QDate& day : {QDate(2024, 3, 31), QDate(2024, 10, 27)}) {
            for (int minutes = 0; minutes < 5 * 60; minutes += 7) {
                const QTime clock = QTime(0, 0).addSecs(minutes * 60 + 13);
                text += day.toString("MM-dd-yy").toLatin1() + "\t" + clock.toString("hh:mm:ss").toLatin1() + "\tT1\t20.0\n";
                stamps << QDateTime(day, clock, Qt::LocalTime);
            }
        }
        CCalReport report;
        QVERIFY(report.LoadRefFile(writeRef("zone.txt", text)));
        QCOMPARE(report.refTime.size(), stamps.size());
        for (int k = 0; k < stamps.size(); ++k)
            QCOMPARE(report.refTime.at(k), double(stamps.at(k).toSecsSinceEpoch()));
        qputenv("TZ", zone);
        tzset();
    }

    // The hour the clock shows twice reads as its first occurrence, whatever was converted
    // before it, and a skipped time reads the same way every time: a file read twice (the
    // report reads it before and after synchronising) keeps its times.
    void repeatedAndSkippedTimesReadAlike()
    {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Paris");
        tzset();
        const QByteArray text = "10-27-24\t03:00:00\tT1\t20.5\n"
                                "10-27-24\t02:30:00\tT1\t20.4\n"
                                "10-27-24\t01:59:50\tT1\t20.3\n"
                                "10-27-24\t02:00:00\tT1\t20.2\n"
                                "03-31-24\t02:30:00\tT1\t20.1\n";
        const QString path = writeRef("twice.txt", text);
        CCalReport report;
        QVERIFY(report.LoadRefFile(path));
        const QList<double> first = report.refTime;
        QCOMPARE(first.size(), 5);
        QCOMPARE(first.at(0), double(QDateTime(QDate(2024, 10, 27), QTime(2, 0), Qt::UTC).toSecsSinceEpoch()));
        // 02:30 summer time, not winter time, though 03:00 (winter) was read just before.
        QCOMPARE(first.at(1), double(QDateTime(QDate(2024, 10, 27), QTime(0, 30), Qt::UTC).toSecsSinceEpoch()));
        QCOMPARE(first.at(3) - first.at(2), 10.0);
        // 02:30 on the day the clock skips it: read with summer time, 00:30 UTC.
        QCOMPARE(first.at(4), double(QDateTime(QDate(2024, 3, 31), QTime(0, 30), Qt::UTC).toSecsSinceEpoch()));
        QVERIFY(report.LoadRefFile(path));
        QCOMPARE(report.refTime, first);
        qputenv("TZ", zone);
        tzset();
    }

    // An engine that read files before gives the series a new engine gives, whatever
    // changed in between: the offsets, the file's bytes (also with its size and time
    // kept), the file read, or the time zone.
    void keptEngineReadsAsANewOne_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("same bytes, new offsets") << QByteArray("offsets");
        QTest::newRow("other bytes, same size and time") << QByteArray("bytes");
        QTest::newRow("lines added") << QByteArray("grown");
        QTest::newRow("other file, same bytes") << QByteArray("copy");
        QTest::newRow("other time zone") << QByteArray("zone");
    }
    void keptEngineReadsAsANewOne()
    {
        QFETCH(QByteArray, change);
        const QByteArray zone = qgetenv("TZ");
        setZone("Europe/Berlin");
        const QByteArray lines = "03-31-24\t01:59:50\tT1\t21.5\n"
                                 "03-31-24\t03:00:00\tT1\t21.6\n";
        QString path = writeRef("kept.txt", lines);
        const QDateTime modified = QFileInfo(path).lastModified();
        CCalReport kept;
        QVERIFY(kept.LoadRefFile(path));
        QVERIFY(kept.LoadRefFileHum(path));
        QCOMPARE(kept.refTemp, (QList<double>{21.5, 21.6}));
        if (change == "offsets") {
            kept.syncOffset = 120;
            kept.refShift = -60;
        } else if (change == "bytes") {
            writeRef("kept.txt", QByteArray(lines).replace("21.6", "22.7"));
            keepModified(path, modified);
            QCOMPARE(QFileInfo(path).lastModified(), modified);
        } else if (change == "grown") {
            writeRef("kept.txt", lines + "03-31-24\t03:00:10\tT1\t21.7\n");
        } else if (change == "copy") {
            path = writeRef("copy.txt", lines);
        } else {
            setZone("America/New_York");
        }
        QVERIFY(kept.LoadRefFile(path));
        QVERIFY(kept.LoadRefFileHum(path));
        CCalReport fresh;
        fresh.syncOffset = kept.syncOffset;
        fresh.refShift = kept.refShift;
        QVERIFY(fresh.LoadRefFile(path));
        QCOMPARE(kept.refTime, fresh.refTime);
        QCOMPARE(kept.refTemp, fresh.refTemp);
        QCOMPARE(kept.refHumTime, fresh.refTime);
        QCOMPARE(kept.refHum, fresh.refTemp);
        if (change == "offsets")
            QCOMPARE(kept.refTime.first(), localEpoch(2024, 3, 31, 1, 59, 50) + 60);
        if (change == "bytes")
            QCOMPARE(kept.refTemp, (QList<double>{21.5, 22.7}));
        if (change == "grown")
            QCOMPARE(kept.refTemp.size(), 3);
        // Berlin's clock skipped an hour between the two readings; New York's did not.
        QCOMPARE(kept.refTime.at(1) - kept.refTime.at(0), change == "zone" ? 3610.0 : 10.0);
        setZone(zone);
    }

    // A file too large to keep in memory is read block by block: lines that cross from
    // one block to the next (a reading, a line longer than a piece) read as in one piece.
    void largeFileIsReadInBlocks()
    {
        const int block = 1024 * 1024;
        const QByteArray filler = QByteArray(998, 'x') + "\r\n";
        QByteArray text = "03-15-24\t14:05:30\tT1\t1.5\n";
        auto fillTo = [&](int size) {
            while (text.size() + filler.size() < size)
                text += filler;
            text += QByteArray(size - 1 - text.size(), 'y') + "\n";
        };
        // A reading starts 11 bytes before a block ends.
        fillTo(2 * block - 11);
        text += "03-15-24\t14:05:40\tT1\t2.5\r\n";
        // A long line crosses a block's end; its first piece is a reading.
        fillTo(3 * block - 600);
        text += "03-15-24\t14:05:50\tT1\t3.5\t" + QByteArray(1500, 'z') + "\n";
        fillTo(33 * block);
        text += "13-15-24\t14:06:00\tT1\t4.5\n03-15-24\t14:06:10\tT1\t5,5";
        const QString path = writeRef("large.txt", text);
        CCalReport report;
        for (int read = 0; read < 2; ++read) {
            QVERIFY(report.LoadRefFile(path));
            QCOMPARE(report.refTemp, (QList<double>{1.5, 2.5, 3.5, 5.5}));
            QCOMPARE(report.refTime.last() - report.refTime.first(), 40.0);
            QCOMPARE(report.refSkipped.size(), 1);
            QCOMPARE(report.refSkipped.first().reason, QString("impossible date or time"));
            QCOMPARE(report.refSkipped.first().line, text.count('\n'));
        }
    }

    void longLineIsReadInPieces()
    {
        CCalReport report;
        const QByteArray longLine = "03-15-24\t14:05:30\tT1\t21.5\t" + QByteArray(2000, 'x') + "\n";
        QVERIFY(report.LoadRefFile(writeRef("long.txt", longLine + "03-15-24\t14:05:40\tT1\t21.6\n")));
        QCOMPARE(report.refTemp, (QList<double>{21.5, 21.6}));
        QVERIFY(report.refSkipped.isEmpty());
    }
};

BRELVANA_TEST(TestRefFiles)
#include "tst_reffiles.moc"
