// The record's journal: appending an act's record, and the settle that completes what a
// kill left.
#include "recordjournal.h"

#include "auditentry.h"
#include "auditspool.h"
#include "clock.h"
#include "doorsteps.h"
#include "inputfile.h"
#include "leftdrafts.h"
#include "pathwalk.h"
#include "recordintents.h"
#include "spoolfolder.h"
#include "storefile.h"
#include "uncachedfile.h"
#include "waitrounds.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char kName[] = ".record-journal";
const char kAsidePrefix[] = ".record-journal-damaged-";
// A record: "BRJ1", the payload's length (4 bytes, little-endian), the payload, and
// the SHA-256 of all before it.
const char kMagic[4] = {'B', 'R', 'J', '1'};
constexpr qint64 kHead = 8;
constexpr qint64 kTail = ByteDigest::kSize;
constexpr quint8 kVersion = 1;
// The journal's own locks, far past any record: appending (taken for a write), and a
// settle (taken while it runs). Each act locks its records' own bytes.
constexpr qint64 kAppendByte = qint64(1) << 62;
constexpr qint64 kSettleByte = kAppendByte + 1;
// An append waits this long for another window's.
constexpr int kAppendWaitMs = 2000;
// The largest logger volume file looked at.
constexpr qint64 kVolumeBound = 64 * 1024 * 1024;

bool setLock(int fd, short type, qint64 start, qint64 length)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether no other open journal holds a lock on those bytes (length 0: to the end).
bool isFree(int fd, qint64 start, qint64 length)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
}

bool takeAppend(int fd)
{
    WaitRounds rounds(kAppendWaitMs, 1, 20);
    while (rounds.next()) {
        if (setLock(fd, F_WRLCK, kAppendByte, 1))
            return true;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return false;
        rounds.pause();
    }
    return false;
}

void letAppendGo(int fd) { setLock(fd, F_UNLCK, kAppendByte, 1); }

// The journal as this process appends to it: one open file, taken again while the name
// in the spool's folder still leads to it.
struct Open {
    QMutex mutex;
    std::shared_ptr<Descriptor::Held> file;
    dev_t device = 0;
    ino_t inode = 0;
};
Open& opened()
{
    static Open o;
    return o;
}

// The journal in the spool's folder (made where make), a plain file of the user's with
// one name; none where the folder is refused or it is anything else.
Descriptor::Held openIn(const SpoolFolder& folder, bool make)
{
    struct stat before {};
    const bool there = ::fstatat(folder.fd, kName, &before, AT_SYMLINK_NOFOLLOW) == 0;
    if (!there && !make)
        return Descriptor::Held();
    Descriptor::Held fd(::openat(folder.fd, kName,
                                 O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (make ? O_CREAT : 0), 0600));
    struct stat st {};
    if (!fd.isOpen() || ::fstat(fd.get(), &st) != 0 || !DoorSteps::plainOf(st, folder.st, DoorSteps::Owner::User))
        return Descriptor::Held();
    // A new name lasts once its folder is synced.
    if (!there)
        DoorSteps::syncFolder(folder.fd);
    return fd;
}

