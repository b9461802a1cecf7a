// Line lists of the text boxes of the single-sensor LCD and box full reports, and the
// status, memory and battery texts every logger report shares. All from the image.
#include "cpdf.h"

#include "appinfo.h"
#include "ckpod.h"
#include "clock.h"
#include "cpdfsensorreport.h"
#include "cv7lcd.h"
#include "imagetext.h"
#include "loggerclock.h"
#include "loggerstate.h"
#include "settingstruct.h"

#include <QtEndian>
#include <climits>

namespace {

// Copies a logger's image into one model-neutral record and formats that record as text lines for
// the report boxes. The configuration, alarm and summary builders each call SensorReportOf first
// and return an empty list when the record is not valid, so a logger of another kind yields no
// lines. Labels and values are joined by a bar between tabs, and markers such as [B] travel inside
// the text. State and cause names stay untranslated until a builder passes them to tr, and sample
// counts become durations through samplesDuration.
const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");
const QString kJoin4 = QStringLiteral("\t\t\t\t|\t");
const QString kJoin5 = QStringLiteral("\t\t\t\t\t|\t");

// Views the image as raw bytes; the offset counts from its first byte and must stay inside the
// object.
template <typename Image>
quint8 byteAt(const Image& im, int offset)
{
    return reinterpret_cast<const quint8*>(&im)[offset];
}

// Assembles the value from two bytes, low byte first, so neither host byte order nor an odd offset
// matters: 2C 01 reads as 300.
template <typename Image>
quint16 wordAt(const Image& im, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(&im) + offset);
}

// Fields both images keep at the same offsets (0-119).
template <typename Image, typename Driver>
void readCommon(CPdf::SensorReport* r, const Image& im, const Driver& d, const loggerStruct* logger)
{
    const LoggerTexts texts = Driver::TextsOf(im);
    r->name = texts.name;
    r->serial = texts.serial;
    r->description = texts.description;
    r->fwMajor = im.hardware;
    r->fwMinor = im.firmware;
    r->fwLetter = char(im.firmwareLetter);
    r->tripNb = im.tripNb;
    r->tripMax = im.tripMax;
    r->status = im.status;
    r->interval = im.interval;
    r->startDelay = im.startDelay;
    // The four clock fields are decoded by the driver of the same model, which is why the driver
    // is passed along with its image.
    r->start = d.Rtcc2DateTimeControl(im.startRtcc);
    r->stop = d.Rtcc2DateTimeControl(im.stopRtcc);
    r->recStart = d.Rtcc2DateTimeControl(im.recStartRtcc);
    r->recStop = d.Rtcc2DateTimeControl(im.recStopRtcc);
    r->records = im.nbRec;
    r->capacity = im.nbRecMax;
    r->rangeLow = im.intTemp.rangeLow;
    r->rangeHigh = im.intTemp.rangeHigh;
    r->min = im.intTemp.min;
    r->avg = im.intTemp.avg;
    r->max = im.intTemp.max;
    r->mkt = im.intTemp.mkt;
    for (int k = 0; k < 4; ++k) {
        r->threshold[k] = im.intTemp.threshold[k];
        // Keeps the low 16 bits and reads them as signed, so 65535 becomes -1 and 32767 is the
        // largest positive count.
        r->consecutive[k] = qint16(quint16(im.intTemp.delayConsecutive[k]));
        r->total[k] = qint16(quint16(im.intTemp.delayCumulative[k]));
        r->counter[k] = qint16(quint16(im.intTemp.counter[k]));
    }
    r->alarm = im.intTemp.alarm;
    r->zone = im.timeZone;
    r->tripDuration = d.ImageStopDelayText(logger);
}

// A count of samples at the interval, as a duration (bounded, never overflowing).
QDateTime samplesDuration(qint64 samples, quint32 interval)
{
    // Both factors are 64 bits wide before they are multiplied. 32767 samples a day apart make
    // 2831068800 seconds, which is then held at INT_MAX instead of wrapping negative.
    const qint64 seconds = samples * qint64(interval);
    return LoggerClock::secondsToDuration(int(qBound<qint64>(INT_MIN, seconds, INT_MAX)));
}

}  // namespace

