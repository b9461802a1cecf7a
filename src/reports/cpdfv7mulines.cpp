// Line lists of the multi-use full report's text boxes: configuration, alarms and
// summary of one page's channel, all from the recording's memory image.
#include "cpdf.h"

#include "appinfo.h"
#include "clock.h"
#include "cpdfv7muvariant.h"
#include "cv7mu.h"
#include "imagetext.h"
#include "settingstruct.h"

#include <climits>

namespace {

// The digit counts the tabs before the bar; one tab follows it in every case. Short labels take
// more tabs than long ones, so a changed label may need another constant.
const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");
const QString kJoin4 = QStringLiteral("\t\t\t\t|\t");
const QString kJoin5 = QStringLiteral("\t\t\t\t\t|\t");

}  // namespace

// Turns a sample count into a duration: 10 samples at 300 s give 3000 s, or 50 minutes. The
// product is taken in 64 bits and clamped before the cast, since 100000 samples at 86400 s exceed
// an int.
QString CPdf::MuSamplesText(loggerStruct* logger, qint64 samples) const
{
    const qint64 seconds = samples * logger->m_v7Mu->image.interval;
    return FormatDateTimeToStringFull(logger->m_v7Mu->Sec2TimeControl(int(qBound<qint64>(INT_MIN, seconds, INT_MAX))));
}

// Both pages get the same list except for the trip line of a logger without a trip limit: the
// first shows the stop delay, the second shows "Multiple".
QStringList CPdf::MuConfigurationLines(loggerStruct* logger, bool second)
{
    const Cv7Mu* d = logger->m_v7Mu;
    const v7MuImage& im = d->image;
    QString trip;
    // 0xFFFF stands for no limit. Otherwise the remainder is printed: a maximum of 10 with trip
    // number 3 leaves 7.
    if (im.tripMax != 0xFFFF)
        trip = tr("Trips Remaining:") + kJoin2 + QString::number(int(im.tripMax) - int(im.tripNb));
    else if (!second)
        trip = tr("Conf. Trip Dur.:") + kJoin2 + d->ImageStopDelayText(logger);
    else
        trip = tr("Trips Remaining:") + kJoin2 + tr("Multiple");
    // The stored time counts only while its status bit is set, bit 3 for start and bit 4 for stop;
    // otherwise the clock fields are not decoded.
    auto programmed = [&](quint32 bit, const v7MuRtccTimeDate& rtcc) {
        return (im.status & bit) ? d->Rtcc2DateTimeControl(rtcc).toString(PageDate(QStringLiteral("dd/MM/yy hh:mm")))
                                 : tr("Parameter not set");
    };
    // Zero words per record leaves the total blank instead of dividing by zero.
    const quint32 words = logger->nbWordPerRec;
    const LoggerTexts texts = Cv7Mu::TextsOf(im);
    QStringList lines = {
        tr("Device Name:") + kJoin2 + texts.name,
        tr("Serial Number:") + kJoin2 + texts.serial,
        tr("Time Zone") + kJoin3 + TimeZoneText(im.timeZone),
        tr("Firmware Version:") + kJoin1 + QString::asprintf("%d.%02d", im.hardware, im.firmware) +
            (im.firmwareLetter ? QString(QChar(im.firmwareLetter)) : QString()),
        tr("Software Version:") + kJoin1 + QStringLiteral("%1 Admin").arg(appinfo::kVersion),
        tr("Trip Number:") + kJoin2 + QString::number(im.tripNb),
        trip,
        tr("Temp. Unit:") + kJoin3 + (Settings().modeCelsius ? tr("Celsius") : tr("Fahrenheit")),
        tr("Battery:") + kJoin3 + BatteryText(im.vBatt, Battery::Mu),
        tr("Total Records:") + kJoin2 + (words ? QString::number(im.nbRec / words) : QString()),
        tr("Sampling Rate:") + kJoin2 + FormatDateTimeToString(d->Sec2TimeControl(int(im.interval))),
        tr("Start Delay:") + kJoin2 + FormatDateTimeToString(d->Sec2TimeControl(int(im.startDelay))),
        tr("Start Time:") + kJoin3 + programmed(1u << 3, im.startRtcc),
        tr("Stop Time:") + kJoin3 + programmed(1u << 4, im.stopRtcc),
    };
    // A logger whose configuration date was never written has no "configured" lines.
    if (UserDateWritten(im.userDate)) {
        lines << tr("Configured by:") + kJoin1 + texts.configuredBy;
        // The bytes are printed in stored order, two digits each: 5, 3, 24 becomes 05/03/24.
        lines << tr("Configured on:") + kJoin1 +
                     QString::asprintf("%02d/%02d/%02d", qint8(im.userDate[0]), qint8(im.userDate[1]),
                                       qint8(im.userDate[2]));
    }
    return lines;
}

