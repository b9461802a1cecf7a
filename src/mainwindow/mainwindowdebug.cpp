// The Debug tab (removed from the window at start): raw logger commands, the logger
// PDF template written and copied by hand, statements and reports, the production
// history check. Also the dock's Refresh button.
#include "mainwindow.h"

#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "cproduction.h"
#include "cuseradmin.h"
#include "loggercommands.h"
#include "recordingdrivers.h"
#include "ui_mainwindow.h"
#include "folderfile.h"
#include "loggertype.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>
#include <type_traits>

namespace {
// Shared by two buttons: Create PDF writes this file and Save PDF copies it to the logger. The
// leading slash is part of the name because it is appended directly to the home path.
const char kDebugPdfName[] = "/abcd.pdf";

// Reset and Stop go to these models only.
bool takesResetAndStop(int type) { return type == LoggerTypeV7Mu || type == LoggerTypeV7LcdMu; }
// Read CMD.TXT and Sync RTC.
bool readsCommandFile(int type) { return takesResetAndStop(type) || type == LoggerTypeV7Lcd; }
}  // namespace

void MainWindow::DebugLine(const QString& line) { ui->m_listWidgetDebugInfo->addItem(line); }

// The tab writes to loggers and files outside any other act's right: an administrator's tool.
bool MainWindow::MayDebug(const char* act)
{
    // The act's name is put into the text handed to Allowed, for example "Debug Sync Time".
    // Callers ask before they touch a logger or a file and return at once on a refusal.
    return Allowed(mainApp->userAdmin->IsCurrentUserAdmin(), QStringLiteral("Debug ") + QLatin1String(act));
}

void MainWindow::DebugShowLoggerStruct()
{
    ui->m_listWidgetDebugInfo->clear();
    // The size as compiled in this build, padding included.
    DebugLine(QStringLiteral("loggerInternalStruct:%1").arg(int(sizeof(loggerInternalStruct))));
}

void MainWindow::on_m_pushButtonDebugShow_clicked() { DebugShowLoggerStruct(); }

void MainWindow::on_m_pushButtonDebugSyncTime_clicked()
{
    if (!MayDebug("Sync Time"))
        return;
    // The command file is beside the recording's data file: nothing to write without one.
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    // Built once, so that the line shown in the list and the one written carry the same time.
    const QString command = LoggerCommands::clockCommand(Clock::now());
    ui->m_listWidgetDebugInfo->clear();
    DebugLine(command);
    LoggerCommands::write(rec->strPath, command);
}

// Serves both buttons: with syncClock it sets the logger's clock first, then reads the command
// file in either case. Only setting the clock asks for the right; reading alone does not.
void MainWindow::DebugReadCommandFile(bool syncClock)
{
    if (syncClock && !MayDebug("Sync RTC"))
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec || !readsCommandFile(rec->loggerType))
        return;
    // The lambda is compiled once for each driver type. The constexpr test removes the body for
    // CkPod, so that driver need not have the members used here; readsCommandFile has already
    // turned such recordings away at run time.
    RecordingDrivers::with(*rec, [&](auto& d) {
        if constexpr (!std::is_same<std::decay_t<decltype(d)>, CkPod>::value) {
            if (syncClock)
                d.SyncRTC(rec);
            // Read after the clock is set, so the text shown is what the file holds after the
            // sync.
            d.ReadLoggerCMD(d.loggerFilePath);
            DebugLine(d.cmdText);
        }
    });
}

void MainWindow::on_m_pushButtonDebugSyncRTC_clicked() { DebugReadCommandFile(true); }

void MainWindow::on_m_pushButtonDebugReadCmd_clicked() { DebugReadCommandFile(false); }

// Takes the command complete with its line end and writes it unchanged through the driver. Without
// a constexpr test here, every driver type must offer SaveCmd2Logger and loggerFilePath for this
// to compile, even those refused above.
void MainWindow::DebugSendCommand(const QString& command)
{
    if (!MayDebug("Command"))
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec || !takesResetAndStop(rec->loggerType))
        return;
    RecordingDrivers::with(*rec, [&](auto& d) { d.SaveCmd2Logger(d.loggerFilePath, command); });
}

// Commands are text, a dot followed by two hex digits for each byte: this one is ".FF" and the
// Stop below is ".0E00", each ended by CR LF.
void MainWindow::on_m_pushButtonDebugReset_clicked() { DebugSendCommand(QString::asprintf(".%02X\r\n", 0xFF)); }

void MainWindow::on_m_pushButtonDebugStop_clicked() { DebugSendCommand(QString::asprintf(".%02X%02X\r\n", 0x0E, 0x00)); }

void MainWindow::on_m_pushButtonDebugRefreshVTD_clicked()
{
    if (MayDebug("Refresh VTD"))
        mainApp->ReloadVTD();
}

