#include "cpassask.h"

#include "appinfo.h"
#include "ui_cpassask.h"

CPassAsk::CPassAsk(QWidget* parent, const QString& expectedPassword, bool hide)
    : QDialog(parent), hideTitle(hide), ui(new Ui::CPassAsk),
      verifier([expectedPassword](const QString& typed) { return !expectedPassword.isEmpty() && typed == expectedPassword; })
{
    Build();
}

CPassAsk::CPassAsk(QWidget* parent, Verifier check, bool hide)
    : QDialog(parent), hideTitle(hide), ui(new Ui::CPassAsk), verifier(std::move(check))
{
    Build();
}

void CPassAsk::Build()
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    ui->m_labelSubject->hide();
    UpdateControls();
}

void CPassAsk::SetSubject(const QString& subject)
{
    ui->m_labelSubject->setText(subject);
    ui->m_labelSubject->setVisible(!subject.isEmpty());
}

CPassAsk::~CPassAsk() { delete ui; }

void CPassAsk::UpdateControls()
{
    valid = verifier && verifier(ui->m_lineEditPassword->text());
    ui->m_labelPass->setVisible(valid);
    ui->m_pushButtonOk->setEnabled(valid);
    ui->m_labelTitle->setVisible(!hideTitle);
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString&) { UpdateControls(); }

void CPassAsk::on_m_pushButtonOk_clicked() { close(); }
