/*
 * Moves a logger's configuration between its memory image, the widgets of the configuration tab
 * and the log record, in both directions. UpdateControls fills the tab through a chain of show
 * helpers, whose order counts because later ones use ranges and check boxes set by earlier ones.
 * PopulateLogFromControls goes the other way and writes the edited values into the image. The
 * image holds temperatures in Celsius and alarm delays in samples, so both directions convert.
 * Filling the tab also changes the image in places, such as the sensor range. The two link methods
 * derive the document labels from the serial number.
 */
#include "cv7lcd.h"

#include "clock.h"
#include "cmainapp.h"
#include "configtab.h"
#include "formsnapshot.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"

#include <cstring>

// ---------------------------------------------------------------------------
// Configuration tab: display, read-back, links

namespace {

// A model whose name contains "LcdC" or "SolvanC": -100 to 80 degrees C.
bool extendedModel(const QString& name)
{
    // Plain substring tests: upper and lower case count, and the match may sit anywhere in the
    // name.
    return name.contains(QLatin1String("LcdC")) || name.contains(QLatin1String("SolvanC"));
}

QString latin1(const QByteArray& text)
{
    // Latin-1 maps each byte to one character, so no byte value can make this fail, and toLatin1
    // in the read-back reverses it.
    return QString::fromLatin1(text);
}

}  // namespace

// The order of the calls matters. showChannels sets the alarm editors' ranges before
// showAlarmLevels fills them, and showStartAndStop sets the check boxes that showTripsAndButtons
// and UpdateCalCertLink read. If UpdateCalCertLink ran earlier, it would copy the check box state
// left from the previous fill into the image.
void Cv7Lcd::UpdateControls(Ui::MainWindow* ui, loggerStruct* log)
{
    // Read once: the editors' change handlers may write the image while it is shown.
    const quint32 status = image.status;
    const quint16 tripNb = image.tripNb;
    const quint16 tripMax = image.tripMax;
    // One copy of the name serves both the range choice and the identity row, so the two cannot
    // disagree within a fill.
    const QString model = latin1(ReadImageText(image.strName));

    // 0xFFFF as the highest trip means no limit. This is a first setting; showTripsAndButtons sets
    // the action again once the start options are on screen.
    ui->m_actionProgramLogger->setEnabled(tripMax == 0xFFFF || tripNb < tripMax);
    ui->m_checkBoxConfStatementOfAccuracy->show();
    showChannels(ui, log, status, extendedModel(model));
    const QString version = showIdentity(ui, log, model);
    showAlarmLevels(ui);
    showStartAndStop(ui, log, status);
    showMemoryAndBattery(ui);
    showTripsAndButtons(ui, tripNb, tripMax, version);
    UpdateQualityReportLink(ui, log);
    UpdateCalCertLink(ui, log);
    showPasswordAndReassessment(ui, log);
    ui->m_lineEditAddEditText2Graph->setText(comment);
    ui->m_pushButtonConfLcdMenu->setVisible(image.firmwareWord() > 1026);
}

