#include "cuseradminnewpass.h"

#include "appinfo.h"
#include "cuseradmin.h"
#include "passwordcheck.h"
#include "ui_cuseradminnewpass.h"
#include "widencaptions.h"

#include <QApplication>
#include <QPushButton>

CUserAdminNewPass::CUserAdminNewPass(QWidget* parent, const QString& name, const QString& currentPasswordHash,
                                     const QString& previousPasswordHash)
    : QDialog(parent), userName(name), ui(new Ui::CUserAdminNewPass), currentPassword(currentPasswordHash),
      previousPassword(previousPasswordHash)
{
    ui->setupUi(this);
    setWindowTitle(tr("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    // A first password has no old one to type, and the prompt does not ask for it.
    ui->m_lineEditOldPassword->setEnabled(!currentPassword.isEmpty());
    if (currentPassword.isEmpty())
        ui->label->setText(tr("User Admin New Password.\nThere is no old password yet: type the new one two times."));
    if (!currentPassword.isEmpty()) {
        oldCheck = new PasswordCheck(currentPassword, this);
        connect(oldCheck, &PasswordCheck::checked, this, &CUserAdminNewPass::UpdateControls);
    }
    ui->m_labelOldWrong->hide();
    // Typing starts in the first field to fill.
    if (oldCheck)
        ui->m_lineEditOldPassword->setFocus();
    else
        ui->m_lineEditNewPassword->setFocus();
    WidenCaptionsToTheirText(this);
    // The rule's lines wrap: the height they need is known only now.
    resize(width(), qMax(height(), heightForWidth(width())));
    UpdateControls();
}

CUserAdminNewPass::~CUserAdminNewPass() { delete ui; }

void CUserAdminNewPass::UpdateControls()
{
    ui->m_lineEditUserName->setText(userName);
    const QString old = ui->m_lineEditOldPassword->text();
    const PasswordCheck::Verdict verdict = oldCheck ? oldCheck->verdict(old) : PasswordCheck::Right;
    // Open as soon as an old password is typed, whatever its check says meanwhile:
    // keys typed into them while it runs are kept.
    const bool open = !oldCheck || !old.isEmpty();
    ui->m_lineEditNewPassword->setEnabled(open);
    ui->m_lineEditNewPassword_2->setEnabled(open);
    const bool wrong = verdict == PasswordCheck::Wrong;
    if (ui->m_labelOldWrong->isVisibleTo(this) != wrong) {
        ui->m_labelOldWrong->setVisible(wrong);
        resize(width(), qMax(height(), heightForWidth(width())));
    }
    const QString first = ui->m_lineEditNewPassword->text();
    const bool match = open && !first.isEmpty() && first == ui->m_lineEditNewPassword_2->text();
    result = match && verdict == PasswordCheck::Right ? first : QString();
    // OK for a new password that the login will take; the old one is checked at OK
    // when its check has not ended yet.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(match && !wrong && CUserAdmin::CheckPasswordStyle(first));
}

void CUserAdminNewPass::accept()
{
    if (oldCheck) {
        const QString old = ui->m_lineEditOldPassword->text();
        if (oldCheck->verdict(old) != PasswordCheck::Right && oldCheck->verdict(old) != PasswordCheck::Wrong) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            oldCheck->settle(old);
            QApplication::restoreOverrideCursor();
        }
        UpdateControls();
        if (oldCheck->verdict(old) != PasswordCheck::Right) {
            ui->m_lineEditOldPassword->setFocus();
            ui->m_lineEditOldPassword->selectAll();
            return;
        }
    }
    UpdateControls();
    QDialog::accept();
}

void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged(const QString&) { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditOldPassword_editingFinished()
{
    if (oldCheck && !ui->m_lineEditOldPassword->text().isEmpty())
        oldCheck->start(ui->m_lineEditOldPassword->text());
}
void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged(const QString&) { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged(const QString&) { UpdateControls(); }
