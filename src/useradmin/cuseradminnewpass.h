#pragma once
#include <QDialog>
#include <QString>

class PasswordCheck;
namespace Ui {
class CUserAdminNewPass;
}

// New-password dialog of the login: the old password, then the new one twice.
// The result is empty until the new one is typed twice behind an old password that
// was checked. The old password is checked when its field is left and at OK, never on
// a key, so that typing into any field never waits for the hash.
class CUserAdminNewPass : public QDialog
{
    Q_OBJECT
public:
    CUserAdminNewPass(QWidget* parent, const QString& userName, const QString& currentPasswordHash,
                      const QString& previousPasswordHash);
    ~CUserAdminNewPass() override;

    QString userName;
    QString result;
    Ui::CUserAdminNewPass* ui;

public slots:
    // Ends the dialog only behind the right old password: waits for its check when it
    // is still running (a Return typed right after the new password).
    void accept() override;

private slots:
    void UpdateControls();
    void on_m_lineEditOldPassword_textChanged(const QString&);
    void on_m_lineEditOldPassword_editingFinished();
    void on_m_lineEditNewPassword_textChanged(const QString&);
    void on_m_lineEditNewPassword_2_textChanged(const QString&);

private:
    QString currentPassword;
    QString previousPassword;
    // Null when there is no old password to type (a first password).
    PasswordCheck* oldCheck = nullptr;
};
