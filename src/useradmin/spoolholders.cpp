// The holders of entries held only in memory: each window of this process, counted
// while it lives.
#include "auditspool.h"
#include "spoolholders.h"

#include <QMutex>
#include <QSet>

namespace {
// The holders of this process that are alive.
struct Holders {
    QMutex mutex;
    QSet<quint64> alive;
    quint64 next = 0;
};
Holders& holders()
{
    static Holders h;
    return h;
}
}  // namespace

bool Spool::holderAlive(quint64 id)
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    return h.alive.contains(id);
}

AuditSpool::Holder::Holder()
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    m_id = ++h.next;
    h.alive.insert(m_id);
}

AuditSpool::Holder::~Holder()
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    h.alive.remove(m_id);
}
