/*
 * Moves a logger's configuration between its memory image and the widgets of the configuration
 * tab, and readies that image for a new recording. UpdateControls fills the editors from the
 * image, and PopulateLogFromControls later writes the edited values back, so the two must use the
 * same units, bit meanings and index order. PrepareLogger resets the run state and adds the
 * program's settings, while LoadTemplate takes over another image except for what belongs to this
 * logger. The shared state is the image member, and displaying is not read-only: UpdateControls
 * and UpdateCalCertLink correct or rewrite some of its fields. The widgets hold state too, since
 * later steps read check boxes that earlier steps have set.
 */
#include "cv7lcdmu.h"

#include "clock.h"
#include "cmainapp.h"
#include "configtabhelpers.h"
#include "imagetext.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"
#include "mainwindow.h"
#include "cuseradmin.h"
#include "cproduction.h"

#include <QDebug>
#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------
// Configuration tab: display, read-back, preparation, templates, links

namespace {

// Bits of the sensor, alarm and LCD configuration words used by the tab.
constexpr quint16 SensorStsExt = 1u << 6;
// While this bit is set, calibCoef[0] is shown and edited as the user's own offset rather than as
// a polynomial term.
constexpr quint16 AlarmUserOffset = 1u << 4;
constexpr quint16 AlarmStatementOfAccuracy = 1u << 5;
constexpr quint16 AlarmWritten = 1u << 7;
constexpr quint16 AlarmRawCounts = 1u << 14;
// On the first hardware with v below 0x1701, PrepareLogger keeps this bit opposite to
// AlarmRawCounts.
constexpr quint16 AlarmCalibrated = 1u << 15;
// The meaning is negative: the bit is set when the display is not always on, so both directions
// between image and check box invert it.
constexpr quint16 FlagDisplayNotAlwaysOn = 1u << 11;

// Temperature polynomial of the first hardware, c0 to c6.
const float kDefaultPolynomial[7] = {132.51648f,     -0.029062392f,   3.1042023e-06f, -4.8798233e-11f,
                                     -2.6611759e-14f, 2.4241109e-18f, -6.6138332e-23f};

using ConfigTab::AlarmEditors;
using ConfigTab::setBit;
using ConfigTab::tempEditors;
using ConfigTab::timeOfDay;
using ConfigTab::toHundredths;

// Each group runs in the order HH, H, L, LL. Index k in the loops below therefore stands for the
// same level in the widgets, in alarm bit k and in the threshold and delay arrays, so reordering
// one group would mix up the levels.
AlarmEditors humEditors(Ui::MainWindow* ui)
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

// Duration editors are date-time editors, so a duration needs a date that counts as zero; a zero
// delay is this date at 00:00.
const QDate kDurationOrigin = ConfigTab::durationOrigin();

// The comparison is case-sensitive and an empty text matches none of the endings used here.
// Endings as short as "E" or "C" catch every model name that ends that way, so a new model name
// can fall into an existing group.
bool endsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    for (const char* e : endings)
        if (text.endsWith(QLatin1String(e)))
            return true;
    return false;
}

// A part may match anywhere in the name, which is why callers that test several groups depend on
// the order of their tests.
bool containsAny(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* p : parts)
        if (text.contains(QLatin1String(p)))
            return true;
    return false;
}

// A field may be filled to its last byte with no terminating zero, so the length search stops at
// the field's size instead of running on into the next field.
QString latin1Text(const char* field, int size)
{
    const int len = static_cast<int>(qstrnlen(field, static_cast<uint>(size)));
    return QString::fromLatin1(field, len);
}

}  // namespace

// Without an application object the index is 0. Index 2 is the one whose duration texts get their
// unit letters adjusted in this code.
int Cv7LcdMu::languageIndex() const
{
    return mainApp ? mainApp->setting.language : 0;
}

// Relies on the application object being a child of the main window. The result is null without an
// application or with another kind of parent, so callers test it before use.
MainWindow* Cv7LcdMu::mainWindow() const
{
    return mainApp ? qobject_cast<MainWindow*>(mainApp->parent()) : nullptr;
}

// Returns 0 when there is no production object, which lies outside the range 1 to 809 that
// UpdateControls takes as a running production.
int Cv7LcdMu::productionStep() const
{
    return mainApp && mainApp->production ? mainApp->production->CurrentStep() : 0;
}

QString Cv7LcdMu::loggedUserShortName() const
{
    return mainApp && mainApp->userAdmin ? mainApp->userAdmin->LoggedUserShortName() : QString();
}

// Recording time is the interval times the image's capacity, divided by the words one record
// takes. With an interval of 300 s, a capacity of 16000 words and 2 words per record, that is
// 4,800,000 / 2 = 2,400,000 s, or 27 days 18 h 40 min. A word count of 0 skips the division.
QString Cv7LcdMu::CalculateDurationMax(int interval, int wordsPerRecord)
{
    qint32 seconds = static_cast<qint32>(static_cast<quint32>(interval) * image.nbRecMax);
    if (wordsPerRecord != 0)
        seconds /= wordsPerRecord;
    QString text = Sec2TimeControl(seconds).toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
    // The translated format for this language may end in another letter, so the closing unit is
    // set to "s" here.
    if (languageIndex() == 2 && !text.isEmpty())
        text[text.size() - 1] = QLatin1Char('s');
    text += QStringLiteral(" max.)");
    // The year section carries the days, and dropping its first digit leaves a three-digit day
    // count: "2027d" becomes "027d".
    text.remove(0, 1);
    return QStringLiteral("(=") + text;
}

// The count is taken from the channel bits in the status word, not from the sensor word, and so
// equals the words stored per record.
int Cv7LcdMu::GetNbSensor() const
{
    return static_cast<int>(WordsPerRecord(image.status));
}

