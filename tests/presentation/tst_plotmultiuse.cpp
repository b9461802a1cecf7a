/*
 * Checks how two-channel recordings of multi-use models are labelled and read out, where the
 * second channel is humidity for one model and an ambient temperature for the other. Each test
 * builds its parameters with multiUse(), draws, and then asks the plot for its labels, statistics
 * or cursor text. The fixed start time and the order of the samples determine the times and values
 * expected in those texts.
 */
#include "plotfixture.h"

#include <QRegularExpression>

namespace {
// The second list goes into the humidity field for either model; for v7MuHT the plot treats it as
// ambient temperature in °C.
LoggerVolume::Params multiUse(const QString& model, const QString& serial, const QVector<double>& t,
                              const QVector<double>& second)
{
    LoggerVolume::Params p;
    p.model = model;
    p.label = "v7Mu";
    p.serial = serial;
    p.start = QDateTime(QDate(2024, 3, 15), QTime(14, 0, 10));
    p.temperatures = t;
    p.humidities = second;
    return p;
}
}  // namespace

// Multi-use recordings on the graph: humidity and high-temperature models.
class TestPlotMultiUse : public QObject
{
    Q_OBJECT
private slots:
    void humidityInFahrenheit()
    {
        PlotFixture f;
        f.settings.modeCelsius = false;
        // The largest humidity, 54.2, is the sixth sample: at one sample a minute it falls five
        // minutes after 14:00:10, which is the 14:05:10 expected below. The callback switches on
        // the HH level of the humidity channel in the logger's image.
        const int i = f.addMultiUse(multiUse("v7MuH", "M0000001", {21.0, 22.0, 23.0, 22.5, 21.5, 21.0},
                                             {50.0, 51.0, 52.0, 53.0, 49.0, 54.2}),
                                    [](Cv7Mu& d) { d.image.intHum.alarm = 0x0001; });
        QVERIFY(i >= 0);
        CPlot plot;
        f.draw(plot, {i});
        QCOMPARE(f.widget.yAxis->label(), QString("Temperature (°F) / Humidity (%RH)"));
        QCOMPARE(f.widget.graph(0)->name(), QString("Internal Temperature(°F)"));
        QCOMPARE(f.widget.graph(1)->name(), QString("Internal Humidity (%RH)"));
        QVERIFY(CPlot::GraphIsHumidity(f.widget.graph(1)));
        // The humidity HH line at 90 %RH, dotted, never converted.
        QVERIFY(plot.alarmLines2[CPlot::LevelHH]);
        QCOMPARE(plot.alarmLines2[CPlot::LevelHH]->start->coords().y(), 90.0);
        // The 1 selects the second channel. Its text keeps %R.H. although the temperatures are
        // shown in Fahrenheit.
        plot.ShowStatistics(&f.recordings[i], &f.widget, &f.settings, 1, true);
        QCOMPARE(static_cast<QCPItemText*>(plot.statItems[CPlot::StatMaxText])->text(),
                 QString("Max:14:05:10 54.20%R.H."));
    }

    void highTemperatureAmbient()
    {
        PlotFixture f;
        const int i = f.addMultiUse(multiUse("v7MuHT", "T0000001", {150.0, 160.0, 163.83}, {25.0, 26.0, 27.0}));
        QVERIFY(i >= 0);
        CPlot plot;
        f.draw(plot, {i});
        QCOMPARE(f.widget.yAxis->label(), QString("External Temperature (°C) / Ambient Temperature (°C)"));
        QCOMPARE(f.widget.graph(0)->name(), QString("External Temperature(°C)"));
        QCOMPARE(f.widget.graph(1)->name(), QString("Ambient Temperature(°C)"));
        QVERIFY(!CPlot::GraphIsHumidity(f.widget.graph(1)));
        QCOMPARE(plot.graphsPerRecording, 2);
    }

    // Two high-temperature recordings: every temperature curve has a line of its own,
    // none is taken for humidity.
    void cursorOfTwoAmbientRecordings()
    {
        PlotFixture f;
        QVERIFY(f.addMultiUse(multiUse("v7MuHT", "T0000001", {150.0, 160.0}, {25.0, 26.0})) >= 0);
        QVERIFY(f.addMultiUse(multiUse("v7MuHT", "T0000002", {140.0, 160.0}, {20.0, 26.0})) >= 0);
        CPlot plot;
        f.draw(plot, f.all());
        // A fixed range that holds all four curves, from 20 to 160. It has to be set and replotted
        // before f.pixel() turns a value into a position.
        f.widget.yAxis->setRange(0, 200);
        f.widget.replot();
        QList<int> selection = f.all();
        // The cursor sits at 148 on the first sample: 2 away from the 150.00 curve and 8 from the
        // 140.00 one, so the first line gets the ">" mark.
        plot.UpdateCursor(f.pixel(f.recordings[0].xData[0][0], 148.0), &f.widget, &f.recordings, &selection,
                          &f.settings);
        const QStringList lines = plot.cursorText->text().split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        // Four curves and the deltaT line. The difference is taken over all of them: the readings
        // are 150, 140, 25 and 20, and 150 - 20 = 130.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString(">T0000001 15/03/2024 14:00:10: 150.00°C"));
        QCOMPARE(lines[1], QString("T0000002 15/03/2024 14:00:10: 140.00°C"));
        QCOMPARE(lines[4], QString("deltaT: 130.00°C"));
    }
};

BRELVANA_TEST(TestPlotMultiUse)
#include "tst_plotmultiuse.moc"
