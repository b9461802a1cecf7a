// Users files of every shape an administrator may meet, each at the start, at the login
// and through a backup and its restore: the start takes a file only where an
// administrator can log in with it, and otherwise says why and how to put a backup in
// its place; what the start takes a restore takes, naming its breaks; a restore keeps
// the names of the accounts it removes or renames; an entry names its user told apart
// from every other; the tab keeps an administrator for as long as anyone can log in.
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "filedialogdriver.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "passwordhash.h"
#include "programend.h"
#include "ui_mainwindow.h"
#include "../useradmin/usersfixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <ctime>
#include <memory>

using usersfixture::Record;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }
QString auditFile(const QDate& day = kNow.date())
{
    return userFolder() + "/.QuelvoManagerAudit-" + day.toString("yyMMdd") + ".txt";
}
QString readText(const QString& path) { return QString::fromUtf8(usersfixture::read(path)); }

Record admin(const QDateTime& expiry = kNow.addYears(10), quint16 flags = 0xC001)
{
    return {"admin", "F", "L", testkit::kitHash(testkit::kAdminPassword), "", "0", expiry, kNow.date().addDays(100), flags};
}
Record account(const QString& name, const QString& first, const QString& last, quint16 flags, const QString& number,
               const QDateTime& expiry = kNow.addYears(5))
{
    return {name, first, last, testkit::kitHash("Pass99x"), "", number, expiry, kNow.date().addDays(100), flags};
}

// Turns the local time zone to zone (empty: the kit's UTC) for the program and Qt.
void setZone(const QByteArray& zone)
{
    qputenv("TZ", zone.isEmpty() ? QByteArray("UTC") : zone);
    tzset();
}

void type(QDialog* d, const char* field, const QString& text)
{
    QLineEdit* edit = d->findChild<QLineEdit*>(QString::fromLatin1(field));
    edit->setText(text);
    emit edit->editingFinished();
}

ModalDriver::Action login(const QString& name, const QString& password, QString* shown = nullptr)
{
    return [name, password, shown](QDialog* d) {
        if (shown)
            *shown = d->findChild<QLabel*>("m_labelMessage")->isVisibleTo(d)
                ? d->findChild<QLabel*>("m_labelMessage")->text()
                : QString();
        type(d, "m_lineEditUserName", name);
        type(d, "m_lineEditPassword", password);
        d->accept();
    };
}

// The messages of the entries of a day, and their header lines, in order.
QStringList messagesOf(const QString& text, QStringList* headers = nullptr)
{
    QStringList lines = text.split('\n');
    QStringList messages;
    for (int i = 0; i + 1 < lines.size(); i += 3) {
        if (headers)
            *headers << lines.at(i);
        messages << lines.at(i + 1);
    }
    return messages;
}

// The program's end asked for by a box ended no loop of the test: its loop runs once,
// so that none is left asked for the next one.
void runOutTheEnd()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
}  // namespace

Q_DECLARE_METATYPE(QList<usersfixture::Record>)

class TestAdministrators : public QObject
{
    Q_OBJECT

