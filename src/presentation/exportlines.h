#pragma once
// One recording's data rows as the TXT/CSV export writes them, read from its decoded
// numbers as they are written: a first export makes none of the table's rows.
#include "localtime.h"

#include <QString>
#include <QtGlobal>

#include <limits>
#include <memory>

class ExportLines
{
public:
    virtual ~ExportLines() = default;

    // A value column's cell: its text, or (text null) its whole hundredths, which read
    // as ValueTexts::putHundredths writes them.
    struct Value
    {
        const QString* text = nullptr;
        qint64 hundredths = 0;
    };
    // What a row holds: its instant at offset seconds east of UTC, its elapsed time as
    // an instant from 2000-01-01 UTC, and its value cells (hasSecond: false when the
    // row has no second value column). Valid until the next row is read.
    struct Row
    {
        qint64 msecs = 0;
        qint32 offset = 0;
        qint64 elapsedMsecs = 0;
        Value first;
        Value second;
        bool hasSecond = false;
    };
    // Reads rows of one part in turn, with texts of its own: parts are read at once on
    // several threads.
    class Reader
    {
    public:
        virtual ~Reader() = default;
        virtual void read(int row, Row* out) = 0;
    };

    virtual int size() const = 0;
    // A reader for the rows from from to to.
    virtual std::unique_ptr<Reader> reader(int from, int to) const = 0;
};

// The offsets of instants read in order, the C library asked about once a day: a day
// that starts and ends at one offset holds it throughout (no zone changes its offset
// and back within a day); a day with a change is read as LocalTime reads, a quarter of
// an hour at a time.
class DayOffsets
{
public:
    int offset(qint64 epochSeconds)
    {
        const qint64 day = epochSeconds >= 0 ? epochSeconds / 86400 : -((-epochSeconds + 86399) / 86400);
        return day == m_day && m_steady ? m_offset : offsetOfDay(day, epochSeconds);
    }

private:
    int offsetOfDay(qint64 day, qint64 epochSeconds);

    LocalTime m_zone;
    qint64 m_day = std::numeric_limits<qint64>::min();
    int m_offset = 0;
    bool m_steady = false;
};
