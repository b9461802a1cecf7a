#include "brelvanatest.h"
#include "kitusers.h"
#include "clock.h"
#include "cmainapp.h"
#include "cpassask.h"
#include "cuseradmin.h"
#include "lockholder.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "passwordhash.h"
#include "simplecrypt.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>

namespace {
ModalDriver::Action typeAndClose(const QString& typed)
{
    return [typed](QDialog* d) {
        d->findChild<QLineEdit*>("m_lineEditPassword")->setText(typed);
        auto* ok = d->findChild<QPushButton*>("m_pushButtonOk");
        if (ok->isEnabled())
            ok->click();
        // A wrong password keeps the prompt open: only closing it is left.
        if (d->isVisible())
            d->reject();
    };
}

ModalDriver::Action setTwice(const QString& password)
{
    return [password](QDialog* d) {
        d->findChild<QLineEdit*>("m_lineEditPass1")->setText(password);
        d->findChild<QLineEdit*>("m_lineEditPass2")->setText(password);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}
}  // namespace

// The template tab's administrator box: a password is set once, then asked for; only
// its hash is stored, also after an older cipher text was met.
class TestTemplatePassword : public QObject
{
    Q_OBJECT
private slots:
    void setThenAskedFor()
    {
        MainWindow window;
        QCheckBox* box = window.Form()->m_checkBoxTemplateButtonAdmin;
        window.App()->setting.templateButtonPass.clear();
        ModalDriver driver;
        driver.add(setTwice("Tmpl9x"));
        box->click();
        QVERIFY(box->isChecked());
        const QString stored = window.App()->setting.templateButtonPass;
        QVERIFY(PasswordHash::verify(stored, "Tmpl9x"));
        QVERIFY(!stored.contains("Tmpl9x"));

        box->setChecked(false);
        driver.add(typeAndClose("tmpl9x"));
        box->click();
        QVERIFY(!box->isChecked());
        driver.add(typeAndClose("Tmpl9x"));
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(driver.seen, QStringList({"CPass", "CPassAsk", "CPassAsk"}));
    }

    // Without a stored password only a logged-in administrator sets the first one, and
    // the tab stays out of administrator mode until one is set.
    void firstPasswordNeedsAnAdministrator_data()
    {
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("user without the right") << false << false << QStringList();
        QTest::newRow("administrator cancels") << true << true << QStringList({"CPass"});
    }
    void firstPasswordNeedsAnAdministrator()
    {
        QFETCH(bool, administrator);
        QFETCH(bool, cancel);
        QFETCH(QStringList, dialogs);
        MainWindow window;
        window.App()->setting.templateButtonPass.clear();
        if (!administrator) {
            userAdminStruct user;
            user.userName = "operator";
            user.flags = qint16(UserAdminFlagActive | UserAdminFlagConfigure);
            window.App()->userAdmin->activeUsers.append(user);
            window.App()->userAdmin->SetLoggedUser(window.App()->userAdmin->activeUsers.size() - 1);
        }
        QCheckBox* box = window.Form()->m_checkBoxTemplateButtonAdmin;
        ModalDriver driver;
        if (cancel)
            driver.add(ModalDriver::reject());
        else
            driver.add(setTwice("Tmpl9x"));
        box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(window.App()->setting.templateButtonPass.isEmpty());
        QCOMPARE(driver.seen, dialogs);
        QVERIFY(window.Form()->m_pushButtonTemplateButtonEdit->isHidden());
    }

    // The prompt is guessed no faster than the login: each wrong password ends it and
    // is counted; after three, the next prompt waits 2 s (OK disabled, the seconds
    // shown), also in another window; an attempt a wait refuses is written into the
    // trail once for its wait, and the right password clears the count.
    void promptWaitsAfterFailures()
    {
        const QDateTime now(QDate(2026, 12, 10), QTime(14, 5, 9));
        Clock::pin(now);
        auto unpin = qScopeGuard([] { Clock::unpin(); });
        MainWindow window;
        window.App()->timer1Sec->stop();
        window.App()->setting.templateButtonPass = PasswordHash::make("Tmpl9x");
        QCheckBox* box = window.Form()->m_checkBoxTemplateButtonAdmin;
        ModalDriver driver;
        for (const char* wrong : {"Wrong1", "Wrong2", "Wrong3"}) {
            box->setChecked(false);
            driver.add(typeAndClose(wrong));
            box->click();
            QVERIFY(!box->isChecked());
        }
        QString waitShown;
        bool okDuringWait = true;
        box->setChecked(false);
        driver.add([&](QDialog* d) {
            d->findChild<QLineEdit*>("m_lineEditPassword")->setText("Tmpl9x");
            auto* ok = d->findChild<QPushButton*>("m_pushButtonOk");
            waitShown = d->findChild<QLabel*>("m_labelMessage")->text();
            okDuringWait = ok->isEnabled();
            // Pressed anyway (the key, another window's wait begun meanwhile): refused.
            for (int i = 0; i < 3; ++i)
                QMetaObject::invokeMethod(d, "on_m_pushButtonOk_clicked");
            QVERIFY(d->isVisible());
            Clock::pin(now.addSecs(2));
            QTRY_VERIFY(ok->isEnabled());
            ok->click();
        });
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(waitShown, QString("Next attempt possible in 2 s."));
        QVERIFY(!okDuringWait);
        // Another window of the same user finds the count cleared.
        CUserAdmin other;
        other.SetLoggedUser(other.IndexOfUserName(window.App()->userAdmin->LoggedUserName()));
        QVERIFY(!other.NextPromptAt("template tab").isValid());
        QFile day(window.App()->userAdmin->AuditFilePath(now.date()));
        QVERIFY(day.open(QIODevice::ReadOnly));
        const QString audit = QString::fromUtf8(day.readAll());
        QCOMPARE(audit.count("Password refused during the wait: template tab"), 1);
        QVERIFY(!audit.contains("Tmpl9x") && !audit.contains("Wrong1"));
    }

