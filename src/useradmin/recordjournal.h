#pragma once
#include "descriptor.h"
#include "recordtrail.h"
#include "recordverdict.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

// One journal per account of the acts on the record (RecordDoor), append-only, beside
// the audit spool in the account's own local folder and reached as the spool is (each
// level of the program's own this account's, never through a link). Each act appends
// its record, synced, before any of its files changes, and locks the record's bytes
// while it lives; its entry follows the files, unsynced: the journal holds its
// bytes. Nothing marks an act complete. A start (and a logger's next download) settles
// each act whose lock is free: where the day or the spool holds its entry already,
// nothing; otherwise, judged by the bytes the files hold, its entry ("done"), or one
// saying the change was cut, or that what the files hold now is not known. A record
// whose checksum fails is kept aside once and said, never read as an act. Once every
// act is settled and no act runs, the journal is emptied.
class RecordJournal
{
    Q_DECLARE_TR_FUNCTIONS(RecordJournal)
public:
    // The most bytes one record holds: the reader takes nothing larger, and the writer
    // makes nothing larger.
    static constexpr qint64 kRecordBound = 64 * 1024 * 1024;
    // The most files one act changes.
    static constexpr int kFileBound = 1024;
    // The longest journal: an act that would make it longer is refused.
    static constexpr qint64 kJournalBound = qint64(1) << 31;
    // How long an act whose files cannot be looked at (its logger away) waits for them.
    static constexpr qint64 kAwayBoundMs = RecordVerdict::kAwayBoundMs;

    // The locks on the records an act appended, each kept while the act lives (and, for
    // an entry that neither its day nor the spool took, until that entry is written).
    class Locks
    {
    public:
        Locks() = default;
        ~Locks() { release(); }
        Locks(Locks&&) = default;
        Locks& operator=(Locks&&) = default;
        Locks(const Locks&) = delete;
        Locks& operator=(const Locks&) = delete;
        bool isEmpty() const { return m_ranges.isEmpty(); }
        void release();

    private:
        friend class RecordJournal;
        std::shared_ptr<Descriptor::Held> m_file;
        QList<QPair<qint64, qint64>> m_ranges;
    };

    // The act's record, appended whole (its bytes locked in *locks first) and, where sync,
    // on the disk before it returns. False when it is not there: the act changes nothing.
    static bool append(const JournalRecord& record, Locks* locks, bool sync = true);
    // Whether the record is within what the reader takes.
    static bool fits(const JournalRecord& record);
    // Whether the journal can be appended to now (its folder and file there, or made).
    static bool reachable();

    static QByteArray encode(const JournalRecord& record);
    static bool decode(const QByteArray& bytes, JournalRecord* record);

    // What a settle wrote and put aside.
    using Settled = RecordVerdict::Settled;
    // The acts of the trail's folder whose lock is free, settled; those whose files are
    // away wait (unless settleAway, or kAwayBoundMs passed). Then, where nothing is left
    // and no act runs, the journal is emptied. Intents of the version before are settled
    // once here too, and removed.
    static Settled settle(RecordTrail& trail, bool settleAway = false);
    // Settles and empties the journal where it passed size bytes (the acts of a long
    // run); nothing where it is shorter or an act runs.
    static void compactPast(RecordTrail& trail, qint64 size);
    // What the status bar says of a settle; empty where it said nothing.
    static QString notice(const Settled& settled);

    // The journal's file.
    static QString path();
    // The entry's message a record of it says at a settle, by how its files stand.
    using Verdict = RecordVerdict::Verdict;
    static QString outcome(const JournalRecord& record, Verdict verdict, const QStringList& changed,
                           const QStringList& unchanged, const QStringList& other)
    {
        return RecordVerdict::outcome(record, verdict, changed, unchanged, other);
    }
    // How the record's files stand now.
    static Verdict judge(const JournalRecord& record, QStringList* changed, QStringList* unchanged,
                         QStringList* other);
};
