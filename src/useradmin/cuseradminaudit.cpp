#include "cuseradmin.h"

#include "auditentry.h"
#include "auditspool.h"
#include "audittext.h"
#include "clock.h"
#include "storefile.h"

#include <QDataStream>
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

namespace {
// Letters that show as nothing (the Hangul fillers, the Braille blank, the Khmer
// inherent vowels): the tables class them as letters, symbols or marks, yet they hide
// what they stand for as a control does.
bool blankLooking(uint c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0x17B4 || c == 0x17B5;
}

// The most marks kept on one letter: more would pile over the lines around it.
constexpr int kMarksPerLetter = 3;
}  // namespace

QString CUserAdmin::AuditSafe(const QString& text)
{
    // Line and paragraph separators would start what reads as a further entry, and
    // control or format characters (bidirectional overrides among them) hide or
    // reorder what is shown: each becomes a visible mark, so that one event stays one
    // entry in the file and in the view. A combining mark stays only where it belongs
    // to its letter: one that composes with it (an accent, written as typed, also
    // decomposed) or a sign of the letter's own script; one that strikes through,
    // stands on a blank or on nothing, or piles up is shown as the others are.
    // Everything else, blanks in a row among it, is written as it is: a path names
    // the file that exists.
    static const QChar kLineMark(0x21B5);   // ↵
    static const QChar kOtherMark(0xFFFD);  // the replacement character
    QString out;
    out.reserve(text.size());
    uint base = 0;  // the letter marks may belong to, as composed with those kept; 0 for none
    int marks = 0;
    const QVector<uint> points = text.toUcs4();
    for (const uint c : points) {
        const QChar::Category category = QChar::category(c);
        switch (category) {
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out.append(kLineMark);
            base = 0;
            continue;
        case QChar::Other_Control:
            out.append(c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 ? kLineMark : kOtherMark);
            base = 0;
            continue;
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
            out.append(kOtherMark);
            base = 0;
            continue;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: {
            bool kept = false;
            if (base != 0 && !blankLooking(c) && marks < kMarksPerLetter) {
                const QChar::Script script = QChar::script(c);
                if (script != QChar::Script_Inherited && script != QChar::Script_Common) {
                    kept = QChar::script(base) == script;
                } else {
                    const QVector<uint> composed =
                        (QString::fromUcs4(&base, 1) + QString::fromUcs4(&c, 1)).normalized(QString::NormalizationForm_C).toUcs4();
                    kept = composed.size() == 1;
                    if (kept)
                        base = composed.first();
                }
            }
            if (kept) {
                out.append(QString::fromUcs4(&c, 1));
                ++marks;
            } else {
                out.append(kOtherMark);
            }
            continue;
        }
        default:
            break;
        }
        if (blankLooking(c)) {
            out.append(kOtherMark);
            base = 0;
            continue;
        }
        out.append(QString::fromUcs4(&c, 1));
        base = category == QChar::Separator_Space ? 0 : c;
        marks = 0;
    }
    return out;
}

bool CUserAdmin::AddMessageInAuditTrail(const QString& message) { return AddMessageInAuditTrailAs(loggedUser, message); }

bool CUserAdmin::AddMessageInAuditTrailAs(int user, const QString& message)
{
    return AddMessageInAuditTrailBy(AuditUserName(user), message);
}

bool CUserAdmin::AddMessageInAuditTrailBy(const QString& who, const QString& message)
{
    // Day of the file and time of the header come from one reading of the clock.
    const QDateTime now = Clock::now();
    // Every entry passes here: whatever its message or the user's name holds, it is one entry.
    PendingEntry entry{AuditFilePath(now.date()), AuditEntry::make(now, who, message)};
    entry.time = now.toMSecsSinceEpoch();
    // Behind entries of its day still waiting, in order; a day that refuses its entries
    // holds back no other.
    bool clear = false;
    Replay(0, true, entry.path, &clear);
    if (clear && WriteEntry(entry)) {
        WriteLossNote(entry.path);
        return true;
    }
    HoldAudit(entry);
    emit AuditTrailFailed(entry.path);
    return false;
}

