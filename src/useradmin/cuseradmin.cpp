#include "cuseradmin.h"

#include "appinfo.h"
#include "clock.h"
#include "cmainapp.h"
#include "mainwindow.h"
#include "passwordhash.h"
#include "privatefolder.h"
#include "wholefile.h"

#include <QComboBox>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <climits>

namespace {
const QString kAdmin = QStringLiteral("admin");
const QString kNewUser = QStringLiteral("New User");
// Fixed header texts of the users file; the reader skips them.
const QString kFileDate = QStringLiteral("01/11/2026");
// The file's byte layout is that of this stream version; it is set, not inherited.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

bool isActive(qint16 flags) { return flags < 0; }
}  // namespace

CUserAdmin::CUserAdmin(QObject* parent) : QObject(parent), mainApp(qobject_cast<CMainApp*>(parent))
{
    const bool remote = SharedFolder();
    if (remote)
        userFolder = mainApp->setting.filePathUA;
    else
        userFolder = LocalFolder();
    usersFilePath = userFolder + "/" + QStringLiteral(".ua.bin");
    qDebug() << "filePath:" << userFolder;
    qDebug() << "fileUA:" << usersFilePath;

    if (!QDir(userFolder).exists()) {
        PrivateFolder::make(userFolder, remote);
#ifdef Q_OS_WIN
        // The folder's path is one argument, whatever blanks it holds.
        QProcess::startDetached(QStringLiteral("attrib"), {QStringLiteral("+H"), QDir::toNativeSeparators(userFolder)});
#endif
    }

    // What an older version left readable by everybody is closed at once: the folder,
    // the users file, the audit trail and the rest (the local folder keeps the spool).
    PrivateFolder::narrow(userFolder, remote);
    if (remote)
        PrivateFolder::narrow(LocalFolder(), false);
    loginFailures.SetPath(LoginFailuresPath());
    loginFailures.Load();

    if (!QFileInfo::exists(usersFilePath)) {
        // Only a missing file is created; on a shared folder that may just be
        // unreachable, the user is asked first.
        if (remote)
            creationPending = true;
        else
            CreateUA(kAdmin);
    } else if (!LoadUA(usersFilePath)) {
        unreadableFile = usersFilePath;
        activeUsers.clear();
        disabledUsers.clear();
    }
    UpdateTimeOut();

    // Entries a former run could not write go first; the spool goes once they are written.
    LoadAuditSpool();
    if (FlushAudit()) {
        if (heldAudit.isEmpty())
            QFile::remove(AuditSpoolPath());
        else
            SaveAuditSpool();
    }
}

CUserAdmin::~CUserAdmin()
{
    FlushAudit();
    if (!pendingAudit.isEmpty() || !heldAudit.isEmpty())
        SaveAuditSpool();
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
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
    *active = a;
    *disabled = d;
    return true;
}

bool CUserAdmin::LoadUA(const QString& path)
{
    QList<userAdminStruct> a, d;
    if (!ReadUsersFile(path, &a, &d))
        return false;
    // An older file keeps clear passwords: they are hashed here and the file is
    // rewritten at the first login.
    for (QList<userAdminStruct>* list : {&a, &d}) {
        for (userAdminStruct& r : *list) {
            for (QString* p : {&r.password, &r.previousPassword}) {
                if (!p->isEmpty() && !PasswordHash::isHash(*p)) {
                    *p = PasswordHash::make(*p);
                    clearTextOnDisk = true;
                }
            }
        }
    }
    activeUsers = a;
    disabledUsers = d;
    return true;
}

