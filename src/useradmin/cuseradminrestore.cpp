#include "cuseradmin.h"

#include "auditentry.h"
#include "auditspool.h"
#include "backupcheck.h"
#include "clock.h"
#include "descriptor.h"
#include "namehistory.h"
#include "pickedfolder.h"
#include "recordentries.h"
#include "restorenote.h"
#include "savefailure.h"
#include "startfolders.h"
#include "storefile.h"
#include "storefolder.h"
#include "storepaths.h"
#include "storeset.h"
#include "userschange.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QMap>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using BackupCheck::changedCopy;
using BackupCheck::BackupCopy;
using BackupCheck::readBackup;
using BackupCheck::readCopy;
using BackupCheck::CheckedBackup;
using RecordEntries::listItem;
using RecordEntries::namedItem;
using RecordEntries::packRecord;
using RecordEntries::plainItem;
using RecordEntries::RecordForm;
using RecordEntries::RecordItem;

namespace {
// The most header text a restore's record names, all days together: the headers are
// held in memory until the record is said.
constexpr qint64 kRecordNamed = AuditEntry::Reader::kNamedBound;

QString rightsText(qint16 flags)
{
    const quint16 f = quint16(flags);
    QStringList parts;
    if (f & UserAdminFlagAdmin)
        parts << CUserAdmin::tr("administrator");
    if (!(f & UserAdminFlagAdmin)) {
        if (f & UserAdminFlagViewer)
            parts << CUserAdmin::tr("viewer");
        if (f & UserAdminFlagDownload)
            parts << CUserAdmin::tr("download");
        if (f & UserAdminFlagConfigure)
            parts << CUserAdmin::tr("configure");
    }
    if (parts.isEmpty())
        parts << CUserAdmin::tr("no rights");
    parts << (f & UserAdminFlagDisabled ? CUserAdmin::tr("removed")
              : qint16(f) < 0          ? CUserAdmin::tr("active")
                                       : CUserAdmin::tr("inactive"));
    return parts.join(QStringLiteral(", "));
}

QString quoted(const QString& text) { return QLatin1Char('"') + CUserAdmin::AuditSafe(text) + QLatin1Char('"'); }

// What a users file put in place changes, account by account: added, removed, changed
// (each field with what it held before and holds after; a password only as replaced), by
// user name, with the names each account removed or renamed keeps given up.
QString accountChanges(const QList<userAdminStruct>& before, const QList<userAdminStruct>& after,
                       const QMap<QString, QStringList>& givenUp)
{
    QStringList said;
    auto keptNames = [&givenUp](const QString& user) {
        const QStringList names = givenUp.value(user);
        if (names.isEmpty())
            return QString();
        QStringList shown;
        for (const QString& name : names)
            shown << quoted(name);
        return QStringLiteral("; ") + CUserAdmin::tr("its names kept given up: %1").arg(shown.join(QStringLiteral(", ")));
    };
    for (const UsersChange::Account& a : UsersChange::between(before, after, false)) {
        const QString user = CUserAdmin::AuditSafe(a.kind == UsersChange::Account::Added ? a.after.userName
                                                                                          : a.before.userName);
        if (a.kind == UsersChange::Account::Added) {
            said << CUserAdmin::tr("account added: %1 (%2)").arg(user, rightsText(a.after.flags));
            continue;
        }
        if (a.kind == UsersChange::Account::Gone) {
            said << CUserAdmin::tr("account removed: %1").arg(user) + keptNames(a.before.userName);
            continue;
        }
        QStringList what;
        bool rights = false;
        for (const UsersChange::Field& f : a.fields) {
            switch (f.kind) {
            case UsersChange::Field::UserName:
                break;
            case UsersChange::Field::FirstName:
                what << CUserAdmin::tr("first name %1 -> %2").arg(quoted(f.before), quoted(f.after));
                break;
            case UsersChange::Field::LastName:
                what << CUserAdmin::tr("last name %1 -> %2").arg(quoted(f.before), quoted(f.after));
                break;
            case UsersChange::Field::Password:
                what << CUserAdmin::tr("password replaced");
                break;
            case UsersChange::Field::PreviousPassword:
                what << CUserAdmin::tr("previous password replaced");
                break;
            case UsersChange::Field::EmployeeNumber:
                what << CUserAdmin::tr("employee number %1 -> %2").arg(quoted(f.before), quoted(f.after));
                break;
            case UsersChange::Field::Expiry:
                what << CUserAdmin::tr("account expiry %1 -> %2").arg(f.before, f.after);
                break;
            case UsersChange::Field::Renewal:
                what << CUserAdmin::tr("password renewal %1 -> %2").arg(f.before, f.after);
                break;
            case UsersChange::Field::Unlock:
                what << CUserAdmin::tr("unlocked by %1 -> %2").arg(f.before, f.after);
                break;
            case UsersChange::Field::Right:
            case UsersChange::Field::Active:
            case UsersChange::Field::Removed:
            case UsersChange::Field::Restored:
                if (!rights)
                    what << CUserAdmin::tr("rights %1 -> %2").arg(rightsText(a.before.flags), rightsText(a.after.flags));
                rights = true;
                break;
            }
        }
        said << CUserAdmin::tr("account changed: %1 (%2)").arg(user, what.join(QStringLiteral(", "))) +
                    keptNames(a.before.userName);
    }
    return said.isEmpty() ? CUserAdmin::tr("no account changed") : said.join(QStringLiteral(", "));
}

// How a day of the user folder stands against its copy.
enum class DayPlan {
    Create,  // no such day: made from its copy, after a first entry that says so
    Extend,  // the copy holds the day and whole entries after it: the copy, with an entry
             // that says so before those it adds
    Same,    // the same bytes: replaced by the copy
    Kept,    // the day holds more than its copy, or differs from it: kept as it is
};
}  // namespace

