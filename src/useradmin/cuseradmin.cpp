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
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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
        // A folder that cannot be made the user's own (another account's in its place, a
        // link) keeps no users file nor audit trail: said at the login, before anything
        // is typed that could not be stored there.
        QString why;
        if (!PrivateFolder::make(userFolder, remote, &why))
            qWarning("%s", qPrintable(why));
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
    QStringList restoresStayed;
    const int restoresPutBack = SweepRestores(&restoresStayed);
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
    // Behind the restore's own entry of intent, if it was on the record already.
    for (int i = 0; i < restoresPutBack; ++i)
        AddMessageInAuditTrail(tr("Restore cut off by the end of the program: what it had put in place was put back "
                                  "(a day that took entries since keeps them)"));
    for (const QString& stayed : qAsConst(restoresStayed))
        AddMessageInAuditTrail(stayed);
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
    return AuditSpool::parentFolder() + QStringLiteral("/login-failures-") + QString::fromLatin1(id) + QStringLiteral(".dat");
}

bool CUserAdmin::ReadUsersFile(const QString& path, QList<userAdminStruct>* active, QList<userAdminStruct>* disabled,
                               QString* why, QList<userAdminStruct>* former)
{
    QByteArray bytes;
    return StoreFile::read(path, StoreFile::UsersFile, &bytes) && ParseUsersFile(bytes, active, disabled, why, former);
}

bool CUserAdmin::ParseUsersFile(const QByteArray& bytes, QList<userAdminStruct>* active,
                                QList<userAdminStruct>* disabled, QString* why, QList<userAdminStruct>* former)
{
    auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    QString name, version, date;
    qint16 count = 0;
    in >> name >> version >> date >> count;
    if (in.status() != QDataStream::Ok)
        return refuse(tr("it ends before its last record"));
    QList<userAdminStruct> a, d, f;
    for (int i = 0; i < int(quint16(count)); ++i) {
        userAdminStruct r;
        in >> r.userName >> r.firstName >> r.lastName >> r.password >> r.previousPassword >> r.employeeNumber >>
            r.accountExpiry >> r.passwordRenewal >> r.flags;
        // A file that ends before its count is damaged, not short: nothing of it is taken.
        if (in.status() != QDataStream::Ok)
            return refuse(tr("it ends before its last record"));
        if (r.userName.isEmpty()) {
            if (!r.firstName.isEmpty())
                f.append(r);
            continue;
        }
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
        return refuse(tr("%1 bytes follow its last record").arg(bytes.size() - in.device()->pos()));
    const QString fault = AccountsFault(a, d, f);
    if (!fault.isEmpty())
        return refuse(fault);
    *active = a;
    *disabled = d;
    if (former)
        *former = f;
    return true;
}

QString CUserAdmin::AccountsFault(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                                  const QList<userAdminStruct>& former)
{
    struct Named {
        QString user, name;
        NameFold::Reading reading;
    };
    QList<Named> named;
    QSet<QString> users;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list) {
            // A second record under one name would be another account behind the first.
            if (users.contains(r.userName))
                return tr("the user name %1 is held by two accounts").arg(AuditSafe(r.userName));
            users.insert(r.userName);
            for (const QString& name : ReadNames(r)) {
                if (const uint c = NameFold::hiddenCharacter(name))
                    return tr("the name %1 of the user %2 holds a character that does not show (%3)")
                        .arg(AuditSafe(name), AuditSafe(r.userName), NameFold::code(c));
                const Named mine{r.userName, name, NameFold::readAs(name)};
                for (const Named& other : qAsConst(named))
                    if (other.user != r.userName && NameFold::alike(mine.reading, other.reading))
                        return tr("the name %1 of the user %2 reads as the name %3 of the user %4")
                            .arg(AuditSafe(name), AuditSafe(r.userName), AuditSafe(other.name), AuditSafe(other.user));
                named.append(mine);
            }
        }
    for (const userAdminStruct& f : former) {
        const NameFold::Reading given = NameFold::readAs(f.firstName);
        for (const Named& other : qAsConst(named))
            if (other.user != f.lastName && NameFold::alike(given, other.reading))
                return tr("the name %1 of the user %2 was given to the user %3 before")
                    .arg(AuditSafe(other.name), AuditSafe(other.user), AuditSafe(f.lastName));
    }
    // Whether the administrator can log in now is the login's and the restore's question.
    // The built-in administrator holds the right whatever its record says (the reader gives it).
    bool administrator = active.isEmpty();
    for (const userAdminStruct& r : active)
        administrator = administrator
            || (((quint16(r.flags) & UserAdminFlagAdmin) || r.userName == kAdmin) && isActive(r.flags));
    return administrator ? QString() : tr("no active user has the administrator's right");
}

userAdminStruct CUserAdmin::FormerName(const QString& name, const QString& user)
{
    userAdminStruct r;
    r.userName = QStringLiteral("");
    r.firstName = name;
    r.lastName = user;
    r.password = r.previousPassword = r.employeeNumber = QStringLiteral("");
    r.flags = qint16(UserAdminFlagDisabled);
    return r;
}

