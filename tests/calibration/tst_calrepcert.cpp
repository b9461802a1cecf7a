/*
 * Calls CCalReport directly, without a main window, and reads the saved PDFs back to check texts,
 * places, fonts, links and file names. A test prepares a folder with certFolder, makes a
 * Recording, points a settingStruct at the folder and fills the report's areas before asking for a
 * certificate. The report takes its lines and pictures from the template in that folder, so the
 * folder must be finished before the call. Outcomes come back as the return value, certError,
 * certWarnings and the two file names. The clock pinned in init() fixes the dated name.
 */
#include "brelvanatest.h"
#include "ccalreport.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "pdfreadback.h"
#include "settingstruct.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>
#include <cstring>

using pdfreadback::TextRun;

namespace {

// Page height in whole points. PDF coordinates run upwards from the bottom edge, while template
// and table places are given from the top, so a line at 100 is expected at 841 - 100 = 741.
const int H = 841;

// A JPEG drawn here: a frame and a diagonal, w x h pixels.
bool writeJpeg(const QString& path, int w, int h)
{
    // A new QImage has undefined contents, so it is filled before anything is drawn on it.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawRect(1, 1, w - 3, h - 3);
    p.drawLine(0, 0, w - 1, h - 1);
    // The painter has to let go of the image before it is saved, since it would otherwise still be
    // active on it.
    p.end();
    return image.save(path, "JPG");
}

// Puts a template line in double quotes and escapes the quotes inside it, so that a \"b\" within
// the line stays part of the value and does not end it.
QString quoted(const QString& line) { return "\"" + QString(line).replace("\"", "\\\"") + "\""; }

// The certificate folder with a logo of 400 x 100 pixels, a signature and the given
// template lines; extra holds further "key=value" lines of the group.
QString certFolder(const QString& name, const QStringList& lines, const QStringList& extra = {})
{
    const QString folder = testkit::root() + "/" + name;
    // Starting empty matters to the tests that list the PDFs in the folder, and to the one that
    // calls this twice under the same name to swap the template.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // The size matters: at the scale of 0.5 below it becomes 200 x 50 points, which
    // namesProducerAndLogo() looks for in the page.
    writeJpeg(folder + "/logo.jpg", 400, 100);
    writeJpeg(folder + "/sign.jpg", 120, 60);
    QStringList ini{"[Settings]", "mainLogoFileName=logo.jpg", "calRepPdfMainLogoX=-1", "calRepPdfMainLogoY=60",
                    "calRepPdfMainLogoScale=0.5", "SignatureFileName=sign.jpg", "calRepPdfSignatureX=400",
                    "calRepPdfSignatureY=700", "calRepPdfSignatureScale=1.0", "calUpdateCounter=42"};
    // Placed after the standard keys, so an extra key that repeats one of them comes later in the
    // file. The refusal rows for a huge scale or place count on the later value being used.
    ini << extra;
    // Keys count from Line_1. An empty entry is written as a key without a value, not as a pair of
    // quotes, which is the form that ends the list of lines.
    for (int i = 0; i < lines.size(); ++i)
        ini << QString("Line_%1=%2").arg(i + 1).arg(lines.at(i).isEmpty() ? QString() : quoted(lines.at(i)));
    QFile f(folder + "/BrelvanaCalCertPdfTemplate.ini");
    // Written as UTF-8, which the lines with a degree sign need to come back unchanged.
    if (f.open(QIODevice::WriteOnly))
        f.write(ini.join("\n").toUtf8() + "\n");
    return folder;
}

// A set point with a reference start and a logger window, as a detected one has. loggerAdj matters
// to the tables when adjusted is set; otherwise loggerMean is the reading.
calAreaStruct area(double refMean, double loggerMean, double loggerAdj = 0, bool adjusted = false)
{
    calAreaStruct a;
    a.refMean = refMean;
    a.loggerMean = loggerMean;
    a.loggerAdj = loggerAdj;
    a.adjusted = adjusted;
    a.refStart = 3;
    a.refNbPoints = 10;
    a.loggerWinVal = {loggerMean};
    return a;
}

// A row of the "As found" table. These are kept apart from the areas and may be given in another
// order.
calAsFoundAreaStruct row(double refMean, double loggerMean)
{
    calAsFoundAreaStruct r;
    r.refMean = refMean;
    r.loggerMean = loggerMean;
    return r;
}

// A multi-sensor LCD recording whose image holds the serial.
struct Recording {
    // rec points at this driver inside the same object. A copy of a Recording would still point at
    // the driver of the original, so it is made in place and passed by address.
    Cv7LcdMu driver;
    loggerStruct rec;
    explicit Recording(const QByteArray& serial = "LMFB0012", int type = LoggerTypeV7LcdMu)
    {
        // Cleared first, so a serial shorter than the field is followed by zeros; at most 16 bytes
        // are copied.
        std::memset(driver.image.strSerial, 0, sizeof driver.image.strSerial);
        std::memcpy(driver.image.strSerial, serial.constData(), size_t(qMin(serial.size(), 16)));
        rec.loggerType = quint16(type);
        // Other types get no driver here, so a certificate for them finds no image to take a
        // serial from, although strSerial is filled.
        rec.m_v7LcdMu = type == LoggerTypeV7LcdMu ? &driver : nullptr;
        rec.strSerial = QString::fromLatin1(serial);
        rec.strName = "v7LcdMuH";
        rec.strDescription = "Cold room1";
        // Without the second channel the certificate has no humidity rows; the tests that want
        // them switch it on.
        rec.showChannel2 = false;
    }
};

QList<TextRun> runs(const QString& path) { return pdfreadback::textRuns(path); }

bool shown(const QList<TextRun>& all, const QByteArray& text) { return !pdfreadback::runsOf(all, text).isEmpty(); }

QString fileIn(const QString& folder, const QString& name) { return folder + "/" + name; }

}  // namespace

// The certificate template and the calibration certificate PDFs, read back.
class TestCalRepCert : public QObject
{
    Q_OBJECT

