/*
 * Checks the PDF template that CPdf::Create_v7MuPdf() writes for a multi-use logger, by reading
 * the saved file back. A Setup goes through image() into raw image bytes, recordOf() copies these
 * into a Cv7Mu and points a loggerStruct at it, and writeTemplate() draws the file and collects
 * its bytes, text runs and page contents in a Written. The Cv7Mu is shared state: drawing leaves
 * marker curves in it, and LocatePdfField() leaves the field positions in its image. So
 * roundTrip() must write, then locate, then fill, with the same driver object throughout.
 */
#include "clock.h"
#include "cmainapp.h"
#include "cpdfv7muvariant.h"
#include "cv7mu.h"
#include "imagebuilder.h"
#include "loggerpdffiller.h"
#include "templatefixture.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>

namespace {

// What a test varies of a freshly configured multi-use logger's image.
struct Setup {
    // The tests use bit 24 alone for temperature, bits 24 and 26 (0x05000000) for humidity, and
    // bit 25 (0x02000000) for high temperature. Bits 25 and 26 are the ones roundTrip() tests
    // before it looks for a second page.
    quint32 status = 0x01000000;  // temperature channel
    // 0xFFFF stands for no limit: the template then shows "Multiple" instead of the placeholder
    // xx005.
    quint16 tripMax = 10;
    quint8 hardware = 5;
    quint16 alarmWord = 0x000F;  // all four levels on, calibrated in the chamber
    // Matters together with status 0x02000000: variants() expects two pages when it is 4 and one
    // page when it is 0.
    quint8 sensor2 = 0;          // byte 148
    quint8 zone = 0x10;
    quint8 due[3] = {1, 1, 40};  // day, month, year - 2000
    // Goes into the loggerStruct and not into the image, so it can differ from name. With model
    // "v7MuHT" and name "v7MuX", variants() expects the accuracy sentence to say v7MuX.
    QByteArray model = "v7Mu";   // the recording's model name
    QByteArray name = "v7Mu";
    QByteArray serial = "23A1234";
    QByteArray description = "Room 12";
};

// Lays the fields out at fixed byte offsets. recordOf() copies the result over Cv7Mu's image as it
// stands, so a change to that structure's layout must be repeated in these offsets.
QByteArray image(const Setup& s)
{
    ImageBuilder b(784);
    // Bytes 2 and 3 and the letter at byte 328 come back together as the firmware version: 5, 4
    // and 'B' are read as "5.04B" in placeholders().
    b.u8(0, 0xAA).u8(1, 0x10).u8(2, s.hardware).u8(3, 4).u16(6, s.tripMax).u32(8, s.status);
    // The 60 at byte 12 is the sampling interval in seconds, shown as 00:01:00.
    b.u32(12, 60).u32(16, 0).u16(64, 0).u16(66, 32000).u16(68, 0x0004);
    // The alarm levels from byte 86 on are in hundredths of a degree: 3000 is drawn as +30.00.
    b.i16(74, -40).i16(76, 80).i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    // Two rows of four 16-bit values: k runs from 0 to 3, so the first row fills bytes 94 to 101
    // and the second 102 to 109, with no overlap.
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, s.alarmWord).u8(148, s.sensor2);
    // The humidity levels are in hundredths too: 8000 at byte 166 is the +80.00% that
    // secondPages() expects for EH.
    b.i16(154, 0).i16(156, 100).i16(166, 8000).i16(168, 7000).i16(170, 3000).i16(172, 2000).u16(198, 0x0003);
    b.u8(236, s.due[0]).u8(237, s.due[1]).u8(238, s.due[2]);
    // The three text fields adjoin: 244 + 17 = 261 and 261 + 17 = 278. None can be widened without
    // running into the next.
    b.text(244, 17, s.name).text(261, 17, s.serial).text(278, 33, s.description);
    b.u8(328, 'B').u8(329, s.zone);
    return b.bytes();
}

// What one run of writeTemplate() left behind. When ok is false, runs and pages stay empty, so a
// test must check ok before it indexes them. Runs number their pages from 1, while the pages list
// counts from 0.
struct Written {
    bool ok = false;
    QString path;
    QByteArray bytes;
    QList<pdfreadback::TextRun> runs;
    QList<QByteArray> pages;
};

