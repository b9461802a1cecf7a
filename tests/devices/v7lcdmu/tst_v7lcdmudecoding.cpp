/*
 * Lays out volumes with known words, decodes them with Cv7LcdMu and compares the series,
 * statistics, alarms and trips with values worked out in the tests. Data runs from the file into
 * the decoder's image by LoadFromLogger, from the image to the log by CopyV7Lcd2Log, and becomes
 * series and figures in FillData, so these are called in that order. Tests that need a flag the
 * layout does not set change the image after loading and fill the log again. Image figures are in
 * hundredths of a degree C, while the series and averages follow the unit set, which is why many
 * checks run in both units.
 */
#include "brelvanatest.h"
#include "alarmmachine.h"
#include "cf0.h"
#include "cmkt.h"
#include "cv7lcdmu.h"
#include "filebytes.h"
#include "loggervolume.h"

#include <QDir>
#include <cmath>

namespace {
// Loads a volume laid out from p into d and decodes it into log.
bool decode(Cv7LcdMu& d, loggerStruct& log, const LoggerVolume::Params& p)
{
    // Emptied so that only the volume described by p is present. Each call replaces the volume of
    // the one before, so a path kept from an earlier call then leads to the new data.
    QDir(testkit::volumes()).removeRecursively();
    const QString path = LoggerVolume::layOut(testkit::volumes(), p);
    if (path.isEmpty() || !d.LoadFromLogger(path))
        return false;
    // Kept for tests that later compare a saved file with the logger's own bytes.
    d.loggerFilePath = path;
    d.CopyV7Lcd2Log(&log);
    d.FillData(&log, false);
    return true;
}

// Brings computed values to whole hundredths, so that a difference in the last binary digits does
// not fail a list comparison against the literals in the rows.
QList<double> rounded(const QList<double>& values)
{
    QList<double> out;
    for (double v : values)
        out << std::round(v * 100.0) / 100.0;
    return out;
}
}  // namespace

