/*
 * Fits a logger's calibration points, a polynomial for temperature and a straight line for
 * humidity, and plots the errors before and after. CalculatePolyReg() and CalculateLinearReg()
 * take the points from the settings, pass the error over the reference to the GSL wrappers
 * PolynomialFit() and LinearFit(), and store adjustments and coefficients back. UpdatePlot() draws
 * from those stored results, so the fit has to run before it. Messages and results reach the main
 * window through info().
 */
#include "ccal.h"

#include "cmainapp.h"
#include "mainwindow.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_fit.h>
#include <gsl/gsl_multifit.h>
#include <qcustomplot.h>

#include <QSet>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

const int kMaxPoints = 32;
const int kMaxTerms = 7;
// Singular values below this share of the largest count as zero: the points then
// do not determine every term.
const double kRankTolerance = 1e-13;

int distinctCount(const double* x, int n)
{
    QSet<double> seen;
    for (int i = 0; i < n; ++i)
        seen.insert(x[i] == 0.0 ? 0.0 : x[i]);  // -0.0 and 0.0 are one value
    return seen.size();
}

bool allFinite(const double* v, int n)
{
    return std::all_of(v, v + n, [](double d) { return std::isfinite(d); });
}

// Value at x of a polynomial stored highest power first.
double polynomial(const double* c, int m, double x)
{
    // Coefficients {2, 3, 4} at x = 2 give 8 + 6 + 4 = 18. At x = 0 the last term still counts,
    // since pow(0, 0) is 1.
    double sum = 0.0;
    for (int k = 0; k < m; ++k)
        sum += c[k] * std::pow(x, m - 1 - k);
    return sum;
}

QPen solidPen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

// A parent that is no CMainApp leaves mainApp null, and info() then drops its lines. The handler
// is switched off for the whole program, not just for this object.
CCal::CCal(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    // GSL's default handler aborts the program; its statuses are checked instead.
    gsl_set_error_handler_off();
    if (mainApp)
        mainApp->setting.calNbPoint = 0;
}

void CCal::info(const QString& line)
{
    if (mainApp && mainApp->mainWindow)
        mainApp->mainWindow->SetTextCalInfo(line);
}

void CCal::SortCoef(int count, double* values)
{
    count = std::clamp(count, 0, 33);
    std::reverse(values, values + count);
}

// Least squares of y over the powers 0 to terms - 1 of x. out receives the coefficients highest
// power first and is written only on success; why may be null.
bool CCal::PolynomialFit(int obs, int terms, double* x, double* y, double* out, QString* why)
{
    if (obs < 1 || terms < 1 || terms > kMaxTerms || obs > kMaxPoints || terms > obs) {
        if (why)
            *why = tr("the number of points does not allow the fit.");
        return false;
    }
    // Points at 0, 0, 10 and 20 hold three distinct values and cannot fix four terms.
    if (distinctCount(x, obs) < terms) {
        if (why)
            *why = tr("points share a reference value, so they do not determine every coefficient.");
        return false;
    }
    gsl_matrix* X = gsl_matrix_alloc(obs, terms);
    gsl_vector* Y = gsl_vector_alloc(obs);
    gsl_vector* c = gsl_vector_alloc(terms);
    gsl_matrix* cov = gsl_matrix_alloc(terms, terms);
    gsl_multifit_linear_workspace* work = gsl_multifit_linear_alloc(obs, terms);
    for (int i = 0; i < obs; ++i) {
        // For x = 2 and three terms the row is 1, 2, 4, so the solver's coefficient k belongs to x
        // to the power k.
        for (int j = 0; j < terms; ++j)
            gsl_matrix_set(X, i, j, std::pow(x[i], j));
        gsl_vector_set(Y, i, y[i]);
    }
    double chisq = 0.0;
    const int status = gsl_multifit_linear(X, Y, c, cov, &chisq, work);
    // References that differ by a hair pass the distinct count, but the rank can still expose
    // them. It is read from the decomposition in the workspace, so this has to come before the
    // free.
    const size_t rank = status == GSL_SUCCESS ? gsl_multifit_linear_rank(kRankTolerance, work) : 0;
    double result[kMaxTerms] = {};
    for (int k = 0; k < terms; ++k)
        result[k] = gsl_vector_get(c, k);
    gsl_multifit_linear_free(work);
    gsl_matrix_free(cov);
    gsl_vector_free(c);
    gsl_vector_free(Y);
    gsl_matrix_free(X);

    QString reason;
    if (status != GSL_SUCCESS)
        reason = tr("the solver failed (%1).").arg(QString::fromLatin1(gsl_strerror(status)));
    else if (rank < size_t(terms))
        reason = tr("points share a reference value, so they do not determine every coefficient.");
    else if (!allFinite(result, terms))
        reason = tr("a coefficient is not a finite number.");
    if (!reason.isEmpty()) {
        if (why)
            *why = reason;
        return false;
    }
    SortCoef(terms, result);
    std::copy(result, result + terms, out);
    return true;
}

