/*
 * Runs the Cv7Mu driver against folders that stand in for mounted loggers. Each test lays out a
 * volume or prepares an object, lets the driver act, and then compares the bytes on the volume or
 * the fields in memory. Commands and live readings share one file, CMD.TXT, beside the data file:
 * the driver writes a command there, the player tool replaces it with a reading, and the driver
 * reads that back. Volumes and the pinned clock are global to the program, so cleanup has to reset
 * both between tests.
 */
#include "brelvanatest.h"
#include "volumetools.h"
#include "clock.h"
#include "cv7mu.h"
#include "filebytes.h"
#include "imagetext.h"
#include "loggervolume.h"

#include <QDir>
#include <QProcess>

namespace {
QString layOut(const QString& model, const QString& label = "v7Mu", int hardware = 1, int samples = 2)
{
    LoggerVolume::Params p;
    p.label = label;
    p.model = model;
    p.hardware = quint8(hardware);
    p.firmware = 1;
    // Within the words of every model, however many.
    for (int i = 0; i < samples; ++i) {
        // Temperatures run from 20 to 69 and humidities from 40 to 89, then repeat, so a large
        // sample count never leaves the range.
        p.temperatures << 20.0 + i % 50;
        p.humidities << 40.0 + i % 50;
    }
    return LoggerVolume::layOut(testkit::volumes(), p);
}
}  // namespace

