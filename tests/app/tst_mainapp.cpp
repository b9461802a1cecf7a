/*
 * Takes the application object and the main window through start and close against a real settings
 * store, and finally runs the built program in a process of its own. CMainApp reads the store,
 * corrects unusable values in memory and owns its helpers; MainWindow creates it and brings in the
 * factory defaults, the notices and their saving. Tests that depend on stored values write them in
 * an inner scope, build the object, let it go and read the store again through a new QSettings.
 * init() removes the store and the users' folder beforehand, so a test that writes nothing sees a
 * first start.
 */
#include "appinfo.h"
#include "brelvanatest.h"
#include "kitusers.h"
#include "storefixture.h"
#include "ccal.h"
#include "ccalreport.h"
#include "cchamber.h"
#include "cdownloader.h"
#include "cfile.h"
#include "clock.h"
#include "cmainapp.h"
#include "cproduction.h"
#include "ctable.h"
#include "cuseradmin.h"
#include "folderfile.h"
#include "mainwindow.h"
#include "killedchild.h"
#include "messageboxdriver.h"
#include "plantedfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <ctime>
#include <unistd.h>

namespace {
QDateTime storeModified()
{
    QScopedPointer<QSettings> s(nativeStore());
    return QFileInfo(s->fileName()).lastModified();
}
bool storeExists()
{
    // Creating a QSettings does not create its file, so asking for the name cannot change the
    // answer.
    QScopedPointer<QSettings> s(nativeStore());
    return QFileInfo::exists(s->fileName());
}
}  // namespace

