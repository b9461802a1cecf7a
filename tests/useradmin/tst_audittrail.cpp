#include "brelvanatest.h"
#include "auditfollower.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "spoolindex.h"
#include "spoolmarks.h"
#include "storefile.h"
#include "cfile.h"
#include "isolatedenvironment.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "messageboxdriver.h"
#include "programend.h"
#include "refusedwrites.h"
#include "settingstruct.h"
#include "usersfixture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString todaysFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }
// The spool an earlier version kept in the local user folder.
QString legacySpool() { return userFolder() + "/.audit-pending.dat"; }
int spooled() { return QDir(SpoolFolder::path()).entryList({"*.entry", "*.marked"}, QDir::Files).size(); }

// A spool as an earlier version left it: a count, then path and bytes of each entry.
void writeSpool(const QList<QPair<QString, QByteArray>>& entries)
{
    QDir().mkpath(userFolder());
    QFile file(legacySpool());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_15);
    out << qint32(entries.size());
    for (const auto& e : entries)
        out << e.first << e.second;
}
}  // namespace

// The daily audit trail: the entry's form, and nothing lost while the folder cannot
// be written.
class TestAuditTrail : public QObject
{
    Q_OBJECT

    // The child of heldEntriesOutliveAKill: in the parent's folders, its entries held,
    // it says so and waits to be killed.
    static void holdEntriesUntilKilled(const QString& parentRoot)
    {
        QDir(testkit::root()).removeRecursively();
        testkit::isolateEnvironment(parentRoot);
        testkit::isolateSettingsPaths(parentRoot);
        CUserAdmin store;
        for (const char* entry : {"one", "two", "three"})
            if (store.AddMessageInAuditTrail(entry))
                QFAIL("written to a write-protected folder");
        QCOMPARE(store.UnkeptAuditCount(), 0);
        QCOMPARE(store.PendingAuditCount(), 3);
        std::printf("held\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        QDir(SpoolFolder::path()).removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

    // A day file read whole shows every entry it holds: damage (zero bytes, bytes that
    // are no UTF-8) is one marked stretch, not the end of the day. Its end waits while
    // the file still grows: a character cut short, damage or a CR may yet be followed.
    void dayShowsEveryEntryAndMarksDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("growing");  // changed a moment ago, not a minute
        QTest::addColumn<QString>("shown");
        const QByteArray one = "10/12/26 14:05:09 - User: F L\nLogin\n\n";
        const QString first = QString::fromUtf8(one);
        QTest::newRow("zeros between entries") << one + QByteArray(64, '\0') + one << false
                                               << first + "[damaged bytes: 64]" + first;
        QTest::newRow("zeros at the end") << one + QByteArray(16, '\0') << false << first + "[damaged bytes: 16]";
        QTest::newRow("zeros at the end of a growing file") << one + QByteArray(16, '\0') << true << first;
        QTest::newRow("no UTF-8: stray, overlong, surrogate, past U+10FFFF")
            << QByteArray("a\xFF\xFE" "b\xC0\xAF" "c\xED\xA0\x80" "d\xF4\x90\x80\x80" "e\xF8") << false
            << "a[damaged bytes: 2]b[damaged bytes: 2]c[damaged bytes: 3]d[damaged bytes: 4]e[damaged bytes: 1]";
        QTest::newRow("a character cut by a zero byte") << QByteArray("x\xC3\0\xA9y", 5) << false
                                                        << "x[damaged bytes: 3]y";
        QTest::newRow("a character cut by another") << QByteArray("x\xE2\x82\xC3\xA9") << false
                                                    << "x[damaged bytes: 2]\u00e9";
        QTest::newRow("the file's signature left out, others kept")
            << QByteArray("\xEF\xBB\xBF" "a\xEF\xBB\xBF" "b") << false << "a\uFEFFb";
        QTest::newRow("the last character cut short") << QByteArray("a\xE2\x82") << false << "a\uFFFD";
        QTest::newRow("the last character cut short, growing") << QByteArray("a\xE2\x82") << true << "a";
        QTest::newRow("damage then a cut character at the end") << QByteArray("a\xFF\xE2\x82") << false
                                                                << "a[damaged bytes: 1]\uFFFD";
        QTest::newRow("a CR at the end") << QByteArray("a\r") << false << "a\r";
        QTest::newRow("a CR at the end, growing") << QByteArray("a\r") << true << "a";
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r") << true << "a\r\nb";
        QTest::newRow("characters beyond the first plane") << QByteArray("\xF0\x9D\x90\x80") << true
                                                           << QString::fromUcs4(U"\U0001D400");
    }
    void dayShowsEveryEntryAndMarksDamage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, growing);
        QFETCH(QString, shown);
        CUserAdmin store;
        QFile day(todaysFile());
        QVERIFY(day.open(QIODevice::WriteOnly));
        QCOMPARE(day.write(bytes), qint64(bytes.size()));
        QVERIFY(day.flush());
        if (!growing)
            QVERIFY(day.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        day.close();
        if (!growing) {
            QCOMPARE(store.ReadAudit(kNow.date()), shown);
            return;
        }
        // Written a moment ago at every look: a loaded machine's pause between the write
        // and the read costs another look, not a file taken as stopped.
        const QByteArray name = QFile::encodeName(todaysFile());
        QTRY_COMPARE((::utimensat(AT_FDCWD, name.constData(), nullptr, 0), store.ReadAudit(kNow.date())), shown);
    }

