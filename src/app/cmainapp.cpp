#include "cmainapp.h"

#include "ccal.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cdownloader.h"
#include "cfile.h"
#include "ckpod.h"
#include "cproduction.h"
#include "ctable.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "cuseradmin.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>
#include <cmath>

namespace {
const int kTemplateButtons = 30;
const int kMinLogoutMinutes = 1;
const int kDefaultLogoutMinutes = 3;
const QRectF kDefaultLegend(0.8, 0.0, 1.2, 0.4);
}  // namespace

CMainApp::CMainApp(QObject* parent) : QObject(parent)
{
    mainWindow = qobject_cast<MainWindow*>(parent);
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

    templateIndex = -1;
    setting.templateButtons.clear();
    for (int i = 0; i < kTemplateButtons; ++i)
        setting.templateButtons.append(templateButtonStruct());
    setting.apparenceConfFrame = 0;

    file = new CFile(this);
    file->LoadSetting(&setting);
    if (setting.HomePath.isEmpty()) {
        setting.HomePath = QDir::homePath();
        setting.timeZone = QStringLiteral("Europe/Paris");
    }
    logPath = setting.HomePath;

    table = new CTable(this);
    production = new CProduction(this);
    cal = new CCal(this);
    calReport = new CCalReport(this);
    chamber = new CChamber(this);
    downloader = new CDownloader(this);
    connect(downloader, &CDownloader::DataReadyRead, this, &CMainApp::ReceivedData);

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainApp::Timer);
    timer->start(500);
    timer1Sec = new QTimer(this);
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
}

CMainApp::~CMainApp()
{
    if (userAdmin && userAdmin->loggedUser != -1)
        userAdmin->AddMessageInAuditTrail(QStringLiteral("Logout"));

    const QRectF& now = setting.plotLegendPositionCurrent;
    const QRectF& stored = setting.plotLegendPosition;
    if (!sameCoordinate(now.x(), stored.x()) || !sameCoordinate(now.y(), stored.y()) ||
        !sameCoordinate(now.width(), stored.width()) || !sameCoordinate(now.height(), stored.height())) {
        setting.plotLegendPosition = setting.plotLegendPositionCurrent;
        file->SaveSetting(&setting);
    }
}

bool CMainApp::sameCoordinate(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

void CMainApp::Timer() {}


void CMainApp::ReceivedData(QByteArray* data) { Q_UNUSED(data); }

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
    const QString path = ComposeHomePath(setting, hasRecording ? &identity : nullptr, QDate::currentDate());
    QDir dir;
    if (!dir.exists(path))
        dir.mkdir(path);
    return path;
}

QString CMainApp::AutoSavePath(const QString& serialText, quint16 tripNumber, const QString& extension)
{
    RecordingIdentity identity;
    const bool hasRecording = CurrentRecordingIdentity(&identity);
    if (hasRecording && (setting.subFolder & SubFolderDescription) && (setting.subFolder & SubFolderNameAfterBar) &&
        identity.description.contains(QLatin1Char('|'))) {
        const QStringList parts = identity.description.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() >= 2)
            return GetHomePath() + "/" + CFile::SafeFileName(parts.at(1)) + extension;
    }
    QString stamp;
    if (setting.automtion & AutoDateInName)
        stamp = QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    const QString trip = QString::asprintf("_%04d", int(tripNumber));
    return GetHomePath() + "/" + CFile::SafeFileName(serialText) + trip + stamp + extension;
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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(2);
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

// ---- logger poll and download loop ----

