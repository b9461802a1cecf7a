// Every change made on the user tab is one act on the record: one entry, composed from
// the account as the users file holds it before and after (never from the control that
// was clicked), recorded in the journal before the file changes, so that a kill after the
// users file's rename is settled into that one entry by the next start.
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "isolatedenvironment.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "passwordhash.h"
#include "recordjournal.h"
#include "ui_mainwindow.h"
#include "../useradmin/usersfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <cstdio>
#include <memory>
#include <unistd.h>

using usersfixture::Record;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
const char* const kRole = "BRELVANA_TABACT_ROLE";
const char* const kRoot = "BRELVANA_TABACT_ROOT";
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString usersFile() { return userFolder() + "/.ua.bin"; }
QString auditFile() { return userFolder() + "/.QuelvoManagerAudit-261210.txt"; }
QString readText(const QString& path) { return QString::fromUtf8(usersfixture::read(path)); }

// The messages of the entries of a day, in order.
QStringList messagesOf(const QString& text)
{
    const QStringList lines = text.split('\n');
    QStringList messages;
    for (int i = 0; i + 1 < lines.size(); i += 3)
        messages << lines.at(i + 1);
    return messages;
}

// The journal's bytes: the acts on the record not known to be complete.
QByteArray journal() { return usersfixture::read(RecordJournal::path()); }
}  // namespace

