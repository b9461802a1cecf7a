#include "brelvanatest.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "otheraccounts.h"
#include "programend.h"
#include "settingstruct.h"
#include "siteaccounts.h"
#include "storelock.h"
#include "ui_mainwindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
const char kDay[] = ".QuelvoManagerAudit-261210.txt";

// What the parent tells the child started as the user: the Remote path, the password the
// login box gets, the passwords tried after, and where its answers go.
const char* const kFolder = "BRELVANA_SHARED_START_FOLDER";
const char* const kPasswords = "BRELVANA_SHARED_START_PASSWORDS";
const char* const kResult = "BRELVANA_SHARED_START_RESULT";

QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Every name below folder, with its owner, mode and bytes' digest: what a start left there.
QStringList snapshot(const QString& folder)
{
    QStringList seen;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        seen << QString("%1 %2:%3 %4 %5")
                    .arg(path)
                    .arg(st.st_uid)
                    .arg(st.st_gid)
                    .arg(st.st_mode, 0, 8)
                    .arg(QString::fromLatin1(QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256).toHex()));
    }
    seen.sort();
    return seen;
}

// The settings name the shared "Remote path" folder: written into the native store as
// a person's Preferences left it (a save through the program writes the shared copy too,
// which a folder it refuses does not take).
bool nameSharedFolder(const QString& folder)
{
    {
        // The store as the program writes it, with this computer's own user folder.
        CFile file;
        settingStruct setting;
        file.LoadSetting(&setting);
        if (!file.SaveSetting(&setting))
            return false;
    }
    QSettings store(CFile::NativeSettingsPath(), QSettings::IniFormat);
    store.beginGroup("Settings");
    store.setValue("modeRemoteFilePathUA", 1);
    store.setValue("filePathUA", folder);
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

// The users file an account makes: the administrator with that account's password.
QByteArray usersFileOf(const QString& password)
{
    CUserAdmin store;
    store.activeUsers.clear();
    store.disabledUsers.clear();
    userAdminStruct admin;
    admin.userName = "admin";
    admin.password = testkit::kitHash(password);
    admin.employeeNumber = "0";
    admin.accountExpiry = kNow.addYears(10);
    admin.passwordRenewal = kNow.date().addDays(365);
    admin.flags = qint16(UserAdminFlagActive | UserAdminFlagUnlockByAdmin | UserAdminFlagAdmin);
    return CUserAdmin::UsersFileBytes({admin}, {});
}

QString passwordOf(uid_t uid) { return QString("Made%1x").arg(uid); }
QString nameOf(uid_t uid)
{
    return uid == testkit::kUserUid ? testkit::kUserName : uid == testkit::kOtherUid ? testkit::kOtherName
                                                                                      : testkit::kThirdName;
}

struct Folder {
    uid_t owner;
    gid_t group;
    mode_t mode;
    QString acl;  // setfacl -m's entries, or none
};
}  // namespace
Q_DECLARE_METATYPE(Folder)

// The program of the user, started as the user's own account (its own HOME and settings)
// with the Remote path the parent names: it starts as a person starts it, logs in with
// the password given where the start lets it, and writes what it met: the boxes, whether
// it logged in, each other password's answer, the status bar and why it ended. Started by
// TestSharedFolderStart only.
class SharedStartChild : public QObject
{
    Q_OBJECT
private slots:
    void start()
    {
        if (qgetenv(kFolder).isEmpty())
            QSKIP("started by TestSharedFolderStart");
        Clock::pin(kNow);
        QVERIFY(nameSharedFolder(env(kFolder)));
        const QStringList passwords = env(kPasswords).split(',');
        testkit::LoginDriver::instance()->setUser("admin", passwords.first());
        MessageBoxDriver boxes(QMessageBox::Yes);
        QStringList result;
        {
            MainWindow window;
            CUserAdmin* ua = window.App()->userAdmin;
            // What the status bar says from the login on (its message stays for seconds only).
            QStringList said{window.statusBar()->currentMessage()};
            connect(window.statusBar(), &QStatusBar::messageChanged, this, [&said](const QString& text) { said << text; });
            QTRY_VERIFY(ua->loggedUser >= 0 || !ProgramEnd::Reason().isEmpty());
            result << "logged in: " + QString(ua->loggedUser >= 0 ? "yes" : "no");
            // A start refused ends there: nothing more is tried.
            for (const QString& password : ua->loggedUser >= 0 ? passwords.mid(1) : QStringList()) {
                bool checked = false;
                QString why;
                result << "then " + password + ": "
                        + (ua->TryLogin("admin", password, &checked, &why) >= 0 ? "in" : checked ? "failed" : why);
            }
            // Whatever the login wrote is tried on the record before the answers are taken.
            ua->FlushAudit();
            for (const QString& text : said)
                if (!text.isEmpty())
                    result << "status: " + text;
        }
        result << "ended: " + ProgramEnd::Reason();
        for (const QString& text : boxes.texts)
            result << "box: " + text;
        QVERIFY(writeBytes(env(kResult), result.join('\n').toUtf8()));
    }
};

