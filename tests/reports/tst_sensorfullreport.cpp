// Full reports of the single-sensor LCD and box loggers, from recordings decoded by
// their drivers off volumes laid out by the volume tools, with the table's rows; read
// back with qpdf, pdfinfo, pdftotext and the content reader.
#include "fullreportfixture.h"

#include <QFileInfo>
#include <QTranslator>
#include <QtEndian>

namespace {


// x of the row-number runs of a page, and how many rows each column holds.
QMap<int, int> columns(const QList<TextRun>& runs, int page)
{
    // Keys are the runs' x cut to whole points. Just runs of exactly five digits below y 575
    // count, so an elapsed time or a date never passes for a row number.
    QMap<int, int> rows;
    static const QRegularExpression number("^\\d{5}$");
    for (const TextRun& r : runs)
        if (r.page == page && number.match(QString::fromLatin1(r.text)).hasMatch() && r.y < 575)
            ++rows[int(r.x)];
    return rows;
}

// Paths of exactly n points at consecutive x (a curve of one point per column).
int curves(const QByteArray& content, int n)
{
    // A run is a chain of points whose x grows by one; it can end at another operator, at a new
    // start or gap, or at the end of the content, and its length is compared with n at each of
    // these.
    int found = 0, run = 0, lastX = 0;
    static const QRegularExpression op("^(-?[\\d.]+) (-?[\\d.]+) ([ml])$");
    for (const QByteArray& line : content.split('\n')) {
        const auto m = op.match(QString::fromLatin1(line));
        // Anything but a plain m or l line, such as the stroke operator, closes the chain. Setting
        // the run to 0 keeps the same chain from being counted twice.
        if (!m.hasMatch()) {
            if (run == n)
                ++found;
            run = 0;
            continue;
        }
        // toInt gives 0 for a number with a decimal part, so points at fractional x never form a
        // chain.
        const int x = m.captured(1).toInt();
        // The point that breaks the chain is the first of the next one. From 135 to 734 in steps
        // of one the run reaches 600, while the frame's 135, 135, 735 never gets past 1.
        if (m.captured(3) == "m" || x != lastX + 1) {
            if (run == n)
                ++found;
            run = 1;
        } else {
            ++run;
        }
        lastX = x;
    }
    // Content that ends on a point leaves its last chain open, so it is compared here.
    return found + (run == n ? 1 : 0);
}

// The histogram bars: rectangles 10 high on the line at x 110.
int bars(const QByteArray& content)
{
    // The multiline option lets ^ and $ match at every line; without it the pattern would have to
    // fit the whole page content. The third number, the width, may be negative.
    static const QRegularExpression bar("^110 \\d+ -?\\d+ 10 re$", QRegularExpression::MultilineOption);
    int n = 0;
    for (auto it = bar.globalMatch(QString::fromLatin1(content)); it.hasNext(); it.next())
        ++n;
    return n;
}

// Lower-left corners of the bookmark squares.
QList<QPoint> squares(const QByteArray& content)
{
    QList<QPoint> out;
    // The colour must stand directly before the rectangle, and \3 repeats the width as the height,
    // so a rectangle of another shape or colour is passed over.
    static const QRegularExpression sq("0\\.6 0\\.1 0\\.6 rg\n(-?\\d+) (-?\\d+) (\\d+) \\3 re");
    for (auto it = sq.globalMatch(QString::fromLatin1(content)); it.hasNext();) {
        const auto m = it.next();
        // Corners come out in drawing order, which the bookmark test compares as well.
        out << QPoint(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return out;
}

using Columns = QMap<int, int>;

// Writes the bookmark table straight into a logger's image: one count byte at countAt, then 16-bit
// little-endian indexes from the next byte on. The count is given apart from the marks, so a test
// can claim more bookmarks than it supplies. The offset depends on the image's layout and must
// follow any change to it.
void setBookmarks(quint8* image, int countAt, const QVector<quint16>& marks, int count)
{
    image[countAt] = quint8(count);
    // Eight entries fill the 16 bytes after the count; further marks are dropped rather than
    // written over what comes next.
    for (int b = 0; b < marks.size() && b < 8; ++b)
        qToLittleEndian(marks.at(b), image + countAt + 1 + 2 * b);
}

}  // namespace

// The tests put a made-up recording into a TableFixture, adjust settings or the decoded image, and
// let write() produce and read back the report. They then look at the text runs, the raw page
// content or the qdf form, whichever shows the property in question. Settings have to be in place
// before write(), since the writer works from the fixture's app.
class TestSensorFullReport : public QObject
{
    Q_OBJECT

    Report write(TableFixture& f, int index, const QString& name, int keepRows = -1)
    {
        // A keepRows of -1 makes mid() return every row. Any other value cuts the rows while the
        // logger keeps all its records, which is how badInput() gets a table shorter than its
        // recording.
        Report r;
        r.path = pdfPath(name);
        const tableListStruct rows = tableRows(f, index);
        CPdf pdf(&f.app);
        // The pointer leads into the fixture's own list, so no logger may be added while it is in
        // use.
        loggerStruct* log = &f.app.loggerList[index];
        // A set m_kPod selects the box writer, which takes internal and external rows, both cut to
        // the same length; the LCD writer takes one list.
        if (log->m_kPod)
            r.ok = pdf.Create_kPodPdfFull(log, rows.rows.mid(0, keepRows), rows.rowsExt.mid(0, keepRows), r.path);
        else
            r.ok = pdf.Create_v7LcdFullPdf(log, rows.rows.mid(0, keepRows), r.path);
        // A document or page still held turns even a successful write into a failure, so the
        // callers' check of r.ok covers this too.
        if (pdf.pdf || pdf.page)
            r.ok = false;  // the writer must hold nothing afterwards
        return readBack(r, ReadQdf);
    }

    static LoggerVolume::Params lcd(int n)
    {
        // The serial reappears in the expected footer and certificate address, so those change
        // with it. n may be 0, for a recording without records.
        LoggerVolume::Params p = TableFixture::recording("v7Lcd", series(n), kStart, "L1234567");
        p.capacityWords = 20216;
        return p;
    }
    static BoxVolume::Params box(int n)
    {
        // Both series get n values, so each record has an internal and an external reading. The
        // footer and link tests expect this serial.
        BoxVolume::Params p;
        p.serial = "UG9A0001";
        p.start = kStart;
        p.internal = series(n);
        p.external = series(n, 4.0);
        return p;
    }

private slots:
    // Qt Test runs this before each data row. The footers' "20/03/24 09:30:00" is this pinned
    // time.
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    // Pages by the record count and the data-page bit; the LCD numbers its report
    // page, the box its data pages only; columns at their x (the text 4 points in).
    void pages_data()
    {
        // lastColumns describes the last page alone: x of the row numbers, then the rows in that
        // column. It stays empty where the report has no data page.
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pdfstatus");
        QTest::addColumn<int>("pages");
        QTest::addColumn<Columns>("lastColumns");
        QTest::newRow("lcd 0") << false << 0 << 1 << 1 << Columns{};
        // Four columns of 92 rows make 368, exactly one data page. The columns are 188 points
        // apart.
        QTest::newRow("lcd 368") << false << 368 << 1 << 2 << Columns{{26, 92}, {214, 92}, {402, 92}, {590, 92}};
        // Record 369 is one too many for the page and stands alone in the first column of page 3.
        QTest::newRow("lcd 369") << false << 369 << 1 << 3 << Columns{{26, 1}};
        QTest::newRow("lcd 369, no data") << false << 369 << 0 << 1 << Columns{};
        QTest::newRow("box 0") << true << 0 << 1 << 1 << Columns{};
        // With two values to a row the box fits three columns, 252 points apart: 3 x 92 = 276 rows
        // to a page.
        QTest::newRow("box 276") << true << 276 << 1 << 2 << Columns{{39, 92}, {291, 92}, {543, 92}};
        QTest::newRow("box 277") << true << 277 << 1 << 3 << Columns{{39, 1}};
        QTest::newRow("box 277, no data") << true << 277 << 0 << 1 << Columns{};
    }
    void pages()
    {
        QFETCH(bool, isBox);
        QFETCH(int, records);
        QFETCH(int, pdfstatus);
        QFETCH(int, pages);
        QFETCH(Columns, lastColumns);
        TableFixture f;
        f.app.setting.pdfstatus = quint16(pdfstatus);
        const int index = isBox ? f.addBox(box(records)) : f.addSingleSensor(lcd(records), {}, true);
        // A negative index means the logger was not added; stopping here keeps it from being used
        // as a list index in write().
        QVERIFY(index >= 0);
        const Report r = write(f, index, "pages");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QCOMPARE(r.pages, pages);
        QCOMPARE(on(r.runs, 1, "(p.1)").size(), isBox ? 0 : 1);
        if (pages > 1) {
            QCOMPARE(on(r.runs, 2, "(p.2)").size(), 1);
            // The page count serves as the number of the last page, the one that shows where the
            // rows ran out.
            QCOMPARE(columns(r.runs, pages), lastColumns);
        }
        QCOMPARE(on(r.runs, 1, "Trip Duration:").size(), 1);
        // Do is the PDF operator that paints an external object. value(0) gives an empty array if
        // no page was read, so the check fails instead of reading out of range.
        QVERIFY(r.contents.value(0).contains("Do"));  // the logo on the report page only
        // The contents are indexed from 0, so this starts at the second page.
        for (int p = 1; p < r.contents.size(); ++p)
            QVERIFY(!r.contents.at(p).contains(" Do"));
    }

    // Data-page titles and footers; Fahrenheit columns.
    void dataPageTexts_data()
    {
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("title");
        // The literal is split after \xB0 because C and F are hexadecimal digits and would
        // otherwise be read as part of the escape. B0 is the degree sign in Latin-1.
        QTest::newRow("lcd") << false << true << QByteArray(" #    ELAPSED         Time      T\xB0" "C");
        QTest::newRow("lcd fahrenheit") << false << false << QByteArray(" #    ELAPSED         Time      T\xB0" "F");
        QTest::newRow("box fahrenheit") << true << false
                                        << QByteArray(" #    ELAPSED         Time     iT\xB0" "F  eT\xB0" "F");
    }
    void dataPageTexts()
    {
        QFETCH(bool, isBox);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, title);
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.modeCelsius = celsius;
        const int index = isBox ? f.addBox(box(100)) : f.addSingleSensor(lcd(100), {}, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "texts");
        QVERIFY(r.ok);
        // 100 rows fill one column of 92 and put 8 in a second, and each column has its own title.
        QCOMPARE(on(r.runs, 2, title).size(), 2);  // two columns
        // Stays empty if no such run stands at y 14, and then neither comparison below can pass.
        QString footer;
        for (const TextRun& t : r.runs)
            if (t.page == 2 && t.y == 14 && t.text.contains("File Created at:"))
                footer = QString::fromLatin1(t.text);
        // The box's sensor serial is checked by its form alone, sixteen hexadecimal digits; the
        // LCD's footer is compared letter for letter.
        if (isBox)
            QVERIFY2(QRegularExpression("^uKeg#UG9A0001 Sensor Serial:#[0-9A-F]{16} Description:Demo box logger  "
                                        "File Created at:20/03/24 09:30:00$")
                         .match(footer)
                         .hasMatch(),
                     qPrintable(footer));
        else
            QCOMPARE(footer, QString("v7Lcd #L1234567 Description:Demo logger  File Created at:20/03/24 09:30:00"));
        // Rows: number, elapsed time, date and time, value (and the external value).
        QCOMPARE(on(r.runs, 2, "00100").size(), 1);
        // Row 100 lies 99 intervals after row 1. At one minute each that is 1:39, which takes a
        // start at 10:00 to the 11:39:00 expected next.
        QCOMPARE(on(r.runs, 2, "000 01:39:00").size(), 1);
        QCOMPARE(on(r.runs, 2, "15/03/2024 11:39:00").size(), 1);
    }

    // One path of 600 points per curve (the box: internal, then external), 24 bars;
    // none of them without records.
    void graph_data()
    {
        // The record count does not change the number of points: 1000 records are squeezed into
        // 600 columns and 50 are stretched over them.
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("curveCount");
        QTest::addColumn<int>("barCount");
        QTest::newRow("lcd") << false << 1000 << 1 << 24;
        QTest::newRow("lcd, no records") << false << 0 << 0 << 0;
        QTest::newRow("box") << true << 50 << 2 << 24;
        QTest::newRow("box, no records") << true << 0 << 0 << 0;
    }
    void graph()
    {
        QFETCH(bool, isBox);
        QFETCH(int, records);
        QFETCH(int, curveCount);
        QFETCH(int, barCount);
        TableFixture f;
        const int index = isBox ? f.addBox(box(records)) : f.addSingleSensor(lcd(records), {}, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "graph");
        QVERIFY(r.ok);
        const QByteArray content = r.contents.value(0);
        // 600 points at consecutive x run from 135, the left edge of the axis, to 734.
        QCOMPARE(curves(content, 600), curveCount);
        QCOMPARE(bars(content), barCount);
        // Frame and labels whatever the count: the axis and thirteen time ticks.
        QVERIFY(content.contains("135 404 m\n135 92 l\n735 92 l\n"));
        QVERIFY(on(r.runs, 1, "Time/Date (dd/mm/yy)").size() == 1);
        if (isBox && records) {
            // Internal curve first, in its colour, then the external one.
            const QString c = QString::fromLatin1(content);
            // A curve is recognised by its first points at x 135, 136 and 137. The frame also
            // starts at 135 but its second point is at 135 again, so it does not match. The second
            // search starts one character further on, to find the next curve and not the same one.
            const int first = c.indexOf(QRegularExpression("135 -?\\d+ m\n136 -?\\d+ l\n137"));
            const int second = c.indexOf(QRegularExpression("135 -?\\d+ m\n136 -?\\d+ l\n137"), first + 1);
            QVERIFY(first > 0 && second > first);
        }
    }

    // The histogram's range under the bars in the unit the report shows, never in the
    // logger template's backslash form.
    void histogramUnit_data()
    {
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("lcd") << false << true;
        QTest::newRow("lcd fahrenheit") << false << false;
        QTest::newRow("box") << true << true;
        QTest::newRow("box fahrenheit") << true << false;
    }
    void histogramUnit()
    {
        QFETCH(bool, isBox);
        QFETCH(bool, celsius);
        TableFixture f;
        // Without data pages the text searched below is the report page's alone, so a unit in a
        // column title cannot stand in for the histogram's.
        f.app.setting.pdfstatus = 0;
        f.app.setting.modeCelsius = celsius;
        const int index = isBox ? f.addBox(box(50)) : f.addSingleSensor(lcd(50), {}, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "histogram");
        QVERIFY(r.ok);
        const QString text = pdfreadback::text(r.path);
        // The unit must directly follow two signed values with one decimal joined by a slash, as
        // in "+20.0/+25.0°C".
        const QString unit = celsius ? "°C" : "°F";
        QVERIFY2(text.contains(QRegularExpression("\\+\\d+\\.\\d/\\+\\d+\\.\\d" + unit)), qPrintable(text));
        QVERIFY(!text.contains('\\'));
    }

    // Enabled levels on the axis; a threshold on the top line; one above it and a
    // disabled one not drawn; a width of 0 gives no length; Fahrenheit compares in °F.
    void alarmLines_data()
    {
        // The axis runs from y 92 to 404, 312 points for the 120 degrees from -40 to 80, so 2.6
        // points a degree. 80 lies at 404 and 20 at 92 + 60 x 2.6 = 248. The absent lines are
        // where 81 (406.6) and 11 (224.6) would fall, with the fraction cut.
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // An alarm line follows its colour; the grid lines do not.
        QTest::newRow("celsius") << true << QStringList{"RG\n135 404 m\n735 404 l", "RG\n135 248 m\n135 248 l"}
                                 << QStringList{"RG\n135 406 m", "RG\n135 224 m"};
        // The range keeps its numbers but is read in °F. 20 °C is 68 °F, at 92 + 108 x 2.6 =
        // 372.8, cut to 372; 80 °C is 176 °F, far above the top of 80, so nothing is drawn at 404.
        QTest::newRow("fahrenheit") << false << QStringList{"RG\n135 372 m\n135 372 l"} << QStringList{"RG\n135 404 m"};
    }
    void alarmLines()
    {
        QFETCH(bool, celsius);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        TableFixture f;
        f.app.setting.modeCelsius = celsius;
        // Width 0 belongs to the third threshold, whose line starts and ends at x 135. The other
        // two widths are non-zero, so a missing line there is due to the threshold and not to its
        // width.
        f.app.setting.logPdfAlarmWidthL = 0;
        f.app.setting.logPdfAlarmWidthHH = 2;
        f.app.setting.logPdfAlarmWidthH = 2;
        const int index = f.addSingleSensor(lcd(50), [](Cv7Lcd& d) {
            // The fixed range makes the expected y values independent of the recorded series. The
            // flag is added to the status so that its other bits stay.
            d.image.status = d.image.status | v7LcdStatus::FixedGraphRange;
            d.image.intTemp.rangeLow = -40;
            d.image.intTemp.rangeHigh = 80;
            // Thresholds are in hundredths of a degree Celsius, so 8000 is 80 °C.
            d.image.intTemp.threshold[0] = 8000;  // on the top line
            d.image.intTemp.threshold[1] = 8100;  // above the axis
            d.image.intTemp.threshold[2] = 2000;  // width 0
            d.image.intTemp.threshold[3] = 1100;  // not enabled
            // Bits 0 to 2 enable the first three thresholds; bit 3 stays clear, so the fourth must
            // not appear even though 11 °C is within the range.
            d.image.intTemp.alarm = 0x0007;
        }, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "alarms");
        QVERIFY(r.ok);
        const QByteArray content = r.contents.value(0);
        for (const QString& t : present)
            QVERIFY2(content.contains(t.toLatin1()), qPrintable(t));
        for (const QString& t : absent)
            QVERIFY2(!content.contains(t.toLatin1()), qPrintable(t));
    }

    // Squares at left edge + column + half - size / 2, on the curve's scale; at most
    // eight; an index past the series skipped.
    void bookmarks_data()
    {
        // With 100 records a column is 600 / 100 = 6 wide and its half 3, so index 10 gives 135 +
        // 60 + 3 - 5 = 193, where 5 is half the square's size. With 600 records a column is 1
        // wide, its half is 0 in whole numbers, and the result is 135 + 10 - 5 = 140.
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<quint16>>("marks");
        QTest::addColumn<QList<int>>("xs");
        QTest::newRow("lcd, half a column") << false << 100 << 1 << QVector<quint16>{10} << QList<int>{193};
        QTest::newRow("lcd, 600 records") << false << 600 << 1 << QVector<quint16>{10} << QList<int>{140};
        QTest::newRow("box, half a column") << true << 100 << 1 << QVector<quint16>{10} << QList<int>{193};
        // The count byte says ten while eight indexes are stored; the writer has to stop at eight
        // whatever the count says. The squares are 6 apart, starting at 135 + 0 + 3 - 5 = 133.
        QTest::newRow("ten draw eight") << false << 100 << 10 << QVector<quint16>{0, 1, 2, 3, 4, 5, 6, 7}
                                        << QList<int>{133, 139, 145, 151, 157, 163, 169, 175};
        // 100 records have the indexes 0 to 99, so 100 is the first one past the end, and only
        // index 5 leaves a square.
        QTest::newRow("past the series") << true << 100 << 2 << QVector<quint16>{5, 100} << QList<int>{163};
    }
    void bookmarks()
    {
        QFETCH(bool, isBox);
        QFETCH(int, records);
        QFETCH(int, count);
        QFETCH(QVector<quint16>, marks);
        QFETCH(QList<int>, xs);
        TableFixture f;
        // The edit works on the decoded image, where the box has its bookmark count at byte 571
        // and the LCD at byte 291.
        const int index =
            isBox ? f.addBox(box(records),
                             [&](CkPod& d) { setBookmarks(reinterpret_cast<quint8*>(&d.image), 571, marks, count); })
                  : f.addSingleSensor(lcd(records), [&](Cv7Lcd& d) {
                        setBookmarks(reinterpret_cast<quint8*>(&d.image), 291, marks, count);
                    }, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "bookmarks");
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        QList<int> found;
        for (const QPoint& p : squares(r.contents.value(0)))
            found << p.x();
        // Compares the number of squares and their order as well as their places, but not their
        // heights.
        QCOMPARE(found, xs);
    }

    // The certificate link covers "#<serial>", the serial percent-encoded in its URI;
    // a statement of accuracy drops the line and the link on the LCD.
    void certificateLink_data()
    {
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<quint16>("alarmWord");
        QTest::newRow("lcd") << false << quint16(0);
        QTest::newRow("lcd, statement") << false << quint16(0x20);
        // The box gets the same bit as the LCD's statement row and must still show its link, so
        // the bit matters for the LCD alone.
        QTest::newRow("box") << true << quint16(0x20);
    }
    void certificateLink()
    {
        QFETCH(bool, isBox);
        QFETCH(quint16, alarmWord);
        TableFixture f;
        const int index = isBox ? f.addBox(box(10), [&](CkPod& d) { d.image.intTemp.alarm = alarmWord; })
                                : f.addSingleSensor(lcd(10), [&](Cv7Lcd& d) { d.image.intTemp.alarm = alarmWord; }, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "link");
        QVERIFY(r.ok);
        const QString serial = isBox ? "UG9A0001" : "L1234567";
        // The single expectation behind the certificate line, the number of links and whether a
        // rectangle is looked for.
        const bool linked = isBox || !(alarmWord & 0x20);
        const QString text = pdfreadback::text(r.path);
        QCOMPARE(text.contains("traceable to National Institute"), linked);
        QCOMPARE(text.contains("File Created by:Brelvana Manager"), !isBox);
        QStringList uris;
        // The dot does not cross a line end, so each match stays within one line of the qdf text.
        // The greedy group runs to the last bracket on that line.
        static const QRegularExpression uri("/URI \\((.*)\\)");
        for (auto it = uri.globalMatch(QString::fromLatin1(r.qdf)); it.hasNext();)
            uris << it.next().captured(1);
        // Just the end of the address is compared, the part that holds the serial.
        const QString end = "/Brelvana/calCert/CalCert_" + serial + "_Latest.pdf";
        // Exactly one link is expected, so a second copy fails as surely as none.
        QCOMPARE(std::count_if(uris.begin(), uris.end(), [&](const QString& u) { return u.endsWith(end); }),
                 linked ? 1 : 0);
        if (!linked)
            return;
        // Zeroed, so a page of 0 after the loop means the serial was not found on page 1.
        pdfreadback::Word word{};
        for (const auto& w : pdfreadback::words(r.path))
            if (w.page == 1 && w.text.endsWith("#" + serial))
                word = w;
        QVERIFY(word.page == 1);
        // White space is allowed inside the brackets because the qdf form can spread an array over
        // several lines. The order is left, bottom, right, top.
        static const QRegularExpression rect("/Rect \\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]");
        bool covered = false;
        // Collects the word's box and every rectangle seen, so that a failure shows how far apart
        // they were.
        QString seen = QString("word %1 %2 %3 %4;").arg(word.xMin).arg(word.yMin).arg(word.xMax).arg(word.yMax);
        // One fitting rectangle is enough. Its right edge must be within 1.5 points of the word's,
        // and its left edge must lie inside the word but at least 20 points before the end, so
        // that it spans more than the last few letters.
        for (auto it = rect.globalMatch(QString::fromLatin1(r.qdf)); it.hasNext();) {
            const auto m = it.next();
            const double l = m.captured(1).toDouble(), b = m.captured(2).toDouble();
            const double rt = m.captured(3).toDouble(), t = m.captured(4).toDouble();
            seen += QString(" rect %1 %2 %3 %4").arg(l).arg(b).arg(rt).arg(t);
            // bbox y from the top of the 612-point page.
            // The word is "Device:#<serial>"; the link starts at its "#".
            if (qAbs(rt - word.xMax) < 1.5 && l > word.xMin && l < word.xMax - 20 && b <= 612 - word.yMax + 1 &&
                t >= 612 - word.yMin)
                covered = true;
        }
        QVERIFY2(covered, qPrintable(seen));
    }

    void encodedSerialLink()
    {
        TableFixture f;
        // Seven bytes are the six characters and the closing zero, which ends the serial before
        // what is left of the old one.
        const int index = f.addSingleSensor(lcd(10), [](Cv7Lcd& d) { std::memcpy(d.image.strSerial, "L1 2&3", 7); }, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "encoded");
        QVERIFY(r.ok);
        // The space becomes %20 and the ampersand %26, so "L1 2&3" reads L1%202%263.
        QVERIFY(r.qdf.contains("CalCert_L1%202%263_Latest.pdf"));
    }

    // In Chinese and Japanese the labels and graph captions are in the language (the
    // letters in the language's CID font beside the WinAnsi page fonts), none of them
    // left in English, and the file is sound.
    void chineseAndJapaneseInTheirLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("isBox");
        QTest::newRow("chinese lcd") << 0 << "cn" << false;
        QTest::newRow("chinese box") << 0 << "cn" << true;
        QTest::newRow("japanese lcd") << 9 << "jp" << false;
        QTest::newRow("japanese box") << 9 << "jp" << true;
    }
    void chineseAndJapaneseInTheirLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        QFETCH(bool, isBox);
        QTranslator translator;
        QVERIFY(translator.load(":/Lang/QuelvoManager_" + suffix + ".qm"));
        // Installed before the report is written, since the writer looks its labels up through the
        // application's translators.
        QCoreApplication::installTranslator(&translator);
        TableFixture f;
        f.app.setting.language = language;
        f.app.setting.pdfstatus = PdfAddData;
        const int index = isBox ? f.addBox(box(20)) : f.addSingleSensor(lcd(20), {}, true);
        QVERIFY(index >= 0);
        const Report r = write(f, index, "cjk");
        // Taken out as soon as the report exists. The checks below ask the translator object
        // directly, which works without installing it.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(r.ok);
        QCOMPARE(pdfreadback::qpdfCheck(r.path), 0);
        // KC normalisation turns full-width letters, signs and blanks into their plain forms, and
        // the blanks are then removed. Without it a label could differ from its translation just
        // in letter form or in the spacing pdftotext gives it.
        auto plain = [](QString t) { return t.normalized(QString::NormalizationForm_KC).remove(' '); };
        const QString text = pdfreadback::text(r.path);
        for (const char* source : {"Time/Date (dd/mm/yy)", "#Readings", "Notes:", "Trip Duration:", "Device Name:",
                                   "Specification & Configuration", "Description:"}) {
            // translate() gives an empty string for a text it does not know, so a label missing
            // from the translation fails here; an empty string would otherwise be found in any
            // text.
            const QString shown = translator.translate("CPdf", source);
            QVERIFY2(!shown.isEmpty() && shown != source, source);
            QVERIFY2(plain(text).contains(plain(shown)), qPrintable(shown + " is not in\n" + text.left(600)));
            QVERIFY2(!text.contains(source), source);
        }
        // The last of the 20 rows is still readable on the data page with the language's font in
        // the file.
        QCOMPARE(on(r.runs, 2, "00020").size(), 1);
    }

    // Bad input: a missing folder writes nothing; fewer rows than records and a
    // bookmark past the series still give a sound report.
    void badInput()
    {
        TableFixture f;
        f.app.setting.pdfstatus = PdfAddData;
        // Index 5000 is far past the 200 records, so the LCD report must have no square at all.
        const int lcdIndex = f.addSingleSensor(lcd(200), [](Cv7Lcd& d) {
            setBookmarks(reinterpret_cast<quint8*>(&d.image), 291, {5000}, 1);
        }, true);
        const int boxIndex = f.addBox(box(200));
        QVERIFY(lcdIndex >= 0 && boxIndex >= 0);
        // One CPdf makes both failed attempts, so the second also shows that the object can be
        // called again after a failure.
        CPdf pdf(&f.app);
        const QString missing = testkit::home() + "/missing/report.pdf";
        QVERIFY(!pdf.Create_v7LcdFullPdf(&f.app.loggerList[lcdIndex], {}, missing));
        QVERIFY(!pdf.Create_kPodPdfFull(&f.app.loggerList[boxIndex], {}, {}, missing));
        QVERIFY(!QFileInfo::exists(testkit::home() + "/missing"));
        QVERIFY(!pdf.pdf && !pdf.page);

        // 30 rows for 200 records: all of them fit in the first column, and the page ends there.
        const Report lcdShort = write(f, lcdIndex, "lcdshort", 30);
        QVERIFY(lcdShort.ok);
        QCOMPARE(pdfreadback::qpdfCheck(lcdShort.path), 0);
        QCOMPARE(columns(lcdShort.runs, 2), (QMap<int, int>{{26, 30}}));
        QVERIFY(squares(lcdShort.contents.value(0)).isEmpty());
        // 95 rows fill the first column with 92 and leave 3 for the second, at x 291.
        const Report boxShort = write(f, boxIndex, "boxshort", 95);
        QVERIFY(boxShort.ok);
        QCOMPARE(pdfreadback::qpdfCheck(boxShort.path), 0);
        QCOMPARE(columns(boxShort.runs, 2), (QMap<int, int>{{39, 92}, {291, 3}}));
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file, where the
// generated code needs the full class definition before it.
BRELVANA_TEST(TestSensorFullReport)
#include "tst_sensorfullreport.moc"
