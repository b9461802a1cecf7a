// The data pages' column box and the row texts it draws.
#include "cmainapp.h"
#include "cv7lcdmu.h"
#include "pdffixture.h"
#include "tablerecords.h"

#include <QTimeZone>
#include <algorithm>

namespace {

using pdfreadback::TextRun;

// One row as the builders write it: number, elapsed time, date, value and the value's colour as
// six hex digits, joined by tab, bar, tab. Several cases below are made by replacing a piece of
// this text, so "+25.00" and "FF0000" must each stay in it exactly once.
const QString kRow = "00001\t|\t000 00:00:00\t|\t01/01/2020 12:00:00\t|\t+25.00\t|\tFF0000";

// "text@x@font@r,g,b" of every cell under the title line, line by line from the top,
// left to right: in reading order, whatever order the page draws them in.
QStringList cells(QList<TextRun> runs, double belowY)
{
    // Heights are compared exactly, with no tolerance, so two runs count as one line only if their
    // y values are equal. A larger y is higher on a PDF page, hence the descending order for y and
    // the ascending one for x.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const TextRun& a, const TextRun& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    QStringList out;
    for (const TextRun& r : runs)
        if (r.y < belowY && !r.text.isEmpty())
            out << QString("%1@%2@%3@%4,%5,%6")
                       .arg(QString::fromLatin1(r.text))
                       .arg(r.x)
                       .arg(r.font)
                       .arg(r.r)
                       .arg(r.g)
                       .arg(r.b);
    return out;
}

// The instant goes in as UTC milliseconds and the offset separately, in seconds. Taking both from
// the same QDateTime lets a row built from local time give the same date text whatever zone the
// machine runs in.
tableStruct row(const QDateTime& at, qint64 elapsedSeconds, const QString& value, const QColor& colour)
{
    tableStruct r;
    r.msecs = at.toMSecsSinceEpoch();
    r.offset = at.offsetFromUtc();
    r.elapsedSecs = elapsedSeconds;
    r.text = value;
    r.colour = colour;
    return r;
}

}  // namespace

// Most tests here draw into a real document, save it, and read the text runs or the raw page
// content back from the saved file, so they check what a reader would see and not the state of
// CPdf. The row builders and Col2F are static and are compared directly.
class TestDataRows : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

    // Draws one box at the geometry the expected positions rest on: left 25, top 582, width 178,
    // height 562, so the bottom is at 20. The column widths 25, 50, 75 and 28 add up to 178. A
    // failed start, save or check gives an empty list, which the callers notice because they all
    // expect runs; content is then left untouched.
    QList<TextRun> drawColourBox(const QString& title, const QStringList& lines, QByteArray* content = nullptr)
    {
        CPdf pdf(app);
        if (!startDocument(pdf))
            return {};
        pdf.titleSize = 8;
        pdf.lineSize = 6;
        pdf.DrawGroupBoxColor(25, 582, 178, 562, title, lines, 25, 50, 75, 28, 17);
        const QString path = pdfPath("colourbox");
        if (!pdf.SaveDocument(path) || pdfreadback::qpdfCheck(path) != 0)
            return {};
        // The page content can be read only once the file is saved. Only the first page is taken,
        // and a document without pages gives an empty array.
        if (content)
            *content = pdfreadback::pageContents(path).value(0);
        return pdfreadback::textRuns(path);
    }

