/*
 * Logs a test in without a person: an event filter on the whole application catches the Show of a
 * login dialog and queues an answer that fills in its fields and accepts it. The login answer
 * remembers the password it typed, and the new-password answer gives that one back as the old
 * password. Showing a main window or answering the new-password dialog starts the count of
 * attempts afresh.
 */
#include "logindriver.h"

#include "cuseradminnewpass.h"
#include "cuseradminpass.h"
#include "mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace testkit {

const QString kAdminPassword = QStringLiteral("Admin123");

static LoginDriver* g_instance = nullptr;

LoginDriver::LoginDriver(QObject* parent) : QObject(parent)
{
    g_instance = this;
    // qApp must exist by now, so the driver is made after the QApplication.
    qApp->installEventFilter(this);
}

LoginDriver* LoginDriver::instance() { return g_instance; }

bool LoginDriver::answers(const QString& className)
{
    return className == QLatin1String("CUserAdminPass") || className == QLatin1String("CUserAdminNewPass");
}

bool LoginDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    if (qobject_cast<MainWindow*>(watched))
        m_attempts = 0;
    if (!m_enabled)
        return false;
    if (qobject_cast<CUserAdminPass*>(watched))
        answerLogin(watched);
    else if (qobject_cast<CUserAdminNewPass*>(watched))
        answerNewPassword(watched);
    return false;
}

void LoginDriver::answerLogin(QObject* object)
{
    QPointer<CUserAdminPass> dialog = static_cast<CUserAdminPass*>(object);
    const int attempt = m_attempts++;
    // Runs from the event loop once the show is over; the QPointer turns null if the dialog is
    // deleted before that.
    QTimer::singleShot(0, this, [dialog, attempt, this] {
        if (!dialog)
            return;
        if (attempt >= 4) {
            dialog->reject();
            return;
        }
        // Attempts 0 and 2 type m_password, 1 and 3 the empty one; the fifth showing is rejected
        // above.
        m_lastPassword = attempt % 2 == 0 ? m_password : QString();
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditUserName"))->setText(m_name);
        // setText() does not emit editingFinished(), so it is emitted by hand.
        emit dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditUserName"))->editingFinished();
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPassword"))->setText(m_lastPassword);
        emit dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditPassword"))->editingFinished();
        dialog->accept();
    });
}

void LoginDriver::answerNewPassword(QObject* object)
{
    QPointer<CUserAdminNewPass> dialog = static_cast<CUserAdminNewPass*>(object);
    QTimer::singleShot(0, this, [dialog, this] {
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditOldPassword"))->setText(m_lastPassword);
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditNewPassword"))->setText(m_password);
        dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditNewPassword_2"))->setText(m_password);
        m_attempts = 0;
        dialog->accept();
    });
}

}  // namespace testkit
