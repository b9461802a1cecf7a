#pragma once
#include "driverhost.h"
#include "loggerstruct.h"
#include "settingstruct.h"
#include "writtenfile.h"

#include <QByteArray>
#include <QDate>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

class MainWindow;
class ServerReply;
class QTimer;
class CFile;
class CTable;
class CProduction;
class CCal;
class CCalReport;
class CDownloader;
class CChamber;
class SimpleCrypt;
class CUserAdmin;
class CPdf;
class VolumeWatch;

// One row of the CJK phrase code table: a translated label and its bytes in the
// PDF font's encoding (GBK or Shift-JIS), without the terminating zero.
struct chineseCodesStruct
{
    QString phrase;
    QByteArray codes;
};

// Identity of a recording that can name a sub-folder of the home folder.
struct RecordingIdentity {
    QString model;
    QString serial;
    QString description;
};

// The parts of a built save name: folder + "/" + serial + trip + stamp + extension.
struct SaveNameParts
{
    QString serial;                // a single name component is made of it
    int trip = -1;                 // "_%04d"; -1: none
    bool stamp = false;            // "_yyyyMMdd_hhmmss" of now
    QString extension;             // with its dot
    QString folder;                // empty: GetHomePath()
    bool descriptionRule = true;   // a "first|second" description names the file
};

// The application object: owns the settings record, the open recordings and the
// long-lived helpers. Child of the main window. The host of the drivers it makes.
class CMainApp : public QObject, public DriverHost
{
    Q_OBJECT
public:
    explicit CMainApp(QObject* parent = nullptr);
    ~CMainApp() override;
    // The legend's place as last dragged is stored (at the program's end), where the
    // store takes display choices (CFile::HoldDisplay).
    void KeepLegendPlace();

    MainWindow* mainWindow = nullptr;
    QTimer* timer1Sec = nullptr;
    CFile* file = nullptr;
    CTable* table = nullptr;
    CProduction* production = nullptr;
    CCal* cal = nullptr;
    CCalReport* calReport = nullptr;
    CDownloader* downloader = nullptr;
    CChamber* chamber = nullptr;
    SimpleCrypt* crypt = nullptr;
    CUserAdmin* userAdmin = nullptr;
    QList<loggerStruct> loggerList;
    settingStruct setting;
    QString logPath;
    // What the start found of changes of records a kill cut before their entry (said
    // in the status bar); empty for none.
    QString recoveredNotice;
    // Zone given to a store without a home folder: the computer's own (its system
    // zone id), "Europe/Paris" only when that is unknown.
    static QString ComputerTimeZone();
    int currentLogger = -1;
    // The trip row selected of the current recording in trip mode, -1 for its own row
    // (set by the tree of recordings): the trip the graph refresh shows.
    int selectedTripIndex = -1;
    int currentChannel = -1;
    QList<int> selectedLoggers;
    int templateIndex = -1;
    QString networkInterfaceName;
    QString networkIpAddress;
    QString networkMacAddress;
    // Keeps the first running interface with a hardware address and an IPv4 address.
    bool GetSystemNetworkInterface();
    // Vendor-server request state.
    quint32 serverFlags = 0;
    QString serverText;
    QString downloadFileName;
    QString downloadFilePath;
    QStringList upgradeLines;
    bool upgradeCheckManual = false;
    int reloadVTDPeriod = 0;
    int reloadVTDCountdown = 0;
    int reloadVTDRequest = 0;
    int reloadCMDPeriod = 0;
    int reloadCMDCountdown = 0;
    int readCMDCountdown = 0;

    // ---- home folder and automatic save names ----
    // Home folder for the current recording; its last level is created when missing.
    QString GetHomePath();
    // The same rule for given settings, recording identity (null: none) and day;
    // every name taken from a recording passes through CFile::SafeFileName.
    static QString ComposeHomePath(const settingStruct& setting, const RecordingIdentity* recording, const QDate& today);
    // Full path of an automatically saved file of the current recording.
    QString AutoSavePath(const QString& serialText, quint16 tripNumber, const QString& extension);
    // The one builder of save names (manual and automatic saving). With the description
    // rule and both sub-folder bits 3 and 4, a current description "a|b" gives
    // folder + "/b" + extension. Empty when the name would leave its folder.
    QString BuildSaveName(const SaveNameParts& parts);
    // Serial text and trip number of a memory image of the given logger type.
    static bool ImageSerialAndTrip(int loggerType, const QByteArray& image, QString* serial, quint16* trip);
    // Identity of the current recording; false when there is none.
    bool CurrentRecordingIdentity(RecordingIdentity* identity) const;

