#pragma once
// Logger firmware played by tools/loggervolume as separate processes, one a volume,
// each killed when the test is done with it.
#include <QDateTime>
#include <QProcess>
#include <QString>
#include <memory>
#include <vector>

namespace testkit {

class PlayerProcesses
{
public:
    PlayerProcesses() = default;
    PlayerProcesses(const PlayerProcesses&) = delete;
    PlayerProcesses& operator=(const PlayerProcesses&) = delete;
    ~PlayerProcesses() { stopAll(); }

    // Plays the logger firmware on a volume folder until stopped.
    // clock: the logger clock it reports (default: the computer's). A reboot keeps the
    // volume away for a few one-second polls, even on a loaded machine.
    bool play(const QString& volume, int awayMs = 3000, const QDateTime& clock = QDateTime());
    void stopAll();
    // Everything the players printed so far.
    QString output();

private:
    std::vector<std::unique_ptr<QProcess>> m_players;
    QString m_output;
};

}  // namespace testkit
