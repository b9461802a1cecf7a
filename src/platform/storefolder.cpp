#include "storefolder.h"

#include "errnocode.h"
#include "grouptrust.h"
#include "savefailure.h"
#include "sharedfolders.h"
#include "startfolders.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

using namespace StorePaths;

namespace {
// Why the folder of path is not the one kept: its users file is gone (markGone), or
// another folder stands at its path.
QString awayText(const QString& path, bool markGone)
{
    return markGone ? StartFolders::usersFileMissing(path) : StartFolders::folderAway(path);
}
}  // namespace

bool StoreFolder::open(const QString& store)
{
    // Split as the system reads the path: a ".." in it is walked, never cleaned away by name.
    const PathWalk::Split split = PathWalk::split(store);
    path = cleanFolder(split.folder);
    name = native(split.name);
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/')) {
        errno = EINVAL;
        return false;
    }
    // The folder is where the settings or the user put it: a link above it is taken
    // under the owner rule, a link at its last step is not; nor is the store below it.
    // Its way kept, for a shared folder's group to judge.
    walked.keepSteps = true;
    held = openFolder(split.folder, &walked);
    if (!held.isOpen())
        return false;
    if (::fstat(fd(), &st) != 0)
        return false;
    // Checked on this descriptor, which every later step works from.
    if (!StartFolders::keptHere(path, fd(), st, &markGone)) {
        errno = ESTALE;
        return false;
    }
    shared = SharedFolders::isShared(path, fd(), st);
    ownerCheck = st.st_uid == ::geteuid() && !shared;
    if (shared) {
        // Judged at every open, on this descriptor and the way just walked: a folder
        // opened to others since the start, or reached another way, is refused from then on.
        const GroupTrust::Outsiders who = GroupTrust::ofFolder(fd(), st, walked.steps);
        const QString refused =
            who.none() ? QString() : GroupTrust::folderRefusal(path, st.st_gid, who, GroupTrust::mountOf(fd()));
        SharedFolders::noteRefusal(path, refused);
        if (!refused.isEmpty()) {
            held.reset();
            errno = EPERM;
            return false;
        }
    }
    return true;
}

bool StoreFolder::holdsPlain(const struct stat& file, int fd) const
{
    if (!DoorSteps::plainOf(file, st, ownerCheck ? DoorSteps::Owner::User : DoorSteps::Owner::Anyone))
        return false;
    return !shared || GroupTrust::ofFile(file, st.st_gid, fd, this->fd(), name.constData()).none();
}

void StoreFolder::noteFolderCode(const QString& path, int code, const PathWalk::Walked& walked, bool markGone)
{
    const QString refused = folderRefusal(path, code, walked, markGone);
    if (!refused.isEmpty())
        SaveFailure::refuse(path, refused);
    else
        ErrnoCode::note(path, code);
}

QString StoreFolder::unexpectedFile(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is not a plain file of the program's own (a link, a special file, a file "
                                       "with a second name or another account's file): it was neither read nor "
                                       "written.")
        .arg(QDir::toNativeSeparators(cleanFile(path)));
}

QString StoreFolder::secondName(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 has a second name (a hard link that another account or program made to "
                                       "it), through which it could be changed unseen: it was neither read nor "
                                       "written. Copy it to a new file and put the copy in its place, which ends the "
                                       "second name.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

QString StoreFolder::refusalOf(const QString& path, const struct stat& file, int fd) const
{
    struct stat one = file;
    one.st_nlink = 1;
    const bool plain = DoorSteps::plainOf(one, st, ownerCheck ? DoorSteps::Owner::User : DoorSteps::Owner::Anyone);
    if (plain && shared) {
        // Named with its owner and who else can write it.
        const GroupTrust::Outsiders who = GroupTrust::ofFile(file, st.st_gid, fd, this->fd(), name.constData());
        if (!who.none())
            return GroupTrust::storeRefusal(path, file.st_uid, st.st_gid, who, GroupTrust::mountOf(this->fd()));
    }
    return file.st_nlink > 1 && plain ? secondName(path) : unexpectedFile(path);
}

QString StoreFolder::linkedFolder(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "The folder %1 is a link to another folder: %2 was neither read nor written "
                                       "there.")
        .arg(QDir::toNativeSeparators(cleanFolder(PathWalk::split(path).folder)),
             QDir::toNativeSeparators(PathWalk::split(path).name));
}

QString StoreFolder::foreignLinkOnTheWay(const QString& path, const QString& link, PathWalk::Rule failed,
                                         const QString& through)
{
    const QString store = QDir::toNativeSeparators(cleanFile(path));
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
    if (failed == PathWalk::Rule::SecondName)
        return QCoreApplication::translate("StoreFile",
                                           "The way to %1 passes %2, a link with a second name in a folder that others "
                                           "can write, which anyone who can write there could have given it: the link "
                                           "was not followed, and the file was neither read nor written.")
            .arg(store, QDir::toNativeSeparators(link));
    return QCoreApplication::translate("StoreFile",
                                       "The way to %1 passes %2, a link of another account in a folder that others "
                                       "can write: the link was not followed, and the file was neither read nor "
                                       "written.")
        .arg(store, QDir::toNativeSeparators(link));
}

QString StoreFolder::folderRefusal(const QString& path, int code, const PathWalk::Walked& walked, bool markGone)
{
    if (walked.refused != PathWalk::Rule::Followed)
        return foreignLinkOnTheWay(path, walked.link, walked.refused, walked.unsafeAt);
    if (code == ELOOP && walked.linkAtEnd)
        return linkedFolder(path);
    if (code == ESTALE)
        return awayText(path, markGone);
    if (code == EPERM)
        return SharedFolders::refusal(PathWalk::split(path).folder);
    return QString();
}

// Why a write into the folder fails now, where the failing call left no code of its
// own (a lock refused, QSettings keeps none).
void StoreFolder::noteWhyNot(const QString& path)
{
    StoreFolder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return;
    }
    const int code = DoorSteps::probeCode(folder.fd());
    if (code != 0)
        ErrnoCode::note(path, code);
}

bool StoreFolder::putInPlace(const StoreFolder& folder, const QString& path, const QByteArray& bytes, mode_t mode,
                             Placing placing, Descriptor::Held* held)
{
    DoorSteps::Whole how;
    how.mode = mode;
    how.readBack = true;
    how.replace = placing == Placing::Replace;
    how.hold = held != nullptr;
    int code = 0;
    QByteArray draft;
    switch (DoorSteps::writeWhole(folder.fd(), folder.name, bytes, how, &code, &draft, held)) {
    case DoorSteps::Placed::Done:
    case DoorSteps::Placed::Unsynced:
        return true;
    case DoorSteps::Placed::Failed:
        ErrnoCode::note(path, code);
        return false;
    case DoorSteps::Placed::DraftSwapped:
        SaveFailure::refuse(path, unexpectedFile(folder.pathOf(draft)));
        return false;
    case DoorSteps::Placed::NameSwapped:
        SaveFailure::refuse(path, unexpectedFile(path));
        return false;
    }
    return false;
}