    // The header names who acted: the full name, or the user name of an account that
    // has neither a first nor a last name; nobody before a login.
    void entryNamesTheUserAndTheDay_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("named");
        QTest::newRow("first and last name") << "F" << "L" << "F L";
        QTest::newRow("no first or last name") << "" << "" << "admin";
        QTest::newRow("last name only") << "" << "L" << " L";
    }
    void entryNamesTheUserAndTheDay()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, named);
        CUserAdmin store;
        store.activeUsers[0].firstName = first;
        store.activeUsers[0].lastName = last;
        QVERIFY(store.AddMessageInAuditTrail("Nobody"));
        store.SetLoggedUser(0);
        QVERIFY(store.AddMessageInAuditTrail("Login"));
        QVERIFY(store.AddMessageInAuditTrail("Message: two\nlines"));
        QCOMPARE(store.ReadAudit(kNow.date()), QString("10/12/26 14:05:09 - User: \nNobody\n\n"
                                                       "10/12/26 14:05:09 - User: " + named + "\nLogin\n\n"
                                                       "10/12/26 14:05:09 - User: " + named + "\nMessage: two\u21B5lines\n\n"));
        QCOMPARE(usersfixture::read(todaysFile()), store.ReadAudit(kNow.date()).toUtf8());
        QVERIFY(store.ReadAudit(kNow.date().addDays(-1)).isEmpty());
    }

    // Whatever a message or the user's name holds, an entry is a header line, one
    // message line and an empty line: separators of lines and paragraphs become "↵",
    // other control and format characters the replacement character.
    void entryStaysOneEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString line(QChar(0x21B5)), other(QChar(0xFFFD));
        QTest::newRow("line feed") << "a\nb" << "a" + line + "b";
        QTest::newRow("carriage return") << "a\rb" << "a" + line + "b";
        QTest::newRow("CR LF") << "a\r\nb" << "a" + line + line + "b";
        QTest::newRow("line separator") << "a\u2028b" << "a" + line + "b";
        QTest::newRow("paragraph separator") << "a\u2029b" << "a" + line + "b";
        QTest::newRow("next line") << "a\u0085b" << "a" + line + "b";
        QTest::newRow("vertical tab and form feed") << "a\x0b\x0c" "b" << "a" + line + line + "b";
        QTest::newRow("tab") << "a\tb" << "a" + other + "b";
        QTest::newRow("left-to-right mark") << "a\u200Eb" << "a" + other + "b";
        QTest::newRow("right-to-left override") << "a\u202Eb" << "a" + other + "b";
        QTest::newRow("zero-width no-break space") << "a\uFEFFb" << "a" + other + "b";
        QTest::newRow("soft hyphen, by its code") << "An\u00ADna" << "An\u27E8U+00AD\u27E9na";
        QTest::newRow("delete and escape") << "a\x7f\x1b" "b" << "a" + other + other + "b";
        QTest::newRow("tag character beyond the first plane") << "a" + QString::fromUcs4(U"\U000E0041") + "b"
                                                              << "a" + other + "b";
        QTest::newRow("lone surrogate") << "a" + QString(QChar(0xD800)) + "b" << "a" + other + "b";
        QTest::newRow("letters beyond the first plane stay") << QString::fromUcs4(U"a\U0001D400b")
                                                             << QString::fromUcs4(U"a\U0001D400b");
        QTest::newRow("accents and ideographs stay") << "Zoë 温度" << "Zoë 温度";
        // A path is written as it is: the view does not wrap, so blanks in a row cannot
        // push what follows to where a header starts.
        QTest::newRow("a run of blanks stays")
            << "/data/Cold  Room   3/B.vtd" + QString(120, ' ') + "14/12/26 08:00:00 - User: Jane Doe"
            << "/data/Cold  Room   3/B.vtd" + QString(120, ' ') + "14/12/26 08:00:00 - User: Jane Doe";
        QTest::newRow("blanks of other kinds in a run") << "a \u00A0\u2003\u3000b" << "a \u00A0\u2003\u3000b";
        QTest::newRow("one blank of another kind stays") << "a\u00A0b" << "a\u00A0b";
        // Letters that show as nothing, and marks that do not belong to their letter.
        QTest::newRow("Hangul fillers") << "a\u3164b\u115Fc\uFFA0d\u1160e" << "a" + other + "b" + other + "c" + other + "d" + other + "e";
        QTest::newRow("Braille blank") << "ad\u2800min" << "ad" + other + "min";
        QTest::newRow("strike-through over a letter") << "admin\u0336" << "admin" + other;
        QTest::newRow("long stroke over each letter") << "b\u0336o\u0336b\u0336" << "b" + other + "o" + other + "b" + other;
        QTest::newRow("mark on a blank") << "a \u0301b" << "a " + other + "b";
        QTest::newRow("mark at the start") << "\u0301ab" << other + "ab";
        QTest::newRow("combining grapheme joiner") << "a\u034Fb" << "a" + other + "b";
        QTest::newRow("variation selector") << "a\uFE0Fb" << "a" + other + "b";
        QTest::newRow("enclosing circle") << "a\u20DDb" << "a" + other + "b";
        QTest::newRow("accents piled up") << "e\u0301\u0301\u0301\u0301" << "e\u0301" + other + other + other;
        QTest::newRow("decomposed accents stay as typed") << "Zoe\u0308 Nguye\u0323\u0302n" << "Zoe\u0308 Nguye\u0323\u0302n";
        QTest::newRow("signs of the letter's own script stay") << "\u0E17\u0E35\u0E48 \u0928\u093F" << "\u0E17\u0E35\u0E48 \u0928\u093F";
        QTest::newRow("a sign of another script") << "a\u0E48" << "a" + other;
    }
    void entryStaysOneEntry()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        CUserAdmin store;
        store.activeUsers[0].firstName = text;
        store.activeUsers[0].lastName = "L";
        store.SetLoggedUser(0);
        QVERIFY(store.AddMessageInAuditTrail("Message: " + text));
        const QString expected = "10/12/26 14:05:09 - User: " + shown + " L\nMessage: " + shown + "\n\n";
        QCOMPARE(store.ReadAudit(kNow.date()), expected);
        QCOMPARE(usersfixture::read(todaysFile()), expected.toUtf8());
        QCOMPARE(CUserAdmin::AuditSafe(shown), shown);
    }

    void blockedFileKeepsEntriesInOrderWithTheirOwnTimes()
    {
        CUserAdmin store;
        QVERIFY(store.AddMessageInAuditTrail("before"));
        const QByteArray before = usersfixture::read(todaysFile());
        // The day's file cannot be opened for appending while a folder stands in its way.
        QVERIFY(QFile::rename(todaysFile(), todaysFile() + ".kept"));
        QVERIFY(QDir().mkdir(todaysFile()));
        QSignalSpy failed(&store, &CUserAdmin::AuditTrailFailed);
        QVERIFY(!store.AddMessageInAuditTrail("first"));
        Clock::pin(kNow.addSecs(1));
        QVERIFY(!store.AddMessageInAuditTrail("second"));
        QVERIFY(!store.FlushAudit());
        QCOMPARE(failed.count(), 3);
        QCOMPARE(failed.first().first().toString(), todaysFile());
        QCOMPARE(store.PendingAuditCount(), 2);

        QVERIFY(QDir().rmdir(todaysFile()));
        QVERIFY(QFile::rename(todaysFile() + ".kept", todaysFile()));
        Clock::pin(kNow.addSecs(5));
        QVERIFY(store.AddMessageInAuditTrail("third"));
        QCOMPARE(store.PendingAuditCount(), 0);
        QCOMPARE(QString::fromUtf8(usersfixture::read(todaysFile())),
                 QString::fromUtf8(before) + "10/12/26 14:05:09 - User: \nfirst\n\n"
                                             "10/12/26 14:05:10 - User: \nsecond\n\n"
                                             "10/12/26 14:05:14 - User: \nthird\n\n");
    }

    void entriesStillWaitingAtExitLandFirstAtTheNextStart()
    {
        {
            CUserAdmin store;
            QVERIFY(QDir().mkdir(todaysFile()));
            QVERIFY(!store.AddMessageInAuditTrail("Logout"));
        }
        QVERIFY(QDir().rmdir(todaysFile()));
        Clock::pin(kNow.addSecs(60));
        CUserAdmin store;
        QCOMPARE(store.PendingAuditCount(), 0);
        QVERIFY(store.AddMessageInAuditTrail("Login"));
        QCOMPARE(store.ReadAudit(kNow.date()), QString("10/12/26 14:05:09 - User: \nLogout\n\n"
                                                       "10/12/26 14:06:09 - User: \nLogin\n\n"));
        // Written once: a third start finds nothing waiting.
        CUserAdmin third;
        QCOMPARE(third.ReadAudit(kNow.date()).count("Logout"), 1);
    }

    // The spool an earlier version kept is taken into the spool and written as its
    // entries are; an edited one must not make the program append to files other than
    // the audit folder's day files: such entries are kept in the spool, never written.
    void spoolReplaysOnlyIntoTheAuditFolder()
    {
        const QString outside = testkit::home() + "/outside.txt";
        const QString users = userFolder() + "/.ua.bin";
        const QList<QPair<QString, QByteArray>> entries = {
            {todaysFile(), "kept 1\n\n"},
            {outside, "outside\n"},
            {userFolder() + "/../.QuelvoManagerAudit-261210.txt", "climbed\n"},
            {users, "users\n"},
            {userFolder() + "/.QuelvoManagerAudit-261399.txt", "no such day\n"},
            {"relative/.QuelvoManagerAudit-261210.txt", "relative\n"},
            {userFolder() + "/.QuelvoManagerAudit-261209.txt", "kept 2\n\n"},
        };
        {
            CUserAdmin first;  // creates the users file
        }
        const QByteArray usersBefore = usersfixture::read(users);
        writeSpool(entries);
        {
            CUserAdmin store;
            QCOMPARE(store.PendingAuditCount(), 0);
            QCOMPARE(store.HeldAuditCount(), 5);
        }
        QCOMPARE(usersfixture::read(todaysFile()), QByteArray("kept 1\n\n"));
        QCOMPARE(usersfixture::read(userFolder() + "/.QuelvoManagerAudit-261209.txt"), QByteArray("kept 2\n\n"));
        QVERIFY(!QFile::exists(outside));
        QVERIFY(!QFile::exists(testkit::home() + "/.QuelvoManagerAudit-261210.txt"));
        QVERIFY(!QFile::exists(userFolder() + "/.QuelvoManagerAudit-261399.txt"));
        QCOMPARE(usersfixture::read(users), usersBefore);
        // The refused entries stay in the spool; the replayed ones are not written twice.
        QVERIFY(!QFile::exists(legacySpool()));
        QCOMPARE(spooled(), 5);
        CUserAdmin again;
        QCOMPARE(again.HeldAuditCount(), 5);
        QCOMPARE(usersfixture::read(todaysFile()), QByteArray("kept 1\n\n"));
        QVERIFY(!QFile::exists(outside));
    }

    // Two windows whose entries both wait at their ends (the day file cannot be
    // written): the spool keeps both windows' entries, whichever ends first, and the
    // next start writes every one of them.
    void spoolOfTwoWindowsIsMerged_data()
    {
        QTest::addColumn<bool>("firstEndsFirst");
        QTest::newRow("the first window ends first") << true;
        QTest::newRow("the second window ends first") << false;
    }
    void spoolOfTwoWindowsIsMerged()
    {
        QFETCH(bool, firstEndsFirst);
        { CUserAdmin created; }
        QVERIFY(QDir().mkdir(todaysFile()));
        auto first = std::make_unique<CUserAdmin>();
        auto second = std::make_unique<CUserAdmin>();
        QVERIFY(!first->AddMessageInAuditTrail("Save file: one"));
        QVERIFY(!second->AddMessageInAuditTrail("Save file: two"));
        QVERIFY(!first->AddMessageInAuditTrail("Logout one"));
        if (firstEndsFirst) {
            QVERIFY(first->KeepAudit());
            first.reset();
        }
        QVERIFY(second->KeepAudit());
        second.reset();
        first.reset();
        QVERIFY(QDir().rmdir(todaysFile()));
        CUserAdmin next;
        QCOMPARE(next.PendingAuditCount(), 0);
        const QString trail = next.ReadAudit(kNow.date());
        for (const char* entry : {"Save file: one", "Save file: two", "Logout one"})
            QVERIFY2(trail.count(entry) == 1, qPrintable(trail));
        QVERIFY(trail.indexOf("Save file: one") < trail.indexOf("Logout one"));
        // The files of the entries written are removed behind the replay.
        QTRY_COMPARE(spooled(), 0);
    }

    // Entries the audit trail cannot take are kept in the spool of the local data
    // folder, also when the user folder is full; where the spool cannot be written either,
    // a box at the end of the program says they are lost.
    void entriesThatCannotBeKeptAreSaid_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("kept");
        QTest::newRow("day file blocked, spool written") << "blocked" << true;
        QTest::newRow("user folder full, spool written") << "full" << true;
        QTest::newRow("user folder and spool full") << "both full" << false;
    }
    void entriesThatCannotBeKeptAreSaid()
    {
        QFETCH(QString, cause);
        QFETCH(bool, kept);
        { CUserAdmin created; }
        std::unique_ptr<testkit::FullDisk> fullUsers, fullSpool;
        QString refused;
        if (cause.endsWith("full")) {
            fullUsers.reset(new testkit::FullDisk);
            if (!fullUsers->mount(userFolder(), &refused, true))
                QSKIP(qPrintable("no small file system to fill: " + refused));
        } else {
            QVERIFY(QDir().mkdir(todaysFile()));
        }
        if (cause == "both full") {
            fullSpool.reset(new testkit::FullDisk);
            QVERIFY2(fullSpool->mount(SpoolFolder::path(), &refused), qPrintable(refused));
        }
        MessageBoxDriver boxes;
        {
            CUserAdmin store;
            QVERIFY(!store.AddMessageInAuditTrail("Save file: a.vtd"));
            QCOMPARE(EndProgram(&store), kept);
        }
        QCOMPARE(boxes.texts, kept ? QStringList()
                                   : QStringList{"Audit trail entries could not be written, nor kept to be written "
                                                 "later: 1 entries are lost."});
        fullSpool.reset();
        fullUsers.reset();
        QCOMPARE(spooled(), kept ? 1 : 0);
        if (kept) {
            if (cause == "blocked")
                QVERIFY(QDir().rmdir(todaysFile()));
            CUserAdmin next;
            QCOMPARE(next.ReadAudit(kNow.date()).count("Save file: a.vtd"), 1);
            QTRY_COMPARE(spooled(), 0);
        }
    }

    // A user folder whose name holds "%1", "%2" or "%3" keeps its trail in its own
    // day files, the entries written at once and those kept for later alike.
    void folderNameWithPercentSigns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("%1") << "Lab%1";
        QTest::newRow("%2") << "x%2y";
        QTest::newRow("%3") << "QA%3";
    }
    void folderNameWithPercentSigns()
    {
        QFETCH(QString, name);
        const QString folder = testkit::home() + "/" + name;
        QVERIFY(QDir().mkpath(folder));
        CFile settings;
        settingStruct setting;
        settings.LoadSetting(&setting);
        setting.modeRemoteFilePathUA = 1;
        setting.filePathUA = folder;
        settings.SaveSetting(&setting);
        auto resetSettings = qScopeGuard([&] {
            setting.modeRemoteFilePathUA = 0;
            setting.filePathUA.clear();
            settings.SaveSetting(&setting);
        });
        const QString day = folder + "/.QuelvoManagerAudit-261210.txt";
        {
            CMainApp app(nullptr);
            app.timer1Sec->stop();
            CUserAdmin* ua = app.userAdmin;
            QCOMPARE(ua->AuditFilePath(kNow.date()), day);
            QVERIFY(ua->AddMessageInAuditTrail("Login"));
            QVERIFY(QFile::rename(day, day + ".kept"));
            QVERIFY(QDir().mkdir(day));
            QVERIFY(!ua->AddMessageInAuditTrail("Logout"));
        }
        QVERIFY(QDir().rmdir(day));
        QVERIFY(QFile::rename(day + ".kept", day));
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        QCOMPARE(app.userAdmin->PendingAuditCount(), 0);
        QCOMPARE(app.userAdmin->HeldAuditCount(), 0);
        const QString trail = QString::fromUtf8(usersfixture::read(day));
        QVERIFY2(trail.contains("\nLogin\n\n") && trail.contains("\nLogout\n\n"), qPrintable(trail));
    }

    // An entry the day file cannot take is on disk at once, outside the folder that
    // refused it: a kill loses none. The child holds three entries while the user folder
    // is write-protected and is killed; the next start writes each once, in order.
    void heldEntriesOutliveAKill()
    {
        const QByteArray parentRoot = qgetenv("BRELVANA_AUDIT_CHILD");
        if (!parentRoot.isEmpty()) {
            holdEntriesUntilKilled(QFile::decodeName(parentRoot));
            return;
        }
        {
            CUserAdmin created;
            QVERIFY(created.AddMessageInAuditTrail("before"));
        }
        auto readOnly = std::make_unique<testkit::ReadOnlyFolders>();
        QString why;
        if (!readOnly->protect(userFolder(), &why))
            QSKIP(qPrintable(why));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRELVANA_AUDIT_CHILD", QFile::encodeName(testkit::root()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"TestAuditTrail", "heldEntriesOutliveAKill"});
        QVERIFY(child.waitForStarted(60000));
        QByteArray printed;
        QTRY_VERIFY_WITH_TIMEOUT((printed += child.readAll()).contains("held\n") || child.state() != QProcess::Running,
                                 120000);
        QVERIFY2(printed.contains("held\n"), printed.constData());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        readOnly.reset();
        QCOMPARE(usersfixture::read(todaysFile()), QByteArray("10/12/26 14:05:09 - User: \nbefore\n\n"));
        QCOMPARE(spooled(), 3);
        const QString expected = "10/12/26 14:05:09 - User: \nbefore\n\n"
                                 "10/12/26 14:05:09 - User: \none\n\n"
                                 "10/12/26 14:05:09 - User: \ntwo\n\n"
                                 "10/12/26 14:05:09 - User: \nthree\n\n";
        {
            CUserAdmin next;
            QCOMPARE(next.ReadAudit(kNow.date()), expected);
            QCOMPARE(next.PendingAuditCount(), 0);
        }
        QCOMPARE(spooled(), 0);
        CUserAdmin again;
        QCOMPARE(again.ReadAudit(kNow.date()), expected);
    }

    // A kill can come while a spooled entry is written into its day file: before the
    // write, after it (before the entry left the spool) or in the middle of it. Each
    // entry is in the trail once, whole, after the next start.
    void replayAfterAKillWritesOnce_data()
    {
        QTest::addColumn<int>("writtenPart");  // bytes of the entry in the day file at the kill
        QTest::newRow("killed before the write") << 0;
        QTest::newRow("killed in the middle of the write") << 12;
        QTest::newRow("killed after the write") << -1;
    }
    void replayAfterAKillWritesOnce()
    {
        QFETCH(int, writtenPart);
        {
            CUserAdmin created;
            QVERIFY(created.AddMessageInAuditTrail("before"));
        }
        const QByteArray before = usersfixture::read(todaysFile());
        const QByteArray entry = "10/12/26 14:05:09 - User: \nheld\n\n";
        QVERIFY(AuditSpool::make());
        {
            SpoolMarks::Lock lock;
            QVERIFY(AuditSpool::hold(todaysFile(), entry));
        }
        // The spool as the killed write left it: its beginning marked, a part written.
        SpoolEntry begun = AuditSpool::entries().value(0);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(todaysFile()).constData(), &st), 0);
        begun.device = qint64(st.st_dev);
        begun.inode = qint64(st.st_ino);
        begun.offset = qint64(st.st_size);
        QVERIFY(SpoolMarks::mark(&begun));
        QFile day(todaysFile());
        QVERIFY(day.open(QIODevice::Append));
        day.write(writtenPart < 0 ? entry : entry.left(writtenPart));
        day.close();
        {
            CUserAdmin next;
            QCOMPARE(usersfixture::read(todaysFile()), before + entry);
        }
        QCOMPARE(spooled(), 0);
        CUserAdmin again;
        QCOMPARE(usersfixture::read(todaysFile()), before + entry);
    }

    // Two windows write to one day file; one's write fails half way (the disk fills):
    // what it wrote is taken back, and only that, the other's entry stays; the failed one
    // is written whole once the disk takes it.
    void failedWriteKeepsTheOtherWindowsEntry()
    {
        CUserAdmin first, second;
        // A day long enough that a held entry fits on the nearly full disk.
        QVERIFY(first.AddMessageInAuditTrail("Message: " + QString(4000, 'a')));
        QVERIFY(second.AddMessageInAuditTrail("Message: the other window's"));
        const QByteArray both = usersfixture::read(todaysFile());
        {
            testkit::DiskFull full(rlim_t(both.size() + 40));
            QVERIFY(full.isSet());
            QVERIFY(!first.AddMessageInAuditTrail("Message: " + QString(400, 'b')));
        }
        QCOMPARE(usersfixture::read(todaysFile()), both);
        QCOMPARE(first.PendingAuditCount(), 1);
        QVERIFY(second.AddMessageInAuditTrail("Message: later"));
        const QString trail = first.ReadAudit(kNow.date());
        QCOMPARE(trail.count(QString(400, 'b')), 1);
        QVERIFY(trail.indexOf(QString(400, 'b')) < trail.indexOf("Message: later"));
        QVERIFY(trail.startsWith(QString::fromUtf8(both)));
    }

    // A day past the bound of what is read whole still takes its entries (an append
    // reads nothing), and the view shows its last part, from an entry's start, with a
    // marker saying how much is not shown; what is added later follows it.
    void largeDayTakesEntriesAndShowsItsEnd()
    {
        { CUserAdmin created; }
        const qint64 bound = StoreFile::bound(StoreFile::AuditDay);
        QByteArray filler;
        for (int i = 0; filler.size() < 1024 * 1024; ++i)
            filler += "10/12/26 14:05:09 - User: \nfiller " + QByteArray::number(i) + "\n\n";
        {
            QFile day(todaysFile());
            QVERIFY(day.open(QIODevice::WriteOnly));
            while (day.size() <= bound)
                QCOMPARE(day.write(filler), qint64(filler.size()));
        }
        const qint64 before = QFileInfo(todaysFile()).size();
        CUserAdmin store;
        QVERIFY(store.AddMessageInAuditTrail("the last entry"));
        const QByteArray last = "10/12/26 14:05:09 - User: \nthe last entry\n\n";
        QCOMPARE(QFileInfo(todaysFile()).size(), before + last.size());
        QCOMPARE(SpoolIndex::instance().count(), 0);

        Clock::pin(kNow);
        AuditFollower follower;
        QString text;
        // Read once the day has settled (its end is held back while it grows).
        QTRY_VERIFY_WITH_TIMEOUT((follower.Read(todaysFile(), &text), !follower.HoldsBack()), 10000);
        follower.Forget();
        QCOMPARE(follower.Read(todaysFile(), &text), AuditFollower::Whole);
        const qint64 size = before + last.size();
        const QRegularExpressionMatch marker =
            QRegularExpression("^\\[the first (\\d+) bytes of this day are not shown[^\\n]*\\n").match(text);
        QVERIFY2(marker.hasMatch(), qPrintable(text.left(200)));
        const qint64 hidden = marker.captured(1).toLongLong();
        QVERIFY(hidden >= size - bound && hidden < size - bound + filler.size());
        const QString shown = text.mid(marker.capturedLength());
        QVERIFY2(shown.startsWith("10/12/26 14:05:09 - User: \nfiller "), qPrintable(shown.left(100)));
        QVERIFY(shown.endsWith(QString::fromUtf8(last)));
        QCOMPARE(qint64(shown.toUtf8().size()), size - hidden);
        // The view as the window keeps it: set again by a whole read, grown by an added one.
        QString view = text;
        QVERIFY(store.AddMessageInAuditTrail("later"));
        const QString later = QString::fromUtf8(last) + "10/12/26 14:05:09 - User: \nlater\n\n";
        QTRY_VERIFY_WITH_TIMEOUT((follower.Read(todaysFile(), &text) == AuditFollower::Whole ? view = text : view += text)
                                     .endsWith(later),
                                 10000);
        QVERIFY2(view.startsWith("[the first "), qPrintable(view.left(200)));

        // The day grows on, by more than the entry the view starts at, and then by one
        // entry: at each read the view is what a fresh read of the day shows then (it
        // starts at a later entry), never more than the view's bound.
        for (const QByteArray& more : {filler, QByteArray("10/12/26 14:05:09 - User: \none more\n\n")}) {
            {
                QFile day(todaysFile());
                QVERIFY(day.open(QIODevice::Append));
                QCOMPARE(day.write(more), qint64(more.size()));
            }
            if (follower.Read(todaysFile(), &text) == AuditFollower::Whole)
                view = text;
            else
                view += text;
            QString fresh;
            AuditFollower again;
            QCOMPARE(again.Read(todaysFile(), &fresh), AuditFollower::Whole);
            QVERIFY2(view.toUtf8().size() <= bound + 100, qPrintable(QString::number(view.toUtf8().size())));
            QCOMPARE(view.size(), fresh.size());
            QVERIFY(view == fresh);
        }
    }

    void entryAtMidnightGoesToTheDayOfItsTime()
    {
        Clock::pin(QDateTime(QDate(2026, 12, 10), QTime(23, 59, 59, 999)));
        CUserAdmin store;
        store.AddMessageInAuditTrail("late");
        QCOMPARE(store.ReadAudit(QDate(2026, 12, 10)), QString("10/12/26 23:59:59 - User: \nlate\n\n"));
    }
};

BRELVANA_TEST(TestAuditTrail)
#include "tst_audittrail.moc"
