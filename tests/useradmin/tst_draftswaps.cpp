#include "doorsteps.h"
#include "brelvanatest.h"
#include "ccalreport.h"
#include "cfile.h"
#include "plantedfiles.h"
#include "settingstruct.h"
#include "storefile.h"
#include "storefolder.h"
#include "sharedfolders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString sharedFolder() { return testkit::root() + "/shared"; }
QString calFolder() { return testkit::root() + "/calibration"; }
QString certFolder() { return testkit::root() + "/certificate"; }
QString outside() { return testkit::root() + "/colleague.txt"; }

// What the parent tells the child: the folder to watch, the store whose drafts it
// swaps, the file its links lead to, and its files.
const char* const kFolder = "BRELVANA_SWAP_FOLDER";
const char* const kStore = "BRELVANA_SWAP_STORE";
const char* const kOutside = "BRELVANA_SWAP_OUTSIDE";
const char* const kReady = "BRELVANA_SWAP_READY";
const char* const kStop = "BRELVANA_SWAP_STOP";
// Where set, the child swaps only the draft whose path the parent's save writes there
// while it waits (parked right before its rename), not each draft as it appears.
const char* const kParked = "BRELVANA_SWAP_PARKED";

bool touch(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

bool isLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A draft's name of a store, less its six letters and digits: what every draft of it
// begins with.
QString draftStem(const QString& store) { return QFile::decodeName(DoorSteps::draftName(QFile::encodeName(store)).chopped(6)); }

// The drafts of a store in its folder (DoorSteps::draftName).
QRegularExpression draftsOf(const QString& store)
{
    return QRegularExpression("^" + QRegularExpression::escape(draftStem(store)) + "[A-Za-z0-9]{6}$");
}
}  // namespace

// Another account of a shared folder: it watches the folder and renames a link to a
// file of the user's over every new draft of one store the moment it appears (or, told
// which draft waits right before its rename, over that one), until told to stop.
// Started by TestDraftSwaps only; not a test entry of its own.
class DraftSwapperChild : public QObject
{
    Q_OBJECT
private slots:
    void swap()
    {
        const QString folder = QString::fromLocal8Bit(qgetenv(kFolder));
        if (folder.isEmpty())
            QSKIP("started by TestDraftSwaps");
        const QRegularExpression draft = draftsOf(QString::fromLocal8Bit(qgetenv(kStore)));
        const QByteArray target = qgetenv(kOutside);
        const QByteArray link = QFile::encodeName(folder + "/swap-link");
        const int watch = ::inotify_init1(IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
        QVERIFY(touch(QString::fromLocal8Bit(qgetenv(kReady))));
        const QString stop = QString::fromLocal8Bit(qgetenv(kStop));
        const QString parked = QString::fromLocal8Bit(qgetenv(kParked));
        if (!parked.isEmpty()) {
            // A guard against a hang, not a measure of speed: a poll until told to stop.
            while (!QFile::exists(stop)) {
                QFile told(parked);
                const QByteArray draftPath = told.open(QIODevice::ReadOnly) ? told.readAll() : QByteArray();
                if (draft.match(QFileInfo(QFile::decodeName(draftPath)).fileName()).hasMatch()) {
                    ::unlink(link.constData());
                    if (::symlink(target.constData(), link.constData()) == 0)
                        ::rename(link.constData(), draftPath.constData());
                    while (QFile::exists(parked) && !QFile::exists(stop))
                        ::usleep(1000);
                }
                ::usleep(1000);
            }
            ::close(watch);
            return;
        }
        alignas(inotify_event) char buffer[65536];
        while (!QFile::exists(stop)) {
            pollfd p{watch, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + e->len);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (!draft.match(name).hasMatch())
                    continue;
                ::unlink(link.constData());
                if (::symlink(target.constData(), link.constData()) == 0)
                    ::rename(link.constData(), QFile::encodeName(folder + "/" + name).constData());
            }
        }
        ::close(watch);
    }
};

