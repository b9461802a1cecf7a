/*
 * Checks how the single-sensor driver turns recorded 16-bit words into a timed series, statistics
 * and alarm counters. The helper recording() builds an image with its data file, puts both into a
 * Cv7Lcd and lets CopyV7Lcd2Log prepare the record; FillData then decodes the samples into it.
 * Windows and alarm delays are written into d.image after recording(), which would overwrite them.
 * The alarm counters need a further call on the filled record.
 */
#include "brelvanatest.h"
#include "cv7lcd.h"
#include "imagetext.h"
#include "loggervolume.h"

#include <cstring>

namespace {
const QDateTime kStart(QDate(2024, 3, 15), QTime(14, 45, 30));

// A driver and record holding the given recorded words of a model.
void recording(Cv7Lcd* d, loggerStruct* rec, const QString& model, const QVector<quint16>& words,
               quint16 alarm = 0x0080)
{
    LoggerVolume::Params p;
    p.model = "Solvan";
    p.start = kStart;
    p.interval = 60;
    p.rawWords = words;
    v7LcdImage im = LoggerVolume::singleSensorImage(p);
    // Model and alarm go into im before it is copied, so that the driver's image and the data file
    // built from im agree. CopyV7Lcd2Log comes last, on a driver that already holds both.
    WriteImageText(im.strName, model.toLatin1());
    im.intTemp.alarm = alarm;
    std::memcpy(&d->image, &im, sizeof im);
    d->rawData = LoggerVolume::singleSensorDataFile(im, words, words.size());
    d->CopyV7Lcd2Log(rec);
}

QVector<quint16> hundredths(const QVector<int>& values)
{
    // Negative values are stored as 14-bit two's complement: -200 becomes 16384 - 200 = 16184, or
    // 0x3F38, which sampleCoding expects to read as -2.0 for "Solvan". Positive values must stay
    // below 0x2000, the sign bit.
    QVector<quint16> w;
    for (int v : values)
        w << quint16(v < 0 ? v + 0x4000 : v);
    return w;
}
}  // namespace

