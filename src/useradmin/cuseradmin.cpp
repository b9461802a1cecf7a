#include "cuseradmin.h"

#include "appinfo.h"
#include "clock.h"
#include "doorsteps.h"
#include "namehistory.h"
#include "namefold.h"
#include "passwordhash.h"
#include "privatefolder.h"
#include "protectedfolders.h"
#include "savefailure.h"
#include "settingstruct.h"
#include "spoolfolder.h"
#include "storefile.h"
#include "storeset.h"
#include "wholefile.h"
#include "storefolder.h"
#include "sharedfolders.h"
#include "startfolders.h"
#include "leftdrafts.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {
const QString kAdmin = QStringLiteral("admin");
const QString kNewUser = QStringLiteral("New User");

bool isActive(qint16 flags) { return flags < 0; }

// Records as a read of the file gives them: the built-in administrator with its right.
QList<userAdminStruct> AsReadBack(QList<userAdminStruct> records)
{
    for (userAdminStruct& r : records)
        if (r.userName == kAdmin)
            r.flags = qint16(quint16(r.flags) | UserAdminFlagAdmin);
    return records;
}

// The program's own stores in a user folder (and what was kept of them): the only files
// there whose modes it sets.
const QRegularExpression& storeNames()
{
    static const QRegularExpression names(QStringLiteral(
        "^\\.(ua\\.bin|ua-names\\.bin|login-failures\\.dat|login-key\\.dat|settings\\.ini|audit-pending\\.dat|QuelvoManagerAudit-\\d{6}\\.txt)"
        "(\\.lock|\\.damaged\\d*)?$"));
    return names;
}
}  // namespace

CUserAdmin::CUserAdmin(QObject* parent, const settingStruct* setting) : QObject(parent), m_setting(setting)
{
    const bool remote = SharedFolder();
    if (remote)
        userFolder = m_setting->filePathUA;
    else
        userFolder = LocalFolder();
    usersFilePath = userFolder + "/" + QStringLiteral(".ua.bin");
    // The "Remote path" folder is written by the accounts of the site's group: there its
    // stores may be any of theirs, and only theirs (GroupTrust).
    SharedFolders::setShared(userFolder, remote);
    const DoorSteps::Reach reach = remote ? DoorSteps::Reach::OwnerAndGroup : DoorSteps::Reach::Owner;
    // No save the user picks may land on the users file or the audit trail.
    ProtectedFolders::set(QStringLiteral("user"), userFolder);
    ProtectedFolders::set(QStringLiteral("local"), LocalFolder());
    AuditSpool::make();
    ProtectedFolders::set(QStringLiteral("spool"), SpoolFolder::path());

#ifdef Q_OS_WIN
    const bool made = !QDir(userFolder).exists();
#endif
    {
        // Made where missing and judged where found, by one rule: a folder that cannot be
        // the user's own (another account's in its place, a link), or a shared one that
        // accounts outside its group can write, keeps no users file nor audit trail. Said
        // at the login, before anything is typed that could not be stored there; a "Remote
        // path" refused so is not worked in at all (nothing read there, nothing written).
        QString why;
        if (!PrivateFolder::make(userFolder, reach, &why)) {
            const int code = errno;
            qWarning("%s", qPrintable(why));
            // Accounts outside its group can write it (or it is another account's that
            // could not be judged so): refused whole. A share that is away, a link in its
            // place, are said by the stores' doors as before.
            if (remote && code == EPERM) {
                folderRefused = why;
                UpdateTimeOut();
                return;
            }
        }
    }
#ifdef Q_OS_WIN
    // The folder's path is one argument, whatever blanks it holds.
    if (made)
        QProcess::startDetached(QStringLiteral("attrib"), {QStringLiteral("+H"), QDir::toNativeSeparators(userFolder)});
#endif

    // The folder read now is the one written until the next start: an empty folder left
    // at its path (a share unmounted, the folder renamed away) is away, not this one, and
    // so is the folder once it has lost its users file (only a restore works in it then,
    // to put the file back).
    StartFolders::keepFolder(userFolder, QFileInfo(usersFilePath).fileName());

    // What an older version left readable by everybody is closed at once: the folder,
    // the users file, the audit trail and the rest (the local folder keeps the spool).
    PrivateFolder::narrow(userFolder, reach, storeNames());
    if (remote)
        PrivateFolder::narrow(LocalFolder(), DoorSteps::Reach::Owner, storeNames());
    loginFailures.SetPath(LoginFailuresPath());
    loginFailures.SetFallback(LoginFailuresFallbackPath());
    loginFailures.Load();
    // Whole hashes an older version kept, and refusals held by a program that ended,
    // are settled once the start is done.
    failuresUnsettled = loginFailures.TakeMigrated() || LoginRefusalsHeld();
    // A restore a kill cut short is put back before anything is read, and said below.
    QStringList restoresStayed;
    const int restoresPutBack = SweepRestores(&restoresStayed);
    {
        // A write a kill cut short left its draft (with the hashes): removed while no
        // write runs. Another window holding the lock longer than a start waits leaves
        // them to the next start.
        StoreLock lock(usersFilePath);
        if (lock.isLocked())
            LeftDrafts::remove(usersFilePath, lock);
    }

    QByteArray stored;
    QString why, madeAnew;
    bool missing = false;
    const bool read = StoreFile::read(usersFilePath, StoreFile::UsersFile, &stored, &why, &missing);
    if (missing) {
        // Only a missing file is created; on a shared folder that may just be
        // unreachable, the user is asked first.
        if (remote)
            creationPending = true;
        else
            CreateUsersFile(&madeAnew);
    } else {
        QString fault;
        if (!read || !LoadUA(usersFilePath, &fault)) {
            unreadableFile = usersFilePath;
            unreadableWhy = !fault.isEmpty() ? RefusedBecause(fault) : StoreFile::refusal(usersFilePath, why);
            activeUsers.clear();
            disabledUsers.clear();
        }
    }
    UpdateTimeOut();

    // Entries a former run (or another window) could not write go first: for a while
    // here, the rest from the event loop.
    TakeLegacySpool();
    KeepNameHistory();
    // Behind the restore's own entry of intent, if it was on the record already.
    for (int i = 0; i < restoresPutBack; ++i)
        AddMessageInAuditTrail(tr("Restore cut off by the end of the program: what it had put in place was put back "
                                  "(a day that took entries since keeps them)"));
    for (const QString& stayed : qAsConst(restoresStayed))
        AddMessageInAuditTrail(stayed);
    if (!madeAnew.isEmpty())
        AddMessageInAuditTrail(madeAnew);
    FlushAudit(kStartReplayMs);
    if (FailuresUnsettled())
        SettleLoginFailures(StoreLock::kPersonWaitMs);
}

