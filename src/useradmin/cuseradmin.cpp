#include "cuseradmin.h"

#include "appinfo.h"
#include "clock.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "namefold.h"
#include "passwordhash.h"
#include "privatefolder.h"
#include "protectedfolders.h"
#include "savefailure.h"
#include "storefile.h"
#include "storeset.h"
#include "wholefile.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <climits>
#include <memory>
#include <sys/stat.h>

namespace {
const QString kAdmin = QStringLiteral("admin");
const QString kNewUser = QStringLiteral("New User");
// Fixed header texts of the users file; the reader skips them.
const QString kFileDate = QStringLiteral("01/11/2026");
// The file's byte layout is that of this stream version; it is set, not inherited.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

bool isActive(qint16 flags) { return flags < 0; }

// The program's own stores in a user folder (and what was kept of them): the only files
// there whose modes it sets.
const QRegularExpression& storeNames()
{
    static const QRegularExpression names(QStringLiteral(
        "^\\.(ua\\.bin|login-failures\\.dat|login-key\\.dat|settings\\.ini|audit-pending\\.dat|QuelvoManagerAudit-\\d{6}\\.txt)"
        "(\\.lock|\\.damaged\\d*)?$"));
    return names;
}
}  // namespace

CUserAdmin::CUserAdmin(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    const bool remote = SharedFolder();
    if (remote)
        userFolder = mainApp->setting.filePathUA;
    else
        userFolder = LocalFolder();
    usersFilePath = userFolder + "/" + QStringLiteral(".ua.bin");
    // The "Remote path" folder is written by the accounts of the site's group: there its
    // stores may be any of theirs.
    StoreFile::setShared(userFolder, remote);
    // No save the user picks may land on the users file or the audit trail.
    ProtectedFolders::set(QStringLiteral("user"), userFolder);
    ProtectedFolders::set(QStringLiteral("local"), LocalFolder());
    AuditSpool::make();
    ProtectedFolders::set(QStringLiteral("spool"), AuditSpool::folder());

    if (!QDir(userFolder).exists()) {
        PrivateFolder::make(userFolder, remote);
#ifdef Q_OS_WIN
        // The folder's path is one argument, whatever blanks it holds.
        QProcess::startDetached(QStringLiteral("attrib"), {QStringLiteral("+H"), QDir::toNativeSeparators(userFolder)});
#endif
    }

    // The folder read now is the one written until the next start: an empty folder left
    // at its path (a share unmounted, the folder renamed away) is away, not this one, and
    // so is the folder once it has lost its users file (only a restore works in it then,
    // to put the file back).
    StoreFile::keepFolder(userFolder, QFileInfo(usersFilePath).fileName());

    // What an older version left readable by everybody is closed at once: the folder,
    // the users file, the audit trail and the rest (the local folder keeps the spool).
    PrivateFolder::narrow(userFolder, remote, storeNames());
    if (remote)
        PrivateFolder::narrow(LocalFolder(), false, storeNames());
    loginFailures.SetPath(LoginFailuresPath());
    loginFailures.SetFallback(LoginFailuresFallbackPath());
    loginFailures.Load();
    // Whole hashes an older version kept, and refusals held by a program that ended,
    // are settled once the start is done.
    failuresUnsettled = loginFailures.TakeMigrated() || !HeldLoginRefusals().held().isEmpty();
    // A restore a kill cut short is put back before anything is read, and said below.
    const int restoresPutBack = StoreSet::sweep(userFolder);
    {
        // A write a kill cut short left its draft (with the hashes): removed while no
        // write runs. Another window holding the lock longer than a start waits leaves
        // them to the next start.
        StoreFile::Lock lock(usersFilePath);
        if (lock.isLocked())
            StoreFile::removeDrafts(usersFilePath, lock);
    }

    QByteArray stored;
    QString why;
    bool missing = false;
    const bool read = StoreFile::read(usersFilePath, StoreFile::UsersFile, &stored, &why, &missing);
    if (missing) {
        // Only a missing file is created; on a shared folder that may just be
        // unreachable, the user is asked first.
        if (remote)
            creationPending = true;
        else
            CreateUA(kAdmin);
    } else if (!read || !LoadUA(usersFilePath)) {
        unreadableFile = usersFilePath;
        unreadableWhy = StoreFile::refusal(usersFilePath, why);
        activeUsers.clear();
        disabledUsers.clear();
    }
    UpdateTimeOut();

    // Entries a former run (or another window) could not write go first: for a while
    // here, the rest from the event loop.
    TakeLegacySpool();
    // Behind the restore's own entry of intent, if it was on the record already.
    for (int i = 0; i < restoresPutBack; ++i)
        AddMessageInAuditTrail(tr("Restore cut off by the end of the program: what it had put in place was put back "
                                  "(a day that took entries since keeps them)"));
    FlushAudit(kStartReplayMs);
    if (FailuresUnsettled())
        SettleLoginFailures(StoreFile::Lock::kPersonWaitMs);
}

