#include "brelvanatest.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "clock.h"
#include "cfile.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "heldrefusals.h"
#include "kitusers.h"
#include "lockholder.h"
#include "loginorigin.h"
#include "otheraccounts.h"
#include "refusedwrites.h"
#include "siteaccounts.h"
#include "settingstruct.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }

bool touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What the parent tells a child: where the user folder's home is, the moment its
// clock is pinned to, the attempt, and its files.
const char* const kHome = "BRELVANA_LOGIN_HOME";
const char* const kData = "BRELVANA_LOGIN_DATA";
const char* const kAt = "BRELVANA_LOGIN_AT";
const char* const kName = "BRELVANA_LOGIN_NAME";
const char* const kPassword = "BRELVANA_LOGIN_PASSWORD";
const char* const kReady = "BRELVANA_LOGIN_READY";
const char* const kGo = "BRELVANA_LOGIN_GO";
const char* const kResult = "BRELVANA_LOGIN_RESULT";
// Whether the program starts only at the go (its start is part of the answer), whether it
// takes an attempt left undecided as its answer (else it tries again, as a person told
// so would), and the note of a lock holder it looks for once it has its answer.
const char* const kStartAtGo = "BRELVANA_LOGIN_START_AT_GO";
const char* const kTakeUndecided = "BRELVANA_LOGIN_TAKE_UNDECIDED";
const char* const kHolderNote = "BRELVANA_LOGIN_HOLDER_NOTE";

QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// What the parent tells a child of another account: the shared user folder, the name,
// its passwords (one attempt each, in turn) and where its answers go.
const char* const kShared = "BRELVANA_ACCOUNT_SHARED";
const char* const kAccountName = "BRELVANA_ACCOUNT_NAME";
const char* const kAccountPasswords = "BRELVANA_ACCOUNT_PASSWORDS";
const char* const kAccountResult = "BRELVANA_ACCOUNT_RESULT";

// The settings name the shared "Remote path" folder.
void nameSharedFolder(const QString& folder)
{
    CFile file;
    settingStruct setting;
    file.LoadSetting(&setting);
    setting.modeRemoteFilePathUA = folder.isEmpty() ? 0 : 1;
    setting.filePathUA = folder;
    file.SaveSetting(&setting);
}

// How the children of one run are started.
struct Run {
    bool startAtGo = false;
    bool takeUndecided = false;
    QString holderNote;
    QString password;  // empty: a wrong one each
};
}  // namespace

// One program of several on the parent's user folder: it gets ready, waits for the
// parent's go, makes one login attempt and writes what became of it ("in", "failed"
// when checked, "refused" when refused unchecked while a wait runs, "undecided" when
// another party held the counts' lock), followed by " held" or " let go": whether the
// lock holder named to it had let go when the answer came. Started by
// TestLoginProcesses only; not a test entry of its own.
class LoginAttemptChild : public QObject
{
    Q_OBJECT
private slots:
    void attempt()
    {
        const QByteArray home = qgetenv(kHome);
        if (home.isEmpty())
            QSKIP("started by TestLoginProcesses");
        qputenv("HOME", home);
        // The local data folder too, where counts go that the user folder cannot keep.
        if (!qgetenv(kData).isEmpty())
            qputenv("XDG_DATA_HOME", qgetenv(kData));
        Clock::pin(QDateTime::fromMSecsSinceEpoch(qgetenv(kAt).toLongLong()));
        const bool startAtGo = !qgetenv(kStartAtGo).isEmpty();
        std::unique_ptr<CUserAdmin> store;
        if (!startAtGo)
            store = std::make_unique<CUserAdmin>();
        QVERIFY(touch(env(kReady)));
        // A guard against a parent that never says go, not a measure of speed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(env(kGo)), 600000);
        QElapsedTimer answered;
        answered.start();
        if (startAtGo)
            store = std::make_unique<CUserAdmin>();
        bool checked = false;
        QString why;
        int index = -1;
        const auto tryOnce = [&] {
            index = store->TryLogin(QString::fromUtf8(qgetenv(kName)), QString::fromUtf8(qgetenv(kPassword)), &checked, &why);
            return checked || why.isEmpty() || !qgetenv(kTakeUndecided).isEmpty();
        };
        // Tried again while another program's count of it holds the lock (each try is an
        // attempt: made once a round). The deadline guards against a hang only.
        QVERIFY(QTest::qWaitFor(tryOnce, 600000));
        QByteArray result = index >= 0 ? "in" : checked ? "failed" : why.isEmpty() ? "refused" : "undecided";
        if (!env(kHolderNote).isEmpty())
            result += QFile::exists(env(kHolderNote)) ? " let go" : " held";
        // How long the answer took from the go, beside the answer.
        QVERIFY(touch(env(kResult) + ".ms", QByteArray::number(answered.elapsed())));
        QVERIFY(touch(env(kResult), result));
    }
};

