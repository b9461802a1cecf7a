// The production run: one numbered step per 100 ms tick.
#include "cproduction.h"
#include "loggertype.h"

#include "configtemplate.h"
#include "appinfo.h"
#include "cfile.h"
#include "cfirmware.h"
#include "clock.h"
#include "cmainapp.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "loggerstruct.h"
#include "loggerwritescope.h"
#include "mainwindow.h"
#include "namedrecordingfile.h"
#include "productionmodel.h"
#include "recordedtrip.h"
#include "savefailuretext.h"
#include "settingstruct.h"
#include "typednumber.h"
#include "ui_mainwindow.h"
#include "v7driver.h"
#include "tableexport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimeZone>
#include <QtEndian>
#include <cstring>

namespace {
// Looked up in the image's status word by StepReadSensor, which checks the humidity limits only
// when it is set.
constexpr quint32 HumiditySensorBit = 0x04000000;
constexpr int StatementOfAccuracyBit = 0x20;  // alarm word, byte 118

// Image fields the checks read, by device type; -1 where the model has none.
struct CheckFields
{
    int type;
    int batteryAt;
    // 1 means one byte; the other rows with a battery offset hold a two-byte word, low byte first.
    int batteryBytes;
    int resetAt;
};
const CheckFields kCheckFields[] = {
    {LoggerTypeV7Lcd, -1, 0, 308},
    {LoggerTypeV7LcdMu, 888, 1, 874},
    {LoggerTypeV7Mu, 782, 2, 228},
};

// Null for a type without a row; the steps then take the battery and the resets as 0 and the
// record count from the recording itself.
const CheckFields* checkFieldsOf(int type)
{
    for (const CheckFields& f : kCheckFields)
        if (f.type == type)
            return &f;
    return nullptr;
}

// A null recording gives an empty image, from which u8At and u16At read 0.
QByteArray imageOf(const loggerStruct* rec) { return rec ? ProductionModel::ImageBytes(*rec) : QByteArray(); }

// An offset of -1 or one past the end reads as 0, so a short image or a model without the field
// needs no test of its own in the steps.
int u8At(const QByteArray& image, int at) { return at >= 0 && at < image.size() ? quint8(image.at(at)) : 0; }
int u16At(const QByteArray& image, int at)
{
    return at >= 0 && at + 1 < image.size() ? qFromLittleEndian<quint16>(image.constData() + at) : 0;
}

// A setting number held as text; a text that does not convert counts as 0.
int intOf(const QString& text) { return text.toInt(); }

// Six significant digits, so 21.4567891 is shown as "21.4568".
QString general(double v) { return QString::number(v, 'g', 6); }

// A stress logger fresh from the line: its clock and serial are not yet its own.
bool isVirginStress(const loggerStruct& rec)
{
    const bool lcd = rec.loggerType == LoggerTypeV7Lcd || rec.loggerType == LoggerTypeV7LcdMu;
    // The closing "0000" is enough for a model without LCD; the two LCD types must also have a
    // description that begins with "Stress".
    return rec.strSerial.endsWith(QLatin1String("0000"))
        && (!lcd || rec.strDescription.startsWith(QLatin1String("Stress")));
}

// Changes the serial in the driver's image only. The recording's own strSerial stays as it was,
// and StepTemplate sets it separately.
void writeSerial(loggerStruct* rec, const QString& serial)
{
    OnV7Driver(
        rec,
        [&](auto d) {
            // One byte is held back for the closing zero, and clearing the field first removes the
            // tail of a longer serial written there before.
            const QByteArray bytes = serial.toLatin1().left(int(sizeof d->image.strSerial) - 1);
            std::memset(d->image.strSerial, 0, sizeof d->image.strSerial);
            std::memcpy(d->image.strSerial, bytes.constData(), size_t(bytes.size()));
            return 0;
        },
        0);
}
}  // namespace

void CProduction::SetInfo(const QString& text)
{
    if (mainApp && mainApp->mainWindow)
        mainApp->mainWindow->SetProdInfo(text);
}

void CProduction::Warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, appinfo::title(), text, QMessageBox::Ok,
                    mainApp ? mainApp->mainWindow : nullptr);
    // The text can hold setting texts typed by a user, which must appear as they are and not be
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    // The box runs its own event loop, so the step timer keeps ticking behind it; the processing
    // flag makes Process return at once until the box is closed.
    box.exec();
}

void CProduction::SayNotSaved(const QString& path)
{
    // Why, naming the file, while the run goes on; the result names the step.
    if (mainApp && mainApp->mainWindow)
        mainApp->mainWindow->ShowMessage(SaveFailureText::message(path).replace(QLatin1Char('\n'), QLatin1Char(' ')), 10);
}

bool CProduction::FolderExists() const { return settings && QFileInfo(settings->prodPath).isDir(); }

QString CProduction::RunFileName(const QString& suffix, bool loggerPdf) const
{
    // The serial is typed, scanned or read from a logger: one plain name component.
    const QString serial = CFile::SafeFileName(settings->prodSerial);
    // The stamp is taken anew at each call, so the files of one run can carry different seconds.
    // The "_" that opens it is where SearchForLatestSerialInProductionPath ends the serial:
    // "LMFB0007" with ".csv" gives a name like "LMFB0007_20251103_101500.csv".
    const QString stamp = Clock::now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    return settings->prodPath + QLatin1Char('/') + serial + (loggerPdf ? QStringLiteral("_logger") : QString()) + stamp
        + suffix;
}