bool CUserAdmin::SaveUA(const QString& path)
{
    // A file that could not be read is kept as it is for its owner to look at.
    if (!unreadableFile.isEmpty() && QFileInfo(path) == QFileInfo(unreadableFile))
        return false;
    QList<const userAdminStruct*> records;
    for (const QList<userAdminStruct>* list : {&activeUsers, &disabledUsers})
        for (const userAdminStruct& r : *list)
            if (!r.userName.isEmpty() && !r.userName.contains(kNewUser))
                records.append(&r);

    QSaveFile file(path);
    if (!WholeFile::openRestricted(file, UsersFileMode()))
        return false;
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << appinfo::kName << appinfo::kVersion << kFileDate << qint16(records.size());
    for (const userAdminStruct* r : records)
        out << r->userName << r->firstName << r->lastName << r->password << r->previousPassword << r->employeeNumber
            << r->accountExpiry << r->passwordRenewal << r->flags;
    if (out.status() != QDataStream::Ok || !file.commit())
        return false;
    if (QFileInfo(path) == QFileInfo(usersFilePath))
        clearTextOnDisk = false;
    return true;
}

bool CUserAdmin::CreateUA(const QString& name)
{
    userAdminStruct r;
    r.userName = name;
    r.firstName = r.lastName = r.password = r.previousPassword = QStringLiteral("");
    r.accountExpiry = Clock::now().addYears(10);
    r.flags = qint16(UserAdminFlagActive | UserAdminFlagUnlockByAdmin | UserAdminFlagAdmin);
    if (name == kAdmin) {
        r.employeeNumber = QStringLiteral("0");
    } else {
        int number = -1;
        for (int i = 1; i <= 99; ++i) {
            if (SearchForEmployeeNumber(i) == -1) {
                number = i;
                break;
            }
        }
        r.employeeNumber = QString::number(number);
    }
    activeUsers.append(r);
    return SaveUA(usersFilePath);
}

int CUserAdmin::SearchForUserName(const QString& name) const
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

bool CUserAdmin::CanLogInNow(const userAdminStruct& r, qint16 flags, const QDateTime& expiry) const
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
    for (int i = 0; i < activeUsers.size(); ++i) {
        const userAdminStruct& r = activeUsers.at(i);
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

void CUserAdmin::SetLoggedUser(int index) { loggedUser = index; }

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
        CreateUA(kAdmin);
        return 0;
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
        if (rewrite)
            SaveUA(usersFilePath);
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
    for (const userAdminStruct& r : activeUsers)
        if (!name.isEmpty() && r.userName == name)
            return name;
    return LoginFailures::UnknownNames();
}

QDateTime CUserAdmin::NextLoginAt()
{
    loginFailures.Load();
    const QDateTime at = loginFailures.NextAttemptAt();
    if (loginFailures.TakeClamped())
        loginFailures.Save(UsersFileMode());
    return at;
}

QDateTime CUserAdmin::NextLoginAt(const QString& name)
{
    loginFailures.Load();
    const QDateTime at = loginFailures.NextAttemptAt(LoginFailureKey(name));
    if (loginFailures.TakeClamped())
        loginFailures.Save(UsersFileMode());
    return at;
}

int CUserAdmin::TryLogin(const QString& name, const QString& password)
{
    const QDateTime at = NextLoginAt(name);
    if (at.isValid())
        return -1;
    const QString key = LoginFailureKey(name);
    const int index = CheckUserAdminAccess(name, password);
    if (index != -1) {
        loginFailures.Succeeded(key);
        loginFailures.Save(UsersFileMode());
        return index;
    }
    loginFailures.Failed(key);
    // Kept in the user folder: ending the program does not end the wait.
    loginFailures.Save(UsersFileMode());
    AddMessageInAuditTrail(QStringLiteral("Login failed: ") + name);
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

bool CUserAdmin::HasRight(quint16 flag) const
{
    // A session whose logout is due has no rights left: an action that asks again
    // after its dialogs stops there.
    if (logoutRequest)
        return false;
    const userAdminStruct* r = LoggedRecord();
    return r && (quint16(r->flags) & (flag | UserAdminFlagAdmin));
}

bool CUserAdmin::IsCurrentUserAdmin() const { return HasRight(UserAdminFlagAdmin); }
bool CUserAdmin::IsCurrentUserAllowForView() const { return HasRight(UserAdminFlagViewer); }
bool CUserAdmin::IsCurrentUserAllowForDownload() const { return HasRight(UserAdminFlagDownload); }
bool CUserAdmin::IsCurrentUserAllowForConfigure() const { return HasRight(UserAdminFlagConfigure); }