// Shows the image on the tab. It also changes data: an interval above one day, the sensor ranges
// and an excessive start delay are rewritten in the image, and the log's name and serial are
// refreshed from it. The step order matters, because ranges must precede values and steps 14 and
// 19 read check boxes set in step 9.
void Cv7LcdMu::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    const bool celsius = displayCelsius();
    const quint32 status = image.status;
    const quint32 status2 = image.status2;
    const quint16 sensor = image.sensor;

    // 1. Password row, statement of accuracy, LCD options by firmware.
    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    ui->m_pushButtonConfPassword->show();
    ui->m_checkBoxConfStatementOfAccuracy->show();
    // More than 86400 s, one day, is not accepted as an interval and becomes 300 s. This comes
    // first because the delays, durations and reassessment times below are all multiplied by the
    // interval.
    if (image.interval > 86400)
        image.interval = 300;
    const quint16 fwWord = image.firmwareWord();
    // Hardware 1 with firmware 1 gets the menu button whatever its firmware word compares to.
    ui->m_pushButtonConfLcdMenu->setVisible(fwWord >= 280 || (image.hardware == 1 && image.firmware == 1));
    ui->m_checkBoxConfLcdAlwaysOn->setVisible(log->firmware >= 1287);

    // 2. Alarm editor ranges.
    const QString model = latin1Text(image.strName, sizeof image.strName);
    // The Fahrenheit limits are the Celsius ones converted, for example 80 * 9 / 5 + 32 = 176, so
    // a change must be made to both. The first matching group wins, and a name that matches no
    // group keeps -40 to 80.
    int lowC = -40, highC = 80, lowF = -40, highF = 176;
    if (containsAny(model, {"LcdMuEL", "LcdMuEC"}))
        lowC = -90, highC = 40, lowF = -130, highF = 104;
    else if (containsAny(model, {"LcdMuC", "Solvan-D"}))
        lowC = -200, highC = 130, lowF = -328, highF = 266;
    else if (containsAny(model, {"nano KC", "nano KB"}))
        lowC = -200, highC = 200, lowF = -328, highF = 392;
    else if (endsWithAny(model, {"LcdMuE", "KE"}))
        lowC = -40, highC = 130, lowF = -40, highF = 266;
    const int low = celsius ? lowC : lowF;
    const int high = celsius ? highC : highF;
    const AlarmEditors temp = tempEditors(ui);
    const AlarmEditors hum = humEditors(ui);
    // The ranges are set before step 8 fills in the values, because Qt limits a value to the range
    // in force. With the range of a previously shown logger still active, a threshold could be
    // altered on display and then written back altered.
    for (int k = 0; k < 4; ++k) {
        temp.slider[k]->setRange(low, high);
        temp.spin[k]->setRange(low, high);
        hum.slider[k]->setRange(0, 100);
        hum.spin[k]->setRange(0, 100);
    }

    // 3. Channel tabs.
    QTabWidget* tabs = ui->m_tabWidgetAlarm;
    // A page that has been taken out of the tab widget has index -1 but still exists, so the page
    // itself is enabled or disabled in either case.
    const auto setTabOn = [tabs](QWidget* page, bool on) {
        const int i = tabs->indexOf(page);
        if (i >= 0)
            tabs->setTabEnabled(i, on);
        page->setEnabled(on);
    };
    // The humidity channel also opens the temperature page, as the combined sensor measures both.
    setTabOn(ui->m_tabIntTemp, (status & (v7LcdMuStatus::TempChannel | v7LcdMuStatus::HumChannel)) ||
                                   (sensor & SensorStsExt));
    setTabOn(ui->m_tabIntHum, status & v7LcdMuStatus::HumChannel);
    setTabOn(ui->m_tabExtTemp, (status & v7LcdMuStatus::ExtTempChannel) || (sensor & SensorStsExt));
    const bool external =
        endsWithAny(log->strName, {"E", "ET", "K1", "EL", "EC", "MuC", "-D", "nano KC", "nano KB"});
    // On these models the first temperature page is captioned as the external one, so the separate
    // external page is removed. On a later refresh it is already gone and its index is -1.
    if (external) {
        const int ext = tabs->indexOf(ui->m_tabExtTemp);
        if (ext >= 0)
            tabs->removeTab(ext);
    }
    const int intTab = tabs->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        tabs->setTabText(intTab, external ? tr("Ext. Temp.") : tr("Int. Temp."));

    // 4. Longest recording.
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(static_cast<int>(image.interval),
                                                             static_cast<int>(log->nbWordPerRec)));

    // 5. Options shown by model and firmware; trip mode set again below.
    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    // This is just the starting state: step 9 shows the manual restart box when more than one trip
    // is allowed, and shows the TPX box again.
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStopButtonEnable->show();
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_checkBoxConfLoopMode->setVisible(fwWord >= 1288);
    ui->m_checkBoxConfTPXEnable->hide();
    ui->m_labelTPX->hide();

    // 6. Sensor ranges of the image.
    if ((status & v7LcdMuStatus::TempChannel) || (sensor & SensorStsExt)) {
        // These limits go into the image and not just to the screen. PrepareLogger later starts
        // the maximum from rangeLow and the minimum from rangeHigh, so they must suit the model
        // before a logger is prepared.
        qint16 lo = -40, hi = 80;
        if (model.contains(QLatin1String("LcdMuEL")))
            lo = -90, hi = 40;
        else if (containsAny(model, {"LcdMuC", "Solvan-D"}))
            lo = -200, hi = 130;
        else if (containsAny(model, {"nano KC", "nano KB"}))
            lo = -200, hi = 200;
        else if (endsWithAny(model, {"LcdMuE", "RE", "KE"}))
            lo = -40, hi = 130;
        image.intTemp.rangeLow = lo;
        image.intTemp.rangeHigh = hi;
    } else if (status & v7LcdMuStatus::HumChannel) {
        image.intTemp.rangeLow = qint16(-40);
        image.intTemp.rangeHigh = qint16(80);
        image.intHum.rangeLow = qint16(0);
        image.intHum.rangeHigh = qint16(100);
    }

    // 7. Identity.
    const QString serial = latin1Text(image.strSerial, sizeof image.strSerial);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(
        latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription));
    // The firmware number is padded to two digits: hardware 1 with firmware 7 reads "1.07",
    // followed by the firmware letter if there is one.
    QString version = QString::asprintf("%d.%02d", image.hardware, image.firmware);
    if (image.firmwareLetter != 0)
        version += QChar(image.firmwareLetter);
    ui->m_lineEditConfFirmwareVersion->setText(version);
    // The log's copies are refreshed here because UpdateCalCertLink in step 14 chooses its
    // document by log->strName.
    log->strSerialImage = serial;
    log->strName = model;

    // 8. Alarm levels, thresholds and delays.
    const qint64 interval = image.interval;
    for (int k = 0; k < 4; ++k) {
        temp.check[k]->setChecked(image.intTemp.alarm & (1u << k));
        // Thresholds are kept in hundredths of a degree Celsius whatever unit is displayed: 2550
        // is 25.5 °C, shown as 25.5 * 9 / 5 + 32 = 77.9 °F.
        double t = image.intTemp.threshold[k] / 100.0;
        if (!celsius)
            t = t * 9 / 5 + 32;
        temp.spin[k]->setValue(t);
        // The slider follows the spin box rather than the image, so it gets the value after range
        // limiting. It has whole steps and the fraction is cut: 77.9 puts it at 77.
        temp.slider[k]->setValue(static_cast<int>(temp.spin[k]->value()));
        // Delays are stored as a number of samples, so the time shown depends on the interval: 6
        // samples at 300 s make 1800 s, or 30 minutes.
        temp.delay[k]->setDateTime(timeOfDay(qint16(image.intTemp.delayConsecutive[k]) * interval));
        temp.total[k]->setDateTime(timeOfDay(qint16(image.intTemp.delayCumulative[k]) * interval));

        hum.check[k]->setChecked(image.intHum.alarm & (1u << k));
        // Humidity is held in hundredths of a percent and needs no unit conversion.
        hum.spin[k]->setValue(image.intHum.threshold[k] / 100.0);
        hum.slider[k]->setValue(static_cast<int>(hum.spin[k]->value()));
        hum.delay[k]->setDateTime(timeOfDay(qint16(image.intHum.delayConsecutive[k]) * interval));
        hum.total[k]->setDateTime(timeOfDay(qint16(image.intHum.delayCumulative[k]) * interval));
    }

    // 9. Start and stop options.
    ui->m_checkBoxConfStartTime->setChecked(status & v7LcdMuStatus::StartAtTime);
    ui->m_checkBoxConfStartDelay->setChecked(status & v7LcdMuStatus::StartDelay);
    ui->m_checkBoxConfStartTemp->setChecked(status & v7LcdMuStatus::StartOnTemp);
    ui->m_checkBoxConfStopTime->setChecked(status & v7LcdMuStatus::StopAtTime);
    ui->m_checkBoxConfStopDelay->setChecked(status & v7LcdMuStatus::StopDelay);
    ui->m_checkBoxConfStopButtonEnable->setChecked(status & v7LcdMuStatus::StopButton);
    ui->m_checkBoxConfLoopMode->setChecked(status2 & v7LcdMuStatus2::LoopMode);
    ui->m_checkBoxConfLcdAlwaysOn->setChecked(!(image.intTemp.flag & FlagDisplayNotAlwaysOn));
    // Manual restart makes sense only with a second trip to restart into, hence the limit of 2.
    ui->m_checkBoxConfManualRestartEnable->setVisible(image.tripMax >= 2);
    ui->m_checkBoxConfManualRestartEnable->setChecked(status & v7LcdMuStatus::ManualRestart);
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(image.intTemp.alarm & AlarmStatementOfAccuracy);
    const bool tripMode = status2 & v7LcdMuStatus2::TripMode;
    ui->m_checkBoxConfTPXEnable->show();
    ui->m_checkBoxConfTPXEnable->setChecked(tripMode);
    ui->m_labelTPX->setVisible(tripMode);
    // Trip mode and manual restart exclude each other. Clearing the box also matters for the data,
    // since PopulateLogFromControls reads it and will then clear the ManualRestart bit.
    if (tripMode)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!tripMode);

    // 10. Durations and times.
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.startDelay))));
    // The year section stands for days, so a year after 2099 means a delay beyond the accepted
    // range. The image is set to zero along with the editor, so that what is shown and what is
    // stored agree.
    if (ui->m_dateTimeEditConfStartDelay->dateTime().date().year() > 2099) {
        image.startDelay = 0u;
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(kDurationOrigin, QTime(0, 0)));
    }
    // The stop delay is stored in words, not seconds. With a stored value of 576, an interval of
    // 300 s and 2 words per record, 576 * 300 / 2 = 86400 s, one day. PopulateLogFromControls does
    // the reverse with WordsPerRecord, so both word counts must agree for the value to survive a
    // round trip. A count of 0 leaves the text empty.
    const quint32 words = log->nbWordPerRec;
    QString stopText;
    if (languageIndex() == 2) {
        if (words != 0) {
            const quint32 s = quint32(image.stopDelay) * quint32(image.interval) / words;
            stopText = Sec2TimeControl(static_cast<int>(s)).toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
        }
        // The translated unit letters are turned into d, h and m, because the parsing below uses
        // one fixed format for every language.
        stopText.replace(QLatin1Char('S'), QLatin1Char('h'))
            .replace(QLatin1Char('M'), QLatin1Char('m'))
            .replace(QLatin1Char('T'), QLatin1Char('d'));
        // The replacement above turns every "S" into "h", including one that marks the seconds at
        // the end. The last letter is therefore put right afterwards, not before.
        if (!stopText.isEmpty())
            stopText[stopText.size() - 1] = QLatin1Char('s');
    } else if (words != 0) {
        const quint32 s = quint32(image.stopDelay) * quint32(image.interval) / words;
        stopText = Sec2TimeControl(static_cast<int>(s)).toString(QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
    }
    // Removing the first digit of the year turns "2001d" into "001d", and the three remaining
    // digits are what the "zzz" section reads.
    stopText.remove(0, 1);
    stopDelayText = stopText;
    // The day count lands in the milliseconds, which the editor shows as days.
    QTime stopTime = QTime::fromString(stopText, QStringLiteral("zzz'd' hh'h'mm'm'ss's'"));
    // An empty text, as left by a word count of 0, or one that does not fit the format is shown as
    // a zero delay.
    if (!stopTime.isValid())
        stopTime = QTime(0, 0);
    ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(kDurationOrigin, stopTime));
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.interval))));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(image.startRtcc));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(image.stopRtcc));
    // The image holds this delay in minutes, while timeOfDay takes seconds.
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(timeOfDay(qint64(image.startTempDelay) * 60));
    // The range comes before the value for the same reason as for the alarms. The lower limit
    // needs no conversion, since -40 is the same temperature in both units.
    ui->m_spinBoxConfStartTemp->setRange(-40.0, celsius ? 80.0 : 176.0);
    double startTemp = image.startTempThreshold / 100.0;
    if (!celsius)
        startTemp = startTemp * 9 / 5 + 32;
    ui->m_spinBoxConfStartTemp->setValue(startTemp);
    // Entry 0 of the list stands for the direction bit being set; PopulateLogFromControls uses the
    // same pairing.
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & v7LcdMuStatus::StartTempDirection) ? 0 : 1);

    // 11. Memory.
    ui->m_progressBarMem->setMaximum(image.nbRecMax);
    // The maximum must be set first, because a progress bar ignores a value outside its current
    // range.
    ui->m_progressBarMem->setValue(image.nbRec);
    // A capacity of 0 would make the percentage divide by zero, so the label then keeps its text.
    // Otherwise 4000 of 16000 gives 25%.
    if (image.nbRecMax != 0)
        ui->m_labelProgressBar->setText(tr("Memory Used:") +
                                        QString::asprintf(" %d%% %d/%d", int(image.nbRec) * 100 / int(image.nbRecMax),
                                                          int(image.nbRec), int(image.nbRecMax)));

    // 12. Trips.
    ui->m_lineEditConfCurrentTrip->setText(QString::number(image.tripNb));
    ui->m_lineEditConfMaxTrip->setText(QString::number(image.tripMax));

    // 13. Production labels while a production run is going.
    const int step = productionStep();
    if (step >= 1 && step <= 809) {
        ui->m_labelProdNbReset->setText(QString::number(image.nbReset));
        ui->m_labelProdNbRec->setText(QString::number(image.nbRec));
        ui->m_labelProdBatt->setText(QString::number(image.battPercent));
        ui->m_labelProdVersion->setText(ui->m_lineEditConfFirmwareVersion->text());
    }

    // 14. Calibration report lists and the document links.
    ui->m_tableWidgetCalRepLoggerList->setVisible(log->flagTemp);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(log->flagHum);
    UpdateQualityReportLink(ui, log);
    // This call reads the statement of accuracy box and writes it into the image, so it must come
    // after step 9 has set that box from the image.
    UpdateCalCertLink(ui, log);

    // 15. Calibration held in the logger.
    const bool raw = image.intTemp.alarm & AlarmRawCounts;
    // With raw counts switched on, the adjust and automatic calibration buttons are disabled.
    ui->m_pushButtonCalRepAdj->setEnabled(!raw);
    ui->m_pushButtonCalRepAuto->setEnabled(!raw);
    MainWindow* window = mainWindow();
    const bool humCal = image.intHum.alarm & AlarmCalibrated;
    if (window && ((image.intTemp.alarm & AlarmCalibrated) || humCal)) {
        window->SetTextCalInfo(QString());
        window->SetTextCalInfo(QStringLiteral("Logger's content for Temperature:"));
        for (int i = 0; i < 6; ++i)
            window->SetTextCalInfo(QString::asprintf("c%d=%13.12f", i, double(image.intTemp.calibCoef[i])));
        if (humCal) {
            window->SetTextCalInfo(QStringLiteral("Logger's content for Humidity:"));
            // The humidity calibration is a straight line: element 1 is the slope and element 0
            // the offset.
            window->SetTextCalInfo(
                QString::asprintf("y=%fx+%f", double(image.intHum.calibCoef[1]), double(image.intHum.calibCoef[0])));
        }
    }

    // 16. Calibration points kept in the image.
    if (mainApp) {
        // The calibration points live in the image area named pdf2, which is read here as a table.
        // LoadTemplate copies the same area when a logger keeps its own points.
        const v7LcdMuCalTable* points = reinterpret_cast<const v7LcdMuCalTable*>(&image.pdf2);
        calTableStruct& table = mainApp->setting.calTable;
        table.calNbPoint = points->count;
        // The count comes from the logger's memory and may be any value there, so points are
        // copied only for counts of 1 to 31. References are stored in hundredths and scaled, while
        // the logger's own readings are taken as they are.
        if (table.calNbPoint >= 1 && table.calNbPoint <= 31) {
            for (int i = 0; i < table.calNbPoint; ++i) {
                table.calRef[i] = points->reference[i] / 100.0;
                table.calLogg[i] = points->logger[i];
            }
            if (window)
                window->UpdateCalTable();
        }
    }

    // 17. Battery picture.
    const int vBatt = image.vBatt;
    // The voltage is in hundredths of a volt and picks one of the pictures 0 to 4: 285, or 2.85 V,
    // is below 290 but at least 270 and gives picture 3.
    const int level = vBatt >= 290 ? 4 : vBatt >= 270 ? 3 : vBatt >= 250 ? 2 : vBatt >= 230 ? 1 : 0;
    ui->m_labelBatt->show();
    ui->m_labelBatt->setStyleSheet(QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(level));

    // 18. Sensor button.
    if (log->firmware >= 1536) {
        ui->m_pushButtonSensor->show();
        ui->m_pushButtonSensor->setToolTip(GetSensorInfo());
    } else {
        ui->m_pushButtonSensor->hide();
    }

    // 19. Configure button.
    const bool armed = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked() ||
                       ui->m_checkBoxConfStartTemp->isChecked();
    const quint16 tripNb = image.tripNb;
    const quint16 tripMax = image.tripMax;
    // Configuring needs at least one start condition, by time, delay or temperature, and the cases
    // below can only take the permission away. Used-up trips are tested first and win over any
    // battery state; a maximum of 0 counts as used up, since 0 >= 0.
    bool allowed = armed;
    QString caption;
    if (tripNb >= tripMax) {
        caption = tr("No more trip available.");
        allowed = false;
    } else if (image.hardware > 5) {
        // Hardware above 5 reports resistance and charge as well, and its voltage does not block
        // configuring.
        caption = tr("Configure") + QString::asprintf(" %3.2fV / %3.2f", vBatt / 100.0, image.battResistance / 100.0) +
                  QChar(0x03A9) + QString::asprintf(" = %d%%", int(image.battPercent));
    } else if (vBatt > 269) {
        // Older hardware needs at least 2.70 V: 275 reads "Configure 2.75V", while 265 is reported
        // as low and disables the button.
        caption = tr("Configure") + QString::asprintf(" %3.2fV", vBatt / 100.0);
    } else {
        caption = tr("Low Batt.") + QString::asprintf("%3.2fV", vBatt / 100.0);
        allowed = false;
    }
    ui->m_pushButtonConfigureLogger->setText(caption);
    ui->m_pushButtonConfigureLogger->setEnabled(allowed);
    ui->m_pushButtonCalOffsetConf->setEnabled(allowed);
    ui->m_pushButtonStartStopLogger->setEnabled(armed);
    ui->m_actionProgramLogger->setEnabled(allowed && (tripMax == 0xFFFF || tripNb < tripMax));

    // 20. Password: shown masked, never logged.
    ui->m_lineEditConfPassword->setText(QString());
    // A first byte of 0 or 0xFF is taken as no password stored, and the field then stays empty.
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    if (first != 0 && first != 0xFF && mainApp)
        ui->m_lineEditConfPassword->setText(mainApp->DecodePassword(ReadImageText(image.strPassword)));

    // 21. User offsets.
    const bool tempOffset = image.intTemp.alarm & AlarmUserOffset;
    ui->m_checkBoxCalOffsetTempEnable->setChecked(tempOffset);
    ui->m_spinBoxCalOffsetTemp->setEnabled(tempOffset);
    // Element 0 also serves as the first polynomial coefficient, so it may be shown as an offset
    // only while the offset bit is set.
    if (tempOffset)
        ui->m_spinBoxCalOffsetTemp->setValue(image.intTemp.calibCoef[0]);
    const bool humidity = status & v7LcdMuStatus::HumChannel;
    // The offset bit counts only on a logger with a humidity channel; otherwise the box and its
    // editor are cleared and disabled.
    const bool humOffset = humidity && (image.intHum.alarm & AlarmUserOffset);
    ui->m_checkBoxCalOffsetHumEnable->setEnabled(humidity);
    ui->m_checkBoxCalOffsetHumEnable->setChecked(humOffset);
    ui->m_spinBoxCalOffsetHum->setEnabled(humOffset);
    if (humOffset)
        ui->m_spinBoxCalOffsetHum->setValue(image.intHum.calibCoef[0]);

    // 22. Reassessment window.
    const bool reassess = status2 & v7LcdMuStatus2::ReassessmentEnable;
    // The window's ends are stored as sample numbers, and 0 means that this end is not set.
    ui->m_checkBoxReassessmentStart->setChecked(reassess && image.reassessmentStart != 0);
    qDebug("====> image.status2.bits.flagReassessmentEnable=%d image.reassessmentStart=%d", int(reassess),
           int(image.reassessmentStart));
    ui->m_checkBoxReassessmentStop->setChecked(reassess && image.reassessmentEnd != 0);
    if (reassess) {
        // Setting the editor sends its change signal at once. The flag is up for just that time,
        // so a slot that checks it can tell this refresh from an entry by the user.
        const auto guarded = [window](QDateTimeEdit* edit, const QDateTime& t) {
            if (window)
                window->flagUpdateGuard = true;
            edit->setDateTime(t);
            if (window)
                window->flagUpdateGuard = false;
        };
        // A sample number becomes a time by counting intervals from the start: sample 12 at 300 s
        // is 3600 s, one hour after the start.
        guarded(ui->m_dateTimeEditReassessmentStart,
                log->startDateTime.addSecs(qint64(image.reassessmentStart) * image.interval));
        guarded(ui->m_dateTimeEditReassessmentStop,
                log->startDateTime.addSecs(qint64(image.reassessmentEnd) * image.interval));
    }

    // 23. Comment of the recording.
    ui->m_lineEditAddEditText2Graph->setText(comment);

    // 24. RTD probe controls.
    QAbstractButton* rtdClear[2] = {ui->m_pushButtonCalRtdRefClear, ui->m_pushButtonCalRtdCurClear};
    QLineEdit* rtdEdit[2] = {ui->m_lineEditCalRtdRef, ui->m_lineEditCalRtdCur};
    const quint32 rtd[2] = {image.RtdRef, image.RtdCur};
    const bool rtdOn = image.hardware >= 5;
    ui->m_pushButtonCalRtdRefCalc->setEnabled(rtdOn);
    ui->m_pushButtonCalRtdCurCalc->setEnabled(rtdOn);
    for (int i = 0; i < 2; ++i) {
        rtdClear[i]->setEnabled(rtdOn);
        rtdEdit[i]->setEnabled(rtdOn);
        // The button is checked when the probe has a stored value, so 0 stands for none. Hardware
        // below 5 shows empty, disabled fields whatever the image holds.
        rtdClear[i]->setChecked(rtdOn && rtd[i] != 0);
        rtdEdit[i]->setText(rtdOn ? QString::asprintf("%u", rtd[i]) : QString());
    }
}

