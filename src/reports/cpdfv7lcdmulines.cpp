// Line lists of the multi-sensor LCD full report's text boxes: configuration, alarms
// and summary of one page's channel, all from the recording's memory image.
#include "cpdf.h"

#include "appinfo.h"
#include "clock.h"
#include "cv7lcdmu.h"
#include "settingstruct.h"

namespace {

// The digit in each name is the number of tabs before the bar, and one tab follows it. Short
// captions take more tabs than long ones: "Battery:" is joined with three, "Firmware Version:"
// with one.
const QString kJoin1 = QStringLiteral("\t|\t");
const QString kJoin2 = QStringLiteral("\t\t|\t");
const QString kJoin3 = QStringLiteral("\t\t\t|\t");
const QString kJoin4 = QStringLiteral("\t\t\t\t|\t");
const QString kJoin5 = QStringLiteral("\t\t\t\t\t|\t");

// Reads the image by byte offset for the two values taken that way here, the time zone at 287 and
// the bookmark count at 291. The offset is not checked, so it must lie inside the struct, and a
// change of the struct's layout moves what these offsets hit.
quint8 imageByte(const v7LcdMuImage& image, int offset) { return reinterpret_cast<const quint8*>(&image)[offset]; }

}  // namespace

// Unpacks one byte: the high four bits are the hours, 0x04 the minus sign, 0x03 the number of
// quarter hours and 0x08 daylight saving. 0x36 gives "GMT:-330 " and 0x5A gives "GMT:+530 DST ".
// Whole hours print no minutes, so 0x10 is "GMT:+1 ". The closing space is part of the result.
QString CPdf::TimeZoneText(quint8 zone)
{
    QString offset = QString::asprintf("%s%d", (zone & 0x04) ? "-" : "+", zone >> 4);
    if (zone & 0x03)
        offset += QString::asprintf("%02d", 15 * (zone & 0x03));
    if (zone & 0x08)
        offset += QLatin1Char(' ') + tr("DST");
    return QStringLiteral("GMT:%1 ").arg(offset);
}

// Needs a logger whose m_v7LcdMu is set, as both are dereferenced at once. The humidity flag
// changes only the trip line; the other rows are the same for both channels.
QStringList CPdf::LcdMuConfigurationLines(loggerStruct* logger, bool humidity)
{
    const Cv7LcdMu* d = logger->m_v7LcdMu;
    const v7LcdMuImage& im = d->image;
    const bool japanese = Settings().language == 9;
    QString trip;
    // 0xFFFF stands for no trip limit. With a limit the row shows what is left, so tripMax 5 and
    // tripNb 2 give 3. Without one, the temperature page shows the configured duration instead and
    // the humidity page the word for multiple trips.
    if (im.tripMax != 0xFFFF)
        trip = tr("Trips Remaining:") + kJoin2 + QString::number(int(im.tripMax) - int(im.tripNb));
    else if (!humidity)
        trip = tr("Conf. Trip Dur.:") + kJoin2 + d->ImageStopDelayText(logger);
    else
        trip = tr("Trips Remaining:") + kJoin2 + tr("Multiple");
    // The status bit decides whether the clock fields mean anything; without it they are not
    // decoded and the row says the parameter is not set. Japanese puts the year first.
    auto programmed = [&](quint32 bit, const v7LcdMuRtccTimeDate& rtcc) {
        return (im.status & bit) ? d->Rtcc2DateTimeControl(rtcc).toString(
                                       japanese ? QStringLiteral("yy/MM/dd hh:mm") : QStringLiteral("dd/MM/yy hh:mm"))
                                 : tr("Parameter not set");
    };
    // nbRec counts words, not records, so 200 words at 2 per record are 100 records. Zero words
    // per record leaves the total blank instead of dividing by zero.
    const quint32 words = logger->nbWordPerRec;
    const LoggerTexts texts = Cv7LcdMu::TextsOf(im);
    QStringList lines = {
        tr("Device Name:") + kJoin2 + texts.name,
        tr("Serial Number:") + kJoin2 + texts.serial,
        tr("Time Zone") + kJoin3 + TimeZoneText(imageByte(im, 287)),
        tr("Firmware Version:") + kJoin1 + QString::asprintf("%d.%02d", im.hardware, im.firmware) +
            (im.firmwareLetter ? QString(QChar(im.firmwareLetter)) : QString()),
        tr("Software Version:") + kJoin1 + QStringLiteral("%1 Admin").arg(appinfo::kVersion),
        tr("Trip Number:") + kJoin2 + QString::number(im.tripNb),
        trip,
        tr("Temp. Unit:") + kJoin3 + (Settings().modeCelsius ? tr("Celsius") : tr("Fahrenheit")),
        tr("Battery:") + kJoin3 + BatteryText(im.vBatt),
        tr("Total Records:") + kJoin2 + (words ? QString::number(im.nbRec / words) : QString()),
        tr("Sampling Rate:") + kJoin2 + FormatDateTimeToString(d->Sec2TimeControl(int(im.interval))),
        tr("Start Delay:") + kJoin2 + FormatDateTimeToString(d->Sec2TimeControl(int(im.startDelay))),
        tr("Start Time:") + kJoin3 + programmed(v7LcdMuStatus::StartAtTime, im.startRtcc),
        tr("Stop Time:") + kJoin3 + programmed(v7LcdMuStatus::StopAtTime, im.stopRtcc),
    };
    // A logger whose configuration date was never written has no "configured" lines.
    if (UserDateWritten(im.userDate)) {
        lines << tr("Configured by:") + kJoin1 + texts.configuredBy;
        lines << tr("Configured on:") + kJoin1 +
                     QString::asprintf("%02d/%02d/%02d", qint8(im.userDate[0]), qint8(im.userDate[1]),
                                       qint8(im.userDate[2]));
    }
    return lines;
}

