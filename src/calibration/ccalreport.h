#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class CMainApp;
class QCustomPlot;
class QTableWidget;
class QTableWidgetItem;
class QCPItemText;
class QCPItemTracer;
class QTimer;
struct loggerStruct;
struct settingStruct;

// One detected set point (area) of the calibration report. The index fields are indexes
// into the trimmed reference series, which are also indexes into the logger series.
struct calAreaStruct
{
    qint32 refStart = 0;
    qint32 refEnd = 0;
    qint32 refNbPoints = 0;
    double refSpread = 0;
    double refMean = 0;
    QList<double> refWinTime;
    QList<double> refWinVal;
    QList<double> refWinMean;
    qint32 loggerStart = 0;
    qint32 loggerEnd = 0;
    qint32 loggerNbPoints = 0;
    double loggerSpread = 0;
    double loggerMean = 0;
    double loggerAdj = 0;
    QList<double> loggerWinTime;
    QList<double> loggerWinVal;
    QList<double> loggerWinMean;
    qint32 winStart = 0;
    qint32 winEnd = 0;
    qint32 winNbPoints = 0;
    double err = 0;
    double newErr = 0;
    bool adjusted = false;
};

// One as-found row: the set point and the logger's unadjusted mean there.
struct calAsFoundAreaStruct
{
    double refMean = 0;
    double loggerMean = 0;
};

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
    int refCol = 3;
    int refRow = 7;
    int refLevel = 0;

    // ---- steps of the main window's redraws (least forms: nothing computed yet) ----
    // Time synchronisation offset of the reference files, seconds.
    int syncOffset = 0;
    // The automatic certificate sequence is running.
    bool automaticRunning = false;
    void CalculateOffset(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void AdjustRefFromChamberMapping();
    void CalculateAdjust(settingStruct* settings);
    void SaveSettingsHT(loggerStruct* recording, settingStruct* settings);

    // ---- set-point detection, set-point tables, report graph and defaults ----
    // Report settings to their default values (the humidity temperature window is
    // kept), then saved.
    void SetDefault();
    // A high-temperature model: its name ends with "HT" or "HR Peak T".
    static bool HighTemperature(const QString& model);
    // Device type 18 whose temperature channel stores raw sensor counts.
    static bool RawCounts(const loggerStruct* recording);
    // Ambient pass of a high-temperature recording: the second channel is calibrated.
    void PrepareForHT(loggerStruct* recording, settingStruct* settings);
    // Rebuild calArea / calAreaHum from the series (the plot is not used).
    void CalculateAlgorithmB(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void CalculateAlgorithmHumB(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    // Fill a set-point table from calArea / calAreaHum; in As Found mode also the as-found rows.
    void UpdateTable(loggerStruct* recording, QTableWidget* table, settingStruct* settings);
    void UpdateTableHum(loggerStruct* recording, QTableWidget* table, settingStruct* settings);
    // A table cell changed: false while a table is being filled; a column-0 cell
    // toggles its row's flag.
    bool TableItemChanged(QTableWidgetItem* item);
    bool TableItemHumChanged(QTableWidgetItem* item);
    // Report graph of the recording; a null recording only empties it.
    void UpdatePlot(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void UpdateCursor(QPoint pos, QCustomPlot* plot, loggerStruct* recording);
    double C2F(double t) const;
    void RemoveAllGraphs(QCustomPlot* plot);
    // Temperature set points as shaded rectangles (an alternative marking).
    void FillCalArea(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    QCPItemTracer* cursorTracer = nullptr;
    QCPItemText* cursorText = nullptr;
    int graphCount = 0;
    int refGraph = -1;
    int firstAreaGraph = -1;
    int lastAreaGraph = -1;
    // 0: no logger curve drawn (cursor off); 1 or 2 by the curves drawn.
    int loggerCurveMode = 0;

    // ---- report state shared by detection, tables, graph, adjustment and certificates ----
    QList<double> loggerTime;
    QList<double> loggerTemp;
    QList<double> loggerHum;
    QList<double> loggerTempHT;
    QList<double> loggerTempAdj;
    QList<calAreaStruct> calArea;
    QList<calAreaStruct> calAreaHum;
    // One flag per table row (never more than 32): the area of that row takes part.
    QList<bool> calAreaEnable;
    QList<bool> calAreaHumEnable;
    QList<calAsFoundAreaStruct> calAsFound;
    QList<calAsFoundAreaStruct> calAsFoundHum;
    QList<calAreaStruct> calAreaIntHT;
    QList<calAreaStruct> calAreaAmbientHT;
    QList<calAsFoundAreaStruct> calAsFoundIntHT;
    QList<calAsFoundAreaStruct> calAsFoundAmbientHT;
    int refStep = 0;
    bool celsius = true;
    bool tableUpdating = false;
    QString calCertFileName;
    QString calCertFileNameLatest;

    // ---- reference-instrument files ----
    // Readings of the temperature and humidity reference files, in file order; the
    // times are epoch seconds plus syncOffset and refShift as they stood when read.
    QList<double> refTime;
    QList<double> refTemp;
    QList<double> refHumTime;
    QList<double> refHum;
    int refShift = 0;

    // A reading line that was passed over: its number (from 1) and why.
    struct SkippedLine
    {
        int line;
        QString reason;
    };
    // Lines of the last read of each file that looked like readings but did not read;
    // headers and blank lines are not listed.
    QList<SkippedLine> refSkipped;
    QList<SkippedLine> refHumSkipped;
    // What went wrong with the last read of each file, for the status bar: empty when
    // it read cleanly, else "<file>: N lines skipped, first: line L (<reason>)" or the
    // file that could not be opened.
    QString refProblem;
    QString refHumProblem;

    // Read a reference file into its series; false, series kept, when it cannot be opened.
    bool LoadRefFile(const QString& path);
    bool LoadRefFileHum(const QString& path);

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    QTimer* timer;

private:
    bool LoadReference(const QString& path, QList<double>* times, QList<double>* values, QList<SkippedLine>* skipped,
                       QString* problem);
};
