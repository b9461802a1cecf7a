/*
 * Fills plain table widgets from a CCalReport whose set-point areas are written by hand, and reads
 * back text, colours and flags. Temperature and humidity follow one pattern: one table row for
 * each area and, for a recording marked as found, one as-found entry for each area. Flags also
 * travel the other way, from a ticked box through itemChanged into the report, and back into the
 * table by a new fill. The accuracies come from a settings struct that is reset before each test
 * or data row, as some tests change it.
 */
#include "brelvanatest.h"
#include "ccalreport.h"
#include "loggerstruct.h"
#include "settingstruct.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>
#include <cmath>

namespace {

// The error is stored without a sign, while the table shows reference minus logger. Tests
// overwrite err or the adjusted fields where a case needs values that do not follow from the two
// means.
calAreaStruct area(double refMean, double loggerMean, int points = 10)
{
    calAreaStruct a;
    a.refMean = refMean;
    a.loggerMean = loggerMean;
    a.err = qAbs(refMean - loggerMean);
    a.refNbPoints = points;
    return a;
}

// Written out here and not taken from the report, so a changed colour there fails the tests.
const QColor kGreen(200, 255, 200);
const QColor kOrange(255, 240, 200);
const QColor kRed(255, 200, 200);

}  // namespace

// The set-point tables: cells, colours by accuracy, the take-part flags and the
// as-found rows.
class TestCalRepTable : public QObject
{
    Q_OBJECT

    settingStruct s;

private slots:
    void init()
    {
        s = settingStruct();
        s.calRepAccuracy = 0.3;
        s.calRepAccuracyHum = 2.0;
    }

    void colours_data()
    {
        QTest::addColumn<double>("err");  // set point 20.000, logger below it
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QColor>("background");  // invalid: the table's own look
        // With an accuracy of 0.3, orange begins at nine tenths of it, 0.27, and includes 0.3
        // itself: 0.26 is green, 0.28 orange, 0.31 red.
        QTest::newRow("err 0.1") << 0.1 << true << kGreen;
        QTest::newRow("err 0.26") << 0.26 << true << kGreen;
        QTest::newRow("err 0.28") << 0.28 << true << kOrange;
        QTest::newRow("err 0.3") << 0.3 << true << kOrange;
        QTest::newRow("err 0.31") << 0.31 << true << kRed;
        // The logger mean becomes 20.0 - 20.0 = 0, so the logger cell reads 0.000 and the error
        // cell 20.000, far beyond 0.3.
        QTest::newRow("unstable logger, set point as err") << 20.0 << true << kRed;
        QTest::newRow("unchecked, err 0.31") << 0.31 << false << QColor();
        QTest::newRow("unchecked, err 0.1") << 0.1 << false << QColor();
    }
    void colours()
    {
        QFETCH(double, err);
        QFETCH(bool, checked);
        QFETCH(QColor, background);
        CCalReport r;
        const double loggerMean = 20.0 - err;
        r.calArea = {area(20.0, loggerMean)};
        // Subtracting 20.0 - err from 20.0 need not give err back exactly in binary, so the exact
        // figure replaces the computed one.
        r.calArea[0].err = err;
        // Set before the fill, which uses the flag for both the check mark and the colour.
        r.calAreaEnable[0] = checked;
        loggerStruct rec;
        QTableWidget table;
        r.UpdateTable(&rec, &table, &s);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.columnCount(), 5);
        for (int c = 0; c < 5; ++c) {
            const QTableWidgetItem* cell = table.item(0, c);
            QVERIFY(cell);
            if (background.isValid()) {
                QCOMPARE(cell->background().color(), background);
                QCOMPARE(cell->foreground().color(), QColor(128, 128, 128));
            } else {
                // An unchecked row must have no brush at all; even a white one would fail here.
                QCOMPARE(cell->background().style(), Qt::NoBrush);
            }
        }
        QCOMPARE(table.item(0, 0)->checkState(), checked ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(table.item(0, 1)->text(), QString("20.000"));
        QCOMPARE(table.item(0, 2)->text(), QString::number(loggerMean, 'f', 3));
        QCOMPARE(table.item(0, 3)->text(), QString::number(20.0 - loggerMean, 'f', 3));
        QCOMPARE(table.item(0, 4)->text(), QString("10"));
    }