QString CPdf::LcdMuSamplesText(loggerStruct* logger, qint64 samples) const
{
    // The sample count is 64 bits wide, so the product is too, and it is held to the int range
    // before the cast. 100,000 samples at 86,400 seconds make 8,640,000,000, which is cut to
    // 2,147,483,647 rather than wrapping to a wrong or negative time.
    const qint64 seconds = samples * logger->m_v7LcdMu->image.interval;
    return FormatDateTimeToStringFull(logger->m_v7LcdMu->Sec2TimeControl(int(qBound<qint64>(INT_MIN, seconds, INT_MAX))));
}

QStringList CPdf::LcdMuAlarmLines(loggerStruct* logger, bool humidity)
{
    const channelStruct& ch = humidity ? logger->m_v7LcdMu->image.intHum : logger->m_v7LcdMu->image.intTemp;
    QStringList lines = {QStringLiteral("[B]") + tr("Type:") + kJoin1 + (humidity ? tr("Hum.") : tr("Temp.")) + kJoin1 +
                         tr("Consecutive") + kJoin2 + tr("Total") + kJoin3 + tr("Out of Spec.")};
    // The order is fixed by the image: index k is the bit in ch.alarm and also the index of the
    // threshold, both delays and the counter. An alarm value of 0x06 therefore fills the H and L
    // rows and leaves EH and EL as not set.
    const QString levels[4] = {tr("EH:"), tr("H:"), tr("L:"), tr("EL:")};
    for (int k = 0; k < 4; ++k) {
        // Only the first cell gets a text; the other three stay empty but are still joined below,
        // so a row that is not set keeps its columns.
        QString cells[4] = {tr("not set")};
        if (ch.alarm & (1u << k)) {
            cells[0] = humidity ? FormatHumToString(ch.threshold[k]) + QLatin1Char('%')
                                : FormatTempToString(ch.threshold[k]) + unit;
            cells[1] = LcdMuSamplesText(logger, ch.delayConsecutive[k]);
            cells[2] = LcdMuSamplesText(logger, ch.delayCumulative[k]);
            cells[3] = LcdMuSamplesText(logger, ch.counter[k]);
        }
        lines << levels[k] + kJoin1 + cells[0] + kJoin1 + cells[1] + kJoin1 + cells[2] + kJoin1 + cells[3];
    }
    return lines;
}

