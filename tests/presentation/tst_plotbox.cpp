/*
 * Builds box logger recordings with two temperature series, draws them, and checks that the second
 * series is treated as a temperature throughout: in curve names, unit conversion, statistics and
 * the automatic value range. The box helper fills the parameters, the fixture turns them into a
 * recording, and CPlot works on that recording's two rows of values.
 */
#include "plotfixture.h"

namespace {
BoxVolume::Params box(const QVector<double>& internal, const QVector<double>& external)
{
    BoxVolume::Params p;
    p.model = "uKeg";
    p.serial = "UG000123";
    // With the samples a minute apart, index 2 falls at 14:02:10 and index 3 at 14:03:10, the
    // times in the statistics texts.
    p.start = QDateTime(QDate(2024, 3, 15), QTime(14, 0, 10));
    p.internal = internal;
    p.external = external;
    return p;
}
}  // namespace

// Box logger recordings on the graph: the internal and the external temperature, both
// temperatures, converted alike.
class TestPlotBox : public QObject
{
    Q_OBJECT
private slots:
    void twoTemperatureCurves_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("C") << true;
        QTest::newRow("F") << false;
    }
    void twoTemperatureCurves()
    {
        QFETCH(bool, celsius);
        PlotFixture f;
        f.settings.modeCelsius = celsius;
        f.settings.showTitle = true;
        // The two series peak at different indexes, 25.37 at 2 and 22.5 at 3, so a mix-up of the
        // curves shows in both value and time.
        const int i = f.addBox(box({4.0, 4.5, 25.37, 5.0, 4.25}, {20.0, 21.0, 22.0, 22.5, 20.5}));
        QVERIFY(i >= 0);
        const loggerStruct& r = f.recordings[i];
        QCOMPARE(r.yData.size(), 2);
        CPlot plot;
        f.draw(plot, {i});
        const QString unit = celsius ? QString("°C") : QString("°F");
        auto shown = [celsius](double c) { return celsius ? c : c * 9 / 5 + 32; };
        QCOMPARE(f.widget.graphCount(), 2);
        QCOMPARE(plot.graphsPerRecording, 2);
        QCOMPARE(f.widget.graph(0)->name(), QString("Internal Temperature(%1)").arg(unit));
        QCOMPARE(f.widget.graph(1)->name(), QString("External Temperature(%1)").arg(unit));
        // A second curve may also be humidity, which has no Fahrenheit form; this one must not be
        // taken for it.
        QVERIFY(!CPlot::GraphIsHumidity(f.widget.graph(1)));
        QCOMPARE(f.widget.yAxis->label(), QString("Temperature (%1)").arg(unit));
        for (int g = 0; g < 2; ++g)
            QCOMPARE(f.widget.graph(g)->data()->size(), 5);
        QVERIFY(qFuzzyCompare(f.widget.graph(0)->data()->at(2)->value, shown(25.37)));
        QVERIFY(qFuzzyCompare(f.widget.graph(1)->data()->at(3)->value, shown(22.5)));
        // The title from the box image's name, serial and description.
        QVERIFY(plot.titleElement);
        QCOMPARE(plot.titleElement->text(), QString("uKeg UG000123 Demo box logger"));

        // The driver's whole-recording extremes are the probe's; the texts come from the
        // visible-range figures, as the window's tick computes them before showing.
        loggerStruct& rec = f.recordings[i];
        QCOMPARE(rec.indexMaxTemp, 3);
        // The statistics cover only the records between these limits, so they are set to the whole
        // recording before the first calculation.
        plot.visibleRange.setLeft(int(rec.xData[0].first()));
        plot.visibleRange.setRight(int(rec.xData[0].last()));
        plot.RecalculateStatistics(&rec, &f.widget, &f.settings, 0);
        plot.ShowStatistics(&f.recordings[i], &f.widget, &f.settings, 0, true);
        // In Fahrenheit 25.37 * 9 / 5 + 32 = 77.666, shown as 77.67.
        QCOMPARE(static_cast<QCPItemText*>(plot.statItems[CPlot::StatMaxText])->text(),
                 celsius ? QString("Max:14:02:10 25.37°C") : QString("Max:14:02:10 77.67°F"));
        // The last argument picks the curve, here the external one. The figures must be
        // recalculated before they are shown, or the texts would still give the internal maximum.
        plot.RecalculateStatistics(&rec, &f.widget, &f.settings, 1);
        plot.ShowStatistics(&f.recordings[i], &f.widget, &f.settings, 1, true);
        QCOMPARE(static_cast<QCPItemText*>(plot.statItems[CPlot::StatMaxText])->text(),
                 celsius ? QString("Max:14:03:10 22.50°C") : QString("Max:14:03:10 72.50°F"));
    }

    // The external curve counts for the automatic value range as the internal one does.
    void autoRangeHoldsTheExternalCurve()
    {
        PlotFixture f;
        QVERIFY(f.addBox(box({4.0, 4.5, 6.0}, {30.0, 34.5, 33.0})) >= 0);
        CPlot plot;
        const QPair<int, int> range = plot.GetAutoRange(&f.recordings[0], 5);
        // The upper limit comes first in the pair. The external 34.5 is rounded up to 35; the
        // internal curve alone, with its maximum of 6.0, would not need that much.
        QCOMPARE(range.first, 35);
        QVERIFY(range.second <= 0);
    }
};
BRELVANA_TEST(TestPlotBox)
#include "tst_plotbox.moc"
