#include "brelvanatest.h"
#include "auditspool.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "plantedfiles.h"
#include "settingstruct.h"
#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <sys/stat.h>
#include <unistd.h>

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

QString settingsFolder() { return QFileInfo(CFile::NativeSettingsPath()).absolutePath(); }
QString dataFolder() { return testkit::root() + "/data/Brelvana"; }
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
        for (const QString& f : {userFolder(), sharedFolder(), calFolder(), settingsFolder(), dataFolder()})
            QDir(f).removeRecursively();
        QFile::remove(outside());
        QVERIFY(testkit::writeFile(outside(), testkit::kColleaguesFile));
    }
    void cleanup()
    {
        Clock::unpin();
        StoreFile::setShared(sharedFolder(), false);
    }

    void eachStoreRefusesWhatIsNoStoreOfItsOwn_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        for (const char* store : {"users file", "audit day file", "login failures", "settings store",
                                  "shared settings copy", "calibration file"})
            for (const char* kind : {"link outside", "hard link", "fifo", "another owner"})
                QTest::newRow(qPrintable(QString("%1 x %2").arg(store, kind)))
                    << store << kind
                    // In the shared folder the site's accounts write each other's files.
                    << !(QString(store) == "shared settings copy" && QString(kind) == "another owner");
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
            QCOMPARE(damaged.first().refusal, StoreFile::unexpectedFile(path));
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
            QCOMPARE(said, StoreFile::unexpectedFile(path));
            QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
            if (kind == "another owner")
                QCOMPARE(testkit::bytesOf(path), testkit::kForeignFile);
        }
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
        const QStringList entries = QDir(AuditSpool::folder()).entryList({"*.entry"}, QDir::Files);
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
            {AuditSpool::folder(), 0700},
            {AuditSpool::folder() + "/" + entries.first(), 0600},
        };
        if (shared)
            expected.append({folder + "/.settings.ini", 0660});
        for (const auto& e : expected)
            QVERIFY2(modeOf(e.first) == e.second,
                     qPrintable(QString("%1: %2").arg(e.first).arg(modeOf(e.first), 0, 8)));
        QVERIFY(QDir().rmdir(blocked));
        QVERIFY(ua->FlushAudit());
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
};

BRELVANA_TEST(TestStoreDoors)
#include "tst_storedoors.moc"
