#include "storelock.h"

#include "accountname.h"
#include "doorsteps.h"
#include "errnocode.h"
#include "savefailure.h"
#include "storefolder.h"
#include "storepaths.h"
#include "waitrounds.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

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

// The lock's text, as QLockFile writes it: who holds it. The program, the machine and
// the boot stay what they are while the program runs (a forked child too), and are read
// once; the process number and the host name are asked for each time.
QByteArray lockContents()
{
    static const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    static const QByteArray machine = QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + machine;
}

bool processRuns(qint64 pid, const QByteArray& program)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH))
        return false;
    // Another program under a reused number, or one ended and not yet reaped, holds nothing.
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    // The kernel's link, opened as itself and read from that descriptor, once. Where it
    // cannot be opened (/proc hides other accounts' processes, or there is no /proc) or
    // read (another account's process), or leads nowhere (ended, not yet reaped), the
    // number tells nothing: the lock's own flock does, which a holder alive keeps.
    const Descriptor::Held exe(::open(link.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!exe.isOpen())
        return false;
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

bool flockHeld(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

// What a lock file found at the lock's name is.
enum class Found {
    Held,     // its holder runs, or may: waited for
    Stale,    // its holder ended (or the computer started again since): taken over
    Strange,  // a text no lock of the program's begins with, that no one holds: said at once
};

// The lock file open as fd, judged by its text (as QLockFile writes it: the holder's
// process number, program, host and boot), its age and its flock.
Found judge(int fd)
{
    struct stat st {};
    char head[1024];
    const ssize_t n = ::fstat(fd, &st) == 0 ? ::pread(fd, head, sizeof head, 0) : -1;
    if (n < 0)
        return Found::Held;
    const QByteArray text(head, int(n));
    const QList<QByteArray> lines = text.split('\n');
    const QByteArray first = lines.value(0);
    bool number = !first.isEmpty() && first.size() <= 19;
    for (const char c : first)
        number = number && c >= '0' && c <= '9';
    // Something else stands at the lock's name: waiting for it to go would only end in
    // blaming another window, and it is no lock of the program's to remove.
    if (!text.isEmpty() && !number)
        return flockHeld(fd) ? Found::Held : Found::Strange;
    const bool here = number && lines.size() > 2 && lines.at(2) == QSysInfo::machineHostName().toUtf8();
    bool stale;
    if (here) {
        // A holder of an earlier start of the computer is gone, whatever runs under its
        // number now.
        const QByteArray boot = lines.value(4);
        stale = (!boot.isEmpty() && boot != QSysInfo::bootUniqueId()) || !processRuns(first.toLongLong(), lines.value(1));
    } else {
        // Another computer's, or an empty one (a lock being made, or one a kill left
        // before its text): taken over once untouched for long.
        const qint64 age = QDateTime::currentMSecsSinceEpoch() - qint64(st.st_mtim.tv_sec) * 1000;
        stale = age > kStaleLockMs;
    }
    // A holder alive keeps its lock on the file itself.
    return stale && !flockHeld(fd) ? Found::Stale : Found::Held;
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

QString StoreLock::leftBehind(const QString& path, const QString& owner)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("StoreFile",
                                       "%1 is a lock left behind by %2: the program that held it no longer runs, and "
                                       "you may not remove it from that folder. %3 cannot be written until it is "
                                       "removed: ask the owner or an administrator to remove it.")
        .arg(QDir::toNativeSeparators(clean + QStringLiteral(".lock")), owner,
             QDir::toNativeSeparators(QFileInfo(clean).fileName()));
}

QString StoreLock::strangeLockText(const QString& path)
{
    const QString clean = StorePaths::cleanFile(path);
    return QCoreApplication::translate("StoreFile",
                                       "%1 holds no lock of the program's, and no window holds it: %2 cannot be "
                                       "written until it is removed. Remove it, or ask the owner of that folder to.")
        .arg(QDir::toNativeSeparators(clean + QStringLiteral(".lock")), QDir::toNativeSeparators(QFileInfo(clean).fileName()));
}

namespace {
// The refusal of what stands at the lock's name in a shared folder: a plain file that
// accounts outside the folder's group can write (one the user may not even open) named
// with its owner, anything else as no lock of the program's.
QString outsidersLock(const StoreFolder& folder, const QString& path)
{
    const Descriptor::Held look(::openat(folder.fd(), folder.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (look.isOpen() && ::fstat(look.get(), &st) == 0 && DoorSteps::plainOf(st, folder.st, DoorSteps::Owner::Anyone)
        && !folder.holdsPlain(st, look.get()))
        return folder.refusalOf(folder.pathOf(folder.name), st, look.get());
    return StoreLock::oddLock(path);
}
}  // namespace

StoreLock::StoreLock(const QString& path, int waitMs) : m_path(path + QStringLiteral(".lock"))
{
    StoreFolder folder;
    if (!folder.open(m_path)) {
        // A folder that is a link, or not the one kept, is refused, not waited for.
        m_unavailable = errno != ELOOP && errno != ESTALE && errno != EPERM;
        StoreFolder::noteFolderCode(path, errno, folder.walked, folder.markGone);
        return;
    }
    take(folder, path, waitMs);
}

StoreLock::StoreLock(const StoreFolder& store, int waitMs) : m_path(store.pathOf(store.name + ".lock"))
{
    const QString path = store.pathOf(store.name);
    // The store's own folder, as it was opened: no second walk to it.
    StoreFolder folder;
    folder.held.reset(::fcntl(store.fd(), F_DUPFD_CLOEXEC, 0));
    if (!folder.held.isOpen()) {
        m_unavailable = true;
        ErrnoCode::note(path, errno);
        return;
    }
    folder.st = store.st;
    folder.ownerCheck = store.ownerCheck;
    folder.shared = store.shared;
    folder.path = store.path;
    folder.name = store.name + ".lock";
    take(folder, path, waitMs);
}

void StoreLock::take(StoreFolder& folder, const QString& path, int waitMs)
{
    const mode_t mode = folder.ownerCheck ? 0600 : 0660;
    QByteArray contents;
    // Every round looks at the deadline first, whatever the round before met.
    WaitRounds rounds(waitMs, 5, 100);
    while (rounds.next()) {
        Descriptor::Held fd =
            DoorSteps::createNew(folder.fd(), folder.name.constData(), mode, O_RDWR, DoorSteps::ModeRule::Tried);
        if (fd.isOpen()) {
            ::flock(fd.get(), LOCK_EX | LOCK_NB);
            if (contents.isEmpty())
                contents = lockContents();
            if (!Descriptor::writeAll(fd.get(), contents)) {
                const int code = errno;
                DoorSteps::removeIfHolds(folder.fd(), folder.name.constData(), fd.get());
                fd.reset();
                m_unavailable = true;
                ErrnoCode::note(path, code);
                return;
            }
            m_fd = std::move(fd);
            m_dir = std::move(folder.held);
            return;
        }
        if (errno != EEXIST) {
            const int code = errno;
            m_unavailable = !ErrnoCode::isRefusal(code);
            if (m_unavailable)
                ErrnoCode::note(path, code);
            else
                SaveFailure::refuse(path, oddLock(path));
            return;
        }
        // Another holds it, or held it and ended: its lock file is looked at, never followed.
        Descriptor::Held held(
            ::openat(folder.fd(), folder.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        const bool statted = held.isOpen() && ::fstat(held.get(), &st) == 0;
        // Its holder let it go between the try and the look: tried again at once.
        if ((!held.isOpen() && errno == ENOENT) || (statted && st.st_nlink == 0)) {
            rounds.again();
            continue;
        }
        if (!statted || !folder.holdsPlain(st, held.get())) {
            held.reset();
            SaveFailure::refuse(path, folder.shared ? outsidersLock(folder, path) : oddLock(path));
            return;
        }
        const Found found = judge(held.get());
        if (found == Found::Strange) {
            held.reset();
            SaveFailure::refuse(path, strangeLockText(path));
            return;
        }
        if (found == Found::Stale) {
            // Removed only while it is still the file looked at; one this account may
            // not remove there stays, and is said at once: no wait would take it.
            if (!DoorSteps::removeIfHolds(folder.fd(), folder.name.constData(), held.get())
                && DoorSteps::holds(folder.fd(), folder.name.constData(), held.get())) {
                held.reset();
                SaveFailure::refuse(path, leftBehind(path, AccountName::of(st.st_uid)));
                return;
            }
            rounds.again();
            continue;
        }
        // Not held while waiting.
        held.reset();
        rounds.pause();
    }
    SaveFailure::refuse(path, heldElsewhere(path));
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
