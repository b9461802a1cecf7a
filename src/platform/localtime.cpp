#include "localtime.h"

#include <ctime>

namespace {
constexpr qint64 kBlock = 900;
// Last second Qt converts local times with the C library; later ones it works out
// from a year of the same calendar, so those are asked of Qt to agree with it.
constexpr qint64 kLibraryRangeEnd = 2145916799;

int libraryOffset(qint64 epoch)
{
    if (epoch >= 0 && epoch <= kLibraryRangeEnd) {
        const time_t t = time_t(epoch);
        struct tm local;
        if (localtime_r(&t, &local))
            return int(local.tm_gmtoff);
    }
    return QDateTime::fromSecsSinceEpoch(epoch, Qt::LocalTime).offsetFromUtc();
}

qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

int LocalTime::offsetAt(qint64 epochSeconds)
{
    // localtime_r does not look at TZ again by itself.
    tzset();
    return libraryOffset(epochSeconds);
}

QDateTime LocalTime::fromWallClock(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime(date, time, Qt::LocalTime);
    // The offsets a day before and a day after: the same one away from a change. A
    // wall clock read by an offset is that instant when the offset is in force then.
    // Qt answers the repeated hour with either pass, depending on what was asked
    // before: the choice is made here, the same for every recording.
    // TZ is looked at once for the four questions: each look reads the zone file's
    // state from the system again.
    tzset();
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    const int before = libraryOffset(asUtc - 86400);
    const int after = libraryOffset(asUtc + 86400);
    qint64 instant = asUtc - before;
    if (libraryOffset(instant) != before && libraryOffset(asUtc - after) == after)
        instant = asUtc - after;
    // Otherwise the first pass of a repeated hour, or the skipped hour read by the
    // offset before it: a logger's clock does not follow summer time.
    return QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime);
}

LocalTime::LocalTime() { tzset(); }

int LocalTime::offset(qint64 epochSeconds)
{
    const qint64 block = floorDiv(epochSeconds, kBlock);
    if (block != m_block) {
        // The offset at the start of the next block tells whether this one is steady
        // and starts the next: one question per block read in order, not two. The
        // C library serializes them across threads.
        m_offset = m_hasNext && block == m_block + 1 ? m_next : libraryOffset(block * kBlock);
        m_next = libraryOffset(block * kBlock + kBlock);
        m_hasNext = true;
        m_block = block;
        m_steady = m_next == m_offset;
    }
    return m_steady ? m_offset : libraryOffset(epochSeconds);
}

QDateTime LocalTime::at(qint64 epochMSecs)
{
    return QDateTime::fromMSecsSinceEpoch(epochMSecs, Qt::OffsetFromUTC, offset(floorDiv(epochMSecs, 1000)));
}
