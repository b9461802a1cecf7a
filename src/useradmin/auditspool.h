#pragma once
#include "storefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Audit entries that their day file could not take, kept until it can: each as a file
// of its own, written whole and synced at once, in the program's local data folder on
// this computer (never the folder that refused them), so that neither a kill nor a power
// cut loses one. Every window of the account shares it, and whichever can write an
// entry's day file writes it, in the order the entries were held. Work on it under its
// Lock.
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

    // The spool's folder, below the user's data folder; made owner-only at each level
    // of the program's own by make().
    static QString folder();
    static bool make();

    class Lock
    {
    public:
        Lock();
        bool isLocked() const { return m_lock.isLocked(); }

    private:
        StoreFile::Lock m_lock;
    };

    // Whether no entry waits (a look at the folder, no lock taken).
    static bool isEmpty();
    // The entries in the order they were held; one that cannot be read is left where it
    // is and out of the list.
    static QList<Entry> entries();
    // Keeps an entry, whole and synced; false when it is not on disk.
    static bool hold(const QString& path, const QByteArray& bytes);
    // Notes where the entry's write begins, before it begins.
    static bool mark(const Entry& entry);
    static bool remove(const Entry& entry);
};
