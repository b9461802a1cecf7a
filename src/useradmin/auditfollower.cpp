#include "auditfollower.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int kMark = 64;

// The bytes from offset to the end of the file as it is now; false on a read error.
bool readFrom(int fd, qint64 offset, QByteArray* out)
{
    out->clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(offset + out->size()));
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out->append(buffer, int(n));
    }
}

bool readAt(int fd, qint64 offset, int size, QByteArray* out)
{
    out->resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out->data() + done, size_t(size - done), off_t(offset + done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Bytes at the end that begin a character the file does not hold whole yet: another
// writer's entry seen half written. They are taken with the rest of it next time.
int unfinishedTail(const QByteArray& bytes)
{
    const int size = bytes.size();
    for (int back = 1; back <= 4 && back <= size; ++back) {
        const uchar c = uchar(bytes.at(size - back));
        if ((c & 0xC0) == 0x80)
            continue;
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

class Descriptor
{
public:
    explicit Descriptor(const QString& path) : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    const int fd;
};
}  // namespace

void AuditFollower::Forget()
{
    m_known = false;
}

AuditFollower::Result AuditFollower::Read(const QString& path, QString* text)
{
    text->clear();
    Descriptor file(path);
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0) {
        // No file yet: an empty day, whose first entry starts the text.
        const bool same = m_known && m_path == path && m_taken == 0 && m_inode == 0;
        m_path = path;
        m_known = true;
        m_device = 0;
        m_inode = 0;
        m_taken = 0;
        m_head.clear();
        m_seam.clear();
        m_ended = false;
        return same ? Added : Whole;
    }
    if (!m_known || m_path != path || (m_inode != 0 && (st.st_dev != m_device || st.st_ino != m_inode))
        || qint64(st.st_size) < m_taken) {
        m_path = path;
        return ReadWhole(file.fd, text);
    }
    if (m_inode == 0) {
        // The day's file appeared: all it holds is new.
        ReadWhole(file.fd, text);
        return Added;
    }
    QByteArray head, seam;
    if (!readAt(file.fd, 0, m_head.size(), &head) || head != m_head
        || !readAt(file.fd, m_taken - m_seam.size(), m_seam.size(), &seam) || seam != m_seam)
        return ReadWhole(file.fd, text);
    if (m_ended || qint64(st.st_size) == m_taken)
        return Added;
    QByteArray bytes;
    if (!readFrom(file.fd, m_taken, &bytes))
        return ReadWhole(file.fd, text);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0) {
        bytes.truncate(zero);
        m_ended = true;
    } else {
        bytes.chop(unfinishedTail(bytes));
    }
    m_taken += bytes.size();
    m_seam = (m_seam + bytes).right(kMark);
    if (m_head.size() < kMark)
        m_head = (m_head + bytes).left(kMark);
    *text = QString::fromUtf8(bytes);
    return Added;
}

AuditFollower::Result AuditFollower::ReadWhole(int fd, QString* text)
{
    struct stat st {};
    QByteArray bytes;
    m_known = ::fstat(fd, &st) == 0 && readFrom(fd, 0, &bytes);
    m_device = m_known ? st.st_dev : 0;
    m_inode = m_known ? st.st_ino : 0;
    const int zero = bytes.indexOf('\0');
    m_ended = zero >= 0;
    if (m_ended)
        bytes.truncate(zero);
    else
        bytes.chop(unfinishedTail(bytes));
    m_taken = bytes.size();
    m_head = bytes.left(kMark);
    m_seam = bytes.right(kMark);
    *text = QString::fromUtf8(bytes);
    return Whole;
}
