#pragma once
#include "descriptor.h"
#include "doorsteps.h"
#include "pathwalk.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/stat.h>

// The folder of a store, open, and the store's name in it: every open, change and
// removal of a store works from this one descriptor. A link at its last step, a link
// on the way that the owner rule refuses, a folder not the one kept (StartFolders) is
// refused and said; so is a shared folder (SharedFolders) that accounts outside its group
// can write, or reached by a way they could have changed (GroupTrust), each time it is
// opened.
class StoreFolder
{
public:
    Descriptor::Held held;
    struct stat st {};
    bool ownerCheck = false;
    // A folder of several accounts: its stores are taken only from the accounts of its group.
    bool shared = false;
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
    // own where the folder is the user's; in a shared folder, one that no account outside
    // its group can write, of the user, root or an account of the group. file is the
    // store's descriptor, where open (else its ACL is read by the store's name).
    bool holdsPlain(const struct stat& file, int fd = -1) const;
    // Why the file of status file, found under the store's name and not holdsPlain(),
    // is refused: a second name of a store that would else be taken has a way out of
    // its own (secondName()), so has a file outsiders of a shared folder's group can
    // write (GroupTrust::storeRefusal()); anything else is unexpectedFile().
    QString refusalOf(const QString& path, const struct stat& file, int fd = -1) const;
    QString pathOf(const QByteArray& entry) const { return path + QLatin1Char('/') + QFile::decodeName(entry); }
    // Whether entry is still the file open as fd (a name another account may swap).
    bool names(const QByteArray& entry, int file) const { return DoorSteps::holds(fd(), entry.constData(), file); }

    // Writes bytes as a draft beside the store through the draft's own descriptor, synced
    // and read back, and renames it into place while its name is still the draft (another
    // account of a shared folder may swap a link in for it): checked before the rename and
    // after it: over what the name holds, or only where it holds nothing (NewName). False
    // with the failure noted. *held, where given, takes the placed file open and flocked
    // (LOCK_EX) from before its rename on.
    enum class Placing { Replace, NewName };
    static bool putInPlace(const StoreFolder& folder, const QString& path, const QByteArray& bytes, mode_t mode,
                           Placing placing = Placing::Replace, Descriptor::Held* held = nullptr);

    // Why the folder of path could not be opened (code, how its walk went, and whether it
    // is the one kept without its users file): a link there or on the way, a folder away,
    // is refused and said.
    static void noteFolderCode(const QString& path, int code, const PathWalk::Walked& walked, bool markGone);
    // Notes for SaveFailure::of(path) why a write into its folder fails now (a write that
    // failed without a code of its own, as a lock refused).
    static void noteWhyNot(const QString& path);

    // What is no plain file of the program's own stands under the store's name.
    static QString unexpectedFile(const QString& path);
    // The store has a second name (a hard link another account or program made to it):
    // said with the way out, a copy put in its place.
    static QString secondName(const QString& path);
    // The store's folder is a link (a "Remote path" may have links above its last step,
    // never at it: another account could point it at a folder of the user's).
    static QString linkedFolder(const QString& path);
    // A link on the way to the store's folder that the owner rule refused (link: its path).
    static QString foreignLinkOnTheWay(const QString& path, const QString& link, PathWalk::Rule failed,
                                       const QString& through = QString());
    // The refusal of a store at path whose folder could not be opened (code, how the walk
    // to it went, and whether it is the one kept without its users file): a link at its
    // last step or refused on the way, a folder away, a shared folder outsiders of its group
    // can write (EPERM); empty for a failure of the system's.
    static QString folderRefusal(const QString& path, int code, const PathWalk::Walked& walked,
                                 bool markGone = false);
};
