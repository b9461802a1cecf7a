#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class CUserAdminNewPass;
}

// New-password dialog of the login: the old password, then the new one twice.
// The result is empty until the new one is typed twice and passes the password rule.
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

private slots:
    void UpdateControls();
    void on_m_lineEditOldPassword_textChanged(const QString&);
    void on_m_lineEditNewPassword_textChanged(const QString&);
    void on_m_lineEditNewPassword_2_textChanged(const QString&);

private:
    QString currentPassword;
    QString previousPassword;
};
