#pragma once

#include <QString>

class CUserAdmin;
class MainWindow;
class QWidget;

// A store of the users file as one act on the record: its entry composed from the
// accounts as the file holds them before and will after (each field that changed, old
// and new), held on disk before the file changes and written once it is in place, so
// that a kill between the two is settled by the next start. A store that changes no
// account says nothing. author: who the entry names where nobody is logged in yet (the
// user completing their own login); empty for the user logged in.
bool StoreAsAct(CUserAdmin* userAdmin, const QString& author = QString());

// Stores the user tab's change in the users file and shows the lists as stored; a
// change not stored is said in a box. False when it was not stored.
bool StoreUsers(MainWindow* window);
// The box for a users-file change that was not stored: changed elsewhere, or why the
// file could not be written.
void SayUsersNotStored(const CUserAdmin* userAdmin, QWidget* parent);
