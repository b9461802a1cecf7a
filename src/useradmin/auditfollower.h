#pragma once
#include <QByteArray>
#include <QString>
#include <sys/types.h>
#include <time.h>

// Follows one day's audit file for a view of it. A day grows by many entries, and
// showing it whole again at each of them costs in proportion to the day, so what was
// added is appended to the view; but only where it is proved an append: the bytes the
// view shows must still be the file's beginning (their hash, checked against the file
// read again, unless device, inode, size and change time show that nothing changed).
// Anything else gives the whole text again. The text is what CUserAdmin::ReadAudit
// gives and a view shows of it: the file up to its first zero byte, as UTF-8, a CR and
// the LF after it one line end.
class AuditFollower
{
public:
    enum Result { Whole, Added };
    // The text of the file at path: all of it (Whole) when path is another file than
    // last time, or when the file was replaced, cut or rewritten; else (Added) what
    // was added since the last call, possibly nothing. A file the store's door refuses
    // reads as an empty day, with the refusal in *error.
    Result Read(const QString& path, QString* text, QString* error = nullptr);
    // The next Read gives the whole text.
    void Forget();

private:
    QString m_path;
    bool m_known = false;
    // The file as last read, and when it was read.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_size = -1;
    timespec m_changed {};
    timespec m_readAt {};
    // Bytes taken into the text so far and their hash; a character not whole yet at the
    // end is taken with the rest of it next time.
    qint64 m_taken = 0;
    QByteArray m_hash;
    // The last byte taken is a CR: an LF right after it ends the same line.
    bool m_afterCR = false;
};
