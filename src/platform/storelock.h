#pragma once
#include "descriptor.h"

#include <QString>

class StoreFolder;

// The lock beside a store ("<path>.lock"), held while it lives; a lock left by a
// process that ended is taken over. Created relative to the folder like a store;
// one that is a link or special file is refused.
class StoreLock
{
public:
    // What a person waits for an act without noticing: every store's lock is taken
    // on the window's own thread, and another party holding it longer makes the act
    // held (an audit entry), refused and said (a save, a login attempt) or left for
    // later (a sweep), never a frozen window.
    static constexpr int kPersonWaitMs = 250;
    // Waits at most waitMs for another holder, every round checking the deadline first;
    // an end signal ends the wait (WaitRounds). One that holds it past the wait is noted
    // for SaveFailure::of(path) with heldElsewhere(). A lock left by a holder that ended
    // is taken over: one of this computer whose process is gone (or hidden from this
    // account, or of an earlier start of the computer) and whose flock is free, one of
    // another computer untouched for long.
    explicit StoreLock(const QString& path, int waitMs = kPersonWaitMs);
    // The same for the store of a folder already open (its name the store's): taken in
    // that very folder.
    explicit StoreLock(const StoreFolder& store, int waitMs = kPersonWaitMs);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool isLocked() const { return m_fd.isOpen(); }
    // Not locked because the folder takes no lock file (write-protected, full),
    // rather than because another holds it or it is refused.
    bool unavailable() const { return m_unavailable; }
    // The lock file is the one named in the folder open as folder (a folder swapped
    // at its path since is not the one locked).
    bool heldIn(int folder) const;
    // The folder the lock was taken in, open (-1 when not locked): what is changed
    // under the lock is changed there, or in the same folder opened again.
    int folder() const { return m_dir.get(); }

    // The lock beside the store is held by another window, program or account.
    static QString heldElsewhere(const QString& path);
    // Something that is no lock file of the program's own (a link, a FIFO, a folder)
    // has the name of the store's lock: named, with what to do.
    static QString oddLock(const QString& path);
    // A lock its holder left when it ended, that this account may not remove from its
    // folder (another account's, in a sticky folder or one the user cannot write): named
    // at once with its owner and the way out, since no wait would take it.
    static QString leftBehind(const QString& path, const QString& owner);
    // A plain file of text that no lock of the program's holds, and that no one holds,
    // has the name of the store's lock: named at once, with what to do.
    static QString strangeLockText(const QString& path);

private:
    // Waits for the lock file in folder (its name the lock's) and holds it; path: the store's.
    void take(StoreFolder& folder, const QString& path, int waitMs);

    QString m_path;
    // Closed after the lock file (members go in reverse order).
    Descriptor::Held m_dir;
    Descriptor::Held m_fd;
    bool m_unavailable = false;
};
