#pragma once
#include <QtGlobal>

namespace Spool {

// Whether the holder of this process (AuditSpool::Holder's id) is still alive.
bool holderAlive(quint64 id);

// How many of the entries this process's holder holds were counted lost at once, no mark
// being free for them, and set anew.
qint64 countedAtOnce(quint64 id);
void setCountedAtOnce(quint64 id, qint64 count);

}  // namespace Spool
