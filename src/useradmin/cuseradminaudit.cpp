#include "cuseradmin.h"

#include "clock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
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
    const QString header = tr("%1 - User: %2\n").arg(now.toString(QStringLiteral("dd/MM/yy hh:mm:ss")), LoggedUserFullName());
    pendingAudit.append({AuditFilePath(now.date()), (header + message + "\n\n").toUtf8()});
    return FlushAudit();
}

bool CUserAdmin::AppendBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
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

void CUserAdmin::SaveAuditSpool()
{
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.QuelvoManagerUA"));
    QSaveFile file(AuditSpoolPath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    out << qint32(pendingAudit.size());
    for (const PendingEntry& e : pendingAudit)
        out << e.path << e.bytes;
    file.commit();
}

void CUserAdmin::LoadAuditSpool()
{
    QFile file(AuditSpoolPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    in >> count;
    QList<PendingEntry> spooled;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PendingEntry e;
        in >> e.path >> e.bytes;
        if (in.status() == QDataStream::Ok)
            spooled.append(e);
    }
    file.close();
    // Entries of the last run go first, before anything this run writes.
    pendingAudit = spooled + pendingAudit;
}
