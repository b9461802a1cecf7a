#include "brelvanatest.h"
#include "killedchild.h"
#include "kitusers.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "auditentry.h"
#include "auditspool.h"
#include "audittext.h"
#include "cuseradmin.h"
#include "inputfile.h"
#include "pathwalk.h"
#include "memorypeak.h"
#include "namehistory.h"
#include "passwordhash.h"
#include "refusedwrites.h"
#include "restorenote.h"
#include "storefile.h"
#include "storeset.h"
#include "plantedfiles.h"
#include "savefailure.h"
#include "settingstruct.h"
#include "usersfixture.h"
#include "storepaths.h"
#include "storelock.h"
#include "startfolders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QThread>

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

// Whether an entry is one of a restore's own: its entry of intent, its outcome, or the
// note of a start that put a cut-off restore back.
bool restoreEntry(const QByteArray& entry)
{
    return entry.contains("\nRestore from ") || entry.contains("\nRestore cut off by the end of the program");
}

// The folder with the restore's own entries taken off the end of today's trail (those
// entries in *record): what a restore refused leaves, the rest byte for byte.
QMap<QString, QByteArray> withoutRecord(const QString& folder, QByteArray* record = nullptr)
{
    QMap<QString, QByteArray> files = everything(folder);
    if (!files.contains(kToday))
        return files;
    QByteArray& day = files[kToday];
    QByteArray taken;
    for (;;) {
        const int at = day.size() > 2 ? day.lastIndexOf("\n\n", day.size() - 3) : -1;
        const int start = at < 0 ? 0 : at + 2;
        if (day.isEmpty() || !restoreEntry(day.mid(start)))
            break;
        taken.prepend(day.mid(start));
        day.truncate(start);
    }
    if (record)
        *record = taken;
    if (day.isEmpty())
        files.remove(kToday);
    return files;
}

// The day without any of a restore's entries (those in *removed), wherever they stand.
QByteArray withoutRestoreEntries(const QByteArray& day, QByteArray* removed = nullptr)
{
    QByteArray kept;
    for (int start = 0; start < day.size();) {
        const int at = day.indexOf("\n\n", start);
        const int end = at < 0 ? day.size() : at + 2;
        const QByteArray one = day.mid(start, end - start);
        if (!restoreEntry(one))
            kept += one;
        else if (removed)
            *removed += one;
        start = end;
    }
    return kept;
}

// The SHA-256 of a file, read in parts.
QByteArray sha256OfFile(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return f.open(QIODevice::ReadOnly) && hash.addData(&f) ? hash.result().toHex() : QByteArray();
}

bool append(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
}

// The settings name the shared "Remote path" folder.
void nameSharedFolder(const QString& folder)
{
    CFile file;
    settingStruct setting;
    file.LoadSetting(&setting);
    setting.modeRemoteFilePathUA = 1;
    setting.filePathUA = folder;
    file.SaveSetting(&setting);
}

// What the saving window is told: the shared folder, and the folder of its handshake
// with its parent.
const char* const kSaverShared = "BRELVANA_SAVER_SHARED";
const char* const kSaverTalk = "BRELVANA_SAVER_TALK";

// An entry as the program writes it.
QByteArray entry(const QString& time, const QString& who, const QString& message)
{
    return (time + " - User: " + who + "\n" + message + "\n\n").toUtf8();
}

// The first entry of a day a restore from backup created (nobody logged in).
QByteArray restoredMark(const QString& backup)
{
    return entry("10/12/26 14:05:09", "",
                 "Day restored from the backup folder " + backup + ": the entries after this one are its copy there");
}

// The entry a restore writes into a day it extends, before the entries it adds.
QByteArray extendedMark(const QString& backup)
{
    return entry("10/12/26 14:05:09", "",
                 "Entries restored from the backup folder " + backup + ": the entries after this one are from its copy there");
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
    // The history of names is outside the sum, which the version before makes without it.
    for (const QString& n : QDir(backup).entryList(QDir::Files | QDir::Hidden))
        if (n != "check.txt" && n != "given-up-names.bin")
            sum += quint32(CUserAdmin::CalculateFileChecksum(backup + "/" + n));
    return CUserAdmin::CreateChecksumFile(backup + "/check.txt", int(~sum));
}
}  // namespace

