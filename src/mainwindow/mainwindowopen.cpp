// Opening recordings (Open, drops, the command line), memory dumps turned into
// recordings, new recordings from a model's factory configuration and Load Template.
#include "mainwindow.h"

#include "appinfo.h"
#include "cfile.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "inputfile.h"
#include "cq8.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggertype.h"
#include "recordedtrip.h"
#include "scratchfile.h"
#include "ui_mainwindow.h"
#include "writtenfile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

namespace {
const int kMessageSeconds = 10;

// A memory dump: program memory first, then the logger's data memory.
const int kProgramMemory = 65536;
const int kDump10Cut = 38912;
const int kDump10At = 1024;
const int kDump11Cut = 24576;
const int kDump11At = 512;

// Byte 1 of a driver's memory image is its device type.
template <class Driver>
quint16 imageType(const Driver* driver)
{
    return reinterpret_cast<const quint8*>(&driver->image)[1];
}

// A name beside the dump that nothing holds yet: "<base><ext>", else "<base>_1<ext>", ...
QString FreeName(const QString& base, const QString& ext)
{
    // A link counts as taken, even one that leads nowhere.
    const auto taken = [](const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); };
    QString name = base + ext;
    for (int n = 1; taken(name); ++n)
        name = base + QStringLiteral("_%1").arg(n) + ext;
    return name;
}

// Named beside the dump the user picked, under a free name: never written through what
// its folder holds, nor over a file put there meanwhile (a free name is looked for again).
// *path: the name written.
bool WriteWhole(const QString& base, const QString& ext, const QByteArray& bytes, QString* path)
{
    for (int tries = 0; tries < 3; ++tries) {
        *path = FreeName(base, ext);
        if (WrittenFile::save(WrittenFile::Named, *path, bytes, WrittenFile::NameHolds::nothing(), nullptr))
            return true;
        if (!WrittenFile::changedMeanwhile(*path))
            return false;
    }
    return false;
}
}  // namespace

int MainWindow::GetDeviceTypeFromLoggerFile(const QString& path)
{
    QByteArray head;
    if (!InputFile::readHead(path, InputFile::Recording, 2, &head) || head.size() < 2)
        return 0;
    return quint8(head.at(1));
}

void MainWindow::SetArg(const QString& path)
{
    argPath = path;
    LoadFile(QStringList{path});
}

// The dump is converted in a folder of its own, so no file the user had is written
// over or deleted; the recording takes a free name beside the dump. Returns the
// recording's name, or empty with *abort set when nothing after it may be opened.
QString MainWindow::ConvertDump(const QString& name, bool* abort)
{
    *abort = false;
    const QString base = name.left(name.size() - 4);
    QByteArray dump;
    QString why;
    if (!InputFile::read(name, InputFile::MemoryDump, &dump, &why)) {
        const QString refusal = InputFile::refusal(name, why);
        ShowMessage(refusal.isEmpty() ? tr("This file is no valid logger memory dump: %1").arg(name) : refusal,
                    kMessageSeconds);
        return QString();
    }
    ScratchFolder work;
    const QString hex = work.filePath(QStringLiteral("dump.hex"));
    Cv7LcdMu converter(mainApp);
    if (!work.put(QStringLiteral("dump.hex"), dump) || !converter.Hex2Bin(hex)) {
        ShowMessage(tr("This file is no valid logger memory dump: %1").arg(name), kMessageSeconds);
        return QString();
    }
    QByteArray image;
    if (!InputFile::read(work.filePath(QStringLiteral("dump.vkx")), InputFile::MemoryDump, &image)) {
        *abort = true;
        ShowMessage(tr("Cannot read the converted memory dump of %1").arg(name), kMessageSeconds);
        return QString();
    }
    if (image.size() <= kProgramMemory) {
        // Program memory only: kept as a firmware image.
        QString target;
        if (!WriteWhole(base, QStringLiteral(".vkx"), image, &target))
            ShowMessage(tr("Cannot write %1").arg(target), kMessageSeconds);
        return QString();
    }
    image.remove(0, kProgramMemory);
    if (image.size() >= 2) {
        const quint8 type = quint8(image.at(1));
        if (type == 0x10)
            image.remove(kDump10At, kDump10Cut);
        else if (type == 0x11)
            image.remove(kDump11At, kDump11Cut);
    }
    QString target;
    if (!WriteWhole(base, QStringLiteral(".vtd"), image, &target)) {
        *abort = true;
        ShowMessage(tr("Cannot write %1").arg(target), kMessageSeconds);
        return QString();
    }
    return target;
}

