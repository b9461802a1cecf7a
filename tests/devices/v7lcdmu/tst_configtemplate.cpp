/*
 * Checks how Cv7LcdMu::LoadTemplate merges a saved file into a logger's image, and the text
 * GetSensorInfo builds from the sensor bits. The template tests write a file through one Cv7LcdMu,
 * fill a second one with clashing values, load the file into it and compare fields, so each result
 * shows which side it came from. The refusal test instead expects the load to fail with image and
 * comment unchanged. The two static helpers hold the clashing values, and the expected results
 * repeat them, so a change in a helper must be carried into the tests.
 */
#include "brelvanatest.h"
#include "cv7lcdmu.h"
#include "imagebuilder.h"
#include "imagetext.h"

#include <QDataStream>
#include <QFile>

// Configuration templates: a saved recording's configuration taken into a logger's
// image while the logger keeps its identity and calibration; and the sensor text.
class TestConfigTemplate : public QObject
{
    Q_OBJECT

    static QByteArray bytes(const v7LcdMuImage& im) { return QByteArray(reinterpret_cast<const char*>(&im), sizeof im); }

    // A logger as connected: its own serial, calibration, dates and firmware.
    static void makeLogger(Cv7LcdMu& d, const QString& model, const QByteArray& serial)
    {
        d.PopulateNewLog(model);
        WriteImageText(d.image.strSerial, serial);
        d.image.hardware = 6;
        d.image.firmware = 4;
        d.image.firmwareLetter = 'c';
        // This makes 0xB0E0. Bit 0x0080 lies outside the mask 0xB060 that selects the logger's
        // flags, so it is set here to show that a load does not carry it over from the logger.
        d.image.intTemp.alarm = quint16(0xB060 | 0x0080);
        d.image.intHum.alarm = quint16(0x8000 | 0x0080);
        // The seven values differ from each other and from the template's 99, so a coefficient
        // that is swapped, skipped or overwritten fails its own comparison.
        for (int i = 0; i < 7; ++i)
            d.image.intTemp.calibCoef[i] = float(i + 1);
        d.image.intHum.calibCoef[0] = 1.5f;
        d.image.intHum.calibCoef[1] = 0.98f;
        d.image.intHum.calibCoef[2] = 0.0f;
        const quint8 cal[6] = {15, 3, 24, 15, 3, 25};
        std::memcpy(d.image.calDate, cal, 6);
        // The calibration point table is laid over the bytes of pdf2, so these writes go straight
        // into the image. Count 3 and reference -2000 stand against 7 and 4000 in the template.
        auto* points = reinterpret_cast<v7LcdMuCalTable*>(&d.image.pdf2);
        points->count = 3;
        points->reference[0] = qint16(-2000);
        points->logger[0] = 1234;
    }

