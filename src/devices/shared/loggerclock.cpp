/*
 * Converts the logger's BCD clock record to and from QDateTime, durations and times of day to and
 * from plain counts, and Celsius to and from the displayed unit. A duration travels as a QDateTime
 * whose year holds the days. A clock record that is no real date and time gives an invalid
 * QDateTime.
 */
#include "loggerclock.h"

#include "clock.h"
#include "localtime.h"
#include "loggerstruct.h"

QDateTime LoggerClock::toDateTime(v7LcdMuRtccTimeDate rtcc)
{
    const quint8 fields[6] = {rtcc.hour, rtcc.minute, rtcc.second, rtcc.day, rtcc.month, rtcc.year};
    int v[6];
    for (int i = 0; i < 6; ++i) {
        const int hi = fields[i] >> 4, lo = fields[i] & 0x0F;
        // A nibble above 9 is not BCD, as in a field of 0xFF.
        if (hi > 9 || lo > 9)
            return QDateTime();
        v[i] = hi * 10 + lo;
    }
    const QDate d(2000 + v[5], v[4], v[3]);
    const QTime t(v[0], v[1], v[2], 0);
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return LocalTime::fromWallClock(d, t);
}

v7LcdMuRtccTimeDate LoggerClock::toRtcc(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    v7LcdMuRtccTimeDate r;
    // 2000 + 48 is 2048, a multiple of 256, so the low byte is the year less 2000: 2024 gives 2072
    // - 2048 = 24, stored as 0x24. Two BCD digits reach 2099.
    r.year = decimalToBcd(static_cast<quint8>((d.year() + 48) & 0xFF));
    r.zero = 0;
    r.day = decimalToBcd(static_cast<quint8>(d.day()));
    r.month = decimalToBcd(static_cast<quint8>(d.month()));
    r.hour = decimalToBcd(static_cast<quint8>(tm.hour()));
    r.weekDay = static_cast<quint8>(d.dayOfWeek());
    r.second = decimalToBcd(static_cast<quint8>(tm.second()));
    r.minute = decimalToBcd(static_cast<quint8>(tm.minute()));
    return r;
}

QDateTime LoggerClock::secondsToDuration(int seconds)
{
    const int days = seconds / 86400;
    const int rest = seconds - days * 86400;
    // 90000 seconds are 1 day and 3600 seconds: 1 January 2001, 01:00.
    return QDateTime(QDate(2000 + days, 1, 1), QTime(0, 0, 0).addSecs(rest), Qt::LocalTime);
}

int LoggerClock::durationToSeconds(const QDateTime& t)
{
    // Reverses secondsToDuration for less than 1000 days; month and day are ignored.
    const quint32 s = quint32(t.date().year() % 1000) * 86400u + quint32(t.time().hour()) * 3600u +
                      quint32(t.time().minute()) * 60u + quint32(t.time().second());
    return static_cast<int>(s);
}

QDateTime LoggerClock::minutesToTime(int minutes)
{
    const int secs = minutes * 60;
    const int days = secs / 86400;
    // Whole days are dropped: 1500 minutes give 01:00.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0).addSecs(secs - days * 86400), Qt::LocalTime);
}

int LoggerClock::timeToMinutes(const QDateTime& t)
{
    return t.time().hour() * 60 + t.time().minute();
}

int LoggerClock::timeToSeconds(const QTime& t)
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

double LoggerClock::celsiusToDisplay(double celsius, bool displayCelsius)
{
    return displayCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

double LoggerClock::displayToCelsius(double display, bool displayCelsius)
{
    return displayCelsius ? display : (display - 32.0) * 5.0 / 9.0;
}

quint8 LoggerClock::bcdToDecimal(quint8 bcd)
{
    // 0x59 is 89, and 89 - 6 x 5 = 59.
    return static_cast<quint8>(bcd - 6 * (bcd >> 4));
}

quint8 LoggerClock::decimalToBcd(quint8 value)
{
    return static_cast<quint8>(value + 6 * (value / 10));
}

QDateTime LoggerClock::virginStart(loggerStruct* record, v7LcdMuRtccTimeDate* recStart, int* startRefSeconds)
{
    // The recording's length is taken back from the logger's own time for *startRefSeconds,
    // counted from the start of 2020, and from Clock::now() for *recStart.
    const qint32 span = static_cast<qint32>(record->nbRec * record->interval);
    const QDateTime ref(QDate(2020, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
    *startRefSeconds = static_cast<int>(ref.secsTo(record->loggerDateTime) - span);
    *recStart = toRtcc(Clock::now().addSecs(-span));
    // Read back from the record, so the start holds whole seconds only.
    record->startDateTime = toDateTime(*recStart);
    return record->startDateTime.addSecs(span);
}
