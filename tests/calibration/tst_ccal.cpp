/*
 * Drives the temperature and humidity regressions and the plot through an open main window, then
 * checks the settings structure, the information list and the graphs. init opens the window,
 * points s at that application's settings and zeroes both point counts; a test then fills
 * reference and logger values, sets a count and calls a regression. Both fits model reference
 * minus logger as a function of the reference, yet the adjustment is evaluated at the logger's
 * value. Results stay in the same structure, which UpdatePlot is given afterwards.
 */
#include "brelvanatest.h"
#include "../mainwindow/quietwindow.h"
#include "ccal.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <qcustomplot.h>

#include <QListWidget>
#include <cmath>

namespace {
// Coefficients run from the highest power down: with m = 3 the sum is c[0]*x*x + c[1]*x + c[2].
double poly(const double* c, int m, double x)
{
    double sum = 0;
    for (int k = 0; k < m; ++k)
        sum += c[k] * std::pow(x, m - 1 - k);
    return sum;
}
}  // namespace

// The regressions of the calibration points: what they store, what they say in the
// information list, what they refuse, and the fit graph.
class TestCalRegression : public QObject, protected QuietWindowFixture
{
    Q_OBJECT

    settingStruct* s = nullptr;

    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < window->Form()->m_listWidgetCalInfo->count(); ++i)
            out << window->Form()->m_listWidgetCalInfo->item(i)->text();
        return out;
    }

