/*
 * Shows a logger's memory image on the configuration tab, reads the edited tab back into the image
 * and builds its document links, for a family with temperature, humidity and external sensors.
 * UpdateControls runs the show helpers in an order they depend on: the interval is corrected and
 * ranges are set before values, and check boxes are filled before the code that tests them.
 * PopulateLogFromControls reverses this, storing Celsius values whatever the display unit.
 * ConfigTab supplies the conversions and editor groups, and VendorLink the links. SetByEveryFill
 * lists widget properties that each fill sets anew.
 */
#include "cv7lcdmu.h"

#include "clock.h"
#include "configtab.h"
#include "cmainapp.h"
#include "imagetext.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"
#include "mainwindow.h"

#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------
// Configuration tab: display, read-back, links

namespace {

// Bits of the sensor, alarm and LCD configuration words used by the tab.
constexpr quint16 SensorStsExt = 1u << 6;
// When set, calibCoef[0] holds the offset entered by the user, and showUserOffsets displays it.
constexpr quint16 AlarmUserOffset = 1u << 4;
// Follows the statement check box in both directions; storing a user offset sets it as well.
constexpr quint16 AlarmStatementOfAccuracy = 1u << 5;
// Set by every read-back of the tab, and not cleared in these methods.
constexpr quint16 AlarmWritten = 1u << 7;
// While this is set, the adjust and auto calibration buttons are switched off.
constexpr quint16 AlarmRawCounts = 1u << 14;
// Marks a channel whose coefficients showLoggerCalibration writes to the calibration text.
constexpr quint16 AlarmCalibrated = 1u << 15;
// Has the opposite sense of its check box, so it is negated both on display and on read-back.
constexpr quint16 FlagDisplayNotAlwaysOn = 1u << 11;

}  // namespace

// Several helpers depend on earlier ones. showPasswordRowAndLcdOptions may replace the interval,
// so it comes before everything that uses it. showAlarmRanges precedes showAlarms, showIdentity
// supplies the version text for showMemoryAndTrips, and showStartAndStop sets the boxes needed by
// UpdateCalCertLink and showConfigureButton.
void Cv7LcdMu::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    // Read once: the editors' change handlers may write the image while it is shown.
    const quint32 status = image.status;
    const quint32 status2 = image.status2;
    const quint16 sensor = image.sensor;
    const QString model = ConfigTab::latin1Text(image.strName, sizeof image.strName);

    const quint16 fwWord = showPasswordRowAndLcdOptions(ui, log);
    showAlarmRanges(ui, model);
    showChannelTabs(ui, log, status, sensor);
    showModelOptions(ui, log, fwWord);
    setSensorRanges(status, sensor, model);
    showIdentity(ui, log, model);
    // The last argument asks for Fahrenheit. Humidity passes false because its percentages have no
    // second unit.
    ConfigTab::showAlarms(ConfigTab::tempEditors(ui), image.intTemp, image.interval, !displayCelsius());
    ConfigTab::showAlarms(ConfigTab::humEditors(ui), image.intHum, image.interval, false);
    showStartAndStop(ui, log, status, status2);
    showMemoryAndTrips(ui);
    // The calibration lists follow the channel flags of the log record, not the status word of the
    // image.
    ui->m_tableWidgetCalRepLoggerList->setVisible(log->flagTemp);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(log->flagHum);
    UpdateQualityReportLink(ui, log);
    UpdateCalCertLink(ui, log);
    showLoggerCalibration(ui);
    showBatteryAndSensor(ui, log);
    showConfigureButton(ui);
    ConfigTab::showPassword(ui, image.strPassword, sizeof image.strPassword);
    showUserOffsets(ui, status);
    showReassessment(ui, log, status2);
    ui->m_lineEditAddEditText2Graph->setText(comment);
    showRtdControls(ui);
}

