#include "cmainapp.h"
#include "recordingref.h"

#include "appinfo.h"
#include "ccal.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cdownloader.h"
#include "cfile.h"
#include "ckpod.h"
#include "clock.h"
#include "cproduction.h"
#include "desktopopen.h"
#include "pathwalk.h"
#include "ctable.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "cuseradmin.h"
#include "inputfile.h"
#include "mainwindow.h"
#include "loggerfiles.h"
#include "loggerwritescope.h"
#include "volumefile.h"
#include "volumewatch.h"
#include "nestedevents.h"
#include "protectedfolders.h"
#include "recordedtrip.h"
#include "scratchfile.h"
#include "savefailure.h"
#include "serverreply.h"
#include "simplecrypt.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"
#include "vendorserver.h"
#include "writtenfile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QPainter>
#include <QSysInfo>
#include <QTimer>
#include <QTimeZone>
#include <QtEndian>
#include <cmath>
#include <iterator>

namespace {
const int kTemplateButtons = 30;
const int kMinLogoutMinutes = 1;
const int kDefaultLogoutMinutes = 3;
const QRectF kDefaultLegend(0.8, 0.0, 1.2, 0.4);
}  // namespace

QString CMainApp::ComputerTimeZone()
{
    // Loggers configured here keep this zone: the computer's own, never a guess.
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty() || !QTimeZone(id).isValid())
        return QStringLiteral("Europe/Paris");
    return QString::fromLatin1(id);
}

