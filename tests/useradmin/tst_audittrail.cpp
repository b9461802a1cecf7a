#include "brelvanatest.h"
#include "cfile.h"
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
#include <QScopeGuard>
#include <QSignalSpy>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString todaysFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }
QString spoolFile() { return userFolder() + "/.audit-pending.dat"; }

// A spool as an earlier run leaves it: a count, then path and bytes of each entry.
void writeSpool(const QList<QPair<QString, QByteArray>>& entries)
{
    QDir().mkpath(userFolder());
    QFile file(spoolFile());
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
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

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
        QTest::newRow("delete and escape") << "a\x7f\x1b" "b" << "a" + other + other + "b";
        QTest::newRow("tag character beyond the first plane") << "a" + QString::fromUcs4(U"\U000E0041") + "b"
                                                              << "a" + other + "b";
        QTest::newRow("lone surrogate") << "a" + QString(QChar(0xD800)) + "b" << "a" + other + "b";
        QTest::newRow("letters beyond the first plane stay") << QString::fromUcs4(U"a\U0001D400b")
                                                             << QString::fromUcs4(U"a\U0001D400b");
        QTest::newRow("accents and ideographs stay") << "Zoë 温度" << "Zoë 温度";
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

    // An edited spool must not make the program append to files other than the audit
    // folder's day files: such entries are kept in the spool and never written.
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
        QVERIFY(QFile::exists(spoolFile()));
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
        QVERIFY(!QFile::exists(spoolFile()));
    }

    // At the end of the program, entries the audit trail cannot take are kept in the
    // spool; where the spool cannot be written either (the folder is full), a box says
    // they are lost.
    void entriesThatCannotBeKeptAreSaid_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("kept");
        QTest::newRow("day file blocked, spool written") << "blocked" << true;
        QTest::newRow("user folder full") << "full" << false;
    }
    void entriesThatCannotBeKeptAreSaid()
    {
        QFETCH(QString, cause);
        QFETCH(bool, kept);
        { CUserAdmin created; }
        testkit::FullDisk full;
        QString refused;
        if (cause == "full") {
            if (!full.mount(userFolder(), &refused, true))
                QSKIP(qPrintable("no small file system to fill: " + refused));
        } else {
            QVERIFY(QDir().mkdir(todaysFile()));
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
        QCOMPARE(QFile::exists(spoolFile()), kept);
        if (kept) {
            QVERIFY(QDir().rmdir(todaysFile()));
            CUserAdmin next;
            QCOMPARE(next.ReadAudit(kNow.date()).count("Save file: a.vtd"), 1);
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
