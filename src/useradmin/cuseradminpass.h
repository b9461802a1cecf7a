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

    // Shows why the last attempt failed; until the time notBefore answers for the
    // name in the field OK stays disabled and the seconds left are shown. Asked again
    // at every update and whenever the name changes: the clock may be put back or
    // forward while the dialog is open, and each name has its own wait.
    void SetNotice(const QString& message, const std::function<QDateTime(const QString& name)>& notBefore);

    // The most characters the name field takes.
    void SetNameLimit(int length);

    QString userName;
    QString password;
    Ui::CUserAdminPass* ui;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();
    void UpdateNotice();

private:
    QString m_message;
    std::function<QDateTime(const QString&)> m_notBefore;
    QTimer* m_timer = nullptr;
};
