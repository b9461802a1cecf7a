#pragma once
// Driver of the multi-sensor LCD logger (device type 18): finds its volume, reads
// and rewrites its data file, decodes its recording, talks to it through its
// command file and keeps its recording files on the computer. Operations return
// results and never show messages; the callers report.
#include "cpdffieldlocator.h"
#include "driverhost.h"
#include "firmwarestruct.h"
#include "imagetext.h"
#include "loggerstruct.h"
#include "tripstruct.h"
#include "v7lcdmuimage.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QHash>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;
namespace Ui {
class MainWindow;
}

class Cv7LcdMu : public QObject, public HostedDriver
{
    Q_OBJECT
public:
    explicit Cv7LcdMu(QObject* parent = nullptr);
    ~Cv7LcdMu() override;

    // ---- clock records, durations, units ----
    QDateTime Rtcc2DateTimeControl(v7LcdMuRtccTimeDate rtcc) const;
    v7LcdMuRtccTimeDate DateTimeControl2Rtcc(const QDateTime& t) const;
    QDateTime Sec2TimeControl(int seconds) const;
    int DateTimeControl2Sec(const QDateTime& t) const;
    QDateTime Minute2TimeControl(int minutes) const;
    int DateTimeControl2Minute(const QDateTime& t) const;
    int TimeControl2Sec(const QTime& t) const;
    double C2F(double celsius) const;
    double F2C(double display) const;
    static quint8 Hex2Dec(quint8 bcd);
    static quint8 Dec2Hex(quint8 value);

    // ---- memory image ----
    void PopulateNewLog(const QString& model);
    void Copy_image2imageCopy();
    bool Compare_image2imageCopy() const;
    void Save_image();
    void Restore_image();
    // Words recorded per sample instant, from the status channel bits.
    static quint32 WordsPerRecord(quint32 status);
    // Header of the data file on the volume: 1,024 bytes from firmware word 276 on.
    int HeaderSize() const;
    // Where the recorded words begin in rawData (the volume's header, or a recording file's).
    int DataOffset() const { return dataOffset; }

    // ---- recording record ----
    void CopyV7Lcd2Log(loggerStruct* log);
    // The image's texts as they were written: Latin-1, the user stamp too.
    static LoggerTexts TextsOf(const v7LcdMuImage& image);
    QString Serial() const { return TextsOf(image).serial; }
    // The configuring user's name as the logger keeps it: spelled in Latin-1
    // (UserName, as its PDF prints it), its first ten letters in the image (UserStamp).
    static constexpr int UserStampLength = 10;
    QString UserName() const;
    QString UserStamp() const { return UserName().left(UserStampLength); }
    void CopyAlarmV7Lcd2Log(loggerStruct* log);
    void ManageDescriptionName(loggerStruct* log, const QString& text);

    // ---- volume and data file ----
    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    bool PatchStopTimeError();
    void EraseCalibrationSettings();
    void MeasureBatteryCapacity();
    bool Save2Logger(const QString& path);
    bool SavePdf2Logger(const QString& pcPdfPath, const QString& path);
    bool CopyPdfLogger2PC(const QString& path, const QString& destination);
    bool ComparePdfFiles(const QString& path, const QString& pcPdfPath);
    QDateTime CreateStartTimeFromVirginLogger(loggerStruct* log);
    quint16 RecoverMode();
    // The logger PDF beside a data file: only the ".VTD"/".LRX" suffix changes.
    static QString PdfPathOf(const QString& dataFilePath);

    // ---- recording file on the computer ----
    // Written whole through the door of kind: the file the user picked, or a file the
    // program names in a folder the user chose.
    // holds: what the name must still hold (the file this recording was read from or
    // last written to there, for a comment saved into it; nothing, for a name found free).
    bool SaveLoggerFile(const QString& path, WrittenFile::Kind kind = WrittenFile::Named,
                        const WrittenFile::NameHolds& holds = {});
    // The bytes SaveLoggerFile writes; empty when they cannot be made.
    QByteArray RecordingFileBytes() const;
    bool LoadLoggerFile(const QString& path, bool keepWhole = false);
    // The same from the bytes of a recording file.
    bool LoadLoggerBytes(const QByteArray& data, bool keepWhole);
    void SetReassessment();

    // ---- decoding, alarms, trips ----
    void FillData(loggerStruct* log, bool fromStart);
    void PatchValMinAvgMax(loggerStruct* log);
    void AlarmManager(loggerStruct* log);
    void AlarmHumManager(loggerStruct* log);
    void ReassessAlarmAndStats(loggerStruct* log);
    void ManageTripTPX(loggerStruct* log);
    void SelectTripTPX(loggerStruct* log, int ignored, int trip);
    void RecalculateMinMaxTPX(loggerStruct* log, int trip);
    // The trip this recording shows (the last SelectTripTPX), -1 while it shows the
    // whole: a recording file saved of it holds that trip alone.
    int selectedTrip() const { return shownTrip; }
    // Set aside while the whole recording is written (RecordedTrip::Whole).
    int shownTrip = -1;