CUserAdmin::~CUserAdmin()
{
    if (FailuresUnsettled())
        SettleLoginFailures(StoreLock::kPersonWaitMs);
    // A refusal that no file could hold is written rather than lost, even where another
    // program wrote one for its wait.
    for (const HeldRefusal& r : unheldRefusals)
        AddEntry(HeldEntry(r));
    KeepAudit();
    NoteUnkeptLost();
    // The files of the entries written go before the window does.
    AuditSpool::waitForRemovals();
}

bool CUserAdmin::EndSession()
{
    if (loggedUser != -1)
        AddMessageInAuditTrail(QStringLiteral("Logout"));
    loggedUser = -1;
    return KeepAudit();
}

// ---- users file ----

void CUserAdmin::KeepNameHistory()
{
    if (!unreadableFile.isEmpty() || creationPending || !QFileInfo::exists(usersFilePath))
        return;
    // The users file and the history beside it hold the same names once both are written:
    // a users file that lost names the history keeps was rewritten by an older version
    // (which keeps accounts alone) or replaced by hand; said, and both written again.
    const int lost = historyLostAtLoad;
    historyLostAtLoad = 0;
    QList<userAdminStruct> history;
    UsersFileContent content;
    QByteArray bytes;
    if (!ReadNameHistory(NameHistory::pathBeside(usersFilePath), &history)
        || !StoreFile::read(usersFilePath, StoreFile::UsersFile, &bytes) || !ParseUsersFile(bytes, &content))
        return;
    if (NameHistory::same(history, formerNames) && NameHistory::same(content.former, formerNames))
        return;
    if (lost > 0)
        AddMessageInAuditTrail(QStringLiteral("The users file ") + QDir::toNativeSeparators(usersFilePath) +
                               QStringLiteral(" lacked ") + QString::number(lost) +
                               QStringLiteral(" of the given-up names that ") +
                               QDir::toNativeSeparators(NameHistory::pathBeside(usersFilePath)) +
                               QStringLiteral(" keeps: it was rewritten by an older version or replaced. They are "
                                              "kept in it again."));
    SaveUA(usersFilePath);
}

bool CUserAdmin::SharedFolder() const { return m_setting && m_setting->modeRemoteFilePathUA != 0; }

QString CUserAdmin::LocalFolder() { return QDir::homePath() + QStringLiteral("/.QuelvoManagerUA"); }

QFileDevice::Permissions CUserAdmin::UsersFileMode() const
{
    // The hashes are open to guessing once read, the audit trail names who did what
    // (and what was typed into the login box): the owner alone reads them. A shared
    // folder is reached by the users of other computers through its group.
    return PrivateFolder::fileMode(SharedFolder() ? DoorSteps::Reach::OwnerAndGroup : DoorSteps::Reach::Owner);
}

// Where the failure counts and the key of their names' hashes are kept.
QString CUserAdmin::LoginFailuresPath() const { return userFolder + QStringLiteral("/.login-failures.dat"); }

QString CUserAdmin::LoginKeyPath() const { return userFolder + QStringLiteral("/.login-key.dat"); }

QString CUserAdmin::LoginFailuresFallbackPath() const
{
    // One per user folder, named after the folder as it resolves.
    const QFileInfo info(userFolder);
    const QString folder = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                                               : info.canonicalFilePath();
    const QByteArray id = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256).toHex().left(16);
    return SpoolFolder::parentPath() + QStringLiteral("/login-failures-") + QString::fromLatin1(id) + QStringLiteral(".dat");
}

