#pragma once
// Answers the modal dialogs a test provokes (colour and file dialogs, the dialogs
// the program opens with exec()): each dialog that becomes the active modal widget
// is handed to the next queued action, which must close it. Without a queued action
// the dialog is rejected. An action queued for a dialog class answers only a dialog of
// that class: another one met first (a box the program showed after closing the
// dialog itself) is rejected and the action stays queued. The class names of the
// dialogs met are recorded.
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

    void add(Action action) { m_actions.append({QString(), std::move(action)}); }
    void add(const QString& className, Action action) { m_actions.append({className, std::move(action)}); }
    // The logger password prompt (CPassAsk), and nothing else: types the text and
    // presses OK when it can be pressed, else closes it; cancel closes it at once.
    // seenInside runs first, while the prompt is open.
    void answerPassword(const QString& typed, bool cancel = false, std::function<void()> seenInside = {});
    // Types into an open password prompt and presses OK when it can be pressed, else
    // closes it; anything but a CPassAsk is closed untouched.
    static void typePassword(QDialog* prompt, const QString& typed);
    // Common answers.
    static Action reject();
    // A QFileDialog: takes the path and accepts it as it stands.
    static Action chooseFile(const QString& path);
    // A QColorDialog: takes the colour and accepts.
    static Action chooseColour(const QColor& colour);
    // The login box (CUserAdminPass): *notice takes what it says above the fields (empty
    // when it says nothing), then the name and password are typed and the box accepted.
    static Action logIn(const QString& name, const QString& password, QString* notice);

    QStringList seen;

private:
    void poll();

    struct Queued
    {
        QString className;  // empty: any dialog
        Action action;
    };
    QList<Queued> m_actions;
    QPointer<QDialog> m_handled;
    QTimer m_timer;
};
