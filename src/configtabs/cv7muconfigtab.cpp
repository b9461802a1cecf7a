/*
 * Moves a logger's configuration between its in-memory image and the widgets of the configuration
 * tab, in both directions. UpdateControls fills the tab through a fixed sequence of helpers,
 * because some of them change the image or the log that later ones read. PopulateLogFromControls
 * goes the other way and writes the widgets back into the image, undoing the same unit
 * conversions. Showing is not read-only: it can clear the start delay and rewrite sensor ranges in
 * the image, and it copies the image's name and serial into the log. The channel bits in the
 * status are read here but not edited, and they decide which pages and alarms apply.
 */
#include "cv7mu.h"

#include "clock.h"
#include "cmainapp.h"
#include "configtab.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"

#include <cstring>

// ---------------------------------------------------------------------------
// Configuration tab: display, links

namespace {

using CT = ConfigTab;

// Masks for image.status. Display and write-back share them, so a changed position affects both
// directions at once.
constexpr quint32 StatusStartAtTime = 1u << 3;
constexpr quint32 StatusStopAtTime = 1u << 4;
constexpr quint32 StatusStartOnTemp = 1u << 10;
// Tied to the order of the start temperature combo box: a set bit is index 0, a clear bit is index
// 1.
constexpr quint32 StatusStartTempDirection = 1u << 11;
constexpr quint32 StatusManualRestart = 1u << 13;
constexpr quint32 StatusManualResetAlarms = 1u << 15;
constexpr quint32 StatusLedOnDemand = 1u << 28;
// This mask and the next apply to a channel's alarm word, not to the status. Bit 14 on intTemp
// disables the adjustment buttons; bit 15 on either channel lets the stored coefficients be
// printed.
constexpr quint16 AlarmRawCounts = 1u << 14;
constexpr quint16 AlarmCalibrated = 1u << 15;

}  // namespace

// The model is judged twice: htEntry from the log's name at entry, ht from the image's name. They
// can differ on the first refresh after another image is loaded, because showIdentity later
// overwrites log->strName. Keep htEntry computed before that call.
void Cv7Mu::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    // The logger password is not edited here; it still echoes as a password.
    ui->m_labelPassword->hide();
    ui->m_lineEditConfPassword->hide();
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    ui->m_pushButtonConfPassword->hide();

    // Model flags from the recording's name as it was at entry.
    const bool htEntry = IsHighTemperature(log->strName);

    const quint16 tripNb = image.tripNb;
    const quint16 tripMax = image.tripMax;
    // A maximum of 0xFFFF counts as no limit here. Otherwise trips 0 to tripMax - 1 leave one
    // free: 2 of 3 is allowed, 3 of 3 is not.
    const bool tripLeft = tripMax == 0xFFFF || tripNb < tripMax;
    // Provisional state; showProgrammingButtons sets this action again once the battery and start
    // conditions are known.
    ui->m_actionProgramLogger->setEnabled(tripLeft);

    // Shown for all models first; showChannelPages hides it again for a high-temperature one.
    ui->m_checkBoxConfLedOnDemand->show();
    ui->m_checkBoxConfLcdAlwaysOn->hide();
    ui->m_checkBoxConfLoopMode->hide();
    ui->m_checkBoxConfStatementOfAccuracy->show();

    // Runs before setSensorRanges, so for a high-temperature name the editors take the limits the
    // image holds at entry.
    showAlarmRanges(ui, htEntry);

    // The ambient page follows the high-temperature rule for every such name. The
    // status is read before the pages change it.
    const QString model = CT::latin1Text(image.strName, sizeof image.strName);
    const bool ht = IsHighTemperature(model);
    // Never true together with ht, so the helpers can treat the two as separate cases.
    const bool sixth = !ht && image.hardware >= 6;
    // A copy, because showChannelPages may clear StartDelay in image.status. Code that needs the
    // bit after that change must read the image, not this copy.
    const quint32 status = image.status;
    showChannelPages(ui, status, ht, sixth);
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(int(quint32(image.interval)), int(log->nbWordPerRec)));
    setSensorRanges(status, sixth);
    // Must precede showTripsAndProduction, which copies the firmware version text set here.
    showIdentity(ui, log, model);
    showAlarmLevels(ui, ht);
    showStartAndStop(ui, log, status, ht, tripMax);
    showMemory(ui);
    showLoggerCalibration(ui, htEntry);
    showBatteryAndSensor(ui, log, ht);
    showProgrammingButtons(ui, ht, sixth, tripNb, tripMax, tripLeft);
    showTripsAndProduction(ui, tripNb, tripMax);

    // Calibration report lists.
    ui->m_tableWidgetCalRepLoggerList->setVisible(log->flagTemp || htEntry);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(!htEntry && log->flagHum);
    UpdateQualityReportLink(ui, log);
    UpdateCalCertLink(ui, log);
    // Password: masked, never logged.
    CT::showPassword(ui, image.strPassword, sizeof image.strPassword);
    showReassessment(ui, log);
    ui->m_lineEditAddEditText2Graph->setText(comment);
}