    // ---- automatic saving ----
    // Writes the kinds automtion asks for of the current recording under their
    // automatic save names; a kind that fails is reported and the next one runs.
    void SaveFileAutomation();
    // The selected recordings an export of the current one holds (those of its model),
    // the serials of the others into *leftOut; and the message that names them.
    QList<int> ExportSelection(QStringList* leftOut) const;
    QString LeftOutOfExport(const QStringList& leftOut) const;
    // The selected recordings a PDF report written now leaves out: the multi-logger
    // report holds the multi-sensor LCD ones, any other report the current one alone.
    QStringList ReportLeftOut(bool multiLogger) const;
    QString LeftOutOfReport(const QStringList& leftOut, bool multiLogger) const;
    // The full PDF report of an open recording of type 16, 17, 18 or 33, from that
    // recording's own rows whatever is selected, through the door of kind; false when
    // nothing was written.
    bool WriteFullReport(CPdf* writer, const loggerStruct* rec, const QString& path,
                         WrittenFile::Kind kind = WrittenFile::Named);
    // The memory image of a recording's driver as bytes; empty without a driver.
    static QByteArray RecordingImage(const loggerStruct& rec);

    // ---- what the drivers read of the settings and the session ----
    DriverSettings driverSettings() const override;
    QString LoggedUserShortName() const override;

    // ---- alarm pictures and unit conversions ----
    // The alarm state of a recording in one word, "ALARM" or "OK" (no alarm), as the
    // reports and the status box show it: a status, translated apart from the "OK" of
    // a button.
    static QString AlarmStatusWord(bool alarm);
    QPixmap CreateAlarmPixmap(int bits);
    QPixmap CreateAlarmPixmapVertical(int bits, bool noGreen);
    QIcon CreateAlarmIcon(int bits);
    double C2F(double value) const;
    double F2C(double value) const;
    int GetTypeFromLoggerFile(const QString& path);

    // ---- CJK phrase code table and hex converters ----
    QList<chineseCodesStruct> chineseCodes;
    void InitChineseCodes();
    void InitJapaneseCodes();
    int PopulateChineseCodes(const QString& phrase, const QString& hexText);
    static QString Convert2gb18030(const QString& hexText, QByteArray& out);
    QString GetChineseCodes(const QString& text, QByteArray& out) const;
    QString GetChineseStringCodes(const QString& text) const override;
    static int GetChineseStringCodesLength(const QByteArray& bytes);
    static QString Convert2AsciiCodeByte(const QString& text, QByteArray& out);

    // ---- logger poll and download loop ----
    // Data files of connected loggers whose password prompt was refused: not downloaded
    // again while their volume stays, so that the prompt does not come back every second.
    void RefusePassword(const QString& dataPath);
    bool IsPasswordRefused(const QString& dataPath) const;
    QSet<QString> passwordRefused;
    // Data files that could not be read or are damaged: read again on every tick (the
    // logger may still be writing them), said once in the status bar while they stay.
    void RefuseDataFile(const QString& dataPath, const QString& message);
    QSet<QString> dataFileRefused;
    // True when a connected recording of that device type is open.
    bool CheckForConnectedLogger(int type) const;
    // Drops connected recordings whose data file has gone or that are marked for
    // closing; a file is looked at when the volumes changed or its folder was not
    // followed yet.
    void CheckConnectedLogger(bool volumesChanged = true);
    // The one way a recording leaves the open list (an unplug, Close, Close All, the
    // logout): its driver goes with it, and the selection, the current recording and its
    // channel go on naming the recordings they named; when none of the selected ones is
    // left, the first open recording is selected and current (none in an empty list).
    // The window then shows that one selection in its tree, graph, statistics and tabs.
    void TakeOutOfList(QList<int> indexes);
    // Tells the poll when the volumes may have changed, so that it reads them then.
    VolumeWatch* volumeWatch = nullptr;
    // Device types whose search found nothing to download since the volumes last
    // changed (bit i for kPollTypes[i]): not searched again until they do, or until
    // sweepCountdown runs out (what no event tells).
    quint32 searchSettled = 0;
    int sweepCountdown = 0;
    // Every device type is connected or was searched since the volumes last changed.
    bool PollSettled() const;
    void ManagerReloadCMD();
    void ManagerReloadVTD();
    // Reads the current recording again from its logger (multi-use and LCD loggers).
    void ReloadVTD();
    void PlaySoundWav(const QString& name);

