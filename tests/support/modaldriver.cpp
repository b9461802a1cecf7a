#include "modaldriver.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>

ModalDriver::ModalDriver(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(20);
}

ModalDriver::Action ModalDriver::reject()
{
    return [](QDialog* d) { d->reject(); };
}

ModalDriver::Action ModalDriver::chooseFile(const QString& path)
{
    return [path](QDialog* d) {
        if (auto* f = qobject_cast<QFileDialog*>(d)) {
            // done() takes the path as given, as a user typing it would, without the
            // dialog's own checks of the folder.
            f->selectFile(path);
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
    if (!dialog || !dialog->isVisible() || dialog == m_handled)
        return;
    m_handled = dialog;
    seen.append(QString::fromLatin1(dialog->metaObject()->className()));
    if (m_actions.isEmpty())
        dialog->reject();
    else
        m_actions.takeFirst()(dialog);
}
