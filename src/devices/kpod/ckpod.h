#pragma once
// Driver of the box loggers (device type 33): two temperature channels (the internal
// sensor and an external probe), a 796-byte memory image and 4-byte records of two
// little-endian words. Finds the volume, reads and rewrites the data file's header,
// sends commands through "SYSTEM/CMD.TXT", decodes the recording, maps the
// configuration tab, locates the logger PDF's fields, keeps recording files on the
// computer and asks the vendor server for the sensor's calibration coefficients.
// Operations return results and never show messages; the callers report.
#include "cpdffieldlocator.h"
#include "driverhost.h"
#include "kpodimage.h"
#include "firmwarestruct.h"
#include "imagetext.h"
#include "loggerstruct.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QHash>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace Ui {
class MainWindow;
}

class CkPod : public QObject, public HostedDriver
{
    Q_OBJECT
public:
    static constexpr int ImageSize = int(sizeof(kPodImage));
    // Header of the data file and of the recording file: the image, then 0xFF.
    static constexpr int HeaderSize = 1024;
    static constexpr int RecordSize = 4;
    // Alarm-word bits the configuration sets.
    static constexpr quint16 AlarmWritten = 0x0080;
    static constexpr quint16 AlarmExtBrute = 0x4000;
    static constexpr quint16 AlarmCalibrated = 0x8000;

    explicit CkPod(QObject* parent = nullptr);

    // ---- clock records, durations, units ----
    QDateTime Rtcc2DateTimeControl(kPodRtccTimeDate rtcc) const;
    kPodRtccTimeDate DateTimeControl2Rtcc(const QDateTime& t) const;
    QDateTime Sec2TimeControl(int seconds) const;
    int DateTimeControl2Sec(const QDateTime& t) const;
    QDateTime Minute2TimeControl(int minutes) const;
    int DateTimeControl2Minute(const QDateTime& t) const;
    int TimeControl2Sec(const QTime& t) const;
    double C2F(double celsius) const;
    double F2C(double display) const;
    static quint8 Hex2Dec(quint8 bcd);
    static quint8 Dec2Hex(quint8 value);

    // ---- volume, data file, commands ----
    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    bool Save2Logger(const QString& path);
    // Writes "CMD.TXT" followed by the command over the start of the command file.
    bool SaveCmd2Logger(const QString& commandFilePath, const QString& command);
    bool SavePdf2Logger(const QString& pcPdfPath, const QString& path);
    bool SyncRTC(loggerStruct* log);
    bool SendCmd2Logger(loggerStruct* log, const QString& command);
    // "SYSTEM/CMD.TXT" in the volume of a data file.
    static QString CommandFileOf(const QString& dataFilePath);
    static QString ReplaceFileName(const QString& path, const QString& fileName);
    quint16 RecoverMode();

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

    // ---- memory image ----
    void PopulateNewLog();
    void CopyKPod2Log(loggerStruct* log);
    // The image's texts as they were written: Latin-1 (the box logger keeps no user).
    static LoggerTexts TextsOf(const kPodImage& image);
    QString Serial() const;
    // The sensor identifier as the server names its file: "%08X%08X".
    QString SensorIdText() const;
    // Invalid when the due-date bytes form no date.
    QDate CalibrationDue() const;

    // ---- decoding and alarms ----
    void FillData(loggerStruct* log, bool fromStart);
    void AlarmManager(loggerStruct* log);
    void ReassessAlarmAndStats(loggerStruct* log);

    // ---- configuration tab, preparation, templates ----
    void UpdateControls(Ui::MainWindow* ui, loggerStruct* log);
    // The configured trip duration of the image, as the tab shows it (the stop delay in
    // samples over the interval); what the full report prints of the trip.
    QString ImageStopDelayText(const loggerStruct* log) const;
    void PopulateLogFromControls(Ui::MainWindow* ui, int connected);
    void PrepareLogger(loggerStruct* log);
    bool LoadTemplate(const QString& path);

    // ---- logger PDF fields and graph ----
    quint32 SetPdfFileNameAndSize(const QString& path);
    bool LocatePdfField(const QString& path);
    // Translation context of the template's sought labels; none (English) in Chinese
    // and Japanese, whose templates carry the English labels.
    const char* PdfLabelContext() const;
    bool ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width);
    static QString ReplaceCharInText(const QString& text, const QString& escape, const QString& letter, int limit);
    void CalculateGraphPdf();
    void CreateHistPdf(loggerStruct* log);
    int GetDataForGraph(loggerStruct* log, int column, int channel);
    QDateTime CalculateGraphDateTime(int label) const;
    int Val2Graph(int value) const;
    int Val2GraphBookmark(int value) const;

    // ---- calibration coefficients ----
    // Sends the coefficient request when the sensor has no calibration points or its
    // due date has passed (an unset due date counts as passed). The record is not used.
    void CheckAndDownloadCalibrationFile(loggerStruct* log);

    // ---- firmware images and upgrade ----
    // HEX file into the 174,080-byte image, saved as ".vkx".
    bool Hex2Bin(const QString& path);
    // Version record of a ".hex" or ".vkx" file for a logger of that hardware version;
    // false (record unchanged) when the file holds no valid image of that kind.
    bool ExtractFirmwareVersionFromUpgradeFile(const QString& path, firmwareStruct* record);
    // Checks the logger and the ".vkx" image before anything is written, then sends
    // the update command and transfers the image.
    bool UpgradeFirmware(const QString& path);
    // Why the last firmware operation failed; empty after a success.
    QString firmwareError;

    // ---- state ----
    QString loggerFilePath;  // data file on the volume (the PC file after a reassessment update)
    QString pdfFilePath;     // logger PDF produced on the computer
    QString pcFilePath;      // last recording file saved
    QHash<QString, FileIdentity> pcFiles;  // the files read or written, by name
    quint32 pdfFileSize = 0;
    QString markerCurve, markerHistBar, markerBookmark;
    kPodImage image;
    kPodImage imageCopy;  // production's double check
    int graphYMin = 0, graphYMax = 0, graphYStep = 0;
    // Manual logger-PDF range, kept by the preferences dialog per tab; the box's
    // one-channel PDF reads the first.
    bool pdfRangeManual[2] = {false, false};
    double pdfRangeMax[2] = {0, 0}, pdfRangeMin[2] = {0, 0};
    QDateTime pdfRangeStart[2], pdfRangeEnd[2];
    quint32 nbRecWhole = 0;
    QDateTime recStartWhole, recStopWhole;
    QDateTime downloadDateTime;
    QString comment;
    QByteArray rawData;  // whole data file or recording file as read
    static constexpr int FirmwareBufferSize = 174080;
    QByteArray firmwareBuffer;
    qint32 histBins[24] = {};
    QString histMaxText, histRangeText;
    QString stopDelayText;

private:
    CPdfFieldLocator pdfLocator() const;
    bool FirmwareFailure(const QString& reason);
};