void MainWindow::LoadFile(const QStringList& names)
{
    if (RefusedDuringLoggerWrite())
        return;
    const bool whole = ui->m_actionReassessment->isChecked();
    for (QString name : names) {
        if (name.isEmpty())
            continue;
        const QString kind = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1).right(4).toLower();
        if (kind == QLatin1String(".hex")) {
            bool abort = false;
            name = ConvertDump(name, &abort);
            if (abort)
                return;
            if (name.isEmpty())
                continue;
        } else if (kind != QLatin1String(".vtd")) {
            continue;
        }
        // A pipe, a device, a folder or a file no recording can fill is refused unread.
        const QString refusal = InputFile::refusalOf(name, InputFile::Recording);
        if (!refusal.isEmpty())
            ShowMessage(refusal, kMessageSeconds);
        else if (!OpenRecordingFile(name, whole))
            ShowMessage(tr("This file could not be opened as a recording: %1").arg(name), kMessageSeconds);
    }
}

namespace {
// The driver's steps for one recording file: load, copy into the record, marks.
template <class Driver>
Driver* LoadWith(CMainApp* app, const QString& name, bool whole, loggerStruct* rec, Driver* loggerStruct::*member,
                 void (Driver::*copy)(loggerStruct*))
{
    auto* driver = new Driver(app);
    if (!driver->LoadLoggerFile(name, whole)) {
        delete driver;
        return nullptr;
    }
    (driver->*copy)(rec);
    rec->*member = driver;
    rec->strPath = name;
    rec->loggerType = imageType(driver);
    rec->flagConnected = false;
    rec->flagRecoverMode = false;
    rec->m_calRepAdjust = false;
    rec->m_calRepFirstCal = true;
    rec->m_calRepAsFound = false;
    return driver;
}
}  // namespace

bool MainWindow::OpenRecordingFile(const QString& name, bool whole)
{
    const int type = mainApp->file->CheckLoggerType(name);
    if (type == LoggerTypeQ8)
        return OpenSecondSeriesFile(name);
    if (type != LoggerTypeV7Mu && type != LoggerTypeV7Lcd && type != LoggerTypeV7LcdMu && type != LoggerTypeKPod)
        return false;

    loggerStruct rec;
    bool loaded = false;
    switch (type) {
    case LoggerTypeV7Mu: loaded = LoadWith(mainApp, name, whole, &rec, &loggerStruct::m_v7Mu, &Cv7Mu::CopyV7Mu2Log); break;
    case LoggerTypeV7Lcd:
        loaded = LoadWith(mainApp, name, whole, &rec, &loggerStruct::m_v7Lcd, &Cv7Lcd::CopyV7Lcd2Log);
        break;
    case LoggerTypeV7LcdMu:
        loaded = LoadWith(mainApp, name, whole, &rec, &loggerStruct::m_v7LcdMu, &Cv7LcdMu::CopyV7Lcd2Log);
        break;
    case LoggerTypeKPod: loaded = LoadWith(mainApp, name, whole, &rec, &loggerStruct::m_kPod, &CkPod::CopyKPod2Log); break;
    }
    if (!loaded)
        return false;

    switch (type) {
    case LoggerTypeV7Mu: rec.m_v7Mu->FillData(&rec, whole); break;
    case LoggerTypeV7Lcd: rec.m_v7Lcd->FillData(&rec, whole); break;
    case LoggerTypeV7LcdMu:
        rec.m_v7LcdMu->FillData(&rec, whole);
        rec.m_v7LcdMu->CopyAlarmV7Lcd2Log(&rec);
        break;
    case LoggerTypeKPod:
        rec.m_kPod->FillData(&rec, whole);
        rec.m_kPod->CheckAndDownloadCalibrationFile(&rec);
        break;
    }
    RecordedTrip::keep(&rec);

    // A protected recording is held, not open, until its password was given: nothing
    // of it is current, shown or saved before.
    if (type == LoggerTypeV7Lcd && !rec.strPassword.isEmpty()) {
        passwordHold.HoldForPassword(rec);
        return true;
    }
    mainApp->loggerList.append(rec);
    mainApp->currentLogger = mainApp->loggerList.size() - 1;
    m_refreshRequest = true;
    if (type != LoggerTypeV7LcdMu)
        RefreshPlot(&mainApp->selectedLoggers, true);
    RefreshTable(mainApp->currentLogger, false);
    ApplyAutomaticTab();
    return true;
}

