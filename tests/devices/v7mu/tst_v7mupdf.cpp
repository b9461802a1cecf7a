/*
 * Checks how the driver works with the logger's PDF report template. The first class has the
 * driver find label and marker positions in a generated sample, store them in the image's two page
 * blocks and blank the placeholders without changing the file length. The graph class feeds small
 * recordings to the axis, histogram and height calculations, where CalculateGraphPdf or the test
 * itself must set the axis first. The tool class runs the whole path through an external program:
 * make a volume, fill its report, read the text back.
 */
#include "brelvanatest.h"
#include "filebytes.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "loggerpdffiles.h"
#include "loggerpdfsample.h"
#include "pdfreadback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTranslator>
#include <cstring>

namespace {

QByteArray blockBytes(const v7LcdMuPdfStruct& b)
{
    // Gives the whole block as bytes, so one comparison shows whether any field in it was written.
    return QByteArray(reinterpret_cast<const char*>(&b), sizeof b);
}

// A multi-use driver of the given model and channels, with the sample's markers.
void prepare(Cv7Mu& d, const LoggerPdfSample& s, const QString& model, bool humidity, quint16 tripMax)
{
    d.PopulateNewLog(model);
    // Replaces the status that PopulateNewLog chose, so a test can combine a model name with a
    // channel it does not normally have.
    d.image.status = humidity ? 0x24000006u : 0x21000006u;
    // 0xFFFF means no trip limit, and the Trips Remaining field is then not searched.
    d.image.tripMax = tripMax;
    // The ambient page comes with the ambient sensor.
    if (!humidity && Cv7Mu::IsHighTemperature(model))
        d.image.sensorHum() = d.image.sensorHum() | v7MuSensor::Sts40;
    // The sample's markers alternate between page 1 and page 2: curve, histogram bar, bookmark
    // square. The odd indices are thus the second page's, which secondPages() relies on.
    const QStringList m = s.markers();
    d.markerCurve = m.at(0), d.markerCurve2 = m.at(1), d.markerHistBar = m.at(2);
    d.markerHistBar2 = m.at(3), d.markerBookmark = m.at(4), d.markerBookmark2 = m.at(5);
}

// Hands out a translation of the creation label, like a loaded language file.
class GermanLabels : public QTranslator
{
public:
    // A translator without a loaded file reports itself empty, and installTranslator() would then
    // refuse it.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Cv7Mu") == 0 && qstrcmp(source, "File Created at:") == 0)
            return QStringLiteral("Erstellt am:");
        // A null string tells Qt that there is no translation here, so it goes on to the next
        // translator or to the source text.
        return QString();
    }
};

}  // namespace

// The multi-use logger's PDF template: its field tables, second pages and markers.
class TestV7MuPdfFields : public QObject
{
    Q_OBJECT
    QString path() const { return testkit::home() + "/temp.pdf"; }

private slots:
    void oneChannelFillsOnlyTheFirstBlock()
    {
        LoggerPdfSample sample;
        QVERIFY(sample.write(path()));
        Cv7Mu d;
        prepare(d, sample, "v7Mu", false, 10);
        // A fill pattern makes any write to the second block visible; with one channel there must
        // be none.
        std::memset(&d.image.pdf2, 0x5A, sizeof d.image.pdf2);
        QVERIFY(d.LocatePdfField(path()));
        QCOMPARE(blockBytes(d.image.pdf2), QByteArray(sizeof d.image.pdf2, 0x5A));
        const QByteArray written = readFile(path());
        const v7LcdMuPdfStruct& b = d.image.pdf;
        // A stored position points just past the label, at the first character of the value;
        // "Battery: " is 9 characters long.
        QCOMPARE(readFile(path()).mid(b.posBattery - 9, 9), QByteArray("Battery: "));
        // Locating also blanks the placeholder, with as many spaces as it had characters.
        QCOMPARE(written.mid(b.posBattery, b.lenBattery), QByteArray(5, ' '));
        QCOMPARE(int(b.graphHeight), 312);
        QCOMPARE(int(b.lenMkt), 8);
        QCOMPARE(int(b.lenTripsRemaining), 5);
    }

