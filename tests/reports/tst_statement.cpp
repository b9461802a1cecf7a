// The maker's logo and the statements of accuracy, read back from the written files.
#include "cpdffieldlocator.h"
#include "pdffixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

using pdfreadback::TextRun;

// Collects each /Rect array of the expanded PDF text in file order, whatever kind of annotation it
// belongs to. The pattern allows any white space between the numbers, so an array spread over
// several lines matches too. toInt() gives 0 for text with a fraction such as "25.5", so only
// whole coordinates compare as expected.
QList<QList<int>> linkRects(const QByteArray& qdf)
{
    QList<QList<int>> out;
    static const QRegularExpression rect("/Rect \\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]");
    for (auto it = rect.globalMatch(QString::fromLatin1(qdf)); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()});
    }
    return out;
}

QList<TextRun> onPage(const QList<TextRun>& runs, int page)
{
    QList<TextRun> out;
    for (const TextRun& r : runs)
        if (r.page == page)
            out << r;
    return out;
}

// Builds a lot's list: serials(2) gives "LM000000,LM000001,". The tail defaults to one trailing
// comma and is left out for n = 0, which gives an empty string.
QString serials(int n, const QString& tail = QStringLiteral(","))
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QStringLiteral("LM%1").arg(i, 6, 10, QLatin1Char('0'));
    return s.join(QLatin1Char(',')) + (n ? tail : QString());
}

// Lowest y reached by a rectangle or a path point of a content stream.
double lowestPoint(const QByteArray& content)
{
    // Stays at 1e9 when nothing matches, so a page without rectangles or lines passes a check for
    // "not below 0".
    double low = 1e9;
    // Both patterns are anchored at each end and so need an operator with its operands alone on a
    // line. Coordinates are taken as written, with no transformation applied.
    static const QRegularExpression re("^(-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) re$");
    static const QRegularExpression ml("^(-?[\\d.]+) (-?[\\d.]+) [ml]$");
    for (const QByteArray& line : content.split('\n')) {
        const QString l = QString::fromLatin1(line);
        auto m = re.match(l);
        if (m.hasMatch()) {
            const double y = m.captured(2).toDouble(), h = m.captured(4).toDouble();
            // A rectangle may be drawn downwards with a negative height: "135 278 600 -40 re"
            // reaches 278 - 40 = 238, not 278.
            low = qMin(low, qMin(y, y + h));
            continue;
        }
        m = ml.match(l);
        if (m.hasMatch())
            low = qMin(low, m.captured(2).toDouble());
    }
    return low;
}

}  // namespace