// The multi-use driver against logger volumes laid out as real folders: search, load
// with its repairs, header write, commands and live line.
class TestV7MuVolume : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and data row, even a failed one. Without it a
    // leftover volume would be found by the next search, and a pinned time would leak into later
    // tests.
    void cleanup()
    {
        testkit::clearVolumes();
        Clock::unpin();
    }

    void search()
    {
        // One object serves all three searches, so a later search must also replace the path found
        // earlier.
        Cv7Mu d;
        QVERIFY(!d.SearchForLogger());
        const QString ht = layOut("v7HT", "v7HT");
        QVERIFY(d.SearchForLogger());
        QCOMPARE(d.loggerFilePath, ht);
        // The v7HT volume is still there; with both present the v7Mu one has to win.
        const QString mu = layOut("v7Mu", "v7Mu");
        QVERIFY(d.SearchForLogger());
        QCOMPARE(d.loggerFilePath, mu);
    }
    void lowerCaseExtensionRefused()
    {
        LoggerVolume::Params p;
        p.label = "v7Mu";
        p.model = "v7Mu";
        // The volume itself is laid out without complaint, so the failed search is due to the
        // extension's case alone.
        p.fileName = "A1.vtd";
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        Cv7Mu d;
        QVERIFY(!d.SearchForLogger());
    }

    void loadRepairs()
    {
        const QString path = layOut("v7MuH");
        QByteArray bytes = readFile(path);
        // Byte 261 is where the serial starts. Only its first two characters change, so the
        // repaired serial keeps the digits 234567.
        bytes.replace(261, 2, "LS");
        bytes[756] = 1;  // a window the logger cannot have
        bytes[760] = 2;
        bytes[762] = 5;
        QVERIFY(writeFile(path, bytes));
        Clock::pin(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        Cv7Mu d;
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(d.Serial(), QString("1M234567"));
        QCOMPARE(quint32(d.image.status2), 0u);
        QCOMPARE(int(d.image.reassessmentStart), 0);
        QCOMPARE(int(d.image.reassessmentEnd), 0);
        QCOMPARE(d.downloadDateTime, Clock::now());
        // Repairs go into the image only: rawData still holds the LS prefix and the window exactly
        // as read.
        QCOMPARE(d.rawData, bytes);
        QVERIFY(!d.LoadFromLogger(testkit::volumes() + "/none/A.VTD"));
        // A failed load leaves the earlier recording's serial in place.
        QCOMPARE(d.Serial(), QString("1M234567"));
    }

    void stopTimeRepair_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("validStop");
        QTest::addColumn<int>("intervals");
        // The last column is the expected number of intervals after the start, one less than the
        // number of records. 100 words give 100 records and 99 intervals, or with bit 26 alone 50
        // records and 49. At 300 s each, the stops are 16:15 and 12:05.
        QTest::newRow("bit 6 clear, one word per record") << 0x01000000u << true << 99;
        QTest::newRow("bit 6 clear, bit 26 alone") << 0x04000000u << true << 49;
        QTest::newRow("bit 6 set, stop invalid") << 0x01000040u << false << 99;
        // -1 marks the case in which the stored stop time has to survive.
        QTest::newRow("bit 6 set, stop valid") << 0x01000040u << true << -1;
    }
    void stopTimeRepair()
    {
        QFETCH(quint32, status);
        QFETCH(bool, validStop);
        QFETCH(int, intervals);
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        const QDateTime start(QDate(2024, 5, 1), QTime(8, 0, 0));
        const QDateTime stored(QDate(2024, 5, 2), QTime(9, 0, 0));
        d.image.status = status;
        d.image.nbRec = 100;
        d.image.interval = 300;
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(start);
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(stored);
        // 0x13 is not a month, whether read as BCD or as a plain number. It is set after the
        // conversion, which would otherwise overwrite it.
        if (!validStop)
            d.image.recStopRtcc.month = 0x13;
        d.PatchStopTimeError();
        const QDateTime stop = d.Rtcc2DateTimeControl(d.image.recStopRtcc);
        QCOMPARE(stop, intervals < 0 ? stored : start.addSecs(qint64(intervals) * 300));
    }

    void battery_data()
    {
        QTest::addColumn<int>("resistance");
        QTest::addColumn<int>("volts");
        QTest::addColumn<int>("percent");
        QTest::newRow("new cell") << 595 << 300 << 100;
        QTest::newRow("spent cell") << 8000 << 250 << 0;
        // 275 lies midway between the voltages of the other two rows, and the result is midway
        // too.
        QTest::newRow("half") << 3800 << 275 << 50;
    }
    void battery()
    {
        QFETCH(int, resistance);
        QFETCH(int, volts);
        QFETCH(int, percent);
        Cv7Mu d;
        d.image.battResistance = quint16(resistance);
        d.image.vBatt = quint16(volts);
        // Takes its input from the two image fields set above and leaves the result in
        // battPercent, so no volume is needed.
        d.MeasureBatteryCapacity();
        QCOMPARE(int(d.image.battPercent), percent);
    }

    void headerWrite_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::newRow("hardware 1") << "v7Mu" << 1;
        QTest::newRow("hardware 5") << "v7MuV5" << 5;
    }
    void headerWrite()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        // 300 samples put real data behind the header, so a write that damaged or cut it would
        // show.
        const QString path = layOut(model, "v7Mu", hardware, 300);
        const QByteArray before = readFile(path);
        Cv7Mu d;
        QVERIFY(d.LoadFromLogger(path));
        d.image.interval = 120;
        std::memset(d.image.strDeviceDescription, 'x', 20);
        QVERIFY(d.Save2Logger(path));
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), before.size());
        // A header write may touch only the first 1024 bytes; the measurement words must come back
        // unchanged.
        QCOMPARE(after.mid(1024), before.mid(1024));
        // Compared with the image as it stands after the save, so a field that saving itself
        // adjusts in memory must be the same on the volume.
        QCOMPARE(after.left(784), QByteArray(reinterpret_cast<const char*>(&d.image), 784));
        QCOMPARE(after.mid(784, 240), QByteArray(240, char(0xFF)));
        // Nothing is left in the home folder.
        QVERIFY(QDir(testkit::home()).entryList({"temp.*"}, QDir::Files).isEmpty());
        QVERIFY(!d.Save2Logger(testkit::volumes() + "/none/A.VTD"));
    }

    void liveLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<double>("temp");
        QTest::addColumn<double>("hum");
        QTest::addColumn<QDateTime>("clock");
        const QDateTime t(QDate(2024, 3, 15), QTime(14, 45, 30));
        // The doubled backslash puts the four characters \260 into the line, not a single degree
        // byte. A tab separates the readings from the time, which is day/month/year.
        QTest::newRow("degrees C with humidity") << QByteArray("+21.50\\260C45.20%\t15/03/24 14:45:30\r\n") << true
                                                 << 21.5 << 45.2 << t;
        // Without a percentage the humidity is expected to be 0, not an old reading.
        QTest::newRow("negative, no humidity") << QByteArray("-4.25\\260C\t15/03/24 14:45:30\r\n") << true << -4.25
                                               << 0.0 << t;
        // No \260C means that nothing is parsed, yet reading the file still counts as success.
        QTest::newRow("no marker") << QByteArray("ready\r\n") << false << 0.0 << 0.0 << QDateTime();
    }
    void liveLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, parsed);
        QFETCH(double, temp);
        QFETCH(double, hum);
        QFETCH(QDateTime, clock);
        const QString path = layOut("v7MuH");
        QVERIFY(writeFile(cmdPath(path), line));
        Cv7Mu d;
        const QDateTime earlier(QDate(2020, 1, 1), QTime(1, 2, 3));
        // Start values that no row contains, so an unparsed line can be seen to leave both
        // untouched.
        d.loggerClock = earlier;
        d.liveTemp = 99;
        QVERIFY(d.ReadLoggerCMD(path));
        QCOMPARE(d.cmdText, QString::fromLatin1(line));
        QCOMPARE(d.liveTemp, parsed ? temp : 99.0);
        QCOMPARE(d.loggerClock, parsed ? clock : earlier);
        if (parsed)
            QCOMPARE(d.liveHum, hum);
    }

    void commandKeepsTail()
    {
        const QString path = layOut("v7Mu");
        // Far longer than a command, to show what happens to the rest of the file.
        const QByteArray longer = "+21.50\\260C\t15/03/24 14:45:30\r\n" + QByteArray(60, 'z');
        QVERIFY(writeFile(cmdPath(path), longer));
        Cv7Mu d;
        loggerStruct log;
        log.strPath = path;
        QVERIFY(d.TurnOffLogger(&log));
        // The five bytes of the command overwrite the first five of the old content and the file
        // is not shortened, so what follows begins with the last 0 of +21.50.
        QCOMPARE(readFile(cmdPath(path)), ".04\r\n" + longer.mid(5));
        QVERIFY(d.ResetLogger(&log));
        QVERIFY(readFile(cmdPath(path)).startsWith(".FF\r\n"));
        log.strPath = testkit::volumes() + "/none/A.VTD";
        QVERIFY(!d.StopLogger(&log));
    }

    void clockCheckWithPlayer_data()
    {
        QTest::addColumn<int>("behind");
        QTest::addColumn<bool>("ok");
        // The time passed since the clock was set decides: 2 s is still accepted, 3 s no longer.
        QTest::newRow("2 s") << 2 << true;
        QTest::newRow("3 s") << 3 << false;
    }
    void clockCheckWithPlayer()
    {
        QFETCH(int, behind);
        QFETCH(bool, ok);
        const QString path = layOut("v7MuH");
        const QDateTime now(QDate(2024, 3, 15), QTime(14, 45, 30), Qt::UTC);
        Clock::pin(now);
        Cv7Mu d;
        // The logger clock carries no zone, so the driver's zone has to match the UTC time pinned
        // above.
        d.settings.timeZone = "UTC";
        // CheckLoggerRTC has no path argument and works from this member, while SyncRTC takes its
        // path from the log.
        d.loggerFilePath = path;
        loggerStruct log;
        log.strPath = path;
        QVERIFY(d.SyncRTC(&log));
        // The time is sent as hex bytes: 0E 2D 1E are 14, 45 and 30, and 0F 03 18 at the end are
        // 15, 3 and 24.
        QVERIFY(readFile(cmdPath(path)).startsWith(".310E2D1E050F0318"));
        // The player takes the clock command and reports the time it was set to.
        QVERIFY(answer(path, {"--temp", "3.5", "--hum", "70"}));
        QVERIFY(readFile(cmdPath(path)).contains("\\260C"));
        // Moved only after the player has answered, so the logger reports the old time and lags by
        // the row's seconds.
        Clock::pin(now.addSecs(behind));
        QCOMPARE(d.CheckLoggerRTC(), ok);
        // The clock check reads the whole live line, so temperature and humidity are updated along
        // with it.
        QCOMPARE(d.liveTemp, 3.5);
        QCOMPARE(d.liveHumText, QString("70.00%"));
    }

    void pdfCopies()
    {
        const QString path = layOut("v7Mu");
        const QString pc = testkit::root() + "/made.pdf";
        QVERIFY(writeFile(pc, "%PDF-1.4 made on the computer"));
        Cv7Mu d;
        // The PDF functions are given the data file's path for the logger side, not the path of a
        // PDF. The order of the arguments differs between saving and comparing.
        QVERIFY(d.SavePdf2Logger(pc, path));
        QVERIFY(d.ComparePdfFiles(path, pc));
        const QString back = testkit::root() + "/back.pdf";
        QVERIFY(d.CopyPdfLogger2PC(path, back));
        // Only the beginning is compared, so bytes after the original content would be accepted.
        QVERIFY(readFile(back).startsWith("%PDF-1.4 made on the computer"));
        QVERIFY(writeFile(pc, "%PDF-1.4 another"));
        QVERIFY(!d.ComparePdfFiles(path, pc));
        QVERIFY(d.ExtractDateTimeFromPdf(path).isValid());
    }

    void recoverMode_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("count");
        QTest::newRow("no whole word") << QByteArray(1, '\x01') << 0;
        // Counting stops at the first 0xFFFF, so the 0004 behind it is left out and three words
        // remain. In the row above, a single byte is half a word and counts as none.
        QTest::newRow("words before 0xFFFF") << QByteArray::fromHex("000100020003ffff0004") << 3;
    }
    void recoverMode()
    {
        QFETCH(QByteArray, after);
        QFETCH(int, count);
        Cv7Mu d;
        // The words are looked for from byte 1024 on, so the filler header is needed even though
        // its own 0xFF bytes are not counted.
        d.rawData = QByteArray(1024, char(0xFF)) + after;
        QCOMPARE(int(d.RecoverMode()), count);
        QCOMPARE(int(d.image.nbRec), count);
    }

    void compareFiles()
    {
        const QString path = layOut("v7Mu");
        Cv7Mu d;
        QVERIFY(d.LoadFromLogger(path));
        // A differing voltage must not make the comparison fail, whereas the changed interval
        // further down must.
        d.image.vBatt = 123;  // the logger's own field
        WriteImageText(d.image.strSerial, "B7654321");
        QVERIFY(d.CompareFiles(path, "B7654321"));
        d.image.interval = 1;
        QVERIFY(!d.CompareFiles(path, "B7654321"));
    }

    // The high-temperature model's probe and ambient words are 15-bit hundredths: the
    // volume tool lays out the format's ends and the driver reads them back as laid out;
    // the words at its ends read as those ends.
    void highTemperatureEnds_data()
    {
        QTest::addColumn<QVector<double>>("probe");
        QTest::addColumn<QVector<double>>("ambient");
        QTest::addColumn<QVector<quint16>>("words");  // probe and ambient of each record
        // Values are hundredths in 15-bit two's complement: 163.83 is 16383 or 0x3FFF, -163.84 is
        // -16384 or 0x4000, and -0.01 is 0x7FFF.
        QTest::newRow("highest probe, lowest ambient") << QVector<double>{163.83, 20} << QVector<double>{-163.84, 20}
                                                       << QVector<quint16>{0x3FFF, 0x4000, 2000, 2000};
        QTest::newRow("lowest probe, highest ambient") << QVector<double>{-163.84, 20} << QVector<double>{163.83, 20}
                                                       << QVector<quint16>{0x4000, 0x3FFF, 2000, 2000};
        QTest::newRow("a hundredth either side of zero") << QVector<double>{0.01, -0.01} << QVector<double>{-0.01, 0.01}
                                                          << QVector<quint16>{0x0001, 0x7FFF, 0x7FFF, 0x0001};
        QTest::newRow("dry-heat cycle within the format") << QVector<double>{121.5, 160.25, 163.0, 99.99}
                                                          << QVector<double>{25, 26, 27, 28}
                                                          << QVector<quint16>{12150, 2500, 16025, 2600, 16300, 2700, 9999, 2800};
    }
    void highTemperatureEnds()
    {
        QFETCH(QVector<double>, probe);
        QFETCH(QVector<double>, ambient);
        QFETCH(QVector<quint16>, words);
        LoggerVolume::Params p;
        p.label = p.model = "v7HT";
        p.hardware = 1;
        p.temperatures = probe;
        // For this model the tool's humidity list carries the ambient temperatures, the second
        // word of each record.
        p.humidities = ambient;
        QString error;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p, &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));
        const QByteArray file = readFile(path);
        QByteArray expected;
        for (quint16 w : words)
            expected.append(char(w >> 8)).append(char(w & 0xFF));
        QCOMPARE(file.mid(1024, expected.size()).toHex(), expected.toHex());

        Cv7Mu d;
        QVERIFY(d.LoadFromLogger(path));
        loggerStruct log;
        d.CopyV7Mu2Log(&log);
        d.FillData(&log, false);
        QCOMPARE(log.yData.size(), 2);
        QCOMPARE(log.yData[0].size(), probe.size());
        for (int i = 0; i < probe.size(); ++i) {
            // Compared as text with two decimals, because a hundredth scaled from a word need not
            // equal the literal bit for bit.
            QCOMPARE(QString::number(log.yData[0][i], 'f', 2), QString::number(probe[i], 'f', 2));
            QCOMPARE(QString::number(log.yData[1][i], 'f', 2), QString::number(ambient[i], 'f', 2));
        }
    }

    // A temperature beyond the words is refused by the library and the tool alike,
    // never coded as another value (180 would read -147.68); nothing is laid out.
    void highTemperatureRefused_data()
    {
        QTest::addColumn<double>("probe");
        QTest::addColumn<double>("ambient");
        QTest::addColumn<QString>("named");
        QTest::newRow("probe +180") << 180.0 << 25.0 << "180.00";
        QTest::newRow("probe -180") << -180.0 << 25.0 << "-180.00";
        QTest::newRow("probe +200") << 200.0 << 25.0 << "200.00";
        QTest::newRow("probe -200") << -200.0 << 25.0 << "-200.00";
        QTest::newRow("ambient +180") << 25.0 << 180.0 << "180.00";
        QTest::newRow("ambient -200") << 25.0 << -200.0 << "-200.00";
        // 163.84 is 16384 or 0x4000, the word for -163.84, and -163.85 would wrap round to 163.83.
        // These rows check the limits to the hundredth.
        QTest::newRow("a hundredth past the top") << 163.84 << 25.0 << "163.84";
        QTest::newRow("a hundredth past the bottom") << 25.0 << -163.85 << "-163.85";
    }
    void highTemperatureRefused()
    {
        QFETCH(double, probe);
        QFETCH(double, ambient);
        QFETCH(QString, named);
        LoggerVolume::Params p;
        p.label = p.model = "v7HT";
        // The first record is valid and the bad value comes second, so checking only the start of
        // the lists would not be enough.
        p.temperatures = {20.0, probe};
        p.humidities = {20.0, ambient};
        QString error;
        QVERIFY(LoggerVolume::layOut(testkit::volumes(), p, &error).isEmpty());
        QVERIFY2(error.contains(named + " °C") && error.contains("-163.84 to 163.83"), qPrintable(error));
        // Also ensures that the tool below starts without a folder left by the library call, so
        // the same check after it speaks for the tool alone.
        QVERIFY(!QDir(testkit::volumes() + "/v7HT").exists());

        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"),
                   {"make", testkit::volumes(), "--model", "v7HT", "--label", "v7HT",
                    QString("--temps=20,%1").arg(probe), QString("--hums=20,%1").arg(ambient)});
        // False as well when the tool cannot be started, so a missing program does not pass for a
        // refusal.
        QVERIFY(tool.waitForFinished(30000));
        QVERIFY(tool.exitCode() != 0);
        const QString said = QString::fromUtf8(tool.readAllStandardError());
        QVERIFY2(said.contains(named + " °C"), qPrintable(said));
        QVERIFY(!QDir(testkit::volumes() + "/v7HT").exists());
    }
};
BRELVANA_TEST(TestV7MuVolume)
#include "tst_v7muvolume.moc"
