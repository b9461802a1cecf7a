#include "backupfixture.h"
#include "auditentry.h"
#include "auditspool.h"
#include "audittext.h"
#include "inputfile.h"
#include "memorypeak.h"
#include "namehistory.h"
#include "passwordhash.h"
#include "pathwalk.h"
#include "plantedfiles.h"
#include "refusedwrites.h"
#include "savefailure.h"
#include "storefile.h"
#include "storelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace backupfixture;

namespace {
constexpr qint64 MiB = 1024 * 1024;

// A file of that length holding no disk block.
bool sparse(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(size);
}

// The SHA-256 of a file, read in parts.
QByteArray sha256OfFile(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result().toHex() : QByteArray();
}
}  // namespace

// Backup and restore of the user folder: the check file, what a restore takes and
// what it refuses before anything changes, and no audit entry lost by a restore. How a
// restore places its files and puts them back when cut short is TestRestorePutBack's.
class TestUserBackup : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshFolders(); }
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

        QMap<QString, QByteArray> kept = everything(userFolder());
        QVERIFY(QFile::remove(userFolder() + "/.ua.bin"));
        QVERIFY(QFile::remove(userFolder() + "/.QuelvoManagerAudit-261210.txt"));
        QVERIFY(store.Restore(backupFolder()));
        // The day made anew says first that it was restored, and from where.
        kept[kToday].prepend(restoredMark(backupFolder()));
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
        QTest::newRow("a day copy padded with zeros to the day's bound") << "day at bound";
        QTest::newRow("a day copy padded with zeros past the day's bound") << "day past bound";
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
                QVERIFY(sparse(b + QString("/QuelvoManagerAudit-2612%1.txt").arg(day, 2, 10, QChar('0')), 250 * MiB));
            named = CUserAdmin::tr("The files of %1 hold more than a user folder can: nothing was restored.").arg(b);
        } else if (plant == "link" || plant == "check link") {
            const QString name = plant == "link" ? "/ua.bin" : "/check.txt";
            QVERIFY(QFile::rename(b + name, outside + name));
            QVERIFY(QFile::link(outside + name, b + name));
            named = b + name + " is a link";
        } else if (plant == "day at bound" || plant == "day past bound") {
            // Zeros added to a day the user folder lacks: the check file still matches, so
            // only what the zeros are refuses them, whatever the size (a day of any size is
            // taken).
            const QString day = b + "/QuelvoManagerAudit-261209.txt";
            QVERIFY(QFile::rename(b + "/QuelvoManagerAudit-261210.txt", day));
            const qint64 before = QFileInfo(day).size();
            QVERIFY(QFile::resize(day, StoreFile::bound(StoreFile::AuditDay) + (plant == "day at bound" ? 0 : 100)));
            named = day + " holds what no entry of the program holds, from byte " + QString::number(before)
                + " on: a line longer than any entry's";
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
        // Zeros added to a day keep the check file's sum: only what they are refuses them.
        QCOMPARE(store.CheckRestoreIntegrity(b), plant == "day at bound" || plant == "day past bound");
        QByteArray record;
        QCOMPARE(withoutRecord(userFolder(), &record), before);
        QVERIFY2(record.contains("Restore from " + b.toUtf8() + " refused: "), record.constData());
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

    // Whatever a restore comes to, it is on the record at the end of today's trail: an
    // entry of intent before anything changes and the outcome after (a refusal alone where
    // nothing was to change), each naming every file put in place with its size and
    // SHA-256 and what it changes (each entry the trail gains, each account added, removed
    // or changed), what was kept and why, or why nothing was done.
    void theRecordSaysWhatTheRestoreDid_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a lost day is created whole") << "lost day";
        QTest::newRow("a lost day is created from an empty copy") << "empty lost day";
        QTest::newRow("an entry added to today's copy") << "added entry";
        QTest::newRow("a day that grew since is kept") << "grown day";
        QTest::newRow("a copy of the same length that differs is kept") << "altered copy";
        QTest::newRow("a users file with an extra administrator") << "extra administrator";
        QTest::newRow("a users file with a password replaced and a right taken") << "changed account";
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
        const QString viewer = "viewer";
        if (change == "changed account") {
            // A viewer stored before the backup: the backup's copy changes that account.
            QVERIFY(write(userFolder() + "/.ua.bin",
                          file({Record{"admin", "", "", "", "", "0", QDateTime(QDate(2030, 1, 1), QTime(0, 0)), QDate(), 0xC001},
                                Record{viewer, "Vi", "Ewer", PasswordHash::make("Before1", 1000), "", "1",
                                       QDateTime(QDate(2030, 1, 1), QTime(0, 0)), QDate(2030, 1, 1), 0x800A}})));
        }
        QVERIFY(store.Backup(backupFolder()));
        const QString b = backupFolder();
        QByteArray users = read(b + "/ua.bin");
        QByteArray today = read(b + "/" + kToday.mid(1));
        const QByteArray made = entry("10/12/26 14:06:00", "Test carol", "Configure: D0000077");
        QStringList expected;
        QString usersChange = "no account changed";
        QByteArray lostDay;
        if (change == "lost day") {
            QVERIFY(QFile::remove(userFolder() + "/" + kYesterday));
            lostDay = read(b + "/" + kYesterday.mid(1));
            expected << QString("%1 created from its copy (%2 bytes, 2 entries, SHA-256 %3), after a first entry that "
                                "says it was restored: \"09/12/26 14:05:09 - User: \", \"09/12/26 14:05:09 - User: \"")
                            .arg(kYesterday)
                            .arg(lostDay.size())
                            .arg(sha256(lostDay));
        } else if (change == "empty lost day") {
            // The day made holds the entry that says it was restored, and nothing else.
            QVERIFY(QFile::remove(userFolder() + "/" + kYesterday));
            QVERIFY(write(b + "/" + kYesterday.mid(1), QByteArray()));
            QVERIFY(recheck(b));
            expected << QString("%1 created from its copy (0 bytes, 0 entries, SHA-256 %2), after a first entry that "
                                "says it was restored: ")
                            .arg(kYesterday)
                            .arg(sha256(QByteArray()));
        } else if (change == "added entry") {
            const QByteArray copy = today + made;
            QVERIFY(write(b + "/" + kToday.mid(1), copy));
            QVERIFY(recheck(b));
            expected << QString("%1 extended from its copy (%2 bytes, SHA-256 %3) by 1 entries, after an entry that "
                                "says they were restored: \"10/12/26 14:06:00 - User: Test carol\"")
                            .arg(kToday)
                            .arg(copy.size())
                            .arg(sha256(copy));
            // The day as it was, the entry that says so, then what the copy adds.
            today += extendedMark(b) + made;
        } else if (change == "grown day") {
            store.AddMessageInAuditTrail(kAfterBackup);
            const qint64 more = QFileInfo(userFolder() + "/" + kToday).size() - today.size();
            expected << kToday + QString(" kept as it is: it holds more than its copy (%1 bytes more)").arg(more);
        } else if (change == "altered copy") {
            // The same length, one letter of the message changed: never "more than its copy".
            const int at = today.indexOf("Login");
            today[at] = 'l';
            QVERIFY(write(b + "/" + kToday.mid(1), today));
            QVERIFY(recheck(b));
            expected << kToday
                    + QString(" kept as it is: it differs from its copy from byte %1 on (it holds %2 bytes, its copy %2)")
                          .arg(at)
                          .arg(today.size());
        } else if (change == "extra administrator") {
            QList<userAdminStruct> active, disabled;
            QVERIFY(CUserAdmin::ParseUsersFile(users, &active, &disabled));
            userAdminStruct eve = active.first();
            eve.userName = "eve";
            eve.employeeNumber = "7";
            active.append(eve);
            users = CUserAdmin::UsersFileBytes(active, disabled);
            QVERIFY(write(b + "/ua.bin", users));
            QVERIFY(recheck(b));
            usersChange = "account added: eve (administrator, active)";
        } else if (change == "changed account") {
            QList<userAdminStruct> active, disabled;
            QVERIFY(CUserAdmin::ParseUsersFile(users, &active, &disabled));
            active[1].password = PasswordHash::make("Other1a", 1000);
            active[1].flags = qint16(0x8002);
            users = CUserAdmin::UsersFileBytes(active, disabled);
            QVERIFY(write(b + "/ua.bin", users));
            QVERIFY(recheck(b));
            usersChange = "account changed: viewer (password replaced, rights viewer, configure, active -> viewer, "
                          "active)";
        } else {
            QByteArray bytes = read(b + "/ua.bin");
            bytes[3] = char(bytes.at(3) + 1);
            QVERIFY(write(b + "/ua.bin", bytes));
            expected << "Restore from " + b + " refused: The files of " + b + " do not match its check file";
        }
        if (change != "changed") {
            QList<userAdminStruct> active, disabled;
            QVERIFY(CUserAdmin::ParseUsersFile(users, &active, &disabled));
            expected << QString(".ua.bin replaced: %1 bytes, %2 accounts, SHA-256 %3; %4")
                            .arg(users.size())
                            .arg(active.size() + disabled.size())
                            .arg(sha256(users), usersChange);
        }
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        const bool restored = store.Restore(b, nullptr, nullptr, &why);
        QVERIFY2(restored == (change != "changed"), qPrintable(why));
        QByteArray record;
        const QMap<QString, QByteArray> after = withoutRecord(userFolder(), &record);
        // Entries of the user logged in (nobody here): the intent, then the outcome; a
        // refusal alone.
        const QByteArray header = "10/12/26 14:05:09 - User: \nRestore from " + b.toUtf8();
        QVERIFY2(record.startsWith(header + (restored ? " begins: " : " refused: ")), record.constData());
        QCOMPARE(record.count("\n\n"), restored ? 2 : 1);
        if (restored)
            QVERIFY2(record.contains("\n\n" + header + ": "), record.constData());
        for (const QString& part : expected)
            QCOMPARE(record.count(part.toUtf8()), restored && !part.startsWith("Restore from") ? 2 : 1);
        if (change == "added entry")
            QCOMPARE(after.value(kToday), today);
        if (change.endsWith("lost day"))
            QCOMPARE(after.value(kYesterday), restoredMark(b) + lostDay);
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
        QCOMPARE(testkit::refusalOf(day), StartFolders::usersFileMissing(day));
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

    // A backup and a restore through another account's folder (0755), whose own link "out"
    // leads to the backup folder: refused where that account could have put its folder
    // there (a folder its group writes holds it), the earlier backup and the user folder
    // left as they were; taken where only root could have (a service account's folder in
    // a folder only root writes).
    void aBackupThroughAnotherAccountsFolderIsTrustedOnlyAsItsWay_data()
    {
        QTest::addColumn<int>("holderMode");
        QTest::addColumn<bool>("followed");
        QTest::newRow("held by a folder its group writes") << 0770 << false;
        QTest::newRow("held by a folder only root writes") << 0755 << true;
    }
    void aBackupThroughAnotherAccountsFolderIsTrustedOnlyAsItsWay()
    {
        QFETCH(int, holderMode);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("another account's folder needs root to be made");
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        const QString holder = testkit::root() + "/holder", theirs = holder + "/theirs", way = theirs + "/out";
        QDir(holder).removeRecursively();
        QVERIFY(QDir().mkpath(theirs));
        const uid_t other = 4242;
        QVERIFY(::chown(QFile::encodeName(theirs).constData(), other, other) == 0
                && ::chmod(QFile::encodeName(theirs).constData(), 0755) == 0);
        QVERIFY(::symlink(QFile::encodeName(backupFolder()).constData(), QFile::encodeName(way).constData()) == 0
                && ::lchown(QFile::encodeName(way).constData(), other, other) == 0);
        QVERIFY(::chown(QFile::encodeName(holder).constData(), 0, 4250) == 0
                && ::chmod(QFile::encodeName(holder).constData(), mode_t(holderMode)) == 0);
        store.AddMessageInAuditTrail(kAfterBackup);
        const QMap<QString, QByteArray> backedUp = everything(backupFolder());
        const QMap<QString, QByteArray> before = everything(userFolder());
        QCOMPARE(store.Backup(way), followed);
        QCOMPARE(everything(backupFolder()) == backedUp, !followed);
        QString why;
        QCOMPARE(store.Restore(way, nullptr, nullptr, &why), followed);
        if (followed)
            return;
        QVERIFY2(why.contains(InputFile::foreignLink(way, way, PathWalk::Rule::UnsafeWay, theirs)), qPrintable(why));
        QCOMPARE(withoutRecord(userFolder()), before);
    }

    // What a restore adds to a day, or the day it creates, is taken only as whole entries
    // as the program writes them, each one: anything else in a backup whose check file
    // was made again refuses the restore, says what and from which byte, and leaves the
    // folder as it was. What is taken is named in the record, each entry.
    void whatARestoreAddsIsWholeEntries_data()
    {
        QTest::addColumn<QString>("day");  // "today" (its copy extends it) or "lost" (created)
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<QString>("fault");  // empty: taken
        QTest::addColumn<int>("at");         // where in the added bytes the fault is
        const QByteArray a = entry("10/12/26 14:06:00", "Mallory Other", "Configure: D0000001");
        const QByteArray b = entry("10/12/26 14:06:01", "Mallory Other", "Configure: D0000002");
        const QByteArray c = entry("10/12/26 14:06:02", "Mallory Other", "Configure: D0000003");
        const QString header = "a line that is no entry's header";
        const QByteArray second = "10/12/26 14:06:01 - User: Mallory Other\n";
        for (const char* day : {"today", "lost"}) {
            QTest::addRow("%s: three whole entries", day) << day << a + b + c << QString() << 0;
            QTest::addRow("%s: a tail after a blank line", day) << day << "\n" + a + b + c << header << 0;
            QTest::addRow("%s: a line of one space ends an entry", day)
                << day << a.chopped(1) + " \n" + b + c << "an entry not ended by an empty line" << a.size() - 1;
            QTest::addRow("%s: CR LF line ends", day) << day << QByteArray(a + b + c).replace("\n", "\r\n") << header << 0;
            QTest::addRow("%s: a header with a no-break space", day)
                << day << a + entry("10/12/26\u00a014:06:01", "Mallory Other", "Configure: D0000002") << header << a.size();
            QTest::addRow("%s: no header", day) << day << a + "Configure: D0000002\n\n" << header << a.size();
            QTest::addRow("%s: a direction mark in a message", day)
                << day << a + entry("10/12/26 14:06:01", "Mallory Other", "Configure: \u202e2000000D")
                << "a message with characters that no entry holds" << a.size() + second.size();
            QTest::addRow("%s: a message that reads as a header", day)
                << day << a + second + second + "\n" << "a message that reads as an entry's header"
                << a.size() + second.size();
            QTest::addRow("%s: the last entry cut short", day) << day << a + b.left(20) << "an entry that is not whole"
                                                               << a.size();
            QTest::addRow("%s: the last entry without its empty line", day)
                << day << a + b.chopped(1) << "an entry that is not whole" << a.size() + b.size() - 1;
            QTest::addRow("%s: a header line alone at the end", day)
                << day << a + second << "an entry that is not whole" << a.size() + second.size();
        }
    }
    void whatARestoreAddsIsWholeEntries()
    {
        QFETCH(QString, day);
        QFETCH(QByteArray, added);
        QFETCH(QString, fault);
        QFETCH(int, at);
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        const QString name = day == "today" ? kToday : kYesterday;
        const QString copy = backupFolder() + "/" + name.mid(1);
        const QByteArray original = read(copy);
        QVERIFY(write(copy, original + added));
        QVERIFY(recheck(backupFolder()));
        if (day == "lost")
            QVERIFY(QFile::remove(userFolder() + "/" + name));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        QStringList put;
        const bool restored = store.Restore(backupFolder(), &put, nullptr, &why);
        QByteArray record;
        const QMap<QString, QByteArray> after = withoutRecord(userFolder(), &record);
        if (!fault.isEmpty()) {
            QVERIFY(!restored);
            const QString expected = copy + " holds what no entry of the program holds, from byte "
                + QString::number(original.size() + at) + " on: " + fault + ": nothing was restored.";
            QCOMPARE(why, expected);
            QCOMPARE(after, before);
            QCOMPARE(record, entry("10/12/26 14:05:09", "", "Restore from " + backupFolder() + " refused: " + why));
            return;
        }
        QVERIFY2(restored, qPrintable(why));
        QVERIFY(put.contains(name));
        QCOMPARE(after.value(name), day == "lost" ? restoredMark(backupFolder()) + original + added
                                                  : original + extendedMark(backupFolder()) + added);
        // Each entry taken is named, in the entry of intent and in the outcome.
        const QByteArray named = "\"10/12/26 14:06:00 - User: Mallory Other\", \"10/12/26 14:06:01 - User: Mallory "
                                 "Other\", \"10/12/26 14:06:02 - User: Mallory Other\"";
        QCOMPARE(record.count(named), 2);
    }

    // Each copy is checked as the store it replaces: the users file within its own bound,
    // parsed whole with nothing after its last record, and holding an administrator the
    // login would take; otherwise nothing changes and the refusal is on the record. One
    // taken is read as the next start reads it.
    void aUsersFileIsCheckedAsTheStoreItReplaces_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("at its bound") << "at bound" << true;
        QTest::newRow("one byte past its bound") << "past bound" << false;
        QTest::newRow("padded after its records") << "padded" << false;
        QTest::newRow("without an administrator") << "no administrator" << false;
        QTest::newRow("no user at all (14 zero bytes)") << "zeros" << false;
        QTest::newRow("its administrator inactive") << "inactive" << false;
        QTest::newRow("its administrator expired") << "expired" << false;
    }
    void aUsersFileIsCheckedAsTheStoreItReplaces()
    {
        QFETCH(QString, kind);
        QFETCH(bool, taken);
        const QDateTime later(QDate(2030, 1, 1), QTime(0, 0));
        Record admin{"admin", "", "", "", "", "0", later, QDate(2030, 1, 1), 0xC001};
        Record viewer{"viewer", "Vi", "Ewer", "", "", "1", later, QDate(2030, 1, 1), 0x8002};
        QByteArray users;
        const qint64 bound = StoreFile::bound(StoreFile::UsersFile);
        if (kind == "at bound" || kind == "past bound") {
            // A long first name fills the file to its bound exactly.
            viewer.firstName = "";
            const qint64 base = file({admin, viewer}).size();
            viewer.firstName = QString(int((bound - base) / 2), 'x');
            users = file({admin, viewer});
            QCOMPARE(qint64(users.size()), bound);
            if (kind == "past bound")
                users.append('\0');
        } else if (kind == "padded") {
            users = file({admin, viewer}) + QByteArray(1000, '\0');
        } else if (kind == "no administrator") {
            users = file({viewer});
        } else if (kind == "zeros") {
            users = QByteArray(14, '\0');
        } else if (kind == "inactive") {
            admin.flags = 0x4001;
            users = file({admin, viewer});
        } else {
            admin.expiry = kNow.addSecs(-1);
            users = file({admin, viewer});
        }
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        const QString copy = backupFolder() + "/ua.bin";
        QVERIFY(write(copy, users));
        QVERIFY(recheck(backupFolder()));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        const bool restored = store.Restore(backupFolder(), nullptr, nullptr, &why);
        QByteArray record;
        const QMap<QString, QByteArray> after = withoutRecord(userFolder(), &record);
        if (!taken) {
            QVERIFY(!restored);
            const QString expected = kind == "past bound" ? InputFile::tooLarge(copy)
                : kind == "padded" ? copy + " is refused as a users file, 1000 bytes follow its last record: nothing was "
                                            "restored."
                // No record an active administrator, whatever the time: the file's own rule.
                : kind == "no administrator" || kind == "inactive"
                    ? copy + " is refused as a users file, no active user has the administrator's right: nothing was "
                             "restored."
                                                          : copy + " holds no active administrator who could log in: "
                                                                   "nothing was restored.";
            QCOMPARE(why, expected);
            QCOMPARE(after, before);
            QCOMPARE(record, entry("10/12/26 14:05:09", "", "Restore from " + backupFolder() + " refused: " + why));
            return;
        }
        QVERIFY2(restored, qPrintable(why));
        QCOMPARE(after.value(".ua.bin"), users);
        // The next start reads it whole, within its bound, and keeps its users.
        CUserAdmin next;
        QVERIFY(next.unreadableFile.isEmpty());
        QCOMPARE(next.activeUsers.size(), 2);
        QCOMPARE(next.activeUsers.at(1).firstName.size(), viewer.firstName.size());
    }

    // What a start takes a restore takes: a users file whose accounts break a rule the
    // user tab keeps (a name that reads as another user's, a removed one's too, a name
    // given to another account before, a name with a character that shows as nothing) is
    // put in place, the rule named in the restore's record and at each administrator's
    // login. Two active accounts of one user name leave nobody who could mend it: the
    // restore is refused with the reason on the record, and the folder keeps every byte.
    void aUsersFileBreakingTheAccountRulesIsRestoredAsAStartTakesIt_data()
    {
        const QDateTime later(QDate(2030, 1, 1), QTime(0, 0));
        const Record admin{"admin", "", "", "", "", "0", later, QDate(2030, 1, 1), 0xC001};
        const Record bob{"bob", "Bob", "Brown", PasswordHash::make("Bob99pass"), "", "1", later, QDate(2030, 1, 1), 0x8002};
        const Record carol{"carol", "Carol", "Jones", "", "", "2", later, QDate(2030, 1, 1), 0x8002};
        auto with = [](Record r, const QString& name, const QString& first, const QString& last, quint16 flags) {
            r.userName = name;
            r.firstName = first;
            r.lastName = last;
            r.flags = flags;
            return r;
        };
        // A name given before: no user name, the name, the user who had it.
        const Record former{"", "Carol Jones", "carol", "", "", "", QDateTime(), QDate(), 0x2000};
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("inPlace");  // the users file the folder holds; empty: a first start's
        QTest::newRow("a second bob first, with the administrator's right")
            << file({with(bob, "bob", "Bob", "Brown", 0x8001), admin, bob, carol})
            << "the user name bob is held by two accounts" << QByteArray();
        QTest::newRow("an extra admin")
            << file({admin, bob, carol, with(admin, "admin", "", "", 0xC001)})
            << "the user name admin is held by two accounts" << QByteArray();
        QTest::newRow("Admin") << file({admin, bob, carol, with(bob, "Admin", "", "", 0x8002)})
                               << "the name Admin of the user Admin reads as the name admin of the user admin" << QByteArray();
        QTest::newRow("\u0430dmin in Cyrillic")
            << file({admin, bob, carol, with(bob, "\u0430dmin", "", "", 0x8002)})
            << "the name \u0430dmin of the user \u0430dmin reads as the name admin of the user admin" << QByteArray();
        QTest::newRow("another's full name") << file({admin, bob, carol, with(bob, "dave", "Carol", "Jones", 0x8002)})
                                             << "the name Carol Jones of the user dave reads as the name Carol Jones of "
                                                "the user carol" << QByteArray();
        QTest::newRow("a removed user's user name in capitals")
            << file({admin, bob, carol, with(bob, "old", "", "", 0xA002), with(bob, "OLD", "", "", 0x8002)})
            << "the name old of the user old reads as the name OLD of the user OLD" << QByteArray();
        QTest::newRow("a full name given to another before")
            << file({former, admin, bob, with(carol, "carol", "Caroline", "Jones", 0x8002),
                     with(bob, "dave", "Carol", "Jones", 0x8002)})
            << "the name Carol Jones of the user dave was given to the user carol before" << QByteArray();
        QTest::newRow("a full name the file in place gave to another before")
            << file({admin, with(bob, "dave", "Carol", "Jones", 0x8002)})
            << "the name Carol Jones of the user dave was given to the user carol before"
            << file({former, admin, with(carol, "carol", "Caroline", "Jones", 0x8002)});
        QTest::newRow("Arnie where amie is")
            << file({admin, bob, carol, with(bob, "amie", "", "", 0x8002), with(bob, "Arnie", "", "", 0x8002)})
            << "the name Arnie of the user Arnie reads as the name amie of the user amie" << QByteArray();
        for (const uint c : {0x034Fu, 0xFE0Fu, 0x3164u, 0x115Fu, 0xFFA0u, 0x2800u}) {
            const QString name = "bob" + QString::fromUcs4(&c, 1);
            const QString code = QString::number(c, 16).toUpper().rightJustified(4, '0');
            QTest::newRow(qPrintable("bob and U+" + code))
                << file({admin, bob, carol, with(bob, name, "", "", 0x8002)})
                << "the name " + CUserAdmin::AuditSafe(name) + " of the user " + CUserAdmin::AuditSafe(name) +
                       " holds a character that does not show (U+" + code + ")"
                << QByteArray();
        }
    }
    void aUsersFileBreakingTheAccountRulesIsRestoredAsAStartTakesIt()
    {
        QFETCH(QByteArray, users);
        QFETCH(QString, reason);
        QFETCH(QByteArray, inPlace);
        const bool refused = reason.endsWith("is held by two accounts");
        if (!inPlace.isEmpty()) {
            QVERIFY(QDir().mkpath(userFolder()));
            QVERIFY(write(userFolder() + "/.ua.bin", inPlace));
        }
        CUserAdmin store;
        const int accounts = store.activeUsers.size();
        QVERIFY(store.unreadableFile.isEmpty());
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        const QString copy = backupFolder() + "/ua.bin";
        QVERIFY(write(copy, users));
        QVERIFY(recheck(backupFolder()));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        const bool restored = store.Restore(backupFolder(), nullptr, nullptr, &why);
        QByteArray record;
        if (!refused) {
            QVERIFY2(restored, qPrintable(why));
            withoutRecord(userFolder(), &record);
            QVERIFY2(record.contains((".ua.bin holds accounts that break the rules of this version, said to the "
                                      "administrator at each login: " + CUserAdmin::AuditSafe(reason)).toUtf8()),
                     record.constData());
            // The next start takes it as it took the file the backup was made of, and says the rule.
            CUserAdmin next;
            QVERIFY2(next.unreadableFile.isEmpty(), qPrintable(next.unreadableWhy));
            QVERIFY2(next.BreaksText().contains(reason), qPrintable(next.BreaksText()));
            return;
        }
        QVERIFY(!restored);
        QCOMPARE(why, copy + " is refused as a users file, " + reason + ": nothing was restored.");
        QCOMPARE(withoutRecord(userFolder(), &record), before);
        QCOMPARE(record, entry("10/12/26 14:05:09", "", "Restore from " + backupFolder() + " refused: " + why));
        // Nothing was taken: the accounts are those of the folder.
        QCOMPARE(store.activeUsers.size(), accounts);
        QCOMPARE(CUserAdmin().activeUsers.size(), accounts);
    }

    // A day a restore extends holds, before the entries its copy adds, an entry that says
    // so, today and a past day alike; the record names every entry added, however long
    // their headers are together.
    void anExtendedDayIsMarkedAndEveryEntryNamed_data()
    {
        QTest::addColumn<QString>("day");
        QTest::newRow("today extended") << kToday;
        QTest::newRow("a past day extended") << kYesterday;
    }
    void anExtendedDayIsMarkedAndEveryEntryNamed()
    {
        QFETCH(QString, day);
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        const QString copy = backupFolder() + "/" + day.mid(1);
        const QByteArray original = read(copy);
        // 300 entries of headers of 90 characters: 27,000 characters together.
        const QString who = "Mallory " + QString(56, 'o');
        QByteArray added;
        QList<QByteArray> named;
        for (int i = 0; i < 300; ++i) {
            const QString time = (day == kToday ? "10/12/26 " : "09/12/26 ") + QTime(15, 0).addSecs(i).toString("hh:mm:ss");
            added += entry(time, who, "Configure: D" + QString::number(i));
            named << "\"" + time.toUtf8() + " - User: " + who.toUtf8() + "\"";
        }
        QVERIFY(write(copy, original + added));
        QVERIFY(recheck(backupFolder()));
        QString why;
        QVERIFY2(store.Restore(backupFolder(), nullptr, nullptr, &why), qPrintable(why));
        QByteArray record;
        const QMap<QString, QByteArray> after = withoutRecord(userFolder(), &record);
        QCOMPARE(after.value(day), original + extendedMark(backupFolder()) + added);
        QVERIFY2(record.contains(QString("%1 extended from its copy (%2 bytes, SHA-256 %3) by 300 entries, after an "
                                         "entry that says they were restored: ")
                                     .arg(day)
                                     .arg(original.size() + added.size())
                                     .arg(sha256(original + added))
                                     .toUtf8()),
                 record.constData());
        // Each in the entry of intent and in the outcome, in order.
        QCOMPARE(record.count(named.join(", ")), 2);
    }

    // An entry whose header alone fills more than one entry of the record can hold
    // cannot be named: the restore is refused before anything changes, and the refusal
    // names its way out (restoring in parts).
    void aRecordThatCannotBeSaidIsRefusedBeforeAnythingChanges_data()
    {
        QTest::addColumn<QString>("day");
        QTest::newRow("today extended") << kToday;
        QTest::newRow("a lost day created") << kYesterday;
    }
    void aRecordThatCannotBeSaidIsRefusedBeforeAnythingChanges()
    {
        QFETCH(QString, day);
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        const QString copy = backupFolder() + "/" + day.mid(1);
        // A header line as long as an entry's line may be: the reader takes it, no entry
        // of the record can quote it.
        const QString time = day == kToday ? "10/12/26 15:00:00" : "09/12/26 15:00:00";
        const QString head = time + " - User: ";
        const QString who(AuditEntry::Reader::kLineBound - head.size(), 'o');
        QVERIFY(write(copy, read(copy) + entry(time, who, "Configure: D1")));
        QVERIFY(recheck(backupFolder()));
        if (day == kYesterday)
            QVERIFY(QFile::remove(userFolder() + "/" + day));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        QStringList put;
        QVERIFY(!store.Restore(backupFolder(), &put, nullptr, &why));
        QCOMPARE(why, "The restore from " + backupFolder() +
                          " would change more than one entry of the audit trail can name: restore it in parts. "
                          "Nothing was restored.");
        QVERIFY(put.isEmpty());
        QByteArray record;
        QCOMPARE(withoutRecord(userFolder(), &record), before);
        QCOMPARE(record, entry("10/12/26 14:05:09", "", "Restore from " + backupFolder() + " refused: " + why));
        QVERIFY(AuditSpool::isEmpty());
    }

    // A day at, and past, the bound a day is read whole within is backed up and
    // restored all the same, in parts: the copy holds it byte for byte, the day made
    // anew holds it after its first entry, and neither takes the memory of a day.
    void aDayAtAndPastTheBoundIsBackedUpAndRestored_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("at the bound") << StoreFile::bound(StoreFile::AuditDay);
        QTest::newRow("past the bound") << StoreFile::bound(StoreFile::AuditDay) + 3 * MiB + 2;
    }
    void aDayAtAndPastTheBoundIsBackedUpAndRestored()
    {
        QFETCH(qint64, size);
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        // Yesterday's day of whole entries, the last one as long as it takes to end at size.
        const QByteArray one = entry("09/12/26 10:00:00", "Test carol",
                                     "Save file: /home/carol/recordings/" + QString(960, 'r') + ".vtd");
        const QString day = userFolder() + "/" + kYesterday;
        {
            QFile f(day);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray block;
            while (block.size() < int(MiB))
                block += one;
            const QByteArray head = "09/12/26 10:00:01 - User: Test carol\nMessage: ";
            qint64 written = 0;
            while (written + block.size() + 2 * one.size() + head.size() < size)
                written += f.write(block);
            while (written + 2 * one.size() + head.size() < size)
                written += f.write(one);
            written += f.write(head + QByteArray(int(size - written - head.size() - 2), 'z') + "\n\n");
            QCOMPARE(written, size);
        }
        QVERIFY(::chmod(QFile::encodeName(day).constData(), 0600) == 0);
        QCOMPARE(QFileInfo(day).size(), size);
        const QByteArray digest = sha256OfFile(day);
        {
            const testkit::MemoryPeak peak;
            QString failed;
            QVERIFY2(store.Backup(backupFolder(), &failed), qPrintable(failed));
            QVERIFY2(peak.growth() < 32 * MiB, qPrintable(peak.describe()));
        }
        const QString copy = backupFolder() + "/" + kYesterday.mid(1);
        QCOMPARE(QFileInfo(copy).size(), size);
        QCOMPARE(sha256OfFile(copy), digest);
        QVERIFY(QFile::remove(day));
        {
            const testkit::MemoryPeak peak;
            QString why;
            QStringList put;
            QVERIFY2(store.Restore(backupFolder(), &put, nullptr, &why), qPrintable(why));
            QVERIFY2(peak.growth() < 32 * MiB, qPrintable(peak.describe()));
            QVERIFY(put.contains(kYesterday));
        }
        const QByteArray mark = restoredMark(backupFolder());
        QCOMPARE(QFileInfo(day).size(), mark.size() + size);
        QFile restored(day);
        QVERIFY(restored.open(QIODevice::ReadOnly));
        QCOMPARE(restored.read(mark.size()), mark);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QVERIFY(hash.addData(&restored));
        QCOMPARE(hash.result().toHex(), digest);
        // Past the bound a day is read whole within, the program reads its last part, as
        // the view shows it.
        const QString text = store.ReadAudit(kNow.date().addDays(-1));
        QVERIFY2(text.startsWith(AuditText::notShown(0).left(11)), qPrintable(text.left(200)));
        QVERIFY2(text.endsWith("zzzz\n\n"), qPrintable(text.right(200)));
    }

    // A backup that fails part way leaves the folder it writes into as it was: an earlier
    // backup there stays whole (its check file still matching), no copy of this one stands
    // beside it, and the file that failed is named.
    void aFailedBackupLeavesNothingHalfMade_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the disk fills while a copy is written") << "disk full";
        QTest::newRow("a folder has the name of a copy") << "folder";
        QTest::newRow("a FIFO has the name of the check file") << "fifo";
    }
    void aFailedBackupLeavesNothingHalfMade()
    {
        QFETCH(QString, fault);
        CUserAdmin store;
        QVERIFY(backUpTwoDays(store));
        // Entries since the backup (today's copy changes), and a day larger than the room
        // the full disk leaves, copied after the days before it.
        store.AddMessageInAuditTrail(kAfterBackup);
        Clock::pin(kNow.addDays(1));
        for (int i = 0; i < 100; ++i)
            store.AddMessageInAuditTrail(QString("Save file: /home/carol/recordings/%1.vtd").arg(i));
        Clock::pin(kNow);
        const QString b = backupFolder();
        const QString newDay = b + "/QuelvoManagerAudit-261211.txt";
        QString blocked = newDay;
        if (fault == "folder") {
            QVERIFY(QDir().mkdir(blocked));
        } else if (fault == "fifo") {
            blocked = b + "/check.txt";
            QVERIFY(QFile::remove(blocked));
            QVERIFY(::mkfifo(QFile::encodeName(blocked).constData(), 0600) == 0);
        }
        const QMap<QString, QByteArray> before = everything(b);
        QString failed;
        bool done = true;
        if (fault == "disk full") {
            const testkit::DiskFull full(4096);
            QVERIFY(full.isSet());
            done = store.Backup(b, &failed);
        } else {
            done = store.Backup(b, &failed);
        }
        QVERIFY(!done);
        QCOMPARE(failed, blocked);
        QCOMPARE(everything(b), before);
        if (fault == "disk full") {
            QCOMPARE(SaveFailure::of(failed).reason, SaveFailure::TooLarge);
            QVERIFY(store.CheckRestoreIntegrity(b));
        }
    }

    // A lock file of any text at the users file's lock name, that no window holds, is
    // named at once as what it is; the restore does not wait for it, nor blame a window.
    void aLockFileOfAnyTextIsNamedAtOnce()
    {
        CUserAdmin store;
        store.AddMessageInAuditTrail("Login");
        QVERIFY(store.Backup(backupFolder()));
        const QString lock = store.usersFilePath + ".lock";
        QVERIFY(write(lock, "not a lock of the program's\n"));
        const QMap<QString, QByteArray> before = everything(userFolder());
        QString why;
        QVERIFY(!store.Restore(backupFolder(), nullptr, nullptr, &why));
        QCOMPARE(why, StoreLock::strangeLockText(store.usersFilePath));
        QCOMPARE(withoutRecord(userFolder()), before);
        QVERIFY(QFile::remove(lock));
        QVERIFY2(store.Restore(backupFolder(), nullptr, nullptr, &why), qPrintable(why));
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

    // A name given up stays given up through a restore and a rewrite by an older
    // version: carol's full name, given up when she was removed for good, is not handed
    // on to a new account after a restore of a backup taken before (the restored file
    // carries the history of the file it replaces, and the history beside it), nor after
    // the version before rewrote the users file with its accounts alone.
    void givenUpNamesOutliveARestoreAndARewrite_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("a backup taken before the name was given up, restored") << "restore";
        QTest::newRow("a backup with names given up of its own, restored") << "restore own";
        QTest::newRow("the users file rewritten by the older layout, started again") << "rewrite";
        QTest::newRow("the users file rewritten by the older layout, then a backup restored") << "rewrite restore";
    }
    void givenUpNamesOutliveARestoreAndARewrite()
    {
        QFETCH(QString, after);
        const QString usersFile = userFolder() + "/.ua.bin";
        const QString history = userFolder() + "/.ua-names.bin";
        auto named = [](CUserAdmin& store, const QString& user, const QString& first, const QString& last) {
            QVERIFY(store.CreateUA(user));
            userAdminStruct& r = store.activeUsers.last();
            r.firstName = first;
            r.lastName = last;
            r.password = PasswordHash::make("Pass99x");
            r.flags = qint16(0x8002);
            QVERIFY(store.SaveUA(store.usersFilePath));
        };
        auto removeForGood = [](CUserAdmin& store, const QString& user) {
            userAdminStruct r = store.activeUsers.takeAt(store.IndexOfUserName(user));
            r.flags = qint16(quint16(r.flags) | UserAdminFlagDisabled);
            store.disabledUsers.append(r);
            QVERIFY(store.SaveUA(store.usersFilePath));
            store.disabledUsers.removeAt(store.IndexOfUserName(user) - store.activeUsers.size());
            QVERIFY(store.SaveUA(store.usersFilePath));
        };
        {
            CUserAdmin store;
            QVERIFY(store.activeUsers.first().userName == "admin");
            store.activeUsers[0].password = PasswordHash::make("Adm1nPass");
            QVERIFY(store.SaveUA(store.usersFilePath));
            if (after == "restore own") {
                named(store, "eve", "Eve", "Adams");
                removeForGood(store, "eve");
            }
            QVERIFY(store.Backup(backupFolder()));
            named(store, "carol", "Carol", "Jones");
            removeForGood(store, "carol");
            QCOMPARE(store.GivenBefore({"Carol Jones"}, "dave"), QString("carol"));
            QVERIFY(QFile::exists(history));
            if (after.startsWith("rewrite")) {
                UsersFileContent content;
                QVERIFY(CUserAdmin::ParseUsersFile(read(usersFile), &content));
                QVERIFY(write(usersFile, CUserAdmin::UsersFileBytes(content.active, content.disabled)));
            }
            if (after.contains("restore")) {
                QStringList restored;
                QString why;
                QVERIFY2(store.Restore(backupFolder(), &restored, nullptr, &why), qPrintable(why));
                QVERIFY(restored.contains(".ua.bin"));
                QVERIFY(restored.contains(".ua-names.bin"));
                const QString day = store.ReadAudit(kNow.date());
                // carol's user name and full name, kept beside the copy's own (eve's).
                QVERIFY2(day.contains(".ua.bin keeps 2 given-up names of the user folder beside those of its copy"),
                         qPrintable(day));
                QVERIFY(day.contains(QString(".ua-names.bin written with the users file: %1 given-up names")
                                         .arg(after == "restore own" ? 4 : 2)));
            }
        }
        CUserAdmin store;
        QCOMPARE(store.GivenBefore({"Carol Jones"}, "dave"), QString("carol"));
        QCOMPARE(store.GivenBefore({"carol"}, "dave"), QString("carol"));
        if (after == "restore own")
            QCOMPARE(store.GivenBefore({"Eve Adams"}, "dave"), QString("eve"));
        // Both files hold the history now.
        UsersFileContent content;
        QVERIFY(CUserAdmin::ParseUsersFile(read(usersFile), &content));
        QList<userAdminStruct> beside;
        QVERIFY(CUserAdmin::ReadNameHistory(history, &beside));
        QVERIFY(NameHistory::same(content.former, beside));
        QCOMPARE(NameHistory::missingFrom(content.former, store.formerNames), 0);
        // A new account cannot take the name.
        QVERIFY(store.CreateUA("dave"));
        store.activeUsers.last().firstName = "Carol";
        store.activeUsers.last().lastName = "Jones";
        QVERIFY(!store.SaveUA(store.usersFilePath));
        QCOMPARE(SaveFailure::of(store.usersFilePath).systemText,
                 QString("It is refused: the name Carol Jones of the user dave was given to the user carol before."));
    }

};

BRELVANA_TEST(TestUserBackup)
#include "tst_userbackup.moc"
