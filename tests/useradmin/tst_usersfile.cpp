#include "brelvanatest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "namehistory.h"
#include "savefailure.h"
#include "startfolders.h"
#include "storefile.h"
#include "usersfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <ctime>

using namespace usersfixture;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }
QString historyFile() { return userFolder() + "/.ua-names.bin"; }
QString auditFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }

Record account(const QString& name, const QString& first, const QString& last, quint16 flags, const QString& number)
{
    return {name, first, last, testkit::kitHash("Pass99x"), "", number, kNow.addDays(30), kNow.date().addDays(100), flags};
}
Record admin()
{
    return {"admin", "Ada", "Admin", testkit::kitHash("Adm1nPass"), "", "0", kNow.addYears(1), kNow.date().addDays(100),
            0xC001};
}

// The expiry as the file holds it: a Julian day, milliseconds of the day, the time zone kind
// byte and what follows it.
QByteArray moment(qint64 julianDay, quint32 ms, quint8 zoneKind, const QByteArray& after = QByteArray())
{
    QByteArray b;
    i64(b, julianDay);
    u32(b, ms);
    b.append(char(zoneKind));
    return b + after;
}

// A users file of the administrator and bob, bob's expiry written as given.
QByteArray withBobsExpiry(const QByteArray& expiry)
{
    QByteArray b = file({admin()}, 2);
    const Record bob = account("bob", "Bob", "Brown", 0x8002, "1");
    for (const QString& s : {bob.userName, bob.firstName, bob.lastName, bob.password, bob.previousPassword, bob.employeeNumber})
        text(b, s);
    b += expiry;
    day(b, bob.renewal);
    i16(b, qint16(bob.flags));
    return b;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList texts(const QList<AccountRules::Break>& breaks)
{
    QStringList out;
    for (const AccountRules::Break& b : breaks)
        out << CUserAdmin::BreakText(b);
    return out;
}

QString safe(const QString& text) { return CUserAdmin::AuditSafe(text); }
}  // namespace

Q_DECLARE_METATYPE(QList<usersfixture::Record>)

