// The Debug tab (removed from the window at start): raw logger commands, the logger
// PDF template written and copied by hand, statements and reports, the production
// history check. Also the dock's Refresh button.
#include "mainwindow.h"

#include "clock.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "cproduction.h"
#include "loggercommands.h"
#include "recordingdrivers.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <type_traits>

namespace {
const char kDebugPdfName[] = "/abcd.pdf";

// Reset and Stop go to these models only.
bool takesResetAndStop(int type) { return type == LoggerTypeV7Mu || type == LoggerTypeV7LcdMu; }
// Read CMD.TXT and Sync RTC.
bool readsCommandFile(int type) { return takesResetAndStop(type) || type == LoggerTypeV7Lcd; }
}  // namespace

void MainWindow::DebugLine(const QString& line) { ui->m_listWidgetDebugInfo->addItem(line); }

void MainWindow::DebugShowLoggerStruct()
{
    ui->m_listWidgetDebugInfo->clear();
    DebugLine(QStringLiteral("loggerInternalStruct:%1").arg(int(sizeof(loggerInternalStruct))));
}

void MainWindow::on_m_pushButtonDebugShow_clicked() { DebugShowLoggerStruct(); }

void MainWindow::on_m_pushButtonDebugSyncTime_clicked()
{
    // The command file is beside the recording's data file: nothing to write without one.
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QString command = LoggerCommands::clockCommand(Clock::now());
    ui->m_listWidgetDebugInfo->clear();
    DebugLine(command);
    LoggerCommands::write(rec->strPath, command);
}

void MainWindow::DebugReadCommandFile(bool syncClock)
{
    loggerStruct* rec = CurrentRecording();
    if (!rec || !readsCommandFile(rec->loggerType))
        return;
    RecordingDrivers::with(*rec, [&](auto& d) {
        if constexpr (!std::is_same<std::decay_t<decltype(d)>, CkPod>::value) {
            if (syncClock)
                d.SyncRTC(rec);
            d.ReadLoggerCMD(d.loggerFilePath);
            DebugLine(d.cmdText);
        }
    });
}

void MainWindow::on_m_pushButtonDebugSyncRTC_clicked() { DebugReadCommandFile(true); }

void MainWindow::on_m_pushButtonDebugReadCmd_clicked() { DebugReadCommandFile(false); }

void MainWindow::DebugSendCommand(const QString& command)
{
    loggerStruct* rec = CurrentRecording();
    if (!rec || !takesResetAndStop(rec->loggerType))
        return;
    RecordingDrivers::with(*rec, [&](auto& d) { d.SaveCmd2Logger(d.loggerFilePath, command); });
}

void MainWindow::on_m_pushButtonDebugReset_clicked() { DebugSendCommand(QString::asprintf(".%02X\r\n", 0xFF)); }

void MainWindow::on_m_pushButtonDebugStop_clicked() { DebugSendCommand(QString::asprintf(".%02X%02X\r\n", 0x0E, 0x00)); }

void MainWindow::on_m_pushButtonDebugRefreshVTD_clicked() { mainApp->ReloadVTD(); }

void MainWindow::on_m_pushButtonDebugCreatePDF_clicked()
{
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QString path = QDir::homePath() + QLatin1String(kDebugPdfName);
    // A file left by an earlier run must not pass for this one.
    QFile::remove(path);
    CPdf pdf(mainApp);
    const bool known = RecordingDrivers::with(*rec, [&](auto& d) {
        d.PopulateLogFromControls(ui, rec->flagConnected);
        using D = std::decay_t<decltype(d)>;
        if constexpr (std::is_same<D, Cv7Mu>::value)
            pdf.Create_v7MuPdf(rec, path);
        else if constexpr (std::is_same<D, Cv7Lcd>::value)
            pdf.Create_v7LcdPdf(rec, path);
        else if constexpr (std::is_same<D, Cv7LcdMu>::value)
            pdf.Create_v7LcdMuPdf(rec, path);
        else
            pdf.Create_kPodPdf(rec, path);
        if (!QFile::exists(path))
            return;
        d.SetPdfFileNameAndSize(path);
        d.LocatePdfField(d.pdfFilePath);
    });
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
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QString path = QDir::homePath() + QLatin1String(kDebugPdfName);
    RecordingDrivers::with(*rec, [&](auto& d) {
        d.SyncRTC(rec);
        d.SavePdf2Logger(path, d.loggerFilePath);
    });
}

void MainWindow::on_m_pushButtonDebugCheckUpgrade_clicked() { mainApp->UpgradeCheck(); }

void MainWindow::on_m_pushButtonDebugGetFromConfig_clicked()
{
    ui->m_lineEditDebugStatementBatchName->setText(ui->m_lineEditConfDeviceName->text());
    ui->m_dateEditDebugStatementBatchDate->setDate(Clock::now().date());
    ui->m_lineEditDebugStatementBatchSerial->setText(ui->m_lineEditConfDeviceSerial->text());
}

void MainWindow::on_m_pushButtonDebugCheckCSV_clicked()
{
    const loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    ui->m_listWidgetDebugInfo->clear();
    DebugLine(QStringLiteral("CheckCSV"));
    QStringList trace;
    mainApp->production->TraceHistory(rec->strSerial, &trace);
    ui->m_listWidgetDebugInfo->addItems(trace);
}

void MainWindow::on_m_pushButtonRefreshVTD_clicked()
{
    ReadCmd();
    mainApp->ReloadVTD();
}
