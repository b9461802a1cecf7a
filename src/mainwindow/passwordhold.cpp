// Recordings held for their logger password, and the prompt that asks for it.
#include "passwordhold.h"

#include "cpassask.h"
#include "cuseradmin.h"
#include "loggerstruct.h"
#include "recordingref.h"

#include <QFile>
#include <QFileInfo>

namespace {
const int kMessageSeconds = 10;
}  // namespace

PasswordHold::PasswordHold(QWidget* window, Host* host, RequestFlag* askRequest)
    : m_window(window), m_host(host), m_askRequest(askRequest)
{
}

PasswordHold::~PasswordHold() = default;

void PasswordHold::HoldForPassword(const loggerStruct& rec)
{
    m_passwordHeld.append(rec);
    *m_askRequest = true;
}

bool PasswordHold::HoldsConnected(int type) const
{
    for (const loggerStruct& rec : m_passwordHeld)
        if (rec.flagConnected && rec.loggerType == type)
            return true;
    return false;
}

int PasswordHold::HeldIndex(const RecordingRef& ref) const { return Recordings::indexOf(m_passwordHeld, ref); }

void PasswordHold::DropHeld(int index)
{
    if (index < 0 || index >= m_passwordHeld.size())
        return;
    const loggerStruct rec = m_passwordHeld.takeAt(index);
    if (m_passwordPrompt && Recordings::refOf(rec) == m_passwordPromptFor)
        m_passwordPrompt->reject();
    Recordings::deleteDriver(rec);
    // The run that holds a prompt open sets the request once it has returned.
    if (!m_passwordPrompting)
        *m_askRequest = !m_passwordHeld.isEmpty();
}

void PasswordHold::DropUnpluggedHeld()
{
    for (int i = m_passwordHeld.size() - 1; i >= 0; --i) {
        const loggerStruct& rec = m_passwordHeld.at(i);
        if (rec.flagConnected && !QFile::exists(rec.strPath))
            DropHeld(i);
    }
}

void PasswordHold::AskLoggerPassword()
{
    if (!*m_askRequest || m_passwordPrompting)
        return;
    // Every held recording is asked for in turn; none is in the open list meanwhile.
    QStringList refusedNames;
    m_passwordPrompting = true;
    while (!m_passwordHeld.isEmpty()) {
        const loggerStruct& held = m_passwordHeld.first();
        const RecordingRef ref = Recordings::refOf(held);
        const QString password = held.strPassword;
        const QString serial = held.strSerial;
        const QString subject = held.flagConnected ? serial : QFileInfo(held.strPath).fileName();
        bool accepted = false;
        {
            CPassAsk ask(m_window, password, false);
            ask.SetSubject(subject);
            // Each logger's password is guessed no faster than a login.
            CUserAdmin* ua = m_host->Users();
            const QString prompt = QStringLiteral("logger ") + serial;
            ask.SetAttempts([ua, prompt] { return ua->NextPromptAt(prompt); },
                            [ua, prompt](QString* why) { return ua->BeginPromptAttempt(prompt, why); },
                            [ua, prompt] { ua->PromptSucceeded(prompt); });
            m_passwordPrompt = &ask;
            m_passwordPromptFor = ref;
            ask.exec();
            accepted = ask.valid;
        }
        m_passwordPromptFor.clear();
        // Looked up again: the recording may have gone while the prompt was open
        // (volume removed, Close All). A prompt closed by the end of the session is no
        // refusal: the logout drops the recording, the logger stays free for the next user.
        const int index = HeldIndex(ref);
        if (index == -1)
            continue;
        if (!accepted && m_host->Users()->logoutRequest)
            break;
        const loggerStruct rec = m_passwordHeld.takeAt(index);
        if (accepted) {
            m_host->OpenWithPassword(rec);
            continue;
        }
        // Asked once: a plugged-in logger is not downloaded again until it has been unplugged.
        if (rec.flagConnected)
            m_host->RefusePassword(rec.strPath);
        Recordings::deleteDriver(rec);
        refusedNames.append(serial);
    }
    m_passwordPrompting = false;
    *m_askRequest = !m_passwordHeld.isEmpty();
    if (!refusedNames.isEmpty())
        m_host->ShowMessage(tr("The password was not given: the recording %1 was closed.")
                        .arg(refusedNames.join(QStringLiteral(", "))),
                    kMessageSeconds);
}
