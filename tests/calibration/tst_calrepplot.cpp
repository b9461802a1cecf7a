/*
 * Draws synthetic recordings with CCalReport into a real QCustomPlot and checks the resulting
 * graphs, ranges, legend and cursor items. The init() slot makes a new plot and new driver objects
 * for each case, while the report, settings and recording are members that live on and are
 * therefore reset there. A test then changes the recording, settings or series, calls UpdatePlot()
 * and looks at the plot. Curves are addressed by graph index, so the drawing order is part of what
 * is checked: curves first, then four graphs per set point.
 */
#include "brelvanatest.h"
#include "ccalreport.h"
#include "cv7lcdmu.h"
#include "cv7mu.h"
#include "loggerstruct.h"
#include "loggertype.h"
#include "settingstruct.h"

#include <cmath>
#include <qcustomplot.h>

namespace {

// Value k is first + step * k, so a step of 0 gives a flat line and the last value is first + step
// * (n - 1).
QList<double> series(int n, double first, double step)
{
    QList<double> out;
    for (int k = 0; k < n; ++k)
        out.append(first + step * k);
    return out;
}

// Ten window points 60 seconds apart, with the logger a constant 0.1 above the reference. The
// lists of times, values and means are kept equally long.
calAreaStruct area(double time, double mean)
{
    calAreaStruct a;
    a.refMean = mean;
    a.loggerMean = mean + 0.1;
    for (int k = 0; k < 10; ++k) {
        a.refWinTime << time + 60 * k;
        a.refWinVal << mean;
        a.refWinMean << mean;
        a.loggerWinTime << time + 60 * k;
        a.loggerWinVal << mean + 0.1;
        a.loggerWinMean << mean + 0.1;
    }
    return a;
}

// The graph must exist, since QCustomPlot returns null for an index out of range. The tests
// compare graphCount() before they ask for a pen.
QColor penColour(QCustomPlot& plot, int graph) { return plot.graph(graph)->pen().color(); }

}  // namespace

// The report graph: which curves and set-point windows are drawn in which order and
// style, the adjusted curve, the axes and ranges, and the cursor's text.
class TestCalRepPlot : public QObject
{
    Q_OBJECT

    settingStruct s;
    // The same report serves all tests, so whatever a test leaves in it has to be reset in init()
    // or overwritten by multiUse().
    CCalReport r;
    QCustomPlot* plot = nullptr;
    // Holds plain pointers to mu or lcd. The driver pointer that is set has to match loggerType,
    // so tests that change the type swap the pointers too.
    loggerStruct rec;
    Cv7Mu* mu = nullptr;
    Cv7LcdMu* lcd = nullptr;

    // A multi-use temperature and humidity recording over 60 minutes.
    void multiUse()
    {
        // Starting from a fresh struct drops the channel and adjustment flags that an earlier test
        // has set.
        rec = loggerStruct();
        rec.loggerType = LoggerTypeV7Mu;
        rec.strName = "v7MuH";
        rec.nbRec = 60;
        rec.rangeLow = -40;
        rec.rangeHigh = 85;
        rec.m_v7Mu = mu;
        mu->image.status.setValue(1u << 26);
        mu->image.intHum.rangeLow.setValue(0);
        mu->image.intHum.rangeHigh.setValue(100);
        // Times are seconds, one sample a minute: the 60th lies at 1710500000 + 59 * 60 =
        // 1710503540, which is the end of the time axis.
        r.loggerTime = series(60, 1710500000, 60);
        r.loggerTemp = series(60, 20.0, 0.0);
        r.loggerHum = series(60, 50.0, 0.0);
        r.refTime = r.loggerTime;
        // The reference lies 0.1 above the flat logger curve, so the two can be told apart. The
        // cursor test makes them equal to force a tie.
        r.refTemp = series(60, 20.1, 0.0);
        r.refHumTime = r.loggerTime;
        r.refHum = series(60, 51.0, 0.0);
    }

private slots:
    void init()
    {
        s = settingStruct();
        s.modeCelsius = true;
        s.backgroundColor = QColor(240, 240, 250);
        s.textColor = Qt::black;
        s.gridColor = Qt::gray;
        s.gridWidth = 1;
        s.textSize = 9;
        r.calArea.clear();
        r.calAreaHum.clear();
        // Needed because emptyGraph() leaves a marker value here.
        r.loggerCurveMode = 0;
        plot = new QCustomPlot;
        plot->resize(900, 600);
        mu = new Cv7Mu;
        lcd = new Cv7LcdMu;
        // Has to come after the drivers are made, because it writes into the image of mu and
        // stores its address in rec.
        multiUse();
    }
    // The pointers in rec are stale from here until the next init() replaces them.
    void cleanup()
    {
        delete plot;
        delete mu;
        delete lcd;
    }

