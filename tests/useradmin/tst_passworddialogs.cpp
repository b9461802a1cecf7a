#include "brelvanatest.h"
#include "cpass.h"
#include "cpassask.h"
#include "cuseradminnewpass.h"
#include "kitusers.h"
#include "logindriver.h"
#include "messageboxdriver.h"
#include "passwordcheck.h"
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
        // The same answer from the clear text of a logger, compared at every key, and
        // from a stored hash, checked at OK.
        PasswordCheck check(testkit::kitHash(expected));
        for (const bool hashed : {false, true}) {
            QScopedPointer<CPassAsk> dialog(hashed ? new CPassAsk(nullptr, &check, true)
                                                   : new CPassAsk(nullptr, expected, false));
            QPushButton* ok = child<QPushButton>(dialog.data(), "m_pushButtonOk");
            QLabel* mark = child<QLabel>(dialog.data(), "m_labelPass");
            runWith(dialog.data(), [&] {
                child<QLineEdit>(dialog.data(), "m_lineEditPassword")->setText(typed);
                QCOMPARE(child<QLabel>(dialog.data(), "m_labelTitle")->isVisibleTo(dialog.data()), !hashed);
                // A hash is not checked on a key: OK takes any text to check it.
                QCOMPARE(ok->isEnabled(), hashed ? !typed.isEmpty() : valid);
                QCOMPARE(mark->isVisibleTo(dialog.data()), !hashed && valid);
                if (ok->isEnabled())
                    ok->click();
                if (dialog->isVisible()) {
                    // Refused: OK stays disabled for this text; only Escape ends it.
                    QVERIFY(!ok->isEnabled());
                    QVERIFY(!mark->isVisibleTo(dialog.data()));
                    QTest::keyClick(dialog.data(), Qt::Key_Escape);
                }
            });
            QCOMPARE(dialog->valid, valid);
            QCOMPARE(dialog->Entry(), typed);
        }
    }

    // A stored hash is checked once for each text, when its field is left or OK is
    // pressed, never on a key; the verdict for the text checked last is kept, and a
    // text being checked is not checked again. Steps: "key:T" types T into the field
    // of a hashed prompt, "leave" leaves the field, "ok" presses OK.
    void hashCheckedOncePerText_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("checks");
        QTest::addColumn<bool>("valid");
        QTest::newRow("typed, then OK") << QStringList{"key:Tmpl9x", "ok"} << 1 << true;
        QTest::newRow("left, then OK while the check runs") << QStringList{"key:Tmpl9x", "leave", "ok"} << 1 << true;
        QTest::newRow("left twice") << QStringList{"key:Tmpl9x", "leave", "leave", "ok"} << 1 << true;
        QTest::newRow("wrong, OK refused twice") << QStringList{"key:Tmpl9", "ok", "leave", "ok"} << 1 << false;
        // A refused text is selected: the next keys replace it.
        QTest::newRow("wrong, then right") << QStringList{"key:Tmpl9", "ok", "key:Tmpl9x", "leave", "ok"} << 2 << true;
        QTest::newRow("two texts left, the second taken") << QStringList{"key:Tmpl", "leave", "key:9x", "leave", "ok"} << 2
                                                          << true;
        QTest::newRow("keys only") << QStringList{"key:Tmpl9x"} << 0 << false;
    }
    void hashCheckedOncePerText()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, checks);
        QFETCH(bool, valid);
        // A hash of the program's own strength: a check takes long enough to be running
        // when OK comes right after the field is left.
        static const QString hash = PasswordHash::make("Tmpl9x");
        PasswordCheck check(hash);
        CPassAsk dialog(nullptr, &check, true);
        QLineEdit* field = child<QLineEdit>(&dialog, "m_lineEditPassword");
        QPushButton* ok = child<QPushButton>(&dialog, "m_pushButtonOk");
        int made = -1;
        runWith(&dialog, [&] {
            const auto close = qScopeGuard([&] { dialog.reject(); });
            const int before = PasswordHash::checksMade();
            for (const QString& step : steps) {
                if (step.startsWith("key:"))
                    QTest::keyClicks(field, step.mid(4));
                else if (step == "leave")
                    emit field->editingFinished();
                else if (ok->isEnabled())
                    ok->click();
            }
            made = PasswordHash::checksMade() - before;
        });
        QCOMPARE(made, checks);
        QCOMPARE(dialog.valid, valid);
    }

    // The login's new-password dialog: its rule is shown; a first password has no old
    // one, so that field is disabled and the prompt does not ask for it; a renewal opens the new fields once an old
    // password is typed, and OK takes it only once its check found it right; OK only
    // for a password the rule takes.
    void newPasswordDialog_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<bool>("oldEnabled");
        QTest::addColumn<bool>("newEnabled");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first password") << "" << "" << "Brelva1" << false << true << true << true;
        QTest::newRow("first password, too weak") << "" << "" << "brelva1" << false << true << false << false;
        QTest::newRow("first password, too short") << "" << "" << "Bre1" << false << true << false << false;
        QTest::newRow("renewal, old typed") << "Old5pass" << "Old5pass" << "Brelva1" << true << true << true << true;
        QTest::newRow("renewal, old wrong") << "Old5pass" << "Old5pasS" << "Brelva1" << true << true << true << false;
        QTest::newRow("renewal, old not typed") << "Old5pass" << "" << "Brelva1" << true << false << false << false;
    }
    void newPasswordDialog()
    {
        QFETCH(QString, current);
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(bool, oldEnabled);
        QFETCH(bool, newEnabled);
        QFETCH(bool, ok);
        QFETCH(bool, accepted);
        testkit::LoginDriver::instance()->setEnabled(false);
        CUserAdminNewPass dialog(nullptr, "jdoe", testkit::kitHash(current), QString());
        QLabel* wrong = child<QLabel>(&dialog, "m_labelOldWrong");
        runWith(&dialog, [&] {
            // A failed check leaves the lambda early: the dialog still ends.
            const auto close = qScopeGuard([&] {
                if (dialog.isVisible())
                    dialog.reject();
            });
            QLabel* rule = child<QLabel>(&dialog, "m_labelRule");
            QVERIFY(rule->isVisible());
            QCOMPARE(rule->text(), QString("The new password needs at least 6 characters, a digit and a capital letter."));
            QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditOldPassword")->isEnabled(), oldEnabled);
            // The prompt asks for the old password only where its field takes one.
            const QString prompt = child<QLabel>(&dialog, "label")->text();
            QVERIFY2(prompt.contains("Enter old password") == oldEnabled, qPrintable(prompt));
            if (oldEnabled)
                child<QLineEdit>(&dialog, "m_lineEditOldPassword")->setText(old);
            child<QLineEdit>(&dialog, "m_lineEditNewPassword")->setText(fresh);
            child<QLineEdit>(&dialog, "m_lineEditNewPassword_2")->setText(fresh);
            QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditNewPassword")->isEnabled(), newEnabled);
            QCOMPARE(child<QLineEdit>(&dialog, "m_lineEditNewPassword_2")->isEnabled(), newEnabled);
            QPushButton* okButton = child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
            QCOMPARE(okButton->isEnabled(), ok);
            QVERIFY(!wrong->isVisible());
            if (!ok)
                return;
            okButton->click();
            QCOMPARE(dialog.isVisible(), !accepted);
            // A wrong old password is said, and OK stays disabled until it changes.
            QCOMPARE(wrong->isVisible(), !accepted);
            QCOMPARE(okButton->isEnabled(), accepted);
        });
        QCOMPARE(static_cast<QDialog&>(dialog).result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
        // The result holds the new password typed twice, behind a right old one only.
        QCOMPARE(dialog.result, newEnabled && (!oldEnabled || accepted) ? fresh : QString());
    }
};

BRELVANA_TEST(TestPasswordDialogs)
#include "tst_passworddialogs.moc"
