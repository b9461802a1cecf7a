// Reassessment: a recording restricted to a time window kept in its header as
// recorded, with alarms and statistics recomputed over that window. It evaluates the
// recording again; the configuration tab's edits stay the next trip's.
#include "mainwindow.h"

#include "cmainapp.h"
#include "cplot.h"
#include "ctable.h"
#include "reassessmentfields.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "savefailuretext.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDebug>
#include <QtEndian>

namespace {
// Lets the user limit recordings to a span of samples and evaluates them again over it.
// ReassessmentWindow reads and writes the span in a recording's header, as an enable bit and two
// sample indexes. The plot positions, check boxes and time editors change it for each selected
// recording, making that recording the current one on the way. The reassessment action reloads the
// files, whole while it is checked and with alarms and statistics recomputed once it is not. The
// update button saves, reloads and saves again, in that order, and m_updating keeps the window's
// own changes to the editors from being taken for edits.
const int kRecordWordOffset = ReassessmentFields::kRecordWordOffset;

// Null for a logger type that has no such window; callers skip those recordings.
const ReassessmentFields* fieldsOf(int loggerType) { return ReassessmentFields::of(loggerType); }
}  // namespace

// The window in the recorded header of one recording (the driver's image for a
// recording made here), read and written at its model's offsets.
struct MainWindow::ReassessmentWindow {
    // Borrowed, not owned: the recording has to outlive this object.
    loggerStruct* rec = nullptr;
    // Stays null when the recording cannot have a window, and valid() reports that.
    const ReassessmentFields* fields = nullptr;

    // Accepts a null recording, which simply gives a window that is not valid.
    explicit ReassessmentWindow(loggerStruct* r) : rec(r)
    {
        const ReassessmentFields* f = r ? fieldsOf(r->loggerType) : nullptr;
        // The empty visitor does no work: its call just tells whether the recording has a driver.
        // Both the offsets and a driver are needed, as header() may fall back on the driver's
        // image.
        if (f && RecordingDrivers::with(*r, [](auto&) {}))
            fields = f;
    }
    // Looked up at every access: the header is replaced whenever the trip is evaluated.
    uchar* header() const
    {
        uchar* bytes = nullptr;
        RecordingDrivers::with(*rec, [&](auto& d) {
            // The recorded header is used when its size equals the driver's image size, so the
            // offsets fit it. Otherwise, an empty header included, the driver's own image is used.
            bytes = rec->recordedHeader.size() == RecordingDrivers::imageSize(d)
                        ? reinterpret_cast<uchar*>(rec->recordedHeader.data())
                        : RecordingDrivers::imageBytes(d);
        });
        return bytes;
    }
    // To be asked before the accessors below, which use the offsets without a test.
    bool valid() const { return fields != nullptr; }
    // The lowest bit of the flag word switches the window on.
    bool enabled() const { return qFromLittleEndian<quint32>(header() + fields->flagWord) & 1u; }
    void setEnabled(bool on)
    {
        // The word is read first so that its other bits survive: 6 becomes 7 when switched on and
        // 6 again when switched off.
        const quint32 word = qFromLittleEndian<quint32>(header() + fields->flagWord);
        qToLittleEndian<quint32>(on ? word | 1u : word & ~1u, header() + fields->flagWord);
    }
    // Start and stop are 16-bit sample indexes, not times. The check boxes treat 0 as not set.
    quint16 start() const { return qFromLittleEndian<quint16>(header() + fields->start); }
    quint16 stop() const { return qFromLittleEndian<quint16>(header() + fields->stop); }
    void setStart(quint16 i) { qToLittleEndian(i, header() + fields->start); }
    void setStop(quint16 i) { qToLittleEndian(i, header() + fields->stop); }
    // Samples: the image's record count over the words of one record.
    int samples() const
    {
        // At least 1, so a recording without a word count does not divide by zero. With 300 words
        // and 2 words per record there are 150 samples, the last at index 149.
        const quint32 perRecord = qMax<quint32>(1, rec->nbWordPerRec);
        return int(qFromLittleEndian<quint16>(header() + kRecordWordOffset) / perRecord);
    }
    // An empty recording gives 0 instead of -1.
    int lastSample() const { return qMax(0, samples() - 1); }
    // An index within the samples; times before the first or after the last take that sample.
    quint16 clamp(qint64 index) const { return quint16(qBound<qint64>(0, index, qMin(lastSample(), 0xFFFF))); }
    // With a start at 08:00 and an interval of 300 seconds, index 12 is 09:00. The product is made
    // in 64 bits so that a long recording does not overflow.
    QDateTime timeOf(int index) const { return rec->startDateTime.addSecs(qint64(index) * rec->interval); }
    quint16 indexAt(const QDateTime& t) const
    {
        // Without an interval or a valid start no time can be placed, and an interval of 0 would
        // divide by zero.
        if (rec->interval == 0 || !rec->startDateTime.isValid())
            return 0;
        // Whole intervals count: with 300 seconds, 08:07 in a recording begun at 08:00 is 420 /
        // 300, so index 1.
        return clamp(rec->startDateTime.secsTo(t) / qint64(rec->interval));
    }
};

