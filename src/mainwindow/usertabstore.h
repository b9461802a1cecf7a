#pragma once

class CUserAdmin;
class MainWindow;
class QWidget;

// Stores the user tab's change in the users file and shows the lists as stored; a
// change not stored is said in a box. False when it was not stored.
bool StoreUsers(MainWindow* window);
// The box for a users-file change that was not stored: changed elsewhere, or why the
// file could not be written.
void SayUsersNotStored(const CUserAdmin* userAdmin, QWidget* parent);