// The users file is read only as what the program writes back, a file an older version
// wrote whose accounts break a rule of this one is read and its breaks said, and the
// history of names given up outlives a rewrite by an older version.
class TestUsersFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        StartFolders::keepFolder(userFolder());
        QVERIFY(QDir().mkpath(userFolder()));
    }
    void cleanup() { Clock::unpin(); }

    // An account expiry in the time zone kind of local time, the only one the program writes,
    // is read and written back unchanged; any other kind byte (Qt would read a zone after
    // it and write it back through its zone writer, which crashed on 0x23), or a date or
    // time that is none, refuses the file at the start, naming the account and the byte,
    // and leaves it as it was. A restored copy is read the same way.
    void expiryTimeSpecs_data()
    {
        QTest::addColumn<QByteArray>("expiry");
        QTest::addColumn<QString>("why");  // empty: read and written back unchanged
        const qint64 jd = QDate(2030, 1, 1).toJulianDay();
        QByteArray zone;
        text(zone, "Europe/Berlin");
        QByteArray offset;
        u32(offset, 3600);
        const QString refused = "It is refused: the account expiry of the user bob has the time zone kind byte 0x%1, which this "
                             "program does not write.";
        QTest::newRow("0, local time") << moment(jd, 8 * 3600 * 1000, 0) << QString();
        QTest::newRow("1, UTC") << moment(jd, 0, 1) << refused.arg("01");
        QTest::newRow("2, an offset from UTC") << moment(jd, 0, 2, offset) << refused.arg("02");
        QTest::newRow("3, a zone with its name") << moment(jd, 0, 3, zone) << refused.arg("03");
        QTest::newRow("0x23, no kind at all") << moment(jd, 0, 0x23) << refused.arg("23");
        const QByteArray late = moment(jd, 24 * 3600 * 1000, 0);
        QTest::newRow("a time past the end of the day")
            << late << "It is refused: the account expiry of the user bob holds no date and time this program writes "
                       "(bytes " + QString::fromLatin1(late.toHex(' ')) + ").";
        const QByteArray noTime = moment(jd, 0xFFFFFFFFu, 0);
        QTest::newRow("a date without its time")
            << noTime << "It is refused: the account expiry of the user bob holds no date and time this program writes "
                         "(bytes " + QString::fromLatin1(noTime.toHex(' ')) + ").";
    }
    void expiryTimeSpecs()
    {
        QFETCH(QByteArray, expiry);
        QFETCH(QString, why);
        const QByteArray bytes = withBobsExpiry(expiry);
        QVERIFY(write(usersFile(), bytes));
        UsersFileContent content;
        QString fault;
        QCOMPARE(CUserAdmin::ParseUsersFile(bytes, &content, &fault), why.isEmpty());
        CUserAdmin store;
        if (!why.isEmpty()) {
            QCOMPARE("It is refused: " + fault + ".", why);
            QCOMPARE(store.unreadableFile, usersFile());
            QCOMPARE(store.unreadableWhy, why);
            QVERIFY(!store.SaveUA(usersFile()));
            QCOMPARE(read(usersFile()), bytes);
            return;
        }
        QCOMPARE(CUserAdmin::UsersFileBytes(content), bytes);
        QVERIFY(store.unreadableFile.isEmpty());
        QVERIFY(store.SaveUA(usersFile()));
        QCOMPARE(read(usersFile()), bytes);
        QCOMPARE(store.activeUsers.at(1).accountExpiry, QDateTime(QDate(2030, 1, 1), QTime(8, 0)));
    }

    // "New User" is the name of a record not named yet, which is never written: only that
    // very name. An account whose name holds it among other words is read and written
    // back; a record of that very name is none the program wrote, and is refused.
    void thePlaceholderIsItsExactName()
    {
        const Record other = account("x New User y", "Xavier", "Young", 0x8002, "1");
        QVERIFY(write(usersFile(), file({admin(), other})));
        {
            CUserAdmin store;
            QVERIFY(store.IndexOfUserName("x New User y") != -1);
            store.activeUsers[store.IndexOfUserName("x New User y")].flags = qint16(0x8006);
            QVERIFY(store.SaveUA(usersFile()));
        }
        CUserAdmin again;
        QCOMPARE(again.activeUsers.size(), 2);
        QCOMPARE(quint16(again.activeUsers.at(again.IndexOfUserName("x New User y")).flags), quint16(0x8006));

        QVERIFY(write(usersFile(), file({admin(), account("New User", "Nina", "Ulm", 0x8002, "1")})));
        CUserAdmin refused;
        QCOMPARE(refused.unreadableWhy, QString("It is refused: the user New User bears the name of a record not named "
                                                "yet, which this program never writes."));
    }

    // A file an older version wrote, whose accounts break a rule this version keeps, is
    // read: the administrator logs in and is told which accounts break which rule. The
    // zero-width joiners stand where their script needs them, as part of a name.
    void olderFilesAreReadWithTheirBreaksSaid_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QStringList>("breaks");
        const Record bob = account("bob", "Bob", "Brown", 0x8002, "1");
        const QString persian = QString::fromUtf8("\u0641\u0627\u0637\u0645\u0647\u200c\u0632\u0647\u0631\u0627");
        QTest::newRow("a Persian first name with its zero-width non-joiner")
            << QList<Record>{admin(), account("zahra", persian, "Ahmadi", 0x8002, "1")} << QStringList();
        QTest::newRow("a Devanagari conjunct with its zero-width joiner")
            << QList<Record>{admin(), account("ksha", QString::fromUtf8("\u0915\u094d\u200d\u0937a"), "Rao", 0x8002, "1")}
            << QStringList();
        const QString latin = QString::fromUtf8("Ali\u200cce");
        QTest::newRow("a zero-width non-joiner between Latin letters")
            << QList<Record>{admin(), account("alice", latin, "Smith", 0x8002, "1")}
            << QStringList{"the name " + safe(latin + " Smith") + " of the user alice holds a character that does "
                           "not show (U+200C)"};
        const QString hyphen = QString::fromUtf8("An\u00adna");
        QTest::newRow("a soft hyphen")
            << QList<Record>{admin(), account("anna", hyphen, "Berg", 0x8002, "1")}
            << QStringList{"the name " + safe(hyphen + " Berg") + " of the user anna holds a character that does "
                           "not show (U+00AD)"};
        const QString mark = QString::fromUtf8("\u200eLee");
        QTest::newRow("a left-to-right mark")
            << QList<Record>{admin(), account("lee", mark, "Chan", 0x8002, "1")}
            << QStringList{"the name " + safe(mark + " Chan") + " of the user lee holds a character that does not "
                           "show (U+200E)"};
        QTest::newRow("two full names alike")
            << QList<Record>{admin(), account("dave", "Caroline", "Jones", 0x8002, "1"),
                             account("cj", "Caroline", "Jones", 0x8002, "2")}
            << QStringList{"the name Caroline Jones of the user cj reads as the name Caroline Jones of the user dave"};
        Record bigBob = account("Bob", "Robert", "Brown", 0x8002, "2");
        QTest::newRow("bob and Bob") << QList<Record>{admin(), bob, bigBob}
                                     << QStringList{"the name Bob of the user Bob reads as the name bob of the user bob"};
        QTest::newRow("two removed temp accounts")
            << QList<Record>{admin(), account("temp", "", "", 0x2002, "1"), account("temp", "", "", 0x2002, "2")}
            << QStringList{"the user name temp is held by two accounts"};
        Record nameless = account("", "Mallory", "x", 0x8001, "");
        QTest::newRow("a record without a user name holding a password and rights")
            << QList<Record>{admin(), nameless}
            << QStringList{"record 2 of the file has no user name yet holds a password, rights, an active account"};
    }
    void olderFilesAreReadWithTheirBreaksSaid()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QStringList, breaks);
        const QByteArray bytes = file(records);
        QVERIFY(write(usersFile(), bytes));
        CUserAdmin store;
        QVERIFY2(store.unreadableFile.isEmpty(), qPrintable(store.unreadableWhy));
        QCOMPARE(texts(store.accountBreaks), breaks);
        QCOMPARE(store.BreaksText(), breaks.join('\n'));
        QVERIFY(store.TryLogin("admin", "Adm1nPass") >= 0);
        // Read as written back: a save with nothing changed leaves every record there.
        QVERIFY(store.SaveUA(usersFile()));
        UsersFileContent back;
        QVERIFY(CUserAdmin::ParseUsersFile(read(usersFile()), &back));
        QCOMPARE(back.active.size() + back.disabled.size() + back.nameless.size(), records.size());
    }

    // A file with two active accounts of one user name, or with no active administrator,
    // leaves nobody who could mend it from inside: the start refuses it as before.
    void filesNobodyCouldMendAreRefused_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QString>("why");
        QTest::newRow("two active bobs") << QList<Record>{admin(), account("bob", "Bob", "Brown", 0x8002, "1"),
                                                          account("bob", "Bob", "Black", 0x8002, "2")}
                                         << "It is refused: the user name bob is held by two accounts.";
        QTest::newRow("no active administrator") << QList<Record>{account("bob", "Bob", "Brown", 0x8002, "1")}
                                                 << "It is refused: no active user has the administrator's right.";
    }
    void filesNobodyCouldMendAreRefused()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QString, why);
        QVERIFY(write(usersFile(), file(records)));
        CUserAdmin store;
        QCOMPARE(store.unreadableFile, usersFile());
        QCOMPARE(store.unreadableWhy, why);
    }

    // The administrator mends what an older version let through: a change that keeps a
    // broken rule's names as they are (rights, a removal) or gives names that break none
    // is stored; one that gives a name breaking a rule is refused with the rule. Once every
    // break is mended, none is said; a name renamed away that reads as another's stays
    // that account's, not history.
    void breaksAreMendedByRenamingOrRemoving()
    {
        const QString hyphen = QString::fromUtf8("An\u00adna");
        QVERIFY(write(usersFile(), file({admin(), account("bob", "Bob", "Brown", 0x8002, "1"),
                                         account("Bob", "Robert", "Brown", 0x8002, "2"),
                                         account("anna", hyphen, "Berg", 0x8002, "3"),
                                         account("carol", "Carol", "Jones", 0x8002, "4"),
                                         account("temp", "", "", 0x2002, "5"), account("temp", "", "", 0x2002, "6")})));
        CUserAdmin store;
        QCOMPARE(store.accountBreaks.size(), 3);
        QVERIFY(store.UserNameBreaks("Bob"));
        QVERIFY(store.UserNameBreaks("bob"));
        QVERIFY(!store.UserNameBreaks("anna"));
        auto at = [&store](const QString& name) -> userAdminStruct& {
            return store.activeUsers[store.IndexOfUserName(name)];
        };
        // Rights of an account that breaks a rule: its names kept, stored.
        at("Bob").flags = qint16(0x8006);
        QVERIFY(store.SaveUA(usersFile()));
        // A name that keeps the hidden character, or one that reads as another's: refused.
        const QString hyphenAgain = QString::fromUtf8("An\u00adne");
        at("anna").firstName = hyphenAgain;
        QVERIFY(!store.SaveUA(usersFile()));
        QCOMPARE(SaveFailure::of(usersFile()).systemText,
                 "It is refused: the name " + safe(hyphenAgain + " Berg") + " of the user anna holds a character that "
                 "does not show (U+00AD).");
        at("carol").firstName = "Robert";
        at("carol").lastName = "Brown";
        QVERIFY(!store.SaveUA(usersFile()));
        QCOMPARE(SaveFailure::of(usersFile()).systemText,
                 QString("It is refused: the name Robert Brown of the user carol reads as the name Robert Brown of the "
                         "user Bob."));
        // Mended: anna's name without the hidden character, Bob renamed, one temp removed.
        at("anna").firstName = "Anna";
        QVERIFY(store.SaveUA(usersFile()));
        at("Bob").userName = "robert";
        QVERIFY(store.SaveUA(usersFile()));
        for (int i = 0; i < store.disabledUsers.size(); ++i)
            if (store.disabledUsers.at(i).userName == "temp") {
                store.disabledUsers.removeAt(i);
                break;
            }
        QVERIFY(store.SaveUA(usersFile()));
        QCOMPARE(texts(store.accountBreaks), QStringList());
        CUserAdmin again;
        QCOMPARE(texts(again.accountBreaks), QStringList());
        QCOMPARE(again.disabledUsers.size(), 1);
        QVERIFY(again.IndexOfUserName("robert") != -1);
        // "Bob" reads as bob's, who holds it: not a name given before by another.
        QCOMPARE(again.GivenBefore({"BOB"}, "eve"), QString());
        QCOMPARE(again.ReadsAsUser({"BOB"}, "eve"), QString("bob"));
        // The name anna gave up reads as the one she holds now: no new account takes it.
        QCOMPARE(again.ReadsAsUser({hyphen + " Berg"}, "eve"), QString("anna"));
    }

    // A record with no user name that holds a password and rights is no account: it is
    // said, kept as it is in every save, and a restore never takes a file holding one.
    void aNamelessRecordIsKeptAndSaid()
    {
        Record nameless = account("", "Mallory", "x", 0x8001, "");
        const QByteArray bytes = file({nameless, admin(), account("bob", "Bob", "Brown", 0x8002, "1")});
        QVERIFY(write(usersFile(), bytes));
        CUserAdmin store;
        QCOMPARE(store.namelessRecords.size(), 1);
        QCOMPARE(store.IndexOfUserName(""), -1);
        store.activeUsers[1].firstName = "Robert";
        QVERIFY(store.SaveUA(usersFile()));
        UsersFileContent back;
        QVERIFY(CUserAdmin::ParseUsersFile(read(usersFile()), &back));
        QCOMPARE(back.nameless.size(), 1);
        QCOMPARE(back.nameless.first().record.password, nameless.password);
        // Behind the name bob gave up, which the file holds first.
        QCOMPARE(back.former.size(), 1);
        QCOMPARE(CUserAdmin::AccountsFault(back),
                 QString("record 2 of the file has no user name yet holds a password, rights, an active account"));
    }

    // The names given up are kept in a file of their own beside the users file as well:
    // a users file rewritten by an older writer (accounts alone, the same header) loses
    // none of them. The start notices it, says it on the record, and writes both again.
    void givenUpNamesOutliveARewriteByTheOlderLayout()
    {
        QVERIFY(write(usersFile(), file({admin(), account("carol", "Carol", "Jones", 0x8002, "1")})));
        {
            CUserAdmin store;
            QVERIFY(!QFile::exists(historyFile()));
            store.activeUsers[store.IndexOfUserName("carol")].firstName = "Caroline";
            QVERIFY(store.SaveUA(usersFile()));
            QVERIFY(QFile::exists(historyFile()));
        }
        QList<userAdminStruct> kept;
        QVERIFY(CUserAdmin::ReadNameHistory(historyFile(), &kept));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().firstName, QString("Carol Jones"));
        // The older writer: the accounts, not the history.
        UsersFileContent content;
        QVERIFY(CUserAdmin::ParseUsersFile(read(usersFile()), &content));
        QCOMPARE(content.former.size(), 1);
        QVERIFY(write(usersFile(), CUserAdmin::UsersFileBytes(content.active, content.disabled)));

        CUserAdmin store;
        QCOMPARE(store.GivenBefore({"Carol Jones"}, "dave"), QString("carol"));
        QVERIFY(readText(auditFile()).contains("The users file " + usersFile() + " lacked 1 of the given-up names that " +
                                               historyFile() + " keeps"));
        QVERIFY(CUserAdmin::ParseUsersFile(read(usersFile()), &content));
        QCOMPARE(content.former.size(), 1);
        // Said once: the next start finds both alike.
        { CUserAdmin next; }
        QCOMPARE(readText(auditFile()).count("given-up names that"), 1);
        // A new account cannot take the name.
        QVERIFY(store.CreateUA("dave"));
        userAdminStruct& dave = store.activeUsers.last();
        dave.firstName = "Carol";
        dave.lastName = "Jones";
        dave.password = testkit::kitHash("Pass99x");
        QVERIFY(!store.SaveUA(usersFile()));
        QCOMPARE(SaveFailure::of(usersFile()).systemText,
                 QString("It is refused: the name Carol Jones of the user dave was given to the user carol before."));
    }

    // A rename cut by the end of the program between the history's write and the users
    // file's (the history is written first): the next start finds the old name in the
    // history and still the account's in the file. Nothing was lost nor rewritten by an
    // older version, and nothing says so; the name stays its account's.
    void renameCutAfterTheHistoryIsNoLoss()
    {
        QVERIFY(write(usersFile(), file({admin(), account("carol", "Carol", "Jones", 0x8002, "1")})));
        const QByteArray before = read(usersFile());
        {
            CUserAdmin store;
            store.activeUsers[store.IndexOfUserName("carol")].userName = "carla";
            QVERIFY(store.SaveUA(usersFile()));
        }
        QList<userAdminStruct> kept;
        QVERIFY(CUserAdmin::ReadNameHistory(historyFile(), &kept));
        QVERIFY(!kept.isEmpty());
        // The users file as it was before the rename, older than the history: as the cut left it.
        QVERIFY(write(usersFile(), before));
        const QDateTime older = QFileInfo(historyFile()).lastModified().addSecs(-60);
        QFile back(usersFile());
        QVERIFY(back.open(QIODevice::ReadWrite) && back.setFileTime(older, QFileDevice::FileModificationTime));
        back.close();
        const QString trail = readText(auditFile());
        CUserAdmin store;
        QVERIFY(store.IndexOfUserName("carol") >= 0);
        QCOMPARE(readText(auditFile()).mid(trail.size()).count("given-up names that"), 0);
        QCOMPARE(store.GivenBefore({"carol"}, "carol"), QString());
    }

    // An expiry whose local time the clock skips (02:30 on the night summer time begins,
    // as a file written in another zone holds it) is read as the instant it names by the
    // offset before the change: 03:30, the account valid until then. Written back, it is
    // that instant as this program writes it.
    void anExpiryInADaylightSavingGapIsTheInstantItNames()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
        auto zone = qScopeGuard([] {
            qputenv("TZ", "UTC");
            tzset();
        });
        Clock::pin(QDateTime(QDate(2027, 1, 10), QTime(12, 0)));
        const qint64 day = QDate(2027, 3, 28).toJulianDay();
        QVERIFY(write(usersFile(), withBobsExpiry(moment(day, (2 * 60 + 30) * 60 * 1000, 0))));
        CUserAdmin store;
        QVERIFY2(store.unreadableFile.isEmpty(), qPrintable(store.unreadableWhy));
        const userAdminStruct& bob = store.activeUsers.at(store.IndexOfUserName("bob"));
        QVERIFY(bob.accountExpiry.isValid());
        QCOMPARE(bob.accountExpiry.toUTC(), QDateTime(QDate(2027, 3, 28), QTime(1, 30), Qt::UTC));
        QVERIFY(CUserAdmin::CanLogInNow(bob, bob.flags, bob.accountExpiry));
        Clock::pin(QDateTime(QDate(2027, 3, 28), QTime(3, 29)));
        QVERIFY(CUserAdmin::CanLogInNow(bob, bob.flags, bob.accountExpiry));
        Clock::pin(QDateTime(QDate(2027, 3, 28), QTime(3, 30)));
        QVERIFY(!CUserAdmin::CanLogInNow(bob, bob.flags, bob.accountExpiry));
        Clock::pin(QDateTime(QDate(2027, 1, 10), QTime(12, 0)));
        store.activeUsers[store.IndexOfUserName("bob")].firstName = "Robert";
        QVERIFY(store.SaveUA(usersFile()));
        QVERIFY(read(usersFile()).contains(moment(day, (3 * 60 + 30) * 60 * 1000, 0)));
        Clock::pin(kNow);
    }

    // The file's count of records is 16 bits, as its reader reads it: a store that would
    // write more than 65,535 records is refused, the file as it was.
    void aStorePastTheRecordCountIsRefused()
    {
        QList<Record> records{admin()};
        for (int i = 1; i < CUserAdmin::kMaxRecords; ++i)
            records << Record{"", QString("given%1").arg(i), QString("gone%1").arg(i), "", "", "", QDateTime(), QDate(), 0x2000};
        QVERIFY(write(usersFile(), file(records)));
        CUserAdmin store;
        QVERIFY2(store.unreadableFile.isEmpty(), qPrintable(store.unreadableWhy));
        QCOMPARE(store.formerNames.size(), CUserAdmin::kMaxRecords - 1);
        // As the start wrote it again, with the history beside it.
        const QByteArray bytes = read(usersFile());
        QVERIFY(!store.CreateUA("bob"));
        QCOMPARE(SaveFailure::of(usersFile()).systemText,
                 QString("It is refused: the users file would hold 65536 records, more than the 65535 it can hold."));
        QCOMPARE(read(usersFile()), bytes);
        // One record fewer: stored.
        store.formerNames.removeLast();
        QCOMPARE(CUserAdmin::RecordCount({store.activeUsers, store.disabledUsers, store.formerNames, {}}),
                 CUserAdmin::kMaxRecords - 1);
    }
};

BRELVANA_TEST(TestUsersFile)
#include "tst_usersfile.moc"
