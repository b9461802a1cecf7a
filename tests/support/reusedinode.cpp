/*
 * Removes what stands at a path and makes it anew until lstat shows the old inode number and
 * device. A try that got another number is renamed aside, not deleted: its inode stays in use, so
 * the next try must get a different one.
 */
#include "reusedinode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testkit {

bool remakeWithItsInode(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat looks at a symbolic link itself, not at its target.
    if (::lstat(name.constData(), &st) != 0)
        return false;
    const bool folder = S_ISDIR(st.st_mode);
    if (folder ? !QDir(path).removeRecursively() : !QFile::remove(path))
        return false;
    for (int tries = 0; tries < 64; ++tries) {
        if (folder) {
            if (::mkdir(name.constData(), 0700) != 0)
                return false;
        } else {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0)
                return false;
            ::close(fd);
        }
        struct stat made {};
        // Inode numbers are unique only within one file system, hence the device check.
        if (::lstat(name.constData(), &made) == 0 && made.st_ino == st.st_ino && made.st_dev == st.st_dev)
            return true;
        const QByteArray spare = name + ".spare" + QByteArray::number(tries);
        if (::rename(name.constData(), spare.constData()) != 0)
            return false;
    }
    return false;
}

}  // namespace testkit
