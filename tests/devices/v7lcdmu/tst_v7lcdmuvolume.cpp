/*
 * Runs Cv7LcdMu against volumes laid out as folders and files: searching, loading with its
 * repairs, saving back, handling the PDF beside the data file, and rebuilding start time and
 * record count. LoggerVolume::layOut writes a whole volume, while tests that need odd image
 * contents write a single file with dataFile and load it directly. The load comes before saving or
 * recovering, because both work on the image it fills. Volumes and the pinned clock are shared
 * between tests, so cleanup() resets them after each run. The header size of 512 or 1024 bytes
 * decides where the words start and how much a save may overwrite.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "filebytes.h"
#include "imagetext.h"
#include "loggervolume.h"

#include <QDir>
#include <QFile>

namespace {
// QByteArray copies the bytes, so the result keeps its values when the image changes later.
QByteArray imageBytes(const v7LcdMuImage& im)
{
    return QByteArray(reinterpret_cast<const char*>(&im), int(sizeof im));
}
}  // namespace

// The driver against logger volumes laid out as real folders.
class TestV7LcdMuVolume : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot of this name after each test function and each data row. Without it, a
    // volume from one row could be found by the next search, and a pinned time would stay in force
    // for later tests.
    void cleanup()
    {
        testkit::clearVolumes();
        Clock::unpin();
    }

    // The label decides the suffix: lm3LcdMu goes with .LRX, the other three known labels with
    // .VTD. The suffix must match in case too, and an unknown label is passed over even with a
    // proper file in it.
    void foundUnderEachLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("found");
        QTest::newRow("v7LcdMu") << "v7LcdMu" << "A1.VTD" << true;
        QTest::newRow("nanoKx") << "nanoKx" << "A1.VTD" << true;
        QTest::newRow("lm3LcdMu") << "lm3LcdMu" << "A1.LRX" << true;
        QTest::newRow("Solvan-R") << "Solvan-R" << "A1.VTD" << true;
        QTest::newRow("lower-case .vtd") << "v7LcdMu" << "A1.vtd" << false;
        QTest::newRow(".VTD on the .LRX volume") << "lm3LcdMu" << "A1.VTD" << false;
        QTest::newRow("unknown label") << "v7Mu" << "A1.VTD" << false;
    }
    void foundUnderEachLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, file);
        QFETCH(bool, found);
        LoggerVolume::Params p;
        p.label = label;
        p.fileName = file;
        p.temperatures = {20.0, 21.0};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        // Makes sure the file was written, so that a row expecting no result does not pass merely
        // because the volume is empty.
        QVERIFY(!path.isEmpty());
        Cv7LcdMu d;
        QCOMPARE(d.SearchForLogger(), found);
        if (found)
            QCOMPARE(d.loggerFilePath, QFileInfo(path).absoluteFilePath());
        else
            QVERIFY(d.loggerFilePath.isEmpty());
    }
    // Solvan-R is laid out first, yet v7LcdMu is found, so the driver's own order of labels
    // decides and not the order of creation.
    void missingVolumeAndOrder()
    {
        Cv7LcdMu d;
        const QString cwd = QDir::currentPath();
        QVERIFY(!d.SearchForLogger());
        LoggerVolume::Params p;
        p.label = "Solvan-R";
        p.serial = "S0000002";
        LoggerVolume::layOut(testkit::volumes(), p);
        p.label = "v7LcdMu";
        p.serial = "S0000001";
        LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(d.SearchForLogger());
        QVERIFY(d.loggerFilePath.endsWith("/v7LcdMu/S0000001.VTD"));
        // The current folder belongs to the whole process, so the search must leave it as it was.
        QCOMPARE(QDir::currentPath(), cwd);
    }

    // The firmware word is hardware * 256 + firmware, so 6 and 3 make 0x603, 1 and 1 make 0x101.
    // The older one has a 512-byte header, which moves the words forward in the file.
    void loadGivesWhatWasLaidOut_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("header");
        QTest::newRow("firmware word 0x603") << 6 << 1024;
        QTest::newRow("firmware word 0x101") << 1 << 512;
    }
    void loadGivesWhatWasLaidOut()
    {
        QFETCH(int, hardware);
        QFETCH(int, header);
        LoggerVolume::Params p;
        p.hardware = static_cast<quint8>(hardware);
        p.firmware = hardware == 1 ? 1 : 3;
        p.temperatures = {20.0, -5.5, 30.25};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        Cv7LcdMu d;
        // Pinned before loading, as the download time is taken from this clock and compared
        // exactly.
        Clock::pin(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        QVERIFY(d.LoadFromLogger(path));
        const v7LcdMuImage expected = LoggerVolume::image(p);
        QCOMPARE(d.HeaderSize(), header);
        // With the long header only the first 888 image bytes are compared; with the short one the
        // file holds no more than 512 of them. The battery percentage has its own check below.
        QCOMPARE(imageBytes(d.image).left(header == 1024 ? 888 : 512), imageBytes(expected).left(header == 1024 ? 888 : 512));
        QCOMPARE(int(d.image.nbRec), 3);
        // The words follow the header directly: -5.5 is 0x4000 - 550 = 3DDA, and 30.25 is 3025 =
        // 0BD1.
        QCOMPARE(d.rawData.mid(header, 6).toHex(), QByteArray("07d0") + "3dda" + "0bd1");
        QCOMPARE(d.downloadDateTime, Clock::now());
        if (header == 1024)
            QCOMPARE(int(d.image.battPercent), 100);
    }
    void loadFailsWithoutFile()
    {
        Cv7LcdMu d;
        // A marker value: a failed load must leave the image as it was.
        d.image.nbReset = 7;
        QVERIFY(!d.LoadFromLogger(testkit::volumes() + "/v7LcdMu/none.VTD"));
        QCOMPARE(int(d.image.nbReset), 7);
    }
    void shortFileLoadsWithZeros()
    {
        const QString path = testkit::root() + "/short.VTD";
        // Three header bytes and 97 fillers make 100 bytes, far less than an image.
        QVERIFY(writeFile(path, QByteArray::fromHex("AA1206") + QByteArray(97, 'x')));
        Cv7LcdMu d;
        // Filled with 0x55 so that the zeros checked below can only come from the load, which
        // clears what a short file doesn't cover.
        std::memset(&d.image, 0x55, sizeof d.image);
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(int(d.image.hardware), 6);
        QCOMPARE(int(d.image.nbReset), 0);
        QCOMPARE(int(d.image.reserved892[35]), 0);
    }
    void loadRepairs()
    {
        // No valid stop time: 100 words, one per record, 60 s apart.
        LoggerVolume::Params p;
        p.temperatures = QVector<double>(100, 20.0);
        p.stopped = false;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        // 100 records have 99 intervals between them, hence 99 * 60 s after the start.
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStopRtcc), p.start.addSecs(99 * 60));
    }
    // The first temperature coefficient decides: from 100.0 up the calibration is erased, at 99.9
    // it stays. The limit itself counts as too high.
    void calibrationErasedOnLoad_data()
    {
        QTest::addColumn<float>("c0");
        QTest::addColumn<bool>("erased");
        QTest::newRow("132.51648") << 132.51648f << true;
        QTest::newRow("100.0") << 100.0f << true;
        QTest::newRow("99.9") << 99.9f << false;
    }
    void calibrationErasedOnLoad()
    {
        QFETCH(float, c0);
        QFETCH(bool, erased);
        LoggerVolume::Params p;
        v7LcdMuImage im = LoggerVolume::image(p);
        im.intTemp.alarm = 0xF0FF;
        im.intTemp.calibCoef[0] = c0;
        im.intTemp.calibCoef[6] = 1.5f;
        im.intHum.alarm = 0x8001;
        im.intHum.calibCoef[1] = 2.0f;
        const QString path = testkit::root() + "/cal.VTD";
        QVERIFY(writeFile(path, LoggerVolume::dataFile(im, {}, 4)));
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        // Erasing also clears alarm bits, and both results fit the mask 0xB040: 0xF0FF becomes
        // 0x40BF, 0x8001 becomes 0x0001. The humidity channel is erased along with the temperature
        // channel, although only the temperature coefficient was out of range.
        QCOMPARE(int(d.image.intTemp.alarm), erased ? 0x40BF : 0xF0FF);
        QCOMPARE(float(d.image.intTemp.calibCoef[6]), erased ? 0.0f : 1.5f);
        QCOMPARE(int(d.image.intHum.alarm), erased ? 0x0001 : 0x8001);
        QCOMPARE(float(d.image.intHum.calibCoef[1]), erased ? 0.0f : 2.0f);
    }
    // Two separate repairs: the first two rows correct the sensor and keep the name, the next two
    // insert the space in the name and keep the sensor. The last row has a name to be repaired but
    // another sensor, and stays as it is.
    void modelNameRepairs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("newSensor");
        QTest::newRow("old nano KE") << "nano KE" << 4 << 0x40 << "nano KE" << 0x0001;
        QTest::newRow("nano K1 with NTC") << "nano K1" << 5 << 0x41 << "nano K1" << 0x42;
        QTest::newRow("nanoKE renamed") << "nanoKE" << 5 << 0x01 << "nano KE" << 0x01;
        QTest::newRow("nanoK1 renamed") << "nanoK1" << 5 << 0x01 << "nano K1" << 0x01;
        QTest::newRow("nanoKE without NTC") << "nanoKE" << 5 << 0x04 << "nanoKE" << 0x04;
    }
    void modelNameRepairs()
    {
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(int, sensor);
        QFETCH(QString, newName);
        QFETCH(int, newSensor);
        LoggerVolume::Params p;
        p.model = name;
        p.hardware = static_cast<quint8>(hardware);
        v7LcdMuImage im = LoggerVolume::image(p);
        im.sensor = static_cast<quint16>(sensor);
        const QString path = testkit::root() + "/name.VTD";
        QVERIFY(writeFile(path, LoggerVolume::dataFile(im, {}, 4)));
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(QString::fromLatin1(ReadImageText(d.image.strName)), newName);
        QCOMPARE(int(d.image.sensor), newSensor);
    }
    void battery_data()
    {
        QTest::addColumn<int>("resistance");
        QTest::addColumn<int>("volts");
        QTest::addColumn<int>("percent");
        QTest::newRow("full") << 595 << 300 << 100;
        QTest::newRow("empty") << 7006 << 250 << 0;
        // Both inputs lie about midway between the rows above: 3800 between 595 and 7006, 275
        // between 250 and 300. A higher resistance means less charge.
        QTest::newRow("half") << 3800 << 275 << 50;
    }
    void battery()
    {
        QFETCH(int, resistance);
        QFETCH(int, volts);
        QFETCH(int, percent);
        Cv7LcdMu d;
        d.image.battResistance = static_cast<quint16>(resistance);
        d.image.vBatt = static_cast<quint16>(volts);
        d.MeasureBatteryCapacity();
        QCOMPARE(int(d.image.battPercent), percent);
    }

    // The long header begins at firmware word 276, so the rows stand on both sides of that limit:
    // 1 * 256 + 20 = 276 gives 1024 bytes, 1 * 256 + 19 = 275 gives 512.
    void saveRewritesOnlyTheHeader_data()
    {
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("header");
        QTest::newRow("hardware 6") << 6 << 3 << "v7LcdMu" << 1024;
        QTest::newRow("firmware word 276") << 1 << 20 << "v7LcdMu" << 1024;
        QTest::newRow("firmware word 275") << 1 << 19 << "v7LcdMu" << 512;
        QTest::newRow("old humidity logger") << 1 << 1 << "v7LcdMuH" << 512;
    }
    void saveRewritesOnlyTheHeader()
    {
        QFETCH(int, hardware);
        QFETCH(int, firmware);
        QFETCH(QString, model);
        QFETCH(int, header);
        LoggerVolume::Params p;
        p.hardware = static_cast<quint8>(hardware);
        p.firmware = static_cast<quint8>(firmware);
        p.model = model;
        p.temperatures = QVector<double>(300, 12.5);
        p.humidities = QVector<double>(300, 40.0);
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        const QByteArray before = readFile(path);
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        WriteImageText(d.image.strDeviceDescription, "Changed");
        d.image.intTemp.threshold[0] = 1234;
        // With a short header this field lies where the file holds recorded words, so writing the
        // whole image would damage them.
        d.image.nbLoop = 0x5A5A;  // beyond a 512-byte header
        QVERIFY(d.Save2Logger(path));
        const QByteArray after = readFile(path);
        // The file must keep its length: the header is written over the old one, and the words
        // behind it stay byte for byte.
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.mid(header), before.mid(header));
        QCOMPARE(after.left(header), (imageBytes(d.image) + QByteArray(96, char(0xFF))).left(header));
    }
    // Saving needs an existing data file. A missing one is reported and not created, and a folder
    // is refused as well.
    void saveReportsFailures()
    {
        Cv7LcdMu d;
        QVERIFY(!d.Save2Logger(testkit::volumes() + "/v7LcdMu/missing.VTD"));
        QVERIFY(!QFile::exists(testkit::volumes() + "/v7LcdMu/missing.VTD"));
        QVERIFY(!d.Save2Logger(testkit::volumes()));  // a folder
    }

    void pdfOnTheVolume()
    {
        LoggerVolume::Params p;
        p.temperatures = {20.0};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        // The PDF calls below take the path of the data file; the driver derives the PDF's name
        // from it.
        const QString volumePdf = Cv7LcdMu::PdfPathOf(path);
        QVERIFY(volumePdf.endsWith("/A1234567.PDF"));
        const QByteArray original = readFile(volumePdf);
        Cv7LcdMu d;

        // Copy to the computer and compare.
        const QString copy = testkit::root() + "/copy.pdf";
        QVERIFY(d.CopyPdfLogger2PC(path, copy));
        QCOMPARE(readFile(copy), original);
        QVERIFY(d.ComparePdfFiles(path, copy));

        // A shorter new PDF goes over the start; the comparison cuts the volume file.
        QByteArray shorter = original.left(100);
        // The changed byte lies within the first 100, which are the ones compared, so the files
        // must differ until the new PDF is saved.
        shorter[50] = '#';
        QVERIFY(writeFile(copy, shorter));
        QVERIFY(!d.ComparePdfFiles(path, copy));
        QVERIFY(d.SavePdf2Logger(copy, path));
        const QByteArray now = readFile(volumePdf);
        // The volume file keeps its old length, with the rest of the old PDF behind the 100 new
        // bytes. The comparison therefore goes by the length of the computer's file.
        QCOMPARE(now.size(), original.size());
        QVERIFY(d.ComparePdfFiles(path, copy));

        // Failures.
        QVERIFY(!d.SavePdf2Logger(testkit::root() + "/nothing.pdf", path));
        QVERIFY(!d.ComparePdfFiles(path, testkit::root() + "/nothing.pdf"));
        QVERIFY(!d.CopyPdfLogger2PC(testkit::volumes() + "/v7LcdMu/none.VTD", copy));
        QVERIFY(!d.CopyPdfLogger2PC(path, testkit::root() + "/no/such/folder/x.pdf"));
    }
    // Only the ending of the file name may change; replacing the text throughout the path would
    // also rename the folder X.VTD. A path without a data file suffix gives an empty result.
    void derivedPathsChangeOnlyTheSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("plain") << "/v/v7LcdMu/A1.VTD" << "/v/v7LcdMu/A1.PDF";
        QTest::newRow("folder named .VTD") << "/v/X.VTD/A1.VTD" << "/v/X.VTD/A1.PDF";
        QTest::newRow("LRX") << "/v/X.LRX/B.LRX" << "/v/X.LRX/B.PDF";
        QTest::newRow("no data file") << "/v/X.VTD/readme" << "";
    }
    void derivedPathsChangeOnlyTheSuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, pdf);
        QCOMPARE(Cv7LcdMu::PdfPathOf(path), pdf);
    }

    // 100 records of 60 s take 6000 s, or 1 h 40 min. The recording is taken to end now, at the
    // pinned 12:00, so it began at 10:20. The full count is used here, not the 99 gaps between the
    // records.
    void virginLoggerStart()
    {
        Clock::pin(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
        Cv7LcdMu d;
        loggerStruct log;
        log.nbRec = 100;
        log.interval = 60;
        log.loggerDateTime = QDateTime(QDate(2020, 1, 2), QTime(0, 0, 0));
        const QDateTime end = d.CreateStartTimeFromVirginLogger(&log);
        // The logger's own clock reads one day, 86400 s, past 1 January 2020; less the 6000 s of
        // recording this leaves 80400.
        QCOMPARE(d.startRefSeconds, 86400 - 6000);
        QCOMPARE(log.startDateTime, QDateTime(QDate(2024, 6, 1), QTime(10, 20, 0)));
        QCOMPARE(d.loggerClock, log.startDateTime);
        QCOMPARE(end, Clock::now());
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStartRtcc), log.startDateTime);
    }

    // Counting stops at the first FFFF, even if written words follow: 1, 2, 3, FFFF, 5 gives 3.
    // Fifty written words give only 48, and a file without words gives 0.
    void recoverMode_data()
    {
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<int>("count");
        QTest::newRow("50 words, limit 48") << QVector<quint16>(50, 0x1234) << 48;
        QTest::newRow("fourth word unwritten") << QVector<quint16>{1, 2, 3, 0xFFFF, 5, 6, 7, 8} << 3;
        QTest::newRow("first word unwritten") << QVector<quint16>{0xFFFF, 2, 3, 4} << 0;
        QTest::newRow("no words") << QVector<quint16>{} << 0;
    }
    void recoverMode()
    {
        QFETCH(QVector<quint16>, words);
        QFETCH(int, count);
        LoggerVolume::Params p;
        const QString path = testkit::root() + "/rec.VTD";
        QVERIFY(writeFile(path, LoggerVolume::dataFile(LoggerVolume::image(p), words, 0)));
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        QCOMPARE(int(d.RecoverMode()), count);
        // The count is not only returned but also stored in the image, where later steps read it.
        QCOMPARE(int(d.image.nbRec), count);
    }
};
BRELVANA_TEST(TestV7LcdMuVolume)
#include "tst_v7lcdmuvolume.moc"
