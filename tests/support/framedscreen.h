#pragma once
// A screen of its own with a real window manager, for the tests that look at windows
// with the frames a window manager draws: an X server (Xvfb, on a display number it
// picks itself) and openbox on it. The rest of the suite stays offscreen; a test that
// needs frames runs its windows in a child process of its own test class on this
// display (runChild). Both programs end with the object.
#include <QProcess>
#include <QSize>
#include <QString>

namespace testkit {

class FramedScreen
{
public:
    explicit FramedScreen(const QSize& size);
    ~FramedScreen();
    FramedScreen(const FramedScreen&) = delete;
    FramedScreen& operator=(const FramedScreen&) = delete;

    // False, with why, when a program is missing or does not come up.
    bool start(QString* why);
    // ":N".
    QString display() const { return m_display; }
    // Runs this test executable's class and function (and data row) on the screen,
    // with the xcb platform; the environment variable BRELVANA_FRAMED_CHILD tells the
    // child it is one. True when it passed; its output in *output.
    bool runChild(const QString& testClass, const QString& function, QString* output) const;

    // Whether this process is such a child.
    static bool isChild();
    // Kills the X server under the windows on it, as the end of a desktop session or an X
    // server's crash does; true once it has ended.
    bool killServer();

private:
    QSize m_size;
    QString m_display;
    QProcess m_server;
    QProcess m_manager;
};

}  // namespace testkit
