#include "brelvanatest.h"
#include "doorsteps.h"
#include "endsignals.h"
#include "leftdrafts.h"
#include "memorypeak.h"
#include "otheraccounts.h"
#include "plantedfiles.h"
#include "privatefolder.h"
#include "refusedwrites.h"
#include "reusedinode.h"
#include "settingstext.h"
#include "sharedfolders.h"
#include "siteaccounts.h"
#include "startfolders.h"
#include "storefile.h"
#include "storefixture.h"
#include "storefolder.h"
#include "storelock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRectF>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using storetests::folder;
using storetests::modeOf;
using storetests::outside;
using storetests::Waited;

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
    void init() { QVERIFY(storetests::freshFolder()); }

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