// Tests the kPod pointer first, so it wins if both are set. A null logger, or one with neither
// pointer, returns the default record with valid still false; callers must check that flag before
// using anything else.
CPdf::SensorReport CPdf::SensorReportOf(loggerStruct* logger)
{
    SensorReport r;
    if (!logger)
        return r;
    if (logger->m_kPod) {
        const CkPod& d = *logger->m_kPod;
        const kPodImage& im = d.image;
        readCommon(&r, im, d, logger);
        r.box = true;
        r.battery = wordAt(im, 568);
        r.bookmarkCount = byteAt(im, 571);
        // Eight consecutive words: b = 0 reads offset 572 and b = 7 reads offset 586.
        for (int b = 0; b < 8; ++b)
            r.bookmarks[b] = wordAt(im, 572 + 2 * b);
        r.calibrated = im.calPoints != 0;
        for (int k = 0; k < 3; ++k)
            r.calDate[k] = im.calDate[k];
        r.sensorId = d.SensorIdText();
        // The graph geometry comes from the image for both models, so the defaults in the record
        // remain only when it is not valid.
        r.graphLeft = wordAt(im, 600);
        r.graphHeight = wordAt(im, 604);
        r.squareSize = byteAt(im, 787);
        r.valid = true;
    } else if (logger->m_v7Lcd) {
        const Cv7Lcd& d = *logger->m_v7Lcd;
        const v7LcdImage& im = d.image;
        readCommon(&r, im, d, logger);
        r.user = Cv7Lcd::TextsOf(im).configuredBy;
        r.battery = im.vBatt;
        r.bookmarkCount = im.bookmarkCount;
        for (int b = 0; b < 8; ++b)
            r.bookmarks[b] = im.bookmarks[b];
        r.configured = UserDateWritten(im.userDate);
        for (int k = 0; k < 3; ++k)
            r.configured3[k] = im.userDate[k];
        // Stored as day, month, year - 2000, the reverse of QDate's arguments: 1, 6, 25 gives 1
        // June 2025. Bytes that form no real date give an invalid QDate, which the summary tests
        // for.
        r.due = QDate(2000 + im.calDueDate[2], im.calDueDate[1], im.calDueDate[0]);
        r.graphLeft = wordAt(im, 314);
        r.graphHeight = wordAt(im, 318);
        r.squareSize = byteAt(im, 503);
        r.valid = true;
    }
    return r;
}

// Returns the marked source text, not a translation; the caller passes it to tr. Null means there
// is no state to name.
const char* CPdf::StateSource(quint32 status)
{
    switch (loggerState(status)) {
    case LoggerState::Ready: return QT_TR_NOOP("Ready");
    case LoggerState::StartDelay: return QT_TR_NOOP("In start delay");
    case LoggerState::Recording: return QT_TR_NOOP("Recording");
    case LoggerState::Stopped: return QT_TR_NOOP("Stopped");
    case LoggerState::None: break;
    }
    return nullptr;
}

// Scans without stopping, so the highest set bit wins: with bits 21 and 23 both set the answer is
// "Temperature". Null when none of the three is set.
const char* CPdf::StartCauseSource(quint32 status)
{
    const char* cause = nullptr;
    // make_pair turns literals of different lengths into plain pointers, which gives the braced
    // list the single element type it needs.
    for (const auto& s : {std::make_pair(21, QT_TR_NOOP("Manual")), std::make_pair(22, QT_TR_NOOP("Start timer")),
                          std::make_pair(23, QT_TR_NOOP("Temperature"))})
        if (status & (1u << s.first))
            cause = s.second;
    return cause;
}

// The low battery pair must be tested before the loop, because bits 16 and 17 each have a meaning
// of their own: 0x30000 is "Low batt.", 0x10000 alone is "Manual".
const char* CPdf::StopCauseSource(quint32 status)
{
    // Both battery bits mean a low battery; otherwise the first set reason.
    if ((status & (3u << 16)) == (3u << 16))
        return QT_TR_NOOP("Low batt.");
    // The order of this list is the priority and differs from the bit order: bits 17 and 19
    // together give "Memory full".
    for (const auto& s : {std::make_pair(16, QT_TR_NOOP("Manual")), std::make_pair(19, QT_TR_NOOP("Memory full")),
                          std::make_pair(17, QT_TR_NOOP("#Records reached")), std::make_pair(20, QT_TR_NOOP("Reset")),
                          std::make_pair(18, QT_TR_NOOP("Stop  timer"))})
        if (status & (1u << s.first))
            return s.second;
    return nullptr;
}

