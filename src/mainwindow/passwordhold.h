#pragma once
#include "deferredwork.h"
#include "recordingref.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

class CPassAsk;
class CUserAdmin;
class QWidget;
struct loggerStruct;

// A recording whose logger password is still to be asked for is held: not current,
// not shown, not saved and in no list an action reads. The next tick asks for the
// password of each held recording once, in the order they came; the right one
// opens it, a refused one is dropped.
class PasswordHold
{
    // Its texts are the window's.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // What the hold asks of the window that serves its requests.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The users, whose waits pace each logger's prompts as a login's, and whose
        // logout closes the prompt.
        virtual CUserAdmin* Users() const = 0;
        // A held recording whose password was given joins the open ones, current.
        virtual void OpenWithPassword(const loggerStruct& rec) = 0;
        // A plugged-in logger whose password was refused is not downloaded again until
        // it has been unplugged.
        virtual void RefusePassword(const QString& path) = 0;
        virtual void ShowMessage(const QString& text, int seconds, const QString& detail = QString()) = 0;
    };
    // window: the prompt's parent; askRequest: the dispatcher's request to ask, set
    // while a recording is held.
    PasswordHold(QWidget* window, Host* host, RequestFlag* askRequest);
    ~PasswordHold();
    void HoldForPassword(const loggerStruct& rec);
    const QList<loggerStruct>& PasswordHeld() const { return m_passwordHeld; }
    // A connected recording of that device type is held.
    bool HoldsConnected(int type) const;
    // Drops the held recordings whose logger was unplugged; their prompt closes.
    void DropUnpluggedHeld();
    // Drops held recording index with its driver; its open prompt closes.
    void DropHeld(int index);
    // The dispatcher's step: the password of each held recording asked for in turn.
    void AskLoggerPassword();
    // Set while the logger password prompt is open: ticks inside it serve nothing that
    // reads recordings (only the end of the session), and do not ask again.
    bool Prompting() const { return m_passwordPrompting; }

private:
    bool m_passwordPrompting = false;
    // Recordings held for their password, in the order they came.
    QList<loggerStruct> m_passwordHeld;
    int HeldIndex(const RecordingRef& ref) const;
    // The open prompt and the held recording it asks for.
    QPointer<CPassAsk> m_passwordPrompt;
    RecordingRef m_passwordPromptFor;
    QWidget* m_window;
    Host* m_host;
    RequestFlag* m_askRequest;
};
