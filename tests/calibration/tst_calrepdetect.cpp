/*
 * Feeds made-up reference and logger series to a calibration report and checks which areas it
 * finds in them. Each test fills the series, times and step of a CCalReport, calls
 * CalculateAlgorithmB for temperature, CalculateAlgorithmHumB for humidity or PrepareForHT for the
 * channel swap, and then reads the result back from the same object. Inputs must therefore be in
 * place before the call, and a second call on one object starts from what the first left there.
 * Slots ending in _data build the rows that Qt Test passes one at a time to the slot of the same
 * name. Expected ends are reading indices and hold only for the thresholds in reportSettings.
 */
#include "brelvanatest.h"
#include "ccalreport.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <QTableWidget>

namespace {

// A reading each minute from a fixed start, one list per plateau value and length.
QList<double> plateaus(const QList<QPair<double, int>>& steps)
{
    // Steps are laid end to end in the order given: {{20.0, 3}, {21.5, 2}} becomes 20.0, 20.0,
    // 20.0, 21.5, 21.5. A count of 0 adds nothing.
    QList<double> values;
    for (const auto& step : steps)
        for (int k = 0; k < step.second; ++k)
            values.append(step.first);
    return values;
}

QList<double> minutes(int n)
{
    // Every call starts from the same time, so lists of different lengths agree on their common
    // indices. The tests rely on this to line up reference, logger and humidity readings. The
    // spacing of 60 matches the refStep of 60 they set.
    QList<double> t;
    for (int k = 0; k < n; ++k)
        t.append(1710510000.0 + 60.0 * k);
    return t;
}

settingStruct reportSettings()
{
    // The expected ends, means and merges below were worked out for these values. Both point
    // counts are 10, which is why areas are expected to start 10 readings before their end;
    // changing a value here means reworking the rows.
    settingStruct s;
    s.calRepStability = 0.05;
    s.calRepNbPoints = 10;
    s.calRepStabilityHum = 0.5;
    s.calRepNbPointsHum = 10;
    s.calRepAccuracy = 0.3;
    s.calRepAccuracyHum = 2.0;
    return s;
}

}  // namespace

// Finding the set points of a calibration run: the plateau walk, the merge of close
// neighbours and the logger's stability over each window.
class TestCalRepDetect : public QObject
{
    Q_OBJECT

    // Reference and logger on the same minutes; the logger reads ref + loggerOffset,
    // its readings of the window varied by loggerWobble.
    void setSeries(CCalReport& r, const QList<double>& ref, double loggerOffset = 0, double loggerWobble = 0)
    {
        // The logger shares the reference's time list, so index k is the same moment in both
        // series.
        r.refTime = minutes(ref.size());
        r.refTemp = ref;
        r.loggerTime = r.refTime;
        r.loggerTemp.clear();
        // Only odd readings get the wobble, so any ten consecutive readings hold five shifted
        // ones. With a wobble of 0.2 on 20.0 the window averages 20.1 and its highest and lowest
        // readings lie 0.2 apart.
        for (int k = 0; k < ref.size(); ++k)
            r.loggerTemp.append(ref[k] + loggerOffset + ((k % 2) ? loggerWobble : 0));
        r.refStep = 60;
    }

private slots:
    void temperature_data()
    {
        QTest::addColumn<QList<double>>("ref");
        QTest::addColumn<QList<int>>("ends");  // refEnd of each area, oldest first
        QTest::addColumn<QList<double>>("means");
        // On a plateau that runs to the end of the series, the expected end lies 8 below the
        // number of readings: 18 gives 10, 40 gives 32, 80 gives 72.
        QTest::newRow("18 equal readings") << plateaus({{20.0, 18}}) << QList<int>{10} << QList<double>{20.0};
        // The end at 9 puts the start at 9 - 10 = -1. The area is still listed, and window()
        // checks what such an area holds.
        QTest::newRow("17 equal readings") << plateaus({{20.0, 17}}) << QList<int>{9} << QList<double>{20.0};
        QTest::newRow("16 equal readings") << plateaus({{20.0, 16}}) << QList<int>{} << QList<double>{};
        // Means 1.5 apart become one area that keeps the end and mean of the later plateau, while
        // the next row shows that means 2.0 apart stay separate.
        QTest::newRow("20.00 then 21.50: merged to the newest") << plateaus({{20.0, 40}, {21.5, 40}}) << QList<int>{72}
                                                                << QList<double>{21.5};
        QTest::newRow("20.00 then 22.00: both kept") << plateaus({{20.0, 40}, {22.0, 40}}) << QList<int>{32, 72}
                                                     << QList<double>{20.0, 22.0};
        // An outlier among the six passed over ends that walk; the end moves back.
        QList<double> outlier = plateaus({{20.0, 30}});
        // Without the outlier 30 readings would end at 22. With reading 26 disturbed the expected
        // end is 26 - 8 = 18, as if the series stopped just before it.
        outlier[26] = 20.5;
        QTest::newRow("outlier among the passed over") << outlier << QList<int>{18} << QList<double>{20.0};
        // The two levels differ by 0.08, more than the 0.05 in calRepStability, and still form one
        // area. The expected mean is 20.016, from two readings of 20.08 and eight of 20.0. Those
        // are readings 1 to 10, so the mean includes the reading at refEnd.
        QTest::newRow("within the stability") << plateaus({{20.0, 9}, {20.08, 9}}) << QList<int>{10}
                                              << QList<double>{(20.08 * 2 + 20.0 * 8) / 10};
        QTest::newRow("empty reference") << QList<double>{} << QList<int>{} << QList<double>{};
    }
    void temperature()
    {
        QFETCH(QList<double>, ref);
        QFETCH(QList<int>, ends);
        QFETCH(QList<double>, means);
        CCalReport r;
        settingStruct s = reportSettings();
        setSeries(r, ref);
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7Mu;
        // setSeries would leave the logger empty as well. Giving it five times makes the reference
        // the side that has no data.
        if (ref.isEmpty())
            r.loggerTime = minutes(5);
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        // QCOMPARE leaves the test function on a mismatch, so the loop below can't index past the
        // end of calArea.
        QCOMPARE(r.calArea.size(), ends.size());
        for (int k = 0; k < ends.size(); ++k) {
            const calAreaStruct& a = r.calArea[k];
            QCOMPARE(a.refEnd, ends[k]);
            QCOMPARE(a.refNbPoints, 10);
            QCOMPARE(a.refStart, a.refEnd - 10);
            // The mean comes from a floating point sum, so it is compared within a tolerance and
            // not bit for bit.
            QVERIFY(qAbs(a.refMean - means[k]) < 1e-9);
        }
    }

