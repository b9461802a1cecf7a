#pragma once
#include <QtGlobal>

namespace Spool {

// Whether the holder of this process (AuditSpool::Holder's id) is still alive.
bool holderAlive(quint64 id);

}  // namespace Spool