// Keep in step with UpdateControls: only what it sets on every path, to a value that does
// not hang on what the widget showed before.
QList<QPair<QWidget*, QByteArray>> Cv7LcdMu::SetByEveryFill(Ui::MainWindow* ui)
{
    // Each entry pairs a widget with the name of one Qt property. The memory label, for example,
    // is absent because showMemoryAndTrips writes it only when nbRecMax is not zero.
    QList<QPair<QWidget*, QByteArray>> sets;
    // Spin boxes and sliders are listed by their limits alone, which showAlarmRanges sets for both
    // groups on each fill.
    for (const ConfigTab::AlarmEditors& e : {ConfigTab::tempEditors(ui), ConfigTab::humEditors(ui)}) {
        for (int k = 0; k < 4; ++k) {
            for (QWidget* w : {static_cast<QWidget*>(e.spin[k]), static_cast<QWidget*>(e.slider[k])})
                sets << qMakePair(w, QByteArray("minimum")) << qMakePair(w, QByteArray("maximum"));
        }
    }
    // showStartAndStop sets this range on each fill, for either display unit.
    sets << qMakePair<QWidget*>(ui->m_spinBoxConfStartTemp, QByteArray("minimum"))
         << qMakePair<QWidget*>(ui->m_spinBoxConfStartTemp, QByteArray("maximum"));
    // A valid time on the durations' day: a time-only editor takes that day as its range.
    for (const char* name : {"minimumDateTime", "maximumDateTime", "dateTime"})
        sets << qMakePair<QWidget*>(ui->m_dateTimeEditConfStopDelay, QByteArray(name));
    // These texts are written on each path of the fill. The caption of the configure button
    // qualifies because each branch of showConfigureButton ends in the same setText.
    for (QWidget* w : {static_cast<QWidget*>(ui->m_lineEditConfDeviceName), static_cast<QWidget*>(ui->m_lineEditConfDeviceSerial),
                       static_cast<QWidget*>(ui->m_lineEditConfDeviceDescription),
                       static_cast<QWidget*>(ui->m_lineEditConfFirmwareVersion),
                       static_cast<QWidget*>(ui->m_lineEditConfCurrentTrip), static_cast<QWidget*>(ui->m_lineEditConfMaxTrip),
                       static_cast<QWidget*>(ui->m_labelConfDurationMax), static_cast<QWidget*>(ui->m_labelQualityReport),
                       static_cast<QWidget*>(ui->m_labelCalCert), static_cast<QWidget*>(ui->m_pushButtonConfigureLogger)})
        sets << qMakePair(w, QByteArray("text"));
    return sets;
}

// The LCD options shown by firmware; the firmware word is returned for the options after.
quint16 Cv7LcdMu::showPasswordRowAndLcdOptions(Ui::MainWindow* ui, loggerStruct* log)
{
    // Password row, statement of accuracy, LCD options by firmware.
    ui->m_labelPassword->show();
    // The row is shown and masked here, while its text is filled later by showPassword.
    ui->m_lineEditConfPassword->show();
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    ui->m_pushButtonConfPassword->show();
    ui->m_checkBoxConfStatementOfAccuracy->show();
    // An interval above one day (86400 seconds) is replaced by 300 seconds in the image itself, so
    // the later helpers and the interval editor all work with the corrected value.
    if (image.interval > 86400)
        image.interval = 300;
    const quint16 fwWord = image.firmwareWord();
    // The menu button depends on the firmware word from the image, with one hardware and firmware
    // pair let through separately. The option below tests the firmware number of the log record
    // instead.
    ui->m_pushButtonConfLcdMenu->setVisible(fwWord >= 280 || (image.hardware == 1 && image.firmware == 1));
    ui->m_checkBoxConfLcdAlwaysOn->setVisible(log->firmware >= 1287);
    return fwWord;
}

// Alarm editor ranges of the model, in the display unit.
void Cv7LcdMu::showAlarmRanges(Ui::MainWindow* ui, const QString& model)
{
    // Picks one pair of limits by model name and applies it in the display unit. The first
    // matching branch wins.
    const bool celsius = displayCelsius();
    // Both units are written out, and each pair is the same temperature: -90 C is -130 F, 130 C is
    // 266 F and 200 C is 392 F. A change to one limit needs the matching change in the other unit.
    // A name that matches no branch keeps -40 to 80 C.
    int lowC = -40, highC = 80, lowF = -40, highF = 176;
    if (ConfigTab::containsAny(model, {"LcdMuEL", "LcdMuEC"}))
        lowC = -90, highC = 40, lowF = -130, highF = 104;
    else if (ConfigTab::containsAny(model, {"LcdMuC", "Solvan-D"}))
        lowC = -200, highC = 130, lowF = -328, highF = 266;
    else if (ConfigTab::containsAny(model, {"nano KC", "nano KB"}))
        lowC = -200, highC = 200, lowF = -328, highF = 392;
    else if (ConfigTab::endsWithAny(model, {"LcdMuE", "KE"}))
        lowC = -40, highC = 130, lowF = -40, highF = 266;
    const int low = celsius ? lowC : lowF;
    const int high = celsius ? highC : highF;
    const ConfigTab::AlarmEditors temp = ConfigTab::tempEditors(ui);
    const ConfigTab::AlarmEditors hum = ConfigTab::humEditors(ui);
    // Values are filled in afterwards by showAlarms. With a range still left from another model,
    // Qt would cut them to the wrong limits.
    ConfigTab::setRanges(temp, low, high);
    // Humidity is a percentage, so its range depends on neither the model nor the unit.
    ConfigTab::setRanges(hum, 0, 100);
}

