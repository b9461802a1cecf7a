#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>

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

    // Shows why the last attempt failed; before notBefore OK stays disabled and the
    // seconds left are shown.
    void SetNotice(const QString& message, const QDateTime& notBefore);

    QString userName;
    QString password;
    Ui::CUserAdminPass* ui;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();
    void UpdateNotice();

private:
    QString m_message;
    QDateTime m_notBefore;
    QTimer* m_timer = nullptr;
};