// Checks CPdf's statement output from the outside: most tests have it write a file, then read that
// back as raw page content, positioned text runs and a qpdf verdict. The table rows and the serial
// line breaks are tested directly through CPdf's static functions, without a file. Positions are
// PDF points counted from the page's bottom left corner, so a lower line has a smaller y.
class TestStatement : public QObject
{
    Q_OBJECT

private slots:
    // The production documents' call: strokes, ring, caption and link where the geometry puts them.
    void logo_data()
    {
        QTest::addColumn<bool>("frame");
        QTest::newRow("no frame") << false;
        QTest::newRow("frame") << true;
    }
    void logo()
    {
        QFETCH(bool, frame);
        CPdf pdf;
        QVERIFY(startDocument(pdf));
        // The arguments are left edge, top edge, width and height: the logo covers x 35 to 120 and
        // y 572 down to 512, and the numbers expected below derive from that box.
        pdf.DrawLogo(35, 572, 85, 60, frame);
        const QString path = pdfPath(QStringLiteral("logo"));
        QVERIFY(pdf.SaveDocument(path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        const QByteArray c = pdfreadback::pageContents(path).value(0);
        QVERIFY(c.contains("10 w\n"));
        QVERIFY(c.contains("45 572 m\n75 572 l\n35 512 l\n115 512 l\nS"));
        QVERIFY(c.contains("94 572 m\n64 527 l\n115 527 l\nS"));
        // The circles start at their leftmost point: centre (116, 562), radii 15 and 7.
        QVERIFY(c.contains("0.8 0 0 rg\n101 562 m"));
        QVERIFY(c.contains("109 562 m"));
        // The frame may be written from its top edge with a negative height or from its bottom
        // edge with a positive one. Comparing with the flag also proves that no frame is drawn
        // when none was asked for.
        QCOMPARE(c.contains("35 572 85 -60 re") || c.contains("35 512 85 60 re"), frame);
        const QList<TextRun> caption = pdfreadback::runsOf(pdfreadback::textRuns(path), "www.brelvana.com");
        QCOMPARE(caption.size(), 1);
        // Inside the caption box, from 498 down to 484 (word box from the page's top),
        // centred under the logo and no wider than it.
        const auto words = pdfreadback::words(path);
        const auto word = std::find_if(words.begin(), words.end(),
                                       [](const pdfreadback::Word& w) { return w.text == "www.brelvana.com"; });
        // Must come before the iterator is used: a failed QVERIFY leaves the test function, so a
        // missing caption is never dereferenced.
        QVERIFY(word != words.end());
        // 77.5 is the middle of the logo box, 35 + 85 / 2.
        QVERIFY(qAbs((word->xMin + word->xMax) / 2 - 77.5) < 1);
        QVERIFY2(word->xMin >= 35 && word->xMax <= 120, qPrintable(QString::number(word->xMax)));
        // Word boxes count y from the top, so each is subtracted from the page height of 612 to
        // compare with the drawing coordinates.
        QVERIFY2(612 - word->yMin <= 499 && 612 - word->yMax >= 480, qPrintable(QString::number(word->yMax)));
        const QByteArray qdf = pdfreadback::qdf(path);
        // The clickable area goes 10 points beyond the logo on the left (35 - 10), right (120 +
        // 10) and top (572 + 10), and down to 482 so that it takes in the caption. Comparing the
        // whole list also proves that there is just one /Rect.
        QCOMPARE(linkRects(qdf), (QList<QList<int>>{{25, 482, 130, 582}}));
        QVERIFY(qdf.contains("(https://www.brelvana.com/)"));
        // A border of zero width keeps viewers from drawing a box around the link. Both layouts of
        // the array are accepted.
        QVERIFY(qdf.contains("/Border [\n    0\n    0\n    0\n  ]") || qdf.contains("/Border [ 0 0 0 ]"));
    }

    // The row rules of both creators: header, temperature row and humidity row.
    void rows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("lot");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        const QString full = "Full Range", range = "Range";
        // An empty humidity text stands for a table without a humidity row. The other texts are
        // only the ends of their rows.
        QTest::newRow("v7Lcd single") << "v7Lcd" << 0 << false << full << "+80°C\t|\t±0.5°C" << "";
        QTest::newRow("v7LcdMu single") << "v7LcdMu" << 0 << false << full << "+80°C\t|\t±0.2°C" << "";
        QTest::newRow("v7LcdMu lot") << "v7LcdMu" << 0 << true << full << "+80°C\t|\t±0.5°C" << "";
        QTest::newRow("Solvan-RE") << "Solvan-RE" << 0 << false << full << "+80°C\t|\t±0.5°C" << "";
        QTest::newRow("Solvan-RH v6") << "Solvan-RH" << 0x0600 << false << full << "+80°C\t|\t±0.2°C"
                                      << "0%RH to 100%RH\t|\t0%RH to 100%RH\t|\t±1.8%RH";
        // 0x05FF is the last firmware value below 0x0600, so this row and the one before it pin
        // both sides of the limit where range and accuracy change.
        QTest::newRow("Solvan-RH v5") << "Solvan-RH" << 0x05FF << false << full << "+80°C\t|\t±0.2°C"
                                      << "0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t±2.0%RH";
        QTest::newRow("Solvan-D") << "Solvan-D" << 0 << false << full << "+130°C\t|\t±0.5°C" << "";
        QTest::newRow("ends TB") << "SolvanTB" << 0 << false << range << "+80°C\t|\t±0.2°C" << "";
        QTest::newRow("ends TC lot") << "SolvanTC" << 0 << true << full << "+80°C\t|\t±0.5°C" << "";
        QTest::newRow("HT") << "Solvan-HT" << 0 << false << full << "+125°C\t|\t±0.2°C" << "";
        QTest::newRow("HR Peak T single") << "HR Peak T" << 0 << false << full << "+125°C\t|\t±0.2°C" << "";
        // A name that merely ends in "HR Peak T" gets the +125°C range only as a lot, while the
        // exact name above has it for a single logger too.
        QTest::newRow("ends HR Peak T single") << "X HR Peak T" << 0 << false << full << "+80°C\t|\t±0.2°C" << "";
        QTest::newRow("ends HR Peak T lot") << "X HR Peak T" << 0 << true << full << "+125°C\t|\t±0.2°C" << "";
        QTest::newRow("nanoKH 1 way single") << "nanoKH 1 way" << 0x0700 << false << full << "±0.2°C"
                                             << "0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t±2.0%RH";
        // The "1 way" lot has no humidity row, whereas the plain nanoKH lot below keeps one.
        QTest::newRow("nanoKH 1 way lot") << "nanoKH 1 way" << 0 << true << full << "±0.5°C" << "";
        QTest::newRow("nanoKH single") << "nanoKH" << 0x0700 << false << full << "±0.2°C" << "±2.0%RH";
        QTest::newRow("nanoKH lot") << "nanoKH" << 0 << true << full << "±0.5°C" << "±3.0%RH";
        QTest::newRow("FL") << "Solvan-FL" << 0 << true << full << "±0.5°C" << "±2.0%RH";
    }
    void rows()
    {
        QFETCH(QString, name);
        QFETCH(int, firmware);
        QFETCH(bool, lot);
        QFETCH(QString, header);
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QVector<int> widths;
        const QStringList rows = CPdf::StatementTable(name, quint16(firmware), lot, &widths);
        QCOMPARE(rows.size(), humidity.isEmpty() ? 2 : 3);
        QVERIFY2(rows[0].startsWith("[B]" + header + "\t|"), qPrintable(rows[0]));
        // The "Range" header goes with a middle column of 220 instead of 200, which makes the
        // table 620 wide rather than 600.
        QCOMPARE(widths, header == "Range" ? (QVector<int>{200, 220, 200}) : (QVector<int>{200, 200, 200}));
        QVERIFY2(rows[1].endsWith(temperature), qPrintable(rows[1]));
        if (!humidity.isEmpty())
            QVERIFY2(rows[2].endsWith(humidity), qPrintable(rows[2]));
    }

    // Lot serial lists: 12 on the first line, 17 on every later one, one trailing comma dropped.
    void serialLines_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("12") << serials(12) << QList<int>{12} << "LM000011";
        QTest::newRow("13") << serials(13) << QList<int>{12, 1} << "LM000012";
        // 12 + 17 = 29 fills two lines exactly, and the next case spills one serial onto a third.
        // The empty last text matches any line end, so only the counts are tested here.
        QTest::newRow("29") << serials(29) << QList<int>{12, 17} << "";
        QTest::newRow("30") << serials(30) << QList<int>{12, 17, 1} << "LM000029";
        QTest::newRow("no trailing comma") << serials(2, "") << QList<int>{2} << "LM000000,LM000001";
        // Just one of the two commas is dropped. The other leaves an empty third entry, hence a
        // count of 3 for two serials.
        QTest::newRow("two trailing commas") << serials(2, ",,") << QList<int>{3} << "LM000000,LM000001,";
        // An empty list still yields one empty line, and splitting that gives one empty part.
        QTest::newRow("empty") << QString() << QList<int>{1} << "";
    }
    void serialLines()
    {
        QFETCH(QString, list);
        QFETCH(QList<int>, counts);
        QFETCH(QString, lastLine);
        const QStringList lines = CPdf::StatementSerialLines(list);
        // Guards the indexing of counts below, and lines.last() as well, since each case expects
        // at least one line.
        QCOMPARE(lines.size(), counts.size());
        for (int i = 0; i < lines.size(); ++i) {
            const bool last = i == lines.size() - 1;
            // Lines broken off within the list keep their comma. The last line has one only where
            // the case expects it.
            QCOMPARE(lines[i].endsWith(','), !last || lastLine.endsWith(','));
            // The comma closing an earlier line adds an empty part to the split: 12 serials give
            // 13 parts, less 1. The last line is counted as it is.
            QCOMPARE(lines[i].split(',', Qt::KeepEmptyParts).size() - (last ? 0 : 1), counts[i]);
        }
        QVERIFY2(lines.last().endsWith(lastLine), qPrintable(lines.last()));
    }

