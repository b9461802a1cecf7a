#include "accountname.h"
#include "brelvanatest.h"
#include "killedchild.h"
#include "endsignals.h"
#include "memorypeak.h"
#include "otheraccounts.h"
#include "siteaccounts.h"
#include "plantedfiles.h"
#include "privatefolder.h"
#include "refusedwrites.h"
#include "reusedinode.h"
#include "savefailure.h"
#include "savefailuretext.h"
#include "storefile.h"
#include "storeset.h"
#include "doorsteps.h"
#include "descriptor.h"
#include "storepaths.h"
#include "storefolder.h"
#include "storelock.h"
#include "sharedfolders.h"
#include "startfolders.h"
#include "leftdrafts.h"
#include "settingstext.h"
#include "writtenfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QRectF>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <atomic>
#include <functional>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <ctime>
#include <unistd.h>

namespace {
QString folder() { return testkit::root() + "/stores"; }

// What a lock's wait on a thread of its own came to, kept while that thread runs.
struct Waited {
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    bool locked = false;
    bool ours = false;  // the lock file taken is this process's
    QString said;
};
QString outside() { return testkit::root() + "/outside.txt"; }

int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

qint64 sizeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_size) : -1;
}

// A file of size bytes with no disk blocks behind them.
bool makeSparse(const QString& path, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool made = fd >= 0 && ::ftruncate(fd, off_t(size)) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

// Every kind of value the program's settings and calibration files hold, and the
// characters INI text must escape.
void fillEveryKind(QSettings& s, bool utf8)
{
    if (utf8)
        s.setIniCodec(QTextCodec::codecForName("UTF-8"));
    s.beginGroup("Settings");
    s.setValue("text", QString::fromUtf8("a=b; \"c\"\t\nd,e \\ ünï € 温度"));
    s.setValue("list", QStringList{"x", "y, z", ""});
    s.setValue("bytes", QByteArray("\0\x01raw=", 6));
    s.setValue("rect", QRectF(1.5, -2, 3, 4));
    s.setValue("number", 0.1);
    s.setValue("flag", true);
    s.setValue("count", -42);
    s.setValue("key with space", "v");
    s.setValue("sub/key", "in a group below");
    s.remove("old");
    s.endGroup();
    s.setValue("top", "level");
}
}  // namespace