// The "Remote path" user folder is taken for the accounts of its group only: a folder
// accounts outside the group can write is refused at the start with the way out, and
// nothing is read or written there; in one they cannot, the users file and the audit day
// are taken only from the user, root or an account of the folder's group, so that the
// administrator logs in with the password of the file that was taken, and no other.
class TestSharedFolderStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const QString why = testkit::siteAccounts();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
    }
    void cleanup() { QDir(site()).removeRecursively(); }

    void theStartTakesWhatOnlyTheGroupCanWrite_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<uint>("usersMaker");  // who made ".ua.bin"
        QTest::addColumn<uint>("dayMaker");    // who made the day's audit file
        QTest::addColumn<QString>("outcome");  // "in", "folder refused", "users file refused", "day refused"
        QTest::addColumn<QString>("who");      // who else can write, as the refusal says it
        const uid_t user = testkit::kUserUid, other = testkit::kOtherUid, third = testkit::kThirdUid;
        const gid_t site = testkit::kSharedGid;
        const QList<QPair<QString, Folder>> folders{
            {"root's 1777", {0, 0, 01777, QString()}},
            {"a colleague's 2777", {other, site, 02777, QString()}},
            {"the group's 2770", {0, site, 02770, QString()}},
            {"the group's 2775", {0, site, 02775, QString()}},
            {"the user's own 0700", {user, user, 0700, QString()}},
            {"the group's 2770 with an ACL letting another account write", {0, site, 02770, "u:kit-third:rwx"}},
        };
        for (const auto& f : folders) {
            const bool open = f.second.mode & S_IWOTH || !f.second.acl.isEmpty();
            for (const uid_t maker : {user, other, third}) {
                const QString row = f.first + " x made by " + nameOf(maker);
                // An account is of the folder's group where it is the user, or a member of it.
                const bool ofGroup = maker == user || (f.second.group == site && maker == other);
                QString outcome = open ? "folder refused" : ofGroup ? "in" : "users file refused";
                QString who = f.second.mode & S_IWOTH ? "every account (its mode lets others write)"
                    : !f.second.acl.isEmpty()         ? "the account kit-third (an ACL entry)"
                    : ofGroup                         ? QString()
                                                      : QString("its owner %1, who is not in the group %2")
                                                    .arg(nameOf(maker), f.second.group == site ? "kit-site" : "kit-user");
                QTest::newRow(qPrintable(row)) << f.second << uint(maker) << uint(maker) << outcome << who;
            }
        }
        // The users file the user's, the day made ahead by another: the login is taken, and
        // its entry kept for the day until the day is the group's.
        QTest::newRow("the group's 2770 x the day made ahead by kit-third")
            << Folder{0, site, 02770, QString()} << uint(user) << uint(third) << "day refused"
            << "its owner kit-third, who is not in the group kit-site";
        QTest::newRow("the group's 2770 x the day made ahead by kit-other")
            << Folder{0, site, 02770, QString()} << uint(user) << uint(other) << "in" << QString();
    }
    void theStartTakesWhatOnlyTheGroupCanWrite()
    {
        QFETCH(Folder, folder);
        QFETCH(uint, usersMaker);
        QFETCH(uint, dayMaker);
        QFETCH(QString, outcome);
        QFETCH(QString, who);
        const QString shared = site() + "/shared";
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(setOwner(site(), 0, 0, 0755));
        QVERIFY(setOwner(shared, folder.owner, folder.group, folder.mode));
        if (!folder.acl.isEmpty())
            QVERIFY(runs("setfacl", {"-m", folder.acl, shared}));
        // As each account leaves them: the user and a member 0660, an outsider 0644; of the
        // folder's group where it is set-group-id, else of the maker's own.
        auto made = [&](const QString& path, uid_t maker, const QByteArray& bytes) {
            const gid_t group = folder.mode & S_ISGID ? folder.group : gid_t(maker);
            return writeBytes(path, bytes)
                && setOwner(path, maker, group, maker == testkit::kThirdUid ? 0644 : 0660);
        };
        QVERIFY(made(shared + "/.ua.bin", usersMaker, usersFileOf(passwordOf(usersMaker))));
        const QByteArray dayBefore = "10/12/26 09:00:00 - User: admin\nmade ahead\n\n";
        QVERIFY(made(shared + "/" + kDay, dayMaker, dayBefore));
        const QStringList before = snapshot(shared);

        // The file's own password at the login, then each other account's.
        QStringList passwords{passwordOf(usersMaker)};
        for (const uid_t other : {testkit::kUserUid, testkit::kOtherUid, testkit::kThirdUid})
            if (other != usersMaker)
                passwords << passwordOf(other);
        const QString result = startAsUser(shared, passwords);
        if (outcome == "folder refused" || outcome == "users file refused") {
            QVERIFY2(result.contains("logged in: no\n"), qPrintable(result));
            const QString box = outcome == "folder refused"
                ? "box: The user folder " + shared + " can be written by accounts outside its group "
                : "box: The users file " + shared + "/.ua.bin is not taken.";
            QVERIFY2(result.contains(box), qPrintable(result));
            QVERIFY2(result.contains(who), qPrintable(result));
            // The way out: the command that closes it, or another Remote path.
            const QString wayOut = outcome == "folder refused"
                ? (folder.acl.isEmpty() ? "chmod o-w '" + shared + "'" : "setfacl -x u:kit-third '" + shared + "'")
                : "rm '" + shared + "/.ua.bin'";
            QVERIFY2(result.contains(wayOut), qPrintable(result));
            if (outcome == "folder refused")
                QVERIFY2(result.contains("or set another Remote path") && result.contains("filePathUA"),
                         qPrintable(result));
            // Nothing read there is taken, nothing written there; in a folder of the group's,
            // the files refused stay as they were (the settings copy the end keeps there is
            // the user's own).
            QStringList after = snapshot(shared);
            if (outcome == "users file refused")
                after.erase(std::remove_if(after.begin(), after.end(),
                                           [&](const QString& line) { return line.contains("/.settings.ini "); }),
                            after.end());
            QVERIFY2(after == before, qPrintable(after.join('\n')));
            return;
        }
        // Logged in with the password of the file taken, and with no other.
        QVERIFY2(result.startsWith("logged in: yes\n"), qPrintable(result));
        for (const QString& password : passwords.mid(1))
            QVERIFY2(result.contains("then " + password + ": failed\n"), qPrintable(result));
        QVERIFY2(!result.contains("box: "), qPrintable(result));
        const QByteArray day = bytesOf(shared + "/" + kDay);
        if (outcome == "day refused") {
            // Not a byte of the program's in a day an outsider can rewrite; said, with its owner.
            QCOMPARE(day, dayBefore);
            QVERIFY2(result.contains("status: The audit trail cannot be written to " + shared + "/" + kDay), qPrintable(result));
            QVERIFY2(result.contains(who) && result.contains("rm '" + shared + "/" + kDay + "'"), qPrintable(result));
        } else {
            QVERIFY2(day.startsWith(dayBefore) && day.contains("\nLogin\n"), day.constData());
        }
    }

    // The users file the start creates, when asked to, cannot be written where another
    // account of the group left its lock in a folder where only its owner may remove it
    // (set-group-id and sticky): the box says so with the door's own reason, who left the
    // lock and whom to ask, and the program ends.
    void theUsersFileCreatedAtTheStartSaysTheDoorsReason()
    {
        const QString shared = site() + "/shared";
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(setOwner(site(), 0, 0, 0755) && setOwner(shared, 0, testkit::kSharedGid, 03770));
        const QString lock = shared + "/.ua.bin.lock";
        QVERIFY(writeBytes(lock, QByteArray()) && setOwner(lock, testkit::kOtherUid, testkit::kSharedGid, 0660));
        // Left when its holder ended, an hour ago.
        const struct timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), anHourAgo, AT_SYMLINK_NOFOLLOW) == 0);
        const QString result = startAsUser(shared, {testkit::kAdminPassword});
        QVERIFY2(result.contains("box: There is no users file " + shared + "/.ua.bin."), qPrintable(result));
        const QString said = "box: The users file " + shared + "/.ua.bin cannot be written. The program ends.\n"
            + StoreLock::leftBehind(shared + "/.ua.bin", testkit::kOtherName);
        QVERIFY2(result.contains(said + "\n"), qPrintable(result));
        QVERIFY2(result.contains("ended: the users file " + shared + "/.ua.bin cannot be written (said in a box)"),
                 qPrintable(result));
        QVERIFY(!QFile::exists(shared + "/.ua.bin"));
    }

    // The shared folder as the README sets it up, followed as written (the accounts and
    // their group being the kit's): the first start creates the users file there, when
    // asked to, and logs in; the files it makes are the group's.
    void theReadmesSetUpIsTaken()
    {
        QFile readme(testkit::sourcePath("README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const int from = text.indexOf("## A shared user folder");
        QVERIFY(from >= 0);
        const QString section = text.mid(from, text.indexOf("\n## ", from + 1) - from);
        // The folder's commands, as written, in the folder and group of the test.
        const QString written = "/srv/brelvana/users";
        const QString shared = site() + "/srv/brelvana/users";
        QStringList commands;
        for (const QString& line : section.split('\n'))
            if (line.startsWith("        ") && line.contains(written))
                commands << line.trimmed().replace(written, shared).replace(":brelvana ", QString(":") + testkit::kSiteGroup + " ");
        QCOMPARE(commands.size(), 3);
        QVERIFY(commands.first().startsWith("mkdir -p "));
        QVERIFY(setOwner(testkit::root(), 0, 0, 0711) && QDir().mkpath(site()) && setOwner(site(), 0, 0, 0755));
        for (const QString& command : commands)
            QVERIFY2(runs("sh", {"-c", command}), qPrintable(command));
        const QString result = startAsUser(shared, {testkit::kAdminPassword});
        QVERIFY2(result.startsWith("logged in: yes\n"), qPrintable(result));
        QVERIFY2(result.contains("box: There is no users file " + shared + "/.ua.bin."), qPrintable(result));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(shared + "/.ua.bin").constData(), &st), 0);
        QCOMPARE(st.st_uid, testkit::kUserUid);
        QCOMPARE(st.st_gid, testkit::kSharedGid);
        QCOMPARE(st.st_mode & 07777, mode_t(0660));
    }

