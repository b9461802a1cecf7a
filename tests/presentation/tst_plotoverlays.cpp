/*
 * Checks what is laid over or around a single curve: the value range fitted to the samples, alarm
 * thresholds as lines or bands, and bookmarks. The tests change the logger's image through a
 * callback while a recording is added, so alarm bits and bookmark bytes are in place before the
 * draw reads them. Positions are then compared in axis coordinates, mostly against the fixed range
 * from -40 to 80 and the default thresholds. The last test makes sure that none of these overlays
 * appear when several recordings are drawn together.
 */
#include "plotfixture.h"

namespace {
// Every level of both channels enabled, thresholds as the volume library sets them
// (temperature 32, 30, 20, 18 degrees C; humidity 90, 80, 20, 10 %RH).
void allLevels(Cv7LcdMu& d)
{
    // One bit per level in the low four bits. Bit 0 is HH: alarmBands() clears just that bit with
    // 0x000E and finds the HH band gone.
    d.image.intTemp.alarm = 0x000F;
    d.image.intHum.alarm = 0x000F;
}

// Two channels with all values between the L and H thresholds. Callers may replace the readings
// before adding it.
LoggerVolume::Params humidity()
{
    LoggerVolume::Params p;
    p.model = p.label = "v7LcdMuH";
    p.temperatures = {21.0, 22.0, 23.0, 24.0};
    p.humidities = {50.0, 55.0, 60.0, 65.0};
    return p;
}
}  // namespace

// Automatic value range, alarm lines and bands, bookmarks.
class TestPlotOverlays : public QObject
{
    Q_OBJECT
private slots:
    // The bounds are multiples of the step 5. Above zero an exact multiple stays, as 25.0 gives
    // 25. A maximum at or below zero moves one step up, so 0.0 gives 5 and -5.0 gives 0, and a
    // negative minimum moves one step down, so -5.0 gives -10. A minimum of 0.0 stays 0.
    void autoRange_data()
    {
        QTest::addColumn<QVector<double>>("samples");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("23.7 and 12.3") << QVector<double>{23.7, 12.3} << 25 << 10;
        QTest::newRow("25.0 and 10.0") << QVector<double>{25.0, 10.0} << 25 << 10;
        QTest::newRow("25.4 and 0.0") << QVector<double>{25.4, 0.0} << 30 << 0;
        QTest::newRow("0.0 and -0.5") << QVector<double>{0.0, -0.5} << 5 << -5;
        QTest::newRow("-3.5") << QVector<double>{-3.5} << 5 << -5;
        QTest::newRow("-5.0") << QVector<double>{-5.0} << 0 << -10;
        QTest::newRow("-7.2") << QVector<double>{-7.2} << 0 << -10;
        QTest::newRow("-10.0 and -12.0") << QVector<double>{-10.0, -12.0} << -5 << -15;
    }
    void autoRange()
    {
        QFETCH(QVector<double>, samples);
        QFETCH(int, upper);
        QFETCH(int, lower);
        PlotFixture f;
        QVERIFY(f.add(PlotFixture::temperatures(samples)) >= 0);
        CPlot plot;
        // The pair holds the upper bound first and the lower bound second, the reverse of the axis
        // order.
        const QPair<int, int> range = plot.GetAutoRange(&f.recordings[0], 5);
        QCOMPARE(range.first, upper);
        QCOMPARE(range.second, lower);
    }

    // All samples equal: a range of no width is ignored, the fixed range stays.
    void autoRangeOfEqualSamplesKeepsFixedRange()
    {
        PlotFixture f;
        f.settings.zoomFitToScreen = true;
        QVERIFY(f.add(PlotFixture::temperatures({25.0, 25.0, 25.0})) >= 0);
        CPlot plot;
        // 25.0 is a multiple of 5 on both sides, so upper and lower meet at 25. An axis cannot
        // show a range without width.
        QCOMPARE(plot.GetAutoRange(&f.recordings[0], 5), qMakePair(25, 25));
        f.draw(plot, {0});
        // The fixed range from -40 to 80 is drawn 0.001 wider at each end.
        QCOMPARE(f.widget.yAxis->range().lower, -40.001);
        QCOMPARE(f.widget.yAxis->range().upper, 80.001);
    }