// Writes the tab's values into the image, the reverse of UpdateControls; nothing is sent to the
// logger here. The editors must already show this logger, because the fields they cover are
// overwritten with whatever they contain. Later steps build on earlier ones: the model test needs
// the new name, the delays need the new interval, and the offsets in step 15 override option bits
// from step 10.
void Cv7LcdMu::PopulateLogFromControls(Ui::MainWindow* ui, int)
{
    const bool celsius = displayCelsius();
    // Thresholds are stored in Celsius, so a display in Fahrenheit is converted back: (77.9 - 32)
    // * 5 / 9 = 25.5.
    const auto toCelsius = [celsius](double v) { return celsius ? v : (v - 32) * 5 / 9; };

    // 1. Identity, cut to the image's fields.
    WriteImageText(image.strName, ui->m_lineEditConfDeviceName->text().toLatin1());
    WriteImageText(image.strSerial, ui->m_lineEditConfDeviceSerial->text().toLatin1());
    WriteImageText(image.strDeviceDescription, ui->m_lineEditConfDeviceDescription->text().toLatin1());

    // 2. Configuration mark, external-probe model, "written by the program" alarm bit.
    image.configMark = 2;
    // The test reads the name just written to the image, so it follows the user's edit and must
    // stay after step 1.
    if (endsWithAny(latin1Text(image.strName, sizeof image.strName), {"E", "EC", "EL"}))
        image.status |= v7LcdMuStatus::ExtProbeModel;
    image.intTemp.alarm |= AlarmWritten;

    // 3.-6. Alarms; delays are kept in samples, so they need an interval.
    const AlarmEditors temp = tempEditors(ui);
    for (int k = 0; k < 4; ++k) {
        setBit(image.intTemp.alarm, quint16(1u << k), temp.check[k]->isChecked());
        image.intTemp.threshold[k] = toHundredths(toCelsius(temp.spin[k]->value()));
    }
    // The interval is stored before the delays are read, so that they are counted in samples of
    // the new interval and not of the old one.
    image.interval = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    const int interval = static_cast<int>(quint32(image.interval));
    const auto samples = [this, interval](QDateTimeEdit* edit) {
        // The division drops a partial sample: 1000 s at an interval of 300 s is stored as 3
        // samples, which is displayed as 900 s the next time.
        return quint16(DateTimeControl2Sec(edit->dateTime()) / interval);
    };
    // An interval of zero would divide by zero, so the delays in the image then stay as they are.
    if (interval != 0)
        for (int k = 0; k < 4; ++k) {
            image.intTemp.delayConsecutive[k] = samples(temp.delay[k]);
            image.intTemp.delayCumulative[k] = samples(temp.total[k]);
        }
    // Without a humidity channel the humidity fields keep their content and the page's editors are
    // not read.
    if (image.status & v7LcdMuStatus::HumChannel) {
        const AlarmEditors hum = humEditors(ui);
        for (int k = 0; k < 4; ++k) {
            setBit(image.intHum.alarm, quint16(1u << k), hum.check[k]->isChecked());
            image.intHum.threshold[k] = toHundredths(hum.spin[k]->value());
            if (interval != 0) {
                image.intHum.delayConsecutive[k] = samples(hum.delay[k]);
                image.intHum.delayCumulative[k] = samples(hum.total[k]);
            }
        }
    }

    // 7. Start delay.
    image.startDelay = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));

    // 8. Stop delay: the editor shows days in its millisecond section; a leading "2"
    //    turns the text back into a four-digit year for parsing.
    QString text = ui->m_dateTimeEditConfStopDelay->text();
    // The same letter changes as in UpdateControls, in the same order, bring the editor's text
    // back to the fixed d, h, m and s form before it is parsed.
    if (languageIndex() == 2) {
        text.replace(QLatin1Char('S'), QLatin1Char('h'))
            .replace(QLatin1Char('M'), QLatin1Char('m'))
            .replace(QLatin1Char('T'), QLatin1Char('d'));
        if (!text.isEmpty())
            text[text.size() - 1] = QLatin1Char('s');
    } else {
        // In the other languages "u" is accepted as the mark for hours.
        text.replace(QLatin1Char('u'), QLatin1Char('h'));
    }
    if (interval != 0) {
        const QDateTime duration =
            QDateTime::fromString(QLatin1Char('2') + text, QStringLiteral("yyyy'd' hh'h'mm'm'ss's'"));
        // An unreadable text keeps the stop delay rather than storing zero.
        if (duration.isValid()) {
            // Multiplying before dividing keeps the precision: one day with 2 words per record at
            // 300 s is 2 * 86400 / 300 = 576 words.
            image.stopDelay = quint32(qint32(WordsPerRecord(image.status)) * DateTimeControl2Sec(duration) / interval);
            stopDelayText = text;
        }
    }

    // 9. Programmed start and stop.
    image.startRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    // Both programmed times are stored even when their options are off; the StartAtTime and
    // StopAtTime bits in step 10 tell whether they apply.
    image.stopRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());

    // 10. Options.
    setBit(image.status, v7LcdMuStatus::StartDelay, ui->m_checkBoxConfStartDelay->isChecked());
    setBit(image.status, v7LcdMuStatus::StartOnTemp, ui->m_checkBoxConfStartTemp->isChecked());
    setBit(image.status, v7LcdMuStatus::StopDelay, ui->m_checkBoxConfStopDelay->isChecked());
    setBit(image.status, v7LcdMuStatus::StartAtTime, ui->m_checkBoxConfStartTime->isChecked());
    setBit(image.status, v7LcdMuStatus::StopAtTime, ui->m_checkBoxConfStopTime->isChecked());
    setBit(image.status, v7LcdMuStatus::StopButton, ui->m_checkBoxConfStopButtonEnable->isChecked());
    setBit(image.status2, v7LcdMuStatus2::LoopMode, ui->m_checkBoxConfLoopMode->isChecked());
    setBit(image.status2, v7LcdMuStatus2::TripMode, ui->m_checkBoxConfTPXEnable->isChecked());
    setBit(image.intTemp.flag, FlagDisplayNotAlwaysOn, !ui->m_checkBoxConfLcdAlwaysOn->isChecked());
    setBit(image.status, v7LcdMuStatus::ManualRestart, ui->m_checkBoxConfManualRestartEnable->isChecked());
    setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());
    ui->m_checkBoxConfManualResetAlarms->hide();

    // 11. Start on temperature.
    QDateTimeEdit* tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    // Only the time of day counts here, so the date is put back to the origin. Hours and minutes
    // are stored as minutes, 01:30 as 90, and seconds are dropped.
    tempDelay->setDate(kDurationOrigin);
    const QTime delayTime = tempDelay->time();
    image.startTempDelay = quint16(delayTime.hour() * 60 + delayTime.minute());
    image.startTempThreshold = toHundredths(toCelsius(ui->m_spinBoxConfStartTemp->value()));
    setBit(image.status, v7LcdMuStatus::StartTempDirection, ui->m_comboBoxConfStartTemp->currentIndex() == 0);

    // 12. Calibration dates: day, month, year - 2000.
    const auto storeDate = [](quint8* field, const QDateEdit* edit) {
        const QDate d = edit->date();
        // The editor's minimum stands for a date the logger does not hold: keep its bytes.
        if (d == edit->minimumDate() && !QDate(2000 + field[2], field[1], field[0]).isValid())
            return;
        field[0] = quint8(d.day());
        field[1] = quint8(d.month());
        // Adding 48 moves the year 2000 to 2048, a multiple of 256, so the low byte is the year
        // since 2000: 2024 + 48 = 2072, and 2072 & 0xFF = 24.
        field[2] = quint8((d.year() + 48) & 0xFF);
    };
    storeDate(image.calDate, ui->m_dateEditConfCalDate);
    storeDate(image.calDueDate, ui->m_dateEditConfCalDue);

    // 13. Trips (0 when not a number).
    image.tripNb = ui->m_lineEditConfCurrentTrip->text().toUShort();
    // A maximum that cannot be read becomes 0, and UpdateControls then reports that no trip is
    // left and blocks configuring.
    image.tripMax = ui->m_lineEditConfMaxTrip->text().toUShort();

    // 14. Password: the whole field is rewritten, so no byte of an older password stays.
    const QString password = ui->m_lineEditConfPassword->text();
    std::memset(image.strPassword, 0, sizeof image.strPassword);
    // With no password entered, or no application object to encode it, the field stays zero, which
    // UpdateControls reads as no password.
    if (!password.isEmpty() && mainApp)
        WriteImageText(image.strPassword, mainApp->EncodePassword(password));

    // 15. User offsets.
    if (ui->m_checkBoxCalOffsetTempEnable->isChecked()) {
        // The offset takes the place of the temperature polynomial: c0 holds it and c1 to c6
        // become zero. The statement of accuracy bit is set here whatever its box said, so this
        // step must follow step 10. Unticking the offset later clears just its bit and does not
        // bring the earlier coefficients back.
        image.intTemp.alarm |= quint16(AlarmCalibrated | AlarmStatementOfAccuracy | AlarmUserOffset);
        image.intTemp.calibCoef[0] = float(ui->m_spinBoxCalOffsetTemp->value());
        for (int i = 1; i < 7; ++i)
            image.intTemp.calibCoef[i] = 0.0f;
    } else {
        setBit(image.intTemp.alarm, AlarmUserOffset, false);
    }
    // Humidity works the same way with two coefficients: the offset goes into element 0 and the
    // slope becomes 0.
    if (ui->m_checkBoxCalOffsetHumEnable->isChecked()) {
        image.intHum.alarm |= quint16(AlarmCalibrated | AlarmStatementOfAccuracy | AlarmUserOffset);
        image.intHum.calibCoef[0] = float(ui->m_spinBoxCalOffsetHum->value());
        image.intHum.calibCoef[1] = 0.0f;
    } else {
        setBit(image.intHum.alarm, AlarmUserOffset, false);
    }
}

