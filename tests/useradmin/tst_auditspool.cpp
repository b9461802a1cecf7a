#include "brelvanatest.h"
#include "auditspool.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "isolatedenvironment.h"
#include "kitusers.h"
#include "usersfixture.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString todaysFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }
QByteArray entry(const QString& message) { return ("10/12/26 14:05:09 - User: \n" + message + "\n\n").toUtf8(); }

// Spool entries laid out as the program holds them (no lock, no sync: a test's
// quick fill), named in the order given.
bool layOutHeld(const QString& day, int count, const QString& stem)
{
    if (!AuditSpool::make())
        return false;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(0x41535031) << day << entry(stem.arg(i, 4, 10, QLatin1Char('0'))) << qint64(0) << qint64(0)
            << qint64(-1);
        QFile file(AuditSpool::folder() + QString("/%1-%2-1.entry").arg(1000000000000 + i, 16, 10, QLatin1Char('0')).arg(0, 8, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// The messages of the day file, in their order.
QStringList messages(const QString& day)
{
    QStringList found;
    const QString text = QString::fromUtf8(usersfixture::read(day));
    QRegularExpressionMatchIterator it = QRegularExpression("\\n([^\\n]+)\\n\\n").globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

const char* const kRole = "BRELVANA_SPOOL_ROLE";
const char* const kRoot = "BRELVANA_SPOOL_ROOT";
const char* const kGo = "BRELVANA_SPOOL_GO";

QStringList entryFilesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {"*.entry"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}
}  // namespace

// The audit spool shared by the windows of the account: holding never waits for a
// replay, a replay writes every entry once and in order, and the spool is its own.
class TestAuditSpool : public QObject
{
    Q_OBJECT

    // The children of replayWhileAnotherWindowActs, in the parent's folders.
    static void runChild(const QByteArray& role)
    {
        QDir(testkit::root()).removeRecursively();
        const QString parentRoot = QFile::decodeName(qgetenv(kRoot));
        testkit::isolateEnvironment(parentRoot);
        testkit::isolateSettingsPaths(parentRoot);
        Clock::pin(kNow);
        CUserAdmin store;
        if (role == "replayer") {
            std::printf("replaying\n");
            std::fflush(stdout);
            // Whatever waits, until nothing does; another window may hold the lock a moment.
            while (!store.FlushAudit(1000))
                QThread::msleep(1);
            std::printf("done\n");
            std::fflush(stdout);
            return;
        }
        const QString go = QFile::decodeName(qgetenv(kGo));
        while (!QFile::exists(go))
            QThread::msleep(5);
        for (int i = 0;; ++i) {
            store.AddMessageInAuditTrail(QString("act %1").arg(i, 4, 10, QLatin1Char('0')));
            std::printf("returned %d\n", i);
            std::fflush(stdout);
        }
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        QDir(AuditSpool::dataFolder()).removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

    // One window replays 5,000 held entries while another makes audited acts and is
    // killed: the acts return while the replay still runs (held behind it, not waiting
    // for it), and in the end every entry is in the trail once, in order.
    void replayWhileAnotherWindowActs()
    {
        const QByteArray role = qgetenv(kRole);
        if (!role.isEmpty()) {
            runChild(role);
            return;
        }
        { CUserAdmin created; }
        constexpr int kHeld = 5000;
        QVERIFY(layOutHeld(todaysFile(), kHeld, "replay %1"));
        QTemporaryDir files(testkit::root() + "/children-XXXXXX");
        QVERIFY(files.isValid());
        const QString go = files.filePath("go");
        auto start = [&](QProcess& child, const char* name) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kRole, name);
            env.insert(kRoot, testkit::root());
            env.insert(kGo, go);
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {"TestAuditSpool", "replayWhileAnotherWindowActs"});
        };
        QProcess replayer, actor;
        auto stop = qScopeGuard([&] {
            for (QProcess* p : {&replayer, &actor})
                if (p->state() != QProcess::NotRunning) {
                    p->kill();
                    p->waitForFinished();
                }
        });
        start(replayer, "replayer");
        QVERIFY(replayer.waitForStarted(60000));
        start(actor, "actor");
        QVERIFY(actor.waitForStarted(60000));
        // The actor goes once the replay has begun. The waits guard against a hang only.
        QTRY_VERIFY_WITH_TIMEOUT(usersfixture::read(todaysFile()).contains("\nreplay 0000\n"), 600000);
        {
            QFile touch(go);
            QVERIFY(touch.open(QIODevice::WriteOnly));
        }
        QByteArray acted;
        QTRY_VERIFY_WITH_TIMEOUT((acted += actor.readAll()).contains("returned 19\n") || actor.state() != QProcess::Running,
                                 600000);
        QVERIFY2(acted.contains("returned 19\n"), acted.constData());
        // Twenty acts returned, and the replay is not over: they did not wait for it.
        QVERIFY(!usersfixture::read(todaysFile()).contains(QString("\nreplay %1\n").arg(kHeld - 1).toUtf8()));
        ::kill(pid_t(actor.processId()), SIGKILL);
        QVERIFY(actor.waitForFinished(60000));
        acted += actor.readAll();
        int returned = -1;
        for (const QByteArray& line : acted.split('\n'))
            if (line.startsWith("returned "))
                returned = qMax(returned, line.mid(9).toInt());

        QByteArray replayed;
        QTRY_VERIFY_WITH_TIMEOUT((replayed += replayer.readAll()).contains("done\n") || replayer.state() != QProcess::Running,
                                 600000);
        QVERIFY2(replayed.contains("done\n"), replayed.constData());
        // It may have ended already while the wait above ran the event loop.
        QVERIFY(replayer.state() == QProcess::NotRunning || replayer.waitForFinished(60000));
        QCOMPARE(replayer.exitCode(), 0);

        // Every held entry once and in order, then the acts in theirs: every act that
        // returned, and perhaps the one the kill cut short.
        QStringList expected;
        for (int i = 0; i < kHeld; ++i)
            expected << QString("replay %1").arg(i, 4, 10, QLatin1Char('0'));
        const QStringList trail = messages(todaysFile());
        QCOMPARE(trail.mid(0, kHeld), expected);
        const QStringList acts = trail.mid(kHeld);
        QVERIFY2(acts.size() == returned + 1 || acts.size() == returned + 2, qPrintable(acts.join(", ")));
        for (int i = 0; i < acts.size(); ++i)
            QCOMPARE(acts.at(i), QString("act %1").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY2(AuditSpool::isEmpty(), qPrintable(AuditSpool::names().join(", ")));
    }

    // An act while entries wait, and nobody can take the replay's lock: held at once,
    // behind them, and written in that order once the lock is free.
    void actDoesNotWaitForTheLock()
    {
        { CUserAdmin created; }
        QVERIFY(layOutHeld(todaysFile(), 3, "held %1"));
        CUserAdmin store;
        // The constructor wrote them; others wait again behind a lock held elsewhere.
        QCOMPARE(messages(todaysFile()), QStringList({"held 0000", "held 0001", "held 0002"}));
        QVERIFY(layOutHeld(todaysFile(), 2, "later %1"));
        {
            AuditSpool::Lock elsewhere;
            QVERIFY(elsewhere.isLocked());
            QVERIFY(!store.AddMessageInAuditTrail("act"));
            QCOMPARE(AuditSpool::count(), 3);
            QCOMPARE(store.AuditHeld(), 3);
        }
        QVERIFY(store.FlushAudit());
        QCOMPARE(messages(todaysFile()),
                 QStringList({"held 0000", "held 0001", "held 0002", "later 0000", "later 0001", "act"}));
        QCOMPARE(store.AuditHeld(), 0);
    }

    // Entries waiting are counted in the status bar for as long as they wait.
    void heldEntriesAreCountedInTheStatusBar()
    {
        QVERIFY(testkit::layOutUsers());
        MainWindow window;
        window.mainApp->timer1Sec->stop();
        CUserAdmin* ua = window.mainApp->userAdmin;
        QLabel* held = window.findChild<QLabel*>("m_labelAuditHeld");
        QVERIFY(held);
        QVERIFY(held->isHidden());
        // The day's file cannot be opened for appending while a folder stands in its way.
        QVERIFY(QFile::rename(todaysFile(), todaysFile() + ".kept"));
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!ua->AddMessageInAuditTrail("one"));
        QVERIFY(!ua->AddMessageInAuditTrail("two"));
        QVERIFY(held->isVisibleTo(&window));
        QCOMPARE(held->text(), QString("Audit trail entries waiting to be written: 2"));
        QVERIFY(QDir().rmdir(todaysFile()));
        QVERIFY(QFile::rename(todaysFile() + ".kept", todaysFile()));
        window.mainApp->Timer1Sec();
        QVERIFY(held->isHidden());
        QCOMPARE(messages(todaysFile()).mid(messages(todaysFile()).size() - 2), QStringList({"one", "two"}));
    }

    // The spool is bounded: at its bound a further entry is not held (and counted as
    // lost at the end), and the count says so.
    void spoolIsBounded()
    {
        { CUserAdmin created; }
        QVERIFY(layOutHeld(userFolder() + "/elsewhere/.QuelvoManagerAudit-261210.txt", AuditSpool::kMaxEntries, "%1"));
        CUserAdmin store;
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!store.AddMessageInAuditTrail("one too many"));
        QCOMPARE(store.UnkeptAuditCount(), 1);
        QCOMPARE(AuditSpool::count(), AuditSpool::kMaxEntries);
        QCOMPARE(store.AuditHeld(), AuditSpool::kMaxEntries + 1);
    }

    // The spool's folder, or the program's folder above it, replaced by a link: nothing
    // is held through it, and the refusal names the folder.
    void linkedSpoolFolderIsRefused_data()
    {
        QTest::addColumn<bool>("above");
        QTest::newRow("the spool folder a link") << false;
        QTest::newRow("the folder above it a link") << true;
    }
    void linkedSpoolFolderIsRefused()
    {
        QFETCH(bool, above);
        { CUserAdmin created; }
        const QString target = testkit::home() + "/reports";
        QVERIFY(QDir().mkpath(target + "/audit-spool"));
        const QString linked = above ? AuditSpool::dataFolder() : AuditSpool::folder();
        QDir(linked).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(linked).path()));
        QVERIFY(QFile::link(above ? target : target + "/audit-spool", linked));
        auto unlink = qScopeGuard([&] { QFile::remove(linked); });
        CUserAdmin store;
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!store.AddMessageInAuditTrail("Save file: a.vtd"));
        QCOMPARE(store.UnkeptAuditCount(), 1);
        QVERIFY2(entryFilesUnder(target).isEmpty(), qPrintable(entryFilesUnder(target).join(", ")));
        QCOMPARE(QDir(target + "/audit-spool").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY2(AuditSpool::refusal().contains(QDir::toNativeSeparators(linked)), qPrintable(AuditSpool::refusal()));
        // Once the link is gone, the spool is the program's own again.
        QVERIFY(QFile::remove(linked));
        QVERIFY(!store.AddMessageInAuditTrail("Logout"));
        QCOMPARE(store.UnkeptAuditCount(), 0);
        QVERIFY(AuditSpool::refusal().isEmpty());
        QCOMPARE(AuditSpool::count(), 2);
    }

    // The window says it: at its start, before the login, and when an entry the trail
    // refused cannot be kept either.
    void linkedSpoolFolderIsSaid()
    {
        QVERIFY(testkit::layOutUsers());
        const QString target = testkit::home() + "/shared-reports";
        QDir(target).removeRecursively();
        QVERIFY(QDir().mkpath(target));
        QDir(AuditSpool::folder()).removeRecursively();
        QVERIFY(QDir().mkpath(AuditSpool::dataFolder()));
        QVERIFY(QFile::link(target, AuditSpool::folder()));
        auto unlink = qScopeGuard([&] { QFile::remove(AuditSpool::folder()); });
        const QString named = QDir::toNativeSeparators(AuditSpool::folder());
        MessageBoxDriver boxes;
        MainWindow window;
        window.mainApp->timer1Sec->stop();
        QVERIFY2(boxes.texts.filter(named).size() == 1, qPrintable(boxes.texts.join("\n")));
        QSignalSpy status(window.statusBar(), &QStatusBar::messageChanged);
        QVERIFY(QFile::rename(todaysFile(), todaysFile() + ".kept"));
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!window.mainApp->userAdmin->AddMessageInAuditTrail("Save file: a.vtd"));
        QVERIFY(!status.isEmpty());
        const QString said = status.last().at(0).toString();
        QVERIFY2(said.contains("nor can its entries be kept on disk") && said.contains(named), qPrintable(said));
        const QStringList through = QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(through.isEmpty(), qPrintable(through.join(", ")));
    }

    // One user folder reached by two spellings (a link in the home folder): the entries
    // held by both windows are one folder's, written in the order they were held.
    void twoSpellingsOfOneFolder()
    {
        { CUserAdmin created; }
        const QString realHome = testkit::home();
        const QString linkedHome = testkit::root() + "/linked-home";
        QVERIFY(QFile::link(realHome, linkedHome));
        auto restore = qScopeGuard([&] { qputenv("HOME", QFile::encodeName(realHome)); });
        CUserAdmin plain;
        qputenv("HOME", QFile::encodeName(linkedHome));
        CUserAdmin viaLink;
        qputenv("HOME", QFile::encodeName(realHome));
        QVERIFY(viaLink.AuditFilePath(kNow.date()) != plain.AuditFilePath(kNow.date()));
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!plain.AddMessageInAuditTrail("one"));
        QVERIFY(!viaLink.AddMessageInAuditTrail("two"));
        QVERIFY(!plain.AddMessageInAuditTrail("three"));
        QVERIFY(!viaLink.AddMessageInAuditTrail("four"));
        QCOMPARE(plain.PendingAuditCount(), 4);
        QCOMPARE(plain.HeldAuditCount(), 0);
        QVERIFY(QDir().rmdir(todaysFile()));
        QVERIFY(plain.FlushAudit());
        QCOMPARE(messages(todaysFile()), QStringList({"one", "two", "three", "four"}));
        QCOMPARE(viaLink.PendingAuditCount(), 0);
        QVERIFY(AuditSpool::isEmpty());
    }
};

BRELVANA_TEST(TestAuditSpool)
#include "tst_auditspool.moc"