namespace {
// What a restore has to say, from its first step to its outcome.
struct RestoreRecord {
    explicit RestoreRecord(const QString& from) : source(from) {}
    const QString source;
    QString why;              // why it was refused, or failed
    QStringList put, held;    // the stores put in place, the days kept as they are
    QList<RecordItem> items;  // what its entries of intent and outcome say
    qint64 named = 0;         // the header text its items name
    bool intended = false;    // an entry of intent is on the record

    bool refuse(const QString& text)
    {
        why = text;
        return false;
    }
    QString tooLarge() const
    {
        return CUserAdmin::tr("The restore from %1 would change more than one entry of the audit trail can name: "
                              "restore it in parts. Nothing was restored.")
            .arg(QDir::toNativeSeparators(source));
    }
};

// The record in entries that each fit the spool's bound (places filled at once: a
// folder's name may hold "%2").
RecordForm intentForm(const QString& source)
{
    return [source](int part, int parts, const QString& body) {
        return parts == 1 ? CUserAdmin::tr("Restore from %1 begins: %2").arg(source, body)
                          : CUserAdmin::tr("Restore from %1 begins (part %2 of %3): %4")
                                .arg(source, QString::number(part), QString::number(parts), body);
    };
}

RecordForm outcomeForm(const QString& source)
{
    return [source](int part, int parts, const QString& body) {
        return parts == 1 ? CUserAdmin::tr("Restore from %1: %2").arg(source, body)
                          : CUserAdmin::tr("Restore from %1 (part %2 of %3): %4")
                                .arg(source, QString::number(part), QString::number(parts), body);
    };
}

// What the steps of a restore hand on while they work in the user folder. Its members go
// in the reverse order of their making (the commit, the locks, the folder) before the
// outcome is said.
struct RestoreRun {
    RestoreRun(CUserAdmin& a, RestoreRecord& r, RestoreNote& n) : admin(a), record(r), note(n), folder(r.source) {}
    CUserAdmin& admin;
    RestoreRecord& record;
    RestoreNote& note;
    PickedFolder folder;
    CheckedBackup backup;
    // The accounts of the users copy, and where it is (for the messages).
    QList<userAdminStruct> newActive, newDisabled, newFormer;
    QList<NamelessRecord> newNameless;
    QString usersCopy;
    // The history of names: of the backup (its users copy's and its own copy's), of the
    // user folder (the file and the history beside it), and the two merged.
    bool hasUsers = false;
    BackupCopy historyCopy;
    QList<userAdminStruct> replacedHistory, history;
    bool historyMissing = true;
    QString moved;  // the refusal of a user folder moved or replaced meanwhile
    std::optional<StartFolders::Restoring> restoring;
    Descriptor::Held userDir;
    // When and by whom, and the entries that open a day created or extended.
    QDateTime now;
    QString who;
    QByteArray createdMark, extendedMark;
    std::vector<std::unique_ptr<StoreLock>> locks;
    std::optional<StoreSet> stores;

