#pragma once
#include <QObject>
#include <QPoint>

class CMainApp;
class QCustomPlot;
class QTableWidget;
class QTimer;
struct loggerStruct;
struct settingStruct;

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

    // ---- steps of the main window's redraws (least forms: nothing computed yet) ----
    // Time synchronisation offset of the reference files, seconds.
    int syncOffset = 0;
    // The automatic certificate sequence is running.
    bool automaticRunning = false;
    void CalculateOffset(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void AdjustRefFromChamberMapping();
    void PrepareForHT();
    void CalculateAlgorithmB();
    void CalculateAlgorithmHumB();
    void UpdateTable(QTableWidget* table);
    void UpdateTableHum(QTableWidget* table);
    void UpdatePlot(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void CalculateAdjust(settingStruct* settings);
    void SaveSettingsHT(loggerStruct* recording, settingStruct* settings);
    void UpdateCursor(QPoint pos, QCustomPlot* plot, loggerStruct* recording);

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    QTimer* timer;
};
