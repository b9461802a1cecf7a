/*
 * Feeds CPdf hand-built logger images and compares the report rows it returns with exact text.
 * baseImage supplies the bytes of one recording, Recording lets a test patch them before they
 * reach a driver and hooks that driver to a loggerStruct, and cellsOf takes one row apart by its
 * label. The bool given to the line builders selects the first, temperature page (false) or the
 * second, humidity page (true). The tests share one CMainApp, whose unit and language are put back
 * after each test, and a pinned clock, because the calibration check depends on the current date.
 */
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "cv7lcdmu.h"
#include "imagebuilder.h"

#include <cstring>

namespace {

// A downloaded recording's image: 200 words at 2 per record, 60 s, capacity 44543.
QByteArray baseImage()
{
    // The numbers are byte offsets into the 928-byte image and must agree with the layout of
    // driver.image, onto which these bytes are copied. Temperatures and humidities are stored in
    // hundredths, so 2575 at offset 82 is expected in the report as +25.75°C.
    ImageBuilder b(928);
    b.u8(0, 0xAA).u8(1, 0x12).u8(2, 6).u8(3, 4).u16(4, 3).u16(6, 10).u32(8, 0x05000040u);
    b.u32(12, 60).u32(16, 0).u16(64, 200).u16(66, 44543).u16(68, 0x0008);
    b.clock(48, QDateTime(QDate(2024, 3, 1), QTime(8, 0))).clock(56, QDateTime(QDate(2024, 3, 1), QTime(9, 39)));
    b.i16(74, -40).i16(76, 80).i16(78, -550).i16(80, 2110).i16(82, 2575).i16(84, 2290);
    b.i16(86, 3000).i16(88, 2500).i16(90, 200).i16(92, -1000);
    b.u16(94, 2).u16(102, 5).u16(110, 7).u16(112, 3).u16(114, 4);
    // Bits 0 and 1 switch on the EH and H temperature alarms. L stays off, so its row must read
    // "not set" although a threshold is stored for it.
    b.u16(118, 0x0003);
    b.u8(156, 14).u8(157, 3).u8(158, 24);
    b.text(164, 17, "LcdMu TH").text(181, 17, "23A1234").text(252, 11, "J.Smith");
    b.u8(263, 1).u8(264, 2).u8(265, 24).u8(286, 'B').u8(287, 0x10).u16(288, 312).u8(291, 2);
    b.i16(518, 0).i16(520, 100).i16(522, 4000).i16(524, 5000).i16(526, 6000).u16(562, 0x0001);
    b.i16(530, 8000).u16(538, 1).u16(546, 2).u16(554, 3).u16(556, 1).u16(558, 1);
    return b.bytes();
}

// log points at the driver inside the same object, so a Recording must stay where it was built:
// the pointer in a copy would still refer to the first object's driver.
struct Recording {
    Cv7LcdMu driver;
    loggerStruct log;
    explicit Recording(const std::function<void(ImageBuilder&)>& change = {})
    {
        // The change is applied to the builder before the copy below, so log.status, taken from
        // the copied image, agrees with whatever the test altered.
        ImageBuilder b(baseImage());
        if (change)
            change(b);
        std::memcpy(&driver.image, b.bytes().constData(), sizeof driver.image);
        log.m_v7LcdMu = &driver;
        log.nbWordPerRec = 2;
        log.status = driver.image.status;
        // 30 days of two-word records every minute; the tab's text is another trip's.
        driver.image.stopDelay = 86400u;
        // The image's own delay is 86400 words / 2 = 43200 records, times 60 s = 30 days. This
        // text says 99 days, so a report that used it instead of the image would fail the "030d"
        // check.
        driver.stopDelayText = "99d 00:00:00";
    }
};

// The trimmed cells of the line whose first cell is label (empty list when none).
QStringList cellsOf(const QStringList& lines, const QString& label)
{
    // The first row with the label wins. Callers read cells with value(), which gives an empty
    // string for an index that does not exist, so a missing row or cell fails a comparison instead
    // of reading out of bounds. Tags such as [R][B] are left in the cells.
    for (const QString& line : lines) {
        QStringList cells = line.split('|');
        for (QString& c : cells)
            c = c.trimmed();
        if (cells.value(0) == label)
            return cells;
    }
    return {};
}

}  // namespace