// Switches the alarm pages by channel, then adapts them for models with an external probe. Those
// show one temperature page under the external caption instead of a separate external page.
void Cv7LcdMu::showChannelTabs(Ui::MainWindow* ui, loggerStruct* log, quint32 status, quint16 sensor)
{
    // Channel tabs.
    QTabWidget* tabs = ui->m_tabWidgetAlarm;
    const auto setTabOn = [tabs](QWidget* page, bool on) { ConfigTab::setPageOn(tabs, page, on); };
    setTabOn(ui->m_tabIntTemp, (status & (v7LcdMuStatus::TempChannel | v7LcdMuStatus::HumChannel)) ||
                                   (sensor & SensorStsExt));
    // The humidity bit also turns on the temperature page above, so a humidity logger shows both.
    setTabOn(ui->m_tabIntHum, status & v7LcdMuStatus::HumChannel);
    setTabOn(ui->m_tabExtTemp, (status & v7LcdMuStatus::ExtTempChannel) || (sensor & SensorStsExt));
    // The test looks at the end of the name, so a longer name matches as long as its last
    // characters fit.
    const bool external =
        ConfigTab::endsWithAny(log->strName, {"E", "ET", "K1", "EL", "EC", "MuC", "-D", "nano KC", "nano KB"});
    if (external) {
        // Looked up after the pages were switched, because that can move or remove them; removeTab
        // must not be given a page that is absent.
        const int ext = tabs->indexOf(ui->m_tabExtTemp);
        if (ext >= 0)
            tabs->removeTab(ext);
    }
    // Removing the external page can shift this index, so it is fetched last.
    const int intTab = tabs->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        tabs->setTabText(intTab, external ? tr("Ext. Temp.") : tr("Int. Temp."));
}

// The longest recording and the options shown by model and firmware.
void Cv7LcdMu::showModelOptions(Ui::MainWindow* ui, loggerStruct* log, quint16 fwWord)
{
    // Longest recording.
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(static_cast<int>(image.interval),
                                                             static_cast<int>(log->nbWordPerRec)));

    // Options shown by model and firmware; trip mode set again below.
    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    // Only a starting state: showStartAndStop shows this box again when the logger allows two
    // trips or more.
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStopButtonEnable->show();
    ui->m_checkBoxConfLedOnDemand->hide();
    // Loop mode is offered from firmware word 1288 upwards. Hiding the box does not clear it, and
    // the read-back still stores its state.
    ui->m_checkBoxConfLoopMode->setVisible(fwWord >= 1288);
    ui->m_checkBoxConfTPXEnable->hide();
    ui->m_labelTPX->hide();
}

// Writes the sensor limits into the image, in whole degrees Celsius whatever the display unit.
// With no temperature, external or humidity bit set, the limits in the image stay as they are.
void Cv7LcdMu::setSensorRanges(quint32 status, quint16 sensor, const QString& model)
{
    // Sensor ranges of the image.
    if ((status & v7LcdMuStatus::TempChannel) || (sensor & SensorStsExt)) {
        // These defaults hold when no name below matches, and the first match replaces both values
        // together.
        qint16 lo = -40, hi = 80;
        if (model.contains(QLatin1String("LcdMuEL")))
            lo = -90, hi = 40;
        else if (ConfigTab::containsAny(model, {"LcdMuC", "Solvan-D"}))
            lo = -200, hi = 130;
        else if (ConfigTab::containsAny(model, {"nano KC", "nano KB"}))
            lo = -200, hi = 200;
        else if (ConfigTab::endsWithAny(model, {"LcdMuE", "RE", "KE"}))
            lo = -40, hi = 130;
        image.intTemp.rangeLow = lo;
        image.intTemp.rangeHigh = hi;
    } else if (status & v7LcdMuStatus::HumChannel) {
        // Reached for a humidity bit without a temperature bit or external sensor. The temperature
        // limits are then fixed and do not depend on the model.
        image.intTemp.rangeLow = qint16(-40);
        image.intTemp.rangeHigh = qint16(80);
        image.intHum.rangeLow = qint16(0);
        image.intHum.rangeHigh = qint16(100);
    }
}

// Shows name, serial, description and version, and copies name and serial to the log record. The
// version editor is also the source for the production label filled later in the same pass.
void Cv7LcdMu::showIdentity(Ui::MainWindow* ui, loggerStruct* log, const QString& model)
{
    // Identity.
    const QString serial = ConfigTab::latin1Text(image.strSerial, sizeof image.strSerial);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(
        ConfigTab::latin1Text(image.strDeviceDescription, sizeof image.strDeviceDescription));
    QString version = QString::asprintf("%d.%02d", image.hardware, image.firmware);
    // A letter of zero means none; otherwise it follows the digits, as in "1.05b".
    if (image.firmwareLetter != 0)
        version += QChar(image.firmwareLetter);
    ui->m_lineEditConfFirmwareVersion->setText(version);
    // The link methods hand this copy of the serial to VendorLink, after refreshing it from the
    // image themselves.
    log->strSerialImage = serial;
    log->strName = model;
}

