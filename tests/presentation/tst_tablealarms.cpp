// The alarm section over recordings of the real drivers: texts of the four levels,
// the multi-use delay rule, colours and the LED pictures.
#include "tablefixture.h"

#include <QImage>

namespace {
// One shared start time keeps recordings that are added side by side aligned in time.
const QDateTime kTen(QDate(2024, 3, 15), QTime(10, 0));
// DataAlarms asks for the section itself, and DataColorBackground has the levels outside their
// limits painted behind the text.
constexpr int kAlarms = DataAlarms | DataColorBackground;
// Channel-1 block fields of level m.
int threshold(int m) { return 86 + 2 * m; }
int consecutive(int m) { return 94 + 2 * m; }
int cumulative(int m) { return 102 + 2 * m; }
int counter(int m) { return 110 + 2 * m; }
// Bit m of the low byte turns level m on and bit m of the high byte says it was triggered. 0x0101
// is level 0 on and triggered, 0x0100 is level 0 triggered while off.
constexpr int kAlarmWord = 118;

// Builds the expected picture from the triggered bits alone: the shift drops the low byte, so
// 0x000F and 0 give the same picture. The size and both scaling modes must match those the table
// uses, because the tests compare the images pixel by pixel.
QImage ledPicture(CMainApp& app, int code)
{
    return app.CreateAlarmPixmap(code >> 8)
        .scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .toImage();
}
}  // namespace