// The configuration, alarm and summary lines of the multi-sensor LCD full report.
class TestLcdMuReportLines : public QObject
{
    Q_OBJECT
    CMainApp* app = nullptr;

private slots:
    void initTestCase()
    {
        app = new CMainApp;
        app->setting.language = 3;
        app->setting.modeCelsius = true;
    }
    void cleanupTestCase() { delete app; }
    // Runs before each test and each data row. The pinned day, 14 March 2024, is the one the
    // calibration rows are built around.
    void init() { Clock::pin(QDateTime(QDate(2024, 3, 14), QTime(10, 0))); }
    // A failed QCOMPARE returns from the test at once, so restoring the settings here rather than
    // in the test keeps a Fahrenheit run from spilling into the next one.
    void cleanup()
    {
        Clock::unpin();
        app->setting.modeCelsius = true;
        app->setting.language = 3;
    }

    void battery_data()
    {
        // Voltages are in hundredths of a volt. The percentage drops a step just below 290, 270,
        // 250 and 230, and rows sit on both sides of each limit: 290 gives 100%, 289 gives 75%.
        // The number is padded to three characters, hence the extra spaces.
        QTest::addColumn<int>("voltage");
        QTest::addColumn<QString>("text");
        QTest::newRow("312") << 312 << "3.12V - 100%";
        QTest::newRow("300") << 300 << "3.00V - 100%";
        QTest::newRow("290") << 290 << "2.90V - 100%";
        QTest::newRow("289") << 289 << "2.89V -  75%";
        QTest::newRow("270") << 270 << "2.70V -  75%";
        QTest::newRow("269") << 269 << "2.69V -  50%";
        QTest::newRow("265") << 265 << "2.65V -  50%";
        QTest::newRow("250") << 250 << "2.50V -  50%";
        QTest::newRow("249") << 249 << "2.49V -  25%";
        QTest::newRow("230") << 230 << "2.30V -  25%";
        QTest::newRow("229") << 229 << "2.29V -   0%";
    }
    void battery()
    {
        QFETCH(int, voltage);
        QFETCH(QString, text);
        QCOMPARE(CPdf::BatteryText(voltage), text);
    }

    void timeZone_data()
    {
        // The high four bits hold the hours. In the low four, 0x4 makes the offset negative (0x54
        // is -5) and 0xA adds both 30 minutes and DST (0x1A is +130 DST). The trailing space
        // belongs to the text.
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("0x10") << 0x10 << "GMT:+1 ";
        QTest::newRow("0x1A") << 0x1A << "GMT:+130 DST ";
        QTest::newRow("0x54") << 0x54 << "GMT:-5 ";
        QTest::newRow("0x00") << 0x00 << "GMT:+0 ";
    }
    void timeZone()
    {
        QFETCH(int, zone);
        QFETCH(QString, text);
        QCOMPARE(CPdf::TimeZoneText(quint8(zone)), text);
    }

    void configuration()
    {
        CPdf pdf(app);
        Recording r;
        const QStringList lines = pdf.LcdMuConfigurationLines(&r.log, false);
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines.at(0), QString("Device Name:\t\t|\tLcdMu TH"));
        QCOMPARE(cellsOf(lines, "Firmware Version:").value(1), QString("6.04B"));
        QCOMPARE(cellsOf(lines, "Trip Number:").value(1), QString("3"));
        // 10 trips allowed less trip number 3 leaves 7.
        QCOMPARE(cellsOf(lines, "Trips Remaining:").value(1), QString("7"));
        QCOMPARE(cellsOf(lines, "Battery:").value(1), QString("3.12V - 100%"));
        // 200 stored words at 2 words per record make 100 records.
        QCOMPARE(cellsOf(lines, "Total Records:").value(1), QString("100"));
        QCOMPARE(cellsOf(lines, "Sampling Rate:").value(1), QString("00:01:00"));
        QCOMPARE(cellsOf(lines, "Start Time:").value(1), QString("Parameter not set"));
        QCOMPARE(cellsOf(lines, "Configured by:").value(1), QString("J.Smith"));
        QCOMPARE(cellsOf(lines, "Configured on:").value(1), QString("01/02/24"));
        QCOMPARE(pdf.LcdMuConfigurationLines(&r.log, true), lines);

        // No trip limit: the two pages differ.
        Recording unlimited([](ImageBuilder& b) { b.u16(6, 0xFFFF); });
        // With 0xFFFF as the limit there is no remaining count to show: the first page gives the
        // configured duration instead and the second says "Multiple".
        QCOMPARE(cellsOf(pdf.LcdMuConfigurationLines(&unlimited.log, false), "Conf. Trip Dur.:").value(1),
                 QString("030d 00h00m00s"));
        QCOMPARE(cellsOf(pdf.LcdMuConfigurationLines(&unlimited.log, true), "Trips Remaining:").value(1),
                 QString("Multiple"));