// Decoding of the recorded words, statistics, alarms and trips.
class TestV7LcdMuDecoding : public QObject
{
    Q_OBJECT
private slots:
    void wordRules_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<QList<double>>("celsius");
        QTest::addColumn<int>("kind");
        // The standard model takes 14-bit words in which the values from 0x2FFC up are negative:
        // 0x2FFC is 12284, less 16384 gives -4100, so -41.00, while 0x2FFB just below it stays
        // 122.83.
        QTest::newRow("standard 0x1BFF, 0x1C00") << "v7LcdMu" << 6 << QVector<quint16>{0x1BFF, 0x1C00}
                                                 << QList<double>{71.67, 71.68} << 1;
        QTest::newRow("standard negative") << "v7LcdMu" << 6 << QVector<quint16>{0x3DDA, 0x2FFC, 0x2FFB}
                                           << QList<double>{-5.50, -41.00, 122.83} << 1;
        // The same 14 bits with the turning point lower: 5384 less 16384 is -11000, so -110.00.
        // The EL model turns at 7168, where the standard model still reads 71.68.
        QTest::newRow("EC 5383, 5384") << "v7LcdMuEC" << 6 << QVector<quint16>{5383, 5384}
                                       << QList<double>{53.83, -110.00} << 3;
        QTest::newRow("EL 7167, 7168") << "v7LcdMuEL" << 6 << QVector<quint16>{7167, 7168}
                                       << QList<double>{71.67, -92.16} << 1;
        // Full 16-bit two's complement: 0xFF9C is -100, so -1.00, and 0x8000 is the lowest value,
        // -327.68.
        QTest::newRow("C signed") << "v7LcdMuC" << 6 << QVector<quint16>{0x8000, 0xFF9C, 0x2710}
                                  << QList<double>{-327.68, -1.00, 100.00} << 3;
        // One word gives two equal values because a recording of a single sample is drawn as two
        // points.
        QTest::newRow("KB signed") << "nano KB" << 6 << QVector<quint16>{0xFF9C} << QList<double>{-1.00, -1.00} << 3;
        // Negative words are taken less 0x8000 here: 0x7F9C is 32668, less 32768 gives -100. Bit
        // 14 alone does not make a word negative, as 0x4064 reads 164.84.
        QTest::newRow("E 15-bit") << "v7LcdMuE" << 6 << QVector<quint16>{0x7F9C, 0x4064, 0x0100}
                                  << QList<double>{-1.00, 164.84, 2.56} << 2;
        // The reading depends on the place in the series: 0x3254 is -35.00 as the first and last
        // word but 128.84 as the third and fifth. The order of the words is therefore part of the
        // test.
        QTest::newRow("E probe rule") << "v7LcdMuE" << 1
                                      << QVector<quint16>{0x3254, 0x07D0, 0x3254, 0x2C78, 0x3254, 0x2F98, 0x0014, 0x3254}
                                      << QList<double>{-35.00, 20.00, 128.84, -50.00, 128.84, 121.84, 0.20, -35.00} << 2;
        QTest::newRow("K1 words with bit 14") << "nano K1" << 6 << QVector<quint16>{0x7F9C, 0x0100}
                                              << QList<double>{-1.00, 2.56} << 2;
        // With no word carrying bit 14, 0x3254 is read in 14 bits: 12884 less 16384 is -3500, so
        // -35.00, where the E model above can also give 128.84.
        QTest::newRow("K1 without bit 14") << "nano K1" << 6 << QVector<quint16>{0x3254, 0x0100}
                                           << QList<double>{-35.00, 2.56} << 2;
    }
    void wordRules()
    {
        QFETCH(QString, model);
        QFETCH(int, hardware);
        QFETCH(QVector<quint16>, words);
        QFETCH(QList<double>, celsius);
        QFETCH(int, kind);
        LoggerVolume::Params p;
        p.model = model;
        p.hardware = static_cast<quint8>(hardware);
        p.firmware = hardware == 1 ? 1 : 3;
        p.rawWords = words;
        Cv7LcdMu d;
        loggerStruct log;
        QVERIFY(decode(d, log, p));
        QCOMPARE(log.dataType, QList<int>{kind});
        // value(0) gives an empty list when there is no series, so a missing one fails the
        // comparison instead of stopping the program.
        QCOMPARE(rounded(log.yData.value(0)), celsius);
    }

    void statistics()
    {
        // An error word (-327.68) is shown but left out of every statistic.
        LoggerVolume::Params p;
        p.model = "v7LcdMuC";
        p.interval = 60;
        p.rawWords = {2000, 0x8000, 3000, 1000};
        for (bool celsius : {true, false}) {
            Cv7LcdMu d;
            d.settings.modeCelsius = celsius;
            loggerStruct log;
            QVERIFY(decode(d, log, p));
            // Maximum and minimum stay in degrees C in both units; the average below follows the
            // unit, 20 C becoming 68 F. The indices count the error word, so 30.00 is at 2 and
            // 10.00 at 3.
            QCOMPARE(log.maxTemp, 30.0);
            QCOMPARE(log.minTemp, 10.0);
            QCOMPARE(log.indexMaxTemp, 2);
            QCOMPARE(log.indexMinTemp, 3);
            QCOMPARE(std::round(log.avgTemp * 1000), celsius ? 20000.0 : 68000.0);
            CMkt m(83.1447);
            for (double t : {20.0, 30.0, 10.0})
                m.AddTempIntoMkt(t);
            QCOMPARE(int(d.image.intTemp.mkt), int(m.CalculateMkt() * 100));
            // Each value is ten to the power of (T - 121) / 10: for 20 degrees that is -101 / 10,
            // or -10.1.
            const double l20 = std::pow(10, -10.1), l30 = std::pow(10, -9.1), l10 = std::pow(10, -11.1);
            // The sum is by trapezoids of 60 s. The error word drops out and its neighbours 20 and
            // 30 are joined as if they were one interval apart, leaving two trapezoids for three
            // values.
            QVERIFY(std::abs(d.f0Value - 60 * (0.5 * (l20 + l30) + 0.5 * (l30 + l10))) < 1e-20);
            QCOMPARE(log.yData[0][1], celsius ? -327.68 : -327.68 * 9 / 5 + 32);
            QCOMPARE(log.xData[0][3] - log.xData[0][0], 180.0);
            // Image statistics in hundredths of a degree C whatever the unit.
            QCOMPARE(int(d.image.intTemp.max), 3000);
            QCOMPARE(int(d.image.intTemp.min), 1000);
        }
    }
    // Long recordings whose values share the decoder's remembered slots (4096
    // hundredths apart), with error words about the blocks it decodes in: every sum,
    // average and extreme as the series' own values give them one by one.
    void figuresOverLongRecordings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<int>("leading");  // error words the recording starts with
        QTest::newRow("temperature") << "v7LcdMuC" << true << false << 0;
        QTest::newRow("temperature shown in F") << "v7LcdMuC" << false << false << 0;
        QTest::newRow("temperature raw counts") << "v7LcdMuC" << true << true << 0;
        // 515 error words fill the first 512-sample block and reach into the next, so the figures
        // have to start from a block without a single usable value.
        QTest::newRow("temperature after error words past a block") << "v7LcdMuC" << true << false << 515;
        QTest::newRow("humidity") << "v7LcdMuH" << true << false << 0;
        QTest::newRow("humidity shown in F") << "v7LcdMuH" << false << false << 0;
        QTest::newRow("humidity raw counts") << "v7LcdMuH" << true << true << 0;
    }
    void figuresOverLongRecordings()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(bool, raw);
        QFETCH(int, leading);
        const bool hum = model.endsWith('H');
        LoggerVolume::Params p;
        p.model = model;
        p.interval = 30;
        // Room for the humidity rows, where 1300 samples take 2600 words.
        p.capacityWords = 8192;
        QList<int> keys;  // what each temperature word reads as, in hundredths or counts
        QList<double> hums;
        for (int i = 0; i < 1300; ++i) {
            // Every third key lies 4096 above the others, so 1234 and 5330 compete for one
            // remembered slot. The added 0 to 39 changes every seven samples, so each pair keeps
            // pushing the other out.
            int key = (i % 3 == 0 ? 1234 + 4096 : 1234) + (i / 7) % 40;
            // Samples 511 and 512 are the last of one block and the first of the next, and 1024
            // opens the third one.
            if (i == 511 || i == 512 || i == 1024 || i < leading)
                key = hum ? -8192 : -32768;  // an error word; a raw count below -300
            keys << key;
            // The humidity model keeps 14 bits of the temperature: -8192 is stored as 0x2000 and
            // read back as -81.92.
            p.rawWords << quint16(hum ? key & 0x3FFF : key);
            if (hum) {
                // Sample 700 is one above 100.00 %: it reads as 0.0 when decoded and stays 10001
                // as a raw count.
                const int h = i == 700 ? 10001 : 2000 + (i * 37) % 6000;
                p.rawWords << quint16(h);
                hums << (raw ? double(h) : h > 10000 ? 0.0 : h / 100.0);
            }
        }
        Cv7LcdMu d;
        d.settings.modeCelsius = celsius;
        loggerStruct log;
        QVERIFY(decode(d, log, p));
        if (raw) {
            // This bit makes the decoder show raw counts. The volume is already loaded and
            // decoded, so only copying and filling are repeated.
            d.image.intTemp.alarm |= 0x4000;
            d.CopyV7Lcd2Log(&log);
            d.FillData(&log, false);
        }
        CMkt mkt(83.1447);
        // The 30 is the recording interval and has to equal p.interval; 121 and 10 are the
        // temperature and divisor used in the powers of ten in statistics().
        CF0 f0(30, 121.0, 10.0);
        // The search starts at the ends of the range with the indices at -1, so an extreme moves
        // only for a value strictly beyond its start, and among equal values the first keeps the
        // index.
        double sum = 0, max = log.rangeLow, min = log.rangeHigh;
        int count = 0, indexMax = -1, indexMin = -1;
        QCOMPARE(log.yData.value(0).size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            // Raw, the multi-sensor model shows the word as it stands.
            const double t = raw ? double(hum ? keys[i] : quint16(keys[i])) : keys[i] / 100.0;
            const double shown = celsius ? t : t * 9.0 / 5.0 + 32.0;
            QCOMPARE(log.yData[0][i], shown);
            // The multi-sensor model leaves values at or below -300 out; the humidity
            // model's 14-bit words are all taken in.
            if (!hum && t <= -300.0)
                continue;
            mkt.AddTempIntoMkt(t);
            f0.AddTempIntoF0(t);
            if (t > max) {
                max = t;
                indexMax = i;
            }
            if (t < min) {
                min = t;
                indexMin = i;
            }
            // Only the sum uses the shown unit. The extremes and the figures of mkt and f0 are
            // built from t, which is not converted.
            sum += shown;
            ++count;
        }
        QCOMPARE(d.f0Value, f0.CalculateF0());
        QCOMPARE(int(d.image.intTemp.mkt), int(AlarmMachine::toImageValue(CMkt::Hundredths(mkt.CalculateMkt()))));
        QCOMPARE(log.avgTemp, sum / count);
        QCOMPARE(log.maxTemp, max);
        QCOMPARE(log.minTemp, min);
        QCOMPARE(log.indexMaxTemp, indexMax);
        QCOMPARE(log.indexMinTemp, indexMin);
        if (hum) {
            QCOMPARE(log.yData.value(1), hums);
            // The extremes start at the far ends of the range (raw counts lie above it).
            double hSum = 0, hMax = log.rangeLowHum, hMin = log.rangeHighHum;
            int top = -1, bottom = -1;
            for (int i = 0; i < hums.size(); ++i) {
                hSum += hums[i];
                if (hums[i] > hMax) {
                    hMax = hums[i];
                    top = i;
                }
                if (hums[i] < hMin) {
                    hMin = hums[i];
                    bottom = i;
                }
            }
            QCOMPARE(log.avgHum, hSum / hums.size());
            QCOMPARE(log.maxHum, hMax);
            QCOMPARE(log.minHum, hMin);
            QCOMPARE(log.indexMaxHum, top);
            QCOMPARE(log.indexMinHum, bottom);
        }
    }

    // A decoding read one way apart from the one before it on the thread (the unit, raw
    // counts, the activation energy) never reads the figures that one remembered.
    void figuresAfterAnotherWay_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<double>("energy");  // kJ/mol
        QTest::addColumn<bool>("celsiusBefore");
        QTest::addColumn<bool>("rawBefore");
        QTest::addColumn<double>("energyBefore");
        QTest::newRow("degrees F after degrees C") << false << false << 83.1447 << true << false << 83.1447;
        QTest::newRow("degrees C after degrees F") << true << false << 83.1447 << false << false << 83.1447;
        QTest::newRow("raw counts after hundredths") << true << true << 83.1447 << true << false << 83.1447;
        QTest::newRow("another activation energy") << true << false << 60.0 << true << false << 83.1447;
    }
    void figuresAfterAnotherWay()
    {
        QFETCH(bool, celsius);
        QFETCH(bool, raw);
        QFETCH(double, energy);
        QFETCH(bool, celsiusBefore);
        QFETCH(bool, rawBefore);
        QFETCH(double, energyBefore);
        LoggerVolume::Params p;
        p.model = "v7LcdMuC";
        p.interval = 60;
        // 10.00 to 29.99 degrees, no two values sharing a remembered slot.
        for (int i = 0; i < 600; ++i)
            p.rawWords << quint16(1000 + (i * 7) % 2000);
        // The settings go in before decoding, but the raw bit can be set only once an image is
        // loaded. A raw decoding is therefore always preceded by one in hundredths of the same
        // words.
        const auto decodeAs = [&](Cv7LcdMu& d, loggerStruct& log, bool c, bool r, double e) {
            d.settings.modeCelsius = c;
            d.settings.mktActivationEvergy = e;
            if (!decode(d, log, p))
                return false;
            if (r) {
                d.image.intTemp.alarm |= 0x4000;
                d.CopyV7Lcd2Log(&log);
                d.FillData(&log, false);
            }
            return true;
        };
        Cv7LcdMu before;
        loggerStruct beforeLog;
        // Both decoders stay alive and run on this thread, one after the other on the same words,
        // so only the way of reading differs between them.
        QVERIFY(decodeAs(before, beforeLog, celsiusBefore, rawBefore, energyBefore));
        Cv7LcdMu d;
        loggerStruct log;
        QVERIFY(decodeAs(d, log, celsius, raw, energy));
        CMkt mkt(energy);
        CF0 f0(60, 121.0, 10.0);
        QList<double> shown;
        // qAsConst keeps the loop from detaching, and so copying, the shared vector.
        for (quint16 w : qAsConst(p.rawWords)) {
            const double t = raw ? double(w) : w / 100.0;
            shown << (celsius ? t : t * 9.0 / 5.0 + 32.0);
            mkt.AddTempIntoMkt(t);
            f0.AddTempIntoF0(t);
        }
        QCOMPARE(log.yData.value(0), shown);
        QCOMPARE(int(d.image.intTemp.mkt), int(AlarmMachine::toImageValue(CMkt::Hundredths(mkt.CalculateMkt()))));
        QCOMPARE(d.f0Value, f0.CalculateF0());
    }

    // A data file that ends before the words its count gives: the words past its end
    // read as 0 (a word cut in two keeps its first byte), wherever the end falls.
    void wordsPastTheData_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("words");  // recorded, as the image counts them
        QTest::addColumn<int>("bytes");  // of words the file holds
        QTest::newRow("temperature, ends inside a block") << "v7LcdMu" << 1100 << 2 * 700;
        // The file ends after the first byte of word 513. That word is 1792 + 591 = 2383, or
        // 0x094F, so 0x0900 is left, which reads 23.04.
        QTest::newRow("temperature, ends inside a word") << "v7LcdMu" << 600 << 2 * 513 + 1;
        QTest::newRow("temperature, ends with the first block") << "v7LcdMu" << 1100 << 2 * 512;
        QTest::newRow("light, ends between a record's words") << "v7LcdMuL" << 1100 << 2 * (2 * 520 + 1);
        QTest::newRow("humidity, ends between a record's words") << "v7LcdMuH" << 1100 << 2 * (2 * 300 + 1);
        // Record 530 keeps its temperature word and only the high byte of its humidity word,
        // number 1061.
        QTest::newRow("humidity, ends inside a humidity word") << "v7LcdMuH" << 1100 << 2 * (2 * 530 + 1) + 1;
    }
    void wordsPastTheData()
    {
        QFETCH(QString, model);
        QFETCH(int, words);
        QFETCH(int, bytes);
        LoggerVolume::Params p;
        p.model = model;
        // With capacity equal to the word count the file is header and words with nothing after
        // them, so the header size follows from the file size.
        p.capacityWords = words;
        for (int i = 0; i < words; ++i)
            p.rawWords << quint16(0x0700 + (i * 7) % 3000);  // 17.92 to 47.91, 17.92 %RH on
        QDir(testkit::volumes()).removeRecursively();
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        QByteArray file = readFile(path);
        const int header = file.size() - 2 * words;
        QVERIFY(header == 512 || header == 1024);
        file.truncate(header + bytes);
        QVERIFY(writeFile(path, file));
        Cv7LcdMu d;
        // Loading succeeds although the file is shorter than its count says; the gap shows only in
        // the decoded values.
        QVERIFY(d.LoadFromLogger(path));
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        // Each word as the file holds it.
        const auto word = [&](int i) {
            // Words are stored high byte first, so byte 2i holds the upper half, and either half
            // past the end counts as 0.
            const int hi = 2 * i < bytes ? p.rawWords[i] >> 8 : 0;
            const int lo = 2 * i + 1 < bytes ? p.rawWords[i] & 0xFF : 0;
            return hi << 8 | lo;
        };
        // The light and humidity models record two words per sample, so 1100 words make 550
        // samples.
        const int step = model == "v7LcdMu" ? 1 : 2;
        QList<double> temps, second;
        for (int r = 0; r < words / step; ++r) {
            temps << word(step * r) / 100.0;
            if (step == 2)
                second << (model.endsWith('L') ? double(word(2 * r + 1)) : word(2 * r + 1) / 100.0);
        }
        QCOMPARE(log.yData.value(0), temps);
        QCOMPARE(log.xData.value(0).size(), temps.size());
        // The time axis covers all counted samples, also those past the end of the data, at the
        // default interval of 60 s.
        QCOMPARE(log.xData[0].last() - log.xData[0].first(), 60.0 * (temps.size() - 1));
        if (step == 2)
            QCOMPARE(log.yData.value(1), second);
    }

    void emptyAndSingle()
    {
        LoggerVolume::Params p;
        Cv7LcdMu d;
        loggerStruct log;
        QVERIFY(decode(d, log, p));
        QCOMPARE(log.yData.size(), 1);
        QVERIFY(log.yData[0].isEmpty());
        // Without samples the extremes stay at the starting values, the low end for the maximum
        // and the high end for the minimum, with index -1. The image keeps its own starting values
        // of 20000 and -20000.
        QCOMPARE(log.maxTemp, -40.0);
        QCOMPARE(log.minTemp, 80.0);
        QCOMPARE(log.indexMaxTemp, -1);
        QCOMPARE(log.avgTemp, 0.0);
        QCOMPARE(int(d.image.intTemp.min), 20000);
        QCOMPARE(int(d.image.intTemp.avg), -20000);
        QCOMPARE(int(d.image.intTemp.mkt), 0);

        // The same decoder and log are used again, so the result also shows that nothing of the
        // empty recording remains. The single sample is repeated one interval later, giving a line
        // of two points.
        p.temperatures = {12.5};
        QVERIFY(decode(d, log, p));
        QCOMPARE(log.xData[0].size(), 2);
        QCOMPARE(log.xData[0][1] - log.xData[0][0], 60.0);
        QCOMPARE(log.yData[0], (QList<double>{12.5, 12.5}));
    }
    void humidity()
    {
        LoggerVolume::Params p;
        p.model = "v7LcdMuH";
        // Words in pairs, temperature then humidity. A humidity of 10000 is still 100.0, while
        // 10001 is out of range and becomes 0.0. That 0.0 counts in the figures: it is the
        // minimum, and the average is 145.2 / 3.
        p.rawWords = {2000, 4520, 0x3DDA, 10001, 2500, 10000};
        Cv7LcdMu d;
        loggerStruct log;
        QVERIFY(decode(d, log, p));
        QCOMPARE(log.dataType, (QList<int>{4, 5}));
        QCOMPARE(log.yData.size(), 2);
        QCOMPARE(rounded(log.yData[0]), (QList<double>{20.0, -5.5, 25.0}));
        QCOMPARE(log.yData[1], (QList<double>{45.2, 0.0, 100.0}));
        QCOMPARE(log.maxHum, 100.0);
        QCOMPARE(log.indexMaxHum, 2);
        QCOMPARE(log.minHum, 0.0);
        QCOMPARE(std::round(log.avgHum * 100), std::round(145.2 / 3 * 100));
        QCOMPARE(int(d.image.intHum.max), 10000);
    }
    void loopBufferDecodesTheSameTwice()
    {
        LoggerVolume::Params p;
        p.temperatures = {1.0, 2.0, 3.0, 4.0, 5.0};
        p.capacityWords = 5;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        d.image.status2 |= v7LcdMuStatus2::FlagLoop | v7LcdMuStatus2::LoopMode;
        // The write position is index 2, so the word there, 3.0, is the oldest and the series
        // starts with it. One full round of 5 words and 2 more have been overwritten.
        d.image.recNbLoop = 2;
        d.image.nbLoop = 1;
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        // Oldest data at the write position; the start moves by (1 x 5 + 2) intervals.
        QCOMPARE(log.yData[0], (QList<double>{3.0, 4.0, 5.0, 1.0, 2.0}));
        QCOMPARE(log.startDateTime, p.start.addSecs(7 * 60));
        const QList<double> x = log.xData[0];
        // Filling again must not move the start a second time: it stays at 7 intervals, not 14.
        d.FillData(&log, false);
        QCOMPARE(log.startDateTime, p.start.addSecs(7 * 60));
        QCOMPARE(log.xData[0], x);
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStartRtcc), p.start.addSecs(7 * 60));
        // The saved file keeps the logger's start and decodes alike.
        const QString file = testkit::root() + "/loop.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(file));
        loggerStruct log2;
        back.CopyV7Lcd2Log(&log2);
        back.FillData(&log2, false);
        QCOMPARE(log2.xData[0], x);
        QCOMPARE(log2.yData[0], log.yData[0]);
    }

    void alarms_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("consecutive");
        QTest::addColumn<int>("cumulative");
        QTest::addColumn<int>("counterH");
        QTest::addColumn<bool>("triggeredH");
        // H threshold 30.00: samples 1, 2, 4, 5, 6 (1-based) above it.
        const QList<double> series{31, 31, 29, 31, 31, 31, 29};
        // Samples 4 to 6 form the only run of three, and the counter goes up once, when the run
        // reaches the delay.
        QTest::newRow("consecutive 3") << series << 3 << 0 << 1 << true;
        // The third sample above the threshold is sample 4, and it, 5 and 6 are counted: 3. With
        // both delays set, sample 6 meets both and is still counted once.
        QTest::newRow("cumulative 3") << series << 0 << 3 << 3 << true;
        QTest::newRow("both") << series << 3 << 3 << 3 << true;
        QTest::newRow("both off") << series << 0 << 0 << 0 << false;
        QTest::newRow("consecutive 4") << series << 4 << 0 << 0 << false;
        QTest::newRow("equal is not beyond") << QList<double>{30.0, 30.0, 30.0} << 1 << 1 << 0 << false;
        QTest::newRow("delay 1") << QList<double>{30.01, 29.0, 30.5} << 1 << 0 << 2 << true;
    }
    void alarms()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, consecutive);
        QFETCH(int, cumulative);
        QFETCH(int, counterH);
        QFETCH(bool, triggeredH);
        for (bool celsius : {true, false}) {
            Cv7LcdMu d;
            d.settings.modeCelsius = celsius;
            d.PopulateNewLog("v7LcdMu");
            channelStruct& c = d.image.intTemp;
            // Bit 0x0002 switches the H level on and 0x0F00 holds the triggered bits of the four
            // levels. They are set beforehand, with a counter of 9, to show that an evaluation
            // clears what it does not find again.
            c.alarm = 0x0080 | 0x0002 | 0x0F00;  // H enabled; stale triggered bits
            c.delayConsecutive[1] = static_cast<quint16>(consecutive);
            c.delayCumulative[1] = static_cast<quint16>(cumulative);
            c.counter[0] = 9;
            loggerStruct log;
            QList<double> shown;
            // The values go in as shown while the thresholds stay in degrees C, so the same counts
            // are expected in both units.
            for (double v : values)
                shown << d.C2F(v);
            log.yData = {shown};
            d.AlarmManager(&log);
            QCOMPARE(int(c.counter[1]), counterH);
            QCOMPARE(bool(c.alarm & 0x0200), triggeredH);
            QCOMPARE(int(c.alarm & 0x0D00), 0);
            QCOMPARE(int(c.counter[0]), 0);
            QCOMPARE(int(c.max), int(std::round(*std::max_element(values.begin(), values.end()) * 100)));
        }
    }
    void imageFiguresKeepEveryRecordedHundredth_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("hundredths");
        // Recorded values whose double times 100 falls just short of the whole number.
        QTest::newRow("0.29 C") << "v7LcdMu" << 29;
        QTest::newRow("8.12 C") << "v7LcdMu" << 812;
        QTest::newRow("-0.57 C") << "v7LcdMu" << -57;
        QTest::newRow("0.29 %RH") << "v7LcdMuH" << 29;
        QTest::newRow("8.12 %RH") << "v7LcdMuH" << 812;
    }
    void imageFiguresKeepEveryRecordedHundredth()
    {
        QFETCH(QString, model);
        QFETCH(int, hundredths);
        const bool hum = model.endsWith('H');
        for (bool celsius : {true, false}) {
            LoggerVolume::Params p;
            p.model = model;
            const quint16 word = LoggerVolume::temperatureWord(hundredths / 100.0);
            // The humidity model needs a temperature word first; 2000 is only there to complete
            // the record.
            p.rawWords = hum ? QVector<quint16>{2000, quint16(hundredths)} : QVector<quint16>{word};
            Cv7LcdMu d;
            d.settings.modeCelsius = celsius;
            loggerStruct log;
            QVERIFY(decode(d, log, p));
            // A threshold equal to the value: neither above nor below it.
            channelStruct& c = hum ? d.image.intHum : d.image.intTemp;
            // Switches on H and L, both then set to the value itself. An image figure off by one
            // hundredth would fail its own check, and a value slightly off after the way through
            // Fahrenheit would trigger one of the two.
            c.alarm = 0x0080 | 0x0006;
            c.threshold[1] = qint16(hundredths);
            c.threshold[2] = qint16(hundredths);
            // Works the image figures out again from the shown series, so in the second round they
            // come from Fahrenheit values converted back.
            d.ReassessAlarmAndStats(&log);
            QCOMPARE(int(c.max), hundredths);
            QCOMPARE(int(c.min), hundredths);
            QCOMPARE(int(c.last), hundredths);
            QCOMPARE(int(c.avg), hundredths);
            QCOMPARE(int(c.alarm & 0x0F00), 0);
            QCOMPARE(int(c.counter[1]) + int(c.counter[2]), 0);
        }
    }
    // A light model records a temperature word, then a light word. A record cut short is
    // no sample (its light word was never recorded), and the recording saved and opened
    // again is the one downloaded (or the trip selected: its words, light words too).
    void lightRecordsSavedAndOpenedAgain_data()
    {
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<int>("trip");  // saved alone; -1: the whole recording
        QTest::addColumn<QList<double>>("celsius");
        QTest::addColumn<QList<double>>("lights");
        const QVector<quint16> twelve{2000, 100, 2100, 200, 2200, 300, 4866, 400, 2400, 500, 2500, 600};
        const QList<double> temps{20.0, 21.0, 22.0, 48.66, 24.0, 25.0};
        const QList<double> lux{100, 200, 300, 400, 500, 600};
        QTest::newRow("12 words") << twelve << -1 << temps << lux;
        QTest::newRow("13 words, the last record cut short") << (twelve + QVector<quint16>{2600}) << -1 << temps << lux;
        // One full record remains. Its temperature is repeated to give two points, but the light
        // series keeps its single value.
        QTest::newRow("3 words, the last record cut short")
            << QVector<quint16>{2000, 100, 2100} << -1 << QList<double>{20.0, 20.0} << QList<double>{100};
        QTest::newRow("a temperature word alone") << QVector<quint16>{2000} << -1 << QList<double>() << QList<double>();
        // Trips marked on the temperature words: samples 1-2 and 4-5.
        const QVector<quint16> trips{2000, 100, 0x8000 | 2100, 200, 0x8000 | 2200, 300,
                                     4866, 400, 0x8000 | 2400, 40000, 0x8000 | 2500, 600};
        QTest::newRow("12 words, the second trip saved alone")
            << trips << 1 << QList<double>{24.0, 25.0} << QList<double>{40000, 600};
        QTest::newRow("12 words, the first trip saved alone")
            << trips << 0 << QList<double>{21.0, 22.0} << QList<double>{200, 300};
    }
    void lightRecordsSavedAndOpenedAgain()
    {
        QFETCH(QVector<quint16>, words);
        QFETCH(int, trip);
        QFETCH(QList<double>, celsius);
        QFETCH(QList<double>, lights);
        LoggerVolume::Params p;
        p.model = "v7LcdMuL";
        p.rawWords = words;
        Cv7LcdMu d;
        loggerStruct log;
        QVERIFY(decode(d, log, p));
        QCOMPARE(log.dataType, (QList<int>{1, 6}));
        QCOMPARE(log.yData.size(), 2);
        if (trip >= 0) {
            // Trip mode is set after decoding, so the log is filled once more to build the trip
            // list before one can be selected.
            d.image.status2 |= v7LcdMuStatus2::TripMode;
            d.FillData(&log, false);
            QCOMPARE(d.tripList.size(), 2);
            d.SelectTripTPX(&log, 0, trip);
            QCOMPARE(d.selectedTrip(), trip);
            // The image counts words, not samples, so a trip of two light records has a count of
            // 4.
            QCOMPARE(int(d.image.nbRec), 2 * celsius.size());
        } else {
            QCOMPARE(log.yData[1], lights);
        }
        QCOMPARE(rounded(log.yData[0]), celsius);

        const QString path = testkit::root() + "/light.vtd";
        QVERIFY(d.SaveLoggerFile(path, WrittenFile::Picked));
        const QByteArray file = readFile(path);
        // The humidity block of a light model (bytes 516-595: its minimum at 522, its
        // average at 524) is the logger's: no light value is taken for a humidity.
        QCOMPARE(file.mid(516, 80).toHex(), readFile(d.loggerFilePath).mid(516, 80).toHex());
        if (trip < 0) {
            // The words as recorded, the one cut short too.
            QCOMPARE(file.mid(1024, 2 * words.size()).toHex(),
                     readFile(d.loggerFilePath).mid(1024, 2 * words.size()).toHex());
        }
        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(path));
        loggerStruct again;
        back.CopyV7Lcd2Log(&again);
        back.FillData(&again, false);
        QCOMPARE(again.dataType, log.dataType);
        QCOMPARE(rounded(again.yData.value(0)), celsius);
        QCOMPARE(again.yData.value(1), lights);
        QCOMPARE(again.xData.value(0), log.xData.value(0));
        QCOMPARE(again.maxTemp, log.maxTemp);
        QCOMPARE(again.minTemp, log.minTemp);
        QCOMPARE(again.avgTemp, log.avgTemp);
        QCOMPARE(int(back.image.intTemp.mkt), int(d.image.intTemp.mkt));
        // Only a whole recording keeps its start time and complete light figures; for a trip the
        // checks above cover its samples and temperature figures.
        if (trip < 0) {
            QCOMPARE(again.yData, log.yData);
            QCOMPARE(again.startDateTime, log.startDateTime);
            QCOMPARE(again.avgLight, log.avgLight);
            QCOMPARE(again.indexMaxLight, log.indexMaxLight);
        }
    }

    void alarmLowLevelsAndRange()
    {
        Cv7LcdMu d;
        d.PopulateNewLog("v7LcdMu");
        channelStruct& c = d.image.intTemp;
        c.alarm = 0x0080 | 0x000C;  // L and LL
        loggerStruct log;
        // L 20.00, LL 18.00; -40 is the range low: never the minimum.
        log.yData = {{19.0, 17.0, 17.0, -40.0, 20.0}};
        d.AlarmManager(&log);
        QCOMPARE(int(c.counter[2]), 4);
        QCOMPARE(int(c.counter[3]), 3);
        QCOMPARE(int(c.alarm & 0x0F00), 0x0C00);
        QCOMPARE(int(c.min), 1700);
        // The value at the range low is left out of the minimum but stays in the average: 3300 / 5
        // is 660.
        QCOMPARE(int(c.avg), (1900 + 1700 + 1700 - 4000 + 2000) / 5);
        QCOMPARE(int(c.last), 2000);
        // The humidity machine has no range test and evaluates only a second series,
        // of a logger with humidity.
        d.image.intHum.alarm = 0x0081;
        d.image.status |= v7LcdMuStatus::HumChannel;
        d.AlarmHumManager(&log);
        // With a single series there is nothing to evaluate, so the maximum stays at 0.
        QCOMPARE(int(d.image.intHum.max), 0);
        // 95.0 is the one value above HH. The 0.0 is accepted as minimum, unlike the range low of
        // the temperature.
        log.yData << QList<double>{95.0, 0.0};
        d.AlarmHumManager(&log);
        QCOMPARE(int(d.image.intHum.min), 0);
        QCOMPARE(int(d.image.intHum.counter[0]), 1);
    }

    void trips()
    {
        // Two trips separated by one unmarked word, and an open trip at the end.
        LoggerVolume::Params p;
        // Bit 15 marks the words of a trip, and the rest of the word is the temperature, so 0x8000
        // | 2000 is 20.00 within a trip.
        p.rawWords = {1000, 0x8000 | 2000, 0x8000 | 3000, 1500, 0x8000 | 500, 0x8000 | 600, 700, 0x8000 | 900};
        p.stopped = true;
        Cv7LcdMu d;
        loggerStruct log;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(d.LoadFromLogger(path));
        d.image.status2 |= v7LcdMuStatus2::TripMode;
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        // 0 stands for samples outside a trip; trips are numbered from 1 here but indexed from 0
        // in tripList.
        QCOMPARE(log.tripData, (QList<double>{0, 1, 1, 0, 2, 2, 0, 3}));
        QCOMPARE(d.tripList.size(), 3);
        QCOMPARE(d.tripList[0]->startIndex, 1);
        // The end index is one past the last sample: trip 0 holds samples 1 and 2. The trip still
        // open at the end is closed at the sample count, 8.
        QCOMPARE(d.tripList[0]->endIndex, 3);
        QCOMPARE(d.tripList[2]->startIndex, 7);
        QCOMPARE(d.tripList[2]->endIndex, 8);
        QCOMPARE(d.tripList[1]->yData, (QList<double>{5.0, 6.0}));
        QCOMPARE(d.tripList[1]->nbRec, 2);
        QCOMPARE(d.tripList[0]->maxTemp, 30.0);
        QCOMPARE(d.tripList[2]->stopDateTime, p.start.addSecs(7 * 60));
        CMkt mkt(83.1447);
        mkt.AddTempIntoMkt(5.0);
        mkt.AddTempIntoMkt(6.0);
        QCOMPARE(d.tripList[1]->mkt, mkt.CalculateMkt());

        // The whole recording after decoding.
        const QByteArray image(reinterpret_cast<const char*>(&d.image), 928);
        const QList<double> y = log.yData[0];
        QCOMPARE(y, (QList<double>{10, 20, 30, 15, 5, 6, 7, 9}));
        QCOMPARE(log.maxTemp, 30.0);
        QCOMPARE(log.minTemp, 5.0);
        QCOMPARE(int(log.nbRec), 8);
        const double avg = log.avgTemp;

        d.SelectTripTPX(&log, 0, 1);
        QCOMPARE(log.yData[0], (QList<double>{5.0, 6.0}));
        QCOMPARE(int(log.nbRec), 2);
        QCOMPARE(int(d.image.nbRec), 2);
        QCOMPARE(log.maxTemp, 6.0);
        QCOMPARE(log.indexMaxTemp, 1);
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStartRtcc), p.start.addSecs(4 * 60));
        // The trip starts at sample 4 and has two samples, so the image's stop is 4 + 2 = 6
        // intervals after the start of the recording.
        QCOMPARE(d.Rtcc2DateTimeControl(d.image.recStopRtcc), p.start.addSecs(6 * 60));

        // The trip shown saved alone: its words without trip bits, trip mode off in the file.
        QCOMPARE(d.selectedTrip(), 1);
        const QString file = testkit::root() + "/trip.vtd";
        QVERIFY(d.SaveLoggerFile(file));
        // Saving clears trip mode in the file only; the decoder in memory still needs it for its
        // trip list.
        QVERIFY(d.image.status2 & v7LcdMuStatus2::TripMode);
        const QByteArray saved = readFile(file);
        // 500 is 01F4 and 600 is 0258, high byte first. With the trip bit kept they would read
        // 81F4 and 8258.
        QCOMPARE(saved.mid(1024, 4).toHex(), QByteArray("01f40258"));
        Cv7LcdMu back;
        QVERIFY(back.LoadLoggerFile(file));
        QVERIFY(!(back.image.status2 & v7LcdMuStatus2::TripMode));
        QCOMPARE(int(back.image.nbRec), 2);

        // An index of -1 returns to the whole recording; series, count and figures all have to
        // come back.
        d.SelectTripTPX(&log, 0, -1);
        QCOMPARE(log.yData[0], y);
        QCOMPARE(int(log.nbRec), 8);
        QCOMPARE(log.maxTemp, 30.0);
        QCOMPARE(log.minTemp, 5.0);
        QCOMPARE(log.indexMinTemp, 4);
        QCOMPARE(log.avgTemp, avg);
        // The image is back as decoded.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.image), 928).toHex(), image.toHex());
    }
    void tripFiguresInCelsiusWhateverTheUnit()
    {
        LoggerVolume::Params p;
        // A trip of 5.00 and 30.00 followed by one sample outside it, shown as 41 and 86 in
        // Fahrenheit.
        p.rawWords = {0x8000 | 500, 0x8000 | 3000, 1000};
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        Cv7LcdMu d;
        d.settings.modeCelsius = false;
        QVERIFY(d.LoadFromLogger(path));
        d.image.status2 |= v7LcdMuStatus2::TripMode;
        // 30.00 C is below the threshold. Were the shown 86 compared with 32.00, HH would trigger,
        // and the last check would fail.
        d.image.intTemp.alarm = 0x0081;  // HH above 32.00 C (89.6 F)
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        QCOMPARE(d.tripList.size(), 1);
        CMkt mkt(83.1447);
        mkt.AddTempIntoMkt(5.0);
        mkt.AddTempIntoMkt(30.0);
        // A tolerance is needed because the trip's values may pass through Fahrenheit, which
        // changes the last binary digits.
        QVERIFY(std::abs(d.tripList[0]->mkt - mkt.CalculateMkt()) < 1e-9);
        d.SelectTripTPX(&log, 0, 0);
        QCOMPARE(log.yData[0], (QList<double>{41.0, 86.0}));
        QCOMPARE(int(d.image.intTemp.max), 3000);
        QCOMPARE(int(d.image.intTemp.mkt), int(mkt.CalculateMkt() * 100));
        QCOMPARE(int(d.tripList[0]->alarm & 0x0100), 0);
    }
    void tripEdges_data()
    {
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<int>("trips");
        QTest::addColumn<int>("lastEnd");
        QTest::newRow("no marked word") << QVector<quint16>{100, 200, 300} << 0 << 0;
        // 0x8064, 0x80C8 and 0x812C are 100, 200 and 300 with bit 15 set, so the series is 1, 2, 3
        // in each row and only the marks differ.
        QTest::newRow("all marked") << QVector<quint16>{0x8064, 0x80C8, 0x812C} << 1 << 3;
        QTest::newRow("last word marked") << QVector<quint16>{100, 200, 0x812C} << 1 << 3;
    }
    void tripEdges()
    {
        QFETCH(QVector<quint16>, words);
        QFETCH(int, trips);
        QFETCH(int, lastEnd);
        LoggerVolume::Params p;
        p.rawWords = words;
        const QString path = LoggerVolume::layOut(testkit::volumes(), p);
        Cv7LcdMu d;
        QVERIFY(d.LoadFromLogger(path));
        d.image.status2 |= v7LcdMuStatus2::TripMode;
        loggerStruct log;
        d.CopyV7Lcd2Log(&log);
        d.FillData(&log, false);
        QCOMPARE(d.tripList.size(), trips);
        QCOMPARE(log.tripData.size(), 3);
        QCOMPARE(log.yData[0], (QList<double>{1, 2, 3}));
        QCOMPARE(int(log.nbRec), 3);
        // Without trips the list is empty, and last() must not be called on an empty list.
        if (trips)
            QCOMPARE(d.tripList.last()->endIndex, lastEnd);
    }
};
BRELVANA_TEST(TestV7LcdMuDecoding)
#include "tst_v7lcdmudecoding.moc"