    // ---- waits and durations ----
    // Waits ms milliseconds on a monotonic clock, processing events meanwhile.
    static void delay(int ms);
    // Durations held in a date-time whose year counts days from 2000.
    static int Delay2Sec(const QDateTime& duration);
    static bool DelayRound(QDateTime* duration, int step);
    // A vendor-server request raised by a download: the certificate query (kind 2,
    // key the serial) or a box's coefficient request (kind 7, key the sensor id).
    // Sent at once; pendingServerRequests keeps those raised in this run, in order.
    struct ServerRequestKey
    {
        int kind;
        QString key;
    };
    QList<ServerRequestKey> pendingServerRequests;
    void SendServerRequest(int kind, const QString& key) override;

    // ---- calibration certificates ----
    // Uploads a file to calCertFtpUser@calCertServerAddress with scp in batch mode
    // (keys only, host keys checked), started in folder; returns what scp wrote to its
    // standard output up to a zero byte. A user or address that could be read as an
    // option or is no remote target runs nothing and returns "".
    QString SendFileFtp(const QString& folder, const QString& file);
    // The 32 characters between a "(" and the ")" 33 characters later, trimmed; "" without.
    static QString ExtractDescriptionFromCalCert(const QString& text);

    // ---- merge of temperature and humidity recordings ----
    // Writes finalFolder/<key>_merge.vtd: the temperature recording with each
    // sample's humidity word taken from the humidity recording. The path, or "" when
    // an input cannot be read or the output cannot be written (never onto an input);
    // *refusal names an input that is no plain file or larger than its kind can be.
    // A merged file there that holds what this merge lacks (a comment added since) is
    // kept and the merge saved beside it: *kept says so with file names, *keptInFull with
    // full paths (empty otherwise).
    QString MergeLoggerFile(const QString& tempFile, const QString& humFile, const QString& finalFolder,
                            QString* refusal = nullptr, QString* kept = nullptr, QString* keptInFull = nullptr);
    // Writes the temperature reference file's readings with the humidity reference's
    // values into finalFolder (name + "_merge" before ".dbf"); false when nothing was
    // written. *refusal as above.
    bool MergeLoggerRefFile(const QString& tempRefFile, const QString& humRefFile, const QString& finalFolder,
                            QString* refusal = nullptr);
    // Part of a file name before its first "_", or the whole name.
    static QString MergePairingKey(const QString& fileName);

signals:
    // Server access is off and a multi-sensor LCD logger with a calibration was
    // downloaded while the statement of accuracy is asked for: the main window clears
    // the calibration and sets the one of the settings (CalClr, then CalSet).
    void LocalCalibrationRequested();

public:
    // ---- vendor-server requests, downloader and update check ----
    // Page requests are plain GETs taken through ServerReply, children of this object.
    QObject* serverNetwork = nullptr;
    int serverTimeoutMs = 20000;
    // The whole time a page request may take, and a firmware file's download.
    int serverDeadlineMs = 60000;
    int fileDeadlineMs = 300000;
    // The largest reply taken for a kind of request (bytes): past it the reply is
    // aborted as it arrives and counts as a failure.
    static qint64 ReplyCap(int kind);
    // Ends every request of the session on its way (at the logout): their replies are
    // dropped, nothing of them is applied, written, shown or audited, and no wait on
    // them is left.
    void EndServerSession();
    // Why the last calibration file request failed, when it was not a "not found"
    // (refused connection, error status, reply past its cap or deadline); else empty.
    QString calFileFailure;
    // Starts one request; false when it was refused (bad serial or file name).
    bool DownloadFromServer(int type, const QString& address, const QString& serial = QString());
    bool RequestCalCertQuery(const QString& serial);
    bool RequestCalFile(const QString& serial);
    bool RequestCalCoef(quint64 sensorId);
    bool UpdateCalCertDescription(const QString& serial, const QString& description);
    bool UpdateCalCertDate(int days, QDate* calDate, QDate* calDue);
    // Seals the part after "?set=" with the cipher, "+" sent as "%PLUS%".
    QString SealServerQuery(const QString& plainAddress) const;
    static bool IsFirmwareFileName(const QString& name);
    void UpgradeCheck();
    void UpgradeCheckVersion(const QString& text);
    // Routes the text of one server reply by the kind of request it answers.
    void ReadFromServer(int kind, const QString& serial, const QString& text);

signals:
    // Hand-offs of the server replies to the main window's calibration functions.
    // A receiver that does not take what it is handed says why in *refusal, which
    // arrives empty; a reply is reported as taken only while it stays empty.
    void CalibrationDatesArrived(const QString& piece);
    void CalibrationFileArrived(const QString& iniText, QString* refusal);
    void CalibrationCoefficientsArrived(const QString& iniPath, QString* refusal);
    void CalibrationTableChanged();
    void CalibrationSetRequested(QString* refusal);
    void CalibrationFileHandled();
    // Status-bar text for the given number of seconds.
    void ServerMessage(const QString& text, int seconds);

public slots:
    void ReceivedData(QByteArray* data);
    void DownloadFailed(const QString& reason);

private:
    void ReceivedFromServer(ServerReply* reply, int kind, const QString& serial);
    void ServerRequestFailed(int kind, const QString& serial, const QString& reason, int httpStatus = 0);
    void RouteCalCoef(const QString& sensorId, const QString& text);
    void RouteCalCertQuery(const QString& serial, const QString& text);
    void RouteCalCertUpdate(const QString& serial);
    void RouteCalFile(const QString& serial, const QString& text);
    void CalFileMissing(const QString& message);
    void CalFileNotTaken(const QString& message);
    // The current recording's identity with the serial its logger answers to
    // (RecordedTrip::loggerSerial); false when there is none.
    bool CurrentLoggerIdentity(RecordingIdentity* identity) const;
    // Whether a server reply about serial belongs to the current recording's logger.
    bool CurrentSerialIs(const QString& serial, RecordingIdentity* identity = nullptr) const;
    int ShowServerBox(int icon, const QString& text, int buttons, int defaultButton);
    // Serial and description pairs sent this run (serial, line feed, description).
    QSet<QString> descriptionsUpdated;

public slots:
    void Timer1Sec();

private:
    static bool sameCoordinate(double a, double b);