QStringList CPdf::MuAlarmLines(loggerStruct* logger, bool second)
{
    // The second page reads as humidity, the ambient channel's too.
    const channelStruct& ch = second ? logger->m_v7Mu->image.intHum : logger->m_v7Mu->image.intTemp;
    QStringList lines = {QStringLiteral("[B]") + tr("Type:") + kJoin1 + (second ? tr("Hum.") : tr("Temp.")) + kJoin1 +
                         tr("Consecutive") + kJoin2 + tr("Total") + kJoin3 + tr("Out of Spec.")};
    const QString levels[4] = {tr("EH:"), tr("H:"), tr("L:"), tr("EL:")};
    // The index k ties together the label, enable bit, threshold, delays and counter, so the
    // labels cannot be reordered alone.
    for (int k = 0; k < 4; ++k) {
        // Only the first cell is given text; the other three start empty. A disabled level still
        // yields a full row, which keeps the columns in place.
        QString cells[4] = {tr("not set")};
        if (ch.alarm & (1u << k)) {
            cells[0] = second ? FormatHumToString(ch.threshold[k]) + QLatin1Char('%')
                              : FormatTempToString(ch.threshold[k]) + unit;
            // Delays and counters are stored as samples: at a 60 s interval a delay of 30 prints
            // as 30 minutes.
            cells[1] = MuSamplesText(logger, qint16(ch.delayConsecutive[k]));
            cells[2] = MuSamplesText(logger, qint16(ch.delayCumulative[k]));
            cells[3] = MuSamplesText(logger, qint16(ch.counter[k]));
        }
        lines << levels[k] + kJoin1 + cells[0] + kJoin1 + cells[1] + kJoin1 + cells[2] + kJoin1 + cells[3];
    }
    return lines;
}

// The clock is read on every call, so the two pages of one report can carry slightly different
// times.
QString CPdf::MuSummaryTitle() const
{
    return tr("Summary / Statistics         File Created at:") + QLatin1Char(' ') +
           Clock::now().toString(PageDate(QStringLiteral("dd/MM/yy hh:mm:ss")));
}

