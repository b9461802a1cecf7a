/*
 * Checks the PDF template written for a box logger: the text and drawing on its page, and the
 * exact bytes the driver later finds and overwrites. Each test adjusts a Setup, which setImage()
 * lays out as the logger's memory image. writeTemplate() then runs Create_kPodPdf() and gathers
 * the returned markers, the file and its parsed page in a Written. The locating tests go on to
 * call the driver's LocatePdfField() on that file and compare the offsets it stored in the image
 * with the bytes saved beforehand. The tests share one CMainApp, so a setting changed by one must
 * be put back before the next.
 */
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdffieldlocator.h"
#include "imagebuilder.h"
#include "templatefixture.h"
#include "settingstruct.h"

#include <QFile>
#include <QTranslator>
#include <cstring>

namespace {

// What a test varies of a box logger's image about to be programmed.
struct Setup {
    // The trips remaining are the difference of these two: 10 - 3 gives the 7 that fields()
    // expects. A maximum of 0xFFFF means no limit and is shown as "Multiple".
    quint16 tripNb = 3, tripMax = 10;
    // Bit 0x08 says that a start time is programmed and bit 0x10 a stop time. Neither is set here,
    // so the page shows "Parameter not set" although the image holds both times.
    quint32 status = 0x01000000;
    // Bit 1 (value 2) is level H: 0x008D is this word without it, and the page then shows "not
    // set" for H alone.
    quint16 alarmWord = 0x008F;  // all four levels
    // The high nibble holds the hours, the low one the rest: 0x10 is shown as GMT:+1, 0x18 as
    // GMT:+1 DST and 0x56 as GMT:-530.
    quint8 zone = 0x10;
    quint8 calFlag = 0;
    quint8 calDate[3] = {5, 3, 24};  // day, month, year - 2000
    // Whole degrees Celsius, unlike the alarm levels in setImage(), which are hundredths.
    qint16 low = -40, high = 80;
    QByteArray name = "Keg 4";
    QByteArray serial = "UG9A0001";
    QByteArray description = "Cellar";
};

// Replaces the whole image of d, including the block in which LocatePdfField() stores its
// positions, so it must run before the locating and not after it.
void setImage(CkPod& d, const Setup& s)
{
    ImageBuilder b(int(sizeof d.image));
    // The offsets are the image's own layout and must follow any change of that structure. The
    // bytes 1 and 2 at offsets 2 and 3, with the 'b' at 566, make up the "1.02b" that fields()
    // reads as the firmware version.
    b.u8(0, 0xAA).u8(1, 0x21).u8(2, 1).u8(3, 2).u16(4, s.tripNb).u16(6, s.tripMax).u32(8, s.status);
    b.u32(12, 60).u32(16, 120).clock(24, QDateTime(QDate(2024, 4, 1), QTime(8, 30)));
    b.clock(32, QDateTime(QDate(2024, 4, 2), QTime(17, 45)));
    b.i16(74, s.low).i16(76, s.high);
    // The levels EH, H, L and EL in hundredths of a degree Celsius: 3000 is shown as +30.00 C or
    // +86.00 F, 2500 as +25.00 C.
    b.i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, s.alarmWord).u8(120, s.calFlag).u8(121, s.calDate[0]).u8(122, s.calDate[1]).u8(123, s.calDate[2]);
    // Three adjoining fields of 17, 17 and 33 bytes: 444 + 17 = 461 and 461 + 17 = 478. The
    // longest description used in these tests has 31 characters.
    b.text(444, 17, s.name).text(461, 17, s.serial).text(478, 33, s.description);
    b.u8(566, 'b').u8(567, s.zone);
    // The builder was made with the size of the image, so this copy covers it exactly.
    std::memcpy(&d.image, b.bytes().constData(), sizeof d.image);
}