// Readies the image for a new recording. It works on the driver attached to the log if there is
// one, otherwise on this object, while the display unit and the user's name come from this object.
// The sensor ranges must already be in the image, as the statistics start from them. The steps on
// raw counts and calibration also depend on their order, because later ones override earlier ones.
void Cv7LcdMu::PrepareLogger(loggerStruct* log)
{
    Cv7LcdMu* driver = log->m_v7LcdMu ? log->m_v7LcdMu : this;
    v7LcdMuImage& im = driver->image;
    // Without an application object the settings' own default values are used, so a logger can
    // still be prepared.
    static const settingStruct defaults;
    const settingStruct& s = mainApp ? mainApp->setting : defaults;

    // 1. A fresh recording: run flags and counts cleared.
    im.status |= v7LcdMuStatus::Prepared;
    // The mask clears bit 0, the stopped bit, bit 7 and bits 16 to 23, and leaves the channel and
    // option bits alone.
    im.status &= ~(quint32(1u << 0) | v7LcdMuStatus::Stopped | quint32(1u << 7) | 0x00FF0000u);
    im.nbRec = 0;
    im.prepareClear = 0;

    // 2. Triggered alarms and statistics.
    im.intTemp.alarm &= quint16(~0x0F00u);
    // The maximum starts at the low end of the range and the minimum at the high end, for example
    // -40 and 80, so both limits must be current at this point.
    im.intTemp.max = qint16(im.intTemp.rangeLow);
    im.intTemp.avg = qint16(0);
    im.intTemp.min = qint16(im.intTemp.rangeHigh);
    // Clears bits 8 to 11, the triggered flags; the level switches in bits 0 to 3 and the
    // calibration bits stay.
    im.intHum.alarm &= quint16(~0x0F00u);
    im.intHum.max = qint16(0);
    im.intHum.min = qint16(0);
    im.intHum.avg = qint16(0);

    // 3.-5. PDF size and the settings the logger uses for its own reports.
    im.pdfSize = driver->pdfFileSize;
    setBit(im.status, v7LcdMuStatus::Fahrenheit, !displayCelsius());
    static const char separators[] = {'\t', ';', ',', ' '};
    // An index outside 0 to 3 falls back to the semicolon; index 2, for example, gives a comma.
    im.csvSeparator = quint8(s.csvSepIndex >= 0 && s.csvSepIndex < 4 ? separators[s.csvSepIndex] : ';');
    im.decimalChar = quint8(s.csvDecIndex == 1 ? ',' : '.');
    im.activationEnergy = float(s.mktActivationEvergy);
    im.intTemp.language = quint8(s.language);
    im.intTemp.startButtonDelay = quint8(s.startButtonDelay);

    // 6.
    if (im.setting308 == 0)
        im.setting308 = quint16(3600);

    // 7.-8. Default polynomial of the first hardware's firmwares.
    const quint16 v = quint16(im.hardware | (im.firmware << 8));
    const bool firstHardware = im.hardware == 1;
    // v has the firmware in its high byte and the hardware in its low byte, so firmware 23 on
    // hardware 1 gives 0x1701 and firmware 15 gives 0x0F01. Hardware 1 below firmware 23, except
    // 15, gets the default polynomial, which replaces the coefficients already in the image.
    if (v < 0x1701 && v != 0x0F01 && firstHardware) {
        for (int i = 0; i < 7; ++i)
            im.intTemp.calibCoef[i] = kDefaultPolynomial[i];
        im.intTemp.alarm |= AlarmCalibrated;
    }
    // From firmware 23 on, a logger that still holds the default polynomial is not marked as
    // calibrated. Comparing c0 exactly works because the same float constant was stored.
    if (v >= 0x1701 && firstHardware && (im.intTemp.alarm & AlarmCalibrated) &&
        float(im.intTemp.calibCoef[0]) == kDefaultPolynomial[0])
        setBit(im.intTemp.alarm, AlarmCalibrated, false);
    setBit(im.intTemp.alarm, AlarmRawCounts, s.flagRawData);
    // On these firmwares the two bits are opposites, so this overrides the calibrated bit set
    // above: with raw counts on, it is cleared again. Firmware 15 is included here although it was
    // left out of the default polynomial.
    if (v < 0x1701 && firstHardware)
        setBit(im.intTemp.alarm, AlarmCalibrated, !s.flagRawData);

    // 9. Display forced on.
    setBit(im.status, v7LcdMuStatus::LcdForcedOn, s.flagForceLcdOn);
    // The setting is applied first and these models then force the bit on, so the setting cannot
    // switch their display off.
    if (endsWithAny(log->strName, {"E", "ET", "K1", "C", "KB", "-D"}))
        im.status |= v7LcdMuStatus::LcdForcedOn;

    // 10. Who prepared the logger, and when (at most 10 characters).
    WriteImageText(im.strName1, loggedUserShortName().left(11).toLatin1());
    // The zero at index 10 ends the text after ten characters, even though up to eleven were taken
    // from the name.
    im.strName1[10] = 0;
    const QDate today = Clock::now().date();
    im.userDate[0] = quint8(today.day());
    im.userDate[1] = quint8(today.month());
    im.userDate[2] = quint8(today.year() - 2000);

    // 11.
    im.reserved596[2] = 0x00;
    im.reserved596[3] = 0x00;
    im.reserved596[4] = 0xF0;
    im.reserved596[5] = 0x00;

    // 12. Logger options of the newer hardware.
    setBit(im.status2, quint32(1u << 3), false);
    // The firmware number is tested apart from the hardware number, so hardware 7 with firmware 2
    // does not qualify. Bit 1 of the loggerStatus setting must be set as well.
    setBit(im.status2, quint32(1u << 4), im.hardware >= 6 && im.firmware >= 3 && (s.loggerStatus & 0x2));
}

