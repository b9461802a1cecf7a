#pragma once
#include <QDateTime>

// The program's one source of "now". Tests pin it to a fixed instant; a pinned
// clock stays where it was put.
class Clock
{
public:
    static QDateTime now();            // local time
    static QDateTime nowUtc();
    static void pin(const QDateTime& t);
    static void unpin();
    static bool isPinned();
};
