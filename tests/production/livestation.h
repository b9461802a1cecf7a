#pragma once
// A main window whose own timers run as in the application (the one-second logger
// poll, the 10 ms refresh, the production ticks), with the start-up automations off,
// and loggers whose firmware is played by tools/loggervolume as a separate process.
#include "brelvanatest.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "mainwindow.h"

#include <QDateTime>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <vector>

class LiveStation
{
public:
    LiveStation()
    {
        window = new MainWindow;
        app = window->mainApp;
        app->setting.automtion = 0;
        app->setting.prodStatus = 0;
        app->setting.flagAutoUpgradeDisable = true;
        app->userAdmin->countdownSeconds = 0;
        app->serverTimeoutMs = 2000;
    }
    ~LiveStation()
    {
        for (auto& p : players) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete window;
    }

    // Plays the logger firmware on a volume folder until the test ends.
    // clock: the logger clock it reports (default: the computer's). A reboot keeps the
    // volume away for a few one-second polls, even on a loaded machine.
    bool play(const QString& volume, int awayMs = 3000, const QDateTime& clock = QDateTime())
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments = {"play", volume, "--seconds", "300", "--away", QString::number(awayMs)};
        if (clock.isValid())
            arguments << "--clock" << clock.toString(Qt::ISODate);
        p->start(testkit::builtProgram("loggervolume"), arguments);
        if (!p->waitForStarted(10000))
            return false;
        players.push_back(std::move(p));
        return true;
    }
    // Everything the players printed so far.
    QString playerOutput()
    {
        for (auto& p : players)
            output += QString::fromLatin1(p->readAll());
        return output;
    }

    MainWindow* window = nullptr;
    CMainApp* app = nullptr;
    std::vector<std::unique_ptr<QProcess>> players;
    QString output;
};