// Takes its bits from the status words read at the start of the fill. Trip mode is handled after
// the plain options because it overrides the manual restart box.
void Cv7LcdMu::showStartAndStop(Ui::MainWindow* ui, loggerStruct* log, quint32 status, quint32 status2)
{
    const bool celsius = displayCelsius();
    // Start and stop options.
    ui->m_checkBoxConfStartTime->setChecked(status & v7LcdMuStatus::StartAtTime);
    ui->m_checkBoxConfStartDelay->setChecked(status & v7LcdMuStatus::StartDelay);
    ui->m_checkBoxConfStartTemp->setChecked(status & v7LcdMuStatus::StartOnTemp);
    ui->m_checkBoxConfStopTime->setChecked(status & v7LcdMuStatus::StopAtTime);
    ui->m_checkBoxConfStopDelay->setChecked(status & v7LcdMuStatus::StopDelay);
    ui->m_checkBoxConfStopButtonEnable->setChecked(status & v7LcdMuStatus::StopButton);
    ui->m_checkBoxConfLoopMode->setChecked(status2 & v7LcdMuStatus2::LoopMode);
    // The flag means "not always on", so the box shows its negation.
    ui->m_checkBoxConfLcdAlwaysOn->setChecked(!(image.intTemp.flag & FlagDisplayNotAlwaysOn));
    // Restarting makes sense only if a second trip is allowed, hence the limit of two.
    ui->m_checkBoxConfManualRestartEnable->setVisible(image.tripMax >= 2);
    ui->m_checkBoxConfManualRestartEnable->setChecked(status & v7LcdMuStatus::ManualRestart);
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(image.intTemp.alarm & AlarmStatementOfAccuracy);
    const bool tripMode = status2 & v7LcdMuStatus2::TripMode;
    ui->m_checkBoxConfTPXEnable->show();
    ui->m_checkBoxConfTPXEnable->setChecked(tripMode);
    ui->m_labelTPX->setVisible(tripMode);
    // Trip mode and manual restart exclude each other on the tab. The box is cleared and then
    // locked below, so the next read-back stores the restart bit as off.
    if (tripMode)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!tripMode);

    // Durations and times.
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.startDelay))));
    // A delay that lands beyond 2099 is set to zero in the image as well as in the editor.
    if (ui->m_dateTimeEditConfStartDelay->dateTime().date().year() > 2099) {
        image.startDelay = 0u;
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), QTime(0, 0)));
    }
    // The text is kept in the member first, and the editor is then filled from that same text.
    stopDelayText = ImageStopDelayText(log);
    ConfigTab::showStopDelay(ui->m_dateTimeEditConfStopDelay, stopDelayText);
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.interval))));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(image.startRtcc));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(image.stopRtcc));
    // Stored in minutes and shown as a time of day, so 45 becomes 2700 seconds, or 0:45.
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(ConfigTab::timeOfDay(qint64(image.startTempDelay) * 60));
    // Set before the value, which would otherwise be held to the limits of the previous unit.
    ui->m_spinBoxConfStartTemp->setRange(-40.0, celsius ? 80.0 : 176.0);
    double startTemp = image.startTempThreshold / 100.0;
    // A stored 400 is 4 C, and in Fahrenheit 4 * 9 / 5 + 32 = 39.2.
    if (!celsius)
        startTemp = startTemp * 9 / 5 + 32;
    ui->m_spinBoxConfStartTemp->setValue(startTemp);
    // A set direction bit selects entry 0; the read-back tests for the same entry.
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & v7LcdMuStatus::StartTempDirection) ? 0 : 1);
}

// Fills the memory bar and the trip numbers, and the production labels while a run is in progress.
void Cv7LcdMu::showMemoryAndTrips(Ui::MainWindow* ui)
{
    // Memory.
    ui->m_progressBarMem->setMaximum(image.nbRecMax);
    // The maximum above has to come first, since a progress bar ignores values outside its range.
    ui->m_progressBarMem->setValue(image.nbRec);
    // Without a record capacity there is no percentage to work out, and the label keeps its former
    // text.
    if (image.nbRecMax != 0)
        ui->m_labelProgressBar->setText(tr("Memory Used:") +
                                        QString::asprintf(" %d%% %d/%d", int(image.nbRec) * 100 / int(image.nbRecMax),
                                                          int(image.nbRec), int(image.nbRecMax)));

    // Trips.
    ui->m_lineEditConfCurrentTrip->setText(QString::number(image.tripNb));
    ui->m_lineEditConfMaxTrip->setText(QString::number(image.tripMax));

    // Production labels while a production run is going.
    const int step = ConfigTab::productionStep(host);
    // Steps 1 to 809 count as a running production; outside them the labels are not touched.
    if (step >= 1 && step <= 809) {
        ui->m_labelProdNbReset->setText(QString::number(image.nbReset));
        ui->m_labelProdNbRec->setText(QString::number(image.nbRec));
        ui->m_labelProdBatt->setText(QString::number(image.battPercent));
        // Copied from the editor, so showIdentity must already have written this logger's version
        // there.
        ui->m_labelProdVersion->setText(ui->m_lineEditConfFirmwareVersion->text());
    }
}