// Multiplies in 64 bits before dividing and drops the fraction: 8191 of 16000 gives "51%
// 8191/16000". A capacity of zero shows 0% rather than dividing by it.
QString CPdf::MemoryText(int records, int capacity)
{
    return QString::asprintf("%d%% %d/%d", capacity ? int(qint64(records) * 100 / capacity) : 0, records, capacity);
}

// Takes the voltage in hundredths of a volt. The box rule caps the printed voltage along with the
// percentage, so 320 shows as 3.00V, while the stepped rules print 3.20V; 285 on a box gives 95%.
QString CPdf::BatteryText(int v, Battery rule)
{
    const int volts = v / 100, hundredths = v % 100;
    if (rule == Battery::Box) {
        // Linear: a third of the voltage, 3.00 V and more being full.
        const int c = qMin(v, 300);
        return QString::asprintf("%d.%02dV - %3d%%", c / 100, c % 100, c / 3);
    }
    // Stepped: below the first bound empty, then a quarter, half, three quarters, full.
    struct Steps {
        int empty, half, threeQuarters, full;
    };
    // The single-sensor LCD and the multi-use logger share their steps.
    const Steps s = rule == Battery::LcdMu ? Steps{230, 250, 270, 290} : Steps{260, 270, 280, 290};
    if (v >= 300)
        return QString::asprintf("%d.%02dV - 100%%", volts, hundredths);
    if (v < s.empty)
        return QString::asprintf("%d.%02dV -   0%%", volts, hundredths);
    // Tested from the highest bound down; what lies between empty and half is a quarter. For
    // example 275 gives 75% under LcdMu and 50% under the other set.
    const int level = v >= s.full ? 100 : v >= s.threeQuarters ? 75 : v >= s.half ? 50 : 25;
    return QString::asprintf("%d.%02dV - %3d%%", volts, hundredths, level);
}

// Gives the plus sign to 1 through 99 only: 5 becomes "+5", while 0 is padded to two characters
// and 100 stays "100".
QString CPdf::SensorAxisLabel(int v)
{
    return v >= 1 && v <= 99 ? QString::asprintf("+%d", v) : QString::asprintf("%2d", v);
}

