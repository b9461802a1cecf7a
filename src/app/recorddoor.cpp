#include "recorddoor.h"

#include "accountname.h"
#include "auditentry.h"
#include "auditspool.h"
#include "clock.h"
#include "loggerfiles.h"
#include "storefile.h"
#include "uncachedfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <list>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The journal is emptied once it passes this, when no act runs.
constexpr qint64 kCompactPast = 1 << 20;
// The largest logger volume file read for what a write replaces.
constexpr qint64 kVolumeBound = 64 * 1024 * 1024;

// An entry that neither its day nor the spool took: its record stays locked until it is
// written, so that no settle writes it meanwhile.
struct Waiting {
    RecordJournal::Locks locks;
    QString day;
    QList<QByteArray> entries;
    qint64 time = 0;
};

struct DoorState {
    RecordTrail* trail = nullptr;
    QList<RecordDoor::Act*> open;
    int aside = 0;
    // The act of a file placed while no act was open, from its placing to its end.
    RecordDoor::Act* own = nullptr;
    std::list<Waiting> waiting;
};

DoorState& state()
{
    static DoorState s;
    return s;
}

bool onRecord()
{
    const DoorState& s = state();
    return s.trail && s.aside == 0 && s.trail->acting();
}

QString safe(const QString& text) { return AuditEntry::safe(text); }

// The act a file placed now belongs to; a new one of its own where none is open.
RecordDoor::Act* actFor(const QString& path)
{
    DoorState& s = state();
    if (!s.open.isEmpty())
        return s.open.last();
    delete s.own;
    s.own = nullptr;
    s.own = new RecordDoor::Act(QStringLiteral("Save file: ") + safe(path));
    return s.own;
}

void endOwn()
{
    DoorState& s = state();
    RecordDoor::Act* own = s.own;
    s.own = nullptr;
    delete own;
}

QString clean(const QString& path) { return QDir::cleanPath(path); }
}  // namespace

QString RecordDoor::notRecorded(const QString& path)
{
    return tr("%1 was not changed: its entry in the audit trail could not be kept on disk first.")
        .arg(QDir::toNativeSeparators(path));
}

void RecordDoor::install(RecordTrail* trail)
{
    state().trail = trail;
    WrittenFile::PlaceWatch place;
    place.before = [](const QString& path, const WrittenFile::Placing& placing, QString* why) {
        if (!onRecord())
            return true;
        Act* act = actFor(path);
        const bool recorded = act->placing(path, placing, why);
        // Refused: nothing is placed, and an act of its own ends with nothing to say.
        if (!recorded && act == state().own)
            endOwn();
        return recorded;
    };
    place.after = [](const QString& path, bool placed) {
        DoorState& s = state();
        Act* act = s.own ? s.own : s.open.isEmpty() ? nullptr : s.open.last();
        if (!act)
            return;
        act->done(path, placed);
        if (act == s.own)
            endOwn();
    };
    WrittenFile::setPlaceWatch(place);
    // A store is the act's only where the act said it rewrites it.
    StoreFile::ReplaceWatch store;
    store.before = [](const QString& path, const StoreFile::Replacing& replacing, QString* why) {
        const DoorState& s = state();
        // (An act that names its author is on the record before anyone is logged in.)
        return s.open.isEmpty() || s.open.last()->storing(path, replacing.bytes, replacing.there, why);
    };
    store.after = [](const QString& path, bool placed) {
        const DoorState& s = state();
        if (!s.open.isEmpty() && s.open.last()->m_stores.contains(clean(path)))
            s.open.last()->done(path, placed);
    };
    StoreFile::setReplaceWatch(store);
    // A logger write is recorded only inside an act that planned it.
    LoggerFiles::WriteWatch write;
    write.before = [](const QString& path, const QByteArray& bytes, QString* why) {
        const DoorState& s = state();
        return !onRecord() || s.open.isEmpty() || s.open.last()->writing(path, bytes, why);
    };
    write.after = [](const QString& path, bool written) {
        const DoorState& s = state();
        if (s.trail && !s.open.isEmpty())
            s.open.last()->wrote(path, written);
    };
    LoggerFiles::setWriteWatch(write);
}

