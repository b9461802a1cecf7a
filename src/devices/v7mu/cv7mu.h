#pragma once
// Driver of the multi-use loggers (device type 16): finds the volume, reads and
// rewrites the data file's header, decodes the recording, talks to the logger
// through its command file and keeps its recording files on the computer.
// Operations return results and never show messages; the callers report.
#include "cpdffieldlocator.h"
#include "driverhost.h"
#include "firmwarestruct.h"
#include "imagetext.h"
#include "loggerstruct.h"
#include "v7muimage.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QHash>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace Ui {
class MainWindow;
}

class Cv7Mu : public QObject, public HostedDriver
{
    Q_OBJECT
public:
    static constexpr int ImageSize = int(sizeof(v7MuImage));
    // Header of the data file and of the recording file: the image, then 0xFF.
    static constexpr int HeaderSize = 1024;
    // Alarm word of the temperature channel; bit 5: the logger carries a statement of accuracy.
    static constexpr int TempAlarmOffset = 118;
    static constexpr quint16 AlarmStatementOfAccuracy = 0x0020;

    explicit Cv7Mu(QObject* parent = nullptr);

    // ---- clock records, durations, units ----
    QDateTime Rtcc2DateTimeControl(v7MuRtccTimeDate rtcc) const;
    v7MuRtccTimeDate DateTimeControl2Rtcc(const QDateTime& t) const;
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
    void CopyV7Mu2Log(loggerStruct* log);
    // The image's texts as they were written: Latin-1, the user stamp UTF-8.
    static LoggerTexts TextsOf(const v7MuImage& image);
    void Copy_image2imageCopy();
    bool Compare_image2imageCopy() const;
    // A model name ending "HT" or "HR Peak T": probe on channel 1, ambient on channel 2.
    static bool IsHighTemperature(const QString& name);
    QString Serial() const;
    quint16 TempAlarm() const;

    // ---- volume, data file, commands ----
    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    void MeasureBatteryCapacity();
    void PatchStopTimeError();
    bool Save2Logger(const QString& path);
    bool SaveCmd2Logger(const QString& path, const QString& command);
    bool SyncRTC(loggerStruct* log);
    bool StopLogger(loggerStruct* log);
    bool TurnOffLogger(loggerStruct* log);
    bool ResetLogger(loggerStruct* log);
    bool ReadLoggerCMD(const QString& path);
    QString FormatTempToString(double celsius) const;
    QString FormatHumToString(double humidity) const;
    bool CheckLoggerRTC();
    bool SavePdf2Logger(const QString& pcPdfPath, const QString& path);
    bool CopyPdfLogger2PC(const QString& path, const QString& destination);
    bool ComparePdfFiles(const QString& path, const QString& pcPdfPath);
    bool CompareFiles(const QString& path, const QString& serial);
    QDateTime CreateStartTimeFromVirginLogger(loggerStruct* log);
    quint16 RecoverMode();
    // Creation time the logger wrote into the PDF beside its data file (".VTD" or
    // ".LRX"), by the translated label, then the English one.
    QDateTime ExtractDateTimeFromPdf(const QString& dataFilePath) const;

    // ---- recording file on the computer ----
    bool LoadLoggerFile(const QString& path, bool keepWhole = false);
    // The same from the bytes of a recording file.
    bool LoadLoggerBytes(const QByteArray& data, bool keepWhole);
    // Written whole through the door of kind: the file the user picked, or a file the
    // program names in a folder the user chose.
    // holds: what the name must still hold (the file this recording was read from or
    // last written to there, for a comment saved into it; nothing, for a name found free).
    bool SaveLoggerFile(const QString& path, WrittenFile::Kind kind = WrittenFile::Named,
                        const WrittenFile::NameHolds& holds = {});
    // The bytes SaveLoggerFile writes; empty when they cannot be made.
    QByteArray RecordingFileBytes() const;
    void SetReassessment();
    quint16 PatchRecNbError(int n);

    // ---- decoding and alarms ----
    void FillData(loggerStruct* log, bool fromStart);
    void AlarmManager(loggerStruct* log);
    void AlarmHumManager(loggerStruct* log);
    void ReassessAlarmAndStats(loggerStruct* log);

