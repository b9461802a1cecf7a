#pragma once
#include "descriptor.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

// The steps the doors take inside a folder they hold open, each written once so that
// their flags agree everywhere: no name is followed (O_NOFOLLOW), no descriptor reaches a
// started program (O_CLOEXEC), a new file gets its mode whatever the umask, a whole file
// is on the disk before its name points at it and the folder is synced after.
namespace DoorSteps {

// Six letters and digits, for a name beside a store that no one else takes first.
QByteArray randomSuffix();

// The one name of a draft of the program's (a file written whole before it takes its
// name, a work or staging folder) made beside the file or folder named of:
// ".<of>.brelvana-draft.XXXXXX" (randomSuffix()), of cut at a character's end where the
// whole would pass the system's bound of a name. The mark is the program's own: no person
// names a copy so (".backup", ".before", six letters of a date), and a start's sweep takes
// nothing that lacks it.
QByteArray draftName(const QByteArray& of);
// Whether name is one draftName() makes, of the file of where of is given.
bool isDraftName(const QByteArray& name, const QByteArray& of = QByteArray());

// Qt's permissions as the system's mode bits.
mode_t modeOf(QFileDevice::Permissions permissions);

// The entries of the folder open as folder ("." and ".." left out), each with the type
// the listing gives (DT_UNKNOWN where the file system tells none). Listed through a
// descriptor of its own, opened as "." of that very folder (a copy would share the
// folder's position with every other listing of it).
void list(int folder, const std::function<void(const QByteArray& name, unsigned char type)>& take);
QList<QByteArray> names(int folder);

// Whose file a file of the program's own must be: anyone's (a folder shared by several
// accounts), or the user's.
enum class Owner { Anyone, User };
// A file of the program's own in the folder whose status is folder: a regular file on
// the folder's device with one name, and the owner's it must be.
bool plainOf(const struct stat& file, const struct stat& folder, Owner owner);

// Whether no account but this one (and root) can give names in the folder of status
// folder: its owner's alone to change, or sticky (where only a file's owner renames it).
// There a name was given by the user's own processes; elsewhere another account may have
// renamed a file or folder of the user's to it.
bool namesAreOurs(const struct stat& folder);

// Whether the file of status file, in the folder of status folder, is another account's
// where the folder lets only a file's owner (the folder's owner and root besides) replace
// or remove it: a sticky folder of someone else's.
bool keptByItsOwner(const struct stat& file, const struct stat& folder);

// Who a folder of the program's and its files are for: its owner alone, or its owner and
// its group (a folder shared by the computers of a site).
enum class Reach { Owner, OwnerAndGroup };
// The folder open as dir closed to all but reach, keeping its set-group-id and sticky
// bits. Another account's folder keeps its mode: false.
bool closeFolder(int dir, Reach reach);

// A folder of the program's own, made now under name in dir (0700) and opened: none held, with
// errno set (EEXIST where the name is taken, EAGAIN where what was opened is not what
// was made) unless what the descriptor shows is a folder
// no one else could have put there, this account's, closed to others, on dir's device and
// empty. Between the make and the open, another account that can write dir may rename a
// folder into the name: one of the user's own would else be worked in, and emptied.
// Without closed, only empty and on dir's device (a folder the user chose may be on a
// file system that shows every file as another account's, or open to all).
Descriptor::Held makeOwnFolder(int dir, const char* name, bool closed = true);
// The folder under name in dir, made (as makeOwnFolder) where missing, else, where it
// was there before, taken when this account's; none held, with errno set (EPERM for another account's). *made, when asked
// for, says which.
Descriptor::Held ownFolder(int dir, const char* name, bool* made = nullptr);
// The folder under name in dir, when there and this account's (else EPERM), never
// through a link.
Descriptor::Held openOwnFolder(int dir, const char* name);

// How a new file gets its mode: as the umask narrows it, set whatever the umask (a
// file that cannot take it is not made), or set where the file system takes modes.
enum class ModeRule { Umask, Exact, Tried };
// A new file under name in dir, never over a name taken nor through a link, opened with
// access (O_RDWR, O_WRONLY). None held, with errno set.
Descriptor::Held createNew(int dir, const char* name, mode_t mode, int access = O_RDWR, ModeRule rule = ModeRule::Exact);
// The same under a fresh draft's name of the file named of (draftName()); *name set.
Descriptor::Held createDraft(int dir, const QByteArray& of, mode_t mode, QByteArray* name, int access = O_RDWR,
                             ModeRule rule = ModeRule::Exact);
// Syncs the data of a file written whole and closes it (fd is handed over: a holder
// gives it with release()): false with errno set where either failed (a late write
// error shows at the close).
bool syncAndClose(int fd);
// A new file under name (createNew, its mode exact) holding bytes, synced and closed;
// *status, when asked for, as the written file's descriptor showed it. False with errno
// set; a file begun stays for the caller to remove.
bool writeNew(int dir, const char* name, const QByteArray& bytes, mode_t mode, struct stat* status = nullptr);

// Whether entry of the folder open as dir is still the file open as fd (a name another
// account of a shared folder may swap).
bool holds(int dir, const char* entry, int fd);

// The rename the doors use, as renameat2 (flags 0: a plain rename).
using Rename = std::function<int(int fromDir, const char* from, int toDir, const char* to, unsigned flags)>;
int rename(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
// The file system takes no such rename flag (NFS answers EINVAL).
bool flagRefused(int code);
// Moves from to a name nothing holds, never over one taken meanwhile: the rename that
// refuses a taken name, else a second name made by link (refused where one exists) and
// the first removed, else, where the file system has neither, the name looked at and
// renamed (callers hold the stores' locks then). rename, when given, in place of the
// system's. False with errno set (EEXIST when the name is taken).
bool moveToFreeName(int fromDir, const char* from, int toDir, const char* to, const Rename& rename = {});

// How writeWhole writes.
struct Whole {
    QByteArray draftOf;      // the draft beside the name is draftName(draftOf), or of the name itself
    mode_t mode = 0600;      // the file's mode, whatever the umask
    bool replace = true;     // over what the name holds; else never over a name taken
    bool sync = true;        // the data before the rename, the folder after it
    bool readBack = false;   // the draft read back and compared before it is placed
    bool hold = false;       // the draft flocked (LOCK_EX) before the rename, and kept open
};
enum class Placed {
    Done,
    Failed,        // *code says why; nothing was placed
    DraftSwapped,  // the draft's name held another file before the rename: nothing placed
    NameSwapped,   // after the rename the name holds another file: what went in is not it
    Unsynced,      // placed, but the folder's sync failed (*code)
};
// Writes bytes whole under name in the folder open as dir: a new draft beside it (draftName()) written
// through its own descriptor, synced, renamed into place while its name is still the
// draft (checked before the rename and after it), the folder synced. *draft names the
// draft (for a message); a draft left by a failure is removed. With how.hold, *held takes
// the placed file's descriptor, flocked before its name was given: no moment finds the
// file at the name without its holder's lock.
Placed writeWhole(int dir, const QByteArray& name, const QByteArray& bytes, const Whole& how, int* code,
                  QByteArray* draft = nullptr, Descriptor::Held* held = nullptr);

// Removes entry of the folder open as dir while it is still the file open as fd: what
// another account put under the name meanwhile stays.
bool removeIfHolds(int dir, const char* entry, int fd);
// The same for the file of that device and inode.
bool removeIfIs(int dir, const char* entry, dev_t device, ino_t inode);

// Syncs the folder open as dir, so that a rename in it outlives a power cut.
bool syncFolder(int dir);

// Empties the folder open as dir and what it holds, two levels down, nothing followed:
// each entry is opened as a folder or else removed as a name.
void emptyFolder(int dir, int depth = 2);

// Why a write into the folder open as dir fails now: a probe file of one page written
// and removed; 0 when it is taken.
int probeCode(int dir);

}  // namespace DoorSteps
