#pragma once
#include <QFileDevice>
#include <QString>

// A folder whose files are for its owner alone (or, for a folder shared between the
// computers of a site, for its owner and its group): the user folder with the users
// file and the audit trail.
namespace PrivateFolder {

// 0600, or 0660 when shared.
QFileDevice::Permissions fileMode(bool shared);
// Creates the folder when missing and gives it 0700 (0770 when shared), keeping its
// set-group-id and sticky bits; false when it is not there afterwards.
bool make(const QString& folder, bool shared);
// Gives a file of the folder its mode; a symbolic link is left alone (its target
// may be anywhere). False when the mode could not be set.
bool setFileMode(const QString& path, bool shared);
// The folder and every file in it to their modes, as an older version may have left
// them readable by everybody.
void narrow(const QString& folder, bool shared);

}  // namespace PrivateFolder
