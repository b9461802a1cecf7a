/*
 * Asks for a password and leaves the outcome in valid; UpdateControls redraws the dialog for
 * whichever of three ways applies. With an expected text, the entry is compared at each change.
 * With a check, the verdict known so far decides, and OK settles an open one. Once SetAttempts has
 * given a begin function, nothing is judged until OK, and each press must pass begin first.
 */
#include "cpassask.h"

#include "appinfo.h"
#include "clock.h"
#include "passwordcheck.h"
#include "ui_cpassask.h"

#include <QApplication>
#include <QTimer>

CPassAsk::CPassAsk(QWidget* parent, const QString& expectedPassword, bool hide)
    : QDialog(parent), hideTitle(hide), ui(new Ui::CPassAsk), expected(expectedPassword)
{
    Build();
}

CPassAsk::CPassAsk(QWidget* parent, PasswordCheck* passwordCheck, bool hide)
    : QDialog(parent), hideTitle(hide), ui(new Ui::CPassAsk), check(passwordCheck)
{
    // A check started when the field is left may finish later; its signal then refreshes the
    // controls.
    connect(check, &PasswordCheck::checked, this, &CPassAsk::UpdateControls);
    Build();
}

void CPassAsk::Build()
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("%1 %2").arg(appinfo::kName, appinfo::kVersion));
    ui->m_labelSubject->hide();
    ui->m_labelMessage->hide();
    UpdateControls();
}

void CPassAsk::SetAttempts(const std::function<QDateTime()>& notBefore, const std::function<bool(QString*)>& begin,
                           const std::function<void()>& succeeded)
{
    m_notBefore = notBefore;
    m_begin = begin;
    m_succeeded = succeeded;
    // Ticks five times a second so that the countdown moves and OK comes back without a key
    // pressed; UpdateControls starts and stops it.
    m_waitTimer = new QTimer(this);
    m_waitTimer->setInterval(200);
    connect(m_waitTimer, &QTimer::timeout, this, &CPassAsk::UpdateControls);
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
    if (m_begin) {
        // Counted attempts: nothing is told before OK, and OK waits for the wait.
        const QDateTime notBefore = m_notBefore ? m_notBefore() : QDateTime();
        const qint64 left = notBefore.isValid() ? Clock::now().msecsTo(notBefore) : 0;
        QStringList lines;
        if (!m_refusal.isEmpty())
            lines << m_refusal;
        if (left > 0) {
            // Rounded up: 1 ms left shows 1 s and 1001 ms shows 2 s, so 0 never stands there while
            // OK still waits.
            lines << tr("Next attempt possible in %1 s.").arg((left + 999) / 1000);
            m_waitTimer->start();
        } else {
            m_waitTimer->stop();
        }
        const QString text = lines.join(QLatin1Char('\n'));
        // Resized only when the text changed, and never made lower, so that the ticks do not
        // disturb the dialog's size.
        if (text != ui->m_labelMessage->text()) {
            ui->m_labelMessage->setText(text);
            // Room for every line of the message, at the dialog's width.
            resize(width(), qMax(height(), heightForWidth(width())));
        }
        ui->m_labelMessage->setVisible(!lines.isEmpty());
        okEnabled = !typed.isEmpty() && left <= 0;
    } else if (check) {
        const PasswordCheck::Verdict verdict = check->verdict(typed);
        valid = verdict == PasswordCheck::Right;
        // A text not checked yet is checked when OK is pressed.
        okEnabled = !typed.isEmpty() && verdict != PasswordCheck::Wrong;
    } else {
        // An empty expected password matches nothing, not even an empty entry.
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
    // A background check would be an attempt nobody counts.
    if (check && !m_begin && !Entry().isEmpty())
        check->start(Entry());
}

bool CPassAsk::Right(const QString& typed)
{
    if (!check)
        return !expected.isEmpty() && typed == expected;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool right = check->settle(typed);
    QApplication::restoreOverrideCursor();
    return right;
}

void CPassAsk::on_m_pushButtonOk_clicked()
{
    if (m_begin) {
        // Refused unchecked while a wait runs (another window's failure may have begun one).
        m_refusal.clear();
        // A refusal keeps the dialog open and shows its text. Once begin agrees, the dialog closes
        // whether the entry was right or wrong, so one prompt judges one entry at most.
        if (!m_begin(&m_refusal)) {
            UpdateControls();
            return;
        }
        valid = Right(Entry());
        if (valid && m_succeeded)
            m_succeeded();
        close();
        return;
    }
    if (check) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        check->settle(Entry());
        QApplication::restoreOverrideCursor();
        // Brings the settled verdict into valid; a wrong entry stays selected, so that the next
        // key replaces it.
        UpdateControls();
        if (!valid) {
            ui->m_lineEditPassword->setFocus();
            ui->m_lineEditPassword->selectAll();
            return;
        }
    }
    // With an expected text, OK was enabled only while the entry matched, so nothing is left to
    // judge.
    close();
}
