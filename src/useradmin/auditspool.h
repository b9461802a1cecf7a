#pragma once
#include "spoolentry.h"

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
// Holding an entry never waits for a replay: its name (time, sequence, process) comes
// from a small counter under a lock of its own, and sorts after every entry held before
// it. A replay takes the Lock for a few entries at a time. The folder and each level of
// the program's own above it are opened without following a link: a link there (or a
// folder of another account) is refused, and nothing is held.
//
// Each process keeps the names of the spool in memory, listed once and then followed
// through an inotify watch (where none can be set, listed again when the folder's time
// says it changed), with the day file of each entry it has read: a hold, a replay, a
// count and a walk that passes over a day's entries cost the same at 10 and at 20,000
// entries waiting, and an empty spool costs a look at its folder.
//
// A replay marks where each entry's write into its day begins before it writes it: the
// entry's file is renamed to a name that holds the mark (the day file's identity and
// length then), which no earlier version takes for an entry waiting, so that none writes
// it again. (The version before kept marks in a marks file; they are still read.) Once
// written, the entry waits no more and its file is removed later, off the replay's
// thread. Whatever a kill interrupts, the mark tells the next replay whether the entry
// is in its day already: each is written once.
class AuditSpool
{
public:
    // The most entries the spool holds; a further entry is not held (and said).
    static constexpr int kMaxEntries = 20000;
    // The largest entry file read back, and so the largest held.
    static constexpr qint64 kMaxEntryBytes = 1 << 20;
    // The bytes the spool keeps for an entry of that day file (its path and its bytes
    // with what read() takes back around them): an entry fits when they are within
    // kMaxEntryBytes.
    static qint64 keptSize(const QString& path, const QByteArray& bytes);
    static bool fits(const QString& path, const QByteArray& bytes) { return keptSize(path, bytes) <= kMaxEntryBytes; }

    // The spool's folder (SpoolFolder::path()) made owner-only at each level of the
    // program's own, each level opened without following a link.
    static bool make();
    // Why the spool's folder was refused at the last look (a link, a file, another
    // account's folder at one of its levels); empty when it was not.
    static QString refusal();

    // Whether no entry waits.
    static bool isEmpty();
    // The names of the entries, in the order they were held (no entry read).
    static QStringList names();
    // Grows whenever an entry comes or goes, in this process or another.
    static quint64 generation();

    enum Status {
        Read,        // the entry is in *entry
        Gone,        // replayed meanwhile (by another window)
        NotNow,      // it cannot be read at this moment (the system refused): try again later
        NotAnEntry,  // no entry of the program's (another account's file, a link, damaged)
    };
    static Status read(const QString& name, SpoolEntry* entry);
    // The entries in the order they were held; one that cannot be read is left where it
    // is and out of the list.
    static QList<SpoolEntry> entries();
    // Keeps an entry, whole and synced, without waiting for a replay; false when it is
    // not on disk (the folder refused or full, the spool at its bound, or the entry
    // larger than read() takes back).
    static bool hold(const QString& path, const QByteArray& bytes);
    // An entry written into its day: waiting no more at once, its file removed later off
    // the caller's thread (its mark keeps it from being written twice meanwhile).
    static bool remove(const SpoolEntry& entry);
    // Returns once the files of the entries removed are gone, the marks' file (of the
    // version before) emptied where no entry it marks is left.
    static void waitForRemovals();
    // Drafts of holds that a kill cut off, older than a minute: removed.
    static void removeStaleDrafts();
};
