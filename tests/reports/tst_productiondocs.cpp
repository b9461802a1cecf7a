// The production document page with the quality and the heat-treatment reports, from
// recordings decoded by the real drivers off laid-out volumes; read back with qpdf,
// pdftotext and the content reader.
#include "../presentation/tablefixture.h"
#include "clock.h"
#include "pdffixture.h"
#include "settingstruct.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using pdfreadback::TextRun;

// Returns n values that cycle through five steps, 20.0, 20.5, 21.0, 21.5 and 22.0. For i = 7, 7 %
// 5 = 2 gives 21.0, so a recording of 40 runs through the cycle eight times.
QVector<double> temperatures(int n)
{
    QVector<double> t;
    for (int i = 0; i < n; ++i)
        t << 20.0 + (i % 5) * 0.5;
    return t;
}

// A recording of the family: "lcd", "lcdmu" or "mu".
int addRecording(TableFixture& f, const QString& family, const QString& model = QString())
{
    // Each family has its own add call on the fixture. The returned index is used for
    // f.app.loggerList and for the setU8, setU16 and setU32 calls that patch the image. An empty
    // model picks the plain name of the family.
    if (family == "lcd")
        return f.addSingleSensor(TableFixture::recording(model.isEmpty() ? "v7Lcd" : model, temperatures(40)));
    if (family == "mu")
        return f.addMultiUse(TableFixture::recording(model.isEmpty() ? "v7Mu" : model, temperatures(40)));
    // Any family other than "lcd" and "mu" ends here, so a misspelt name would be tested as
    // "lcdmu".
    return f.add(TableFixture::recording(model.isEmpty() ? "v7LcdMu" : model, temperatures(40)));
}

// The value of the configuration line that begins with label.
QString valueOf(const QStringList& lines, const QString& label)
{
    // The first line with the label wins. section(…, 1) keeps everything after the first bar,
    // later bars included, and mid(1) drops the one separator character behind the bar. Nothing is
    // trimmed, so trailing spaces count in the expected values.
    for (const QString& line : lines)
        if (line.startsWith(label))
            return line.section(QLatin1Char('|'), 1).mid(1);
    // Keeps a missing label apart from a label with an empty value, which comes back as an empty
    // string.
    return QStringLiteral("<none>");
}

QList<QList<int>> linkRects(const QByteArray& qdf)
{
    QList<QList<int>> out;
    // Matches the four numbers of a /Rect array with any white space between them, line breaks
    // included, so the layout of the array in the QDF text does not matter.
    static const QRegularExpression rect("/Rect \\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]");
    for (auto it = rect.globalMatch(QString::fromLatin1(qdf)); it.hasNext();) {
        const auto m = it.next();
        // toInt accepts whole numbers only. A coordinate with a fraction would come out as 0, so
        // the expected rectangles must have integer corners.
        out.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()});
    }
    return out;
}

// The caption under the logo stays under it (35 to 120), left of the configuration
// box at x 135.
bool captionUnderTheLogo(const QString& path)
{
    QList<pdfreadback::Word> caption;
    for (const pdfreadback::Word& w : pdfreadback::words(path))
        if (w.text.contains("brelvana"))
            caption << w;
    // The caption must be exactly one word: a second copy, a caption split in two or extra
    // characters joined to it all fail, as does a word that sticks out of 35 to 120.
    if (caption.size() != 1 || caption[0].text != "www.brelvana.com" || caption[0].xMin < 35 || caption[0].xMax > 120) {
        // Logs what was found, since the caller's QVERIFY would only report false. No output means
        // that no word held the name at all.
        for (const pdfreadback::Word& w : caption)
            qWarning("caption %s from %g to %g", qPrintable(w.text), w.xMin, w.xMax);
        return false;
    }
    return true;
}

// One production-log line of fifteen comma-separated fields: the test time and date come first,
// the template path is the sixth, then four Yes or - answers, the logger's time, the sensor
// readings, and the success word last. qualityLines_data makes its variants by replacing exact
// pieces of this text, and a replace that finds nothing changes nothing, so edit both together.
const QString kRecord = QStringLiteral(
    "14:03:22 10/12/2026,v7LcdMuH,H1234567,Demo,6.03,/home/x/templates/T1.pdf,Yes,-,Yes,-,14:01:00 10/12/2026,"
    "T=23.45 H=45.60 OK,3.05,1.26.01,YES\r\n");

}  // namespace

