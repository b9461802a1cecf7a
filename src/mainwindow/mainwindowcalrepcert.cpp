// Calibration report tab of the main window: the report modes of a recording, the
// adjustment, the certificates with their calibration files, and the Auto button.
#include "mainwindow.h"

#include "ccalreport.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "recordedtrip.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"

#include <QDateEdit>
#include <QDir>
#include <QStatusBar>

namespace {
// Seconds a message stays up when passed to ShowMessage; the certificate's path is shown with 0
// instead, which keeps it until the next message.
const int kMessageSeconds = 30;
}

// Switching First Calibration on clears As Found but leaves As Left as it was, whereas the As
// Found and As Left handlers both clear First Calibration. Without a current recording, or when
// the tab refuses the change, nothing is touched.
void MainWindow::CalReportFirstCal(bool on)
{
    loggerStruct* rec = CurrentRecording();
    if (!rec || !calReportTab.MayChangeCalRepMode(rec))
        return;
    // Taken before the flags change, because the note below describes the difference between this
    // value and the recording's new modes.
    const int before = calReportTab.CalRepModes(*rec);
    rec->m_calRepFirstCal = on;
    if (on)
        rec->m_calRepAsFound = false;
    calReportTab.NoteCalRepMode(on ? QStringLiteral("First Calibration") : QStringLiteral("First Calibration off"),
                   calReportTab.CalRepModeChange(*rec, before));
    // Switching on passes true; switching off passes true unless As Found is set, which matches
    // the As Found handler passing false when its mode goes on.
    calReportTab.CalRepModeChanged(on || !rec->m_calRepAsFound);
}

// As Found and As Left are kept opposite: switching one off switches the other on. First
// Calibration is cleared in both directions.
void MainWindow::CalReportAsFound(bool on)
{
    loggerStruct* rec = CurrentRecording();
    if (!rec || !calReportTab.MayChangeCalRepMode(rec))
        return;
    const int before = calReportTab.CalRepModes(*rec);
    rec->m_calRepAsFound = on;
    rec->m_calRepAsLeft = !on;
    rec->m_calRepFirstCal = false;
    // The humidity coefficients zeroed here belong to the application settings, not to the
    // recording, and switching As Found off in this handler does not bring the former values back.
    if (rec->m_calRepAsFound) {
        mainApp->setting.calCoeffHumC0 = 0;
        mainApp->setting.calCoeffHumC1 = 0;
    }
    calReportTab.NoteCalRepMode(on ? QStringLiteral("As Found") : QStringLiteral("As Found off"), calReportTab.CalRepModeChange(*rec, before));
    calReportTab.CalRepModeChanged(!on);
}

void MainWindow::CalReportAsLeft(bool on)
{
    loggerStruct* rec = CurrentRecording();
    if (!rec || !calReportTab.MayChangeCalRepMode(rec))
        return;
    const int before = calReportTab.CalRepModes(*rec);
    rec->m_calRepAsLeft = on;
    rec->m_calRepAsFound = !on;
    rec->m_calRepFirstCal = false;
    calReportTab.NoteCalRepMode(on ? QStringLiteral("As Left") : QStringLiteral("As Left off"), calReportTab.CalRepModeChange(*rec, before));
    calReportTab.CalRepModeChanged(on);
}

// Qt emits clicked for a user's press but not for setChecked, so updating these radio buttons from
// code does not run a mode change.
void MainWindow::on_m_radioButtonCalReportFirstCal_clicked(bool checked) { CalReportFirstCal(checked); }
void MainWindow::on_m_radioButtonCalReportAsFound_clicked(bool checked) { CalReportAsFound(checked); }
void MainWindow::on_m_radioButtonCalReportAsLeft_clicked(bool checked) { CalReportAsLeft(checked); }

