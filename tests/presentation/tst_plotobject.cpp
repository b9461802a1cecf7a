/*
 * Tests the graph object on its own: its state before any draw, the Celsius to Fahrenheit
 * conversion, the slots that follow the axes, the colours given to a selection and what each of
 * the two clean-up calls leaves behind. Some tests use a bare CPlot or wire it to a widget by
 * hand, while others go through the fixture's full draw. The clean-up tests depend on order, since
 * a cursor text exists only after the cursor has been updated.
 */
#include "plotfixture.h"

// The graph object: defaults, clean-up, unit conversion and the axis slots.
class TestPlotObject : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        CPlot plot;
        QVERIFY(plot.visibleRange.isNull());
        // A null QRect has its right edge at left + width - 1 = -1, so this pins the
        // default-constructed rectangle and not one of zeros set by hand.
        QCOMPARE(plot.visibleRange.right(), -1);
        QCOMPARE(plot.currentAnnotation, -1);
        QVERIFY(plot.celsius);
        QCOMPARE(plot.graphsPerRecording, 0);
        QCOMPARE(plot.palette[0], QColor(Qt::black));
        QCOMPARE(plot.palette[1], QColor(Qt::red));
        QCOMPARE(plot.palette[15], QColor(Qt::lightGray));
        // The colours end at index 15; the entry after them is a default QColor, which is invalid.
        QVERIFY(!plot.palette[16].isValid());
    }

    void c2f_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("shown");
        QTest::newRow("0 in F") << false << 0.0 << 32.0;
        QTest::newRow("0 in C") << true << 0.0 << 0.0;
        // -40 is the point where both scales meet, so the value must come out unchanged in either
        // mode. The rows at 0 show whether a conversion took place at all.
        QTest::newRow("-40 in F") << false << -40.0 << -40.0;
        QTest::newRow("-40 in C") << true << -40.0 << -40.0;
    }
    void c2f()
    {
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(double, shown);
        CPlot plot;
        plot.celsius = celsius;
        QCOMPARE(plot.C2F(value), shown);
    }

    // Axis edges are truncated toward zero, not rounded.
    void axisSlotsTruncate()
    {
        PlotFixture f;
        CPlot plot;
        // No draw runs in this test, so the widget pointer and the two connections are set by
        // hand.
        plot.plot = &f.widget;
        // rangeChanged has two overloads; QOverload picks the one that passes only the new range.
        QObject::connect(f.widget.xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), &plot,
                         &CPlot::PlotxAxisChanged);
        QObject::connect(f.widget.yAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), &plot,
                         &CPlot::PlotyAxisChanged);
        // 12.7 gives 12, where rounding would give 13.
        f.widget.xAxis->setRange(12.7, 500.2);
        QCOMPARE(plot.visibleRange.left(), 12);
        QVERIFY(plot.viewChanged && plot.statRefresh);
        // The y axis' bottom edge (the lower bound) at -0.5.
        f.widget.yAxis->setRange(-0.5, 99.9);
        // -0.5 gives 0, where rounding down would give -1, and 99.9 gives 99. In this rectangle
        // bottom holds the lower value and top the upper one.
        QCOMPARE(plot.visibleRange.bottom(), 0);
        QCOMPARE(plot.visibleRange.top(), 99);
    }

    // The sixteenth and seventeenth recordings of a selection wrap round the palette.
    void paletteWraps()
    {
        PlotFixture f;
        for (int i = 0; i < 17; ++i) {
            LoggerVolume::Params p = PlotFixture::temperatures({20.0 + i, 21.0 + i, 22.0});
            // A serial of its own for each of the 17 recordings, from S0000000 to S0000016.
            p.serial = QString("S%1").arg(i, 7, 10, QChar('0'));
            QVERIFY(f.add(p) >= 0);
        }
        CPlot plot;
        f.draw(plot, f.all());
        QCOMPARE(f.widget.graphCount(), 17);
        // Recording i takes palette entry (i + 1) % 16: the first starts at red, entry 1, i = 15
        // comes round to black at entry 0, and i = 16 is red again.
        QCOMPARE(f.widget.graph(0)->pen().color(), QColor(Qt::red));
        QCOMPARE(f.widget.graph(1)->pen().color(), QColor(Qt::green));
        QCOMPARE(f.widget.graph(14)->pen().color(), QColor(Qt::lightGray));
        QCOMPARE(f.widget.graph(15)->pen().color(), QColor(Qt::black));
        QCOMPARE(f.widget.graph(16)->pen().color(), QColor(Qt::red));
    }

    void removeAllKeepsCursorText()
    {
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures({20.0, 21.0, 22.0, 23.0})) >= 0);
        f.settings.showStatistics = true;
        CPlot plot;
        f.draw(plot, {0});
        QList<int> selection{0};
        // Creates the cursor text and tracer; without this call the clean-up would have nothing to
        // keep or remove.
        plot.UpdateCursor(f.pixel(f.recordings[0].xData[0][1], 21.0), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(plot.cursorText && plot.cursorTracer);
        QCPItemText* text = plot.cursorText;
        plot.RemoveAllGraphs(&f.widget);
        QCOMPARE(f.widget.graphCount(), 0);
        QVERIFY(!plot.cursorTracer);
        QVERIFY(f.widget.hasItem(text));
        // Statistics texts, arrows and the average line went; only the cursor text stays.
        QCOMPARE(f.widget.itemCount(), 1);
        QVERIFY(plot.annotations.isEmpty() && plot.tripRects.isEmpty());
        QCOMPARE(plot.currentAnnotation, -1);

        // ClearPlot goes further than RemoveAllGraphs: the cursor text goes as well, and its
        // pointer is reset.
        plot.ClearPlot(&f.widget);
        QCOMPARE(f.widget.itemCount(), 0);
        QVERIFY(!plot.cursorText);
    }

    void removeAllOnFreshObject()
    {
        PlotFixture f;
        f.widget.addGraph();
        // The item registers itself with the widget, which owns it. RemoveAllGraphs drops the
        // graph but leaves an item that this CPlot did not create.
        QCPItemText* foreign = new QCPItemText(&f.widget);
        CPlot plot;
        plot.RemoveAllGraphs(&f.widget);
        QCOMPARE(f.widget.graphCount(), 0);
        QVERIFY(f.widget.hasItem(foreign));
        QCOMPARE(plot.currentAnnotation, -1);
    }
};

BRELVANA_TEST(TestPlotObject)
#include "tst_plotobject.moc"
