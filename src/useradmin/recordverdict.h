#pragma once
#include "bytedigest.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One act on the record as the journal keeps it: what the act places, with the digest of
// its bytes and of what they replace, and the exact bytes of the entry it writes once
// they are placed. A later record of the same act (a file more, an entry set anew)
// replaces the earlier.
struct JournalRecord {
    enum class Kind : quint8 {
        Act = 1,
        Quiet = 2,  // the act ended with nothing to say (it failed, and its caller said so)
    };
    struct File {
        enum Kind : quint8 {
            Placed = 1,    // a whole file put in place by a rename (a door's, a store's)
            Written = 2,   // bytes written over the start of a file (a logger volume's)
            Appended = 3,  // bytes appended to a file
        };
        Kind kind = Placed;
        QString path;
        QByteArray draft;   // Placed by a door: the draft's name beside path
        qint64 offset = 0;  // Appended: the file's length before; Written: 0
        qint64 size = -1;   // the bytes the act puts there; -1 for a file planned, not written yet
        QByteArray digest;  // their SHA-256
        // What was there before: Placed, the whole file (or nothing, or a file not read);
        // Written, the first size bytes.
        ByteDigest::There before = ByteDigest::There::Nothing;
        qint64 beforeSize = -1;
        QByteArray beforeDigest;
    };
    Kind kind = Kind::Act;
    QByteArray act;      // the act's id: random, never given twice
    QString folder;      // the user folder whose trail takes the entry
    QString who;
    qint64 when = 0;     // ms since the epoch
    QString message;     // the entry's message
    QString day;         // the day file the entry goes into
    quint64 dayDevice = 0, dayInode = 0;
    qint64 daySize = 0;  // its length as the record was made: the act's entry comes after
    QList<QByteArray> entries;  // the entry's exact bytes, in parts where it is long
    QList<File> files;
};

// How the record's journal and the intents of the version before say an act a kill left:
// what the journal's settle and the intents' settle both use.
namespace RecordVerdict {

// How long an act whose files cannot be looked at (its logger away) waits for them:
// after that a start says it, as not known.
constexpr qint64 kAwayBoundMs = qint64(24) * 3600 * 1000;

// What a settle wrote and put aside.
struct Settled {
    QStringList said;    // the entries written
    int damaged = 0;     // records kept aside, said now
    QStringList aside;   // where
    int waiting = 0;     // acts left for later (a file away, another user folder)
};

// The entry's message a record of it says at a settle, by how its files stand.
enum class Verdict { Done, Cut, Partly, Unknown, Away };
QString outcome(const JournalRecord& record, Verdict verdict, const QStringList& changed,
                const QStringList& unchanged, const QStringList& other);

}  // namespace RecordVerdict