QStringList CPdf::SensorConfigurationLines(loggerStruct* logger)
{
    const SensorReport r = SensorReportOf(logger);
    if (!r.valid)
        return QStringList();
    auto label = [](const char* source) { return tr(source); };
    const bool celsius = Settings().modeCelsius;
    // The status bit decides, not the date: with the bit clear, whatever time the image holds is
    // ignored. Bit 3 governs the start and bit 4 the stop.
    auto programmed = [&](quint32 bit, const QDateTime& when) {
        return (r.status & bit) ? when.toString(PageDate(QStringLiteral("dd/MM/yy hh:mm"))) : label(QT_TR_NOOP("Parameter not set"));
    };
    // A revision letter that was never written adds nothing (a NUL would end the text).
    const QString firmware = QString::asprintf("%d.%02d", r.fwMajor, r.fwMinor) +
                             (r.fwLetter ? QString(QChar::fromLatin1(r.fwLetter)) : QString());
    QStringList lines;
    lines << label(QT_TR_NOOP("Device Name:")) + kJoin2 + r.name;
    if (r.box)
        lines << label(QT_TR_NOOP("Device Type:")) + kJoin2 + label(QT_TR_NOOP("Multi-use Smart Logger"));
    lines << label(QT_TR_NOOP("Serial Number:")) + kJoin2 + r.serial;
    lines << label(QT_TR_NOOP("Time Zone")) + kJoin3 + TimeZoneText(r.zone);
    lines << label(QT_TR_NOOP("Firmware Version:")) + kJoin1 + firmware;
    // The box shows its software version in the summary instead, beside the application name.
    if (!r.box)
        lines << label(QT_TR_NOOP("Software Version:")) + kJoin1 + QStringLiteral("%1 Admin").arg(appinfo::kVersion);
    lines << label(QT_TR_NOOP("Trip Number:")) + kJoin2 + QString::number(r.tripNb);
    // 0xFFFF stands for no trip limit, so nothing is subtracted from it. Otherwise a maximum of 50
    // at trip 12 leaves 38.
    if (r.tripMax != 0xFFFF)
        lines << label(QT_TR_NOOP("Trips Remaining:")) + kJoin2 + QString::number(r.tripMax - r.tripNb);
    else if (r.box)
        lines << label(QT_TR_NOOP("Trips Remaining:")) + kJoin2 + label(QT_TR_NOOP("Multiple"));
    else
        lines << label(QT_TR_NOOP("Conf. Trip Dur.:")) + kJoin2 + r.tripDuration;
    lines << label(QT_TR_NOOP("Temp. Unit:")) + kJoin3 + (celsius ? label(QT_TR_NOOP("Celsius")) : label(QT_TR_NOOP("Fahrenheit")));
    if (r.box) {
        // The range is in whole degrees, and int() cuts toward zero: 80 °C becomes 176 °F, and -18
        // °C, which is -0.4 °F, prints as 0.
        const int low = celsius ? r.rangeLow : int(r.rangeLow * 9.0 / 5 + 32);
        const int high = celsius ? r.rangeHigh : int(r.rangeHigh * 9.0 / 5 + 32);
        lines << label(QT_TR_NOOP("Temp. Range:")) + kJoin2 +
                     label(QT_TR_NOOP("%1 to %2")).arg(low).arg(QStringLiteral("+%1").arg(high)) +
                     (celsius ? QStringLiteral("°C") : QStringLiteral("°F"));
    }
    lines << label(QT_TR_NOOP("Battery:")) + kJoin3 + BatteryText(r.battery, r.box ? Battery::Box : Battery::Lcd);
    lines << label(QT_TR_NOOP("Total Records:")) + kJoin2 + QString::number(r.records);
    // One sample at the interval is the interval itself, which turns plain seconds into the
    // duration the formatter takes; the start delay does the same.
    lines << label(QT_TR_NOOP("Sampling Rate:")) + kJoin2 + FormatDateTimeToString(samplesDuration(1, r.interval));
    lines << label(QT_TR_NOOP("Start Delay:")) + kJoin2 + FormatDateTimeToString(samplesDuration(1, r.startDelay));
    lines << label(QT_TR_NOOP("Start Time:")) + kJoin3 + programmed(1u << 3, r.start);
    lines << label(QT_TR_NOOP("Stop Time:")) + kJoin3 + programmed(1u << 4, r.stop);
    // A logger whose configuration date was never written has no "configured" lines.
    if (!r.box && r.configured) {
        lines << label(QT_TR_NOOP("Configured by:")) + kJoin1 + r.user;
        lines << label(QT_TR_NOOP("Configured on:")) + kJoin1 +
                     StoredShortDate(int(r.configured3[0]), int(r.configured3[1]), int(r.configured3[2]));
    }
    return lines;
}

// A valid record gives five lines, a heading and one row per level. Alarm bits 0 to 3 follow the
// order of the levels array, as do the threshold and count arrays, so these must be reordered
// together.
QStringList CPdf::SensorAlarmLines(loggerStruct* logger)
{
    const SensorReport r = SensorReportOf(logger);
    if (!r.valid)
        return QStringList();
    auto label = [](const char* source) { return tr(source); };
    QStringList lines = {QStringLiteral("[B]") + label(QT_TR_NOOP("Type:")) + kJoin1 + label(QT_TR_NOOP("Temp.")) +
                         kJoin1 + label(QT_TR_NOOP("Consecutive")) + kJoin2 + label(QT_TR_NOOP("Total")) + kJoin3 +
                         label(QT_TR_NOOP("Out of Spec."))};
    const char* const levels[4] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"), QT_TR_NOOP("EL:")};
    for (int k = 0; k < 4; ++k) {
        // Fills the first cell and leaves the other three empty. The separators are still written
        // for an unset level, so its row keeps the same columns.
        QString cells[4] = {label(QT_TR_NOOP("not set"))};
        if (r.alarm & (1u << k)) {
            cells[0] = FormatTempToString(r.threshold[k]) + unit;
            // Counts become time through the interval: 6 samples at 600 seconds are one hour.
            cells[1] = FormatDateTimeToStringFull(samplesDuration(r.consecutive[k], r.interval));
            cells[2] = FormatDateTimeToStringFull(samplesDuration(r.total[k], r.interval));
            cells[3] = FormatDateTimeToStringFull(samplesDuration(r.counter[k], r.interval));
        }
        lines << label(levels[k]) + kJoin1 + cells[0] + kJoin1 + cells[1] + kJoin1 + cells[2] + kJoin1 + cells[3];
    }
    return lines;
}