    void writeUsers(const QList<Record>& records)
    {
        QDir(userFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(userFolder()));
        QFile::setPermissions(userFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(usersfixture::write(usersFile(), usersfixture::file(records)));
        QFile::setPermissions(usersFile(), QFile::ReadOwner | QFile::WriteOwner);
    }

private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
    }
    void cleanup()
    {
        setZone(QByteArray());
        testkit::LoginDriver::instance()->setEnabled(true);
        testkit::LoginDriver::instance()->setUser();
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // Each shape of users file at the start: refused, with why and the way out, where no
    // administrator can log in with it (taking the way out, with a backup's users file,
    // lets the administrator in); otherwise read, the administrator logs in (told what an
    // older version let through), backs it up and restores that backup, whose record names
    // the same breaks.
    void usersFilesAtTheStartTheLoginAndARestore_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("refused");    // why the start refuses it; empty: taken
        QTest::addColumn<QStringList>("breaks");  // what the administrator is told at the login
        const QDateTime past = kNow.addSecs(-60);
        // No administrator who can log in.
        QTest::newRow("the only administrator expired")
            << QList<Record>{admin(past)} << QByteArray() << kNow
            << "no administrator can log in with it (the administrator admin expired at 14:04 10/12/2026)" << QStringList();
        QTest::newRow("an expired administrator beside an active bob")
            << QList<Record>{admin(past), account("bob", "Bob", "Brown", 0x8002, "1")} << QByteArray() << kNow
            << "no administrator can log in with it (the administrator admin expired at 14:04 10/12/2026)" << QStringList();
        Record root = account("root", "Ro", "Ot", 0x8001, "2", past);
        QTest::newRow("one administrator inactive and the other expired")
            << QList<Record>{admin(kNow.addYears(10), 0x4001), root} << QByteArray() << kNow
            << "no administrator can log in with it (the administrator admin is inactive; the administrator root "
               "expired at 14:04 10/12/2026)"
            << QStringList();
        Record bare = account("root", "Ro", "Ot", 0x8001, "2");
        bare.password.clear();
        QTest::newRow("the administrator removed and the other without a password")
            << QList<Record>{admin(kNow.addYears(10), 0xE001), bare} << QByteArray() << kNow
            << "no administrator can log in with it (the administrator root has no password the login can check)"
            << QStringList();
        // What an older version let through: read, said, backed up and restored.
        const QString persian = QString::fromUtf8("\u0641\u0627\u0637\u0645\u0647\u200c\u0632\u0647\u0631\u0627");
        QTest::newRow("a Persian name with its zero-width non-joiner")
            << QList<Record>{admin(), account("zahra", persian, "Ahmadi", 0x8002, "1")} << QByteArray() << kNow
            << QString() << QStringList();
        QTest::newRow("a Devanagari conjunct with its zero-width joiner")
            << QList<Record>{admin(), account("ksha", QString::fromUtf8("\u0915\u094d\u200d\u0937a"), "Rao", 0x8002, "1")}
            << QByteArray() << kNow << QString() << QStringList();
        const QString latin = QString::fromUtf8("Ali\u200cce");
        QTest::newRow("a zero-width non-joiner between Latin letters")
            << QList<Record>{admin(), account("alice", latin, "Smith", 0x8002, "1")} << QByteArray() << kNow << QString()
            << QStringList{"the name " + CUserAdmin::AuditSafe(latin + " Smith") +
                           " of the user alice holds a character that does not show (U+200C)"};
        const QString hyphen = QString::fromUtf8("An\u00adna");
        QTest::newRow("a soft hyphen")
            << QList<Record>{admin(), account("anna", hyphen, "Berg", 0x8002, "1")} << QByteArray() << kNow << QString()
            << QStringList{QString::fromUtf8("the name An\u27e8U+00AD\u27e9na Berg of the user anna holds a character "
                                             "that does not show (U+00AD)")};
        const QString mark = QString::fromUtf8("\u200eLee");
        QTest::newRow("a left-to-right mark")
            << QList<Record>{admin(), account("lee", mark, "Chan", 0x8002, "1")} << QByteArray() << kNow << QString()
            << QStringList{"the name " + CUserAdmin::AuditSafe(mark + " Chan") +
                           " of the user lee holds a character that does not show (U+200E)"};
        QTest::newRow("two full names alike")
            << QList<Record>{admin(), account("jsmith", "John", "Smith", 0x8002, "1"),
                             account("jsmithadm", "John", "Smith", 0x8001, "2")}
            << QByteArray() << kNow << QString()
            << QStringList{"the name John Smith of the user jsmithadm reads as the name John Smith of the user jsmith"};
        QTest::newRow("bob and Bob")
            << QList<Record>{admin(), account("bob", "Bob", "Brown", 0x8002, "1"),
                             account("Bob", "Robert", "Brown", 0x8002, "2")}
            << QByteArray() << kNow << QString()
            << QStringList{"the name Bob of the user Bob reads as the name bob of the user bob"};
        const QString selector = QString::fromUtf8("bob\uFE0F");
        QTest::newRow("bob with a variation selector beside bob")
            << QList<Record>{admin(), account("bob", "", "", 0x8002, "1"), account(selector, "", "", 0x8002, "2")}
            << QByteArray() << kNow << QString()
            << QStringList{"the name " + CUserAdmin::AuditSafe(selector) + " of the user " +
                               CUserAdmin::AuditSafe(selector) + " holds a character that does not show (U+FE0F)",
                           "the name " + CUserAdmin::AuditSafe(selector) + " of the user " +
                               CUserAdmin::AuditSafe(selector) + " reads as the name bob of the user bob"};
        QTest::newRow("two removed temp accounts")
            << QList<Record>{admin(), account("temp", "", "", 0x2002, "1"), account("temp", "", "", 0x2002, "2")}
            << QByteArray() << kNow << QString() << QStringList{"the user name temp is held by two accounts"};
        Record nameless = account("", "Mallory", "x", 0x8001, "");
        QTest::newRow("a record without a user name holding a password and rights")
            << QList<Record>{admin(), nameless} << QByteArray() << kNow << QString()
            << QStringList{"record 2 of the file has no user name yet holds a password, rights, an active account"};
        Record clear = account("bob", "Bob", "Brown", 0x8002, "1");
        clear.password = "Pass99x";
        QTest::newRow("clear passwords of an older version") << QList<Record>{admin(), clear} << QByteArray() << kNow
                                                             << QString() << QStringList();
        // 2027-03-28 02:30 is skipped in Berlin: read as the instant it names (03:30).
        const QDateTime gap(QDate(2027, 3, 28), QTime(2, 30));
        const QDateTime winter(QDate(2027, 1, 10), QTime(12, 0));
        QTest::newRow("an expiry in a daylight-saving gap")
            << QList<Record>{admin(gap), account("bob", "Bob", "Brown", 0x8002, "1", gap)} << QByteArray("Europe/Berlin")
            << winter << QString() << QStringList();
    }
    void usersFilesAtTheStartTheLoginAndARestore()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, refused);
        QFETCH(QStringList, breaks);
        setZone(zone);
        Clock::pin(now);
        writeUsers(records);
        const QByteArray bytes = usersfixture::read(usersFile());
        MessageBoxDriver boxes;
        if (!refused.isEmpty()) {
            {
                MainWindow window;
                QTRY_COMPARE(boxes.texts.size(), 1);
                const QString file = usersFile();
                const QString text = boxes.texts.first();
                QVERIFY2(text.startsWith("The users file " + file + " is not taken. It is left as it is and the "
                                         "program ends.\nIt is refused: " + refused + ".\n\n"),
                         qPrintable(text));
                // The way out, with the commands that take it.
                QVERIFY2(text.contains("\n\nmv '" + file + "' '" + file + ".refused'\ncp '<backup folder>/ua.bin' '" +
                                       file + "'\n\n"),
                         qPrintable(text));
                QCOMPARE(boxes.formats.first(), Qt::PlainText);
                QCOMPARE(window.App()->userAdmin->loggedUser, -1);
                QVERIFY(!window.isVisible());
                QCOMPARE(usersfixture::read(usersFile()), bytes);
                QCOMPARE(ProgramEnd::Reason(), "the users file " + file + " cannot be read (said in a box)");
                runOutTheEnd();
            }
            // Taken as said: the file moved aside, a backup's "ua.bin" copied in its place.
            const QString backup = testkit::root() + "/backup";
            QDir(backup).removeRecursively();
            QVERIFY(QDir().mkpath(backup));
            QVERIFY(usersfixture::write(backup + "/ua.bin", usersfixture::file({admin(), account("bob", "Bob", "Brown", 0x8002, "1")})));
            QVERIFY(QFile::rename(usersFile(), usersFile() + ".refused"));
            QVERIFY(QFile::copy(backup + "/ua.bin", usersFile()));
            boxes.clear();
            MainWindow window;
            QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("admin"));
            QVERIFY(window.isVisible());
            QCOMPARE(boxes.texts, QStringList());
            QCOMPARE(usersfixture::read(usersFile() + ".refused"), bytes);
            return;
        }
        auto window = std::make_unique<MainWindow>();
        window->App()->timer1Sec->stop();
        CUserAdmin* ua = window->App()->userAdmin;
        QCOMPARE(ua->LoggedUserName(), QString("admin"));
        QVERIFY(window->isVisible());
        if (breaks.isEmpty()) {
            QCOMPARE(boxes.texts, QStringList());
        } else {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().endsWith("\n\n" + breaks.join('\n')), qPrintable(boxes.texts.first()));
        }
        if (!zone.isEmpty()) {
            // The instant the skipped time names, for the administrator and for bob.
            const QDateTime instant = QDateTime(QDate(2027, 3, 28), QTime(3, 30));
            QCOMPARE(ua->activeUsers.at(ua->IndexOfUserName("bob")).accountExpiry, instant);
            QCOMPARE(ua->activeUsers.at(0).accountExpiry.toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
            QCOMPARE(instant.toUTC(), QDateTime(QDate(2027, 3, 28), QTime(1, 30), Qt::UTC));
            QVERIFY(CUserAdmin::CanLogInNow(ua->activeUsers.at(0), ua->activeUsers.at(0).flags,
                                            ua->activeUsers.at(0).accountExpiry));
        }
        // A backup of the file as the start took it, restored by the same program.
        const QString backup = testkit::root() + "/backup";
        QDir(backup).removeRecursively();
        QVERIFY(QDir().mkpath(backup));
        FileDialogDriver folders;
        boxes.clear();
        folders.answer(backup);
        window->Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("Backup done."), qPrintable(boxes.texts.first()));
        const QByteArray backedUp = usersfixture::read(backup + "/ua.bin");
        boxes.clear();
        folders.answer(backup);
        window->Form()->m_actionUserAdminRestore->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith("Restore done."), qPrintable(boxes.texts.first()));
        const QString audit = readText(auditFile(now.date()));
        const QString said = ".ua.bin holds accounts that break the rules of this version, said to the administrator "
                             "at each login: " + CUserAdmin::AuditSafe(breaks.join("; "));
        QCOMPARE(audit.count(said), breaks.isEmpty() ? 0 : 2);
        QCOMPARE(usersfixture::read(usersFile()), backedUp);
        window.reset();
        // The next start reads it as before: the administrator logs in again.
        boxes.clear();
        MainWindow again;
        QCOMPARE(again.App()->userAdmin->LoggedUserName(), QString("admin"));
        QCOMPARE(boxes.texts.size(), breaks.isEmpty() ? 0 : 1);
    }

    // The right password of an account that may not log in now is told as such, to the
    // person and on the record; a wrong one says nothing of the account. Where no
    // administrator is left who can log in, the way out is said too.
    void loginSaysAnAccountIsInactiveOrExpired_data()
    {
        QTest::addColumn<quint16>("flags");
        QTest::addColumn<QDateTime>("expiry");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("entry");
        const QDateTime past = kNow.addSecs(-3600);
        QTest::newRow("expired") << quint16(0x8002) << past << "Pass99x"
                                 << "The account bob expired at 13:05 10/12/2026. An administrator can change that on "
                                    "the User / Admin tab."
                                 << "Login refused: bob (%1): the account expired at 13:05 10/12/2026";
        QTest::newRow("inactive") << quint16(0x0002) << kNow.addYears(1) << "Pass99x"
                                  << "The account bob is inactive. An administrator can change that on the User / "
                                     "Admin tab."
                                  << "Login refused: bob (%1): the account is inactive";
        QTest::newRow("expired, a wrong password") << quint16(0x8002) << past << "Wrong99x"
                                                   << "Unknown user name or wrong password."
                                                   << "Login failed: bob (%1)";
    }
    void loginSaysAnAccountIsInactiveOrExpired()
    {
        QFETCH(quint16, flags);
        QFETCH(QDateTime, expiry);
        QFETCH(QString, password);
        QFETCH(QString, shown);
        QFETCH(QString, entry);
        writeUsers({admin(), account("bob", "Bob", "Brown", flags, "1", expiry)});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QString said;
        driver.add(login("bob", password));
        driver.add(login("admin", testkit::kAdminPassword, &said));
        MainWindow window;
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("admin"));
        QCOMPARE(said, shown);
        const QStringList messages = messagesOf(readText(auditFile()));
        const QStringList around = entry.split("%1");
        const QRegularExpression pattern("^" + QRegularExpression::escape(around.first()) + ".*" +
                                      QRegularExpression::escape(around.last()) + "$");
        QVERIFY2(!messages.filter(pattern).isEmpty(), qPrintable(messages.join('\n')));
    }

    // The last administrator expires while the program runs: the login after says so,
    // and that the next start says the way out.
    void theLastAdministratorExpiredWhileTheProgramRan()
    {
        writeUsers({admin(kNow.addSecs(3600)), account("bob", "Bob", "Brown", 0x8002, "1")});
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("admin"));
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QString said;
        driver.add(login("admin", testkit::kAdminPassword));
        driver.add([&said](QDialog* d) {
            said = d->findChild<QLabel*>("m_labelMessage")->text();
            d->reject();
        });
        Clock::pin(kNow.addSecs(7200));
        window.Form()->m_actionUserAdminLogout->trigger();
        window.ServeLogoutRequest();
        QCOMPARE(said, QString("The account admin expired at 15:05 10/12/2026. An administrator can change that on the "
                               "User / Admin tab.\nNo administrator can log in with the users file now: end the "
                               "program; its next start says how to put a backup's users file in place."));
        runOutTheEnd();
    }

    // The tab refuses a change after which no administrator could log in while another
    // account still can: an expiry brought forward on the last administrator who outlasts
    // the others, whether on itself or on another, and says until when who could log in.
    void tabRefusesAnExpiryThatLeavesNoAdministrator_data()
    {
        QTest::addColumn<QDateTime>("adminExpiry");
        QTest::addColumn<bool>("adminActive");
        QTest::addColumn<QDateTime>("rootExpiry");  // the second administrator's
        QTest::addColumn<bool>("bob");              // an active viewer expiring in five years
        QTest::addColumn<QString>("who");           // whose expiry is set
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("refusal");       // empty: stored
        const QDateTime tomorrow = kNow.addDays(1), later = kNow.addYears(10);
        QTest::newRow("admin's own expiry tomorrow, root stays")
            << later << true << later << true << "admin" << tomorrow << QString();
        QTest::newRow("then root's the day after, bob outlasting both")
            << tomorrow << true << later << true << "root" << kNow.addDays(2)
            << "No administrator could log in after 14:05 12/12/2026, while the user bob can until 14:05 10/12/2031: "
               "the change is not stored.";
        QTest::newRow("then root's the day after, nobody else")
            << tomorrow << true << later << false << "root" << kNow.addDays(2) << QString();
        QTest::newRow("admin's brought to two years, root ending in one, bob in five")
            << later << true << kNow.addYears(1) << true << "admin" << kNow.addYears(2)
            << "No administrator could log in after 14:05 10/12/2028, while the user bob can until 14:05 10/12/2031: "
               "the change is not stored.";
        QTest::newRow("root's own a year ahead, admin inactive")
            << later << false << later << true << "root" << kNow.addYears(1)
            << "No active administrator would be left: the change is not stored.";
        QTest::newRow("bob's put past every administrator's")
            << later << true << later << true << "bob" << kNow.addYears(20) << QString();
    }
    void tabRefusesAnExpiryThatLeavesNoAdministrator()
    {
        QFETCH(QDateTime, adminExpiry);
        QFETCH(bool, adminActive);
        QFETCH(QDateTime, rootExpiry);
        QFETCH(bool, bob);
        QFETCH(QString, who);
        QFETCH(QDateTime, to);
        QFETCH(QString, refusal);
        QList<Record> records{admin(adminExpiry, adminActive ? 0xC001 : 0x4001),
                              account("root", "Ro", "Ot", 0x8001, "2", rootExpiry)};
        if (bob)
            records << account("bob", "Bob", "Brown", 0x8002, "1");
        writeUsers(records);
        if (!adminActive)
            testkit::LoginDriver::instance()->setUser("root", "Pass99x");
        MainWindow window;
        window.App()->timer1Sec->stop();
        CUserAdmin* ua = window.App()->userAdmin;
        QVERIFY(ua->loggedUser != -1);
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        window.Form()->m_listWidgetUserAdminList->setCurrentRow(ua->IndexOfUserName(who));
        const QByteArray before = usersfixture::read(usersFile());
        MessageBoxDriver boxes;
        window.Form()->m_dateTimeEditUserAdminPassExp->setDateTime(to);
        if (refusal.isEmpty()) {
            QCOMPARE(boxes.texts, QStringList());
            CUserAdmin reread;
            QCOMPARE(reread.activeUsers.at(reread.IndexOfUserName(who)).accountExpiry, to);
            QVERIFY(readText(auditFile()).contains("User: " + who + " Change expiration date: "));
            return;
        }
        QCOMPARE(boxes.texts, QStringList{refusal});
        QCOMPARE(usersfixture::read(usersFile()), before);
        QVERIFY(!readText(auditFile()).contains("Change expiration date: "));
    }

    // A restore that removes an account, renames one or keeps one whose name acted: the
    // names the removed or renamed account gave up stay given, said in the record with
    // what changed, before and after; each name is then refused to a new account.
    void restoreKeepsTheNamesItRemovesOrRenames_data()
    {
        QTest::addColumn<QString>("after");      // what happens to carol after the backup
        QTest::addColumn<QString>("record");     // a part of the restore's record
        QTest::addColumn<QStringList>("names");  // then refused to a new account, as user name, first and last name
        QTest::newRow("removing carol, added after the backup")
            << "added" << "account removed: carol; its names kept given up: \"carol\", \"Carol Jones\""
            << QStringList{"carol", "", "", "dave", "Carol", "Jones"};
        QTest::newRow("renaming carol back to the name she had")
            << "renamed" << "account changed: carol (first name \"Caroline\" -> \"Carol\"); its names kept given up: "
                            "\"Caroline Jones\""
            << QStringList{"dave", "Caroline", "Jones"};
        QTest::newRow("keeping carol") << "kept" << "no account changed" << QStringList{"carol", "", "", "dave", "Carol", "Jones"};
    }
    void restoreKeepsTheNamesItRemovesOrRenames()
    {
        QFETCH(QString, after);
        QFETCH(QString, record);
        QFETCH(QStringList, names);
        QList<Record> records{admin(), account("bob", "Bob", "Brown", 0x8002, "1")};
        if (after != "added")
            records << account("carol", "Carol", "Jones", 0x8002, "2");
        writeUsers(records);
        const QString backup = testkit::root() + "/backup";
        QDir(backup).removeRecursively();
        QVERIFY(QDir().mkpath(backup));
        {
            MainWindow window;
            window.App()->timer1Sec->stop();
            CUserAdmin* ua = window.App()->userAdmin;
            FileDialogDriver folders;
            MessageBoxDriver boxes;
            folders.answer(backup);
            window.Form()->m_actionUserAdminBackup->trigger();
            QCOMPARE(boxes.texts.size(), 1);
            if (after == "added") {
                userAdminStruct carol;
                carol.userName = "carol";
                carol.firstName = "Carol";
                carol.lastName = "Jones";
                carol.password = testkit::kitHash("Pass99x");
                carol.employeeNumber = "2";
                carol.accountExpiry = kNow.addYears(5);
                carol.passwordRenewal = kNow.date().addDays(100);
                carol.flags = qint16(0x8002);
                ua->activeUsers.append(carol);
                QVERIFY(ua->SaveUA(ua->usersFilePath));
            } else if (after == "renamed") {
                ua->activeUsers[ua->IndexOfUserName("carol")].firstName = "Caroline";
                QVERIFY(ua->SaveUA(ua->usersFilePath));
            }
            // carol acts under her name.
            ua->AddMessageInAuditTrailBy(after == "renamed" ? "Caroline Jones" : "Carol Jones",
                                         "Message: deleted a recording");
            boxes.clear();
            folders.answer(backup);
            window.Form()->m_actionUserAdminRestore->trigger();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().startsWith("Restore done."), qPrintable(boxes.texts.first()));
        }
        const QString audit = readText(auditFile());
        QVERIFY2(audit.contains(record), qPrintable(audit.right(1500)));
        // The next start: each name refused to a new account on the tab, the reason said.
        MainWindow window;
        window.App()->timer1Sec->stop();
        Ui::MainWindow* ui = window.Form();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        for (int i = 0; i + 2 < names.size(); i += 3) {
            MessageBoxDriver boxes;
            // New is offered on a whole record's row.
            ui->m_listWidgetUserAdminList->setCurrentRow(0);
            ui->m_pushButtonUserAdminNew->click();
            QLineEdit* user = ui->m_lineEditUserAdminUserName;

            user->setText(names.at(i));
            emit user->editingFinished();
            if (names.at(i + 1).isEmpty()) {
                QTRY_COMPARE(boxes.texts.size(), 1);
                QVERIFY2(boxes.texts.first() == "This user name is taken: " + names.at(i)
                             || boxes.texts.first() == "The name " + names.at(i) + " reads as that of the user "
                                                           + names.at(i) + ": the change is not stored.",
                         qPrintable(boxes.texts.first()));
                QCOMPARE(CUserAdmin().IndexOfUserName(names.at(i)) == -1, after != "kept");
                ui->m_pushButtonUserAdminRemove->click();
                continue;
            }
            QCOMPARE(boxes.texts, QStringList());
            // The last name alone is nobody's; with the first name it is the full name given up.
            ui->m_lineEditUserAdminLastName->setText(names.at(i + 2));
            emit ui->m_lineEditUserAdminLastName->editingFinished();
            QCOMPARE(boxes.texts, QStringList());
            ui->m_lineEditUserAdminFirstName->setText(names.at(i + 1));
            emit ui->m_lineEditUserAdminFirstName->editingFinished();
            QTRY_VERIFY2(boxes.texts.size() == 1, qPrintable(boxes.texts.join(" || ")));
            QCOMPARE(boxes.texts.first(), "The name " + names.at(i + 1) + " " + names.at(i + 2) +
                                              " reads as that of the user carol: the change is not stored.");
            CUserAdmin stored;
            QCOMPARE(stored.activeUsers.at(stored.IndexOfUserName(names.at(i))).firstName, QString());
        }
    }

    // Two accounts that read alike each log in and act: every entry names its user told
    // apart from the other, the user name quoted beside the full name (or for it).
    void entriesTellAlikeAccountsApart_data()
    {
        QTest::addColumn<QList<Record>>("pair");
        QTest::addColumn<QStringList>("who");  // the header's user of each, in turn
        QTest::newRow("one full name given twice")
            << QList<Record>{account("jsmith", "John", "Smith", 0x8002, "1"), account("jsmithadm", "John", "Smith", 0x8003, "2")}
            << QStringList{"John Smith (user name \"jsmith\")", "John Smith (user name \"jsmithadm\")"};
        QTest::newRow("user names that differ by a blank")
            << QList<Record>{account("bob", "", "", 0x8002, "1"), account("bob ", "", "", 0x8002, "2")}
            << QStringList{"\"bob\"", "\"bob \""};
        QTest::newRow("user names that differ by case")
            << QList<Record>{account("bob", "", "", 0x8002, "1"), account("Bob", "", "", 0x8002, "2")}
            << QStringList{"\"bob\"", "\"Bob\""};
    }
    void entriesTellAlikeAccountsApart()
    {
        QFETCH(QList<Record>, pair);
        QFETCH(QStringList, who);
        writeUsers(QList<Record>{admin()} + pair);
        // An administrator among them is told of the names alike at the login.
        MessageBoxDriver boxes;
        for (int i = 0; i < pair.size(); ++i) {
            testkit::LoginDriver::instance()->setUser(pair.at(i).userName, "Pass99x");
            MainWindow window;
            window.App()->timer1Sec->stop();
            QCOMPARE(window.App()->userAdmin->LoggedUserName(), pair.at(i).userName);
            window.App()->userAdmin->AddMessageInAuditTrail("Message: acted " + QString::number(i));
        }
        QStringList headers;
        const QStringList messages = messagesOf(readText(auditFile()), &headers);
        for (int i = 0; i < pair.size(); ++i) {
            const int at = messages.indexOf("Message: acted " + QString::number(i));
            QVERIFY(at >= 0);
            QCOMPARE(headers.at(at), "10/12/26 14:05:09 - User: " + who.at(i));
        }
    }
};

BRELVANA_TEST(TestAdministrators)
#include "tst_administrators.moc"
