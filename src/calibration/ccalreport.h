#pragma once
#include "calreportplaces.h"

#include <hpdf.h>

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <QString>

class InputFile;

class CMainApp;
class QCustomPlot;
class QIODevice;
class QTableWidget;
class QTableWidgetItem;
class QCPGraph;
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
class CCalReport : public QObject, public CalReportPlaces
{
    Q_OBJECT
public:
    explicit CCalReport(QObject* parent = nullptr);

    // ---- steps of the main window's redraws (least forms: nothing computed yet) ----
    // Time synchronisation offset of the reference files, seconds.
    int syncOffset = 0;
    void AdjustRefFromChamberMapping();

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
    // One file as last parsed: its bytes (when kept), and its readings without syncOffset
    // and refShift.
    struct ParsedReference
    {
        bool filled = false;
        QByteArray bytes;
        QList<double> epochs;
        QList<double> values;
        QList<SkippedLine> skipped;
    };
    // What went wrong with the last read of each file, for the status bar: empty when
    // it read cleanly, else "<file>: N lines skipped, first: line L (<reason>)" or the
    // file that could not be opened.
    QString refProblem;
    QString refHumProblem;

    // Read a reference file into its series; false, series kept, when it cannot be opened.
    // A file whose bytes and time zone are those of the last read is not parsed again:
    // its readings are kept and only syncOffset and refShift applied anew.
    bool LoadRefFile(const QString& path);
    bool LoadRefFileHum(const QString& path);

    // ==== synchronisation, adjustment, ordering, certificates, report files and the
    //      automatic certificate sequence (ccalreportsync/cert/files/auto.cpp) ====

    // Copies of the enabled areas (flag i for area i; an area past the flags counts as
    // disabled) in ascending refMean order, equal set points in input order; set points
    // of 1000 or more and NaN last, in input order. The input is not changed.
    static QList<calAreaStruct> SortCal(const QList<calAreaStruct>* areas, const QList<bool>* enable);
    // The same for as-found rows; *rows is replaced by the result.
    static QList<calAsFoundAreaStruct> SortCalAsFound(QList<calAsFoundAreaStruct>* rows, const QList<bool>* enable);
    // An area whose logger took part: it has a logger window (the reference window did
    // not reach back to reading 0 and the logger was stable there).
    static bool HasLoggerWindow(const calAreaStruct& area);
    // An error within the accuracy, both taken in the thousandths the set-point tables
    // show: an error that reads as the accuracy is within it.
    static bool WithinAccuracy(double error, double accuracy);