// Sets limits only. The levels follow in showAlarmLevels, after the pages are laid out and the
// sensor ranges updated.
void Cv7Mu::showAlarmRanges(Ui::MainWindow* ui, bool htEntry)
{
    const bool fahrenheit = !displayCelsius();
    const auto display = [fahrenheit](double celsius) { return CT::toDisplay(celsius, fahrenheit); };
    // Alarm ranges.
    const CT::AlarmEditors temp = CT::tempEditors(ui);
    const CT::AlarmEditors hum = CT::humEditors(ui);
    const CT::AlarmEditors ext = CT::extEditors(ui);
    if (htEntry) {
        const double low = display(image.intTemp.rangeLow);
        const double high = display(image.intTemp.rangeHigh);
        CT::setRanges(temp, low, high);
        CT::setRanges(ext, low, high);
    } else {
        // Only the upper limit depends on the unit: 80 °C is 80 * 1.8 + 32 = 176 °F, while -40 is
        // the same temperature on both scales.
        CT::setRanges(temp, -40, fahrenheit ? 176 : 80);
    }
    // Humidity is a percentage, so the temperature unit does not affect it.
    CT::setRanges(hum, 0, 100);
}

// Channel pages and their layout by model; a high-temperature model starts without a delay.
void Cv7Mu::showChannelPages(Ui::MainWindow* ui, quint32 status, bool ht, bool sixth)
{
    QTabWidget* tabs = ui->m_tabWidgetAlarm;
    const auto setTabOn = [tabs](QWidget* page, bool on) { ConfigTab::setPageOn(tabs, page, on); };
    // A humidity channel also turns this page on. High-temperature models and hardware 6 or later
    // get it whatever the channel bits say.
    setTabOn(ui->m_tabIntTemp,
             (status & (v7MuStatus::TempChannel | v7MuStatus::HumChannel)) || ht || sixth);
    setTabOn(ui->m_tabIntHum, (status & v7MuStatus::HumChannel) && !ht);
    setTabOn(ui->m_tabExtTemp, (status & v7MuStatus::ExtTempChannel) || ht);

    // Page layout by model.
    const int humTab = tabs->indexOf(ui->m_tabIntHum);
    // indexOf returns -1 for a page that is not in the tab widget, hence the check before each
    // index is used.
    if (humTab >= 0)
        tabs->setTabVisible(humTab, !ht);
    const int intTab = tabs->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        tabs->setTabText(intTab, ht ? tr("Ext. Temp.") : tr("Int. Temp."));
    const int extTab = tabs->indexOf(ui->m_tabExtTemp);
    if (ht && extTab >= 0)
        tabs->setTabText(extTab, tr("Ambient Temp."));
    ui->m_checkBoxConfStartDelay->setEnabled(!ht);
    ui->m_dateTimeEditConfStartDelay->setEnabled(!ht);
    // Changes the image itself, not just the view, so the start delay box, which reads the live
    // status, comes up unchecked.
    if (ht)
        image.status = image.status & ~quint32(v7MuStatus::StartDelay);
    // For other models showStartAndStop then narrows the restart box by trip count and the alarm
    // reset box by firmware.
    ui->m_checkBoxConfManualRestartEnable->setVisible(!ht);
    ui->m_checkBoxConfStopButtonEnable->setVisible(!ht);
    ui->m_checkBoxConfLedOnDemand->setVisible(!ht);
    ui->m_checkBoxConfManualResetAlarms->setVisible(!ht);
}

