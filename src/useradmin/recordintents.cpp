/*
 * Settles the record intents left beside the spool folder by processes that no longer hold them.
 * Each file is locked and decoded, then what its targets hold on disk now is compared with what
 * the intent noted, and the findings become one verdict, said in audit entries. The entries of all
 * intents go to the trail in one write, and the settled files are removed only after the trail has
 * kept them. A file that cannot be decoded is renamed aside and reported in the same write.
 */
#include "recordintents.h"

#include "auditentry.h"
#include "auditspool.h"
#include "bytedigest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "doorsteps.h"
#include "inputfile.h"
#include "spoolfolder.h"
#include "uncachedfile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint32 kMagic = 0x52494e31;  // "RIN1"
const char kPrefix[] = "record-intent-";
const char kEnding[] = ".dat";
// Does not begin with kPrefix, so a file set aside is not picked up again by the next settle.
const char kAside[] = "damaged-record-intent-";
constexpr qint64 kIntentBound = 4 * 1024 * 1024;
constexpr qint64 kVolumeBound = 64 * 1024 * 1024;

// An intent as the version before wrote it.
struct Intent {
    // device and inode tell the file's identity for kinds 1 and 4, digest and before tell content
    // over size bytes. before is compared for kind 2 alone, and offset places the bytes of kind 3.
    struct Target {
        quint8 kind = 0;  // 1 placed, 2 written over a volume file's start, 3 appended, 4 a store replaced
        QString path;
        quint64 device = 0, inode = 0;
        qint64 offset = 0, size = 0;
        QByteArray digest, before;
    };
    QString folder, who, entry;
    qint64 when = 0;
    QList<Target> targets;
};

bool plainText(const QString& text) { return CUserAdmin::AuditSafe(text) == text; }

bool decode(const QByteArray& bytes, Intent* intent)
{
    QDataStream in(bytes);
    // The layout of a QDataStream depends on this version: another one could misread the files
    // already on disk.
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0, count = 0;
    in >> magic >> intent->folder >> intent->who >> intent->when >> intent->entry >> count;
    // The count is bounded before the loop, so a damaged one cannot make it run on.
    if (in.status() != QDataStream::Ok || magic != kMagic || count > 1024)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        Intent::Target t;
        in >> t.kind >> t.path >> t.device >> t.inode >> t.offset >> t.size >> t.digest >> t.before;
        // Negative values are refused first, so the subtraction cannot overflow, and offset + size
        // of an accepted target stays within half the qint64 range.
        if (in.status() != QDataStream::Ok || t.kind < 1 || t.kind > 4 || t.offset < 0 || t.size < 0
            || t.offset > std::numeric_limits<qint64>::max() / 2 - t.size || !QDir::isAbsolutePath(t.path))
            return false;
        intent->targets.append(t);
    }
    // No checksum was kept: what no act of the program could have written is none.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(intent->when);
    // Bytes left over after the last target make the file unreadable too. The time may be up to a
    // day (86,400,000 ms) ahead of the clock, which leaves room for a clock set back since.
    return in.status() == QDataStream::Ok && in.atEnd() && when.isValid() && when.date().year() >= 2000
        && intent->when <= Clock::now().toMSecsSinceEpoch() + qint64(86400) * 1000 && plainText(intent->entry)
        && plainText(intent->who) && QDir::isAbsolutePath(intent->folder);
}

// What a target shows now: the act's result, the state before it, neither of the two, or nothing
// that can be read at present.
enum class Holds { Change, Before, Other, Away };