// What is left of one run once its CPdf is gone. The markers start as "not run" so that an empty
// list can only come from Create_kPodPdf() itself, which returns one on failure.
struct Written {
    QStringList markers = {"not run"};
    QStringList memberList;
    bool handlesCleared = false;
    QString path;
    QByteArray bytes;
    QByteArray content;
    QList<pdfreadback::TextRun> runs;
};

// The logger points at the caller's d instead of a copy, so a test can read the markers and
// positions left in d afterwards. The CPdf lives only in here, which is why its marker list and
// handles are noted before the return.
Written writeTemplate(CkPod& d, const Setup& s, CMainApp* app, const QString& name = "temp")
{
    setImage(d, s);
    loggerStruct log;
    log.m_kPod = &d;
    Written w;
    w.path = pdfPath(name);
    CPdf pdf(app);
    w.markers = pdf.Create_kPodPdf(&log, w.path);
    w.memberList = pdf.markerList;
    w.handlesCleared = !pdf.pdf && !pdf.page;
    w.bytes = readFile(w.path);
    // An empty marker list means that no template was made, so there is no page to parse. The
    // content and runs then stay empty.
    if (!w.markers.isEmpty()) {
        w.content = pdfreadback::pageContents(w.path).value(0);
        w.runs = pdfreadback::textRuns(w.path);
    }
    return w;
}

// The 21 value fields in content order: label, placeholder.
const TemplateFields kFields = {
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
    {"(Sensor Serial:)", "xx             018"},
};

}  // namespace

