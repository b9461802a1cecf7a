/*
 * Resets and reads the kernel's high-water mark of this process's resident memory through two
 * files under /proc; where they cannot be opened, the calls report failure.
 */
#include "peakmemory.h"

#include <QByteArray>
#include <QFile>

namespace testkit {

bool resetPeakMemory()
{
    // Writing 5 to clear_refs resets the peak resident size (Linux 4.0 and later).
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            bool ok = false;
            // From "VmHWM:   1234 kB" this drops the six-character label and the padding, then
            // takes 1234, the part before the space.
            const qint64 kib = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kib : -1;
        }
    }
    return -1;
}

}  // namespace testkit
