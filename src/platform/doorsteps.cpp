#include "doorsteps.h"

#include "descriptor.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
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
    // A copy shares the folder's position: it is taken from the start and left at the
    // end, which no door reads from.
    const int copy = folder >= 0 ? ::fcntl(folder, F_DUPFD_CLOEXEC, 0) : -1;
    DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return;
    }
    ::rewinddir(dir);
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

bool plainOf(const struct stat& file, const struct stat& folder, bool owned)
{
    return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_dev == folder.st_dev
        && (!owned || file.st_uid == ::geteuid());
}

bool closeFolder(int dir, bool group)
{
    struct stat st {};
    if (::fstat(dir, &st) != 0 || st.st_uid != ::geteuid())
        return false;
    const mode_t mode = (st.st_mode & (S_ISGID | S_ISVTX)) | S_IRWXU | (group ? S_IRWXG : 0);
    return (st.st_mode & 07777) == mode || ::fchmod(dir, mode) == 0;
}

int createNew(int dir, const char* name, mode_t mode, int access, ModeRule rule)
{
    const int fd = ::openat(dir, name, access | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                            rule == ModeRule::Exact ? 0600 : mode);
    if (fd < 0 || rule == ModeRule::Umask)
        return fd;
    if (::fchmod(fd, mode) != 0 && rule == ModeRule::Exact) {
        const int code = errno;
        ::close(fd);
        ::unlinkat(dir, name, 0);
        errno = code;
        return -1;
    }
    return fd;
}

int createDraft(int dir, const QByteArray& prefix, mode_t mode, QByteArray* name, int access, ModeRule rule)
{
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray draft = prefix + randomSuffix();
        const int fd = createNew(dir, draft.constData(), mode, access, rule);
        if (fd >= 0) {
            *name = draft;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

bool syncAndClose(int fd)
{
    bool done = ::fdatasync(fd) == 0;
    const int code = errno;
    if (::close(fd) != 0)
        done = false;
    else if (!done)
        errno = code;
    return done;
}

bool writeNew(int dir, const char* name, const QByteArray& bytes, mode_t mode, struct stat* status)
{
    const int fd = createNew(dir, name, mode, O_WRONLY);
    if (fd < 0)
        return false;
    struct stat st {};
    if (!Descriptor::writeAll(fd, bytes.constData(), bytes.size()) || ::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        errno = code;
        return false;
    }
    if (status)
        *status = st;
    return syncAndClose(fd);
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
                  QByteArray* draftName)
{
    *code = 0;
    QByteArray draft;
    const int fd = createDraft(dir, how.draftPrefix, how.mode, &draft);
    if (fd < 0) {
        *code = errno;
        return Placed::Failed;
    }
    if (draftName)
        *draftName = draft;
    bool written = Descriptor::writeAll(fd, bytes.constData(), bytes.size()) && (!how.sync || ::fdatasync(fd) == 0);
    *code = written ? 0 : errno;
    // What is put in place is what was meant, not what a failing disk kept of it.
    if (written && how.readBack && !holdsBytes(fd, bytes)) {
        written = false;
        *code = EIO;
    }
    // A second descriptor keeps the file (and its number) while the names are looked at;
    // the first one's close still reports a write the disk refused late.
    const int kept = written ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (written && kept < 0) {
        written = false;
        *code = errno;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        *code = errno;
    }
    if (!written) {
        if (kept >= 0)
            ::close(kept);
        ::unlinkat(dir, draft.constData(), 0);
        return Placed::Failed;
    }
    Placed placed = Placed::Done;
    if (!holds(dir, draft.constData(), kept)) {
        // Whatever stands under the draft's name now is none of the program's.
        ::unlinkat(dir, draft.constData(), 0);
        placed = Placed::DraftSwapped;
    } else if (how.replace ? DoorSteps::rename(dir, draft.constData(), dir, name.constData(), 0) != 0
                           : !moveToFreeName(dir, draft.constData(), dir, name.constData())) {
        *code = errno;
        ::unlinkat(dir, draft.constData(), 0);
        placed = Placed::Failed;
    } else if (how.sync && !syncFolder(dir)) {
        *code = errno;
        placed = holds(dir, name.constData(), kept) ? Placed::Unsynced : Placed::NameSwapped;
    } else if (!holds(dir, name.constData(), kept)) {
        // Swapped between the look and the rename: what went into place is not the file.
        placed = Placed::NameSwapped;
    }
    ::close(kept);
    return placed;
}

bool syncFolder(int dir) { return ::fsync(dir) == 0; }

bool mayFollow(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode)
{
    if (linkOwner == user || linkOwner == 0)
        return true;
    // Another account's link is as good as the folder: one that only the user (or root)
    // can write holds no link the user did not let be made there.
    const bool othersWrite = (folderMode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersWrite && (folderOwner == user || folderOwner == 0);
}

int openFolderPath(const QByteArray& path, bool* refused)
{
    if (refused)
        *refused = false;
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    // No step is followed by the kernel: a link on the way is looked at below.
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int dir = ::open(path.startsWith('/') ? "/" : ".", flags);
    QList<QByteArray> steps = path.split('/');
    int links = 0;
    while (dir >= 0 && !steps.isEmpty()) {
        const QByteArray step = steps.takeFirst();
        if (step.isEmpty() || step == ".")
            continue;
        const int next = ::openat(dir, step.constData(), flags);
        if (next >= 0) {
            ::close(dir);
            dir = next;
            continue;
        }
        int code = errno;
        struct stat link {}, holder {};
        char target[PATH_MAX];
        ssize_t n = -1;
        if ((code == ELOOP || code == ENOTDIR) && ::fstatat(dir, step.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISLNK(link.st_mode)) {
            if (::fstat(dir, &holder) != 0 || !mayFollow(::geteuid(), link.st_uid, holder.st_uid, holder.st_mode)
                || ++links > 40) {
                if (refused)
                    *refused = links <= 40;
                code = ELOOP;
            } else {
                n = ::readlinkat(dir, step.constData(), target, sizeof target);
                code = n < 0 ? errno : n >= ssize_t(sizeof target) ? ENAMETOOLONG : 0;
            }
        }
        if (code != 0 || n < 0 || n >= ssize_t(sizeof target)) {
            ::close(dir);
            errno = code;
            return -1;
        }
        // What the link names, read as the system reads it: from the folder that holds
        // it, or from the root.
        const QByteArray to(target, int(n));
        if (to.startsWith('/')) {
            ::close(dir);
            dir = ::open("/", flags);
        }
        steps = to.split('/') + steps;
    }
    return dir;
}

}  // namespace DoorSteps