// Builds rows that pair a statistic on the left with a recording fact on the right. The first four
// depend on the kind of channel, the closing rows on page and model.
QStringList CPdf::MuSummaryLines(loggerStruct* logger, bool second, bool flagHTFull, bool flagCalChamber)
{
    const Cv7Mu* d = logger->m_v7Mu;
    const v7MuImage& im = d->image;
    const channelStruct& ch = second ? im.intHum : im.intTemp;
    // The high-temperature model's second channel is a temperature as well, so both of its pages
    // take the temperature rows and unit.
    const bool temperature = !second || flagHTFull;
    const quint32 status = im.status;
    const quint32 words = logger->nbWordPerRec;
    const qint64 records = words ? im.nbRec / words : 0;
    // Without records the image still holds the figures of an earlier recording.
    auto value = [&](qint16 hundredths) {
        if (records == 0)
            return QString();
        return temperature ? FormatTempToString(hundredths) + unit : FormatHumToString(hundredths) + QLatin1Char('%');
    };

    const char* stateSource = StateSource(status);
    const QString state = stateSource ? tr(stateSource) : QString();
    QString startedBy;
    // There is no break here, so the last set bit in the list wins: bits 21 and 23 together give
    // "Temperature".
    for (const auto& s : {std::make_pair(21, QT_TR_NOOP("Manual")), std::make_pair(22, QT_TR_NOOP("Start timer")),
                          std::make_pair(23, QT_TR_NOOP("Temperature"))})
        if (status & (1u << s.first))
            startedBy = tr(s.second);
    // The first set reason wins; both battery bits mean a low battery.
    QString stoppedBy;
    // While bit 0 is set the cell stays empty, whatever the reason bits hold.
    if (!(status & 1u)) {
        // This test must precede the list, where bit 16 alone would already match "Manual".
        if ((status & (3u << 16)) == (3u << 16)) {
            stoppedBy = tr("Low batt.");
        } else {
            // The list is in order of priority, not of bit number: bits 19 and 17 together give
            // "Memory full".
            for (const auto& s :
                 {std::make_pair(16, QT_TR_NOOP("Manual")), std::make_pair(19, QT_TR_NOOP("Memory full")),
                  std::make_pair(17, QT_TR_NOOP("#Records reached")), std::make_pair(20, QT_TR_NOOP("Reset")),
                  std::make_pair(18, QT_TR_NOOP("Stop  timer"))}) {
                if (status & (1u << s.first)) {
                    stoppedBy = tr(s.second);
                    break;
                }
            }
        }
    }

    // The duration counts the intervals between samples, one fewer than the samples: 13 samples at
    // 300 s span 3600 s.
    const QString tripDuration = records ? MuSamplesText(logger, records - 1) : QString();
    // Subtracts the H and L counters and the same one interval: 100 records with counters 10 and 5
    // leave 84 intervals.
    const QString inSpec = records ? FormatDelay(int(records - qint16(ch.counter[1]) - qint16(ch.counter[2]) - 1),
                                                 int(im.interval))
                                   : QString();
    const QString stamp = PageDate(QStringLiteral("dd/MM/yy hh:mm:ss"));
    const QString started = im.nbRec ? d->Rtcc2DateTimeControl(im.recStartRtcc).toString(stamp) : QString();
    const QString stopped = im.nbRec ? d->Rtcc2DateTimeControl(im.recStopRtcc).toString(stamp) : QString();
    // These are words, unlike the total records line: 8192 of 32768 prints as 25%. The percentage
    // is truncated, and a zero capacity gives 0%.
    const QString memory = QString::asprintf("%d%% %d/%d", im.nbRecMax ? int(im.nbRec) * 100 / int(im.nbRecMax) : 0,
                                             int(im.nbRec), int(im.nbRecMax));
    const QString bookmarks = QString::number(im.bookmarkCount);
    QStringList due;
    if (flagCalChamber)
        due = CPdfV7MuVariant::of(logger).CalibrationDueCells(Clock::now().date());
    // A list that is not empty must hold at least two cells, the label and its value.
    const QString dueCells = due.isEmpty() ? QString() : due.at(0) + kJoin1 + due.at(1);
    // The leading bars leave the left pair of cells empty, so the due date falls in the right
    // pair.
    const QString dueLine = QStringLiteral("\t|\t\t|\t") + dueCells;

    QStringList lines;
    if (temperature) {
        lines << tr("Maximum Temperature:") + kJoin1 + value(ch.max) + kJoin1 + tr("Status:") + kJoin5 + state
              << tr("Minimum Temperature:") + kJoin1 + value(ch.min) + kJoin1 + tr("Trip Duration:") + kJoin3 +
                     tripDuration
              << tr("Average Temperature:") + kJoin1 + value(ch.avg) + kJoin1 + tr("Time within Spec:") + kJoin2 +
                     inSpec
              << tr("Mean Kinetic Temp:") + kJoin2 + value(ch.mkt) + kJoin1 + tr("Started Time:") + kJoin3 + started;
    } else {
        lines << tr("Maximum Humidity:") + kJoin1 + value(ch.max) + kJoin1 + tr("Status:") + kJoin5 + state
              << tr("Minimum Humidity:") + kJoin1 + value(ch.min) + kJoin1 + tr("Trip Duration:") + kJoin3 +
                     tripDuration
              << tr("Average Humidity:") + kJoin1 + value(ch.avg) + kJoin1 + tr("Time within Spec:") + kJoin2 + inSpec
              << tr("Active Bookmarks:") + kJoin1 + bookmarks + kJoin1 + tr("Started Time:") + kJoin3 + started;
    }
    const QString startedLine = tr("Started by:") + kJoin4 + startedBy;
    const QString stoppedLine = tr("Stopped by:") + kJoin4 + stoppedBy;
    // Here the mean kinetic temperature fills the fourth row, so the bookmarks need a row of their
    // own and the due date shares the stopped row.
    if (!second && !flagHTFull) {
        lines << tr("Active Bookmarks:") + kJoin2 + bookmarks + kJoin1 + tr("Stopped Time:") + kJoin3 + stopped
              << startedLine + kJoin1 + tr("Memory Used:") + kJoin3 + memory
              << (flagCalChamber ? stoppedLine + kJoin1 + dueCells : stoppedLine);
        return lines;
    }
    lines << startedLine + kJoin1 + tr("Stopped Time:") + kJoin3 + stopped
          << stoppedLine + kJoin1 + tr("Memory Used:") + kJoin3 + memory;
    // The high-temperature pages have no free cells left, so the due date gets its own row; a
    // humidity page prints none.
    if (flagHTFull && flagCalChamber)
        lines << dueLine;
    return lines;
}
