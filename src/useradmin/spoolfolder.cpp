#include "auditspool.h"
#include "spoolfolder.h"
#include "spoolindex.h"
#include "spoolloss.h"

#include "appinfo.h"
#include "pathwalk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Spool {
namespace {
// The spool's own level below the program's local data folder.
const QLatin1String kFolderName("audit-spool");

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

struct FolderCache {
    QMutex mutex;
    QByteArray path;
    std::shared_ptr<Descriptor::Held> folder;
    dev_t device = 0;
    ino_t inode = 0;
};
FolderCache& folderCache()
{
    static FolderCache c;
    return c;
}
}  // namespace

QString dataLocation()
{
    static QMutex mutex;
    static QByteArray key;
    static QString location;
    const QByteArray now = qgetenv("XDG_DATA_HOME") + '\0' + qgetenv("HOME");
    QMutexLocker lock(&mutex);
    if (location.isEmpty() || now != key) {
        key = now;
        location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    return location;
}

bool lockFile(int fd, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    int pause = 1;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(ulong(qMin<qint64>(pause, qMax<qint64>(1, deadline.remainingTime()))));
        pause = qMin(pause * 2, 20);
    }
    return true;
}

OpenSpool::OpenSpool(bool create, bool fresh)
{
    const QString data = dataLocation();
    const QByteArray path = native(AuditSpool::folder());
    FolderCache& cache = folderCache();
    if (!fresh) {
        QMutexLocker lock(&cache.mutex);
        struct stat there {};
        if (cache.folder && cache.path == path && ::lstat(path.constData(), &there) == 0 && S_ISDIR(there.st_mode)
            && there.st_dev == cache.device && there.st_ino == cache.inode && ::fstat(cache.folder->get(), &st) == 0) {
            held = cache.folder;
            fd = held->get();
            return;
        }
    }
    PathWalk::Walked walked;
    int at = (create ? PathWalk::make(native(data), &walked) : PathWalk::folder(native(data), &walked)).release();
    if (at < 0) {
        // A link the walk refused on the way is named, as a link at the spool's own levels is.
        if (walked.code == ELOOP && !walked.link.isEmpty())
            noteRefusal(walked.link);
        return;
    }
    QString level = data;
    for (const QString& step : {appinfo::kOrganisation, appinfo::kStoreApplication, QString(kFolderName)}) {
        level += QLatin1Char('/') + step;
        const QByteArray name = native(step);
        // Made where missing and taken only as made, or found and this account's.
        const int next = create ? DoorSteps::ownFolder(at, name.constData())
                                : DoorSteps::openOwnFolder(at, name.constData());
        const int code = errno;
        ::close(at);
        if (next < 0) {
            // A link, a file or another account's folder where a folder of the program's own belongs.
            noteRefusal(code == ELOOP || code == ENOTDIR || code == EPERM ? level : QString());
            return;
        }
        // Closed whatever the umask or an older version left.
        DoorSteps::closeFolder(next, false);
        at = next;
    }
    noteRefusal(QString());
    held = std::make_shared<Descriptor::Held>(at);
    fd = at;
    if (::fstat(fd, &st) == 0) {
        QMutexLocker lock(&cache.mutex);
        cache.path = path;
        cache.folder = held;
        cache.device = st.st_dev;
        cache.inode = st.st_ino;
    }
}

int OpenSpool::ownFile(const char* name) const
{
    const int file = ::openat(fd, name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (file < 0)
        return -1;
    struct stat own {};
    if (::fstat(file, &own) != 0 || !DoorSteps::plainOf(own, st, true)) {
        ::close(file);
        return -1;
    }
    return file;
}

bool OpenSpool::write(const QString& name, const QByteArray& bytes, bool replace, bool sync) const
{
    DoorSteps::Whole how;
    how.draftPrefix = kDraftPrefix;
    how.replace = replace;
    how.sync = sync;
    int code = 0;
    return DoorSteps::writeWhole(fd, native(name), bytes, how, &code) == DoorSteps::Placed::Done;
}

}  // namespace Spool

using namespace Spool;

QString AuditSpool::parentFolder()
{
    return dataLocation() + QLatin1Char('/') + appinfo::kOrganisation + QLatin1Char('/') + appinfo::kStoreApplication;
}

QString AuditSpool::folder() { return parentFolder() + QLatin1Char('/') + kFolderName; }

bool AuditSpool::make()
{
    const OpenSpool folder(true, true);
    if (!folder.isOpen())
        return false;
    // The loss record's room is taken now, while the disk has it.
    makeLossRoom(folder);
    return true;
}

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

void AuditSpool::removeStaleDrafts()
{
    {
        // Drafts are followed as entries are: a folder without any is not listed.
        Index& x = index();
        QMutexLocker lock(&x.mutex);
        x.refresh(AuditSpool::folder());
        if (x.valid && x.watch >= 0 && x.drafts == 0)
            return;
    }
    const OpenSpool folder(false);
    // Names in the spool are the program's only while no one else can give one there.
    if (!folder.isOpen() || (folder.st.st_mode & 077) != 0)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QList<QByteArray> drafts;
    folder.list([&drafts](const QByteArray& name) {
        if (name.startsWith(kDraftPrefix))
            drafts << name;
    });
    for (const QByteArray& name : drafts) {
        struct stat st {};
        if (::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && DoorSteps::plainOf(st, folder.st, true) && now - qint64(st.st_mtim.tv_sec) > 60)
            ::unlinkat(folder.fd, name.constData(), 0);
    }
}
