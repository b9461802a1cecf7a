/*
 * Writes the PDF template that a logger later completes by itself, and checks it from the outside
 * with PDF tools and byte searches. Each test turns a Setup into an image and passes it through a
 * driver to Create_v7LcdMuPdf, and most read the result back as a Written. The template holds
 * placeholders and drawing markers whose exact bytes matter, because the driver finds them by
 * position and the filler writes values over them. The round trip test runs that whole path:
 * write, locate, then fill and read back.
 */
#include "clock.h"
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "imagebuilder.h"
#include "loggerpdffiller.h"
#include "startup.h"
#include "templatefixture.h"

#include <QFile>
#include <QRegularExpression>
#include <cstring>

namespace {

// What a test varies of a freshly configured logger's image.
struct Setup {
    quint32 status = 0x01000000;  // temperature channel
    // 0xFFFF stands for no trip limit and changes which trip rows the two pages show.
    quint16 tripMax = 10;
    quint8 hardware = 6;
    // Adding 0x20 to this word replaces the certificate by a statement of accuracy, which changes
    // the link.
    quint16 alarmWord = 0x000F;   // all four levels on, calibration certificate
    quint8 zone = 0x10;
    // 40 means 2040, late enough for the due date to appear on page 1 as not yet reached.
    quint8 due[3] = {1, 1, 40};    // day, month, year - 2000
    QByteArray name = "LcdMu T";
    QByteArray serial = "23A1234";
    QByteArray description = "Room 12";
};

QByteArray image(const Setup& s)
{
    // Offset 64 is left at 0 words because a freshly configured logger has recorded nothing. The
    // round trip test sets the count later, when it plays the logger's part.
    ImageBuilder b(928);
    b.u8(0, 0xAA).u8(1, 0x12).u8(2, s.hardware).u8(3, 4).u16(6, s.tripMax).u32(8, s.status);
    b.u32(12, 60).u32(16, 0).u16(64, 0).u16(66, 44543).u16(68, 0x0004);
    b.i16(74, -40).i16(76, 80).i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    // Each of the four alarm levels has a 16-bit limit in two tables, so k = 3 writes offsets 100
    // and 108.
    for (int k = 0; k < 4; ++k)
        b.u16(94 + 2 * k, 2).u16(102 + 2 * k, 5);
    b.u16(118, s.alarmWord);
    b.u8(156, s.due[0]).u8(157, s.due[1]).u8(158, s.due[2]);
    b.text(164, 17, s.name).text(181, 17, s.serial).text(198, 33, s.description);
    b.u8(286, 'B').u8(287, s.zone);
    // The enable word 0x0003 at 562 turns on only EH and H for humidity; L and EL have thresholds
    // stored but are off.
    b.i16(518, 0).i16(520, 100).i16(530, 8000).i16(532, 7000).i16(534, 3000).i16(536, 2000).u16(562, 0x0003);
    // Lower and upper end of the light axis; lightCurve expects 0, 120 and 240 from them.
    b.i16(598, 0).i16(600, 240);
    return b.bytes();
}

// runs and pages are filled only when ok is true, so a test has to check ok before it looks at
// them.
struct Written {
    bool ok = false;
    QString path;
    QByteArray bytes;
    QList<pdfreadback::TextRun> runs;
    QList<QByteArray> pages;
};

// Writes the template of a logger with this image, through a driver as configuring does.
Written writeTemplate(Cv7LcdMu& d, const Setup& s, CMainApp* app = nullptr, const QString& name = "template")
{
    // The driver belongs to the caller because writing also stores the markers in it, and the
    // tests read those, or locate fields with them, after the local loggerStruct is gone.
    const QByteArray bytes = image(s);
    std::memcpy(&d.image, bytes.constData(), sizeof d.image);
    loggerStruct log;
    log.m_v7LcdMu = &d;
    log.status = s.status;
    log.strSerialImage = QString::fromLatin1(s.serial);
    // Printed on page 1 as "Conf. Trip Dur." when there is no trip limit.
    d.stopDelayText = "30d 00:00:00";
    Written w;
    w.path = pdfPath(name);
    CPdf pdf(app);
    w.ok = pdf.Create_v7LcdMuPdf(&log, w.path);
    // A copy of the file as first written. Locating and filling change the file afterwards, so
    // this copy is what shows where the placeholders were.
    w.bytes = readFile(w.path);
    if (w.ok) {
        w.runs = pdfreadback::textRuns(w.path);
        w.pages = pdfreadback::pageContents(w.path);
    }
    return w;
}

}  // namespace