CUserAdmin::~CUserAdmin()
{
    if (FailuresUnsettled())
        SettleLoginFailures(StoreFile::Lock::kPersonWaitMs);
    // A refusal that no file could hold is written rather than lost, even where another
    // program wrote one for its wait.
    for (const HeldRefusals::Refusal& r : unheldRefusals)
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

bool CUserAdmin::SharedFolder() const { return mainApp && mainApp->setting.modeRemoteFilePathUA != 0; }

QString CUserAdmin::LocalFolder() { return QDir::homePath() + QStringLiteral("/.QuelvoManagerUA"); }

QFileDevice::Permissions CUserAdmin::UsersFileMode() const
{
    // The hashes are open to guessing once read, the audit trail names who did what
    // (and what was typed into the login box): the owner alone reads them. A shared
    // folder is reached by the users of other computers through its group.
    return PrivateFolder::fileMode(SharedFolder());
}

bool CUserAdmin::ReadUsersFile(const QString& path, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled)
{
    QByteArray bytes;
    return StoreFile::read(path, StoreFile::UsersFile, &bytes) && ParseUsersFile(bytes, active, disabled);
}

bool CUserAdmin::ParseUsersFile(const QByteArray& bytes, QList<userAdminStruct>* active,
                                QList<userAdminStruct>* disabled)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    QString name, version, date;
    qint16 count = 0;
    in >> name >> version >> date >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    QList<userAdminStruct> a, d;
    for (int i = 0; i < int(quint16(count)); ++i) {
        userAdminStruct r;
        in >> r.userName >> r.firstName >> r.lastName >> r.password >> r.previousPassword >> r.employeeNumber >>
            r.accountExpiry >> r.passwordRenewal >> r.flags;
        // A file that ends before its count is damaged, not short: nothing of it is taken.
        if (in.status() != QDataStream::Ok)
            return false;
        if (r.userName.isEmpty())
            continue;
        if (r.userName == kAdmin)
            r.flags = qint16(quint16(r.flags) | UserAdminFlagAdmin);
        if (quint16(r.flags) & UserAdminFlagDisabled)
            d.append(r);
        else
            a.append(r);
    }
    // Nothing follows the last record: bytes after it are damage (or padding that would
    // take a store's room), not a users file.
    if (!in.atEnd())
        return false;
    *active = a;
    *disabled = d;
    return true;
}

