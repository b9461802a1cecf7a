#include "cuseradmin.h"

#include "auditentry.h"
#include "auditspool.h"
#include "spoolindex.h"
#include "spoolloss.h"
#include "spoolmarks.h"
#include "auditfollower.h"
#include "audittext.h"
#include "clock.h"
#include "namefold.h"
#include "storefile.h"
#include "storefolder.h"

#include <QDataStream>
#include <algorithm>
#include <memory>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <sys/stat.h>

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    // Joined, never formatted: a folder name may hold "%1".
    return userFolder + QStringLiteral("/.QuelvoManagerAudit-") + day.toString(QStringLiteral("yyMMdd")) +
           QStringLiteral(".txt");
}

QString CUserAdmin::AuditSafe(const QString& text) { return AuditEntry::safe(text); }

bool CUserAdmin::AddMessageInAuditTrail(const QString& message) { return AddMessageInAuditTrailAs(loggedUser, message); }

bool CUserAdmin::AddMessageInAuditTrailAs(int user, const QString& message)
{
    return AddMessageInAuditTrailBy(AuditUserName(user), message);
}

bool CUserAdmin::AddMessageInAuditTrailBy(const QString& who, const QString& message)
{
    // Day of the file and time of the header come from one reading of the clock.
    const QDateTime now = Clock::now();
    const QString path = AuditFilePath(now.date());
    // Each entry within what the spool holds of one, so that a day that refuses it has
    // it held whole: a message too long for one goes in parts, in order.
    const qint64 bound = AuditSpool::kMaxEntryBytes - AuditSpool::keptSize(path, QByteArray());
    bool added = true;
    for (const QByteArray& bytes : AuditEntry::makeParts(now, who, message, bound))
        added = AddEntry(PendingEntry{path, bytes, now.toMSecsSinceEpoch()}) && added;
    return added;
}

CUserAdmin::PendingEntry CUserAdmin::MakeEntry(const QString& who, const QString& message) const
{
    // Day of the file and time of the header come from one reading of the clock.
    const QDateTime now = Clock::now();
    // Every entry passes here: whatever its message or the user's name holds, it is one entry.
    PendingEntry entry{AuditFilePath(now.date()), AuditEntry::make(now, who, message)};
    entry.time = now.toMSecsSinceEpoch();
    return entry;
}

bool CUserAdmin::AddEntry(const PendingEntry& entry)
{
    // Behind entries of its day still waiting, in order; a day that refuses its entries
    // holds back no other.
    bool clear = false;
    Replay(0, FailingDays::Quiet, entry.path, &clear);
    if (clear && WriteEntry(entry)) {
        WriteLossNote(entry.path);
        return true;
    }
    HoldAudit(entry);
    emit AuditTrailFailed(entry.path);
    return false;
}

bool CUserAdmin::WriteEntry(const PendingEntry& entry, StoreFile::Durability durability)
{
    // Under the lock beside the day file, so that no other window's entry lands inside
    // this one or is cut back with it. A folder that takes no lock file may still take
    // the entry. Another party holding it longer than an act may take gets the entry
    // held, not the window.
    // The folder walked once: the lock and the append work in it.
    StoreFolder folder;
    if (folder.open(entry.path)) {
        StoreLock lock(folder, StoreLock::kPersonWaitMs);
        if (!lock.isLocked() && !lock.unavailable())
            return false;
        // One write, taken back when it fails: the next attempt writes the entry whole.
        // A new day's file is its owner's alone from the start. On the disk before the
        // act's intent, which a power cut would outlast, is dropped.
        return StoreFile::appendIn(folder, entry.bytes, UsersFileMode(), durability);
    }
    // Refused or away: said as the lock and the append say it.
    StoreLock lock(entry.path, StoreLock::kPersonWaitMs);
    if (!lock.isLocked() && !lock.unavailable())
        return false;
    return StoreFile::append(entry.path, entry.bytes, UsersFileMode(), durability);
}

