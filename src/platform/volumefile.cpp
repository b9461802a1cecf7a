#include "volumefile.h"

#include "loggervolumes.h"
#include "pathwalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError(const char* what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(err)));
}

// A refusal, not a failure of the device: the name leads somewhere a volume file may not be.
bool refused(int err)
{
    return err == ELOOP || err == ENOTDIR || err == EISDIR || err == ENXIO || err == EMLINK;
}

thread_local VolumeFile::Download* downloads = nullptr;
}  // namespace

Descriptor::Held VolumeFile::openVolume(const QString& folder)
{
    // Below the root no link is followed, and no ".." is taken either: cleaned away by
    // name it could pass over a link the system would follow.
    if (folder.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        errno = EINVAL;
        return Descriptor::Held();
    }
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString root = LoggerVolumes::rootOf(clean + QStringLiteral("/file"));
    // The root where the system mounts volumes (or BRELVANA_VOLUMES names), links on the
    // way under the owner rule; below it none is followed.
    Descriptor::Held dir = PathWalk::folder(QFile::encodeName(root));
    if (!dir.isOpen() || clean == root)
        return dir;
    const QStringList steps = QDir(root).relativeFilePath(clean).split(QLatin1Char('/'));
    if (steps.contains(QStringLiteral(".."))) {
        dir.reset();
        errno = EINVAL;
        return Descriptor::Held();
    }
    for (const QString& step : steps) {
        Descriptor::Held next(
            ::openat(dir.get(), QFile::encodeName(step).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // The step before goes, errno kept.
        dir = std::move(next);
        if (!dir.isOpen())
            return Descriptor::Held();
    }
    return dir;
}

VolumeFile::Download::Download() : m_outer(downloads) { downloads = this; }

// The first folder met at a volume's path in the download is taken.
bool VolumeFile::keptVolume(const QString& volume, const struct stat& st, int fd)
{
    if (!downloads)
        return true;
    const auto it = downloads->m_folders.constFind(volume);
    if (it == downloads->m_folders.constEnd()) {
        downloads->m_folders.insert(volume, FileIdentity::of(volume, st, fd));
        return true;
    }
    return it->sameAs(st, fd);
}

VolumeFile::Download::~Download() { downloads = m_outer; }

void VolumeFile::keepVolume(const QString& folder, int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        keptVolume(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), st, fd);
}

VolumeFile::~VolumeFile() = default;

QString VolumeFile::volumeOf(const QString& path)
{
    return LoggerVolumes::volumeOf(path);
}

QString VolumeFile::unexpectedFile(const QString& path)
{
    const QString volume = volumeOf(path);
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("VolumeFile", "The logger volume %1 holds an unexpected file: %2")
        .arg(QDir::toNativeSeparators(volume), QDir::toNativeSeparators(QDir(volume).relativeFilePath(clean)));
}

QString VolumeFile::tooLarge(const QString& path)
{
    const QString volume = volumeOf(path);
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("VolumeFile",
                                       "The logger volume %1 holds a file larger than the logger's memory: %2")
        .arg(QDir::toNativeSeparators(volume), QDir::toNativeSeparators(QDir(volume).relativeFilePath(clean)));
}

QString VolumeFile::refusal(const QString& path, const QString& error)
{
    return !error.isEmpty() && (error == unexpectedFile(path) || error == tooLarge(path)) ? error : QString();
}

bool VolumeFile::open(Access access, QString* error)
{
    const QString clean = QDir::cleanPath(QFileInfo(m_path).absoluteFilePath());
    // The root of the volumes is where the user or the system put it, a link maybe;
    // from there down, the volume's own folder included, no link is followed.
    const QString root = LoggerVolumes::rootOf(clean);
    const int volumeSteps = root == volumeOf(clean) ? 0 : 1;
    const QStringList steps = QDir(root).relativeFilePath(clean).split(QLatin1Char('/'));
    // The root where the system mounts volumes (or BRELVANA_VOLUMES names), links on the
    // way under the owner rule; below it none is followed.
    Descriptor::Held dir = PathWalk::folder(QFile::encodeName(root));
    if (!dir.isOpen()) {
        if (error)
            *error = systemError("cannot open", m_path, errno);
        return false;
    }
    struct stat volumeStat {};
    // A ".." in the path as given is none of a volume's files (cleaned away by name it
    // could pass over a link, which the system would follow).
    bool unexpected = steps.contains(QStringLiteral("..")) || m_path.split(QLatin1Char('/')).contains(QStringLiteral(".."))
                      || steps.size() <= volumeSteps
                      || (volumeSteps == 0 && ::fstat(dir.get(), &volumeStat) != 0);
    bool replaced = !unexpected && volumeSteps == 0 && !keptVolume(volumeOf(clean), volumeStat, dir.get());
    for (int i = 0; !unexpected && !replaced && i + 1 < steps.size(); ++i) {
        Descriptor::Held next(::openat(dir.get(), QFile::encodeName(steps[i]).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        const int err = errno;
        dir = std::move(next);
        if (!dir.isOpen()) {
            unexpected = refused(err);
            if (!unexpected && error)
                *error = systemError("cannot open", m_path, err);
            if (!unexpected)
                return false;
        } else if (i + 1 == volumeSteps && ::fstat(dir.get(), &volumeStat) != 0) {
            unexpected = true;
        } else if (i + 1 == volumeSteps) {
            replaced = !keptVolume(volumeOf(clean), volumeStat, dir.get());
        }
    }
    // The volume folder put at its path since the download listed it: another volume's
    // file is none of this one's, and no refusal of what this volume holds either.
    if (replaced) {
        dir.reset();
        if (error)
            *error = systemError("cannot open", m_path, ESTALE);
        return false;
    }
    Descriptor::Held fd;
    if (!unexpected) {
        // Non-blocking, so that a FIFO or a device cannot hold the open; fstat refuses them.
        int flags = (access == Read ? O_RDONLY : O_RDWR) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        if (access == Create)
            flags |= O_CREAT;
        fd.reset(::openat(dir.get(), QFile::encodeName(steps.last()).constData(), flags, 0644));
        const int err = errno;
        if (!fd.isOpen()) {
            unexpected = refused(err);
            if (!unexpected) {
                dir.reset();
                if (error)
                    *error = systemError("cannot open", m_path, err);
                return false;
            }
        }
    }
    dir.reset();
    // A second name of the file may lie outside the volume (a hard link to a file of
    // the user's where the volume shares its file system): no logger file has one.
    struct stat st {};
    if (!unexpected
        && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != volumeStat.st_dev || st.st_nlink > 1))
        unexpected = true;
    if (unexpected) {
        fd.reset();
        if (error)
            *error = unexpectedFile(m_path);
        return false;
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    m_fd = std::move(fd);
    m_size = st.st_size;
    return true;
}

bool VolumeFile::close(QString* error)
{
    if (!m_fd.close()) {
        if (error)
            *error = systemError("cannot close", m_path, errno);
        return false;
    }
    return true;
}
