// The statistics table beside the graph, over recordings of the real drivers.
#include "tablefixture.h"

#include <QHeaderView>

namespace {
// The recording() helper takes the time before the serial, so tests that choose a serial have to
// pass a time too, and this is the one they share.
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));

// A cell without an item gives an invalid colour, so a comparison with red or blue fails cleanly
// instead of dereferencing null. An item whose background was never set still reports black, the
// colour of a default brush, which is why absence of a mark is tested with marked().
QColor background(const QTableWidget& t, int row, int column)
{
    const QTableWidgetItem* item = t.item(row, column);
    return item ? item->background().color() : QColor();
}

// Looks at the brush style, because the colour alone can't tell an unset background from a black
// one. A missing item counts as unmarked, so !marked() alone doesn't prove that the cell exists.
bool marked(const QTableWidget& t, int row, int column)
{
    const QTableWidgetItem* item = t.item(row, column);
    return item && item->background().style() != Qt::NoBrush;
}
}  // namespace

// Each test builds its own TableFixture, switches the statistics table on, adds recordings and
// then calls fillStat(). Changes to the image or to loggerList must come after the add and before
// the fillStat() that should see them. Results are read from the cells, from the spot records of
// the extremes and from alarmStatRows. Columns 1 to 4 belong to the first channel and 5 to 7 to
// the second.
class TestTableGraphStat : public QObject
{
    Q_OBJECT

