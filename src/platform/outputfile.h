#pragma once
#include "folderfile.h"

// The file the user picked to write (Save As, an export to a name typed in a dialog):
// written whole as a draft beside it and renamed into place, as FolderFile does. A link
// the user picked is followed, as the user meant its target, but only once, here: each
// link is read relative to the folder it lies in, the target's folder is opened and
// checked by its descriptor, and everything after is done by that descriptor, so that
// a name swapped meanwhile (for a link to the audit trail) leads nowhere new. Refused
// before anything is written when the folder is or lies in one the program keeps its
// users, audit trail or settings in, or the file is one it reads back (a calibration
// file, the production log: ProtectedFolders), or when the name is held by a folder, a
// pipe or a device.
class OutputFile : public FolderFile
{
public:
    explicit OutputFile(const QString& path, QFileDevice::Permissions mode = {}) : FolderFile(path, mode) {}

protected:
    bool openFolder(QString* error, mode_t* existing) override;
};
