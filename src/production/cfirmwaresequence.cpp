// The firmware upgrade sequence of the firmware dialog: one step per 100 ms tick.
#include "cfirmware.h"
#include "loggertype.h"

#include "cfile.h"
#include "cfirmwareimage.h"
#include "inputfile.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "configtemplate.h"
#include "scratchfile.h"
#include "cpdf.h"
#include "loggercommands.h"
#include "loggerfiles.h"
#include "loggerpdffiles.h"
#include "loggerstruct.h"
#include "loggerwritescope.h"
#include "mainwindow.h"
#include "namedrecordingfile.h"
#include "productionmodel.h"
#include "savefailuretext.h"
#include "ui_cfirmware.h"
#include "ui_mainwindow.h"
#include "v7driver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Bit 30 of image.status. StepStart tests it, StepReboot sets it to ask for the update mode and
// StepReconfigure clears it again.
constexpr quint32 UpdateModeBit = 0x40000000;

bool isV7Type(int type)
{
    return type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd || type == LoggerTypeV7LcdMu;
}

// The image family a logger of that type takes with that hardware (major) number.
const CFirmwareImage::Family* familyOf(int type, int hardware)
{
    // The limits differ by model: hardware 4 gives a V7Mu the Small family and 5 gives Pic32,
    // while a V7LcdMu changes to Pic24 already at 2. The box logger has one family whatever its
    // number. Null means that the type takes no firmware.
    switch (type) {
    case LoggerTypeV7Mu: return hardware >= 5 ? &CFirmwareImage::Pic32 : &CFirmwareImage::Small;
    case LoggerTypeV7Lcd: return hardware >= 5 ? &CFirmwareImage::Pic24 : &CFirmwareImage::Small;
    case LoggerTypeV7LcdMu: return hardware >= 2 ? &CFirmwareImage::Pic24 : &CFirmwareImage::LcdMuSmall;
    case LoggerTypeKPod: return &CFirmwareImage::Box;
    default: return nullptr;
    }
}

// The package name prefix of the model; a package of another model is refused.
QString packagePrefixOf(const loggerStruct& log)
{
    switch (log.loggerType) {
    case LoggerTypeV7Mu:
        // Both variants share one logger type, so only the recording's name can tell their
        // packages apart.
        return ProductionModel::IsHighTemperatureName(log.strName) ? QStringLiteral("v7HT_") : QStringLiteral("v7Mu_");
    case LoggerTypeV7Lcd: return QStringLiteral("v7Lcd_");
    case LoggerTypeV7LcdMu: return QStringLiteral("v7LcdMu_");
    // The empty prefix of the box logger differs from every entry of kPackagePrefixes, so a file
    // named for a V7 model is refused for it.
    default: return QString();
    }
}

const char* const kPackagePrefixes[] = {"v7Lcd_", "v7LcdMu_", "v7Mu_", "v7HT_"};
}  // namespace

void CFirmware::SetInfo(const QString& text) { ui->m_labelInfo->setText(text); }

// Finds the logger again after a reboot, when its list entry may be a new one and m_recording no
// longer matches. Only the serial and the connected flag decide; the type is compared later, in
// StepReload. Before StepStart has stored a serial the result is null.
loggerStruct* CFirmware::PinnedLogger(int* index) const
{
    CMainApp* app = mainApp();
    if (!app || m_serial.isEmpty())
        return nullptr;
    for (int i = 0; i < app->loggerList.size(); ++i) {
        loggerStruct& rec = app->loggerList[i];
        const ProductionModel* model = ProductionModel::Of(rec);
        if (!rec.flagConnected || !model)
            continue;
        // The offset and the 17 must be the same as where StepStart reads m_serial, or the two
        // texts would not match.
        if (ProductionModel::ImageText(ProductionModel::ImageBytes(rec), model->serialOffset, 17) != m_serial)
            continue;
        if (index)
            *index = i;
        return &rec;
    }
    return nullptr;
}

