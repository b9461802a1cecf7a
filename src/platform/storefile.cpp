#include "storefile.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "keptfolder.h"
#include "pathwalk.h"
#include "savefailure.h"
#include "storefolder.h"
#include "storesteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace StoreSteps;

namespace {
constexpr qint64 MiB = 1024 * 1024;
struct Bound {
    StoreFile::Kind kind;
    qint64 bytes;
};
// Each kind's bound, with room to spare over the largest such store in use.
const Bound kBounds[] = {
    // 32,767 users (the count is 16 bits) of about 600 bytes each.
    {StoreFile::UsersFile, 32 * MiB},
    // Profiles, template buttons and calibration tables of a few hundred keys.
    {StoreFile::SettingsFile, 16 * MiB},
    // 10,000 names, with their waits.
    {StoreFile::LoginFailures, 16 * MiB},
    // An entry takes 40 to 250 bytes (a saved file's path is the longest): over
    // 250,000 entries a day.
    {StoreFile::AuditDay, 64 * MiB},
    {StoreFile::AnyStore, 64 * MiB},
};

QString systemError(const char* what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(err)));
}
}  // namespace

// ---- the door ----

StoreFile::~StoreFile() { close(); }

QString StoreFile::unexpectedFile(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is not a plain file of the program's own (a link, a special file, a file "
                                       "with a second name or another account's file): it was neither read nor "
                                       "written.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

QString StoreFile::tooLarge(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is larger than a file of its kind can be: it was neither read nor written.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
}

QString StoreFile::refusal(const QString& path, const QString& error)
{
    if (error.isEmpty())
        return QString();
    if (error == unexpectedFile(path) || error == tooLarge(path) || error == linkedFolder(path)
        || error == folderAway(path) || error == usersFileMissing(path))
        return error;
    // A refusal whose words name more than the path (a link on the way): the door that
    // refused noted it.
    const SaveFailure::Cause cause = SaveFailure::of(path);
    return cause.reason == SaveFailure::Refused && cause.systemText == error ? error : QString();
}

qint64 StoreFile::bound(Kind kind)
{
    for (const Bound& b : kBounds)
        if (b.kind == kind)
            return b.bytes;
    return 0;
}

bool StoreFile::open(Access access, QString* error, QFileDevice::Permissions mode)
{
    close();
    m_missing = false;
    auto fail = [&](int code, const QString& refused) {
        if (error)
            *error = refused.isEmpty() ? systemError("cannot open", m_path, code) : refused;
        if (!refused.isEmpty())
            SaveFailure::refuse(m_path, refused);
        else
            noteCode(m_path, code);
        errno = code;
        return false;
    };
    Folder folder;
    if (!folder.open(m_path)) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, folderRefusal(m_path, code, folder.walked, folder.markGone));
    }
    // Non-blocking, so that a FIFO cannot hold the open; fstat refuses it then.
    const int flags = (access == Append ? O_WRONLY | O_APPEND : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    bool created = false;
    struct stat st {};
    bool statted = false;
    for (int tries = 0; tries < 8; ++tries) {
        // Judged before it is opened: a pipe, a device or a link at the name is refused
        // as such (not as a permission the user lacks to open another account's pipe),
        // and a pipe is never held open, not for a moment.
        struct stat look {};
        const Descriptor::Held at(::openat(folder.fd(), folder.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (at.isOpen() && ::fstat(at.get(), &look) == 0 && !S_ISREG(look.st_mode) && !S_ISDIR(look.st_mode))
            return fail(S_ISLNK(look.st_mode) ? ELOOP : ENXIO, unexpectedFile(m_path));
        fd = ::openat(folder.fd(), folder.name.constData(), flags);
        if (fd < 0 && errno == ENOENT && access == Append) {
            fd = ::openat(folder.fd(), folder.name.constData(), flags | O_CREAT | O_EXCL, 0600);
            created = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                continue;
        }
        if (fd < 0)
            break;
        statted = ::fstat(fd, &st) == 0;
        // Replaced or removed by another window between the open and now (its writer's
        // doing, not a file with a second name): read as it was, a whole version of the
        // store; an append would land in no file, so the name is opened again.
        if (!statted || st.st_nlink != 0 || access != Append)
            break;
        ::close(fd);
        fd = -1;
        created = false;
        errno = EAGAIN;
    }
    if (fd < 0) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, refusedCode(code) ? unexpectedFile(m_path) : QString());
    }
    const int code = statted ? (S_ISDIR(st.st_mode) ? EISDIR : 0) : errno;
    struct stat seen = st;
    if (access == Read && seen.st_nlink == 0)
        seen.st_nlink = 1;
    if (code != 0 || !folder.holdsPlain(seen)) {
        ::close(fd);
        return fail(code, code == 0 ? unexpectedFile(m_path) : QString());
    }
    // Looked at before a byte is read: a sparse file takes no memory for its size.
    if (access == Read && qint64(st.st_size) > bound(m_kind)) {
        ::close(fd);
        return fail(EFBIG, tooLarge(m_path));
    }
    // Mode before the first byte, as the folder's stores have it.
    if (created && mode && ::fchmod(fd, DoorSteps::modeOf(mode)) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlinkat(folder.fd(), folder.name.constData(), 0);
        return fail(err, QString());
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_device = st.st_dev;
    m_inode = st.st_ino;
    return true;
}

qint64 StoreFile::size() const
{
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
}

bool StoreFile::write(const QByteArray& bytes)
{
    off_t start = -1;
    if (writeAll(m_fd, bytes, &start))
        return true;
    const int code = errno;
    // A part of the entry would be glued to the next one: it is taken back, and only
    // it; where another writer added after it, nothing of theirs is cut.
    if (start >= 0) {
        struct stat st {};
        const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
        if (::fstat(m_fd, &st) != 0 || st.st_size != end || ::ftruncate(m_fd, start) != 0)
            qWarning("%s: a cut entry could not be taken back", native(m_path).constData());
    }
    noteCode(m_path, code);
    errno = code;
    return false;
}

bool StoreFile::readAt(qint64 offset, qint64 size, QByteArray* out) const
{
    if (m_fd < 0)
        return false;
    if (size >= 0)
        return readFd(m_fd, offset, size, out);
    // To the end, one byte past the bound asked for: a file grown past it since its
    // open is seen.
    const qint64 room = qMax<qint64>(0, bound(m_kind) - offset);
    if (!readFd(m_fd, offset, room + 1, out, true))
        return false;
    if (out->size() > room) {
        out->clear();
        errno = EFBIG;
        return false;
    }
    return true;
}

bool StoreFile::truncate(qint64 size) { return m_fd >= 0 && ::ftruncate(m_fd, off_t(size)) == 0; }

bool StoreFile::close(QString* error)
{
    const int fd = m_fd;
    m_fd = -1;
    if (fd >= 0 && ::close(fd) != 0) {
        if (error)
            *error = systemError("cannot close", m_path, errno);
        return false;
    }
    return true;
}

// ---- reads ----

bool StoreFile::read(const QString& path, Kind kind, QByteArray* bytes, QString* error, bool* missing)
{
    bytes->clear();
    StoreFile file(path, kind);
    const bool opened = file.open(Read, error);
    if (missing)
        *missing = file.missing();
    if (!opened)
        return false;
    if (!file.readAt(0, -1, bytes)) {
        const int code = errno;
        if (error)
            *error = code == EFBIG ? tooLarge(path) : systemError("cannot read", path, code);
        if (code == EFBIG)
            SaveFailure::refuse(path, tooLarge(path));
        bytes->clear();
        return false;
    }
    return true;
}

// ---- removal, modes, renames ----

bool StoreFile::remove(const QString& path)
{
    Folder folder;
    if (!folder.open(path)) {
        const int code = errno;
        if (code == ELOOP || code == ESTALE)
            noteFolderCode(path, code, folder.walked, folder.markGone);
        return code == ENOENT;
    }
    struct stat st {};
    if (::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, unexpectedFile(path));
        return false;
    }
    if (::unlinkat(folder.fd(), folder.name.constData(), 0) != 0) {
        noteCode(path, errno);
        return errno == ENOENT;
    }
    ::fsync(folder.fd());
    return true;
}

