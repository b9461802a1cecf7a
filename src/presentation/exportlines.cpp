// One recording's data rows as the exports write them.
#include "exportlines.h"

int DayOffsets::offsetOfDay(qint64 day, qint64 epochSeconds)
{
    if (day != m_day) {
        // The end's question leaves the zone at the next day's start.
        m_offset = m_zone.offset(day * 86400);
        m_steady = m_zone.offset(day * 86400 + 86400) == m_offset;
        m_day = day;
    }
    return m_steady ? m_offset : m_zone.offset(epochSeconds);
}
