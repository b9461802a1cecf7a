#pragma once
// Answers the file and folder dialogs a test provokes: each QFileDialog that becomes
// the active modal widget is recorded (caption, starting folder, name filters, folder
// mode) and answered with the next queued path, or cancelled when the queued path is
// empty or none is queued.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QFileDialog;

class FileDialogDriver : public QObject
{
    Q_OBJECT
public:
    struct Seen
    {
        QString caption;
        QString directory;
        QStringList nameFilters;
        bool folders = false;
    };
    explicit FileDialogDriver(QObject* parent = nullptr);

    // The answer to the next dialog: a file or folder path, or "" to cancel.
    void answer(const QString& path) { m_answers.append(path); }
    QList<Seen> seen;

private:
    void poll();

    QStringList m_answers;
    QPointer<QFileDialog> m_handled;
    QTimer m_timer;
};
