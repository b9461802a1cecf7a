/*
 * Drives the configuration tab in both directions for two logger drivers. For CkPod, configured()
 * fills the driver's image, show() puts it into the controls and readBack() stores the controls in
 * the image again, which the tests compare as a whole or field by field. Further tests prepare a
 * logger for a new recording and merge a template file into a configured image. CQ8 works on the
 * raw bytes of a loggerStruct instead, addressed by offset. Edits to controls belong between the
 * display and the read-back, or the display would overwrite them.
 */
#include "brelvanatest.h"
#include "configtabfixture.h"
#include "loggertype.h"
#include "ckpod.h"
#include "cmainapp.h"
#include "cq8.h"
#include "filebytes.h"
#include "imagebuilder.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QtEndian>
#include <cstring>

// The configuration tab of the real main window, shown offscreen, driven by the box
// driver and the second-series driver: display, read-back, preparation, templates.
class TestKPodConfigTab : public QObject, protected ConfigTabFixture<CkPod>
{
    Q_OBJECT

    void configured()
    {
        CkPod& d = *driver;
        d.PopulateNewLog();
        kPodImage& im = d.image;
        WriteImageText(im.strSerial, "UG004711");
        WriteImageText(im.strDeviceDescription, "K\xFChlraum 2");
        im.status |= kPodStatus::StartTime | kPodStatus::StartTempRising;
        im.startDelay = 3600u;
        im.stopDelay = 1440u;
        setStartAndStop(d, im);
        // Gives intTemp the alarm word 0x0085 with delays from 5 and 10, and extTemp 0x008A with
        // delays from 2 and 20, so a mix-up of the channels shows in the values.
        setAlarms(im.intTemp, true);
        setAlarms(im.extTemp, false);
        im.extTemp.threshold[0] = 4000;
        WriteImageText(im.strPassword, CMainApp::EncodePassword("s3cret"));
        d.CopyKPod2Log(&log);
        // The log only points at the driver, which the fixture owns and closeTab() deletes.
        log.m_kPod = driver;
    }

private slots:
    void init()
    {
        openTab();
        window->App()->setting.language = 3;
    }
    void cleanup() { closeTab(); }