private:
    static QString site() { return testkit::root() + "/site"; }

    static bool setOwner(const QString& path, uid_t uid, gid_t gid, mode_t mode)
    {
        const QByteArray name = QFile::encodeName(path);
        return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
    }

    static bool runs(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.start(program, arguments);
        return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    // The user's program started on the Remote path shared, as the user's own account; what
    // it wrote of its start.
    static QString startAsUser(const QString& shared, const QStringList& passwords)
    {
        // Under the test's root, which the account can pass whatever TMPDIR is.
        QTemporaryDir answers(testkit::root() + "/answers-XXXXXX");
        if (!answers.isValid() || ::chmod(QFile::encodeName(answers.path()).constData(), 0777) != 0)
            return "no folder for the answers";
        testkit::AccountProgram child{testkit::kUserUid};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* own : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(own);
        environment.insert(kFolder, shared);
        environment.insert(kPasswords, passwords.join(','));
        environment.insert(kResult, answers.filePath("result"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"SharedStartChild"});
        if (!child.waitForStarted() || !child.waitForFinished(600000))
            return "not run: " + child.errorString();
        const QString output = QString::fromLocal8Bit(child.readAll());
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return "failed: " + output;
        return QString::fromUtf8(bytesOf(answers.filePath("result"))) + '\n';
    }
};

// Registered by hand: the child is started by the test above, never by CTest.
static testkit::Registrar sharedStartChild("SharedStartChild", [] { return static_cast<QObject*>(new SharedStartChild); });
BRELVANA_TEST(TestSharedFolderStart)
#include "tst_sharedfolderstart.moc"