// A store is written as a draft beside it, then renamed into place. Another account of
// a shared folder (a real second process) swaps each new draft for a link to a file of
// the user's: the file stays byte for byte as it was, and each save is either done
// right (the store a plain file holding what was saved) or refused and said.
class TestDraftSwaps : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!dlsym(RTLD_DEFAULT, "draftWaitLoaded"))
            QSKIP("the draft's wait for the swap is preloaded by ctest only");
    }
    void init()
    {
        for (const QString& f : {sharedFolder(), calFolder(), certFolder()})
            QDir(f).removeRecursively();
        QFile::remove(outside());
        QVERIFY(testkit::writeFile(outside(), testkit::kColleaguesFile));
    }
    void cleanup() { SharedFolders::setShared(sharedFolder(), false); }

    void draftSwappedForALinkWritesNothingThere_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("moment");
        for (const char* store : {"shared settings copy", "calibration file", "certificate template"}) {
            QTest::addRow("%s, swapped after the draft's write", store) << store << "sync";
            QTest::addRow("%s, swapped between the look at the draft's name and the rename", store) << store << "rename";
        }
    }
    void draftSwappedForALinkWritesNothingThere()
    {
        QFETCH(QString, store);
        QFETCH(QString, moment);
        settingStruct setting;
        CFile file;
        file.LoadSetting(&setting);
        CCalReport report;
        QString folder, path;
        if (store == "shared settings copy") {
            folder = sharedFolder();
            setting.modeRemoteFilePathUA = 1;
            setting.filePathUA = folder;
            path = CFile::SharedSettingsPath(&setting);
        } else if (store == "calibration file") {
            folder = calFolder();
            setting.CalHomePath = folder;
            setting.sensorId = "S0042";
            path = CFile::CalFilePath(&setting, false);
        } else {
            folder = certFolder();
            setting.calRepPdfPath = folder;
            path = folder + "/BrelvanaCalCertPdfTemplate.ini";
        }
        QVERIFY(QDir().mkpath(folder));
        // Written each time with a new value, so that a save done shows in the file.
        int value = 0;
        QString said;
        auto save = [&]() {
            ++value;
            bool done;
            if (store == "shared settings copy") {
                setting.prodDeviceName = QString("device %1").arg(value);
                QSignalSpy notSaved(&file, &CFile::SettingsNotSaved);
                done = file.SaveSetting(&setting);
                if (!done) {
                    said = file.NotSavedText();
                    if (notSaved.count() != 1)
                        said = "no SettingsNotSaved";
                }
            } else if (store == "calibration file") {
                setting.appVersion = QString("version %1").arg(value);
                done = file.SaveCal(&setting, false);
                said = testkit::refusalOf(path);
            } else {
                setting.calUpdateCounter = value;
                setting.calRepPdfLines = QStringList{"<10,100,12>One"};
                done = report.SaveCalRepPdfIniFile(QFileInfo(path).fileName(), &setting);
                said = testkit::refusalOf(path);
            }
            return done;
        };
        auto stored = [&]() {
            const QString key = store == "shared settings copy" ? "Settings/prodDeviceName"
                                : store == "calibration file"   ? "Settings/appVersion"
                                                                : "Settings/calUpdateCounter";
            const QString expected = store == "shared settings copy" ? QString("device %1").arg(value)
                                     : store == "calibration file"   ? QString("version %1").arg(value)
                                                                     : QString::number(value);
            QString v;
            StoreFile::readSettings(path, QSettings::IniFormat, [&](QSettings& s) { v = s.value(key).toString(); });
            return v == expected;
        };
        // Once before the other account watches: the store is there as the program's own.
        QVERIFY(save());
        QVERIFY(stored());

        QTemporaryDir files(testkit::root() + "/swapper-XXXXXX");
        QVERIFY(files.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolder, folder);
        env.insert(kStore, QFileInfo(path).fileName());
        env.insert(kOutside, outside());
        env.insert(kReady, files.filePath("ready"));
        env.insert(kStop, files.filePath("stop"));
        if (moment == "rename")
            env.insert(kParked, files.filePath("parked"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"DraftSwapperChild"});
        QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
        auto stopChild = qScopeGuard([&] {
            touch(files.filePath("stop"));
            child.waitForFinished(600000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(files.filePath("ready")), 600000);
        // From here on each draft of the store waits, once written (or once its name was
        // looked at, right before its rename), until the other account has swapped it: on
        // a disk of any speed the swap meets the save at that moment.
        const QString gate = files.filePath("gate");
        qputenv("BRELVANA_DRAFT_PREFIX", QFile::encodeName(QFileInfo(folder).canonicalFilePath() + "/"
                                                           + draftStem(QFileInfo(path).fileName())));
        qputenv("BRELVANA_DRAFT_MOMENT", moment.toLatin1());
        if (moment == "rename")
            qputenv("BRELVANA_DRAFT_PARKED", QFile::encodeName(files.filePath("parked")));
        qputenv("BRELVANA_DRAFT_GATE", QFile::encodeName(gate));
        auto ungate = qScopeGuard([&] {
            QFile::remove(gate);
            qunsetenv("BRELVANA_DRAFT_GATE");
            qunsetenv("BRELVANA_DRAFT_MOMENT");
            qunsetenv("BRELVANA_DRAFT_PARKED");
            qunsetenv("BRELVANA_DRAFT_PREFIX");
        });
        QVERIFY(touch(gate));

        // Saves until the other account's swap has met some of them; a guard against a
        // hang, not a measure of speed.
        int refused = 0, done = 0;
        QDeadlineTimer guard(600000);
        while (refused < 3 && !guard.hasExpired()) {
            said.clear();
            const bool saved = save();
            QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
            if (saved) {
                ++done;
                QVERIFY(!isLink(path));
                QVERIFY2(stored(), qPrintable(testkit::bytesOf(path)));
            } else {
                ++refused;
                // Said: the refusal names the draft swapped, or the store it was renamed over.
                QVERIFY2(said == StoreFolder::unexpectedFile(path) || said.startsWith(QDir::toNativeSeparators(
                             QFileInfo(path).absolutePath() + "/." + QFileInfo(path).fileName() + ".")),
                         qPrintable(said));
                // A link the rename put in the store's place is taken away, as the user would.
                if (isLink(path))
                    QVERIFY(QFile::remove(path));
            }
        }
        QVERIFY2(refused >= 3, qPrintable(QString("%1 saves done, %2 refused").arg(done).arg(refused)));
        QVERIFY(QFile::remove(gate));
        stopChild.dismiss();
        QVERIFY(touch(files.filePath("stop")));
        QVERIFY(child.waitForFinished(600000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(child.readAll())));
        QCOMPARE(testkit::bytesOf(outside()), testkit::kColleaguesFile);
        // With no one swapping, the next save is done.
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
            if (isLink(folder + "/" + name))
                QVERIFY(QFile::remove(folder + "/" + name));
        QVERIFY(save());
        QVERIFY(stored());
    }
};

// Registered by hand: the child is started by the test above, never by CTest.
static testkit::Registrar draftSwapperChild("DraftSwapperChild", [] { return static_cast<QObject*>(new DraftSwapperChild); });
BRELVANA_TEST(TestDraftSwaps)
#include "tst_draftswaps.moc"