    // A "C" model's missing samples read -327.68: none is usable, the range limits stay.
    void autoRangeWithoutUsableSamples()
    {
        PlotFixture f;
        f.settings.zoomFitToScreen = true;
        LoggerVolume::Params p = PlotFixture::temperatures({}, "v7LcdMuC");
        // 0x8000 read as a signed 16-bit number is -32768, and in hundredths of a degree that is
        // -327.68.
        p.rawWords = {0x8000, 0x8000, 0x8000};
        QVERIFY(f.add(p) >= 0);
        QCOMPARE(f.recordings[0].yData[0].first(), -327.68);
        CPlot plot;
        // Here the first value is below the second, the other way round from a usable result. The
        // axis still runs upwards, from -35 to 80.
        QCOMPARE(plot.GetAutoRange(&f.recordings[0], 5), qMakePair(-35, 80));
        f.draw(plot, {0});
        QCOMPARE(f.widget.yAxis->range().lower, -35.0);
        QCOMPARE(f.widget.yAxis->range().upper, 80.0);
    }

    // Humidity takes part without a limit: 0 %RH pulls the lower bound to 0.
    void autoRangeTakesHumidity()
    {
        PlotFixture f;
        LoggerVolume::Params p = humidity();
        p.humidities = {0.0, 10.0, 20.0, 30.0};
        QVERIFY(f.add(p) >= 0);
        CPlot plot;
        // The upper bound comes from humidity too: the temperatures end at 24.0, which alone would
        // give 25, while 30 %RH gives 30.
        QCOMPARE(plot.GetAutoRange(&f.recordings[0], 5), qMakePair(30, 0));
    }

