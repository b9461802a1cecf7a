/*
 * Draws one five-sample recording of a one-channel LCD logger and checks its graph, axis title,
 * alarm lines and maximum text, in Celsius and in Fahrenheit. The helper builds the volume, the
 * fixture turns it into a recording with a driver, and the expected levels and times are read back
 * from those two.
 */
#include "plotfixture.h"

namespace {
LoggerVolume::Params singleLcd(const QString& serial, const QVector<double>& t)
{
    LoggerVolume::Params p;
    p.model = "v7Lcd";
    p.label = "v7Lcd";
    p.serial = serial;
    p.start = QDateTime(QDate(2024, 3, 15), QTime(14, 0, 10));
    p.temperatures = t;
    return p;
}
}  // namespace

// Single-sensor LCD recordings on the graph: one temperature channel.
class TestPlotSingleLcd : public QObject
{
    Q_OBJECT
private slots:
    void oneChannel_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("C") << true;
        QTest::newRow("F") << false;
    }
    void oneChannel()
    {
        QFETCH(bool, celsius);
        PlotFixture f;
        f.settings.modeCelsius = celsius;
        // The callback sets the four low alarm bits in the driver's image; the loop below expects
        // one line for each of those four levels.
        const int i = f.addSingleLcd(singleLcd("S0000001", {21.0, 22.0, 25.37, 22.5, 21.5}),
                                     [](Cv7Lcd& d) { d.image.intTemp.alarm = 0x000F; });
        QVERIFY(i >= 0);
        const loggerStruct& r = f.recordings[i];
        QCOMPARE(r.yData.size(), 1);
        CPlot plot;
        f.draw(plot, {i});
        const QString unit = celsius ? QString("°C") : QString("°F");
        QCOMPARE(f.widget.graphCount(), 1);
        QCOMPARE(f.widget.graph(0)->name(), QString("Internal Temperature(%1)").arg(unit));
        QCOMPARE(f.widget.yAxis->label(), QString("Temperature (%1)").arg(unit));
        QCOMPARE(f.widget.graph(0)->data()->size(), 5);
        QCOMPARE(plot.graphsPerRecording, 1);

        // The alarm lines from the image's levels, in the display unit.
        const auto& t = f.singleLcdDrivers.front()->image.intTemp;
        for (int level = 0; level < 4; ++level) {
            QCPItemLine* line = plot.alarmLines[level];
            QVERIFY(line);
            // Levels are held in hundredths of a degree C: 3000 becomes 30.0, and its line stands
            // at 86 in Fahrenheit.
            const double c = t.threshold[level] / 100.0;
            QVERIFY(qFuzzyCompare(line->start->coords().y(), celsius ? c : c * 9 / 5 + 32));
            QCOMPARE(line->start->coords().x(), r.xData[0].first());
            QCOMPARE(line->end->coords().x(), r.xData[0].last());
            QVERIFY(!plot.alarmLines2[level]);
        }

        // The maximum is sample 2, two one-minute steps after 14:00:10. 25.37 * 9 / 5 + 32 is
        // 77.666, shown as 77.67.
        plot.ShowStatistics(&f.recordings[i], &f.widget, &f.settings, 0, true);
        QCOMPARE(static_cast<QCPItemText*>(plot.statItems[CPlot::StatMaxText])->text(),
                 celsius ? QString("Max:14:02:10 25.37°C") : QString("Max:14:02:10 77.67°F"));
    }
};
BRELVANA_TEST(TestPlotSingleLcd)
#include "tst_plotsinglelcd.moc"
