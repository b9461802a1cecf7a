/*
 * Places the pointer at chosen data points of drawn recordings and checks the read-out text, its
 * marker and the record index found there. PlotFixture::pixel turns axis coordinates into the
 * pointer position that UpdateCursor takes, together with the list of selected recordings. One
 * recording gives one line; several give a line each, sorted through SortByColumnDescending, with
 * the spreads at the end. The sorting and the index lookup are also tested on their own.
 */
#include "plotfixture.h"

#include <QRegularExpression>

namespace {
LoggerVolume::Params humidity(const QString& serial, const QVector<double>& t, const QVector<double>& h)
{
    LoggerVolume::Params p;
    p.model = p.label = "v7LcdMuH";
    p.serial = serial;
    p.temperatures = t;
    p.humidities = h;
    return p;
}

// Accepts either line ending and drops empty lines, so the tests fix the content of the read-out
// and not its line breaks.
QStringList linesOf(const QString& text) { return text.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts); }
}  // namespace

// Cursor read-out under the pointer and the pointer's record index.
class TestPlotCursor : public QObject
{
    Q_OBJECT
private slots:
    void oneRecording_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("text");
        QTest::newRow("celsius") << true << "15/03/2024 14:46:30: 23.45°C ";
        // 23.45 * 9 / 5 + 32 = 74.21. The blank at the end belongs to the text when there is no
        // humidity to follow.
        QTest::newRow("fahrenheit") << false << "15/03/2024 14:46:30: 74.21°F ";
    }
    void oneRecording()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, text);
        PlotFixture f;
        f.settings.modeCelsius = celsius;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 23.45, 22.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        QList<int> selection{0};
        const loggerStruct& r = f.recordings[0];
        // The samples are 60 seconds apart, so 10 seconds past sample 1 is still nearest to it and
        // the read-out gives that sample's time.
        plot.UpdateCursor(f.pixel(r.xData[0][1] + 10, r.yData[0][1]), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(plot.cursorText && plot.cursorTracer);
        QCOMPARE(plot.cursorText->text(), text);
        QVERIFY(plot.cursorText->visible());
        QCOMPARE(plot.cursorTracer->style(), QCPItemTracer::tsCircle);
        QCOMPARE(plot.cursorTracer->graph(), f.widget.graph(0));
        QCOMPARE(plot.cursorText->positionAlignment(), Qt::AlignTop | Qt::AlignHCenter);
    }

    void humidityReadOut()
    {
        PlotFixture f;
        QVERIFY(f.add(humidity("H0000001", {20.0, 21.0, 22.0}, {55.2, 56.0, 57.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        QList<int> selection{0};
        const loggerStruct& r = f.recordings[0];
        // The pointer is near the humidity value 55.2 and far from the temperature 20.0, so the
        // single-recording text names only the humidity.
        plot.UpdateCursor(f.pixel(r.xData[0][0], 55.0), &f.widget, &f.recordings, &selection, &f.settings);
        QCOMPARE(plot.cursorText->text(), QString("15/03/2024 14:45:30: 55.20%R.H."));
    }

    // Two recordings with temperature and humidity: one line each, sorted by the
    // quantity of the nearest curve, the nearest recording marked, the spreads below.
    void severalRecordings_data()
    {
        QTest::addColumn<double>("pointer");
        QTest::addColumn<QStringList>("lines");
        // At 23.0 the nearest value is the 23.45 of H0000001, so the lines are sorted by
        // temperature, highest first. The spreads are 23.45 - 21.00 = 2.45 and 60.00 - 55.20 =
        // 4.80.
        QTest::newRow("nearest a temperature") << 23.0
                                               << QStringList{">H0000001 15/03/2024 14:45:30: 23.45°C 55.20%R.H.",
                                                              "H0000002 15/03/2024 14:45:30: 21.00°C 60.00%R.H.",
                                                              "deltaT: 2.45°C deltaH: 4.80%R.H."};
        // At 60.0 the nearest value is the humidity of H0000002. The sort now goes by humidity,
        // which turns the lines round, while the spreads stay the same.
        QTest::newRow("nearest a humidity") << 60.0
                                            << QStringList{">H0000002 15/03/2024 14:45:30: 21.00°C 60.00%R.H.",
                                                           "H0000001 15/03/2024 14:45:30: 23.45°C 55.20%R.H.",
                                                           "deltaT: 2.45°C deltaH: 4.80%R.H."};
    }
    void severalRecordings()
    {
        QFETCH(double, pointer);
        QFETCH(QStringList, lines);
        PlotFixture f;
        QVERIFY(f.add(humidity("H0000001", {23.45, 22.0}, {55.2, 50.0})) >= 0);
        QVERIFY(f.add(humidity("H0000002", {21.0, 22.0}, {60.0, 50.0})) >= 0);
        CPlot plot;
        f.draw(plot, f.all());
        // Both 23 and 60 must lie inside the data area, and the replot comes before pixel() so
        // that the conversion uses the new range.
        f.widget.yAxis->setRange(0, 100);
        f.widget.replot();
        QList<int> selection = f.all();
        plot.UpdateCursor(f.pixel(f.recordings[0].xData[0][0], pointer), &f.widget, &f.recordings, &selection,
                          &f.settings);
        QVERIFY(plot.cursorText);
        QCOMPARE(linesOf(plot.cursorText->text()), lines);
        QCOMPARE(plot.cursorText->positionAlignment(), Qt::AlignTop | Qt::AlignLeft);
    }

    void severalWithoutHumidityHaveNoDeltaH()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({21.0, 22.0})) >= 0);
        LoggerVolume::Params p = PlotFixture::temperatures({25.5, 22.0});
        // The serial starts each line, so the two recordings need different ones to be told apart.
        p.serial = "B0000002";
        QVERIFY(f.add(p) >= 0);
        CPlot plot;
        f.draw(plot, f.all());
        QList<int> selection = f.all();
        plot.UpdateCursor(f.pixel(f.recordings[0].xData[0][0], 21.0), &f.widget, &f.recordings, &selection, &f.settings);
        const QStringList lines = linesOf(plot.cursorText->text());
        QCOMPARE(lines.size(), 3);
        // The mark follows the pointer and the order follows the value: B0000002 leads with 25.5,
        // yet the pointer at 21.0 marks A1234567 on the second line.
        QVERIFY(lines[0].startsWith("B0000002 "));
        QVERIFY(lines[1].startsWith(">A1234567 "));
        QCOMPARE(lines[2], QString("deltaT: 4.50°C"));
    }

    // The data area's edges count as inside; a pixel beyond removes the cursor.
    void dataAreaEdges()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        QList<int> selection{0};
        // QRect::right() is the last column still inside the rectangle, so right() must show the
        // cursor and right() + 1 must remove it.
        const QRect area = f.widget.axisRect()->rect();
        const int y = area.center().y();
        plot.UpdateCursor(QPoint(area.right(), y), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(plot.cursorText);
        plot.UpdateCursor(QPoint(area.right() + 1, y), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(!plot.cursorText && !plot.cursorTracer);
        // Also shows that the cursor is created anew after it was removed.
        plot.UpdateCursor(QPoint(area.left(), area.top()), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(plot.cursorText);
        plot.UpdateCursor(QPoint(0, 0), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(!plot.cursorText);
        // The text and the tracer are taken off the widget, not merely hidden, so no items pile up
        // as the pointer comes and goes.
        QCOMPARE(f.widget.itemCount(), 0);
    }

    void hiddenOnAMissingSample()
    {
        PlotFixture f;
        LoggerVolume::Params p = PlotFixture::temperatures({}, "v7LcdMuE");
        p.hardware = 1;
        p.firmware = 1;
        // The plain words are hundredths of a degree, as 2100 reads 21.00°C below. The two equal
        // words in the middle are the missing samples.
        p.rawWords = {2000, 0x2C78, 0x2C78, 2100};
        QVERIFY(f.add(p) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        QList<int> selection{0};
        const QList<double> x = f.recordings[0].xData[0];
        plot.UpdateCursor(f.pixel(x[1], 20.0), &f.widget, &f.recordings, &selection, &f.settings);
        // On a gap inside the data area the items stay and are only made invisible, unlike outside
        // the area, where they are deleted.
        QVERIFY(plot.cursorText && !plot.cursorText->visible() && !plot.cursorTracer->visible());
        // The last sample lies on the axis' far end, one pixel past the data area.
        plot.UpdateCursor(f.pixel(x[3] - 2, 21.0), &f.widget, &f.recordings, &selection, &f.settings);
        // Two seconds before the last sample keeps the pointer inside the area and still nearest
        // to record 3, three minutes after the start.
        QVERIFY(plot.cursorText && plot.cursorText->visible());
        QCOMPARE(plot.cursorText->text(), QString("15/03/2024 14:48:30: 21.00°C "));
    }

    void sortByColumn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("sorted");
        // Columns count from 0, so 3 is the fourth piece. The number is read from its start and
        // the unit behind it is ignored.
        QTest::newRow("by value") << "A 1 2 20.5°C\nB 1 2 -3.0°C\nC 1 2 22.25°C" << 3
                                  << QStringList{"C 1 2 22.25°C", "A 1 2 20.5°C", "B 1 2 -3.0°C"};
        // Lines are split at the line feed alone, so the carriage return moves along with line A
        // and does not spoil its number.
        QTest::newRow("carriage returns stay") << "A x y 1.5\r\nB x y 3.5" << 3 << QStringList{"B x y 3.5", "A x y 1.5\r"};
        // Several blanks count as one separator when the column is looked up, but the line itself
        // is put back unchanged.
        QTest::newRow("runs of blanks") << "A  x   y 1\nB x y    2" << 3 << QStringList{"B x y    2", "A  x   y 1"};
        // "abc" counts as 0 and so lands between +2 and -1.
        QTest::newRow("no number reads 0") << "A x y abc\nB x y -1\nC x y +2" << 3
                                           << QStringList{"C x y +2", "A x y abc", "B x y -1"};
        // Leading, doubled and trailing line feeds all vanish, since only lines with content are
        // joined again.
        QTest::newRow("empty pieces dropped") << "\nA x y 1\n\nB x y 2\n" << 3 << QStringList{"B x y 2", "A x y 1"};
        QTest::newRow("negative column") << "B 1\nA 2" << -1 << QStringList{"B 1", "A 2"};
    }
    void sortByColumn()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QStringList, sorted);
        CPlot plot;
        plot.SortByColumnDescending(&text, column);
        // A negative column must leave the text as it was, so that row is compared with its own
        // input.
        QCOMPARE(text, column < 0 ? QString("B 1\nA 2") : sorted.join('\n'));
    }

    // Lines without the column count as equal to every line: any order of them will do.
    void sortWithoutTheColumnKeepsEveryLine()
    {
        CPlot plot;
        QString text = "A x y 1\nB x y 3\nC x y 2";
        // Each line has four pieces, 0 to 3, so column 4 is absent from all of them.
        plot.SortByColumnDescending(&text, 4);
        QStringList lines = text.split('\n');
        lines.sort();
        QCOMPARE(lines, (QStringList{"A x y 1", "B x y 3", "C x y 2"}));
        // A null text must be accepted without a crash; there is no result to compare.
        plot.SortByColumnDescending(nullptr, 1);
    }

    void pointerRecordIndexes()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0, 23.0, 24.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        loggerStruct& r = f.recordings[0];
        const QList<double> x = r.xData[0];
        // Widens the view by 600 seconds on the left and 630 on the right, so that the pointer can
        // stand before the first and after the last record.
        f.widget.xAxis->setRange(x.first() - 600, x.last() + 630);
        f.widget.replot();
        // A pointer beyond either end is held to the nearest record: 0 on the left, and 4, the
        // last of five, on the right.
        QCOMPARE(plot.GetMouseCoordinate(f.pixel(x.first() - 300, 20), &f.widget, &r), 0);
        QCOMPARE(plot.GetMouseCoordinate(f.pixel(x[2] + 5, 20), &f.widget, &r), 2);
        QCOMPARE(plot.GetMouseCoordinate(f.pixel(x.last() + 300, 20), &f.widget, &r), int(r.nbRec) - 1);
        // The view zoomed out past both ends.
        const QRect view = plot.GetCurrentViewCoordinate(&r);
        // The view's indexes are not held to the recording: 600 / 60 gives 10 records before the
        // first.
        QCOMPARE(view.left(), -10);
        // 630 / 60 = 10.5 records past index 4 make 14.5, cut to 14.
        QCOMPARE(view.right(), 14);
        // Top and bottom change places between the two rectangles, while left and right were
        // turned from axis positions into record indexes.
        QCOMPARE(view.top(), plot.visibleRange.bottom());
        QCOMPARE(view.bottom(), plot.visibleRange.top());
    }
};

BRELVANA_TEST(TestPlotCursor)
#include "tst_plotcursor.moc"