void MainWindow::on_m_pushButtonDebugCreatePDF_clicked()
{
    if (!MayDebug("Create PDF"))
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QString path = mainApp->GetHomePath() + QLatin1String(kDebugPdfName);
    // A file left by an earlier run must not pass for this one.
    FolderFile::remove(path);
    CPdf pdf(mainApp);
    // PopulateLogFromControls below reads the configuration tab, whose fill may have been put off
    // at the selection. Without this call, the values of the recording shown before could be
    // written into this one.
    ShowCurrentIn(View::Configure);
    // Looked up again after the refresh instead of keeping a pointer into the list across it.
    rec = CurrentRecording();
    if (!rec)
        return;
    const bool known = RecordingDrivers::with(*rec, [&](auto& d) {
        d.PopulateLogFromControls(ui, rec->flagConnected);
        using D = std::decay_t<decltype(d)>;
        // The driver's type picks the writer at compile time. A type not named here falls to the
        // kPod writer, so a new driver needs its own branch.
        if constexpr (std::is_same<D, Cv7Mu>::value)
            pdf.Create_v7MuPdf(rec, path);
        else if constexpr (std::is_same<D, Cv7Lcd>::value)
            pdf.Create_v7LcdPdf(rec, path);
        else if constexpr (std::is_same<D, Cv7LcdMu>::value)
            pdf.Create_v7LcdMuPdf(rec, path);
        else
            pdf.Create_kPodPdf(rec, path);
        // Leaves only the lambda. The same test after it reports the missing file, so the driver
        // is not pointed at a file that is not there.
        if (!QFile::exists(path))
            return;
        // Goes before LocatePdfField, which is given the driver's own pdfFilePath.
        d.SetPdfFileNameAndSize(path);
        d.LocatePdfField(d.pdfFilePath);
    });
    // No driver handled the recording, so nothing was attempted and no message is shown.
    if (!known)
        return;
    if (!QFile::exists(path)) {
        DebugLine(tr("Not written: ") + path);
        return;
    }
    CPdf::OpenPdf(path);
}

void MainWindow::on_m_pushButtonDebugSavePDF_clicked()
{
    if (!MayDebug("Save PDF"))
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QString path = mainApp->GetHomePath() + QLatin1String(kDebugPdfName);
    // Copies the file that Create PDF left in the home folder and does not make one itself, so
    // Create PDF has to be run first for the same recording. The clock is set before the copy.
    RecordingDrivers::with(*rec, [&](auto& d) {
        d.SyncRTC(rec);
        d.SavePdf2Logger(path, d.loggerFilePath);
    });
}

void MainWindow::on_m_pushButtonDebugCheckUpgrade_clicked() { mainApp->UpgradeCheck(); }

// Prepares the batch fields from the configuration tab and today's date; the number of statements
// is left for the user to enter.
void MainWindow::on_m_pushButtonDebugGetFromConfig_clicked()
{
    ui->m_lineEditDebugStatementBatchName->setText(ui->m_lineEditConfDeviceName->text());
    ui->m_dateEditDebugStatementBatchDate->setDate(Clock::now().date());
    ui->m_lineEditDebugStatementBatchSerial->setText(ui->m_lineEditConfDeviceSerial->text());
}

// ---- statements of accuracy ----

QString MainWindow::DebugStatementPath(const QString& prefix, const QString& serial) const
{
    // Serials come from images and fields: one file-name component each.
    return mainApp->GetHomePath() + QLatin1Char('/') + prefix + CFile::SafeFileName(serial) + QStringLiteral(".pdf");
}

// Reports failures only: a written document adds no line to the list.
void MainWindow::DebugWritten(bool written, const QString& path)
{
    if (!written)
        DebugLine(tr("Not written: ") + path);
}

QString MainWindow::DebugBatchDate() const
{
    return ui->m_dateEditDebugStatementBatchDate->date().toString(QStringLiteral("dd/MM/yyyy"));
}

void MainWindow::on_m_pushButtonDebugCreateStatement_clicked()
{
    if (!MayDebug("Statement"))
        return;
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    // The recording's own serial, whatever its model.
    const QString path = mainApp->GetHomePath() + QStringLiteral("/Statement.pdf");
    CPdf pdf(mainApp);
    DebugWritten(pdf.CreateStatement(rec->strName, rec->strSerial, Clock::now().date().toString(QStringLiteral("dd/MM/yyyy")),
                                     path, rec->firmware),
                 path);
}

