#include "playerprocesses.h"

#include "brelvanatest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testkit {

namespace {
// Where the player renames a volume while it is away, and the file that lets it back.
QString awayFolder(const QString& volume)
{
    const QFileInfo info(QDir::cleanPath(volume));
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".away"));
}
QString returnFile(const QString& volume)
{
    const QFileInfo info(QDir::cleanPath(volume));
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".return"));
}
}  // namespace

PlayerProcesses::PlayerProcesses()
{
    QObject::connect(&m_watch, &QTimer::timeout, [this] { letBack(); });
    m_watch.start(50);
}

bool PlayerProcesses::play(const QString& volume, int awayMs, const QDateTime& clock)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {"play", volume, "--seconds", "600", "--away", QString::number(awayMs),
                             "--return-file", returnFile(volume)};
    if (clock.isValid())
        arguments << "--clock" << clock.toString(Qt::ISODate);
    QFile::remove(returnFile(volume));
    p->start(builtProgram("loggervolume"), arguments);
    if (!p->waitForStarted(60000))
        return false;
    // The player knows the logger only from its first look at the volume: an upgrade
    // begun before that would go unrecognised. Its start is waited for, not timed.
    QByteArray said;
    while (!said.contains("playing ")) {
        if (!p->waitForReadyRead(60000)) {
            m_output += QString::fromLatin1(said);
            return false;
        }
        said += p->readAll();
    }
    m_output += QString::fromLatin1(said);
    m_players.push_back({std::move(p), volume});
    return true;
}

void PlayerProcesses::letBack()
{
    for (const Player& player : m_players) {
        if (!QFileInfo::exists(awayFolder(player.volume)) || QFileInfo::exists(returnFile(player.volume)))
            continue;
        if (m_leaveSeen && !m_leaveSeen(player.volume))
            continue;
        QFile mark(returnFile(player.volume));
        mark.open(QIODevice::WriteOnly);
    }
}

void PlayerProcesses::stopAll()
{
    output();
    for (Player& player : m_players) {
        player.process->kill();
        player.process->waitForFinished(30000);
        QFile::remove(returnFile(player.volume));
    }
    m_players.clear();
}

QString PlayerProcesses::output()
{
    for (Player& player : m_players)
        m_output += QString::fromLatin1(player.process->readAll());
    return m_output;
}

}  // namespace testkit
