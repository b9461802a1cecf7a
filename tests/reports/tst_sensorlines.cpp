// Line lists of the single-sensor LCD and box full reports, from images set by hand:
// no document is needed to build them.
#include "brelvanatest.h"
#include "ckpod.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpdf.h"
#include "cv7lcd.h"
#include "settingstruct.h"

#include <cstring>

namespace {

// Clock::pin puts this date in place before every test, so the calibration rows can be written
// relative to it: a due date of kToday is flagged, kToday.addDays(1) is not.
const QDate kToday(2024, 3, 20);

// The log points at the driver held in the same object, so use the fixture in place: a copy's log
// would still point at the driver of the source. Tests adjust the image after construction and
// then pass &log to CPdf.
struct Lcd {
    Cv7Lcd driver;
    loggerStruct log;
    Lcd()
    {
        // Zeroing comes first, so every field not set below starts at 0; nbRec, for one, means an
        // image without records unless a test changes it.
        std::memset(&driver.image, 0, sizeof driver.image);
        driver.image.tripMax = 10;
        driver.image.tripNb = 3;
        driver.image.nbRecMax = 20216;
        driver.image.interval = 60;
        driver.image.vBatt = 300;
        // Day, month and year since 2000: 1 January 2030, well after the pinned date, so the
        // default fixture is not overdue.
        driver.image.calDueDate[0] = 1;
        driver.image.calDueDate[1] = 1;
        driver.image.calDueDate[2] = 30;
        // The driver's own conversion encodes the times. Start and stop lie exactly 24 hours
        // apart.
        driver.image.recStartRtcc = driver.DateTimeControl2Rtcc(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        driver.image.recStopRtcc = driver.DateTimeControl2Rtcc(QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
        log.m_v7Lcd = &driver;
        log.nbWordPerRec = 1;
    }
};

struct Box {
    CkPod driver;
    loggerStruct log;
    Box()
    {
        std::memset(&driver.image, 0, sizeof driver.image);
        // 0xFFFF stands for no trip limit; boxConfiguration expects "Multiple" trips remaining
        // from it.
        driver.image.tripMax = 0xFFFF;
        driver.image.nbRecMax = 65535;
        driver.image.interval = 60;
        // The serial number is both words in order, each as eight zero-padded hex digits:
        // 0123ABCD00000002.
        driver.image.sensorId[0] = 0x0123ABCDu;
        driver.image.sensorId[1] = 0x00000002u;
        driver.image.recStartRtcc = driver.DateTimeControl2Rtcc(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
        driver.image.recStopRtcc = driver.DateTimeControl2Rtcc(QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
        log.m_kPod = &driver;
        log.nbWordPerRec = 1;
    }
    // Writes the voltage, in hundredths of a volt, low byte first: 270 is 0x010E, so byte 568 gets
    // 0x0E and byte 569 gets 0x01. The offsets count from the start of the image, so a change to
    // the layout ahead of them must be matched here. Only the low 16 bits of v are kept.
    void battery(int v)
    {
        auto* b = reinterpret_cast<quint8*>(&driver.image);
        b[568] = quint8(v & 0xFF);
        b[569] = quint8(v >> 8);
    }
};

// The trimmed cells of a line, as the box shows them.
QStringList cells(const QString& line)
{
    // Empty cells are kept, so a cell's index stays its column even when its neighbours are blank.
    // Markup such as [B] is left in the text.
    QStringList out;
    for (const QString& c : line.split('|'))
        out << c.trimmed();
    return out;
}

// The line whose first cell is label.
QStringList lineOf(const QStringList& lines, const QString& label)
{
    // The match is exact after trimming, and the first matching line wins. With no match the
    // result is an empty list, on which value(1) gives an empty string, so a missing line shows up
    // as a failed comparison instead of an out-of-range access.
    for (const QString& l : lines)
        if (cells(l).value(0) == label)
            return cells(l);
    return {};
}

}  // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row. Some
// tests call the static text functions of CPdf directly; the others fill an Lcd or Box image, have
// CPdf build the lines and pick them apart with cells() and lineOf(). Layout is therefore checked
// by line index and cell index, and a reordered report breaks these tests.
class TestSensorReportLines : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each row, not once per class, and cleanup() runs even after a failed comparison,
    // so the pinned time cannot leak into the next test.
    void init() { Clock::pin(QDateTime(kToday, QTime(9, 30))); }
    void cleanup() { Clock::unpin(); }

    void battery_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("voltage");
        QTest::addColumn<QString>("text");
        // The rule travels through the table as an int and is cast back to CPdf::Battery in
        // battery(). Voltages are hundredths of a volt, and the LCD rows sit on both sides of
        // several steps: 259 gives 0%, 260 already 25%; 289 gives 75%, 290 already 100%.
        const int lcd = int(CPdf::Battery::Lcd), box = int(CPdf::Battery::Box);
        QTest::newRow("lcd 259") << lcd << 259 << "2.59V -   0%";
        QTest::newRow("lcd 260") << lcd << 260 << "2.60V -  25%";
        QTest::newRow("lcd 270") << lcd << 270 << "2.70V -  50%";
        QTest::newRow("lcd 280") << lcd << 280 << "2.80V -  75%";
        QTest::newRow("lcd 289") << lcd << 289 << "2.89V -  75%";
        QTest::newRow("lcd 290") << lcd << 290 << "2.90V - 100%";
        QTest::newRow("lcd 299") << lcd << 299 << "2.99V - 100%";
        QTest::newRow("lcd 300") << lcd << 300 << "3.00V - 100%";
        // The same 270 reads 50% under the LCD rule, so the percentage depends on the rule as well
        // as the voltage.
        QTest::newRow("box 270") << box << 270 << "2.70V -  90%";
        // The printed voltage is capped as well as the percentage: 350 shows as 3.00V.
        QTest::newRow("box 350") << box << 350 << "3.00V - 100%";
        QTest::newRow("multi-sensor 240") << int(CPdf::Battery::LcdMu) << 240 << "2.40V -  25%";
    }
    void battery()
    {
        QFETCH(int, rule);
        QFETCH(int, voltage);
        QFETCH(QString, text);
        QCOMPARE(CPdf::BatteryText(voltage, CPdf::Battery(rule)), text);
    }

    void statusTexts_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("stopped");
        QTest::newRow("none") << 0u << "" << "" << "";
        // Bit 16 alone reads "Manual" in the next row; together with bit 17 the cause becomes "Low
        // batt.".
        QTest::newRow("low battery") << (3u << 16 | 1u << 6) << "Stopped" << "" << "Low batt.";
        QTest::newRow("manual") << (1u << 16 | 1u << 5) << "Ready" << "" << "Manual";
        QTest::newRow("memory full before records") << (1u << 19 | 1u << 17) << "" << "" << "Memory full";
        // The two spaces are part of the expected text, as the comparison is exact.
        QTest::newRow("stop timer") << (1u << 18) << "" << "" << "Stop  timer";
        // Bit 5 alone reads "Ready", but with bits 7 and 0 also set the state is "Recording", so
        // several state bits may be set at once and the result depends on which one takes
        // precedence.
        QTest::newRow("last state and cause win") << (1u << 5 | 1u << 7 | 1u << 0 | 1u << 21 | 1u << 22) << "Recording"
                                                  << "Start timer" << "";
        QTest::newRow("temperature start") << (1u << 21 | 1u << 23 | 1u << 6) << "Stopped" << "Temperature" << "";
    }
    void statusTexts()
    {
        QFETCH(quint32, status);
        QFETCH(QString, state);
        QFETCH(QString, started);
        QFETCH(QString, stopped);
        // A null pointer is turned into an empty string, which compares equal to the "" in the
        // rows.
        auto text = [](const char* s) { return s ? QString::fromLatin1(s) : QString(); };
        QCOMPARE(text(CPdf::StateSource(status)), state);
        QCOMPARE(text(CPdf::StartCauseSource(status)), started);
        QCOMPARE(text(CPdf::StopCauseSource(status)), stopped);
    }

