#include "doorsteps.h"

#include "descriptor.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

namespace DoorSteps {

QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s(6, 'x');
    for (char& c : s)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return s;
}

namespace {
// What marks a draft's name as the program's, between the name it is a draft of and its
// own six letters and digits.
const char kDraftMark[] = ".brelvana-draft.";
constexpr int kDraftMarkSize = int(sizeof kDraftMark) - 1;
constexpr int kSuffixSize = 6;

bool letterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// of as a draft's name holds it: cut, at the end of a character, to what leaves room for
// the dot, the mark and the suffix within the system's bound of a name.
QByteArray draftBase(const QByteArray& of)
{
    const int room = NAME_MAX - 1 - kDraftMarkSize - kSuffixSize;
    if (of.size() <= room)
        return of;
    int end = room;
    // Never inside a character of several bytes (UTF-8 continuation bytes are 10xxxxxx).
    while (end > 0 && (uchar(of.at(end)) & 0xC0) == 0x80)
        --end;
    return of.left(end);
}
}  // namespace

QByteArray draftName(const QByteArray& of) { return '.' + draftBase(of) + kDraftMark + randomSuffix(); }

bool isDraftName(const QByteArray& name, const QByteArray& of)
{
    const int baseEnd = name.size() - kSuffixSize - kDraftMarkSize;
    if (baseEnd < 2 || !name.startsWith('.') || name.mid(baseEnd, kDraftMarkSize) != kDraftMark)
        return false;
    for (int i = baseEnd + kDraftMarkSize; i < name.size(); ++i)
        if (!letterOrDigit(name.at(i)))
            return false;
    return of.isEmpty() || name.mid(1, baseEnd - 1) == draftBase(of);
}

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t m = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& b : bits)
        if (p & b.first)
            m |= b.second;
    return m;
}

void list(int folder, const std::function<void(const QByteArray& name, unsigned char type)>& take)
{
    // The same folder, not a name looked up again; its own position, from the start.
    Descriptor::Held own(folder >= 0 ? ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1);
    DIR* dir = own.isOpen() ? ::fdopendir(own.get()) : nullptr;
    if (!dir)
        return;
    own.release();
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            take(name, e->d_type);
    }
    ::closedir(dir);
}

QList<QByteArray> names(int folder)
{
    QList<QByteArray> out;
    list(folder, [&out](const QByteArray& name, unsigned char) { out.append(name); });
    return out;
}

bool plainOf(const struct stat& file, const struct stat& folder, Owner owner)
{
    return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_dev == folder.st_dev
        && (owner == Owner::Anyone || file.st_uid == ::geteuid());
}

bool namesAreOurs(const struct stat& folder)
{
    return (folder.st_uid == ::geteuid() || folder.st_uid == 0)
        && ((folder.st_mode & 022) == 0 || (folder.st_mode & S_ISVTX));
}

bool keptByItsOwner(const struct stat& file, const struct stat& folder)
{
    // As the system rules a sticky folder.
    return file.st_uid != ::geteuid() && ::geteuid() != 0 && (folder.st_mode & S_ISVTX) != 0
        && folder.st_uid != ::geteuid();
}

bool closeFolder(int dir, Reach reach)
{
    struct stat st {};
    if (::fstat(dir, &st) != 0 || st.st_uid != ::geteuid())
        return false;
    const mode_t mode = (st.st_mode & (S_ISGID | S_ISVTX)) | S_IRWXU | (reach == Reach::OwnerAndGroup ? S_IRWXG : 0);
    return (st.st_mode & 07777) == mode || ::fchmod(dir, mode) == 0;
}

