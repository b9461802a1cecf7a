#include "plotfixture.h"

#include <QFontMetrics>

namespace {
// Maximum 25.37 at 14:05:10 (sample 5), minimum 19.80 (sample 2), average 21.08.
LoggerVolume::Params known(const QString& model = "v7LcdMu")
{
    LoggerVolume::Params p = PlotFixture::temperatures({20.00, 20.50, 19.80, 20.10, 20.30, 25.37, 20.60, 21.97}, model);
    p.start = QDateTime(QDate(2024, 3, 15), QTime(14, 0, 10));
    return p;
}

QCPItemText* textOf(CPlot& plot, CPlot::StatItem slot) { return static_cast<QCPItemText*>(plot.statItems[slot]); }
QCPItemCurve* curveOf(CPlot& plot, CPlot::StatItem slot) { return static_cast<QCPItemCurve*>(plot.statItems[slot]); }

// Shows the visible range [from, to] of the x axis, as a zoom does.
void zoom(PlotFixture& f, double from, double to)
{
    f.widget.xAxis->setRange(from, to);
}
}  // namespace

// Statistics texts and the statistics of the visible range.
class TestPlotStatistics : public QObject
{
    Q_OBJECT
private slots:
    void textsOfTheRecording_data()
    {
        QTest::addColumn<bool>("legend");
        QTest::addColumn<double>("avgX");
        QTest::addColumn<double>("maxX");
        QTest::newRow("legend shown") << true << 0.35 << 0.6;
        QTest::newRow("legend hidden") << false << 0.45 << 0.85;
    }
    void textsOfTheRecording()
    {
        QFETCH(bool, legend);
        QFETCH(double, avgX);
        QFETCH(double, maxX);
        PlotFixture f;
        f.settings.showStatistics = true;
        f.settings.showLegends = legend;
        QVERIFY(f.add(known()) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        QCPItemText* max = textOf(plot, CPlot::StatMaxText);
        QCPItemText* min = textOf(plot, CPlot::StatMinText);
        QCPItemText* avg = textOf(plot, CPlot::StatAvgText);
        QVERIFY(max && min && avg);
        QCOMPARE(max->text(), QString("Max:14:05:10 25.37°C"));
        QCOMPARE(min->text(), QString("Min:14:02:10 19.80°C"));
        QCOMPARE(avg->text(), QString("Avg: 21.08°C"));
        // One row at the top, or under the legend where it stands there (textsClearOfTheLegend).
        QCOMPARE(min->position->coords().x(), 0.0);
        QCOMPARE(avg->position->coords().x(), avgX);
        // At its place, or pulled in as far as it must to end inside the axes.
        const double axesWidth = f.widget.axisRect()->rect().width();
        const double maxWidth = QFontMetrics(max->font()).boundingRect(0, 0, 0, 0, Qt::TextDontClip | max->textAlignment(), max->text()).width() +
                                max->padding().left() + max->padding().right();
        QCOMPARE(max->position->coords().x(), qMin(maxX, 1.0 - maxWidth / axesWidth));
        QCOMPARE(avg->position->coords().y(), min->position->coords().y());
        QCOMPARE(max->position->coords().y(), min->position->coords().y());
        if (!legend)
            QCOMPARE(min->position->coords().y(), 0.0);
        QCOMPARE(max->position->type(), QCPItemPosition::ptAxisRectRatio);
        // Each tail is a bar under its own text, 0.6 of that text's width.
        for (auto pair : {qMakePair(CPlot::StatMaxText, CPlot::StatMaxArrow), qMakePair(CPlot::StatMinText, CPlot::StatMinArrow),
                          qMakePair(CPlot::StatAvgText, CPlot::StatAvgArrow)}) {
            QCPItemText* text = textOf(plot, pair.first);
            QCPItemCurve* arrow = curveOf(plot, pair.second);
            QVERIFY(arrow);
            QCOMPARE(arrow->tail().style(), QCPLineEnding::esBar);
            QCOMPARE(arrow->tail().width(), 0.6 * QFontMetrics(text->font()).boundingRect(text->text()).width());
            QCOMPARE(arrow->head().style(), QCPLineEnding::esSpikeArrow);
            QCOMPARE(arrow->start->parentAnchor(), text->bottom);
            QCOMPARE(arrow->startDir->coords(), QPointF(0, 40));
            QCOMPARE(arrow->endDir->coords(), QPointF(0, -40));
        }
        const loggerStruct& r = f.recordings[0];
        QCOMPARE(curveOf(plot, CPlot::StatMaxArrow)->end->coords(), QPointF(r.xData[0][5], 25.37));
        QCPItemLine* line = static_cast<QCPItemLine*>(plot.statItems[CPlot::StatAvgLine]);
        QCOMPARE(line->pen().style(), Qt::DotLine);
        QVERIFY(qAbs(line->start->coords().y() - 21.08) < 1e-9);
    }

    // The texts never cover one another nor leave the axes, and the extreme recorded
    // first stands on the left, so that no two arrows cross, on a wide graph and on one
    // as narrow as a small screen leaves it.
    void textsApartArrowsUncrossed_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("legend");
        const QVector<double> minFirst{20.00, 20.50, 19.80, 20.10, 20.30, 25.37, 20.60, 21.97};
        const QVector<double> maxFirst{-16.5, -17.0, -18.0, -18.5, -19.0, -19.5, -19.0, -18.0};
        QTest::newRow("minimum first, wide") << minFirst << 800 << false;
        QTest::newRow("maximum first, wide") << maxFirst << 800 << false;
        QTest::newRow("maximum first, narrow") << maxFirst << 520 << false;
        QTest::newRow("maximum first, narrow, legend") << maxFirst << 520 << true;
        QTest::newRow("minimum first, very narrow") << minFirst << 360 << true;
    }
    void textsApartArrowsUncrossed()
    {
        QFETCH(QVector<double>, values);
        QFETCH(int, width);
        QFETCH(bool, legend);
        PlotFixture f;
        f.widget.resize(width, 400);
        f.settings.showStatistics = true;
        f.settings.showLegends = legend;
        LoggerVolume::Params p = PlotFixture::temperatures(values);
        p.start = QDateTime(QDate(2024, 3, 15), QTime(14, 0, 10));
        QVERIFY(f.add(p) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        f.widget.replot();
        const QRectF axes = f.widget.axisRect()->rect();
        struct Shown
        {
            QString text;
            QRectF box;
            double points;  // where its arrow ends
        };
        QList<Shown> shown;
        for (auto slot : {qMakePair(CPlot::StatMinText, CPlot::StatMinArrow), qMakePair(CPlot::StatAvgText, CPlot::StatAvgArrow),
                          qMakePair(CPlot::StatMaxText, CPlot::StatMaxArrow)}) {
            QCPItemText* text = textOf(plot, slot.first);
            QCPItemCurve* arrow = curveOf(plot, slot.second);
            QVERIFY(text && arrow);
            const QRectF box(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
            QVERIFY2(axes.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box), qPrintable(text->text()));
            shown.append({text->text(), box, arrow->end->pixelPosition().x()});
        }
        for (int i = 0; i < shown.size(); ++i)
            for (int j = 0; j < shown.size(); ++j) {
                if (i == j)
                    continue;
                QVERIFY2(i > j || !shown[i].box.intersects(shown[j].box), qPrintable(shown[i].text + " over " + shown[j].text));
                if (qAbs(shown[i].box.top() - shown[j].box.top()) < 0.5 && shown[i].box.left() < shown[j].box.left())
                    QVERIFY2(shown[i].points <= shown[j].points, qPrintable(shown[i].text + " crosses " + shown[j].text));
            }
        // The first row at the top of the axes, where no legend is in the way.
        if (!legend)
            QCOMPARE(qMin(shown[0].box.top(), qMin(shown[1].box.top(), shown[2].box.top())), axes.top());
    }

    // The legend never lies over the statistics texts: where it stands in their row they
    // go under it, elsewhere they keep the top of the axes.
    void textsClearOfTheLegend_data()
    {
        QTest::addColumn<QRectF>("legendAt");  // in axis-rectangle fractions
        QTest::addColumn<bool>("moved");
        QTest::newRow("legend at the top, middle") << QRectF(0.4, 0.0, 0.3, 0.2) << true;
        QTest::newRow("legend at the top right") << QRectF(0.7, 0.0, 0.3, 0.2) << true;
        QTest::newRow("legend at the bottom") << QRectF(0.6, 0.75, 0.3, 0.2) << false;
    }
    void textsClearOfTheLegend()
    {
        QFETCH(QRectF, legendAt);
        QFETCH(bool, moved);
        PlotFixture f;
        f.widget.resize(900, 500);
        f.settings.showStatistics = true;
        f.settings.showLegends = true;
        f.settings.plotLegendPosition = legendAt;
        f.settings.plotLegendPositionApplied = false;
        QVERIFY(f.add(known()) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        f.widget.replot();
        const QRect legend = f.widget.legend->outerRect();
        QVERIFY(legend.isValid());
        for (CPlot::StatItem slot : {CPlot::StatMaxText, CPlot::StatMinText, CPlot::StatAvgText}) {
            QCPItemText* text = textOf(plot, slot);
            QVERIFY(text);
            const QRectF at(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
            QVERIFY2(!at.intersects(legend), qPrintable(text->text()));
            QCOMPARE(text->position->coords().y() > 0, moved);
        }
    }

    void humidityChannel()
    {
        PlotFixture f;
        LoggerVolume::Params p;
        p.model = p.label = "v7LcdMuH";
        p.start = QDateTime(QDate(2024, 3, 15), QTime(14, 0, 10));
        p.temperatures = {21.0, 22.0, 23.0, 22.5, 21.5, 21.0};
        p.humidities = {50.0, 51.0, 52.0, 53.0, 49.0, 54.2};
        QVERIFY(f.add(p) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        plot.ShowStatistics(&f.recordings[0], &f.widget, &f.settings, 1, true);
        QCOMPARE(textOf(plot, CPlot::StatMaxText)->text(), QString("Max:14:05:10 54.20%R.H."));
        QCOMPARE(textOf(plot, CPlot::StatMinText)->text(), QString("Min:14:04:10 49.00%R.H."));
        QCOMPARE(f.widget.itemCount(), int(CPlot::StatCount));
    }

    // Zooming and moving the cursor puts the extremes and the average of the view.
    void zoomRecomputes()
    {
        PlotFixture f;
        f.settings.showStatistics = true;
        QVERIFY(f.add(known()) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        const QList<double> x = f.recordings[0].xData[0];
        zoom(f, x[0] - 1, x[3] + 1);  // samples 0 to 3
        QVERIFY(plot.statRefresh);
        QList<int> selection{0};
        plot.UpdateCursor(f.pixel(x[1], 20.5), &f.widget, &f.recordings, &selection, &f.settings);
        QVERIFY(!plot.statRefresh);
        const loggerStruct& r = f.recordings[0];
        QCOMPARE(r.indexMaxTemp, 1);
        QCOMPARE(r.indexMinTemp, 2);
        QCOMPARE(r.maxTemp, 20.50);
        QVERIFY(qAbs(r.avgTemp - (20.00 + 20.50 + 19.80 + 20.10) / 4) < 1e-9);
        QCOMPARE(textOf(plot, CPlot::StatMaxText)->text(), QString("Max:14:01:10 20.50°C"));
        QCOMPARE(textOf(plot, CPlot::StatAvgText)->text(), QString("Avg: 20.10°C"));
        // Only the new statistics items and the cursor remain.
        QCOMPARE(f.widget.itemCount(), int(CPlot::StatCount) + 2);
    }

    // Missing samples in the view are no measurements.
    void missingSamplesLeftOut()
    {
        PlotFixture f;
        LoggerVolume::Params p = PlotFixture::temperatures({}, "v7LcdMuC");
        p.rawWords = {2000, 0x8000, 2200};
        QVERIFY(f.add(p) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        loggerStruct& r = f.recordings[0];
        QCOMPARE(r.yData[0][1], -327.68);
        plot.visibleRange.setLeft(int(r.xData[0].first()));
        plot.visibleRange.setRight(int(r.xData[0].last()));
        plot.RecalculateStatistics(&r, &f.widget, &f.settings, 0);
        QCOMPARE(r.minTemp, 20.0);
        QCOMPARE(r.indexMinTemp, 0);
        QCOMPARE(r.avgTemp, 21.0);
        QVERIFY2(r.mktTemp > 21.0 && r.mktTemp < 21.1, qPrintable(QString::number(r.mktTemp)));
    }

    // In Fahrenheit the extremes are stored in degrees C as the drivers keep them; the
    // average and the MKT in the display unit; a view without samples changes nothing.
    void fahrenheitAndEmptyView()
    {
        PlotFixture f;
        f.settings.modeCelsius = false;
        QVERIFY(f.add(known()) >= 0);
        CPlot plot;
        f.draw(plot, {0});
        loggerStruct& r = f.recordings[0];
        plot.visibleRange.setLeft(int(r.xData[0].first()));
        plot.visibleRange.setRight(int(r.xData[0].last()));
        plot.RecalculateStatistics(&r, &f.widget, &f.settings, 0);
        QVERIFY(qAbs(r.maxTemp - 25.37) < 1e-9);
        QVERIFY(qAbs(r.minTemp - 19.80) < 1e-9);
        QVERIFY(qAbs(r.avgTemp - (21.08 * 9 / 5 + 32)) < 1e-9);
        // MKT of the eight samples at 83.1447 kJ/mol, R 8.3144, worked out apart.
        QVERIFY2(qAbs(r.mktTemp - 70.2705225) < 1e-6, qPrintable(QString::number(r.mktTemp, 'f', 9)));
        plot.ShowStatistics(&r, &f.widget, &f.settings, 0, true);
        QCOMPARE(textOf(plot, CPlot::StatMaxText)->text(), QString("Max:14:05:10 77.67°F"));

        const double mkt = r.mktTemp;
        plot.visibleRange.setLeft(int(r.xData[0].last()) + 10);
        plot.visibleRange.setRight(int(r.xData[0].last()) + 1000);
        plot.RecalculateStatistics(&r, &f.widget, &f.settings, 0);
        QCOMPARE(r.indexMaxTemp, 5);
        QCOMPARE(r.mktTemp, mkt);
        QVERIFY(!std::isnan(r.avgTemp));
    }

    // Samples less than a second apart: the recalculation leaves the figures.
    void subSecondStepLeavesFigures()
    {
        PlotFixture f;
        QVERIFY(f.add(known()) >= 0);
        loggerStruct& r = f.recordings[0];
        r.xData[0][1] = r.xData[0][0] + 0.5;
        const double avg = r.avgTemp;
        CPlot plot;
        plot.visibleRange = QRect(QPoint(0, 100), QPoint(2000000000, -100));
        plot.RecalculateStatistics(&r, &f.widget, &f.settings, 0);
        QCOMPARE(r.avgTemp, avg);
    }
};

BRELVANA_TEST(TestPlotStatistics)
#include "tst_plotstatistics.moc"
