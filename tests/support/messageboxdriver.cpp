/*
 * Polls the top-level widgets every 20 ms, records each visible message box and closes it. The
 * timer also fires inside the event loop of a box's exec(), which is what lets a blocked test go
 * on.
 */
#include "messageboxdriver.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxDriver::MessageBoxDriver(QMessageBox::StandardButton answer, QObject* parent) : QObject(parent), m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxDriver::poll);
    m_timer.start(20);
}

void MessageBoxDriver::clear()
{
    titles.clear();
    texts.clear();
    formats.clear();
}

void MessageBoxDriver::poll()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        QMessageBox* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible())
            continue;
        titles.append(box->windowTitle());
        texts.append(box->text());
        formats.append(box->textFormat());
        // Null when the box has no such button; rejecting it then keeps it from staying open.
        QAbstractButton* button = box->button(m_answer);
        if (button)
            button->click();
        else
            box->reject();
    }
}
