#include "auditspool.h"

#include "appinfo.h"
#include "descriptor.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <dirent.h>
#include <functional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x41535031;  // "ASP1"
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
const char kLockName[] = ".replay.lock";
const char kDraftPrefix[] = ".draft-";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

const QRegularExpression& entryName()
{
    static const QRegularExpression name(QStringLiteral("^\\d{16}-\\d{8}-\\d+\\.entry$"));
    return name;
}

struct Refusal {
    QMutex mutex;
    QString level;
};
Refusal& refusalOf()
{
    static Refusal r;
    return r;
}

void noteRefusal(const QString& level)
{
    Refusal& r = refusalOf();
    QMutexLocker lock(&r.mutex);
    r.level = level;
}

// The spool's folder, open. Each level of the program's own is opened below the one
// before it and never through a link, so that what is held lands in this folder and
// nowhere a link points to; the data folder itself is the desktop's and is taken as it is.
struct SpoolFolder {
    int fd = -1;
    explicit SpoolFolder(bool create)
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (create)
            QDir().mkpath(data);
        int at = ::open(native(data).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (at < 0)
            return;
        QString level = data;
        for (const QString& step : {appinfo::kOrganisation, appinfo::kStoreApplication, QStringLiteral("audit-spool")}) {
            level += QLatin1Char('/') + step;
            const QByteArray name = native(step);
            const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
            int next = ::openat(at, name.constData(), flags);
            if (next < 0 && errno == ENOENT && create && (::mkdirat(at, name.constData(), 0700) == 0 || errno == EEXIST))
                next = ::openat(at, name.constData(), flags);
            const int code = errno;
            ::close(at);
            if (next < 0) {
                // A link or a file where a folder of the program's own belongs.
                noteRefusal(code == ELOOP || code == ENOTDIR ? level : QString());
                return;
            }
            struct stat st {};
            if (::fstat(next, &st) != 0 || st.st_uid != ::geteuid()) {
                ::close(next);
                noteRefusal(level);
                return;
            }
            // Closed whatever the umask or an older version left.
            const mode_t mode = (st.st_mode & (S_ISGID | S_ISVTX)) | S_IRWXU;
            if ((st.st_mode & 07777) != mode)
                ::fchmod(next, mode);
            at = next;
        }
        noteRefusal(QString());
        fd = at;
    }
    ~SpoolFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SpoolFolder(const SpoolFolder&) = delete;
    SpoolFolder& operator=(const SpoolFolder&) = delete;
    bool isOpen() const { return fd >= 0; }

    QStringList list(const std::function<bool(const QByteArray&)>& take) const
    {
        QStringList found;
        const int copy = ::dup(fd);
        DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
        if (!dir) {
            if (copy >= 0)
                ::close(copy);
            return found;
        }
        ::rewinddir(dir);
        while (const dirent* e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if ((e->d_type == DT_REG || e->d_type == DT_UNKNOWN) && take(name))
                found << QFile::decodeName(name);
        }
        ::closedir(dir);
        return found;
    }

    // Writes bytes under the name, whole and synced, through a draft renamed into place
    // (over an entry of that name when replace).
    bool write(const QString& name, const QByteArray& bytes, bool replace) const
    {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QByteArray draft;
        int file = -1;
        for (int tries = 0; tries < 100 && file < 0; ++tries) {
            draft = kDraftPrefix;
            for (int i = 0; i < 6; ++i)
                draft += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
            file = ::openat(fd, draft.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (file < 0 && errno != EEXIST)
                return false;
        }
        if (file < 0)
            return false;
        bool written = ::fchmod(file, 0600) == 0 && Descriptor::writeAll(file, bytes.constData(), bytes.size())
                    && ::fdatasync(file) == 0;
        written = ::close(file) == 0 && written;
        const QByteArray target = native(name);
        if (written) {
            if (replace) {
                written = ::renameat(fd, draft.constData(), fd, target.constData()) == 0;
            } else {
                written = ::renameat2(fd, draft.constData(), fd, target.constData(), RENAME_NOREPLACE) == 0;
                if (!written && (errno == EINVAL || errno == ENOSYS))
                    written = ::linkat(fd, draft.constData(), fd, target.constData(), 0) == 0;
            }
        }
        ::unlinkat(fd, draft.constData(), 0);
        return written && ::fsync(fd) == 0;
    }
};

QByteArray entryBytes(const AuditSpool::Entry& e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << e.path << e.bytes << e.device << e.inode << e.offset;
    return bytes;
}

QStringList entryNames(const SpoolFolder& folder)
{
    QStringList names = folder.list([](const QByteArray& name) { return name.endsWith(".entry"); });
    names = names.filter(entryName());
    // Time and sequence have fixed widths: the names sort in the order they were held.
    names.sort();
    return names;
}
}  // namespace

QString AuditSpool::dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
           appinfo::kOrganisation + QLatin1Char('/') + appinfo::kStoreApplication;
}

QString AuditSpool::folder() { return dataFolder() + QStringLiteral("/audit-spool"); }

bool AuditSpool::make() { return SpoolFolder(true).isOpen(); }

