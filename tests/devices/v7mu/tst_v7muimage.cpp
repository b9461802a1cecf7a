/*
 * Checks the memory image of a multi-use logger as raw fields and bytes. PopulateNewLog builds the
 * image from a model name, CopyV7Mu2Log translates it into the record that the rest of the program
 * reads, and a second image serves to detect changes. The tests set image fields directly between
 * these calls, so the copy into the record always comes after the changes it should show.
 */
#include "brelvanatest.h"
#include "cv7mu.h"
#include "imagebuilder.h"

#include <cstring>

namespace {
QByteArray bytesOf(const v7MuImage& im)
{
    // Takes a deep copy of the struct's memory, padding included, so the result does not follow
    // later changes to the image.
    return QByteArray(reinterpret_cast<const char*>(&im), int(sizeof im));
}
}  // namespace

// The multi-use memory image: new images, the copy into a recording, the comparison copy.
class TestV7MuImage : public QObject
{
    Q_OBJECT
private slots:
    void newImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<int>("tripMax");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("v7") << "v7" << true << 1 << 1 << 12792 << 0x21000006u << "v7";
        // Differs from the row above in bit 8 of the status alone: the display unit is stored in
        // the image.
        QTest::newRow("v7 in Fahrenheit") << "v7" << false << 1 << 1 << 12792 << 0x21000106u << "v7";
        QTest::newRow("v7Mu") << "v7Mu" << true << 1 << 0xFFFF << 12792 << 0x21000006u << "v7Mu";
        QTest::newRow("v7MuH") << "v7MuH" << true << 1 << 0xFFFF << 12792 << 0x24000006u << "v7MuH";
        // The V5 suffix selects hardware 5 and the larger capacity but is not kept in the stored
        // name, which is plain "v7Mu".
        QTest::newRow("v7MuV5") << "v7MuV5" << true << 5 << 0xFFFF << 45568 << 0x21000006u << "v7Mu";
        QTest::newRow("v7MuHV5") << "v7MuHV5" << true << 5 << 0xFFFF << 45568 << 0x24000006u << "v7MuH";
    }
    void newImage()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(int, hardware);
        QFETCH(int, tripMax);
        QFETCH(int, capacity);
        QFETCH(quint32, status);
        QFETCH(QString, name);
        Cv7Mu d;
        // Set before PopulateNewLog, which reads the unit into the status word.
        d.settings.modeCelsius = celsius;
        d.PopulateNewLog(model);
        QCOMPARE(int(d.image.hardware), hardware);
        QCOMPARE(int(d.image.tripMax), tripMax);
        QCOMPARE(int(d.image.nbRecMax), capacity);
        QCOMPARE(quint32(d.image.status), status);
        loggerStruct log;
        d.CopyV7Mu2Log(&log);
        QCOMPARE(log.strName, name);
        QCOMPARE(log.strSerial, QString("00000000"));
        // Works as a shortcut because, among the models listed above, just those with humidity
        // have an "H" in their name.
        QCOMPARE(log.nbWordPerRec, model.contains("H") ? 2u : 1u);
        QCOMPARE(log.flagHum, model.contains("H"));
    }

    // Every byte of a new "v7MuHV5" image against one built field by field.
    void newImageBytes()
    {
        // The final comparison also pins the struct's size: an image that is not 784 bytes long
        // gives a hex string of another length.
        ImageBuilder b(784);
        b.u8(0, 0xAA).u8(1, 0x10).u8(2, 5).u8(3, 1).u16(6, 0xFFFF).u32(8, 0x24000006u).u32(12, 60);
        b.f32(40, 83.1447f).u16(66, 45568).u16(68, 1);
        const qint16 temp[4] = {3200, 3000, 2000, 1800}, hum[4] = {9000, 8000, 2000, 1000};
        // The two channel blocks are 80 bytes long and share one layout: temperature at 72,
        // humidity at 152.
        for (int block : {72, 152}) {
            const bool t = block == 72;
            // Range limits are whole units (-40 to 80, 0 to 100), unlike the thresholds below,
            // which are in hundredths: 3200 is 32.00.
            b.i16(block + 2, t ? -40 : 0).i16(block + 4, t ? 80 : 100);
            for (int i = 0; i < 4; ++i) {
                // Three parallel arrays of four 16-bit entries; for i = 3 the writes go to block +
                // 20, + 28 and + 36.
                b.i16(block + 14 + 2 * i, t ? temp[i] : hum[i]);
                b.u16(block + 22 + 2 * i, 1).u16(block + 30 + 2 * i, 1);
            }
            b.u16(block + 46, 0x0080);
        }
        b.text(244, 17, "v7MuH").text(261, 17, "00000000").text(278, 33, "New file...");
        b.u8(328, 'A').u16(330, 290);
        Cv7Mu d;
        d.PopulateNewLog("v7MuHV5");
        // Compared as hex, so a mismatch can be read; two digits make one byte, so digit position
        // / 2 is the offset in the struct.
        QCOMPARE(bytesOf(d.image).toHex(), b.bytes().toHex());
    }

    void wordsPerRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("sensor");
        QTest::addColumn<int>("sensorHum");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("second");
        QTest::newRow("HT, both STS40") << "v7HT" << 1 << 0x02000000u << 0x4 << 0x4 << 2 << true;
        // The name and bit 25 promise a second channel, but without the second sensor a record is
        // one word. Counting two here would halve the records and mix up the series.
        QTest::newRow("HT, probe STS40 only") << "v7HT" << 1 << 0x02000000u << 0x4 << 0 << 1 << false;
        // This name gets its second word from the two sensors alone, with no status bit set.
        QTest::newRow("HR Peak T, both STS40") << "v7HR Peak T" << 1 << 0u << 0x4 << 0x4 << 2 << true;
        QTest::newRow("sixth generation, both SHT40") << "v7MuH" << 6 << 0x04000000u << 0x8 << 0x8 << 2 << true;
        QTest::newRow("sixth generation, sensor SHT40 only") << "v7Mu" << 6 << 0u << 0x8 << 0 << 1 << false;
        // Without a known channel bit the layout falls back to one word, never to zero, which
        // would break any division by the words per record.
        QTest::newRow("no channel bit") << "v7Mu" << 1 << 0u << 0x1 << 0 << 1 << false;
        QTest::newRow("bit 27") << "v7Mu" << 1 << 0x08000000u << 0x1 << 0 << 1 << false;
    }
    void wordsPerRecord()
    {
        QFETCH(QString, name);
        QFETCH(int, hardware);
        QFETCH(quint32, status);
        QFETCH(int, sensor);
        QFETCH(int, sensorHum);
        QFETCH(int, words);
        QFETCH(bool, second);
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        // Clears the old name first: memcpy below copies no terminator, so the zeros left here end
        // the string.
        std::memset(d.image.strName, 0, sizeof d.image.strName);
        std::memcpy(d.image.strName, name.toLatin1().constData(), size_t(name.size()));
        d.image.hardware = quint8(hardware);
        d.image.status = status;
        d.image.sensor = quint16(sensor);
        d.image.sensorHum() = quint16(sensorHum);
        loggerStruct log;
        d.CopyV7Mu2Log(&log);
        QCOMPARE(int(log.nbWordPerRec), words);
        QCOMPARE(log.flagHum, second);
    }

    void recordCopy()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7MuH");
        // The counter is unsigned in the image but signed in the record, so 0xFFFE arrives as -2.
        d.image.intTemp.counter[1] = 0xFFFE;
        // A first byte of 0xFF, as in erased memory, counts as no password.
        d.image.strPassword[0] = char(0xFF);
        // Hardware becomes the high byte of the record's firmware number and firmware the low
        // byte: 2 and 7 give 0x0207.
        d.image.hardware = 2;
        d.image.firmware = 7;
        // Must be read as Latin-1; as UTF-8 a lone 0xE9 followed by ASCII would be an invalid
        // sequence.
        d.image.strDeviceDescription[0] = char(0xE9);  // Latin-1 "é"
        d.loggerFilePath = "/v/A.VTD";
        loggerStruct log;
        d.CopyV7Mu2Log(&log);
        QCOMPARE(log.strPath, QString("/v/A.VTD"));
        QCOMPARE(log.loggerType, quint16(16));
        QVERIFY(log.strPassword.isEmpty());
        QCOMPARE(log.firmware, quint16(0x0207));
        QCOMPARE(log.channel[0].counter[1], -2);
        QCOMPARE(log.channel[0].threshold[0], 32.0);
        // The humidity channel sits at index 2 of the record, not 1. Thresholds are scaled from
        // hundredths: 9000 becomes 90.0.
        QCOMPARE(log.channel[2].threshold[0], 90.0);
        QCOMPARE(log.rangeHighHum, 100);
        QVERIFY(log.strDescription.startsWith(QChar(0xE9)));
    }

    void comparisonCopy()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        d.image.startRtcc.hour = 0x12;
        // Not a plain copy: it also clears the start hour in the image itself, so the two differ
        // straight afterwards and the comparison must report that.
        d.Copy_image2imageCopy();
        // The copy keeps the hour that the image loses.
        QCOMPARE(int(d.imageCopy.startRtcc.hour), 0x12);
        QCOMPARE(int(d.image.startRtcc.hour), 0);
        QVERIFY(!d.Compare_image2imageCopy());
        // A plain assignment makes both identical, the baseline from which a single changed bit is
        // then detected.
        d.imageCopy = d.image;
        QVERIFY(d.Compare_image2imageCopy());
        reinterpret_cast<char*>(&d.imageCopy)[68] ^= 1;
        QVERIFY(!d.Compare_image2imageCopy());
    }
};
BRELVANA_TEST(TestV7MuImage)
#include "tst_v7muimage.moc"
