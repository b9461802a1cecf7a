/*
 * Qt Test cases for the report engine CCalReport, run on small hand-built areas, recordings and
 * reference series. Helpers in the anonymous namespace build the inputs; the tests then call the
 * static sorting and lag functions directly, or fill the public fields of a local report object
 * and read back what a call left there. Settings go in and out through settingStruct, which also
 * receives the fitted points and adjustments. Several tests preload a field with an odd value such
 * as 99 or -1, so that the check shows whether the call wrote to it. Report objects are local to
 * their test, so no state passes from one test to another.
 */
#include "brelvanatest.h"
#include "ccalreport.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QRandomGenerator>
#include <cmath>
#include <limits>

namespace {
// An area with a logger window, as the detection leaves a stable set point.
calAreaStruct area(double refMean, double loggerMean, bool window = true)
{
    calAreaStruct a;
    a.refMean = refMean;
    a.loggerMean = loggerMean;
    a.refNbPoints = 10;
    // Without a window the area gets refStart -1 and loggerWinVal stays empty, while both means
    // are still filled in. The tests of the fit use this to build an area that is enabled but must
    // not become a point.
    a.refStart = window ? 4 : -1;
    if (window)
        a.loggerWinVal = {loggerMean};
    return a;
}
QList<double> refMeans(const QList<calAreaStruct>& areas)
{
    QList<double> out;
    for (const calAreaStruct& a : areas)
        out << a.refMean;
    return out;
}
QList<bool> flags(const QList<bool>& first)
{
    // Pads the given flags with true up to 32, so a test spells out just the leading ones: {true,
    // false} means that area 1 alone is off. An all-false list can't be built this way unless all
    // 32 values are given.
    QList<bool> all = first;
    while (all.size() < 32)
        all << true;
    return all;
}
// A recording of one channel (and a second when hum is given), one sample per step seconds.
loggerStruct recording(const QList<double>& temps, double start, int step, const QList<double>& hum = {})
{
    loggerStruct rec;
    QList<double> x;
    for (int i = 0; i < temps.size(); ++i)
        x << start + i * step;
    // Both channels share the same time list, so hum must have as many values as temps. Without
    // hum the recording holds a single entry in xData and yData.
    rec.xData << x;
    rec.yData << temps;
    if (!hum.isEmpty()) {
        rec.xData << x;
        rec.yData << hum;
    }
    return rec;
}
// Values that change unevenly, so one lag correlates best.
QList<double> wobble(int n)
{
    QList<double> v;
    // A sine, a sawtooth that restarts every 5 samples and a slow drift are added, so that no
    // shifted copy repeats the series exactly.
    for (int i = 0; i < n; ++i)
        v << 20.0 + std::sin(i * 0.7) * 3 + (i % 5) * 0.4 + i * 0.05;
    return v;
}
}  // namespace

