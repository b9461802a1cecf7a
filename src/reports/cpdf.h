#pragma once
// The report writer: every PDF of the program is drawn by a method of this class on
// top of libharu. One short-lived object per report or formatting job, with the
// application object as parent. The sources are split by concern:
//   cpdf.cpp          object, settings, document frame, footer, save, Producer rewrite
//   cpdflogos.cpp     the vector and the raster logo
//   cpdfboxes.cpp     titled boxes and their cell markup
//   cpdfalarmbox.cpp  the alarm indicator rows
//   cpdfformat.cpp    value formatters (no document needed)
//   cpdftext.cpp      the text primitive of every box and title
//   cpdfcolorbox.cpp  the data pages' column box with colour cells
//   cpdfboxcells.cpp  the column boxes' cells, read, then drawn column by column
//   cpdfdatarows.cpp  the data pages' row texts
//   cpdfdatapages.cpp the data-page loop and the data pages of every full report
//   cpdfv7lcdmufull.cpp the multi-sensor LCD full report, opening a saved report
//   cpdfsensorlines.cpp  box lines of the single-sensor LCD and box full reports
//   cpdfsensorfull.cpp   those two full reports
//   cpdfsensorgraph.cpp  their graph box, one or two curves
// Report creators add their own files beside these.
#include <hpdf.h>

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>

#include "cpdftextruns.h"
#include "multilogger.h"
#include "tablerecords.h"
#include "writtenfile.h"

#include <string>
#include <vector>

class CMainApp;
struct loggerStruct;
struct settingStruct;
struct CPdfV7MuVariant;
class Cv7Mu;
class QTableWidget;

class CPdf : public QObject
{
    Q_OBJECT
public:
    // parent: the application object. Without one (tools) the writer uses the
    // factory unit and language: Celsius, English.
    explicit CPdf(QObject* parent = nullptr);
    ~CPdf() override;

    // ---- state of the report being drawn ----
    CMainApp* app = nullptr;
    HPDF_Doc pdf = nullptr;           // set by a creator for one report
    HPDF_Page page = nullptr;         // current page: every drawing function uses it
    HPDF_Page pageFirst = nullptr;    // first page of a full report
    HPDF_Page pageSecond = nullptr;   // humidity page of the two-page templates
    HPDF_Font fontBold = nullptr;     // titles, bold cells, alarm texts
    HPDF_Font font = nullptr;         // box lines, footer
    HPDF_Font font3 = nullptr;        // statements only
    HPDF_Font fontItalic = nullptr;   // accuracy sentence of the LCD template
    int width = 0;                    // of the current page, whole points
    int height = 0;
    int titleSize = 10;               // box titles and alarm labels
    int lineSize = 8;                 // box lines
    int thirdSize = 0;                // statements only
    QString unit;                     // "°C" or "°F", fixed at construction
    QStringList markerList;           // graph marker texts of the last template
    bool latinText = false;           // graph captions English in Chinese and Japanese, as the page's labels
    bool templateCodes = false;       // a Chinese logger template: the phrase codes its firmware and locator know
    bool loggerTemplate = false;      // a single-sensor LCD or box logger template is being drawn

    // Settings of the application object, or the writer's defaults without one.
    const settingStruct& Settings() const;

    // ---- document frame ----
    // New document (sizes 10 and 8, libharu errors recorded); compressed: all streams.
    bool NewDocument(bool compressed);
    // A standard font in WinAnsiEncoding.
    HPDF_Font LoadFont(const char* name);
    // Adds a Letter landscape page (or takes the next reserved one), reads its size back
    // and makes it current.
    HPDF_Page NewPage();
    // Adds count pages at once, handed out by the next NewPage calls in turn.
    void ReservePages(int count);
    // Page-number footer "(p.N)" on the current page; adds no page.
    void AddPage();
    // Writes the document through libharu's memory stream and the door of kind, then
    // frees it whatever happened. False, with no file written, after a libharu error,
    // a refusal or a failed write. rewriteProducer: the Producer rewrite applied to the
    // bytes first.
    bool SaveDocument(const QString& path, bool rewriteProducer = false, WrittenFile::Kind kind = WrittenFile::Named);
    void FreeDocument();
    // First libharu error met by the current document (0 for none).
    HPDF_STATUS haruError = 0;
    HPDF_STATUS haruErrorDetail = 0;

    // ---- Producer rewrite ----
    // Rewrites a saved report in place of the file (FolderFile); false when it cannot
    // be read or written, the file then staying as it was.
    bool ReformatPdfForEmbeddedJpg(const QString& path);
    // The same on bytes, before the first zero byte only; lengths never change.
    // elapsed: "Elapsed" becomes "ELAPSED" too.
    static void RewriteProducer(QByteArray* bytes, bool elapsed = true);
    // The same on the first size bytes, all of them before any zero byte.
    static void RewriteBytes(char* data, int size, bool elapsed);
    // Only the Producer rewrite of a saved report, in place; false when it cannot be
    // read or written.
    bool SetDegreeInPdf(QString path);

    // The Producer rewrite of bytes that arrive in pieces: feed returns what can be
    // written, the same bytes RewriteProducer makes of the whole.
    class ProducerRewriter
    {
    public:
        explicit ProducerRewriter(bool rewrite) : active(rewrite) {}
        QByteArray feed(const char* data, int size, bool last);
        // The same without a copy: *ready points at the bytes to write (its count
        // returned), valid until the next call.
        int take(const char* data, int size, bool last, const char** ready);

    private:
        static constexpr int kKeep = 26;  // longest sought text, the library's Producer, less one
        bool active;
        QByteArray pending;
        int handed = 0;  // bytes at the front of pending handed out by the last take
    };

