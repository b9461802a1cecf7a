/*
 * Static helpers that carry values between a logger's stored fields and the editors of the
 * configuration tab; they keep no state of their own. A driver picks a channel's editors with one
 * of the three editor functions, gives them their range, then shows the stored alarms and later
 * reads them back. Most of the show functions have a matching read or store function, and each
 * pair relies on the same encoding. The last three functions go from a driver's host to the
 * application, its window and the production step, and give null or 0 where there is none.
 */
#include "configtab.h"

#include "cmainapp.h"
#include "cproduction.h"
#include "formsnapshot.h"
#include "loggerclock.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QTabWidget>
#include <cmath>

// The lists follow the member order of AlarmEditors: check, spin, slider, delay, total. Delay and
// total have the same type, so swapping them would compile without a warning.
ConfigTab::AlarmEditors ConfigTab::tempEditors(Ui::MainWindow* ui)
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

// Same list order as tempEditors, for the humidity page.
ConfigTab::AlarmEditors ConfigTab::humEditors(Ui::MainWindow* ui)
{
    return {{ui->m_checkBoxConfAlarm_IH_HH, ui->m_checkBoxConfAlarm_IH_H, ui->m_checkBoxConfAlarm_IH_L,
             ui->m_checkBoxConfAlarm_IH_LL},
            {ui->m_spinBoxConfAlarm_IH_HH, ui->m_spinBoxConfAlarm_IH_H, ui->m_spinBoxConfAlarm_IH_L,
             ui->m_spinBoxConfAlarm_IH_LL},
            {ui->m_horizontalSlider_IH_HH, ui->m_horizontalSlider_IH_H, ui->m_horizontalSlider_IH_L,
             ui->m_horizontalSlider_IH_LL},
            {ui->m_timeEditConfAlarmDelayHumHH, ui->m_timeEditConfAlarmDelayHumH, ui->m_timeEditConfAlarmDelayHumL,
             ui->m_timeEditConfAlarmDelayHumLL},
            {ui->m_timeEditConfAlarmTotalHumHH, ui->m_timeEditConfAlarmTotalHumH, ui->m_timeEditConfAlarmTotalHumL,
             ui->m_timeEditConfAlarmTotalHumLL}};
}

// Same list order as tempEditors, for the external temperature page.
ConfigTab::AlarmEditors ConfigTab::extEditors(Ui::MainWindow* ui)
{
    return {{ui->m_checkBoxConfAlarm_ET_HH, ui->m_checkBoxConfAlarm_ET_H, ui->m_checkBoxConfAlarm_ET_L,
             ui->m_checkBoxConfAlarm_ET_LL},
            {ui->m_spinBoxConfAlarm_ET_HH, ui->m_spinBoxConfAlarm_ET_H, ui->m_spinBoxConfAlarm_ET_L,
             ui->m_spinBoxConfAlarm_ET_LL},
            {ui->m_horizontalSlider_ET_HH, ui->m_horizontalSlider_ET_H, ui->m_horizontalSlider_ET_L,
             ui->m_horizontalSlider_ET_LL},
            {ui->m_timeEditConfAlarmDelayExtTempHH, ui->m_timeEditConfAlarmDelayExtTempH,
             ui->m_timeEditConfAlarmDelayExtTempL, ui->m_timeEditConfAlarmDelayExtTempLL},
            {ui->m_timeEditConfAlarmTotalExtTempHH, ui->m_timeEditConfAlarmTotalExtTempH,
             ui->m_timeEditConfAlarmTotalExtTempL, ui->m_timeEditConfAlarmTotalExtTempLL}};
}

// Call it before showAlarms, with limits in the display unit: Qt forces a value into the range the
// editor has at that moment.
void ConfigTab::setRanges(const AlarmEditors& e, double low, double high)
{
    for (int k = 0; k < 4; ++k) {
        e.slider[k]->setRange(int(low), int(high));
        e.spin[k]->setRange(low, high);
    }
}

void ConfigTab::showAlarms(const AlarmEditors& e, const channelStruct& ch, qint64 interval, bool fahrenheit)
{
    for (int k = 0; k < 4; ++k) {
        // Bit k enables level k, from bit 0 for HH to bit 3 for LL.
        FormSnapshot::setChecked(e.check[k], ch.alarm & (1u << k));
        FormSnapshot::setValue(e.spin[k], toDisplay(ch.threshold[k] / 100.0, fahrenheit));
        // Follows the spin box after its rounding and limits, cut to whole units: 25.7 gives 25.
        FormSnapshot::setValue(e.slider[k], static_cast<int>(e.spin[k]->value()));
        // The count is read as signed and multiplied in 64 bits: 12 samples at 300 s are 3600 s.
        FormSnapshot::setDateTime(e.delay[k], timeOfDay(qint16(ch.delayConsecutive[k]) * interval));
        FormSnapshot::setDateTime(e.total[k], timeOfDay(qint16(ch.delayCumulative[k]) * interval));
    }
}

void ConfigTab::readAlarms(const AlarmEditors& e, channelStruct& ch, int interval, bool fahrenheit)
{
    // Divides by the interval, so it may be called only when that is not zero. A part sample is
    // dropped: 420 s at 300 s gives 1.
    const auto samples = [interval](QDateTimeEdit* edit) {
        return quint16(LoggerClock::durationToSeconds(edit->dateTime()) / interval);
    };
    for (int k = 0; k < 4; ++k) {
        // Bits above the four levels keep their value in the channel.
        setBit(ch.alarm, quint16(1u << k), e.check[k]->isChecked());
        ch.threshold[k] = toHundredths(toCelsius(e.spin[k]->value(), fahrenheit));
        // With no interval the delays keep their stored counts; enables and thresholds are still
        // read.
        if (interval != 0) {
            ch.delayConsecutive[k] = samples(e.delay[k]);
            ch.delayCumulative[k] = samples(e.total[k]);
        }
    }
}

