#pragma once
#include "cuseradmin.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What a store of the users file changed, account by account, read from the records as
// the file held them before and holds them after: never from the control that made it.
namespace UsersChange {

// One field of an account that changed, as a person reads it before and after.
struct Field {
    enum Kind {
        UserName,
        FirstName,
        LastName,
        Password,
        PreviousPassword,
        EmployeeNumber,
        Expiry,
        Renewal,
        Right,    // bit: the right's flag; before and after "Enable" or "Disable"
        Active,   // after "Yes" or "No"
        Unlock,   // after "Administrator" or "User"
        Removed,  // the account went to the removed ones
        Restored, // the account came back from the removed ones
    };
    Kind kind = UserName;
    quint16 bit = 0;
    QString before, after;
};

struct Account {
    enum Kind { Added, Changed, Gone };  // Gone: no longer in the file
    Kind kind = Changed;
    userAdminStruct before, after;       // Added: before empty; Gone: after empty
    QList<Field> fields;                 // Changed: each field that changed
};

// The accounts changed from before to after, by user name; with pairRenames, an account
// gone and one added that hold the same employee number are one account renamed (the
// user tab renames in place; a restore matches by user name alone).
QList<Account> between(const QList<userAdminStruct>& before, const QList<userAdminStruct>& after, bool pairRenames);

// The rights a record gives as the tab shows them: an administrator's other rights are
// none of its own.
quint16 shownRights(qint16 flags);
// "administrator", "viewer, download", ... and "active", "inactive" or "removed".
QString rightsText(qint16 flags);
// An account expiry and a renewal day as the trail writes them ("none" for no date).
QString expiryText(const QDateTime& expiry);
QString renewalText(const QDate& renewal);

// The trail's entry of a store made on the user tab: "User: jdoe Change active: No", the
// fields of one account joined by "; ", the accounts too; empty when none changed. told
// gives the user name as the entry names it (told apart from another that reads alike).
QString tabEntry(const QList<Account>& changes, const std::function<QString(const QString&)>& told);

}  // namespace UsersChange