    // Rebuilds the logger series from the recording (every sample but the last, the
    // settings' calibration applied in As Found mode), trims them and the reference to
    // one span, sets refStep and finds the lag of best correlation of the first
    // differences; syncOffset = -lag x refStep with calRepAutoSync, else 0. Returns
    // syncOffset; 0 with syncOffset and refStep kept when a series is empty.
    int CalculateOffset(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    // Lag (in readings) of the best correlation of dRef against dLog, lowest lag on ties;
    // 0 with fewer than two differences on a side. Needs at least 5 pairs per lag.
    static int BestLag(const double* dRef, int d, const double* dLog, int e);
    // Drops logger readings or reference readings at both ends until both cover one span
    // (whole seconds), and humidity reference readings before the first temperature one.
    void TrimLoggerToRef(loggerStruct* recording = nullptr);
    // -1 moves refShift back by refStep, 1 forward; anything else does nothing.
    void ShiftRef(int direction);
    // Enabled areas with a logger window, lowest set point first, become the settings'
    // point sets (at most 32 each); fits them and marks the matching areas. Returns calNbPoint.
    int CalculateAdjust(settingStruct* settings);
    // Keeps the pass of a high-temperature logger: internal sensor when only the first
    // channel is shown, ambient when only the second is.
    void SaveSettingsHT(loggerStruct* recording, settingStruct* settings);

    // ---- certificate template and certificate PDF ----
    // Reads calRepPdfPath/fileName (group "Settings") into the template fields of settings;
    // a file that cannot be read reads as an empty one, and false (*error saying why:
    // missing, or no plain file within a template's bound).
    bool LoadCalRepPdfIniFile(const QString& fileName, settingStruct* settings, QString* error = nullptr);
    // Writes the template fields of settings to calRepPdfPath/fileName in the form the
    // loader reads back: pictures relative to the folder, lines from "Line_1" up to the
    // first empty one, older lines beyond them removed. False when it was not written.
    bool SaveCalRepPdfIniFile(const QString& fileName, settingStruct* settings);
    // Certificate of the recording's areas: "CalCert_<serial>_dd-MM-yy.pdf" and
    // "CalCert_<serial>_Latest.pdf" in calRepPdfPath. False, nothing written and the
    // reason in certError, after a libharu error or a failed save.
    bool CreateCalCertPdf(loggerStruct* logger, settingStruct* settings, QDate startDate, QDate endDate,
                          bool firstCal);
    // Certificate of the first calibration point with its acceptance row.
    bool CreateManualCalCertPdf(loggerStruct* logger, settingStruct* settings, QDate startDate, QDate endDate,
                                bool firstCal);
    void DrawTable(int x, int y, int width, const QString& title, int titleOffset, const QStringList& rows,
                   int fontSize, bool mono);
    // The JPEG at path with its top-left corner at (x, y), centred across the page for x -1.
    void DrawLogoFromResource(double x, double y, double scale, const QString& path);
    // Producer text of a certificate: "Brelvana Manager 1.26.01-%04X".
    static QString CertProducer(int counter);
    // Why the last certificate was not written; empty after a written one.
    QString certError;
    // Texts of the last certificate that its template places over one another (a line
    // over a line or over a table), one message each; the certificate is still written.
    QStringList certWarnings;
    // Drawing state of template lines and the document being written.
    int certLineX = 0, certLineY = 0, certLineSize = 0, certLineBold = 0, certLineUnderline = 0, certLineLink = 0;
    HPDF_Doc certPdf = nullptr;
    HPDF_Page certPage = nullptr;
    HPDF_Font certFontRegular = nullptr;
    HPDF_Font certFontBold = nullptr;
    HPDF_Font certFontMono = nullptr;
    int certLanguage = 3;  // interface language of the texts: Chinese and Japanese take their CID fonts
    int certPageWidth = 0;
    int certPageHeight = 0;

    // ---- report files ----
    // CalHomePath/name[_yyyyMMdd_hhmmss].csv: temperature areas, then the enabled
    // humidity areas. False, with the reason in fileError, when it was not written.
    bool SaveCalRepCsvFile(const QString& name, settingStruct* settings, bool stamped);
    // CalHomePath/<sensorId>[_stamp]_table.ini and the driver's point table (at most 32 pairs).
    bool SaveCalTable(loggerStruct* recording, settingStruct* settings, bool stamped);
    QString fileError;

    // ---- automatic certificate sequence, one step per timer tick ----
    int autoState = 0;
    int autoLoggerIndex = 0;
    int autoLoggerCount = 0;
    bool autoSequenceError = false;

public slots:
    void Timer();

protected:
    CMainApp* mainApp;
    QTimer* timer;

private:
    // ---- certificate writer (ccalreportcert.cpp) ----
    static void HPDF_STDCALL RecordCertError(HPDF_STATUS error, HPDF_STATUS detail, void* engine);
    HPDF_STATUS certHaruError = 0;
    // Keeps the first reason a certificate cannot be written.
    void CertFail(const QString& why);
    bool CertFontSize(int size, const QString& where);
    void DrawTemplateLine(int index, const QString& line, const loggerStruct* logger, QDate startDate, QDate endDate);
    // What a certificate's page holds, for the overlap check: each drawn template line's
    // box (from its place, its font's ascent and descent and its measured width) and each
    // table's (title and grid). line is -1 for a table.
    struct CertBox {
        QRectF rect;  // page points, y up
        int line;
        QString text;
    };
    QList<CertBox> certBoxes;
    // One warning for every template line that overlaps another line or a table.
    void CheckCertOverlaps();
    // Names, document, page, fonts, images and template lines; false without a document.
    bool BeginCertificate(loggerStruct* logger, settingStruct* settings, QDate startDate, QDate endDate);
    // Saves both files unless something failed; frees the document. True when written.
    bool FinishCertificate();
    // Check of the sequence: every enabled area within the accuracy; else the error state.
    bool AutoCheckAreas(const QList<calAreaStruct>& areas, const QList<bool>& enable, double accuracy);

    // ---- reference-instrument files (ccalreportref.cpp) ----
    ParsedReference refParsed;
    ParsedReference refHumParsed;
    // The time zone the parsed files and the hour conversions belong to, and the first
    // second of each local hour (day x 24 + hour) as converted in it.
    QByteArray refZone;
    QHash<qint64, qint64> refHourStarts;
    bool LoadReference(const QString& path, ParsedReference* parsed, QList<double>* times, QList<double>* values,
                       QList<SkippedLine>* skipped, QString* problem);
    bool ParseReference(InputFile* file, const QByteArray& head, bool whole, ParsedReference* parsed, QString* error);

    // ---- report graph (ccalreportplot.cpp) ----
    // The logger, reference and set-point window curves with their legend entries;
    // returns the two logger curves that lie above the windows (null when not drawn).
    QPair<QCPGraph*, QCPGraph*> AddReportCurves(loggerStruct* recording, QCustomPlot* plot, settingStruct* settings);
    void StyleReportAxes(QCustomPlot* plot, const settingStruct* settings);
    void FitReportRanges(loggerStruct* recording, QCustomPlot* plot);
};
