#include "playerprocesses.h"

#include "brelvanatest.h"

namespace testkit {

bool PlayerProcesses::play(const QString& volume, int awayMs, const QDateTime& clock)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {"play", volume, "--seconds", "300", "--away", QString::number(awayMs)};
    if (clock.isValid())
        arguments << "--clock" << clock.toString(Qt::ISODate);
    p->start(builtProgram("loggervolume"), arguments);
    if (!p->waitForStarted(60000))
        return false;
    m_players.push_back(std::move(p));
    return true;
}

void PlayerProcesses::stopAll()
{
    output();
    for (auto& p : m_players) {
        p->kill();
        p->waitForFinished(5000);
    }
    m_players.clear();
}

QString PlayerProcesses::output()
{
    for (auto& p : m_players)
        m_output += QString::fromLatin1(p->readAll());
    return m_output;
}

}  // namespace testkit
