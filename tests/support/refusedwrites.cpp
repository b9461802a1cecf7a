/*
 * Makes writes fail by kernel means: a file-size limit, a read-only bind mount, a tmpfs filled
 * with bytes and a tmpfs with its inodes used up. The three classes that mount ask privateMounts()
 * first and go on only when it returns an empty text. They then note the mounted path, and the
 * destructor detaches what was noted. Their failures come back as false with a sentence in *why,
 * while DiskFull mounts nothing and tells its success through isSet().
 */
#include "refusedwrites.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testkit {
namespace {
// Reads errno, so it has to be called before another call can overwrite the error it is to name.
QString systemText() { return QString::fromLocal8Bit(std::strerror(errno)); }
}  // namespace

QString privateMounts()
{
    // A static initialiser runs once, so the first outcome, good or bad, is what every later call
    // returns; unshare is not tried again.
    static const QString why = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QString("no mount namespace: %1").arg(systemText());
        // The new namespace begins as a copy whose shared mounts would still pass changes back to
        // where they came from. MS_PRIVATE stops that, and MS_REC applies it to every mount below
        // / as well.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QString("mounts not private: %1").arg(systemText());
        return QString();
    }();
    return why;
}

DiskFull::DiskFull(rlim_t room)
{
    // By default SIGXFSZ ends the process at the first write past the limit; ignored, it lets the
    // write return EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    // Only the soft limit is lowered. The hard one stays as it was, so the destructor can raise
    // the soft limit again without privileges.
    const rlimit full{room, m_old.rlim_max};
    m_set = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
}

DiskFull::~DiskFull()
{
    if (m_set)
        ::setrlimit(RLIMIT_FSIZE, &m_old);
}

bool ReadOnlyFolders::protect(const QString& folder, QString* why)
{
    if (!privateMounts().isEmpty()) {
        *why = privateMounts();
        return false;
    }
    const QByteArray f = QFile::encodeName(folder);
    // Binding the folder onto itself gives it a mount of its own, so that read-only can apply to
    // this folder and not to the whole file system it lies on.
    if (::mount(f.constData(), f.constData(), nullptr, MS_BIND, nullptr) != 0) {
        *why = QString("bind mount of %1 refused: %2").arg(folder, systemText());
        return false;
    }
    // Noted before the remount, so that the destructor also undoes a bind whose remount was
    // refused.
    m_mounted.append(f);
    // Read-only takes effect on a bind mount through a second call, a remount, not through the
    // call that makes the bind.
    if (::mount(nullptr, f.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        *why = QString("read-only remount of %1 refused: %2").arg(folder, systemText());
        return false;
    }
    return true;
}

ReadOnlyFolders::~ReadOnlyFolders()
{
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
    for (const QByteArray& f : m_mounted)
        ::umount2(f.constData(), MNT_DETACH);
}

bool FullDisk::mount(const QString& folder, QString* why, bool keepFiles)
{
    if (!privateMounts().isEmpty()) {
        *why = privateMounts();
        return false;
    }
    struct Kept {
        QString name;
        QByteArray bytes;
        QFileDevice::Permissions mode;
    };
    // The files are read into memory before the mount, because the tmpfs then hides the originals
    // at the same path.
    QList<Kept> kept;
    if (keepFiles) {
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            QFile file(info.absoluteFilePath());
            if (!file.open(QIODevice::ReadOnly)) {
                *why = QString("%1 cannot be read").arg(info.absoluteFilePath());
                return false;
            }
            kept.append({info.fileName(), file.readAll(), info.permissions()});
        }
    }
    const QByteArray f = QFile::encodeName(folder);
    if (::mount("tmpfs", f.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
        *why = QString("tmpfs on %1 refused: %2").arg(folder, systemText());
        return false;
    }
    // Set as soon as the mount stands, so that a failure in any later step still leaves the
    // destructor something to detach.
    m_folder = f;
    for (const Kept& k : kept) {
        QFile file(folder + "/" + k.name);
        if (!file.open(QIODevice::WriteOnly) || file.write(k.bytes) != k.bytes.size()) {
            *why = QString("%1 cannot be copied onto the small file system").arg(k.name);
            return false;
        }
        file.close();
        file.setPermissions(k.mode);
    }
    // Filled to its last byte: the next write of anything finds no room.
    const int fd = ::open((f + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        *why = QString("no filler file: %1").arg(systemText());
        return false;
    }
    // Whole blocks fill most of the room quickly: an empty 64k would take 65536 / 4096 = 16 of
    // them. The single bytes written afterwards use up what is left when a block no longer goes
    // in.
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    while (::write(fd, block.constData(), 1) > 0) {
    }
    ::close(fd);
    return true;
}

FullDisk::~FullDisk()
{
    if (!m_folder.isEmpty())
        ::umount2(m_folder.constData(), MNT_DETACH);
}

bool NoInodesLeft::mount(const QString& folder, QString* why)
{
    if (!privateMounts().isEmpty()) {
        *why = privateMounts();
        return false;
    }
    const QByteArray f = QFile::encodeName(folder);
    // The files made below are empty, so the 16 inodes run out long before the 1m of bytes does.
    if (::mount("tmpfs", f.constData(), "tmpfs", 0, "size=1m,nr_inodes=16,mode=0777") != 0) {
        *why = QString("tmpfs on %1 refused: %2").arg(folder, systemText());
        return false;
    }
    m_folder = f;
    // Files until the file system makes no more.
    for (int n = 0; n < 64; ++n) {
        // O_EXCL makes an existing name an error, so each success has used up one more inode.
        const int fd = ::open((f + "/inode-" + QByteArray::number(n)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            // ENOSPC is the state wanted here, hence success; another errno means that the file
            // was refused for a different reason.
            if (errno == ENOSPC)
                return true;
            *why = QString("a file on the small file system: %1").arg(systemText());
            return false;
        }
        ::close(fd);
    }
    *why = QString("the small file system on %1 took 64 files").arg(folder);
    return false;
}

NoInodesLeft::~NoInodesLeft()
{
    if (!m_folder.isEmpty())
        ::umount2(m_folder.constData(), MNT_DETACH);
}

}  // namespace testkit
