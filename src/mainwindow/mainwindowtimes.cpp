// Recording times of the configuration tab: start and stop options, the programmed
// times, the interval, the longest recording the memory holds, the stop delay and
// the rounding of the alarm delays to the interval.
#include "mainwindow.h"

#include "loggertype.h"
#include "clock.h"
#include "cmainapp.h"
#include "configimage.h"
#include "configtab.h"
#include "ckpod.h"
#include "cv7lcd.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerclock.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>

namespace {
constexpr qint64 kMaxDurationSeconds = 365LL * 86400;
constexpr int kSecondsPerDay = 86400;

// The stop-delay editor shows days in its millisecond section ("zzz'd' ..."); its value
// is built from seconds and read back the same way, whatever language formats it.
QDateTime stopDelayValue(qint64 seconds)
{
    const int days = int(qBound<qint64>(0, seconds / kSecondsPerDay, 999));
    const int rest = int(seconds % kSecondsPerDay);
    return QDateTime(ConfigTab::durationOrigin(), QTime(rest / 3600, rest / 60 % 60, rest % 60, days));
}

qint64 stopDelaySeconds(const QDateTime& value)
{
    const QTime t = value.time();
    return qint64(t.msec()) * kSecondsPerDay + t.hour() * 3600 + t.minute() * 60 + t.second();
}

bool isDriverType(int type)
{
    return type == LoggerTypeV7Mu || type == LoggerTypeV7Lcd || type == LoggerTypeV7LcdMu;
}
}  // namespace

// ---- start and stop options ----

void MainWindow::on_m_checkBoxConfStartTime_clicked()
{
    StartOptionClicked(ui->m_checkBoxConfStartTime, ConfigImage::StatusStartTime);
}

void MainWindow::on_m_checkBoxConfStartDelay_clicked()
{
    StartOptionClicked(ui->m_checkBoxConfStartDelay, ConfigImage::StatusStartDelay);
}

void MainWindow::on_m_checkBoxConfStartTemp_clicked()
{
    StartOptionClicked(ui->m_checkBoxConfStartTemp, ConfigImage::StatusStartTemp);
}

void MainWindow::StartOptionClicked(QCheckBox* box, quint32 statusBit)
{
    loggerStruct* rec = CurrentRecording();
    if (ConfTabIdle() || !rec)
        return;
    // At least one start option always stays on.
    if (!ui->m_checkBoxConfStartTime->isChecked() && !ui->m_checkBoxConfStartDelay->isChecked()
        && !ui->m_checkBoxConfStartTemp->isChecked()) {
        box->setChecked(true);
        return;
    }
    ConfigImage image(rec);
    const bool startTime = box == ui->m_checkBoxConfStartTime;
    if (image.valid()) {
        image.setBit32(ConfigImage::Status, statusBit, box->isChecked());
        if (startTime && box->isChecked())
            image.setClock(ConfigImage::StartClock, Clock::now());
    }
    if (startTime) {
        // The start editor shows the new time before the form is taken back.
        if (image.valid())
            UpdateControls();
        PopulateLogger();
    } else {
        PopulateLogger();
        UpdateControls();
    }
}

void MainWindow::on_m_checkBoxConfStopTime_clicked()
{
    StopOptionClicked(ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStopDelay);
}

void MainWindow::on_m_checkBoxConfStopDelay_clicked()
{
    StopOptionClicked(ui->m_checkBoxConfStopDelay, ui->m_checkBoxConfStopTime);
}

void MainWindow::StopOptionClicked(QCheckBox* box, QCheckBox* other)
{
    if (ConfTabIdle() || !CurrentRecording())
        return;
    // Exactly one stop option.
    if (box->isChecked() && other->isChecked())
        other->setChecked(false);
    else if (!box->isChecked() && !other->isChecked())
        other->setChecked(true);
    PopulateLogger();
    UpdateControls();
}

// ---- programmed start and stop ----

void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime& changedTo)
{
    loggerStruct* rec = CurrentRecording();
    if (ConfTabIdle() || !rec)
        return;
    const QDateTime now = Clock::now();
    const QDateTime t = changedTo < now ? now.addSecs(60) : changedTo;
    ConfigImage(rec).setClock(ConfigImage::StartClock, t);
    UpdateControls();
    if (ui->m_dateTimeEditConfStopTime->dateTime() <= t) {
        ConfigImage(CurrentRecording()).setClock(ConfigImage::StopClock, t.addSecs(60));
        UpdateControls();
    }
}

void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime& t)
{
    loggerStruct* rec = CurrentRecording();
    if (ConfTabIdle() || !rec)
        return;
    const QDateTime now = Clock::now();
    ConfigImage(rec).setClock(ConfigImage::StopClock, t < now ? now.addSecs(60) : t);
    UpdateControls();
    const QDateTime start = ui->m_dateTimeEditConfStartTime->dateTime();
    if (start >= t) {
        ConfigImage(CurrentRecording()).setClock(ConfigImage::StopClock, start.addSecs(60));
        UpdateControls();
    }
}

// ---- interval ----

