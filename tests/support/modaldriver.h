#pragma once
// Answers the modal dialogs a test provokes (colour and file dialogs, the dialogs
// the program opens with exec()): each dialog that becomes the active modal widget
// is handed to the next queued action, which must close it. Without a queued action
// the dialog is rejected. The class names of the dialogs met are recorded.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QDialog;

class ModalDriver : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QDialog*)>;
    explicit ModalDriver(QObject* parent = nullptr);

    void add(Action action) { m_actions.append(std::move(action)); }
    // Common answers.
    static Action reject();
    // A QFileDialog: takes the path and accepts it as it stands.
    static Action chooseFile(const QString& path);
    // A QColorDialog: takes the colour and accepts.
    static Action chooseColour(const QColor& colour);

    QStringList seen;

private:
    void poll();

    QList<Action> m_actions;
    QPointer<QDialog> m_handled;
    QTimer m_timer;
};
