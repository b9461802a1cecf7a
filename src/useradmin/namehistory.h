#pragma once
#include <QList>
#include <QString>

struct userAdminStruct;

// The history of names given up (CUserAdmin::FormerName), kept also in a file of its own
// beside the users file: an older version rewrites the users file with its accounts
// alone and drops the history there, never this file. It is read and merged with the
// users file's at every read, written with it under the users file's lock, and backed up
// and restored with it. Its layout is the users file's, holding the history's records
// alone (CUserAdmin::ReadNameHistory, ParseNameHistory, NameHistoryBytes).
namespace NameHistory {

// ".ua-names.bin", in the folder of the users file.
QString fileName();
QString pathBeside(const QString& usersFilePath);
// The names of a, then those of b that a does not hold (a name given up by the same user).
QList<userAdminStruct> merged(const QList<userAdminStruct>& a, const QList<userAdminStruct>& b);
// How many names of b a does not hold.
int missingFrom(const QList<userAdminStruct>& a, const QList<userAdminStruct>& b);
// The names of former less those their own account (by user name) holds again, as it
// reads (a name taken back is its account's own, no longer history).
QList<userAdminStruct> keptBy(const QList<userAdminStruct>& former, const QList<userAdminStruct>& active,
                              const QList<userAdminStruct>& disabled);
// Whether both hold the same names.
bool same(const QList<userAdminStruct>& a, const QList<userAdminStruct>& b);

}  // namespace NameHistory