namespace {
const int kPollTypes[] = {LoggerTypeV7Lcd, LoggerTypeV7LcdMu, LoggerTypeV7Mu, LoggerTypeKPod};
const quint32 kProductionEnabled = 0x1;
const quint32 kStatusRecording = 0x1;
const quint16 kAlarmCalibrationPresent = 0x8000;
const int kReloadCmdPeriodMax = 10;
const int kReloadVtdPeriodMin = 10;
const int kReloadVtdPeriodMax = 60;
const int kReloadMessageSeconds = 4;
const int kDelaySliceMs = 100;
const int kSecondsPerDay = 86400;
// Vendor-server request kinds raised by a download.
const int kRequestCalCertQuery = 2;

// A serial read from a logger goes into a line of the audit trail: no line breaks
// or other control characters may forge further lines there.
QString auditSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control)
            out.append(c);
    return out;
}

// Creates the driver, finds its volume, loads its data file and starts the recording
// with the driver's copy of the image and the samples; null (driver deleted) when the
// volume or its data file is not there.
template <class Driver>
Driver* downloadInto(CMainApp* app, loggerStruct* record, Driver* loggerStruct::*member,
                     void (Driver::*copy)(loggerStruct*))
{
    auto* driver = new Driver(app);
    if (!driver->SearchForLogger() || !driver->LoadFromLogger(driver->loggerFilePath)) {
        delete driver;
        return nullptr;
    }
    app->PlaySoundWav(QStringLiteral("://Sound/Connected.wav"));
    record->*member = driver;
    (driver->*copy)(record);
    driver->FillData(record, false);
    return driver;
}

// Reads the recording again from its logger through its driver; false when it cannot.
template <class Driver, class Copy>
bool reloadWith(Driver* driver, loggerStruct* record, Copy copy)
{
    if (!driver || !driver->LoadFromLogger(driver->loggerFilePath))
        return false;
    (driver->*copy)(record);
    driver->FillData(record, false);
    record->loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
    return true;
}
}  // namespace

bool CMainApp::CheckForConnectedLogger(int type) const
{
    for (const loggerStruct& rec : loggerList)
        if (rec.flagConnected && rec.loggerType == type)
            return true;
    return false;
}

void CMainApp::Timer1Sec()
{
    if (userAdmin->countdownSeconds != 0 && userAdmin->loggedUser != -1) {
        if (--userAdmin->countdownSeconds == 0) {
            userAdmin->logoutRequest = true;
            userAdmin->autoLogout = true;
        }
    }
    if (userAdmin->loggedUser == -1)
        return;

    for (const int type : kPollTypes) {
        if (CheckForConnectedLogger(type))
            continue;
        if (DownloadLogger(type))
            return;
    }

    CheckConnectedLogger();
    if (setting.automtion & AutoReload) {
        ManagerReloadCMD();
        ManagerReloadVTD();
    }
}