class TestTableAlarms : public QObject
{
    Q_OBJECT
private slots:
    void sixteenRowsWithLevelFlags()
    {
        TableFixture f;
        f.app.setting.dataStatus = kAlarms;
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0, 22.0})) >= 0);
        QList<int> sel{0};
        f.app.table->InitTable(&f.table, &sel);
        // The return value is the next free row. From row 5 the section takes one heading, 4
        // levels of 4 rows and one closing row, 18 in all, so the closing row is 22 and the result
        // is 23.
        QCOMPARE(f.app.table->FillAlarms(&f.table, &sel, 5), 5 + 18);
        const QList<specStruct>& rows = f.app.table->alarmStatRows;
        QCOMPARE(rows.size(), 16);
        const QStringList levels{"Extra High", "High", "Low", "Extra Low"};
        // Rows are grouped by level, so row 4 * m + k is line k of level m; the Low limit, for
        // example, is row 8.
        for (int m = 0; m < 4; ++m) {
            QCOMPARE(rows.at(4 * m).label, levels[m] + " Alarm:");
            QCOMPARE(rows.at(4 * m + 1).label, levels[m] + " Consecutive delay before alarm:");
            QCOMPARE(rows.at(4 * m + 2).label, levels[m] + " Total delay before alarm:");
            QCOMPARE(rows.at(4 * m + 3).label, levels[m] + " Out of Specification:");
            for (int k = 0; k < 3; ++k)
                QCOMPARE(int(rows.at(4 * m + k).level), 0);
            // Only the last line of each group carries a level flag, 1, 2, 4 or 8; the zeros on
            // the other three keep them from being taken for an out-of-limits row.
            QCOMPARE(int(rows.at(4 * m + 3).level), 1 << m);
        }
        QCOMPARE(f.cell(5, 0), QString("Alarms (Time above / below Alarms)"));
        QCOMPARE(f.table.columnSpan(5, 0), 3);
        QCOMPARE(f.cell(6, 0), QString("Extra High Alarm:"));
        // The closing row after the sixteen level rows is one cell across four columns.
        QCOMPARE(f.table.columnSpan(22, 0), 4);
    }

    // Texts of one level on channel 1 of a single-sensor LCD recording.
    void levelTexts_data()
    {
        // Limits are stored in hundredths of a degree Celsius, delays and counters as numbers of
        // logging intervals. The expected duration is therefore the count times the interval in
        // seconds, with a day part only from 24 hours on.
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint16>("word");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("delay");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("texts");  // limit, consecutive, total, outside the limits
        // The limit goes through an unsigned 16-bit field, where -1050 becomes 64486, and has to
        // come back as a signed number.
        QTest::newRow("negative limit") << true << quint16(0x0001) << -1050 << 0 << 60u << 0
                                        << QStringList{"-10.50°C", "00:00:00", "00:00:00", ""};
        // 25.50 * 1.8 + 32 gives 77.90, and 90 intervals of 60 s are 5400 s, or 01:30:00.
        QTest::newRow("limit in F") << false << quint16(0x0001) << 2550 << 90 << 60u << 0
                                    << QStringList{"+77.90°F", "01:30:00", "01:30:00", ""};
        // 2 * 43200 s is exactly 86400 s, the first value that needs the day part.
        QTest::newRow("a day of delay") << true << quint16(0x0001) << 2550 << 2 << 43200u << 0
                                        << QStringList{"+25.50°C", "01d 00:00:00", "01d 00:00:00", ""};
        // The day part is padded to two digits but may grow: 150 days must not be cut or wrapped.
        QTest::newRow("150 days") << true << quint16(0x0001) << 2550 << 150 << 86400u << 0
                                  << QStringList{"+25.50°C", "150d 00:00:00", "150d 00:00:00", ""};
        QTest::newRow("triggered a day") << true << quint16(0x0101) << 2550 << 0 << 60u << 1440
                                         << QStringList{"+25.50°C", "00:00:00", "00:00:00", "01d 00:00:00"};
        QTest::newRow("triggered 90") << true << quint16(0x0101) << 2550 << 0 << 60u << 90
                                      << QStringList{"+25.50°C", "00:00:00", "00:00:00", "01:30:00"};
        // The triggered bit decides whether a time is shown, not the counter, so a count of zero
        // gives a time of zero and not an empty text.
        QTest::newRow("triggered without counts") << true << quint16(0x0101) << 2550 << 0 << 60u << 0
                                                  << QStringList{"+25.50°C", "00:00:00", "00:00:00", "00:00:00"};
        // Without the triggered bit the 1440 counts are ignored, and without the enable bit the
        // limit and the stored delays read "not set".
        QTest::newRow("disabled") << true << quint16(0x0000) << 2550 << 5 << 60u << 1440
                                  << QStringList{"not set", "not set", "not set", ""};
        // The two bits are independent: a level that is off still reports the time it was
        // exceeded, 90 * 60 s.
        QTest::newRow("disabled but triggered") << true << quint16(0x0100) << 2550 << 5 << 60u << 90
                                                << QStringList{"not set", "not set", "not set", "01:30:00"};
    }
    void levelTexts()
    {
        QFETCH(bool, celsius);
        QFETCH(quint16, word);
        QFETCH(int, limit);
        QFETCH(int, delay);
        QFETCH(quint32, interval);
        QFETCH(int, count);
        QFETCH(QStringList, texts);
        TableFixture f;
        f.app.setting.dataStatus = kAlarms;
        f.app.setting.modeCelsius = celsius;
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0, 22.0})) >= 0);
        // The fields are patched after the recording has been added, so fill has to come after
        // them for the rows to be built from the new values.
        f.setU16(0, kAlarmWord, word);
        f.setU16(0, threshold(0), quint16(limit));
        f.setU16(0, consecutive(0), quint16(delay));
        f.setU16(0, cumulative(0), quint16(delay));
        f.setU16(0, counter(0), quint16(count));
        // The interval is a 32-bit field, unlike the alarm fields, and every duration in this test
        // scales with it.
        f.setU32(0, 12, interval);
        f.fill({0});
        QStringList got;
        for (int k = 0; k < 4; ++k)
            got << f.app.table->alarmStatRows.at(k).firstValues.value(0);
        QCOMPARE(got, texts);
        // The table shows the same texts from row 1 on.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.cell(1 + k, 3), texts[k]);
    }

    // Multi-sensor LCD with humidity: the humidity beside the temperature.
    void humidityChannel()
    {
        TableFixture f;
        f.app.setting.dataStatus = kAlarms;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {21.0, 22.0});
        p.humidities = {40, 41};
        QVERIFY(f.add(p) >= 0);
        f.setU16(0, kAlarmWord, 0x0001);
        f.setU16(0, threshold(0), 2550);
        // The second channel's block has the same layout 444 bytes further on: 118 + 444 is its
        // alarm word at 562, and 86 + 444 its first threshold at 530.
        f.setU16(0, 562, 0x0001);
        // Humidity limits are in hundredths too, so 7500 reads as 75.00%.
        f.setU16(0, 530, 7500);
        f.fill({0});
        const specStruct& row = f.app.table->alarmStatRows.at(0);
        QCOMPARE(row.firstValues, QStringList{"+25.50°C"});
        QCOMPARE(row.secondValues, QStringList{"+75.00%"});
        QCOMPARE(f.cell(1, 3), QString("+25.50°C"));
        QCOMPARE(f.cell(1, 4), QString("+75.00%"));
        QCOMPARE(row.firstCodes, QList<int>{0x0001});
        QCOMPARE(row.secondCodes, QList<int>{0x0001});
    }

    // Multi-use loggers: a level off on any recording leaves that channel's delay
    // rows empty for all of them.
    void multiUseDelays()
    {
        TableFixture f;
        f.app.setting.dataStatus = kAlarms;
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "A")) >= 0);
        QVERIFY(f.addMultiUse(TableFixture::recording("v7Mu", {21.0, 22.0}, kTen, "B")) >= 0);
        f.setU16(0, kAlarmWord, 0x0001);
        // Only the first recording gets a delay, so the empty rows below come from the second
        // one's level being off and not from missing delays.
        f.setU16(0, consecutive(0), 10);
        f.setU16(1, kAlarmWord, 0x0000);
        f.fill({0, 1});
        const QList<specStruct>& rows = f.app.table->alarmStatRows;
        QCOMPARE(rows.at(0).firstValues.value(1), QString("not set"));
        // The rule touches the delay rows only; the limit row still shows each recording's own
        // state.
        QVERIFY(rows.at(0).firstValues.value(0).endsWith("°C"));
        QCOMPARE(rows.at(1).firstValues, QStringList({"", ""}));
        QCOMPARE(rows.at(2).firstValues, QStringList({"", ""}));
        // One recording alone with the level on shows its delays.
        f.fill({0});
        // 10 intervals of the recording's 60 s make ten minutes.
        QCOMPARE(f.app.table->alarmStatRows.at(1).firstValues, QStringList{"00:10:00"});
    }

    void outOfSpecificationColours_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        // The same red is put into alarmHHColor by the test, so a match proves the colour comes
        // from the setting of that level.
        const QColor hh(255, 0, 0);
        QTest::newRow("coloured text") << int(DataColorText) << hh << QColor(Qt::white);
        QTest::newRow("coloured background") << int(DataColorBackground) << QColor(Qt::white) << hh;
        QTest::newRow("both: text wins") << int(DataColorText | DataColorBackground) << hh << QColor(Qt::white);
        // An invalid QColor stands for "no colour role set at all", which the test checks in a
        // branch of its own.
        QTest::newRow("colours off") << int(DataColorBlack) << QColor() << QColor();
    }
    void outOfSpecificationColours()
    {
        QFETCH(int, options);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        TableFixture f;
        f.app.setting.dataStatus = quint16(DataAlarms | options);
        f.app.setting.alarmHHColor = QColor(255, 0, 0);
        QVERIFY(f.addSingleSensor(TableFixture::recording("v7Lcd", {21.0, 22.0})) >= 0);
        f.setU16(0, kAlarmWord, 0x0101);
        f.setU16(0, counter(0), 90);
        f.fill({0});
        // The section starts at row 0 here, so the heading is row 0, the first level's limit row 1
        // and its time outside the limits row 4. Column 3 is the first value column.
        const QTableWidgetItem* out = f.table.item(4, 3);
        QVERIFY(out);
        QCOMPARE(out->text(), QString("01:30:00"));
        if (text.isValid()) {
            QCOMPARE(out->data(Qt::ForegroundRole).value<QBrush>().color(), text);
            QCOMPARE(out->data(Qt::BackgroundRole).value<QBrush>().color(), background);
        } else {
            QVERIFY(!out->data(Qt::ForegroundRole).isValid());
            QVERIFY(!out->data(Qt::BackgroundRole).isValid());
        }
        // The limit row is not an out-of-limits row.
        QVERIFY(!f.table.item(1, 3)->data(Qt::BackgroundRole).isValid());
    }

    void ledPictures_data()
    {
        QTest::addColumn<int>("code");
        // The high byte 0x09 is bits 0 and 3, the first and last level, although only level 0 is
        // turned on: the picture follows the triggered bits.
        QTest::newRow("HH and LL triggered") << 0x0901;
        QTest::newRow("enabled, none triggered") << 0x000F;
    }
    void ledPictures()
    {
        QFETCH(int, code);
        TableFixture f;
        f.app.setting.dataStatus = kAlarms;
        LoggerVolume::Params p = TableFixture::recording("v7LcdMuH", {21.0, 22.0});
        p.humidities = {40, 41};
        QVERIFY(f.add(p) >= 0);
        f.setU16(0, kAlarmWord, quint16(code));
        f.setU16(0, 562, 0x0000);
        f.fill({0});
        // The pictures sit in the heading row, one above each channel's value column.
        const QTableWidgetItem* first = f.table.item(0, 3);
        const QTableWidgetItem* second = f.table.item(0, 4);
        QVERIFY(first && second);
        QVERIFY(first->text().isEmpty());
        const QImage shown = first->data(Qt::DecorationRole).value<QPixmap>().toImage();
        QCOMPARE(shown.size(), QSize(75, 15));
        QCOMPARE(shown, ledPicture(f.app, code));
        // The second channel's word was cleared, and it still gets a picture, the one with nothing
        // triggered.
        QCOMPARE(second->data(Qt::DecorationRole).value<QPixmap>().toImage(), ledPicture(f.app, 0));
    }

    // Pictures only for recordings with records; the second codes keep one entry per
    // recording, so the picture of the third stays under the third.
    void picturesStayUnderTheirRecording()
    {
        TableFixture f;
        f.app.setting.dataStatus = kAlarms;
        LoggerVolume::Params hum = TableFixture::recording("v7LcdMuH", {21.0, 22.0}, kTen, "A");
        hum.humidities = {40, 41};
        QVERIFY(f.add(hum) >= 0);
        QVERIFY(f.add(TableFixture::recording("v7LcdMu", {21.0, 22.0}, kTen, "B")) >= 0);
        hum.serial = "C";
        QVERIFY(f.add(hum) >= 0);
        // Sets the first recording's record count to zero, which is why both of its picture cells
        // stay without an item below.
        f.setU16(0, 64, 0);
        f.setU16(2, 562, 0x0201);
        f.fill({0, 1, 2});
        const specStruct& row = f.app.table->alarmStatRows.at(0);
        QCOMPARE(row.secondCodes.size(), 3);
        // The middle recording has no humidity channel, yet it holds its place with code 0 and the
        // text "not set"; without that entry the third code would move to index 1.
        QCOMPARE(row.secondCodes.at(1), 0);
        QCOMPARE(row.secondCodes.at(2), 0x0201);
        QCOMPARE(row.secondValues.value(1), QString("not set"));
        QVERIFY(!f.table.item(0, 3));
        QVERIFY(!f.table.item(0, 4));
        // Each recording takes two value columns from column 3 on, so the second channel of the
        // third one is at 3 + 2 * 2 + 1 = 8.
        QCOMPARE(f.table.item(0, 8)->data(Qt::DecorationRole).value<QPixmap>().toImage(), ledPicture(f.app, 0x0201));
    }

    void otherTypeTwoRows()
    {
        TableFixture f;
        loggerStruct q8;
        q8.loggerType = LoggerTypeQ8;
        f.app.loggerList << q8;
        QList<int> sel{0};
        f.app.table->InitTable(&f.table, &sel);
        // For this logger type the section is two rows, 3 and 4, and no level rows are kept for
        // it.
        QCOMPARE(f.app.table->FillAlarms(&f.table, &sel, 3), 5);
        QVERIFY(f.app.table->alarmStatRows.isEmpty());
    }
};

BRELVANA_TEST(TestTableAlarms)
#include "loggertype.h"
#include "tst_tablealarms.moc"