// Fits y = c0 + c1 * x. On failure c0 and c1 keep their values, and why may be null.
bool CCal::LinearFit(int n, double* x, double* y, double* c0, double* c1, QString* why)
{
    if (n < 2 || distinctCount(x, n) < 2) {
        if (why)
            *why = tr("points share a reference value, so they do not determine the slope.");
        return false;
    }
    double b0 = 0.0, b1 = 0.0, cov00 = 0.0, cov01 = 0.0, cov11 = 0.0, sumsq = 0.0;
    const int status = gsl_fit_linear(x, 1, y, 1, size_t(n), &b0, &b1, &cov00, &cov01, &cov11, &sumsq);
    if (status != GSL_SUCCESS || !std::isfinite(b0) || !std::isfinite(b1)) {
        if (why)
            *why = status != GSL_SUCCESS ? tr("the solver failed (%1).").arg(QString::fromLatin1(gsl_strerror(status)))
                                         : tr("a coefficient is not a finite number.");
        return false;
    }
    *c0 = b0;
    *c1 = b1;
    return true;
}

// Fits the logger's error and applies the result to its readings. Everything stays in local arrays
// until all of it is finite, so a false return leaves the coefficients and adjustments in s
// unchanged.
bool CCal::CalculatePolyReg(settingStruct* s)
{
    const int n = std::min(s->calNbPoint, kMaxPoints);
    if (n < 3)
        return false;
    info(QString());
    if (s->calPointsMissing) {
        info(tr("Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.")
                 .arg(n));
        return false;
    }
    // Up to seven points get as many terms, so the curve can pass through each of them; ten points
    // share seven terms and are fitted by least squares.
    const int m = std::min(n, kMaxTerms);
    double x[kMaxPoints], y[kMaxPoints];
    for (int i = 0; i < n; ++i) {
        x[i] = s->calRef[i];
        // The error is reference minus reading, so an adjustment is added: reference 20, reading
        // 19.6 and adjustment 0.38 give a new value of 19.98 and a new error of 0.02.
        y[i] = s->calRef[i] - s->calLogg[i];
    }
    double c[kMaxTerms] = {};
    QString why;
    if (!PolynomialFit(n, m, x, y, c, &why)) {
        info(tr("Temperature fit not made: %1").arg(why));
        return false;
    }
    double adj[kMaxPoints];
    for (int j = 0; j < n; ++j)
        adj[j] = polynomial(c, m, s->calLogg[j]);
    if (!allFinite(adj, n)) {
        info(tr("Temperature fit not made: %1").arg(tr("an adjustment is not a finite number.")));
        return false;
    }
    for (int j = 0; j < n; ++j) {
        s->calAdj[j] = adj[j];
        s->calNewVal[j] = s->calLogg[j] + adj[j];
        s->calNewErr[j] = s->calRef[j] - s->calNewVal[j];
    }
    for (int k = 0; k < m; ++k)
        info(QString::asprintf("c%d=%13.12f", k, c[k]));
    for (int j = 0; j < n; ++j)
        info(QString::asprintf("Adj%d=%5.3f, Val=%5.3f", j, s->calAdj[j], s->calNewVal[j]));
    // Entries past m keep what they held, so a reader has to derive m from the point count, as
    // UpdatePlot() does.
    std::copy(c, c + m, s->calCoeff);
    return true;
}

// Works like CalculatePolyReg() with an offset and a slope: the humidity fields in s change only
// after the line and the adjustments have proved finite.
bool CCal::CalculateLinearReg(settingStruct* s)
{
    const int n = std::min(s->calNbPointHum, kMaxPoints);
    if (n < 3)
        return false;
    if (s->calPointsMissingHum) {
        info(tr("Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.")
                 .arg(n));
        return false;
    }
    double x[kMaxPoints], y[kMaxPoints];
    for (int i = 0; i < n; ++i) {
        x[i] = s->calRefHum[i];
        y[i] = s->calRefHum[i] - s->calLoggHum[i];
    }
    double c0 = 0.0, c1 = 0.0;
    QString why;
    if (!LinearFit(std::min(n, kMaxTerms), x, y, &c0, &c1, &why)) {
        info(tr("Humidity fit not made: %1").arg(why));
        return false;
    }
    double adj[kMaxPoints];
    for (int j = 0; j < n; ++j)
        adj[j] = c1 * s->calLoggHum[j] + c0;
    if (!allFinite(adj, n)) {
        info(tr("Humidity fit not made: %1").arg(tr("an adjustment is not a finite number.")));
        return false;
    }
    for (int j = 0; j < n; ++j) {
        s->calAdjHum[j] = adj[j];
        s->calNewValHum[j] = s->calLoggHum[j] + adj[j];
        s->calNewErrHum[j] = s->calRefHum[j] - s->calNewValHum[j];
    }
    info(QString::asprintf("y=%fx+%f", c1, c0));
    s->calCoeffHumC0 = c0;
    s->calCoeffHumC1 = c1;
    return true;
}

