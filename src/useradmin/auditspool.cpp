#include "auditspool.h"
#include "processstart.h"
#include "spoolfolder.h"
#include "spoolindex.h"
#include "spoolnames.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <QVector>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace Spool;

namespace {
constexpr quint32 kMagic = 0x41535031;  // "ASP1"
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;
// The hold's lock, and the last name given (time and sequence) as its content.
const char kHoldLockName[] = ".hold.lock";

QByteArray entryBytes(const AuditSpool::Entry& e)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << e.path << e.bytes << e.device << e.inode << e.offset;
    return bytes;
}

// The entry's file read and parsed, as read() answers (the mark not looked at).
AuditSpool::Status readEntry(const QString& name, AuditSpool::Entry* e)
{
    const OpenSpool folder(false);
    if (!folder.isOpen())
        return AuditSpool::NotNow;
    const int fd = ::openat(folder.fd, native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return AuditSpool::NotNow;
    }
    // Replayed and removed by another window since the open.
    if (st.st_nlink == 0) {
        ::close(fd);
        return AuditSpool::Gone;
    }
    if (!DoorSteps::plainOf(st, folder.st, true) || st.st_size > AuditSpool::kMaxEntryBytes) {
        ::close(fd);
        return AuditSpool::NotAnEntry;
    }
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
    ::close(fd);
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

AuditSpool::Status AuditSpool::read(const QString& name, Entry* e)
{
    if (!isEntryName(name))
        return NotAnEntry;
    const Status status = readEntry(name, e);
    Index& x = index();
    QMutexLocker lock(&x.mutex);
    if (status == NotAnEntry)
        x.learnStranger(name);
    if (status != Read)
        return status;
    x.learn(name, e->path);
    // A write begun since it was held is marked in its name, or (by the version before)
    // in the marks' file.
    const EntryName parts = parseName(name.toLatin1());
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

QList<AuditSpool::Entry> AuditSpool::entries()
{
    QList<Entry> list;
    for (const QString& name : names()) {
        Entry e;
        if (read(name, &e) == Read)
            list.append(e);
    }
    return list;
}

bool AuditSpool::hold(const QString& path, const QByteArray& bytes)
{
    const OpenSpool folder(true);
    if (!folder.isOpen())
        return false;
    // Holds of every window one after the other, each naming its entry after the last
    // one given and putting it in place before the next is named: the names sort in
    // the order the entries were held. A replay takes another lock and is not waited for.
    const int counter = folder.ownFile(kHoldLockName);
    if (counter < 0)
        return false;
    const Descriptor::Held closeCounter(counter);
    if (!lockFile(counter, kHoldLockWaitMs))
        return false;
    Index& x = index();
    QMutexLocker lock(&x.mutex);
    x.refresh(AuditSpool::folder());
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
    Entry e;
    e.name = QStringLiteral("%1-%2-%3.entry")
                 .arg(time, 16, 10, QLatin1Char('0'))
                 .arg(sequence, 8, 10, QLatin1Char('0'))
                 .arg(QCoreApplication::applicationPid());
    e.path = path;
    e.bytes = bytes;
    if (!folder.write(e.name, entryBytes(e), false))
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

namespace {
const char kLockName[] = ".replay.lock";
// Where each replayed entry's write into its day file began, one record an entry, as the
// version before kept it (this one marks an entry in its name): read, and emptied once
// none of its entries is left.
const char kMarksName[] = ".marks";

// The marks' file of the version before: a head (magic, generation), then a record for
// each entry whose write began: magic, the name's length, the day file's device and
// inode, the offset, the name the entry was held under.
constexpr quint32 kMarksMagic = 0x41534d31;  // "ASM1"
constexpr quint32 kMarkMagic = 0x4d41524b;   // "MARK"
constexpr quint32 kMarkNameMax = 64;
struct MarksHead {
    quint32 magic = kMarksMagic;
    quint32 reserved = 0;
    quint64 generation = 0;
};
struct MarkRecord {
    quint32 magic = kMarkMagic;
    quint32 nameLength = 0;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 offset = -1;
};

// Brings the marks known up to the file's: the records added since the last look, or all
// again once the file was emptied. A torn or damaged record ends what is taken; the next
// mark is written over it.
void syncMarks(int fd, Index& x)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    MarksHead head;
    const bool valid = st.st_size >= qint64(sizeof head) && ::pread(fd, &head, sizeof head, 0) == ssize_t(sizeof head)
                    && head.magic == kMarksMagic;
    const quint64 generation = valid ? head.generation : 0;
    if (!valid || generation != x.marksGeneration || st.st_size < x.marksRead) {
        x.marks.clear();
        x.marksGeneration = generation;
        x.marksRead = valid ? qint64(sizeof head) : 0;
    }
    if (!valid || st.st_size <= x.marksRead)
        return;
    QByteArray bytes(int(qMin<qint64>(st.st_size - x.marksRead, 64 << 20)), Qt::Uninitialized);
    const ssize_t n = ::pread(fd, bytes.data(), size_t(bytes.size()), off_t(x.marksRead));
    qint64 at = 0;
    while (n > 0 && at + qint64(sizeof(MarkRecord)) <= n) {
        MarkRecord r;
        std::memcpy(&r, bytes.constData() + at, sizeof r);
        if (r.magic != kMarkMagic || r.nameLength > kMarkNameMax || at + qint64(sizeof r + r.nameLength) > n)
            break;
        x.marks.insert(QString::fromLatin1(bytes.constData() + at + sizeof r, int(r.nameLength)),
                       Index::Mark {r.device, r.inode, r.offset});
        at += qint64(sizeof r + r.nameLength);
    }
    x.marksRead += at;
}

// The entry's file now goes by name: known so at once, with its day.
void renamed(Index& x, AuditSpool::Entry* entry, const QString& name)
{
    x.erase(entry->name);
    if (!x.retired.count(name) && x.insert(name))
        x.learn(name, entry->path);
    ++x.generation;
    entry->name = name;
}
}  // namespace

AuditSpool::Lock::Lock(int waitMs)
{
    const OpenSpool folder(true);
    if (!folder.isOpen())
        return;
    // A file of its own that stays: the lock is the open file's, and goes with its
    // process however that ends.
    const int fd = folder.ownFile(kLockName);
    if (fd < 0)
        return;
    if (!lockFile(fd, waitMs)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    // Marks are written under this lock: what other windows marked is known from here on.
    const int marks = folder.ownFile(kMarksName);
    if (marks >= 0) {
        Index& x = index();
        QMutexLocker lock(&x.mutex);
        syncMarks(marks, x);
        ::close(marks);
    }
}

AuditSpool::Lock::~Lock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool AuditSpool::mark(Entry* entry)
{
    const OpenSpool folder(false);
    if (!folder.isOpen() || !isEntryName(entry->name) || entry->offset < 0)
        return false;
    // The entry's file renamed, not rewritten: no file made or freed for it, and a kill
    // leaves it under one name or the other. Not synced: the mark guards against a kill
    // (the day file's append is not synced either), and the entry is on disk already.
    const QString marked = markedName(*entry);
    if (marked == entry->name)
        return true;
    if (!DoorSteps::moveToFreeName(folder.fd, native(entry->name).constData(), folder.fd, native(marked).constData()))
        return false;
    Index& x = index();
    QMutexLocker lock(&x.mutex);
    renamed(x, entry, marked);
    return true;
}

void AuditSpool::unmark(Entry* entry)
{
    const QString held = heldName(entry->name);
    if (held == entry->name || !isEntryName(entry->name))
        return;
    const OpenSpool folder(false);
    if (!folder.isOpen()
        || !DoorSteps::moveToFreeName(folder.fd, native(entry->name).constData(), folder.fd, native(held).constData()))
        return;
    Index& x = index();
    QMutexLocker lock(&x.mutex);
    renamed(x, entry, held);
}

void AuditSpool::emptyOldMarksFile()
{
    {
        Index& x = index();
        QMutexLocker lock(&x.mutex);
        if (x.marks.isEmpty() || !x.retired.empty())
            return;
    }
    // Emptied only when no entry it marks is left: a mark whose entry still waits keeps
    // that entry from being written twice.
    const Lock replay(0);
    if (!replay.isLocked())
        return;
    const OpenSpool folder(false);
    if (!folder.isOpen())
        return;
    const int fd = folder.ownFile(kMarksName);
    if (fd < 0)
        return;
    Index& x = index();
    QMutexLocker lock(&x.mutex);
    syncMarks(fd, x);
    x.refresh(AuditSpool::folder());
    bool left = !x.retired.empty();
    for (auto it = x.marks.cbegin(); !left && it != x.marks.cend(); ++it) {
        // Under its held name, or marked since (by this version, in its name).
        struct stat st {};
        left = ::fstatat(folder.fd, native(it.key()).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
        const EntryName parts = parseName(it.key().toLatin1());
        if (!left && parts.valid) {
            const QString stem = it.key().left(parts.stem + 1);
            const auto next = x.names.lower_bound(stem);
            left = next != x.names.end() && next->startsWith(stem);
        }
    }
    if (!left && x.marksRead > 0) {
        MarksHead head;
        head.generation = x.marksGeneration + 1;
        if (::pwrite(fd, &head, sizeof head, 0) == ssize_t(sizeof head) && ::ftruncate(fd, sizeof head) == 0) {
            x.marks.clear();
            x.marksGeneration = head.generation;
            x.marksRead = qint64(sizeof head);
        }
    }
    ::close(fd);
}

namespace {
// Removes the files of entries written into their day, off the caller's thread: a
// removal may take long (a volume that discards freed blocks at once), and a written
// entry waits for nothing but its removal. Until then the entry is known retired here,
// and its mark keeps any other window from writing it again.
class Remover
{
public:
    ~Remover()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // inode: the entry's file as it was written; only that file is removed.
    void add(int folderFd, const QString& name, ino_t inode)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        struct stat st {};
        if (::fstat(folderFd, &st) != 0)
            return;
        if (!m_folder || st.st_dev != m_device || st.st_ino != m_inode) {
            const int copy = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
            if (copy < 0)
                return;
            m_folder = std::make_shared<Descriptor::Held>(copy);
            m_device = st.st_dev;
            m_inode = st.st_ino;
        }
        m_queue.push_back(Item{m_folder, name, inode});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_one();
    }

    // Returns once every file handed over is removed.
    void waitUntilDone()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            std::deque<Item> batch;
            batch.swap(m_queue);
            m_busy = true;
            lock.unlock();
            for (const auto& item : batch) {
                const Descriptor::Held& folder = *item.folder;
                const AuditSpool::Entry entry {item.name, QString(), QByteArray()};
                const QByteArray name = native(entry.name);
                // Not synced: should a power cut bring it back, its mark keeps it from
                // being written twice. Only the file written goes, never another put
                // under its name since.
                struct stat st {};
                if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == item.inode)
                    ::unlinkat(folder.get(), name.constData(), 0);
                Index& x = index();
                QMutexLocker forget(&x.mutex);
                x.retired.erase(entry.name);
            }
            batch.clear();
            lock.lock();
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    struct Item {
        std::shared_ptr<Descriptor::Held> folder;
        QString name;
        ino_t inode;
    };
    std::deque<Item> m_queue;
    std::shared_ptr<Descriptor::Held> m_folder;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

Remover& remover()
{
    static Remover r;
    return r;
}
}  // namespace

bool AuditSpool::remove(const Entry& entry)
{
    if (!isEntryName(entry.name))
        return false;
    const OpenSpool folder(false);
    if (!folder.isOpen())
        return false;
    // The file as written, looked at now while the spool's lock keeps it so.
    struct stat st {};
    const bool there = ::fstatat(folder.fd, native(entry.name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    {
        // Waiting no more from now on, in this window; in another its mark tells it so.
        Index& x = index();
        QMutexLocker lock(&x.mutex);
        if (there)
            x.retired.insert(entry.name);
        if (x.erase(entry.name))
            ++x.generation;
    }
    if (there)
        remover().add(folder.fd, entry.name, st.st_ino);
    return true;
}

void AuditSpool::waitForRemovals()
{
    remover().waitUntilDone();
    emptyOldMarksFile();
}

namespace {
// The holders of this process that are alive.
struct Holders {
    QMutex mutex;
    QSet<quint64> alive;
    quint64 next = 0;
};
Holders& holders()
{
    static Holders h;
    return h;
}

bool holderAlive(quint64 id)
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    return h.alive.contains(id);
}
}  // namespace

AuditSpool::Holder::Holder()
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    m_id = ++h.next;
    h.alive.insert(m_id);
}

AuditSpool::Holder::~Holder()
{
    Holders& h = holders();
    QMutexLocker lock(&h.mutex);
    h.alive.remove(m_id);
}

namespace {
const char kLossName[] = ".lost";

// The loss record's file: the entries known lost (a count, as versions before kept it,
// whole at its start), then a mark for each holder of entries held only in its memory.
struct LossRecord {
    quint32 magic = 0x4c4f5331;  // "LOS1"
    quint32 reserved = 0;
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};
struct HolderMark {
    quint32 magic = 0;  // kHolderMagic while in use
    quint32 reserved = 0;
    qint64 pid = 0;
    qint64 start = 0;  // when that process started
    quint64 boot = 0;
    quint64 holder = 0;  // the window within its process
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};
constexpr quint32 kHolderMagic = 0x484c4431;  // "HLD1"
constexpr int kHolderMarks = 64;
// Each mark within one sector of the disk.
constexpr qint64 kHolderMarksAt = 64;
constexpr qint64 kLossBytes = kHolderMarksAt + kHolderMarks * qint64(sizeof(HolderMark));
static_assert(sizeof(LossRecord) == 32 && sizeof(HolderMark) == 64, "the loss record's layout");

struct LossTable {
    LossRecord lost;
    HolderMark marks[kHolderMarks];
};

// A count that only grows stops at its top.
void addLoss(LossRecord& lost, qint64 count, qint64 first, qint64 last)
{
    if (count <= 0)
        return;
    lost.first = lost.count > 0 ? qMin(lost.first, first) : first;
    lost.last = lost.count > 0 ? qMax(lost.last, last) : last;
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    lost.count = lost.count > top - count ? top : lost.count + count;
}

// The table as the file at fd holds it: what is damaged or missing reads as nothing.
LossTable readLoss(int fd)
{
    LossTable table;
    char bytes[kLossBytes] = {};
    const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
    if (n >= ssize_t(sizeof(LossRecord))) {
        LossRecord lost;
        std::memcpy(&lost, bytes, sizeof lost);
        if (lost.magic == LossRecord().magic && lost.count > 0)
            table.lost = lost;
    }
    for (int i = 0; i < kHolderMarks; ++i) {
        const qint64 at = kHolderMarksAt + i * qint64(sizeof(HolderMark));
        HolderMark mark;
        if (n >= at + qint64(sizeof mark))
            std::memcpy(&mark, bytes + at, sizeof mark);
        if (mark.magic == kHolderMagic && mark.count > 0)
            table.marks[i] = mark;
    }
    return table;
}

// Written in place over the record of the same size, in one write: a full disk takes it,
// and a kill leaves it whole.
bool storeLoss(int fd, const LossTable& table)
{
    char bytes[kLossBytes] = {};
    std::memcpy(bytes, &table.lost, sizeof table.lost);
    for (int i = 0; i < kHolderMarks; ++i)
        std::memcpy(bytes + kHolderMarksAt + i * qint64(sizeof(HolderMark)), &table.marks[i], sizeof(HolderMark));
    return ::pwrite(fd, bytes, sizeof bytes, 0) == ssize_t(sizeof bytes) && ::fdatasync(fd) == 0;
}

// The loss record's file, open and locked, or -1.
int openLoss(const OpenSpool& folder, LossTable* table)
{
    const int fd = folder.ownFile(kLossName);
    if (fd < 0)
        return -1;
    if (!lockFile(fd, kHoldLockWaitMs)) {
        ::close(fd);
        return -1;
    }
    *table = readLoss(fd);
    return fd;
}

qint64 ownPid() { return qint64(::getpid()); }
qint64 ownStart()
{
    static const qint64 start = qMax<qint64>(0, ProcessStart::of(ownPid()));
    return start;
}

bool ownProcess(const HolderMark& mark)
{
    return mark.pid == ownPid() && mark.start == ownStart() && mark.boot == ProcessStart::boot();
}

bool inUse(const HolderMark& mark) { return mark.magic == kHolderMagic && mark.count > 0; }

// A holder that is gone no longer holds what its mark counts: those entries are lost.
bool gone(const HolderMark& mark)
{
    if (ownProcess(mark))
        return !holderAlive(mark.holder);
    return !ProcessStart::runs(mark.pid, mark.start, mark.boot);
}

int ownMark(const LossTable& table, quint64 holder)
{
    for (int i = 0; i < kHolderMarks; ++i)
        if (inUse(table.marks[i]) && ownProcess(table.marks[i]) && table.marks[i].holder == holder)
            return i;
    return -1;
}

// What is lost: the entries counted lost, and those of holders gone; gone, when asked,
// the indexes of those holders' marks.
LossRecord lostIn(const LossTable& table, QVector<int>* gone = nullptr)
{
    LossRecord sum = table.lost;
    for (int i = 0; i < kHolderMarks; ++i)
        if (inUse(table.marks[i]) && ::gone(table.marks[i])) {
            addLoss(sum, table.marks[i].count, table.marks[i].first, table.marks[i].last);
            if (gone)
                gone->append(i);
        }
    return sum;
}

// The loss record read under its lock, changed by change (false: nothing to store) and
// stored; false when it cannot be opened, or what changed was not stored.
bool changeLoss(bool create, const std::function<bool(LossTable& table)>& change)
{
    const OpenSpool folder(create);
    if (!folder.isOpen())
        return false;
    LossTable table;
    const int fd = openLoss(folder, &table);
    if (fd < 0)
        return false;
    const bool stored = !change(table) || storeLoss(fd, table);
    ::close(fd);
    return stored;
}
}  // namespace

bool AuditSpool::make()
{
    const OpenSpool folder(true, true);
    if (!folder.isOpen())
        return false;
    // The loss record's room is taken now, while the disk has it.
    struct stat st {};
    const int fd = folder.ownFile(kLossName);
    if (fd >= 0) {
        if (::fstat(fd, &st) == 0 && st.st_size < kLossBytes && lockFile(fd, kHoldLockWaitMs)
            && ::fstat(fd, &st) == 0 && st.st_size < kLossBytes) {
            // Only what is not there yet: what an earlier version counted stays.
            const LossRecord none;
            const qint64 from = st.st_size < qint64(sizeof none) ? 0 : qint64(st.st_size);
            QByteArray room(int(kLossBytes - from), '\0');
            if (from == 0)
                room.replace(0, int(sizeof none), QByteArray(reinterpret_cast<const char*>(&none), int(sizeof none)));
            if (::pwrite(fd, room.constData(), size_t(room.size()), off_t(from)) == room.size())
                ::fdatasync(fd);
        }
        ::close(fd);
    }
    return true;
}

bool AuditSpool::noteUnkept(const Holder& holder, qint64 count, qint64 first, qint64 last)
{
    bool room = true;
    const bool stored = changeLoss(true, [&](LossTable& table) {
        int own = ownMark(table, holder.id());
        if (count <= 0 && own < 0)
            return false;
        if (own < 0) {
            // A free mark; the marks of holders gone make room, counted as lost.
            QVector<int> freed;
            const LossRecord lost = lostIn(table, &freed);
            table.lost = lost;
            for (const int i : freed)
                table.marks[i] = HolderMark();
            for (int i = 0; own < 0 && i < kHolderMarks; ++i)
                if (!inUse(table.marks[i]))
                    own = i;
            if (own < 0) {
                room = false;
                return false;
            }
        }
        HolderMark mark;
        if (count > 0) {
            mark.magic = kHolderMagic;
            mark.pid = ownPid();
            mark.start = ownStart();
            mark.boot = ProcessStart::boot();
            mark.holder = holder.id();
            mark.count = count;
            mark.first = first;
            mark.last = last;
        }
        table.marks[own] = mark;
        return true;
    });
    return stored && room;
}

bool AuditSpool::noteLoss(const Holder& holder, qint64 count, qint64 first, qint64 last)
{
    return changeLoss(true, [&](LossTable& table) {
        const int own = ownMark(table, holder.id());
        if (own >= 0)
            table.marks[own] = HolderMark();
        addLoss(table.lost, count, first, last);
        return true;
    });
}

void AuditSpool::takeLoss(const std::function<bool(qint64, qint64, qint64)>& write)
{
    {
        const OpenSpool folder(false);
        if (!folder.isOpen())
            return;
        // Most writes find nothing lost: a read of the record, no lock.
        struct stat st {};
        const int look = ::openat(folder.fd, kLossName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (look < 0)
            return;
        const bool some = ::fstat(look, &st) == 0 && S_ISREG(st.st_mode) && lostIn(readLoss(look)).count > 0;
        ::close(look);
        if (!some)
            return;
    }
    changeLoss(false, [&write](LossTable& table) {
        QVector<int> said;
        const LossRecord lost = lostIn(table, &said);
        if (lost.count <= 0 || !write(lost.count, lost.first, lost.last))
            return false;
        table.lost = LossRecord();
        for (const int i : said)
            table.marks[i] = HolderMark();
        return true;
    });
}

qint64 AuditSpool::lossCount(qint64* first, qint64* last)
{
    LossRecord all;
    changeLoss(false, [&all](LossTable& table) {
        all = table.lost;
        for (const HolderMark& mark : table.marks)
            if (inUse(mark))
                addLoss(all, mark.count, mark.first, mark.last);
        return false;
    });
    if (first)
        *first = all.first;
    if (last)
        *last = all.last;
    return all.count;
}