// Takes over a template's settings while this logger keeps its hardware identity, calibration and
// battery readings. False means that the image is as it was before the call, on each of the
// failing paths. After true, the image is a mix of both, and the caller still has to refresh the
// tab to show it.
bool Cv7LcdMu::LoadTemplate(const QString& path)
{
    // Read the template apart first: an unreadable file, or one of another kind of
    // logger, leaves this logger's image untouched. Another model of this family is
    // taken, its model name with it (a factory-blank logger gets its model this way).
    Cv7LcdMu probe;
    // The probe gets the same application and settings as this object, so that both loads of the
    // file run under the same conditions.
    probe.mainApp = mainApp;
    probe.settings = settings;
    if (!probe.LoadLoggerFile(path, false))
        return false;
    if (probe.image.header != image.header || probe.image.loggerType != image.loggerType)
        return false;
    // The model name must be read before the load below, which replaces it with the template's.
    const QByteArray ownModel = ReadImageText(image.strName);

    // 1. What stays of the logger itself.
    const v7LcdMuImage logger = image;
    // A serial ending in "000000" counts as not yet assigned, and only then is the template's
    // serial taken over.
    const bool keepSerial = !ReadImageText(logger.strSerial).endsWith("000000");
    // Models ending in "EL" keep their own calibration points; the others take what the template
    // has in that area.
    const bool keepPoints = ownModel.endsWith("EL");

    // 2.
    if (!LoadLoggerFile(path, false)) {
        // The file is read a second time, and this read can fail even though the first succeeded.
        // The saved copy undoes whatever the attempt changed in the image.
        image = logger;
        return false;
    }

    // 3. Identity, firmware and calibration written back.
    image.header = logger.header;
    image.loggerType = logger.loggerType;
    image.hardware = logger.hardware;
    image.firmware = logger.firmware;
    image.firmwareLetter = logger.firmwareLetter;
    if (keepSerial)
        std::memcpy(image.strSerial, logger.strSerial, sizeof image.strSerial);
    // The two masks are complements, so each bit comes from exactly one side. 0xB060 takes bits 5,
    // 6, 12, 13 and 15 from the logger, among them the statement of accuracy and calibrated bits.
    // The level switches in bits 0 to 3 and the raw counts bit come from the template.
    image.intTemp.alarm = quint16((image.intTemp.alarm & 0x4F9F) | (logger.intTemp.alarm & 0xB060));
    image.intHum.alarm = quint16((image.intHum.alarm & 0x4F9F) | (logger.intHum.alarm & 0xB060));
    std::memcpy(image.intTemp.calibCoef, logger.intTemp.calibCoef, sizeof image.intTemp.calibCoef);
    image.intHum.calibCoef[0] = logger.intHum.calibCoef[0];
    image.intHum.calibCoef[1] = logger.intHum.calibCoef[1];
    std::memcpy(image.calDate, logger.calDate, sizeof image.calDate);
    std::memcpy(image.calDueDate, logger.calDueDate, sizeof image.calDueDate);
    // The battery is this logger's: the configure button must not judge another's.
    image.vBatt = logger.vBatt;
    image.battResistance = logger.battResistance;
    image.battPercent = logger.battPercent;
    // The points share the pdf2 area with other image data, so only the size of the table is
    // copied back.
    if (keepPoints)
        std::memcpy(&image.pdf2, &logger.pdf2, sizeof(v7LcdMuCalTable));

    // 4.-5. The template's reassessment and recorded words are not this logger's.
    setBit(image.status2, v7LcdMuStatus2::ReassessmentEnable, false);
    image.reassessmentStart = quint16(0);
    image.reassessmentEnd = quint16(0);
    image.nbRec = quint16(0);
    return true;
}

