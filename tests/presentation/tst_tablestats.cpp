// The summary and statistics section and the stacking of the sections, over
// recordings of the real drivers.
#include "cfile.h"
#include "tablefixture.h"

namespace {
// Start of the recordings that need a known time. The summary prints it as day, month and
// two-digit year, "15/03/24 10:00:00".
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));
// With no other section switched on, the statistics title stands in table row 0, so entry i of
// alarmStatRows is found in table row i + 1.
constexpr int kStatistics = DataStatistics | DataColorBackground;

// Finds a row by its printed label, since the rows present differ between models. Returns the
// index in alarmStatRows, not the table row, or -1 if this selection has no such row.
int statRow(const CTable& t, const QString& label)
{
    for (int i = 0; i < t.alarmStatRows.size(); ++i) {
        if (t.alarmStatRows.at(i).label == label)
            return i;
    }
    return -1;
}

// Gives the first values of a row in the order of the selected recordings. The marker keeps a
// missing row apart from a row whose first value is empty: compared with an empty string at index
// 0, "<no row>" fails the test.
QStringList statValues(const CTable& t, const QString& label)
{
    const int i = statRow(t, label);
    return i < 0 ? QStringList{"<no row>"} : t.alarmStatRows.at(i).firstValues;
}

// The first recording's value; a row that exists but holds no values reads as an empty string.
QString statValue(const CTable& t, const QString& label) { return statValues(t, label).value(0); }

}  // namespace

