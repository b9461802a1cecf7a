/*
 * Runs stored 16-bit words through the decoder and checks the series, statistics and alarm state
 * that come out. Fixture sets up an image, appends the words to a raw buffer and copies the image
 * into the log; decode() then fills that log. A test may still change the image between
 * construction and decode(), as the window and alarm tests do. The alarm tests decode first,
 * because the alarm pass is handed the filled log.
 */
#include "brelvanatest.h"
#include "cv7mu.h"
#include "imagetext.h"

#include <cmath>
#include <cstring>

namespace {
// A driver whose image has the given model, hardware, status and sensor words, and
// whose recording holds the given words after the 1,024-byte header.
struct Fixture
{
    Cv7Mu d;
    loggerStruct log;

    Fixture(const QString& name, int hardware, quint32 status, int sensor, int sensorHum,
            const QVector<quint16>& words, bool celsius = true, bool raw = false)
    {
        d.settings.modeCelsius = celsius;
        // Has to come before the field assignments below: it fills the whole image with a new
        // recording's defaults and would overwrite them.
        d.PopulateNewLog("v7Mu");
        WriteImageText(d.image.strName, name.toLatin1());
        d.image.hardware = quint8(hardware);
        d.image.status = status;
        d.image.sensor = quint16(sensor);
        d.image.sensorHum() = quint16(sensorHum);
        d.image.interval = 60;
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
        if (raw)
            d.image.intTemp.alarm |= 0x4000;
        // Counts words, not records, so two records of a two-word layout give 4.
        d.image.nbRec = quint16(words.size());
        d.rawData = QByteArray(1024, char(0xFF));
        // High byte first: 0x1194 is stored as 0x11, 0x94.
        for (quint16 w : words)
            d.rawData.append(char(w >> 8)).append(char(w & 0xFF));
        // Runs after the image is complete, since the words per record and the second-channel flag
        // are derived from its name, hardware, status and sensor words.
        d.CopyV7Mu2Log(&log);
    }
    // With fromStart the reassessment window is ignored and decoding begins at the first stored
    // record; window() checks both ways.
    void decode(bool fromStart = false) { d.FillData(&log, fromStart); }
};

constexpr quint32 Bit24 = 0x01000000u, Bit25 = 0x02000000u, Bit26 = 0x04000000u;
}  // namespace

