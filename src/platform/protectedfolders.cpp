#include "protectedfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QPair>

#include <sys/stat.h>

namespace ProtectedFolders {
namespace {

QMutex& guard()
{
    static QMutex mutex;
    return mutex;
}

QMap<QString, QString>& byRole()
{
    static QMap<QString, QString> roles;
    return roles;
}

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The path with every link on its way resolved. A link at the end is followed even
// when it leads nowhere yet (a save creates its target); for names that are not there,
// the deepest folder that is gets resolved and the rest is appended.
QString resolved(const QString& path)
{
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList tail;
    for (int links = 0; links < kMaxLinks;) {
        const QFileInfo info(head);
        if (info.isSymLink()) {
            head = QDir::cleanPath(info.symLinkTarget());
            ++links;
            continue;
        }
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return tail.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + tail.join(QLatin1Char('/')));
        if (info.isRoot() || info.fileName().isEmpty())
            break;
        tail.prepend(info.fileName());
        head = info.absolutePath();
    }
    // A loop of links: what is spelled is all there is to compare.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

using Identity = QPair<quint64, quint64>;

bool identityOf(const QString& path, Identity* id)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    *id = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

bool inside(const QString& path, const QString& folder)
{
    return path == folder || (folder == QLatin1String("/") ? path.startsWith(folder)
                                                           : path.startsWith(folder + QLatin1Char('/')));
}

}  // namespace

void set(const QString& role, const QString& folder)
{
    QMutexLocker lock(&guard());
    if (folder.isEmpty())
        byRole().remove(role);
    else
        byRole().insert(role, QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

QStringList folders()
{
    QMutexLocker lock(&guard());
    QStringList all = byRole().values();
    all.removeDuplicates();
    return all;
}

bool covers(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QStringList kept = folders();
    if (kept.isEmpty())
        return false;
    const QString target = resolved(path);
    QSet<Identity> identities;
    for (const QString& folder : kept) {
        if (inside(target, resolved(folder)) || inside(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), folder))
            return true;
        Identity id;
        if (identityOf(folder, &id))
            identities.insert(id);
    }
    // The same folder under another name (a bind mount, a second mount of its file
    // system): every folder above the target is compared by what it is.
    for (QString up = target;;) {
        Identity id;
        if (identityOf(up, &id) && identities.contains(id))
            return true;
        const QFileInfo info(up);
        if (info.isRoot() || up == QLatin1String("/") || up.isEmpty())
            break;
        const QString parent = info.absolutePath();
        if (parent == up)
            break;
        up = parent;
    }
    return false;
}

QString refusal(const QString& path)
{
    return QCoreApplication::translate("ProtectedFolders",
                                       "%1 lies in the folder where the program keeps its users, audit trail or "
                                       "settings. Nothing was written there; choose another place.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace ProtectedFolders