    void memoryAndAxis()
    {
        QCOMPARE(CPdf::MemoryText(0, 0), QString("0% 0/0"));
        // A capacity of 0 must yield 0% without a division by it, even when the record count is
        // not 0.
        QCOMPARE(CPdf::MemoryText(12, 0), QString("0% 12/0"));
        QCOMPARE(CPdf::MemoryText(20216, 20216), QString("100% 20216/20216"));
        // Zero takes a space where the sign would be, positive values up to 99 take a plus, and
        // 100 drops it, which keeps that label at three characters.
        QCOMPARE(CPdf::SensorAxisLabel(0), QString(" 0"));
        QCOMPARE(CPdf::SensorAxisLabel(5), QString("+5"));
        QCOMPARE(CPdf::SensorAxisLabel(99), QString("+99"));
        QCOMPARE(CPdf::SensorAxisLabel(100), QString("100"));
        QCOMPARE(CPdf::SensorAxisLabel(-10), QString("-10"));
    }

    // The LCD stops naming a cause while it records; the box always names it.
    void stopCauseWhileRecording()
    {
        Lcd lcd;
        lcd.driver.image.status = 1u | 1u << 16;
        CPdf pdf;
        QCOMPARE(cells(pdf.SensorSummaryLines(&lcd.log).value(6)).value(1), QString());
        Box box;
        box.driver.image.status = 1u | 1u << 16;
        QCOMPARE(cells(pdf.SensorSummaryLines(&box.log).value(6)).value(1), QString("Manual"));
    }

