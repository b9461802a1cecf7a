// The logged-in user: who acted, the session's time-out and the rights in force, read
// again where the users file changed.
#include "cuseradmin.h"

#include "clock.h"

#include <QStringList>
#include <climits>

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

QString CUserAdmin::AuditUserName() const { return AuditUserName(loggedUser); }

QString CUserAdmin::AuditUserName(int index) const
{
    if (index < 0 || index >= activeUsers.size())
        return QString();
    const userAdminStruct& r = activeUsers.at(index);
    const bool nameless = r.firstName.isEmpty() && r.lastName.isEmpty();
    // Where another account reads alike (a full name given twice, names that differ by
    // case, a blank or a mark, a name given to another before), the user name is said
    // beside it, quoted, so that one entry never reads as the other's.
    if (!ReadsAlike(r.userName))
        return nameless ? r.userName : r.firstName + " " + r.lastName;
    return nameless ? ToldApart(r.userName)
                    : r.firstName + " " + r.lastName + QStringLiteral(" (user name ") + ToldApart(r.userName) +
                          QLatin1Char(')');
}

bool CUserAdmin::ReadsAlike(const QString& userName) const
{
    for (const AccountRules::Break& b : accountBreaks) {
        switch (b.kind) {
        case AccountRules::Break::ReadsAs:
            if (b.user == userName || b.other == userName)
                return true;
            break;
        case AccountRules::Break::GivenBefore:
        case AccountRules::Break::SecondRecord:
            if (b.user == userName)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

QString CUserAdmin::ToldApart(const QString& userName) { return QLatin1Char('"') + userName + QLatin1Char('"'); }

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
    if (!(quint16(found->flags) & UserAdminFlagActive)) {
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
