/*
 * Checks the table that lists recordings: titles, column widths, data rows, colours, local times,
 * and the export rows and report lists made beside them. Most tests describe volumes, add them to
 * a TableFixture, set the options in app.setting, fill the table and read its cells back, so the
 * options have to be set before the fill. Where a test drives the table directly, InitTable lays
 * out the columns first and the fill follows. Three helpers give independent references: the C
 * library's local time, the list of texts too wide for their cells, and a dump of a whole table as
 * strings that two tables can be compared by.
 */
#include "ctablecell.h"
#include "fitcolumns.h"
#include "tablefixture.h"

#include <QHeaderView>
#include <cmath>
#include <ctime>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTranslator>
#include <memory>

namespace {
// The expected rows spell this moment out as "15/03/2024 10:00:00", so changing it breaks those
// literals.
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));

// Puts the values first and the model last, the other way round from TableFixture::recording, so
// that a test which only cares about values can leave out the rest.
LoggerVolume::Params temps(const QVector<double>& values, const QDateTime& start = kTen,
                           const QString& serial = "A1234567", const QString& model = "v7LcdMu")
{
    return TableFixture::recording(model, values, start, serial);
}
}  // namespace

// The macro specialises a Qt template and has to stand outside any namespace, which is why the
// unnamed namespace closes before it and opens again after it. addColumn and QFETCH need it for
// the columns that hold recordings.
Q_DECLARE_METATYPE(QList<LoggerVolume::Params>)

namespace {
// The wall clock the C library shows for a wall time taken at a given offset in seconds.
QString libraryLocal(const QDateTime& wallStart, qint64 offset)
{
    struct tm start = {};
    // The C structure counts years from 1900 and months from 0: March 2024 is stored as 124 and 2.
    start.tm_year = wallStart.date().year() - 1900;
    start.tm_mon = wallStart.date().month() - 1;
    start.tm_mday = wallStart.date().day();
    start.tm_hour = wallStart.time().hour();
    start.tm_min = wallStart.time().minute();
    // A negative value lets mktime find out whether summer time holds at the start. The zero left
    // by the initialiser would claim standard time and move a summer start by an hour.
    start.tm_isdst = -1;
    const time_t t = mktime(&start) + time_t(offset);
    struct tm local;
    // mktime has already taken up the time zone setting by now; localtime_r alone is not required
    // to do so.
    localtime_r(&t, &local);
    char text[32];
    strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    return QString::fromLatin1(text);
}

// The texts the table shows cut: an item narrower than the room its delegate asks
// for (the columns it stands over, less the grid line), a title wider than its column.
QStringList cutTexts(const QTableWidget& table)
{
    QStringList cut;
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    // initFrom copies the viewport's rectangle as well; clearing it keeps the size hint from
    // depending on how large the viewport happens to be.
    option.rect = QRect();
    option.font = table.font();
    // The metrics in a style option do not follow its font, so they are made anew from the table's
    // font set above.
    option.fontMetrics = QFontMetrics(option.font);
    const int grid = table.showGrid() ? 1 : 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            const int need = table.itemDelegate()->sizeHint(option, table.model()->index(r, c)).width();
            int room = -grid;
            // Adds up the columns a spanning item covers, stopping at the last column. An item
            // over columns of 65, 120 and 160 pixels has 345, less one for the grid line: 344. A
            // cell without a span counts its own column alone.
            for (int k = c; k < c + table.columnSpan(r, c) && k < table.columnCount(); ++k)
                room += table.columnWidth(k);
            if (room < need)
                cut << QString("row %1 column %2 \"%3\": %4 of %5 px").arg(r).arg(c).arg(item->text()).arg(room).arg(need);
        }
    }
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.columnWidth(c) < table.horizontalHeader()->sectionSizeHint(c))
            cut << QString("title of column %1 \"%2\"").arg(c).arg(table.horizontalHeaderItem(c)->text());
    }
    return cut;
}

// Every cell of a table as it shows: text, colours, font, alignment, span; first its
// column titles and the height of its rows.
QStringList shown(const QTableWidget& table)
{
    QStringList cells;
    QStringList titles;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* title = table.horizontalHeaderItem(c);
        titles << (title ? title->text() : QString("(none)"));
    }
    cells << "titles: " + titles.join('|') << QString("row height %1").arg(table.verticalHeader()->defaultSectionSize());
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem* item = table.item(r, c);
            QString cell = QString("%1,%2:").arg(r).arg(c);
            // A cell without an item gives its coordinates alone, while an item with empty text
            // still adds its separators and look, so the two do not compare equal.
            if (item) {
                // A role the item does not set comes back as an invalid variant, which value()
                // turns into the type's default: an unset brush reads as black here. Tests that
                // must tell unset from black check isValid() on the role instead.
                cell += item->text() + "|" + item->data(Qt::ForegroundRole).value<QBrush>().color().name() + "|" +
                        item->data(Qt::BackgroundRole).value<QBrush>().color().name() + "|" +
                        item->data(Qt::FontRole).value<QFont>().toString() + "|" +
                        QString::number(item->data(Qt::TextAlignmentRole).toInt());
            }
            if (table.rowSpan(r, c) != 1 || table.columnSpan(r, c) != 1)
                cell += QString(" span %1x%2").arg(table.rowSpan(r, c)).arg(table.columnSpan(r, c));
            cells << cell;
        }
    }
    return cells;
}
}  // namespace

