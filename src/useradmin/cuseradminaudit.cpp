#include "cuseradmin.h"

#include "auditspool.h"
#include "audittext.h"
#include "clock.h"
#include "storefile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    // Joined, never formatted: a folder name may hold "%1".
    return userFolder + QStringLiteral("/.QuelvoManagerAudit-") + day.toString(QStringLiteral("yyMMdd")) +
           QStringLiteral(".txt");
}

QString CUserAdmin::AuditSafe(const QString& text)
{
    // Line and paragraph separators would start what reads as a further entry, and
    // control or format characters (bidirectional overrides among them) hide or
    // reorder what is shown: each becomes a visible mark, so that one event stays one
    // entry in the file and in the view.
    static const QChar kLineMark(0x21B5);   // ↵
    static const QChar kOtherMark(0xFFFD);  // the replacement character
    QString out;
    out.reserve(text.size());
    const QVector<uint> points = text.toUcs4();
    for (const uint c : points) {
        switch (QChar::category(c)) {
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out.append(kLineMark);
            break;
        case QChar::Other_Control:
            out.append(c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 ? kLineMark : kOtherMark);
            break;
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            out.append(kOtherMark);
            break;
        default:
            if (QChar::requiresSurrogates(c)) {
                out.append(QChar(QChar::highSurrogate(c)));
                out.append(QChar(QChar::lowSurrogate(c)));
            } else {
                out.append(QChar(ushort(c)));
            }
        }
    }
    // Blanks in a row would push what follows to where a header starts.
    static const QRegularExpression blanks(QStringLiteral("\\p{Zs}{2,}"));
    out.replace(blanks, QStringLiteral(" "));
    return out;
}

bool CUserAdmin::AddMessageInAuditTrail(const QString& message) { return AddMessageInAuditTrailAs(loggedUser, message); }

bool CUserAdmin::AddMessageInAuditTrailAs(int user, const QString& message)
{
    return AddMessageInAuditTrailBy(AuditUserName(user), message);
}

bool CUserAdmin::AddMessageInAuditTrailBy(const QString& who, const QString& message)
{
    // Day of the file and time of the header come from one reading of the clock.
    const QDateTime now = Clock::now();
    // Every entry passes here: whatever its message or the user's name holds, it is one entry.
    const QString header =
        tr("%1 - User: %2\n").arg(now.toString(QStringLiteral("dd/MM/yy hh:mm:ss")), AuditSafe(who));
    const PendingEntry entry{AuditFilePath(now.date()), (header + AuditSafe(message) + "\n\n").toUtf8()};
    // Behind entries still waiting, in order.
    if (!FlushAudit()) {
        HoldAudit(entry);
        return false;
    }
    if (WriteEntry(entry))
        return true;
    HoldAudit(entry);
    emit AuditTrailFailed(entry.path);
    return false;
}

bool CUserAdmin::WriteEntry(const PendingEntry& entry)
{
    // Under the lock beside the day file, so that no other window's entry lands inside
    // this one or is cut back with it. A folder that takes no lock file may still take
    // the entry.
    StoreFile::Lock lock(entry.path);
    if (!lock.isLocked() && !lock.unavailable())
        return false;
    // One write, taken back when it fails: the next attempt writes the entry whole.
    // A new day's file is its owner's alone from the start.
    return StoreFile::append(entry.path, entry.bytes, UsersFileMode());
}

bool CUserAdmin::ReplayEntry(const AuditSpool::Entry& entry)
{
    StoreFile::Lock lock(entry.path);
    if (!lock.isLocked() && !lock.unavailable())
        return false;
    StoreFile day(entry.path);
    if (!day.open(StoreFile::Append, nullptr, UsersFileMode()))
        return false;
    const qint64 size = day.size();
    if (entry.offset >= 0 && qint64(day.device()) == entry.device && qint64(day.inode()) == entry.inode
        && size > entry.offset) {
        // A write of it begun before: whole there, it was written and only its removal
        // from the spool was cut off; a part of it alone at the end is taken back.
        StoreFile reader(entry.path);
        QByteArray there;
        const qint64 length = qMin(size - entry.offset, qint64(entry.bytes.size()));
        if (reader.open(StoreFile::Read, nullptr) && reader.readAt(entry.offset, length, &there)) {
            if (there == entry.bytes) {
                AuditSpool::remove(entry);
                return true;
            }
            if (size < entry.offset + entry.bytes.size() && entry.bytes.startsWith(there) && !day.truncate(entry.offset))
                return false;
        }
    }
    AuditSpool::Entry begun = entry;
    begun.device = qint64(day.device());
    begun.inode = qint64(day.inode());
    begun.offset = day.size();
    if (begun.offset < 0 || !AuditSpool::mark(begun) || !day.write(entry.bytes))
        return false;
    // Removed once written; should the removal fail, the mark keeps it from being written again.
    AuditSpool::remove(begun);
    return true;
}

