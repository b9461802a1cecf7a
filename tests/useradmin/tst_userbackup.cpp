#include "brelvanatest.h"
#include "storefile.h"
#include "clock.h"
#include "cuseradmin.h"
#include "inputfile.h"
#include "memorypeak.h"
#include "refusedwrites.h"
#include "storefile.h"
#include "storeset.h"
#include "plantedfiles.h"
#include "usersfixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace usersfixture;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString backupFolder() { return testkit::root() + "/backup"; }

// Every entry of the folder (a folder left behind too) with the bytes of each file.
QMap<QString, QByteArray> everything(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QFileInfo& i : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        out.insert(i.fileName(), i.isFile() && !i.isSymLink() ? read(i.filePath()) : QByteArray("<no file>"));
    return out;
}

// A file of that length holding no disk block.
bool sparse(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(size);
}

constexpr qint64 MiB = 1024 * 1024;
const QString kAfterBackup = "after the backup";
const QString kToday = ".QuelvoManagerAudit-261210.txt";
const QString kYesterday = ".QuelvoManagerAudit-261209.txt";

// The folder with the restore's own entry taken off the end of today's trail (that
// entry in *record): what a restore refused leaves, the rest byte for byte.
QMap<QString, QByteArray> withoutRecord(const QString& folder, QByteArray* record = nullptr)
{
    QMap<QString, QByteArray> files = everything(folder);
    if (!files.contains(kToday))
        return files;
    QByteArray& day = files[kToday];
    const int at = day.size() > 2 ? day.lastIndexOf("\n\n", day.size() - 3) : -1;
    const int start = at < 0 ? 0 : at + 2;
    if (!day.mid(start).contains("\nRestore from "))
        return files;
    if (record)
        *record = day.mid(start);
    day.truncate(start);
    if (day.isEmpty())
        files.remove(kToday);
    return files;
}

// Yesterday's and today's day (a login each) and the users file, backed up.
bool backUpTwoDays(CUserAdmin& store)
{
    Clock::pin(kNow.addDays(-1));
    store.AddMessageInAuditTrail("Login");
    Clock::pin(kNow);
    store.AddMessageInAuditTrail("Login");
    return store.Backup(backupFolder());
}

QString sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// The check file for the backup as it stands now.
bool recheck(const QString& backup)
{
    quint32 sum = 0;
    for (const QString& n : QDir(backup).entryList(QDir::Files | QDir::Hidden))
        if (n != "check.txt")
            sum += quint32(CUserAdmin::CalculateFileChecksum(backup + "/" + n));
    return CUserAdmin::CreateChecksumFile(backup + "/check.txt", int(~sum));
}
}  // namespace

