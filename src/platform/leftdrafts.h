#pragma once
#include <QString>

class StoreLock;

// Drafts an interrupted write left: removed only where the program can show it made
// them. A draft carries the program's own mark in its name (DoorSteps::draftName), which no
// person gives a copy (".backup", ".before", six letters of a date do not carry it): a
// file without it stays, whatever its name, and so do an earlier version's drafts, whose
// names a person could have typed. A plain draft goes only from a folder where no other
// account can give a name (another account may rename a file or folder of the user's to a
// draft's name in a shared folder without the sticky bit: it stays); a work folder of the
// settings form only where what it holds shows it the form's (closed to others, nothing but
// the form's entries).
namespace LeftDrafts {

// The drafts of the store at path (with the locks of their settings objects), from the
// folder the lock holds. Call at start, with the store's lock held, so that no running
// write owns one.
void remove(const QString& path, const StoreLock& lock);

// The drafts a killed save left in a folder the program saves the user's files into (the
// recordings' home folder), and, WithSubFolders, in each folder directly in it that the
// program names (not hidden): plain files of the user's with one name that carry the mark
// and that no running save holds (a save holds its draft locked until it takes its name).
// Links on the way to folder are followed under the owner rule; none below it. Answers
// how many went.
enum class Depth { Folder, WithSubFolders };
int removeSaves(const QString& folder, Depth depth);

// The one draft named in folder, where removeSaves() would take it: a cut act's, which
// the record's journal names.
bool removeDraft(const QString& folder, const QByteArray& name);

}  // namespace LeftDrafts
