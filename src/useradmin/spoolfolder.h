#pragma once
#include "descriptor.h"
#include "doorsteps.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

// The spool's folder, opened through its levels of the program's own; the steps shared
// by every part of the spool that works in it.
namespace Spool {

// A hold's draft (and a record's), before it is renamed into place.
inline constexpr char kDraftPrefix[] = ".draft-";
// Holds wait for each other only for a write each; one that waits longer is not kept.
constexpr int kHoldLockWaitMs = 5000;

inline QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The desktop's data folder, found again only when the environment that names it changed.
QString dataLocation();

// An exclusive flock on an open file, waited for at most waitMs.
bool lockFile(int fd, int waitMs);

// The spool's folder, open. Each level of the program's own is opened below the one
// before it and never through a link, so that what is held lands in this folder and
// nowhere a link points to; the data folder itself is the desktop's and is taken as it is.
//
// The folder last opened is kept open and taken again while its path still leads to
// it: a hold, a read or a mark does not open every level again.
struct OpenSpool {
    int fd = -1;
    struct stat st {};
    std::shared_ptr<Descriptor::Held> held;
    // fresh: opened level by level even where the folder kept is still there.
    explicit OpenSpool(bool create, bool fresh = false);
    OpenSpool(const OpenSpool&) = delete;
    OpenSpool& operator=(const OpenSpool&) = delete;
    bool isOpen() const { return fd >= 0; }

    template <typename Take>
    void list(Take take) const
    {
        DoorSteps::list(fd, [&take](const QByteArray& name, unsigned char type) {
            if (type == DT_REG || type == DT_UNKNOWN)
                take(name);
        });
    }

    // A file of the spool's own that stays (a lock, a record), opened or made: a regular
    // file of the user's with one name, or -1.
    int ownFile(const char* name) const;

    // Writes bytes under the name, whole (and synced when sync), through a draft renamed
    // into place (over an entry of that name when replace).
    bool write(const QString& name, const QByteArray& bytes, bool replace, bool sync = true) const;
};

}  // namespace Spool