// Each function ending in _data fills the rows for the test of the same name, which QtTest runs
// once per row. QFETCH finds a column by its name and type, so a renamed or retyped column must
// change in both. Tests that need a recording build their own TableFixture, so bytes patched in
// one row do not reach the next.
class TestProductionDocs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. The "File Created" titles expect this moment as 26/12/10
    // 14:05:06, so a new pinned time means new titles in both report tests.
    void initTestCase() { Clock::pin(QDateTime(QDate(2026, 12, 10), QTime(14, 5, 6))); }

    // One image field set at its family's offset, read back on the configuration line.
    void configurationLines_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // The battery word starts right after the one-byte time zone. Both lie 42 bytes further on
        // in the multi-use image: 287 + 42 = 329.
        const struct {
            const char* family;
            int zone, battery;
        } families[] = {{"lcd", 287, 288}, {"lcdmu", 287, 288}, {"mu", 329, 330}};
        // The texts end in a space, and valueOf keeps it, so the space is part of what is
        // compared.
        const struct {
            int zone;
            const char* text;
        } zones[] = {{0x00, "GMT:+0 "}, {0x52, "GMT:+530 "}, {0x5E, "GMT:-530 DST "}, {0x84, "GMT:-8 "}};
        for (const auto& z : zones)
            QTest::addRow("zone %02X", z.zone) << "lcdmu" << 287 << 1 << z.zone << "Time Zone" << z.text;
        QTest::addRow("zone, multi-use") << "mu" << 329 << 1 << 0x52 << "Time Zone" << "GMT:+530 ";
        // The stored word is hundredths of a volt, so 305 reads 3.05V. The percentage depends on
        // the family: 280 gives 50% in the lcd column and 71% in the lcdmu one. It is padded to
        // three places, stays at 100% for 305 and does not go below 0%.
        const struct {
            int v;
            const char* lcd;
            const char* lcdmu;
        } batteries[] = {{305, "3.05V - 100%", "3.05V - 100%"},
                         {280, "2.80V -  50%", "2.80V -  71%"},
                         {259, "2.59V -   0%", "2.59V -  41%"},
                         {229, "2.29V -   0%", "2.29V -   0%"}};
        // Four voltages by three families make twelve rows. The multi-use family shares the
        // expected percentages of the single-sensor one.
        for (const auto& b : batteries)
            for (const auto& fam : families)
                QTest::addRow("battery %d %s", b.v, fam.family)
                    << fam.family << fam.battery << 2 << b.v << "Battery:"
                    << (QString(fam.family) == "lcdmu" ? b.lcdmu : b.lcd);
        // 0xFFFF in the trip limit stands for no limit, and the line then shows a word instead of
        // a count.
        QTest::addRow("trips unlimited") << "lcdmu" << 6 << 2 << 0xFFFF << "Trips Remaining:" << "Multiple";
        QTest::addRow("trips unlimited, multi-use") << "mu" << 6 << 2 << 0xFFFF << "Trips Remaining:" << "Multiple";
        // The limit of 10 goes to offset 6 and the test body stores 3 at offset 4, so 10 - 3
        // leaves 7.
        QTest::addRow("trips 10 at 3") << "lcd" << 6 << 2 << 10 << "Trips Remaining:" << "7";
        // Intervals under a minute are shown in seconds, from 60 on as hh:mm:ss, and a full day
        // adds a day count: 86400 gives 01d 00:00:00.
        const struct {
            int seconds;
            const char* text;
        } intervals[] = {{60, "00:01:00"}, {30, "30 sec"}, {0, "0 sec"}, {86400, "01d 00:00:00"}};
        for (const auto& i : intervals)
            QTest::addRow("interval %d", i.seconds) << "mu" << 12 << 4 << i.seconds << "Sampling Rate:" << i.text;
        QTest::addRow("start delay") << "lcd" << 16 << 4 << 30 << "Start Delay:" << "30 sec";
        // Only the upper limit comes from the row. The -40 is written by the test body for every
        // row.
        QTest::addRow("range") << "lcdmu" << 76 << 2 << 85 << "Temp. Range:" << "-40 to +85°C";
        // The word count at offset 64 is divided by the words per record: 100 / 2 = 50. The
        // single-sensor row below has the same two words set and still expects 100, so that family
        // must not divide.
        QTest::addRow("records, two words") << "lcdmu" << 64 << 2 << 100 << "Total Records:" << "50";
        QTest::addRow("records, single-sensor") << "lcd" << 64 << 2 << 100 << "Total Records:" << "100";
        QTest::addRow("start not programmed") << "lcd" << 8 << 1 << 0 << "Start Time:" << "Parameter not set";
    }
    void configurationLines()
    {
        QFETCH(QString, family);
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        TableFixture f;
        const int index = addRecording(f, family);
        QVERIFY(index >= 0);
        // The lower limit is a signed 16-bit value, stored through quint16 as two's complement:
        // -40 becomes 65496.
        f.setU16(index, 74, quint16(qint16(-40)));
        // Must be set before the lines are built, as it is the divisor for the record count.
        if (label == "Total Records:")
            f.app.loggerList[index].nbWordPerRec = 2;
        // The size column picks the width of the write. A wrong width would also overwrite the
        // neighbouring field, or leave half of the old value in place.
        if (size == 1)
            f.setU8(index, offset, quint8(value));
        else if (size == 2)
            f.setU16(index, offset, quint16(value));
        else
            f.setU32(index, offset, quint32(value));
        // The trips already used. The unlimited rows leave this word as the recording made it.
        if (label == "Trips Remaining:" && value != 0xFFFF)
            f.setU16(index, 4, 3);
        CPdf pdf(&f.app);
        const QStringList lines = pdf.ProductionConfigurationLines(&f.app.loggerList[index]);
        // The number of lines is the same for all three families, also where a value is empty or
        // not set.
        QCOMPARE(lines.size(), 16);
        QCOMPARE(valueOf(lines, label), expected);
    }

    // Fahrenheit limits truncate toward zero; no words per record gives no record count.
    void fahrenheitAndEmptyRecords()
    {
        TableFixture f;
        f.app.setting.modeCelsius = false;
        const int index = addRecording(f, "lcdmu");
        // -22°C is -39.6 + 32 = -7.6°F, and truncation gives -7 where rounding would give -8. The
        // upper limit has no fraction: 85°C is 153 + 32 = 185°F.
        f.setU16(index, 74, quint16(qint16(-22)));
        f.setU16(index, 76, 85);
        f.app.loggerList[index].nbWordPerRec = 0;
        CPdf pdf(&f.app);
        const QStringList lines = pdf.ProductionConfigurationLines(&f.app.loggerList[index]);
        QCOMPARE(valueOf(lines, "Temp. Range:"), QString("-7 to +185°F"));
        QCOMPARE(valueOf(lines, "Total Records:"), QString());
        QCOMPARE(valueOf(lines, "Temp. Unit:"), QString("Fahrenheit"));
    }

    void deviceType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<QString>("expected");
        // Type 0x11 gives the same text whatever the name and the humidity bit say, so both are
        // set here to tempt it.
        QTest::newRow("single-sensor") << 0x11 << "v7LcdH" << true << "Single use Int.Temp.";
        // For type 0x12 the humidity bit decides first. Without it, the E in the name tells an
        // external sensor from an internal one.
        QTest::newRow("LCD humidity") << 0x12 << "v7LcdMuE" << true << "Multi-use Temp/Hum";
        QTest::newRow("LCD external") << 0x12 << "v7LcdMuE" << false << "Multi-use Ext.Temp.";
        QTest::newRow("LCD internal") << 0x12 << "v7LcdMu" << false << "Multi-use Int.Temp.";
        // For type 0x10 the high-temperature names win over the humidity bit, which is set in both
        // of these rows.
        QTest::newRow("mu HT") << 0x10 << "v7MuHT" << true << "Multi-use High Temp.";
        QTest::newRow("mu HR Peak T") << 0x10 << "Mu HR Peak T" << true << "Multi-use High Temp.";
        QTest::newRow("mu humidity") << 0x10 << "v7MuH" << true << "Multi-use Int.Temp/Hum";
        QTest::newRow("mu") << 0x10 << "v7Mu" << false << "Multi-use Int.Temp.";
        // A type 0x10 name without "Mu" is single use, and the humidity bit then adds no "/Hum".
        QTest::newRow("mu without Mu") << 0x10 << "v7" << true << "Single use Int.Temp.";
    }
    void deviceType()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, humidity);
        QFETCH(QString, expected);
        // Humidity is bit 26 of the third argument. The other bits stay clear, so the result
        // cannot come from them.
        QCOMPARE(CPdf::ProductionDeviceType(type, name, humidity ? 1u << 26 : 0), expected);
    }

    // Japanese year-first programmed start for the multi-sensor LCD logger only.
    void programmedStart()
    {
        TableFixture f;
        f.app.setting.language = 9;
        const int lcdmu = addRecording(f, "lcdmu");
        const int lcd = addRecording(f, "lcd");
        for (int i : {lcdmu, lcd}) {
            // Sets the bit for a programmed start and keeps the other bits of the byte. With the
            // whole byte at 0, the start line reads "Parameter not set", as a row of
            // configurationLines checks.
            f.setU8(i, 8, quint8(f.image(i)[8] | 0x08));
            // A valid clock record; the driver says which date it names.
            const quint8 rtcc[8] = {0x00, 0x05, 0x14, 0x04, 0x10, 0x12, 0x26, 0x00};
            // The start clock record takes the eight bytes from offset 24 to 31 in both images.
            for (int k = 0; k < 8; ++k)
                f.setU8(i, 24 + k, rtcc[k]);
        }
        CPdf pdf(&f.app);
        const QString a = valueOf(pdf.ProductionConfigurationLines(&f.app.loggerList[lcdmu]), "Start Time:");
        const QString b = valueOf(pdf.ProductionConfigurationLines(&f.app.loggerList[lcd]), "Start Time:");
        const loggerStruct& mu = f.app.loggerList[lcdmu];
        const loggerStruct& single = f.app.loggerList[lcd];
        // The expected date comes from the driver's own conversion, so this test pins the order of
        // the parts and not the decoding of the clock bytes.
        const QDateTime at = mu.m_v7LcdMu->Rtcc2DateTimeControl(mu.m_v7LcdMu->image.startRtcc);
        // An invalid date turns into an empty string, and an empty line value would then match it
        // for the wrong reason.
        QVERIFY(at.isValid());
        QCOMPARE(a, at.toString("yy/MM/dd hh:mm"));
        QCOMPARE(b, single.m_v7Lcd->Rtcc2DateTimeControl(single.m_v7Lcd->image.startRtcc).toString("dd/MM/yy hh:mm"));
    }

    // The quality report's lines from a production-log record.
    void qualityLines_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("words");
        QTest::addColumn<QStringList>("expected");
        // The only row that lists all ten lines, so it is compared exactly. The left column
        // follows the record, with the template cut to its file name. The right column turns the
        // one word YES into eight times Pass, and the last two lines hold the readings.
        QTest::newRow("two channels") << kRecord << 2
                                      << QStringList{"Test Date:\t|\t10/12/2026\t|\tLCD:\t|\tPass",
                                                     "Test Time:\t|\t14:03:22\t|\tPDF:\t|\tPass",
                                                     "Template:\t|\tT1.pdf\t|\tButtons:\t|\tPass",
                                                     "Turn OFF:\t|\tYes\t|\tBattery:\t|\tPass",
                                                     "Clean Cal.:\t|\t-\t|\tUSB:\t|\tPass",
                                                     "Accuracy Statement.:\t|\tYes\t|\tMemory:\t|\tPass",
                                                     "Double Check:\t|\t-\t|\tCurrent:\t|\tPass",
                                                     "Logger's time:\t|\t14:01:00 10/12/2026\t|\tRTC:\t|\tPass",
                                                     "\t|\t|\tTemperature:\t|\t23.45°C",
                                                     "\t|\t|\tHumidity:\t|\t45.60%RH"};
        QString oneChannel = kRecord;
        // With one word per record the humidity line is dropped, even though the record still has
        // H=45.60.
        QTest::newRow("one channel") << oneChannel << 1 << QStringList{"Temperature:\t|\t23.45°C"};
        QString tempOnly = kRecord;
        tempOnly.replace("T=23.45 H=45.60 OK", "T=23.45 OK");
        // Two words per record keep the humidity line. Without an H= reading only its unit is
        // left.
        QTest::newRow("temperature only") << tempOnly << 2 << QStringList{"Temperature:\t|\t23.45°C", "Humidity:\t|\t%RH"};
        QString error = kRecord;
        // The search is case-sensitive, so the "Yes" answers earlier in the record stay and only
        // the last field changes.
        error.replace(",YES", ",ERROR");
        QTest::newRow("error run") << error << 1 << QStringList{"LCD:\t|\tFail", "RTC:\t|\tFail"};
        QString noSuccess = kRecord;
        // Leaves the success field empty, followed by more empty fields. The result is then "-",
        // neither Pass nor Fail.
        noSuccess.replace(",YES\r\n", ",,,\r\n");
        QTest::newRow("success missing, trailing commas") << noSuccess << 1 << QStringList{"LCD:\t|\t-"};
        QString notSet = kRecord;
        notSet.replace("/home/x/templates/T1.pdf", "Configuration not set");
        // The closing bar in the expected text makes sure that nothing follows the phrase in its
        // column.
        QTest::newRow("no template") << notSet << 1 << QStringList{"Template:\t|\tConfiguration not set\t|"};
        // Four fields are too few for a report. The result is no lines at all, not a partly filled
        // list.
        QTest::newRow("short") << "14:03:22 10/12/2026,a,b,c" << 2 << QStringList();
        QTest::newRow("empty") << "" << 2 << QStringList();
    }
    void qualityLines()
    {
        QFETCH(QString, record);
        QFETCH(int, words);
        QFETCH(QStringList, expected);
        loggerStruct log;
        log.nbWordPerRec = quint32(words);
        // QualityLines needs no CPdf object or recording. Of the logger, this test sets only the
        // words per record.
        const QStringList lines = CPdf::QualityLines(&log, record);
        if (expected.isEmpty()) {
            QVERIFY(lines.isEmpty());
            return;
        }
        QCOMPARE(lines.size(), words >= 2 ? 10 : 9);
        // A list of ten is a full expectation. Shorter lists hold fragments that may appear
        // anywhere in the joined text, so they do not check the order.
        if (expected.size() == 10) {
            QCOMPARE(lines, expected);
            return;
        }
        const QString all = lines.join('\n');
        for (const QString& e : expected)
            QVERIFY2(all.contains(e), qPrintable(e + " in " + all));
        if (words < 2)
            QVERIFY(!all.contains("Humidity:"));
    }

    // The quality report of each family: page parts at their places, graph, sentence, logo.
    void qualityReport_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::newRow("single-sensor LCD") << "lcd" << "v7Lcd";
        QTest::newRow("multi-sensor LCD") << "lcdmu" << "v7LcdMuE";
        QTest::newRow("multi-use") << "mu" << "v7MuH";
    }
    void qualityReport()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        TableFixture f;
        const int index = addRecording(f, family, model);
        QVERIFY(index >= 0);
        CPdf pdf(&f.app);
        // The family is part of the file name, so the three rows do not overwrite each other's
        // output.
        const QString path = pdfPath("QualityReport_" + family);
        QVERIFY(pdf.CreateQualityReport(&f.app.loggerList[index], kRecord, path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        QVERIFY(pdfreadback::info(path).contains(QRegularExpression("Pages:\\s+1\n")));
        const QList<TextRun> runs = pdfreadback::textRuns(path);
        const auto title = pdfreadback::runsOf(runs, "Quality Report                 File Created at: 26/12/10 14:05:06");
        QCOMPARE(title.size(), 1);
        // The document box starts at x 357, and its text 4 to the right of that, at 361.
        QCOMPARE(QPointF(title[0].x, title[0].y), QPointF(361, 563));
        const auto conf = pdfreadback::runsOf(runs, "Specification & Configuration");
        QCOMPARE(conf.size(), 1);
        QCOMPARE(QPointF(conf[0].x, conf[0].y), QPointF(139, 563));
        // Columns of the document box at x + 4, + 114, + 224, + 314; line 0 at 554.
        QCOMPARE(pdfreadback::runsOf(runs, "Test Date:").value(0).x, 361.0);
        // value(0) gives a default-built run when the text is absent, so the comparison can fail
        // without indexing past the end. The columns work out as 357 + 114 = 471, 357 + 224 = 581
        // and 357 + 314 = 671.
        QCOMPARE(pdfreadback::runsOf(runs, "10/12/2026").value(0).x, 471.0);
        QCOMPARE(pdfreadback::runsOf(runs, "LCD:").value(0).x, 581.0);
        // One Pass for each of the eight checks, all from the single YES that ends kRecord.
        QCOMPARE(pdfreadback::runsOf(runs, "Pass").size(), 8);
        QCOMPARE(pdfreadback::runsOf(runs, "Pass").value(0).x, 671.0);
        QCOMPARE(pdfreadback::runsOf(runs, "Test Date:").value(0).y, 554.0);
        QCOMPARE(pdfreadback::runsOf(runs, "Description: Demo logger").size(), 1);
        const QByteArray sentence = "This " + model.toLatin1() + " with an accuracy of";
        bool found = false;
        // The beginning and the end must be in the same run, so a sentence wrapped or split into
        // several runs is not found.
        for (const TextRun& r : runs)
            if (r.text.startsWith(sentence) && r.text.endsWith("environmental chamber of Brelvana.")) {
                found = true;
                QCOMPARE(QPointF(r.x, r.y), QPointF(39, 32));
                QCOMPARE(r.font, QString("Times-Italic"));
            }
        QVERIFY(found);
        const QString text = pdfreadback::text(path);
        QVERIFY(text.contains("1.26.01 Admin"));
        QVERIFY(text.contains("www.brelvana.com"));
        QVERIFY(captionUnderTheLogo(path));
        // The logo's link and the vertical rules of the document box.
        const QByteArray c = pdfreadback::pageContents(path).value(0);
        // Compares the drawing operators as text, so their order, the number format and the line
        // breaks all matter, not just the shape.
        QVERIFY(c.contains("45 572 m\n75 572 l\n35 512 l\n115 512 l\nS"));
        // The first three rules stand 4 left of the text columns at 471, 581 and 671. The last, at
        // 757, is the right edge of the box, 357 + 400.
        for (int x : {467, 577, 667, 757})
            QVERIFY2(c.contains(QString("%1 561 m\n%1 430 l").arg(x).toLatin1()), qPrintable(QString::number(x)));
        QVERIFY(linkRects(pdfreadback::qdf(path)).contains(QList<int>{25, 482, 130, 582}));
    }

    // The heat report: fifteen lines without a column rule, the blue link line and its band.
    void heatReport_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("record") << kRecord;
        // The heat report does not depend on the record: the same text and places are expected
        // with an empty one.
        QTest::newRow("empty") << QString();
    }
    void heatReport()
    {
        QFETCH(QString, record);
        TableFixture f;
        const int index = addRecording(f, "lcdmu");
        CPdf pdf(&f.app);
        const QString path = pdfPath("heat");
        QVERIFY(pdf.CreateHeatReport(&f.app.loggerList[index], record, path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QList<TextRun> runs = pdfreadback::textRuns(path);
        QCOMPARE(pdfreadback::runsOf(runs, "Quelvo Virus Heat Treat Protocol    File Created: 26/12/10 14:05:06").size(),
                 1);
        const auto first = pdfreadback::runsOf(
            runs, "We are conscious of the global hardships this pandemic has caused and so we have");
        QCOMPARE(first.size(), 1);
        QCOMPARE(QPointF(first[0].x, first[0].y), QPointF(361, 554));
        const auto last = pdfreadback::runsOf(runs, "Heat Treatment has been performed for the affirmed batch of loggers.");
        // Fifteen lines at 8 points each: 554 - 14 * 8 = 442.
        QCOMPARE(last.value(0).y, 442.0);
        // The literal is split after each \xb0 because a hex escape takes in all hex digits that
        // follow, and F and C are such digits.
        QCOMPARE(pdfreadback::runsOf(runs, "167\xb0" "F [75\xb0" "C] we will be implementing a heat treatment to every batch of loggers")
                     .size(),
                 1);
        const auto link = pdfreadback::runsOf(runs, "Cleaning to Prevent the Flu");
        QCOMPARE(link.size(), 1);
        // The link is the seventh line: 554 - 6 * 8 = 506.
        QCOMPARE(QPointF(link[0].x, link[0].y), QPointF(361, 506));
        QCOMPARE(QColor::fromRgbF(link[0].r, link[0].g, link[0].b), QColor(Qt::blue));
        QCOMPARE(link[0].font, QString("Courier"));
        const QByteArray qdf = pdfreadback::qdf(path);
        // The clickable band spans the whole box, 357 to 757, and is one line high, from 2 below
        // the baseline at 506 to 6 above it.
        QVERIFY(linkRects(qdf).contains(QList<int>{357, 504, 757, 512}));
        QVERIFY(captionUnderTheLogo(path));
        QVERIFY(qdf.contains("(https://www.cdc.gov/flu/resource-center/images/multi-language-pdfs/"
                             "contamination_cleaning_english_508.pdf)"));
        // No rule inside the document box.
        const QByteArray c = pdfreadback::pageContents(path).value(0);
        // Looks for a line starting at the top of the box with x from 360 to 749. That covers the
        // column rules of the quality report at 467, 577 and 667, and leaves out the edges at 357
        // and 757.
        QVERIFY(!QRegularExpression("\n(3[6-9]\\d|[4-6]\\d\\d|7[0-4]\\d) 561 m\n").match(QString::fromLatin1(c)).hasMatch());
    }

    // Another device type: an empty configuration box, no graph; the rest as usual.
    void otherDeviceType()
    {
        TableFixture f;
        // A bare logger with no recording behind it. Its type is none of the 0x10, 0x11 and 0x12
        // used in deviceType, so the report has to be built without a decoded image.
        loggerStruct log;
        log.loggerType = 0x21;
        log.strName = "kPod";
        CPdf pdf(&f.app);
        const QString path = pdfPath("other");
        QVERIFY(pdf.CreateHeatReport(&log, QString(), path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QList<TextRun> runs = pdfreadback::textRuns(path);
        QCOMPARE(pdfreadback::runsOf(runs, "Device Name:").size(), 0);
        // The heading is still drawn, so the box itself stays and only its lines are gone.
        QCOMPARE(pdfreadback::runsOf(runs, "Specification & Configuration").size(), 1);
        QCOMPARE(pdfreadback::runsOf(runs, "Cleaning to Prevent the Flu").size(), 1);
        bool graph = false;
        // The "Description:" text goes with the graph, as in qualityReport, so its absence shows
        // that no graph was drawn.
        for (const TextRun& r : runs)
            graph = graph || r.text.startsWith("Description:");
        QVERIFY(!graph);
    }

    // Chinese: the full reports' CJK fonts are loaded so phrase codes show.
    void chinese()
    {
        TableFixture f;
        // Must be set before the report is created, since the language decides which fonts are
        // loaded.
        f.app.setting.language = 0;
        const int index = addRecording(f, "lcdmu");
        CPdf pdf(&f.app);
        const QString path = pdfPath("chinese");
        QVERIFY(pdf.CreateQualityReport(&f.app.loggerList[index], kRecord, path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        // GBK-EUC-H is the predefined PDF encoding for horizontal Simplified Chinese text. Its
        // name appears in the file only if a font that uses it was written.
        QVERIFY(pdfreadback::qdf(path).contains("GBK-EUC-H"));
    }

    // Unwritable path: false and no file; a folder with a non-Latin-1 name works.
    void saving()
    {
        TableFixture f;
        const int index = addRecording(f, "lcd");
        CPdf pdf(&f.app);
        // The parent folders do not exist, and the report calls are expected to fail rather than
        // create them.
        const QString missing = testkit::home() + "/no/such/QualityReport.pdf";
        QVERIFY(!pdf.CreateQualityReport(&f.app.loggerList[index], kRecord, missing));
        QVERIFY(!pdf.CreateHeatReport(&f.app.loggerList[index], kRecord, missing));
        QVERIFY(!QFile::exists(missing));
        // These characters have no Latin-1 form, so a path narrowed to Latin-1 on its way to the
        // file would miss this folder.
        const QString folder = testkit::home() + QStringLiteral("/報告");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(pdf.CreateHeatReport(&f.app.loggerList[index], kRecord, folder + "/Heat.pdf"));
        QCOMPARE(pdfreadback::qpdfCheck(folder + "/Heat.pdf"), 0);
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file. Without
// it the meta-object code would be missing at link time.
BRELVANA_TEST(TestProductionDocs)
#include "tst_productiondocs.moc"
