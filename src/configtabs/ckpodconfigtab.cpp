/*
 * Moves a logger's settings between the driver's `image` and the editors of the configuration tab.
 * UpdateControls fills the editors from the image and PopulateLogFromControls reads them back into
 * it, so the two have to agree on units. Temperatures are hundredths of a degree Celsius in the
 * image and °C or °F on screen; alarm delays and the stop delay are counts of records, which
 * `interval` turns into seconds. The four alarm levels HH, H, L, LL share one index k, which is
 * also the bit number in the alarm word. Both methods also update `stopDelayText`.
 */
#include "ckpod.h"

#include "cmainapp.h"
#include "configtab.h"
#include "formsnapshot.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------
// Configuration tab: display, read-back

namespace {

// A duration of zero is shown as midnight of this date, so an editor's time of day reads directly
// as hours, minutes and seconds.
const QDate kDurationOrigin(2000, 1, 1);
// For parsing: the year section carries the day count, so "2005d 01h02m03s" stands for 5 days, 1
// h, 2 min, 3 s.
const char* const kDurationFormat = "yyyy'd' hh'h'mm'm'ss's'";
// For display: the days sit in the three-digit millisecond section, which limits them to 0..999.
const char* const kStopDelayFormat = "zzz'd' hh'h'mm'm'ss's'";

// Hundredths stored in a signed 16-bit field, truncated toward zero. The small nudge keeps
// values such as 89.6 F (exactly 32 C) from losing a hundredth to binary rounding.
qint16 toHundredths(double v)
{
    // 31.999999999 gives 3199.9999999; the nudge lifts it past 3200 before the cut. A real
    // fraction is still dropped: 32.019 becomes 3201.
    double h = v * 100.0;
    h += h >= 0 ? 1e-6 : -1e-6;
    h = std::trunc(h);
    // Clamped before the cast, because converting a double outside the 16-bit range is undefined.
    // 400.0 is stored as 32767.
    return static_cast<qint16>(qBound(-32768.0, h, 32767.0));
}

void setBit(LeU32& word, quint32 bit, bool on)
{
    word = on ? (word | bit) : (word & ~bit);
}

void setBit(LeU16& word, quint16 bit, bool on)
{
    // The operands are promoted to int, and ~bit then has its upper bits set, so the result is cut
    // back to 16 bits.
    word = on ? quint16(word | bit) : quint16(word & ~bit);
}

// A delay of `seconds` shown in a time editor: the time of day only, on the zero-duration date.
QDateTime timeOfDay(qint64 seconds)
{
    // % keeps the sign of a negative value, so a day is added and the remainder taken again: -300
    // gives 86100, shown as 23:55:00, and 90000 gives 3600, shown as 01:00:00.
    const qint64 s = ((seconds % 86400) + 86400) % 86400;
    return QDateTime(kDurationOrigin, QTime(0, 0).addSecs(static_cast<int>(s)));
}

// One channel's delay editors, indexed by alarm level in the order HH, H, L, LL, the same as the
// image's delay arrays.
struct Delays
{
    QDateTimeEdit* consecutive[4];
    QDateTimeEdit* cumulative[4];
};

// The first inner list fills `consecutive`, the second `cumulative`. Both hold the same pointer
// type, so the compiler would not notice a swap.
Delays intDelays(Ui::MainWindow* ui)
{
    return {{ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
             ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL},
            {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
             ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL}};
}

Delays extDelays(Ui::MainWindow* ui)
{
    return {{ui->m_timeEditConfAlarmDelayExtTempHH, ui->m_timeEditConfAlarmDelayExtTempH,
             ui->m_timeEditConfAlarmDelayExtTempL, ui->m_timeEditConfAlarmDelayExtTempLL},
            {ui->m_timeEditConfAlarmTotalExtTempHH, ui->m_timeEditConfAlarmTotalExtTempH,
             ui->m_timeEditConfAlarmTotalExtTempL, ui->m_timeEditConfAlarmTotalExtTempLL}};
}

}  // namespace