namespace {
bool isPlaceholder(const userAdminStruct& r) { return CUserAdmin::IsPlaceholder(r); }

// The rights an administrator's record shows are cleared on the tab: not a change of its own.
qint16 comparedFlags(qint16 flags)
{
    const quint16 f = quint16(flags);
    return qint16(f & UserAdminFlagAdmin ? f & ~(UserAdminFlagViewer | UserAdminFlagDownload | UserAdminFlagConfigure) : f);
}

bool sameRecord(const userAdminStruct& a, const userAdminStruct& b)
{
    return a.userName == b.userName && a.firstName == b.firstName && a.lastName == b.lastName &&
           a.password == b.password && a.previousPassword == b.previousPassword &&
           a.employeeNumber == b.employeeNumber && a.accountExpiry == b.accountExpiry &&
           a.passwordRenewal == b.passwordRenewal && comparedFlags(a.flags) == comparedFlags(b.flags);
}

// Records by user name, placeholders left out.
QMap<QString, userAdminStruct> byName(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled)
{
    QMap<QString, userAdminStruct> map;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            if (!isPlaceholder(r))
                map.insert(r.userName, r);
    return map;
}

// How many records each user name has: two removed accounts of one name an older version
// stored are told from one.
QHash<QString, int> countByName(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled)
{
    QHash<QString, int> counts;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            if (!isPlaceholder(r))
                ++counts[r.userName];
    return counts;
}

// The user name of a record of the lists with this employee number; empty when none has it.
QString numberHolder(const QString& number, const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled)
{
    const int n = number.toInt(nullptr, 10);
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            if (r.employeeNumber.toInt(nullptr, 10) == n)
                return r.userName;
    return QString();
}

// Whether a record of the lists has this employee number (a text that is no number counts as 0).
bool numberTaken(const QString& number, const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled)
{
    return !numberHolder(number, active, disabled).isEmpty();
}

bool hashClearPasswords(QList<userAdminStruct>* list)
{
    // Looked at first without a copy: a file of hashes alone (every file this version
    // wrote) leaves the list shared.
    const QList<userAdminStruct>& look = *list;
    bool any = false;
    for (const userAdminStruct& r : look)
        for (const QString* p : {&r.password, &r.previousPassword})
            any = any || (!p->isEmpty() && !PasswordHash::isHash(*p));
    if (!any)
        return false;
    bool clear = false;
    for (userAdminStruct& r : *list) {
        for (QString* p : {&r.password, &r.previousPassword}) {
            if (!p->isEmpty() && !PasswordHash::isHash(*p)) {
                *p = PasswordHash::make(*p);
                clear = true;
            }
        }
    }
    return clear;
}
}  // namespace

bool CUserAdmin::ReadStore(const QString& path, UsersFileContent* content, QString* why, int* historyLost)
{
    QByteArray bytes;
    QString error;
    if (!StoreFile::read(path, StoreFile::UsersFile, &bytes, &error)) {
        if (why)
            *why = QString();
        return false;
    }
    if (!ParseUsersFile(bytes, content, why))
        return false;
    // The names the history beside keeps and the file lost (an older version rewrote it
    // with its accounts alone) are the file's again. A history that cannot be read adds
    // nothing: the file's own is kept, and written beside it again at the next change.
    QList<userAdminStruct> kept;
    if (!ReadNameHistory(NameHistory::pathBeside(path), &kept))
        kept.clear();
    // A change writes the history first, then the users file: a history written after
    // the file whose names the file's accounts still hold is a change the end of the
    // program cut between the two (a rename, a removal for good), not a loss. Those
    // names stay their accounts'.
    struct stat usersFile {}, history {};
    if (::stat(QFile::encodeName(path).constData(), &usersFile) == 0
        && ::stat(QFile::encodeName(NameHistory::pathBeside(path)).constData(), &history) == 0
        && (history.st_mtim.tv_sec > usersFile.st_mtim.tv_sec
            || (history.st_mtim.tv_sec == usersFile.st_mtim.tv_sec && history.st_mtim.tv_nsec > usersFile.st_mtim.tv_nsec)))
        kept = NameHistory::keptBy(kept, content->active, content->disabled);
    if (historyLost)
        *historyLost = NameHistory::missingFrom(content->former, kept);
    content->former = NameHistory::merged(content->former, kept);
    return true;
}

QList<AccountRules::Break> CUserAdmin::BreaksOf(const UsersFileContent& content)
{
    return AccountRules(content.active, content.disabled, content.former).breaks(NamelessOf(content.nameless));
}

bool CUserAdmin::TakeFile(const QString& path, QString* why, int* historyLost, bool atStart)
{
    // Taken before the read: a change made during it is noticed later.
    const FileStamp stamp = StampOf(path);
    UsersFileContent content;
    if (!ReadStore(path, &content, why, historyLost))
        return false;
    // What an older version let through is read and said; what leaves nobody who could
    // mend it is refused.
    const QList<AccountRules::Break> broken = BreaksOf(content);
    for (const AccountRules::Break& b : broken)
        if (!StartTakes(b)) {
            if (why)
                *why = BreakText(b);
            return false;
        }
    // A start takes a file only where an administrator can log in with it: otherwise
    // nobody could mend it, nor restore a backup, from inside.
    const QString none = atStart ? NoAdministratorWhy(content.active) : QString();
    if (!none.isEmpty()) {
        if (why)
            *why = none;
        return false;
    }
    TakeStored(content);
    accountBreaks = broken;
    if (QFileInfo(path) == QFileInfo(usersFilePath))
        usersFileStamp = stamp;
    return true;
}

bool CUserAdmin::LoadUA(const QString& path, QString* why) { return TakeFile(path, why, &historyLostAtLoad, true); }

void CUserAdmin::TakeStored(const UsersFileContent& content)
{
    const QList<userAdminStruct>& active = content.active;
    const QList<userAdminStruct>& disabled = content.disabled;
    const QString logged = LoggedUserName();
    storedActive = active;
    storedDisabled = disabled;
    formerNames = content.former;
    namelessRecords = content.nameless;
    // An older file keeps clear passwords: they are hashed here and the file is
    // rewritten at the first login.
    QList<userAdminStruct> a = active, d = disabled;
    const bool clearActive = hashClearPasswords(&a);
    const bool clearDisabled = hashClearPasswords(&d);
    clearTextOnDisk = clearActive || clearDisabled;
    // Records not named yet are this window's own, not the file's.
    for (const userAdminStruct& r : activeUsers)
        if (isPlaceholder(r))
            a.append(r);
    activeUsers = a;
    disabledUsers = d;
    // A record not named yet shows a number no stored user has.
    for (userAdminStruct& r : activeUsers)
        if (isPlaceholder(r) && numberTaken(r.employeeNumber, active, disabled))
            r.employeeNumber = QString::number(FreeEmployeeNumber({&active, &disabled}));
    // The logged-in user by name: another window may have added or removed users before.
    if (loggedUser != -1) {
        loggedUser = -1;
        for (int i = 0; i < activeUsers.size(); ++i)
            if (activeUsers.at(i).userName == logged)
                loggedUser = i;
        if (loggedUser == -1)
            logoutRequest = true;
        for (const userAdminStruct& r : active)
            if (r.userName == logged)
                loggedStored = r;
    }
}