// Step 0 makes the following ticks idle, and m_upgraded stays false as Event(true) left it. The
// calling step is not ended by this, so it must return right after the call.
void CFirmware::Stop(const QString& reason)
{
    qWarning().noquote() << "Firmware upgrade stopped:" << reason;
    m_failure = reason;
    SetInfo(reason);
    m_step = 0;
    if (m_autoClose)
        done(QDialog::Rejected);
}

// Runs from the cheap tests to the costly ones: the logger's image, the path, the file name, the
// conversion, the checksums, the version. It also changes state: a converted path and the checked
// version go into m_newFirmware, where the later steps read them. The reason is written without a
// test, so it must not be null.
bool CFirmware::CheckFirmwareFile(loggerStruct* log, QString* reason)
{
    const int type = log ? log->loggerType : 0;
    const ProductionModel* model = log ? ProductionModel::Of(*log) : nullptr;
    const QByteArray image = log ? ProductionModel::ImageBytes(*log) : QByteArray();
    // The size test comes first because bytes 0 to 2 are read by index here and below. Byte 1 must
    // repeat the logger type, which ties the image to the driver chosen by that type.
    if (!model || image.size() < 4 || quint8(image.at(0)) != 0xAA || quint8(image.at(1)) != quint8(type)) {
        *reason = tr("No logger to upgrade.");
        return false;
    }
    QString path = m_newFirmware.filePath;
    if (path.trimmed().isEmpty()) {
        *reason = tr("No firmware file was chosen.");
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        *reason = tr("The firmware file %1 does not exist.").arg(path);
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    const QString own = packagePrefixOf(*log);
    for (const char* prefix : kPackagePrefixes) {
        // The underscore is part of the prefix and keeps the models apart: "v7LcdMu_x" does not
        // start with "v7Lcd_". A name with none of the prefixes passes here and is judged by its
        // contents below.
        if (name.startsWith(QLatin1String(prefix)) && own != QLatin1String(prefix)) {
            *reason = tr("%1 is firmware of another logger model.").arg(name);
            return false;
        }
    }
    // The hardware number comes from the logger's own image, so the family describes the logger
    // and not the file.
    const int hardware = quint8(image.at(2));
    const CFirmwareImage::Family* family = familyOf(type, hardware);
    // A ".hex" file is checked as the image it converts to.
    if (path.endsWith(QLatin1String(".hex"))) {
        // The V7Mu converter is chosen by the version read from the new file, the LCD ones by the
        // logger's current major number. The limits agree with familyOf: above 4 is 5 or more,
        // above 1 is 2 or more.
        const bool converted = [&] {
            switch (type) {
            case LoggerTypeV7Mu:
                return m_newFirmware.major > 4 ? log->m_v7Mu->Hex2BinPIC32(path) : log->m_v7Mu->Hex2Bin(path);
            case LoggerTypeV7Lcd:
                return m_currentFirmware.major > 4 ? log->m_v7Lcd->Hex2BinPIC24(path) : log->m_v7Lcd->Hex2Bin(path);
            case LoggerTypeV7LcdMu:
                return m_currentFirmware.major > 1 ? log->m_v7LcdMu->Hex2BinPIC24(path)
                                                   : log->m_v7LcdMu->Hex2Bin(path);
            default: return log->m_kPod->Hex2Bin(path);
            }
        }();
        if (!converted) {
            // A package that is no plain file, or larger than any, is said as refused.
            const QString error = type == LoggerTypeV7Mu    ? log->m_v7Mu->firmwareError
                                  : type == LoggerTypeV7Lcd ? log->m_v7Lcd->firmwareError
                                  : type == LoggerTypeV7LcdMu ? log->m_v7LcdMu->firmwareError
                                                              : log->m_kPod->firmwareError;
            // An empty refusal means that the driver's error was of another kind; the general
            // conversion text is used then.
            const QString refusal = InputFile::refusal(path, error);
            *reason = refusal.isEmpty() ? tr("The firmware file %1 could not be converted.").arg(name) : refusal;
            return false;
        }
        // From here on the path is that of the converted image, while the messages keep the name
        // of the package the user chose.
        path = CFirmwareImage::ImagePathFor(path);
        // The upload takes the image converted here, before the logger is touched.
        m_newFirmware.filePath = path;
    }
    QByteArray bytes;
    QString error;
    if (!CFirmwareImage::ReadChecked(*family, path, &bytes, &error)) {
        *reason = error;
        return false;
    }
    // The version copied into the logger is the one of the bytes just checked, and
    // the upload is made for that version's hardware: it must be the logger's.
    firmwareStruct checked;
    CFirmwareImage::FillVersion(*family, bytes, &checked);
    // Families are compared, not numbers. For a V7Mu with hardware 6, a file of version 5 passes
    // because both give Pic32, while a file of version 4 gives Small and is refused. The box
    // logger is left out, as its family does not depend on the number.
    if (type != LoggerTypeKPod && familyOf(type, int(checked.major)) != family) {
        *reason = tr("%1 holds firmware for hardware version %2; this logger has hardware version %3.")
                      .arg(name)
                      .arg(checked.major)
                      .arg(hardware);
        return false;
    }
    m_newFirmware.major = checked.major;
    m_newFirmware.minor = checked.minor;
    m_newFirmware.letter = checked.letter;
    return true;
}

// The steps run 1, then 10 directly or by way of 5, 6 and 7, then 15, 20, 30, 40, 50 and back to
// 0. A step that has to wait returns with m_step unchanged, and the next tick asks again. Calling
// with true begins at 1 and clears the result of the run before.
void CFirmware::Event(bool start)
{
    if (start) {
        m_step = 1;
        m_upgraded = false;
        m_failure.clear();
    }
    // Every step may write to the logger: the right is asked at each, whoever started it.
    CMainApp* app = mainApp();
    // Idle ticks skip the test, otherwise an open dialog would report a missing right every 100
    // ms.
    if (m_step != 0 && (!app || !app->userAdmin || !app->userAdmin->IsCurrentUserAllowForConfigure())) {
        Stop(tr("Only a user with the configure right can upgrade firmware."));
        return;
    }
    // Lives until Event returns and so spans the whole step run below.
    LoggerWriteScope writing;
    switch (m_step) {
    case 1: StepStart(); break;
    case 5: StepReboot(); break;
    case 6:
        // Waits for the logger to disappear. Without this, step 7 could find it still listed from
        // before the reboot and upload too early.
        if (PinnedLogger())
            return;
        SetInfo(tr("Wait for Logger to reboot..."));
        m_step = 7;
        break;
    case 7: {
        // Only the logger the upgrade started with, back in update mode.
        loggerStruct* back = PinnedLogger();
        if (!back || !isV7Type(back->loggerType))
            return;
        // The logger may have come back as a new list entry, so the identity is taken afresh;
        // StepUpload finds it through Logger().
        m_recording = Recordings::refOf(*back);
        SetInfo(tr("Prepare Firmware Upgrade"));
        m_step = 10;
        break;
    }
    case 10: StepUpload(); break;
    case 15: {
        // While a current logger exists, this step waits for the upgraded one to leave the list.
        // With no valid current logger it goes straight on to step 20, which makes the same test
        // by itself.
        const bool current = app && app->currentLogger >= 0 && app->currentLogger < app->loggerList.size();
        if (current && PinnedLogger())
            return;
        m_step = 20;
        if (current)
            break;
        Q_FALLTHROUGH();
    }
    case 20:
        // The logger has to be seen gone before step 30 looks for its return; otherwise the entry
        // from before the restart would be taken for the restarted logger.
        if (PinnedLogger())
            return;
        ui->m_progressBarUpgrade->setValue(20);
        SetInfo(tr("Wait for Logger to reboot..."));
        m_step = 30;
        break;
    case 30: StepReload(); break;
    case 40: StepReconfigure(); break;
    case 50: StepDone(); break;
    default: break;
    }
}

// Does all that can fail before the logger is switched over: the file check, the test of the
// target files, the serial and the backup. Only when these have passed does it choose between
// rebooting and uploading.
void CFirmware::StepStart()
{
    ui->m_progressBarUpgrade->setRange(0, 50);
    ui->m_progressBarUpgrade->setValue(0);
    UpdateControls();
    // The logger the dialog was opened for, or none: never another one made current since.
    loggerStruct* log = Logger();
    if (!log) {
        Stop(tr("No logger to upgrade."));
        return;
    }
    const int type = log->loggerType;
    if (!isV7Type(type) && type != LoggerTypeKPod)
        return;
    CMainApp* app = mainApp();
    QString reason;
    if (!app || !CheckFirmwareFile(log, &reason)) {
        Stop(reason);
        return;
    }
    // Every file the upgrade writes on the volume is checked before the logger is
    // switched to its update mode.
    const QString dataFile = log->strPath;
    const QString textFile = CFirmwareImage::TextTargetOf(dataFile);
    QStringList targets{type == LoggerTypeKPod ? CkPod::CommandFileOf(dataFile) : LoggerCommands::commandFile(dataFile)};
    if (type != LoggerTypeKPod)
        targets << dataFile;
    // The text file is optional: it is tested only where the volume already has one.
    if (type != LoggerTypeKPod && QFileInfo::exists(textFile))
        targets << textFile;
    const QString unwritable = LoggerFiles::firstUnwritable(targets);
    if (!unwritable.isEmpty()) {
        Stop(QCoreApplication::translate("FirmwareTransfer", "The firmware cannot be written to the logger: %1")
                 .arg(unwritable));
        return;
    }
    const ProductionModel* model = ProductionModel::Of(*log);
    const QString serial = ProductionModel::ImageText(ProductionModel::ImageBytes(*log), model->serialOffset, 17);
    // The logger is found again after its update mode by its serial: without one it
    // would be lost there, so nothing is started.
    if (serial.trimmed().isEmpty()) {
        // Clears the serial of an earlier run, so that PinnedLogger cannot match it.
        m_serial.clear();
        Stop(tr("The logger has no serial number: it could not be found again after its update mode. Nothing was "
                "changed."));
        return;
    }
    // Stored untrimmed, because PinnedLogger compares it with the text exactly as it is read.
    m_serial = serial;
    m_type = type;
    // A new name each time, kept after the upgrade; never over an older backup that holds
    // what this one lacks: beside it then.
    m_backupFile = app->GetHomePath() + QLatin1Char('/') + CFile::SafeFileName(m_serial)
        + Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss")) + QStringLiteral("_fwbackup.vtd");

    // The backup carries the new version, so the logger gets it back with its configuration.
    auto setVersion = [](auto d, quint8 major, quint8 minor, char letter) {
        d->image.hardware = major;
        d->image.firmware = minor;
        d->image.firmwareLetter = quint8(letter);
    };
    quint8 oldMajor = 0, oldMinor = 0;
    char oldLetter = 0;
    bool saved = false;
    // Works on whichever driver the type selects. The old version is remembered first, since the
    // image must carry the new one while it is saved.
    auto backup = [&](auto d) {
        oldMajor = d->image.hardware;
        oldMinor = d->image.firmware;
        oldLetter = char(d->image.firmwareLetter);
        setVersion(d, quint8(m_newFirmware.major), quint8(m_newFirmware.minor), m_newFirmware.letter);
        NamedRecordingFile::Options options;
        options.stamped = true;
        NamedRecordingFile::Plan plan;
        saved = NamedRecordingFile::save(app, *d, *log, m_backupFile, options, &plan);
        // The save may have settled on another name than the one asked for. StepReload reads this
        // path back, so it must be that of the file really written.
        if (!plan.path.isEmpty())
            m_backupFile = plan.path;
        // After a failed save nothing will be uploaded, so the image gets back the version that
        // the logger still runs.
        if (!saved)
            setVersion(d, oldMajor, oldMinor, oldLetter);
        return saved;
    };
    if (type == LoggerTypeKPod)
        backup(log->m_kPod);
    else
        OnV7Driver(log, backup, false);
    // Also reached when no driver ran the backup, as saved starts out false.
    if (!saved) {
        const QString why = SaveFailureText::reason(m_backupFile);
        Stop((tr("The backup file %1 could not be written.").arg(m_backupFile) + QLatin1Char(' ') + why).trimmed());
        return;
    }

    // The box logger needs no update mode and goes directly to the upload.
    if (type == LoggerTypeKPod) {
        SetInfo(tr("Prepare Firmware Upgrade"));
        m_step = 10;
        return;
    }
    // As with the converters, the V7Mu goes by the new file's major number and the LCD models by
    // the current one. Major 5 leads straight to step 10; major 4 does so only if the logger
    // already has the update bit set, and otherwise goes to step 5.
    const int major = type == LoggerTypeV7Mu ? int(m_newFirmware.major) : int(m_currentFirmware.major);
    // Without a driver the status counts as 0, so the update bit reads as clear.
    const quint32 status = OnV7Driver(log, [](auto d) { return quint32(d->image.status); }, quint32(0));
    if (major > 4) {
        ui->m_progressBarUpgrade->setValue(10);
        SetInfo(tr("Upload Firmware"));
        m_step = 10;
    } else if (status & UpdateModeBit) {
        m_step = 10;
    } else {
        SetInfo(tr("Reboot Logger"));
        m_step = 5;
    }
}

void CFirmware::StepReboot()
{
    loggerStruct* log = Logger();
    if (!log || !isV7Type(log->loggerType))
        return;
    // The bit is first set in the image and reaches the logger with Save2Logger. If the clock
    // command fails, the && keeps the header from being written and the result is false.
    const bool written = OnV7Driver(
        log,
        [log](auto d) {
            d->PrepareLogger(log);
            d->image.status = quint32(d->image.status) | UpdateModeBit;
            return d->SyncRTC(log) && d->Save2Logger(d->loggerFilePath);
        },
        false);
    if (!written) {
        Stop(tr("The logger could not be switched to its update mode; the backup is kept in %1.").arg(m_backupFile));
        return;
    }
    m_step = 6;
}

void CFirmware::StepUpload()
{
    loggerStruct* log = Logger();
    const int type = log ? log->loggerType : 0;
    // While Logger() finds no recording the step stays at 10, and the next tick tries again.
    if (!isV7Type(type) && type != LoggerTypeKPod)
        return;
    ui->m_progressBarUpgrade->setValue(10);
    SetInfo(tr("Upload Firmware..."));
    // A ".hex" package was converted before the logger was touched.
    const QString path = m_newFirmware.filePath;
    QString error;
    bool sent = false;
    if (type == LoggerTypeKPod) {
        sent = log->m_kPod->UpgradeFirmware(path);
        error = log->m_kPod->firmwareError;
    } else {
        // The major number that CheckFirmwareFile took from the checked bytes, known by then to
        // belong to the logger's family.
        const quint8 hardware = quint8(m_newFirmware.major);
        sent = OnV7Driver(
            log,
            [&](auto d) {
                // The clock command has to succeed before any firmware is sent; its failure gets
                // its own text, as firmwareError speaks for the upload only.
                if (!d->SyncRTC(log)) {
                    error = tr("The clock command could not be written.");
                    return false;
                }
                const bool ok = d->UpgradeFirmware(path, hardware);
                error = d->firmwareError;
                return ok;
            },
            false);
    }
    if (!sent) {
        Stop(tr("Firmware upload failed: %1 The backup is kept in %2.").arg(error, m_backupFile));
        return;
    }
    m_step = 15;
}

// Waits for the restarted logger, loads the backup into its driver and makes it the current one.
// The image then holds the old configuration together with the new version number, because
// StepStart saved the backup that way.
void CFirmware::StepReload()
{
    CMainApp* app = mainApp();
    if (!app || app->currentLogger < 0 || app->currentLogger >= app->loggerList.size())
        return;
    int index = -1;
    loggerStruct* back = PinnedLogger(&index);
    if (!back)
        return;
    ui->m_progressBarUpgrade->setValue(30);
    SetInfo(tr("Reconfigure the logger..."));
    // The serial matched, but another type would mean another driver and image than the backup was
    // made with.
    if (back->loggerType != m_type) {
        Stop(tr("The logger came back as another model; its configuration was not written back. The backup is "
                "kept in %1.")
                 .arg(m_backupFile));
        return;
    }
    // The configuration tab must show this logger when its configuration is written back.
    if (index != app->currentLogger) {
        if (m_mainWindow)
            m_mainWindow->SetCurrentLogger(index);
        app->currentLogger = index;
    }
    // Taken again for the entry just found, as StepReconfigure relies on Logger().
    m_recording = Recordings::refOf(*back);
    auto reload = [&](auto d) {
        if (!d->LoadLoggerFile(m_backupFile, false))
            return false;
        // The backup dates from before the upload, so its nbRec is not carried over into the image
        // that is written back.
        d->image.nbRec = 0;
        back->loggerType = d->image.loggerType;
        return true;
    };
    const bool loaded = m_type == LoggerTypeKPod ? reload(back->m_kPod) : OnV7Driver(back, reload, false);
    if (!loaded) {
        Stop(tr("The backup file %1 could not be read back.").arg(m_backupFile));
        return;
    }
    back->flagConnected = true;
    if (m_mainWindow)
        m_mainWindow->RefreshRequest() = true;
    m_step = 40;
}

void CFirmware::StepReconfigure()
{
    // The configuration is read from the form's controls below. Before the refresh is done they
    // could still show other values, and those would be written to the logger.
    if (m_mainWindow && m_mainWindow->RefreshRequest())
        return;
    loggerStruct* log = Logger();
    CMainApp* app = mainApp();
    if (!log || !app || !m_mainWindow) {
        Stop(tr("The logger left before its configuration was written back; the backup is kept in %1.")
                 .arg(m_backupFile));
        return;
    }
    ScratchFile templateFile(ConfigTemplate::pattern());
    if (!ConfigTemplate::reserve(&templateFile)) {
        Stop(tr("The configuration could not be written back: %1. The backup is kept in %2.")
                 .arg(QCoreApplication::translate("MainWindow", "the logger PDF template could not be written"),
                      m_backupFile));
        return;
    }
    const QString temp = templateFile.path();
    Ui::MainWindow* form = m_mainWindow->Form();
    // Read once and handed to PopulateLogFromControls in either branch.
    const int connected = int(log->flagConnected);
    QString failed;
    {
        CPdf writer(app);
        switch (log->loggerType) {
        case LoggerTypeKPod: {
            CkPod* d = log->m_kPod;
            // Here the controls are taken over before the PDF is created, whereas the V7 branch
            // creates its PDF first.
            d->PopulateLogFromControls(form, connected);
            writer.Create_kPodPdf(log, temp);
            const QString dataFile = d->loggerFilePath;
            // All three targets are tested before the first write, so a volume that refuses one of
            // them is left with its files as they were.
            failed = LoggerFiles::firstUnwritable(
                {CkPod::CommandFileOf(dataFile), dataFile, LoggerPdfFiles::pathOf(dataFile)});
            if (failed.isEmpty() && !LoggerPdfFiles::fitToVolume(temp, dataFile, &failed) &&
                failed.isEmpty())
                failed = tr("the logger PDF could not be copied onto the volume");
            // The PDF's size and fields must be known before it is written to the volume. From
            // here on each writing step runs only while failed is empty, so the first failure
            // stops the rest and its text is the one reported.
            if (failed.isEmpty() && (d->SetPdfFileNameAndSize(temp) == 0 || !d->LocatePdfField(temp)))
                failed = tr("the fields of the logger PDF template were not found");
            d->PrepareLogger(log);
            if (failed.isEmpty() && !d->SyncRTC(log))
                failed = tr("the clock command could not be written");
            if (failed.isEmpty() && !d->Save2Logger(d->loggerFilePath))
                failed = tr("the data file header could not be written");
            if (failed.isEmpty() && !d->SavePdf2Logger(temp, d->loggerFilePath))
                failed = tr("the logger PDF could not be copied onto the volume");
            // Sent last, once the header and the PDF are in place.
            if (failed.isEmpty() && !d->SendCmd2Logger(log, QStringLiteral(".0B00\r\n")))
                failed = tr("the command could not be written");
            break;
        }
        case LoggerTypeV7Mu:
        case LoggerTypeV7Lcd:
        case LoggerTypeV7LcdMu: {
            if (log->loggerType == LoggerTypeV7Mu)
                writer.Create_v7MuPdf(log, temp);
            else if (log->loggerType == LoggerTypeV7Lcd)
                writer.Create_v7LcdPdf(log, temp);
            else
                writer.Create_v7LcdMuPdf(log, temp);
            const bool multiUse = log->loggerType == LoggerTypeV7Mu;
            // The lambda returns the reason for a failure, and an empty text means success. The
            // last argument is the answer when the recording has no driver.
            failed = OnV7Driver(
                log,
                [&](auto d) -> QString {
                    const QString dataFile = d->loggerFilePath;
                    QString why = LoggerFiles::firstUnwritable(
                        {LoggerCommands::commandFile(dataFile), LoggerPdfFiles::pathOf(dataFile), dataFile});
                    if (!why.isEmpty())
                        return why;
                    if (!LoggerPdfFiles::fitToVolume(temp, dataFile, &why))
                        return why.isEmpty() ? tr("the logger PDF could not be copied onto the volume") : why;
                    if (d->SetPdfFileNameAndSize(temp) == 0 || !d->LocatePdfField(temp))
                        return tr("the fields of the logger PDF template were not found");
                    d->PopulateLogFromControls(form, connected);
                    d->PrepareLogger(log);
                    if (!d->SyncRTC(log))
                        return tr("the clock command could not be written");
                    // The backup may have been taken with the update bit already set, and writing
                    // it back would ask for the update mode again. Only that bit goes: 0x40000001
                    // becomes 0x00000001.
                    d->image.status = quint32(d->image.status) & ~UpdateModeBit;
                    // The multi-use logger takes its header first, the LCD loggers their PDF.
                    if (multiUse && !d->Save2Logger(d->loggerFilePath))
                        return tr("the data file header could not be written");
                    if (!d->SavePdf2Logger(temp, d->loggerFilePath))
                        return tr("the logger PDF could not be copied onto the volume");
                    if (!multiUse && !d->Save2Logger(d->loggerFilePath))
                        return tr("the data file header could not be written");
                    return QString();
                },
                tr("the recording has no driver"));
            break;
        }
        default: break;
        }
    }
    if (!failed.isEmpty()) {
        Stop(tr("The configuration could not be written back: %1. The backup is kept in %2.").arg(failed, m_backupFile));
        return;
    }
    m_step = 50;
}

// The only place that sets m_upgraded. It does so before done(), so that a caller woken by the
// closing dialog already reads the final state.
void CFirmware::StepDone()
{
    // The backup stays in the home folder: the configuration it holds is the user's.
    ui->m_progressBarUpgrade->setValue(50);
    SetInfo(tr("Upgrade done..."));
    UpdateControls();
    m_step = 0;
    m_upgraded = true;
    if (m_autoClose)
        done(QDialog::Accepted);
}
