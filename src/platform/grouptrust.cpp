#include "grouptrust.h"

#include "accountname.h"
#include "descriptor.h"
#include "storepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QVector>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <linux/magic.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace GroupTrust {

namespace {
// An account's membership is asked again after this long: a site that takes an account out
// of the group is heard within it, and a store opened every second asks no directory.
constexpr qint64 kMembershipMs = 60 * 1000;

struct Known {
    bool member = false;
    qint64 at = 0;
};
struct Memberships {
    QMutex mutex;
    QElapsedTimer clock;
    QHash<quint64, Known> byPair;
};
Memberships& memberships()
{
    static Memberships m;
    return m;
}

// The account database's entry, grown where it is larger than the hint, up to a bound.
template <typename Entry, typename Id, typename Lookup>
bool lookUp(Id id, Entry* entry, QVector<char>* buffer, Lookup lookup)
{
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer->resize(int(hint > 0 ? hint : 16384));
    Entry* found = nullptr;
    int code;
    while ((code = lookup(id, entry, buffer->data(), size_t(buffer->size()), &found)) == ERANGE
           && buffer->size() < (1 << 20))
        buffer->resize(buffer->size() * 2);
    return code == 0 && found;
}

bool askMembership(uid_t uid, gid_t gid)
{
    struct passwd account {};
    QVector<char> accountText;
    if (!lookUp(uid, &account, &accountText, ::getpwuid_r))
        return false;
    if (account.pw_gid == gid)
        return true;
    struct group group {};
    QVector<char> groupText;
    if (!lookUp(gid, &group, &groupText, ::getgrgid_r) || !group.gr_mem || !account.pw_name)
        return false;
    for (char** member = group.gr_mem; *member; ++member)
        if (qstrcmp(*member, account.pw_name) == 0)
            return true;
    return false;
}

// The POSIX ACL as the file system keeps it (the extended attribute's layout): a version,
// then entries of a tag, the permissions and the account or group they name.
constexpr quint16 kAclUser = 0x02;
constexpr quint16 kAclGroupObj = 0x04;
constexpr quint16 kAclGroup = 0x08;
constexpr quint16 kAclMask = 0x10;
constexpr quint16 kAclWrite = 0x02;
constexpr quint32 kAclVersion = 2;
// Far more entries than a file system keeps for one file.
constexpr int kAclBound = 64 * 1024;

struct AclEntry {
    quint16 tag = 0;
    quint16 perm = 0;
    quint32 id = 0;
};

quint32 littleEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The extended attribute's bytes on the descriptor fd, grown to the bound where larger.
ssize_t attributeOn(int fd, const char* attribute, QByteArray* bytes)
{
    bytes->resize(4096);
    ssize_t n = ::fgetxattr(fd, attribute, bytes->data(), size_t(bytes->size()));
    if (n < 0 && errno == ERANGE) {
        bytes->resize(kAclBound);
        n = ::fgetxattr(fd, attribute, bytes->data(), size_t(bytes->size()));
    }
    return n;
}

// The file or folder of st opened again where no descriptor of it lends its attributes
// (none is open, or one opened as a path only): a folder as its own ".", a file as name in
// dir, never through a link, and held only while it is still the file of st. A file is
// opened to read, else to write (one the user may only write); no byte is read or
// written. Not open where the user may do neither.
Descriptor::Held openedAgain(const struct stat& st, int fd, int dir, const char* name)
{
    Descriptor::Held again;
    if (S_ISDIR(st.st_mode) && fd >= 0) {
        again.reset(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    } else if (!S_ISDIR(st.st_mode) && dir >= 0 && name) {
        for (const int access : {O_RDONLY, O_WRONLY}) {
            again.reset(::openat(dir, name, access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (again.isOpen() || errno != EACCES)
                break;
        }
    }
    struct stat now {};
    if (again.isOpen() && (::fstat(again.get(), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino))
        again.reset();
    return again;
}

// The ACL kept under attribute by the file or folder of st, read from its descriptor fd
// (or from one opened again, openedAgain): none where it keeps none, or its file system
// keeps no ACLs. False where it could not be read: no descriptor of it the user may
// open, or the file system failed to give it.
bool aclOf(const char* attribute, const struct stat& st, int fd, int dir, const char* name, QList<AclEntry>* entries)
{
    entries->clear();
    QByteArray bytes;
    ssize_t n = -1;
    int code = EBADF;
    if (fd >= 0) {
        n = attributeOn(fd, attribute, &bytes);
        code = n < 0 ? errno : 0;
    }
    if (n < 0 && code == EBADF) {
        const Descriptor::Held again = openedAgain(st, fd, dir, name);
        if (!again.isOpen())
            return false;
        n = attributeOn(again.get(), attribute, &bytes);
        code = n < 0 ? errno : 0;
    }
    if (n < 0)
        return code == ENODATA || code == EOPNOTSUPP;
    if (n < 4 || (n - 4) % 8 != 0 || littleEndian(bytes, 0, 4) != kAclVersion)
        return true;
    for (int at = 4; at + 8 <= int(n); at += 8)
        entries->append({quint16(littleEndian(bytes, at, 2)), quint16(littleEndian(bytes, at + 2, 2)),
                         littleEndian(bytes, at + 4, 4)});
    return true;
}

// The accounts and groups outside group that entries let write (through the mask where
// masked), and whether the owning group's entry does.
void judgeAcl(const QList<AclEntry>& entries, gid_t group, bool masked, QList<uid_t>* users, QList<gid_t>* groups,
              bool* ownGroupWrites = nullptr)
{
    quint16 mask = 0x07;
    for (const AclEntry& e : entries)
        if (e.tag == kAclMask && masked)
            mask = e.perm;
    for (const AclEntry& e : entries) {
        if ((e.perm & mask & kAclWrite) == 0)
            continue;
        if (e.tag == kAclUser && !isOfGroup(uid_t(e.id), group) && !users->contains(uid_t(e.id)))
            users->append(uid_t(e.id));
        else if (e.tag == kAclGroup && gid_t(e.id) != group && !groups->contains(gid_t(e.id)))
            groups->append(gid_t(e.id));
        else if (e.tag == kAclGroupObj && ownGroupWrites)
            *ownGroupWrites = true;
    }
}

// Whether an account outside group could have put a step where it is: its folder is
// not of the group's accounts, or others than they may give names in it (in a sticky
// folder, only to their own entries).
bool stepOutside(const PathWalk::Walked::Step& step, gid_t group)
{
    const bool othersName = (step.holderMode & S_IWOTH) != 0
        || ((step.holderMode & S_IWGRP) != 0 && step.holderGroup != group);
    if (!isOfGroup(step.holderOwner, group))
        return true;
    return othersName && !((step.holderMode & S_ISVTX) != 0 && isOfGroup(step.owner, group));
}

// A path as a shell takes it, whatever it holds.
QString quoted(const QString& path)
{
    QString text = QDir::toNativeSeparators(path);
    text.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// An account or group as a command names it: its name where the computer knows one,
// else its number (every command takes both).
QString accountWord(uid_t uid)
{
    struct passwd account {};
    QVector<char> text;
    return lookUp(uid, &account, &text, ::getpwuid_r) && account.pw_name && *account.pw_name
        ? QString::fromLocal8Bit(account.pw_name)
        : QString::number(uid);
}

QString groupWord(gid_t gid)
{
    struct group group {};
    QVector<char> text;
    return lookUp(gid, &group, &text, ::getgrgid_r) && group.gr_name && *group.gr_name
        ? QString::fromLocal8Bit(group.gr_name)
        : QString::number(gid);
}

// Who the outsiders are, as a person reads them, and the commands that close the file or
// folder at path to them.
struct Said {
    QStringList who;
    QStringList commands;
};
Said said(const QString& path, gid_t group, const Outsiders& o, bool folder)
{
    Said s;
    const QString at = quoted(path);
    if (o.others) {
        s.who << QCoreApplication::translate("GroupTrust", "every account (its mode lets others write)");
        s.commands << QStringLiteral("chmod o-w ") + at;
    }
    if (o.ownerOutside) {
        s.who << QCoreApplication::translate("GroupTrust", "its owner %1, who is not in the group %2")
                     .arg(AccountName::of(o.owner), groupName(group));
        s.commands << (folder ? QStringLiteral("chown root ") : QStringLiteral("rm ")) + at;
    }
    if (o.groupOutside) {
        s.who << QCoreApplication::translate("GroupTrust", "the accounts of its group %1").arg(groupName(o.ownGroup));
        s.commands << QStringLiteral("chgrp %1 ").arg(groupWord(group)) + at;
    }
    for (uid_t uid : o.users) {
        s.who << QCoreApplication::translate("GroupTrust", "the account %1 (an ACL entry)").arg(AccountName::of(uid));
        s.commands << QStringLiteral("setfacl -x u:%1 ").arg(accountWord(uid)) + at;
    }
    for (gid_t gid : o.groups) {
        s.who << QCoreApplication::translate("GroupTrust", "the accounts of the group %1 (an ACL entry)")
                     .arg(groupName(gid));
        s.commands << QStringLiteral("setfacl -x g:%1 ").arg(groupWord(gid)) + at;
    }
    for (uid_t uid : o.defaultUsers) {
        s.who << QCoreApplication::translate("GroupTrust",
                                             "the account %1 (a default ACL entry, for every file made in it)")
                     .arg(AccountName::of(uid));
        s.commands << QStringLiteral("setfacl -x d:u:%1 ").arg(accountWord(uid)) + at;
    }
    for (gid_t gid : o.defaultGroups) {
        s.who << QCoreApplication::translate("GroupTrust", "the accounts of the group %1 (a default ACL entry, for "
                                                           "every file made in it)")
                     .arg(groupName(gid));
        s.commands << QStringLiteral("setfacl -x d:g:%1 ").arg(groupWord(gid)) + at;
    }
    if (o.newFilesOutside) {
        s.who << QCoreApplication::translate("GroupTrust", "the accounts of the group %1, which the files the program "
                                                           "makes there would take (the folder is not set-group-id)")
                     .arg(groupName(o.newFilesGroup));
        s.commands << QStringLiteral("chmod g+s ") + at;
    }
    if (o.aclUnread) {
        s.who << QCoreApplication::translate("GroupTrust", "whoever its ACL lets write (it could not be read: you may "
                                                           "not open it)");
        // The user's own is opened once its owner may; another's once its entries are gone.
        s.commands << (o.owner != ::geteuid() ? QStringLiteral("setfacl -b ")
                       : folder              ? QStringLiteral("chmod u+r ")
                                             : QStringLiteral("chmod u+rw "))
                + at;
    }
    if (!o.step.isEmpty())
        s.who << QCoreApplication::translate("GroupTrust", "whoever could have put %1 there, on the way to it")
                     .arg(QDir::toNativeSeparators(QFile::decodeName(o.step)));
    return s;
}

// The way out where the file system takes owners and modes from its mount; empty where
// it keeps its own.
QString mountNote(Mount mount, gid_t group)
{
    if (mount == Mount::Cifs)
        return QCoreApplication::translate("GroupTrust",
                                           "It is on a network share (CIFS), whose owners and modes come from how it "
                                           "is mounted: mount it with the options "
                                           "gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or "
                                           "set another Remote path.")
            .arg(groupWord(group));
    if (mount == Mount::Nfs)
        return QCoreApplication::translate("GroupTrust",
                                           "It is on an NFS export, whose owners come from the server: where the "
                                           "export squashes every owner (all_squash), every file is that one "
                                           "account's; export it without all_squash (root_squash keeps each "
                                           "account's own files).");
    return QString();
}

// The refusal's text (who, and the note of its mount), then its way out: the mount's
// own where its options decide, else the commands (or otherwise).
QString withWayOut(QString text, Mount mount, gid_t group, const QString& wayOut)
{
    const QString note = mountNote(mount, group);
    if (!note.isEmpty())
        text += QLatin1Char(' ') + note;
    return mount == Mount::Cifs ? text : text + QLatin1Char(' ') + wayOut;
}
}  // namespace

bool Outsiders::none() const
{
    return !others && !ownerOutside && !groupOutside && !aclUnread && users.isEmpty() && groups.isEmpty()
        && defaultUsers.isEmpty() && defaultGroups.isEmpty() && !newFilesOutside && step.isEmpty();
}

bool isOfGroup(uid_t uid, gid_t gid)
{
    if (uid == 0 || uid == ::geteuid())
        return true;
    Memberships& m = memberships();
    const quint64 key = (quint64(uid) << 32) | quint64(gid);
    {
        QMutexLocker lock(&m.mutex);
        if (!m.clock.isValid())
            m.clock.start();
        const auto known = m.byPair.constFind(key);
        if (known != m.byPair.cend() && m.clock.elapsed() - known->at < kMembershipMs)
            return known->member;
    }
    // Asked outside the lock: a directory that answers slowly holds no other thread.
    const bool member = askMembership(uid, gid);
    QMutexLocker lock(&m.mutex);
    m.byPair.insert(key, {member, m.clock.elapsed()});
    return member;
}

Outsiders ofFolder(int fd, const struct stat& st, const QList<PathWalk::Walked::Step>& way)
{
    Outsiders o;
    const gid_t group = st.st_gid;
    o.owner = st.st_uid;
    o.others = (st.st_mode & S_IWOTH) != 0;
    o.ownerOutside = !isOfGroup(st.st_uid, group);
    // Named entries write only through the mask, which the group's bits show: read only
    // where it lets them.
    QList<AclEntry> acl;
    if ((st.st_mode & S_IWGRP) != 0) {
        o.aclUnread = !aclOf("system.posix_acl_access", st, fd, -1, nullptr, &acl);
        judgeAcl(acl, group, true, &o.users, &o.groups);
    }
    // What every file made in it lets write: the program gives its files their mode,
    // which sets the mask to let the entries write.
    if (!aclOf("system.posix_acl_default", st, fd, -1, nullptr, &acl))
        o.aclUnread = true;
    judgeAcl(acl, group, false, &o.defaultUsers, &o.defaultGroups);
    // Only where the user makes files there at all; a CIFS share gives every file the
    // group it is mounted with.
    o.newFilesGroup = ::getegid();
    o.newFilesOutside = (st.st_mode & S_ISGID) == 0 && o.newFilesGroup != group
        && ::faccessat(fd, ".", W_OK, AT_EACCESS) == 0 && mountOf(fd) != Mount::Cifs;
    for (const PathWalk::Walked::Step& step : way)
        if (stepOutside(step, group)) {
            o.step = step.path;
            break;
        }
    return o;
}

Outsiders ofFile(const struct stat& st, gid_t group, int fd, int dir, const char* name)
{
    Outsiders o;
    o.owner = st.st_uid;
    o.ownGroup = st.st_gid;
    o.others = (st.st_mode & S_IWOTH) != 0;
    o.ownerOutside = !isOfGroup(st.st_uid, group);
    if ((st.st_mode & S_IWGRP) == 0)
        return o;
    QList<AclEntry> acl;
    // One whose ACL the user cannot read is taken as one that may let anyone write.
    o.aclUnread = !aclOf("system.posix_acl_access", st, fd, dir, name, &acl);
    bool ownGroupWrites = acl.isEmpty();
    judgeAcl(acl, group, true, &o.users, &o.groups, &ownGroupWrites);
    o.groupOutside = ownGroupWrites && st.st_gid != group;
    return o;
}

Mount mountOf(int fd)
{
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0)
        return Mount::Local;
    switch (quint32(fs.f_type)) {
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case quint32(SMB_SUPER_MAGIC):
        return Mount::Cifs;
    case quint32(NFS_SUPER_MAGIC):
        return Mount::Nfs;
    default:
        return Mount::Local;
    }
}

QString groupName(gid_t gid)
{
    const QString word = groupWord(gid);
    return word == QString::number(gid) ? QCoreApplication::translate("GroupTrust", "group ID %1").arg(gid) : word;
}

QString folderRefusal(const QString& folder, gid_t group, const Outsiders& who, Mount mount)
{
    const QString path = StorePaths::cleanFolder(folder);
    const Said s = said(path, group, who, true);
    const QString text = QCoreApplication::translate("GroupTrust", "The user folder %1 can be written by accounts "
                                                                   "outside its group %2: %3. The program keeps "
                                                                   "nothing of its own there.")
                             .arg(QDir::toNativeSeparators(path), groupName(group), s.who.join(QStringLiteral(", ")));
    return withWayOut(text, mount, group,
                      s.commands.isEmpty()
                          ? QCoreApplication::translate("GroupTrust", "Set another Remote path, one reached only "
                                                                      "through folders of root and of the group's "
                                                                      "accounts.")
                          : QCoreApplication::translate("GroupTrust", "Close it to them (%1), or set another Remote "
                                                                      "path.")
                                .arg(s.commands.join(QStringLiteral("; "))));
}

QString storeRefusal(const QString& path, uid_t owner, gid_t group, const Outsiders& who, Mount mount)
{
    const QString file = StorePaths::cleanFile(path);
    const Said s = said(file, group, who, false);
    const QString text = QCoreApplication::translate("GroupTrust", "%1 belongs to %2, and accounts outside the group "
                                                                   "%3 of its folder can write it: %4. It was neither "
                                                                   "read nor written.")
                             .arg(QDir::toNativeSeparators(file), AccountName::of(owner), groupName(group),
                                  s.who.join(QStringLiteral(", ")));
    return withWayOut(text, mount, group,
                      QCoreApplication::translate("GroupTrust", "See what it holds; then close it to them or remove "
                                                                "it (%1).")
                          .arg(s.commands.join(QStringLiteral("; "))));
}

}  // namespace GroupTrust
