// The doors of the files a save writes: the file the user picked (OutputFile) and a
// file the program names in a folder the user chose (FolderFile), on real folders
// holding links, pipes, folders and devices where the file should go.
#include "accountname.h"
#include "brelvanatest.h"
#include "doorsteps.h"
#include "folderfile.h"
#include "inputfile.h"
#include "killedchild.h"
#include "leftdrafts.h"
#include "otheraccounts.h"
#include "outputfile.h"
#include "plantedfiles.h"
#include "protectedfolders.h"
#include "refusedwrites.h"
#include "reusedinode.h"
#include "savefailure.h"
#include "../devices/filebytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {
const QByteArray kOwn = "the user's own file, not to be touched\n";
// An account other than the one the tests run as (root): lchown makes its files.
constexpr uid_t kOtherUid = 4242;

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Hidden drafts a write left in a folder.
QStringList draftsIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression("^\\..*\\.\\w{6}$"));
}

// What kind names at path: nothing, a plain file, a link to the file outside or to
// another file of the folder, a link that leads nowhere, a FIFO, a folder, a device.
bool plant(const QString& kind, const QString& path, const QString& outside, QString* skip)
{
    if (kind == "nothing")
        return true;
    if (kind == "plain file")
        return writeFile(path, "an older export");
    if (kind == "dangling link")
        return QFile::link(QFileInfo(path).path() + "/nowhere", path);
    if (kind == "device") {
        if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            *skip = "no device node can be made here";
            return false;
        }
        return true;
    }
    return plantNoPlainFile(kind, path, outside);
}
}  // namespace

class TestFolderFile : public QObject
{
    Q_OBJECT

