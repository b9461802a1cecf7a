#include "brelvanatest.h"
#include "descriptor.h"
#include "grouptrust.h"
#include "otheraccounts.h"
#include "plantedfiles.h"
#include "savefailure.h"
#include "sharedfolders.h"
#include "siteaccounts.h"
#include "storefile.h"
#include "storefolder.h"
#include "storelock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
const QFileDevice::Permissions kGroupMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;

// The site's folders: made fresh for each row, below the test's root.
QString site() { return testkit::root() + "/site"; }

bool setOwner(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, gid) == 0 && ::chmod(name.constData(), mode) == 0;
}

// setfacl with the arguments, on path; the reason it failed, or empty.
QString setfacl(const QStringList& arguments, const QString& path)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("setfacl", arguments + QStringList{path});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return "setfacl " + arguments.join(' ') + ": " + tool.errorString() + " " + QString::fromLocal8Bit(tool.readAll());
    return QString();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder of the site as a row lays it out: its owner, group and mode, and what else it
// lets write (an ACL), made below a parent of parentOwner's.
struct Layout {
    uid_t owner = 0;
    gid_t group = testkit::kSharedGid;
    mode_t mode = 02770;
    QStringList acl;  // setfacl's arguments
    uid_t parentOwner = 0;
};
}  // namespace
Q_DECLARE_METATYPE(Layout)
namespace {

// The store at store, in the shared folder shared, read, appended to, replaced or locked
// by the user as the access names; what was said where it was refused in *said.
bool accessStore(const QString& shared, const QString& access, const QString& store, QString* said)
{
    SharedFolders::setShared(shared, true);
    bool done = false;
    {
        const testkit::AsAccount user(testkit::kUserUid);
        QByteArray bytes;
        if (!user.isSet())
            *said = "the user's account could not be taken";
        else if (access == "read")
            done = StoreFile::read(store, &bytes, said) && bytes == "made ahead\n";
        else if (access == "append")
            done = StoreFile::append(store, "entry\n", kGroupMode);
        else if (access == "replace")
            done = StoreFile::replace(store, "replaced\n", kGroupMode);
        else
            done = StoreLock(store, 1000).isLocked();
        if (said->isEmpty())
            *said = testkit::refusalOf(store);
    }
    SharedFolders::setShared(shared, false);
    return done;
}

// The shared folder of a row, laid out; empty where it could not be.
QString layOut(const Layout& l, QString* why)
{
    QDir(site()).removeRecursively();
    const QString parent = site() + "/parent";
    const QString shared = parent + "/shared";
    if (!QDir().mkpath(shared) || !setOwner(site(), 0, 0, 0755) || !setOwner(parent, l.parentOwner, l.parentOwner, 0755)
        || !setOwner(shared, l.owner, l.group, l.mode)) {
        *why = "the folders could not be laid out";
        return QString();
    }
    if (!l.acl.isEmpty() && !(*why = setfacl(l.acl, shared)).isEmpty())
        return QString();
    return shared;
}
}  // namespace

