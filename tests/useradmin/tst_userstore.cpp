#include "brelvanatest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "passwordhash.h"
#include "usersfixture.h"

#include <QDir>
#include <QFile>

using namespace usersfixture;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }

Record user(const QString& name, const QString& password, quint16 flags, const QString& number = "7")
{
    return {name, "F", "L", password, "", number, kNow.addDays(30), kNow.date().addDays(100), flags};
}
}  // namespace

// The users file: its layout, the hashed passwords, the old clear-text files and the
// files that must never be overwritten.
class TestUserStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
    }
    void cleanup() { Clock::unpin(); }

    void firstStartWritesTheBuiltInAdministrator()
    {
        {
            CUserAdmin store;
            QCOMPARE(store.activeUsers.size(), 1);
        }
        const QByteArray expected = file({{"admin", "", "", "", "", "0", QDateTime(QDate(2036, 12, 10), QTime(14, 5, 9)),
                                           QDate(), 0xC001}});
        QCOMPARE(read(usersFile()).toHex(), expected.toHex());
        // The forced password is stored as a salted hash that verifies.
        CUserAdmin store;
        store.SetPassword(0, "Secret12");
        QVERIFY(store.SaveUA(store.usersFilePath));
        CUserAdmin again;
        QCOMPARE(again.CheckUserAdminAccess("admin", "Secret12"), 0);
        QCOMPARE(again.CheckUserAdminAccess("admin", "secret12"), -1);
        QVERIFY(again.activeUsers.first().password.startsWith("pbkdf2-sha256$"));
        QVERIFY(!read(usersFile()).contains(utf16("Secret12")));
    }

    void legacyFileLogsInThenHoldsNoClearText()
    {
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), file({user("admin", "Adm1nOld", 0xC001, "0"), user("jdoe", "Pass99x", 0x8002)})));
        CUserAdmin store;
        QVERIFY(store.clearTextOnDisk);
        QVERIFY(PasswordHash::isHash(store.activeUsers.at(1).password));
        QCOMPARE(store.CheckUserAdminAccess("jdoe", "Pass99x"), 1);
        const QByteArray bytes = read(usersFile());
        QVERIFY(!bytes.contains(utf16("Pass99x")));
        QVERIFY(!bytes.contains(utf16("Adm1nOld")));
        CUserAdmin again;
        QVERIFY(!again.clearTextOnDisk);
        QCOMPARE(again.CheckUserAdminAccess("admin", "Adm1nOld"), 0);
    }

    void refusedLogins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "jdoe" << "Pass99y";
        QTest::newRow("letter case") << "JDOE" << "Pass99x";
        QTest::newRow("empty password") << "jdoe" << "";
        QTest::newRow("inactive") << "idle" << "Pass99x";
        QTest::newRow("expiry equal to now") << "late" << "Pass99x";
        QTest::newRow("disabled user") << "old" << "Pass99x";
        QTest::newRow("admin with a wrong one") << "admin" << "";
    }
    void refusedLogins()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QDir().mkpath(userFolder());
        Record late = user("late", "Pass99x", 0x8002);
        late.expiry = kNow;
        QVERIFY(write(usersFile(), file({user("admin", "Adm1nOld", 0xC001, "0"), user("jdoe", "Pass99x", 0x8002),
                                         user("idle", "Pass99x", 0x0002), late, user("old", "Pass99x", 0xA002)})));
        CUserAdmin store;
        QCOMPARE(store.disabledUsers.size(), 1);
        QCOMPARE(store.CheckUserAdminAccess(name, password), -1);
        QCOMPARE(store.CheckUserAdminAccess("jdoe", "Pass99x"), 1);
    }

    void rightsByFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("configure");
        QTest::newRow("administrator") << 0x8001 << true << true << true << true;
        QTest::newRow("viewer") << 0x8002 << false << true << false << false;
        QTest::newRow("download") << 0x8004 << false << false << true << false;
        QTest::newRow("configure") << 0x8008 << false << false << false << true;
        QTest::newRow("viewer and configure") << 0x800A << false << true << false << true;
        QTest::newRow("no right") << 0x8000 << false << false << false << false;
    }
    void rightsByFlags()
    {
        QFETCH(int, flags);
        QFETCH(bool, admin);
        QFETCH(bool, view);
        QFETCH(bool, download);
        QFETCH(bool, configure);
        CUserAdmin store;
        userAdminStruct r;
        r.userName = "jdoe";
        r.flags = qint16(flags);
        store.activeUsers.append(r);
        // Nobody logged in: no right at all.
        QVERIFY(!store.IsCurrentUserAdmin() && !store.IsCurrentUserAllowForView());
        store.SetLoggedUser(1);
        QCOMPARE(store.IsCurrentUserAdmin(), admin);
        QCOMPARE(store.IsCurrentUserAllowForView(), view);
        QCOMPARE(store.IsCurrentUserAllowForDownload(), download);
        QCOMPARE(store.IsCurrentUserAllowForConfigure(), configure);
    }

    void unreadableFileIsNeverOverwritten_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cut");
        QTest::newRow("count beyond the records") << 3 << 0;
        QTest::newRow("cut inside the header") << 1 << 20;
        QTest::newRow("cut inside a record") << 1 << 90;
    }
    void unreadableFileIsNeverOverwritten()
    {
        QFETCH(int, count);
        QFETCH(int, cut);
        QDir().mkpath(userFolder());
        QByteArray bytes = file({user("admin", "Adm1nOld", 0xC001, "0")}, count);
        if (cut)
            bytes.truncate(cut);
        QVERIFY(write(usersFile(), bytes));
        CUserAdmin store;
        QCOMPARE(store.unreadableFile, usersFile());
        QVERIFY(store.activeUsers.isEmpty());
        QCOMPARE(store.CheckUserAdminAccess("admin", ""), -1);
        QVERIFY(!store.CreateUA("admin"));
        QCOMPARE(read(usersFile()), bytes);
    }

    void emptyActiveListRecreatesAdminAndKeepsTheRemoved()
    {
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), file({user("old", "Pass99x", 0xA002)})));
        CUserAdmin store;
        QVERIFY(store.activeUsers.isEmpty());
        QCOMPARE(store.CheckUserAdminAccess("admin", ""), 0);
        QCOMPARE(store.activeUsers.first().userName, QString("admin"));
        CUserAdmin again;
        QCOMPARE(again.disabledUsers.size(), 1);
        QCOMPARE(again.SearchForUserName("old"), 1);
    }

    void recordsNamedNewUserStayInMemoryOnly()
    {
        CUserAdmin store;
        QVERIFY(store.CreateUA("New User"));
        QVERIFY(store.CreateUA("x New User y"));
        QCOMPARE(store.activeUsers.last().employeeNumber, QString("2"));
        QCOMPARE(CUserAdmin().activeUsers.size(), 1);
    }

    void timeOutWithoutOverflow_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("default") << 3 << 180;
        QTest::newRow("zero: no logout") << 0 << 0;
        QTest::newRow("negative: no logout") << -5 << 0;
        QTest::newRow("50,000,000 minutes") << 50000000 << (INT_MAX / 60) * 60;
    }
    void timeOutWithoutOverflow()
    {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        CUserAdmin store;
        store.timeOutMinutes = minutes;
        QCOMPARE(store.UpdateTimeOut(), seconds);
        QVERIFY(store.countdownSeconds >= 0);
    }

    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("taken");
        QTest::newRow("promised form") << "Abcde1" << true;
        QTest::newRow("five characters") << "Abcd1" << false;
        QTest::newRow("no digit") << "Abcdef" << false;
        QTest::newRow("no capital") << "abcde1" << false;
        QTest::newRow("punctuation only") << "!!!!!!" << false;
        QTest::newRow("empty") << "" << false;
    }
    void passwordRule()
    {
        QFETCH(QString, password);
        QFETCH(bool, taken);
        QCOMPARE(CUserAdmin::CheckPasswordStyle(password), taken);
    }
};

BRELVANA_TEST(TestUserStore)
#include "tst_userstore.moc"