std::shared_ptr<Descriptor::Held> journalFile()
{
    // Walked anew: a level another account took since is refused now, not at the next start.
    SpoolFolder folder(SpoolFolder::Levels::Made, SpoolFolder::Reuse::Anew);
    if (!folder.isOpen())
        return nullptr;
    Open& o = opened();
    QMutexLocker lock(&o.mutex);
    struct stat there {};
    if (o.file && ::fstatat(folder.fd, kName, &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == o.device
        && there.st_ino == o.inode)
        return o.file;
    Descriptor::Held fd = openIn(folder, true);
    struct stat st {};
    if (!fd.isOpen() || ::fstat(fd.get(), &st) != 0)
        return nullptr;
    o.file = std::make_shared<Descriptor::Held>(std::move(fd));
    o.device = st.st_dev;
    o.inode = st.st_ino;
    return o.file;
}

void putFile(QDataStream& out, const JournalRecord::File& f)
{
    out << quint8(f.kind) << f.path << f.draft << f.offset << f.size << f.digest << quint8(f.before) << f.beforeSize
        << f.beforeDigest;
}

bool takeFile(QDataStream& in, JournalRecord::File* f)
{
    quint8 kind = 0, before = 0;
    in >> kind >> f->path >> f->draft >> f->offset >> f->size >> f->digest >> before >> f->beforeSize >> f->beforeDigest;
    if (in.status() != QDataStream::Ok || kind < JournalRecord::File::Placed || kind > JournalRecord::File::Appended
        || before > quint8(ByteDigest::There::Unread) || f->offset < 0 || f->size < -1 || f->beforeSize < -1
        || f->path.isEmpty())
        return false;
    // No sum of an offset and a size passes what a file can hold.
    if (f->size >= 0 && f->offset > std::numeric_limits<qint64>::max() / 2 - f->size)
        return false;
    f->kind = JournalRecord::File::Kind(kind);
    f->before = ByteDigest::There(before);
    return true;
}

QByteArray framed(const QByteArray& payload)
{
    QByteArray bytes;
    bytes.reserve(int(kHead + payload.size() + kTail));
    bytes.append(kMagic, 4);
    const quint32 length = quint32(payload.size());
    for (int i = 0; i < 4; ++i)
        bytes.append(char((length >> (8 * i)) & 0xff));
    bytes.append(payload);
    bytes.append(ByteDigest::of(bytes));
    return bytes;
}

qint64 lengthOf(const char* head)
{
    qint64 length = 0;
    for (int i = 0; i < 4; ++i)
        length |= qint64(quint8(head[4 + i])) << (8 * i);
    return length;
}

// ---- reading the journal ----

struct Found {
    qint64 offset = 0, length = 0;
    JournalRecord record;
};
struct Damaged {
    qint64 offset = 0, length = 0;
};

// The frame at offset, whole and summed: its length, or 0 where none is.
qint64 frameAt(int fd, qint64 offset, qint64 end, QByteArray* payload)
{
    if (end - offset < kHead + kTail)
        return 0;
    char head[kHead];
    if (::pread(fd, head, kHead, offset) != kHead || std::memcmp(head, kMagic, 4) != 0)
        return 0;
    const qint64 length = lengthOf(head);
    if (length > RecordJournal::kRecordBound || length > end - offset - kHead - kTail)
        return 0;
    QByteArray whole;
    if (!Descriptor::readAt(fd, offset, kHead + length + kTail, &whole))
        return 0;
    if (ByteDigest::of(whole.constData(), kHead + length) != whole.right(int(kTail)))
        return 0;
    *payload = whole.mid(int(kHead), int(length));
    return kHead + length + kTail;
}

// Where the first whole record at from or after it begins (end where none does).
qint64 nextFrame(int fd, qint64 from, qint64 end)
{
    QByteArray block;
    for (qint64 at = from; at < end;) {
        const qint64 want = qMin<qint64>(end - at, 1 << 20);
        if (!Descriptor::readAt(fd, at, want, &block))
            return end;
        for (int i = 0; i + 4 <= block.size(); ++i) {
            QByteArray payload;
            if (std::memcmp(block.constData() + i, kMagic, 4) == 0 && frameAt(fd, at + i, end, &payload) > 0)
                return at + i;
        }
        if (at + want >= end)
            break;
        // The next block overlaps by three bytes, where a magic may begin.
        at += want - 3;
    }
    return end;
}

void read(int fd, qint64 end, QList<Found>* found, QList<Damaged>* damaged)
{
    qint64 at = 0;
    while (at < end) {
        QByteArray payload;
        const qint64 length = frameAt(fd, at, end, &payload);
        JournalRecord record;
        if (length > 0 && RecordJournal::decode(payload, &record)) {
            found->append({at, length, record});
            at += length;
            continue;
        }
        const qint64 next = nextFrame(fd, at + 1, end);
        damaged->append({at, next - at});
        at = next;
    }
}

// ---- how a record's files stand ----

enum class Holds { Change, Before, Other, Away };

// The digest of the plain file at path where its size is one of those asked about.
ByteDigest::There lookAtFile(const QString& path, qint64 sizeA, qint64 sizeB, qint64* size, QByteArray* digest)
{
    *size = -1;
    const PathWalk::Split split = PathWalk::split(path);
    const QByteArray name = QFile::encodeName(split.name);
    PathWalk::Walked walked;
    const Descriptor::Held dir = PathWalk::folder(QFile::encodeName(split.folder), &walked);
    if (!dir.isOpen())
        return errno == ENOENT ? ByteDigest::There::Nothing : ByteDigest::There::Unread;
    struct stat st {};
    if (::fstatat(dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? ByteDigest::There::Nothing : ByteDigest::There::Unread;
    // Read only where its size could be one of them: a file of another size is neither.
    if (!S_ISREG(st.st_mode) || (st.st_size != sizeA && st.st_size != sizeB)) {
        *size = S_ISREG(st.st_mode) ? st.st_size : -1;
        return ByteDigest::There::Unread;
    }
    return ByteDigest::ofFileIn(dir.get(), name, qMax(sizeA, sizeB), size, digest);
}

Holds lookAt(const JournalRecord::File& f)
{
    // A file planned and never recorded was not written: its record would come first.
    if (f.size < 0)
        return Holds::Before;
    switch (f.kind) {
    case JournalRecord::File::Placed: {
        qint64 size = -1;
        QByteArray digest;
        const ByteDigest::There there = lookAtFile(f.path, f.size, f.beforeSize, &size, &digest);
        if (there == ByteDigest::There::Nothing)
            return f.before == ByteDigest::There::Nothing ? Holds::Before : Holds::Other;
        if (there == ByteDigest::There::Unread)
            return Holds::Other;
        if (size == f.size && digest == f.digest)
            return Holds::Change;
        if (f.before == ByteDigest::There::Bytes && size == f.beforeSize && digest == f.beforeDigest)
            return Holds::Before;
        return Holds::Other;
    }
    case JournalRecord::File::Written: {
        QByteArray bytes;
        if (!UncachedFile::read(f.path, &bytes, kVolumeBound))
            return Holds::Away;
        if (bytes.size() >= f.size && ByteDigest::of(bytes.constData(), f.size) == f.digest)
            return Holds::Change;
        // Its start as it was: the write, made from the start on, did not begin.
        return f.before == ByteDigest::There::Bytes && f.beforeSize >= 0 && bytes.size() >= f.beforeSize
                && ByteDigest::of(bytes.constData(), f.beforeSize) == f.beforeDigest
            ? Holds::Before
            : Holds::Other;
    }
    case JournalRecord::File::Appended: {
        QByteArray bytes;
        struct stat st {};
        if (::stat(QFile::encodeName(f.path).constData(), &st) != 0)
            return errno == ENOENT ? Holds::Before : Holds::Other;
        // Compared without a sum that could pass what a number holds.
        if (st.st_size <= f.offset)
            return Holds::Before;
        if (!InputFile::read(f.path, InputFile::ProductionLog, kVolumeBound, &bytes))
            return Holds::Other;
        if (bytes.size() - f.offset < f.size)
            return Holds::Before;
        // Where the act put them, or, where another window appended first, at a line's
        // start after that.
        for (qint64 at = f.offset; at <= bytes.size() - f.size; ++at) {
            if (at != f.offset && bytes.at(int(at - 1)) != '\n')
                continue;
            if (ByteDigest::of(bytes.constData() + at, f.size) == f.digest)
                return Holds::Change;
        }
        return Holds::Before;
    }
    }
    return Holds::Other;
}

// ---- the entries already kept ----

// The day files and the spool, read once for all the acts a settle looks at; each
// entry found is claimed by one act only, so that two acts of the same bytes need two.
class KeptEntries
{
public:
    // The parts of the record's entry that neither its day nor the spool holds.
    QList<QByteArray> missing(const JournalRecord& record)
    {
        Day& day = dayOf(record);
        QList<QByteArray> missing;
        for (const QByteArray& part : record.entries) {
            if (claimIn(day, record, part) || claimInSpool(record.day, part))
                continue;
            missing << part;
        }
        if (missing.size() < record.entries.size())
            synced.insert(record.day);
        return missing;
    }
    // Every day found to hold an entry: on the disk before the journal forgets the act.
    bool syncDays() const
    {
        bool all = true;
        for (const QString& path : synced) {
            StoreFile file(path, StoreFile::AuditDay);
            all = file.open(StoreFile::ReadPart, nullptr) && file.sync() && all;
        }
        return all;
    }
    // Only the records of those days are searched: each day is read from the earliest
    // length any of them recorded on.
    void plan(const JournalRecord& record)
    {
        Day& day = days[record.day];
        day.from = day.planned ? qMin(day.from, startOf(record, day)) : startOf(record, day);
        day.planned = true;
    }

private:
    struct Day {
        bool planned = false, read = false;
        dev_t device = 0;
        ino_t inode = 0;
        bool known = false;
        qint64 from = 0;
        QByteArray bytes;
        QSet<qint64> claimed;
    };
    qint64 startOf(const JournalRecord& record, Day& day)
    {
        if (!day.known) {
            struct stat st {};
            if (::stat(QFile::encodeName(record.day).constData(), &st) == 0) {
                day.device = st.st_dev;
                day.inode = st.st_ino;
            }
            day.known = true;
        }
        // The same file as then: the entry lies past what it held; another (a restore) is read whole.
        return quint64(day.device) == record.dayDevice && quint64(day.inode) == record.dayInode ? record.daySize : 0;
    }
    Day& dayOf(const JournalRecord& record)
    {
        Day& day = days[record.day];
        if (!day.read) {
            day.read = true;
            if (!day.planned)
                day.from = startOf(record, day);
            StoreFile file(record.day, StoreFile::AuditDay);
            if (file.open(StoreFile::ReadPart, nullptr)) {
                const qint64 size = file.size();
                if (size > day.from && !file.readAt(day.from, qMin(size, StoreFile::bound(StoreFile::AuditDay)) - day.from,
                                                    &day.bytes))
                    day.bytes.clear();
            }
        }
        return day;
    }
    bool claimIn(Day& day, const JournalRecord& record, const QByteArray& part)
    {
        qint64 from = qMax<qint64>(0, startOf(record, day) - day.from);
        while (from <= day.bytes.size()) {
            const int at = day.bytes.indexOf(part, int(from));
            if (at < 0)
                return false;
            // An entry begins there: at the start, or after an entry's empty line.
            const bool begins = at == 0 || (at >= 2 && day.bytes.at(at - 1) == '\n' && day.bytes.at(at - 2) == '\n');
            if (begins && !day.claimed.contains(at)) {
                day.claimed.insert(at);
                return true;
            }
            from = at + 1;
        }
        return false;
    }
    bool claimInSpool(const QString& path, const QByteArray& part)
    {
        if (!spoolRead) {
            spoolRead = true;
            if (!AuditSpool::isEmpty())
                spool = AuditSpool::entries();
        }
        for (int i = 0; i < spool.size(); ++i) {
            if (spoolClaimed.contains(i) || spool.at(i).bytes != part
                || QDir::cleanPath(spool.at(i).path) != QDir::cleanPath(path))
                continue;
            spoolClaimed.insert(i);
            return true;
        }
        return false;
    }

    QHash<QString, Day> days;
    bool spoolRead = false;
    QList<SpoolEntry> spool;
    QSet<int> spoolClaimed;
    QSet<QString> synced;
};

// The entries of a message by who, made now for today's day of the trail.
QList<QByteArray> entriesOf(RecordTrail& trail, const QDateTime& now, const QString& who, const QString& message)
{
    const QString day = trail.dayFile(now.date());
    return AuditEntry::makeParts(now, who, message, AuditSpool::kMaxEntryBytes - AuditSpool::keptSize(day, QByteArray()));
}

struct SettleState {
    qint64 lastCompactAt = 0;
};
SettleState& settleState()
{
    static SettleState s;
    return s;
}
}  // namespace

// ---- Locks ----

void RecordJournal::Locks::release()
{
    if (m_file && m_file->isOpen())
        for (const auto& range : qAsConst(m_ranges))
            setLock(m_file->get(), F_UNLCK, range.first, range.second);
    m_ranges.clear();
    m_file.reset();
}

// ---- records ----

QByteArray RecordJournal::encode(const JournalRecord& r)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kVersion << quint8(r.kind) << r.act << r.folder << r.who << r.when << r.message.toUtf8() << r.day
        << r.dayDevice << r.dayInode << r.daySize << quint32(r.entries.size());
    for (const QByteArray& entry : r.entries)
        out << entry;
    out << quint32(r.files.size());
    for (const JournalRecord::File& f : r.files)
        putFile(out, f);
    return bytes;
}

bool RecordJournal::decode(const QByteArray& bytes, JournalRecord* r)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint8 version = 0, kind = 0;
    quint32 entries = 0, files = 0;
    QByteArray message;
    in >> version >> kind >> r->act >> r->folder >> r->who >> r->when >> message >> r->day >> r->dayDevice
        >> r->dayInode >> r->daySize >> entries;
    if (in.status() != QDataStream::Ok || version != kVersion || kind < 1 || kind > 2 || r->act.size() != 16
        || r->daySize < 0 || entries > quint32(kRecordBound))
        return false;
    r->kind = JournalRecord::Kind(kind);
    r->message = QString::fromUtf8(message);
    for (quint32 i = 0; i < entries && in.status() == QDataStream::Ok; ++i) {
        QByteArray entry;
        in >> entry;
        r->entries << entry;
    }
    in >> files;
    if (in.status() != QDataStream::Ok || files > quint32(kFileBound))
        return false;
    for (quint32 i = 0; i < files; ++i) {
        JournalRecord::File f;
        if (!takeFile(in, &f))
            return false;
        r->files << f;
    }
    // The entries are whole entries of the trail, as the writer made them, every one.
    AuditEntry::Reader reader;
    for (const QByteArray& entry : qAsConst(r->entries))
        if (!reader.feed(entry))
            return false;
    return in.status() == QDataStream::Ok && in.atEnd() && reader.finish()
        && reader.entries() == qint64(r->entries.size()) && (r->kind == JournalRecord::Kind::Quiet || !r->entries.isEmpty());
}