// Writes the calibration held in the image to the window's text and copies the stored calibration
// points to the application's table. Both parts are skipped when the host has no window or
// application to give.
void Cv7LcdMu::showLoggerCalibration(Ui::MainWindow* ui)
{
    // Calibration held in the logger.
    const bool raw = image.intTemp.alarm & AlarmRawCounts;
    // Adjusting is blocked while the logger records raw counts.
    ui->m_pushButtonCalRepAdj->setEnabled(!raw);
    ui->m_pushButtonCalRepAuto->setEnabled(!raw);
    MainWindow* window = ConfigTab::windowOf(host);
    const bool humCal = image.intHum.alarm & AlarmCalibrated;
    // Either channel's calibrated bit is enough to start the text, and the temperature
    // coefficients are then listed in both cases.
    if (window && ((image.intTemp.alarm & AlarmCalibrated) || humCal)) {
        window->SetTextCalInfo(QString());
        window->SetTextCalInfo(tr("Logger's content for Temperature:"));
        for (int i = 0; i < 6; ++i)
            window->SetTextCalInfo(QString::asprintf("c%d=%13.12f", i, double(image.intTemp.calibCoef[i])));
        if (humCal) {
            window->SetTextCalInfo(tr("Logger's content for Humidity:"));
            // Humidity uses a straight line with the slope in calibCoef[1] and the constant in
            // calibCoef[0], so the indexes are in reverse order of printing.
            window->SetTextCalInfo(
                QString::asprintf("y=%fx+%f", double(image.intHum.calibCoef[1]), double(image.intHum.calibCoef[0])));
        }
    }

    // Calibration points kept in the image.
    if (CMainApp* mainApp = ConfigTab::appOf(host)) {
        // The bytes at image.pdf2 are read in place as a calibration table, with no copy and no
        // conversion. The layout of v7LcdMuCalTable must therefore match the stored bytes exactly.
        const v7LcdMuCalTable* points = reinterpret_cast<const v7LcdMuCalTable*>(&image.pdf2);
        calTableStruct& table = mainApp->setting.calTable;
        table.calNbPoint = points->count;
        // The count comes straight from the image, so it is checked before it is used as a loop
        // limit. Points are copied only for counts from 1 to 31.
        if (table.calNbPoint >= 1 && table.calNbPoint <= 31) {
            for (int i = 0; i < table.calNbPoint; ++i) {
                // References are stored in hundredths, so 2500 becomes 25.0, while the logger's
                // readings are copied without scaling.
                table.calRef[i] = points->reference[i] / 100.0;
                table.calLogg[i] = points->logger[i];
            }
            // The points are already in the application's settings at this moment, so the window
            // can refresh its table from them.
            if (window)
                window->UpdateCalTable();
        }
    }
}

void Cv7LcdMu::showBatteryAndSensor(Ui::MainWindow* ui, loggerStruct* log)
{
    // Battery picture.
    const int vBatt = image.vBatt;
    ConfigTab::showBattery(ui->m_labelBatt, vBatt, {290, 270, 250, 230});

    // Sensor button.
    if (log->firmware >= 1536) {
        // The sensor details are fetched only for firmware that offers the button, from 1536
        // upwards.
        ui->m_pushButtonSensor->show();
        ui->m_pushButtonSensor->setToolTip(GetSensorInfo());
    } else {
        ui->m_pushButtonSensor->hide();
    }
}

