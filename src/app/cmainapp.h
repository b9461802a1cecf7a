#pragma once
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QByteArray>
#include <QDate>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

class MainWindow;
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

// The application object: owns the settings record, the open recordings and the
// long-lived helpers. Child of the main window.
class CMainApp : public QObject
{
    Q_OBJECT
public:
    explicit CMainApp(QObject* parent = nullptr);
    ~CMainApp() override;

    MainWindow* mainWindow = nullptr;
    QTimer* timer = nullptr;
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
    int currentLogger = -1;
    // Trip shown in trip mode, -1 for the whole recording (set by the tree of recordings).
    int selectedTripIndex = -1;
    int currentChannel = -1;
    QList<int> selectedLoggers;
    int templateIndex = -1;
    QString networkInterfaceName;
    QString networkIpAddress;
    QString networkMacAddress;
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
    // Serial text and trip number of a memory image of the given logger type.
    static bool ImageSerialAndTrip(int loggerType, const QByteArray& image, QString* serial, quint16* trip);
    // Identity of the current recording; false when there is none.
    bool CurrentRecordingIdentity(RecordingIdentity* identity) const;

    // ---- logger password coding ----
    static QByteArray EncodePassword(const QString& password);
    static QString DecodePassword(const QByteArray& coded);

    // ---- alarm pictures and unit conversions ----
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
    QString GetChineseStringCodes(const QString& text) const;
    static int GetChineseStringCodesLength(const QByteArray& bytes);
    static QString Convert2AsciiCode(const QString& text);
    static QString Convert2AsciiCodeByte(const QString& text, QByteArray& out);
    static QString ConvertCode2Ascii(const QString& hexText);

    // ---- logger poll and download loop ----
    // True when a connected recording of that device type is open.
    bool CheckForConnectedLogger(int type) const;
    // Drops connected recordings whose data file has gone or that are marked for closing.
    void CheckConnectedLogger();
    void ManagerReloadCMD();
    void ManagerReloadVTD();
    // Reads the current recording again from its logger (multi-use and LCD loggers).
    void ReloadVTD();
    void PlaySoundWav(const QString& name);
    // Waits ms milliseconds on a monotonic clock, processing events meanwhile.
    void delay(int ms);
    // Durations held in a date-time whose year counts days from 2000.
    static int Delay2Sec(const QDateTime& duration);
    static bool DelayRound(QDateTime* duration, int step);
    // A vendor-server request raised by a download: the certificate query (kind 2,
    // key the serial) or a box's coefficient request (kind 7, key the sensor id).
    // Until the vendor-server requests take them, they wait in pendingServerRequests.
    struct ServerRequestKey
    {
        int kind;
        QString key;
    };
    QList<ServerRequestKey> pendingServerRequests;
    void SendServerRequest(int kind, const QString& key);

signals:
    // Server access is off and a multi-sensor LCD logger with a calibration was
    // downloaded while the statement of accuracy is asked for: the main window clears
    // the calibration and sets the one of the settings (CalClr, then CalSet).
    void LocalCalibrationRequested();

public slots:
    void Timer();
    void Timer1Sec();
    void ReceivedData(QByteArray* data);

private:
    static bool sameCoordinate(double a, double b);

    // ---- logger poll and download loop ----
    // Downloads the logger of that type when its volume is found; false otherwise.
    bool DownloadLogger(int type);
};