// Samples of the single-sensor LCD decoded into the recording's series and
// statistics, and the alarm evaluation of the image.
class TestV7LcdDecoding : public QObject
{
    Q_OBJECT
private slots:
    // The model decides how a word is read. For "Solvan" bit 13 is the sign, so 0x2000 is 8192 -
    // 16384 = -8192 hundredths, or -81.92. For "v7LcdC" and "SolvanC" it is a signed 16-bit
    // number: 0x2000 is 81.92, and 0xFF38 is 65336 - 65536 = -200, or -2.0. In the last row, bit
    // 0x4000 of the alarm word turns off both the sign and the division by 100.
    void sampleCoding_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("alarm");
        QTest::addColumn<quint16>("word");
        QTest::addColumn<double>("value");
        QTest::newRow("0x2000 standard") << "Solvan" << quint16(0x80) << quint16(0x2000) << -81.92;
        QTest::newRow("0x2000 LcdC") << "v7LcdC" << quint16(0x80) << quint16(0x2000) << 81.92;
        QTest::newRow("0x2000 SolvanC") << "SolvanC" << quint16(0x80) << quint16(0x2000) << 81.92;
        QTest::newRow("0x1F40 standard") << "Solvan" << quint16(0x80) << quint16(0x1F40) << 80.0;
        QTest::newRow("0x1F40 LcdC") << "v7LcdC" << quint16(0x80) << quint16(0x1F40) << 80.0;
        QTest::newRow("0xFF38 LcdC") << "v7LcdC" << quint16(0x80) << quint16(0xFF38) << -2.0;
        QTest::newRow("0x3F38 standard") << "Solvan" << quint16(0x80) << quint16(0x3F38) << -2.0;
        QTest::newRow("raw counts") << "Solvan" << quint16(0x4080) << quint16(0x2000) << 8192.0;
    }
    void sampleCoding()
    {
        QFETCH(QString, model);
        QFETCH(quint16, alarm);
        QFETCH(quint16, word);
        QFETCH(double, value);
        Cv7Lcd d;
        loggerStruct rec;
        recording(&d, &rec, model, {word, word}, alarm);
        d.FillData(&rec, false);
        QCOMPARE(rec.yData.size(), 1);
        QCOMPARE(rec.yData[0].size(), 2);
        QCOMPARE(rec.yData[0][0], value);
    }

    // Samples lie 60 s apart, so the fifth is 4 x 60 = 240 s after the start. The average is 25 /
    // 5 = 5.0; the mean kinetic temperature weights warm samples more, so it is expected above 500
    // hundredths and below 600.
    void seriesAndStatistics()
    {
        Cv7Lcd d;
        loggerStruct rec;
        recording(&d, &rec, "Solvan", hundredths({500, 700, 300, 700, 300}));
        d.FillData(&rec, false);
        QCOMPARE(rec.startDateTime, kStart);
        QCOMPARE(rec.xData[0].size(), 5);
        QCOMPARE(rec.xData[0][0], double(kStart.toSecsSinceEpoch()));
        QCOMPARE(rec.xData[0][4], double(kStart.toSecsSinceEpoch() + 240));
        QCOMPARE(rec.maxTemp, 7.0);
        QCOMPARE(rec.indexMaxTemp, 1);  // two equal maxima keep the first
        QCOMPARE(rec.minTemp, 3.0);
        QCOMPARE(rec.indexMinTemp, 2);
        QCOMPARE(rec.avgTemp, 5.0);
        QVERIFY(qAbs(d.image.intTemp.mkt - 550) < 50);
    }

    // The series and the average follow the display unit, 10.00 becoming 10 x 1.8 + 32 = 50, while
    // the record's extremes stay in Celsius. Code that shows them together has to convert the
    // extremes.
    void fahrenheitSeriesCelsiusExtremes()
    {
        Cv7Lcd d;
        d.settings.modeCelsius = false;
        loggerStruct rec;
        recording(&d, &rec, "Solvan", hundredths({0, 1000}));
        d.FillData(&rec, false);
        QCOMPARE(rec.yData[0][0], 32.0);
        QCOMPARE(rec.yData[0][1], 50.0);
        QCOMPARE(rec.avgTemp, 41.0);
        QCOMPARE(rec.maxTemp, 10.0);
        QCOMPARE(rec.minTemp, 0.0);
    }

    void oneSampleTwoPoints()
    {
        Cv7Lcd d;
        loggerStruct rec;
        recording(&d, &rec, "Solvan", hundredths({1234}));
        d.FillData(&rec, false);
        QCOMPARE(rec.xData[0].size(), 2);
        QCOMPARE(rec.xData[0][1] - rec.xData[0][0], 60.0);
        QCOMPARE(rec.yData[0][1], rec.yData[0][0]);
    }

    void noSamples()
    {
        Cv7Lcd d;
        loggerStruct rec;
        recording(&d, &rec, "Solvan", {});
        d.FillData(&rec, false);
        QCOMPARE(rec.yData[0].size(), 0);
        QCOMPARE(rec.avgTemp, 0.0);  // no samples: no average, not 0/0
        QCOMPARE(rec.indexMaxTemp, -1);
        // With nothing decoded the maximum lies below the minimum, -40 against 80; together with
        // the index of -1 this tells a reader of the record that neither was measured.
        QCOMPARE(rec.maxTemp, -40.0);
        QCOMPARE(rec.minTemp, 80.0);
        QCOMPARE(int(d.image.intTemp.mkt), 0);
        d.image.intTemp.counter[0] = quint16(5);
        d.AlarmManager(&rec);
        QCOMPARE(int(d.image.intTemp.min), 10000);
        QCOMPARE(int(d.image.intTemp.avg), -10000);
        QCOMPARE(int(d.image.intTemp.max), -10000);
        QCOMPARE(int(d.image.intTemp.counter[0]), 0);
    }

    void reassessmentWindow()
    {
        Cv7Lcd d;
        loggerStruct rec;
        QVector<int> v;
        for (int i = 0; i < 30; ++i)
            v << 100 * i;
        recording(&d, &rec, "Solvan", hundredths(v));
        d.image.reassessmentFlags = 1u;
        d.image.reassessmentStart = quint16(10);
        d.image.reassessmentEnd = quint16(19);
        // Both ends of the window are included and counted from 0, so 10 to 19 is 19 - 10 + 1 = 10
        // samples and the start moves by 10 x 60 = 600 s. SetReassessment has to run before
        // FillData for the series to follow the window.
        d.SetReassessment();
        d.FillData(&rec, false);
        QCOMPARE(rec.yData[0].size(), 10);
        QCOMPARE(rec.yData[0][0], 10.0);
        QCOMPARE(rec.yData[0][9], 19.0);
        QCOMPARE(rec.startDateTime, kStart.addSecs(600));
        QCOMPARE(rec.xData[0][0], double(kStart.addSecs(600).toSecsSinceEpoch()));
        // Whole: from the first recorded sample, as many as the image counts.
        d.FillData(&rec, true);
        QCOMPARE(rec.yData[0][0], 0.0);
    }

    // Sample 3 equals H and does not count as beyond it, which leaves runs of two (1, 2) and three
    // (4 to 6). Only the second run meets a consecutive delay of 3, hence 1. For the cumulative
    // delay the third sample beyond H is number 4, and samples 4, 5 and 6 make up the expected 3.
    // With both delays 0 no alarm arises, though five samples are beyond.
    void alarms_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("consecutive");
        QTest::addColumn<int>("cumulative");
        QTest::addColumn<int>("counter");
        // Beyond H (30.00) at samples 1, 2, 4, 5, 6 (from 1).
        QTest::newRow("consecutive 3") << true << 3 << 0 << 1;
        QTest::newRow("cumulative 3") << true << 0 << 3 << 3;
        QTest::newRow("consecutive 3 in F") << false << 3 << 0 << 1;
        QTest::newRow("cumulative 3 in F") << false << 0 << 3 << 3;
        QTest::newRow("both delays 0") << true << 0 << 0 << 0;
    }
    void alarms()
    {
        QFETCH(bool, celsius);
        QFETCH(int, consecutive);
        QFETCH(int, cumulative);
        QFETCH(int, counter);
        Cv7Lcd d;
        d.settings.modeCelsius = celsius;
        loggerStruct rec;
        // Bit 0x0002 enables level H, and 0x0200, the same bit eight places up, reports that it
        // triggered.
        recording(&d, &rec, "Solvan", hundredths({3100, 3200, 3000, 3100, 3150, 3300, 2500}), 0x0082);
        for (int k = 0; k < 4; ++k) {
            d.image.intTemp.delayConsecutive[k] = quint16(consecutive);
            d.image.intTemp.delayCumulative[k] = quint16(cumulative);
        }
        d.FillData(&rec, false);
        // The Fahrenheit rows expect the same counters as the Celsius ones, so samples and
        // thresholds must be compared in one unit even when yData holds Fahrenheit.
        d.ReassessAlarmAndStats(&rec);
        QCOMPARE(int(d.image.intTemp.counter[1]), counter);
        QCOMPARE(bool(d.image.intTemp.alarm & 0x0200), counter > 0);
        QCOMPARE(int(d.image.intTemp.alarm & 0x0D00), 0);  // other levels not enabled
        // Statistics in hundredths of a degree C whatever the display unit.
        QCOMPARE(int(d.image.intTemp.max), 3300);
        QCOMPARE(int(d.image.intTemp.min), 2500);
        QCOMPARE(int(d.image.intTemp.last), 2500);
        QCOMPARE(int(d.image.intTemp.avg), 3050);
    }
};
BRELVANA_TEST(TestV7LcdDecoding)
#include "tst_v7lcddecoding.moc"