// The alarm editors' ranges, the channel tabs and the options of the model.
void Cv7Lcd::showChannels(Ui::MainWindow* ui, loggerStruct* log, quint32 status, bool extended)
{
    const bool celsius = displayCelsius();

    // Alarm editor ranges in the display unit.
    const int low = extended ? (celsius ? -100 : -148) : -40;
    // The limits are the same temperatures in both units: 80 C is 80 * 9 / 5 + 32 = 176 F, and
    // -100 C is -148 F. -40 needs no second value because the two scales meet there.
    const int high = celsius ? 80 : 176;
    const ConfigTab::AlarmEditors temp = ConfigTab::tempEditors(ui);
    // Ranges go in before showAlarmLevels sets the values, because Qt forces a value into the
    // range in force when it is set.
    for (int k = 0; k < 4; ++k) {
        temp.slider[k]->setRange(low, high);
        temp.spin[k]->setRange(low, high);
    }

    // Channel tabs.
    QTabWidget* tabs = ui->m_tabWidgetAlarm;
    const auto setTabOn = [tabs](QWidget* page, bool on) { ConfigTab::setPageOn(tabs, page, on); };
    setTabOn(ui->m_tabIntTemp, status & v7LcdStatus::TempChannel);
    setTabOn(ui->m_tabIntHum, status & v7LcdStatus::HumChannel);
    setTabOn(ui->m_tabExtTemp, status & v7LcdStatus::ExtTempChannel);
    // The index is looked up only now, since switching pages on or off can shift it. indexOf gives
    // -1 when the page is not in the tab widget.
    const int intTab = tabs->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        tabs->setTabText(intTab, tr("Int. Temp."));

    ui->m_labelConfDurationMax->setText(CalculateDurationMax(int(quint32(image.interval)), int(log->nbWordPerRec)));
    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(true);
    ui->m_checkBoxConfStopButtonEnable->setEnabled(true);
    ui->m_checkBoxConfLedOnDemand->setEnabled(true);
    ui->m_checkBoxConfLoopMode->hide();

    // Sensor range of the model.
    if (status & v7LcdStatus::TempChannel) {
        // The image takes this range in whole degrees Celsius whatever the display unit. Without
        // the temperature channel the old range stays.
        image.intTemp.rangeLow = qint16(extended ? -100 : -40);
        image.intTemp.rangeHigh = qint16(80);
    }
}

// Identity, shown as plain text; the firmware version is returned for the production labels.
QString Cv7Lcd::showIdentity(Ui::MainWindow* ui, loggerStruct* log, const QString& model)
{
    // The serial is kept in a variable because it goes both to the editor and, further down, to
    // the log record.
    const QString serial = latin1(ReadImageText(image.strSerial));
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(latin1(ReadImageText(image.strDeviceDescription)));
    // The firmware part is padded to two digits, so hardware 1 with firmware 5 gives "1.05" and
    // cannot be mistaken for 1.50.
    QString version = QString::asprintf("%d.%02d", image.hardware, image.firmware);
    // Zero means there is no letter; adding it would put a null character at the end of the text.
    if (image.firmwareLetter != 0)
        version += QChar(image.firmwareLetter);
    ui->m_lineEditConfFirmwareVersion->setText(version);
    // The log record follows the image here, so code that works from the log sees the identity now
    // on screen.
    log->strSerialImage = serial;
    log->strName = model;
    return version;
}

// Alarm levels, thresholds and delays.
void Cv7Lcd::showAlarmLevels(Ui::MainWindow* ui)
{
    const ConfigTab::AlarmEditors temp = ConfigTab::tempEditors(ui);
    // A 64-bit interval keeps the products below from overflowing: a 32-bit interval times a
    // 16-bit sample count always fits.
    const qint64 interval = quint32(image.interval);
    for (int k = 0; k < 4; ++k) {
        // Bit k of the alarm word switches alarm k on, for k from 0 to 3. PopulateLogFromControls
        // writes the same four bits.
        FormSnapshot::setChecked(temp.check[k], image.intTemp.alarm & (1u << k));
        // Thresholds are hundredths of a degree Celsius, so 2550 stands for 25.5 C before the unit
        // conversion.
        FormSnapshot::setValue(temp.spin[k], C2F(image.intTemp.threshold[k] / 100.0));
        // The slider copies the spin box after it has been set, so it follows any limit the box
        // applied. The cast drops a fraction towards zero: 25.9 puts the slider at 25.
        FormSnapshot::setValue(temp.slider[k], static_cast<int>(temp.spin[k]->value()));
        // The image counts delays in samples, while the editor shows time. With an interval of 300
        // seconds, 6 samples appear as 1800 seconds, or 30 minutes.
        FormSnapshot::setDateTime(temp.delay[k], ConfigTab::timeOfDay(interval * quint16(image.intTemp.delayConsecutive[k])));
        FormSnapshot::setDateTime(temp.total[k], ConfigTab::timeOfDay(interval * quint16(image.intTemp.delayCumulative[k])));
    }
}

