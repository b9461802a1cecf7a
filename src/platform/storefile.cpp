#include "storefile.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "errnocode.h"
#include "pathwalk.h"
#include "savefailure.h"
#include "storefolder.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace StorePaths;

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

QString StoreFile::tooLarge(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is larger than a file of its kind can be: it was neither read nor written.")
        .arg(QDir::toNativeSeparators(cleanFile(path)));
}

QString StoreFile::refusal(const QString& path, const QString& error)
{
    if (error.isEmpty())
        return QString();
    if (error == StoreFolder::unexpectedFile(path) || error == StoreFolder::secondName(path) || error == tooLarge(path)
        || error == StoreFolder::linkedFolder(path) || error == StartFolders::folderAway(path)
        || error == StartFolders::usersFileMissing(path))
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
    return openIn(nullptr, access, error, mode);
}

bool StoreFile::openIn(const StoreFolder* in, Access access, QString* error, QFileDevice::Permissions mode)
{
    close();
    m_missing = false;
    auto fail = [&](int code, const QString& refused) {
        if (error)
            *error = !refused.isEmpty()  ? refused
                   : code == ESTALE      ? SaveFailure::changedWhileWritten(m_path)
                                         : systemError("cannot open", m_path, code);
        if (!refused.isEmpty())
            SaveFailure::refuse(m_path, refused);
        else
            ErrnoCode::note(m_path, code);
        errno = code;
        return false;
    };
    StoreFolder own;
    if (!in && !own.open(m_path)) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, StoreFolder::folderRefusal(m_path, code, own.walked, own.markGone));
    }
    const StoreFolder& folder = in ? *in : own;
    // Non-blocking, so that a FIFO cannot hold the open; fstat refuses it then.
    const int flags = (access == Append ? O_WRONLY | O_APPEND : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor::Held fd;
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
            return fail(S_ISLNK(look.st_mode) ? ELOOP : ENXIO, StoreFolder::unexpectedFile(m_path));
        // In a shared folder, a file outsiders of its group can write is refused as such,
        // with its owner, before an open it may not allow.
        if (folder.shared && at.isOpen() && S_ISREG(look.st_mode) && look.st_nlink == 1 && !folder.holdsPlain(look, at.get()))
            return fail(EACCES, folder.refusalOf(m_path, look, at.get()));
        fd.reset(::openat(folder.fd(), folder.name.constData(), flags));
        if (!fd.isOpen() && errno == ENOENT && access == Append) {
            fd.reset(::openat(folder.fd(), folder.name.constData(), flags | O_CREAT | O_EXCL, 0600));
            created = fd.isOpen();
            if (!fd.isOpen() && errno == EEXIST)
                continue;
        }
        if (!fd.isOpen())
            break;
        statted = ::fstat(fd.get(), &st) == 0;
        // Replaced or removed by another window between the open and now (its writer's
        // doing, not a file with a second name): read as it was, a whole version of the
        // store; an append would land in no file, so the name is opened again.
        if (!statted || st.st_nlink != 0 || access != Append)
            break;
        fd.reset();
        created = false;
        errno = EAGAIN;
    }
    if (!fd.isOpen()) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, ErrnoCode::isRefusal(code) ? StoreFolder::unexpectedFile(m_path) : QString());
    }
    const int code = statted ? (S_ISDIR(st.st_mode) ? EISDIR : 0) : errno;
    struct stat seen = st;
    if (access == Read && seen.st_nlink == 0)
        seen.st_nlink = 1;
    if (code != 0 || !folder.holdsPlain(seen, fd.get())) {
        const QString refused = code == 0 ? folder.refusalOf(m_path, seen, fd.get()) : QString();
        fd.reset();
        return fail(code, refused);
    }
    // Looked at before a byte is read: a sparse file takes no memory for its size.
    if (access == Read && qint64(st.st_size) > bound(m_kind)) {
        fd.reset();
        return fail(EFBIG, tooLarge(m_path));
    }
    // Mode before the first byte, as the folder's stores have it.
    if (created && mode && ::fchmod(fd.get(), DoorSteps::modeOf(mode)) != 0) {
        const int err = errno;
        fd.reset();
        ::unlinkat(folder.fd(), folder.name.constData(), 0);
        return fail(err, QString());
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    m_fd = std::move(fd);
    m_device = st.st_dev;
    m_inode = st.st_ino;
    return true;
}

