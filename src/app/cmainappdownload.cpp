// The one-second poll of the loggers' volumes: each logger found is downloaded, one
// that has gone is dropped, and the current one is read again while it records.
#include "cmainapp.h"
#include "recorddoor.h"
#include "recordingref.h"

#include "ckpod.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerfiles.h"
#include "loggertype.h"
#include "loggerwritescope.h"
#include "mainwindow.h"
#include "recordedtrip.h"
#include "volumefile.h"
#include "volumewatch.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iterator>
#include <type_traits>

namespace {
const int kPollTypes[] = {LoggerTypeV7Lcd, LoggerTypeV7LcdMu, LoggerTypeV7Mu, LoggerTypeKPod};
const quint32 kProductionEnabled = 0x1;
const quint32 kStatusRecording = 0x1;
const quint16 kAlarmCalibrationPresent = 0x8000;
const int kReloadCmdPeriodMax = 10;
const int kReloadVtdPeriodMin = 10;
const int kReloadVtdPeriodMax = 60;
const int kReloadMessageSeconds = 4;
const int kRefusedMessageSeconds = 10;
// Ticks between two searches that no event asked for.
const int kSweepTicks = 5;

// Where the recorded words of a volume's data file begin.
template <class Driver>
int dataHeaderSize(const Driver&)
{
    return Driver::HeaderSize;
}
int dataHeaderSize(const Cv7LcdMu& driver) { return driver.DataOffset(); }

// Why a data file that was read cannot be a recording of this model, or empty: cut
// inside its header, or a current-model header (marker 0xAA) with another model's type
// byte. The box logger's type byte is not checked: its driver rewrites it anyway.
template <class Driver>
QString dataFileDamage(const Driver& driver, int type)
{
    const QByteArray& raw = driver.rawData;
    if (raw.size() < dataHeaderSize(driver))
        return CMainApp::tr("The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.");
    if (type != LoggerTypeKPod && quint8(raw.at(0)) == 0xAA && quint8(raw.at(1)) != type)
        return CMainApp::tr("The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.");
    return QString();
}

// Creates the driver, finds its volume, loads its data file and starts the recording
// with the driver's copy of the image and the samples; null (driver deleted) when the
// volume or its data file is not there, or the file cannot be read or is damaged (then
// *unread is set and the reason said in the status bar once while the file stays).
template <class Driver>
Driver* downloadInto(CMainApp* app, loggerStruct* record, Driver* loggerStruct::*member,
                     void (Driver::*copy)(loggerStruct*), int type, bool* unread)
{
    auto* driver = new Driver(app);
    const QString path = driver->SearchForLogger() ? driver->loggerFilePath : QString();
    if (path.isEmpty() || app->IsPasswordRefused(path)) {
        delete driver;
        return nullptr;
    }
    QString why;
    if (!driver->LoadFromLogger(path))
        why = QFile::exists(path) ? CMainApp::tr("The data file %1 cannot be read. The logger was not downloaded.")
                                  : CMainApp::tr("The logger was removed before its data file %1 was read. Nothing was downloaded.");
    else
        why = dataFileDamage(*driver, type);
    if (!why.isEmpty()) {
        // A file no logger of the model can hold, or no plain file of its volume, is named as such.
        const QString refusal = LoggerFiles::lastRefusal();
        delete driver;
        app->RefuseDataFile(path, refusal.isEmpty() ? why.arg(QDir::toNativeSeparators(path)) : refusal);
        *unread = true;
        return nullptr;
    }
    // Said again should it fail once more after this download.
    app->dataFileRefused.remove(QFileInfo(path).absoluteFilePath());
    app->PlaySoundWav(QStringLiteral("://Sound/Connected.wav"));
    record->*member = driver;
    (driver->*copy)(record);
    driver->FillData(record, false);
    RecordedTrip::keep(record);
    return driver;
}

// Reads the recording again from its logger through its driver; false when it cannot.
template <class Driver, class Copy>
bool reloadWith(Driver* driver, loggerStruct* record, Copy copy)
{
    // The data file and the PDF beside it from one volume folder.
    const VolumeFile::Download sameVolume;
    if (!driver)
        return false;
    // What the person added on the computer is no part of the logger's file: the
    // recording read again keeps it (the graph's annotations, which the read empties).
    const QString comment = driver->comment;
    QStringList texts;
    QList<double> xs, ys;
    if constexpr (std::is_same_v<Driver, Cv7LcdMu>) {
        texts = driver->annotationText;
        xs = driver->annotationX;
        ys = driver->annotationY;
    }
    if (!driver->LoadFromLogger(driver->loggerFilePath))
        return false;
    driver->comment = comment;
    if constexpr (std::is_same_v<Driver, Cv7LcdMu>) {
        driver->annotationText = texts;
        driver->annotationX = xs;
        driver->annotationY = ys;
        driver->annotationCount = texts.size();
    }
    // Read again, the logger's header is the recording's; the tab shows it afresh.
    (driver->*copy)(record);
    driver->FillData(record, false);
    RecordedTrip::keep(record);
    record->loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
    return true;
}
}  // namespace

