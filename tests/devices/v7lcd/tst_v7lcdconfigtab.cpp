/*
 * Drives the configuration tab with a Cv7Lcd whose image is filled with known settings, and checks
 * both directions: what the widgets show of the image, and what reading them back writes into it.
 * Most tests call configured(), adjust single image fields, then show() and perhaps readBack(),
 * and compare widgets or image bytes. Preparation, links and templates are tested by calling the
 * driver directly. The driver, the log and the window come from the fixture and are shared by
 * configured() and the test body, so fields a test changes must be set after configured(), which
 * would overwrite them.
 */
#include "brelvanatest.h"
#include "configtabfixture.h"
#include "clock.h"
#include "cmainapp.h"
#include "cv7lcd.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <cstring>

// The configuration tab of the real main window, shown offscreen, driven by the
// single-sensor LCD driver: display, read-back, preparation, links and templates.
class TestV7LcdConfigTab : public QObject, protected ConfigTabFixture<Cv7Lcd>
{
    Q_OBJECT

    // A configured logger, consistent with what the tab shows.
    void configured(const QString& model = "Solvan")
    {
        // Fills the image so that showing it and reading it back has nothing to correct. The model
        // name decides two things that must agree: SolvanC gets the ExtendedRange status bit and a
        // low limit of -100, other names go without the bit and get -40.
        Cv7Lcd& d = *driver;
        d.PopulateNewLog();
        v7LcdImage& im = d.image;
        WriteImageText(im.strName, model.toLatin1());
        WriteImageText(im.strSerial, "LS8A1234");
        WriteImageText(im.strDeviceDescription, QString::fromUtf8("Chambre é").toLatin1());
        im.hardware = 4;
        im.firmware = 3;
        im.firmwareLetter = 'A';
        im.configMark = 2;
        im.tripNb = 1;
        im.tripMax = 5;
        im.status = 0x21000000u | v7LcdStatus::StartDelay | v7LcdStatus::StopDelay | v7LcdStatus::StartAtTime |
                    v7LcdStatus::StartTempDirection | (model.contains("SolvanC") ? v7LcdStatus::ExtendedRange : 0u);
        im.startDelay = 3600u;
        // Counted in minutes: 1440 is one day, which the tab shows as 001d 00h00m00s.
        im.stopDelay = 1440u;
        setStartAndStop(d, im);
        setCalibrationDates(im);
        setAlarms(im.intTemp, true);
        im.intTemp.rangeLow = qint16(model.contains("SolvanC") ? -100 : -40);
        // The image holds the password encoded; the tab is expected to show it decoded, behind a
        // masked field.
        WriteImageText(im.strPassword, CMainApp::EncodePassword("s3cret"));
        // Comes last, so that the log receives the finished image and not a half-filled one.
        d.CopyV7Lcd2Log(&log);
    }

private slots:
    void init()
    {
        // Set before the window is opened, so the links are built on this server whether the
        // variable is read at start or later.
        qputenv("BRELVANA_SERVER", "https://docs.example.com");
        openTab();
        log.m_v7Lcd = driver;
        // The texts compared below, such as the Configure button's, are those of this language.
        window->App()->setting.language = 1;
    }
    void cleanup()
    {
        closeTab();
        qunsetenv("BRELVANA_SERVER");
        Clock::unpin();
    }