Holds lookAt(const Intent::Target& t)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(t.path);
    // lstat does not follow a link, so a link put at the path is judged by its own inode and not
    // by its target's.
    const bool there = ::lstat(native.constData(), &st) == 0;
    const bool same = there && quint64(st.st_dev) == t.device && quint64(st.st_ino) == t.inode;
    switch (t.kind) {
    case 1:
        // The very file the act placed; anything else there is not known.
        return same ? Holds::Change : Holds::Other;
    case 4:
        // The noted inode is that of the store before the act, 0 where there was none. Finding it
        // unchanged proves that nothing was replaced; a different file there cannot be shown to be
        // the act's, so this kind does not answer Change.
        return same || (!there && t.inode == 0) ? Holds::Before : Holds::Other;
    case 2: {
        QByteArray bytes;
        if (!there || !UncachedFile::read(t.path, &bytes, kVolumeBound))
            return Holds::Away;
        // The digest below reads size bytes, so a shorter file must be turned away first.
        if (bytes.size() < t.size)
            return Holds::Other;
        const QByteArray now = ByteDigest::of(bytes.constData(), t.size);
        return now == t.digest ? Holds::Change : now == t.before ? Holds::Before : Holds::Other;
    }
    case 3: {
        if (!there)
            return Holds::Before;
        // With offset 1000 and size 200, a file of 1000 bytes or fewer got nothing appended, one
        // of 1150 holds an incomplete piece (Other), and from 1200 on the digest of bytes 1000 to
        // 1199 decides.
        if (st.st_size <= t.offset)
            return Holds::Before;
        if (st.st_size - t.offset < t.size)
            return Holds::Other;
        // Read through the door of a file the program reads back, within its bound.
        QByteArray bytes;
        if (!InputFile::read(t.path, InputFile::ProductionLog, kVolumeBound, &bytes) || bytes.size() - t.offset < t.size)
            return Holds::Other;
        return ByteDigest::of(bytes.constData() + t.offset, t.size) == t.digest ? Holds::Change : Holds::Before;
    }
    }
    // Not reached for a decoded target, as decode refuses kinds outside 1 to 4.
    return Holds::Other;
}

// The folder above the spool's, as the spool's walk reached it: this account's, where
// no one else gives names.
Descriptor::Held intentsFolder()
{
    SpoolFolder spool(SpoolFolder::Levels::Found, SpoolFolder::Reuse::Anew);
    if (!spool.isOpen())
        return Descriptor::Held();
    // Opened from the spool's own descriptor, so the path is not walked a second time and cannot
    // lead elsewhere meanwhile.
    Descriptor::Held up(::openat(spool.fd, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!up.isOpen() || ::fstat(up.get(), &st) != 0 || st.st_uid != ::geteuid() || !DoorSteps::namesAreOurs(st))
        return Descriptor::Held();
    return up;
}
}  // namespace