void CMainApp::RefusePassword(const QString& dataPath)
{
    if (!dataPath.isEmpty())
        passwordRefused.insert(QFileInfo(dataPath).absoluteFilePath());
}

bool CMainApp::IsPasswordRefused(const QString& dataPath) const
{
    return !dataPath.isEmpty() && passwordRefused.contains(QFileInfo(dataPath).absoluteFilePath());
}

void CMainApp::RefuseDataFile(const QString& dataPath, const QString& message)
{
    // Tried again on every tick (the logger may still be writing it), said only once.
    const QString path = QFileInfo(dataPath).absoluteFilePath();
    if (dataFileRefused.contains(path))
        return;
    qWarning().noquote() << message;
    if (mainWindow)
        mainWindow->ShowMessage(message, kRefusedMessageSeconds);
    // A file that has gone is not found again.
    if (QFile::exists(dataPath))
        dataFileRefused.insert(path);
}

bool CMainApp::CheckForConnectedLogger(int type) const
{
    for (const loggerStruct& rec : loggerList)
        if (rec.flagConnected && rec.loggerType == type)
            return true;
    // One held for its password is connected too: it is not read again meanwhile.
    return mainWindow && mainWindow->PasswordHolder().HoldsConnected(type);
}

bool CMainApp::PollSettled() const
{
    for (int i = 0; i < int(std::size(kPollTypes)); ++i)
        if (!(searchSettled & (1u << i)) && !CheckForConnectedLogger(kPollTypes[i]))
            return false;
    return true;
}

void CMainApp::Timer1Sec()
{
    // Audit entries that could not be written yet are tried again first, and what waits
    // for the login counts' lock is stored once it is free.
    userAdmin->AuditTick();
    // An act's entry that neither its day nor the spool took, written once one can.
    RecordDoor::retry();
    userAdmin->LoginFailuresTick();
    if (userAdmin->countdownSeconds != 0 && userAdmin->loggedUser != -1) {
        if (--userAdmin->countdownSeconds == 0) {
            userAdmin->logoutRequest = true;
            userAdmin->autoLogout = true;
        }
    }
    // Nothing is downloaded for nobody, nor for a session whose logout is due; while a
    // logger write holds the open recordings none is downloaded, reloaded or removed.
    if (userAdmin->loggedUser == -1 || userAdmin->logoutRequest || LoggerWriteScope::Running())
        return;

    // The volumes are read when the system says they may have changed, and every few
    // ticks in any case: a FUSE or network volume, or a write through a mapping, sends
    // no event.
    bool changed = volumeWatch->changed();
    if (changed || --sweepCountdown <= 0) {
        changed = true;
        sweepCountdown = kSweepTicks;
        searchSettled = 0;
    }
    // A refused logger is asked for again once it has been unplugged.
    for (QSet<QString>* refused : {&passwordRefused, &dataFileRefused}) {
        for (auto it = refused->begin(); it != refused->end();) {
            if ((changed || volumeWatch->follow(QFileInfo(*it).path())) && !QFile::exists(*it))
                it = refused->erase(it);
            else
                ++it;
        }
    }
    for (int i = 0; i < int(std::size(kPollTypes)); ++i) {
        const quint32 bit = 1u << i;
        // A type that was connected is searched again once it is not.
        if (CheckForConnectedLogger(kPollTypes[i])) {
            searchSettled &= ~bit;
            continue;
        }
        if (searchSettled & bit)
            continue;
        const Download result = DownloadLogger(kPollTypes[i]);
        if (result == Download::Done)
            return;
        // A data file that could not be read is read again at the next tick.
        if (result == Download::Nothing)
            searchSettled |= bit;
    }

    CheckConnectedLogger(changed);
    if (setting.automtion & AutoReload) {
        ManagerReloadCMD();
        ManagerReloadVTD();
    }
}