    // Both models in both units: the Fahrenheit rows would reveal an image value that drifts when
    // converted for display and back.
    void shownAndReadBackGivesTheSameImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Solvan C") << "Solvan" << true;
        QTest::newRow("Solvan F") << "Solvan" << false;
        QTest::newRow("SolvanC C") << "SolvanC" << true;
        QTest::newRow("SolvanC F") << "SolvanC" << false;
    }
    void shownAndReadBackGivesTheSameImage()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        window->App()->setting.modeCelsius = celsius;
        configured(model);
        show();
        // Taken after show(), because showing may itself change the image, as it does with an
        // excessive start delay; the comparison then covers the read-back alone.
        const QByteArray before = bytes(driver->image);
        readBack();
        QCOMPARE(bytes(driver->image), before);
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString::fromUtf8("Chambre é"));
        QCOMPARE(ui->m_lineEditConfPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("s3cret"));
        // Limits follow the display unit: -100 °C is -148 °F and 80 °C is 176 °F, while -40 is the
        // same in both, hence the single value for the other model.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->minimum(), model == "SolvanC" ? (celsius ? -100.0 : -148.0) : -40.0);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->maximum(), celsius ? 80.0 : 176.0);
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("001d 00h00m00s"));
    }

    void thresholdInFahrenheit()
    {
        window->App()->setting.modeCelsius = false;
        configured();
        show();
        // The threshold is kept in hundredths of a degree Celsius: 3200 is 32.00 °C, or 89.6 °F.
        // The slider holds whole numbers and drops to 89, so the read-back must not rely on it: 89
        // °F would come back as about 3167.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->value(), 89.6);
        QCOMPARE(ui->m_horizontalSlider_IT_HH->value(), 89);
        readBack();
        QCOMPARE(int(driver->image.intTemp.threshold[0]), 3200);
    }

    void tripsAndConfigure_data()
    {
        QTest::addColumn<int>("trip");
        QTest::addColumn<int>("maxTrips");
        QTest::addColumn<bool>("allowed");
        // A trip is available while the trip number is below the maximum: 3 of 3 is used up, 2 of
        // 3 is not. The last row is the highest number still below 0xFFFF, 65534 against 65535.
        QTest::newRow("trip 3 of 3") << 3 << 3 << false;
        QTest::newRow("trip 2 of 3") << 2 << 3 << true;
        QTest::newRow("unlimited, trip 0xFFFE") << 0xFFFE << 0xFFFF << true;
    }
    void tripsAndConfigure()
    {
        QFETCH(int, trip);
        QFETCH(int, maxTrips);
        QFETCH(bool, allowed);
        configured();
        // Replaces the 1 of 5 set by configured(), so it has to follow that call and precede
        // show().
        driver->image.tripNb = quint16(trip);
        driver->image.tripMax = quint16(maxTrips);
        show();
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), allowed ? QString("Configure") : QString("No more trip available."));
        QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), allowed);
        QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), allowed);
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), allowed);
    }

    void durationMaxAndStartDelay()
    {
        configured();
        driver->image.interval = 60u;
        // At one reading every 60 s, 14 days and 56 minutes are 14 * 1440 + 56 = 20216 intervals.
        // The label checked below must carry this same text once the tab is shown.
        QCOMPARE(driver->CalculateDurationMax(60, 1), QString("(=014d 00h56m00s max.)"));
        // A start delay whose duration reaches the year 2100 is no delay.
        driver->image.startDelay = quint32(100 * 86400 + 5);
        show();
        QCOMPARE(ui->m_labelConfDurationMax->text(), QString("(=014d 00h56m00s max.)"));
        // Showing the tab writes to the image here: the delay is zeroed in the driver as well as
        // in the widget, whose zero is midnight on 1 January 2000.
        QCOMPARE(quint32(driver->image.startDelay), 0u);
        QCOMPARE(ui->m_dateTimeEditConfStartDelay->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    }

    void lcdMenuByFirmware_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("shown");
        QTest::newRow("4.02") << 2 << false;
        QTest::newRow("4.03") << 3 << true;
    }
    void lcdMenuByFirmware()
    {
        QFETCH(int, minor);
        QFETCH(bool, shown);
        configured();
        driver->image.firmware = quint8(minor);
        // Hidden first, so that in the 4.03 row the button can only be visible because show() made
        // it so.
        ui->m_pushButtonConfLcdMenu->hide();
        show();
        QCOMPARE(ui->m_pushButtonConfLcdMenu->isVisibleTo(window), shown);
    }

    void textsCutAndPasswordCleared()
    {
        configured();
        show();
        ui->m_lineEditConfDeviceName->setText(QString(40, 'N'));
        ui->m_lineEditConfDeviceSerial->setText(QString(40, 'S'));
        ui->m_lineEditConfDeviceDescription->setText(QString(60, 'D'));
        ui->m_lineEditConfPassword->clear();
        // Read after the widgets are edited but before readBack(), so it still holds the image
        // with the old password.
        const QByteArray before = bytes(driver->image);
        readBack();
        const QByteArray after = bytes(driver->image);
        // Texts longer than their field are cut, not refused: 40 characters become 16 in the name
        // and the serial, and 60 become 32 in the description.
        QCOMPARE(QByteArray(ReadImageText(driver->image.strName)), QByteArray(16, 'N'));
        QCOMPARE(QByteArray(ReadImageText(driver->image.strSerial)), QByteArray(16, 'S'));
        QCOMPARE(QByteArray(ReadImageText(driver->image.strDeviceDescription)), QByteArray(32, 'D'));
        // The password takes bytes 231 to 247 of the image. An empty text must zero all 17 of
        // them, and byte 248 is the first that must stay as it was.
        QCOMPARE(after.mid(231, 17), QByteArray(17, '\0'));  // no byte of the old password stays
        QCOMPARE(after.mid(248), before.mid(248));           // nothing written past the fields
    }

    void prepare_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("defaultPolynomial");
        QTest::addColumn<bool>("calibrated");  // bit 15 after preparation, with c0 the default
        // Hardware 0 and 1 get the default polynomial written and end with bit 15 set. Hardware 2
        // and 4 keep their coefficients, and a c0 equal to the default then marks them as not
        // calibrated.
        QTest::newRow("1.01 gets the polynomial") << 1 << 1 << true << true;
        QTest::newRow("0.01 gets the polynomial") << 0 << 1 << true << true;
        QTest::newRow("2.01 default c0 clears bit 15") << 2 << 1 << false << false;
        QTest::newRow("4.03 default c0 clears bit 15") << 4 << 3 << false << false;
    }
    void prepare()
    {
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(bool, defaultPolynomial);
        QFETCH(bool, calibrated);
        Clock::pin(QDateTime(QDate(2026, 2, 3), QTime(9, 0)));
        configured();
        v7LcdImage& im = driver->image;
        im.hardware = quint8(hardware);
        im.firmware = quint8(firmware);
        im.nbRec = quint16(77);
        // Bits that preparation must clear are set beforehand, here and in the alarm word, where
        // 0x8F00 is bit 15 plus bits 8 to 11; otherwise their absence afterwards would prove
        // nothing.
        im.status |= 0x00FF00C1u;
        im.intTemp.alarm = quint16(im.intTemp.alarm | 0x8F00);
        im.intTemp.calibCoef[0] = 132.516479f;
        // A value unlike the default tells the two cases apart: it survives where the coefficients
        // are kept and turns into -0.0290623922 where the polynomial is written.
        im.intTemp.calibCoef[1] = 5.0f;
        driver->pdfFileSize = 4321;
        driver->PrepareLogger(&log);
        QCOMPARE(int(im.nbRec), 0);
        QCOMPARE(quint32(im.status) & 0x00FF00C1u, 0u);
        QVERIFY(im.status & v7LcdStatus::Prepared);
        QCOMPARE(int(im.intTemp.alarm & 0x0F00), 0);
        QCOMPARE(quint32(im.pdfSize), 4321u);
        QCOMPARE(bool(im.intTemp.alarm & 0x8000), calibrated);
        QCOMPARE(float(im.intTemp.calibCoef[1]), defaultPolynomial ? -0.0290623922f : 5.0f);
        // The user date comes from the pinned clock, 3 February 2026: the day in element 0 and the
        // year less 2000 in element 2.
        QCOMPARE(int(im.userDate[0]), 3);
        QCOMPARE(int(im.userDate[2]), 26);
    }

    void links()
    {
        configured();
        // The check box picks the document behind the one label: unchecked gives the calibration
        // certificate, checked the statement of accuracy. The label changes only through the
        // update call, so each toggle is followed by one.
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(false);
        driver->UpdateCalCertLink(ui, &log);
        QVERIFY(ui->m_labelCalCert->text().contains("https://docs.example.com/Brelvana/calCert/CalCert_LS8A1234_Latest.pdf"));
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        driver->UpdateCalCertLink(ui, &log);
        QVERIFY(ui->m_labelCalCert->text().contains("https://docs.example.com/Quelvo/2018/BrelvanaStatementOfAccuracy_LS8A1234.pdf"));
        driver->UpdateQualityReportLink(ui, &log);
        QVERIFY(ui->m_labelQualityReport->text().contains("https://docs.example.com/Quelvo/2018/QualityReport_LS8A1234.pdf"));

        // A serial that is no path segment gives no link, and its text is escaped.
        WriteImageText(driver->image.strSerial, "../<b>x");
        driver->UpdateQualityReportLink(ui, &log);
        QVERIFY(!ui->m_labelQualityReport->text().contains("href"));
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(false);
        driver->UpdateCalCertLink(ui, &log);
        QVERIFY(!ui->m_labelCalCert->text().contains("href"));
    }

    void templates_data()
    {
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<QString>("serialAfter");
        QTest::newRow("own serial kept") << "LS8A1234" << "LS8A1234";
        // A serial of LS000000 counts as not yet assigned, the one case here where the template's
        // serial is taken over.
        QTest::newRow("factory-blank takes the template's") << "LS000000" << "TPL00001";
    }
    void templates()
    {
        QFETCH(QString, loggerSerial);
        QFETCH(QString, serialAfter);
        // The template: another logger's recording with its settings.
        Cv7Lcd tpl;
        // Hardware, alarm word and record count are made to differ from the logger's, so the
        // checks after loading can tell which side each value came from.
        tpl.PopulateNewLog();
        WriteImageText(tpl.image.strSerial, "TPL00001");
        WriteImageText(tpl.image.strDeviceDescription, "Template");
        tpl.image.interval = 900u;
        tpl.image.hardware = 9;
        tpl.image.intTemp.alarm = quint16(0xFFFF);
        tpl.image.nbRec = quint16(2);
        // After the 512 bytes come two 16-bit values, matching the record count of 2.
        tpl.rawData = QByteArray(512, '\0') + QByteArray::fromHex("00010002");
        const QString path = testkit::home() + "/template.vtd";
        QVERIFY(tpl.SaveLoggerFile(path));

        configured();
        WriteImageText(driver->image.strSerial, loggerSerial.toLatin1());
        driver->image.intTemp.alarm = quint16(0x0000);
        driver->image.intTemp.calibCoef[2] = 7.0f;
        QVERIFY(driver->LoadTemplate(path));
        const v7LcdImage& im = driver->image;
        QCOMPARE(QString::fromLatin1(ReadImageText(im.strSerial)), serialAfter);
        QCOMPARE(QByteArray(ReadImageText(im.strDeviceDescription)), QByteArray("Template"));
        QCOMPARE(quint32(im.interval), 900u);
        QCOMPARE(int(im.hardware), 4);
        // 0xFFFF less 0xB040: bits 15, 13, 12 and 6 stay at the logger's 0, all others come from
        // the template.
        QCOMPARE(int(im.intTemp.alarm), 0x4FBF);  // the logger's calibration bits (none) kept
        QCOMPARE(float(im.intTemp.calibCoef[2]), 7.0f);
        // Settings are taken over, but not the template's two records.
        QCOMPARE(int(im.nbRec), 0);

        // An unreadable file or another model's: refused, nothing changed.
        const QByteArray before = bytes(driver->image);
        QVERIFY(!driver->LoadTemplate(path + ".missing"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(1);
        f.write("\x12", 1);
        // Closing flushes the changed byte to disk; before that, LoadTemplate could still read the
        // valid file.
        f.close();
        QVERIFY(!driver->LoadTemplate(path));
        QCOMPARE(bytes(driver->image), before);
    }
};
BRELVANA_TEST(TestV7LcdConfigTab)
#include "tst_v7lcdconfigtab.moc"