    // The window of an area and the logger's part in it.
    void window()
    {
        CCalReport r;
        settingStruct s = reportSettings();
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7Mu;
        setSeries(r, plateaus({{20.0, 18}}), -0.12);
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        QCOMPARE(r.calArea.size(), 1);
        // This reference points into calArea and must not be used after the next run, which
        // refills the list. The checks after that run index the list again.
        const calAreaStruct& a = r.calArea[0];
        QCOMPARE(a.refStart, 0);
        // The window holds readings 0 to 9: refStart is its first reading and refEnd, here 10,
        // lies one past its last.
        QCOMPARE(a.refWinTime, r.refTime.mid(0, 10));
        QCOMPARE(a.refWinVal.size(), 10);
        QCOMPARE(a.loggerWinTime, r.loggerTime.mid(0, 10));
        QVERIFY(qAbs(a.loggerMean - 19.88) < 1e-9);
        // The error is reference minus logger, so a logger reading low gives a positive value:
        // 20.0 - 19.88 = 0.12.
        QVERIFY(qAbs(a.err - 0.12) < 1e-9);
        // The mean is repeated once per reading of the window. The list is built through QVector
        // because braces with 10 and 20.0 would make a list of those two values.
        QCOMPARE(a.refWinMean, QVector<double>(10, 20.0).toList());
        QCOMPARE(a.loggerWinMean.size(), 10);
        QCOMPARE(a.adjusted, false);

        // 17 readings: the accepted readings reach reading 0, no window, nothing summed.
        setSeries(r, plateaus({{20.0, 17}}));
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        QCOMPARE(r.calArea.size(), 1);
        // A start of -1 marks an area without a window, so code that uses refStart as an index has
        // to test for it first.
        QCOMPARE(r.calArea[0].refStart, -1);
        QVERIFY(r.calArea[0].refWinTime.isEmpty());
        QCOMPARE(r.calArea[0].loggerMean, 0.0);
        // With no logger readings summed, loggerMean stays 0 and the error equals the whole
        // reference mean, 20.0 - 0.
        QCOMPARE(r.calArea[0].err, 20.0);
    }

