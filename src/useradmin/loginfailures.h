#pragma once
#include <QDateTime>
#include <QFileDevice>
#include <QMap>
#include <QString>

// Failed logins in a row, counted per typed name (a name no user holds under a short
// prefix of a keyed hash of it, UnknownNameKey(), never its text), at most kMaxKeys
// names, kept in a file of the user folder so that a new start and the other windows on
// the folder keep the wait. A name's wait is its own: failures at
// one name never slow another. The file is read, its counts changed and written
// under its lock (StoreLock on path()), so that the counts of several writers
// add up.
class LoginFailures
{
public:
    struct Count {
        int failures = 0;
        // The clock when the last failure was counted.
        QDateTime last;
        // Where the clock was seen behind last (put back since): the moment the wait
        // runs from until the clock has passed last again.
        QDateTime heldSince;
        // The last failure of the wait whose refusal the trail holds already: written
        // once for each wait, whichever program meets it.
        QDateTime refusalWritten;
    };
    // Names counted at most: past it, the count whose last failure is the oldest goes,
    // whoever's name it is, so that what is kept tells no name from another.
    static constexpr int kMaxKeys = 10000;

    // The key a name of no user is counted under: the first kUnknownNameBits of a keyed
    // hash of it. Whoever reads the folder holds the hash's key too: the bits kept leave
    // a word list one candidate in 256 (a list of 10,000 names about 40 for each key
    // kept), so that neither a name typed nor a password typed into the name field can
    // be told from them. Names of no user that meet under one key share a count: a wait
    // that slows only names of no user, never a user's, whose name is counted as it is.
    // Counts fall quiet (kQuietSeconds) so that what meets a new name is only what was
    // tried lately.
    static constexpr int kUnknownNameBits = 8;
    // A count whose last failure is older than this is forgotten, whoever's name it is
    // (a user's and a name of no user alike, so that forgetting tells neither from the
    // other). Far past the longest wait: a guesser who pauses for it gains a few quick
    // guesses for an hour's.
    static constexpr int kQuietSeconds = 3600;
    static QString UnknownNameKey(const QByteArray& mac);

    explicit LoginFailures(const QString& path = QString()) : filePath(path) {}
    void SetPath(const QString& path) { filePath = path; }
    const QString& path() const { return filePath; }
    // Where the counts go when the file cannot keep them (a folder or a link in its
    // place, a write-protected or full folder): a file of the program's local data
    // folder, read with the file at every Load and emptied into it once it takes them.
    // Lock it (after the file's lock) where it may be written.
    void SetFallback(const QString& path) { fallbackPath = path; }
    const QString& fallback() const { return fallbackPath; }
    // Whether the last Save kept the counts in the fallback; firstKept, whether that
    // save began to use it (it held nothing before).
    bool KeptInFallback() const { return keptInFallback; }
    bool BeganFallback() const { return beganFallback; }
    // Seconds to wait after that many failures in a row: none for the first three,
    // then 2 s doubling up to 60 s.
    static int DelaySeconds(int failures);

    // Takes the counts the file holds, plus the failures this program counted and
    // could not store yet, less those fallen quiet. A name of no user that an older
    // version counted under a longer key (its whole hash, or more bits of it) is counted
    // under its short key from then on, the counts meeting there added (TakeMigrated()).
    void Load();
    // Whether the last Load met longer keys of an older version: the file is to be
    // written again, so that they leave it.
    bool TakeMigrated();
    // Whether Load and Save take the fallback: only under its lock. Without it the
    // counts are the file's and this program's, and the fallback is left as it is for a
    // program that holds its lock.
    enum class Fallback { Taken, Left };
    void UseFallback(Fallback use) { fallbackUsable = use == Fallback::Taken; }
    // Writes the counts (removes the file when none is left); call with the lock held.
    // False on failure: the failures not stored are kept, in the fallback when it
    // takes them, else here, and counted again.
    bool Save(QFileDevice::Permissions mode);
    // When an attempt at that key may be made; invalid when at once. A clock put
    // back neither wipes the wait nor stretches it past the count's delay from now.
    QDateTime NextAttemptAt(const QString& key);
    // Whether a wait was found running on a clock put back since the last call: the
    // file must be written, so that every window and a new start agree on it.
    bool TakeHeld();
    void Failed(const QString& key);
    // A success clears its own name's count, no other name's: the failures counted
    // until then, also where the file takes the clearing only at a later Save.
    void Succeeded(const QString& key);
    // Whether a success waits to be stored.
    bool ClearPending() const { return clearToStore; }
    // Notes that the refusal of the wait now running at key is written; false when it
    // was already (by this program or another that stored it).
    bool NoteRefusal(const QString& key);
    // The same for a refusal held during the wait whose last failure was wait: false
    // when its refusal is written already; true, noted, when that wait still runs, and
    // true when the count has moved on since (no record tells it then: written rather
    // than lost).
    bool NoteRefusal(const QString& key, const QDateTime& wait);

    Count OfKey(const QString& key) const { return byKey.value(key); }
    // Adds the counts of from to those of into (another store's counts of the same names).
    static void Merge(QMap<QString, Count>* into, const QMap<QString, Count>& from);

private:
    QString filePath;
    QString fallbackPath;
    // What the fallback held at the last Load.
    QMap<QString, Count> inFallback;
    bool keptInFallback = false;
    bool beganFallback = false;
    bool SaveFallback(QFileDevice::Permissions mode);
    // After the file took the counts.
    void Stored();
    QMap<QString, Count> byKey;
    // Failures counted here that the file does not hold yet (a full or write-protected
    // folder): added to what the file holds at every Load.
    QMap<QString, Count> unstored;
    bool held = false;
    bool migrated = false;
    bool fallbackUsable = true;
    // Successes not stored in the file yet: a count whose last failure is not later is
    // cleared at every Load.
    QMap<QString, QDateTime> clears;
    bool clearToStore = false;
    // Drops the oldest counts past kMaxKeys, never keep's.
    static void Bound(QMap<QString, Count>* counts, const QString& keep = QString());
    // Drops the counts fallen quiet by now.
    static void DropQuiet(QMap<QString, Count>* counts);
};
