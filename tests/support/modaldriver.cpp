/*
 * A 20 ms timer looks at the active modal dialog, also while its exec() runs, and gives each new
 * one to the first queued action or rejects it. The static functions that return an Action only
 * build it: their arguments are captured now and used later, when a dialog turns up.
 */
#include "modaldriver.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "logindriver.h"

ModalDriver::ModalDriver(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(20);
}

void ModalDriver::answerPassword(const QString& typed, bool cancel, std::function<void()> seenInside)
{
    add(QStringLiteral("CPassAsk"), [=](QDialog* d) {
        if (seenInside)
            seenInside();
        if (cancel)
            d->reject();
        else
            typePassword(d, typed);
    });
}

void ModalDriver::typePassword(QDialog* prompt, const QString& typed)
{
    auto* edit = prompt->findChild<QLineEdit*>(QStringLiteral("m_lineEditPassword"));
    auto* ok = prompt->findChild<QPushButton*>(QStringLiteral("m_pushButtonOk"));
    // inherits() compares the class name at run time, so the prompt's own header is not needed
    // here.
    if (!prompt->inherits("CPassAsk") || !edit || !ok) {
        prompt->reject();
        return;
    }
    edit->setText(typed);
    // click() on a disabled button does nothing and would leave the prompt open.
    if (ok->isEnabled())
        ok->click();
    else
        prompt->reject();
}

ModalDriver::Action ModalDriver::reject()
{
    return [](QDialog* d) { d->reject(); };
}

ModalDriver::Action ModalDriver::logIn(const QString& name, const QString& password, QString* notice)
{
    // notice is kept as a bare pointer and written only when the dialog is answered, so the string
    // must live until then.
    return [name, password, notice](QDialog* d) {
        const QLabel* label = d->findChild<QLabel*>(QStringLiteral("m_labelMessage"));
        *notice = !label || label->isHidden() ? QString() : label->text();
        for (const auto& field : {qMakePair(QStringLiteral("m_lineEditUserName"), name),
                                  qMakePair(QStringLiteral("m_lineEditPassword"), password)}) {
            if (QLineEdit* edit = d->findChild<QLineEdit*>(field.first)) {
                edit->setText(field.second);
                emit edit->editingFinished();
            }
        }
        d->accept();
    };
}

ModalDriver::Action ModalDriver::chooseFile(const QString& path)
{
    return [path](QDialog* d) {
        if (auto* f = qobject_cast<QFileDialog*>(d)) {
            // Typed into the name field, as a user would, and taken as it stands
            // without the dialog's own checks of the folder.
            f->setDirectory(QFileInfo(path).absolutePath());
            if (auto* name = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(path).fileName());
            // The cast is needed because QFileDialog makes done() protected; the call is virtual
            // and still reaches its override.
            static_cast<QDialog*>(f)->done(QDialog::Accepted);
        } else {
            d->reject();
        }
    };
}

ModalDriver::Action ModalDriver::chooseColour(const QColor& colour)
{
    return [colour](QDialog* d) {
        if (auto* c = qobject_cast<QColorDialog*>(d)) {
            c->setCurrentColor(colour);
            c->accept();
        } else {
            d->reject();
        }
    };
}

void ModalDriver::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // m_handled keeps a dialog still visible at the next tick from being answered twice. As a
    // QPointer it goes null when that dialog is deleted, so a new one at the same address is not
    // mistaken for it.
    if (!dialog || !dialog->isVisible() || dialog == m_handled)
        return;
    // The login dialogs belong to the login driver while it answers them.
    const auto* login = testkit::LoginDriver::instance();
    // Returns before m_handled and seen are touched, so the dialog can still be met here if the
    // login driver is turned off while it is open.
    if (login && login->isEnabled() && testkit::LoginDriver::answers(QString::fromLatin1(dialog->metaObject()->className())))
        return;
    m_handled = dialog;
    const QString className = QString::fromLatin1(dialog->metaObject()->className());
    seen.append(className);
    // An answer meant for another kind of dialog is kept for it.
    if (m_actions.isEmpty() || (!m_actions.first().className.isEmpty() && m_actions.first().className != className))
        dialog->reject();
    else
        m_actions.takeFirst().action(dialog);
}