    // The detection first trims both series to their common span: a reference that
    // starts three readings before the logger and ends two after it still lines its
    // window up with the logger's.
    void trimsToTheLoggerFirst()
    {
        CCalReport r;
        settingStruct s = reportSettings();
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7Mu;
        r.refTime = minutes(23);
        // The values 15.0 and 25.0 lie outside the logger's span, so any left after trimming would
        // show up in the comparison with eighteen readings of 20.0.
        r.refTemp = plateaus({{15.0, 3}, {20.0, 18}, {25.0, 2}});
        r.loggerTime = r.refTime.mid(3, 18);
        r.loggerTemp = QVector<double>(18, 19.88).toList();
        r.refStep = 60;
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        // The run changes the report's own series. Indices in calArea count from the trimmed
        // start: refEnd 10 is reading 13 of the reference as it was filled in.
        QCOMPARE(r.refTime, r.loggerTime);
        QCOMPARE(r.refTemp, QVector<double>(18, 20.0).toList());
        QCOMPARE(r.calArea.size(), 1);
        const calAreaStruct& a = r.calArea[0];
        QCOMPARE(a.refEnd, 10);
        QCOMPARE(a.loggerWinTime, a.refWinTime);
        QVERIFY(qAbs(a.loggerMean - 19.88) < 1e-9);
    }

    // A logger that does not hold still keeps the area with no mean, unless it records raw counts.
    void unstableLogger_data()
    {
        QTest::addColumn<bool>("rawCounts");
        QTest::newRow("degrees") << false;
        QTest::newRow("raw counts") << true;
    }
    void unstableLogger()
    {
        QFETCH(bool, rawCounts);
        CCalReport r;
        settingStruct s = reportSettings();
        Cv7LcdMu driver;
        // Bit 0x4000 of this alarm word is what makes the run treat the logger as recording raw
        // counts. The driver is declared before rec, so it outlives the pointer stored there.
        driver.image.intTemp.alarm.setValue(rawCounts ? 0x4000 : 0);
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        rec.m_v7LcdMu = &driver;
        setSeries(r, plateaus({{20.0, 18}}), 0, 0.2);
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        QCOMPARE(r.calArea.size(), 1);
        const calAreaStruct& a = r.calArea[0];
        if (rawCounts) {
            QVERIFY(qAbs(a.loggerMean - 20.1) < 1e-9);
            QVERIFY(qAbs(a.loggerSpread - 0.2) < 1e-9);
            QCOMPARE(a.loggerWinVal.size(), 10);
        } else {
            QCOMPARE(a.loggerMean, 0.0);
            QCOMPARE(a.loggerSpread, 0.0);
            // The mean is left at 0 for an unstable logger, so err is the full reference value and
            // not a measured deviation. An empty loggerWinVal tells this case from a real mean of
            // 0.
            QCOMPARE(a.err, a.refMean);
            QVERIFY(a.loggerWinVal.isEmpty());
            QVERIFY(a.refWinMean.isEmpty());
        }
    }

    // Missing inputs leave the list as the previous run left it.
    void stopConditions()
    {
        CCalReport r;
        settingStruct s = reportSettings();
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7Mu;
        setSeries(r, plateaus({{20.0, 18}}));
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        QCOMPARE(r.calArea.size(), 1);
        // A step of 0 stops the run before it touches the list. The reference is changed to 25.0
        // at the same time, so a mean still at 20.0 proves that the old area survived.
        r.refStep = 0;
        r.refTemp = plateaus({{25.0, 18}});
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        QCOMPARE(r.calArea.size(), 1);
        QCOMPARE(r.calArea[0].refMean, 20.0);
        // A point count of 0 (a key never set) counts as 1.
        r.refStep = 60;
        s.calRepNbPoints = 0;
        r.CalculateAlgorithmB(&rec, nullptr, &s);
        // Without this check an empty list would pass, as the loop below would then compare
        // nothing.
        QVERIFY(!r.calArea.isEmpty());
        for (const calAreaStruct& a : qAsConst(r.calArea)) {
            QCOMPARE(a.refNbPoints, 1);
            QCOMPARE(a.refMean, 25.0);
        }
    }

