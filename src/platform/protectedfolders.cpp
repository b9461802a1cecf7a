#include "protectedfolders.h"

#include "descriptor.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QPair>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

struct KeptFiles {
    std::function<QString()> folder;
    QList<QRegularExpression> names;
};
QMap<QString, KeptFiles>& filesByRole()
{
    static QMap<QString, KeptFiles> roles;
    return roles;
}

// Each role's folder as its provider names it now, with its patterns.
QList<QPair<QString, QList<QRegularExpression>>> keptFiles()
{
    QMap<QString, KeptFiles> roles;
    {
        QMutexLocker lock(&guard());
        roles = filesByRole();
    }
    QList<QPair<QString, QList<QRegularExpression>>> out;
    for (const KeptFiles& kept : roles) {
        const QString folder = kept.folder ? kept.folder() : QString();
        if (!folder.isEmpty())
            out.append({folder, kept.names});
    }
    return out;
}

bool matches(const QList<QRegularExpression>& names, const QString& name)
{
    for (const QRegularExpression& re : names)
        if (re.match(name).hasMatch())
            return true;
    return false;
}

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The path with every link on its way resolved. A link at the end is followed even
// when it leads nowhere yet (a save creates its target); for names that are not there,
// the deepest folder that is gets resolved and the rest is appended.
QString resolved(const QString& path)
{
    // Each ".." where the system takes it (below a link's target), never by name.
    QString head = StorePaths::cleaned(path);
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
    return StorePaths::cleaned(path);
}

using Identity = QPair<quint64, quint64>;

bool identityOf(const QString& path, Identity* id)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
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
        byRole().insert(role, StorePaths::cleaned(folder));
}

void setFiles(const QString& role, const std::function<QString()>& folder, const QStringList& patterns)
{
    QMutexLocker lock(&guard());
    if (!folder) {
        filesByRole().remove(role);
        return;
    }
    KeptFiles kept;
    kept.folder = folder;
    for (const QString& pattern : patterns)
        kept.names.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)));
    filesByRole().insert(role, kept);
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
        if (inside(target, resolved(folder)) || inside(StorePaths::cleaned(path), folder))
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

Identities identities()
{
    // A folder that is not there (or is no folder) holds nothing; one that could not be
    // looked at leaves the answer to the names.
    Identities kept;
    for (const QString& folder : folders()) {
        Identity id;
        if (identityOf(folder, &id))
            kept.of.insert(id);
        else if (errno != ENOENT && errno != ENOTDIR)
            kept.whole = false;
    }
    return kept;
}

bool holds(int fd, bool* sure, const Identities* before)
{
    Identities kept = identities();
    if (before) {
        kept.of.unite(before->of);
        kept.whole = kept.whole && before->whole;
    }
    bool certain = kept.whole;
    bool found = false;
    if (!kept.of.isEmpty() && fd >= 0) {
        // Upwards by "..", each step opened from the last: no name is looked up twice.
        Descriptor::Held held(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
        struct stat here {};
        // Cut where a step cannot be taken below the root: what lies above is not known.
        bool cut = !held.isOpen() || ::fstat(held.get(), &here) != 0;
        while (!cut) {
            if (kept.of.contains({quint64(here.st_dev), quint64(here.st_ino)})) {
                found = true;
                break;
            }
            Descriptor::Held up(::openat(held.get(), "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat above {};
            if (!up.isOpen() || ::fstat(up.get(), &above) != 0) {
                cut = true;
                break;
            }
            // The root is its own "..".
            if (above.st_dev == here.st_dev && above.st_ino == here.st_ino)
                break;
            // The step below goes; the one above, looked at once, is held in its place.
            held = std::move(up);
            here = above;
        }
        certain = certain && !cut;
    }
    if (sure)
        *sure = found || certain;
    return found;
}

bool coversFile(const QString& path)
{
    if (covers(path))
        return true;
    if (path.isEmpty())
        return false;
    // The file the name leads to, in the folder it lies in, by name and by what that
    // folder is.
    const QString target = resolved(path);
    const QFileInfo info(target);
    Identity at;
    const bool known = identityOf(info.absolutePath(), &at);
    for (const auto& kept : keptFiles()) {
        if (!matches(kept.second, info.fileName()))
            continue;
        Identity id;
        if (resolved(kept.first) == info.absolutePath() || (known && identityOf(kept.first, &id) && id == at))
            return true;
    }
    return false;
}

bool holdsFile(int fd, const QByteArray& name)
{
    if (holds(fd))
        return true;
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return false;
    const Identity at{quint64(st.st_dev), quint64(st.st_ino)};
    for (const auto& kept : keptFiles()) {
        Identity id;
        if (matches(kept.second, QFile::decodeName(name)) && identityOf(kept.first, &id) && id == at)
            return true;
    }
    return false;
}

QString refusal(const QString& path)
{
    if (!covers(path) && coversFile(path))
        return QCoreApplication::translate("ProtectedFolders",
                                           "%1 is a file the program reads back (a calibration file or the production "
                                           "log). Nothing was written there; choose another name.")
            .arg(QDir::toNativeSeparators(path));
    return QCoreApplication::translate("ProtectedFolders",
                                       "%1 lies in the folder where the program keeps its users, audit trail or "
                                       "settings. Nothing was written there; choose another place.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace ProtectedFolders