class TestMainApp : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QScopedPointer<QSettings> s(nativeStore());
        // Cleared and synced before the file is removed. A change still pending in the object
        // would otherwise be written on its destruction and bring the file back.
        s->clear();
        s->sync();
        QFile::remove(s->fileName());
        // Users left by an earlier test go before layOutUsers() sets up its own.
        QDir(testkit::home() + "/.QuelvoManagerUA").removeRecursively();
        QVERIFY(testkit::layOutUsers());
    }

    void firstStartDefaults()
    {
        CMainApp app;
        QCOMPARE(app.setting.HomePath, QDir::homePath());
        // The test kit's computer runs in UTC.
        QCOMPARE(app.setting.timeZone, QString("UTC"));
        QCOMPARE(app.setting.startButtonDelay, 12);
        QVERIFY(app.setting.modeCelsius);
        QCOMPARE(app.setting.templateButtons.size(), 30);
        for (const templateButtonStruct& b : app.setting.templateButtons)
            QVERIFY(b.enabled == 0 && b.caption.isEmpty() && b.pictureFile.isEmpty() && b.templateFile.isEmpty());
        // Indexes start at 0, so -1 means that nothing is chosen yet.
        QCOMPARE(app.currentLogger, -1);
        QCOMPARE(app.currentChannel, -1);
        QCOMPARE(app.templateIndex, -1);
        // CMainApp alone leaves the version empty on a first start. It is filled in once a
        // MainWindow is built, as mainWindowFirstRunAppliesFactoryDefaults() shows.
        QVERIFY(app.setting.appVersion.isEmpty());
        QCOMPARE(app.logPath, QDir::homePath());
        QCOMPARE(app.setting.plotLegendPosition, QRectF(0.8, 0.0, 1.2, 0.4));
        QCOMPARE(app.setting.UserAdminLogoutTime, 3);
        // The logout time is held in two places, the settings and CUserAdmin, and both must agree
        // after a start.
        QCOMPARE(app.userAdmin->timeOutMinutes, 3);
        QCOMPARE(app.userAdmin->loggedUser, -1);
        // Helpers are children of the application object; the poll runs, and it is the
        // object's only timer: none wakes the program for nothing.
        for (QObject* helper : std::initializer_list<QObject*>{app.file, app.table, app.production, app.cal,
                                                               app.calReport, app.chamber, app.downloader,
                                                               app.userAdmin, app.timer1Sec})
            QCOMPARE(helper->parent(), &app);
        QVERIFY(app.timer1Sec->isActive());
        QCOMPARE(app.timer1Sec->interval(), 1000);
        // Only direct children are searched, so a timer owned by one of the helpers would not show
        // up here.
        QCOMPARE(app.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly), QList<QTimer*>{app.timer1Sec});
        // The poll can be driven by hand.
        app.Timer1Sec();
    }

    void storedHomeKeepsItsTimeZone_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("expectedHome");
        QTest::addColumn<QString>("expectedZone");
        QTest::newRow("stored home") << "/data/loggers" << "Asia/Tokyo" << "/data/loggers" << "Asia/Tokyo";
        // The home path decides for both: when it is empty, the stored zone is dropped with it and
        // the computer's own zone taken, although "Asia/Tokyo" was readable.
        QTest::newRow("empty home") << "" << "Asia/Tokyo" << QDir::homePath() << "UTC";
    }
    void storedHomeKeepsItsTimeZone()
    {
        QFETCH(QString, home);
        QFETCH(QString, zone);
        QFETCH(QString, expectedHome);
        QFETCH(QString, expectedZone);
        {
            // The inner scope destroys this object before CMainApp starts, so the values are
            // written out by the time they are read.
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            s->setValue("Settings/HomePath", home);
            s->setValue("Settings/timeZone", zone);
        }
        CMainApp app;
        QCOMPARE(app.setting.HomePath, expectedHome);
        QCOMPARE(app.setting.timeZone, expectedZone);
        QCOMPARE(app.logPath, expectedHome);
    }

    // A save killed before its recording took its name left a draft in the recordings'
    // folder: the next start removes it, by the program's mark in its name, and nothing
    // a person named (a copy ".B.vtd.backup", a name like an earlier version's draft).
    void aStartRemovesTheDraftsAKilledSaveLeft()
    {
        const QString home = testkit::home() + "/records";
        QVERIFY(QDir().mkpath(home));
        {
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            s->setValue("Settings/HomePath", home);
        }
        QVERIFY(testkit::writeFile(home + "/B.vtd", "the recording\n"));
        // Killed after its draft's first bytes.
        QCOMPARE(testkit::exitOfChild([&] {
                     // The child leaves through _exit(), which runs no destructors, so the draft
                     // stays on disk as after a kill. Exit code 3 means that both opening and
                     // writing worked; a failed setup gives 1 and cannot pass for a kill.
                     FolderFile save(home + "/B.vtd");
                     QString error;
                     ::_exit(save.open(&error) && save.write(QByteArray("half a recording")) ? 3 : 1);
                 }),
                 3);
        // Names close to a draft's but without the program's mark; these must survive.
        const QStringList kept{".B.vtd.backup", ".B.vtd.xD48E9", "B.vtd.before"};
        for (const QString& name : kept)
            QVERIFY(testkit::writeFile(home + "/" + name, "a person's copy\n"));
        const QStringList hidden = QDir(home).entryList(QDir::Files | QDir::Hidden);
        // Three kept names, the recording and the draft make five. Without this count the test
        // would also pass if no draft had ever been left.
        QCOMPARE(hidden.size(), kept.size() + 2);
        {
            // Building the object is enough: it takes the home folder from the store and tidies it
            // during its start.
            CMainApp app;
            QCOMPARE(app.setting.HomePath, home);
        }
        QStringList expected = kept;
        expected << "B.vtd";
        // entryList() returns the names sorted, so the expected list is sorted too.
        expected.sort();
        QCOMPARE(QDir(home).entryList(QDir::Files | QDir::Hidden), expected);
        QCOMPARE(testkit::bytesOf(home + "/B.vtd"), QByteArray("the recording\n"));
    }

    // A first start gives the loggers the computer's own zone, and its code at that
    // moment; "Europe/Paris" only when the computer's zone cannot be told.
    void firstStartTakesTheComputersZone_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("gmt");
        QTest::newRow("UTC") << QByteArray("UTC") << "UTC" << 0x00;
        QTest::newRow("alias the zone list lacks") << QByteArray("Etc/UTC") << "Etc/UTC" << 0x00;
        QTest::newRow("New York") << QByteArray("America/New_York") << "America/New_York" << 0x54;
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << "Asia/Kolkata" << 0x52;
        // A POSIX rule describes offsets but names no zone, so this row gets the fallback.
        QTest::newRow("POSIX rule") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << "Europe/Paris" << 0x10;
    }
    void firstStartTakesTheComputersZone()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, zone);
        QFETCH(int, gmt);
        // The kit's zone and clock come back however the test ends.
        struct Computer {
            // Sets the zone and the clock for one row and puts them back in its destructor, which
            // also runs when a failed check leaves the test early. tzset() makes the C library
            // read TZ again.
            explicit Computer(const QByteArray& zone)
            {
                qputenv("TZ", zone);
                tzset();
                // Pinned to a winter day because New York and Paris change their offset in summer,
                // and the stored code belongs to the moment of the start.
                Clock::pin(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC));
            }
            ~Computer()
            {
                Clock::unpin();
                qputenv("TZ", "UTC");
                tzset();
            }
        } computer(tz);
        {
            // A MainWindow rather than a bare CMainApp, because the zone and its code must also
            // reach the store. The window is gone before the store is read below.
            MainWindow w;
            QCOMPARE(w.App()->setting.timeZone, zone);
            QCOMPARE(w.App()->setting.GMT, gmt);
        }
        QScopedPointer<QSettings> s(nativeStore());
        QCOMPARE(s->value("Settings/timeZone").toString(), zone);
        QCOMPARE(s->value("Settings/GMT").toInt(), gmt);
    }

    void logoutTime_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // Values below 1 are replaced by the default of 3 minutes; 1 is the smallest one kept.
        QTest::newRow("0") << 0 << 3;
        QTest::newRow("-5") << -5 << 3;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("30") << 30 << 30;
    }
    void logoutTime()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        {
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            s->setValue("Settings/UserAdminLogoutTime", stored);
        }
        CMainApp app;
        QCOMPARE(app.setting.UserAdminLogoutTime, expected);
        QCOMPARE(app.userAdmin->timeOutMinutes, expected);
        // Not saved here.
        QScopedPointer<QSettings> s(nativeStore());
        // The correction lives in memory only: a stored -5 is used as 3 but is still -5 in the
        // store.
        QCOMPARE(s->value("Settings/UserAdminLogoutTime").toInt(), stored);
    }

    void productionIsOffAfterStart()
    {
        {
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            s->setValue("Settings/prodStatus", 0x7u);
        }
        CMainApp app;
        // A start clears the lowest bit and keeps the others, so 0x7 becomes 0x6.
        QCOMPARE(app.setting.prodStatus, 0x6u);
        // Calling a step by hand shows that the cleared bit really stops the work: the step stays
        // at 0.
        app.production->Process(1);
        QCOMPARE(app.production->CurrentStep(), 0);
    }

    void legendSavedOnlyWhenMoved_data()
    {
        QTest::addColumn<QRectF>("current");
        QTest::addColumn<bool>("saved");
        QTest::newRow("not moved") << QRectF(0.8, 0.0, 1.2, 0.4) << false;
        // Rounding noise is not a move: 1e-13 on 0.8 counts as unmoved, while 1e-9 away from zero
        // already counts as moved.
        QTest::newRow("1e-13 off") << QRectF(0.8 + 1e-13, 0.0, 1.2, 0.4) << false;
        QTest::newRow("moved x") << QRectF(0.5, 0.0, 1.2, 0.4) << true;
        QTest::newRow("moved y from zero") << QRectF(0.8, 1e-9, 1.2, 0.4) << true;
        QTest::newRow("resized") << QRectF(0.8, 0.0, 1.2, 0.5) << true;
    }
    void legendSavedOnlyWhenMoved()
    {
        QFETCH(QRectF, current);
        QFETCH(bool, saved);
        {
            CMainApp app;
            // plotLegendPositionCurrent is where the legend is now. It is compared with the stored
            // plotLegendPosition when the object is destroyed, so the scope has to end before the
            // store is checked.
            app.setting.plotLegendPositionCurrent = current;
        }
        // init() removed the file, so its mere existence tells whether anything was saved.
        QCOMPARE(storeExists(), saved);
        if (saved) {
            QScopedPointer<QSettings> s(nativeStore());
            QCOMPARE(s->value("Settings/plotLegendPosition").toRectF(), current);
            // Saving the legend also writes the version. Without it the next start would take the
            // store for one that has never been filled.
            QCOMPARE(s->value("Settings/appVersion").toString(), QString("1.26.01"));
        }
    }

    void logoutLineOnlyWhenLoggedIn()
    {
        QString audit;
        {
            CMainApp app;
            // The path is asked from an object that closes with nobody logged in, so the check
            // below also shows that such a close writes no audit file.
            audit = app.userAdmin->AuditFilePath(QDate::currentDate());
        }
        QVERIFY(!QFile::exists(audit));
        {
            CMainApp app;
            // Set directly, without a login, so that the logout on closing is the only entry this
            // object adds.
            app.userAdmin->loggedUser = 0;
        }
        QFile f(audit);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // The built-in administrator has no first or last name: its user name says who it was.
        QVERIFY2(text.endsWith(" - User: admin\nLogout\n\n"), qPrintable(text));
        QCOMPARE(text.count("Logout"), 1);
    }

    void mainWindowFirstRunAppliesFactoryDefaults()
    {
        {
            MainWindow w;
            // The window is the parent, so the application object is destroyed with it; no test
            // deletes it separately.
            QCOMPARE(w.App()->parent(), &w);
            QCOMPARE(w.App()->mainWindow, &w);
            const settingStruct& s = w.App()->setting;
            QCOMPARE(s.appVersion, QString("1.26.01"));
            QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
            QCOMPARE(s.automtion, uint16_t(1));
            QCOMPARE(s.language, 3);
            QCOMPARE(s.csvSepIndex, 1);
        }
        QScopedPointer<QSettings> s(nativeStore());
        QCOMPARE(s->value("Settings/appVersion").toString(), QString("1.26.01"));
        // Colours are stored as one unsigned number with the opacity in the top byte, so opaque
        // white is 0xFFFFFFFF and opaque black 0xFF000000.
        QCOMPARE(s->value("Settings/backgroundColor").toUInt(), 0xFFFFFFFFu);
        QCOMPARE(s->value("Settings/autoSetTab").toInt(), 1);
        QCOMPARE(s->value("Settings/HomePath").toString(), QDir::homePath());
    }

    // Black curve on a black background: the graph colours alone go back to their
    // defaults, with a word; the language, CSV choices, paths and widths stay.
    void blackGraphGetsDefaultColoursOnly()
    {
        {
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            s->setValue("Settings/HomePath", "/kept/home");
            // Curve, background and grid are all opaque black, which would leave an invisible
            // graph. The values after them differ from the defaults where this test set suite
            // shows one, so that a full reset would be noticed.
            s->setValue("Settings/curveColor", 0xFF000000u);
            s->setValue("Settings/backgroundColor", 0xFF000000u);
            s->setValue("Settings/gridColor", 0xFF000000u);
            s->setValue("Settings/language", 2);
            s->setValue("Settings/csvSepIndex", 2);
            s->setValue("Settings/csvDecIndex", 1);
            s->setValue("Settings/calRepPdfPath", "/kept/certificates");
            s->setValue("Settings/CalHomePath", "/kept/calibration");
            s->setValue("Settings/curveWidth", 7);
            s->setValue("Settings/automtion", 0x0F);
        }
        MessageBoxDriver boxes;
        {
            MainWindow w;
            // A reference into the window's application object, valid only within this scope.
            const settingStruct& s = w.App()->setting;
            QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
            QCOMPARE(s.gridColor, QColor(230, 230, 230));
            QCOMPARE(s.HomePath, QString("/kept/home"));
            QCOMPARE(s.language, 2);
            QCOMPARE(s.csvSepIndex, 2);
            QCOMPARE(s.csvDecIndex, 1);
            QCOMPARE(s.calRepPdfPath, QString("/kept/certificates"));
            QCOMPARE(s.CalHomePath, QString("/kept/calibration"));
            QCOMPARE(s.curveWidth, 7);
            QCOMPARE(s.automtion, uint16_t(0x0F));
            QVERIFY(w.statusBar()->currentMessage().contains("graph colours"));
            // The box may come up after the window is built, so it is waited for; the status bar
            // text is there at once.
            QTRY_COMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts.at(0).contains("graph colours"));
        }
        // Stored so, the next start is quiet and keeps them.
        QScopedPointer<QSettings> s(nativeStore());
        // The new colour was stored and the other choices left alone, which is what keeps the
        // second start quiet.
        QCOMPARE(s->value("Settings/backgroundColor").toUInt(), 0xFFFFFFFFu);
        QCOMPARE(s->value("Settings/language").toInt(), 2);
        QCOMPARE(s->value("Settings/csvSepIndex").toInt(), 2);
        // The texts from the first start are dropped, so anything found later belongs to the
        // second window.
        boxes.clear();
        MainWindow again;
        // The notice is shown, if at all, while the window is built: none was.
        QVERIFY(again.findChildren<QMessageBox*>().isEmpty());
        QVERIFY(!again.statusBar()->currentMessage().contains("graph colours"));
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(again.App()->setting.language, 2);
    }

    void storedSettingsAreNotReset()
    {
        {
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            // Blue on the same black background can be seen, so this pair must not set off the
            // colour reset of the test above.
            s->setValue("Settings/curveColor", 0xFF0000FFu);
            s->setValue("Settings/backgroundColor", 0xFF000000u);
            s->setValue("Settings/language", 2);
        }
        // Dated an hour back: any writing dates it now, however soon the start comes.
        QDateTime before;
        QByteArray bytes;
        {
            QScopedPointer<QSettings> s(nativeStore());
            QFile file(s->fileName());
            QVERIFY(file.open(QIODevice::ReadWrite));
            bytes = file.readAll();
            before = QDateTime::currentDateTime().addSecs(-3600);
            QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
            // Read back from the file, because the file system may round the time; comparing with
            // the exact value could fail without any write.
            before = file.fileTime(QFileDevice::FileModificationTime);
        }
        {
            MainWindow w;
            QCOMPARE(w.App()->setting.language, 2);
        }
        // Neither time nor content may change, which rules out a write at start or on close, even
        // one that stores the same values.
        QCOMPARE(storeModified(), before);
        QScopedPointer<QSettings> s(nativeStore());
        QFile file(s->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void damagedStoreIsReportedAndKeptAside_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("native store") << false;
        QTest::newRow("shared copy") << true;
    }
    void damagedStoreIsReportedAndKeptAside()
    {
        QFETCH(bool, shared);
        const QString folder = testkit::root() + "/shared";
        QDir().mkpath(folder);
        // In the shared row the damaged file is the copy in the shared folder, while the native
        // store stays readable and points to that folder through filePathUA.
        const QString path = shared ? folder + "/.settings.ini" : nativeStorePath();
        if (shared) {
            QScopedPointer<QSettings> s(nativeStore());
            s->setValue("Settings/appVersion", "1.26.01");
            s->setValue("Settings/HomePath", "/native/home");
            s->setValue("Settings/modeRemoteFilePathUA", 1);
            s->setValue("Settings/filePathUA", folder);
        }
        // Written after the native store's object is gone, so nothing that object still holds can
        // follow it.
        QVERIFY(writeStoreFile(path, damagedStoreText()));
        // A shared user folder without a users file asks before one is created there.
        MessageBoxDriver boxes(QMessageBox::Yes);
        {
            MainWindow w;
            // The native row shows just the damage notice. The shared row shows that notice first
            // and then the question about the users file, which the driver answers with Yes.
            QCOMPARE(boxes.texts.size(), shared ? 2 : 1);
            if (shared)
                QVERIFY2(boxes.texts.at(1).contains(folder + "/.ua.bin"), qPrintable(boxes.texts.at(1)));
            QVERIFY2(boxes.texts.at(0).contains(path) && boxes.texts.at(0).contains(path + ".damaged"),
                     qPrintable(boxes.texts.at(0)));
            // As plain text the path is shown literally, even if it holds characters that would
            // read as markup.
            QCOMPARE(boxes.formats.at(0), Qt::PlainText);
            // A damaged shared copy falls back to the values of the native store; a damaged native
            // store leaves only the defaults.
            QCOMPARE(w.App()->setting.HomePath, shared ? QString("/native/home") : QDir::homePath());
        }
        // The aside copy must match byte for byte, so that its content can still be recovered by
        // hand.
        QCOMPARE(readStoreFile(path + ".damaged"), damagedStoreText());
        // A fresh file took its place, and the next start is quiet.
        QScopedPointer<QSettings> s(shared ? new QSettings(path, QSettings::IniFormat) : nativeStore());
        QCOMPARE(s->value("Settings/appVersion").toString(), QString("1.26.01"));
        boxes.clear();
        MainWindow again;
        QVERIFY(boxes.texts.isEmpty());
    }

    void applicationGraphStartsAndClosesOffscreen()
    {
        // Built on the heap so that the test can destroy it at a chosen moment and look at what is
        // left.
        MainWindow* w = new MainWindow;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, 30000));
        // The poll of the application object runs a few times (waited for, not timed).
        QSignalSpy polls(w->App()->timer1Sec, &QTimer::timeout);
        QTRY_VERIFY(polls.count() >= 2);
        // A QPointer turns null when its object is destroyed. Both are taken while the window
        // lives and show afterwards that deleting it took the user administration and the poll
        // along.
        QPointer<CUserAdmin> admin = w->App()->userAdmin;
        QPointer<QTimer> poll = w->App()->timer1Sec;
        w->close();
        delete w;
        QVERIFY(admin.isNull());
        QVERIFY(poll.isNull());
    }

    void programKeepsRunningOffscreen_data()
    {
        QTest::addColumn<bool>("damagedStore");
        QTest::newRow("no store") << false;
        QTest::newRow("damaged store") << true;
    }
    void programKeepsRunningOffscreen()
    {
        QFETCH(bool, damagedStore);
        const QString path = nativeStorePath();
        if (damagedStore)
            QVERIFY(writeStoreFile(path, damagedStoreText()));
        // A separate process, so that the program's own start-up code runs as well and a crash
        // ends the child instead of the test.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        // Both output channels are joined, so that a failure message can show whatever the program
        // printed.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(testkit::builtProgram("BrelvanaManager"), QStringList());
        QVERIFY(p.waitForStarted(60000));
        // Its start has gone past the settings store (written anew, a damaged one kept
        // aside first), however long a busy machine takes to get there.
        auto pastStore = [&] {
            return QFile::exists(path) && (!damagedStore || QFile::exists(path + ".damaged"));
        };
        // The wait also ends when the program stops. An early exit is then reported at once with
        // its output, instead of after two minutes.
        QTRY_VERIFY_WITH_TIMEOUT(pastStore() || p.state() != QProcess::Running, 120000);
        QVERIFY2(p.state() == QProcess::Running, p.readAll().constData());
        // And it goes on running: an exit in these seconds is a failure.
        QVERIFY2(!p.waitForFinished(3000), p.readAll().constData());
        QCOMPARE(p.state(), QProcess::Running);
        // terminate() only asks the program to end, so the test waits for the exit before it reads
        // the rest of the output.
        p.terminate();
        QVERIFY(p.waitForFinished(60000));
        // A release build prints none of its debug lines (system and user folder).
        const QByteArray printed = p.readAll();
#ifdef NDEBUG
        QVERIFY2(!printed.contains("OS=") && !printed.contains("filePath:") && !printed.contains("fileUA:"),
                 printed.constData());
#endif
        // The start went past the damaged store and kept it aside.
        if (damagedStore)
            QCOMPARE(readStoreFile(path + ".damaged"), damagedStoreText());
    }
};
BRELVANA_TEST(TestMainApp)
#include "tst_mainapp.moc"