    void humidity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<double>>("hum");
        QTest::addColumn<QList<double>>("temps");  // reference temperatures; shorter than hum is allowed
        QTest::addColumn<double>("tMin");
        QTest::addColumn<double>("tMax");
        QTest::addColumn<QList<int>>("ends");
        // Here the expected end lies 6 below the number of readings, against 8 for temperature: 16
        // gives 10, 20 gives 14, 60 gives 54. By that count 15 readings would end at 9 and start
        // at -1, and no area is expected, whereas temperature lists one.
        QTest::newRow("15 equal readings") << int(LoggerTypeV7Mu) << plateaus({{50.0, 15}}) << plateaus({{20.0, 15}})
                                           << 0.0 << 0.0 << QList<int>{};
        // Both limits at 0 switch the temperature filter off: 20.0 lies outside a range of 0 to 0,
        // yet the area is found.
        QTest::newRow("16 equal readings") << int(LoggerTypeV7Mu) << plateaus({{50.0, 16}}) << plateaus({{20.0, 16}})
                                           << 0.0 << 0.0 << QList<int>{10};
        QTest::newRow("100.0 ends a walk") << int(LoggerTypeV7LcdMu) << plateaus({{100.0, 30}})
                                           << plateaus({{20.0, 30}}) << 0.0 << 0.0 << QList<int>{};
        QTest::newRow("inside the temperature window") << int(LoggerTypeV7Mu) << plateaus({{50.0, 20}})
                                                       << plateaus({{20.0, 20}}) << 15.0 << 25.0 << QList<int>{14};
        QTest::newRow("outside the temperature window") << int(LoggerTypeV7Mu) << plateaus({{50.0, 20}})
                                                        << plateaus({{30.0, 20}}) << 15.0 << 25.0 << QList<int>{};
        // Readings past the end of the temperature reference have no temperature.
        QTest::newRow("past the temperature reference") << int(LoggerTypeV7Mu) << plateaus({{50.0, 40}})
                                                        << plateaus({{20.0, 20}}) << 15.0 << 25.0 << QList<int>{15};
        // Humidities 4 apart merge into the later one, and the next row shows that exactly 5 apart
        // is enough to keep both.
        QTest::newRow("close humidities merged") << int(LoggerTypeV7Mu) << plateaus({{50.0, 30}, {54.0, 30}})
                                                 << plateaus({{20.0, 60}}) << 0.0 << 0.0 << QList<int>{54};
        QTest::newRow("distant humidities kept") << int(LoggerTypeV7Mu) << plateaus({{50.0, 30}, {55.0, 30}})
                                                 << plateaus({{20.0, 60}}) << 0.0 << 0.0 << QList<int>{24, 54};
    }
    void humidity()
    {
        QFETCH(int, type);
        QFETCH(QList<double>, hum);
        QFETCH(QList<double>, temps);
        QFETCH(double, tMin);
        QFETCH(double, tMax);
        QFETCH(QList<int>, ends);
        CCalReport r;
        settingStruct s = reportSettings();
        s.calHumTmin = tMin;
        s.calHumTmax = tMax;
        loggerStruct rec;
        rec.loggerType = quint16(type);
        // The temperature and humidity references have separate time lists, which may differ in
        // length but start at the same moment. The logger follows the humidity list.
        r.refTime = minutes(temps.size());
        r.refTemp = temps;
        r.refHumTime = minutes(hum.size());
        r.refHum = hum;
        r.loggerTime = r.refHumTime;
        r.loggerHum = hum;
        r.refStep = 60;
        r.CalculateAlgorithmHumB(&rec, nullptr, &s);
        QCOMPARE(r.calAreaHum.size(), ends.size());
        for (int k = 0; k < ends.size(); ++k) {
            QCOMPARE(r.calAreaHum[k].refEnd, ends[k]);
            QVERIFY(r.calAreaHum[k].refStart >= 0);
            QCOMPARE(r.calAreaHum[k].refWinVal.size(), 10);
            QCOMPARE(r.calAreaHum[k].err, 0.0);
        }
    }

    // Two humidities with a ramp between them. A ramp slow enough to stay within the
    // stability over a set point's readings is found as set points too; a set point that
    // takes in a ramp reading has its mean moved towards the other one. Either way
    // neighbours 5 %RH apart end up closer than 5 and the merge joins them into the last.
    void humidityRamp_data()
    {
        QTest::addColumn<double>("apart");
        QTest::addColumn<int>("ramp");
        QTest::addColumn<QList<double>>("means");
        // The slow ramp climbs 5 / 111, about 0.045 per reading, so ten steps cover 0.45 and stay
        // under the 0.5 of calRepStabilityHum. At 5.5 apart ten steps cover about 0.495, still
        // under it.
        QTest::newRow("5 apart, slow ramp") << 5.0 << 110 << QList<double>{55.0};
        // The fast ramp climbs 5 / 11, about 0.45 per reading. One such reading among ten at 50.0
        // would lift the mean to about 50.045, leaving a gap to 55.0 of less than 5.
        QTest::newRow("5 apart, a ramp reading taken in") << 5.0 << 10 << QList<double>{55.0};
        QTest::newRow("5.5 apart, slow ramp") << 5.5 << 110 << QList<double>{55.5};
        QTest::newRow("5.5 apart, a ramp reading taken in") << 5.5 << 10 << QList<double>{50.0, 55.5};
    }
    void humidityRamp()
    {
        QFETCH(double, apart);
        QFETCH(int, ramp);
        QFETCH(QList<double>, means);
        QList<double> hum = plateaus({{50.0, 30}});
        // Dividing by ramp + 1 keeps both plateau values out of the ramp, so each plateau has
        // exactly 30 readings.
        for (int k = 1; k <= ramp; ++k)
            hum.append(50.0 + apart * k / (ramp + 1));
        hum += plateaus({{50.0 + apart, 30}});
        CCalReport r;
        settingStruct s = reportSettings();
        loggerStruct rec;
        rec.loggerType = LoggerTypeV7LcdMu;
        r.refTime = minutes(hum.size());
        r.refTemp = plateaus({{20.0, hum.size()}});
        r.refHumTime = r.refTime;
        r.refHum = hum;
        r.loggerTime = r.refTime;
        r.loggerHum = hum;
        r.refStep = 60;
        r.CalculateAlgorithmHumB(&rec, nullptr, &s);
        QList<double> found;
        for (const calAreaStruct& a : qAsConst(r.calAreaHum))
            found.append(a.refMean);
        QCOMPARE(found, means);
    }

    // Loggers without a humidity channel leave the humidity areas of the last run.
    void humidityKeptForOtherModels_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("single-sensor LCD") << int(LoggerTypeV7Lcd);
        QTest::newRow("box logger") << int(LoggerTypeKPod);
    }
    void humidityKeptForOtherModels()
    {
        QFETCH(int, type);
        CCalReport r;
        settingStruct s = reportSettings();
        // The seeded area has a mean of 45.0 while the series holds 60.0, so an area computed by
        // this run couldn't be mistaken for the kept one.
        calAreaStruct kept;
        kept.refMean = 45.0;
        r.calAreaHum = {kept};
        r.refHumTime = minutes(30);
        r.refHum = plateaus({{60.0, 30}});
        r.loggerTime = r.refHumTime;
        r.loggerHum = r.refHum;
        r.refStep = 60;
        loggerStruct rec;
        rec.loggerType = quint16(type);
        r.CalculateAlgorithmHumB(&rec, nullptr, &s);
        QCOMPARE(r.calAreaHum.size(), 1);
        QCOMPARE(r.calAreaHum[0].refMean, 45.0);
    }

    // The ambient pass of a high-temperature logger calibrates its second channel.
    void highTemperature_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("swapped");
        // The swap needs a matching model name with the first channel hidden and the second shown.
        // The rows after the two swapped ones each break one condition; the match is case
        // sensitive, and a name with only an H does not count.
        QTest::newRow("HT, ambient only") << "v7MuHT" << false << true << true;
        QTest::newRow("HR Peak T, ambient only") << "Solvan HR Peak T" << false << true << true;
        QTest::newRow("HT, both channels") << "v7MuHT" << true << true << false;
        QTest::newRow("HT, first only") << "v7MuHT" << true << false << false;
        QTest::newRow("ht in lower case") << "v7Muht" << false << true << false;
        QTest::newRow("humidity model") << "v7MuH" << false << true << false;
    }
    void highTemperature()
    {
        QFETCH(QString, model);
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, swapped);
        CCalReport r;
        settingStruct s = reportSettings();
        loggerStruct rec;
        rec.strName = model;
        rec.showChannel1 = first;
        rec.showChannel2 = second;
        // The second channel's readings arrive in loggerHum, even when the model measures a high
        // temperature and an ambient one.
        r.loggerTemp = {200.0, 201.0};
        r.loggerHum = {25.0, 26.0};
        r.PrepareForHT(&rec, &s);
        const QList<double> channel1{200.0, 201.0};
        const QList<double> channel2{25.0, 26.0};
        QCOMPARE(r.loggerTemp, swapped ? channel2 : channel1);
        // After a swap loggerTempHT keeps the first channel's readings, which loggerTemp no longer
        // holds. Without a swap it stays empty.
        QCOMPARE(r.loggerTempHT, swapped ? channel1 : QList<double>());
        // The second channel is copied and not moved, so loggerHum is the same in every row. The
        // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(r.loggerHum, (QList<double>{25.0, 26.0}));
    }
};

BRELVANA_TEST(TestCalRepDetect)
#include "tst_calrepdetect.moc"
