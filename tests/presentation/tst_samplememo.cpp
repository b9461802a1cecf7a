#include "brelvanatest.h"
#include "cf0.h"
#include "cmkt.h"

#include <cmath>
#include <cstring>

namespace {
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

// MKT and F0 remember each temperature's weight: the results must be those of
// computing every sample afresh, whatever values share a remembered slot.
class TestSampleMemo : public QObject
{
    Q_OBJECT
private slots:
    void sameAsComputedAfresh_data()
    {
        QTest::addColumn<QList<double>>("temps");
        // 40.96 degrees apart, a hundredth either side of zero, values between
        // hundredths, raw counts and values far out of any recording.
        QTest::newRow("sharing slots") << QList<double>{20.0, 60.96, 20.0, -20.96, 20.0, 60.96, 101.92, 20.0};
        QTest::newRow("around zero") << QList<double>{0.0, -0.01, -0.0, 0.01, -0.01, 0.0, -0.005, 0.005};
        QTest::newRow("between hundredths")
            << QList<double>{20.004, 20.0, 20.006, 20.01, 20.004, 19.995, 20.0, 20.01};
        QTest::newRow("raw counts") << QList<double>{2150.0, 65535.0, 2150.0, 0.0, 65535.0};
        QTest::newRow("out of range") << QList<double>{-1e12, 25.0, 1e12, -1e12, 25.0, -700.0};
        QList<double> wave;
        for (int i = 0; i < 5000; ++i)
            wave << std::round((40.0 + 60.0 * std::sin(i / 37.0)) * 100.0) / 100.0;
        QTest::newRow("wide wave") << wave;
    }
    void sameAsComputedAfresh()
    {
        QFETCH(QList<double>, temps);
        const double energy = 83.1447;
        const double k = energy * 1000.0 / 8.3144;
        const double kelvin = static_cast<double>(273.15f);
        CMkt mkt(energy);
        CF0 f0(60, 121.0, 10.0);
        double weights = 0, lethalities = 0, last = 0;
        for (int i = 0; i < temps.size(); ++i) {
            const double t = temps[i];
            mkt.AddTempIntoMkt(t);
            f0.AddTempIntoF0(t);
            weights += std::exp(-k / (t + kelvin));
            const double lethality = std::pow(10.0, (t - 121.0) / 10.0);
            if (i > 0)
                lethalities += ((last + lethality) * 0.5) * 60.0;
            last = lethality;
        }
        const double n = static_cast<double>(static_cast<float>(temps.size()));
        QVERIFY(sameBits(mkt.CalculateMkt(), -kelvin - k / std::log(weights / n)));
        QVERIFY(sameBits(f0.CalculateF0(), lethalities));

        // Found by the hundredths a decoder holds, alone or taking turns with the
        // rounded value: the same figures.
        for (int turns = 1; turns <= 2; ++turns) {
            CMkt keyedMkt(energy);
            CF0 keyedF0(60, 121.0, 10.0);
            for (int i = 0; i < temps.size(); ++i) {
                const double t = temps[i];
                const int key = int(qBound(-2e9, std::round(t * 100.0), 2e9));
                if (i % turns == 0) {
                    keyedMkt.AddTempIntoMkt(t, key);
                    keyedF0.AddTempIntoF0(t, key);
                } else {
                    keyedMkt.AddTempIntoMkt(t);
                    keyedF0.AddTempIntoF0(t);
                }
            }
            QVERIFY(sameBits(keyedMkt.CalculateMkt(), mkt.CalculateMkt()));
            QVERIFY(sameBits(keyedF0.CalculateF0(), f0.CalculateF0()));
        }
    }
};
BRELVANA_TEST(TestSampleMemo)
#include "tst_samplememo.moc"
