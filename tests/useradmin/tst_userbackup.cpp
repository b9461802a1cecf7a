#include "brelvanatest.h"
#include "storefile.h"
#include "clock.h"
#include "cuseradmin.h"
#include "inputfile.h"
#include "memorypeak.h"
#include "refusedwrites.h"
#include "usersfixture.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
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
        QCOMPARE(everything(userFolder()), kept);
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
        QCOMPARE(everything(userFolder()), before);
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
        QCOMPARE(everything(userFolder()), before);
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
        Clock::pin(kNow.addDays(-1));
        store.AddMessageInAuditTrail("Login");
        Clock::pin(kNow);
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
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
        QCOMPARE(everything(userFolder()), before);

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
        QCOMPARE(everything(userFolder()), before);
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
        QCOMPARE(store.ReadAudit(kNow.date()), now);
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