    void alarmLinesBothChannelsInFahrenheit()
    {
        PlotFixture f;
        f.settings.modeCelsius = false;
        QVERIFY(f.add(humidity(), allLevels) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        const loggerStruct& r = f.recordings[0];
        QCPItemLine* hh = plot.alarmLines[CPlot::LevelHH];
        QVERIFY(hh);
        // The line spans the recording from first to last sample at 32 * 9 / 5 + 32 = 89.6 °F.
        QCOMPARE(hh->start->coords(), QPointF(r.xData[0].first(), 32.0 * 9 / 5 + 32));
        QCOMPARE(hh->end->coords(), QPointF(r.xData[0].last(), 32.0 * 9 / 5 + 32));
        QCOMPARE(hh->pen().widthF(), 3.0);
        QCOMPARE(hh->pen().style(), Qt::SolidLine);
        QCOMPARE(hh->pen().color(), f.settings.alarmHHColor);
        // Channel 2: dotted, one and a half times as wide, never converted.
        QCPItemLine* hh2 = plot.alarmLines2[CPlot::LevelHH];
        QVERIFY(hh2);
        QCOMPARE(hh2->start->coords().y(), 90.0);
        QCOMPARE(hh2->pen().widthF(), 4.5);
        QCOMPARE(hh2->pen().style(), Qt::DotLine);
        QCOMPARE(plot.alarmLines2[CPlot::LevelLL]->start->coords().y(), 10.0);
        // Two channels get lines whatever the style says.
        f.settings.alarmStyle = 2;
        CPlot again;
        f.draw(again, {0});
        QVERIFY(again.alarmLines[CPlot::LevelH]);
        QVERIFY(!again.alarmBands[CPlot::LevelH]);
    }

    void alarmBands()
    {
        PlotFixture f;
        f.settings.alarmStyle = 2;
        // The width applies to lines. Here it is zero to show that it does not suppress a band.
        f.settings.alarmWidthH = 0;
        // HH off: the H band reaches up to the range high; L and LL touch at LL.
        QVERIFY(f.add(PlotFixture::temperatures({21.0, 22.0, 23.0}), [](Cv7LcdMu& d) { d.image.intTemp.alarm = 0x000E; }) >=
                0);
        CPlot plot;
        f.draw(plot, {0});
        QVERIFY(!plot.alarmBands[CPlot::LevelHH]);
        QCPItemRect* h = plot.alarmBands[CPlot::LevelH];
        QVERIFY2(h, "a width of 0 still gives a band");
        // A band runs from its own threshold to the next enabled one, or to the end of the range:
        // H from 30 up to 80, L from 20 down to 18, LL from 18 down to -40. In axis coordinates
        // the top edge has the larger value.
        QCOMPARE(h->topLeft->coords().y(), 80.0);
        QCOMPARE(h->bottomRight->coords().y(), 30.0);
        QCOMPARE(h->brush().color(), f.settings.alarmHColor);
        QCOMPARE(plot.alarmBands[CPlot::LevelL]->topLeft->coords().y(), 20.0);
        QCOMPARE(plot.alarmBands[CPlot::LevelL]->bottomRight->coords().y(), 18.0);
        QCOMPARE(plot.alarmBands[CPlot::LevelLL]->bottomRight->coords().y(), -40.0);
        // Bands replace the lines; no level has both.
        for (QCPItemLine* line : plot.alarmLines)
            QVERIFY(!line);
        // The curve lies above the bands.
        QCOMPARE(f.widget.graph(0)->layer()->name(), QString("abovemain"));
        QCOMPARE(h->layer()->name(), QString("main"));
    }

    void bookmarks()
    {
        PlotFixture f;
        // Each of the eight words from offset 292 is the index of a marked sample, here 0, 1, 2,
        // 3, 4, 0, 1, 2. Repeated indices still get a line each, so all eight slots are filled.
        // Byte 291 is set to 9, above the eight slots, and the result stays at eight.
        QVERIFY(f.add(PlotFixture::temperatures({21.0, 22.0, 23.0, 24.0, 25.0}), [](Cv7LcdMu& d) {
            setImageByte(d, 291, 9);
            for (int i = 0; i < 8; ++i)
                setImageWord(d, 292 + 2 * i, quint16(i % 5));
        }) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        int lines = 0;
        for (QCPItemLine* line : plot.bookmarkLines) {
            QVERIFY(line);
            QCOMPARE(line->pen().color(), QColor(Qt::red));
            QCOMPARE(line->pen().widthF(), 3.0);
            ++lines;
        }
        QCOMPARE(lines, 8);
        const double start = f.recordings[0].xData[0].first();
        QCOMPARE(plot.bookmarkLines[0]->start->coords(), QPointF(start, -40));
        // The fourth word is 3: three samples of 60 seconds after the start. The line stands
        // upright over the whole range, from -40 to 80.
        QCOMPARE(plot.bookmarkLines[3]->end->coords(), QPointF(start + 3 * 60, 80));
    }

    void severalRecordingsGetNoOverlays()
    {
        PlotFixture f;
        // Both recordings carry enabled alarm levels and a bookmark byte, so the zero counts below
        // come from drawing two at once, not from a lack of marks.
        auto marks = [](Cv7LcdMu& d) {
            allLevels(d);
            setImageByte(d, 291, 2);
        };
        QVERIFY(f.add(PlotFixture::temperatures({21.0, 22.0}), marks) >= 0);
        QVERIFY(f.add(PlotFixture::temperatures({23.0, 24.0}), marks) >= 0);
        CPlot plot;
        f.draw(plot, f.all());
        QCOMPARE(f.items<QCPItemLine>().size(), 0);
        QCOMPARE(f.items<QCPItemRect>().size(), 0);
    }
};

BRELVANA_TEST(TestPlotOverlays)
#include "tst_plotoverlays.moc"
