// Configuring the current logger, and starting or stopping it.
#include "mainwindow.h"

#include "appinfo.h"
#include "calimage.h"
#include "clock.h"
#include "ckpod.h"
#include "loggertype.h"
#include "clcdmenu.h"
#include "loggercommands.h"
#include "loggerfiles.h"
#include "loggerpdffiles.h"
#include "loggerwritescope.h"
#include "cmainapp.h"
#include "namedrecordingfile.h"
#include "configtab.h"
#include "configtemplate.h"
#include "scratchfile.h"
#include "imagetext.h"
#include "cpdf.h"
#include "cq8.h"
#include "cuseradmin.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "recordedtrip.h"
#include "recorddoor.h"
#include "configchanges.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <optional>
#include <type_traits>

namespace {
const int kConfigureSeconds = 4;
const int kReloadSeconds = 5;
// Alarm-word bits the configuration sets for the firmware.
const quint16 kRawMeasurement = 0x4000;
const quint16 kCalibrationHeld = 0x8000;
// The multi-use firmware up to this word reads bit 15 as "adjusted values".
const quint16 kLastFirmwareWithAdjustBit = 274;
const quint32 kStatusRecording = 0x0001;
const quint32 kStatusReady = 0x0020;
const quint32 kStatusStopped = 0x0040;
const quint32 kStatusStoppedByButton = 0x2000;
const quint32 kStatusLcdOn = 0x80000000u;

void setBit(quint16* word, quint16 bit, bool on)
{
    *word = on ? quint16(*word | bit) : quint16(*word & ~bit);
}
}  // namespace

bool MainWindow::MayConfigure(const loggerStruct& rec, const QString& what)
{
    if (mainApp->userAdmin->IsCurrentUserAllowForConfigure())
        return true;
    // An action met by the end of its session stops without a word.
    if (mainApp->userAdmin->logoutRequest)
        return false;
    QMessageBox::warning(this, appinfo::title(), tr("You are not allowed to configure loggers."));
    if (mainApp->userAdmin->loggedUser != -1)
        AddStrInAuditTrail(what + QStringLiteral(" refused: ") + CUserAdmin::AuditSafe(rec.strSerial));
    return false;
}

