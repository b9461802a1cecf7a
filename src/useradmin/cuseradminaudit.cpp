#include "cuseradmin.h"

#include "auditspool.h"
#include "audittext.h"
#include "clock.h"
#include "storefile.h"

#include <QDataStream>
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
    const QString header =
        tr("%1 - User: %2\n").arg(now.toString(QStringLiteral("dd/MM/yy hh:mm:ss")), AuditSafe(who));
    const PendingEntry entry{AuditFilePath(now.date()), (header + AuditSafe(message) + "\n\n").toUtf8()};
    // Behind entries still waiting, in order.
    if (!FlushAudit()) {
        HoldAudit(entry);
        return false;
    }
    if (WriteEntry(entry))
        return true;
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

bool CUserAdmin::ReplayEntry(const AuditSpool::Entry& entry)
{
    // Written into this folder's day file of that name: the entry may name the folder by
    // another spelling (a link, a path typed otherwise).
    const QString path = OwnAuditPath(entry.path);
    // Tried again from the event loop: a day another party holds waits for a later pass.
    StoreFile::Lock lock(path, kReplayLockWaitMs);
    if (!lock.isLocked() && !lock.unavailable())
        return false;
    StoreFile day(path);
    if (!day.open(StoreFile::Append, nullptr, UsersFileMode()))
        return false;
    const qint64 size = day.size();
    if (entry.offset >= 0 && qint64(day.device()) == entry.device && qint64(day.inode()) == entry.inode
        && size > entry.offset) {
        // A write of it begun before: whole there, it was written and only its removal
        // from the spool was cut off; a part of it alone at the end is taken back.
        StoreFile reader(path);
        QByteArray there;
        const qint64 length = qMin(size - entry.offset, qint64(entry.bytes.size()));
        if (reader.open(StoreFile::Read, nullptr) && reader.readAt(entry.offset, length, &there)) {
            if (there == entry.bytes) {
                AuditSpool::remove(entry);
                return true;
            }
            if (size < entry.offset + entry.bytes.size() && entry.bytes.startsWith(there) && !day.truncate(entry.offset))
                return false;
        }
    }
    AuditSpool::Entry begun = entry;
    begun.device = qint64(day.device());
    begun.inode = qint64(day.inode());
    begun.offset = day.size();
    if (begun.offset < 0 || !AuditSpool::mark(begun) || !day.write(entry.bytes))
        return false;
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
    // No lock: a hold never waits for a replay.
    while (!unkeptAudit.isEmpty()) {
        if (!AuditSpool::hold(unkeptAudit.first().path, unkeptAudit.first().bytes))
            return false;
        unkeptAudit.removeFirst();
    }
    return true;
}

void CUserAdmin::NoteHeldCount()
{
    const int held = AuditSpool::count() + unkeptAudit.size();
    if (held != heldAuditCount) {
        heldAuditCount = held;
        emit AuditHeldChanged(held);
    }
}

bool CUserAdmin::FlushAudit(int budgetMs)
{
    // Entries the spool could not take before go into it first, behind those it holds.
    SpoolUnkept();
    // Entries of other folders are looked at again now and then: a folder that was
    // away may be this one by another name once it is back.
    if (++flushCount % 64 == 0) {
        otherFoldersHeld.clear();
        AuditSpool::removeStaleDrafts();
    }
    QElapsedTimer spent;
    spent.start();
    bool done = false;
    bool progressed = false;
    for (int pass = 0; pass < 8; ++pass) {
        QStringList waiting;
        for (const QString& name : AuditSpool::names())
            if (!otherFoldersHeld.contains(name))
                waiting << name;
        if (waiting.isEmpty()) {
            done = true;
            break;
        }
        // A few entries at a time under the lock, so that no window waits for a whole
        // replay; where another window replays now, it writes these in their order.
        AuditSpool::Lock lock(kReplayLockWaitMs);
        if (!lock.isLocked())
            break;
        QElapsedTimer batch;
        batch.start();
        int replayed = 0;
        bool failed = false;
        bool cut = false;
        for (const QString& name : waiting) {
            if (replayed >= kReplayBatch || batch.elapsed() >= kReplayBatchMs) {
                cut = true;
                break;
            }
            AuditSpool::Entry e;
            bool gone = false;
            if (!AuditSpool::read(name, &e, &gone)) {
                // Replayed by another window meanwhile, or unreadable: left where it is.
                if (!gone)
                    otherFoldersHeld.insert(name);
                continue;
            }
            // The spool is replayed only into this folder's day files; an entry naming
            // any other (another shared folder's, or a spool edited by hand) is kept.
            if (!IsAuditFilePath(e.path)) {
                otherFoldersHeld.insert(name);
                continue;
            }
            // The first entry waiting is tried, and only it, until its day file takes it.
            if (!ReplayEntry(e)) {
                emit AuditTrailFailed(OwnAuditPath(e.path));
                failed = true;
                break;
            }
            progressed = true;
            ++replayed;
        }
        if (failed || (cut && spent.elapsed() >= budgetMs))
            break;
    }
    if (done) {
        // What neither the spool nor the day file took so far is written straight away.
        while (!unkeptAudit.isEmpty()) {
            if (!WriteEntry(unkeptAudit.first())) {
                emit AuditTrailFailed(unkeptAudit.first().path);
                done = false;
                break;
            }
            unkeptAudit.removeFirst();
        }
    } else if (progressed && !replayPending) {
        // The rest follows from the event loop, a batch at a time, the window answering
        // in between.
        replayPending = true;
        QTimer::singleShot(0, this, [this] {
            replayPending = false;
            FlushAudit();
        });
    }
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
