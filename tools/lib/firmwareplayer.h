#pragma once
// Plays the logger firmware's side of a firmware upgrade. Given, in order, the writes
// that reached the files of a logger volume (as a write trace records them), it
// reads the commands written to the command file (".FD"; the box's ".0B01", ".08",
// ".26") and takes what arrived on the volume (pieces at the start of the data file,
// the ".TXT" file, "FIRMWARE.VTD"), each with its size and checksum, in that order.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class FirmwarePlayer
{
public:
    struct Event
    {
        bool command = false;
        QString name;     // the command (".FD") or the file name relative to the volume
        QByteArray data;  // what arrived
    };

    explicit FirmwarePlayer(const QString& volume);

    // One write as the logger sees it. offset -1: at the file position, where the
    // previous write to that file ended (a copy program writing in small blocks).
    void take(const QString& path, qint64 offset, const QByteArray& data);

    const QVector<Event>& events() const { return m_events; }
    // One line per event: "command .FD" or "DATA.VTD 65536 bytes, checksum 1A2B".
    QStringList journal() const;
    // The image as the logger puts it together: what arrived after its first update
    // command (".FD" or ".0B01"), in order.
    QByteArray received() const;
    // The checksum the journal shows.
    static quint16 checksum(const QByteArray& data);
    static QString arrival(const QString& name, const QByteArray& data);

private:
    QString m_volume;
    QVector<Event> m_events;
    qint64 m_lastEnd = 0;
};