// The same second-series file opened again becomes current; it is not added twice.
bool MainWindow::OpenSecondSeriesFile(const QString& name)
{
    const QString path = QFileInfo(name).absoluteFilePath();
    int index = -1;
    for (int i = 0; i < mainApp->loggerList.size() && index == -1; ++i) {
        const loggerStruct& open = mainApp->loggerList.at(i);
        if (open.m_q8 && QFileInfo(open.strPath).absoluteFilePath() == path)
            index = i;
    }
    if (index == -1) {
        auto* driver = new CQ8(mainApp);
        loggerStruct rec;
        if (!driver->LoadLogger(name, &rec)) {
            delete driver;
            return false;
        }
        rec.m_q8 = driver;
        rec.strPath = name;
        rec.loggerType = LoggerTypeQ8;
        RecordedTrip::keep(&rec);
        mainApp->loggerList.append(rec);
        index = mainApp->loggerList.size() - 1;
    }
    mainApp->currentLogger = index;
    loggerStruct* rec = &mainApp->loggerList[index];
    m_updating = true;
    rec->m_q8->UpdateControls(ui, rec);
    UpdateControls();
    m_updating = false;
    UpdateTree(index);
    return true;
}

void MainWindow::ApplyAutomaticTab()
{
    const settingStruct& s = mainApp->setting;
    if (!(s.automtion & AutoSetTab) || ui->m_checkBoxCalReportEnable->isChecked() || mainApp->templateIndex != -1
        || ui->m_checkBoxProdStressTestEnable->isChecked())
        return;
    QWidget* const pages[] = {ui->m_configure, ui->m_graph, ui->m_table, ui->m_tabProduction, ui->m_tabCalibration};
    if (s.autoSetTab >= 0 && s.autoSetTab < int(sizeof pages / sizeof pages[0]))
        ui->m_tabWidget->setCurrentWidget(pages[s.autoSetTab]);
}

void MainWindow::on_m_actionOpen_triggered()
{
    if (!Allowed(UserAdminFlagViewer, QStringLiteral("Open")))
        return;
    const QStringList names = QFileDialog::getOpenFileNames(
        this, tr("%1 File Open").arg(appinfo::kName), mainApp->GetHomePath(),
        QStringLiteral("%1 (*%2);;hex (*.hex)").arg(appinfo::kName, QStringLiteral(".vtd")));
    // Asked again after the dialog, of the user logged in now.
    if (names.isEmpty() || !Allowed(UserAdminFlagViewer, QStringLiteral("Open")))
        return;
    LoadFile(names);
}

// ---- drag and drop ----

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QWidget* target = childAt(event->pos());
    const auto over = [target](const QWidget* field) { return target && (target == field || field->isAncestorOf(target)); };
    settingStruct& s = mainApp->setting;
    QStringList toOpen;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString name = url.toLocalFile();
        // The reference files are the calibration's: the configure right of the user
        // logged in when the file is dropped.
        if ((over(ui->m_lineEditCalReportRefFile) || over(ui->m_lineEditCalReportRefFileHum)) && !CanConfigure())
            break;
        if (over(ui->m_lineEditCalReportRefFile)) {
            ui->m_lineEditCalReportRefFile->setText(name);
            s.calRepRefFile = name;
            ui->m_lineEditCalReportLoggerPath->setText(name.left(name.lastIndexOf(QLatin1Char('/'))));
            s.calRepLoggerPath = ui->m_lineEditCalReportLoggerPath->text();
            mainApp->file->SaveSetting(&s);
        } else if (over(ui->m_lineEditCalReportRefFileHum)) {
            ui->m_lineEditCalReportRefFileHum->setText(name);
            s.calRepRefFileHum = name;
            mainApp->file->SaveSetting(&s);
        } else {
            toOpen.append(name);
        }
    }
    // The Open action is off while opening is not allowed (a logger write, production),
    // and the right is asked of the user logged in now.
    if (!toOpen.isEmpty() && !ui->m_actionOpen->isEnabled())
        Allowed(false, QStringLiteral("Open"), tr("Files cannot be opened now."));
    else if (!toOpen.isEmpty() && Allowed(UserAdminFlagViewer, QStringLiteral("Open")))
        LoadFile(toOpen);
    event->acceptProposedAction();
}

