/*
 * Shows a logger's record on the configuration tab and writes the edited values back into it, in
 * memory. The record lies in the bytes of `log` and is reached by offset, so both methods must use
 * the same offsets, field sizes and types. Unlike a driver that counts delays in records, this one
 * stores them as seconds, and its thresholds are doubles in hundredths, shown without a unit
 * conversion. The status word holds the channel bits and the start and stop options together;
 * reading back collects it in a local copy and stores it last.
 */
#include "cq8.h"

#include "formsnapshot.h"
#include "q8record.h"
#include "ui_mainwindow.h"

#include <cstring>

// ---------------------------------------------------------------------------
// Configuration tab: the record shown and edited in memory

using namespace Q8Record;

namespace {
// Copies the bytes out instead of casting a pointer, so the offset need not be aligned for the
// type. The struct's layout has to match the bytes in the record.
rtccTimeDate clockAt(loggerStruct* log, int offset)
{
    rtccTimeDate r;
    std::memcpy(&r, bytesOf(log) + offset, sizeof r);
    return r;
}
}  // namespace

// Needs a non-null log, since the record itself is read from it. It also writes to the log: the
// temperature range and the name.
void CQ8::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    const quint32 status = get<quint32>(log, kStatus);
    ui->m_tabIntTemp->setEnabled(status & (1u << 24));
    // Two bits stand for humidity, 26 and 27; either one enables the page.
    ui->m_tabIntHum->setEnabled(status & (3u << 26));
    ui->m_tabExtTemp->setEnabled(status & (1u << 25));
    // The range is written when the internal temperature channel is on; otherwise the record keeps
    // what it had.
    if (status & (1u << 24)) {
        put<qint16>(log, kRangeLow, -40);
        put<qint16>(log, kRangeHigh, 85);
    }
    // The widths 16, 16 and 120 are the sizes of the fields in the record and have to equal those
    // used in PopulateLogFromControls.
    const QString name = text(log, kName, 16);
    ui->m_lineEditConfDeviceName->setText(name);
    ui->m_lineEditConfDeviceSerial->setText(text(log, kSerial, 16));
    ui->m_lineEditConfDeviceDescription->setText(text(log, kDescription, 120));
    log->strSerialImage = name;

    // The arrays run HH, H, L, LL, so index k is at once the alarm bit and the position in the
    // record.
    QCheckBox* it[4] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
                        ui->m_checkBoxConfAlarm_IT_LL};
    QDoubleSpinBox* spins[4] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
    QSlider* sliders[4] = {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
                           ui->m_horizontalSlider_IT_LL};
    QDateTimeEdit* delay[4] = {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
                               ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL};
    QDateTimeEdit* total[4] = {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
                               ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL};
    QCheckBox* ih[4] = {ui->m_checkBoxConfAlarm_IH_HH, ui->m_checkBoxConfAlarm_IH_H, ui->m_checkBoxConfAlarm_IH_L,
                        ui->m_checkBoxConfAlarm_IH_LL};
    QCheckBox* et[4] = {ui->m_checkBoxConfAlarm_ET_HH, ui->m_checkBoxConfAlarm_ET_H, ui->m_checkBoxConfAlarm_ET_L,
                        ui->m_checkBoxConfAlarm_ET_LL};
    const quint16 tempAlarm = get<quint16>(log, kTempAlarm);
    const quint16 humAlarm = get<quint16>(log, kHumAlarm);
    const quint16 extAlarm = get<quint16>(log, kExtAlarm);
    for (int k = 0; k < 4; ++k) {
        FormSnapshot::setChecked(it[k], tempAlarm & (1u << k));
        // Thresholds are 8-byte doubles, so level 2 lies 16 bytes after the first. A stored 2550.0
        // is shown as 25.5.
        FormSnapshot::setValue(spins[k], getDouble(log, kThresholds + 8 * k) / 100.0);
        // Uses the value the spin box accepted, cut to a whole number: 25.5 puts the slider at 25.
        FormSnapshot::setValue(sliders[k], int(spins[k]->value()));
        // Delays are 4-byte counts of seconds, so no interval is needed: 5400 is shown as
        // 01:30:00.
        FormSnapshot::setDateTime(delay[k], timeOfDay(get<qint32>(log, kConsecutive + 4 * k)));
        FormSnapshot::setDateTime(total[k], timeOfDay(get<qint32>(log, kCumulative + 4 * k)));
        // For humidity and the external channel just the enables are shown in this loop; the
        // thresholds and delays belong to the internal temperature.
        FormSnapshot::setChecked(ih[k], humAlarm & (1u << k));
        FormSnapshot::setChecked(et[k], extAlarm & (1u << k));
    }
    // Option bits: 1 start delay, 2 stop delay, 3 start time, 4 stop time. The same numbers are
    // used when the boxes are read back.
    ui->m_checkBoxConfStartTime->setChecked(status & (1u << 3));
    ui->m_checkBoxConfStartDelay->setChecked(status & (1u << 1));
    ui->m_checkBoxConfStopTime->setChecked(status & (1u << 4));
    ui->m_checkBoxConfStopDelay->setChecked(status & (1u << 2));
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(get<qint32>(log, kStartDelay)));
    ui->m_dateTimeEditConfStopDelay->setDateTime(Sec2TimeControl(get<qint32>(log, kStopDelay)));
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(get<qint32>(log, kInterval)));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(clockAt(log, kStart)));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(clockAt(log, kStop)));
}

