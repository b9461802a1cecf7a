#include "processstart.h"

#include "descriptor.h"

#include <QByteArray>
#include <QList>
#include <QSysInfo>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ProcessStart {

qint64 of(qint64 pid)
{
    if (pid <= 0)
        return -1;
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/stat";
    Descriptor::Held fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.isOpen()) {
        const int code = errno;
        // Without /proc the system cannot say; with it, the process does not run.
        return code == ENOENT && ::access("/proc/self/stat", R_OK) == 0 ? -1 : 0;
    }
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so the
    // fields are counted from its last ")"; the start is the 22nd field.
    char text[1024];
    const ssize_t n = ::read(fd.get(), text, sizeof text - 1);
    fd.reset();
    if (n <= 0)
        return -1;
    text[n] = '\0';
    const char* at = std::strrchr(text, ')');
    if (!at)
        return 0;
    const QList<QByteArray> fields = QByteArray(at + 1).simplified().split(' ');
    bool ok = false;
    const qint64 start = fields.value(19).toLongLong(&ok);
    return ok && start > 0 ? start : 0;
}

quint64 boot()
{
    static const quint64 number = [] {
        const QByteArray id = QUuid(QSysInfo::bootUniqueId()).toRfc4122();
        quint64 n = 0;
        if (id.size() >= int(sizeof n))
            std::memcpy(&n, id.constData(), sizeof n);
        return n;
    }();
    return number;
}

bool runs(qint64 pid, qint64 start, quint64 bootNumber)
{
    if (pid <= 0 || bootNumber != boot())
        return false;
    const qint64 now = of(pid);
    if (now < 0)
        return false;
    if (now == 0 || start == 0)
        // The system does not say when: a process that answers counts as that one.
        return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
    return now == start;
}

}  // namespace ProcessStart
