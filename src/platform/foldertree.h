#pragma once
#include <QString>
#include <QStringList>

// The files of a folder the user chose and of the folders below it, for a search by
// name. The folder the user named is opened once (a link to it is followed, as the
// user named it) and every folder below is opened from its parent's descriptor, never
// through a link: what is listed is the tree below the folder looked at, even where a
// folder in it is swapped for a link meanwhile.
namespace FolderTree {

// Paths of the plain files whose names match the wildcard filter (case aside), hidden
// names left out; each folder's entries by name (case aside), a folder's files in its
// place among them. Empty where the folder cannot be opened.
QStringList files(const QString& folder, const QString& filter);

}  // namespace FolderTree
