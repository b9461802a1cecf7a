#pragma once
// Plays a logger's side of a firmware upgrade on a live volume, beside the command
// answers of the "play" mode. Looked at every tick:
// - a header written with status bit 30 (firmware-update mode) makes the logger
//   reboot: the volume leaves and comes back in update mode;
// - after the update command (".FD"; the box's ".0B01") the image that arrives
//   (pieces at the start of the data file, the ".TXT" file beside it, the box's
//   "FIRMWARE.VTD") is installed once it is all there: the volume leaves and
//   comes back with the data file it had, carrying that image's version bytes and
//   revision letter, update bit cleared, serial and everything else kept.
// A whole image is there once its writes have settled (its checksums tell an early
// look). Pieces are counted as the firmware counts them: the image is there once its
// last piece is written, however long each one took. The writes are watched
// (inotify) from the start; without a watch, pieces too have to settle.
// Leaving is renaming the volume folder to a hidden name, so the application's
// search no longer finds it. It stays away awayMs, and with a return file also until
// that file exists (a test creates it once the application has seen the volume
// leave, however long a busy machine takes); the file is removed on return.
#include <QByteArray>
#include <QString>

class UpgradePlayer
{
public:
    explicit UpgradePlayer(const QString& volume, int awayMs = 2000, const QString& returnFile = QString());
    ~UpgradePlayer();
    UpgradePlayer(const UpgradePlayer&) = delete;
    UpgradePlayer& operator=(const UpgradePlayer&) = delete;

    // One look at the volume. command is the command the answer just took (may be
    // empty). Returns what happened ("left for update mode", "upgraded to 6.03B", …),
    // empty when nothing did.
    QString tick(const QString& command);

    // The version an image received on this volume carries: false when the bytes
    // are no image of the family the logger's header names.
    static bool versionOf(const QByteArray& header, const QByteArray& arrived, bool pieces, quint8* major,
                          quint8* minor, char* letter);

private:
    enum class State { Normal, Receiving };
    QString dataFile() const;
    QString imageFile() const;  // where the upload lands for the header's model and hardware
    bool leaveAndReturn(const QByteArray& dataWhileAway, bool removeImageFile);
    QByteArray settledBytes() const;
    void watchFolder();
    // Takes the queued writes of the volume folder's files; counted, or only dropped.
    void takeWrites(bool count);
    bool countingPieces() const { return m_watch >= 0 && m_counted; }

    QString m_volume;
    int m_awayMs;
    QString m_returnFile;
    State m_state = State::Normal;
    QByteArray m_snapshot;  // the data file while it last held a valid header
    QByteArray m_text;      // the ".TXT" file the older processors take their image through
    QByteArray m_lastSeen;
    int m_quietTicks = 0;
    int m_waitTicks = 0;
    bool m_updateMode = false;
    int m_notify = -1;
    int m_watch = -1;
    quint64 m_watchedDevice = 0;
    quint64 m_watchedInode = 0;
    // Writes of the data file since the application's last command, and whether the
    // watch saw all of them.
    int m_pieces = 0;
    bool m_counted = false;
};
