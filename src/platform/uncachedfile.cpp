#include "uncachedfile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void setError(QString* error, const QString& path, const char* what, int err)
{
    if (error)
        *error = QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(err)));
}
}  // namespace

namespace {
UncachedFile::ReadHook& beforeRead()
{
    static UncachedFile::ReadHook hook;
    return hook;
}
}  // namespace

void UncachedFile::setBeforeRead(ReadHook hook)
{
    beforeRead() = std::move(hook);
}

bool UncachedFile::read(const QString& path, QByteArray* data, QString* error)
{
    if (beforeRead())
        beforeRead()(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, path, "cannot open", errno);
        return false;
    }
    // What the logger wrote must be seen, not what the cache still holds.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    QByteArray out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, path, "cannot read", errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<int>(n));
    }
    ::close(fd);
    *data = out;
    return true;
}

bool UncachedFile::writeAtStart(const QString& path, const QByteArray& data, QString* error)
{
    // No O_CREAT: the files of a volume belong to the logger.
    return writeFrom(path, O_RDWR | O_CLOEXEC, data, error);
}

bool UncachedFile::writeWhole(const QString& path, const QByteArray& data, QString* error)
{
    return writeFrom(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, data, error);
}

bool UncachedFile::writeFrom(const QString& path, int flags, const QByteArray& data, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0644);
    if (fd < 0) {
        setError(error, path, "cannot open", errno);
        return false;
    }
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + done, static_cast<size_t>(data.size() - done), done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, path, "cannot write", errno);
            ::close(fd);
            return false;
        }
        if (n == 0) {
            setError(error, path, "cannot write", ENOSPC);
            ::close(fd);
            return false;
        }
        done += n;
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL) {
        setError(error, path, "cannot sync", errno);
        ::close(fd);
        return false;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    if (::close(fd) != 0) {
        setError(error, path, "cannot close", errno);
        return false;
    }
    return true;
}