void CCal::RemoveAllGraphs(QCustomPlot* plot)
{
    // Removing a graph moves the others down, so index 0 is removed until none is left.
    while (plot->graphCount() > 0)
        plot->removeGraph(0);
    plot->replot(QCustomPlot::rpRefreshHint);
}

void CCal::UpdatePlot(QCustomPlot* plot, settingStruct* s, bool temperature)
{
    // The old curves go before the point test, so too few points leave an empty plot rather than
    // stale curves.
    plot->clearGraphs();
    plot->replot(QCustomPlot::rpRefreshHint);
    plot->setBackground(QBrush(s->backgroundColor));

    const int n = std::min(temperature ? s->calNbPoint : s->calNbPointHum, kMaxPoints);
    const double* ref = temperature ? s->calRef : s->calRefHum;
    const double* logg = temperature ? s->calLogg : s->calLoggHum;
    const double* newErr = temperature ? s->calNewErr : s->calNewErrHum;
    // A NaN counts as not 0.
    if (n < 3 || (ref[0] == 0.0 && ref[1] == 0.0))
        return;

    QVector<double> X, E, N;
    double minX = 1000, maxX = -1000, minE = 1000, maxE = -1000;
    for (int i = 0; i < n; ++i) {
        X << ref[i];
        E << ref[i] - logg[i];
        N << newErr[i];
        minX = std::min(minX, X.last());
        maxX = std::max(maxX, X.last());
        minE = std::min(minE, E.last());
        maxE = std::max(maxE, E.last());
    }
    // References from 23.7 to 61.2 give an axis from 10 to 70. Values within one ten still give a
    // range of 20, so the step of the sampling loop is not 0.
    const int lo = int(std::trunc(minX)) / 10 * 10 - 10;
    const int hi = int(std::trunc(maxX)) / 10 * 10 + 10;
    const int margin = temperature ? 1 : 11;
    // Truncation moves toward 0, so -0.4 becomes 0; a margin of at least 1 puts the limit beyond
    // the smallest error again.
    const int yLo = int(std::trunc(minE)) - margin;
    const int yHi = int(std::trunc(maxE)) + margin;

    const int m = std::min(n, kMaxTerms);
    // Graph 3: a straight line through the errors after adjustment.
    double r0 = 0.0, r1 = 0.0;
    QVector<double> xs(X), ns(N);
    const bool residualLine = LinearFit(n, xs.data(), ns.data(), &r0, &r1);
    QVector<double> T, trend, after;
    // The range is a multiple of 10, so the step is a multiple of 0.5 and adds up without
    // rounding: 10 to 70 gives step 3 and 21 samples, hi included.
    for (double t = lo; t <= hi; t += double(hi - lo) / 20) {
        T << t;
        trend << (temperature ? polynomial(s->calCoeff, m, t) : s->calCoeffHumC0 + s->calCoeffHumC1 * t);
        if (residualLine)
            after << r0 + r1 * t;
    }

    QFont legendFont(QStringLiteral("Helvetica"));
    legendFont.setPointSize(13);
    plot->legend->setFont(legendFont);
    plot->legend->setVisible(true);

    const QColor red(255, 0, 0), green(0, 180, 0);
    struct Curve {
        const QVector<double>* x;
        const QVector<double>* y;
        QColor colour;
        int width;
        Qt::GlobalColor marks;  // Qt::transparent: no marks
        QString name;
    };
    const Curve curves[] = {
        {&X, &E, red, 1, Qt::darkRed, temperature ? tr("Logger Error (°C)") : tr("Logger Error (%%R.H.)")},
        {&T, &trend, red, 3, Qt::transparent, temperature ? tr("Trend Error (°C)") : tr("Trend Error (%%R.H.)")},
        {&X, &N, green, 1, Qt::darkGreen,
         temperature ? tr("Error after adjustment (°C)") : tr("Error after adjustment (%%R.H.)")},
        {&T, &after, green, 3, Qt::transparent,
         temperature ? tr("Trend after adjustment (°C)") : tr("Trend after adjustment (%%R.H.)")},
    };
    for (const Curve& c : curves) {
        QCPGraph* g = plot->addGraph();
        g->setPen(solidPen(c.colour, c.width));
        if (c.marks != Qt::transparent)
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, QColor(c.marks), QColor(c.marks), 10));
        g->setName(c.name);
        // The sizes differ when the line through the remaining errors was refused; that graph then
        // keeps its name but has no data.
        if (c.y->size() == c.x->size())
            g->setData(*c.x, *c.y);
    }
    plot->xAxis->setRange(lo, hi);
    plot->yAxis->setRange(yLo, yHi);
    plot->xAxis->setLabel(temperature ? tr("Temperature (°C)") : tr("Humidity (%%R.H.)"));
    plot->yAxis->setLabel(temperature ? tr("Error (°C)") : tr("Error (%%R.H.)"));
    plot->replot(QCustomPlot::rpRefreshHint);
}