// Builds the link from two serials: the year folder comes from the serial in the image, the file
// name from log->strSerial. If the latter does not pass isSafeSerial, the title is shown as plain
// text without a link.
void Cv7LcdMu::UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = latin1Text(image.strSerial, sizeof image.strSerial);
    log->strName = latin1Text(image.strName, sizeof image.strName);

    QString year = QStringLiteral("2018");
    const QString& serialImage = log->strSerialImage;
    // The third character gives the year: "9" is 2019, "A" is 2020 and so on up to "F" for 2025.
    // Any other character, or a shorter serial, leaves 2018. The letters and the list of years
    // must stay in step.
    if (serialImage.size() > 2) {
        static const char* const years[] = {"2019", "2020", "2021", "2022", "2023", "2024", "2025"};
        const int i = QStringLiteral("9ABCDEF").indexOf(serialImage.at(2));
        if (i >= 0)
            year = QLatin1String(years[i]);
    }
    QString html = QStringLiteral("Quality Report").toHtmlEscaped();
    if (VendorLink::isSafeSerial(log->strSerial))
        html = VendorLink::anchor(
            VendorLink::document(QStringLiteral("/Quelvo/%1/QualityReport_%2.pdf")
                                     .arg(year, VendorLink::encode(log->strSerial))),
            QStringLiteral("Quality Report"));
    VendorLink::show(ui->m_labelQualityReport, html);
}

