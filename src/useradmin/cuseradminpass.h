#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>

class QTimer;

namespace Ui {
class CUserAdminPass;
}

// Login dialog: the user name and password as last taken from the fields.
class CUserAdminPass : public QDialog
{
    Q_OBJECT
public:
    explicit CUserAdminPass(QWidget* parent = nullptr);
    ~CUserAdminPass() override;

    // Shows why the last attempt failed, and until the time notBefore answers (the wait
    // of the name last tried) the seconds left. Asked again at every update: the clock
    // may be put back or forward while the dialog is open. What the box shows never
    // depends on the name in the field, so that it tells nobody which names are users;
    // an attempt at a name whose wait runs is refused after OK.
    void SetNotice(const QString& message, const std::function<QDateTime()>& notBefore);

    // The most characters the name field takes.
    void SetNameLimit(int length);

    // An attempt made while the wait of its name ran (the wait SetNotice shows): kept, and
    // taken as if OK were pressed once the wait is over, unless a field is edited first.
    // At one desk a person and whoever guessed there before share the wait: the person's
    // right password is checked when it ends, not refused for it.
    void HoldAttempt(const QString& name, const QString& password);

    QString userName;
    QString password;
    Ui::CUserAdminPass* ui;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();
    void UpdateNotice();
    void DropHeldAttempt();

private:
    bool m_held = false;
    QString m_heldName, m_heldPassword;
    QString m_message;
    std::function<QDateTime()> m_notBefore;
    QTimer* m_timer = nullptr;
};
