#include "brelvanatest.h"
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "refusedwrites.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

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
}  // namespace

// One program of several on the parent's user folder: it gets ready, waits for the
// parent's go, makes one login attempt and writes what became of it ("in", "failed"
// when checked, "refused" when refused unchecked). Started by TestLoginProcesses
// only; not a test entry of its own.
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
        CUserAdmin store;
        QVERIFY(touch(QString::fromLocal8Bit(qgetenv(kReady))));
        // A guard against a parent that never says go, not a measure of speed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QString::fromLocal8Bit(qgetenv(kGo))), 600000);
        bool checked = false;
        const int index = store.TryLogin(QString::fromUtf8(qgetenv(kName)), QString::fromUtf8(qgetenv(kPassword)), &checked);
        QVERIFY(touch(QString::fromLocal8Bit(qgetenv(kResult)), index >= 0 ? "in" : checked ? "failed" : "refused"));
    }
};

// Several programs try to log in on one user folder at the same moment: each wait
// lets one guess through, whichever program makes it, and the count of failures is
// the number of guesses checked.
class TestLoginProcesses : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        // No count kept on this computer by an earlier case.
        QDir(AuditSpool::dataFolder()).removeRecursively();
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
        QTest::newRow("eight programs at unknown names, each its own count")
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
        QString countFile;
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagViewer));
            countFile = store.LoginFailuresPath();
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
        readOnly.reset();

        CUserAdmin store;
        store.loginFailures.Load();
        QCOMPARE(store.loginFailures.OfKey("jdoe").failures, 3);
        QVERIFY(QFile::exists(store.LoginFailuresFallbackPath()));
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
        QCOMPARE(restarted.loginFailures.OfKey("jdoe").failures, 2);
        QVERIFY(restarted.TryLogin("jdoe", "Pass99x") >= 0);
        QVERIFY(!QFile::exists(store.LoginFailuresFallbackPath()));
        CUserAdmin third;
        third.loginFailures.Load();
        QCOMPARE(third.loginFailures.OfKey("jdoe").failures, 0);
        QCOMPARE(readText(store.AuditFilePath(kNow.date())).count("Failed logins cannot be counted in "), 1);
    }

private:
    // One program for each name, all at once, each making one attempt with a wrong
    // password: what became of each ("in", "failed", "refused").
    void runAttempts(const QStringList& names, QStringList* results)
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
            env.insert(kPassword, QString("Wrong%1x").arg(i));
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
        QVERIFY(touch(go));
        for (int i = 0; i < names.size(); ++i) {
            QProcess* child = children.at(size_t(i)).get();
            QVERIFY(child->waitForFinished(600000));
            const QString output = QString::fromLocal8Bit(child->readAll());
            QVERIFY2(child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0, qPrintable(output));
            *results << readText(files.filePath(QString("result-%1").arg(i)));
        }
    }
};

// Registered by hand: the child is started by the test above, never by CTest.
static testkit::Registrar loginAttemptChild("LoginAttemptChild", [] { return static_cast<QObject*>(new LoginAttemptChild); });
BRELVANA_TEST(TestLoginProcesses)
#include "tst_loginprocesses.moc"