namespace {
bool isPlaceholder(const userAdminStruct& r) { return r.userName.isEmpty() || r.userName.contains(kNewUser); }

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

bool CUserAdmin::LoadUA(const QString& path)
{
    // Taken before the read: a change made during it is noticed later.
    const FileStamp stamp = StampOf(path);
    QList<userAdminStruct> a, d;
    if (!ReadUsersFile(path, &a, &d))
        return false;
    TakeStored(a, d);
    if (QFileInfo(path) == QFileInfo(usersFilePath))
        usersFileStamp = stamp;
    return true;
}

void CUserAdmin::TakeStored(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled)
{
    const QString logged = LoggedUserName();
    storedActive = active;
    storedDisabled = disabled;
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

bool CUserAdmin::ReloadUA()
{
    const FileStamp stamp = StampOf(usersFilePath);
    QList<userAdminStruct> a, d;
    if (!unreadableFile.isEmpty() || !ReadUsersFile(usersFilePath, &a, &d))
        return false;
    TakeStored(a, d);
    usersFileStamp = stamp;
    return true;
}

QByteArray CUserAdmin::UsersFileBytes(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled)
{
    QList<const userAdminStruct*> records;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            if (!isPlaceholder(r))
                records.append(&r);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << appinfo::kName << appinfo::kVersion << kFileDate << qint16(records.size());
    for (const userAdminStruct* r : records)
        out << r->userName << r->firstName << r->lastName << r->password << r->previousPassword << r->employeeNumber
            << r->accountExpiry << r->passwordRenewal << r->flags;
    return bytes;
}

bool CUserAdmin::SaveUA(const QString& path)
{
    changedElsewhere.clear();
    // A file that could not be read is kept as it is for its owner to look at.
    if (!unreadableFile.isEmpty() && QFileInfo(path) == QFileInfo(unreadableFile))
        return false;
    SaveFailure::forget(path);
    // Asked for by a person: another party holding the lock longer is said, not waited for.
    StoreFile::Lock lock(path, StoreFile::Lock::kPersonWaitMs);
    if (!lock.isLocked()) {
        if (SaveFailure::of(path).reason != SaveFailure::Refused)
            StoreFile::noteWhyNot(path);
        RevertUA();
        return false;
    }
    if (QFileInfo(path) != QFileInfo(usersFilePath))
        return StoreFile::replace(path, UsersFileBytes(activeUsers, disabledUsers), UsersFileMode(), StoreFile::UsersFile);

    // Another window or computer may have changed the file since it was read: it is
    // read again under the lock and this window's changes, by user name, are applied
    // to what it holds now.
    const FileStamp stamp = StampOf(path);
    QList<userAdminStruct> diskActive, diskDisabled;
    QByteArray bytes;
    bool missing = false;
    if (!StoreFile::read(path, StoreFile::UsersFile, &bytes, nullptr, &missing) && !missing) {
        // The door noted why (a refusal names the file).
        RevertUA();
        return false;
    }
    if (!missing && !ParseUsersFile(bytes, &diskActive, &diskDisabled)) {
        SaveFailure::note(path, 0, tr("The users file cannot be read."));
        RevertUA();
        return false;
    }
    const QMap<QString, userAdminStruct> shown = byName(storedActive, storedDisabled);
    const QMap<QString, userAdminStruct> mine = byName(activeUsers, disabledUsers);
    const QMap<QString, userAdminStruct> now = byName(diskActive, diskDisabled);
    QStringList changed;
    QStringList names = shown.keys() + mine.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        const bool wasShown = shown.contains(name);
        const bool isMine = mine.contains(name);
        if (wasShown == isMine && (!isMine || sameRecord(shown.value(name), mine.value(name))))
            continue;
        // What this window changes must still be what it showed.
        const bool isNow = now.contains(name);
        if (wasShown != isNow || (isNow && !sameRecord(shown.value(name), now.value(name)))) {
            changedElsewhere = name;
            TakeStored(diskActive, diskDisabled);
            usersFileStamp = stamp;
            return false;
        }
        changed.append(name);
    }
    QList<userAdminStruct> active = diskActive, disabled = diskDisabled;
    // Names this window gives, by the user who takes them.
    QMap<QString, QStringList> given;
    for (const QString& name : changed) {
        for (QList<userAdminStruct>* list : {&active, &disabled})
            for (int i = list->size() - 1; i >= 0; --i)
                if (list->at(i).userName == name)
                    list->removeAt(i);
        if (!mine.contains(name))
            continue;
        // In the place the record has in this window's list.
        userAdminStruct r = mine.value(name);
        const QStringList names = GivenNames(r, shown.value(name));
        if (!names.isEmpty())
            given.insert(name, names);
        // A user stored for the first time gets a number nobody in the file has now:
        // another window may have given the one shown here meanwhile.
        if (!shown.contains(name) && r.userName != kAdmin && numberTaken(r.employeeNumber, active, disabled))
            r.employeeNumber = QString::number(FreeEmployeeNumber({&active, &disabled}));
        // A number given to a stored user must be free in the file as it is now: the
        // one who holds it there was stored elsewhere since, and the change is refused.
        if (shown.contains(name) && r.employeeNumber != shown.value(name).employeeNumber) {
            const QString holder = numberHolder(r.employeeNumber, active, disabled);
            if (!holder.isEmpty()) {
                changedElsewhere = holder;
                TakeStored(diskActive, diskDisabled);
                usersFileStamp = stamp;
                return false;
            }
        }
        const bool off = quint16(r.flags) & UserAdminFlagDisabled;
        const QList<userAdminStruct>& own = off ? disabledUsers : activeUsers;
        QList<userAdminStruct>* target = off ? &disabled : &active;
        int at = target->size();
        for (int i = 0; i < own.size(); ++i) {
            if (own.at(i).userName != name)
                continue;
            for (int j = i + 1; j < own.size() && at == target->size(); ++j)
                for (int k = 0; k < target->size(); ++k)
                    if (target->at(k).userName == own.at(j).userName)
                        at = k;
        }
        target->insert(at, r);
    }
    // A name given here must not read as one another window gave meanwhile.
    QList<userAdminStruct> namedActive, namedDisabled;
    for (const QList<userAdminStruct>* list : {&diskActive, &diskDisabled})
        for (const userAdminStruct& r : *list)
            if (!isPlaceholder(r) && (!shown.contains(r.userName) || ReadNames(shown.value(r.userName)) != ReadNames(r)))
                (list == &diskActive ? namedActive : namedDisabled).append(r);
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        const QString holder = ReadsAsUser(it.value(), it.key(), namedActive, namedDisabled);
        if (!holder.isEmpty()) {
            changedElsewhere = holder;
            TakeStored(diskActive, diskDisabled);
            usersFileStamp = stamp;
            return false;
        }
    }
    if (!StoreFile::replace(path, UsersFileBytes(active, disabled), UsersFileMode(), StoreFile::UsersFile)) {
        RevertUA();
        return false;
    }
    TakeStored(active, disabled);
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

void CUserAdmin::RevertUA() { TakeStored(storedActive, storedDisabled); }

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
    // A file of an older version may hold two names that read alike: the one named
    // exactly is the one meant.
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

QStringList CUserAdmin::ReadNames(const userAdminStruct& r)
{
    QStringList names{r.userName};
    if (!r.firstName.isEmpty() || !r.lastName.isEmpty())
        names.append(r.firstName + QLatin1Char(' ') + r.lastName);
    return names;
}

QStringList CUserAdmin::GivenNames(const userAdminStruct& now, const userAdminStruct& was)
{
    QStringList names = ReadNames(now);
    for (const QString& name : ReadNames(was))
        names.removeAll(name);
    return names;
}

QString CUserAdmin::ReadsAsUser(const QStringList& names, const QString& self, const QList<userAdminStruct>& active,
                                const QList<userAdminStruct>& disabled)
{
    QList<NameFold::Reading> readings;
    for (const QString& name : names)
        readings.append(NameFold::readAs(name));
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& other : *list) {
            if (other.userName == self)
                continue;
            for (const QString& otherName : ReadNames(other)) {
                const NameFold::Reading theirs = NameFold::readAs(otherName);
                for (const NameFold::Reading& mine : readings)
                    if (NameFold::alike(mine, theirs))
                        return other.userName;
            }
        }
    return QString();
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

bool CUserAdmin::CanLogInNow(const userAdminStruct& r, qint16 flags, const QDateTime& expiry)
{
    // As the login takes them: active, not expired, a password the check can match
    // (only the built-in administrator logs in without one), and a stored name.
    const bool password = r.userName == kAdmin ? r.password.isEmpty() || PasswordHash::isUsable(r.password)
                                               : PasswordHash::isUsable(r.password);
    return isActive(flags) && expiry > Clock::now() && password && !r.userName.isEmpty()
        && !r.userName.contains(kNewUser);
}

bool CUserAdmin::KeepsAnAdministrator(int index, qint16 flags, const QDateTime& expiry) const
{
    return KeepsAnAdministrator(activeUsers, index, flags, expiry);
}

bool CUserAdmin::KeepsAnAdministrator(const QList<userAdminStruct>& users, int index, qint16 flags,
                                      const QDateTime& expiry)
{
    for (int i = 0; i < users.size(); ++i) {
        const userAdminStruct& r = users.at(i);
        const qint16 f = i == index ? flags : r.flags;
        // An expiry brought forward on an administrator ends the administration at
        // that time: it counts as none, so the last one cannot set it.
        const bool changed = i == index && expiry.isValid();
        if (changed && expiry < r.accountExpiry)
            continue;
        if ((quint16(f) & UserAdminFlagAdmin) && CanLogInNow(r, f, changed ? expiry : r.accountExpiry))
            return true;
    }
    return false;
}

bool CUserAdmin::HasAnAdministrator(const QList<userAdminStruct>& active)
{
    // As a start takes the file: clear passwords of an older version are hashed on loading.
    QList<userAdminStruct> administrators;
    for (const userAdminStruct& r : active)
        if (quint16(r.flags) & UserAdminFlagAdmin)
            administrators.append(r);
    hashClearPasswords(&administrators);
    return KeepsAnAdministrator(administrators);
}

void CUserAdmin::FillEmployeeComboBox(int index, QComboBox* combo)
{
    MainWindow* window = mainApp ? mainApp->mainWindow : nullptr;
    const bool updating = window ? window->m_updating : false;
    if (window)
        window->m_updating = true;
    for (int i = 0; i < 99; ++i)
        combo->addItem(QString::number(i));
    const int number = index >= 0 && index < activeUsers.size() ? activeUsers.at(index).employeeNumber.toInt() : -1;
    combo->setCurrentIndex(number >= 0 && number < 99 ? number : -1);
    if (window)
        window->m_updating = updating;
}

// ---- login and rights ----

void CUserAdmin::SetLoggedUser(int index)
{
    loggedUser = index;
    if (const userAdminStruct* r = LoggedRecord())
        loggedStored = *r;
}

const userAdminStruct* CUserAdmin::LoggedRecord() const
{
    return loggedUser >= 0 && loggedUser < activeUsers.size() ? &activeUsers.at(loggedUser) : nullptr;
}

QString CUserAdmin::LoggedUserName() const
{
    const userAdminStruct* r = LoggedRecord();
    return r ? r->userName : QString();
}

int CUserAdmin::LoggedUserNumber() const
{
    const userAdminStruct* r = LoggedRecord();
    return r ? r->employeeNumber.toInt(nullptr, 10) : 0;
}

QString CUserAdmin::LoggedUserFullName() const
{
    const userAdminStruct* r = LoggedRecord();
    return r ? r->firstName + " " + r->lastName : QString();
}

QString CUserAdmin::AuditUserName() const { return AuditUserName(loggedUser); }

QString CUserAdmin::AuditUserName(int index) const
{
    if (index < 0 || index >= activeUsers.size())
        return QString();
    const userAdminStruct& r = activeUsers.at(index);
    return r.firstName.isEmpty() && r.lastName.isEmpty() ? r.userName : r.firstName + " " + r.lastName;
}

QString CUserAdmin::LoggedUserShortName() const
{
    const userAdminStruct* r = LoggedRecord();
    return r ? r->firstName.left(1) + "." + r->lastName : QString();
}

QString CUserAdmin::ShortName(const QString& fullName)
{
    const QStringList words = fullName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    if (words.size() == 1)
        return words.first();
    return words.first().left(1) + QLatin1Char('.') + words.last();
}

int CUserAdmin::UpdateTimeOut()
{
    // No time-out: nothing counts down. A very long one is held at what an int can count.
    if (timeOutMinutes <= 0)
        countdownSeconds = 0;
    else if (timeOutMinutes > INT_MAX / 60)
        countdownSeconds = (INT_MAX / 60) * 60;
    else
        countdownSeconds = timeOutMinutes * 60;
    return countdownSeconds;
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
        return CreateUA(kAdmin) ? SearchForUserName(kAdmin) : -1;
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
        if (!match || !isActive(r.flags) || !(r.accountExpiry > now))
            continue;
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

int CUserAdmin::LoginDelaySeconds(int failures) { return LoginFailures::DelaySeconds(failures); }

QString CUserAdmin::LoginFailuresPath() const { return userFolder + QStringLiteral("/.login-failures.dat"); }

QString CUserAdmin::LoginFailureKey(const QString& name) const
{
    // The hash is made for every name, so that a known one costs what an unknown one
    // does; a name no user holds is counted under a few bits of it alone, never as the
    // text typed (a password typed into the wrong field) nor as a hash that a word list
    // could be tried against.
    const QByteArray hashed = QMessageAuthenticationCode::hash(name.toUtf8(), NameKey(), QCryptographicHash::Sha256);
    bool known = false;
    for (const userAdminStruct& r : activeUsers)
        known = known || (!name.isEmpty() && r.userName == name);
    return known ? name : LoginFailures::UnknownNameKey(hashed);
}

QString CUserAdmin::LoginKeyPath() const { return userFolder + QStringLiteral("/.login-key.dat"); }

QByteArray CUserAdmin::NameKey() const
{
    if (!nameKey.isEmpty())
        return nameKey;
    // One key for every program on the user folder, so that their counts of a name
    // meet; where the folder cannot keep it, this computer's; else this run's own. A key
    // another program is making (its lock held) is looked for again at the next name.
    const QString local = AuditSpool::parentFolder() + QStringLiteral("/login-key.dat");
    bool busy = false;
    for (const QString& path : {LoginKeyPath(), local}) {
        QByteArray key;
        if (StoreFile::read(path, StoreFile::LoginFailures, &key) && key.size() == kNameKeyBytes) {
            if (!busy)
                nameKey = key;
            return key;
        }
        StoreFile::Lock lock(path);
        if (!lock.isLocked()) {
            busy = busy || !lock.unavailable();
            continue;
        }
        // Another program may have made it meanwhile.
        if (StoreFile::read(path, StoreFile::LoginFailures, &key) && key.size() == kNameKeyBytes) {
            if (!busy)
                nameKey = key;
            return key;
        }
        key.resize(kNameKeyBytes);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), kNameKeyBytes / 4);
        const QFileDevice::Permissions mode =
            path == local ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : UsersFileMode();
        if (StoreFile::replace(path, key, mode, StoreFile::LoginFailures)) {
            if (!busy)
                nameKey = key;
            return key;
        }
    }
    QByteArray key(kNameKeyBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), kNameKeyBytes / 4);
    if (!busy)
        nameKey = key;
    return key;
}

