/*
 * Checks how Cv7LcdMu fills its 928-byte memory image, backs it up and compares it, and how
 * CopyV7Lcd2Log carries its values into a loggerStruct. Except for the last test, each one calls
 * PopulateNewLog first, because that call fills the image, and then overwrites the fields under
 * test before it copies or compares. Qt Test runs a slot once for each row of its _data twin, and
 * each run builds its own driver object. The last test takes the whole path instead: an outside
 * program lays out a volume, and the driver searches for it, loads it and copies it.
 */
#include "brelvanatest.h"
#include "cv7lcdmu.h"
#include "imagetext.h"
#include "loggervolume.h"

#include <QProcess>

// The memory image, its copies and the copy into the recording record.
class TestV7LcdMuImage : public QObject
{
    Q_OBJECT
private slots:
    // A name ending in capital H sets status bit 0x04000000 and gives two words per record. The
    // lower-case h row ends up with the plain model's status, so the match is case-sensitive.
    // Fahrenheit adds bit 0x100 only: 0x24002006 becomes 0x24002106.
    void newImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("words");
        QTest::newRow("v7LcdMu") << "v7LcdMu" << true << 0x21002006u << 1;
        QTest::newRow("v7LcdMuH") << "v7LcdMuH" << true << 0x24002006u << 2;
        QTest::newRow("v7LcdMuH in F") << "v7LcdMuH" << false << 0x24002106u << 2;
        QTest::newRow("lower-case h") << "v7LcdMuh" << true << 0x21002006u << 1;
    }
    void newImage()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(quint32, status);
        QFETCH(int, words);
        Cv7LcdMu d;
        // The unit must be set before PopulateNewLog, which works it into the status word.
        d.settings.modeCelsius = celsius;
        d.PopulateNewLog(model);
        const QByteArray b(reinterpret_cast<const char*>(&d.image), 928);
        QCOMPARE(b.left(8).toHex(), QByteArray("aa12010100 00ffff").replace(" ", ""));
        // QCOMPARE wants both sides of one type, hence the casts around the image fields.
        QCOMPARE(quint32(d.image.status), status);
        QCOMPARE(int(Cv7LcdMu::WordsPerRecord(d.image.status)), words);
        QCOMPARE(quint32(d.image.interval), 60u);
        // 44543 is 0xADFF, which the last check of this test expects as the bytes FF AD at offset
        // 66.
        QCOMPARE(int(d.image.nbRecMax), 44543);
        QCOMPARE(int(d.image.sensor), 4);
        QCOMPARE(int(d.image.intTemp.threshold[3]), 1800);
        QCOMPARE(int(d.image.intHum.threshold[0]), 9000);
        QCOMPARE(int(d.image.intTemp.flag), 0x23FF);
        QCOMPARE(int(d.image.intTemp.rangeLow), -40);
        QCOMPARE(ReadImageText(d.image.strName), model.toLatin1());
        QCOMPARE(ReadImageText(d.image.strSerial), QByteArray("00000000"));
        QCOMPARE(ReadImageText(d.image.strDeviceDescription), QByteArray("New file..."));
        QCOMPARE(int(d.image.vBatt), 290);
        // Little-endian in the bytes, whatever the host.
        QCOMPARE(b.mid(66, 2).toHex(), QByteArray("ffad"));
    }

    // The rows mark the edges of the comparison: byte 511 still counts, byte 512 and later ones do
    // not, and inside the compared part the low sensor byte at 68 is skipped while its high byte
    // at 69 counts.
    void copyCompare_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("equal");
        QTest::newRow("sensor low byte") << 68 << true;
        QTest::newRow("sensor high byte") << 69 << false;
        QTest::newRow("first byte") << 0 << false;
        QTest::newRow("byte 511") << 511 << false;
        QTest::newRow("byte 512") << 512 << true;
        QTest::newRow("byte 927") << 927 << true;
    }
    void copyCompare()
    {
        QFETCH(int, offset);
        QFETCH(bool, equal);
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        d.Copy_image2imageCopy();
        QVERIFY(d.Compare_image2imageCopy());
        // Flipping one bit changes the byte whatever it held, so no row depends on the populated
        // value.
        reinterpret_cast<quint8*>(&d.image)[offset] ^= 0x01;
        QCOMPARE(d.Compare_image2imageCopy(), equal);
        // Saved after the flip, so the restore has to bring back the flipped byte over the image
        // that the second PopulateNewLog wrote.
        d.Save_image();
        d.PopulateNewLog("v7LcdMuH");
        d.Restore_image();
        QCOMPARE(reinterpret_cast<quint8*>(&d.image)[offset], reinterpret_cast<quint8*>(&d.imageBackup)[offset]);
    }

    // The word count follows the channel bits, down to 0 when none is set. The light row expects
    // flagHum as well, although its humidity bit is clear: the flag tells of a second value, not
    // of humidity alone.
    void copyIntoRecord_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("flagHum");
        QTest::newRow("temperature") << 0x01000000u << 1 << false;
        QTest::newRow("humidity") << 0x04000000u << 2 << true;
        QTest::newRow("temperature and light") << 0x09000000u << 2 << true;
        QTest::newRow("no channel") << 0u << 0 << false;
    }
    void copyIntoRecord()
    {
        QFETCH(quint32, status);
        QFETCH(int, words);
        QFETCH(bool, flagHum);
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        d.image.status = status;
        // Cleared here and expected as 0xAA below, so the copy also writes to the image it reads
        // from.
        d.image.header = 0;
        // Hardware is the high byte and firmware the low byte of the record's firmware word: 2 and
        // 0x14 give 0x0214.
        d.image.hardware = 2;
        d.image.firmware = 0x14;
        d.image.intHum.threshold[1] = 7550;
        d.image.intHum.counter[2] = 9;
        // A first byte of 0xFF stands for no password and must come out as an empty text.
        d.image.strPassword[0] = char(0xFF);
        d.loggerFilePath = "/v/v7LcdMu/A.VTD";
        loggerStruct log;
        // These two values are set beforehand to tell a written field from an untouched one:
        // flagClose must be reset, while the alarm of channel 2 must survive when there is no
        // humidity channel.
        log.channel[2].alarm = 0x1234;
        log.flagClose = true;
        d.CopyV7Lcd2Log(&log);
        QCOMPARE(log.strPath, d.loggerFilePath);
        QCOMPARE(int(d.image.header), 0xAA);
        QCOMPARE(int(log.loggerType), 18);
        QCOMPARE(int(log.nbWordPerRec), words);
        QCOMPARE(log.flagHum, flagHum);
        QCOMPARE(int(log.firmware), 0x0214);
        QVERIFY(log.strPassword.isEmpty());
        QCOMPARE(log.channel[0].threshold[0], 32.0);
        QCOMPARE(log.rangeHighHum, 100);
        QVERIFY(log.flagConnected);
        QVERIFY(!log.flagClose);
        QCOMPARE(log.indexMinHum, -1);
        if (status & v7LcdMuStatus::HumChannel) {
            // Thresholds are held in hundredths, so 7550 becomes 75.5; the counter is copied
            // unscaled.
            QCOMPARE(log.channel[2].threshold[1], 75.5);
            QCOMPARE(log.channel[2].counter[2], 9);
        } else {
            QCOMPARE(int(log.channel[2].alarm), 0x1234);
        }
    }
    // Worked through: 'a' is 0x61, the exchange gives 0xE0 and the inversion 0x1F. 'b' is 0x62
    // with bits 0 and 7 both clear, so only the inversion shows, giving 0x9D.
    void passwordDecoded()
    {
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        // "ab" coded: bits 0 and 7 exchanged, then inverted.
        WriteImageText(d.image.strPassword, QByteArray::fromHex("1f9d"));
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        QCOMPARE(log.strPassword, QString("ab"));
    }

    void textsStayInTheirFields()
    {
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        // Written before the overlong description, so that a description running on into the
        // password would be noticed.
        WriteImageText(d.image.strPassword, "secret");
        WriteImageText(d.image.strDeviceDescription, QByteArray(50, 'D'));
        QCOMPARE(ReadImageText(d.image.strDeviceDescription), QByteArray(32, 'D'));
        QCOMPARE(ReadImageText(d.image.strPassword), QByteArray("secret"));
        // A field without terminator ends at its last byte.
        std::memset(d.image.strSerial, 'S', sizeof d.image.strSerial);
        QCOMPARE(ReadImageText(d.image.strSerial), QByteArray(17, 'S'));
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        QCOMPARE(log.strSerial, QString(17, 'S'));
    }
    // The part after the bar is replaced, or a bar and the name are appended. In the last row 30
    // characters plus "|Batch 9" make 38, and the 32-byte field keeps only "|B" of the addition.
    void descriptionName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("replaces after bar") << "Room 4|Batch 7" << "Room 4|Batch 9";
        QTest::newRow("appends") << "Room 4" << "Room 4|Batch 9";
        QTest::newRow("cut to the field") << QString(30, 'R') << QString(30, 'R') + "|B";
    }
    void descriptionName()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        WriteImageText(d.image.strPassword, "pw");
        loggerStruct log;
        log.strDescription = before;
        d.ManageDescriptionName(&log, "Batch 9");
        QCOMPARE(log.strDescription, after);
        QCOMPARE(QString::fromLatin1(ReadImageText(d.image.strDeviceDescription)), after);
        QCOMPARE(ReadImageText(d.image.strPassword), QByteArray("pw"));
    }

    // In Latin-1 the ü is one byte, in UTF-8 two. Reading the field with the wrong encoding would
    // change the text on its way into the record, and ManageDescriptionName would then write the
    // changed text back to the image.
    void latin1DescriptionSurvivesTheRecord()
    {
        // The tab writes the description as Latin-1; production appends to it from the record.
        const QString description = QString::fromUtf8("Kühlraum 4");
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        WriteImageText(d.image.strDeviceDescription, description.toLatin1());
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        QCOMPARE(log.strDescription, description);
        d.ManageDescriptionName(&log, "Batch 9");
        QCOMPARE(ReadImageText(d.image.strDeviceDescription), (description + "|Batch 9").toLatin1());
    }

    void demoVolumeOfTheTool()
    {
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"), {"demo", testkit::volumes()});
        // The volume is complete only once the program has ended, so the search must wait for it.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        Cv7LcdMu d;
        QVERIFY(d.SearchForLogger());
        // The program prints the path of the data file it wrote, and the search must arrive at the
        // same one.
        QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()).trimmed(), d.loggerFilePath);
        QVERIFY(d.LoadFromLogger(d.loggerFilePath));
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        QCOMPARE(log.strName, QString("v7LcdMuH"));
        QCOMPARE(int(log.nbRec), 192);
        QVERIFY(QFile::exists(Cv7LcdMu::PdfPathOf(d.loggerFilePath)));
        QVERIFY(QFile::exists(QFileInfo(d.loggerFilePath).path() + "/CMD.TXT"));
    }
};
// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// it there to link.
BRELVANA_TEST(TestV7LcdMuImage)
#include "tst_v7lcdmuimage.moc"