// Each test works inside the surroundings that init sets up, and cleanup takes them down even when
// a failed check has returned early.
class TestLcdMuTemplate : public QObject
{
    Q_OBJECT

private slots:
    void init() { enterTemplateWorld(); }
    void cleanup() { leaveTemplateWorld(); }

    // One uncompressed page; the markers byte for byte, also stored in the driver.
    void temperaturePage()
    {
        Cv7LcdMu d;
        const Written w = writeTemplate(d, Setup());
        QVERIFY(w.ok);
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        QVERIFY(pdfreadback::info(w.path).contains(QRegularExpression("Pages:\\s+1\\n")));
        // Page streams must stay uncompressed: the fields are found and overwritten as plain bytes
        // in the file, which a deflated stream would hide.
        QVERIFY(!w.bytes.contains("/FlateDecode"));
        // The curve marker must occur exactly once, or a search for it could stop at the wrong
        // place.
        QCOMPARE(w.bytes.count("135 404 m\n136 404 l\n"), 1);
        QVERIFY(w.bytes.contains("110 95 -60 10 re\n"));
        QVERIFY(w.bytes.contains("130 399 10 10"));
        QCOMPARE(d.markerCurve, QString("135 404 m\n136 404 l\n"));
        QCOMPARE(d.markerHistBar, QString("110 95 -60 10 re\n"));
        QCOMPARE(d.markerBookmark, QString("130 399 10 10"));
        // The second set of markers is used only when a humidity or light channel is on.
        QVERIFY(d.markerCurve2.isEmpty());
        // The reference lines just below the curve, in order, then the curve.
        const QByteArray& c = w.pages.value(0);
        int at = 0;
        // Each search starts where the previous one matched, so the moves must come in this order.
        // A missing one gives -1, which is below at and fails as well.
        for (const char* move : {"135 403 m", "135 402 m", "135 401 m", "135 400 m", "135 404 m"}) {
            const int next = c.indexOf(move, at);
            QVERIFY2(next >= at, move);
            at = next;
        }
        // The big logo on the only page.
        QVERIFY(c.contains("35 572 125 -125 re"));
    }

    // Every placeholder of the table with its width, in the boxes' order.
    void placeholders()
    {
        Cv7LcdMu d;
        const Written w = writeTemplate(d, Setup());
        QVERIFY(w.ok);
        const QList<QByteArray> t = texts(w.runs, 1);
        // The digits that end a placeholder give its width in bytes: "xx       012" is 2 + 7 + 3 =
        // 12 characters, "xx3" is 3. The spaces are therefore part of the text, and changing them
        // changes the room left for the value. The second number is how many runs on page 1
        // consist of exactly that text.
        const QList<QPair<QByteArray, int>> counts = {
            {"xx005", 3}, {"xx       012", 5}, {"xx0000000012", 4}, {"xx           0017", 1},
            {"xx        013", 2}, {"xx            017", 3}, {"xx3", 1}, {"xx           016", 2},
        };
        for (const auto& c : counts)
            QVERIFY2(t.count(c.first) == c.second, c.first.constData());
        // This placeholder sits inside a longer run, so it is not one of the 3 counted for the
        // same text above.
        QVERIFY(t.contains("Summary / Statistics         File Created at: xx            017"));
        for (const char* label : {"Battery:", "Total Records:", "Trip Number:", "Trips Remaining:", "EH:", "H:", "L:",
                                  "EL:", "Maximum Temperature:", "Mean Kinetic Temp:", "Stopped by:", "HMax.000011",
                                  "HRange......00017", "GY0 ", "GYC ", "GT0xx008", "GDCxx008", "ALR05"})
            QVERIFY2(t.contains(label), label);
        QCOMPARE(after(w.runs, 1, "Battery:"), QByteArray("xx       012"));
        QCOMPARE(after(w.runs, 1, "Device Name:"), QByteArray("LcdMu T"));
        // Hardware 6, then 4 padded to two digits, then the letter at offset 286.
        QCOMPARE(after(w.runs, 1, "Firmware Version:"), QByteArray("6.04B"));
        QCOMPARE(after(w.runs, 1, "Software Version:"), QByteArray(APP_VERSION_TEXT " Admin"));
        QCOMPARE(after(w.runs, 1, "Temp. Unit:"), QByteArray("Celsius"));
        QCOMPARE(after(w.runs, 1, "Sampling Rate:"), QByteArray("00:01:00"));
        QCOMPARE(after(w.runs, 1, "Start Time:"), QByteArray("Parameter not set"));
        QCOMPARE(after(w.runs, 1, "Configured on:"), QByteArray("15/03/24"));
        // The literal is split because \xB0C would be read as one hexadecimal escape. The degree
        // sign is the single byte 0xB0.
        QCOMPARE(after(w.runs, 1, "EH:"), QByteArray("+30.00\xB0" "C"));
        QCOMPARE(after(w.runs, 1, "Calibration due:"), QByteArray("01/01/2040"));
    }