// Qt Test pairs each slot with the _data function of the same name, whose rows it runs through one
// by one. Slots that need the application build their own TableFixture, so settings, recordings
// and kept builds do not carry over from one row to the next.
class TestTable : public QObject
{
    Q_OBJECT
private slots:
    // The formatters are called while the rows are being built; the test itself only compares two
    // finished strings.
    void formatters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // 90061 seconds, one unit in each of days, hours, minutes and seconds, so a field that is
        // dropped shows in the text.
        const int dayHourMinuteSecond = 86400 + 3600 + 60 + 1;
        QTest::newRow("delay one of each") << CTable::FormatDelay(dayHourMinuteSecond, 1) << "01d 01:01:01";
        QTest::newRow("delay under a day") << CTable::FormatDelay(86399, 1) << "23:59:59";
        // The second argument multiplies the first: 60 * 1440 is 86400 seconds, one whole day.
        QTest::newRow("delay factor") << CTable::FormatDelay(60, 1440) << "01d 00:00:00";
        // The minus takes the place of the leading zero: -1d, where the positive form has 01d.
        QTest::newRow("delay negative day") << CTable::FormatDelay(-86400, 1) << "-1d 00:00:00";
        // A duration writes its days without a leading zero and, like the delay, leaves them out
        // below one day.
        QTest::newRow("duration") << CTable::FormatDuration(dayHourMinuteSecond) << "1d 01:01:01";
        QTest::newRow("duration short") << CTable::FormatDuration(59) << "00:00:59";
        // The LCD form has six characters. From one day on these are three digits of days, a d and
        // two digits of hours, so the minutes and seconds are lost; below a day they are hours,
        // minutes and seconds without colons.
        QTest::newRow("lcd delay day") << CTable::FormatDelay4Lcd(dayHourMinuteSecond, 1) << "001d01";
        QTest::newRow("lcd delay short") << CTable::FormatDelay4Lcd(3599, 1) << "005959";
        // The fields are packed decimal, two hexadecimal digits each, which is why the digits 45,
        // 59, 23, 12, 31 and 24 can be found again in the expected texts in another order.
        const v7LcdMuRtccTimeDate clock = v7LcdMuRtccTimeDate::fromWord(0x4559052312310024ull);
        // The second argument works as two bits: 2 writes the date, 1 the time, 3 both with a
        // space between them, and 0 gives an empty text.
        QTest::newRow("clock date") << CTable::FormatDateTime(clock, 2) << "31/12/24";
        QTest::newRow("clock time") << CTable::FormatDateTime(clock, 1) << "23:45:59";
        QTest::newRow("clock both") << CTable::FormatDateTime(clock, 3) << "31/12/24 23:45:59";
        QTest::newRow("clock none") << CTable::FormatDateTime(clock, 0) << "";
        QTest::newRow("temperature") << CTable::FormatTemperature(2150) << "+21.50°C";
        // The input is in hundredths of a degree. The plus stands before a number padded to five
        // characters, which leaves a gap in "+ 0.05". Zero is padded but takes no plus, and a
        // negative value's own sign uses up the padding.
        QTest::newRow("temperature five hundredths") << CTable::FormatTemperature(5) << "+ 0.05°C";
        QTest::newRow("temperature zero") << CTable::FormatTemperature(0) << " 0.00°C";
        QTest::newRow("temperature negative small") << CTable::FormatTemperature(-5) << "-0.05°C";
        QTest::newRow("temperature negative") << CTable::FormatTemperature(-150) << "-1.50°C";
    }
    void formatters()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void c2fFollowsTheUnit()
    {
        TableFixture f;
        QCOMPARE(f.app.table->C2F(25.0), 25.0);
        // The unit is looked up at each call and not kept from when the table was made: the same
        // object now gives 25 * 9 / 5 + 32 = 77.
        f.app.setting.modeCelsius = false;
        QCOMPARE(f.app.table->C2F(25.0), 77.0);
    }

    void header_data()
    {
        QTest::addColumn<QList<LoggerVolume::Params>>("recordings");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("titles");
        LoggerVolume::Params hum = TableFixture::recording("v7MuH", {21.0, 22.0});
        hum.humidities = {40, 41};
        LoggerVolume::Params humB = hum;
        humB.serial = "B";
        hum.serial = "A";
        // A single recording is titled by where its sensor sits, Internal or External. Once
        // several stand side by side the serial number takes that place, as in the next row,
        // because the columns could not be told apart otherwise.
        QTest::newRow("one multi-use humidity") << QList<LoggerVolume::Params>{hum} << true
                                                << QStringList{"#", "Elapsed", "Time", "Internal T.°C", "Internal R.H.%"};
        QTest::newRow("two multi-use humidity")
            << QList<LoggerVolume::Params>{hum, humB} << true
            << QStringList{"#", "Elapsed", "Time", "A T.°C", "A R.H.%", "B T.°C", "B R.H.%"};
        QTest::newRow("fahrenheit") << QList<LoggerVolume::Params>{hum} << false
                                    << QStringList{"#", "Elapsed", "Time", "Internal T.°F", "Internal R.H.%"};
        QTest::newRow("external probe") << QList<LoggerVolume::Params>{temps({21.0}, kTen, "E1", "v7LcdMuE")}
                                        << true << QStringList{"#", "Elapsed", "Time", "External T.°C"};
        LoggerVolume::Params light = temps({21.0}, kTen, "L1", "v7LcdMuL");
        light.lights = {100};
        QTest::newRow("light") << QList<LoggerVolume::Params>{light} << true
                               << QStringList{"#", "Elapsed", "Time", "Internal T.°C", "Internal Lux"};
        LoggerVolume::Params humLight = temps({21.0}, kTen, "HL", "v7LcdMuH");
        humLight.humidities = {40};
        // Bit 27 is the light status bit, set here beside the model's own humidity. One second
        // column is expected, titled humidity, and no light column.
        humLight.statusBits = 1u << 27;
        QTest::newRow("humidity and light bits") << QList<LoggerVolume::Params>{humLight} << true
                                                 << QStringList{"#", "Elapsed", "Time", "Internal T.°C", "Internal R.H.%"};
        // Several recordings with temperature alone are titled by the bare serial number, without
        // quantity or unit.
        QTest::newRow("three temperature recordings")
            << QList<LoggerVolume::Params>{temps({1}, kTen, "S1"), temps({2}, kTen, "S2"), temps({3}, kTen, "S3")}
            << true << QStringList{"#", "Elapsed", "Time", "S1", "S2", "S3"};
        const auto lcd = [](const QString& serial) { return TableFixture::recording("v7Lcd", {20.0}, kTen, serial); };
        QTest::newRow("one single-sensor LCD") << QList<LoggerVolume::Params>{lcd("L1")} << true
                                               << QStringList{"#", "Elapsed", "Time", "Internal T.°C"};
        QTest::newRow("three single-sensor LCD") << QList<LoggerVolume::Params>{lcd("L1"), lcd("L2"), lcd("L3")} << true
                                                 << QStringList{"#", "Elapsed", "Time", "L1", "L2", "L3"};
    }
    void header()
    {
        QFETCH(QList<LoggerVolume::Params>, recordings);
        QFETCH(bool, celsius);
        QFETCH(QStringList, titles);
        TableFixture f;
        f.app.setting.modeCelsius = celsius;
        for (const LoggerVolume::Params& p : recordings)
            QVERIFY(f.addAny(p) >= 0);
        QList<int> selection = f.all();
        f.app.table->InitTable(&f.table, &selection);
        QCOMPARE(f.header(), titles);
        QCOMPARE(f.app.table->dataList.size(), recordings.size());
        QCOMPARE(f.app.table->dataList.first().titles, titles);
        // These are the widths InitTable starts from before any text is measured. noTextIsCut
        // takes the same three numbers as the least widths of a filled table.
        QCOMPARE(f.table.columnWidth(0), 65);
        QCOMPARE(f.table.columnWidth(1), 120);
        QCOMPARE(f.table.columnWidth(2), 160);
        // Two value columns are sized per recording, as far as the table reaches.
        for (int c = 3; c < f.table.columnCount(); ++c)
            QCOMPARE(f.table.columnWidth(c), 135);
    }

    void emptySelectionLeavesNoColumns()
    {
        TableFixture f;
        QVERIFY(f.add(temps({21.0, 22.0})) >= 0);
        // The table is filled first, so that the zero counts below show an existing table being
        // emptied and not one that had no rows to begin with.
        f.fill({0});
        QVERIFY(f.table.rowCount() > 0);
        QList<int> none;
        f.app.table->InitTable(&f.table, &none);
        QCOMPARE(f.table.columnCount(), 0);
        QCOMPARE(f.table.rowCount(), 0);
        QCOMPARE(f.app.table->FillTable(&f.table, &none), 0);
        // An index of -1 has to count as no selection; it must not be used to look up a recording.
        QList<int> unset{-1};
        f.app.table->InitTable(&f.table, &unset);
        QCOMPARE(f.table.columnCount(), 0);
    }

    void initEmptiesTheSpecificationRows()
    {
        TableFixture f;
        QVERIFY(f.add(temps({21.0})) >= 0);
        // Planted by hand as a leftover of an earlier build. If it survived, one logger's
        // configuration would be listed with another logger's recording.
        specStruct stale;
        stale.label = "Device Name:";
        stale.firstValues << "another logger";
        f.app.table->specRows << stale;
        // With the configuration section off nothing refills them.
        f.app.setting.dataStatus = DataData | DataColorBackground;
        f.fill({0});
        QVERIFY(f.app.table->specRows.isEmpty());
    }

    // Rows of the data section, "|"-joined from column 0 to the last column.
    void data_data()
    {
        QTest::addColumn<QList<LoggerVolume::Params>>("recordings");
        // 0x08 turns on the data section, which here merges recordings by date and time; adding
        // 0x10, as in 0x18, pairs them by record number instead.
        QTest::addColumn<int>("dataStatus");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("rows");
        const QString d = "15/03/2024 ";

        // B starts 60 seconds after A, so its first record falls on A's second one and both share
        // row 2. Where a recording has no record at a row's time, a dash fills its cell: B in row
        // 1, A in row 4.
        QTest::newRow("date mode merges on time")
            << QList<LoggerVolume::Params>{temps({21, 22, 23}, kTen, "A"), temps({31, 32, 33}, kTen.addSecs(60), "B")}
            << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|21.00|  -  ",
                           "2|000 00:01:00|" + d + "10:01:00|22.00|31.00",
                           "3|000 00:02:00|" + d + "10:02:00|23.00|32.00",
                           "4|000 00:03:00|" + d + "10:03:00|  -  |33.00"};
        // Half an interval apart, no two times are equal, so three records from each side give six
        // rows. Joining a record to its nearest neighbour would give fewer.
        QTest::newRow("date mode never rounds")
            << QList<LoggerVolume::Params>{temps({21, 22, 23}, kTen, "A"), temps({31, 32, 33}, kTen.addSecs(30), "B")}
            << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|21.00|  -  ",
                           "2|000 00:00:30|" + d + "10:00:30|  -  |31.00",
                           "3|000 00:01:00|" + d + "10:01:00|22.00|  -  ",
                           "4|000 00:01:30|" + d + "10:01:30|  -  |32.00",
                           "5|000 00:02:00|" + d + "10:02:00|23.00|  -  ",
                           "6|000 00:02:30|" + d + "10:02:30|  -  |33.00"};
        // B starts an hour later, yet its first record stands beside A's first. The time column
        // stays empty because such a row has no single date, and the shorter recording ends in a
        // dash.
        QTest::newRow("linked mode by index")
            << QList<LoggerVolume::Params>{temps({21, 22, 23}, kTen, "A"), temps({31, 32}, kTen.addSecs(3600), "B")}
            << 0x18 << true
            << QStringList{"1|000 00:00:00||21.00|31.00", "2|000 00:01:00||22.00|32.00", "3|000 00:02:00||23.00|  -  "};

        LoggerVolume::Params hum = temps({21.5, 22.25, -3.5}, kTen, "H", "v7LcdMuH");
        hum.humidities = {45.6, 50, 55.55};
        QTest::newRow("humidity beside temperature")
            << QList<LoggerVolume::Params>{hum} << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|21.50|45.60",
                           "2|000 00:01:00|" + d + "10:01:00|22.25|50.00",
                           "3|000 00:02:00|" + d + "10:02:00|-3.50|55.55"};

        LoggerVolume::Params marked = temps({20.0, 21.37, 22.0});
        // All eight places name record 1 and the count claims nine. Only the eight places may be
        // read, and the repeated index marks the second row once.
        marked.bookmarks = {1, 1, 1, 1, 1, 1, 1, 1};
        marked.bookmarkCount = 9;
        QTest::newRow("bookmark, count beyond eight")
            << QList<LoggerVolume::Params>{marked} << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|20.00", "2|000 00:01:00|" + d + "10:01:00|--> 21.37 <--",
                           "3|000 00:02:00|" + d + "10:02:00|22.00"};

        // An older probe logger (fourteen-bit words) records -50.00 for a missing probe.
        LoggerVolume::Params probe = temps({-50.0, 21.0}, kTen, "E", "v7LcdMuE");
        probe.hardware = 1;
        probe.firmware = 0;
        QTest::newRow("disconnected probe")
            << QList<LoggerVolume::Params>{probe} << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|-----", "2|000 00:01:00|" + d + "10:01:00|21.00"};
        // -50 degrees C would be -58 in the display unit and still has to be recognised as a
        // missing probe, while the real 21.0 is converted to 69.80.
        QTest::newRow("disconnected probe in fahrenheit")
            << QList<LoggerVolume::Params>{probe} << 0x08 << false
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|-----", "2|000 00:01:00|" + d + "10:01:00|69.80"};
        LoggerVolume::Params signedModel = temps({}, kTen, "C", "v7LcdMuC");
        // The signed value is stored as its two's complement word: -5000 becomes 60536, which read
        // back in hundredths is -50.00. On an internal sensor that is a measurement and is shown
        // as one, not as dashes.
        signedModel.rawWords = {quint16(qint16(-5000)), 2100};
        QTest::newRow("minus fifty on an internal sensor")
            << QList<LoggerVolume::Params>{signedModel} << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|-50.00", "2|000 00:01:00|" + d + "10:01:00|21.00"};

        LoggerVolume::Params light = temps({21.0, 22.0}, kTen, "L", "v7LcdMuL");
        // Light values are padded to five characters in the table, so 1234 gets a leading space
        // and 56789 none.
        light.lights = {1234, 56789};
        QTest::newRow("light")
            << QList<LoggerVolume::Params>{light} << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|21.00| 1234", "2|000 00:01:00|" + d + "10:01:00|22.00|56789"};

        LoggerVolume::Params humMu = TableFixture::recording("v7MuH", {21.0, 22.0}, kTen, "M");
        humMu.humidities = {40.5, 41.0};
        QTest::newRow("single-sensor LCD in date mode")
            << QList<LoggerVolume::Params>{TableFixture::recording("v7Lcd", {21, 22}, kTen, "A"),
                                           TableFixture::recording("v7Lcd", {31, 32}, kTen.addSecs(60), "B")}
            << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|21.00|  -  ", "2|000 00:01:00|" + d + "10:01:00|22.00|31.00",
                           "3|000 00:02:00|" + d + "10:02:00|  -  |32.00"};
        QTest::newRow("multi-use humidity")
            << QList<LoggerVolume::Params>{humMu} << 0x08 << true
            << QStringList{"1|000 00:00:00|" + d + "10:00:00|21.00|40.50", "2|000 00:01:00|" + d + "10:01:00|22.00|41.00"};
    }
    void data()
    {
        QFETCH(QList<LoggerVolume::Params>, recordings);
        QFETCH(int, dataStatus);
        QFETCH(bool, celsius);
        QFETCH(QStringList, rows);
        TableFixture f;
        f.app.setting.dataStatus = quint16(dataStatus);
        f.app.setting.modeCelsius = celsius;
        for (const LoggerVolume::Params& p : recordings)
            QVERIFY(f.addAny(p) >= 0);
        const int end = f.fill(f.all());
        // Row 0 holds the section's heading, so four data rows end at row 5. With no other section
        // on, that is also the table's row count.
        QCOMPARE(end, 1 + rows.size());
        QCOMPARE(f.table.rowCount(), end);
        QCOMPARE(f.cell(0, 0), QString("Data"));
        QStringList got;
        for (int r = 1; r < end; ++r)
            got << f.rowText(r, f.table.columnCount() - 1);
        QCOMPARE(got, rows);
        QCOMPARE(f.app.table->exportRows.size(), rows.size());
        QCOMPARE(f.app.table->exportRows.first().titles, f.header());
        for (int r = 1; r < end; ++r) {
            // A bookmark on the first value column makes the whole row bold, from the record
            // number to the last value, and not just the cell with the arrows.
            const bool bookmarked = f.cell(r, 3).startsWith("-->");
            for (int c = 0; c < f.table.columnCount(); ++c) {
                const QTableWidgetItem* item = f.table.item(r, c);
                QVERIFY(item);
                QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
                QCOMPARE(item->font().bold(), bookmarked);
            }
        }
    }

    // Zones Qt cannot resolve (POSIX rules) and one it can, across a change of offset:
    // every record's date-time in the table, the export rows and the data lists the
    // reports print is the C library's local time.
    void localTimeUnderZoneRules_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("interval");  // seconds
        // Both starts lie on the evening before a change, which comes in the night to 31 March in
        // Europe and to 3 November in the US, so ten hours of records run across it.
        const QDateTime spring(QDate(2024, 3, 30), QTime(22, 0));
        const QDateTime autumn(QDate(2024, 11, 2), QTime(22, 0));
        for (const char* model : {"v7LcdMuH", "v7MuH", "v7Lcd"}) {
            // The sign in a POSIX rule runs against common use: CET-1 is one hour ahead of UTC.
            // M3.5.0 is the last Sunday of March, with the change at 02:00 where no hour is given.
            QTest::addRow("central European rule, spring, %s", model)
                << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << model << spring << 1800;
            QTest::addRow("US eastern rule, autumn, %s", model)
                << QByteArray("EST5EDT,M3.2.0,M11.1.0") << model << autumn << 1800;
            QTest::addRow("zone file, spring, %s", model) << QByteArray("Europe/Paris") << model << spring << 1800;
        }
        // Many records a quarter of an hour: a quarter that ends at the change, and a
        // change in the middle of a quarter.
        const QDateTime springNight(QDate(2024, 3, 31), QTime(1, 0));
        const QDateTime autumnNight(QDate(2024, 10, 27), QTime(1, 0));
        QTest::newRow("central European rule, spring, every minute")
            << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << "v7LcdMuH" << springNight << 60;
        // Seven seconds divide neither a quarter of an hour nor the two hours up to the change, so
        // no record falls on it: record 1028 reads 02:59:56 and record 1029, seven seconds later,
        // 02:00:03.
        QTest::newRow("central European rule, autumn, every 7 seconds")
            << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << "v7LcdMuH" << autumnNight << 7;
        // This made-up zone changes at 02:07, inside the quarter that starts at 02:00. Record 66
        // reads 02:06:00 and record 67 reads 03:07:00, so one offset for the whole quarter would
        // be wrong.
        QTest::newRow("a change at seven past the hour, every minute")
            << QByteArray("XST-1XDT,M3.5.0/2:07,M10.5.0/3:07") << "v7LcdMuH" << springNight << 60;
        QTest::newRow("zone file, autumn, every minute") << QByteArray("Europe/Paris") << "v7LcdMuH" << autumnNight << 60;
    }
    void localTimeUnderZoneRules()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, model);
        QFETCH(QDateTime, start);
        QFETCH(int, interval);
        // Held in a local to the end of the test: the rule has to be in force both while the table
        // is filled and while libraryLocal works out the expected texts.
        const ZoneRule rule(zone);
        TableFixture f;
        f.app.setting.dataStatus = 0x08;
        // Ten hours across the change.
        const int count = qMax(20, 36000 / interval);
        LoggerVolume::Params p = TableFixture::recording(model, QVector<double>(count, 21.0));
        p.humidities = QVector<double>(count, 40.0);
        p.interval = quint32(interval);
        // Two words per record, for temperature and humidity, with 64 to spare: 10348 for the
        // longest case. qMax keeps the fixture's own capacity where that is larger.
        p.capacityWords = qMax(p.capacityWords, 2 * count + 64);
        // The row's date-time was made before this zone rule was set. Building it again from its
        // date and time gives the same wall clock under the rule now in force.
        p.start = QDateTime(start.date(), start.time(), Qt::LocalTime);
        QVERIFY(f.addAny(p) >= 0);
        const int end = f.fill({0});
        QCOMPARE(end, count + 1);
        QStringList expected, cells, exported, listed;
        for (int i = 0; i < count; ++i) {
            expected << libraryLocal(start, qint64(i) * interval);
            cells << f.cell(1 + i, 2);
            exported << f.app.table->exportRows.at(i).dateTime.toString("dd/MM/yyyy hh:mm:ss");
            listed << f.app.table->RecordingRows(0).rows.at(i).dateTime().toString("dd/MM/yyyy hh:mm:ss");
        }
        // The ends are compared first, so that a failure tells a wrong start from an offset gone
        // wrong along the way.
        QCOMPARE(cells.first(), expected.first());
        QCOMPARE(cells.last(), expected.last());
        QCOMPARE(cells, expected);
        QCOMPARE(exported, expected);
        QCOMPARE(listed, expected);
    }

    // Every section of every model shows its texts whole, bookmarked (bold) values and
    // translated labels included; the table's least widths stay.
    void noTextIsCut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("recordings");
        QTest::addColumn<QString>("language");
        for (const char* model : {"v7LcdMuH", "v7LcdMuL", "v7LcdMuE", "v7MuH", "v7Mu", "v7Lcd", "kPod"})
            QTest::newRow(model) << QString(model) << 1 << QString();
        QTest::newRow("two multi-sensor LCD side by side") << "v7LcdMuH" << 2 << QString();
        QTest::newRow("three single-sensor LCD side by side") << "v7Lcd" << 3 << QString();
        QTest::newRow("two box loggers side by side") << "kPod" << 2 << QString();
        QTest::newRow("German multi-sensor LCD") << "v7LcdMuH" << 1 << "de";
        QTest::newRow("German single-sensor LCD") << "v7Lcd" << 1 << "de";
        QTest::newRow("German box logger") << "kPod" << 1 << "de";
    }
    void noTextIsCut()
    {
        QFETCH(QString, model);
        QFETCH(int, recordings);
        QFETCH(QString, language);
        // Declared before the fixture, so it outlives it. Its destructor takes it out of the
        // application again, which leaves the rows after a German one untranslated. It has to be
        // installed before the table is filled, since the labels are translated as they are
        // written.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(":/Lang/QuelvoManager_" + language + ".qm"));
            QCoreApplication::installTranslator(&translator);
        }
        TableFixture f;
        f.app.setting.dataStatus = DataSpec | DataAlarms | DataStatistics | DataData | DataColorBackground;
        for (int i = 0; i < recordings; ++i) {
            const QString serial = QString("S%1").arg(1000001 + i);
            // The box logger has its own volume type with an internal and an external channel, so
            // it is added here and skips the parameters of the other models.
            if (model == "kPod") {
                BoxVolume::Params p;
                p.serial = serial;
                p.internal = {-18.25, 4.5, 121.0};
                p.external = {-40.0, 5.0, 21.0};
                QVERIFY(f.addBox(p) >= 0);
                continue;
            }
            LoggerVolume::Params p = TableFixture::recording(model, {-25.5, 21.37, 85.0}, kTen, serial);
            if (model.endsWith('H'))
                p.humidities = {45.6, 100.0, 5.5};
            if (model.endsWith('L'))
                p.lights = {0, 1234, 56789};
            // Record 1 is shown in bold as "--> 21.37 <--", much wider than the bare number; a
            // column fitted to the plain values would cut it.
            p.bookmarks = {1};
            p.bookmarkCount = 1;
            for (int level = 0; level < 2; ++level)
                p.levels[level] = 0xF;
            QVERIFY(f.addAny(p) >= 0);
        }
        const QList<int> selection = f.all();
        f.fill(selection);
        // Guards the check below: a table that stayed empty has no texts to cut and would pass.
        QVERIFY(f.table.rowCount() > 10);
        const QStringList cut = cutTexts(f.table);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QVERIFY(f.table.columnWidth(0) >= 65);
        QVERIFY(f.table.columnWidth(1) >= 120);
        QVERIFY(f.table.columnWidth(2) >= 160);
    }

    // The data section's widths are measured as its texts are written: the columns
    // come out as wide as reading every item back makes them.
    void measuredWidthsAreTheItemsWidths_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("recordings");
        QTest::addColumn<int>("dataStatus");
        QTest::newRow("multi-sensor LCD, colour as text") << "v7LcdMuH" << 1 << int(DataData | DataColorText);
        QTest::newRow("two multi-sensor LCD, all sections")
            << "v7LcdMuH" << 2 << int(DataSpec | DataAlarms | DataStatistics | DataData | DataColorBackground);
        QTest::newRow("two linked single-sensor LCD") << "v7Lcd" << 2 << int(DataData | DataAlignFirstRecord);
        QTest::newRow("box logger") << "kPod" << 1 << int(DataSpec | DataData | DataColorBackground);
        QTest::newRow("multi-use") << "v7MuH" << 1 << int(DataData);
    }
    void measuredWidthsAreTheItemsWidths()
    {
        QFETCH(QString, model);
        QFETCH(int, recordings);
        QFETCH(int, dataStatus);
        TableFixture f;
        f.app.setting.dataStatus = quint16(dataStatus);
        // The 1200 values climb from -45.00 to 119.26, so the length of the texts changes along
        // the recording and a width taken from the first rows alone would not do. The list hides
        // the helper of the same name, so the volumes below come from TableFixture::recording.
        QVector<double> temps;
        for (int i = 0; i < 1200; ++i)
            temps << -45.0 + i * 0.137;
        for (int i = 0; i < recordings; ++i) {
            const QString serial = QString("W%1").arg(1000001 + i);
            if (model == "kPod") {
                BoxVolume::Params p;
                p.serial = serial;
                p.internal = temps;
                p.external = temps;
                QVERIFY(f.addBox(p) >= 0);
                continue;
            }
            // A second recording starts 90 seconds later, which on one-minute steps falls halfway
            // between the first one's records. Merged by date they share no row, so dashes stand
            // in the columns of both.
            LoggerVolume::Params p = TableFixture::recording(model, temps, kTen.addSecs(90 * i), serial);
            if (model.endsWith('H'))
                p.humidities = QVector<double>(temps.size(), 100.0);
            // One bold row near the start and one near the end, so that the wider bookmarked texts
            // have to be measured in both places.
            p.bookmarks = {3, 1100};
            p.levels[0] = 0xF;
            QVERIFY(f.addAny(p) >= 0);
        }
        const QList<int> selection = f.all();
        f.fill(selection);
        // Taken before anything below touches the columns, as the same table is then reset and
        // fitted a second time.
        QVector<int> measured;
        for (int c = 0; c < f.table.columnCount(); ++c)
            measured << f.table.columnWidth(c);
        // The widths the table starts from, then every item read back.
        QTableWidget fresh;
        QList<int> again = selection;
        // A second, unfilled widget supplies the starting widths, because initialising f.table
        // again would lose the items that are about to be read back.
        f.app.table->InitTable(&fresh, &again);
        // Without this reset the columns would still have the measured widths, and the comparison
        // could pass on those alone.
        for (int c = 0; c < f.table.columnCount(); ++c)
            f.table.setColumnWidth(c, fresh.columnWidth(c));
        FitColumnsToText(&f.table);
        QVector<int> read;
        for (int c = 0; c < f.table.columnCount(); ++c)
            read << f.table.columnWidth(c);
        QCOMPARE(measured, read);
    }

    // A data cell shows its own text, number or time in the look it shares; what is
    // set on the cell itself wins, and a copy keeps both.
    void aDataCellKeepsWhatIsSetOnIt()
    {
        CTableCell::Look look;
        look.alignment = int(Qt::AlignHCenter | Qt::AlignVCenter);
        look.foreground = QBrush(Qt::red);
        const CTableCell::SharedLook shared = CTableCell::makeLook(look);
        CTableCell number(65535, shared);
        // An elapsed time is held as a date-time counted from 1 January 2000. 3 February is 31 + 2
        // = 33 days after that, shown as 033.
        CTableCell elapsed(CTableCell::Time::Elapsed, QDateTime(QDate(2000, 2, 3), QTime(4, 5, 6), Qt::UTC), shared);
        CTableCell date(CTableCell::Time::DateTime, QDateTime(QDate(2024, 3, 15), QTime(10, 0, 7), Qt::UTC), shared);
        CTableCell text("21.37", shared);
        QCOMPARE(number.text(), QString("65535"));
        QCOMPARE(elapsed.text(), QString("033 04:05:06"));
        QCOMPARE(date.text(), QString("15/03/2024 10:00:07"));
        QCOMPARE(text.text(), QString("21.37"));
        QCOMPARE(text.textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        QCOMPARE(text.foreground().color(), QColor(Qt::red));
        // Parts of the look that were left unset have to come back as invalid variants and not as
        // default brushes or fonts; the colour tests tell a coloured cell from a plain one by
        // this.
        QVERIFY(!text.data(Qt::BackgroundRole).isValid());
        QVERIFY(!text.data(Qt::FontRole).isValid());

        QTableWidget table(1, 2);
        // The table owns its items and deletes them, so it is given heap copies; the cells above
        // live on the stack.
        table.setItem(0, 0, text.clone());
        table.setItem(0, 1, number.clone());
        // Connected once the items are in place, so it counts the three edits below and nothing
        // from setting up.
        QSignalSpy changed(&table, &QTableWidget::itemChanged);
        table.item(0, 0)->setText("22.00");
        table.item(0, 0)->setForeground(Qt::blue);
        table.item(0, 1)->setTextAlignment(Qt::AlignLeft);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(table.item(0, 0)->text(), QString("22.00"));
        QCOMPARE(table.item(0, 0)->foreground().color(), QColor(Qt::blue));
        // Only the alignment was set on this cell. Its number still has to be written out as text,
        // which shows that one change does not drop what the cell held before.
        QCOMPARE(table.item(0, 1)->textAlignment(), int(Qt::AlignLeft));
        QCOMPARE(table.item(0, 1)->text(), QString("65535"));
        // A copy that is in no table belongs to the caller, hence the smart pointer.
        const std::unique_ptr<QTableWidgetItem> copy(table.item(0, 0)->clone());
        QCOMPARE(copy->text(), QString("22.00"));
        QCOMPARE(copy->foreground().color(), QColor(Qt::blue));
        QCOMPARE(copy->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    }

    // A new build shows its rows in the cells the builds before left, touching only
    // the rows beside them: whatever came before (a longer or shorter recording, the
    // data section further up or down, a kept build, the table emptied or a cell
    // changed outside), the table shows what a table built anew shows.
    void aBuildShowsWhatANewTableShows_data()
    {
        QTest::addColumn<QString>("steps");
        // Digits: the recording shown; s: every section, d: the data alone; r: the rows
        // taken outside, c: the table cleared outside, t: a data cell's text set outside,
        // e: the last twenty rows cut outside and made again, u: the other temperature unit,
        // empty.
        QTest::newRow("longer after shorter") << "10";
        QTest::newRow("shorter after longer") << "01";
        QTest::newRow("the data section lower") << "d0s2";
        QTest::newRow("the data section higher") << "s0d2";
        QTest::newRow("back to a kept build") << "0102";
        QTest::newRow("rows taken outside") << "0r2";
        QTest::newRow("cleared outside") << "0c2";
        // A cell is altered after each of the first two builds. Coming back to recording 0 has to
        // bring its own value where 99.99 was set, even if the earlier build was kept.
        QTest::newRow("a cell changed outside") << "0t2t0";
        // The step a selects recordings 0 and 2 together, so the columns change in number between
        // two single recordings.
        QTest::newRow("several recordings between") << "0a2";
        QTest::newRow("the last rows cut and made again") << "0e2";
        // Recording 0 is shown in Celsius, then in Fahrenheit, and recording 2 in Celsius again,
        // so texts kept from the other unit would show.
        QTest::newRow("the unit changed between") << "0u0u2";
    }
    void aBuildShowsWhatANewTableShows()
    {
        QFETCH(QString, steps);
        TableFixture f;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {}, kTen, "H1");
        // Recording 0 has 40 records from 18.00 to 27.75 in steps of a quarter degree, with
        // humidity rising by one per record, so every row has its own texts and a row left from
        // another build stands out.
        for (int i = 0; i < 40; ++i) {
            p.temperatures << 18.0 + i * 0.25;
            p.humidities << 40.0 + i;
        }
        p.levels[0] = 0x3;
        p.bookmarks = {2, 39};
        QVERIFY(f.add(p) >= 0);
        QVERIFY(f.add(temps({21.0, 22.5, 23.0, 24.5, 19.0, 18.5, 17.0}, kTen, "T2")) >= 0);
        p.serial = "H3";
        // Recording 2 is the stretch of 25 records from 19.25 on. It keeps the bookmarks of the
        // first, of which record 39 now lies past its end.
        p.temperatures = p.temperatures.mid(5, 25);
        p.humidities = p.humidities.mid(5, 25);
        QVERIFY(f.add(p) >= 0);
        f.app.setting.dataStatus = 0x0F;
        QList<int> selection;
        // Digits and a choose a selection and go on to the build and comparison at the end of the
        // loop. The other steps only change a setting or the widget and continue, so their effect
        // is seen at the next digit.
        for (const QChar step : steps) {
            if (step.isDigit()) {
                selection = QList<int>{step.digitValue()};
            } else if (step == 'a') {
                selection = QList<int>{0, 2};
            } else if (step == 'u') {
                f.app.setting.modeCelsius = !f.app.setting.modeCelsius;
                continue;
            } else if (step == 's' || step == 'd') {
                f.app.setting.dataStatus = step == 's' ? 0x0F : 0x08;
                continue;
            } else if (step == 'r') {
                f.table.setRowCount(0);
                continue;
            } else if (step == 'c') {
                // clear() deletes the items and the titles but keeps the numbers of rows and
                // columns, unlike the step before, which takes the rows away and leaves the
                // titles.
                f.table.clear();
                continue;
            } else if (step == 'e') {
                const int rows = f.table.rowCount();
                // Shrinking deletes the items of the last twenty rows, and growing back gives rows
                // with no items in them: the row count looks unchanged while the cells are gone.
                // It needs more than twenty rows, so this step follows recording 0.
                f.table.setRowCount(rows - 20);
                f.table.setRowCount(rows);
                continue;
            } else if (step == 't') {
                QTableWidgetItem* last = f.table.item(f.table.rowCount() - 1, 3);
                QVERIFY(last);
                last->setText("99.99");
                continue;
            }
            f.app.table->ShowTable(&f.table, &selection);
            // The reference is a new CTable on a new widget over the same application, so it sees
            // the same settings and recordings but has no earlier build to draw on.
            QTableWidget anew;
            CTable built(&f.app);
            built.InitTable(&anew, &selection);
            built.FillTable(&anew, &selection);
            QCOMPARE(shown(f.table), shown(anew));
        }
    }

    void rawCounts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        QTest::newRow("multi-sensor LCD: sixteen bits") << "v7LcdMu" << "40000";
        // 40000 is 0x9C40; keeping fourteen bits leaves 0x1C40, which is 7232.
        QTest::newRow("multi-use: fourteen bits") << "v7Mu" << QString::number(40000 & 0x3FFF);
    }
    void rawCounts()
    {
        QFETCH(QString, model);
        QFETCH(QString, expected);
        TableFixture f;
        f.app.setting.dataStatus = 0x88;
        LoggerVolume::Params p = TableFixture::recording(model, {});
        // 40000 does not fit a signed sixteen-bit number, so a count read as signed would come out
        // negative.
        p.rawWords = {40000, 1200};
        p.levels[0] = 0x1;
        // Both counts lie far above these levels and background colouring is on, so the cell would
        // be coloured if the count were compared as a temperature.
        p.thresholds[0] = {10, 9, 8, 7};
        // Alarm bit 0x4000 switches the recording to raw counts. The lambda is generic because the
        // two fixture calls below hand it different driver types.
        auto raw = [](auto& driver) { driver.image.intTemp.alarm |= 0x4000; };
        QVERIFY((model == "v7Mu" ? f.addMultiUse(p, raw) : f.add(p, raw)) >= 0);
        f.fill({0});
        QCOMPARE(f.cell(1, 3), expected);
        QCOMPARE(f.cell(2, 3), QString("1200"));
        // Counts are no temperatures: never coloured.
        QCOMPARE(f.table.item(1, 3)->background().style(), Qt::NoBrush);
    }

    void colours_data()
    {
        QTest::addColumn<int>("dataStatus");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        // An invalid colour stands for a role that must not be set at all, which is not the same
        // as black.
        const QColor none;
        const QColor hh(255, 0, 0), h(255, 102, 102), l(102, 102, 255), ll(0, 0, 255);
        // The levels below are 32, 30, 20 and 18: 33 is above HH, 31 only above H, 19 only below L
        // and 17 below LL. With 0x80 the background takes the level's colour and the text turns
        // white.
        QTest::newRow("background HH") << 0x88 << true << 33.0 << hh << QColor(Qt::white);
        QTest::newRow("background H") << 0x88 << true << 31.0 << h << QColor(Qt::white);
        QTest::newRow("background L") << 0x88 << true << 19.0 << l << QColor(Qt::white);
        QTest::newRow("background LL") << 0x88 << true << 17.0 << ll << QColor(Qt::white);
        QTest::newRow("background inside") << 0x88 << true << 25.0 << none << none;
        QTest::newRow("text HH") << 0x48 << true << 33.0 << none << hh;
        // With 0x40 the level colours the text itself, and a value inside the limits is set to
        // black explicitly, where the background mode leaves both roles unset.
        QTest::newRow("text inside is black") << 0x48 << true << 25.0 << none << QColor(Qt::black);
        // 31 degrees C is shown as 87.80. Held against the levels without converting back it would
        // pass 32 and come out as HH instead of H; likewise 25, shown as 77.00, would not count as
        // inside.
        QTest::newRow("fahrenheit compares in celsius") << 0x88 << false << 31.0 << h << QColor(Qt::white);
        QTest::newRow("fahrenheit inside") << 0x88 << false << 25.0 << none << none;
        QTest::newRow("colours off") << 0x28 << true << 33.0 << none << none;
    }
    void colours()
    {
        QFETCH(int, dataStatus);
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        TableFixture f;
        f.app.setting.dataStatus = quint16(dataStatus);
        f.app.setting.modeCelsius = celsius;
        LoggerVolume::Params p = temps({value});
        p.levels[0] = 0xF;
        p.thresholds[0] = {32, 30, 20, 18};
        QVERIFY(f.add(p) >= 0);
        f.fill({0});
        const QTableWidgetItem* item = f.table.item(1, 3);
        QVERIFY(item);
        // An unset brush and a black one have the same colour, so this line alone cannot tell them
        // apart; the validity check after it does.
        QCOMPARE(item->data(Qt::BackgroundRole).value<QBrush>().color(),
                 background.isValid() ? background : QBrush().color());
        QCOMPARE(item->data(Qt::BackgroundRole).isValid(), background.isValid());
        QCOMPARE(item->data(Qt::ForegroundRole).isValid(), foreground.isValid());
        if (foreground.isValid())
            QCOMPARE(item->foreground().color(), foreground);
    }

    void humidityAndLightLevelsUseTheirOwnThresholds()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0x88;
        LoggerVolume::Params hum = temps({21.0}, kTen, "H", "v7LcdMuH");
        hum.humidities = {95.0};
        // Index 1 of the levels belongs to humidity and index 2 to light; bit 0 switches on HH and
        // bit 1 H. No temperature level is on, so the temperature cell beside the humidity has to
        // stay plain.
        hum.levels[1] = 0x1;
        QVERIFY(f.add(hum) >= 0);
        LoggerVolume::Params light = temps({21.0}, kTen, "L", "v7LcdMuL");
        light.lights = {900};
        light.levels[2] = 0x2;
        QVERIFY(f.add(light) >= 0);
        f.fill({0});
        QCOMPARE(f.table.item(1, 4)->background().color(), f.app.setting.alarmHHColor);
        QCOMPARE(f.table.item(1, 3)->data(Qt::BackgroundRole).isValid(), false);
        f.fill({1});
        QCOMPARE(f.table.item(1, 4)->background().color(), f.app.setting.alarmHColor);
    }

    // Humidity and light status bits together: the column titled humidity holds the
    // humidity of every row, coloured by the humidity levels, in the table and the
    // export rows.
    void humidityBeforeLight()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0x88;
        LoggerVolume::Params p = temps({21.5, 22.25, -3.5, 20.0, 19.0, 18.0}, kTen, "HL", "v7LcdMuH");
        p.humidities = {45.6, 95.0, 55.55, 60.0, 65.0, 70.0};
        p.statusBits = 1u << 27;
        p.levels[1] = 0x1;
        QVERIFY(f.add(p) >= 0);
        const loggerStruct& rec = f.app.loggerList.first();
        const int end = f.fill({0});
        QVERIFY(end > 2);
        QCOMPARE(f.header().value(4), QString("Internal R.H.%"));
        for (int r = 1; r < end; ++r) {
            const QString humidity = QString::asprintf("%5.2f", rec.yData.at(1).at(r - 1));
            QCOMPARE(f.cell(r, 4), humidity);
            // The export list has no heading row, hence r - 1. It keeps the second channel in
            // texts2, apart from the temperatures in texts.
            QCOMPARE(f.app.table->exportRows.at(r - 1).texts2, QStringList{humidity});
        }
        QCOMPARE(f.cell(2, 4), QString("95.00"));
        QCOMPARE(f.table.item(2, 4)->background().color(), f.app.setting.alarmHHColor);
        QCOMPARE(f.table.item(1, 4)->data(Qt::BackgroundRole).isValid(), false);
    }

    // A recording long enough to be made in two halves: values first met in the second
    // half, below zero, far from the first ones, in either unit; every value cell and
    // export row reads as "%5.2f" writes the recorded value.
    void longRecordingReadsAsRecorded_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    void longRecordingReadsAsRecorded()
    {
        QFETCH(bool, celsius);
        TableFixture f;
        f.app.setting.dataStatus = 0x08;
        f.app.setting.modeCelsius = celsius;
        constexpr int kRows = 9000;
        QVector<double> temperatures, humidities;
        for (int i = 0; i < kRows; ++i) {
            // The first half between 18 and 22; the second down to -39.99 and up to 84.99.
            const double wave = i < kRows / 2 ? 20.0 + 2.0 * std::sin(i / 40.0) : 22.5 + 62.49 * std::sin(i / 700.0);
            // Rounded to hundredths, the step in which the recordings hold their values, so that
            // what is read back can be compared as text.
            temperatures << std::round(wave * 100.0) / 100.0;
            // Humidity stays at 40.00 for the first half, then starts at 5.00 and rises by a
            // hundredth every four records up to 16.25, so the second half keeps bringing values
            // the first has not met.
            humidities << std::round((i < kRows / 2 ? 40.0 : 5.0 + 0.01 * (i - kRows / 2) / 4.0) * 100.0) / 100.0;
        }
        LoggerVolume::Params p = temps(temperatures, kTen, "W", "v7LcdMuH");
        p.humidities = humidities;
        p.capacityWords = 2 * kRows + 64;
        QVERIFY(f.add(p) >= 0);
        const loggerStruct& rec = f.app.loggerList.first();
        // Checked before the fill: if loading had cut the recording short, the rows would no
        // longer reach the second half.
        QCOMPARE(rec.yData.value(0).size(), kRows);
        const int end = f.fill({0});
        QCOMPARE(end, kRows + 1);
        double lowest = 0;
        int lowestRow = -1;
        for (int r = 1; r < end; ++r) {
            const double t = rec.yData.at(0).at(r - 1);
            // The row starts at -1 so that the first value is taken whatever its sign; comparing
            // with the initial 0 alone would find nothing in a recording above zero.
            if (lowestRow < 0 || t < lowest) {
                lowest = t;
                lowestRow = r;
            }
            const QString temperature = QString::asprintf("%5.2f", t);
            const QString humidity = QString::asprintf("%5.2f", rec.yData.at(1).at(r - 1));
            QCOMPARE(f.cell(r, 3), temperature);
            QCOMPARE(f.cell(r, 4), humidity);
            QCOMPARE(f.app.table->exportRows.at(r - 1).texts, QStringList{temperature});
            QCOMPARE(f.app.table->exportRows.at(r - 1).texts2, QStringList{humidity});
        }
        // The lowest value is in the second half and below zero in either unit.
        QVERIFY(lowestRow > kRows / 2);
        // One limit serves both units because the scales nearly meet here: -39.99 degrees C is
        // -39.98 degrees F.
        QVERIFY2(lowest < -39.0 && f.cell(lowestRow, 3).startsWith("-"), qPrintable(f.cell(lowestRow, 3)));
    }

    void withoutTheDataBitOnlyTheListsAreFilled()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0x80;
        QVERIFY(f.add(temps({21.0, 22.0, 23.0})) >= 0);
        QList<int> selection{0};
        f.app.table->InitTable(&f.table, &selection);
        // With its section off FillData hands back the row it was given, so a section after it
        // would start in the same place.
        QCOMPARE(f.app.table->FillData(&f.table, &selection, 7), 7);
        QVERIFY(f.app.table->exportRows.isEmpty());
        // A recording alone: the rows a report reads are its own, whatever the options.
        const tableListStruct own = f.app.table->RecordingRows(0);
        QCOMPARE(own.rows.size(), 3);
        QCOMPARE(own.rows.at(2).text, QString("23.00"));
        QCOMPARE(own.rows.at(2).dateTime(), kTen.addSecs(120));
        // Record 2 is two one-minute steps in; the date part of the elapsed value counts the days,
        // so the time part alone is compared.
        QCOMPARE(own.rows.at(2).elapsed().time(), QTime(0, 2));
        QCOMPARE(own.rows.at(2).colour, QColor(Qt::black));
    }

    void dataListsPerChannel()
    {
        TableFixture f;
        LoggerVolume::Params hum = temps({21.0, 22.0}, kTen, "H", "v7LcdMuH");
        hum.humidities = {40.0, 41.0};
        QVERIFY(f.add(hum) >= 0);
        LoggerVolume::Params light = temps({21.0, 22.0}, kTen, "L", "v7LcdMuL");
        light.lights = {5, 6};
        QVERIFY(f.add(light) >= 0);
        const tableListStruct h = f.app.table->RecordingRows(0);
        QCOMPARE(h.rows.size(), 2);
        QCOMPARE(h.rows2.size(), 2);
        // A channel the model does not record leaves its list empty: no light list for the
        // humidity logger, and no humidity list for the light logger below.
        QVERIFY(h.rowsLight.isEmpty());
        QCOMPARE(h.rows2.at(1).text, QString("41.00"));
        const tableListStruct l = f.app.table->RecordingRows(1);
        QVERIFY(l.rows2.isEmpty());
        QCOMPARE(l.rowsLight.size(), 2);
        // The report list holds the light value without padding, whereas the table's cell pads it
        // to five characters.
        QCOMPARE(l.rowsLight.at(0).text, QString("5"));
    }

    // A recording without records, or of another model, gets placeholders; the
    // others are still listed and exported.
    void unusableRecordingsGetPlaceholders()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0x08;
        QVERIFY(f.add(temps({21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.add(temps({}, kTen, "EMPTY")) >= 0);
        // The third recording has a record of its own at 10:00:00, yet its column shows the dash
        // there, since its model differs from that of the first.
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {5.0}, kTen, "MU")) >= 0);
        const int end = f.fill(f.all());
        // The heading and A's two records; the other two recordings add columns but no rows.
        QCOMPARE(end, 3);
        QCOMPARE(f.header(), QStringList({"#", "Elapsed", "Time", "A", "EMPTY", "MU"}));
        QCOMPARE(f.rowText(1, 5), QString("1|000 00:00:00|15/03/2024 10:00:00|21.00|  -  |  -  "));
        QCOMPARE(f.rowText(2, 5), QString("2|000 00:01:00|15/03/2024 10:01:00|22.00|  -  |  -  "));
        QCOMPARE(f.app.table->exportRows.size(), 2);
        QVERIFY(f.app.table->dataList.at(1).rows.isEmpty());
        QVERIFY(f.app.table->dataList.at(2).rows.isEmpty());
    }

    void aSelectionOfAnotherModelShowsNoSection()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0x08;
        // Put straight into the list with a type and nothing else, no volume behind it. The fill
        // has to return 0 and leave no rows instead of trying to read such a recording.
        loggerStruct second;
        second.loggerType = 32;
        f.app.loggerList << second;
        QCOMPARE(f.fill({0}), 0);
        QCOMPARE(f.table.rowCount(), 0);
        QVERIFY(f.app.table->exportRows.isEmpty());
    }
};
BRELVANA_TEST(TestTable)
#include "tst_table.moc"
