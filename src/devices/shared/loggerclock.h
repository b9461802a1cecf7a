#pragma once
// The logger clock record and the duration fields of the LCD and multi-use images,
// and the unit conversions every driver shows its values with. Drivers keep their
// own converter names and pass their display unit.
#include "imageblocks.h"

#include <QDateTime>

struct loggerStruct;

class LoggerClock
{
public:
    // Invalid when a field is not BCD or the date or time does not exist. A time in
    // the hour skipped in spring is the instant it names by the offset before it.
    static QDateTime toDateTime(v7LcdMuRtccTimeDate rtcc);
    static v7LcdMuRtccTimeDate toRtcc(const QDateTime& t);
    // Durations kept in a date-time editor: days as years from 2000, the rest as the time.
    static QDateTime secondsToDuration(int seconds);
    static int durationToSeconds(const QDateTime& t);
    static QDateTime minutesToTime(int minutes);
    static int timeToMinutes(const QDateTime& t);
    static int timeToSeconds(const QTime& t);
    static double celsiusToDisplay(double celsius, bool displayCelsius);
    static double displayToCelsius(double display, bool displayCelsius);
    static quint8 bcdToDecimal(quint8 bcd);
    static quint8 decimalToBcd(quint8 value);

    // Start of a logger that never recorded: its record count back from now. Sets
    // the record's start, *recStart and *startRefSeconds (seconds from 2020-01-01 to
    // the start on the logger's own clock); returns the end of the span.
    static QDateTime virginStart(loggerStruct* record, v7LcdMuRtccTimeDate* recStart, int* startRefSeconds);
};