QString CUserAdmin::GivenBefore(const QStringList& names, const QString& user, const QList<userAdminStruct>& former)
{
    QList<NameFold::Reading> readings;
    for (const QString& name : names)
        readings.append(NameFold::readAs(name));
    for (const userAdminStruct& f : former) {
        if (f.lastName == user)
            continue;
        const NameFold::Reading given = NameFold::readAs(f.firstName);
        for (const NameFold::Reading& mine : readings)
            if (NameFold::alike(mine, given))
                return f.lastName;
    }
    return QString();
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

bool CUserAdmin::LoadUA(const QString& path, QString* why)
{
    // Taken before the read: a change made during it is noticed later.
    const FileStamp stamp = StampOf(path);
    QList<userAdminStruct> a, d, f;
    if (!ReadUsersFile(path, &a, &d, why, &f))
        return false;
    TakeStored(a, d, f);
    if (QFileInfo(path) == QFileInfo(usersFilePath))
        usersFileStamp = stamp;
    return true;
}

void CUserAdmin::TakeStored(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                            const QList<userAdminStruct>& former)
{
    const QString logged = LoggedUserName();
    storedActive = active;
    storedDisabled = disabled;
    formerNames = former;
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
    QList<userAdminStruct> a, d, f;
    if (!unreadableFile.isEmpty() || !ReadUsersFile(usersFilePath, &a, &d, nullptr, &f))
        return false;
    TakeStored(a, d, f);
    usersFileStamp = stamp;
    return true;
}

QByteArray CUserAdmin::UsersFileBytes(const QList<userAdminStruct>& active, const QList<userAdminStruct>& disabled,
                                      const QList<userAdminStruct>& former)
{
    QList<const userAdminStruct*> records;
    for (const userAdminStruct& r : former)
        records.append(&r);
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
        return StoreFile::replace(path, UsersFileBytes(activeUsers, disabledUsers, formerNames), UsersFileMode(),
                                  StoreFile::UsersFile);

    // Another window or computer may have changed the file since it was read: it is
    // read again under the lock and this window's changes, by user name, are applied
    // to what it holds now.
    const FileStamp stamp = StampOf(path);
    QList<userAdminStruct> diskActive, diskDisabled, diskFormer;
    QByteArray bytes;
    bool missing = false;
    if (!StoreFile::read(path, StoreFile::UsersFile, &bytes, nullptr, &missing) && !missing) {
        // The door noted why (a refusal names the file).
        RevertUA();
        return false;
    }
    QString fault;
    if (!missing && !ParseUsersFile(bytes, &diskActive, &diskDisabled, &fault, &diskFormer)) {
        SaveFailure::note(path, 0, tr("The users file cannot be read.") + QLatin1Char(' ') + RefusedBecause(fault));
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
            TakeStored(diskActive, diskDisabled, diskFormer);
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
                TakeStored(diskActive, diskDisabled, diskFormer);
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
            TakeStored(diskActive, diskDisabled, diskFormer);
            usersFileStamp = stamp;
            return false;
        }
    }
    const QList<userAdminStruct> former = FormerNamesAfter(changed, shown, diskFormer, active, disabled);
    // What another window stored meanwhile may still break a rule with what this one stores.
    fault = AccountsFault(active, disabled, former);
    if (!fault.isEmpty()) {
        SaveFailure::note(path, 0, RefusedBecause(fault));
        RevertUA();
        return false;
    }
    if (!StoreFile::replace(path, UsersFileBytes(active, disabled, former), UsersFileMode(), StoreFile::UsersFile)) {
        RevertUA();
        return false;
    }
    TakeStored(active, disabled, former);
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

void CUserAdmin::RevertUA() { TakeStored(storedActive, storedDisabled, formerNames); }

QString CUserAdmin::RefusedBecause(const QString& fault) { return tr("It is refused: %1.").arg(fault); }

QList<userAdminStruct> CUserAdmin::FormerNamesAfter(const QStringList& changed,
                                                    const QMap<QString, userAdminStruct>& shown,
                                                    const QList<userAdminStruct>& former,
                                                    const QList<userAdminStruct>& active,
                                                    const QList<userAdminStruct>& disabled)
{
    QMap<QString, QStringList> held;
    for (const QList<userAdminStruct>* list : {&active, &disabled})
        for (const userAdminStruct& r : *list)
            held.insert(r.userName, ReadNames(r));
    QStringList heldNames;
    for (const QStringList& names : qAsConst(held))
        heldNames += names;
    // A name its account took back is its own again: no longer history.
    QList<userAdminStruct> out;
    for (const userAdminStruct& f : former)
        if (!held.contains(f.lastName) || GivenBefore(held.value(f.lastName), QString(), {f}).isEmpty())
            out.append(f);
    // A name a changed account gave up (a rename, a removal for good) and nobody holds. A
    // full name counts once it is whole: a record half named is no account anyone acts as
    // (CheckForCurrentUserIntegrity), and the first name alone is a step of naming it.
    for (const QString& user : changed) {
        if (!shown.contains(user))
            continue;
        const userAdminStruct& was = shown.value(user);
        QStringList names{was.userName};
        if (!was.firstName.isEmpty() && !was.lastName.isEmpty())
            names = ReadNames(was);
        for (const QString& name : qAsConst(names)) {
            bool kept = heldNames.contains(name);
            for (const userAdminStruct& f : qAsConst(out))
                kept = kept || (f.firstName == name && f.lastName == user);
            if (!kept)
                out.append(FormerName(name, user));
        }
    }
    return out;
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
