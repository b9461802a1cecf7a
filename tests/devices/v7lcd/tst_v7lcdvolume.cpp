/*
 * Runs the Cv7Lcd driver on logger folders that layOut creates under the test volumes directory.
 * Most tests lay out a folder, load its data file into the driver's 512-byte image, change some
 * fields and then check the image, the bytes on disk or the loggerStruct copied from it. The
 * others fill the image with PopulateNewLog or set rawData directly, and need no folder. Volumes
 * and the pinned clock are shared by the whole process, so cleanup resets both between tests.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "cv7lcd.h"
#include "filebytes.h"
#include "imagebuilder.h"
#include "imagetext.h"
#include "loggervolume.h"

#include <QDir>
#include <QProcess>

namespace {
// Returns the path of the data file, which callers read and rewrite directly. With the default of
// three samples the temperatures are 4.0, 5.0 and 6.0, which is why loadFromLogger expects nbRec
// to be 3.
QString layOut(const QString& label, const QString& fileName = QString(), int samples = 3)
{
    LoggerVolume::Params p;
    p.label = label;
    p.model = "Solvan";
    p.serial = "LS123456";
    p.fileName = fileName;
    p.hardware = 4;
    p.firmware = 3;
    for (int i = 0; i < samples; ++i)
        p.temperatures << 4.0 + i;
    return LoggerVolume::layOut(testkit::volumes(), p);
}
}  // namespace

// The single-sensor LCD driver against logger volumes laid out as real folders:
// discovery, the data file's image, header and PDF writes, and the image operations.
class TestV7LcdVolume : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Qt Test calls cleanup after each data row too, so a folder laid out for one search row
        // cannot be found by the next.
        testkit::clearVolumes();
        Clock::unpin();
    }

    void search_data()
    {
        QTest::addColumn<QStringList>("volumes");  // label:file; file empty for an empty folder
        QTest::addColumn<QString>("found");         // label of the volume found, empty for none
        QTest::newRow("v7Lcd") << QStringList{"v7Lcd:A1.VTD"} << "v7Lcd";
        QTest::newRow("Solvan alone") << QStringList{"Solvan:A1.VTD"} << "Solvan";
        QTest::newRow("lm3Lcd ending LRX") << QStringList{"lm3Lcd:A1.LRX"} << "lm3Lcd";
        // A v7Lcd folder that exists without a data file ends the search with nothing found,
        // although the Solvan folder beside it does hold one.
        QTest::newRow("v7Lcd empty, data only in Solvan") << QStringList{"v7Lcd:", "Solvan:A1.VTD"} << "";
        QTest::newRow("lower-case vtd refused") << QStringList{"v7Lcd:A1.vtd"} << "";
        QTest::newRow("vtd on lm3Lcd refused") << QStringList{"lm3Lcd:A1.VTD"} << "";
    }
    void search()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QString, found);
        QString expected;
        for (const QString& v : volumes) {
            // "v7Lcd:A1.VTD" splits into the label v7Lcd and the file A1.VTD. "v7Lcd:" leaves the
            // file empty, so only the bare folder is made.
            const QString label = v.section(':', 0, 0), file = v.section(':', 1);
            if (file.isEmpty()) {
                QVERIFY(QDir().mkpath(QDir(testkit::volumes()).filePath(label)));
                continue;
            }
            const QString path = layOut(label, file);
            QVERIFY(!path.isEmpty());
            if (label == found)
                expected = path;
        }
        Cv7Lcd d;
        QCOMPARE(d.SearchForLogger(), !found.isEmpty());
        if (!found.isEmpty())
            QCOMPARE(d.loggerFilePath, expected);
    }

    void loadFromLogger()
    {
        const QString path = layOut("v7Lcd");
        QByteArray bytes = readFile(path);
        ImageBuilder b(bytes);
        // The window runs from sample 2 to 9 while the file holds 3 samples. Loading must zero the
        // flags and both ends in the image, yet rawData must still equal the bytes as they were
        // read.
        b.u32(276, 1).u16(280, 2).u16(282, 9);  // a window the logger cannot have
        QVERIFY(writeFile(path, b.bytes()));
        // The download time is taken from Clock, so it can only be compared exactly while the
        // clock stands still.
        Clock::pin(QDateTime(QDate(2025, 3, 12), QTime(10, 0)));
        Cv7Lcd d;
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(d.rawData, b.bytes());
        QCOMPARE(quint32(d.image.reassessmentFlags), 0u);
        QCOMPARE(int(d.image.reassessmentStart), 0);
        QCOMPARE(int(d.image.reassessmentEnd), 0);
        QCOMPARE(int(d.image.nbRec), 3);
        QCOMPARE(d.Serial(), QString("LS123456"));
        QCOMPARE(d.downloadDateTime, Clock::now());

        // A data file shorter than the image: the missing bytes read as 0.
        QVERIFY(writeFile(path, bytes.left(100)));
        QVERIFY(d.LoadFromLogger(path));
        // 100 bytes from the file and 412 zeros make up the 512-byte image. The same driver has
        // already loaded the full file, so this also shows that nothing of the earlier load stays
        // in the tail.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.image), 512), bytes.left(100) + QByteArray(412, '\0'));
        QVERIFY(!d.LoadFromLogger(path + ".missing"));
    }

    void save2LoggerKeepsSamples()
    {
        const QString path = layOut("v7Lcd");
        const QByteArray before = readFile(path);
        Cv7Lcd d;
        QVERIFY(d.LoadFromLogger(path));
        // The interval lies at byte 12 of the image. Saving may change the first 512 bytes only:
        // the samples behind them and the file size must come back as they were.
        d.image.interval = 900u;
        QVERIFY(d.Save2Logger(path));
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(512), before.mid(512));
        QCOMPARE(ImageBuilder(after).getU32(12), 900u);
        // A volume that went away is a failure, and nothing is created.
        QVERIFY(!d.Save2Logger(path + ".gone"));
        QVERIFY(!QFile::exists(path + ".gone"));
    }

    void populateNewLog_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("celsius") << true;
        QTest::newRow("fahrenheit") << false;
    }
    void populateNewLog()
    {
        QFETCH(bool, celsius);
        Cv7Lcd d;
        d.settings.modeCelsius = celsius;
        d.PopulateNewLog();
        const QByteArray bytes(reinterpret_cast<const char*>(&d.image), 512);
        QCOMPARE(bytes.left(8), QByteArray::fromHex("aa11010100000100"));
        // The two status words differ in bit 8 (0x100), which is set for Fahrenheit.
        QCOMPARE(quint32(d.image.status), celsius ? 0x21002006u : 0x21002106u);
        QCOMPARE(int(d.image.nbRecMax), 20216);
        QCOMPARE(int(d.image.interval), 60);
        QCOMPARE(QByteArray(ReadImageText(d.image.strName)), QByteArray("Solvan"));
        QCOMPARE(QByteArray(ReadImageText(d.image.strSerial)), QByteArray("00000000"));
        QCOMPARE(QByteArray(ReadImageText(d.image.strDeviceDescription)), QByteArray("New file..."));
        QCOMPARE(int(d.image.intTemp.threshold[0]), 3200);
        QCOMPARE(int(d.image.intTemp.threshold[3]), 1800);
        QCOMPARE(int(d.image.intTemp.alarm), 0x80);
        QCOMPARE(int(d.image.intTemp.rangeLow), -40);
        QCOMPARE(int(d.image.vBatt), 290);

        loggerStruct rec;
        d.CopyV7Lcd2Log(&rec);
        QCOMPARE(int(rec.loggerType), 17);
        QCOMPARE(int(rec.nbWordPerRec), 1);
        // The image keeps thresholds as whole hundredths, while the record holds degrees. Both
        // rows expect 30.0, so the copy does not convert to the display unit.
        QCOMPARE(rec.channel[0].threshold[1], 30.0);
        QVERIFY(!rec.flagHum);
    }

    void latin1Texts()
    {
        Cv7Lcd d;
        d.PopulateNewLog();
        // In Latin-1 the é is one byte, 0xE9, which is not valid UTF-8 on its own. The copy to the
        // record must therefore decode the text as Latin-1 or the letter is lost.
        WriteImageText(d.image.strDeviceDescription, QString::fromUtf8("Chambre froide é").toLatin1());
        loggerStruct rec;
        d.CopyV7Lcd2Log(&rec);
        QCOMPARE(rec.strDescription, QString::fromUtf8("Chambre froide é"));
    }

    void pdfFiles()
    {
        const QString path = layOut("v7Lcd", "A1.VTD");
        // The PDF is found from the data file's path by swapping the ending, A1.VTD to A1.PDF in
        // the same folder. Its date comes from the PDF itself: once that file is removed at the
        // end, the same call gives an invalid date.
        const QString volumePdf = QFileInfo(path).path() + "/A1.PDF";
        Cv7Lcd d;
        QCOMPARE(d.ExtractDateTimeFromPdf(path), QDateTime(QDate(2024, 3, 15), QTime(14, 45, 30)));

        const QString pc = testkit::home() + "/temp.pdf";
        QVERIFY(writeFile(pc, "%PDF-new"));
        QVERIFY(d.SavePdf2Logger(pc, path));
        QVERIFY(readFile(volumePdf).startsWith("%PDF-new"));
        QVERIFY(d.ComparePdfFiles(path, pc));
        QVERIFY(writeFile(pc, "%PDF-old"));
        QVERIFY(!d.ComparePdfFiles(path, pc));
        // Only the ending changes: a folder named ".VTD" does not move the PDF.
        QVERIFY(!d.SavePdf2Logger(pc, path + ".x"));

        const QString copy = testkit::home() + "/copy.pdf";
        QVERIFY(d.CopyPdfLogger2PC(path, copy));
        QCOMPARE(readFile(copy), readFile(volumePdf));
        QFile::remove(volumePdf);
        QVERIFY(!d.CopyPdfLogger2PC(path, copy));
        QVERIFY(!d.ExtractDateTimeFromPdf(path).isValid());
    }

    void recoverMode_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("count");
        QTest::newRow("image only") << QByteArray() << 0;
        QTest::newRow("first word unwritten") << QByteArray::fromHex("ffff00010002") << 0;
        QTest::newRow("words before 0xFFFF") << QByteArray::fromHex("000100020003ffff00040005") << 3;
    }
    void recoverMode()
    {
        QFETCH(QByteArray, after);
        QFETCH(int, count);
        Cv7Lcd d;
        // Samples start at byte 512 and are counted as 16-bit words up to the first 0xFFFF. In the
        // last row 0001, 0002 and 0003 count, and the two words after the marker do not. The count
        // is both returned and stored in nbRec.
        d.rawData = QByteArray(512, '\x11') + after;
        QCOMPARE(int(d.RecoverMode()), count);
        QCOMPARE(int(d.image.nbRec), count);
    }

    void imageCopyAndCompare()
    {
        const QString path = layOut("v7Lcd");
        Cv7Lcd d;
        QVERIFY(d.LoadFromLogger(path));
        d.image.startRtcc.hour = 0x12;
        d.Copy_image2imageCopy();
        QCOMPARE(int(d.image.startRtcc.hour), 0);
        QCOMPARE(int(d.imageCopy.startRtcc.hour), 0x12);
        // Copying cleared the start hour in the image but kept 0x12 in the copy, so the hour has
        // to be put back before the two can compare equal.
        d.image.startRtcc.hour = 0x12;
        d.image.vBatt = 250;  // beyond byte 70
        QVERIFY(d.Compare_image2imageCopy());
        d.image.interval = 1u;
        QVERIFY(!d.Compare_image2imageCopy());

        QVERIFY(d.LoadFromLogger(path));
        d.image.vBatt = 123;  // the logger's own field
        d.image.status |= 1u << 20;
        // The image now differs from the file in battery, status bit 20 and serial, and must still
        // match. The file holds LS123456, so the serial passed in is what the image's serial is
        // measured against. A changed interval does count as a difference.
        WriteImageText(d.image.strSerial, "B7654321");
        QVERIFY(d.CompareFiles(path, "B7654321"));
        d.image.interval = 1u;
        QVERIFY(!d.CompareFiles(path, "B7654321"));
        QVERIFY(!d.CompareFiles(path + ".missing", "B7654321"));
    }

    void startOfAVirginLogger()
    {
        const QDateTime now(QDate(2025, 3, 12), QTime(10, 0));
        Clock::pin(now);
        Cv7Lcd d;
        loggerStruct rec;
        // 10 records of 60 s make 600 s, so the start is 09:50 for a clock pinned at 10:00. The
        // logger's own 2020 time plays no part in the result.
        rec.nbRec = 10;
        rec.interval = 60;
        rec.loggerDateTime = QDateTime(QDate(2020, 1, 2), QTime(0, 0));
        QCOMPARE(d.CreateStartTimeFromVirginLogger(&rec), now);
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStartRtcc), now.addSecs(-600));
        QCOMPARE(rec.startDateTime, now.addSecs(-600));
        QCOMPARE(d.loggerClock, now.addSecs(-600));
        QCOMPARE(d.startRefSeconds, 86400 - 600);
    }

    void eraseCalibration()
    {
        Cv7Lcd d;
        d.image.intTemp.alarm = quint16(0xFFFF);
        d.image.intTemp.calibCoef[6] = 1.5f;
        d.EraseCalibrationSettings();
        // From 0xFFFF this clears bits 15, 13, 12 and 6 (0xB040) and leaves the other alarm bits
        // alone.
        QCOMPARE(int(d.image.intTemp.alarm), 0x4FBF);
        QCOMPARE(float(d.image.intTemp.calibCoef[6]), 0.0f);
    }
};
BRELVANA_TEST(TestV7LcdVolume)
#include "tst_v7lcdvolume.moc"
