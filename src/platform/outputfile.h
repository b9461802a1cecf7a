#pragma once
#include "folderfile.h"

// The file the user picked to write (Save As, an export to a name typed in a dialog):
// written whole as a draft beside it and renamed into place, as FolderFile does. A link
// the user picked is followed, as the user meant its target, when the user (or root)
// owns it or no one else can write the folder that holds it (the rule the system
// applies in sticky folders, here in every folder: a link planted by another account
// is refused and said); and only once, here: each
// link is read relative to the folder it lies in, the target's folder is opened and
// checked by its descriptor, and everything after is done by that descriptor, so that
// a name swapped meanwhile (for a link to the audit trail) leads nowhere new. Refused
// before anything is written when the folder is or lies in one the program keeps its
// users, audit trail or settings in, or the file is one it reads back (a calibration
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

    // Whether a link owned by linkOwner, in a folder of folderOwner with folderMode, may
    // be followed for user.
    static bool mayFollow(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode);

protected:
    bool openFolder(QString* error, mode_t* existing) override;
};
