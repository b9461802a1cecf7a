/*
 * Checks the text exchange with a logger through its command file in both directions: the line
 * each command writes, and the live values and clock read back from an answer. Where a test needs
 * a volume it is laid out afresh, a Cv7LcdMu is pointed at its data file, and the command file's
 * bytes or the decoder's fields are compared. Some tests write the answer text themselves, others
 * get it from the firmware player. The pinned Clock is shared by the whole program, so it must be
 * released after each test.
 */
#include "brelvanatest.h"
#include "volumetools.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "filebytes.h"
#include "loggervolume.h"

#include <QDir>
#include <QProcess>

namespace {
QString layOutVolume()
{
    // The folder is emptied first so that a command file left by an earlier test or data row
    // cannot pass for the result of this one.
    QDir(testkit::volumes()).removeRecursively();
    LoggerVolume::Params p;
    p.temperatures = {20.0, 21.0};
    return LoggerVolume::layOut(testkit::volumes(), p);
}
}  // namespace

// The command file "CMD.TXT": commands written, live line and logger clock read back.
class TestV7LcdMuCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, even when a failed check has
    // returned early, so a pinned time never reaches the next test.
    void cleanup() { Clock::unpin(); }

    void commandLines_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("stop") << 0 << QByteArray(".2000\r\n");
        QTest::newRow("off") << 1 << QByteArray(".04\r\n");
        QTest::newRow("refresh") << 2 << QByteArray(".39\r\n");
        // Commands with a switch share their number and differ in the last digit: true writes 01
        // and false writes 00, here 01 for the reference and 00 for the current.
        QTest::newRow("rtd reference") << 3 << QByteArray(".5201\r\n");
        QTest::newRow("rtd current") << 4 << QByteArray(".5200\r\n");
        QTest::newRow("reset rtd reference") << 5 << QByteArray(".5301\r\n");
        QTest::newRow("reset rtd current") << 6 << QByteArray(".5300\r\n");
        QTest::newRow("admin on") << 7 << QByteArray(".3701\r\n");
        QTest::newRow("admin off") << 8 << QByteArray(".3700\r\n");
    }
    void commandLines()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, line);
        const QString data = layOutVolume();
        const QByteArray before = readFile(cmdPath(data));
        // The longest line above is 7 bytes with its CR LF. A file of more than 40 bytes is sure
        // to have a remainder, without which the last comparison would hold for two empty arrays.
        QVERIFY(before.size() > 40);
        Cv7LcdMu d;
        loggerStruct log;
        log.strPath = data;
        // Starts false, so a row whose number has no case below fails instead of passing unsent.
        bool ok = false;
        switch (command) {
        case 0: ok = d.StopLogger(&log); break;
        case 1: ok = d.TurnOffLogger(&log); break;
        case 2: ok = d.SendRefreshLogger(&log); break;
        case 3: ok = d.SendRtdCalLogger(&log, true); break;
        case 4: ok = d.SendRtdCalLogger(&log, false); break;
        case 5: ok = d.SendResetRtdRefCur(&log, true); break;
        case 6: ok = d.SendResetRtdRefCur(&log, false); break;
        case 7: ok = d.SendAdminModeLogger(&log, true); break;
        case 8: ok = d.SendAdminModeLogger(&log, false); break;
        }
        QVERIFY(ok);
        const QByteArray after = readFile(cmdPath(data));
        QCOMPARE(after.left(line.size()), line);
        // Written over the start: the rest of the longer file stays.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(line.size()), before.mid(line.size()));
    }
    void commandToMissingVolumeFails()
    {
        Cv7LcdMu d;
        loggerStruct log;
        // The folder "gone" does not exist. The command has to report the failure and must not
        // leave a command file behind.
        log.strPath = testkit::volumes() + "/gone/A.VTD";
        QVERIFY(!d.StopLogger(&log));
        QVERIFY(!QFile::exists(testkit::volumes() + "/gone/CMD.TXT"));
    }
    void clockLine_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("line");
        // A Sunday, to fix the weekday numbering. After .31 come two hex digits each for hour,
        // minute, second, weekday, day, month and year: 09 05 07, then 07 for Sunday, 07, 01 and
        // 18, which is 24. The Friday row gives weekday 05, and its 14:45:30 becomes 0E 2D 1E.
        const QDateTime sunday(QDate(2024, 1, 7), QTime(9, 5, 7));
        QTest::newRow("valid zone") << "UTC" << sunday << QByteArray(".3109050707070118\r\n");
        // Nine hours ahead of 09 is 18, written as hex 12. The moment is built in local time, so
        // the hours expected here and in the UTC row fit a process whose local time is UTC.
        QTest::newRow("zone ahead") << "Asia/Tokyo" << sunday << QByteArray(".3112050707070118\r\n");
        QTest::newRow("no valid zone: local time") << "Nowhere/Atlantis" << sunday << QByteArray(".3109050707070118\r\n");
        QTest::newRow("Friday") << "" << QDateTime(QDate(2024, 3, 15), QTime(14, 45, 30))
                                << QByteArray(".310E2D1E050F0318\r\n");
    }
    void clockLine()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, line);
        const QString data = layOutVolume();
        Clock::pin(now);
        Cv7LcdMu d;
        d.settings.timeZone = zone;
        loggerStruct log;
        log.strPath = data;
        QVERIFY(d.SyncRTC(&log));
        QCOMPARE(readFile(cmdPath(data)).left(line.size()), line);
    }

    void liveLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("tempText");
        QTest::addColumn<QString>("humText");
        QTest::addColumn<QDateTime>("clock");
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the digits 26 would be read as part of \xB0. The shown text keeps the degree sign and
        // drops the 260.
        const QByteArray deg = "\xC2\xB0" "260";
        QTest::newRow("temperature and humidity")
            << "+21.50" + deg + "C45.20%\t12/03/24 10:11:12\r\n" << true << QString::fromUtf8("+21.50°C") << "45.20%"
            << QDateTime(QDate(2024, 3, 12), QTime(10, 11, 12));
        QTest::newRow("tab after the marker: no humidity")
            << "+21.50" + deg + "C\t45.20%\t12/03/24 10:11:12" << true << QString::fromUtf8("+21.50°C") << ""
            << QDateTime(QDate(2024, 3, 12), QTime(10, 11, 12));
        // Of two signs in a row the second one counts. The date is day first: 01/02/25 is 1
        // February 2025.
        QTest::newRow("sign pair") << "+-3.25" + deg + "C50.00%\t01/02/25 00:00:01" << true
                                   << QString::fromUtf8("-3.25°C") << "50.00%" << QDateTime(QDate(2025, 2, 1), QTime(0, 0, 1));
        QTest::newRow("Fahrenheit") << "+20.00" + deg + "C10.00%\t01/02/25 00:00:01" << false
                                    << QString::fromUtf8("+68.00°F") << "10.00%" << QDateTime(QDate(2025, 2, 1), QTime(0, 0, 1));
        QTest::newRow("no date") << "+20.00" + deg + "C10.00%\tnothing" << true << QString::fromUtf8("+20.00°C")
                                 << "10.00%" << QDateTime();
        // The NUL is added as a one-byte array, since a NUL inside a literal would end the text
        // where the literal is converted.
        QTest::newRow("text after NUL ignored") << "+1.00" + deg + "C2.00%\t01/02/25 00:00:01" + QByteArray(1, '\0') + "99C"
                                                << true << QString::fromUtf8("+1.00°C") << "2.00%"
                                                << QDateTime(QDate(2025, 2, 1), QTime(0, 0, 1));
    }
    void liveLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, celsius);
        QFETCH(QString, tempText);
        QFETCH(QString, humText);
        QFETCH(QDateTime, clock);
        const QString data = layOutVolume();
        QVERIFY(writeFile(cmdPath(data), text));
        Cv7LcdMu d;
        d.settings.modeCelsius = celsius;
        QVERIFY(d.ReadLoggerCMD(data));
        QCOMPARE(d.liveTempText, tempText);
        QCOMPARE(d.liveHumText, humText);
        // Validity is compared first, so the row without a date demands an invalid clock rather
        // than skipping the check.
        QCOMPARE(d.loggerClock.isValid(), clock.isValid());
        if (clock.isValid())
            QCOMPARE(d.loggerClock, clock);
    }
    void missingCommandFileKeepsLiveValues()
    {
        Cv7LcdMu d;
        d.liveTemp = 4.5;
        d.liveTempText = "kept";
        d.cmdText = "an earlier logger's line";
        // A missing file still returns true: only cmdText is emptied, and the live values stay.
        // The result alone therefore does not tell a caller that a new line was read.
        QVERIFY(d.ReadLoggerCMD(testkit::volumes() + "/none/A.VTD"));
        QVERIFY(d.cmdText.isEmpty());
        QCOMPARE(d.liveTemp, 4.5);
        QCOMPARE(d.liveTempText, QString("kept"));
    }

    void firmwarePlayerAnswers()
    {
        const QString data = layOutVolume();
        const QDateTime now(QDate(2024, 3, 15), QTime(14, 45, 30));
        Clock::pin(now);
        Cv7LcdMu d;
        d.settings.timeZone = "UTC";
        // CheckLoggerRTC takes no path and works on loggerFilePath, while the commands take theirs
        // from log.strPath. Both have to be set.
        d.loggerFilePath = data;
        loggerStruct log;
        log.strPath = data;
        // The order matters: the clock is sent first, the player then answers with the time it was
        // given, and only after that does reading the file yield the pinned moment.
        QVERIFY(d.SyncRTC(&log));
        QVERIFY(answer(data, {"--temp", "-4.25", "--hum", "61.5"}));
        QVERIFY(d.ReadLoggerCMD(data));
        QCOMPARE(d.liveTemp, -4.25);
        QCOMPARE(d.liveHum, 61.5);
        QCOMPARE(d.loggerClock, now);
        QVERIFY(d.CheckLoggerRTC());

        // Stop: the firmware marks the recording stopped in the data file's header.
        QVERIFY(d.StopLogger(&log));
        QVERIFY(answer(data));
        QVERIFY(d.LoadFromLogger(data));
        QVERIFY(d.image.status & v7LcdMuStatus::Stopped);
    }
    void firmwarePlayerRunning()
    {
        const QString data = layOutVolume();
        // A failed check returns before the kill at the end; the QProcess destructor then ends the
        // player.
        QProcess player;
        // It plays longer than the test waits for its answer; the test stops it.
        player.start(testkit::builtProgram("loggervolume"),
                     {"play", QFileInfo(data).path(), "--seconds", "300", "--temp", "7.5", "--hum", "nan"});
        QVERIFY(player.waitForStarted(60000));
        Cv7LcdMu d;
        loggerStruct log;
        log.strPath = data;
        QVERIFY(d.SendRefreshLogger(&log));
        // Command lines start with a dot and answers do not, so the first byte tells when the
        // player has replaced the command with its answer.
        QTRY_VERIFY_WITH_TIMEOUT(!readFile(cmdPath(data)).startsWith('.'), 30000);
        QVERIFY(d.ReadLoggerCMD(data));
        QCOMPARE(d.liveTemp, 7.5);
        QVERIFY(d.liveHumText.isEmpty());
        QVERIFY(d.loggerClock.isValid());
        player.kill();
        player.waitForFinished(30000);
    }
    void clockCheck_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("behind");
        QTest::addColumn<bool>("ok");
        // Two seconds either way are accepted and three are not. A negative number puts the logger
        // ahead.
        QTest::newRow("2 s behind") << "UTC" << 2 << true;
        QTest::newRow("3 s behind") << "UTC" << 3 << false;
        QTest::newRow("2 s ahead") << "UTC" << -2 << true;
        QTest::newRow("3 s ahead") << "UTC" << -3 << false;
        QTest::newRow("zone ahead, 1 s behind") << "Asia/Tokyo" << 1 << true;
        QTest::newRow("no valid zone, 2 s behind") << "Nowhere/Atlantis" << 2 << true;
        QTest::newRow("no valid zone, 5 s behind") << "Nowhere/Atlantis" << 5 << false;
    }
    void clockCheck()
    {
        QFETCH(QString, zone);
        QFETCH(int, behind);
        QFETCH(bool, ok);
        const QString data = layOutVolume();
        const QDateTime now(QDate(2024, 3, 15), QTime(14, 45, 30), Qt::UTC);
        Clock::pin(now);
        QTimeZone tz(zone.toLatin1());
        // The logger holds wall time without a zone. For Asia/Tokyo the pinned 14:45:30 UTC
        // becomes 23:45:30, and a logger 1 s behind shows 23:45:29.
        const QDateTime wall = tz.isValid() ? now.toTimeZone(tz) : now.toLocalTime();
        // Rebuilt from date and time alone, so that the ISO text passed to the player carries no
        // UTC offset.
        const QDateTime logger = QDateTime(wall.date(), wall.time()).addSecs(-behind);
        QVERIFY(answer(data, {"--clock", logger.toString(Qt::ISODate)}));
        Cv7LcdMu d;
        d.settings.timeZone = zone;
        d.loggerFilePath = data;
        QCOMPARE(d.CheckLoggerRTC(), ok);
    }
    void clockCheckWithoutClockFails()
    {
        const QString data = layOutVolume();
        // An answer that reads well but has no date: with no clock to compare, the check has to
        // fail rather than accept.
        QVERIFY(writeFile(cmdPath(data), "+20.00\xC2\xB0" "260C10.00%\tnothing"));
        Cv7LcdMu d;
        d.loggerFilePath = data;
        QVERIFY(!d.CheckLoggerRTC());
    }
};
BRELVANA_TEST(TestV7LcdMuCommands)
#include "tst_v7lcdmucommands.moc"