// The temperature bit wins: with both channel bits set, the humidity range stays untouched. With
// neither bit set, hardware 6 or later still gets the temperature range, and older hardware keeps
// what the image holds.
void Cv7Mu::setSensorRanges(quint32 status, bool sixth)
{
    // Sensor ranges of the image.
    if ((status & v7MuStatus::TempChannel) || (!(status & v7MuStatus::HumChannel) && sixth)) {
        image.intTemp.rangeLow = qint16(-40);
        image.intTemp.rangeHigh = qint16(80);
    } else if (status & v7MuStatus::HumChannel) {
        image.intTemp.rangeLow = qint16(-40);
        image.intTemp.rangeHigh = qint16(80);
        image.intHum.rangeLow = qint16(0);
        image.intHum.rangeHigh = qint16(100);
    }
}

void Cv7Mu::showIdentity(Ui::MainWindow* ui, loggerStruct* log, const QString& model)
{
    // Identity.
    const QString serial = CT::latin1Text(image.strSerial, sizeof image.strSerial);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(
        CT::latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription));
    // The firmware number is padded to two digits, so hardware 6 with firmware 2 reads "6.02", and
    // a letter b makes it "6.02b".
    QString version = QString::asprintf("%d.%02d", image.hardware, image.firmware);
    if (image.firmwareLetter != 0)
        version += QChar(image.firmwareLetter);
    ui->m_lineEditConfFirmwareVersion->setText(version);
    // From here on the log carries the image's serial and name, so a later test on log->strName no
    // longer sees the name from entry.
    log->strSerialImage = serial;
    log->strName = model;
}

void Cv7Mu::showAlarmLevels(Ui::MainWindow* ui, bool ht)
{
    const bool fahrenheit = !displayCelsius();
    const CT::AlarmEditors temp = CT::tempEditors(ui);
    const CT::AlarmEditors hum = CT::humEditors(ui);
    const CT::AlarmEditors ext = CT::extEditors(ui);
    // Alarms: the second channel is humidity, or the ambient temperature.
    const qint64 interval = image.interval;
    // The interval goes along because alarm delays are stored as sample counts and need it to
    // become times.
    CT::showAlarms(temp, image.intTemp, interval, fahrenheit);
    if (ht)
        CT::showAlarms(ext, image.intHum, interval, fahrenheit);
    else
        CT::showAlarms(hum, image.intHum, interval, false);
}