// Chooses between two kinds of document by model name and shows the calibration dates. It relies
// on log->strName having been refreshed from the image.
void Cv7LcdMu::UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = latin1Text(image.strSerial, sizeof image.strSerial);
    // This copies the box into the image and not the other way round, so a caller must have set
    // the box for this logger first.
    setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());

    const QString& serial = log->strSerialImage;
    const bool safe = VendorLink::isSafeSerial(serial);
    QString html;
    if (log->strName == QLatin1String("Solvan-R") || log->strName == QLatin1String("Solvan-RE") ||
        log->strName == QLatin1String("Solvan-RH")) {
        bool ok = false;
        // Characters three and four are read as a hexadecimal number. A value of 0x85 or more
        // needs both digits, so the access to the third character below cannot run past the end.
        // Text that is not hexadecimal keeps the general document.
        const int v = serial.mid(2, 2).toInt(&ok, 16);
        QString path = QStringLiteral("/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7LcdMu.pdf");
        if (ok && v >= 0x85 && safe) {
            const QChar c = serial.at(2);
            // The digits 8 and 9 stand for 2018 and 2019, while letters count on from 2010: "A" is
            // 10 and gives 2020.
            const int year = c == QLatin1Char('8')   ? 2018
                             : c == QLatin1Char('9') ? 2019
                                                     : 2010 + QString(c).toInt(nullptr, 16);
            // The general path serves as a pattern: the serial replaces the end of the file name
            // and the year replaces the folder.
            path.replace(QLatin1String("v7LcdMu"), VendorLink::encode(serial));
            path.replace(QLatin1String("calCert"), QString::asprintf("%04d", year));
        }
        html = VendorLink::anchor(VendorLink::document(path), QStringLiteral("Statement of Accuracy"));
    } else if (safe) {
        html = VendorLink::anchor(
            VendorLink::document(QStringLiteral("/Brelvana/calCert/CalCert_%1_Latest.pdf").arg(VendorLink::encode(serial))),
            QStringLiteral("Calibration Report"));
    } else {
        html = QStringLiteral("Calibration Report").toHtmlEscaped();
    }
    VendorLink::show(ui->m_labelCalCert, html);

    // A date editor ignores an invalid date and would keep the previous logger's; a logger
    // without the date shows the editor's minimum instead, which read-back leaves alone.
    const auto showDate = [](QDateEdit* edit, const quint8* field) {
        const QDate date(2000 + field[2], field[1], field[0]);
        // storeDate in PopulateLogFromControls relies on this minimum as its sign for a missing
        // date, so the two must be changed together.
        edit->setDate(date.isValid() ? date : edit->minimumDate());
    };
    showDate(ui->m_dateEditConfCalDate, image.calDate);
    showDate(ui->m_dateEditConfCalDue, image.calDueDate);
}