    // ---- logger poll and download loop ----
    // Downloads the logger of that type when its volume is found: Done; Unread when its
    // data file was found but could not be read or is damaged; Nothing otherwise.
    enum class Download { Nothing, Done, Unread };
    Download DownloadLogger(int type);
};

// Bits of CMainApp::serverFlags: pending requests and the results others wait for.
// Stands behind the class: lupdate loses the class context after an enum with a base type.
enum ServerRequestFlags : quint32 {
    ServerFlagCalCertQuery = 0x001,
    ServerFlagCalCertUpdate = 0x002,
    ServerFlagCalFile = 0x004,
    ServerFlagText = 0x008,
    ServerFlagFileDownload = 0x010,
    ServerFlagDescriptionUpdated = 0x020,
    ServerFlagDatesUpdated = 0x040,
    ServerFlagCalCoef = 0x080,
    ServerFlagCalFileNotFound = 0x100,
    ServerFlagCalSetOnArrival = 0x200,
    ServerFlagFileWritten = 0x400,
    ServerFlagCalFileAnswered = 0x800,
    // A calibration file arrived but was not taken: its recording was no longer the
    // current one, or the file did not fit it. Not a missing file (0x100).
    ServerFlagCalFileNotTaken = 0x1000,
};

// The refusal text the calibration hand-offs carry back (signal spies can record it).
Q_DECLARE_METATYPE(QString*)
