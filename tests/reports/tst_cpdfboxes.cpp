/*
 * Draws CPdf's group boxes and checks what the saved PDF holds: text runs with place, font, size
 * and colour, and the operators for frames, rules and strokes. A test hands its drawing call to
 * drawBox(), which starts the document, draws, saves and reads the file back, and then compares
 * the Drawn it gets. The application object is shared: initTestCase() fills its settings before a
 * CPdf is made on it, and the legend rows count on those colours and widths. Coordinates are in
 * points from the bottom of the page, so lower lines have smaller y.
 */
#include "cmainapp.h"
#include "pdffixture.h"

#include <algorithm>

namespace {

using pdfreadback::TextRun;

// "text@font@r,g,b" of a run, colours with at most two decimals.
QString describe(const TextRun& r)
{
    // The two-argument arg() fills text and font in one pass, so a "%2" inside a cell would not be
    // replaced by the font. Latin-1 decoding gives one character for each byte of the run.
    return QString("%1@%2@%3,%4,%5").arg(QString::fromLatin1(r.text), r.font).arg(r.r).arg(r.g).arg(r.b);
}

// The runs below the title line, in drawing order, skipping empty cells.
QStringList cellRuns(const QList<TextRun>& runs, double titleY)
{
    // The height tells title from cells: with the box top at 500, titles sit at 491 or 493 and the
    // first cells at 482, so callers pass 490.
    QStringList out;
    for (const TextRun& r : runs)
        if (r.y < titleY && !r.text.isEmpty())
            out << describe(r);
    return out;
}

// What a test learns about one saved box. A check still at -1 means that drawBox() stopped before
// reading back, so comparing check with 0 first also catches a document that was not started or
// saved.
struct Drawn {
    QString path;
    QList<TextRun> runs;
    QByteArray content;
    int check = -1;  // qpdf --check
};

// Draws one box on a fresh page and reads the saved file back.
Drawn drawBox(CPdf& pdf, const QString& name, const std::function<void()>& draw)
{
    // Both early returns hand back the partly filled result instead of failing here; the caller's
    // comparison of check reports it.
    Drawn d;
    d.path = pdfPath(name);
    if (!startDocument(pdf))
        return d;
    // The callback must run between startDocument() and SaveDocument(). It draws on the same pdf,
    // which the tests' lambdas capture by reference.
    draw();
    if (!pdf.SaveDocument(d.path))
        return d;
    d.runs = pdfreadback::textRuns(d.path);
    // Only the first page is kept; value(0) gives an empty array when there is none, where at(0)
    // would assert.
    d.content = pdfreadback::pageContents(d.path).value(0);
    d.check = pdfreadback::qpdfCheck(d.path);
    return d;
}

}  // namespace