void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime& d)
{
    if (ConfTabIdle())
        return;
    const QDateTime zero(ConfigTab::durationOrigin(), QTime(0, 0));
    // The correction comes back through this slot with the corrected value.
    if (d == zero || d.date().year() < 2000) {
        ui->m_dateTimeEditConfInterval->setDateTime(LoggerClock::secondsToDuration(5));
        return;
    }
    const QDateTime oneDay = LoggerClock::secondsToDuration(kSecondsPerDay);
    if (d > oneDay) {
        ui->m_dateTimeEditConfInterval->setDateTime(oneDay);
        return;
    }
    m_intervalEdited = true;

    loggerStruct* rec = CurrentRecording();
    if (!rec || !isDriverType(rec->loggerType))
        return;
    const int seconds = LoggerClock::durationToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    const int words = int(rec->nbWordPerRec);
    const int connected = rec->flagConnected;
    if (rec->m_v7Mu)
        ui->m_labelConfDurationMax->setText(rec->m_v7Mu->CalculateDurationMax(seconds, words));
    else if (rec->m_v7Lcd)
        ui->m_labelConfDurationMax->setText(rec->m_v7Lcd->CalculateDurationMax(seconds, words));
    else if (rec->m_v7LcdMu)
        ui->m_labelConfDurationMax->setText(rec->m_v7LcdMu->CalculateDurationMax(seconds, words));
    on_m_pushButtonConfMax_clicked();
    // The maximum-duration action may have refreshed the list's record: look it up again.
    rec = CurrentRecording();
    if (!rec || !ShowsCurrent(View::Configure))
        return;
    if (rec->m_v7Mu)
        rec->m_v7Mu->PopulateLogFromControls(ui, connected);
    else if (rec->m_v7Lcd)
        rec->m_v7Lcd->PopulateLogFromControls(ui, connected);
    else if (rec->m_v7LcdMu)
        rec->m_v7LcdMu->PopulateLogFromControls(ui, connected);
}

void MainWindow::on_m_dateTimeEditConfInterval_editingFinished()
{
    if (!m_intervalEdited)
        return;
    m_intervalEdited = false;
    AdjustControls();
}

// ---- maximum duration and stop delay ----

void MainWindow::on_m_pushButtonConfMaxUnder_clicked()
{
    on_m_pushButtonConfMax_clicked();
}

void MainWindow::on_m_pushButtonConfMax_clicked()
{
    loggerStruct* rec = CurrentRecording();
    if (!mainApp || !rec)
        return;
    ConfigImage image(rec);
    if (!image.valid())
        return;
    const qint64 interval = LoggerClock::durationToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    const qint64 capacity = image.u16(ConfigImage::Capacity);
    qint64 maximum = 0;
    if (rec->loggerType == LoggerTypeKPod)
        maximum = interval * capacity;
    else if (rec->nbWordPerRec != 0)
        maximum = interval * capacity / qint64(rec->nbWordPerRec);
    maximum = qMin(maximum, kMaxDurationSeconds);

    ui->m_dateTimeEditConfStopDelay->setDateTime(stopDelayValue(maximum));
    const bool updating = m_updating;
    m_updating = true;
    if (ui->m_checkBoxConfStartTime->isChecked())
        ui->m_dateTimeEditConfStopTime->setDateTime(ui->m_dateTimeEditConfStartTime->dateTime().addSecs(maximum));
    m_updating = updating;
    UpdateLogger();
}

void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished()
{
    const qint64 seconds = stopDelaySeconds(ui->m_dateTimeEditConfStopDelay->dateTime());
    QDateTime duration = LoggerClock::secondsToDuration(int(seconds));
    const int interval = LoggerClock::durationToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    if (CMainApp::DelayRound(&duration, interval))
        ui->m_dateTimeEditConfStopDelay->setDateTime(stopDelayValue(CMainApp::Delay2Sec(duration)));
    // The duration the user settled on goes into the image at once, so that a later
    // refresh of the tab (start option, start time) shows it instead of the old one.
    if (!ConfTabIdle() && CurrentRecording())
        PopulateLogger();
}

// ---- alarm delays ----

void MainWindow::AdjustControls()
{
    if (!mainApp)
        return;
    const int interval = LoggerClock::durationToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    const QDateTime oneInterval = LoggerClock::secondsToDuration(interval);
    const ConfigTab::AlarmEditors channels[] = {ConfigTab::tempEditors(ui), ConfigTab::humEditors(ui),
                                                ConfigTab::extEditors(ui)};
    // First the consecutive delays, then the totals; a level left without any delay
    // gets a total of one interval.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ConfigTab::AlarmEditors& e : channels) {
            for (int k = 0; k < 4; ++k) {
                QDateTimeEdit* rounded = pass == 0 ? e.delay[k] : e.total[k];
                QDateTimeEdit* partner = pass == 0 ? e.total[k] : e.delay[k];
                QDateTime d = rounded->dateTime();
                if (CMainApp::DelayRound(&d, interval))
                    rounded->setDateTime(d);
                if (CMainApp::Delay2Sec(d) == 0 && CMainApp::Delay2Sec(partner->dateTime()) == 0)
                    e.total[k]->setDateTime(oneInterval);
            }
        }
    }
    PopulateLogger();
}
