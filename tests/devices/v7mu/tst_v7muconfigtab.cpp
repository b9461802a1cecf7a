/*
 * Checks the configuration tab in both directions: show() puts the driver's image into the widgets
 * and readBack() writes the widgets into the image again. A test first calls configured() to get a
 * consistent image, may alter single fields, then shows it and inspects widgets, or types values
 * and inspects the image. The driver, the log entry and the window come from the fixture and are
 * shared by configured() and the tests; init() and cleanup() open and close the tab around each
 * test. Thresholds are stored in hundredths of a degree Celsius or of a percent, whatever unit is
 * displayed.
 */
#include "brelvanatest.h"
#include "configtabfixture.h"
#include "loggertype.h"
#include "cmainapp.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "vendorlink.h"

#include <QListWidget>
#include <QtEndian>

// The configuration tab of the real main window, shown offscreen, driven by the
// multi-use driver: display, read-back, buttons, links, preparation and templates.
class TestV7MuConfigTab : public QObject, protected ConfigTabFixture<Cv7Mu>
{
    Q_OBJECT

    // A configured logger of the given model, consistent with what the tab shows.
    void configured(const QString& model)
    {
        Cv7Mu& d = *driver;
        // Comes first, because the lines below adjust the image it has filled.
        d.PopulateNewLog(model);
        v7MuImage& im = d.image;
        WriteImageText(im.strSerial, "12F45678");
        // The byte 0xFC is ü in Latin-1, one byte per character in the image; the tab must show it
        // as a proper Unicode letter.
        WriteImageText(im.strDeviceDescription, "K\xfchlraum 4");
        im.firmwareLetter = 'b';
        im.configMark = 2;
        im.tripNb = 1;
        im.tripMax = 0xFFFF;
        im.status |= (1u << 3) | (1u << 11) | (1u << 29);
        // One hour in seconds.
        im.startDelay = 3600u;
        setStartAndStop(d, im);
        setCalibrationDates(im);
        setAlarms(im.intTemp, true);
        setAlarms(im.intHum, false);
        // On this model the humidity block of the image holds the ambient temperature, so its
        // sensor and thresholds are replaced with temperature values.
        if (Cv7Mu::IsHighTemperature(model)) {
            // Probe and ambient sensors; no start delay on this model.
            im.status = (im.status & ~(v7MuStatus::TempChannel | v7MuStatus::StartDelay)) | v7MuStatus::ExtTempChannel;
            im.intTemp.rangeLow = qint16(-40);
            im.intTemp.rangeHigh = qint16(125);
            im.sensor = v7MuSensor::Sts40;
            im.sensorHum() = v7MuSensor::Sts40;
            // Hundredths of a degree in the order HH, H, L, LL: 40, 35, 10 and 5 °C.
            const qint16 ambient[4] = {4000, 3500, 1000, 500};
            for (int k = 0; k < 4; ++k)
                im.intHum.threshold[k] = ambient[k];
        }
        WriteImageText(im.strPassword, CMainApp::EncodePassword("s3cret"));
        // Done last so that the log entry agrees with the finished image. A test that changes the
        // name or serial afterwards has to copy again.
        d.CopyV7Mu2Log(&log);
    }


private slots:
    void init()
    {
        // Set before the tab opens; the expected document links start with this address.
        qputenv("BRELVANA_SERVER", "https://docs.example.com");
        openTab();
        // The driver has to exist before the log can point to it, hence after openTab().
        log.m_v7Mu = driver;
        log.loggerType = LoggerTypeV7Mu;
        // The default for these tests; the one about the other stop delay format switches to 2
        // itself.
        window->App()->setting.language = 3;
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test as well, so neither the window nor the variable
        // carries over to the next one.
        closeTab();
        qunsetenv("BRELVANA_SERVER");
    }

    void shownAndReadBackGivesTheSameImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        // Three models in two units give six rows. The Fahrenheit rows also require that
        // converting to the display and back loses nothing.
        for (const char* m : {"v7Mu", "v7MuH", "v7HT"}) {
            QTest::addRow("%s C", m) << QString(m) << true;
            QTest::addRow("%s F", m) << QString(m) << false;
        }
    }
    void shownAndReadBackGivesTheSameImage()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        setCelsius(celsius);
        configured(model);
        const QByteArray before = bytes(driver->image);
        show();
        // Showing alone must not alter the image. Hex text is compared so that a failure prints
        // the bytes that differ.
        QCOMPARE(bytes(driver->image).toHex(' '), before.toHex(' '));
        readBack();
        QCOMPARE(bytes(driver->image).toHex(' '), before.toHex(' '));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString::fromUtf8("K\u00fchlraum 4"));
        QCOMPARE(ui->m_lineEditConfPassword->echoMode(), QLineEdit::Password);
    }

    void humidityLoggerInFahrenheit()
    {
        setCelsius(false);
        configured("v7MuH");
        show();
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->minimum(), -40.0);
        // The upper limit of 80 °C becomes 80 × 9/5 + 32 = 176 °F, while -40 is the same in both
        // units.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->maximum(), 176.0);
        QCOMPARE(ui->m_horizontalSlider_IT_L->maximum(), 176);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->value(), 89.6);  // 32 C
        // Humidity is a percentage, so its limits and values stay unconverted in Fahrenheit mode.
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_HH->minimum(), 0.0);
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_HH->maximum(), 100.0);
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_HH->value(), 90.0);
        QTabWidget* tabs = ui->m_tabWidgetAlarm;
        QCOMPARE(tabs->tabText(tabs->indexOf(ui->m_tabIntTemp)), QString("Int. Temp."));
        QVERIFY(tabs->isTabVisible(tabs->indexOf(ui->m_tabIntHum)));
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(ui->m_tabIntHum)));
        QVERIFY(ui->m_checkBoxConfStartDelay->isEnabled());
    }

    void highTemperatureLogger()
    {
        setCelsius(false);
        configured("v7HT");
        v7MuImage& im = driver->image;
        // Switched on against the model's rule, to see show() remove it from the image and disable
        // both start delay widgets.
        im.status |= v7MuStatus::StartDelay;
        im.intTemp.alarm |= 0x8000;
        // The ambient coefficients are half the probe's, so the listed lines reveal which block
        // they were read from.
        for (int i = 0; i < 7; ++i) {
            im.intTemp.calibCoef[i] = float(i);
            im.intHum.calibCoef[i] = float(i) / 2;
        }
        QListWidget* info = window->findChild<QListWidget*>("m_listWidgetCalInfo");
        QVERIFY(info);
        show();
        QTabWidget* tabs = ui->m_tabWidgetAlarm;
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(ui->m_tabIntHum)));
        QCOMPARE(tabs->tabText(tabs->indexOf(ui->m_tabIntTemp)), QString("Ext. Temp."));
        QCOMPARE(tabs->tabText(tabs->indexOf(ui->m_tabExtTemp)), QString("Ambient Temp."));
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(ui->m_tabExtTemp)));
        QVERIFY(!ui->m_checkBoxConfStartDelay->isEnabled());
        QVERIFY(!ui->m_dateTimeEditConfStartDelay->isEnabled());
        QVERIFY(!(im.status & v7MuStatus::StartDelay));
        // Every temperature alarm within the image's range 74/76, in F.
        for (QDoubleSpinBox* s : {ui->m_spinBoxConfAlarm_IT_H, ui->m_spinBoxConfAlarm_ET_LL}) {
            QCOMPARE(s->minimum(), -40.0);
            // 125 °C × 9/5 + 32 = 257 °F.
            QCOMPARE(s->maximum(), 257.0);
        }
        QCOMPARE(ui->m_horizontalSlider_ET_HH->maximum(), 257);
        QCOMPARE(ui->m_spinBoxConfAlarm_ET_HH->value(), 104.0);  // 40 C ambient, converted
        QVERIFY(ui->m_checkBoxConfAlarm_ET_H->isChecked());
        // The range in the image stays in Celsius; conversion happens for the display.
        QCOMPARE(int(im.intTemp.rangeHigh), 125);
        QStringList lines;
        for (int i = 0; i < info->count(); ++i)
            lines << info->item(i)->text();
        // Skips the seven lines before the ambient heading. The comparison runs to the end of the
        // list, so it also fixes that the list stops at c5 although the block has seven
        // coefficients.
        QCOMPARE(lines.mid(7), QStringList({"Logger's content for Ambient:", "c0=0.000000000000", "c1=0.500000000000",
                                            "c2=1.000000000000", "c3=1.500000000000", "c4=2.000000000000",
                                            "c5=2.500000000000"}));
        QVERIFY(!ui->m_pushButtonSensor->isHidden());
        QCOMPARE(ui->m_pushButtonSensor->toolTip(),
                 QString::fromUtf8("v7HT\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C"
                                   "\r\nTemperature Ambient.:\tSTS40 - Accuracy:\u00b10.2\u00b0C Range:-40 +125\u00b0C"));
        // The ambient thresholds go back from F.
        ui->m_spinBoxConfAlarm_ET_L->setValue(50.0);
        readBack();
        // 50 °F is 10 °C, stored as 1000. The ambient block starts at byte 152 and its thresholds
        // 14 bytes later; L is the third 16-bit value, hence the 4.
        QCOMPARE(int(i16At(im, 152 + 14 + 4)), 1000);
    }

    void durationTexts()
    {
        configured("v7Mu");
        // 12792 records of one minute are 8 days, 21 hours and 12 minutes.
        QCOMPARE(driver->CalculateDurationMax(60, 1), QString("(=008d 21h12m00s max.)"));
        // 005d 12h30m00s at 60 s, one word per record.
        driver->image.stopDelay = 7950u;
        show();
        // The image stores the stop delay as a number of records: 7950 minutes are 5 days (7200)
        // plus 12 h 30 min (750).
        QCOMPARE(driver->stopDelayText, QString("005d 12h30m00s"));
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("005d 12h30m00s"));
        // Overwrites the image after it was shown, so the 7950 found at byte 20 must have been
        // worked out from the widget.
        driver->image.stopDelay = 1u;
        readBack();
        QCOMPARE(int(u32At(driver->image, 20)), 7950);
        QCOMPARE(driver->stopDelayText, QString("005d 12h30m00s"));
    }

    void stopDelayTypedInLanguageTwo()
    {
        // Set before the tab is filled, as the display depends on the language.
        window->App()->setting.language = 2;
        configured("v7Mu");
        show();
        // A date-time format has no field for a count of days, so the milliseconds carry it: 5 ms
        // shows as "005". The quoted letters are plain text.
        ui->m_dateTimeEditConfStopDelay->setDisplayFormat("zzz'T' hh'S'mm'M'ss's'");
        ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(12, 30, 0, 5)));
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("005T 12S30M00s"));
        readBack();
        QCOMPARE(int(u32At(driver->image, 20)), 7950);
        // The driver's own text keeps the d, h, m, s letters whatever format the widget uses.
        QCOMPARE(driver->stopDelayText, QString("005d 12h30m00s"));
    }

    void valuesTypedIntoTheTab()
    {
        setCelsius(false);
        configured("v7MuH");
        show();
        // 98.6 °F is 37 °C and must arrive as 3700 in the first temperature threshold, at byte 86.
        ui->m_spinBoxConfAlarm_IT_HH->setValue(98.6);
        ui->m_spinBoxConfAlarm_IH_LL->setValue(0.0);
        ui->m_lineEditConfPassword->setText(QString());
        // Text that is not a number reads back as a maximum of 0.
        ui->m_lineEditConfMaxTrip->setText("many");
        ui->m_lineEditConfDeviceName->setText("v7MuH with a much too long name");
        readBack();
        const v7MuImage& im = driver->image;
        QCOMPARE(int(i16At(im, 86)), 3700);
        QCOMPARE(int(i16At(im, 166 + 6)), 0);
        // An emptied password must zero all 17 bytes, so nothing of the encoded "s3cret" remains.
        QCOMPARE(bytes(im).mid(311, 17), QByteArray(17, '\0'));
        QCOMPARE(int(im.tripMax), 0);
        // The name is cut to 16 characters.
        QCOMPARE(ReadImageText(im.strName), QByteArray("v7MuH with a muc"));
    }

    void programmingButtons_data()
    {
        QTest::addColumn<int>("tripNb");
        QTest::addColumn<int>("tripMax");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        // This is the Greek capital omega, not the separate ohm sign U+2126; the captions are
        // compared character by character.
        const QString ohm = QString(QChar(0x03A9));
        // Trip 3 of 3 blocks programming although the battery is at 3.00 V.
        QTest::newRow("current trip at the maximum") << 3 << 3 << 5 << 300 << "No more trip available." << false;
        // Voltage is in hundredths of a volt. 279 is refused and 280 in the next row accepted,
        // which pins the limit.
        QTest::newRow("2.79 V") << 0 << 0xFFFF << 5 << 279 << "Low Batt.2.79V" << false;
        QTest::newRow("2.80 V on hardware 5") << 0 << 0xFFFF << 5 << 280 << "Configure 2.80V" << true;
        // Hardware 6 adds the internal resistance and charge to the caption: 25 is shown as 0.25
        // and 80 as a percentage. The other rows hold the same two values but do not show them.
        QTest::newRow("sixth generation") << 0 << 0xFFFF << 6 << 300 << "Configure 3.00V / 0.25" + ohm + " = 80%"
                                          << true;
    }
    void programmingButtons()
    {
        QFETCH(int, tripNb);
        QFETCH(int, tripMax);
        QFETCH(int, hardware);
        QFETCH(int, vBatt);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        configured("v7Mu");
        v7MuImage& im = driver->image;
        im.tripNb = quint16(tripNb);
        im.tripMax = quint16(tripMax);
        im.hardware = quint8(hardware);
        im.vBatt = quint16(vBatt);
        im.battResistance = quint16(25);
        im.battPercent = 80;
        show();
        QVERIFY(ui->m_checkBoxConfStartTime->isChecked());
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), caption);
        QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), enabled);
        // The start/stop button and the menu action must follow the configure button, so that no
        // second way to program stays open.
        QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), enabled);
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), enabled);
    }

    void memoryBatteryAndStartDelayLimit()
    {
        configured("v7Mu");
        v7MuImage& im = driver->image;
        im.nbRec = 6396;
        im.vBatt = 275;
        // A delay of 100 days is beyond what the tab accepts. show() then resets it to 0 in the
        // image too, not just in the widget.
        im.startDelay = 100u * 86400u;
        show();
        // 6396 of 12792 records is exactly half.
        QCOMPARE(ui->m_labelProgressBar->text(), QString("Memory Used: 50% 6396/12792"));
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt2.png)"));
        QCOMPARE(quint32(im.startDelay), 0u);
        // Delays are shown as an offset from midnight on 1 January 2000, so this date stands for
        // no delay.
        QCOMPARE(ui->m_dateTimeEditConfStartDelay->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        // With no capacity there is nothing to divide by; the label keeps its caption and leaves
        // out the figures.
        im.nbRecMax = 0;
        show();
        QCOMPARE(ui->m_labelProgressBar->text(), QString("Memory Used:"));
    }

    void documentLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statementBit");
        QTest::addColumn<QString>("link");
        QTest::newRow("statement 2020")
            << "SolvanMu" << "1MA01234" << true
            << "<a href=\"https://docs.example.com/Quelvo/2020/BrelvanaStatementOfAccuracy_1MA01234.pdf\">"
               "Statement of Accuracy</a>";
        // Name and statement bit are as in the row above; the serial alone, with 84 in place of
        // A0, turns the link into a calibration report.
        QTest::newRow("production 84: calibration report")
            << "SolvanMu" << "1M841234" << true
            << "<a href=\"https://docs.example.com/Brelvana/calCert/CalCert_1M841234_Latest.pdf\">Calibration Report</a>";
        QTest::newRow("without the statement bit")
            << "SolvanOne" << "1MA01234" << false
            << "<a href=\"https://docs.example.com/Brelvana/calCert/CalCert_1MA01234_Latest.pdf\">Calibration Report</a>";
        // The serial contains markup characters, so no anchor is built from it and the label shows
        // plain text.
        QTest::newRow("unsafe serial") << "v7Mu" << "1M<b>x" << false << "Calibration Report";
    }
    void documentLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(bool, statementBit);
        QFETCH(QString, link);
        configured("v7Mu");
        WriteImageText(driver->image.strName, name.toLatin1());
        WriteImageText(driver->image.strSerial, serial.toLatin1());
        if (statementBit)
            driver->image.intTemp.alarm |= Cv7Mu::AlarmStatementOfAccuracy;
        // The name and serial were changed after configured() had filled the log, so it is brought
        // up to date before showing.
        driver->CopyV7Mu2Log(&log);
        show();
        QCOMPARE(ui->m_labelCalCert->text(), link);
        QCOMPARE(ui->m_labelQualityReport->text(),
                 VendorLink::qualityReport(serial, serial));
    }

    void refreshOfTheMainWindowShowsTheLogger()
    {
        configured("v7MuH");
        window->App()->loggerList.append(log);
        // UpdateControls() takes the logger to show from this index into the list, without a
        // direct call to show().
        window->App()->currentLogger = 0;
        window->UpdateControls();
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("12F45678"));
        // Half the duration of the v7Mu: each record takes two words here, temperature and
        // humidity, so 6396 one-minute records fit, or 4 days, 10 hours and 36 minutes.
        QCOMPARE(ui->m_labelConfDurationMax->text(), QString("(=004d 10h36m00s max.)"));
        // Empties the list and resets the index, so the window holds no logger when cleanup()
        // closes it.
        window->App()->loggerList.clear();
        window->App()->currentLogger = -1;
    }
};
BRELVANA_TEST(TestV7MuConfigTab)
#include "tst_v7muconfigtab.moc"