void RecordDoor::uninstall(RecordTrail* trail)
{
    DoorState& s = state();
    if (s.trail != trail)
        return;
    endOwn();
    // What waits goes to the next start: its records are let go with the process.
    retry();
    const bool allWritten = s.waiting.empty();
    s.waiting.clear();
    // A clean end leaves no record of an act whose entry is written: the days are synced
    // and the journal emptied (where no other window's act runs), so that a day removed
    // or restored later is never given an old act's entry again.
    if (allWritten && s.open.isEmpty())
        RecordJournal::settle(*trail);
    s.trail = nullptr;
    WrittenFile::setPlaceWatch(WrittenFile::PlaceWatch());
    StoreFile::setReplaceWatch(StoreFile::ReplaceWatch());
    LoggerFiles::setWriteWatch(LoggerFiles::WriteWatch());
}

RecordJournal::Settled RecordDoor::settle(RecordTrail* trail, bool settleAway)
{
    if (!trail)
        return RecordJournal::Settled();
    return RecordJournal::settle(*trail, settleAway);
}

void RecordDoor::retry()
{
    DoorState& s = state();
    if (!s.trail)
        return;
    for (auto it = s.waiting.begin(); it != s.waiting.end();) {
        if (s.trail->writeEntries(it->day, it->entries, it->time, false) == RecordTrail::Kept::NotKept)
            return;
        it = s.waiting.erase(it);
    }
}

int RecordDoor::waiting() { return int(state().waiting.size()); }

QString RecordDoor::besideKept(const QString& path, QString* kept, QString* why)
{
    kept->clear();
    QString reason;
    struct stat st {};
    auto taken = [&st](const QString& name) { return ::lstat(QFile::encodeName(name).constData(), &st) == 0; };
    // Anything but a plain file there (a link, a pipe, a folder) is the door's to refuse
    // and say: nothing is written through it, nor beside it.
    if (!taken(path) || !S_ISREG(st.st_mode))
        return path;
    // The program's own name: its file is replaced (on the record), unless it cannot be.
    if (st.st_uid != ::geteuid())
        reason = tr("it belongs to another account (%1)").arg(AccountName::of(st.st_uid));
    else if (!(st.st_mode & S_IWUSR))
        // Its owner's choice, whoever the program runs as.
        reason = tr("it is read-only");
    if (reason.isEmpty())
        return path;
    *kept = path;
    if (why)
        *why = reason;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash ? path.left(dot) : path;
    const QString extension = dot > slash ? path.mid(dot) : QString();
    for (int copy = 2;; ++copy) {
        const QString name = base + QStringLiteral("_%1").arg(copy) + extension;
        // A free name, or the file of an earlier save beside it that may be replaced.
        if (!taken(name) || (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR)))
            return name;
    }
}

QString RecordDoor::savedBeside(const QString& path, const QString& kept, bool replaces)
{
    QString entry = QStringLiteral("Save file: ") + safe(path);
    if (replaces)
        entry += QStringLiteral(": replaced the file there");
    if (!kept.isEmpty())
        entry += QStringLiteral(" (beside ") + safe(kept) + QStringLiteral(", kept as it was)");
    return entry;
}

RecordDoor::Act::EntryFor RecordDoor::savedEntry(const QString& kept)
{
    return [kept](const QString& path, bool replaces) { return savedBeside(path, kept, replaces); };
}

QString RecordDoor::besideNote(const QString& path, const QString& kept, const QString& why)
{
    if (kept.isEmpty())
        return QString();
    return tr("Saved: %1 (%2 could not be replaced: %3)")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept), why);
}

// ---- Act ----

RecordDoor::Act::Act(const QString& entry) : m_entry(entry) { state().open.append(this); }

RecordDoor::Act::~Act()
{
    commit();
    state().open.removeAll(this);
}

void RecordDoor::Act::setEntry(const QString& entry)
{
    m_entry = entry;
    m_composed = true;
}

void RecordDoor::Act::setEntryFor(const EntryFor& entryFor) { m_entryFor = entryFor; }

bool RecordDoor::Act::recording() const
{
    const DoorState& s = state();
    return !m_ended && (onRecord() || (s.trail && s.aside == 0 && !m_author.isEmpty()));
}