    // Both channels, no adjustment: curves, then four graphs per set point.
    void curvesAndAreas()
    {
        r.calArea = {area(1710500000, 20.1), area(1710501800, 30.1)};
        r.calAreaHum = {area(1710502400, 51.0)};
        r.UpdatePlot(&rec, plot, &s);
        // Four curves, two temperature areas and one humidity area with four graphs each, 16 in
        // all. Graphs 4 to 7 and 8 to 11 belong to the temperature areas, 12 to 15 to the humidity
        // area.
        QCOMPARE(plot->graphCount(), 4 + 8 + 4);
        QCOMPARE(r.graphCount, 16);
        QCOMPARE(r.loggerCurveMode, 2);
        QCOMPARE(r.refGraph, 1);
        QCOMPARE(penColour(*plot, 0), QColor(0, 0, 255));
        QCOMPARE(penColour(*plot, 1), QColor(255, 0, 0));
        QCOMPARE(penColour(*plot, 2), QColor(0, 150, 0));
        QCOMPARE(penColour(*plot, 3), QColor(180, 0, 0));
        QCOMPARE(plot->graph(3)->data()->size(), 60);
        // Reference window, logger window, set-point line, logger-mean line.
        const QColor temperatureArea[4] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 100, 0), QColor(100, 0, 0)};
        const int widths[4] = {5, 5, 3, 3};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(penColour(*plot, 4 + k), temperatureArea[k]);
            QCOMPARE(plot->graph(4 + k)->pen().width(), widths[k]);
        }
        // Second graph of the humidity area (12 + 1), its logger window, which is green where the
        // temperature areas use blue.
        QCOMPARE(penColour(*plot, 13), QColor(0, 255, 0));
        // In QCustomPlot the layer decides what is painted over what, ahead of the graph order, so
        // the layers are checked separately from the indexes.
        QCOMPARE(plot->graph(0)->layer()->name(), QString("abovemain"));
        QCOMPARE(plot->graph(2)->layer()->name(), QString("abovemain"));
        QCOMPARE(plot->graph(1)->layer()->name(), QString("main"));
        QCOMPARE(plot->xAxis->grid()->layer()->name(), QString("belowmain"));
        QCOMPARE(plot->xAxis->label(), QString("Date & Time"));
        QCOMPARE(plot->yAxis->label(), QString("Temperature (°C)"));
        QCOMPARE(plot->xAxis->range().lower, 1710500000.0);
        QCOMPARE(plot->xAxis->range().upper, 1710500000.0 + 59 * 60);
        // Second channel range widens the temperature range.
        QCOMPARE(plot->yAxis->range().lower, -40.001);
        QCOMPARE(plot->yAxis->range().upper, 100.001);
        QCOMPARE(plot->toPixmap(200, 200).toImage().pixelColor(1, 1), s.backgroundColor);

        // Drawn again: the same graphs, not twice as many.
        r.UpdatePlot(&rec, plot, &s);
        QCOMPARE(plot->graphCount(), 16);
    }

    // The adjusted curve applies at most seven coefficients, highest power first.
    void adjustedCurve_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("used");
        QTest::newRow("3 points") << 3 << 3;
        QTest::newRow("7 points") << 7 << 7;
        QTest::newRow("9 points use 7") << 9 << 7;
    }
    void adjustedCurve()
    {
        QFETCH(int, points);
        QFETCH(int, used);
        rec.showChannel2 = false;
        rec.m_calRepAdjust = true;
        s.calNbPoint = points;
        // All 32 coefficients differ from one another, so a wrong order or one coefficient too
        // many changes the result.
        for (int k = 0; k < 32; ++k)
            s.calCoeff[k] = 0.001 * (k + 1);
        r.loggerTemp = series(60, 10.0, 0.5);
        r.UpdatePlot(&rec, plot, &s);
        // The adjusted curve counts here like a second channel: both drawings give 2, while the
        // single ambient curve in highTemperatureAmbient() gives 1.
        QCOMPARE(r.loggerCurveMode, 2);
        // Logger, adjusted curve and reference; init() has emptied the area lists, so no set-point
        // graphs follow.
        QCOMPARE(plot->graphCount(), 3);
        QCOMPARE(penColour(*plot, 1), QColor(0, 100, 0));
        QCOMPARE(r.loggerTempAdj.size(), 60);
        for (int k : {0, 17, 59}) {
            const double v = r.loggerTemp[k];
            // The polynomial is a correction added to the reading, not a replacement for it. With
            // 9 points the first seven coefficients go with the powers 6 down to 0 and the last
            // two are ignored.
            double expected = v;
            for (int c = 0; c < used; ++c)
                expected += s.calCoeff[c] * std::pow(v, used - 1 - c);
            // The tolerance grows with the value: at 39.5 the sixth power alone adds about 3.8
            // million, where a fixed 1e-9 would be finer than a double can hold.
            QVERIFY2(qAbs(r.loggerTempAdj[k] - expected) < 1e-9 * qMax(1.0, qAbs(expected)), qPrintable(QString::number(k)));
        }
        // Written out without the loop, to pin the power order independently: 12.5 becomes 12.5 +
        // 0.15625 + 0.025 + 0.003 = 12.68425.
        if (points == 3) {
            const double v = r.loggerTemp[5];
            QVERIFY(qAbs(r.loggerTempAdj[5] - (v + 0.001 * v * v + 0.002 * v + 0.003)) < 1e-12);
        }
    }

    // The ambient pass of a high-temperature logger: reference, ambient curve, its areas.
    void highTemperatureAmbient()
    {
        rec.strName = "v7MuHT";
        rec.showChannel1 = false;
        rec.showChannel2 = true;
        // Set although channel 1 is off: its four graphs must not appear, so the count below is 2
        // + 4 and not 2 + 8.
        r.calArea = {area(1710500000, 20.1)};
        r.calAreaHum = {area(1710502400, 51.0)};
        r.UpdatePlot(&rec, plot, &s);
        QCOMPARE(plot->graphCount(), 2 + 4);
        QCOMPARE(penColour(*plot, 0), QColor(255, 0, 0));
        QCOMPARE(penColour(*plot, 1), QColor(0, 150, 0));
        QCOMPARE(r.refGraph, 0);
        QCOMPARE(r.loggerCurveMode, 1);
        // Logger window of the area (2 + 1). It is blue like a temperature area, although the area
        // comes from calAreaHum.
        QCOMPARE(penColour(*plot, 3), QColor(0, 0, 255));
    }

    void fahrenheit()
    {
        s.modeCelsius = false;
        rec.showChannel2 = false;
        r.UpdatePlot(&rec, plot, &s);
        QCOMPARE(plot->yAxis->label(), QString("Temperature (°F)"));
        QCOMPARE(r.C2F(100.0), 212.0);
        // The lower end is converted together with its margin, giving -40.0018, while the upper
        // end gets the margin after conversion: 85 becomes 185, then 185.001. The two expectations
        // are therefore not written alike.
        QCOMPARE(plot->yAxis->range().lower, r.C2F(-40.001));
        QCOMPARE(plot->yAxis->range().upper, 185.001);
    }

    // A multi-sensor LCD logger whose recorded minimum lies below its range low.
    void multiSensorRange_data()
    {
        QTest::addColumn<int>("minimum");  // hundredths
        QTest::addColumn<bool>("raw");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("minimum in range") << -2000 << false << -40.001 << 85.001;
        // -5000 is -50.00, below the range low of -40, so the axis switches to -100 to 30. The row
        // above has -20.00 and keeps the logger's own range.
        QTest::newRow("minimum below range") << -5000 << false << -100.001 << 30.001;
        QTest::newRow("raw counts") << 0 << true << -200.001 << 8000.001;
    }
    void multiSensorRange()
    {
        QFETCH(int, minimum);
        QFETCH(bool, raw);
        QFETCH(double, lower);
        QFETCH(double, upper);
        rec.loggerType = LoggerTypeV7LcdMu;
        // The type is now the LCD logger, so only its driver pointer may be set.
        rec.m_v7Mu = nullptr;
        rec.m_v7LcdMu = lcd;
        rec.showChannel2 = false;
        lcd->image.intTemp.min.setValue(qint16(minimum));
        lcd->image.intTemp.alarm.setValue(raw ? 0x4000 : 0);
        r.UpdatePlot(&rec, plot, &s);
        QCOMPARE(plot->yAxis->range().lower, lower);
        QCOMPARE(plot->yAxis->range().upper, upper);
    }

    // Switched off: the graph is emptied; no records: left as it is.
    void emptyGraph()
    {
        r.UpdatePlot(&rec, plot, &s);
        QVERIFY(plot->graphCount() > 0);
        // A null logger clears the graphs, yet the background is still painted in the set colour.
        r.UpdatePlot(nullptr, plot, &s);
        QCOMPARE(plot->graphCount(), 0);
        QCOMPARE(plot->toPixmap(200, 200).toImage().pixelColor(1, 1), s.backgroundColor);
        rec.nbRec = 0;
        // A value the other tests never see from a drawing. Finding it again shows that
        // UpdatePlot() left the mode alone when there are no records.
        r.loggerCurveMode = 5;
        r.UpdatePlot(&rec, plot, &s);
        QCOMPARE(plot->graphCount(), 0);
        QCOMPARE(r.loggerCurveMode, 5);
    }

    // The cursor's curve choice and text.
    void cursor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("adjusted");
        QTest::addColumn<double>("loggerValue");
        QTest::addColumn<double>("mouseValue");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("start");     // the text begins with it
        QTest::addColumn<QString>("contains");
        // Logger and reference equal: the distances tie, graph 1 (the reference) wins.
        QTest::newRow("tie follows graph 1") << int(LoggerTypeV7Mu) << false << 20.1 << 20.1 << true << " "
                                             << "20.10°C  delta:0.00°C";
        // The mouse at 10.5 is 0.5 from the logger and 9.6 from the reference at 20.1, so the text
        // shows the logger's value and the distance 20.1 - 10.0.
        QTest::newRow("nearer to the logger") << int(LoggerTypeV7Mu) << false << 10.0 << 10.5 << true << " "
                                              << "10.00°C  delta:10.10°C";
        // The adjusted curve lies at 10 + 5 = 15, so a mouse at 10 is on graph 0 and a mouse at
        // 15, as in the next row, on graph 1.
        QTest::newRow("adjusted, on graph 0") << int(LoggerTypeV7LcdMu) << true << 10.0 << 10.0 << true << "Int.  "
                                              << "10.00°C ";
        QTest::newRow("adjusted, on graph 1") << int(LoggerTypeV7LcdMu) << true << 10.0 << 15.0 << true
                                              << "Int. Hum. " << "15.00%R.H.";
        // The series are taken as they are, without conversion. The reference 20.1 lies below the
        // logger's 50, and the difference is shown without a sign.
        QTest::newRow("Fahrenheit") << int(LoggerTypeV7Mu) << false << 50.0 << 49.0 << false << " "
                                    << "50.00°F  delta:29.90°F";
    }
    void cursor()
    {
        QFETCH(int, type);
        QFETCH(bool, adjusted);
        QFETCH(double, loggerValue);
        QFETCH(double, mouseValue);
        QFETCH(bool, celsius);
        QFETCH(QString, start);
        QFETCH(QString, contains);
        s.modeCelsius = celsius;
        rec.showChannel2 = false;
        rec.loggerType = quint16(type);
        mu->image.status.setValue(0);
        lcd->image.intTemp.alarm.setValue(0);
        if (type == LoggerTypeV7LcdMu) {
            rec.m_v7Mu = nullptr;
            rec.m_v7LcdMu = lcd;
            lcd->image.status.setValue(1u << 26);
            lcd->image.intTemp.min.setValue(0);
        }
        rec.m_calRepAdjust = adjusted;
        // With one point the only coefficient belongs to power 0, a constant.
        s.calNbPoint = 1;
        s.calCoeff[0] = 5.0;  // the adjusted curve lies 5 above
        r.loggerTemp = series(60, loggerValue, 0.0);
        r.UpdatePlot(&rec, plot, &s);
        // Set after UpdatePlot(), which chooses its own range. The replot lays out the axis
        // rectangle, so that the pixel positions computed next are valid.
        plot->yAxis->setRange(0, 60);
        plot->replot();
        const double key = 1710500000 + 30 * 60;
        // Cutting to whole pixels moves the mouse slightly off the wanted value. The expected
        // texts still hold, because they show curve values and not the mouse height.
        const QPoint point(int(plot->xAxis->coordToPixel(key)), int(plot->yAxis->coordToPixel(mouseValue)));
        r.UpdateCursor(point, plot, &rec);
        QVERIFY(r.cursorTracer);
        QVERIFY(r.cursorText);
        const QString text = r.cursorText->text();
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QVERIFY2(text.contains(contains), qPrintable(text));
        // The tracer sits on the whole second under the mouse.
        const double traced = r.cursorTracer->position->key();
        // Compared with the time of the whole pixel, not with key, since the pixel may stand for a
        // slightly different second.
        QCOMPARE(traced, std::trunc(plot->xAxis->pixelToCoord(point.x())));
        QVERIFY2(text.contains(QDateTime::fromSecsSinceEpoch(qint64(traced)).toString(" hh:mm:ss ")), qPrintable(text));
        QVERIFY2(text.endsWith(" Adj: 0.000 Log: 0.000 Ref: 0.000"), qPrintable(text));
        QCOMPARE(plot->itemCount(), 2);
        // Moved again: still one tracer and one text.
        r.UpdateCursor(point, plot, &rec);
        QCOMPARE(plot->itemCount(), 2);
        // Outside the axis rectangle: no cursor.
        r.UpdateCursor(QPoint(1, 1), plot, &rec);
        QCOMPARE(plot->itemCount(), 0);
        // QCustomPlot deletes an item it removes, so the pointer has to be cleared along with it.
        QVERIFY(!r.cursorTracer);
    }

    // The legend keeps what is not a graph of the report and lists every graph once, in
    // graph order, redraw after redraw (or none while the plot adds no entries); times out
    // of order are drawn sorted.
    void legendAndTimeOrder_data()
    {
        QTest::addColumn<bool>("entries");
        QTest::newRow("plot adds legend entries") << true;
        QTest::newRow("plot adds none") << false;
    }
    void legendAndTimeOrder()
    {
        QFETCH(bool, entries);
        // Has to precede the curve below, because QCustomPlot adds the legend entry when a
        // plottable is created.
        plot->setAutoAddPlottableToLegend(entries);
        auto* points = new QCPCurve(plot->xAxis, plot->yAxis);
        points->setName("points");
        // Puts two reference times out of order. All times stay distinct, so the check on the
        // drawn data can demand strictly rising keys.
        r.refTime.swapItemsAt(10, 11);
        r.calArea = {area(1710500000, 20.1), area(1710501800, 30.1)};
        r.calAreaHum = {area(1710502400, 51.0)};
        // Repeated because a duplicated or misplaced entry may only show once the old graphs are
        // replaced.
        for (int redraw = 0; redraw < 3; ++redraw) {
            r.UpdatePlot(&rec, plot, &s);
            QCOMPARE(plot->graphCount(), 16);
            QCOMPARE(plot->plottableCount(), 17);
            QCOMPARE(plot->autoAddPlottableToLegend(), entries);
            QCOMPARE(plot->legend->itemCount(), entries ? 17 : 0);
            for (int k = 0; k < plot->legend->itemCount(); ++k) {
                auto* entry = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(k));
                QVERIFY(entry);
                // The foreign curve keeps entry 0, which shifts graph k - 1 to entry k. The cast
                // gives both branches a common pointer type.
                QCOMPARE(entry->plottable(), k == 0 ? static_cast<QCPAbstractPlottable*>(points) : plot->graph(k - 1));
            }
        }
        // Valid only while the graph exists, so it is not used after RemoveAllGraphs() below.
        QCPGraphDataContainer& ref = *plot->graph(r.refGraph)->data();
        QCOMPARE(ref.size(), 60);
        for (int k = 1; k < ref.size(); ++k)
            QVERIFY(ref.at(k - 1)->key < ref.at(k)->key);
        r.RemoveAllGraphs(plot);
        QCOMPARE(plot->plottableCount(), 1);
        QCOMPARE(plot->legend->itemCount(), entries ? 1 : 0);
    }

    // The shaded alternative marking and the removal of every graph.
    void shadedAreasAndRemoval()
    {
        rec.showChannel2 = false;
        r.calArea = {area(1710500000, 20.1), area(1710501800, 30.1)};
        // The bounds are indexes into refTime: samples 2 and 12 lie 120 and 720 seconds after the
        // start.
        r.calArea[0].refStart = 2;
        r.calArea[0].refEnd = 12;
        r.calArea[1].refStart = 30;
        r.calArea[1].refEnd = 40;
        s.backgroundColor = QColor(10, 250, 10);
        r.UpdatePlot(&rec, plot, &s);
        // The shading comes on top of the report's own graphs, so its graph indexes are checked
        // relative to this count.
        const int before = plot->graphCount();
        r.FillCalArea(&rec, plot, &s);
        QCOMPARE(plot->graphCount(), before + 2);
        QCOMPARE(r.firstAreaGraph, before);
        QCOMPARE(r.lastAreaGraph, before + 1);
        QCOMPARE(plot->itemCount(), 2);
        auto* rect = qobject_cast<QCPItemRect*>(plot->item(0));
        QVERIFY(rect);
        // The fill is derived from the background: green goes from 250 to 255, the highest a
        // channel can hold, and the other two stay at 10.
        QCOMPARE(rect->brush().color(), QColor(10, 255, 10));
        // The rectangle spans the logger's plain range, 85 down to -40, without the 0.001 margin
        // of the axis.
        QCOMPARE(rect->topLeft->coords(), QPointF(r.refTime[2], 85));
        QCOMPARE(rect->bottomRight->coords(), QPointF(r.refTime[12], -40));
        r.RemoveAllGraphs(plot);
        QCOMPARE(plot->graphCount(), 0);
    }
};

BRELVANA_TEST(TestCalRepPlot)
#include "tst_calrepplot.moc"
