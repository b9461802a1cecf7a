// One recording's mean reads one figure wherever a person reads it: the graph's "Avg:"
// text, the statistics table beside it, the Data tab's summary, the report and the
// text export. The figure is the one the recording's header
// holds (the logger's own, or the alarm evaluation's where the driver evaluates the
// trip again), converted to Fahrenheit once and rounded once; a graph zoomed to part of
// the recording shows the mean of the samples in view, taken the same way.
#include "cpdf.h"
#include "cplot.h"
#include "meanfigures.h"
#include "numbertext.h"
#include "pdfreadback.h"
#include "tablefixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <qcustomplot.h>

Q_DECLARE_METATYPE(BoxVolume::Params)

namespace {
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A figure of the Data tab's summary.
QString statValue(const CTable& t, const QString& label)
{
    for (const specStruct& row : t.alarmStatRows) {
        if (row.label == label)
            return row.firstValues.value(0);
    }
    return "<no " + label + ">";
}

// The figure after a label on the report's page, as pdftotext reads it.
QString reportValue(const QString& report, const QString& label)
{
    const QRegularExpression after(QRegularExpression::escape(label) + "\\s+([-+]?[0-9]+\\.[0-9]+)");
    const QRegularExpressionMatch m = after.match(report);
    return m.hasMatch() ? m.captured(1) : "<no " + label + ">";
}

// A graph of the selection as the main window draws it, statistics shown.
struct Graph
{
    QCustomPlot widget;
    CPlot plot;
    Graph()
    {
        widget.setGeometry(0, 0, 800, 600);
        widget.show();
        widget.replot();
    }
    void draw(TableFixture& f, QList<int> selection)
    {
        f.app.setting.showStatistics = true;
        plot.UpdatePlot(&f.app.loggerList, &selection, &widget, &f.app.setting, true, false);
    }
    // The view from the first sample to sample last, statistics recomputed as the cursor does.
    void view(loggerStruct* rec, settingStruct* settings, double from, double to)
    {
        plot.visibleRange.setLeft(int(from));
        plot.visibleRange.setRight(int(to));
        plot.RecalculateStatistics(rec, &widget, settings, 0);
        plot.ShowStatistics(rec, &widget, settings, 0, true);
    }
    QString average() const
    {
        const auto* text = static_cast<QCPItemText*>(plot.statItems[CPlot::StatAvgText]);
        return text ? text->text() : QString("<no text>");
    }
    double line() const
    {
        const auto* line = static_cast<QCPItemLine*>(plot.statItems[CPlot::StatAvgLine]);
        return line ? line->start->coords().y() : -1e9;
    }
};

int addModel(TableFixture& f, const QString& model, const QVector<double>& temperatures)
{
    if (model == "uKeg") {
        BoxVolume::Params p;
        p.start = kTen;
        p.internal = temperatures;
        p.external = QVector<double>(temperatures.size(), 5.0);
        return f.addBox(p);
    }
    return f.addAny(TableFixture::recording(model, temperatures, kTen, "Z1"));
}
}  // namespace

