#pragma once
// Answers the login dialogs of every main window a test builds: the login with
// "admin" and the kit's password (or the user set with setUser) and, when the user
// has no password yet or the renewal is due, the new-password dialog with the same
// password. A test that drives the login itself turns it off. Installed by the kit's
// main().
#include <QObject>
#include <QString>

namespace testkit {

// The administrator's password in every test that builds a main window.
extern const QString kAdminPassword;

class LoginDriver : public QObject
{
    Q_OBJECT
public:
    explicit LoginDriver(QObject* parent = nullptr);
    static LoginDriver* instance();

    void setEnabled(bool on) { m_enabled = on; }
    // The user the next logins take; back to the administrator with no arguments.
    void setUser(const QString& name = QStringLiteral("admin"), const QString& password = kAdminPassword)
    {
        m_name = name;
        m_password = password;
    }
    bool isEnabled() const { return m_enabled; }
    // Whether a dialog class is one this driver answers.
    static bool answers(const QString& className);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerLogin(QObject* dialog);
    void answerNewPassword(QObject* dialog);

    bool m_enabled = true;
    QString m_name = QStringLiteral("admin");
    QString m_password = kAdminPassword;
    // Failed attempts of the current login: the kit's password first, then the empty
    // one of a fresh administrator; past a few the dialog is closed so that a test
    // fails instead of hanging.
    int m_attempts = 0;
    QString m_lastPassword;
};

}  // namespace testkit