// Backup and restore of the user folder: the check file, a refused change, and no
// audit entry lost by a restore.
class TestUserBackup : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        QDir(userFolder()).removeRecursively();
        // Gone: the next folder made there is a new start's, not the one a former store kept.
        StoreFile::keepFolder(userFolder());
        QDir(backupFolder()).removeRecursively();
        QDir().mkpath(backupFolder());
    }
    void cleanup() { Clock::unpin(); }

    void roundTripRecreatesTheDottedNames()
    {
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        // A shared folder also holds the settings copy: it neither travels nor blocks.
        QVERIFY(write(userFolder() + "/.settings.ini", "[Settings]\nx=1\n"));
        QVERIFY(store.Backup(backupFolder()));
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"QuelvoManagerAudit-261210.txt", "check.txt", "ua.bin"}));
        const QByteArray check = read(backupFolder() + "/check.txt");
        QVERIFY(!check.endsWith('\n'));
        QCOMPARE(check, check.toUpper());
        QVERIFY(store.CheckRestoreIntegrity(backupFolder()));

        const QMap<QString, QByteArray> kept = everything(userFolder());
        QVERIFY(QFile::remove(userFolder() + "/.ua.bin"));
        QVERIFY(QFile::remove(userFolder() + "/.QuelvoManagerAudit-261210.txt"));
        QVERIFY(store.Restore(backupFolder()));
        QCOMPARE(withoutRecord(userFolder()), kept);
    }

    void changedBackupIsRefusedAndTheFolderUntouched_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a changed byte") << "byte";
        QTest::newRow("an added counted file") << "added";
        QTest::newRow("no check file") << "nocheck";
        QTest::newRow("check file not hexadecimal") << "garbage";
    }
    void changedBackupIsRefusedAndTheFolderUntouched()
    {
        QFETCH(QString, change);
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        const QString audit = backupFolder() + "/QuelvoManagerAudit-261210.txt";
        if (change == "byte") {
            QByteArray bytes = read(audit);
            bytes[3] = char(bytes.at(3) + 1);
            QVERIFY(write(audit, bytes));
        } else if (change == "added") {
            QVERIFY(write(backupFolder() + "/uaextra.bin", "x"));
        } else if (change == "nocheck") {
            QVERIFY(QFile::remove(backupFolder() + "/check.txt"));
        } else {
            QVERIFY(write(backupFolder() + "/check.txt", "zz"));
        }
        store.AddMessageInAuditTrail("after");
        const QMap<QString, QByteArray> before = everything(userFolder());
        QVERIFY(!store.CheckRestoreIntegrity(backupFolder()));
        QVERIFY(!store.Restore(backupFolder()));
        QCOMPARE(withoutRecord(userFolder()), before);
    }

    // A folder laid out to be restored: whatever it holds beyond a backup's own files,
    // and whatever those are, is looked at before anything is read or replaced.
    void refusedBackupsAreNamedAndTheFolderUntouched_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::newRow("an extra file the check counts") << "extra";
        QTest::newRow("a 255-byte name") << "long name";
        QTest::newRow("a second spelling of the users file") << "hidden copy";
        QTest::newRow("a sparse users file past its bound") << "sparse users file";
        QTest::newRow("sparse audit days past the total bound") << "sparse days";
        QTest::newRow("the users file a link") << "link";
        QTest::newRow("an audit day a FIFO") << "fifo";
        QTest::newRow("the check file a link") << "check link";
        QTest::newRow("a day copy at the day's bound") << "day at bound";
        QTest::newRow("a day copy past the day's bound") << "day past bound";
    }
    void refusedBackupsAreNamedAndTheFolderUntouched()
    {
        QFETCH(QString, plant);
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        const QString b = backupFolder();
        const QString outside = testkit::root() + "/outside";
        QDir(outside).removeRecursively();
        QVERIFY(QDir().mkpath(outside));
        QString named;
        if (plant == "extra") {
            // Zeros: the check file matches as it stands.
            QVERIFY(sparse(b + "/ua01", 64 * MiB));
            named = "ua01";
        } else if (plant == "long name") {
            named = "ua" + QString(253, 'x');
            QVERIFY(write(b + "/" + named, ""));
        } else if (plant == "hidden copy") {
            QVERIFY(QFile::copy(b + "/ua.bin", b + "/.ua.bin"));
            named = ".ua.bin";
        } else if (plant == "sparse users file") {
            QVERIFY(QFile::resize(b + "/ua.bin", 65 * MiB));
            named = InputFile::tooLarge(b + "/ua.bin");
        } else if (plant == "sparse days") {
            for (int day = 1; day <= 5; ++day)
                QVERIFY(sparse(b + QString("/QuelvoManagerAudit-2612%1.txt").arg(day, 2, 10, QChar('0')), 60 * MiB));
            named = CUserAdmin::tr("The files of %1 hold more than a user folder can: nothing was restored.").arg(b);
        } else if (plant == "link" || plant == "check link") {
            const QString name = plant == "link" ? "/ua.bin" : "/check.txt";
            QVERIFY(QFile::rename(b + name, outside + name));
            QVERIFY(QFile::link(outside + name, b + name));
            named = b + name + " is a link";
        } else if (plant == "day at bound" || plant == "day past bound") {
            // Zeros added: the check file still matches, so only the size refuses it.
            const QString day = b + "/QuelvoManagerAudit-261210.txt";
            QVERIFY(QFile::resize(day, StoreFile::bound(StoreFile::AuditDay) + (plant == "day at bound" ? 0 : 100)));
            named = CUserAdmin::tr("%1 is as large as a day of the audit trail can be: restored, it would leave that "
                                   "day no room for another entry. Nothing was restored.")
                        .arg(day);
            if (plant == "day past bound")
                named = InputFile::tooLarge(day);
        } else {
            const QString day = b + "/QuelvoManagerAudit-261209.txt";
            QVERIFY(::mkfifo(QFile::encodeName(day).constData(), 0600) == 0);
            named = InputFile::notAFile(day);
        }
        store.AddMessageInAuditTrail(kAfterBackup);
        const QMap<QString, QByteArray> before = everything(userFolder());
        const testkit::MemoryPeak peak;
        QString why;
        QVERIFY(!store.Restore(b, nullptr, nullptr, &why));
        QVERIFY2(why.contains(named), qPrintable(why));
        QVERIFY2(peak.growth() < 32 * MiB, qPrintable(peak.describe()));
        QVERIFY(!store.CheckRestoreIntegrity(b));
        QByteArray record;
        QCOMPARE(withoutRecord(userFolder(), &record), before);
        QVERIFY2(record.contains("Restore from " + b.toUtf8() + " refused: "), record.constData());
    }

    // A restore that fails after some files were put in place puts them back: the user
    // folder holds what it held, byte for byte, and the message says which file and why.
    void aFailurePartWayLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the users file cannot be replaced") << "mount point";
        QTest::newRow("the disk fills while the copies are written") << "disk full";
    }
    void aFailurePartWayLeavesTheFolderAsItWas()
    {
        QFETCH(QString, fault);
        // A users file of many users (no password yet, so none is hashed at start), far
        // longer than an audit day.
        QList<Record> records;
        for (int i = 0; i < 200; ++i)
            records << Record{QString("user%1").arg(i), "First", "Last", "", "", QString::number(i),
                              QDateTime(QDate(2030, 1, 1), QTime(0, 0)), QDate(2030, 1, 1), 0x0001};
        QVERIFY(QDir().mkpath(userFolder()));
        QVERIFY(write(userFolder() + "/.ua.bin", file(records)));
        QVERIFY(::chmod(QFile::encodeName(userFolder() + "/.ua.bin").constData(), 0600) == 0);
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        // Yesterday's day is put back as a new file, today's is kept, the users file is
        // replaced last.
        QVERIFY(QFile::remove(store.AuditFilePath(kNow.date().addDays(-1))));
        QVERIFY(write(userFolder() + "/.ua.bin", file(records.mid(0, 1))));
        store.AddMessageInAuditTrail(kAfterBackup);
        const QMap<QString, QByteArray> before = everything(userFolder());
        const QString usersFile = userFolder() + "/.ua.bin";

        QString why, expected;
        bool restored = true;
        if (fault == "mount point") {
            const QString noMounts = testkit::privateMounts();
            if (!noMounts.isEmpty())
                QSKIP(qPrintable(noMounts));
            // A name that cannot be renamed over: a file mounted on itself.
            const QByteArray name = QFile::encodeName(usersFile);
            QVERIFY(::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0);
            restored = store.Restore(backupFolder(), nullptr, nullptr, &why);
            ::umount2(name.constData(), MNT_DETACH);
            expected = usersFile + " could not be put in place (" + QString::fromLocal8Bit(std::strerror(EBUSY));
        } else {
            {
                const testkit::DiskFull full(4096);
                QVERIFY(full.isSet());
                restored = store.Restore(backupFolder(), nullptr, nullptr, &why);
            }
            expected = usersFile + " could not be put in place (" + QString::fromLocal8Bit(std::strerror(EFBIG));
        }
        QVERIFY(!restored);
        QVERIFY2(why.contains(expected), qPrintable(why));
        QCOMPARE(withoutRecord(userFolder()), before);

        // Once the fault is gone the same backup is taken whole.
        QStringList put, kept;
        QVERIFY(store.Restore(backupFolder(), &put, &kept, &why));
        QCOMPARE(put, QStringList({QFileInfo(store.AuditFilePath(kNow.date().addDays(-1))).fileName(), ".ua.bin"}));
        QCOMPARE(kept, QStringList({QFileInfo(store.AuditFilePath(kNow.date())).fileName()}));
        QCOMPARE(read(usersFile), read(backupFolder() + "/ua.bin"));
        QCOMPARE(QDir(userFolder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void restoreRefusesAUsersFileThatDoesNotLoad()
    {
        CUserAdmin store;
        QVERIFY(store.Backup(backupFolder()));
        // A damaged users file with a matching check file: the sum alone would take it.
        QByteArray bytes = read(backupFolder() + "/ua.bin");
        bytes.truncate(bytes.size() - 4);
        QVERIFY(write(backupFolder() + "/ua.bin", bytes));
        QVERIFY(CUserAdmin::CreateChecksumFile(backupFolder() + "/check.txt",
                                               ~CUserAdmin::CalculateFileChecksum(backupFolder() + "/ua.bin")));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QVERIFY(store.CheckRestoreIntegrity(backupFolder()));
        QVERIFY(!store.Restore(backupFolder()));
        QCOMPARE(withoutRecord(userFolder()), before);
    }

    void newerAuditEntriesSurviveARestore()
    {
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        Clock::pin(kNow.addSecs(30));
        store.AddMessageInAuditTrail("Restore Audit Trail: (MAC:)");
        const QString now = store.ReadAudit(kNow.date());
        QVERIFY(store.Restore(backupFolder()));
        QByteArray record;
        QCOMPARE(withoutRecord(userFolder(), &record).value(kToday), now.toUtf8());
        QVERIFY(record.contains(kToday.toUtf8() + " kept as it is: it holds more than its copy"));
    }

    // Whatever a restore comes to, it says so in one entry at the end of today's trail,
    // after it ran: each file put in place with its size, entry count and SHA-256, what
    // the trail gained from the backup, what was kept, or why nothing was done.
    void theRecordSaysWhatTheRestoreDid_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a lost day is created whole") << "lost day";
        QTest::newRow("an entry added to today's copy") << "added entry";
        QTest::newRow("a day that grew since is kept") << "grown day";
        QTest::newRow("a changed backup is refused") << "changed";
    }
    void theRecordSaysWhatTheRestoreDid()
    {
        QFETCH(QString, change);
        CUserAdmin store;
        Clock::pin(kNow.addDays(-1));
        store.AddMessageInAuditTrail("Login");
        store.AddMessageInAuditTrail("Logout");
        Clock::pin(kNow);
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        const QString b = backupFolder();
        const QByteArray users = read(b + "/ua.bin");
        QByteArray today = read(b + "/" + kToday.mid(1));
        const QByteArray made = "10/12/26 14:06:00 - User: Test carol\nConfigure: D0000077\n\n";
        QStringList expected;
        if (change == "lost day") {
            QVERIFY(QFile::remove(userFolder() + "/" + kYesterday));
            const QByteArray day = read(b + "/" + kYesterday.mid(1));
            expected << QString("%1 created: %2 bytes, 2 entries, SHA-256 %3; the whole day restored from the backup "
                                "folder").arg(kYesterday).arg(day.size()).arg(sha256(day));
        } else if (change == "added entry") {
            today += made;
            QVERIFY(write(b + "/" + kToday.mid(1), today));
            QVERIFY(recheck(b));
            expected << QString("%1 replaced: %2 bytes, 2 entries, SHA-256 %3; 1 of its entries restored from the "
                                "backup folder, from \"10/12/26 14:06:00 - User: Test carol\" to \"10/12/26 14:06:00 "
                                "- User: Test carol\"").arg(kToday).arg(today.size()).arg(sha256(today));
        } else if (change == "grown day") {
            store.AddMessageInAuditTrail(kAfterBackup);
            expected << kToday + " kept as it is: it holds more than its copy";
        } else {
            QByteArray bytes = read(b + "/ua.bin");
            bytes[3] = char(bytes.at(3) + 1);
            QVERIFY(write(b + "/ua.bin", bytes));
            expected << "Restore from " + b + " refused: The files of " + b + " do not match its check file";
        }
        if (change != "changed")
            expected << QString(".ua.bin replaced: %1 bytes, 1 entries, SHA-256 %2").arg(users.size()).arg(sha256(users));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        const bool restored = store.Restore(b, nullptr, nullptr, &why);
        QCOMPARE(restored, change != "changed");
        QByteArray record;
        const QMap<QString, QByteArray> after = withoutRecord(userFolder(), &record);
        // One entry, the last, of the user logged in (nobody here).
        QVERIFY2(record.startsWith("10/12/26 14:05:09 - User: \nRestore from " + b.toUtf8() + (restored ? ": " : " refused: ")),
                 record.constData());
        QVERIFY(record.endsWith("\n\n"));
        QCOMPARE(record.count("\n\n"), 1);
        for (const QString& part : expected)
            QVERIFY2(record.contains(part.toUtf8()), qPrintable(QString::fromUtf8(record) + "\nlacks: " + part));
        if (change == "added entry")
            QCOMPARE(after.value(kToday), today);
        if (change == "changed")
            QCOMPARE(after, before);
    }

    // A user folder that lost its users file while the program runs is away for every
    // write but a restore's: the restore puts the file back, and from then the held
    // entry and the restore's record land in the day.
    void aLostUsersFileIsPutBackByARestoreOnly()
    {
        CUserAdmin store;
        QVERIFY(store.AddMessageInAuditTrail("Login"));
        const QString users = store.usersFilePath;
        QVERIFY(QFile::exists(users));
        QVERIFY(store.Backup(backupFolder()));
        QVERIFY(QFile::remove(users));
        const QString day = store.AuditFilePath(kNow.date());
        const QByteArray dayBefore = read(day);

        QVERIFY(!store.AddMessageInAuditTrail("Configure: D0000077"));
        QCOMPARE(store.PendingAuditCount(), 1);
        QCOMPARE(testkit::refusalOf(day), StoreFile::usersFileMissing(day));
        QVERIFY(!store.SaveUA(users));
        QVERIFY(!QFile::exists(users));
        QCOMPARE(read(day), dayBefore);

        QString why;
        QVERIFY2(store.Restore(backupFolder(), nullptr, nullptr, &why), qPrintable(why));
        QCOMPARE(read(users), read(backupFolder() + "/ua.bin"));
        QTRY_VERIFY(store.FlushAudit());
        QCOMPARE(store.PendingAuditCount(), 0);
        const QByteArray dayAfter = read(day);
        QVERIFY2(dayAfter.startsWith(dayBefore), dayAfter.constData());
        QCOMPARE(dayAfter.count("Configure: D0000077"), 1);
        QVERIFY2(dayAfter.contains(".ua.bin created: "), dayAfter.constData());
        // The file back is the folder's mark again: losing it again makes the folder away again.
        QVERIFY(QFile::remove(users));
        QVERIFY(!store.AddMessageInAuditTrail("Logout"));
    }

    // A restore refused because the user folder changed since the start (moved away with
    // a file, another folder, a link or nothing left at its path) says that the folder
    // changed, in the words of a folder moved while it was restored; nothing of the user's
    // folder or what stands at its path is touched.
    void aRestoreIntoAChangedFolderSaysTheFolderChanged_data()
    {
        QTest::addColumn<QString>("instead");
        QTest::newRow("a file at its path") << "file";
        QTest::newRow("another folder at its path") << "folder";
        QTest::newRow("another folder with a users file at its path") << "folder with users file";
        QTest::newRow("nothing at its path") << "nothing";
    }
    void aRestoreIntoAChangedFolderSaysTheFolderChanged()
    {
        QFETCH(QString, instead);
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        const QString moved = testkit::home() + "/moved-away";
        QDir(moved).removeRecursively();
        QVERIFY(QFile::rename(userFolder(), moved));
        // Put back for the next row, whatever this one finds.
        auto putBack = qScopeGuard([&] {
            if (QFileInfo(userFolder()).isDir() && !QFileInfo(userFolder()).isSymLink())
                QDir(userFolder()).removeRecursively();
            else
                QFile::remove(userFolder());
            QFile::rename(moved, userFolder());
        });
        if (instead == "file")
            QVERIFY(write(userFolder(), "a file"));
        else if (instead != "nothing")
            QVERIFY(QDir().mkpath(userFolder()));
        if (instead == "folder with users file")
            QVERIFY(write(userFolder() + "/.ua.bin", "another users file"));
        const QMap<QString, QByteArray> movedBefore = everything(moved);
        const QMap<QString, QByteArray> there = QFileInfo(userFolder()).isDir() ? everything(userFolder())
                                                                                : QMap<QString, QByteArray>();
        QString why;
        const bool restored = store.Restore(backupFolder(), nullptr, nullptr, &why);
        QVERIFY(!restored);
        QVERIFY2(why.contains("was moved or replaced while it was restored"), qPrintable(why));
        QVERIFY2(!why.contains("another window") && !why.contains(qt_error_string(ENOTDIR)), qPrintable(why));
        QCOMPARE(everything(moved), movedBefore);
        if (QFileInfo(userFolder()).isDir())
            QCOMPARE(everything(userFolder()), there);
        else if (instead == "file")
            QCOMPARE(read(userFolder()), QByteArray("a file"));
    }

    // Another account that may write the user folder's parent swaps the folder for a link
    // to another folder of the user's at the moment the restore holds its last lock: the
    // restore works in the folder it locked and read, or not at all; the other folder
    // is never touched.
    void aFolderSwappedAtTheLastLockIsNeverWritten()
    {
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        store.AddMessageInAuditTrail(kAfterBackup);
        const QString other = testkit::home() + "/other";
        const QString moved = testkit::home() + "/moved";
        QVERIFY(QDir().mkpath(other));
        QVERIFY(write(other + "/.ua.bin", "the other folder's users file"));
        QVERIFY(write(other + "/" + kToday, "the other folder's day"));
        const QMap<QString, QByteArray> otherBefore = everything(other);
        const QMap<QString, QByteArray> before = everything(userFolder());
        bool swapped = false;
        StoreSet::setBeforeCommit([&] {
            QProcess swapper;
            swapper.start("/bin/sh", {"-c", "mv \"$1\" \"$2\" && ln -s \"$3\" \"$1\"", "swapper", userFolder(), moved, other});
            swapped = swapper.waitForFinished(60000) && swapper.exitStatus() == QProcess::NormalExit
                && swapper.exitCode() == 0;
        });
        QString why;
        const bool restored = store.Restore(backupFolder(), nullptr, nullptr, &why);
        StoreSet::setBeforeCommit({});
        const QMap<QString, QByteArray> otherAfter = everything(other);
        const QMap<QString, QByteArray> movedAfter = everything(moved);
        QVERIFY(QFile::remove(userFolder()));
        QVERIFY(QFile::rename(moved, userFolder()));
        QVERIFY(swapped);
        QVERIFY(!restored);
        QVERIFY2(why.contains("was moved or replaced while it was restored"), qPrintable(why));
        QCOMPARE(otherAfter, otherBefore);
        QCOMPARE(movedAfter, before);
    }

    // Where the file system refuses the rename flags (EINVAL, as NFS), each file is still
    // put in place without ever replacing a name taken meanwhile, and a failure part way
    // still puts back what was placed.
    void renameFlagsRefused_data()
    {
        QTest::addColumn<bool>("dayPresent");
        QTest::addColumn<bool>("exchange");
        QTest::addColumn<bool>("noReplace");
        QTest::addColumn<bool>("failLater");
        for (const bool present : {false, true}) {
            const char* target = present ? "day present" : "day lost";
            QTest::addRow("%s, flags taken", target) << present << true << true << false;
            QTest::addRow("%s, no exchange", target) << present << false << true << false;
            QTest::addRow("%s, no no-replace", target) << present << true << false << false;
            QTest::addRow("%s, neither flag", target) << present << false << false << false;
        }
        QTest::newRow("day lost, flags taken, the users file fails") << false << true << true << true;
        QTest::newRow("day lost, neither flag, the users file fails") << false << false << false << true;
        QTest::newRow("day present, neither flag, the users file fails") << true << false << false << true;
    }
    void renameFlagsRefused()
    {
        QFETCH(bool, dayPresent);
        QFETCH(bool, exchange);
        QFETCH(bool, noReplace);
        QFETCH(bool, failLater);
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        if (!dayPresent)
            QVERIFY(QFile::remove(userFolder() + "/" + kToday));
        const QMap<QString, QByteArray> before = everything(userFolder());
        int refused = 0;
        bool failed = false;
        StoreSet::setRename([&](int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
            if (((flags & RENAME_EXCHANGE) && !exchange) || ((flags & RENAME_NOREPLACE) && !noReplace)) {
                ++refused;
                errno = EINVAL;
                return -1;
            }
            if (failLater && !failed && (qstrcmp(from, ".ua.bin") == 0 || qstrcmp(to, ".ua.bin.old") == 0)) {
                failed = true;
                errno = EIO;
                return -1;
            }
            return flags ? ::renameat2(fromDir, from, toDir, to, flags) : ::renameat(fromDir, from, toDir, to);
        });
        QString why;
        QStringList put;
        const bool restored = store.Restore(backupFolder(), &put, nullptr, &why);
        StoreSet::setRename({});
        QCOMPARE(refused > 0, !exchange || (!noReplace && !dayPresent));
        if (failLater) {
            QVERIFY(failed);
            QVERIFY(!restored);
            QVERIFY2(why.contains(".ua.bin could not be put in place (" + QString::fromLocal8Bit(std::strerror(EIO))),
                     qPrintable(why));
            QCOMPARE(withoutRecord(userFolder()), before);
            return;
        }
        QVERIFY2(restored, qPrintable(why));
        QCOMPARE(put, QStringList({kToday, ".ua.bin"}));
        QCOMPARE(read(userFolder() + "/.ua.bin"), read(backupFolder() + "/ua.bin"));
        QVERIFY(read(userFolder() + "/" + kToday).startsWith(read(backupFolder() + "/" + kToday.mid(1))));
        // Nothing beside the stores: no staging folder, no second name.
        QStringList names = before.keys() + (dayPresent ? QStringList() : QStringList{kToday});
        names.sort();
        QCOMPARE(everything(userFolder()).keys(), names);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(userFolder() + "/.ua.bin").constData(), &st) == 0);
        QCOMPARE(int(st.st_nlink), 1);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    // A restore killed at any rename leaves a folder that the next start puts back as
    // it was: every store the old one, nothing of the staging left.
    void aKilledRestoreIsPutBackAtTheNextStart_data()
    {
        QTest::addColumn<bool>("flags");
        QTest::addColumn<bool>("entryAfter");
        QTest::newRow("rename flags taken") << true << false;
        QTest::newRow("rename flags refused") << false << false;
        QTest::newRow("rename flags taken, an entry written after the kill") << true << true;
        QTest::newRow("rename flags refused, an entry written after the kill") << false << true;
    }
    void aKilledRestoreIsPutBackAtTheNextStart()
    {
        QFETCH(bool, flags);
        QFETCH(bool, entryAfter);
        const QByteArray after = "10/12/26 14:07:00 - User: other window\nLogin\n\n";
        int kills = 0;
        for (int at = 1;; ++at) {
            init();
            {
                CUserAdmin store;
                QVERIFY(backUpTwoDays(store));
            }
            // Yesterday lost, the users file changed: all three are placed.
            QVERIFY(QFile::remove(userFolder() + "/" + kYesterday));
            QVERIFY(write(userFolder() + "/.ua.bin", file({Record{"solo", "S", "O", "", "", "1",
                                                                  QDateTime(QDate(2030, 1, 1), QTime(0, 0)),
                                                                  QDate(2030, 1, 1), 0x0001}})));
            QVERIFY(::chmod(QFile::encodeName(userFolder() + "/.ua.bin").constData(), 0600) == 0);
            CUserAdmin* store = new CUserAdmin;
            const QMap<QString, QByteArray> before = everything(userFolder());
            std::fflush(nullptr);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                int calls = 0;
                StoreSet::setRename([&](int fromDir, const char* from, int toDir, const char* to, unsigned f) {
                    if (++calls == at)
                        ::_exit(3);
                    if (f && !flags) {
                        errno = EINVAL;
                        return -1;
                    }
                    return f ? ::renameat2(fromDir, from, toDir, to, f) : ::renameat(fromDir, from, toDir, to);
                });
                ::_exit(store->Restore(backupFolder()) ? 0 : 1);
            }
            int status = 0;
            QVERIFY(::waitpid(child, &status, 0) == child);
            QVERIFY(WIFEXITED(status));
            delete store;
            if (WEXITSTATUS(status) != 3) {
                QCOMPARE(WEXITSTATUS(status), 0);
                break;
            }
            ++kills;
            QVERIFY(!QDir(userFolder()).entryList({".restore.*"}, QDir::Dirs | QDir::Hidden).isEmpty());
            // Another window appends to today's day, whichever file stands there: the
            // entry outlives the putting back. (Killed while the day was moved aside, the
            // day is away until the next start.)
            QMap<QString, QByteArray> expected = before;
            if (entryAfter && QFileInfo::exists(userFolder() + "/" + kToday)) {
                QFile day(userFolder() + "/" + kToday);
                QVERIFY(day.open(QIODevice::Append));
                QCOMPARE(day.write(after), qint64(after.size()));
                expected[kToday] += after;
            }
            // The next start.
            CUserAdmin next;
            QCOMPARE(everything(userFolder()), expected);
        }
        QVERIFY(kills >= 3);
    }

    // A restore that fails part way and cannot put back what it replaced says so, and
    // the next start puts it back.
    void aPutBackThatFailsIsFinishedAtTheNextStart()
    {
        auto* store = new CUserAdmin;
        QVERIFY(backUpTwoDays(*store));
        // Yesterday holds less than its copy: the restore replaces it.
        const QString yesterday = userFolder() + "/" + kYesterday;
        QVERIFY(QFile::resize(yesterday, QFileInfo(yesterday).size() / 2));
        const QMap<QString, QByteArray> before = everything(userFolder());
        StoreSet::setRename([&](int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
            // The users file is not placed, and nothing can be put back.
            if (!flags || qstrcmp(from, ".ua.bin") == 0) {
                errno = EIO;
                return -1;
            }
            return ::renameat2(fromDir, from, toDir, to, flags);
        });
        QString why;
        const bool restored = store->Restore(backupFolder(), nullptr, nullptr, &why);
        StoreSet::setRename({});
        delete store;
        QVERIFY(!restored);
        QVERIFY2(why.contains("could not all be put back: the program's next start puts them back"), qPrintable(why));
        QCOMPARE(read(yesterday), read(backupFolder() + "/" + kYesterday.mid(1)));
        CUserAdmin next;
        QCOMPARE(withoutRecord(userFolder()), before);
        QCOMPARE(QDir(userFolder()).entryList({".restore.*"}, QDir::Dirs | QDir::Hidden), QStringList());
    }

    // Folders of the staging's name that are not a killed restore's of this account's
    // own are left as they are; the program's own without a journal go.
    void leftoversNotOursAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("swept");
        QTest::newRow("ours, staged only") << "staged" << true;
        QTest::newRow("another account's") << "foreign" << false;
        QTest::newRow("open to others") << "open mode" << false;
        QTest::newRow("in use by a running restore") << "in use" << false;
        QTest::newRow("holding a link") << "link" << false;
        QTest::newRow("a journal not ours") << "damaged journal" << false;
        QTest::newRow("a near-miss name") << "near miss" << false;
    }
    void leftoversNotOursAreLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, swept);
        { CUserAdmin first; }
        const QString staging = userFolder() + (kind == "near miss" ? "/.restore.abc12" : "/.restore.abc123");
        QVERIFY(QDir().mkpath(staging));
        QVERIFY(::chmod(QFile::encodeName(staging).constData(), kind == "open mode" ? 0755 : 0700) == 0);
        QVERIFY(write(staging + "/.ua.bin", "staged users file"));
        int held = -1;
        if (kind == "foreign") {
            QVERIFY(::chown(QFile::encodeName(staging).constData(), 4242, 4242) == 0);
        } else if (kind == "in use") {
            held = ::open(QFile::encodeName(staging).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0);
        } else if (kind == "link") {
            QVERIFY(QFile::link(userFolder() + "/.ua.bin", staging + "/" + kToday));
        } else if (kind == "damaged journal") {
            QVERIFY(write(staging + "/#journal", "12 ../../outside\n"));
        }
        const QByteArray users = read(userFolder() + "/.ua.bin");
        const QMap<QString, QByteArray> inside = everything(staging);
        {
            CUserAdmin next;
        }
        if (held >= 0)
            ::close(held);
        QCOMPARE(QFileInfo::exists(staging), !swept);
        if (!swept)
            QCOMPARE(everything(staging), inside);
        QCOMPARE(read(userFolder() + "/.ua.bin"), users);
    }

    void fileSumsAndCheckFileForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("sum");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("signed bytes") << QByteArray("\x01\xff\x80", 3) << -128;
        QTest::newRow("text") << QByteArray("ab") << 195;
    }
    void fileSumsAndCheckFileForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, sum);
        const QString path = backupFolder() + "/f";
        QVERIFY(write(path, bytes));
        QCOMPARE(CUserAdmin::CalculateFileChecksum(path), sum);
        QCOMPARE(CUserAdmin::CalculateFileChecksum(path + "missing"), -1);
        QVERIFY(CUserAdmin::CreateChecksumFile(backupFolder() + "/check.txt", ~sum));
        QCOMPARE(read(backupFolder() + "/check.txt"), QByteArray::number(quint32(~sum), 16).toUpper());
        QCOMPARE(CUserAdmin::LoadChecksumFile(backupFolder() + "/check.txt"), ~sum);
    }
};

BRELVANA_TEST(TestUserBackup)
#include "tst_userbackup.moc"