private slots:
    void init()
    {
        openWindow();
        // Taken anew after openWindow, because the pointer leads into the application object
        // belonging to the current window.
        s = &app->setting;
        s->calNbPoint = 0;
        s->calNbPointHum = 0;
        window->SetTextCalInfo(QString());
    }
    void cleanup() { closeWindow(); }

    void threePointsInterpolate()
    {
        const double ref[] = {-10.0, 20.0, 45.0}, logg[] = {-10.4, 20.1, 44.5};
        s->calNbPoint = 3;
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = ref[i];
            s->calLogg[i] = logg[i];
        }
        // Three points give three coefficients, in slots 0 to 2. The marker in slot 3 shows that
        // the fit writes no further.
        s->calCoeff[3] = 77.0;
        app->cal->CalculatePolyReg(s);
        for (int i = 0; i < 3; ++i) {
            // A quadratic through three distinct references meets each difference exactly, apart
            // from rounding; at -10.0 it must give -10.0 + 10.4 = 0.4.
            QVERIFY(std::abs(poly(s->calCoeff, 3, ref[i]) - (ref[i] - logg[i])) < 1e-9);
            // Evaluated at the logger's value, so the error after it is small, not zero.
            const double adj = poly(s->calCoeff, 3, logg[i]);
            QCOMPARE(s->calAdj[i], adj);
            QCOMPARE(s->calNewVal[i], logg[i] + adj);
            QCOMPARE(s->calNewErr[i], ref[i] - (logg[i] + adj));
        }
        QCOMPARE(s->calCoeff[3], 77.0);
        const QStringList list = lines();
        QCOMPARE(list.size(), 6);
        // "c0" is the x squared coefficient.
        QCOMPARE(list[0], QString::asprintf("c0=%13.12f", s->calCoeff[0]));
        QCOMPARE(list[2], QString::asprintf("c2=%13.12f", s->calCoeff[2]));
        QCOMPARE(list[5], QString::asprintf("Adj2=%5.3f, Val=%5.3f", s->calAdj[2], s->calNewVal[2]));
    }

    void eightPointsLeastSquaresOnSevenTerms()
    {
        s->calNbPoint = 8;
        double x[8], y[8];
        for (int i = 0; i < 8; ++i) {
            x[i] = s->calRef[i] = -30.0 + 12.5 * i;
            // The uneven offsets keep the eight errors off any polynomial of seven terms, so a
            // residual remains for the check below. The references run from -30 to 57.5.
            s->calLogg[i] = x[i] - 0.2 + 0.003 * x[i] + (i % 3 == 0 ? 0.05 : -0.02);
            y[i] = x[i] - s->calLogg[i];
        }
        app->cal->CalculatePolyReg(s);
        const QStringList list = lines();
        // The terms stop at seven, but each of the eight points still gets its adjustment line.
        QCOMPARE(list.filter(QRegularExpression("^c\\d=")).size(), 7);
        QCOMPARE(list.filter(QRegularExpression("^Adj\\d=")).size(), 8);
        // The residual is orthogonal to every column of the design matrix.
        for (int j = 0; j < 7; ++j) {
            double dot = 0, scale = 0;
            for (int i = 0; i < 8; ++i) {
                const double r = y[i] - poly(s->calCoeff, 7, x[i]);
                dot += r * std::pow(x[i], j);
                // The tolerance grows with the column: 57.5 to the sixth power is about 3.6e10, so
                // one fixed limit could not suit both that column and the column of ones.
                scale += std::abs(std::pow(x[i], j));
            }
            QVERIFY2(std::abs(dot) < 1e-7 * scale, qPrintable(QString("column %1: %2").arg(j).arg(dot)));
        }
    }

    void twoPointsChangeNothing()
    {
        window->SetTextCalInfo("kept");
        // Two points are too few for either regression: the stored coefficient and the text in the
        // list must both survive.
        s->calNbPoint = 2;
        s->calRef[0] = 1;
        s->calRef[1] = 2;
        s->calCoeff[0] = 5.0;
        app->cal->CalculatePolyReg(s);
        s->calNbPointHum = 2;
        app->cal->CalculateLinearReg(s);
        QCOMPARE(s->calCoeff[0], 5.0);
        QCOMPARE(lines(), QStringList{"kept"});
    }

    void coefficientFormat()
    {
        // A quadratic error whose x squared coefficient is -0.00123456789.
        s->calNbPoint = 3;
        const double a = -0.00123456789;
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = 10.0 * (i + 1);
            // With reference 10 the logger value is 10.123456789, so the error is exactly the
            // squared term and the other two coefficients are close to zero.
            s->calLogg[i] = s->calRef[i] - a * s->calRef[i] * s->calRef[i];
        }
        app->cal->CalculatePolyReg(s);
        QCOMPARE(lines().value(0), QString("c0=-0.001234567890"));
    }

    void humidityLineAfterPolynomial()
    {
        s->calNbPoint = 3;
        for (int i = 0; i < 3; ++i) {
            s->calRef[i] = 10.0 * i + 5;
            s->calLogg[i] = s->calRef[i] + 0.1;
        }
        s->calNbPointHum = 3;
        const double refs[] = {10.0, 50.0, 90.0};
        for (int i = 0; i < 3; ++i) {
            s->calRefHum[i] = refs[i];
            // The error follows a line with slope 0.012 and intercept -0.5: reference 50 has error
            // 0.1 and therefore logger value 49.9.
            s->calLoggHum[i] = refs[i] - (-0.5 + 0.012 * refs[i]);
        }
        app->cal->CalculatePolyReg(s);
        app->cal->CalculateLinearReg(s);
        // The plus sign is fixed text in front of the intercept, so a negative intercept shows as
        // "+-".
        QCOMPARE(lines().last(), QString("y=0.012000x+-0.500000"));
        // Three coefficients, three adjustments and one humidity line: the linear regression adds
        // to the list and keeps what the polynomial wrote.
        QCOMPARE(lines().size(), 3 + 3 + 1);
        QVERIFY(std::abs(s->calCoeffHumC0 + 0.5) < 1e-12);
        QVERIFY(std::abs(s->calCoeffHumC1 - 0.012) < 1e-12);
    }

    void nineHumidityPointsFitOnSeven()
    {
        s->calNbPointHum = 9;
        for (int i = 0; i < 9; ++i) {
            s->calRefHum[i] = 10.0 * i + 10;
            // The first seven lie on one line; the last two are far off it.
            const double err = i < 7 ? 1.0 + 0.01 * s->calRefHum[i] : 40.0;
            s->calLoggHum[i] = s->calRefHum[i] - err;
        }
        app->cal->CalculateLinearReg(s);
        // The two far points have an error of 40 and would pull the line away, so these values
        // come out only if the fit leaves them out.
        QVERIFY(std::abs(s->calCoeffHumC0 - 1.0) < 1e-9);
        QVERIFY(std::abs(s->calCoeffHumC1 - 0.01) < 1e-9);
        // Points eight and nine take no part in the fit but are still adjusted with its result.
        for (int j = 0; j < 9; ++j) {
            const double adj = s->calCoeffHumC1 * s->calLoggHum[j] + s->calCoeffHumC0;
            QCOMPARE(s->calAdjHum[j], adj);
            QCOMPARE(s->calNewValHum[j], s->calLoggHum[j] + adj);
            QCOMPARE(s->calNewErrHum[j], s->calRefHum[j] - s->calNewValHum[j]);
        }
    }

    void sharedReferenceValueRefused_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<QVector<double>>("refs");
        // Two distinct references cannot fix three coefficients. In the next row, eight points on
        // six values cannot fix seven.
        QTest::newRow("temperature, two of three") << true << QVector<double>{10, 10, 20};
        QTest::newRow("temperature, eight on six values") << true << QVector<double>{0, 10, 20, 30, 40, 50, 50, 0};
        QTest::newRow("humidity, all one value") << false << QVector<double>{50, 50, 50};
    }
    void sharedReferenceValueRefused()
    {
        QFETCH(bool, temperature);
        QFETCH(QVector<double>, refs);
        double* ref = temperature ? s->calRef : s->calRefHum;
        double* logg = temperature ? s->calLogg : s->calLoggHum;
        for (int i = 0; i < refs.size(); ++i) {
            ref[i] = refs[i];
            logg[i] = refs[i] + 0.1 * i;
        }
        (temperature ? s->calNbPoint : s->calNbPointHum) = refs.size();
        // Known values go into the outputs beforehand, so a refused regression that had already
        // stored part of its result would be noticed.
        for (int k = 0; k < 7; ++k)
            s->calCoeff[k] = k;
        s->calCoeffHumC0 = 1.5;
        s->calCoeffHumC1 = 2.5;
        s->calAdj[0] = s->calAdjHum[0] = 9.0;
        if (temperature)
            app->cal->CalculatePolyReg(s);
        else
            app->cal->CalculateLinearReg(s);
        // The outputs of both quantities are compared in every row, so a refusal for one must not
        // touch the other either.
        for (int k = 0; k < 7; ++k)
            QCOMPARE(s->calCoeff[k], double(k));
        QCOMPARE(s->calCoeffHumC0, 1.5);
        QCOMPARE(s->calCoeffHumC1, 2.5);
        QCOMPARE(s->calAdj[0], 9.0);
        QCOMPARE(s->calAdjHum[0], 9.0);
        QVERIFY2(lines().last().contains("share a reference value"), qPrintable(lines().join('|')));
    }

    void fitHelpersReportSuccess()
    {
        double x[] = {1, 2, 3}, y[] = {3, 5, 7};
        double c0 = 0, c1 = 0;
        QVERIFY(app->cal->LinearFit(3, x, y, &c0, &c1));
        QCOMPARE(c0, 1.0);
        QCOMPARE(c1, 2.0);
        double same[] = {4, 4, 4};
        // With all x equal the slope is undefined, and the helper has to report failure.
        QVERIFY(!app->cal->LinearFit(3, same, y, &c0, &c1));
        double out[3] = {};
        // The second argument is the number of terms, not the degree. For y = 2x + 1 the slope
        // comes first, the reverse of LinearFit, which gives the intercept in c0.
        QVERIFY(app->cal->PolynomialFit(3, 2, x, y, out));
        QVERIFY(std::abs(out[0] - 2.0) < 1e-12 && std::abs(out[1] - 1.0) < 1e-12);
        double values[] = {1, 2, 3, 4};
        // Only the first three values are reordered; the fourth lies beyond the count and stays.
        app->cal->SortCoef(3, values);
        QCOMPARE(QVector<double>(values, values + 4), (QVector<double>{3, 2, 1, 4}));
    }

    void graphRanges_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<QVector<double>>("refs");
        QTest::addColumn<QVector<double>>("errors");
        QTest::addColumn<QVector<double>>("range");
        QTest::newRow("humidity 11 to 94") << false << QVector<double>{11, 50, 94} << QVector<double>{-1.4, 0.5, 2.6}
                                           << QVector<double>{0, 100, -12, 13};
        // The temperature limits are the tens around the references and the whole numbers around
        // the errors: -15.5 becomes -20, 37.2 becomes 40, and errors from -0.2 to 0.3 give -1 to
        // 1.
        QTest::newRow("temperature -15.5 to 37.2")
            << true << QVector<double>{-15.5, 10, 37.2} << QVector<double>{0.3, -0.2, 0.1} << QVector<double>{-20, 40, -1, 1};
        // A reference that is itself a multiple of ten moves the limit one step further, so 0
        // gives -10 and 40 gives 50, and no point sits on the frame.
        QTest::newRow("temperature to exactly 40")
            << true << QVector<double>{0, 20, 40} << QVector<double>{0.5, -1.5, 0.2} << QVector<double>{-10, 50, -2, 1};
    }
    void graphRanges()
    {
        QFETCH(bool, temperature);
        QFETCH(QVector<double>, refs);
        QFETCH(QVector<double>, errors);
        QFETCH(QVector<double>, range);
        double* ref = temperature ? s->calRef : s->calRefHum;
        double* logg = temperature ? s->calLogg : s->calLoggHum;
        for (int i = 0; i < refs.size(); ++i) {
            ref[i] = refs[i];
            logg[i] = refs[i] - errors[i];
        }
        (temperature ? s->calNbPoint : s->calNbPointHum) = refs.size();
        // The fit comes first so that UpdatePlot finds coefficients and adjusted values matching
        // these points.
        temperature ? app->cal->CalculatePolyReg(s) : app->cal->CalculateLinearReg(s);
        QCustomPlot* plot = window->Form()->m_widgetGraphCal;
        app->cal->UpdatePlot(plot, s, temperature);
        QCOMPARE(plot->graphCount(), 4);
        QCOMPARE(plot->xAxis->range().lower, range[0]);
        QCOMPARE(plot->xAxis->range().upper, range[1]);
        QCOMPARE(plot->yAxis->range().lower, range[2]);
        QCOMPARE(plot->yAxis->range().upper, range[3]);
        // Graph 0 has one entry per calibration point, while graphs 1 and 3 have 21 whatever the
        // number of points.
        QCOMPARE(plot->graph(0)->data()->size(), refs.size());
        QCOMPARE(plot->graph(1)->data()->size(), 21);
        QCOMPARE(plot->graph(3)->data()->size(), 21);
        // These are plain strings, not formats, so both percent signs belong to the expected text.
        QCOMPARE(plot->graph(0)->name(), temperature ? QString("Logger Error (°C)") : QString("Logger Error (%%R.H.)"));
        QCOMPARE(plot->xAxis->label(), temperature ? QString("Temperature (°C)") : QString("Humidity (%%R.H.)"));
        QCOMPARE(plot->graph(2)->scatterStyle().shape(), QCPScatterStyle::ssDisc);

        // Two zero reference values leave the graph empty.
        ref[0] = ref[1] = 0.0;
        app->cal->UpdatePlot(plot, s, temperature);
        QCOMPARE(plot->graphCount(), 0);
        // The other quantity still has the point count of zero set by init, and its graph must be
        // empty as well.
        app->cal->UpdatePlot(plot, s, !temperature);
        QCOMPARE(plot->graphCount(), 0);
    }
};

BRELVANA_TEST(TestCalRegression)
#include "tst_ccal.moc"
