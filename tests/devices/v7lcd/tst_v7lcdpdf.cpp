/*
 * Exercises the PDF side of the single-sensor driver. LocatePdfField searches a file for labels,
 * placeholders and markers, stores their byte offsets in image.pdf and overwrites text without
 * changing the file's length, since those offsets and the PDF's own cross-reference table count
 * bytes. Tests that compare contents therefore read the file before locating it. The graph tests
 * call the scale, column and histogram calculations on images set by hand. The last test goes the
 * whole way: lay out a volume, load it, save alarm settings, let the fill tool write the values
 * and read the PDF back.
 */
#include "brelvanatest.h"
#include "cpdffieldlocator.h"
#include "cv7lcd.h"
#include "filebytes.h"
#include "loggerpdffiller.h"
#include "loggerpdfsample.h"
#include "loggervolume.h"
#include "pdfreadback.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <cstring>

namespace {
QString path()
{
    return testkit::home() + "/temp.pdf";
}

// A language file that translates one label, in the context "QObject" only.
class GermanBattery : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Battery:") == 0)
            return QStringLiteral("Batterie:");
        // A null string means that this translator has no translation, so tr() falls back to the
        // source text.
        return QString();
    }
};

void prepare(Cv7Lcd& d, const LoggerPdfSample& s, quint16 tripMax)
{
    // tripMax is set after PopulateNewLog, so this value is the one LocatePdfField sees; 0xFFFF
    // stands for no trip limit. The markers are taken from the sample, so the driver searches for
    // the texts that belong to this file.
    d.PopulateNewLog();
    d.image.tripMax = tripMax;
    const QStringList m = s.markers();
    d.markerCurve = m.at(0), d.markerHistBar = m.at(2), d.markerBookmark = m.at(4);
}
}  // namespace

// The single-sensor LCD's logger PDF: its fields located into the image's one block,
// the escapes and producer rewritten in place, and the numbers of its graph.
class TestV7LcdPdf : public QObject
{
    Q_OBJECT
private slots:
    void locatesEveryField()
    {
        LoggerPdfSample sample;
        sample.extraPage1Text = QStringLiteral("Unit: \\C \\F");
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        // The sample holds a backslash as the octal escape \134. Its replacement \260, the degree
        // sign, also takes four characters, so nothing behind it moves.
        QCOMPARE(original.count("\\134"), 2);
        Cv7Lcd d;
        prepare(d, sample, 10);
        QCOMPARE(d.SetPdfFileNameAndSize(path()), quint32(original.size()));
        QVERIFY(d.LocatePdfField(path()));
        const QByteArray written = readFile(path());
        QCOMPARE(written.size(), original.size());
        // Each backslash comes out as a degree sign.
        QCOMPARE(written.count("\\134"), 0);
        QVERIFY(written.contains("(Unit: \\260C \\260F)"));
        QVERIFY(written.contains("/Producer (Brelvana Manager 1.26.01   )"));
        QCOMPARE(pdfreadback::qpdfCheck(path()), 0);

        // Every field points at its blanked placeholder in the original file.
        const v7LcdMuPdfStruct& b = d.image.pdf;
        // Position and length come from the located image; the placeholder is the text they must
        // cover in the original. The digits of the shorter ones give their length: xx0006 has 6
        // characters, xx005 has 5 and xx000008 has 8.
        const struct {
            int pos, len;
            const char* placeholder;
        } fields[] = {{b.posTotalRecords, b.lenTotalRecords, "xx0006"}, {b.posBattery, b.lenBattery, "xx005"},
                      {b.posEH, b.lenEH, "xx0006"},   {b.posH, b.lenH, "xx0006"},
                      {b.posL, b.lenL, "xx0006"},     {b.posEL, b.lenEL, "xx0006"},
                      {b.posMaximum, b.lenMaximum, "xx000008"}, {b.posMkt, b.lenMkt, "xx000008"},
                      {b.posTripsRemaining, b.lenTripsRemaining, "xx005"},
                      {b.posFileCreated, b.lenFileCreated, "xx000000000000017"}};
        // EH, H, L and EL share the placeholder xx0006, so the text check alone would pass if all
        // four pointed at the same one. Ten different offsets rule that out.
        QSet<int> positions;
        for (const auto& f : fields) {
            QCOMPARE(original.mid(f.pos, f.len), QByteArray(f.placeholder));
            QCOMPARE(written.mid(f.pos, f.len), QByteArray(f.len, ' '));
            positions.insert(f.pos);
        }
        QCOMPARE(positions.size(), int(sizeof fields / sizeof *fields));  // EH, H, L, EL each their own
        QCOMPARE(original.mid(b.posGD[12], 3), QByteArray("GDC"));
        QCOMPARE(original.mid(b.posGY[12], 3), QByteArray("GYC"));
        QCOMPARE(original.mid(b.posALR, 3), QByteArray("ALR"));
        QCOMPARE(original.mid(b.posAlarmColour[4], 18), QByteArray("0.99 0.99 0.995 rg"));
        QCOMPARE(int(b.graphHeight), 312);
        QCOMPARE(int(b.graphX), 100);
        // 250 - 312 = -62, so the 16-bit origin has to be read as signed; read as unsigned it
        // would be 65474.
        QCOMPARE(qint16(quint16(b.graphOriginY)), qint16(250 - 312));
        // The stored offset points at the digits of y, four characters into the marker, past a
        // three-digit x and a blank. The alarm line offsets below follow the same rule, with y
        // values such as 249 three digits wide.
        QCOMPARE(original.mid(b.graphStartPos - 4, d.markerCurve.size()), d.markerCurve.toLatin1());
        QCOMPARE(int(b.histBarLength), 60);
        QCOMPARE(original.mid(b.bookmarkPos, d.markerBookmark.size()), d.markerBookmark.toLatin1());
        QCOMPARE(original.mid(b.alarmLinePos[0] - 4, 9), QByteArray("100 249 m"));
        QCOMPARE(original.mid(b.alarmLinePos[3] - 4, 9), QByteArray("100 246 m"));
        QCOMPARE(int(b.alarmLineWidth[0]), 3);
    }