// Shows the image, not `log`; the log receives the name and supplies the start time and interval
// for the reassessment window. The image is changed on the way: the ranges of active channels are
// set, and a start delay too long to show is cleared.
void CkPod::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    const bool celsius = displayCelsius();
    const quint32 status = image.status;
    // 80 °C is 80 * 9 / 5 + 32 = 176 °F. The lower limit needs no such choice, since -40 is the
    // same temperature in both units.
    const double top = celsius ? 80.0 : 176.0;

    // Dates of the calibration header; an uncalibrated box shows none.
    ConfigTab::showDate(ui->m_dateEditConfCalDate, image.calDate);
    ConfigTab::showDate(ui->m_dateEditConfCalDue, image.calDueDate);

    // 1.-2. Password and program action; alarm editor ranges.
    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    ui->m_actionProgramLogger->setEnabled(true);
    QCheckBox* checks[4] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
                            ui->m_checkBoxConfAlarm_IT_LL};
    QDoubleSpinBox* spins[4] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
    QSlider* sliders[4] = {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
                           ui->m_horizontalSlider_IT_LL};
    // Ranges come before the values of step 6: a Qt spin box or slider forces a value into its
    // current range, so limits left from the other unit would alter the thresholds.
    for (int k = 0; k < 4; ++k) {
        sliders[k]->setRange(-40, int(top));
        spins[k]->setRange(-40.0, top);
    }

    // 3. Alarm pages: the probe's page stays disabled.
    ConfigTab::setPageOn(ui->m_tabWidgetAlarm, ui->m_tabIntTemp, status & kPodStatus::IntTempChannel);
    // Either of the two humidity bits is enough to open the page.
    ConfigTab::setPageOn(ui->m_tabWidgetAlarm, ui->m_tabIntHum, status & (kPodStatus::HumChannel | kPodStatus::HumChannel2));
    ConfigTab::setPageOn(ui->m_tabWidgetAlarm, ui->m_tabExtTemp, false);

    // 4. Ranges of the channels that are on.
    if (status & kPodStatus::IntTempChannel) {
        // Written to the image in °C whatever the display unit; these are the limits the editors
        // got above.
        image.intTemp.rangeLow = -40;
        image.intTemp.rangeHigh = 80;
    }
    if (status & kPodStatus::ExtTempChannel) {
        image.extTemp.rangeLow = -40;
        image.extTemp.rangeHigh = 80;
    }

    // 5. Identity and version; plain Latin-1 as the tab writes it.
    const QString name = QString::fromLatin1(ReadImageText(image.strName));
    ui->m_lineEditConfDeviceName->setText(name);
    ui->m_lineEditConfDeviceSerial->setText(QString::fromLatin1(ReadImageText(image.strSerial)));
    ui->m_lineEditConfDeviceDescription->setText(QString::fromLatin1(ReadImageText(image.strDeviceDescription)));
    ui->m_lineEditConfFirmwareVersion->setText(
        QString::asprintf("%d.%02d%c", image.hardware, image.firmware, image.firmwareLetter ? image.firmwareLetter : ' ')
            .trimmed());
    // The log is optional here, as it is for the reassessment window below.
    if (log)
        log->strSerialImage = name;

    // 6. Internal alarms in the display unit.
    for (int k = 0; k < 4; ++k) {
        // Bit k of the alarm word enables level k: bit 0 is HH, bit 3 is LL.
        FormSnapshot::setChecked(checks[k], image.intTemp.alarm & (1u << k));
        // A stored 3200 is 32.0 °C and is shown as 32.0 * 9 / 5 + 32 = 89.6 °F.
        const double c = image.intTemp.threshold[k] / 100.0;
        FormSnapshot::setValue(spins[k], celsius ? c : c * 9 / 5 + 32);
        // Taken from the spin box, so the slider follows the value after the box's own rounding
        // and limits; 89.6 puts it at 89.
        FormSnapshot::setValue(sliders[k], int(spins[k]->value()));
    }

    // 7. Delays, kept in records.
    const qint64 interval = quint32(image.interval);
    const Delays in = intDelays(ui), ex = extDelays(ui);
    for (int k = 0; k < 4; ++k) {
        // The 16 stored bits are read as a signed count. 6 records at 300 s are 1800 s, shown as
        // 00:30:00; 0xFFFF is -1 record and wraps to 23:55:00.
        FormSnapshot::setDateTime(in.consecutive[k], timeOfDay(interval * qint16(quint16(image.intTemp.delayConsecutive[k]))));
        FormSnapshot::setDateTime(in.cumulative[k], timeOfDay(interval * qint16(quint16(image.intTemp.delayCumulative[k]))));
        FormSnapshot::setDateTime(ex.consecutive[k], timeOfDay(interval * qint16(quint16(image.extTemp.delayConsecutive[k]))));
        FormSnapshot::setDateTime(ex.cumulative[k], timeOfDay(interval * qint16(quint16(image.extTemp.delayCumulative[k]))));
    }

    // 8. Start and stop options.
    ui->m_checkBoxConfStartTime->setChecked(status & kPodStatus::StartTime);
    ui->m_checkBoxConfStartDelay->setChecked(status & kPodStatus::StartDelay);
    ui->m_checkBoxConfStartTemp->setChecked(status & kPodStatus::StartTemp);
    ui->m_checkBoxConfStopTime->setChecked(status & kPodStatus::StopTime);
    ui->m_checkBoxConfStopDelay->setChecked(status & kPodStatus::StopDelay);
    ui->m_checkBoxConfStopButtonEnable->setChecked(status & kPodStatus::StopButton);

    // 9. Start delay.
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.startDelay))));
    // The date is read back from the editor, so its own limits count too. A delay that lands after
    // 2099 is set to zero in the image as well as on screen, which keeps the two in step.
    if (ui->m_dateTimeEditConfStartDelay->dateTime().date().year() > 2099) {
        image.startDelay = 0u;
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(kDurationOrigin, QTime(0, 0)));
    }

    // 10. Stop delay: the editor shows the days in its millisecond section.
    const QString stopText = ImageStopDelayText(log);
    stopDelayText = stopText;
    // "005d 01h02m03s" parses as 01:02:03.005, and the 5 ms are what the editor shows as days.
    // Text that does not parse is shown as a zero delay.
    QTime stopTime = QTime::fromString(stopText, QLatin1String(kStopDelayFormat));
    if (!stopTime.isValid())
        stopTime = QTime(0, 0);
    ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(kDurationOrigin, stopTime));

    // 11.-12. Interval, programmed start and stop, start on temperature.
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.interval))));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(image.startRtcc));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(image.stopRtcc));
    // Stored in minutes: 90 becomes 5400 s and is shown as 01:30.
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(timeOfDay(qint64(image.startTempDelay) * 60));
    // The range again comes before the value, for the same reason as with the alarm editors.
    ui->m_spinBoxConfStartTemp->setRange(-40.0, top);
    const double startTemp = image.startTempThreshold / 100.0;
    ui->m_spinBoxConfStartTemp->setValue(celsius ? startTemp : startTemp * 9 / 5 + 32);
    // Index 0 is the rising choice; PopulateLogFromControls tests for the same index, so the order
    // of the entries in the combo box matters.
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & kPodStatus::StartTempRising) ? 0 : 1);

    // 13. Memory.
    const int used = image.nbRec, room = image.nbRecMax;
    // The maximum goes first: QProgressBar ignores a value outside its current range, so a larger
    // count than the previous maximum would not be shown.
    ui->m_progressBarMem->setMaximum(room);
    ui->m_progressBarMem->setValue(used);
    ui->m_labelProgressBar->setText(tr("Memory Used:") +
                                    QString::asprintf(" %d%% %d/%d", room ? used * 100 / room : 0, used, room));

    // 14. Configure and start buttons need a way to start.
    const bool startable = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked() ||
                           ui->m_checkBoxConfStartTemp->isChecked();
    ui->m_pushButtonConfigureLogger->setEnabled(startable);
    ui->m_pushButtonStartStopLogger->setEnabled(startable);

    // 15.-16. Password, options the box does not have.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    ui->m_lineEditConfPassword->setText(
        (first == 0 || first == 0xFF) ? QString() : CMainApp::DecodePassword(ReadImageText(image.strPassword)));
    ui->m_checkBoxConfManualResetAlarms->hide();

    // 17. Reassessment window, set without the editors' handlers acting on it.
    const bool reassess = image.status2 & 1u;
    // A position of zero leaves its box unchecked even when the window is switched on.
    ui->m_checkBoxReassessmentStart->setChecked(reassess && image.reassessmentStart != 0);
    ui->m_checkBoxReassessmentStop->setChecked(reassess && image.reassessmentEnd != 0);
    if (reassess && log) {
        // Null when the driver runs without the application; the editors are then set without a
        // guard.
        MainWindow* window = ConfigTab::windowOf(host);
        // Qt emits the change signal inside setDateTime, so the guard has to be up before the call
        // and down after it.
        const auto guarded = [window](QDateTimeEdit* edit, const QDateTime& t) {
            if (window)
                window->UpdateGuard() = true;
            edit->setDateTime(t);
            if (window)
                window->UpdateGuard() = false;
        };
        // The window's ends are record numbers: record 12 at 300 s lies 3600 s after the start of
        // the recording.
        guarded(ui->m_dateTimeEditReassessmentStart,
                log->startDateTime.addSecs(qint64(image.reassessmentStart) * log->interval));
        guarded(ui->m_dateTimeEditReassessmentStop,
                log->startDateTime.addSecs(qint64(image.reassessmentEnd) * log->interval));
    }

    // 18. Comment of the recording.
    ui->m_lineEditAddEditText2Graph->setText(comment);
}