void Cv7Mu::showStartAndStop(Ui::MainWindow* ui, loggerStruct* log, quint32 status, bool ht, quint16 tripMax)
{
    const bool fahrenheit = !displayCelsius();
    const auto display = [fahrenheit](double celsius) { return CT::toDisplay(celsius, fahrenheit); };
    // Start and stop options.
    ui->m_checkBoxConfStartTime->setChecked(status & StatusStartAtTime);
    // Reads the live status rather than the copy, so that a bit cleared by showChannelPages shows
    // as off.
    ui->m_checkBoxConfStartDelay->setChecked(image.status & v7MuStatus::StartDelay);
    ui->m_checkBoxConfStartTemp->setChecked(status & StatusStartOnTemp);
    ui->m_checkBoxConfStopTime->setChecked(status & StatusStopAtTime);
    ui->m_checkBoxConfStopDelay->setChecked(status & v7MuStatus::StopDelay);
    ui->m_checkBoxConfStopButtonEnable->setChecked(status & v7MuStatus::StopButton);
    ui->m_checkBoxConfLedOnDemand->setChecked(status & StatusLedOnDemand);
    if (!ht) {
        // Manual restart is offered only when the logger allows at least two trips.
        ui->m_checkBoxConfManualRestartEnable->setVisible(tripMax >= 2);
        const bool resetAlarms = image.firmwareWord() >= 0x302;
        ui->m_checkBoxConfManualResetAlarms->setVisible(resetAlarms);
        if (resetAlarms)
            ui->m_checkBoxConfManualResetAlarms->setChecked(status & StatusManualResetAlarms);
    }
    ui->m_checkBoxConfManualRestartEnable->setChecked(status & StatusManualRestart);
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(image.intTemp.alarm & AlarmStatementOfAccuracy);

    // Durations.
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(qint32(quint32(image.startDelay))));
    // A stored delay that lands beyond 2099 is treated as unusable: both the image and the control
    // go back to zero, so a later write-back does not carry it along.
    if (ui->m_dateTimeEditConfStartDelay->dateTime().date().year() > 2099) {
        image.startDelay = 0u;
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(CT::durationOrigin(), QTime(0, 0)));
    }
    // Kept in the object as well as shown; PopulateLogFromControls replaces it only when it stores
    // a new stop delay.
    stopDelayText = ImageStopDelayText(log);
    CT::showStopDelay(ui->m_dateTimeEditConfStopDelay, stopDelayText);
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(qint32(quint32(image.interval))));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(image.startRtcc));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(image.stopRtcc));
    // Stored in minutes, shown as a time of day: 90 becomes 5400 seconds, or 01:30.
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(CT::timeOfDay(qint64(qint16(quint16(image.startTempDelay))) * 60));

    // Start on temperature.
    ui->m_spinBoxConfStartTemp->setRange(-40.0, fahrenheit ? 176.0 : 80.0);
    // The threshold is in hundredths of a degree Celsius: 5000 is 50 °C, or 122 °F on a Fahrenheit
    // display. Dividing by 100.0 keeps the fraction.
    ui->m_spinBoxConfStartTemp->setValue(display(image.startTempThreshold / 100.0));
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & StatusStartTempDirection) ? 0 : 1);
}

void Cv7Mu::showMemory(Ui::MainWindow* ui)
{
    // Memory.
    const quint32 count = image.nbRec;
    const quint32 capacity = image.nbRecMax;
    // The maximum goes first because a progress bar ignores a value outside its current range.
    ui->m_progressBarMem->setMaximum(int(capacity));
    ui->m_progressBarMem->setValue(int(count));
    QString memory = tr("Memory Used:");
    // Guards the division; with zero capacity the label stays without figures. The percentage is
    // rounded down: 1234 of 32000 gives 123400 / 32000 = 3.
    if (capacity != 0)
        memory += QString::asprintf(" %u%% %u/%u", count * 100 / capacity, count, capacity);
    ui->m_labelProgressBar->setText(memory);
}

void Cv7Mu::showLoggerCalibration(Ui::MainWindow* ui, bool htEntry)
{
    // Calibration held in the logger.
    const bool raw = image.intTemp.alarm & AlarmRawCounts;
    // Adjustment is blocked while the temperature channel is flagged as holding raw counts.
    ui->m_pushButtonCalRepAdj->setEnabled(!raw);
    ui->m_pushButtonCalRepAuto->setEnabled(!raw);
    MainWindow* window = ConfigTab::windowOf(host);
    const bool humCal = image.intHum.alarm & AlarmCalibrated;
    // One calibrated channel is enough, so the temperature coefficients are also printed when only
    // the second channel carries the flag.
    if (window && ((image.intTemp.alarm & AlarmCalibrated) || humCal)) {
        window->SetTextCalInfo(QString());
        window->SetTextCalInfo(tr("Logger's content for Temperature:"));
        for (int i = 0; i < 6; ++i)
            window->SetTextCalInfo(QString::asprintf("c%d=%13.12f", i, double(image.intTemp.calibCoef[i])));
        // The second channel's coefficients sit in intHum for both kinds of model. A
        // high-temperature logger uses six, like the first channel; humidity uses a straight line
        // with the slope in [1] and the offset in [0], so 1.5 and 0.98 in [0] and [1] print as
        // y=0.980000x+1.500000.
        if (htEntry) {
            window->SetTextCalInfo(tr("Logger's content for Ambient:"));
            for (int i = 0; i < 6; ++i)
                window->SetTextCalInfo(QString::asprintf("c%d=%13.12f", i, double(image.intHum.calibCoef[i])));
        } else if (humCal) {
            window->SetTextCalInfo(tr("Logger's content for Humidity:"));
            window->SetTextCalInfo(
                QString::asprintf("y=%fx+%f", double(image.intHum.calibCoef[1]), double(image.intHum.calibCoef[0])));
        }
    }
}

