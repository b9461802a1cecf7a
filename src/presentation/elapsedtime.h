#pragma once
// The elapsed time of a data row, as the Data tab, the exports and the reports write
// it: whole days since the first sample, counted on past a year, then the time of day.
#include <QtGlobal>

namespace ElapsedTime
{
// Elapsed times are kept as instants counted from 2000-01-01 00:00 UTC.
constexpr qint64 kOriginMSecs = Q_INT64_C(946684800000);
constexpr qint64 kOriginEpochDays = 10957;

inline qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// The day count of an elapsed instant (msecs since 1970), or of its day since 1970.
inline qint64 days(qint64 msecsSinceEpoch) { return floorDiv(msecsSinceEpoch - kOriginMSecs, 86400000); }
inline qint64 daysOfEpochDay(qint64 epochDays) { return epochDays - kOriginEpochDays; }
// The digits the day count is written with: three at least, every digit past them.
inline int dayDigits(qint64 days)
{
    int n = 1;
    for (qint64 v = days < 0 ? -days : days; v >= 10; v /= 10)
        ++n;
    return qMax(3, n);
}
}  // namespace ElapsedTime
