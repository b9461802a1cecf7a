/*
 * Writes PDF templates for a single-sensor LCD logger and checks them as raw bytes, as text read
 * back from the page and as a target for the driver's field search. Each writing test describes a
 * device in a Setup, which is laid out as a binary image and passed to the PDF writer; the
 * resulting file comes back in a Written. The same device object can then run LocatePdfField on
 * that file, which records byte positions in the device's image. All tests share one application
 * object, whose unit and language are set again before every test row.
 */
#include "clock.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "cv7lcd.h"
#include "imagebuilder.h"
#include "templatefixture.h"
#include "settingstruct.h"

#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <cstring>

namespace {

// What a test varies of a freshly configured single-sensor LCD logger's image.
struct Setup {
    // 0xFFFF is a special value: it makes the logger a trip-duration one, whose page has no
    // trips-remaining field.
    quint16 tripMax = 10;
    quint32 status = 0x01000000;
    // Clearing bit 0 turns the EH level off, as in 0x000E. Setting 0x20, as in 0x002F, replaces
    // the calibration certificate with the statement of accuracy.
    quint16 alarmWord = 0x000F;  // all four levels, calibration certificate
    quint8 zone = 0x10;
    quint8 due[3] = {1, 1, 40};  // day, month, year - 2000
    // The temperature range of the graph. The two must differ, since the writer refuses a range
    // without a span.
    qint16 low = -40, high = 80;
    QByteArray name = "Cold room";
    QByteArray serial = "LS9A0001";
    QByteArray description = "Room 12";
    // Not part of the binary image: it travels in the log structure and helps to choose the
    // accuracy statement's link, while name is the text printed as the device name.
    QString model = "Solvan";
    quint32 interval = 60, startDelay = 0;  // seconds
};

// Overwrites the whole image of d, so positions left there by an earlier LocatePdfField are lost.
// Offsets are absolute byte positions in the image.
void setImage(Cv7Lcd& d, const Setup& s)
{
    // The buffer must be at least as large as d.image, because the copy at the end takes sizeof
    // d.image bytes from it.
    ImageBuilder b(512);
    // Bytes 2 and 3 are the firmware version and byte 286 its letter: 4, 3 and 'C' are printed as
    // 4.03C.
    b.u8(0, 0xAA).u8(1, 0x11).u8(2, 4).u8(3, 3).u16(6, s.tripMax).u32(8, s.status);
    b.u32(12, s.interval).u32(16, s.startDelay).u16(66, 16000).i16(74, s.low).i16(76, s.high);
    // Alarm thresholds in hundredths of a degree Celsius, from EH down to EL: 3000 is +30.00 and
    // -1000 is -10.00.
    b.i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, s.alarmWord);
    b.u8(156, s.due[0]).u8(157, s.due[1]).u8(158, s.due[2]);
    // The three texts lie back to back: 164 + 17 = 181 and 181 + 17 = 198. A changed width would
    // run into the next text or leave a gap before it.
    b.text(164, 17, s.name).text(181, 17, s.serial).text(198, 33, s.description);
    b.u8(286, 'C').u8(287, s.zone);
    std::memcpy(&d.image, b.bytes().constData(), sizeof d.image);
}

// The outcome of one writing run. An empty error means success, so the initial text keeps an
// untouched object from passing as a good one.
struct Written {
    QString error = "not run";
    QString path;
    QByteArray bytes;
    // This and runs are filled only after a successful write; check error first, or comparisons
    // will work on empty data.
    QByteArray content;
    QList<pdfreadback::TextRun> runs;
};

// Configures d, writes its template and reads the file back. The device belongs to the caller
// because the writer leaves the marker texts in it and the driver later needs the same image. The
// path is returned even on failure, so that a test can check that no file is there.
Written writeTemplate(Cv7Lcd& d, const Setup& s, CMainApp* app = nullptr, const QString& name = "temp")
{
    setImage(d, s);
    // Shown as the configured trip duration when the trip limit is 0xFFFF.
    d.stopDelayText = "30d 00:00:00";
    loggerStruct log;
    log.m_v7Lcd = &d;
    log.strName = s.model;
    // The serial is given twice, here and in the image, and both must come from the same Setup to
    // describe one device.
    log.strSerial = QString::fromLatin1(s.serial);
    Written w;
    w.path = pdfPath(name);
    CPdf pdf(app);
    w.error = pdf.Create_v7LcdPdf(&log, w.path);
    // A snapshot from before the driver touches the file. Tests that call LocatePdfField later
    // compare its positions with these bytes.
    w.bytes = readFile(w.path);
    if (w.error.isEmpty()) {
        // value(0) yields an empty array if no page could be read, where indexing would go out of
        // range.
        w.content = pdfreadback::pageContents(w.path).value(0);
        w.runs = pdfreadback::textRuns(w.path);
    }
    return w;
}

