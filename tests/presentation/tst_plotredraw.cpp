/*
 * Covers the full redraw: how samples become graphs, which time base and axis format are chosen,
 * and what goes into title, labels, shading, annotations and the note for an empty recording.
 * Recordings are shaped beforehand through parameters, the driver objects or the decoded time
 * lists, then drawn and read back from the widget. Several recordings are placed either at their
 * real dates or on one merged time base, depending on a flag in the settings. Some tests draw
 * repeatedly on one object, to show that a redraw replaces the earlier content instead of adding
 * to it.
 */
#include "plotfixture.h"

#include <QDir>

namespace {
// The cast gives a null pointer if the axis carries another kind of ticker. The result shares
// ownership with the axis.
QSharedPointer<QCPAxisTickerDateTime> dateTicker(const QCustomPlot& w)
{
    return w.xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
}

// Copies the time stamps of a graph in the order of its data container, which keeps them sorted by
// key, so they can be compared with a recording's time list as a whole.
QList<double> keysOf(const QCPGraph* g)
{
    QList<double> out;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        out << it->key;
    return out;
}

// Makes a recording that covers the given hours with a sample at both ends, hence the + 1: 3 hours
// at 120 s give 10800 / 120 + 1 = 91. The values cycle from 20 to 26 so that the curve is not
// flat.
LoggerVolume::Params spanOf(int interval, int hours, const QString& serial, const QDateTime& start)
{
    LoggerVolume::Params p;
    p.interval = quint32(interval);
    p.serial = serial;
    p.start = start;
    const int samples = hours * 3600 / interval + 1;
    for (int i = 0; i < samples; ++i)
        p.temperatures << 20.0 + (i % 7);
    return p;
}
}  // namespace

// The full redraw of the recording graph.
class TestPlotRedraw : public QObject
{
    Q_OBJECT
private slots:
    // A probe model whose samples 5 to 7 of 10 read "disconnected".
    void missingSamplesSplitTheCurve()
    {
        PlotFixture f;
        LoggerVolume::Params p = PlotFixture::temperatures({}, "v7LcdMuE");
        p.hardware = 1;
        p.firmware = 1;
        // Samples 5 to 7 get the word that decodes to -50.0, the others ordinary readings. This
        // leaves usable runs of five samples before the gap and two after it.
        for (int i = 0; i < 10; ++i)
            p.rawWords << ((i >= 5 && i <= 7) ? quint16(0x2C78) : quint16(2000 + i));
        QVERIFY(f.add(p) >= 0);
        QCOMPARE(f.recordings[0].yData[0][6], -50.0);
        CPlot plot;
        f.draw(plot, {0});
        // Graph 0 stays as the recording's own curve, hidden, and keeps the legend name. Graphs 1
        // and 2 draw the two runs, samples 0 to 4 and 8 to 9, so no line crosses the gap.
        QCOMPARE(f.widget.graphCount(), 3);
        QVERIFY(!f.widget.graph(0)->visible());
        const QList<double> x = f.recordings[0].xData[0];
        QCOMPARE(keysOf(f.widget.graph(1)), x.mid(0, 5));
        QCOMPARE(keysOf(f.widget.graph(2)), x.mid(8, 2));
        QVERIFY(CPlot::GraphIsRun(f.widget.graph(1)));
        // The runs stay on the main layer, the curve goes above it.
        QCOMPARE(f.widget.graph(1)->layer()->name(), QString("main"));
        QCOMPARE(f.widget.graph(0)->layer()->name(), QString("abovemain"));
        // The two layers must be neighbours, with nothing drawn between them.
        QCOMPARE(f.widget.layer(f.widget.layer("main")->index() + 1)->name(), QString("abovemain"));
        QCOMPARE(f.widget.graph(0)->name(), QString("External Temperature(°C)"));
    }

