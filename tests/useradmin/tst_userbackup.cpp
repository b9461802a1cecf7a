#include "brelvanatest.h"
#include "clock.h"
#include "cuseradmin.h"
#include "usersfixture.h"

#include <QDir>
#include <QFile>

using namespace usersfixture;

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString backupFolder() { return testkit::root() + "/backup"; }

QMap<QString, QByteArray> folderBytes(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        out.insert(n, read(folder + "/" + n));
    return out;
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

        const QMap<QString, QByteArray> kept = folderBytes(userFolder());
        QVERIFY(QFile::remove(userFolder() + "/.ua.bin"));
        QVERIFY(QFile::remove(userFolder() + "/.QuelvoManagerAudit-261210.txt"));
        QVERIFY(store.Restore(backupFolder()));
        QCOMPARE(folderBytes(userFolder()), kept);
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
        const QMap<QString, QByteArray> before = folderBytes(userFolder());
        QVERIFY(!store.CheckRestoreIntegrity(backupFolder()));
        QVERIFY(!store.Restore(backupFolder()));
        QCOMPARE(folderBytes(userFolder()), before);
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
        const QMap<QString, QByteArray> before = folderBytes(userFolder());
        QVERIFY(store.CheckRestoreIntegrity(backupFolder()));
        QVERIFY(!store.Restore(backupFolder()));
        QCOMPARE(folderBytes(userFolder()), before);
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
