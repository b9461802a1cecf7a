// Two windows on one user folder, each with its own login and user tab: employee
// numbers stay unique whatever the order in which the two create users, and a user
// whom one window removes, makes inactive or takes rights from acts no more in the
// other from its next act on, as the audit trail says.
#include "brelvanatest.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "messageboxdriver.h"
#include "modaldriver.h"
#include "quietwindow.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <memory>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
const QString kPassword = QStringLiteral("Pass99x");

std::unique_ptr<MainWindow> openWindow(const QString& user, const QString& password = testkit::kAdminPassword)
{
    testkit::LoginDriver::instance()->setUser(user, password);
    auto window = std::make_unique<MainWindow>();
    testkit::LoginDriver::instance()->setUser();
    window->App()->timer1Sec->stop();
    window->Dispatcher()->stop();
    return window;
}

void finishEditing(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

int rowOf(MainWindow* window, const QString& name)
{
    QListWidget* list = window->Form()->m_listWidgetUserAdminList;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name)
            return i;
    return -1;
}

// The employee numbers of the users file, by user name.
QMap<QString, QString> storedNumbers()
{
    CUserAdmin store;
    QMap<QString, QString> numbers;
    for (const userAdminStruct& r : store.activeUsers + store.disabledUsers)
        numbers.insert(r.userName, r.employeeNumber);
    return numbers;
}
}  // namespace

