/*
 * Shows the real main window's configuration tab for a Cv7LcdMu image, edits widgets as a user
 * would, and checks the widgets or the image bytes read back. The window, driver and log come from
 * ConfigTabFixture and are opened and closed around each test. A test usually calls configured to
 * build a consistent image, changes fields in it, then calls show to fill the tab and readBack to
 * write the tab into the image. Values the tab takes from the log need another CopyV7Lcd2Log when
 * the image has changed since configured.
 */
#include "brelvanatest.h"
#include "startup.h"
#include "configtabfixture.h"
#include "clock.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "imagetext.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "urlopener.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QtEndian>

namespace {

// Captures the debug stream while it lives.
struct DebugCapture
{
    // A Qt message handler is a plain function without an object, so the lines must live in static
    // storage. The list is therefore shared by all captures, and each new one empties it.
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& m) { lines() << m; }
    QtMessageHandler old;
    // qInstallMessageHandler returns the handler it replaces. Keeping it lets the destructor
    // restore normal output even when a failed check leaves the test early.
    DebugCapture() : old(qInstallMessageHandler(handler)) { lines().clear(); }
    ~DebugCapture() { qInstallMessageHandler(old); }
};

}  // namespace

// The configuration tab of the real main window, shown offscreen, driven by the
// multi-sensor LCD driver: display, read-back, configure button, password, links.
class TestConfigTab : public QObject, protected ConfigTabFixture<Cv7LcdMu>
{
    Q_OBJECT

    // A configured logger of the given model, consistent with what the tab shows.
    void configured(const QString& model)
    {
        Cv7LcdMu& d = *driver;
        // Must come first: it fills the image with the model's defaults, including the channel
        // bits that WordsPerRecord reads from the status further down.
        d.PopulateNewLog(model);
        v7LcdMuImage& im = d.image;
        WriteImageText(im.strSerial, "12F45678");
        WriteImageText(im.strDeviceDescription, "Room 4|Batch 7");
        im.hardware = 6;
        im.firmware = 4;
        im.firmwareLetter = 'b';
        im.configMark = 2;
        im.tripNb = 1;
        im.tripMax = 0xFFFF;
        im.status |= v7LcdMuStatus::StartDelay | v7LcdMuStatus::StopDelay | v7LcdMuStatus::StartAtTime |
                     v7LcdMuStatus::StartTempDirection;
        im.startDelay = 3600u;
        // The stop delay is stored in words, not samples. A day at 60 s is 1440 samples, which
        // makes 1440 words for a temperature model and 2880 for one that also records humidity.
        im.stopDelay = Cv7LcdMu::WordsPerRecord(im.status) * 1440u;  // one day at 60 s
        setStartAndStop(d, im);
        setCalibrationDates(im);
        setAlarms(im.intTemp, true);
        setAlarms(im.intHum, false);
        // This looks at the end of the name only, whereas the ranges below look for LcdMu as well.
        // Solvan-RE thus gets bit 13 but keeps the plain range of -40 to 80.
        if (model.endsWith("E") || model.endsWith("EL") || model.endsWith("EC"))
            im.status |= 1u << 13;
        qint16 lo = -40, hi = 80;
        if (model.contains("LcdMuEL"))
            lo = -90, hi = 40;
        else if (model.contains("LcdMuC"))
            lo = -200, hi = 130;
        else if (model.endsWith("LcdMuE"))
            lo = -40, hi = 130;
        im.intTemp.rangeLow = lo;
        im.intTemp.rangeHigh = hi;
        WriteImageText(im.strPassword, CMainApp::EncodePassword("s3cret"));
        // Comes last so that the log mirrors the finished image. A test that changes the image
        // afterwards has to copy again if the tab reads that value from the log.
        d.CopyV7Lcd2Log(&log);
    }


private slots:
    void init()
    {
        qputenv("BRELVANA_SERVER", "https://docs.example.com");
        openTab();
        driver->host = window->App();
        log.m_v7LcdMu = driver;
        // Qt reports a child of a disabled group box as disabled whatever its own state. The boxes
        // are enabled here so that tests can read and use the controls inside them.
        ui->m_groupBoxCalOffset->setEnabled(true);
        ui->m_groupBoxCalRtd->setEnabled(true);
    }
    void cleanup()
    {
        closeTab();
        qunsetenv("BRELVANA_SERVER");
    }

    void shownAndReadBackGivesTheSameImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        for (const char* m : {"v7LcdMu", "v7LcdMuH", "v7LcdMuE", "v7LcdMuEL", "v7LcdMuC"}) {
            QTest::addRow("%s C", m) << QString(m) << true;
            QTest::addRow("%s F", m) << QString(m) << false;
        }
    }
    void shownAndReadBackGivesTheSameImage()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        // The unit has to be chosen before configured runs, because PopulateNewLog takes the
        // application's unit into the image's status.
        setCelsius(celsius);
        configured(model);
        const QByteArray before = bytes(driver->image);
        show();
        // Showing a consistent image must not alter it. This is checked apart from the read-back
        // so that a failure tells which of the two directions changed a byte.
        QCOMPARE(bytes(driver->image), before);
        readBack();
        QCOMPARE(bytes(driver->image).toHex(' '), before.toHex(' '));
    }

    void thresholdsLandInHundredthsOfCelsius_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("86.0 F") << false << 86.0 << 3000;
        QTest::newRow("89.6 F") << false << 89.6 << 3200;
        QTest::newRow("-40.0 F") << false << -40.0 << -4000;
        // 71.0 F is 21.666... C and is cut to 2166, not rounded to 2167. The rows further down
        // guard the other side: 33.8 F is exactly 1 C and must not end up as 99 because of a
        // binary fraction.
        QTest::newRow("71.0 F truncated") << false << 71.0 << 2166;
        QTest::newRow("25.5 C") << true << 25.5 << 2550;
        QTest::newRow("-12.3 C") << true << -12.3 << -1230;
        // Values whose binary form lies just short of the hundredth.
        QTest::newRow("-39.8 C") << true << -39.8 << -3980;
        QTest::newRow("22.1 F") << false << 22.1 << -550;
        QTest::newRow("33.8 F") << false << 33.8 << 100;
    }
    void thresholdsLandInHundredthsOfCelsius()
    {
        QFETCH(bool, celsius);
        QFETCH(double, typed);
        QFETCH(int, stored);
        setCelsius(celsius);
        configured("v7LcdMuH");
        show();
        QDoubleSpinBox* spins[4] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                    ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
        for (QDoubleSpinBox* s : spins)
            s->setValue(typed);
        ui->m_spinBoxConfStartTemp->setValue(typed);
        ui->m_spinBoxConfAlarm_IH_L->setValue(55.5);
        readBack();
        // The temperature block starts at byte 72 and its thresholds 14 bytes in, two bytes each
        // in the order HH, H, L, LL. They therefore sit at bytes 86, 88, 90 and 92. The start
        // temperature at byte 46 follows the same conversion.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(int(i16At(driver->image, 72 + 14 + 2 * k)), stored);
        QCOMPARE(int(i16At(driver->image, 46)), stored);
        // Humidity is never converted.
        QCOMPARE(int(i16At(driver->image, 516 + 14 + 4)), 5550);
    }

    void delaysLandInSamples_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QTime>("editor");
        QTest::addColumn<int>("samples");
        QTest::newRow("10 min at 60 s") << 60 << QTime(0, 10) << 10;
        // Delays are stored as whole samples and rounded down: 600 s / 7 s is 85.7, stored as 85.
        // A delay shorter than one interval, such as 90 s at 3600 s, becomes 0.
        QTest::newRow("10 min at 7 s") << 7 << QTime(0, 10) << 85;
        QTest::newRow("1 h at 300 s") << 300 << QTime(1, 0) << 12;
        QTest::newRow("90 s at 3600 s") << 3600 << QTime(0, 1, 30) << 0;
    }
    void delaysLandInSamples()
    {
        QFETCH(int, interval);
        QFETCH(QTime, editor);
        QFETCH(int, samples);
        configured("v7LcdMuH");
        show();
        ui->m_dateTimeEditConfInterval->setDateTime(driver->Sec2TimeControl(interval));
        // The year 2000 stands for zero days in these editors, so only the time of day counts as
        // the delay.
        const QDateTime t(QDate(2000, 1, 1), editor);
        ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(t);
        ui->m_timeEditConfAlarmTotalIntTempLL->setDateTime(t);
        ui->m_timeEditConfAlarmDelayHumHH->setDateTime(t);
        ui->m_timeEditConfAlarmTotalHumL->setDateTime(t);
        readBack();
        const v7LcdMuImage& im = driver->image;
        QCOMPARE(int(u32At(im, 12)), interval);
        // Consecutive delays start 22 bytes into a channel block and cumulative ones 30 bytes in,
        // again in the order HH, H, L, LL. Each of the four editors set above targets a different
        // slot, so a value written to the wrong one shows up. The cast to unsigned keeps counts
        // above 32767 from reading as negative.
        QCOMPARE(int(quint16(i16At(im, 72 + 22 + 2))), samples);  // consecutive H
        QCOMPARE(int(quint16(i16At(im, 72 + 30 + 6))), samples);  // cumulative LL
        QCOMPARE(int(quint16(i16At(im, 516 + 22))), samples);     // humidity consecutive HH
        QCOMPARE(int(quint16(i16At(im, 516 + 30 + 4))), samples); // humidity cumulative L
    }

    void zeroIntervalKeepsDelays()
    {
        configured("v7LcdMuH");
        show();
        const QByteArray before = bytes(driver->image);
        // Set as a driver fills the form: the window's interval rule (0 becomes 5 s) stays out.
        window->UpdatingFlag() = true;
        ui->m_dateTimeEditConfInterval->setDateTime(driver->Sec2TimeControl(0));
        window->UpdatingFlag() = false;
        ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(2, 0)));
        // The 9 in the milliseconds place means nine days, since this editor carries its day count
        // there. The edit must have no effect while the interval is 0.
        ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 9)));
        readBack();
        const QByteArray after = bytes(driver->image);
        // With an interval of 0 no delay can be turned into samples, so the old values must stay.
        // The 16 bytes cover the four consecutive and four cumulative temperature delays, and
        // bytes 20 to 23 hold the stop delay.
        QCOMPARE(after.mid(72 + 22, 16), before.mid(72 + 22, 16));
        QCOMPARE(after.mid(20, 4), before.mid(20, 4));
        QCOMPARE(int(u32At(driver->image, 12)), 0);
    }

    void stopDelayInWords_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("days");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("words");
        QTest::newRow("humidity, 1 day at 60 s") << "v7LcdMuH" << 60 << 1 << QTime(0, 0) << 2880;
        QTest::newRow("temperature, 1 day at 60 s") << "v7LcdMu" << 60 << 1 << QTime(0, 0) << 1440;
        // 2 days 12 hours are 216000 s, or 720 samples at 300 s. Two words per sample give 1440.
        QTest::newRow("humidity, 2 d 12 h at 300 s") << "v7LcdMuH" << 300 << 2 << QTime(12, 0) << 1440;
        QTest::newRow("temperature, 1 h 30 m at 10 s") << "v7LcdMu" << 10 << 0 << QTime(1, 30) << 540;
    }
    void stopDelayInWords()
    {
        QFETCH(QString, model);
        QFETCH(int, interval);
        QFETCH(int, days);
        QFETCH(QTime, time);
        QFETCH(int, words);
        configured(model);
        show();
        ui->m_dateTimeEditConfInterval->setDateTime(driver->Sec2TimeControl(interval));
        // The stop delay editor holds hours, minutes and seconds as a normal time and the number
        // of days as milliseconds, so 2 days 12 hours is 12:00:00.002.
        ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), time.addMSecs(days)));
        readBack();
        QCOMPARE(int(u32At(driver->image, 20)), words);
        // Shown again, the same duration comes back.
        driver->CopyV7Lcd2Log(&log);
        // Going back through the log and the tab checks the reverse conversion, from words to a
        // duration with its day count.
        show();
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->time(), time.addMSecs(days));
    }

    void durationLabels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("nbRecMax");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stopText");
        QTest::newRow("31 days") << "v7LcdMu" << 60 << 44640 << "(=031d 00h00m00s max.)" << "001d 00h00m00s";
        QTest::newRow("new logger") << "v7LcdMu" << 60 << 44543 << "(=030d 22h23m00s max.)" << "001d 00h00m00s";
        QTest::newRow("two words") << "v7LcdMuH" << 60 << 44543 << "(=015d 11h11m30s max.)" << "001d 00h00m00s";
        // configured stored 1440 words for one day at 60 s. Changing only the interval to 10 s
        // leaves that count alone, so the same words now last 14400 s, or four hours.
        QTest::newRow("10 s") << "v7LcdMu" << 10 << 44543 << "(=005d 03h43m50s max.)" << "000d 04h00m00s";
    }
    void durationLabels()
    {
        QFETCH(QString, model);
        QFETCH(int, interval);
        QFETCH(int, nbRecMax);
        QFETCH(QString, label);
        QFETCH(QString, stopText);
        configured(model);
        driver->image.interval = quint32(interval);
        driver->image.nbRecMax = quint16(nbRecMax);
        // The interval and capacity were changed after configured made its copy, so the log has to
        // be refreshed before the tab is filled.
        driver->CopyV7Lcd2Log(&log);
        show();
        QCOMPARE(ui->m_labelConfDurationMax->text(), label);
        QCOMPARE(driver->stopDelayText, stopText);
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), stopText);
    }

    void durationWithoutWordsIsNotDivided()
    {
        configured("v7LcdMu");
        driver->image.nbRecMax = quint16(44640);
        // Without either channel a record has no words. The maximum duration is then worked out
        // from the plain record count, and the stop delay text stays empty because its word count
        // cannot be turned into samples.
        driver->image.status &= ~(v7LcdMuStatus::TempChannel | v7LcdMuStatus::HumChannel);
        driver->CopyV7Lcd2Log(&log);
        QCOMPARE(int(log.nbWordPerRec), 0);
        show();
        QCOMPARE(ui->m_labelConfDurationMax->text(), QString("(=031d 00h00m00s max.)"));
        QCOMPARE(driver->stopDelayText, QString());
    }

    void configureButtonTable_data()
    {
        QTest::addColumn<int>("tripNb");
        QTest::addColumn<int>("tripMax");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("program");
        const QString ohm = QString(QChar(0x03A9));
        // Battery values are hundredths of a volt. On hardware 5 the limit lies at 270: 269
        // disables configuring and 270 allows it. Hardware 6 still allows it at 250 and adds
        // resistance and percentage to the caption.
        QTest::newRow("low battery 2.69 V") << 0 << 0xFFFF << 5 << 269 << true << "Low Batt.2.69V" << false << false;
        QTest::newRow("2.70 V") << 0 << 0xFFFF << 5 << 270 << true << "Configure 2.70V" << true << true;
        QTest::newRow("2.70 V, no start armed") << 0 << 0xFFFF << 5 << 270 << false << "Configure 2.70V" << false
                                                << false;
        QTest::newRow("hardware 6 shows resistance")
            << 0 << 0xFFFF << 6 << 250 << true << "Configure 2.50V / 0.25" + ohm + " = 80%" << true << true;
        QTest::newRow("no more trip") << 5 << 5 << 6 << 300 << true << "No more trip available." << false << false;
        // 0xFFFF as the maximum stands for unlimited trips, but the trip number is still compared
        // with it. 0xFFFE therefore leaves one more trip, and 0xFFFF leaves none.
        QTest::newRow("unlimited trips") << 0xFFFE << 0xFFFF << 5 << 300 << true << "Configure 3.00V" << true << true;
        QTest::newRow("unlimited trips used up") << 0xFFFF << 0xFFFF << 5 << 300 << true << "No more trip available."
                                                 << false << false;
    }
    void configureButtonTable()
    {
        QFETCH(int, tripNb);
        QFETCH(int, tripMax);
        QFETCH(int, hardware);
        QFETCH(int, vBatt);
        QFETCH(bool, armed);
        QFETCH(QString, caption);
        QFETCH(bool, configure);
        QFETCH(bool, program);
        configured("v7LcdMu");
        v7LcdMuImage& im = driver->image;
        im.tripNb = quint16(tripNb);
        im.tripMax = quint16(tripMax);
        im.hardware = quint8(hardware);
        im.vBatt = quint16(vBatt);
        im.battResistance = quint16(25);
        im.battPercent = 80;
        // All three start modes have to be off for the logger to count as not armed; one remaining
        // bit would keep the buttons enabled.
        if (!armed)
            im.status &= ~(v7LcdMuStatus::StartDelay | v7LcdMuStatus::StartAtTime | v7LcdMuStatus::StartOnTemp);
        show();
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), caption);
        QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), configure);
        QCOMPARE(ui->m_pushButtonCalOffsetConf->isEnabled(), configure);
        // Starting and stopping depends on an armed start alone. It stays enabled with a low
        // battery or no trips left, where configuring is refused.
        QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), armed);
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), program);
    }

    void templateKeepsTheLoggersBattery()
    {
        // A template saved from a logger whose battery was good.
        Cv7LcdMu saved;
        saved.PopulateNewLog("v7LcdMu");
        saved.image.hardware = 5;
        saved.image.vBatt = 300;
        const QString path = testkit::root() + "/good-battery.vtd";
        QVERIFY(saved.SaveLoggerFile(path));
        configured("v7LcdMu");
        driver->image.hardware = 5;
        // The template says 3.00 V, but the battery belongs to the connected logger. Loading the
        // template must keep 2.60 V, which is below the 2.70 V limit for hardware 5, or the button
        // would wrongly become available.
        driver->image.vBatt = 260;
        show();
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), QString("Low Batt.2.60V"));
        QVERIFY(driver->LoadTemplate(path));
        driver->CopyV7Lcd2Log(&log);
        show();
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), QString("Low Batt.2.60V"));
        QVERIFY(!ui->m_pushButtonConfigureLogger->isEnabled());
        QVERIFY(!ui->m_actionProgramLogger->isEnabled());
    }

    void batteryPicture_data()
    {
        QTest::addColumn<int>("vBatt");
        QTest::addColumn<int>("picture");
        // Each picture starts at its own limit: 290, 270, 250 and 230 give 4, 3, 2 and 1, and
        // anything lower gives 0.
        QTest::newRow("290") << 290 << 4;
        QTest::newRow("289") << 289 << 3;
        QTest::newRow("270") << 270 << 3;
        QTest::newRow("250") << 250 << 2;
        QTest::newRow("230") << 230 << 1;
        QTest::newRow("229") << 229 << 0;
    }
    void batteryPicture()
    {
        QFETCH(int, vBatt);
        QFETCH(int, picture);
        configured("v7LcdMu");
        driver->image.vBatt = quint16(vBatt);
        show();
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt%1.png)").arg(picture));
    }

    void displayRepairsAndLimits()
    {
        configured("v7LcdMu");
        // One second more than a day is out of range and is replaced by 300 s. A start delay of
        // 100 days falls back to 0. Both repairs are written to the image as well as shown, so
        // here showing does change the image.
        driver->image.interval = 86401u;
        driver->image.startDelay = 100u * 86400u;
        // With no capacity there is nothing to measure progress against, so the label must keep
        // the text set below.
        driver->image.nbRecMax = 0;
        ui->m_labelProgressBar->setText("unchanged");
        show();
        QCOMPARE(quint32(driver->image.interval), 300u);
        QCOMPARE(driver->DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()), 300);
        QCOMPARE(quint32(driver->image.startDelay), 0u);
        QCOMPARE(driver->DateTimeControl2Sec(ui->m_dateTimeEditConfStartDelay->dateTime()), 0);
        QCOMPARE(ui->m_labelProgressBar->text(), QString("unchanged"));
    }

    void channelTabs_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("intTemp");
        QTest::addColumn<bool>("intHum");
        QTest::addColumn<bool>("extTabKept");
        QTest::addColumn<QString>("title");
        QTest::newRow("temperature") << "v7LcdMu" << true << false << true << "Int. Temp.";
        QTest::newRow("humidity") << "v7LcdMuH" << true << true << true << "Int. Temp.";
        // For probe models the external tab is taken out of the widget, so indexOf gives -1, and
        // the internal temperature tab is shown under the external title instead.
        QTest::newRow("external probe") << "v7LcdMuE" << true << false << false << "Ext. Temp.";
        QTest::newRow("low-temperature probe") << "v7LcdMuEL" << true << false << false << "Ext. Temp.";
    }
    void channelTabs()
    {
        QFETCH(QString, model);
        QFETCH(bool, intTemp);
        QFETCH(bool, intHum);
        QFETCH(bool, extTabKept);
        QFETCH(QString, title);
        configured(model);
        show();
        QTabWidget* tabs = ui->m_tabWidgetAlarm;
        QCOMPARE(tabs->isTabEnabled(tabs->indexOf(ui->m_tabIntTemp)), intTemp);
        QCOMPARE(tabs->isTabEnabled(tabs->indexOf(ui->m_tabIntHum)), intHum);
        QCOMPARE(tabs->indexOf(ui->m_tabExtTemp) >= 0, extTabKept);
        QCOMPARE(tabs->tabText(tabs->indexOf(ui->m_tabIntTemp)), title);
    }

    // The headings read in the interface's language.
    void calibrationHeldInTheLogger_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("English") << int(LanguageEnglish)
                                 << QStringList{"Logger's content for Temperature:", "Logger's content for Humidity:"};
        QTest::newRow("German") << 2
                                << QStringList{"Inhalt des Loggers für die Temperatur:", "Inhalt des Loggers für die Feuchte:"};
    }
    void calibrationHeldInTheLogger()
    {
        QFETCH(int, language);
        QFETCH(QStringList, headings);
        QObject translations;
        // Installed before the tab is filled, because show builds the headings with the
        // translation active at that moment.
        InstallTranslations(language, &translations);
        configured("v7LcdMuH");
        v7LcdMuImage& im = driver->image;
        im.intTemp.alarm |= 0x8000;
        im.intHum.alarm |= 0x8000;
        // Quarters are exact in binary, so the twelve printed decimals can be compared as text.
        // All seven coefficients are set, but the list shows only c0 to c5. Humidity is shown as a
        // line instead, with coefficient 1 as the slope and 0 as the offset.
        for (int i = 0; i < 7; ++i)
            im.intTemp.calibCoef[i] = float(i) / 4;
        im.intHum.calibCoef[0] = 1.5f;
        im.intHum.calibCoef[1] = 0.75f;
        // The calibration table has no field of its own in the image; it is laid over the memory
        // that starts at pdf2. References are signed hundredths, so -1234 reads as -12.34. Logger
        // values are unsigned, and 40000 would turn negative if read as a signed 16-bit number.
        auto* points = reinterpret_cast<v7LcdMuCalTable*>(&im.pdf2);
        points->count = 2;
        points->reference[1] = qint16(-1234);
        points->logger[1] = 40000;
        QListWidget* info = window->findChild<QListWidget*>("m_listWidgetCalInfo");
        QVERIFY(info);
        // Planted so that the exact comparison below fails unless show empties the list before
        // filling it.
        info->addItem("stale");
        show();
        QStringList lines;
        for (int i = 0; i < info->count(); ++i)
            lines << info->item(i)->text();
        QCOMPARE(lines, QStringList({headings[0], "c0=0.000000000000", "c1=0.250000000000", "c2=0.500000000000",
                                     "c3=0.750000000000", "c4=1.000000000000", "c5=1.250000000000", headings[1],
                                     "y=0.750000x+1.500000"}));
        const calTableStruct& table = window->App()->setting.calTable;
        QCOMPARE(table.calNbPoint, 2);
        QCOMPARE(table.calRef[1], -12.34);
        QCOMPARE(table.calLogg[1], 40000.0);
        // A count beyond the table is copied but fills no point.
        points->count = 32;
        // If the points were still read with a count of 32, this zero would replace the -12.34
        // left by the first display.
        points->reference[1] = qint16(0);
        show();
        QCOMPARE(table.calNbPoint, 32);
        QCOMPARE(table.calRef[1], -12.34);
    }

    void probeReassessmentAndSensorControls_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("rtd");
        QTest::addColumn<bool>("sensorButton");
        QTest::newRow("hardware 4") << 4 << false << false;
        // The RTD fields are available from hardware 5 and the sensor button from hardware 6. On
        // hardware 4 the fields stay empty, while an RTD reference of 0 on newer hardware is shown
        // as "0".
        QTest::newRow("hardware 5") << 5 << true << false;
        QTest::newRow("hardware 6") << 6 << true << true;
    }
    void probeReassessmentAndSensorControls()
    {
        QFETCH(int, hardware);
        QFETCH(bool, rtd);
        QFETCH(bool, sensorButton);
        configured("v7LcdMu");
        v7LcdMuImage& im = driver->image;
        im.hardware = quint8(hardware);
        im.firmware = 0;
        im.RtdRef = 0u;
        im.RtdCur = 123456u;
        im.status2 |= v7LcdMuStatus2::ReassessmentEnable;
        // The window is stored in samples. Sample 10 at 60 s is ten minutes after the 08:00 start,
        // hence 08:10, and an end of 0 leaves the stop box unticked.
        im.reassessmentStart = 10;
        im.reassessmentEnd = 0;
        driver->comment = "Batch 7 shipped";
        driver->CopyV7Lcd2Log(&log);
        // Set after the copy, which fills the log from the image and could replace a start time
        // set earlier.
        log.startDateTime = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
        show();
        QCOMPARE(ui->m_lineEditCalRtdCur->isEnabled(), rtd);
        QCOMPARE(ui->m_pushButtonCalRtdCurClear->isEnabled(), rtd);
        QCOMPARE(ui->m_lineEditCalRtdCur->text(), rtd ? QString("123456") : QString());
        QCOMPARE(ui->m_lineEditCalRtdRef->text(), rtd ? QString("0") : QString());
        // isHidden tells whether the button itself was hidden. isVisible would also depend on its
        // parents and on the tab that is currently open.
        QCOMPARE(ui->m_pushButtonSensor->isHidden(), !sensorButton);
        if (sensorButton)
            QVERIFY(ui->m_pushButtonSensor->toolTip().startsWith("v7LcdMu\r\nTemperature Int.:"));
        QVERIFY(ui->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(!ui->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(ui->m_dateTimeEditReassessmentStart->dateTime(), QDateTime(QDate(2026, 3, 1), QTime(8, 10)));
        QVERIFY(!window->UpdateGuard());
        QCOMPARE(ui->m_lineEditAddEditText2Graph->text(), QString("Batch 7 shipped"));
    }

    void passwordMaskedAndNeverLogged()
    {
        configured("v7LcdMu");
        // Lives until the end of the test, so it records what both the display and the read-back
        // write to the debug stream.
        DebugCapture capture;
        show();
        QCOMPARE(ui->m_lineEditConfPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("s3cret"));
        readBack();
        // The editor holds the plain password behind its mask, and the image holds the encoded
        // form. Reading back must encode it again to the same bytes.
        QCOMPARE(ReadImageText(driver->image.strPassword), CMainApp::EncodePassword("s3cret"));
        for (const QString& line : DebugCapture::lines())
            QVERIFY2(!line.contains("s3cret"), qPrintable(line));
    }

    void passwordShownEmpty_data()
    {
        QTest::addColumn<int>("firstByte");
        QTest::newRow("0xFF") << 0xFF;
        QTest::newRow("0x00") << 0x00;
    }
    void passwordShownEmpty()
    {
        QFETCH(int, firstByte);
        configured("v7LcdMu");
        // The first byte alone decides: 0xFF or 0 means that no password is set, whatever encoded
        // bytes still follow it.
        driver->image.strPassword[0] = char(firstByte);
        show();
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString());
    }

    void clearedPasswordZeroesTheWholeField()
    {
        configured("v7LcdMu");
        std::memset(driver->image.strPassword, 0x5A, sizeof driver->image.strPassword);
        // The field has 17 bytes, 16 for the text and one for the end. The zero closes the filler
        // so that it reads as a password of full length.
        driver->image.strPassword[16] = 0;
        show();
        ui->m_lineEditConfPassword->clear();
        readBack();
        QCOMPARE(QByteArray(driver->image.strPassword, 17), QByteArray(17, '\0'));
        // A shorter password leaves nothing of the longer one behind.
        std::memset(driver->image.strPassword, 0x5A, 16);
        ui->m_lineEditConfPassword->setText("ab");
        readBack();
        // The two encoded characters of "ab" take the first two bytes. The other 15 must all be
        // zero, not just the one that ends the text.
        QCOMPARE(QByteArray(driver->image.strPassword + 2, 15), QByteArray(15, '\0'));
    }

    void documentLinks_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("certificate");
        // Must be the same address that init puts in BRELVANA_SERVER, since the links are built
        // from that variable.
        const QString host = "https://docs.example.com";
        // The third character of the serial selects the year folder: F gives 2025 and A gives
        // 2020, while the digits 3 and 8 in the other rows fall back to 2018.
        QTest::newRow("2025 quality report")
            << "v7LcdMu" << QByteArray("12F45678")
            << "<a href=\"" + host + "/Quelvo/2025/QualityReport_12F45678.pdf\">Quality Report</a>"
            << "<a href=\"" + host + "/Brelvana/calCert/CalCert_12F45678_Latest.pdf\">Calibration Report</a>";
        QTest::newRow("other year character") << "v7LcdMu" << QByteArray("12345678")
                                              << "<a href=\"" + host + "/Quelvo/2018/QualityReport_12345678.pdf\">Quality Report</a>"
                                              << "<a href=\"" + host + "/Brelvana/calCert/CalCert_12345678_Latest.pdf\">Calibration Report</a>";
        // For the -RE and -RH models the second label becomes a statement of accuracy. Characters
        // three and four are compared as a hexadecimal number: 84 is below 0x85 and gets the
        // general document, while 85 and A0 get one named after the serial.
        QTest::newRow("statement, generic below 0x85")
            << "Solvan-RE" << QByteArray("12840001")
            << "<a href=\"" + host + "/Quelvo/2018/QualityReport_12840001.pdf\">Quality Report</a>"
            << "<a href=\"" + host +
                   "/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7LcdMu.pdf\">Statement of Accuracy</a>";
        QTest::newRow("statement per serial, 2018")
            << "Solvan-RE" << QByteArray("12850001")
            << "<a href=\"" + host + "/Quelvo/2018/QualityReport_12850001.pdf\">Quality Report</a>"
            << "<a href=\"" + host + "/Quelvo/2018/BrelvanaStatementOfAccuracy_12850001.pdf\">Statement of Accuracy</a>";
        QTest::newRow("statement per serial, 2020")
            << "Solvan-RH" << QByteArray("12A00001")
            << "<a href=\"" + host + "/Quelvo/2020/QualityReport_12A00001.pdf\">Quality Report</a>"
            << "<a href=\"" + host + "/Quelvo/2020/BrelvanaStatementOfAccuracy_12A00001.pdf\">Statement of Accuracy</a>";
        // Quotes, angle brackets and slashes would become part of the markup or of the address. A
        // serial that holds them leaves just the plain title, with no anchor around it.
        QTest::newRow("unsafe serial gives no link")
            << "v7LcdMu" << QByteArray("1\"><a href=x")
            << "Quality Report" << "Calibration Report";
        QTest::newRow("serial with a path") << "v7LcdMu" << QByteArray("../../x") << "Quality Report"
                                            << "Calibration Report";
    }
    void documentLinks()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, serial);
        QFETCH(QString, quality);
        QFETCH(QString, certificate);
        configured(model);
        WriteImageText(driver->image.strSerial, serial);
        driver->CopyV7Lcd2Log(&log);
        show();
        QCOMPARE(ui->m_labelQualityReport->text(), quality);
        QCOMPARE(ui->m_labelCalCert->text(), certificate);
        QCOMPARE(ui->m_labelCalCert->textFormat(), Qt::RichText);
        // Each label's link, where it has one, goes to the desktop when activated.
        QList<QUrl> opened;
        // The replacement opener records the address instead of starting a browser, and returns
        // true to report success.
        UrlOpener::replace([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        QList<QUrl> linked;
        for (QLabel* label : {ui->m_labelQualityReport, ui->m_labelCalCert}) {
            const QRegularExpressionMatch href = QRegularExpression("href=\"([^\"]+)\"").match(label->text());
            if (href.hasMatch()) {
                linked << QUrl(href.captured(1));
                emit label->linkActivated(href.captured(1));
            }
        }
        // The opener holds a reference to the local list, so it has to be removed before the test
        // returns. It is done ahead of the comparison because a failing QCOMPARE leaves the
        // function at once.
        UrlOpener::replace(nullptr);
        QCOMPARE(opened, linked);
        // 13 is 1 + 4 + 8 in Qt's flags: text selectable with the mouse, and links usable with
        // both mouse and keyboard.
        QCOMPARE(int(ui->m_labelQualityReport->textInteractionFlags()), 13);
        QCOMPARE(ui->m_dateEditConfCalDate->date(), QDate(2026, 3, 15));
        QCOMPARE(ui->m_dateEditConfCalDue->date(), QDate(2027, 3, 15));
    }

    void calibrationDatesNotTakenFromThePreviousLogger_data()
    {
        QTest::addColumn<QByteArray>("dates");
        QTest::newRow("new file") << QByteArray(6, '\0');
        QTest::newRow("erased") << QByteArray(6, '\xFF');
        // Three bytes for the calibration date are followed by three for the due date, each as
        // day, month and year from 2000. This row has no calibration date and a due date of 1 June
        // 2027.
        QTest::newRow("due date only") << QByteArray::fromHex("00000001061b");
    }
    void calibrationDatesNotTakenFromThePreviousLogger()
    {
        QFETCH(QByteArray, dates);
        configured("v7LcdMu");
        show();
        QCOMPARE(ui->m_dateEditConfCalDate->date(), QDate(2026, 3, 15));
        // The next logger shown holds no calibration date.
        std::memcpy(driver->image.calDate, dates.constData(), 6);
        show();
        // Only the previous logger's date is ruled out; which date the editor shows for an absent
        // one is left open. The read-back after it must return the six bytes untouched and not
        // store that placeholder.
        QVERIFY(ui->m_dateEditConfCalDate->date() != QDate(2026, 3, 15));
        readBack();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(driver->image.calDate), 6).toHex(), dates.toHex());
        // A date the user sets is stored.
        ui->m_dateEditConfCalDate->setDate(QDate(2026, 5, 2));
        readBack();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(driver->image.calDate), 3).toHex(), QByteArray("02051a"));
    }

    void statementOfAccuracyFollowsTheBox()
    {
        configured("v7LcdMu");
        show();
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        driver->UpdateCalCertLink(ui, &log);
        // Bit 5 (0x20) follows the tick box as soon as the link is updated. Reading the tab back
        // afterwards must not drop it.
        QVERIFY(driver->image.intTemp.alarm & 0x20);
        readBack();
        QVERIFY(driver->image.intTemp.alarm & 0x20);
    }

    void userOffsetForcesStatementOfAccuracy()
    {
        configured("v7LcdMuH");
        show();
        // Cleared on purpose: a user offset has to set the statement bit even though the box says
        // no.
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(false);
        ui->m_checkBoxCalOffsetTempEnable->setChecked(true);
        ui->m_spinBoxCalOffsetTemp->setValue(0.5);
        ui->m_checkBoxCalOffsetHumEnable->setChecked(true);
        ui->m_spinBoxCalOffsetHum->setValue(-1.5);
        readBack();
        const v7LcdMuImage& im = driver->image;
        // The mask covers bits 15, 5 and 4, and all three must be set once an offset is enabled.
        // The offset itself goes to coefficient 0 and the last coefficient is zero, for humidity
        // in the same way as for temperature.
        QCOMPARE(int(im.intTemp.alarm & 0x8030), 0x8030);
        QCOMPARE(float(im.intTemp.calibCoef[0]), 0.5f);
        QCOMPARE(float(im.intTemp.calibCoef[6]), 0.0f);
        QCOMPARE(int(im.intHum.alarm & 0x8030), 0x8030);
        QCOMPARE(float(im.intHum.calibCoef[0]), -1.5f);
        // Shown again: the offsets are on.
        show();
        QVERIFY(ui->m_checkBoxCalOffsetTempEnable->isChecked());
        QCOMPARE(ui->m_spinBoxCalOffsetTemp->value(), 0.5);
        QVERIFY(ui->m_checkBoxCalOffsetHumEnable->isChecked());
    }

    void textsCutToTheirFields()
    {
        configured("v7LcdMu");
        show();
        ui->m_lineEditConfDeviceDescription->setText(QString(60, 'D'));
        ui->m_lineEditConfDeviceSerial->setText(QString(30, '7'));
        readBack();
        // The description keeps 32 of its 60 characters and the serial 16 of its 30. The
        // password's first byte is checked too, as text running past its field would damage other
        // parts of the image.
        QCOMPARE(ReadImageText(driver->image.strDeviceDescription), QByteArray(32, 'D'));
        QCOMPARE(ReadImageText(driver->image.strSerial), QByteArray(16, '7'));
        QCOMPARE(quint8(driver->image.strPassword[0]), CMainApp::EncodePassword("s3cret").at(0) & 0xFF);
    }
};
BRELVANA_TEST(TestConfigTab)

#include "tst_configtab.moc"