// Start and stop options, delays, interval and programmed times.
void Cv7Lcd::showStartAndStop(Ui::MainWindow* ui, loggerStruct* log, quint32 status)
{
    // The check boxes come from the status word read at the start of the fill, not from
    // image.status, which a change handler may have altered by now.
    const bool celsius = displayCelsius();
    ui->m_checkBoxConfStartTime->setChecked(status & v7LcdStatus::StartAtTime);
    ui->m_checkBoxConfStartDelay->setChecked(status & v7LcdStatus::StartDelay);
    ui->m_checkBoxConfStartTemp->setChecked(status & v7LcdStatus::StartOnTemp);
    ui->m_checkBoxConfStopTime->setChecked(status & v7LcdStatus::StopAtTime);
    ui->m_checkBoxConfStopDelay->setChecked(status & v7LcdStatus::StopDelay);
    ui->m_checkBoxConfStopButtonEnable->setChecked(status & v7LcdStatus::StopButton);
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(image.intTemp.alarm & v7LcdAlarm::StatementOfAccuracy);
    ui->m_checkBoxConfManualResetAlarms->hide();

    // Start delay; a value past the editor's years is no delay.
    ui->m_dateTimeEditConfStartDelay->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.startDelay))));
    // The test is made on the converted date, and the image is cleared along with the editor so
    // that both agree on no delay.
    if (ui->m_dateTimeEditConfStartDelay->dateTime().date().year() > 2099) {
        image.startDelay = 0u;
        ui->m_dateTimeEditConfStartDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), QTime(0, 0)));
    }

    // Stop delay, in samples: days in the editor's millisecond section.
    const QString stopText = ImageStopDelayText(log);
    // The member keeps the text as produced, even if the parse below fails and the editor falls
    // back to zero.
    stopDelayText = stopText;
    // A text such as "012d 05h30m00s" parses to 05:30:00 with 12 milliseconds, which the editor
    // shows as 12 days. Three digits limit this to 999 days.
    QTime stopTime = QTime::fromString(stopText, QStringLiteral("zzz'd' hh'h'mm'm'ss's'"));
    // A text that does not fit the format is shown as a zero duration.
    if (!stopTime.isValid())
        stopTime = QTime(0, 0);
    ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(ConfigTab::durationOrigin(), stopTime));

    // Interval, programmed times, start on temperature.
    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(static_cast<int>(quint32(image.interval))));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(image.startRtcc));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(image.stopRtcc));
    // The image holds this delay in minutes: 90 becomes 5400 seconds, shown as 1:30.
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(ConfigTab::timeOfDay(qint64(image.startTempDelay) * 60));
    // The range must be set before the value, or a limit left from the other display unit could
    // cut the value.
    ui->m_spinBoxConfStartTemp->setRange(-40.0, celsius ? 80.0 : 176.0);
    ui->m_spinBoxConfStartTemp->setValue(C2F(image.startTempThreshold / 100.0));
    // Entry 0 of the combo box stands for a set direction bit and entry 1 for a cleared one.
    // PopulateLogFromControls relies on the same order.
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & v7LcdStatus::StartTempDirection) ? 0 : 1);
}

