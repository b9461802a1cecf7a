#pragma once

#include <QString>
#include <functional>

class CUserAdmin;
class QApplication;
class QWidget;

// The end of the program, after its event loop: the logout entry is written, and what
// the audit trail could not take is kept in the spool; entries that can be neither
// are said in a box before they go. False in that case.
bool EndProgram(CUserAdmin* userAdmin);

// Every way the program ends goes through here, so that each says why on stderr.
namespace ProgramEnd {

// The program ends only when asked: a box or dialog closed while the main window is
// hidden (at the login) no longer ends it as Qt's last window rule would. main() only.
void TakeOverQuit(QApplication* app);
// Whether main()'s event loop runs: the main window's close ends the program then
// (a window a test closes ends nothing).
bool MainLoopRuns();
// Set around main()'s event loop; a loop starts with no reason noted.
void SetMainLoopRuns(bool runs);

// Closing the window ends the program while main()'s loop runs, and says why: the
// reason set before, else that the window was closed by its close box or Quit.
void EndWhenClosed(QWidget* window);
void SetCloseReason(const QString& why);

// Ends the program from its event loop (also one that has not started yet), with the
// exit status, and writes why to stderr. A reason not asked for by the user is said to
// the user by the caller before.
void Request(const QString& why, int status);
// Writes why the program ends to stderr.
void Note(const QString& why);
// The last reason written since the main loop started.
QString Reason();
// The program ends by a signal served since the last loop ended (a shutdown): no person
// waits on a box.
bool BySignal();
// After the event loop: an end no path noted is written as such.
void NoteUnexplained();

// Qt ends the process from inside its event loop when the connection to the X display
// breaks (it says so, then exits): end runs there first, while the process can still run
// code, with the reason noted. main() only; once.
void WatchDisplay(const std::function<void()>& end);
// The display's connection was lost: nobody sees a box any more.
bool DisplayLost();

}  // namespace ProgramEnd