    void linkedRecordingsShareATimeBase()
    {
        PlotFixture f;
        // Switches to the merged time base: the dates below lie months apart and must not affect
        // the result.
        f.settings.dataStatus |= DataAlignFirstRecord;
        QVERIFY(f.add(spanOf(60, 1, "L0000001", QDateTime(QDate(2024, 3, 1), QTime(8, 0)))) >= 0);
        QVERIFY(f.add(spanOf(120, 3, "L0000002", QDateTime(QDate(2024, 5, 9), QTime(13, 17)))) >= 0);
        QVERIFY(f.add(spanOf(60, 2, "L0000003", QDateTime(QDate(2024, 6, 2), QTime(23, 59)))) >= 0);
        CPlot plot;
        f.draw(plot, f.all());
        // The base starts at midnight on 1 January 2000 in local time, whatever the dates of the
        // recordings.
        const double origin = double(QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
        // The step comes from the first recording, 60 s, and the length from the longest, 3 hours:
        // 10800 / 60 + 1 = 181 values.
        QCOMPARE(plot.MergedTime().size(), 181);
        QCOMPARE(plot.MergedTime().first(), origin);
        QCOMPARE(plot.MergedTime().last(), origin + 3 * 3600);
        QCOMPARE(f.widget.xAxis->range().lower, origin);
        QCOMPARE(f.widget.xAxis->range().upper, origin + 3 * 3600);
        QCOMPARE(dateTicker(f.widget)->dateTimeFormat(), QString("dd hh:mm:ss"));
        // The second recording's 91 samples take the first 91 values of the base.
        QCOMPARE(keysOf(f.widget.graph(1)), plot.MergedTime().mid(0, 91));
        // Three recordings share the description: each entry carries its serial.
        QCOMPARE(f.widget.graph(0)->name(), QString("Demo logger (L0000001)"));
    }

    // A first recording whose samples carry one time gives a step of 0: no merged
    // base (it would never end). Each recording is then drawn on its own time stamps,
    // over the range of both, as in date mode.
    void linkedRecordingsWithoutStep()
    {
        PlotFixture f;
        f.settings.dataStatus |= DataAlignFirstRecord;
        QVERIFY(f.add(spanOf(60, 1, "L0000001", QDateTime(QDate(2024, 3, 1), QTime(8, 0)))) >= 0);
        QVERIFY(f.add(spanOf(60, 1, "L0000002", QDateTime(QDate(2024, 3, 1), QTime(9, 30)))) >= 0);
        // A reference into the fixture: the time list is changed after decoding and before the
        // draw, so each of the first recording's samples carries its start time.
        QList<double>& x = f.recordings[0].xData[0];
        for (double& t : x)
            t = x.first();
        CPlot plot;
        f.draw(plot, f.all());
        QVERIFY(plot.MergedTime().isEmpty());
        QCOMPARE(f.widget.graphCount(), 2);
        for (int g = 0; g < 2; ++g) {
            // One hour at 60 s gives 61 samples. The first graph keeps all of its 61 points
            // although they share one key.
            QCOMPARE(f.widget.graph(g)->data()->size(), 61);
            QCOMPARE(keysOf(f.widget.graph(g)), f.recordings[g].xData[0]);
        }
        QCOMPARE(f.widget.xAxis->range().lower, f.recordings[0].xData[0].first());
        // The second recording starts at 9:30 and lasts an hour, so the axis runs from 8:00 to
        // 10:30.
        QCOMPARE(f.widget.xAxis->range().upper, f.recordings[1].xData[0].last());
        QCOMPARE(dateTicker(f.widget)->dateTimeFormat(), QString("hh:mm:ss\ndd/MM/yy"));
    }

    // Without the align flag each recording stays at its own date: 8:00 to 9:00 and 10:00 to
    // 11:00, on an axis that runs from 8:00 to 11:00 across the gap.
    void dateModeTwoRecordings()
    {
        PlotFixture f;
        QVERIFY(f.add(spanOf(60, 1, "D0000001", QDateTime(QDate(2024, 3, 1), QTime(8, 0)))) >= 0);
        QVERIFY(f.add(spanOf(60, 1, "D0000002", QDateTime(QDate(2024, 3, 1), QTime(10, 0)))) >= 0);
        f.settings.showLegendSerial = true;
        CPlot plot;
        f.draw(plot, f.all());
        QCOMPARE(f.widget.graph(0)->pen().color(), QColor(Qt::red));
        QCOMPARE(f.widget.graph(1)->pen().color(), QColor(Qt::green));
        QCOMPARE(f.widget.graph(1)->name(), QString("D0000002"));
        QCOMPARE(f.widget.xAxis->range().lower, f.recordings[0].xData[0].first());
        QCOMPARE(f.widget.xAxis->range().upper, f.recordings[1].xData[0].last());
        QCOMPARE(dateTicker(f.widget)->dateTimeFormat(), QString("hh:mm:ss\ndd/MM/yy"));
        QCOMPARE(plot.graphsPerRecording, 1);
        QCOMPARE(CPlot::GraphPosition(f.widget.graph(1)), 1);
    }

    void labelsAndGridInFahrenheit()
    {
        PlotFixture f;
        f.settings.modeCelsius = false;
        // A width of 0 hides the grid on both axes; the second draw below sets 1 and gets it back.
        f.settings.gridWidth = 0;
        f.settings.showTitle = true;
        LoggerVolume::Params p;
        p.model = p.label = "v7LcdMuH";
        p.temperatures = {20.0, 21.0};
        p.humidities = {40.0, 41.0};
        QVERIFY(f.add(p) >= 0);
        // Written to the driver between adding and drawing. The tags must reach the title as plain
        // characters and not be read as markup.
        f.drivers[0]->comment = "<b>Run 5</b>";
        CPlot plot;
        f.draw(plot, {0});
        QCOMPARE(f.widget.yAxis->label(), QString("Temperature (°F) / Humidity (%RH)"));
        QCOMPARE(f.widget.xAxis->label(), QString("Date & Time"));
        QVERIFY(!f.widget.xAxis->grid()->visible());
        QVERIFY(!f.widget.yAxis->grid()->visible());
        QCOMPARE(f.widget.graph(1)->name(), QString("Internal Humidity (%RH)"));
        QCOMPARE(f.widget.graph(0)->name(), QString("Internal Temperature(°F)"));
        QCOMPARE(plot.graphsPerRecording, 2);
        QVERIFY(CPlot::GraphIsHumidity(f.widget.graph(1)));
        QVERIFY(plot.titleElement);
        QCOMPARE(plot.titleElement->text(), QString("v7LcdMuH A1234567 Demo logger\n<b>Run 5</b>"));
        // Drawn again on the same object: one title row, not two.
        f.settings.gridWidth = 1;
        f.draw(plot, {0});
        // One row for the title and one for the axes. A title left over from the first draw would
        // make three.
        QCOMPARE(f.widget.plotLayout()->rowCount(), 2);
        QVERIFY(f.widget.xAxis->grid()->visible());
    }

    void reassessmentShadesAfterTheWindow()
    {
        PlotFixture f;
        QVector<double> samples;
        for (int i = 0; i < 100; ++i)
            samples << 20.0 + i % 3;
        // Marks samples 0 to 50 as the window. No sample lies before it, so only the second
        // rectangle is expected, covering what comes after.
        QVERIFY(f.add(PlotFixture::temperatures(samples), [](Cv7LcdMu& d) {
            d.image.status2 = d.image.status2 | 1u;
            d.image.reassessmentStart = 0;
            d.image.reassessmentEnd = 50;
        }) >= 0);
        // The driver decodes from the window's start; it begins at the first sample here.
        QCOMPARE(f.recordings[0].xData[0].size(), 100);
        CPlot plot;
        f.draw(plot, {0}, true, true);
        QVERIFY(!plot.reassessmentRect1);
        QVERIFY(plot.reassessmentRect2);
        const QList<double> x = f.recordings[0].xData[0];
        // The volume's image keeps a humidity range up to 100: the shading reaches 100.
        QCOMPARE(plot.reassessmentRect2->topLeft->coords(), QPointF(x[50], 100));
        QCOMPARE(plot.reassessmentRect2->bottomRight->coords(), QPointF(x[99], -40));
        QCOMPARE(plot.reassessmentRect2->brush().style(), Qt::Dense3Pattern);
        QCOMPARE(plot.reassessmentRect2->layer()->name(), QString("abovemain"));
    }

    void annotationsFromTheDriver()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0})) >= 0);
        // The driver shares its index with the recording, and the draw takes the annotations from
        // it, so they are set here directly.
        Cv7LcdMu& d = *f.drivers[0];
        const double x = f.recordings[0].xData[0][1];
        d.annotationText = QStringList{"door opened", "<i>two</i>"};
        // The second annotation lies 30 s after a sample, between two readings: positions are used
        // as given and not moved to a sample.
        d.annotationX = {x, x + 30};
        d.annotationY = {21.0, 22.0};
        // A count beyond the lists reads only what the lists hold.
        d.annotationCount = 5;
        CPlot plot;
        f.draw(plot, {0});
        QCOMPARE(plot.annotations.size(), 2);
        QCOMPARE(plot.annotations[0]->text(), QString("door opened"));
        QCOMPARE(plot.annotations[1]->text(), QString("<i>two</i>"));
        QCOMPARE(plot.annotations[1]->position->coords(), QPointF(x + 30, 22.0));
        QVERIFY(!plot.annotations[0]->selected());
        QCOMPARE(plot.annotations[0]->font().pointSize(), 16);
        // The widget has to let items be selected, or an annotation could not be picked with the
        // mouse; none is selected after a draw.
        QVERIFY(f.widget.interactions().testFlag(QCP::iSelectItems));
    }

    void emptySelectionsAndRecordings()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0})) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        // Makes sure there is something to wipe; on an empty widget the next check would pass
        // without the call doing anything.
        QVERIFY(f.widget.graphCount() > 0);
        // A null list wipes the widget.
        plot.UpdatePlot(nullptr, nullptr, &f.widget, &f.settings, true, false);
        QCOMPARE(f.widget.graphCount(), 0);
        // A recording without samples leaves the widget wiped but for the note that
        // names it.
        LoggerVolume::Params none = PlotFixture::temperatures({});
        none.serial = "E0000000";
        QVERIFY(f.add(none) >= 0);
        // Fills the widget again first, so the empty recording drawn next has to clear away a real
        // curve.
        f.draw(plot, {0});
        f.draw(plot, {1});
        QCOMPARE(f.widget.graphCount(), 0);
        // The note is the only item left, and the pointer kept in the plot refers to it.
        QCOMPARE(f.widget.itemCount(), 1);
        QCOMPARE(plot.emptyNote, f.widget.item(0));
        QCOMPARE(plot.emptyNote->text(), QString("No readings: E0000000"));
    }
};

BRELVANA_TEST(TestPlotRedraw)
#include "tst_plotredraw.moc"
