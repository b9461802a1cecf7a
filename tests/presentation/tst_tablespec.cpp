// The configuration section over recordings of the real drivers.
#include "imagefields.h"
#include "loggertype.h"
#include "tablefixture.h"

namespace {
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));

// Two channels of three samples each, for the layout in which temperature and humidity have
// separate value columns.
LoggerVolume::Params humidityMultiUse(const QString& serial = "M1")
{
    LoggerVolume::Params p = TableFixture::recording("v7MuH", {21.0, 22.0, 23.0}, kTen, serial);
    p.humidities = {40, 41, 42};
    return p;
}

// Index of the configuration row with this label; -1 when none.
int specRow(const CTable& t, const QString& label)
{
    // The label must match exactly, colon included, and the first match wins.
    for (int i = 0; i < t.specRows.size(); ++i) {
        if (t.specRows.at(i).label == label)
            return i;
    }
    return -1;
}

// The marker text keeps a missing row apart from a row whose cell is empty, so comparing with an
// empty QString also proves that the row exists. A recording number beyond the list gives an empty
// text, not an error.
QString specValue(const CTable& t, const QString& label, int recording = 0)
{
    const int i = specRow(t, label);
    return i < 0 ? QStringLiteral("<no row>") : t.specRows.at(i).firstValues.value(recording);
}

// With this status the section starts at the top of the table: the title is row 0, entry i of
// specRows is row i + 1, and the closing row is specRows.size() + 1.
constexpr int kDataOnlyAndSpec = DataSpec | DataColorBackground;
}  // namespace