// Returns the model name followed by one line for each table row whose bit is set in the sensor
// word; with no known bit set, it is the name alone. UpdateControls uses it as the tooltip of the
// sensor button.
QString Cv7LcdMu::GetSensorInfo() const
{
    struct Line
    {
        quint16 bit;
        const char* label;
        const char* sensor;
        const char* range;
    };
    // Rows appear in the order of this table. Bit 3 has two rows because that sensor measures both
    // temperature and humidity, so the loop must not stop at the first match.
    static const Line lines[] = {
        {1u << 2, "Temperature Int.:", "STS40 - Accuracy:\u00b10.2\u00b0C", "Range:-40 +80\u00b0C"},
        {1u << 6, "Temperature Ext.:", "STS40 - Accuracy:\u00b10.2\u00b0C", "Range:-40 +130\u00b0C"},
        {1u << 3, "Temperature Int.:", "SHT40 - Accuracy:\u00b10.2\u00b0C\t\t", "Range:-40 +80\u00b0C"},
        {1u << 3, "Humidity Int.:", "SHT40 - Accuracy:\u00b11.8%R.H.", "Range:0 +100%"},
        {1u << 0, "Temperature Int.:", "NTC - Accuracy:\u00b10.3\u00b0C", "Range:-40 +80\u00b0C"},
        {1u << 1, "Temperature Ext.:", "NTC - Accuracy:\u00b10.3\u00b0C", "Range:-40 +130\u00b0C"},
        {1u << 4, "Temperature Ext.:", "RTD - Accuracy:\u00b10.5\u00b0C", "Range:-200 +200\u00b0C"},
    };
    QString text = latin1Text(image.strName, sizeof image.strName);
    const quint16 sensor = image.sensor;
    for (const Line& l : lines)
        if (sensor & l.bit)
            text += QStringLiteral("\r\n") + QString::fromUtf8(l.label) + QLatin1Char('\t') +
                    QString::fromUtf8(l.sensor) + QLatin1Char('\t') + QString::fromUtf8(l.range);
    return text;
}
