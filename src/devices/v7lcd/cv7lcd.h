#pragma once
// Driver of the single-sensor LCD logger (device type 17): one temperature channel
// and a 512-byte memory image. It finds the volume, reads and rewrites the data
// file's header, decodes the recording, talks to the logger through its command
// file, keeps its recording files on the computer, maps the configuration tab and
// locates the logger PDF's fields. Operations return results and never show
// messages; the callers report.
#include "cpdffieldlocator.h"
#include "driverhost.h"
#include "firmwarestruct.h"
#include "imagetext.h"
#include "loggerstruct.h"
#include "v7lcdimage.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QHash>
#include <QDateTime>
#include <QObject>
#include <QString>

namespace Ui {
class MainWindow;
}

class Cv7Lcd : public QObject, public HostedDriver
{
    Q_OBJECT
public:
    static constexpr int ImageSize = int(sizeof(v7LcdImage));
    // The recorded words follow the image in the data file and the recording file.
    static constexpr int HeaderSize = ImageSize;

    explicit Cv7Lcd(QObject* parent = nullptr);
    ~Cv7Lcd() override;

    // ---- clock records, durations, units ----
    QDateTime Rtcc2DateTimeControl(v7LcdRtccTimeDate rtcc) const;
    v7LcdRtccTimeDate DateTimeControl2Rtcc(const QDateTime& t) const;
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
    void PopulateNewLog();
    void CopyV7Lcd2Log(loggerStruct* log);
    // The image's texts as they were written: Latin-1, the user stamp too.
    static LoggerTexts TextsOf(const v7LcdImage& image);
    // The configuring user's name as the logger keeps it: spelled in Latin-1
    // (UserName, as its PDF prints it), its first ten letters in the image (UserStamp).
    static constexpr int UserStampLength = 10;
    QString UserName() const;
    QString UserStamp() const { return UserName().left(UserStampLength); }
    void EraseCalibrationSettings();
    void Copy_image2imageCopy();
    bool Compare_image2imageCopy() const;
    bool CompareFiles(const QString& path, const QString& serial);
    QString Serial() const;
    // A model whose name ends "LcdC" or "SolvanC": plain 16-bit samples.
    static bool IsExtendedRange(const QString& name);

    // ---- volume and data file ----
    bool SearchForLogger();
    bool LoadFromLogger(const QString& path);
    bool Save2Logger(const QString& path);
    bool SavePdf2Logger(const QString& pcPdfPath, const QString& path);
    bool CopyPdfLogger2PC(const QString& path, const QString& destination);
    bool ComparePdfFiles(const QString& path, const QString& pcPdfPath);
    QDateTime ExtractDateTimeFromPdf(const QString& dataFilePath) const;
    QDateTime CreateStartTimeFromVirginLogger(loggerStruct* log);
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

    // ---- decoding and alarms ----
    void FillData(loggerStruct* log, bool whole);
    void AlarmManager(loggerStruct* log);
    void ReassessAlarmAndStats(loggerStruct* log);

    // ---- command file and live values ----
    bool SaveCmd2Logger(const QString& path, const QString& command);
    bool SyncRTC(loggerStruct* log);
    bool StopLogger(loggerStruct* log);
    bool TurnOffLogger(loggerStruct* log);
    bool ResetLogger(loggerStruct* log);
    bool ReadLoggerCMD(const QString& path);
    QString FormatTempToString(double celsius) const;
    bool CheckLoggerRTC();

    // ---- configuration tab ----
    void UpdateControls(Ui::MainWindow* ui, loggerStruct* log);
    void PopulateLogFromControls(Ui::MainWindow* ui, int ignored);
    void PrepareLogger(loggerStruct* log);
    QString CalculateDurationMax(int interval, int wordsPerRecord);
    // The configured trip duration of the image, as the tab shows it (the stop delay in
    // samples over the interval); what the full report prints of the trip.
    QString ImageStopDelayText(const loggerStruct* log) const;
    void UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log);
    void UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log);
    // Takes a saved configuration into the image, keeping this logger's identity and
    // calibration. False, with nothing changed, for an unreadable file or another model.
    bool LoadTemplate(const QString& path);

    // ---- logger PDF field location ----
    quint32 SetPdfFileNameAndSize(const QString& path);
    bool LocatePdfField(const QString& path);
    // Translation context of the labels sought in the logger PDF; none (English) in
    // Chinese and Japanese, whose templates carry the English labels.
    const char* PdfLabelContext() const;
    bool ExtractPdfField(QString* text, const QString& label, quint16* position, quint8* width);
    static QString ReplaceCharInText(const QString& text, const QString& before, const QString& after, int limit);

    // ---- logger PDF graph and histogram data ----
    void CalculateGraphPdf();
    void CreateHistPdf(loggerStruct* log);
    int GetDataForGraph(loggerStruct* log, int column);
    QDateTime CalculateGraphDateTime(int label) const;
    int Val2Graph(int value) const;
    int Val2GraphBookmark(int value) const;

    // ---- firmware images and upgrade ----
    // HEX file into the 64,512-byte image (hardware 4 and below), saved as ".vkx".
    bool Hex2Bin(const QString& path);
    // HEX file into the 348,160-byte PIC24 image (hardware 5 and above), saved as ".vkx".
    bool Hex2BinPIC24(const QString& path);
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
    QString pcFilePath;      // last recording file saved or opened
    QHash<QString, FileIdentity> pcFiles;  // the files read or written, by name
    quint32 pdfFileSize = 0;
    // Graph markers of the logger PDF, set by the template writer.
    QString markerCurve, markerHistBar, markerBookmark;
    v7LcdImage image;
    v7LcdImage imageCopy;  // production's double check
    // The preferences dialog's fixed graph scale (degrees C) and time window; one
    // channel, kept in the two-channel form the preferences read (index 0).
    bool pdfRangeManual[2] = {false, false};
    double pdfRangeMax[2] = {0, 0}, pdfRangeMin[2] = {0, 0};
    QDateTime pdfRangeStart[2], pdfRangeEnd[2];
    quint32 nbRecWhole = 0;  // before a reassessment window was applied
    QDateTime recStartWhole, recStopWhole;
    QDateTime downloadDateTime;
    QString comment;
    QByteArray rawData;  // whole data file or recording file as read
    static constexpr int FirmwareBufferSize = 348256;
    QByteArray firmwareBuffer;
    int graphYMin = 0, graphYMax = 0, graphYStep = 0;
    qint32 histBins[24] = {};
    QString histMaxText, histRangeText;
    double liveTemp = 0;
    QString liveTempText;
    QDateTime loggerClock;
    int startRefSeconds = 0;
    QString cmdText;
    QString stopDelayText;

private:
    // Steps of UpdateControls.
    void showChannels(Ui::MainWindow* ui, loggerStruct* log, quint32 status, bool extended);
    QString showIdentity(Ui::MainWindow* ui, loggerStruct* log, const QString& model);
    void showAlarmLevels(Ui::MainWindow* ui);
    void showStartAndStop(Ui::MainWindow* ui, loggerStruct* log, quint32 status);
    void showMemoryAndBattery(Ui::MainWindow* ui);
    void showTripsAndButtons(Ui::MainWindow* ui, quint16 tripNb, quint16 tripMax, const QString& version);
    void showPasswordAndReassessment(Ui::MainWindow* ui, loggerStruct* log);

    bool FirmwareFailure(const QString& reason);
    CPdfFieldLocator pdfLocator() const;
};