// Overwrites the edited fields of the record in `log` and leaves the others, such as the humidity
// and external alarm words, as they were. Needs a non-null log.
void CQ8::PopulateLogFromControls(Ui::MainWindow* ui, loggerStruct* log)
{
    static const quint8 mark[4] = {0xA5, 0xA5, 0x20, 0x00};
    std::memcpy(bytesOf(log), mark, sizeof mark);
    setText(log, kName, 16, ui->m_lineEditConfDeviceName->text());
    setText(log, kSerial, 16, ui->m_lineEditConfDeviceSerial->text());
    setText(log, kDescription, 120, ui->m_lineEditConfDeviceDescription->text());
    // Clears bits 24 to 28 and sets bit 24, so internal temperature is the one channel left on:
    // 0x0700000A becomes 0x0100000A. On the next display the humidity and external pages are
    // disabled.
    quint32 status = (get<quint32>(log, kStatus) & ~0x1F000000u) | (1u << 24);

    QCheckBox* it[4] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
                        ui->m_checkBoxConfAlarm_IT_LL};
    QDoubleSpinBox* spins[4] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
    QDateTimeEdit* delay[4] = {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
                               ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL};
    QDateTimeEdit* total[4] = {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
                               ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL};
    // Built from a fixed start value, not from the stored word, so older bits do not survive. With
    // HH and L checked the result is 0x0085.
    quint16 alarm = 0x0080;
    for (int k = 0; k < 4; ++k) {
        if (it[k]->isChecked())
            alarm |= quint16(1u << k);
        // Kept as a double, so a fraction of a hundredth is not cut off: 25.5 is stored as 2550.0.
        putDouble(log, kThresholds + 8 * k, spins[k]->value() * 100.0);
        put<qint32>(log, kConsecutive + 4 * k, TimeControl2Sec(delay[k]->dateTime()));
        put<qint32>(log, kCumulative + 4 * k, TimeControl2Sec(total[k]->dateTime()));
    }
    put<quint16>(log, kTempAlarm, alarm);
    put<qint32>(log, kInterval, TimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    put<qint32>(log, kStartDelay, TimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));
    put<qint32>(log, kStopDelay, TimeControl2Sec(ui->m_dateTimeEditConfStopDelay->dateTime()));
    // Named variables because memcpy needs an address to copy from. This is the reverse of
    // clockAt, with the same struct size.
    const rtccTimeDate start = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    const rtccTimeDate stop = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());
    std::memcpy(bytesOf(log) + kStart, &start, sizeof start);
    std::memcpy(bytesOf(log) + kStop, &stop, sizeof stop);
    // Changes one bit of the local status through the captured reference; the record does not see
    // it until the final put.
    const auto bit = [&status](int n, bool on) { status = on ? (status | (1u << n)) : (status & ~(1u << n)); };
    bit(1, ui->m_checkBoxConfStartDelay->isChecked());
    bit(2, ui->m_checkBoxConfStopDelay->isChecked());
    bit(3, ui->m_checkBoxConfStartTime->isChecked());
    bit(4, ui->m_checkBoxConfStopTime->isChecked());
    // Has to stay after the calls to `bit`, or the options would be missing from the record.
    put<quint32>(log, kStatus, status);
}
