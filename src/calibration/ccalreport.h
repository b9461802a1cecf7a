#pragma once
#include <QObject>

class CMainApp;
class QTimer;

// Calibration report engine with its one-second automatic certificate timer.
class CCalReport : public QObject
{
    Q_OBJECT
public:
    explicit CCalReport(QObject* parent = nullptr);

    // Positions in the chamber grid of the logger being reported and of the reference
    // probe: column, row (from 1) and level (from 0).
    int loggerCol = 1;
    int loggerRow = 1;
    int loggerLevel = 0;
    int refCol = 1;
    int refRow = 1;
    int refLevel = 0;

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    QTimer* timer;
};