void Cv7Lcd::showMemoryAndBattery(Ui::MainWindow* ui)
{
    // The maximum goes first because a progress bar ignores a value outside its current range.
    ui->m_progressBarMem->setMaximum(image.nbRecMax);
    ui->m_progressBarMem->setValue(image.nbRec);
    QString memory = tr("Memory Used:");
    // The test avoids a division by zero. The percentage is whole-number arithmetic, so 1500 of
    // 4000 records gives 150000 / 4000 = 37, with the half dropped.
    if (image.nbRecMax != 0)
        memory += QString::asprintf(" %d%% %d/%d", int(image.nbRec) * 100 / int(image.nbRecMax), int(image.nbRec),
                                    int(image.nbRecMax));
    ui->m_labelProgressBar->setText(memory);

    // Calibration dates; a logger without a valid date shows the editor's minimum.
    ConfigTab::showDate(ui->m_dateEditConfCalDate, image.calDate);
    ConfigTab::showDate(ui->m_dateEditConfCalDue, image.calDueDate);

    // Battery.
    ConfigTab::showBattery(ui->m_labelBatt, image.vBatt, {290, 280, 270, 260});
}

// Decides from the check boxes, not from the status word, so showStartAndStop must have run. The
// trip numbers are the copies taken at the start of the fill, and version is the text returned by
// showIdentity.
void Cv7Lcd::showTripsAndButtons(Ui::MainWindow* ui, quint16 tripNb, quint16 tripMax, const QString& version)
{
    // Configure: needs a start option and a trip left.
    bool armed = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked() ||
                 ui->m_checkBoxConfStartTemp->isChecked();
    // The current trip must be below the highest: trip 2 of 3 can be configured, trip 3 of 3
    // cannot.
    if (tripNb < tripMax) {
        ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    } else {
        ui->m_pushButtonConfigureLogger->setText(tr("No more trip available."));
        // Clearing armed here switches off both buttons and the menu action below, even when a
        // start option is checked.
        armed = false;
    }
    ui->m_pushButtonConfigureLogger->setEnabled(armed);
    ui->m_pushButtonStartStopLogger->setEnabled(armed);
    ui->m_actionProgramLogger->setEnabled(armed && (tripMax == 0xFFFF || tripNb < tripMax));

    // Trips and production labels.
    ui->m_lineEditConfCurrentTrip->setText(QString::number(tripNb));
    ui->m_lineEditConfMaxTrip->setText(QString::number(tripMax));
    ui->m_labelProdNbReset->setText(QString::number(image.nbReset));
    ui->m_labelProdNbRec->setText(QString::number(image.nbRec));
    ui->m_labelProdVersion->setText(version);
}

// Fills the password row and the reassessment editors. The two reassessment positions are stored
// as sample numbers and become dates by counting from the start of the recording.
void Cv7Lcd::showPasswordAndReassessment(Ui::MainWindow* ui, loggerStruct* log)
{
    // Password: shown masked, never logged.
    ui->m_lineEditConfPassword->setEchoMode(QLineEdit::Password);
    // Emptied first, so a logger without a password does not keep showing the text of the previous
    // one.
    ui->m_lineEditConfPassword->setText(QString());
    const quint8 first = static_cast<quint8>(image.strPassword[0]);
    // A first byte of 0 or 0xFF is taken as no password, and nothing is decoded.
    if (first != 0 && first != 0xFF)
        ui->m_lineEditConfPassword->setText(CMainApp::DecodePassword(ReadImageText(image.strPassword)));

    // Reassessment window, set without waking the editors' change handlers.
    const bool reassess = image.reassessmentFlags & 1u;
    // A position of 0 means that end of the window is not set, so its box stays clear even when
    // reassessment is on.
    ui->m_checkBoxReassessmentStart->setChecked(reassess && image.reassessmentStart != 0);
    ui->m_checkBoxReassessmentStop->setChecked(reassess && image.reassessmentEnd != 0);
    // With reassessment off the two editors are left as they were; only the boxes above change.
    if (reassess) {
        MainWindow* window = ConfigTab::windowOf(host);
        // setDateTime sends its change signal before it returns, so the guard has to be up around
        // the call itself. The window can be null, in which case the date is set without a guard.
        const auto guarded = [window](QDateTimeEdit* edit, const QDateTime& t) {
            if (window)
                window->UpdateGuard() = true;
            edit->setDateTime(t);
            if (window)
                window->UpdateGuard() = false;
        };
        // A start of 10 with an interval of 300 seconds lies 3000 seconds, or 50 minutes, after
        // the recording began. The product is made in 64 bits.
        guarded(ui->m_dateTimeEditReassessmentStart,
                log->startDateTime.addSecs(qint64(image.reassessmentStart) * log->interval));
        guarded(ui->m_dateTimeEditReassessmentStop,
                log->startDateTime.addSecs(qint64(image.reassessmentEnd) * log->interval));
    }
}