CMainApp::CMainApp(QObject* parent) : QObject(parent)
{
    mainWindow = qobject_cast<MainWindow*>(parent);
    qRegisterMetaType<QString*>();
    currentLogger = -1;
    currentChannel = -1;

    setting.modeCelsius = true;
    setting.calNbPoint = 0;
    for (int i = 0; i < 32; ++i) {
        setting.calRef[i] = 0.0;
        setting.calLogg[i] = 0.0;
    }
    setting.flagSoundEnable = false;
    setting.flagCalAsFound = false;
    setting.calRepLoggerPath.clear();
    setting.calRepPdfPath.clear();
    setting.calMergePathTemp.clear();
    setting.calMergePathHum.clear();
    setting.calMergePathFinal.clear();
    setting.flagAutoUpgradeDisable = false;
    setting.flagItalianTimeZone = false;
    setting.startButtonDelay = 12;
    setting.calNbPointHum = 0;
    setting.plotLegendPositionApplied = false;
    setting.plotLegendPositionCurrent = kDefaultLegend;
    setting.plotLegendPosition = kDefaultLegend;
    setting.showTitle = false;
    setting.showLegends = false;
    setting.showStatisticsTable = false;
    setting.profiles.clear();

    readCMDCountdown = 0;
    reloadVTDRequest = 0;
    reloadVTDPeriod = reloadVTDCountdown = reloadCMDPeriod = reloadCMDCountdown = 0;
    upgradeCheckManual = false;

    qDebug().noquote() << "OS=" + QSysInfo::productType() + " " + QSysInfo::productVersion();

    DownloadFromServer(ServerRequestInit, QString());

    templateIndex = -1;
    setting.templateButtons.clear();
    for (int i = 0; i < kTemplateButtons; ++i)
        setting.templateButtons.append(templateButtonStruct());
    setting.apparenceConfFrame = 0;

    file = new CFile(this);
    file->LoadSetting(&setting);
    for (const CFile::DamagedFile& d : file->TakeDamagedFiles()) {
        const QString text = !d.refusal.isEmpty() ? d.refusal
                             : d.keptAs.isEmpty()
                                 ? tr("The settings file %1 is damaged and could not be read. It is not used.").arg(d.path)
                                 : tr("The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.")
                                       .arg(d.path, d.keptAs);
        ShowServerBox(QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
    }
    if (setting.HomePath.isEmpty()) {
        setting.HomePath = QDir::homePath();
        setting.timeZone = ComputerTimeZone();
    }
    logPath = setting.HomePath;

    // Files read back to decide what goes into a logger, in folders that also hold the
    // user's own files: no file the user picks to write may replace them.
    ProtectedFolders::setFiles(QStringLiteral("calibration"), [this] { return setting.CalHomePath; },
                               {QStringLiteral("*.ini")});
    ProtectedFolders::setFiles(QStringLiteral("production log"), [this] { return setting.prodPath; },
                               {appinfo::kStoreApplication + QStringLiteral("_[0-9][0-9][0-9][0-9].csv")});

    table = new CTable(this);
    production = new CProduction(this);
    cal = new CCal(this);
    calReport = new CCalReport(this);
    crypt = new SimpleCrypt(BRELVANA_CIPHER_KEY);
    chamber = new CChamber(this);
    downloader = new CDownloader(this);
    connect(downloader, &CDownloader::DataReadyRead, this, &CMainApp::ReceivedData);
    connect(downloader, &CDownloader::DownloadFailed, this, &CMainApp::DownloadFailed);

    volumeWatch = new VolumeWatch;
    timer1Sec = new QTimer(this);
    // On the whole second, as the window's own one-second timer: both wake the program
    // once a second together, not each apart.
    timer1Sec->setTimerType(Qt::VeryCoarseTimer);
    connect(timer1Sec, &QTimer::timeout, this, &CMainApp::Timer1Sec);
    timer1Sec->start(1000);

    // The phrase table follows the language of this start only.
    if (setting.language == 9)
        InitJapaneseCodes();
    else if (setting.language == 0)
        InitChineseCodes();

    userAdmin = new CUserAdmin(this);
    if (setting.UserAdminLogoutTime < kMinLogoutMinutes)
        setting.UserAdminLogoutTime = kDefaultLogoutMinutes;
    userAdmin->timeOutMinutes = setting.UserAdminLogoutTime;

    if (!setting.flagAutoUpgradeDisable)
        UpgradeCheck();
}

void CMainApp::KeepLegendPlace()
{
    const QRectF& now = setting.plotLegendPositionCurrent;
    const QRectF& stored = setting.plotLegendPosition;
    if (!sameCoordinate(now.x(), stored.x()) || !sameCoordinate(now.y(), stored.y()) ||
        !sameCoordinate(now.width(), stored.width()) || !sameCoordinate(now.height(), stored.height())) {
        setting.plotLegendPosition = setting.plotLegendPositionCurrent;
        file->SaveSetting(&setting);
    }
}

CMainApp::~CMainApp()
{
    ProtectedFolders::setFiles(QStringLiteral("calibration"), nullptr, {});
    ProtectedFolders::setFiles(QStringLiteral("production log"), nullptr, {});
    if (userAdmin && userAdmin->loggedUser != -1)
        userAdmin->AddMessageInAuditTrail(QStringLiteral("Logout"));

    KeepLegendPlace();
    delete crypt;
    crypt = nullptr;
    delete volumeWatch;
    volumeWatch = nullptr;
}

bool CMainApp::sameCoordinate(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

// ---- home folder and automatic save names ----

QString CMainApp::ComposeHomePath(const settingStruct& s, const RecordingIdentity* rec, const QDate& today)
{
    QString path = s.HomePath;
    const uint8_t bits = s.subFolder;
    if (bits & SubFolderDate) {
        path += "/" + today.toString(QStringLiteral("yyyyMMdd"));
    } else if ((bits & SubFolderModel) && rec) {
        path += "/" + CFile::SafeFileName(rec->model);
    } else if ((bits & SubFolderSerial) && rec) {
        path += "/" + CFile::SafeFileName(rec->serial);
    } else if ((bits & SubFolderDescription) && rec) {
        if (!(bits & SubFolderNameAfterBar))
            path += "/" + CFile::SafeFileName(rec->description);
        else if (rec->description.contains(QLatin1Char('|')))
            path += "/" + CFile::SafeFileName(rec->description.section(QLatin1Char('|'), 0, 0));
    }
    return path;
}

bool CMainApp::CurrentRecordingIdentity(RecordingIdentity* identity) const
{
    if (currentLogger < 0 || currentLogger >= loggerList.size())
        return false;
    const loggerStruct& rec = loggerList.at(currentLogger);
    identity->model = rec.strName;
    identity->serial = rec.strSerial;
    identity->description = rec.strDescription;
    return true;
}

QString CMainApp::GetHomePath()
{
    RecordingIdentity identity;
    const bool hasRecording = CurrentRecordingIdentity(&identity);
    const QString path = ComposeHomePath(setting, hasRecording ? &identity : nullptr, Clock::now().date());
    // Only the sub-folder is made: a home folder that is away (an unmounted share) stays away.
    PathWalk::make(QFile::encodeName(path), nullptr, PathWalk::Made::Last);
    return path;
}

QString CMainApp::AutoSavePath(const QString& serialText, quint16 tripNumber, const QString& extension)
{
    SaveNameParts parts;
    parts.serial = serialText;
    parts.trip = tripNumber;
    parts.stamp = setting.automtion & AutoDateInName;
    parts.extension = extension;
    return BuildSaveName(parts);
}

QString CMainApp::BuildSaveName(const SaveNameParts& parts)
{
    const QString folder = parts.folder.isEmpty() ? GetHomePath() : parts.folder;
    QString name;
    RecordingIdentity identity;
    if (parts.descriptionRule && CurrentRecordingIdentity(&identity) && (setting.subFolder & SubFolderDescription) &&
        (setting.subFolder & SubFolderNameAfterBar) && identity.description.contains(QLatin1Char('|'))) {
        const QStringList pieces = identity.description.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (pieces.size() >= 2)
            name = folder + "/" + CFile::SafeFileName(pieces.at(1)) + parts.extension;
    }
    if (name.isEmpty()) {
        const QString trip = parts.trip >= 0 ? QString::asprintf("_%04d", parts.trip) : QString();
        const QString stamp = parts.stamp ? Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss")) : QString();
        name = folder + "/" + CFile::SafeFileName(parts.serial) + trip + stamp + parts.extension;
    }
    // A name is always a file inside its folder.
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    const QString clean = QDir::cleanPath(name);
    if (!clean.startsWith(base) || clean.size() == base.size() || clean.indexOf(QLatin1Char('/'), base.size()) >= 0)
        return QString();
    return name;
}

bool CMainApp::ImageSerialAndTrip(int loggerType, const QByteArray& image, QString* serial, quint16* trip)
{
    int serialOffset = -1;
    switch (loggerType) {
    case 16: serialOffset = 261; break;
    case 17:
    case 18: serialOffset = 181; break;
    case 33: serialOffset = 461; break;
    default: return false;
    }
    const int fieldSize = 17;
    if (image.size() < serialOffset + fieldSize)
        return false;
    // A field without a NUL ends at its own end, not in the next field.
    QByteArray text = image.mid(serialOffset, fieldSize);
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    if (serial)
        *serial = QString::fromUtf8(text);
    if (trip)
        *trip = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(image.constData()) + 4);
    return true;
}

// ---- logger password coding ----

namespace {
// Swap bits 0 and 7, then invert: its own inverse.
char codeByte(char in)
{
    const uchar b = uchar(in);
    const uchar swapped = uchar((b & 0x7E) | ((b & 0x01) << 7) | ((b & 0x80) >> 7));
    return char(~swapped);
}
}  // namespace

QByteArray CMainApp::EncodePassword(const QString& password)
{
    QByteArray bytes = password.toUtf8();
    for (char& c : bytes)
        c = codeByte(c);
    return bytes;
}

QString CMainApp::DecodePassword(const QByteArray& coded)
{
    QByteArray bytes = coded;
    for (char& c : bytes)
        c = codeByte(c);
    return QString::fromUtf8(bytes);
}

// ---- alarm pictures and unit conversions ----

namespace {
enum AlarmBits { AlarmHH = 0x1, AlarmH = 0x2, AlarmL = 0x4, AlarmLL = 0x8, AlarmAny = 0xF };

QPixmap led(const char* name) { return QPixmap(QStringLiteral(":/Pictures/%1.png").arg(QLatin1String(name))); }
QPixmap redOrOff(bool on) { return led(on ? "LedRed" : "LedOff"); }
QPixmap blueOrOff(bool on) { return led(on ? "LedBlue" : "LedOff"); }
QPixmap greenOrOff(bool on) { return led(on ? "LedGreen" : "LedOff"); }

// Left to right: LL, L, OK, H, HH.
QPixmap alarmRow(int bits, const QColor& fill)
{
    const QPixmap images[5] = {blueOrOff(bits & AlarmLL), blueOrOff(bits & AlarmL), greenOrOff(!(bits & AlarmAny)),
                               redOrOff(bits & AlarmH), redOrOff(bits & AlarmHH)};
    const int w = images[0].isNull() ? 150 : images[0].width();
    QPixmap picture(750, 150);
    picture.fill(fill);
    QPainter painter(&picture);
    for (int i = 0; i < 5; ++i)
        painter.drawPixmap(i * w, 0, images[i]);
    return picture;
}
}  // namespace

QString CMainApp::AlarmStatusWord(bool alarm)
{
    if (alarm) {
        //: Status of a recording: at least one alarm level was triggered.
        return QCoreApplication::translate("AlarmStatus", "ALARM");
    }
    //: Status of a recording: no alarm level was triggered (not the word of a button).
    return QCoreApplication::translate("AlarmStatus", "OK");
}

QPixmap CMainApp::CreateAlarmPixmap(int bits) { return alarmRow(bits, Qt::transparent); }

QIcon CMainApp::CreateAlarmIcon(int bits) { return QIcon(alarmRow(bits, Qt::white)); }

QPixmap CMainApp::CreateAlarmPixmapVertical(int bits, bool noGreen)
{
    // Top to bottom: HH, H, OK, L, LL.
    const QPixmap images[5] = {redOrOff(bits & AlarmHH), redOrOff(bits & AlarmH),
                               greenOrOff(!(bits & AlarmAny) && !noGreen), blueOrOff(bits & AlarmL),
                               blueOrOff(bits & AlarmLL)};
    const int h = images[4].isNull() ? 150 : images[4].height();
    QPixmap picture(150, 750);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int i = 0; i < 5; ++i)
        painter.drawPixmap(0, i * h, images[i]);
    return picture;
}