bool CMainApp::DownloadLogger(int type)
{
    loggerStruct record;
    QString imageSerial;
    bool calibrationPresent = false;
    bool statementOfAccuracy = false;
    switch (type) {
    case LoggerTypeV7Lcd: {
        Cv7Lcd* driver = downloadInto(this, &record, &loggerStruct::m_v7Lcd, &Cv7Lcd::CopyV7Lcd2Log);
        if (!driver)
            return false;
        record.loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
        imageSerial = driver->Serial();
        break;
    }
    case LoggerTypeV7LcdMu: {
        Cv7LcdMu* driver = downloadInto(this, &record, &loggerStruct::m_v7LcdMu, &Cv7LcdMu::CopyV7Lcd2Log);
        if (!driver)
            return false;
        record.loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
        imageSerial = QString::fromUtf8(ReadImageText(driver->image.strSerial));
        calibrationPresent = (driver->image.intTemp.alarm & kAlarmCalibrationPresent) != 0;
        break;
    }
    case LoggerTypeV7Mu: {
        Cv7Mu* driver = downloadInto(this, &record, &loggerStruct::m_v7Mu, &Cv7Mu::CopyV7Mu2Log);
        if (!driver)
            return false;
        record.loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
        imageSerial = driver->Serial();
        statementOfAccuracy = (driver->TempAlarm() & Cv7Mu::AlarmStatementOfAccuracy) != 0;
        break;
    }
    case LoggerTypeKPod: {
        CkPod* driver = downloadInto(this, &record, &loggerStruct::m_kPod, &CkPod::CopyKPod2Log);
        if (!driver)
            return false;
        driver->CheckAndDownloadCalibrationFile(&record);
        imageSerial = driver->Serial();
        break;
    }
    default:
        return false;
    }

    if (userAdmin->loggedUser != -1) {
        const QString line = QStringLiteral("Download: ") + auditSafe(imageSerial);
        if (mainWindow)
            mainWindow->AddStrInAuditTrail(line);
        else
            userAdmin->AddMessageInAuditTrail(line);
    }
    loggerList.append(record);
    currentLogger = loggerList.size() - 1;

    if (mainWindow && (setting.automtion & AutoSetTab) && !mainWindow->IsCalReportEnable() && templateIndex == -1 &&
        !(setting.prodStatus & kProductionEnabled)) {
        QWidget* const pages[] = {mainWindow->ui->m_configure, mainWindow->ui->m_graph, mainWindow->ui->m_table,
                                  mainWindow->ui->m_tabProduction, mainWindow->ui->m_tabCalibration};
        if (setting.autoSetTab >= 0 && setting.autoSetTab < int(sizeof pages / sizeof pages[0]))
            mainWindow->ui->m_tabWidget->setCurrentWidget(pages[setting.autoSetTab]);
    }

    const QString serial = record.strSerial;
    if (type != LoggerTypeKPod && mainWindow)
        mainWindow->ReadCmd();
    if (mainWindow) {
        if (type == LoggerTypeKPod)
            mainWindow->flagPasswordRequest = !record.strPassword.isEmpty();
        mainWindow->flagRefreshRequest = true;
        mainWindow->flagAdjustRequest = true;
        mainWindow->flagAutoSaveRequest = true;
    }
    if (type == LoggerTypeV7LcdMu) {
        if (setting.flagAutoUpgradeDisable) {
            if (mainWindow && mainWindow->GetStatementOfAccuracyCheckBox() && calibrationPresent)
                emit LocalCalibrationRequested();
        } else {
            SendServerRequest(kRequestCalCertQuery, serial);
        }
    } else if (type == LoggerTypeV7Mu && !setting.flagAutoUpgradeDisable && !statementOfAccuracy) {
        SendServerRequest(kRequestCalCertQuery, serial);
    }

    if (setting.prodStatus & kProductionEnabled)
        production->Process(1);
    readCMDCountdown = 1;
    return true;
}

void CMainApp::CheckConnectedLogger()
{
    for (int i = 0; i < loggerList.size();) {
        const loggerStruct& rec = loggerList.at(i);
        if (!rec.flagConnected || (QFile::exists(rec.strPath) && !rec.flagClose)) {
            ++i;
            continue;
        }
        // Nothing refers to the driver once its recording has gone.
        delete rec.m_v7Mu;
        delete rec.m_v7Lcd;
        delete rec.m_v7LcdMu;
        delete rec.m_kPod;
        loggerList.removeAt(i);
        currentLogger = loggerList.isEmpty() ? -1 : 0;
        if (mainWindow) {
            mainWindow->UpdateControls();
            mainWindow->RefreshCurrentPlot();
            mainWindow->RefreshTable(currentLogger, false);
        }
        PlaySoundWav(QStringLiteral("://Sound/Diconnect.wav"));
    }
}