void CUserAdmin::HoldAudit(const PendingEntry& entry)
{
    unkeptAudit.append(entry);
    SpoolUnkept();
}

bool CUserAdmin::SpoolUnkept()
{
    if (unkeptAudit.isEmpty())
        return true;
    AuditSpool::Lock lock;
    if (!lock.isLocked())
        return false;
    while (!unkeptAudit.isEmpty()) {
        if (!AuditSpool::hold(unkeptAudit.first().path, unkeptAudit.first().bytes))
            return false;
        unkeptAudit.removeFirst();
    }
    return true;
}

bool CUserAdmin::FlushAudit()
{
    // Entries the spool could not take before go into it first, behind those it holds.
    SpoolUnkept();
    if (!AuditSpool::isEmpty()) {
        AuditSpool::Lock lock;
        if (!lock.isLocked())
            return false;
        for (const AuditSpool::Entry& e : AuditSpool::entries()) {
            // The spool is replayed only into this folder's day files; an entry naming
            // any other path (another shared folder's, or a spool edited by hand) is kept.
            if (!IsAuditFilePath(e.path))
                continue;
            if (!ReplayEntry(e)) {
                emit AuditTrailFailed(e.path);
                return false;
            }
        }
    }
    // What neither the spool nor the day file took so far is written straight away.
    while (!unkeptAudit.isEmpty()) {
        if (!WriteEntry(unkeptAudit.first())) {
            emit AuditTrailFailed(unkeptAudit.first().path);
            return false;
        }
        unkeptAudit.removeFirst();
    }
    return true;
}

bool CUserAdmin::KeepAudit()
{
    FlushAudit();
    return SpoolUnkept();
}

int CUserAdmin::PendingAuditCount() const
{
    int count = unkeptAudit.size();
    if (!AuditSpool::isEmpty())
        for (const AuditSpool::Entry& e : AuditSpool::entries())
            count += IsAuditFilePath(e.path) ? 1 : 0;
    return count;
}

int CUserAdmin::HeldAuditCount() const
{
    int count = 0;
    if (!AuditSpool::isEmpty())
        for (const AuditSpool::Entry& e : AuditSpool::entries())
            count += IsAuditFilePath(e.path) ? 0 : 1;
    return count;
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    const QString path = AuditFilePath(day);
    QByteArray bytes;
    StoreFile::read(path, &bytes);
    // Looked at after the read: a write since only makes the end count as growing.
    struct stat st {};
    const bool done = ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !AuditText::growing(st.st_mtim, AuditText::now());
    return AuditText::decode(bytes, 0, done).text;
}

bool CUserAdmin::IsAuditFilePath(const QString& path) const
{
    static const QRegularExpression name(QStringLiteral("^\\.QuelvoManagerAudit-(\\d{6})\\.txt$"));
    const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
    if (!match.hasMatch())
        return false;
    const QDate day = QDate::fromString(match.captured(1), QStringLiteral("yyMMdd"));
    return day.isValid()
        && QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == QDir::cleanPath(QFileInfo(AuditFilePath(day)).absoluteFilePath());
}

void CUserAdmin::TakeLegacySpool()
{
    // A count, then the day file and the bytes of each entry.
    const QString legacy = LocalFolder() + QStringLiteral("/.audit-pending.dat");
    const QFileInfo info(legacy);
    if (!info.exists() && !info.isSymLink())
        return;
    StoreFile::Lock legacyLock(legacy);
    QByteArray bytes;
    if (!legacyLock.isLocked() || !StoreFile::read(legacy, &bytes))
        return;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    in >> count;
    AuditSpool::Lock lock;
    if (!lock.isLocked())
        return;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PendingEntry e;
        in >> e.path >> e.bytes;
        if (in.status() != QDataStream::Ok)
            break;
        if (!AuditSpool::hold(e.path, e.bytes))
            return;
    }
    StoreFile::remove(legacy);
}