    // Humidity: a second page with its own markers and the small logo.
    void humidityPage()
    {
        Cv7LcdMu d;
        Setup s;
        // Bit 26 is the humidity channel and is what brings in the second page.
        s.status |= 1u << 26;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        QCOMPARE(w.pages.size(), 2);
        // The page 2 markers differ from page 1's in one number each (402 for 404, 12 for 10, 397
        // for 399), so a search can tell the pages apart.
        QVERIFY(w.pages.at(1).contains("135 402 m\n136 402 l\n"));
        QVERIFY(w.pages.at(1).contains("110 95 -60 12 re\n"));
        QVERIFY(w.pages.at(1).contains("130 397 10 10"));
        QVERIFY(w.pages.at(1).contains("35 572 85 -60 re"));
        QCOMPARE(d.markerCurve2, QString("135 402 m\n136 402 l\n"));
        QCOMPARE(d.markerHistBar2, QString("110 95 -60 12 re\n"));
        QCOMPARE(d.markerBookmark2, QString("130 397 10 10"));
        const QList<QByteArray> t = texts(w.runs, 2);
        QVERIFY(t.contains("GYA "));
        QVERIFY(!t.contains("GYB "));
        QVERIFY(t.contains("Maximum Humidity:"));
        QCOMPARE(after(w.runs, 2, "EH:"), QByteArray("+80.00%"));
        // A level that is off keeps its placeholder.
        QCOMPARE(after(w.runs, 2, "L:"), QByteArray("not set"));
        // EH and H are on, so the first "not set" is the one of L, and the next run must still be
        // a 12-byte placeholder.
        const QList<QByteArray> t2 = texts(w.runs, 2);
        QCOMPARE(t2.at(t2.indexOf("not set") + 1), QByteArray("xx       012"));
    }

    // Light: the light curve's marker is entry 3; a right axis of 0 to 240.
    void lightCurve()
    {
        Cv7LcdMu d;
        Setup s;
        s.status |= 1u << 27;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        // Light uses the same second marker slot as humidity, with the same text, but its curve is
        // drawn on page 1.
        QCOMPARE(d.markerCurve2, QString("135 402 m\n136 402 l\n"));
        const QList<QByteArray> t = texts(w.runs, 1);
        // 120 is the middle of the axis.
        QVERIFY(t.contains("0") && t.contains("120") && t.contains("240"));
    }

