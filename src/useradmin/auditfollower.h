#pragma once
#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Follows one day's audit file for a view of it: the first read and any change other
// than a growth at its end give the whole text, a growth gives only what was added.
// A day grows by many entries, and showing it whole again at each of them costs in
// proportion to the day. The text is what CUserAdmin::ReadAudit gives: the file up to
// its first zero byte, as UTF-8.
class AuditFollower
{
public:
    enum Result { Whole, Added };
    // The text of the file at path: all of it (Whole) when path is another file than
    // last time, or when the file was replaced, cut or rewritten; else (Added) what
    // was added since the last call, possibly nothing.
    Result Read(const QString& path, QString* text);
    // The next Read gives the whole text.
    void Forget();

private:
    Result ReadWhole(int fd, QString* text);
    QString m_path;
    bool m_known = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    // Bytes taken into the text so far, and a few of them at both ends, so that a
    // file rewritten in place is told from one that only grew.
    qint64 m_taken = 0;
    QByteArray m_head;
    QByteArray m_seam;
    // A zero byte ends the text: nothing after it is shown.
    bool m_ended = false;
};
