#include "leftdrafts.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "pathwalk.h"
#include "storelock.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A folder, open as fd, that is this account's, closed to others and on the device of
// the folder whose status is home.
bool closedFolderOfOurs(int fd, const struct stat& home)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0
        && st.st_dev == home.st_dev;
}

// Whether the folder open as work is a work folder the settings form left for store:
// closed to others and holding nothing but what the form makes there (folders named
// "settings-<pid>-<n>", closed too, holding the store's copy, its lock and its Qt save
// file's draft, plain files of this account's). A folder of the user's that someone
// renamed to a work folder's name holds anything else.
bool leftWorkFolder(int work, const struct stat& home, const QString& store)
{
    static const QRegularExpression session(QStringLiteral("^settings-[0-9]+-[0-9]+$"));
    const QRegularExpression copy(QStringLiteral("^") + QRegularExpression::escape(store)
                                  + QStringLiteral("(\\.lock|\\.[A-Za-z0-9]{6})?$"));
    if (!closedFolderOfOurs(work, home))
        return false;
    const QList<QByteArray> sessions = DoorSteps::names(work);
    if (sessions.isEmpty())
        return false;
    for (const QByteArray& entry : sessions) {
        const Descriptor::Held sub(::openat(work, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!session.match(QFile::decodeName(entry)).hasMatch() || !sub.isOpen() || !closedFolderOfOurs(sub.get(), home))
            return false;
        for (const QByteArray& name : DoorSteps::names(sub.get())) {
            struct stat st {};
            if (!copy.match(QFile::decodeName(name)).hasMatch()
                || ::fstatat(sub.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
                || !DoorSteps::plainOf(st, home, DoorSteps::Owner::User))
                return false;
        }
    }
    return true;
}

// The work folder entry of dir, where it is one the settings form left for store: its
// contents are shown the form's and no one else can change them; the folder, empty
// then, is removed by its name, which removes no folder holding anything.
bool removeLeftWorkFolder(int dir, const QByteArray& entry, const struct stat& home, const QString& store)
{
    const Descriptor::Held work(::openat(dir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!work.isOpen() || !leftWorkFolder(work.get(), home, store))
        return false;
    DoorSteps::emptyFolder(work.get());
    return ::unlinkat(dir, entry.constData(), AT_REMOVEDIR) == 0;
}

// The draft entry of dir (of status home): removed where it is a plain file of the
// user's with one name and no running save holds it (its lock taken here, never waited
// for). Opened as what it is before anything else: a pipe or a device is never opened.
bool removeUnheldDraft(int dir, const QByteArray& entry, const struct stat& home)
{
    const Descriptor::Held look(::openat(dir, entry.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat seen {}, st {};
    if (!look.isOpen() || ::fstat(look.get(), &seen) != 0 || !DoorSteps::plainOf(seen, home, DoorSteps::Owner::User))
        return false;
    // For writing where it may be (a lock of a share's file system wants it), else for reading.
    Descriptor::Held fd(::openat(dir, entry.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        fd.reset(::openat(dir, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return fd.isOpen() && ::fstat(fd.get(), &st) == 0 && st.st_dev == seen.st_dev && st.st_ino == seen.st_ino
        && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && DoorSteps::removeIfHolds(dir, entry.constData(), fd.get());
}

// The saves' drafts of the folder open as dir; WithSubFolders also of the folders
// directly in it (not hidden, not links). Answers how many went.
int removeSavesIn(int dir, LeftDrafts::Depth depth)
{
    struct stat home {};
    if (::fstat(dir, &home) != 0)
        return 0;
    const bool ours = DoorSteps::namesAreOurs(home);
    int removed = 0;
    QList<QByteArray> folders;
    DoorSteps::list(dir, [&](const QByteArray& name, unsigned char type) {
        if (ours && DoorSteps::isDraftName(name) && (type == DT_REG || type == DT_UNKNOWN))
            removed += removeUnheldDraft(dir, name, home) ? 1 : 0;
        else if (depth == LeftDrafts::Depth::WithSubFolders && !name.startsWith('.') && (type == DT_DIR || type == DT_UNKNOWN))
            folders << name;
    });
    if (removed)
        DoorSteps::syncFolder(dir);
    for (const QByteArray& name : qAsConst(folders)) {
        const Descriptor::Held sub(::openat(dir, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (sub.isOpen())
            removed += removeSavesIn(sub.get(), LeftDrafts::Depth::Folder);
    }
    return removed;
}
}  // namespace

void LeftDrafts::remove(const QString& path, const StoreLock& lock)
{
    // In the folder the lock was taken in, never in what its path names by now.
    const int dir = lock.folder();
    struct stat home {};
    if (dir < 0 || ::fstat(dir, &home) != 0)
        return;
    const bool ours = DoorSteps::namesAreOurs(home);
    const QString store = QFileInfo(path).fileName();
    const QByteArray native = QFile::encodeName(store);
    bool removed = false;
    for (const QByteArray& entry : DoorSteps::names(dir)) {
        if (!DoorSteps::isDraftName(entry, native))
            continue;
        struct stat st {};
        if (::fstatat(dir, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // A plain draft, in a folder whose names are the user's; or the settings form's
        // work folder, shown its own by what it holds.
        if (S_ISREG(st.st_mode))
            removed = (ours && DoorSteps::plainOf(st, home, DoorSteps::Owner::User)
                       && ::unlinkat(dir, entry.constData(), 0) == 0)
                || removed;
        else if (S_ISDIR(st.st_mode))
            removed = removeLeftWorkFolder(dir, entry, home, store) || removed;
    }
    if (removed)
        ::fsync(dir);
}

int LeftDrafts::removeSaves(const QString& folder, Depth depth)
{
    if (folder.isEmpty())
        return 0;
    const Descriptor::Held dir = PathWalk::folder(QFile::encodeName(folder));
    return dir.isOpen() ? removeSavesIn(dir.get(), depth) : 0;
}

bool LeftDrafts::removeDraft(const QString& folder, const QByteArray& name)
{
    if (folder.isEmpty() || !DoorSteps::isDraftName(name) || name.contains('/'))
        return false;
    const Descriptor::Held dir = PathWalk::folder(QFile::encodeName(folder));
    struct stat home {};
    if (!dir.isOpen() || ::fstat(dir.get(), &home) != 0 || !DoorSteps::namesAreOurs(home))
        return false;
    if (!removeUnheldDraft(dir.get(), name, home))
        return false;
    DoorSteps::syncFolder(dir.get());
    return true;
}
