#pragma once
#include "recordingref.h"

#include <QList>
#include <QPointer>

class CPassAsk;
class MainWindow;
struct loggerStruct;

// A recording whose logger password is still to be asked for is held: not current,
// not shown, not saved and in no list an action reads. The next tick asks for the
// password of each held recording once, in the order they came; the right one
// opens it, a refused one is dropped.
class PasswordHold
{
public:
    explicit PasswordHold(MainWindow* window);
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
    // A held recording whose password was given joins the open ones, current.
    void OpenWithPassword(const loggerStruct& rec);
    MainWindow* w;
};