// A folder shared by the accounts of its group is trusted for them, not for its place:
// a store there is read and written only while no account outside the group can write
// the folder or the store, nor could have put the folder where the walk reaches it; a
// refusal names who could and the way out, and nothing is written there.
class TestGroupTrust : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const QString why = testkit::siteAccounts();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        // The user passes through the test's own folders.
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
    }
    void cleanup() { QDir(site()).removeRecursively(); }

    void foldersOutsidersCanWriteAreRefused_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("who");      // empty: taken
        QTest::addColumn<QString>("command");  // the way out the refusal names
        const uid_t user = testkit::kUserUid, other = testkit::kOtherUid, third = testkit::kThirdUid;
        const gid_t group = testkit::kSharedGid;
        QTest::newRow("the group's 2770, root's") << Layout{0, group, 02770, {}, 0} << QString() << QString();
        QTest::newRow("the group's 2775, root's") << Layout{0, group, 02775, {}, 0} << QString() << QString();
        QTest::newRow("the group's 2770, a member's") << Layout{other, group, 02770, {}, 0} << QString() << QString();
        QTest::newRow("the user's own 0700") << Layout{user, user, 0700, {}, 0} << QString() << QString();
        QTest::newRow("root's 1777") << Layout{0, 0, 01777, {}, 0} << "every account (its mode lets others write)"
                                     << "chmod o-w ";
        QTest::newRow("a colleague's 2777") << Layout{other, group, 02777, {}, 0}
                                            << "every account (its mode lets others write)" << "chmod o-w ";
        QTest::newRow("the group's 2770, owned by an account outside it")
            << Layout{third, group, 02770, {}, 0} << "its owner kit-third, who is not in the group kit-site"
            << "chown root ";
        QTest::newRow("an ACL entry lets an account outside the group write")
            << Layout{user, group, 02770, {"-m", "u:kit-third:rwx"}, 0} << "the account kit-third (an ACL entry)"
            << "setfacl -x u:kit-third ";
        QTest::newRow("an ACL entry lets another group write")
            << Layout{user, group, 02770, {"-m", "g:kit-third:rwx"}, 0}
            << "the accounts of the group kit-third (an ACL entry)" << "setfacl -x g:kit-third ";
        QTest::newRow("an ACL entry of a member of the group")
            << Layout{user, group, 02770, {"-m", "u:kit-other:rwx"}, 0} << QString() << QString();
        QTest::newRow("an ACL entry outside the group, its write masked")
            << Layout{user, group, 02770, {"-m", "u:kit-third:rwx,m::r-x"}, 0} << QString() << QString();
        QTest::newRow("a default ACL entry lets an account outside the group write")
            << Layout{user, group, 02770, {"-d", "-m", "u:kit-third:rw"}, 0}
            << "the account kit-third (a default ACL entry, for every file made in it)"
            << "setfacl -x d:u:kit-third ";
        QTest::newRow("not set-group-id: the user's files would be its own group's")
            << Layout{0, group, 0770, {}, 0}
            << "the accounts of the group kit-user, which the files the program makes there would take"
            << "chmod g+s ";
        QTest::newRow("reached through a folder of an account outside the group")
            << Layout{0, group, 02770, {}, third} << "whoever could have put " + site() + "/parent/shared there"
            << QString();
    }
    void foldersOutsidersCanWriteAreRefused()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, who);
        QFETCH(QString, command);
        QString why;
        const QString shared = layOut(layout, &why);
        QVERIFY2(!shared.isEmpty(), qPrintable(why));
        const QString store = shared + "/.ua.bin";
        // The user's own users file, where the group could have written it.
        QVERIFY(testkit::writeFile(store, "users\n") && setOwner(store, testkit::kUserUid, layout.group, 0660));
        const QStringList before = entries(shared);
        SharedFolders::setShared(shared, true);
        bool read = false, appended = false, replaced = false;
        QByteArray bytes;
        QString said, dayRefused;
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            read = StoreFile::read(store, &bytes, &said);
            appended = StoreFile::append(shared + "/.QuelvoManagerAudit-261210.txt", "entry\n", kGroupMode);
            dayRefused = testkit::refusalOf(shared + "/.QuelvoManagerAudit-261210.txt");
            StoreLock lock(store, 1000);
            replaced = lock.isLocked() && StoreFile::replace(store, "replaced\n", kGroupMode);
        }
        SharedFolders::setShared(shared, false);
        if (who.isEmpty()) {
            QVERIFY2(read && appended && replaced, qPrintable(said));
            QCOMPARE(bytes, QByteArray("users\n"));
            QCOMPARE(testkit::bytesOf(store), QByteArray("replaced\n"));
            return;
        }
        QVERIFY(!read && !appended && !replaced);
        // Said with the folder, who else can write it, and the way out; nothing written there.
        QVERIFY2(said.startsWith("The user folder " + shared + " can be written by accounts outside its group "),
                 qPrintable(said));
        QVERIFY2(said.contains(who), qPrintable(said));
        if (!command.isEmpty())
            QVERIFY2(said.contains(command + "'" + shared + "'"), qPrintable(said));
        QVERIFY2(said.contains("set another Remote path") || said.contains("Set another Remote path"), qPrintable(said));
        QCOMPARE(dayRefused, said);
        QCOMPARE(entries(shared), before);
        QCOMPARE(testkit::bytesOf(store), QByteArray("users\n"));
    }

    // Once the way out is taken as the refusal words it, the folder is taken.
    void theWayOutSaidMendsTheFolder_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("root's 1777") << Layout{0, testkit::kSharedGid, 03777, {}, 0};
        QTest::newRow("an ACL entry outside the group") << Layout{0, testkit::kSharedGid, 02770, {"-m", "u:kit-third:rwx"}, 0};
        QTest::newRow("a default ACL entry outside the group")
            << Layout{0, testkit::kSharedGid, 02770, {"-d", "-m", "g:kit-third:rwx"}, 0};
    }
    void theWayOutSaidMendsTheFolder()
    {
        QFETCH(Layout, layout);
        QString why;
        const QString shared = layOut(layout, &why);
        QVERIFY2(!shared.isEmpty(), qPrintable(why));
        SharedFolders::setShared(shared, true);
        const QString store = shared + "/.login-key.dat";
        auto write = [&] {
            const testkit::AsAccount user(testkit::kUserUid);
            return StoreFile::replace(store, "key", kGroupMode);
        };
        QVERIFY(!write());
        const QString said = testkit::refusalOf(store);
        const int from = said.indexOf("Close it to them (") + int(strlen("Close it to them ("));
        const QString commands = said.mid(from, said.indexOf("), or set another Remote path.") - from);
        QVERIFY2(from > int(strlen("Close it to them (")) && !commands.isEmpty(), qPrintable(said));
        for (const QString& command : commands.split("; ")) {
            QProcess shell;
            shell.start("sh", {"-c", command});
            QVERIFY(shell.waitForFinished(30000) && shell.exitCode() == 0);
        }
        QVERIFY2(write(), qPrintable(testkit::refusalOf(store)));
        SharedFolders::setShared(shared, false);
        QCOMPARE(testkit::bytesOf(store), QByteArray("key"));
    }

    // In a folder the group may trust, a store is taken from the user, root or an account
    // of the group, and only while no one outside the group can write it; another file at
    // its name is refused, named with its owner and the way out, and left as it was.
    void storesOutsidersCanWriteAreRefused_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("acl");
        QTest::addColumn<QString>("who");  // empty: taken
        QTest::addColumn<QString>("command");
        const uint user = testkit::kUserUid, other = testkit::kOtherUid, third = testkit::kThirdUid;
        const uint group = testkit::kSharedGid;
        for (const char* access : {"read", "append", "replace", "lock"}) {
            const QString a(access);
            // A lock of the group's is judged as a lock (one that holds no lock's text is
            // said so): only the refused rows are a lock's.
            if (a != "lock") {
                QTest::newRow(qPrintable(a + " x the user's"))
                    << a << user << group << 0660 << QStringList() << QString() << QString();
                QTest::newRow(qPrintable(a + " x root's")) << a << 0u << group << 0660 << QStringList() << QString()
                                                          << QString();
                QTest::newRow(qPrintable(a + " x a member's"))
                    << a << other << group << 0660 << QStringList() << QString() << QString();
            }
            QTest::newRow(qPrintable(a + " x a member's, made with umask 000"))
                << a << other << group << 0666 << QStringList() << "every account (its mode lets others write)"
                << "chmod o-w ";
            QTest::newRow(qPrintable(a + " x an account outside the group's"))
                << a << third << group << 0660 << QStringList() << "its owner kit-third, who is not in the group kit-site"
                << "rm ";
            QTest::newRow(qPrintable(a + " x a member's, its own group's to write"))
                << a << other << other << 0660 << QStringList() << "the accounts of its group kit-other"
                << "chgrp kit-site ";
            QTest::newRow(qPrintable(a + " x a member's, an ACL entry outside the group"))
                << a << other << group << 0660 << QStringList{"-m", "u:kit-third:rw"}
                << "the account kit-third (an ACL entry)" << "setfacl -x u:kit-third ";
            // Its ACL read from a descriptor the user may open: one to write where the
            // user may only write it; where the user may open none, taken as one that may
            // let anyone write.
            QTest::newRow(qPrintable(a + " x a member's the user may only write, an ACL entry outside the group"))
                << a << other << group << 0660 << QStringList{"-m", "g::-w-,u:kit-third:rw"}
                << "the account kit-third (an ACL entry)" << "setfacl -x u:kit-third ";
            QTest::newRow(qPrintable(a + " x a member's the user may not open, an ACL entry outside the group"))
                << a << other << group << 0660 << QStringList{"-m", "g::---,u:kit-third:rw"}
                << "whoever its ACL lets write (it could not be read: you may not open it)" << "setfacl -b ";
        }
        // A store the user may only write, no ACL on it: taken where the access writes only.
        for (const char* access : {"append", "replace"})
            QTest::newRow(qPrintable(QString(access) + " x a member's the user may only write"))
                << QString(access) << other << group << 0620 << QStringList() << QString() << QString();
    }
    void storesOutsidersCanWriteAreRefused()
    {
        QFETCH(QString, access);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(int, mode);
        QFETCH(QStringList, acl);
        QFETCH(QString, who);
        QFETCH(QString, command);
        QString why;
        const QString shared = layOut(Layout{0, testkit::kSharedGid, 02770, {}, 0}, &why);
        QVERIFY2(!shared.isEmpty(), qPrintable(why));
        const QString store = shared + "/.QuelvoManagerAudit-261210.txt";
        // The lock is planted where the lock goes; the store itself is then the user's.
        const QString planted = access == "lock" ? store + ".lock" : store;
        if (access == "lock")
            QVERIFY(testkit::writeFile(store, "day\n") && setOwner(store, testkit::kUserUid, testkit::kSharedGid, 0660));
        QVERIFY(testkit::writeFile(planted, "made ahead\n") && setOwner(planted, owner, group, mode_t(mode)));
        if (!acl.isEmpty())
            QVERIFY2((why = setfacl(acl, planted)).isEmpty(), qPrintable(why));
        QString said;
        const bool done = accessStore(shared, access, store, &said);
        if (who.isEmpty()) {
            QVERIFY2(done, qPrintable(said));
            return;
        }
        QVERIFY(!done);
        QVERIFY2(said.startsWith(planted + " belongs to " + (owner == testkit::kThirdUid ? "kit-third" : "kit-other")
                                 + ", and accounts outside the group kit-site of its folder can write it: "),
                 qPrintable(said));
        QVERIFY2(said.contains(who) && said.contains(command + "'" + planted + "'"), qPrintable(said));
        QCOMPARE(testkit::bytesOf(planted), QByteArray("made ahead\n"));
        QVERIFY(!QFile::exists(store + ".lock") || access == "lock");
    }

    // A file's or folder's ACL is read from a descriptor of the very one judged: the one
    // the caller holds, or, where that lends none (opened as a path only) or there is none,
    // one opened again without following a link and taken only while it is the one judged.
    // One the user may only write is opened to write; one the user may open in no way, or
    // another file or a link put at its name since it was looked at, is taken as one whose
    // ACL may let anyone write, and said with the way out.
    void theAclIsReadFromWhatIsJudged_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("opened");  // "to read", "as a path", "by its name"
        QTest::addColumn<QString>("acl");     // setfacl -m's entries
        QTest::addColumn<QString>("since");   // what is put at its name after it was looked at
        QTest::addColumn<bool>("seen");       // the outsider's entry is seen
        QTest::addColumn<QString>("command"); // where its ACL is unread: the way out
        const QString outsider = "u:kit-third:rwx";
        QTest::newRow("a folder open to read") << true << "to read" << outsider << QString() << true << QString();
        QTest::newRow("a folder open as a path") << true << "as a path" << outsider << QString() << true << QString();
        QTest::newRow("a folder the user may not read, open as a path")
            << true << "as a path" << "g::-wx," + outsider << QString() << false << "setfacl -b ";
        QTest::newRow("a file open to read") << false << "to read" << outsider << QString() << true << QString();
        QTest::newRow("a file open as a path") << false << "as a path" << outsider << QString() << true << QString();
        QTest::newRow("a file by its name") << false << "by its name" << outsider << QString() << true << QString();
        QTest::newRow("a file the user may only write, open as a path")
            << false << "as a path" << "g::-w-," + outsider << QString() << true << QString();
        QTest::newRow("a file the user may only write, by its name")
            << false << "by its name" << "g::-w-," + outsider << QString() << true << QString();
        QTest::newRow("a file the user may not open, open as a path")
            << false << "as a path" << "g::---," + outsider << QString() << false << "setfacl -b ";
        QTest::newRow("a file the user may not open, by its name")
            << false << "by its name" << "g::---," + outsider << QString() << false << "setfacl -b ";
        QTest::newRow("the user's own file the user may not open, by its name")
            << false << "by its name" << "u::---," + outsider << QString() << false << "chmod u+rw ";
        // The old file's ACL lets the outsider write; what took its name has none.
        QTest::newRow("a file open as a path, another file put at its name since")
            << false << "as a path" << outsider << "file" << false << "setfacl -b ";
        QTest::newRow("a file by its name, another file put at its name since")
            << false << "by its name" << outsider << "file" << false << "setfacl -b ";
        QTest::newRow("a file by its name, a link to another file put at its name since")
            << false << "by its name" << outsider << "link" << false << "setfacl -b ";
    }
    void theAclIsReadFromWhatIsJudged()
    {
        QFETCH(bool, folder);
        QFETCH(QString, opened);
        QFETCH(QString, acl);
        QFETCH(QString, since);
        QFETCH(bool, seen);
        QFETCH(QString, command);
        QString why;
        const QString shared = layOut(Layout{0, testkit::kSharedGid, 02770, {}, 0}, &why);
        QVERIFY2(!shared.isEmpty(), qPrintable(why));
        const QString file = shared + "/.ua.bin", other = shared + "/.other.bin";
        const uid_t owner = command == "chmod u+rw " ? testkit::kUserUid : testkit::kOtherUid;
        const QString judged = folder ? shared : file;
        if (!folder)
            QVERIFY(testkit::writeFile(file, "users\n") && setOwner(file, owner, testkit::kSharedGid, 0660)
                    && testkit::writeFile(other, "other\n") && setOwner(other, owner, testkit::kSharedGid, 0660));
        QVERIFY2((why = setfacl({"-m", acl}, judged)).isEmpty(), qPrintable(why));
        Descriptor::Held dir, fd;
        struct stat st {};
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            dir.reset(::open(QFile::encodeName(shared).constData(),
                             (folder && opened == "to read" ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC));
            QVERIFY(dir.isOpen());
            if (!folder && opened != "by its name")
                fd.reset(::openat(dir.get(), ".ua.bin", (opened == "to read" ? O_RDONLY : O_PATH) | O_NOFOLLOW | O_CLOEXEC));
            QVERIFY(::fstatat(dir.get(), folder ? "." : ".ua.bin", &st, AT_SYMLINK_NOFOLLOW) == 0);
        }
        if (since == "file")
            QVERIFY(::renameat(dir.get(), ".other.bin", dir.get(), ".ua.bin") == 0);
        else if (since == "link")
            QVERIFY(::unlinkat(dir.get(), ".ua.bin", 0) == 0 && ::symlinkat(".other.bin", dir.get(), ".ua.bin") == 0);
        GroupTrust::Outsiders who;
        QString said;
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            who = folder ? GroupTrust::ofFolder(dir.get(), st, {})
                         : GroupTrust::ofFile(st, testkit::kSharedGid, fd.get(), dir.get(), ".ua.bin");
            said = folder ? GroupTrust::folderRefusal(shared, testkit::kSharedGid, who, GroupTrust::Mount::Local)
                          : GroupTrust::storeRefusal(file, st.st_uid, testkit::kSharedGid, who, GroupTrust::Mount::Local);
        }
        QCOMPARE(who.users.contains(testkit::kThirdUid), seen);
        QCOMPARE(who.aclUnread, !seen);
        QVERIFY(!who.none());
        if (seen)
            return;
        QVERIFY2(said.contains("whoever its ACL lets write (it could not be read: you may not open it)")
                     && said.contains(command + "'" + judged + "'"),
                 qPrintable(said));
    }

    // On a file system that keeps no ACLs (a ramfs of the test's own) a store is judged by
    // its owner and its mode: no ACL to read is no ACL that could not be read.
    void aFileSystemWithoutAclsJudgesByTheModes_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("taken");
        for (const char* access : {"read", "append", "replace"})
            QTest::newRow(qPrintable(QString(access) + " x a member's")) << QString(access) << 0660 << true;
        for (const char* access : {"append", "replace"})
            QTest::newRow(qPrintable(QString(access) + " x a member's the user may only write"))
                << QString(access) << 0620 << true;
        QTest::newRow("read x a member's, made with umask 000") << "read" << 0666 << false;
    }
    void aFileSystemWithoutAclsJudgesByTheModes()
    {
        QFETCH(QString, access);
        QFETCH(int, mode);
        QFETCH(bool, taken);
        QString why;
        const QString shared = layOut(Layout{0, testkit::kSharedGid, 02770, {}, 0}, &why);
        QVERIFY2(!shared.isEmpty(), qPrintable(why));
        // The accounts live in a mount namespace of this process's own: so does the ramfs.
        const QByteArray at = QFile::encodeName(shared);
        QVERIFY2(::mount("none", at.constData(), "ramfs", 0, "mode=2770") == 0, qPrintable(qt_error_string(errno)));
        const auto unmount = qScopeGuard([at] { ::umount2(at.constData(), MNT_DETACH); });
        QVERIFY(setOwner(shared, 0, testkit::kSharedGid, 02770));
        char none[64];
        QVERIFY(::getxattr(at.constData(), "system.posix_acl_default", none, sizeof none) < 0 && errno == EOPNOTSUPP);
        const QString store = shared + "/.QuelvoManagerAudit-261210.txt";
        QVERIFY(testkit::writeFile(store, "made ahead\n") && setOwner(store, testkit::kOtherUid, testkit::kSharedGid, mode_t(mode)));
        QString said;
        const bool done = accessStore(shared, access, store, &said);
        QCOMPARE(done, taken);
        QVERIFY2(taken ? said.isEmpty() : said.contains("every account (its mode lets others write)"), qPrintable(said));
        QVERIFY(!said.contains("ACL"));
    }

    // Where the file system takes its owners and modes from its mount (a CIFS share's
    // options, an NFS server's export), the way out names what mends them there.
    void theWayOutOfAMountNamesItsOptions_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("commands");
        QTest::newRow("local") << int(GroupTrust::Mount::Local) << "Close it to them (chmod o-w " << true;
        QTest::newRow("CIFS, file_mode and dir_mode 0777")
            << int(GroupTrust::Mount::Cifs)
            << "mount it with the options gid=kit-site,file_mode=0660,dir_mode=0770 and uid= an account of that group"
            << false;
        QTest::newRow("NFS squashing every owner")
            << int(GroupTrust::Mount::Nfs) << "export it without all_squash (root_squash keeps each account's own files)"
            << true;
    }
    void theWayOutOfAMountNamesItsOptions()
    {
        QFETCH(int, mount);
        QFETCH(QString, said);
        QFETCH(bool, commands);
        GroupTrust::Outsiders who;
        who.others = true;
        const QString folder = GroupTrust::folderRefusal("/mnt/share/users", testkit::kSharedGid, who,
                                                         GroupTrust::Mount(mount));
        QVERIFY2(folder.contains(said), qPrintable(folder));
        QCOMPARE(folder.contains("chmod o-w '/mnt/share/users'"), commands);
        QVERIFY2(folder.contains("another Remote path"), qPrintable(folder));
        const QString store = GroupTrust::storeRefusal("/mnt/share/users/.ua.bin", 65534, testkit::kSharedGid, who,
                                                       GroupTrust::Mount(mount));
        QVERIFY2(store.contains(said == "Close it to them (chmod o-w " ? "close it to them or remove it (chmod o-w "
                                                                        : said),
                 qPrintable(store));
    }
};

BRELVANA_TEST(TestGroupTrust)
#include "tst_grouptrust.moc"
