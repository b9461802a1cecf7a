// A value that rounds to zero reads without a sign wherever a person reads it: the
// graph's statistics, the statistics table, the Data tab, the text export and the report.
#include "numbertext.h"
#include "pdfreadback.h"
#include "settingstruct.h"
#include "plotfixture.h"
#include "tableexport.h"
#include "tablefixture.h"
#include "valuetexts.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace {
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));

// The cast is unchecked, so the slot asked for must hold a text item. A slot without an item gives
// null, which callers have to test before they read the text.
QCPItemText* textOf(CPlot& plot, CPlot::StatItem slot) { return static_cast<QCPItemText*>(plot.statItems[slot]); }

// A file that cannot be opened reads as a marker text, so a check for expected content fails and
// prints that marker.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
}  // namespace

class TestZeroSign : public QObject
{
    Q_OBJECT
private slots:
    void numberTexts_data()
    {
        // The two expected columns differ by padding only: "%5.2f" fills up to five characters, so
        // 0.00 gets a leading blank while -0.01 already takes up all five.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("fixed");    // the Data tab's and the exports' "%5.2f"
        QTest::addColumn<QString>("decimals"); // the graph's and the statistics table's
        QTest::newRow("minus zero") << -0.0 << " 0.00" << "0.00";
        QTest::newRow("a thousandth below zero") << -0.001 << " 0.00" << "0.00";
        // The sign goes only when the rounded text is zero: -0.0049 prints as 0.00, while -0.01 in
        // the next row keeps its minus.
        QTest::newRow("just short of half a hundredth") << -0.0049 << " 0.00" << "0.00";
        QTest::newRow("a hundredth below zero") << -0.01 << "-0.01" << "-0.01";
        // -17.78 * 9 / 5 is -32.004, and adding 32 leaves -0.004, which two decimals would print
        // as -0.00.
        QTest::newRow("-17.78 C in F") << (-17.78 * 9 / 5 + 32) << " 0.00" << "0.00";
        QTest::newRow("a thousandth above zero") << 0.001 << " 0.00" << "0.00";
        // Rounding drops the thousandth but the result is not zero, so the minus has to stay.
        QTest::newRow("below minus one") << -1.001 << "-1.00" << "-1.00";
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, fixed);
        QFETCH(QString, decimals);
        QCOMPARE(ValueTexts::fixed(value), fixed);
        QCOMPARE(NumberText::fixed(value, 2), decimals);
    }

    // The recording's extremes and mean in the graph's texts and the statistics table.
    void graphAndStatisticsTable_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QVector<double>>("temperatures");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("average");
        // The mean is (0.01 - 0.01 - 0.01) / 3 = -0.0033, so only the average loses its sign and
        // the minimum keeps its own.
        QTest::newRow("a mean of -0.0033 C") << true << QVector<double>{0.01, -0.01, -0.01} << "0.01" << "-0.01" << "0.00";
        // Each sample converts to -0.004 F, so the maximum, the minimum and the average all round
        // to zero.
        QTest::newRow("-17.78 C in F") << false << QVector<double>{-17.78, -17.78, -17.78} << "0.00" << "0.00" << "0.00";
        // The samples' mean is -0.01 F; the recording's own mean, -17.78 C, prints 0.00 F
        // as its summary and report print it.
        QTest::newRow("-17.78 and -17.79 C in F")
            << false << QVector<double>{-17.78, -17.79, -17.78} << "0.00" << "-0.02" << "0.00";
    }
    void graphAndStatisticsTable()
    {
        QFETCH(bool, celsius);
        QFETCH(QVector<double>, temperatures);
        QFETCH(QString, maximum);
        QFETCH(QString, minimum);
        QFETCH(QString, average);
        const QString unit = celsius ? "°C" : "°F";
        PlotFixture p;
        p.settings.modeCelsius = celsius;
        p.settings.showStatistics = true;
        QVERIFY(p.add(PlotFixture::temperatures(temperatures)) >= 0);
        CPlot plot;
        p.draw(plot, {0});
        QVERIFY(textOf(plot, CPlot::StatMaxText) && textOf(plot, CPlot::StatMinText) && textOf(plot, CPlot::StatAvgText));
        // The blank before the number matters: "-0.00" also ends with "0.00", so without it a
        // signed zero would pass.
        QVERIFY2(textOf(plot, CPlot::StatMaxText)->text().endsWith(" " + maximum + unit),
                 qPrintable(textOf(plot, CPlot::StatMaxText)->text()));
        QVERIFY2(textOf(plot, CPlot::StatMinText)->text().endsWith(" " + minimum + unit),
                 qPrintable(textOf(plot, CPlot::StatMinText)->text()));
        QCOMPARE(textOf(plot, CPlot::StatAvgText)->text(), "Avg: " + average + unit);

        // The same samples go through the table's own path, since the graph and the statistics
        // table are filled by separate calls.
        TableFixture t;
        t.app.setting.modeCelsius = celsius;
        t.app.setting.showStatisticsTable = true;
        QVERIFY(t.add(TableFixture::recording("v7LcdMu", temperatures, kTen)) >= 0);
        t.fill({0});
        QList<int> selection{0};
        t.app.table->FillGraphTableStat(&t.table, &selection);
        // Columns 1 to 3 are read in the order maximum, minimum, average, which the expected list
        // has to follow.
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << t.cell(0, c);
        QCOMPARE(cells, (QStringList{maximum, minimum, average}));
    }

    // -17.78 C shown in F: the Data tab's cell, the summary, the text export and the
    // report's data page read 0.00 without a sign.
    void dataTabExportAndReport()
    {
        TableFixture f;
        QTemporaryDir home;
        f.app.setting.HomePath = home.path();
        f.app.setting.modeCelsius = false;
        f.app.setting.automtion = AutoSaveTxt | AutoSavePdf;
        f.app.setting.pdfstatus = PdfAddData;
        f.app.setting.dataStatus = DataData | DataStatistics;
        // The 21.0 in the middle lifts the maximum well away from zero, so the near-zero value is
        // the recording's minimum and appears in its first and third rows.
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {-17.78, 21.0, -17.78}, kTen, "Z1")) >= 0);
        f.fill({0});
        QStringList values;
        for (int r = 0; r < f.table.rowCount(); ++r) {
            // Rows are picked by elapsed time, not by index, so other rows in the table do not
            // matter. The comparison below also fails if either time is absent.
            if (f.cell(r, 1) == "000 00:00:00" || f.cell(r, 1) == "000 00:02:00")
                values << f.cell(r, 3);
        }
        QCOMPARE(values, (QStringList{" 0.00", " 0.00"}));
        const CTable& t = *f.app.table;
        for (const specStruct& row : t.alarmStatRows) {
            if (row.label == "Minimum Temperature:")
                QCOMPARE(row.firstValues.value(0), QString("+0.00°F"));
        }
        // One call writes both files and hands back their paths, which depend on the home folder
        // and the automation flags set above.
        QString txt, pdf;
        QVERIFY(f.saveOneTxtAndPdf(home.path(), &txt, &pdf));
        const QByteArray text = readAll(txt);
        // The expected line is looked for first, because a missing or empty file would also
        // contain no "-0.00".
        QVERIFY2(text.contains("1\t000 00:00:00\t15/03/2024\t10:00:00\t 0.00\t"), text.constData());
        QVERIFY(!text.contains("-0.00"));
        const QString report = pdfreadback::text(pdf);
        // The absence check on the next line would pass on an empty text, so something the report
        // must contain is looked for first.
        QVERIFY(report.contains("00003"));
        QVERIFY2(!report.contains("-0.00"), qPrintable(report));
    }
};

BRELVANA_TEST(TestZeroSign)
#include "tst_zerosign.moc"