class TestTwoWindowUsers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::pin(kNow);
        testkit::clearVolumes();
        QVERIFY(testkit::layOutUsers());
    }
    void cleanup()
    {
        testkit::LoginDriver::instance()->setEnabled(true);
        testkit::LoginDriver::instance()->setUser();
        QVERIFY(testkit::layOutUsers());
        Clock::unpin();
    }

    // Windows P1 and P2 create users through their user tabs: "<window> new",
    // "<window> name <user>", "<window> number <n>" (picked in the combo box before
    // the name is typed). Each user stored gets a number that no other user has in
    // the file as it is then; each window shows the number stored.
    void employeeNumbersStayUnique_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("numbers");  // user=number, as stored at the end
        QTest::newRow("New in both, then both named")
            << QStringList{"P1 new", "P2 new", "P1 name alice", "P2 name bob",
                           "P1 new", "P2 new", "P1 name carol", "P2 name dave"}
            << QStringList{"admin=0", "alice=1", "bob=2", "carol=3", "dave=4"};
        QTest::newRow("named in turn")
            << QStringList{"P1 new", "P1 name alice", "P2 new", "P2 name bob"}
            << QStringList{"admin=0", "alice=1", "bob=2"};
        QTest::newRow("the number picked by hand is given elsewhere meanwhile")
            << QStringList{"P1 new", "P2 new", "P2 number 5", "P1 number 5", "P1 name alice", "P2 name bob"}
            << QStringList{"admin=0", "alice=5", "bob=1"};
    }
    void employeeNumbersStayUnique()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, numbers);
        auto p1 = openWindow("admin");
        auto p2 = openWindow("admin");
        for (const QString& text : steps) {
            const QStringList step = text.split(' ');
            MainWindow* window = step.at(0) == "P1" ? p1.get() : p2.get();
            Ui::MainWindow* ui = window->Form();
            MessageBoxDriver boxes;
            if (step.at(1) == "new") {
                ui->m_pushButtonUserAdminNew->click();
                QCOMPARE(ui->m_listWidgetUserAdminList->currentItem()->text(), QString("New User"));
            } else if (step.at(1) == "number") {
                ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(step.at(2).toInt());
            } else {
                ui->m_listWidgetUserAdminList->setCurrentRow(rowOf(window, "New User"));
                finishEditing(ui->m_lineEditUserAdminUserName, step.at(2));
                // Completed, so that New may be pressed again.
                finishEditing(ui->m_lineEditUserAdminFirstName, "First");
                finishEditing(ui->m_lineEditUserAdminLastName, step.at(2));
                ui->m_lineEditUserAdminPassword->setText(kPassword);
                finishEditing(ui->m_lineEditUserAdminPassword2, kPassword);
                // The window shows the user as stored, with the number stored.
                QCOMPARE(ui->m_listWidgetUserAdminList->currentItem()->text(), step.at(2));
                const QString stored = storedNumbers().value(step.at(2));
                QVERIFY2(!stored.isEmpty(), qPrintable(text));
                QCOMPARE(ui->m_comboBoxUserAdminEmployeeNb->currentText(), stored);
            }
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        }
        QStringList found;
        const QMap<QString, QString> stored = storedNumbers();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            found << it.key() + "=" + it.value();
        numbers.sort();
        QCOMPARE(found, numbers);
    }

    // Window A gives its stored user bob a number that window B gives its new user
    // carol, in either order: the file never holds two users with one number. Where
    // B stored carol first, A's change of a number it did not see taken is refused and
    // said, and A shows the file as it is now; where A stored bob first, carol gets a
    // free number.
    void numberChangedOnStoredUser_data()
    {
        QTest::addColumn<bool>("carolFirst");
        QTest::newRow("new user stored elsewhere first") << true;
        QTest::newRow("stored user changed first") << false;
    }
    void numberChangedOnStoredUser()
    {
        QFETCH(bool, carolFirst);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword, UserAdminFlagViewer));
        }
        auto a = openWindow("admin");
        auto b = openWindow("admin");
        const QString bobNumber = storedNumbers().value("bob");
        QVERIFY(!bobNumber.isEmpty());
        MessageBoxDriver boxes;
        // B's new user, shown with the first free number.
        b->Form()->m_pushButtonUserAdminNew->click();
        const int number = b->Form()->m_comboBoxUserAdminEmployeeNb->currentIndex();
        QVERIFY(number > 0 && QString::number(number) != bobNumber);
        auto storeCarol = [&] { finishEditing(b->Form()->m_lineEditUserAdminUserName, "carol"); };
        auto giveBob = [&] {
            a->Form()->m_listWidgetUserAdminList->setCurrentRow(rowOf(a.get(), "bob"));
            a->Form()->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(number);
        };
        const QString before = a->App()->userAdmin->ReadAudit(kNow.date());
        if (carolFirst) {
            storeCarol();
            QVERIFY(boxes.texts.isEmpty());
            giveBob();
            QCOMPARE(boxes.texts, QStringList{"The user carol was changed elsewhere; the list is read again."});
            QCOMPARE(storedNumbers().value("bob"), bobNumber);
            QCOMPARE(storedNumbers().value("carol"), QString::number(number));
            // A shows the file as it is now: carol, and bob with the number stored.
            QVERIFY(rowOf(a.get(), "carol") != -1);
            a->Form()->m_listWidgetUserAdminList->setCurrentRow(rowOf(a.get(), "bob"));
            QCOMPARE(a->Form()->m_comboBoxUserAdminEmployeeNb->currentText(), bobNumber);
            QVERIFY(!a->App()->userAdmin->ReadAudit(kNow.date()).mid(before.size()).contains("Change employee number"));
        } else {
            giveBob();
            storeCarol();
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
            QCOMPARE(storedNumbers().value("bob"), QString::number(number));
            QVERIFY(storedNumbers().value("carol") != QString::number(number));
        }
        // One number, one user.
        const QMap<QString, QString> stored = storedNumbers();
        QCOMPARE(QSet<QString>(stored.cbegin(), stored.cend()).size(), stored.size());
    }

    // Window R2 works as bob (viewer, download, configure) with a recording open; in
    // window R1 an administrator changes bob. The next act of R2 that needs a right is
    // judged by bob's record as stored now: a right taken away refuses it, a user
    // removed or made inactive ends the session, said in the next login box; the
    // audit trail says so. The time-out is off, so nothing else would end it.
    void changesElsewhereApplyAtTheNextAct_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("entry");   // R2's audit entry
        QTest::addColumn<QString>("notice");  // said at the next login; empty: the session goes on
        QTest::newRow("download and configure taken away")
            << "rights" << "Rights changed elsewhere: viewer" << "";
        QTest::newRow("user removed")
            << "remove" << "Logout: user removed elsewhere" << "You were logged out: your account was removed.";
        QTest::newRow("user made inactive") << "inactive" << "Logout: user made inactive elsewhere"
                                            << "You were logged out: your account was made inactive.";
        QTest::newRow("account expiry brought forward, then passed")
            << "expiry" << "Logout: account expired" << "You were logged out: your account has expired.";
    }
    void changesElsewhereApplyAtTheNextAct()
    {
        QFETCH(QString, change);
        QFETCH(QString, entry);
        QFETCH(QString, notice);
        {
            CUserAdmin store;
            QVERIFY(testkit::addUser(&store, "bob", kPassword,
                                     UserAdminFlagViewer | UserAdminFlagDownload | UserAdminFlagConfigure));
        }
        auto r1 = openWindow("admin");
        auto r2 = openWindow("bob", kPassword);
        CMainApp* app = r2->App();
        CUserAdmin* ua = app->userAdmin;
        QCOMPARE(ua->LoggedUserName(), QString("bob"));
        ua->timeOutMinutes = 0;
        ua->UpdateTimeOut();
        QVERIFY(!layOutSampleLogger("D0000077").isEmpty());
        app->Timer1Sec();
        QCOMPARE(app->loggerList.size(), 1);
        app->currentLogger = 0;
        const QString home = testkit::root() + "/saved";
        app->setting.HomePath = home;
        auto filesIn = [&] {
            int n = 0;
            for (QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
                ++n;
            return n;
        };
        // The Save action, as the menu runs it: whether a file was written.
        auto save = [&] {
            QDir(home).removeRecursively();
            QDir().mkpath(home);
            QMetaObject::invokeMethod(r2.get(), "on_m_actionSave_triggered");
            return filesIn() > 0;
        };
        // Before the change, bob saves.
        QVERIFY(save());

        Ui::MainWindow* admin = r1->Form();
        admin->m_listWidgetUserAdminList->setCurrentRow(rowOf(r1.get(), "bob"));
        if (change == "rights") {
            admin->m_checkBoxUserAdminAccessDownload->click();
            admin->m_checkBoxUserAdminAccessConfigure->click();
        } else if (change == "remove") {
            admin->m_pushButtonUserAdminRemove->click();
        } else if (change == "inactive") {
            admin->m_radioButtonUserAdminActiveNo->click();
        } else {
            admin->m_dateTimeEditUserAdminPassExp->setDateTime(kNow.addSecs(60));
            Clock::pin(kNow.addSecs(120));
        }
        const QString before = ua->ReadAudit(kNow.date());

        MessageBoxDriver boxes;
        if (notice.isEmpty()) {
            // Configuring needs the right taken away: refused, and said.
            QVERIFY(!r2->ConfigureLogger(true));
            QCOMPARE(boxes.texts, QStringList{"You are not allowed to configure loggers."});
            QVERIFY(!ua->logoutRequest);
            QCOMPARE(ua->LoggedUserName(), QString("bob"));
            // What the viewer right allows goes on.
            QVERIFY(save());
        } else {
            QVERIFY(!save());
            QVERIFY(ua->logoutRequest);
            QVERIFY(boxes.texts.isEmpty());
            // The session ends whole at the top of the loop; the login box says why.
            testkit::LoginDriver::instance()->setEnabled(false);
            ModalDriver driver;
            QString said;
            driver.add("CUserAdminPass", ModalDriver::logIn("admin", testkit::kAdminPassword, &said));
            r2->Timer();
            QCOMPARE(said, notice);
            QCOMPARE(ua->LoggedUserName(), QString("admin"));
            QVERIFY(app->loggerList.isEmpty());
        }
        // One entry by bob, once, whatever else was asked since.
        const QString added = ua->ReadAudit(kNow.date()).mid(before.size());
        QCOMPARE(added.count(entry), 1);
        const QString header = Clock::now().toString("dd/MM/yy hh:mm:ss") + " - User: Test bob\n";
        QVERIFY2(added.startsWith(header + entry + "\n\n"), qPrintable(added));
        if (notice.isEmpty())
            QVERIFY2(added.contains("Configure refused: D0000077"), qPrintable(added));
    }
};

BRELVANA_TEST(TestTwoWindowUsers)
#include "tst_twowindowusers.moc"