CMainApp::Download CMainApp::DownloadLogger(int type)
{
    // Every file of the download from the volume folder its search listed.
    const VolumeFile::Download sameVolume;
    bool unread = false;
    loggerStruct record;
    QString imageSerial;
    bool calibrationPresent = false;
    bool statementOfAccuracy = false;
    switch (type) {
    case LoggerTypeV7Lcd: {
        Cv7Lcd* driver = downloadInto(this, &record, &loggerStruct::m_v7Lcd, &Cv7Lcd::CopyV7Lcd2Log, type, &unread);
        if (!driver)
            return unread ? Download::Unread : Download::Nothing;
        record.loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
        imageSerial = driver->Serial();
        break;
    }
    case LoggerTypeV7LcdMu: {
        Cv7LcdMu* driver = downloadInto(this, &record, &loggerStruct::m_v7LcdMu, &Cv7LcdMu::CopyV7Lcd2Log, type, &unread);
        if (!driver)
            return unread ? Download::Unread : Download::Nothing;
        record.loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
        imageSerial = driver->Serial();
        calibrationPresent = (driver->image.intTemp.alarm & kAlarmCalibrationPresent) != 0;
        break;
    }
    case LoggerTypeV7Mu: {
        Cv7Mu* driver = downloadInto(this, &record, &loggerStruct::m_v7Mu, &Cv7Mu::CopyV7Mu2Log, type, &unread);
        if (!driver)
            return unread ? Download::Unread : Download::Nothing;
        record.loggerDateTime = driver->ExtractDateTimeFromPdf(driver->loggerFilePath);
        imageSerial = driver->Serial();
        statementOfAccuracy = (driver->TempAlarm() & Cv7Mu::AlarmStatementOfAccuracy) != 0;
        break;
    }
    case LoggerTypeKPod: {
        CkPod* driver = downloadInto(this, &record, &loggerStruct::m_kPod, &CkPod::CopyKPod2Log, type, &unread);
        if (!driver)
            return unread ? Download::Unread : Download::Nothing;
        driver->CheckAndDownloadCalibrationFile(&record);
        imageSerial = driver->Serial();
        break;
    }
    default:
        return Download::Nothing;
    }

    if (userAdmin->loggedUser != -1) {
        const QString line = QStringLiteral("Download: ") + imageSerial;
        if (mainWindow)
            mainWindow->AddStrInAuditTrail(line);
        else
            userAdmin->AddMessageInAuditTrail(line);
    }
    // A Configure the end of the program cut while this logger was away is said now that
    // its volume can be looked at.
    const QStringList cut = RecordDoor::settle(userAdmin).said;
    if (!cut.isEmpty() && mainWindow)
        mainWindow->ShowMessage(tr("A change of a record was cut by the end of the program: %1").arg(cut.join(QStringLiteral("; "))), 0);
    const QString serial = record.strSerial;
    if (mainWindow) {
        // A protected logger is held, not open, until its password was given.
        if (type == LoggerTypeKPod && !record.strPassword.isEmpty()) {
            mainWindow->PasswordHolder().HoldForPassword(record);
            return Download::Done;
        }
        mainWindow->OpenDownloaded(record);
    } else {
        loggerList.append(record);
        currentLogger = loggerList.size() - 1;
    }
    if (type == LoggerTypeV7LcdMu) {
        if (setting.flagAutoUpgradeDisable) {
            if (mainWindow && mainWindow->GetStatementOfAccuracyCheckBox() && calibrationPresent)
                emit LocalCalibrationRequested();
        } else {
            SendServerRequest(ServerRequestCalCertQuery, serial);
        }
    } else if (type == LoggerTypeV7Mu && !setting.flagAutoUpgradeDisable && !statementOfAccuracy) {
        SendServerRequest(ServerRequestCalCertQuery, serial);
    }

    if (setting.prodStatus & kProductionEnabled)
        production->Process(1);
    readCMDCountdown = 1;
    return Download::Done;
}

void CMainApp::CheckConnectedLogger(bool volumesChanged)
{
    if (mainWindow)
        mainWindow->PasswordHolder().DropUnpluggedHeld();
    for (int i = 0; i < loggerList.size();) {
        const loggerStruct& rec = loggerList.at(i);
        const bool look = rec.flagConnected && (volumesChanged || volumeWatch->follow(QFileInfo(rec.strPath).path()));
        if (!rec.flagConnected || ((!look || QFile::exists(rec.strPath)) && !rec.flagClose)) {
            ++i;
            continue;
        }
        // Its annotations in no file are saved, or their loss said, before it goes.
        if (mainWindow)
            mainWindow->KeepAnnotationsOf(i);
        TakeOutOfList({i});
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
    mainWindow->RefreshRequest() = true;
    mainWindow->AdjustRequest() = true;
    mainWindow->ShowMessage(tr("Reload Logger: ") + rec.strSerialImage, kReloadMessageSeconds);
}

void CMainApp::PlaySoundWav(const QString& name) { Q_UNUSED(name); }