// ---- new recordings ----

namespace {
template <class Driver, class Populate>
void NewWith(CMainApp* app, Driver* loggerStruct::*member, void (Driver::*copy)(loggerStruct*), Populate populate)
{
    auto* driver = new Driver(app);
    populate(driver);
    loggerStruct rec;
    (driver->*copy)(&rec);
    rec.*member = driver;
    rec.strPath.clear();
    rec.loggerType = imageType(driver);
    rec.flagConnected = false;
    rec.flagRecoverMode = false;
    rec.m_calRepAdjust = rec.m_calRepFirstCal = rec.m_calRepAsFound = false;
    app->loggerList.append(rec);
    app->currentLogger = app->loggerList.size() - 1;
}
}  // namespace

void MainWindow::NewRecording(const QString& model)
{
    if (RefusedDuringLoggerWrite())
        return;
    if (model == QLatin1String("v7Lcd")) {
        NewWith(mainApp, &loggerStruct::m_v7Lcd, &Cv7Lcd::CopyV7Lcd2Log, [](Cv7Lcd* d) { d->PopulateNewLog(); });
    } else if (model == QLatin1String("kPod")) {
        NewWith(mainApp, &loggerStruct::m_kPod, &CkPod::CopyKPod2Log, [](CkPod* d) { d->PopulateNewLog(); });
    } else if (model.startsWith(QLatin1String("v7LcdMu"))) {
        NewWith(mainApp, &loggerStruct::m_v7LcdMu, &Cv7LcdMu::CopyV7Lcd2Log,
                [&model](Cv7LcdMu* d) { d->PopulateNewLog(model); });
    } else {
        NewWith(mainApp, &loggerStruct::m_v7Mu, &Cv7Mu::CopyV7Mu2Log, [&model](Cv7Mu* d) { d->PopulateNewLog(model); });
    }
    // The new recording needs no password; those held for theirs still wait for it.
    m_refreshRequest = true;
    // The box logger's stop duration is not set from its memory.
    if (model != QLatin1String("kPod"))
        m_maxDurationRequest = true;
}

void MainWindow::on_m_actionNew_v7Lcd_triggered() { NewRecording(QStringLiteral("v7Lcd")); }
void MainWindow::on_m_actionNew_v7LcdMu_triggered() { NewRecording(QStringLiteral("v7LcdMu")); }
void MainWindow::on_m_actionNew_v7LcdMuH_triggered() { NewRecording(QStringLiteral("v7LcdMuH")); }
void MainWindow::on_m_actionNew_v7LcdMuE_triggered() { NewRecording(QStringLiteral("v7LcdMuE")); }
void MainWindow::on_m_actionNew_v7LcdMuEL_triggered() { NewRecording(QStringLiteral("v7LcdMuEL")); }
void MainWindow::on_m_actionNew_v7LcdMuC_triggered() { NewRecording(QStringLiteral("v7LcdMuC")); }
void MainWindow::on_m_actionNew_v7_triggered() { NewRecording(QStringLiteral("v7")); }
void MainWindow::on_m_actionNew_v7Mu_triggered() { NewRecording(QStringLiteral("v7Mu")); }
void MainWindow::on_m_actionNew_v7MuH_triggered() { NewRecording(QStringLiteral("v7MuH")); }
void MainWindow::on_m_actionNew_v7MuV5_triggered() { NewRecording(QStringLiteral("v7MuV5")); }
void MainWindow::on_m_actionNew_v7MuHV5_triggered() { NewRecording(QStringLiteral("v7MuHV5")); }
void MainWindow::on_m_actionNew_kPod_triggered() { NewRecording(QStringLiteral("kPod")); }
// The second series is only ever opened, never created.
void MainWindow::on_m_actionNew_q8_triggered() {}

// ---- Load Template ----

