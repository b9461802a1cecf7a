#pragma once
#include "folderfile.h"

// The file the user picked to write (Save As, an export to a name typed in a dialog):
// written whole as a draft beside it and renamed into place, as FolderFile does. A link
// the user picked is followed, as the user meant its target, under the owner rule
// (PathWalk: a link planted by another account where others can write is refused and
// said); and only once, here: the path and each link are walked by PathWalk, every link
// judged on the descriptor its text is read from and its target walked from the folder
// it lies in, and everything after is done by the descriptor of the folder reached, so
// that a name swapped meanwhile (for a link to the audit trail) leads nowhere new.
// Refused before anything is written when the folder is or lies in one the program keeps
// its users, audit trail or settings in, or the file is one it reads back (a calibration
// file, the production log: ProtectedFolders), or when the name is held by a folder, a
// pipe or a device. Given the identity of a file read before (a recording opened, whose
// comment is saved into it), the name must still lead to that very file.
class OutputFile : public FolderFile
{
public:
    explicit OutputFile(const QString& path, QFileDevice::Permissions mode = {}, const NameHolds& holds = {})
        : FolderFile(path, mode, holds)
    {
    }

protected:
    bool openFolder(QString* error, mode_t* existing) override;
};
