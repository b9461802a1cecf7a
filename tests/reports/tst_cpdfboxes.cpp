#include "cmainapp.h"
#include "pdffixture.h"

namespace {

using pdfreadback::TextRun;

// "text@font@r,g,b" of a run, colours with at most two decimals.
QString describe(const TextRun& r)
{
    return QString("%1@%2@%3,%4,%5").arg(QString::fromLatin1(r.text), r.font).arg(r.r).arg(r.g).arg(r.b);
}

// The runs below the title line, in drawing order, skipping empty cells.
QStringList cellRuns(const QList<TextRun>& runs, double titleY)
{
    QStringList out;
    for (const TextRun& r : runs)
        if (r.y < titleY && !r.text.isEmpty())
            out << describe(r);
    return out;
}

struct Drawn {
    QString path;
    QList<TextRun> runs;
    QByteArray content;
    int check = -1;  // qpdf --check
};

// Draws one box on a fresh page and reads the saved file back.
Drawn drawBox(CPdf& pdf, const QString& name, const std::function<void()>& draw)
{
    Drawn d;
    d.path = pdfPath(name);
    if (!startDocument(pdf))
        return d;
    draw();
    if (!pdf.SaveDocument(d.path))
        return d;
    d.runs = pdfreadback::textRuns(d.path);
    d.content = pdfreadback::pageContents(d.path).value(0);
    d.check = pdfreadback::qpdfCheck(d.path);
    return d;
}

}  // namespace