Descriptor::Held makeOwnFolder(int dir, const char* name, bool closed)
{
    if (::mkdirat(dir, name, 0700) != 0)
        return Descriptor::Held();
    // The one place a folder is opened by the name just made: it is taken only as what
    // was made, an empty folder no one else could have placed.
    Descriptor::Held fd(::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {}, parent {};
    if (!fd.isOpen())
        return fd;
    const bool statted = ::fstat(fd.get(), &st) == 0 && ::fstat(dir, &parent) == 0;
    const bool closedToOthers = st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    if (!statted || (closed && !closedToOthers) || st.st_dev != parent.st_dev || !names(fd.get()).isEmpty()) {
        fd.reset();
        errno = EAGAIN;
    }
    return fd;
}

Descriptor::Held ownFolder(int dir, const char* name, bool* made)
{
    Descriptor::Held fd = makeOwnFolder(dir, name);
    if (made)
        *made = fd.isOpen();
    return fd.isOpen() || errno != EEXIST ? std::move(fd) : openOwnFolder(dir, name);
}

Descriptor::Held openOwnFolder(int dir, const char* name)
{
    Descriptor::Held fd(::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (fd.isOpen() && (::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid())) {
        fd.reset();
        errno = EPERM;
    }
    return fd;
}

Descriptor::Held createNew(int dir, const char* name, mode_t mode, int access, ModeRule rule)
{
    Descriptor::Held fd(::openat(dir, name, access | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                 rule == ModeRule::Exact ? 0600 : mode));
    if (!fd.isOpen() || rule == ModeRule::Umask)
        return fd;
    if (::fchmod(fd.get(), mode) != 0 && rule == ModeRule::Exact) {
        const int code = errno;
        removeIfHolds(dir, name, fd.get());
        fd.reset();
        errno = code;
    }
    return fd;
}

Descriptor::Held createDraft(int dir, const QByteArray& of, mode_t mode, QByteArray* name, int access, ModeRule rule)
{
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray draft = draftName(of);
        Descriptor::Held fd = createNew(dir, draft.constData(), mode, access, rule);
        if (fd.isOpen()) {
            *name = draft;
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return Descriptor::Held();
}

bool syncAndClose(int taken)
{
    Descriptor::Held fd(taken);
    bool done = ::fdatasync(fd.get()) == 0;
    const int code = errno;
    if (!fd.close())
        done = false;
    else if (!done)
        errno = code;
    return done;
}

bool writeNew(int dir, const char* name, const QByteArray& bytes, mode_t mode, struct stat* status)
{
    Descriptor::Held fd = createNew(dir, name, mode, O_WRONLY);
    if (!fd.isOpen())
        return false;
    struct stat st {};
    if (!Descriptor::writeAll(fd.get(), bytes.constData(), bytes.size()) || ::fstat(fd.get(), &st) != 0) {
        fd.reset();
        return false;
    }
    if (status)
        *status = st;
    return syncAndClose(fd.release());
}

bool holds(int dir, const char* entry, int fd)
{
    struct stat there {}, mine {};
    return ::fstatat(dir, entry, &there, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &mine) == 0
        && there.st_dev == mine.st_dev && there.st_ino == mine.st_ino;
}

int rename(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    return flags ? ::renameat2(fromDir, from, toDir, to, flags) : ::renameat(fromDir, from, toDir, to);
}

bool flagRefused(int code) { return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP; }

bool moveToFreeName(int fromDir, const char* from, int toDir, const char* to, const Rename& renameBy)
{
    auto renameIn = [&](unsigned flags) {
        return renameBy ? renameBy(fromDir, from, toDir, to, flags) : rename(fromDir, from, toDir, to, flags);
    };
    if (renameIn(RENAME_NOREPLACE) == 0)
        return true;
    if (!flagRefused(errno))
        return false;
    if (::linkat(fromDir, from, toDir, to, 0) == 0) {
        // The first name goes: the file keeps one.
        ::unlinkat(fromDir, from, 0);
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    struct stat st {};
    if (::fstatat(toDir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return renameIn(0) == 0;
}

namespace {
// Whether the file open as fd holds bytes and nothing more.
bool holdsBytes(int fd, const QByteArray& bytes)
{
    char buffer[65536];
    qint64 at = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return at == bytes.size();
        if (at + n > bytes.size() || std::memcmp(buffer, bytes.constData() + at, size_t(n)) != 0)
            return false;
        at += n;
    }
}
}  // namespace

Placed writeWhole(int dir, const QByteArray& name, const QByteArray& bytes, const Whole& how, int* code,
                  QByteArray* draftName, Descriptor::Held* held)
{
    *code = 0;
    QByteArray draft;
    Descriptor::Held fd = createDraft(dir, how.draftOf.isEmpty() ? name : how.draftOf, how.mode, &draft);
    if (!fd.isOpen()) {
        *code = errno;
        return Placed::Failed;
    }
    if (draftName)
        *draftName = draft;
    bool written =
        Descriptor::writeAll(fd.get(), bytes.constData(), bytes.size()) && (!how.sync || ::fdatasync(fd.get()) == 0);
    *code = written ? 0 : errno;
    // What is put in place is what was meant, not what a failing disk kept of it.
    if (written && how.readBack && !holdsBytes(fd.get(), bytes)) {
        written = false;
        *code = EIO;
    }
    // A second descriptor keeps the file (and its number) while the names are looked at;
    // the first one's close still reports a write the disk refused late.
    Descriptor::Held kept(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (written && !kept.isOpen()) {
        written = false;
        *code = errno;
    }
    // Locked while it has no name but the draft's, which no one else opens.
    if (written && how.hold && ::flock(kept.get(), LOCK_EX | LOCK_NB) != 0) {
        written = false;
        *code = errno;
    }
    if (!fd.close() && written) {
        written = false;
        *code = errno;
    }
    if (!written) {
        // Only the draft goes, never what another account renamed to its name meanwhile
        // (a draft no descriptor is left of stays).
        if (kept.isOpen())
            removeIfHolds(dir, draft.constData(), kept.get());
        return Placed::Failed;
    }
    Placed placed = Placed::Done;
    if (!holds(dir, draft.constData(), kept.get())) {
        // Whatever stands under the draft's name now is none of the program's: it stays.
        placed = Placed::DraftSwapped;
    } else if (how.replace ? DoorSteps::rename(dir, draft.constData(), dir, name.constData(), 0) != 0
                           : !moveToFreeName(dir, draft.constData(), dir, name.constData())) {
        *code = errno;
        removeIfHolds(dir, draft.constData(), kept.get());
        placed = Placed::Failed;
    } else if (how.sync && !syncFolder(dir)) {
        *code = errno;
        placed = holds(dir, name.constData(), kept.get()) ? Placed::Unsynced : Placed::NameSwapped;
    } else if (!holds(dir, name.constData(), kept.get())) {
        // Swapped between the look and the rename: what went into place is not the file.
        placed = Placed::NameSwapped;
    }
    if (how.hold && held && (placed == Placed::Done || placed == Placed::Unsynced))
        *held = std::move(kept);
    return placed;
}

bool removeIfHolds(int dir, const char* entry, int fd)
{
    struct stat mine {};
    return ::fstat(fd, &mine) == 0 && removeIfIs(dir, entry, mine.st_dev, mine.st_ino);
}

bool removeIfIs(int dir, const char* entry, dev_t device, ino_t inode)
{
    struct stat there {};
    return ::fstatat(dir, entry, &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == device && there.st_ino == inode
        && !S_ISDIR(there.st_mode) && ::unlinkat(dir, entry, 0) == 0;
}

bool syncFolder(int dir) { return ::fsync(dir) == 0; }

void emptyFolder(int dir, int depth)
{
    for (const QByteArray& entry : names(dir)) {
        const Descriptor::Held sub(::openat(dir, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!sub.isOpen()) {
            ::unlinkat(dir, entry.constData(), 0);
            continue;
        }
        if (depth > 1)
            emptyFolder(sub.get(), depth - 1);
        ::unlinkat(dir, entry.constData(), AT_REMOVEDIR);
    }
}

int probeCode(int dir)
{
    QByteArray probe;
    const Descriptor::Held fd = createDraft(dir, "probe", 0600, &probe);
    if (!fd.isOpen())
        return errno;
    const int code = Descriptor::writeAll(fd.get(), QByteArray(4096, '\0')) ? 0 : errno;
    removeIfHolds(dir, probe.constData(), fd.get());
    return code;
}

}  // namespace DoorSteps

