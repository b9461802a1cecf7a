/*
 * Adds the test accounts and their shared group to copies of the system's account files and binds
 * the copies over /etc/passwd and /etc/group. siteAccounts() does this once: it checks for root,
 * enters the private mount namespace, binds passwd and then group. The first step that fails ends
 * the work, and its reason is what later calls return too.
 */
#include "siteaccounts.h"

#include "brelvanatest.h"
#include "otheraccounts.h"
#include "refusedwrites.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace testkit {

// Constant pointers at namespace scope would be local to this file, but for the extern
// declarations in the header.
const char* const kUserName = "kit-user";
const char* const kOtherName = "kit-other";
const char* const kThirdName = "kit-third";
const char* const kSiteGroup = "kit-site";

namespace {
QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The database file at system with lines added, bound over it; the reason it was not.
QString bindWith(const QByteArray& system, const QByteArray& lines, const QString& copy)
{
    QFile real(QString::fromLocal8Bit(system));
    if (!real.open(QIODevice::ReadOnly))
        return QString("%1 cannot be read: %2").arg(QString::fromLocal8Bit(system), real.errorString());
    QByteArray text = real.readAll();
    // Without a closing newline the first added line would run on from the file's last entry.
    if (!text.isEmpty() && !text.endsWith('\n'))
        text += '\n';
    QFile file(copy);
    // The flush brings a write error out here, where it can still be reported, rather than at
    // close.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text + lines) != text.size() + lines.size()
        || !file.flush())
        return QString("%1 cannot be written: %2").arg(copy, file.errorString());
    file.close();
    // Read by every account, as the system's own.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray at = QFile::encodeName(copy);
    // The copy must be complete by now, as readers of the system path see it from here on; the
    // system's own file is only covered, not changed.
    if (::mount(at.constData(), system.constData(), nullptr, MS_BIND, nullptr) != 0)
        return QString("%1 cannot be bound over %2: %3").arg(copy, QString::fromLocal8Bit(system), systemText());
    return QString();
}
}  // namespace

QString siteAccounts()
{
    static const QString why = [] {
        if (::geteuid() != 0)
            return QString("the accounts need root to be made known");
        // Has to come before the first bindWith(), whose mounts would otherwise be made outside a
        // private namespace.
        const QString mounts = privateMounts();
        if (!mounts.isEmpty())
            return mounts;
        // The id serves as both user and group number: name "a" with id 5 gives
        // "a:x:5:5::/nonexistent:/usr/sbin/nologin".
        const auto user = [](const char* name, unsigned id) {
            return QByteArray(name) + ":x:" + QByteArray::number(id) + ':' + QByteArray::number(id) + "::/nonexistent:"
                + "/usr/sbin/nologin\n";
        };
        // Each account's own group carries the account's number, which matches the group field of
        // its passwd line.
        const auto group = [](const char* name, unsigned id, const QByteArray& members = QByteArray()) {
            return QByteArray(name) + ":x:" + QByteArray::number(id) + ':' + members + '\n';
        };
        const QByteArray passwd = user(kUserName, kUserUid) + user(kOtherName, kOtherUid) + user(kThirdName, kThirdUid);
        const QByteArray groups = group(kUserName, kUserUid) + group(kOtherName, kOtherUid)
            + group(kThirdName, kThirdUid) + group(kSiteGroup, kSharedGid, QByteArray(kUserName) + ',' + kOtherName);
        // Beside the process's temporary root, which the mounts outlive.
        QString failed = bindWith("/etc/passwd", passwd, root() + "/site-passwd");
        if (failed.isEmpty())
            failed = bindWith("/etc/group", groups, root() + "/site-group");
        return failed;
    }();
    return why;
}

}  // namespace testkit