qint64 StoreFile::size() const
{
    struct stat st {};
    return m_fd.isOpen() && ::fstat(m_fd.get(), &st) == 0 ? qint64(st.st_size) : -1;
}

bool StoreFile::write(const QByteArray& bytes, Durability durability)
{
    off_t start = -1;
    // A sync that fails leaves bytes that may not last: taken back as a failed write's,
    // so that nothing claims them and nothing writes them twice.
    if (Descriptor::writeAll(m_fd.get(), bytes, &start) && (durability == Cached || sync()))
        return true;
    const int code = errno;
    // A part of the entry would be glued to the next one: it is taken back, and only
    // it; where another writer added after it, nothing of theirs is cut.
    if (start >= 0) {
        struct stat st {};
        const off_t end = ::lseek(m_fd.get(), 0, SEEK_CUR);
        if (::fstat(m_fd.get(), &st) != 0 || st.st_size != end || ::ftruncate(m_fd.get(), start) != 0)
            qWarning("%s: a cut entry could not be taken back", native(m_path).constData());
    }
    ErrnoCode::note(m_path, code);
    errno = code;
    return false;
}

bool StoreFile::sync() { return m_fd.isOpen() && ::fdatasync(m_fd.get()) == 0; }

bool StoreFile::readAt(qint64 offset, qint64 size, QByteArray* out) const
{
    if (!m_fd.isOpen())
        return false;
    if (size >= 0)
        return Descriptor::readAt(m_fd.get(), offset, size, out);
    // To the end, one byte past the bound asked for: a file grown past it since its
    // open is seen.
    const qint64 room = qMax<qint64>(0, bound(m_kind) - offset);
    if (!Descriptor::readUpTo(m_fd.get(), offset, room + 1, out))
        return false;
    if (out->size() > room) {
        out->clear();
        errno = EFBIG;
        return false;
    }
    return true;
}

bool StoreFile::truncate(qint64 size) { return m_fd.isOpen() && ::ftruncate(m_fd.get(), off_t(size)) == 0; }

bool StoreFile::close(QString* error)
{
    if (!m_fd.close()) {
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
    StoreFolder folder;
    if (!folder.open(path)) {
        const int code = errno;
        if (code == ELOOP || code == ESTALE || code == EPERM)
            StoreFolder::noteFolderCode(path, code, folder.walked, folder.markGone);
        return code == ENOENT;
    }
    return removeIn(folder);
}

bool StoreFile::removeIn(const StoreFolder& folder)
{
    const QString path = folder.pathOf(folder.name);
    struct stat st {};
    if (::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, folder.refusalOf(path, st));
        return false;
    }
    if (::unlinkat(folder.fd(), folder.name.constData(), 0) != 0) {
        ErrnoCode::note(path, errno);
        return errno == ENOENT;
    }
    ::fsync(folder.fd());
    return true;
}

bool StoreFile::setMode(const QString& path, QFileDevice::Permissions mode)
{
    StoreFolder folder;
    if (!folder.open(path))
        return false;
    const Descriptor::Held fd(
        ::openat(folder.fd(), folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return false;
    // A second name of another file, or another account's file, keeps its mode.
    struct stat st {};
    bool set = ::fstat(fd.get(), &st) == 0 && folder.holdsPlain(st, fd.get());
    if (set && (st.st_mode & 07777) != DoorSteps::modeOf(mode))
        set = ::fchmod(fd.get(), DoorSteps::modeOf(mode)) == 0;
    return set;
}

bool StoreFile::renameAside(const QString& from, const QString& to)
{
    // Both names in the one folder, opened once: the rename works from its descriptor.
    const PathWalk::Split target = PathWalk::split(to);
    StoreFolder folder;
    if (cleanFolder(PathWalk::split(from).folder) != cleanFolder(target.folder) || !folder.open(from))
        return false;
    const QByteArray aside = native(target.name);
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
bool replaceable(const StoreFolder& folder, const QString& path, StoreFile::Kind kind)
{
    struct stat st {};
    if (::fstatat(folder.fd(), folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode))
        return true;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, folder.refusalOf(path, st));
        return false;
    }
    if (qint64(st.st_size) > StoreFile::bound(kind)) {
        SaveFailure::refuse(path, StoreFile::tooLarge(path));
        return false;
    }
    return true;
}
}  // namespace

