#pragma once
#include "pathwalk.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/types.h>

struct stat;

// A folder shared by the accounts of its group (the "Remote path" user folder) is trusted
// for its owners, not its place: it and what it holds are taken as the program's only
// where no account outside the folder's group could have written them. Who could is read
// from what the system keeps on the descriptor (owner, group, mode, the POSIX ACL kept as
// an extended attribute) and from the way the walk reached the folder; whether an account
// is of the group from the system's account database (a site's directory too), asked
// once a minute at most for each account.
namespace GroupTrust {

// Whether uid is the user, root or an account of the group gid (its own group, or one it
// is listed in).
bool isOfGroup(uid_t uid, gid_t gid);

// Who outside a group can write a folder or a file.
struct Outsiders {
    bool others = false;        // its mode lets every account write
    bool ownerOutside = false;  // its owner is no account of the group
    uid_t owner = 0;
    bool groupOutside = false;  // a file's own group is another, and may write it
    gid_t ownGroup = 0;
    QList<uid_t> users;          // ACL entries that let these accounts write
    QList<gid_t> groups;         // ... and these groups
    QList<uid_t> defaultUsers;   // a folder's default ACL: every file made in it lets these write
    QList<gid_t> defaultGroups;
    // A folder not set-group-id, of a group other than the user's: the files the program
    // makes there (for their group to write) would be of the user's group.
    bool newFilesOutside = false;
    gid_t newFilesGroup = 0;
    QByteArray step;             // a step on the way an account outside the group could have put there
    // Its ACL could not be read from a descriptor the user may open (a file the user may
    // neither read nor write): it may let anyone write.
    bool aclUnread = false;
    bool none() const;
};

// Who outside the group of the folder open as fd (of status st) can write it, or could
// have put a step of way (the walk to it, PathWalk::Walked::steps) where it is. Its ACL is
// read from fd; from its "." opened again where fd is opened as a path only (O_PATH).
Outsiders ofFolder(int fd, const struct stat& st, const QList<PathWalk::Walked::Step>& way);
// Who outside the group can write the file of status st, open as fd. Its ACL is read from
// fd; where fd is -1 or opened as a path only, from the file named name in the folder
// open as dir, opened again without following a link (to read, else to write) and taken
// only while it is the file of st.
Outsiders ofFile(const struct stat& st, gid_t group, int fd, int dir = -1, const char* name = nullptr);

// Where a file system takes its owners and modes from: its own inodes, a CIFS share's
// mount options, an NFS server's export.
enum class Mount { Local, Cifs, Nfs };
Mount mountOf(int fd);

// The refusal of the shared folder at folder (its group group): who outside the group can
// write it, and the way out (the commands that close it, the mount options or the
// export's setting that mend it, or another Remote path).
QString folderRefusal(const QString& folder, gid_t group, const Outsiders& who, Mount mount);
// The refusal of the store at path, of owner, in a shared folder of group.
QString storeRefusal(const QString& path, uid_t owner, gid_t group, const Outsiders& who, Mount mount);

// The name of a group as a person reads it, or its number.
QString groupName(gid_t gid);

}  // namespace GroupTrust
