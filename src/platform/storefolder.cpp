#include "storefolder.h"

#include "fileidentity.h"
#include "keptfolder.h"
#include "savefailure.h"
#include "storefile.h"
#include "storesteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

using namespace StoreSteps;

namespace {
// Why the folder of path is not the one kept: its users file is gone (markGone), or
// another folder stands at its path.
QString awayText(const QString& path, bool markGone)
{
    return markGone ? StoreFile::usersFileMissing(path) : StoreFile::folderAway(path);
}

// The folders shared by several accounts (setShared): their stores may be anyone's.
struct SharedFolders {
    QMutex mutex;
    QStringList paths;
    // The folders themselves, wherever they are moved.
    QList<FileIdentity> ids;
};
SharedFolders& sharedFolders()
{
    static SharedFolders s;
    return s;
}

// The folder at path, open as fd with status st.
bool isShared(const QString& folder, int fd, const struct stat& st)
{
    SharedFolders& s = sharedFolders();
    QMutexLocker lock(&s.mutex);
    if (s.paths.contains(cleanFolder(folder)))
        return true;
    for (const FileIdentity& id : qAsConst(s.ids))
        if (id.sameAs(st, fd))
            return true;
    return false;
}
}  // namespace

namespace StoreSteps {

bool Folder::open(const QString& store)
{
    const QFileInfo info(store);
    path = info.absolutePath();
    name = native(info.fileName());
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/')) {
        errno = EINVAL;
        return false;
    }
    // The folder is where the settings or the user put it: a link above it is taken
    // under the owner rule, a link at its last step is not; nor is the store below it.
    held = StoreFile::openFolder(path, &walked);
    if (!held.isOpen())
        return false;
    if (::fstat(fd(), &st) != 0)
        return false;
    // Checked on this descriptor, which every later step works from.
    if (!keptHere(path, fd(), st, &markGone)) {
        errno = ESTALE;
        return false;
    }
    ownerCheck = st.st_uid == ::geteuid() && !isShared(path, fd(), st);
    return true;
}

void noteFolderCode(const QString& path, int code, const PathWalk::Walked& walked, bool markGone)
{
    const QString refused = StoreFile::folderRefusal(path, code, walked, markGone);
    if (!refused.isEmpty())
        SaveFailure::refuse(path, refused);
    else
        noteCode(path, code);
}

}  // namespace StoreSteps

QString StoreFile::linkedFolder(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "The folder %1 is a link to another folder: %2 was neither read nor written "
                                       "there.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absolutePath())),
             QDir::toNativeSeparators(QFileInfo(path).fileName()));
}

QString StoreFile::foreignLinkOnTheWay(const QString& path, const QString& link, PathWalk::Rule failed,
                                       const QString& through)
{
    const QString store = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (failed == PathWalk::Rule::UnsafeWay)
        return QCoreApplication::translate("StoreFile",
                                           "The way to %1 passes %2, a link of another account reached through %3, "
                                           "which someone other than you or root could have put there: the link was "
                                           "not followed, and the file was neither read nor written.")
            .arg(store, QDir::toNativeSeparators(link), QDir::toNativeSeparators(through));
    if (failed == PathWalk::Rule::ThirdAccount)
        return QCoreApplication::translate("StoreFile",
                                           "The way to %1 passes %2, a link of another account in a folder that "
                                           "belongs neither to you nor to that account: the link was not followed, "
                                           "and the file was neither read nor written.")
            .arg(store, QDir::toNativeSeparators(link));
    return QCoreApplication::translate("StoreFile",
                                       "The way to %1 passes %2, a link of another account in a folder that others "
                                       "can write: the link was not followed, and the file was neither read nor "
                                       "written.")
        .arg(store, QDir::toNativeSeparators(link));
}

Descriptor::Held StoreFile::openFolder(const QString& folder, PathWalk::Walked* walked)
{
    return PathWalk::folder(native(cleanFolder(folder)), walked, PathWalk::Last::Refused);
}

QString StoreFile::folderRefusal(const QString& path, int code, const PathWalk::Walked& walked, bool markGone)
{
    if (walked.refused != PathWalk::Rule::Followed)
        return foreignLinkOnTheWay(path, walked.link, walked.refused, walked.unsafeAt);
    if (code == ELOOP && walked.linkAtEnd)
        return linkedFolder(path);
    if (code == ESTALE)
        return awayText(path, markGone);
    return QString();
}

void StoreFile::setShared(const QString& folder, bool isShared)
{
    if (folder.isEmpty())
        return;
    SharedFolders& s = sharedFolders();
    QMutexLocker lock(&s.mutex);
    const QString clean = cleanFolder(folder);
    // The folder itself: a link there leads nowhere the stores are taken from (such a
    // folder is refused), so it is known by its path alone.
    const Descriptor::Held fd = openFolder(clean);
    struct stat st {};
    const bool known = fd.isOpen() && ::fstat(fd.get(), &st) == 0;
    const FileIdentity id = known ? FileIdentity::of(clean, st, fd.get()) : FileIdentity();
    s.paths.removeAll(clean);
    if (known)
        s.ids.erase(std::remove_if(s.ids.begin(), s.ids.end(), [&id](const FileIdentity& other) { return other.sameAs(id); }),
                    s.ids.end());
    if (isShared) {
        s.paths.append(clean);
        if (known)
            s.ids.append(id);
    }
}

// Why a write into the folder fails now, where the failing call left no code of its
// own (a lock refused, QSettings keeps none).
void StoreFile::noteWhyNot(const QString& path)
{
    Folder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return;
    }
    const int code = probeCode(folder.fd());
    if (code != 0)
        noteCode(path, code);
}

bool StoreFile::syncFolder(const QString& folder)
{
    const Descriptor::Held fd = openFolder(folder);
    return fd.isOpen() && DoorSteps::syncFolder(fd.get());
}
