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

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    QTimer* timer;
};
