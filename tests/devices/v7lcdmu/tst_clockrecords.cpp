/*
 * Checks how Cv7LcdMu converts between its 8-byte clock record, Qt dates, and durations held in
 * date-time editors. Data rows give the input and the expected result, and each test calls the
 * driver directly without a window, a file or an application object. Encoding and decoding are not
 * fully symmetric, and neither are the duration conversions: some rows fix values that do not come
 * back as they went in.
 */
#include "brelvanatest.h"
#include "cv7lcdmu.h"

class TestClockRecords : public QObject
{
    Q_OBJECT
    static v7LcdMuRtccTimeDate record(const QByteArray& b)
    {
        v7LcdMuRtccTimeDate r;
        // Copies exactly 8 bytes without checking the length, so each row must supply at least
        // that many.
        std::memcpy(&r, b.constData(), 8);
        return r;
    }
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("expected");
        // Each byte holds two decimal digits. In order they are year 24, an unused 00, day 15,
        // month 03, hour 14, weekday 05 for Friday, seconds 30 and minutes 45; note that seconds
        // come before minutes.
        QTest::newRow("2024-03-15 14:45:30") << QByteArray::fromHex("2400150314053045")
                                             << QDateTime(QDate(2024, 3, 15), QTime(14, 45, 30));
        QTest::newRow("all FF") << QByteArray(8, char(0xFF)) << QDateTime();
        QTest::newRow("all zero") << QByteArray(8, char(0)) << QDateTime();
        // A0 is ten tens, or year 100. Encoding 2100 produces exactly these bytes, but decoding
        // refuses them because a digit is above 9.
        QTest::newRow("year 2100 (A0)") << QByteArray::fromHex("A000010100050000") << QDateTime();
        QTest::newRow("month 13") << QByteArray::fromHex("2400011300010000") << QDateTime();
        QTest::newRow("hour 24") << QByteArray::fromHex("2400010124010000") << QDateTime();
        QTest::newRow("nibble above 9") << QByteArray::fromHex("2400010100011A00") << QDateTime();
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, expected);
        Cv7LcdMu d;
        const QDateTime got = d.Rtcc2DateTimeControl(record(bytes));
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
    }
    void encode_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Friday") << QDateTime(QDate(2024, 3, 15), QTime(14, 45, 30)) << QByteArray::fromHex("2400150314053045");
        QTest::newRow("Sunday") << QDateTime(QDate(2024, 1, 7), QTime(9, 5, 7)) << QByteArray::fromHex("2400070109070705");
        QTest::newRow("2100") << QDateTime(QDate(2100, 1, 1), QTime(0, 0)) << QByteArray::fromHex("A000010100050000");
    }
    void encode()
    {
        QFETCH(QDateTime, time);
        QFETCH(QByteArray, bytes);
        Cv7LcdMu d;
        const v7LcdMuRtccTimeDate r = d.DateTimeControl2Rtcc(time);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&r), 8).toHex(), bytes.toHex());
        QCOMPARE(v7LcdMuRtccTimeDate::fromWord(r.toWord()), r);
        QCOMPARE(quint8(r.toWord() & 0xFF), r.year);
    }
    void durations_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<int>("back");
        QTest::newRow("zero") << 0 << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << 0;
        // Whole days are carried in the year, counted from 2000. 90061 s is 86400 + 3661, so it
        // becomes 2001 at 01:01:01 and converts back in full. 1000 days reach the year 3000 and
        // read back as 0, and minus 10 s wraps to 23:59:50, which reads back as 86390.
        QTest::newRow("1d 1h 1m 1s") << 90061 << QDateTime(QDate(2001, 1, 1), QTime(1, 1, 1)) << 90061;
        QTest::newRow("across 3 days") << 3 * 86400 + 59 << QDateTime(QDate(2003, 1, 1), QTime(0, 0, 59)) << 3 * 86400 + 59;
        QTest::newRow("1000 days") << 1000 * 86400 << QDateTime(QDate(3000, 1, 1), QTime(0, 0)) << 0;
        QTest::newRow("minus 10 s") << -10 << QDateTime(QDate(2000, 1, 1), QTime(23, 59, 50)) << 86390;
    }
    void durations()
    {
        QFETCH(int, seconds);
        QFETCH(QDateTime, time);
        QFETCH(int, back);
        Cv7LcdMu d;
        QCOMPARE(d.Sec2TimeControl(seconds), time);
        QCOMPARE(d.DateTimeControl2Sec(time), back);
    }
    void minutesAndUnits()
    {
        Cv7LcdMu d;
        // 1500 minutes are 25 hours. Unlike the seconds version, this one drops the whole day and
        // keeps 01:00, so converting back gives 60.
        QCOMPARE(d.Minute2TimeControl(1500), QDateTime(QDate(2000, 1, 1), QTime(1, 0)));
        QCOMPARE(d.DateTimeControl2Minute(d.Minute2TimeControl(1500)), 60);
        QCOMPARE(d.TimeControl2Sec(QTime(1, 2, 3)), 3723);
        QCOMPARE(int(Cv7LcdMu::Hex2Dec(0x59)), 59);
        QCOMPARE(int(Cv7LcdMu::Dec2Hex(59)), 0x59);
        QCOMPARE(int(Cv7LcdMu::Dec2Hex(100)), 0xA0);
        QCOMPARE(d.C2F(-40.0), -40.0);
        // A new driver is in Celsius mode, where both conversions return their input. They only
        // calculate once modeCelsius is false.
        QCOMPARE(d.F2C(212.0), 212.0);
        d.settings.modeCelsius = false;
        QCOMPARE(d.C2F(-40.0), -40.0);
        QCOMPARE(d.C2F(100.0), 212.0);
        QCOMPARE(d.F2C(212.0), 100.0);
    }
};
BRELVANA_TEST(TestClockRecords)
#include "tst_clockrecords.moc"
