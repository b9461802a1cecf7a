/*
 * Looks every 20 ms for a visible modal QFileDialog, which the dialog's own event loop allows
 * while the test's call is still blocked in it, then closes it with the next queued answer.
 */
#include "filedialogdriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

FileDialogDriver::FileDialogDriver(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &FileDialogDriver::poll);
    m_timer.start(20);
}

void FileDialogDriver::poll()
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == m_handled)
        return;
    // Keeps a dialog that is still up at the next tick from using a second answer; the QPointer
    // turns null once the dialog is deleted.
    m_handled = dialog;
    Seen s;
    s.caption = dialog->windowTitle();
    s.directory = dialog->directory().absolutePath();
    s.nameFilters = dialog->nameFilters();
    s.folders = dialog->fileMode() == QFileDialog::Directory || dialog->testOption(QFileDialog::ShowDirsOnly);
    seen.append(s);
    const QString path = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // Typed into the name field, as a user would, and taken without the dialog's checks.
    const QFileInfo info(path);
    dialog->setDirectory(info.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(info.fileName());
    // QFileDialog makes done() protected, so the call goes through QDialog, where it is public.
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
}