// Returns seven lines for the single-sensor LCD and eight for the box. Each line but the box's
// last pairs a figure on the left with one on the right, so moving an entry shifts its neighbour
// too.
QStringList CPdf::SensorSummaryLines(loggerStruct* logger)
{
    const SensorReport r = SensorReportOf(logger);
    if (!r.valid)
        return QStringList();
    // Unlike the label helpers above, this one accepts null, because the state and cause lookups
    // return it when nothing applies.
    auto label = [](const char* source) { return source ? tr(source) : QString(); };
    const int n = r.records;
    // Without records the image still holds the figures of an earlier recording.
    auto value = [&](qint16 hundredths) { return n ? FormatTempToString(hundredths) + unit : QString(); };
    const QString stamp = PageDate(QStringLiteral("dd/MM/yy hh:mm:ss"));
    // The duration spans the gaps between samples, one fewer than the records: 145 records at 600
    // seconds make exactly one day.
    const QString tripDuration = n ? FormatDateTimeToStringFull(samplesDuration(n - 1, r.interval)) : QString();
    // Subtracts the H and L counters, indexes 1 and 2, and one more for the gaps: 145 records with
    // 10 high and 4 low leave 130 intervals.
    const QString inSpec = n ? FormatDelay(n - r.counter[1] - r.counter[2] - 1, int(r.interval)) : QString();
    const QString started = n ? r.recStart.toString(stamp) : QString();
    const QString stopped = n ? r.recStop.toString(stamp) : QString();
    // The single-sensor LCD names no stop cause while it records; the box always does.
    const QString stoppedBy = r.box || !(r.status & 1u) ? label(StopCauseSource(r.status)) : QString();

    QStringList lines = {
        label(QT_TR_NOOP("Maximum Temperature:")) + kJoin1 + value(r.max) + kJoin1 + label(QT_TR_NOOP("Status:")) +
            kJoin5 + label(StateSource(r.status)),
        label(QT_TR_NOOP("Minimum Temperature:")) + kJoin1 + value(r.min) + kJoin1 +
            label(QT_TR_NOOP("Trip Duration:")) + kJoin3 + tripDuration,
        label(QT_TR_NOOP("Average Temperature:")) + kJoin1 + value(r.avg) + kJoin1 +
            label(QT_TR_NOOP("Time within Spec:")) + kJoin2 + inSpec,
        label(QT_TR_NOOP("Mean Kinetic Temp:")) + kJoin2 + value(r.mkt) + kJoin1 + label(QT_TR_NOOP("Started Time:")) +
            kJoin3 + started,
        label(QT_TR_NOOP("Active Bookmarks:")) + kJoin2 + QString::number(r.bookmarkCount) + kJoin1 +
            label(QT_TR_NOOP("Stopped Time:")) + kJoin3 + stopped,
        label(QT_TR_NOOP("Started by:")) + kJoin4 + label(StartCauseSource(r.status)) + kJoin1 +
            label(QT_TR_NOOP("Memory Used:")) + kJoin3 + MemoryText(n, r.capacity),
    };
    // Held back from the list because its right half depends on the model.
    QString last = label(QT_TR_NOOP("Stopped by:")) + kJoin4 + stoppedBy;
    if (r.box) {
        lines << last + kJoin1 + label(QT_TR_NOOP("Sensor Serial:")) + kJoin3 + r.sensorId;
        // The calibration date beside the version, under the sensor serial: a ninth line
        // would stand below the box.
        QString app = appinfo::kName + QStringLiteral(":\t\t\t\t\t\t|\t") + appinfo::kVersion;
        if (r.calibrated)
            app += kJoin1 + label(QT_TR_NOOP("Calibration Date:")) + kJoin3 +
                   StoredShortDate(int(r.calDate[0]), int(r.calDate[1]), int(r.calDate[2]));
        lines << app;
        return lines;
    }
    // A logger with a statement of accuracy has no calibration due.
    if (!(r.alarm & (1u << 5))) {
        const QString date = r.due.toString(PageDate(QStringLiteral("dd/MM/yyyy")));
        // Only a valid date later than today goes unmarked; one that falls today already gets the
        // marks, on label and date alike.
        const QString mark = r.due.isValid() && r.due > Clock::now().date() ? QString() : QStringLiteral("[R][B]");
        last += kJoin1 + mark + label(QT_TR_NOOP("Calibration due:")) + kJoin1 + mark + date;
    }
    lines << last;
    return lines;
}
