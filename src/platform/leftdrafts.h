#pragma once
#include <QString>

class StoreLock;

// Drafts of a store that an interrupted write left beside it (with the locks of their
// settings objects): removed from the folder the lock holds, only where the program can
// show it made them: a work folder of the settings form by what it holds (closed to
// others, nothing but the form's entries), a plain draft only in a folder where no other
// account can give a name (another account may rename a file or folder of the user's to
// a draft's name in a shared folder without the sticky bit: it stays).
namespace LeftDrafts {

// Call at start, with the store's lock held, so that no running write owns one.
void remove(const QString& path, const StoreLock& lock);

}  // namespace LeftDrafts