    // Bit 26 decides before the name: an "HT" name with humidity gets the humidity page.
    void secondPages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("height");
        QTest::newRow("humidity") << "v7MuH" << true << 310;
        // The name says high temperature, but bit 26 wins, so the height is the humidity page's
        // 310 and not 312.
        QTest::newRow("humidity on an HT name") << "v7MuHT" << true << 310;
        QTest::newRow("ambient") << "v7HT" << false << 312;
        QTest::newRow("ambient, HR Peak T") << "v7 HR Peak T" << false << 312;
    }
    void secondPages()
    {
        QFETCH(QString, model);
        QFETCH(bool, humidity);
        QFETCH(int, height);
        LoggerPdfSample sample;
        sample.humidityPage = humidity;
        sample.ambientPage = !humidity;
        QVERIFY(sample.write(path()));
        // Kept for the checks below, because locating overwrites the placeholders. The positions
        // fit both versions, as the length does not change.
        const QByteArray original = readFile(path());
        Cv7Mu d;
        prepare(d, sample, model, humidity, 10);
        // Fields that still read 0xEE afterwards were skipped, which is how the humidity page's
        // missing fields are told apart from located ones.
        std::memset(&d.image.pdf2, 0xEE, sizeof d.image.pdf2);
        QVERIFY(d.LocatePdfField(path()));
        const v7LcdMuPdfStruct& p1 = d.image.pdf;
        const v7LcdMuPdfStruct& p2 = d.image.pdf2;
        QCOMPARE(int(p2.graphHeight), height);
        QCOMPARE(int(p1.graphHeight), 312);
        QVERIFY(p2.posBattery > p1.posBattery);
        QVERIFY(p2.posEL > p1.posEL);
        const QByteArray maximum = humidity ? QByteArray("Maximum Humidity: ") : QByteArray("Maximum Temperature: ");
        QCOMPARE(original.mid(p2.posMaximum - maximum.size(), maximum.size()), maximum);
        if (humidity) {
            // The humidity page has no Memory Used field of its own, so its block repeats the
            // first page's position and length.
            QCOMPARE(int(p2.posMemoryUsed), int(p1.posMemoryUsed));
            QCOMPARE(int(p2.lenMemoryUsed), int(p1.lenMemoryUsed));
            // The mean kinetic temperature has no meaning for humidity, so that page has no such
            // field and the block stays untouched.
            QCOMPARE(int(p2.posMkt), 0xEEEE);
            QCOMPARE(int(p2.lenMkt), 0xEE);
            // The humidity graph has ten divisions and so eleven labels, 0 to 10; entries 11 and
            // 12 exist just on twelve-division graphs.
            QCOMPARE(int(p2.posGY[11]), 0xEEEE);
            QCOMPARE(int(p2.posGY[12]), 0xEEEE);
        } else {
            QVERIFY(p2.posMemoryUsed > p1.posMemoryUsed);
            QVERIFY(p2.posMkt > p1.posMkt);
            QCOMPARE(original.mid(p2.posGY[12], 3), QByteArray("GYC"));
        }
        QCOMPARE(int(p2.reserved201), 0xEE);
        // Page-2 markers: curve, bar and square of the second page.
        const QStringList m = sample.markers();
        // The curve position lies 4 characters into its marker and the bar position 7 into its
        // own, whereas the bookmark position is the marker's start.
        QCOMPARE(original.mid(p2.graphStartPos - 4, m.at(1).size()), m.at(1).toLatin1());
        QCOMPARE(original.mid(p2.histBarPos - 7, m.at(3).size()), m.at(3).toLatin1());
        QCOMPARE(original.mid(p2.bookmarkPos, m.at(5).size()), m.at(5).toLatin1());
        QVERIFY(p2.bookmarkPos >= p1.bookmarkPos + 300);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(original.mid(p2.alarmLinePos[k], 3), QByteArray::number(260 - k - 1));
        // Exit code 0 means that qpdf found neither errors nor warnings, so the edited file still
        // has a sound structure.
        QCOMPARE(pdfreadback::qpdfCheck(path()), 0);
    }

    void withoutTripLimitTripsRemainingIsNotSearched()
    {
        LoggerPdfSample sample;
        sample.humidityPage = true;
        QVERIFY(sample.write(path()));
        Cv7Mu d;
        prepare(d, sample, "v7MuH", true, 0xFFFF);
        // Preset values that must come through unchanged, in both blocks, when the field is
        // skipped.
        d.image.pdf.posTripsRemaining = 1234;
        d.image.pdf2.lenTripsRemaining = 7;
        QVERIFY(d.LocatePdfField(path()));
        QCOMPARE(int(d.image.pdf.posTripsRemaining), 1234);
        QCOMPARE(int(d.image.pdf2.lenTripsRemaining), 7);
        // The placeholder text stays in the file too, once on each page.
        QCOMPARE(readFile(path()).count("(Trips Remaining: xx005)"), 2);
    }

    void producerKeepsTheLength()
    {
        LoggerPdfSample sample;
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        Cv7Mu d;
        prepare(d, sample, "v7Mu", false, 10);
        // Returns the size of the file in bytes, here before anything has been written to it.
        QCOMPARE(d.SetPdfFileNameAndSize(path()), quint32(original.size()));
        QVERIFY(d.LocatePdfField(path()));
        const QByteArray written = readFile(path());
        QCOMPARE(written.size(), original.size());
        // The new producer text is padded with spaces to the old length. A shorter text would
        // shift everything behind it and break the byte offsets in the cross-reference table.
        QVERIFY(written.contains("/Producer (Brelvana Manager 1.26.01   )"));
        QCOMPARE(pdfreadback::qpdfCheck(path()), 0);
    }

    // A marker or label not found fails; nothing is computed from the failed search.
    void missingItemsFail_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("curve") << "curve";
        QTest::newRow("page-2 square") << "square2";
        QTest::newRow("label") << "label";
    }
    void missingItemsFail()
    {
        QFETCH(QString, what);
        LoggerPdfSample sample;
        sample.humidityPage = true;
        QVERIFY(sample.write(path()));
        if (what == "label") {
            QByteArray bytes = readFile(path());
            // The new label is one character shorter and moves the rest of the file, which is
            // harmless here because just the search is tested, not the PDF's validity.
            bytes.replace("(Status: ", "(Stand: ");
            QVERIFY(writeFile(path(), bytes));
        }
        Cv7Mu d;
        prepare(d, sample, "v7MuH", true, 10);
        if (what == "curve")
            d.markerCurve = "123 456 m\n124 456 l\n";
        if (what == "square2")
            d.markerBookmark2 = "9 9 10 10";
        // 0x77 stands for "never written", so a field computed from a failed search would show up
        // as some other value.
        std::memset(&d.image.pdf, 0x77, sizeof d.image.pdf);
        std::memset(&d.image.pdf2, 0x77, sizeof d.image.pdf2);
        QVERIFY(!d.LocatePdfField(path()));
        // Each of these three lines holds in every row: the field is untouched exactly when its
        // own item is the missing one. Together they show that one failure does not keep the other
        // items from being located.
        QCOMPARE(int(d.image.pdf.graphStartPos) == 0x7777, what == "curve");
        QCOMPARE(int(d.image.pdf2.bookmarkPos) == 0x7777, what == "square2");
        QCOMPARE(int(d.image.pdf.posStatus) == 0x7777, what == "label");
        // The battery label is present in every row, so it proves that the search ran at all.
        QVERIFY(d.image.pdf.posBattery != 0x7777);
    }

    // In Chinese the creation field of both pages is found after the summary heading.
    void chineseCreationFieldFollowsTheSummary()
    {
        using L = CPdfFieldLocator;
        // Stands in for the translation lookup: just the summary heading has a text, and any other
        // label gets one that does not occur in the content.
        L locator("Cv7Mu", 0, [](const QString& label) {
            return label == QLatin1String("Summary / Statistics") ? QStringLiteral("D5AAD2AA") : QStringLiteral(">NoStr<");
        });
        // Three hex strings, each with a placeholder at its end. The first has the creation label,
        // at offset 35, and must be passed over; the other two start with the summary heading.
        locator.text() = "<46696C652043726561746564206174 3A 7878303035> <D5AAD2AA 7878303035> "
                         "<D5AAD2AA 787830303036>";
        v7LcdMuPdfStruct first, second;
        std::memset(&first, 0, sizeof first);
        std::memset(&second, 0, sizeof second);
        // A Block refers to the struct by raw pointer and does not own it, so both structs have to
        // outlive the calls below.
        const L::Block b1{reinterpret_cast<uchar*>(&first), &L::standardLayout()};
        const L::Block b2{reinterpret_cast<uchar*>(&second), &L::standardLayout()};
        locator.locateRows(L::muFirstPage(), b1, nullptr, true);
        // Receives the first page's block, which must be filled by then, and goes on to the second
        // heading rather than finding the first one again.
        locator.locateRows(L::muAmbientPage(), b2, &b1, true);
        // The first summary heading fills offsets 48 to 55, and a space puts the placeholder at
        // 57.
        QCOMPARE(int(first.posFileCreated), 57);
        // Lengths count characters, not hex digits: 10 digits are 5 characters, and the 12 digits
        // on the second page are 6.
        QCOMPARE(int(first.lenFileCreated), 5);
        QCOMPARE(int(second.posFileCreated), 79);
        QCOMPARE(int(second.lenFileCreated), 6);
    }

    void creationTimeBesideTheDataFile_data()
    {
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QDateTime>("expected");
        // The text form is day/month/year, so 05/06/24 is 5 June 2024, not 6 May.
        const QDateTime t(QDate(2024, 6, 5), QTime(14, 3, 9));
        QTest::newRow("VTD") << "DATA.VTD" << QByteArray("BT (File Created at: 05/06/24 14:03:09) Tj ET") << false << t;
        QTest::newRow("LRX") << "DATA.LRX" << QByteArray("(File Created at: 05/06/24 14:03:09)") << false << t;
        QTest::newRow("translated") << "DATA.VTD" << QByteArray("(Erstellt am: 05/06/24 14:03:09)") << true << t;
        // A report keeps the language it was made in, so the English label must be found even
        // while a translation is active.
        QTest::newRow("English under a translation") << "DATA.VTD" << QByteArray("(File Created at: 05/06/24 14:03:09)")
                                                     << true << t;
        // A report that has not been filled in yet has just spaces after the label, which must
        // give an invalid time and not a wrong one.
        QTest::newRow("still blank") << "DATA.VTD" << QByteArray("(File Created at:                  )") << false
                                     << QDateTime();
    }
    void creationTimeBesideTheDataFile()
    {
        QFETCH(QString, dataFile);
        QFETCH(QByteArray, content);
        QFETCH(bool, german);
        QFETCH(QDateTime, expected);
        GermanLabels labels;
        if (german)
            QVERIFY(QCoreApplication::installTranslator(&labels));
        const QString volume = testkit::volumes() + "/v7Mu";
        QDir().mkpath(volume);
        // The PDF is found through the data file's name: DATA.VTD and DATA.LRX both lead to
        // DATA.PDF, and the data file itself need not exist.
        QVERIFY(writeFile(volume + "/DATA.PDF", content));
        Cv7Mu d;
        const QDateTime got = d.ExtractDateTimeFromPdf(volume + "/" + dataFile);
        // Done before the comparison, because a failing QCOMPARE leaves the function at once.
        // Removing a translator that was not installed does no harm.
        QCoreApplication::removeTranslator(&labels);
        QCOMPARE(got, expected);
        // There is no OTHER.PDF beside it, so the result is an invalid time.
        QVERIFY(!d.ExtractDateTimeFromPdf(volume + "/OTHER.VTD").isValid());
    }
};

