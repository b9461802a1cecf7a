// One light recording seen everywhere it is shown: the Data tab's alarm limits,
// colours and durations, the graph's alarm lines and statistics, the statistics table
// and the report's light curve, all on the lux the logger recorded.
#include "plotfixture.h"
#include "tablefixture.h"

#include "cpdf.h"
#include "pdfreadback.h"

#include <QRegularExpression>

namespace {

const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));

// Four samples a minute apart averaging 397.25 lux; the four light levels on at
// 1000, 800, 20 and 10 lux.
LoggerVolume::Params lightRecording(const QVector<double>& lux = {1234, 250, 95, 10})
{
    LoggerVolume::Params p = TableFixture::recording("v7LcdMuL", {20, 21, 22, 23}, kTen, "L1");
    p.lights = lux;
    p.levels[2] = 0xF;
    p.thresholds[2] = {1000, 800, 20, 10};
    return p;
}

// The row of the table whose label (column 0) is label; -1 when none.
int rowOf(const TableFixture& f, const QString& label)
{
    for (int r = 0; r < f.table.rowCount(); ++r)
        if (f.cell(r, 0) == label)
            return r;
    return -1;
}

QCPItemText* textOf(CPlot& plot, CPlot::StatItem slot) { return static_cast<QCPItemText*>(plot.statItems[slot]); }

// The y of every point of the paths stroked in the colour "r g b RG" on a page.
QList<double> strokedHeights(const QByteArray& page, const QByteArray& colour)
{
    QList<double> ys;
    int at = 0;
    while ((at = page.indexOf(colour + " RG\n", at)) >= 0) {
        at += colour.size() + 4;
        const int end = page.indexOf(" RG\n", at);
        const QByteArray path = page.mid(at, end < 0 ? -1 : end - at);
        QRegularExpressionMatchIterator points =
            QRegularExpression("(?m)^(-?[\\d.]+) (-?[\\d.]+) [ml]$").globalMatch(QString::fromLatin1(path));
        while (points.hasNext())
            ys << points.next().captured(2).toDouble();
    }
    return ys;
}

}  // namespace