// False for a null recording, so a step that has passed this test may use rec without another one.
bool CProduction::ModelTest(loggerStruct* rec)
{
    return rec && ProductionModel::ModelTestPasses(*rec, &settings->prodDeviceName);
}

void CProduction::Timer()
{
    // Counted down before the step runs, so a countdown of 40 set by one step is 0 on the fortieth
    // tick after it, about 4 seconds later at the 100 ms pace. KeepPace comes last and sees
    // whether the step ended the run.
    if (countdown != 0)
        --countdown;
    Process(0);
    KeepPace();
}

bool CProduction::MayRun() const
{
    return mainApp && mainApp->userAdmin && mainApp->userAdmin->IsCurrentUserAllowForConfigure();
}

void CProduction::Disable()
{
    if (!mainApp)
        return;
    // Also under a step that waits in a box of its own: Enable goes off in the store
    // and the tab now, and the step ends the run once it returns (Process).
    const bool wasOn = settings->prodStatus & ProdEnable;
    settings->prodStatus &= ~quint32(ProdEnable);
    // Stored only when Enable was on, so repeated calls do not write the settings again.
    if (wasOn)
        mainApp->file->SaveSetting(settings);
    // While a step is running its number is left alone, because the step may still set it; Process
    // puts it to 0 after the step has returned.
    if (!processing) {
        if (currentStep != 0)
            SetInfo(QString());
        currentStep = 0;
    }
    if (MainWindow* window = mainApp->mainWindow)
        window->UpdateProductionControls();
}

void CProduction::Process(int start)
{
    // A tick under one of the run's own modal windows does nothing: no step twice,
    // no second box, and a logger coming back under the firmware dialog starts nothing.
    if (processing || !mainApp)
        return;
    processing = true;
    if (!(settings->prodStatus & ProdEnable)) {
        // The text is cleared only when a run was under way. After a finished run the step is
        // already 0, so its result stays on show.
        if (currentStep != 0)
            SetInfo(QString());
        currentStep = 0;
        processing = false;
        return;
    }
    // The right is asked at every tick, whatever started or enabled the run.
    if (!MayRun()) {
        // Released before the call, because Disable ends the run only when no step is marked as
        // running.
        processing = false;
        Disable();
        return;
    }
    // A start given while a run is under way moves that run to the given step; starting at 1 also
    // clears its flags and results.
    if (start != 0)
        currentStep = start;
    if (mainApp->loggerList.isEmpty()) {
        // A run from a template parks at 1010 after its result and goes on only here, once its
        // logger has left the list.
        if (currentStep == 1010 && mainApp->mainWindow)
            mainApp->mainWindow->UpdateTemplateButton(mainApp->templateIndex);
        // StepResult sets this flag, so the result text is cleared once, on the first tick without
        // a logger, and not at each tick after it.
        if (clearInfo) {
            clearInfo = false;
            SetInfo(QString());
        }
        // The end of a run goes on with its own copy once its logger was turned off.
        const bool finishing = currentStep >= 900 && currentStep <= 1000 && runCopy.valid;
        // Steps 900 to 1000 may continue without a logger if a run copy was taken; a run at
        // another step ends here. With step 0 the code goes on, and StepBeginRun does nothing for
        // that number.
        if (currentStep != 0 && !finishing) {
            currentStep = 0;
            SetInfo(QString());
            processing = false;
            return;
        }
    }
    // The pointer leads into the logger list and is null when no logger is selected, so the steps
    // must allow for null. It is fetched again at each tick and must not be kept between ticks.
    const int index = mainApp->currentLogger;
    loggerStruct* rec = index >= 0 && index < mainApp->loggerList.size() ? &mainApp->loggerList[index] : nullptr;
    {
        // The step holds its recording across its boxes: nothing closes it meanwhile.
        LoggerWriteScope writing;
        Step(rec);
    }
    processing = false;
    // Switched off while the step ran (its box was open at a logout): the run ends here.
    if (!(settings->prodStatus & ProdEnable)) {
        if (currentStep != 0)
            SetInfo(QString());
        currentStep = 0;
    }
}

void CProduction::Step(loggerStruct* rec)
{
    // Read once per tick, so a step works with the options as they were when it began, while the
    // next tick sees a change made in between.
    const quint32 status = settings->prodStatus;
    MainWindow* window = mainApp->mainWindow;
    // The run ends without a window, so the phases below may use it without testing it.
    if (!window) {
        currentStep = 0;
        return;
    }
    // The step number alone selects the phase. A new step must get a number within the range of
    // the method that handles it, or another phase receives it and ignores it.
    if (currentStep < 200)
        StepBeginRun(rec, status);
    else if (currentStep < 250)
        StepCheckRecording(rec, status);
    else if (currentStep < 700)
        StepSaveFiles(rec, status, window);
    else if (currentStep < 800)
        StepCheckLogger(rec, status, window);
    else if (currentStep < 900)
        StepCalibrateAndConfigure(rec, status, window);
    else
        StepEndRun(rec, status);
}