namespace {
// The locks of the failure counts, each waited for as long as a person's act waits (or
// not at all, on a tick). The counts are decided under the file's lock, or under the
// fallback's where the folder takes no lock (write-protected, full); the fallback is read
// into what is stored, and written, only under its own lock, taken after the file's.
// Another party holding the deciding lock longer leaves the attempt undecided: the
// window never waits for it.
class FailuresLock
{
public:
    FailuresLock(LoginFailures& counts, int waitMs) : m_counts(counts), m_file(counts.path(), waitMs)
    {
        if (m_file.isLocked() || m_file.unavailable())
            m_local = std::make_unique<StoreFile::Lock>(counts.fallback(), waitMs);
        // A look without the locks takes the fallback too: nothing is stored from it.
        counts.UseFallback(!m_file.isLocked() || (m_local && m_local->isLocked()));
    }
    ~FailuresLock() { m_counts.UseFallback(true); }
    FailuresLock(const FailuresLock&) = delete;
    FailuresLock& operator=(const FailuresLock&) = delete;
    // Whether the counts may be decided and stored now; a folder and a local folder that
    // both take no lock keep them in memory, as no other program can store them either.
    bool decides() const
    {
        return m_file.isLocked() || (m_file.unavailable() && (m_local->isLocked() || m_local->unavailable()));
    }
    // The store whose lock was not had, when it does not decide.
    QString refused() const { return m_local ? m_counts.fallback() : m_counts.path(); }

private:
    LoginFailures& m_counts;
    StoreFile::Lock m_file;
    std::unique_ptr<StoreFile::Lock> m_local;
};
}  // namespace