// The program of a person at another desk: started as an account of its own (its own
// HOME and settings), on the site's shared user folder, it tries the name with each
// password in turn and writes what became of each ("in", "failed", "refused" unchecked
// while a wait runs, "undecided"). Started by TestLoginProcesses only.
class AccountLoginChild : public QObject
{
    Q_OBJECT
private slots:
    void attempts()
    {
        if (qgetenv(kShared).isEmpty())
            QSKIP("started by TestLoginProcesses");
        Clock::pin(QDateTime::fromMSecsSinceEpoch(qgetenv(kAt).toLongLong()));
        nameSharedFolder(env(kShared));
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* store = app.userAdmin;
        QVERIFY2(store->unreadableFile.isEmpty(), qPrintable(store->unreadableWhy));
        QStringList results;
        for (const QString& password : env(kAccountPasswords).split(',')) {
            bool checked = false;
            QString why;
            const int index = store->TryLogin(env(kAccountName), password, &checked, &why);
            results << (index >= 0 ? "in" : checked ? "failed" : why.isEmpty() ? "refused" : "undecided");
        }
        QVERIFY(touch(env(kAccountResult), results.join(',').toUtf8()));
    }
};

// Several programs try to log in on one user folder at the same moment: each wait
// lets one guess through, whichever program makes it, and the count of failures is
// the number of guesses checked.
class TestLoginProcesses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The accounts of the site's group, as the system knows them.
        if (::geteuid() == 0) {
            const QString why = testkit::siteAccounts();
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }
    void init()
    {
        Clock::pin(kNow);
        // No count kept on this computer by an earlier case.
        QDir(SpoolFolder::parentPath()).removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

    void oneGuessPerWait_data()
    {
        QTest::addColumn<QStringList>("names");  // one attempt each, all with a wrong password
        QTest::addColumn<int>("before");         // failures counted at that key already
        QTest::addColumn<int>("ago");            // seconds since the last of them
        QTest::addColumn<int>("checks");
        const QStringList jdoe = QVector<QString>(8, "jdoe").toList();
        QTest::newRow("eight programs at one name, no failures yet") << jdoe << 0 << 0 << 3;
        QTest::newRow("eight programs at one name whose wait has just run out") << jdoe << 7 << 32 << 1;
        QTest::newRow("eight programs at one unknown name") << QStringList(QVector<QString>(8, "mallory").toList()) << 0 << 0 << 3;
        QTest::newRow("eight programs at unknown names counted apart, each its own count")
            << QStringList{"bob", "carol", "dave", "erin", "frank", "grace", "heidi", "ivan"} << 0 << 0 << 8;
    }
    void oneGuessPerWait()
    {
        QFETCH(QStringList, names);
        QFETCH(int, before);
        QFETCH(int, ago);
        QFETCH(int, checks);
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        QVERIFY(testkit::keyNamesApart(names));
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
            const QString key = store.LoginFailureKey(names.first());
            // The failures made before, as the program counts them.
            Clock::pin(kNow.addSecs(-ago));
            for (int i = 0; i < before; ++i)
                store.loginFailures.Failed(key);
            QVERIFY(store.loginFailures.Save(store.UsersFileMode()));
            Clock::pin(kNow);
        }
        QStringList results;
        runAttempts(names, &results);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(results.count("in"), 0);
        QCOMPARE(results.count("failed"), checks);
        QCOMPARE(results.count("refused"), names.size() - checks);

        CUserAdmin store;
        store.loginFailures.Load();
        int counted = 0;
        for (const QString& name : QSet<QString>(names.begin(), names.end()))
            counted += store.loginFailures.OfKey(store.LoginFailureKey(name)).failures;
        QCOMPARE(counted, before + checks);
        // One entry per guess checked, and none names what is no user's name; a wait's
        // refusal is written once, whichever programs met it.
        const bool known = names.first() == "jdoe";
        const QString audit = readText(store.AuditFilePath(kNow.date()));
        QCOMPARE(audit.count("Login failed: "), checks);
        QCOMPARE(audit.count(known ? "Login failed: jdoe" : "Login failed: unknown user name"), checks);
        QCOMPARE(audit.count("Login refused during the wait: "), names.size() > checks ? 1 : 0);
        for (const QString& name : names)
            if (!known)
                QVERIFY2(!audit.contains(name), qPrintable(audit));
    }

    // Where the user folder cannot keep the count (a folder or a link in place of its
    // file, a write-protected folder), it is kept in the local data folder: eight
    // programs at one name still get one guess per wait, the count is the guesses
    // checked, nothing is written through the link, and the trail says it once.
    void countKeptWhereTheFolderCannot_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("a folder in place of the count's file") << "folder";
        QTest::newRow("a link in place of the count's file") << "link";
        QTest::newRow("the user folder write-protected") << "read-only";
    }
    void countKeptWhereTheFolderCannot()
    {
        QFETCH(QString, blocked);
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        QString countFile, localFile;
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
            countFile = store.LoginFailuresPath();
            localFile = store.LoginFailuresFallbackPath();
            QVERIFY(store.AddMessageInAuditTrail("before"));
        }
        const QString outside = testkit::home() + "/notes.txt";
        QVERIFY(touch(outside, "mine\n"));
        std::unique_ptr<testkit::ReadOnlyFolders> readOnly;
        if (blocked == "folder") {
            QVERIFY(QDir().mkdir(countFile));
        } else if (blocked == "link") {
            QVERIFY(QFile::link(outside, countFile));
        } else {
            readOnly = std::make_unique<testkit::ReadOnlyFolders>();
            QString why;
            if (!readOnly->protect(userFolder(), &why))
                QSKIP(qPrintable(why));
        }
        QStringList results;
        runAttempts(QStringList(QVector<QString>(8, "jdoe").toList()), &results);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(results.count("failed") == 3 && results.count("refused") == 5, qPrintable(results.join(", ")));
        QVERIFY(QFile::exists(localFile));
        readOnly.reset();

        CUserAdmin store;
        store.loginFailures.Load();
        QCOMPARE(store.loginFailures.OfKey(store.LoginFailureKey("jdoe")).failures, 3);
        QCOMPARE(readText(outside), QString("mine\n"));
        QCOMPARE(QFileInfo(countFile).isDir(), blocked == "folder");
        QCOMPARE(QFileInfo(countFile).isSymLink(), blocked == "link");
        // Entries the write-protected folder refused were held, and land now.
        QVERIFY(store.FlushAudit(60000));
        const QString audit = readText(store.AuditFilePath(kNow.date()));
        QCOMPARE(audit.count("Failed logins cannot be counted in "), 1);
        QCOMPARE(audit.count("Login failed: jdoe"), 3);
        // A refused attempt is written once for its wait, whichever programs met it.
        QCOMPARE(audit.count("Login refused during the wait: jdoe"), 1);
    }

    // The login box is told once that the count went to this computer, and the
    // right password still clears it.
    void countKeptLocallyIsSaidOnce()
    {
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        CUserAdmin store;
        QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
        QVERIFY(QDir().mkdir(store.LoginFailuresPath()));
        QCOMPARE(store.TryLogin("jdoe", "Wrong1a"), -1);
        const QString notice = store.TakeFailuresNotice();
        QVERIFY2(notice.contains(QDir::toNativeSeparators(store.LoginFailuresFallbackPath())), qPrintable(notice));
        QCOMPARE(store.TryLogin("jdoe", "Wrong2b"), -1);
        QVERIFY(store.TakeFailuresNotice().isEmpty());
        CUserAdmin restarted;
        restarted.loginFailures.Load();
        QCOMPARE(restarted.loginFailures.OfKey(restarted.LoginFailureKey("jdoe")).failures, 2);
        QVERIFY(restarted.TryLogin("jdoe", "Pass99x") >= 0);
        QVERIFY(!QFile::exists(store.LoginFailuresFallbackPath()));
        CUserAdmin third;
        third.loginFailures.Load();
        QCOMPARE(third.loginFailures.OfKey(third.LoginFailureKey("jdoe")).failures, 0);
        QCOMPARE(readText(store.AuditFilePath(kNow.date())).count("Failed logins cannot be counted in "), 1);
    }

    // Another program holds the lock of one of the stores a login takes: the login of a
    // program started at that moment answers before the other lets go of its lock (it
    // holds it for far longer than a person's act waits), within a second of what the
    // same start and login take with the lock free; where it was the counts' own lock,
    // the attempt is left undecided (nothing counted, said), else it goes on.
    void loginAnswersWhileAnotherHoldsItsLock_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the counts' lock, the right password") << "counts" << "jdoe" << "Pass99x" << "undecided";
        QTest::newRow("the counts' lock, a wrong password") << "counts" << "jdoe" << "Wrong1a" << "undecided";
        QTest::newRow("the local counts' lock, the right password") << "local" << "jdoe" << "Pass99x" << "in";
        QTest::newRow("the local counts' lock, a wrong password") << "local" << "jdoe" << "Wrong1a" << "failed";
        QTest::newRow("the users file's lock, a start and the right password") << "users" << "jdoe" << "Pass99x" << "in";
        QTest::newRow("the name key's lock, a name of no user") << "key" << "mallory" << "Wrong1a" << "failed";
        QTest::newRow("the audit day's lock, a wrong password") << "day" << "jdoe" << "Wrong1a" << "failed";
    }
    void loginAnswersWhileAnotherHoldsItsLock()
    {
        QFETCH(QString, lock);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, answer);
        // A disk stalled by other work may slow one run by seconds: the times are taken
        // again, at most three times. A login that waits for the lock is late each time.
        QStringList late;
        for (int i = 0; i < 3; ++i) {
            QString timing;
            attemptWhileHeld(lock, name, password, answer, &timing);
            if (QTest::currentTestFailed() || timing.isEmpty())
                return;
            late << timing;
        }
        QFAIL(qPrintable(late.join("; ")));
    }

    // Programs refused while a wait runs and another program holds a lock a login takes:
    // one entry is written for the wait, whichever of them met it. Where it is the
    // counts' lock, each refusal is held, tagged with its wait, and the entry is written
    // once the lock is free, by a program that lives on (its one-second tick) or by the
    // next start; where it is the audit day's, the entry waits for the day.
    void oneRefusalPerWaitWhileTheLockIsHeld_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("writer");
        QTest::newRow("the counts' lock, a window that lives on") << "counts" << "tick";
        QTest::newRow("the counts' lock, the next start") << "counts" << "start";
        QTest::newRow("the local counts' lock") << "local" << "tick";
        QTest::newRow("the users file's lock") << "users" << "tick";
        QTest::newRow("the audit day's lock") << "day" << "tick";
    }
    void oneRefusalPerWaitWhileTheLockIsHeld()
    {
        QFETCH(QString, lock);
        QFETCH(QString, writer);
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        auto window = std::make_unique<CUserAdmin>();
        QVERIFY(testkit::addUser(window.get(), "jdoe", "Pass99x", UserAdminFlagViewer));
        for (const char* wrong : {"Wrong1a", "Wrong2b", "Wrong3c"})
            QCOMPARE(window->TryLogin("jdoe", wrong), -1);
        QVERIFY(window->NextLoginAt("jdoe").isValid());
        const QString day = window->AuditFilePath(kNow.date());
        if (writer == "start")
            window.reset();
        else
            window->LoginFailuresTick();

        testkit::LockHolder holder;
        QString why;
        const QString store = lock == "counts" ? userFolder() + "/.login-failures.dat"
            : lock == "local"                  ? CUserAdmin().LoginFailuresFallbackPath()
            : lock == "users"                  ? userFolder() + "/.ua.bin"
                                               : day;
        QVERIFY2(holder.hold({store}, &why), qPrintable(why));
        Run run;
        run.holderNote = holder.letGoNote();
        QStringList results;
        runAttempts(QStringList(QVector<QString>(4, "jdoe").toList()), &results, run);
        QCOMPARE(results, QStringList(QVector<QString>(4, "refused held").toList()));
        const bool waitsForLock = lock == "counts" || lock == "day";
        QCOMPARE(readText(day).count("Login refused during the wait: "), waitsForLock ? 0 : 1);
        // Looked at by the window meanwhile: tried, never waited for.
        if (window) {
            window->LoginFailuresTick();
            QCOMPARE(readText(day).count("Login refused during the wait: "), waitsForLock ? 0 : 1);
        }
        QVERIFY2(holder.release(&why), qPrintable(why));

        if (!window)
            window = std::make_unique<CUserAdmin>();
        QTRY_VERIFY((window->LoginFailuresTick(), window->FlushAudit())
                    && readText(day).count("Login refused during the wait: ") > 0);
        const QString audit = readText(day);
        QCOMPARE(audit.count("Login refused during the wait: jdoe"), 1);
        QCOMPARE(audit.count("Login failed: jdoe"), 3);
        // Nothing is held any more, and the wait is as it was.
        QVERIFY(window->HeldLoginRefusals().held().isEmpty());
        window->loginFailures.Load();
        QCOMPARE(window->loginFailures.OfKey(window->LoginFailureKey("jdoe")).failures, 3);
        CUserAdmin again;
        QVERIFY(again.FlushAudit());
        QCOMPARE(readText(day).count("Login refused during the wait: jdoe"), 1);
    }

    // A guesser at another desk of the site (another OS account on the shared user folder)
    // fails at a user's name until the name's wait runs for it: the user's own program,
    // started as the user's account, logs in with the right password at once, and only
    // the guesser's next attempt waits. A guesser at the user's own account makes the user
    // wait as well. Each refused attempt's entry names the account and host it came from.
    void aGuessersFailuresDelayOnlyTheGuesser_data()
    {
        QTest::addColumn<uint>("guesser");
        QTest::addColumn<uint>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answer");
        QTest::newRow("another account guesses, the user logs in at once")
            << uint(testkit::kOtherUid) << uint(testkit::kUserUid) << "Pass99x" << "in";
        QTest::newRow("another account guesses, the user's wrong password is checked")
            << uint(testkit::kOtherUid) << uint(testkit::kUserUid) << "Wrong9z" << "failed";
        QTest::newRow("another account guesses, its own next attempt waits")
            << uint(testkit::kOtherUid) << uint(testkit::kOtherUid) << "Pass99x" << "refused";
        QTest::newRow("the user's own account guesses, the user waits too")
            << uint(testkit::kUserUid) << uint(testkit::kUserUid) << "Pass99x" << "refused";
    }
    void aGuessersFailuresDelayOnlyTheGuesser()
    {
        QFETCH(uint, guesser);
        QFETCH(uint, user);
        QFETCH(QString, password);
        QFETCH(QString, answer);
        if (::geteuid() != 0)
            QSKIP("other accounts need root to start");
        // The site's shared folder, its group the two accounts', where both can reach it.
        QTemporaryDir site(testkit::accountsTempPath() + "/brelvana-site-XXXXXX");
        QVERIFY(site.isValid());
        QVERIFY(::chmod(QFile::encodeName(site.path()).constData(), 0755) == 0);
        const QString shared = site.filePath("shared");
        const QString answers = site.filePath("answers");
        QVERIFY(QDir().mkdir(shared) && QDir().mkdir(answers));
        QVERIFY(::chown(QFile::encodeName(shared).constData(), 0, testkit::kSharedGid) == 0);
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 02770) == 0);
        QVERIFY(::chmod(QFile::encodeName(answers).constData(), 0777) == 0);
        nameSharedFolder(shared);
        {
            CMainApp app(nullptr);
            app.timer1Sec->stop();
            CUserAdmin* store = app.userAdmin;
            store->creationPending = false;
            QVERIFY(store->CreateUA("admin"));
            QVERIFY(testkit::addUser(store, "jdoe", "Pass99x", UserAdminFlagViewer));
        }
        nameSharedFolder(QString());
        auto attempt = [&](uint uid, const QStringList& passwords) {
            testkit::AccountProgram child{uid_t(uid)};
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* own : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
                env.remove(own);
            env.insert(kShared, shared);
            env.insert(kAt, QString::number(kNow.toMSecsSinceEpoch()));
            env.insert(kAccountName, "jdoe");
            env.insert(kAccountPasswords, passwords.join(','));
            const QString result = answers + QString("/%1-%2").arg(uid).arg(passwords.size());
            env.insert(kAccountResult, result);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {"AccountLoginChild"});
            if (!child.waitForStarted() || !child.waitForFinished(600000))
                return QString("not run: ") + child.errorString();
            const QString output = QString::fromLocal8Bit(child.readAll());
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                return QString("failed: ") + output;
            return readText(result);
        };
        // Three failures start the name's wait for the guesser; its fourth is refused.
        QCOMPARE(attempt(guesser, {"Wrong1a", "Wrong2b", "Wrong3c", "Wrong4d"}), QString("failed,failed,failed,refused"));
        QCOMPARE(attempt(user, {password}), answer);

        const QString day = shared + "/.QuelvoManagerAudit-261210.txt";
        const QString from = " (" + LoginOrigin::ofAccount(uid_t(guesser)).said() + ")";
        const QString audit = readText(day);
        QCOMPARE(audit.count("Login failed: jdoe" + from), 3 + (answer == "failed" && user == guesser ? 1 : 0));
        QCOMPARE(audit.count("Login refused during the wait: jdoe" + from), 1);
        if (user != guesser) {
            const QString mine = " (" + LoginOrigin::ofAccount(uid_t(user)).said() + ")";
            QCOMPARE(audit.count("Login failed: jdoe" + mine), answer == "failed" ? 1 : 0);
            QCOMPARE(audit.count("Login refused during the wait: jdoe" + mine), 0);
        }
    }

