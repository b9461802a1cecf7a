#pragma once
#include "descriptor.h"
#include "doorsteps.h"
#include "pathwalk.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/stat.h>

// The folder of a store, open, and what the store door's parts do in it: for
// StoreFile's own sources, not its callers.
namespace StoreSteps {

// The folder of a store, open; the store's name in it.
struct Folder {
    Descriptor::Held held;
    struct stat st {};
    bool ownerCheck = false;
    // The folder is the one kept, but its users file is gone.
    bool markGone = false;
    QByteArray name;
    QString path;
    // How the walk to it went, where it failed.
    PathWalk::Walked walked;
    int fd() const { return held.get(); }
    // False with errno set.
    bool open(const QString& store);
    // A store of this folder: a regular file on its device with one link, and the user's
    // own where the folder is the user's.
    bool holdsPlain(const struct stat& file) const { return DoorSteps::plainOf(file, st, ownerCheck); }
    QString pathOf(const QByteArray& entry) const { return path + QLatin1Char('/') + QFile::decodeName(entry); }
    // Whether entry is still the file open as fd (a name another account may swap).
    bool names(const QByteArray& entry, int file) const { return DoorSteps::holds(fd(), entry.constData(), file); }
};

// Why the folder of path could not be opened (code, how its walk went, and whether it
// is the one kept without its users file): a link there or on the way, a folder away,
// is refused and said.
void noteFolderCode(const QString& path, int code, const PathWalk::Walked& walked, bool markGone);

// Writes bytes as a draft beside the store through the draft's own descriptor, synced
// and read back, and renames it into place while its name is still the draft (another
// account of a shared folder may swap a link in for it): checked before the rename and
// after it. False with the failure noted.
bool putInPlace(const Folder& folder, const QString& path, const QByteArray& bytes, mode_t mode, bool replace = true);

}  // namespace StoreSteps