    // ---- logos ----
    void DrawBrelvanaLogo(int x, int y, int w, int h, bool frame);
    // The maker's vector logo with its web host caption and a link to the firm's site.
    void DrawLogo(int x, int y, int w, int h, bool frame);
    // The raster logo at its own pixel size; w, h and frame are not used.
    void DrawLogo_kPod(int x, int y, int w, int h, bool frame);
    // A JPEG picture of the resources at its own pixel size, top-left at (x, y), with a
    // link to the firm's site; also on the second page when asked (without a link
    // there). w and h are not used; a path that holds no JPEG picture draws nothing.
    void DrawLogoFromResource(int x, int y, int w, int h, QString resourcePath, bool alsoOnSecondPage);

    // ---- boxes ----
    void DrawGroupBox(int x, int y, int w, int h, QString title, QStringList lines, int c1, int c2, int c3,
                      int c4, int deviceType);
    void DrawGroupBoxMultiCol(int x, int y, int h, QString title, QStringList lines, int* widths, int count,
                              int deviceType);
    // A colour setting component 0..255 as a PDF component with two decimals, rounded down.
    static double SettingColor(int component);

    // ---- data pages: column box with colour cells, row texts ----
    // A column of rows: the last cell of a row (and the fifth of a longer row) is its
    // value colour "\tRRGGBB"; a row holding "--> " is bookmarked and drawn bold.
    void DrawGroupBoxColor(int x, int y, int w, int h, QString title, QStringList lines, int c1, int c2, int c3,
                           int c4, int deviceType);
    // A colour component 0..255 as a fraction with two decimals, rounded down.
    static float Col2F(int component);
    // A filled bookmark square of side size centred on (x, y).
    void DrawBookmark(int x, int y, int size);
    // Number, elapsed time, date and time, value and colour cells of a sample.
    static QString GetDataTableColor(loggerStruct* logger, const tableStruct& row, int index);
    static QString GetDataTable(loggerStruct* logger, const tableStruct& row, int index);
    static QString GetDataTable_kPod(loggerStruct* logger, const tableStruct& internalRow,
                                     const tableStruct& externalRow, int index);
    // Multi-sensor LCD rows: temperature, then humidity for humidity models.
    static QString GetDataTableColor_v7LcdMu(loggerStruct* logger, tableListStruct* table, int index);
    static QString GetDataTable_v7LcdMu(loggerStruct* logger, tableListStruct* table, int index);
    // The one cell builder: number, elapsed, date and time, value (and colour) cells.
    static QString DataRowText(int index, const tableStruct& row, bool colour);
    // "\t|\t" and a further value cell (and its colour cell).
    static void AppendDataCell(QString* text, const tableStruct& row, bool colour);
    static QString DataRowColourText(const QColor& colour);

    // Appends the data-table pages of a multi-sensor LCD recording to the document:
    // sizes 8 and 6 and WinAnsi Courier fonts from here on. Only the rows the table holds.
    void AddDataTable_v7LcdMu(loggerStruct* logger, tableListStruct* table);
    // The column title of those pages.
    QString LcdMuDataHeader(bool humidity) const;
    // The data pages of the single-sensor LCD and box reports: as many rows as both the
    // record count and the lists given hold.
    void AddDataTable(loggerStruct* logger, QVector<tableStruct> rows);
    void AddDataTable_kPod(loggerStruct* logger, QVector<tableStruct> internalRows, QVector<tableStruct> externalRows);
    // " #    Elapsed         Time" + the value titles, "°F" for "°C" in Fahrenheit.
    QString DataColumnTitle(const QString& values, bool dutchSpacing = false) const;

    // ---- alarm indicator rows ----
    void DrawAlarmBox(int x, int y, int w, int h, bool eh, bool hi, bool lo, bool el);
    void DrawAlarmBoxFull(int x, int y, int w, int h, bool eh, bool hi, bool lo, bool el);

    // ---- value formatters ----
    double C2F(double celsius) const;
    QString FormatTempToString(short hundredths) const;
    QString FormatDoubleTempToString(double celsius) const;
    QString FormatHumToString(short hundredths) const;
    // A text ending in the logger template's unit form ("\C", "\F") with the degree
    // unit the reports print ("°C", "°F"); any other text as it is.
    static QString ReportUnit(QString text);
    // Light in lux: the word taken unsigned, right-aligned in five characters.
    QString FormatLightToString(short value) const;
    QString FormatDateTimeToString(QDateTime duration) const;
    QString FormatDateTimeToStringFull(QDateTime duration) const;
    QString FormatDelay(int seconds, int multiplier) const;

