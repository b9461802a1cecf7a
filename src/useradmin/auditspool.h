#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Audit entries that their day file could not take, kept until it can: each as a file
// of its own, written whole and synced at once, in the program's local data folder on
// this computer (never the folder that refused them), so that neither a kill nor a power
// cut loses one. Every window of the account shares it, and whichever can write an
// entry's day file writes it, in the order the entries were held.
//
// Holding an entry takes no lock: its name (time, sequence, process) sorts after every
// entry held before it, so that it never waits for a replay. A replay takes the Lock for
// a few entries at a time. The folder and each level of the program's own above it are
// opened without following a link: a link there (or a folder of another account) is
// refused, and nothing is held.
class AuditSpool
{
public:
    struct Entry {
        QString name;  // the entry's file in the spool
        QString path;  // its day file
        QByteArray bytes;
        // Where its write into the day file began, once begun: the day file's device,
        // inode and length then. A kill after the write and before the entry's removal
        // leaves the bytes there, and they are not written twice.
        qint64 device = 0;
        qint64 inode = 0;
        qint64 offset = -1;
    };

    // The most entries the spool holds; a further entry is not held (and said).
    static constexpr int kMaxEntries = 20000;
    // The largest entry file read back.
    static constexpr qint64 kMaxEntryBytes = 1 << 20;

    // The spool's folder, below the user's data folder; made owner-only at each level
    // of the program's own by make(), each level opened without following a link.
    static QString folder();
    // The folder of the program's own above it (other local stores of the account).
    static QString dataFolder();
    static bool make();
    // Why the spool's folder was refused at the last look (a link, a file, another
    // account's folder at one of its levels); empty when it was not.
    static QString refusal();

    // The replay's lock, taken once no other window holds it or waitMs is over. A lock
    // of a process that ended goes with it.
    class Lock
    {
    public:
        explicit Lock(int waitMs = 10000);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        bool isLocked() const { return m_fd >= 0; }

    private:
        int m_fd = -1;
    };

    // Whether no entry waits (a look at the folder, no lock taken).
    static bool isEmpty();
    // The names of the entries, in the order they were held (no entry read).
    static QStringList names();
    static int count() { return names().size(); }
    // One entry; false when it is gone or cannot be read (then *gone says which).
    static bool read(const QString& name, Entry* entry, bool* gone = nullptr);
    // The entries in the order they were held; one that cannot be read is left where it
    // is and out of the list.
    static QList<Entry> entries();
    // Keeps an entry, whole and synced, without waiting for any lock; false when it is
    // not on disk (the folder refused or full, or the spool at its bound).
    static bool hold(const QString& path, const QByteArray& bytes);
    // Notes where the entry's write begins, before it begins.
    static bool mark(const Entry& entry);
    static bool remove(const Entry& entry);
    // Drafts of holds that a kill cut off, older than a minute: removed.
    static void removeStaleDrafts();
};