    QString m_folder, m_outside, m_user;

private slots:
    void init()
    {
        ::umask(022);
        m_folder = testkit::root() + "/exports";
        m_outside = testkit::root() + "/elsewhere/.bashrc";
        m_user = testkit::home() + "/.QuelvoManagerUA";
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QDir().mkpath(QFileInfo(m_outside).path()));
        QVERIFY(QDir().mkpath(m_user));
        QVERIFY(writeFile(m_outside, kOwn));
        QVERIFY(writeFile(m_user + "/.QuelvoManagerAudit-260312.txt", "audit"));
        ProtectedFolders::set("user", m_user);
    }
    void cleanup() { ProtectedFolders::set("user", QString()); }

    // Whatever holds the name, nothing is written through it: a plain file is replaced
    // whole, anything else is refused, named, and left as it was.
    void wholeFileNeverGoesThroughTheName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("reason");
        QTest::newRow("nothing there") << "nothing" << true << int(SaveFailure::Unknown);
        QTest::newRow("an older file") << "plain file" << true << int(SaveFailure::Unknown);
        QTest::newRow("link to a file outside") << "link outside" << false << int(SaveFailure::Refused);
        QTest::newRow("link to a file of the folder") << "link inside" << false << int(SaveFailure::Refused);
        QTest::newRow("link that leads nowhere") << "dangling link" << false << int(SaveFailure::Refused);
        QTest::newRow("FIFO") << "fifo" << false << int(SaveFailure::Refused);
        QTest::newRow("folder") << "folder" << false << int(SaveFailure::TakenByFolder);
        QTest::newRow("device") << "device" << false << int(SaveFailure::Refused);
    }
    void wholeFileNeverGoesThroughTheName()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        QFETCH(int, reason);
        const QString path = m_folder + "/C0000042_0003.csv";
        QString skip;
        if (!plant(kind, path, m_outside, &skip)) {
            if (!skip.isEmpty())
                QSKIP(qPrintable(skip));
            QFAIL("nothing planted");
        }
        const auto before = entrySnapshot(m_folder);
        QString error;
        FolderFile file(path);
        const bool saved = file.open(&error) && file.write(QByteArray("new export")) && file.commit(&error);
        QCOMPARE(saved, written);
        QCOMPARE(readFile(m_outside), kOwn);
        QVERIFY(draftsIn(m_folder).isEmpty());
        if (written) {
            QCOMPARE(readFile(path), QByteArray("new export"));
            QVERIFY(!QFileInfo(path).isSymLink());
            return;
        }
        QCOMPARE(entrySnapshot(m_folder), before);
        QCOMPARE(int(SaveFailure::of(path).reason), reason);
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        if (reason == SaveFailure::Refused) {
            QCOMPARE(error, WrittenFile::notAFile(path));
            QCOMPARE(SaveFailure::of(path).systemText, error);
        }
    }

    void modes_data()
    {
        QTest::addColumn<QString>("existing");  // mode of a file already there, or empty
        QTest::addColumn<int>("asked");         // mode the caller asks for, 0 for none
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("foreign");      // the file there is another account's
        QTest::newRow("new file, usual mode") << "" << 0 << 0644 << false;
        QTest::newRow("new file for its owner alone") << "" << 0600 << 0600 << false;
        QTest::newRow("replaced file keeps its mode") << "0640" << 0 << 0640 << false;
        QTest::newRow("replaced file takes the mode asked for") << "0644" << 0600 << 0600 << false;
        QTest::newRow("another account's file open to all: the user's usual mode") << "0777" << 0 << 0644 << true;
        QTest::newRow("another account's file for itself: the user's usual mode") << "0600" << 0 << 0644 << true;
        QTest::newRow("another account's file, mode asked for") << "0777" << 0600 << 0600 << true;
    }
    void modes()
    {
        QFETCH(QString, existing);
        QFETCH(int, asked);
        QFETCH(int, expected);
        QFETCH(bool, foreign);
        const QString path = m_folder + "/ua.bin";
        if (!existing.isEmpty()) {
            QVERIFY(writeFile(path, "old"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(existing.toInt(nullptr, 8))) == 0);
            if (foreign)
                QVERIFY(::lchown(QFile::encodeName(path).constData(), kOtherUid, kOtherUid) == 0);
        }
        QFileDevice::Permissions mode;
        if (asked == 0600)
            mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QVERIFY(WrittenFile::save(WrittenFile::Named, path, "new", nullptr, mode));
        QCOMPARE(int(modeOf(path)), expected);
        QCOMPARE(readFile(path), QByteArray("new"));
    }

    // A write the disk refuses half-way leaves the older file and no draft.
    void failedWriteKeepsTheOlderFile()
    {
        const QString path = m_folder + "/report.pdf";
        QVERIFY(writeFile(path, "older report"));
        bool saved = true;
        {
            testkit::DiskFull full(16);
            QVERIFY(full.isSet());
            FolderFile file(path);
            saved = file.open(nullptr) && file.write(QByteArray(4096, 'x')) && file.commit(nullptr);
        }
        QVERIFY(!saved);
        QCOMPARE(readFile(path), QByteArray("older report"));
        QVERIFY(draftsIn(m_folder).isEmpty());
        QCOMPARE(int(SaveFailure::of(path).reason), int(SaveFailure::TooLarge));
    }

    // The folder itself may not be one the program keeps its stores in, by any name.
    void protectedFolderIsRefused_data()
    {
        QTest::addColumn<QString>("folder");  // %USER% the user folder, %LINK% a link to it
        QTest::newRow("the user folder") << "%USER%";
        QTest::newRow("a folder in it") << "%USER%/sub";
        QTest::newRow("a link to it") << "%LINK%";
    }
    void protectedFolderIsRefused()
    {
        QFETCH(QString, folder);
        QVERIFY(QDir().mkpath(m_user + "/sub"));
        QVERIFY(QFile::link(m_user, testkit::root() + "/link"));
        folder.replace("%USER%", m_user).replace("%LINK%", testkit::root() + "/link");
        const QString path = folder + "/.QuelvoManagerAudit-260312.txt";
        const auto before = entrySnapshot(m_user);
        QString error;
        QVERIFY(!WrittenFile::save(WrittenFile::Named, path, "export", &error));
        QCOMPARE(error, ProtectedFolders::refusal(path));
        QCOMPARE(int(SaveFailure::of(path).reason), int(SaveFailure::Refused));
        QCOMPARE(entrySnapshot(m_user), before);
        QVERIFY(!FolderFile::append(path, "row\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error));
        QCOMPARE(entrySnapshot(m_user), before);
        QFile::remove(testkit::root() + "/link");
    }

    // The yearly log: appended in one write to a plain file with one name, never
    // through a link, a pipe or a second name of a file elsewhere, and only to the user's
    // own file or one the append makes: another account that made the file first under
    // the year's name (in a sticky folder, or in the user's folder its group writes)
    // could rewrite the user's rows. Each refusal says what stands there and what to do.
    void appendOnlyToAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("appended");
        QTest::newRow("new log") << "nothing" << true;
        QTest::newRow("log with rows") << "plain file" << true;
        QTest::newRow("link to a file outside") << "link outside" << false;
        QTest::newRow("link that leads nowhere") << "dangling link" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("another account's FIFO, appended to by the user") << "foreign fifo" << false;
        QTest::newRow("second name of a file outside") << "hard link" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("another account's 0666 file made first in a 1777 folder") << "foreign file, 1777" << false;
        QTest::newRow("another account's 0666 file in the user's 2775 folder") << "foreign file, 2775" << false;
        QTest::newRow("the user's own file in the user's 2775 folder") << "own file, 2775" << true;
    }
    void appendOnlyToAPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, appended);
        const QString path = m_folder + "/BrelvanaManager_2026.csv";
        QString skip;
        const QByteArray native = QFile::encodeName(path);
        if (kind == "hard link") {
            QVERIFY(::link(QFile::encodeName(m_outside).constData(), native.constData()) == 0);
        } else if (kind == "foreign fifo") {
            // Another account's, which the user may not open at all: refused as a pipe,
            // as every door says it, never as a permission the user lacks.
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
            QVERIFY(::lchown(native.constData(), testkit::kOtherUid, testkit::kOtherUid) == 0);
            QVERIFY(::chown(QFile::encodeName(m_folder).constData(), testkit::kUserUid, testkit::kUserUid) == 0);
            // The way to it passable for the user.
            QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        } else if (kind.endsWith("file, 1777") || kind.endsWith("file, 2775")) {
            // Made before the year began, open for the user to write.
            const uid_t owner = kind.startsWith("foreign") ? testkit::kOtherUid : testkit::kUserUid;
            QVERIFY(writeFile(path, "Serial;Result\r\n"));
            QVERIFY(::chmod(native.constData(), kind.startsWith("foreign") ? 0666 : 0644) == 0);
            QVERIFY(::lchown(native.constData(), owner, owner) == 0);
            const QByteArray folder = QFile::encodeName(m_folder);
            if (kind.endsWith("1777"))
                QVERIFY(::chown(folder.constData(), 0, 0) == 0 && ::chmod(folder.constData(), 01777) == 0);
            else
                QVERIFY(::chown(folder.constData(), testkit::kUserUid, testkit::kSharedGid) == 0
                        && ::chmod(folder.constData(), 02775) == 0);
            QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        } else {
            QVERIFY(plant(kind, path, m_outside, &skip));
        }
        const bool asUser = kind == "foreign fifo" || kind.contains(", 1777") || kind.contains(", 2775");
        const QByteArray before = kind == "plain file" || kind.startsWith("own file") ? readFile(path) : QByteArray();
        const auto entries = entrySnapshot(m_folder);
        QString error;
        bool ok = false;
        {
            std::unique_ptr<testkit::AsAccount> user;
            if (asUser) {
                user = std::make_unique<testkit::AsAccount>(testkit::kUserUid);
                QVERIFY(user->isSet());
            }
            ok = FolderFile::append(path, "row\r\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther,
                                    &error);
        }
        if (asUser)
            QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0700) == 0);
        if (kind.contains("fifo"))
            QCOMPARE(error, WrittenFile::notAFile(path));
        if (kind == "hard link")
            QCOMPARE(error, WrittenFile::secondName(path));
        if (kind.startsWith("foreign file"))
            QCOMPARE(error, WrittenFile::anotherAccountsFile(path, AccountName::of(testkit::kOtherUid)));
        QCOMPARE(ok, appended);
        QCOMPARE(readFile(m_outside), kOwn);
        if (appended) {
            QCOMPARE(readFile(path), before + "row\r\n");
            if (kind == "nothing")
                QCOMPARE(int(modeOf(path)), 0644);
            return;
        }
        QCOMPARE(entrySnapshot(m_folder), entries);
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }

    // No part of a refused row stays to be glued to the next one.
    void failedAppendIsCutBack()
    {
        const QString path = m_folder + "/BrelvanaManager_2026.csv";
        QVERIFY(writeFile(path, "header\r\n"));
        {
            testkit::DiskFull full(12);
            QVERIFY(full.isSet());
            QVERIFY(!FolderFile::append(path, QByteArray(100, 'r'), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        QCOMPARE(readFile(path), QByteArray("header\r\n"));
        QCOMPARE(int(SaveFailure::of(path).reason), int(SaveFailure::TooLarge));
    }

    // A log another program removes or rotates while a row is appended: the row goes
    // to the file under the name, never refused as a file that is not one (one that
    // meets the removal at every try fails as a moment's failure).
    void appendWhileTheFileIsRemoved()
    {
        const QString path = m_folder + "/Brelvana-261210.txt";
        std::atomic<bool> done{false};
        std::thread remover([&] {
            while (!done) {
                QFile::remove(path);
                std::this_thread::sleep_for(std::chrono::microseconds(30));
            }
        });
        int refused = 0;
        QString first;
        for (int i = 0; i < 3000; ++i) {
            QString error;
            if (!FolderFile::append(path, "row\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error)
                && SaveFailure::of(path).reason == SaveFailure::Refused) {
                if (!refused++)
                    first = error;
            }
        }
        done = true;
        remover.join();
        QVERIFY2(refused == 0, qPrintable(QString("%1 refused, the first: %2").arg(refused).arg(first)));
    }

    // A save killed before its file took its name leaves its draft, which carries the
    // program's mark; the next start's sweep of the recordings' folder removes it and
    // nothing else: not a person's copy named like a draft (".B.vtd.backup", six letters,
    // as an earlier version's drafts were named), not a draft a running save holds (that
    // save then takes its name), not one another account could have named so (a shared
    // folder without the sticky bit), not a folder, and not another account's file.
    void savesDraftsSweepTakesOnlyTheProgramsMark_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("subFolders");
        QTest::addColumn<bool>("removed");
        QTest::newRow("a killed save's draft") << "killed" << 0755 << false << true;
        QTest::newRow("a killed save's draft, sticky folder") << "killed" << 01777 << false << true;
        QTest::newRow("a killed save's draft, shared folder") << "killed" << 02775 << false << false;
        QTest::newRow("a killed save's draft in a sub-folder") << "killed in sub" << 0755 << true << true;
        QTest::newRow("a killed save's draft in a sub-folder, sub-folders off") << "killed in sub" << 0755 << false
                                                                                << false;
        QTest::newRow("a draft a running save holds") << "held" << 0755 << false << false;
        QTest::newRow("a copy the user named .B.vtd.backup") << ".B.vtd.backup" << 0755 << false << false;
        QTest::newRow("an earlier version's draft name") << ".B.vtd.xD48E9" << 0755 << false << false;
        QTest::newRow("a folder with the mark") << "folder" << 0755 << false << false;
        QTest::newRow("another account's file with the mark, sticky folder") << "foreign" << 01777 << false << false;
    }
    void savesDraftsSweepTakesOnlyTheProgramsMark()
    {
        QFETCH(QString, kind);
        QFETCH(int, folderMode);
        QFETCH(bool, subFolders);
        QFETCH(bool, removed);
        const QString folder = kind.endsWith("in sub") ? m_folder + "/20261210" : m_folder;
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/B.vtd";
        QVERIFY(writeFile(path, "the recording saved before\n"));
        QString draft;
        std::unique_ptr<FolderFile> running;
        if (kind.startsWith("killed")) {
            // Killed after its draft's first bytes.
            QCOMPARE(testkit::exitOfChild([&] {
                         FolderFile file(path);
                         QString error;
                         ::_exit(file.open(&error) && file.write(QByteArray("half a recording")) ? 3 : 1);
                     }),
                     3);
        } else if (kind == "held") {
            running.reset(new FolderFile(path));
            QString error;
            QVERIFY2(running->open(&error) && running->write(QByteArray("the new recording\n")), qPrintable(error));
        } else if (kind == "folder" || kind == "foreign") {
            draft = folder + "/.B.vtd.brelvana-draft.Qw3rt9";
            QVERIFY(kind == "folder" ? QDir().mkdir(draft) : writeFile(draft, "theirs"));
            if (kind == "foreign")
                QVERIFY(::lchown(QFile::encodeName(draft).constData(), kOtherUid, kOtherUid) == 0);
        } else {
            draft = folder + "/" + kind;
            QVERIFY(writeFile(draft, "the user's copy\n"));
        }
        if (draft.isEmpty()) {
            // What a save leaves is its draft, and it carries the mark.
            const QStringList drafts = draftsIn(folder);
            QCOMPARE(drafts.size(), 1);
            QVERIFY2(DoorSteps::isDraftName(QFile::encodeName(drafts.first()), "B.vtd"), qPrintable(drafts.first()));
            draft = folder + "/" + drafts.first();
        }
        const QByteArray before = QFileInfo(draft).isDir() ? QByteArray() : readFile(draft);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        const int swept = LeftDrafts::removeSaves(m_folder, subFolders ? LeftDrafts::Depth::WithSubFolders : LeftDrafts::Depth::Folder);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QCOMPARE(swept, removed ? 1 : 0);
        QCOMPARE(!QFileInfo::exists(draft), removed);
        if (!removed && !QFileInfo(draft).isDir())
            QCOMPARE(readFile(draft), before);
        QCOMPARE(readFile(path), QByteArray("the recording saved before\n"));
        if (running) {
            // The save that held its draft through the sweep takes its name.
            QString error;
            QVERIFY2(running->commit(&error), qPrintable(error));
            QCOMPARE(readFile(path), QByteArray("the new recording\n"));
            QVERIFY(draftsIn(folder).isEmpty());
        }
    }

    // A file named here, put where the saver saw nothing or a given file: what another
    // program puts there between the look and the rename stays, and the refusal says the
    // name changed meanwhile, so that the saver can look again.
    void nameHoldsWhatWasSeen_data()
    {
        QTest::addColumn<bool>("seenFree");
        QTest::addColumn<QString>("when");  // when the other file comes: at the open, before the commit
        QTest::addColumn<bool>("written");
        QTest::newRow("free name, still free") << true << "never" << true;
        QTest::newRow("free name, taken before the open") << true << "open" << false;
        QTest::newRow("free name, taken before the rename") << true << "commit" << false;
        QTest::newRow("file seen, still there") << false << "never" << true;
        QTest::newRow("file seen, replaced before the open") << false << "open" << false;
        QTest::newRow("file seen, replaced before the rename") << false << "commit" << false;
    }
    void nameHoldsWhatWasSeen()
    {
        QFETCH(bool, seenFree);
        QFETCH(QString, when);
        QFETCH(bool, written);
        const QString path = m_folder + "/trip.vtd";
        WrittenFile::NameHolds holds = WrittenFile::NameHolds::nothing();
        if (!seenFree) {
            QVERIFY(writeFile(path, "recording"));
            QByteArray bytes;
            FileIdentity seen;
            QVERIFY(InputFile::read(path, InputFile::Recording, 1024, &bytes, nullptr, &seen));
            holds = WrittenFile::NameHolds::theFile(seen);
        }
        // Another program's save: a whole file renamed into place.
        auto other = [&] {
            const QString draft = m_folder + "/other.tmp";
            QVERIFY(writeFile(draft, kOwn));
            QVERIFY(::rename(QFile::encodeName(draft).constData(), QFile::encodeName(path).constData()) == 0);
        };
        const std::unique_ptr<WrittenFile> file = WrittenFile::of(WrittenFile::Named, path, {}, holds);
        if (when == "open")
            other();
        QString error;
        bool ok = file->open(&error);
        if (ok) {
            QVERIFY(file->write("with comment"));
            if (when == "commit")
                other();
            ok = file->commit(&error);
        }
        QCOMPARE(ok, written);
        QVERIFY(draftsIn(m_folder).isEmpty());
        if (written) {
            QCOMPARE(readFile(path), QByteArray("with comment"));
            QVERIFY(!WrittenFile::changedMeanwhile(path));
            return;
        }
        QCOMPARE(readFile(path), kOwn);
        QVERIFY(WrittenFile::changedMeanwhile(path));
        QCOMPARE(error, seenFree ? WrittenFile::takenMeanwhile(path) : WrittenFile::notTheFileOpened(path));
        QCOMPARE(SaveFailure::of(path).reason, SaveFailure::Refused);
    }
};

class TestOutputFile : public QObject
{
    Q_OBJECT

    QString m_folder, m_user, m_cal;

    // The other account: puts a link to the audit file, then a plain file, under the
    // name, each by a rename, until killed (two minutes at most).
    static void swapUntilKilled(const QByteArray& names)
    {
        const QList<QByteArray> parts = names.split('\n');
        const QByteArray name = parts.value(0), audit = parts.value(1);
        const QByteArray link = name + ".link", plain = name + ".plain";
        std::printf("swapping\n");
        std::fflush(stdout);
        QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            ::unlink(link.constData());
            if (::symlink(audit.constData(), link.constData()) == 0)
                ::rename(link.constData(), name.constData());
            const int fd = ::open(plain.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd >= 0) {
                (void)!::write(fd, "plain", 5);
                ::close(fd);
                ::rename(plain.constData(), name.constData());
            }
        }
    }

private slots:
    void init()
    {
        ::umask(022);
        m_folder = testkit::root() + "/chosen";
        m_user = testkit::home() + "/.QuelvoManagerUA";
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QDir().mkpath(m_user));
        QVERIFY(writeFile(m_user + "/.QuelvoManagerAudit-260312.txt", "audit"));
        QVERIFY(writeFile(m_user + "/.ua.bin", "users"));
        ProtectedFolders::set("user", m_user);
        // A folder of the user's own that also holds calibration files.
        m_cal = testkit::root() + "/calibration";
        QDir(m_cal).removeRecursively();
        QVERIFY(QDir().mkpath(m_cal));
        QVERIFY(writeFile(m_cal + "/S1.ini", "calibration"));
        const QString cal = m_cal;
        ProtectedFolders::setFiles("calibration", [cal] { return cal; }, {"*.ini"});
    }
    void cleanup()
    {
        ProtectedFolders::set("user", QString());
        ProtectedFolders::setFiles("calibration", nullptr, {});
    }

    // The file the user picked is written whole, a link the user picked leads to its
    // target; the program's stores, a pipe, a device or a folder never are.
    void pickedFile_data()
    {
        QTest::addColumn<QString>("kind");    // what the picked name is
        QTest::addColumn<QString>("target");  // the file that must hold the export, or empty
        QTest::addColumn<QString>("refusal");  // "protected", "not a file", "folder" or empty
        QTest::newRow("a new file") << "new" << "%CHOSEN%/export.txt" << "";
        QTest::newRow("an older file") << "older" << "%CHOSEN%/export.txt" << "";
        QTest::newRow("link to an ordinary file") << "link" << "%CHOSEN%/real.txt" << "";
        QTest::newRow("today's audit file") << "audit" << "" << "protected";
        QTest::newRow("the users file") << "users" << "" << "protected";
        QTest::newRow("link to the audit file") << "link to audit" << "" << "protected";
        QTest::newRow("FIFO") << "fifo" << "" << "not a file";
        QTest::newRow("folder") << "folder" << "" << "folder";
        QTest::newRow("a calibration file") << "calibration" << "" << "protected";
        QTest::newRow("link to a calibration file") << "link to calibration" << "" << "protected";
        QTest::newRow("another file of the calibration folder") << "beside calibration" << "%CAL%/report.pdf" << "";
    }
    void pickedFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, refusal);
        target.replace("%CHOSEN%", m_folder).replace("%CAL%", m_cal);
        QString path = m_folder + "/export.txt";
        if (kind == "older")
            QVERIFY(writeFile(path, "older"));
        else if (kind == "link")
            QVERIFY(writeFile(m_folder + "/real.txt", "older") && QFile::link(m_folder + "/real.txt", path));
        else if (kind == "audit")
            path = m_user + "/.QuelvoManagerAudit-260312.txt";
        else if (kind == "users")
            path = m_user + "/.ua.bin";
        else if (kind == "link to audit")
            QVERIFY(QFile::link(m_user + "/.QuelvoManagerAudit-260312.txt", path));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "calibration")
            path = m_cal + "/S1.ini";
        else if (kind == "link to calibration")
            QVERIFY(QFile::link(m_cal + "/S1.ini", path));
        else if (kind == "beside calibration")
            path = m_cal + "/report.pdf";
        const auto userBefore = entrySnapshot(m_user);
        const QByteArray calibrationBefore = readFile(m_cal + "/S1.ini");
        const auto chosenBefore = entrySnapshot(m_folder);

        QString error;
        OutputFile file(path);
        const bool saved = file.open(&error) && file.write(QByteArray("export")) && file.commit(&error);
        QCOMPARE(saved, refusal.isEmpty());
        QCOMPARE(entrySnapshot(m_user), userBefore);
        QCOMPARE(readFile(m_cal + "/S1.ini"), calibrationBefore);
        if (saved) {
            QCOMPARE(readFile(target), QByteArray("export"));
            QCOMPARE(QFileInfo(path).isSymLink(), kind == "link");
            return;
        }
        QCOMPARE(entrySnapshot(m_folder), chosenBefore);
        if (refusal == "protected")
            QCOMPARE(error, ProtectedFolders::refusal(path));
        else if (refusal == "not a file")
            QCOMPARE(error, WrittenFile::notAFile(path));
        else
            QCOMPARE(int(SaveFailure::of(path).reason), int(SaveFailure::TakenByFolder));
        QCOMPARE(int(SaveFailure::of(path).reason),
                 refusal == "folder" ? int(SaveFailure::TakenByFolder) : int(SaveFailure::Refused));
    }

    // Another account's file at the name: in a sticky folder of someone else's only that
    // account may replace it, and a save there says whose file it is and what to do
    // (never the system's "Operation not permitted"), before anything is written; in the
    // user's own folder the save replaces it with the user's file.
    void anotherAccountsFileAtTheName_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("usersFolder");  // the user's 2775, else root's 1777
        QTest::addColumn<bool>("saved");
        for (const char* door : {"Save As", "export"}) {
            QTest::addRow("%s, a root 1777 folder", door) << QString(door) << false << false;
            QTest::addRow("%s, the user's 2775 folder", door) << QString(door) << true << true;
        }
    }
    void anotherAccountsFileAtTheName()
    {
        QFETCH(QString, door);
        QFETCH(bool, usersFolder);
        QFETCH(bool, saved);
        if (::geteuid() != 0)
            QSKIP("the accounts need root to be made");
        const QString path = m_folder + "/export.txt";
        const QByteArray native = QFile::encodeName(path), folder = QFile::encodeName(m_folder);
        QVERIFY(writeFile(path, "another account's export\n"));
        QVERIFY(::chmod(native.constData(), 0666) == 0 && ::lchown(native.constData(), kOtherUid, kOtherUid) == 0);
        if (usersFolder)
            QVERIFY(::chown(folder.constData(), testkit::kUserUid, testkit::kSharedGid) == 0
                    && ::chmod(folder.constData(), 02775) == 0);
        else
            QVERIFY(::chown(folder.constData(), 0, 0) == 0 && ::chmod(folder.constData(), 01777) == 0);
        QVERIFY(::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0);
        const auto restore = qScopeGuard([] { ::chmod(QFile::encodeName(testkit::root()).constData(), 0700); });
        QString error;
        bool done = false;
        {
            const testkit::AsAccount user(testkit::kUserUid);
            QVERIFY(user.isSet());
            done = WrittenFile::save(door == "Save As" ? WrittenFile::Picked : WrittenFile::Named, path, "the user's\n",
                                     &error);
        }
        QCOMPARE(done, saved);
        struct stat st {};
        QVERIFY(::lstat(native.constData(), &st) == 0);
        if (saved) {
            QCOMPARE(readFile(path), QByteArray("the user's\n"));
            QCOMPARE(st.st_uid, testkit::kUserUid);
            return;
        }
        QCOMPARE(error, WrittenFile::anotherAccountsFile(path, AccountName::of(kOtherUid)));
        QCOMPARE(testkit::refusalOf(path), error);
        QCOMPARE(readFile(path), QByteArray("another account's export\n"));
        QCOMPARE(st.st_uid, kOtherUid);
        QVERIFY(draftsIn(m_folder).isEmpty());
    }

    // Another account keeps swapping the name the user picked between a plain file and a
    // link to today's audit file, from a process of its own, while saves go on: each save
    // lands in the chosen folder or is refused, and the audit day is never touched.
    void aNameSwappedDuringSavesNeverReachesTheAuditTrail()
    {
        const QByteArray swap = qgetenv("BRELVANA_SWAP_CHILD");
        if (!swap.isEmpty()) {
            swapUntilKilled(swap);
            return;
        }
        const QString audit = m_user + "/.QuelvoManagerAudit-260312.txt";
        const QString path = m_folder + "/export.txt";
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRELVANA_SWAP_CHILD", QFile::encodeName(path + "\n" + audit));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"TestOutputFile", "aNameSwappedDuringSavesNeverReachesTheAuditTrail"});
        QVERIFY(child.waitForStarted(60000));
        QByteArray printed;
        QTRY_VERIFY_WITH_TIMEOUT((printed += child.readAllStandardOutput()).contains("swapping\n")
                                     || child.state() != QProcess::Running,
                                 60000);
        QVERIFY2(printed.contains("swapping\n"), printed.constData());
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(audit).constData(), &before) == 0);

        // Saves go on until both outcomes were seen, and at least a thousand of them.
        int saved = 0, refused = 0;
        QDeadlineTimer deadline(120000);
        while ((saved + refused < 1000 || saved == 0 || refused == 0) && !deadline.hasExpired()) {
            QString error;
            if (WrittenFile::save(WrittenFile::Picked, path, "export " + QByteArray::number(saved + refused), &error))
                ++saved;
            else if (error == ProtectedFolders::refusal(path))
                ++refused;
            else
                QVERIFY2(error.isEmpty() || error.contains("export.txt"), qPrintable(error));
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(saved > 0 && refused > 0, qPrintable(QString("%1 saved, %2 refused").arg(saved).arg(refused)));
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(audit).constData(), &after) == 0);
        QCOMPARE(readFile(audit), QByteArray("audit"));
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    // The rule the system applies to links in sticky folders, for every folder: a link is
    // followed when the user (or root) owns it, or when no one but the user (or root) can
    // write the folder that holds it; another account's link only while nothing on the
    // way to its folder could have been put there by another account.
    void linkOwnerRule_data()
    {
        QTest::addColumn<uint>("user");
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<bool>("safeWay");
        QTest::addColumn<int>("rule");
        const int followed = int(PathWalk::Rule::Followed), othersWrite = int(PathWalk::Rule::OthersWrite),
                  third = int(PathWalk::Rule::ThirdAccount), unsafeWay = int(PathWalk::Rule::UnsafeWay);
        QTest::newRow("the user's link, shared folder") << 1000u << 1000u << 1000u << 0775u << true << followed;
        QTest::newRow("the user's link, shared folder, unsafe way") << 1000u << 1000u << 1000u << 0775u << false
                                                                    << followed;
        QTest::newRow("root's link, shared folder") << 1000u << 0u << 1000u << 0775u << true << followed;
        QTest::newRow("root's link, unsafe way") << 1000u << 0u << 1000u << 0755u << false << followed;
        QTest::newRow("another's link, folder of the user's group-writable") << 1000u << 1001u << 1000u << 0775u << true
                                                                             << othersWrite;
        QTest::newRow("another's link, folder writable by all") << 1000u << 1001u << 1000u << 0777u << true
                                                                << othersWrite;
        QTest::newRow("another's link, sticky folder of root") << 1000u << 1001u << 0u << 01777u << true << othersWrite;
        QTest::newRow("another's link, folder only the user writes") << 1000u << 1001u << 1000u << 0755u << true
                                                                     << followed;
        QTest::newRow("another's link, folder only the user writes, unsafe way") << 1000u << 1001u << 1000u << 0755u
                                                                                 << false << unsafeWay;
        QTest::newRow("another's link, folder only root writes") << 1000u << 1001u << 0u << 0755u << true << followed;
        QTest::newRow("another's link, folder only root writes, unsafe way") << 1000u << 1001u << 0u << 0755u << false
                                                                             << unsafeWay;
        QTest::newRow("another's link, folder of the link's owner") << 1000u << 1001u << 1001u << 0755u << true
                                                                    << followed;
        QTest::newRow("another's link, folder of the link's owner, unsafe way") << 1000u << 1001u << 1001u << 0755u
                                                                                << false << unsafeWay;
        QTest::newRow("another's link, folder of a third account") << 1000u << 1001u << 1002u << 0700u << true << third;
        QTest::newRow("root writing, another's link, shared folder") << 0u << 1001u << 0u << 0775u << true
                                                                     << othersWrite;
        QTest::newRow("root writing, its own link, shared folder") << 0u << 0u << 1001u << 0777u << true << followed;
    }
    void linkOwnerRule()
    {
        QFETCH(uint, user);
        QFETCH(uint, linkOwner);
        QFETCH(uint, folderOwner);
        QFETCH(uint, folderMode);
        QFETCH(bool, safeWay);
        QFETCH(int, rule);
        const PathWalk::Way way = safeWay ? PathWalk::Way::Safe : PathWalk::Way::Unsafe;
        QCOMPARE(int(PathWalk::ownerRule(uid_t(user), uid_t(linkOwner), uid_t(folderOwner), mode_t(folderMode), way)),
                 rule);
    }

    // Who could have put an entry where it is: no one but the user or root where they own
    // the folder and no one else writes it, or where the folder is sticky and the entry
    // theirs (as in /tmp); anyone who writes the folder, or owns it, otherwise.
    void placedSafely_data()
    {
        QTest::addColumn<uint>("entryOwner");
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<uint>("folderMode");
        QTest::addColumn<bool>("safe");
        QTest::newRow("the user's folder, the user's entry") << 1000u << 1000u << 0755u << true;
        QTest::newRow("the user's folder, another's entry") << 1001u << 1000u << 0700u << true;
        QTest::newRow("root's folder, another's entry") << 1001u << 0u << 0755u << true;
        QTest::newRow("root's 0711 folder") << 1000u << 0u << 0711u << true;
        QTest::newRow("the user's group-writable folder, the user's entry") << 1000u << 1000u << 0770u << false;
        QTest::newRow("root's folder all write, root's entry") << 0u << 0u << 0777u << false;
        QTest::newRow("root's sticky folder, the user's entry") << 1000u << 0u << 01777u << true;
        QTest::newRow("root's sticky folder, root's entry") << 0u << 0u << 01777u << true;
        QTest::newRow("root's sticky folder, another's entry") << 1001u << 0u << 01777u << false;
        QTest::newRow("another's sticky folder, the user's entry") << 1000u << 1001u << 01777u << false;
        QTest::newRow("another's 0755 folder, its own entry") << 1001u << 1001u << 0755u << false;
        QTest::newRow("another's 0711 folder, the user's entry") << 1000u << 1001u << 0711u << false;
    }
    void placedSafely()
    {
        QFETCH(uint, entryOwner);
        QFETCH(uint, folderOwner);
        QFETCH(uint, folderMode);
        QFETCH(bool, safe);
        QCOMPARE(PathWalk::placedSafely(1000, uid_t(entryOwner), uid_t(folderOwner), mode_t(folderMode)), safe);
    }

    // A link at the picked name in a real folder: another account's in a folder its group
    // can write is refused, named, and its target left as it was; the user's own, or one
    // in a folder no one else can write, leads to its target. The user's own link whose
    // target's path passes another account's link ("latest.txt" -> "team/current/
    // latest.txt", "current" another account's) is walked the same way: that link is
    // judged as any other, never followed by the system.
    void linkAtThePickedName_data()
    {
        QTest::addColumn<bool>("othersLink");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("onTheWay");  // the link is a folder of the picked path, not its name
        QTest::addColumn<bool>("inTarget");  // the user's link at the name, another's in its target's path
        for (const bool onTheWay : {false, true}) {
            const char* at = onTheWay ? "a folder on the way" : "the picked name";
            QTest::addRow("another account's link, group-writable folder, at %s", at)
                << true << 0775 << false << onTheWay << false;
            QTest::addRow("another account's link, folder writable by all, at %s", at)
                << true << 0777 << false << onTheWay << false;
            QTest::addRow("another account's link, folder only the user writes, at %s", at)
                << true << 0755 << true << onTheWay << false;
            QTest::addRow("the user's own link, group-writable folder, at %s", at)
                << false << 0775 << true << onTheWay << false;
        }
        QTest::newRow("the user's link, another account's link in its target's path, group-writable folder")
            << true << 0775 << false << false << true;
        QTest::newRow("the user's link, another account's link in its target's path, folder writable by all")
            << true << 0777 << false << false << true;
        QTest::newRow("the user's link, another account's link in its target's path, folder only the user writes")
            << true << 0755 << true << false << true;
    }
    void linkAtThePickedName()
    {
        QFETCH(bool, othersLink);
        QFETCH(int, folderMode);
        QFETCH(bool, followed);
        QFETCH(bool, onTheWay);
        QFETCH(bool, inTarget);
        if (inTarget) {
            // The user's ~/latest.txt -> team/current/latest.txt; "current" in "team" is
            // another account's link to a folder of its own.
            const QString team = m_folder + "/team";
            const QString theirs = testkit::root() + "/theirs";
            QVERIFY(QDir().mkpath(team) && QDir().mkpath(theirs));
            QVERIFY(::chmod(QFile::encodeName(team).constData(), mode_t(folderMode)) == 0);
            const QString current = team + "/current";
            QVERIFY(QFile::link(theirs, current));
            QVERIFY(::lchown(QFile::encodeName(current).constData(), kOtherUid, kOtherUid) == 0);
            const QString path = m_folder + "/latest.txt";
            QCOMPARE(::symlink("team/current/latest.txt", QFile::encodeName(path).constData()), 0);
            const auto before = entrySnapshot(theirs);
            QString error;
            const bool saved = WrittenFile::save(WrittenFile::Picked, path, "export", &error);
            QCOMPARE(saved, followed);
            if (followed) {
                QCOMPARE(readFile(theirs + "/latest.txt"), QByteArray("export"));
                return;
            }
            QCOMPARE(error, WrittenFile::foreignLink(current, PathWalk::Rule::OthersWrite));
            QCOMPARE(int(SaveFailure::of(path).reason), int(SaveFailure::Refused));
            QCOMPARE(entrySnapshot(theirs), before);
            QVERIFY(draftsIn(m_folder).isEmpty() && draftsIn(team).isEmpty());
            return;
        }
        const QString shared = m_folder + "/shared";
        const QString target = testkit::root() + "/home-of-user/.bashrc";
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(QFileInfo(target).path()));
        QVERIFY(writeFile(target, kOwn));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)) == 0);
        const QString link = onTheWay ? shared + "/out" : shared + "/report.txt";
        const QString path = onTheWay ? link + "/.bashrc" : link;
        QVERIFY(QFile::link(onTheWay ? QFileInfo(target).path() : target, link));
        if (othersLink)
            QVERIFY(::lchown(QFile::encodeName(link).constData(), kOtherUid, kOtherUid) == 0);

        QString error;
        const bool saved = WrittenFile::save(WrittenFile::Picked, path, "export", &error);
        QCOMPARE(saved, followed);
        if (followed) {
            QCOMPARE(readFile(target), QByteArray("export"));
            return;
        }
        QCOMPARE(error, WrittenFile::foreignLink(link));
        QVERIFY(error.contains(QDir::toNativeSeparators(link)));
        QCOMPARE(int(SaveFailure::of(path).reason), int(SaveFailure::Refused));
        QCOMPARE(readFile(target), kOwn);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(draftsIn(shared).isEmpty() && draftsIn(QFileInfo(target).path()).isEmpty());
    }

    // A save into the file that was read (a recording's comment) writes that very file:
    // a name that now leads to another file, by a link or a file put in its place, is
    // refused and what it leads to is left as it was.
    void sameFileAsRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::newRow("unchanged") << "none" << true;
        QTest::newRow("rewritten in place") << "in place" << true;
        QTest::newRow("swapped for a link to another file") << "link" << false;
        QTest::newRow("swapped for another file") << "file" << false;
        QTest::newRow("moved away") << "gone" << false;
        // The file system gives the freed inode number to the file made next.
        QTest::newRow("removed, another made anew with its inode number") << "same number" << false;
    }
    void sameFileAsRead()
    {
        QFETCH(QString, change);
        QFETCH(bool, written);
        const QString path = m_folder + "/trip.vtd";
        const QString other = m_folder + "/other.vtd";
        QVERIFY(writeFile(path, "recording"));
        QVERIFY(writeFile(other, kOwn));
        QByteArray bytes;
        FileIdentity identity;
        QVERIFY(InputFile::read(path, InputFile::Recording, 1024, &bytes, nullptr, &identity));
        QVERIFY(identity.known());
        const QByteArray kept = QFile::encodeName(m_folder + "/kept.vtd");
        if (change == "in place") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write("RECORDING") == 9);
        } else if (change == "link") {
            QVERIFY(::rename(QFile::encodeName(path).constData(), kept.constData()) == 0);
            QVERIFY(QFile::link(other, path));
        } else if (change == "file") {
            QVERIFY(::rename(QFile::encodeName(path).constData(), kept.constData()) == 0);
            QVERIFY(QFile::copy(other, path));
        } else if (change == "gone") {
            QVERIFY(::rename(QFile::encodeName(path).constData(), kept.constData()) == 0);
        } else if (change == "same number") {
            if (!testkit::remakeWithItsInode(path))
                QSKIP("This file system gave the file's inode number to no new file.");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kOwn) == kOwn.size());
        }
        QString error;
        FileIdentity same = identity;
        QCOMPARE(WrittenFile::save(WrittenFile::Picked, path, "with comment", &error, {}, &same), written);
        QCOMPARE(readFile(other), kOwn);
        if (written) {
            QCOMPARE(readFile(path), QByteArray("with comment"));
            // The next save into it is checked against the file now there.
            QVERIFY(same.known() && !same.sameAs(identity));
            QVERIFY(WrittenFile::save(WrittenFile::Picked, path, "again", &error, {}, &same));
            QCOMPARE(readFile(path), QByteArray("again"));
            return;
        }
        QCOMPARE(error, WrittenFile::notTheFileOpened(path));
        QCOMPARE(same.inode, identity.inode);
        if (change != "gone")
            QCOMPARE(readFile(path), kOwn);
        else
            QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        if (change != "same number")
            QCOMPARE(readFile(QFile::decodeName(kept)), QByteArray("recording"));
        QVERIFY(draftsIn(m_folder).isEmpty());
    }

    void modeAskedFor()
    {
        const QString path = m_folder + "/env.txt";
        QVERIFY(writeFile(path, "older"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        QVERIFY(WrittenFile::save(WrittenFile::Picked, path, "secret", nullptr,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(int(modeOf(path)), 0600);
        QCOMPARE(readFile(path), QByteArray("secret"));
    }
};

BRELVANA_TEST(TestFolderFile)
BRELVANA_TEST(TestOutputFile)
#include "tst_writtenfile.moc"