bool StoreFile::setMode(const QString& path, QFileDevice::Permissions mode)
{
    Folder folder;
    if (!folder.open(path))
        return false;
    const int fd = ::openat(folder.fd(), folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A second name of another file, or another account's file, keeps its mode.
    struct stat st {};
    bool set = ::fstat(fd, &st) == 0 && folder.holdsPlain(st);
    if (set && (st.st_mode & 07777) != DoorSteps::modeOf(mode))
        set = ::fchmod(fd, DoorSteps::modeOf(mode)) == 0;
    ::close(fd);
    return set;
}

bool StoreFile::renameAside(const QString& from, const QString& to)
{
    // Both names in the one folder, opened once: the rename works from its descriptor.
    const QFileInfo target(to);
    Folder folder;
    if (cleanFolder(QFileInfo(from).absolutePath()) != cleanFolder(target.absolutePath()) || !folder.open(from))
        return false;
    const QByteArray aside = native(target.fileName());
    struct stat st {};
    if (aside.isEmpty() || aside.contains('/') || ::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(st.st_mode))
        return false;
    // Never over a name taken meanwhile.
    if (!DoorSteps::moveToFreeName(folder.fd(), folder.name.constData(), folder.fd(), aside.constData()))
        return false;
    ::fsync(folder.fd());
    return true;
}

// ---- writes ----

namespace {
// What stands under the store's name may be replaced: nothing, or a store of its own
// within its kind's bound.
bool replaceable(const Folder& folder, const QString& path, StoreFile::Kind kind)
{
    struct stat st {};
    if (::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
        return true;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, StoreFile::unexpectedFile(path));
        return false;
    }
    if (qint64(st.st_size) > StoreFile::bound(kind)) {
        SaveFailure::refuse(path, StoreFile::tooLarge(path));
        return false;
    }
    return true;
}
}  // namespace