// Works out the caption and whether configuring is allowed in one chain of tests. It needs the
// start options already on the tab, because startCondition reads them from there.
void Cv7LcdMu::showConfigureButton(Ui::MainWindow* ui)
{
    const int vBatt = image.vBatt;
    // Configure button.
    const bool armed = ConfigTab::startCondition(ui);
    const quint16 tripNb = image.tripNb;
    const quint16 tripMax = image.tripMax;
    bool allowed = armed;
    QString caption;
    // The order sets the priority: used-up trips come before battery state. Above hardware 5 the
    // battery is shown but does not block. Below that, a reading of 270 still allows configuring,
    // while 269 gives the low battery caption and blocks it.
    if (tripNb >= tripMax) {
        caption = tr("No more trip available.");
        allowed = false;
    } else if (image.hardware > 5) {
        caption = tr("Configure") + QLatin1Char(' ') +
                  ConfigTab::voltsAndResistance(vBatt, image.battResistance, image.battPercent);
    } else if (vBatt > 269) {
        caption = tr("Configure") + QLatin1Char(' ') + ConfigTab::volts(vBatt);
    } else {
        caption = tr("Low Batt.") + ConfigTab::volts(vBatt);
        allowed = false;
    }
    ui->m_pushButtonConfigureLogger->setText(caption);
    ui->m_pushButtonConfigureLogger->setEnabled(allowed);
    ui->m_pushButtonCalOffsetConf->setEnabled(allowed);
    // Starting and stopping depends on the start options alone, so a low battery or used-up trips
    // do not disable this button.
    ui->m_pushButtonStartStopLogger->setEnabled(armed);
    // The menu action has to follow the same outcome as the button, so it uses allowed and not
    // just armed.
    ui->m_actionProgramLogger->setEnabled(allowed && (tripMax == 0xFFFF || tripNb < tripMax));
}

// Shows the offsets entered by the user. The humidity offset needs the humidity channel as well as
// its own bit.
void Cv7LcdMu::showUserOffsets(Ui::MainWindow* ui, quint32 status)
{
    // User offsets.
    const bool tempOffset = image.intTemp.alarm & AlarmUserOffset;
    ui->m_checkBoxCalOffsetTempEnable->setChecked(tempOffset);
    ui->m_spinBoxCalOffsetTemp->setEnabled(tempOffset);
    // calibCoef[0] is the user's offset only while the bit is set. Without it the number may be an
    // ordinary calibration coefficient, so the editor is left alone.
    if (tempOffset)
        ui->m_spinBoxCalOffsetTemp->setValue(image.intTemp.calibCoef[0]);
    const bool humidity = status & v7LcdMuStatus::HumChannel;
    const bool humOffset = humidity && (image.intHum.alarm & AlarmUserOffset);
    ui->m_checkBoxCalOffsetHumEnable->setEnabled(humidity);
    // Without the humidity channel this box is cleared, and a read-back then removes the offset
    // bit.
    ui->m_checkBoxCalOffsetHumEnable->setChecked(humOffset);
    ui->m_spinBoxCalOffsetHum->setEnabled(humOffset);
    if (humOffset)
        ui->m_spinBoxCalOffsetHum->setValue(image.intHum.calibCoef[0]);
}

// Turns the stored sample positions into dates, counted from the start of the recording. With
// reassessment off, the boxes are cleared and the date editors stay as they are.
void Cv7LcdMu::showReassessment(Ui::MainWindow* ui, loggerStruct* log, quint32 status2)
{
    MainWindow* window = ConfigTab::windowOf(host);
    // Reassessment window.
    const bool reassess = status2 & v7LcdMuStatus2::ReassessmentEnable;
    // Position 0 stands for an end that is not set.
    ui->m_checkBoxReassessmentStart->setChecked(reassess && image.reassessmentStart != 0);
    ui->m_checkBoxReassessmentStop->setChecked(reassess && image.reassessmentEnd != 0);
    if (reassess) {
        // Sample 12 at an interval of 600 seconds lies 7200 seconds, or two hours, after the
        // start. The 64-bit factor keeps a late position from overflowing.
        ConfigTab::setGuarded(window, ui->m_dateTimeEditReassessmentStart,
                              log->startDateTime.addSecs(qint64(image.reassessmentStart) * image.interval));
        ConfigTab::setGuarded(window, ui->m_dateTimeEditReassessmentStop,
                              log->startDateTime.addSecs(qint64(image.reassessmentEnd) * image.interval));
    }
}

// Handles the reference and current values with one loop. The arrays share their order, index 0
// for the reference and 1 for the current value, so an entry must be moved in all three.
void Cv7LcdMu::showRtdControls(Ui::MainWindow* ui)
{
    // RTD probe controls.
    QAbstractButton* rtdClear[2] = {ui->m_pushButtonCalRtdRefClear, ui->m_pushButtonCalRtdCurClear};
    QLineEdit* rtdEdit[2] = {ui->m_lineEditCalRtdRef, ui->m_lineEditCalRtdCur};
    const quint32 rtd[2] = {image.RtdRef, image.RtdCur};
    // Hardware below 5 gets disabled controls and empty texts, whatever the image holds.
    const bool rtdOn = image.hardware >= 5;
    ui->m_pushButtonCalRtdRefCalc->setEnabled(rtdOn);
    ui->m_pushButtonCalRtdCurCalc->setEnabled(rtdOn);
    for (int i = 0; i < 2; ++i) {
        rtdClear[i]->setEnabled(rtdOn);
        rtdEdit[i]->setEnabled(rtdOn);
        // The clear button is shown as checked when there is a value to clear.
        rtdClear[i]->setChecked(rtdOn && rtd[i] != 0);
        rtdEdit[i]->setText(rtdOn ? QString::asprintf("%u", rtd[i]) : QString());
    }
}

