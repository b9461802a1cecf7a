#pragma once
#include <QDialog>
#include <QString>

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

    QString userName;
    QString password;
    Ui::CUserAdminPass* ui;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();
};