    // ---- command file and live values ----
    bool SaveCmd2Logger(const QString& path, const QString& command);
    bool SyncRTC(loggerStruct* log);
    bool StopLogger(loggerStruct* log);
    bool TurnOffLogger(loggerStruct* log);
    bool SendRefreshLogger(loggerStruct* log);
    bool SendRtdCalLogger(loggerStruct* log, bool reference);
    bool SendResetRtdRefCur(loggerStruct* log, bool reference);
    bool SendAdminModeLogger(loggerStruct* log, bool on);
    bool ReadLoggerCMD(const QString& path);
    bool CheckLoggerRTC();
    QString FormatTempToString(double celsius) const;
    QString FormatHumToString(double humidity) const;

    // ---- firmware images and upgrade ----
    // HEX file into the 129,024-byte image (hardware 1 and below), saved as ".vkx".
    bool Hex2Bin(const QString& path);
    // HEX file into the 348,160-byte PIC24 image (hardware 2 and above), saved as ".vkx".
    bool Hex2BinPIC24(const QString& path);
    // Version record of a ".hex" or ".vkx" file for a logger of that hardware version;
    // false (record unchanged) when the file holds no valid image of that kind.
    bool ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware);
    // Checks the ".vkx" image against this logger before anything is written, then
    // sends the update command and transfers the image.
    bool UpgradeFirmware(const QString& path, quint8 hardware);
    // Why the last firmware operation failed; empty after a success.
    QString firmwareError;
    // ---- logger PDF field location ----
    quint32 SetPdfFileNameAndSize(const QString& path);
    bool LocatePdfField(const QString& path);
    bool ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width,
                         quint16 from);
    static QString ReplaceCharInText(const QString& text, const QString& escape, const QString& letter,
                                     int limit);
    QDateTime ExtractDateTimeFromPdf(const QString& dataFilePath) const;

    // ---- logger PDF graph and histogram data (channel 0 temperature, 1 humidity) ----
    void CalculateGraphPdf(int channel);
    void CreateHistPdf(loggerStruct* log, int channel);
    int GetDataMinMaxForGraph(loggerStruct* log, int column, int channel, int* minHeight, int* maxHeight);
    // The multi-logger graph: 650 columns, the axis range on the 360 points of its ticks.
    // hasValue, when given, tells whether the column holds any sample (a column of none
    // has the heights 0, as one on the axis minimum).
    int GetDataMinMaxForGraphMulti(loggerStruct* log, int column, int channel, int* minHeight,
                                   int* maxHeight, bool* hasValue = nullptr);
    int GetLightDataMinMaxForGraph(loggerStruct* log, int column, int series, int* minHeight,
                                   int* maxHeight);
    QDateTime CalculateGraphDateTime(int label, int channel) const;
    // The instants the graph's time axis spans, its labels twelve steps apart.
    void GraphSpan(int channel, QDateTime* start, QDateTime* end) const;
    int Val2Graph(int value) const;
    int Val2GraphBookmark(int value) const;
    int Hum2Graph(int value) const;
    int graphYMin = 0, graphYMax = 0, graphYStep = 0;
    QDateTime pdfRangeStart[2], pdfRangeEnd[2];
    double pdfRangeMax[2] = {0, 0}, pdfRangeMin[2] = {0, 0};  // degrees C or %RH
    bool pdfRangeManual[2] = {false, false};
    qint32 histBins[24] = {};
    QString histMaxText, histRangeText;

    // ---- state ----
    QString loggerFilePath;  // data file on the volume
    QString pdfFilePath;     // logger PDF produced on the computer
    QString pcFilePath;      // last recording file saved
    QHash<QString, FileIdentity> pcFiles;  // the files read or written, by name
    quint32 pdfFileSize = 0;
    // Graph markers of the logger PDF, set by the template writer.
    QString markerCurve, markerCurve2, markerHistBar, markerHistBar2, markerBookmark, markerBookmark2;

    v7LcdMuImage image;
    v7LcdMuImage imageCopy;    // production's double check
    v7LcdMuImage imageBackup;  // whole recording while a trip is shown
    v7LcdMuPdfStruct* pdf2;    // image.pdf2

    quint32 nbRecWhole = 0;
    QDateTime recStartWhole, recStopWhole;
    QDateTime downloadDateTime;
    QString comment;
    int annotationCount = 0;
    QStringList annotationText;
    QList<double> annotationX, annotationY;
    // Annotations taken away or changed on the computer, as they were: a file's copy of
    // one is not carried back into the recording written.
    QStringList goneAnnotationText;
    QList<double> goneAnnotationX, goneAnnotationY;
    QList<tripStruct*> tripList;  // owned
    QByteArray rawData;           // whole data file or recording file as read

    static constexpr int FirmwareBufferSize = 348256;
    QByteArray firmwareBuffer;

    QString cmdText;
    double liveTemp = 0, liveHum = 0;
    QString liveTempText, liveHumText;
    QDateTime loggerClock;
    int startRefSeconds = 0;

    double f0Value = 0;
    QList<double> xDataBackup, yDataBackup;

    // ---- configuration tab: display, read-back, preparation, templates, links ----
    void UpdateControls(Ui::MainWindow* ui, loggerStruct* log);
    // Widget properties UpdateControls sets for every recording, whatever it holds.
    static QList<QPair<QWidget*, QByteArray>> SetByEveryFill(Ui::MainWindow* ui);
    QString CalculateDurationMax(int interval, int wordsPerRecord);
    // The configured trip duration of the image, as the tab shows it (the stop delay in
    // samples over the interval); what the full report prints of the trip.
    QString ImageStopDelayText(const loggerStruct* log) const;
    void PopulateLogFromControls(Ui::MainWindow* ui, int ignored);
    void PrepareLogger(loggerStruct* log);
    // Takes a saved configuration into the image, keeping this logger's identity and
    // calibration. False, with nothing changed, for an unreadable file or another model.
    bool LoadTemplate(const QString& path);
    void UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log);
    void UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log);
    QString GetSensorInfo() const;
    QString stopDelayText;  // recording duration as last shown or read from the tab

