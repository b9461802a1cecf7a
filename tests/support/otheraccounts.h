#pragma once
// Real accounts other than the one the tests run as (root): this process acting as the
// user for a while, and another account's process of its own that keeps exchanging two
// names of a folder it can write, as a person at another desk of the site could.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <sys/types.h>

namespace testkit {

// The accounts of the tests: the user the doors act for, another account of the user's
// group, a third account of neither. The group both the user and the other account share.
constexpr uid_t kUserUid = 4243;
constexpr uid_t kOtherUid = 4242;
constexpr uid_t kThirdUid = 4244;
constexpr gid_t kSharedGid = 4250;

// The folder the kit makes the folders in that other accounts must reach (the test's
// root, a site's shared folder): the temporary folder, unless it runs as root and an
// account cannot pass that folder's way (a TMPDIR in root's home), then the first of
// the system's temporary folders every account can pass.
QString accountsTempPath();

// In a program the kit started as an AccountProgram: takes that account's groups and ids
// before anything else runs (as root it could reach what the account cannot). False where
// asked and it could not; true where done or not asked.
bool takeAskedAccount();

// While it lives, this process acts as uid (its own group, and kSharedGid as a second
// one): what it opens and makes is checked and owned as that account's. Needs root.
class AsAccount
{
public:
    explicit AsAccount(uid_t uid);
    ~AsAccount();
    AsAccount(const AsAccount&) = delete;
    AsAccount& operator=(const AsAccount&) = delete;
    bool isSet() const { return m_set; }

private:
    bool m_set = false;
};

// A process of kOtherUid's (in kSharedGid) that makes its own link at theirs leading to
// target, then exchanges it with the name at mine (renameat2 with RENAME_EXCHANGE) in a
// loop until it goes. With inside, theirs is a folder of its own (0755) instead, holding
// its link at that name: a folder it exchanges with the user's folder at mine. Needs root
// to start.
class LinkExchanger
{
public:
    LinkExchanger(const QByteArray& mine, const QByteArray& theirs, const QByteArray& target,
                  const QByteArray& inside = QByteArray());
    ~LinkExchanger();
    LinkExchanger(const LinkExchanger&) = delete;
    LinkExchanger& operator=(const LinkExchanger&) = delete;
    // Whether it runs, exchanging.
    bool isRunning() const { return m_pid > 0; }
    // Stops it, leaving the two names wherever the last exchange left them; the count of
    // exchanges it made.
    long stop();

private:
    pid_t m_pid = -1;
    volatile long* m_counts = nullptr;  // where it counts its exchanges
};

// A process of kOtherUid's (in kSharedGid) that sleeps until it is stopped, as a program
// of another account runs beside the user's. Given a file, it holds that file's flock
// meanwhile, as another account's window holds a store's lock. Needs root to start.
class AccountProcess
{
public:
    explicit AccountProcess(const QByteArray& flocked = QByteArray());
    ~AccountProcess();
    AccountProcess(const AccountProcess&) = delete;
    AccountProcess& operator=(const AccountProcess&) = delete;
    // Whether it runs (and holds the flock it was given).
    bool isRunning() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    void stop();

private:
    pid_t m_pid = -1;
};

// A test program of the kit started as the account uid (its own group, and kSharedGid as
// a second one), as a person at another desk of the site starts the program: its own HOME
// and settings (the kit makes them in the child, in a temporary folder of the account's).
// It starts as this process's account and takes uid's once it runs, so it needs no way
// to its program file that the account could pass. Ends with the test. Needs root.
class AccountProgram : public QProcess
{
public:
    explicit AccountProgram(uid_t uid) : m_uid(uid) {}
    ~AccountProgram() override;
    // Starts program (a test program of the kit) with the environment set, or this
    // process's, and what the child needs to become the account.
    void start(const QString& program, const QStringList& arguments);

protected:
    void setupChildProcess() override;

private:
    uid_t m_uid;
    std::unique_ptr<QTemporaryDir> m_temp;  // the child's TMPDIR, the account's own
};

}  // namespace testkit