// Each row pairs a channel figure on the left with a trip figure on the right. The humidity page
// returns early, so the calibration date, the mean kinetic temperature and F0 belong to the
// temperature page alone.
QStringList CPdf::LcdMuSummaryLines(loggerStruct* logger, bool humidity)
{
    const Cv7LcdMu* d = logger->m_v7LcdMu;
    const v7LcdMuImage& im = d->image;
    const channelStruct& ch = humidity ? im.intHum : im.intTemp;
    const bool japanese = Settings().language == 9;
    const quint32 status = im.status;
    const quint32 words = logger->nbWordPerRec;
    // The division drops an incomplete record: 5 words at 2 per record count as 2 records.
    const qint64 records = words ? im.nbRec / words : 0;
    // Without records the image still holds the figures of an earlier recording.
    auto value = [&](qint16 hundredths) {
        if (records == 0)
            return QString();
        return humidity ? FormatHumToString(hundredths) + QLatin1Char('%') : FormatTempToString(hundredths) + unit;
    };

    // Sources of the status texts; nothing while it is absent.
    auto text = [](const char* source) { return source ? tr(source) : QString(); };
    const QString state = text(StateSource(status));
    const QString startedBy = text(StartCauseSource(status));
    // While bit 0 of the status is set no stop cause is looked up and the cell stays blank.
    const QString stoppedBy = status & 1u ? QString() : text(StopCauseSource(status));

    const bool recorded = im.nbRec != 0 && words != 0;
    // A trip lasts one interval less than its number of records: 13 records at 300 seconds span 12
    // × 300 = 3600 seconds.
    const QString tripDuration = recorded ? LcdMuSamplesText(logger, records - 1) : QString();
    // Takes the samples counted by the H and L alarms off the same interval count. 100 records
    // with 10 for H and 5 for L leave 100 - 10 - 5 - 1 = 84 intervals. The EH and EL counters are
    // not subtracted.
    const QString inSpec =
        recorded ? FormatDelay(int(records - ch.counter[1] - ch.counter[2] - 1), int(im.interval)) : QString();
    const QString stamp = japanese ? QStringLiteral("yy/MM/dd hh:mm:ss") : QStringLiteral("dd/MM/yy hh:mm:ss");
    const QString started = im.nbRec ? d->Rtcc2DateTimeControl(im.recStartRtcc).toString(stamp) : QString();
    const QString stopped = im.nbRec ? d->Rtcc2DateTimeControl(im.recStopRtcc).toString(stamp) : QString();
    const QString memory = MemoryText(im.nbRec, im.nbRecMax);
    const QString bookmarks = QString::number(imageByte(im, 291));

    if (humidity) {
        return {
            tr("Maximum Humidity:") + kJoin1 + value(ch.max) + kJoin1 + tr("Status:") + kJoin5 + state,
            tr("Minimum Humidity:") + kJoin1 + value(ch.min) + kJoin1 + tr("Trip Duration:") + kJoin3 + tripDuration,
            tr("Average Humidity:") + kJoin1 + value(ch.avg) + kJoin1 + tr("Time within Spec:") + kJoin2 + inSpec,
            tr("Active Bookmarks:") + kJoin1 + bookmarks + kJoin1 + tr("Started Time:") + kJoin3 + started,
            tr("Started by:") + kJoin2 + startedBy + kJoin1 + tr("Stopped Time:") + kJoin3 + stopped,
            tr("Stopped by:") + kJoin4 + stoppedBy + kJoin1 + tr("Memory Used:") + kJoin3 + memory,
        };
    }

    QString stoppedLine = tr("Stopped by:") + kJoin4 + stoppedBy;
    // With bit 5 of the temperature alarm set, the row ends after the stop cause and carries no
    // calibration date.
    if (!(im.intTemp.alarm & (1u << 5))) {
        // The bytes are day, month and years since 2000, so a last byte of 30 is the year 2030.
        const QDate due(2000 + im.calDueDate[2], im.calDueDate[1], im.calDueDate[0]);
        // The mark is set for a date that is not valid and for one that is today or past; only a
        // later day goes unmarked. It is put before the caption and again before the date, as each
        // is a cell of its own.
        const QString mark = due.isValid() && due > Clock::now().date() ? QString() : QStringLiteral("[R][B]");
        stoppedLine += kJoin1 + mark + tr("Calibration due:") + kJoin1 + mark +
                       due.toString(japanese ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("dd/MM/yyyy"));
    }
    // F0 in minutes: a value like a temperature's, without the unit conversion.
    const QString f0 = records ? QString::asprintf("+%7.4f", d->f0Value / 60.0)
                                         .replace(QLatin1String("+-"), QLatin1String("-"))
                                         .remove(QLatin1Char(' ')) +
                                     QStringLiteral(" min")
                               : QString();
    return {
        tr("Maximum Temperature:") + kJoin1 + value(ch.max) + kJoin1 + tr("Status:") + kJoin5 + state,
        tr("Minimum Temperature:") + kJoin1 + value(ch.min) + kJoin1 + tr("Trip Duration:") + kJoin3 + tripDuration,
        tr("Average Temperature:") + kJoin1 + value(ch.avg) + kJoin1 + tr("Time within Spec:") + kJoin2 + inSpec,
        tr("Mean Kinetic Temp:") + kJoin2 + value(ch.mkt) + kJoin1 + tr("Started Time:") + kJoin3 + started,
        tr("Active Bookmarks:") + kJoin2 + bookmarks + kJoin1 + tr("Stopped Time:") + kJoin3 + stopped,
        tr("Started by:") + kJoin4 + startedBy + kJoin1 + tr("Memory Used:") + kJoin3 + memory,
        stoppedLine,
        QStringLiteral("F0\t|\t") + f0,
    };
}