    // An escape such as \351 takes four characters and the letter only one, so three blanks per
    // escape go in before the closing bracket; the two escapes on page 1 give six. Whatever
    // follows the bracket keeps its offset.
    void accentedEscapes()
    {
        LoggerPdfSample sample;
        sample.withImage = true;
        sample.humidityPage = true;
        sample.extraPage1Text = QString::fromLatin1("R\xE9sum\xE9");
        sample.extraPage2Text = QString::fromLatin1("Pr\xE9vu");
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        Cv7Lcd d;
        prepare(d, sample, 10);
        d.LocatePdfField(path());
        const QByteArray written = readFile(path());
        QCOMPARE(written.size(), original.size());
        // The escape becomes the letter and three blanks before the string's end.
        QVERIFY(written.contains("(R\xE9sum\xE9      )"));
        // After the image object the escape stays.
        QVERIFY(written.contains("(Pr\\351vu)"));
        // The expected literal is split before the b, because b is a hexadecimal digit and would
        // otherwise be read as part of the \x escape.
        QCOMPARE(Cv7Lcd::ReplaceCharInText("(a\\351b) x", "\\351", QString(QChar(0xE9)), -1),
                 QString::fromLatin1("(a\xE9" "b   ) x"));
    }

    // Labels are searched as the application's language writes them, in the context
    // "QObject", by the Latin rule; in Chinese and Japanese, whose templates carry the
    // English labels, in English.
    void translatedLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("German") << 3 << QByteArray("Batterie: xx005");
        QTest::newRow("Chinese") << 0 << QByteArray("Battery: xx005");
        QTest::newRow("Japanese") << 9 << QByteArray("Battery: xx005");
    }
    void translatedLabels()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, field);
        LoggerPdfSample sample;
        // The page has its English "Battery: xx005" as well, so both labels are present and the
        // offset found tells which one was searched for.
        sample.extraPage1Text = QStringLiteral("Batterie: xx005");
        QVERIFY(sample.write(path()));
        const QByteArray original = readFile(path());
        GermanBattery german;
        QCoreApplication::installTranslator(&german);
        Cv7Lcd d;
        d.settings.language = language;
        prepare(d, sample, 10);
        // The result is checked only after the translator is removed, since a failing QVERIFY
        // leaves the slot at once.
        const bool located = d.LocatePdfField(path());
        QCoreApplication::removeTranslator(&german);
        QVERIFY(located);
        QCOMPARE(int(d.image.pdf.posBattery), original.indexOf(field) + field.indexOf("xx"));
    }

    void withoutTripLimitTripsRemainingStays()
    {
        LoggerPdfSample sample;
        QVERIFY(sample.write(path()));
        Cv7Lcd d;
        prepare(d, sample, 0xFFFF);
        // 1234 and 7 are set beforehand, so finding them unchanged shows that the field is skipped
        // without a limit. Its placeholder stays in the text too, and the call still succeeds.
        d.image.pdf.posTripsRemaining = 1234;
        d.image.pdf.lenTripsRemaining = 7;
        QVERIFY(d.LocatePdfField(path()));
        QCOMPARE(int(d.image.pdf.posTripsRemaining), 1234);
        QCOMPARE(int(d.image.pdf.lenTripsRemaining), 7);
        QVERIFY(readFile(path()).contains("(Trips Remaining: xx005)"));
    }

    void missingItemsFail_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("label missing") << 0;
        QTest::newRow("curve marker missing") << 1;
        QTest::newRow("bookmark marker missing") << 2;
    }
    void missingItemsFail()
    {
        QFETCH(int, what);
        LoggerPdfSample sample;
        // Row 0 drops the label while tripMax is 10, so the locator still looks for it. The empty
        // marker of row 2 has to count as missing, although a plain indexOf finds an empty string
        // at offset 0.
        sample.withTripLimit = what != 0;
        QVERIFY(sample.write(path()));
        Cv7Lcd d;
        prepare(d, sample, 10);
        if (what == 1)
            d.markerCurve = "9 9 m\n";
        if (what == 2)
            d.markerBookmark.clear();
        QVERIFY(!d.LocatePdfField(path()));
        // No field gets a failed search plus an offset; the others are still located.
        QVERIFY(what != 0 || d.image.pdf.posTripsRemaining == 0);
        QVERIFY(what != 1 || d.image.pdf.graphStartPos == 0);
        QVERIFY(what != 2 || d.image.pdf.bookmarkPos == 0);
        QVERIFY(d.image.pdf.posBattery != 0);
        QVERIFY(!d.LocatePdfField(testkit::home() + "/missing.pdf"));
    }

    // The plot has 600 columns, 0 to 599. With 1200 records a column covers two samples, column
    // 599 taking 1198 and 1199; with 300 records column 10 falls on sample 10 x 300 / 600 = 5.
    void graphColumns_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("high");  // sample that holds the column's highest value
        QTest::addColumn<bool>("inColumn");
        QTest::newRow("1200: column 599 covers 1199") << 1200 << 599 << 1199 << true;
        QTest::newRow("1200: column 599 covers 1198") << 1200 << 599 << 1198 << true;
        QTest::newRow("1200: 1197 is the column before") << 1200 << 599 << 1197 << false;
        QTest::newRow("300: one sample per column") << 300 << 10 << 5 << true;
    }
    void graphColumns()
    {
        QFETCH(int, records);
        QFETCH(int, column);
        QFETCH(int, high);
        QFETCH(bool, inColumn);
        Cv7Lcd d;
        d.PopulateNewLog();
        d.image.nbRec = quint16(records);
        d.image.pdf.graphHeight = quint16(312);
        d.graphYMin = 0, d.graphYMax = 60, d.graphYStep = 5;
        loggerStruct rec;
        rec.yData = {QList<double>()};
        for (int i = 0; i < records; ++i)
            rec.yData[0] << (i == high ? 30.0 : 0.0);
        // One sample is 30 and the rest are 0, so a column covering it has to return the height of
        // its highest sample, 30 / 60 x 312 = 156. In a column without it the height is 0.
        QCOMPARE(d.GetDataForGraph(&rec, column), inColumn ? 156 : 0);
        d.graphYMax = d.graphYMin;  // no range: no height, no division by zero
        QCOMPARE(d.GetDataForGraph(&rec, column), 0);
    }

    // The scale has twelve steps: -40 to 80 in tens when nothing is recorded. For 2.10 to 7.90 the
    // centre is 5, and six steps of 1 to either side give -1 to 11. On that scale 5.00 stands (5 +
    // 1) / 12 x 312 = 156 high.
    void scaleAndHeights()
    {
        Cv7Lcd d;
        d.PopulateNewLog();
        d.image.nbRec = quint16(0);
        d.CalculateGraphPdf();  // nothing recorded: the sensor range
        QCOMPARE(d.graphYMin, -40);
        QCOMPARE(d.graphYMax, 80);
        QCOMPARE(d.graphYStep, 10);
        d.image.nbRec = quint16(10);
        d.image.intTemp.min = qint16(210);
        d.image.intTemp.max = qint16(790);
        d.CalculateGraphPdf();  // 2 to 8 degrees: twelve steps of 1 around the centre
        QCOMPARE(d.graphYMin, -1);
        QCOMPARE(d.graphYMax, 11);
        QCOMPARE(d.graphYStep, 1);
        d.image.pdf.graphHeight = quint16(312);
        QCOMPARE(d.Val2Graph(500), 156);
        d.image.status |= v7LcdStatus::FixedGraphRange;
        d.CalculateGraphPdf();
        QCOMPARE(d.graphYMin, -40);
        d.settings.modeCelsius = false;
        d.graphYMin = 32, d.graphYMax = 104, d.graphYStep = 6;
        // The argument is in hundredths of a degree Celsius whatever the unit of the scale: 2500
        // is 77 degrees Fahrenheit, and (77 - 32) / 72 x 312 = 195.
        QCOMPARE(d.Val2Graph(2500), 195);
        QCOMPARE(d.Val2GraphBookmark(2500), 195);
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
        // The argument counts twelfths of the recording's span, so 6 is its middle and 12 its end.
        QCOMPARE(d.CalculateGraphDateTime(6), QDateTime(QDate(2025, 1, 1), QTime(6, 0)));
        QCOMPARE(d.CalculateGraphDateTime(12), QDateTime(QDate(2025, 1, 1), QTime(12, 0)));
        // A span whose seconds times 12 pass the int range.
        const QDateTime first(QDate(2001, 1, 1), QTime(0, 0)), last(QDate(2099, 1, 1), QTime(0, 0));
        // These 98 years are about 3.09 thousand million seconds, already more than a 32-bit int
        // holds before the multiplication, so the whole calculation needs 64 bits.
        d.image.recStartRtcc = d.DateTimeControl2Rtcc(first);
        d.image.recStopRtcc = d.DateTimeControl2Rtcc(last);
        QCOMPARE(d.CalculateGraphDateTime(12), last);
        QCOMPARE(d.CalculateGraphDateTime(6), first.addSecs(first.secsTo(last) / 2));
    }

    // A bar covers half a scale step, counted from graphYMin: 2.2 and 2.3 fall into bin 4 (2.0 to
    // 2.5) and 5.1 into bin 10 (5.0 to 5.5). The fullest bin gets the whole histBarLength of 60
    // and the others their share of it, here 1 / 2 x 60 = 30. The 99.0 lies off the scale and
    // changes neither bar.
    void histogram()
    {
        Cv7Lcd d;
        d.PopulateNewLog();
        d.image.nbRec = quint16(4);
        d.image.pdf.histBarLength = quint16(60);
        d.graphYMin = 0, d.graphYMax = 12, d.graphYStep = 1;
        loggerStruct rec;
        rec.yData = {QList<double>{2.2, 2.3, 5.1, 99.0}};
        d.CreateHistPdf(&rec);
        QCOMPARE(d.histBins[4], 60);
        QCOMPARE(d.histBins[10], 30);
        QCOMPARE(d.histMaxText, QString("Max. #2"));
        QCOMPARE(d.histRangeText, QString("+2.0/+2.5\\C"));
        d.graphYStep = 0;  // no step: no bars, no division by zero
        d.CreateHistPdf(&rec);
        QCOMPARE(d.histBins[4], 0);
        d.image.nbRec = quint16(0);
        d.CreateHistPdf(&rec);
        QCOMPARE(d.histRangeText, QString(" "));
    }

    // The volume tool's single-sensor logger: the real template located by this driver
    // and filled as the firmware does is a sound PDF showing the values by their labels.
    void filledVolumePdf()
    {
        LoggerVolume::Params p;
        p.label = "v7Lcd";
        p.model = "Solvan";
        p.serial = "LS123456";
        p.hardware = 4;
        p.firmware = 3;
        p.start = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
        p.temperatures = {-18.0, -17.5, -16.25};
        const QString data = LoggerVolume::layOut(testkit::volumes(), p);
        QVERIFY(!data.isEmpty());
        QString error;
        // The template has to be in place before LoadFromLogger, which locates its fields; the
        // non-zero posMaximum afterwards shows that it did.
        QVERIFY2(LoggerPdfFiller::installTemplate(data, &error), qPrintable(error));
        Cv7Lcd d;
        QVERIFY(d.LoadFromLogger(data));
        QVERIFY(d.image.pdf.posMaximum != 0);
        const QString pdf = QFileInfo(data).path() + "/LS123456.PDF";
        QCOMPARE(quint32(d.image.pdfSize), quint32(QFileInfo(pdf).size()));
        const QByteArray before = readFile(pdf);
        QVERIFY(!before.contains("xx0000000012"));
        QVERIFY(pdfreadback::info(pdf).contains(CPdfFieldLocator::producerText().trimmed()));

        // An alarm triggered on H: its disc and the alarm text take their colours.
        d.image.intTemp.alarm = quint16(d.image.intTemp.alarm | 0x0200 | 0x0002);
        // With H at -17.00 only the last sample, -16.25, lies above it. Save2Logger must run
        // before the tool, a separate process that is given the folder and cannot see this
        // driver's memory.
        d.image.intTemp.threshold[1] = qint16(-1700);
        QVERIFY(d.Save2Logger(data));
        QProcess tool;
        tool.start(testkit::builtProgram("loggervolume"),
                   {"fill", QFileInfo(data).path(), "--clock", "2025-03-13T08:00:05"});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QByteArray after = readFile(pdf);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QString text = pdfreadback::text(pdf);
        const QList<QPair<QString, QString>> pairs = {{"Maximum Temperature:", "-16.25"},
                                                      {"Minimum Temperature:", "-18.00"},
                                                      {"File Created at:", "13/03/25 08:00:05"},
                                                      {"Total Records:", "3"},
                                                      {"Started Time:", "12/03/25 10:00:00"}};
        for (const auto& pair : pairs) {
            // Whitespace of whatever width may lie between label and value in the extracted text;
            // escape() keeps the dot in -16.25 from matching other characters.
            const QRegularExpression beside(QRegularExpression::escape(pair.first) + "\\s+" +
                                            QRegularExpression::escape(pair.second));
            QVERIFY2(text.contains(beside), qPrintable(pair.first + "\n" + text));
        }
        QVERIFY(text.contains("ALARM"));
        QVERIFY2(!text.contains("xx") && !text.contains("GT0"), qPrintable(text));
        QVERIFY(after.contains("0.9 0 0 rg        "));
        // Index 1 is H. Its new colour has 10 characters and is padded with 8 blanks to the 18 of
        // the text it replaces, while index 0 keeps its near-white.
        QCOMPARE(after.mid(d.image.pdf.posAlarmColour[1], 18), QByteArray("0.9 0 0 rg        "));
        QCOMPARE(after.mid(d.image.pdf.posAlarmColour[0], 18), QByteArray("0.99 0.99 0.991 rg"));
        // The H line moved to its threshold.
        // The curve rises from the first sample to the last, inside the plot.
        const int origin = d.image.pdf.graphOriginY;
        // A point of the curve takes 10 characters: three for x, a blank, three for y, a blank,
        // the operator and a line end. graphStartPos is at the first y, so the last of the 600 is
        // 10 x 599 further on.
        const int first = after.mid(d.image.pdf.graphStartPos, 3).trimmed().toInt();
        const int last = after.mid(d.image.pdf.graphStartPos + 10 * 599, 3).trimmed().toInt();
        QVERIFY2(origin <= first && first < last && last <= origin + 312, qPrintable(QString("%1 %2").arg(first).arg(last)));
        QCOMPARE(after.mid(d.image.pdf.graphStartPos + 10 * 599 + 3, 3), QByteArray(" l\n"));
        // The extremes of the three samples are set by hand so that CalculateGraphPdf gives the
        // scale of the filled PDF; the Val2Graph check of the H line below depends on it.
        d.image.intTemp.min = qint16(-1800);
        d.image.intTemp.max = qint16(-1625);
        d.CalculateGraphPdf();
        // The histogram bars at their lengths: the fullest class only at 60.
        QCOMPARE(before.count("-60 10 re\n"), 24);
        QVERIFY(after.count("-60 10 re\n") >= 1 && after.count("-60 10 re\n") < 24);
        QCOMPARE(after.count(" 10 re\n"), before.count(" 10 re\n"));
        QCOMPARE(after.mid(d.image.pdf.alarmLinePos[1], 3), QByteArray::number(origin + d.Val2Graph(-1700)));
        // The creation time is asked for by the path of the data file, not of the PDF, and equals
        // the clock passed to the fill tool.
        QCOMPARE(d.ExtractDateTimeFromPdf(data), QDateTime(QDate(2025, 3, 13), QTime(8, 0, 5)));
    }
};
BRELVANA_TEST(TestV7LcdPdf)
#include "tst_v7lcdpdf.moc"
