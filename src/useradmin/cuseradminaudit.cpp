#include "cuseradmin.h"

#include "clock.h"
#include "privatefolder.h"
#include "wholefile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    return tr("%1/%2-%3.txt")
        .arg(userFolder)
        .arg(QStringLiteral(".QuelvoManagerAudit"))
        .arg(day.toString(QStringLiteral("yyMMdd")));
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
    // Day of the file and time of the header come from one reading of the clock.
    const QDateTime now = Clock::now();
    // Every entry passes here: whatever its message or the user's name holds, it is one entry.
    const QString header =
        tr("%1 - User: %2\n").arg(now.toString(QStringLiteral("dd/MM/yy hh:mm:ss")), AuditSafe(AuditUserName(user)));
    pendingAudit.append({AuditFilePath(now.date()), (header + AuditSafe(message) + "\n\n").toUtf8()});
    return FlushAudit();
}

bool CUserAdmin::AppendBytes(const QString& path, const QByteArray& bytes) const
{
    QFile file(path);
    const bool created = !QFileInfo::exists(path);
    // Unbuffered: a write cut short by a full disk is seen here and can be taken back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    // A new day's file is its owner's alone from the start.
    if (created)
        file.setPermissions(UsersFileMode());
    const qint64 before = file.size();
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    // A part of an entry would be written twice by the next attempt: take it back.
    file.resize(before);
    return false;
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

void CUserAdmin::SaveAuditSpool()
{
    PrivateFolder::make(LocalFolder(), false);
    // Entries waiting to be written are the audit trail's own: its owner's alone.
    QSaveFile file(AuditSpoolPath());
    if (!WholeFile::openRestricted(file))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    const QList<PendingEntry> entries = heldAudit + pendingAudit;
    out << qint32(entries.size());
    for (const PendingEntry& e : entries)
        out << e.path << e.bytes;
    file.commit();
}

void CUserAdmin::LoadAuditSpool()
{
    if (QFileInfo::exists(AuditSpoolPath()))
        QFile::setPermissions(AuditSpoolPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(AuditSpoolPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    in >> count;
    QList<PendingEntry> spooled;
    heldAudit.clear();
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PendingEntry e;
        in >> e.path >> e.bytes;
        if (in.status() != QDataStream::Ok)
            break;
        // The spool is replayed only into this folder's day files; an entry naming any
        // other path (another shared folder, or a spool edited by hand) is kept, not written.
        if (IsAuditFilePath(e.path))
            spooled.append(e);
        else
            heldAudit.append(e);
    }
    file.close();
    // Entries of the last run go first, before anything this run writes.
    pendingAudit = spooled + pendingAudit;
}