    void lcdConfiguration()
    {
        Lcd lcd;
        lcd.driver.image.timeZone = 0x3C;
        // Remaining trips are tripMax - tripNb without clamping: 10 - 12 = -2.
        lcd.driver.image.tripNb = 12;
        lcd.driver.image.vBatt = 299;
        lcd.driver.image.hardware = 6;
        lcd.driver.image.firmware = 3;
        lcd.driver.image.firmwareLetter = 'c';
        // Four bytes, so the terminating zero is copied with the name.
        std::memcpy(lcd.driver.image.strName1, "ana", 4);
        lcd.driver.image.userDate[0] = 5;
        lcd.driver.image.userDate[1] = 3;
        lcd.driver.image.userDate[2] = 24;
        CPdf pdf;
        QStringList lines = pdf.SensorConfigurationLines(&lcd.log);
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lineOf(lines, "Time Zone").value(1), QString("GMT:-3 DST"));
        QCOMPARE(lineOf(lines, "Trips Remaining:").value(1), QString("-2"));
        QCOMPARE(lineOf(lines, "Battery:").value(1), QString("2.99V - 100%"));
        QCOMPARE(lineOf(lines, "Firmware Version:").value(1), QString("6.03c"));
        QCOMPARE(lineOf(lines, "Configured by:").value(1), QString("ana"));
        QCOMPARE(lineOf(lines, "Configured on:").value(1), QString("05/03/24"));
        // Any unset byte of the configuration date drops both lines.
        for (int k = 0; k < 3; ++k) {
            // A new fixture for each pass keeps the 0xFF of the previous byte from carrying over.
            Lcd other;
            other.driver.image.userDate[k] = 0xFF;
            lines = pdf.SensorConfigurationLines(&other.log);
            QCOMPARE(lines.size(), 14);
            QVERIFY(lineOf(lines, "Configured by:").isEmpty());
        }
        // No trip limit: the trip duration the image holds (a day of samples every
        // minute), not the text the tab shows for the next trip.
        lcd.driver.image.tripMax = 0xFFFF;
        // stopDelay counts samples: 1440 at an interval of 60 s make 86400 s, one day. The "05
        // days" set next differs on purpose, so reading the wrong source fails the test.
        lcd.driver.image.stopDelay = 1440u;
        lcd.driver.stopDelayText = "05 days";
        QCOMPARE(lineOf(pdf.SensorConfigurationLines(&lcd.log), "Conf. Trip Dur.:").value(1),
                 QString("001d 00h00m00s"));
    }