private:
    // Field locator in the application's interface language (English without one).
    CPdfFieldLocator pdfLocator() const;
    // The manual time window of a channel as sample indexes; false when not in force.
    bool pdfWindow(loggerStruct* log, int channel, int* first, int* last) const;
    // Samples of a graph column: first index and further samples, for N columns.
    bool graphColumn(loggerStruct* log, int column, int channel, int columns, bool window, int* start,
                     int* per) const;
    int graphMinMax(loggerStruct* log, int column, int channel, int columns, int height, int* minHeight,
                    int* maxHeight, bool* hasValue = nullptr);
    // Now in the configured zone's wall-clock time, or local time without a valid zone.
    QDateTime zoneNow() const;

    void clearTrips();

    // Whole-recording figures that showing a trip replaces and the whole view restores.
    struct WholeRecording
    {
        quint32 nbRec = 0;
        double maxTemp = 0, minTemp = 0, avgTemp = 0;
        int indexMaxTemp = -1, indexMinTemp = -1;
    } whole;
    // The loop buffer's decoding moves the recording start in the image; the start the
    // logger wrote is kept so that decoding again, or saving, starts from it.
    bool loopStartShifted = false;
    v7LcdMuRtccTimeDate loopStartLogger{}, loopStartShiftedTo{};
    // Recorded words of one decoded temperature sample: two where a light word follows it.
    int sampleWords = 1;

    // Byte offset of the first recorded word in rawData: the volume's header size
    // for a data file, 1,024 for a recording file.
    int dataOffset = 1024;
    // The recorded word at a word index after the header (bytes beyond the data read as 0).
    quint16 wordAt(int headerSize, qint64 index) const;

    // Steps of UpdateControls.
    quint16 showPasswordRowAndLcdOptions(Ui::MainWindow* ui, loggerStruct* log);
    void showAlarmRanges(Ui::MainWindow* ui, const QString& model);
    void showChannelTabs(Ui::MainWindow* ui, loggerStruct* log, quint32 status, quint16 sensor);
    void showModelOptions(Ui::MainWindow* ui, loggerStruct* log, quint16 fwWord);
    void setSensorRanges(quint32 status, quint16 sensor, const QString& model);
    void showIdentity(Ui::MainWindow* ui, loggerStruct* log, const QString& model);
    void showStartAndStop(Ui::MainWindow* ui, loggerStruct* log, quint32 status, quint32 status2);
    void showMemoryAndTrips(Ui::MainWindow* ui);
    void showLoggerCalibration(Ui::MainWindow* ui);
    void showBatteryAndSensor(Ui::MainWindow* ui, loggerStruct* log);
    void showConfigureButton(Ui::MainWindow* ui);
    void showUserOffsets(Ui::MainWindow* ui, quint32 status);
    void showReassessment(Ui::MainWindow* ui, loggerStruct* log, quint32 status2);
    void showRtdControls(Ui::MainWindow* ui);

    // Steps of the decoding (FillData).
    struct DecodePass;
    double placeRecordingStart(loggerStruct* log);
    bool recordsFifteenBit(const QByteArray& name, const loggerStruct* log, bool reassess) const;
    void decodeTemperatureRecords(loggerStruct* log, DecodePass& d, const QByteArray& name);
    void decodeHumidityRecords(loggerStruct* log, DecodePass& d);

    // ---- firmware images and upgrade ----
    bool ConvertHex(const QString& path, bool pic24);
    bool ReadFirmwareImage(const QString& path, bool pic24, QByteArray* bytes);
    bool FirmwareFailure(const QString& reason);
};
