#include "privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
#ifdef Q_OS_UNIX
    // QFile::setPermissions would drop the set-group-id bit a shared folder relies on.
    const QByteArray path = QFile::encodeName(folder);
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const mode_t mode = (st.st_mode & (S_ISGID | S_ISVTX)) | S_IRWXU | (shared ? S_IRWXG : 0);
    return (st.st_mode & 07777) == mode || ::chmod(path.constData(), mode) == 0;
#else
    Q_UNUSED(folder);
    Q_UNUSED(shared);
    return true;
#endif
}
}  // namespace

bool make(const QString& folder, bool shared)
{
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        return false;
    setFolderMode(folder, shared);
    return QFileInfo(folder).isDir();
}

bool setFileMode(const QString& path, bool shared)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    if ((QFile::permissions(path) & 0x7077) == fileMode(shared))
        return true;
    return QFile::setPermissions(path, fileMode(shared));
}

void narrow(const QString& folder, bool shared)
{
    if (!QFileInfo(folder).isDir())
        return;
    setFolderMode(folder, shared);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    // A file another user owns (a shared folder) refuses the change: it stays as it is.
    for (const QFileInfo& f : files)
        setFileMode(f.absoluteFilePath(), shared);
}

}  // namespace PrivateFolder
