#pragma once
#include "descriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/types.h>

// The one walk of a path, for every folder the program names or is given and for a link
// at a name the user picked. A path is walked once, from a descriptor, a step at a time:
// each step is opened on its own without following it (O_PATH|O_NOFOLLOW, for which the
// folders on the way need only be searchable), judged by fstat on that very descriptor,
// and the walk goes on from what was judged. A link's text is read from the descriptor
// that was judged, and its target walked the same way from the folder that holds the
// link (or from the root), at most 40 links in all, as the system counts them. No name is
// looked up twice, and nothing on the way is followed by the kernel. Trust is judged along
// the whole way: once a step could have been put where it is by another account, no link
// of another account is followed after it, whatever folder holds that link.
namespace PathWalk {

// Whether anything on the way walked so far could have been put where it is by someone
// other than the user or root: an entry of a folder that another account owns, or that
// others can write (in a sticky folder of the user's or root's, only another account's
// own entries).
enum class Way {
    Safe,
    Unsafe,
};

// The owner rule: whether a link owned by linkOwner, in a folder of folderOwner with
// folderMode, reached by a way as way says, is followed for user, and if not, which
// condition it fails. A link is followed when the user or root owns it, or when its
// folder is written by no one but its owner and that owner is the user, root or the
// link's owner (a service account's link in its own folder), and nothing on the way to
// that folder could have been put there by another account. A link with a second name
// (secondName: more than one hard link) may have been given this one by anyone who can
// write its folder, whoever owns it: it is judged as a link of the folder's owner, and
// refused where others can write the folder.
enum class Rule {
    Followed,
    OthersWrite,   // another account's link, in a folder that others than its owner can write
    ThirdAccount,  // another account's link, in a folder of neither the user nor that account
    UnsafeWay,     // another account's link, reached through a step another account could have put there
    SecondName,    // a link with a second name, in a folder that others than its owner can write
};
Rule ownerRule(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode, Way way, bool secondName = false);
inline bool mayFollow(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode, Way way,
                      bool secondName = false)
{
    return ownerRule(user, linkOwner, folderOwner, folderMode, way, secondName) == Rule::Followed;
}

// Whether an entry of entryOwner, in a folder of folderOwner with folderMode, could have
// been put there by no one but user or root.
bool placedSafely(uid_t user, uid_t entryOwner, uid_t folderOwner, mode_t folderMode);

// How a walk went.
struct Walked {
    int code = 0;                   // errno where it failed, 0 where it reached
    Rule refused = Rule::Followed;  // a link the owner rule refused: the condition it failed
    bool linkAtEnd = false;         // a link at the folder's last step, where none is taken
    QString link;                   // the link refused or met at the end, as walked to it
    QByteArray at;                  // the folder reached, as walked to it
    int links = 0;                  // links followed so far
    QString unsafeAt;               // the first step another account could have put there, as walked to it
    // Each step passed on the way (a folder entered, a link followed): who owns it, and
    // who owns and may write the folder it was found in. Kept where keepSteps is set, for
    // a judge who trusts more accounts than the user and root (a shared folder's group).
    struct Step {
        QByteArray path;
        uid_t owner = 0;
        uid_t holderOwner = 0;
        gid_t holderGroup = 0;
        mode_t holderMode = 0;
    };
    bool keepSteps = false;
    QList<Step> steps;
};

// What a link at the last step of a folder's path is.
enum class Last {
    Followed,  // followed under the owner rule, as every step before it
    Refused,   // never taken (a store's folder): ELOOP, with linkAtEnd
};

// The folder at path (from the root, or from the current folder), opened for reading (so
// that it can be listed and synced). Not open where it fails, with errno and *walked
// saying why: ELOOP for a link refused (walked->refused or linkAtEnd) or for too many
// links, ENOTDIR where a step is no folder.
Descriptor::Held folder(const QByteArray& path, Walked* walked = nullptr, Last last = Last::Followed);

// Which missing folders make() makes.
enum class Made {
    Every,  // every missing step, as mkdir -p
    Last,   // the last step only: the folders above it must be there already
};

// The folder at path, made where it is missing, walked as folder() walks it: a missing
// step is made (mkdirat, mode under the umask) in the folder judged before it, and then
// looked at as any step (a link or a file made there meanwhile is judged, never taken on
// trust). Refuses and fails as folder() does.
Descriptor::Held make(const QByteArray& path, Walked* walked = nullptr, Made made = Made::Every, mode_t mode = 0777);

// A path split as the system reads it: its folder and its last name. ".." stays a step
// of the folder, walked up from wherever the walk is then (below a link's target, as
// the system goes), never cleaned away by name; a relative path is taken from the
// current folder.
struct Split {
    QString folder;
    QString name;
};
Split split(const QString& path);

// The name in the folder open as *dir (reached by folder(), whose *walked goes on here),
// followed to where its links lead: while it is a link the owner rule lets be followed,
// the folder part of its text is walked from *dir (or the root), *dir becomes that folder
// and *name the text's last name. What the name is then (a file, a folder, nothing yet)
// is the caller's to judge. False with errno set as folder() sets it, or EISDIR for a text
// that ends in no name.
bool follow(Descriptor::Held* dir, QByteArray* name, Walked* walked);

}  // namespace PathWalk