    settingStruct settings(const QString& folder)
    {
        // Carries the folder and the accuracy alone. Template lines and pictures are left out on
        // purpose, as the report has to read them from the template file.
        settingStruct s;
        s.calRepPdfPath = folder;
        s.calRepAccuracy = 0.3;
        return s;
    }

private slots:
    // Many tests pass empty dates, so the day in the file name has to come from the clock.
    void init() { Clock::pin(QDateTime(QDate(2025, 11, 3), QTime(10, 15))); }
    void cleanup() { Clock::unpin(); }

    // One template line's place, font, size and colour.
    void templateLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("x");    // -1: the text is not drawn
        QTest::addColumn<double>("top");  // baseline below the top edge
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("blue");
        // The second line uses "+", which moves down by the size of the line before it plus 2: 100
        // + 18 + 2 = 120. The third uses "=" and stays on 120.
        const QStringList head{"<10,100,18B>CALIBRATION CERTIFICATE", "<10,+,12>Brand", "<300,=,12>#DEVICE"};
        QTest::newRow("bold 18 at 100") << head << QByteArray("CALIBRATION CERTIFICATE") << 10.0 << 100.0
                                        << "Helvetica-Bold" << 18.0 << false;
        QTest::newRow("+ steps by size and 2") << head << QByteArray("Brand") << 10.0 << 120.0 << "Helvetica" << 12.0
                                               << false;
        QTest::newRow("= keeps y") << head << QByteArray("v7LcdMuH") << 300.0 << 120.0 << "Helvetica" << 12.0 << false;
        // With no line before it, "+" starts from zero and adds just the 2.
        QTest::newRow("first line +") << QStringList{"<10,+,12>Top"} << QByteArray("Top") << 10.0 << 2.0
                                      << "Helvetica" << 12.0 << false;
        // A size below ten needs its leading zero. "08B" gives 8 in bold, while "8B" reads as 0
        // and is refused, as refusedCertificates() shows.
        QTest::newRow("08B is 8") << QStringList{"<20,50,08B>Small"} << QByteArray("Small") << 20.0 << 50.0
                                  << "Helvetica-Bold" << 8.0 << false;
        // The text has 10 characters, so 22 blanks follow it to make 32.
        QTest::newRow("description padded to 32") << QStringList{"<10,100,12>#DESCRIPTION"}
                                                  << QByteArray("Cold room1") + QByteArray(22, ' ') << 10.0 << 100.0
                                                  << "Helvetica" << 12.0 << false;
        QTest::newRow("serial inside a label") << QStringList{"<10,100,12>Serial: #SERIAL"}
                                               << QByteArray("Serial: LMFB0012") << 10.0 << 100.0 << "Helvetica"
                                               << 12.0 << false;
        // Whatever follows the token is dropped, whereas a label in front of it, as in the row
        // above, is kept.
        QTest::newRow("serial token takes the line") << QStringList{"<10,100,12>#SERIAL and more words"}
                                                     << QByteArray("LMFB0012") << 10.0 << 100.0 << "Helvetica" << 12.0
                                                     << false;
        // The end date handed to CreateCalCertPdf is 1 February 2026, so day comes before month in
        // the printed text. The words after the token go here as well.
        QTest::newRow("dates") << QStringList{"<10,100,12>#DATE_START", "<200,=,12>#DATE_END rest"}
                               << QByteArray("01-02-2026") << 200.0 << 100.0 << "Helvetica" << 12.0 << false;
        // The part after the bar is the target and is not printed; the visible text is drawn in
        // blue.
        QTest::newRow("link text blue") << QStringList{"<10,100,12L>Our site|https://example.test/cal"}
                                        << QByteArray("Our site") << 10.0 << 100.0 << "Helvetica" << 12.0 << true;
        // A line without a prefix does not move down. It is drawn on the place of the line before
        // it, with the same font and size.
        QTest::newRow("plain line keeps the place and style")
            << QStringList{"<10,200,12BU>Head", "Plain words"} << QByteArray("Plain words") << 10.0 << 200.0
            << "Helvetica-Bold" << 12.0 << false;
        // Tokens are replaced in prefixed lines alone, so the word is printed as it stands.
        QTest::newRow("plain line takes no token") << QStringList{"<10,200,12>Head", "#SERIAL"}
                                                   << QByteArray("#SERIAL") << 10.0 << 200.0 << "Helvetica" << 12.0
                                                   << false;
        // The gap at Line_4 stops the reading, so "Five" is not drawn, and neither is the closing
        // line that templateLines() adds.
        QTest::newRow("empty Line_4 ends the list")
            << QStringList{"<10,100,12>One", "<10,+,12>Two", "<10,+,12>Three", "", "<10,+,12>Five"}
            << QByteArray("Five") << -1.0 << 0.0 << QString() << 0.0 << false;
        // The numbers still count for place and size, but with no closing bracket the whole line,
        // numbers included, is printed as text.
        QTest::newRow("prefix without >") << QStringList{"<10,100,12", "<10,+,12>After"}
                                          << QByteArray("<10,100,12") << 10.0 << 100.0 << "Helvetica" << 12.0 << false;
        // The values in this row describe its first line; the test itself treats the row apart and
        // expects the certificate to be refused.
        QTest::newRow("missing fields read empty") << QStringList{"<10,100,12>Ok", "<30>Short"}
                                                   << QByteArray("Ok") << 10.0 << 100.0 << "Helvetica" << 12.0 << false;
    }
    void templateLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, text);
        QFETCH(double, x);
        QFETCH(double, top);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, blue);
        // A placed line at the end keeps the table titles at a valid size.
        const QString folder = certFolder("lines", lines + QStringList{"<10,800,10>End"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // Kept in a variable because one row expects a refusal and the others a certificate.
        const bool written =
            report.CreateCalCertPdf(&r.rec, &s, QDate(2025, 11, 3), QDate(2026, 2, 1), true);
        const QString pdf = fileIn(folder, "CalCert_LMFB0012_03-11-25.pdf");
        if (QByteArray(QTest::currentDataTag()) == "missing fields read empty") {
            // "<30>" has no size: the line is refused and names itself.
            QVERIFY(!written);
            QVERIFY2(report.certError.contains("line 2") && report.certError.contains("<30>Short"),
                     qPrintable(report.certError));
            // A refusal must not leave a file behind, not even an incomplete one.
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        QVERIFY2(written, qPrintable(report.certError));
        QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
        const QList<TextRun> found = pdfreadback::runsOf(runs(pdf), text);
        if (x < 0) {
            QVERIFY(found.isEmpty());
            // Shows that the page was drawn up to the line before the gap, so the missing text is
            // not just the result of an empty page.
            QVERIFY(shown(runs(pdf), "Three"));
            return;
        }
        QVERIFY2(!found.isEmpty(), text.constData());
        const TextRun& t = found.last();
        QCOMPARE(t.x, x);
        // Turns the distance from the top into a height above the bottom edge: 120 becomes 721.
        QCOMPARE(t.y, H - top);
        QCOMPARE(t.font, font);
        QCOMPARE(t.size, size);
        // Compares the blue part of the colour, which is 1 for link text and 0 for ordinary black
        // text.
        QCOMPARE(t.b, blue ? 1.0 : 0.0);
    }

    // The template file written from the settings reads back field for field, in the
    // file's own form: prefixes with commas, accents, pictures beside it or elsewhere.
    void templateFileWrittenReadsBack_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("readBack");
        QTest::addColumn<QString>("logo");  // relative to the certificate folder
        // Quotes, commas, a semicolon, accents and an address with "=" and "&" are the characters
        // that could break a key=value file, so they must survive the round trip unchanged.
        QTest::newRow("prefixes, commas and accents")
            << QStringList{"<10,100,18B>CALIBRATION CERTIFICATE", "<10,+,12>Temperature range -40 °C, +85 °C",
                           "<300,=,12U>#SERIAL", "Plain \"quoted\" line; with a semicolon",
                           "<10,+,12L>Site|https://example.test/a?b=1&c=2"}
            << QStringList{"<10,100,18B>CALIBRATION CERTIFICATE", "<10,+,12>Temperature range -40 °C, +85 °C",
                           "<300,=,12U>#SERIAL", "Plain \"quoted\" line; with a semicolon",
                           "<10,+,12L>Site|https://example.test/a?b=1&c=2"}
            << "logo.jpg";
        // Saving an empty line in the middle cuts the list there: what follows it does not come
        // back.
        QTest::newRow("an empty line ends the list")
            << QStringList{"<10,100,12>One", "", "<10,+,12>Three"} << QStringList{"<10,100,12>One"} << "logo.jpg";
        QTest::newRow("no lines") << QStringList{} << QStringList{} << "pictures/logo.jpg";
        // A picture outside the certificate folder is still written relative to it, with leading
        // dots.
        QTest::newRow("logo outside the folder") << QStringList{"<10,100,12>One"} << QStringList{"<10,100,12>One"}
                                                 << "../elsewhere/logo.jpg";
    }
    void templateFileWrittenReadsBack()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, readBack);
        QFETCH(QString, logo);
        // A longer template is there already: its later lines must not come back.
        const QString folder = certFolder("saved", {"<1,1,10>a", "<1,1,10>b", "<1,1,10>c", "<1,1,10>d", "<1,1,10>e", "<1,1,10>f"});
        settingStruct s = settings(folder);
        // The setting holds a full path with the dots resolved, while the file is expected to hold
        // the relative name again.
        s.mainLogoFileName = QDir::cleanPath(folder + "/" + logo);
        s.calRepPdfMainLogoX = -1;
        s.calRepPdfMainLogoY = 60;
        // This scale, the signature's 1.25 and the counter 43 differ from the 0.5, 1.0 and 42 that
        // certFolder wrote, so values left over from the old template would be noticed.
        s.calRepPdfMainLogoScale = 0.375;
        s.signatureFileName = folder + "/sign.jpg";
        s.calRepPdfSignatureX = 400;
        s.calRepPdfSignatureY = 700;
        s.calRepPdfSignatureScale = 1.25;
        s.calUpdateCounter = 43;
        s.calRepPdfLines = lines;
        CCalReport report;
        QVERIFY(report.SaveCalRepPdfIniFile("BrelvanaCalCertPdfTemplate.ini", &s));

        settingStruct read = settings(folder);
        // Loading has to replace the list and not add to it, also when the file has no lines at
        // all.
        read.calRepPdfLines = QStringList{"stale"};
        report.LoadCalRepPdfIniFile("BrelvanaCalCertPdfTemplate.ini", &read);
        // Cleaned before comparing, because joining the folder with a relative name can leave dots
        // in the path.
        QCOMPARE(QDir::cleanPath(read.mainLogoFileName), s.mainLogoFileName);
        QCOMPARE(read.signatureFileName, folder + "/sign.jpg");
        QCOMPARE(read.calRepPdfMainLogoX, -1);
        QCOMPARE(read.calRepPdfMainLogoY, 60);
        QCOMPARE(read.calRepPdfMainLogoScale, 0.375);
        QCOMPARE(read.calRepPdfSignatureX, 400);
        QCOMPARE(read.calRepPdfSignatureY, 700);
        QCOMPARE(read.calRepPdfSignatureScale, 1.25);
        QCOMPARE(read.calUpdateCounter, 43);
        QCOMPARE(read.calRepPdfLines, readBack);
        // The picture keys name files in the folder, as a template prepared by hand does.
        QFile file(folder + "/BrelvanaCalCertPdfTemplate.ini");
        // Looks at the raw text as well, since a round trip alone would also succeed with full
        // paths in the file.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[Settings]") && text.contains("SignatureFileName=sign.jpg\n"), qPrintable(text));
        QVERIFY2(text.contains("mainLogoFileName=" + logo + "\n"), qPrintable(text));
    }

    void templateFileThatCannotBeWrittenSaysSo()
    {
        // The certificate folder is a file: nothing can be written below it.
        const QString blocker = testkit::root() + "/not-a-folder";
        QFile f(blocker);
        // Opening for writing creates the empty file, which then stands where the folder would
        // have to be.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        settingStruct s = settings(blocker);
        s.calRepPdfLines = QStringList{"<10,100,12>One"};
        CCalReport report;
        QVERIFY(!report.SaveCalRepPdfIniFile("BrelvanaCalCertPdfTemplate.ini", &s));
    }

    void linksAndUnderlines()
    {
        const QString folder = certFolder("links", {"<10,100,12L>Our site|https://example.test/cal",
                                                    "<10,+,12L>No target", "<10,+,12U>Under"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true), qPrintable(report.certError));
        // Read in qpdf's expanded form, where link targets are plain text that can be searched
        // for.
        const QByteArray qdf = pdfreadback::qdf(fileIn(folder, "CalCert_LMFB0012_Latest.pdf"));
        QVERIFY(qdf.contains("/URI (https://example.test/cal)"));
        // A link line without a target is drawn blue, without a link (an empty address is refused).
        QCOMPARE(qdf.count("/URI ("), 3);  // the two images and "Our site"
        QCOMPARE(pdfreadback::runsOf(pdfreadback::textRuns(fileIn(folder, "CalCert_LMFB0012_Latest.pdf")), "No target")
                     .value(0)
                     .b,
                 1.0);
        // The logo's link goes to the firm's site.
        QVERIFY(qdf.contains("/URI (https://www.brelvana.com/)"));
        // The underline runs one point below the baseline of "Under" (128 below the top).
        const QByteArray content = pdfreadback::pageContents(fileIn(folder, "CalCert_LMFB0012_Latest.pdf")).value(0);
        // The three lines stand at 100, 114 and 128 below the top, so the underline starts at 841
        // - 128 - 1 = 712, at the x of its text.
        QVERIFY2(content.contains("10 712 m"), content.constData());
        QVERIFY(content.contains("0.5 w"));
    }

    void namesProducerAndLogo()
    {
        const QString folder = certFolder("names", {"<10,100,14>Title"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), false), qPrintable(report.certError));
        QCOMPARE(report.calCertFileName, fileIn(folder, "CalCert_LMFB0012_03-11-25.pdf"));
        QCOMPARE(report.calCertFileNameLatest, fileIn(folder, "CalCert_LMFB0012_Latest.pdf"));
        // The dated and the latest file have to agree in producer and page size, so both go
        // through the same checks.
        for (const QString& pdf : {report.calCertFileName, report.calCertFileNameLatest}) {
            QCOMPARE(pdfreadback::qpdfCheck(pdf), 0);
            const QString info = pdfreadback::info(pdf);
            QVERIFY2(info.contains(QRegularExpression("Producer:\\s+Brelvana Manager 1.26.01-002A\\n")),
                     qPrintable(info));
            QVERIFY(info.contains(QRegularExpression("Page size:\\s+595.276 x 841.89 pts")));
        }
        // Logo centred: 400 x 100 pixels at 0.5 is 200 x 50 points at x 197, top 60
        // below the page top; the whole of it is a link.
        const QByteArray content = pdfreadback::pageContents(report.calCertFileName).value(0);
        // The matrix gives width, height and the lower left corner. Centring gives (595 - 200) / 2
        // = 197 in whole points, and the bottom edge is 841 - 60 - 50 = 731.
        QVERIFY2(content.contains("200 0 0 50 197 731 cm"), content.constData());
        const QByteArray qdf = pdfreadback::qdf(report.calCertFileName);
        // The link covers the same rectangle, from 197, 731 to 397, 781, which is 200 wide and 50
        // high.
        QVERIFY2(QString::fromLatin1(qdf).contains(QRegularExpression("/Rect \\[\\s*197\\s+731\\s+397\\s+781\\s*\\]")),
                 qdf.mid(qdf.indexOf("/Rect"), 80).constData());
        // The producer text checked above is 29 characters long, and a number that fills four
        // hexadecimal digits must keep that length.
        QCOMPARE(CCalReport::CertProducer(0x1234).size(), 29);
    }

    void fileNamesByModel_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("dated");
        QTest::addColumn<QString>("latest");
        // The recording's strSerial is "K1", but without a driver the name has nothing between its
        // two underscores.
        QTest::newRow("box logger: no serial") << QByteArray("K1") << int(LoggerTypeKPod) << "CalCert__03-11-25.pdf"
                                               << "CalCert__Latest.pdf";
        // A slash would be taken as a folder separator, so it becomes an underscore.
        QTest::newRow("serial with a slash") << QByteArray("AB/12") << int(LoggerTypeV7LcdMu)
                                             << "CalCert_AB_12_03-11-25.pdf" << "CalCert_AB_12_Latest.pdf";
        // Both dots are replaced too. With the underscore on either side this gives four in a row.
        QTest::newRow("serial of dots") << QByteArray("..") << int(LoggerTypeV7LcdMu) << "CalCert____03-11-25.pdf"
                                        << "CalCert____Latest.pdf";
    }
    void fileNamesByModel()
    {
        QFETCH(QByteArray, serial);
        QFETCH(int, type);
        QFETCH(QString, dated);
        QFETCH(QString, latest);
        const QString folder = certFolder("models", {"<10,100,12>T"});
        Recording r(serial, type);
        settingStruct s = settings(folder);
        CCalReport report;
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true), qPrintable(report.certError));
        QCOMPARE(QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name), (QStringList{dated, latest}));
    }

    // A serial or model name typed on the configuration tab and never sent names nothing:
    // the certificate's file and its serial and device lines take the ones the
    // recording was made with.
    void unsentEditsNameNothing()
    {
        const QString folder = certFolder("unsent", {"<10,100,12>Serial: #SERIAL", "<10,130,12>#DEVICE"});
        Recording r("LMFB0012");
        // Nine bytes are the eight characters and the closing zero.
        std::memcpy(r.driver.image.strName, "v7LcdMuH", 9);
        // A byte copy of the image, taken before the edits below. This order is what makes it the
        // header the recording was made with.
        r.rec.recordedHeader = QByteArray(reinterpret_cast<const char*>(&r.driver.image), sizeof r.driver.image);
        // From here on the driver's image and the strings in rec hold the edits, so the old serial
        // and name survive in recordedHeader alone.
        std::memset(r.driver.image.strSerial, 0, sizeof r.driver.image.strSerial);
        std::memcpy(r.driver.image.strSerial, "EDITED01", 8);
        std::memcpy(r.driver.image.strName, "EDITNAME", 9);
        r.rec.strSerial = "EDITED01";
        r.rec.strName = "EDITNAME";
        settingStruct s = settings(folder);
        CCalReport report;
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true), qPrintable(report.certError));
        QCOMPARE(QDir(folder).entryList({"*.pdf"}, QDir::Files, QDir::Name),
                 (QStringList{"CalCert_LMFB0012_03-11-25.pdf", "CalCert_LMFB0012_Latest.pdf"}));
        const QString text = pdfreadback::text(fileIn(folder, "CalCert_LMFB0012_Latest.pdf"));
        // The edited serial and name both begin with "EDIT", so a single search covers them.
        QVERIFY2(text.contains("Serial: LMFB0012") && text.contains("v7LcdMuH") && !text.contains("EDIT"),
                 qPrintable(text));
    }

    // A certificate that cannot be made whole writes nothing and says why.
    void refusedCertificates_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("damage");  // "signature", "notjpeg", "template"
        QTest::addColumn<QString>("why");
        QTest::newRow("size 8B reads 0") << QStringList{"<10,100,12>Ok", "<10,+,8B>Bad"} << QStringList{} << QString()
                                         << "line 2 \"<10,+,8B>Bad\"";
        QTest::newRow("negative size") << QStringList{"<10,100,-5>Bad"} << QStringList{} << QString() << "line 1";
        QTest::newRow("no placed line") << QStringList{"Only plain"} << QStringList{} << QString() << "line 1";
        QTest::newRow("missing signature") << QStringList{"<10,100,12>Ok"} << QStringList{} << "signature"
                                           << "sign.jpg does not exist";
        // The file is there but its contents are not a picture, which must give another reason
        // than a missing file.
        QTest::newRow("logo not a JPEG") << QStringList{"<10,100,12>Ok"} << QStringList{} << "notjpeg"
                                         << "logo.jpg is not a JPEG file";
        QTest::newRow("no template file") << QStringList{} << QStringList{} << "template"
                                          << "BrelvanaCalCertPdfTemplate.ini does not exist";
        // The extra key comes after the ordinary scale of 0.5 in the template and takes its place.
        QTest::newRow("logo scale beyond any page")
            << QStringList{"<10,100,12>Ok"} << QStringList{"calRepPdfMainLogoScale=1e308"} << QString()
            << "logo.jpg cannot be placed";
        QTest::newRow("signature place beyond any page")
            << QStringList{"<10,100,12>Ok"} << QStringList{"calRepPdfSignatureX=2147483647"} << QString()
            << "sign.jpg cannot be placed";
    }
    void refusedCertificates()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, extra);
        QFETCH(QString, damage);
        QFETCH(QString, why);
        const QString folder = certFolder("refused", lines, extra);
        if (damage == "signature")
            QFile::remove(folder + "/sign.jpg");
        if (damage == "template")
            QFile::remove(folder + "/BrelvanaCalCertPdfTemplate.ini");
        if (damage == "notjpeg") {
            QFile f(folder + "/logo.jpg");
            // Truncated and rewritten instead of removed, so the logo still exists and the check
            // has to look into it.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a picture\n");
        }
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // An ordinary set point is present, so the template or the pictures are what the refusal
        // is about.
        report.calArea = {area(25, 25.1)};
        QVERIFY(!report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), false));
        QVERIFY2(report.certError.contains(why), qPrintable(report.certError));
        QVERIFY(QDir(folder).entryList({"*.pdf"}, QDir::Files).isEmpty());
        // The manual certificate uses the same template and pictures and has to refuse them as
        // well, again without leaving a PDF.
        QVERIFY(!report.CreateManualCalCertPdf(&r.rec, &s, QDate(), QDate(), true));
        QVERIFY(QDir(folder).entryList({"*.pdf"}, QDir::Files).isEmpty());
    }

    // A template whose lines run over one another, or over the tables, still makes its
    // certificate; each line placed over another text is named in a warning, the later
    // line first. Lines apart, or that only share a baseline side by side, get none.
    void overlappingLinesWarn_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("warnings");  // "line a/line b", or "line a/table"
        // The second line lands on 206 + 10 + 2 = 218, so the title at 226 is 8 points below it,
        // too close for its 12 point letters.
        QTest::newRow("12 pt title 8 points under a 10 pt row")
            << QStringList{"<57,206,10B>Calibration date", "<57,+,10B>Next calibration", "<57,226,12>Temperature"}
            << QStringList{"3 Temperature/2 Next calibration"};
        QTest::newRow("rows 12 points apart") << QStringList{"<57,206,10B>Calibration date", "<57,+,10B>Next calibration"}
                                              << QStringList{};
        QTest::newRow("side by side on one baseline")
            << QStringList{"<57,206,10B>Serial number", "<200,=,10>#SERIAL"} << QStringList{};
        // The bold label starts at 57 and is wider than 43 points, so it runs into the text at
        // 100; with the second text at 200, as in the row above, there is room.
        QTest::newRow("too close side by side")
            << QStringList{"<57,206,10B>Serial number", "<100,=,10>#SERIAL"} << QStringList{"2 LMFB0012/1 Serial number"};
        QTest::newRow("a plain line over its prefixed one")
            << QStringList{"<57,120,12>Head", "Again"} << QStringList{"2 Again/1 Head"};
        // The tables begin 246 points below the top, so 260 lies inside them.
        QTest::newRow("a line in the temperature tables")
            << QStringList{"<57,120,12>Head", "<300,260,10>Inside"} << QStringList{"2 Inside/table"};
        // The titles of the tables stand 4 points above that edge, at 242, and count as part of
        // the tables.
        QTest::newRow("a line on the tables' titles")
            << QStringList{"<57,120,12>Head", "<200,242,12>Temperature"} << QStringList{"2 Temperature/table"};
        // This row and the next mark the limit for 10 point text: 9 points between the baselines
        // touch, 10 do not.
        QTest::newRow("9 points under a 10 pt row")
            << QStringList{"<57,100,10>Upper", "<57,109,10>Lower"} << QStringList{"2 Lower/1 Upper"};
        QTest::newRow("10 points under a 10 pt row")
            << QStringList{"<57,100,10>Upper", "<57,110,10>Lower"} << QStringList{};
        QTest::newRow("blanks show nothing") << QStringList{"<57,100,10>Text", "<60,=,10>    "} << QStringList{};
        // Each pair gets its own warning, ordered by the later line and then by the earlier one.
        QTest::newRow("three lines on one place")
            << QStringList{"<57,100,10>One", "<57,=,10>Two", "<57,=,10>Three"}
            << QStringList{"2 Two/1 One", "3 Three/1 One", "3 Three/2 Two"};
    }
    void overlappingLinesWarn()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, warnings);
        const QString folder = certFolder("overlap", lines);
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // Together with the as-found rows and a last argument of false this draws both tables, so
        // a line could run into either.
        report.calArea = {area(25, 25.1), area(5, 5.2)};
        report.calAsFound = {row(25, 25.1), row(5, 5.2)};
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(2025, 11, 3), QDate(2026, 11, 3), false),
                 qPrintable(report.certError));
        QVERIFY(QFile::exists(report.calCertFileName));
        QStringList expected;
        for (const QString& w : warnings) {
            // Expands the short form of the data rows into the full message. Because the slash
            // separates the two sides, no line text in these rows may contain one.
            const QStringList parts = w.split('/');
            // The first blank parts the line number from its text, which may hold further blanks.
            const int space = parts[0].indexOf(' ');
            const QString line = QString("Certificate template line %1 \"%2\" ")
                                     .arg(parts[0].left(space), parts[0].mid(space + 1));
            if (parts[1] == "table") {
                expected << line + "overlaps a table of the certificate.";
            } else {
                const int at = parts[1].indexOf(' ');
                expected << line + QString("overlaps line %1 \"%2\".").arg(parts[1].left(at), parts[1].mid(at + 1));
            }
        }
        QCOMPARE(report.certWarnings, expected);
        // The next certificate from a sound template starts without them.
        certFolder("overlap", {"<57,100,10>Text"});
        // The same report object is used again on purpose, as warnings of the previous certificate
        // must not be carried over.
        QVERIFY(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), false));
        QVERIFY(report.certWarnings.isEmpty());
    }

    void unwritableFileFails()
    {
        const QString folder = certFolder("unwritable", {"<10,100,12>Ok"});
        // A folder in the place of the "Latest" file: that save fails.
        QVERIFY(QDir().mkpath(folder + "/CalCert_LMFB0012_Latest.pdf"));
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // Saving under one of the two names is not enough; if either fails, the whole call has to
        // report failure.
        QVERIFY(!report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true));
        QVERIFY2(report.certError.contains("could not be saved"), qPrintable(report.certError));
    }

    void valueTables()
    {
        const QString folder = certFolder("tables", {"<10,100,14>Title"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // Detection order 40, 25 (adjusted to 25.13), 5; as-found rows for the same points.
        report.calArea = {area(40, 40.2, 40.01, true), area(25, 25.3, 25.13, true), area(5, 5.1, 4.98, true)};
        // Given in another order than the areas, so the columns come out right only if both lists
        // are sorted.
        report.calAsFound = {row(40, 40.2), row(5, 5.1), row(25, 25.3)};
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), false), qPrintable(report.certError));
        const QList<TextRun> all = runs(report.calCertFileName);
        // Titles at x 209 and 427, 4 points above the tables' top edge, Helvetica 14.
        const TextRun found = pdfreadback::runsOf(all, "As found").value(0);
        const TextRun left = pdfreadback::runsOf(all, "As left").value(0);
        QCOMPARE(found.x, 209.0);
        QCOMPARE(left.x, 427.0);
        // The top edge lies at 841 - 246 = 595, and the title 4 points above it at 599.
        QCOMPARE(found.y, double(H - 246 + 4));
        QCOMPARE(found.size, 14.0);
        QCOMPARE(found.font, QString("Helvetica"));
        // As left: offered 5, 25, 40 at x = 357 + (k * 210) / 3; the reading of 25 is its
        // adjusted value and the deviation comes from the printed texts.
        auto at = [&](const QByteArray& text, double x, double y) {
            // Looks for the text at one exact place, since the same number can appear in both
            // tables.
            for (const TextRun& t : pdfreadback::runsOf(all, text))
                if (t.x == x && t.y == y && t.font == "Courier" && t.size == 8)
                    return true;
            return false;
        };
        const double top = H - 246;
        // The columns are 210 / 3 = 70 points wide, and the rows for offered value, reading and
        // deviation stand 12, 29 and 46 points below the top edge.
        QVERIFY(at("5.00", 357, top - 12));
        QVERIFY(at("25.00", 357 + 70, top - 12));
        // The adjusted 25.13 is printed here, while the as-found table below shows the unadjusted
        // 25.30 for the same set point.
        QVERIFY(at("25.13", 357 + 70, top - 29));
        // The deviation is reference minus logger, 25.00 - 25.13, so a logger that reads too high
        // gets a negative sign.
        QVERIFY(at("-0.13", 357 + 70, top - 46));
        QVERIFY(at("40.00", 357 + 140, top - 12));
        // As found: sorted rows with the logger means.
        QVERIFY(at("5.00", 142, top - 12));
        QVERIFY(at("25.30", 142 + 70, top - 29));
        QVERIFY(at("-0.30", 142 + 70, top - 46));
        // Callers see the list in its new order after the certificate has been made.
        QCOMPARE(report.calAsFound.first().refMean, 5.0);  // the rows were sorted in place
        // Row labels in Helvetica 10.
        const TextRun label = pdfreadback::runsOf(all, "Offered T").value(0);
        QCOMPARE(label.x, 59.0);
        QCOMPARE(label.size, 10.0);
        // The recording has no second channel, so no humidity rows may be drawn.
        QVERIFY(!shown(all, "Offered RH"));
    }

    // A value that rounds to zero is printed "0.00", never "-0.00"; a value below zero
    // by a hundredth keeps its sign.
    void negativeZeroIsZero_data()
    {
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("logger");
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<QByteArray>("reading");
        QTest::addColumn<QByteArray>("deviation");
        // -0.004 rounds to zero with two decimals, where plain formatting would keep the minus
        // sign.
        QTest::newRow("reading just below zero") << 0.0 << -0.004 << QByteArray("0.00") << QByteArray("0.00")
                                                 << QByteArray("0.00");
        // The difference is -0.004 here, so the reference and the deviation both have to lose
        // their sign.
        QTest::newRow("reference just below zero") << -0.003 << 0.001 << QByteArray("0.00") << QByteArray("0.00")
                                                   << QByteArray("0.00");
        QTest::newRow("a hundredth below zero") << 20.0 << 20.01 << QByteArray("20.00") << QByteArray("20.01")
                                                << QByteArray("-0.01");
    }
    void negativeZeroIsZero()
    {
        QFETCH(double, reference);
        QFETCH(double, logger);
        QFETCH(QByteArray, offered);
        QFETCH(QByteArray, reading);
        QFETCH(QByteArray, deviation);
        const QString folder = certFolder("zero", {"<10,100,14>Title"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        report.calArea = {area(reference, logger)};
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true), qPrintable(report.certError));
        const QList<TextRun> all = runs(report.calCertFileName);
        QVERIFY(shown(all, offered));
        QVERIFY(shown(all, reading));
        QVERIFY(shown(all, deviation));
        // Searches the text of the whole page, so a stray sign in any cell is found.
        QVERIFY(!pdfreadback::text(report.calCertFileName).contains("-0.00"));
    }

    void columnCounts_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<bool>("firstCal");
        QTest::addColumn<QList<double>>("columnX");  // x of each offered cell of the first table
        QTest::addColumn<bool>("asLeft");
        // Five is the most columns a table gets, each 210 / 5 = 42 points wide, so the cells start
        // at 142, 184, 226, 268 and 310.
        QTest::newRow("seven set points, five columns") << 7 << true << QList<double>{142, 184, 226, 268, 310} << false;
        QTest::newRow("none: one empty column") << 0 << false << QList<double>{} << false;
        // Two columns share the width: 210 / 2 = 105, which puts the second cell at 247.
        QTest::newRow("first calibration: no As left") << 2 << true << QList<double>{142, 247} << false;
        // No as-found rows are given to the report, so the first table stays without values, and
        // the set points appear in the second.
        QTest::newRow("As left beside the rows") << 2 << false << QList<double>{} << true;
    }
    void columnCounts()
    {
        QFETCH(int, areas);
        QFETCH(bool, firstCal);
        QFETCH(QList<double>, columnX);
        QFETCH(bool, asLeft);
        const QString folder = certFolder("columns", {"<10,100,12>Title"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // Starts at 70 and goes down in steps of 10, so the list arrives in falling order and has
        // to be sorted.
        for (int i = 0; i < areas; ++i)
            report.calArea << area(70 - 10 * i, 70 - 10 * i + 0.1);
        QVERIFY2(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), firstCal), qPrintable(report.certError));
        const QList<TextRun> all = runs(report.calCertFileName);
        QList<double> xs;
        // Takes the offered row of the first table. The limit of 350 is its right edge, and the
        // cells of the second start at 357.
        for (const TextRun& t : all)
            if (t.font == "Courier" && t.y == H - 246 - 12 && t.x < 350)
                xs << t.x;
        QCOMPARE(xs, columnX);
        QCOMPARE(shown(all, "As left"), asLeft);
        QCOMPARE(shown(all, "As found"), true);
        // Of the sorted values 10 to 70 the five lowest are kept, so 60 and 70 are the ones left
        // out.
        if (areas == 7)
            QVERIFY(shown(all, "10.00") && !shown(all, "60.00") && !shown(all, "70.00"));
        // The grid of the empty table: four horizontal lines and its two edges.
        if (areas == 0) {
            const QByteArray content = pdfreadback::pageContents(report.calCertFileName).value(0);
            for (const char* line : {"140 595 m\n350 595 l", "140 544 m\n350 544 l", "140 595 m\n140 544 l",
                                          "350 595 m\n350 544 l"})
                QVERIFY2(content.contains(line), line);
            // 245 is the middle of the table, where a second column would begin; an empty table
            // must not be divided.
            QVERIFY(!content.contains("245 595 m"));
        }
    }

    void areasWithoutLoggerWindowAreLeftOut()
    {
        const QString folder = certFolder("window", {"<10,100,12>Title"});
        Recording r;
        settingStruct s = settings(folder);
        CCalReport report;
        // The value 33.3 appears nowhere else in this certificate, so finding it would mean that
        // the area was printed.
        calAreaStruct noWindow = area(33.3, 0);
        noWindow.loggerWinVal.clear();
        noWindow.refStart = -1;
        report.calArea = {area(10, 10.1), noWindow};
        QVERIFY(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true));
        const QList<TextRun> all = runs(report.calCertFileName);
        QVERIFY(shown(all, "10.00"));
        QVERIFY(!shown(all, "33.30"));
    }

    void humidityAndHighTemperatureBlocks()
    {
        const QString folder = certFolder("blocks", {"<10,100,12>Title"});
        settingStruct s = settings(folder);
        {
            // A humidity recording with a humidity reference: two of three set points.
            Recording r;
            r.rec.showChannel2 = true;
            // The file itself is never created. That the setting is not empty is enough for the
            // humidity rows.
            s.calRepRefFileHum = folder + "/hum.log";
            CCalReport report;
            report.calArea = {area(20, 20.1)};
            // Unsorted, and one more than is printed: the two lowest, 30 and 50, appear.
            report.calAreaHum = {area(70, 71), area(30, 31), area(50, 52)};
            QVERIFY(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true));
            const QList<TextRun> all = runs(report.calCertFileName);
            QVERIFY(shown(all, "Offered RH"));
            QVERIFY(shown(all, "30.00") && shown(all, "50.00") && !shown(all, "70.00"));
            QCOMPARE(pdfreadback::runsOf(all, "50.00").value(0).x, 142.0 + 52);
            // Without the humidity reference setting there is no humidity block.
            s.calRepRefFileHum.clear();
            // The same report and areas are used again, so the emptied setting is the one thing
            // that changed.
            QVERIFY(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true));
            QVERIFY(!shown(runs(report.calCertFileName), "Offered RH"));
        }
        {
            // High-temperature logger: internal values by position from the kept pass;
            // columns past the kept list stay empty.
            Recording r;
            r.rec.strName = "v7MuHT";
            r.rec.showChannel2 = true;
            CCalReport report;
            report.calArea = {area(100, 100.5), area(150, 150.5), area(200, 200.5)};
            // Shorter than the three areas on purpose, as is the ambient list, to test the columns
            // that have no counterpart.
            report.calAreaIntHT = {area(101, 101.4)};
            report.calAreaAmbientHT = {area(99, 98.5), area(149, 148.5)};
            QVERIFY(report.CreateCalCertPdf(&r.rec, &s, QDate(), QDate(), true));
            const QList<TextRun> all = runs(report.calCertFileName);
            QVERIFY(shown(all, "101.40"));
            QVERIFY(shown(all, "Reading Amb.T."));
            // Ambient first table: offered from the sorted areas, readings from the ambient pass.
            QVERIFY(shown(all, "98.50") && shown(all, "148.50"));
            // The plain logger mean of the third area must not fill in for the internal value that
            // is missing.
            QVERIFY(!shown(all, "200.50"));
            int cells = 0;
            for (const TextRun& t : all)
                if (t.font == "Courier" && t.y == H - 246 - 12 && !t.text.isEmpty())
                    ++cells;
            // The kept list of internal values has one entry, so a single cell of this row has a
            // text although there are three areas.
            QCOMPARE(cells, 1);
            // Three columns are drawn all the same: the grid has the line at 140 + 70.
            QVERIFY(pdfreadback::pageContents(report.calCertFileName).value(0).contains("210 595 m\n210 544 l"));
            QCOMPARE(pdfreadback::qpdfCheck(report.calCertFileName), 0);
        }
    }

    void manualCertificate_data()
    {
        QTest::addColumn<double>("logger");
        QTest::addColumn<QByteArray>("deviation");
        QTest::addColumn<QByteArray>("verdict");
        QTest::newRow("within the accuracy") << 24.90 << QByteArray("0.10") << QByteArray("Pass");
        // In binary, 25.0 - 24.70 comes out slightly above 0.3, so a plain comparison of the
        // doubles would say "Fail". The row demands that a deviation printed as 0.30 passes.
        QTest::newRow("equal to the accuracy") << 24.70 << QByteArray("0.30") << QByteArray("Pass");
        QTest::newRow("outside the accuracy") << 24.50 << QByteArray("0.50") << QByteArray("Fail");
    }
    void manualCertificate()
    {
        QFETCH(double, logger);
        QFETCH(QByteArray, deviation);
        QFETCH(QByteArray, verdict);
        const QString folder = certFolder("manual", {"<10,100,12>Title"});
        Recording r;
        // The second channel and the humidity reference are both switched on here, so the missing
        // humidity rows at the end are a property of the manual certificate and not of the
        // settings.
        r.rec.showChannel2 = true;
        settingStruct s = settings(folder);
        s.calRepRefFileHum = folder + "/hum.log";
        CCalReport report;
        // CreateCalCertPdf would leave out a point without a logger window; the manual certificate
        // has to print it.
        calAreaStruct point;  // as the points tab makes it: no window
        point.refMean = 25.0;
        point.loggerMean = logger;
        report.calArea = {point};
        QVERIFY2(report.CreateManualCalCertPdf(&r.rec, &s, QDate(), QDate(), true), qPrintable(report.certError));
        const QList<TextRun> all = runs(report.calCertFileName);
        const double top = H - 246;
        // In the order of the rows: offered value, reading, deviation and verdict.
        const QList<QByteArray> cells{"25.00", QByteArray::number(logger, 'f', 2), deviation, verdict};
        for (int i = 0; i < cells.size(); ++i) {
            const TextRun t = pdfreadback::runsOf(all, cells.at(i)).value(0);
            QCOMPARE(t.x, 159.0);
            // The rows are 17 points apart, so the four texts stand at 583, 566, 549 and 532.
            QCOMPARE(t.y, top - 12 - 17 * i);
        }
        QCOMPARE(pdfreadback::runsOf(all, "As found").value(0).x, 167.0);
        QVERIFY(shown(all, "Acceptance Criteria"));
        QVERIFY(!shown(all, "As left"));
        QVERIFY(!shown(all, "Offered RH"));
    }
};

BRELVANA_TEST(TestCalRepCert)
#include "tst_calrepcert.moc"
