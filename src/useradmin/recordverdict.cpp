// The message an act a kill left is said with, by how its files stand.
#include "recordverdict.h"

#include <QDateTime>

namespace {

// The time comes from the record, not the clock, so a later settle in the same time zone words it
// alike. It is local time to the second, without an offset: 1500 ms is 1970-01-01T00:00:01 where
// local time is UTC.
QString when(const JournalRecord& record)
{
    return QDateTime::fromMSecsSinceEpoch(record.when).toString(Qt::ISODate);
}

}  // namespace

// Looks at no file: the caller has sorted the paths into the three lists. Done and Cut use none of
// them, and Partly leaves out other.
QString RecordVerdict::outcome(const JournalRecord& record, Verdict verdict, const QStringList& changed,
                              const QStringList& unchanged, const QStringList& other)
{
    // Entries of the trail are kept in one language, as every other entry.
    const QString at = when(record);
    const QString cut = QStringLiteral("Cut by the end of the program at ") + at;
    const QString sep = QStringLiteral(", ");
    switch (verdict) {
    case Verdict::Done:
        return record.message + QStringLiteral(" [done at ") + at +
               QStringLiteral("; the program ended before this entry was written]");
    case Verdict::Cut:
        return cut + QStringLiteral(", nothing was changed: ") + record.message;
    case Verdict::Partly:
        return cut + QStringLiteral(", partly done (changed: ") + changed.join(sep) + QStringLiteral("; not changed: ") +
               unchanged.join(sep) + QStringLiteral("): ") + record.message;
    // Unlike Partly, which prints both lists as they are, this drops an empty one with its label:
    // with b changed and nothing unchanged, only "; changed: b" follows.
    case Verdict::Unknown:
        return cut + QStringLiteral(", not known whether it was done: ") + other.join(sep) +
               QStringLiteral(" now holding neither what it placed nor what was there before (changed since by "
                              "another?)") +
               (changed.isEmpty() ? QString() : QStringLiteral("; changed: ") + changed.join(sep)) +
               (unchanged.isEmpty() ? QString() : QStringLiteral("; not changed: ") + unchanged.join(sep)) +
               QStringLiteral(": ") + record.message;
    // Here other names the files that could not be looked at.
    case Verdict::Away:
        return cut + QStringLiteral(", not known whether it was done: ") + other.join(sep) +
               QStringLiteral(" could not be looked at") +
               (changed.isEmpty() ? QString() : QStringLiteral("; changed: ") + changed.join(sep)) +
               (unchanged.isEmpty() ? QString() : QStringLiteral("; not changed: ") + unchanged.join(sep)) +
               QStringLiteral(": ") + record.message;
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return record.message;
}
