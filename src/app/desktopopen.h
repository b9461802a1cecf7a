#pragma once
#include <QCoreApplication>
#include <QUrl>

class QWidget;

// Hands an address or a file to the desktop's program for it. When the desktop
// cannot open it (no browser or viewer can be started) a warning box says so and
// gives the address or the path, so the user can open it another way.
class DesktopOpen
{
    Q_DECLARE_TR_FUNCTIONS(DesktopOpen)
public:
    // False, after the warning, when it was not opened. parent null: the active window.
    static bool Open(QWidget* parent, const QUrl& url);
    // The text of that warning.
    static QString FailureText(const QUrl& url);
};
