/*
 * Checks the text exchange between the Cv7Lcd driver and a logger through the command file of a
 * laid-out volume. The driver parses a live line (temperature, tab, clock) from that file, and
 * writes its clock, stop, turn-off and reset commands over the start of the same file. Each test
 * lays out its own volume, reaches the file by passing the returned path to cmdPath, then compares
 * raw bytes or the driver's parsed fields. Where the present time matters, Clock is pinned before
 * the driver is called, and cleanup undoes both the pin and the volume.
 */
#include "brelvanatest.h"
#include "volumetools.h"
#include "clock.h"
#include "cv7lcd.h"
#include "filebytes.h"
#include "loggervolume.h"

#include <QDir>
#include <QProcess>

namespace {
QString layOut()
{
    LoggerVolume::Params p;
    p.label = "v7Lcd";
    p.model = "Solvan";
    p.temperatures << 5.0;
    return LoggerVolume::layOut(testkit::volumes(), p);
}
}  // namespace

// Commands written to the single-sensor LCD's command file and its one-value live line.
class TestV7LcdCommands : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, even a failed one, so a pinned clock or a leftover volume does not
    // reach the next row.
    void cleanup()
    {
        testkit::clearVolumes();
        Clock::unpin();
    }

    void liveLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("clock");
        // The same value liveLine presets in the driver: a row expecting it says the clock is left
        // alone, while a row expecting an invalid QDateTime says it is overwritten with no valid
        // time. Dates in the line are day/month/year, so 12/03/25 is 12 March 2025.
        const QDateTime earlier(QDate(2020, 1, 1), QTime(0, 0));
        const QDateTime at(QDate(2025, 3, 12), QTime(10, 15, 30));
        // The file holds a backslash and the digits 260, four characters, not the degree byte
        // itself; octal 260 is 0xB0, the degree sign in Latin-1.
        QTest::newRow("escaped degree, tab, clock")
            << QByteArray("+21.50\\260C\t12/03/25 10:15:30\r\n") << true << 21.5 << QString::fromUtf8("+21.50°C") << at;
        QTest::newRow("negative value") << QByteArray("-3.20\\260C\t12/03/25 10:15:30") << true << -3.2
                                        << QString::fromUtf8("-3.20°C") << at;
        // Only the text follows the display unit: liveTemp stays at 20.0 Celsius while the text
        // gives 20 * 9 / 5 + 32 = 68.
        QTest::newRow("fahrenheit display") << QByteArray("+20.00\\260C\t12/03/25 10:15:30") << false << 20.0
                                            << QString::fromUtf8("+68.00°F") << at;
        QTest::newRow("temperature alone keeps the clock")
            << QByteArray("+21.50\\260C") << true << 21.5 << QString::fromUtf8("+21.50°C") << earlier;
        // The C here is part of the hex day 0C (12) in a clock command, so it must not be taken
        // for a unit.
        QTest::newRow("a command with a C, no marker") << QByteArray(".31090507070C0319\r\n") << true << 0.0
                                                       << QString() << earlier;
        // Without the tab the temperature is still read, but the clock ends invalid instead of
        // keeping its earlier value.
        QTest::newRow("C and blanks") << QByteArray("+19.25C  12/03/25 10:15:30") << true << 19.25
                                      << QString::fromUtf8("+19.25°C") << QDateTime();
        QTest::newRow("C and a tab") << QByteArray("+19.25C\t12/03/25 10:15:30") << true << 19.25
                                     << QString::fromUtf8("+19.25°C") << at;
    }
    void liveLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QDateTime, clock);
        const QString path = layOut();
        // The zero byte ends the text: cmdText must equal the line alone, without the remains of a
        // longer, older content.
        QVERIFY(writeFile(cmdPath(path), line + QByteArray(1, '\0') + "old rest"));
        Cv7Lcd d;
        d.settings.modeCelsius = celsius;
        d.loggerClock = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        QVERIFY(d.ReadLoggerCMD(path));
        QCOMPARE(d.cmdText, QString::fromLatin1(line));
        QCOMPARE(d.liveTemp, value);
        QCOMPARE(d.liveTempText, text);
        QCOMPARE(d.loggerClock, clock);
    }

    void syncClockOnSunday_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::newRow("invalid zone: local time") << "Not/AZone";
        QTest::newRow("no zone: local time") << "";
    }
    void syncClockOnSunday()
    {
        QFETCH(QString, zone);
        const QString path = layOut();
        QVERIFY(writeFile(cmdPath(path), QByteArray(40, ' ')));
        Clock::pin(QDateTime(QDate(2025, 3, 16), QTime(9, 5, 7)));
        Cv7Lcd d;
        d.settings.timeZone = zone;
        loggerStruct rec;
        rec.strPath = path;
        QVERIFY(d.SyncRTC(&rec));
        const QByteArray cmd = readFile(cmdPath(path));
        // After .31 come hour 09, minute 05, second 07 and weekday 07 for Sunday, then day, month
        // and year in hex: 16 is 10, 3 is 03, and 25 is 19. With CR and LF that makes 19 bytes.
        QCOMPARE(cmd.left(19), QByteArray(".3109050707100319\r\n"));
        QCOMPARE(cmd.size(), 40);  // written over the start, never truncated
    }

    void commands_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("stop") << 0 << QByteArray(".2000\r\n");
        QTest::newRow("turn off") << 1 << QByteArray(".04\r\n");
        QTest::newRow("reset") << 2 << QByteArray(".FF\r\n");
    }
    void commands()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, text);
        const QString path = layOut();
        Cv7Lcd d;
        loggerStruct rec;
        rec.strPath = path;
        const bool ok = which == 0 ? d.StopLogger(&rec) : which == 1 ? d.TurnOffLogger(&rec) : d.ResetLogger(&rec);
        QVERIFY(ok);
        QVERIFY(readFile(cmdPath(path)).startsWith(text));
        // No command file: a failure, and none is created.
        QVERIFY(QFile::remove(cmdPath(path)));
        QVERIFY(!d.StopLogger(&rec));
        QVERIFY(!QFile::exists(cmdPath(path)));
    }

    void checkClock_data()
    {
        QTest::addColumn<int>("behind");
        QTest::addColumn<bool>("inStep");
        QTest::newRow("2 s behind") << 2 << true;
        QTest::newRow("3 s behind") << 3 << false;
    }
    void checkClock()
    {
        QFETCH(int, behind);
        QFETCH(bool, inStep);
        const QString path = layOut();
        const QDateTime now(QDate(2025, 3, 12), QTime(10, 15, 30));
        Clock::pin(now);
        QVERIFY(writeFile(cmdPath(path), LoggerVolume::liveLine(21.5, qQNaN(), now.addSecs(-behind), true)));
        Cv7Lcd d;
        d.loggerFilePath = path;
        QCOMPARE(d.CheckLoggerRTC(), inStep);
    }

    // The volume tool plays the firmware: it takes the clock command and answers with
    // its one-value live line.
    void playerAnswers()
    {
        const QString path = layOut();
        Clock::pin(QDateTime(QDate(2025, 3, 16), QTime(9, 5, 7)));
        Cv7Lcd d;
        loggerStruct rec;
        rec.strPath = path;
        QVERIFY(d.SyncRTC(&rec));
        QProcess tool;
        // The tool is given 09:05:09, yet the clock read back below is 09:05:07: the answer takes
        // its time from the command already in the file, so SyncRTC has to run first.
        tool.start(testkit::builtProgram("loggervolume"),
                   {"answer", QFileInfo(path).path(), "--temp", "-18.25", "--clock", "2025-03-16T09:05:09"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(d.ReadLoggerCMD(path));
        QCOMPARE(d.liveTemp, -18.25);
        QCOMPARE(d.liveTempText, QString::fromUtf8("-18.25°C"));
        QCOMPARE(d.loggerClock, QDateTime(QDate(2025, 3, 16), QTime(9, 5, 7)));
        QVERIFY(!d.cmdText.contains('%'));
    }
};
BRELVANA_TEST(TestV7LcdCommands)
#include "tst_v7lcdcommands.moc"
