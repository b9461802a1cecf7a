#include "otheraccounts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {

namespace {
// What an AccountProgram's child is told: the account to take, and the process that
// started it (the child goes where that one is gone before it took the account).
const char* const kAskedUid = "BRELVANA_TEST_ACCOUNT";
const char* const kAskedParent = "BRELVANA_TEST_ACCOUNT_PARENT";

// Whether every account may pass each folder on path's way (search permission for others).
bool everyAccountPasses(const QString& path)
{
    const QByteArray real = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    if (!real.startsWith('/'))
        return false;
    QByteArray way("/");
    const auto passes = [&way] {
        struct stat st;
        return ::stat(way.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IXOTH);
    };
    if (!passes())
        return false;
    for (const QByteArray& step : real.split('/')) {
        if (step.isEmpty())
            continue;
        way += (way.size() > 1 ? QByteArray("/") : QByteArray()) + step;
        if (!passes())
            return false;
    }
    return true;
}
}  // namespace

QString accountsTempPath()
{
    const QString temp = QDir::tempPath();
    if (::geteuid() != 0 || everyAccountPasses(temp))
        return temp;
    for (const char* system : {"/tmp", "/var/tmp"}) {
        if (everyAccountPasses(QString::fromLatin1(system)))
            return QString::fromLatin1(system);
    }
    return temp;
}

bool takeAskedAccount()
{
    const char* asked = std::getenv(kAskedUid);
    if (!asked)
        return true;
    const char* parentText = std::getenv(kAskedParent);
    char* end = nullptr;
    const unsigned long uid = std::strtoul(asked, &end, 10);
    if (end == asked || *end || uid == 0 || !parentText)
        return false;
    const long parent = std::strtol(parentText, &end, 10);
    if (end == parentText || *end)
        return false;
    // This program's own children are not asked again.
    ::unsetenv(kAskedUid);
    ::unsetenv(kAskedParent);
    const gid_t groups[] = {gid_t(uid), kSharedGid};
    // The change of ids clears the death signal: set it after, then look that the parent
    // did not go before.
    return ::setgroups(2, groups) == 0 && ::setresgid(gid_t(uid), gid_t(uid), gid_t(uid)) == 0
        && ::setresuid(uid_t(uid), uid_t(uid), uid_t(uid)) == 0 && ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0
        && ::getppid() == pid_t(parent);
}

AsAccount::AsAccount(uid_t uid)
{
    if (::geteuid() != 0)
        return;
    const gid_t groups[] = {gid_t(uid), kSharedGid};
    m_set = ::setgroups(2, groups) == 0 && ::setegid(gid_t(uid)) == 0 && ::seteuid(uid) == 0;
}

AsAccount::~AsAccount()
{
    // Root again first: only root may give back root's groups.
    if (::seteuid(0) != 0)
        std::abort();
    const gid_t none[] = {0};
    ::setgroups(1, none);
    ::setegid(0);
}

namespace {
void endProcess(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Forks a process of kOtherUid's (in kSharedGid) that dies with this one. In it, prepare
// runs once it is that account (system calls only: the parent's threads are not in that
// process; false ends it), then it says it is ready and runs round for ever. Its number
// once it said so; -1 where it did not start or was not prepared (then it is reaped).
template <typename Prepare, typename Round>
pid_t startAsOther(const Prepare& prepare, const Round& round)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return -1;
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        const gid_t groups[] = {gid_t(kOtherUid), kSharedGid};
        // Set after the change of account, which clears it: a test that dies takes this
        // process along.
        if (::setgroups(2, groups) != 0 || ::setresgid(kOtherUid, kOtherUid, kOtherUid) != 0
            || ::setresuid(kOtherUid, kOtherUid, kOtherUid) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0
            || ::getppid() != parent || !prepare())
            ::_exit(2);
        (void)!::write(ready[1], "r", 1);
        ::close(ready[1]);
        for (;;)
            round();
    }
    ::close(ready[1]);
    char got = 0;
    ssize_t n;
    do
        n = ::read(ready[0], &got, 1);
    while (n < 0 && errno == EINTR);
    ::close(ready[0]);
    if (pid < 0)
        return -1;
    if (n != 1) {
        endProcess(pid);
        return -1;
    }
    return pid;
}
}  // namespace

AccountProgram::~AccountProgram()
{
    // Gone before the folder it works in.
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished();
    }
}

void AccountProgram::start(const QString& program, const QStringList& arguments)
{
    // Its temporary root in a folder of the account's own, whoever can write TMPDIR.
    m_temp = std::make_unique<QTemporaryDir>(accountsTempPath() + "/brelvana-account-XXXXXX");
    const QByteArray temp = QFile::encodeName(m_temp->path());
    if (!m_temp->isValid() || ::chown(temp.constData(), m_uid, gid_t(m_uid)) != 0)
        m_temp.reset();
    QProcessEnvironment env =
        processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment() : processEnvironment();
    if (m_temp)
        env.insert(QStringLiteral("TMPDIR"), m_temp->path());
    env.insert(QString::fromLatin1(kAskedUid), QString::number(m_uid));
    env.insert(QString::fromLatin1(kAskedParent), QString::number(::getpid()));
    setProcessEnvironment(env);
    QProcess::start(program, arguments);
}

void AccountProgram::setupChildProcess()
{
    // Only system calls here: the child of a fork, before it runs the program. It takes
    // the account once it runs (takeAskedAccount); until then it dies with the test.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        ::_exit(3);
}

LinkExchanger::LinkExchanger(const QByteArray& mine, const QByteArray& theirs, const QByteArray& target,
                             const QByteArray& inside)
{
    const QByteArray link = inside.isEmpty() ? theirs : theirs + '/' + inside;
    // A page both processes see: the child counts its exchanges there.
    void* shared = ::mmap(nullptr, sizeof(long) * 2, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return;
    volatile long* counts = static_cast<volatile long*>(shared);
    counts[0] = 0;
    counts[1] = 0;
    m_pid = startAsOther(
        [&] {
            return (inside.isEmpty() || ::mkdir(theirs.constData(), 0755) == 0)
                && ::symlink(target.constData(), link.constData()) == 0;
        },
        [&] {
            if (::renameat2(AT_FDCWD, mine.constData(), AT_FDCWD, theirs.constData(), RENAME_EXCHANGE) == 0)
                counts[0] = counts[0] + 1;
        });
    m_counts = counts;
}

long LinkExchanger::stop()
{
    if (m_pid <= 0)
        return 0;
    endProcess(m_pid);
    m_pid = 0;
    return m_counts ? m_counts[0] : 0;
}

LinkExchanger::~LinkExchanger()
{
    stop();
    if (m_counts)
        ::munmap(const_cast<long*>(m_counts), sizeof(long) * 2);
}

AccountProcess::AccountProcess(const QByteArray& flocked)
{
    m_pid = startAsOther(
        [&] {
            if (flocked.isEmpty())
                return true;
            const int fd = ::open(flocked.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        },
        [] { ::pause(); });
}

void AccountProcess::stop()
{
    if (m_pid <= 0)
        return;
    endProcess(m_pid);
    m_pid = -1;
}

AccountProcess::~AccountProcess() { stop(); }

}  // namespace testkit