int CUserAdmin::FreeEmployeeNumber(const QList<const QList<userAdminStruct>*>& lists)
{
    QSet<int> taken;
    for (const QList<userAdminStruct>* list : lists)
        for (const userAdminStruct& r : *list)
            taken.insert(r.employeeNumber.toInt(nullptr, 10));
    for (int i = 1; i <= 99; ++i)
        if (!taken.contains(i))
            return i;
    return -1;
}

bool CUserAdmin::ReloadUA() { return unreadableFile.isEmpty() && TakeFile(usersFilePath, nullptr); }

// What one store works with, from its read of the file under the lock to its write.
struct CUserAdmin::StoreRound {
    FileStamp stamp;
    // The file as it is now, its history merged with the one beside it.
    UsersFileContent disk;
    QString historyPath;
    QList<userAdminStruct> history;
    bool historyRead = false;
    // The records as this window showed them, as it holds them, as the file holds them.
    QMap<QString, userAdminStruct> shown, mine, now;
    // The user names this window changed, the lists it stores and the names it gives.
    QStringList changed;
    QList<userAdminStruct> active, disabled, former;
    QMap<QString, QStringList> given;
    // The rules of what is stored, weighed once.
    std::optional<AccountRules> rules;
};

bool CUserAdmin::SaveUA(const QString& path, const StoreWatch& watch)
{
    changedElsewhere.clear();
    // A file that could not be read is kept as it is for its owner to look at.
    if (!unreadableFile.isEmpty() && QFileInfo(path) == QFileInfo(unreadableFile))
        return false;
    SaveFailure::forget(path);
    // Asked for by a person: another party holding the lock longer is said, not waited for.
    StoreLock lock(path, StoreLock::kPersonWaitMs);
    if (!lock.isLocked()) {
        if (SaveFailure::of(path).reason != SaveFailure::Refused)
            StoreFolder::noteWhyNot(path);
        RevertUA();
        return false;
    }
    if (QFileInfo(path) != QFileInfo(usersFilePath))
        return StoreFile::replace(path, UsersFileBytes(activeUsers, disabledUsers, formerNames, namelessRecords),
                                  UsersFileMode(), StoreFile::UsersFile);
    // Another window or computer may have changed the file since it was read: it is
    // read again under the lock and this window's changes, by user name, are applied
    // to what it holds now.
    StoreRound round;
    return ReadForStore(path, &round) && MergeChanges(&round) && CheckStore(path, &round) && WriteStore(path, round, watch);
}

bool CUserAdmin::ReadForStore(const QString& path, StoreRound* round)
{
    round->stamp = StampOf(path);
    QByteArray bytes;
    bool missing = false;
    if (!StoreFile::read(path, StoreFile::UsersFile, &bytes, nullptr, &missing) && !missing) {
        // The door noted why (a refusal names the file).
        RevertUA();
        return false;
    }
    QString fault;
    if (!missing && !ParseUsersFile(bytes, &round->disk, &fault)) {
        SaveFailure::note(path, 0, tr("The users file cannot be read.") + QLatin1Char(' ') + RefusedBecause(fault));
        RevertUA();
        return false;
    }
    // With the history kept beside it: an older version may have dropped the file's.
    round->historyPath = NameHistory::pathBeside(path);
    round->historyRead = ReadNameHistory(round->historyPath, &round->history);
    round->disk.former = NameHistory::merged(round->disk.former, round->history);
    return true;
}

bool CUserAdmin::ChangedElsewhere(const QString& name, const StoreRound& round)
{
    changedElsewhere = name;
    TakeStored(round.disk);
    usersFileStamp = round.stamp;
    return false;
}

