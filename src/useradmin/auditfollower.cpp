#include "auditfollower.h"

#include "storefile.h"

#include <QCryptographicHash>
#include <sys/stat.h>

namespace {
// File times come from a coarse clock: a change within this time of a read may carry
// the time of the change read before it.
constexpr qint64 kTimeGrainNs = 2000000000;

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

QByteArray hashOf(const QByteArray& bytes, qint64 size)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes.constData(), int(size)), QCryptographicHash::Sha256);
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
}  // namespace

void AuditFollower::Forget() { m_known = false; }

AuditFollower::Result AuditFollower::Read(const QString& path, QString* text, QString* error)
{
    text->clear();
    if (error)
        error->clear();
    const bool samePath = m_known && m_path == path;
    m_path = path;
    m_known = true;
    StoreFile file(path, StoreFile::AuditDay);
    QString why;
    struct stat st {};
    if (!file.open(StoreFile::Read, &why) || ::fstat(file.descriptor(), &st) != 0) {
        if (error)
            *error = StoreFile::refusal(path, why);
        // No file (yet): an empty day, whose first entry starts the text.
        const bool same = samePath && m_taken == 0;
        m_inode = 0;
        m_size = -1;
        m_taken = 0;
        m_hash = hashOf(QByteArray(), 0);
        m_afterCR = false;
        return same ? Added : Whole;
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Nothing changed: the same file, as long, last changed well before the last read.
    if (samePath && m_inode != 0 && st.st_dev == m_device && st.st_ino == m_inode && qint64(st.st_size) == m_size
        && nanoseconds(st.st_ctim) == nanoseconds(m_changed)
        && nanoseconds(st.st_ctim) < nanoseconds(m_readAt) - kTimeGrainNs)
        return Added;
    QByteArray bytes;
    if (!file.readAt(0, -1, &bytes)) {
        m_known = false;
        return Whole;
    }
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_size = st.st_size;
    m_changed = st.st_ctim;
    m_readAt = now;
    // What the view shows must still be how the file begins; else it is shown anew.
    Result result = Added;
    if (!samePath || bytes.size() < m_taken || hashOf(bytes, m_taken) != m_hash) {
        result = Whole;
        m_taken = 0;
        m_afterCR = false;
    }
    QByteArray added = bytes.mid(int(m_taken));
    const int zero = added.indexOf('\0');
    if (zero >= 0)
        added.truncate(zero);
    else
        added.chop(unfinishedTail(added));
    m_taken += added.size();
    m_hash = hashOf(bytes, m_taken);
    *text = QString::fromUtf8(added);
    // A view makes one line end of a CR and the LF after it, also when they came apart.
    if (m_afterCR && text->startsWith(QLatin1Char('\n')))
        text->remove(0, 1);
    if (!added.isEmpty())
        m_afterCR = added.endsWith('\r');
    return result;
}
