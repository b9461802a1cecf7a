/*
 * Closes, writes and reads through raw descriptors. Both writeAll() forms share one loop, and
 * readAt() and readUpTo() share readFrom(), differing only in whether an early end of file is a
 * failure. Interrupted reads and writes are tried again.
 */
#include "descriptor.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Descriptor {

void Held::reset(int fd)
{
    if (m_fd >= 0 && m_fd != fd) {
        // Callers reset on their failure paths and then report errno, which this close could
        // overwrite.
        const int code = errno;
        ::close(m_fd);
        errno = code;
    }
    m_fd = fd;
}

bool Held::close()
{
    // Released before the close, so the destructor never closes the same number again, even when
    // this close fails.
    const int fd = release();
    return fd < 0 || ::close(fd) == 0;
}

bool writeAll(int fd, const char* data, qint64 size, qint64* start)
{
    qint64 done = 0;
    if (start)
        *start = -1;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        // Taken after the first write only: 40 bytes appended to a file of 100 leave the position
        // at 140, so *start is 100.
        if (start && *start < 0)
            *start = qint64(::lseek(fd, 0, SEEK_CUR)) - n;
        done += n;
    }
    return true;
}

bool writeAll(int fd, const QByteArray& bytes, off_t* start)
{
    qint64 first = -1;
    const bool written = writeAll(fd, bytes.constData(), bytes.size(), start ? &first : nullptr);
    if (start)
        *start = off_t(first);
    return written;
}

namespace {
enum class End { Fails, Ends };

bool readFrom(int fd, qint64 offset, qint64 size, QByteArray* out, End end)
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
        // Asked for 100 bytes with 60 left, readAt() fails and readUpTo() succeeds; out holds the
        // 60 either way.
        if (n == 0)
            return end == End::Ends;
        out->append(buffer, int(n));
    }
    return true;
}
}  // namespace

bool readAt(int fd, qint64 offset, qint64 size, QByteArray* out) { return readFrom(fd, offset, size, out, End::Fails); }

bool readUpTo(int fd, qint64 offset, qint64 size, QByteArray* out) { return readFrom(fd, offset, size, out, End::Ends); }

}  // namespace Descriptor
