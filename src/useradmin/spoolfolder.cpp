// The spool's folder: its path, opened level by level, and the files of its own in it.
#include "spoolfolder.h"

#include "appinfo.h"
#include "pathwalk.h"
#include "waitrounds.h"

#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

QString SpoolFolder::dataLocation()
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

bool SpoolFolder::lockFile(int fd, int waitMs)
{
    // Every round looks at the deadline (and an end signal) first.
    WaitRounds rounds(waitMs, 1, 20);
    while (rounds.next()) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        rounds.pause();
    }
    return false;
}

SpoolFolder::SpoolFolder(Levels levels, Reuse reuse)
{
    const QString data = dataLocation();
    const QByteArray path = native(SpoolFolder::path());
    FolderCache& cache = folderCache();
    const bool create = levels == Levels::Made;
    if (reuse == Reuse::Kept) {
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
    Descriptor::Held at = create ? PathWalk::make(native(data), &walked) : PathWalk::folder(native(data), &walked);
    if (!at.isOpen()) {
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
        at = create ? DoorSteps::ownFolder(at.get(), name.constData())
                    : DoorSteps::openOwnFolder(at.get(), name.constData());
        const int code = errno;
        if (!at.isOpen()) {
            // A link, a file or another account's folder where a folder of the program's own belongs.
            noteRefusal(code == ELOOP || code == ENOTDIR || code == EPERM ? level : QString());
            return;
        }
        // Closed whatever the umask or an older version left.
        DoorSteps::closeFolder(at.get(), DoorSteps::Reach::Owner);
    }
    noteRefusal(QString());
    held = std::make_shared<Descriptor::Held>(std::move(at));
    fd = held->get();
    if (::fstat(fd, &st) == 0) {
        QMutexLocker lock(&cache.mutex);
        cache.path = path;
        cache.folder = held;
        cache.device = st.st_dev;
        cache.inode = st.st_ino;
    }
}

Descriptor::Held SpoolFolder::ownFile(const char* name) const
{
    Descriptor::Held file(::openat(fd, name, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (!file.isOpen())
        return file;
    struct stat own {};
    if (::fstat(file.get(), &own) != 0 || !DoorSteps::plainOf(own, st, DoorSteps::Owner::User))
        return Descriptor::Held();
    return file;
}

bool SpoolFolder::writeNew(const QString& name, const QByteArray& bytes) const
{
    DoorSteps::Whole how;
    how.replace = false;
    how.sync = true;
    int code = 0;
    return DoorSteps::writeWhole(fd, native(name), bytes, how, &code) == DoorSteps::Placed::Done;
}

QString SpoolFolder::parentPath()
{
    return dataLocation() + QLatin1Char('/') + appinfo::kOrganisation + QLatin1Char('/') + appinfo::kStoreApplication;
}

QString SpoolFolder::path() { return parentPath() + QLatin1Char('/') + kFolderName; }

QString SpoolFolder::refusedLevel()
{
    Refusal& r = refusalOf();
    QMutexLocker lock(&r.mutex);
    return r.level;
}