class TestLightChannel : public QObject
{
    Q_OBJECT
private slots:
    // The alarm section gives each light limit in lux, as recorded.
    void alarmLimits_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("limit");
        QTest::newRow("extra high") << "Extra High Alarm:" << "1000Lux";
        QTest::newRow("high") << "High Alarm:" << "800Lux";
        QTest::newRow("low") << "Low Alarm:" << "20Lux";
        QTest::newRow("extra low") << "Extra Low Alarm:" << "10Lux";
    }
    void alarmLimits()
    {
        QFETCH(QString, label);
        QFETCH(QString, limit);
        TableFixture f;
        QCOMPARE(f.add(lightRecording()), 0);
        f.fill({0});
        const int row = rowOf(f, label);
        QVERIFY(row > 0);
        QCOMPARE(f.cell(row, 4).trimmed(), limit);
    }

    // The data section colours each light value against those same limits.
    void dataColours_data()
    {
        QTest::addColumn<int>("sample");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("level");  // the colour setting, empty: none
        QTest::newRow("1234 lux above 1000") << 0 << " 1234" << "HH";
        QTest::newRow("250 lux within") << 1 << "250" << "";
        QTest::newRow("95 lux within") << 2 << "95" << "";
        QTest::newRow("10 lux at the lowest") << 3 << "10" << "LL";
    }
    void dataColours()
    {
        QFETCH(int, sample);
        QFETCH(QString, text);
        QFETCH(QString, level);
        TableFixture f;
        f.app.setting.dataStatus = 0x88;  // the data section, coloured backgrounds
        QCOMPARE(f.add(lightRecording()), 0);
        f.fill({0});
        const QTableWidgetItem* item = f.table.item(1 + sample, 4);
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        const QColor colour = level == "HH" ? f.app.setting.alarmHHColor : level == "LL" ? f.app.setting.alarmLLColor : QColor();
        QCOMPARE(item->data(Qt::BackgroundRole).isValid(), colour.isValid());
        if (colour.isValid())
            QCOMPARE(item->background().color(), colour);
    }

    // The graph draws the light limits as the second channel's lines, at their lux.
    void graphLines_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("lux");
        QTest::newRow("extra high") << int(CPlot::LevelHH) << 1000.0;
        QTest::newRow("high") << int(CPlot::LevelH) << 800.0;
        QTest::newRow("low") << int(CPlot::LevelL) << 20.0;
        QTest::newRow("extra low") << int(CPlot::LevelLL) << 10.0;
    }
    void graphLines()
    {
        QFETCH(int, level);
        QFETCH(double, lux);
        PlotFixture f;
        QCOMPARE(f.add(lightRecording()), 0);
        CPlot plot;
        f.draw(plot, {0});
        QCPItemLine* line = plot.alarmLines2[level];
        QVERIFY(line);
        QCOMPARE(line->start->coords().y(), lux);
        QCOMPARE(line->end->coords().y(), lux);
        QCOMPARE(line->pen().style(), Qt::DotLine);
    }

    // Four samples of two words each last three minutes, in every section.
    void duration()
    {
        TableFixture f;
        QCOMPARE(f.add(lightRecording()), 0);
        f.fill({0});
        const int recording = rowOf(f, "Recording Duration:");
        const int trip = rowOf(f, "Trip Duration:");
        const int records = rowOf(f, "Total Records:");
        QVERIFY(recording > 0 && trip > 0 && records > 0);
        QCOMPARE(f.cell(recording, 3), QString("000d 00h03m00s"));
        QCOMPARE(f.cell(trip, 3), QString("00:03:00"));
        QCOMPARE(f.cell(records, 3), QString("4"));
    }

    // The graph's statistics of the light channel: the whole recording's, then those of
    // a zoom on the two middle samples.
    void graphStatistics_data()
    {
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("avg");
        QTest::newRow("whole recording") << false << "Max:10:00:00 1234.00Lux" << "Min:10:03:00 10.00Lux"
                                         << "Avg: 397.25Lux";
        QTest::newRow("zoomed on 250 and 95 lux") << true << "Max:10:01:00 250.00Lux" << "Min:10:02:00 95.00Lux"
                                                  << "Avg: 172.50Lux";
    }
    void graphStatistics()
    {
        QFETCH(bool, zoomed);
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(QString, avg);
        PlotFixture f;
        QCOMPARE(f.add(lightRecording()), 0);
        CPlot plot;
        f.draw(plot, {0});
        loggerStruct& r = f.recordings[0];
        if (zoomed) {
            const QList<double> x = r.xData[0];
            f.widget.xAxis->setRange(x[1] - 1, x[2] + 1);
            plot.RecalculateStatistics(&r, &f.widget, &f.settings, 0);
        }
        plot.ShowStatistics(&r, &f.widget, &f.settings, 1, true);
        QVERIFY(textOf(plot, CPlot::StatMaxText) && textOf(plot, CPlot::StatMinText));
        QCOMPARE(textOf(plot, CPlot::StatMaxText)->text(), max);
        QCOMPARE(textOf(plot, CPlot::StatMinText)->text(), min);
        QCOMPARE(textOf(plot, CPlot::StatAvgText)->text(), avg);
    }

    // The statistics table names the light columns and fills them with lux.
    void statisticsTable()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        QCOMPARE(f.add(lightRecording()), 0);
        QList<int> selection{0};
        f.app.table->FillGraphTableStat(&f.table, &selection);
        QCOMPARE(f.header(), (QStringList{"#", "Max.T.°C", "Min.T.°C", "Avg.T.°C", "MKT°C", "Max.L.Lux", "Min.L.Lux",
                                          "Avg.L.Lux"}));
        QCOMPARE(f.cell(0, 5), QString("1234.00"));
        QCOMPARE(f.cell(0, 6), QString("10.00"));
        QCOMPARE(f.cell(0, 7), QString("397.25"));
    }

    // A humidity recording beside the light one: the titles name the last one's second
    // channel, the other keeps its unit in its cells and takes no part in the red and
    // blue marks, which no humidity earns against lux nor lux against humidity.
    void statisticsTableMixed_data()
    {
        QTest::addColumn<bool>("lightLast");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("humidityRow");  // Max., Min. and Avg. of the second channel
        QTest::addColumn<QStringList>("lightRow");
        QTest::newRow("light last") << true << "Max.L.Lux" << QStringList{"47.00%", "44.00%", "45.50%"}
                                    << QStringList{"1234.00", "10.00", "397.25"};
        QTest::newRow("humidity last") << false << "Max.H.%" << QStringList{"47.00", "44.00", "45.50"}
                                       << QStringList{"1234.00Lux", "10.00Lux", "397.25Lux"};
    }
    void statisticsTableMixed()
    {
        QFETCH(bool, lightLast);
        QFETCH(QString, title);
        QFETCH(QStringList, humidityRow);
        QFETCH(QStringList, lightRow);
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        LoggerVolume::Params h = TableFixture::recording("v7LcdMuH", {20, 21, 22, 23}, kTen, "H1");
        h.humidities = {45, 47, 44, 46};
        QCOMPARE(f.add(lightLast ? h : lightRecording()), 0);
        QCOMPARE(f.add(lightLast ? lightRecording() : h), 1);
        QList<int> selection{0, 1};
        f.app.table->FillGraphTableStat(&f.table, &selection);
        QCOMPARE(f.header().value(5), title);
        const int humidity = lightLast ? 0 : 1;
        const int light = 1 - humidity;
        QStringList cells[2];
        for (int c = 5; c <= 7; ++c) {
            cells[0] << f.cell(humidity, c);
            cells[1] << f.cell(light, c);
        }
        QCOMPARE(cells[0], humidityRow);
        QCOMPARE(cells[1], lightRow);
        // Red behind the titled kind's maximum, blue behind its minimum, nowhere else.
        const int titled = lightLast ? light : humidity;
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(f.table.item(r, 5)->data(Qt::BackgroundRole).isValid(), r == titled);
            QCOMPARE(f.table.item(r, 6)->data(Qt::BackgroundRole).isValid(), r == titled);
        }
        QCOMPARE(f.table.item(titled, 5)->background().color(), QColor(Qt::red));
        QCOMPARE(f.table.item(titled, 6)->background().color(), QColor(Qt::blue));
    }

    // The report's light curve stays inside its plot (92 up to 404) whatever the lux:
    // one sample a column or many, above the 240 lux of the scale or not.
    void reportCurve_data()
    {
        QTest::addColumn<QVector<double>>("lux");
        QTest::addColumn<double>("highest");
        QTest::newRow("one sample a column, 1234 lux") << QVector<double>{1234, 250, 95, 10} << 404.0;
        QTest::newRow("250 lux, above the scale") << QVector<double>{250, 250, 95, 10} << 404.0;
        QTest::newRow("room light") << QVector<double>(700, 400.0) << 404.0;
        QTest::newRow("within the scale") << QVector<double>{120, 60, 30, 0} << 92.0 + 156;
    }
    void reportCurve()
    {
        QFETCH(QVector<double>, lux);
        QFETCH(double, highest);
        TableFixture f;
        f.app.setting.pdfstatus = 0;
        f.app.setting.curveLog2PdfColor = QColor(255, 0, 255);
        LoggerVolume::Params p = lightRecording(lux);
        p.temperatures = QVector<double>(lux.size(), 21.0);
        p.capacityWords = 2 * lux.size();
        QCOMPARE(f.add(p), 0);
        tableListStruct rows = f.app.table->RecordingRows(0);
        CPdf pdf(&f.app);
        const QString path = testkit::home() + "/light-report.pdf";
        QVERIFY(pdf.Create_v7LcdMuFullPdf(&f.app.loggerList[0], &rows, path));
        const QByteArray page = pdfreadback::pageContents(path).value(0);
        QVERIFY2(page.contains("135 404 m\n135 92 l\n735 92 l\n"), page.constData());
        const QList<double> ys = strokedHeights(page, "1 0 1");
        QVERIFY(!ys.isEmpty());
        QCOMPARE(*std::max_element(ys.begin(), ys.end()), highest);
        QVERIFY(*std::min_element(ys.begin(), ys.end()) >= 92);
    }
};

BRELVANA_TEST(TestLightChannel)
#include "tst_lightchannel.moc"
