/*
 * Checks how CkPod turns raw record words into two temperature series with statistics, and how it
 * then evaluates the alarms. Each case fills a driver in memory with records(), copies its image
 * into a loggerStruct with record(), and lets FillData decode d.rawData into that structure. The
 * count, start time and window are read from the image, so they have to be set before the call
 * that uses them. Expected values are worked out by hand or by a second, plainer decoder in the
 * test.
 */
#include "brelvanatest.h"
#include "ckpod.h"
#include "cmkt.h"

#include <QtEndian>
#include <cmath>

namespace {
const QDateTime kStart(QDate(2024, 3, 15), QTime(14, 45, 0));

// A driver whose raw file holds these records (internal, external words) after the header.
void records(CkPod* d, const QVector<QPair<quint16, quint16>>& recs, int count = -1)
{
    d->PopulateNewLog();
    d->rawData = QByteArray(1024, char(0xFF));
    for (const auto& r : recs) {
        char b[4];
        qToLittleEndian(r.first, b);
        qToLittleEndian(r.second, b + 2);
        d->rawData.append(b, 4);
    }
    // A decoder that runs past the count meets 0xFFFF words here and shows 491.51, which no test
    // could mistake for a missing record's 0.
    d->rawData.append(QByteArray(64, char(0xFF)));
    d->image.nbRec = quint16(count < 0 ? recs.size() : count);
    d->image.recStartRtcc = d->DateTimeControl2Rtcc(kStart);
}

// The structure keeps a plain pointer to the caller's driver, so it must not outlive it.
loggerStruct record(CkPod* d)
{
    loggerStruct rec;
    d->CopyKPod2Log(&rec);
    rec.m_kPod = d;
    return rec;
}

// Hundredths of a degree as a 14-bit two's complement number: -3 gives -300 + 16384 = 16084. Only
// -81.92 to 81.91 survives the round trip, and nothing here checks it. Rounding matters because
// 0.29 * 100 is slightly below 29 in a double and would be cut to 28.
quint16 word(double c)
{
    const int v = qRound(c * 100);
    return quint16(v < 0 ? v + 0x4000 : v);
}
}  // namespace

