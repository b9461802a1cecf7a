#pragma once
#include <QDateTime>
#include <limits>

// Local time of an instant as the C library reads TZ. Qt's zone objects cannot read a
// POSIX rule ("CET-1CEST,M3.5.0,M10.5.0/3"): the system zone is then invalid and a
// conversion through it gives UTC. Recording times shown or written come from here or
// from Qt::LocalTime, which agree.
class LocalTime
{
public:
    // Seconds east of UTC in force at the instant.
    static int offsetAt(qint64 epochSeconds);
    // A wall-clock date and time as an instant, never invalid for a valid date and
    // time: inside the hour skipped in spring it is read by the offset in force before
    // the change (02:30 CET on the day clocks go to CEST is 01:30 UTC, shown 03:30), in
    // the hour repeated in autumn as its first pass.
    static QDateTime fromWallClock(const QDate& date, const QTime& time);

    // For many instants: the offset is asked once per quarter of an hour, on which
    // every change of offset falls; a quarter whose end (the next one's start) reads
    // another offset is asked second by second.
    LocalTime();
    int offset(qint64 epochSeconds);
    // The instant as a date-time whose date and time are the local wall clock.
    QDateTime at(qint64 epochMSecs);

private:
    qint64 m_block = std::numeric_limits<qint64>::min();
    int m_offset = 0;
    // The offset at the start of block m_block + 1.
    int m_next = 0;
    bool m_hasNext = false;
    bool m_steady = false;
};
