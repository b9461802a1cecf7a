#include "brelvanatest.h"
#include "accountname.h"
#include "auditfollower.h"
#include "audittext.h"
#include "auditspool.h"
#include "spoolfolder.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "lockholder.h"
#include "memorypeak.h"
#include "messageboxdriver.h"
#include "plantedfiles.h"
#include "settingstruct.h"
#include "storefile.h"
#include "storefolder.h"
#include "storelock.h"
#include "sharedfolders.h"
#include "startfolders.h"

#include "refusedwrites.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
const QDateTime kNow(QDate(2026, 12, 10), QTime(14, 5, 9));
QString userFolder() { return testkit::home() + "/.QuelvoManagerUA"; }
QString sharedFolder() { return testkit::root() + "/shared"; }
QString calFolder() { return testkit::root() + "/calibration"; }
QString outside() { return testkit::root() + "/colleague.txt"; }

int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

qint64 sizeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_size) : -1;
}

// A file of size bytes with no disk blocks behind them (replacing what was there).
bool makeSparse(const QString& path, qint64 size)
{
    QFile::remove(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Left from before the start: its time an hour past, so that no reader takes its
    // end for an entry still being written (that depends on when it is read).
    const timespec anHourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    const bool made = fd >= 0 && ::ftruncate(fd, off_t(size)) == 0 && ::futimens(fd, times) == 0;
    if (fd >= 0)
        ::close(fd);
    return made;
}

// Every file of a folder with its bytes and mode, and the folder's own mode.
QMap<QString, QPair<QByteArray, int>> contentsOf(const QString& folder)
{
    QMap<QString, QPair<QByteArray, int>> files;
    files.insert(".", {QByteArray(), modeOf(folder)});
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        files.insert(name, {testkit::bytesOf(folder + "/" + name), modeOf(folder + "/" + name)});
    return files;
}

// The settings name the shared "Remote path" folder (saved while it is not there, so
// that nothing is written into it).
void nameSharedFolder()
{
    CFile file;
    settingStruct setting;
    file.LoadSetting(&setting);
    setting.modeRemoteFilePathUA = 1;
    setting.filePathUA = sharedFolder();
    file.SaveSetting(&setting);
}

QString settingsFolder() { return QFileInfo(CFile::NativeSettingsPath()).absolutePath(); }
QString dataFolder() { return testkit::root() + "/data/Brelvana"; }

// A command run as a process of its own (another party changing the folder).
bool run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}
}  // namespace