// Decoding of the box records into two series with the probe's statistics, and the
// alarm evaluation of the internal channel.
class TestKPodDecoding : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("internal");
        QTest::addColumn<double>("external");
        // Low byte first: 0x1F40 is 8000, so 80.00. 0x2000 is 8192 with the sign bit set, so 8192
        // - 16384 = -8192.
        QTest::newRow("40 1F 00 20") << QByteArray("\x40\x1F\x00\x20", 4) << 80.0 << -81.92;
        // The top two bits are not masked off: 0xFFFF has the sign bit, and 65535 - 16384 = 49151
        // gives 491.51.
        QTest::newRow("never written") << QByteArray("\xFF\xFF\xFF\xFF", 4) << 491.51 << 491.51;
        QTest::newRow("minus one hundredth") << QByteArray("\xFF\x3F\x01\x00", 4) << -0.01 << 0.01;
    }
    void words()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, internal);
        QFETCH(double, external);
        CkPod d;
        records(&d, {});
        // Two equal records keep clear of the single-record case, where a second point is made up.
        d.rawData = QByteArray(1024, char(0xFF)) + bytes + bytes;
        d.image.nbRec = 2;
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        QCOMPARE(rec.yData.size(), 2);
        QCOMPARE(rec.yData[0].size(), 2);
        QVERIFY(qAbs(rec.yData[0][0] - internal) < 1e-9);
        QVERIFY(qAbs(rec.yData[1][0] - external) < 1e-9);
    }

    void countBoundsTheDecoding()
    {
        CkPod d;
        // The third record is in the file but beyond the count of 2, so 5 and 6 must not appear in
        // the series.
        records(&d, {{word(1), word(2)}, {word(3), word(4)}, {word(5), word(6)}}, 2);
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        QCOMPARE(rec.xData.size(), 1);
        QCOMPARE(rec.xData[0].size(), 2);
        QCOMPARE(rec.yData[1], QList<double>({2.0, 4.0}));
        QCOMPARE(rec.startDateTime, kStart);
        QCOMPARE(rec.xData[0][1] - rec.xData[0][0], 60.0);
        // Records past the end of the file read 0.
        d.image.nbRec = 40;
        // Eight bytes after the header hold two records, so 38 of the 40 counted ones have no
        // bytes at all.
        d.rawData.truncate(1024 + 8);
        d.FillData(&rec, false);
        QCOMPARE(rec.yData[0].size(), 40);
        QCOMPARE(rec.yData[0][39], 0.0);
    }
    void oneRecordTwoPoints()
    {
        CkPod d;
        records(&d, {{word(4.5), word(-3)}});
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        // A lone record is drawn as a flat line: the same value again, one interval of 60 seconds
        // later.
        QCOMPARE(rec.xData[0], QList<double>({double(kStart.toSecsSinceEpoch()), double(kStart.toSecsSinceEpoch() + 60)}));
        QCOMPARE(rec.yData[0], QList<double>({4.5, 4.5}));
        QCOMPARE(rec.yData[1], QList<double>({-3.0, -3.0}));
    }
    void noRecords()
    {
        CkPod d;
        records(&d, {});
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        QVERIFY(rec.yData[0].isEmpty() && rec.yData[1].isEmpty());
        // With no sample the extremes keep their starting values, the maximum at the low end of
        // the range and the minimum at the high end. Index -1 says that no record holds them, and
        // the average is 0 instead of a division by zero.
        QCOMPARE(rec.maxTemp, -40.0);
        QCOMPARE(rec.minTemp, 80.0);
        QCOMPARE(rec.indexMaxTemp, -1);
        QCOMPARE(rec.avgTemp, 0.0);
        QCOMPARE(int(d.image.intTemp.mkt), 0);
    }

    void window_data()
    {
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("first");
        QTest::newRow("window 10..19") << false << 10 << 10.0;
        // Only the offset is dropped. The count stays trimmed to the window's ten records, so
        // records 0 to 9 are read.
        QTest::newRow("fromStart ignores the window") << true << 10 << 0.0;
    }
    void window()
    {
        QFETCH(bool, fromStart);
        QFETCH(int, points);
        QFETCH(double, first);
        QVector<QPair<quint16, quint16>> recs;
        for (int i = 0; i < 30; ++i)
            recs << qMakePair(word(i), word(-i));
        CkPod d;
        records(&d, recs);
        d.image.status2 = 1;
        d.image.reassessmentStart = 10;
        d.image.reassessmentEnd = 19;
        d.nbRecWhole = 30;
        // This has to run before record(), which copies the start time it moves: ten records of 60
        // seconds make 600 seconds. Both ends of the window belong to it, so 10 to 19 is ten
        // records.
        d.SetReassessment();
        loggerStruct rec = record(&d);
        d.FillData(&rec, fromStart);
        QCOMPARE(rec.yData[0].size(), points);
        QCOMPARE(rec.yData[0][0], first);
        QCOMPARE(rec.startDateTime, kStart.addSecs(600));
    }

    // Every record is decoded from its two words wherever it lies: inside the file,
    // cut by the file's end, or past it (0). The window is counted from the first record.
    void everyWordWhereverItLies_data()
    {
        QTest::addColumn<int>("cutBytes");   // bytes of records kept in the file
        QTest::addColumn<int>("windowStart");
        QTest::newRow("whole file") << 4 * 0x4000 << 0;
        // Record 1000 keeps its internal word and the low byte of the probe's.
        QTest::newRow("cut inside a record") << 4 * 1000 + 3 << 0;
        // Record 1000 keeps one byte: its internal word 0x03E8 becomes 0x00E8, shown as 2.32.
        QTest::newRow("cut inside a word") << 4 * 1000 + 1 << 0;
        QTest::newRow("window ends past the file") << 4 * 1000 + 2 << 990;
        QTest::newRow("window starts past the file") << 4 * 1000 << 1200;
    }
    void everyWordWhereverItLies()
    {
        QFETCH(int, cutBytes);
        QFETCH(int, windowStart);
        // Every 14-bit word once, the probe's counting down.
        QVector<QPair<quint16, quint16>> recs;
        for (int i = 0; i < 0x4000; ++i)
            recs << qMakePair(quint16(i), quint16(0x3FFF - i));
        CkPod d;
        records(&d, recs);
        d.rawData.truncate(1024 + cutBytes);
        const int n = 0x4000 - windowStart;
        d.image.nbRec = quint16(n);
        // The flag and the start are set directly, without SetReassessment, so the count above
        // must already be the window's own length.
        d.image.status2 = windowStart ? 1 : 0;
        d.image.reassessmentStart = quint32(windowStart);
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        QCOMPARE(rec.yData[0].size(), n);
        // Decodes byte by byte as a reference for FillData. A word cut in half keeps its low byte
        // and takes 0 for the high one, rather than being dropped as a whole.
        auto expected = [&](int byte) -> double {
            // Bytes past the file read 0.
            const int lo = byte < d.rawData.size() ? quint8(d.rawData.at(byte)) : 0;
            const int hi = byte + 1 < d.rawData.size() ? quint8(d.rawData.at(byte + 1)) : 0;
            const int w = lo | hi << 8;
            return ((w & 0x2000) ? double(w - 0x4000) : double(w)) / 100.0;
        };
        for (int r = 0; r < n; ++r) {
            const int at = 1024 + 4 * (windowStart + r);
            if (rec.yData[0][r] != expected(at) || rec.yData[1][r] != expected(at + 2))
                QFAIL(qPrintable(QString("record %1: %2 %3").arg(r).arg(rec.yData[0][r]).arg(rec.yData[1][r])));
        }
    }

    void unitsAndExtremes_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    void unitsAndExtremes()
    {
        QFETCH(bool, celsius);
        CkPod d;
        d.settings.modeCelsius = celsius;
        // The internal sensor's highest value is not the probe's.
        records(&d, {{word(50), word(10)}, {word(20), word(30)}, {word(21), word(30)}, {word(22), word(-10)}});
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        auto shown = [celsius](double c) { return celsius ? c : c * 9 / 5 + 32; };
        QCOMPARE(rec.yData[0][0], shown(50));
        QCOMPARE(rec.yData[1][3], shown(-10));
        // The extremes stay in Celsius in both rows, while the series and the average follow the
        // displayed unit: the average is 15 in Celsius and 59 in Fahrenheit.
        QCOMPARE(rec.maxTemp, 30.0);
        QCOMPARE(rec.indexMaxTemp, 1);  // the first of two equal maxima
        QCOMPARE(rec.minTemp, -10.0);
        QCOMPARE(rec.indexMinTemp, 3);
        QVERIFY(qAbs(rec.avgTemp - (shown(10) + shown(30) + shown(30) + shown(-10)) / 4) < 1e-9);
        // The image's MKT is the internal sensor's, in hundredths of a degree C.
        CMkt mkt(83.1447);
        for (double v : {50.0, 20.0, 21.0, 22.0})
            mkt.AddTempIntoMkt(v);
        QCOMPARE(int(d.image.intTemp.mkt), int(mkt.CalculateMkt() * 100));
    }

    void alarmsInCelsius_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    void alarmsInCelsius()
    {
        QFETCH(bool, celsius);
        CkPod d;
        d.settings.modeCelsius = celsius;
        records(&d, {{word(25), word(0)}, {word(33), word(0)}, {word(34), word(0)}, {word(15), word(99)}});
        // The low four bits enable the levels HH, H, L and LL; the matching bits in 0x0F00 report
        // them as triggered.
        d.image.intTemp.alarm = 0x0080 | 0x0F;
        d.image.extTemp.alarm = 0x0080;
        d.image.extTemp.counter[0] = 7;
        loggerStruct rec = record(&d);
        d.FillData(&rec, false);
        // Works on the record FillData has just filled. In the Fahrenheit row that series is in
        // Fahrenheit, yet the results must come out in hundredths of a degree Celsius: the average
        // is 10700 / 4 = 2675.
        d.ReassessAlarmAndStats(&rec);
        const channelHeadStruct& c = d.image.intTemp;
        QCOMPARE(int(c.max), 3400);
        QCOMPARE(int(c.min), 1500);
        QCOMPARE(int(c.last), 1500);
        QCOMPARE(int(c.avg), (2500 + 3300 + 3400 + 1500) / 4);
        // 33 and 34 lie above both upper limits, and 15 lies below both lower ones.
        QCOMPARE(int(c.counter[0]), 2);  // HH 32.00
        QCOMPARE(int(c.counter[1]), 2);  // H 30.00
        QCOMPARE(int(c.counter[2]), 1);  // L 20.00
        QCOMPARE(int(c.counter[3]), 1);  // LL 18.00
        QCOMPARE(int(c.alarm) & 0x0F00, 0x0F00);
        // The probe's channel is not evaluated.
        QCOMPARE(int(d.image.extTemp.counter[0]), 7);
        QCOMPARE(int(d.image.extTemp.alarm), 0x0080);
    }
};
BRELVANA_TEST(TestKPodDecoding)
#include "tst_kpoddecoding.moc"