double CMainApp::C2F(double value) const { return setting.modeCelsius ? value : value * 9.0 / 5.0 + 32.0; }

double CMainApp::F2C(double value) const { return setting.modeCelsius ? value : (value - 32.0) * 5.0 / 9.0; }

int CMainApp::GetTypeFromLoggerFile(const QString& path)
{
    QByteArray head;
    if (!InputFile::readHead(path, InputFile::Recording, 2, &head))
        return 0;
    return head.size() < 2 ? 0 : int(uchar(head.at(1)));
}

// ---- CJK phrase code table and hex converters ----

int CMainApp::PopulateChineseCodes(const QString& phrase, const QString& hexText)
{
    QByteArray bytes;
    Convert2gb18030(hexText, bytes);
    chineseCodesStruct row;
    row.phrase = phrase;
    row.codes = bytes.left(bytes.indexOf('\0'));  // an empty hex part ends the codes there
    chineseCodes.append(row);
    return chineseCodes.size();
}

QString CMainApp::Convert2gb18030(const QString& hexText, QByteArray& out)
{
    out.clear();
    const QStringList parts = hexText.split(' ');
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        out.append(static_cast<char>(ok ? value & 0xFF : 0));
    }
    out.append('\0');
    return QString::fromUtf8(out.constData());
}