class TestUserTabActs : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    CUserAdmin* ua = nullptr;
    Ui::MainWindow* ui = nullptr;

    // admin, and jdoe (a viewer, active or not), written as the file holds them.
    void writeUsers(quint16 jdoeFlags, const QDate& adminRenewal = kNow.date().addDays(100))
    {
        QDir(userFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(userFolder()));
        QFile::setPermissions(userFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QList<Record> records{
            {"admin", "F", "L", testkit::kitHash(testkit::kAdminPassword), "", "0", kNow.addYears(10), adminRenewal,
             0xC001},
            {"jdoe", "J", "Doe", testkit::kitHash("Pass99x"), "", "1", kNow.addYears(5), kNow.date().addDays(100),
             jdoeFlags}};
        QVERIFY(usersfixture::write(usersFile(), usersfixture::file(records)));
        QFile::setPermissions(usersFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    void openWindow()
    {
        window = std::make_unique<MainWindow>();
        window->App()->timer1Sec->stop();
        window->Dispatcher()->stop();
        ua = window->App()->userAdmin;
        ui = window->Form();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
    }
    void select(const QString& user) { ui->m_listWidgetUserAdminList->setCurrentRow(ua->IndexOfUserName(user)); }
    QStringList newMessages(int from) const { return messagesOf(readText(auditFile()).mid(from)); }

private slots:
    void init()
    {
        Clock::pin(kNow);
        if (qEnvironmentVariableIsSet(kRole))
            return;
        writeUsers(0x8002);
        openWindow();
    }
    void cleanup()
    {
        window.reset();
        QDir(userFolder()).removeRecursively();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // The two "Active ?" buttons act as one choice: a click on the one checked changes
    // nothing and says nothing; a click on the other stores that state, and the entry
    // names the state stored.
    void activeButtonsInEveryState_data()
    {
        QTest::addColumn<bool>("active");      // as stored before
        QTest::addColumn<QString>("clicked");  // "Yes" or "No"
        QTest::addColumn<bool>("after");       // as stored after
        QTest::addColumn<QStringList>("said");
        QTest::newRow("active, Yes clicked") << true << "Yes" << true << QStringList();
        QTest::newRow("active, No clicked") << true << "No" << false << QStringList{"User: jdoe Change active: No"};
        QTest::newRow("inactive, No clicked") << false << "No" << false << QStringList();
        QTest::newRow("inactive, Yes clicked") << false << "Yes" << true << QStringList{"User: jdoe Change active: Yes"};
    }
    void activeButtonsInEveryState()
    {
        QFETCH(bool, active);
        QFETCH(QString, clicked);
        QFETCH(bool, after);
        QFETCH(QStringList, said);
        window.reset();
        writeUsers(active ? 0x8002 : 0x0002);
        openWindow();
        select("jdoe");
        QCOMPARE(ui->m_radioButtonUserAdminActiveYes->isChecked(), active);
        QCOMPARE(ui->m_radioButtonUserAdminActiveNo->isChecked(), !active);
        const QByteArray before = usersfixture::read(usersFile());
        const int mark = readText(auditFile()).size();
        QRadioButton* button = clicked == "Yes" ? ui->m_radioButtonUserAdminActiveYes : ui->m_radioButtonUserAdminActiveNo;
        QTest::mouseClick(button, Qt::LeftButton);
        CUserAdmin reread;
        QCOMPARE(bool(quint16(reread.activeUsers.at(reread.IndexOfUserName("jdoe")).flags) & UserAdminFlagActive), after);
        QCOMPARE(newMessages(mark), said);
        if (said.isEmpty())
            QCOMPARE(usersfixture::read(usersFile()), before);
        // The buttons show what is stored.
        QCOMPARE(ui->m_radioButtonUserAdminActiveYes->isChecked(), after);
        QCOMPARE(ui->m_radioButtonUserAdminActiveNo->isChecked(), !after);
    }

    // One change, one entry, each field it changed with its value before and after as
    // stored, whichever control made it; a control left on a record never stored says
    // nothing.
    void oneEntryPerChangeFromWhatIsStored_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("the administrator's right given to a viewer")
            << "admin box" << QStringList{"User: jdoe Change admin access level: Enable; Change viewer access level: Disable"};
        QTest::newRow("download given, viewer kept")
            << "download box" << QStringList{"User: jdoe Change download access level: Enable"};
        QTest::newRow("first name") << "first name" << QStringList{"User: jdoe Change first name: J-->Jane"};
        QTest::newRow("password typed twice")
            << "password" << QStringList{"User: jdoe Change password: **** --> ****"};
        QTest::newRow("account expiry")
            << "expiry" << QStringList{"User: jdoe Change expiration date: 14:05 10/12/2031-->14:05 10/12/2032"};
        QTest::newRow("password duration")
            << "duration" << QStringList{"User: jdoe Change password duration: 30 days (renewal 20/03/2027-->09/01/2027)"};
        QTest::newRow("employee number") << "number" << QStringList{"User: jdoe Change employee number: 1 --> 7"};
        QTest::newRow("removed") << "remove" << QStringList{"Remove user: jdoe"};
        QTest::newRow("a first name typed on a record not named yet, then its name")
            << "new user" << QStringList{"Add new user",
                                         "User: New User Change user name: New User-->asmith (new account: full name "
                                         "Ann Smith, employee number 2, administrator, active, account expiry 14:05 "
                                         "10/12/2036, no password)"};
    }
    void oneEntryPerChangeFromWhatIsStored()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, said);
        select("jdoe");
        const int mark = readText(auditFile()).size();
        auto finish = [](QLineEdit* edit, const QString& text) {
            edit->setText(text);
            emit edit->editingFinished();
        };
        MessageBoxDriver boxes;
        if (change == "admin box") {
            QTest::mouseClick(ui->m_checkBoxUserAdminAccessAdmin, Qt::LeftButton);
        } else if (change == "download box") {
            QTest::mouseClick(ui->m_checkBoxUserAdminAccessDownload, Qt::LeftButton);
        } else if (change == "first name") {
            finish(ui->m_lineEditUserAdminFirstName, "Jane");
        } else if (change == "password") {
            finish(ui->m_lineEditUserAdminPassword, "Fresh1x");
            finish(ui->m_lineEditUserAdminPassword2, "Fresh1x");
        } else if (change == "expiry") {
            ui->m_dateTimeEditUserAdminPassExp->setDateTime(kNow.addYears(6));
        } else if (change == "duration") {
            ui->m_spinBoxUserAdminPassDuration->setValue(30);
        } else if (change == "number") {
            ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(7);
        } else if (change == "remove") {
            ui->m_pushButtonUserAdminRemove->click();
        } else if (change == "new user") {
            ui->m_pushButtonUserAdminNew->click();
            finish(ui->m_lineEditUserAdminFirstName, "Ann");
            finish(ui->m_lineEditUserAdminLastName, "Smith");
            QCOMPARE(newMessages(mark), QStringList{"Add new user"});
            finish(ui->m_lineEditUserAdminUserName, "asmith");
        }
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(newMessages(mark), said);
        // Its entry written, a clean end leaves nothing of it for the next start.
        window.reset();
        QCOMPARE(journal(), QByteArray());
    }

    // A kill right after the users file's rename (or right before it) leaves the act's
    // record in the journal; the next start writes its one entry (or one saying nothing
    // was changed), and a start after that writes nothing more of it.
    void killAtTheUsersFileRenameIsSettledOnce_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<bool>("before");  // killed instead of the rename
        QTest::addColumn<QString>("said");
        QTest::newRow("rights change, after the rename")
            << "download" << false << "User: jdoe Change download access level: Enable";
        QTest::newRow("rights change, before the rename")
            << "download" << true << "User: jdoe Change download access level: Enable";
        QTest::newRow("made inactive, after the rename") << "inactive" << false << "User: jdoe Change active: No";
        QTest::newRow("removed, after the rename") << "remove" << false << "Remove user: jdoe";
        // The password set at a login whose renewal is due: the act of the user logging in,
        // before the login completes.
        QTest::newRow("password set at the login, after the rename")
            << "renewal" << false << "User: admin Change password: **** --> ****";
        QTest::newRow("password set at the login, before the rename")
            << "renewal" << true << "User: admin Change password: **** --> ****";
    }
    void killAtTheUsersFileRenameIsSettledOnce()
    {
        QFETCH(QString, act);
        QFETCH(bool, before);
        QFETCH(QString, said);
        if (qEnvironmentVariableIsSet(kRole))
            return childAct();
        window.reset();
        if (act == "renewal")
            writeUsers(0x8002, kNow.date().addDays(-1));
        const QByteArray stored = usersfixture::read(usersFile());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRole, act);
        env.insert(kRoot, testkit::root());
        env.insert("LD_PRELOAD", BRELVANA_RENAME_KILL);
        env.insert("BRELVANA_TABACT_KILL_RENAME", ".ua.bin");
        if (before)
            env.insert("BRELVANA_KILL_BEFORE", "1");
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"TestUserTabActs", QString("killAtTheUsersFileRenameIsSettledOnce:%1").arg(QTest::currentDataTag())});
        // The deadlines guard against a hang only.
        QVERIFY(child.waitForStarted(60000));
        QVERIFY(child.waitForFinished(300000));
        const QByteArray out = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, out.constData());
        QVERIFY(!journal().isEmpty());
        QCOMPARE(usersfixture::read(usersFile()) == stored, before);
        const int mark = readText(auditFile()).size();
        QVERIFY(!readText(auditFile()).contains(said));
        // The next start: the one entry, saying how the act ended.
        openWindow();
        const QStringList settled = newMessages(mark).filter(said);
        QCOMPARE(settled.filter("nothing was changed").size(), before ? 1 : 0);
        // A renewal the kill cut is still due: this start's login sets the password again,
        // an act of its own.
        const bool again = before && act == "renewal";
        QCOMPARE(settled.size(), again ? 2 : 1);
        QVERIFY(settled.first().contains("nothing was changed") == before);
        // (That act of its own keeps its record until the journal is emptied.)
        if (!again)
            QCOMPARE(journal(), QByteArray());
        // Said once.
        window.reset();
        openWindow();
        QCOMPARE(messagesOf(readText(auditFile())).filter(said).size(), settled.size());
    }

