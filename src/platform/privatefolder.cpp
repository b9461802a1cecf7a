#include "privatefolder.h"

#include "descriptor.h"
#include "doorsteps.h"
#include "grouptrust.h"
#include "pathwalk.h"
#include "storepaths.h"
#include "startfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

QFileDevice::Permissions fileMode(DoorSteps::Reach reach)
{
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (reach == DoorSteps::Reach::OwnerAndGroup)
        mode |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    return mode;
}

QString notMade(const QString& folder, int code)
{
    const QString name = QDir::toNativeSeparators(StorePaths::cleaned(folder));
    if (code == EPERM || code == EAGAIN)
        return QCoreApplication::translate("PrivateFolder",
                                           "%1 is another account's folder, or one that could not be closed to "
                                           "others: the program keeps nothing of its own there. Choose another "
                                           "folder, or have its owner give it to you.")
            .arg(name);
    if (code == ELOOP)
        return QCoreApplication::translate("PrivateFolder",
                                           "%1 is a link, or the way to it passes a link the program does not "
                                           "follow: the program keeps nothing of its own there. Choose another "
                                           "folder.")
            .arg(name);
    return QCoreApplication::translate("PrivateFolder", "%1 could not be made a folder of your own (%2): the program "
                                                        "keeps nothing of its own there.")
        .arg(name, QString::fromLocal8Bit(std::strerror(code)));
}

namespace {
// The refusals of make(), by folder (StorePaths::cleaned).
struct Refusals {
    QMutex mutex;
    QHash<QString, QString> byFolder;
};
Refusals& refusals()
{
    static Refusals r;
    return r;
}

void noteRefusal(const QString& folder, const QString& text)
{
    Refusals& r = refusals();
    QMutexLocker lock(&r.mutex);
    if (text.isEmpty())
        r.byFolder.remove(StorePaths::cleaned(folder));
    else
        r.byFolder.insert(StorePaths::cleaned(folder), text);
}
}  // namespace

QString refusal(const QString& folder)
{
    Refusals& r = refusals();
    QMutexLocker lock(&r.mutex);
    return r.byFolder.value(StorePaths::cleaned(folder));
}

namespace {
// The folder shared by a group, made in its parent (open as parent, reached as walked)
// where missing, else found there: taken only where no account outside its group can write
// it, nor could have put it or a step on the way to it where it is (GroupTrust); the
// user's own closed to all but its group. fail(code) refuses.
template <typename Fail>
bool makeShared(const QString& folder, int parent, const QByteArray& name, const PathWalk::Walked& walked,
                const Fail& fail)
{
    Descriptor::Held dir = DoorSteps::makeOwnFolder(parent, name.constData());
    if (!dir.isOpen() && errno == EEXIST)
        dir.reset(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {}, above {};
    if (!dir.isOpen() || ::fstat(dir.get(), &st) != 0 || ::fstat(parent, &above) != 0)
        return fail(errno);
    if (st.st_uid == ::geteuid())
        DoorSteps::closeFolder(dir.get(), DoorSteps::Reach::OwnerAndGroup);
    if (::fstat(dir.get(), &st) != 0)
        return fail(errno);
    QList<PathWalk::Walked::Step> way = walked.steps;
    way.append({QFile::encodeName(StorePaths::cleanFolder(folder)), st.st_uid, above.st_uid, above.st_gid,
                above.st_mode});
    const GroupTrust::Outsiders who = GroupTrust::ofFolder(dir.get(), st, way);
    if (!who.none())
        return fail(EPERM, GroupTrust::folderRefusal(folder, st.st_gid, who, GroupTrust::mountOf(dir.get())));
    noteRefusal(folder, QString());
    return true;
}
}  // namespace

bool make(const QString& folder, DoorSteps::Reach reach, QString* why)
{
    auto fail = [&](int code, const QString& refused = QString()) {
        const QString text = refused.isEmpty() ? notMade(folder, code) : refused;
        noteRefusal(folder, text);
        if (why)
            *why = text;
        errno = code;
        return false;
    };
    // Made in its parent, walked once (links on the way under the owner rule), and closed
    // whatever the umask: no moment of a wider mode. A link there is no folder of the
    // program's own, whatever it leads to.
    // Split as the system reads the path (a ".." walked where the system walks it, never
    // cleaned away by name); a path that ends in "." or ".." is walked whole first, as the
    // system would name the folder it reaches.
    PathWalk::Split split = PathWalk::split(folder);
    while (split.name.isEmpty() && split.folder != QLatin1String("/"))
        split = PathWalk::split(split.folder);
    if (split.name == QLatin1String(".") || split.name == QLatin1String(".."))
        split = PathWalk::split(StorePaths::cleaned(folder));
    const QByteArray name = QFile::encodeName(split.name);
    if (name.isEmpty() || name == "." || name == "..")
        return fail(EINVAL);
    PathWalk::Walked walked;
    walked.keepSteps = reach == DoorSteps::Reach::OwnerAndGroup;
    const Descriptor::Held parent = PathWalk::folder(QFile::encodeName(split.folder), &walked);
    if (!parent.isOpen())
        return fail(errno);
    if (reach == DoorSteps::Reach::OwnerAndGroup)
        return makeShared(folder, parent.get(), name, walked, fail);
    // Taken only as made, or found and the user's: another account's folder (open to all,
    // say) is no folder of the user's to keep hashes and the audit trail in.
    const Descriptor::Held dir = DoorSteps::ownFolder(parent.get(), name.constData());
    // Set on the folder open, so that what is changed is what was looked at;
    // QFile::setPermissions would drop the set-group-id bit a shared folder relies on.
    if (!dir.isOpen())
        return fail(errno);
    if (!DoorSteps::closeFolder(dir.get(), reach))
        return fail(EPERM);
    noteRefusal(folder, QString());
    return true;
}

bool narrow(const QString& folder, DoorSteps::Reach reach, const QRegularExpression& stores)
{
    const Descriptor::Held dir = StorePaths::openFolder(folder);
    // The folder kept at start, or none: another one put at its path since (a folder above
    // it swapped for a link) keeps every mode.
    struct stat folderStat {};
    if (!dir.isOpen() || !StartFolders::keptAt(folder, dir.get()) || ::fstat(dir.get(), &folderStat) != 0)
        return false;
    DoorSteps::closeFolder(dir.get(), reach);
    const mode_t mode = reach == DoorSteps::Reach::OwnerAndGroup ? 0660 : 0600;
    for (const QByteArray& name : DoorSteps::names(dir.get())) {
        if (!stores.match(QFile::decodeName(name)).hasMatch())
            continue;
        const Descriptor::Held fd(::openat(dir.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        // A second name of another file, a special file or another account's file keeps its mode.
        struct stat st {};
        if (fd.isOpen() && ::fstat(fd.get(), &st) == 0 && DoorSteps::plainOf(st, folderStat, DoorSteps::Owner::User)
            && (st.st_mode & 07777) != mode)
            ::fchmod(fd.get(), mode);
    }
    return true;
}

}  // namespace PrivateFolder