// The record holds a pointer to d, not a copy, so d must outlive it. Calling this again with the
// same d overwrites the whole image, including any field positions located before.
loggerStruct recordOf(Cv7Mu& d, const Setup& s)
{
    const QByteArray bytes = image(s);
    // Reads sizeof d.image bytes whatever the builder holds, so the 784 bytes made in image() must
    // not be fewer than that.
    std::memcpy(&d.image, bytes.constData(), sizeof d.image);
    loggerStruct log;
    log.loggerType = 16;
    log.m_v7Mu = &d;
    log.status = s.status;
    log.strName = QString::fromLatin1(s.model);
    log.strSerialImage = QString::fromLatin1(s.serial);
    return log;
}

// Writes the template of a logger with this image, through a driver as configuring does.
Written writeTemplate(Cv7Mu& d, const Setup& s, CMainApp* app = nullptr, const QString& name = "template")
{
    loggerStruct log = recordOf(d, s);
    // Has to be set on the driver before drawing, since it is not part of the image.
    // configurationTexts() finds it again after "Conf. Trip Dur.:" when there is no trip limit.
    d.stopDelayText = "30d 00:00:00";
    Written w;
    w.path = pdfPath(name);
    CPdf pdf(app);
    w.ok = pdf.Create_v7MuPdf(&log, w.path);
    w.bytes = readFile(w.path);
    if (w.ok) {
        w.runs = pdfreadback::textRuns(w.path);
        w.pages = pdfreadback::pageContents(w.path);
    }
    return w;
}

// The accuracy sentence of a page: the run drawn at (39, 32).
QByteArray sentence(const QList<pdfreadback::TextRun>& runs, int page)
{
    for (const auto& r : runs)
        if (r.page == page && int(r.x) == 39 && int(r.y) == 32)
            return r.text;
    return "<none>";
}

// The literals are split after \xB0 because a hex escape takes in every hex digit that follows:
// unsplit, the C or F of the unit would become part of the number. %1 is replaced by named().
const QByteArray kS1 = "This %1 with an accuracy of +/-0.3\xB0" "C from -40\xB0" "C to +80\xB0" "C (+/-0.6\xB0"
                       "F from -40\xB0" "F to +176\xB0" "F) and a resolution of 0.01\xB0" "C (\xB0"
                       "F) has been calibrated in the calibration chamber of Brelvana.";
const QByteArray kS2 = "This v7HT with an accuracy of +/-0.2\xB0" "C from -40\xB0" "C to +125\xB0" "C (-40\xB0"
                       "F to +257\xB0" "F) and a resolution of 0.01\xB0" "C (\xB0" "F).";
// Only the beginning of a sentence. It suffices because variants() compares with startsWith().
const QByteArray kS3Start = "This %1 with a Typ. temperature accuracy";
// Matches kS1 up to the last bracket, where this one ends with a full stop and kS1 goes on about
// the calibration. A prefix comparison therefore still tells the two apart.
const QByteArray kS4 = "This %1 with an accuracy of +/-0.3\xB0" "C from -40\xB0" "C to +80\xB0" "C (+/-0.6\xB0"
                       "F from -40\xB0" "F to +176\xB0" "F) and a resolution of 0.01\xB0" "C (\xB0" "F).";
const QByteArray kS5Start = "This %1 with a Typ. relative humidity accuracy of 1.8 %RH";

// Takes the text by value, because replace() changes the array in place and the shared constants
// must keep their %1.
QByteArray named(QByteArray text, const QByteArray& name)
{
    return text.replace("%1", name);
}

}  // namespace

class TestMuTemplate : public QObject
{
    Q_OBJECT

private slots:
    // The dated expectations, such as "15/03/24" in placeholders() and the "today" row of
    // calibrationDue(), hold only while Clock::now() gives 15 March 2024. No test sets the clock
    // itself, so they depend on this call.
    void init() { enterTemplateWorld(); }
    void cleanup() { leaveTemplateWorld(); }