namespace {

// A recording of one temperature (and optionally one second-channel) sample a minute.
loggerStruct recording(Cv7Mu& d, const QList<double>& temps, const QList<double>& second = {})
{
    loggerStruct log;
    // An empty second list gives a one-word record and no second series at all, so yData[1] must
    // not be read then.
    log.nbWordPerRec = second.isEmpty() ? 1 : 2;
    QList<double> times;
    // Both channels share this one time series, so a second list must be as long as the first.
    for (int i = 0; i < temps.size(); ++i)
        times << 1700000000.0 + 60 * i;
    log.xData << times;
    log.yData << temps;
    if (!second.isEmpty())
        log.yData << second;
    // In words, as in a real image: three samples of two channels give 6.
    d.image.nbRec = quint16(temps.size() * log.nbWordPerRec);
    // The graph and bar sizes normally come from locating the fields in a template; the height and
    // histogram calculations need them.
    d.image.pdf.graphHeight = 312;
    d.image.pdf.histBarLength = 60;
    return log;
}

}  // namespace

// The graph numbers of the multi-use PDF report.
class TestV7MuPdfGraph : public QObject
{
    Q_OBJECT
private slots:
    void valueAxis_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("yMin");
        QTest::addColumn<int>("yMax");
        QTest::addColumn<int>("yStep");
        // The limits are hundredths: -12.34 to 25.01 is widened to -20 to 28, which is twelve
        // steps of 4.
        QTest::newRow("temperature C") << "v7Mu" << 0 << true << -1234 << 2501 << -20 << 28 << 4;
        // The same limits are 9.8 to 77.0 in Fahrenheit, hence 8 to 80 in twelve steps of 6. The
        // conversion comes before the rounding.
        QTest::newRow("temperature F") << "v7Mu" << 0 << false << -1234 << 2501 << 8 << 80 << 6;
        QTest::newRow("humidity takes the sensor range") << "v7MuH" << 1 << true << 2000 << 9000 << 0 << 100 << 10;
        // Humidity has ten divisions: 40 to 55 becomes 36 to 56 in steps of 2, and the display
        // unit plays no part.
        QTest::newRow("humidity, narrow") << "v7MuH" << 1 << false << 4000 << 5500 << 36 << 56 << 2;
        QTest::newRow("ambient as temperature, F") << "v7HT" << 1 << false << -1234 << 2501 << 8 << 80 << 6;
    }
    void valueAxis()
    {
        QFETCH(QString, model);
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, yMin);
        QFETCH(int, yMax);
        QFETCH(int, yStep);
        Cv7Mu d;
        d.settings.modeCelsius = celsius;
        d.PopulateNewLog(model);
        // Any count but zero will do; with zero records the limits set below would be ignored in
        // favour of the temperature range.
        d.image.nbRec = 100;
        channelStruct& ch = channel == 0 ? d.image.intTemp : d.image.intHum;
        ch.min = qint16(min);
        ch.max = qint16(max);
        d.CalculateGraphPdf(channel);
        QCOMPARE(d.graphYMin, yMin);
        QCOMPARE(d.graphYMax, yMax);
        QCOMPARE(d.graphYStep, yStep);
    }

    void noRecordsTakeTheTemperatureRange()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7MuH");
        QList<double> none;
        // Two empty lists leave the log with one empty series, so channel 1 must also cope without
        // a second one.
        loggerStruct log = recording(d, none, none);
        d.image.nbRec = 0;
        for (int channel : {0, 1}) {
            d.CalculateGraphPdf(channel);
            QCOMPARE(d.graphYMin, -40);
            // The span of 120 is divided by twelve for temperature (10) and by ten for humidity
            // (12).
            QCOMPARE(d.graphYMax, 80);
            // In the humidity graph's ten divisions, so that its labels name its ticks.
            QCOMPARE(d.graphYStep, channel == 0 ? 10 : 12);
            // Depends on the axis that CalculateGraphPdf has just set for the same channel.
            d.CreateHistPdf(&log, channel);
            QCOMPARE(d.histRangeText, QString(" "));
            QCOMPARE(d.histMaxText, QString("Max. #0"));
        }
    }

    void histogramTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("range");
        // A bar is half an axis step wide. From 0 in steps of 4 the bars are 2 wide, so 21.0 falls
        // between 20 and 22.
        QTest::newRow("temperature C") << "v7Mu" << 0 << true << "+20.0/+22.0\\C";
        // From 32 in steps of 6 the bars are 3 wide: 32 + 12 * 3 = 68, so 69.8 falls between 68
        // and 71.
        QTest::newRow("temperature F") << "v7Mu" << 0 << false << "+68.0/+71.0\\F";
        QTest::newRow("humidity") << "v7MuH" << 1 << true << "+20.0/+22.0%";
        QTest::newRow("ambient") << "v7HT" << 1 << false << "+68.0/+71.0\\F";
    }
    void histogramTexts()
    {
        QFETCH(QString, model);
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(QString, range);
        Cv7Mu d;
        d.settings.modeCelsius = celsius;
        d.PopulateNewLog(model);
        // 69.8 F is 21.0 C. The log holds values in the display unit, but humidity is 21.0 in
        // either.
        const double v = celsius || model == "v7MuH" ? 21.0 : 69.8;
        loggerStruct log = recording(d, {v, v, v}, {v, v, v});
        d.graphYMin = celsius || model == "v7MuH" ? 0 : 32;
        d.graphYMax = d.graphYMin + 48;
        d.graphYStep = celsius || model == "v7MuH" ? 4 : 6;
        d.CreateHistPdf(&log, channel);
        QCOMPARE(d.histRangeText, range);
        QCOMPARE(d.histMaxText, QString("Max. #3"));
    }

    void heights()
    {
        Cv7Mu d;
        d.settings.modeCelsius = false;
        d.PopulateNewLog("v7Mu");
        recording(d, {});
        d.graphYMin = 32;
        d.graphYMax = 104;
        // 25.00 C is 77 F, and (77 - 32) / 72 * 312 = 195. The argument is in hundredths of a
        // degree Celsius, the axis in the display unit.
        QCOMPARE(d.Val2Graph(2500), 195);
        QCOMPARE(d.Val2GraphBookmark(2500), 195);
        d.graphYMin = 0;
        d.graphYMax = 100;
        // 50 % of the axis gives 155, which is half of 310, the humidity page's height, and not
        // half of the 312 set by recording().
        QCOMPARE(d.Hum2Graph(5000), 155);
    }

    // A fixed range with equal limits, or one narrower than twelve degrees.
    void zeroRangeAndStepAreGuarded()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        loggerStruct log = recording(d, {20.0, 21.0, 22.0});
        // Status bit 9 makes the axis use the image's fixed limits instead of the recorded minimum
        // and maximum.
        d.image.status = d.image.status | (1u << 9);
        d.image.intTemp.rangeLow = qint16(20);
        d.image.intTemp.rangeHigh = qint16(20);
        d.CalculateGraphPdf(0);
        // The step is a whole number, so any span below twelve ends up as 0, just like equal
        // limits. Whatever divides by the span or the step has to check for that first.
        QCOMPARE(d.graphYStep, 0);
        QCOMPARE(d.Val2Graph(2000), 0);
        QCOMPARE(d.Hum2Graph(2000), 0);
        int low = -1, high = -1;
        // The column is reported as flat at 0, and the outputs are written rather than left at -1.
        QCOMPARE(d.GetDataMinMaxForGraph(&log, 0, 0, &low, &high), 0);
        QCOMPARE(high, 0);
        d.CreateHistPdf(&log, 0);
        QCOMPARE(d.histMaxText, QString("Max. #0"));
    }

    void columnHeights()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        QList<double> temps;
        // 1,200 samples over 600 columns make two per column; column 3 covers samples 6 and 7,
        // which are 10 and 30.
        for (int i = 0; i < 1200; ++i)
            temps << (i % 2 ? 30.0 : 10.0);
        loggerStruct log = recording(d, temps);
        d.graphYMin = 0;
        d.graphYMax = 40;
        int low = -1, high = -1;
        // Two samples per column, 10 and 30: no raising, no clamping.
        QCOMPARE(d.GetDataMinMaxForGraph(&log, 3, 0, &low, &high), 78);
        QCOMPARE(low, 78);
        QCOMPARE(high, 234);
        low = high = -1;
        // With 2 as the third argument there is no series to read: the result is 0 and the
        // caller's variable keeps its value.
        QCOMPARE(d.GetDataMinMaxForGraph(&log, 3, 2, &low, &high), 0);
        QCOMPARE(low, -1);
    }

    void timeLabelsSpanTheRecording()
    {
        Cv7Mu d;
        d.PopulateNewLog("v7Mu");
        const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(start);
        // Twelve divisions over 12 hours put the labels one hour apart. Index 12 is the thirteenth
        // label and must fall exactly on the stop time.
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(start.addSecs(12 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(0), start);
        QCOMPARE(d.CalculateGraphDateTime(5), start.addSecs(5 * 3600));
        QCOMPARE(d.CalculateGraphDateTime(12), start.addSecs(12 * 3600));
    }
};

