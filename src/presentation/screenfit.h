#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Every window of the program lies within its screen's available area with the frame
// the window manager draws around it (title bar and borders): its title bar, its
// buttons and its status bar can be reached on a small screen.
namespace ScreenFit {

// A window that lays its own contents out for the room it is given (pages that
// scroll rather than push the window past the screen).
class Fitted
{
public:
    virtual ~Fitted() = default;
    virtual void FitToScreen(const QSize& room) = 0;
};

// Fits every top-level window and dialog as it is shown, before the window manager
// places it, and once more when the window manager has told the frame it drew.
// Once per program; nothing is done where windows have no frames (offscreen).
void install();
// The frame around a window: its own once the window manager has told it, else the
// largest told for a window of the program, else a title bar's height.
QMargins frameOf(const QWidget* window);
// What the window's screen leaves for its contents: the available area less the
// frame, in screen coordinates.
QRect roomFor(const QWidget* window);
// Sizes a window for its room and moves its frame within the available area.
void fit(QWidget* window);

}  // namespace ScreenFit