// The program's own stores, each opened through its door: a link to a colleague's file,
// a second name of it, a FIFO or another account's file placed under a store's name is
// refused with a message naming the file, and nothing is written outside. Every store and
// folder of the program's own is its owner's alone, whatever the umask.
class TestStoreDoors : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Clock::pin(kNow);
        // Never emptied through a link a failed row left.
        if (QFileInfo(sharedFolder()).isSymLink())
            QVERIFY(QFile::remove(sharedFolder()));
        for (const QString& f : {userFolder(), sharedFolder(), calFolder(), settingsFolder(), dataFolder()})
            QDir(f).removeRecursively();
        QFile::remove(outside());
        QVERIFY(testkit::writeFile(outside(), testkit::kColleaguesFile));
    }
    void cleanup()
    {
        Clock::unpin();
        SharedFolders::setShared(sharedFolder(), false);
        if (QFileInfo(sharedFolder()).isSymLink())
            QFile::remove(sharedFolder());
    }

    void eachStoreRefusesWhatIsNoStoreOfItsOwn_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        for (const char* store : {"users file", "audit day file", "login failures", "settings store",
                                  "shared settings copy", "calibration file"})
            for (const char* kind : {"link outside", "hard link", "fifo", "another owner"})
                // In the shared folder only the accounts of its group write each other's
                // files: nobody's is refused there too.
                QTest::newRow(qPrintable(QString("%1 x %2").arg(store, kind))) << store << kind << true;
    }
    void eachStoreRefusesWhatIsNoStoreOfItsOwn()
    {
        QFETCH(QString, store);
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        QString path;
        QString said;
        bool done = false;
        if (store == "users file") {
            path = userFolder() + "/.ua.bin";
            QVERIFY(testkit::plant(kind, path, outside()));
            CUserAdmin ua;
            QCOMPARE(ua.unreadableFile, path);
            said = ua.unreadableWhy;
            done = ua.SaveUA(ua.usersFilePath);
        } else if (store == "audit day file") {
            { CUserAdmin created; }
            CUserAdmin ua;
            path = ua.AuditFilePath(kNow.date());
            QVERIFY(testkit::plant(kind, path, outside()));
            QSignalSpy failed(&ua, &CUserAdmin::AuditTrailFailed);
            done = ua.AddMessageInAuditTrail("Login failed: admin");
            QCOMPARE(failed.count(), 1);
            said = testkit::refusalOf(path);
            // Shown as an empty day, never as the colleague's file; the entry waits on disk.
            QVERIFY(ua.ReadAudit(kNow.date()).isEmpty());
            QCOMPARE(ua.PendingAuditCount(), 1);
            QCOMPARE(ua.UnkeptAuditCount(), 0);
        } else if (store == "login failures") {
            { CUserAdmin created; }
            path = userFolder() + "/.login-failures.dat";
            QVERIFY(testkit::plant(kind, path, outside()));
            CUserAdmin ua;
            QCOMPARE(ua.TryLogin("admin", "Wrong1a"), -1);
            said = testkit::refusalOf(path);
            done = said.isEmpty();
        } else if (store == "settings store") {
            path = CFile::NativeSettingsPath();
            QVERIFY(testkit::plant(kind, path, outside()));
            CFile file;
            settingStruct setting;
            file.LoadSetting(&setting);
            const QList<CFile::DamagedFile> damaged = file.TakeDamagedFiles();
            QCOMPARE(damaged.size(), 1);
            QCOMPARE(damaged.first().refusal,
                     kind == "hard link" ? StoreFolder::secondName(path) : StoreFolder::unexpectedFile(path));
            QSignalSpy notSaved(&file, &CFile::SettingsNotSaved);
            file.SaveSetting(&setting);
            done = notSaved.isEmpty();
            said = testkit::refusalOf(path);
        } else if (store == "shared settings copy") {
            path = sharedFolder() + "/.settings.ini";
            QVERIFY(testkit::plant(kind, path, outside()));
            CFile file;
            settingStruct setting;
            setting.modeRemoteFilePathUA = 1;
            setting.filePathUA = sharedFolder();
            QSignalSpy notSaved(&file, &CFile::SettingsNotSaved);
            file.SaveSetting(&setting);
            done = notSaved.isEmpty();
            if (!done)
                QCOMPARE(notSaved.first().first().toString(), path);
            said = testkit::refusalOf(path);
        } else {
            settingStruct setting;
            setting.CalHomePath = calFolder();
            setting.sensorId = "S0042";
            path = CFile::CalFilePath(&setting, false);
            QVERIFY(testkit::plant(kind, path, outside()));
            CFile file;
            done = file.SaveCal(&setting, false);
            said = testkit::refusalOf(path);
        }
        QCOMPARE(done, !refused);
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
        if (refused) {
            // A second name is said with its way out (a copy put in its place), which
            // ends it, so that a users file another account linked stops no start for long.
            // In the shared folder another account's file is named with its owner.
            if (store == "shared settings copy" && kind == "another owner")
                QVERIFY2(said.startsWith(path + " belongs to " + AccountName::of(65534)), qPrintable(said));
            else
                QCOMPARE(said, kind == "hard link" ? StoreFolder::secondName(path) : StoreFolder::unexpectedFile(path));
            QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
            if (kind == "another owner")
                QCOMPARE(testkit::bytesOf(path), testkit::kForeignFile);
        }
    }

    // A store whose folder lies below another account's link, in a folder others can
    // write: the link is refused and said (naming it), and nothing is read or written where
    // it leads. Below one in a folder only the user writes, the store is written there.
    void aStoreBelowAnotherAccountsLink_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("teamMode");
        QTest::addColumn<bool>("followed");
        for (const char* store : {"calibration file", "shared settings copy"}) {
            QTest::addRow("%s, the link in a folder others write", store) << QString(store) << 0777 << false;
            QTest::addRow("%s, the link in a folder only the user writes", store) << QString(store) << 0755 << true;
        }
    }
    void aStoreBelowAnotherAccountsLink()
    {
        QFETCH(QString, store);
        QFETCH(int, teamMode);
        QFETCH(bool, followed);
        // "team/current" is another account's link to a folder of its own.
        const QString team = testkit::root() + "/team", theirs = testkit::root() + "/theirs";
        QDir(team).removeRecursively();
        QDir(theirs).removeRecursively();
        QVERIFY(QDir().mkpath(team) && QDir().mkpath(theirs + "/stores"));
        QVERIFY(::chmod(QFile::encodeName(team).constData(), mode_t(teamMode)) == 0);
        const QString current = team + "/current";
        QVERIFY(QFile::link(theirs, current));
        QVERIFY(::lchown(QFile::encodeName(current).constData(), 4242, 4242) == 0);
        const QString folder = current + "/stores";
        const auto before = contentsOf(theirs + "/stores");
        QString path;
        bool done = false;
        if (store == "calibration file") {
            settingStruct setting;
            setting.CalHomePath = folder;
            setting.sensorId = "S0042";
            path = CFile::CalFilePath(&setting, false);
            CFile file;
            done = file.SaveCal(&setting, false);
        } else {
            path = folder + "/.settings.ini";
            CFile file;
            settingStruct setting;
            setting.modeRemoteFilePathUA = 1;
            setting.filePathUA = folder;
            QSignalSpy notSaved(&file, &CFile::SettingsNotSaved);
            file.SaveSetting(&setting);
            done = notSaved.isEmpty();
        }
        QCOMPARE(done, followed);
        const QString stored = theirs + "/stores/" + QFileInfo(path).fileName();
        if (followed) {
            QVERIFY(QFileInfo(stored).isFile());
            return;
        }
        QCOMPARE(testkit::refusalOf(path), StoreFolder::foreignLinkOnTheWay(path, current, PathWalk::Rule::OthersWrite));
        QVERIFY2(testkit::refusalOf(path).contains(QDir::toNativeSeparators(current)), qPrintable(testkit::refusalOf(path)));
        QCOMPARE(contentsOf(theirs + "/stores"), before);
        QCOMPARE(QDir(team).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"current"});
    }

    // The user folder, the settings store's folder and the program's local data folder
    // with the audit spool, and every store in them, are their owner's alone from the
    // moment they are made, whatever the umask; the shared "Remote path" folder and its
    // stores are for the owner's group too.
    void storesAndFoldersAreOwnerOnlyWhateverTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("shared");
        QTest::newRow("umask 002") << 002 << false;
        QTest::newRow("umask 022") << 022 << false;
        QTest::newRow("umask 002, shared user folder") << 002 << true;
        QTest::newRow("umask 022, shared user folder") << 022 << true;
    }
    void storesAndFoldersAreOwnerOnlyWhateverTheUmask()
    {
        QFETCH(int, mask);
        QFETCH(bool, shared);
        const mode_t before = ::umask(mode_t(mask));
        auto restore = qScopeGuard([before] { ::umask(before); });
        CFile settings;
        settingStruct setting;
        settings.LoadSetting(&setting);
        setting.modeRemoteFilePathUA = shared ? 1 : 0;
        setting.filePathUA = shared ? sharedFolder() : QString();
        settings.SaveSetting(&setting);
        auto resetSettings = qScopeGuard([&] {
            setting.modeRemoteFilePathUA = 0;
            setting.filePathUA.clear();
            settings.SaveSetting(&setting);
        });
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* ua = app.userAdmin;
        if (ua->creationPending) {
            ua->creationPending = false;
            QVERIFY(ua->CreateUA("admin"));
        }
        // The shared copy is written once its folder is there.
        app.file->SaveSetting(&app.setting);
        QVERIFY(ua->AddMessageInAuditTrail("Login"));
        QCOMPARE(ua->TryLogin("admin", "Wrong1a"), -1);
        // An entry the day file cannot take goes to the spool.
        const QString blocked = ua->AuditFilePath(kNow.date().addDays(1));
        QVERIFY(QDir().mkdir(blocked));
        Clock::pin(kNow.addDays(1));
        QVERIFY(!ua->AddMessageInAuditTrail("Logout"));
        const QStringList entries = QDir(SpoolFolder::path()).entryList({"*.entry"}, QDir::Files);
        QCOMPARE(entries.size(), 1);
        const QString folder = shared ? sharedFolder() : userFolder();
        const int file = shared ? 0660 : 0600;
        QList<QPair<QString, int>> expected = {
            {folder, shared ? 0770 : 0700},
            {folder + "/.ua.bin", file},
            {ua->AuditFilePath(kNow.date()), file},
            {ua->LoginFailuresPath(), file},
            {settingsFolder(), 0700},
            {CFile::NativeSettingsPath(), 0600},
            {dataFolder(), 0700},
            {dataFolder() + "/Brelvana Manager Admin", 0700},
            {SpoolFolder::path(), 0700},
            {SpoolFolder::path() + "/" + entries.first(), 0600},
        };
        if (shared)
            expected.append({folder + "/.settings.ini", 0660});
        for (const auto& e : expected)
            QVERIFY2(modeOf(e.first) == e.second,
                     qPrintable(QString("%1: %2").arg(e.first).arg(modeOf(e.first), 0, 8)));
        QVERIFY(QDir().rmdir(blocked));
        // A replay takes a few entries at a time: a loaded machine may need more than one.
        QTRY_VERIFY_WITH_TIMEOUT(ua->FlushAudit(), 10000);
    }

    // Folders and stores an older version left readable by every account (the settings
    // store named the user folder the program trusts) are closed at the next start.
    void wideSettingsStoreIsNarrowedAtStart()
    {
        {
            CFile file;
            settingStruct setting;
            file.LoadSetting(&setting);
            file.SaveSetting(&setting);
        }
        QVERIFY(::chmod(QFile::encodeName(settingsFolder()).constData(), 0775) == 0);
        QVERIFY(::chmod(QFile::encodeName(CFile::NativeSettingsPath()).constData(), 0664) == 0);
        CFile file;
        settingStruct setting;
        file.LoadSetting(&setting);
        QCOMPARE(modeOf(settingsFolder()), 0700);
        QCOMPARE(modeOf(CFile::NativeSettingsPath()), 0600);
    }

    // An account that can write the shared folder's parent swaps the folder for a link
    // to a folder of the user's (empty, or holding files of the user's, some under the
    // stores' names): the program refuses it at start and says so, and nothing there
    // is read, written or given another mode. A real shared folder holding other files
    // keeps them as they are: only the program's own stores in it get their modes.
    void sharedFolderSwappedForALinkIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to another folder") << "link to another folder";
        QTest::newRow("link to a folder of other files") << "link to a folder of other files";
        QTest::newRow("a folder of other files") << "a folder of other files";
    }
    void sharedFolderSwappedForALinkIsRefused()
    {
        QFETCH(QString, kind);
        nameSharedFolder();
        const QString reports = testkit::home() + "/reports";
        QDir(reports).removeRecursively();
        const bool link = kind != "a folder of other files";
        const QString other = link ? reports : sharedFolder();
        QVERIFY(QDir().mkpath(other));
        QVERIFY(::chmod(QFile::encodeName(other).constData(), link ? 0750 : 02770) == 0);
        if (kind != "link to another folder") {
            const QList<QPair<QString, int>> files = {{"report.pdf", 0644}, {"notes.txt", 0640}};
            for (const auto& f : files) {
                QVERIFY(testkit::writeFile(other + "/" + f.first, "the user's " + f.first.toUtf8() + "\n"));
                QVERIFY(::chmod(QFile::encodeName(other + "/" + f.first).constData(), mode_t(f.second)) == 0);
            }
        }
        if (kind == "link to a folder of other files") {
            // Under the names the program's stores have.
            for (const char* name : {".ua.bin", ".settings.ini", ".login-failures.dat"}) {
                QVERIFY(testkit::writeFile(reports + "/" + name, testkit::kForeignFile));
                QVERIFY(::chmod(QFile::encodeName(reports + "/" + name).constData(), 0644) == 0);
            }
        }
        if (link)
            QVERIFY(QFile::link(reports, sharedFolder()));
        // A day of the audit trail an older version left readable by everybody.
        const QString oldDay = sharedFolder() + "/.QuelvoManagerAudit-261201.txt";
        if (!link) {
            QVERIFY(testkit::writeFile(oldDay, "01/12/26 10:00:00 - User: admin\nLogin\n\n"));
            QVERIFY(::chmod(QFile::encodeName(oldDay).constData(), 0644) == 0);
        }
        const auto before = contentsOf(other);

        MessageBoxDriver boxes;
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* ua = app.userAdmin;
        QSignalSpy notSaved(app.file, &CFile::SettingsNotSaved);
        const QString copy = CFile::SharedSettingsPath(&app.setting);
        if (link) {
            QCOMPARE(ua->unreadableFile, ua->usersFilePath);
            QCOMPARE(ua->unreadableWhy, StoreFolder::linkedFolder(ua->usersFilePath));
            QVERIFY2(ua->unreadableWhy.contains(QDir::toNativeSeparators(sharedFolder())), qPrintable(ua->unreadableWhy));
            QVERIFY(!app.file->SaveSetting(&app.setting));
            QCOMPARE(notSaved.count(), 1);
            QCOMPARE(app.file->NotSavedText(), StoreFolder::linkedFolder(copy));
            QVERIFY(!ua->AddMessageInAuditTrail("Login"));
            QCOMPARE(ua->TryLogin("admin", "Wrong1a"), -1);
            QCOMPARE(contentsOf(other), before);
            // Said again at each start, and still nothing changed.
            CUserAdmin again(&app, &app.setting);
            QCOMPARE(again.unreadableWhy, StoreFolder::linkedFolder(again.usersFilePath));
            QCOMPARE(contentsOf(other), before);
            return;
        }
        QVERIFY(ua->unreadableFile.isEmpty());
        QVERIFY(ua->creationPending);
        ua->creationPending = false;
        QVERIFY(ua->CreateUA("admin"));
        QVERIFY(app.file->SaveSetting(&app.setting));
        QVERIFY(ua->AddMessageInAuditTrail("Login"));
        CUserAdmin again(&app, &app.setting);
        auto after = contentsOf(other);
        QCOMPARE(after.value(".").second, 02770);
        QCOMPARE(after.value("report.pdf"), before.value("report.pdf"));
        QCOMPARE(after.value("notes.txt"), before.value("notes.txt"));
        QCOMPARE(after.value(".QuelvoManagerAudit-261201.txt").second, 0660);
        QCOMPARE(after.value(".ua.bin").second, 0660);
        QCOMPARE(after.value(".settings.ini").second, 0660);
    }

    // The shared "Remote path" folder the program started with is put aside while it
    // runs (renamed away by another process with a folder made at its path, empty or
    // holding a users file of its own; or a share unmounted, its mount point left): an
    // audited act is held, not written there, a setting and the users file are refused
    // and said, and nothing lands in that folder. Once the folder is back, the held
    // entry lands in the real day, once, and the setting is stored.
    void sharedFolderPutAsideWhileRunningIsAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("renamed away, an empty folder at its path") << "empty folder";
        QTest::newRow("renamed away, a folder with a users file at its path") << "folder with a users file";
        QTest::newRow("share unmounted, its mount point left") << "unmounted";
        QTest::newRow("the folder kept, its users file gone") << "users file gone";
    }
    void sharedFolderPutAsideWhileRunningIsAway()
    {
        QFETCH(QString, how);
        nameSharedFolder();
        const QString share = testkit::root() + "/share";
        const QString away = sharedFolder() + "-away";
        for (const QString& f : {share, away})
            QDir(f).removeRecursively();
        QVERIFY(QDir().mkpath(sharedFolder()));
        const QByteArray mountPoint = QFile::encodeName(sharedFolder());
        bool mounted = false;
        auto unmount = qScopeGuard([&] {
            if (mounted)
                ::umount2(mountPoint.constData(), MNT_DETACH);
        });
        if (how == "unmounted") {
            // A folder bound onto the mount point stands for the share.
            const QString why = testkit::privateMounts();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(QDir().mkpath(share));
            QVERIFY(::chmod(QFile::encodeName(share).constData(), 02770) == 0);
            mounted = ::mount(QFile::encodeName(share).constData(), mountPoint.constData(), nullptr, MS_BIND, nullptr) == 0;
            QVERIFY(mounted);
        }

        MessageBoxDriver boxes;
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* ua = app.userAdmin;
        QVERIFY(ua->creationPending);
        ua->creationPending = false;
        QVERIFY(ua->CreateUA("admin"));
        QVERIFY(app.file->SaveSetting(&app.setting));
        QVERIFY(ua->AddMessageInAuditTrail("Login"));
        const QString day = ua->AuditFilePath(kNow.date());
        const QByteArray dayBefore = testkit::bytesOf(day);
        QVERIFY(dayBefore.contains("Login"));
        const QByteArray usersFile = testkit::bytesOf(ua->usersFilePath);

        const QString usersAside = testkit::root() + "/users-aside";
        if (how == "unmounted") {
            QVERIFY(::umount2(mountPoint.constData(), 0) == 0);
            mounted = false;
        } else if (how == "users file gone") {
            QFile::remove(usersAside);
            QVERIFY(run("mv", {ua->usersFilePath, usersAside}));
        } else {
            QVERIFY(run("mv", {sharedFolder(), away}));
            QVERIFY(run("mkdir", {"-m", "2770", sharedFolder()}));
            if (how == "folder with a users file")
                QVERIFY(run("cp", {"-p", away + "/.ua.bin", sharedFolder() + "/.ua.bin"}));
        }
        const auto before = contentsOf(sharedFolder());

        QSignalSpy failed(ua, &CUserAdmin::AuditTrailFailed);
        QVERIFY(!ua->AddMessageInAuditTrail("Configure: D0000077"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ua->PendingAuditCount(), 1);
        // Only the users file gone: said so, not that the share may be away.
        const auto awayText = [&](const QString& path) {
            return how == "users file gone" ? StartFolders::usersFileMissing(path) : StartFolders::folderAway(path);
        };
        QCOMPARE(testkit::refusalOf(day), awayText(day));
        if (how == "users file gone")
            QCOMPARE(awayText(day), "The users file .ua.bin is missing from the user folder " +
                                    QDir::toNativeSeparators(sharedFolder()) + ": " + QFileInfo(day).fileName() +
                                    " was neither read nor written there.");
        QSignalSpy notSaved(app.file, &CFile::SettingsNotSaved);
        app.setting.UserAdminLogoutTime = 45;
        QVERIFY(!app.file->SaveSetting(&app.setting));
        QCOMPARE(notSaved.count(), 1);
        QCOMPARE(app.file->NotSavedText(), how == "users file gone"
                                               ? awayText(CFile::SharedSettingsPath(&app.setting))
                                               : "The shared folder " + sharedFolder() + " cannot be reached.");
        QVERIFY(!ua->SaveUA(ua->usersFilePath));
        QCOMPARE(testkit::refusalOf(ua->usersFilePath), awayText(ua->usersFilePath));
        QCOMPARE(ua->TryLogin("admin", "Wrong1a"), -1);
        QCOMPARE(contentsOf(sharedFolder()), before);

        // Back.
        if (how == "unmounted") {
            mounted = ::mount(QFile::encodeName(share).constData(), mountPoint.constData(), nullptr, MS_BIND, nullptr) == 0;
            QVERIFY(mounted);
        } else if (how == "users file gone") {
            QVERIFY(run("mv", {usersAside, ua->usersFilePath}));
        } else {
            QVERIFY(run("rm", {"-r", sharedFolder()}));
            QVERIFY(run("mv", {away, sharedFolder()}));
        }
        // Written a batch at a time, the rest from the event loop.
        QTRY_VERIFY(ua->FlushAudit());
        QCOMPARE(ua->PendingAuditCount(), 0);
        const QByteArray dayAfter = testkit::bytesOf(day);
        QVERIFY2(dayAfter.startsWith(dayBefore), dayAfter.constData());
        QCOMPARE(dayAfter.count("Configure: D0000077"), 1);
        QVERIFY(app.file->SaveSetting(&app.setting));
        settingStruct read;
        CFile().LoadSetting(&read);
        QCOMPARE(read.UserAdminLogoutTime, 45);
        QCOMPARE(testkit::bytesOf(ua->usersFilePath), usersFile);
    }

    // Another window holds the locks of the audit day and of the settings store, or
    // something that is no lock of the program's stands at their names: the audited act
    // returns while the other still holds them, its entry held, and the save is refused;
    // each says why (a lock's odd name with what to do). Once the lock is free, the held
    // entry is written, once, and the setting is stored.
    void lockHeldElsewhereHoldsTheEntryAndRefusesTheSave_data()
    {
        QTest::addColumn<QString>("holder");
        for (const char* holder : {"another window", "fifo", "link outside", "folder"})
            QTest::newRow(holder) << QString(holder);
        QTest::newRow("a file of any other text") << "text";
    }
    void lockHeldElsewhereHoldsTheEntryAndRefusesTheSave()
    {
        QFETCH(QString, holder);
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* ua = app.userAdmin;
        QVERIFY(ua->AddMessageInAuditTrail("Login"));
        QVERIFY(app.file->SaveSetting(&app.setting));
        const QString day = ua->AuditFilePath(kNow.date());
        const QString store = CFile::NativeSettingsPath();
        const QByteArray dayBefore = testkit::bytesOf(day);

        testkit::LockHolder child;
        bool released = false;
        QString childSaid;
        bool childEnded = false;
        const auto letGo = [&] {
            if (released)
                return;
            released = true;
            childEnded = child.release(&childSaid);
            for (const QString& lock : {day + ".lock", store + ".lock"}) {
                if (QFileInfo(lock).isDir())
                    QDir().rmdir(lock);
                else if (holder != "another window")
                    QFile::remove(lock);
            }
        };
        auto atEnd = qScopeGuard(letGo);
        if (holder == "another window") {
            QString why;
            QVERIFY2(child.hold({day, store}, &why), qPrintable(why));
        } else if (holder == "text") {
            // No window holds it: said at once as what it is, not waited for as another's.
            for (const QString& lock : {day + ".lock", store + ".lock"})
                QVERIFY(testkit::writeFile(lock, "written by another program\n"));
        } else {
            for (const QString& lock : {day + ".lock", store + ".lock"})
                QVERIFY(holder == "folder" ? QDir().mkdir(lock) : testkit::plant(holder, lock, outside()));
        }
        const QString dayWhy = holder == "another window" ? StoreLock::heldElsewhere(day)
                               : holder == "text"         ? StoreLock::strangeLockText(day)
                                                          : StoreLock::oddLock(day);
        const QString storeWhy = holder == "another window" ? StoreLock::heldElsewhere(store)
                                 : holder == "text"         ? StoreLock::strangeLockText(store)
                                                            : StoreLock::oddLock(store);

        QSignalSpy failed(ua, &CUserAdmin::AuditTrailFailed);
        QVERIFY(!ua->AddMessageInAuditTrail("Configure: D0000077"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ua->PendingAuditCount(), 1);
        QCOMPARE(testkit::refusalOf(day), dayWhy);
        QCOMPARE(testkit::bytesOf(day), dayBefore);
        QSignalSpy notSaved(app.file, &CFile::SettingsNotSaved);
        app.setting.UserAdminLogoutTime = 45;
        QVERIFY(!app.file->SaveSetting(&app.setting));
        QCOMPARE(notSaved.count(), 1);
        QCOMPARE(app.file->NotSavedText(), storeWhy);
        if (holder == "another window")
            QVERIFY(child.running());
        else
            QVERIFY2(storeWhy.contains(QDir::toNativeSeparators(store + ".lock")), qPrintable(storeWhy));

        letGo();
        if (holder == "another window")
            QVERIFY2(childEnded, qPrintable(childSaid));
        QTRY_VERIFY(ua->FlushAudit());
        QCOMPARE(ua->PendingAuditCount(), 0);
        const QByteArray dayAfter = testkit::bytesOf(day);
        QVERIFY2(dayAfter.startsWith(dayBefore), dayAfter.constData());
        QCOMPARE(dayAfter.count("Configure: D0000077"), 1);
        QVERIFY(app.file->SaveSetting(&app.setting));
        settingStruct read;
        CFile().LoadSetting(&read);
        QCOMPARE(read.UserAdminLogoutTime, 45);
    }

    // A store of each kind far past its bound (a sparse file of 3 GiB: no disk blocks,
    // more than one block of memory can hold) is refused before a byte of it is read,
    // with a message naming it; the program starts, its memory stays small, and the
    // file is left as it is. The users file is said as a damaged one is.
    void oversizedStoreIsRefusedAndTheProgramStarts_data()
    {
        QTest::addColumn<QString>("store");
        for (const char* store : {"users file", "settings store", "shared settings copy", "login failures", "audit day"})
            QTest::newRow(store) << store;
    }
    void oversizedStoreIsRefusedAndTheProgramStarts()
    {
        QFETCH(QString, store);
        const qint64 size = qint64(3) << 30;
        QString path;
        if (store == "settings store") {
            path = CFile::NativeSettingsPath();
            QVERIFY(QDir().mkpath(settingsFolder()));
        } else if (store == "shared settings copy") {
            QVERIFY(QDir().mkpath(sharedFolder()));
            nameSharedFolder();
            path = sharedFolder() + "/.settings.ini";
            QVERIFY(QFile::exists(path));
            { CUserAdmin created; }
        } else {
            CUserAdmin created;
            path = store == "users file"       ? created.usersFilePath
                   : store == "login failures" ? created.LoginFailuresPath()
                                               : created.AuditFilePath(kNow.date());
        }
        QVERIFY(makeSparse(path, size));

        MessageBoxDriver boxes;
        const testkit::MemoryPeak peak;
        CMainApp app(nullptr);
        app.timer1Sec->stop();
        CUserAdmin* ua = app.userAdmin;
        QString said;
        if (store == "users file") {
            QCOMPARE(ua->unreadableFile, path);
            said = ua->unreadableWhy;
        } else {
            QVERIFY(ua->unreadableFile.isEmpty());
        }
        if (store == "settings store" || store == "shared settings copy") {
            // Said at the start, as a damaged settings file is.
            QCOMPARE(boxes.texts.size(), 1);
            said = boxes.texts.first();
        } else if (store == "login failures") {
            QCOMPARE(ua->TryLogin("admin", "Wrong1a"), -1);
            said = testkit::refusalOf(path);
        } else if (store == "audit day") {
            // The view shows its last part, saying how much of it is not shown.
            AuditFollower follower;
            QString text, refused;
            follower.Read(path, &text, &refused);
            QVERIFY2(refused.isEmpty(), qPrintable(refused));
            QVERIFY2(text.startsWith(AuditText::notShown(size - StoreFile::bound(StoreFile::AuditDay))),
                     qPrintable(text.left(200)));
            // Read by the program, it reads as the view shows it, never as an empty day.
            QCOMPARE(ua->ReadAudit(kNow.date()), text);
            QVERIFY2(peak.growth() < 256 * 1024 * 1024, qPrintable(peak.describe()));
            // An append reads nothing: the entry goes after it.
            QVERIFY(ua->AddMessageInAuditTrail("Login"));
            QCOMPARE(ua->PendingAuditCount(), 0);
            QVERIFY(sizeOf(path) > size);
            return;
        }
        QVERIFY2(peak.growth() < 256 * 1024 * 1024, qPrintable(peak.describe()));
        QCOMPARE(said, StoreFile::tooLarge(path));
        QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
        QCOMPARE(sizeOf(path), size);
    }

    // A busy day of the audit trail, well over a hundred thousand entries as the program
    // writes them, each as long as an entry naming a saved file, is read whole.
    void busyAuditDayIsReadWhole()
    {
        { CUserAdmin created; }
        CUserAdmin ua;
        const QString saved = testkit::home() + "/Brelvana/Recordings/Cold room 3 - north wall/" + QString(60, 'x')
                              + "_20261210_140509.vtd";
        QVERIFY(ua.AddMessageInAuditTrailBy("a.longer.user.name", "Save file: " + saved));
        const QString path = ua.AuditFilePath(kNow.date());
        const QByteArray entry = testkit::bytesOf(path);
        QVERIFY2(entry.size() >= 200, entry.constData());
        const int count = 150000;
        QByteArray day;
        day.reserve(entry.size() * count);
        for (int i = 0; i < count; ++i)
            day += entry;
        QVERIFY(day.size() < StoreFile::bound(StoreFile::AuditDay));
        QVERIFY(testkit::writeFile(path, day));
        day.clear();
        QCOMPARE(ua.ReadAudit(kNow.date()).count(" - User: a.longer.user.name\n"), count);
        AuditFollower follower;
        QString text, error;
        QCOMPARE(follower.Read(path, &text, &error), AuditFollower::Whole);
        QVERIFY(error.isEmpty());
        QCOMPARE(text.count("Save file: "), count);
    }
};

// Registered by hand: the child is started by the test above, never by CTest.
BRELVANA_TEST(TestStoreDoors)
#include "tst_storedoors.moc"