// Qt runs initTestCase() before the other slots and cleanupTestCase() last, so app lives through
// the tests. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class TestPdfBoxes : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    void initTestCase()
    {
        // The two curves get different colours and widths so that the legend test can tell their
        // strokes apart. 127 and 180 do not divide evenly by 255, which makes the rounding visible
        // in the page's numbers.
        app = new CMainApp;
        app->setting.language = 3;
        app->setting.curveLogPdfColor = QColor(127, 0, 127);
        app->setting.curveLog2PdfColor = QColor(0, 180, 0);
        app->setting.curveLogPdfWidth = 2;
        app->setting.curveLog2PdfWidth = 3;
    }
    void cleanupTestCase() { delete app; }

    // Cells at x + 4 and x + 4 + c1, 18 points under the top; an empty line keeps its
    // place; separators and the blanks around them never reach the page.
    void groupBoxLayout()
    {
        // With x = 20 and the top at 500, cells start at 20 + 4 = 24 and 24 + 100 = 124. Lines are
        // 8 points apart: 482 for the first, 474 for the empty one, 466 for the third. The [B]
        // that opens the third line makes d bold as well as c.
        CPdf pdf(app);
        const Drawn d = drawBox(pdf, "layout", [&] {
            pdf.DrawGroupBox(20, 500, 400, 100, "Title", {"a\t|\tb", "", "[B]c\t\t|\td"}, 100, 0, 0, 0, 17);
        });
        QCOMPARE(d.check, 0);
        QStringList placed;
        // An empty line may leave an empty run, so those are skipped; the remaining runs are
        // compared in drawing order, title first.
        for (const TextRun& r : d.runs)
            if (!r.text.isEmpty())
                placed << QString("%1 %2,%3 %4 %5").arg(QString(r.text)).arg(r.x).arg(r.y).arg(r.font).arg(r.size);
        QCOMPARE(placed, QStringList({"Title 24,491 Courier-Bold 10", "a 24,482 Courier 8", "b 124,482 Courier 8",
                                      "c 24,466 Courier-Bold 8", "d 124,466 Courier-Bold 8"}));
        const QString text = pdfreadback::text(d.path);
        QVERIFY(!text.contains('|'));
        QVERIFY(!text.contains('\t'));
        // The negative heights make the rectangles hang down from the top edge: an 11-point filled
        // title band and the stroked 100-point frame. The rule at 20 + 100 = 120 runs from 500 -
        // 11 = 489 down to 500 - 100 = 400.
        QVERIFY(d.content.contains("20 500 400 -11 re\nf"));
        QVERIFY(d.content.contains("20 500 400 -100 re\nS"));
        QVERIFY(d.content.contains("120 489 m\n120 400 l\nS"));
    }

    // No title: no grey band, the rules still start 11 points down.
    void emptyTitleAndZeroOffsets()
    {
        CPdf pdf(app);
        Drawn d = drawBox(pdf, "notitle", [&] { pdf.DrawGroupBox(20, 500, 400, 100, "", {"a|b"}, 100, 0, 0, 0, 17); });
        QCOMPARE(d.check, 0);
        // This grey is the fill of the title band; its absence shows the band is not painted,
        // while the rule keeps its place at 489.
        QVERIFY(!d.content.contains("0.9 0.9 0.9 rg"));
        QVERIFY(d.content.contains("120 489 m\n120 400 l"));

        // Zero offsets draw no rule, so the page has no move-to operator; the frame is a rectangle
        // and needs none. The six cells all start at 20 + 4 = 24, on top of one another. The limit
        // of 490 leaves out the title.
        d = drawBox(pdf, "zero", [&] { pdf.DrawGroupBox(20, 500, 400, 100, "T", {"a|b|c|d|e|f"}, 0, 0, 0, 0, 17); });
        QCOMPARE(d.check, 0);
        QVERIFY(!d.content.contains(" m\n"));
        for (const TextRun& r : d.runs)
            if (r.y < 490)
                QCOMPARE(r.x, 24.0);
    }

    // Expected cells are written as describe() gives them. The multi flag picks the drawing
    // method, since the two treat the same markers differently.
    void markup_data()
    {
        QTest::addColumn<bool>("multiColumn");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        const QString blue = "0,0,1", red = "1,0,0", black = "0,0,0";
        auto row = [](const char* name, bool multi, const QString& line, const QStringList& cells) {
            QTest::newRow(name) << multi << line << cells;
        };
        // The marker in front turns the cell red, the one inside the word is dropped, and the red
        // ends at the separator.
        row("red with a second [R] inside", false, "[R]re[R]d|next", {"red@Courier@" + red, "next@Courier@" + black});
        row("trailing [R] is black", false, "plain[R]", {"plain@Courier@" + black});
        row("bold red", false, "[R][B]x|y", {"x@Courier-Bold@" + red, "y@Courier-Bold@" + black});
        // Without columns, a colour given after [B] lasts past the separator together with the
        // bold; the next row has the same line in columns, where both end with the cell.
        row("bold colour runs on", false, "[B][RGB0.0,0.0,1.0]one|two",
            {"one@Courier-Bold@" + blue, "two@Courier-Bold@" + blue});
        row("bold colour ends in columns", true, "[B][RGB0.0,0.0,1.0]one|two",
            {"one@Courier-Bold@" + blue, "two@Courier@" + black});
        // [B] counts only ahead of the colour marker. Behind it the three characters are drawn as
        // they stand and the font stays plain.
        row("[B] behind a colour is text", false, "[RGB0,0,1][B]x", {"[B]x@Courier@" + blue});
        // The green first cell makes the test sharp: had the unreadable marker merely been
        // ignored, u would have kept 0,1,0 from g instead of going black.
        row("unreadable colour is black", false, "[B][RGB0,1,0]g|[RGBx,y,z]u",
            {"g@Courier-Bold@0,1,0", "u@Courier-Bold@" + black});
        row("two numbers only is black", false, "[B][RGB0,1,0]g|[RGB1,1]u",
            {"g@Courier-Bold@0,1,0", "u@Courier-Bold@" + black});
        // Four blanks go in and one comes out. The second cell has only [B], so it takes over the
        // blue of the cell before it.
        row("three leading blanks go in columns", true, "[RGB0,0,1]    four|[B]b",
            {" four@Courier@" + blue, "b@Courier-Bold@" + blue});
        row("[R] is text in columns", true, "[R]x", {"[R]x@Courier@" + black});
        row("placeholder stands as written", false, "Battery:|xx       012",
            {"Battery:@Courier@" + black, "xx       012@Courier@" + black});
        // The degree sign is two bytes in the UTF-8 source but one in the run, so the expected
        // text has to be built with fromUtf8() to match the Latin-1 reading in describe().
        row("latin-1 cell", true, QString::fromUtf8("23.5°C"), {QString::fromUtf8("23.5°C@Courier@") + black});
    }
    void markup()
    {
        QFETCH(bool, multiColumn);
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        CPdf pdf(app);
        // Column widths for the multi-column call, not offsets; the 3 passed after them is the
        // length of this array.
        int widths[3] = {40, 50, 60};
        const Drawn d = drawBox(pdf, "markup", [&] {
            if (multiColumn)
                pdf.DrawGroupBoxMultiCol(20, 500, 100, "T", {line}, widths, 3, 17);
            else
                pdf.DrawGroupBox(20, 500, 400, 100, "T", {line}, 100, 100, 0, 0, 17);
        });
        QCOMPARE(d.check, 0);
        // Comparing whole lists also catches extra or missing cells, and their drawing order.
        QCOMPARE(cellRuns(d.runs, 490), cells);
    }

    void multiColumnGeometry()
    {
        CPdf pdf(app);
        // The widths add up to 40 + 50 + 60 = 150, which is the frame's width; this method takes
        // no width of its own.
        int widths[3] = {40, 50, 60};
        const Drawn d = drawBox(pdf, "multi", [&] {
            pdf.DrawGroupBoxMultiCol(20, 500, 100, "Columns", {"a|b|c|d"}, widths, 3, 17);
        });
        QCOMPARE(d.check, 0);
        // The title band is 9 points high here, against 11 in the plain box, yet the rules still
        // start at 489.
        QVERIFY(d.content.contains("20 500 150 -9 re\nf"));
        QVERIFY(d.content.contains("20 500 150 -100 re\nS"));
        // Right edges of the columns: 20 + 40 = 60, 60 + 50 = 110 and 110 + 60 = 170. The last
        // rule falls on the frame's right side.
        for (int edge : {60, 110, 170})
            QVERIFY(d.content.contains(QString("%1 489 m\n%1 400 l").arg(edge).toLatin1()));
        const auto title = pdfreadback::runsOf(d.runs, "Columns");
        // This must come before title[0] is read: QCOMPARE leaves the test on a mismatch, so an
        // empty list is never indexed.
        QCOMPARE(title.size(), 1);
        QCOMPARE(QList<double>({title[0].x, title[0].y, title[0].size}), QList<double>({24, 493, 8}));
        QCOMPARE(title[0].font, QString("Courier-Bold"));
        QList<double> xs;
        for (const char* c : {"a", "b", "c", "d"})
            xs << pdfreadback::runsOf(d.runs, c).value(0).x;
        // A fourth cell in three columns overprints the last one.
        QCOMPARE(xs, QList<double>({24, 64, 114, 114}));
    }

    // Rules and cell starts stop growing after the eleventh column.
    void multiColumnCaps()
    {
        CPdf pdf(app);
        // Thirteen equal columns, two beyond the eleventh. With widths of 10, column k ends at 20
        // + 10 * k.
        int widths[13];
        std::fill(std::begin(widths), std::end(widths), 10);
        QStringList cells;
        for (int k = 0; k < 13; ++k)
            cells << QString("c%1").arg(k);
        const Drawn d = drawBox(pdf, "caps", [&] {
            pdf.DrawGroupBoxMultiCol(20, 500, 100, "T", {cells.join('|')}, widths, 13, 17);
        });
        QCOMPARE(d.check, 0);
        // Column 11 ends at 20 + 110 = 130. The rules of 12 and 13 are still drawn, but at that
        // same place, hence three matches and none at 140.
        QCOMPARE(d.content.count("130 489 m"), 3);  // columns 11, 12 and 13
        QVERIFY(!d.content.contains("140 489 m"));
        // c9 is the tenth cell: 20 + 9 * 10 + 4 = 114. c10 starts ten points on, at 124, and c11
        // and c12 are drawn over it.
        QCOMPARE(pdfreadback::runsOf(d.runs, "c9").value(0).x, 114.0);
        for (const char* c : {"c10", "c11", "c12"})
            QCOMPARE(pdfreadback::runsOf(d.runs, c).value(0).x, 124.0);
    }

    // The column boxes draw their cells column by column, each a "next line and show"
    // down a column: every cell keeps the place, font, size and fill it has when the
    // rows are read one after the other (a bold cell keeps the fill before it, a wide
    // cell is set smaller and the next is not, a cell past the last column overprints;
    // the colour box's last cell keeps 4 points off the frame, so its values are smaller).
    void columnsDrawnAsRowsRead_data()
    {
        // The flag chooses between DrawGroupBoxMultiCol and DrawGroupBoxColor. Expected cells are
        // listed top line first and left to right, as the test sorts what it reads.
        QTest::addColumn<bool>("multiColumn");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("cells");  // reading order: text@x@y@font@size@r,g,b
        const QString date = "\t|\t01/01/2020 12:00:00\t|\t";
        // After a lone [B], both the bold and the blue go on into "after". The 19 digits shrink to
        // 3.07, since 19 * 0.6 * 3.07 gives 35 points in a column 40 wide. ó and ł are expected as
        // the bytes f3 and b3. Lines of one and of four cells check that uneven rows keep their
        // columns; s lands on r at 114.
        QTest::newRow("columns")
            << true
            << QStringList{"[RGB0,0,1]blue|[B]bold|after", "1234567890123456789|b|c", QString::fromUtf8("Zółw|[B]x|y"),
                           "x", "p|q|r|s"}
            << QStringList{"blue@24@482@Courier@8.00@0,0,1",   "bold@64@482@Courier-Bold@8.00@0,0,1",
                           "after@114@482@Courier-Bold@8.00@0,0,1",
                           "1234567890123456789@24@474@Courier@3.07@0,0,0", "b@64@474@Courier@8.00@0,0,0",
                           "c@114@474@Courier@8.00@0,0,0",     "Z\\xf3\\xb3w@24@466@Courier@8.00@0,0,0",
                           "x@64@466@Courier-Bold@8.00@0,0,0", "y@114@466@Courier-Bold@8.00@0,0,0",
                           "x@24@458@Courier@8.00@0,0,0",      "p@24@450@Courier@8.00@0,0,0",
                           "q@64@450@Courier@8.00@0,0,0",      "r@114@450@Courier@8.00@0,0,0",
                           "s@114@450@Courier@8.00@0,0,0"};
        // A cell drawn as the next line of the one above is escaped as any string is:
        // an unmatched parenthesis or a backslash would end the string or be dropped.
        QTest::newRow("next lines escaped")
            << true << QStringList{"a|b|c", "(x|y\\z|w)", "v)|(u)|\\"}
            << QStringList{"a@24@482@Courier@8.00@0,0,0",    "b@64@482@Courier@8.00@0,0,0",
                           "c@114@482@Courier@8.00@0,0,0",   "(x@24@474@Courier@8.00@0,0,0",
                           "y\\z@64@474@Courier@8.00@0,0,0", "w)@114@474@Courier@8.00@0,0,0",
                           "v)@24@466@Courier@8.00@0,0,0",   "(u)@64@466@Courier@8.00@0,0,0",
                           "\\@114@466@Courier@8.00@0,0,0"};
        // The last field colours the value before it and is not drawn itself: FF0000 gives 1,0,0.
        // With the unreadable "zz" the value stays blue like the one above. The arrows are removed
        // and make their whole row bold. [R] reddens only the row number. Six characters shrink to
        // 20 / (6 * 0.6) = 5.56, both in the 25-point first column, less 5, and in the 28-point
        // last one, less 4 on either side.
        QTest::newRow("colour cells")
            << false
            << QStringList{"123456\t|\t000 00:00:00" + date + "+25.00\t|\tFF0000",
                           "00002\t|\t000 00:01:00" + date + "--> +26.00 <--\t|\t0000FF",
                           "[R]00003\t|\t000 00:02:00" + date + "+27.00\t|\tzz",
                           "00004\t|\t000 00:03:00" + date + "+28.00\t|\t000000"}
            << QStringList{"123456@29@568@Courier@5.56@0,0,0",
                           "000 00:00:00@54@568@Courier@6.00@0,0,0",
                           "01/01/2020 12:00:00@104@568@Courier@6.00@0,0,0",
                           "+25.00@179@568@Courier@5.56@1,0,0",
                           "00002@29@562@Courier-Bold@6.00@0,0,0",
                           "000 00:01:00@54@562@Courier-Bold@6.00@0,0,0",
                           "01/01/2020 12:00:00@104@562@Courier-Bold@6.00@0,0,0",
                           "+26.00@179@562@Courier-Bold@5.56@0,0,1",
                           "00003@29@556@Courier@6.00@1,0,0",
                           "000 00:02:00@54@556@Courier@6.00@0,0,0",
                           "01/01/2020 12:00:00@104@556@Courier@6.00@0,0,0",
                           "+27.00@179@556@Courier@5.56@0,0,1",
                           "00004@29@550@Courier@6.00@0,0,0",
                           "000 00:03:00@54@550@Courier@6.00@0,0,0",
                           "01/01/2020 12:00:00@104@550@Courier@6.00@0,0,0",
                           "+28.00@179@550@Courier@5.56@0,0,0"};
    }
    void columnsDrawnAsRowsRead()
    {
        QFETCH(bool, multiColumn);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, cells);
        CPdf pdf(app);
        int widths[3] = {40, 50, 60};
        const Drawn d = drawBox(pdf, "rows", [&] {
            if (multiColumn) {
                pdf.DrawGroupBoxMultiCol(20, 500, 100, "T", lines, widths, 3, 17);
            } else {
                // The sizes must be set before the box is drawn. A line size of 6 also gives the
                // 6-point steps from 568 to 550. The column widths 25 + 50 + 75 + 28 add up to the
                // frame's 178, so cells start at 29, 54, 104 and 179.
                pdf.titleSize = 8;
                pdf.lineSize = 6;
                pdf.DrawGroupBoxColor(25, 582, 178, 562, "T", lines, 25, 50, 75, 28, 17);
            }
        });
        QCOMPARE(d.check, 0);
        // The limit lies between title and first cell line: 490 for the box with its top at 500,
        // 574 for the one at 582, whose first cells are at 568.
        QList<TextRun> runs;
        for (const TextRun& r : d.runs)
            if (r.y < (multiColumn ? 490 : 574) && !r.text.isEmpty())
                runs << r;
        // Drawing goes column by column, so the runs are put back into rows, higher y first. The
        // sort has to be stable: r and s share one place, and only their drawing order tells which
        // comes first.
        std::stable_sort(runs.begin(), runs.end(),
                         [](const TextRun& a, const TextRun& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
        QStringList read;
        for (const TextRun& r : runs) {
            QString text;
            // Bytes from 0x80 up are written as codes, so the comparison sees what is in the page
            // whatever character set the font uses. uchar matters, as a plain char may be
            // negative.
            for (const char c : r.text)
                text += uchar(c) < 0x80 ? QString(QLatin1Char(c)) : QString::asprintf("\\x%02x", uchar(c));
            read << QString("%1@%2@%3@%4@%5@%6,%7,%8")
                        .arg(text)
                        .arg(r.x)
                        .arg(r.y)
                        .arg(r.font)
                        .arg(r.size, 0, 'f', 2)
                        .arg(r.r)
                        .arg(r.g)
                        .arg(r.b);
        }
        QCOMPARE(read, cells);
    }

    // The legend needs both device type 33 and the "Description:" title; the last two rows each
    // change one of these. The plain box takes colours and widths from the settings, 127 becoming
    // 0.49 and 180 becoming 0.7. The column box is expected with other colours and a width of 2.9
    // for both lines, whatever the settings say.
    void legend_data()
    {
        QTest::addColumn<bool>("multiColumn");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArrayList>("strokes");  // colour and width of the two lines; empty: no legend
        QTest::newRow("box logger") << false << 33 << "Description: cold room"
                                    << QByteArrayList{"0.49 0 0.49 RG\n2 w\n530 495 m\n570 495 l",
                                                      "0 0.7 0 RG\n3 w\n680 495 m\n720 495 l"};
        QTest::newRow("box logger columns") << true << 33 << "Description: cold room"
                                            << QByteArrayList{"0.51 0.01 0.51 RG\n2.9 w\n530 495 m\n570 495 l",
                                                              "0.01 0.61 0.01 RG\n2.9 w\n680 495 m\n720 495 l"};
        QTest::newRow("LCD logger") << false << 17 << "Description: cold room" << QByteArrayList();
        QTest::newRow("other title") << false << 33 << "Summary" << QByteArrayList();
    }
    void legend()
    {
        QFETCH(bool, multiColumn);
        QFETCH(int, deviceType);
        QFETCH(QString, title);
        QFETCH(QByteArrayList, strokes);
        CPdf pdf(app);
        int widths[3] = {40, 50, 60};
        // The boxes have no lines of text, so only the title and the legend are drawn. The
        // legend's place is the same for a 760-point box and for columns 150 wide.
        const Drawn d = drawBox(pdf, "legend", [&] {
            if (multiColumn)
                pdf.DrawGroupBoxMultiCol(20, 500, 100, title, {}, widths, 3, deviceType);
            else
                pdf.DrawGroupBox(20, 500, 760, 100, title, {}, 0, 0, 0, 0, deviceType);
        });
        QCOMPARE(d.check, 0);
        const auto internal = pdfreadback::runsOf(d.runs, "Internal:");
        const auto external = pdfreadback::runsOf(d.runs, "External:");
        // Where no strokes are expected, the labels must be missing too, so lines and labels come
        // or go together.
        QCOMPARE(internal.size(), strokes.isEmpty() ? 0 : 1);
        QCOMPARE(external.size(), internal.size());
        // The stroke must be followed by a reset to a solid line; otherwise a dash pattern could
        // carry over into what is drawn next.
        for (const QByteArray& s : strokes)
            QVERIFY2(d.content.contains(s + "\nS\n[] 0 d"), s.constData());
        // The runs may be indexed only when a legend is expected, as the lists are empty
        // otherwise. Each label starts 60 points left of its line, 470 to 530 and 620 to 680, on
        // the title's baseline at 491.
        if (!strokes.isEmpty()) {
            QCOMPARE(QList<double>({internal[0].x, internal[0].y}), QList<double>({470, 491}));
            QCOMPARE(QList<double>({external[0].x, external[0].y}), QList<double>({620, 491}));
            QCOMPARE(internal[0].font, QString("Courier-Bold"));
        }
    }

    // A component is divided by 255 and cut, not rounded, to two decimals: 127 / 255 = 0.498 gives
    // 0.49, 128 / 255 = 0.502 gives 0.5 and 180 / 255 = 0.706 gives 0.7.
    void settingColor_data()
    {
        QTest::addColumn<int>("component");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero") << 0 << 0.0;
        QTest::newRow("full") << 255 << 1.0;
        QTest::newRow("rounded down") << 127 << 0.49;
        QTest::newRow("half") << 128 << 0.5;
        QTest::newRow("green 180") << 180 << 0.7;
    }
    void settingColor()
    {
        QFETCH(int, component);
        QFETCH(double, expected);
        QCOMPARE(CPdf::SettingColor(component), expected);
    }
};

// Q_OBJECT stands in a .cpp file here, so moc's output has to be included below the class; without
// it the test's meta-object would be undefined at link time.
BRELVANA_TEST(TestPdfBoxes)
#include "tst_cpdfboxes.moc"
