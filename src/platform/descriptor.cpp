#include "descriptor.h"

#include <cerrno>
#include <unistd.h>

namespace Descriptor {

void Held::reset(int fd)
{
    if (m_fd >= 0 && m_fd != fd) {
        const int code = errno;
        ::close(m_fd);
        errno = code;
    }
    m_fd = fd;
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
        if (start && *start < 0)
            *start = qint64(::lseek(fd, 0, SEEK_CUR)) - n;
        done += n;
    }
    return true;
}

}  // namespace Descriptor