// Runs each case through the same path: a TableFixture adds recordings, single words of their
// memory images or fields of the decoded records are then overwritten, and the table is filled.
// Results are read from the rows CTable keeps (alarmStatRows, specRows) and from the cells and
// spans of the widget. The overwriting has to come after the add and before the fill, because the
// fill is what turns the changed figures into text.
class TestTableStats : public QObject
{
    Q_OBJECT
private slots:
    // 1,440 recorded temperature words at 60 s, 10 beyond H and 5 beyond L.
    void tripAndTimeWithinSpecifications_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("trip");
        QTest::addColumn<QString>("within");
        // 1,440 samples span 1,439 intervals of 60 s, which is 86,340 s or 23:59:00. The 10 + 5
        // samples outside the limits take off 15 minutes, leaving 23:44:00.
        QTest::newRow("multi-use counts words") << "v7Mu" << "23:59:00" << "23:44:00";
        // From the first record to the last, as its report prints them.
        QTest::newRow("single-sensor LCD counts records") << "v7Lcd" << "23:59:00" << "23:44:00";
    }
    void tripAndTimeWithinSpecifications()
    {
        QFETCH(QString, model);
        QFETCH(QString, trip);
        QFETCH(QString, within);
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        LoggerVolume::Params p = TableFixture::recording(model, QVector<double>(1440, 21.0));
        // The memory has to hold all 1,440 words of the series.
        p.capacityWords = 4096;
        QVERIFY(f.addAny(p) >= 0);
        // The 16-bit word at offset 64 counts the recorded words. It is checked first, as the
        // expected durations rest on it.
        QCOMPARE(int(f.u32(0, 64) & 0xFFFF), 1440);
        // The counts beyond H and L are written straight into the image. The samples all stand at
        // 21.0, so the 15 minutes taken off can come only from these two words.
        f.setU16(0, 112, 10);
        f.setU16(0, 114, 5);
        f.fill({0});
        QCOMPARE(statValue(*f.app.table, "Trip Duration:"), trip);
        QCOMPARE(statValue(*f.app.table, "Time within Specifications:"), within);
    }

    // A sensor's error mark (the word 0x8000 of a "C" logger, -327.68 C) is shown but
    // stays out of the extremes and the average, in the summary as in the recording's
    // own figures; the low alarm levels still see it, as every sample.
    void errorSamplesStayOutOfTheAverage_data()
    {
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("average");
        QTest::addColumn<double>("recordAverage");  // the decoder's, in the unit shown
        QTest::addColumn<int>("lowCount");
        // Signed hundredths of a degree C: -327.68 (the error), 1.00, -2.00 and 3.00. Without the
        // error the average is 2.00 / 3 = 0.666..., which the summary cuts to +0.66 while the
        // decoded record keeps the full value. Two samples lie below -1.00: the error and -2.00.
        const QVector<quint16> first{0x8000, 0x0064, 0xFF38, 0x012C};
        QTest::newRow("error first") << first << true << "+3.00°C" << "-2.00°C" << "+0.66°C" << 2.0 / 3 << 2;
        // The same words in the other unit: 3.00 C is 37.40 F and -2.00 C is 28.40 F. The
        // summary's average matches 0.66 C converted, 33.188, whereas the record's own average is
        // 2/3 C converted, about 33.20.
        QTest::newRow("error first, Fahrenheit")
            << first << false << "+37.40°F" << "+28.40°F" << "+33.19°F" << 2.0 / 3 * 9 / 5 + 32 << 2;
        // 1.00 and 3.00 average to 2.00. The only sample under the low level is the error itself,
        // hence a count of 1.
        QTest::newRow("error between") << QVector<quint16>{0x0064, 0x8000, 0x012C} << true << "+3.00°C" << "+1.00°C"
                                       << "+2.00°C" << 2.0 << 1;
        // -1.00 and 2.00 average to 0.50. The count of 2 is the two errors alone: a sample exactly
        // on the -1.00 limit is not counted as below it.
        QTest::newRow("two errors last") << QVector<quint16>{0xFF9C, 0x00C8, 0x8000, 0x8000} << true << "+2.00°C"
                                         << "-1.00°C" << "+0.50°C" << 0.5 << 2;
        // The control case: the same average as the first one, but only -2.00 counts as low.
        QTest::newRow("no error") << QVector<quint16>{0x0064, 0xFF38, 0x012C} << true << "+3.00°C" << "-2.00°C"
                                  << "+0.66°C" << 2.0 / 3 << 1;
    }
    void errorSamplesStayOutOfTheAverage()
    {
        QFETCH(QVector<quint16>, words);
        QFETCH(bool, celsius);
        QFETCH(QString, maximum);
        QFETCH(QString, minimum);
        QFETCH(QString, average);
        QFETCH(double, recordAverage);
        QFETCH(int, lowCount);
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        f.app.setting.modeCelsius = celsius;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuC", {}, kTen);
        // Raw words take the place of the temperature list, so the error mark reaches the image as
        // exactly 0x8000.
        p.rawWords = words;
        // The low level below -1.00 C at once; the others off.
        p.levels[0] = 0x4;
        // Bit 2 of the levels word switches on the entry at index 2, the -1.
        p.thresholds[0] = {32, 30, -1, -40};
        QVERIFY(f.add(p) >= 0);
        const loggerStruct& rec = f.app.loggerList.first();
        // The error samples stay in the decoded series; they are left out of the figures only.
        QCOMPARE(rec.yData.value(0).size(), words.size());
        // The decoder's average is not cut to hundredths as the printed one is, so it is compared
        // as a number, with room for floating-point error alone.
        QVERIFY(qAbs(rec.avgTemp - recordAverage) < 1e-9);
        f.fill({0});
        const CTable& t = *f.app.table;
        QCOMPARE(statValue(t, "Maximum Temperature:"), maximum);
        QCOMPARE(statValue(t, "Minimum Temperature:"), minimum);
        QCOMPARE(statValue(t, "Average Temperature:"), average);
        // Counted in samples in the image, as the logger counts them.
        QCOMPARE(int(qint16(f.u32(0, 72 + 38 + 4) & 0xFFFF)), lowCount);
    }

    // Three recordings side by side, so one fill covers a usual memory, one with no capacity and
    // one without records.
    void memoryAndEmptyRecording()
    {
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, "B")) >= 0);
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, "C")) >= 0);
        // Offset 64 holds the words used and 66 the capacity: 1000 / 44543 is 2.2 %, printed as
        // 2%.
        f.setU16(0, 64, 1000);
        f.setU16(0, 66, 44543);
        f.setU16(1, 64, 1000);
        // A capacity of zero has to give 0%, not a division by zero.
        f.setU16(1, 66, 0);
        // With no words recorded, C has no first or last record to take times from, so its times
        // and durations must come out empty.
        f.setU16(2, 64, 0);
        f.fill({0, 1, 2});
        const CTable& t = *f.app.table;
        QCOMPARE(statValues(t, "Memory Used:").mid(0, 2), QStringList({"2% 1000/44543", "0% 1000/0"}));
        for (const char* label : {"Trip Duration:", "Time within Specifications:", "Started Time:", "Stopped Time:"})
            QCOMPARE(statValues(t, label).value(2), QString());
        // The empty recording in the same selection does not blank the times of the others.
        QCOMPARE(statValues(t, "Started Time:").value(0), QString("15/03/24 10:00:00"));
    }

    // A recording without records, as a logger just configured: its image still holds
    // the figures of the recording before. The section and the graph's statistics table
    // show none of them, while a recording beside it keeps its own.
    void noRecordsNoFigures_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("multi-sensor LCD") << "v7LcdMu";
        QTest::newRow("multi-sensor LCD humidity") << "v7LcdMuH";
        QTest::newRow("multi-sensor LCD light") << "v7LcdMuL";
        QTest::newRow("multi-use") << "v7Mu";
        QTest::newRow("multi-use humidity") << "v7MuH";
        QTest::newRow("single-sensor LCD") << "v7Lcd";
        QTest::newRow("box") << "uKeg";
    }
    void noRecordsNoFigures()
    {
        QFETCH(QString, model);
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        f.app.setting.showStatisticsTable = true;
        for (const char* serial : {"A", "B"}) {
            if (model == "uKeg") {
                // The box model takes an internal and an external series in place of one
                // temperature list, so it has its own parameters and its own add.
                BoxVolume::Params p;
                p.serial = serial;
                p.internal = {20.0, 21.0};
                p.external = {5.0, 6.0};
                QVERIFY(f.addBox(p) >= 0);
            } else {
                LoggerVolume::Params p = TableFixture::recording(model, {21.0, 22.0}, kTen, serial);
                // Both extra series are set for all the logger models here, which lets one body
                // serve the temperature, humidity and light rows.
                p.humidities = {40, 41};
                p.lights = {100, 200};
                QVERIFY(f.addAny(p) >= 0);
            }
        }
        // B was built with two records and only its count is cleared afterwards, so the rest of
        // its image still describes a full recording.
        f.setU16(1, 64, 0);
        // Known non-zero words are left among the old figures, so empty cells for B cannot come
        // from an image that merely holds zeros.
        for (int offset : {78, 80, 82, 84})
            f.setU16(1, offset, 412);
        f.fill({0, 1});
        const CTable& t = *f.app.table;
        for (const char* label : {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:",
                                  "Mean Kinetic Temperature:", "F0:"}) {
            // Not all models have all five rows; a row this one lacks is passed over.
            const int row = statRow(t, label);
            if (row < 0)
                continue;
            const specStruct& r = t.alarmStatRows.at(row);
            // A has to show a figure in the same row, otherwise an empty B would prove nothing.
            QVERIFY2(!r.firstValues.value(0).isEmpty(), label);
            QCOMPARE(r.firstValues.value(1), QString());
            QCOMPARE(r.secondValues.value(1), QString());
        }
        QCOMPARE(statValue(t, "Maximum Temperature:").isEmpty(), false);

        QList<int> both{0, 1};
        // The graph's table has one row per selected recording: the serial in column 0, the
        // figures in columns 1 to 7. A fills row 0 and B row 1.
        f.app.table->FillGraphTableStat(&f.table, &both);
        QVERIFY(!f.cell(0, 1).isEmpty());
        for (int c = 1; c < 8; ++c)
            QCOMPARE(f.cell(1, c), QString());
        // B selected by itself moves to row 0. Its serial is still shown, but the seven figures
        // stay empty and nothing of A is left over from the call before.
        QList<int> alone{1};
        f.app.table->FillGraphTableStat(&f.table, &alone);
        QCOMPARE(f.cell(0, 0), QString("B"));
        for (int c = 1; c < 8; ++c)
            QCOMPARE(f.cell(0, c), QString());
        // t refers to the table object itself, so it now shows what the last call left. A's
        // figures, found in these rows above, must be gone, second values included.
        for (const specStruct& r : t.alarmStatRows) {
            QCOMPARE(r.firstValues.join(QString()), QString());
            QCOMPARE(r.secondValues.join(QString()), QString());
        }
    }

    void causesAndStatus_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        QTest::addColumn<QString>("state");
        // Bit 17 reads as "#Records reached" when alone and as a low battery together with bit 16.
        // Bit 16 beside bit 19 gives "Manual", so the causes have to be tested in a fixed order.
        QTest::newRow("low battery") << ((1u << 16) | (1u << 17)) << "" << "Low batt." << "";
        QTest::newRow("records reached") << (1u << 17) << "" << "#Records reached" << "";
        QTest::newRow("manual before memory full") << ((1u << 16) | (1u << 19)) << "" << "Manual" << "";
        // Bit 19 wins over bit 17 when both are set.
        QTest::newRow("memory full before records") << ((1u << 19) | (1u << 17)) << "" << "Memory full" << "";
        QTest::newRow("reset") << (1u << 20) << "" << "Reset" << "";
        QTest::newRow("stop timer") << (1u << 18) << "" << "Stop  timer" << "";
        // Start causes go by the lowest bit set: 21 manual, 22 timer, 23 temperature. Here 21 and
        // 22 are both set and manual wins.
        QTest::newRow("manual start") << ((1u << 21) | (1u << 22)) << "Manual" << "" << "";
        QTest::newRow("timer before temperature") << ((1u << 22) | (1u << 23)) << "Start timer" << "" << "";
        QTest::newRow("temperature start") << (1u << 23) << "Temperature" << "" << "";
        // The last set of Ready, In start delay, Recording, Stopped wins, as in the reports.
        QTest::newRow("all four: stopped last") << ((1u << 5) | (1u << 7) | 1u | (1u << 6)) << "" << "" << "Stopped";
        QTest::newRow("recording after start delay") << ((1u << 7) | 1u) << "" << "" << "Recording";
        QTest::newRow("stopped after recording") << (1u | (1u << 6)) << "" << "" << "Stopped";
        QTest::newRow("start delay after ready") << ((1u << 5) | (1u << 7)) << "" << "" << "In start delay";
        QTest::newRow("ready") << (1u << 5) << "" << "" << "Ready";
        QTest::newRow("stopped") << (1u << 6) << "" << "" << "Stopped";
        // A recording without a state still has to supply an entry, or the value of the recording
        // after it would slide into its column.
        QTest::newRow("none: empty, still one text") << 0u << "" << "" << "";
    }
    void causesAndStatus()
    {
        QFETCH(quint32, status);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        QFETCH(QString, state);
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0}, kTen, "A")) >= 0);
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0}, kTen, "B")) >= 0);
        f.setU32(0, 8, status);
        // The second recording is always stopped. If an empty state of the first were dropped,
        // "Stopped" would move to index 0 and the comparison of the whole list would fail.
        f.setU32(1, 8, 1u << 6);
        f.fill({0, 1});
        const CTable& t = *f.app.table;
        QCOMPARE(statValues(t, "Started by:").value(0), started);
        QCOMPARE(statValues(t, "Stopped by:").value(0), stopped);
        QCOMPARE(statValues(t, "Status:"), QStringList({state, "Stopped"}));
    }

    void valuesAndUnits_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("Celsius") << true << "+21.50°C";
        QTest::newRow("Fahrenheit") << false << "+70.70°F";
    }
    void valuesAndUnits()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, maximum);
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        f.app.setting.modeCelsius = celsius;
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0})) >= 0);
        // The stored maximum is in hundredths of a degree C and lies between the two samples, so
        // the text must come from the image: 2150 is 21.50 C, or 21.50 * 9 / 5 + 32 = 70.70 F.
        f.setU16(0, 82, 2150);
        // F0 is held in seconds and shown in minutes: 600 / 60 = 10.
        f.app.loggerList[0].m_v7Mu->f0Value = 600.0;
        f.fill({0});
        const CTable& t = *f.app.table;
        QCOMPARE(statValue(t, "Maximum Temperature:"), maximum);
        QCOMPARE(statValue(t, "F0:"), QString("+10.0000 min"));
        // One row down for the section title; column 3 holds the first recording's first value.
        QCOMPARE(f.cell(statRow(t, "F0:") + 1, 3), QString("+10.0000 min"));
        QCOMPARE(t.alarmStatRows.size(), 15);
    }

    // A download time the recording does not hold is left empty, not made up.
    void downloadTime_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2001 shown") << QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5)) << "02/01/01 03:04:05";
        // The years shown run from 2001 to 2049. The cases on either side, 2000 and 2050, must
        // give an empty text, as must an invalid time.
        QTest::newRow("2049 shown") << QDateTime(QDate(2049, 12, 31), QTime(23, 0)) << "31/12/49 23:00:00";
        QTest::newRow("2050 empty") << QDateTime(QDate(2050, 1, 1), QTime(0, 0)) << "";
        QTest::newRow("2000 empty") << QDateTime(QDate(2000, 6, 1), QTime(0, 0)) << "";
        QTest::newRow("invalid empty") << QDateTime() << "";
    }
    void downloadTime()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, expected);
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0})) >= 0);
        // The time is set in the decoded record, not in the image, and so has to be in place
        // before the fill.
        f.app.loggerList[0].m_v7LcdMu->downloadDateTime = at;
        f.fill({0});
        QCOMPARE(statValue(*f.app.table, "Downloaded at:"), expected);
    }

    void boxLoggerRows()
    {
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        BoxVolume::Params p;
        p.internal = {20.0, 21.0};
        p.external = {5.0, 6.0};
        p.running = true;
        QVERIFY(f.addBox(p) >= 0);
        // The sensor serial is made of two 32-bit words, each printed as eight hex digits: 1 and
        // 255 give 00000001 and 000000FF.
        f.setU32(0, 128, 1);
        f.setU32(0, 132, 255);
        // Day, month and year each take one byte, the year counted from 2000: 5, 3, 24 reads
        // 05/03/2024.
        f.setU8(0, 121, 5);
        f.setU8(0, 122, 3);
        f.setU8(0, 123, 24);
        // The odometer counts minutes: 1500 is 25 hours, printed as 01d 01:00:00.
        f.setU32(0, 592, 1500);
        f.setU8(0, 571, 3);  // bookmark count, as the graph and the report read it
        QList<int> sel{0};
        f.app.table->InitTable(&f.table, &sel);
        // The section is started at row 4, as if others stood above it. Its title takes row 4 and
        // its 18 rows take 5 to 22, so 23, the row after them, is returned.
        QCOMPARE(f.app.table->FillStatistics(&f.table, &sel, 4), 4 + 18 + 1);
        const CTable& t = *f.app.table;
        QCOMPARE(t.alarmStatRows.size(), 18);
        QCOMPARE(statValue(t, "Sensor Serial:"), QString("00000001000000FF"));
        QCOMPARE(statValue(t, "Calibration Date:"), QString("05/03/2024"));
        QCOMPARE(statValue(t, "Odometer:"), QString("01d 01:00:00"));
        QCOMPARE(statValue(t, "Active Bookmarks:"), QString("3"));
        // A box logger shows its stop record while still recording.
        QVERIFY(!statValue(t, "Stopped Time:").isEmpty());
        QCOMPARE(f.cell(4, 0), QString("Summary / Statistics"));
        // The table has 24 rows, so the returned row 23 exists beneath the section.
        QCOMPARE(f.table.rowCount(), 4 + 18 + 2);
        // The first row's value already covers both columns of the recording.
        QCOMPARE(f.table.columnSpan(5, 3), 2);
    }

    // Second values: one per recording, empty where it has none.
    void secondValuesStayUnderTheirRecording()
    {
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        LoggerVolume::Params hum = TableFixture::recording("v7MuH", {21.0, 22.0}, kTen, "A");
        hum.humidities = {40, 41};
        QVERIFY(f.addMultiUse(hum) >= 0);
        // B measures no humidity and stands between two that do, so a missing placeholder would
        // put C's humidity under B.
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "B")) >= 0);
        hum.serial = "C";
        QVERIFY(f.addMultiUse(hum) >= 0);
        // Hundredths of a percent: 5500 is shown as +55.00%. It differs from the recorded 40 and
        // 41, so it can only be this word.
        f.setU16(2, 162, 5500);
        f.fill({0, 1, 2});
        const CTable& t = *f.app.table;
        const specStruct& max = t.alarmStatRows.at(0);
        QCOMPARE(max.secondValues.size(), 3);
        QCOMPARE(max.secondValues.at(1), QString());
        QCOMPARE(max.secondValues.at(2), QString("+55.00%"));
        // Recording i has its first value in column 3 + 2i and its second in 4 + 2i; for C, with i
        // = 2, that is column 8.
        QCOMPARE(f.cell(1, 8), QString("+55.00%"));
        // A row in which no recording has a second value keeps an empty list, not three empty
        // strings.
        QVERIFY(t.alarmStatRows.at(3).secondValues.isEmpty());
        // From the bookmarks row on each value covers its recording's two columns.
        QCOMPARE(f.table.columnSpan(5, 3), 2);
        QCOMPARE(f.table.columnSpan(5, 7), 2);
        // The maximum row stays unmerged, since the humidity needs the second column.
        QCOMPARE(f.table.columnSpan(1, 3), 1);
    }

    // Humidity and light both: the humidity, as the header names it.
    void humidityWinsOverLight()
    {
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {21.0, 22.0});
        p.humidities = {40, 41};
        QVERIFY(f.add(p) >= 0);
        // Adds the light bit to the status word and keeps the bits already there, so the recording
        // claims both quantities.
        f.setU32(0, 8, f.u32(0, 8) | (1u << 27));
        f.setU16(0, 526, 4100);
        // A light maximum that must not appear; 4100 at offset 526, the humidity's, must.
        f.setU16(0, 606, 500);
        f.fill({0});
        QCOMPARE(f.app.table->alarmStatRows.at(0).secondValues, QStringList{"+41.00%"});
    }

    void lightValues()
    {
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuL", {21.0, 22.0});
        p.lights = {12, 300};
        QVERIFY(f.add(p) >= 0);
        f.setU16(0, 602, 12);
        // The largest 16-bit word has to read as 65535: light is unsigned, unlike the
        // temperatures.
        f.setU16(0, 606, 0xFFFF);
        f.fill({0});
        QCOMPARE(f.app.table->alarmStatRows.at(0).secondValues, QStringList{"65535Lux"});
        // The number is padded to five places, so 12 gets three leading spaces.
        QCOMPARE(f.app.table->alarmStatRows.at(1).secondValues, QStringList{"   12Lux"});
    }

    void highTemperatureAmbient()
    {
        TableFixture f;
        f.app.setting.dataStatus = kStatistics;
        LoggerVolume::Params p = TableFixture::recording("v7MuHT", {150.0, 160.0});
        // For this model the second series is an ambient temperature, handed over through the
        // humidity list.
        p.humidities = {25.0, 26.0};
        QVERIFY(f.addMultiUse(p) >= 0);
        // Sets one bit in the word at offset 148 and keeps the others. The cast drops the upper
        // half of the 32-bit read, which belongs to the next word.
        f.setU16(0, 148, quint16(f.u32(0, 148) | 0x0004));
        // The offset that gives a humidity in percent for "v7MuH" is shown here in degrees C: 2600
        // is +26.00°C.
        f.setU16(0, 162, 2600);
        f.setU16(0, 164, 2550);
        f.fill({0});
        const CTable& t = *f.app.table;
        QCOMPARE(t.alarmStatRows.at(0).secondValues, QStringList{"+26.00°C"});
        QCOMPARE(t.alarmStatRows.at(3).secondValues, QStringList{"+25.50°C"});
        // None of the 15 rows is merged here, unlike the humidity model, whose values cover two
        // columns from row 5 on.
        for (int r = 1; r <= 15; ++r)
            QCOMPARE(f.table.columnSpan(r, 3), 1);
    }

    // ---- assembly ----

    void stacking_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("all four") << 0x8F
                                  << QStringList{"Specification & Configuration", "Alarms (Time above / below Alarms)",
                                                 "Summary / Statistics", "Data"};
        QTest::newRow("data alone") << int(DataData) << QStringList{"Data"};
        QTest::newRow("configuration and statistics")
            << int(DataSpec | DataStatistics | DataData) << QStringList{"Specification & Configuration", "Summary / Statistics", "Data"};
    }
    void stacking()
    {
        QFETCH(int, options);
        QFETCH(QStringList, titles);
        TableFixture f;
        f.app.setting.dataStatus = quint16(options);
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0, 23.0})) >= 0);
        f.fill({0});
        QStringList found;
        const QStringList all{"Specification & Configuration", "Alarms (Time above / below Alarms)",
                              "Summary / Statistics", "Data"};
        QList<int> rows;
        // Titles are collected by their text in column 0, in table order, so a section that is
        // missing, repeated or out of order shows up in the comparison.
        for (int r = 0; r < f.table.rowCount(); ++r) {
            if (all.contains(f.cell(r, 0))) {
                found << f.cell(r, 0);
                rows << r;
            }
        }
        QCOMPARE(found, titles);
        QCOMPARE(rows.first(), 0);
        // The data section's records follow its title; the table ends with them.
        QCOMPARE(f.cell(rows.last() + 1, 0), QString("1"));
        // Three samples give three records below the title, with no row after them.
        QCOMPARE(f.table.rowCount(), rows.last() + 1 + 3);
        if (options & DataSpec)
            QCOMPARE(rows.at(1), f.app.table->specRows.size() + 2);
    }

    void noSectionsWritesNothing()
    {
        TableFixture f;
        f.app.setting.dataStatus = 0;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0, 23.0})) >= 0);
        QList<int> sel{0};
        f.app.table->InitTable(&f.table, &sel);
        // Set after InitTable, so a different count afterwards could only come from FillTable.
        f.table.setRowCount(7);
        f.app.table->FillTable(&f.table, &sel);
        QCOMPARE(f.table.rowCount(), 7);
        for (int r = 0; r < 7; ++r)
            QCOMPARE(f.rowText(r, 3), QString("|||"));
        // The recording's rows can still be had on request, although the fill wrote nothing and
        // left exportRows empty.
        QCOMPARE(f.app.table->RecordingRows(0).rows.size(), 3);
        QVERIFY(f.app.table->exportRows.isEmpty());
    }

    void emptySelectionChangesNothing()
    {
        TableFixture f;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0})) >= 0);
        // A first fill gives the table contents and spans that the empty selection could disturb.
        f.fill({0});
        const int rows = f.table.rowCount();
        const int span = f.table.columnSpan(0, 0);
        QList<int> none;
        // With nothing selected the fill returns 0 and leaves the earlier contents standing, not a
        // cleared table.
        QCOMPARE(f.app.table->FillTable(&f.table, &none), 0);
        QCOMPARE(f.table.rowCount(), rows);
        QCOMPARE(f.table.columnSpan(0, 0), span);
        QCOMPARE(f.cell(0, 0), QString("Specification & Configuration"));
    }

    // Exports may build the rows without a table widget.
    void rowsWithoutATable()
    {
        TableFixture f;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0})) >= 0);
        QList<int> sel{0};
        // Both calls have to accept a null widget, and both are still needed: the label and value
        // rows are kept in CTable, not in the widget.
        f.app.table->InitTable(nullptr, &sel);
        f.app.table->FillTable(nullptr, &sel);
        QCOMPARE(f.app.table->specRows.at(1).firstValues, QStringList{"A1234567"});
        QCOMPARE(f.app.table->alarmStatRows.first().label, QString("Maximum Temperature:"));
    }
};

BRELVANA_TEST(TestTableStats)
#include "tst_tablestats.moc"