    // Page count, the accuracy sentence of each page and the certificate link by variant.
    void variants_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<quint32>("status");
        // QTest requires the type of each streamed value to equal its column's type. An int column
        // lets the rows use plain literals, which variants() narrows to quint8; the quint32 and
        // quint16 values need their casts or typed constants.
        QTest::addColumn<int>("hardware");
        QTest::addColumn<quint16>("alarmWord");
        QTest::addColumn<int>("sensor2");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("link");
        // The two words differ only in bit 5 (0x20). Rows with it set expect neither the chamber
        // sentence nor the certificate link.
        const quint16 cal = 0x000F, statement = 0x002F;
        const quint32 hum = 0x05000000;
        QTest::newRow("calibrated") << QByteArray("v7MuX") << quint32(0x01000000) << 5 << cal << 0 << 1
                                    << named(kS1, "v7MuX") << QByteArray() << true;
        QTest::newRow("calibrated humidity") << QByteArray("v7MuX") << hum << 5 << cal << 0 << 2
                                             << named(kS1, "v7MuX") << named(kS1, "v7MuX") << true;
        // The sentence kS2 has a fixed name, so neither the model nor the image's name appears in
        // it, and both pages carry the same one.
        QTest::newRow("high temperature") << QByteArray("v7MuHT") << quint32(0x02000000) << 5 << statement << 4 << 2
                                          << kS2 << kS2 << false;
        QTest::newRow("HT name without ambient sensor")
            << QByteArray("v7MuHT") << quint32(0x02000000) << 5 << statement << 0 << 1 << named(kS4, "v7MuX")
            << QByteArray() << false;
        // Differs from the row before only in the hardware number: 6 instead of 5 switches the
        // expected sentence from kS4 to the "Typ." form.
        QTest::newRow("HT name without ambient sensor, hardware 6")
            << QByteArray("v7MuHT") << quint32(0x02000000) << 6 << statement << 0 << 1
            << named(kS3Start, "v7MuX") << QByteArray() << false;
        // The one row whose two pages carry different sentences, temperature first and humidity
        // second. The name also gains an H: v7MuX becomes v7MuXH.
        QTest::newRow("hardware 6 humidity") << QByteArray("v7MuX") << hum << 6 << statement << 0 << 2
                                             << named(kS3Start, "v7MuXH") << named(kS5Start, "v7MuXH") << false;
        // The alarm word says calibrated, yet the model decides: this row and the two prefix rows
        // below expect the plain sentence and no link.
        QTest::newRow("single use") << QByteArray("v7") << quint32(0x01000000) << 5 << cal << 0 << 1
                                    << named(kS4, "v7MuX") << QByteArray() << false;
        QTest::newRow("nano prefix") << QByteArray("nano T") << quint32(0x01000000) << 5 << cal << 0 << 1
                                     << named(kS4, "v7MuX") << QByteArray() << false;
        QTest::newRow("SolvanMu prefix") << QByteArray("SolvanMu1") << quint32(0x01000000) << 5 << cal << 0 << 1
                                         << named(kS4, "v7MuX") << QByteArray() << false;
    }
    void variants()
    {
        QFETCH(QByteArray, model);
        QFETCH(quint32, status);
        QFETCH(int, hardware);
        QFETCH(quint16, alarmWord);
        QFETCH(int, sensor2);
        QFETCH(int, pages);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, link);
        Cv7Mu d;
        Setup s;
        s.model = model;
        s.name = "v7MuX";
        s.status = status;
        s.hardware = quint8(hardware);
        s.alarmWord = alarmWord;
        s.sensor2 = quint8(sensor2);
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        QCOMPARE(w.pages.size(), pages);
        QVERIFY2(sentence(w.runs, 1).startsWith(first), sentence(w.runs, 1).constData());
        // With a single page there is no second sentence to check; those rows leave the column
        // empty.
        if (pages == 2)
            QVERIFY2(sentence(w.runs, 2).startsWith(second), sentence(w.runs, 2).constData());
        const QStringList expected =
            link ? QStringList{"https://docs.example.com/Brelvana/calCert/CalCert_23A1234_Latest.pdf"} : QStringList();
        // Other links in the file are filtered out, and repeats of the certificate link are
        // merged, so the comparison is about which address is used and not how often.
        QStringList found = uris(w.bytes).filter("docs.example.com");
        found.removeDuplicates();
        QCOMPARE(found, expected);
        QCOMPARE(texts(w.runs, 1).contains("Calibration due:"), link);
        QCOMPARE(texts(w.runs, 1).contains("#23A1234"), link);
    }

    // Uncompressed, every placeholder with its width, the alarm marker text.
    void placeholders()
    {
        Cv7Mu d;
        const Written w = writeTemplate(d, Setup());
        QVERIFY(w.ok);
        // The fields are later found and overwritten by their byte positions in the file, which
        // works only while the page text stands in it uncompressed.
        QVERIFY(!w.bytes.contains("/FlateDecode"));
        // Each run is compared as a whole below. The creation date placeholder inside the summary
        // title is thus not among the three counted for "xx            017" and gets its own
        // check.
        const QList<QByteArray> t = texts(w.runs, 1);
        const QList<QPair<QByteArray, int>> counts = {
            {"xx005", 3}, {"xx       012", 5}, {"xx0000000012", 4}, {"xx           0017", 1},
            {"xx        013", 2}, {"xx            017", 3}, {"xx3", 1}, {"xx           016", 2},
        };
        for (const auto& c : counts) {
            QVERIFY2(t.count(c.first) == c.second, c.first.constData());
            // A placeholder ends in its own width: "xx       012" is 12 characters long and its
            // last three digits say 12. Those of up to five characters are read by their last
            // digit alone, as in "xx005" and "xx3".
            QCOMPARE(c.first.size(), c.first.right(c.first.size() > 5 ? 3 : 1).toInt());
        }
        QVERIFY(t.contains("Summary / Statistics         File Created at: xx            017"));
        for (const char* label : {"ALR05", "HMax.000011", "HRange......00017", "GY0 ", "GYC ", "GT0xx008"})
            QVERIFY2(t.contains(label), label);
        QCOMPARE(after(w.runs, 1, "Device Name:"), QByteArray("v7Mu"));
        QCOMPARE(after(w.runs, 1, "Firmware Version:"), QByteArray("5.04B"));
        QCOMPARE(after(w.runs, 1, "Sampling Rate:"), QByteArray("00:01:00"));
        QCOMPARE(after(w.runs, 1, "Start Time:"), QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, 1, "Stop Time:"), QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, 1, "Configured on:"), QByteArray("15/03/24"));
        QCOMPARE(after(w.runs, 1, "EH:"), QByteArray("+30.00\xB0" "C"));
        // Drawing also writes to the driver: the curve was empty in the new Cv7Mu's record only if
        // Create_v7MuPdf() had not filled it.
        QCOMPARE(d.markerCurve.isEmpty(), false);
        // The logo's frame in the page's drawing operators: 125 points wide, and drawn downwards
        // from y = 572 because of the negative height.
        QVERIFY(w.pages.at(0).contains("35 572 125 -125 re"));
    }

    // Humidity: the humidity summary form and the small logo; HT: the temperature form twice.
    void secondPages()
    {
        Cv7Mu d;
        Setup s;
        s.status = 0x05000000;
        Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QList<QByteArray> t = texts(w.runs, 2);
        QVERIFY(t.contains("Maximum Humidity:") && t.contains("Hum."));
        QVERIFY(!t.contains("Mean Kinetic Temp:") && !t.contains("Memory Used:"));
        QCOMPARE(after(w.runs, 2, "EH:"), QByteArray("+80.00%"));
        QCOMPARE(after(w.runs, 2, "L:"), QByteArray("not set"));
        QVERIFY(w.pages.at(1).contains("35 572 85 -60 re"));
        QVERIFY(!d.markerCurve2.isEmpty());

        Cv7Mu h;
        Setup ht;
        ht.status = 0x02000000;
        ht.model = ht.name = "v7MuHT";
        ht.sensor2 = 4;
        w = writeTemplate(h, ht);
        QVERIFY(w.ok);
        QCOMPARE(w.pages.size(), 2);
        t = texts(w.runs, 2);
        QVERIFY(t.contains("Mean Kinetic Temp:") && t.contains("Memory Used:") && t.contains("Hum."));
        QVERIFY(!t.contains("Maximum Humidity:"));
        // Neither the small nor the large logo frame may appear on the second temperature page.
        QVERIFY(!w.pages.at(1).contains("35 572 85 -60 re"));
        QVERIFY(!w.pages.at(1).contains("35 572 125 -125 re"));
    }

    void configurationTexts_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("tripMax");
        QTest::addColumn<QByteArray>("zoneText");
        // The rows fit whole hours in the high four bits and quarter hours in the low two: 0x52
        // gives 5 hours and 2 quarters, +530, and 0x3F gives 3 hours and 3 quarters, 345.
        QTest::newRow("half hour") << 0x52 << 10 << QByteArray("GMT:+530");
        QTest::newRow("minus quarters dst") << 0x3F << 10 << QByteArray("GMT:-345 DST");
        QTest::newRow("no trip limit") << 0x10 << 0xFFFF << QByteArray("GMT:+1");
    }
    void configurationTexts()
    {
        QFETCH(int, zone);
        QFETCH(int, tripMax);
        QFETCH(QByteArray, zoneText);
        Cv7Mu d;
        Setup s;
        s.zone = quint8(zone);
        s.tripMax = quint16(tripMax);
        // Humidity is chosen for its second page, as the trips are read there as well.
        s.status = 0x05000000;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QCOMPARE(after(w.runs, 1, "Time Zone"), zoneText);
        if (tripMax == 0xFFFF) {
            QCOMPARE(after(w.runs, 1, "Conf. Trip Dur.:"), QByteArray("30d 00:00:00"));
            QCOMPARE(after(w.runs, 2, "Trips Remaining:"), QByteArray("Multiple"));
        } else {
            QCOMPARE(after(w.runs, 1, "Trips Remaining:"), QByteArray("xx005"));
            QCOMPARE(after(w.runs, 2, "Trips Remaining:"), QByteArray("xx005"));
        }
    }

    // The due date: today red and bold, tomorrow plain, an invalid date red, bold and empty.
    void calibrationDue_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("value");
        QTest::newRow("today") << 15 << 3 << true << "[R][B]15/03/2024";
        QTest::newRow("tomorrow") << 16 << 3 << false << "16/03/2024";
        // 31 February is no date, so only the style marks remain of the value, and the label is
        // still marked as due.
        QTest::newRow("invalid") << 31 << 2 << true << "[R][B]";
    }
    void calibrationDue()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(bool, red);
        QFETCH(QString, value);
        Cv7Mu d;
        Setup s;
        s.due[0] = quint8(day), s.due[1] = quint8(month), s.due[2] = 24;
        loggerStruct log = recordOf(d, s);
        // Asks for the cells directly, where red and bold are the prefixes [R] and [B]. The drawn
        // page is checked separately below by the run's colour and font.
        const QStringList cells = CPdfV7MuVariant::of(&log).CalibrationDueCells(Clock::now().date());
        // value() gives an empty string for an index beyond the list, so a list that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(cells.value(1), value);
        QCOMPARE(cells.value(0).startsWith("[R][B]"), red);
        // Drawn: red bold on the page when due.
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        const auto label = pdfreadback::runsOf(w.runs, "Calibration due:");
        QCOMPARE(label.size(), 1);
        QCOMPARE(label.first().r == 1 && label.first().font == "Courier-Bold", red);
    }

    // The template needs both Chinese faces. The phrase table is cleared and filled again first,
    // so the result does not depend on what the new CMainApp already held.
    void chineseFonts()
    {
        CMainApp app;
        app.setting.language = 0;
        app.chineseCodes.clear();
        app.InitChineseCodes();
        Cv7Mu d;
        const Written w = writeTemplate(d, Setup(), &app);
        QVERIFY(w.ok);
        const QString fonts = pdfreadback::run("pdffonts", {w.path});
        QVERIFY2(fonts.contains("SimHei") && fonts.contains("SimSun"), qPrintable(fonts));
    }

    // A path that cannot be written: false and no file; a file left there is removed first.
    void failures()
    {
        Cv7Mu d;
        // Writes a good file first, so that the last two checks can show it being removed.
        const Written ok = writeTemplate(d, Setup(), nullptr, "stale");
        QVERIFY(ok.ok);
        loggerStruct log = recordOf(d, Setup());
        CPdf pdf;
        const QString missing = testkit::home() + "/missing/temp.pdf";
        QVERIFY(!pdf.Create_v7MuPdf(&log, missing));
        QVERIFY(!QFile::exists(missing));
        // A record with no driver or image assigned to it must be refused, and the earlier file at
        // that path must not survive as if it were the new one.
        loggerStruct other;
        QVERIFY(!pdf.Create_v7MuPdf(&other, ok.path));
        QVERIFY(!QFile::exists(ok.path));
    }

    // The driver locates every field of the real template; the logger fills them in.
    void roundTrip_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint16>("tripMax");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("sensor2");
        QTest::addColumn<QByteArray>("description");
        QTest::newRow("temperature") << quint32(0x01000000) << quint16(10) << QByteArray("v7Mu") << 0
                                     << QByteArray("Room 12");
        QTest::newRow("humidity") << quint32(0x05000000) << quint16(10) << QByteArray("v7MuH") << 0
                                  << QByteArray("Room 12");
        QTest::newRow("high temperature") << quint32(0x02000000) << quint16(0xFFFF) << QByteArray("v7HT") << 4
                                          << QByteArray("Oven");
        // The name and description repeat labels and placeholders of the template, which the
        // locator must not take for the real fields.
        QTest::newRow("user texts holding fields")
            << quint32(0x05000000) << quint16(10) << QByteArray("EH:") << 0
            << QByteArray("Battery: xx GY0 ALR05 Stopped by:");
    }
    void roundTrip()
    {
        QFETCH(quint32, status);
        QFETCH(quint16, tripMax);
        QFETCH(QByteArray, name);
        QFETCH(int, sensor2);
        QFETCH(QByteArray, description);
        Cv7Mu d;
        Setup s;
        s.status = status;
        s.tripMax = tripMax;
        s.model = s.name = name;
        s.sensor2 = quint8(sensor2);
        s.description = description;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QVERIFY(d.LocatePdfField(w.path));
        const QByteArray located = readFile(w.path);
        // Locating must keep the file's length. The positions can then be checked against w.bytes,
        // which were read before it.
        QCOMPARE(located.size(), w.bytes.size());
        // A Block is a view of the position table inside d.image and owns nothing. It shows what
        // LocatePdfField() stored there.
        const CPdfFieldLocator::Block page1{reinterpret_cast<uchar*>(&d.image.pdf), &CPdfFieldLocator::standardLayout()};
        for (auto f : {CPdfFieldLocator::Battery, CPdfFieldLocator::TotalRecords, CPdfFieldLocator::EH,
                       CPdfFieldLocator::EL, CPdfFieldLocator::Maximum, CPdfFieldLocator::StoppedBy,
                       CPdfFieldLocator::FileCreated, CPdfFieldLocator::TripNumber}) {
            const int pos = page1.pos(f);
            QVERIFY2(pos > 0 && pos < w.bytes.size(), qPrintable(QString::number(f)));
            QCOMPARE(w.bytes.mid(pos, 2), QByteArray("xx"));
        }
        // True for 0x05000000 through bit 26 and for 0x02000000 through bit 25, false for
        // 0x01000000.
        const bool second = status & ((1u << 26) | (1u << 25));
        if (second) {
            const CPdfFieldLocator::Block page2{reinterpret_cast<uchar*>(&d.image.pdf2),
                                                &CPdfFieldLocator::standardLayout()};
            for (auto f : {CPdfFieldLocator::Battery, CPdfFieldLocator::EH, CPdfFieldLocator::Maximum,
                           CPdfFieldLocator::StoppedBy}) {
                const int pos = page2.pos(f);
                // The second page comes later in the file, so a position at or before the first
                // page's would mean that the same field was found twice.
                QVERIFY(pos > page1.pos(f));
                QCOMPARE(w.bytes.mid(pos, 2), QByteArray("xx"));
            }
        }

        // The logger's side: fill and read back.
        d.image.nbRec = 240;
        d.image.battPercent = 87;
        // In hundredths of a degree: 2345 has to be read back as 23.45.
        d.image.intTemp.max = 2345;
        const QDateTime created(QDate(2024, 3, 16), QTime(8, 30));
        // Must follow LocatePdfField(), since it writes at the positions stored in the image. The
        // 0 selects the values of the first page and goes with the pdf table; 1 goes with pdf2
        // below.
        QVERIFY(LoggerPdfFiller::fill(w.path, CPdfFieldLocator::Block{reinterpret_cast<uchar*>(&d.image.pdf),
                                                                      &CPdfFieldLocator::standardLayout()},
                                      LoggerPdfFiller::valuesFor(d.image, 0, created)));
        if (second)
            QVERIFY(LoggerPdfFiller::fill(w.path, CPdfFieldLocator::Block{reinterpret_cast<uchar*>(&d.image.pdf2),
                                                                          &CPdfFieldLocator::standardLayout()},
                                          LoggerPdfFiller::valuesFor(d.image, 1, created)));
        // The file is filled after it was finished, so this shows that its structure still holds
        // with the values written in.
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        const QString text = pdfreadback::text(w.path);
        QVERIFY2(text.contains(QRegularExpression("Battery:\\s+87%")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("Maximum Temperature:\\s+23.45")));
        QVERIFY(!text.contains("xx0000000012"));
        QVERIFY(pdfreadback::info(w.path).contains("Brelvana Manager " APP_VERSION_TEXT));
    }
};

BRELVANA_TEST(TestMuTemplate)
#include "tst_mutemplate.moc"
