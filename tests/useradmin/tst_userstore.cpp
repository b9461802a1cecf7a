#include "brelvanatest.h"
#include "doorsteps.h"
#include "storefile.h"
#include "appinfo.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "loginfailures.h"
#include "namefold.h"
#include "passwordhash.h"
#include "refusedwrites.h"
#include "savefailure.h"
#include "settingstruct.h"
#include "usersfixture.h"
#include "startfolders.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <memory>
#include <unistd.h>

using namespace usersfixture;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }

// A user whose password is stored as a hash (clear() keeps it as an older version wrote it).
Record user(const QString& name, const QString& password, quint16 flags, const QString& number = "7")
{
    return {name, "F", "L" + name, testkit::kitHash(password), "", number, kNow.addDays(30), kNow.date().addDays(100), flags};
}
Record clear(Record r, const QString& password)
{
    r.password = password;
    return r;
}

// A hash as an earlier version wrote it: PBKDF2-HMAC-SHA256.
QString sha256Hash(const QString& password, int iterations)
{
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                                              iterations, 32);
    return QString("pbkdf2-sha256$%1$%2$%3").arg(iterations).arg(QString(salt.toBase64()), QString(key.toBase64()));
}

// The owner's, the group's and the others' bits.
QFileDevice::Permissions modeOf(const QString& path) { return QFile::permissions(path) & 0x7077; }
const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions kWide = kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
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
        // Gone: the next folder made there is a new start's, not the one a former store kept.
        StartFolders::keepFolder(userFolder());
    }
    void cleanup() { Clock::unpin(); }

    // The question of a right reads and writes nothing: it answers by the record in
    // force. An act's ask reads the users file as it is now; a read that failed notes
    // nothing, so that the next ask reads the file again and the change takes hold.
    void rightsAskedAndReadAgainAfterAFailedRead()
    {
        QVERIFY(testkit::layOutUsers());
        CUserAdmin store;
        QVERIFY(testkit::addUser(&store, "bob", "Pass99x", UserAdminFlagViewer | UserAdminFlagConfigure));
        store.SetLoggedUser(store.SearchForUserName("bob"));
        QVERIFY(store.CheckRight(UserAdminFlagConfigure));
        {
            // Another window takes the configure right away.
            CUserAdmin other;
            userAdminStruct& bob = other.activeUsers[other.SearchForUserName("bob")];
            bob.flags = qint16(UserAdminFlagActive | UserAdminFlagViewer);
            QVERIFY(other.SaveUA(other.usersFilePath));
        }
        const QString before = store.ReadAudit(kNow.date());
        QVERIFY(store.HasRight(UserAdminFlagConfigure));
        QCOMPARE(store.ReadAudit(kNow.date()), before);
        // The file seen but not read: this program runs as another account for a moment,
        // which may pass through the folder but not open the file.
        QVERIFY(QFile::setPermissions(userFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                         QFileDevice::ExeOther));
        auto folderBack = qScopeGuard([] {
            QFile::setPermissions(userFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (::geteuid() != 0)
            QSKIP("needs root, to act as another account for a moment");
        QVERIFY(::seteuid(65534) == 0);
        const bool keptWhileUnreadable = store.CheckRight(UserAdminFlagConfigure);
        QVERIFY(::seteuid(0) == 0);
        QVERIFY(keptWhileUnreadable);
        QVERIFY(!store.CheckRight(UserAdminFlagConfigure));
        QVERIFY(!store.HasRight(UserAdminFlagConfigure));
        QVERIFY(store.HasRight(UserAdminFlagViewer));
        QCOMPARE(store.ReadAudit(kNow.date()).mid(before.size()).count("Rights changed elsewhere: viewer"), 1);
    }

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
        QVERIFY(again.activeUsers.first().password.startsWith("pbkdf2-sha512$210000$"));
        QVERIFY(!read(usersFile()).contains(utf16("Secret12")));
    }

    void legacyFileLogsInThenHoldsNoClearText()
    {
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), file({clear(user("admin", "", 0xC001, "0"), "Adm1nOld"),
                                         clear(user("jdoe", "", 0x8002), "Pass99x")})));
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

    // Hashes of an older function or a lower count still log in and are made again in
    // the current form; a hash of the current function and count keeps it; a refused
    // login changes nothing.
    void storedHashesAtLogin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("afterwards");
        const QString old = sha256Hash("Pass99x", 20000);
        const QString own = testkit::kitHash("Pass99x");
        QTest::newRow("SHA-256, 20,000 iterations") << old << "Pass99x" << true << "pbkdf2-sha512$210000$";
        QTest::newRow("SHA-256, wrong password") << old << "Pass99y" << false << old;
        QTest::newRow("SHA-512 with its own count") << own << "Pass99x" << true << own;
        const QString cheaper = PasswordHash::make("Pass99x", PasswordHash::currentIterations() / 2);
        QTest::newRow("SHA-512 with fewer iterations than current") << cheaper << "Pass99x" << true << "pbkdf2-sha512$210000$";
        QTest::newRow("SHA-512 with fewer iterations, wrong password") << cheaper << "Pass99y" << false << cheaper;
    }
    void storedHashesAtLogin()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, loggedIn);
        QFETCH(QString, afterwards);
        QDir().mkpath(userFolder());
        Record jdoe = user("jdoe", "", 0x8002);
        jdoe.password = stored;
        jdoe.previousPassword = stored;
        QVERIFY(write(usersFile(), file({user("admin", "Adm1nOld", 0xC001, "0"), jdoe})));
        CUserAdmin store;
        QCOMPARE(store.CheckUserAdminAccess("jdoe", typed), loggedIn ? 1 : -1);
        CUserAdmin reread;
        const userAdminStruct& r = reread.activeUsers.at(1);
        QVERIFY2(r.password.startsWith(afterwards), qPrintable(r.password));
        // The previous password's hash cannot be made again: it stays as it was.
        QCOMPARE(r.previousPassword, stored);
        QCOMPARE(reread.CheckUserAdminAccess("jdoe", "Pass99x"), 1);
        QCOMPARE(reread.CheckUserAdminAccess("jdoe", "Pass99y"), -1);
    }

    void newHashesTakeSha512With210000Iterations()
    {
        CUserAdmin store;
        store.SetPassword(0, "Secret12");
        const QStringList parts = store.activeUsers.first().password.split('$');
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QString("pbkdf2-sha512"));
        QCOMPARE(parts.at(1), QString("210000"));
        QCOMPARE(QByteArray::fromBase64(parts.at(2).toLatin1()).size(), 16);
        const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(
            QCryptographicHash::Sha512, "Secret12", QByteArray::fromBase64(parts.at(2).toLatin1()), 210000, 64);
        QCOMPARE(parts.at(3), QString(key.toBase64()));
    }

    // The user folder and every file in it (users file, audit trail, login failures),
    // their backup copies and the audit spool are for their owner's eyes, also where an
    // older version left them readable by everybody; in the shared folder, for the
    // owner's group too.
    void filesOnlyTheOwnerReads_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("shared");
        QTest::newRow("users file created") << "create" << false;
        QTest::newRow("users file saved over a wide one") << "save" << false;
        QTest::newRow("wide users file read at start") << "load" << false;
        QTest::newRow("backup copy of the users file") << "backup" << false;
        QTest::newRow("users file restored over a wide one") << "restore" << false;
        QTest::newRow("audit spool entry") << "spool" << false;
        QTest::newRow("user folder created") << "folder" << false;
        QTest::newRow("wide user folder narrowed at start") << "wide folder" << false;
        QTest::newRow("a day's audit file created") << "audit" << false;
        QTest::newRow("wide audit file narrowed at start") << "wide audit" << false;
        QTest::newRow("backup copy of a day's audit file") << "audit backup" << false;
        QTest::newRow("day's audit file restored over a wide one") << "audit restore" << false;
        QTest::newRow("login failures kept") << "failures" << false;
        QTest::newRow("other file of a wide folder left as it is at start") << "other" << false;
        QTest::newRow("shared user folder") << "folder" << true;
        QTest::newRow("wide shared user folder narrowed at start") << "wide folder" << true;
        QTest::newRow("shared users file") << "create" << true;
        QTest::newRow("a day's audit file in the shared folder") << "audit" << true;
        QTest::newRow("wide audit file of the shared folder narrowed") << "wide audit" << true;
        QTest::newRow("backup copy of a day's audit file of the shared folder") << "audit backup" << true;
        QTest::newRow("shared settings copy") << "settings" << true;
    }
    void filesOnlyTheOwnerReads()
    {
        QFETCH(QString, how);
        QFETCH(bool, shared);
        const QString backup = testkit::root() + "/backup";
        QDir(backup).removeRecursively();
        QDir().mkpath(backup);
        const QString folder = shared ? testkit::root() + "/shared" : userFolder();
        QDir(folder).removeRecursively();
        // The shared folder is the settings' choice, read by the application object.
        settingStruct setting;
        CFile settings;
        settings.LoadSetting(&setting);
        setting.modeRemoteFilePathUA = shared ? 1 : 0;
        setting.filePathUA = shared ? folder : QString();
        settings.SaveSetting(&setting);
        auto resetSettings = qScopeGuard([&] {
            setting.modeRemoteFilePathUA = 0;
            setting.filePathUA.clear();
            settings.SaveSetting(&setting);
        });
        std::unique_ptr<CMainApp> app;
        auto store = [&]() -> CUserAdmin* {
            app.reset();
            app.reset(new CMainApp(nullptr));
            app->timer1Sec->stop();
            CUserAdmin* ua = app->userAdmin;
            if (ua->creationPending) {
                ua->creationPending = false;
                ua->CreateUA("admin");
            }
            return ua;
        };
        const QString auditFile = folder + "/.QuelvoManagerAudit-261210.txt";
        QString path = folder + "/.ua.bin";
        if (how == "create") {
            store();
        } else if (how == "save" || how == "load") {
            QDir().mkpath(folder);
            QVERIFY(write(path, file({user("admin", "Adm1nOld", 0xC001, "0")})));
            QVERIFY(QFile::setPermissions(path, kWide));
            CUserAdmin* ua = store();
            if (how == "save") {
                QVERIFY(QFile::setPermissions(path, kWide));
                QVERIFY(ua->SaveUA(ua->usersFilePath));
            }
        } else if (how == "backup" || how == "restore" || how == "audit backup" || how == "audit restore") {
            CUserAdmin* ua = store();
            const bool audit = how.startsWith("audit");
            QVERIFY(ua->AddMessageInAuditTrail("Login"));
            const QString original = audit ? auditFile : path;
            QVERIFY(QFile::setPermissions(original, kWide));
            QVERIFY(ua->Backup(backup));
            path = backup + (audit ? "/QuelvoManagerAudit-261210.txt" : "/ua.bin");
            if (how.endsWith("restore")) {
                QVERIFY(QFile::setPermissions(original, kWide));
                QStringList restored;
                QVERIFY(ua->Restore(backup, &restored));
                QVERIFY(restored.contains(QFileInfo(original).fileName()));
                path = original;
            }
        } else if (how == "spool") {
            // Held at once, in the spool of the local data folder.
            QDir(SpoolFolder::path()).removeRecursively();
            CUserAdmin ua;
            QVERIFY(QDir().mkdir(ua.AuditFilePath(kNow.date())));
            QVERIFY(!ua.AddMessageInAuditTrail("Logout"));
            const QStringList entries = QDir(SpoolFolder::path()).entryList({"*.entry"}, QDir::Files);
            QCOMPARE(entries.size(), 1);
            path = SpoolFolder::path() + "/" + entries.first();
            QCOMPARE(modeOf(SpoolFolder::path()), kOwnerOnly | QFileDevice::ExeOwner);
        } else if (how == "folder") {
            store();
            path = folder;
        } else if (how == "wide folder") {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, kWide | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                      | QFileDevice::ExeOther | QFileDevice::WriteOther));
            store();
            path = folder;
        } else if (how == "audit") {
            QVERIFY(store()->AddMessageInAuditTrail("Login"));
            path = auditFile;
        } else if (how == "wide audit" || how == "other") {
            QVERIFY(QDir().mkpath(folder));
            path = how == "other" ? folder + "/notes.txt" : auditFile;
            QVERIFY(write(path, "10/12/26 14:05:09 - User: F L\nLogin\n\n"));
            QVERIFY(QFile::setPermissions(path, kWide | QFileDevice::WriteOther));
            store();
            // Not one of the program's stores: its mode is its owner's business.
            if (how == "other") {
                QCOMPARE(modeOf(path), kWide | QFileDevice::WriteOther);
                return;
            }
        } else if (how == "failures") {
            CUserAdmin* ua = store();
            QCOMPARE(ua->TryLogin("admin", "Wrong1a"), -1);
            path = ua->LoginFailuresPath();
            QCOMPARE(QFileInfo(path).dir().absolutePath(), QDir(folder).absolutePath());
        } else if (how == "settings") {
            store();
            path = folder + "/.settings.ini";
            app->file->SaveSetting(&app->setting);
            QCOMPARE(modeOf(path), kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
            QVERIFY(QFile::setPermissions(path, kWide));
            app->file->SaveSetting(&app->setting);
        }
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QFileDevice::Permissions mode = kOwnerOnly;
        if (QFileInfo(path).isDir())
            mode |= QFileDevice::ExeOwner;
        if (shared)
            mode |= QFileDevice::Permissions(int(mode) >> 8);  // the owner's bits for the group too
        QCOMPARE(modeOf(path), mode);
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

    // A users file the program did not write that holds bytes past its last record, or
    // whose accounts leave nobody who could mend them (a user name held by two active
    // accounts, no active administrator), is refused at the start with why (the box that
    // ends the program shows it); it is left as it is. One whose accounts break a rule an
    // older version did not keep (names read alike, a name given before, a character that
    // does not show) is read, and the rule broken is said. A file whose name given before
    // is its own account's again breaks none.
    void aUsersFileBreakingTheRulesAtStart_data()
    {
        const Record admin = user("admin", "Adm1nOld", 0xC001, "0");
        const Record bob = user("bob", "Bob99pass", 0x8002, "1");
        Record carol = user("carol", "Carol99pass", 0x8002, "2");
        carol.firstName = "Carol";
        carol.lastName = "Jones";
        Record dave = user("dave", "Dave99pass", 0x8002, "3");
        dave.firstName = "Carol";
        dave.lastName = "Jones";
        Record bobAdmin = bob;
        bobAdmin.flags = 0x8001;
        const Record former{"", "Carol Jones", "carol", "", "", "", QDateTime(), QDate(), 0x2000};
        Record hidden = bob;
        hidden.userName = "bob\u3164";
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("why");  // the refusal, or the rules broken said
        QTest::newRow("a user name twice") << file({bobAdmin, admin, bob}) << true
                                           << "It is refused: the user name bob is held by two accounts.";
        QTest::newRow("bytes after the last record") << file({admin, bob}) + "xyz" << true
                                                     << "It is refused: 3 bytes follow its last record.";
        QTest::newRow("one record short") << file({admin, bob}, 3) << true
                                          << "It is refused: it ends before its last record.";
        QTest::newRow("another's full name")
            << file({admin, carol, dave}) << false
            << "the name Carol Jones of the user dave reads as the name Carol Jones of the user carol";
        QTest::newRow("a name given to another before")
            << file({former, admin, dave}) << false
            << "the name Carol Jones of the user dave was given to the user carol before";
        QTest::newRow("a Hangul filler") << file({admin, hidden}) << false
                                         << "the name " + CUserAdmin::AuditSafe(hidden.userName) + " of the user " +
                                                CUserAdmin::AuditSafe(hidden.userName) +
                                                " holds a character that does not show (U+3164)";
        // Characters Unicode says to ignore, which no category of their own hides.
        for (const uint c : {0xFE0Fu, 0x034Fu}) {
            Record ignorable = bob;
            ignorable.userName = "bob" + QString::fromUcs4(&c, 1);
            QTest::newRow(qPrintable("an ignorable character, " + NameFold::code(c)))
                << file({admin, ignorable}) << false
                << "the name " + CUserAdmin::AuditSafe(ignorable.userName) + " of the user " +
                       CUserAdmin::AuditSafe(ignorable.userName) + " holds a character that does not show (" +
                       NameFold::code(c) + ")";
        }
        QTest::newRow("users but no active administrator") << file({bob}) << true
                                                           << "It is refused: no active user has the administrator's "
                                                              "right.";
        QTest::newRow("a name given before, its account's again") << file({former, admin, carol}) << false << QString();
        // The administrator's right counts on an active account only.
        Record asleep = admin;
        asleep.flags = 0x4001;
        QTest::newRow("the only administrator not active") << file({asleep, bob}) << true
                                                           << "It is refused: no active user has the administrator's "
                                                              "right.";
    }
    void aUsersFileBreakingTheRulesAtStart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QFETCH(QString, why);
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), bytes));
        CUserAdmin store;
        if (!refused) {
            QVERIFY(store.unreadableFile.isEmpty());
            QCOMPARE(store.BreaksText(), why);
            QVERIFY(store.CheckUserAdminAccess("admin", "Adm1nOld") >= 0);
            return;
        }
        QCOMPARE(store.unreadableFile, usersFile());
        QCOMPARE(store.unreadableWhy, why);
        QVERIFY(store.activeUsers.isEmpty());
        QCOMPARE(store.CheckUserAdminAccess("admin", ""), -1);
        QCOMPARE(read(usersFile()), bytes);
    }

    // A start takes a users file only where an administrator can log in with it now: a
    // file whose only administrator has expired is refused, the why naming the account,
    // and kept as it is. The login says an expired or inactive account as such to whoever
    // types its password, and on the record; a wrong password says nothing of it.
    void theOnlyAdministratorExpiredAtStart()
    {
        Record admin = user("admin", "Adm1nOld", 0xC001, "0");
        admin.expiry = kNow.addSecs(-1);
        const QByteArray bytes = file({admin, user("bob", "Bob99pass", 0x8002, "1")});
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), bytes));
        CUserAdmin store;
        QCOMPARE(store.unreadableFile, usersFile());
        QCOMPARE(store.unreadableWhy, QString("It is refused: no administrator can log in with it (the administrator "
                                              "admin expired at 14:05 10/12/2026)."));
        QVERIFY(store.activeUsers.isEmpty());
        QCOMPARE(read(usersFile()), bytes);
    }
    void anExpiredOrInactiveAccountIsSaidAtTheLogin()
    {
        Record bob = user("bob", "Bob99pass", 0x8002, "1");
        bob.expiry = kNow.addSecs(-60);
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), file({user("admin", "Adm1nOld", 0xC001, "0"), bob, user("idle", "Idle99x", 0x0002, "2")})));
        CUserAdmin store;
        QVERIFY(store.unreadableFile.isEmpty());
        bool checked = false;
        QString why, barred;
        QCOMPARE(store.TryLogin("bob", "Bob99pass", &checked, &why, &barred), -1);
        QVERIFY(checked);
        QCOMPARE(barred, QString("The account bob expired at 14:04 10/12/2026. An administrator can change that on the "
                                 "User / Admin tab."));
        QCOMPARE(store.TryLogin("idle", "Idle99x", &checked, &why, &barred), -1);
        QCOMPARE(barred, QString("The account idle is inactive. An administrator can change that on the User / Admin "
                                 "tab."));
        QCOMPARE(store.TryLogin("bob", "Wrong99x", &checked, &why, &barred), -1);
        QCOMPARE(barred, QString());
        const QString audit = store.ReadAudit(kNow.date());
        QVERIFY2(audit.contains(QRegularExpression("Login refused: bob \\(.*\\): the account expired at 14:04 10/12/2026\n")),
                 qPrintable(audit));
        QVERIFY(audit.contains(QRegularExpression("Login refused: idle \\(.*\\): the account is inactive\n")));
        QVERIFY(audit.contains(QRegularExpression("Login failed: bob \\(.*\\)\n")));
    }

    // A users file made at the start where there is none: beside an audit trail or a
    // history of names an earlier one left, the entry says so (every account of that file
    // is gone, its given-up names kept); in a folder of its own first start, nothing.
    void aUsersFileMadeBesideATrailIsOnTheRecord_data()
    {
        QTest::addColumn<bool>("trail");
        QTest::addColumn<bool>("history");
        QTest::addColumn<QString>("said");
        QTest::newRow("a first start") << false << false << QString();
        QTest::newRow("beside an audit trail") << true << false << " made anew with the built-in administrator alone: "
                                                                   "there was none, beside an audit trail of 1 days";
        QTest::newRow("beside a trail and a history of names")
            << true << true
            << " made anew with the built-in administrator alone: there was none, beside an audit trail of 1 days and "
               "a history of 1 names given up, kept in it";
    }
    void aUsersFileMadeBesideATrailIsOnTheRecord()
    {
        QFETCH(bool, trail);
        QFETCH(bool, history);
        QFETCH(QString, said);
        QDir(userFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(userFolder()));
        QFile::setPermissions(userFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString day = userFolder() + "/.QuelvoManagerAudit-261209.txt";
        if (trail)
            QVERIFY(write(day, "09/12/26 10:00:00 - User: F L\nLogin\n\n"));
        if (history)
            QVERIFY(write(userFolder() + "/.ua-names.bin",
                          file({Record{"", "Carol Jones", "carol", "", "", "", QDateTime(), QDate(), 0x2000}})));
        CUserAdmin store;
        QCOMPARE(store.activeUsers.size(), 1);
        QCOMPARE(store.formerNames.size(), history ? 1 : 0);
        const QString audit = store.ReadAudit(kNow.date());
        if (said.isEmpty()) {
            QCOMPARE(audit, QString());
            return;
        }
        QCOMPARE(audit, "10/12/26 14:05:09 - User: \nUsers file " + usersFile() + said + "\n\n");
    }

    // A user folder that takes no users file (write-protected): the built-in
    // administrator's login says so, never "wrong password", and so does the record.
    void aFolderThatTakesNoUsersFileIsSaidAtTheLogin()
    {
        QDir(userFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(userFolder()));
        QFile::setPermissions(userFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString noMounts = testkit::privateMounts();
        if (!noMounts.isEmpty())
            QSKIP(qPrintable(noMounts));
        testkit::ReadOnlyFolders readOnly;
        QString why;
        if (!readOnly.protect(userFolder(), &why))
            QSKIP(qPrintable(why));
        CUserAdmin store;
        QVERIFY(store.activeUsers.isEmpty());
        QVERIFY(!QFile::exists(usersFile()));
        bool checked = false;
        QString barred;
        QCOMPARE(store.TryLogin("admin", "", &checked, nullptr, &barred), -1);
        QVERIFY(checked);
        QVERIFY2(barred.startsWith("There is no users file " + usersFile() + ", and it cannot be made there: nobody can "
                                   "log in until it can."),
                 qPrintable(barred));
        QVERIFY2(barred.contains("write-protected"), qPrintable(barred));
    }

    // At one desk (one OS account and computer) a person and whoever guessed there share
    // a name's count: a success there clears only a count that reached no wait (the
    // person's own typing), so that a guesser gains no attempts without a wait from it.
    void aSuccessClearsOnlyACountThatReachedNoWait_data()
    {
        QTest::addColumn<int>("failures");  // before the success
        QTest::addColumn<bool>("cleared");
        QTest::newRow("two typing errors") << 2 << true;
        QTest::newRow("three guesses, a wait reached") << 3 << false;
    }
    void aSuccessClearsOnlyACountThatReachedNoWait()
    {
        QFETCH(int, failures);
        QFETCH(bool, cleared);
        QDir().mkpath(userFolder());
        QVERIFY(write(usersFile(), file({user("admin", "Adm1nOld", 0xC001, "0"), user("bob", "Bob99pass", 0x8002, "1")})));
        CUserAdmin store;
        QDateTime now = kNow;
        bool checked = false;
        for (int i = 0; i < failures; ++i) {
            QCOMPARE(store.TryLogin("bob", "Wrong99x", &checked), -1);
            QVERIFY(checked);
        }
        // The person's right password, once any wait is over.
        const QDateTime wait = store.NextLoginAt("bob");
        if (wait.isValid())
            Clock::pin(now = wait);
        QVERIFY(store.TryLogin("bob", "Bob99pass", &checked) >= 0);
        QVERIFY(checked);
        // The next guess, at once.
        QCOMPARE(store.TryLogin("bob", "Wrong99x", &checked), -1);
        QCOMPARE(checked, cleared);
        Clock::pin(kNow);
    }

    // A user name or full name once given is never given to another account, in this
    // users file's history: a full name given up by a rename, a user name given up by a
    // rename, the names of a user removed for good. The account that had it may take
    // it back. The history is in the file, and every reader of the file reads it.
    void aNameOnceGivenIsNeverGivenToAnother()
    {
        CUserAdmin store;
        for (const QString& name : {QString("carol"), QString("bob")}) {
            QVERIFY(store.CreateUA(name));
            userAdminStruct& r = store.activeUsers.last();
            r.firstName = name == "carol" ? "Carol" : "Bob";
            r.lastName = name == "carol" ? "Jones" : "Brown";
            r.flags = qint16(0x8002);
        }
        QVERIFY(store.SaveUA(usersFile()));
        const int carol = store.IndexOfUserName("carol"), bob = store.IndexOfUserName("bob");
        store.activeUsers[carol].firstName = "Caroline";
        QVERIFY(store.SaveUA(usersFile()));
        CUserAdmin other;
        QCOMPARE(other.GivenBefore({"Carol Jones"}, "bob"), QString("carol"));
        QCOMPARE(other.GivenBefore({"CAROL JONES"}, "carol"), QString());
        // bob takes the full name carol had: refused, nothing stored, the reason said.
        const QByteArray was = read(usersFile());
        store.activeUsers[bob].firstName = "Carol";
        store.activeUsers[bob].lastName = "Jones";
        QVERIFY(!store.SaveUA(usersFile()));
        QCOMPARE(read(usersFile()), was);
        QCOMPARE(SaveFailure::of(usersFile()).systemText,
                 "It is refused: the name Carol Jones of the user bob was given to the user carol before.");
        QCOMPARE(store.activeUsers.at(bob).firstName, QString("Bob"));
        // carol takes it back: hers again, no longer history; the name she gives up is.
        store.activeUsers[carol].firstName = "Carol";
        QVERIFY(store.SaveUA(usersFile()));
        QCOMPARE(store.formerNames.size(), 1);
        QCOMPARE(store.formerNames.first().firstName, QString("Caroline Jones"));
        // A user name given up by a rename stays its account's.
        store.activeUsers[carol].userName = "cj";
        QVERIFY(store.SaveUA(usersFile()));
        QCOMPARE(CUserAdmin().GivenBefore({"Carol"}, "cj"), QString("carol"));
        QVERIFY(store.CreateUA("Carol") == false);
        QCOMPARE(store.IndexOfUserName("Carol"), -1);
        // The names of a user removed for good stay on record.
        userAdminStruct removed = store.activeUsers.takeAt(store.IndexOfUserName("bob"));
        removed.flags = qint16(quint16(removed.flags) | UserAdminFlagDisabled);
        store.disabledUsers.append(removed);
        QVERIFY(store.SaveUA(usersFile()));
        store.disabledUsers.clear();
        QVERIFY(store.SaveUA(usersFile()));
        CUserAdmin after;
        QCOMPARE(after.GivenBefore({"b\u043Eb"}, "eve"), QString("bob"));
        QCOMPARE(after.GivenBefore({"bob brown"}, "eve"), QString("bob"));
        // The user name of an account removed for good is nobody's: a new account of that
        // user name is another person, refused it as every other account is.
        QCOMPARE(after.GivenBefore({"bob"}, "bob"), QString("bob"));
        QCOMPARE(after.GivenBefore({"Bob Brown"}, "bob"), QString());
        QCOMPARE(after.activeUsers.size() + after.disabledUsers.size(), 2);
    }

    // Two user administrations on one folder (two windows, or two computers on the
    // shared folder): each reads the file once, then the other one changes it. Every
    // change stored by either is in the file at the end; a change to a record the
    // other changed since it was read is refused and said, and its lists are read
    // again. No earlier password comes back.
    void twoAdministrationsKeepEachOthersChanges_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("first");   // the change of the one that read the file second
        QTest::addColumn<QString>("second");  // the change of the one open since before
        QTest::addColumn<QString>("refused"); // the user named in the refusal, or none
        for (const bool shared : {false, true}) {
            const QString where = shared ? " (shared folder)" : "";
            QTest::addRow("add / edit%s", qPrintable(where)) << shared << "add carol" << "edit bob" << "";
            QTest::addRow("edit / add%s", qPrintable(where)) << shared << "edit bob" << "add carol" << "";
            QTest::addRow("add / add%s", qPrintable(where)) << shared << "add carol" << "add dave" << "";
            QTest::addRow("password change / edit of another%s", qPrintable(where))
                << shared << "password admin" << "edit bob" << "";
            QTest::addRow("edit / password change of another%s", qPrintable(where))
                << shared << "edit bob" << "password admin" << "";
            QTest::addRow("password change / edit of the same%s", qPrintable(where))
                << shared << "password bob" << "edit bob" << "bob";
            QTest::addRow("edit / password change of the same%s", qPrintable(where))
                << shared << "edit bob" << "password bob" << "bob";
            QTest::addRow("remove / edit%s", qPrintable(where)) << shared << "remove bob" << "edit bob" << "bob";
            QTest::addRow("edit / remove%s", qPrintable(where)) << shared << "edit bob" << "remove bob" << "bob";
            QTest::addRow("remove / remove of another%s", qPrintable(where))
                << shared << "remove bob" << "remove eve" << "";
            QTest::addRow("add / add of the same name%s", qPrintable(where))
                << shared << "add carol" << "add carol" << "carol";
            QTest::addRow("add / add of a name that reads alike%s", qPrintable(where))
                << shared << "add carol" << "add C\u0430rol" << "carol";
        }
    }
    void twoAdministrationsKeepEachOthersChanges()
    {
        QFETCH(bool, shared);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, refused);
        const QString folder = shared ? testkit::home() + "/Remote" : userFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/.ua.bin";
        QVERIFY(write(path, file({user("admin", "Adm1nOld", 0xC001, "0"), user("bob", "Bob1old", 0x8002, "1"),
                                  user("eve", "Eve1old", 0x8002, "2")})));

        CFile settings;
        settingStruct setting;
        settings.LoadSetting(&setting);
        setting.modeRemoteFilePathUA = shared ? 1 : 0;
        setting.filePathUA = shared ? folder : QString();
        settings.SaveSetting(&setting);
        auto resetSettings = qScopeGuard([&] {
            setting.modeRemoteFilePathUA = 0;
            setting.filePathUA.clear();
            settings.SaveSetting(&setting);
        });
        auto open = [] {
            auto app = std::make_unique<CMainApp>(nullptr);
            app->timer1Sec->stop();
            return app;
        };
        // Changes as the user tab makes them: on the lists, then stored.
        auto apply = [](CUserAdmin* ua, const QString& change) {
            const QString name = change.section(' ', 1);
            const int at = ua->SearchForUserName(name);
            if (change.startsWith("add")) {
                // New was clicked before the other window's change; the name is typed now.
                userAdminStruct r = ua->activeUsers.first();
                r.userName = name;
                r.employeeNumber = "9";
                r.firstName = name;
                r.lastName = "Person";
                r.password = testkit::kitHash("Fresh1new");
                r.flags = qint16(0x8002);
                ua->activeUsers.append(r);
            } else if (change.startsWith("edit")) {
                ua->activeUsers[at].firstName = "Edited";
            } else if (change.startsWith("password")) {
                ua->SetPassword(at, "Fresh1new");
            } else if (change.startsWith("remove")) {
                userAdminStruct r = ua->activeUsers.takeAt(at);
                r.flags = qint16(quint16(r.flags) | UserAdminFlagDisabled);
                ua->disabledUsers.append(r);
            }
            return ua->SaveUA(ua->usersFilePath);
        };
        auto holds = [](const CUserAdmin& ua, const QString& change) {
            const QString name = change.section(' ', 1);
            const int at = ua.SearchForUserName(name);
            const bool active = at >= 0 && at < ua.activeUsers.size();
            if (change.startsWith("add"))
                return active && ua.activeUsers.at(at).lastName == "Person";
            if (change.startsWith("edit"))
                return active && ua.activeUsers.at(at).firstName == "Edited";
            if (change.startsWith("password"))
                return active && PasswordHash::verify(ua.activeUsers.at(at).password, "Fresh1new");
            return at >= ua.activeUsers.size();  // removed: among the disabled
        };

        auto windowA = open();
        auto windowB = open();
        QCOMPARE(windowA->userAdmin->usersFilePath, path);
        QVERIFY(apply(windowB->userAdmin, first));
        QCOMPARE(apply(windowA->userAdmin, second), refused.isEmpty());
        QCOMPARE(windowA->userAdmin->changedElsewhere, refused);
        CUserAdmin* a = windowA->userAdmin;
        if (!refused.isEmpty()) {
            // Read again: the window shows the other one's change now.
            QVERIFY(holds(*a, first));
            QVERIFY(!holds(*a, second) || second.startsWith("add"));
        }
        windowA.reset();
        windowB.reset();
        auto later = open();
        const CUserAdmin& stored = *later->userAdmin;
        QVERIFY2(holds(stored, first), qPrintable(first));
        if (refused.isEmpty())
            QVERIFY2(holds(stored, second), qPrintable(second));
        else if (!second.startsWith("add"))
            QVERIFY2(!holds(stored, second), qPrintable(second));
        // A password changed elsewhere is never written back to what it was.
        for (const QString& name : {QString("admin"), QString("bob")}) {
            const int at = stored.SearchForUserName(name);
            const QList<userAdminStruct> all = stored.activeUsers + stored.disabledUsers;
            QVERIFY(at >= 0);
            const QString old = name == "admin" ? "Adm1nOld" : "Bob1old";
            const bool changed = (first == "password " + name) || (second == "password " + name && refused.isEmpty());
            QCOMPARE(PasswordHash::verify(all.at(at).password, old), !changed);
        }
        QCOMPARE(stored.SearchForUserName("eve") < stored.activeUsers.size(),
                 first != "remove eve" && second != "remove eve");
        // Nothing of a draft is left beside the file.
        QCOMPARE(QDir(folder).entryList({"*.ua.bin.*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A kill during a write of the users file or of the settings store leaves its
    // draft (with the password hashes), which carries the program's mark: the next start
    // removes it, and nothing else: not a copy a person made of either file (".backup",
    // ".before", six letters), named as an earlier version named its drafts.
    void draftsOfAnInterruptedWriteGoAtTheNextStart()
    {
        { CUserAdmin created; }
        const QByteArray users = read(usersFile());
        QSettings native(QSettings::NativeFormat, QSettings::UserScope, appinfo::kOrganisation,
                         appinfo::kStoreApplication);
        const QString store = native.fileName();
        const QString storeFolder = QFileInfo(store).absolutePath();
        const QString storeName = QFileInfo(store).fileName();
        QVERIFY(QDir().mkpath(storeFolder));
        const QStringList drafts = {userFolder() + "/" + QFile::decodeName(DoorSteps::draftName(".ua.bin")),
                                    storeFolder + "/" + QFile::decodeName(DoorSteps::draftName(QFile::encodeName(storeName)))};
        const QStringList others = {userFolder() + "/notes.txt", storeFolder + "/other.conf",
                                    userFolder() + "/.ua.bin.backup", userFolder() + "/.ua.bin.before",
                                    userFolder() + "/.ua.bin.aB3xYz", userFolder() + "/..ua.bin.Qw12Er",
                                    storeFolder + "/" + storeName + ".backup",
                                    storeFolder + "/." + storeName + ".Zx98Cv"};
        for (const QString& path : drafts + others)
            QVERIFY(write(path, "hashes"));
        {
            CFile settings;
            settingStruct setting;
            settings.LoadSetting(&setting);
            CUserAdmin started;
            QCOMPARE(started.activeUsers.size(), 1);
        }
        for (const QString& path : drafts)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString& path : others)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(read(usersFile()), users);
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

    // Only a record of the very name "New User" is one not named yet; a name that holds
    // it among other words is a user's, stored as any other.
    void recordsNamedNewUserStayInMemoryOnly()
    {
        CUserAdmin store;
        QVERIFY(store.CreateUA("New User"));
        QVERIFY(store.CreateUA("x New User y"));
        QCOMPARE(store.activeUsers.at(store.IndexOfUserName("x New User y")).employeeNumber, QString("2"));
        QCOMPARE(store.activeUsers.at(store.IndexOfUserName("New User")).employeeNumber, QString("1"));
        CUserAdmin again;
        QCOMPARE(again.activeUsers.size(), 2);
        QCOMPARE(again.IndexOfUserName("New User"), -1);
        QCOMPARE(again.IndexOfUserName("x New User y"), 1);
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

    void failureCountFromTheFileIsBounded_data()
    {
        QTest::addColumn<qint32>("stored");
        QTest::newRow("largest count") << qint32(2147483647);
        QTest::newRow("one below") << qint32(2147483646);
        QTest::newRow("ordinary") << qint32(9);
    }

    // A count another account wrote into the failures file keeps the name's wait: it
    // never wraps round to no wait, however many failures follow.
    void failureCountFromTheFileIsBounded()
    {
        QFETCH(qint32, stored);
        QVERIFY(QDir().mkpath(userFolder()));
        const QString path = userFolder() + "/.login-failures.dat";
        {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            out << qint32(0) << qint64(0) << qint32(1) << QString("bob") << stored
                << qint64(kNow.toMSecsSinceEpoch()) << qint32(0);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        LoginFailures failures(path);
        failures.Load();
        for (int i = 0; i < 3; ++i)
            failures.Failed("bob");
        QVERIFY(failures.OfKey("bob").failures >= 9);
        QCOMPARE(LoginFailures::DelaySeconds(failures.OfKey("bob").failures), 60);
        QCOMPARE(failures.NextAttemptAt("bob"), kNow.addSecs(60));
        // Stored and read again: the same wait.
        QVERIFY(failures.Save(kOwnerOnly));
        LoginFailures again(path);
        again.Load();
        QCOMPARE(again.NextAttemptAt("bob"), kNow.addSecs(60));
    }
};

BRELVANA_TEST(TestUserStore)
#include "tst_userstore.moc"