// Steps 1-110: a new run's flags, its serial, the logger stopped.
void CProduction::StepBeginRun(loggerStruct* rec, quint32 status)
{
    switch (currentStep) {
    case 1:
        // Emptying the serial makes step 2 wait for a fresh scan instead of taking the serial of
        // the previous logger.
        if (status & ProdBarcode) {
            settings->prodSerial.clear();
            SetInfo(tr("Wait for Barcode Serial #"));
        }
        errorFlag = clockFlag = firmwareFlag = dataFlag = battFlag = false;
        doubleCheckFlag = historyFlag = configureFailed = false;
        resetCount = 0;
        failedFiles.clear();
        // Without this, a copy left from an earlier run could let the closing steps go on for a
        // logger that has gone.
        runCopy = RunCopy();
        clockText.clear();
        currentStep = 2;
        break;
    case 2:
        // With barcodes the run stays here, tick after tick, until the serial has exactly eight
        // characters.
        if ((status & ProdBarcode) && settings->prodSerial.size() != 8)
            break;
        currentStep = 10;
        break;
    case 10:
        currentStep = 100;
        // A serial is given to a logger only once it is stored as used: a next start
        // would hand it out again.
        if ((status & ProdSerialNumber) && !(status & ProdBarcode) && !StoreUsedSerial()) {
            SetInfo(tr("ERROR: The serial number %1 could not be stored, so it was not used: %2")
                        .arg(settings->prodSerial, mainApp->file->NotSavedText()));
            currentStep = 0;
            break;
        }
        // When the run gives no serial, the logger's own one is taken from its image, so that the
        // files of the run are named after it.
        if (!(status & (ProdSerialNumber | ProdBarcode)) && ModelTest(rec)) {
            const ProductionModel* row = ProductionModel::Of(*rec);
            settings->prodSerial = ProductionModel::ImageText(imageOf(rec), row->serialOffset, 17);
        }
        break;
    case 100:
        if (!(status & ProdStopLogger)) {
            currentStep = 200;
            break;
        }
        // With a logger of another model the step number does not change, and the test is repeated
        // at the next tick.
        if (!ModelTest(rec))
            break;
        SetInfo(rec->loggerType == LoggerTypeV7Lcd     ? tr("Stop v7LcdSu...")
                : rec->loggerType == LoggerTypeV7LcdMu ? tr("Stop v7LcdMu...")
                                                       : tr("Stop v7Mu..."));
        OnV7Driver(rec, [rec](auto d) { return d->StopLogger(rec); }, false);
        // 40 ticks of 100 ms give the logger about 4 seconds to stop before step 200 reads its
        // data.
        countdown = 40;
        currentStep = 110;
        break;
    case 110:
        if (countdown == 0)
            currentStep = 200;
        break;
    default:
        break;
    }
}

// Steps 200-210: the recording's count, the battery and the resets against their bounds.
void CProduction::StepCheckRecording(loggerStruct* rec, quint32 status)
{
    switch (currentStep) {
    case 200: {
        // The next step is set first and replaced by 999 only on a failure, so a check that is
        // switched off or has no logger simply moves on. The battery and reset steps work the same
        // way.
        currentStep = 205;
        if (!(status & ProdCheckNbRecMin) || !rec)
            break;
        const QByteArray image = imageOf(rec);
        // For the types in the table the count is the two-byte word at offset 64 of the image; for
        // others it is the recording's own number.
        const int count = checkFieldsOf(rec->loggerType) ? u16At(image, 64) : int(rec->nbRec);
        // An empty minimum converts to 0 and is always met.
        if (count < intOf(settings->prodNbRecMin)) {
            dataFlag = true;
            currentStep = 999;
        }
        break;
    }
    case 205: {
        currentStep = 210;
        if (!(status & ProdCheckBattMin) || !rec)
            break;
        const CheckFields* f = checkFieldsOf(rec->loggerType);
        const QByteArray image = imageOf(rec);
        // A model without a battery offset has level 0 and so fails a minimum above 0.
        const int level = !f || f->batteryAt < 0 ? 0
                          : f->batteryBytes == 1 ? u8At(image, f->batteryAt)
                                                 : u16At(image, f->batteryAt);
        if (level < intOf(settings->prodBattMin)) {
            battFlag = true;
            currentStep = 999;
        }
        break;
    }
    case 210: {
        currentStep = 250;
        if (!(status & ProdCheckNbReset) || !rec)
            break;
        const CheckFields* f = checkFieldsOf(rec->loggerType);
        const int resets = f ? u8At(imageOf(rec), f->resetAt) : 0;
        // The limit itself is allowed: with a limit of 3, three resets pass and four fail. The
        // count is kept only on a failure, because StepResult takes a value other than 0 as one.
        if (resets > intOf(settings->prodNbReset)) {
            resetCount = resets;
            currentStep = 999;
        }
        break;
    }
    default:
        break;
    }
}

