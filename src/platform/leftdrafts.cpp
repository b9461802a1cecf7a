#include "leftdrafts.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "storelock.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Whether no account but this one (and root) can give a name in the folder whose status
// is home: its owner's alone to change, or sticky (where a name can be given to a file
// only by its owner). There a name like a draft's was given by the user's own processes.
bool namesAreOurs(const struct stat& home)
{
    return (home.st_uid == ::geteuid() || home.st_uid == 0) && ((home.st_mode & 022) == 0 || (home.st_mode & S_ISVTX));
}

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
                || !DoorSteps::plainOf(st, home, true))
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
}  // namespace

void LeftDrafts::remove(const QString& path, const StoreLock& lock)
{
    // In the folder the lock was taken in, never in what its path names by now.
    const int dir = lock.folder();
    struct stat home {};
    if (dir < 0 || ::fstat(dir, &home) != 0)
        return;
    // Only what the program can show it made goes. A name proves that only where no one
    // else can give one: in a shared folder without the sticky bit another account may
    // rename a file or folder of the user's to a draft's name, and that stays.
    const bool ours = namesAreOurs(home);
    // "<name>.XXXXXX" (a QSaveFile's), ".<name>.XXXXXX" (ours), each perhaps with the
    // ".lock" or the draft of a settings object opened on it.
    const QString store = QFileInfo(path).fileName();
    const QString name = QRegularExpression::escape(store);
    const QRegularExpression draft(QStringLiteral("^\\.?") + name +
                                   QStringLiteral("\\.[A-Za-z0-9]{6}(\\.lock|\\.[A-Za-z0-9]{6})*$"));
    // ".<name>.XXXXXX.work": a work folder of the settings form.
    const QRegularExpression work(QStringLiteral("^\\.") + name + QStringLiteral("\\.[A-Za-z0-9]{6}\\.work$"));
    bool removed = false;
    for (const QByteArray& entry : DoorSteps::names(dir)) {
        const QString name = QFile::decodeName(entry);
        struct stat st {};
        // A plain file of the user's with one name, in a folder whose names are the user's.
        if (ours && draft.match(name).hasMatch() && name != store + QStringLiteral(".lock")
            && ::fstatat(dir, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && DoorSteps::plainOf(st, home, true))
            removed = ::unlinkat(dir, entry.constData(), 0) == 0 || removed;
        if (work.match(name).hasMatch())
            removed = removeLeftWorkFolder(dir, entry, home, store) || removed;
    }
    if (removed)
        ::fsync(dir);
}