// Writes the tab's values into the image in numbered steps. The name must be stored before the
// extended-range test, and the interval before the delays that are divided by it.
void Cv7Lcd::PopulateLogFromControls(Ui::MainWindow* ui, int)
{
    const bool celsius = displayCelsius();

    // 1. Identity as Latin-1, cut to the image's fields.
    WriteImageText(image.strName, ui->m_lineEditConfDeviceName->text().toLatin1());
    WriteImageText(image.strSerial, ui->m_lineEditConfDeviceSerial->text().toLatin1());
    WriteImageText(image.strDeviceDescription, ui->m_lineEditConfDeviceDescription->text().toLatin1());

    // 2.-3. Configuration mark, channel bits, alarms.
    image.configMark = 2;
    // Bits 24 to 28 are cleared before the temperature channel is set; the other status bits pass
    // through unchanged.
    image.status = (quint32(image.status) & ~0x1F000000u) | v7LcdStatus::TempChannel;
    // The name is read back from the image rather than the editor, so the test sees it as it was
    // stored, after any cut to the field's length.
    if (extendedModel(latin1(ReadImageText(image.strName))))
        image.status |= v7LcdStatus::ExtendedRange;
    image.sensor = quint16(1);
    image.intTemp.alarm |= v7LcdAlarm::Written;
    const ConfigTab::AlarmEditors temp = ConfigTab::tempEditors(ui);
    for (int k = 0; k < 4; ++k) {
        // setBit takes the box's state, so an unchecked alarm clears its bit instead of leaving
        // the old one.
        ConfigTab::setBit(image.intTemp.alarm, quint16(1u << k), temp.check[k]->isChecked());
        // An entry in Fahrenheit is turned into Celsius first: 77 F gives (77 - 32) * 5 / 9 = 25
        // C, stored as 2500.
        image.intTemp.threshold[k] = ConfigTab::toHundredths(celsius ? temp.spin[k]->value()
                                                                     : (temp.spin[k]->value() - 32) * 5 / 9);
    }

    // 4. Interval; delays are kept in samples, so they need an interval.
    image.interval = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    const int interval = static_cast<int>(quint32(image.interval));
    // With an interval of zero the division is skipped and the image keeps its former delays.
    if (interval != 0) {
        for (int k = 0; k < 4; ++k) {
            // Whole-number division rounds down to full samples. At 300 seconds, an entry of 1000
            // seconds is stored as 3 samples and comes back as 900 seconds.
            image.intTemp.delayConsecutive[k] = quint16(DateTimeControl2Sec(temp.delay[k]->dateTime()) / interval);
            image.intTemp.delayCumulative[k] = quint16(DateTimeControl2Sec(temp.total[k]->dateTime()) / interval);
        }
    }

    // 5.-6. Start delay; stop delay from the editor's text, kept as it is shown (three
    //      digits of days) for the logger PDF and the reports.
    image.startDelay = quint32(DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()));
    QDateTime duration;
    QString text;
    // An unreadable text keeps the stop delay rather than storing zero.
    if (ConfigTab::readStopDelay(ui->m_dateTimeEditConfStopDelay, languageIndex(), &duration, &text)) {
        // A zero interval leaves the stored stop delay alone, while the text below is still taken
        // over.
        if (interval != 0)
            image.stopDelay = quint32(DateTimeControl2Sec(duration) / interval);
        stopDelayText = text;
    }

    // 7.-8. Programmed start and stop, options.
    image.startRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStartTime->dateTime());
    image.stopRtcc = DateTimeControl2Rtcc(ui->m_dateTimeEditConfStopTime->dateTime());
    ConfigTab::setBit(image.status, v7LcdStatus::StartDelay, ui->m_checkBoxConfStartDelay->isChecked());
    ConfigTab::setBit(image.status, v7LcdStatus::StartOnTemp, ui->m_checkBoxConfStartTemp->isChecked());
    ConfigTab::setBit(image.status, v7LcdStatus::StopDelay, ui->m_checkBoxConfStopDelay->isChecked());
    ConfigTab::setBit(image.status, v7LcdStatus::StartAtTime, ui->m_checkBoxConfStartTime->isChecked());
    ConfigTab::setBit(image.status, v7LcdStatus::StopAtTime, ui->m_checkBoxConfStopTime->isChecked());
    ConfigTab::setBit(image.status, v7LcdStatus::StopButton, ui->m_checkBoxConfStopButtonEnable->isChecked());

    // 9. Start on temperature.
    QDateTimeEdit* tempDelay = ui->m_dateTimeEditConfStartTempDelay;
    // Only the date part is reset; the time the user entered stays.
    tempDelay->setDate(ConfigTab::durationOrigin());
    const QTime delayTime = tempDelay->time();
    // Kept in minutes, with seconds dropped. The largest result is 23 * 60 + 59 = 1439, well
    // inside 16 bits.
    image.startTempDelay = quint16(delayTime.hour() * 60 + delayTime.minute());
    const double startTemp = ui->m_spinBoxConfStartTemp->value();
    image.startTempThreshold = ConfigTab::toHundredths(celsius ? startTemp : (startTemp - 32) * 5 / 9);
    ConfigTab::setBit(image.status, v7LcdStatus::StartTempDirection, ui->m_comboBoxConfStartTemp->currentIndex() == 0);

    // 10. Calibration dates: day, month, year - 2000.
    const auto storeDate = [](quint8* field, const QDateEdit* edit) {
        // If the image does hold a valid date, the editor's minimum is stored like any other date.
        const QDate d = edit->date();
        // The editor's minimum stands for a date the logger does not hold: keep its bytes.
        if (d == edit->minimumDate() && !QDate(2000 + field[2], field[1], field[0]).isValid())
            return;
        // 15 March 2024 is stored as the bytes 15, 3, 24. One byte for the year reaches from 2000
        // to 2255.
        field[0] = quint8(d.day());
        field[1] = quint8(d.month());
        field[2] = quint8((d.year() - 2000) & 0xFF);
    };
    storeDate(image.calDate, ui->m_dateEditConfCalDate);
    storeDate(image.calDueDate, ui->m_dateEditConfCalDue);

    // 11. Trips (0 when not a number).
    image.tripNb = ui->m_lineEditConfCurrentTrip->text().toUShort();
    // A number above 65535 also gives 0. 65535 itself is the value the display treats as no limit.
    image.tripMax = ui->m_lineEditConfMaxTrip->text().toUShort();

    // 12. Password: the whole field is rewritten, so no byte of an older password stays.
    const QString password = ui->m_lineEditConfPassword->text();
    std::memset(image.strPassword, 0, sizeof image.strPassword);
    // An empty password leaves the field all zero, which showPasswordAndReassessment reads as no
    // password.
    if (!password.isEmpty())
        WriteImageText(image.strPassword, CMainApp::EncodePassword(password));

    // 13.
    ConfigTab::setBit(image.intTemp.alarm, v7LcdAlarm::StatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());
}