// waiting is counted as the files are gone through; said, damaged and aside are filled in only
// once the trail has kept the entries. A return before that leaves the intents in place for a
// later call.
void RecordIntents::settle(RecordTrail& trail, bool settleAway, RecordVerdict::Settled* settled)
{
    const Descriptor::Held dir = intentsFolder();
    if (!dir.isOpen())
        return;
    struct stat home {};
    ::fstat(dir.get(), &home);
    QList<QByteArray> names;
    for (const QByteArray& name : DoorSteps::names(dir.get()))
        if (name.startsWith(kPrefix) && name.endsWith(kEnding))
            names << name;
    if (names.isEmpty())
        return;
    std::sort(names.begin(), names.end());
    const QDateTime now = Clock::now();
    const QString day = trail.dayFile(now.date());
    const QString folder = QDir::cleanPath(trail.trailFolder());
    // The bytes left for one entry: the spool's limit less what an empty entry of this day's file
    // takes.
    const qint64 bound = AuditSpool::kMaxEntryBytes - AuditSpool::keptSize(day, QByteArray());
    QList<QByteArray> entries;
    QStringList said;
    // Each taken one is held flocked until it is removed.
    QList<QPair<QByteArray, std::shared_ptr<Descriptor::Held>>> taken;
    QList<QByteArray> aside;
    for (const QByteArray& name : qAsConst(names)) {
        // O_NONBLOCK keeps the open from hanging on a pipe placed at the name, and O_NOFOLLOW
        // refuses a link.
        auto file = std::make_shared<Descriptor::Held>(
            ::openat(dir.get(), name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        if (!file->isOpen() || ::fstat(file->get(), &st) != 0 || !DoorSteps::plainOf(st, home, DoorSteps::Owner::User))
            continue;
        // Its process runs while it holds the file, or (the version before that) the lock
        // file beside it.
        if (::flock(file->get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        const QByteArray lockName = name + ".lock";
        Descriptor::Held lock(::openat(dir.get(), lockName.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (lock.isOpen() && ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        struct stat still {};
        // Still the file at the name: one that took it meanwhile is another's.
        if (::fstatat(dir.get(), name.constData(), &still, AT_SYMLINK_NOFOLLOW) != 0 || still.st_ino != st.st_ino
            || still.st_dev != st.st_dev)
            continue;
        QByteArray bytes;
        Intent intent;
        if (st.st_size > kIntentBound || !Descriptor::readUpTo(file->get(), 0, kIntentBound, &bytes)
            || !decode(bytes, &intent)) {
            aside << name;
            continue;
        }
        // An intent made for another trail folder is left untouched, since its entry does not
        // belong in this trail.
        if (QDir::cleanPath(intent.folder) != folder) {
            ++settled->waiting;
            continue;
        }
        JournalRecord record;
        record.who = intent.who;
        record.when = intent.when;
        record.message = intent.entry;
        QStringList changed, unchanged, other, paths, away;
        for (const Intent::Target& t : qAsConst(intent.targets)) {
            if (!paths.contains(t.path))
                paths << t.path;
            switch (lookAt(t)) {
            case Holds::Change: changed << t.path; break;
            case Holds::Before: unchanged << t.path; break;
            case Holds::Other: other << t.path; break;
            case Holds::Away: away << t.path; break;
            }
        }
        if (record.message.isEmpty())
            record.message = QStringLiteral("Save file: ") + paths.join(QStringLiteral("; "));
        // Away outranks the rest, so the outcome names the paths that could not be reached in
        // place of the unknown ones.
        if (!away.isEmpty())
            other = away;
        // The first case that holds wins. Two targets changed and one unchanged give Partly; one
        // more that is Other makes the whole Unknown.
        const RecordVerdict::Verdict verdict = !away.isEmpty()    ? RecordVerdict::Verdict::Away
                                             : !other.isEmpty()   ? RecordVerdict::Verdict::Unknown
                                             : unchanged.isEmpty() ? RecordVerdict::Verdict::Done
                                             : changed.isEmpty()   ? RecordVerdict::Verdict::Cut
                                                                   : RecordVerdict::Verdict::Partly;
        // A volume may come back, so the intent waits until it is kAwayBoundMs old, unless the
        // caller asks to settle it now.
        if (verdict == RecordVerdict::Verdict::Away && !settleAway
            && now.toMSecsSinceEpoch() - intent.when < RecordVerdict::kAwayBoundMs) {
            ++settled->waiting;
            continue;
        }
        const QString text = RecordVerdict::outcome(record, verdict, changed, unchanged, other);
        entries += AuditEntry::makeParts(now, intent.who, text, bound);
        said << text;
        // Sharing the descriptor keeps the lock past this round of the loop, so no other process
        // settles the same intent before it is removed.
        taken.append({name, file});
    }
    QStringList asidePaths;
    for (const QByteArray& name : qAsConst(aside)) {
        // "record-intent-7.dat" becomes "damaged-record-intent-7.dat": the 14 characters of the
        // prefix are cut and the new one put before the rest.
        const QByteArray to = kAside + name.mid(int(qstrlen(kPrefix)));
        // A file that cannot be renamed keeps its name and is not reported, so a later call tries
        // it again.
        if (::renameat(dir.get(), name.constData(), dir.get(), to.constData()) != 0)
            continue;
        const QString path = SpoolFolder::parentPath() + QLatin1Char('/') + QFile::decodeName(to);
        asidePaths << path;
        entries += AuditEntry::makeParts(
            now, trail.actor(),
            QStringLiteral("Record intent of an earlier version that could not be read: kept aside in ") + path, bound);
    }
    if (entries.isEmpty())
        return;
    // The write must come before the removal: a stop between the two leads to an intent said
    // twice, the other order to one lost.
    if (trail.writeEntries(day, entries, now.toMSecsSinceEpoch(), true) == RecordTrail::Kept::NotKept)
        return;
    for (const auto& t : qAsConst(taken)) {
        ::unlinkat(dir.get(), t.first.constData(), 0);
        ::unlinkat(dir.get(), (t.first + ".lock").constData(), 0);
    }
    // Makes the removals and renames in the folder last through a power cut.
    DoorSteps::syncFolder(dir.get());
    settled->said += said;
    settled->damaged += asidePaths.size();
    settled->aside += asidePaths;
}