QString CUserAdmin::LoginFailuresFallbackPath() const
{
    // One per user folder, named after the folder as it resolves.
    const QFileInfo info(userFolder);
    const QString folder = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                                                               : info.canonicalFilePath();
    const QByteArray id = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256).toHex().left(16);
    return AuditSpool::parentFolder() + QStringLiteral("/login-failures-") + QString::fromLatin1(id) + QStringLiteral(".dat");
}

HeldRefusals CUserAdmin::HeldLoginRefusals() const
{
    // Beside the fallback, named after the same user folder.
    QString name = QFileInfo(LoginFailuresFallbackPath()).completeBaseName();
    name.replace(QStringLiteral("login-failures-"), QStringLiteral("login-refusal-"));
    return HeldRefusals(AuditSpool::parentFolder(), name + QLatin1Char('-'));
}

CUserAdmin::PendingEntry CUserAdmin::HeldEntry(const HeldRefusals::Refusal& r) const
{
    // Into the day of the attempt, as made then.
    return PendingEntry{AuditFilePath(QDateTime::fromMSecsSinceEpoch(r.time, Qt::LocalTime).date()), r.entry, r.time};
}

bool CUserAdmin::SettleHeldRefusals()
{
    // Refusals held while the lock was elsewhere: noted in the counts, and written where
    // no program wrote one for their wait (one entry for each wait).
    const QList<HeldRefusals::Refusal> held = HeldLoginRefusals().held() + unheldRefusals;
    unheldRefusals.clear();
    bool changed = failuresUnsettled;
    failuresUnsettled = false;
    for (const HeldRefusals::Refusal& r : held) {
        if (loginFailures.NoteRefusal(r.key, r.wait)) {
            afterLock.append(HeldEntry(r));
            changed = true;
        }
        settledHolds.append(r);
    }
    return changed;
}

