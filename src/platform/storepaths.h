#pragma once
#include "descriptor.h"
#include "pathwalk.h"

#include <QByteArray>
#include <QString>

// How the store's parts name a store's folder and reach it: its path as the kept and
// shared folders know it, its name for the system, and the folder opened by a walk.
namespace StorePaths {

QByteArray native(const QString& path);

// The path as the system names what it leads to, for the program's own records of a
// path (the folders kept at the start, the folders shared or protected, the files its
// messages name): absolute (a relative one taken from the current folder), empty steps and
// "." dropped, and each ".." taken where the system takes it: up from the folder reached
// before it (below a link's target where a link led there), never by name. The steps up to
// the last ".." are walked for that (PathWalk, links under the owner rule); where that
// walk fails, the ".." stay as written (a door walking the path fails there too). A door
// opens what it walks from the path as given (its trust judged all along the way), never
// from this.
QString cleaned(const QString& path);

// The folder as the kept and shared folders are known by (cleaned()).
QString cleanFolder(const QString& folder);
// A store's path so cleaned, for the messages that name it.
QString cleanFile(const QString& path);
// A folder given as a path (a relative one from the current folder), absolute but not
// cleaned: what the walk to it starts from.
QString absolute(const QString& folder);

// A folder of stores, walked by PathWalk from the path as given (each ".." where the
// system takes it): links on the way under the owner rule, none at its last step. Not open where it fails, with errno set (ELOOP for a link there or
// one refused on the way, ENOTDIR for something else than a folder) and *walked, when
// asked for, saying how.
Descriptor::Held openFolder(const QString& folder, PathWalk::Walked* walked = nullptr);

}  // namespace StorePaths
