#include "cuseradmin.h"

#include "clock.h"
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

bool CUserAdmin::AddMessageInAuditTrail(const QString& message)
{
    // Day of the file and time of the header come from one reading of the clock.
    const QDateTime now = Clock::now();
    const QString header = tr("%1 - User: %2\n").arg(now.toString(QStringLiteral("dd/MM/yy hh:mm:ss")), AuditUserName());
    pendingAudit.append({AuditFilePath(now.date()), (header + message + "\n\n").toUtf8()});
    return FlushAudit();
}

bool CUserAdmin::AppendBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Unbuffered: a write cut short by a full disk is seen here and can be taken back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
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
    return QDir::homePath() + QStringLiteral("/.QuelvoManagerUA/.audit-pending.dat");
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
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.QuelvoManagerUA"));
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