// Steps 250-600: the run's files, each when asked for and the folder is there.
void CProduction::StepSaveFiles(loggerStruct* rec, quint32 status, MainWindow* window)
{
    const QString dataPath = OnV7Driver(rec, [](auto d) { return d->loggerFilePath; }, QString());
    const bool folder = FolderExists();
    // On false the step has already moved to next and the caller just leaves. On true the caller
    // does the work and must set the next step itself. A missing folder skips the file without
    // adding it to failedFiles.
    auto fileStep = [&](quint32 bit, int next) {
        if (!(status & bit) || !folder || !rec) {
            currentStep = next;
            return false;
        }
        return true;
    };
    // A failed file does not stop the run: its name is kept, the remaining files are still tried,
    // and StepResult turns the whole result into an error. Without a path no message is shown
    // here.
    auto saved = [&](bool ok, const QString& name, const QString& path = QString()) {
        if (!ok) {
            failedFiles << name;
            if (!path.isEmpty())
                SayNotSaved(path);
        }
    };

    switch (currentStep) {
    case 250:
        if (!fileStep(ProdSaveVtd, 300))
            break;
        SetInfo(tr("Save VTD"));
        StepSaveVtd(rec);
        currentStep = 300;
        break;
    case 300:
    case 400: {
        // TXT and CSV share this code: step 300 writes the first and leads to 400, which writes
        // the second and leads to 500.
        const bool text = currentStep == 300;
        if (!fileStep(text ? ProdSaveTxt : ProdSaveCsv, text ? 400 : 500))
            break;
        // Moved on before the model test, so a logger of another model skips the file instead of
        // holding the run here.
        currentStep = text ? 400 : 500;
        if (!ModelTest(rec))
            break;
        SetInfo(text ? tr("Save TXT") : tr("Save CSV"));
        CTable* table = mainApp->table;
        // Must come before the save, which takes its rows from the table.
        table->PrepareLists(&mainApp->selectedLoggers);
        const QString path = RunFileName(text ? QStringLiteral(".txt") : QStringLiteral(".csv"));
        saved(TableExport::save(path, &mainApp->selectedLoggers, table->exportRows, &table->specRows,
                                settings->csvSepIndex, settings->csvDecIndex),
              text ? QStringLiteral("TXT") : QStringLiteral("CSV"), path);
        break;
    }
    case 500: {
        if (!fileStep(ProdSaveLoggerPdf, 550))
            break;
        currentStep = 550;
        if (!ModelTest(rec))
            break;
        SetInfo(tr("Save Logger's PDF"));
        const QString path = RunFileName(QStringLiteral(".pdf"), true);
        saved(OnV7Driver(rec, [&](auto d) { return d->CopyPdfLogger2PC(dataPath, path); }, false),
              QStringLiteral("Logger's PDF"), path);
        break;
    }
    case 550:
        if (!fileStep(ProdSavePdf, 600))
            break;
        currentStep = 600;
        if (!ModelTest(rec))
            break;
        SetInfo(tr("Save PDF"));
        // The report says itself why it was not saved.
        saved(window->SavePdf(settings->prodPath), QStringLiteral("PDF"));
        break;
    case 600: {
        if (!fileStep(ProdSaveJpg, 700))
            break;
        currentStep = 700;
        if (!ModelTest(rec))
            break;
        SetInfo(tr("Save JPG"));
        const QString path = RunFileName(QStringLiteral(".jpg"));
        saved(window->SavePlotJpg(path), QStringLiteral("JPG"), path);
        break;
    }
    default:
        break;
    }
}

// Steps 700-760: the sensor, the clock and the firmware version, upgraded when asked.
void CProduction::StepCheckLogger(loggerStruct* rec, quint32 status, MainWindow* window)
{
    switch (currentStep) {
    case 700:
        // StepReadSensor uses rec without testing it, so the model test, which is false for null,
        // has to come first.
        if (!(status & ProdReadSensor) || !ModelTest(rec)) {
            currentStep = 710;
            break;
        }
        SetInfo(tr("Read Sensor"));
        // A failed check goes to 999, which sets errorFlag and then leads to the result, skipping
        // the template, the configuration and the turning off.
        currentStep = StepReadSensor(rec) ? 710 : 999;
        break;
    case 710:
        if (!(status & ProdCheckTime) || !rec) {
            currentStep = 720;
            break;
        }
        currentStep = StepCheckClock(rec) ? 720 : 999;
        break;
    case 720:
        if (!(status & ProdCheckVersion) || !ModelTest(rec)) {
            currentStep = 760;
            break;
        }
        SetInfo(tr("Check Version"));
        if (window->CompareVersions()) {
            currentStep = 760;
            break;
        }
        SetInfo(tr("Check Version: ERROR"));
        // A version that differs fails the run at once only when no upgrade is asked for;
        // otherwise step 750 decides.
        if (status & ProdUpgradeFirmware) {
            currentStep = 750;
        } else {
            firmwareFlag = true;
            currentStep = 999;
        }
        break;
    case 750: {
        currentStep = 760;
        if (!(status & ProdUpgradeFirmware) || !rec)
            break;
        SetInfo(tr("Upgrade Firmware"));
        CFirmware dialog(window, rec, QString());
        dialog.UpdateData(settings->prodFirmwarePath);
        dialog.Event(true);
        // The upgrade waits for the logger to leave and come back; rec is not used after it.
        LoggerWriteScope::Gap upgrade;
        // The dialog is opened only when the upgrade is neither finished nor at step 0 after the
        // event above. While it is open it runs its own event loop, and the ticks behind it do
        // nothing.
        if (!dialog.Upgraded() && dialog.Step() != 0)
            dialog.exec();
        // A refused or unfinished upgrade fails the run.
        if (!dialog.Upgraded()) {
            qWarning().noquote() << "Firmware upgrade failed:" << dialog.FailureText();
            firmwareFlag = true;
            currentStep = 999;
        }
        break;
    }
    case 760:
        currentStep = 800;
        break;
    default:
        break;
    }
}