// Stores the tab in the image step by step. The interval comes before the delays, since they are
// counted in samples. The user offsets come last because they override alarm bits set in the steps
// before.
void Cv7LcdMu::PopulateLogFromControls(Ui::MainWindow* ui, int)
{
    const bool celsius = displayCelsius();

    // 1. Identity, cut to the image's fields.
    WriteImageText(image.strName, ui->m_lineEditConfDeviceName->text().toLatin1());
    WriteImageText(image.strSerial, ui->m_lineEditConfDeviceSerial->text().toLatin1());
    WriteImageText(image.strDeviceDescription, ui->m_lineEditConfDeviceDescription->text().toLatin1());

    // 2. Configuration mark, external-probe model, "written by the program" alarm bit.
    image.configMark = 2;
    // The stored name is tested, not the editor's text, so a name cut to its field decides the
    // match.
    if (ConfigTab::endsWithAny(ConfigTab::latin1Text(image.strName, sizeof image.strName), {"E", "EC", "EL"}))
        image.status |= v7LcdMuStatus::ExtProbeModel;
    image.intTemp.alarm |= AlarmWritten;

    // 3.-6. Alarms; delays are kept in samples, so they need an interval.
    image.interval = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    const int interval = static_cast<int>(quint32(image.interval));
    ConfigTab::readAlarms(ConfigTab::tempEditors(ui), image.intTemp, interval, !celsius);
    // Without the humidity channel the humidity alarms in the image are left alone, even though
    // their editors exist.
    if (image.status & v7LcdMuStatus::HumChannel)
        ConfigTab::readAlarms(ConfigTab::humEditors(ui), image.intHum, interval, false);

    // 7. Start delay.
    image.startDelay = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));

    // 8. Stop delay: the editor shows days in its millisecond section; a leading "2"
    //    turns the text back into a four-digit year for parsing.
    // An unreadable text keeps the stop delay rather than storing zero.
    QDateTime duration;
    QString text;
    // A zero interval would make the division below fail, so it also keeps the old delay and its
    // text; the two change only together.
    if (ConfigTab::readStopDelay(ui->m_dateTimeEditConfStopDelay, languageIndex(), &duration, &text) && interval != 0) {
        // The stop delay counts words, not records. With two words per record, one day at 300
        // seconds gives 2 * 86400 / 300 = 576.
        image.stopDelay = quint32(qint32(WordsPerRecord(image.status)) * DateTimeControl2Sec(duration) / interval);
        stopDelayText = text;
    }

    // 9. Programmed start and stop.
    image.startRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    image.stopRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());

    // 10. Options.
    ConfigTab::setBit(image.status, v7LcdMuStatus::StartDelay, ui->m_checkBoxConfStartDelay->isChecked());
    // Each call sets or clears its bit to match the box, and the other bits of the word stay.
    ConfigTab::setBit(image.status, v7LcdMuStatus::StartOnTemp, ui->m_checkBoxConfStartTemp->isChecked());
    ConfigTab::setBit(image.status, v7LcdMuStatus::StopDelay, ui->m_checkBoxConfStopDelay->isChecked());
    ConfigTab::setBit(image.status, v7LcdMuStatus::StartAtTime, ui->m_checkBoxConfStartTime->isChecked());
    ConfigTab::setBit(image.status, v7LcdMuStatus::StopAtTime, ui->m_checkBoxConfStopTime->isChecked());
    ConfigTab::setBit(image.status, v7LcdMuStatus::StopButton, ui->m_checkBoxConfStopButtonEnable->isChecked());
    ConfigTab::setBit(image.status2, v7LcdMuStatus2::LoopMode, ui->m_checkBoxConfLoopMode->isChecked());
    ConfigTab::setBit(image.status2, v7LcdMuStatus2::TripMode, ui->m_checkBoxConfTPXEnable->isChecked());
    // Negated again, the counterpart of showStartAndStop.
    ConfigTab::setBit(image.intTemp.flag, FlagDisplayNotAlwaysOn, !ui->m_checkBoxConfLcdAlwaysOn->isChecked());
    // A locked box is still read; in trip mode the display has already cleared it.
    ConfigTab::setBit(image.status, v7LcdMuStatus::ManualRestart, ui->m_checkBoxConfManualRestartEnable->isChecked());
    ConfigTab::setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());
    ui->m_checkBoxConfManualResetAlarms->hide();

    // 11. Start on temperature.
    QDateTimeEdit* tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    // Changes the date alone and keeps the entered time.
    tempDelay->setDate(ConfigTab::durationOrigin());
    const QTime delayTime = tempDelay->time();
    // Hours and minutes are joined into minutes, so 2:15 becomes 135; seconds are not kept.
    image.startTempDelay = quint16(delayTime.hour() * 60 + delayTime.minute());
    // Converted to Celsius first, then to hundredths, so 50 F is 10 C and is stored as 1000.
    image.startTempThreshold = ConfigTab::toHundredths(ConfigTab::toCelsius(ui->m_spinBoxConfStartTemp->value(), !celsius));
    ConfigTab::setBit(image.status, v7LcdMuStatus::StartTempDirection, ui->m_comboBoxConfStartTemp->currentIndex() == 0);

    // 12. Calibration dates: day, month, year - 2000.
    ConfigTab::storeDate(image.calDate, ui->m_dateEditConfCalDate);
    ConfigTab::storeDate(image.calDueDate, ui->m_dateEditConfCalDue);

    // 13. Trips (0 when not a number).
    image.tripNb = ui->m_lineEditConfCurrentTrip->text().toUShort();
    // Text beyond 65535 counts as 0 too, and a highest trip of 0 makes the display report that no
    // trip is left.
    image.tripMax = ui->m_lineEditConfMaxTrip->text().toUShort();

    // 14. Password: the whole field is rewritten, so no byte of an older password stays.
    const QString password = ui->m_lineEditConfPassword->text();
    ConfigTab::storePassword(image.strPassword, password);

    // 15. User offsets.
    if (ui->m_checkBoxCalOffsetTempEnable->isChecked()) {
        // This runs after the statement check box was stored, so an offset leaves the accuracy bit
        // set even when that box is clear.
        image.intTemp.alarm |= quint16(AlarmCalibrated | AlarmStatementOfAccuracy | AlarmUserOffset);
        // The offset takes the place of the whole calibration: it goes into coefficient 0, and
        // coefficients 1 to 6 are set to zero so that no older term remains.
        image.intTemp.calibCoef[0] = float(ui->m_spinBoxCalOffsetTemp->value());
        for (int i = 1; i < 7; ++i)
            image.intTemp.calibCoef[i] = 0.0f;
    } else {
        // Only the offset bit is removed. The coefficients and the calibrated bit keep what they
        // held.
        ConfigTab::setBit(image.intTemp.alarm, AlarmUserOffset, false);
    }
    if (ui->m_checkBoxCalOffsetHumEnable->isChecked()) {
        image.intHum.alarm |= quint16(AlarmCalibrated | AlarmStatementOfAccuracy | AlarmUserOffset);
        image.intHum.calibCoef[0] = float(ui->m_spinBoxCalOffsetHum->value());
        // The slope of the humidity line is zeroed too, leaving the offset as the only term.
        image.intHum.calibCoef[1] = 0.0f;
    } else {
        ConfigTab::setBit(image.intHum.alarm, AlarmUserOffset, false);
    }
}

