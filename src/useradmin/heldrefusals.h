#pragma once
#include "heldrefusal.h"

#include <QList>
#include <QString>

// Refusals of attempts (a login, a password prompt) made while a wait ran, where another
// party held the lock of the failure counts: the attempt is refused at once, and its
// audit entry is held, synced, as a file of its own in a local folder of the program's,
// named after the count's key and the wait, so that the programs of this account hold
// one for each wait without waiting for any lock. Whichever program holds the counts'
// lock next notes the refusal there (LoginFailures::NoteRefusal) and writes the entry,
// or finds it written by another program: one entry for each wait, however many
// programs met it and whichever of them lives on.
class HeldRefusals
{
public:
    // The most refusals held for one counts' file.
    static constexpr int kMax = 1000;

    // The refusals of one counts' file: the files of folder whose names begin with prefix.
    HeldRefusals(const QString& folder, const QString& prefix) : m_folder(folder), m_prefix(prefix) {}
    // Holds a refusal, whole and synced; *taken when this account holds one of that wait
    // already. False when it is not on disk (the folder refused it, or is full).
    bool hold(const HeldRefusal& refusal, bool* taken) const;
    // The refusals held, at most kMax; a file that holds none is removed.
    QList<HeldRefusal> held() const;
    void remove(const HeldRefusal& refusal) const;

private:
    QString m_folder;
    QString m_prefix;
};
