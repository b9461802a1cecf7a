#include "brelvanatest.h"
#include "clock.h"
#include "kitusers.h"
#include "filedialogdriver.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "savefailure.h"
#include "lockholder.h"
#include "logindriver.h"
#include "loginfailures.h"
#include "loginorigin.h"
#include "loggervolume.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "passwordhash.h"
#include "programend.h"
#include "refusedwrites.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QDropEvent>
#include <QMimeData>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString auditFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Types into a field as a person does: the text edited, then its editing finished.
void type(QDialog* d, const char* field, const QString& text)
{
    QLineEdit* edit = d->findChild<QLineEdit*>(QString::fromLatin1(field));
    edit->setText(text);
    emit edit->textEdited(text);
    emit edit->editingFinished();
}

ModalDriver::Action login(const QString& name, const QString& password)
{
    return [name, password](QDialog* d) {
        if (!d->inherits("CUserAdminPass")) {
            qWarning("expected the login dialog, met %s", d->metaObject()->className());
            d->reject();
            return;
        }
        type(d, "m_lineEditUserName", name);
        type(d, "m_lineEditPassword", password);
        d->accept();
    };
}

// Types the passwords; OK when it is enabled and asked for, Cancel otherwise. Whether
// OK was enabled goes to okEnabled.
ModalDriver::Action newPassword(const QString& old, const QString& fresh, bool ok = true, bool* okEnabled = nullptr)
{
    return [old, fresh, ok, okEnabled](QDialog* d) {
        if (!d->inherits("CUserAdminNewPass")) {
            qWarning("expected the new-password dialog, met %s", d->metaObject()->className());
            d->reject();
            return;
        }
        type(d, "m_lineEditOldPassword", old);
        type(d, "m_lineEditNewPassword", fresh);
        type(d, "m_lineEditNewPassword_2", fresh);
        auto* box = d->findChild<QDialogButtonBox*>();
        if (okEnabled)
            *okEnabled = box->button(QDialogButtonBox::Ok)->isEnabled();
        if (ok && box->button(QDialogButtonBox::Ok)->isEnabled())
            d->accept();
        else
            d->reject();
    };
}

// The messages of an audit text, each entry being a header line, one message line
// and an empty line; a text of another shape gives what was found where.
QStringList entries(const QString& text)
{
    static const QRegularExpression header(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d - User: "));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || !lines.takeLast().isEmpty() || lines.size() % 3 != 0)
        return {"not whole entries: " + text};
    QStringList messages;
    for (int i = 0; i < lines.size(); i += 3) {
        if (!header.match(lines.at(i)).hasMatch() || header.match(lines.at(i + 1)).hasMatch() || !lines.at(i + 2).isEmpty())
            return {QString("entry %1 malformed: ").arg(i / 3) + text};
        messages << lines.at(i + 1);
    }
    return messages;
}

// A multi-sensor LCD logger with two readings where the poll looks.
bool layOutLogger(const QString& serial)
{
    LoggerVolume::Params p;
    p.model = "v7LcdMuH";
    p.serial = serial;
    p.temperatures = {20.5, 21.0};
    p.humidities = {40.0, 41.0};
    return !LoggerVolume::layOut(testkit::volumes(), p).isEmpty();
}

// Users of the login tests, written through the store itself.
void writeUsers(const QList<QPair<QString, quint16>>& users)
{
    QDir(userFolder()).removeRecursively();
    CUserAdmin store;
    store.activeUsers[0].firstName = "F";
    store.activeUsers[0].lastName = "L";
    store.activeUsers[0].password = testkit::kitHash(testkit::kAdminPassword);
    store.activeUsers[0].passwordRenewal = kNow.date().addDays(100);
    for (const auto& u : users) {
        store.CreateUA(u.first);
        userAdminStruct& r = store.activeUsers.last();
        r.firstName = "J";
        // No two users read alike: the first is J Doe, the others J Doe and a letter.
        r.lastName = "Doe" + (u == users.first() ? QString() : QString(QChar('A' + users.indexOf(u))));
        r.flags = qint16(u.second);
        r.passwordRenewal = kNow.date().addDays(100);
        r.password = testkit::kitHash("Pass99x");
        if (u.second & UserAdminFlagDisabled)
            store.disabledUsers.append(store.activeUsers.takeLast());
    }
    QVERIFY2(store.SaveUA(store.usersFilePath), qPrintable(SaveFailure::of(store.usersFilePath).systemText));
}
}  // namespace