    // The single statement: positions, fonts, the table's reach, one page that qpdf accepts.
    void single_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tableRight");
        QTest::addColumn<int>("tableBottom");
        // The table starts at x 135 and y 278 with rows 40 high. Three columns of 200 end at 735;
        // header and temperature row end at 278 - 80 = 198.
        QTest::newRow("v7Lcd") << "v7Lcd" << 735 << 198;
        // This name contains TB but does not end in it, so the table keeps its normal width. The
        // humidity row lowers the bottom by another 40, to 158.
        QTest::newRow("humidity, TB") << "SolvanTB-H" << 735 << 158;
        // The wider middle column moves the right edge to 135 + 620 = 755.
        QTest::newRow("TB") << "SolvanTB" << 755 << 198;
    }
    // Writes one statement and checks it from top to bottom. In the accuracy texts the literals
    // are split after each hex escape, because a digit or the letter C right after it would be
    // read as part of the escape.
    void single()
    {
        QFETCH(QString, name);
        QFETCH(int, tableRight);
        QFETCH(int, tableBottom);
        CPdf pdf;
        const QString path = pdfPath(QStringLiteral("statement"));
        QVERIFY(pdf.CreateStatement(name, "LM1A0042", "10/12/2026", path, 0x0600));
        // The document handle must be null again once the file is written.
        QCOMPARE(pdf.pdf, HPDF_Doc(nullptr));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        // The line feed in the pattern keeps a count such as 10 from passing as 1.
        QVERIFY(pdfreadback::info(path).contains(QRegularExpression("Pages:\\s+1\n")));
        const QList<TextRun> runs = pdfreadback::textRuns(path);
        const auto title = pdfreadback::runsOf(runs, "Statement of Accuracy");
        QCOMPARE(title.size(), 1);
        QCOMPARE(QPointF(title[0].x, title[0].y), QPointF(205, 530));
        QCOMPARE(title[0].font, QString("Helvetica-Bold"));
        QCOMPARE(title[0].size, 48.0);
        const struct {
            QByteArray text;
            int y;
        } identity[] = {{"Device Name: " + name.toLatin1(), 430}, {"Serial:      LM1A0042", 401},
                        {"Date:        10/12/2026", 372}};
        // The labels are padded with blanks to 13 characters, which in the fixed-width Courier
        // lines up the values. The lines are 29 points apart.
        for (const auto& line : identity) {
            const auto r = pdfreadback::runsOf(runs, line.text);
            QCOMPARE(r.size(), 1);
            QCOMPARE(QPointF(r[0].x, r[0].y), QPointF(35, line.y));
            QCOMPARE(r[0].font, QString("Courier"));
        }
        const auto model = pdfreadback::runsOf(runs, name.toLatin1());
        QCOMPARE(model.size(), 1);
        QCOMPARE(QPointF(model[0].x, model[0].y), QPointF(35, 343));
        const auto s1 = pdfreadback::runsOf(runs, "data loggers are calibrated for temperature in a Calibration Chamber.");
        QCOMPARE(s1.size(), 1);
        // The sentence goes on to the right of the model name, on the same baseline.
        QVERIFY(s1[0].x > 40 && s1[0].y == 343);
        QCOMPARE(s1[0].font, QString("Helvetica"));
        QCOMPARE(pdfreadback::runsOf(runs, "This certificate is valid for 2 years from the date of purchase.").value(0).y,
                 313.0);
        const QByteArray c = pdfreadback::pageContents(path).value(0);
        // The header band, then a framed cell ending at the table's right edge and lowest row.
        QVERIFY(c.contains(QString("135 278 %1 -40 re").arg(tableRight - 135).toLatin1()));
        // The last column is 200 wide, so its cell starts at the right edge less 200: 535 for a
        // table ending at 735, 555 for one ending at 755.
        QVERIFY(c.contains(QString("%1 %2 200 40 re").arg(tableRight - 200).arg(tableBottom).toLatin1()));
        const auto header = pdfreadback::runsOf(runs, "Accuracy");
        QCOMPARE(header.size(), 1);
        QCOMPARE(header[0].font, QString("Courier-Bold"));
        QCOMPARE(QColor::fromRgbF(header[0].r, header[0].g, header[0].b), QColor(Qt::white));
        // Latin-1 bytes of the accuracy: plus-minus and degree signs.
        QCOMPARE(pdfreadback::runsOf(runs, "\xb1" "0.5\xb0" "C").size() + pdfreadback::runsOf(runs, "\xb1" "0.2\xb0" "C").size(),
                 1);
        QVERIFY(pdfreadback::text(path).contains("Statement of Accuracy"));
    }

    // A lot: the serial lines after the label, everything below lowered by 10 points a line;
    // what would fall below the page goes on to a second page.
    void lot_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sentenceY");
        // The single statement has this sentence at 343, so one serial line puts it at 333 and
        // three lines at 313.
        QTest::newRow("one line") << 12 << "v7Lcd" << 1 << 333;
        QTest::newRow("three lines") << 30 << "v7Lcd" << 1 << 313;
        // 12 + 19 * 17 = 335 serials fill 20 lines, which lowers the sentence to 343 - 200 = 143.
        // The table's top would sink to 78, too low for a header and two rows of 40 each.
        QTest::newRow("20 lines, humidity") << 12 + 19 * 17 << "Solvan-RH" << 2 << 143;
        // Here the serial lines themselves outrun the page. A sentenceY of 0 means that the
        // sentence must exist but its height is not compared.
        QTest::newRow("60 lines") << 12 + 59 * 17 << "Solvan-RH" << 2 << 0;
    }
    void lot()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(int, sentenceY);
        CPdf pdf;
        const QString path = pdfPath(QStringLiteral("lot"));
        QVERIFY(pdf.CreateStatementLot(name, serials(count), "10/12/2026", path));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        QVERIFY(pdfreadback::info(path).contains(QRegularExpression(QString("Pages:\\s+%1\n").arg(pages))));
        const QList<TextRun> runs = pdfreadback::textRuns(path);
        // Date and serial have swapped places compared with the single statement, so that the list
        // can grow downwards from the last identity line.
        QCOMPARE(pdfreadback::runsOf(runs, "Date:        10/12/2026").value(0).y, 401.0);
        // The label is a run of its own, 13 Courier characters long. The x of 222.2 expected below
        // for the first serial is 35 + 13 * 14.4, where 14.4 is Courier's advance of 0.6 em at 24
        // points.
        const auto label = pdfreadback::runsOf(runs, "Serial:      ");
        QCOMPARE(label.size(), 1);
        QCOMPARE(label[0].y, 372.0);
        // Every serial shown once, in Courier 8, none below the page.
        QSet<QByteArray> shown;
        for (const TextRun& r : runs)
            if (r.text.startsWith("LM")) {
                QCOMPARE(r.size, 8.0);
                QVERIFY(r.y >= 20);
                // A line that ends in a comma gives an empty last part, which must not count as a
                // serial.
                for (const QByteArray& s : r.text.split(','))
                    if (!s.isEmpty())
                        shown << s;
            }
        QCOMPARE(shown.size(), count);
        // The first line continues the label; later ones start at the margin.
        for (const TextRun& r : runs)
            if (r.text.startsWith("LM000000,"))
                QVERIFY(qAbs(r.x - 222.2) < 0.01 && r.y == 372);
            else if (r.text.startsWith("LM"))
                QCOMPARE(r.x, 35.0);
        const auto s1 = pdfreadback::runsOf(runs, "data loggers are calibrated for temperature in a Calibration Chamber.");
        QCOMPARE(s1.size(), 1);
        if (sentenceY)
            QCOMPARE(s1[0].y, double(sentenceY));
        for (const TextRun& r : runs)
            QVERIFY2(r.y >= 20, r.text.constData());
        const QList<QByteArray> contents = pdfreadback::pageContents(path);
        for (const QByteArray& c : contents)
            QVERIFY(lowestPoint(c) >= 0);
        // The table (and its header band) on the last page.
        QVERIFY(contents.last().contains("0 0.07 0.5 rg"));
        // Looks at the first page alone, so it says nothing about a title on the second.
        QCOMPARE(onPage(pdfreadback::runsOf(runs, "Statement of Accuracy"), 1).size(), 1);
    }

    // A folder whose name is not Latin-1 is written to; an unwritable path gives false and no file.
    void saving()
    {
        const QString folder = testkit::home() + QStringLiteral("/证书");
        QVERIFY(QDir().mkpath(folder));
        CPdf pdf;
        const QString path = folder + "/Statement.pdf";
        // The same CPdf object serves all four calls of this test, so each must leave it ready for
        // the next, failed ones included.
        QVERIFY(pdf.CreateStatement("v7Lcd", "LM1", "10/12/2026", path, 0));
        QCOMPARE(pdfreadback::qpdfCheck(path), 0);
        QVERIFY(pdf.CreateStatementLot("v7Lcd", "LM1,LM2,", "10/12/2026", folder + "/Lot.pdf"));
        QCOMPARE(pdfreadback::qpdfCheck(folder + "/Lot.pdf"), 0);

        const QString missing = testkit::home() + "/no/such/folder/Statement.pdf";
        QVERIFY(!pdf.CreateStatement("v7Lcd", "LM1", "10/12/2026", missing, 0));
        QVERIFY(!pdf.CreateStatementLot("v7Lcd", "LM1,", "10/12/2026", missing));
        QVERIFY(!QFile::exists(missing));
        // A failed save must reset the document handle just as a successful one does.
        QCOMPARE(pdf.pdf, HPDF_Doc(nullptr));
    }

    // The Producer rewrite alone: "Elapsed" stays, a missing file gives false.
    void producerRewrite()
    {
        const QString path = pdfPath("producer");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray haru(BRELVANA_HARU_PRODUCER);
        // A few bytes are enough here, with no valid PDF around them: the rewrite is judged purely
        // by the text it leaves.
        f.write("%PDF Elapsed /Producer (" + haru + ")\n");
        // Closing flushes the bytes to disk before CPdf opens the path by itself.
        f.close();
        CPdf pdf;
        QVERIFY(pdf.SetDegreeInPdf(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        f.close();
        // The whole content is compared, so the blanks after the new name count too. A PDF finds
        // its objects by byte offset, which makes the length of a replaced text matter.
        QCOMPARE(after, QByteArray("%PDF Elapsed /Producer (Brelvana Manager 1.26.01   )\n"));
        QVERIFY(!pdf.SetDegreeInPdf(testkit::home() + "/missing.pdf"));
    }
};

BRELVANA_TEST(TestStatement)
#include "tst_statement.moc"