RecordTrail::Kept CUserAdmin::writeEntries(const QString& day, const QList<QByteArray>& entries, qint64 time,
                                           bool durable)
{
    if (entries.isEmpty())
        return Kept::Written;
    // Behind the entries of its day still waiting, in order, in one write.
    bool clear = false;
    Replay(0, FailingDays::Quiet, day, &clear);
    QByteArray all;
    for (const QByteArray& e : entries)
        all += e;
    if (clear && WriteEntry(PendingEntry{day, all, time}, durable ? StoreFile::Durable : StoreFile::Cached)) {
        WriteLossNote(day);
        return Kept::Written;
    }
    // Held in the spool behind what this window holds already; what the spool does not
    // take of them is taken back (the caller keeps it), unless a part went before.
    for (const QByteArray& e : entries)
        unkeptAudit.append(PendingEntry{day, e, time});
    SpoolUnkept();
    // They are the last: the spool takes them in order, after all before them.
    const bool none = unkeptAudit.size() >= entries.size();
    if (none) {
        for (int i = 0; i < entries.size(); ++i)
            unkeptAudit.removeLast();
        NoteLosses();
    }
    NoteHeldCount();
    emit AuditTrailFailed(day);
    return none ? Kept::NotKept : Kept::Held;
}

QString CUserAdmin::OwnAuditPath(const QString& path) const
{
    return userFolder + QLatin1Char('/') + QFileInfo(path).fileName();
}

struct CUserAdmin::OpenDay {
    QString path;
    std::unique_ptr<StoreLock> lock;
    std::unique_ptr<StoreFile> file;
    void close()
    {
        file.reset();
        lock.reset();
        path.clear();
    }
};

bool CUserAdmin::ReplayEntry(const SpoolEntry& entry, OpenDay* open)
{
    // Written into this folder's day file of that name: the entry may name the folder by
    // another spelling (a link, a path typed otherwise).
    const QString path = OwnAuditPath(entry.path);
    OpenDay own;
    OpenDay& kept = open ? *open : own;
    // The entries of one day that follow each other in a pass take its lock and its file
    // once: the pass is short (a few entries, a bounded time), so no window waits long.
    if (kept.path != path || !kept.file) {
        kept.close();
        // Tried again from the event loop: a day another party holds waits for a later pass.
        auto lock = std::make_unique<StoreLock>(path, kReplayLockWaitMs);
        if (!lock->isLocked() && !lock->unavailable())
            return false;
        auto file = std::make_unique<StoreFile>(path);
        if (!file->open(StoreFile::Append, nullptr, UsersFileMode()))
            return false;
        kept.path = path;
        kept.lock = std::move(lock);
        kept.file = std::move(file);
    }
    StoreFile& day = *kept.file;
    // A failure leaves nothing open for the next entry.
    auto failed = [&kept] {
        kept.close();
        return false;
    };
    const qint64 size = day.size();
    if (entry.offset >= 0 && qint64(day.device()) == entry.device && qint64(day.inode()) == entry.inode
        && size > entry.offset) {
        // A write of it begun before: whole there, it was written and only its removal
        // from the spool was cut off; a part of it alone at the end is taken back.
        StoreFile reader(path);
        QByteArray there;
        const qint64 length = qMin(size - entry.offset, qint64(entry.bytes.size()));
        if (reader.open(StoreFile::ReadPart, nullptr) && reader.readAt(entry.offset, length, &there)) {
            // Synced first: the write may have ended before its own sync.
            if (there == entry.bytes) {
                if (!day.sync())
                    return failed();
                AuditSpool::remove(entry);
                return true;
            }
            if (size < entry.offset + entry.bytes.size() && entry.bytes.startsWith(there) && !day.truncate(entry.offset))
                return failed();
        }
    }
    SpoolEntry begun = entry;
    begun.device = qint64(day.device());
    begun.inode = qint64(day.inode());
    begun.offset = day.size();
    if (begun.offset < 0 || !SpoolMarks::mark(&begun))
        return failed();
    // On the disk before its spool entry is removed.
    if (!day.write(entry.bytes, StoreFile::Durable)) {
        // Taken back: not begun for any version.
        SpoolMarks::unmark(&begun);
        return failed();
    }
    // Removed once written; should the removal fail, the mark keeps it from being written again.
    AuditSpool::remove(begun);
    return true;
}

void CUserAdmin::HoldAudit(const PendingEntry& entry)
{
    unkeptAudit.append(entry);
    SpoolUnkept();
    NoteHeldCount();
}