    // ---- configuration tab: display, read-back, preparation, templates, links ----
    void UpdateControls(Ui::MainWindow* ui, loggerStruct* log);
    QString CalculateDurationMax(int interval, int wordsPerRecord);
    // The configured trip duration of the image, as the tab shows it (the stop delay in
    // samples over the interval); what the full report prints of the trip.
    QString ImageStopDelayText(const loggerStruct* log) const;
    QString GetSensorInfo() const;
    void UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log);
    void UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log);
    void PopulateLogFromControls(Ui::MainWindow* ui, int ignored);
    void PrepareLogger(loggerStruct* log);
    // Takes a saved configuration into the image, keeping this logger's identity and
    // calibration. False, with nothing changed, for an unreadable file or another type.
    bool LoadTemplate(const QString& path);
    void EraseCalibrationSettings();

    // ---- logger PDF field location ----
    quint32 SetPdfFileNameAndSize(const QString& path);
    // False when the file cannot be read or written, or a field or marker is missing.
    bool LocatePdfField(const QString& path);
    bool ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width, quint16 from);
    static QString ReplaceCharInText(const QString& text, const QString& escape, const QString& letter, int limit);

    // ---- logger PDF graph and histogram data (channel 0 temperature, 1 humidity or ambient) ----
    void CalculateGraphPdf(int channel);
    void CreateHistPdf(loggerStruct* log, int channel);
    int GetDataMinMaxForGraph(loggerStruct* log, int column, int channel, int* lowest, int* highest);
    QDateTime CalculateGraphDateTime(int label) const;
    // The instants the graph's time axis spans, its labels twelve steps apart.
    void GraphSpan(QDateTime* start, QDateTime* end) const;
    int Val2Graph(int value) const;
    int Val2GraphBookmark(int value) const;
    int Hum2Graph(int value) const;

    // ---- firmware images and upgrade ----
    // HEX file into the 64,512-byte image (hardware 4 and below), saved as ".vkx".
    bool Hex2Bin(const QString& path);
    // HEX file into the 133,120-byte PIC32 image (hardware 5 and above): program
    // flash and boot flash, each with its checksum; saved as ".vkx".
    bool Hex2BinPIC32(const QString& path);
    // Version record of a ".hex" or ".vkx" file for a logger of that hardware version;
    // false (record unchanged) when the file holds no valid image of that kind.
    bool ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record, quint8 hardware);
    // Checks the logger and the ".vkx" image before anything is written, then sends
    // the update command and transfers the image.
    bool UpgradeFirmware(const QString& path, quint8 hardware);
    // Why the last firmware operation failed; empty after a success.
    QString firmwareError;

    // ---- state ----
    QString loggerFilePath;  // data file on the volume
    QString pdfFilePath;     // logger PDF produced on the computer
    QString pcFilePath;      // last recording file saved
    QHash<QString, FileIdentity> pcFiles;  // the files read or written, by name
    quint32 pdfFileSize = 0;
    QString markerCurve, markerCurve2, markerHistBar, markerHistBar2, markerBookmark, markerBookmark2;
    v7MuImage image;
    v7MuImage imageCopy;  // production's double check
    int graphYMin = 0, graphYMax = 0, graphYStep = 0;
    QDateTime pdfRangeStart[2], pdfRangeEnd[2];
    double pdfRangeMax[2] = {0, 0}, pdfRangeMin[2] = {0, 0};
    bool pdfRangeManual[2] = {false, false};
    double liveTemp = 0, liveHum = 0;
    QString liveTempText, liveHumText;
    QDateTime loggerClock;
    int startRefSeconds = 0;
    quint32 nbRecWhole = 0;
    QDateTime recStartWhole, recStopWhole;
    QDateTime downloadDateTime;
    QString comment;
    bool flagRecalcAlarms = false;
    QByteArray rawData;  // whole data file or recording file as read
    static constexpr int FirmwareBufferSize = 133120;
    QByteArray firmwareBuffer;
    qint32 histBins[24] = {};
    QString histMaxText, histRangeText;
    QString cmdText;
    QString stopDelayText;
    double f0Value = 0;

private:
    // Steps of UpdateControls.
    void showAlarmRanges(Ui::MainWindow* ui, bool htEntry);
    void showChannelPages(Ui::MainWindow* ui, quint32 status, bool ht, bool sixth);
    void setSensorRanges(quint32 status, bool sixth);
    void showIdentity(Ui::MainWindow* ui, loggerStruct* log, const QString& model);
    void showAlarmLevels(Ui::MainWindow* ui, bool ht);
    void showStartAndStop(Ui::MainWindow* ui, loggerStruct* log, quint32 status, bool ht, quint16 tripMax);
    void showMemory(Ui::MainWindow* ui);
    void showLoggerCalibration(Ui::MainWindow* ui, bool htEntry);
    void showBatteryAndSensor(Ui::MainWindow* ui, loggerStruct* log, bool ht);
    void showProgrammingButtons(Ui::MainWindow* ui, bool ht, bool sixth, quint16 tripNb, quint16 tripMax,
                                bool tripLeft);
    void showTripsAndProduction(Ui::MainWindow* ui, quint16 tripNb, quint16 tripMax);
    void showReassessment(Ui::MainWindow* ui, loggerStruct* log);

    bool FirmwareFailure(const QString& reason);
    CPdfFieldLocator pdfLocator() const;
    bool temperatureChannel(int channel) const;
    // Words per record as the reassessment window counts them.
    quint32 windowWordsPerRecord() const;
};
