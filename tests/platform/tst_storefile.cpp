#include "brelvanatest.h"
#include "plantedfiles.h"
#include "refusedwrites.h"
#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString folder() { return testkit::root() + "/stores"; }
QString outside() { return testkit::root() + "/outside.txt"; }
}  // namespace

// The door of the program's own stores: a store is only ever a plain file of its folder
// (the user's own where the folder is the user's), opened without following a link;
// anything else is refused at once, with a message naming the file, and nothing is
// written anywhere.
class TestStoreFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        QFile::remove(outside());
        QVERIFY(testkit::writeFile(outside(), testkit::kColleaguesFile));
        StoreFile::setShared(folder(), false);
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
            StoreFile::Lock lock(store);
            done = lock.isLocked();
            QVERIFY(!lock.unavailable());
            said = testkit::refusalOf(store);
            QCOMPARE(testkit::bytesOf(store), QByteArray("stored\n"));
        }
        QVERIFY(!done);
        // Refused as what it is, not waited for as another's lock (that ends unsaid).
        QCOMPARE(said, StoreFile::unexpectedFile(planted));
        QVERIFY2(said.contains(QDir::toNativeSeparators(planted)), qPrintable(said));
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
        if (kind != "fifo")
            QCOMPARE(testkit::bytesOf(planted), foreignBefore);
        // Nothing was left beside it either: no draft, no copy.
        const QStringList left = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left, access == "lock" ? QStringList({".store.dat", ".store.dat.lock"}) : QStringList({".store.dat"}));
    }

    // In the "Remote path" folder the accounts of the site's group write each other's
    // files: there another account's store is taken (the folder's permissions decide);
    // links and special files are still refused.
    void sharedFolderTakesAnotherAccountsStore()
    {
        const QString store = folder() + "/.store.dat";
        QVERIFY(testkit::plant("another owner", store, outside()));
        QByteArray bytes;
        QVERIFY(!StoreFile::read(store, &bytes));
        StoreFile::setShared(folder(), true);
        QVERIFY(StoreFile::read(store, &bytes));
        QCOMPARE(bytes, testkit::kForeignFile);
        QVERIFY(StoreFile::append(store, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(testkit::bytesOf(store), testkit::kForeignFile + "entry\n");
        const QString linked = folder() + "/.linked.dat";
        QVERIFY(testkit::plant("link outside", linked, outside()));
        QVERIFY(!StoreFile::read(linked, &bytes));
        QVERIFY(!StoreFile::append(linked, "entry\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
        StoreFile::setShared(folder(), false);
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

    // A lock its holder left when it ended (a kill) is taken over at once; one a running
    // holder keeps is waited for.
    void lockOfAnEndedHolderIsTakenOver()
    {
        const QString store = folder() + "/.store.dat";
        // The text a killed process of this computer left in it.
        QVERIFY(testkit::writeFile(store + ".lock", "999999999\nsomething\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        {
            // Taken over without waiting at all.
            StoreFile::Lock lock(store, 0);
            QVERIFY(lock.isLocked());
            // Held: a second one does not get it.
            StoreFile::Lock second(store, 200);
            QVERIFY(!second.isLocked());
            QVERIFY(!second.unavailable());
        }
        QVERIFY(!QFile::exists(store + ".lock"));
        StoreFile::Lock again(store);
        QVERIFY(again.isLocked());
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
        QCOMPARE(error, StoreFile::unexpectedFile(store));
        bool missing = false;
        QVERIFY(!StoreFile::readSettings(folder() + "/none.ini", QSettings::IniFormat, [&](QSettings&) {}, nullptr,
                                         &missing));
        QVERIFY(missing);
    }
};

BRELVANA_TEST(TestStoreFile)
#include "tst_storefile.moc"
