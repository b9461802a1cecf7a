#include "privatefolder.h"

#include "doorsteps.h"
#include "storefile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

QFileDevice::Permissions fileMode(bool shared)
{
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (shared)
        mode |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    return mode;
}

bool make(const QString& folder, bool shared)
{
    // Made closed, whatever the umask: no moment of a wider mode. A link there is no
    // folder of the program's own, whatever it leads to.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    const int dir = StoreFile::openFolder(folder);
    if (dir < 0)
        return false;
    // Set on the folder open, so that what is changed is what was looked at;
    // QFile::setPermissions would drop the set-group-id bit a shared folder relies on.
    DoorSteps::closeFolder(dir, shared);
    ::close(dir);
    return true;
}

bool setFileMode(const QString& path, bool shared) { return StoreFile::setMode(path, fileMode(shared)); }

bool narrow(const QString& folder, bool shared, const QRegularExpression& stores)
{
    const int dir = StoreFile::openFolder(folder);
    if (dir < 0)
        return false;
    // The folder kept at start, or none: another one put at its path since (a folder above
    // it swapped for a link) keeps every mode.
    struct stat folderStat {};
    if (!StoreFile::keptAt(folder, dir) || ::fstat(dir, &folderStat) != 0) {
        ::close(dir);
        return false;
    }
    DoorSteps::closeFolder(dir, shared);
    const mode_t mode = shared ? 0660 : 0600;
    for (const QByteArray& name : DoorSteps::names(dir)) {
        if (!stores.match(QFile::decodeName(name)).hasMatch())
            continue;
        const int fd = ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A second name of another file, a special file or another account's file keeps its mode.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && DoorSteps::plainOf(st, folderStat, true) && (st.st_mode & 07777) != mode)
            ::fchmod(fd, mode);
        ::close(fd);
    }
    ::close(dir);
    return true;
}

}  // namespace PrivateFolder