// Shows a recording's stored window in the check boxes and editors, and changes nothing in the
// recording.
void MainWindow::ShowReassessmentWindow(loggerStruct* rec)
{
    // The drivers fill these editors from their image, which holds the configuration
    // tab's edits (its interval among them): the window is the recording's.
    if (!rec || rec->recordedHeader.isEmpty())
        return;
    const ReassessmentWindow window(rec);
    if (!window.valid())
        return;
    const bool on = window.enabled();
    const bool updating = m_updating;
    m_updating = true;
    // An end at index 0 shows as unticked, even while the window is enabled by the other end.
    ui->m_checkBoxReassessmentStart->setChecked(on && window.start() != 0);
    ui->m_checkBoxReassessmentStop->setChecked(on && window.stop() != 0);
    // While the window is off, the editors keep the times they have.
    if (on) {
        ui->m_dateTimeEditReassessmentStart->setDateTime(window.timeOf(window.start()));
        ui->m_dateTimeEditReassessmentStop->setDateTime(window.timeOf(window.stop()));
    }
    m_updating = updating;
}

// The recordings a reassessment step applies to: the selected ones, or the current one when none
// is selected. The list is returned by value, so the loops over it are not disturbed if the
// selection changes meanwhile.
QList<int> MainWindow::ReassessmentSelection() const
{
    QList<int> list;
    for (int i : mainApp->selectedLoggers) {
        // Indexes outside the list and repeated ones are dropped, and the order of selection is
        // kept.
        if (i >= 0 && i < mainApp->loggerList.size() && !list.contains(i))
            list.append(i);
    }
    if (list.isEmpty() && mainApp->currentLogger >= 0 && mainApp->currentLogger < mainApp->loggerList.size())
        list.append(mainApp->currentLogger);
    return list;
}

// Sets an editor without its dateTimeChanged slot writing the time back as a new index.
void MainWindow::SetReassessmentEdit(QDateTimeEdit* edit, const QDateTime& t)
{
    const bool updating = m_updating;
    m_updating = true;
    edit->setDateTime(t);
    m_updating = updating;
}

// Reads the recording's file again through its driver. With whole true the complete trip is
// loaded; with false the alarms and statistics are also recomputed for the window. Returns false
// when there is no driver or the file could not be read.
bool MainWindow::ReloadForReassessment(loggerStruct* rec, bool whole)
{
    bool loaded = false;
    // The file read again is the recording: it becomes the recorded header, and the
    // configuration tab's edits stay in the driver's image.
    const bool kept = !rec->recordedHeader.isEmpty();
    const RecordedTrip recorded(rec);
    RecordingDrivers::with(*rec, [&](auto& d) {
        d.loggerFilePath = rec->strPath;
        // A file that cannot be read leaves the recording as it is.
        loaded = d.LoadLoggerFile(rec->strPath, whole);
        if (!loaded)
            return;
        // The log takes over the driver's values before FillData works on it.
        RecordingDrivers::copyToLog(d, rec);
        rec->flagConnected = false;
        rec->flagRecoverMode = false;
        d.FillData(rec, whole);
        if (!whole)
            d.ReassessAlarmAndStats(rec);
        // Tests the state from before the load: a recording that had no recorded header gets one
        // kept now.
        if (!kept)
            RecordedTrip::keep(rec);
    });
    return loaded;
}

void MainWindow::on_m_actionReassessment_triggered()
{
    // A checkable action has already changed its state when it triggers, so this is the new state.
    // Checked loads each selected recording whole; unchecked goes on below to evaluate the current
    // one over its window.
    if (ui->m_actionReassessment->isChecked()) {
        for (int i : ReassessmentSelection()) {
            if (!fieldsOf(mainApp->loggerList.at(i).loggerType))
                continue;
            mainApp->currentLogger = i;
            // A file that cannot be read is reported and the loop goes on with the next recording.
            if (!ReloadForReassessment(&mainApp->loggerList[i], true))
                ShowMessage(tr("The recording file could not be read: ") + mainApp->loggerList.at(i).strPath, 10);
        }
        UpdateControls();
        RefreshTable(mainApp->currentLogger, false);
        RefreshPlot(&mainApp->selectedLoggers, true);
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        return;
    }
    loggerStruct* rec = CurrentRecording();
    if (!rec || !fieldsOf(rec->loggerType))
        return;
    // False: the window applies, and alarms and statistics are recomputed.
    if (!ReloadForReassessment(rec, false))
        ShowMessage(tr("The recording file could not be read: ") + rec->strPath, 10);
    UpdateControls();
    ForceRefreshTable();
    RefreshPlot(&mainApp->selectedLoggers, true);
}

