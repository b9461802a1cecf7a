#include "storesteps.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "savefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreSteps {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void noteCode(const QString& path, int code) { SaveFailure::note(path, code, qt_error_string(code)); }

bool refusedCode(int err) { return err == ELOOP || err == ENXIO || err == EMLINK; }

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

bool writeAll(int fd, const QByteArray& bytes, off_t* start)
{
    qint64 first = -1;
    const bool written = Descriptor::writeAll(fd, bytes.constData(), bytes.size(), start ? &first : nullptr);
    if (start)
        *start = off_t(first);
    return written;
}

bool readFd(int fd, qint64 offset, qint64 size, QByteArray* out, bool toEnd)
{
    out->clear();
    // Room for what the file holds now, no more than asked for: no growth by doubling.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > offset)
        out->reserve(int(qMin(size, qint64(st.st_size) - offset)));
    char buffer[65536];
    while (out->size() < size) {
        const qint64 want = qMin(qint64(sizeof buffer), size - out->size());
        const ssize_t n = ::pread(fd, buffer, size_t(want), off_t(offset + out->size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return toEnd;
        out->append(buffer, int(n));
    }
    return true;
}

void emptyFolder(int dir, int depth)
{
    for (const QByteArray& entry : DoorSteps::names(dir)) {
        const Descriptor::Held sub(::openat(dir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sub.isOpen()) {
            ::unlinkat(dir, entry.constData(), 0);
            continue;
        }
        if (depth > 1)
            emptyFolder(sub.get(), depth - 1);
        ::unlinkat(dir, entry.constData(), AT_REMOVEDIR);
    }
}

int probeCode(int dir)
{
    QByteArray probe;
    const int fd = DoorSteps::createDraft(dir, ".probe.", 0600, &probe);
    if (fd < 0)
        return errno;
    const int code = writeAll(fd, QByteArray(4096, '\0')) ? 0 : errno;
    DoorSteps::removeIfHolds(dir, probe.constData(), fd);
    ::close(fd);
    return code;
}

}  // namespace StoreSteps
