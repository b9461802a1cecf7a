#include "startfolders.h"

#include "descriptor.h"
#include "fileidentity.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace StorePaths;

// The user folder the program read at its start is the one its stores are written in:
// its identity (device, inode, handle) is kept and checked again on the descriptor
// every store's open works from.

namespace {
// The user folders read at the start, by path: what a store open there must find.
struct Kept {
    QString path;
    // The very folder, not only its inode's number (which a folder made anew may be given).
    FileIdentity id;
    QByteArray mark;
    bool markThere = false;
    // Restores running in it: they put back the very file whose absence makes it away.
    int restoring = 0;
};
struct KeptFolders {
    QMutex mutex;
    QList<Kept> list;
};
KeptFolders& keptFolders()
{
    static KeptFolders k;
    return k;
}
}  // namespace

bool StartFolders::keptHere(const QString& path, int fd, const struct stat& st, bool* markGone)
{
    KeptFolders& k = keptFolders();
    QMutexLocker lock(&k.mutex);
    if (k.list.isEmpty())
        return true;
    const QString clean = cleanFolder(path);
    for (const Kept& kept : qAsConst(k.list)) {
        if (kept.path != clean)
            continue;
        struct stat mark {};
        if (!kept.id.sameAs(st, fd))
            return false;
        const bool marked = !kept.markThere || kept.restoring > 0
                         || ::fstatat(fd, kept.mark.constData(), &mark, AT_SYMLINK_NOFOLLOW) == 0;
        if (markGone)
            *markGone = !marked;
        return marked;
    }
    return true;
}

void StartFolders::noteMark(const QString& path, int fd, const struct stat& st)
{
    KeptFolders& k = keptFolders();
    QMutexLocker lock(&k.mutex);
    const QString clean = cleanFolder(path);
    for (Kept& kept : k.list) {
        struct stat mark {};
        if (kept.path == clean && !kept.mark.isEmpty() && !kept.markThere && kept.id.sameAs(st, fd)
            && ::fstatat(fd, kept.mark.constData(), &mark, AT_SYMLINK_NOFOLLOW) == 0)
            kept.markThere = true;
    }
}

QString StartFolders::usersFileMissing(const QString& path)
{
    const QString folder = cleanFolder(PathWalk::split(path).folder);
    QString mark;
    {
        KeptFolders& k = keptFolders();
        QMutexLocker lock(&k.mutex);
        for (const Kept& kept : qAsConst(k.list))
            if (kept.path == folder)
                mark = QFile::decodeName(kept.mark);
    }
    return QCoreApplication::translate("StoreFile",
                                       "The users file %1 is missing from the user folder %2: %3 was neither read nor "
                                       "written there.")
        .arg(QDir::toNativeSeparators(mark), QDir::toNativeSeparators(folder),
             QDir::toNativeSeparators(PathWalk::split(path).name));
}

QString StartFolders::folderAway(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "The folder %1 is not the user folder the program started with (its share or "
                                       "drive may be away, or another folder was put in its place): %2 was neither "
                                       "read nor written there.")
        .arg(QDir::toNativeSeparators(cleanFolder(PathWalk::split(path).folder)),
             QDir::toNativeSeparators(PathWalk::split(path).name));
}

bool StartFolders::keepFolder(const QString& folder, const QString& mark)
{
    if (folder.isEmpty())
        return false;
    const QString clean = cleanFolder(folder);
    const Descriptor::Held fd = openFolder(folder);
    struct stat st {}, there {};
    const bool found = fd.isOpen() && ::fstat(fd.get(), &st) == 0;
    const FileIdentity id = found ? FileIdentity::of(clean, st, fd.get()) : FileIdentity();
    const QByteArray markName = native(mark);
    const bool markThere =
        found && !markName.isEmpty() && ::fstatat(fd.get(), markName.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    KeptFolders& k = keptFolders();
    QMutexLocker lock(&k.mutex);
    Kept kept;
    for (int i = k.list.size() - 1; i >= 0; --i) {
        if (k.list.at(i).path == clean) {
            // The same folder keeps what another reader of it knew of its mark; a folder
            // made anew at the path is taken as it is.
            if (found && k.list.at(i).id.sameAs(id))
                kept = k.list.at(i);
            k.list.removeAt(i);
        }
    }
    if (!found)
        return false;
    kept.path = clean;
    kept.id = id;
    if (!markName.isEmpty()) {
        kept.mark = markName;
        kept.markThere = markThere;
    }
    k.list.append(kept);
    return true;
}

void StartFolders::markWritten(const QString& folder)
{
    const Descriptor::Held fd = openFolder(folder);
    struct stat st {};
    if (fd.isOpen() && ::fstat(fd.get(), &st) == 0)
        noteMark(folder, fd.get(), st);
}

StartFolders::Restoring::Restoring(const QString& folder) : m_folder(cleanFolder(folder))
{
    KeptFolders& k = keptFolders();
    QMutexLocker lock(&k.mutex);
    for (Kept& kept : k.list)
        if (kept.path == m_folder)
            ++kept.restoring;
}

StartFolders::Restoring::~Restoring()
{
    {
        KeptFolders& k = keptFolders();
        QMutexLocker lock(&k.mutex);
        for (Kept& kept : k.list)
            if (kept.path == m_folder && kept.restoring > 0)
                --kept.restoring;
    }
    // What the restore put back is the folder's mark again.
    markWritten(m_folder);
}

bool StartFolders::folderHere(const QString& folder, bool* usersFileGone)
{
    if (usersFileGone)
        *usersFileGone = false;
    const Descriptor::Held fd = openFolder(folder);
    // A link there is there: every door refuses it, saying so.
    if (!fd.isOpen() && errno == ELOOP)
        return true;
    struct stat st {};
    return fd.isOpen() && ::fstat(fd.get(), &st) == 0 && keptHere(folder, fd.get(), st, usersFileGone);
}

bool StartFolders::keptAt(const QString& folder, int fd)
{
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && keptHere(folder, fd, st);
}