bool CUserAdmin::MergeChanges(StoreRound* round)
{
    const QList<userAdminStruct>& diskActive = round->disk.active;
    const QList<userAdminStruct>& diskDisabled = round->disk.disabled;
    round->shown = byName(storedActive, storedDisabled);
    round->mine = byName(activeUsers, disabledUsers);
    round->now = byName(diskActive, diskDisabled);
    const QMap<QString, userAdminStruct>& shown = round->shown;
    const QMap<QString, userAdminStruct>& mine = round->mine;
    QStringList names = shown.keys() + mine.keys();
    names.removeDuplicates();
    const QHash<QString, int> shownCount = countByName(storedActive, storedDisabled);
    const QHash<QString, int> mineCount = countByName(activeUsers, disabledUsers);
    const QHash<QString, int> nowCount = countByName(diskActive, diskDisabled);
    for (const QString& name : names) {
        const bool wasShown = shown.contains(name);
        const bool isMine = mine.contains(name);
        if (wasShown == isMine && shownCount.value(name) == mineCount.value(name)
            && (!isMine || sameRecord(shown.value(name), mine.value(name))))
            continue;
        // What this window changes must still be what it showed.
        const bool isNow = round->now.contains(name);
        if (wasShown != isNow || shownCount.value(name) != nowCount.value(name)
            || (isNow && !sameRecord(shown.value(name), round->now.value(name))))
            return ChangedElsewhere(name, *round);
        round->changed.append(name);
    }
    QList<userAdminStruct>& active = round->active;
    QList<userAdminStruct>& disabled = round->disabled;
    active = diskActive;
    disabled = diskDisabled;
    for (const QString& name : qAsConst(round->changed)) {
        for (QList<userAdminStruct>* list : {&active, &disabled})
            for (int i = list->size() - 1; i >= 0; --i)
                if (list->at(i).userName == name)
                    list->removeAt(i);
        if (!mine.contains(name))
            continue;
        if (mineCount.value(name) > 1) {
            // Removed accounts of one name (an older version stored them), one of them
            // removed for good: the others stay as this window holds them.
            for (const QList<userAdminStruct>* list : {&activeUsers, &disabledUsers})
                for (const userAdminStruct& d : *list)
                    if (d.userName == name)
                        (list == &activeUsers ? active : disabled).append(d);
            continue;
        }
        // In the place the record has in this window's list.
        userAdminStruct r = mine.value(name);
        const QStringList given = GivenNames(r, shown.value(name));
        if (!given.isEmpty())
            round->given.insert(name, given);
        // A user stored for the first time gets a number nobody in the file has now:
        // another window may have given the one shown here meanwhile.
        if (!shown.contains(name) && r.userName != kAdmin && numberTaken(r.employeeNumber, active, disabled))
            r.employeeNumber = QString::number(FreeEmployeeNumber({&active, &disabled}));
        // A number given to a stored user must be free in the file as it is now: the
        // one who holds it there was stored elsewhere since, and the change is refused.
        if (shown.contains(name) && r.employeeNumber != shown.value(name).employeeNumber) {
            const QString holder = numberHolder(r.employeeNumber, active, disabled);
            if (!holder.isEmpty())
                return ChangedElsewhere(holder, *round);
        }
        PlaceAsMine(r, &active, &disabled);
    }
    return true;
}

void CUserAdmin::PlaceAsMine(const userAdminStruct& r, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled) const
{
    const bool off = quint16(r.flags) & UserAdminFlagDisabled;
    const QList<userAdminStruct>& own = off ? disabledUsers : activeUsers;
    QList<userAdminStruct>* target = off ? disabled : active;
    int at = target->size();
    for (int i = 0; i < own.size(); ++i) {
        if (own.at(i).userName != r.userName)
            continue;
        for (int j = i + 1; j < own.size() && at == target->size(); ++j)
            for (int k = 0; k < target->size(); ++k)
                if (target->at(k).userName == own.at(j).userName)
                    at = k;
    }
    target->insert(at, r);
}

bool CUserAdmin::CheckStore(const QString& path, StoreRound* round)
{
    // A name given here must not read as one another window gave meanwhile.
    QList<userAdminStruct> namedActive, namedDisabled;
    for (const QList<userAdminStruct>* list : {&round->disk.active, &round->disk.disabled})
        for (const userAdminStruct& r : *list)
            if (!isPlaceholder(r) && (!round->shown.contains(r.userName)
                                      || round->shown.value(r.userName).readNames() != r.readNames()))
                (list == &round->disk.active ? namedActive : namedDisabled).append(r);
    for (auto it = round->given.cbegin(); it != round->given.cend(); ++it) {
        const QString holder = ReadsAsUser(it.value(), it.key(), namedActive, namedDisabled);
        if (!holder.isEmpty())
            return ChangedElsewhere(holder, *round);
    }
    round->former =
        FormerNamesAfter(round->changed, round->shown, round->disk.former, round->active, round->disabled);
    // Only the names this change gives are weighed against the others and the history: a
    // rule the file broke before stays said to the administrator, and mended by a rename
    // or a removal; a change that gives a name breaking one is refused, whoever stored
    // what meanwhile.
    round->rules.emplace(round->active, round->disabled, round->former);
    const AccountRules& rules = *round->rules;
    QString fault;
    for (auto it = round->given.cbegin(); it != round->given.cend() && fault.isEmpty(); ++it) {
        const QList<AccountRules::Break> broken = rules.breaksOf(it.key(), it.value());
        if (!broken.isEmpty())
            fault = BreakText(broken.first());
    }
    if (fault.isEmpty() && !rules.administrator())
        fault = tr("no active user has the administrator's right");
    // Nobody is left without an administrator who could mend their accounts, weighed as
    // the file will be read back: the built-in administrator holds the right whatever its
    // record says (the tab keeps its box ticked on its own).
    if (fault.isEmpty())
        fault = AdministrationFault(AsReadBack(round->disk.active), AsReadBack(round->active));
    // The reader counts the records in 16 bits: a file past them would be read as another.
    const int records = RecordCount(UsersFileContent{round->active, round->disabled, round->former, round->disk.nameless});
    if (fault.isEmpty() && records > kMaxRecords)
        fault = tr("the users file would hold %1 records, more than the %2 it can hold").arg(records).arg(kMaxRecords);
    if (!fault.isEmpty()) {
        SaveFailure::note(path, 0, RefusedBecause(fault));
        RevertUA();
        return false;
    }
    return true;
}