    // A set point is judged on the error the table shows: 1.5 against 1.8 is 0.300 to
    // three decimals (0.30000000000000027 in binary) and so at an accuracy of 0.3, in
    // both tables and after an adjustment alike.
    void coloursOnTheValueShown_data()
    {
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("logger");
        QTest::addColumn<double>("accuracy");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("adjusted");
        QTest::addColumn<QString>("error");  // as shown
        QTest::addColumn<QColor>("background");
        // Row names give reference, logger and accuracy. A logger above its reference shows a
        // negative error, but the colour goes by size alone: -0.300 and 0.300 are both orange.
        QTest::newRow("1.5 / 1.8 / 0.3 orange") << 1.5 << 1.8 << 0.3 << false << false << "-0.300" << kOrange;
        QTest::newRow("1.5 / 1.81 / 0.3 red") << 1.5 << 1.81 << 0.3 << false << false << "-0.310" << kRed;
        QTest::newRow("1.5 / 1.6 / 0.3 green") << 1.5 << 1.6 << 0.3 << false << false << "-0.100" << kGreen;
        QTest::newRow("1.8 / 1.5 / 0.3 orange") << 1.8 << 1.5 << 0.3 << false << false << "0.300" << kOrange;
        QTest::newRow("0.1 / 0.37 / 0.3 orange at 0.27") << 0.1 << 0.37 << 0.3 << false << false << "-0.270" << kOrange;
        QTest::newRow("adjusted 1.5 / 1.8 / 0.3 orange") << 1.5 << 1.8 << 0.3 << false << true << "-0.300" << kOrange;
        QTest::newRow("humidity 50.1 / 52.1 / 2 orange") << 50.1 << 52.1 << 2.0 << true << false << "-2.000" << kOrange;
        QTest::newRow("humidity 50.1 / 52.11 / 2 red") << 50.1 << 52.11 << 2.0 << true << false << "-2.010" << kRed;
    }
    void coloursOnTheValueShown()
    {
        QFETCH(double, reference);
        QFETCH(double, logger);
        QFETCH(double, accuracy);
        QFETCH(bool, humidity);
        QFETCH(bool, adjusted);
        QFETCH(QString, error);
        QFETCH(QColor, background);
        CCalReport r;
        calAreaStruct a = area(reference, adjusted ? 0.0 : logger);
        if (adjusted) {
            // The logger value moves to loggerAdj, and the mean of 0 and the error of 5.0 are
            // decoys: a fill that used them would show 1.500 and turn red instead of orange.
            a.adjusted = true;
            a.loggerAdj = logger;
            a.newErr = std::fabs(reference - logger);
            a.err = 5.0;
        }
        (humidity ? r.calAreaHum : r.calArea) = {a};
        (humidity ? s.calRepAccuracyHum : s.calRepAccuracy) = accuracy;
        loggerStruct rec;
        QTableWidget table;
        if (humidity)
            r.UpdateTableHum(&rec, &table, &s);
        else
            r.UpdateTable(&rec, &table, &s);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.item(0, 3)->text(), error);
        for (int c = 0; c < 5; ++c)
            QCOMPARE(table.item(0, c)->background().color(), background);
    }

    // Values that round to zero read "0.000", never "-0.000"; below zero by a
    // thousandth they keep their sign.
    void negativeZeroIsZero_data()
    {
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("logger");
        QTest::addColumn<QStringList>("cells");  // set point, logger, error
        // Plain formatting of -0.0004 to three decimals gives -0.000, so the sign has to be
        // dropped. The rows try this in the logger cell, the set-point cell and the error cell,
        // where 20.0 - 20.0004 is -0.0004.
        QTest::newRow("logger just below zero") << 0.0 << -0.0004 << QStringList{"0.000", "0.000", "0.000"};
        QTest::newRow("set point just below zero") << -0.0003 << 0.0001 << QStringList{"0.000", "0.000", "0.000"};
        QTest::newRow("error just below zero") << 20.0 << 20.0004 << QStringList{"20.000", "20.000", "0.000"};
        QTest::newRow("a thousandth below zero") << 20.0 << 20.001 << QStringList{"20.000", "20.001", "-0.001"};
    }
    void negativeZeroIsZero()
    {
        QFETCH(double, reference);
        QFETCH(double, logger);
        QFETCH(QStringList, cells);
        CCalReport r;
        r.calArea = {area(reference, logger)};
        loggerStruct rec;
        QTableWidget table;
        r.UpdateTable(&rec, &table, &s);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE((QStringList{table.item(0, 1)->text(), table.item(0, 2)->text(), table.item(0, 3)->text()}), cells);
    }

    // Headers, widths, fonts, and the check-only first cell.
    void layout()
    {
        CCalReport r;
        r.calArea = {area(20.0, 19.9), area(30.0, 29.95)};
        loggerStruct rec;
        QTableWidget table;
        r.UpdateTable(&rec, &table, &s);
        const QStringList headers{"Set", "Ref.", "Logger", "Err.", "Pts."};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(table.horizontalHeaderItem(c)->text(), headers[c]);
        QCOMPARE(table.columnWidth(0), 25);
        QCOMPARE(table.columnWidth(4), 32);
        QCOMPARE(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(table.item(1, 2)->font().family(), QString("Courier New"));
        QCOMPARE(table.item(1, 2)->font().pointSize(), 11);
        // Alignment and flags are bit masks, so single bits are tested and others may be set
        // beside them.
        QVERIFY(table.item(1, 2)->textAlignment() & Qt::AlignRight);
        QVERIFY(table.item(0, 0)->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(table.item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(table.item(0, 0)->text().isEmpty());
    }

    // Every value is shown whole, the widest ones too, and the table asks the layout
    // for the room of all its columns (it has no horizontal scroll bar).
    void valuesShownWhole()
    {
        CCalReport r;
        r.calArea = {area(-100.0, -99.95), area(20.0, 19.95), area(150.0, 149.875)};
        loggerStruct rec;
        QTableWidget table;
        r.UpdateTable(&rec, &table, &s);
        // Item views leave the focus frame margin plus one pixel on either side of the text, so a
        // cell needs the text width plus twice that.
        const int margin = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
        int columns = 0;
        for (int c = 0; c < 5; ++c) {
            columns += table.columnWidth(c);
            for (int row = 0; row < table.rowCount(); ++row) {
                const QTableWidgetItem* item = table.item(row, c);
                // Measured with the cell's own font, as the table's font may give another width.
                // The empty check cell needs just the margin.
                const int need = QFontMetrics(item->font()).horizontalAdvance(item->text()) + margin;
                QVERIFY2(need <= table.columnWidth(c), qPrintable(QString("row %1 column %2 \"%3\"").arg(row).arg(c).arg(item->text())));
            }
        }
        QVERIFY(table.columnWidth(1) >= 60);
        // With the scroll bar off, a column past the edge could not be scrolled into view, so the
        // minimum width has to cover them all.
        QVERIFY(table.minimumWidth() >= columns);
    }

    // An adjusted area shows its adjusted value and is coloured by its new error; a
    // logger that failed its stability shows 0.000 and the set point as error.
    void adjustedAndUnstable()
    {
        CCalReport r;
        // The plain mean of 19.5 would give an error of 0.5 and a red row; the adjusted 19.95 must
        // give 0.050 and green.
        calAreaStruct adjusted = area(20.0, 19.5);
        adjusted.adjusted = true;
        adjusted.loggerAdj = 19.95;
        adjusted.newErr = 0.05;
        calAreaStruct unstable = area(25.0, 0.0);
        unstable.err = 25.0;
        r.calArea = {adjusted, unstable};
        loggerStruct rec;
        QTableWidget table;
        r.UpdateTable(&rec, &table, &s);
        QCOMPARE(table.item(0, 2)->text(), QString("19.950"));
        QCOMPARE(table.item(0, 3)->text(), QString("0.050"));
        QCOMPARE(table.item(0, 0)->background().color(), kGreen);
        QCOMPARE(table.item(1, 2)->text(), QString("0.000"));
        QCOMPARE(table.item(1, 3)->text(), QString("25.000"));
        QCOMPARE(table.item(1, 0)->background().color(), kRed);
    }

    // 35 areas: the rows past 32 stay empty, the as-found list takes all of them.
    void manyAreasAsFound()
    {
        CCalReport r;
        for (int k = 0; k < 35; ++k)
            r.calArea.append(area(10.0 + k, 10.1 + k));
        loggerStruct rec;
        rec.m_calRepAsFound = true;
        // One entry stands in the list beforehand, so a size of 35 and not 36 shows that the fill
        // replaces the list instead of adding to it.
        r.calAsFound = {calAsFoundAreaStruct()};
        QTableWidget table;
        r.UpdateTable(&rec, &table, &s);
        QCOMPARE(table.rowCount(), 35);
        // Index 31 is the last row with cells, matching the 32 take-part flags. The later rows
        // exist, but item() gives null for them, so code that walks the table has to check.
        QVERIFY(table.item(31, 1));
        for (int row = 32; row < 35; ++row)
            for (int c = 0; c < 5; ++c)
                QVERIFY(!table.item(row, c));
        QCOMPARE(r.calAsFound.size(), 35);
        // The last area, k = 34, has the reference 10.0 + 34 = 44.0, exact in binary; 44.1 is not,
        // hence the tolerance for the logger mean.
        QCOMPARE(r.calAsFound[34].refMean, 44.0);
        QVERIFY(qAbs(r.calAsFound[34].loggerMean - 44.1) < 1e-9);
        QCOMPARE(r.calAreaEnable.size(), 32);

        // Outside As Found the rows are kept as they were.
        rec.m_calRepAsFound = false;
        // One area instead of 35: the as-found list would shrink to one entry if the fill replaced
        // it without the mark.
        r.calArea = {area(1.0, 1.0)};
        r.UpdateTable(&rec, &table, &s);
        QCOMPARE(r.calAsFound.size(), 35);
    }

    // The humidity table uses its own areas, flags, as-found rows and accuracy.
    void humidityTable()
    {
        CCalReport r;
        r.calArea = {area(20.0, 19.0)};
        // Three areas here against one for temperature, so the row count tells which list was
        // used. Against 2.0 the errors 1.5, 3.0 and 1.0 give green, red and green; against the
        // temperature accuracy of 0.3 all three would be red.
        r.calAreaHum = {area(50.0, 48.5), area(75.0, 72.0), area(30.0, 29.0)};
        loggerStruct rec;
        rec.m_calRepAsFound = true;
        QTableWidget table;
        r.UpdateTableHum(&rec, &table, &s);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.item(0, 0)->background().color(), kGreen);  // 1.5 within 2.0
        QCOMPARE(table.item(1, 0)->background().color(), kRed);
        QCOMPARE(table.item(2, 0)->background().color(), kGreen);
        QCOMPARE(r.calAsFoundHum.size(), 3);
        QVERIFY(r.calAsFound.isEmpty());
    }

    // Unchecking a row's box flips its flag; it stays off when the areas are found anew;
    // the table's own fill never flips one.
    void flags()
    {
        CCalReport r;
        r.calArea = {area(20.0, 19.9), area(25.0, 24.9), area(30.0, 29.9)};
        loggerStruct rec;
        QTableWidget table;
        // itemChanged fires for changes made by code as well as by the user, so the refill inside
        // the handler can raise it again. TableItemChanged returns false while a fill runs, which
        // keeps the handler from calling itself without end.
        connect(&table, &QTableWidget::itemChanged, &r, [&](QTableWidgetItem* item) {
            if (r.TableItemChanged(item))
                r.UpdateTable(&rec, &table, &s);
        });
        r.UpdateTable(&rec, &table, &s);
        QCOMPARE(r.calAreaEnable, QList<bool>(QVector<bool>(32, true).toList()));
        // setCheckState raises itemChanged, the handler flips flag 2 from true to false, and the
        // refill leaves the row unchecked and uncoloured. Cells are looked up again afterwards, so
        // no item pointer is kept over a refill.
        table.item(2, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(r.calAreaEnable[2], false);
        QCOMPARE(table.item(2, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(table.item(2, 1)->background().style(), Qt::NoBrush);
        // A new detection: other areas, row 2 stays off.
        r.calArea = {area(40.0, 39.9), area(45.0, 44.9), area(50.0, 49.9), area(55.0, 54.9)};
        r.UpdateTable(&rec, &table, &s);
        // Flags belong to the row number and not to the set point: row 2 stays off with 50.0 in it
        // instead of 30.0, and the new row 3 comes up checked.
        QCOMPARE(table.item(2, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(table.item(3, 0)->checkState(), Qt::Checked);
        // A change of another column flips nothing.
        table.item(1, 1)->setText("x");
        QCOMPARE(r.calAreaEnable[1], true);
        table.item(2, 0)->setCheckState(Qt::Checked);
        QCOMPARE(r.calAreaEnable[2], true);
        // While a fill runs nothing flips.
        r.tableUpdating = true;
        // This cell is in the check column and would flip its flag at other times; with
        // tableUpdating on, the flag must stay.
        QCOMPARE(r.TableItemChanged(table.item(0, 0)), false);
        QCOMPARE(r.calAreaEnable[0], true);
        r.tableUpdating = false;
        // The handler flips the flag and does not copy the check state: the cell is checked, yet
        // the humidity flag goes from true to false. The temperature flag of the same row stays
        // on.
        QCOMPARE(r.TableItemHumChanged(table.item(0, 0)), true);
        QCOMPARE(r.calAreaHumEnable[0], false);
        QCOMPARE(r.calAreaEnable[0], true);
        // An item outside a table has row and column -1 and so belongs to no flag; the call still
        // returns true.
        QTableWidgetItem loose;
        QCOMPARE(r.TableItemChanged(&loose), true);
    }
};

BRELVANA_TEST(TestCalRepTable)
#include "tst_calreptable.moc"