// Recalculates and redraws the report for the state of the Adjust button. The button, not the
// recording's flag, is the input here, so a caller must set it first.
void MainWindow::CalRepAdj()
{
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    rec->m_calRepAdjust = ui->m_pushButtonCalRepAdj->isChecked();
    // The Calculate button's work: the three fields into the settings, then the pipeline.
    calReportTab.Calculate();
    // The pipeline may have changed the current recording.
    rec = CurrentRecording();
    if (!rec)
        return;
    CCalReport* report = mainApp->calReport;
    if (ui->m_pushButtonCalRepAdj->isChecked()) {
        // The adjustment is computed after the pipeline has run and before the plot and the tables
        // are refreshed, so that they are drawn once it is done.
        report->CalculateAdjust(&mainApp->setting);
        report->UpdatePlot(rec, ui->m_widgetGraphCal, &mainApp->setting);
    }
    // The tables are refilled with Adjust on or off, so switching it off also replaces the rows
    // shown.
    if (IsCalReportEnable()) {
        report->UpdateTable(rec, ui->m_tableWidgetCalRepLoggerList, &mainApp->setting);
        report->UpdateTableHum(rec, ui->m_tableWidgetCalRepLoggerListHum, &mainApp->setting);
    }
}

void MainWindow::ClickOnPushButtonCalRepAdj(bool on)
{
    // The button's press and the automatic sequence's: the Adjust mode of the recording.
    loggerStruct* rec = CurrentRecording();
    if (!rec || !calReportTab.MayChangeCalRepMode(rec))
        return;
    const int before = calReportTab.CalRepModes(*rec);
    rec->m_calRepAdjust = on;
    calReportTab.NoteCalRepMode(on ? QStringLiteral("Adjust") : QStringLiteral("Adjust off"), calReportTab.CalRepModeChange(*rec, before));
    // Needed for the automatic sequence, where no press has moved the button: CalRepAdj copies the
    // button back into the recording and would otherwise undo the mode just set.
    ui->m_pushButtonCalRepAdj->setChecked(on);
    CalRepAdj();
}

// Qt toggles a checkable button before it emits clicked, so isChecked already gives the state
// being asked for.
void MainWindow::on_m_pushButtonCalRepAdj_clicked() { ClickOnPushButtonCalRepAdj(ui->m_pushButtonCalRepAdj->isChecked()); }

void MainWindow::CalRepFailed(const QString& why)
{
    SetTextCalInfo(why);
    ShowMessage(why, kMessageSeconds);
}

// On the report tab an empty list clears and hides the label, so warnings of an earlier
// certificate do not linger. Elsewhere an empty list leaves the calibration info text alone.
void MainWindow::ShowCertWarnings(const QStringList& warnings, bool reportTab)
{
    const QString text = warnings.isEmpty() ? QString()
                                            : tr("The certificate's template places texts over one another: %1")
                                                  .arg(warnings.join(QLatin1Char(' ')));
    if (reportTab) {
        ui->m_labelCalRepCertWarning->setText(text);
        ui->m_labelCalRepCertWarning->setVisible(!text.isEmpty());
    } else if (!text.isEmpty()) {
        SetTextCalInfo(text);
    }
    if (!text.isEmpty())
        ShowMessage(text, kMessageSeconds);
}