// The value fields in content order: label, placeholder.
const TemplateFields kFields = {
    {"(Trip Number:)", "xx005"},
    {"(Trips Remaining:)", "xx005"},
    {"(Battery:)", "xx       012"},
    {"(Total Records:)", "xx005"},
    {"(EH:)", "xx       012"},
    {"(H:)", "xx       012"},
    {"(L:)", "xx       012"},
    {"(EL:)", "xx       012"},
    {"File Created at:", "xx            017"},
    {"(Maximum Temperature:)", "xx0000000012"},
    {"(Status:)", "xx           0017"},
    {"(Minimum Temperature:)", "xx0000000012"},
    {"(Trip Duration:)", "xx        013"},
    {"(Average Temperature:)", "xx0000000012"},
    {"(Time within Spec:)", "xx        013"},
    {"(Mean Kinetic Temp:)", "xx0000000012"},
    {"(Started Time:)", "xx            017"},
    {"(Active Bookmarks:)", "xx3"},
    {"(Stopped Time:)", "xx            017"},
    {"(Started by:)", "xx           016"},
    {"(Memory Used:)", "xx            017"},
    {"(Stopped by:)", "xx           016"},
};

}  // namespace

// The single-sensor LCD logger's PDF template: its byte contract with the driver's
// locator and the firmware, and what the page shows.
class TestV7LcdTemplate : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    // One application object serves all rows, so a setting changed by one test remains until
    // something sets it back.
    void initTestCase() { app = new CMainApp; }
    void cleanupTestCase() { delete app; }
    // Qt Test runs this before every data row. Tests may therefore change the unit or the language
    // without restoring them, but any other setting they touch is theirs to put back.
    void init()
    {
        enterTemplateWorld();
        app->setting.modeCelsius = true;
        app->setting.language = 3;
    }
    void cleanup() { leaveTemplateWorld(); }

    // Uncompressed, every field in the table's order byte for byte; a trip-duration
    // logger shows its duration instead of the trips-remaining field.
    void fields_data()
    {
        QTest::addColumn<quint16>("tripMax");
        QTest::addColumn<int>("count");
        QTest::newRow("trip limit") << quint16(10) << 22;
        // One less than the 22 entries of kFields, as the trips-remaining field is left out.
        QTest::newRow("trip duration") << quint16(0xFFFF) << 21;
    }
    void fields()
    {
        QFETCH(quint16, tripMax);
        QFETCH(int, count);
        Cv7Lcd d;
        Setup s;
        s.tripMax = tripMax;
        const Written w = writeTemplate(d, s, app);
        QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // Field positions are byte offsets into the file, and the placeholders can be found there
        // only while the streams are uncompressed.
        QVERIFY(!w.bytes.contains("/FlateDecode"));
        // This placeholder shares one string with the heading, which is why its label in kFields
        // has no parentheses. \057 is the octal escape for a slash.
        QVERIFY(w.bytes.contains("(Summary \\057 Statistics         File Created at: xx            017) Tj"));
        QString why;
        // The last argument names the label expected to be missing; it is empty for a logger with
        // a trip limit. The digits ending each placeholder in kFields equal its length: xx005 has
        // 5 characters and xx3 has 3.
        QCOMPARE(fieldsInOrder(w.content, kFields, &why, tripMax != 0xFFFF ? QByteArray() : "(Trips Remaining:)"), count);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        if (tripMax == 0xFFFF)
            QCOMPARE(after(w.runs, "Conf. Trip Dur.:"), QByteArray("30d 00:00:00"));
        QCOMPARE(after(w.runs, "Device Name:"), QByteArray("Cold room"));
        QCOMPARE(after(w.runs, "Firmware Version:"), QByteArray("4.03C"));
        QCOMPARE(after(w.runs, "Software Version:"), QByteArray(APP_VERSION_TEXT " Admin"));
        QCOMPARE(after(w.runs, "Start Time:"), QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, "Configured on:"), QByteArray("15/03/24"));
        // Nobody logged in: nobody configured it.
        QCOMPARE(after(w.runs, "Configured by:"), QByteArray("Configured on:"));
        // The literal is split because C is a hexadecimal digit and would otherwise be read as
        // part of the \xB0 escape. 0xB0 is the degree sign in Latin-1.
        QCOMPARE(after(w.runs, "EH:"), QByteArray("+30.00\xB0" "C"));
        QCOMPARE(after(w.runs, "Calibration due:"), QByteArray("01/01/2040"));
        QCOMPARE(d.markerCurve, QString("135 404 m\n136 404 l\n"));
    }

    // The interval and the start delay are texts of the configuration box, no field the
    // firmware writes: the longest the configuration tab gives (a day, 99 days and 23:59),
    // 1,000 days, and the longest a header holds (cut at 2^31 - 1 seconds) print every digit
    // inside their cell, and every field stays where the locator finds it.
    void longestDurations_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a day") << quint32(86400) << QByteArray("01d 00:00:00");
        // 86340 seconds are 23 hours and 59 minutes, one minute short of another day.
        QTest::newRow("the tab's longest start delay") << quint32(99 * 86400 + 86340) << QByteArray("99d 23:59:00");
        QTest::newRow("1,000 days") << quint32(1000 * 86400) << QByteArray("1000d 00:00:00");
        // The value is cut to 2147483647 seconds: 24855 days take 2147472000, and the remaining
        // 11647 are 3 hours, 14 minutes and 7 seconds.
        QTest::newRow("a header's longest") << quint32(0xFFFFFFFF) << QByteArray("24855d 03:14:07");
    }
    void longestDurations()
    {
        QFETCH(quint32, seconds);
        QFETCH(QByteArray, text);
        Cv7Lcd d;
        Setup s;
        s.interval = seconds;
        s.startDelay = seconds;
        const Written w = writeTemplate(d, s, app);
        QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
        QCOMPARE(after(w.runs, "Sampling Rate:"), text);
        QCOMPARE(after(w.runs, "Start Delay:"), text);
        // Comparing the text alone would not notice digits that run out of their cell, so the
        // geometry is checked separately.
        const QList<pdfreadback::Overrun> over = pdfreadback::overruns(w.path);
        QVERIFY2(over.isEmpty(), qPrintable(pdfreadback::describe(over)));
        QString why;
        QCOMPARE(fieldsInOrder(w.content, kFields, &why), kFields.size());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(d.LocatePdfField(w.path));
    }

    // In these rows the high nibble holds the hours, the low two bits the quarter hours, 0x04
    // means west and 0x08 summer time. 0x56 is thus 5 hours, 2 quarters and west, giving -530;
    // 0x18 is 1 hour with summer time.
    void timeZone_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("GMT") << 0x00 << "GMT:+0 ";
        QTest::newRow("west") << 0x14 << "GMT:-1 ";
        QTest::newRow("quarters") << 0x52 << "GMT:+530 ";
        QTest::newRow("summer") << 0x18 << "GMT:+1 DST ";
        QTest::newRow("west quarters") << 0x56 << "GMT:-530 ";
    }
    void timeZone()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        CPdf pdf(app);
        // The function's own result ends in a space, so it is compared untrimmed here and trimmed
        // on the page below.
        QCOMPARE(pdf.TimeZoneText(quint8(code)), text);
        Cv7Lcd d;
        Setup s;
        s.zone = quint8(code);
        const Written w = writeTemplate(d, s, app);
        // The box trims its cells.
        QCOMPARE(after(w.runs, "Time Zone"), text.trimmed().toLatin1());
    }

    // The due date: plain while ahead, red and bold from its day on or when unset.
    void calibrationDue_data()
    {
        QTest::addColumn<QByteArray>("due");  // day, month, year - 2000
        QTest::addColumn<bool>("red");
        // The bytes are hexadecimal: 10 03 18 is 16/03/24. The rows depend on the test's clock
        // standing at 15/03/24, the date that fields() expects as the configuration date.
        QTest::newRow("tomorrow") << QByteArray("\x10\x03\x18", 3) << false;
        QTest::newRow("today") << QByteArray("\x0F\x03\x18", 3) << true;
        QTest::newRow("past") << QByteArray("\x01\x01\x17", 3) << true;
        QTest::newRow("zero bytes") << QByteArray(3, '\0') << true;
    }
    void calibrationDue()
    {
        QFETCH(QByteArray, due);
        QFETCH(bool, red);
        Cv7Lcd d;
        Setup s;
        for (int i = 0; i < 3; ++i)
            s.due[i] = quint8(due.at(i));
        const Written w = writeTemplate(d, s, app);
        QVERIFY(w.error.isEmpty());
        const auto runs = pdfreadback::runsOf(w.runs, "Calibration due:");
        // Also guards first() below, since a failed comparison leaves the function.
        QCOMPARE(runs.size(), 1);
        // The red component is enough to tell the two cases apart: 0 for plain text, 1 for the
        // warning.
        QCOMPARE(runs.first().r, red ? 1.0 : 0.0);
        QCOMPARE(runs.first().font, red ? QString("Courier-Bold") : QString("Courier"));
    }

    // Calibration certificate or statement of accuracy, and where the link leads.
    void statement_data()
    {
        QTest::addColumn<quint16>("alarm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("link");
        const QString host = "https://docs.example.com";
        QTest::newRow("certificate") << quint16(0x000F) << "Solvan" << QByteArray("LS9A0001")
                                     << host + "/Brelvana/calCert/CalCert_LS9A0001_Latest.pdf";
        QTest::newRow("own statement") << quint16(0x002F) << "Solvan" << QByteArray("LS9A0001")
                                       << host + "/Quelvo/2019/BrelvanaStatementOfAccuracy_LS9A0001.pdf";
        QTest::newRow("early serial") << quint16(0x002F) << "Solvan" << QByteArray("LS860001")
                                      << host + "/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7Lcd.pdf";
        QTest::newRow("other case") << quint16(0x002F) << "solvan" << QByteArray("LS9A0001")
                                    << host + "/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7Lcd.pdf";
        QTest::newRow("short serial") << quint16(0x002F) << "Solvan" << QByteArray("LS9")
                                      << host + "/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7Lcd.pdf";
        QTest::newRow("not hexadecimal") << quint16(0x002F) << "Solvan" << QByteArray("LSZZ0001")
                                         << host + "/Quelvo/calCert/BrelvanaStatementOfAccuracy_v7Lcd.pdf";
        // The slashes must be percent-encoded so that the serial remains a single path segment and
        // cannot lead to another folder on the server.
        QTest::newRow("serial with path") << quint16(0x000F) << "Solvan" << QByteArray("A/../B")
                                          << host + "/Brelvana/calCert/CalCert_A%2F..%2FB_Latest.pdf";
    }
    void statement()
    {
        QFETCH(quint16, alarm);
        QFETCH(QString, model);
        QFETCH(QByteArray, serial);
        QFETCH(QString, link);
        Cv7Lcd d;
        Setup s;
        s.alarmWord = alarm;
        s.model = model;
        s.serial = serial;
        const Written w = writeTemplate(d, s, app);
        QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // The logo links to the web site; the certificate link goes to the server.
        QCOMPARE(uris(w.bytes).filter("docs.example.com"), QStringList{link});
        // The same bit decides the link, the calibration paragraphs and the due date; the accuracy
        // sentence and the serial appear in both cases.
        const bool statement = alarm & 0x20;
        const QString text = pdfreadback::text(w.path);
        QCOMPARE(text.contains("traceable to National Institute"), !statement);
        QCOMPARE(text.contains("has been calibrated in the calibration chamber of Brelvana"), !statement);
        QVERIFY(text.contains("This Cold room with an accuracy of +/-0.3"));
        QCOMPARE(text.contains("Calibration due:"), !statement);
        QVERIFY(text.contains("#" + QString::fromLatin1(serial)));
    }

    // Thresholds in the display unit; a level that is off keeps its field.
    void alarmLines_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint16>("alarm");
        QTest::addColumn<QByteArray>("eh");
        QTest::addColumn<QByteArray>("el");
        QTest::newRow("celsius") << true << quint16(0x000F) << QByteArray("+30.00\xB0" "C")
                                 << QByteArray("-10.00\xB0" "C");
        // The stored thresholds stay in Celsius and are converted for display: 30 * 9 / 5 + 32 =
        // 86 and -10 * 9 / 5 + 32 = 14.
        QTest::newRow("fahrenheit") << false << quint16(0x000F) << QByteArray("+86.00\xB0" "F")
                                    << QByteArray("+14.00\xB0" "F");
        QTest::newRow("EH off") << true << quint16(0x000E) << QByteArray("not set") << QByteArray("-10.00\xB0" "C");
    }
    void alarmLines()
    {
        QFETCH(bool, celsius);
        QFETCH(quint16, alarm);
        QFETCH(QByteArray, eh);
        QFETCH(QByteArray, el);
        app->setting.modeCelsius = celsius;
        Cv7Lcd d;
        Setup s;
        s.alarmWord = alarm;
        const Written w = writeTemplate(d, s, app);
        QVERIFY(w.error.isEmpty());
        QCOMPARE(after(w.runs, "EH:"), eh);
        QCOMPARE(after(w.runs, "EL:"), el);
        QCOMPARE(after(w.runs, "Temp. Unit:"), celsius ? QByteArray("Celsius") : QByteArray("Fahrenheit"));
        QString why;
        // The count stays at 22 even with EH off, so the fields after it keep their place in the
        // order.
        QCOMPARE(fieldsInOrder(w.content, kFields, &why), 22);
        if (!(alarm & 1)) {
            // "not set", two empty cells, the placeholder.
            const QList<QByteArray> t = texts(w.runs);
            const int at = t.indexOf("EH:");
            QCOMPARE(t.mid(at, 3), (QList<QByteArray>{"EH:", "not set", "xx       012"}));
        }
    }

    // The graph for the range -40 to 80: markers, alarm lines under the curve in
    // order, and a level of width 0 still drawn as a zero-length line.
    void graph()
    {
        // The whole structure is saved because init() does not reset widths and colours. It is put
        // back before the first check, as a failing check returns at once and would leave the
        // changes to later tests.
        const settingStruct kept = app->setting;
        app->setting.logPdfAlarmWidthHH = app->setting.logPdfAlarmWidthL = app->setting.logPdfAlarmWidthLL = 1;
        app->setting.logPdfAlarmWidthH = 0;
        app->setting.logPdfAlarmColorHH = QColor(255, 128, 0);
        Cv7Lcd d;
        const Written w = writeTemplate(d, Setup(), app);
        app->setting = kept;
        QVERIFY(w.error.isEmpty());
        // The curve's opening must occur exactly once, or a search for it could stop at the wrong
        // place.
        QCOMPARE(w.bytes.count("135 404 m\n136 404 l\n"), 1);
        QCOMPARE(d.markerCurve, QString("135 404 m\n136 404 l\n"));
        // In PDF the operands of re are x, y, width and height, so the negative width makes the
        // bar grow leftwards from 110 to 50.
        QCOMPARE(d.markerHistBar, QString("110 95 -60 10 re\n"));
        QCOMPARE(d.markerBookmark, QString("130 399 10 10"));
        QVERIFY(w.content.contains("110 95 -60 10 re\n"));
        QVERIFY(w.content.contains("130 399 10 10 re\n"));
        // Each search begins at the previous hit, which proves the drawing order as well as the
        // presence. What is drawn later covers what came before, so the curve at 404 must come
        // last. A missing entry gives -1, which is below at and fails.
        int at = 0;
        for (const char* move : {"135 403 m\n735 403 l\n", "135 402 m\n135 402 l\n", "135 401 m\n735 401 l\n",
                                 "135 400 m\n735 400 l\n", "135 404 m\n136 404 l\n"}) {
            const int next = w.content.indexOf(move, at);
            QVERIFY2(next >= at, move);
            at = next;
        }
        // The HH colour as a stroke colour with components from 0 to 1: 255 becomes 1, and 128 /
        // 255, about 0.502, is written as 0.5.
        QVERIFY(w.content.contains("1 0.5 0 RG\n"));
        // The curve ends at 734 and is stroked right there, one unit before the right end of the
        // alarm lines.
        QVERIFY(w.content.contains("734 404 l\nS"));
        for (const char* label : {"(GY0)", "(GYC)", "(GT0xx008)", "(GDCxx008)", "(HMax.000011)",
                                  "(HRange......00017)", "(ALR05)", "0.99 0.99 0.991 rg", "0.99 0.99 0.996 rg"})
            QVERIFY2(w.content.contains(label), label);
        // The 13 time ticks.
        for (int i = 0; i <= 12; ++i)
            QVERIFY(w.content.contains(QString("%1 92 m\n%1 87 l\n").arg(135 + 50 * i).toLatin1()));
    }

    // The driver locates every field at its placeholder; the file keeps its length.
    void locatedByTheDriver_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("description");
        QTest::newRow("plain") << QByteArray("Cold room") << QByteArray("Room 12");
        // These texts imitate labels, placeholders and drawing markers, so a search that took the
        // first match on the page could settle on the user's text.
        QTest::newRow("hostile") << QByteArray("L:") << QByteArray("EH: xx GD0 ALR");
        QTest::newRow("markers") << QByteArray("135 404 m") << QByteArray("0.99 0.99 0.991 rg HMax");
    }
    void locatedByTheDriver()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, description);
        Cv7Lcd d;
        Setup s;
        s.name = name;
        s.description = description;
        const Written w = writeTemplate(d, s, app);
        QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        QVERIFY(pdfreadback::text(w.path).contains(QString::fromLatin1("Description: " + description)));
        QVERIFY(d.LocatePdfField(w.path));
        // Read again because the driver changes the file in place. Its length must not change,
        // since a PDF's cross-reference table holds byte offsets.
        const QByteArray located = readFile(w.path);
        QCOMPARE(located.size(), w.bytes.size());
        QVERIFY(located.contains(CPdfFieldLocator::producerText().toLatin1()));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // A view of the positions the driver has just stored in d.image.pdf, not a copy, so it is
        // valid only as long as d.
        const CPdfFieldLocator::Block block{reinterpret_cast<uchar*>(&d.image.pdf), &CPdfFieldLocator::standardLayout()};
        using F = CPdfFieldLocator;
        // Each value field at a placeholder of its width in the written file, after its label.
        const QList<QPair<F::Field, QByteArray>> fields = {
            {F::TripNumber, "(Trip Number:)"}, {F::Battery, "(Battery:)"}, {F::EH, "(EH:)"}, {F::H, "(H:)"},
            {F::L, "(L:)"}, {F::EL, "(EL:)"}, {F::FileCreated, "File Created at:"},
            {F::Status, "(Status:)"}, {F::StoppedBy, "(Stopped by:)"}, {F::MemoryUsed, "(Memory Used:)"},
        };
        for (const auto& f : fields) {
            const int pos = block.pos(f.first);
            const int len = block.len(f.first);
            const QByteArray placeholder = w.bytes.mid(pos, len);
            QVERIFY2(placeholder.startsWith("xx") && w.bytes.at(pos + len) == ')', f.second.constData());
            // Searching backwards from the placeholder finds the nearest label before it. The
            // first xx after that label must then be this very position, which rules out a
            // neighbour's field.
            const int label = w.bytes.lastIndexOf(f.second, pos);
            QVERIFY2(label >= 0 && w.bytes.indexOf("xx", label) == pos, f.second.constData());
        }
        // Thirteen labels per axis, numbered by one hexadecimal digit from 0 to C. Adding n relies
        // on the enumerators being consecutive. GT is compared without a closing parenthesis
        // because its placeholder follows directly, as in GT0xx008.
        for (int n = 0; n < 13; ++n) {
            QCOMPARE(w.bytes.mid(block.pos(F::Field(F::GT0 + n)), 3), QString::asprintf("GT%X", n).toLatin1());
            QCOMPARE(w.bytes.mid(block.pos(F::Field(F::GY0 + n)), 4), QString::asprintf("GY%X)", n).toLatin1());
        }
        QCOMPARE(w.bytes.mid(block.pos(F::ALR), 6), QByteArray("ALR05)"));
        QCOMPARE(w.bytes.mid(block.pos(F::AlarmColour0), 18), QByteArray("0.99 0.99 0.991 rg"));
        // The stored position points at the y value, behind the 4 bytes of "135 ", so stepping
        // back 4 reaches the start of the line. The alarm line's position below works the same
        // way.
        QCOMPARE(w.bytes.mid(d.image.pdf.graphStartPos - 4, 20), QByteArray("135 404 m\n136 404 l\n"));
        QCOMPARE(w.bytes.mid(d.image.pdf.alarmLinePos[0] - 4, 9), QByteArray("135 403 m"));
        // The height at which the time ticks in graph() start.
        QCOMPARE(int(d.image.pdf.graphOriginY), 92);
    }

    // Writer and driver must translate the sought labels alike.
    void translations_data()
    {
        QTest::addColumn<QStringList>("contexts");
        QTest::addColumn<bool>("located");
        // The writer looks up its labels in the context CPdf and the driver in QObject. If only
        // one of them translates, the driver seeks a word that the file does not contain.
        QTest::newRow("writer only") << QStringList{"CPdf"} << false;
        QTest::newRow("driver only") << QStringList{"QObject"} << false;
        QTest::newRow("both alike") << QStringList{"CPdf", "QObject"} << true;
    }
    void translations()
    {
        QFETCH(QStringList, contexts);
        QFETCH(bool, located);
        OneLabel translator("Battery:", QStringLiteral("Batterie:"));
        translator.contexts = contexts;
        QCoreApplication::installTranslator(&translator);
        Cv7Lcd d;
        const Written w = writeTemplate(d, Setup(), app);
        const bool found = d.LocatePdfField(w.path);
        // Removed before any check, because a failing one would return with the application still
        // holding a translator that is about to be destroyed.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(w.error.isEmpty());
        // The text in the file follows the writer's context alone, whatever the driver does.
        QCOMPARE(w.bytes.contains("(Batterie:)"), contexts.contains("CPdf"));
        QCOMPARE(found, located);
    }

    // Chinese and Japanese: the English labels in WinAnsi fonts, sought in English.
    void latinLanguages()
    {
        app->setting.language = 0;
        Cv7Lcd d;
        // The device gets its host before both the writing and the search, so the driver has the
        // application at hand when it seeks the labels.
        d.host = app;
        const Written w = writeTemplate(d, Setup(), app);
        QVERIFY(w.error.isEmpty());
        QVERIFY(w.bytes.contains("(Battery:)"));
        QVERIFY(w.bytes.contains("(Summary \\057 Statistics         File Created at: xx            017) Tj"));
        QVERIFY(d.LocatePdfField(w.path));
    }

    // No template for a path that cannot be written, a damaged range or a stale file.
    void failures()
    {
        Cv7Lcd d;
        Written w = writeTemplate(d, Setup(), app, "missing/folder/temp");
        QVERIFY(!w.error.isEmpty());
        // A failed write must not leave a partial file behind.
        QVERIFY(!QFile::exists(w.path));

        // A file left from an earlier run is removed first, then nothing is written.
        QFile stale(pdfPath("temp"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("%PDF-1.3 old");
        stale.close();
        Setup flat;
        // Equal ends leave the graph with no span to scale by. The writer must report the range
        // and not produce a page.
        flat.low = flat.high = 80;
        // A sentinel: a refused template must leave the device's marker texts as they were.
        d.markerCurve = "kept";
        w = writeTemplate(d, flat, app);
        QVERIFY(w.error.contains("range"));
        QVERIFY(!QFile::exists(w.path));
        QCOMPARE(d.markerCurve, QString("kept"));

        // A log structure to which no device was assigned must give an error and no file.
        loggerStruct none;
        CPdf pdf(app);
        QVERIFY(!pdf.Create_v7LcdPdf(&none, pdfPath("none")).isEmpty());
        QVERIFY(!QFile::exists(pdfPath("none")));
    }
};

BRELVANA_TEST(TestV7LcdTemplate)
#include "tst_v7lcdtemplate.moc"
