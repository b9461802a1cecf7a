#include "auditfollower.h"

#include "audittext.h"
#include "storefile.h"

#include <sys/stat.h>

namespace {
// The bytes before the text's end read back to prove an append.
constexpr int kWindow = 1024;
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
    // A day of any size is opened: one too large for the view shows its last part.
    if (!file.open(StoreFile::ReadPart, &why) || ::fstat(file.descriptor(), &st) != 0) {
        if (error)
            *error = StoreFile::refusal(path, why);
        // No file (yet): an empty day, whose first entry starts the text.
        const bool same = samePath && m_taken == 0 && !m_endShown;
        m_inode = 0;
        m_size = -1;
        m_taken = 0;
        m_window.clear();
        m_held = m_endShown = false;
        return same ? Added : Whole;
    }
    const timespec now = AuditText::now();
    const bool done = !AuditText::growing(st.st_mtim, now);
    const qint64 size = st.st_size;
    bool whole = !samePath || m_inode == 0 || st.st_dev != m_device || st.st_ino != m_inode || size < m_size;
    if (!whole && size == m_size) {
        // As long as before: unchanged only when its change time says so, and that
        // time lies well before the last read (a change right after it may carry the
        // same coarse time).
        const qint64 changed = AuditText::nanoseconds(st.st_ctim);
        if (changed != AuditText::nanoseconds(m_changed) || changed >= AuditText::nanoseconds(m_readAt) - AuditText::kGrainNs)
            whole = true;
        else if (!m_held || !done)
            return Added;
    }
    // The end shown as final may read otherwise with what was added to it.
    whole = whole || m_endShown;
    const qint64 bound = StoreFile::bound(StoreFile::AuditDay);
    QByteArray bytes;
    qint64 from = 0;
    if (!whole) {
        from = m_taken - m_window.size();
        // The whole day shown, not only what was added, within the view's bound: past
        // it, a whole read starts at a later entry, and so does the view.
        whole = size - m_anchor > bound || !file.readAt(from, size - from, &bytes) || !bytes.startsWith(m_window);
    }
    AuditText::Piece piece;
    QString cut;
    if (whole) {
        // Past the view's bound, its last part from the first entry that begins there.
        from = qMax<qint64>(0, size - bound);
        if (!file.readAt(from, size - from, &bytes)) {
            m_known = false;
            return Whole;
        }
        m_anchor = from;
        if (from > 0) {
            const int next = bytes.indexOf("\n\n");
            const int skip = next < 0 ? 0 : next + 2;
            bytes.remove(0, skip);
            m_anchor += qMax(0, next);
            from += skip;
            cut = AuditText::notShown(from);
        }
        m_taken = from;
        piece = AuditText::decode(bytes, from, done);
    } else {
        piece = AuditText::decode(bytes.mid(m_window.size()), m_taken, done);
    }
    *text = cut + piece.text;
    m_taken += piece.settled;
    const int settledEnd = int(m_taken - from);
    const int windowSize = qMin(settledEnd, kWindow);
    m_window = bytes.mid(settledEnd - windowSize, windowSize);
    m_held = !done && m_taken < from + bytes.size();
    m_endShown = done && m_taken < from + bytes.size();
    m_device = st.st_dev;
    m_inode = st.st_ino;
    m_size = from + bytes.size();
    m_changed = st.st_ctim;
    m_readAt = now;
    return whole ? Whole : Added;
}