// The logger-volume tool plays the firmware on multi-use volumes.
class TestV7MuPdfTool : public QObject
{
    Q_OBJECT
private slots:
    void toolLocatesAndFills_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("lines");
        // Each value by its label, however far pdftotext sets them apart.
        QTest::newRow("one channel") << "v7Mu"
                                     << QStringList({"Total Records:\\s+3\\b", "Maximum Temperature:\\s+\\+?22\\.25"});
        QTest::newRow("humidity") << "v7MuH"
                                  << QStringList({"Total Records:\\s+3\\b", "Maximum Humidity:\\s+\\+?50\\.00%"});
        QTest::newRow("ambient") << "v7HT" << QStringList({"Total Records:\\s+3\\b", "Memory Used:\\s+0%"});
    }
    void toolLocatesAndFills()
    {
        QFETCH(QString, model);
        QFETCH(QStringList, lines);
        QProcess tool;
        // Makes a volume with three samples and a report template, and prints the data file's path
        // on standard output.
        tool.start(testkit::builtProgram("loggervolume"), {"make", testkit::volumes(), "--label", "v7Mu", "--model",
                                                           model, "--temps", "20.5,21,22.25", "--hums", "40,45,50",
                                                           "--template"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QString dataPath = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
        const QString pdf = LoggerPdfFiles::pathOf(dataPath);
        // Read after "make" and before "fill": the fields are located and blank, but hold no
        // values yet.
        const QByteArray before = readFile(pdf);
        QVERIFY(!before.isEmpty());
        QVERIFY(!before.contains("xx0"));  // every placeholder located
        // The fixed clock makes the creation time predictable, so it can be looked for in the text
        // below.
        tool.start(testkit::builtProgram("loggervolume"),
                   {"fill", testkit::volumes() + "/v7Mu", "--clock", "2024-06-05T14:03:09"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        // Filling writes values over the blanks, so the size must stay the same.
        QCOMPARE(readFile(pdf).size(), before.size());
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QString text = pdfreadback::text(pdf);
        const int pages = model == "v7Mu" ? 1 : 2;
        // The creation time is stamped once on each page, and models with a second channel have
        // two pages.
        QCOMPARE(text.count("File Created at: 05/06/24 14:03:09"), pages);
        for (const QString& line : lines)
            QVERIFY2(text.contains(QRegularExpression(line)), qPrintable(line + "\n" + text));
        Cv7Mu d;
        // A new driver reads the time back from the filled report, which closes the circle between
        // writing and reading.
        QCOMPARE(d.ExtractDateTimeFromPdf(dataPath), QDateTime(QDate(2024, 6, 5), QTime(14, 3, 9)));
    }
};

// The test classes are defined in this .cpp, so the .moc include below has to stay: it brings in
// the meta-object code that Q_OBJECT requires.
BRELVANA_TEST(TestV7MuPdfFields)
BRELVANA_TEST(TestV7MuPdfTool)
BRELVANA_TEST(TestV7MuPdfGraph)
#include "tst_v7mupdf.moc"
