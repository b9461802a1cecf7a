#include "cuseradminnewpass.h"

#include "appinfo.h"
#include "cuseradmin.h"
#include "passwordhash.h"
#include "ui_cuseradminnewpass.h"
#include "widencaptions.h"

#include <QPushButton>

CUserAdminNewPass::CUserAdminNewPass(QWidget* parent, const QString& name, const QString& currentPasswordHash,
                                     const QString& previousPasswordHash)
    : QDialog(parent), userName(name), ui(new Ui::CUserAdminNewPass), currentPassword(currentPasswordHash),
      previousPassword(previousPasswordHash)
{
    ui->setupUi(this);
    setWindowTitle(tr("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    // A first password has no old one to type.
    ui->m_lineEditOldPassword->setEnabled(!currentPassword.isEmpty());
    WidenCaptionsToTheirText(this);
    // The rule's lines wrap: the height they need is known only now.
    resize(width(), qMax(height(), heightForWidth(width())));
    UpdateControls();
}

CUserAdminNewPass::~CUserAdminNewPass() { delete ui; }

void CUserAdminNewPass::UpdateControls()
{
    ui->m_lineEditUserName->setText(userName);
    const bool oldMatches = PasswordHash::verify(currentPassword, ui->m_lineEditOldPassword->text());
    ui->m_lineEditNewPassword->setEnabled(oldMatches);
    ui->m_lineEditNewPassword_2->setEnabled(oldMatches);
    const QString first = ui->m_lineEditNewPassword->text();
    const bool match = oldMatches && !first.isEmpty() && first == ui->m_lineEditNewPassword_2->text();
    result = match ? first : QString();
    // OK only for a new password that the login will take.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(match && CUserAdmin::CheckPasswordStyle(result));
}

void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged(const QString&) { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged(const QString&) { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged(const QString&) { UpdateControls(); }
