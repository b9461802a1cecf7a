#include "storelock.h"

#include "doorsteps.h"
#include "failurecode.h"
#include "savefailure.h"
#include "storefolder.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using StorePaths::native;

namespace {
// A lock of another computer untouched for that long is taken over, as QLockFile does.
constexpr qint64 kStaleLockMs = 30000;

// The lock's text, as QLockFile writes it: who holds it.
QByteArray lockContents()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

bool processRuns(qint64 pid, const QByteArray& program)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
    // Another program under a reused number, or one ended and not yet reaped, holds nothing.
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    // The kernel's link, opened as itself and read from that descriptor, once: where it
    // cannot be opened there is no /proc to ask (or it hides the process), and a process
    // that answers counts as the holder; one whose link is there but leads nowhere has
    // ended (it is not yet reaped).
    const Descriptor::Held exe(::open(link.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!exe.isOpen())
        return true;
    const ssize_t n = ::readlinkat(exe.get(), "", target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    QByteArray name = QByteArray(target);
    name = name.mid(name.lastIndexOf('/') + 1);
    if (name.endsWith(" (deleted)"))
        name.chop(10);
    return program.isEmpty() || name == program;
}

// Whether the lock file open as fd was left by a holder that ended.
bool staleLock(int fd)
{
    struct stat st {};
    char head[1024];
    const ssize_t n = ::fstat(fd, &st) == 0 ? ::pread(fd, head, sizeof head, 0) : -1;
    if (n < 0)
        return false;
    const QByteArray text(head, int(n));
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    const bool here = ok && lines.size() > 2 && lines.at(2) == QSysInfo::machineHostName().toUtf8();
    bool stale;
    if (here) {
        stale = !processRuns(pid, lines.value(1));
    } else {
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - qint64(st.st_mtim.tv_sec) * 1000;
        stale = age > kStaleLockMs;
    }
    // A holder alive keeps its lock on the file itself.
    if (stale && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        stale = false;
    return stale;
}

// Whether the lock file open as fd holds a text no lock of the program's begins with (its
// first line the holder's process number) and nobody holds it: something else stands at
// the lock's name, and waiting for it to go would only end in blaming another window.
// An empty file is a lock being made, or one a kill left before its text: the age rule
// of staleLock() takes it.
bool strangeLock(int fd)
{
    char head[32];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    if (n <= 0)
        return false;
    const QByteArray text(head, int(n));
    const int end = text.indexOf('\n');
    const QByteArray first = end < 0 ? text : text.left(end);
    bool number = !first.isEmpty() && first.size() <= 19;
    for (const char c : first)
        number = number && c >= '0' && c <= '9';
    if (number)
        return false;
    return !(::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK);
}
}  // namespace

QString StoreLock::heldElsewhere(const QString& path)
{
    return QCoreApplication::translate("StoreFile",
                                       "%1 is being written by another window, program or account: it was not "
                                       "written now. Try again in a moment.")
        .arg(QDir::toNativeSeparators(StorePaths::cleanFile(path)));
}

QString StoreLock::oddLock(const QString& path)
{
    const QString clean = StorePaths::cleanFile(path);
    return QCoreApplication::translate("StoreFile",
                                       "%1 is not a lock file of the program's own (a link, a special file, a folder "
                                       "or another account's file stands there): %2 cannot be written until it is "
                                       "removed. Remove it, or ask the owner of that folder to.")
        .arg(QDir::toNativeSeparators(clean + QStringLiteral(".lock")), QDir::toNativeSeparators(QFileInfo(clean).fileName()));
}

QString StoreLock::strangeLockText(const QString& path)
{
    const QString clean = StorePaths::cleanFile(path);
    return QCoreApplication::translate("StoreFile",
                                       "%1 holds no lock of the program's, and no window holds it: %2 cannot be "
                                       "written until it is removed. Remove it, or ask the owner of that folder to.")
        .arg(QDir::toNativeSeparators(clean + QStringLiteral(".lock")), QDir::toNativeSeparators(QFileInfo(clean).fileName()));
}

StoreLock::StoreLock(const QString& path, int waitMs) : m_path(path + QStringLiteral(".lock"))
{
    StoreFolder folder;
    if (!folder.open(m_path)) {
        // A folder that is a link, or not the one kept, is refused, not waited for.
        m_unavailable = errno != ELOOP && errno != ESTALE;
        StoreFolder::noteFolderCode(path, errno, folder.walked, folder.markGone);
        return;
    }
    const mode_t mode = folder.ownerCheck ? 0600 : 0660;
    QByteArray contents;
    QDeadlineTimer deadline(waitMs);
    int pause = 5;
    for (;;) {
        Descriptor::Held fd(
            DoorSteps::createNew(folder.fd(), folder.name.constData(), mode, O_RDWR, DoorSteps::ModeRule::Tried));
        if (fd.isOpen()) {
            ::flock(fd.get(), LOCK_EX | LOCK_NB);
            if (contents.isEmpty())
                contents = lockContents();
            if (!Descriptor::writeAll(fd.get(), contents)) {
                const int code = errno;
                DoorSteps::removeIfHolds(folder.fd(), folder.name.constData(), fd.get());
                fd.reset();
                m_unavailable = true;
                FailureCode::note(path, code);
                return;
            }
            m_fd = std::move(fd);
            m_dir = std::move(folder.held);
            return;
        }
        if (errno != EEXIST) {
            const int code = errno;
            m_unavailable = !FailureCode::isRefusal(code);
            if (m_unavailable)
                FailureCode::note(path, code);
            else
                SaveFailure::refuse(path, oddLock(path));
            return;
        }
        // Another holds it, or held it and ended: its lock file is looked at, never followed.
        Descriptor::Held held(
            ::openat(folder.fd(), folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!held.isOpen() && errno == ENOENT)
            continue;
        struct stat st {};
        const bool statted = held.isOpen() && ::fstat(held.get(), &st) == 0;
        // Its holder let it go between the try and the open: tried again.
        if (statted && st.st_nlink == 0)
            continue;
        if (!statted || !folder.holdsPlain(st)) {
            held.reset();
            SaveFailure::refuse(path, oddLock(path));
            return;
        }
        if (staleLock(held.get())) {
            // Removed only while it is still the file looked at.
            DoorSteps::removeIfHolds(folder.fd(), folder.name.constData(), held.get());
            continue;
        }
        if (strangeLock(held.get())) {
            held.reset();
            SaveFailure::refuse(path, strangeLockText(path));
            return;
        }
        // Not held while waiting.
        held.reset();
        if (deadline.hasExpired()) {
            SaveFailure::refuse(path, heldElsewhere(path));
            return;
        }
        QThread::msleep(ulong(pause));
        pause = qMin(pause * 2, 100);
    }
}

bool StoreLock::heldIn(int folder) const
{
    const QByteArray file = native(QFileInfo(m_path).fileName());
    struct stat mine {}, there {};
    return m_fd.isOpen() && ::fstat(m_fd.get(), &mine) == 0
        && ::fstatat(folder, file.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && mine.st_ino == there.st_ino
        && mine.st_dev == there.st_dev;
}

StoreLock::~StoreLock()
{
    // The lock file goes, then its descriptor and the folder's (the members' own).
    if (m_fd.isOpen())
        DoorSteps::removeIfHolds(m_dir.get(), native(QFileInfo(m_path).fileName()).constData(), m_fd.get());
}