// Most tests add a recording, patch bytes of its image and call fill(), then read the result from
// specRows or from the cells. Patches must come before fill(), since the texts are made there.
// Labels start in column 0 and span three columns, so values begin in column 3. Two tests call
// InitTable() and FillSpec() themselves, because they check the number of rows FillSpec() returns.
class TestTableSpec : public QObject
{
    Q_OBJECT
private slots:
    // Rows 1, 2 and 5 are what the TXT/CSV export writes for one recording.
    void identificationRowsByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("fifthLabel");
        // An upper limit, not an exact count: 17 leaves room for two calibration rows beyond the
        // fifteen common ones, 15 for none.
        QTest::addColumn<int>("rows");
        QTest::newRow("multi-use") << "v7Mu" << "Description:" << 17;
        QTest::newRow("single-sensor LCD") << "v7Lcd" << "Trip Number:" << 15;
        QTest::newRow("multi-sensor LCD") << "v7LcdMu" << "Description:" << 17;
        QTest::newRow("box") << "uKeg" << "Trip Number:" << 15;
    }
    void identificationRowsByModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, fifthLabel);
        QFETCH(int, rows);
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        // The box has its own parameter type with an internal and an external series, so it can't
        // be built by recording().
        if (model == "uKeg") {
            BoxVolume::Params p;
            p.internal = {20.0, 21.0};
            p.external = {5.0, 6.0};
            p.serial = "UG000123";
            QVERIFY(f.addBox(p) >= 0);
        } else {
            QVERIFY(f.addAny(TableFixture::recording(model, {21.0, 22.0}, kTen, "S0001")) >= 0);
        }
        f.fill({0});
        const CTable& t = *f.app.table;
        QCOMPARE(t.specRows.at(0).label, QString("Device Name:"));
        QCOMPARE(t.specRows.at(1).label, QString("Serial Number:"));
        QCOMPARE(t.specRows.at(4).label, fifthLabel);
        QCOMPARE(t.specRows.at(1).firstValues, QStringList{model == "uKeg" ? "UG000123" : "S0001"});
        // Calibration rows come and go with the image; the fifteen common rows stay.
        QVERIFY(t.specRows.size() >= 15 && t.specRows.size() <= rows);
        // Title, rows and the closing row; every row's texts in the table.
        QCOMPARE(f.cell(0, 0), QString("Specification & Configuration"));
        QCOMPARE(f.cell(2, 0), QString("Serial Number:"));
        // Ties the two outputs together: entry 1 of specRows must show the same text in table row
        // 2, column 3.
        QCOMPARE(f.cell(2, 3), t.specRows.at(1).firstValues.first());
        QVERIFY(t.specRows.at(0).secondValues.isEmpty());
        QVERIFY(t.specRows.at(0).firstCodes.isEmpty());
    }

    void singleSensorLayout()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0, 22.0})) >= 0);
        QList<int> sel{0};
        // InitTable() prepares the table for this selection and has to run before FillSpec()
        // writes into it.
        f.app.table->InitTable(&f.table, &sel);
        // The result counts every row of the section: title, fifteen entries and closing row, 1 +
        // 15 + 1 = 17. The closing row is therefore row 16.
        QCOMPARE(f.app.table->FillSpec(&f.table, &sel, 0), 17);
        // Four columns is the full width here, three for the label and one for the value, and the
        // title and closing row cover them all.
        QCOMPARE(f.table.columnSpan(0, 0), 4);
        QCOMPARE(f.table.columnSpan(16, 0), 4);
        QCOMPARE(f.table.columnSpan(1, 0), 3);
        QCOMPARE(f.table.rowCount(), 17);
    }

    void humidityMultiUseLayout()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        QVERIFY(f.addMultiUse(humidityMultiUse()) >= 0);
        f.fill({0});
        // Rows 8 and 9 carry both channels under one label, temperature in column 3 and humidity
        // in column 4.
        QCOMPARE(f.cell(8, 0), QString("Temp. Unit: / Hum. Unit:"));
        QCOMPARE(f.cell(8, 3), QString("Celsius"));
        QCOMPARE(f.cell(8, 4), QString("%R.H."));
        QCOMPARE(f.cell(9, 0), QString("Temp. Range: / Hum. Range:"));
        QVERIFY(f.cell(9, 4).endsWith("%R.H."));
        QCOMPARE(f.table.columnSpan(8, 3), 1);
        QCOMPARE(f.table.columnSpan(9, 3), 1);
        // These rows have a single value for the whole recording, so its cell is merged across
        // both channel columns. Rows 8 and 9 must stay split, or the humidity text would have no
        // cell of its own.
        for (int r : {1, 2, 3, 7, 10, 12})
            QCOMPARE(f.table.columnSpan(r, 3), 2);
        QCOMPARE(f.table.columnSpan(0, 0), 6);
        // The row count can vary with the calibration rows, so the closing row is worked out
        // instead of written as a number. Its span of 5 is three label columns plus two value
        // columns.
        const int closing = f.app.table->specRows.size() + 1;
        QCOMPARE(f.table.columnSpan(closing, 0), 5);
    }

    void lightLayout()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuL", {21.0, 22.0});
        p.lights = {100, 200};
        QVERIFY(f.add(p) >= 0);
        f.fill({0});
        QCOMPARE(f.cell(8, 0), QString("Temp. Unit: / Lux Unit:"));
        QCOMPARE(f.cell(8, 4), QString("Lux"));
        QCOMPARE(f.cell(9, 0), QString("Temp. Range: / Light Range:"));
        QVERIFY(f.cell(9, 4).endsWith("Lux"));
        // Unlike the multi-use humidity layout, single values are not merged across the two
        // channel columns here.
        for (int r : {1, 2, 3, 10})
            QCOMPARE(f.table.columnSpan(r, 3), 1);
    }

    // The range follows the display unit; the unit row says what the logger records in.
    void fahrenheitRange()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        f.app.setting.modeCelsius = false;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0})) >= 0);
        // Offsets 74 and 76 hold the lower and upper limit in whole degrees Celsius. -40 is the
        // same in both units, and 85 gives 85 * 9 / 5 + 32 = 185.
        f.setU16(0, 74, quint16(-40));
        f.setU16(0, 76, 85);
        f.fill({0});
        const CTable& t = *f.app.table;
        QCOMPARE(specValue(t, "Temp. Range:"), QString("-40 to +185°F"));
        // Stays Celsius although the display is set to Fahrenheit, because this row doesn't follow
        // modeCelsius.
        QCOMPARE(specValue(t, "Temp. Unit:"), QString("Celsius"));
    }

    void imageFields_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("offsetKind");  // 0 time zone, 1 battery
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // The upper four bits of the zone byte are the hours, 1 in 0x10 and 5 in 0x5A, and bit 2
        // makes the offset negative, as in 0x14. The remaining low bits of 0x5A add the half hour
        // and the daylight text. The space at the end belongs to the expected text.
        QTest::newRow("zone +1") << "v7LcdMu" << 0 << 0x10 << "Time Zone:" << "GMT:+1:00 ";
        QTest::newRow("zone -1") << "v7LcdMu" << 0 << 0x14 << "Time Zone:" << "GMT:-1:00 ";
        QTest::newRow("zone +5:30 summer") << "v7LcdMu" << 0 << 0x5A << "Time Zone:" << "GMT:+5:30 Daylight ";
        QTest::newRow("zone multi-use") << "v7Mu" << 0 << 0x10 << "Time Zone:" << "GMT:+1:00 ";
        // The battery value is in hundredths of a volt, so 310 reads 3.10V. The percentage is
        // padded to three places, which explains the extra spaces before 0% and 50%.
        QTest::newRow("battery 18 full") << "v7LcdMu" << 1 << 310 << "Battery:" << "3.10V - 100%";
        QTest::newRow("battery 18 empty") << "v7LcdMu" << 1 << 229 << "Battery:" << "2.29V -   0%";
        QTest::newRow("battery 18 half") << "v7LcdMu" << 1 << 265 << "Battery:" << "2.65V -  50%";
        // On this model the cap applies to the voltage text as well: 310 is shown as 3.00V, while
        // v7LcdMu above shows 3.10V for the same value.
        QTest::newRow("battery 17 capped") << "v7Lcd" << 1 << 310 << "Battery:" << "3.00V - 100%";
        QTest::newRow("battery 17 2.70") << "v7Lcd" << 1 << 270 << "Battery:" << "2.70V -  90%";
        // The percentage scale depends on the model: 2.90V is 75% here, though v7Lcd already gives
        // 90% at 2.70V.
        QTest::newRow("battery 16 2.90") << "v7Mu" << 1 << 290 << "Battery:" << "2.90V -  75%";
        QTest::newRow("battery 16 2.50") << "v7Mu" << 1 << 250 << "Battery:" << "2.50V -   0%";
    }
    void imageFields()
    {
        QFETCH(QString, model);
        QFETCH(int, offsetKind);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        QVERIFY(f.addAny(TableFixture::recording(model, {21.0})) >= 0);
        // The offsets differ by model, so they are looked up by the type of the loaded recording.
        // That is why the recording has to be added first.
        const ImageFields::Layout* lay = ImageFields::layoutOf(f.app.loggerList[0].loggerType);
        // The zone is a single byte and the battery a 16-bit value; writing the wrong width would
        // leave part of the field stale or spill into the next one.
        if (offsetKind == 0)
            f.setU8(0, lay->timeZone, quint8(value));
        else
            f.setU16(0, lay->battery, quint16(value));
        f.fill({0});
        QCOMPARE(specValue(*f.app.table, label), expected);
    }

    void durationsAndTrips_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // The format grows with the length: 10 s is given in seconds, 3600 s as hours, minutes and
        // seconds, and 172800 s = 2 * 86400 gets a day count in front.
        QTest::newRow("interval seconds") << 12 << 4 << 10u << "Sampling Rate:" << "10 sec";
        QTest::newRow("interval hour") << 12 << 4 << 3600u << "Sampling Rate:" << "01:00:00";
        QTest::newRow("interval two days") << 12 << 4 << 172800u << "Sampling Rate:" << "02d 00:00:00";
        // 90000 = 86400 + 3600, one day and one hour.
        QTest::newRow("start delay") << 16 << 4 << 90000u << "Start Delay:" << "01d 01:00:00";
        // 0xFFFF means no limit, so nothing is subtracted and a fixed text appears.
        QTest::newRow("unlimited trips") << 6 << 2 << 0xFFFFu << "Trips Remaining:" << "Multiple:";
        // The allowed trips minus the trip number that the test writes at offset 4: 5 - 2 = 3.
        QTest::newRow("trips left") << 6 << 2 << 5u << "Trips Remaining:" << "3";
        // Zeroing the whole word at offset 8 clears the flags of both times, so this row and the
        // next use the same patch and check different labels.
        QTest::newRow("no start time") << 8 << 4 << 0u << "Start Time:" << "Parameter not set";
        QTest::newRow("no stop time") << 8 << 4 << 0u << "Stop Time:" << "Parameter not set";
    }
    void durationsAndTrips()
    {
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(quint32, value);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0})) >= 0);
        f.setU16(0, 4, 2);  // trip number
        // Trips are 16-bit fields. The other rows patch full 32-bit words.
        if (width == 2)
            f.setU16(0, offset, quint16(value));
        else
            f.setU32(0, offset, value);
        f.fill({0});
        QCOMPARE(specValue(*f.app.table, label), expected);
    }

    void startAndStopTimes()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0})) >= 0);
        // Bits 3 and 4 switch the start and stop times on, and the OR keeps the other flags. With
        // the word at zero both rows would read "Parameter not set".
        f.setU32(0, 8, f.u32(0, 8) | (1u << 3) | (1u << 4));
        // 31/12/24 23:45:59 as BCD; the stop record unset.
        const quint8 start[8] = {0x24, 0, 0x31, 0x12, 0x23, 2, 0x59, 0x45};
        // The start record is at offsets 48 to 55 and the stop record at 56 to 63. The bytes are
        // not in reading order: year first, day and month at 2 and 3, hour at 4, and seconds
        // before minutes at 6 and 7.
        for (int i = 0; i < 8; ++i) {
            f.setU8(0, 48 + i, start[i]);
            f.setU8(0, 56 + i, 0xFF);
        }
        f.fill({0});
        // The seconds, 59, are dropped and not rounded up into the minute.
        QCOMPARE(specValue(*f.app.table, "Start Time:"), QString("31/12/24 23:45"));
        // The flag is on but the record is all 0xFF, so the cell is empty. This differs from the
        // text shown when the flag itself is off.
        QCOMPARE(specValue(*f.app.table, "Stop Time:"), QString());
    }

    void recordingDuration()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        // 1,440 records of a temperature and a humidity word at 60 s.
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", QVector<double>(1440, 21.0));
        p.humidities = QVector<double>(1440, 40.0);
        // 1440 readings of two words take 2880 words, which have to fit the capacity.
        p.capacityWords = 4096;
        QVERIFY(f.add(p) >= 0);
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", QVector<double>(1440, 21.0))) >= 0);
        f.fill({0});
        QCOMPARE(specValue(*f.app.table, "Total Records:"), QString("1440"));
        // This model counts the intervals between readings: 1439 * 60 s = 23 h 59 min.
        QCOMPARE(specValue(*f.app.table, "Recording Duration:"), QString("000d 23h59m00s"));
        f.fill({1});
        // The single-sensor model counts the readings themselves, 1440 * 60 s, exactly one day.
        // Recording 1 is now the only one selected, so its value is at position 0.
        QCOMPARE(specValue(*f.app.table, "Recording Duration:"), QString("001d 00h00m00s"));
    }

    // Total Records counts readings, as the reports do: the models keeping their record
    // count in recorded words divide it by the words of one reading.
    void totalRecordsCountReadings_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("words");
        QTest::newRow("multi-sensor LCD, one word") << "v7LcdMu" << 1;
        QTest::newRow("multi-sensor LCD, two words") << "v7LcdMuH" << 2;
        QTest::newRow("multi-use, one word") << "v7Mu" << 1;
        QTest::newRow("multi-use, two words") << "v7MuH" << 2;
        QTest::newRow("single-sensor LCD") << "v7Lcd" << 1;
    }
    void totalRecordsCountReadings()
    {
        QFETCH(QString, model);
        QFETCH(int, words);
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        LoggerVolume::Params p = TableFixture::recording(model, QVector<double>(144, 21.0));
        // Given to every model, also to those with one channel; their word count still has to be
        // 1.
        p.humidities = QVector<double>(144, 40.0);
        QVERIFY(f.addAny(p) >= 0);
        QCOMPARE(int(f.app.loggerList[0].nbWordPerRec), words);
        // Confirms what the image really stores before the display is checked. For two words the
        // low half of the field at 64 is 288, which must be shown as 288 / 2 = 144.
        QCOMPARE(int(f.u32(0, 64) & 0xFFFF), 144 * words);
        f.fill({0});
        QCOMPARE(specValue(*f.app.table, "Total Records:"), QString("144"));
    }

    // Three recordings, the second without records: its cell is empty and the
    // third keeps its own column.
    void emptyRecordingKeepsColumns()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        for (const char* s : {"A", "B", "C"})
            QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, s)) >= 0);
        // A record count of zero leaves recording B present but without data.
        f.setU16(1, 64, 0);
        f.fill({0, 1, 2});
        const int row = specRow(*f.app.table, "Recording Duration:");
        // Two readings 60 s apart make one interval, hence one minute. The empty text in the
        // middle keeps C at position 2.
        QCOMPARE(f.app.table->specRows.at(row).firstValues, QStringList({"000d 00h01m00s", "", "000d 00h01m00s"}));
        // Column 5 is the first value column, 3, plus recording position 2. The + 1 on the row
        // allows for the title.
        QCOMPARE(f.cell(row + 1, 5), QString("000d 00h01m00s"));
    }

    // A recording of another model than the first reads as nothing: empty cells.
    void otherModelGivesEmptyCells()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0}, kTen, "LCDMU")) >= 0);
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0}, kTen, "LCD")) >= 0);
        f.fill({0, 1});
        const CTable& t = *f.app.table;
        // The second recording does have a serial, but its model differs from the first, so even
        // that row is left empty for it.
        QCOMPARE(t.specRows.at(1).firstValues, QStringList({"LCDMU", ""}));
        // Each row must hold an entry for both recordings, or later values would slip into the
        // wrong column.
        for (const specStruct& row : t.specRows)
            QCOMPARE(row.firstValues.size(), 2);
    }

    void otherTypeHasTitleAndClosingOnly()
    {
        TableFixture f;
        // Built by hand with nothing but a type, so the section has to manage without a recording
        // behind it.
        loggerStruct q8;
        q8.loggerType = LoggerTypeQ8;
        f.app.loggerList << q8;
        QList<int> sel{0};
        f.app.table->InitTable(&f.table, &sel);
        // The title and the closing row are written even when there are no entries between them.
        QCOMPARE(f.app.table->FillSpec(&f.table, &sel, 0), 2);
        QVERIFY(f.app.table->specRows.isEmpty());
        QCOMPARE(f.table.rowCount(), 2);
    }

    // Image texts are shown as they are, never used as formats.
    void textsArePlain()
    {
        TableFixture f;
        f.app.setting.dataStatus = kDataOnlyAndSpec;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMu", {21.0});
        // Printf placeholders would be altered if the text were used as a format, and the tags
        // would be lost if it were treated as markup. The same characters must come back.
        p.description = "%s %d <b>x</b>";
        QVERIFY(f.add(p) >= 0);
        f.fill({0});
        QCOMPARE(specValue(*f.app.table, "Description:"), QString("%s %d <b>x</b>"));
    }
};

BRELVANA_TEST(TestTableSpec)
#include "tst_tablespec.moc"
