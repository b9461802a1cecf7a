#include "cpdffieldlocator.h"
#include "../devices/filebytes.h"
#include "pdffixture.h"
#include "inputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <sys/resource.h>

namespace {

void showAt(CPdf& pdf, int x, int y, const char* text)
{
    HPDF_Page_BeginText(pdf.page);
    HPDF_Page_SetFontAndSize(pdf.page, pdf.font, 8);
    HPDF_Page_MoveTextPos(pdf.page, x, y);
    HPDF_Page_ShowText(pdf.page, text);
    HPDF_Page_EndText(pdf.page);
}

// Two pages that show "Elapsed", the raster logo between them when asked.
bool elapsedReport(CPdf& pdf, bool withImage)
{
    if (!startDocument(pdf))
        return false;
    showAt(pdf, 50, 500, "Elapsed");
    if (withImage)
        pdf.DrawLogo_kPod(300, 400, 0, 0, false);
    pdf.NewPage();
    showAt(pdf, 50, 500, "Elapsed");
    return true;
}

// "/Rect [ l b r t ]" of every link annotation of a qdf file.
QList<QList<int>> linkRects(const QByteArray& qdf)
{
    QList<QList<int>> out;
    static const QRegularExpression rect("/Rect \\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]");
    auto it = rect.globalMatch(QString::fromLatin1(qdf));
    while (it.hasNext()) {
        const auto m = it.next();
        out.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()});
    }
    return out;
}

}  // namespace

