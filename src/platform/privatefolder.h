#pragma once
#include "doorsteps.h"

#include <QFileDevice>
#include <QRegularExpression>
#include <QString>

// A folder whose files are for its owner alone (or, for a folder shared between the
// computers of a site, for its owner and its group): the user folder with the users
// file and the audit trail. The folder is opened once, without following a link at its
// last step (a "Remote path" typed by the user may have links above it, followed under
// the owner rule as every folder's are: PathWalk): another
// account that can write its parent could point a link there at a folder of the
// user's. Modes are set on what was opened, by descriptor.
namespace PrivateFolder {

// 0600, or 0660 for its owner and its group.
QFileDevice::Permissions fileMode(DoorSteps::Reach reach);
// Creates the folder when missing and gives it 0700 (0770 for its owner and its group), keeping its
// set-group-id and sticky bits; false when it is no folder afterwards, a link or
// another account's, with *why, when asked for, saying so (notMade()) and errno set.
bool make(const QString& folder, DoorSteps::Reach reach, QString* why = nullptr);
// Why folder is no folder of the user's own to keep the program's files in (code: errno
// of the failed make()).
QString notMade(const QString& folder, int code);
// What the last make() of folder in this process said, for whoever tells the person
// later (the login box); empty where it made or took the folder.
QString refusal(const QString& folder);
// The folder and the program's own stores in it (the names stores matches) to their
// modes, as an older version may have left them readable by everybody. Only the
// user's own plain files are changed, never anything else the folder holds; a folder
// that is a link is left alone (false).
bool narrow(const QString& folder, DoorSteps::Reach reach, const QRegularExpression& stores);

}  // namespace PrivateFolder