private slots:
    void initTestCase()
    {
        // The application object must exist before a test builds a CPdf on it. It is shared by all
        // the tests and deleted after the last one, when their local documents are gone.
        app = new CMainApp;
        app->setting.language = 3;
    }
    void cleanupTestCase() { delete app; }

    // Cells at x + 4 + the running column widths, line i at top - 14 - 6i; the colour
    // cells are read, never drawn.
    void colourBox_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        const QString black = "0,0,0", red = "1,0,0";
        // With left 25 the first cell stands at 29, and adding the widths 25, 50 and 75 in turn
        // gives 54, 104 and 179. The colour FF0000 reaches the value cell alone; the three cells
        // before it stay black.
        QTest::newRow("value in its colour") << QStringList{kRow}
                                             << QStringList{"00001@29@Courier@" + black, "000 00:00:00@54@Courier@" + black,
                                                            "01/01/2020 12:00:00@104@Courier@" + black,
                                                            "+25.00@179@Courier@" + red};
        // The arrows around the value are the only sign of a bookmark in the text. They turn the
        // whole line bold, including the cells to their left, so they have to be found before the
        // first cell is drawn.
        QTest::newRow("bookmarked row bold, arrows removed")
            << QStringList{QString(kRow).replace("+25.00", "--> +25.00 <--")}
            << QStringList{"00001@29@Courier-Bold@" + black, "000 00:00:00@54@Courier-Bold@" + black,
                           "01/01/2020 12:00:00@104@Courier-Bold@" + black, "+25.00@179@Courier-Bold@" + red};
        // Values and colours alternate from the fourth cell on, each value followed by its own
        // colour. The second value stands at 179 + 28 = 207, as the colour cell between them takes
        // no column.
        QTest::newRow("two channels") << QStringList{kRow + "\t|\t+55.00\t|\t0000FF"}
                                      << QStringList{"00001@29@Courier@" + black, "000 00:00:00@54@Courier@" + black,
                                                     "01/01/2020 12:00:00@104@Courier@" + black,
                                                     "+25.00@179@Courier@" + red, "+55.00@207@Courier@0,0,1"};
        QTest::newRow("black colour cell") << QStringList{QString(kRow).replace("FF0000", "000000")}
                                           << QStringList{"00001@29@Courier@" + black, "000 00:00:00@54@Courier@" + black,
                                                          "01/01/2020 12:00:00@104@Courier@" + black,
                                                          "+25.00@179@Courier@" + black};
        // [R] holds for its own cell only: "b" after "[R]a" is black again. In the value cell it
        // wins over the 00FF00 that follows.
        QTest::newRow("[R] beats the colour cell")
            << QStringList{"[R]a\t|\tb\t|\tc\t|\t[R]d\t|\t00FF00"}
            << QStringList{"a@29@Courier@" + red, "b@54@Courier@" + black, "c@104@Courier@" + black,
                           "d@179@Courier@" + red};
        // Unlike [R], the bold mark is not reset at the next cell; "a", drawn before it, stays
        // plain.
        QTest::newRow("[B] runs to the end of the line")
            << QStringList{"a\t|\t[B]b\t|\tc\t|\td\t|\t000000"}
            << QStringList{"a@29@Courier@" + black, "b@54@Courier-Bold@" + black, "c@104@Courier-Bold@" + black,
                           "d@179@Courier-Bold@" + black};
        // The last cell of a line is not drawn even when it holds no colour: of "a" and "b" only
        // "a" appears. A line handed to this box therefore has to end in a colour cell, or its
        // last text is missing.
        QTest::newRow("lost last cell without a colour") << QStringList{"a\t|\tb"}
                                                         << QStringList{"a@29@Courier@" + black};
        // "zz" is no colour, so "w" takes the blue left over from the first line. The empty line
        // between them does not reset it either.
        QTest::newRow("unreadable colour keeps the line before")
            << QStringList{"1\t|\t2\t|\t3\t|\tv\t|\t0000FF", "", "1\t|\t2\t|\t3\t|\tw\t|\tzz"}
            << QStringList{"1@29@Courier@" + black, "2@54@Courier@" + black, "3@104@Courier@" + black,
                           "v@179@Courier@0,0,1", "1@29@Courier@" + black, "2@54@Courier@" + black,
                           "3@104@Courier@" + black, "w@179@Courier@0,0,1"};
    }
    void colourBox()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        const QList<TextRun> runs = drawColourBox("T", lines);
        // 574 lies between the title, at 575, and the first line, at 568, so the title run is left
        // out.
        QCOMPARE(cells(runs, 574), expected);
    }

    // Line i stands at 568 - 6i (92 lines in a box of 562); an empty line keeps its place.
    void colourBoxLines()
    {
        QStringList lines;
        // The second line is empty to show that it takes up its step without drawing anything: 91
        // rows are found, and the second of them stands at 568 - 12 = 556.
        for (int i = 0; i < 92; ++i)
            lines << (i == 1 ? QString() : kRow);
        QByteArray content;
        const QList<TextRun> runs = drawColourBox(" #    Elapsed", lines, &content);
        QList<double> ys;
        for (const TextRun& r : pdfreadback::runsOf(runs, "00001"))
            ys << r.y;
        QCOMPARE(ys.size(), 91);
        QCOMPARE(ys.first(), 568.0);
        QCOMPARE(ys.at(1), 556.0);
        // The 92nd line has i = 91 and stands at 568 - 546 = 22, just above the box bottom at 20.
        // One more line would fall to 16, below the frame.
        QCOMPARE(ys.last(), 22.0);
        const QList<TextRun> title = pdfreadback::runsOf(runs, " #    Elapsed");
        QCOMPARE(title.size(), 1);
        QCOMPARE(title.first().y, 575.0);
        QCOMPARE(title.first().font, QString("Courier-Bold"));
        // The heights are negative because the rectangles run down from the top edge: the title
        // band fills 582 to 573, the frame goes from 582 to 20.
        QVERIFY(content.contains("25 582 178 -9 re\nf"));
        QVERIFY(content.contains("25 582 178 -562 re\nS"));
        // Column lines start under the title band, at 573. The first is at 25 + 25 = 50; the last,
        // after all four widths, falls on the frame's right edge at 203.
        QVERIFY(content.contains("50 573 m\n50 20 l\nS"));
        QVERIFY(content.contains("203 573 m\n203 20 l\nS"));
    }

    void emptyTitleNoBand()
    {
        QByteArray content;
        const QList<TextRun> runs = drawColourBox("", {kRow}, &content);
        QVERIFY(!content.contains("0.9 0.9 0.9 rg"));
        // Without a title the grey band is dropped, but the column lines still start at 573: the
        // rows do not move up into the free space.
        QVERIFY(content.contains("50 573 m\n50 20 l"));
        // The limit of 600 is above the box top, so a title run drawn by mistake would be counted
        // as a fifth cell.
        QCOMPARE(cells(runs, 600).size(), 4);
    }

    void col2F_data()
    {
        QTest::addColumn<int>("component");
        QTest::addColumn<float>("expected");
        QTest::newRow("255") << 255 << 1.0f;
        QTest::newRow("128") << 128 << 0.5f;
        // 127 / 255 is 0.498, which is cut to two decimals and not rounded to 0.5. 128 / 255 is
        // 0.502 and gives 0.5.
        QTest::newRow("127 rounded down") << 127 << 0.49f;
        QTest::newRow("0") << 0 << 0.0f;
    }
    void col2F()
    {
        QFETCH(int, component);
        QFETCH(float, expected);
        QCOMPARE(CPdf::Col2F(component), expected);
    }

    void bookmarkSquare()
    {
        CPdf pdf(app);
        QVERIFY(startDocument(pdf));
        pdf.DrawBookmark(100, 200, 7);
        const QString path = pdfPath("bookmark");
        QVERIFY(pdf.SaveDocument(path));
        // The point given is the centre. Half of the side 7 is taken as 3, so the corner is at 97,
        // 197.
        QVERIFY(pdfreadback::pageContents(path).value(0).contains("0.6 0.1 0.6 rg\n97 197 7 7 re\nf"));
    }

    // The cells of every row builder.
    void rowTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("expected");
        const QString at = "\t|\t15/03/2024 08:00:00\t|\t";
        QTest::newRow("first row") << 0 << qint64(0) << "+25.00" << QColor(Qt::red)
                                   << "00001\t|\t000 00:00:00" + at + "+25.00\t|\tFF0000";
        // 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4. Index 4 is written as row 5, since
        // numbering starts at 1.
        QTest::newRow("1 d 2:03:04") << 4 << qint64(93784) << "+25.00" << QColor(Qt::black)
                                     << "00005\t|\t001 02:03:04" + at + "+25.00\t|\t000000";
        // Days are padded to three digits but not cut to them, so 1000 days widen the cell. The
        // colour 1, 2, 171 shows that each component keeps its leading zero.
        QTest::newRow("1000 days") << 9 << qint64(1000) * 86400 << "+25.00" << QColor(1, 2, 171)
                                   << "00010\t|\t1000 00:00:00" + at + "+25.00\t|\t0102AB";
        // The row number has at least five digits and grows to six here.
        QTest::newRow("index 99999") << 99999 << qint64(0) << "+25.00" << QColor(Qt::black)
                                     << "100000\t|\t000 00:00:00" + at + "+25.00\t|\t000000";
        // The builder leaves the arrows in the text, because the box needs them to recognise a
        // bookmarked row and removes them only when drawing.
        QTest::newRow("bookmark arrows stay") << 0 << qint64(0) << "--> +25.00 <--" << QColor(Qt::black)
                                              << "00001\t|\t000 00:00:00" + at + "--> +25.00 <--\t|\t000000";
    }
    void rowTexts()
    {
        QFETCH(int, index);
        QFETCH(qint64, elapsed);
        QFETCH(QString, value);
        QFETCH(QColor, colour);
        QFETCH(QString, expected);
        const tableStruct r = row(QDateTime(QDate(2024, 3, 15), QTime(8, 0)), elapsed, value, colour);
        QCOMPARE(CPdf::GetDataTableColor(nullptr, r, index), expected);
        // The plain builder must give the same text without the colour, so its expected value is
        // the coloured one cut at the last separator.
        QCOMPARE(CPdf::GetDataTable(nullptr, r, index), expected.left(expected.lastIndexOf("\t|\t")));
    }

    // Box logger: the internal row's times, both values, no colour.
    void boxLoggerRow()
    {
        const tableStruct in = row(QDateTime(QDate(2024, 3, 15), QTime(8, 0)), 60, "+20.00", Qt::red);
        // Date and elapsed time differ from the internal row on purpose: if the builder took
        // either from this row, the comparison would fail.
        const tableStruct ext = row(QDateTime(QDate(2025, 1, 1), QTime(9, 0)), 7200, "-18.00", Qt::blue);
        QCOMPARE(CPdf::GetDataTable_kPod(nullptr, in, ext, 1),
                 QString("00002\t|\t000 00:01:00\t|\t15/03/2024 08:00:00\t|\t+20.00\t|\t-18.00"));
    }

    // Multi-sensor LCD rows: the humidity cells only with status bit 26.
    void lcdMuRows()
    {
        Cv7LcdMu driver;
        loggerStruct log;
        log.m_v7LcdMu = &driver;
        tableListStruct table;
        table.rows << row(QDateTime(QDate(2024, 3, 15), QTime(8, 0)), 0, "+25.00", Qt::red);
        // The humidity row is there from the start, so the first two comparisons show that the
        // status bit decides about the extra cells, not the presence of data in rows2.
        table.rows2 << row(QDateTime(QDate(2024, 3, 15), QTime(8, 0)), 0, "55.00", Qt::blue);
        const QString temperature = "00001\t|\t000 00:00:00\t|\t15/03/2024 08:00:00\t|\t+25.00";
        QCOMPARE(CPdf::GetDataTableColor_v7LcdMu(&log, &table, 0), temperature + "\t|\tFF0000");
        QCOMPARE(CPdf::GetDataTable_v7LcdMu(&log, &table, 0), temperature);
        driver.image.status = v7LcdMuStatus::HumChannel;
        QCOMPARE(CPdf::GetDataTableColor_v7LcdMu(&log, &table, 0), temperature + "\t|\tFF0000\t|\t55.00\t|\t0000FF");
        QCOMPARE(CPdf::GetDataTable_v7LcdMu(&log, &table, 0), temperature + "\t|\t55.00");
        // Rows the table does not hold: nothing.
        QCOMPARE(CPdf::GetDataTableColor_v7LcdMu(&log, &table, 1), QString());
    }

    // The data pages read a row's values where they stand; each value cell is drawn as
    // the row's line is in the same box: text, place, font, size and colour, after a row
    // of other lengths, with markup, blanks around, a tab, a value too wide for its column
    // or too long to be read as plain bytes, a bookmark.
    void valueCellsAsTheirLine_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<bool>("smaller");  // the last humidity cell set below the line size
        QTest::newRow("plain") << "+25.00" << "55.00" << false;
        QTest::newRow("blanks around") << "  +25.00 " << " 55.00" << false;
        QTest::newRow("[B] runs on to the humidity") << "[B]+25.00" << "55.00" << false;
        QTest::newRow("[R] humidity") << "+25.00" << "[R]55.00" << false;
        QTest::newRow("tab inside") << "+25\t.00" << "55.00" << false;
        // A Courier character is 0.6 of the font size wide, so at size 6 these seven take 25.2.
        // The eight of the next case take 28.8, which is over the limit, and the cell is set
        // smaller.
        QTest::newRow("widest that fits") << "-112.00" << "-112.00" << false;
        QTest::newRow("too wide for its column") << "-112.00" << "-1112.00" << true;
        QTest::newRow("longer than plain bytes are read") << "+25.00" << QString(40, QLatin1Char('5')) << true;
        QTest::newRow("bookmarked") << "--> +25.00 <--" << "55.00" << false;
    }
    // Draws the same two rows twice, once through the data page and once as built texts in a box
    // of the same geometry, and compares the results. The box numbers below must follow those of
    // the data page, or every case fails.
    void valueCellsAsTheirLine()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(bool, smaller);
        Cv7LcdMu driver;
        driver.image.status = v7LcdMuStatus::HumChannel;
        // The record count covers both channels: 4 records at 2 per row make the 2 rows of the
        // table.
        driver.image.nbRec = 4;
        loggerStruct log;
        log.m_v7LcdMu = &driver;
        log.nbWordPerRec = 2;
        tableListStruct table;
        const QDateTime at(QDate(2024, 3, 15), QTime(8, 0));
        // The first row has shorter values than the second, so anything kept from it, such as a
        // length or width, would show in the second.
        table.rows << row(at, 0, "+1.00", Qt::red) << row(at.addSecs(60), 60, temperature, Qt::red);
        table.rows2 << row(at, 0, "5.0", Qt::blue) << row(at.addSecs(60), 60, humidity, QColor(0, 128, 0));

        CPdf pages(app);
        QVERIFY(pages.NewDocument(false));
        pages.AddDataTable_v7LcdMu(&log, &table);
        const QString pagesPath = pdfPath("valuecells-rows");
        QVERIFY(pages.SaveDocument(pagesPath));

        CPdf lines(app);
        QVERIFY(startDocument(lines));
        lines.titleSize = 8;
        lines.lineSize = 6;
        const QStringList texts{CPdf::GetDataTableColor_v7LcdMu(&log, &table, 0),
                                CPdf::GetDataTableColor_v7LcdMu(&log, &table, 1)};
        lines.DrawGroupBoxColor(25, 582, 215, 562, "T", texts, 25, 50, 75, 31, 17);
        const QString linesPath = pdfPath("valuecells-lines");
        QVERIFY(lines.SaveDocument(linesPath));

        // Every cell under the title and above the footer, then the cells' sizes.
        auto drawn = [](const QString& path) {
            QList<TextRun> runs = pdfreadback::textRuns(path);
            runs.erase(std::remove_if(runs.begin(), runs.end(), [](const TextRun& r) { return r.y <= 20; }),
                       runs.end());
            // cells() sorts its own copy, so the sizes added below follow the order of textRuns(),
            // not the reading order. Both documents must therefore also give their sizes in the
            // same order.
            QStringList out = cells(runs, 574);
            for (const TextRun& r : runs)
                if (r.y < 574)
                    out << QString::number(r.size);
            return out;
        };
        const QStringList fromRows = drawn(pagesPath);
        // Two rows of five cells, each giving one text entry and one size. The fixed count keeps
        // two equally empty pages from passing as equal.
        QCOMPARE(fromRows.size(), 20);
        QCOMPARE(fromRows, drawn(linesPath));
        const QList<TextRun> runs = pdfreadback::textRuns(pagesPath);
        // The second row's humidity cell: x is 25 + 4 + 25 + 50 + 75 + 31 = 210, y is 568 - 6 =
        // 562.
        const auto last = std::find_if(runs.cbegin(), runs.cend(), [](const TextRun& r) { return r.x == 210 && r.y == 562; });
        QVERIFY(last != runs.cend());
        QCOMPARE(last->size < 6, smaller);
    }

    // A data page's date cells, made once a day and kept for the rows after: each as the
    // row's own text has it, across midnight, an offset that changes within the day and
    // on another, a year the calendar cannot write and back.
    void dataPageDates_data()
    {
        QTest::addColumn<QList<QDateTime>>("instants");
        const QTimeZone paris("Europe/Paris");
        auto utc = [](int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC); };
        QTest::newRow("midnight") << QList<QDateTime>{utc(2024, 3, 15, 23, 58), utc(2024, 3, 15, 23, 59),
                                                      utc(2024, 3, 16, 0, 0), utc(2024, 3, 16, 0, 1)};
        // Paris goes from 01:59 to 03:00 on this date, so the rows are one minute apart while the
        // offset moves from 3600 to 7200 seconds. A date kept with the old offset would show
        // 02:00.
        QTest::newRow("offset changes within a day")
            << QList<QDateTime>{QDateTime(QDate(2024, 3, 31), QTime(1, 59), paris),
                                QDateTime(QDate(2024, 3, 31), QTime(3, 0), paris),
                                QDateTime(QDate(2024, 3, 31), QTime(3, 1), paris)};
        // The instants are a minute apart, but the middle one, 23:31 UTC at an offset of one hour,
        // reads 00:31 on 16/03. The kept date must change for it and change back for the third.
        QTest::newRow("offset moves to another day")
            << QList<QDateTime>{QDateTime::fromMSecsSinceEpoch(utc(2024, 3, 15, 23, 30).toMSecsSinceEpoch(), Qt::UTC),
                                QDateTime::fromMSecsSinceEpoch(utc(2024, 3, 15, 23, 31).toMSecsSinceEpoch(),
                                                               Qt::OffsetFromUTC, 3600),
                                QDateTime::fromMSecsSinceEpoch(utc(2024, 3, 15, 23, 32).toMSecsSinceEpoch(), Qt::UTC)};
        // The two rows after the year 10001 check that a date which could not be written leaves
        // nothing behind for the ones that follow.
        QTest::newRow("year past the calendar and back")
            << QList<QDateTime>{utc(2024, 3, 15, 10, 0), utc(10001, 1, 1, 0, 0), utc(2024, 3, 15, 10, 1),
                                utc(2024, 3, 15, 10, 2)};
    }
    void dataPageDates()
    {
        QFETCH(QList<QDateTime>, instants);
        Cv7LcdMu driver;
        loggerStruct log;
        log.m_v7LcdMu = &driver;
        log.nbWordPerRec = 1;
        tableListStruct table;
        QList<QByteArray> expected;
        for (const QDateTime& at : instants) {
            tableStruct r;
            r.msecs = at.toMSecsSinceEpoch();
            r.offset = at.offsetFromUtc();
            r.text = "+25.00";
            const int i = table.rows.size();
            table.rows << r;
            // The expected date is the third cell of the row's own text, built afresh for each
            // row, so it does not depend on any date kept between rows.
            expected << CPdf::GetDataTable(nullptr, r, i).split("\t|\t").value(2).toLatin1();
        }
        driver.image.nbRec = quint32(table.rows.size());
        CPdf pdf(app);
        QVERIFY(pdf.NewDocument(false));
        pdf.AddDataTable_v7LcdMu(&log, &table);
        const QString path = pdfPath("datapagedates");
        QVERIFY(pdf.SaveDocument(path));
        QList<QByteArray> drawn;
        for (const TextRun& run : pdfreadback::textRuns(path))
            if (run.x == 101 && run.y < 574)
                drawn << run.text;
        QCOMPARE(drawn, expected);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc file has to be included here, after
// the class, for its meta-object code to be built.
BRELVANA_TEST(TestDataRows)
#include "tst_datarows.moc"