// The door of the program's own stores: a store is only ever a plain file of its folder
// (the user's own where the folder is the user's), opened without following a link;
// anything else is refused at once, with a message naming the file, and nothing is
// written anywhere.
class TestStoreFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The accounts of the site's group, as the system knows them.
        if (::geteuid() == 0) {
            const QString why = testkit::siteAccounts();
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
    }
    void init()
    {
        // Never emptied through a link a failed row left.
        if (QFileInfo(folder()).isSymLink())
            QVERIFY(QFile::remove(folder()));
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        QFile::remove(outside());
        QVERIFY(testkit::writeFile(outside(), testkit::kColleaguesFile));
        SharedFolders::setShared(folder(), false);
    }

    void everyAccessRefusesWhatIsNoStore_data()
    {
        QTest::addColumn<QString>("access");
        QTest::addColumn<QString>("kind");
        for (const char* access : {"read", "append", "replace", "rewrite settings", "remove", "lock"})
            for (const char* kind : {"link outside", "hard link", "fifo", "another owner"})
                QTest::newRow(qPrintable(QString("%1 x %2").arg(access, kind))) << access << kind;
    }
    void everyAccessRefusesWhatIsNoStore()
    {
        QFETCH(QString, access);
        QFETCH(QString, kind);
        const QString store = folder() + "/.store.dat";
        // The lock is planted where the lock goes; the store itself is then a plain one.
        const QString planted = access == "lock" ? store + ".lock" : store;
        if (access == "lock")
            QVERIFY(testkit::writeFile(store, "stored\n"));
        QVERIFY(testkit::plant(kind, planted, outside()));
        // A FIFO is never opened here: a blocking open would wait for a writer.
        const QByteArray foreignBefore = kind == "fifo" ? QByteArray() : testkit::bytesOf(planted);
        QString said;
        bool done = false;
        if (access == "read") {
            QByteArray bytes("kept");
            QString error;
            done = StoreFile::read(store, &bytes, &error);
            QVERIFY(bytes.isEmpty());
            said = error;
        } else if (access == "append") {
            done = StoreFile::append(store, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            said = testkit::refusalOf(store);
        } else if (access == "replace") {
            done = StoreFile::replace(store, "whole\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            said = testkit::refusalOf(store);
        } else if (access == "rewrite settings") {
            done = StoreFile::rewriteSettings(store, QSettings::IniFormat,
                                              [](QSettings& s) { s.setValue("Settings/key", 1); });
            said = testkit::refusalOf(store);
        } else if (access == "remove") {
            done = StoreFile::remove(store);
            said = testkit::refusalOf(store);
        } else {
            StoreLock lock(store);
            done = lock.isLocked();
            QVERIFY(!lock.unavailable());
            said = testkit::refusalOf(store);
            QCOMPARE(testkit::bytesOf(store), QByteArray("stored\n"));
        }
        QVERIFY(!done);
        // Refused as what it is, not waited for as another's lock; a lock's name is said
        // with what to do, and so is a store's second name.
        QCOMPARE(said, access == "lock"       ? StoreLock::oddLock(store)
                       : kind == "hard link" ? StoreFolder::secondName(planted)
                                             : StoreFolder::unexpectedFile(planted));
        QVERIFY2(said.contains(QDir::toNativeSeparators(planted)), qPrintable(said));
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
        if (kind != "fifo")
            QCOMPARE(testkit::bytesOf(planted), foreignBefore);
        // Nothing was left beside it either: no draft, no copy.
        const QStringList left = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left, access == "lock" ? QStringList({".store.dat", ".store.dat.lock"}) : QStringList({".store.dat"}));
    }

    // Another account's pipe at a store's name in the shared folder, which the user may
    // not even open: refused as what it is, as every door says it, never as a
    // permission the user lacks.
    void anotherAccountsPipeIsRefusedAsAPipe_data()
    {
        QTest::addColumn<QString>("access");
        QTest::newRow("read") << "read";
        QTest::newRow("append") << "append";
    }
    void anotherAccountsPipeIsRefusedAsAPipe()
    {
        QFETCH(QString, access);
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const QString store = folder() + "/.store.dat";
        const QByteArray native = QFile::encodeName(store);
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        QVERIFY(::lchown(native.constData(), testkit::kOtherUid, testkit::kSharedGid) == 0);
        QVERIFY(::chown(QFile::encodeName(folder()).constData(), testkit::kUserUid, testkit::kSharedGid) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 02770) == 0);
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        SharedFolders::setShared(folder(), true);
        bool done = false;
        QString said;
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            if (access == "read") {
                QByteArray bytes;
                done = StoreFile::read(store, &bytes, &said);
            } else {
                done = StoreFile::append(store, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                said = testkit::refusalOf(store);
            }
        }
        SharedFolders::setShared(folder(), false);
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0700) == 0);
        QVERIFY(!done);
        QCOMPARE(said, StoreFolder::unexpectedFile(store));
    }

    // In the "Remote path" folder the accounts of the site's group write each other's
    // files: there a store of another account of the folder's group is taken; one of an
    // account outside the group is refused, named with its owner, and links and special
    // files are still refused.
    void sharedFolderTakesAGroupMembersStore()
    {
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        QVERIFY(::chown(QFile::encodeName(folder()).constData(), 0, testkit::kSharedGid) == 0
                && ::chmod(QFile::encodeName(folder()).constData(), 02770) == 0);
        const QString store = folder() + "/.store.dat";
        const QByteArray native = QFile::encodeName(store);
        QVERIFY(testkit::writeFile(store, testkit::kForeignFile) && ::lchown(native.constData(), testkit::kOtherUid,
                                                                             testkit::kSharedGid) == 0
                && ::chmod(native.constData(), 0660) == 0);
        QByteArray bytes;
        QVERIFY(!StoreFile::read(store, &bytes));
        SharedFolders::setShared(folder(), true);
        QVERIFY(StoreFile::read(store, &bytes));
        QCOMPARE(bytes, testkit::kForeignFile);
        QVERIFY(StoreFile::append(store, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(testkit::bytesOf(store), testkit::kForeignFile + "entry\n");
        // nobody's is no account of the group.
        const QString nobodys = folder() + "/.nobody.dat";
        QVERIFY(testkit::plant("another owner", nobodys, outside()));
        QString said;
        QVERIFY(!StoreFile::read(nobodys, &bytes, &said));
        QVERIFY2(said.startsWith(nobodys + " belongs to " + AccountName::of(65534)), qPrintable(said));
        QVERIFY(!StoreFile::append(nobodys, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(testkit::bytesOf(nobodys), testkit::kForeignFile);
        const QString linked = folder() + "/.linked.dat";
        QVERIFY(testkit::plant("link outside", linked, outside()));
        QVERIFY(!StoreFile::read(linked, &bytes));
        QVERIFY(!StoreFile::append(linked, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
        SharedFolders::setShared(folder(), false);
    }

    // The files of a backup, put in a folder the user chose: another account's file under
    // one of their names in a sticky folder (where only its owner may replace it) is said
    // with its owner and the way out before anything is written; a folder replaced while
    // the files were written is said so, never as a restore.
    void aBackupsRefusalsSayWhatTheyMeet_data()
    {
        QTest::addColumn<QString>("meets");
        QTest::newRow("another account's check file in a sticky folder") << "another account's file";
        QTest::newRow("the folder replaced meanwhile") << "folder replaced";
    }
    void aBackupsRefusalsSayWhatTheyMeet()
    {
        QFETCH(QString, meets);
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const QString drop = testkit::root() + "/drop";
        const QString check = drop + "/check.txt";
        QDir(drop).removeRecursively();
        QVERIFY(QDir().mkpath(drop) && ::chmod(QFile::encodeName(drop).constData(), 01777) == 0);
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        const auto restore = qScopeGuard([] { ::chmod(QFile::encodeName(testkit::root()).constData(), 0700); });
        if (meets == "another account's file")
            QVERIFY(testkit::writeFile(check, "their check\n")
                    && ::chown(QFile::encodeName(check).constData(), testkit::kOtherUid, testkit::kOtherUid) == 0);
        bool committed = true;
        QString error;
        Descriptor::Held folder;
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            folder = StorePaths::openFolder(drop);
        }
        QVERIFY(folder.isOpen());
        // Another folder put at its path after the user chose it.
        if (meets == "folder replaced")
            QVERIFY(QFile::rename(drop, drop + "-moved") && QDir().mkpath(drop)
                    && ::chmod(QFile::encodeName(drop).constData(), 01777) == 0);
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            StoreSet set(folder.get(), drop, StoreSet::ChosenFolder);
            set.add("ua.bin", "users\n");
            set.add("check.txt", "sum\n");
            committed = set.commit(QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error);
        }
        QVERIFY(!committed);
        if (meets == "another account's file") {
            QCOMPARE(error, WrittenFile::anotherAccountsFile(check, AccountName::of(testkit::kOtherUid)));
            QCOMPARE(testkit::refusalOf(check), error);
            QCOMPARE(testkit::bytesOf(check), QByteArray("their check\n"));
            QVERIFY(!QFileInfo::exists(drop + "/ua.bin"));
        } else {
            QVERIFY2(error.contains("the folder was moved or replaced while the files were written"), qPrintable(error));
            QVERIFY2(!error.contains("restored"), qPrintable(error));
            QDir(drop + "-moved").removeRecursively();
        }
        QDir(drop).removeRecursively();
    }

    // A new store takes the mode it is given whatever the umask; replacing gives the
    // replacement that mode too.
    void newStoresTakeTheirModeWhateverTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 002") << 002;
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 000") << 000;
    }
    void newStoresTakeTheirModeWhateverTheUmask()
    {
        QFETCH(int, mask);
        const mode_t before = ::umask(mode_t(mask));
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const bool appended = StoreFile::append(folder() + "/appended", "x", owner);
        const bool replaced = StoreFile::replace(folder() + "/replaced", "x", owner);
        const bool rewritten = StoreFile::rewriteSettings(folder() + "/settings.ini", QSettings::IniFormat,
                                                          [](QSettings& s) { s.setValue("a", 1); }, owner);
        ::umask(before);
        QVERIFY(appended && replaced && rewritten);
        for (const char* name : {"appended", "replaced", "settings.ini"}) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(folder() + "/" + name).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 07777), 0600);
        }
    }

    // A failed append takes back what it wrote, and only that: an entry another window
    // appended after this one opened the file stays.
    void failedAppendTakesBackOnlyItsOwnBytes()
    {
        const QString day = folder() + "/day.txt";
        const QByteArray start(4096, 'a');
        QVERIFY(testkit::writeFile(day, start));
        StoreFile mine(day);
        QVERIFY(mine.open(StoreFile::Append, nullptr));
        const QByteArray other("another window's entry\n\n");
        QVERIFY(StoreFile::append(day, other, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        {
            // The disk fills in the middle of this entry.
            testkit::DiskFull full(rlim_t(start.size() + other.size() + 100));
            QVERIFY(full.isSet());
            QVERIFY(!mine.write(QByteArray(1000, 'm')));
        }
        QCOMPARE(testkit::bytesOf(day), start + other);
        QVERIFY(mine.write("mine\n\n"));
        QCOMPARE(testkit::bytesOf(day), start + other + "mine\n\n");
    }

    // A folder kept at the start is worked in only while the folder at its path is that
    // one and holds its mark: every access to another folder there is refused and said,
    // and nothing lands in it; a new keep takes the folder as it is then.
    void keptFolderIsWorkedInOnlyWhileItIsThere_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("here");
        QTest::newRow("unchanged") << "unchanged" << true;
        QTest::newRow("renamed away, an empty folder at its path") << "empty folder" << false;
        QTest::newRow("renamed away, a copy of it at its path") << "copy" << false;
        QTest::newRow("its mark removed") << "mark removed" << false;
        QTest::newRow("renamed away, the folder at its path kept anew") << "kept anew" << true;
        // The file system gives the freed inode number to the folder made next.
        QTest::newRow("removed, a copy of it made anew with its inode number") << "same number" << false;
        // Kept anew by a reader that names no mark (as the shared settings copy's is): it
        // takes nothing the keep of the removed folder knew of its mark.
        QTest::newRow("removed, one without its mark made anew with its inode number, kept anew")
            << "same number kept anew" << true;
    }
    void keptFolderIsWorkedInOnlyWhileItIsThere()
    {
        QFETCH(QString, change);
        QFETCH(bool, here);
        const QString kept = folder() + "/kept";
        const QString store = kept + "/.store.dat";
        const auto fill = [&] {
            return QDir().mkpath(kept) && testkit::writeFile(kept + "/.mark", "mark\n")
                && testkit::writeFile(store, "[Settings]\nkey=1\n");
        };
        QVERIFY(fill());
        QVERIFY(StartFolders::keepFolder(kept, ".mark"));
        if (change == "mark removed") {
            QVERIFY(QFile::remove(kept + "/.mark"));
        } else if (change.startsWith("same number")) {
            if (!testkit::remakeWithItsInode(kept))
                QSKIP("This file system gave the folder's inode number to no new folder.");
            if (change == "same number") {
                QVERIFY(fill());
            } else {
                QVERIFY(testkit::writeFile(store, "[Settings]\nkey=1\n"));
                QVERIFY(StartFolders::keepFolder(kept));
            }
        } else if (change != "unchanged") {
            QVERIFY(QDir().rename(kept, folder() + "/kept-away"));
            QVERIFY(change == "empty folder" ? QDir().mkpath(kept) : fill());
            if (change == "kept anew")
                QVERIFY(StartFolders::keepFolder(kept, ".mark"));
        }
        const auto contents = [&] {
            QMap<QString, QByteArray> files;
            for (const QString& name : QDir(kept).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                files.insert(name, testkit::bytesOf(kept + "/" + name));
            return files;
        };
        const auto before = contents();
        // The folder itself there without its mark: that file is named as missing, not the
        // folder as away.
        const QString away = change == "mark removed" ? StartFolders::usersFileMissing(store) : StartFolders::folderAway(store);
        QVERIFY2(away.contains(QDir::toNativeSeparators(kept)), qPrintable(away));
        QCOMPARE(away.contains(".mark"), change == "mark removed");
        QCOMPARE(away.contains("may be away"), change != "mark removed");
        QCOMPARE(StartFolders::folderHere(kept), here);

        QByteArray bytes;
        QString error;
        QCOMPARE(StoreFile::read(store, &bytes, &error), here);
        QCOMPARE(error, here ? QString() : away);
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QCOMPARE(StoreFile::append(store, "entry\n", owner), here);
        QCOMPARE(testkit::refusalOf(store), here ? QString() : away);
        QCOMPARE(StoreFile::replace(store, "[Settings]\nkey=2\n", owner), here);
        QCOMPARE(testkit::refusalOf(store), here ? QString() : away);
        QCOMPARE(StoreFile::rewriteSettings(store, QSettings::IniFormat, [](QSettings& s) { s.setValue("Settings/key", 3); }),
                 here);
        QCOMPARE(testkit::refusalOf(store), here ? QString() : away);
        {
            // Refused at once, not waited for as another's lock.
            StoreLock lock(store);
            QCOMPARE(lock.isLocked(), here);
            QVERIFY(!lock.unavailable());
        }
        QCOMPARE(StoreFile::remove(store), here);
        if (!here) {
            QCOMPARE(testkit::refusalOf(store), away);
            QCOMPARE(contents(), before);
        }
        // The mark written again: the folder holds what the program needs there.
        if (change == "mark removed") {
            QVERIFY(testkit::writeFile(kept + "/.mark", "mark\n"));
            QVERIFY(StartFolders::folderHere(kept));
            QVERIFY(StoreFile::append(store, "entry\n", owner));
        }
    }

    // A lock its holder left when it ended (a kill) is taken over at once, whether its
    // number is free, taken by another program, or its process is ended but not yet
    // reaped (its /proc link, read once from its own descriptor, leads nowhere), or it
    // names an earlier start of the computer; one a running holder keeps is waited for.
    void lockOfAnEndedHolderIsTakenOver_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("a number no process has") << "free" << true;
        QTest::newRow("another program under the number") << "other" << true;
        QTest::newRow("ended, not yet reaped") << "zombie" << true;
        QTest::newRow("this program's number, of an earlier start of the computer") << "earlier boot" << true;
        QTest::newRow("this program, running") << "running" << false;
    }
    void lockOfAnEndedHolderIsTakenOver()
    {
        QFETCH(QString, holder);
        QFETCH(bool, takenOver);
        const QString store = folder() + "/.store.dat";
        const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        qint64 pid = 999999999;
        pid_t child = -1;
        if (holder == "other" || holder == "running" || holder == "earlier boot")
            pid = QCoreApplication::applicationPid();
        const auto reap = qScopeGuard([&child] {
            if (child > 0)
                ::waitpid(child, nullptr, 0);
        });
        if (holder == "zombie") {
            child = ::fork();
            if (child == 0)
                ::_exit(0);
            QVERIFY(child > 0);
            pid = child;
            // Ended: its /proc link leads nowhere until it is reaped.
            char target[16];
            const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
            QTRY_VERIFY(::readlink(exe.constData(), target, sizeof target) < 0);
        }
        // The text a process of this computer left in it; one of an earlier start of the
        // computer names that start, and this very program runs under its number now.
        const bool named = holder == "running" || holder == "zombie" || holder == "earlier boot";
        QByteArray text = QByteArray::number(pid) + '\n' + (named ? program : "something") + '\n'
            + QSysInfo::machineHostName().toUtf8() + "\n";
        if (holder == "earlier boot") {
            QByteArray boot = QSysInfo::bootUniqueId();
            QVERIFY(!boot.isEmpty());
            boot[0] = boot.at(0) == 'a' ? 'b' : 'a';
            text += QSysInfo::machineUniqueId() + '\n' + boot + '\n';
        }
        QVERIFY(testkit::writeFile(store + ".lock", text));
        if (!takenOver) {
            StoreLock waited(store, 200);
            QVERIFY(!waited.isLocked());
            QCOMPARE(testkit::refusalOf(store), StoreLock::heldElsewhere(store));
            QVERIFY(QFile::remove(store + ".lock"));
            return;
        }
        {
            // Taken over without waiting at all.
            StoreLock lock(store, 0);
            QVERIFY(lock.isLocked());
            // Held: a second one does not get it.
            StoreLock second(store, 200);
            QVERIFY(!second.isLocked());
            QVERIFY(!second.unavailable());
            QCOMPARE(testkit::refusalOf(store), StoreLock::heldElsewhere(store));
        }
        QVERIFY(!QFile::exists(store + ".lock"));
        StoreLock again(store);
        QVERIFY(again.isLocked());
    }

    // Holders that come and go as fast as they can: a waiter that finds the lock file
    // its holder is just removing waits on, it never goes on without the lock, and no
    // two hold it at once.
    void lockPassedOnUnderContention()
    {
        const QString store = folder() + "/.contended.dat";
        constexpr int kThreads = 8;
        constexpr int kRounds = 400;
        std::atomic<int> holders{0}, overlaps{0}, missed{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < kRounds; ++i) {
                    StoreLock lock(store, 60000);
                    if (!lock.isLocked()) {
                        ++missed;
                        continue;
                    }
                    if (holders.fetch_add(1) != 0)
                        ++overlaps;
                    holders.fetch_sub(1);
                }
            });
        }
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(missed.load(), 0);
        QCOMPARE(overlaps.load(), 0);
        QVERIFY(!QFile::exists(store + ".lock"));
    }

    // A store another window replaces or removes while it is read or appended to: the
    // reader gets one whole version, and neither is refused as a file that is not the
    // program's.
    void storeReplacedWhileOpened()
    {
        const QString store = folder() + "/.replaced.dat";
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QByteArray versions[] = {QByteArray(3000, 'a'), QByteArray(5000, 'b')};
        QVERIFY(StoreFile::replace(store, versions[0], owner));
        std::atomic<bool> done{false};
        std::atomic<int> refused{0}, torn{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t) {
            readers.emplace_back([&] {
                while (!done) {
                    QByteArray bytes;
                    QString error;
                    if (!StoreFile::read(store, &bytes, &error)) {
                        ++refused;
                    } else if (bytes != versions[0] && bytes != versions[1]) {
                        ++torn;
                    }
                }
            });
        }
        for (int i = 0; i < 1500; ++i) {
            StoreLock lock(store);
            QVERIFY(lock.isLocked());
            QVERIFY(StoreFile::replace(store, versions[(i + 1) % 2], owner));
        }
        done = true;
        for (std::thread& t : readers)
            t.join();
        QCOMPARE(refused.load(), 0);
        QCOMPARE(torn.load(), 0);

        // Appends while the file is removed and made anew: an append goes to the file
        // under the name, and none is refused as a file that is not the program's (one
        // that meets the removal at every try fails as a moment's failure, held by its
        // caller like any other).
        const QString day = folder() + "/.appended.dat";
        int appendRefused = 0;
        done = false;
        std::thread remover([&] {
            while (!done)
                StoreFile::remove(day);
        });
        for (int i = 0; i < 3000; ++i)
            if (!StoreFile::append(day, "entry\n", owner) && !testkit::refusalOf(day).isEmpty())
                ++appendRefused;
        done = true;
        remover.join();
        QCOMPARE(appendRefused, 0);
    }

    // What QSettings reads of a store is what the door read: a copy in memory.
    void settingsAreReadThroughTheDoor()
    {
        const QString store = folder() + "/store.ini";
        QVERIFY(testkit::writeFile(store, "[Settings]\nkey=value\n"));
        QString value;
        QVERIFY(StoreFile::readSettings(store, QSettings::IniFormat,
                                        [&](QSettings& s) { value = s.value("Settings/key").toString(); }));
        QCOMPARE(value, QString("value"));
        QFile::remove(store);
        QVERIFY(testkit::plant("link outside", store, outside()));
        bool called = false;
        QString error;
        QVERIFY(!StoreFile::readSettings(store, QSettings::IniFormat, [&](QSettings&) { called = true; }, &error));
        QVERIFY(!called);
        QCOMPARE(error, StoreFolder::unexpectedFile(store));
        bool missing = false;
        QVERIFY(!StoreFile::readSettings(folder() + "/none.ini", QSettings::IniFormat, [&](QSettings&) {}, nullptr,
                                         &missing));
        QVERIFY(missing);
    }

    // Two stores of the same size, read or rewritten in turn, each give their own values:
    // QSettings keeps what it parsed by name, and no name it is handed comes twice.
    void equalSizedStoresKeepTheirOwnValues_data()
    {
        QTest::addColumn<bool>("rewrite");
        QTest::newRow("read in turn") << false;
        QTest::newRow("rewritten in turn") << true;
    }
    void equalSizedStoresKeepTheirOwnValues()
    {
        QFETCH(bool, rewrite);
        const QString shared = testkit::root() + "/shared-copy";
        QDir(shared).removeRecursively();
        QVERIFY(QDir().mkpath(shared));
        const QStringList stores = {folder() + "/native.ini", shared + "/native.ini"};
        const QStringList values = {"10", "25"};
        for (int i = 0; i < 2; ++i)
            QVERIFY(testkit::writeFile(stores.at(i), "[Settings]\nUserAdminLogoutTime=" + values.at(i).toLatin1() + "\n"));
        QCOMPARE(sizeOf(stores.at(0)), sizeOf(stores.at(1)));
        int wrong = 0;
        for (int turn = 0; turn < 100; ++turn) {
            for (int i = 0; i < 2; ++i) {
                QString value;
                if (rewrite) {
                    QVERIFY(StoreFile::rewriteSettings(stores.at(i), QSettings::IniFormat, [&](QSettings& s) {
                        value = s.value("Settings/UserAdminLogoutTime").toString();
                        s.setValue("Settings/turn", turn % 10);
                    }));
                } else {
                    QVERIFY(StoreFile::readSettings(stores.at(i), QSettings::IniFormat, [&](QSettings& s) {
                        value = s.value("Settings/UserAdminLogoutTime").toString();
                    }));
                }
                wrong += value != values.at(i);
            }
        }
        QCOMPARE(wrong, 0);
        for (int i = 0; i < 2; ++i) {
            QByteArray text = testkit::bytesOf(stores.at(i));
            QVERIFY2(text.contains("UserAdminLogoutTime=" + values.at(i).toLatin1()), text.constData());
        }
    }

    // A store whose text cannot be handed to QSettings (no /proc, hidden here in the
    // test's own mount namespace) is one that cannot be read: never an empty store.
    void storeThatCannotBeParsedIsNotRead()
    {
        const QString store = folder() + "/store.ini";
        QVERIFY(testkit::writeFile(store, "[Settings]\nkey=value\n"));
        if (!testkit::privateMounts().isEmpty())
            QSKIP(qPrintable(testkit::privateMounts()));
        QVERIFY(::mount("tmpfs", "/proc", "tmpfs", 0, "size=16k") == 0);
        bool called = false;
        QString error;
        const bool read = StoreFile::readSettings(store, QSettings::IniFormat, [&](QSettings&) { called = true; }, &error);
        bool parsed = SettingsText::parse("[Settings]\nkey=value\n", QSettings::IniFormat, [&](QSettings&) {});
        QVERIFY(::umount2("/proc", MNT_DETACH) == 0);
        QVERIFY(!read);
        QVERIFY(!called);
        QVERIFY2(error.contains(store), qPrintable(error));
        QVERIFY(!parsed);
        // With /proc back, the same store reads.
        QString value;
        QVERIFY(StoreFile::readSettings(store, QSettings::IniFormat,
                                        [&](QSettings& s) { value = s.value("Settings/key").toString(); }));
        QCOMPARE(value, QString("value"));
    }

    // The settings form works beside the store, on the store's own disk: a full
    // temporary folder does not stop it, and nothing of its work is left.
    void settingsFormWorksBesideTheStore()
    {
        const QString tmp = testkit::root() + "/full-tmp";
        QVERIFY(QDir().mkpath(tmp));
        testkit::FullDisk full;
        QString why;
        if (!full.mount(tmp, &why))
            QSKIP(qPrintable(why));
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const QString store = folder() + "/calibration.ini";
        const bool rewritten = StoreFile::rewriteSettings(store, QSettings::IniFormat,
                                                          [](QSettings& s) { s.setValue("Settings/calDate", "01/02/2026"); });
        QString value;
        const bool read = StoreFile::readSettings(store, QSettings::IniFormat,
                                                  [&](QSettings& s) { value = s.value("Settings/calDate").toString(); });
        qputenv("TMPDIR", oldTmp);
        QVERIFY(rewritten);
        QVERIFY(read);
        QCOMPARE(value, QString("01/02/2026"));
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"calibration.ini"});
    }

    // The start's sweep removes only what the program made and can show it made: a draft
    // carries the program's own mark in its name, which no person gives a copy; a work
    // folder of the settings form (closed, holding only what the form makes) goes wherever
    // it is, and a plain draft only where no one else can give a name. In a shared folder
    // without the sticky bit another account may rename the user's own file or folder to
    // a draft's name: it stays, with all it holds. A person's copy named like an earlier
    // version's draft (six letters) stays, and so do that version's drafts.
    void draftsSweepRemovesOnlyWhatTheProgramMade_data()
    {
        QTest::addColumn<int>("folderMode");
        // Paths below the folder, made in order: "dir/" a folder (0700 unless a mode
        // follows as "dir/:0750"), else a file; "name->target" a link.
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("removed");
        const QString draft = ".calibration.ini.brelvana-draft.Qw3rt9";
        const QString work = ".calibration.ini.brelvana-draft.Ab3dE9";
        const QStringList left{work + "/", work + "/settings-12-3/", work + "/settings-12-3/calibration.ini",
                               work + "/settings-12-3/calibration.ini.lock", work + "/settings-12-3/calibration.ini.x7Y2kQ"};
        QTest::newRow("the program's own work folder") << 0700 << left << QStringList{work};
        QTest::newRow("the program's own work folder, shared folder") << 02770 << left << QStringList{work};
        QTest::newRow("a work folder begun, its session folder empty")
            << 0700 << QStringList{work + "/", work + "/settings-1-1/"} << QStringList{work};
        QTest::newRow("a folder of the user's renamed to a work folder's name, shared folder")
            << 02770 << QStringList{work + "/", work + "/records/", work + "/records/trip.csv", work + "/notes.txt"}
            << QStringList();
        QTest::newRow("an empty folder of the user's renamed so") << 02770 << QStringList{work + "/"} << QStringList();
        QTest::newRow("a work folder with an extra entry") << 0700 << (QStringList(left) << work + "/trip.csv")
                                                           << QStringList();
        QTest::newRow("a session folder with an extra entry")
            << 0700 << (QStringList(left) << work + "/settings-12-3/trip.csv") << QStringList();
        QTest::newRow("a work folder holding a folder of another name")
            << 0700 << QStringList{work + "/", work + "/records/", work + "/records/calibration.ini"} << QStringList();
        QTest::newRow("a work folder the group may enter")
            << 0700 << QStringList{work + "/:0750", work + "/settings-12-3/", work + "/settings-12-3/calibration.ini"}
            << QStringList();
        QTest::newRow("another store's work folder renamed so")
            << 02770 << QStringList{work + "/", work + "/settings-12-3/", work + "/settings-12-3/ua.bin"}
            << QStringList();
        QTest::newRow("a link in a session folder")
            << 0700 << QStringList{work + "/", work + "/settings-12-3/", work + "/settings-12-3/calibration.ini->../../calibration.ini"}
            << QStringList();
        QTest::newRow("a draft a kill left, the user's own folder") << 0700 << QStringList{draft} << QStringList{draft};
        QTest::newRow("a plain file named like a draft, shared folder") << 02770 << QStringList{draft} << QStringList();
        QTest::newRow("a plain file named like a draft, shared sticky folder")
            << 01777 << QStringList{draft} << QStringList{draft};
        QTest::newRow("a copy the user named calibration.ini.backup")
            << 0700 << QStringList{"calibration.ini.backup", ".calibration.ini.backup", "calibration.ini.before"}
            << QStringList();
        QTest::newRow("an earlier version's drafts, named as a person could name a copy")
            << 0700 << QStringList{".calibration.ini.Qw3rt9", "calibration.ini.Qw3rt9", ".calibration.ini.Ab3dE9.work/"}
            << QStringList();
        QTest::newRow("another store's draft") << 0700 << QStringList{".ua.bin.brelvana-draft.Qw3rt9"} << QStringList();
        QTest::newRow("a draft's mark with a suffix of another shape")
            << 0700 << QStringList{".calibration.ini.brelvana-draft.Qw3rt", ".calibration.ini.brelvana-draft.Qw3r-9"}
            << QStringList();
    }
    void draftsSweepRemovesOnlyWhatTheProgramMade()
    {
        QFETCH(int, folderMode);
        QFETCH(QStringList, made);
        QFETCH(QStringList, removed);
        const QString store = folder() + "/calibration.ini";
        QVERIFY(testkit::writeFile(store, "[Settings]\nkey=1\n"));
        QStringList expected{"calibration.ini"};
        for (const QString& entry : made) {
            const QString path = folder() + '/' + entry.section(QLatin1Char(':'), 0, 0).section("->", 0, 0);
            const QByteArray native = QFile::encodeName(path);
            if (entry.contains("->")) {
                QVERIFY(::symlink(QFile::encodeName(entry.section("->", 1)).constData(), native.constData()) == 0);
            } else if (entry.contains(QLatin1Char('/')) && entry.section(QLatin1Char(':'), 0, 0).endsWith('/')) {
                QVERIFY(::mkdir(native.constData(), 0700) == 0);
                QVERIFY(::chmod(native.constData(), mode_t(entry.section(':', 1).isEmpty() ? 0700 : entry.section(':', 1).toInt(nullptr, 8))) == 0);
            } else {
                QVERIFY(testkit::writeFile(path, "x"));
                QVERIFY(::chmod(native.constData(), 0600) == 0);
            }
            const QString top = entry.section(QLatin1Char('/'), 0, 0);
            if (!expected.contains(top) && !removed.contains(top))
                expected << top;
        }
        QVERIFY(::chmod(QFile::encodeName(folder()).constData(), mode_t(folderMode)) == 0);
        {
            StoreLock lock(store);
            QVERIFY(lock.isLocked());
            LeftDrafts::remove(store, lock);
        }
        QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 0700) == 0);
        QStringList there = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        there.removeAll("calibration.ini.lock");
        expected.sort();
        QCOMPARE(there, expected);
        // What stays keeps all it held.
        for (const QString& entry : made) {
            const QString path = folder() + '/' + entry.section(QLatin1Char(':'), 0, 0).section("->", 0, 0);
            if (!removed.contains(entry.section(QLatin1Char('/'), 0, 0)))
                QVERIFY2(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), qPrintable(path));
        }
    }

    // A store another account wrote last, with a mode of its choosing, is replaced by
    // the user's with the user's usual mode; the user's own keeps its mode.
    void rewrittenStoreTakesTheUsersMode_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("another account's of the group, group-writable") << true << 0660 << 0644;
        QTest::newRow("the user's own, group-readable") << false << 0640 << 0640;
        // Open to all, the account's is refused and stays as it is.
        QTest::newRow("another account's of the group, open to all") << true << 0777 << 0777;
    }
    void rewrittenStoreTakesTheUsersMode()
    {
        QFETCH(bool, foreign);
        QFETCH(int, before);
        QFETCH(int, after);
        if (foreign && ::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const QString store = folder() + "/.settings.ini";
        QVERIFY(testkit::writeFile(store, "[Settings]\nkey=1\n"));
        QVERIFY(::chmod(QFile::encodeName(store).constData(), mode_t(before)) == 0);
        // The site's folder, its group's.
        QVERIFY(::chown(QFile::encodeName(folder()).constData(), ::geteuid(), testkit::kSharedGid) == 0
                && ::chmod(QFile::encodeName(folder()).constData(), 02770) == 0);
        if (foreign)
            QVERIFY(::lchown(QFile::encodeName(store).constData(), testkit::kOtherUid, testkit::kSharedGid) == 0);
        SharedFolders::setShared(folder(), true);
        const bool rewritten = StoreFile::rewriteSettings(store, QSettings::IniFormat,
                                                          [](QSettings& s) { s.setValue("Settings/key", 2); });
        SharedFolders::setShared(folder(), false);
        if (before & S_IWOTH) {
            QVERIFY(!rewritten);
            QCOMPARE(modeOf(store), after);
            QCOMPARE(testkit::bytesOf(store), QByteArray("[Settings]\nkey=1\n"));
            return;
        }
        QVERIFY(rewritten);
        QCOMPARE(modeOf(store), after);
        struct stat st {};
        QVERIFY(::lstat(QFile::encodeName(store).constData(), &st) == 0);
        QCOMPARE(st.st_uid, ::geteuid());
    }

    // The settings form writes what QSettings writes on a file of its own, byte for
    // byte (files of earlier versions and of the vendor server are read as they are),
    // though QSettings never gets a name in the store's folder.
    void rewrittenSettingsAreWhatQSettingsWrites_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("new store") << QByteArray() << false;
        QTest::newRow("store with other groups and a key removed")
            << QByteArray("[Other]\nkept=1\nname=\"quoted, text\"\n\n[Settings]\nold=2\ntext=before\n") << false;
        QTest::newRow("UTF-8 codec") << QByteArray("[Settings]\nold=2\n") << true;
    }
    void rewrittenSettingsAreWhatQSettingsWrites()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, utf8);
        const QString reference = testkit::root() + "/reference/store.ini";
        QDir(testkit::root() + "/reference").removeRecursively();
        QVERIFY(QDir().mkpath(testkit::root() + "/reference"));
        const QString store = folder() + "/store.ini";
        if (!before.isEmpty()) {
            QVERIFY(testkit::writeFile(reference, before));
            QVERIFY(testkit::writeFile(store, before));
        }
        {
            QSettings direct(reference, QSettings::IniFormat);
            fillEveryKind(direct, utf8);
            direct.sync();
            QCOMPARE(direct.status(), QSettings::NoError);
        }
        QVERIFY(StoreFile::rewriteSettings(store, QSettings::IniFormat, [&](QSettings& s) { fillEveryKind(s, utf8); }));
        QCOMPARE(testkit::bytesOf(store), testkit::bytesOf(reference));
        // Nothing but the store (and no lock) is left in its folder.
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"store.ini"});
    }

    // Each kind of store has a bound: one larger (a sparse file, no disk blocks behind
    // its size) is refused before a byte of it is read, with a message naming it, and
    // left as it is; every way to a store that reads it looks at it, and an append,
    // which reads nothing, takes its entry.
    void storesLargerThanTheirKindAreRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("access");
        const QList<QPair<const char*, StoreFile::Kind>> kinds = {{"users file", StoreFile::UsersFile},
                                                                  {"settings", StoreFile::SettingsFile},
                                                                  {"login failures", StoreFile::LoginFailures},
                                                                  {"audit day", StoreFile::AuditDay}};
        for (const auto& k : kinds)
            for (const char* access : {"read", "replace"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(k.first, access))) << int(k.second) << QString(access);
        QTest::newRow("settings, read settings") << int(StoreFile::SettingsFile) << QString("read settings");
        QTest::newRow("settings, rewrite settings") << int(StoreFile::SettingsFile) << QString("rewrite settings");
        QTest::newRow("any store, append") << int(StoreFile::AnyStore) << QString("append");
    }
    void storesLargerThanTheirKindAreRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, access);
        const StoreFile::Kind k = StoreFile::Kind(kind);
        const QString store = folder() + "/.store.dat";
        const qint64 size = StoreFile::bound(k) + 1;
        QVERIFY(StoreFile::bound(k) > 0);
        QVERIFY(makeSparse(store, size));
        QString said;
        bool done = false;
        const testkit::MemoryPeak peak;
        if (access == "read") {
            QByteArray bytes;
            done = StoreFile::read(store, k, &bytes, &said);
            QVERIFY(bytes.isEmpty());
        } else if (access == "read settings") {
            bool called = false;
            done = StoreFile::readSettings(store, QSettings::IniFormat, [&](QSettings&) { called = true; }, &said);
            QVERIFY(!called);
        } else if (access == "rewrite settings") {
            done = StoreFile::rewriteSettings(store, QSettings::IniFormat, [](QSettings& s) { s.setValue("a", 1); });
            said = testkit::refusalOf(store);
        } else if (access == "replace") {
            done = StoreFile::replace(store, "whole\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner, k);
            said = testkit::refusalOf(store);
        } else {
            done = StoreFile::append(store, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            said = testkit::refusalOf(store);
        }
        QVERIFY2(peak.growth() < 8 * 1024 * 1024, qPrintable(peak.describe()));
        if (access == "append") {
            // An append reads nothing: it takes its bytes whatever the store's size.
            QVERIFY(done);
            QVERIFY2(said.isEmpty(), qPrintable(said));
            QCOMPARE(sizeOf(store), size + 6);
            return;
        }
        QVERIFY(!done);
        QCOMPARE(said, StoreFile::tooLarge(store));
        QCOMPARE(StoreFile::refusal(store, said), said);
        QVERIFY2(said.contains(QDir::toNativeSeparators(store)), qPrintable(said));
        QCOMPARE(sizeOf(store), size);
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{".store.dat"});
    }

    // A store that grows past its bound after it was opened is not read past it.
    void storeGrownPastItsBoundIsNotReadPastIt()
    {
        const QString store = folder() + "/.login-failures.dat";
        QVERIFY(testkit::writeFile(store, "small"));
        StoreFile file(store, StoreFile::LoginFailures);
        QVERIFY(file.open(StoreFile::Read, nullptr));
        QVERIFY(::truncate(QFile::encodeName(store).constData(), off_t(StoreFile::bound(StoreFile::LoginFailures) * 4)) == 0);
        QByteArray bytes("kept");
        QVERIFY(!file.readAt(0, -1, &bytes));
        QCOMPARE(errno, EFBIG);
        QVERIFY(bytes.isEmpty());
        // Within it, read whole.
        QVERIFY(::truncate(QFile::encodeName(store).constData(), 5) == 0);
        QVERIFY(file.readAt(0, -1, &bytes));
        QCOMPARE(bytes, QByteArray("small"));
    }

    // The folder of a store reached through a link at its last step (another account
    // that can write its parent swapped it) is refused for every access and said;
    // nothing in the folder the link leads to is read, written or given another mode.
    // A link above the last step is a path as the user typed it, and taken.
    void storeFolderThatIsALinkIsRefused_data()
    {
        QTest::addColumn<QString>("access");
        for (const char* access : {"read", "append", "replace", "rewrite settings", "remove", "lock", "set mode",
                                   "make private", "narrow"})
            QTest::newRow(access) << QString(access);
    }
    void storeFolderThatIsALinkIsRefused()
    {
        QFETCH(QString, access);
        // The user's own folder of reports, the link's target.
        const QString reports = testkit::root() + "/reports";
        QDir(reports).removeRecursively();
        QVERIFY(QDir().mkpath(reports));
        QVERIFY(testkit::writeFile(reports + "/.store.dat", "the user's report\n"));
        QVERIFY(testkit::writeFile(reports + "/report.pdf", "%PDF"));
        QVERIFY(::chmod(QFile::encodeName(reports).constData(), 0750) == 0);
        QVERIFY(::chmod(QFile::encodeName(reports + "/.store.dat").constData(), 0640) == 0);
        QVERIFY(::chmod(QFile::encodeName(reports + "/report.pdf").constData(), 0644) == 0);
        QVERIFY(QDir(folder()).removeRecursively());
        QVERIFY(QFile::link(reports, folder()));
        const QString store = folder() + "/.store.dat";
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QString said;
        bool done = false;
        if (access == "read") {
            QByteArray bytes;
            done = StoreFile::read(store, &bytes, &said);
        } else if (access == "append") {
            done = StoreFile::append(store, "entry\n", owner);
            said = testkit::refusalOf(store);
        } else if (access == "replace") {
            done = StoreFile::replace(store, "whole\n", owner);
            said = testkit::refusalOf(store);
        } else if (access == "rewrite settings") {
            done = StoreFile::rewriteSettings(store, QSettings::IniFormat, [](QSettings& s) { s.setValue("a", 1); }, owner);
            said = testkit::refusalOf(store);
        } else if (access == "remove") {
            done = StoreFile::remove(store);
            said = testkit::refusalOf(store);
        } else if (access == "lock") {
            StoreLock lock(store);
            done = lock.isLocked();
            QVERIFY(!lock.unavailable());
            said = testkit::refusalOf(store);
        } else if (access == "set mode") {
            done = StoreFile::setMode(store, owner);
            said = StoreFolder::linkedFolder(store);
        } else if (access == "make private") {
            done = PrivateFolder::make(folder(), DoorSteps::Reach::OwnerAndGroup);
            said = StoreFolder::linkedFolder(store);
        } else {
            done = PrivateFolder::narrow(folder(), DoorSteps::Reach::Owner, QRegularExpression(".*"));
            said = StoreFolder::linkedFolder(store);
        }
        QVERIFY(!done);
        QCOMPARE(said, StoreFolder::linkedFolder(store));
        QCOMPARE(StoreFile::refusal(store, said), said);
        QVERIFY2(said.contains(QDir::toNativeSeparators(folder())), qPrintable(said));
        QCOMPARE(QDir(reports).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({".store.dat", "report.pdf"}));
        QCOMPARE(testkit::bytesOf(reports + "/.store.dat"), QByteArray("the user's report\n"));
        QCOMPARE(modeOf(reports), 0750);
        QCOMPARE(modeOf(reports + "/.store.dat"), 0640);
        QCOMPARE(modeOf(reports + "/report.pdf"), 0644);

        // A link above the folder is taken: the store is read where it leads.
        QVERIFY(QFile::remove(folder()));
        QVERIFY(QDir().mkpath(folder() + "-real/inner"));
        QVERIFY(QFile::link(folder() + "-real", folder()));
        QVERIFY(StoreFile::append(folder() + "/inner/.store.dat", "entry\n", owner));
        QCOMPARE(testkit::bytesOf(folder() + "-real/inner/.store.dat"), QByteArray("entry\n"));
        QVERIFY(QFile::remove(folder()));
        QVERIFY(QDir(folder() + "-real").removeRecursively());
    }

    // Another account's leftover at a store's lock, in each kind of folder a user folder
    // shared by accounts can be (the user's own 2775, another account's 0755 that the user
    // only reads, root's sticky 1777, which every account can write and which is refused
    // as a folder at once): the lock returns within its wait every time. A lock its holder left when it ended is taken over where the user may remove
    // it, and refused at once where the user may not, naming the file, its owner and the
    // way out; what is no lock is refused at once as what it is; a holder alive is
    // waited for until the wait ends. Where /proc hides other accounts' processes, a lock
    // whose flock is free is taken over whatever process has its number now.
    void aLockAnotherAccountLeftReturnsWithinTheWait_data()
    {
        QTest::addColumn<QString>("holder");   // the folder's owner and mode
        QTest::addColumn<QString>("left");     // what the other account left at the lock
        QTest::addColumn<bool>("hiddenProc");  // /proc mounted with hidepid=invisible
        QTest::addColumn<QString>("outcome");  // "taken", "left behind", "strange", "odd", "held", "folder refused"
        for (const char* holder : {"the user's 2775", "root's 1777", "another account's 0755"}) {
            const bool removable = QByteArray(holder).startsWith("the user's");
            // A folder every account can write is no folder of the group's: refused at once,
            // whatever its lock.
            const bool open = QByteArray(holder).startsWith("root's");
            const char* stale = open ? "folder refused" : removable ? "taken" : "left behind";
            QTest::addRow("%s, a dead process's lock", holder) << holder << "dead pid" << false << stale;
            QTest::addRow("%s, an empty lock an hour old", holder) << holder << "empty and old" << false << stale;
            QTest::addRow("%s, a file of other text", holder) << holder << "text" << false
                                                              << (open ? "folder refused" : "strange");
            QTest::addRow("%s, a FIFO", holder) << holder << "fifo" << false << (open ? "folder refused" : "odd");
            QTest::addRow("%s, a lock whose flock is held", holder) << holder << "held flock" << false
                                                                    << (open ? "folder refused" : "held");
            QTest::addRow("%s, a free flock under a hidden /proc", holder) << holder << "live pid" << true << stale;
        }
        QTest::newRow("the user's 2775, a held flock under a hidden /proc") << "the user's 2775" << "held flock" << true
                                                                            << "held";
    }
    void aLockAnotherAccountLeftReturnsWithinTheWait()
    {
        QFETCH(QString, holder);
        QFETCH(QString, left);
        QFETCH(bool, hiddenProc);
        QFETCH(QString, outcome);
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const uid_t user = testkit::kUserUid, other = testkit::kOtherUid;
        const QString store = folder() + "/.ua.bin";
        const QString lock = store + ".lock";
        const QByteArray nativeLock = QFile::encodeName(lock);
        const QByteArray nativeFolder = QFile::encodeName(folder());
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        SharedFolders::setShared(folder(), true);
        const auto restore = qScopeGuard([&] {
            SharedFolders::setShared(folder(), false);
            ::chmod(QFile::encodeName(testkit::root()).constData(), 0700);
            ::chown(nativeFolder.constData(), 0, 0);
            ::chmod(nativeFolder.constData(), 0755);
        });
        if (hiddenProc) {
            const QString why = testkit::privateMounts();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            if (::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, "hidepid=invisible") != 0)
                QSKIP(qPrintable("no /proc with hidepid can be mounted: " + qt_error_string(errno)));
        }
        const auto showProc = qScopeGuard([hiddenProc] {
            if (hiddenProc)
                ::umount2("/proc", MNT_DETACH);
        });

        // The text a program of this computer writes into its lock: number, program,
        // host, machine and boot.
        const auto lockText = [](qint64 pid) {
            return QByteArray::number(pid) + '\n' + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8()
                + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
                + QSysInfo::bootUniqueId() + '\n';
        };
        std::unique_ptr<testkit::AccountProcess> process;
        if (left == "fifo") {
            QVERIFY(::mkfifo(nativeLock.constData(), 0600) == 0);
        } else {
            QVERIFY(testkit::writeFile(lock, left == "text" ? QByteArray("written by another program\n")
                                           : left == "dead pid" ? lockText(999999999)
                                                                : QByteArray()));
            QVERIFY(::chmod(nativeLock.constData(), 0644) == 0);
        }
        if (left == "held flock" || left == "live pid") {
            // Alive under the number the lock holds; only the first holds its flock.
            process = std::make_unique<testkit::AccountProcess>(left == "held flock" ? nativeLock : QByteArray());
            QVERIFY(process->isRunning());
            QVERIFY(testkit::writeFile(lock, lockText(process->pid())));
        }
        if (left == "empty and old") {
            const struct timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            QVERIFY(::utimensat(AT_FDCWD, nativeLock.constData(), anHourAgo, AT_SYMLINK_NOFOLLOW) == 0);
        }
        QVERIFY(::lchown(nativeLock.constData(), other, other) == 0);
        const QByteArray leftBytes = left == "fifo" ? QByteArray() : testkit::bytesOf(lock);
        if (holder.startsWith("the user's"))
            QVERIFY(::chown(nativeFolder.constData(), user, testkit::kSharedGid) == 0
                    && ::chmod(nativeFolder.constData(), 02775) == 0);
        else if (holder.startsWith("root's"))
            QVERIFY(::chown(nativeFolder.constData(), 0, 0) == 0 && ::chmod(nativeFolder.constData(), 01777) == 0);
        else
            QVERIFY(::chown(nativeFolder.constData(), other, other) == 0 && ::chmod(nativeFolder.constData(), 0755) == 0);

        // A holder alive is waited for as a person waits; everything else is decided at
        // once, so a wait of ten minutes that does not end tells a round that does not
        // look at its deadline, or a lock that cannot be taken waited for.
        const int waitMs = outcome == "held" ? StoreLock::kPersonWaitMs : 600000;
        const auto waited = std::make_shared<Waited>();
        {
            const testkit::AsAccount asUser(user);
            QVERIFY(asUser.isSet());
            std::thread waiter([waited, store, lock, nativeLock, user, waitMs] {
                StoreLock taken(store, waitMs);
                waited->locked = taken.isLocked();
                struct stat st {};
                waited->ours = waited->locked && ::lstat(nativeLock.constData(), &st) == 0 && st.st_uid == user
                    && testkit::bytesOf(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
                // Noted on the thread that waited.
                waited->said = testkit::refusalOf(store);
                waited->done = true;
            });
            // A wait that does not end is left to itself, holding nothing of this test's.
            const auto unhang = qScopeGuard([&waiter] {
                if (waiter.joinable())
                    waiter.detach();
            });
            QTRY_VERIFY_WITH_TIMEOUT(waited->done.load(), 60000);
            waiter.join();
        }
        const bool locked = waited->locked, ours = waited->ours;
        const QString said = waited->said;
        if (outcome == "taken") {
            QVERIFY2(locked && ours, qPrintable(said));
            // Released as it went: nothing left at the lock's name.
            QVERIFY(!QFileInfo::exists(lock) && !QFileInfo(lock).isSymLink());
            return;
        }
        QVERIFY(!locked);
        if (outcome == "folder refused") {
            // Said with who else can write the folder and the way out; the lock left as it was.
            QVERIFY2(said.startsWith("The user folder " + folder() + " can be written by accounts outside its group ")
                         && said.contains("every account (its mode lets others write)")
                         && said.contains("chmod o-w '" + folder() + "'"),
                     qPrintable(said));
            struct stat st {};
            QVERIFY(::lstat(nativeLock.constData(), &st) == 0);
            QCOMPARE(st.st_uid, other);
            return;
        }
        const QString expected = outcome == "left behind" ? StoreLock::leftBehind(store, AccountName::of(other))
                               : outcome == "strange"     ? StoreLock::strangeLockText(store)
                               : outcome == "odd"         ? StoreLock::oddLock(store)
                                                          : StoreLock::heldElsewhere(store);
        QCOMPARE(said, expected);
        QVERIFY2(said.contains(QDir::toNativeSeparators(outcome == "held" ? store : lock)), qPrintable(said));
        if (outcome == "left behind")
            QVERIFY2(said.contains(AccountName::of(other)) && said.contains("administrator"), qPrintable(said));
        // What the other account left is as it was.
        struct stat st {};
        QVERIFY(::lstat(nativeLock.constData(), &st) == 0);
        QCOMPARE(st.st_uid, other);
        if (left == "fifo")
            QVERIFY(S_ISFIFO(st.st_mode));
        else
            QCOMPARE(testkit::bytesOf(lock), leftBytes);
    }

    // The user folder is made the user's, or taken where it is the user's already;
    // another account's folder there (open to all, or closed) is no place for the users
    // file and the audit trail, and keeps its mode.
    void privateFolderIsTheUsersOwn_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("modeAfter");
        QTest::newRow("none yet") << "nothing" << true << 0700;
        QTest::newRow("the user's own, open to all") << "own 0777" << true << 0700;
        QTest::newRow("another account's, open to all") << "other 0777" << false << 0777;
        QTest::newRow("another account's, closed") << "other 0700" << false << 0700;
    }
    void privateFolderIsTheUsersOwn()
    {
        QFETCH(QString, there);
        QFETCH(bool, made);
        QFETCH(int, modeAfter);
        const QString user = testkit::root() + "/user";
        const QByteArray native = QFile::encodeName(user);
        if (there != "nothing") {
            QVERIFY(::mkdir(native.constData(), 0700) == 0);
            QVERIFY(::chmod(native.constData(), there.endsWith("0777") ? 0777 : 0700) == 0);
            if (there.startsWith("other"))
                QVERIFY(::chown(native.constData(), testkit::kOtherUid, testkit::kOtherUid) == 0);
        }
        QString why;
        QCOMPARE(PrivateFolder::make(user, DoorSteps::Reach::Owner, &why), made);
        QCOMPARE(modeOf(user), modeAfter);
        // A refusal says whose the folder is, for the caller to say.
        QCOMPARE(why, made ? QString() : PrivateFolder::notMade(user, EPERM));
        QVERIFY(::rmdir(native.constData()) == 0);
    }

    // The start's sweep of restores cut off puts back or removes a folder of a restore's
    // name only where the program can show it made it: the mark a commit writes into it
    // first, naming that very folder (or, of an earlier version that wrote none, the name
    // the program recorded, where no other account gives names). Anything else stays as
    // it is, with all it holds, and is said. In a shared folder (2775) another account of
    // the group renames the user's own 0700 folder of two files to a restore's name: the
    // files stay.
    void restoreSweepTakesOnlyWhatTheProgramMade_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("swept");
        QTest::newRow("the user's renamed 0700 folder of two files, 2775 folder") << "renamed" << 02775 << false;
        QTest::newRow("the user's folder renamed to the program's staging name, 2775 folder")
            << "renamed to the mark" << 02775 << false;
        QTest::newRow("the program's own staging folder with its journal, put back") << "cut" << 0700 << true;
        QTest::newRow("the program's own staging folder with its journal, 2775 folder") << "cut" << 02775 << true;
        QTest::newRow("the program's own, cut while staging (no journal)") << "staging" << 0700 << true;
        QTest::newRow("a journal but nothing that shows the program made it") << "no proof" << 0700 << false;
        QTest::newRow("its mark naming another folder") << "moved mark" << 0700 << false;
        QTest::newRow("an earlier version's, its name recorded, the user's own folder") << "recorded" << 0700 << true;
        QTest::newRow("an earlier version's, its name recorded, 2775 folder") << "recorded" << 02775 << false;
        QTest::newRow("an earlier version's, not recorded") << "earlier" << 0700 << false;
    }
    void restoreSweepTakesOnlyWhatTheProgramMade()
    {
        QFETCH(QString, kind);
        QFETCH(int, folderMode);
        QFETCH(bool, swept);
        if (::geteuid() != 0)
            QSKIP("the accounts of the rows need root to be made");
        const uid_t user = testkit::kUserUid;
        const QString home = folder() + "/user";
        const QByteArray nativeHome = QFile::encodeName(home);
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 0711) == 0);
        QVERIFY(::mkdir(nativeHome.constData(), 0700) == 0);
        QVERIFY(::chown(nativeHome.constData(), user, testkit::kSharedGid) == 0);
        QVERIFY(::chmod(nativeHome.constData(), mode_t(folderMode)) == 0);
        const auto asUser = [&](const std::function<void()>& act) {
            const testkit::AsAccount as(user);
            QVERIFY(as.isSet());
            act();
        };
        const QString ua = home + "/.ua.bin";
        asUser([&] { QVERIFY(testkit::writeFile(ua, "the users file before\n")); });
        QString staging;
        QString recorded;
        if (kind.startsWith("renamed")) {
            const QString own = home + "/private";
            asUser([&] {
                QVERIFY(QDir().mkdir(own) && ::chmod(QFile::encodeName(own).constData(), 0700) == 0);
                QVERIFY(testkit::writeFile(own + "/trip.csv", "the user's trip\n"));
                QVERIFY(testkit::writeFile(own + "/notes.txt", "the user's notes\n"));
            });
            staging = home + (kind == "renamed" ? "/.restore.AAAAAA" : "/." + QString("restore") + ".brelvana-draft.AAAAAA");
            // Another account of the group renames it, as the folder lets it.
            const testkit::AsAccount other(testkit::kOtherUid);
            QVERIFY(other.isSet());
            QCOMPARE(::rename(QFile::encodeName(own).constData(), QFile::encodeName(staging).constData()), 0);
        } else if (kind == "cut" || kind == "staging") {
            // A restore of the users file killed after its first file was placed, or
            // while its file was still being staged.
            QCOMPARE(testkit::exitOfChild([&] {
                         if (::setgid(testkit::kSharedGid) != 0 || ::setuid(user) != 0)
                             ::_exit(2);
                         const Descriptor::Held dir = StorePaths::openFolder(home);
                         StoreSet set(dir.get(), home);
                         set.add(".ua.bin", [&](int fd, QString*) {
                             if (kind == "staging")
                                 ::_exit(3);
                             return Descriptor::writeAll(fd, QByteArray("the users file restored\n"));
                         });
                         set.add(".settings.ini", QByteArray("[Settings]\nrestored=1\n"));
                         int renames = 0;
                         StoreSet::setRename([&](int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
                             if (++renames == 2)
                                 ::_exit(3);
                             return DoorSteps::rename(fromDir, from, toDir, to, flags);
                         });
                         QString error;
                         set.commit(QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error);
                     }),
                     3);
            const QStringList left = QDir(home).entryList({".restore.*"}, QDir::Dirs | QDir::Hidden);
            QCOMPARE(left.size(), 1);
            staging = home + "/" + left.first();
            if (kind == "cut")
                QCOMPARE(testkit::bytesOf(ua), QByteArray("the users file restored\n"));
        } else {
            // Laid out by hand as a commit lays one out: the mark (where it has one) names
            // some other folder, or there is none.
            staging = home + (kind == "recorded" || kind == "earlier" ? "/.restore.Qw3rt9"
                                                                      : "/.restore.brelvana-draft.Qw3rt9");
            asUser([&] {
                QVERIFY(QDir().mkdir(staging) && ::chmod(QFile::encodeName(staging).constData(), 0700) == 0);
                QVERIFY(testkit::writeFile(staging + "/.ua.bin", "a staged users file\n"));
                struct stat st {};
                QVERIFY(::stat(nativeHome.constData(), &st) == 0);
                if (kind == "moved mark")
                    QVERIFY(testkit::writeFile(staging + "/#made", QByteArray::number(qulonglong(st.st_dev)) + ' '
                                                                       + QByteArray::number(qulonglong(st.st_ino)) + '\n'));
                if (kind == "no proof")
                    QVERIFY(testkit::writeFile(staging + "/#journal", "12 22 .ua.bin\n"));
            });
            if (kind == "recorded")
                recorded = QFileInfo(staging).fileName();
        }
        QMap<QString, QByteArray> inside;
        for (const QString& name : QDir(staging).entryList(QDir::Files | QDir::Hidden))
            inside.insert(name, testkit::bytesOf(staging + "/" + name));
        QStringList sweptNames, remaining, unproven;
        int putBack = -1;
        asUser([&] { putBack = StoreSet::sweep(home, &sweptNames, &remaining, &unproven, recorded); });
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0700) == 0);
        const QString name = QFileInfo(staging).fileName();
        QCOMPARE(QFileInfo::exists(staging), !swept);
        if (!swept) {
            // Left with all it holds, and said.
            QMap<QString, QByteArray> now;
            for (const QString& entry : QDir(staging).entryList(QDir::Files | QDir::Hidden))
                now.insert(entry, testkit::bytesOf(staging + "/" + entry));
            QCOMPARE(now, inside);
            QCOMPARE(unproven, QStringList{name});
            QCOMPARE(remaining, QStringList{name});
            QCOMPARE(putBack, 0);
        } else {
            QVERIFY(unproven.isEmpty() && remaining.isEmpty());
            QCOMPARE(putBack, kind == "cut" ? 1 : 0);
            QCOMPARE(sweptNames, kind == "cut" ? QStringList{name} : QStringList());
        }
        // The users file is as it was before the restore that was cut, whatever stayed.
        QCOMPARE(testkit::bytesOf(ua), QByteArray("the users file before\n"));
        QVERIFY(!QFileInfo::exists(home + "/.settings.ini"));
    }

    // Another account of the group keeps exchanging its own folder with the user's folder
    // of a settings store while the user saves it: a save that meets an exchange between
    // its lock and its write is refused in the program's words (the file changed while
    // it was written: try again), never with the system's "Stale file handle"; nothing of
    // the other account's folder is written, and the user's store holds a whole save.
    void aSaveMetByAnExchangedFolderSaysSoInTheProgramsWords()
    {
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const uid_t user = testkit::kUserUid;
        const QString shared = folder() + "/shared", mine = shared + "/mine", theirs = shared + "/theirs";
        const QString store = mine + "/.s.ini";
        const QByteArray nativeShared = QFile::encodeName(shared), nativeMine = QFile::encodeName(mine);
        QVERIFY(QDir().mkpath(mine));
        QVERIFY(::chown(nativeShared.constData(), user, testkit::kSharedGid) == 0
                && ::chmod(nativeShared.constData(), 02775) == 0);
        QVERIFY(::chown(nativeMine.constData(), user, user) == 0 && ::chmod(nativeMine.constData(), 0700) == 0);
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        const auto restore = qScopeGuard([] { ::chmod(QFile::encodeName(testkit::root()).constData(), 0700); });
        testkit::LinkExchanger exchanger(nativeMine, QFile::encodeName(theirs), QFile::encodeName(outside()), ".s.ini");
        QVERIFY(exchanger.isRunning());
        int saved = 0, raced = 0, other = 0;
        QStringList systems;
        QDeadlineTimer deadline(120000);
        {
            const testkit::AsAccount asUser(user);
            QVERIFY(asUser.isSet());
            while ((saved + raced + other < 300 || raced == 0) && !deadline.hasExpired()) {
                const int n = saved + raced + other;
                if (StoreFile::rewriteSettings(store, QSettings::IniFormat,
                                               [n](QSettings& s) { s.setValue("Settings/count", n); })) {
                    ++saved;
                    continue;
                }
                const QString said = SaveFailureText::message(store);
                if (said.contains(qt_error_string(ESTALE)))
                    systems << said;
                ++(said == SaveFailure::changedWhileWritten(store) ? raced : other);
            }
        }
        QVERIFY(exchanger.stop() > 0);
        QVERIFY2(systems.isEmpty(), qPrintable(systems.join('\n')));
        QVERIFY2(raced > 0, qPrintable(QString("%1 saved, %2 refused otherwise").arg(saved).arg(other)));
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
    }

    // A shutdown ends a lock's wait at its next round, however long the wait: the program
    // ends whatever it waits for. Once the signal is served (the program ends from its
    // event loop), a wait waits again. Last: the signal ends this process's loops.
    void aLockWaitEndsAtAnEndSignal()
    {
        QVERIFY(EndSignals::install());
        const QString store = folder() + "/.store.dat";
        StoreLock holder(store, 0);
        QVERIFY(holder.isLocked());
        const int servedBefore = EndSignals::served();
        const auto waited = std::make_shared<Waited>();
        std::thread waiter([waited, store] {
            waited->started = true;
            StoreLock taken(store, 600000);
            waited->locked = taken.isLocked();
            waited->said = testkit::refusalOf(store);
            waited->done = true;
        });
        const auto unhang = qScopeGuard([&waiter] {
            if (waiter.joinable())
                waiter.detach();
        });
        // No event is served meanwhile: the signal stays unserved, as while the window's
        // thread waits.
        QDeadlineTimer guard(60000);
        while (!waited->started && !guard.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QVERIFY(::kill(::getpid(), SIGTERM) == 0);
        while (!waited->done && !guard.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QVERIFY2(waited->done, "the wait went on past the signal");
        waiter.join();
        QVERIFY(!waited->locked);
        QCOMPARE(waited->said, StoreLock::heldElsewhere(store));
        QTRY_COMPARE(EndSignals::served(), servedBefore + 1);
        QCOMPARE(EndSignals::received(), int(SIGTERM));
        QVERIFY(!EndSignals::pending());
        // Served: a wait is a wait again, and the lock is still the holder's.
        StoreLock again(store, 50);
        QVERIFY(!again.isLocked());
        QCOMPARE(testkit::refusalOf(store), StoreLock::heldElsewhere(store));
    }

    // A store's folder opened once is the one its lock, rewrite, append and removal work
    // in, even where its path names another folder by then (renamed, another put there).
    void storeWorkedInTheFolderOpenedWhateverItsPathHoldsSince_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("lock") << "lock";
        QTest::newRow("replace") << "replace";
        QTest::newRow("append") << "append";
        QTest::newRow("remove") << "remove";
    }
    void storeWorkedInTheFolderOpenedWhateverItsPathHoldsSince()
    {
        QFETCH(QString, act);
        const QString opened = folder() + "/day";
        const QString moved = folder() + "/moved";
        QVERIFY(QDir().mkpath(opened));
        QVERIFY(testkit::writeFile(opened + "/.store.dat", "old\n"));
        StoreFolder store;
        QVERIFY(store.open(opened + "/.store.dat"));
        QVERIFY(QDir().rename(opened, moved));
        QVERIFY(QDir().mkpath(opened));
        QVERIFY(testkit::writeFile(opened + "/.store.dat", "other\n"));
        const auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
        };
        if (act == "lock") {
            {
                StoreLock lock(store, 0);
                QVERIFY(lock.isLocked());
                QVERIFY(lock.heldIn(store.fd()));
                QVERIFY(QFileInfo::exists(moved + "/.store.dat.lock"));
                QVERIFY(!QFileInfo::exists(opened + "/.store.dat.lock"));
                // Held there: a lock by the path, of the other folder, is another lock.
                StoreLock byPath(opened + "/.store.dat", 0);
                QVERIFY(byPath.isLocked());
                StoreLock second(store, 50);
                QVERIFY(!second.isLocked());
            }
            QVERIFY(!QFileInfo::exists(moved + "/.store.dat.lock"));
        } else if (act == "replace") {
            QVERIFY(StoreFile::replaceIn(store, "new\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(read(moved + "/.store.dat"), QByteArray("new\n"));
        } else if (act == "append") {
            QVERIFY(StoreFile::appendIn(store, "added\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QCOMPARE(read(moved + "/.store.dat"), QByteArray("old\nadded\n"));
        } else {
            QVERIFY(StoreFile::removeIn(store));
            QVERIFY(!QFileInfo::exists(moved + "/.store.dat"));
        }
        QCOMPARE(read(opened + "/.store.dat"), QByteArray("other\n"));
        QCOMPARE(QDir(opened).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{".store.dat"});
    }

    // A lock names the process that holds it, a child forked after its parent took one
    // too: a lock a killed child left is judged by the child's number, not the parent's.
    void lockNamesTheProcessThatTookIt()
    {
        const QString parentStore = folder() + "/.parent.dat";
        const QString childStore = folder() + "/.child.dat";
        {
            StoreLock parent(parentStore, 0);
            QVERIFY(parent.isLocked());
        }
        const pid_t child = ::fork();
        if (child == 0) {
            // Left behind as a kill leaves it: no destructor runs.
            auto* lock = new StoreLock(childStore, 0);
            ::_exit(lock->isLocked() ? 0 : 1);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QFile left(childStore + ".lock");
        QVERIFY(left.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = left.readAll().split('\n');
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines.at(0), QByteArray::number(child));
        QCOMPARE(lines.at(2), QSysInfo::machineHostName().toUtf8());
        QCOMPARE(lines.at(4), QSysInfo::bootUniqueId());
        // Its holder is gone: taken over at once.
        StoreLock taken(childStore, 0);
        QVERIFY(taken.isLocked());
    }
};

BRELVANA_TEST(TestStoreFile)
#include "tst_storefile.moc"
