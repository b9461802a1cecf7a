#include "brelvanatest.h"
#include "cv7lcdmu.h"

#include <cmath>
#include <random>

namespace {
// The alarm machine sample by sample, as the logger's rules read, for one level.
struct Reference
{
    int counter = 0;
    bool triggered = false;
};

Reference referenceLevel(const QList<double>& values, bool high, int threshold, int consecutiveDelay,
                         int cumulativeDelay)
{
    Reference r;
    int consecutive = 0, cumulative = 0;
    for (double y : values) {
        const int v = static_cast<qint16>(static_cast<qint32>(std::round(y * 100.0)));
        const bool beyond = high ? v > threshold : v < threshold;
        bool counts = false;
        if (consecutiveDelay != 0) {
            consecutive = beyond ? qMin(consecutive + 1, 0xFFFF) : 0;
            if (consecutive >= consecutiveDelay) {
                r.triggered = true;
                counts = true;
            }
        }
        if (cumulativeDelay != 0) {
            if (beyond)
                cumulative = qMin(cumulative + 1, 0xFFFF);
            if (cumulative >= cumulativeDelay) {
                r.triggered = true;
                counts = counts || beyond;
            }
        }
        if (counts)
            r.counter = (r.counter + 1) & 0xFFFF;
    }
    return r;
}

// The statistics sample by sample: extremes from the reset values, a value at or
// below the range low never the minimum, the average cut to a whole hundredth.
struct Statistics
{
    int max = -20000, min = 20000, avg = 0, last = 0;
};

Statistics referenceStatistics(const QList<double>& values, int rangeLow)
{
    Statistics s;
    qint64 sum = 0;
    for (double y : values) {
        const int v = static_cast<qint16>(static_cast<qint32>(std::round(y * 100.0)));
        s.max = qMax(s.max, v);
        if (v > rangeLow * 100)
            s.min = qMin(s.min, v);
        sum += v;
        s.last = v;
    }
    s.avg = static_cast<qint16>(sum / values.size());
    return s;
}
}  // namespace

// The alarm evaluation over long recordings against the sample-by-sample rules:
// runs beyond a threshold, delays reached inside a run or across runs, counts held
// at 0xFFFF; the extremes, average and last value beside them.
class TestV7LcdMuAlarmRuns : public QObject
{
    Q_OBJECT
private slots:
    void againstSampleRules_data()
    {
        QTest::addColumn<QList<double>>("values");
        std::mt19937 rng(12);
        std::normal_distribution<double> noise(0.0, 0.4);
        QList<double> wave, noisy, flat;
        for (int i = 0; i < 20000; ++i) {
            wave << std::round((20.0 + 12.0 * std::sin(i / 300.0)) * 100.0) / 100.0;
            noisy << std::round((20.0 + 12.0 * std::sin(i / 300.0) + 6.0 * noise(rng)) * 100.0) / 100.0;
        }
        // One run longer than the counts can hold, then a gap and a short run.
        for (int i = 0; i < 70000; ++i)
            flat << 35.0;
        flat << 20.0 << 20.0 << 35.0 << 35.0 << 35.0;
        // Runs above the high and below the low thresholds starting and ending about
        // every place in a group of 16 values, the last one cut by the end; the highest
        // value among the last few, the lowest first, one below the range low near the end.
        QList<double> edges{4.0};
        const int runs[] = {1, 15, 16, 17, 31, 32, 33, 48, 2, 14};
        const int gaps[] = {16, 1, 17, 15, 32, 2, 3};
        for (int k = 0; edges.size() < 2000; ++k) {
            for (int i = 0; i < runs[k % 10]; ++i)
                edges << (k % 2 ? 5.0 : 35.0);
            for (int i = 0; i < gaps[k % 7]; ++i)
                edges << 20.0;
        }
        edges << 35.0 << 35.0 << 36.0 << -45.0 << 35.0;
        QTest::newRow("slow wave") << wave;
        QTest::newRow("noisy wave") << noisy;
        QTest::newRow("run beyond 65535") << flat;
        QTest::newRow("runs about every place in a group of 16") << edges;
    }
    void againstSampleRules()
    {
        QFETCH(QList<double>, values);
        // Delays: off, 1, a few, more than a run, more than the counts hold.
        const QVector<int> delays{0, 1, 7, 400, 65535};
        for (int consecutive : delays) {
            for (int cumulative : delays) {
                Cv7LcdMu d;
                d.PopulateNewLog("v7LcdMu");
                channelStruct& c = d.image.intTemp;
                c.alarm = 0x0080 | 0x000F;
                const int thresholds[4] = {3000, 2500, 1500, 1000};
                for (int l = 0; l < 4; ++l) {
                    c.threshold[l] = static_cast<qint16>(thresholds[l]);
                    c.delayConsecutive[l] = static_cast<quint16>(consecutive);
                    c.delayCumulative[l] = static_cast<quint16>(cumulative);
                }
                loggerStruct log;
                log.yData = {values};
                d.AlarmManager(&log);
                for (int l = 0; l < 4; ++l) {
                    const Reference r = referenceLevel(values, l < 2, thresholds[l], consecutive, cumulative);
                    const QByteArray where = QByteArray::number(l) + " " + QByteArray::number(consecutive) + " " +
                                             QByteArray::number(cumulative);
                    QVERIFY2(int(c.counter[l]) == r.counter, where.constData());
                    QVERIFY2(bool(c.alarm & (0x0100 << l)) == r.triggered, where.constData());
                }
                const Statistics s = referenceStatistics(values, c.rangeLow);
                QCOMPARE(int(c.max), s.max);
                QCOMPARE(int(c.min), s.min);
                QCOMPARE(int(c.avg), s.avg);
                QCOMPARE(int(c.last), s.last);
            }
        }
    }
};
BRELVANA_TEST(TestV7LcdMuAlarmRuns)
#include "tst_v7lcdmualarmruns.moc"