        // Never configured: 14 lines. No words per record: no record count.
        Recording fresh([](ImageBuilder& b) { b.u8(263, 0xFF).u8(264, 0xFF).u8(265, 0xFF); });
        // The record count is words divided by words per record, so with 0 here the cell has to
        // stay empty instead of dividing by zero.
        fresh.log.nbWordPerRec = 0;
        const QStringList freshLines = pdf.LcdMuConfigurationLines(&fresh.log, false);
        QCOMPARE(freshLines.size(), 14);
        QCOMPARE(cellsOf(freshLines, "Total Records:").value(1), QString());
    }

    void alarmRows()
    {
        CPdf pdf(app);
        Recording r;
        const QStringList t = pdf.LcdMuAlarmLines(&r.log, false);
        QCOMPARE(t.size(), 5);
        QCOMPARE(t.at(0), QString("[B]Type:\t|\tTemp.\t|\tConsecutive\t\t|\tTotal\t\t\t|\tOut of Spec."));
        // Alarm times are stored as counts of sampling intervals: 2, 5 and 7 at 60 s become 2, 5
        // and 7 minutes.
        QCOMPARE(t.at(1), QString("EH:\t|\t+30.00°C\t|\t    00:02:00\t|\t    00:05:00\t|\t    00:07:00"));
        QCOMPARE(t.at(3), QString("L:\t|\tnot set\t|\t\t|\t\t|\t"));
        const QStringList h = pdf.LcdMuAlarmLines(&r.log, true);
        QVERIFY(h.at(0).contains("Hum."));
        QCOMPARE(h.at(1), QString("EH:\t|\t+80.00%\t|\t    00:01:00\t|\t    00:02:00\t|\t    00:03:00"));
        // Humidity has its own enable word at offset 562. Its value 1 turns on EH alone, so H is
        // "not set" here.
        QCOMPARE(h.at(2), QString("H:\t|\tnot set\t|\t\t|\t\t|\t"));
    }

    void statusTexts_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("startedBy");
        QTest::addColumn<QString>("stoppedBy");
        // When several stop bits are set, one text has to win: 0x10000 alone is "Manual", but
        // 0x30000 is "Low batt.". Likewise 0xA0000 gives "Memory full". While bit 0 says the
        // logger is recording, the stop bits are ignored.
        QTest::newRow("low battery") << quint32(0x30040) << "Stopped" << "" << "Low batt.";
        QTest::newRow("manual stop") << quint32(0x10040) << "Stopped" << "" << "Manual";
        QTest::newRow("recording hides the reason") << quint32(0x230001) << "Recording" << "Manual" << "";
        QTest::newRow("ready and recording") << quint32(0x21) << "Recording" << "" << "";
        QTest::newRow("timer start, memory before records") << quint32(0x4A0040) << "Stopped" << "Start timer"
                                                             << "Memory full";
        QTest::newRow("stop timer") << quint32(0x40040) << "Stopped" << "" << "Stop  timer";
        QTest::newRow("nothing") << quint32(0) << "" << "" << "";
    }
    void statusTexts()
    {
        QFETCH(quint32, status);
        QFETCH(QString, state);
        QFETCH(QString, startedBy);
        QFETCH(QString, stoppedBy);
        CPdf pdf(app);
        // The OR keeps the temperature and humidity channel bits on, so the rows differ only in
        // their state and reason bits.
        Recording r([status](ImageBuilder& b) { b.u32(8, status | 0x05000000u); });
        const QStringList s = pdf.LcdMuSummaryLines(&r.log, false);
        // Each summary row carries two label and value pairs; cell 3 is the value of the
        // right-hand pair, which on this row is the state.
        QCOMPARE(cellsOf(s, "Maximum Temperature:").value(3), state);
        QCOMPARE(cellsOf(s, "Started by:").value(1), startedBy);
        QCOMPARE(cellsOf(s, "Stopped by:").value(1), stoppedBy);
    }

    void summary()
    {
        CPdf pdf(app);
        Recording r;
        // F0 is kept in seconds and printed in minutes: 750 / 60 = 12.5.
        r.driver.f0Value = 750;
        const QStringList t = pdf.LcdMuSummaryLines(&r.log, false);
        QCOMPARE(t.size(), 8);
        QCOMPARE(cellsOf(t, "Maximum Temperature:").value(1), QString("+25.75°C"));
        QCOMPARE(cellsOf(t, "Mean Kinetic Temp:").value(1), QString("+22.90°C"));
        // 100 records at 60 s: 99 intervals, on both pages.
        QCOMPARE(cellsOf(t, "Minimum Temperature:").value(3), QString("01:39:00"));
        // Time within limits is the 99 minutes less the time outside them: 99 - (3 + 4) = 92
        // minutes, or 1:32. For humidity below it is 99 - (1 + 1) = 97.
        QCOMPARE(cellsOf(t, "Average Temperature:").value(3), QString("01:32:00"));
        QCOMPARE(cellsOf(t, "Mean Kinetic Temp:").value(3), QString("01/03/24 08:00:00"));
        QCOMPARE(cellsOf(t, "Active Bookmarks:").value(1), QString("2"));
        // Memory use is counted in words, not records: 200 of 44543 is about 0.4%, shown as 0%.
        QCOMPARE(cellsOf(t, "Started by:").value(3), QString("0% 200/44543"));
        QCOMPARE(t.last(), QString("F0\t|\t+12.5000 min"));
        const QStringList h = pdf.LcdMuSummaryLines(&r.log, true);
        QCOMPARE(h.size(), 6);
        QCOMPARE(cellsOf(h, "Minimum Humidity:").value(3), QString("01:39:00"));
        QCOMPARE(cellsOf(h, "Average Humidity:").value(3), QString("01:37:00"));
        QCOMPARE(cellsOf(h, "Maximum Humidity:").value(1), QString("+60.00%"));

        // Fahrenheit: temperatures converted, F0 not.
        app->setting.modeCelsius = false;
        CPdf fahrenheit(app);
        const QStringList f = fahrenheit.LcdMuSummaryLines(&r.log, false);
        // 25.75 x 1.8 + 32 = 78.35.
        QCOMPARE(cellsOf(f, "Maximum Temperature:").value(1), QString("+78.35°F"));
        QCOMPARE(f.last(), QString("F0\t|\t+12.5000 min"));
    }

    void emptyRecording()
    {
        CPdf pdf(app);
        Recording r([](ImageBuilder& b) { b.u16(64, 0); });
        const QStringList t = pdf.LcdMuSummaryLines(&r.log, false);
        // Without records there are no intervals to count, and records minus one would be
        // negative, so the durations and times are blank while the memory use is still printed.
        QCOMPARE(cellsOf(t, "Minimum Temperature:").value(3), QString());
        QCOMPARE(cellsOf(t, "Average Temperature:").value(3), QString());
        QCOMPARE(cellsOf(t, "Mean Kinetic Temp:").value(3), QString());
        QCOMPARE(cellsOf(t, "Active Bookmarks:").value(3), QString());
        QCOMPARE(cellsOf(t, "Started by:").value(3), QString("0% 0/44543"));
        // No figures either: the image's are those of the recording before.
        for (const char* label : {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:", "Mean Kinetic Temp:"})
            QCOMPARE(cellsOf(t, label).value(1), QString());
        QCOMPARE(t.last(), QString("F0\t|\t"));
        const QStringList h = pdf.LcdMuSummaryLines(&r.log, true);
        for (const char* label : {"Maximum Humidity:", "Minimum Humidity:", "Average Humidity:"})
            QCOMPARE(cellsOf(h, label).value(1), QString());
    }

    void calibrationDue_data()
    {
        QTest::addColumn<QByteArray>("due");  // day, month, year - 2000
        QTest::addColumn<QString>("cells");
        // The bytes are 14, 3 and 24. The due day itself already counts as due and is flagged, the
        // day after is not, and an unset date is flagged with an empty value. None of the bytes
        // may be zero, since QByteArray stops at the first one when built from a plain literal.
        QTest::newRow("today") << QByteArray("\x0E\x03\x18") << "[R][B]Calibration due:|[R][B]14/03/2024";
        QTest::newRow("tomorrow") << QByteArray("\x0F\x03\x18") << "Calibration due:|15/03/2024";
        QTest::newRow("unset") << QByteArray("\xFF\xFF\xFF") << "[R][B]Calibration due:|[R][B]";
    }
    void calibrationDue()
    {
        QFETCH(QByteArray, due);
        QFETCH(QString, cells);
        CPdf pdf(app);
        Recording r([due](ImageBuilder& b) { b.raw(156, due); });
        const QStringList stopped = cellsOf(pdf.LcdMuSummaryLines(&r.log, false), "Stopped by:");
        // mid(2) skips "Stopped by:" and its value, leaving the calibration pair with its tags.
        QCOMPARE(QStringList(stopped.mid(2)).join('|'), cells);
        // Statement of accuracy: only the "Stopped by:" pair.
        Recording statement([due](ImageBuilder& b) { b.raw(156, due).u16(118, 0x0023); });
        // 0x0023 is the base alarm word 0x0003 plus 0x20, the bit that marks a statement of
        // accuracy.
        QCOMPARE(cellsOf(pdf.LcdMuSummaryLines(&statement.log, false), "Stopped by:").size(), 2);
    }
};

// The class has Q_OBJECT but lives in a .cpp, so its moc output must be included after the
// definition; without it the program would not link.
BRELVANA_TEST(TestLcdMuReportLines)
#include "tst_lcdmulines.moc"