void MainWindow::on_m_actionLoadTemplate_triggered()
{
    const int index = mainApp->currentLogger;
    if (index < 0 || index >= mainApp->loggerList.size())
        return;
    if (!Allowed(UserAdminFlagConfigure, QStringLiteral("Load Template")))
        return;
    const RecordingRef ref = Recordings::at(mainApp->loggerList, index);
    const QString name = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(appinfo::kName),
                                                      mainApp->GetHomePath(), QStringLiteral("*.vtd"));
    // Asked again after the dialog, for the recording it was opened for.
    if (name.isEmpty() || !Allowed(UserAdminFlagConfigure, QStringLiteral("Load Template"))
        || !RecordingAfterDialog(ref, true))
        return;
    LoadTemplateFile(name);
}

bool MainWindow::LoadTemplateFile(const QString& name)
{
    if (RefusedDuringLoggerWrite())
        return false;
    const int index = mainApp->currentLogger;
    if (index < 0 || index >= mainApp->loggerList.size())
        return false;
    loggerStruct* rec = &mainApp->loggerList[index];
    const QString refusal = InputFile::refusalOf(name, InputFile::Recording);
    if (!refusal.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, appinfo::title(), refusal, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    const int fileType = GetDeviceTypeFromLoggerFile(name);
    if (fileType != rec->loggerType) {
        QMessageBox::warning(this, appinfo::title(),
                             tr("The selected template doesn't match the curent device: ")
                                 + QString::asprintf("%02X - %02X", unsigned(rec->loggerType), unsigned(fileType)),
                             QMessageBox::Ok);
        return false;
    }
    // The copy step describes a logger's volume: the record keeps what it was opened or created as.
    const loggerStruct marks = *rec;
    // The template is the next trip's configuration: a recording read from a logger or
    // a file goes on describing its trip as recorded; only a recording made here takes it.
    const bool recorded = !rec->recordedHeader.isEmpty();
    bool applied = false;
    switch (rec->loggerType) {
    case 0x11:
        if (rec->m_v7Lcd && (applied = rec->m_v7Lcd->LoadTemplate(name)) && !recorded) {
            rec->m_v7Lcd->CopyV7Lcd2Log(rec);
            rec->loggerType = imageType(rec->m_v7Lcd);
        }
        break;
    case 0x12:
        if (rec->m_v7LcdMu && (applied = rec->m_v7LcdMu->LoadTemplate(name)) && !recorded) {
            rec->m_v7LcdMu->CopyV7Lcd2Log(rec);
            rec->loggerType = imageType(rec->m_v7LcdMu);
        }
        break;
    case 0x10:
        if (rec->m_v7Mu && (applied = rec->m_v7Mu->LoadTemplate(name)) && !recorded) {
            rec->m_v7Mu->CopyV7Mu2Log(rec);
            rec->loggerType = imageType(rec->m_v7Mu);
        }
        break;
    case 0x21:
        if (rec->m_kPod && (applied = rec->m_kPod->LoadTemplate(name)) && !recorded) {
            rec->m_kPod->CopyKPod2Log(rec);
            rec->loggerType = imageType(rec->m_kPod);
        }
        break;
    default: return false;
    }
    if (!applied) {
        ShowMessage(tr("This template could not be read: %1").arg(name), kMessageSeconds);
        return false;
    }
    rec->strPath = marks.strPath;
    rec->flagConnected = marks.flagConnected;
    rec->flagRecoverMode = marks.flagRecoverMode;
    rec->m_calRepAdjust = marks.m_calRepAdjust;
    rec->m_calRepFirstCal = marks.m_calRepFirstCal;
    rec->m_calRepAsFound = marks.m_calRepAsFound;
    m_refreshRequest = true;
    return true;
}

void MainWindow::OpenWithPassword(const loggerStruct& rec)
{
    if (rec.flagConnected) {
        OpenDownloaded(rec);
        if (mainApp->setting.prodStatus & ProdEnable)
            mainApp->production->Process(1);
    } else {
        mainApp->loggerList.append(rec);
        mainApp->currentLogger = mainApp->loggerList.size() - 1;
        m_refreshRequest = true;
        ApplyAutomaticTab();
    }
    const bool updating = m_updating;
    m_updating = true;
    ui->m_lineEditConfPassword->setText(rec.strPassword);
    m_updating = updating;
}

void MainWindow::RefusePassword(const QString& path) { mainApp->RefusePassword(path); }

CUserAdmin* MainWindow::Users() const { return mainApp->userAdmin; }
