/*
 * Checks what PrepareLogger does to a Cv7LcdMu image before it is programmed, along with the
 * maximum duration text and the short form of user names. The preparation tests share one order:
 * create the application and driver, fill the image with PopulateNewLog, override the fields under
 * test, copy the image to a loggerStruct, then prepare and read the same image again. The
 * overrides come after PopulateNewLog because that call writes the defaults, and the log must
 * point back to the driver through m_v7LcdMu.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "cv7lcdmu.h"

// Readying the image for programming.
class TestConfigPrepare : public QObject
{
    Q_OBJECT
private slots:

    void defaultPolynomialClearedOnNewerFirmware()
    {
        CMainApp app;
        Cv7LcdMu d(&app);
        d.host = &app;
        d.PopulateNewLog("v7LcdMu");
        d.image.hardware = 1;
        d.image.firmware = 0x17;
        // 132.51648 is the first coefficient of the default polynomial, and bit 15 of the alarm
        // word goes with it. Firmware 0x17 must not keep that flag, whereas 0x10 on the same
        // hardware is given it.
        d.image.intTemp.calibCoef[0] = 132.51648f;
        d.image.intTemp.alarm |= 0x8000;
        loggerStruct log;
        log.m_v7LcdMu = &d;
        d.CopyV7Lcd2Log(&log);
        d.PrepareLogger(&log);
        QVERIFY(!(d.image.intTemp.alarm & 0x8000));
    }

    void optionsByModelHardwareAndSettings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("forceLcd");
        QTest::addColumn<int>("csvSep");
        QTest::addColumn<bool>("lcdOn");
        QTest::addColumn<bool>("beepOption");
        QTest::addColumn<char>("separator");
        QTest::newRow("plain, hw 5") << "v7LcdMu" << 5 << 9 << false << 0 << false << false << '\t';
        // Status bit 31 turns on through the setting here, and through the model name in the next
        // two rows. The start beep, status2 bit 4, survives on hardware 6 with firmware 3 but not
        // with firmware 2, nor on hardware 5. Separator index 9 is outside the list and gives the
        // same semicolon as index 1.
        QTest::newRow("forced by setting") << "v7LcdMu" << 6 << 3 << true << 1 << true << true << ';';
        QTest::newRow("external model") << "v7LcdMuE" << 6 << 2 << false << 3 << true << false << ' ';
        QTest::newRow("-D model") << "Solvan-D" << 6 << 3 << false << 9 << true << true << ';';
    }
    void optionsByModelHardwareAndSettings()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(bool, forceLcd);
        QFETCH(int, csvSep);
        QFETCH(bool, lcdOn);
        QFETCH(bool, beepOption);
        QFETCH(char, separator);
        CMainApp app;
        app.setting.flagForceLcdOn = forceLcd;
        app.setting.csvSepIndex = csvSep;
        app.setting.loggerStatus = 0x2;
        Cv7LcdMu d(&app);
        d.host = &app;
        d.PopulateNewLog(model);
        d.image.hardware = quint8(hardware);
        d.image.firmware = quint8(firmware);
        // Sets bits 3 and 4 beforehand, so a bit found clear afterwards was cleared by the
        // preparation and was not merely absent.
        d.image.status2 |= 0x18u;
        loggerStruct log;
        log.m_v7LcdMu = &d;
        d.CopyV7Lcd2Log(&log);
        d.PrepareLogger(&log);
        QCOMPARE(bool(d.image.status & (1u << 31)), lcdOn);
        QCOMPARE(bool(d.image.status2 & (1u << 4)), beepOption);
        QVERIFY(!(d.image.status2 & (1u << 3)));
        QCOMPARE(char(d.image.csvSeparator), separator);
    }

    void durationLimit_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("nbRecMax");
        QTest::addColumn<QString>("text");
        QTest::newRow("31 days") << 60 << 1 << 44640 << "(=031d 00h00m00s max.)";
        // 44543 records of 60 s are 2672580 s, or 30 days, 22 hours and 23 minutes. With two words
        // per record only half as many records fit, hence 15 days 11:11:30 in the next row. Zero
        // words skips the division instead of failing.
        QTest::newRow("new logger") << 60 << 1 << 44543 << "(=030d 22h23m00s max.)";
        QTest::newRow("two words per record") << 60 << 2 << 44543 << "(=015d 11h11m30s max.)";
        QTest::newRow("no words: not divided") << 60 << 0 << 44640 << "(=031d 00h00m00s max.)";
        QTest::newRow("10 s") << 10 << 1 << 44543 << "(=005d 03h43m50s max.)";
    }
    void durationLimit()
    {
        QFETCH(int, interval);
        QFETCH(int, words);
        QFETCH(int, nbRecMax);
        QFETCH(QString, text);
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        d.image.nbRecMax = quint16(nbRecMax);
        QCOMPARE(d.CalculateDurationMax(interval, words), text);
    }

    void shortNames_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortName");
        QTest::newRow("first and last") << "Anna Berg" << "A.Berg";
        // Only the first initial and the last word are kept, so a middle name disappears. A single
        // word has nothing to shorten and comes back whole.
        QTest::newRow("middle name") << "Jean Paul Sartre" << "J.Sartre";
        QTest::newRow("one word") << "admin" << "admin";
        QTest::newRow("empty") << "" << "";
    }
    void shortNames()
    {
        QFETCH(QString, full);
        QFETCH(QString, shortName);
        QCOMPARE(CUserAdmin::ShortName(full), shortName);
    }
    void defaultPolynomialByFirmware_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("defaultPolynomial");
        QTest::newRow("1 / 0x0F keeps") << 1 << 0x0F << false;
        QTest::newRow("1 / 0x10 gets it") << 1 << 0x10 << true;
        QTest::newRow("1 / 0x17 keeps") << 1 << 0x17 << false;
        QTest::newRow("2 / 0x10 keeps") << 2 << 0x10 << false;
    }
    void defaultPolynomialByFirmware()
    {
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(bool, defaultPolynomial);
        CMainApp app;
        Cv7LcdMu d(&app);
        d.host = &app;
        d.PopulateNewLog("v7LcdMu");
        d.image.hardware = quint8(hardware);
        d.image.firmware = quint8(firmware);
        // Starts from a coefficient that is not the default, so finding 132.51648 afterwards
        // proves that the preparation wrote it. The exact float comparison holds because both
        // sides are the same literal stored as float.
        d.image.intTemp.calibCoef[0] = 1.0f;
        loggerStruct log;
        log.m_v7LcdMu = &d;
        d.CopyV7Lcd2Log(&log);
        d.PrepareLogger(&log);
        QCOMPARE(float(d.image.intTemp.calibCoef[0]) == 132.51648f, defaultPolynomial);
        if (defaultPolynomial) {
            QCOMPARE(float(d.image.intTemp.calibCoef[6]), -6.6138332e-23f);
            QVERIFY(d.image.intTemp.alarm & 0x8000);
        }
    }

    void preparationStampsSettingsUserAndDate()
    {
        CMainApp app;
        app.setting.csvSepIndex = 2;
        app.setting.csvDecIndex = 1;
        app.setting.language = 5;
        app.setting.startButtonDelay = 3;
        app.setting.flagForceLcdOn = false;
        Cv7LcdMu d(&app);
        d.host = &app;
        app.setting.modeCelsius = false;  // the driver reads the application's unit
        d.PopulateNewLog("v7LcdMu");
        d.pdfFileSize = 123456;
        v7LcdMuImage& im = d.image;
        // Dirties bits 0, 6, 7 and 16 to 23 of the status, then the record count, alarm bits and
        // average, so that the checks below show them being reset.
        im.status |= 0x00FF00C1u;
        im.nbRec = 500;
        im.intTemp.alarm |= 0x0F00;
        im.intHum.alarm |= 0x0F00;
        im.intTemp.avg = qint16(2222);
        loggerStruct log;
        log.m_v7LcdMu = &d;
        d.CopyV7Lcd2Log(&log);
        // The user date is stamped from Clock. 12 December 2026 gives the bytes 0c 0c 1a, the year
        // being counted from 2000. The clock is released straight after the call because this
        // class has no cleanup to do it.
        Clock::pin(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        d.PrepareLogger(&log);
        Clock::unpin();
        QVERIFY(im.status & (1u << 5));
        QCOMPARE(int(im.status & 0x00FF00C1u), 0);
        QVERIFY(im.status & (1u << 8));  // Fahrenheit
        QCOMPARE(int(im.nbRec), 0);
        QCOMPARE(int(im.intTemp.alarm & 0x0F00), 0);
        QCOMPARE(int(im.intHum.alarm & 0x0F00), 0);
        // The maximum starts at the low end and the minimum at the high end, so a reading between
        // -40 and 80 can replace both.
        QCOMPARE(int(im.intTemp.max), -40);
        QCOMPARE(int(im.intTemp.min), 80);
        QCOMPARE(int(im.intTemp.avg), 0);
        QCOMPARE(quint32(im.pdfSize), 123456u);
        QCOMPARE(char(im.csvSeparator), ',');
        QCOMPARE(char(im.decimalChar), ',');
        QCOMPARE(int(im.intTemp.language), 5);
        QCOMPARE(int(im.intTemp.startButtonDelay), 3);
        QCOMPARE(int(im.setting308), 3600);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&im) + 598, 4), QByteArray::fromHex("0000f000"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(im.userDate), 3), QByteArray::fromHex("0c0c1a"));
        QCOMPARE(int(quint8(reinterpret_cast<const char*>(&im)[262])), 0);
    }
};
BRELVANA_TEST(TestConfigPrepare)
#include "tst_configprepare.moc"
