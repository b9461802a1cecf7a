/*
 * Records the writes made to a volume as a list of events, either commands or file arrivals.
 * take() sorts each write into a new event or the last one; journal() and received() then read the
 * list in order without changing it.
 */
#include "firmwareplayer.h"

#include <QDir>

namespace {
bool isUpdateCommand(const QString& command)
{
    // The whole command text must match; one with anything after it does not count.
    return command == QLatin1String(".FD") || command == QLatin1String(".0B01");
}
}  // namespace

FirmwarePlayer::FirmwarePlayer(const QString& volume) : m_volume(QDir::cleanPath(volume)) {}

void FirmwarePlayer::take(const QString& path, qint64 offset, const QByteArray& data)
{
    const QString name = QDir(m_volume).relativeFilePath(QDir::cleanPath(path));
    if (name == QLatin1String("CMD.TXT") || name == QLatin1String("SYSTEM/CMD.TXT")) {
        // The box's command follows the "CMD.TXT" tag; a command ends at its line end.
        QByteArray text = data;
        if (name.startsWith(QLatin1String("SYSTEM/")) && text.startsWith("CMD.TXT"))
            text.remove(0, 7);
        const int end = text.indexOf("\r\n");
        Event e;
        e.command = true;
        // Without a line end the entire write is taken as the command.
        e.name = QString::fromLatin1(end < 0 ? text : text.left(end));
        m_events.append(e);
        return;
    }
    // A write that carries on where the previous one to the same file ended belongs
    // to the same arrival.
    if (!m_events.isEmpty() && !m_events.last().command && m_events.last().name == name &&
        (offset < 0 || (offset > 0 && offset == m_lastEnd))) {
        m_events.last().data.append(data);
        m_lastEnd += data.size();
        return;
    }
    Event e;
    e.name = name;
    e.data = data;
    m_events.append(e);
    m_lastEnd = qMax<qint64>(offset, 0) + data.size();
}

quint16 FirmwarePlayer::checksum(const QByteArray& data)
{
    return qChecksum(data.constData(), uint(data.size()));
}

QString FirmwarePlayer::arrival(const QString& name, const QByteArray& data)
{
    // The checksum is padded to four hex digits: 0x2f prints as "002f".
    return QStringLiteral("%1 %2 bytes, checksum %3")
        .arg(name)
        .arg(data.size())
        .arg(checksum(data), 4, 16, QLatin1Char('0'));
}

QStringList FirmwarePlayer::journal() const
{
    QStringList lines;
    for (const Event& e : m_events)
        lines << (e.command ? QStringLiteral("command ") + e.name : arrival(e.name, e.data));
    return lines;
}

QByteArray FirmwarePlayer::received() const
{
    QByteArray image;
    bool updating = false;
    for (const Event& e : m_events) {
        // Once an update command is seen the flag stays set, so later commands do not end the
        // image. Arrivals before it are left out, and those after it are joined whatever their
        // file name.
        if (e.command)
            updating = updating || isUpdateCommand(e.name);
        else if (updating)
            image.append(e.data);
    }
    return image;
}