QString RecordDoor::Act::message() const
{
    if (!m_entry.isEmpty())
        return m_entry;
    // An act that named no entry of its own: the files it changes.
    QStringList paths;
    for (const JournalRecord::File& f : m_record.files)
        if (!paths.contains(safe(f.path)))
            paths << safe(f.path);
    for (const QString& path : m_changed)
        if (!paths.contains(safe(path)))
            paths << safe(path);
    return QStringLiteral("Save file: ") + paths.join(QStringLiteral("; "));
}

bool RecordDoor::Act::record(const JournalRecord::File& file)
{
    const DoorState& s = state();
    JournalRecord next = m_record;
    if (next.act.isEmpty()) {
        // The act's time and day, as the entry's header will say them.
        next.act.resize(16);
        QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(next.act.data()),
                                             reinterpret_cast<quint32*>(next.act.data() + 16));
        const QDateTime now = Clock::now();
        next.when = now.toMSecsSinceEpoch();
        next.folder = s.trail->trailFolder();
        next.who = m_author.isEmpty() ? s.trail->actor() : m_author;
        next.day = s.trail->dayFile(now.date());
        struct stat day {};
        if (::stat(QFile::encodeName(next.day).constData(), &day) == 0) {
            next.dayDevice = quint64(day.st_dev);
            next.dayInode = quint64(day.st_ino);
            next.daySize = qint64(day.st_size);
        }
    }
    if (!file.path.isEmpty()) {
        bool replaced = false;
        for (JournalRecord::File& f : next.files) {
            if (f.path != file.path || f.kind != file.kind)
                continue;
            // Placed again within the act: what it held before the act stays the before.
            const JournalRecord::File first = f;
            f = file;
            if (first.size >= 0 || first.kind != JournalRecord::File::Written) {
                f.before = first.before;
                f.beforeSize = first.beforeSize;
                f.beforeDigest = first.beforeDigest;
            }
            replaced = true;
        }
        if (!replaced)
            next.files.append(file);
    }
    const JournalRecord before = m_record;
    m_record = next;
    m_record.message = message();
    const QString day = m_record.day;
    m_record.entries = AuditEntry::makeParts(QDateTime::fromMSecsSinceEpoch(m_record.when), m_record.who,
                                             m_record.message,
                                             AuditSpool::kMaxEntryBytes - AuditSpool::keptSize(day, QByteArray()));
    if (RecordJournal::append(m_record, &m_locks, true)) {
        m_recorded = true;
        return true;
    }
    m_record = before;
    return false;
}

bool RecordDoor::Act::placing(const QString& path, const WrittenFile::Placing& placing, QString* why)
{
    if (!recording())
        return true;
    JournalRecord::File f;
    f.kind = JournalRecord::File::Placed;
    f.path = path;
    f.draft = placing.draft;
    f.size = placing.size;
    f.digest = placing.digest;
    f.before = placing.there ? placing.there(&f.beforeSize, &f.beforeDigest) : ByteDigest::There::Unread;
    if (m_entryFor && !m_composed) {
        m_entry = m_entryFor(path, f.before != ByteDigest::There::Nothing);
        m_composed = true;
    }
    if (record(f))
        return true;
    *why = notRecorded(path);
    return false;
}

bool RecordDoor::Act::storing(const QString& path, const QByteArray& bytes,
                              const std::function<ByteDigest::There(qint64*, QByteArray*)>& there, QString* why)
{
    if (!recording() || !m_stores.contains(clean(path)))
        return true;
    JournalRecord::File f;
    f.kind = JournalRecord::File::Placed;
    f.path = path;
    f.size = bytes.size();
    f.digest = ByteDigest::of(bytes);
    f.before = there ? there(&f.beforeSize, &f.beforeDigest) : ByteDigest::There::Unread;
    if (m_entryOfBytes && !m_composed) {
        m_entry = m_entryOfBytes(bytes);
        m_composed = true;
    }
    if (record(f))
        return true;
    *why = notRecorded(path);
    return false;
}

void RecordDoor::Act::planVolumeWrites(const QStringList& paths) { m_volumes = paths; }

bool RecordDoor::Act::recordReplaced(const QString& path)
{
    if (!recording())
        return true;
    if (!m_stores.contains(clean(path)))
        m_stores << clean(path);
    return RecordJournal::reachable();
}

