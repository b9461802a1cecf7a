#pragma once
// A main window whose own timers run as in the application (the one-second logger
// poll, the 10 ms refresh, the production ticks), with the start-up automations off,
// and loggers whose firmware is played by tools/loggervolume as a separate process.
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"
#include "playerprocesses.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

class LiveStation
{
public:
    LiveStation()
    {
        window = new MainWindow;
        app = window->App();
        app->setting.automtion = 0;
        app->setting.prodStatus = 0;
        app->setting.flagAutoUpgradeDisable = true;
        app->userAdmin->countdownSeconds = 0;
        // A rebooting logger comes back once this window's poll has seen it leave.
        players.setLeaveSeen([this](const QString& volume) {
            const QString inside = QDir::cleanPath(volume) + QLatin1Char('/');
            for (const loggerStruct& rec : app->loggerList)
                if (rec.flagConnected && QDir::cleanPath(rec.strPath).startsWith(inside))
                    return false;
            return true;
        });
    }
    ~LiveStation()
    {
        players.stopAll();
        delete window;
    }

    // Plays the logger firmware on a volume folder until the test ends.
    bool play(const QString& volume, int awayMs = 3000, const QDateTime& clock = QDateTime())
    {
        return players.play(volume, awayMs, clock);
    }
    // Everything the players printed so far.
    QString playerOutput() { return players.output(); }

    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    testkit::PlayerProcesses players;
};
