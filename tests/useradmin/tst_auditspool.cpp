#include "brelvanatest.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "spoolholders.h"
#include "spoolindex.h"
#include "spoolloss.h"
#include "spoolmarks.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "plantedfiles.h"
#include "refusedwrites.h"
#include "messageboxdriver.h"
#include "isolatedenvironment.h"
#include "kitusers.h"
#include "usersfixture.h"
#include "writetrace.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString todaysFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }
QString yesterdaysFile() { return userFolder() + "/.QuelvoManagerAudit-261209.txt"; }

// The entry names of the spool as a fresh listing shows them, in order (those whose
// write into their day began included).
QStringList listedNames()
{
    QStringList names =
        QDir(SpoolFolder::path()).entryList({"*.entry", "*.marked"}, QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

// The files of the spool that a version before the marks' file takes for entries waiting.
QStringList earlierVersionsEntries()
{
    static const QRegularExpression held("^\\d{16}-\\d{8}-\\d+\\.entry$");
    QStringList found;
    for (const QString& name : QDir(SpoolFolder::path()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (held.match(name).hasMatch())
            found << name;
    return found;
}

// The message of a spool entry's file.
QString messageOf(const QString& name)
{
    QFile file(SpoolFolder::path() + "/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    QString day;
    QByteArray bytes;
    in >> magic >> day >> bytes;
    const QList<QByteArray> lines = bytes.split('\n');
    return lines.size() > 1 ? QString::fromUtf8(lines.at(1)) : QString();
}
QByteArray entry(const QString& message) { return ("10/12/26 14:05:09 - User: \n" + message + "\n\n").toUtf8(); }

// Spool entries laid out as the program holds them (no lock, no sync: a test's
// quick fill), named in the order given.
bool layOutHeld(const QString& day, int count, const QString& stem, qint64 firstTime = 1000000000000)
{
    if (!AuditSpool::make())
        return false;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(0x41535031) << day << entry(stem.arg(i, 4, 10, QLatin1Char('0'))) << qint64(0) << qint64(0)
            << qint64(-1);
        QFile file(SpoolFolder::path() + QString("/%1-%2-1.entry").arg(firstTime + i, 16, 10, QLatin1Char('0')).arg(0, 8, 10, QLatin1Char('0')));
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

// The loss record as the spool keeps it: the count of entries known lost, then a mark
// for each holder of entries only in its memory.
struct LossHead {
    quint32 magic = 0x4c4f5331;
    quint32 reserved = 0;
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};
struct HolderMark {
    quint32 magic = 0x484c4431;
    quint32 reserved = 0;
    qint64 pid = 0;
    qint64 start = 0;
    quint64 boot = 0;
    quint64 holder = 0;
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};
bool putInLossRecord(qint64 offset, const void* data, qint64 size)
{
    QFile file(SpoolFolder::path() + "/.lost");
    return file.open(QIODevice::ReadWrite) && file.seek(offset)
        && file.write(static_cast<const char*>(data), size) == size;
}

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
        if (role == "holder") {
            // Holds entries while the trail refuses them, says so, and waits for the kill.
            const int count = qEnvironmentVariableIntValue("BRELVANA_SPOOL_COUNT");
            for (int i = 0; i < count; ++i)
                if (!AuditSpool::hold(todaysFile(), entry(QString("held by another %1").arg(i))))
                    std::printf("refused\n");
            std::printf("held\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        }
        if (role == "loser") {
            // The spool at its bound and today's day file blocked: its acts are kept
            // nowhere; then it is killed.
            CUserAdmin store;
            Clock::pin(kNow.addSecs(2));
            store.AddMessageInAuditTrail("first lost");
            Clock::pin(kNow.addSecs(7));
            store.AddMessageInAuditTrail("second lost");
            std::printf("acted %d\n", store.UnkeptAuditCount());
            std::fflush(stdout);
            for (;;)
                QThread::sleep(1);
        }
        if (role == "keeper") {
            // Acts while neither the trail nor the spool takes them, and keeps them in
            // memory; once told, writes them into the trail.
            CUserAdmin store;
            for (int i = 0; i < 5; ++i) {
                Clock::pin(kNow.addSecs(20 + i));
                store.AddMessageInAuditTrail(QString("kept %1").arg(i));
            }
            std::printf("acted %d\n", store.UnkeptAuditCount());
            std::fflush(stdout);
            const QString go = QFile::decodeName(qgetenv(kGo));
            while (!QFile::exists(go))
                QThread::msleep(5);
            while (!store.FlushAudit(1000))
                QThread::msleep(1);
            std::printf("written %d\n", store.UnkeptAuditCount());
            std::fflush(stdout);
            return;
        }
        if (role == "settler") {
            // Replays every entry, then waits until their files are removed.
            CUserAdmin store;
            while (!store.FlushAudit(1000))
                QThread::msleep(1);
            std::printf("drained\n");
            std::fflush(stdout);
            AuditSpool::waitForRemovals();
            return;
        }
        if (role == "drainer") {
            // Replays every entry, then ends at once, as a kill would: the files of the
            // entries written are not all removed yet.
            auto store = new CUserAdmin;
            while (!store->FlushAudit(1000))
                QThread::msleep(1);
            std::printf("drained\n");
            std::fflush(stdout);
            ::_exit(0);
        }
        if (role == "syncfailer") {
            // Replays while the day file's data sync fails (preloaded).
            CUserAdmin store;
            std::printf("replayed %d\n", int(store.FlushAudit(1000)));
            std::fflush(stdout);
            AuditSpool::waitForRemovals();
            return;
        }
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

    // This test program again as a child of role, running test (its own row's child
    // part), started and waited for until it says word (or ends): what it said.
    static QByteArray startChild(QProcess& child, const char* role, const char* test, const QByteArray& word,
                                 const QByteArray& count = QByteArray(),
                                 const QMap<QString, QString>& extra = QMap<QString, QString>())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRole, role);
        env.insert(kRoot, testkit::root());
        if (!count.isEmpty())
            env.insert("BRELVANA_SPOOL_COUNT", count);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            env.insert(it.key(), it.value());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"TestAuditSpool", test});
        QByteArray said;
        if (!child.waitForStarted(60000))
            return said;
        // The deadline guards against a hang only.
        const QDeadlineTimer deadline(300000);
        while (!(said += child.readAll()).contains(word) && child.state() == QProcess::Running && !deadline.hasExpired())
            child.waitForReadyRead(200);
        return said;
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        QDir(SpoolFolder::parentPath()).removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

    // The sweep of the spool's drafts a killed write left: an old one of the program's
    // own goes; a fresh one (a write that runs), one with a second name (a file of the
    // user's elsewhere) and any in a spool folder others may write stay.
    void staleDraftsSweepTakesOnlyTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("removed");
        QTest::newRow("an old draft of the program's") << "old" << 0700 << true;
        QTest::newRow("a draft being written") << "fresh" << 0700 << false;
        QTest::newRow("a second name of a file elsewhere") << "hard link" << 0700 << false;
        QTest::newRow("an old draft, the spool open to the group") << "old" << 0770 << false;
    }
    void staleDraftsSweepTakesOnlyTheProgramsOwn()
    {
        QFETCH(QString, draft);
        QFETCH(int, folderMode);
        QFETCH(bool, removed);
        QVERIFY(AuditSpool::make());
        const QByteArray folder = QFile::encodeName(SpoolFolder::path());
        const QByteArray name = folder + "/.draft-Ab3dE9";
        const QByteArray elsewhere = QFile::encodeName(testkit::root()) + "/kept.txt";
        if (draft == "hard link") {
            QVERIFY(testkit::writeFile(QFile::decodeName(elsewhere), "the user's\n"));
            QVERIFY(::link(elsewhere.constData(), name.constData()) == 0);
        } else {
            QVERIFY(testkit::writeFile(QFile::decodeName(name), "draft"));
        }
        if (draft != "fresh") {
            const struct timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            QVERIFY(::utimensat(AT_FDCWD, name.constData(), old, AT_SYMLINK_NOFOLLOW) == 0);
        }
        QVERIFY(::chmod(folder.constData(), mode_t(folderMode)) == 0);
        AuditSpool::removeStaleDrafts();
        QVERIFY(::chmod(folder.constData(), 0700) == 0);
        QCOMPARE(!QFileInfo::exists(QFile::decodeName(name)), removed);
        if (draft == "hard link")
            QCOMPARE(testkit::bytesOf(QFile::decodeName(elsewhere)), QByteArray("the user's\n"));
    }

    // One window replays 5,000 held entries while another makes audited acts and is
    // killed: the acts return while the replay's lock is held elsewhere (held behind it,
    // not waiting for it), go on beside the replay, and in the end every entry is in the
    // trail once, in order.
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
        // The replay's lock is held here, as a window in the middle of its pass holds it,
        // until ten acts have returned: on a machine of any speed, no entry of the replay
        // is written before then.
        auto elsewhere = std::make_unique<SpoolMarks::Lock>();
        QVERIFY(elsewhere->isLocked());
        start(replayer, "replayer");
        QVERIFY(replayer.waitForStarted(60000));
        start(actor, "actor");
        QVERIFY(actor.waitForStarted(60000));
        {
            QFile touch(go);
            QVERIFY(touch.open(QIODevice::WriteOnly));
        }
        // The waits guard against a hang only.
        QByteArray acted;
        auto actedUpTo = [&](int last) {
            const QByteArray word = QByteArray("returned ") + QByteArray::number(last) + '\n';
            QTRY_VERIFY_WITH_TIMEOUT((acted += actor.readAll()).contains(word) || actor.state() != QProcess::Running,
                                     600000);
            QVERIFY2(acted.contains(word), acted.constData());
        };
        actedUpTo(9);
        if (QTest::currentTestFailed())
            return;
        // Ten acts returned, and nothing was replayed: they did not wait for the lock.
        QVERIFY(!usersfixture::read(todaysFile()).contains("\nreplay 0000\n"));
        elsewhere.reset();
        // Ten more beside the replay.
        actedUpTo(19);
        if (QTest::currentTestFailed())
            return;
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
        // An act held just after the replayer's last look, and killed before its own next
        // act wrote it, waits for the next start, as it would in use.
        {
            CUserAdmin next;
            QTRY_VERIFY_WITH_TIMEOUT(next.FlushAudit(1000), 60000);
        }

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

    // A written entry's file is removed behind the replay: whether the window ends before
    // the removals or is killed in the middle of the drain (its removals parked, and its
    // replay parked at one entry's mark), the next start writes each entry once, in order,
    // and removes what was written; and what a version before the marks' file would take
    // for waiting entries is only what is not written yet.
    void drainCutShortWritesEachEntryOnce_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("mark");  // where the replay is parked: its 501st entry's mark
        QTest::newRow("ended before the files are removed") << QByteArray("drainer") << QByteArray("drained\n")
                                                            << QString();
        QTest::newRow("killed just before an entry's mark")
            << QByteArray("replayer") << QByteArray("replaying\n") << QString("before");
        QTest::newRow("killed between a mark and its write")
            << QByteArray("replayer") << QByteArray("replaying\n") << QString("after");
    }
    void drainCutShortWritesEachEntryOnce()
    {
        QFETCH(QByteArray, role);
        QFETCH(QByteArray, word);
        QFETCH(QString, mark);
        const QByteArray childRole = qgetenv(kRole);
        if (!childRole.isEmpty()) {
            runChild(childRole);
            return;
        }
        { CUserAdmin created; }
        constexpr int kHeld = 2000;
        constexpr int kWritten = 500;
        QVERIFY(layOutHeld(todaysFile(), kHeld, "drain %1"));
        const QString parked = testkit::root() + "/parked";
        QFile::remove(parked);
        QMap<QString, QString> park {{"LD_PRELOAD", BRELVANA_SPOOL_PARK}, {"BRELVANA_PARK_REMOVALS", "all"},
                                     {"BRELVANA_PARKED", parked}};
        if (!mark.isEmpty()) {
            park.insert("BRELVANA_PARK_MARK", QString::number(kWritten + 1));
            if (mark == "after")
                park.insert("BRELVANA_PARK_MARK_AFTER", "1");
        }
        QProcess child;
        auto stop = qScopeGuard([&] {
            if (child.state() != QProcess::NotRunning) {
                child.kill();
                child.waitForFinished();
            }
        });
        QByteArray said = startChild(child, role.constData(), "drainCutShortWritesEachEntryOnce", word, QByteArray(), park);
        QVERIFY2(said.contains(word), said.constData());
        QStringList expected;
        for (int i = 0; i < kHeld; ++i)
            expected << QString("drain %1").arg(i, 4, 10, QLatin1Char('0'));
        if (role == "replayer") {
            // Parked there, or drained without ever getting there; the wait guards against
            // a hang only.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(parked) || (said += child.readAll()).contains("done\n"), 300000);
            QVERIFY2(QFile::exists(parked), said.constData());
            ::kill(pid_t(child.processId()), SIGKILL);
            // Killed there: the entries before the parked one written, and none after.
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(messages(todaysFile()), expected.mid(0, kWritten));
        } else {
            // It may have ended while its word was waited for.
            QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(60000));
            QCOMPARE(messages(todaysFile()), expected);
        }
        // No written entry's file was removed, and none of them is taken for waiting by a
        // version that knows nothing of the marks.
        QCOMPARE(listedNames().size(), kHeld);
        const QStringList written = messages(todaysFile());
        for (const QString& name : earlierVersionsEntries())
            QVERIFY2(!written.contains(messageOf(name)), qPrintable(name + ": " + messageOf(name)));
        {
            CUserAdmin next;
            while (!next.FlushAudit(1000))
                ;
            QCOMPARE(messages(todaysFile()), expected);
            QCOMPARE(next.PendingAuditCount(), 0);
        }
        QCOMPARE(listedNames(), QStringList());
        CUserAdmin again;
        QCOMPARE(messages(todaysFile()), expected);
    }

    // A written entry's file is removed behind the replay only while its name leads to
    // the file written: another file put under that name meanwhile stays.
    void removalTakesOnlyTheFileWritten()
    {
        const QByteArray role = qgetenv(kRole);
        if (!role.isEmpty()) {
            runChild(role);
            return;
        }
        { CUserAdmin created; }
        QVERIFY(layOutHeld(todaysFile(), 3, "written %1"));
        const QStringList held = listedNames();
        QCOMPARE(held.size(), 3);
        const QString parked = testkit::root() + "/parked";
        const QString release = testkit::root() + "/release";
        QFile::remove(parked);
        QFile::remove(release);
        // The first removal parks until the file under the second entry's name is another.
        const QMap<QString, QString> park {{"LD_PRELOAD", BRELVANA_SPOOL_PARK}, {"BRELVANA_PARK_REMOVALS", "first"},
                                           {"BRELVANA_PARKED", parked}, {"BRELVANA_PARK_RELEASE", release}};
        QProcess child;
        auto stop = qScopeGuard([&] {
            if (child.state() != QProcess::NotRunning) {
                child.kill();
                child.waitForFinished();
            }
        });
        const QByteArray said = startChild(child, "settler", "removalTakesOnlyTheFileWritten", "drained\n", QByteArray(), park);
        QVERIFY2(said.contains("drained\n"), said.constData());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(parked), 300000);
        QCOMPARE(messages(todaysFile()), QStringList({"written 0000", "written 0001", "written 0002"}));
        // Made beside it first, so that it is a file of its own, then put under the name.
        // Its name now holds the mark of its write.
        const QString stem = held.at(1).left(held.at(1).indexOf('.') + 1);
        const QStringList marked = listedNames().filter(QRegularExpression("^" + QRegularExpression::escape(stem) + ".*\\.marked$"));
        QCOMPARE(marked.size(), 1);
        const QString second = SpoolFolder::path() + "/" + marked.first();
        const QString other = SpoolFolder::path() + "/put-here-since";
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("put here since"), qint64(14));
        }
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(second).constData()) == 0);
        {
            QFile file(release);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(child.waitForFinished(300000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(listedNames(), QStringList({QFileInfo(second).fileName()}));
        QCOMPARE(usersfixture::read(second), QByteArray("put here since"));
    }

    // A replayed entry's write that the day refuses (the disk full) is taken back, and
    // the entry waits under the name it was held under: a version that knows nothing of
    // the marks writes it too, in its order.
    void refusedReplayWriteLeavesTheEntryWaiting()
    {
        CUserAdmin store;
        QVERIFY(store.AddMessageInAuditTrail("Message: " + QString(400, 'a')));
        QVERIFY(layOutHeld(todaysFile(), 2, "held %1"));
        {
            testkit::DiskFull full(rlim_t(QFileInfo(todaysFile()).size() + 10));
            QVERIFY(full.isSet());
            QVERIFY(!store.FlushAudit());
        }
        QCOMPARE(messages(todaysFile()), QStringList({"Message: " + QString(400, 'a')}));
        QCOMPARE(earlierVersionsEntries(), listedNames());
        QCOMPARE(listedNames().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(store.FlushAudit(), 10000);
        QCOMPARE(messages(todaysFile()), QStringList({"Message: " + QString(400, 'a'), "held 0000", "held 0001"}));
    }

    // A replayed entry is on the disk before its spool entry goes: a power cut cannot
    // take it from both.
    void replayedEntryIsOnTheDiskBeforeItsSpoolEntryGoes()
    {
        { CUserAdmin created; }
        QVERIFY(layOutHeld(todaysFile(), 2, "held %1"));
        const QString day = QFileInfo(userFolder()).canonicalFilePath() + "/" + QFileInfo(todaysFile()).fileName();
        const QString spool = QFileInfo(SpoolFolder::path()).canonicalFilePath();
        WriteTrace trace;
        QString why;
        QVERIFY2(trace.start({day, spool}, &why, {"write", "fdatasync", "fsync", "unlinkat", "renameat", "renameat2"}),
                 qPrintable(why));
        {
            CUserAdmin store;
            QTRY_VERIFY(store.FlushAudit());
            AuditSpool::waitForRemovals();
        }
        const QVector<WriteTrace::Call> calls = trace.stopCalls();
        QCOMPARE(messages(todaysFile()), QStringList({"held 0000", "held 0001"}));
        QCOMPARE(listedNames(), QStringList());

        QString seen;
        for (const WriteTrace::Call& c : calls)
            seen += QString("%1 %2 %3 = %4\n").arg(QString(c.name), c.path, c.argument).arg(c.result);
        // Each entry (named after its time as laid out): its write, the day's sync, and
        // only after that its removal.
        const auto next = [&calls](int from, const QByteArray& name, const QString& path, const QString& prefix) {
            for (int i = from; i < calls.size(); ++i)
                if (calls.at(i).name == name && calls.at(i).path == path && calls.at(i).argument.startsWith(prefix))
                    return i;
            return int(calls.size());
        };
        int from = 0;
        for (qint64 i = 0; i < 2; ++i) {
            const int write = next(from, "write", day, QString());
            const int sync = next(write, "fdatasync", day, QString());
            const int removal = next(0, "unlinkat", spool, QString("%1-").arg(1000000000000 + i, 16, 10, QLatin1Char('0')));
            QVERIFY2(removal < calls.size() && sync < calls.size() && calls.at(sync).result == 0, qPrintable(seen));
            QVERIFY2(calls.at(sync).ended < calls.at(removal).begun, qPrintable(seen));
            from = sync + 1;
        }
    }

    // A replayed entry whose sync fails (a failing disk) is taken back from the day, as a
    // refused write is: it waits in the spool, unmarked, and is written once later.
    void failedReplaySyncLeavesTheEntryWaiting()
    {
        const QByteArray role = qgetenv(kRole);
        if (!role.isEmpty()) {
            runChild(role);
            return;
        }
        { CUserAdmin created; }
        QVERIFY(layOutHeld(todaysFile(), 1, "held %1"));
        // Killed by its end should it hang.
        QProcess child;
        const QMap<QString, QString> failing {{"LD_PRELOAD", BRELVANA_SYNC_FAIL_LIB},
                                              {"BRELVANA_SYNC_FAIL", "/" + QFileInfo(todaysFile()).fileName()}};
        const QByteArray said =
            startChild(child, "syncfailer", "failedReplaySyncLeavesTheEntryWaiting", "replayed", QByteArray(), failing);
        QVERIFY(child.waitForFinished(300000));
        QVERIFY2(said.contains("replayed 0"), said.constData());
        QCOMPARE(messages(todaysFile()), QStringList());
        QCOMPARE(earlierVersionsEntries(), listedNames());
        QCOMPARE(listedNames().size(), 1);

        CUserAdmin store;
        QTRY_VERIFY(store.FlushAudit());
        AuditSpool::waitForRemovals();
        QCOMPARE(messages(todaysFile()), QStringList({"held 0000"}));
        QCOMPARE(listedNames(), QStringList());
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
        // Names of their own, as every hold takes (a written entry's name is never given again).
        QVERIFY(layOutHeld(todaysFile(), 2, "later %1", 1000000000100));
        {
            SpoolMarks::Lock elsewhere;
            QVERIFY(elsewhere.isLocked());
            QVERIFY(!store.AddMessageInAuditTrail("act"));
            QCOMPARE(SpoolIndex::instance().count(), 3);
            QCOMPARE(store.AuditHeld(), 3);
        }
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(store.FlushAudit(), 10000);
        QCOMPARE(messages(todaysFile()),
                 QStringList({"held 0000", "held 0001", "held 0002", "later 0000", "later 0001", "act"}));
        QCOMPARE(store.AuditHeld(), 0);
    }

    // Entries waiting are counted in the status bar for as long as they wait.
    void heldEntriesAreCountedInTheStatusBar()
    {
        QVERIFY(testkit::layOutUsers());
        MainWindow window;
        window.App()->timer1Sec->stop();
        CUserAdmin* ua = window.App()->userAdmin;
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
        window.App()->Timer1Sec();
        // A pass takes a few entries at a time: on a loaded machine the rest follow from
        // the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(held->isHidden(), 10000);
        QCOMPARE(messages(todaysFile()).mid(messages(todaysFile()).size() - 2), QStringList({"one", "two"}));
    }

    // An entry another window replays and removes while this one reads it is gone, not
    // taken for a file that is no entry of the program's (which would be passed over
    // for good).
    void entryRemovedWhileReadIsGone()
    {
        constexpr int kEntries = 400;
        QVERIFY(layOutHeld(userFolder() + "/.QuelvoManagerAudit-261210.txt", kEntries, "%1"));
        const QStringList names = AuditSpool::names();
        QCOMPARE(names.size(), kEntries);
        std::atomic<int> current{-1}, answered{-1}, notEntries{0};
        std::thread reader([&] {
            for (int i = 0; i < kEntries; ++i) {
                while (current.load() < i)
                    std::this_thread::yield();
                SpoolEntry e;
                AuditSpool::Status status;
                while ((status = AuditSpool::read(names.at(i), &e)) == AuditSpool::Read) {
                }
                if (status == AuditSpool::NotAnEntry)
                    ++notEntries;
                answered = i;
            }
        });
        for (int i = 0; i < kEntries; ++i) {
            current = i;
            // Removed at some moment of the reader's loop, as the other window's replay does.
            QThread::usleep(unsigned(20 + i % 7 * 3));
            QVERIFY(QFile::remove(SpoolFolder::path() + "/" + names.at(i)));
            while (answered.load() < i)
                std::this_thread::yield();
        }
        reader.join();
        QCOMPARE(notEntries.load(), 0);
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
        QCOMPARE(SpoolIndex::instance().count(), AuditSpool::kMaxEntries);
        QCOMPARE(store.AuditHeld(), AuditSpool::kMaxEntries + 1);
    }

    // An entry is held only where it is read back: the bound is counted in the bytes the
    // spool keeps (an entry of three-byte letters reaches it with a third of the
    // characters), at the bound held and read, one byte past not held at all.
    void anEntryIsHeldOnlyWithinWhatIsReadBack_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("past");
        QTest::addColumn<bool>("held");
        QTest::newRow("ASCII at the bound") << QChar('x') << 0 << true;
        QTest::newRow("ASCII one byte past") << QChar('x') << 1 << false;
        QTest::newRow("CJK at the bound") << QChar(0x6f22) << 0 << true;
        QTest::newRow("CJK one byte past") << QChar(0x6f22) << 1 << false;
    }
    void anEntryIsHeldOnlyWithinWhatIsReadBack()
    {
        QFETCH(QChar, letter);
        QFETCH(int, past);
        QFETCH(bool, held);
        { CUserAdmin created; }
        const QString day = todaysFile();
        // The entry's bytes grown to the bound exactly: letters, then single bytes.
        const qint64 room = AuditSpool::kMaxEntryBytes - AuditSpool::keptSize(day, QByteArray());
        const int width = QString(letter).toUtf8().size();
        QByteArray bytes = QString(int(room / width), letter).toUtf8();
        bytes += QByteArray(int(room - bytes.size()) + past, 'y');
        QCOMPARE(AuditSpool::keptSize(day, bytes), AuditSpool::kMaxEntryBytes + past);
        QCOMPARE(AuditSpool::fits(day, bytes), held);
        const int before = SpoolIndex::instance().count();
        QCOMPARE(AuditSpool::hold(day, bytes), held);
        QCOMPARE(SpoolIndex::instance().count(), before + (held ? 1 : 0));
        // Whatever is held is read back whole.
        for (const QString& name : AuditSpool::names()) {
            SpoolEntry e;
            QCOMPARE(AuditSpool::read(name, &e), AuditSpool::Read);
        }
        if (held) {
            SpoolEntry e;
            QCOMPARE(AuditSpool::read(AuditSpool::names().last(), &e), AuditSpool::Read);
            QCOMPARE(e.bytes, bytes);
        }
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
        const QString linked = above ? SpoolFolder::parentPath() : SpoolFolder::path();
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
        QCOMPARE(SpoolIndex::instance().count(), 2);
    }

    // The window says it: at its start, before the login, and when an entry the trail
    // refused cannot be kept either.
    void linkedSpoolFolderIsSaid()
    {
        QVERIFY(testkit::layOutUsers());
        const QString target = testkit::home() + "/shared-reports";
        QDir(target).removeRecursively();
        QVERIFY(QDir().mkpath(target));
        QDir(SpoolFolder::path()).removeRecursively();
        QVERIFY(QDir().mkpath(SpoolFolder::parentPath()));
        QVERIFY(QFile::link(target, SpoolFolder::path()));
        auto unlink = qScopeGuard([&] { QFile::remove(SpoolFolder::path()); });
        const QString named = QDir::toNativeSeparators(SpoolFolder::path());
        MessageBoxDriver boxes;
        MainWindow window;
        window.App()->timer1Sec->stop();
        QVERIFY2(boxes.texts.filter(named).size() == 1, qPrintable(boxes.texts.join("\n")));
        QSignalSpy status(window.statusBar(), &QStatusBar::messageChanged);
        QVERIFY(QFile::rename(todaysFile(), todaysFile() + ".kept"));
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!window.App()->userAdmin->AddMessageInAuditTrail("Save file: a.vtd"));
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
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(plain.FlushAudit(), 10000);
        QCOMPARE(messages(todaysFile()), QStringList({"one", "two", "three", "four"}));
        QCOMPARE(viaLink.PendingAuditCount(), 0);
        QVERIFY(AuditSpool::isEmpty());
    }

    // The names the spool counts follow what happens in its folder, whoever does it,
    // as a fresh listing shows it.
    void countFollowsTheFolder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another process holds") << "hold";
        QTest::newRow("entries written by hand") << "laid out";
        QTest::newRow("an entry removed by hand") << "removed";
        QTest::newRow("a draft and a foreign file") << "draft";
        QTest::newRow("the folder made anew") << "remade";
    }
    void countFollowsTheFolder()
    {
        const QByteArray role = qgetenv(kRole);
        if (!role.isEmpty()) {
            runChild(role);
            return;
        }
        QFETCH(QString, change);
        { CUserAdmin created; }
        QVERIFY(layOutHeld(todaysFile(), 5, "before %1"));
        QCOMPARE(SpoolIndex::instance().count(), 5);
        QCOMPARE(AuditSpool::names(), listedNames());
        const quint64 generation = AuditSpool::generation();
        QProcess holder;
        auto stop = qScopeGuard([&] {
            if (holder.state() != QProcess::NotRunning) {
                holder.kill();
                holder.waitForFinished();
            }
        });
        if (change == "hold") {
            const QByteArray said = startChild(holder, "holder", "countFollowsTheFolder", "held\n", "7");
            QVERIFY2(said.contains("held\n") && !said.contains("refused"), said.constData());
        } else if (change == "laid out") {
            QVERIFY(layOutHeld(todaysFile(), 3, "later %1", 1100000000000));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(SpoolFolder::path() + "/" + listedNames().at(2)));
        } else if (change == "draft") {
            QFile draft(SpoolFolder::path() + "/.draft-abcdef");
            QVERIFY(draft.open(QIODevice::WriteOnly));
            QFile other(SpoolFolder::path() + "/notes.txt");
            QVERIFY(other.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir(SpoolFolder::path()).removeRecursively());
            QVERIFY(AuditSpool::make());
            QVERIFY(layOutHeld(todaysFile(), 2, "anew %1", 1200000000000));
        }
        QCOMPARE(AuditSpool::names(), listedNames());
        QCOMPARE(SpoolIndex::instance().count(), listedNames().size());
        QCOMPARE(AuditSpool::generation() != generation, change != "draft");
    }

    // Each hold is named after every entry waiting and every name given before, also
    // when the hold's record is gone or entries carry times ahead of the clock.
    void holdIsNamedAfterEveryEntry_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("names of past times") << "past";
        QTest::newRow("names ahead of the clock") << "ahead";
        QTest::newRow("the hold's record gone") << "record gone";
        QTest::newRow("the hold's record damaged") << "record damaged";
        QTest::newRow("the hold's record past what a name holds") << "record past";
    }
    void holdIsNamedAfterEveryEntry()
    {
        QFETCH(QString, state);
        QVERIFY(AuditSpool::make());
        QVERIFY(AuditSpool::hold(todaysFile(), entry("first")));
        const qint64 ahead = QDateTime::currentMSecsSinceEpoch() + 3600 * 1000;
        QVERIFY(layOutHeld(todaysFile(), 3, "laid %1", state == "ahead" ? ahead : 1000000000000));
        const QString record = SpoolFolder::path() + "/.hold.lock";
        if (state == "record gone")
            QVERIFY(QFile::remove(record));
        if (state == "record damaged") {
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("garbage");
        }
        if (state == "record past") {
            const qint64 past[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(reinterpret_cast<const char*>(past), sizeof past), qint64(sizeof past));
        }
        const QStringList before = listedNames();
        QVERIFY(AuditSpool::hold(todaysFile(), entry("second")));
        QVERIFY(AuditSpool::hold(todaysFile(), entry("third")));
        const QStringList after = listedNames();
        QCOMPARE(after.size(), before.size() + 2);
        QCOMPARE(after.mid(0, before.size()), before);
        SpoolEntry second, third;
        QCOMPARE(AuditSpool::read(after.at(before.size()), &second), AuditSpool::Read);
        QCOMPARE(AuditSpool::read(after.at(before.size() + 1), &third), AuditSpool::Read);
        QCOMPARE(second.bytes, entry("second"));
        QCOMPARE(third.bytes, entry("third"));
    }

    // While the trail refuses, the timer says it once, not at every tick, and tries
    // again only now and then; a new act is said, and once the trail takes entries
    // again, the timer writes what waits.
    void refusedReplayIsSaidOnce()
    {
        CUserAdmin store;
        QVERIFY(QDir().mkdir(todaysFile()));
        QVERIFY(!store.AddMessageInAuditTrail("one"));
        QSignalSpy failed(&store, &CUserAdmin::AuditTrailFailed);
        for (int tick = 0; tick < 5; ++tick)
            store.AuditTick();
        QCOMPARE(failed.count(), 1);
        QVERIFY(!store.AddMessageInAuditTrail("two"));
        QCOMPARE(failed.count(), 2);
        for (int tick = 0; tick < 5; ++tick)
            store.AuditTick();
        QCOMPARE(failed.count(), 2);
        QVERIFY(QDir().rmdir(todaysFile()));
        // The next try comes within its pause, however far a loaded machine let it grow
        // (a minute at most).
        QTRY_COMPARE_WITH_TIMEOUT((store.AuditTick(), store.AuditHeld()), 0, 70000);
        QCOMPARE(messages(todaysFile()), QStringList({"one", "two"}));
    }

    // A day file that cannot take its entries holds back no entry of another day: those
    // are written, in their order, the refused day's wait in theirs until it takes them.
    void refusedDayHoldsBackNoOtherDay()
    {
        { CUserAdmin created; }
        QVERIFY(QDir().mkdir(yesterdaysFile()));
        QVERIFY(AuditSpool::make());
        const QStringList order = {"yesterday", "today", "yesterday", "today", "today"};
        for (int i = 0; i < order.size(); ++i)
            QVERIFY(AuditSpool::hold(order.at(i) == "today" ? todaysFile() : yesterdaysFile(),
                                     entry(QString("%1 %2").arg(order.at(i)).arg(i))));
        CUserAdmin store;
        QCOMPARE(messages(todaysFile()), QStringList({"today 1", "today 3", "today 4"}));
        // An act of today is written at once, behind them.
        QVERIFY(store.AddMessageInAuditTrail("act"));
        QCOMPARE(messages(todaysFile()), QStringList({"today 1", "today 3", "today 4", "act"}));
        QCOMPARE(SpoolIndex::instance().count(), 2);
        QVERIFY(QDir().rmdir(yesterdaysFile()));
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(store.FlushAudit(), 10000);
        QCOMPARE(messages(yesterdaysFile()), QStringList({"yesterday 0", "yesterday 2"}));
        QCOMPARE(SpoolIndex::instance().count(), 0);
    }

    // An entry that cannot be read at that moment (the process is out of descriptors,
    // wherever that strikes in the replay) lets no later entry go before it: the next
    // act is written behind every entry held before it.
    void unreadableFirstEntryHoldsBackTheRest_data()
    {
        QTest::addColumn<int>("room");  // descriptors the replay may still open
        for (int room = 0; room <= 8; ++room)
            QTest::newRow(qPrintable(QString("%1 descriptors free").arg(room))) << room;
    }
    void unreadableFirstEntryHoldsBackTheRest()
    {
        QFETCH(int, room);
        { CUserAdmin created; }
        CUserAdmin store;
        QVERIFY(layOutHeld(todaysFile(), 3, "held %1"));
        QCOMPARE(SpoolIndex::instance().count(), 3);
        struct rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlim_t open = rlim_t(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
        {
            struct rlimit tight = limit;
            tight.rlim_cur = open + rlim_t(room);
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
            auto reset = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &limit); });
            store.FlushAudit();
        }
        // Written at once, or held behind them where a loaded machine cuts the pass short.
        store.AddMessageInAuditTrail("act");
        QTRY_VERIFY_WITH_TIMEOUT(store.FlushAudit(), 10000);
        QCOMPARE(messages(todaysFile()), QStringList({"held 0000", "held 0001", "held 0002", "act"}));
    }

    // Entries that could be kept nowhere (the spool at its bound) are counted where the
    // next start finds it, a kill notwithstanding, and said in the trail at the next
    // write that succeeds; entries written after all are no loss.
    void lostEntriesAreRecorded_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the process killed") << "killed";
        QTest::newRow("the process ended") << "ended";
        QTest::newRow("written after all") << "written";
    }
    void lostEntriesAreRecorded()
    {
        const QByteArray role = qgetenv(kRole);
        if (!role.isEmpty()) {
            runChild(role);
            return;
        }
        QFETCH(QString, end);
        { CUserAdmin created; }
        const QString elsewhere = userFolder() + "/elsewhere/.QuelvoManagerAudit-261210.txt";
        QVERIFY(layOutHeld(elsewhere, AuditSpool::kMaxEntries, "%1"));
        QVERIFY(QDir().mkdir(todaysFile()));
        const QString expected = "2 audit entries could not be kept between 10/12/26 14:05:11 and 10/12/26 14:05:16";
        if (end == "killed") {
            QProcess loser;
            auto stop = qScopeGuard([&] {
                if (loser.state() != QProcess::NotRunning) {
                    loser.kill();
                    loser.waitForFinished();
                }
            });
            const QByteArray said = startChild(loser, "loser", "lostEntriesAreRecorded", "acted");
            QVERIFY2(said.contains("acted 2\n"), said.constData());
            ::kill(pid_t(loser.processId()), SIGKILL);
            QVERIFY(loser.waitForFinished(60000));
        } else {
            CUserAdmin store;
            Clock::pin(kNow.addSecs(2));
            QVERIFY(!store.AddMessageInAuditTrail("first lost"));
            Clock::pin(kNow.addSecs(7));
            QVERIFY(!store.AddMessageInAuditTrail("second lost"));
            QCOMPARE(store.UnkeptAuditCount(), 2);
            QCOMPARE(SpoolLoss::count(), 2);
            if (end == "written") {
                QVERIFY(QDir().rmdir(todaysFile()));
                // The entries of the other folder are looked at a batch at a time.
                QTRY_VERIFY_WITH_TIMEOUT(store.FlushAudit(), 60000);
                QCOMPARE(SpoolLoss::count(), 0);
                QCOMPARE(messages(todaysFile()), QStringList({"first lost", "second lost"}));
                return;
            }
            QVERIFY(!store.KeepAudit());
        }
        // The loss takes no slot of the spool.
        QCOMPARE(SpoolIndex::instance().count(), AuditSpool::kMaxEntries);
        QCOMPARE(SpoolLoss::count(), 2);
        for (const QString& name : listedNames())
            QVERIFY(QFile::remove(SpoolFolder::path() + "/" + name));
        QVERIFY(QDir().rmdir(todaysFile()));
        Clock::pin(kNow.addSecs(60));
        CUserAdmin next;
        QVERIFY(next.AddMessageInAuditTrail("next"));
        QCOMPARE(messages(todaysFile()), QStringList({"next", expected}));
        QCOMPARE(SpoolLoss::count(), 0);
        QVERIFY(next.AddMessageInAuditTrail("later"));
        QCOMPARE(messages(todaysFile()).count(expected), 1);
    }

    // Three windows on one folder, the trail and the spool refusing: what a window holds
    // in memory is its own, counted for it; the note of losses counts only what a window
    // that is gone held, once; a window that writes its entries after all takes back
    // only its own.
    void lossIsCountedForItsHolder()
    {
        const QByteArray role = qgetenv(kRole);
        if (!role.isEmpty()) {
            runChild(role);
            return;
        }
        { CUserAdmin created; }
        QVERIFY(layOutHeld(userFolder() + "/elsewhere/.QuelvoManagerAudit-261210.txt", AuditSpool::kMaxEntries, "%1"));
        QVERIFY(QDir().mkdir(todaysFile()));
        QTemporaryDir files(testkit::root() + "/children-XXXXXX");
        QVERIFY(files.isValid());
        const QString go = files.filePath("go");
        QProcess keeper, loser;
        auto stop = qScopeGuard([&] {
            for (QProcess* p : {&keeper, &loser})
                if (p->state() != QProcess::NotRunning) {
                    p->kill();
                    p->waitForFinished();
                }
        });
        QByteArray kept = startChild(keeper, "keeper", "lossIsCountedForItsHolder", "acted", QByteArray(),
                                     {{kGo, go}});
        QVERIFY2(kept.contains("acted 5\n"), kept.constData());
        const QByteArray lost = startChild(loser, "loser", "lossIsCountedForItsHolder", "acted");
        QVERIFY2(lost.contains("acted 2\n"), lost.constData());
        QCOMPARE(SpoolLoss::count(), 7);
        ::kill(pid_t(loser.processId()), SIGKILL);
        QVERIFY(loser.waitForFinished(60000));
        // The spool and the trail take entries again.
        for (const QString& name : listedNames())
            QVERIFY(QFile::remove(SpoolFolder::path() + "/" + name));
        QVERIFY(QDir().rmdir(todaysFile()));

        // The third window writes: the two entries of the window killed are said, the
        // five the first still holds are not.
        Clock::pin(kNow.addSecs(60));
        CUserAdmin third;
        QVERIFY(third.AddMessageInAuditTrail("next"));
        const QString note = "2 audit entries could not be kept between 10/12/26 14:05:11 and 10/12/26 14:05:16";
        QCOMPARE(messages(todaysFile()), QStringList({"next", note}));
        QCOMPARE(SpoolLoss::count(), 5);
        // The first writes its own after all: nothing of them is a loss.
        {
            QFile touch(go);
            QVERIFY(touch.open(QIODevice::WriteOnly));
        }
        QTRY_VERIFY_WITH_TIMEOUT((kept += keeper.readAll()).contains("written 0\n") || keeper.state() != QProcess::Running,
                                 300000);
        QVERIFY2(kept.contains("written 0\n"), kept.constData());
        // The wait above may already have seen it end (a finished process is not waited for).
        QVERIFY(keeper.state() == QProcess::NotRunning || keeper.waitForFinished(300000));
        QCOMPARE(SpoolLoss::count(), 0);
        QVERIFY(third.AddMessageInAuditTrail("later"));
        QCOMPARE(messages(todaysFile()),
                 QStringList({"next", note, "kept 0", "kept 1", "kept 2", "kept 3", "kept 4", "later"}));
    }

    // Two windows of one process, the trail and the spool refusing: each holds its own
    // mark, though they share the process; the one that ends counts its own entries
    // lost, the other's stay its own and are written after all, the note counting only
    // the first's.
    void windowsOfOneProcessHoldTheirOwn()
    {
        { CUserAdmin created; }
        QVERIFY(layOutHeld(userFolder() + "/elsewhere/.QuelvoManagerAudit-261210.txt", AuditSpool::kMaxEntries, "%1"));
        QVERIFY(QDir().mkdir(todaysFile()));
        auto first = std::make_unique<CUserAdmin>();
        CUserAdmin second;
        for (int i = 0; i < 2; ++i) {
            Clock::pin(kNow.addSecs(2 + i));
            QVERIFY(!first->AddMessageInAuditTrail(QString("first %1").arg(i)));
        }
        for (int i = 0; i < 3; ++i) {
            Clock::pin(kNow.addSecs(10 + i));
            QVERIFY(!second.AddMessageInAuditTrail(QString("second %1").arg(i)));
        }
        QCOMPARE(first->UnkeptAuditCount(), 2);
        QCOMPARE(second.UnkeptAuditCount(), 3);
        QCOMPARE(SpoolLoss::count(), 5);
        const auto said = [] {
            qint64 count = 0;
            SpoolLoss::takeLoss([&count](qint64 n, qint64, qint64) {
                count = n;
                return false;
            });
            return count;
        };
        // Both alive: nothing is lost yet.
        QCOMPARE(said(), qint64(0));
        first.reset();
        QCOMPARE(said(), qint64(2));
        QCOMPARE(SpoolLoss::count(), 5);

        // The spool and the trail take entries again: the second writes its own, and the
        // note says the first's two alone.
        for (const QString& name : listedNames())
            QVERIFY(QFile::remove(SpoolFolder::path() + "/" + name));
        QVERIFY(QDir().rmdir(todaysFile()));
        Clock::pin(kNow.addSecs(60));
        QVERIFY(second.AddMessageInAuditTrail("next"));
        QTRY_VERIFY_WITH_TIMEOUT(second.FlushAudit(), 60000);
        const QString note = "2 audit entries could not be kept between 10/12/26 14:05:11 and 10/12/26 14:05:12";
        const QStringList written = messages(todaysFile());
        QCOMPARE(written.count(note), 1);
        QCOMPARE(QStringList(written).filter("second "), QStringList({"second 0", "second 1", "second 2"}));
        QCOMPARE(written.filter("first ").size(), 0);
        QCOMPARE(SpoolLoss::count(), 0);
    }

    // Every mark held by a live window: one more window's entries are counted lost at
    // once, those it holds later too, none twice, and it takes a mark again once it
    // holds nothing; the 64 windows alive are said nowhere.
    void holderPastTheMarksIsCountedAtOnce()
    {
        QVERIFY(AuditSpool::make());
        const qint64 t = kNow.toMSecsSinceEpoch();
        std::vector<std::unique_ptr<SpoolHolder>> alive;
        for (int i = 0; i < 64; ++i) {
            alive.push_back(std::make_unique<SpoolHolder>());
            QVERIFY(SpoolLoss::noteUnkept(*alive.back(), 1, t, t));
        }
        const auto said = [] {
            qint64 count = 0;
            SpoolLoss::takeLoss([&count](qint64 n, qint64, qint64) {
                count = n;
                return true;
            });
            return count;
        };
        SpoolHolder extra;
        QVERIFY(SpoolLoss::noteUnkept(extra, 2, t + 1000, t + 2000));
        QCOMPARE(SpoolLoss::count(), qint64(66));
        QCOMPARE(said(), qint64(2));
        QCOMPARE(SpoolLoss::count(), qint64(64));
        // It holds one more: that one alone is counted; one written: nothing.
        QVERIFY(SpoolLoss::noteUnkept(extra, 3, t + 1000, t + 3000));
        QVERIFY(SpoolLoss::noteUnkept(extra, 2, t + 2000, t + 3000));
        QCOMPARE(said(), qint64(1));
        // It ends holding them: counted already.
        QVERIFY(SpoolLoss::noteLoss(extra, 2, t + 2000, t + 3000));
        QCOMPARE(said(), qint64(0));
        QCOMPARE(SpoolLoss::count(), qint64(64));
        // A window gone frees its mark: the next holds its entries there, not lost.
        alive.front().reset();
        QCOMPARE(said(), qint64(1));
        SpoolHolder next;
        QVERIFY(SpoolLoss::noteUnkept(next, 4, t, t));
        QCOMPARE(said(), qint64(0));
        QCOMPARE(SpoolLoss::count(), qint64(67));
        for (auto& h : alive)
            if (h)
                QVERIFY(SpoolLoss::noteUnkept(*h, 0, 0, 0));
        QVERIFY(SpoolLoss::noteUnkept(next, 0, 0, 0));
        QCOMPARE(SpoolLoss::count(), qint64(0));
    }

    // The count of what was lost stops at its top, whatever the record held before: it
    // never turns into a count of nothing.
    void lossCountStopsAtItsTop_data()
    {
        QTest::addColumn<QString>("added");
        QTest::newRow("a window ends with entries it could not keep") << "ended";
        QTest::newRow("a window holds entries only in memory") << "held";
        QTest::newRow("a window that held entries is gone") << "gone";
    }
    void lossCountStopsAtItsTop()
    {
        QFETCH(QString, added);
        constexpr qint64 kTop = std::numeric_limits<qint64>::max();
        const qint64 first = kNow.toMSecsSinceEpoch();
        QVERIFY(AuditSpool::make());
        LossHead head;
        head.count = kTop - 1;
        head.first = head.last = first;
        QVERIFY(putInLossRecord(0, &head, sizeof head));
        SpoolHolder holder;
        if (added == "ended") {
            QVERIFY(SpoolLoss::noteLoss(holder, 2, first + 1000, first + 2000));
        } else if (added == "held") {
            QVERIFY(SpoolLoss::noteUnkept(holder, 2, first + 1000, first + 2000));
        } else {
            // A process that does not run (nor ran in this boot).
            HolderMark mark;
            mark.pid = 0x7ffffff0;
            mark.start = 1;
            mark.holder = 1;
            mark.count = kTop;
            mark.first = first + 1000;
            mark.last = first + 2000;
            QVERIFY(putInLossRecord(64, &mark, sizeof mark));
        }
        qint64 from = 0, to = 0;
        QCOMPARE(SpoolLoss::count(&from, &to), kTop);
        QCOMPARE(from, first);
        QCOMPARE(to, first + 2000);
        qint64 said = 0;
        SpoolLoss::takeLoss([&said](qint64 count, qint64, qint64) {
            said = count;
            return true;
        });
        QCOMPARE(said, added == "held" ? kTop - 1 : kTop);
        QCOMPARE(SpoolLoss::count(), added == "held" ? qint64(2) : qint64(0));
    }
};

BRELVANA_TEST(TestAuditSpool)
#include "tst_auditspool.moc"