// Returns true when all that the recording calls for was written, including when no calibration
// file is due; false means a refusal or a failed write, and the failed writes are reported through
// CalRepFailed.
bool MainWindow::CreateCalReportPdf()
{
    loggerStruct* rec = CurrentRecording();
    // The certificate and the calibration file written with it, from the report tab
    // or the automatic sequence.
    if (!rec || !CanConfigure(QStringLiteral("Calibration certificate")))
        return false;
    settingStruct* s = &mainApp->setting;
    CCalReport* report = mainApp->calReport;
    // A recording of raw counts gets no certificate here; it goes straight to the calibration file
    // below.
    const bool byTable = CCalReport::RawCounts(rec);
    if (!byTable) {
        const bool written =
            report->CreateCalCertPdf(rec, s, ui->m_dateEditCalRepDate->date(), ui->m_dateEditCalRepDue->date(),
                                     ui->m_radioButtonCalReportFirstCal->isChecked());
        // Shown before the result is checked, so the label matches this attempt even if the
        // certificate failed.
        ShowCertWarnings(report->certWarnings, true);
        if (!written) {
            // No calibration file for a certificate that was not written.
            CalRepFailed(tr("Calibration certificate not written: %1").arg(report->certError));
            return false;
        }
        // Where the certificate went, until the next message.
        ShowMessage(tr("Saved:") + QLatin1Char(' ') + QDir::toNativeSeparators(report->calCertFileName), 0);
    }
    // With no calibration areas there is nothing to save, and the call to first() below needs at
    // least one.
    if (report->calArea.isEmpty())
        return true;
    // The first area's flag decides for the whole report which kind of calibration file is
    // written.
    const bool adjusted = report->calArea.first().adjusted;
    if (!adjusted && !byTable)
        return true;
    // The save calls below receive their dates, folder and serial through the shared settings, so
    // these are filled in first.
    s->calDate = ui->m_dateEditCalRepDate->date();
    s->calDue = ui->m_dateEditCalRepDue->date();
    s->CalHomePath = ui->m_lineEditCalReportPdfPath->text();
    s->sensorId = RecordedTrip::serial(*rec);
    // Adjusted is tested before the table case: a raw-count recording whose first area is adjusted
    // is saved by SaveCal or SaveCalHT, not as a table.
    if (adjusted) {
        QString path;
        const bool saved = CCalReport::HighTemperature(rec->strName) ? mainApp->file->SaveCalHT(s, false, &path)
                                                          : mainApp->file->SaveCal(s, false, &path);
        if (!saved) {
            const QString why = SaveFailureText::reason(path);
            CalRepFailed(tr("Calibration file not written: %1").arg(path) + (why.isEmpty() ? QString() : "\n" + why));
            return false;
        }
        return true;
    }
    // The count must match the areas before the table is saved; with five areas it becomes 5.
    // CreateManualCalReportPdf tests this same setting for zero.
    s->calNbPoint = report->calArea.size();
    if (!report->SaveCalTable(rec, s, false)) {
        CalRepFailed(report->fileError);
        return false;
    }
    return true;
}

void MainWindow::on_m_pushButtonCalRepPdf_clicked() { CreateCalReportPdf(); }

// Writes a certificate from the first manually entered point. It needs a non-zero point count,
// because entry 0 of the reference and logger values is read, and it refuses raw-count recordings.
bool MainWindow::CreateManualCalReportPdf()
{
    loggerStruct* rec = CurrentRecording();
    settingStruct* s = &mainApp->setting;
    if (!rec || CCalReport::RawCounts(rec) || s->calNbPoint == 0 || !CanConfigure(QStringLiteral("Calibration certificate")))
        return false;
    CCalReport* report = mainApp->calReport;
    calAreaStruct point;
    point.refMean = s->calRef[0];
    point.loggerMean = s->calLogg[0];
    // Replaces the areas the report held with this single point, so a later reader of calArea
    // finds one entry.
    report->calArea = {point};
    if (!report->CreateManualCalCertPdf(rec, s, ui->m_dateEditCalDate->date(), ui->m_dateEditCalDue->date(), true)) {
        CalRepFailed(tr("Calibration certificate not written: %1").arg(report->certError));
        return false;
    }
    ShowCertWarnings(report->certWarnings, false);
    return true;
}

void MainWindow::on_m_pushButtonManualCal_clicked() { CreateManualCalReportPdf(); }

// Does nothing while m_updating is set. A failed save is reported; a successful one shows no
// message from here.
void MainWindow::SaveCalRepCsv()
{
    loggerStruct* rec = CurrentRecording();
    if (m_updating || !rec || !CanConfigure(QStringLiteral("Calibration report CSV")))
        return;
    CCalReport* report = mainApp->calReport;
    if (!report->SaveCalRepCsvFile(RecordedTrip::serial(*rec), &mainApp->setting, false))
        CalRepFailed(report->fileError);
}

void MainWindow::on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex&) { SaveCalRepCsv(); }
void MainWindow::on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex&) { SaveCalRepCsv(); }

// A non-zero autoState means the sequence is running. Stopping it needs no permission, while
// starting it from 0 must pass CanConfigure.
void MainWindow::on_m_pushButtonCalRepAuto_clicked()
{
    CCalReport* report = mainApp->calReport;
    if (report->autoState != 0) {
        report->autoState = 0;
        ShowMessage(QStringLiteral("CalReport Auto: Stoped !"), kMessageSeconds);
    } else if (CanConfigure(QStringLiteral("Calibration automatic sequence"))) {
        report->autoState = 1;
    }
    // The press has already toggled the button, so it is set again from the state: if the start is
    // refused, autoState stays 0 and the button comes back up.
    ui->m_pushButtonCalRepAuto->setChecked(report->autoState != 0);
}