void ConfigTab::showStopDelay(QDateTimeEdit* editor, const QString& text)
{
    // The day count lands in the milliseconds, which the editor shows as days.
    QTime t = QTime::fromString(text, QStringLiteral("zzz'd' hh'h'mm'm'ss's'"));
    if (!t.isValid())
        t = QTime(0, 0);
    editor->setDateTime(QDateTime(durationOrigin(), t));
}

// `duration` and `text` are written on success alone, so a caller keeps its old values when the
// result is false.
bool ConfigTab::readStopDelay(const QDateTimeEdit* editor, int language, QDateTime* duration, QString* text)
{
    QString t = editor->text();
    if (language == 2) {
        // The first replacement turns every S into h, including one at the very end; the last
        // character is therefore set to s afterwards.
        t.replace(QLatin1Char('S'), QLatin1Char('h')).replace(QLatin1Char('M'), QLatin1Char('m')).replace(QLatin1Char('T'), QLatin1Char('d'));
        if (!t.isEmpty())
            t[t.size() - 1] = QLatin1Char('s');
    } else {
        t.replace(QLatin1Char('u'), QLatin1Char('h'));
    }
    // A leading "2" turns the three-digit days back into a four-digit year.
    const QDateTime d = QDateTime::fromString(QLatin1Char('2') + t, QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
    if (!d.isValid())
        return false;
    *duration = d;
    *text = t;
    return true;
}

// The first limit reached decides, so the limits have to descend. With 400, 300, 200, 100 a
// reading of 250 stops at i = 2 and gives level 2; below 100 the level stays 0.
void ConfigTab::showBattery(QLabel* label, int vBatt, const int (&limits)[4])
{
    int level = 0;
    for (int i = 0; i < 4; ++i) {
        if (vBatt >= limits[i]) {
            level = 4 - i;
            break;
        }
    }
    label->show();
    // Set only when it changes: a style sheet set reads its picture again.
    FormSnapshot::setStyleSheet(label, QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(level));
}

// Looks at the check boxes, not the stored status, so set them first.
bool ConfigTab::startCondition(Ui::MainWindow* ui)
{
    return ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked() ||
           ui->m_checkBoxConfStartTemp->isChecked();
}

// The editor signals its change during setDateTime, so the guard must already be up. It ends as
// false whatever it was before; a caller that holds it has to raise it again.
void ConfigTab::setGuarded(MainWindow* window, QDateTimeEdit* editor, const QDateTime& t)
{
    if (window)
        window->UpdateGuard() = true;
    editor->setDateTime(t);
    if (window)
        window->UpdateGuard() = false;
}

void ConfigTab::setPageOn(QTabWidget* tabs, QWidget* page, bool on)
{
    // indexOf gives -1 for a page that is not in this tab widget; the page itself is still
    // switched.
    const int i = tabs->indexOf(page);
    if (i >= 0)
        tabs->setTabEnabled(i, on);
    page->setEnabled(on);
}

void ConfigTab::showDate(QDateEdit* edit, const quint8* field)
{
    // A date editor ignores an invalid date and would keep the previous logger's.
    const QDate date(2000 + field[2], field[1], field[0]);
    FormSnapshot::setDate(edit, date.isValid() ? date : edit->minimumDate());
}

void ConfigTab::storeDate(quint8* field, const QDateEdit* edit)
{
    const QDate d = edit->date();
    // The minimum may be just what showDate put there for an invalid field; the original bytes
    // then stay. Over a valid date the minimum is stored like any other.
    if (d == edit->minimumDate() && !QDate(2000 + field[2], field[1], field[0]).isValid())
        return;
    field[0] = quint8(d.day());
    field[1] = quint8(d.month());
    // 2000 + 48 is 2048, a multiple of 256, so the low byte is the year minus 2000: 2024 + 48 =
    // 2072, and 2072 - 2048 = 24.
    field[2] = quint8((d.year() + 48) & 0xFF);
}

void ConfigTab::showPassword(Ui::MainWindow* ui, const char* field, int size)
{
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    // Emptied first, so that a logger without a password does not show the previous one's.
    ui->m_lineEditConfPassword->setText(QString());
    const quint8 first = static_cast<quint8>(field[0]);
    if (first != 0 && first != 0xFF) {
        // The field may be full and have no terminating zero, so the length is limited to its
        // size.
        const int len = static_cast<int>(qstrnlen(field, static_cast<uint>(size)));
        ui->m_lineEditConfPassword->setText(CMainApp::DecodePassword(QByteArray(field, len)));
    }
}

CMainApp* ConfigTab::appOf(const DriverHost* host)
{
    // A null host, or one that is not the application, gives null. The const_cast is needed
    // because dynamic_cast cannot remove const.
    return dynamic_cast<CMainApp*>(const_cast<DriverHost*>(host));
}

MainWindow* ConfigTab::windowOf(const DriverHost* host)
{
    CMainApp* app = appOf(host);
    // Null also when the application's parent is not a MainWindow, so callers have to test the
    // result.
    return app ? qobject_cast<MainWindow*>(app->parent()) : nullptr;
}

int ConfigTab::productionStep(const DriverHost* host)
{
    CMainApp* app = appOf(host);
    return app && app->production ? app->production->CurrentStep() : 0;
}
