#pragma once
#include "fileidentity.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The files of a folder the user chose and of the folders below it, for a search by
// name. The folder the user named is opened once (a link to it is followed, as the
// user named it) and every folder below is opened from its parent's descriptor, never
// through a link: what is listed is the tree below the folder looked at, even where a
// folder in it is swapped for a link meanwhile. Each file found comes with its device
// and inode, so that a later open by its path is checked to reach that very file
// (InputFile::Expected), not what the path leads to since.
namespace FolderTree {

// Paths of the plain files whose names match the wildcard filter (case aside), hidden
// names left out; each folder's entries by name (case aside), a folder's files in its
// place among them. Empty where the folder cannot be opened.
QStringList files(const QString& folder, const QString& filter);
// The same files with their identities.
QList<FileIdentity> found(const QString& folder, const QString& filter);

// An entry of one folder as its descriptor lists it: what it is itself (a link is a
// link, never what it leads to) and its identity (path: the folder's path and the name).
struct Entry
{
    enum Type { Plain, Folder, Link, Other };
    QString name;
    Type type = Other;
    FileIdentity identity;
};
// Every entry of the folder open as dir (at path), hidden ones too, in no order.
QList<Entry> entriesIn(int dir, const QString& path);
// The same for a folder the user named, opened once (a link there followed);
// *folder, when asked for, its identity (unknown when it cannot be opened).
QList<Entry> entries(const QString& folder, FileIdentity* folderIdentity = nullptr);
// The names of those entries that a listing of files takes (Plain, Link, Other; with
// folders too when asked), matching one of the wildcard filters, case aside.
QStringList namesOf(const QList<Entry>& entries, const QStringList& filters, bool withFolders = false);

// Tests: run after each listing, before its caller opens anything it listed.
void setAfterListing(const std::function<void()>& hook);

}  // namespace FolderTree