bool CUserAdmin::WriteStore(const QString& path, const StoreRound& round, const StoreWatch& watch)
{
    const UsersFileContent stored{round.active, round.disabled, round.former, round.disk.nameless};
    const AccountRules& rules = *round.rules;
    // On the record before anything of it is written (the user tab's act): refused where
    // it cannot be.
    if (watch.holding && !watch.holding(round.disk, stored, rules)) {
        RevertUA();
        return false;
    }
    const QList<AccountRules::Break> broken = rules.breaks(NamelessOf(stored.nameless));
    // The history beside first, under the users file's lock (every write of it is made
    // under that lock): a users file never holds names its history beside does not.
    if (!round.historyRead || !NameHistory::same(round.former, round.history)) {
        if (!StoreFile::replace(round.historyPath, NameHistoryBytes(round.former), UsersFileMode(),
                                StoreFile::UsersFile)) {
            const SaveFailure::Cause cause = SaveFailure::of(round.historyPath);
            SaveFailure::note(path, 0,
                              tr("The history of names %1 cannot be written: %2")
                                  .arg(QDir::toNativeSeparators(round.historyPath),
                                       cause.systemText.isEmpty() ? tr("it is refused") : cause.systemText));
            RevertUA();
            return false;
        }
    }
    if (!StoreFile::replace(path, UsersFileBytes(stored), UsersFileMode(), StoreFile::UsersFile)) {
        RevertUA();
        return false;
    }
    // Said while the lists are still those the act began with (its user among them).
    if (watch.placed)
        watch.placed();
    TakeStored(stored);
    accountBreaks = broken;
    usersFileStamp = StampOf(path);
    return true;
}

bool CUserAdmin::HasChanges() const
{
    const QMap<QString, userAdminStruct> shown = byName(storedActive, storedDisabled);
    const QMap<QString, userAdminStruct> mine = byName(activeUsers, disabledUsers);
    if (shown.keys() != mine.keys())
        return true;
    for (auto it = mine.cbegin(); it != mine.cend(); ++it)
        if (!sameRecord(it.value(), shown.value(it.key())))
            return true;
    return false;
}

void CUserAdmin::RevertUA() { TakeStored(UsersFileContent{storedActive, storedDisabled, formerNames, namelessRecords}); }

QString CUserAdmin::RefusedBecause(const QString& fault) { return tr("It is refused: %1.").arg(fault); }

QList<userAdminStruct> CUserAdmin::FormerNamesAfter(const QStringList& changed,
                                                    const QMap<QString, userAdminStruct>& shown,
                                                    const QList<userAdminStruct>& former,
                                                    const QList<userAdminStruct>& active,
                                                    const QList<userAdminStruct>& disabled)
{
    QHash<QString, QStringList> held;
    QSet<QString> heldNames;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list) {
            const QStringList names = r.readNames();
            held.insert(r.userName, names);
            for (const QString& name : names)
                heldNames.insert(name);
        }
    // A name its account took back is its own again: no longer history.
    QList<userAdminStruct> out;
    QSet<QPair<QString, QString>> kept;
    for (const userAdminStruct& f : former) {
        bool takenBack = false;
        const auto own = held.constFind(f.lastName);
        if (own != held.cend()) {
            const NameFold::Reading given = NameFold::readAs(f.firstName);
            for (const QString& name : *own)
                takenBack = takenBack || NameFold::alike(given, NameFold::readAs(name));
        }
        if (!takenBack) {
            out.append(f);
            kept.insert({f.firstName, f.lastName});
        }
    }
    if (changed.isEmpty())
        return out;
    // A name a changed account gave up (a rename, a removal for good) and nobody holds. A
    // full name counts once it is whole: a record half named is no account anyone acts as
    // (CheckForCurrentUserIntegrity), and the first name alone is a step of naming it. A
    // name that reads as another account's stays that account's to hold: a history of its
    // own would make the holder's name one given before (two accounts an older version let
    // read alike, one of them removed or renamed).
    const AccountRules holders(active, disabled, {});
    for (const QString& user : changed) {
        if (!shown.contains(user))
            continue;
        const userAdminStruct& was = shown.value(user);
        QStringList names{was.userName};
        if (!was.firstName.isEmpty() && !was.lastName.isEmpty())
            names = was.readNames();
        for (const QString& name : qAsConst(names)) {
            if (heldNames.contains(name) || kept.contains({name, user}) || holders.heldByAnother(name, user))
                continue;
            out.append(FormerName(name, user));
            kept.insert({name, user});
        }
    }
    return out;
}

bool CUserAdmin::CreateUsersFile(QString* entry)
{
    // What the folder keeps of the users file that was there: its audit trail, the names
    // it gave up (taken into the new file).
    int days = 0;
    StoreFolder folder;
    if (folder.open(usersFilePath)) {
        static const QRegularExpression day(QStringLiteral("^\\.QuelvoManagerAudit-\\d{6}\\.txt$"));
        for (const QByteArray& name : DoorSteps::names(folder.fd()))
            days += day.match(QFile::decodeName(name)).hasMatch() ? 1 : 0;
    }
    QList<userAdminStruct> history;
    if (!ReadNameHistory(NameHistory::pathBeside(usersFilePath), &history))
        history.clear();
    if (!CreateUA(kAdmin))
        return false;
    if (days == 0 && history.isEmpty())
        return true;
    // Every account of the file that was there is gone: said on the record.
    const QString said = QStringLiteral("Users file ") + AuditSafe(QDir::toNativeSeparators(usersFilePath)) +
                         QStringLiteral(" made anew with the built-in administrator alone: there was none, beside an "
                                        "audit trail of ") +
                         QString::number(days) + QStringLiteral(" days") +
                         (history.isEmpty() ? QString()
                                            : QStringLiteral(" and a history of ") + QString::number(history.size()) +
                                                  QStringLiteral(" names given up, kept in it"));
    if (entry)
        *entry = said;
    else
        AddMessageInAuditTrail(said);
    return true;
}