bool StoreFile::replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode, Kind kind)
{
    SaveFailure::forget(path);
    StoreFolder folder;
    if (!folder.open(path)) {
        StoreFolder::noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    return replaceIn(folder, bytes, mode, kind);
}

void StoreFile::setReplaceWatch(const ReplaceWatch& watch) { ReplaceWatch::installed() = watch; }

bool StoreFile::placeWatched(const StoreFolder& folder, const QString& path, const QByteArray& bytes, mode_t mode,
                             const std::function<ByteDigest::There(qint64*, QByteArray*)>& there,
                             Descriptor::Held* held)
{
    const ReplaceWatch& watch = ReplaceWatch::installed();
    QString why;
    if (!watch.allows(path, Replacing{bytes, there}, &why)) {
        SaveFailure::refuse(path, why);
        return false;
    }
    const bool placed = StoreFolder::putInPlace(folder, path, bytes, mode, StoreFolder::Placing::Replace, held);
    watch.tell(path, placed);
    return placed;
}

bool StoreFile::replaceIn(const StoreFolder& folder, const QByteArray& bytes, QFileDevice::Permissions mode, Kind kind,
                          Descriptor::Held* held)
{
    const QString path = folder.pathOf(folder.name);
    SaveFailure::forget(path);
    const int dir = folder.fd();
    const QByteArray name = folder.name;
    const qint64 bound = StoreFile::bound(kind);
    if (!replaceable(folder, path, kind)
        || !placeWatched(folder, path, bytes, DoorSteps::modeOf(mode),
                         [dir, name, bound](qint64* size, QByteArray* digest) {
                             return ByteDigest::ofFileIn(dir, name, bound, size, digest);
                         },
                         held))
        return false;
    // A users file written where there was none is the folder's mark from now on.
    StartFolders::noteMark(folder.path, folder.fd(), folder.st);
    return true;
}

bool StoreFile::place(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    StoreFolder folder;
    if (!folder.open(path)) {
        StoreFolder::noteFolderCode(path, errno, folder.walked, folder.markGone);
        return false;
    }
    return StoreFolder::putInPlace(folder, path, bytes, DoorSteps::modeOf(mode), StoreFolder::Placing::NewName);
}

QStringList StoreFile::names(const QString& folder, const QString& prefix)
{
    QStringList found;
    const Descriptor::Held dir = StorePaths::openFolder(folder);
    if (!dir.isOpen())
        return found;
    struct stat st {};
    if (::fstat(dir.get(), &st) == 0 && StartFolders::keptHere(folder, dir.get(), st))
        for (const QByteArray& entry : DoorSteps::names(dir.get())) {
            const QString name = QFile::decodeName(entry);
            if (name.startsWith(prefix))
                found << name;
        }
    return found;
}

bool StoreFile::append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode,
                       Durability durability)
{
    SaveFailure::forget(path);
    StoreFile file(path);
    return file.open(Append, nullptr, mode) && file.write(bytes, durability);
}

bool StoreFile::appendIn(const StoreFolder& folder, const QByteArray& bytes, QFileDevice::Permissions mode,
                         Durability durability)
{
    const QString path = folder.pathOf(folder.name);
    SaveFailure::forget(path);
    StoreFile file(path);
    return file.openIn(&folder, Append, nullptr, mode) && file.write(bytes, durability);
}