// The box logger's PDF template: its byte contract with the driver's locator and the
// firmware, and what the page shows.
class TestKPodTemplate : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    void initTestCase() { app = new CMainApp; }
    void cleanupTestCase() { delete app; }
    // Runs before every data row. It resets the unit and the language because fields() and
    // locatedByTheDriver() change them and leave them changed; a test that alters any other
    // setting has to restore it itself, as graph() does.
    void init()
    {
        enterTemplateWorld();
        app->setting.modeCelsius = true;
        app->setting.language = 3;
    }
    void cleanup() { leaveTemplateWorld(); }

    // Uncompressed, the 21 fields in order, trips and range as plain values, the page
    // content before the logo's image, the certificate link.
    void fields_data()
    {
        QTest::addColumn<quint16>("tripMax");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("remaining");
        QTest::addColumn<QByteArray>("range");
        // The literal is split after \xB0, the degree sign, because a hex escape takes in every
        // hex digit that follows: unsplit, the C would become part of the number. The same holds
        // for the F below.
        QTest::newRow("trip limit, Celsius") << quint16(10) << true << QByteArray("7")
                                             << QByteArray("-40 to +80\xB0" "C");
        // 80 C is 80 * 9 / 5 + 32 = 176 F, while -40 is the same on both scales.
        QTest::newRow("no limit, Fahrenheit") << quint16(0xFFFF) << false << QByteArray("Multiple")
                                              << QByteArray("-40 to +176\xB0" "F");
    }
    void fields()
    {
        QFETCH(quint16, tripMax);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, remaining);
        QFETCH(QByteArray, range);
        app->setting.modeCelsius = celsius;
        CkPod d;
        Setup s;
        s.tripMax = tripMax;
        const Written w = writeTemplate(d, s, app);
        QCOMPARE(w.markers.size(), 3);
        QVERIFY(w.handlesCleared);
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // The driver seeks labels and placeholders as plain bytes in the file, which compression
        // would hide.
        QVERIFY(!w.bytes.contains("/FlateDecode"));
        // This field shares one string with the heading, so its label in kFields has no opening
        // bracket. The slash is written as the octal escape \057, and the run of blanks is part of
        // the expected bytes.
        QVERIFY(w.bytes.contains("(Summary \\057 Statistics         File Created at: xx            017) Tj"));
        QString why;
        QCOMPARE(fieldsInOrder(w.content, kFields, &why), 21);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // No other placeholder than these and the 26 time and date labels.
        QCOMPARE(w.content.count("xx"), 21 + 26);
        // The page's content stream, then the logo.
        const int contentAt = w.bytes.indexOf("(Device Name:)");
        // A missing image gives -1 and fails here as well, so the order cannot pass by default.
        QVERIFY(contentAt > 0 && contentAt < w.bytes.indexOf("/Type /XObject"));
        QCOMPARE(after(w.runs, "Trip Number:"), QByteArray("3"));
        QCOMPARE(after(w.runs, "Trips Remaining:"), remaining);
        QVERIFY(!w.content.contains("(Conf. Trip Dur.:)") && !w.content.contains("(Configured by:)"));
        QCOMPARE(after(w.runs, "Temp. Range:"), range);
        QCOMPARE(after(w.runs, "Temp. Unit:"), celsius ? QByteArray("Celsius") : QByteArray("Fahrenheit"));
        QCOMPARE(after(w.runs, "Device Type:"), QByteArray("Multi-use Smart Logger"));
        QCOMPARE(after(w.runs, "Firmware Version:"), QByteArray("1.02b"));
        QCOMPARE(after(w.runs, "Start Time:"), QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, "Stop Time:"), QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, "EH:"), celsius ? QByteArray("+30.00\xB0" "C") : QByteArray("+86.00\xB0" "F"));
        QVERIFY(texts(w.runs).contains("Alarm Status/Statistics"));
        const QString text = pdfreadback::text(w.path);
        // The accuracy sentence names the model as the logger's image does.
        QVERIFY(text.contains("This Keg 4 with an accuracy of +/-0.5"));
        QVERIFY(!text.contains("uKeg"));
        QVERIFY(text.contains("traceable to National Institute of Standards and Technology. Device:#UG9A0001"));
        QVERIFY(uris(w.bytes).contains("https://docs.example.com/Brelvana/calCert/CalCert_UG9A0001_Latest.pdf"));
        QCOMPARE(pdfreadback::runsOf(w.runs, "This Keg 4 with an accuracy of +/-0.5\xB0" "C at -40\xB0" "C to -10\xB0" "C, "
                                             "+/-0.3\xB0" "C at -10\xB0" "C to 80\xB0" "C (+/-0.9\xB0" "F at -40\xB0" "F "
                                             "to 14\xB0" "F, +/-0.6\xB0" "F at 14\xB0" "F to 176\xB0" "F) and a "
                                             "resolution of 0.01\xB0" "C (\xB0" "F) has been calibrated for temperature "
                                             "in Brelvana Recorders Calibration Chamber.")
                     .value(0)
                     .font,
                 QString("Times-Italic"));
    }

    // Programmed start and stop, a level that is off, the time zone.
    void configuration_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint16>("alarm");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("h");
        QTest::addColumn<QByteArray>("zoneText");
        QTest::newRow("start set, H off, +1") << quint32(0x01000008) << quint16(0x008D) << 0x10
                                              << QByteArray("01/04/24 08:30") << QByteArray("not set")
                                              << QByteArray("GMT:+1");
        QTest::newRow("west quarters") << quint32(0x01000000) << quint16(0x008F) << 0x56
                                       << QByteArray("Parameter not set") << QByteArray("+25.00\xB0" "C")
                                       << QByteArray("GMT:-530");
        QTest::newRow("summer") << quint32(0x01000018) << quint16(0x008F) << 0x18 << QByteArray("01/04/24 08:30")
                                << QByteArray("+25.00\xB0" "C") << QByteArray("GMT:+1 DST");
    }
    void configuration()
    {
        QFETCH(quint32, status);
        QFETCH(quint16, alarm);
        QFETCH(int, zone);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, h);
        QFETCH(QByteArray, zoneText);
        CkPod d;
        Setup s;
        s.status = status;
        s.alarmWord = alarm;
        s.zone = quint8(zone);
        const Written w = writeTemplate(d, s, app);
        QCOMPARE(w.markers.size(), 3);
        QCOMPARE(after(w.runs, "Start Time:"), start);
        QCOMPARE(after(w.runs, "Stop Time:"), (status & 0x10) ? QByteArray("02/04/24 17:45") : QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, "Time Zone"), zoneText);
        QCOMPARE(after(w.runs, "H:"), h);
        // Looks at the cells after H: and not only the first. The list search compares whole
        // entries, so "EH:" is not taken for "H:".
        if (!(alarm & 2)) {
            // "not set", two empty cells, still the placeholder.
            const QList<QByteArray> t = texts(w.runs);
            QCOMPARE(t.mid(t.indexOf("H:"), 3), (QList<QByteArray>{"H:", "not set", "xx       012"}));
        }
        QString why;
        QCOMPARE(fieldsInOrder(w.content, kFields, &why), 21);
    }

    // The calibration date only for a calibrated sensor, under the sensor serial.
    void calibrationDate_data()
    {
        QTest::addColumn<quint8>("flag");
        QTest::newRow("calibrated") << quint8(1);
        QTest::newRow("not calibrated") << quint8(0);
    }
    void calibrationDate()
    {
        QFETCH(quint8, flag);
        CkPod d;
        Setup s;
        s.calFlag = flag;
        const Written w = writeTemplate(d, s, app);
        QCOMPARE(w.markers.size(), 3);
        const QList<QByteArray> t = texts(w.runs);
        if (flag) {
            QCOMPARE(after(w.runs, "Calibration Date:"), QByteArray("05/03/24"));
            QVERIFY(t.indexOf("Calibration Date:") > t.indexOf("Sensor Serial:"));
        } else {
            QVERIFY(!t.contains("Calibration Date:"));
            // Seven lines: the sensor serial's placeholder ends the summary box.
            QCOMPARE(after(w.runs, "Sensor Serial:"), QByteArray("xx             018"));
            // Two entries after the label comes the graph's title: the placeholder is between them
            // and nothing else, so no blank calibration line is left behind.
            QCOMPARE(t.at(t.indexOf("Sensor Serial:") + 2), QByteArray("Description: Cellar"));
        }
    }

    // Two curves from 135 404, the internal one first; the three markers returned, kept
    // and handed to the driver; the fixed alarm lines under the curves.
    void graph()
    {
        // init() does not reset colours and widths, so the whole setting is saved here. It is put
        // back before the first check, because a failing check leaves the function at once and
        // would hand the changed colours to the tests that follow.
        const settingStruct kept = app->setting;
        app->setting.curveLogPdfColor = QColor(255, 0, 0);
        app->setting.curveLog2PdfColor = QColor(0, 0, 255);
        app->setting.curveLogPdfWidth = 2;
        app->setting.curveLog2PdfWidth = 1;
        CkPod d;
        const Written w = writeTemplate(d, Setup(), app);
        app->setting = kept;
        // The order is curve, bar, bookmark square, and it is the same in the returned list, in
        // the CPdf member and in the driver's three fields.
        const QStringList expected = {"135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10"};
        QCOMPARE(w.markers, expected);
        QCOMPARE(w.memberList, expected);
        QCOMPARE(QStringList({d.markerCurve, d.markerHistBar, d.markerBookmark}), expected);
        // Both curves begin with the same bytes, so the text alone cannot tell them apart. The
        // colours and widths set above do: red and 2 wide for the internal one, blue and 1 wide
        // for the external one.
        QCOMPARE(w.content.count("135 404 m\n136 404 l\n"), 2);
        const int internal = w.content.indexOf("1 0 0 RG\n2 w\n135 404 m\n136 404 l\n");
        const int external = w.content.indexOf("0 0 1 RG\n1 w\n135 404 m\n136 404 l\n");
        QVERIFY2(internal > 0 && external > internal, w.content.constData());
        QVERIFY(w.content.indexOf("734 404 l\nS", external) > external);
        // Alarm lines EH, H, L, EL just under the curves, full length, in order.
        int at = 0;
        for (const char* line : {"0.9 0 0 RG\n135 403 m\n735 403 l\n", "0.6 0 0 RG\n135 402 m\n735 402 l\n",
                                 "0 0 0.6 RG\n135 401 m\n735 401 l\n", "0 0 0.9 RG\n135 400 m\n735 400 l\n"}) {
            // Each search starts at the line found before, so a line drawn out of order is not
            // found: the -1 is less than at and fails.
            const int next = w.content.indexOf(line, at);
            QVERIFY2(next >= at, line);
            at = next;
        }
        // What a PDF page draws later covers what was drawn earlier, so the last alarm line has to
        // come before the first curve for the curves to stay on top.
        QVERIFY(at < internal);
        QVERIFY(w.content.contains("110 95 -60 10 re\n"));
        QVERIFY(w.content.contains("130 399 10 10 re\n"));
        for (const char* label : {"(GY0)", "(GYC)", "(GT0xx008)", "(GDCxx008)", "(HMax.000011)",
                                  "(HRange......00017)", "(ALR05)", "0.99 0.99 0.991 rg", "0.99 0.99 0.996 rg"})
            QVERIFY2(w.content.contains(label), label);
        // The graph title is not translated and shows an empty description alone.
        CkPod e;
        Setup s;
        s.description.clear();
        const Written empty = writeTemplate(e, s, app, "empty");
        QVERIFY(texts(empty.runs).contains("Description: "));
    }

    // The driver locates every field at its placeholder; the file keeps its length.
    void locatedByTheDriver_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<int>("language");
        QTest::newRow("plain") << QByteArray("Keg 4") << QByteArray("Cellar") << 3;
        // The name and description repeat labels, a placeholder and graph codes that the driver
        // looks for. A search that took the first match in the file would stop in this text and
        // not at the real field.
        QTest::newRow("hostile") << QByteArray("L:") << QByteArray("EH: xx GD0 ALR") << 3;
        // Here the user's text imitates the drawing commands: the name is the beginning of the
        // curve path and the description contains one of the marker colours.
        QTest::newRow("markers") << QByteArray("135 404 m") << QByteArray("Status: 0.99 0.99 0.991 rg HMax") << 3;
        QTest::newRow("Chinese") << QByteArray("Keg 4") << QByteArray("Cellar") << 0;
        QTest::newRow("Japanese") << QByteArray("Keg 4") << QByteArray("Cellar") << 9;
    }
    void locatedByTheDriver()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, description);
        QFETCH(int, language);
        app->setting.language = language;
        CkPod d;
        d.host = app;
        Setup s;
        s.name = name;
        s.description = description;
        const Written w = writeTemplate(d, s, app);
        QCOMPARE(w.markers.size(), 3);
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // English labels in every language: the template's fonts are WinAnsi.
        QVERIFY(w.bytes.contains("(Sensor Serial:)"));
        QVERIFY(pdfreadback::text(w.path).contains(QString::fromLatin1("Description: " + description)));
        // Rewrites the file in place. The bytes read earlier into w show what stood at each
        // position, and those read next show what the driver put there.
        QVERIFY(d.LocatePdfField(w.path));
        const QByteArray located = readFile(w.path);
        // A PDF refers to its objects by byte offset, so a change of length would shift them. It
        // also lets one position be used in both copies below.
        QCOMPARE(located.size(), w.bytes.size());
        QVERIFY(located.contains(CPdfFieldLocator::producerText().toLatin1()));
        QVERIFY(!located.contains(BRELVANA_HARU_PRODUCER));
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        // A view of the position block inside d's image, read through the box logger's layout. It
        // shows what LocatePdfField() stored and is valid only while d exists.
        const CPdfFieldLocator::Block block{reinterpret_cast<uchar*>(&d.image.pdf), &CPdfFieldLocator::boxLayout()};
        using F = CPdfFieldLocator;
        const QList<QPair<F::Field, QByteArray>> fields = {
            {F::Battery, "(Battery:)"}, {F::TotalRecords, "(Total Records:)"}, {F::EH, "(EH:)"}, {F::H, "(H:)"},
            {F::L, "(L:)"}, {F::EL, "(EL:)"}, {F::FileCreated, "File Created at:"},
            {F::Maximum, "(Maximum Temperature:)"}, {F::Status, "(Status:)"}, {F::Minimum, "(Minimum Temperature:)"},
            {F::TripDuration, "(Trip Duration:)"}, {F::Average, "(Average Temperature:)"},
            {F::TimeInSpec, "(Time within Spec:)"}, {F::Mkt, "(Mean Kinetic Temp:)"},
            {F::StartedTime, "(Started Time:)"}, {F::Bookmarks, "(Active Bookmarks:)"},
            {F::StoppedTime, "(Stopped Time:)"}, {F::StartedBy, "(Started by:)"},
            {F::MemoryUsed, "(Memory Used:)"}, {F::StoppedBy, "(Stopped by:)"},
            {F::SensorSerial, "(Sensor Serial:)"},
        };
        for (const auto& f : fields) {
            const int pos = block.pos(f.first);
            const int len = block.len(f.first);
            // The position is that of the first x and the length runs up to the closing bracket.
            // Each placeholder ends in its own length: "xx005" has 5 characters, "xx       012"
            // has 12.
            QVERIFY2(w.bytes.mid(pos, len).startsWith("xx") && w.bytes.at(pos + len) == ')', f.second.constData());
            QCOMPARE(located.mid(pos, len), QByteArray(len, ' '));
            // Searches back from the field for the nearest label, then forward for the first "xx".
            // Landing on the same position proves that the field belongs to this label and that no
            // other placeholder is between them.
            const int label = w.bytes.lastIndexOf(f.second, pos);
            QVERIFY2(label >= 0 && w.bytes.indexOf("xx", label) == pos, f.second.constData());
        }
        QCOMPARE(int(block.len(F::SensorSerial)), 18);
        // Thirteen of each, numbered by one hex digit so that the codes keep their width: n = 12
        // gives GDC and GYC. Adding n to the first field relies on the enum values being
        // consecutive.
        for (int n = 0; n < 13; ++n) {
            QCOMPARE(w.bytes.mid(block.pos(F::Field(F::GD0 + n)), 3), QString::asprintf("GD%X", n).toLatin1());
            QCOMPARE(w.bytes.mid(block.pos(F::Field(F::GY0 + n)), 4), QString::asprintf("GY%X)", n).toLatin1());
        }
        QCOMPARE(w.bytes.mid(block.pos(F::ALR), 6), QByteArray("ALR05)"));
        // The five colours run from 0.991 to 0.995 in the last component, and the text colour
        // below uses 0.996. The tiny differences make each one findable by its bytes.
        for (int n = 0; n < 5; ++n)
            QCOMPARE(w.bytes.mid(block.pos(F::Field(F::AlarmColour0 + n)), 18),
                     QString("0.99 0.99 0.99%1 rg").arg(n + 1).toLatin1());
        QCOMPARE(w.bytes.mid(block.pos(F::AlarmTextColour), 18), QByteArray("0.99 0.99 0.996 rg"));
        // Both curves, the alarm lines, the bar and the square.
        const kPodPdfStruct& p = d.image.pdf;
        QCOMPARE(w.bytes.mid(p.graphStartPos, 20), QByteArray("135 404 m\n136 404 l\n"));
        // As both paths start with identical bytes, only the order of the positions shows that the
        // second curve was found and not the first one again.
        QVERIFY(p.graphStartPos2 > p.graphStartPos);
        QCOMPARE(w.bytes.mid(p.graphStartPos2, 20), QByteArray("135 404 m\n136 404 l\n"));
        QCOMPARE(int(p.graphX), 135);
        QCOMPARE(int(p.graphOriginY), 92);
        // The stored position is that of the y value, 4 bytes after the start of "135 403 m". The
        // y falls by one for each level, from 403 for EH to 400 for EL.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(w.bytes.mid(p.alarmLinePos[k] - 4, 9), QString("135 %1 m").arg(403 - k).toLatin1());
        // Points at the -60, the bar's width, which comes after the 7 bytes of "110 95 ". The
        // bookmark's position is that of its first number instead.
        QCOMPARE(w.bytes.mid(p.histBarPos - 7, 17), QByteArray("110 95 -60 10 re\n"));
        QCOMPARE(w.bytes.mid(p.bookmarkPos, 13), QByteArray("130 399 10 10"));
        QCOMPARE(int(p.bookmarkSize), 10);
    }

    // The template writes the sensor serial's label in the driver's words, which the
    // driver seeks: located whatever the report's own translation of it (the report may
    // translate it where the driver's context does not).
    void translations_data()
    {
        QTest::addColumn<QStringList>("contexts");
        QTest::addColumn<bool>("located");
        QTest::newRow("report only") << QStringList{"CPdf"} << true;
        QTest::newRow("driver only") << QStringList{"Cv7LcdMu"} << true;
        QTest::newRow("both alike") << QStringList{"CPdf", "Cv7LcdMu"} << true;
    }
    void translations()
    {
        QFETCH(QStringList, contexts);
        QFETCH(bool, located);
        OneLabel translator("Sensor Serial:", QStringLiteral("Sensor-Nr.:"));
        translator.contexts = contexts;
        QCoreApplication::installTranslator(&translator);
        CkPod d;
        d.host = app;
        const Written w = writeTemplate(d, Setup(), app);
        // Must run while the translator is installed, because the driver looks up the label's
        // translation when it seeks the field.
        const bool found = d.LocatePdfField(w.path);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(w.markers.size(), 3);
        // The label in the file follows the driver's context alone: translated only for CPdf, it
        // stays "Sensor Serial:".
        QCOMPARE(w.bytes.contains("(Sensor-Nr.:)"), contexts.contains("Cv7LcdMu"));
        QCOMPARE(found, located);
    }

    // No template, an empty list and the driver's markers kept: a folder that does not
    // exist, a damaged range, no driver; a stale file is removed first.
    void failures()
    {
        CkPod d;
        // A sentinel: a failed run must not overwrite the markers of an earlier one, so this text
        // has to survive both failures below.
        d.markerCurve = "kept";
        Written w = writeTemplate(d, Setup(), app, "missing/folder/temp");
        QVERIFY(w.markers.isEmpty());
        QVERIFY(w.memberList.isEmpty());
        QVERIFY(w.handlesCleared);
        QVERIFY(!QFile::exists(w.path));
        QCOMPARE(d.markerCurve, QString("kept"));

        // The same path as writeTemplate() uses by default, so the next run meets an existing
        // file. If that run failed and left the file there, it could be mistaken for a new
        // template.
        QFile stale(pdfPath("temp"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("%PDF-1.3 old");
        stale.close();
        Setup flat;
        // Equal bounds leave a range of no height, which must be refused like a missing folder.
        flat.low = flat.high = 80;
        w = writeTemplate(d, flat, app);
        QVERIFY(w.markers.isEmpty());
        QVERIFY(!QFile::exists(w.path));
        QCOMPARE(d.markerCurve, QString("kept"));

        loggerStruct none;
        CPdf pdf(app);
        QVERIFY(pdf.Create_kPodPdf(&none, pdfPath("none")).isEmpty());
        QVERIFY(!QFile::exists(pdfPath("none")));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc file is included after it. Its name
// follows this file's name and has to change with it.
BRELVANA_TEST(TestKPodTemplate)
#include "tst_kpodtemplate.moc"
