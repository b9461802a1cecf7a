#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// What an act on the record needs of the audit trail it is written into, and nothing
// more: the record door and its journal work below the user administration (which
// implements this), never through it.
class RecordTrail
{
public:
    virtual ~RecordTrail() = default;

    // The user folder whose days take the entries.
    virtual QString trailFolder() const = 0;
    // Whether acts are on the record now (a user logged in).
    virtual bool acting() const = 0;
    // Who acts, as an entry's header names them.
    virtual QString actor() const = 0;
    // The day file of that date.
    virtual QString dayFile(const QDate& day) const = 0;

    enum class Kept {
        Written,  // in its day file (synced where asked)
        Held,     // in the audit spool, synced, for the day to take later
        NotKept,  // neither: the caller keeps it
    };
    // Appends whole entries as they are (their bytes made by AuditEntry, each within the
    // spool's bound of an entry) to day, behind the entries of that day still waiting,
    // in one write; durable: synced before it returns. Where the day refuses them they
    // are held in the spool.
    virtual Kept writeEntries(const QString& day, const QList<QByteArray>& entries, qint64 time, bool durable) = 0;
};