bool RecordJournal::fits(const JournalRecord& record)
{
    return record.files.size() <= kFileBound && encode(record).size() <= kRecordBound;
}

bool RecordJournal::reachable() { return journalFile() != nullptr; }

QString RecordJournal::path() { return SpoolFolder::path() + QLatin1Char('/') + QLatin1String(kName); }

bool RecordJournal::append(const JournalRecord& record, Locks* locks, bool sync)
{
    const QByteArray payload = encode(record);
    // Nothing the reader would refuse.
    if (payload.size() > kRecordBound || record.files.size() > kFileBound)
        return false;
    const QByteArray bytes = framed(payload);
    std::shared_ptr<Descriptor::Held> file = locks->m_file ? locks->m_file : journalFile();
    if (!file || !file->isOpen())
        return false;
    const int fd = file->get();
    if (!takeAppend(fd))
        return false;
    struct stat st {};
    qint64 offset = -1;
    bool written = ::fstat(fd, &st) == 0 && (offset = st.st_size) >= 0 && offset <= kJournalBound - bytes.size()
        && setLock(fd, F_WRLCK, offset, bytes.size());
    bool locked = written;
    if (written) {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), offset + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        written = done == bytes.size();
        // No part of it stays for a reader to take as damaged.
        if (!written && ::ftruncate(fd, offset) != 0)
            qWarning("the record journal could not be cut back after a failed write");
    }
    letAppendGo(fd);
    if (written && sync && ::fdatasync(fd) != 0) {
        // Maybe not on the disk: the act goes no further, and says nothing if it comes back.
        JournalRecord quiet;
        quiet.kind = JournalRecord::Kind::Quiet;
        quiet.act = record.act;
        quiet.folder = record.folder;
        quiet.day = record.day;
        Locks none;
        none.m_file = file;
        append(quiet, &none, false);
        written = false;
    }
    if (!written) {
        if (locked)
            setLock(fd, F_UNLCK, offset, bytes.size());
        return false;
    }
    locks->m_file = file;
    locks->m_ranges.append({offset, bytes.size()});
    return true;
}

