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
