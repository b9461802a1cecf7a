#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One user of the store and of the users file, fields in file order. The two
// password fields hold salted hashes (see passwordhash.h), never clear text.
struct userAdminStruct {
    QString userName;
    QString firstName;
    QString lastName;
    QString password;
    QString previousPassword;
    QString employeeNumber;
    QDateTime accountExpiry;
    QDate passwordRenewal;
    qint16 flags = 0;

    // The names a person reads for the user: the user name (the list, the title, the
    // trail's lines about the user) and the full name where there is one (who acted).
    QStringList readNames() const
    {
        QStringList names{userName};
        if (!firstName.isEmpty() || !lastName.isEmpty())
            names.append(firstName + QLatin1Char(' ') + lastName);
        return names;
    }
};

// A record with no user name that holds more than a name given up (a password, rights):
// no account, nothing any reader of the file takes as one. Kept as it is, where it is
// read, and written back.
struct NamelessRecord {
    int place = 0;  // its place among the records of the file it was read from, from 1
    userAdminStruct record;
};

// What a users file holds: its accounts, the names given up before (FormerName) and
// records with no user name that hold more.
struct UsersFileContent {
    QList<userAdminStruct> active, disabled, former;
    QList<NamelessRecord> nameless;
};

enum UserAdminFlag : quint16 {
    UserAdminFlagAdmin = 0x0001,
    UserAdminFlagViewer = 0x0002,
    UserAdminFlagDownload = 0x0004,
    UserAdminFlagConfigure = 0x0008,
    UserAdminFlagDisabled = 0x2000,
    UserAdminFlagUnlockByAdmin = 0x4000,
    UserAdminFlagActive = 0x8000,
};
