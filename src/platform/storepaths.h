#pragma once
#include "descriptor.h"
#include "pathwalk.h"

#include <QByteArray>
#include <QString>

// How the store's parts name a store's folder and reach it: its path as the kept and
// shared folders know it, its name for the system, and the folder opened by a walk.
namespace StorePaths {

QByteArray native(const QString& path);

// The folder as the kept and shared folders are known by: absolute and clean.
QString cleanFolder(const QString& folder);

// A folder of stores, walked by PathWalk: links on the way under the owner rule, none
// at its last step. Not open where it fails, with errno set (ELOOP for a link there or
// one refused on the way, ENOTDIR for something else than a folder) and *walked, when
// asked for, saying how.
Descriptor::Held openFolder(const QString& folder, PathWalk::Walked* walked = nullptr);

}  // namespace StorePaths