    static void fillStat(TableFixture& f, QList<int> selection)
    {
        // The list arrives by value so that tests can write a brace list and there is still a
        // modifiable object whose address can be passed. Its numbers are indexes into loggerList.
        f.app.table->FillGraphTableStat(&f.table, &selection);
    }

private slots:
    void header_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("humidity header") << "v7LcdMu" << true
                                         << QStringList{"#", "Max.T.°C", "Min.T.°C", "Avg.T.°C", "MKT°C",
                                                        "Max.H.%", "Min.H.%", "Avg.H.%"};
        QTest::newRow("Fahrenheit") << "v7LcdMu" << false
                                    << QStringList{"#", "Max.T.°F", "Min.T.°F", "Avg.T.°F", "MKT°F",
                                                   "Max.H.%", "Min.H.%", "Avg.H.%"};
        // The second channel is a temperature here, so the last three titles repeat the first
        // three. It gets no MKT title of its own.
        QTest::newRow("ambient channel") << "v7MuHT" << true
                                         << QStringList{"#", "Max.T.°C", "Min.T.°C", "Avg.T.°C", "MKT°C",
                                                        "Max.T.°C", "Min.T.°C", "Avg.T.°C"};
    }
    void header()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(QStringList, titles);
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        f.app.setting.modeCelsius = celsius;
        LoggerVolume::Params p = TableFixture::recording(model, {150.0, 151.0});
        // The second channel needs one value for each temperature sample, hence two values here.
        if (model.endsWith("HT"))
            p.humidities = {25.0, 26.0};
        QVERIFY(f.addAny(p) >= 0);
        // Sets bit 2 of the field at offset 148 and writes the other low bits back unchanged. The
        // image has to be changed before the table is filled for the header to reflect it.
        if (model.endsWith("HT"))
            f.setU16(0, 148, quint16(f.u32(0, 148) | 0x0004));
        f.fill({0});
        fillStat(f, {0});
        QCOMPARE(f.header(), titles);
        // The titles are in the header, not in a table row, so one recording makes exactly one
        // row.
        QCOMPARE(f.table.rowCount(), 1);
        // Narrower than its columns (a small screen), it scrolls sideways.
        QCOMPARE(f.table.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // One recording: its own statistics, bare numbers; its extremes marked.
    void oneRecording()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {21.0, 23.45, 19.5});
        p.humidities = {40.0, 55.5, 41.0};
        QVERIFY(f.add(p) >= 0);
        f.fill({0});
        fillStat(f, {0});
        QCOMPARE(f.cell(0, 0), QString("A1234567"));
        // The maximum is the second sample, 23.45, and the minimum the third, 19.5, which is
        // padded to two decimals. A lone recording is shown without a sign.
        QCOMPARE(f.cell(0, 1), QString("23.45"));
        QCOMPARE(f.cell(0, 2), QString("19.50"));
        QCOMPARE(f.cell(0, 5), QString("55.50"));
        QCOMPARE(f.cell(0, 6), QString("40.00"));
        // The mean of the humidities: (40 + 55.5 + 41) / 3 = 45.5.
        QCOMPARE(f.cell(0, 7), QString("45.50"));
        QCOMPARE(background(f.table, 0, 1), QColor(Qt::red));
        QCOMPARE(background(f.table, 0, 2), QColor(Qt::blue));
        QCOMPARE(background(f.table, 0, 5), QColor(Qt::red));
        QCOMPARE(background(f.table, 0, 6), QColor(Qt::blue));
        // Only the extremes are coloured; the average in column 3 stays plain.
        QVERIFY(!marked(f.table, 0, 3));
        // spot1 holds the extremes of the first channel and spot2 those of the second, so the cold
        // value 40.0 below is a humidity.
        QCOMPARE(f.app.table->spot1.serialHot, QString("A1234567"));
        QCOMPARE(f.app.table->spot1.hot, 23.45);
        QCOMPARE(f.app.table->spot2.cold, 40.0);
        // The four graph statistics rows replace the sections' rows.
        const QList<specStruct>& rows = f.app.table->alarmStatRows;
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).label, QString("Maximum Temperature:"));
        QCOMPARE(rows.at(3).label, QString("Mean Kinetic Temperature:"));
        QCOMPARE(rows.at(0).firstValues, QStringList{"23.45°C"});
        QCOMPARE(rows.at(0).secondValues, QStringList{"55.50%"});
        // Mean kinetic temperature exists for the temperature channel only, so the second list is
        // empty rather than holding a blank text.
        QVERIFY(rows.at(3).secondValues.isEmpty());
    }

    // Several multi-use recordings: the images' whole-recording statistics, signed.
    void twoMultiUseFromImages()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "B")) >= 0);
        // Offset 82 holds the maximum and 78 the minimum, as signed hundredths of a degree: 2345
        // reads +23.45. The samples end at 22.0, so that text can only come from the image's
        // stored statistics.
        f.setU16(0, 82, 2345);
        f.setU16(0, 78, 1500);
        f.setU16(1, 82, 2000);
        // The cast stores -250 as its 16-bit two's complement, 65286, which must be read back as
        // signed to give -2.50.
        f.setU16(1, 78, quint16(-250));
        fillStat(f, {0, 1});
        QCOMPARE(f.cell(0, 1), QString("+23.45"));
        QCOMPARE(f.cell(1, 2), QString("-2.50"));
        // With several recordings the marks compare them with each other: 23.45 beats 20.00, so
        // only row 0 is red, and -2.50 is below 15.00, so only row 1 is blue.
        QCOMPARE(background(f.table, 0, 1), QColor(Qt::red));
        QVERIFY(!marked(f.table, 1, 1));
        QCOMPARE(background(f.table, 1, 2), QColor(Qt::blue));
        QVERIFY(!marked(f.table, 0, 2));
        QCOMPARE(f.app.table->spot1.serialHot, QString("A"));
        QCOMPARE(f.app.table->spot1.serialCold, QString("B"));
        QCOMPARE(f.app.table->spot1.coldIndex, 1);
        QCOMPARE(f.app.table->alarmStatRows.at(0).firstValues, QStringList({"+23.45°C", "+20.00°C"}));
    }

    // A recording without a valid sample keeps its row empty and the next
    // recording's values and marks stay in their own row.
    void valuesStayInTheirRow()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, "B")) >= 0);
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {30.0, 5.0}, kTen, "C")) >= 0);
        // An index of -1 stands for no valid sample. It is set after the add, which has already
        // worked out the indexes from the samples.
        f.app.loggerList[1].indexMaxTemp = -1;
        f.app.loggerList[1].indexMinTemp = -1;
        fillStat(f, {0, 1, 2});
        QCOMPARE(f.cell(1, 1), QString());
        QCOMPARE(f.cell(1, 2), QString());
        // If the skipped recording did not keep its place, 30.00 would move up into row 1.
        // Recording C holds both extremes, 30.0 and 5.0, so both marks belong in row 2.
        QCOMPARE(f.cell(2, 1), QString("30.00"));
        QCOMPARE(background(f.table, 2, 1), QColor(Qt::red));
        QCOMPARE(background(f.table, 2, 2), QColor(Qt::blue));
        QCOMPARE(f.app.table->spot1.serialHot, QString("C"));
        // The empty text holds the place of recording B, so position in the list still matches
        // position in the selection.
        QCOMPARE(f.app.table->alarmStatRows.at(0).firstValues, QStringList({"22.00°C", "", "30.00°C"}));
    }

    void lightChannel()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuL", {21.0, 22.0, 23.0});
        p.lights = {100, 800, 300};
        QVERIFY(f.add(p) >= 0);
        const loggerStruct& rec = f.app.loggerList[0];
        // The indexes are positions in the sample list: 800 is at 1 and 100 at 0. The average is
        // (100 + 800 + 300) / 3 = 400.
        QCOMPARE(rec.indexMaxLight, 1);
        QCOMPARE(rec.indexMinLight, 0);
        QCOMPARE(rec.avgLight, 400.0);
        fillStat(f, {0});
        QCOMPARE(f.cell(0, 5), QString("800.00"));
        QCOMPARE(f.cell(0, 6), QString("100.00"));
        QCOMPARE(f.cell(0, 7), QString("400.00"));
    }

    // A multi-use recording without a maximum blanks the table rather than leaving
    // another selection's values.
    void multiUseWithoutMaximumBlanks()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "B")) >= 0);
        fillStat(f, {0, 1});
        // Makes sure there was something to blank; otherwise the empty cells checked below would
        // prove nothing.
        QVERIFY(!f.cell(0, 1).isEmpty());
        f.app.loggerList[1].indexMaxTemp = -1;
        fillStat(f, {1});
        // All eight columns are blank, the serial in column 0 included.
        for (int c = 0; c < 8; ++c)
            QCOMPARE(f.cell(0, c), QString());
        QVERIFY(f.app.table->alarmStatRows.isEmpty());
        QVERIFY(f.app.table->spot1.serialHot.isEmpty());
        QCOMPARE(f.app.table->spot1.hotIndex, -1);
    }

    void switchedOffChangesNothing()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 23.45})) >= 0);
        fillStat(f, {0});
        // Emptied by hand, so that any refill while the setting is off would show up.
        f.app.table->alarmStatRows.clear();
        f.app.setting.showStatisticsTable = false;
        // Index 0 points at 21.0. Had the table been recalculated, the cell would read 21.00
        // instead of the old 23.45. The same holds for the empty selection below.
        f.app.loggerList[0].indexMaxTemp = 0;
        fillStat(f, {0});
        QCOMPARE(f.cell(0, 1), QString("23.45"));
        QVERIFY(f.app.table->alarmStatRows.isEmpty());
        // Nor does an empty selection.
        f.app.setting.showStatisticsTable = true;
        fillStat(f, {});
        QCOMPARE(f.cell(0, 1), QString("23.45"));
    }

    // A recording of another model than the first: an empty row, no driver read.
    void otherModelEmptyRow()
    {
        TableFixture f;
        f.app.setting.showStatisticsTable = true;
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0, 22.0}, kTen, "B")) >= 0);
        fillStat(f, {0, 1});
        // The serial is still shown for the other model; only its statistics stay empty.
        QCOMPARE(f.cell(1, 0), QString("B"));
        QCOMPARE(f.cell(1, 1), QString());
        QVERIFY(!f.cell(0, 1).isEmpty());
    }
};

BRELVANA_TEST(TestTableGraphStat)
#include "tst_tablegraphstat.moc"