void Cv7Mu::showBatteryAndSensor(Ui::MainWindow* ui, loggerStruct* log, bool ht)
{
    // Battery and sensor.
    const int vBatt = image.vBatt;
    // The second level, 280, is also the limit below which showProgrammingButtons refuses to
    // configure.
    CT::showBattery(ui->m_labelBatt, vBatt, {290, 280, 270, 260});
    if (ht || log->firmware >= 0x600) {
        ui->m_pushButtonSensor->show();
        ui->m_pushButtonSensor->setToolTip(GetSensorInfo());
    } else {
        ui->m_pushButtonSensor->hide();
    }
}

// Trips are checked before the battery, so a logger with no trips left says so even when its
// battery is also low. The start condition affects only the enabled state: the caption can read
// "Configure" while the button is disabled.
void Cv7Mu::showProgrammingButtons(Ui::MainWindow* ui, bool ht, bool sixth, quint16 tripNb, quint16 tripMax,
                                   bool tripLeft)
{
    const int vBatt = image.vBatt;
    // Programming buttons.
    bool start = CT::startCondition(ui);
    QString caption;
    if (tripNb >= tripMax) {
        caption = tr("No more trip available.");
        start = false;
    } else if (vBatt >= 280) {
        // Hardware below 6 shows the voltage alone; later hardware and high-temperature models add
        // the resistance and percentage.
        caption = tr("Configure") + QLatin1Char(' ') +
                  (!ht && !sixth && image.hardware < 6
                       ? CT::volts(vBatt)
                       : CT::voltsAndResistance(vBatt, image.battResistance, image.battPercent));
    } else {
        caption = tr("Low Batt.") + CT::volts(vBatt);
        start = false;
    }
    ui->m_pushButtonConfigureLogger->setText(caption);
    ui->m_pushButtonConfigureLogger->setEnabled(start);
    ui->m_pushButtonStartStopLogger->setEnabled(start);
    // Final state of the action, replacing the one set at the start of UpdateControls.
    ui->m_actionProgramLogger->setEnabled(start && tripLeft);
}

void Cv7Mu::showTripsAndProduction(Ui::MainWindow* ui, quint16 tripNb, quint16 tripMax)
{
    // Trips.
    ui->m_lineEditConfCurrentTrip->setText(QString::number(tripNb));
    ui->m_lineEditConfMaxTrip->setText(QString::number(tripMax));

    // Production labels while a production run is going.
    const int step = ConfigTab::productionStep(host);
    // Outside steps 1 to 809 the production labels keep their previous text.
    if (step >= 1 && step <= 809) {
        ui->m_labelProdNbReset->setText(QString::number(image.nbReset()));
        ui->m_labelProdNbRec->setText(QString::number(quint32(image.nbRec)));
        ui->m_labelProdBatt->setText(QString::number(image.battPercent));
        ui->m_labelProdVersion->setText(ui->m_lineEditConfFirmwareVersion->text());
    }
}

void Cv7Mu::showReassessment(Ui::MainWindow* ui, loggerStruct* log)
{
    MainWindow* window = ConfigTab::windowOf(host);
    // Reassessment window.
    const bool reassess = image.status2 & 1u;
    // The window limits are sample offsets, and zero means that end is not set, so its box stays
    // unchecked even with the window on.
    ui->m_checkBoxReassessmentStart->setChecked(reassess && image.reassessmentStart != 0);
    ui->m_checkBoxReassessmentStop->setChecked(reassess && image.reassessmentEnd != 0);
    if (reassess) {
        // Offset times interval gives seconds after the start: sample 10 at 300 seconds is 3000
        // seconds, or 50 minutes. The offset is widened to 64 bits first so that the product
        // cannot overflow 32 bits.
        CT::setGuarded(window, ui->m_dateTimeEditReassessmentStart,
                       log->startDateTime.addSecs(qint64(image.reassessmentStart) * image.interval));
        CT::setGuarded(window, ui->m_dateTimeEditReassessmentStop,
                       log->startDateTime.addSecs(qint64(image.reassessmentEnd) * image.interval));
    }
}