bool CUserAdmin::WriteEntry(const PendingEntry& entry)
{
    // Under the lock beside the day file, so that no other window's entry lands inside
    // this one or is cut back with it. A folder that takes no lock file may still take
    // the entry. Another party holding it longer than an act may take gets the entry
    // held, not the window.
    StoreFile::Lock lock(entry.path, StoreFile::Lock::kPersonWaitMs);
    if (!lock.isLocked() && !lock.unavailable())
        return false;
    // One write, taken back when it fails: the next attempt writes the entry whole.
    // A new day's file is its owner's alone from the start.
    return StoreFile::append(entry.path, entry.bytes, UsersFileMode());
}

QString CUserAdmin::OwnAuditPath(const QString& path) const
{
    return userFolder + QLatin1Char('/') + QFileInfo(path).fileName();
}

struct CUserAdmin::OpenDay {
    QString path;
    std::unique_ptr<StoreFile::Lock> lock;
    std::unique_ptr<StoreFile> file;
    void close()
    {
        file.reset();
        lock.reset();
        path.clear();
    }
};

bool CUserAdmin::ReplayEntry(const AuditSpool::Entry& entry, OpenDay* open)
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
        auto lock = std::make_unique<StoreFile::Lock>(path, kReplayLockWaitMs);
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
            if (there == entry.bytes) {
                AuditSpool::remove(entry);
                return true;
            }
            if (size < entry.offset + entry.bytes.size() && entry.bytes.startsWith(there) && !day.truncate(entry.offset))
                return failed();
        }
    }
    AuditSpool::Entry begun = entry;
    begun.device = qint64(day.device());
    begun.inode = qint64(day.inode());
    begun.offset = day.size();
    if (begun.offset < 0 || !AuditSpool::mark(begun) || !day.write(entry.bytes))
        return failed();
    // Removed once written; should the removal fail, the mark keeps it from being written again.
    AuditSpool::remove(begun);
    return true;
}

void CUserAdmin::HoldAudit(const PendingEntry& entry)
{
    unkeptAudit.append(entry);
    SpoolUnkept();
    NoteLosses();
    NoteHeldCount();
}

bool CUserAdmin::SpoolUnkept()
{
    // No replay is waited for: a hold waits only for another window's hold.
    while (!unkeptAudit.isEmpty()) {
        if (!AuditSpool::hold(unkeptAudit.first().path, unkeptAudit.first().bytes))
            return false;
        // Kept after all: no more a loss.
        if (unkeptAudit.first().lossNoted)
            AuditSpool::noteLoss(-1, 0);
        unkeptAudit.removeFirst();
    }
    return true;
}

void CUserAdmin::NoteLosses()
{
    // Counted where the next start finds it, a kill or a power cut notwithstanding.
    for (PendingEntry& e : unkeptAudit)
        if (!e.lossNoted)
            e.lossNoted = AuditSpool::noteLoss(1, e.time ? e.time : Clock::now().toMSecsSinceEpoch());
}

