// Recover mode: the record count and the recording start of the current recording
// repaired in memory, then decoded again. The repair is of the recording: it goes into
// the header as recorded, never into the configuration tab's edits.
#include "mainwindow.h"

#include "clock.h"
#include "cmainapp.h"
#include "recordedtrip.h"
#include "recordingdrivers.h"
#include "ui_mainwindow.h"

#include <QFont>
#include <algorithm>
#include <QTableWidget>
#include <QtEndian>

namespace {
// Byte offsets into the recording's image of two 16-bit little-endian words. The first is the
// count that decoding uses and that an edit overwrites; the second is only read here, as a ceiling
// for a typed count.
const int kRecordWordOffset = 64;
const int kCapacityWordOffset = 66;
const QString kStartFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// Reads the low byte first whatever the host's byte order: 0x34 then 0x12 gives 0x1234. The image
// must reach at least offset + 2 bytes.
template <class D>
quint16 imageWord(D& d, int offset)
{
    return qFromLittleEndian<quint16>(RecordingDrivers::imageBytes(d) + offset);
}
// The quint16 parameter fixes the write at two bytes; a wider type at offset 64 would run into the
// word at 66.
template <class D>
void setImageWord(D& d, int offset, quint16 value)
{
    qToLittleEndian(value, RecordingDrivers::imageBytes(d) + offset);
}
}  // namespace

// The flag belongs to the recording, so each one keeps its own mode. The table is filled only when
// the mode goes on.
void MainWindow::on_m_actionRecoverMode_triggered()
{
    loggerStruct* rec = CurrentRecording();
    if (rec) {
        rec->flagRecoverMode = !rec->flagRecoverMode;
        if (rec->flagRecoverMode)
            UpdateRecoverModeControls(rec);
    }
    UpdateControls();
}

void MainWindow::UpdateRecoverModeControls(loggerStruct* rec)
{
    if (!rec)
        return;
    // Filling cells emits cellChanged; without this flag the handler would take the filled text
    // for a user's edit and decode again.
    m_recoverUpdating = true;
    QTableWidget* table = ui->m_tableWidgetRecoverMode;
    // Clearing keeps the row and column counts, which must already cover the two rows and two
    // columns filled below.
    table->clear();
    table->clearContents();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("Courier New"), 11);
    font.setBold(false);
    auto put = [&](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFont(font);
        table->setItem(row, column, item);
    };

    put(0, 0, tr("Total Records:"));
    put(0, 1, QString::number(rec->nbRec));

    put(1, 0, tr("Started Time:"));
    {
        const RecordedTrip recorded(rec);
        RecordingDrivers::with(*rec, [rec](auto& d) {
            // The image's start overwrites the one in memory, so a changed start lasts only if it
            // is written to the image too.
            rec->startDateTime = RecordingDrivers::recordingStart(d);
            // An unset clock becomes now, in the image too, so that decoding has a start.
            if (!rec->startDateTime.isValid()) {
                rec->startDateTime = Clock::now();
                RecordingDrivers::setRecordingStart(d, rec->startDateTime);
            }
        });
    }
    put(1, 1, rec->startDateTime.toString(kStartFormat));
    m_recoverUpdating = false;
}

void MainWindow::on_m_pushButtonRecoverMode_clicked()
{
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    bool known = false;
    {
        // The block ends before RecoverMode opens a RecordedTrip of its own, so the two never
        // overlap.
        const RecordedTrip recorded(rec);
        known = RecordingDrivers::with(*rec, [](auto& d) { d.RecoverMode(); });
    }
    if (known)
        RecoverMode();
    UpdateRecoverModeControls(CurrentRecording());
}

void MainWindow::RecoverMode()
{
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const bool fromStart = ui->m_actionReassessment->isChecked();
    bool known = false;
    {
        const RecordedTrip recorded(rec);
        known = RecordingDrivers::with(*rec, [&](auto& d) {
            // The image's count wins over the one in memory, so a caller changing the count must
            // write it to the image first.
            rec->nbRec = imageWord(d, kRecordWordOffset);
            d.FillData(rec, fromStart);
            d.ReassessAlarmAndStats(rec);
        });
    }
    if (known) {
        RefreshPlot(&mainApp->selectedLoggers, true);
        RefreshTable(mainApp->currentLogger, false);
    }
    UpdateRecoverModeControls(CurrentRecording());
}

// Column 1 holds the values: row 0 the count, row 1 the start. The table is refilled after an
// edit, so it shows the accepted value, not the typed text.
void MainWindow::on_m_tableWidgetRecoverMode_cellChanged(int row, int column)
{
    if (m_recoverUpdating || column != 1)
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    const QTableWidgetItem* item = ui->m_tableWidgetRecoverMode->item(row, column);
    const QString text = item ? item->text().trimmed() : QString();
    if (row == 0) {
        bool ok = false;
        // Parsed as 64 bits so that 70000 is clamped below rather than wrapped to 4464.
        const qint64 typed = text.toLongLong(&ok);
        // A count beyond the logger's memory or the data read would decode words
        // that are not there.
        bool known = false;
        {
            const RecordedTrip recorded(rec);
            known = RecordingDrivers::with(*rec, [&](auto& d) {
                // With a capacity of 8000 and 5000 raw units, typing 6000 gives 5000; -3 or
                // unreadable text gives 0. The inner qMax keeps the upper bound from falling below
                // the lower.
                const qint64 most =
                    std::min<qint64>({0xFFFF, imageWord(d, kCapacityWordOffset), RecordingDrivers::rawUnits(d)});
                const quint16 count = quint16(qBound<qint64>(0, ok ? typed : 0, qMax<qint64>(0, most)));
                setImageWord(d, kRecordWordOffset, count);
                rec->nbRec = count;
            });
        }
        if (known)
            RecoverMode();
        else
            UpdateRecoverModeControls(rec);
    } else if (row == 1) {
        // Day first, and seconds are required: "05/03/2024 14:30:00" is 5 March, while "05/03/2024
        // 14:30" is refused and the old start is shown again.
        const QDateTime start = QDateTime::fromString(text, kStartFormat);
        if (!start.isValid()) {
            ShowMessage(tr("Started Time: the format is %1").arg(kStartFormat), 10);
            UpdateRecoverModeControls(rec);
            return;
        }
        rec->startDateTime = start;
        {
            const RecordedTrip recorded(rec);
            RecordingDrivers::with(*rec, [&](auto& d) { RecordingDrivers::setRecordingStart(d, start); });
        }
        // A new start also passes through the driver's own RecoverMode; a new count goes straight
        // to decoding.
        on_m_pushButtonRecoverMode_clicked();
    }
}

void MainWindow::on_m_pushButtonRecoverModeReassess_clicked()
{
    if (m_recoverUpdating)
        return;
    loggerStruct* rec = CurrentRecording();
    if (!rec)
        return;
    // The tab's values are the next trip's configuration; the recording is decoded again
    // as it was recorded, with its repairs.
    PopulateLogger();
    // Looked up again, so that no pointer from before PopulateLogger is used.
    rec = CurrentRecording();
    {
        const RecordedTrip recorded(rec);
        RecordingDrivers::with(*rec, [rec](auto& d) { RecordingDrivers::copyToLog(d, rec); });
    }
    // From here the recording counts as disconnected: SaveAs, for one, will then move its path to
    // the file it writes.
    rec->flagConnected = false;
    RecoverMode();
}