// Puts one end of the window at a point of the plot, for each selected recording.
void MainWindow::SetReassessmentAt(const QPoint& pos, bool start)
{
    if (!CurrentRecording() || !m_plot)
        return;
    const bool merged = m_plot->HasMergedTime() && (mainApp->setting.dataStatus & 0x10);
    for (int i : ReassessmentSelection()) {
        mainApp->currentLogger = i;
        loggerStruct* rec = &mainApp->loggerList[i];
        ReassessmentWindow window(rec);
        if (!window.valid())
            continue;
        // Asked for each recording, as the same point can fall on different samples of different
        // trips.
        const int at = merged ? m_plot->GetMouseCoordinateMultiLink(pos, ui->m_widgetGraph, rec)
                              : m_plot->GetMouseCoordinate(pos, ui->m_widgetGraph, rec);
        // A point beside the curve is brought to the first or last sample.
        const quint16 index = window.clamp(at);
        window.setEnabled(true);
        start ? window.setStart(index) : window.setStop(index);
        RefreshPlot(&mainApp->selectedLoggers, false);
        // Under the guard, so the editor's signal does not send the same index through
        // ReassessmentTimeChanged again.
        const bool updating = m_updating;
        m_updating = true;
        (start ? ui->m_dateTimeEditReassessmentStart : ui->m_dateTimeEditReassessmentStop)->setDateTime(window.timeOf(index));
        (start ? ui->m_checkBoxReassessmentStart : ui->m_checkBoxReassessmentStop)->setChecked(true);
        m_updating = updating;
        if (start && rec->loggerType == LoggerTypeV7LcdMu)
            qDebug("Sel=%d, Pos=%d, %s", i, int(index), qPrintable(window.timeOf(index).toString("dd/MM/yyyy hh:mm:ss")));
    }
    UpdateControls();
}

// Ticking shows the stored start and switches the window on. Unticking puts the start back to the
// first sample.
void MainWindow::on_m_checkBoxReassessmentStart_clicked()
{
    if (m_updating || flagUpdateGuard || !CurrentRecording())
        return;
    const bool checked = ui->m_checkBoxReassessmentStart->isChecked();
    ui->m_dateTimeEditReassessmentStart->setEnabled(checked);
    for (int i : ReassessmentSelection()) {
        mainApp->currentLogger = i;
        ReassessmentWindow window(&mainApp->loggerList[i]);
        if (!window.valid())
            continue;
        if (checked) {
            SetReassessmentEdit(ui->m_dateTimeEditReassessmentStart, window.timeOf(window.start()));
            window.setEnabled(true);
        } else {
            window.setStart(0);
            SetReassessmentEdit(ui->m_dateTimeEditReassessmentStart, window.timeOf(0));
            // The window stays on while its other end is still ticked.
            window.setEnabled(ui->m_checkBoxReassessmentStop->isChecked());
            RefreshPlot(&mainApp->selectedLoggers, false);
        }
    }
}

void MainWindow::on_m_checkBoxReassessmentStop_clicked()
{
    if (m_updating || flagUpdateGuard || !CurrentRecording())
        return;
    const bool checked = ui->m_checkBoxReassessmentStop->isChecked();
    ui->m_dateTimeEditReassessmentStop->setEnabled(checked);
    for (int i : ReassessmentSelection()) {
        mainApp->currentLogger = i;
        loggerStruct* rec = &mainApp->loggerList[i];
        ReassessmentWindow window(rec);
        if (!window.valid())
            continue;
        if (checked) {
            // A stop of 0 means none was chosen, so the end begins at the last sample: index 149
            // of 150.
            if (window.stop() == 0)
                window.setStop(quint16(qMin(window.lastSample(), 0xFFFF)));
            SetReassessmentEdit(ui->m_dateTimeEditReassessmentStop, window.timeOf(window.stop()));
            if (rec->loggerType == LoggerTypeV7LcdMu)
                window.setEnabled(true);
        } else {
            window.setStop(0);
            // The stored index is 0 for not set, but the editor shows the last sample's time,
            // where the trip really ends.
            SetReassessmentEdit(ui->m_dateTimeEditReassessmentStop, window.timeOf(window.lastSample()));
            RefreshPlot(&mainApp->selectedLoggers, false);
            window.setEnabled(ui->m_checkBoxReassessmentStart->isChecked());
        }
    }
}