namespace StoreSteps {

bool putInPlace(const Folder& folder, const QString& path, const QByteArray& bytes, mode_t mode, bool replace)
{
    DoorSteps::Whole how;
    how.draftPrefix = '.' + folder.name + '.';
    how.mode = mode;
    how.readBack = true;
    how.replace = replace;
    int code = 0;
    QByteArray draft;
    switch (DoorSteps::writeWhole(folder.fd(), folder.name, bytes, how, &code, &draft)) {
    case DoorSteps::Placed::Done:
    case DoorSteps::Placed::Unsynced:
        return true;
    case DoorSteps::Placed::Failed:
        noteCode(path, code);
        return false;
    case DoorSteps::Placed::DraftSwapped:
        SaveFailure::refuse(path, StoreFile::unexpectedFile(folder.pathOf(draft)));
        return false;
    case DoorSteps::Placed::NameSwapped:
        SaveFailure::refuse(path, StoreFile::unexpectedFile(path));
        return false;
    }
    return false;
}

}  // namespace StoreSteps

bool StoreFile::replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode, Kind kind)
{
    SaveFailure::forget(path);
    Folder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    if (!replaceable(folder, path, kind) || !putInPlace(folder, path, bytes, DoorSteps::modeOf(mode)))
        return false;
    // A users file written where there was none is the folder's mark from now on.
    noteMark(folder.path, folder.fd(), folder.st);
    return true;
}

bool StoreFile::place(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    Folder folder;
    if (!folder.open(path)) {
        noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    return putInPlace(folder, path, bytes, DoorSteps::modeOf(mode), false);
}

QStringList StoreFile::names(const QString& folder, const QString& prefix)
{
    QStringList found;
    const Descriptor::Held dir = openFolder(folder);
    if (!dir.isOpen())
        return found;
    struct stat st {};
    if (::fstat(dir.get(), &st) == 0 && keptHere(folder, dir.get(), st))
        for (const QByteArray& entry : DoorSteps::names(dir.get())) {
            const QString name = QFile::decodeName(entry);
            if (name.startsWith(prefix))
                found << name;
        }
    return found;
}

bool StoreFile::append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    StoreFile file(path);
    return file.open(Append, nullptr, mode) && file.write(bytes);
}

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
    emptyFolder(work.get());
    return ::unlinkat(dir, entry.constData(), AT_REMOVEDIR) == 0;
}
}  // namespace

void StoreFile::removeDrafts(const QString& path, const Lock& lock)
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