bool CUserAdmin::CreateUA(const QString& name)
{
    userAdminStruct r;
    r.userName = name;
    r.firstName = r.lastName = r.password = r.previousPassword = QStringLiteral("");
    r.accountExpiry = Clock::now().addYears(10);
    r.flags = qint16(UserAdminFlagActive | UserAdminFlagUnlockByAdmin | UserAdminFlagAdmin);
    // Chosen again from the file as it is then, under its lock, when the user is stored.
    r.employeeNumber =
        name == kAdmin ? QStringLiteral("0") : QString::number(FreeEmployeeNumber({&activeUsers, &disabledUsers}));
    activeUsers.append(r);
    if (SaveUA(usersFilePath))
        return true;
    // Not stored: the record is not kept either.
    for (int i = activeUsers.size() - 1; i >= 0; --i) {
        if (activeUsers.at(i).userName == name) {
            activeUsers.removeAt(i);
            break;
        }
    }
    return false;
}

int CUserAdmin::IndexOfUserName(const QString& name) const
{
    int index = 0;
    for (const QList<userAdminStruct>* list : {&activeUsers, &disabledUsers})
        for (const userAdminStruct& r : *list) {
            if (r.userName == name)
                return index;
            ++index;
        }
    return -1;
}

int CUserAdmin::SearchForUserName(const QString& name) const
{
    // The one named exactly first, then one whose name reads as it.
    const int exact = IndexOfUserName(name);
    if (exact != -1)
        return exact;
    const NameFold::Reading reading = NameFold::readAs(name);
    int index = 0;
    for (const QList<userAdminStruct>* list : {&activeUsers, &disabledUsers})
        for (const userAdminStruct& r : *list) {
            if (NameFold::alike(NameFold::readAs(r.userName), reading))
                return index;
            ++index;
        }
    return -1;
}

QStringList CUserAdmin::GivenNames(const userAdminStruct& now, const userAdminStruct& was)
{
    QStringList names = now.readNames();
    for (const QString& name : was.readNames())
        names.removeAll(name);
    return names;
}

int CUserAdmin::SearchForEmployeeNumber(int number) const
{
    int index = 0;
    for (const QList<userAdminStruct>* list : {&activeUsers, &disabledUsers})
        for (const userAdminStruct& r : *list) {
            if (r.employeeNumber.toInt(nullptr, 10) == number)
                return index;
            ++index;
        }
    return -1;
}

bool CUserAdmin::CheckForCurrentUserIntegrity(int index) const
{
    if (index < 0 || index >= activeUsers.size())
        return false;
    const userAdminStruct& r = activeUsers.at(index);
    if (r.userName == kAdmin)
        return true;
    if (r.userName == kNewUser)
        return false;
    if (r.firstName.isEmpty() || r.lastName.isEmpty() || r.employeeNumber.isEmpty())
        return false;
    return !r.password.isEmpty();
}

CUserAdmin::LoginBar CUserAdmin::BarOf(const userAdminStruct& r, qint16 flags, const QDateTime& expiry)
{
    // As the login takes them: a stored name, active, not expired, a password the check
    // can match (only the built-in administrator logs in without one; a clear password
    // of an older version is hashed when the file is read).
    if (r.userName.isEmpty() || r.userName == kNewUser)
        return LoginBar::Placeholder;
    if (!isActive(flags))
        return LoginBar::Inactive;
    if (!(expiry > Clock::now()))
        return LoginBar::Expired;
    const bool clear = !r.password.isEmpty() && !PasswordHash::isHash(r.password);
    const bool password = PasswordHash::isUsable(r.password) || clear || (r.userName == kAdmin && r.password.isEmpty());
    return password ? LoginBar::None : LoginBar::NoPassword;
}

bool CUserAdmin::CanLogInNow(const userAdminStruct& r, qint16 flags, const QDateTime& expiry)
{
    return BarOf(r, flags, expiry) == LoginBar::None;
}

namespace {
bool administers(const userAdminStruct& r)
{
    return (quint16(r.flags) & UserAdminFlagAdmin) && CUserAdmin::CanLogInNow(r, r.flags, r.accountExpiry);
}
}  // namespace

QString CUserAdmin::AdministrationFault(const QList<userAdminStruct>& before, const QList<userAdminStruct>& after)
{
    // The last moment an administrator can log in, before the change and after it.
    QDateTime lastBefore;
    QHash<QString, QDateTime> expiryBefore;
    for (const userAdminStruct& r : before) {
        expiryBefore.insert(r.userName, r.accountExpiry);
        if (administers(r) && (!lastBefore.isValid() || r.accountExpiry > lastBefore))
            lastBefore = r.accountExpiry;
    }
    // Where none could log in before, a change that mends it is not refused.
    if (!lastBefore.isValid())
        return QString();
    QDateTime lastAfter, lastOther;
    QString other;
    bool counted = false;
    for (const userAdminStruct& r : after) {
        if (!CanLogInNow(r, r.flags, r.accountExpiry))
            continue;
        if (!(quint16(r.flags) & UserAdminFlagAdmin)) {
            if (!lastOther.isValid() || r.accountExpiry > lastOther) {
                lastOther = r.accountExpiry;
                other = r.userName;
            }
            continue;
        }
        if (!lastAfter.isValid() || r.accountExpiry > lastAfter)
            lastAfter = r.accountExpiry;
        // An expiry brought forward on an administrator ends the administration at that
        // time: it counts as none, so the last one cannot set it.
        const auto was = expiryBefore.constFind(r.userName);
        counted = counted || was == expiryBefore.cend() || !(r.accountExpiry < *was);
    }
    if (!counted)
        return tr("no active administrator would be left");
    // The administration may end earlier than before only where no other account could
    // log in after it ends.
    if (lastOther.isValid() && lastAfter < lastBefore && lastAfter < lastOther)
        return tr("no administrator could log in after %1, while the user %2 can until %3")
            .arg(lastAfter.toString(QStringLiteral("hh:mm dd/MM/yyyy")), AuditSafe(other),
                 lastOther.toString(QStringLiteral("hh:mm dd/MM/yyyy")));
    return QString();
}