QString AuditSpool::refusal()
{
    Refusal& r = refusalOf();
    QMutexLocker lock(&r.mutex);
    if (r.level.isEmpty())
        return QString();
    return QCoreApplication::translate("AuditSpool",
                                       "%1 is a link, a file or another account's folder: audit trail entries that "
                                       "cannot be written are not kept there.")
        .arg(QDir::toNativeSeparators(r.level));
}

AuditSpool::Lock::Lock(int waitMs)
{
    const SpoolFolder folder(true);
    if (!folder.isOpen())
        return;
    // A file of its own that stays: the lock is the open file's, and goes with its
    // process however that ends.
    const int fd = ::openat(folder.fd, kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    QDeadlineTimer deadline(waitMs);
    int pause = 1;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
            ::close(fd);
            return;
        }
        QThread::msleep(ulong(qMin<qint64>(pause, qMax<qint64>(1, deadline.remainingTime()))));
        pause = qMin(pause * 2, 20);
    }
    m_fd = fd;
}

AuditSpool::Lock::~Lock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool AuditSpool::isEmpty()
{
    const SpoolFolder folder(false);
    if (!folder.isOpen())
        return true;
    bool found = false;
    folder.list([&found](const QByteArray& name) {
        found = found || (name.endsWith(".entry") && entryName().match(QFile::decodeName(name)).hasMatch());
        return false;
    });
    return !found;
}

QStringList AuditSpool::names()
{
    const SpoolFolder folder(false);
    return folder.isOpen() ? entryNames(folder) : QStringList();
}

bool AuditSpool::read(const QString& name, Entry* e, bool* gone)
{
    if (gone)
        *gone = false;
    const SpoolFolder folder(false);
    if (!folder.isOpen() || !entryName().match(name).hasMatch())
        return false;
    const int fd = ::openat(folder.fd, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (gone)
            *gone = errno == ENOENT;
        return false;
    }
    // Only a file of the spool's own, of an entry's size, is read.
    struct stat st {};
    QByteArray bytes;
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid()
             && st.st_size <= kMaxEntryBytes;
    if (read) {
        bytes.resize(int(st.st_size));
        qint64 done = 0;
        while (read && done < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            read = n > 0;
            done += n > 0 ? n : 0;
        }
    }
    ::close(fd);
    if (!read)
        return false;
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    in >> magic >> e->path >> e->bytes >> e->device >> e->inode >> e->offset;
    e->name = name;
    return in.status() == QDataStream::Ok && magic == kMagic && in.atEnd();
}

QList<AuditSpool::Entry> AuditSpool::entries()
{
    QList<Entry> list;
    for (const QString& name : names()) {
        Entry e;
        if (read(name, &e))
            list.append(e);
    }
    return list;
}

bool AuditSpool::hold(const QString& path, const QByteArray& bytes)
{
    const SpoolFolder folder(true);
    if (!folder.isOpen())
        return false;
    const QStringList held = entryNames(folder);
    if (held.size() >= kMaxEntries)
        return false;
    // Named by the moment it was held and a sequence, after every entry held before it
    // (also one of another window, and whatever the clock did since): the names sort in
    // the order the entries were held. The process tells apart two holds of one moment.
    static QMutex mutex;
    static qint64 lastTime = 0;
    static qint64 lastSequence = 0;
    QMutexLocker lock(&mutex);
    qint64 time = QDateTime::currentMSecsSinceEpoch();
    qint64 sequence = 0;
    auto after = [&](qint64 t, qint64 s) {
        if (t > time || (t == time && s >= sequence)) {
            time = t;
            sequence = s + 1;
        }
    };
    after(lastTime, lastSequence);
    if (!held.isEmpty())
        after(held.last().left(16).toLongLong(), held.last().mid(17, 8).toLongLong());
    if (sequence > 99999999) {
        ++time;
        sequence = 0;
    }
    lastTime = time;
    lastSequence = sequence;
    Entry e;
    e.name = QStringLiteral("%1-%2-%3.entry")
                 .arg(time, 16, 10, QLatin1Char('0'))
                 .arg(sequence, 8, 10, QLatin1Char('0'))
                 .arg(QCoreApplication::applicationPid());
    e.path = path;
    e.bytes = bytes;
    return folder.write(e.name, entryBytes(e), false);
}

bool AuditSpool::mark(const Entry& entry)
{
    const SpoolFolder folder(false);
    return folder.isOpen() && entryName().match(entry.name).hasMatch() && folder.write(entry.name, entryBytes(entry), true);
}

bool AuditSpool::remove(const Entry& entry)
{
    const SpoolFolder folder(false);
    if (!folder.isOpen() || !entryName().match(entry.name).hasMatch())
        return false;
    // Not synced: should a power cut bring it back, its mark keeps it from being
    // written twice.
    return ::unlinkat(folder.fd, native(entry.name).constData(), 0) == 0 || errno == ENOENT;
}

void AuditSpool::removeStaleDrafts()
{
    const SpoolFolder folder(false);
    if (!folder.isOpen())
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QStringList drafts = folder.list([](const QByteArray& name) { return name.startsWith(kDraftPrefix); });
    for (const QString& draft : drafts) {
        const QByteArray name = native(draft);
        struct stat st {};
        if (::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && now - qint64(st.st_mtim.tv_sec) > 60)
            ::unlinkat(folder.fd, name.constData(), 0);
    }
}