void CMainApp::ManagerReloadCMD()
{
    if (currentLogger < 0 || currentLogger >= loggerList.size() || !loggerList.at(currentLogger).flagConnected)
        return;
    if (readCMDCountdown != 0 && --readCMDCountdown == 0 && mainWindow)
        mainWindow->ReadCmd();
    if (reloadCMDPeriod == 0 || reloadCMDPeriod > kReloadCmdPeriodMax)
        reloadCMDPeriod = kReloadCmdPeriodMax;
    const int c = qMin(reloadCMDCountdown, reloadCMDPeriod);
    if (c == 0) {
        reloadCMDCountdown = kReloadCmdPeriodMax - 1;
        return;
    }
    reloadCMDCountdown = c - 1;
    if (reloadCMDCountdown == 0) {
        if (mainWindow)
            mainWindow->ReadCmd();
        reloadCMDCountdown = kReloadCmdPeriodMax;
    }
}

void CMainApp::ManagerReloadVTD()
{
    if (currentLogger < 0 || currentLogger >= loggerList.size())
        return;
    if (reloadVTDRequest != 0 && --reloadVTDRequest == 0)
        ReloadVTD();
    const loggerStruct& rec = loggerList.at(currentLogger);
    if (!(rec.status & kStatusRecording))
        return;
    if (rec.interval < quint32(reloadVTDPeriod))
        reloadVTDPeriod = int(rec.interval);
    if (reloadVTDPeriod > kReloadVtdPeriodMax)
        reloadVTDPeriod = kReloadVtdPeriodMax;
    else if (reloadVTDPeriod < kReloadVtdPeriodMin)
        reloadVTDPeriod = kReloadVtdPeriodMin;
    if (reloadVTDCountdown > reloadVTDPeriod) {
        reloadVTDCountdown = reloadVTDPeriod - 1;
        if (reloadVTDCountdown == 0)
            ReloadVTD();
    } else if (reloadVTDCountdown == 0) {
        reloadVTDCountdown = reloadVTDPeriod;
    } else if (--reloadVTDCountdown == 0) {
        ReloadVTD();
    }
}

void CMainApp::ReloadVTD()
{
    if (currentLogger < 0 || currentLogger >= loggerList.size())
        return;
    loggerStruct& rec = loggerList[currentLogger];
    bool reloaded = false;
    switch (rec.loggerType) {
    case LoggerTypeV7Mu: reloaded = reloadWith(rec.m_v7Mu, &rec, &Cv7Mu::CopyV7Mu2Log); break;
    case LoggerTypeV7Lcd: reloaded = reloadWith(rec.m_v7Lcd, &rec, &Cv7Lcd::CopyV7Lcd2Log); break;
    case LoggerTypeV7LcdMu: reloaded = reloadWith(rec.m_v7LcdMu, &rec, &Cv7LcdMu::CopyV7Lcd2Log); break;
    default: return;
    }
    if (!reloaded || !mainWindow)
        return;
    mainWindow->flagRefreshRequest = true;
    mainWindow->flagAdjustRequest = true;
    mainWindow->ShowMessage(tr("Reload Logger: ") + rec.strSerialImage, kReloadMessageSeconds);
}

void CMainApp::PlaySoundWav(const QString& name) { Q_UNUSED(name); }

void CMainApp::delay(int ms)
{
    // A monotonic clock: the wait neither ends at midnight nor follows clock changes.
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(qMin<qint64>(left, kDelaySliceMs)), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

int CMainApp::Delay2Sec(const QDateTime& d)
{
    const QTime t = d.time();
    return t.second() + 60 * t.minute() + 3600 * t.hour() + kSecondsPerDay * (d.date().year() - 2000);
}

bool CMainApp::DelayRound(QDateTime* d, int step)
{
    if (step == 0)
        return false;
    const int s = Delay2Sec(*d);
    const int r = s % step;
    if (r == 0 && s != 0)
        return false;
    const int down = s - r;
    const int up = down + step;
    const int result = s < (step + 2 * down) / 2 ? down : up;
    d->setDate(QDate(2000 + result / kSecondsPerDay, 1, 1));
    d->setTime(QTime(0, 0).addSecs(result % kSecondsPerDay));
    return true;
}

void CMainApp::SendServerRequest(int kind, const QString& key) { pendingServerRequests.append({kind, key}); }
