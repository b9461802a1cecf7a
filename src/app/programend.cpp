#include "programend.h"

#include "appinfo.h"
#include "cuseradmin.h"
#include "endsignals.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QTimer>

#include <cstdio>

bool EndProgram(CUserAdmin* userAdmin)
{
    if (!userAdmin || userAdmin->EndSession())
        return true;
    const QString lost = QCoreApplication::translate("MainWindow", "Audit trail entries could not be written, nor kept to be "
                                                                   "written later: %1 entries are lost.")
                             .arg(userAdmin->UnkeptAuditCount());
    // No box without a display.
    if (ProgramEnd::DisplayLost()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(appinfo::kName), qPrintable(lost));
        std::fflush(stderr);
        return false;
    }
    QMessageBox box(QMessageBox::Critical, appinfo::title(), lost, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

namespace ProgramEnd {
namespace {
QString g_reason;
bool g_mainLoopRuns = false;
// Signals served before the loop started: one served since ends it with its own line.
int g_signalsBefore = 0;
// Signals served up to the end of the last loop: one served since (at the login,
// before the main loop) ends the program, and no later reason is said beside it.
int g_signalsSettled = 0;
// An end asked for before the main loop started (the login cancelled), with its status.
bool g_endRequested = false;
int g_endStatus = 0;

bool endingBySignal() { return EndSignals::served() > g_signalsSettled; }
}  // namespace

void TakeOverQuit(QApplication* app) { app->setQuitOnLastWindowClosed(false); }

namespace {
QString g_closeReason;

class EndOnClose : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        // Looked at once the close is done: a close refused leaves the window shown.
        QPointer<QWidget> window = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, this, [window] {
            if (!window || window->isVisible() || !MainLoopRuns())
                return;
            Request(g_closeReason.isEmpty() ? QStringLiteral("the main window was closed (its close box or Quit)")
                                            : g_closeReason,
                    0);
        });
        return false;
    }
};
}  // namespace

void EndWhenClosed(QWidget* window) { window->installEventFilter(new EndOnClose(window)); }
void SetCloseReason(const QString& why) { g_closeReason = why; }

bool MainLoopRuns() { return g_mainLoopRuns; }
void SetMainLoopRuns(bool runs)
{
    if (runs) {
        // A signal served before the loop ended the loops that ran then (the login's):
        // this one ends as soon as it starts, the signal's line said already. So does
        // an end asked for before it, with its reason kept.
        if (endingBySignal() || g_endRequested) {
            const int status = endingBySignal() ? 0 : g_endStatus;
            QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
        } else {
            // A loop starts with no reason to end yet.
            g_reason.clear();
        }
        g_signalsBefore = g_signalsSettled;
    } else {
        g_signalsSettled = EndSignals::served();
        g_endRequested = false;
    }
    g_mainLoopRuns = runs;
}

void Note(const QString& why)
{
    // The program ends by a signal already, said when it was served: what its end
    // set off (a login box closed by it) is no reason of its own.
    if (endingBySignal())
        return;
    g_reason = why;
    std::fprintf(stderr, "%s: the program ends: %s\n", qPrintable(appinfo::kName), qPrintable(why));
    std::fflush(stderr);
}

QString Reason() { return g_reason; }

bool BySignal() { return EndSignals::served() > g_signalsBefore; }

void Request(const QString& why, int status)
{
    Note(why);
    if (!g_mainLoopRuns) {
        g_endRequested = true;
        g_endStatus = status;
    }
    // From the event loop: a loop that has not started yet ends as soon as it starts.
    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
}

void NoteUnexplained()
{
    if (g_reason.isEmpty() && EndSignals::served() == g_signalsBefore)
        Note(QStringLiteral("its event loop ended without a reason of its own (a stray quit)"));
}

namespace {
QtMessageHandler g_previousHandler = nullptr;
std::function<void()> g_displayEnd;
bool g_displayLost = false;

// Qt's xcb platform says this, then calls exit(1) from its event loop (and Xlib's I/O
// error handler does the same): the last moment the program can keep what was added.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    if (type != QtWarningMsg || g_displayLost || !message.startsWith(QLatin1String("The X11 connection broke")))
        return;
    g_displayLost = true;
    Note(QStringLiteral("the connection to its display was lost (the X server ended or the desktop session closed)"));
    const std::function<void()> end = std::move(g_displayEnd);
    g_displayEnd = nullptr;
    if (end)
        end();
}
}  // namespace

void WatchDisplay(const std::function<void()>& end)
{
    g_displayEnd = end;
    if (!g_previousHandler)
        g_previousHandler = qInstallMessageHandler(watchMessages);
}

bool DisplayLost() { return g_displayLost; }

}  // namespace ProgramEnd
