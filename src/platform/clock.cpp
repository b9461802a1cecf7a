/*
 * Answers the time from one shared pinned instant while that is valid, else from the system clock,
 * so pinning an invalid time unpins.
 */
#include "clock.h"

namespace {
QDateTime& pinned()
{
    static QDateTime t;
    return t;
}
}  // namespace

QDateTime Clock::now()
{
    return pinned().isValid() ? pinned().toLocalTime() : QDateTime::currentDateTime();
}

QDateTime Clock::nowUtc()
{
    return pinned().isValid() ? pinned().toUTC() : QDateTime::currentDateTimeUtc();
}

void Clock::pin(const QDateTime& t) { pinned() = t; }

void Clock::unpin() { pinned() = QDateTime(); }

bool Clock::isPinned() { return pinned().isValid(); }