void CUserAdmin::SaveLoginFailures(bool changed)
{
    changed = loginFailures.TakeMigrated() || loginFailures.TakeHeld() || loginFailures.ClearPending() || changed;
    if (!changed || loginFailures.Save(UsersFileMode()) || !loginFailures.KeptInFallback())
        return;
    // Said once a run, and written into the trail once the counts began to be kept here.
    const QString folderFile = QDir::toNativeSeparators(loginFailures.path());
    const QString localFile = QDir::toNativeSeparators(loginFailures.fallback());
    if (!failuresFallbackSaid) {
        failuresFallbackSaid = true;
        failuresNotice = tr("Failed logins cannot be counted in %1: they are counted in %2 on this computer.")
                             .arg(folderFile, localFile);
    }
    if (loginFailures.BeganFallback() && !failuresFallbackAudited) {
        failuresFallbackAudited = true;
        afterLock.append(MakeEntry(AuditUserName(loggedUser), QStringLiteral("Failed logins cannot be counted in ") +
                                                                  folderFile + QStringLiteral(": counted in ") + localFile));
    }
}

void CUserAdmin::WriteAfterLock()
{
    // Taken first: a write may run events that count again.
    const QList<PendingEntry> entries = afterLock;
    const QList<HeldRefusals::Refusal> settled = settledHolds;
    afterLock.clear();
    settledHolds.clear();
    for (const PendingEntry& e : entries)
        AddEntry(e);
    // Gone only once their entries are written or held in the spool.
    const HeldRefusals holds = HeldLoginRefusals();
    for (const HeldRefusals::Refusal& r : settled)
        holds.remove(r);
}

bool CUserAdmin::FailuresUnsettled() const
{
    return failuresUnsettled || !unheldRefusals.isEmpty() || loginFailures.ClearPending();
}

void CUserAdmin::SettleLoginFailures(int waitMs)
{
    {
        FailuresLock lock(loginFailures, waitMs);
        if (!lock.decides())
            return;
        loginFailures.Load();
        SaveLoginFailures(SettleHeldRefusals());
    }
    WriteAfterLock();
}

void CUserAdmin::LoginFailuresTick()
{
    // Refusals another program of the account held are noticed by the change of the
    // folder they are held in: a look at its time, unless it changed.
    struct stat st {};
    const QByteArray folder = QFile::encodeName(AuditSpool::parentFolder());
    const qint64 changed = ::stat(folder.constData(), &st) == 0
        ? qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec
        : 0;
    if (changed != heldFolderChanged) {
        heldFolderChanged = changed;
        failuresUnsettled = failuresUnsettled || !HeldLoginRefusals().held().isEmpty();
    }
    if (FailuresUnsettled())
        SettleLoginFailures(0);
}

QString CUserAdmin::TakeFailuresNotice()
{
    const QString notice = failuresNotice;
    failuresNotice.clear();
    return notice;
}

QDateTime CUserAdmin::NextAttemptAt(const QString& key)
{
    loginFailures.Load();
    const QDateTime at = loginFailures.NextAttemptAt(key);
    // A wait found running on a clock put back is stored, so that every window and a new
    // start count it from the same moment; like what else waits for the lock, when it
    // is free: a look never waits for it.
    failuresUnsettled = loginFailures.TakeHeld() || loginFailures.TakeMigrated() || failuresUnsettled;
    LoginFailuresTick();
    return at;
}