class TestMeanFigures : public QObject
{
    Q_OBJECT
private slots:
    // Model x unit x a mean that the sample doubles would round another way than the
    // header's hundredths: the one figure in the graph, the statistics table, the Data
    // tab, the report and the text export.
    void oneFigureEverywhere_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QVector<double>>("temperatures");
        QTest::addColumn<QString>("figure");  // as the graph and the statistics table print it
        // Every header holds its mean in hundredths of a degree C; the samples' own mean
        // would print another figure in each row.
        // -0.005, which the samples' mean prints -0.01.
        const QVector<double> belowZero{0.00, -0.01, 0.00, -0.01};
        // 20.025, which the samples' mean prints 20.03.
        const QVector<double> half{20.02, 20.03, 20.02, 20.03};
        // -17.785 C, whose samples shown in F have the mean -0.013 F.
        const QVector<double> nearZeroF{-17.78, -17.79, -17.78, -17.79};
        const QStringList models{"v7LcdMu", "v7Mu", "v7Lcd", "uKeg"};
        for (const QString& model : models) {
            QTest::addRow("%s C, mean just below zero", qPrintable(model)) << model << true << belowZero << "0.00";
            QTest::addRow("%s C, mean at .xx5", qPrintable(model)) << model << true << half << "20.02";
            QTest::addRow("%s F, mean just below zero", qPrintable(model)) << model << false << nearZeroF << "0.00";
            QTest::addRow("%s F, mean at .xx5", qPrintable(model)) << model << false << half << "68.04";
        }
    }
    void oneFigureEverywhere()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(QVector<double>, temperatures);
        QFETCH(QString, figure);
        const QString unit = celsius ? "°C" : "°F";
        // The summary, the report and the export write the figure signed.
        const QString signedFigure = (figure.startsWith('-') ? "" : "+") + figure;

        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.modeCelsius = celsius;
        f.app.setting.showStatisticsTable = true;
        f.app.setting.automtion = AutoSaveTxt | AutoSavePdf;
        f.app.setting.dataStatus = DataStatistics | DataData;
        QVERIFY(addModel(f, model, temperatures) >= 0);

        Graph g;
        g.draw(f, {0});
        QCOMPARE(g.average(), "Avg: " + figure + unit);
        QCOMPARE(NumberText::fixed(g.line(), 2), figure);
        // The graph's view over every sample, as the cursor recomputes it: the same.
        loggerStruct& rec = f.app.loggerList[0];
        g.view(&rec, &f.app.setting, rec.xData[0].first(), rec.xData[0].last());
        QCOMPARE(g.average(), "Avg: " + figure + unit);

        QList<int> selection{0};
        f.app.table->FillGraphTableStat(&f.table, &selection);
        QCOMPARE(f.cell(0, 3), figure);

        f.fill({0});
        QCOMPARE(statValue(*f.app.table, "Average Temperature:"), signedFigure + unit);

        QString txt, pdf;
        QVERIFY(f.saveOneTxtAndPdf(home.path(), &txt, &pdf));
        const QString report = pdfreadback::text(pdf);
        QCOMPARE(reportValue(report, "Average Temperature:"), signedFigure);
        // The export's header lines hold no mean of their own: none that differs.
        const QString text = QString::fromUtf8(readAll(txt));
        QVERIFY2(!text.contains("Average") || text.contains(signedFigure + unit), qPrintable(text.left(400)));
    }

    // Zoomed to part of the recording the graph and the table show the mean of the
    // samples in view, taken as the header's is (hundredths, error marks left out, cut
    // toward zero); back over every sample, or decoded again, the recording's own figure.
    void viewOfPart_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QVector<double>>("samples");
        QTest::addColumn<QString>("view");   // samples 0 to 2
        QTest::addColumn<QString>("whole");  // all four
        const QVector<double> nearZero{0.01, -0.01, -0.01, 40.00};
        // The view's -0.0033 is 0.00, not -0.00.
        QTest::newRow("Celsius") << true << nearZero << "0.00" << "9.99";
        // In F the samples shown have the mean 31.994 F; their hundredths of a degree C
        // the mean 0.
        QTest::newRow("Fahrenheit") << false << nearZero << "32.00" << "49.98";
        // A word 0x8000 is a sensor's error mark: no temperature, in no mean.
        QTest::newRow("an error mark in view") << true << QVector<double>{20.00, -327.68, 20.02, 30.00} << "20.01"
                                               << "23.34";
        // 5 / 3 and -5 / 3 hundredths: cut toward zero, not rounded.
        QTest::newRow("a mean cut toward zero") << true << QVector<double>{0.02, 0.02, 0.01, 40.00} << "0.01" << "10.01";
        QTest::newRow("a negative mean cut toward zero") << true << QVector<double>{-0.02, -0.02, -0.01, 40.00}
                                                         << "-0.01" << "9.98";
    }
    void viewOfPart()
    {
        QFETCH(bool, celsius);
        QFETCH(QVector<double>, samples);
        QFETCH(QString, view);
        QFETCH(QString, whole);
        TableFixture f;
        f.app.setting.modeCelsius = celsius;
        f.app.setting.showStatisticsTable = true;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", samples, kTen)) >= 0);
        Graph g;
        g.draw(f, {0});
        loggerStruct& rec = f.app.loggerList[0];
        const QList<double> x = rec.xData[0];
        QList<int> selection{0};
        auto table = [&] {
            f.app.table->FillGraphTableStat(&f.table, &selection);
            return f.cell(0, 3);
        };
        const QString unit = celsius ? "°C" : "°F";
        QCOMPARE(g.average(), "Avg: " + whole + unit);

        g.view(&rec, &f.app.setting, x[0], x[2]);
        QCOMPARE(g.average(), "Avg: " + view + unit);
        QCOMPARE(table(), view);

        g.view(&rec, &f.app.setting, x[0] - 60, x[3] + 60);
        QCOMPARE(g.average(), "Avg: " + whole + unit);
        QCOMPARE(table(), whole);

        // Zoomed again, then decoded again: the new series' own figure.
        g.view(&rec, &f.app.setting, x[0], x[2]);
        QCOMPARE(table(), view);
        rec.m_v7LcdMu->FillData(&rec, false);
        QCOMPARE(table(), whole);
    }

    // Every figure a header can hold prints the same digits signed (summary, reports,
    // export) and unsigned (graph, statistics table), in each unit.
    void everyHundredthOneText_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    void everyHundredthOneText()
    {
        QFETCH(bool, celsius);
        CMainApp app;
        app.setting.modeCelsius = celsius;
        CPdf pdf(&app);
        for (int h = -32768; h <= 32767; ++h) {
            const QString shown = NumberText::fixed(NumberText::fromHundredths(h, !celsius), 2);
            const QString temperature = pdf.FormatTempToString(qint16(h));
            QCOMPARE(temperature, (shown.startsWith('-') ? "" : "+") + shown);
            if (celsius)
                QCOMPARE(pdf.FormatHumToString(qint16(h)), temperature);
        }
    }
};

BRELVANA_TEST(TestMeanFigures)
#include "tst_meanfigures.moc"
