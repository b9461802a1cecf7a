#include "cuseradmin.h"

#include "clock.h"
#include "privatefolder.h"
#include "storefile.h"
#include "wholefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
    pendingAudit.append({AuditFilePath(now.date()), (header + AuditSafe(message) + "\n\n").toUtf8()});
    return FlushAudit();
}

bool CUserAdmin::AppendBytes(const QString& path, const QByteArray& bytes) const
{
    // One write, taken back when it fails: the next attempt writes the entry whole.
    // A new day's file is its owner's alone from the start.
    return StoreFile::append(path, bytes, UsersFileMode());
}

bool CUserAdmin::FlushAudit()
{
    while (!pendingAudit.isEmpty()) {
        const PendingEntry& entry = pendingAudit.first();
        if (!AppendBytes(entry.path, entry.bytes)) {
            emit AuditTrailFailed(entry.path);
            return false;
        }
        pendingAudit.removeFirst();
    }
    return true;
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    QFile file(AuditFilePath(day));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

QString CUserAdmin::AuditSpoolPath() const
{
    return LocalFolder() + QStringLiteral("/.audit-pending.dat");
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

namespace {
QList<CUserAdmin::PendingEntry> readSpool(const QString& path)
{
    QList<CUserAdmin::PendingEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        CUserAdmin::PendingEntry e;
        in >> e.path >> e.bytes;
        if (in.status() != QDataStream::Ok)
            break;
        entries.append(e);
    }
    return entries;
}
}  // namespace

bool CUserAdmin::SaveAuditSpool()
{
    PrivateFolder::make(LocalFolder(), false);
    // What other windows keep there stays: only what this one took out is replaced,
    // by what of it still waits.
    QList<PendingEntry> entries = readSpool(AuditSpoolPath());
    for (const PendingEntry& e : spooled) {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).path == e.path && entries.at(i).bytes == e.bytes) {
                entries.removeAt(i);
                break;
            }
        }
    }
    entries += heldAudit + pendingAudit;
    bool kept = true;
    if (entries.isEmpty()) {
        kept = !QFileInfo::exists(AuditSpoolPath()) || QFile::remove(AuditSpoolPath());
    } else {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << qint32(entries.size());
        for (const PendingEntry& e : entries)
            out << e.path << e.bytes;
        // Entries waiting to be written are the audit trail's own: its owner's alone.
        kept = StoreFile::replace(AuditSpoolPath(), bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    if (kept)
        spooled = heldAudit + pendingAudit;
    return kept;
}

void CUserAdmin::LoadAuditSpool()
{
    if (QFileInfo::exists(AuditSpoolPath()))
        QFile::setPermissions(AuditSpoolPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QList<PendingEntry> fromSpool;
    heldAudit.clear();
    spooled = readSpool(AuditSpoolPath());
    for (const PendingEntry& e : spooled) {
        // The spool is replayed only into this folder's day files; an entry naming any
        // other path (another shared folder, or a spool edited by hand) is kept, not written.
        if (IsAuditFilePath(e.path))
            fromSpool.append(e);
        else
            heldAudit.append(e);
    }
    // Entries of the last run go first, before anything this run writes.
    pendingAudit = fromSpool + pendingAudit;
}