// Writes a run of statements with consecutive serials, starting from the one in the field. Name
// and date come from the fields, while the firmware of the current recording is used for all of
// them.
void MainWindow::on_m_pushButtonDebugCreateStatementBatch_clicked()
{
    if (!MayDebug("Statement Batch"))
        return;
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString first = ui->m_lineEditDebugStatementBatchSerial->text();
    // Text that is not a number gives 0, and the loop then writes nothing.
    const int count = ui->m_lineEditDebugStatementBatchNumber->text().toInt();
    // The first four characters are kept and the last four are counted up. From AB120098 with a
    // count of 3 come AB120098, AB120099 and AB120100. The padding keeps leading zeros; beyond
    // 9999 the number takes a fifth digit.
    const QString prefix = first.left(4);
    int n = first.right(4).toInt();
    CPdf pdf(mainApp);
    for (int i = 0; i < count; ++i, ++n) {
        const QString serial = prefix + QString::asprintf("%04d", n);
        const QString path = DebugStatementPath(QStringLiteral("BrelvanaStatementOfAccuracy_"), serial);
        DebugWritten(pdf.CreateStatement(name, serial, DebugBatchDate(), path, rec->firmware), path);
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementFromVtd_clicked()
{
    if (!MayDebug("Statement from VTD"))
        return;
    // Only a check that a recording is current; the loop goes through all the open ones.
    if (!CurrentRecording())
        return;
    CPdf pdf(mainApp);
    // Serial and firmware are each recording's own, name and date are common to all. Recordings
    // with the same serial share one path.
    for (const loggerStruct& rec : qAsConst(mainApp->loggerList)) {
        const QString path = DebugStatementPath(QStringLiteral("BrelvanaStatementOfAccuracy_"), rec.strSerial);
        DebugWritten(pdf.CreateStatement(ui->m_lineEditDebugStatementBatchName->text(), rec.strSerial, DebugBatchDate(),
                                         path, rec.firmware),
                     path);
    }
}

// Every serial is followed by a comma, the last one too: two recordings give "A,B,".
QString MainWindow::DebugLotSerials() const
{
    QString serials;
    for (const loggerStruct& rec : qAsConst(mainApp->loggerList))
        serials += rec.strSerial + QLatin1Char(',');
    return serials;
}

// One document for all open recordings together. The batch serial field only names the file; the
// serials listed inside come from the recordings.
void MainWindow::on_m_pushButtonDebugCreateStatementForLot_clicked()
{
    if (!MayDebug("Statement for Lot"))
        return;
    if (!CurrentRecording())
        return;
    const QString path =
        DebugStatementPath(QStringLiteral("BrelvanaStatementOfAccuracy_"), ui->m_lineEditDebugStatementBatchSerial->text());
    CPdf pdf(mainApp);
    DebugWritten(pdf.CreateStatementLot(ui->m_lineEditDebugStatementBatchName->text(), DebugLotSerials(), DebugBatchDate(), path),
                 path);
}

// ---- saves and production documents ----

void MainWindow::on_m_pushButtonDebugSaveAllFiles_clicked()
{
    if (!MayDebug("Save All Files"))
        return;
    // The list is counted again after each save.
    for (int i = 0; i < mainApp->loggerList.size(); ++i) {
        // Relies on the top rows of the tree being in the order of loggerList. A missing row ends
        // the run.
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(i);
        if (!item)
            break;
        // The row is made current first because the save that follows takes no argument and works
        // on the current recording.
        ui->m_treeWidgetLogger->setCurrentItem(item);
        on_m_actionSave_triggered();
    }
}

// Writes one report for each open recording, from the last line the production history has for its
// serial. The quality flag picks the kind of report and the prefix keeps the two kinds apart in
// the same folder.
void MainWindow::DebugProductionReports(const QString& prefix, bool quality)
{
    if (!MayDebug("Production Report"))
        return;
    if (!CurrentRecording())
        return;
    CPdf pdf(mainApp);
    for (int i = 0; i < mainApp->loggerList.size(); ++i) {
        loggerStruct* rec = &mainApp->loggerList[i];
        const QString path = DebugStatementPath(prefix, rec->strSerial);
        const QString record = mainApp->production->GetLastHistoryLine(rec->strSerial);
        DebugWritten(quality ? pdf.CreateQualityReport(rec, record, path) : pdf.CreateHeatReport(rec, record, path), path);
    }
}

void MainWindow::on_m_pushButtonDebugCreateQualityReport_clicked()
{
    DebugProductionReports(QStringLiteral("QualityReport_"), true);
}

void MainWindow::on_m_pushButtonDebugCreateHeatReport_clicked()
{
    DebugProductionReports(QStringLiteral("QuelvoVirusHeatTreatProtocolReport_"), false);
}

void MainWindow::on_m_pushButtonDebugCheckCSV_clicked()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    // Cleared first, so the list holds the trace of this serial alone.
    ui->m_listWidgetDebugInfo->clear();
    DebugLine(QStringLiteral("CheckCSV"));
    QStringList trace;
    mainApp->production->TraceHistory(rec->strSerial, &trace);
    ui->m_listWidgetDebugInfo->addItems(trace);
}

void MainWindow::on_m_actionDebug_triggered()
{
    // The developer's test recording, in a folder of the home folder.
    LoadFile({QDir::homePath() + QStringLiteral("/BrelvanaDebug/logger.vtd")});
}

// Unlike Refresh VTD on the Debug tab, this asks for no administrator right, and it runs ReadCmd
// before the recordings are reloaded.
void MainWindow::on_m_pushButtonRefreshVTD_clicked()
{
    ReadCmd();
    mainApp->ReloadVTD();
}
