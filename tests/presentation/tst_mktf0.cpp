/*
 * Checks two running calculations fed one temperature at a time: a mean that leans towards the
 * warmer samples, and a sum over time that grows tenfold for every ten degrees. Each table row
 * fills an object of its own and then reads it, so no row sees the samples of another.
 */
#include "brelvanatest.h"
#include "cf0.h"
#include "cmkt.h"

#include <cmath>

class TestMktF0 : public QObject
{
    Q_OBJECT
private slots:
    void mkt_data()
    {
        QTest::addColumn<QList<double>>("temps");
        QTest::addColumn<double>("mkt");
        QTest::addColumn<double>("precision");
        QTest::newRow("constant 25") << QVector<double>(100, 25.0).toList() << 25.0 << 1e-9;
        // The single-precision 273.15 shows in the ninth digit: a double one gives 33.43435866.
        QTest::newRow("20 and 30") << QList<double>{20.0, 30.0} << 26.259897253880 << 1e-9;
        QTest::newRow("0 and 40") << QList<double>{0.0, 40.0} << 33.434358900614 << 1e-9;
        QTest::newRow("one sample") << QList<double>{-12.5} << -12.5 << 1e-9;
    }
    void mkt()
    {
        QFETCH(QList<double>, temps);
        QFETCH(double, mkt);
        QFETCH(double, precision);
        CMkt m(83.1447);
        for (double t : temps)
            m.AddTempIntoMkt(t);
        QVERIFY2(std::abs(m.CalculateMkt() - mkt) < precision, qPrintable(QString::number(m.CalculateMkt(), 'f', 12)));
        QCOMPARE(m.Count(), temps.size());
    }
    void mktEmptyAndReset()
    {
        CMkt m(83.1447);
        // NaN compares unequal to everything, so the empty case needs isnan instead of a
        // tolerance.
        QVERIFY(std::isnan(m.CalculateMkt()));
        m.AddTempIntoMkt(100.0);
        m.Reset();
        // Were the 100.0 still counted, the mean would lie far above 5.
        m.AddTempIntoMkt(5.0);
        QVERIFY(std::abs(m.CalculateMkt() - 5.0) < 1e-9);
    }
    void f0_data()
    {
        QTest::addColumn<unsigned>("interval");
        QTest::addColumn<QList<double>>("temps");
        QTest::addColumn<double>("f0");
        QTest::newRow("two at 121") << 60u << QList<double>{121.0, 121.0} << 60.0;
        // Neighbouring samples are averaged: 111 weighs 10^((111-121)/10) = 0.1 and 131 weighs 10,
        // so (0.1 + 10) / 2 * 60 = 303.
        QTest::newRow("111 and 131") << 60u << QList<double>{111.0, 131.0} << 303.0;
        // Three samples span two intervals: 2 * 10 * 0.1 = 2. One sample spans none and gives 0.
        QTest::newRow("three at 111") << 10u << QList<double>{111.0, 111.0, 111.0} << 2.0;
        QTest::newRow("one") << 60u << QList<double>{121.0} << 0.0;
        QTest::newRow("none") << 60u << QList<double>{} << 0.0;
    }
    void f0()
    {
        QFETCH(unsigned, interval);
        QFETCH(QList<double>, temps);
        QFETCH(double, f0);
        CF0 f(interval, 121.0, 10.0);
        for (double t : temps)
            f.AddTempIntoF0(t);
        QVERIFY(std::abs(f.CalculateF0() - f0) < 1e-9);
        // The second read shows that the first left the sum as it was.
        QVERIFY(std::abs(f.CalculateF0() - f0) < 1e-9);
    }
};
BRELVANA_TEST(TestMktF0)
#include "tst_mktf0.moc"