class TestPdfFrame : public QObject
{
    Q_OBJECT
private slots:
    // Letter landscape read back; the footer after the third page names page 3 at 735, 12.
    void pagesAndFooter()
    {
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        QCOMPARE(pdf.width, 792);
        QCOMPARE(pdf.height, 612);
        pdf.AddPage();
        for (int i = 2; i <= 3; ++i) {
            pdf.NewPage();
            pdf.AddPage();
        }
        const QString path = pdfPath("frame");
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdf.pdf, HPDF_Doc(nullptr));
        QCOMPARE(pdf.page, HPDF_Page(nullptr));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QString info = pdfreadback::info(path);
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+3\n")));
        QVERIFY(info.contains("792 x 612 pts"));
        const auto footers = pdfreadback::runsOf(pdfreadback::textRuns(path), "(p.3)");
        QCOMPARE(footers.size(), 1);
        QCOMPARE(footers[0].page, 3);
        QCOMPARE(footers[0].x, 735.0);
        QCOMPARE(footers[0].y, 12.0);
        QCOMPARE(footers[0].font, QString("Courier"));
        QCOMPARE(footers[0].size, 7.0);
        QVERIFY(pdfreadback::text(path).contains("(p.3)"));
        // Uncompressed unless asked: the page content stands in the file as written.
        QVERIFY(readFile(path).contains("(\\050p.3\\051) Tj"));
    }

    void compressionOnlyWhereAsked()
    {
        CPdf pdf;
        QVERIFY(startDocument(pdf, true));
        pdf.AddPage();
        const QString path = pdfPath("compressed");
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        QVERIFY(readFile(path).contains("/FlateDecode"));
        QVERIFY(!readFile(path).contains("(p.1)"));
        QVERIFY(pdfreadback::text(path).contains("(p.1)"));
    }

    // A second report on the same writer starts afresh.
    void secondDocumentOnOneWriter()
    {
        CPdf pdf;
        for (const char* name : {"first", "second"}) {
            QVERIFY(startDocument(pdf));
            pdf.AddPage();
            QVERIFY(pdf.SaveDocument(pdfPath(name)));
            QCOMPARE(pdfreadback::qpdfCheck(pdfPath(name)), 0);
        }
    }

    // The raster logo keeps its pixel size whatever w and h say, with its link; it
    // comes from the resource, never through a file in the temporary folder.
    void rasterLogo()
    {
        QFile::remove(QDir::tempPath() + "/logo.jpg");
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        pdf.DrawLogo_kPod(100, 500, 200, 10, true);
        QVERIFY(!QFile::exists(QDir::tempPath() + "/logo.jpg"));
        const QString path = pdfPath("raster");
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QByteArray qdf = pdfreadback::qdf(path);
        QVERIFY(qdf.contains("/Width 64"));
        QVERIFY(qdf.contains("/Height 64"));
        QVERIFY(qdf.contains("/DCTDecode"));
        QVERIFY(pdfreadback::pageContents(path).value(0).contains("64 0 0 64 100 436 cm"));
        QCOMPARE(linkRects(qdf), QList<QList<int>>({{100, 436, 164, 500}}));
        QVERIFY(qdf.contains("/URI (https://"));
        QVERIFY(qdf.contains("/Border [\n    0\n    0\n    0\n  ]"));
    }

    // A resource picture at its pixel size on the current page with its link and, when
    // asked, on the second page without one; a path without a JPEG picture draws nothing.
    void logoFromResource_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("pictures");  // pages that show the picture
        QTest::newRow("first page") << ":/Pictures/BrelvanaLogoSquare_2024.jpg" << false << 1;
        QTest::newRow("both pages") << ":/Pictures/BrelvanaLogoSquare_2024.jpg" << true << 2;
        QTest::newRow("missing") << ":/Pictures/none.jpg" << true << 0;
        QTest::newRow("not a JPEG") << ":/Lang/QuelvoManager_de.qm" << true << 0;
    }
    void logoFromResource()
    {
        QFETCH(QString, resource);
        QFETCH(bool, second);
        QFETCH(int, pictures);
        QFile::remove(QDir::tempPath() + "/logo.jpg");
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        pdf.pageFirst = pdf.page;
        pdf.pageSecond = pdf.NewPage();
        pdf.page = pdf.pageFirst;
        pdf.DrawLogoFromResource(35, 572, 200, 10, resource, second);
        QVERIFY(!QFile::exists(QDir::tempPath() + "/logo.jpg"));
        const QString path = pdfPath("resource");
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QList<QByteArray> pages = pdfreadback::pageContents(path);
        QCOMPARE(pages.size(), 2);
        int shown = 0;
        for (const QByteArray& c : pages)
            shown += c.contains("64 0 0 64 35 508 cm\n/") && c.contains(" Do");
        QCOMPARE(shown, pictures);
        QVERIFY(pictures == 0 || pages[0].contains(" Do"));
        QCOMPARE(linkRects(pdfreadback::qdf(path)),
                 pictures ? QList<QList<int>>({{35, 508, 99, 572}}) : QList<QList<int>>());
    }

    void vectorLogo_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("nameY");
        QTest::addColumn<double>("groupY");
        QTest::addColumn<bool>("warned");
        // h 100: s = 16, ty = y + 10 - 42; the name sits at ty - 34, "GROUP" at ty - 43.5.
        QTest::newRow("high") << 400 << 334.0 << 324.5 << false;
        QTest::newRow("below the page") << 30 << 18.0 << 25.0 << true;
    }
    void vectorLogo()
    {
        QFETCH(int, y);
        QFETCH(double, nameY);
        QFETCH(double, groupY);
        QFETCH(bool, warned);
        if (warned) {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Warning: Adjusted text_y to 18\\.0+ to avoid"));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Warning: Adjusted text_y to 25\\.0+ to avoid"));
        }
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        pdf.DrawBrelvanaLogo(20, y, 120, 100, true);
        const QString path = pdfPath("vector");
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const auto runs = pdfreadback::textRuns(path);
        const auto name = pdfreadback::runsOf(runs, "BRELVANA");
        const auto group = pdfreadback::runsOf(runs, "GROUP");
        QCOMPARE(name.size(), 1);
        QCOMPARE(group.size(), 1);
        QCOMPARE(name[0].y, nameY);
        QCOMPARE(group[0].y, warned ? double(y - 5) : groupY);
        QCOMPARE(name[0].font, QString("Helvetica-Bold"));
        QCOMPARE(name[0].size, 12.0);
        QCOMPARE(QList<double>({name[0].r, name[0].g, name[0].b}), QList<double>({1, 1, 1}));
        // Centred: the stretched name is as far from the left edge as from the right.
        const auto words = pdfreadback::words(path);
        for (const auto& w : words)
            if (w.text == "BRELVANA")
                QVERIFY(qAbs((w.xMin - 20) - (140 - w.xMax)) < 1.0);
        QCOMPARE(linkRects(pdfreadback::qdf(path)), QList<QList<int>>({{20, y - 100, 140, y}}));
    }

    // Same length; our name over the library's; "Elapsed" only before the first zero
    // byte (the one behind the embedded picture stays).
    void producerRewrite()
    {
        CPdf pdf;
        QVERIFY(elapsedReport(pdf, true));
        const QString path = pdfPath("producer");
        QVERIFY(pdf.SaveDocument(path));
        const QByteArray before = readFile(path);
        QVERIFY(before.contains("/Producer (" BRELVANA_HARU_PRODUCER ")"));
        QCOMPARE(before.count("(Elapsed) Tj"), 2);

        QVERIFY(pdf.ReformatPdfForEmbeddedJpg(path));
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        QVERIFY(pdfreadback::info(path).contains(QRegularExpression("Producer:\\s+Brelvana Manager 1.26.01")));
        const int zero = after.indexOf('\0');
        QVERIFY(zero > 0);
        QCOMPARE(after.indexOf("(ELAPSED) Tj"), before.indexOf("(Elapsed) Tj"));
        QVERIFY(after.indexOf("(ELAPSED) Tj") < zero);
        QVERIFY(after.lastIndexOf("(Elapsed) Tj") > zero);
        QCOMPARE(after.mid(zero), before.mid(zero));
        QVERIFY(QFileInfo(path).permissions().testFlag(QFile::ReadOther));
        const QString text = pdfreadback::text(path);
        QVERIFY(text.contains("ELAPSED"));
        QVERIFY(text.contains("Elapsed"));

        // Applied to the bytes before the one write, the result is the same file.
        CPdf again;
        QVERIFY(elapsedReport(again, true));
        QVERIFY(again.SaveDocument(pdfPath("producer2"), true));
        QCOMPARE(readFile(pdfPath("producer2")), after);
    }

    // Bytes rewritten piece by piece as the save streams them: the same as the whole,
    // wherever a sought text or the zero byte falls between two pieces.
    void producerRewriteInPieces()
    {
        QByteArray whole = "(Elapsed) Tj /Producer (" BRELVANA_HARU_PRODUCER ") ElapsedElapsed Elapse";
        whole += "d " BRELVANA_HARU_PRODUCER;
        whole += QByteArray(1, '\0') + "Elapsed " BRELVANA_HARU_PRODUCER;
        QByteArray expected = whole;
        CPdf::RewriteProducer(&expected);
        QVERIFY(expected.contains("(ELAPSED) Tj"));
        QVERIFY(expected.endsWith("Elapsed " BRELVANA_HARU_PRODUCER));
        for (int piece = 1; piece <= whole.size(); ++piece) {
            CPdf::ProducerRewriter rewriter(true);
            QByteArray out;
            for (int at = 0; at < whole.size(); at += piece) {
                const int n = qMin(piece, whole.size() - at);
                out += rewriter.feed(whole.constData() + at, n, at + n >= whole.size());
            }
            QCOMPARE(out, expected);
        }
        CPdf::ProducerRewriter off(false);
        QCOMPARE(off.feed(whole.constData(), whole.size(), true), whole);
    }

    void producerRewriteWithoutImage()
    {
        CPdf pdf;
        QVERIFY(elapsedReport(pdf, false));
        const QString path = pdfPath("noimage");
        QVERIFY(pdf.SaveDocument(path, true));
        const QByteArray bytes = readFile(path);
        QCOMPARE(bytes.indexOf('\0'), -1);
        QCOMPARE(bytes.count("(ELAPSED) Tj"), 2);
        QVERIFY(!bytes.contains("Elapsed"));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
    }

    // A report larger than a logger PDF (a long recording's data pages) is rewritten
    // too, and read back by SetDegreeInPdf: the report's own bound holds, not the
    // logger PDF's.
    void producerRewriteOfLargeReport()
    {
        const QString path = pdfPath("large");
        QByteArray bytes = "%PDF-1.3\n/Producer (" BRELVANA_HARU_PRODUCER ")\n(Elapsed) Tj\n";
        bytes += QByteArray(6 * 1024 * 1024, ' ');
        QVERIFY(bytes.size() > InputFile::bound(InputFile::LoggerPdf));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        CPdf pdf;
        QVERIFY(pdf.SetDegreeInPdf(path));
        QVERIFY(pdf.ReformatPdfForEmbeddedJpg(path));
        const QByteArray after = readFile(path);
        QCOMPARE(after.size(), bytes.size());
        QVERIFY(!after.contains(BRELVANA_HARU_PRODUCER));
        QVERIFY(after.contains("(ELAPSED) Tj"));
    }

    void producerRewriteOfMissingFile()
    {
        CPdf pdf;
        const QString path = testkit::home() + "/none.pdf";
        QVERIFY(!pdf.ReformatPdfForEmbeddedJpg(path));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!pdf.ReformatPdfForEmbeddedJpg(testkit::home() + "/no/such/folder/report.pdf"));
    }

    // No file is written into a missing folder, and a report that met a libharu error
    // is not saved: the file already at its path stays as it was.
    void failedSaves()
    {
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        pdf.AddPage();
        const QString missing = testkit::home() + "/missing/report.pdf";
        QVERIFY(!pdf.SaveDocument(missing));
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!QDir(testkit::home() + "/missing").exists());
        QCOMPARE(pdf.pdf, HPDF_Doc(nullptr));

        const QString path = pdfPath("kept");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older report");
        old.close();
        QVERIFY(startDocument(pdf));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^libharu error"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^PDF not saved"));
        HPDF_Page_BeginText(pdf.page);
        HPDF_Page_Rectangle(pdf.page, 0, 0, 10, 10);  // a path inside a text object
        HPDF_Page_EndText(pdf.page);
        QVERIFY(pdf.haruError != 0);
        QVERIFY(!pdf.SaveDocument(path));
        QCOMPARE(readFile(path), QByteArray("an older report"));
        QCOMPARE(QDir(testkit::home()).entryList({"*kept*"}, QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
        // The error belonged to that document only.
        QVERIFY(startDocument(pdf));
        QCOMPARE(pdf.haruError, HPDF_STATUS(0));
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
    }

    // libharu's save reaches the file in pieces: a document of many pieces is written
    // whole, every "Elapsed" rewritten wherever the pieces part; a file that cannot take
    // it all (its size limit reached midway) is not put in place, the one already there
    // stays and no draft is left beside it.
    void savedInPieces()
    {
        auto longReport = [](CPdf& pdf) {
            if (!startDocument(pdf))
                return false;
            for (int p = 0; p < 60; ++p) {
                if (p > 0)
                    pdf.NewPage();
                for (int line = 0; line < 90; ++line)
                    showAt(pdf, 30, 560 - 6 * line, line == 45 ? "Elapsed" : "00001 000 00:00:00 15/03/2024 08:00:00");
            }
            return true;
        };
        const QString path = pdfPath("pieces");
        CPdf pdf;
        QVERIFY(longReport(pdf));
        QVERIFY(pdf.SaveDocument(path, true));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.size() > 4 * 64 * 1024);
        QCOMPARE(bytes.count("(ELAPSED) Tj"), 60);
        QVERIFY(!bytes.contains("Elapsed"));
        QVERIFY(!bytes.contains(BRELVANA_HARU_PRODUCER));

        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("an older report");
        old.close();
        QVERIFY(longReport(pdf));
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        limited.rlim_cur = 2 * 64 * 1024 + 100;
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^PDF not saved"));
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool saved = pdf.SaveDocument(path, true);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);
        QVERIFY(!saved);
        QCOMPARE(readFile(path), QByteArray("an older report"));
        QCOMPARE(QDir(testkit::home()).entryList({"*pieces*"}, QDir::Files | QDir::Hidden), QStringList{"pieces.pdf"});
    }
};

BRELVANA_TEST(TestPdfFrame)
#include "tst_cpdf.moc"
