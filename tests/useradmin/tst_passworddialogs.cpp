#include "brelvanatest.h"
#include "cpass.h"
#include "cpassask.h"
#include "cuseradminnewpass.h"
#include "kitusers.h"
#include "logindriver.h"
#include "messageboxdriver.h"
#include "passwordhash.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

namespace {
template <typename T>
T* child(QObject* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Runs the dialog modally; the action answers it from inside its event loop.
void runWith(QDialog* dialog, std::function<void()> action)
{
    QTimer::singleShot(0, dialog, std::move(action));
    dialog->exec();
}
}  // namespace

// The logger and template password dialogs: how they end and what the caller reads.
class TestPasswordDialogs : public QObject
{
    Q_OBJECT
private slots:
    // The kit answers the login dialogs; these tests answer them themselves.
    void cleanup() { testkit::LoginDriver::instance()->setEnabled(true); }
    void setPasswordEndings_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("valid");
        QTest::newRow("OK with matching entries") << "old" << false << "Neu1" << "Neu1" << "ok" << "Neu1" << true;
        QTest::newRow("Cancel keeps the current") << "old" << false << "Neu1" << "Neu1" << "cancel" << "old" << true;
        QTest::newRow("Escape keeps the last refresh") << "old" << false << "Neu1" << "Neu2" << "escape" << "old"
                                                       << false;
        QTest::newRow("No Password clears") << "old" << false << "" << "" << "nopass" << "" << true;
        QTest::newRow("empty current: No Password at once") << "" << false << "" << "" << "escape" << "" << true;
        QTest::newRow("mandatory OK") << "" << true << "Tmpl9" << "Tmpl9" << "ok" << "Tmpl9" << false;
        QTest::newRow("mandatory Cancel stores nothing") << "" << true << "Tmpl9" << "Tmpl9" << "cancel" << ""
                                                         << false;
    }
    void setPasswordEndings()
    {
        QFETCH(QString, current);
        QFETCH(bool, mandatory);
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, ending);
        QFETCH(QString, result);
        QFETCH(bool, valid);
        CPass dialog(nullptr, current, mandatory);
        QCOMPARE(child<QRadioButton>(&dialog, "m_radioButtonPass")->isChecked(), !current.isEmpty());
        QCOMPARE(child<QRadioButton>(&dialog, "m_radioButtonNoPass")->isHidden(), mandatory);
        QPushButton* ok = child<QDialogButtonBox>(&dialog, "m_buttonBox")->button(QDialogButtonBox::Ok);
        runWith(&dialog, [&] {
            if (ending == "nopass")
                child<QRadioButton>(&dialog, "m_radioButtonNoPass")->click();
            child<QLineEdit>(&dialog, "m_lineEditPass1")->setText(typed1);
            child<QLineEdit>(&dialog, "m_lineEditPass2")->setText(typed2);
            const bool match = !typed1.isEmpty() && typed1 == typed2;
            QCOMPARE(child<QLabel>(&dialog, "m_labelPass")->isVisibleTo(&dialog), match);
            if (ending == "ok" || ending == "nopass") {
                QVERIFY(ok->isEnabled());
                ok->click();
            } else if (ending == "cancel") {
                child<QDialogButtonBox>(&dialog, "m_buttonBox")->button(QDialogButtonBox::Cancel)->click();
            } else {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
        });
        QCOMPARE(dialog.result, result);
        QCOMPARE(dialog.valid, valid);
    }