bool CUserAdmin::SpoolUnkept()
{
    // No replay is waited for: a hold waits only for another window's hold.
    while (!unkeptAudit.isEmpty()) {
        if (!AuditSpool::hold(unkeptAudit.first().path, unkeptAudit.first().bytes)) {
            NoteLosses();
            return false;
        }
        // Kept after all: no more a loss.
        unkeptAudit.removeFirst();
    }
    NoteLosses();
    return true;
}

namespace {
// How many entries, the time of the first made and of the last.
void spanOf(const QList<CUserAdmin::PendingEntry>& entries, qint64 span[3])
{
    qint64 first = 0, last = 0;
    for (const CUserAdmin::PendingEntry& e : entries) {
        const qint64 time = e.time ? e.time : Clock::now().toMSecsSinceEpoch();
        first = first && first < time ? first : time;
        last = qMax(last, time);
    }
    span[0] = entries.size();
    span[1] = first;
    span[2] = last;
}
}  // namespace

void CUserAdmin::NoteLosses()
{
    // Marked where the next start finds it, a kill or a power cut notwithstanding; the
    // mark is this window's, and only what it holds now.
    qint64 span[3];
    spanOf(unkeptAudit, span);
    if (std::equal(span, span + 3, markedUnkept))
        return;
    if (SpoolLoss::noteUnkept(auditHolder, span[0], span[1], span[2]))
        std::copy(span, span + 3, markedUnkept);
}

void CUserAdmin::NoteUnkeptLost()
{
    // The window ends with entries it could not keep: lost now.
    if (unkeptAudit.isEmpty() && markedUnkept[0] == 0)
        return;
    qint64 span[3];
    spanOf(unkeptAudit, span);
    if (SpoolLoss::noteLoss(auditHolder, span[0], span[1], span[2]))
        std::fill(markedUnkept, markedUnkept + 3, 0);
}

void CUserAdmin::WriteLossNote(const QString& path)
{
    // Only what holders that are gone held, and what was counted lost: what a window
    // still holds may yet be written.
    SpoolLoss::takeLoss([this, &path](qint64 count, qint64 first, qint64 last) {
        const auto shown = [](qint64 ms) {
            return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        };
        const QDateTime now = Clock::now();
        const QString text =
            tr("%1 audit entries could not be kept between %2 and %3").arg(count).arg(shown(first), shown(last));
        return WriteEntry(PendingEntry{path, AuditEntry::make(now, QString(), text)});
    });
}

void CUserAdmin::NoteHeldCount()
{
    const int held = SpoolIndex::instance().count() + unkeptAudit.size();
    if (held != heldAuditCount) {
        heldAuditCount = held;
        emit AuditHeldChanged(held);
    }
}

bool CUserAdmin::FlushAudit(int budgetMs) { return Replay(budgetMs, FailingDays::Said); }

void CUserAdmin::AuditTick()
{
    // An empty spool costs a look at its folder; an unchanged one what the last try
    // found, until its pause is over.
    quint64 generation = 0;
    const int waiting = SpoolIndex::instance().countAndGeneration(&generation);
    if (unkeptAudit.isEmpty() && waiting == 0) {
        replayPauseMs = 0;
        triedAll = true;
        triedGeneration = generation;
        // The marks of a drain are emptied once its written entries are removed.
        SpoolMarks::emptyOldFile();
        return;
    }
    if (generation == triedGeneration && unkeptAudit.isEmpty()
        && (triedAll || (replayPause.isValid() && replayPause.elapsed() < replayPauseMs)))
        return;
    Replay(0, FailingDays::Said);
}

// A replay's walk through the spool: the day files that refused an entry now (their
// later entries wait behind it, entries of other days go on), the days passed over as
// the entries name them (other folders' days, and the days refused now), the last day
// file written and how the walk ended.
struct CUserAdmin::ReplayWalk {
    QSet<QString> refused;
    QSet<QString> passed;
    QString written;
    WalkEnd end = WalkEnd::Scanned;
};

