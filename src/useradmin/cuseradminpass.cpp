#include "cuseradminpass.h"

#include "appinfo.h"
#include "ui_cuseradminpass.h"
#include "widencaptions.h"

CUserAdminPass::CUserAdminPass(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint), ui(new Ui::CUserAdminPass)
{
    ui->setupUi(this);
    setWindowTitle(tr("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    WidenCaptionsToTheirText(this);
}

CUserAdminPass::~CUserAdminPass() { delete ui; }

void CUserAdminPass::on_m_lineEditUserName_editingFinished() { userName = ui->m_lineEditUserName->text(); }

void CUserAdminPass::on_m_lineEditPassword_editingFinished() { password = ui->m_lineEditPassword->text(); }