// Steps 800-860: the template, the calibration from the server, the configuration.
void CProduction::StepCalibrateAndConfigure(loggerStruct* rec, quint32 status, MainWindow* window)
{
    switch (currentStep) {
    case 800:
        // Without the configure option the template, the calibration and the configuration are all
        // skipped.
        if (!(status & ProdConfigure)) {
            currentStep = 860;
            break;
        }
        // The method chooses the next step itself: 810 once the template is loaded, 860 when
        // loading failed, 0 when the template is for another type.
        StepTemplate(rec);
        break;
    case 810:
        // With the statement of accuracy asked for, no calibration is fetched, and the run goes
        // straight to the configuration.
        if ((status & ProdGetCalibration) && !(status & ProdStatementOfAccuracy)) {
            SetInfo(tr("Get Calibration adjustent settings from Server"));
            window->CalGet();
            currentStep = 812;
        } else {
            currentStep = 850;
        }
        break;
    case 812:
        // The request is still open: the step looks again at each tick, so the program keeps
        // responding while the server answers.
        if (mainApp->serverFlags & ServerFlagCalFile)
            break;
        if (mainApp->serverFlags & ServerFlagCalFileNotFound) {
            // The step that failed, and why: no file, or no answer that could be taken.
            if (!mainApp->calFileFailure.isEmpty())
                SetInfo(tr("ERROR: Calibration file could not be fetched from the server: %1").arg(mainApp->calFileFailure));
            else
                SetInfo(tr("ERROR: Calibration file not found..."));
            // The run stops here without passing through StepResult, so no row is written to the
            // log and the error text stays on show. The logger has not been configured at this
            // point.
            currentStep = 0;
            break;
        }
        // A file that was not taken leaves the settings' calibration of another logger.
        if (mainApp->serverFlags & ServerFlagCalFileNotTaken) {
            SetInfo(tr("ERROR: Calibration file not taken..."));
            currentStep = 0;
            break;
        }
        SetInfo(tr("Get Calibration Dates"));
        window->CalSet();
        window->GetCalibrationDates();
        currentStep = 814;
        break;
    // The second wait on the server: the calibration dates have to be in before the logger is
    // configured.
    case 814:
        if (!(mainApp->serverFlags & ServerFlagCalCertQuery))
            currentStep = 850;
        break;
    case 850:
        // The form must show the loaded template before it is written into the logger.
        if (window->RefreshRequest())
            break;
        // A refused configuration does not stop the run; it sets configureFailed, and the result
        // reports it.
        StepConfigure(rec);
        currentStep = 860;
        break;
    case 860:
        currentStep = 900;
        break;
    default:
        break;
    }
}

// Steps 900-1000: the double check, the logger turned off, the history, the result.
void CProduction::StepEndRun(loggerStruct* rec, quint32 status)
{
    switch (currentStep) {
    case 900:
        currentStep = 930;
        if (!rec)
            break;
        if (status & ProdDoubleCheck)
            StepDoubleCheck(rec);
        break;
    case 930:
        currentStep = 940;
        // Taken before the logger is turned off, because from then on it may leave the list, and
        // the history check and the log row need its data.
        if (rec)
            runCopy = CopyOf(*rec);
        if (!(status & ProdTurnOff) || !rec)
            break;
        SetInfo(tr("Turn OFF Logger"));
        if (ModelTest(rec))
            OnV7Driver(rec, [rec](auto d) { return d->TurnOffLogger(rec); }, false);
        break;
    case 940:
        if (!(status & ProdCheckHistory)) {
            currentStep = 1000;
            break;
        }
        SetInfo(tr("Check History"));
        // The serial comes from the copy and not from the settings, so the logger's own history is
        // searched. Without a valid copy the serial is empty and the check fails.
        historyFlag = CheckHistoryFile(runCopy.valid ? runCopy.serial : QString());
        currentStep = historyFlag ? 1000 : 999;
        break;
    case 999:
        // Steps from 200 on jump here when a check fails. This flag makes the result "ERROR...",
        // while the flag set by the failing step supplies the detail.
        errorFlag = true;
        currentStep = 1000;
        break;
    case 1000:
        StepResult(rec);
        break;
    default:
        break;
    }
}

void CProduction::StepSaveVtd(loggerStruct* rec)
{
    // A logger of another model is noted in the debug output and its file is skipped; it is not
    // counted among the failed files.
    if (!ModelTest(rec)) {
        qDebug().noquote() << "ERROR FILE NOT SAVED: " + QString::number(rec->loggerType) + " Name: "
                + settings->prodDeviceName;
        return;
    }
    MainWindow* window = mainApp->mainWindow;
    QString suffix = QStringLiteral(".vtd");
    if (rec->loggerType == LoggerTypeV7LcdMu && (settings->prodStatus & ProdCalPos)) {
        int row = 0, column = 0, level = 0;
        window->GetProdCalPos(&row, &column, &level);
        // The name gives the column first, then the row and the level: column 3, row 5 and level 1
        // add "_10x24_(3,5,1)" before ".vtd".
        suffix = QString::asprintf("_10x24_(%d,%d,%d)", column, row, level) + suffix;
    }
    const QString name = RunFileName(suffix);
    // A file there made before (another run in the same second) is kept: this one goes beside it.
    NamedRecordingFile::Options options;
    options.stamped = true;
    NamedRecordingFile::Plan plan;
    // Filled in before the save, so that a failure message has a file to name even if the save
    // never got as far as choosing one.
    plan.asked = plan.path = name;
    const bool ok = OnV7Driver(
        rec,
        [&](auto d) {
            d->PopulateLogFromControls(window->Form(), 0);
            // Asked once and kept, because the same answer decides again after the save whether
            // the serial is written a second time.
            const bool virgin = isVirginStress(*rec);
            bool ok = true;
            {
                // The file is the recording as the logger wrote it; a virgin logger's
                // start and serial are given to that recording.
                const RecordedTrip recorded(rec);
                if (virgin) {
                    // The order matters: the command brings the logger's clock, the recording
                    // takes that clock over, and the start time is then made from the recording.
                    d->ReadLoggerCMD(d->loggerFilePath);
                    rec->loggerDateTime = d->loggerClock;
                    rec->loggerDateTime = d->CreateStartTimeFromVirginLogger(rec);
                    writeSerial(rec, settings->prodSerial);
                }
                // A multi-sensor LCD logger without records has no recording to keep.
                if (rec->loggerType != LoggerTypeV7LcdMu || d->image.nbRec != 0)
                    ok = NamedRecordingFile::save(mainApp, *d, *rec, name, options, &plan);
            }
            // The serial is the logger's for its next trip too.
            if (virgin)
                writeSerial(rec, settings->prodSerial);
            return ok;
        },
        false);
    if (!ok) {
        // Added by hand with the name StepResult prints, since the helper that does this for the
        // other files lives inside StepSaveFiles.
        failedFiles << QStringLiteral("VTD");
        SayNotSaved(plan.path);
    } else if (!NamedRecordingFile::note(plan, false).isEmpty() && mainApp->mainWindow) {
        mainApp->mainWindow->ShowMessage(NamedRecordingFile::savedMessage(plan, false), 10,
                                         NamedRecordingFile::savedMessage(plan, true));
    }
}

