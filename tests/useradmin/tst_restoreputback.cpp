#include "backupfixture.h"
#include "auditspool.h"
#include "cfile.h"
#include "cmainapp.h"
#include "killedchild.h"
#include "kitusers.h"
#include "refusedwrites.h"
#include "restorenote.h"
#include "settingstruct.h"
#include "storefile.h"
#include "storepaths.h"
#include "storeset.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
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

using namespace backupfixture;

namespace {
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
}  // namespace

// Another window on the same shared folder: saves a setting again and again from the
// moment its parent says go until it says stop, one byte in "tries" for each save and
// the text of each refusal in "said". Started by TestRestorePutBack only; not a test entry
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
            QSKIP("started by TestRestorePutBack");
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

// How a restore puts the user folder's files in place and puts them back when it is
// cut short: a failure part way, a kill at any rename or right after the commit, a
// file system without rename flags, a folder moved or swapped under it, another window
// saving all the while, and what a start makes of what a cut restore left.
class TestRestorePutBack : public QObject
{
    Q_OBJECT
private slots:
    void init() { freshFolders(); }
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

};

// Registered by hand: the child is started by the test above, never by CTest.
static testkit::Registrar settingsSaverChild("SettingsSaverChild", [] { return static_cast<QObject*>(new SettingsSaverChild); });
BRELVANA_TEST(TestRestorePutBack)
#include "tst_restoreputback.moc"