void CUserAdmin::WriteLossNote(const QString& path)
{
    // Entries this window still holds may yet be written: said once they are lost.
    for (const PendingEntry& e : unkeptAudit)
        if (e.lossNoted)
            return;
    AuditSpool::takeLoss([this, &path](qint64 count, qint64 first, qint64 last) {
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
    const int held = AuditSpool::count() + unkeptAudit.size();
    if (held != heldAuditCount) {
        heldAuditCount = held;
        emit AuditHeldChanged(held);
    }
}

bool CUserAdmin::FlushAudit(int budgetMs) { return Replay(budgetMs, false); }

void CUserAdmin::AuditTick()
{
    // An empty spool costs a look at its folder; an unchanged one what the last try
    // found, until its pause is over.
    quint64 generation = 0;
    const int waiting = AuditSpool::look(&generation);
    if (unkeptAudit.isEmpty() && waiting == 0) {
        replayPauseMs = 0;
        triedAll = true;
        triedGeneration = generation;
        // The marks of a drain are emptied once its written entries are removed.
        AuditSpool::tidy();
        return;
    }
    if (generation == triedGeneration && unkeptAudit.isEmpty()
        && (triedAll || (replayPause.isValid() && replayPause.elapsed() < replayPauseMs)))
        return;
    Replay(0, false);
}

bool CUserAdmin::Replay(int budgetMs, bool quiet, const QString& day, bool* dayClear)
{
    if (dayClear)
        *dayClear = false;
    // Entries the spool could not take before go into it first, behind those it holds.
    if (!unkeptAudit.isEmpty())
        SpoolUnkept();
    if (++flushCount % 64 == 0) {
        // Entries of other folders are looked at again now and then: a folder that was
        // away may be this one by another name once it is back.
        QHash<QString, bool> verdicts;
        for (auto it = foreignDayOf.begin(); it != foreignDayOf.end();) {
            auto verdict = verdicts.find(it.value());
            if (verdict == verdicts.end())
                verdict = verdicts.insert(it.value(), IsAuditFilePath(it.value()));
            if (verdict.value()) {
                ownDayOf.insert(it.key(), OwnAuditPath(it.value()));
                it = foreignDayOf.erase(it);
            } else {
                ++it;
            }
        }
        // What others replayed is forgotten.
        if (ownDayOf.size() + foreignDayOf.size() + notEntries.size() > AuditSpool::count()) {
            const QStringList present = AuditSpool::names();
            const QSet<QString> there(present.begin(), present.end());
            for (auto* known : {&ownDayOf, &foreignDayOf})
                for (auto it = known->begin(); it != known->end();)
                    it = there.contains(it.key()) ? std::next(it) : known->erase(it);
            for (auto it = notEntries.begin(); it != notEntries.end();)
                it = there.contains(*it) ? std::next(it) : notEntries.erase(it);
        }
        AuditSpool::removeStaleDrafts();
    }
    QElapsedTimer spent;
    spent.start();
    // Day files that refused an entry now: their later entries wait behind it, entries
    // of other days go on.
    QSet<QString> refused;
    bool stopped = false;    // no lock, or an entry that cannot be read now: nothing later goes
    bool cut = false;        // the batch's or the budget's end
    bool progressed = false;
    QString written;
    if (!AuditSpool::isEmpty()) {
        for (int pass = 0; pass < 8 && !stopped; ++pass) {
            // A few entries at a time under the lock, so that no window waits for a whole
            // replay; where another window replays now, it writes these in their order.
            AuditSpool::Lock lock(kReplayLockWaitMs);
            if (!lock.isLocked()) {
                stopped = true;
                break;
            }
            // Closed at the pass's end, before the spool's lock.
            OpenDay day;
            QElapsedTimer batch;
            batch.start();
            int tried = 0;
            cut = false;
            QString after;
            for (;;) {
                const QStringList chunk = AuditSpool::namesAfter(after, 256);
                if (chunk.isEmpty())
                    break;
                for (const QString& name : chunk) {
                    after = name;
                    const auto own = ownDayOf.constFind(name);
                    if (own != ownDayOf.constEnd() ? refused.contains(own.value())
                                                   : foreignDayOf.contains(name) || notEntries.contains(name))
                        continue;
                    if (tried >= kReplayBatch || batch.elapsed() >= kReplayBatchMs) {
                        cut = true;
                        break;
                    }
                    AuditSpool::Entry e;
                    const AuditSpool::Status status = AuditSpool::read(name, &e);
                    if (status == AuditSpool::Gone) {
                        ownDayOf.remove(name);
                        continue;
                    }
                    if (status == AuditSpool::NotNow) {
                        // Its day is unknown: no later entry goes before it.
                        stopped = true;
                        break;
                    }
                    if (status == AuditSpool::NotAnEntry) {
                        notEntries.insert(name);
                        continue;
                    }
                    // The spool is replayed only into this folder's day files; an entry
                    // naming any other (another shared folder's, or a spool edited by
                    // hand) is kept.
                    if (!IsAuditFilePath(e.path)) {
                        foreignDayOf.insert(name, e.path);
                        continue;
                    }
                    const QString path = OwnAuditPath(e.path);
                    ownDayOf.insert(name, path);
                    if (refused.contains(path))
                        continue;
                    ++tried;
                    // The first entry waiting for a day is tried, and only it, until its
                    // day file takes it.
                    if (!ReplayEntry(e, &day)) {
                        refused.insert(path);
                        continue;
                    }
                    ownDayOf.remove(name);
                    saidFailing.remove(path);
                    progressed = true;
                    written = path;
                }
                if (cut || stopped)
                    break;
            }
            if (!cut || stopped || spent.elapsed() >= budgetMs)
                break;
        }
    }
    if (!written.isEmpty())
        WriteLossNote(written);
    const bool scanned = !cut && !stopped;
    if (scanned) {
        // What neither the spool nor the day file took so far is written straight away,
        // where its day has no entry waiting.
        for (int i = 0; i < unkeptAudit.size();) {
            const PendingEntry& e = unkeptAudit.at(i);
            if (refused.contains(e.path)) {
                ++i;
                continue;
            }
            if (!WriteEntry(e)) {
                refused.insert(e.path);
                ++i;
                continue;
            }
            // Written after all: no more a loss.
            if (e.lossNoted)
                AuditSpool::noteLoss(-1, 0);
            const QString path = e.path;
            unkeptAudit.removeAt(i);
            WriteLossNote(path);
        }
    }
    if (!quiet)
        for (const QString& path : refused)
            if (!saidFailing.contains(path)) {
                saidFailing.insert(path);
                emit AuditTrailFailed(path);
            }
    const bool done = scanned && refused.isEmpty() && unkeptAudit.isEmpty();
    if (dayClear)
        *dayClear = scanned && !refused.contains(day);
    if (!done && !scanned && progressed && !replayPending) {
        // The rest follows from the event loop, a batch at a time, the window answering
        // in between.
        replayPending = true;
        QTimer::singleShot(0, this, [this] {
            replayPending = false;
            FlushAudit();
        });
    }
    // The timer tries again when the spool changed, or after a pause that grows while
    // nothing goes.
    triedGeneration = AuditSpool::generation();
    triedAll = done || (scanned && refused.isEmpty());
    if (done || progressed)
        replayPauseMs = 0;
    else
        replayPauseMs = qBound(1000, replayPauseMs * 2, kReplayPauseMaxMs);
    replayPause.start();
    NoteHeldCount();
    return done;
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
    for (const AuditSpool::Entry& e : AuditSpool::entries())
        count += IsAuditFilePath(e.path) ? 1 : 0;
    return count;
}

int CUserAdmin::HeldAuditCount() const
{
    int count = 0;
    for (const AuditSpool::Entry& e : AuditSpool::entries())
        count += IsAuditFilePath(e.path) ? 0 : 1;
    return count;
}

QString CUserAdmin::ReadAudit(const QDate& day) const
{
    const QString path = AuditFilePath(day);
    QByteArray bytes;
    StoreFile::read(path, StoreFile::AuditDay, &bytes);
    // Looked at after the read: a write since only makes the end count as growing.
    struct stat st {};
    const bool done = ::lstat(QFile::encodeName(path).constData(), &st) != 0 || !AuditText::growing(st.st_mtim, AuditText::now());
    return AuditText::decode(bytes, 0, done).text;
}

bool CUserAdmin::IsAuditFilePath(const QString& path) const
{
    static const QRegularExpression name(QStringLiteral("^\\.QuelvoManagerAudit-(\\d{6})\\.txt$"));
    const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
    if (!match.hasMatch() || !QDate::fromString(match.captured(1), QStringLiteral("yyMMdd")).isValid())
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
    StoreFile::Lock legacyLock(legacy);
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
