/*
 * Runs the login prompt: each field's text is taken into userName or password when its editing
 * ends, and a notice counts down the wait before the next attempt. An attempt can be held during
 * that wait; UpdateNotice, repeated by a timer, submits it once the wait is over, and editing
 * either field drops it. SetNotice has to come before HoldAttempt, since with no wait running a
 * held attempt is submitted at once.
 */
#include "cuseradminpass.h"

#include "appinfo.h"
#include "clock.h"
#include "ui_cuseradminpass.h"
#include "widencaptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

CUserAdminPass::CUserAdminPass(QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint), ui(new Ui::CUserAdminPass)
{
    ui->setupUi(this);
    setWindowTitle(tr("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    ui->m_labelMessage->hide();
    WidenCaptionsToTheirText(this);
    m_timer = new QTimer(this);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &CUserAdminPass::UpdateNotice);
    // textEdited fires for typing but not for setText, so only the user's own edits drop a held
    // attempt.
    connect(ui->m_lineEditUserName, &QLineEdit::textEdited, this, &CUserAdminPass::DropHeldAttempt);
    connect(ui->m_lineEditPassword, &QLineEdit::textEdited, this, &CUserAdminPass::DropHeldAttempt);
}

void CUserAdminPass::HoldAttempt(const QString& name, const QString& password)
{
    m_held = true;
    m_heldName = name;
    m_heldPassword = password;
    UpdateNotice();
}

void CUserAdminPass::DropHeldAttempt()
{
    if (!m_held)
        return;
    m_held = false;
    m_heldName.clear();
    m_heldPassword.clear();
    UpdateNotice();
}

void CUserAdminPass::SetNotice(const QString& message, const std::function<QDateTime()>& notBefore)
{
    m_message = message;
    m_notBefore = notBefore;
    UpdateNotice();
}

void CUserAdminPass::UpdateNotice()
{
    const QDateTime notBefore = m_notBefore ? m_notBefore() : QDateTime();
    // No function or an invalid time counts as no wait, which also releases a held attempt.
    const qint64 left = notBefore.isValid() ? Clock::now().msecsTo(notBefore) : 0;
    QStringList lines;
    if (!m_message.isEmpty())
        lines << m_message;
    if (left > 0) {
        // Rounded up, so a running wait never shows 0: 1 ms gives 1 s, 2001 ms gives 3 s.
        lines << tr("Next attempt possible in %1 s.").arg((left + 999) / 1000);
        if (m_held)
            lines << tr("Your attempt is checked then.");
        m_timer->start();
    } else {
        m_timer->stop();
        if (m_held) {
            // The wait is over: the attempt kept goes as typed.
            m_held = false;
            userName = m_heldName;
            password = m_heldPassword;
            m_heldPassword.clear();
            // Queued, because HoldAttempt and SetNotice also reach this point and return to their
            // caller before the dialog closes.
            QTimer::singleShot(0, this, &QDialog::accept);
            return;
        }
    }
    const QString text = lines.join(QLatin1Char('\n'));
    // The timer comes here about five times a second; unchanged text needs no new layout.
    if (text != ui->m_labelMessage->text()) {
        ui->m_labelMessage->setText(text);
        ui->m_labelMessage->setVisible(!lines.isEmpty());
        // Room for every line of the message, at the dialog's width.
        resize(width(), qMax(height(), heightForWidth(width())));
    }
}

void CUserAdminPass::SetNameLimit(int length) { ui->m_lineEditUserName->setMaxLength(length); }

CUserAdminPass::~CUserAdminPass() { delete ui; }

void CUserAdminPass::on_m_lineEditUserName_editingFinished() { userName = ui->m_lineEditUserName->text(); }

void CUserAdminPass::on_m_lineEditPassword_editingFinished() { password = ui->m_lineEditPassword->text(); }