// Takes the year of the report's folder from the third character of the serial. Serial and name
// are read from the image again, so the method does not depend on showIdentity having run.
void Cv7Lcd::UpdateQualityReportLink(Ui::MainWindow* ui, loggerStruct* log)
{
    const QString serial = latin1(ReadImageText(image.strSerial));
    log->strSerialImage = serial;
    log->strName = latin1(ReadImageText(image.strName));

    QString year = QStringLiteral("2018");
    if (serial.size() > 2) {
        // This table runs parallel to the characters searched below, so the two must grow
        // together. A 'B' is found at index 2 and gives 2021. A serial of two characters or fewer,
        // or another third character, keeps 2018.
        static const char* const years[] = {"2019", "2020", "2021", "2022", "2023", "2024", "2025"};
        const int i = QStringLiteral("9ABCDEF").indexOf(serial.at(2));
        if (i >= 0)
            year = QLatin1String(years[i]);
    }
    // Only a serial that can stand in a path becomes a link, and only to the vendor host.
    QString html = QCoreApplication::translate("MainWindow", "Quality Report").toHtmlEscaped();
    // A serial that fails the check leaves the label as escaped plain text without a link.
    if (VendorLink::isSafeSerial(serial))
        html = VendorLink::anchor(
            VendorLink::document(QStringLiteral("/Quelvo/%1/QualityReport_%2.pdf").arg(year, VendorLink::encode(serial))),
            QCoreApplication::translate("MainWindow", "Quality Report"));
    VendorLink::show(ui->m_labelQualityReport, html);
}

