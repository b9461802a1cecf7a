#include "storefile.h"

#include "descriptor.h"
#include "savefailure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A lock of another computer untouched for that long is taken over, as QLockFile does.
constexpr qint64 kStaleLockMs = 30000;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void noteCode(const QString& path, int code) { SaveFailure::note(path, code, qt_error_string(code)); }

QString systemError(const char* what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(err)));
}

// Where an open fails for what the name leads to (a link, a FIFO without reader)
// rather than for the disk: a refusal.
bool refusedCode(int err) { return err == ELOOP || err == ENXIO || err == EMLINK; }

mode_t toMode(QFileDevice::Permissions p)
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

struct Shared {
    QMutex mutex;
    QStringList paths;
    QList<QPair<dev_t, ino_t>> ids;
};
Shared& shared()
{
    static Shared s;
    return s;
}

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

bool isShared(const QString& folder, const struct stat& st)
{
    Shared& s = shared();
    QMutexLocker lock(&s.mutex);
    return s.paths.contains(cleanFolder(folder)) || s.ids.contains(qMakePair(st.st_dev, st.st_ino));
}

// The folder of a store, open; the store's name in it.
struct Folder {
    int fd = -1;
    struct stat st {};
    bool ownerCheck = false;
    QByteArray name;
    QString path;
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // False with errno set.
    bool open(const QString& store)
    {
        const QFileInfo info(store);
        path = info.absolutePath();
        name = native(info.fileName());
        if (name.isEmpty() || name == "." || name == ".." || name.contains('/')) {
            errno = EINVAL;
            return false;
        }
        // The folder itself is where the settings or the user put it: its path is taken
        // as it is; only the store below it is never reached through a link.
        fd = ::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (::fstat(fd, &st) != 0)
            return false;
        ownerCheck = st.st_uid == ::geteuid() && !isShared(path, st);
        return true;
    }
    // A store of this folder: a regular file on its device with one link, and the user's
    // own where the folder is the user's.
    bool holdsPlain(const struct stat& file) const
    {
        return S_ISREG(file.st_mode) && file.st_nlink == 1 && file.st_dev == st.st_dev
            && (!ownerCheck || file.st_uid == ::geteuid());
    }
    QString pathOf(const QByteArray& entry) const { return path + QLatin1Char('/') + QFile::decodeName(entry); }
};

// Writes bytes whole, false with errno set; *start, when asked for, is where the first
// byte went (an append lands at the end as it is then), -1 while none did.
bool writeAll(int fd, const QByteArray& bytes, off_t* start = nullptr)
{
    qint64 first = -1;
    const bool written = Descriptor::writeAll(fd, bytes.constData(), bytes.size(), start ? &first : nullptr);
    if (start)
        *start = off_t(first);
    return written;
}