QString CUserAdmin::NoAdministratorWhy(const QList<userAdminStruct>& active)
{
    if (active.isEmpty())
        return QString();
    constexpr int kNamed = 5;
    QStringList why;
    int more = 0;
    for (const userAdminStruct& r : active) {
        if (!(quint16(r.flags) & UserAdminFlagAdmin))
            continue;
        const QString who = AuditSafe(r.userName);
        QString one;
        switch (BarOf(r, r.flags, r.accountExpiry)) {
        case LoginBar::None:
            return QString();
        case LoginBar::Inactive:
            one = tr("the administrator %1 is inactive").arg(who);
            break;
        case LoginBar::Expired:
            one = r.accountExpiry.isValid()
                ? tr("the administrator %1 expired at %2").arg(who, r.accountExpiry.toString(QStringLiteral("hh:mm dd/MM/yyyy")))
                : tr("the administrator %1 has no account expiry").arg(who);
            break;
        case LoginBar::NoPassword:
            one = tr("the administrator %1 has no password the login can check").arg(who);
            break;
        case LoginBar::Placeholder:
            continue;
        }
        if (why.size() < kNamed)
            why << one;
        else
            ++more;
    }
    if (why.isEmpty())
        return tr("no active user has the administrator's right");
    if (more > 0)
        why << tr("%1 more").arg(more);
    return tr("no administrator can log in with it (%1)").arg(why.join(QStringLiteral("; ")));
}

bool CUserAdmin::HasAnAdministrator(const QList<userAdminStruct>& active)
{
    return !active.isEmpty() && NoAdministratorWhy(active).isEmpty();
}

int CUserAdmin::RecordCount(const UsersFileContent& content)
{
    int records = content.former.size() + content.nameless.size();
    for (const QList<userAdminStruct>* list : {&content.active, &content.disabled})
        for (const userAdminStruct& r : *list)
            records += IsPlaceholder(r) ? 0 : 1;
    return records;
}

void CUserAdmin::FillEmployeeComboBox(int index, QComboBox* combo)
{
    for (int i = 0; i < 99; ++i)
        combo->addItem(QString::number(i));
    const int number = index >= 0 && index < activeUsers.size() ? activeUsers.at(index).employeeNumber.toInt() : -1;
    combo->setCurrentIndex(number >= 0 && number < 99 ? number : -1);
}

int CUserAdmin::CheckUserAdminAccess(const QString& name, const QString& password)
{
    if (password.isEmpty() && name != kAdmin)
        return -1;
    if (activeUsers.isEmpty() && password.isEmpty()) {
        // The built-in administrator comes back; the removed users stay on record.
        if (!unreadableFile.isEmpty() || creationPending)
            return -1;
        // Another window's users may have come in with it.
        if (CreateUA(kAdmin))
            return SearchForUserName(kAdmin);
        // Nobody can log in until the file can be made: said as such, never as a wrong
        // password.
        usersFileNotMade = true;
        return -1;
    }
    const QDateTime now = Clock::now();
    // Every refusal costs one check of a current hash, whether the name is known or
    // not and whatever form its hash has, so that the time of an answer does not tell
    // which names exist; a hash of an older, cheaper form does not count as one.
    bool checked = false;
    for (int i = 0; i < activeUsers.size(); ++i) {
        const userAdminStruct& r = activeUsers.at(i);
        if (r.userName != name)
            continue;
        const bool usable = PasswordHash::isUsable(r.password) && !PasswordHash::isOutdated(r.password);
        const bool match = PasswordHash::verify(r.password, password);
        checked = checked || (usable && !password.isEmpty());
        if (!match)
            continue;
        // The right password of an account that may not log in now: why is said, to the
        // person who knows the password and on the record.
        if (!isActive(r.flags) || !(r.accountExpiry > now)) {
            matchedBar = isActive(r.flags) ? LoginBar::Expired : LoginBar::Inactive;
            matchedExpiry = r.accountExpiry;
            continue;
        }
        // A hash of an older form is made again now that the password is known, which
        // costs what a current check does.
        bool rewrite = clearTextOnDisk;
        if (PasswordHash::isOutdated(r.password)) {
            activeUsers[i].password = PasswordHash::make(password);
            rewrite = true;
        }
        if (rewrite && !SaveUA(usersFilePath)) {
            // The list may have been read again: the user is found by name.
            for (int j = 0; j < activeUsers.size(); ++j)
                if (activeUsers.at(j).userName == name)
                    return j;
            return -1;
        }
        return i;
    }
    if (!checked && !password.isEmpty())
        PasswordHash::verifyNothing(password);
    return -1;
}

bool CUserAdmin::CheckPasswordStyle(const QString& password)
{
    if (password.size() < 6)
        return false;
    bool digit = false, capital = false;
    for (const QChar c : password) {
        digit = digit || c.isDigit();
        capital = capital || c.isUpper();
    }
    return digit && capital;
}

void CUserAdmin::SetPassword(int index, const QString& clearPassword)
{
    if (index < 0 || index >= activeUsers.size())
        return;
    userAdminStruct& r = activeUsers[index];
    r.previousPassword = r.password;
    r.password = PasswordHash::make(clearPassword);
}

bool CUserAdmin::FileStamp::operator==(const FileStamp& o) const
{
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
           modified == o.modified && changed == o.changed;
}

CUserAdmin::FileStamp CUserAdmin::StampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return stamp;
}