QDateTime CUserAdmin::NextLoginAt(const QString& name) { return NextAttemptAt(LoginFailureKey(name)); }

CUserAdmin::Attempt CUserAdmin::CountAttempt(const QString& key, const QString& refusedEntry, QString* why)
{
    // The count is read, the wait judged and the attempt counted as a failure before
    // its check, under one lock: an attempt of another window finds the wait this one
    // started, so that one wait lets one guess through whoever makes it, and the counts
    // of all add up. The check itself (a dear hash) runs outside the lock, and so do the
    // entries' writes.
    Attempt attempt = Attempt::Go;
    {
        FailuresLock lock(loginFailures, StoreFile::Lock::kPersonWaitMs);
        loginFailures.Load();
        const bool waits = loginFailures.NextAttemptAt(key).isValid();
        const LoginFailures::Count count = loginFailures.OfKey(key);
        // Written once for each wait, however often and by however many programs it is
        // tried meanwhile: noted in the counts' file under their lock.
        const bool mine = !refusedWaits.contains(key) || refusedWaits.value(key) != count.last;
        if (waits)
            refusedWaits.insert(key, count.last);
        if (lock.decides()) {
            // Those held before go first: this attempt's wait may be theirs.
            bool changed = SettleHeldRefusals();
            if (waits) {
                attempt = Attempt::Waits;
                const bool noted = loginFailures.NoteRefusal(key);
                changed = changed || noted;
                if (noted && mine)
                    afterLock.append(MakeEntry(AuditUserName(loggedUser), refusedEntry));
            } else {
                // Kept in the user folder (else in the local one): ending the program does
                // not end the wait.
                loginFailures.Failed(key);
                changed = true;
            }
            SaveLoginFailures(changed);
        } else if (waits) {
            // Refused as the counts stand; its entry is held, tagged with its wait, for
            // the program that holds the lock next to write once for the wait.
            attempt = Attempt::Waits;
            if (mine && count.refusalWritten != count.last) {
                HeldRefusals::Refusal r{key, count.last, QByteArray(), 0, QString()};
                const PendingEntry e = MakeEntry(AuditUserName(loggedUser), refusedEntry);
                r.entry = e.bytes;
                r.time = e.time;
                bool taken = false;
                if (!HeldLoginRefusals().hold(r, &taken) && !taken)
                    unheldRefusals.append(r);
                failuresUnsettled = true;
            }
        } else {
            // Nothing is decided, nothing counted: the person is told and tries again.
            attempt = Attempt::Undecided;
            if (why) {
                const QString refused = lock.refused();
                const QString said = SaveFailure::of(refused).systemText;
                *why = said.isEmpty() || said == StoreFile::heldElsewhere(refused)
                    ? tr("Failed attempts are being counted by another window, program or account (%1): this attempt "
                         "was not checked. Try again in a moment.")
                          .arg(QDir::toNativeSeparators(refused))
                    : tr("This attempt was not checked: %1").arg(said);
            }
        }
    }
    WriteAfterLock();
    return attempt;
}

void CUserAdmin::ClearAttempts(const QString& key)
{
    {
        FailuresLock lock(loginFailures, StoreFile::Lock::kPersonWaitMs);
        loginFailures.Load();
        // Where another party holds the lock, the success is stored once it is free.
        loginFailures.Succeeded(key);
        if (lock.decides())
            SaveLoginFailures(SettleHeldRefusals());
    }
    WriteAfterLock();
}

int CUserAdmin::TryLogin(const QString& name, const QString& password, bool* checked, QString* why)
{
    if (checked)
        *checked = false;
    if (why)
        why->clear();
    // Another window or computer may have changed a password or a user since.
    ReloadUA();
    const QString key = LoginFailureKey(name);
    // What was typed as a name that is no user may be a password typed into the
    // wrong field: it stays out of the trail.
    // Names are taken as typed, as the check takes them: one that only reads as a
    // user's is no user's, and the trail names no user twice.
    const bool known = !name.isEmpty() && IndexOfUserName(name) != -1;
    const QString shown = known ? name : QStringLiteral("unknown user name");
    if (CountAttempt(key, QStringLiteral("Login refused during the wait: ") + shown, why) != Attempt::Go)
        return -1;
    if (checked)
        *checked = true;
    const int index = CheckUserAdminAccess(name, password);
    if (index != -1) {
        ClearAttempts(key);
        return index;
    }
    AddMessageInAuditTrail(QStringLiteral("Login failed: ") + shown);
    return -1;
}

QString CUserAdmin::PromptKey(const QString& prompt)
{
    // No user name holds a control character: a prompt's count is never a user's.
    return QChar(0x1) + QStringLiteral("prompt:") + prompt;
}

