#pragma once
#include "descriptor.h"
#include "doorsteps.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <dirent.h>
#include <memory>
#include <sys/stat.h>

// The spool's folder, open. Each level of the program's own is opened below the one
// before it and never through a link, so that what is held lands in this folder and
// nowhere a link points to; the data folder itself is the desktop's and is taken as it is.
//
// The folder last opened is kept open and taken again while its path still leads to
// it: a hold, a read or a mark does not open every level again.
class SpoolFolder
{
public:
    // A hold's draft (and a record's), before it is renamed into place: the program's one
    // draft name (DoorSteps::draftName), or an earlier version's ".draft-XXXXXX" (the spool's
    // folder is closed to others: no one else gives a name there).
    static bool isDraft(const QByteArray& name)
    {
        return DoorSteps::isDraftName(name) || name.startsWith(".draft-");
    }
    // Holds wait for each other only for a write each; one that waits longer is not kept.
    static constexpr int kHoldLockWaitMs = 5000;

    static QByteArray native(const QString& path) { return QFile::encodeName(path); }

    // The desktop's data folder, found again only when the environment that names it changed.
    static QString dataLocation();
    // The folder of the program's own the spool's folder is in (other local stores of
    // the account: the login key, the held login failures).
    static QString parentPath();
    // The spool's folder (its path), below the user's data folder.
    static QString path();
    // The level of the spool's folder refused at the last look (a link, a file, another
    // account's folder); empty when none was.
    static QString refusedLevel();

    // An exclusive flock on an open file, waited for at most waitMs.
    static bool lockFile(int fd, int waitMs);

    int fd = -1;
    struct stat st {};
    std::shared_ptr<Descriptor::Held> held;
    // Whether a missing level of the program's own is made (Made), or leaves the folder
    // unopened (Found).
    enum class Levels { Found, Made };
    // Kept: the folder last opened is taken again while its path still leads to it; Anew:
    // opened level by level even where the folder kept is still there.
    enum class Reuse { Kept, Anew };
    explicit SpoolFolder(Levels levels, Reuse reuse = Reuse::Kept);
    SpoolFolder(const SpoolFolder&) = delete;
    SpoolFolder& operator=(const SpoolFolder&) = delete;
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
    // file of the user's with one name, or none.
    Descriptor::Held ownFile(const char* name) const;

    // Writes bytes under a name nothing in the folder has, whole and synced, through a
    // draft renamed into place.
    bool writeNew(const QString& name, const QByteArray& bytes) const;
};
