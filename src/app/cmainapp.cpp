// The application object: made with the settings and its long-lived helpers, what it
// keeps at its end, and the computer's time zone and network interface.
#include "cmainapp.h"
#include "recorddoor.h"

#include "appinfo.h"
#include "ccal.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cdownloader.h"
#include "cfile.h"
#include "cproduction.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "leftdrafts.h"
#include "mainwindow.h"
#include "protectedfolders.h"
#include "simplecrypt.h"
#include "volumewatch.h"

#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QTimer>
#include <QTimeZone>
#include <cmath>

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
    // Drafts a killed save left beside the recordings (the program's mark in their names)
    // go; a person's copy, whatever its name, stays.
    LeftDrafts::removeSaves(setting.HomePath, setting.subFolder != 0 ? LeftDrafts::Depth::WithSubFolders
                                                                      : LeftDrafts::Depth::Folder);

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

    userAdmin = new CUserAdmin(this, &setting);
    // Every write of a record is held on the record from now on; what a kill cut
    // before its entry is put on the record first.
    RecordDoor::install(userAdmin);
    recoveredNotice = RecordJournal::notice(RecordDoor::settle(userAdmin));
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
    RecordDoor::uninstall(userAdmin);
    // Its held entries are flushed where the settings say, so it goes while they live.
    delete userAdmin;
    userAdmin = nullptr;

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

DriverSettings CMainApp::driverSettings() const
{
    DriverSettings s;
    s.modeCelsius = setting.modeCelsius;
    s.mktActivationEvergy = setting.mktActivationEvergy;
    s.timeZone = setting.timeZone;
    s.language = setting.language;
    s.csvSeparator = CFile::CsvSeparator(setting.csvSepIndex);
    s.decimalMark = QLatin1Char(setting.csvDecIndex == 1 ? ',' : '.');
    s.startButtonDelay = setting.startButtonDelay;
    s.flagRawData = setting.flagRawData;
    s.flagForceLcdOn = setting.flagForceLcdOn;
    s.loggerStatus = setting.loggerStatus;
    return s;
}

QString CMainApp::LoggedUserShortName() const
{
    return userAdmin ? userAdmin->LoggedUserShortName() : QString();
}