    void boxConfiguration()
    {
        Box box;
        box.battery(270);
        box.driver.image.intTemp.rangeLow = -40;
        // 80 °C becomes 80 * 9 / 5 + 32 = 176 °F. The low end, -40, is the same in both scales, so
        // only this end proves the conversion.
        box.driver.image.intTemp.rangeHigh = 80;
        CMainApp app;
        app.setting.modeCelsius = false;
        CPdf pdf(&app);
        const QStringList lines = pdf.SensorConfigurationLines(&box.log);
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lineOf(lines, "Device Type:").value(1), QString("Multi-use Smart Logger"));
        QCOMPARE(lineOf(lines, "Trips Remaining:").value(1), QString("Multiple"));
        QCOMPARE(lineOf(lines, "Battery:").value(1), QString("2.70V -  90%"));
        QCOMPARE(lineOf(lines, "Temp. Range:").value(1), QString::fromUtf8("-40 to +176°F"));
        QCOMPARE(lineOf(lines, "Temp. Unit:").value(1), QString("Fahrenheit"));
    }

    // The calibration due date on the LCD's last summary line.
    void calibrationDue_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<int>("language");
        QTest::addColumn<quint16>("alarmWord");
        QTest::addColumn<QString>("line");
        // A date due today already counts as due and gets the [R][B] marks, as does an unset one,
        // whose date cell is then empty. Language 9 puts the year first, and alarm bit 0x20
        // removes both calibration cells even though the date is due.
        QTest::newRow("today") << kToday << 3 << quint16(0) << "Stopped by:|[R][B]Calibration due:|[R][B]20/03/2024";
        QTest::newRow("tomorrow") << kToday.addDays(1) << 3 << quint16(0) << "Stopped by:|Calibration due:|21/03/2024";
        QTest::newRow("unset") << QDate() << 3 << quint16(0) << "Stopped by:|[R][B]Calibration due:|[R][B]";
        QTest::newRow("japanese") << kToday.addDays(1) << 9 << quint16(0) << "Stopped by:|Calibration due:|2024/03/21";
        QTest::newRow("statement") << kToday << 3 << quint16(0x20) << "Stopped by:";
    }
    void calibrationDue()
    {
        QFETCH(QDate, due);
        QFETCH(int, language);
        QFETCH(quint16, alarmWord);
        QFETCH(QString, line);
        Lcd lcd;
        // An invalid QDate selects the unset case, where all three bytes are 0xFF. Otherwise the
        // year is stored less 2000, so 2024 becomes 24.
        if (due.isValid()) {
            lcd.driver.image.calDueDate[0] = quint8(due.day());
            lcd.driver.image.calDueDate[1] = quint8(due.month());
            lcd.driver.image.calDueDate[2] = quint8(due.year() - 2000);
        } else {
            std::memset(lcd.driver.image.calDueDate, 0xFF, 3);
        }
        lcd.driver.image.intTemp.alarm = alarmWord;
        CMainApp app;
        app.setting.language = language;
        CPdf pdf(&app);
        const QStringList lines = pdf.SensorSummaryLines(&lcd.log);
        QCOMPARE(lines.size(), 7);
        QStringList c = cells(lines.last());
        // Removing index 1 leaves the stop label, the due label and the date, which is how the
        // rows spell the line. It needs at least two cells, so the cause cell must exist even when
        // empty.
        c.removeAt(1);  // the stop cause
        QCOMPARE(c.join('|'), line);
    }

    // Record count 0: empty durations and times; the box adds the sensor serial and the
    // application line, with the calibration date beside it when calibrated (eight
    // lines fill the box).
    void summary_data()
    {
        QTest::addColumn<bool>("box");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("calibrated");
        QTest::addColumn<int>("lines");
        QTest::newRow("lcd, no records") << false << 0 << 0 << 7;
        QTest::newRow("lcd, records") << false << 100 << 0 << 7;
        QTest::newRow("box, not calibrated") << true << 100 << 0 << 8;
        QTest::newRow("box, calibrated") << true << 0 << 3 << 8;
    }
    void summary()
    {
        QFETCH(bool, box);
        QFETCH(int, records);
        QFETCH(int, calibrated);
        QFETCH(int, lines);
        Lcd lcd;
        Box b;
        lcd.driver.image.nbRec = quint16(records);
        b.driver.image.nbRec = quint16(records);
        // calDate is filled in for every row, so calPoints alone decides whether the calibration
        // date appears.
        b.driver.image.calPoints = quint8(calibrated);
        b.driver.image.calDate[0] = 10;
        b.driver.image.calDate[1] = 1;
        b.driver.image.calDate[2] = 24;
        CPdf pdf;
        const QStringList list = pdf.SensorSummaryLines(box ? &b.log : &lcd.log);
        QCOMPARE(list.size(), lines);
        // Maximum, minimum, average and MKT: none without records.
        for (int line = 0; line < 4; ++line)
            QCOMPARE(cells(list.value(line)).value(1).isEmpty(), records == 0);
        const QStringList trip = cells(list.value(1));
        QCOMPARE(trip.value(2), QString("Trip Duration:"));
        QCOMPARE(trip.value(3).isEmpty(), records == 0);
        QCOMPARE(cells(list.value(2)).value(3).isEmpty(), records == 0);
        QCOMPARE(cells(list.value(3)).value(3).isEmpty(), records == 0);
        QCOMPARE(cells(list.value(4)).value(3).isEmpty(), records == 0);
        const QString memory = cells(list.value(5)).value(3);
        // The expected text comes from MemoryText itself, so this checks which count and capacity
        // are passed; the percentage is covered by memoryAndAxis.
        QCOMPARE(memory, box ? CPdf::MemoryText(records, 65535) : CPdf::MemoryText(records, 20216));
        if (box) {
            // mid(2) skips the stop label and cause, leaving the pair on the right.
            QCOMPARE(cells(list.value(6)).mid(2), (QStringList{"Sensor Serial:", "0123ABCD00000002"}));
            // The whole line is compared, so an uncalibrated box must give exactly these two
            // cells. The version is a literal and has to match what the report prints.
            QStringList app{"Brelvana Manager:", "1.26.01"};
            if (calibrated)
                app << "Calibration Date:" << "10/01/24";
            QCOMPARE(cells(list.value(7)), app);
        }
    }

    void alarmLines()
    {
        Lcd lcd;
        // Bits 0 and 2 line up with threshold indexes 0 and 2 below. Thresholds are hundredths of
        // a degree: 3000 prints as +30.00.
        lcd.driver.image.intTemp.alarm = 0x0005;  // EH and L
        lcd.driver.image.intTemp.threshold[0] = 3000;
        lcd.driver.image.intTemp.threshold[2] = 200;
        lcd.driver.image.intTemp.delayConsecutive[0] = 2;
        lcd.driver.image.intTemp.counter[0] = 3;
        CPdf pdf;
        const QStringList lines = pdf.SensorAlarmLines(&lcd.log);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(cells(lines.at(0)).value(0), QString("[B]Type:"));
        const QStringList eh = cells(lines.at(1));
        QCOMPARE(eh.value(0), QString("EH:"));
        QVERIFY(eh.value(1).startsWith("+30.00"));
        // Delay and counter are in samples, so with the 60 s interval 2 becomes 120 s and 3
        // becomes 180 s.
        QCOMPARE(eh.value(2), pdf.FormatDateTimeToStringFull(lcd.driver.Sec2TimeControl(120)).trimmed());
        QCOMPARE(eh.value(4), pdf.FormatDateTimeToStringFull(lcd.driver.Sec2TimeControl(180)).trimmed());
        // Bit 1 is clear, so H keeps its line but reads "not set", with its other cells blank.
        QCOMPARE(cells(lines.at(2)), (QStringList{"H:", "not set", "", "", ""}));
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition.
BRELVANA_TEST(TestSensorReportLines)
#include "tst_sensorlines.moc"