private:
    // One try of loginAnswersWhileAnotherHoldsItsLock from a new user folder: what the
    // answer was and wrote is checked; *timing says how it was late, if it was.
    void attemptWhileHeld(const QString& lock, const QString& name, const QString& password, const QString& answer,
                          QString* timing)
    {
        QDir(SpoolFolder::parentPath()).removeRecursively();
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        QString store;
        QString day;
        {
            CUserAdmin ua;
            QVERIFY(testkit::addUser(&ua, "jdoe", "Pass99x", UserAdminFlagViewer));
            // The key of the names is made by the attempt where the row holds its lock.
            if (lock != "key")
                ua.LoginFailureKey("jdoe");
            QVERIFY(!QFile::exists(ua.LoginKeyPath()) || lock != "key");
            store = lock == "counts" ? ua.LoginFailuresPath()
                : lock == "local"    ? ua.LoginFailuresFallbackPath()
                : lock == "users"    ? ua.usersFilePath
                : lock == "key"      ? ua.LoginKeyPath()
                                     : ua.AuditFilePath(kNow.date());
            day = ua.AuditFilePath(kNow.date());
        }
        testkit::LockHolder holder;
        QString why;
        QVERIFY2(holder.hold({store}, &why), qPrintable(why));
        Run run;
        run.startAtGo = true;
        run.takeUndecided = true;
        run.holderNote = holder.letGoNote();
        run.password = password;
        QStringList results;
        QList<qint64> heldMs;
        // Held for far longer than an act waits, counted from the go.
        runAttempts({name}, &results, run, &holder, kHoldSeconds, &heldMs);
        QVERIFY(holder.release(&why) || holder.hasLetGo());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(results.size(), 1);
        const bool heldAtAnswer = results.value(0).endsWith(" held");
        // A login slowed past the holder's bound met a free lock: that try says nothing
        // of an answer while the lock is held, and is taken again as a late one.
        if (!heldAtAnswer && results.value(0).section(' ', 0, 0) != answer) {
            *timing = QString("%1 ms held, answered \"%2\" once let go").arg(heldMs.value(0)).arg(results.value(0));
            return;
        }
        QCOMPARE(results.value(0).section(' ', 0, 0), answer);

        // Nothing decided is nothing written: a failure once, in the trail now or soon.
        CUserAdmin ua;
        QTRY_VERIFY(ua.FlushAudit());
        const QString audit = readText(day);
        QCOMPARE(audit.count("Login failed: "), answer == "failed" ? 1 : 0);
        // A name counted while the key of the names was being made by another program is
        // counted under a key of this computer's: a name of no user, apart from the others.
        if (lock != "key") {
            ua.loginFailures.Load();
            QCOMPARE(ua.loginFailures.OfKey(ua.LoginFailureKey(name)).failures, answer == "failed" ? 1 : 0);
        }

        // The same start and attempt with every lock free, in this run: the held lock
        // cost the answer less than a second.
        Run free = run;
        free.holderNote.clear();
        QStringList freeResults;
        QList<qint64> freeMs;
        runAttempts({name}, &freeResults, free, nullptr, 0, &freeMs);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(freeResults.size(), 1);
        if (!heldAtAnswer || heldMs.value(0) - freeMs.value(0) >= 1000)
            *timing = QString("%1 ms held (%2), %3 ms free")
                          .arg(heldMs.value(0))
                          .arg(heldAtAnswer ? "answered while held" : "answered once let go")
                          .arg(freeMs.value(0));
    }

    // A holder lets go of its lock that long after the go: far longer than an act waits,
    // and than a stalled disk slows a start and a login.
    static constexpr int kHoldSeconds = 30;

    // One program for each name, all at once, each making one attempt with a wrong
    // password: what became of each ("in", "failed", "refused").
    void runAttempts(const QStringList& names, QStringList* results, const Run& run = Run(),
                     testkit::LockHolder* holder = nullptr, int holdSeconds = 0, QList<qint64>* ms = nullptr)
    {
        QTemporaryDir files(testkit::root() + "/children-XXXXXX");
        QVERIFY(files.isValid());
        const QString go = files.filePath("go");
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < names.size(); ++i) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kHome, testkit::home());
            env.insert(kData, QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")));
            env.insert(kAt, QString::number(kNow.toMSecsSinceEpoch()));
            env.insert(kName, names.at(i));
            env.insert(kPassword, run.password.isEmpty() ? QString("Wrong%1x").arg(i) : run.password);
            if (run.startAtGo)
                env.insert(kStartAtGo, "1");
            if (run.takeUndecided)
                env.insert(kTakeUndecided, "1");
            if (!run.holderNote.isEmpty())
                env.insert(kHolderNote, run.holderNote);
            env.insert(kReady, files.filePath(QString("ready-%1").arg(i)));
            env.insert(kGo, go);
            env.insert(kResult, files.filePath(QString("result-%1").arg(i)));
            children.push_back(std::make_unique<QProcess>());
            QProcess* child = children.back().get();
            child->setProcessEnvironment(env);
            child->setProcessChannelMode(QProcess::MergedChannels);
            child->start(QCoreApplication::applicationFilePath(), {"LoginAttemptChild"});
            QVERIFY2(child->waitForStarted(), qPrintable(child->errorString()));
        }
        // All at the line, then off at once. The waits guard against a hang only.
        auto allReady = [&] {
            for (int i = 0; i < names.size(); ++i)
                if (!QFile::exists(files.filePath(QString("ready-%1").arg(i))))
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allReady(), 600000);
        // The holder's bound runs from the go: the answers must come before it lets go.
        if (holder && holdSeconds > 0)
            holder->letGoAfter(holdSeconds);
        QVERIFY(touch(go));
        for (int i = 0; i < names.size(); ++i) {
            QProcess* child = children.at(size_t(i)).get();
            QVERIFY(child->waitForFinished(600000));
            const QString output = QString::fromLocal8Bit(child->readAll());
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0, qPrintable(output));
            *results << readText(files.filePath(QString("result-%1").arg(i)));
            if (ms)
                *ms << readText(files.filePath(QString("result-%1.ms").arg(i))).toLongLong();
        }
    }
};

// Registered by hand: the child is started by the test above, never by CTest.
static testkit::Registrar loginAttemptChild("LoginAttemptChild", [] { return static_cast<QObject*>(new LoginAttemptChild); });
static testkit::Registrar accountLoginChild("AccountLoginChild", [] { return static_cast<QObject*>(new AccountLoginChild); });
BRELVANA_TEST(TestLoginProcesses)
#include "tst_loginprocesses.moc"