bool CProduction::ReadLimit(const QString& stored, double* value)
{
    // An unset limit counts as 0 and is not skipped: with both temperature limits empty, only a
    // reading of exactly 0 passes.
    if (stored.trimmed().isEmpty()) {
        *value = 0.0;
        return true;
    }
    return TypedNumber::ReadStored(stored, value);
}

bool CProduction::StepReadSensor(loggerStruct* rec)
{
    const bool multiUse = rec->loggerType == LoggerTypeV7Mu;
    bool humidity = false;
    OnV7Driver(
        rec,
        [&](auto d) {
            // Must run before the live values are used, since it is the call that reads them from
            // the logger.
            d->ReadLoggerCMD(d->loggerFilePath);
            lastTemp = d->liveTemp;
            // StepCheckClock compares this time later. For a stress logger fresh from the line the
            // recording's time is left as it is, because the clock is not yet its own.
            if (!isVirginStress(*rec))
                rec->loggerDateTime = d->loggerClock;
            return 0;
        },
        0);
    // Only these two types supply a humidity value. For the single-sensor LCD type humidity stays
    // false and lastHum keeps its earlier value, which StepResult does not print for that type.
    if (rec->loggerType == LoggerTypeV7LcdMu) {
        lastHum = rec->m_v7LcdMu->liveHum;
        humidity = rec->m_v7LcdMu->image.status & HumiditySensorBit;
    } else if (multiUse) {
        lastHum = rec->m_v7Mu->liveHum;
        humidity = rec->m_v7Mu->image.status & HumiditySensorBit;
    }
    // A limit that is no number (stored before the tab checked limits) checks nothing:
    // the run stops and says so, rather than take it for 0.
    double limits[4] = {0.0, 0.0, 0.0, 0.0};
    const QString* texts[4] = {&settings->prodTempMin, &settings->prodTempMax, &settings->prodHumMin,
                               &settings->prodHumMax};
    // Without a humidity sensor only the two temperature texts are read, so an unreadable humidity
    // limit does not stop such a logger.
    for (int i = 0; i < (humidity ? 4 : 2); ++i) {
        if (!ReadLimit(*texts[i], &limits[i])) {
            Warn(tr("The production limit \"%1\" is not a number: set the limits again in the production tab.")
                     .arg(*texts[i]));
            return false;
        }
    }
    // Both limits are inside the allowed range: with 20 and 25 a reading of 25 passes and 25.1
    // fails.
    if (lastTemp < limits[0] || lastTemp > limits[1]) {
        Warn(multiUse ? tr("Temperature ERROR = %1°C\nThis logger is not configured !!!").arg(general(lastTemp))
                      : tr("Temperature ERROR = %1°C").arg(general(lastTemp)));
        return false;
    }
    if (humidity && (lastHum < limits[2] || lastHum > limits[3])) {
        Warn(multiUse ? tr("Humidity ERROR = %1%\nThis logger is not configured !!!").arg(general(lastHum))
                      : tr("Humidity ERROR = %1%").arg(general(lastHum)));
        return false;
    }
    return true;
}