// Chooses between a statement of accuracy and a calibration report. The check box decides, and its
// state is first written to the image, so the box must already show this logger's setting.
void Cv7Lcd::UpdateCalCertLink(Ui::MainWindow* ui, loggerStruct* log)
{
    const QString serial = latin1(ReadImageText(image.strSerial));
    log->strSerialImage = serial;
    log->strName = latin1(ReadImageText(image.strName));
    ConfigTab::setBit(image.intTemp.alarm, v7LcdAlarm::StatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked());

    const bool safe = VendorLink::isSafeSerial(serial);
    QString html;
    // The general statement needs no serial in its path, so this link is shown even when the
    // serial fails the check.
    if (image.intTemp.alarm & v7LcdAlarm::StatementOfAccuracy) {
        QString path = QStringLiteral("/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7Lcd.pdf");
        bool ok = false;
        // Characters three and four are read as a hexadecimal number. "87" gives 135 and passes
        // the test below, while "86" gives 134 and does not. Anything that is not hexadecimal
        // clears ok.
        const int v = serial.mid(2, 2).toInt(&ok, 16);
        if (log->strName == QLatin1String("Solvan") && serial.startsWith(QLatin1String("LS")) && ok && v > 134 && safe) {
            const QChar c = serial.at(2);
            // The number is above 134 here, so this digit lies between 8 and F. For 'B' the year
            // is 2010 + 11 = 2021.
            const int year = c == QLatin1Char('8')   ? 2018
                             : c == QLatin1Char('9') ? 2019
                                                     : 2010 + QString(c).toInt(nullptr, 16);
            // The serial takes the place of the type in the file name, and the year takes the
            // place of the folder.
            path.replace(QLatin1String("v7Lcd"), VendorLink::encode(serial));
            path.replace(QLatin1String("calCert"), QString::asprintf("%04d", year));
        }
        html = VendorLink::anchor(VendorLink::document(path), QStringLiteral("Statement of Accuracy"));
    } else if (safe) {
        // Without the statement bit the link goes to the latest report, whose file name is built
        // from the serial.
        html = VendorLink::anchor(VendorLink::document(QStringLiteral("/Brelvana/calCert/CalCert_%1_Latest.pdf")
                                                           .arg(VendorLink::encode(serial))),
                                  QCoreApplication::translate("MainWindow", "Calibration Report"));
    } else {
        // No link can be built from this serial, so only the caption is shown.
        html = QCoreApplication::translate("MainWindow", "Calibration Report").toHtmlEscaped();
    }
    VendorLink::show(ui->m_labelCalCert, html);
}