// Ordering of set points, synchronisation with the reference, the shift, the
// adjustment and the high-temperature passes of the report engine.
class TestCalRepSync : public QObject
{
    Q_OBJECT

private slots:
    void sortCal_data()
    {
        // Qt Test runs the slot of the same name without _data once for each row added here. The
        // names in QFETCH have to match these column names.
        QTest::addColumn<QList<double>>("setPoints");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QList<double>>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("second disabled") << QList<double>{25, 5, 40} << QList<bool>{true, false, true}
                                         << QList<double>{25, 40};
        QTest::newRow("all enabled") << QList<double>{25, 5, 40} << QList<bool>{true, true, true}
                                     << QList<double>{5, 25, 40};
        QTest::newRow("negative first") << QList<double>{0.5, -20, 3} << QList<bool>{true, true, true}
                                        << QList<double>{-20, 0.5, 3};
        QTest::newRow("all disabled") << QList<double>{25, 5} << QList<bool>{false, false} << QList<double>{};
        QTest::newRow("empty") << QList<double>{} << QList<bool>{} << QList<double>{};
        // 1000 and more, and not-a-number, after the others in input order.
        QTest::newRow("1000 and NaN last") << QList<double>{1200, 30, nan, 1000, -5} << QList<bool>{true, true, true, true, true}
                                           << QList<double>{-5, 30, 1200, nan, 1000};
    }
    void sortCal()
    {
        QFETCH(QList<double>, setPoints);
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<double>, expected);
        QList<calAreaStruct> areas;
        for (double v : setPoints)
            areas << area(v, v);
        const QList<bool> enable = flags(enabled);
        // Sorting works on whole areas; refMeans reduces the result to the set points, which is
        // all the rows describe.
        const QList<double> got = refMeans(CCalReport::SortCal(&areas, &enable));
        // QCOMPARE leaves the test function on a mismatch, so the loop below can index both lists
        // with i.
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i) {
            // NaN is not equal to itself under ==, so this entry is tested by kind and not by
            // value.
            if (std::isnan(expected.at(i)))
                QVERIFY(std::isnan(got.at(i)));
            else
                QCOMPARE(got.at(i), expected.at(i));
        }
        // The input keeps its order.
        if (!setPoints.isEmpty())
            QCOMPARE(areas.first().refMean, setPoints.first());
    }

    void sortCalKeepsInputOrderOfTiesAndDisablesAreasPastTheFlags()
    {
        // The logger means 1, 2 and 3 act as labels: the two areas at 10 can't be told apart by
        // set point. The expected order of labels is 2, 1, 3.
        QList<calAreaStruct> areas{area(10, 1), area(5, 2), area(10, 3)};
        QList<bool> enable = flags({});
        const QList<calAreaStruct> sorted = CCalReport::SortCal(&areas, &enable);
        QCOMPARE(sorted.size(), 3);
        QCOMPARE(sorted.at(1).loggerMean, 1.0);
        QCOMPARE(sorted.at(2).loggerMean, 3.0);

        // A 33rd area has no flag: it is left out, however low its set point.
        QList<calAreaStruct> many;
        for (int i = 0; i < 32; ++i)
            many << area(10 + i, 0);
        // Set point -40 would come first if this area took part. The first result being 10 shows
        // that the 33rd area was dropped, and not one of the 32 before it.
        many << area(-40, 0);
        QCOMPARE(CCalReport::SortCal(&many, &enable).size(), 32);
        QCOMPARE(CCalReport::SortCal(&many, &enable).first().refMean, 10.0);
    }

    void sortCalAsFoundReplacesTheRows()
    {
        QList<calAsFoundAreaStruct> rows;
        for (double v : {40.0, 5.0, 25.0}) {
            calAsFoundAreaStruct r;
            r.refMean = v;
            // The logger mean is tied to the set point, so the check for 40.1 below shows that a
            // row moves as a whole.
            r.loggerMean = v + 0.1;
            rows << r;
        }
        // Row 1, the set point 5, is switched off. The remaining 40 and 25 come back as 25, 40,
        // both in the return value and in rows itself, unlike SortCal, which leaves its input
        // alone.
        QList<bool> enable = flags({true, false, true});
        const QList<calAsFoundAreaStruct> out = CCalReport::SortCalAsFound(&rows, &enable);
        QCOMPARE(out.size(), 2);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).refMean, 25.0);
        QCOMPARE(rows.at(1).refMean, 40.0);
        QCOMPARE(rows.at(1).loggerMean, 40.1);
        // Built by hand because flags() pads with true. With no row enabled the caller's list ends
        // up empty, so a caller that needs the original rows must copy them first.
        QList<bool> none = QVector<bool>(32, false).toList();
        CCalReport::SortCalAsFound(&rows, &none);
        QVERIFY(rows.isEmpty());
    }

    // The reference shows the logger's change three readings later.
    void referenceThreeReadingsLaterGivesLagThree_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("offset");
        // A reference that lags the logger gives a negative offset in seconds: 3 readings of 60 s
        // are -180.
        QTest::newRow("Sync") << true << -3 * 60;
        QTest::newRow("no Sync") << false << 0;
    }
    void referenceThreeReadingsLaterGivesLagThree()
    {
        QFETCH(bool, sync);
        QFETCH(int, offset);
        const QList<double> log = wobble(80);
        loggerStruct rec = recording(log, 1.7e9, 60);
        CCalReport report;
        // Neither row expects 99, so the "no Sync" row proves that the offset is written as 0 and
        // not just left untouched.
        report.syncOffset = 99;
        for (int i = 0; i < 80; ++i) {
            report.refTime << 1.7e9 + i * 60;
            // Reference reading 10 holds logger reading 7. The first three have no earlier logger
            // value and repeat the first one.
            report.refTemp << (i < 3 ? log.first() : log.at(i - 3));
        }
        settingStruct s;
        s.calRepAutoSync = sync;
        QCOMPARE(report.CalculateOffset(&rec, nullptr, &s), offset);
        QCOMPARE(report.syncOffset, offset);
        QCOMPARE(report.refStep, 60);
        // The last sample never enters the report series; the reference is trimmed to it.
        QCOMPARE(report.loggerTime.size(), 79);
        QCOMPARE(report.loggerTime.last(), 1.7e9 + 78 * 60);
        QCOMPARE(report.refTime.size(), 79);
    }

    // The lag search gives the lag that a search of one lag after the other gives, also
    // where several lags correlate almost alike (a periodic series) and at the edges.
    void bestLagAsOneLagAfterTheOther_data()
    {
        // d and e are the lengths of the reference and the logger series handed to BestLag.
        // CalculateOffset searches on differences between neighbouring readings, so these lengths
        // are one less than the number of readings.
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("shape");
        QTest::newRow("random walk") << 700 << 500 << "walk";
        QTest::newRow("logger longer") << 300 << 701 << "walk";
        QTest::newRow("periodic") << 640 << 640 << "periodic";
        QTest::newRow("periodic, odd lengths") << 333 << 257 << "periodic";
        QTest::newRow("flat stretches") << 400 << 399 << "steps";
        // Lags l and -l hold the same pairs in reverse order: which correlates better is
        // down to the rounding of the sums, so the pairs must be added in the same order.
        QTest::newRow("mirrored") << 230 << 230 << "mirrored";
        QTest::newRow("mirrored, odd lengths") << 191 << 165 << "mirrored";
        QTest::newRow("few differences") << 9 << 6 << "walk";
        QTest::newRow("five pairs at most") << 5 << 5 << "periodic";
    }
    void bestLagAsOneLagAfterTheOther()
    {
        QFETCH(int, d);
        QFETCH(int, e);
        QFETCH(QString, shape);
        // The seed matters for "walk" and "mirrored" alone; the other shapes depend on k, so there
        // the shorter series equals the start of the longer one.
        auto series = [&shape](int n, quint32 seed) {
            QRandomGenerator g(seed);
            QVector<double> out;
            double v = 0;
            for (int k = 0; k < n; ++k) {
                if (shape == "walk")
                    v = g.generateDouble() - 0.5;
                else if (shape == "periodic")
                    v = std::sin(k * 0.3) * 3 + (k % 7) * 0.125;
                else
                    v = (k / 40) % 2 ? 0.0 : (k % 40 == 0 ? 1.0 : 0.0);
                out << v;
            }
            // One random value goes to both ends, which makes the series a palindrome. With an odd
            // n the middle element keeps its value from the loop above, which is 0 for the lengths
            // 191 and 165.
            if (shape == "mirrored")
                for (int k = 0; k < n / 2; ++k)
                    out[n - 1 - k] = out[k] = g.generateDouble() - 0.5;
            return out;
        };
        const QVector<double> dRef = series(d, 1);
        const QVector<double> dLog = series(e, 2);
        // One lag after the other: five sums over the pairs, the first best correlation kept.
        int expected = 0;
        double bestR = -1e100;
        // A lag pairs dRef[lag + k] with dLog[k], and from and to keep both indices in range. For
        // d = 9 and e = 6 the loop runs from -5 to 8, but the limit of five pairs leaves just -1
        // to 4: lag -1 uses k = 1 to 5, lag 4 uses k = 0 to 4.
        for (int lag = 1 - e; lag <= d - 1; ++lag) {
            const int from = std::max(0, -lag);
            const int to = std::min(e, d - lag);
            const int n = to - from;
            if (n < 5)
                continue;
            double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
            // The pairs are added with k rising. Another order, or another way of forming the
            // sums, can change the last bits and so the winner among lags that correlate almost
            // alike.
            for (int k = from; k < to; ++k) {
                const double a = dRef[lag + k];
                const double b = dLog[k];
                sx += a;
                sy += b;
                sxx += a * a;
                syy += b * b;
                sxy += a * b;
            }
            const double mx = sx / n, my = sy / n;
            const double vx = sxx / n - mx * mx, vy = syy / n - my * my;
            // A flat stretch has zero variance, and rounding can even push it below zero. Such a
            // lag scores 0 instead of dividing by zero or taking the root of a negative number.
            const double r = (vx > 0 && vy > 0) ? (sxy / n - mx * my) / std::sqrt(vx * vy) : 0.0;
            // The strict comparison keeps the earliest lag on a tie. As bestR starts far below any
            // correlation, even a score of 0 is taken when it is the first one.
            if (r > bestR) {
                bestR = r;
                expected = lag;
            }
        }
        QCOMPARE(CCalReport::BestLag(dRef.constData(), d, dLog.constData(), e), expected);
    }

    void flatSeriesTakeTheFirstLagWithFivePairs()
    {
        const QVector<double> d(12, 0.0);
        const QVector<double> e(9, 0.0);
        // All lags score 0 here, so the first one with five pairs wins: at lag -4, k runs from 4
        // to 8. BestLag has to follow the same tie rule as the plain search above.
        QCOMPARE(CCalReport::BestLag(d.constData(), 12, e.constData(), 9), 5 - 9);
        // Too few differences on a side.
        QCOMPARE(CCalReport::BestLag(d.constData(), 1, e.constData(), 9), 0);

        // Eleven samples, because the last one doesn't enter the report series. The ten that
        // remain, at 1000 to 1090, match the reference times exactly, so trimming takes nothing
        // away.
        loggerStruct rec = recording(QVector<double>(11, 21.0).toList(), 1000, 10);
        CCalReport report;
        for (int i = 0; i < 10; ++i) {
            report.refTime << 1000 + i * 10;
            report.refTemp << 20.0;
        }
        settingStruct s;
        s.calRepAutoSync = true;
        // 10 readings on each side, 9 differences: lag 5 - 9 = -4.
        QCOMPARE(report.CalculateOffset(&rec, nullptr, &s), 40);
    }

    void tooLittleToSynchroniseGivesZero()
    {
        settingStruct s;
        s.calRepAutoSync = true;
        // One sample: no report series at all; offset and step stay as they were.
        {
            loggerStruct rec = recording({20.0}, 1000, 10);
            CCalReport report;
            report.refTime = {1000, 1010, 1020};
            report.refTemp = {20, 21, 22};
            // 7 and 3 are markers: the call returns 0 but must leave both fields as they are, so
            // here the return value and syncOffset differ.
            report.syncOffset = 7;
            report.refStep = 3;
            QCOMPARE(report.CalculateOffset(&rec, nullptr, &s), 0);
            QCOMPARE(report.syncOffset, 7);
            QCOMPARE(report.refStep, 3);
        }
        // Two reference readings in the common span: one difference, lag 0.
        {
            loggerStruct rec = recording(wobble(30), 1000, 10);
            CCalReport report;
            report.refTime = {1100, 1110};
            report.refTemp = {20, 25};
            QCOMPARE(report.CalculateOffset(&rec, nullptr, &s), 0);
            // In contrast to the single-sample case, the step is updated here although there is
            // too little data to search for a lag.
            QCOMPARE(report.refStep, 10);
        }
    }

    void asFoundAppliesTheSettingsCalibration()
    {
        // The third sample is there to be left out of the report series, which is why two values
        // are expected for each channel below.
        loggerStruct rec = recording({10.0, 20.0, 30.0}, 1000, 60, {50.0, 60.0, 70.0});
        settingStruct s;
        s.calNbPoint = 3;
        s.calCoeff[0] = 0.01;  // 0.01 v^2 + 0.5 v + 1
        s.calCoeff[1] = 0.5;
        s.calCoeff[2] = 1.0;
        // For humidity C0 is the constant and C1 the factor, while calCoeff above starts with the
        // highest power.
        s.calCoeffHumC0 = 2.0;
        s.calCoeffHumC1 = 0.1;
        CCalReport report;
        report.refTime = {1000, 1060};
        report.refTemp = {0, 0};
        // With the flag off the readings pass through unchanged, although the settings hold
        // coefficients.
        rec.m_calRepAsFound = false;
        report.CalculateOffset(&rec, nullptr, &s);
        QCOMPARE(report.loggerTemp, (QList<double>{10.0, 20.0}));
        QCOMPARE(report.loggerHum, (QList<double>{50.0, 60.0}));
        rec.m_calRepAsFound = true;
        report.CalculateOffset(&rec, nullptr, &s);
        // The polynomial is a correction added to the reading, not a replacement for it: 10 +
        // (0.01 * 100 + 0.5 * 10 + 1) = 17. In the same way the 20 becomes 35, and the humidity 60
        // becomes 60 + (2 + 0.1 * 60) = 68.
        QCOMPARE(report.loggerTemp.at(0), 10.0 + 1.0 + 5.0 + 1.0);
        QCOMPARE(report.loggerTemp.at(1), 20.0 + 4.0 + 10.0 + 1.0);
        QCOMPARE(report.loggerHum.at(1), 60.0 + 2.0 + 6.0);
    }

    // Which side loses readings, by first and last times (seconds).
    void trimToTheCommonSpan_data()
    {
        QTest::addColumn<QList<double>>("logger");
        QTest::addColumn<QList<double>>("ref");
        QTest::addColumn<QList<double>>("hum");
        QTest::addColumn<QList<double>>("loggerAfter");
        QTest::addColumn<QList<double>>("refAfter");
        QTest::addColumn<QList<double>>("humAfter");
        QTest::newRow("logger starts earlier") << QList<double>{0, 10, 20, 30} << QList<double>{20, 30}
                                               << QList<double>{} << QList<double>{20, 30} << QList<double>{20, 30}
                                               << QList<double>{};
        QTest::newRow("reference starts earlier") << QList<double>{20, 30} << QList<double>{0, 10, 20, 30}
                                                  << QList<double>{} << QList<double>{20, 30} << QList<double>{20, 30}
                                                  << QList<double>{};
        // Times are matched by whole seconds: 10.2 and 10.7 both count as 10, and 30.9 and 30.1 as
        // 30, so neither side loses a reading. Comparing the raw values would cut both ends.
        QTest::newRow("same second at both ends") << QList<double>{10.2, 20, 30.9} << QList<double>{10.7, 20, 30.1}
                                                  << QList<double>{} << QList<double>{10.2, 20, 30.9}
                                                  << QList<double>{10.7, 20, 30.1} << QList<double>{};
        QTest::newRow("logger ends later") << QList<double>{0, 10, 20, 30} << QList<double>{0, 10}
                                           << QList<double>{} << QList<double>{0, 10} << QList<double>{0, 10}
                                           << QList<double>{};
        QTest::newRow("reference ends later") << QList<double>{0, 10} << QList<double>{0, 10, 20}
                                              << QList<double>{} << QList<double>{0, 10} << QList<double>{0, 10}
                                              << QList<double>{};
        // Reference humidity has its own time list. Readings before the reference start at 10 are
        // dropped, while the one at 40 stays although it lies past the common end.
        QTest::newRow("humidity before the reference") << QList<double>{0, 10, 20} << QList<double>{10, 20}
                                                       << QList<double>{0, 5, 10, 40} << QList<double>{10, 20}
                                                       << QList<double>{10, 20} << QList<double>{10, 40};
        // Without a common span the logger series end up empty but the reference keeps its
        // readings, so code that runs after the trim can't assume equal lengths.
        QTest::newRow("no overlap") << QList<double>{0, 10} << QList<double>{50, 60} << QList<double>{}
                                    << QList<double>{} << QList<double>{50, 60} << QList<double>{};
    }
    void trimToTheCommonSpan()
    {
        QFETCH(QList<double>, logger);
        QFETCH(QList<double>, ref);
        QFETCH(QList<double>, hum);
        QFETCH(QList<double>, loggerAfter);
        QFETCH(QList<double>, refAfter);
        QFETCH(QList<double>, humAfter);
        CCalReport report;
        report.loggerTime = logger;
        report.loggerTemp = logger;   // values equal to times, to see they move together
        // This series has no time list of its own: it runs parallel to loggerTime and must lose
        // the same entries.
        report.loggerHum = logger;
        report.refTime = ref;
        report.refTemp = ref;
        report.refHumTime = hum;
        report.refHum = hum;
        report.TrimLoggerToRef();
        QCOMPARE(report.loggerTime, loggerAfter);
        QCOMPARE(report.loggerTemp, loggerAfter);
        QCOMPARE(report.loggerHum, loggerAfter);
        QCOMPARE(report.refTime, refAfter);
        QCOMPARE(report.refTemp, refAfter);
        QCOMPARE(report.refHumTime, humAfter);
        QCOMPARE(report.refHum, humAfter);
    }

    void shiftRefMovesByOneStep()
    {
        CCalReport report;
        report.refStep = 30;
        // Just -1 and 1 count as a step; other values are ignored, neither scaled nor clamped.
        for (int d : {0, 2, -2})
            report.ShiftRef(d);
        QCOMPARE(report.refShift, 0);
        report.ShiftRef(-1);
        report.ShiftRef(-1);
        // Shifts add up in seconds, one refStep per call: twice -30 is -60, and one step back
        // gives -30.
        QCOMPARE(report.refShift, -60);
        report.ShiftRef(1);
        QCOMPARE(report.refShift, -30);
    }

    void adjustFitsTheEnabledAreasInOrderAndMarksThem()
    {
        CCalReport report;
        report.calArea = {area(60, 60.5), area(40, 40.3), area(-20, -20.4), area(20, 20.2), area(0, 0.1)};
        // Switches off the area at 60. The other flags aren't set here, so the test relies on a
        // new report having them enabled.
        report.calAreaEnable[0] = false;
        settingStruct s;
        s.calPointsMissing = true;  // the new points are fitted whatever a file lacked
        // The return value is the number of points handed to the fit, four of the five areas. The
        // points are stored in the settings by rising set point, not in the order of calArea.
        QCOMPARE(report.CalculateAdjust(&s), 4);
        QCOMPARE((QList<double>{s.calRef[0], s.calRef[1], s.calRef[2], s.calRef[3]}),
                 (QList<double>{-20, 0, 20, 40}));
        QCOMPARE((QList<double>{s.calLogg[0], s.calLogg[1], s.calLogg[2], s.calLogg[3]}),
                 (QList<double>{-20.4, 0.1, 20.2, 40.3}));
        QVERIFY(!report.calArea.at(0).adjusted);
        // Area i matches point k of the sorted set.
        const QList<int> point{-1, 3, 0, 2, 1};
        // Starts at 1 because area 0 is disabled and has no point, hence the -1 in its place. Area
        // 1, at 40, takes calAdj[3], the last of the sorted points.
        for (int i = 1; i < 5; ++i) {
            const calAreaStruct& a = report.calArea.at(i);
            QVERIFY2(a.adjusted, qPrintable(QString::number(a.refMean)));
            QCOMPARE(a.loggerAdj, a.loggerMean + s.calAdj[point.at(i)]);
            // newErr is the absolute distance to the reference that remains once the adjustment
            // has been added to the logger mean.
            QCOMPARE(a.newErr, std::fabs(a.refMean - a.loggerAdj));
        }
    }

    void adjustMarksEqualSetPointsWithTheLaterPoint()
    {
        CCalReport report;
        // Eight points, seven of them distinct: the seven-term fit is still determined.
        report.calArea = {area(10, 10.2), area(30, 30.1), area(10, 10.4), area(50, 50.3),
                          area(20, 20.1), area(40, 40.2), area(60, 60.1), area(70, 70.3)};
        settingStruct s;
        // Equal set points aren't merged: both areas at 10 count, and they fill calRef[0] and
        // calRef[1].
        QCOMPARE(report.CalculateAdjust(&s), 8);
        QCOMPARE(s.calRef[0], 10.0);
        QCOMPARE(s.calRef[1], 10.0);
        // Both areas at 10 take the adjustment of the later point (index 1 of the sorted set).
        QVERIFY(report.calArea.at(0).adjusted && report.calArea.at(2).adjusted);
        // Matching goes by set point, so the area that read 10.2 gets the adjustment belonging to
        // the point that read 10.4. Each area still adds it to its own mean.
        const double later = 10.2 + s.calAdj[1];
        QCOMPARE(report.calArea.at(0).loggerAdj, later);
        QCOMPARE(report.calArea.at(2).loggerAdj, 10.4 + s.calAdj[1]);
    }

    void areasWithoutALoggerWindowStayOutOfTheFit()
    {
        CCalReport report;
        report.calArea = {area(0, 0.1), area(20, 0, false), area(40, 40.3), area(60, 60.2)};
        settingStruct s;
        QCOMPARE(report.CalculateAdjust(&s), 3);
        // The area at 20 is enabled but has no logger window, so 40 moves up to index 1. Indices
        // into the fitted points therefore don't follow the indices of calArea.
        QCOMPARE(s.calRef[1], 40.0);
        QVERIFY(!report.calArea.at(1).adjusted);
        QVERIFY(report.calArea.at(2).adjusted);
    }

    void noFitMarksNothing()
    {
        CCalReport report;
        report.calArea = {area(0, 0.1), area(20, 20.3)};
        settingStruct s;
        // Two points are too few for a fit, while three are enough in the test before this one.
        // The old corrections are still in the settings at that moment, and marking the areas
        // would apply them.
        s.calAdj[0] = 5.0;  // another run's correction
        s.calAdj[1] = 5.0;
        // The count is returned even though nothing was fitted, so a value above zero doesn't tell
        // a caller that the areas were adjusted.
        QCOMPARE(report.CalculateAdjust(&s), 2);
        QVERIFY(!report.calArea.at(0).adjusted);
        QVERIFY(!report.calArea.at(1).adjusted);
    }

    void humidityMarksTheFirstAreaEvenWhenDisabled()
    {
        CCalReport report;
        report.calArea = {area(0, 0.1), area(20, 20.3), area(40, 40.2)};
        report.calAreaHum = {area(30, 31), area(50, 51), area(70, 72), area(90, 93)};
        // -1 is a marker: further down, area 0 is flagged as adjusted while this value stays, so
        // the flag alone doesn't mean that loggerAdj was computed.
        report.calAreaHum[0].loggerAdj = -1;
        report.calAreaHumEnable[0] = false;
        settingStruct s;
        s.calNbPointHum = 9;
        report.CalculateAdjust(&s);
        // The old count of 9 is replaced by the three enabled areas, 50, 70 and 90. Area 3, at 90,
        // is therefore point 2 and takes calAdjHum[2].
        QCOMPARE(s.calNbPointHum, 3);
        QCOMPARE(s.calRefHum[0], 50.0);
        QVERIFY(report.calAreaHum.at(0).adjusted);
        QCOMPARE(report.calAreaHum.at(0).loggerAdj, -1.0);
        QVERIFY(report.calAreaHum.at(3).adjusted);
        QCOMPARE(report.calAreaHum.at(3).loggerAdj, 93 + s.calAdjHum[2]);

        // Without humidity areas the humidity point set stays.
        report.calAreaHum.clear();
        // With the list empty, the humidity part of the settings is skipped, not reset to zero
        // points.
        s.calNbPointHum = 7;
        report.CalculateAdjust(&s);
        QCOMPARE(s.calNbPointHum, 7);
    }

    void highTemperaturePassesAreKept_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("kept");  // 1 internal, 2 ambient, 0 none
        QTest::newRow("internal") << true << false << 1;
        QTest::newRow("ambient") << false << true << 2;
        // A pass is kept when exactly one channel is shown. With both or neither there is no way
        // to tell which table the points belong to.
        QTest::newRow("both") << true << true << 0;
        QTest::newRow("neither") << false << false << 0;
    }
    void highTemperaturePassesAreKept()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(int, kept);
        CCalReport report;
        report.calArea = {area(100, 101)};
        calAsFoundAreaStruct row;
        row.refMean = 100;
        report.calAsFound = {row};
        loggerStruct rec;
        rec.strName = "v7MuHT";
        rec.showChannel1 = first;
        rec.showChannel2 = second;
        settingStruct s;
        s.calNbPoint = 3;
        // A high index in one array and an entry of another show that the arrays are copied along
        // with the point count.
        s.calLogg[31] = 7.5;
        s.calNewVal[2] = 1.25;
        report.SaveSettingsHT(&rec, &s);
        const calTabCoefStruct& in = s.calTabCoefIntHT;
        const calTabCoefStruct& amb = s.calTabCoefAmbientHT;
        // The target that wasn't chosen must still read 0, so each row also checks that the pass
        // didn't land in the other table.
        QCOMPARE(in.calNbPoint, kept == 1 ? 3 : 0);
        QCOMPARE(in.calLogg[31], kept == 1 ? 7.5 : 0.0);
        QCOMPARE(amb.calNbPoint, kept == 2 ? 3 : 0);
        QCOMPARE(amb.calNewVal[2], kept == 2 ? 1.25 : 0.0);
        QCOMPARE(report.calAreaIntHT.size(), kept == 1 ? 1 : 0);
        QCOMPARE(report.calAsFoundIntHT.size(), kept == 1 ? 1 : 0);
        QCOMPARE(report.calAreaAmbientHT.size(), kept == 2 ? 1 : 0);
        QCOMPARE(report.calAsFoundAmbientHT.size(), kept == 2 ? 1 : 0);

        // Not a high-temperature model: nothing is kept.
        rec.strName = "v7MuH";
        CCalReport other;
        settingStruct t;
        t.calNbPoint = 3;
        other.calArea = report.calArea;
        other.SaveSettingsHT(&rec, &t);
        QCOMPARE(t.calTabCoefIntHT.calNbPoint + t.calTabCoefAmbientHT.calNbPoint, 0);
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a source file and
// not in a header; its generated code needs the full class definition above it.
BRELVANA_TEST(TestCalRepSync)
#include "tst_calrepsync.moc"