    // A template of the same model saved on the computer, with a configuration of its own.
    static QString writeTemplate(const QString& model, const QByteArray& serial, const QString& name = "template.vtd")
    {
        Cv7LcdMu t;
        t.PopulateNewLog(model);
        WriteImageText(t.image.strSerial, serial);
        WriteImageText(t.image.strDeviceDescription, "Cold room 4");
        t.image.hardware = 1;
        t.image.firmware = 9;
        t.image.firmwareLetter = 'a';
        t.image.interval = 300;
        t.image.status |= v7LcdMuStatus::StartDelay | v7LcdMuStatus::StopButton;
        t.image.status2 = v7LcdMuStatus2::ReassessmentEnable | v7LcdMuStatus2::LoopMode;
        t.image.reassessmentStart = 4;
        t.image.reassessmentEnd = 9;
        t.image.nbRec = 6;
        // Both counts are set to 6, so the saved file claims records that the loading logger must
        // not take over.
        t.nbRecWhole = 6;  // what the file keeps while a reassessment is on
        t.image.intTemp.threshold[0] = qint16(2500);
        t.image.intTemp.alarm = quint16(0x0F9F);  // levels, offset, written, triggered
        t.image.intHum.alarm = quint16(0x4003);
        for (int i = 0; i < 7; ++i)
            t.image.intTemp.calibCoef[i] = 99.0f;
        t.image.intHum.calibCoef[0] = 7.0f;
        t.image.intHum.calibCoef[1] = 7.0f;
        t.image.intHum.calibCoef[2] = 7.0f;
        const quint8 cal[6] = {1, 1, 20, 1, 1, 21};
        std::memcpy(t.image.calDate, cal, 6);
        auto* points = reinterpret_cast<v7LcdMuCalTable*>(&t.image.pdf2);
        points->count = 7;
        points->reference[0] = qint16(4000);
        const QString path = testkit::root() + "/" + name;
        // An empty path reports a failed save to the caller. QVERIFY cannot be used here because
        // it returns without a value, and this helper returns a QString.
        if (!t.SaveLoggerFile(path))
            return QString();
        return path;
    }

private slots:
    void serialKeptUnlessFactoryBlank_data()
    {
        QTest::addColumn<QByteArray>("loggerSerial");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("own serial") << QByteArray("12F45678") << QByteArray("12F45678");
        // The near miss: only a serial ending in six zeros counts as blank, so 12000001 must
        // survive while 12000000 in the next row gives way to the template's 98765432.
        QTest::newRow("ends in 000001") << QByteArray("12000001") << QByteArray("12000001");
        QTest::newRow("ends in 000000") << QByteArray("12000000") << QByteArray("98765432");
    }
    void serialKeptUnlessFactoryBlank()
    {
        QFETCH(QByteArray, loggerSerial);
        QFETCH(QByteArray, expected);
        const QString path = writeTemplate("v7LcdMu", "98765432");
        QVERIFY(!path.isEmpty());
        Cv7LcdMu d;
        makeLogger(d, "v7LcdMu", loggerSerial);
        QVERIFY(d.LoadTemplate(path));
        QCOMPARE(ReadImageText(d.image.strSerial), expected);
    }

