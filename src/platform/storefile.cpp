#include "storefile.h"

#include "savefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreFile {
namespace {
// Long enough for another window's whole rewrite of a store.
constexpr int kLockWaitMs = 10000;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

void noteCode(const QString& path, int code) { SaveFailure::note(path, code, qt_error_string(code)); }

}  // namespace

// Why a write into the folder fails now, where the failing call left no code of its
// own (QSettings keeps none): a probe file of one page written and removed.
void noteWhyNot(const QString& path)
{
    QByteArray probe = native(QFileInfo(path).absolutePath() + QStringLiteral("/.probe.XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    int code = fd < 0 ? errno : 0;
    if (fd >= 0) {
        const QByteArray page(4096, '\0');
        qint64 done = 0;
        while (done < page.size()) {
            const ssize_t n = ::write(fd, page.constData() + done, size_t(page.size() - done));
            if (n <= 0) {
                code = n < 0 ? errno : ENOSPC;
                break;
            }
            done += n;
        }
        ::close(fd);
        ::unlink(probe.constData());
    }
    if (code != 0)
        noteCode(path, code);
}

namespace {
// The draft name beside a store: hidden, so that no listing shows it.
QString draftTemplate(const QString& path)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new empty file with a name no settings object has opened yet.
QString freshName(const QString& path)
{
    QTemporaryFile file(draftTemplate(path));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

bool renameOnto(const QString& from, const QString& to)
{
    if (std::rename(native(from).constData(), native(to).constData()) != 0) {
        noteCode(to, errno);
        return false;
    }
    return true;
}
}  // namespace

Lock::Lock(const QString& path) : m_lock(path + QStringLiteral(".lock"))
{
    m_locked = m_lock.tryLock(kLockWaitMs);
}

bool syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool replace(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    QByteArray draft = native(draftTemplate(path));
    const int fd = ::mkstemp(draft.data());
    if (fd < 0) {
        noteCode(path, errno);
        return false;
    }
    const QString draftPath = QFile::decodeName(draft);
    auto fail = [&](int code) {
        noteCode(path, code);
        ::unlink(draft.constData());
        return false;
    };
    // The mode before the first byte: the draft holds what the store holds.
    QFile::setPermissions(draftPath, mode);
    if (!writeAll(fd, bytes) || ::fdatasync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(code);
    }
    if (::close(fd) != 0)
        return fail(errno);
    // What is put in place is what was meant, not what a failing disk kept of it.
    if (readAll(draftPath) != bytes)
        return fail(EIO);
    if (std::rename(draft.constData(), native(path).constData()) != 0)
        return fail(errno);
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

// Qt 5's QSettings::sync() writes through a buffered QSaveFile and misses a failed last
// flush: on a full disk it puts a cut-short store in place and reports no error. So the
// store is rewritten as a copy beside it, read back under a name no settings object has
// cached, and put in place only when it holds every key whole.
bool rewriteSettings(const QString& path, QSettings::Format format, const std::function<void(QSettings&)>& fill)
{
    SaveFailure::forget(path);
    const QFileInfo info(path);
    // The lock QSettings itself takes around a rewrite, against another program's.
    Lock lock(path);
    if (!lock.isLocked()) {
        noteWhyNot(path);
        return false;
    }
    const QString copy = freshName(path);
    if (copy.isEmpty()) {
        noteWhyNot(path);
        return false;
    }
    QString check;
    auto fail = [&](bool probe) {
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral(".lock"));
        if (!check.isEmpty())
            QFile::remove(check);
        if (probe)
            noteWhyNot(path);
        return false;
    };
    if (info.exists()) {
        const int fd = ::open(native(copy).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0 || !writeAll(fd, readAll(path))) {
            const int code = errno;
            if (fd >= 0)
                ::close(fd);
            noteCode(path, code);
            return fail(false);
        }
        ::close(fd);
    }
    // Readable by those who could read the store before (a shared copy is read by others).
    QFile::setPermissions(copy, info.exists() ? info.permissions()
                                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    QStringList keys;
    {
        QSettings written(copy, format);
        fill(written);
        written.sync();
        if (written.status() != QSettings::NoError)
            return fail(true);
        keys = written.allKeys();
    }
    QFile::remove(copy + QStringLiteral(".lock"));
    check = freshName(path);
    if (check.isEmpty())
        return fail(true);
    if (!renameOnto(copy, check))
        return fail(false);
    const QByteArray bytes = readAll(check);
    QStringList readBack = QSettings(check, format).allKeys();
    keys.sort();
    readBack.sort();
    // A store cut inside a line lacks its last line end; one cut between lines lacks keys.
    if (readBack != keys || (!keys.isEmpty() && !bytes.endsWith('\n')))
        return fail(true);
    {
        // The copy reaches the disk before the name points at it.
        const int fd = ::open(native(check).constData(), O_RDONLY | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        if (!synced) {
            noteCode(path, code);
            return fail(false);
        }
    }
    if (!renameOnto(check, path))
        return fail(false);
    syncFolder(info.absolutePath());
    return true;
}

bool append(const QString& path, const QByteArray& bytes, QFileDevice::Permissions mode)
{
    SaveFailure::forget(path);
    const QByteArray name = native(path);
    const bool created = !QFileInfo::exists(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        noteCode(path, errno);
        return false;
    }
    if (created)
        QFile::setPermissions(path, mode);
    struct stat st;
    const off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    if (before >= 0 && writeAll(fd, bytes)) {
        ::close(fd);
        return true;
    }
    const int code = errno;
    // A part of the row would be glued to the next one: it is taken back.
    if (before >= 0 && ::ftruncate(fd, before) != 0)
        qWarning("%s: a cut entry could not be taken back", name.constData());
    ::close(fd);
    noteCode(path, code);
    return false;
}

void removeDrafts(const QString& path)
{
    const QFileInfo info(path);
    // "<name>.XXXXXX" (a QSaveFile's), ".<name>.XXXXXX" (ours), each perhaps with the
    // ".lock" or the draft of a settings object opened on it.
    const QString name = QRegularExpression::escape(info.fileName());
    const QRegularExpression draft(QStringLiteral("^\\.?") + name +
                                   QStringLiteral("\\.[A-Za-z0-9]{6}(\\.lock|\\.[A-Za-z0-9]{6})*$"));
    const QStringList entries =
        QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    bool removed = false;
    for (const QString& entry : entries) {
        if (draft.match(entry).hasMatch() && entry != info.fileName() + QStringLiteral(".lock"))
            removed = QFile::remove(info.absolutePath() + QLatin1Char('/') + entry) || removed;
    }
    if (removed)
        syncFolder(info.absolutePath());
}

}  // namespace StoreFile