bool CProduction::StepCheckClock(loggerStruct* rec)
{
    QDateTime now = Clock::now();
    const QTimeZone zone(settings->timeZone.toLatin1());
    // With a valid zone in the settings, now becomes the wall clock of that zone: 12:00:00 UTC
    // with an offset of two hours reads 14:00:00. An empty or unknown zone leaves the computer's
    // own time.
    if (!settings->timeZone.isEmpty() && zone.isValid()) {
        const QDateTime utc = Clock::nowUtc();
        const QString text = utc.addSecs(zone.offsetFromUtc(utc)).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // Going through text drops the UTC marking and the milliseconds, so only the reading of
        // the clock is left.
        now = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    // Both as wall-clock readings, whatever zone the computer is in.
    const QDateTime logger(rec->loggerDateTime.date(), rec->loggerDateTime.time(), Qt::UTC);
    const QDateTime wall(now.date(), now.time(), Qt::UTC);
    // Positive when the logger is behind: 10:00:00 on the logger and 10:00:45 on the wall give 45,
    // which passes, while 60 fails. An invalid logger time shows 0 here but is refused below.
    const qint64 difference = logger.isValid() ? logger.secsTo(wall) : 0;
    const QString loggerText = rec->loggerDateTime.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
    const QString text = QStringLiteral("%1, %2s").arg(loggerText).arg(difference);
    if (mainApp->mainWindow)
        mainApp->mainWindow->Form()->m_lineEditProdCheckTime->setText(text);
    // The check box promises less than 60 s.
    if (!logger.isValid() || qAbs(difference) >= 60) {
        clockFlag = true;
        // Kept for StepResult, which adds it to the result and so to the log row.
        clockText = text;
        Warn(tr("Logger's Date and Time=%1\nis wrong: %2sec.").arg(loggerText).arg(difference));
        return false;
    }
    return true;
}

void CProduction::StepTemplate(loggerStruct* rec)
{
    MainWindow* window = mainApp->mainWindow;
    // The step number stays at 800; once the logger list is empty, Process ends the run.
    if (!rec)
        return;
    const int type = mainApp->file->CheckLoggerType(settings->prodTemplate);
    if (type != rec->loggerType) {
        const QString name = type == LoggerTypeV7Mu      ? QStringLiteral("v7Mu")
                             : type == LoggerTypeV7Lcd   ? QStringLiteral("Solvan")
                             : type == LoggerTypeV7LcdMu ? QStringLiteral("v7LcdMu")
                                                         : QString();
        Warn(tr("Logger Type Error. Template=%1").arg(name));
        // A template for another type ends the run at once, before the logger is changed and
        // without a result or a log row.
        currentStep = 0;
        return;
    }
    // The single-sensor LCD logger also answers to "v7Lcd" here.
    if (!ModelTest(rec) && !(rec->loggerType == LoggerTypeV7Lcd && settings->prodDeviceName == QLatin1String("v7Lcd")))
        return;
    SetInfo(tr("Load Template: ") + settings->prodTemplate);
    const QString template_ = settings->prodTemplate;
    const bool loaded = OnV7Driver(rec, [&](auto d) { return d->LoadTemplate(template_); }, false);
    if (!loaded) {
        // The run goes on past the calibration and the configuration to its closing steps, so that
        // the failure appears in the result and in the log.
        configureFailed = true;
        currentStep = 860;
        return;
    }
    // The template is the logger's next trip: a recording read from the logger goes on
    // describing its trip as recorded, and the template's texts are read from a copy.
    loggerStruct configured = *rec;
    // Without a recorded header there is no trip to protect, and the template's texts go straight
    // into the recording.
    loggerStruct* target = rec->recordedHeader.isEmpty() ? rec : &configured;
    switch (rec->loggerType) {
    case LoggerTypeV7Mu: rec->m_v7Mu->CopyV7Mu2Log(target); break;
    case LoggerTypeV7Lcd: rec->m_v7Lcd->CopyV7Lcd2Log(target); break;
    case LoggerTypeV7LcdMu:
        rec->m_v7LcdMu->CopyV7Lcd2Log(target);
        if (settings->prodStatus & ProdIncDescription)
            rec->m_v7LcdMu->ManageDescriptionName(target, settings->prodDescriptionNumber);
        break;
    default: break;
    }
    // Taken from the target, because the recording itself may still hold the texts of its own
    // trip.
    window->SetPassword(target->strPassword);
    const QByteArray image = imageOf(rec);
    // Looked up while the recording still has its old type and name; both are then replaced from
    // the image, which now holds the template.
    const ProductionModel* row = ProductionModel::Of(*rec);
    rec->loggerType = quint16(u8At(image, 1));
    if (row)
        rec->strName = ProductionModel::ImageText(image, row->nameOffset, 17);
    rec->flagConnected = true;
    if (settings->prodStatus & (ProdSerialNumber | ProdBarcode)) {
        // Written after the template was loaded into the image, so that the loading cannot replace
        // the run's serial.
        writeSerial(rec, settings->prodSerial);
        // The recording names the logger by its new serial too: the calibration file
        // asked for next is this one's.
        rec->strSerial = settings->prodSerial;
        rec->loggerSerial = settings->prodSerial;
        window->UpdateSerialNumberControl(settings->prodSerial);
        if (rec->loggerType == LoggerTypeV7Lcd)
            window->RefreshCurrentPlot();
    }
    // Step 850 waits until the window has taken this request back, so the configuration starts
    // only after the form has been refreshed.
    window->RefreshRequest() = true;
    currentStep = 810;
}

void CProduction::StepConfigure(loggerStruct* rec)
{
    if (!rec)
        return;
    SetInfo(tr("Configure Logger"));
    if (!ModelTest(rec) && !(rec->loggerType == LoggerTypeV7Lcd && settings->prodDeviceName == QLatin1String("v7Lcd")))
        return;
    const quint32 status = settings->prodStatus;
    // The calibration settings are erased in the driver before ConfigureLogger is called; the
    // single-sensor LCD type is left out.
    if ((status & ProdCleanCalibration) && rec->loggerType != LoggerTypeV7Lcd)
        OnV7Driver(rec, [](auto d) { d->EraseCalibrationSettings(); return 0; }, 0);
    // Adds one bit to byte 118 and keeps the others. It has to happen before ConfigureLogger, so
    // that the configuration finds it in the image.
    if (status & ProdStatementOfAccuracy)
        OnV7Driver(rec, [](auto d) { reinterpret_cast<char*>(&d->image)[118] |= char(StatementOfAccuracyBit); return 0; },
                   0);
    if (!mainApp->mainWindow->ConfigureLogger(false))
        configureFailed = true;
}

void CProduction::StepDoubleCheck(loggerStruct* rec)
{
    SetInfo(tr("Double Check..."));
    // The template the configuration kept for this comparison, removed after it.
    const QString temp = ConfigTemplate::kept();
    bool image = false, pdf = false, clock = false;
    OnV7Driver(
        rec,
        [&](auto d) {
            const QString path = d->loggerFilePath;
            // The image as configured is put aside first, because the next call replaces it with
            // what the logger really holds; without the copy the comparison would have nothing to
            // compare with.
            d->Copy_image2imageCopy();
            d->LoadFromLogger(path);
            image = d->Compare_image2imageCopy();
            // Without a kept template there is nothing to compare the PDF with, and the double
            // check fails.
            pdf = !temp.isEmpty() && d->ComparePdfFiles(path, temp);
            clock = d->CheckLoggerRTC();
            return 0;
        },
        0);
    ConfigTemplate::drop();
    qDebug() << "Double check: image" << image << "PDF" << pdf << "clock" << clock;
    // Stays false when no driver ran, since the three results start as false.
    doubleCheckFlag = image && pdf && clock;
}

void CProduction::StepResult(loggerStruct* rec)
{
    MainWindow* window = mainApp->mainWindow;
    const quint32 status = settings->prodStatus;
    const bool templateRun = mainApp->templateIndex != -1;
    // A run from a template waits at 1010 until its logger is removed; another run is finished at
    // once. Set first, so that the methods called below meet a run that is already over.
    currentStep = templateRun ? 1010 : 0;
    SetInfo(tr("Done..."));
    // The run's own copy once the recording has gone (turned off and left).
    const RunCopy run = rec ? CopyOf(*rec) : runCopy;
    loggerStruct model;
    // Only the type and the name are needed for the model test, so it works on the copy after the
    // logger has left.
    model.loggerType = quint16(run.loggerType);
    model.strName = run.strName;
    const bool passes = run.valid
        && (run.loggerType == LoggerTypeV7Lcd || ProductionModel::ModelTestPasses(model, &settings->prodDeviceName));

    QString result;
    // For a model that does not pass, the result text stays empty and the serial is not advanced,
    // but a row is still tried below.
    if (passes) {
        const bool doubleCheckFailed = (status & ProdDoubleCheck) && !doubleCheckFlag;
        const bool failed = errorFlag || doubleCheckFailed || configureFailed || !failedFiles.isEmpty();
        // The serial, the description number and the calibration position move on only after a run
        // without a failure; otherwise they stay as they are.
        if (!failed && !clockFlag && !firmwareFlag && !dataFlag && !battFlag && resetCount == 0) {
            IncrementSerial();
            if (run.loggerType == LoggerTypeV7LcdMu) {
                if (status & ProdIncDescription)
                    IncrementDescriptionNumber();
                if ((status & ProdCalPos) && window)
                    window->IncreaseProdCalPos();
            }
        }
        result = failed ? QStringLiteral("ERROR...") : QStringLiteral("Done...");
        // These three exclude one another: a firmware error hides the sensor values, and sensor
        // values hide the " OFF " mark. A good run can read "Done...T=21.5 H=45 Double Check: OK
        // His:OK".
        if (firmwareFlag) {
            result += QStringLiteral("Firmware version: ERROR ");
        } else if (status & ProdReadSensor) {
            result += run.loggerType == LoggerTypeV7Lcd ? QStringLiteral("T=%1").arg(general(lastTemp))
                                                        : QStringLiteral("T=%1 H=%2").arg(general(lastTemp), general(lastHum));
        } else if (status & ProdTurnOff) {
            result += QStringLiteral(" OFF ");
        }
        if (status & ProdDoubleCheck) {
            result += doubleCheckFlag ? QStringLiteral(" Double Check: OK") : QStringLiteral(" Double Check: ERROR");
            if (run.loggerType == LoggerTypeV7Mu && window)
                window->ManageStatusProgressBar(true);
        }
        if (clockFlag)
            result += QLatin1Char(' ') + clockText;
        // SearchHistory recognises rows of runs with a history check by "His:", so this text must
        // keep that mark.
        if (status & ProdCheckHistory)
            result += historyFlag ? QStringLiteral(" His:OK") : QStringLiteral(" His:Error");
        if (dataFlag)
            result += QStringLiteral(" Not enough data");
        if (battFlag)
            result += QStringLiteral(" LowBatt");
        if (resetCount != 0)
            result += QStringLiteral(" Reset:%1").arg(resetCount);
        if (configureFailed)
            result += QStringLiteral(" Configure: ERROR");
        // The commas stay in the text on screen, but SaveLog turns them into blanks: "TXT,CSV" is
        // "TXT CSV" in the log.
        if (!failedFiles.isEmpty())
            result += QStringLiteral(" Not saved: ") + failedFiles.join(QLatin1Char(','));
    }
    // The row holds the result as it was before the row was tried; the result then
    // says that the row is missing from the log.
    if (run.valid && settings->prodPath.trimmed().isEmpty())
        result += QStringLiteral(" Log not saved: the production folder is not set");
    else if (FolderExists() && run.valid && !SaveLog(run, result))
        result += QStringLiteral(" Log not saved: ") + LogFilePath(Clock::now().date().year());
    // The final text, with a possible note about the log, replaces the "Done..." shown at the
    // start of this step.
    resultLine = result;
    SetInfo(result);
    // A scanned serial belongs to one logger, so it is removed after IncrementSerial has already
    // advanced it.
    if (status & ProdBarcode)
        settings->prodSerial.clear();
    if (window)
        window->RefreshRequest() = true;
    // Lets Process clear the result text once the logger has been taken away.
    clearInfo = true;
    // The run is over, so its copy must not let a later tick without a logger pass as a run that
    // is still finishing.
    runCopy = RunCopy();
}
