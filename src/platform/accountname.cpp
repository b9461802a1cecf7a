#include "accountname.h"

#include <QCoreApplication>
#include <QVector>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

namespace AccountName {

QString of(uid_t uid)
{
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QVector<char> buffer(int(hint > 0 ? hint : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    int code;
    // An entry larger than the hint asks for room, up to a bound.
    while ((code = ::getpwuid_r(uid, &entry, buffer.data(), size_t(buffer.size()), &found)) == ERANGE
           && buffer.size() < (1 << 20))
        buffer.resize(buffer.size() * 2);
    if (code == 0 && found && found->pw_name && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QCoreApplication::translate("AccountName", "user ID %1").arg(uid);
}

}  // namespace AccountName