    void seventeenthCharacterEmptiesTheEntry()
    {
        CPass dialog(nullptr, "old", false);
        MessageBoxDriver boxes;
        QLineEdit* first = child<QLineEdit>(&dialog, "m_lineEditPass1");
        first->setText(QString(16, 'a'));
        QCOMPARE(first->text().size(), 16);
        QVERIFY(boxes.texts.isEmpty());
        QTimer::singleShot(0, [first] { first->insert("b"); });
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(), QString("Maximum password length: 16 characters"));
        QVERIFY(first->text().isEmpty());
    }

    void askForAPassword_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("exact") << "Secret" << "Secret" << true;
        QTest::newRow("letter case") << "Secret" << "secret" << false;
        QTest::newRow("empty expected") << "" << "" << false;
        QTest::newRow("wrong") << "Secret" << "Secre" << false;
    }
    void askForAPassword()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        // The same answer from the clear text of a logger and from a stored hash.
        const QString hash = testkit::kitHash(expected);
        for (int verifier = 0; verifier < 2; ++verifier) {
            QScopedPointer<CPassAsk> dialog(
                verifier ? new CPassAsk(nullptr, [hash](const QString& t) { return !hash.isEmpty() && PasswordHash::verify(hash, t); }, true)
                         : new CPassAsk(nullptr, expected, false));
            runWith(dialog.data(), [&] {
                child<QLineEdit>(dialog.data(), "m_lineEditPassword")->setText(typed);
                QCOMPARE(child<QPushButton>(dialog.data(), "m_pushButtonOk")->isEnabled(), valid);
                QCOMPARE(child<QLabel>(dialog.data(), "m_labelPass")->isVisibleTo(dialog.data()), valid);
                QCOMPARE(child<QLabel>(dialog.data(), "m_labelTitle")->isVisibleTo(dialog.data()), verifier == 0);
                if (valid)
                    child<QPushButton>(dialog.data(), "m_pushButtonOk")->click();
                else
                    QTest::keyClick(dialog.data(), Qt::Key_Escape);
            });
            QCOMPARE(dialog->valid, valid);
        }
    }

    // The login's new-password dialog: its rule is shown; a first password has no old
    // one, so that field is disabled; a renewal opens the new fields only once the old
    // password was typed; OK only for a password the rule takes.
    void newPasswordDialog_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<bool>("oldEnabled");
        QTest::addColumn<bool>("newEnabled");
        QTest::addColumn<bool>("ok");
        QTest::newRow("first password") << "" << "" << "Brelva1" << false << true << true;
        QTest::newRow("first password, too weak") << "" << "" << "brelva1" << false << true << false;
        QTest::newRow("first password, too short") << "" << "" << "Bre1" << false << true << false;
        QTest::newRow("renewal, old typed") << "Old5pass" << "Old5pass" << "Brelva1" << true << true << true;
        QTest::newRow("renewal, old wrong") << "Old5pass" << "Old5pasS" << "Brelva1" << true << false << false;
        QTest::newRow("renewal, old not typed") << "Old5pass" << "" << "Brelva1" << true << false << false;
    }
    void newPasswordDialog()
    {
        QFETCH(QString, current);
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(bool, oldEnabled);
        QFETCH(bool, newEnabled);
        QFETCH(bool, ok);
        testkit::LoginDriver::instance()->setEnabled(false);
        CUserAdminNewPass dialog(nullptr, "jdoe", testkit::kitHash(current), QString());
        runWith(&dialog, [&] {
            // A failed check leaves the lambda early: the dialog still ends.
            const auto close = qScopeGuard([&] { dialog.reject(); });
            QLabel* rule = child<QLabel>(&dialog, "m_labelRule");
            QVERIFY(rule->isVisible());
            QCOMPARE(rule->text(), QString("The new password needs at least 6 characters, a digit and a capital letter."));
            QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditOldPassword")->isEnabled(), oldEnabled);
            if (oldEnabled)
                child<QLineEdit>(&dialog, "m_lineEditOldPassword")->setText(old);
            child<QLineEdit>(&dialog, "m_lineEditNewPassword")->setText(fresh);
            child<QLineEdit>(&dialog, "m_lineEditNewPassword_2")->setText(fresh);
            QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditNewPassword")->isEnabled(), newEnabled);
            QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditNewPassword_2")->isEnabled(), newEnabled);
            QCOMPARE(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled(), ok);
        });
        // The result holds the new password typed twice once the old one matched.
        QCOMPARE(dialog.result, newEnabled ? fresh : QString());
    }
};

BRELVANA_TEST(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
