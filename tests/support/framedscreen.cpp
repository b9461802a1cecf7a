/*
 * Brings up Xvfb, then openbox on the display the server reports, and reruns the test executable
 * there as a child process. start() must have succeeded before runChild(), since it sets the
 * display name the child is given. The server's printed number shows that it is up, and a property
 * on the root window shows the same for the window manager. The test's own environment is left
 * alone: DISPLAY is set only in the environments of the processes started here.
 */
#include "framedscreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace testkit {

namespace {
// Waits for a program to come up, far longer than it takes on a loaded machine.
constexpr int kStartMs = 120000;
}  // namespace

FramedScreen::FramedScreen(const QSize& size) : m_size(size) {}

FramedScreen::~FramedScreen()
{
    // The manager goes first, while the server it is connected to still runs. A program that
    // ignores the request to end is killed after 30 s.
    for (QProcess* p : {&m_manager, &m_server}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(30000)) {
            p->kill();
            p->waitForFinished(30000);
        }
    }
}

bool FramedScreen::start(QString* why)
{
    // The server picks a free display number and writes it on its output. Both
    // programs end with the test's process, also when a watchdog aborts it.
    m_server.setProgram(QStringLiteral("setpriv"));
    // setpriv sets the signal and then becomes the program it names, so m_server handles Xvfb
    // itself. A size of 1280 by 800 gives the screen "1280x800x24".
    m_server.setArguments({QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), QStringLiteral("--"),
                           QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(m_size.width()).arg(m_size.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // The number is parsed from standard output, so error text must not mix with it; it is kept
    // apart for the failure message.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    if (!m_server.waitForStarted(kStartMs)) {
        *why = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
        return false;
    }
    QByteArray said;
    QDeadlineTimer deadline(kStartMs);
    // The number can come in pieces, so reading goes on to the line end: "1" followed by "02\n" is
    // display 102, not 1. A server that exits ends the wait early. The same deadline also bounds
    // the wait for openbox below.
    while (!said.contains('\n') && !deadline.hasExpired() && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(1000);
        said += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (!ok) {
        *why = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    m_manager.setProcessEnvironment(env);
    m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Nothing here reads the manager's output, so it is dropped instead of piling up in the
    // QProcess buffer.
    m_manager.setStandardOutputFile(QProcess::nullDevice());
    m_manager.start(QStringLiteral("setpriv"), {QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), QStringLiteral("--"),
                                                 QStringLiteral("openbox"), QStringLiteral("--sm-disable")});
    if (!m_manager.waitForStarted(kStartMs)) {
        *why = QStringLiteral("openbox does not start: ") + m_manager.errorString();
        return false;
    }
    // Managing once it has said so on the root window.
    while (!deadline.hasExpired() && m_manager.state() == QProcess::Running) {
        QProcess look;
        look.setProcessEnvironment(env);
        look.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        if (!look.waitForStarted(kStartMs)) {
            *why = QStringLiteral("xprop does not start: ") + look.errorString();
            return false;
        }
        look.waitForFinished(kStartMs);
        // xprop prints "window id" only when the property is set; until then the query is repeated
        // every 100 ms.
        if (look.readAllStandardOutput().contains("window id"))
            return true;
        QThread::msleep(100);
    }
    *why = QStringLiteral("openbox did not come up on ") + m_display;
    return false;
}

bool FramedScreen::runChild(const QString& testClass, const QString& function, QString* output) const
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // isolateEnvironment() in the child takes its Qt platform from this variable and would
    // otherwise choose offscreen.
    env.insert(QStringLiteral("BRELVANA_TEST_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("BRELVANA_FRAMED_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testClass, function});
    // The child's own functions time out before this.
    const bool ended = child.waitForStarted(kStartMs) && child.waitForFinished(-1);
    *output = QString::fromLocal8Bit(child.readAll());
    // A crash counts as a failure just as a nonzero exit code does; the output is handed over in
    // each case.
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

bool FramedScreen::isChild() { return qEnvironmentVariableIsSet("BRELVANA_FRAMED_CHILD"); }

bool FramedScreen::killServer()
{
    // Waiting here also lets the destructor find the server not running and pass over it.
    m_server.kill();
    return m_server.waitForFinished(kStartMs);
}

}  // namespace testkit
