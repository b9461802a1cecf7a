#include "cpassask.h"

#include "appinfo.h"
#include "passwordcheck.h"
#include "ui_cpassask.h"

#include <QApplication>

CPassAsk::CPassAsk(QWidget* parent, const QString& expectedPassword, bool hide)
    : QDialog(parent), hideTitle(hide), ui(new Ui::CPassAsk), expected(expectedPassword)
{
    Build();
}

CPassAsk::CPassAsk(QWidget* parent, PasswordCheck* passwordCheck, bool hide)
    : QDialog(parent), hideTitle(hide), ui(new Ui::CPassAsk), check(passwordCheck)
{
    connect(check, &PasswordCheck::checked, this, &CPassAsk::UpdateControls);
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

QString CPassAsk::Entry() const { return ui->m_lineEditPassword->text(); }

CPassAsk::~CPassAsk() { delete ui; }

void CPassAsk::UpdateControls()
{
    const QString typed = ui->m_lineEditPassword->text();
    bool okEnabled = false;
    if (check) {
        const PasswordCheck::Verdict verdict = check->verdict(typed);
        valid = verdict == PasswordCheck::Right;
        // A text not checked yet is checked when OK is pressed.
        okEnabled = !typed.isEmpty() && verdict != PasswordCheck::Wrong;
    } else {
        valid = !expected.isEmpty() && typed == expected;
        okEnabled = valid;
    }
    ui->m_labelPass->setVisible(valid);
    ui->m_pushButtonOk->setEnabled(okEnabled);
    ui->m_labelTitle->setVisible(!hideTitle);
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString&) { UpdateControls(); }

void CPassAsk::on_m_lineEditPassword_editingFinished()
{
    if (check && !Entry().isEmpty())
        check->start(Entry());
}

void CPassAsk::on_m_pushButtonOk_clicked()
{
    if (check) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        check->settle(Entry());
        QApplication::restoreOverrideCursor();
        UpdateControls();
        if (!valid) {
            ui->m_lineEditPassword->setFocus();
            ui->m_lineEditPassword->selectAll();
            return;
        }
    }
    close();
}