// The inverse of UpdateControls, writing into `image`. The interval is read before anything that
// is divided by it, and the channel bits of `status` are set before the option bits, each step
// leaving the other bits alone.
void CkPod::PopulateLogFromControls(Ui::MainWindow* ui, int connected)
{
    Q_UNUSED(connected);
    const bool celsius = displayCelsius();
    // 89.6 °F gives 32 °C. The result goes through toHundredths before it is stored.
    const auto toCelsius = [celsius](double v) { return celsius ? v : (v - 32) * 5 / 9; };

    // 1. Identity, cut to the image's fields.
    WriteImageText(image.strName, ui->m_lineEditConfDeviceName->text().toLatin1());
    WriteImageText(image.strSerial, ui->m_lineEditConfDeviceSerial->text().toLatin1());
    WriteImageText(image.strDeviceDescription, ui->m_lineEditConfDeviceDescription->text().toLatin1());

    // 2. Channels and internal alarms.
    image.status = (quint32(image.status) & ~0x1F000000u) | kPodStatus::IntTempChannel;
    image.sensor = 20;
    image.intTemp.alarm |= AlarmWritten;
    QCheckBox* checks[4] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
                            ui->m_checkBoxConfAlarm_IT_LL};
    QDoubleSpinBox* spins[4] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
    for (int k = 0; k < 4; ++k) {
        // Changes bits 0 to 3, so AlarmWritten and the other bits of the word survive the loop.
        setBit(image.intTemp.alarm, quint16(1u << k), checks[k]->isChecked());
        image.intTemp.threshold[k] = toHundredths(toCelsius(spins[k]->value()));
    }

    // 3. The probe's enables and thresholds have no editor of their own on this tab:
    //    they keep the image's values.
    image.extSensor = 20;
    image.extTemp.alarm |= AlarmWritten;

    // 4. Interval and the delays, kept in records.
    image.interval = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    const int interval = static_cast<int>(quint32(image.interval));
    // Without an interval a delay cannot be expressed in records, so the stored counts stay as
    // they are and no division by zero occurs.
    if (interval != 0) {
        const auto records = [this, interval](QDateTimeEdit* edit) {
            // Integer division drops a part record: 00:07:00 at 300 s is 420 / 300 = 1 record,
            // which is shown as 00:05:00 next time.
            return quint16(DateTimeControl2Sec(edit->dateTime()) / interval);
        };
        const Delays in = intDelays(ui), ex = extDelays(ui);
        for (int k = 0; k < 4; ++k) {
            image.intTemp.delayConsecutive[k] = records(in.consecutive[k]);
            image.intTemp.delayCumulative[k] = records(in.cumulative[k]);
            image.extTemp.delayConsecutive[k] = records(ex.consecutive[k]);
            image.extTemp.delayCumulative[k] = records(ex.cumulative[k]);
        }
    }

    // 5. Start delay.
    image.startDelay = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));

    // 6. Stop delay: a leading "2" turns the shown days back into a year for parsing.
    QString text = ui->m_dateTimeEditConfStopDelay->text();
    if (languageIndex() == 2)
        text = ConfigFields::unitLettersBack(text);
    if (interval != 0) {
        // "005d 01h02m03s" becomes "2005d 01h02m03s", which the format reads as the year 2005.
        const QDateTime duration = QDateTime::fromString(QLatin1Char('2') + text, QLatin1String(kDurationFormat));
        // An unreadable text keeps the stop delay rather than storing zero.
        if (duration.isValid()) {
            // Stored in records like the alarm delays, with the part record dropped. The text is
            // kept along with the count so that both describe the same delay.
            image.stopDelay = quint32(DateTimeControl2Sec(duration) / interval);
            stopDelayText = text;
        }
    }

    // 7. Programmed start and stop, to the minute.
    image.startRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    image.startRtcc.second = 0;
    image.stopRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());
    image.stopRtcc.second = 0;

    // 8. Options.
    setBit(image.status, kPodStatus::StartDelay, ui->m_checkBoxConfStartDelay->isChecked());
    setBit(image.status, kPodStatus::StartTemp, ui->m_checkBoxConfStartTemp->isChecked());
    setBit(image.status, kPodStatus::StopDelay, ui->m_checkBoxConfStopDelay->isChecked());
    setBit(image.status, kPodStatus::StartTime, ui->m_checkBoxConfStartTime->isChecked());
    setBit(image.status, kPodStatus::StopTime, ui->m_checkBoxConfStopTime->isChecked());
    setBit(image.status, kPodStatus::StopButton, ui->m_checkBoxConfStopButtonEnable->isChecked());

    // 9. Start on temperature.
    QDateTimeEdit* tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    tempDelay->setDate(kDurationOrigin);
    // The time of day is all that is stored, in whole minutes: 01:30 gives 90. The largest value,
    // 23:59, gives 1439 and fits the 16-bit field.
    const QTime delayTime = tempDelay->time();
    image.startTempDelay = qint16(delayTime.hour() * 60 + delayTime.minute());
    image.startTempThreshold = toHundredths(toCelsius(ui->m_spinBoxConfStartTemp->value()));
    setBit(image.status, kPodStatus::StartTempRising, ui->m_comboBoxConfStartTemp->currentIndex() == 0);

    // 10. Password, coded.
    const QString password = ui->m_lineEditConfPassword->text();
    // A zero first byte is what UpdateControls takes as no password.
    if (password.isEmpty())
        image.strPassword[0] = 0;
    else
        WriteImageText(image.strPassword, CMainApp::EncodePassword(password));
}