class TestPdfBoxes : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    void initTestCase()
    {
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
        CPdf pdf(app);
        const Drawn d = drawBox(pdf, "layout", [&] {
            pdf.DrawGroupBox(20, 500, 400, 100, "Title", {"a\t|\tb", "", "[B]c\t\t|\td"}, 100, 0, 0, 0, 17);
        });
        QCOMPARE(d.check, 0);
        QStringList placed;
        for (const TextRun& r : d.runs)
            if (!r.text.isEmpty())
                placed << QString("%1 %2,%3 %4 %5").arg(QString(r.text)).arg(r.x).arg(r.y).arg(r.font).arg(r.size);
        QCOMPARE(placed, QStringList({"Title 24,491 Courier-Bold 10", "a 24,482 Courier 8", "b 124,482 Courier 8",
                                      "c 24,466 Courier-Bold 8", "d 124,466 Courier-Bold 8"}));
        const QString text = pdfreadback::text(d.path);
        QVERIFY(!text.contains('|'));
        QVERIFY(!text.contains('\t'));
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
        QVERIFY(!d.content.contains("0.9 0.9 0.9 rg"));
        QVERIFY(d.content.contains("120 489 m\n120 400 l"));

        d = drawBox(pdf, "zero", [&] { pdf.DrawGroupBox(20, 500, 400, 100, "T", {"a|b|c|d|e|f"}, 0, 0, 0, 0, 17); });
        QCOMPARE(d.check, 0);
        QVERIFY(!d.content.contains(" m\n"));
        for (const TextRun& r : d.runs)
            if (r.y < 490)
                QCOMPARE(r.x, 24.0);
    }

    void markup_data()
    {
        QTest::addColumn<bool>("multiColumn");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        const QString blue = "0,0,1", red = "1,0,0", black = "0,0,0";
        auto row = [](const char* name, bool multi, const QString& line, const QStringList& cells) {
            QTest::newRow(name) << multi << line << cells;
        };
        row("red with a second [R] inside", false, "[R]re[R]d|next", {"red@Courier@" + red, "next@Courier@" + black});
        row("trailing [R] is black", false, "plain[R]", {"plain@Courier@" + black});
        row("bold red", false, "[R][B]x|y", {"x@Courier-Bold@" + red, "y@Courier-Bold@" + black});
        row("bold colour runs on", false, "[B][RGB0.0,0.0,1.0]one|two",
            {"one@Courier-Bold@" + blue, "two@Courier-Bold@" + blue});
        row("bold colour ends in columns", true, "[B][RGB0.0,0.0,1.0]one|two",
            {"one@Courier-Bold@" + blue, "two@Courier@" + black});
        row("[B] behind a colour is text", false, "[RGB0,0,1][B]x", {"[B]x@Courier@" + blue});
        row("unreadable colour is black", false, "[B][RGB0,1,0]g|[RGBx,y,z]u",
            {"g@Courier-Bold@0,1,0", "u@Courier-Bold@" + black});
        row("two numbers only is black", false, "[B][RGB0,1,0]g|[RGB1,1]u",
            {"g@Courier-Bold@0,1,0", "u@Courier-Bold@" + black});
        row("three leading blanks go in columns", true, "[RGB0,0,1]    four|[B]b",
            {" four@Courier@" + blue, "b@Courier-Bold@" + blue});
        row("[R] is text in columns", true, "[R]x", {"[R]x@Courier@" + black});
        row("placeholder stands as written", false, "Battery:|xx       012",
            {"Battery:@Courier@" + black, "xx       012@Courier@" + black});
        row("latin-1 cell", true, QString::fromUtf8("23.5°C"), {QString::fromUtf8("23.5°C@Courier@") + black});
    }
    void markup()
    {
        QFETCH(bool, multiColumn);
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        CPdf pdf(app);
        int widths[3] = {40, 50, 60};
        const Drawn d = drawBox(pdf, "markup", [&] {
            if (multiColumn)
                pdf.DrawGroupBoxMultiCol(20, 500, 100, "T", {line}, widths, 3, 17);
            else
                pdf.DrawGroupBox(20, 500, 400, 100, "T", {line}, 100, 100, 0, 0, 17);
        });
        QCOMPARE(d.check, 0);
        QCOMPARE(cellRuns(d.runs, 490), cells);
    }

    void multiColumnGeometry()
    {
        CPdf pdf(app);
        int widths[3] = {40, 50, 60};
        const Drawn d = drawBox(pdf, "multi", [&] {
            pdf.DrawGroupBoxMultiCol(20, 500, 100, "Columns", {"a|b|c|d"}, widths, 3, 17);
        });
        QCOMPARE(d.check, 0);
        QVERIFY(d.content.contains("20 500 150 -9 re\nf"));
        QVERIFY(d.content.contains("20 500 150 -100 re\nS"));
        for (int edge : {60, 110, 170})
            QVERIFY(d.content.contains(QString("%1 489 m\n%1 400 l").arg(edge).toLatin1()));
        const auto title = pdfreadback::runsOf(d.runs, "Columns");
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
        int widths[13];
        std::fill(std::begin(widths), std::end(widths), 10);
        QStringList cells;
        for (int k = 0; k < 13; ++k)
            cells << QString("c%1").arg(k);
        const Drawn d = drawBox(pdf, "caps", [&] {
            pdf.DrawGroupBoxMultiCol(20, 500, 100, "T", {cells.join('|')}, widths, 13, 17);
        });
        QCOMPARE(d.check, 0);
        QCOMPARE(d.content.count("130 489 m"), 3);  // columns 11, 12 and 13
        QVERIFY(!d.content.contains("140 489 m"));
        QCOMPARE(pdfreadback::runsOf(d.runs, "c9").value(0).x, 114.0);
        for (const char* c : {"c10", "c11", "c12"})
            QCOMPARE(pdfreadback::runsOf(d.runs, c).value(0).x, 124.0);
    }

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
        const Drawn d = drawBox(pdf, "legend", [&] {
            if (multiColumn)
                pdf.DrawGroupBoxMultiCol(20, 500, 100, title, {}, widths, 3, deviceType);
            else
                pdf.DrawGroupBox(20, 500, 760, 100, title, {}, 0, 0, 0, 0, deviceType);
        });
        QCOMPARE(d.check, 0);
        const auto internal = pdfreadback::runsOf(d.runs, "Internal:");
        const auto external = pdfreadback::runsOf(d.runs, "External:");
        QCOMPARE(internal.size(), strokes.isEmpty() ? 0 : 1);
        QCOMPARE(external.size(), internal.size());
        for (const QByteArray& s : strokes)
            QVERIFY2(d.content.contains(s + "\nS\n[] 0 d"), s.constData());
        if (!strokes.isEmpty()) {
            QCOMPARE(QList<double>({internal[0].x, internal[0].y}), QList<double>({470, 491}));
            QCOMPARE(QList<double>({external[0].x, external[0].y}), QList<double>({620, 491}));
            QCOMPARE(internal[0].font, QString("Courier-Bold"));
        }
    }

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

BRELVANA_TEST(TestPdfBoxes)
#include "tst_cpdfboxes.moc"
