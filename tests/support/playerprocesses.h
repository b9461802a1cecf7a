#pragma once
// Logger firmware played by tools/loggervolume as separate processes, one a volume,
// each killed when the test is done with it.
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace testkit {

class PlayerProcesses
{
public:
    PlayerProcesses();
    PlayerProcesses(const PlayerProcesses&) = delete;
    PlayerProcesses& operator=(const PlayerProcesses&) = delete;
    ~PlayerProcesses() { stopAll(); }

    // Plays the logger firmware on a volume folder until stopped; returns once the
    // player has had its first look at the volume.
    // clock: the logger clock it reports (default: the computer's). A reboot keeps the
    // volume away at least awayMs, and until the application has seen it leave (see
    // setLeaveSeen): the application's polls are waited for, not timed.
    bool play(const QString& volume, int awayMs = 3000, const QDateTime& clock = QDateTime());
    // Whether the application no longer holds the logger of a volume that left; a
    // rebooting player comes back only then. Without it, back after awayMs.
    void setLeaveSeen(std::function<bool(const QString& volume)> seen) { m_leaveSeen = std::move(seen); }
    void stopAll();
    // Everything the players printed so far.
    QString output();

private:
    void letBack();

    struct Player
    {
        std::unique_ptr<QProcess> process;
        QString volume;
    };
    std::vector<Player> m_players;
    QString m_output;
    std::function<bool(const QString&)> m_leaveSeen;
    QTimer m_watch;
};

}  // namespace testkit
