#include "auditspool.h"

#include "appinfo.h"
#include "privatefolder.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
constexpr quint32 kMagic = 0x41535031;  // "ASP1"
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

const QRegularExpression& entryName()
{
    static const QRegularExpression name(QStringLiteral("^\\d{16}-\\d{8}-\\d+\\.entry$"));
    return name;
}

QString entryPath(const QString& name) { return AuditSpool::folder() + QLatin1Char('/') + name; }

QByteArray entryBytes(const AuditSpool::Entry& e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << e.path << e.bytes << e.device << e.inode << e.offset;
    return bytes;
}

bool readEntry(const QString& name, AuditSpool::Entry* e)
{
    QByteArray bytes;
    if (!StoreFile::read(entryPath(name), &bytes))
        return false;
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    in >> magic >> e->path >> e->bytes >> e->device >> e->inode >> e->offset;
    e->name = name;
    return in.status() == QDataStream::Ok && magic == kMagic && in.atEnd();
}
}  // namespace

QString AuditSpool::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
           appinfo::kOrganisation + QLatin1Char('/') + appinfo::kStoreApplication + QStringLiteral("/audit-spool");
}

bool AuditSpool::make()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir().mkpath(data))
        return false;
    // Only the levels of the program's own are closed: the data folder is the desktop's.
    QString level = data;
    for (const QString& step : {appinfo::kOrganisation, appinfo::kStoreApplication, QStringLiteral("audit-spool")}) {
        level += QLatin1Char('/') + step;
        if (!PrivateFolder::make(level, false))
            return false;
    }
    return true;
}

AuditSpool::Lock::Lock() : m_lock((make(), folder() + QStringLiteral("/.spool"))) {}

bool AuditSpool::isEmpty()
{
    const QStringList names = QDir(folder()).entryList({QStringLiteral("*.entry")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (entryName().match(name).hasMatch())
            return false;
    return true;
}

QList<AuditSpool::Entry> AuditSpool::entries()
{
    QList<Entry> list;
    const QStringList names = QDir(folder()).entryList({QStringLiteral("*.entry")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        Entry e;
        if (entryName().match(name).hasMatch() && readEntry(name, &e))
            list.append(e);
    }
    return list;
}

bool AuditSpool::hold(const QString& path, const QByteArray& bytes)
{
    // Named by the moment it was held and a count, so that the names sort in the order
    // the entries were held, also those of one millisecond.
    static qint64 last = 0;
    static quint32 count = 0;
    last = qMax(last, QDateTime::currentMSecsSinceEpoch());
    count = (count + 1) % 100000000u;
    Entry e;
    e.name = QStringLiteral("%1-%2-%3.entry")
                 .arg(last, 16, 10, QLatin1Char('0'))
                 .arg(count, 8, 10, QLatin1Char('0'))
                 .arg(QCoreApplication::applicationPid());
    e.path = path;
    e.bytes = bytes;
    return make() && StoreFile::replace(entryPath(e.name), entryBytes(e), PrivateFolder::fileMode(false));
}

bool AuditSpool::mark(const Entry& entry)
{
    return StoreFile::replace(entryPath(entry.name), entryBytes(entry), PrivateFolder::fileMode(false));
}

bool AuditSpool::remove(const Entry& entry) { return StoreFile::remove(entryPath(entry.name)); }