bool MainWindow::ConfigureFailed(const loggerStruct& rec, const QString& step)
{
    // No countdown may announce a logger that is not ready.
    ClearStatusProgress();
    statusBar()->clearMessage();
    if (mainApp->userAdmin->loggedUser != -1)
        AddStrInAuditTrail(QStringLiteral("Configure failed: ") + CUserAdmin::AuditSafe(rec.strSerial));
    QMessageBox box(QMessageBox::Warning, appinfo::title(),
                    tr("The logger %1 was not configured: %2").arg(rec.strSerial, step), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

bool MainWindow::AlarmLevelsInOrder()
{
    QTabWidget* tabs = ui->m_tabWidgetAlarm;
    const struct {
        QWidget* page;
        ConfigTab::AlarmEditors levels;
    } channels[] = {{ui->m_tabIntTemp, ConfigTab::tempEditors(ui)},
                    {ui->m_tabIntHum, ConfigTab::humEditors(ui)},
                    {ui->m_tabExtTemp, ConfigTab::extEditors(ui)}};
    for (const auto& channel : channels) {
        // A page the model does not have keeps whatever an earlier logger left in it.
        if (!channel.page->isEnabledTo(tabs))
            continue;
        const ConfigTab::AlarmEditors& e = channel.levels;
        int above = -1;
        for (int k = 0; k < 4; ++k) {
            if (!e.check[k]->isChecked())
                continue;
            if (above >= 0 && e.spin[above]->value() <= e.spin[k]->value()) {
                tabs->setCurrentWidget(channel.page);
                QMessageBox box(QMessageBox::Warning, appinfo::title(),
                                tr("The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing "
                                   "was written to the logger.")
                                    .arg(tabs->tabText(tabs->indexOf(channel.page)), e.check[above]->text(),
                                         e.spin[above]->text(), e.check[k]->text(), e.spin[k]->text()),
                                QMessageBox::Ok, this);
                box.setTextFormat(Qt::PlainText);
                box.exec();
                e.spin[k]->setFocus();
                return false;
            }
            above = k;
        }
    }
    return true;
}

bool MainWindow::LoggerTextsStorable()
{
    // The logger keeps its texts as Latin-1: a letter beyond it would come back as "?".
    const struct {
        QLineEdit* edit;
        const char* label;
    } fields[] = {{ui->m_lineEditConfDeviceName, QT_TR_NOOP("Device Name")},
                  {ui->m_lineEditConfDeviceSerial, QT_TR_NOOP("Serial Number")},
                  {ui->m_lineEditConfDeviceDescription, QT_TR_NOOP("Description")}};
    for (const auto& field : fields) {
        const QString letters = UnstorableLetters(field.edit->text());
        if (letters.isEmpty())
            continue;
        QMessageBox box(QMessageBox::Warning, appinfo::title(),
                        tr("%1 \"%2\": the logger cannot store the letters %3.\nNothing was written to the logger.")
                            .arg(tr(field.label), field.edit->text(), letters),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        field.edit->setFocus();
        return false;
    }
    return UserStampAccepted();
}

bool MainWindow::UserStampAccepted()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec || mainApp->userAdmin->loggedUser == -1)
        return true;
    // The LCD models keep the configuring user's name as Latin-1 (the multi-use as UTF-8).
    QString held;
    int length = 0;
    if (rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd) {
        held = rec->m_v7Lcd->UserStamp();
        length = Cv7Lcd::UserStampLength;
    } else if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu) {
        held = rec->m_v7LcdMu->UserStamp();
        length = Cv7LcdMu::UserStampLength;
    } else {
        return true;
    }
    const QString name = mainApp->userAdmin->LoggedUserShortName().left(length);
    const QString letters = UnstorableLetters(name);
    if (letters.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Question, appinfo::title(),
                    tr("Your name \"%1\": the logger cannot store the letters %2. It will keep \"%3\" as the name "
                       "of who configured it.\nConfigure the logger with this name?")
                        .arg(name, letters, held),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    if (box.exec() == QMessageBox::Yes)
        return true;
    ShowMessage(tr("The logger %1 was not configured: nothing was written to it.").arg(rec->strSerial), 0);
    return false;
}

bool MainWindow::SaveRecordingBeforeErase(int index, QString* saved, QString* note, QString* detail)
{
    loggerStruct& rec = mainApp->loggerList[index];
    if (!rec.flagConnected)
        return true;
    // The file saved may hold what a recovery copy keeps: looked at once the act is over.
    m_keptCopiesRequest = true;
    bool ok = true;
    QString path, refusal;
    NamedRecordingFile::Plan plan;
    RecordingDrivers::with(rec, [&](auto& d) {
        // Read again: the logger's own header and every record it holds now, whatever
        // the tab has changed in the image since the download.
        using Driver = std::remove_reference_t<decltype(d)>;
        Driver logger(mainApp);
        if (!logger.LoadFromLogger(d.loggerFilePath)) {
            refusal = LoggerFiles::lastRefusal();
            ok = false;
            return;
        }
        // A count and start repaired by hand are what the recording is.
        if (rec.flagRecoverMode) {
            const auto recorded = RecordedTrip::headerAs(rec, d.image);
            logger.image.nbRec = recorded.nbRec;
            RecordingDrivers::setRecordingStart(logger, d.Rtcc2DateTimeControl(recorded.recStartRtcc));
        }
        if (quint16(logger.image.nbRec) == 0)
            return;
        // What the user added to the recording here goes with it.
        logger.comment = d.comment;
        if constexpr (std::is_same_v<Driver, Cv7LcdMu>) {
            logger.annotationCount = d.annotationCount;
            logger.annotationText = d.annotationText;
            logger.annotationX = d.annotationX;
            logger.annotationY = d.annotationY;
            logger.goneAnnotationText = d.goneAnnotationText;
            logger.goneAnnotationX = d.goneAnnotationX;
            logger.goneAnnotationY = d.goneAnnotationY;
        }
        QString serial;
        quint16 trip = 0;
        const QByteArray image(reinterpret_cast<const char*>(&logger.image), int(sizeof logger.image));
        CMainApp::ImageSerialAndTrip(rec.loggerType, image, &serial, &trip);
        path = mainApp->AutoSavePath(serial, trip, QStringLiteral(".vtd"));
        // Saved is what a file holds now, every sample and every addition, whichever save
        // wrote it and whatever was added since: no mark of an earlier save stands for it.
        QStringList files = d.pcFiles.keys();
        if (!path.isEmpty())
            files.prepend(path);
        for (const QString& file : files) {
            if (NamedRecordingFile::fileHoldsAll(mainApp, logger, rec, file)) {
                path.clear();
                return;
            }
        }
        // A file there that holds what this recording lacks is kept.
        NamedRecordingFile::Options options;
        options.stamped = mainApp->setting.automtion & AutoDateInName;
        options.set = true;
        using Additions = NamedRecordingFile::Additions;
        Additions there;
        const bool wasThere = !path.isEmpty() && NamedRecordingFile::additionsAt(mainApp, path, &there);
        // The entry names what the user added to the recording, as added, and where the
        // plan put it, made as the file takes its name.
        RecordDoor::Act act;
        const QString asked = path;
        act.setEntryFor([&](const QString& placed, bool) {
            const bool replaced = wasThere && placed == asked;
            return SavedEntry(placed, replaced ? there : Additions(), NamedRecordingFile::additionsOf(rec), replaced);
        });
        ok = !path.isEmpty() && NamedRecordingFile::save(mainApp, logger, rec, path, options, &plan);
        if (!plan.path.isEmpty())
            path = plan.path;
        if (!ok)
            act.quiet();
    });
    if (!ok) {
        if (mainApp->userAdmin->loggedUser != -1)
            AddStrInAuditTrail(QStringLiteral("Configure failed: ") + CUserAdmin::AuditSafe(rec.strSerial));
        QString text = tr("The recording of %1 could not be saved in %2. The logger was not configured, so that its "
                          "recording is not lost.")
                           .arg(rec.strSerial, QDir::toNativeSeparators(path.isEmpty() ? mainApp->GetHomePath() : path));
        const QString why = !refusal.isEmpty() ? refusal : path.isEmpty() ? QString() : SaveFailureText::reason(path);
        if (!why.isEmpty())
            text += QLatin1Char('\n') + why;
        QMessageBox box(QMessageBox::Warning, appinfo::title(), text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    if (!path.isEmpty()) {
        *saved = path;
        if (note)
            *note = NamedRecordingFile::note(plan, false);
        if (detail)
            *detail = NamedRecordingFile::note(plan, true);
    }
    return true;
}

bool MainWindow::ConfigureLogger(bool removeTemplate)
{
    // The configuration sent is the current recording's, as its tab holds it.
    ShowCurrentIn(View::Configure);
    loggerStruct* rec = CurrentRecording();
    if (!rec || m_configuring)
        return false;
    if (!MayConfigure(*rec, QStringLiteral("Configure")))
        return false;
    const QDateTime limit = Clock::now().addSecs(-10);
    if (ui->m_checkBoxConfStartTime->isChecked() && ui->m_dateTimeEditConfStartTime->dateTime() <= limit) {
        QMessageBox::warning(this, appinfo::title(), tr("The autostart timer is past."));
        ui->m_dateTimeEditConfStartTime->setFocus();
        return false;
    }
    if (ui->m_checkBoxConfStopTime->isChecked() && ui->m_dateTimeEditConfStopTime->dateTime() <= limit) {
        QMessageBox::warning(this, appinfo::title(), tr("The autostop timer is past."));
        ui->m_dateTimeEditConfStopTime->setFocus();
        return false;
    }
    if (!AlarmLevelsInOrder() || !LoggerTextsStorable())
        return false;
    // Production (the only caller that keeps the template) leaves its runs as they are.
    QString saved, note, detail;
    if (removeTemplate && !SaveRecordingBeforeErase(mainApp->currentLogger, &saved, &note, &detail))
        return false;
    // The recording saved is named as recorded, not by an edit about to be sent.
    const QString serial = RecordedTrip::serial(*rec);
    // The progress steps let events run: meanwhile no recording is closed or replaced.
    LoggerWriteScope writing;
    m_configuring = true;
    const QString text = tr("Configure Logger: ") + rec->strSerial;
    statusBar()->showMessage(text, kConfigureSeconds * 1000);
    SetProgressText(text);
    ShowStatusBar(0, kConfigureSeconds);
    // The progress steps let events run: the recording is looked up again after them.
    const int index = mainApp->currentLogger;
    bool ok = false;
    switch (rec->loggerType) {
    case LoggerTypeV7Mu:
    case LoggerTypeV7Lcd:
    case LoggerTypeV7LcdMu:
        ok = ConfigureV7(index, removeTemplate);
        break;
    case LoggerTypeKPod:
        ok = ConfigureBox(index);
        break;
    case LoggerTypeQ8:
        if (rec->m_q8)
            rec->m_q8->PopulateLogFromControls(ui, rec);
        ok = true;
        break;
    default:
        break;
    }
    m_configuring = false;
    // Said last: the configuration's own texts would cover it.
    if (!saved.isEmpty()) {
        // Beside a note, the file's name; its full path in the tooltip.
        auto said = [&](const QString& before, const QString& name) {
            const QString text = tr("The recording of %1 was saved before its logger was configured: %2").arg(serial, name);
            return before.isEmpty() ? text : before + QLatin1Char(' ') + text;
        };
        ShowMessage(said(note, note.isEmpty() ? QDir::toNativeSeparators(saved) : QFileInfo(saved).fileName()), 0,
                    note.isEmpty() ? QString() : said(detail, QDir::toNativeSeparators(saved)));
    }
    // Its entry, naming each field changed, is the logger writes' own (RecordDoor).
    return ok;
}

QString MainWindow::ConfigureEntry(const loggerStruct& rec, const QByteArray& image)
{
    const QStringList changes = ConfigChanges::between(rec.loggerType, CMainApp::RecordingImage(rec), image);
    QString entry = QStringLiteral("Configure: ") + CUserAdmin::AuditSafe(rec.strSerial);
    if (!changes.isEmpty())
        entry += QStringLiteral(": ") + changes.join(QStringLiteral("; "));
    return entry;
}

bool MainWindow::ConfigureV7(int index, bool removeTemplate)
{
    loggerStruct* rec = &mainApp->loggerList[index];
    const int type = rec->loggerType;
    Cv7Mu* mu = type == LoggerTypeV7Mu ? rec->m_v7Mu : nullptr;
    Cv7Lcd* lcd = type == LoggerTypeV7Lcd ? rec->m_v7Lcd : nullptr;
    Cv7LcdMu* lcdMu = type == LoggerTypeV7LcdMu ? rec->m_v7LcdMu : nullptr;
    if (!mu && !lcd && !lcdMu)
        return ConfigureFailed(*rec, tr("the recording has no driver"));
    const settingStruct& s = mainApp->setting;
    // The driver operations of the three models, under one name each.
    auto call = [&](auto op) { return mu ? op(mu) : lcd ? op(lcd) : op(lcdMu); };

    call([&](auto d) { d->PopulateLogFromControls(ui, int(rec->flagConnected)); return 0; });
    call([&](auto d) { d->image.timeZone = quint8(s.GMT); return 0; });
    // The template made on the computer is a scratch file, no record.
    std::optional<RecordDoor::Aside> scratch;
    scratch.emplace();
    ScratchFile templateFile(ConfigTemplate::pattern());
    if (!ConfigTemplate::reserve(&templateFile))
        return ConfigureFailed(*rec, tr("the logger PDF template could not be written"));
    const QString temp = templateFile.path();
    const QString dataPath = call([](auto d) { return d->loggerFilePath; });
    ShowStatusBar(25, 0);
    rec = &mainApp->loggerList[index];
    // Every file the configuration writes, checked before the first byte goes out.
    const QString commandFile = LoggerCommands::commandFile(dataPath);
    const QString volumePdf = LoggerPdfFiles::pathOf(dataPath);
    const QString unwritable = LoggerFiles::firstUnwritable({commandFile, volumePdf, dataPath});
    if (!unwritable.isEmpty())
        return ConfigureFailed(*rec, unwritable);
    QStringList changed;

    {
        CPdf writer(mainApp);
        QString why;
        if (mu)
            why = writer.Create_v7MuPdf(rec, temp) ? QString() : tr("the logger PDF template could not be written");
        else if (lcdMu)
            why = writer.Create_v7LcdMuPdf(rec, temp) ? QString() : tr("the logger PDF template could not be written");
        else
            why = writer.Create_v7LcdPdf(rec, temp);
        if (!why.isEmpty())
            return ConfigureFailed(*rec, why);
    }
    QString fitted;
    if (!LoggerPdfFiles::fitToVolume(temp, dataPath, &fitted))
        return ConfigureFailed(*rec, fitted.isEmpty() ? tr("the logger PDF template could not be written") : fitted);
    const bool located = call([&](auto d) {
        return d->SetPdfFileNameAndSize(temp) != 0 && d->LocatePdfField(temp) && d->SetPdfFileNameAndSize(temp) != 0;
    });
    if (!located)
        return ConfigureFailed(*rec, tr("the fields of the logger PDF template were not found"));
    call([&](auto d) { d->PrepareLogger(rec); return 0; });
    if (mu) {
        quint16 alarm = mu->image.intTemp.alarm;
        setBit(&alarm, kRawMeasurement, s.flagRawData);
        if (mu->image.firmwareWord() <= kLastFirmwareWithAdjustBit)
            setBit(&alarm, kCalibrationHeld, !s.flagRawData);
        mu->image.intTemp.alarm = alarm;
        quint32 status = mu->image.status;
        status = s.flagForceLcdOn ? (status | kStatusLcdOn) : (status & ~kStatusLcdOn);
        mu->image.status = status;
    } else if (lcdMu && GetStatementOfAccuracyCheckBox() && (lcdMu->image.intTemp.alarm & CalImage::Present)) {
        CalClr();
        CalSet();
    }
    // On the record before the logger changes: the PDF, then the header that makes the
    // configuration, each held with its bytes; a kill between them is said at the next
    // start or download.
    scratch.reset();
    RecordDoor::Act act(ConfigureEntry(*rec, call([](auto d) {
        return QByteArray(reinterpret_cast<const char*>(&d->image), int(sizeof d->image));
    })));
    act.planVolumeWrites({volumePdf, dataPath});
    // A write that still fails names what the earlier ones changed.
    auto failed = [&](const QString& step) {
        act.quiet();
        const QString refusal = LoggerFiles::lastRefusal();
        return ConfigureFailed(*rec, LoggerFiles::failedAfter(refusal.isEmpty() ? step : refusal, changed));
    };
    if (!call([&](auto d) { return d->SyncRTC(rec); }))
        return failed(tr("the clock command could not be written"));
    changed << commandFile;
    ShowStatusBar(50, 0);
    rec = &mainApp->loggerList[index];
    if (!call([&](auto d) { return d->SavePdf2Logger(temp, dataPath); }))
        return failed(tr("the logger PDF could not be copied onto the volume"));
    changed << volumePdf;
    if (!call([&](auto d) { return d->Save2Logger(dataPath); }))
        return failed(tr("the data file header could not be written"));
    changed << dataPath;
    // From now on the logger answers to the serial it was given.
    rec->loggerSerial = call([](auto d) { return d->Serial(); });
    if (!removeTemplate) {
        // Production compares it with the logger's PDF in its double check.
        templateFile.keep();
        ConfigTemplate::keep(temp);
    }
    if (ui->m_checkBoxConfTurnOff->isChecked() && !call([&](auto d) { return d->TurnOffLogger(rec); }))
        return failed(tr("the turn-off command could not be written"));
    ShowStatusBar(75, 0);
    return true;
}

bool MainWindow::ConfigureBox(int index)
{
    loggerStruct* rec = &mainApp->loggerList[index];
    CkPod* box = rec->m_kPod;
    if (!box)
        return ConfigureFailed(*rec, tr("the recording has no driver"));
    const settingStruct& s = mainApp->setting;
    box->PopulateLogFromControls(ui, int(rec->flagConnected));
    box->image.timeZone = quint8(s.GMT);
    // The template made on the computer is a scratch file, no record.
    std::optional<RecordDoor::Aside> scratch;
    scratch.emplace();
    // The box's template is never kept.
    ScratchFile templateFile(ConfigTemplate::pattern());
    if (!ConfigTemplate::reserve(&templateFile))
        return ConfigureFailed(*rec, tr("the logger PDF template could not be written"));
    const QString temp = templateFile.path();
    const QString dataPath = box->loggerFilePath;
    ShowStatusBar(25, 0);
    rec = &mainApp->loggerList[index];
    // Every file the configuration writes, checked before the first byte goes out.
    const QString commandFile = CkPod::CommandFileOf(dataPath);
    const QString volumePdf = LoggerPdfFiles::pathOf(dataPath);
    const QString unwritable = LoggerFiles::firstUnwritable({commandFile, dataPath, volumePdf});
    if (!unwritable.isEmpty())
        return ConfigureFailed(*rec, unwritable);
    QStringList changed;
    {
        CPdf writer(mainApp);
        if (writer.Create_kPodPdf(rec, temp).isEmpty())
            return ConfigureFailed(*rec, tr("the logger PDF template could not be written"));
    }
    QString fitted;
    if (!LoggerPdfFiles::fitToVolume(temp, dataPath, &fitted))
        return ConfigureFailed(*rec, fitted.isEmpty() ? tr("the logger PDF template could not be written") : fitted);
    if (box->SetPdfFileNameAndSize(temp) == 0 || !box->LocatePdfField(temp))
        return ConfigureFailed(*rec, tr("the fields of the logger PDF template were not found"));
    box->PrepareLogger(rec);
    quint16 internal = box->image.intTemp.alarm;
    if (s.flagRawData) {
        internal &= quint16(~kCalibrationHeld);
        box->image.extTemp.alarm = quint16(box->image.extTemp.alarm & ~kCalibrationHeld);
    }
    setBit(&internal, kRawMeasurement, s.flagExtBrute);
    box->image.intTemp.alarm = internal;
    // On the record before the logger changes: the header, then the PDF, each held with its bytes.
    scratch.reset();
    RecordDoor::Act act(
        ConfigureEntry(*rec, QByteArray(reinterpret_cast<const char*>(&box->image), int(sizeof box->image))));
    act.planVolumeWrites({dataPath, volumePdf});
    // A write that still fails names what the earlier ones changed.
    auto failed = [&](const QString& step) {
        act.quiet();
        const QString refusal = LoggerFiles::lastRefusal();
        return ConfigureFailed(*rec, LoggerFiles::failedAfter(refusal.isEmpty() ? step : refusal, changed));
    };
    if (!box->SyncRTC(rec))
        return failed(tr("the clock command could not be written"));
    changed << commandFile;
    // The box reads its header before its PDF.
    if (!box->Save2Logger(dataPath))
        return failed(tr("the data file header could not be written"));
    changed << dataPath;
    rec->loggerSerial = box->Serial();
    if (!box->SavePdf2Logger(temp, dataPath))
        return failed(tr("the logger PDF could not be copied onto the volume"));
    changed << volumePdf;
    ShowStatusBar(50, 0);
    rec = &mainApp->loggerList[index];
    if (!box->SendCmd2Logger(rec, QStringLiteral(".0C\r\n")) || !box->SendCmd2Logger(rec, QStringLiteral(".0B00\r\n")))
        return failed(tr("a command could not be written to the logger"));
    ShowStatusBar(75, 0);
    return true;
}

void MainWindow::on_m_actionProgramLogger_triggered() { ConfigureLogger(true); }

void MainWindow::on_m_pushButtonConfigureLogger_clicked()
{
    const bool asked = CurrentRecording() != nullptr;
    const RecordingRef ref = Recordings::at(mainApp->loggerList, mainApp->currentLogger);
    if (!ui->m_checkBoxConfStartTime->isChecked() && ui->m_checkBoxConfStopTime->isChecked()) {
        QMessageBox box(QMessageBox::Question, appinfo::title(),
                        tr("Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is "
                           "reached, which ends the recording."),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        // The logger asked about is the one configured, or none.
        if (box.exec() == QMessageBox::Cancel || (asked && !RecordingAfterDialog(ref, true)))
            return;
    }
    ConfigureLogger(true);
    if (ui->m_pushButtonStartStopLogger->text() == QLatin1String("Restart"))
        mainApp->reloadVTDRequest = kReloadSeconds;
}

namespace {
// The command that starts or stops a logger in the state its status word gives; empty
// when neither applies.
QString StartStopCommand(quint32 status)
{
    if (status & kStatusRecording)
        return QString::asprintf(".%02X%02X\r\n", 0x0E, 0x00);
    if (status & kStatusReady)
        return QString::asprintf(".%02X%02X\r\n", 0x0E, 0x01);
    if (status & (kStatusStopped | kStatusStoppedByButton))
        return QString::asprintf(".%02X%02X\r\n", 0x0E, 0x01);
    return QString();
}
}  // namespace

void MainWindow::on_m_pushButtonStartStopLogger_clicked()
{
    loggerStruct* rec = CurrentRecording();
    if (!rec || !MayConfigure(*rec, QStringLiteral("Start/Stop")))
        return;
    LoggerWriteScope writing;
    const QString command = StartStopCommand(rec->status);
    bool sent = true;
    if (!command.isEmpty()) {
        if (rec->loggerType == LoggerTypeV7Mu && rec->m_v7Mu)
            sent = rec->m_v7Mu->SaveCmd2Logger(rec->m_v7Mu->loggerFilePath, command);
        else if (rec->loggerType == LoggerTypeV7Lcd && rec->m_v7Lcd)
            sent = rec->m_v7Lcd->SaveCmd2Logger(rec->m_v7Lcd->loggerFilePath, command);
        else if (rec->loggerType == LoggerTypeV7LcdMu && rec->m_v7LcdMu)
            sent = rec->m_v7LcdMu->SaveCmd2Logger(rec->m_v7LcdMu->loggerFilePath, command);
    }
    if (!sent) {
        QString text = tr("The command could not be written to the logger: %1").arg(rec->strSerial);
        const QString refusal = LoggerFiles::lastRefusal();
        if (!refusal.isEmpty())
            text += QLatin1Char('\n') + refusal;
        QMessageBox box(QMessageBox::Warning, appinfo::title(), text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    // A command that reached the logger is a step of the record like its configuration.
    const bool stop = rec->status & kStatusRecording;
    if (!command.isEmpty() && mainApp->userAdmin->loggedUser != -1)
        AddStrInAuditTrail((stop ? QStringLiteral("Stop: ") : QStringLiteral("Start: ")) + CUserAdmin::AuditSafe(rec->strSerial));
    // The logger takes the command when it reads it: say it went, until the next action.
    if (!command.isEmpty())
        ShowMessage((stop ? tr("The stop command was sent to the logger %1.") : tr("The start command was sent to the logger %1."))
                        .arg(rec->strSerial),
                    0);
    mainApp->reloadVTDRequest = kReloadSeconds;
}

void MainWindow::on_m_pushButtonConfLcdMenu_clicked()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const RecordingRef ref = Recordings::refOf(*rec);
    CLcdMenu menu(this, rec);
    // The poll runs under the dialog: its recording is looked up again after it.
    if (menu.exec() != QDialog::Accepted || mainApp->userAdmin->logoutRequest)
        return;
    if (loggerStruct* again = RecordingAfterDialog(ref))
        menu.Apply(again);
}