QString CMainApp::GetChineseCodes(const QString& text, QByteArray& out) const
{
    for (const chineseCodesStruct& row : chineseCodes) {
        if (text.startsWith(row.phrase)) {
            out = row.codes;
            out.append('\0');
            return row.phrase;
        }
    }
    return QString();
}

QString CMainApp::GetChineseStringCodes(const QString& text) const
{
    for (const chineseCodesStruct& row : chineseCodes) {
        if (text.startsWith(row.phrase))
            return QString::fromLatin1(row.codes.toHex().toUpper());
    }
    return QStringLiteral(">NoStr<");
}

int CMainApp::GetChineseStringCodesLength(const QByteArray& bytes)
{
    const int zero = bytes.left(128).indexOf('\0');
    return zero >= 0 ? zero : qMin(128, bytes.size());
}

QString CMainApp::Convert2AsciiCode(const QString& text)
{
    QString hex;
    for (const QChar c : text)
        hex += QStringLiteral("%1").arg(c.unicode() <= 0xFF ? c.unicode() : 0, 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

QString CMainApp::Convert2AsciiCodeByte(const QString& text, QByteArray& out)
{
    // The buffer grows with the text: a long label can no longer run past its end.
    QString spaced;
    const QString hex = Convert2AsciiCode(text);
    for (int i = 0; i < hex.size(); i += 2)
        spaced += hex.midRef(i, 2) + QLatin1Char(' ');
    Convert2gb18030(spaced, out);
    return spaced;
}

QString CMainApp::ConvertCode2Ascii(const QString& hexText)
{
    QString text;
    for (int i = 0; i < hexText.size(); i += 2) {
        bool ok = false;
        const uint value = hexText.mid(i, 2).toUInt(&ok, 16);
        text += QChar(ok ? value : 0);
    }
    return text;
}
bool CMainApp::GetSystemNetworkInterface()
{
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QString ip = entry.ip().toString();
            if (iface.hardwareAddress() != QLatin1String("00:00:00:00:00:00") && ip.contains(QLatin1Char('.'))) {
                networkInterfaceName = iface.name();
                networkIpAddress = ip;
                networkMacAddress = iface.hardwareAddress();
                return true;
            }
        }
    }
    return false;
}

QString CMainApp::AuditSafe(const QString& text) { return CUserAdmin::AuditSafe(text); }