// Turns an edited time into a sample index for each selected recording. The same time may give a
// different index in each, by its start and interval.
void MainWindow::ReassessmentTimeChanged(const QDateTime& time, bool start)
{
    if (m_updating || flagUpdateGuard || !CurrentRecording())
        return;
    const QCheckBox* box = start ? ui->m_checkBoxReassessmentStart : ui->m_checkBoxReassessmentStop;
    for (int i : ReassessmentSelection()) {
        // A time typed for an end that is not ticked is not stored.
        if (!box->isChecked())
            break;
        mainApp->currentLogger = i;
        ReassessmentWindow window(&mainApp->loggerList[i]);
        if (!window.valid())
            continue;
        const quint16 index = window.indexAt(time);
        start ? window.setStart(index) : window.setStop(index);
        RefreshPlot(&mainApp->selectedLoggers, false);
    }
}

void MainWindow::on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime& time)
{
    ReassessmentTimeChanged(time, true);
}

void MainWindow::on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime& time)
{
    ReassessmentTimeChanged(time, false);
}

// setChecked does not emit triggered, so the mode is left without a reload.
void MainWindow::on_m_pushButtonReassessmentOK_clicked()
{
    ui->m_actionReassessment->setChecked(false);
    UpdateControls();
}

void MainWindow::SetReassessmentStart() { SetReassessmentAt(m_mousePos, true); }

void MainWindow::SetReassessmentStop() { SetReassessmentAt(m_mousePos, false); }

void MainWindow::on_m_pushButtonReassessmentUpdateData_clicked()
{
    // Asked once for the whole selection: each recording below is saved again.
    if (!CurrentRecording() || !Allowed(MaySave(), QStringLiteral("Reassessment Update data")))
        return;
    for (int i : ReassessmentSelection()) {
        // The list of indexes was made before the loop, so each is checked again before use.
        if (i >= mainApp->loggerList.size())
            continue;
        mainApp->currentLogger = i;
        // A window always has an end.
        if (ui->m_checkBoxReassessmentStart->isChecked() && !ui->m_checkBoxReassessmentStop->isChecked()) {
            ui->m_checkBoxReassessmentStop->setChecked(true);
            // setChecked emits no clicked signal, so the slot that stores the end is called
            // directly.
            on_m_checkBoxReassessmentStop_clicked();
            // That slot runs through the whole selection and leaves its last recording current.
            mainApp->currentLogger = i;
        }
        if (!fieldsOf(mainApp->loggerList.at(i).loggerType))
            continue;
        RecordingDrivers::with(mainApp->loggerList[i], [&](auto& d) { d.UpdateControls(ui, &mainApp->loggerList[i]); });
        // The result is the path written, or empty when nothing was saved.
        const QString saved = SaveCurrentRecording();
        // The Save action has said why; the recording is not reloaded from a file that was not written.
        if (saved.isEmpty())
            continue;
        // Both the recording and its driver take the new path, so the reload below reads the file
        // just written.
        mainApp->loggerList[i].strPath = saved;
        RecordingDrivers::with(mainApp->loggerList[i], [&](auto& d) { d.loggerFilePath = saved; });
        // Unchecked first, so the call below takes the branch that evaluates the current recording
        // over its window.
        ui->m_actionReassessment->setChecked(false);
        on_m_actionReassessment_triggered();
        mainApp->currentLogger = i;
        // The tab filled for this recording first: it is its values that are saved.
        ShowCurrentIn(View::Configure);
        loggerStruct* rec = &mainApp->loggerList[i];
        RecordingDrivers::with(*rec, [&](auto& d) { d.PopulateLogFromControls(ui, rec->flagConnected); });
        NamedRecordingFile::Plan plan;
        if (SaveNamedRecording(rec, saved, &plan)) {
            ReportSaved(plan.path, &plan);
            // The second save may choose another name, and recording and driver then follow it
            // before the last reload.
            if (plan.path != saved) {
                rec->strPath = plan.path;
                RecordingDrivers::with(*rec, [&](auto& d) { d.loggerFilePath = plan.path; });
            }
        } else {
            WarnNotSaved(SaveFailureText::message(plan.path));
        }
        // The flag is up for the length of this second reload, which evaluates the recording from
        // the file at its final path.
        m_treeUpdating = true;
        on_m_actionReassessment_triggered();
        m_treeUpdating = false;
    }
}
