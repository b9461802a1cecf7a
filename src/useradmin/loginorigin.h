#pragma once
#include <QString>
#include <sys/types.h>

// Where a login attempt comes from: the account of the operating system the program runs
// as and the computer's host name (the one a store's lock names). Failed attempts are
// counted per typed name and per origin, so that a guesser's failures delay the guesser,
// not the person whose name is guessed from another account or computer; the trail's
// entry of each refused attempt names it.
struct LoginOrigin {
    QString account;
    QString host;

    // This process's: the effective user's name (its number where the system names none)
    // and the host name.
    static LoginOrigin here();
    // The same for the account uid on this computer.
    static LoginOrigin ofAccount(uid_t uid);
    // What a count key carries of it.
    QString key() const;
    // What an entry says of it.
    QString said() const;
};
