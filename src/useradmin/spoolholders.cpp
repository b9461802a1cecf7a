// The holders of entries held only in memory: each window of this process, counted
// while it lives.
#include "spoolholders.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace {
// The holders of this process that are alive.
struct Holders {
    QMutex mutex;
    QSet<quint64> alive;
    QHash<quint64, qint64> countedAtOnce;
    quint64 next = 0;
};
Holders& holders()
{
    static Holders h;
    return h;
}
}  // namespace

bool SpoolHolder::alive(quint64 id)
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    return h.alive.contains(id);
}

qint64 SpoolHolder::countedAtOnce(quint64 id)
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    return h.countedAtOnce.value(id);
}

void SpoolHolder::setCountedAtOnce(quint64 id, qint64 count)
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    if (count > 0)
        h.countedAtOnce.insert(id, count);
    else
        h.countedAtOnce.remove(id);
}

SpoolHolder::SpoolHolder()
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    m_id = ++h.next;
    h.alive.insert(m_id);
}

SpoolHolder::~SpoolHolder()
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    h.alive.remove(m_id);
    h.countedAtOnce.remove(m_id);
}