    bool refuse(const QString& text) { return record.refuse(text); }
};

// A store of the user folder that a copy replaces, as it was found.
struct ReplacedStore {
    ReplacedStore(const BackupCopy& c, const QString& path)
        : copy(c), target(path), file(path, c.whole() ? StoreFile::UsersFile : StoreFile::AuditDay)
    {
    }
    const BackupCopy& copy;
    const QString target;
    StoreFile file;
    bool missing = false;
};

// Everything is checked before the user folder changes, each copy read in parts and
// known by its SHA-256 from then on: what the backup folder holds later changes nothing,
// or refuses the restore.
bool readAndCheck(RestoreRun& run)
{
    return run.folder.open(&run.record.why) && readBackup(run.folder, run.record.source, &run.backup, &run.record.why);
}

// The first rule the content breaks that a start refuses (two active accounts of one
// user name, no active administrator); empty where a start takes it.
QString startRefusal(const UsersFileContent& content)
{
    const AccountRules rules(content.active, content.disabled, content.former);
    for (const AccountRules::Break& b : rules.breaks(CUserAdmin::NamelessOf(content.nameless)))
        if (!CUserAdmin::StartTakes(b))
            return CUserAdmin::BreakText(b);
    return QString();
}

bool refuseUsers(RestoreRun& run, const QString& fault)
{
    return run.refuse(
        CUserAdmin::tr("%1 is refused as a users file, %2: nothing was restored.").arg(run.usersCopy, fault));
}

// The users copy as a start reads the users file: parsed whole, nothing after its last
// record, every account obeying the rules the user tab keeps.
bool checkUsersCopy(RestoreRun& run)
{
    bool historyCopied = false;
    for (const BackupCopy& copy : qAsConst(run.backup.copies)) {
        const QString path = QDir::toNativeSeparators(run.folder.pathOf(copy.source));
        if (copy.history()) {
            historyCopied = true;
            run.historyCopy = copy;
            QString fault;
            QList<userAdminStruct> names;
            if (!CUserAdmin::ParseNameHistory(copy.bytes, &names, &fault))
                return run.refuse(CUserAdmin::tr("%1 is refused as a history of names, %2: nothing was restored.")
                                      .arg(path, fault));
            run.newFormer = NameHistory::merged(run.newFormer, names);
        }
        if (!copy.users())
            continue;
        run.usersCopy = path;
        run.hasUsers = true;
        QString fault;
        UsersFileContent content;
        if (!CUserAdmin::ParseUsersFile(copy.bytes, &content, &fault))
            return refuseUsers(run, fault);
        // What a start takes, the restore takes: a rule an older version did not keep is
        // said in the record (and to the administrator at each login); what leaves nobody
        // who could mend the file is refused.
        fault = startRefusal(content);
        if (!fault.isEmpty())
            return refuseUsers(run, fault);
        run.newActive = content.active;
        run.newDisabled = content.disabled;
        run.newNameless = content.nameless;
        run.newFormer = NameHistory::merged(content.former, run.newFormer);
        // As the user tab keeps it: someone can still administer the program.
        if (!CUserAdmin::HasAnAdministrator(run.newActive))
            return run.refuse(
                CUserAdmin::tr("%1 holds no active administrator who could log in: nothing was restored.").arg(path));
    }
    // A backup writes the history beside the users file it holds, never alone.
    if (historyCopied && !run.hasUsers)
        return run.refuse(CUserAdmin::tr("%1 holds a history of names without its users file: it is no backup. Nothing "
                                         "was restored.")
                              .arg(QDir::toNativeSeparators(run.folder.pathOf(run.historyCopy.source))));
    if (!historyCopied)
        run.historyCopy.name = NameHistory::fileName();
    return true;
}

// The user folder is opened once; every lock and read after is checked to be of this
// very folder, and the files are put in place through it.
bool openUserFolder(RestoreRun& run)
{
    const QString& userFolder = run.admin.userFolder;
    run.moved = CUserAdmin::tr("The user folder %1 was moved or replaced while it was restored: nothing was "
                               "restored.")
                    .arg(QDir::toNativeSeparators(userFolder));
    // A folder that lost its users file is away for every other write, not for this one.
    run.restoring.emplace(userFolder);
    PathWalk::Walked walked;
    run.userDir = StorePaths::openFolder(userFolder, &walked);
    if (!run.userDir.isOpen()) {
        const int code = errno;
        // Something else at its path (a file, another folder, a link, nothing): changed.
        if (walked.refused == PathWalk::Rule::Followed
            && (code == ENOENT || code == ENOTDIR || code == ELOOP || code == ESTALE))
            return run.refuse(run.moved);
        const QString refused = StoreFolder::folderRefusal(run.admin.usersFilePath, code, walked);
        return run.refuse(!refused.isEmpty() ? refused
                                             : CUserAdmin::tr("The user folder %1 cannot be opened (%2): nothing was "
                                                              "restored.")
                                                   .arg(QDir::toNativeSeparators(userFolder),
                                                        QString::fromLocal8Bit(std::strerror(code))));
    }
    // The folder the program started with, none put at its path since.
    return StartFolders::keptAt(userFolder, run.userDir.get()) || run.refuse(run.moved);
}

// When the restore runs and who asked for it, and the stores it replaces put in place
// through the folder opened.
void stampRun(RestoreRun& run)
{
    run.now = Clock::now();
    run.who = run.admin.AuditUserName();
    run.createdMark = AuditEntry::make(
        run.now, run.who,
        CUserAdmin::tr("Day restored from the backup folder %1: the entries after this one are its copy there")
            .arg(run.record.source));
    // A day extended holds, before the entries the restore adds, an entry that says so.
    run.extendedMark = AuditEntry::make(
        run.now, run.who,
        CUserAdmin::tr("Entries restored from the backup folder %1: the entries after this one are from its copy there")
            .arg(run.record.source));
    run.stores.emplace(run.userDir.get(), run.admin.userFolder);
}

// Every store to be replaced is locked, as every change of the folder's files is, and
// looked at: never a link, never another account's file.
bool lockStore(RestoreRun& run, const QString& target)
{
    // A restore is asked for by a person: another party holding a store is said.
    run.locks.push_back(std::make_unique<StoreLock>(target, StoreLock::kPersonWaitMs));
    if (!run.locks.back()->isLocked()) {
        // Refused because the folder changed, not because a window holds the store.
        if (!StartFolders::folderHere(run.admin.userFolder))
            return run.refuse(run.moved);
        const SaveFailure::Cause cause = SaveFailure::of(target);
        return run.refuse(cause.reason == SaveFailure::Refused
                              ? cause.systemText
                              : CUserAdmin::tr("%1 is in use by another window and was not replaced: nothing was "
                                               "restored.")
                                    .arg(QDir::toNativeSeparators(target)));
    }
    return run.locks.back()->heldIn(run.userDir.get()) || run.refuse(run.moved);
}

// The store opened and known to be what the folder holds at its name, or known to be
// missing there: anything else is the folder changed.
bool identifyStore(RestoreRun& run, ReplacedStore* store)
{
    dev_t device = 0;
    ino_t inode = 0;
    const bool there = StoreSet::identity(run.userDir.get(), store->copy.name, &device, &inode);
    const int thereCode = errno;
    if (store->file.open(store->copy.whole() ? StoreFile::Read : StoreFile::ReadPart, &run.record.why)) {
        if (!there || device != store->file.device() || inode != store->file.inode())
            return run.refuse(run.moved);
    } else if (store->file.missing()) {
        if (there || thereCode != ENOENT)
            return run.refuse(run.moved);
        store->missing = true;
    } else {
        return !StartFolders::folderHere(run.admin.userFolder) ? run.refuse(run.moved) : false;
    }
    run.record.why.clear();
    return true;
}

// A store that cannot be read, said with errno as its read left it.
bool unreadable(RestoreRun& run, const ReplacedStore& store)
{
    return run.refuse(errno == EFBIG ? StoreFile::tooLarge(store.target)
                                     : CUserAdmin::tr("%1 cannot be read (%2): nothing was restored.")
                                           .arg(QDir::toNativeSeparators(store.target),
                                                QString::fromLocal8Bit(std::strerror(errno))));
}

// The users copy against the file it replaces, said account by account, and added whole.
bool planUsersFile(RestoreRun& run, const ReplacedStore& store)
{
    const BackupCopy& copy = store.copy;
    const QString& storeName = copy.name;
    const QString hash = QString::fromLatin1(copy.sha.toHex());
    QByteArray current;
    UsersFileContent old;
    if (!store.missing && !store.file.readAt(0, -1, &current))
        return unreadable(run, store);
    const bool readable = store.missing || CUserAdmin::ParseUsersFile(current, &old);
    // A name the folder gave before stays given, whatever the copy says: the restored file
    // carries the history of the one it replaces (and of the history beside it), less the
    // names their own account in the copy holds again; and, as a removal on the tab does,
    // the names of every account the copy removes or renames, which acted under them.
    const QList<userAdminStruct> replaced = NameHistory::merged(old.former, run.replacedHistory);
    const QList<userAdminStruct> former = NameHistory::merged(run.newFormer, replaced);
    QMap<QString, userAdminStruct> shown;
    for (const QList<userAdminStruct>* list : {&old.active, &old.disabled})
        for (const userAdminStruct& r : *list)
            shown.insert(r.userName, r);
    run.history = CUserAdmin::FormerNamesAfter(shown.keys(), shown, former, run.newActive, run.newDisabled);
    QMap<QString, QStringList> givenUp;
    for (const userAdminStruct& f : qAsConst(run.history))
        if (NameHistory::missingFrom(former, {f}) > 0)
            givenUp[f.lastName] << f.firstName;
    const UsersFileContent restored{run.newActive, run.newDisabled, run.history, run.newNameless};
    const QString fault = startRefusal(restored);
    if (!fault.isEmpty())
        return refuseUsers(run, fault);
    if (CUserAdmin::RecordCount(restored) > CUserAdmin::kMaxRecords)
        return refuseUsers(run, CUserAdmin::tr("the users file would hold %1 records, more than the %2 it can hold")
                                    .arg(CUserAdmin::RecordCount(restored))
                                    .arg(CUserAdmin::kMaxRecords));
    const QString changes = readable ? accountChanges(old.active + old.disabled, run.newActive + run.newDisabled, givenUp)
                                     : CUserAdmin::tr("the users file it replaces could not be read");
    run.record.items << listItem((store.missing ? CUserAdmin::tr("%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5")
                                                : CUserAdmin::tr("%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5"))
                                     .arg(storeName)
                                     .arg(copy.size)
                                     .arg(run.newActive.size() + run.newDisabled.size())
                                     .arg(hash),
                                 QStringLiteral("%5"), changes);
    // The copy's own bytes where its history is the whole history; otherwise the copy's
    // accounts with the history merged.
    const int kept = NameHistory::missingFrom(run.newFormer, run.history);
    QByteArray bytes = copy.bytes;
    if (kept > 0 || !NameHistory::same(run.newFormer, run.history)) {
        bytes = CUserAdmin::UsersFileBytes(restored);
        if (kept > 0)
            run.record.items << plainItem(
                CUserAdmin::tr("%1 keeps %2 given-up names of the user folder beside those of its copy").arg(storeName).arg(kept));
    }
    // What an older version let through is put in place as a start takes it, and said.
    const QList<AccountRules::Break> broken =
        AccountRules(restored.active, restored.disabled, restored.former).breaks(CUserAdmin::NamelessOf(restored.nameless));
    if (!broken.isEmpty()) {
        QStringList texts;
        for (const AccountRules::Break& b : broken)
            texts << CUserAdmin::BreakText(b);
        run.record.items << listItem(CUserAdmin::tr("%1 holds accounts that break the rules of this version, said to "
                                                    "the administrator at each login: %2")
                                         .arg(storeName),
                                     QStringLiteral("%2"), texts.join(QStringLiteral("; ")));
    }
    qDebug() << "copy:" << storeName;
    run.stores->add(storeName, bytes);
    run.record.put << storeName;
    return true;
}

// How an audit day stands against its copy, and what the copy would add to it.
struct DayComparison {
    DayComparison(DayPlan first, qint64 size) : plan(first), current(size), entries(size) {}
    DayPlan plan;
    const qint64 current;    // the day's size
    qint64 differs = -1;     // the first byte at which it differs from its copy
    QByteArray ending;       // the last two bytes of the day
    AuditEntry::Reader entries;  // what follows the day's end in its copy
};

// The copy read again from the backup folder: the part the day holds too compared with
// it, what follows read as entries.
bool compareDay(RestoreRun& run, const ReplacedStore& store, DayComparison* day)
{
    const BackupCopy& copy = store.copy;
    QCryptographicHash sha(QCryptographicHash::Sha256);
    bool unread = false;
    // Once the day differs from its copy, or the copy holds what no entry holds, the
    // rest need not be read: nothing of it is placed.
    bool stopped = false;
    qint64 at = 0;
    const bool readThrough = readCopy(run.folder, copy, 0, [&](const QByteArray& part) {
        const qint64 start = at;
        at += part.size();
        // The part that the day holds too is compared with it; what follows the
        // day's end is what it would gain.
        const qint64 overlap = qBound<qint64>(0, day->current - start, part.size());
        if (overlap > 0) {
            QByteArray there;
            if (!store.file.readAt(start, overlap, &there)) {
                unread = true;
                return false;
            }
            for (int i = 0; i < there.size(); ++i)
                if (there.at(i) != part.at(i)) {
                    day->differs = start + i;
                    stopped = true;
                    return false;
                }
            day->ending = (day->ending + there).right(2);
        }
        if (overlap < part.size() && !day->entries.feed(part.constData() + overlap, part.size() - overlap)) {
            stopped = true;
            return false;
        }
        return true;
    }, &sha, &run.record.why);
    if (unread)
        return unreadable(run, store);
    if (!readThrough && !stopped)
        return false;
    if (!stopped && sha.result() != copy.sha)
        return run.refuse(changedCopy(run.folder, copy));
    if (day->differs < 0 && day->current > copy.size)
        day->differs = copy.size;
    if (!store.missing && day->differs < 0 && day->current < copy.size)
        day->plan = DayPlan::Extend;
    if (day->differs >= 0)
        day->plan = DayPlan::Kept;
    return true;
}

// A day not changed: its lock is let go at once (a backup of years of days would hold
// more locks than a process has descriptors).
void keepDay(RestoreRun& run, const ReplacedStore& store, const DayComparison& day)
{
    const BackupCopy& copy = store.copy;
    const QString& storeName = copy.name;
    run.locks.pop_back();
    run.record.held << storeName;
    run.record.items << plainItem(
        day.differs == copy.size
            ? CUserAdmin::tr("%1 kept as it is: it holds more than its copy (%2 bytes more)").arg(storeName).arg(day.current - copy.size)
            : CUserAdmin::tr("%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its "
                             "copy %4)")
                  .arg(storeName)
                  .arg(day.differs)
                  .arg(day.current)
                  .arg(copy.size));
}

// What a day created, extended or replaced gains, each entry named; refused where it is
// not whole entries or names more than the record holds.
bool recordDayGain(RestoreRun& run, const ReplacedStore& store, DayComparison& day)
{
    const BackupCopy& copy = store.copy;
    const QString& storeName = copy.name;
    const QString hash = QString::fromLatin1(copy.sha.toHex());
    const QString path = QDir::toNativeSeparators(run.folder.pathOf(copy.source));
    if (day.plan == DayPlan::Extend && day.current > 0 && day.ending != "\n\n")
        return run.refuse(
            CUserAdmin::tr("%1 would add to %2, which does not end with a whole entry: nothing was restored.").arg(path, storeName));
    if (day.plan != DayPlan::Same && !day.entries.finish())
        return run.refuse(CUserAdmin::tr("%1 holds what no entry of the program holds, %2: nothing was restored.")
                              .arg(path, day.entries.fault()));
    // Every entry added is named, however many, up to what the record holds in memory.
    run.record.named += day.entries.named().size();
    if (day.plan != DayPlan::Same && (!day.entries.allNamed() || run.record.named > kRecordNamed))
        return run.refuse(run.record.tooLarge());
    if (day.plan == DayPlan::Create)
        run.record.items << namedItem(
            CUserAdmin::tr("%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry "
                           "that says it was restored: %5")
                .arg(storeName)
                .arg(copy.size)
                .arg(day.entries.entries())
                .arg(hash),
            QStringLiteral("%5"), day.entries.named());
    else if (day.plan == DayPlan::Extend)
        run.record.items << namedItem(
            CUserAdmin::tr("%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry "
                           "that says they were restored: %5")
                .arg(storeName)
                .arg(copy.size)
                .arg(hash)
                .arg(day.entries.entries()),
            QStringLiteral("%5"), day.entries.named());
    else
        run.record.items << plainItem(CUserAdmin::tr("%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)")
                                          .arg(storeName)
                                          .arg(copy.size)
                                          .arg(hash));
    return true;
}

// The day written from the backup folder again, part by part, and taken only when the
// bytes are those checked; the entry said (none for a day replaced) at saidAt, before
// those the restore adds.
StoreSet::Writer dayWriter(const PickedFolder& folder, const BackupCopy& copy, const QByteArray& said, qint64 saidAt)
{
    return [&folder, copy, said, saidAt](int fd, QString* error) {
        QCryptographicHash written(QCryptographicHash::Sha256);
        qint64 at = 0;
        bool placed = said.isEmpty();
        auto put = [fd](const char* data, qint64 size) { return Descriptor::writeAll(fd, data, size); };
        auto sayHere = [&]() {
            placed = true;
            return put(said.constData(), said.size());
        };
        const bool copied = readCopy(folder, copy, 0, [&](const QByteArray& part) {
            const qint64 before = placed ? part.size() : qBound<qint64>(0, saidAt - at, part.size());
            at += part.size();
            if (!put(part.constData(), before))
                return false;
            if (!placed && before < part.size() && !sayHere())
                return false;
            return put(part.constData() + before, part.size() - before);
        }, &written, error);
        if (copied && written.result() != copy.sha) {
            *error = changedCopy(folder, copy);
            return false;
        }
        // A day made from an empty copy holds that entry alone.
        return copied && (placed || sayHere());
    };
}

// An audit day: what the restore adds to it (or the whole day it creates) must be
// entries as the program writes them, each one; otherwise nothing is restored.
bool planDay(RestoreRun& run, const ReplacedStore& store)
{
    DayComparison day(store.missing ? DayPlan::Create : DayPlan::Same, store.missing ? 0 : store.file.size());
    if (!compareDay(run, store, &day))
        return false;
    if (day.plan == DayPlan::Kept) {
        keepDay(run, store, day);
        return true;
    }
    if (!recordDayGain(run, store, day))
        return false;
    const QString& storeName = store.copy.name;
    qDebug() << "copy:" << storeName;
    const QByteArray said = day.plan == DayPlan::Create   ? run.createdMark
                            : day.plan == DayPlan::Extend ? run.extendedMark
                                                          : QByteArray();
    const qint64 saidAt = day.plan == DayPlan::Extend ? day.current : 0;
    run.stores->add(storeName, dayWriter(run.folder, store.copy, said, saidAt));
    run.record.put << storeName;
    return true;
}

// The history of names beside the users file, read once the users file is locked (every
// write of the history is made under the users file's lock): a restored users file is
// written with it.
bool readHistory(RestoreRun& run, const QString& target)
{
    ReplacedStore store(run.historyCopy, target);
    if (!identifyStore(run, &store))
        return false;
    QByteArray bytes;
    if (!store.missing && !store.file.readAt(0, -1, &bytes))
        return unreadable(run, store);
    run.historyMissing = store.missing;
    // One that cannot be parsed adds nothing: it is written anew.
    if (store.missing || !CUserAdmin::ParseNameHistory(bytes, &run.replacedHistory))
        run.replacedHistory.clear();
    return true;
}

// Each store locked, identified and planned, one after the other; the history of names
// with the users file.
bool planStores(RestoreRun& run)
{
    for (const BackupCopy& copy : qAsConst(run.backup.copies)) {
        if (copy.history())
            continue;
        const QString target = run.admin.userFolder + "/" + copy.name;
        if (!lockStore(run, target))
            return false;
        ReplacedStore store(copy, target);
        if (!identifyStore(run, &store))
            return false;
        if (copy.users() && !readHistory(run, run.admin.userFolder + "/" + NameHistory::fileName()))
            return false;
        if (!(copy.users() ? planUsersFile(run, store) : planDay(run, store)))
            return false;
    }
    // A folder that never kept a history gets one once there are names to keep.
    if (!run.hasUsers || (run.historyMissing && run.history.isEmpty()))
        return true;
    const QString& storeName = NameHistory::fileName();
    run.record.items << plainItem(CUserAdmin::tr("%1 written with the users file: %2 given-up names").arg(storeName).arg(run.history.size()));
    run.stores->add(storeName, CUserAdmin::NameHistoryBytes(run.history));
    run.record.put << storeName;
    return true;
}

// Once every new file is written: the entries of intent naming each and what it changes
// go on the disk (held as entries their day cannot take yet, and written into the trail
// in order), with a note kept until the outcome is on the record.
bool holdIntent(RestoreRun& run, const QString& day, QString* error)
{
    const bool held =
        packRecord(run.record.items, day, run.who, run.now, intentForm(run.record.source), [&](const QString& message) {
            if (!AuditSpool::hold(day, AuditEntry::make(run.now, run.who, message)))
                return false;
            run.record.intended = true;
            return true;
        });
    if (!held || !run.note.keep(run.stores->staging())) {
        *error = CUserAdmin::tr("The restore's entry in the audit trail could not be kept on disk: nothing was restored.");
        return false;
    }
    return true;
}

// On the record before anything changes, then put in place. A kill after the entries of
// intent leaves them, and the next start says the files stayed; one before the files
// are all in place, the next start's putting back, said then.
bool intendAndPlace(RestoreRun& run)
{
    // Said in as many entries as it takes, each within what the spool holds; a record
    // that cannot be said so is refused before anything changes.
    const QString day = run.admin.AuditFilePath(run.now.date());
    if (!packRecord(run.record.items, day, run.who, run.now, intentForm(run.record.source),
                    [](const QString&) { return true; }))
        return run.refuse(run.record.tooLarge());
    return run.stores->commit(run.admin.UsersFileMode(), &run.record.why,
                           [&](QString* error) { return holdIntent(run, day, error); });
}

// The steps up to the files in place, in the order they run; what they held (the commit,
// the locks, the user folder) is let go when this returns.
bool runRestore(CUserAdmin& admin, RestoreRecord& record, RestoreNote& note)
{
    RestoreRun run(admin, record, note);
    if (!readAndCheck(run) || !checkUsersCopy(run) || !openUserFolder(run))
        return false;
    stampRun(run);
    if (!planStores(run))
        return false;
    return record.put.isEmpty() || intendAndPlace(run);
}

// The outcome on the record, whatever came of it.
void recordOutcome(CUserAdmin& admin, const RestoreRecord& record, bool done)
{
    const QString& source = record.source;
    if (done && record.items.isEmpty())
        admin.AddMessageInAuditTrail(
            CUserAdmin::tr("Restore from %1: %2").arg(source, CUserAdmin::tr("nothing was restored")));
    else if (done)
        packRecord(record.items, admin.AuditFilePath(Clock::now().date()), admin.AuditUserName(), Clock::now(),
                   outcomeForm(source), [&admin](const QString& message) {
                       admin.AddMessageInAuditTrail(message);
                       return true;
                   });
    else
        admin.AddMessageInAuditTrail((record.intended ? CUserAdmin::tr("Restore from %1 failed: %2")
                                                      : CUserAdmin::tr("Restore from %1 refused: %2"))
                                         .arg(source, record.why));
}
}  // namespace

bool CUserAdmin::Restore(const QString& source, QStringList* restored, QStringList* kept, QString* refusal)
{
    RestoreRecord record(source);
    RestoreNote note(userFolder, source);
    const bool done = runRestore(*this, record, note);
    recordOutcome(*this, record, done);
    // The outcome is on the record (or held): the next start has nothing to say of it.
    note.drop();
    if (!done) {
        if (refusal)
            *refusal = record.why;
        return false;
    }
    if (restored)
        *restored << record.put;
    if (kept)
        *kept << record.held;
    return true;
}