    // ---- text ----
    // Shows the text at the current position of an open text object of the page, each
    // letter in a font that holds it (CPdfTextRuns): Latin-1 in the page's font, Polish
    // in the same face in CP1250, Chinese and Japanese characters in the language's CID
    // font, Vietnamese in the embedded font of the face's metrics. A Chinese logger
    // template draws the codes of the phrase table instead (TemplateRuns).
    void PageShowText(HPDF_Page page, QString text);
    // The width PageShowText gives the text at the page's current font and size.
    double PageTextWidth(HPDF_Page page, const QString& text) const;
    // The runs PageShowText draws for a text in the page's current font: one split to
    // measure and to draw a cell (not for a Chinese template: its codes are one string).
    QList<CPdfTextRuns::Run> PageRuns(const QString& text) const;
    // A box title that fits a box w points wide in the bold font at the title size: its
    // longest run of blanks shortened as far as needed, down to one blank.
    QString FitBoxTitle(QString title, int w) const;
    // What a Chinese logger template shows for a text whose font is current (a GBK CID
    // font): with phrases, the codes of the phrase table for the phrase it begins with
    // (and the value behind the description's and summary title's colon); any other text
    // letter by letter, ASCII as its byte and what GBK holds in its codes, both in the
    // current font, every other letter in the font of its face that holds it. A new
    // string at every kTextBreak.
    CPdfTextRuns::Runs TemplateRuns(HPDF_Font current, const QString& text, bool phrases) const;
    // Their width at size: HPDF_Page_TextWidth's product for each font's run of strings.
    static double TemplateRunsWidth(const CPdfTextRuns::Runs& runs, double size);
    // Whether the application's phrase table has codes for a phrase the text begins with.
    bool PhraseHeld(const QString& text) const;
    // Where PageShowText ends one string and starts the next one.
    static constexpr QChar kTextBreak = QChar(0x1F);
    // Where the text on each side may take a font of its own (one string when both take
    // the same): a placeholder behind a translated label stays in the page's font.
    static constexpr QChar kTextSegment = QChar(0x1E);
    // A user text (name, serial, description, short name) for a logger template: split
    // inside every sought text, "xx" and number pair, so the driver locates none in it.
    static QString GuardFieldText(QString text, const QStringList& sought);
    // The text utilities kept beside it.
    static QString Convert2gb18030(QString hexText, QByteArray& out);
    static QString ReplaceChar(QString text, QString before, QString after);

    // ---- multi-sensor LCD logger template ----
    // Writes the template the logger firmware fills in; the graph markers go into the
    // recording's driver. False, with no file at path, when it could not be written.
    bool Create_v7LcdMuPdf(loggerStruct* logger, QString path);
    // The template's graph box; returns the curve, histogram bar and bookmark marker
    // texts, then the light curve's marker when the light curve is drawn.
    QStringList DrawGraphBox_v7LcdMu(loggerStruct* logger, int x, int y, int w, int h, QString title, int* buffer,
                                     int count, int rangeLow, int rangeHigh, int channel, QString modelName);

    // ---- multi-sensor LCD full report ----
    // Writes the report of a recording of logger type 18 with its table rows; false,
    // with nothing written at path, when it could not be saved. Never opens it.
    bool Create_v7LcdMuFullPdf(loggerStruct* logger, tableListStruct* tableList, QString path,
                               WrittenFile::Kind kind = WrittenFile::Named);
    // Opens a saved report in the desktop's viewer.
    static void OpenPdf(QString path);

