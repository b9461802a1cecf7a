#pragma once
// Every write of a record (a recording, a report or export, a calibration file, a merge,
// the settings, the production log, a logger's configuration) goes through here as one
// act: before any of its files changes, its record is appended to the account's journal
// (RecordJournal) and synced: what each file gets (the digest of its bytes) and what it
// held, and the exact bytes of the entry; then the files are placed as their doors place
// them, then the entry is written. Each file a door places, each store an act said it
// rewrites and each logger write it planned is told to the act open then (the
// innermost); a file placed while none is open is an act of its own, "Save file: " and
// its path. Nothing marks an act complete: the next start finds each act a kill cut in
// the journal and completes it by what the trail and the files hold (RecordJournal).
#include "recordjournal.h"
#include "recordtrail.h"
#include "writtenfile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class RecordDoor
{
    Q_DECLARE_TR_FUNCTIONS(RecordDoor)
public:
    // The watches of the doors, set once the audit trail is there; acts are on the record
    // while the trail says someone acts (a user logged in).
    static void install(RecordTrail* trail);
    static void uninstall(RecordTrail* trail);

    class Act
    {
    public:
        // entry: what the trail says once the act changed a file (empty: "Save file: "
        // and the files changed).
        explicit Act(const QString& entry = QString());
        // Commits what was not committed.
        ~Act();
        Act(const Act&) = delete;
        Act& operator=(const Act&) = delete;

        // The entry. Set before a file changes, it is the record's; set after, the act
        // records it anew (one more sync) where it says something else.
        void setEntry(const QString& entry);
        // The entry made as the act's first file is about to take its name: from where it
        // goes and whether a file stands there (replaces), for a save that learns only
        // then where its file goes.
        using EntryFor = std::function<QString(const QString& path, bool replaces)>;
        void setEntryFor(const EntryFor& entryFor);
        // The entry made from the bytes a store the act rewrites places, as it places them
        // (each value a calibration file changed).
        using EntryOfBytes = std::function<QString(const QByteArray& placed)>;
        void setEntryOfBytes(const EntryOfBytes& entryOf) { m_entryOfBytes = entryOf; }
        const QString& entry() const { return m_entry; }
        // Who the act's entry names where nobody is logged in yet (the password a user
        // sets to complete their own login): the act is on the record for them.
        void setAuthor(const QString& who) { m_author = who; }
        // Logger volume files this act writes, in the order it writes them: each write of
        // one is recorded with its bytes first, and one not written yet counts as
        // unchanged. Other logger writes inside the act (a command file the logger
        // answers) are no record.
        void planVolumeWrites(const QStringList& paths);
        // A store the act rewrites whole through its store door (the settings, a
        // calibration file): recorded with the bytes the store places, as it places them.
        // False where the journal cannot be reached now: the store would be refused.
        bool recordReplaced(const QString& path);
        // Bytes the act appends to the file at path, whose length is offset now: recorded
        // and synced before they are written. False where they are not on the record:
        // nothing may be appended.
        bool recordAppended(const QString& path, qint64 offset, const QByteArray& bytes);
        // The act changed the file at path by itself (a store it rewrote, an append).
        void changedNow(const QString& path) { done(path, true); }
        // The entry written where a file changed; nothing more after.
        void commit();
        // Nothing said by this act (its caller says its failure itself).
        void quiet();
        // The files the act changed so far.
        const QStringList& changed() const { return m_changed; }

    private:
        friend class RecordDoor;
        bool recording() const;
        bool record(const JournalRecord::File& file);
        void endRecord();
        QString message() const;
        bool placing(const QString& path, const WrittenFile::Placing& placing, QString* why);
        bool storing(const QString& path, const QByteArray& bytes,
                     const std::function<ByteDigest::There(qint64*, QByteArray*)>& there, QString* why);
        bool writing(const QString& path, const QByteArray& bytes, QString* why);
        void done(const QString& path, bool changed);
        void wrote(const QString& path, bool written);

        QString m_entry;
        QString m_author;
        EntryFor m_entryFor;
        EntryOfBytes m_entryOfBytes;
        bool m_composed = false;
        JournalRecord m_record;
        RecordJournal::Locks m_locks;
        bool m_recorded = false;
        QStringList m_changed;
        QStringList m_volumes;
        QStringList m_stores;
        bool m_ended = false;
    };

    // While it lives, the files placed are no record (a scratch copy, a download of the
    // vendor's, a firmware backup): nothing is recorded nor said for them.
    class Aside
    {
    public:
        Aside();
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;
    };

    // The acts of the journal a kill cut, completed (their files away stay while away is
    // false, for a day), and the intents of the version before.
    static RecordJournal::Settled settle(RecordTrail* trail, bool settleAway = false);
    // Entries of acts that neither their day nor the spool took, written where they now
    // can (the poll): their records stay locked until then.
    static void retry();
    // How many such entries wait.
    static int waiting();

    // Where a report or export named here goes: path, whose file (if any) the act
    // replaces and says so, unless the plain file there cannot be replaced (read-only,
    // another account's): then a free name beside it (a number before the extension),
    // the file there named in *kept and why in *why. Anything but a plain file at path is
    // the door's to refuse and say.
    static QString besideKept(const QString& path, QString* kept, QString* why = nullptr);
    // The entry of a file saved at path, beside the file kept (empty: none), replacing a
    // file there where replaces.
    static QString savedBeside(const QString& path, const QString& kept, bool replaces = false);
    // The same made as the file takes its name (Act::setEntryFor).
    static Act::EntryFor savedEntry(const QString& kept);
    // What the status bar says of a file saved beside one that could not be replaced;
    // empty where none was kept.
    static QString besideNote(const QString& path, const QString& kept, const QString& why);
    // The refusal of a file the act could not record first.
    static QString notRecorded(const QString& path);
};
