/*
 * Measures how far peak memory rises by reading the process status file twice: a baseline in the
 * constructor, the peak again in growth().
 */
#include "memorypeak.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <limits>

namespace {

qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS: 1234 kB" gives 1234 * 1024 = 1263616 bytes.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

}  // namespace

namespace testkit {

MemoryPeak::MemoryPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
    m_base = statusBytes(reset ? "VmRSS:" : "VmHWM:");
}

qint64 MemoryPeak::growth() const
{
    const qint64 peak = statusBytes("VmHWM:");
    // An unreadable figure gives the largest number, so a check against an upper limit fails
    // rather than passes.
    return m_base > 0 && peak > 0 ? peak - m_base : std::numeric_limits<qint64>::max();
}

QString MemoryPeak::describe() const
{
    return QStringLiteral("the peak resident memory rose by %1 bytes").arg(growth());
}

}  // namespace testkit