bool RecordDoor::Act::recordAppended(const QString& path, qint64 offset, const QByteArray& bytes)
{
    if (!recording())
        return true;
    JournalRecord::File f;
    f.kind = JournalRecord::File::Appended;
    f.path = path;
    f.offset = qMax<qint64>(0, offset);
    f.size = bytes.size();
    f.digest = ByteDigest::of(bytes);
    return record(f);
}

bool RecordDoor::Act::writing(const QString& path, const QByteArray& bytes, QString* why)
{
    if (!recording() || !m_volumes.contains(path))
        return true;
    // Every file the act plans is in its record from its first write: one not recorded
    // with its bytes yet is not written yet.
    for (const QString& planned : qAsConst(m_volumes)) {
        bool there = false;
        for (const JournalRecord::File& f : qAsConst(m_record.files))
            there = there || f.path == planned;
        if (!there) {
            JournalRecord::File f;
            f.kind = JournalRecord::File::Written;
            f.path = planned;
            m_record.files.append(f);
        }
    }
    JournalRecord::File f;
    f.kind = JournalRecord::File::Written;
    f.path = path;
    f.size = bytes.size();
    f.digest = ByteDigest::of(bytes);
    // What the bytes it writes over hold now (the whole file, where it is shorter).
    QByteArray now;
    if (UncachedFile::read(path, &now, kVolumeBound)) {
        f.before = ByteDigest::There::Bytes;
        f.beforeSize = qMin<qint64>(now.size(), bytes.size());
        f.beforeDigest = ByteDigest::of(now.constData(), f.beforeSize);
    } else {
        f.before = ByteDigest::There::Unread;
    }
    if (record(f))
        return true;
    *why = notRecorded(path);
    return false;
}

void RecordDoor::Act::done(const QString& path, bool changed)
{
    if (changed && !m_changed.contains(path))
        m_changed << path;
}

void RecordDoor::Act::wrote(const QString& path, bool written)
{
    if (m_volumes.contains(path))
        done(path, written);
}

void RecordDoor::Act::endRecord()
{
    // An act recorded that changed nothing (its placing failed, or its caller says so)
    // is said by none: its record ends quietly, unsynced (a settle of a lost mark finds
    // its files as they were, and says only that).
    if (m_recorded) {
        JournalRecord quiet;
        quiet.kind = JournalRecord::Kind::Quiet;
        quiet.act = m_record.act;
        quiet.folder = m_record.folder;
        quiet.day = m_record.day;
        RecordJournal::append(quiet, &m_locks, false);
    }
    m_locks.release();
}

void RecordDoor::Act::commit()
{
    if (m_ended)
        return;
    m_ended = true;
    DoorState& s = state();
    if (m_changed.isEmpty() || !s.trail) {
        endRecord();
        return;
    }
    if (!m_recorded) {
        // Changed while no act was on the record (nobody logged in), or by a store whose
        // placing the act was not told of: said now, as it was before the journal.
        if (!s.trail->acting() && m_author.isEmpty())
            return;
        const QDateTime now = Clock::now();
        const QString day = s.trail->dayFile(now.date());
        s.trail->writeEntries(day,
                              AuditEntry::makeParts(now, m_author.isEmpty() ? s.trail->actor() : m_author, message(),
                                                    AuditSpool::kMaxEntryBytes - AuditSpool::keptSize(day, QByteArray())),
                              now.toMSecsSinceEpoch(), true);
        return;
    }
    // An entry set after the files were placed is recorded anew before it is written;
    // where that fails, the entry the journal holds is written.
    if (message() != m_record.message)
        record(JournalRecord::File());
    const RecordTrail::Kept kept =
        s.trail->writeEntries(m_record.day, m_record.entries, m_record.when, false);
    if (kept == RecordTrail::Kept::NotKept) {
        s.waiting.push_back(Waiting{std::move(m_locks), m_record.day, m_record.entries, m_record.when});
        return;
    }
    m_locks.release();
    // A long run's journal is emptied now and then, once no act runs.
    if (s.open.size() <= 1 && s.waiting.empty())
        RecordJournal::compactPast(*s.trail, kCompactPast);
}

void RecordDoor::Act::quiet()
{
    if (m_ended)
        return;
    m_ended = true;
    endRecord();
}

// ---- Aside ----

RecordDoor::Aside::Aside() { ++state().aside; }

RecordDoor::Aside::~Aside() { --state().aside; }