bool CUserAdmin::Replay(int budgetMs, FailingDays failing, const QString& day, bool* dayClear)
{
    if (dayClear)
        *dayClear = false;
    // Entries the spool could not take before go into it first, behind those it holds.
    if (!unkeptAudit.isEmpty())
        SpoolUnkept();
    if (++flushCount % 64 == 0) {
        ForgetOtherFolders();
        AuditSpool::removeStaleDrafts();
    }
    ReplayWalk walk = WalkSpool(budgetMs);
    const bool progressed = !walk.written.isEmpty();
    if (progressed)
        WriteLossNote(walk.written);
    const bool scanned = walk.end == WalkEnd::Scanned;
    if (scanned)
        WriteUnkept(&walk.refused);
    if (failing == FailingDays::Said)
        SayFailingDays(walk.refused);
    const bool done = scanned && walk.refused.isEmpty() && unkeptAudit.isEmpty();
    if (dayClear)
        *dayClear = scanned && !walk.refused.contains(day);
    // Cut short after some went: the rest follows from the event loop.
    if (!scanned && progressed)
        ReplayRestLater();
    NoteReplayTried(scanned && walk.refused.isEmpty(), done || progressed);
    NoteHeldCount();
    return done;
}

void CUserAdmin::ForgetOtherFolders()
{
    // Entries of other folders are looked at again now and then: a folder that was
    // away may be this one by another name once it is back.
    for (auto it = dayVerdicts.begin(); it != dayVerdicts.end();)
        it = it.value().isEmpty() ? dayVerdicts.erase(it) : std::next(it);
}

CUserAdmin::ReplayWalk CUserAdmin::WalkSpool(int budgetMs)
{
    QElapsedTimer spent;
    spent.start();
    ReplayWalk walk;
    for (auto it = dayVerdicts.cbegin(); it != dayVerdicts.cend(); ++it)
        if (it.value().isEmpty())
            walk.passed.insert(it.key());
    if (AuditSpool::isEmpty())
        return walk;
    for (int pass = 0; pass < 8; ++pass) {
        walk.end = ReplayBatch(&walk);
        if (walk.end != WalkEnd::Cut || spent.elapsed() >= budgetMs)
            break;
    }
    return walk;
}

CUserAdmin::WalkEnd CUserAdmin::ReplayBatch(ReplayWalk* walk)
{
    // A few entries at a time under the lock, so that no window waits for a whole
    // replay; where another window replays now, it writes these in their order.
    SpoolMarks::Lock lock(kReplayLockWaitMs);
    if (!lock.isLocked())
        return WalkEnd::Stopped;
    // Closed at the batch's end, before the spool's lock.
    OpenDay open;
    QElapsedTimer batch;
    batch.start();
    int tried = 0;
    QString after;
    for (;;) {
        // The walk costs the entries it gives: those of the days passed over (however
        // many wait there) and files that are no entry are left out.
        const QStringList chunk = SpoolIndex::instance().namesAfter(after, 64, walk->passed);
        if (chunk.isEmpty())
            return WalkEnd::Scanned;
        for (const QString& name : chunk) {
            if (tried >= kReplayBatch || batch.elapsed() >= kReplayBatchMs)
                return WalkEnd::Cut;
            SpoolEntry e;
            const AuditSpool::Status status = AuditSpool::read(name, &e);
            // Its day is unknown: no later entry goes before it.
            if (status == AuditSpool::NotNow)
                return WalkEnd::Stopped;
            after = name;
            if (status != AuditSpool::Read)
                continue;
            const QString path = ReplayDayFile(e.path);
            // The first entry waiting for a day is tried, and only it, until its day
            // file takes it.
            bool passOver = path.isEmpty() || walk->refused.contains(path);
            if (!passOver) {
                ++tried;
                passOver = !ReplayEntry(e, &open);
                if (passOver)
                    walk->refused.insert(path);
            }
            if (passOver) {
                // The rest of that day is passed over from here on.
                walk->passed.insert(e.path);
                break;
            }
            saidFailing.remove(path);
            walk->written = path;
        }
    }
}

QString CUserAdmin::ReplayDayFile(const QString& path)
{
    // The spool is replayed only into this folder's day files; an entry naming any
    // other (another shared folder's, or a spool edited by hand) is kept.
    auto verdict = dayVerdicts.constFind(path);
    if (verdict == dayVerdicts.constEnd())
        verdict = dayVerdicts.insert(path, IsAuditFilePath(path) ? OwnAuditPath(path) : QString());
    return verdict.value();
}

