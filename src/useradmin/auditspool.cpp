// The entries: each held as a file of its own, and read back; the spool's other parts
// (its folder, the names it knows, the marks, the removals, the loss record) composed.
#include "auditspool.h"
#include "spoolfolder.h"
#include "spoolindex.h"
#include "spoolloss.h"
#include "spoolmarks.h"
#include "spoolnames.h"
#include "spoolremover.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x41535031;  // "ASP1"
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// The hold's lock, and the last name given (time and sequence) as its content.
const char kHoldLockName[] = ".hold.lock";

QByteArray entryBytes(const SpoolEntry& e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << e.path << e.bytes << e.device << e.inode << e.offset;
    return bytes;
}

// The entry's file read and parsed, as read() answers (the mark not looked at).
AuditSpool::Status readEntry(const QString& name, SpoolEntry* e)
{
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    if (!folder.isOpen())
        return AuditSpool::NotNow;
    const Descriptor::Held held(::openat(folder.fd, SpoolFolder::native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = held.get();
    if (fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            return AuditSpool::Gone;
        // A link, a FIFO without writer: not the program's; anything else is the system's
        // refusal of the moment.
        return code == ELOOP || code == ENXIO ? AuditSpool::NotAnEntry : AuditSpool::NotNow;
    }
    // Only a file of the spool's own, of an entry's size, is read.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return AuditSpool::NotNow;
    // Replayed and removed by another window since the open.
    if (st.st_nlink == 0)
        return AuditSpool::Gone;
    if (!DoorSteps::plainOf(st, folder.st, DoorSteps::Owner::User) || st.st_size > AuditSpool::kMaxEntryBytes)
        return AuditSpool::NotAnEntry;
    QByteArray bytes(int(st.st_size), Qt::Uninitialized);
    qint64 done = 0;
    bool failed = false;
    while (!failed && done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        failed = n < 0;
        if (n == 0)
            break;
        done += n > 0 ? n : 0;
    }
    if (failed)
        return AuditSpool::NotNow;
    bytes.truncate(int(done));
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    in >> magic >> e->path >> e->bytes >> e->device >> e->inode >> e->offset;
    e->name = name;
    return in.status() == QDataStream::Ok && magic == kMagic && in.atEnd() ? AuditSpool::Read : AuditSpool::NotAnEntry;
}
}  // namespace

AuditSpool::Status AuditSpool::read(const QString& name, SpoolEntry* e)
{
    if (!SpoolNames::isEntryName(name))
        return NotAnEntry;
    const Status status = readEntry(name, e);
    SpoolIndex& x = SpoolIndex::instance();
    QMutexLocker lock(&x.mutex);
    if (status == NotAnEntry)
        x.learnStranger(name);
    if (status != Read)
        return status;
    x.learn(name, e->path);
    // A write begun since it was held is marked in its name, or (by the version before)
    // in the marks' file.
    const SpoolNames::EntryName parts = SpoolNames::parseName(name.toLatin1());
    if (parts.marked) {
        e->device = parts.device;
        e->inode = parts.inode;
        e->offset = parts.offset;
        return Read;
    }
    const auto begun = x.marks.constFind(name);
    if (begun != x.marks.constEnd()) {
        e->device = begun->device;
        e->inode = begun->inode;
        e->offset = begun->offset;
    }
    return Read;
}

QList<SpoolEntry> AuditSpool::entries()
{
    QList<SpoolEntry> list;
    for (const QString& name : names()) {
        SpoolEntry e;
        if (read(name, &e) == Read)
            list.append(e);
    }
    return list;
}

qint64 AuditSpool::keptSize(const QString& path, const QByteArray& bytes)
{
    SpoolEntry e;
    e.path = path;
    e.bytes = bytes;
    return entryBytes(e).size();
}

bool AuditSpool::hold(const QString& path, const QByteArray& bytes)
{
    // What read() would refuse is never held: it would wait for good as no entry.
    SpoolEntry e;
    e.path = path;
    e.bytes = bytes;
    const QByteArray kept = entryBytes(e);
    if (kept.size() > kMaxEntryBytes)
        return false;
    const SpoolFolder folder(SpoolFolder::Levels::Made);
    if (!folder.isOpen())
        return false;
    // Holds of every window one after the other, each naming its entry after the last
    // one given and putting it in place before the next is named: the names sort in
    // the order the entries were held. A replay takes another lock and is not waited for.
    const Descriptor::Held closeCounter = folder.ownFile(kHoldLockName);
    const int counter = closeCounter.get();
    if (counter < 0)
        return false;
    if (!SpoolFolder::lockFile(counter, SpoolFolder::kHoldLockWaitMs))
        return false;
    SpoolIndex& x = SpoolIndex::instance();
    QMutexLocker lock(&x.mutex);
    x.refresh(SpoolFolder::path());
    if (int(x.names.size()) >= kMaxEntries)
        return false;
    qint64 time = QDateTime::currentMSecsSinceEpoch();
    qint64 sequence = 0;
    auto after = [&](qint64 t, qint64 s) {
        if (t > time || (t == time && s >= sequence)) {
            time = t;
            sequence = s + 1;
        }
    };
    // After the last name given by any window (whatever the clock did since), by this
    // process, and after every entry there.
    // A record that no name could carry (damaged) is passed over.
    qint64 given[2] = {0, 0};
    if (::pread(counter, given, sizeof given, 0) == ssize_t(sizeof given) && given[0] >= 0
        && given[0] <= 9999999999999999 && given[1] >= 0 && given[1] <= 99999999)
        after(given[0], given[1]);
    after(x.lastTime, x.lastSequence);
    if (!x.names.empty()) {
        const QString& last = *x.names.rbegin();
        after(last.leftRef(16).toLongLong(), last.midRef(17, 8).toLongLong());
    }
    if (sequence > 99999999) {
        ++time;
        sequence = 0;
    }
    e.name = QStringLiteral("%1-%2-%3.entry")
                 .arg(time, 16, 10, QLatin1Char('0'))
                 .arg(sequence, 8, 10, QLatin1Char('0'))
                 .arg(QCoreApplication::applicationPid());
    if (!folder.writeNew(e.name, kept))
        return false;
    x.lastTime = time;
    x.lastSequence = sequence;
    if (x.valid && x.insert(e.name)) {
        x.learn(e.name, path);
        ++x.generation;
    }
    // Not synced: after a power cut the entries there are looked at as well.
    const qint64 record[2] = {time, sequence};
    if (::pwrite(counter, record, sizeof record, 0) != ssize_t(sizeof record))
        qWarning("the audit spool's hold record could not be written");
    return true;
}

bool AuditSpool::make()
{
    const SpoolFolder folder(SpoolFolder::Levels::Made, SpoolFolder::Reuse::Anew);
    if (!folder.isOpen())
        return false;
    // The loss record's room is taken now, while the disk has it.
    SpoolLoss::makeRoom(folder);
    return true;
}

QString AuditSpool::refusal()
{
    const QString level = SpoolFolder::refusedLevel();
    if (level.isEmpty())
        return QString();
    return QCoreApplication::translate("AuditSpool",
                                       "%1 is a link, a file or another account's folder: audit trail entries that "
                                       "cannot be written are not kept there.")
        .arg(QDir::toNativeSeparators(level));
}

void AuditSpool::removeStaleDrafts()
{
    {
        // Drafts are followed as entries are: a folder without any is not listed.
        SpoolIndex& x = SpoolIndex::instance();
        QMutexLocker lock(&x.mutex);
        x.refresh(SpoolFolder::path());
        if (x.valid && x.watch >= 0 && x.drafts == 0)
            return;
    }
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    // Names in the spool are the program's only while no one else can give one there.
    if (!folder.isOpen() || (folder.st.st_mode & 077) != 0)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QList<QByteArray> drafts;
    folder.list([&drafts](const QByteArray& name) {
        if (SpoolFolder::isDraft(name))
            drafts << name;
    });
    for (const QByteArray& name : drafts) {
        struct stat st {};
        if (::fstatat(folder.fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && DoorSteps::plainOf(st, folder.st, DoorSteps::Owner::User) && now - qint64(st.st_mtim.tv_sec) > 60)
            ::unlinkat(folder.fd, name.constData(), 0);
    }
}

bool AuditSpool::isEmpty() { return SpoolIndex::instance().count() == 0; }

quint64 AuditSpool::generation()
{
    quint64 now = 0;
    SpoolIndex::instance().countAndGeneration(&now);
    return now;
}

QStringList AuditSpool::names() { return SpoolIndex::instance().namesAfter(QString(), kMaxEntries * 2); }

bool AuditSpool::remove(const SpoolEntry& entry)
{
    if (!SpoolNames::isEntryName(entry.name))
        return false;
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    if (!folder.isOpen())
        return false;
    // The file as written, looked at now while the spool's lock keeps it so.
    struct stat st {};
    const bool there =
        ::fstatat(folder.fd, SpoolFolder::native(entry.name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    {
        // Waiting no more from now on, in this window; in another its mark tells it so.
        SpoolIndex& x = SpoolIndex::instance();
        QMutexLocker lock(&x.mutex);
        if (there)
            x.retired.insert(entry.name);
        if (x.erase(entry.name))
            ++x.generation;
    }
    if (there)
        SpoolRemover::instance().add(folder.fd, entry.name, st.st_ino);
    return true;
}

void AuditSpool::waitForRemovals()
{
    SpoolRemover::instance().waitUntilDone();
    SpoolMarks::emptyOldFile();
}
