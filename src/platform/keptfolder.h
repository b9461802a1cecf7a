#pragma once
#include <QString>

struct stat;

// What the store door's parts ask of the user folders kept at the start
// (StoreFile::keepFolder): for StoreFile's own sources, not its callers.
namespace StoreSteps {

// Whether the folder at path, open as fd, may be worked in: no folder was kept at that
// path, or it is the one kept and holds its mark where it did (*markGone: it is the one
// kept, without its mark).
bool keptHere(const QString& path, int fd, const struct stat& st, bool* markGone = nullptr);

// The kept folder at path, open as fd, holds its mark now if it holds it: from then on
// it must keep holding it.
void noteMark(const QString& path, int fd, const struct stat& st);

}  // namespace StoreSteps