// ---- the settle ----

RecordJournal::Verdict RecordJournal::judge(const JournalRecord& record, QStringList* changed, QStringList* unchanged,
                                            QStringList* other)
{
    int done = 0, before = 0, others = 0;
    QStringList away;
    for (const JournalRecord::File& f : record.files) {
        switch (lookAt(f)) {
        case Holds::Change:
            ++done;
            *changed << f.path;
            break;
        case Holds::Before:
            ++before;
            *unchanged << f.path;
            break;
        case Holds::Other:
            ++others;
            *other << f.path;
            break;
        case Holds::Away:
            away << f.path;
            break;
        }
    }
    // Those that could not be looked at are named: the others are not known then.
    if (!away.isEmpty()) {
        *other = away;
        return Verdict::Away;
    }
    if (others > 0)
        return Verdict::Unknown;
    return before == 0 ? Verdict::Done : done == 0 ? Verdict::Cut : Verdict::Partly;
}

RecordJournal::Settled RecordJournal::settle(RecordTrail& trail, bool settleAway)
{
    Settled out;
    const QString folder = QDir::cleanPath(trail.trailFolder());
    // The version before kept an intent file for each act: taken once, and removed.
    RecordIntents::settle(trail, settleAway, &out);

    SpoolFolder spool(SpoolFolder::Levels::Found, SpoolFolder::Reuse::Anew);
    if (!spool.isOpen())
        return out;
    // An open of its own: the locks of this process's running acts are other than its.
    const Descriptor::Held journal = openIn(spool, false);
    if (!journal.isOpen())
        return out;
    const int fd = journal.get();
    // One settle at a time: another running now settles what this one would.
    if (!setLock(fd, F_WRLCK, kSettleByte, 1))
        return out;
    // Every record below this length was whole when it was taken: appends are made under
    // that lock, each in one write.
    if (!takeAppend(fd))
        return out;
    struct stat st {};
    const qint64 end = ::fstat(fd, &st) == 0 ? st.st_size : 0;
    letAppendGo(fd);

    QList<Found> found;
    QList<Damaged> damaged;
    read(fd, end, &found, &damaged);
    const bool anyLive = !isFree(fd, 0, end > 0 ? end : 1);

    // The acts, in the order their first records came, each with its last record.
    struct Act {
        QList<QPair<qint64, qint64>> ranges;
        JournalRecord last;
        bool quiet = false;
    };
    QList<QByteArray> order;
    QHash<QByteArray, Act> acts;
    for (const Found& f : qAsConst(found)) {
        if (!acts.contains(f.record.act))
            order << f.record.act;
        Act& act = acts[f.record.act];
        act.ranges.append({f.offset, f.length});
        if (f.record.kind == JournalRecord::Kind::Quiet)
            act.quiet = true;
        else
            act.last = f.record;
    }
    bool left = false;
    auto live = [&](const Act& act) {
        if (!anyLive)
            return false;
        for (const auto& range : act.ranges)
            if (!isFree(fd, range.first, range.second))
                return true;
        return false;
    };

    const QDateTime now = Clock::now();
    KeptEntries kept;
    struct Outcome {
        QList<QByteArray> entries;
        QString text;  // empty for the rest of an entry begun
        QString day;   // where the rest of an entry begun goes
        QList<JournalRecord::File> files;
    };
    QList<Outcome> outcomes;
    QList<QByteArray> waiting;
    for (const QByteArray& id : qAsConst(order)) {
        const Act& act = acts[id];
        if (act.quiet || act.last.act.isEmpty())
            continue;
        if (live(act) || QDir::cleanPath(act.last.folder) != folder) {
            // Running, or of another user folder: its trail takes it at a start there.
            left = true;
            ++out.waiting;
            continue;
        }
        kept.plan(act.last);
    }
    for (const QByteArray& id : qAsConst(order)) {
        const Act& act = acts[id];
        if (act.quiet || act.last.act.isEmpty() || live(act) || QDir::cleanPath(act.last.folder) != folder)
            continue;
        const JournalRecord& record = act.last;
        const QList<QByteArray> missing = kept.missing(record);
        if (missing.isEmpty())
            continue;
        if (missing.size() < record.entries.size()) {
            // Its entry's first parts were written: the rest follow as made.
            outcomes.append({missing, QString(), record.day, {}});
            continue;
        }
        QStringList changed, unchanged, other;
        const Verdict verdict = judge(record, &changed, &unchanged, &other);
        if (verdict == Verdict::Away && !settleAway && now.toMSecsSinceEpoch() - record.when < kAwayBoundMs) {
            left = true;
            ++out.waiting;
            continue;
        }
        const QString text = outcome(record, verdict, changed, unchanged, other);
        outcomes.append({entriesOf(trail, now, record.who, text), text, QString(), record.files});
    }
    // A damaged record: kept aside once, under a name of its bytes, and said then.
    for (const Damaged& d : qAsConst(damaged)) {
        if (!isFree(fd, d.offset, d.length)) {
            left = true;
            continue;
        }
        QByteArray bytes;
        if (!Descriptor::readAt(fd, d.offset, qMin<qint64>(d.length, kRecordBound + kHead + kTail), &bytes)) {
            left = true;
            continue;
        }
        const QString name = QLatin1String(kAsidePrefix) + QString::fromLatin1(ByteDigest::of(bytes).toHex().left(24));
        struct stat aside {};
        if (::fstatat(spool.fd, QFile::encodeName(name).constData(), &aside, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (!spool.writeNew(name, bytes)) {
            left = true;
            continue;
        }
        const QString asidePath = SpoolFolder::path() + QLatin1Char('/') + name;
        ++out.damaged;
        out.aside << asidePath;
        const QString text = QStringLiteral("Record journal: a damaged record of ") + QString::number(d.length) +
                             QStringLiteral(" bytes was kept aside in ") + asidePath +
                             QStringLiteral("; the act it held is not known");
        outcomes.append({entriesOf(trail, now, trail.actor(), text), QString(), QString(), {}});
    }

    // Written together, synced once; where the trail keeps none of them, every act waits.
    bool written = true;
    if (!outcomes.isEmpty()) {
        QHash<QString, QList<QByteArray>> byDay;
        QStringList days;
        for (const Outcome& o : qAsConst(outcomes)) {
            const QString day = o.day.isEmpty() ? trail.dayFile(now.date()) : o.day;
            if (!byDay.contains(day))
                days << day;
            byDay[day] += o.entries;
        }
        for (const QString& day : qAsConst(days))
            written = trail.writeEntries(day, byDay.value(day), now.toMSecsSinceEpoch(), true)
                          != RecordTrail::Kept::NotKept
                && written;
        if (written) {
            for (const Outcome& o : qAsConst(outcomes)) {
                if (!o.text.isEmpty())
                    out.said << o.text;
                // The act is over: a draft its placing left beside its file (cut before the
                // rename, whatever the name holds now) goes; a placed one is gone already.
                for (const JournalRecord::File& f : o.files)
                    if (f.kind == JournalRecord::File::Placed && !f.draft.isEmpty())
                        LeftDrafts::removeDraft(PathWalk::split(f.path).folder, f.draft);
            }
        } else {
            left = true;
            out.damaged = 0;
            out.aside.clear();
        }
    }
    // The entries found are on the disk before the journal forgets their acts.
    if (!kept.syncDays())
        left = true;
    if (!left && end > 0) {
        // Emptied only while nothing came since and no act locks a record.
        if (takeAppend(fd)) {
            struct stat now {};
            if (::fstat(fd, &now) == 0 && now.st_size == end && isFree(fd, 0, kAppendByte) && ::ftruncate(fd, 0) == 0)
                ::fdatasync(fd);
            letAppendGo(fd);
        }
    }
    return out;
}

void RecordJournal::compactPast(RecordTrail& trail, qint64 size)
{
    // The journal this process appends to, looked at by its descriptor: short, nothing to
    // do (one that took its name since is looked at once an act opens it).
    {
        Open& o = opened();
        QMutexLocker lock(&o.mutex);
        struct stat st {};
        if (o.file && o.file->isOpen() && ::fstat(o.file->get(), &st) == 0 && st.st_size <= size)
            return;
    }
    SpoolFolder spool(SpoolFolder::Levels::Found, SpoolFolder::Reuse::Anew);
    struct stat st {};
    if (!spool.isOpen() || ::fstatat(spool.fd, kName, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_size <= size)
        return;
    // Tried again once it grew as much again: an act running elsewhere keeps it long.
    SettleState& s = settleState();
    if (s.lastCompactAt > 0 && st.st_size < s.lastCompactAt + size)
        return;
    s.lastCompactAt = st.st_size;
    settle(trail);
    if (::fstatat(spool.fd, kName, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_size <= size)
        s.lastCompactAt = 0;
}

QString RecordJournal::notice(const Settled& settled)
{
    QStringList said;
    if (!settled.said.isEmpty())
        said << tr("Changes of records cut by the end of the program before their entries were written: %1. The "
                   "audit trail now says how each ended.")
                    .arg(settled.said.size());
    if (settled.damaged > 0)
        said << tr("Damaged records of the record journal were kept aside in %1: the audit trail names them.")
                    .arg(QDir::toNativeSeparators(settled.aside.join(QStringLiteral(", "))));
    return said.join(QLatin1Char('\n'));
}