QDateTime CUserAdmin::NextPromptAt(const QString& prompt) { return NextAttemptAt(PromptKey(prompt)); }

bool CUserAdmin::BeginPromptAttempt(const QString& prompt, QString* why)
{
    return CountAttempt(PromptKey(prompt), QStringLiteral("Password refused during the wait: ") + prompt, why) ==
           Attempt::Go;
}

void CUserAdmin::PromptSucceeded(const QString& prompt) { ClearAttempts(PromptKey(prompt)); }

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

bool CUserAdmin::HasRight(quint16 flag) const
{
    // A session whose logout is due has no rights left: an action that asks again
    // after its dialogs stops there.
    if (logoutRequest)
        return false;
    const userAdminStruct* r = LoggedRecord();
    if (!r)
        return false;
    // The record in force: the users file's as last read, not the lists being edited.
    const userAdminStruct& inForce = loggedStored.userName == r->userName ? loggedStored : *r;
    return quint16(inForce.flags) & (flag | UserAdminFlagAdmin);
}

bool CUserAdmin::CheckRight(quint16 flag)
{
    // Another window may have taken rights away or removed the user since this one
    // read the users file: each act asks the file as it is now.
    FollowRights();
    return HasRight(flag);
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

namespace {
QString rightsText(qint16 flags)
{
    QStringList rights;
    const QList<QPair<quint16, QString>> names = {{UserAdminFlagAdmin, QStringLiteral("admin")},
                                                  {UserAdminFlagViewer, QStringLiteral("viewer")},
                                                  {UserAdminFlagDownload, QStringLiteral("download")},
                                                  {UserAdminFlagConfigure, QStringLiteral("configure")}};
    for (const auto& right : names)
        if (quint16(flags) & right.first)
            rights.append(right.second);
    return rights.isEmpty() ? QStringLiteral("none") : rights.join(QStringLiteral(", "));
}

// The rights a record gives: an administrator has every one, whatever other bits it keeps.
quint16 rightsOf(qint16 flags)
{
    const quint16 f = quint16(flags);
    return f & UserAdminFlagAdmin ? quint16(UserAdminFlagAdmin)
                                  : quint16(f & (UserAdminFlagViewer | UserAdminFlagDownload | UserAdminFlagConfigure));
}
}  // namespace

const userAdminStruct* CUserAdmin::LoggedRecordNow()
{
    const userAdminStruct* r = LoggedRecord();
    if (!r)
        return nullptr;
    if (loggedStored.userName != r->userName)
        loggedStored = *r;
    const FileStamp now = StampOf(usersFilePath);
    if (now == usersFileStamp)
        return &loggedStored;
    QList<userAdminStruct> active, disabled;
    // A file that cannot be read now keeps the record last read, and is read again at
    // the next ask: only a read that succeeded notes the file as seen.
    if (!ReadUsersFile(usersFilePath, &active, &disabled))
        return &loggedStored;
    usersFileStamp = now;
    const userAdminStruct* found = nullptr;
    for (const userAdminStruct& stored : active)
        if (stored.userName == r->userName)
            found = &stored;
    if (!found) {
        EndSessionFromElsewhere(QStringLiteral("Logout: user removed elsewhere"),
                                tr("You were logged out: your account was removed."));
        return nullptr;
    }
    if (!isActive(found->flags)) {
        EndSessionFromElsewhere(QStringLiteral("Logout: user made inactive elsewhere"),
                                tr("You were logged out: your account was made inactive."));
        return nullptr;
    }
    if (!(found->accountExpiry > Clock::now())) {
        EndSessionFromElsewhere(QStringLiteral("Logout: account expired"),
                                tr("You were logged out: your account has expired."));
        return nullptr;
    }
    const bool changed = rightsOf(found->flags) != rightsOf(loggedStored.flags);
    if (changed)
        AddMessageInAuditTrail(QStringLiteral("Rights changed elsewhere: ") + rightsText(qint16(rightsOf(found->flags))));
    loggedStored = *found;
    // The controls follow the rights in force.
    if (changed)
        emit RightsChanged();
    return &loggedStored;
}

void CUserAdmin::FollowRights()
{
    if (loggedUser != -1 && !logoutRequest)
        LoggedRecordNow();
}

void CUserAdmin::EndSessionFromElsewhere(const QString& entry, const QString& notice)
{
    // Written while the user is still the one logged in, as the logout's own line.
    AddMessageInAuditTrail(entry);
    sessionEndNotice = notice;
    logoutRequest = true;
}

bool CUserAdmin::IsCurrentUserAdmin() { return CheckRight(UserAdminFlagAdmin); }
bool CUserAdmin::IsCurrentUserAllowForView() { return CheckRight(UserAdminFlagViewer); }
bool CUserAdmin::IsCurrentUserAllowForDownload() { return CheckRight(UserAdminFlagDownload); }
bool CUserAdmin::IsCurrentUserAllowForConfigure() { return CheckRight(UserAdminFlagConfigure); }