private:
    // The child: the act in the parent's user folder, killed at the users file's rename.
    void childAct()
    {
        const QString act = qEnvironmentVariable(kRole);
        testkit::isolateEnvironment(qEnvironmentVariable(kRoot));
        testkit::isolateSettingsPaths(qEnvironmentVariable(kRoot));
        Clock::pin(kNow);
        // Armed right before the act: nothing of the start is killed (the login's renewal
        // is the start's first store of the users file).
        if (act == "renewal")
            qputenv("BRELVANA_KILL_RENAME", qgetenv("BRELVANA_TABACT_KILL_RENAME"));
        openWindow();
        select("jdoe");
        MessageBoxDriver boxes;
        qputenv("BRELVANA_KILL_RENAME", qgetenv("BRELVANA_TABACT_KILL_RENAME"));
        if (act == "download")
            QTest::mouseClick(ui->m_checkBoxUserAdminAccessDownload, Qt::LeftButton);
        else if (act == "inactive")
            QTest::mouseClick(ui->m_radioButtonUserAdminActiveNo, Qt::LeftButton);
        else if (act == "remove")
            ui->m_pushButtonUserAdminRemove->click();
        std::printf("not killed\n");
        std::fflush(stdout);
        ::_exit(0);
    }
};

BRELVANA_TEST(TestUserTabActs)
#include "tst_usertabacts.moc"
