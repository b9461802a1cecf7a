/*
 * Looks up the account in the system's user database and pairs it with the host name, then renders
 * both for count keys or for reading.
 */
#include "loginorigin.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>
#include <vector>

LoginOrigin LoginOrigin::here() { return ofAccount(::geteuid()); }

LoginOrigin LoginOrigin::ofAccount(uid_t uid)
{
    LoginOrigin origin;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where it sets no limit.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    // An unknown uid also returns 0, with found null: 1234 becomes "uid 1234".
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        origin.account = QString::fromLocal8Bit(found->pw_name);
    else
        origin.account = QStringLiteral("uid ") + QString::number(uid);
    origin.host = QSysInfo::machineHostName();
    return origin;
}

// keyNow() takes the first 0x3 as the name's end, so the key must start with it.
QString LoginOrigin::key() const
{
    // No user name holds a control character: the origin never runs into the name.
    return QChar(0x3) + account + QChar(0x3) + host;
}

QString LoginOrigin::said() const
{
    return QStringLiteral("OS account ") + account + QStringLiteral(" on ") + host;
}
