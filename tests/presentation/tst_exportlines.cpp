// The offsets the export writes its rows' times at, asked of the C library once a day:
// every instant of a run read in order at the offset the library gives it, across the
// changes of a zone file, a POSIX rule and a zone that changes by half an hour.
#include "brelvanatest.h"
#include "exportlines.h"
#include "localtime.h"

#include <QDateTime>
#include <ctime>

class TestExportLines : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        qputenv("TZ", "UTC");
        tzset();
    }

    void dayOffsetsAsTheLibrary_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        const QDateTime spring(QDate(2024, 3, 29), QTime(0, 0), Qt::UTC);
        const QDateTime autumn(QDate(2024, 10, 25), QTime(0, 0), Qt::UTC);
        const QDateTime lordHowe(QDate(2024, 4, 5), QTime(0, 0), Qt::UTC);
        // Past what the C library's 32-bit times reach, where Qt is asked.
        const QDateTime late(QDate(2038, 3, 26), QTime(0, 0), Qt::UTC);
        for (const QByteArray& zone : {QByteArray("Europe/Berlin"), QByteArray("CET-1CEST,M3.5.0,M10.5.0/3")}) {
            QTest::addRow("%s, spring, every minute", zone.constData()) << zone << spring << 60 << 6 * 1440;
            QTest::addRow("%s, autumn, every minute", zone.constData()) << zone << autumn << 60 << 6 * 1440;
            QTest::addRow("%s, autumn, every 7 s", zone.constData()) << zone << autumn << 7 << 60000;
            QTest::addRow("%s, spring, every hour", zone.constData()) << zone << spring << 3600 << 24 * 200;
            QTest::addRow("%s, a day and a second apart", zone.constData()) << zone << spring << 86401 << 400;
            QTest::addRow("%s, after 2038", zone.constData()) << zone << late << 900 << 4 * 96;
        }
        QTest::newRow("half an hour back and forth") << QByteArray("Australia/Lord_Howe") << lordHowe << 60 << 200 * 1440;
        QTest::newRow("UTC") << QByteArray("UTC") << spring << 600 << 10000;
    }
    void dayOffsetsAsTheLibrary()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, from);
        QFETCH(int, step);
        QFETCH(int, count);
        qputenv("TZ", zone);
        tzset();
        DayOffsets offsets;
        int changes = 0, last = LocalTime::offsetAt(from.toSecsSinceEpoch());
        for (int k = 0; k < count; ++k) {
            const qint64 at = from.toSecsSinceEpoch() + qint64(k) * step;
            const int expected = LocalTime::offsetAt(at);
            changes += expected != last;
            last = expected;
            QVERIFY2(offsets.offset(at) == expected, qPrintable(QStringLiteral("%1 at %2").arg(expected).arg(at)));
        }
        // Each run but UTC's meets a change.
        QCOMPARE(changes > 0, zone != "UTC");
    }
};

BRELVANA_TEST(TestExportLines)
#include "tst_exportlines.moc"
