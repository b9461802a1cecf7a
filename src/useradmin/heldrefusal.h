#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// One refused attempt whose audit entry is held (HeldRefusals): apart from its holder,
// so that the user administration keeps refusals without the holder's reading of entries.
struct HeldRefusal {
    QString key;
    // The last failure of the wait it was refused in.
    QDateTime wait;
    // The audit entry as made at the attempt, its header included, and when (ms since
    // the epoch): the day it belongs to.
    QByteArray entry;
    qint64 time = 0;
    // Its file, once held.
    QString file;
};