void CUserAdmin::WriteUnkept(QSet<QString>* refused)
{
    // What neither the spool nor the day file took so far is written straight away,
    // where its day has no entry waiting.
    for (int i = 0; i < unkeptAudit.size();) {
        const PendingEntry& e = unkeptAudit.at(i);
        if (refused->contains(e.path)) {
            ++i;
            continue;
        }
        if (!WriteEntry(e)) {
            refused->insert(e.path);
            ++i;
            continue;
        }
        // Written after all: no more a loss.
        const QString path = e.path;
        unkeptAudit.removeAt(i);
        NoteLosses();
        WriteLossNote(path);
    }
}

void CUserAdmin::SayFailingDays(const QSet<QString>& refused)
{
    for (const QString& path : refused)
        if (!saidFailing.contains(path)) {
            saidFailing.insert(path);
            emit AuditTrailFailed(path);
        }
}

void CUserAdmin::ReplayRestLater()
{
    // A batch at a time, the window answering in between.
    if (replayPending)
        return;
    replayPending = true;
    QTimer::singleShot(0, this, [this] {
        replayPending = false;
        FlushAudit();
    });
}

void CUserAdmin::NoteReplayTried(bool all, bool went)
{
    // The timer tries again when the spool changed, or after a pause that grows while
    // nothing goes.
    triedGeneration = AuditSpool::generation();
    triedAll = all;
    if (went)
        replayPauseMs = 0;
    else
        replayPauseMs = qBound(1000, replayPauseMs * 2, kReplayPauseMaxMs);
    replayPause.start();
}

bool CUserAdmin::KeepAudit()
{
    FlushAudit();
    const bool kept = SpoolUnkept();
    NoteHeldCount();
    return kept;
}

int CUserAdmin::PendingAuditCount() const
{
    int count = unkeptAudit.size();
    for (const SpoolEntry& e : AuditSpool::entries())
        count += IsAuditFilePath(e.path) ? 1 : 0;
    return count;
}

int CUserAdmin::HeldAuditCount() const
{
    int count = 0;
    for (const SpoolEntry& e : AuditSpool::entries())
        count += IsAuditFilePath(e.path) ? 0 : 1;
    return count;
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    // As the view reads it: a day past the bound a day is read whole within shows its
    // last part, from the first entry that begins there.
    AuditFollower follower;
    QString text;
    follower.Read(AuditFilePath(day), &text);
    return text;
}

bool CUserAdmin::IsAuditFilePath(const QString& path) const
{
    static const QRegularExpression name(QStringLiteral("^\\.QuelvoManagerAudit-(\\d{6})\\.txt$"));
    const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
    // The days AuditFilePath names: two digits of a year of this century.
    const QString digits = match.captured(1);
    if (!match.hasMatch()
        || !QDate(2000 + digits.leftRef(2).toInt(), digits.midRef(2, 2).toInt(), digits.midRef(4, 2).toInt()).isValid())
        return false;
    // The folder is this one when it is spelled the same, or when it is the same folder
    // however spelled (a link on the way, a path typed otherwise).
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    if (folder == QDir::cleanPath(QFileInfo(userFolder).absoluteFilePath()))
        return true;
    struct stat theirs {}, ours {};
    return ::stat(QFile::encodeName(folder).constData(), &theirs) == 0
        && ::stat(QFile::encodeName(userFolder).constData(), &ours) == 0 && S_ISDIR(ours.st_mode)
        && theirs.st_dev == ours.st_dev && theirs.st_ino == ours.st_ino;
}

void CUserAdmin::TakeLegacySpool()
{
    // A count, then the day file and the bytes of each entry.
    const QString legacy = LocalFolder() + QStringLiteral("/.audit-pending.dat");
    const QFileInfo info(legacy);
    if (!info.exists() && !info.isSymLink())
        return;
    StoreLock legacyLock(legacy);
    QByteArray bytes;
    if (!legacyLock.isLocked() || !StoreFile::read(legacy, &bytes))
        return;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PendingEntry e;
        in >> e.path >> e.bytes;
        if (in.status() != QDataStream::Ok)
            break;
        if (!AuditSpool::hold(e.path, e.bytes))
            return;
    }
    StoreFile::remove(legacy);
}