// Copies serial and name from the image first, so the link does not depend on showIdentity having
// run.
void Cv7Mu::UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = CT::latin1Text(image.strSerial, sizeof image.strSerial);
    log->strName = CT::latin1Text(image.strName, sizeof image.strName);
    VendorLink::show(ui->m_labelQualityReport, VendorLink::qualityReport(log->strSerialImage, log->strSerial));
}

void Cv7Mu::UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = CT::latin1Text(image.strSerial, sizeof image.strSerial);
    log->strName = CT::latin1Text(image.strName, sizeof image.strName);
    const QString& serial = log->strSerialImage;
    const QString& name = log->strName;
    // All conditions must hold: the accuracy flag, a listed model name, a serial starting with
    // "1M" and a production number of at least 0x85. A number of 0x84 falls back to the
    // calibration report link.
    const bool statement = (image.intTemp.alarm & AlarmStatementOfAccuracy) &&
                           (name == QLatin1String("SolvanOne") || name.startsWith(QLatin1String("SolvanMu")) ||
                            name.startsWith(QLatin1String("Solvan-T"))) &&
                           serial.startsWith(QLatin1String("1M")) && VendorLink::productionNumber(serial) >= 0x85;
    VendorLink::show(ui->m_labelCalCert, statement ? VendorLink::statementOfAccuracy(serial, QStringLiteral("v7"), true)
                                                   : VendorLink::calibrationReport(serial));
    CT::showDate(ui->m_dateEditConfCalDate, image.calDate);
    CT::showDate(ui->m_dateEditConfCalDue, image.calDueDate);
}

// ---------------------------------------------------------------------------
// Configuration from the tab

namespace {

constexpr quint16 AlarmWritten = 1u << 7;

}  // namespace

