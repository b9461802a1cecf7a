#pragma once
#include <QtGlobal>

// When a process of this computer started, as the system counts it (clock ticks since
// the boot), and which boot that was: a process number the system gives again to a
// later process is told apart from the one that held it, also across a restart.
namespace ProcessStart {

// The start of process pid: -1 when no such process runs, 0 where the system does not
// say (no /proc).
qint64 of(qint64 pid);
// This boot of the computer, as a number (0 where the system does not say).
quint64 boot();
// Whether the process pid that started at start (as of() gave it) during boot still runs.
bool runs(qint64 pid, qint64 start, quint64 boot);

}  // namespace ProcessStart