    // The prompt's wait belongs to the user who failed at it: another user at the same
    // desk is not kept waiting, while the user who failed waits in every window.
    void promptWaitIsEachUsersOwn()
    {
        const QDateTime now(QDate(2026, 12, 10), QTime(14, 5, 9));
        Clock::pin(now);
        auto unpin = qScopeGuard([] { Clock::unpin(); });
        CUserAdmin store;
        QVERIFY(testkit::addUser(&store, "jdoe", "Pass99x", UserAdminFlagAdmin));
        store.SetLoggedUser(store.IndexOfUserName("admin"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(store.BeginPromptAttempt("template tab"));
        QVERIFY(store.NextPromptAt("template tab").isValid());
        QVERIFY(!store.BeginPromptAttempt("template tab"));
        CUserAdmin other;
        other.SetLoggedUser(other.IndexOfUserName("jdoe"));
        QVERIFY(!other.NextPromptAt("template tab").isValid());
        QVERIFY(other.BeginPromptAttempt("template tab"));
        CUserAdmin third;
        third.SetLoggedUser(third.IndexOfUserName("admin"));
        QVERIFY(third.NextPromptAt("template tab").isValid());
    }

    // Another program holds the lock of the failure counts: OK in the prompt comes back
    // while it holds it, saying that the attempt was not checked; nothing is counted.
    // Once the lock is free, the right password opens the box.
    void promptSaysWhatHappenedWhileAnotherHoldsTheCounts()
    {
        MainWindow window;
        window.App()->timer1Sec->stop();
        window.App()->setting.templateButtonPass = PasswordHash::make("Tmpl9x");
        CUserAdmin* ua = window.App()->userAdmin;
        testkit::LockHolder holder;
        QString why;
        QVERIFY2(holder.hold({ua->LoginFailuresPath()}, &why), qPrintable(why));
        QCheckBox* box = window.Form()->m_checkBoxTemplateButtonAdmin;
        box->setChecked(false);
        QString said;
        bool held = false, open = false, released = false;
        ModalDriver driver;
        driver.add([&](QDialog* d) {
            d->findChild<QLineEdit*>("m_lineEditPassword")->setText("Tmpl9x");
            auto* ok = d->findChild<QPushButton*>("m_pushButtonOk");
            ok->click();
            said = d->findChild<QLabel*>("m_labelMessage")->text();
            open = d->isVisible();
            held = holder.running() && !holder.hasLetGo();
            released = holder.release(&why);
            ok->click();
        });
        box->click();
        QVERIFY(held);
        QVERIFY2(released, qPrintable(why));
        QVERIFY(open);
        QVERIFY2(said.contains(QDir::toNativeSeparators(ua->LoginFailuresPath())) && said.contains("was not checked"),
                 qPrintable(said));
        QVERIFY(box->isChecked());
        ua->loginFailures.Load();
        QVERIFY(!ua->NextPromptAt("template tab").isValid());
    }

    void olderCipherTextIsHashedOnce()
    {
        MainWindow window;
        CMainApp* app = window.App();
        app->setting.templateButtonPass = app->crypt->encryptToString(QStringLiteral("Old5pass"));
        QCheckBox* box = window.Form()->m_checkBoxTemplateButtonAdmin;
        box->setChecked(false);
        ModalDriver driver;
        driver.add(typeAndClose("Old5pass"));
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(PasswordHash::verify(app->setting.templateButtonPass, "Old5pass"));
        CMainApp reread;
        QCOMPARE(reread.setting.templateButtonPass, app->setting.templateButtonPass);
    }
};

BRELVANA_TEST(TestTemplatePassword)
#include "tst_templatepassword.moc"
