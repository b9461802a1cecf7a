#include "uncachedfile.h"

#include "volumefile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {
void setError(QString* error, const QString& path, const char* what, int err)
{
    if (error)
        *error = QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(err)));
}

// A file larger than the bound is no logger's: refused before a byte moves.
bool withinBound(const VolumeFile& file, const QString& path, qint64 maxSize, QString* error)
{
    if (maxSize < 0 || file.size() <= maxSize)
        return true;
    if (error)
        *error = VolumeFile::tooLarge(path);
    return false;
}

UncachedFile::OpenHook& beforeRead()
{
    static UncachedFile::OpenHook hook;
    return hook;
}

UncachedFile::OpenHook& beforeWrite()
{
    static UncachedFile::OpenHook hook;
    return hook;
}
}  // namespace

void UncachedFile::setBeforeRead(OpenHook hook)
{
    beforeRead() = std::move(hook);
}

void UncachedFile::setBeforeWrite(OpenHook hook)
{
    beforeWrite() = std::move(hook);
}

bool UncachedFile::read(const QString& path, QByteArray* data, qint64 maxSize, QString* error)
{
    if (beforeRead())
        beforeRead()(path);
    VolumeFile file(path);
    if (!file.open(VolumeFile::Read, error) || !withinBound(file, path, maxSize, error))
        return false;
    const int fd = file.descriptor();
    // What the logger wrote must be seen, not what the cache still holds.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    // Read straight into the bytes kept, the whole file in one call: a read of a first
    // piece leaves the rest to a second wait on the device. The byte of room past the
    // size the file had sees one that grew since.
    constexpr qint64 Step = 65536;
    constexpr qint64 Largest = std::numeric_limits<int>::max() - 2 * Step;
    QByteArray out(int(qMin(file.size(), Largest) + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == out.size()) {
            if (out.size() > Largest) {
                if (error)
                    *error = VolumeFile::tooLarge(path);
                return false;
            }
            out.resize(int(qMin(qMax(2 * qint64(out.size()), qint64(out.size()) + Step), Largest + 1)));
        }
        const ssize_t n = ::read(fd, out.data() + got, static_cast<size_t>(out.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, path, "cannot read", errno);
            return false;
        }
        if (n == 0)
            break;
        got += n;
        // A file that grows while it is read is held to the same bound.
        if (maxSize >= 0 && got > maxSize) {
            if (error)
                *error = VolumeFile::tooLarge(path);
            return false;
        }
    }
    out.resize(int(got));
    data->swap(out);
    return true;
}

bool UncachedFile::writeAtStart(const QString& path, const QByteArray& data, QString* error, qint64 maxSize)
{
    // Never created: the files of a volume belong to the logger.
    return writeFrom(path, VolumeFile::Write, data, error, maxSize);
}

bool UncachedFile::writeWhole(const QString& path, const QByteArray& data, QString* error)
{
    return writeFrom(path, VolumeFile::Create, data, error, Unbounded);
}

bool UncachedFile::checkWritable(const QString& path, QString* error, qint64 maxSize)
{
    if (beforeWrite())
        beforeWrite()(path);
    VolumeFile file(path);
    return file.open(VolumeFile::Write, error) && withinBound(file, path, maxSize, error) && file.close(error);
}

bool UncachedFile::writeFrom(const QString& path, VolumeFile::Access access, const QByteArray& data, QString* error,
                             qint64 maxSize)
{
    const bool create = access == VolumeFile::Create;
    if (beforeWrite())
        beforeWrite()(path);
    VolumeFile file(path);
    if (!file.open(access, error) || !withinBound(file, path, maxSize, error))
        return false;
    const int fd = file.descriptor();
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.constData() + done, static_cast<size_t>(data.size() - done), done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, path, "cannot write", errno);
            return false;
        }
        if (n == 0) {
            setError(error, path, "cannot write", ENOSPC);
            return false;
        }
        done += n;
    }
    // A whole file ends with its data; only a checked regular file is cut.
    if (create && ::ftruncate(fd, data.size()) != 0) {
        setError(error, path, "cannot write", errno);
        return false;
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL) {
        setError(error, path, "cannot sync", errno);
        return false;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return file.close(error);
}
