#pragma once
#include <QByteArray>
#include <QString>
#include <sys/types.h>
#include <time.h>

// Follows one day's audit file for a view of it. A day grows by many entries, and
// reading it whole again at each of them costs in proportion to the day, so only what
// was added is read and appended to the view; but only where it is proved an append:
// the same file (device and inode), not shorter than before, and the last bytes the
// view shows, kept here, still found where they were. Then only those bytes and what
// follows them are read. A file as long as before that was changed since (its change
// time), and anything else, gives the whole text again. The text follows the rules of
// AuditText, as CUserAdmin::ReadAudit's does: what the view shows after each Read is
// what a whole read shows then.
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
    // The end of the file is held back while the file still grows (AuditText): a Read
    // once it has stopped growing shows it.
    bool HoldsBack() const { return m_held; }

private:
    QString m_path;
    bool m_known = false;
    // The file as last read, and when it was read.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qint64 m_size = -1;
    timespec m_changed {};
    timespec m_readAt {};
    // Where a whole read of the file as last read found the start of what it shows (the
    // end of the entry before it, past the view's bound): while the file is no more than
    // the bound from there, a whole read would start the same, and what is added follows.
    qint64 m_anchor = 0;
    // Bytes whose text is shown and settled, and the last of them, read back to prove
    // an append.
    qint64 m_taken = 0;
    QByteArray m_window;
    // The bytes after m_taken: not shown yet (held), or shown as the end of a file that
    // had stopped growing (a text that what is added to them may change).
    bool m_held = false;
    bool m_endShown = false;
};