// The order matters: the name comes first because the model test depends on it, then the interval,
// which the alarms and the stop delay are scaled by. Channel bits and sensor data are taken from
// the image as they stand.
void Cv7Mu::PopulateLogFromControls(Ui::MainWindow* ui, int)
{
    const bool fahrenheit = !displayCelsius();

    // 1. Identity as Latin-1, cut to the image's fields.
    WriteImageText(image.strName, ui->m_lineEditConfDeviceName->text().toLatin1());
    WriteImageText(image.strSerial, ui->m_lineEditConfDeviceSerial->text().toLatin1());
    WriteImageText(image.strDeviceDescription, ui->m_lineEditConfDeviceDescription->text().toLatin1());
    // Read back from the image, so the model tests below see the name as stored after cutting, not
    // as typed.
    const QString model = CT::latin1Text(image.strName, sizeof image.strName);

    // 2.
    image.configMark = 2;
    image.intTemp.alarm |= AlarmWritten;

    // 3.-6. Alarms; delays are kept in samples, so they need an interval.
    image.interval = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    const int interval = int(quint32(image.interval));
    CT::readAlarms(CT::tempEditors(ui), image.intTemp, interval, fahrenheit);
    // At most one page writes intHum, and the humidity bit takes priority over the model name. If
    // neither applies, intHum keeps its alarms.
    if (image.status & v7MuStatus::HumChannel)
        CT::readAlarms(CT::humEditors(ui), image.intHum, interval, false);
    else if (IsHighTemperature(model))
        CT::readAlarms(CT::extEditors(ui), image.intHum, interval, fahrenheit);

    // 7.
    image.startDelay = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));

    // 8. Stop delay in recorded words.
    const quint32 status = image.status;
    // Words per sample by channel bits: humidity counts two, and a temperature bit takes
    // precedence with one.
    const quint32 base = (status & (v7MuStatus::TempChannel | v7MuStatus::ExtTempChannel)) ? 1
                         : (status & v7MuStatus::HumChannel)                              ? 2
                         : (status & v7MuStatus::OneWordChannel)                          ? 1
                                                                                          : 0;
    quint32 words = base;
    // The sensor data refines the count. A high-temperature logger adds up its two channels; other
    // models with hardware 6 or later go by the fitted sensors alone and ignore the channel bits.
    if (IsHighTemperature(model))
        words = ((image.sensor & v7MuSensor::Sts40) ? 1 : base) + ((image.sensorHum() & v7MuSensor::Sts40) ? 1 : 0);
    else if (image.hardware >= 6)
        words = (image.sensorHum() & v7MuSensor::Sht40) ? 2 : (image.sensor & v7MuSensor::Sts40) ? 1 : 0;
    QDateTime duration;
    QString text;
    // An unreadable text keeps the stop delay rather than storing zero.
    if (interval != 0 && CT::readStopDelay(ui->m_dateTimeEditConfStopDelay, languageIndex(), &duration, &text)) {
        // One hour at a 60 second interval with two words per sample gives 3600 * 2 / 60 = 120
        // words. Multiplying before dividing keeps part samples: 90 seconds gives 3 words, whereas
        // dividing first would give 2.
        image.stopDelay = quint32(DateTimeControl2Sec(duration) * qint32(words) / interval);
        stopDelayText = text;
    }

    // 9.
    image.startRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    image.stopRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());

    // 10. Options.
    CT::setBit(image.status, v7MuStatus::StartDelay, ui->m_checkBoxConfStartDelay->isChecked());
    CT::setBit(image.status, StatusStartOnTemp, ui->m_checkBoxConfStartTemp->isChecked());
    CT::setBit(image.status, v7MuStatus::StopDelay, ui->m_checkBoxConfStopDelay->isChecked());
    CT::setBit(image.status, StatusStartAtTime, ui->m_checkBoxConfStartTime->isChecked());
    CT::setBit(image.status, StatusStopAtTime, ui->m_checkBoxConfStopTime->isChecked());
    CT::setBit(image.status, v7MuStatus::StopButton, ui->m_checkBoxConfStopButtonEnable->isChecked());
    CT::setBit(image.status, StatusLedOnDemand, ui->m_checkBoxConfLedOnDemand->isChecked());
    CT::setBit(image.status, StatusManualRestart, ui->m_checkBoxConfManualRestartEnable->isChecked());
    CT::setBit(image.status, StatusManualResetAlarms, ui->m_checkBoxConfManualResetAlarms->isChecked());
    CT::setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());

    // 11. Start on temperature.
    QDateTimeEdit* tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    // Pins the date to the origin, since only the time of day counts here.
    tempDelay->setDate(CT::durationOrigin());
    const QTime delayTime = tempDelay->time();
    // Whole minutes, seconds dropped: 01:30 is stored as 90, and the largest value, 23:59, is
    // 1439.
    image.startTempDelay = quint16(delayTime.hour() * 60 + delayTime.minute());
    // Converted to Celsius before scaling, the reverse of showStartAndStop: 122 °F becomes 50 °C
    // and is stored as 5000.
    image.startTempThreshold = CT::toHundredths(CT::toCelsius(ui->m_spinBoxConfStartTemp->value(), fahrenheit));
    CT::setBit(image.status, StatusStartTempDirection, ui->m_comboBoxConfStartTemp->currentIndex() == 0);

    // 12.
    CT::storeDate(image.calDate, ui->m_dateEditConfCalDate);
    CT::storeDate(image.calDueDate, ui->m_dateEditConfCalDue);

    // 13. Trips (0 when not a number).
    image.tripNb = ui->m_lineEditConfCurrentTrip->text().toUShort();
    image.tripMax = ui->m_lineEditConfMaxTrip->text().toUShort();

    // 14. Password: the whole field is rewritten, so no byte of an older one stays.
    CT::storePassword(image.strPassword, ui->m_lineEditConfPassword->text());
}
