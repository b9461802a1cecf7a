#pragma once
// What the configuration tabs of the logger drivers share: the editors of the first
// temperature channel's four alarm levels, delays shown as a time of day, thresholds
// stored as hundredths, and bit setters of the image words.
#include "littleendian.h"
#include "ui_mainwindow.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace ConfigTab {

// The editors of one channel's four alarm levels (HH, H, L, LL).
struct AlarmEditors
{
    QCheckBox* check[4];
    QDoubleSpinBox* spin[4];
    QSlider* slider[4];
    QDateTimeEdit* delay[4];
    QDateTimeEdit* total[4];
};

inline AlarmEditors tempEditors(Ui::MainWindow* ui)
{
    return {{ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
             ui->m_checkBoxConfAlarm_IT_LL},
            {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H, ui->m_spinBoxConfAlarm_IT_L,
             ui->m_spinBoxConfAlarm_IT_LL},
            {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
             ui->m_horizontalSlider_IT_LL},
            {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
             ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL},
            {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
             ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL}};
}

// The date of a zero duration in the duration editors.
inline QDate durationOrigin()
{
    return QDate(2000, 1, 1);
}

// A delay of `seconds` shown in a time editor: the time of day only, on the zero-duration date.
inline QDateTime timeOfDay(qint64 seconds)
{
    const qint64 s = ((seconds % 86400) + 86400) % 86400;
    return QDateTime(durationOrigin(), QTime(0, 0).addSecs(static_cast<int>(s)));
}

// Hundredths stored in a signed 16-bit field, truncated toward zero. The small nudge keeps
// values such as 89.6 °F (exactly 32 °C) from losing a hundredth to binary rounding.
inline qint16 toHundredths(double v)
{
    double h = v * 100.0;
    h += h >= 0 ? 1e-6 : -1e-6;
    h = std::trunc(h);
    return static_cast<qint16>(qBound(-32768.0, h, 32767.0));
}

inline void setBit(LeU32& word, quint32 bit, bool on)
{
    word = on ? (word | bit) : (word & ~bit);
}

inline void setBit(LeU16& word, quint16 bit, bool on)
{
    word = on ? quint16(word | bit) : quint16(word & ~bit);
}

}  // namespace ConfigTab
