#pragma once
// The users file every test process starts with: the built-in administrator with
// the kit's password (testkit::kAdminPassword), its renewal a year ahead. Its hash
// is made with few iterations, and the kit makes that count the current one (see
// useKitHashCost): each login of the suite checks it quickly and keeps it, while
// the program makes its own hashes as always.
#include <QString>
#include <QStringList>

class CUserAdmin;

namespace testkit {

// Makes the kit's iteration count the least a current hash has, for this process.
void useKitHashCost();
// A hash of the password as the program stores it, with the kit's iteration count.
QString kitHash(const QString& password);
// Writes the users file of the user folder anew, holding only the administrator.
bool layOutUsers();
// Adds an active user with the rights (UserAdminFlag bits), a first and a last name
// and the password as the kit hashes it to a store, and saves its users file.
bool addUser(CUserAdmin* store, const QString& name, const QString& password, quint16 rights);
// Gives the user folder a key of the names under which those names of no user are each
// counted apart (a name of no user keeps a few bits of its keyed hash: two meet 1 time in
// a million). Call before a store of the folder counts a name.
bool keyNamesApart(const QStringList& names);

}  // namespace testkit
