#include "accountname.h"
#include "brelvanatest.h"
#include "descriptor.h"
#include "doorsteps.h"
#include "killedchild.h"
#include "otheraccounts.h"
#include "plantedfiles.h"
#include "privatefolder.h"
#include "refusedwrites.h"
#include "savefailure.h"
#include "savefailuretext.h"
#include "sharedfolders.h"
#include "siteaccounts.h"
#include "storefile.h"
#include "storefixture.h"
#include "storefolder.h"
#include "storelock.h"
#include "storepaths.h"
#include "storeset.h"
#include "writtenfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
using storetests::folder;
using storetests::modeOf;
using storetests::outside;
using storetests::Waited;
}  // namespace

// The store door where other accounts share or reach the folder: the site's group
// writing each other's stores in the "Remote path" folder, another account's pipe, lock,
// folder or file at a store's name, another account of the group renaming and exchanging
// folders under the user's saves and restores. What the door takes there is a group
// member's store; everything else is refused with its owner and the way out, and nothing
// of the other account's is written.
class TestSharedStores : public QObject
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
    void init() { QVERIFY(storetests::freshFolder()); }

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
};

BRELVANA_TEST(TestSharedStores)
#include "tst_sharedstores.moc"