    void configurationTexts_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("tripMax");
        QTest::addColumn<QByteArray>("zoneText");
        QTest::newRow("half hour dst") << 0x5A << 10 << QByteArray("GMT:+530 DST");
        // 0x34 is 3 hours with the minus bit. The row without a trip limit also covers a zero
        // offset, which keeps its plus sign.
        QTest::newRow("minus") << 0x34 << 10 << QByteArray("GMT:-3");
        QTest::newRow("zero") << 0x00 << 0xFFFF << QByteArray("GMT:+0");
    }
    void configurationTexts()
    {
        QFETCH(int, zone);
        QFETCH(int, tripMax);
        QFETCH(QByteArray, zoneText);
        Cv7LcdMu d;
        Setup s;
        s.zone = quint8(zone);
        s.tripMax = quint16(tripMax);
        // Humidity is on so that there is a second page to compare.
        s.status |= 1u << 26;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QCOMPARE(after(w.runs, 1, "Time Zone"), zoneText);
        if (tripMax == 0xFFFF) {
            QCOMPARE(after(w.runs, 1, "Conf. Trip Dur.:"), QByteArray("30d 00:00:00"));
            QVERIFY(!texts(w.runs, 1).contains("Trips Remaining:"));
            QCOMPARE(after(w.runs, 2, "Trips Remaining:"), QByteArray("Multiple"));
        } else {
            // With a limit the remaining trips are not known yet when the template is written, so
            // both pages leave a placeholder for the logger.
            QCOMPARE(after(w.runs, 1, "Trips Remaining:"), QByteArray("xx005"));
            QCOMPARE(after(w.runs, 2, "Trips Remaining:"), QByteArray("xx005"));
        }
    }

    // A past due date with year byte 0: no cell on page 1, red bold on page 2.
    void pastCalibrationDue()
    {
        Cv7LcdMu d;
        Setup s;
        s.status |= 1u << 26;
        // Year byte 0 is a real date in 2000, not an unset one, so page 2 must print it.
        s.due[2] = 0;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        QVERIFY(!texts(w.runs, 1).contains("Calibration due:"));
        bool red = false;
        for (const auto& r : w.runs)
            if (r.page == 2 && r.text == "01/01/2000")
                red = r.r == 1 && r.g == 0 && r.font == "Courier-Bold";
        // Stays false when the date is not found on page 2 at all, so a missing cell fails here
        // too.
        QVERIFY(red);
    }

    void links_data()
    {
        QTest::addColumn<quint16>("alarmWord");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QStringList>("expected");
        const QString base = "https://docs.example.com";
        // The year folder of a statement comes from the third character of the serial, read as a
        // hexadecimal digit and added to 2010: A gives 2020, 9 gives 2019, and G, which is no such
        // digit, gives 2010. Hardware 5 gets no statement link. Reserved characters in a serial
        // must stay percent-encoded, since a plain slash would add a folder to the path and a
        // plain question mark would start a query.
        QTest::newRow("certificate") << quint16(0x000F) << 6 << QByteArray("23A1234")
                                     << QStringList{base + "/Brelvana/calCert/CalCert_23A1234_Latest.pdf"};
        QTest::newRow("statement 2020") << quint16(0x002F) << 6 << QByteArray("23A1234")
                                        << QStringList{base + "/Quelvo/2020/QuelvoStatementOfAccuracy_23A1234.pdf"};
        QTest::newRow("statement 2019") << quint16(0x002F) << 6 << QByteArray("2391234")
                                        << QStringList{base + "/Quelvo/2019/QuelvoStatementOfAccuracy_2391234.pdf"};
        QTest::newRow("statement not hexadecimal") << quint16(0x002F) << 7 << QByteArray("23G1234")
                                                   << QStringList{base + "/Quelvo/2010/QuelvoStatementOfAccuracy_23G1234.pdf"};
        QTest::newRow("statement old hardware") << quint16(0x002F) << 5 << QByteArray("23A1234") << QStringList();
        QTest::newRow("slash stays encoded") << quint16(0x000F) << 6 << QByteArray("23/../x")
                                             << QStringList{base + "/Brelvana/calCert/CalCert_23%2F..%2Fx_Latest.pdf"};
        QTest::newRow("question mark stays encoded")
            << quint16(0x002F) << 6 << QByteArray("23A?x=1")
            << QStringList{base + "/Quelvo/2020/QuelvoStatementOfAccuracy_23A%3Fx%3D1.pdf"};
    }
    void links()
    {
        QFETCH(quint16, alarmWord);
        QFETCH(int, hardware);
        QFETCH(QByteArray, serial);
        QFETCH(QStringList, expected);
        Cv7LcdMu d;
        Setup s;
        s.alarmWord = alarmWord;
        s.hardware = quint8(hardware);
        s.serial = serial;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        // The filter drops links to other hosts. The rest must match in number and order, so an
        // empty list means that no such link was written.
        QCOMPARE(uris(w.bytes).filter("docs.example.com"), expected);
    }

    // Nobody logged in: "Configured by:" has an empty value.
    void configuredByNobody()
    {
        CMainApp app;
        app.setting.language = 3;
        app.setting.modeCelsius = true;
        Cv7LcdMu d;
        const Written w = writeTemplate(d, Setup(), &app);
        QVERIFY(w.ok);
        // An empty value draws no text run, so the run after this label is already the next label.
        QCOMPARE(after(w.runs, 1, "Configured by:"), QByteArray("Configured on:"));
    }

    void chineseFonts()
    {
        CMainApp app;
        app.setting.language = 0;
        // Emptied first, so the table holds only the phrases added by the call below.
        app.chineseCodes.clear();
        app.InitChineseCodes();
        Cv7LcdMu d;
        const Written w = writeTemplate(d, Setup(), &app);
        QVERIFY(w.ok);
        // pdffonts lists the fonts the file uses; both Chinese faces have to be among them.
        const QString fonts = pdfreadback::run("pdffonts", {w.path});
        QVERIFY2(fonts.contains("SimHei") && fonts.contains("SimSun"), qPrintable(fonts));
    }

    // The temperature axis says its unit in every language's template, the Chinese
    // one through its phrase table as the English one does.
    void axisCaptionHasTheUnit_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("caption");
        // Each unit is tried in English and Chinese, so a caption with a fixed unit would fail one
        // row. The Japanese row expects the same caption as English.
        QTest::newRow("English, Celsius") << int(LanguageEnglish) << true << QString("Temperature °C");
        QTest::newRow("English, Fahrenheit") << int(LanguageEnglish) << false << QString("Temperature °F");
        QTest::newRow("Chinese, Celsius") << int(LanguageChinese) << true << QString("溫度 °C");
        QTest::newRow("Chinese, Fahrenheit") << int(LanguageChinese) << false << QString("溫度 °F");
        QTest::newRow("Japanese, Celsius") << int(LanguageJapanese) << true << QString("Temperature °C");
    }
    void axisCaptionHasTheUnit()
    {
        QFETCH(int, language);
        QFETCH(bool, celsius);
        QFETCH(QString, caption);
        // Declared before the app, so it is destroyed after it at the end of each row.
        QObject translations;
        InstallTranslations(language, &translations);
        CMainApp app;
        app.setting.language = language;
        app.setting.modeCelsius = celsius;
        app.chineseCodes.clear();
        app.InitChineseCodes();
        Cv7LcdMu d;
        const Written w = writeTemplate(d, Setup(), &app);
        QVERIFY(w.ok);
        const QString text = pdfreadback::text(w.path);
        QVERIFY2(text.contains(caption), qPrintable(text));
    }

    // A path that cannot be written: false and no file; a file left there is removed first.
    void failures()
    {
        Cv7LcdMu d;
        const Written ok = writeTemplate(d, Setup(), nullptr, "stale");
        // This file has to exist first, or its absence at the end would prove nothing.
        QVERIFY(ok.ok);
        loggerStruct log;
        log.m_v7LcdMu = &d;
        log.status = d.image.status;
        CPdf pdf;
        // The directory itself does not exist, so the file cannot be created.
        const QString missing = testkit::home() + "/missing/temp.pdf";
        QVERIFY(!pdf.Create_v7LcdMuPdf(&log, missing));
        QVERIFY(!QFile::exists(missing));
        // No driver to take the markers: nothing written, and the old template is gone.
        loggerStruct other;
        QVERIFY(!pdf.Create_v7LcdMuPdf(&other, ok.path));
        QVERIFY(!QFile::exists(ok.path));
    }

    // The driver locates every field of the real template; the logger fills them in.
    void roundTrip_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint16>("tripMax");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("description");
        // The channel bits differ from row to row: 0x05000000 adds humidity and with it page 2,
        // 0x09000000 adds light on page 1.
        QTest::newRow("temperature") << quint32(0x01000000) << quint16(10) << QByteArray("LcdMu T")
                                     << QByteArray("Room 12");
        QTest::newRow("humidity") << quint32(0x05000000) << quint16(10) << QByteArray("LcdMu TH")
                                  << QByteArray("Room 12");
        QTest::newRow("light") << quint32(0x09000000) << quint16(10) << QByteArray("LcdMu TL")
                               << QByteArray("Room 12");
        QTest::newRow("no trip limit") << quint32(0x05000000) << quint16(0xFFFF) << QByteArray("LcdMu TH")
                                       << QByteArray("Room 12");
        // The name and description repeat labels, field names and the bookmark marker, so the
        // first match in the file may be user text. The locator has to pass over it and find the
        // real fields.
        QTest::newRow("user texts holding fields")
            << quint32(0x05000000) << quint16(10) << QByteArray("L:")
            << QByteArray("EH: xx GD0 ALR 130 399 10 10");
    }
    void roundTrip()
    {
        QFETCH(quint32, status);
        QFETCH(quint16, tripMax);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, description);
        Cv7LcdMu d;
        Setup s;
        s.status = status;
        s.tripMax = tripMax;
        s.name = name;
        s.description = description;
        const Written w = writeTemplate(d, s);
        QVERIFY(w.ok);
        // Takes the same driver that wrote the template, since that one holds the image and the
        // markers; the positions found go into d.image.pdf and, for humidity, d.image.pdf2.
        QVERIFY(d.LocatePdfField(w.path));
        QVERIFY(d.image.pdf.graphStartPos > 0);
        const QByteArray located = readFile(w.path);
        // Locating may change bytes but not the length, otherwise the positions would no longer
        // fit the file.
        QCOMPARE(located.size(), w.bytes.size());
        // Each value field lies where its placeholder stood, inside the file.
        const CPdfFieldLocator::Block page1{reinterpret_cast<uchar*>(&d.image.pdf), &CPdfFieldLocator::standardLayout()};
        for (auto f : {CPdfFieldLocator::Battery, CPdfFieldLocator::TotalRecords, CPdfFieldLocator::EH,
                       CPdfFieldLocator::H, CPdfFieldLocator::L, CPdfFieldLocator::EL, CPdfFieldLocator::Maximum,
                       CPdfFieldLocator::StoppedBy, CPdfFieldLocator::FileCreated, CPdfFieldLocator::TripNumber}) {
            const int pos = page1.pos(f);
            // A position must fit in 16 unsigned bits, hence the limit of 65536. Zero would mean
            // that the field was not found.
            QVERIFY2(pos > 0 && pos < 65536 && pos < w.bytes.size(), qPrintable(QString::number(f)));
            // Compared with the bytes read before locating, where the placeholder is sure to be
            // intact.
            QCOMPARE(w.bytes.mid(pos, 2), QByteArray("xx"));
        }
        // Axis and histogram fields start with their own name instead of "xx".
        QCOMPARE(w.bytes.mid(page1.pos(CPdfFieldLocator::GY0), 3), QByteArray("GY0"));
        QCOMPARE(w.bytes.mid(page1.pos(CPdfFieldLocator::HMax), 4), QByteArray("HMax"));
        if (status & (1u << 26)) {
            const CPdfFieldLocator::Block page2{reinterpret_cast<uchar*>(&d.image.pdf2),
                                                &CPdfFieldLocator::standardLayout()};
            for (auto f : {CPdfFieldLocator::Battery, CPdfFieldLocator::EH, CPdfFieldLocator::EL,
                           CPdfFieldLocator::Maximum, CPdfFieldLocator::StoppedBy}) {
                const int pos = page2.pos(f);
                // The same field on page 2 must lie further on in the file; an equal or smaller
                // position would mean page 1's field was found again.
                QVERIFY(pos > page1.pos(f));
                QCOMPARE(w.bytes.mid(pos, 2), QByteArray("xx"));
            }
        }

        // The logger's side: fill and read back.
        d.image.nbRec = quint16(120 * Cv7LcdMu::WordsPerRecord(status));
        d.image.battPercent = 87;
        d.image.intTemp.max = 2345;
        const QDateTime created(QDate(2024, 3, 16), QTime(8, 30));
        // Filling relies on the positions stored by LocatePdfField, so it has to come after it.
        // The second argument of valuesFor picks the page, 0 for the first and 1 for humidity.
        QVERIFY(LoggerPdfFiller::fill(w.path, d.image.pdf, LoggerPdfFiller::valuesFor(d.image, 0, created)));
        if (status & (1u << 26))
            QVERIFY(LoggerPdfFiller::fill(w.path, d.image.pdf2, LoggerPdfFiller::valuesFor(d.image, 1, created)));
        // A PDF's cross-reference table holds byte offsets, so the file only stays valid if each
        // value takes exactly the room of its placeholder.
        QCOMPARE(pdfreadback::qpdfCheck(w.path), 0);
        const QString text = pdfreadback::text(w.path);
        QVERIFY2(text.contains(QRegularExpression("Battery:\\s+87%")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("Total Records:\\s+120")));
        // 2345 hundredths. The unit is left out of the pattern, and its dot matches any character.
        QVERIFY(text.contains(QRegularExpression("Maximum Temperature:\\s+23.45")));
        QVERIFY(!text.contains("xx0000000012"));
        QVERIFY(pdfreadback::info(w.path).contains("Brelvana Manager " APP_VERSION_TEXT));
    }
};

BRELVANA_TEST(TestLcdMuTemplate)
#include "tst_lcdmutemplate.moc"