bool readFd(int fd, qint64 offset, qint64 size, QByteArray* out)
{
    out->clear();
    char buffer[65536];
    while (size < 0 || out->size() < size) {
        const qint64 want = size < 0 ? qint64(sizeof buffer) : qMin(qint64(sizeof buffer), size - out->size());
        const ssize_t n = ::pread(fd, buffer, size_t(want), off_t(offset + out->size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return size < 0;
        out->append(buffer, int(n));
    }
    return true;
}

QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s(6, 'x');
    for (char& c : s)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return s;
}

// A new file beside the store under a fresh hidden name (".<name>.XXXXXX"), with mode
// whatever the umask; -1 with errno set.
int createDraft(const Folder& f, const QByteArray& stem, mode_t mode, QByteArray* draft)
{
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = '.' + stem + '.' + randomSuffix();
        const int fd = ::openat(f.fd, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (::fchmod(fd, mode) != 0) {
                const int code = errno;
                ::close(fd);
                ::unlinkat(f.fd, name.constData(), 0);
                errno = code;
                return -1;
            }
            *draft = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The lock's text, as QLockFile writes it: who holds it.
QByteArray lockContents()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

bool processRuns(qint64 pid, const QByteArray& program)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
    // Another program under a reused number, or one ended and not yet reaped, holds nothing.
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    // Without /proc to ask, a process that answers counts as the holder.
    if (n <= 0)
        return !QFileInfo::exists(QStringLiteral("/proc/self/exe"));
    target[n] = '\0';
    QByteArray name = QByteArray(target);
    name = name.mid(name.lastIndexOf('/') + 1);
    if (name.endsWith(" (deleted)"))
        name.chop(10);
    return program.isEmpty() || name == program;
}

// Whether the lock file open as fd was left by a holder that ended.
bool staleLock(int fd)
{
    struct stat st {};
    char head[1024];
    const ssize_t n = ::fstat(fd, &st) == 0 ? ::pread(fd, head, sizeof head, 0) : -1;
    if (n < 0)
        return false;
    const QByteArray text(head, int(n));
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    const bool here = ok && lines.size() > 2 && lines.at(2) == QSysInfo::machineHostName().toUtf8();
    bool stale;
    if (here) {
        stale = !processRuns(pid, lines.value(1));
    } else {
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - qint64(st.st_mtim.tv_sec) * 1000;
        stale = age > kStaleLockMs;
    }
    // A holder alive keeps its lock on the file itself.
    if (stale && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        stale = false;
    return stale;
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

QString StoreFile::refusal(const QString& path, const QString& error)
{
    return !error.isEmpty() && error == unexpectedFile(path) ? error : QString();
}

void StoreFile::setShared(const QString& folder, bool isShared)
{
    if (folder.isEmpty())
        return;
    Shared& s = shared();
    QMutexLocker lock(&s.mutex);
    const QString clean = cleanFolder(folder);
    struct stat st {};
    const bool known = ::stat(native(clean).constData(), &st) == 0;
    s.paths.removeAll(clean);
    if (known)
        s.ids.removeAll(qMakePair(st.st_dev, st.st_ino));
    if (isShared) {
        s.paths.append(clean);
        if (known)
            s.ids.append(qMakePair(st.st_dev, st.st_ino));
    }
}

bool StoreFile::open(Access access, QString* error, QFileDevice::Permissions mode)
{
    close();
    m_missing = false;
    auto fail = [&](int code, bool refused) {
        if (error)
            *error = refused ? unexpectedFile(m_path) : systemError("cannot open", m_path, code);
        if (refused)
            SaveFailure::refuse(m_path, unexpectedFile(m_path));
        else
            noteCode(m_path, code);
        errno = code;
        return false;
    };
    Folder folder;
    if (!folder.open(m_path)) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, false);
    }
    // Non-blocking, so that a FIFO cannot hold the open; fstat refuses it then.
    const int flags = (access == Read ? O_RDONLY : O_WRONLY | O_APPEND) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    bool created = false;
    for (int tries = 0; tries < 8; ++tries) {
        fd = ::openat(folder.fd, folder.name.constData(), flags);
        if (fd >= 0 || errno != ENOENT || access == Read)
            break;
        fd = ::openat(folder.fd, folder.name.constData(), flags | O_CREAT | O_EXCL, 0600);
        created = fd >= 0;
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        m_missing = code == ENOENT;
        return fail(code, refusedCode(code));
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    const int code = statted ? (S_ISDIR(st.st_mode) ? EISDIR : 0) : errno;
    if (code != 0 || !folder.holdsPlain(st)) {
        ::close(fd);
        return fail(code, code == 0);
    }
    // Mode before the first byte, as the folder's stores have it.
    if (created && mode && ::fchmod(fd, toMode(mode)) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlinkat(folder.fd, folder.name.constData(), 0);
        return fail(err, false);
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
    return m_fd >= 0 && readFd(m_fd, offset, size, out);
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

bool StoreFile::read(const QString& path, QByteArray* bytes, QString* error, bool* missing)
{
    bytes->clear();
    StoreFile file(path);
    const bool opened = file.open(Read, error);
    if (missing)
        *missing = file.missing();
    if (!opened)
        return false;
    if (!file.readAt(0, -1, bytes)) {
        const int code = errno;
        if (error)
            *error = systemError("cannot read", path, code);
        bytes->clear();
        return false;
    }
    return true;
}

bool StoreFile::parseSettings(const QByteArray& bytes, QSettings::Format format,
                              const std::function<void(QSettings&)>& read)
{
    // An anonymous file of this process alone, reached by QSettings through its own
    // descriptor's name.
    const int fd = ::memfd_create("brelvana-store", MFD_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    if (written) {
        QSettings settings(QStringLiteral("/proc/self/fd/%1").arg(fd), format);
        read(settings);
    }
    ::close(fd);
    return written;
}

bool StoreFile::readSettings(const QString& path, QSettings::Format format,
                             const std::function<void(QSettings&)>& read, QString* error, bool* missing)
{
    QByteArray bytes;
    if (!StoreFile::read(path, &bytes, error, missing))
        return false;
    if (parseSettings(bytes, format, read))
        return true;
    if (error)
        *error = systemError("cannot read", path, errno);
    return false;
}

// ---- removal, modes, renames ----

bool StoreFile::remove(const QString& path)
{
    Folder folder;
    if (!folder.open(path))
        return errno == ENOENT;
    struct stat st {};
    if (::fstatat(folder.fd, folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!folder.holdsPlain(st)) {
        SaveFailure::refuse(path, unexpectedFile(path));
        return false;
    }
    if (::unlinkat(folder.fd, folder.name.constData(), 0) != 0) {
        noteCode(path, errno);
        return errno == ENOENT;
    }
    ::fsync(folder.fd);
    return true;
}

bool StoreFile::setMode(const QString& path, QFileDevice::Permissions mode)
{
    Folder folder;
    if (!folder.open(path))
        return false;
    const int fd = ::openat(folder.fd, folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A second name of another file, or another account's file, keeps its mode.
    struct stat st {};
    bool set = ::fstat(fd, &st) == 0 && folder.holdsPlain(st);
    if (set && (st.st_mode & 07777) != toMode(mode))
        set = ::fchmod(fd, toMode(mode)) == 0;
    ::close(fd);
    return set;
}

bool StoreFile::renameAside(const QString& from, const QString& to)
{
    Folder folder, target;
    if (!folder.open(from) || !target.open(to) || folder.path != target.path)
        return false;
    struct stat st {};
    if (::fstatat(folder.fd, folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Never over a name taken meanwhile; where the file system cannot promise that, the
    // name is looked at first.
    if (::renameat2(folder.fd, folder.name.constData(), folder.fd, target.name.constData(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        if (::fstatat(folder.fd, target.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT
            || ::renameat(folder.fd, folder.name.constData(), folder.fd, target.name.constData()) != 0)
            return false;
    }
    ::fsync(folder.fd);
    return true;
}

// ---- the lock ----

StoreFile::Lock::Lock(const QString& path, int waitMs) : m_path(path + QStringLiteral(".lock"))
{
    Folder folder;
    if (!folder.open(m_path)) {
        m_unavailable = true;
        noteCode(path, errno);
        return;
    }
    const mode_t mode = folder.ownerCheck ? 0600 : 0660;
    QByteArray contents;
    QDeadlineTimer deadline(waitMs);
    int pause = 5;
    for (;;) {
        const int fd = ::openat(folder.fd, folder.name.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, mode);
            ::flock(fd, LOCK_EX | LOCK_NB);
            if (contents.isEmpty())
                contents = lockContents();
            if (!writeAll(fd, contents)) {
                const int code = errno;
                ::close(fd);
                ::unlinkat(folder.fd, folder.name.constData(), 0);
                m_unavailable = true;
                noteCode(path, code);
                return;
            }
            m_fd = fd;
            m_dir = folder.fd;
            folder.fd = -1;
            return;
        }
        if (errno != EEXIST) {
            const int code = errno;
            m_unavailable = !refusedCode(code);
            if (m_unavailable)
                noteCode(path, code);
            else
                SaveFailure::refuse(path, unexpectedFile(m_path));
            return;
        }
        // Another holds it, or held it and ended: its lock file is looked at, never followed.
        const int held = ::openat(folder.fd, folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (held < 0 && errno == ENOENT)
            continue;
        struct stat st {};
        if (held < 0 || ::fstat(held, &st) != 0 || !folder.holdsPlain(st)) {
            if (held >= 0)
                ::close(held);
            SaveFailure::refuse(path, unexpectedFile(m_path));
            return;
        }
        if (staleLock(held)) {
            // Removed only while it is still the file looked at.
            struct stat now {};
            if (::fstatat(folder.fd, folder.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == st.st_ino
                && now.st_dev == st.st_dev)
                ::unlinkat(folder.fd, folder.name.constData(), 0);
            ::close(held);
            continue;
        }
        ::close(held);
        if (deadline.hasExpired())
            return;
        QThread::msleep(ulong(pause));
        pause = qMin(pause * 2, 100);
    }
}

StoreFile::Lock::~Lock()
{
    if (m_fd >= 0) {
        const QByteArray file = native(QFileInfo(m_path).fileName());
        struct stat mine {}, now {};
        if (::fstat(m_fd, &mine) == 0 && ::fstatat(m_dir, file.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
            && mine.st_ino == now.st_ino && mine.st_dev == now.st_dev)
            ::unlinkat(m_dir, file.constData(), 0);
        ::close(m_fd);
    }
    if (m_dir >= 0)
        ::close(m_dir);
}

// ---- writes ----

// Why a write into the folder fails now, where the failing call left no code of its
// own (QSettings keeps none): a probe file of one page written and removed.
void StoreFile::noteWhyNot(const QString& path)
{
    Folder folder;
    if (!folder.open(path)) {
        noteCode(path, errno);
        return;
    }
    QByteArray probe;
    const int fd = createDraft(folder, "probe", 0600, &probe);
    int code = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (!writeAll(fd, QByteArray(4096, '\0')))
            code = errno;
        ::close(fd);
        ::unlinkat(folder.fd, probe.constData(), 0);
    }
    if (code != 0)
        noteCode(path, code);
}

bool StoreFile::syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

namespace {
// What stands under the store's name may be replaced: nothing, or a store of its own.
bool replaceable(const Folder& folder, const QString& path)
{
    struct stat st {};
    if (::fstatat(folder.fd, folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)
        || folder.holdsPlain(st))
        return true;
    SaveFailure::refuse(path, StoreFile::unexpectedFile(path));
    return false;
}

// Writes bytes as a draft beside the store, synced and read back; its name, or empty
// with the failure noted.
QByteArray writeDraft(const Folder& folder, const QString& path, const QByteArray& bytes, mode_t mode)
{
    QByteArray draft;
    const int fd = createDraft(folder, folder.name, mode, &draft);
    if (fd < 0) {
        noteCode(path, errno);
        return QByteArray();
    }
    QByteArray back;
    bool written = writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    int code = errno;
    // What is put in place is what was meant, not what a failing disk kept of it.
    if (written && (!readFd(fd, 0, -1, &back) || back != bytes)) {
        written = false;
        code = EIO;
    }
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlinkat(folder.fd, draft.constData(), 0);
        noteCode(path, code);
        return QByteArray();
    }
    return draft;
}

bool renameInto(const Folder& folder, const QByteArray& draft, const QString& path)
{
    if (::renameat(folder.fd, draft.constData(), folder.fd, folder.name.constData()) != 0) {
        noteCode(path, errno);
        ::unlinkat(folder.fd, draft.constData(), 0);
        return false;
    }
    ::fsync(folder.fd);
    return true;
}
}  // namespace

bool StoreFile::replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    Folder folder;
    if (!folder.open(path)) {
        noteCode(path, errno);
        return false;
    }
    if (!replaceable(folder, path))
        return false;
    const QByteArray draft = writeDraft(folder, path, bytes, toMode(mode));
    return !draft.isEmpty() && renameInto(folder, draft, path);
}

// Qt 5's QSettings::sync() writes through a buffered QSaveFile and misses a failed last
// flush: on a full disk it puts a cut-short store in place and reports no error. So the
// store is rewritten as a copy beside it, read back under a name no settings object has
// cached, and put in place only when it holds every key whole.
bool StoreFile::rewriteSettings(const QString& path, QSettings::Format format,
                                const std::function<void(QSettings&)>& fill, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    // The lock QSettings itself takes around a rewrite, against another program's.
    Lock lock(path);
    if (!lock.isLocked()) {
        if (SaveFailure::of(path).reason != SaveFailure::Refused)
            noteWhyNot(path);
        return false;
    }
    Folder folder;
    if (!folder.open(path)) {
        noteCode(path, errno);
        return false;
    }
    QByteArray before;
    mode_t newMode = mode ? toMode(mode) : 0644;
    {
        StoreFile stored(path);
        QString error;
        if (stored.open(Read, &error)) {
            struct stat st {};
            if (!stored.readAt(0, -1, &before) || ::fstat(stored.descriptor(), &st) != 0) {
                noteCode(path, errno);
                return false;
            }
            // Readable by those who could read the store before (a shared copy is read by others).
            if (!mode)
                newMode = st.st_mode & 0777;
        } else if (!stored.missing()) {
            return false;
        }
    }
    QByteArray copy, check;
    auto fail = [&](bool probe) {
        for (const QByteArray& name : {copy, copy + ".lock", check})
            if (!name.isEmpty() && name != ".lock")
                ::unlinkat(folder.fd, name.constData(), 0);
        if (probe)
            noteWhyNot(path);
        return false;
    };
    copy = writeDraft(folder, path, before, newMode);
    if (copy.isEmpty())
        return false;
    QStringList keys;
    {
        QSettings written(folder.pathOf(copy), format);
        fill(written);
        written.sync();
        if (written.status() != QSettings::NoError)
            return fail(true);
        keys = written.allKeys();
    }
    ::unlinkat(folder.fd, (copy + ".lock").constData(), 0);
    // Read back under a fresh name: the settings object's rename put a new file there.
    {
        const int fd = createDraft(folder, folder.name, newMode, &check);
        if (fd < 0) {
            noteCode(path, errno);
            return fail(false);
        }
        ::close(fd);
    }
    if (::renameat(folder.fd, copy.constData(), folder.fd, check.constData()) != 0) {
        noteCode(path, errno);
        return fail(false);
    }
    copy.clear();
    StoreFile written(folder.pathOf(check));
    QByteArray bytes;
    if (!written.open(Read, nullptr) || !written.readAt(0, -1, &bytes) || ::fchmod(written.descriptor(), newMode) != 0) {
        noteCode(path, errno);
        return fail(false);
    }
    QStringList readBack;
    parseSettings(bytes, format, [&](QSettings& s) { readBack = s.allKeys(); });
    keys.sort();
    readBack.sort();
    // A store cut inside a line lacks its last line end; one cut between lines lacks keys.
    if (readBack != keys || (!keys.isEmpty() && !bytes.endsWith('\n')))
        return fail(true);
    // The copy reaches the disk before the name points at it.
    if (::fdatasync(written.descriptor()) != 0) {
        noteCode(path, errno);
        return fail(false);
    }
    written.close();
    if (!renameInto(folder, check, path)) {
        check.clear();
        return false;
    }
    return true;
}

bool StoreFile::append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    StoreFile file(path);
    return file.open(Append, nullptr, mode) && file.write(bytes);
}

void StoreFile::removeDrafts(const QString& path)
{
    Folder folder;
    if (!folder.open(path))
        return;
    // "<name>.XXXXXX" (a QSaveFile's), ".<name>.XXXXXX" (ours), each perhaps with the
    // ".lock" or the draft of a settings object opened on it.
    const QString name = QRegularExpression::escape(QFile::decodeName(folder.name));
    const QRegularExpression draft(QStringLiteral("^\\.?") + name +
                                   QStringLiteral("\\.[A-Za-z0-9]{6}(\\.lock|\\.[A-Za-z0-9]{6})*$"));
    const QStringList entries = QDir(folder.path).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    bool removed = false;
    for (const QString& entry : entries) {
        if (draft.match(entry).hasMatch() && entry != QFile::decodeName(folder.name) + QStringLiteral(".lock"))
            removed = ::unlinkat(folder.fd, native(entry).constData(), 0) == 0 || removed;
    }
    if (removed)
        ::fsync(folder.fd);
}
