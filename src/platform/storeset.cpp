#include "storeset.h"

#include "descriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString reasonOf(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Qt's owner, group and other bits (0x4000.., 0x40.., 0x4..) as the system's.
mode_t systemMode(QFileDevice::Permissions p)
{
    const uint bits = uint(p);
    return mode_t(((bits >> 12) & 7) << 6 | ((bits >> 4) & 7) << 3 | (bits & 7));
}

QByteArray stagingName()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name(".restore.xxxxxx");
    for (int i = name.size() - 6; i < name.size(); ++i)
        name[i] = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

// A new file of the staging folder, written whole and synced; errno set on false.
bool stage(int folder, const QByteArray& name, const QByteArray& bytes, mode_t mode)
{
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0 && Descriptor::writeAll(fd, bytes.constData(), bytes.size()) && ::fdatasync(fd) == 0;
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    errno = code;
    return ok;
}

// How a file was put in place, so that it can be taken back.
enum class Placed { Exchanged, New, MovedAside };

struct Staging {
    int folder = -1;
    int fd = -1;
    QByteArray name;
    QList<QByteArray> entries;
    ~Staging()
    {
        if (fd >= 0) {
            for (const QByteArray& entry : entries)
                ::unlinkat(fd, entry.constData(), 0);
            ::close(fd);
        }
        if (folder >= 0) {
            if (!name.isEmpty())
                ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
            ::fsync(folder);
            ::close(folder);
        }
    }
};
}  // namespace

QString StoreSet::notPlaced(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("StoreSet", "%1 could not be put in place (%2): nothing was changed.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool StoreSet::commit(QFileDevice::Permissions mode, QString* error)
{
    QString failedPath = m_folder;
    auto fail = [&](int code) {
        if (error)
            *error = notPlaced(failedPath, reasonOf(code));
        return false;
    };
    Staging staging;
    staging.folder = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (staging.folder < 0)
        return fail(errno);
    // A private folder of this process's own inside the folder: the renames stay on its
    // device, and nobody else's file is in it.
    for (int tries = 0; tries < 100 && staging.name.isEmpty(); ++tries) {
        const QByteArray name = stagingName();
        if (::mkdirat(staging.folder, name.constData(), 0700) == 0)
            staging.name = name;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (staging.name.isEmpty())
        return fail(EEXIST);
    staging.fd = ::openat(staging.folder, staging.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (staging.fd < 0 || ::fstat(staging.fd, &st) != 0)
        return fail(errno);
    if (st.st_uid != ::geteuid())
        return fail(EPERM);

    for (const auto& file : m_files) {
        const QByteArray name = QFile::encodeName(file.first);
        failedPath = m_folder + QLatin1Char('/') + file.first;
        if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
            return fail(EINVAL);
        staging.entries.append(name);
        if (!stage(staging.fd, name, file.second, systemMode(mode)))
            return fail(errno);
    }
    ::fsync(staging.fd);

    QList<QPair<QByteArray, Placed>> placed;
    // Puts back what was placed, last first.
    auto undo = [&]() {
        for (int i = placed.size() - 1; i >= 0; --i) {
            const char* name = placed.at(i).first.constData();
            const QByteArray aside = placed.at(i).first + ".old";
            bool back = false;
            switch (placed.at(i).second) {
            case Placed::Exchanged:
                back = ::renameat2(staging.fd, name, staging.folder, name, RENAME_EXCHANGE) == 0;
                break;
            case Placed::New:
                back = ::renameat(staging.folder, name, staging.fd, name) == 0;
                break;
            case Placed::MovedAside:
                back = ::renameat(staging.folder, name, staging.fd, name) == 0
                    && ::renameat(staging.fd, aside.constData(), staging.folder, name) == 0;
                break;
            }
            if (!back)
                qWarning("%s/%s: the file it held could not be put back", qPrintable(m_folder), name);
        }
        ::fsync(staging.folder);
    };
    for (const auto& file : m_files) {
        const QByteArray name = QFile::encodeName(file.first);
        failedPath = m_folder + QLatin1Char('/') + file.first;
        // The old file goes into the staging folder under its name, the new one into its
        // place, in one step.
        if (::renameat2(staging.fd, name.constData(), staging.folder, name.constData(), RENAME_EXCHANGE) == 0) {
            placed.append({name, Placed::Exchanged});
            continue;
        }
        int code = errno;
        if (code == ENOENT) {
            // Nothing held the name: never over one taken meanwhile.
            if (::renameat2(staging.fd, name.constData(), staging.folder, name.constData(), RENAME_NOREPLACE) == 0) {
                placed.append({name, Placed::New});
                continue;
            }
            code = errno;
        } else if (code == EINVAL || code == ENOSYS || code == EOPNOTSUPP) {
            // A file system without exchange: the old file is moved aside first.
            const QByteArray aside = name + ".old";
            staging.entries.append(aside);
            if (::renameat(staging.folder, name.constData(), staging.fd, aside.constData()) == 0) {
                if (::renameat(staging.fd, name.constData(), staging.folder, name.constData()) == 0) {
                    placed.append({name, Placed::MovedAside});
                    continue;
                }
                code = errno;
                ::renameat(staging.fd, aside.constData(), staging.folder, name.constData());
            } else {
                code = errno;
            }
        }
        undo();
        return fail(code);
    }
    ::fsync(staging.folder);
    return true;
}