    void shownAndReadBackGivesTheSameImage_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    void shownAndReadBackGivesTheSameImage()
    {
        QFETCH(bool, celsius);
        window->App()->setting.modeCelsius = celsius;
        configured();
        const QByteArray before = bytes(driver->image);
        show();
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString::fromLatin1("K\xFChlraum 2"));
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("1.01"));
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("s3cret"));
        QCOMPARE(log.strSerialImage, QString("uKeg"));
        QVERIFY(!ui->m_tabExtTemp->isEnabled());
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        readBack();
        QCOMPARE(bytes(driver->image).toHex(' '), before.toHex(' '));
    }

    void probeAlarmsKeepTheImage()
    {
        configured();
        show();
        // Whatever the probe's editors hold, its enables and thresholds stay.
        ui->m_checkBoxConfAlarm_ET_HH->setChecked(false);
        ui->m_checkBoxConfAlarm_ET_H->setChecked(false);
        ui->m_spinBoxConfAlarm_ET_HH->setValue(-12.0);
        readBack();
        // 0x0080 plus bits 1 and 3, as setAlarms() wrote it; taking over the cleared H box would
        // have removed bit 1.
        QCOMPARE(int(driver->image.extTemp.alarm), 0x008A);
        QCOMPARE(int(driver->image.extTemp.threshold[0]), 4000);
        QCOMPARE(int(driver->image.extSensor), 20);
    }

    // The image counts the delay in records, the tab shows records times interval: 3 x 60 s is 3
    // minutes, 1,440 x 6,000 s is 8,640,000 s or exactly 100 days.
    void stopDelay_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("shown");
        QTest::newRow("3 at 60 s") << 3 << 60 << "000d 00h03m00s";
        QTest::newRow("1,440 at 6,000 s") << 1440 << 6000 << "100d 00h00m00s";
    }
    void stopDelay()
    {
        QFETCH(int, records);
        QFETCH(int, interval);
        QFETCH(QString, shown);
        configured();
        driver->image.stopDelay = quint32(records);
        driver->image.interval = quint32(interval);
        show();
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), shown);
        // Wiped so that the expected count can only come from the control, not from what the image
        // still held.
        driver->image.stopDelay = 0u;
        readBack();
        QCOMPARE(int(driver->image.stopDelay), records);
    }
    // Alarm delays are record counts too, and with an interval of zero they show as 0:00. Such a
    // time cannot be divided back into a count, so the read-back has to leave the stored counts
    // alone, such as 23 (20 + 3) for the last cumulative delay.
    void intervalZeroKeepsDelays()
    {
        configured();
        driver->image.interval = 0u;
        show();
        QCOMPARE(ui->m_timeEditConfAlarmDelayIntTempHH->time(), QTime(0, 0));
        QCOMPARE(ui->m_timeEditConfAlarmTotalExtTempLL->time(), QTime(0, 0));
        readBack();
        QCOMPARE(int(driver->image.intTemp.delayConsecutive[0]), 5);
        QCOMPARE(int(driver->image.extTemp.delayCumulative[3]), 23);
        QCOMPARE(int(driver->image.stopDelay), 1440);
    }
    // Thresholds are stored in hundredths of a degree Celsius whatever the display unit. 71.0 F is
    // 21.666... C and is cut to 2166, not rounded to 2167, while 89.6 F is exactly 32 C and must
    // not slip to 3199.
    void thresholds_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("25.5 C") << true << 25.5 << 2550;
        QTest::newRow("-39.8 C") << true << -39.8 << -3980;
        QTest::newRow("89.6 F") << false << 89.6 << 3200;
        QTest::newRow("71.0 F truncated") << false << 71.0 << 2166;
    }
    void thresholds()
    {
        QFETCH(bool, celsius);
        QFETCH(double, typed);
        QFETCH(int, stored);
        window->App()->setting.modeCelsius = celsius;
        configured();
        show();
        ui->m_spinBoxConfAlarm_IT_H->setValue(typed);
        readBack();
        QCOMPARE(int(driver->image.intTemp.threshold[1]), stored);
    }
    void newFileMemoryLabel()
    {
        driver->PopulateNewLog();
        driver->CopyKPod2Log(&log);
        show();
        QCOMPARE(ui->m_labelProgressBar->text(), QString("Memory Used: 0% 0/0"));
    }

    // The settings hold list positions, not characters. Separator position 7 is expected to give
    // the semicolon, the same as position 1.
    void prepare_data()
    {
        QTest::addColumn<int>("decIndex");
        QTest::addColumn<int>("sepIndex");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<char>("separator");
        QTest::newRow("comma, semicolon") << 1 << 1 << ',' << ';';
        QTest::newRow("point, tab") << 0 << 0 << '.' << '\t';
        QTest::newRow("point, blank") << 0 << 3 << '.' << ' ';
        QTest::newRow("separator 7") << 0 << 7 << '.' << ';';
    }
    void prepare()
    {
        QFETCH(int, decIndex);
        QFETCH(int, sepIndex);
        QFETCH(char, decimal);
        QFETCH(char, separator);
        configured();
        window->App()->setting.csvDecIndex = decIndex;
        window->App()->setting.csvSepIndex = sepIndex;
        window->App()->setting.modeCelsius = false;
        // Bits 6 and 20 lie in the mask 0x00FF00C1 checked below, so the test sees them cleared
        // and not merely never set.
        driver->image.status |= kPodStatus::Running | (1u << 6) | (1u << 20);
        driver->image.nbRec = 77;
        driver->image.intTemp.alarm |= 0x0F00;
        driver->image.extTemp.max = 900;
        driver->image.statusByte = 9;
        driver->pdfFileSize = 12345;
        driver->PrepareLogger(&log);
        const kPodImage& im = driver->image;
        QCOMPARE(char(im.decimalChar), decimal);
        QCOMPARE(char(im.csvSeparator), separator);
        QCOMPARE(quint32(im.status) & 0x00FF00C1u, 0u);
        QVERIFY(quint32(im.status) & kPodStatus::Prepared);
        QVERIFY(quint32(im.status) & kPodStatus::Fahrenheit);
        QCOMPARE(int(im.nbRec), 0);
        QCOMPARE(int(im.intTemp.alarm) & 0x0F00, 0);
        QCOMPARE(int(im.extTemp.max), 0);
        QCOMPARE(int(im.statusByte), 0);
        QCOMPARE(quint32(im.pdfSize), 12345u);
    }

    // The logger's serial decides: with UG000000 it takes name and serial from the template, with
    // UG004711 it keeps its own.
    void templates_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        QTest::newRow("never named") << "UG000000" << "Tmpl";
        QTest::newRow("named") << "UG004711" << "uKeg";
    }
    void templates()
    {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        // The template: another name and serial, other alarms and coefficients.
        CkPod source;
        source.PopulateNewLog();
        WriteImageText(source.image.strName, "Tmpl");
        WriteImageText(source.image.strSerial, "TP123456");
        source.image.intTemp.alarm = 0x000F;
        source.image.intTemp.threshold[0] = 4100;
        source.image.extTemp.threshold[3] = -2000;
        source.image.calibCoef[1] = 9.0f;
        source.image.interval = 300;
        source.image.nbRec = 0;
        source.rawData = QByteArray(1024, char(0xFF));
        const QString file = testkit::home() + "/template.vtd";
        QVERIFY(source.SaveLoggerFile(file));

        configured();
        WriteImageText(driver->image.strSerial, serial.toLatin1());
        driver->image.intTemp.alarm |= CkPod::AlarmCalibrated;
        driver->image.calibCoef[1] = 1.25f;
        driver->image.hardware = 3;
        QVERIFY(driver->LoadTemplate(file));
        const kPodImage& im = driver->image;
        QCOMPARE(QString::fromLatin1(ReadImageText(im.strName)), name);
        QCOMPARE(QString::fromLatin1(ReadImageText(im.strSerial)), name == "Tmpl" ? QString("TP123456") : serial);
        // The template's 0x000F joined with the logger's own AlarmCalibrated bit, 0x8000; the
        // 0x0085 from configured() is gone. The logger's calibration outlives the template, so
        // calibCoef also stays at 1.25 and does not become 9.0.
        QCOMPARE(int(im.intTemp.alarm), 0x800F);
        QCOMPARE(int(im.intTemp.threshold[0]), 4100);
        QCOMPARE(int(im.extTemp.threshold[3]), -2000);
        QCOMPARE(float(im.calibCoef[1]), 1.25f);
        QCOMPARE(int(im.hardware), 3);
        QCOMPARE(quint32(im.interval), 300u);
        QVERIFY(!driver->LoadTemplate(testkit::home() + "/none.vtd"));
    }

    void refreshShowsTheBox()
    {
        configured();
        log.loggerType = LoggerTypeKPod;
        window->App()->loggerList.append(log);
        window->App()->currentLogger = 0;
        window->UpdateControls();
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("UG004711"));
        // The list entry still holds the driver's pointer, and closeTab() deletes the driver
        // before the window, so the list is emptied first.
        window->App()->loggerList.clear();
        window->App()->currentLogger = -1;
    }

    // ---- second series ----
    void secondSeries()
    {
        ImageBuilder image(784);
        // Shown below as 5 March 2024, 14:07:09: 18 is year 24, 05 the day, 03 the month, 0E the
        // hour, 09 the seconds and 07 the minutes.
        image.raw(32, QByteArray("\x18\x00\x05\x03\x0E\x02\x09\x07", 8));
        image.i32(24, 3 * 86400).u32(12, 1u << 24 | 1u << 3).text(632, 16, "Q8-01");
        const QByteArray rec = image.bytes();
        const QString file = testkit::home() + "/q8.bin";
        QVERIFY(writeFile(file, rec.left(700)));
        CQ8 q8(window->App());
        loggerStruct r;
        // A filler other than zero: the file ends with byte 699, so byte 700 is zero only if
        // LoadLogger() clears what the file does not fill.
        std::memset(r.internalStruct.bytes, 0x33, 784);
        QVERIFY(q8.LoadLogger(file, &r));
        QCOMPARE(int(r.internalStruct.bytes[699]), 0);
        QCOMPARE(int(r.internalStruct.bytes[700]), 0);
        // A failed load must not disturb the record, since the checks below still expect the first
        // file's values.
        QVERIFY(!q8.LoadLogger(testkit::home() + "/none.bin", &r));
        q8.UpdateControls(ui, &r);
        QCOMPARE(ui->m_dateTimeEditConfStartTime->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // The last two digits of the control's year carry the days: 3 days show as 2003, and 2102
        // with five seconds reads back as 2 x 86400 + 5 = 172,805.
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->dateTime(), QDateTime(QDate(2003, 1, 1), QTime(0, 0)));
        QCOMPARE(r.strSerialImage, QString("Q8-01"));
        QVERIFY(ui->m_checkBoxConfStartTime->isChecked());

        ui->m_spinBoxConfAlarm_IT_HH->setValue(25.5);
        ui->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 1)));
        ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2102, 1, 1), QTime(0, 0, 5)));
        r.internalStruct.bytes[0] = 0;
        r.internalStruct.bytes[2] = 0x99;
        q8.PopulateLogFromControls(ui, &r);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r.internalStruct.bytes), 4), QByteArray("\xA5\xA5\x20\x00", 4));
        double threshold;
        // The threshold is an eight-byte double at offset 112, copied through an integer so that
        // the host's byte order and the alignment do not matter.
        quint64 bits = qFromLittleEndian<quint64>(r.internalStruct.bytes + 112);
        std::memcpy(&threshold, &bits, sizeof threshold);
        QCOMPARE(threshold, 2550.0);
        QCOMPARE(qFromLittleEndian<qint32>(r.internalStruct.bytes + 16), 60);
        QCOMPARE(qFromLittleEndian<qint32>(r.internalStruct.bytes + 24), 2 * 86400 + 5);
        QCOMPARE(q8.TimeControl2Sec(QDateTime(QDate(2100, 1, 1), QTime(0, 0))), 0);

        const QString saved = testkit::home() + "/q8-saved.bin";
        // Writes the full 784 bytes, although the file loaded was only 700 long.
        QVERIFY(q8.SaveLogger(saved, &r));
        QCOMPARE(readFile(saved), QByteArray(reinterpret_cast<const char*>(r.internalStruct.bytes), 784));
    }
};
BRELVANA_TEST(TestKPodConfigTab)
#include "tst_kpodconfigtab.moc"