// The login before the window shows, the rights it gives and the logout cycle.
class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
    }
    void cleanup()
    {
        testkit::LoginDriver::instance()->setEnabled(true);
        Clock::unpin();
    }

    void firstStartSetsTheAdministratorPassword()
    {
        QDir(userFolder()).removeRecursively();
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        // The fresh administrator has no password: it must set one; Cancel goes back
        // to the login, and a password the rule refuses cannot be confirmed.
        bool weakTaken = true, goodTaken = false;
        driver.add(login("admin", ""));
        driver.add(newPassword("", "Abc123x", false));
        driver.add(login("admin", "Abc123x"));
        driver.add(login("admin", ""));
        driver.add(newPassword("", "abcdef1", true, &weakTaken));
        driver.add(login("admin", ""));
        driver.add(newPassword("", "Abc123x", true, &goodTaken));
        MainWindow window;
        QCOMPARE(driver.seen, QStringList({"CUserAdminPass", "CUserAdminNewPass", "CUserAdminPass", "CUserAdminPass",
                                           "CUserAdminNewPass", "CUserAdminPass", "CUserAdminNewPass"}));
        QVERIFY(!weakTaken);
        QVERIFY(goodTaken);
        QCOMPARE(window.windowTitle(), QString("Brelvana Manager 1.26.01 User: admin (#0)"));
        QVERIFY(window.isVisible());
        QVERIFY(window.Form()->m_tabWidget->isTabEnabled(window.Form()->m_tabWidget->indexOf(window.Form()->m_tabUserAdmin)));
        CUserAdmin reread;
        QCOMPARE(reread.CheckUserAdminAccess("admin", "Abc123x"), 0);
        QCOMPARE(reread.activeUsers.first().passwordRenewal, kNow.date().addDays(365));
        // The renewal is written before the login completes, names who renewed and says what
        // the users file holds after it (the password and its renewal day).
        QVERIFY2(readText(auditFile()).endsWith("10/12/26 14:05:09 - User: admin\nUser: admin Change password: **** --> ****; "
                                                "Change password duration: 365 days (renewal none-->10/12/2027)\n\n"
                                                "10/12/26 14:05:09 - User: admin\nLogin\n\n"),
                 qPrintable(readText(auditFile())));
        // The view catches up once its tab is in front.
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        QCOMPARE(window.Form()->m_plainTextEditUserAdminAudit->toPlainText(), readText(auditFile()));
    }

    // A users file that breaks a rule of the accounts (one user name twice, here the
    // first with the administrator's right) is not taken: the box before any login says
    // what it breaks, and the program ends with the file as it was.
    void aUsersFileBreakingTheRulesIsSaidWithItsReason()
    {
        writeUsers({{"jdoe", 0x8002}});
        QList<userAdminStruct> active, disabled;
        QVERIFY(CUserAdmin::ReadUsersFile(usersFile(), &active, &disabled));
        userAdminStruct second = active.last();
        second.flags = qint16(0x8001);
        active.prepend(second);
        const QByteArray bytes = CUserAdmin::UsersFileBytes(active, disabled);
        QFile f(usersFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
        f.close();
        MessageBoxDriver boxes;
        MainWindow window;
        QTRY_COMPARE(boxes.texts.size(), 1);
        const QString file = usersFile();
        QCOMPARE(boxes.texts.first(), "The users file " + file +
                                          " is not taken. It is left as it is and the program ends.\n"
                                          "It is refused: the user name jdoe is held by two accounts.\n\n"
                                          "To start again, put the users file of a backup in its place by hand: move "
                                          "this file aside (keep it for whoever looks into it) and copy the file "
                                          "\"ua.bin\" of a backup folder of the user folder to " + file + ", for example:"
                                          "\n\nmv '" + file + "' '" + file + ".refused'\ncp '<backup folder>/ua.bin' '" +
                                          file + "'\n\nWithout a backup, move the file aside alone: the next start "
                                          "makes a users file with the built-in administrator alone (an empty "
                                          "password), and says so in the audit trail.");
        QCOMPARE(window.App()->userAdmin->loggedUser, -1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        QCOMPARE(ProgramEnd::Reason(), "the users file " + usersFile() + " cannot be read (said in a box)");
        // The end it asked for ended no loop of this test: the application's loop runs once
        // so that none is left asked for the next one.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // A users file an older version wrote, whose accounts break a rule this version keeps
    // (a character that does not show, two full names alike, two user names alike), is
    // read: the administrator logs in, is told in a box which accounts break which rule,
    // and the same is written on the record. A Persian name with its zero-width
    // non-joiner breaks none: its script needs it there.
    void olderUsersFilesLetTheAdministratorIn_data()
    {
        QTest::addColumn<QStringList>("users");     // user name, first name, last name, in turn
        QTest::addColumn<QStringList>("broken");    // what the box and the record say, a line each
        const QString persian = QString::fromUtf8("\u0641\u0627\u0637\u0645\u0647\u200c\u0632\u0647\u0631\u0627");
        QTest::newRow("a Persian first name with its zero-width non-joiner")
            << QStringList{"zahra", persian, "Ahmadi"} << QStringList();
        const QString hyphen = QString::fromUtf8("An\u00adna");
        QTest::newRow("a soft hyphen")
            << QStringList{"anna", hyphen, "Berg"}
            << QStringList{"the name " + CUserAdmin::AuditSafe(hyphen + " Berg") +
                           " of the user anna holds a character that does not show (U+00AD)"};
        QTest::newRow("two full names alike")
            << QStringList{"dave", "Caroline", "Jones", "cj", "Caroline", "Jones"}
            << QStringList{"the name Caroline Jones of the user cj reads as the name Caroline Jones of the user dave"};
        QTest::newRow("bob and Bob") << QStringList{"bob", "Bob", "Brown", "Bob", "Robert", "Brown"}
                                     << QStringList{"the name Bob of the user Bob reads as the name bob of the user bob"};
    }
    void olderUsersFilesLetTheAdministratorIn()
    {
        QFETCH(QStringList, users);
        QFETCH(QStringList, broken);
        writeUsers({});
        QList<userAdminStruct> active, disabled;
        QVERIFY(CUserAdmin::ReadUsersFile(usersFile(), &active, &disabled));
        for (int i = 0; i + 2 < users.size(); i += 3) {
            userAdminStruct r = active.first();
            r.userName = users.at(i);
            r.firstName = users.at(i + 1);
            r.lastName = users.at(i + 2);
            r.employeeNumber = QString::number(i / 3 + 1);
            r.password = testkit::kitHash("Pass99x");
            r.flags = qint16(0x8002);
            active.append(r);
        }
        QFile f(usersFile());
        const QByteArray bytes = CUserAdmin::UsersFileBytes(active, disabled);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
        f.close();
        MessageBoxDriver boxes;
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("admin"));
        QVERIFY(window.isVisible());
        QCOMPARE(window.App()->userAdmin->activeUsers.size(), active.size());
        const QString audit = readText(auditFile());
        if (broken.isEmpty()) {
            QCOMPARE(boxes.texts, QStringList());
            QVERIFY(!audit.contains("break the rules"));
            return;
        }
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().endsWith("\n\n" + broken.join('\n')), qPrintable(boxes.texts.first()));
        QCOMPARE(boxes.formats.first(), Qt::PlainText);
        QVERIFY2(audit.contains("Accounts that break the rules of this version, said to the administrator: " +
                                CUserAdmin::AuditSafe(broken.join("; ")) + "\n"),
                 qPrintable(audit));
        // The user tab lets a user name that breaks a rule be given anew; no other.
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        QListWidget* list = window.Form()->m_listWidgetUserAdminList;
        for (int row = 0; row < window.App()->userAdmin->activeUsers.size(); ++row) {
            list->setCurrentRow(row);
            const QString name = window.App()->userAdmin->activeUsers.at(row).userName;
            QCOMPARE(window.Form()->m_lineEditUserAdminUserName->isEnabled(), name == "Bob" || name == "bob");
        }
        if (!users.contains("Bob"))
            return;
        // Given anew, the name mends the break: stored, on the record, said no more.
        list->setCurrentRow(window.App()->userAdmin->IndexOfUserName("Bob"));
        window.Form()->m_lineEditUserAdminUserName->setText("robert");
        emit window.Form()->m_lineEditUserAdminUserName->editingFinished();
        CUserAdmin reread;
        QVERIFY(reread.IndexOfUserName("robert") != -1);
        QCOMPARE(reread.IndexOfUserName("Bob"), -1);
        QVERIFY(reread.accountBreaks.isEmpty());
        QVERIFY(window.App()->userAdmin->accountBreaks.isEmpty());
        // The name it had read as another's: quoted, so that the entry tells the two apart.
        QVERIFY(readText(auditFile()).contains("User: \"Bob\" Change user name: \"Bob\"-->robert\n"));
    }

    void loginWritesTheAuditAndOnlyThenDownloads()
    {
        writeUsers({});
        QVERIFY(layOutLogger("D0000001"));
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        int downloadedBeforeLogin = -1;
        driver.add([&](QDialog* d) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* mw = qobject_cast<MainWindow*>(w)) {
                    mw->App()->Timer1Sec();
                    downloadedBeforeLogin = mw->App()->loggerList.size();
                }
            login("admin", testkit::kAdminPassword)(d);
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(downloadedBeforeLogin, 0);
        QCOMPARE(readText(auditFile()), QString("10/12/26 14:05:09 - User: F L\nLogin\n\n"));
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        QCOMPARE(window.Form()->m_plainTextEditUserAdminAudit->toPlainText(), readText(auditFile()));
        window.App()->Timer1Sec();
        QCOMPARE(window.App()->loggerList.size(), 1);
    }

    void refusedLoginComesBackEmpty()
    {
        writeUsers({{"idle", 0x0002}});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        driver.add(login("admin", "wrong"));
        driver.add(login("idle", "Pass99x"));
        driver.add(login("admin", testkit::kAdminPassword));
        MainWindow window;
        QCOMPARE(driver.seen.size(), 3);
        QCOMPARE(window.App()->userAdmin->loggedUser, 0);
    }

    // A failed login is said in the box, written to the audit trail with the typed
    // name and never the password, and after three in a row the next attempt at that
    // name waits 2 s, shown in the box after the attempt whatever name is typed next:
    // an attempt at the name made earlier is not even checked, and is written into the
    // trail once.
    void failedLoginsAreSaidWrittenAndSlowed()
    {
        writeUsers({{"jdoe", 0x8002}});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QStringList notices;
        QList<bool> okEnabled;
        // The box as it stands once that name is typed.
        auto look = [&](QDialog* d, const QString& name) {
            type(d, "m_lineEditUserName", name);
            QLabel* label = d->findChild<QLabel*>("m_labelMessage");
            notices << (label->isHidden() ? QString() : label->text());
            okEnabled << d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        };
        for (const char* wrong : {"Wrong1a", "Wrong2b", "Wrong3c"})
            driver.add([&, wrong](QDialog* d) {
                look(d, "jdoe");
                login("jdoe", wrong)(d);
            });
        driver.add([&](QDialog* d) {
            look(d, "jdoe");
            look(d, "admin");
            login("jdoe", "Pass99x")(d);
        });
        driver.add([&](QDialog* d) {
            look(d, "jdoe");
            Clock::pin(kNow.addSecs(2));
            QLabel* label = d->findChild<QLabel*>("m_labelMessage");
            QTRY_VERIFY(!label->text().contains("Next attempt"));
            notices << label->text();
            login("jdoe", "Pass99x")(d);
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        const QString wrong = "Unknown user name or wrong password.";
        const QString wait = wrong + "\nNext attempt possible in 2 s.";
        // The wait shown is the last attempt's, whatever name is typed; OK stays open
        // to every name, and an attempt at the waiting one is refused unchecked.
        QCOMPARE(notices, QStringList({"", wrong, wrong, wait, wait, wait, wrong}));
        QCOMPARE(okEnabled, QList<bool>({true, true, true, true, true, true}));
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("jdoe"));
        // The count reached a wait: the success leaves it (this attempt counted in it).
        QCOMPARE(window.App()->userAdmin->loginFailures.OfKey(window.App()->userAdmin->LoginFailureKey("jdoe")).failures, 4);
        const QString audit = readText(auditFile());
        // Each refused attempt names the account and computer it came from.
        const QString from = " (" + LoginOrigin::here().said() + ")";
        QCOMPARE(audit, QString("10/12/26 14:05:09 - User: \nLogin failed: jdoe" + from + "\n\n"
                                "10/12/26 14:05:09 - User: \nLogin failed: jdoe" + from + "\n\n"
                                "10/12/26 14:05:09 - User: \nLogin failed: jdoe" + from + "\n\n"
                                "10/12/26 14:05:09 - User: \nLogin refused during the wait: jdoe" + from + "\n\n"
                                "10/12/26 14:05:11 - User: J Doe\nLogin\n\n"));
        for (const char* typed : {"Wrong1a", "Wrong2b", "Wrong3c", "Pass99x"})
            QVERIFY(!audit.contains(typed));
    }

    // At one desk a person and whoever guessed there share a name's wait: the person's
    // right password typed during it is kept, said so in the box, and checked once the
    // wait is over, without being typed again.
    void anAttemptDuringItsWaitIsCheckedWhenTheWaitEnds()
    {
        writeUsers({{"jdoe", 0x8002}});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        for (const char* wrong : {"Wrong1a", "Wrong2b", "Wrong3c"})
            driver.add(login("jdoe", wrong));
        driver.add(login("jdoe", "Pass99x"));
        QString shown;
        driver.add([&](QDialog* d) {
            shown = d->findChild<QLabel*>("m_labelMessage")->text();
            // Nothing is typed: the wait ends, and the attempt goes as it was typed.
            Clock::pin(kNow.addSecs(2));
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(driver.seen.size(), 5);
        QCOMPARE(shown, QString("Unknown user name or wrong password.\nNext attempt possible in 2 s.\nYour attempt is "
                                "checked then."));
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("jdoe"));
        const QStringList said = entries(readText(auditFile()));
        QCOMPARE(said.filter("Login refused during the wait: jdoe").size(), 1);
        QCOMPARE(said.last(), QString("Login"));
        QVERIFY(readText(auditFile()).endsWith("10/12/26 14:05:11 - User: J Doe\nLogin\n\n"));
    }

    // Another program holds the lock of the failed-login counts: the box comes back
    // while it holds it and says the attempt was not checked, naming the counts' file;
    // nothing is counted or written of that attempt. Once the lock is free, the right
    // password logs in.
    void loginSaysWhatHappenedWhileAnotherHoldsTheCounts()
    {
        writeUsers({{"jdoe", 0x8002}});
        const QString counts = userFolder() + "/.login-failures.dat";
        testkit::LockHolder holder;
        QString why;
        QVERIFY2(holder.hold({counts}, &why), qPrintable(why));
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QString notice;
        bool held = false, released = false;
        driver.add(login("jdoe", "Wrong1a"));
        driver.add([&](QDialog* d) {
            QLabel* label = d->findChild<QLabel*>("m_labelMessage");
            notice = label->isHidden() ? QString() : label->text();
            held = holder.running() && !holder.hasLetGo();
            released = holder.release(&why);
            login("jdoe", "Pass99x")(d);
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(driver.seen.size(), 2);
        QVERIFY(held);
        QVERIFY2(released, qPrintable(why));
        QVERIFY2(notice.startsWith("Failed attempts are being counted by another window, program or account")
                     && notice.contains(QDir::toNativeSeparators(counts)) && notice.contains("was not checked"),
                 qPrintable(notice));
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("jdoe"));
        QCOMPARE(entries(readText(auditFile())), QStringList{"Login"});
        window.App()->userAdmin->loginFailures.Load();
        QCOMPARE(window.App()->userAdmin->loginFailures.OfKey(window.App()->userAdmin->LoginFailureKey("jdoe")).failures, 0);
    }

    // Failures at one name (a user's, or a name of no user) slow that name alone: the login box tells no name's wait before an attempt, an
    // attempt at the slowed name is refused, and another user's right password is
    // taken at once, also after a restart.
    void attackedNameSlowsNoOther_data()
    {
        QTest::addColumn<QStringList>("attempts");  // wrong passwords, each once its wait is over
        QTest::addColumn<QString>("slowed");
        QTest::addColumn<int>("seconds");
        QTest::newRow("seven wrong passwords for bob") << QStringList(QVector<QString>(7, "bob").toList()) << "bob" << 32;
        QTest::newRow("a name of no user") << QStringList{"mallory", "mallory", "mallory"} << "mallory" << 2;
    }
    void attackedNameSlowsNoOther()
    {
        QFETCH(QStringList, attempts);
        QFETCH(QString, slowed);
        QFETCH(int, seconds);
        writeUsers({{"bob", 0x8002}, {"alice", 0x8002}});
        {
            CUserAdmin store;
            for (const QString& name : attempts) {
                const QDateTime at = store.NextLoginAt(name);
                if (at.isValid())
                    Clock::pin(at);
                QCOMPARE(store.TryLogin(name, "Wrong1a"), -1);
            }
        }
        testkit::LoginDriver::instance()->setEnabled(false);
        // The second round is a new start of the program on the same folder.
        for (int round = 0; round < 2; ++round) {
            ModalDriver driver;
            QStringList shown;
            QList<bool> okEnabled;
            auto look = [&](QDialog* d, const QString& name) {
                type(d, "m_lineEditUserName", name);
                QLabel* label = d->findChild<QLabel*>("m_labelMessage");
                shown << (label->isHidden() ? QString() : label->text());
                okEnabled << d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
            };
            // Before an attempt the box shows the same for every name; after one at the
            // slowed name, its wait, the same again for every name typed.
            driver.add([&](QDialog* d) {
                look(d, slowed);
                look(d, "alice");
                login(slowed, "Pass99x")(d);
            });
            driver.add([&](QDialog* d) {
                look(d, slowed);
                look(d, "alice");
                login("alice", "Pass99x")(d);
            });
            MainWindow window;
            window.App()->timer1Sec->stop();
            QCOMPARE(driver.seen.size(), 2);
            const QString wait = QString("Next attempt possible in %1 s.").arg(seconds);
            QCOMPARE(shown, QStringList({"", "", wait, wait}));
            QCOMPARE(okEnabled, QList<bool>({true, true, true, true}));
            QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("alice"));
            QVERIFY(window.App()->userAdmin->NextLoginAt(slowed).isValid());
        }
    }

    // A failed login at a name that is no user's (a password typed into the wrong
    // field, a name padded to forge a header) is written without the text typed; a
    // user's name, also of an inactive or removed user, as typed. The name field
    // takes no more than the longest user name.
    void failedLoginEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        const QString unknown = "Login failed: unknown user name";
        QTest::newRow("a user's name") << "jdoe" << "Login failed: jdoe";
        QTest::newRow("an inactive user's name") << "idle" << "Login failed: idle";
        QTest::newRow("a removed user's name") << "old" << "Login failed: old";
        QTest::newRow("a password typed as the name") << "adminAdmin123" << unknown;
        QTest::newRow("a password alone") << "Admin123" << unknown;
        QTest::newRow("a user's name in capitals") << "JDOE" << unknown;
        // Names are taken as typed: one that only reads as a user's is no user's, and
        // the trail never shows one user under two names.
        QTest::newRow("a user's name with Cyrillic letters") << "jd\u043E\u0435" << unknown;
        QTest::newRow("a removed user's name in full-width letters") << "\uFF4F\uFF4C\uFF44" << unknown;
        QTest::newRow("a name padded with blanks before a header")
            << "jdoe" + QString(120, ' ') + "14/12/26 08:00:00 - User: Jane Doe" << unknown;
    }
    void failedLoginEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        writeUsers({{"jdoe", 0x8002}, {"idle", 0x0002}, {"old", 0xA002}});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QString kept;
        driver.add([&](QDialog* d) {
            auto* field = d->findChild<QLineEdit*>("m_lineEditUserName");
            // Key by key; a letter beyond Latin-1 as a key that types it.
            for (const QChar c : typed) {
                if (c.unicode() < 0x80)
                    QTest::keyClick(field, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
            emit field->editingFinished();
            kept = field->text();
            type(d, "m_lineEditPassword", "Wrong1a");
            d->accept();
        });
        driver.add(login("admin", testkit::kAdminPassword));
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(kept, typed.left(CUserAdmin::kUserNameMax));
        const QStringList expected = {entry + " (" + LoginOrigin::here().said() + ")", "Login"};
        const QString audit = readText(auditFile());
        QCOMPARE(entries(audit), expected);
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        QCOMPARE(entries(window.Form()->m_plainTextEditUserAdminAudit->toPlainText()), expected);
        QVERIFY(!audit.contains("Wrong1a"));
    }

    // The renewal typed as a person types it, every key at once with no pause for the
    // old password's check (a real hash, a good part of a second each): the new fields
    // keep every key, the old password is checked once for each text left or confirmed
    // and never on a key, and a Return typed while its check runs neither skips the
    // renewal nor takes a wrong old password.
    void renewalTypedAtOnce_data()
    {
        QTest::addColumn<QStringList>("tries");  // the old password of each try; the last is right
        QTest::addColumn<int>("checks");
        QTest::newRow("old password right") << QStringList{"Old5pass"} << 1;
        QTest::newRow("old password wrong, then right") << QStringList{"Old5pasS", "Old5pass"} << 2;
        QTest::newRow("the same wrong text twice") << QStringList{"Wrong77", "Wrong77", "Old5pass"} << 2;
    }
    void renewalTypedAtOnce()
    {
        QFETCH(QStringList, tries);
        QFETCH(int, checks);
        const QString fresh = "Brelva1x";
        writeUsers({{"jdoe", 0x8002}});
        {
            CUserAdmin store;
            userAdminStruct& r = store.activeUsers[store.SearchForUserName("jdoe")];
            r.password = PasswordHash::make("Old5pass");
            r.passwordRenewal = kNow.date().addDays(-1);
            QVERIFY(store.SaveUA(store.usersFilePath));
        }
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        driver.add(login("jdoe", "Old5pass"));
        int checksMade = -1;
        QStringList kept, wrongShown;
        bool closed = false;
        driver.add([&](QDialog* d) {
            // Ended whatever happens, so that a failure cannot hang the login.
            const auto end = qScopeGuard([&] {
                closed = !d->isVisible();
                if (d->isVisible())
                    d->reject();
            });
            if (!d->inherits("CUserAdminNewPass"))
                return;
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            auto keys = [](const QString& text) {
                for (const QChar c : text)
                    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            };
            auto* first = d->findChild<QLineEdit*>("m_lineEditNewPassword");
            auto* second = d->findChild<QLineEdit*>("m_lineEditNewPassword_2");
            auto* wrong = d->findChild<QLabel*>("m_labelOldWrong");
            const int before = PasswordHash::checksMade();
            auto* oldField = d->findChild<QLineEdit*>("m_lineEditOldPassword");
            // The dialog opens in the old password's field.
            QCOMPARE(QApplication::focusWidget(), oldField);
            for (const QString& old : tries) {
                // Back to the old password's field, its text selected, as a person clicks.
                if (QApplication::focusWidget() != oldField)
                    QTest::mouseClick(oldField, Qt::LeftButton);
                oldField->selectAll();
                keys(old);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                keys(fresh);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                keys(fresh);
                kept << first->text() + "|" + second->text();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                if (d->isVisible())
                    wrongShown << old;
                QCOMPARE(wrong->isVisible(), d->isVisible());
            }
            checksMade = PasswordHash::checksMade() - before;
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        QVERIFY(closed);
        QCOMPARE(kept, QStringList(QVector<QString>(tries.size(), fresh + "|" + fresh).toList()));
        QCOMPARE(wrongShown, tries.mid(0, tries.size() - 1));
        QCOMPARE(checksMade, checks);
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("jdoe"));
        CUserAdmin reread;
        const userAdminStruct& r = reread.activeUsers.at(reread.SearchForUserName("jdoe"));
        QVERIFY(PasswordHash::verify(r.password, fresh));
        QCOMPARE(r.passwordRenewal, kNow.date().addDays(365));
    }

    // A renewal at login that the users file cannot take (the user folder full, or
    // write-protected): a box says it was not stored and why, the login does not go
    // on, the old password is still the one that logs in (and asks for the renewal
    // again), and no audit entry claims the change, also once the folder takes writes.
    void renewalNotStoredStopsTheLogin_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("user folder full") << "full";
        QTest::newRow("user folder write-protected") << "read-only";
    }
    void renewalNotStoredStopsTheLogin()
    {
        QFETCH(QString, cause);
        writeUsers({{"jdoe", 0x8002}});
        {
            CUserAdmin store;
            store.activeUsers[store.SearchForUserName("jdoe")].passwordRenewal = kNow.date().addDays(-1);
            QVERIFY(store.SaveUA(store.usersFilePath));
        }
        const QString path = userFolder() + "/.ua.bin";
        const auto stored = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = stored();
        QVERIFY(!before.isEmpty());
        auto full = std::make_unique<testkit::FullDisk>();
        auto readOnly = std::make_unique<testkit::ReadOnlyFolders>();
        QString refused, reason;
        if (cause == "full") {
            if (!full->mount(userFolder(), &refused, true))
                QSKIP(qPrintable("no small file system to fill: " + refused));
            reason = "There is no space left on the disk.";
        } else {
            if (!readOnly->protect(userFolder(), &refused))
                QSKIP(qPrintable("no write-protected folder: " + refused));
            reason = "There is no right to write there: the folder or the disk is write-protected.";
        }

        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        QStringList boxes;
        const auto box = [&](QDialog* d) {
            boxes << static_cast<QMessageBox*>(d)->text();
            d->accept();
        };
        // The write-protected folder is said before the first login.
        if (cause == "read-only")
            driver.add("QMessageBox", box);
        driver.add("CUserAdminPass", login("jdoe", "Pass99x"));
        driver.add("CUserAdminNewPass", newPassword("Pass99x", "Fresh1x"));
        driver.add("QMessageBox", box);
        // Back at the login: the new password is no login, the old one still is.
        driver.add("CUserAdminPass", login("jdoe", "Fresh1x"));
        driver.add("CUserAdminPass", login("jdoe", "Pass99x"));
        bool renewalAskedAgain = false;
        driver.add("CUserAdminNewPass", [&](QDialog* d) {
            renewalAskedAgain = true;
            d->reject();
        });
        driver.add("CUserAdminPass", login("admin", testkit::kAdminPassword));
        MainWindow window;
        window.App()->timer1Sec->stop();
        window.Dispatcher()->stop();

        QVERIFY(renewalAskedAgain);
        QStringList expected{"CUserAdminPass", "CUserAdminNewPass", "QMessageBox", "CUserAdminPass",
                             "CUserAdminPass", "CUserAdminNewPass", "CUserAdminPass"};
        if (cause == "read-only")
            expected.prepend("QMessageBox");
        QCOMPARE(driver.seen, expected);
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("admin"));
        const QString notStored = "The change was not stored.\nThe file could not be saved: " + path + "\n" + reason;
        QVERIFY2(boxes.contains(notStored), qPrintable(boxes.join("\n--\n")));
        QCOMPARE(boxes.size(), cause == "read-only" ? 2 : 1);
        QCOMPARE(stored(), before);
        full.reset();
        readOnly.reset();
        QCOMPARE(stored(), before);
        CUserAdmin reread;
        const userAdminStruct& r = reread.activeUsers.at(reread.SearchForUserName("jdoe"));
        QVERIFY(PasswordHash::verify(r.password, "Pass99x"));
        QCOMPARE(r.passwordRenewal, kNow.date().addDays(-1));
        // What was held back reaches the audit trail now: no claim among it.
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(window.App()->userAdmin->FlushAudit(), 10000);
        const QString audit = readText(auditFile());
        QVERIFY2(audit.contains("User: F L\nLogin\n"), qPrintable(audit));
        QVERIFY2(!audit.contains("Change password"), qPrintable(audit));
    }

    // The wait after failures in a row is kept in the user folder: a new start of the
    // program (a new application object on the same folder) is still made to wait; the
    // login that finally succeeds leaves a count that reached a wait to be forgotten.
    void loginWaitOutlivesTheProgram()
    {
        writeUsers({{"jdoe", 0x8002}});
        testkit::LoginDriver::instance()->setEnabled(false);
        {
            ModalDriver driver;
            for (const char* wrong : {"Wrong1a", "Wrong2b", "Wrong3c"})
                driver.add(login("jdoe", wrong));
            driver.add(ModalDriver::reject());
            MainWindow window;
            QCOMPARE(driver.seen.size(), 4);
            QCOMPARE(window.App()->userAdmin->loggedUser, -1);
            // Closing the login box ends the program: its event loop returns.
            QTimer guard;
            guard.setSingleShot(true);
            connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
            guard.start(30000);
            QCOMPARE(QCoreApplication::exec(), 0);
        }
        QVERIFY(QFile::exists(userFolder() + "/.login-failures.dat"));
        QString notice;
        bool okAtFirst = true;
        ModalDriver driver;
        driver.add([&](QDialog* d) {
            type(d, "m_lineEditUserName", "jdoe");
            QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            okAtFirst = ok->isEnabled();
            // A login tried before the wait is over is refused unchecked.
            login("jdoe", "Pass99x")(d);
        });
        driver.add([&](QDialog* d) {
            QLabel* label = d->findChild<QLabel*>("m_labelMessage");
            notice = label->isHidden() ? QString() : label->text();
            Clock::pin(kNow.addSecs(2));
            type(d, "m_lineEditUserName", "jdoe");
            QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTRY_VERIFY(ok->isEnabled());
            login("jdoe", "Pass99x")(d);
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(driver.seen.size(), 2);
        // The attempt refused during the wait is kept, to be checked when it ends.
        QCOMPARE(notice, QString("Next attempt possible in 2 s.\nYour attempt is checked then."));
        QVERIFY(okAtFirst);
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("jdoe"));
        // The count reached a wait, which may be another's at this desk: the success does
        // not clear it; it is forgotten an hour after its last attempt, as every count is.
        QVERIFY(QFile::exists(userFolder() + "/.login-failures.dat"));
        CUserAdmin again;
        QCOMPARE(again.loginFailures.OfKey(again.LoginFailureKey("jdoe")).failures, 4);
        QVERIFY(again.NextLoginAt("jdoe").isValid());
        Clock::pin(kNow.addSecs(2 + LoginFailures::kQuietSeconds + 1));
        QVERIFY(!again.NextLoginAt("jdoe").isValid());
        QCOMPARE(again.loginFailures.OfKey(again.LoginFailureKey("jdoe")).failures, 0);
        QCOMPARE(readText(auditFile()).count("Login failed: jdoe"), 3);
    }

    // Texts typed into the login box or chosen as a file name, whatever line or
    // paragraph separators or format characters they hold, make exactly one entry
    // each, in the file and in the user tab's view; a header typed into them stays
    // part of the message, and a name that is no user's is not written at all.
    void typedTextsMakeOneEntryEach_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("mark");
        const QString line(QChar(0x21B5)), other(QChar(0xFFFD));
        QTest::newRow("line feed") << "\n" << line;
        QTest::newRow("carriage return") << "\r" << line;
        QTest::newRow("line separator") << "\u2028" << line;
        QTest::newRow("paragraph separator") << "\u2029" << line;
        QTest::newRow("next line") << "\u0085" << line;
        QTest::newRow("left-to-right mark") << "\u200E" << other;
        QTest::newRow("right-to-left override") << "\u202E" << other;
    }
    void typedTextsMakeOneEntryEach()
    {
        QFETCH(QString, separator);
        QFETCH(QString, mark);
        writeUsers({});
        const QString forged = "10/12/26 14:05:09 - User: F L";
        const QString typed = "jdoe" + separator + forged + separator + "Logout";
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        driver.add(login(typed, "Wrong1a"));
        driver.add(login("admin", testkit::kAdminPassword));
        MainWindow window;
        CMainApp* app = window.App();
        app->timer1Sec->stop();
        // A single-sensor LCD logger: its Save As is written to the audit trail.
        LoggerVolume::Params p;
        p.label = "v7Lcd";
        p.model = "Solvan";
        p.hardware = 4;
        p.serial = "D0000009";
        p.temperatures = {20.5, 21.0};
        QVERIFY(!LoggerVolume::layOut(testkit::volumes(), p).isEmpty());
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        const QString folder = testkit::home() + "/saved";
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.SaveAs(folder + "/a" + separator + "Logout" + separator + "b.csv"));

        const QStringList expected = {"Login failed: unknown user name (" + LoginOrigin::here().said() + ")", "Login",
                                      "Download: D0000009", "Save file: " + folder + "/a" + mark + "Logout" + mark + "b.csv"};
        const QString file = readText(auditFile());
        QCOMPARE(entries(file), expected);
        // Line feeds end the entry's own lines; nothing else of the kind is left.
        if (separator != "\n")
            QVERIFY(!file.contains(separator));
        window.Form()->m_tabWidget->setCurrentWidget(window.Form()->m_tabUserAdmin);
        QCOMPARE(entries(window.Form()->m_plainTextEditUserAdminAudit->toPlainText()), expected);
    }

    // Failures are counted per name (names of no user together); a success clears
    // its own name's count only; the wait before an attempt is its name's alone.
    // Steps: "name password" (an attempt: "in", "failed", or "waits" when refused
    // unchecked), "+N" (the clock moves N seconds on), "back" and "ahead" (the clock
    // is put back or forward a day) and "restart" (a new program on the same folder).
    void loginWaitsPerName_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("outcomes");
        const QString admin = "admin " + testkit::kAdminPassword;
        QTest::newRow("three failures in a row at admin")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", admin}
            << QStringList{"failed", "failed", "failed", "waits"};
        QTest::newRow("guesses at admin alternated with own logins")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "jdoe Pass99x", "admin Wrong3c", "admin Wrong4d",
                           "jdoe Pass99x", "+2", "admin Wrong4d", "jdoe Pass99x", "admin Wrong5e", "+3", "admin Wrong5e"}
            << QStringList{"failed", "failed", "in", "failed", "waits", "in", "failed", "in", "waits", "waits"};
        QTest::newRow("unknown names each counted alone")
            << QStringList{"bob Wrong1a", "carol Wrong2b", "jdoe Pass99x", "dave Wrong3c", "erin Pass99x", "jdoe Pass99x"}
            << QStringList{"failed", "failed", "in", "failed", "failed", "in"};
        QTest::newRow("one unknown name three times")
            << QStringList{"bob Wrong1a", "bob Wrong2b", "bob Wrong3c", "bob Wrong4d", "carol Wrong1a", "jdoe Pass99x"}
            << QStringList{"failed", "failed", "failed", "waits", "failed", "in"};
        QTest::newRow("an unknown name slows no user")
            << QStringList{"bob Wrong1a", "bob Wrong2b", "bob Wrong3c", "bob Wrong4d", "jdoe Wrong1a", admin}
            << QStringList{"failed", "failed", "failed", "waits", "failed", "in"};
        QTest::newRow("a success clears its own name's count")
            << QStringList{"jdoe Wrong1a", "jdoe Wrong2b", "jdoe Pass99x", "jdoe Wrong3c", "jdoe Wrong4d", "jdoe Pass99x"}
            << QStringList{"failed", "failed", "in", "failed", "failed", "in"};
        QTest::newRow("failures at three names add up for none")
            << QStringList{"bob Wrong1a", "admin Wrong2b", "jdoe Wrong3c", "jdoe Pass99x"}
            << QStringList{"failed", "failed", "failed", "in"};
        QTest::newRow("seven failures at one name slow no other, across a restart")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", "+2", "admin Wrong4d", "+4",
                           "admin Wrong5e", "+8", "admin Wrong6f", "+16", "admin Wrong7g", "jdoe Pass99x", admin,
                           "restart", "jdoe Pass99x", "+31", admin, "+1", admin}
            << QStringList{"failed", "failed", "failed", "failed", "failed", "failed", "failed", "in", "waits", "in",
                           "waits", "in"};
        QTest::newRow("failures an hour old are forgotten, a user's and an unknown name's alike")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", "bob Wrong1a", "bob Wrong2b",
                           "bob Wrong3c", "+3601", "admin Wrong4d", "bob Wrong4d", "bob Wrong5e", admin}
            << QStringList{"failed", "failed", "failed", "failed", "failed", "failed", "failed", "failed", "failed", "in"};
        QTest::newRow("the count survives a restart")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "jdoe Pass99x", "restart", "admin Wrong3c", "restart", admin}
            << QStringList{"failed", "failed", "in", "failed", "waits"};
        QTest::newRow("clock put back a day after the failures")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", "back", admin, "+2", admin}
            << QStringList{"failed", "failed", "failed", "waits", "in"};
        QTest::newRow("clock put back, then a restart")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", "back", "restart", admin, "+1", "restart",
                           "+1", admin}
            << QStringList{"failed", "failed", "failed", "waits", "in"};
        QTest::newRow("clock put back, then forward again")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", "back", admin, "ahead", admin, "+2", admin}
            << QStringList{"failed", "failed", "failed", "waits", "waits", "in"};
        QTest::newRow("clock put back, a restart, then forward again")
            << QStringList{"admin Wrong1a", "admin Wrong2b", "admin Wrong3c", "back", admin, "restart", "ahead", "+1",
                           admin, "+1", admin}
            << QStringList{"failed", "failed", "failed", "waits", "waits", "in"};
    }
    void loginWaitsPerName()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, outcomes);
        writeUsers({{"jdoe", 0x8002}});
        // Names of no user are counted apart where the folder's key keeps them apart.
        QVERIFY(testkit::keyNamesApart({"bob", "carol", "dave", "erin"}));
        QDateTime now = kNow;
        auto store = std::make_unique<CUserAdmin>();
        QStringList seen;
        for (const QString& step : steps) {
            if (step == "restart") {
                store = std::make_unique<CUserAdmin>();
                continue;
            }
            if (step == "back" || step == "ahead" || step.startsWith('+')) {
                now = step == "back" ? now.addDays(-1) : step == "ahead" ? now.addDays(1) : now.addSecs(step.mid(1).toInt());
                Clock::pin(now);
                continue;
            }
            const QString name = step.section(' ', 0, 0), password = step.section(' ', 1);
            // Whatever the clock did, a wait is never longer than the delay of the
            // failures counted (at most 60 s).
            const QDateTime at = store->NextLoginAt(name);
            QVERIFY2(!at.isValid() || now.secsTo(at) <= 60, qPrintable(step + ": " + at.toString()));
            const QString key = store->LoginFailureKey(name);
            const int before = store->loginFailures.OfKey(key).failures;
            bool checked = true;
            const int index = store->TryLogin(name, password, &checked);
            QCOMPARE(checked, !at.isValid());
            // An attempt refused before its check is not counted (it is written into
            // the trail once for its wait); a failure counts at its name alone.
            // A success clears a count that reached no wait; one that did (the failures may be
            // another's at this desk) stays, this attempt counted in it.
            if (index < 0)
                QCOMPARE(store->loginFailures.OfKey(key).failures, at.isValid() ? before : before + 1);
            else
                QCOMPARE(store->loginFailures.OfKey(key).failures,
                         LoginFailures::DelaySeconds(before) > 0 ? before + 1 : 0);
            seen << (index >= 0 ? "in" : at.isValid() ? "waits" : "failed");
        }
        QCOMPARE(seen, outcomes);
    }

    // Whatever the counts hold, a name of a user and a name of nobody get the same
    // answer, the same wait and the same work (one key derivation per attempt checked),
    // and the counts' files hold no text typed.
    void knownAndUnknownNamesAlike_data()
    {
        QTest::addColumn<QStringList>("steps");  // "try" a wrong password, "+N" seconds later
        QTest::addColumn<QStringList>("others");  // names failed at before, a user's and not
        QTest::newRow("no failures yet") << QStringList{"try", "try"} << QStringList();
        QTest::newRow("into the first wait") << QStringList{"try", "try", "try", "try", "+2", "try"} << QStringList();
        QTest::newRow("waits growing") << QStringList{"try", "try", "try", "+2", "try", "+3", "try", "+1", "try"}
                                       << QStringList();
        QTest::newRow("other names under siege")
            << QStringList{"try", "try", "try", "try"}
            << QStringList{"bob", "bob", "bob", "bob", "admin", "admin", "admin", "carol", "dave"};
        QTest::newRow("a wait run out long ago") << QStringList{"try", "try", "try", "+3600", "try", "try"}
                                                 << QStringList{"erin", "erin", "erin"};
        QTest::newRow("failures fallen quiet") << QStringList{"try", "try", "try", "+3601", "try", "try", "try", "try"}
                                               << QStringList{"erin", "erin", "erin"};
    }
    void knownAndUnknownNamesAlike()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, others);
        QStringList seen[2];
        const QString typed[2] = {"jdoe", "Secret9Pass"};
        for (int i = 0; i < 2; ++i) {
            writeUsers({{"jdoe", 0x8002}});
            QVERIFY(testkit::keyNamesApart({typed[1], "bob", "carol", "dave", "erin"}));
            QDateTime now = kNow;
            Clock::pin(now);
            CUserAdmin store;
            for (const QString& other : others)
                store.TryLogin(other, "Wrong0z");
            for (const QString& step : steps) {
                if (step.startsWith('+')) {
                    now = now.addSecs(step.mid(1).toInt());
                    Clock::pin(now);
                    continue;
                }
                const QDateTime at = store.NextLoginAt(typed[i]);
                const int checks = PasswordHash::checksMade();
                bool checked = false;
                const int index = store.TryLogin(typed[i], "Wrong1a", &checked);
                seen[i] << QString("%1 %2 wait %3 s, %4 checks")
                               .arg(index)
                               .arg(checked ? "checked" : "refused")
                               .arg(at.isValid() ? now.secsTo(at) : 0)
                               .arg(PasswordHash::checksMade() - checks);
            }
            // Nothing typed as a name that is no user's reaches a file.
            QDirIterator files(testkit::root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (i == 1 && files.hasNext()) {
                const QString path = files.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QByteArray bytes = f.readAll();
                for (const QByteArray& form : {typed[i].toUtf8(), QByteArray(reinterpret_cast<const char*>(typed[i].utf16()), typed[i].size() * 2),
                                                QByteArray::fromHex("0053006500630072006500740039")})
                    QVERIFY2(!bytes.contains(form), qPrintable(path));
            }
        }
        QCOMPARE(seen[1], seen[0]);
    }

    // The clock put back a day while the login box waits after three failures: the
    // box says 2 s at most and takes the right password once they have passed.
    void clockPutBackWhileTheLoginBoxWaits()
    {
        writeUsers({{"jdoe", 0x8002}});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        for (const char* wrong : {"Wrong1a", "Wrong2b", "Wrong3c"})
            driver.add(login("jdoe", wrong));
        QStringList notices;
        driver.add([&](QDialog* d) {
            // A failed check below leaves the box: it is closed, so that the test ends.
            const auto end = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            QLabel* label = d->findChild<QLabel*>("m_labelMessage");
            QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            type(d, "m_lineEditUserName", "jdoe");
            notices << label->text();
            // The box looks again at each clock the test sets (it does so every 200 ms).
            const QDateTime back = kNow.addDays(-1);
            Clock::pin(back);
            QMetaObject::invokeMethod(d, "UpdateNotice");
            QCOMPARE(label->text(), QString("Unknown user name or wrong password.\nNext attempt possible in 2 s."));
            Clock::pin(back.addSecs(1));
            QMetaObject::invokeMethod(d, "UpdateNotice");
            QCOMPARE(label->text(), QString("Unknown user name or wrong password.\nNext attempt possible in 1 s."));
            Clock::pin(back.addSecs(2));
            QTRY_COMPARE(label->text(), QString("Unknown user name or wrong password."));
            QVERIFY(ok->isEnabled());
            login("jdoe", "Pass99x")(d);
        });
        MainWindow window;
        window.App()->timer1Sec->stop();
        QCOMPARE(driver.seen.size(), 4);
        QCOMPARE(notices, QStringList{"Unknown user name or wrong password.\nNext attempt possible in 2 s."});
        QCOMPARE(window.App()->userAdmin->LoggedUserName(), QString("jdoe"));
    }

    void loginDelays_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("seconds");
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("two") << 2 << 0;
        QTest::newRow("three") << 3 << 2;
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("seven") << 7 << 32;
        QTest::newRow("eight: capped") << 8 << 60;
        QTest::newRow("twenty") << 20 << 60;
    }
    void loginDelays()
    {
        QFETCH(int, failures);
        QFETCH(int, seconds);
        QCOMPARE(CUserAdmin::LoginDelaySeconds(failures), seconds);
    }

    // The built-in administrator has no first or last name: its entries name it by
    // its user name, the download's too.
    void auditNamesTheBuiltInAdministrator()
    {
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        MainWindow window;
        window.App()->timer1Sec->stop();
        QVERIFY(layOutLogger("D0000003"));
        window.App()->Timer1Sec();
        QCOMPARE(window.App()->loggerList.size(), 1);
        QCOMPARE(readText(auditFile()), QString("10/12/26 14:05:09 - User: admin\nLogin\n\n"
                                                "10/12/26 14:05:09 - User: admin\nDownload: D0000003\n\n"));
    }

    void rightsOfTheLoggedInUser_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("exportFiles");
        QTest::addColumn<bool>("configure");
        QTest::newRow("administrator") << 0x8001 << true << true << true << true;
        QTest::newRow("viewer") << 0x8002 << false << true << true << false;
        QTest::newRow("download") << 0x8004 << false << false << true << false;
        QTest::newRow("configure") << 0x8008 << false << false << false << true;
        QTest::newRow("viewer and configure") << 0x800A << false << true << false << true;
    }
    void rightsOfTheLoggedInUser()
    {
        QFETCH(int, flags);
        QFETCH(bool, admin);
        QFETCH(bool, open);
        QFETCH(bool, exportFiles);
        QFETCH(bool, configure);
        writeUsers({{"jdoe", quint16(flags)}});
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        driver.add(login("jdoe", "Pass99x"));
        MainWindow window;
        Ui::MainWindow* ui = window.Form();
        QCOMPARE(window.windowTitle(), QString("Brelvana Manager 1.26.01 User: jdoe (#1)"));
        QCOMPARE(ui->m_tabWidget->isTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin)), admin);
        QCOMPARE(ui->m_actionUserAdminBackup->isVisible(), admin);
        QCOMPARE(ui->m_actionUserAdminRestore->isVisible(), admin);
        QVERIFY(ui->m_actionUserAdminLogout->isVisible());
        QCOMPARE(ui->m_actionPreferences->isEnabled(), admin);
        QCOMPARE(ui->m_actionOpen->isEnabled(), open);
        QCOMPARE(ui->m_actionCloseAllFiles->isEnabled(), open);
        QCOMPARE(ui->m_actionSavePdfFile->isEnabled(), exportFiles);
        QCOMPARE(ui->m_actionLoadTemplate->isEnabled(), configure);
        // Nothing open: no firmware to upgrade, whatever the right.
        QVERIFY(!ui->m_actionFirmware->isEnabled());
        QCOMPARE(ui->m_checkBoxProdStressTestEnable->isEnabled(), configure);
        QCOMPARE(ui->m_pushButtonCalSet->isEnabled(), configure);
        if (!configure) {
            QVERIFY(!ui->m_pushButtonConfigureLogger->isEnabled());
            QVERIFY(!ui->m_actionProgramLogger->isEnabled());
        }
    }

    // Saving, exporting and dropping files ask the rights of the user logged in when
    // they act, whatever the controls show: each slot is run directly.
    void actionsAskTheRightsWhenTheyAct_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("logoutDue");
        QTest::addColumn<QStringList>("acted");
        const QStringList all = {"save", "save as", "text export", "excel export", "pdf export", "drop to open"};
        QTest::newRow("viewer") << 0x8002 << false << all;
        QTest::newRow("viewer, logout due") << 0x8002 << true << QStringList();
        QTest::newRow("configure alone") << 0x8008 << false << QStringList{"drop on reference"};
        QTest::newRow("viewer and configure")
            << 0x800A << false << QStringList{"save", "save as", "drop to open", "drop on reference"};
        QTest::newRow("download") << 0x8004 << false
                                  << QStringList{"save", "save as", "text export", "excel export", "pdf export"};
    }
    void actionsAskTheRightsWhenTheyAct()
    {
        QFETCH(int, flags);
        QFETCH(bool, logoutDue);
        QFETCH(QStringList, acted);
        writeUsers({{"jdoe", quint16(flags)}});
        MainWindow window;
        CMainApp* app = window.App();
        Ui::MainWindow* ui = window.Form();
        app->timer1Sec->stop();
        window.Dispatcher()->stop();
        QVERIFY(layOutLogger("D0000050"));
        // The administrator keeps a copy of the recording, then jdoe logs in.
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        const QString copy = testkit::root() + "/copy.vtd";
        QFile::remove(copy);
        QVERIFY(window.SaveAs(copy));
        testkit::LoginDriver::instance()->setUser("jdoe", "Pass99x");
        const auto back = qScopeGuard([] { testkit::LoginDriver::instance()->setUser(); });
        ui->m_actionUserAdminLogout->trigger();
        window.Timer();
        QCOMPARE(app->userAdmin->LoggedUserName(), QString("jdoe"));
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        app->selectedLoggers = {0};
        app->setting.calRepRefFile.clear();
        const QString home = testkit::home() + "/saved";
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        app->setting.HomePath = home;
        if (logoutDue)
            app->userAdmin->logoutRequest = true;

        auto filesIn = [&] {
            int n = 0;
            for (QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
                ++n;
            return n;
        };
        auto drop = [&](QWidget* over, const QString& file) {
            auto* mime = new QMimeData;
            mime->setUrls({QUrl::fromLocalFile(file)});
            const QPoint at = over ? over->mapTo(&window, over->rect().center()) : QPoint(2, window.height() / 2);
            // A drop goes to the widget that took the drag's entry, as in a real drag.
            QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            QDropEvent event(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &event);
            delete mime;
        };
        QStringList seen;
        const QStringList actions = {"save",       "save as",      "text export",      "excel export",
                                     "pdf export", "drop to open", "drop on reference"};
        for (const QString& action : actions) {
            const int before = filesIn();
            bool done = false;
            if (action == "save as") {
                FileDialogDriver files;
                files.answer(home + "/as.vtd");
                QMetaObject::invokeMethod(&window, "on_m_actionSave_As_triggered");
                done = QFile::exists(home + "/as.vtd");
            } else if (action == "drop to open") {
                const int open = app->loggerList.size();
                drop(nullptr, copy);
                done = app->loggerList.size() > open;
            } else if (action == "drop on reference") {
                ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
                ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabReport);
                QTRY_VERIFY(ui->m_lineEditCalReportRefFile->isVisible());
                drop(ui->m_lineEditCalReportRefFile, testkit::root() + "/reference.dbf");
                done = app->setting.calRepRefFile == testkit::root() + "/reference.dbf";
            } else {
                const char* slot = action == "save"           ? "on_m_actionSave_triggered"
                                 : action == "text export"    ? "on_m_actionSaveTextFile_triggered"
                                 : action == "excel export"   ? "on_m_actionSaveExcelFile_triggered"
                                                              : "on_m_actionSavePdfFile_triggered";
                MessageBoxDriver boxes;
                QMetaObject::invokeMethod(&window, slot);
                done = filesIn() > before;
            }
            if (done)
                seen << action;
        }
        QCOMPARE(seen, acted);
        app->userAdmin->logoutRequest = false;
    }

    void autoLogoutAfter180Ticks()
    {
        writeUsers({});
        MainWindow window;
        CMainApp* app = window.App();
        app->timer1Sec->stop();
        window.Dispatcher()->stop();
        QVERIFY(layOutLogger("D0000002"));
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        // 180 ticks after the login, the download's one included.
        for (int i = 0; i < 178; ++i)
            app->Timer1Sec();
        QVERIFY(!app->userAdmin->logoutRequest);
        app->Timer1Sec();
        QVERIFY(app->userAdmin->logoutRequest && app->userAdmin->autoLogout);
        Clock::pin(kNow.addSecs(180));
        window.Timer();
        QVERIFY(app->loggerList.isEmpty());
        QVERIFY(!app->userAdmin->logoutRequest && !app->userAdmin->autoLogout);
        QCOMPARE(app->userAdmin->loggedUser, 0);
        const QString audit = readText(auditFile());
        QVERIFY2(audit.endsWith("10/12/26 14:08:09 - User: F L\nAuto Logout\n\n10/12/26 14:08:09 - User: F L\nLogin\n\n"),
                 qPrintable(audit));
    }

    void logoutActionAndNoTimeOut()
    {
        writeUsers({});
        MainWindow window;
        CMainApp* app = window.App();
        app->timer1Sec->stop();
        window.Dispatcher()->stop();
        app->userAdmin->timeOutMinutes = 0;
        app->userAdmin->UpdateTimeOut();
        for (int i = 0; i < 400; ++i)
            app->Timer1Sec();
        QVERIFY(!app->userAdmin->logoutRequest);
        window.Form()->m_actionUserAdminLogout->trigger();
        window.Timer();
        QVERIFY(readText(auditFile()).endsWith("F L\nLogout\n\n10/12/26 14:05:09 - User: F L\nLogin\n\n"));
        QVERIFY(!readText(auditFile()).contains("Auto Logout"));
    }

    void auditWarnedWhileBlockedThenWrittenInOrder()
    {
        writeUsers({});
        MainWindow window;
        window.App()->timer1Sec->stop();
        QVERIFY(QFile::rename(auditFile(), auditFile() + ".kept"));
        QVERIFY(QDir().mkdir(auditFile()));
        window.Form()->m_plainTextEditUserAdminMessage->setPlainText("first");
        window.Form()->m_pushButtonUserAdminAddAuditMessage->click();
        QVERIFY(window.statusBar()->currentMessage().contains(auditFile()));
        Clock::pin(kNow.addSecs(2));
        window.Form()->m_plainTextEditUserAdminMessage->setPlainText("second");
        window.Form()->m_pushButtonUserAdminAddAuditMessage->click();
        QVERIFY(QDir().rmdir(auditFile()));
        QVERIFY(QFile::rename(auditFile() + ".kept", auditFile()));
        window.App()->Timer1Sec();
        QVERIFY(readText(auditFile()).endsWith("10/12/26 14:05:09 - User: F L\nMessage: first\n\n"
                                               "10/12/26 14:05:11 - User: F L\nMessage: second\n\n"));
    }
};

// A cancelled login ends the program through the event loop, with status 0.
class TestLoginCancel : public QObject
{
    Q_OBJECT
private slots:
    void cancelledLoginEndsTheEventLoop()
    {
        testkit::LoginDriver::instance()->setEnabled(false);
        ModalDriver driver;
        driver.add(ModalDriver::reject());
        MainWindow window;
        QVERIFY(!window.isVisible());
        QCOMPARE(window.App()->userAdmin->loggedUser, -1);
        QEventLoop loop;
        // A guard against a loop that never ends, not a measure of speed.
        QTimer::singleShot(30000, &loop, [&loop] { loop.exit(7); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!QFile::exists(auditFile()));
    }
};

BRELVANA_TEST(TestLogin)
BRELVANA_TEST(TestLoginCancel)
#include "tst_login.moc"