    // ---- multi-sensor LCD full report: line lists of its text boxes ----
    // "GMT:+530 DST ": sign, whole hours, quarter hours as minutes, daylight saving.
    static QString TimeZoneText(quint8 zone);
    // "3.12V - 100%": the voltage (10 mV units) and its stepped level.
    static QString BatteryText(int voltage) { return BatteryText(voltage, Battery::LcdMu); }
    QStringList LcdMuConfigurationLines(loggerStruct* logger, bool humidity);
    QStringList LcdMuAlarmLines(loggerStruct* logger, bool humidity);
    QStringList LcdMuSummaryLines(loggerStruct* logger, bool humidity);
    // The recorded graph of channel 0 (temperature, and light) or 1 (humidity); values and
    // the two ints after columns are not read; at most 1,024 columns.
    void DrawGraphBox_v7LcdMuFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int* values,
                                  int columns, int, int, int channel);

    // ---- multi-logger report and its raw dataset (cpdfmulti*.cpp, multilogger.h) ----
    // One report over several multi-sensor LCD recordings: envelope graphs, hot and cold
    // spots, statistics, data pages. The table widget is not read. False, with nothing
    // written at path, when nothing is selected or it could not be saved.
    bool Create_v7LcdMuFullMultiPdf(QTableWidget* table, QList<int>* selection, QList<loggerStruct>* recordings,
                                    QString path);
    // Its raw dataset: one row per instant of the common grid, one column per recording
    // and channel. False, with no file, when nothing is selected or it could not be written.
    bool SaveLoggerTxtFileMulti(QTableWidget* table, QList<int>* selection, QList<loggerStruct>* recordings,
                                QString path, int separatorIndex, int decimalIndex);
    // The dataset's text, "File Created at:" line included.
    QByteArray MultiDatasetText(const std::vector<loggerStruct*>& selected, const MultiLogger::multiCycleStruct& cycle,
                                int separatorIndex, int decimalIndex) const;
    // The recording's temperature or humidity sample closest to t, or NaN.
    static double GetClosestTemperature(const loggerStruct& logger, const QDateTime& t);
    static double GetClosestHumidity(const loggerStruct& logger, const QDateTime& t);
    // The combined graph of one channel: the band between the low and the high record.
    void DrawGraphBox_v7LcdMuFullMulti(loggerStruct* low, loggerStruct* high, int x, int y, int w, int h, QString title,
                                       int* values, int columns, int, int, int channel);
    // The statistics pages: one row per recording, the overall extremes marked.
    void AddMultiStatPages(const std::vector<loggerStruct*>& selected, const QList<MultiLogger::spotStruct>& highT,
                           const QList<MultiLogger::spotStruct>& lowT, const QList<MultiLogger::spotStruct>& highH,
                           const QList<MultiLogger::spotStruct>& lowH, bool humidity);
    struct multiStatStruct {
        QString serial;
        double minT = 1000000000.0, maxT = -1000000000.0, avgT = 0, mktT = 0;
        double minH = 1000000000.0, maxH = -1000000000.0, avgH = 0;
        int count = 0;
        int maxTSpot = 0, minTSpot = 0, maxHSpot = 0, minHSpot = 0;
        bool hasTemperature = false, hasHumidity = false;  // a value counted
    };
    QList<multiStatStruct> MultiStatRows(const std::vector<loggerStruct*>& selected, const QList<MultiLogger::spotStruct>& highT,
                                         const QList<MultiLogger::spotStruct>& lowT, const QList<MultiLogger::spotStruct>& highH,
                                         const QList<MultiLogger::spotStruct>& lowH, bool humidity) const;
    static QString MultiStatRowText(int number, const multiStatStruct& row, bool humidity);
    QString MultiStatHeader(bool humidity) const;

    // ---- single-sensor LCD and box full reports ----
    // Write the report of a recording of type 17 or 33 with its table rows; false, with
    // nothing written at path, when it could not be saved. Never open it.
    bool Create_v7LcdFullPdf(loggerStruct* logger, QVector<tableStruct> rows, QString path,
                             WrittenFile::Kind kind = WrittenFile::Named);
    bool Create_kPodPdfFull(loggerStruct* logger, QVector<tableStruct> internalRows, QVector<tableStruct> externalRows,
                            QString path, WrittenFile::Kind kind = WrittenFile::Named);
    // Their graph boxes: the curve (both curves for the box) into the column buffer of
    // at least columns entries; the last two ints are not read.
    void DrawGraphBox_v7LcdFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int* buffer,
                                int columns, int, int);
    void DrawGraphBox_kPodFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int* buffer,
                               int columns, int, int);
    // The image fields they show, from either model (cpdfsensorreport.h).
    struct SensorReport;
    // Line lists of their text boxes, from the recording's image.
    QStringList SensorConfigurationLines(loggerStruct* logger);
    QStringList SensorAlarmLines(loggerStruct* logger);
    QStringList SensorSummaryLines(loggerStruct* logger);
    // Texts of the status word, as untranslated sources (null: none). State and start
    // cause: the last set bit wins; stop cause: the first that applies.
    static const char* StateSource(quint32 status);
    static const char* StartCauseSource(quint32 status);
    static const char* StopCauseSource(quint32 status);
    // "%d%% %d/%d" of the records and the capacity; a capacity of 0 shows 0 %.
    static QString MemoryText(int records, int capacity);
    // The loggers' battery rules, from the voltage in 10 mV units.
    enum class Battery { LcdMu, Lcd, Box, Mu };
    static QString BatteryText(int voltage, Battery rule);
    // A y-axis label of the single-sensor reports: "+%d" from 1 to 99, else "%2d".
    static QString SensorAxisLabel(int value);

    // ---- multi-use logger template (cpdfv7mutemplate.cpp) ----
    // Writes the template the logger firmware fills in; the graph markers go into the
    // recording's driver. False, with no file at path, when it could not be written.
    bool Create_v7MuPdf(loggerStruct* logger, QString path);
    // The texts a user text of the template must not hold whole.
    static QStringList MuTemplateSoughtTexts(const Cv7Mu& driver);

    // ---- multi-use full report (cpdfv7mufull.cpp, cpdfv7mufullgraph.cpp) ----
    // Writes the report of a recording of logger type 16 with its table rows; false,
    // with nothing written at path, when it could not be saved. Never opens it.
    bool Create_v7MuFullPdf(loggerStruct* logger, tableListStruct* tableList, QString path,
                            WrittenFile::Kind kind = WrittenFile::Named);
    // The recorded graph of channel 0 or 1; values and the two ints after columns are not read.
    void DrawGraphBox_v7MuFull(loggerStruct* logger, int x, int y, int w, int h, QString title, int* values,
                               int columns, int, int, int channel);
    // The data pages and their rows: the second channel's value for humidity or the ambient sensor.
    void AddDataTable_v7Mu(loggerStruct* logger, tableListStruct* table);

    // ---- multi-use full report: line lists of its text boxes (cpdfv7mulines.cpp) ----
    QStringList MuConfigurationLines(loggerStruct* logger, bool second);
    QStringList MuAlarmLines(loggerStruct* logger, bool second);
    QString MuSummaryTitle() const;
    QStringList MuSummaryLines(loggerStruct* logger, bool second, bool flagHTFull, bool flagCalChamber);
    // A count of samples as a duration at the recording's interval.
    QString MuSamplesText(loggerStruct* logger, qint64 samples) const;

    // ---- single-sensor LCD and box logger templates (cpdfloggertemplate.cpp) ----
    // The template the logger firmware fills in; the graph markers go into the driver.
    // Empty on success, else why no file was written (none is left at path).
    QString Create_v7LcdPdf(loggerStruct* logger, QString path);
    // The box logger's template; its graph markers, or an empty list when no file was written.
    QStringList Create_kPodPdf(loggerStruct* logger, QString path);
    // The templates' placeholder graph boxes (cpdftemplategraph.cpp): the curve, first
    // histogram bar and first bookmark square marker texts; empty for a range that is
    // none or no buffer.
    QStringList DrawGraphBox_v7Lcd(int x, int y, int w, int h, QString title, int* values, int count, int low,
                                   int high);
    QStringList DrawGraphBox_kPod(int x, int y, int w, int h, QString title, int* values, int count, int low,
                                  int high);

    // ---- statements of accuracy (cpdfstatement.cpp) ----
    // One logger's or a lot's statement; false, with no file at path, when not saved.
    bool CreateStatement(QString device, QString serial, QString date, QString path, unsigned short firmware);
    bool CreateStatementLot(QString device, QString serials, QString date, QString path);
    // The accuracy table: rows of three cells, header first; at most 11 columns.
    void DrawStatementGroupBoxMultiCol(int x, int y, int h, QStringList rows, int* widths, int count, int size);
    // Its rows by the model name (and, single statement only, the firmware word).
    static QStringList StatementTable(const QString& name, unsigned short firmware, bool lot, QVector<int>* widths);
    // A lot's serial list as lines of 12, then 17 serials.
    static QStringList StatementSerialLines(QString serials);

    // ---- production documents (cpdfproduction.cpp, cpdfdocuments.cpp) ----
    // One page each for a recording; false, with no file at path, when not saved.
    // The quality report's record is the newest production-log line of the logger;
    // the heat report does not read it.
    bool CreateQualityReport(loggerStruct* logger, QString record, QString path);
    bool CreateHeatReport(loggerStruct* logger, QString record, QString path);
    // What a document puts on the production page: its box, and what it draws after it.
    struct ProductionDocument {
        QString title;  // the creation time is appended
        QStringList lines;
        std::array<int, 4> columns = {0, 0, 0, 0};
        std::function<void()> afterBox;
    };
    bool CreateProductionPage(loggerStruct* logger, const ProductionDocument& document, const QString& path);
    // The sixteen "Specification & Configuration" lines; none outside the three families.
    QStringList ProductionConfigurationLines(loggerStruct* logger);
    static QString ProductionDeviceType(int loggerType, const QString& name, quint32 status);
    // Linear battery level from the family's empty voltage up to 3.00 V (10 mV units).
    static QString ProductionBatteryText(int voltage, bool multiSensorLcd);
    QString ProductionRangeText(int low, int high) const;
    // The quality report's box lines from a production-log line; none for a short one.
    static QStringList QualityLines(loggerStruct* logger, QString record);
    // "Pass", "Fail" or "-" from the record's success column.
    static QString QualityCheck(const QStringList& columns);
    // The measured values of the results column ("T=... H=... ...").
    static void QualityResults(const QString& results, QString* temperature, QString* humidity);

