#include "privatefolder.h"

#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

namespace {
bool setFolderMode(const QString& folder, bool shared)
{
    // Set on the folder open, so that what is changed is what was looked at;
    // QFile::setPermissions would drop the set-group-id bit a shared folder relies on.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool set = ::fstat(fd, &st) == 0;
    const mode_t mode = (st.st_mode & (S_ISGID | S_ISVTX)) | S_IRWXU | (shared ? S_IRWXG : 0);
    if (set && (st.st_mode & 07777) != mode)
        set = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return set;
}
}  // namespace

bool make(const QString& folder, bool shared)
{
    // Made closed, whatever the umask: no moment of a wider mode.
    if (!QFileInfo(folder).isDir() && ::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    setFolderMode(folder, shared);
    return QFileInfo(folder).isDir();
}

bool setFileMode(const QString& path, bool shared) { return StoreFile::setMode(path, fileMode(shared)); }

void narrow(const QString& folder, bool shared)
{
    if (!QFileInfo(folder).isDir())
        return;
    setFolderMode(folder, shared);
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    // A file another user owns (a shared folder) refuses the change: it stays as it is.
    for (const QString& f : files)
        setFileMode(folder + QLatin1Char('/') + f, shared);
}

}  // namespace PrivateFolder