// Refreshes serial and name in the log record before building the link. UpdateCalCertLink reads
// that name without fetching it itself, so this method should run first.
void Cv7LcdMu::UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = ConfigTab::latin1Text(image.strSerial, sizeof image.strSerial);
    log->strName = ConfigTab::latin1Text(image.strName, sizeof image.strName);

    const QString html = VendorLink::qualityReport(log->strSerialImage, log->strSerial);
    VendorLink::show(ui->m_labelQualityReport, html);
}

// Writes the statement check box into the image, shows the link that fits the model and fills both
// calibration dates. The box must already hold this logger's state, or a stale one would be
// stored.
void Cv7LcdMu::UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log)
{
    log->strSerialImage = ConfigTab::latin1Text(image.strSerial, sizeof image.strSerial);
    ConfigTab::setBit(image.intTemp.alarm, AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());

    // A reference into the log record, so it already sees the serial assigned above.
    const QString& serial = log->strSerialImage;
    QString html;
    // Here the exact model name chooses the document; the check box stored above plays no part in
    // it. For these models, a production number of 0x85 (133) or higher is passed on as a further
    // condition.
    if (log->strName == QLatin1String("Solvan-R") || log->strName == QLatin1String("Solvan-RE") ||
        log->strName == QLatin1String("Solvan-RH"))
        html = VendorLink::statementOfAccuracy(serial, QStringLiteral("v7LcdMu"),
                                               VendorLink::productionNumber(serial) >= 0x85);
    else
        html = VendorLink::calibrationReport(serial);
    VendorLink::show(ui->m_labelCalCert, html);

    // A date editor ignores an invalid date and would keep the previous logger's; a logger
    // without the date shows the editor's minimum instead, which read-back leaves alone.
    ConfigTab::showDate(ui->m_dateEditConfCalDate, image.calDate);
    ConfigTab::showDate(ui->m_dateEditConfCalDue, image.calDueDate);
}