// Decoding of the multi-use recordings: the five word paths, windows, statistics, alarms.
class TestV7MuDecoding : public QObject
{
    Q_OBJECT
private slots:
    void paths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("sensorHum");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");  // NaN: no second series
        // Bit 13 is the sign: 0x2001 is 8193, and 8193 - 16384 = -8191 hundredths, or -81.91.
        QTest::newRow("A 14-bit negative") << "v7Mu" << 1 << Bit24 << 1 << 0 << true << false
                                           << QVector<quint16>{0x2001} << -81.91 << qQNaN();
        // The same word with alarm bit 0x4000 set: neither sign nor scale is applied, so 8193
        // comes out as it is.
        QTest::newRow("A raw counts") << "v7Mu" << 1 << Bit24 << 1 << 0 << true << true
                                      << QVector<quint16>{0x2001} << 8193.0 << qQNaN();
        // The first word is signed (0x3FFF is -1, so -0.01), while 0x1194 is 4500, so 45.00 %RH.
        QTest::newRow("B humidity unsigned") << "v7MuH" << 1 << Bit26 << 1 << 0 << true << false
                                             << QVector<quint16>{0x3FFF, 0x1194} << -0.01 << 45.0;
        // Here the sign is one bit higher: 0x7830 is 30768, and 30768 - 32768 = -2000, so -20.00.
        // 0x09C4 is 2500, so 25.00.
        QTest::newRow("C ambient") << "v7HT" << 1 << Bit25 << 4 << 4 << true << false
                                   << QVector<quint16>{0x7830, 0x09C4} << -20.0 << 25.0;
        QTest::newRow("C ambient in F") << "v7HT" << 1 << Bit25 << 4 << 4 << false << false
                                        << QVector<quint16>{0x7830, 0x09C4} << -4.0 << 77.0;
        QTest::newRow("D humidity") << "v7MuH" << 6 << Bit26 << 8 << 8 << true << false
                                    << QVector<quint16>{0x0900, 0x1194} << 23.04 << 45.0;
        // Fahrenheit display converts the temperature but must leave the humidity at 45.0.
        QTest::newRow("D humidity in F") << "v7MuH" << 6 << Bit26 << 8 << 8 << false << false
                                         << QVector<quint16>{0x0900, 0x1194} << 23.04 * 9 / 5 + 32 << 45.0;
        // No channel bit is set, yet hardware 6 still decodes: 0x8064 without bit 15 is 100, so
        // 1.00.
        QTest::newRow("E bit 15 dropped") << "v7Mu" << 6 << 0u << 4 << 0 << true << false
                                          << QVector<quint16>{0x8064} << 1.0 << qQNaN();
    }
    void paths()
    {
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(quint32, status);
        QFETCH(int, sensor);
        QFETCH(int, sensorHum);
        QFETCH(bool, celsius);
        QFETCH(bool, raw);
        QFETCH(QVector<quint16>, words);
        QFETCH(double, first);
        QFETCH(double, second);
        // Two records of the same words.
        Fixture f(name, hardware, status, sensor, sensorHum, words + words, celsius, raw);
        f.decode();
        QCOMPARE(f.log.yData.size(), std::isnan(second) ? 1 : 2);
        QCOMPARE(f.log.yData[0].size(), 2);
        // qFuzzyCompare is relative and so useless against an expected 0; no row expects one.
        QVERIFY(qFuzzyCompare(f.log.yData[0][0], first));
        if (!std::isnan(second)) {
            QVERIFY(qFuzzyCompare(f.log.yData[1][1], second));
            // Extremes of the second channel in degrees C or %RH, whatever the display.
            QVERIFY(qFuzzyCompare(f.log.maxTemp2, name.endsWith("HT") ? 25.0 : 45.0));
        }
        // Holds for the Fahrenheit row too, where the series shows -4.0: statistics stay in
        // Celsius while the series follows the display.
        if (name.endsWith("HT"))
            QCOMPARE(f.log.minTemp, -20.0);
    }

    void humidityAverage()
    {
        // The humidity words are 4500 and 4000, so 45.0 and 40.0 with a mean of 42.5. Fahrenheit
        // is on to show that it does not touch them.
        Fixture f("v7MuH", 6, Bit26, 8, 8, {0x0900, 0x1194, 0x0900, 0x0FA0}, false);
        f.decode();
        QVERIFY(qFuzzyCompare(f.log.avgHum, 42.5));
        QCOMPARE(f.log.yData[1], (QList<double>{45.0, 40.0}));
    }

    void noPath()
    {
        // Hardware 1 without a channel bit matches no word path. The first series must still
        // exist, though empty, and the statistics keep their starting values: maximum at the range
        // low of -40 and index -1.
        Fixture f("v7Mu", 1, 0u, 1, 0, {0x0100, 0x0200});
        f.decode();
        QVERIFY(f.log.yData[0].isEmpty());
        QCOMPARE(f.log.avgTemp, 0.0);
        QCOMPARE(f.log.maxTemp, -40.0);
        QCOMPARE(f.log.indexMaxTemp, -1);
    }

    void oneRecordDrawnAsTwoPoints()
    {
        // A single point would give no line, so the record is repeated one interval (60 s) later
        // with the same value, in both channels.
        Fixture f("v7MuH", 1, Bit26, 1, 0, {0x0100, 0x1000});
        f.decode();
        QCOMPARE(f.log.xData[0].size(), 2);
        QCOMPARE(f.log.xData[0][1] - f.log.xData[0][0], 60.0);
        QCOMPARE(f.log.yData[0][0], f.log.yData[0][1]);
        QCOMPARE(f.log.yData[1].size(), 2);
    }

    void zeroRecordsAverageZero()
    {
        // One word of a two-word record: no whole record.
        Fixture f("v7MuH", 1, Bit26, 1, 0, {0x0100});
        // One word divided by two per record leaves zero records; the averages must come out as 0
        // and not as NaN from 0/0.
        f.decode();
        QCOMPARE(f.log.avgTemp, 0.0);
        QCOMPARE(f.log.avgHum, 0.0);
        QVERIFY(std::isfinite(f.log.avgTemp));
    }

    void rangeLowKeptWhenNeverExceeded()
    {
        // Encodes -50.00 and -45.00 as 14-bit negatives. Both lie below the range low of -40,
        // where the search for the maximum starts, so the maximum and its index never move, while
        // the minimum is found at record 0.
        Fixture f("v7Mu", 1, Bit24, 1, 0, {quint16(-5000 + 0x4000), quint16(-4500 + 0x4000)});
        f.decode();
        QCOMPARE(f.log.maxTemp, -40.0);
        QCOMPARE(f.log.indexMaxTemp, -1);
        QCOMPARE(f.log.minTemp, -50.0);
        QCOMPARE(f.log.indexMinTemp, 0);
    }

    void window()
    {
        QVector<quint16> words;
        // Record i decodes to i degrees, so a value names its own position.
        for (int i = 0; i < 30; ++i)
            words << quint16(100 * i);
        Fixture f("v7Mu", 1, Bit24, 1, 0, words);
        // Read before SetReassessment(), so the expected time rests on the original start.
        const QDateTime start = f.d.Rtcc2DateTimeControl(f.d.image.recStartRtcc);
        f.d.image.status2 = 1;
        f.d.image.reassessmentStart = 10;
        // Both ends belong to the window: 10 to 19 is ten records, which SetReassessment() puts
        // into nbRec in place of 30.
        f.d.image.reassessmentEnd = 19;
        f.d.SetReassessment();
        QCOMPARE(int(f.d.image.nbRec), 10);
        f.decode();
        QCOMPARE(f.log.yData[0].size(), 10);
        QCOMPARE(f.log.yData[0][0], 10.0);
        // The time axis shifts with the window: 10 records of 60 s are 600 s.
        QCOMPARE(f.log.xData[0][0], double(start.addSecs(600).toSecsSinceEpoch()));
        f.decode(true);
        QCOMPARE(f.log.yData[0][0], 0.0);
    }

    void alarms_data()
    {
        QTest::addColumn<bool>("celsius");
        // Both display units must give identical alarm results, although the decoded series
        // differs (31 C is plotted as 87.8 F).
        QTest::newRow("C") << true;
        QTest::newRow("F") << false;
    }
    void alarms()
    {
        QFETCH(bool, celsius);
        // Beyond 30.00 at samples 1, 2, 4, 5, 6.
        const QVector<double> c{20, 31, 31, 20, 31, 31, 31, 20};
        QVector<quint16> words;
        for (double v : c)
            words << quint16(qRound(v * 100));
        Fixture f("v7Mu", 1, Bit24, 1, 0, words, celsius);
        channelStruct& t = f.d.image.intTemp;
        // The low byte switches on the levels with index 0 and 1. The high byte reports which of
        // them have tripped.
        t.alarm = 0x0003;
        t.threshold[0] = 3000;  // HH: consecutive rule only
        // A delay of 0 turns a rule off, so each level tests one rule alone.
        t.delayConsecutive[0] = 3;
        t.delayCumulative[0] = 0;
        t.threshold[1] = 3000;  // H: cumulative rule only
        t.delayConsecutive[1] = 0;
        t.delayCumulative[1] = 3;
        f.decode();
        f.d.ReassessAlarmAndStats(&f.log);
        // The run at samples 1 and 2 is too short; the run 4, 5, 6 reaches three once, at sample
        // 6.
        QCOMPARE(int(t.counter[0]), 1);
        // The cumulative count reaches three at sample 4 and stays there or above at 5 and 6,
        // which makes 3 hits.
        QCOMPARE(int(t.counter[1]), 3);
        QCOMPARE(int(t.alarm), 0x0303);
        QCOMPARE(int(t.max), 3100);
        QCOMPARE(int(t.min), 2000);
        QCOMPARE(int(t.last), 2000);
    }

    void alarmsWithoutSamples()
    {
        Fixture f("v7Mu", 1, Bit24, 1, 0, {});
        f.d.image.intTemp.counter[0] = 5;
        // Stale results, as if from an earlier pass, to prove that they are cleared even when
        // there is nothing to evaluate.
        f.d.image.intTemp.alarm = 0x0F0F;
        f.decode();
        f.d.AlarmManager(&f.log);
        // Without samples the minimum and maximum keep their opposite starting extremes, 10000 and
        // -10000, and the average reads -10000 too.
        QCOMPARE(int(f.d.image.intTemp.min), 10000);
        QCOMPARE(int(f.d.image.intTemp.avg), -10000);
        QCOMPARE(int(f.d.image.intTemp.max), -10000);
        QCOMPARE(int(f.d.image.intTemp.counter[0]), 0);
        // The tripped bits in the high byte are cleared; the enabling bits in the low byte
        // survive.
        QCOMPARE(int(f.d.image.intTemp.alarm), 0x000F);
    }

    void mkt()
    {
        // Each channel is constant, and the mean kinetic temperature of a constant series is that
        // constant: 20.00 and 25.00. On an HT model intHum carries the ambient temperature.
        Fixture f("v7HT", 1, Bit25, 4, 4, {2000, 2500, 2000, 2500});
        f.decode();
        QCOMPARE(int(f.d.image.intTemp.mkt), 2000);
        QCOMPARE(int(f.d.image.intHum.mkt), 2500);
        QVERIFY(qFuzzyCompare(f.log.avgTemp2, 25.0));
    }
};
BRELVANA_TEST(TestV7MuDecoding)
#include "tst_v7mudecoding.moc"
