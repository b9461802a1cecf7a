#pragma once
// A file system gives a freed inode number to the next file or folder made on it (ext4
// does so at once, in the same folder): what a guard recorded by its number alone, a
// thing made anew at the same path may match.
#include <QString>

namespace testkit {

// Removes the file or folder at path (a folder with all it holds) and makes a new one
// of the same kind there (an empty file, an empty folder) until it is given the inode
// number the old one had; the ones made meanwhile are left beside it (path plus
// ".spare" and a number) so that the file system moves on. False, with nothing at path,
// where the file system gave the number to none of them: the caller skips.
bool remakeWithItsInode(const QString& path);

}  // namespace testkit