private:
    static void HPDF_STDCALL RecordError(HPDF_STATUS error, HPDF_STATUS detail, void* writer);
    // The text runs of the current document, made again for a new one.
    CPdfTextRuns& TextRuns() const;
    mutable std::unique_ptr<CPdfTextRuns> textRuns;
    // Pages of the current document handed out so far, and those made ahead.
    unsigned pageCount = 0;
    QList<HPDF_Page> reservedPages;
    bool Chinese() const;
    // A box logger's graph title: it carries the legend of its two curves.
    static bool IsDescriptionTitle(const QString& title);
    // A report page's date format: as given (day first), year first in Japanese, so a
    // page shows one date form.
    QString PageDate(QString dayFirst) const;
    // A date the logger stores as day, month and two-digit year, in the page's form.
    QString StoredShortDate(int day, int month, int year) const;
    // Shared by both boxes: the box-logger legend of a "Description:" title.
    struct LegendLine {
        double r, g, b, width;
    };
    static LegendLine SettingLegendLine(const QColor& color, int width);
    void DrawBoxLegend(int x, int y, const LegendLine& first, const LegendLine& second);
    // Grey title band (when there is a title) and frame of a box.
    void DrawBoxFrame(int x, int y, int w, int h, const QString& title, int band);
    void DrawBoxRule(int x, int top, int bottom);
    // The text's Latin-1 bytes when PageShowText would draw exactly those in font;
    // false otherwise.
    bool PlainLatin1(const QStringRef& text, QByteArray* bytes, HPDF_Font font) const;
    // The same in a font known to be plain, refusing a cell that holds markup ("[").
    static bool PlainCellBytes(const QStringRef& text, QByteArray* bytes);
    // Whether a letter is one of such a cell's bytes.
    static bool PlainCellByte(ushort u)
    {
        return u != 0 && u <= 0xFF && u != '[' && u != kTextBreak.unicode() && u != kTextSegment.unicode() && u != '\t';
    }

    // The column boxes read every cell first, then draw them column by column: down a
    // column each cell is one "next line and show" where a cell each row needs a move
    // and a show. The font, size and fill a cell is read with are those the page would
    // have had, had the cells been drawn row by row as they were read.
    struct CellPen {
        HPDF_Font font = nullptr;
        HPDF_REAL size = 0;
        HPDF_RGBColor fill{0, 0, 0};
    };
    struct BoxCell {
        static constexpr int kShort = 24;
        int column = 0;
        // Plain: 0 when its bytes, zero-ended, are in shortBytes, else one past where
        // they start in boxCellBytes. Otherwise -1 - its text's place in boxCellTexts.
        int bytes = 0;
        double x = 0, y = 0;
        CellPen pen;
        char shortBytes[kShort];
    };
    struct BoxText {
        QString text;  // drawn through ShowLatin1 or PageShowText
        bool latin1 = false;
    };
    CellPen PagePen() const;
    // Sets the pen's size smaller as FitTextSize does the page's; returns whether it did.
    static bool FitPenSize(CellPen* pen, double wide, double room);
    // The width PageTextWidth would give with the pen's font and size.
    double PenTextWidth(const CellPen& pen, const QString& text) const;
    // The width HPDF_Page_TextWidth would give, with the pen's size, of a width in the
    // font's units.
    static double PenUnitsWidth(const CellPen& pen, HPDF_UINT units);
    // A cell's width in its single-byte font's units: the sum of its letters' widths
    // (libharu adds them so), each letter's asked of the font once a document.
    HPDF_UINT BytesUnits(HPDF_Font font, const char* bytes, int size);
    // At least BytesUnits, found without reading the bytes: size letters of the widest.
    HPDF_UINT BytesUnitsBound(HPDF_Font font, int size)
    {
        // Past 16 bits each, the product could wrap: then the largest bound.
        const HPDF_UINT widest = WidthsOf(font).widest;
        if (size > 0xFFFF || widest > 0xFFFF)
            return std::numeric_limits<HPDF_UINT>::max();
        return widest * HPDF_UINT(size);
    }
    struct ByteWidths {
        HPDF_Font font = nullptr;
        HPDF_UINT units[256];
        HPDF_UINT widest = 0;  // the widest letter's
    };
    const ByteWidths& WidthsOf(HPDF_Font font);
    std::vector<std::unique_ptr<ByteWidths>> byteWidths;
    // A cell read: plain bytes (kept until the box is drawn), or a text.
    BoxCell& NewBoxCell(int column, double x, double y, const CellPen& pen);
    void AddPlainCell(int column, double x, double y, const CellPen& pen, const char* bytes, int size);
    void AddTextCell(int column, double x, double y, const CellPen& pen, const QString& text, bool latin1);
    // Draws the cells read, in the open text object, column by column (rows line
    // apart), then leaves the page's pen as last: as after the last cell read.
    void ShowBoxCells(int line, const CellPen& last);
    // HPDF_Page_ShowTextNextLine of a cell's bytes (not empty) as libharu does it, the
    // font's widths by byte given (WidthsOf): what it writes appended to pending, to be
    // written into the page (FlushNextLines) before anything else is drawn on it. False,
    // nothing done, where the page's font or state asks for libharu itself.
    bool ShowNextLine(const char* bytes, const HPDF_UINT* units, std::string* pending);
    void FlushNextLines(std::string* pending);
    std::string boxNextLines;
    std::vector<BoxCell> boxCells;
    std::string boxCellBytes;
    std::vector<BoxText> boxCellTexts;
    int boxColumns = 0;  // one past the highest column read
    std::vector<int> boxCellOrder;  // column starts, then the cells in drawing order

    // A sample's row of a data page: its value, and a second one when the row has it.
    struct DataRow {
        int index = 0;
        const tableStruct* first = nullptr;  // none: an empty line
        const tableStruct* second = nullptr;
    };
    // The row as one line of cells ("\t|\t" between them), with colour cells when asked.
    static QString DataRowLine(const DataRow& row, bool colour);
    // Number, elapsed time, date and time of a sample as Latin-1 cells.
    // Kept from row to row, the date of the day before is not made again, nor the
    // previous row's number and day count: the number is counted on in its digits.
    struct FixedCells {
        char text[3][48];
        int size[3];
        int index = -1;                // the row whose five-digit number text[0] holds
        qint64 elapsedDay = kNoDay;    // the day count, 0 to 999, text[1] begins with
        int elapsedTime = -1;          // and the seconds into that day it ends with
        qint64 day = kNoDay;  // the local day whose date text[2] begins with
        int localTime = -1;   // and the seconds into that day it ends with
        static constexpr qint64 kNoDay = std::numeric_limits<qint64>::min();
    };
    static void DataFixedCells(int index, const tableStruct& row, FixedCells* cells);
    // Whether PlainLatin1 can hold a text in font.
    bool PlainFont(HPDF_Font font) const;
    // What the boxes read of a row's value text, in one reading of it.
    struct ValueCell {
        static constexpr int kBytes = 30;
        bool rule = false;   // holds the cell rule "|"
        bool arrow = false;  // holds a bookmark's arrow "--> "
        bool plain = false;  // trimmed, its Latin-1 bytes as PlainCellBytes takes them
        int size = 0;
        char bytes[kBytes];
    };
    static void ReadValueCell(const QString& text, ValueCell* cell);

    // The colour box (DrawGroupBoxColor) read line by line, or row by row from the
    // samples' numbers: its cells are the ones the row's line splits into.
    struct ColourBox {
        static constexpr int kColumns = 5;
        int x = 0, y = 0, ts = 0, ls = 0;
        int start[kColumns] = {};
        double room[kColumns] = {};
        int first[3] = {0, 0, 0};   // the colours of the value cells
        int second[3] = {0, 0, 0};
        CellPen pen;
        HPDF_Font current = nullptr;
        QByteArray bytes;
        bool plain[2] = {false, false};  // regular, bold
        FixedCells fixed;
        // Per column, the last pen and length known to fit at the widest letters.
        struct Fits {
            HPDF_Font font = nullptr;
            HPDF_REAL size = 0;
            int length = -1;
        } fits[kColumns];
        // A value cell's fill, made again only when its colour changes.
        int filled[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
        HPDF_RGBColor fills[2] = {};
        const HPDF_RGBColor& FillOf(int v, const int* rgb)
        {
            if (!std::equal(rgb, rgb + 3, filled[v])) {
                std::copy(rgb, rgb + 3, filled[v]);
                fills[v] = {HPDF_REAL(rgb[0] / 255.0), HPDF_REAL(rgb[1] / 255.0), HPDF_REAL(rgb[2] / 255.0)};
            }
            return fills[v];
        }
        int StartOf(int j) const { return start[j < kColumns ? j : kColumns - 1]; }
        double RoomOf(int j) const { return room[j < kColumns ? j : kColumns - 1]; }
        int Baseline(int i) const { return y + 2 - 2 * ts - ls * i; }
    };
    void BeginColourBox(ColourBox* box, int x, int y, int w, int h, const QString& title, int c1, int c2, int c3,
                        int c4);
    void AddColourLine(ColourBox* box, int i, QString line);
    void AddColourRow(ColourBox* box, int i, const DataRow& row);
    void AddColourCell(ColourBox* box, int i, int j, const QStringRef& cell, bool* bold);
    void AddColourBytes(ColourBox* box, int i, int j, const char* bytes, int size, bool bold);
    // The same for the multi-column box (DrawGroupBoxMultiCol).
    struct ColumnBox {
        static constexpr int kShapes = 6;
        int x = 0, y = 0, ts = 0, ls = 0, total = 0;
        QVector<int> edge;
        CellPen pen;
        QByteArray bytes;
        bool plain[2] = {false, false};
        FixedCells fixed;
        bool roomKnown[kShapes] = {};
        double roomStart[kShapes] = {};
        double roomOf[kShapes] = {};
        double StartOf(int k) const;
        int Baseline(int i) const { return y + 2 - 2 * ts - ls * i; }
    };
    void BeginColumnBox(ColumnBox* box, int x, int y, int h, const QString& title, const int* widths, int count,
                        int deviceType);
    void AddColumnRow(ColumnBox* box, int i, const DataRow& row);
    void AddColumnCell(ColumnBox* box, int i, int k, const QStringRef& cell, bool* bold);
    void AddColumnBytes(ColumnBox* box, int i, int k, const char* bytes, int size, bool bold);
    // The language the text primitive draws in: English in WinAnsi-only templates.
    int TextLanguage() const;
    // One text object at (x, y): through PageShowText, or through ShowLatin1.
    void DrawBoxText(double x, double y, const QString& text, bool latin1);
    // A cell's text at (x, y), set smaller when wider than room (FitTextSize); returns
    // whether it was.
    bool DrawCellText(double x, double y, const QString& text, double room, bool latin1);
    // The same inside the page's open text object.
    bool ShowCellText(double x, double y, const QString& text, double room, bool latin1);
    // Moves the open text object's line start to (x, y) on the page.
    void MoveTextTo(double x, double y);
    // Font and fill of a cell; a cell starting with "[B]" makes the rest of the line bold.
    void SetCellFont(QString* text, bool* bold);
    // Reads "[RGBr,g,b]" at the start of text into the fill; black when unreadable.
    // Returns the text after the first "]".
    QString ApplyColorPrefix(const QString& text);
    // The same into fill, the page untouched.
    static QString ReadColorPrefix(const QString& text, HPDF_RGBColor* fill);
    // Sets the page's current font smaller when a text wide points at its size would
    // not fit in room points, so that a long label (a translation) ends before its
    // column's rule. Returns whether it did.
    bool FitTextSize(double wide, double room);
    // Room for a cell starting at start: up to 1 point before the first of the rules
    // (x + offset, offsets not 0) right of it, or before the box's right edge x + w.
    static double CellRoom(int x, int w, const int* offsets, int count, double start);
    void DrawAlarmRow(int x, int y, int w, const bool lit[5], bool forTemplate);
    // One text object whose text is centred on x (start truncated when asked).
    void ShowCentred(const QString& text, double centre, double y, bool truncate, bool latin1);
    // A text that needs no phrase codes at the current text position, a new string at
    // every kTextBreak: through PageShowText, or as Latin-1 bytes in a Chinese template.
    void ShowLatin1(const QString& text);
    static QString LcdMuDataRow(loggerStruct* logger, tableListStruct* table, int index, bool colour);
    // Frame, captions, axis title, axes, labels and grids shared by the graph boxes.
    struct GraphFrame {
        int x = 0, y = 0, w = 0, h = 0;
        int base = 0, height = 0, divisions = 1;
        QString title, histogramMax, histogramRange, axisTitle;
        bool light = false;
        std::function<QString(int)> leftLabel;  // a null text: no label
        int leftLabelX = 0;
        std::function<QString(int)> timeLabel, dateLabel;
        // Both from one instant per label, found once (a local time costs a time
        // zone look-up); the time as "hh:mm:ss", the date in dateFormat.
        void LabelInstants(const std::function<QDateTime(int)>& at, const QString& dateFormat);
        // Label i at start plus i twelfths of the span to end (as the loggers'
        // CalculateGraphDateTime): the span's two instants are made once, not per label.
        void LabelSpan(const QDateTime& start, const QDateTime& end, const QString& dateFormat);
        bool truncateTimeLabels = false;
        int deviceType = 18;
        // The plot's left edge from x, the time labels' pitch, and the histogram's
        // column with its texts ("#Readings"): the multi-logger graph is wider.
        int plotLeft = 100;
        int timePitch = 50;
        bool histogram = true;
    };
    void DrawGraphFrame(const GraphFrame& frame);
    // The multi-sensor LCD graphs' axis title and left labels of a channel (temperature
    // with light, or humidity), the temperature labels at labelX, humidity's 4 further.
    void LcdMuChannelAxis(GraphFrame& frame, int channel, bool light, bool humidityRecorded, int yMin, int yStep,
                          int labelX) const;
    // The multi-sensor LCD full report's frame of a channel's graph, its labels from the driver.
    void DrawLcdMuFullFrame(loggerStruct* logger, int x, int y, int w, int h, const QString& title, int channel);
    // What is drawn between the two is clipped to the plot rectangle, so that no curve
    // leaves it; the end restores the graphics state (colours, line width) of the begin.
    void BeginPlotClip(int left, int bottom, int width, int height);
    void EndPlotClip();
    // A count of samples as a duration at the recording's interval.
    QString LcdMuSamplesText(loggerStruct* logger, qint64 samples) const;
    // The full report's fonts of its first or its humidity page, by the language.
    void LoadFullReportFonts(bool firstPage);
    void DrawLcdMuFullPage(loggerStruct* logger, bool humidity);
    void DrawMuTemplatePage(loggerStruct* logger, const CPdfV7MuVariant& variant, bool second);
    // The accuracy sentence, then the traceability line and certificate link.
    void DrawMuFootText(const CPdfV7MuVariant& variant, const QString& sentence, const QString& shownSerial);
    // The multi-use full report's parts.
    void LoadMuFullFonts(bool firstPage);
    void DrawMuFullPage(loggerStruct* logger, bool second, bool flagHTFull, bool flagV6Full);
    static bool MuTwoTemperatures(loggerStruct* logger);
    // The parts of the template.
    void LoadTemplateFonts(bool registerFonts);
    // Whether the first page of a two-page template drew an embedded font: its data
    // would stand before the second page's content, which the field locator reads up to
    // the first zero byte and within 64 KiB. The template is then drawn again with both
    // pages made first.
    bool TemplateNeedsPagesFirst() const;
    void DrawLcdMuTemplatePage(loggerStruct* logger, bool humidity);
    // Its parts: the rows of its three boxes and its accuracy sentence.
    struct LcdMuTemplateTexts;
    QStringList LcdMuTemplateConfiguration(loggerStruct* logger, bool humidity, const LcdMuTemplateTexts& texts) const;
    QStringList LcdMuTemplateAlarms(loggerStruct* logger, bool humidity) const;
    QStringList LcdMuTemplateSummary(loggerStruct* logger, bool humidity, const QDate& today) const;
    QString LcdMuTemplateSentence(loggerStruct* logger, bool humidity, const QString& name) const;
    // The foot sentence, then the certificate or statement link line.
    void DrawLcdMuFootLines(loggerStruct* logger, const QString& sentence, const QString& shownSerial);
    // The italic foot sentence at (39, 32); returns where it ends.
    HPDF_Point DrawFootSentence(const QString& sentence);
    // A foot line that starts at x and would run past the page's right margin is set
    // smaller, at the page's current font, so that it ends inside the page.
    void FitFootLine(double x, const QString& text);
    static constexpr int kFootMargin = 20;
    // A lead text, then "#" + serial in blue carrying the link (none when invalid).
    void DrawFootLink(HPDF_Point at, const QString& lead, const QString& shownSerial, const QUrl& link);
    struct LoggerTemplate;
    QString WriteLoggerTemplate(const LoggerTemplate& t, loggerStruct* logger, const QString& path);
    // The template's parts: the rows of its three boxes, its foot lines.
    QStringList LoggerTemplateConfiguration(const LoggerTemplate& t) const;
    QStringList LoggerTemplateAlarms(const LoggerTemplate& t) const;
    QStringList LoggerTemplateSummary(const LoggerTemplate& t) const;
    QString LoggerTemplateSentence(const LoggerTemplate& t) const;
    void DrawLoggerTemplateFoot(const LoggerTemplate& t);
    QStringList DrawTemplateGraph(bool box, int x, int y, int w, int h, const QString& title, int* values,
                                  int count, int low, int high);
    // The graph's frame, captions, histogram texts and axis title.
    void DrawTemplateGraphCaptions(bool box, int x, int y, int w, int h, const QString& title);
    // A template label: translated, except in Chinese and Japanese (WinAnsi fonts).
    QString TemplateLabel(const char* source) const;
    // A label of the multi-use and multi-sensor LCD templates: translated, except in
    // Japanese (WinAnsi fonts, and a locator that seeks Latin text) and in Chinese where
    // the phrase table has no phrase the translation begins with (CMainApp::TemplatePhrase).
    QString MultiTemplateLabel(const char* source) const;
    // A text of a logger template that no driver seeks (legends, captions): in the words
    // of the page's labels, translated where they are, English where they are.
    QString TemplateText(const char* source) const;
    // The words of a multi-use page's foot sentences: MultiTemplateLabel's in a Chinese
    // or Japanese template, translated otherwise.
    std::function<QString(const char*)> FootWords() const;
    static SensorReport SensorReportOf(loggerStruct* logger);
    void DrawSensorGraph(loggerStruct* logger, int x, int y, int w, int h, const QString& title, int* buffer,
                         int columns);
    void DrawSensorFootLines(const SensorReport& r);
    bool WriteSensorReport(loggerStruct* logger, const QVector<tableStruct>& rows, const QVector<tableStruct>& rows2,
                           const QString& path, WrittenFile::Kind kind);
    // The multi-logger report's fonts by the language; italic too when asked.
    void LoadMultiFonts(bool italic);
    void DrawMultiChannelPage(const std::vector<loggerStruct*>& selected, const MultiLogger::multiCycleStruct& cycle,
                              int channel, loggerStruct* low, loggerStruct* high,
                              const MultiLogger::extremeSpotsStruct& spots, const QString& datasetName);
    // One loop for every report's data pages: rows of samples 92 to a column.
    struct DataPages {
        int samples = 0;
        int columnsPerPage = 4;
        int left = 25, step = 185;    // column x = left + step * column
        int footerX = 25;
        QString footer;               // the page's information line
        QString title;                // column title
        bool colour = true;           // colour box, else the multi-column box
        int widths[5] = {25, 50, 75, 30, 0};
        int boxWidth = 180;
        int deviceType = 17;
        // One value a row: its column fits a seven-figure value ("-112.00") at the line
        // size, four points off the frame; four such boxes side by side inside the page.
        void OneValue()
        {
            left = 22;
            step = 188;
            boxWidth = 184;
            widths[3] = boxWidth - widths[0] - widths[1] - widths[2];
        }
    };
    // Row i holds first[i] and, where second is given and holds it, (*second)[i].
    void DrawDataPages(const DataPages& layout, const QVector<tableStruct>& first,
                       const QVector<tableStruct>* second = nullptr);
    // The statements' shared parts.
    bool StartStatement();
    void StatementText(double x, double y, const QString& text);
    void DrawStatementBody(const QString& device, int top, const QStringList& rows, const QVector<int>& widths);
    bool FinishStatement(const QString& path);
};