// Another window on the same shared folder: saves a setting again and again from the
// moment its parent says go until it says stop, one byte in "tries" for each save and
// the text of each refusal in "said". Started by TestUserBackup only; not a test entry
// of its own.
class SettingsSaverChild : public QObject
{
    Q_OBJECT
private slots:
    void save()
    {
        const QString shared = QString::fromLocal8Bit(qgetenv(kSaverShared));
        const QString talk = QString::fromLocal8Bit(qgetenv(kSaverTalk));
        if (shared.isEmpty() || talk.isEmpty())
            QSKIP("started by TestUserBackup");
        nameSharedFolder(shared);
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        QVERIFY(app.userAdmin->unreadableFile.isEmpty());
        QVERIFY(!app.userAdmin->creationPending);
        QVERIFY(write(talk + "/ready", "ready\n"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(talk + "/go") || QFile::exists(talk + "/stop"), 600000);
        for (int i = 0; !QFile::exists(talk + "/stop"); ++i) {
            app.setting.UserAdminLogoutTime = 10 + i % 50;
            if (!app.file->SaveSetting(&app.setting))
                QVERIFY(append(talk + "/said", app.file->NotSavedText().toUtf8() + "\n"));
            QVERIFY(append(talk + "/tries", "x"));
        }
    }
};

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
        StartFolders::keepFolder(userFolder());
        QDir(backupFolder()).removeRecursively();
        QDir().mkpath(backupFolder());
    }
    void cleanup() { Clock::unpin(); }

    // A restore's note naming "." or ".." (the user folder itself, or the folder above it)
    // names no restore's private folder: the start says nothing of a restore that never
    // ran. One naming a restore's folder that is gone says its files stayed.
    void aRestoreNoteNamingNoRestoresFolderIsNotSaid_data()
    {
        QTest::addColumn<QString>("staging");
        QTest::addColumn<bool>("said");
        QTest::newRow(".") << "." << false;
        QTest::newRow("..") << ".." << false;
        QTest::newRow("a restore's folder, gone") << ".restore.brelvana-draft.Ab12Cd" << true;
    }
    void aRestoreNoteNamingNoRestoresFolderIsNotSaid()
    {
        QFETCH(QString, staging);
        QFETCH(bool, said);
        QVERIFY(testkit::layOutUsers());
        // As a restore keeps it: its mark, the user folder, the private folder, the source.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(0x52534e31) << userFolder() << staging << QString("/media/stick/backup");
        QVERIFY(StoreFile::replace(RestoreNote::pathFor(userFolder()), bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                   StoreFile::LoginFailures));
        {
            CUserAdmin store;
            QVERIFY(store.FlushAudit());
        }
        const QByteArray day = read(userFolder() + "/" + kToday);
        QCOMPARE(day.contains("Restore from /media/stick/backup: the program ended after its files were put in place"),
                 said);
        QVERIFY(QFileInfo(userFolder()).isDir() && QFileInfo(userFolder() + "/.ua.bin").exists());
    }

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
        // The built-in administrator first: a users file without one is never restored.
        QList<Record> records{Record{"admin", "", "", "", "", "0", QDateTime(QDate(2030, 1, 1), QTime(0, 0)),
                                     QDate(2030, 1, 1), 0xC001}};
        for (int i = 1; i < 200; ++i)
            records << Record{QString("user%1").arg(i), "First", QString("Last%1").arg(i), "", "", QString::number(i),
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
        const QByteArray copy = read(backupFolder() + "/" + kToday.mid(1));
        QVERIFY(read(userFolder() + "/" + kToday).startsWith(dayPresent ? copy : restoredMark(backupFolder()) + copy));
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
            // The next start. The restore's entry of intent went on the record before
            // its first rename (a window writes it into today's day whenever it can), and
            // the start that puts the restore back says so.
            CUserAdmin next;
            QMap<QString, QByteArray> now = everything(userFolder());
            QByteArray record;
            now[kToday] = withoutRestoreEntries(now.value(kToday), &record);
            QCOMPARE(now, expected);
            QVERIFY2(record.contains("\nRestore from " + backupFolder().toUtf8() + " begins: "), record.constData());
            QVERIFY2(record.endsWith("\nRestore cut off by the end of the program: what it had put in place was put "
                                     "back (a day that took entries since keeps them)\n\n"),
                     record.constData());
        }
        QVERIFY(kills >= 3);
    }

    // A restore that fails part way and cannot put back what it replaced says so, and
    // the next start puts it back.
    void aPutBackThatFailsIsFinishedAtTheNextStart()
    {
        auto* store = new CUserAdmin;
        QVERIFY(backUpTwoDays(*store));
        // Yesterday holds less than its copy (none of its entries): the restore replaces it.
        const QString yesterday = userFolder() + "/" + kYesterday;
        QVERIFY(QFile::resize(yesterday, 0));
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
        QCOMPARE(read(yesterday), extendedMark(backupFolder()) + read(backupFolder() + "/" + kYesterday.mid(1)));
        CUserAdmin next;
        QCOMPARE(withoutRecord(userFolder()), before);
        QCOMPARE(QDir(userFolder()).entryList({".restore.*"}, QDir::Dirs | QDir::Hidden), QStringList());
    }

    // Folders of the staging's name that are not a killed restore's of this account's
    // own are left as they are, and the trail says so; the program's own without a
    // journal go. Nothing but the mark a commit writes first shows a folder the program's:
    // one laid out by hand as a commit lays one out stays.
    void leftoversNotOursAreLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("swept");
        QTest::newRow("ours, cut while staging") << "cut" << true;
        QTest::newRow("named as ours, staged only, nothing shows it ours") << "staged" << false;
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
        QString staging = userFolder() + (kind == "near miss" ? "/.restore.abc12" : "/.restore.abc123");
        if (kind == "cut") {
            // A restore killed while it staged its first file.
            QCOMPARE(testkit::exitOfChild([] {
                         const Descriptor::Held dir = StorePaths::openFolder(userFolder());
                         StoreSet set(dir.get(), userFolder());
                         set.add(".ua.bin", [](int, QString*) -> bool { ::_exit(3); });
                         QString error;
                         set.commit(QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error);
                     }),
                     3);
            const QStringList left = QDir(userFolder()).entryList({".restore.*"}, QDir::Dirs | QDir::Hidden);
            QCOMPARE(left.size(), 1);
            staging = userFolder() + "/" + left.first();
        }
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
        // What stayed, as what it is, and none of it the program's to take, is said in the trail.
        const bool said = read(userFolder() + "/" + kToday).contains(
            QDir::toNativeSeparators(staging).toUtf8() + " is named like a restore's folder of the program, but nothing "
                                                         "in it shows the program made it: it was left as it is");
        QCOMPARE(said, !swept && kind != "in use" && kind != "near miss");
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

    // A restore killed right after its files are in place, before its outcome is written:
    // its entries of intent, on the disk before the first file was placed, reach the trail
    // at the next start and name every file with its bytes and SHA-256 and every entry it
    // added, in as many entries as the spool takes each (user names of three-byte
    // characters make a record of fewer characters than bytes), and the start says the
    // files stayed. Nothing of the record is left waiting in the spool.
    void aKillRightAfterTheCommitLeavesTheIntentOnRecord_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("parts");
        QTest::newRow("one entry, a plain name") << "" << 0 << 1;
        // 4,000 headers of 100 CJK letters: 504,000 characters, 1.3 MB of UTF-8.
        QTest::newRow("CJK user names past the spool's bound in bytes") << QString(100, QChar(0x6f22)) << 4000 << 2;
    }
    void aKillRightAfterTheCommitLeavesTheIntentOnRecord()
    {
        QFETCH(QString, who);
        QFETCH(int, count);
        QFETCH(int, parts);
        {
            CUserAdmin store;
            QVERIFY(backUpTwoDays(store));
        }
        QVERIFY(QFile::remove(userFolder() + "/" + kYesterday));
        QByteArray added, named;
        for (int i = 0; i < count; ++i) {
            const QString time = QTime(10, 0).addSecs(i).toString("hh:mm:ss");
            added += entry("09/12/26 " + time, who, "Login");
            named += "\"09/12/26 " + time.toUtf8() + " - User: " + who.toUtf8() + "\"";
        }
        QVERIFY(append(backupFolder() + "/" + kYesterday.mid(1), added));
        QVERIFY(recheck(backupFolder()));
        const QByteArray users = read(backupFolder() + "/ua.bin");
        const QByteArray yesterday = read(backupFolder() + "/" + kYesterday.mid(1));
        auto* store = new CUserAdmin;
        std::fflush(nullptr);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            StoreSet::setAfterCommit([] { ::_exit(3); });
            ::_exit(store->Restore(backupFolder()) ? 0 : 1);
        }
        int status = 0;
        QVERIFY(::waitpid(child, &status, 0) == child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 3);
        delete store;
        CUserAdmin next;
        QTRY_VERIFY(next.FlushAudit());
        QVERIFY(AuditSpool::isEmpty());
        QCOMPARE(read(userFolder() + "/.ua.bin"), users);
        QCOMPARE(read(userFolder() + "/" + kYesterday), restoredMark(backupFolder()) + yesterday);
        QByteArray record;
        withoutRestoreEntries(read(userFolder() + "/" + kToday), &record);
        const QByteArray from = "10/12/26 14:05:09 - User: \nRestore from " + backupFolder().toUtf8();
        // The intent in its parts, each within the spool's bound, then what the start said.
        QCOMPARE(record.count("\n\n"), parts + 1);
        QList<QByteArray> entries = record.split('\n');
        QByteArray intent;
        for (int part = 1, at = 0; part <= parts; ++part) {
            const QByteArray head = from + (parts == 1 ? QByteArray(" begins: ")
                                                       : " begins (part " + QByteArray::number(part) + " of "
                                                           + QByteArray::number(parts) + "): ");
            QVERIFY2(record.mid(at).startsWith(head), record.mid(at, 300).constData());
            const int end = record.indexOf("\n\n", at) + 2;
            QVERIFY(AuditSpool::fits(next.AuditFilePath(kNow.date()), record.mid(at, end - at)));
            // A part ends between two names or two items.
            intent += (intent.isEmpty() ? QByteArray() : QByteArray(", ")) + record.mid(at + head.size(), end - at - head.size() - 2);
            at = end;
        }
        QVERIFY2(record.endsWith(from + ": the program ended after its files were put in place, before this was "
                                        "written: they stayed in place, as its entry of intent names them\n\n"),
                 record.right(300).constData());
        QVERIFY2(intent.contains(QString("%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4)")
                                     .arg(kYesterday)
                                     .arg(yesterday.size())
                                     .arg(count + 1)
                                     .arg(sha256(yesterday))
                                     .toUtf8()),
                 intent.left(300).constData());
        QVERIFY2(intent.contains(QString(".ua.bin replaced: %1 bytes, 1 accounts, SHA-256 %2").arg(users.size()).arg(sha256(users)).toUtf8()),
                 intent.left(300).constData());
        // Every entry added named, in order, wherever a part ends.
        QVERIFY(intent.replace("; ", ", ").contains(named.replace("\"\"", "\", \"")));
        // Said once: a later start has nothing more to say.
        const QByteArray day = read(userFolder() + "/" + kToday);
        { CUserAdmin again; }
        QCOMPARE(read(userFolder() + "/" + kToday), day);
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

    // Where renames take no exchange flag (a network file system), a restore keeps the
    // old users file under its name until the new one takes it in one rename: another
    // window (a real second process) saving a setting all the while never finds the
    // shared folder away, however long each step of the restore takes.
    void aWindowSavingWhileARestoreRunsWithoutRenameFlags_data()
    {
        QTest::addColumn<bool>("noReplace");
        QTest::newRow("no exchange flag, slow renames and links") << true;
        QTest::newRow("no rename flag at all, slow renames and links") << false;
    }
    void aWindowSavingWhileARestoreRunsWithoutRenameFlags()
    {
        QFETCH(bool, noReplace);
        const QString shared = testkit::root() + "/shared";
        const QString talk = testkit::root() + "/saver";
        for (const QString& f : {shared, talk})
            QDir(f).removeRecursively();
        QVERIFY(QDir().mkpath(talk));
        nameSharedFolder(shared);
        QVERIFY(QDir().mkpath(shared));
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* ua = app.userAdmin;
        QVERIFY(ua->creationPending);
        ua->creationPending = false;
        QVERIFY(ua->CreateUA("admin"));
        QVERIFY(app.file->SaveSetting(&app.setting));
        QVERIFY(ua->AddMessageInAuditTrail("Login"));
        QVERIFY(ua->Backup(backupFolder()));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kSaverShared, shared);
        env.insert(kSaverTalk, talk);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"SettingsSaverChild"});
        QVERIFY(child.waitForStarted(60000));
        auto stopChild = qScopeGuard([&] {
            QVERIFY(write(talk + "/stop", "stop\n"));
            child.waitForFinished(600000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(talk + "/ready") || child.state() == QProcess::NotRunning, 600000);
        QVERIFY2(QFile::exists(talk + "/ready"), child.readAll().constData());

        // Each step of the restore on the users file is followed by three saves of the
        // other window: counted, not timed.
        const QString tries = talk + "/tries";
        const auto saves = [&] { return QFileInfo(tries).size(); };
        const auto waitForSaves = [&](qint64 more) {
            const qint64 from = saves();
            QDeadlineTimer guard(600000);
            while (saves() < from + more && !guard.hasExpired() && child.state() == QProcess::Running)
                QThread::msleep(5);
        };
        int steps = 0;
        StoreSet::setBeforeCommit([&] {
            write(talk + "/go", "go\n");
            waitForSaves(1);
        });
        StoreSet::setRename([&](int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
            if ((flags & RENAME_EXCHANGE) || (flags && !noReplace)) {
                errno = EINVAL;
                return -1;
            }
            const int done = flags ? ::renameat2(fromDir, from, toDir, to, flags) : ::renameat(fromDir, from, toDir, to);
            if (qstrcmp(from, ".ua.bin") == 0 || qstrcmp(to, ".ua.bin") == 0) {
                ++steps;
                waitForSaves(3);
            }
            return done;
        });
        StoreSet::setLink([&](int fromDir, const char* from, int toDir, const char* to) {
            const int done = ::linkat(fromDir, from, toDir, to, 0);
            if (qstrcmp(from, ".ua.bin") == 0) {
                ++steps;
                waitForSaves(3);
            }
            return done;
        });
        auto unhook = qScopeGuard([] {
            StoreSet::setBeforeCommit({});
            StoreSet::setRename({});
            StoreSet::setLink({});
        });
        QString why;
        QStringList put;
        const bool restored = ua->Restore(backupFolder(), &put, nullptr, &why);
        unhook.dismiss();
        StoreSet::setBeforeCommit({});
        StoreSet::setRename({});
        StoreSet::setLink({});
        stopChild.dismiss();
        QVERIFY(write(talk + "/stop", "stop\n"));
        QVERIFY(child.waitForFinished(600000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(restored, qPrintable(why));
        QCOMPARE(QString::fromUtf8(read(talk + "/said")), QString());
        QVERIFY(put.contains(".ua.bin"));
        QVERIFY(steps >= 2);
        QVERIFY(saves() >= 3 * steps);
        QCOMPARE(read(shared + "/.ua.bin"), read(backupFolder() + "/ua.bin"));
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

// Registered by hand: the child is started by the test above, never by CTest.
static testkit::Registrar settingsSaverChild("SettingsSaverChild", [] { return static_cast<QObject*>(new SettingsSaverChild); });
BRELVANA_TEST(TestUserBackup)
#include "tst_userbackup.moc"