    // Loads a template of the same model and goes through the image field by field, split by which
    // side must win.
    void configurationFromFileIdentityAndCalibrationKept()
    {
        const QString path = writeTemplate("v7LcdMu", "98765432");
        Cv7LcdMu d;
        makeLogger(d, "v7LcdMu", "12F45678");
        QVERIFY(d.LoadTemplate(path));
        const v7LcdMuImage& im = d.image;
        // From the file.
        QCOMPARE(quint32(im.interval), 300u);
        QCOMPARE(ReadImageText(im.strDeviceDescription), QByteArray("Cold room 4"));
        QVERIFY(im.status & v7LcdMuStatus::StartDelay);
        QCOMPARE(qint16(im.intTemp.threshold[0]), qint16(2500));
        // The humidity coefficients are split: the third comes from the file, 7.0 over the
        // logger's 0.0, while the first two, checked further down, stay with the logger.
        QCOMPARE(float(im.intHum.calibCoef[2]), 7.0f);
        QVERIFY(im.status2 & v7LcdMuStatus2::LoopMode);
        // From the logger.
        QCOMPARE(int(im.header), 0xAA);
        QCOMPARE(int(im.loggerType), 0x12);
        QCOMPARE(int(im.hardware), 6);
        QCOMPARE(int(im.firmware), 4);
        QCOMPARE(char(im.firmwareLetter), 'c');
        for (int i = 0; i < 7; ++i)
            QCOMPARE(float(im.intTemp.calibCoef[i]), float(i + 1));
        QCOMPARE(float(im.intHum.calibCoef[0]), 1.5f);
        QCOMPARE(float(im.intHum.calibCoef[1]), 0.98f);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(im.calDate), 6), QByteArray::fromHex("0f03180f0319"));
        // Alarm words: calibration flags from the logger, the rest from the file.
        QCOMPARE(int(im.intTemp.alarm), (0x0F9F & 0x4F9F) | (0xB0E0 & 0xB060));
        // The masks 0x4F9F and 0xB060 share no bit and together cover all 16, so each bit has
        // exactly one source. For temperature, 0x0F9F from the file and 0xB060 from the logger
        // give 0xBFFF. For humidity, 0x4003 and 0x8000 give 0xC003; had the logger's 0x0080 leaked
        // through, it would be 0xC083.
        QCOMPARE(int(im.intHum.alarm), (0x4003 & 0x4F9F) | (0x8080 & 0xB060));
        // The template's reassessment and record count are not this logger's.
        QVERIFY(!(im.status2 & v7LcdMuStatus2::ReassessmentEnable));
        // ReassessmentEnable is cleared by itself: LoopMode, set in the same status2 word of the
        // template, was checked above as kept. The start and end values 4 and 9 must go back to
        // zero with it.
        QCOMPARE(int(im.reassessmentStart), 0);
        QCOMPARE(int(im.reassessmentEnd), 0);
        QCOMPARE(int(im.nbRec), 0);
    }

    // A model mismatch is not a reason to refuse the file. The logger takes on the template's
    // model name and humidity channel, yet keeps its serial, calibration and hardware number.
    void templateOfAnotherModelGivesItsModelName()
    {
        const QString path = writeTemplate("v7LcdMuH", "98765432");
        Cv7LcdMu d;
        makeLogger(d, "v7LcdMu", "12F45678");
        QVERIFY(d.LoadTemplate(path));
        QCOMPARE(ReadImageText(d.image.strName), QByteArray("v7LcdMuH"));
        QVERIFY(d.image.status & v7LcdMuStatus::HumChannel);
        QCOMPARE(ReadImageText(d.image.strSerial), QByteArray("12F45678"));
        QCOMPARE(float(d.image.intTemp.calibCoef[0]), 1.0f);
        QCOMPARE(int(d.image.hardware), 6);
    }

    // Template and logger share the model in each row, so the model name alone decides whose point
    // table ends up in pdf2: the logger's 3 points for EL, the file's 7 otherwise.
    void calibrationPointsKeptOnlyByElModels_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("reference");
        QTest::newRow("EL keeps its own") << "v7LcdMuEL" << 3 << -2000;
        QTest::newRow("other takes the file's") << "v7LcdMu" << 7 << 4000;
    }
    void calibrationPointsKeptOnlyByElModels()
    {
        QFETCH(QString, model);
        QFETCH(int, count);
        QFETCH(int, reference);
        const QString path = writeTemplate(model, "98765432");
        Cv7LcdMu d;
        makeLogger(d, model, "12F45678");
        QVERIFY(d.LoadTemplate(path));
        const auto* points = reinterpret_cast<const v7LcdMuCalTable*>(&d.image.pdf2);
        QCOMPARE(int(points->count), count);
        QCOMPARE(int(points->reference[0]), reference);
    }

    void refusedTemplateChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        // This row writes no file and relies on bad.vtd not existing. Keep it first, since the
        // later rows create a file of that name and nothing here removes it.
        QTest::newRow("missing file") << "missing";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("truncated header") << "truncated";
        QTest::newRow("words cut short") << "short";
        QTest::newRow("device type byte changed") << "type";
        QTest::newRow("multi-use recording file") << "multi-use";
    }
    void refusedTemplateChangesNothing()
    {
        QFETCH(QString, kind);
        QString path = testkit::root() + "/bad.vtd";
        if (kind == "multi-use") {
            // A multi-use logger's file: 784-byte image, 0xFF up to 1,024, words, trailer.
            ImageBuilder image(784);
            image.u8(0, 0xAA).u8(1, 0x10).u8(2, 1).u8(3, 1).u16(6, 0xFFFF).u32(8, 0x21000006).u32(12, 60);
            image.u16(64, 4).u16(66, 12792).u16(68, 1).text(244, 17, "v7Mu").text(261, 17, "55000000");
            // 784 image bytes plus 240 of padding make 1,024, so the words start at the same
            // offset as in the files cut below.
            QByteArray data = image.bytes() + QByteArray(240, char(0xFF)) +
                              ImageBuilder::bigEndianWords({2100, 2110, 2120, 2130});
            QDataStream trailer(&data, QIODevice::Append);
            trailer << QDateTime(QDate(2026, 3, 1), QTime(9, 0));
            trailer.writeBytes("", 1);
            // Guards the test itself: the file must be larger than the image struct, so that a
            // refusal cannot be put down to a file too small to fill it.
            QVERIFY(data.size() > int(sizeof(v7LcdMuImage)));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        } else if (kind != "missing") {
            QByteArray data;
            if (kind != "empty") {
                QFile good(writeTemplate("v7LcdMu", "98765432", "good.vtd"));
                QVERIFY(good.open(QIODevice::ReadOnly));
                data = good.readAll();
                // Each kind spoils a valid file in one way. 500 bytes end inside the part before
                // the words; 1,028 leave four bytes of words although the template counts six
                // records; the last keeps the full length and changes only byte 1, the logger
                // type, from 0x12 to 0x10.
                if (kind == "truncated")
                    data.truncate(500);
                else if (kind == "short")
                    data.truncate(1024 + 4);
                else
                    data[1] = char(0x10);
            }
            // WriteOnly empties a file left by an earlier row, and the block's end closes this
            // one, so its data is flushed before LoadTemplate opens it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(data);
        }
        Cv7LcdMu d;
        // A factory-blank serial: even the serial would be taken from a template.
        makeLogger(d, "v7LcdMu", "12000000");
        // An accepted template resets nbRec and ReassessmentEnable, so starting with both set
        // reveals a reset made before the file was accepted.
        d.image.nbRec = 40;
        d.image.status2 = v7LcdMuStatus2::ReassessmentEnable;
        d.comment = "kept";
        // The whole image is compared as raw bytes, which also catches fields no other test names.
        // The comment lies outside the image and needs its own check.
        const QByteArray before = bytes(d.image);
        QVERIFY(!d.LoadTemplate(path));
        QCOMPARE(bytes(d.image), before);
        QCOMPARE(d.comment, QString("kept"));
    }

    void sensorInformation_data()
    {
        QTest::addColumn<int>("sensor");
        QTest::addColumn<QString>("expected");
        const QString sts = QString::fromUtf8("STS40 - Accuracy:\u00b10.2\u00b0C");
        QTest::newRow("no sensor") << 0 << "v7LcdMu";
        QTest::newRow("STS40 internal")
            << 0x04 << "v7LcdMu\r\nTemperature Int.:\t" + sts + QString::fromUtf8("\tRange:-40 +80\u00b0C");
        // Tabs are part of the expected text: three follow the temperature accuracy and one
        // follows the humidity accuracy. One sensor bit yields both lines.
        QTest::newRow("SHT40: two lines, single percent signs")
            << 0x08
            << QString::fromUtf8("v7LcdMu\r\nTemperature Int.:\tSHT40 - Accuracy:\u00b10.2\u00b0C\t\t\tRange:-40 +80\u00b0C"
                                 "\r\nHumidity Int.:\tSHT40 - Accuracy:\u00b11.8%R.H.\tRange:0 +100%");
        // The mask is 0x57, and the lines do not follow ascending bit order: the STS40 entries
        // come before the NTC ones, and RTD is last. Sorting the bits would break this row.
        QTest::newRow("order: 2, 6, 0, 1, 4")
            << (0x01 | 0x02 | 0x04 | 0x10 | 0x40)
            << QString::fromUtf8("v7LcdMu"
                                 "\r\nTemperature Int.:\tSTS40 - Accuracy:\u00b10.2\u00b0C\tRange:-40 +80\u00b0C"
                                 "\r\nTemperature Ext.:\tSTS40 - Accuracy:\u00b10.2\u00b0C\tRange:-40 +130\u00b0C"
                                 "\r\nTemperature Int.:\tNTC - Accuracy:\u00b10.3\u00b0C\tRange:-40 +80\u00b0C"
                                 "\r\nTemperature Ext.:\tNTC - Accuracy:\u00b10.3\u00b0C\tRange:-40 +130\u00b0C"
                                 "\r\nTemperature Ext.:\tRTD - Accuracy:\u00b10.5\u00b0C\tRange:-200 +200\u00b0C");
    }
    void sensorInformation()
    {
        QFETCH(int, sensor);
        QFETCH(QString, expected);
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        // Set after PopulateNewLog, so that the row's mask is what GetSensorInfo reads.
        d.image.sensor = quint16(sensor);
        QCOMPARE(d.GetSensorInfo(), expected);
    }
};
// The class has Q_OBJECT inside a .cpp file, so the moc output must be included after it; without
// that include its meta-object code would be missing at link time.
BRELVANA_TEST(TestConfigTemplate)
#include "tst_configtemplate.moc"
