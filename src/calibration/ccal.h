#pragma once
#include <QObject>
#include <QString>

class CMainApp;
class QCustomPlot;
struct settingStruct;

// Calibration regression: fits the error of a sensor's calibration points (a
// polynomial of up to seven terms for temperature, a straight line for humidity),
// stores the per-point results in the settings record and draws the fit graph.
// Keeps no data of its own; messages go to the main window's information list.
class CCal : public QObject
{
    Q_OBJECT
public:
    explicit CCal(QObject* parent = nullptr);

    // Each fit leaves the previous results untouched, and says why in the list, when
    // the solver fails, the points do not determine every term (shared reference
    // values) or a coefficient is not finite. True when the fit was made and written.
    bool CalculatePolyReg(settingStruct* s);
    bool CalculateLinearReg(settingStruct* s);
    // Least squares with `terms` terms; out is written highest power first. False,
    // with out untouched and the reason in *why, when the fit cannot be trusted.
    bool PolynomialFit(int obs, int terms, double* x, double* y, double* out, QString* why = nullptr);
    // Reverses the first count entries (at most 33).
    void SortCoef(int count, double* values);
    // Least-squares line y = c0 + c1 x; true on success.
    bool LinearFit(int n, double* x, double* y, double* c0, double* c1, QString* why = nullptr);
    // Graph 3, "Trend after adjustment", is the least-squares straight line through
    // the errors after adjustment (graph 2), drawn over the trend abscissas.
    void UpdatePlot(QCustomPlot* plot, settingStruct* s, bool temperature);
    void RemoveAllGraphs(QCustomPlot* plot);

protected:
    CMainApp* mainApp;

private:
    void info(const QString& line);
};
