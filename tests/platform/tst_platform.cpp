#include "brelvanatest.h"
#include "clock.h"
#include "externalcommand.h"
#include "fileidentity.h"
#include "inparts.h"
#include "loggervolumes.h"
#include "plantedfiles.h"
#include "reusedinode.h"
#include "uncachedfile.h"
#include "volumefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/sysmacros.h>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void volumesUnderTheEnvironmentFolder()
    {
        QVERIFY(QDir().mkpath(testkit::volumes() + "/v7LcdMu"));
        QCOMPARE(LoggerVolumes::folder("v7LcdMu"), testkit::volumes() + "/v7LcdMu");
        QVERIFY(LoggerVolumes::folder("nanoKx").isEmpty());
        QVERIFY(LoggerVolumes::folder("..").isEmpty());
        QVERIFY(LoggerVolumes::folder("v7LcdMu/../x").isEmpty());
        QVERIFY(LoggerVolumes::folder("").isEmpty());
        QCOMPARE(LoggerVolumes::roots(), QStringList{testkit::volumes()});
    }
    void uncachedWriteKeepsTheTail()
    {
        const QString path = testkit::root() + "/f.bin";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("0123456789"));
        f.close();
        QVERIFY(UncachedFile::writeAtStart(path, "ab"));
        QByteArray data;
        QVERIFY(UncachedFile::read(path, &data));
        QCOMPARE(data, QByteArray("ab23456789"));
        QVERIFY(UncachedFile::writeAtStart(path, "ABCDEFGHIJKL"));
        QVERIFY(UncachedFile::read(path, &data));
        QCOMPARE(data, QByteArray("ABCDEFGHIJKL"));
    }
    void uncachedFailures()
    {
        QString error;
        QByteArray data("kept");
        QVERIFY(!UncachedFile::read(testkit::root() + "/none", &data, &error));
        QCOMPARE(data, QByteArray("kept"));
        QVERIFY(error.contains("cannot open"));
        QVERIFY(!UncachedFile::writeAtStart(testkit::root() + "/none", "x"));
        QVERIFY(!QFile::exists(testkit::root() + "/none"));
        QVERIFY(!UncachedFile::writeAtStart(testkit::root(), "x"));
        // A full device: /dev/full takes no byte.
        if (QFile::exists("/dev/full"))
            QVERIFY(!UncachedFile::writeAtStart("/dev/full", QByteArray(100, 'x')));
    }
    // A volume file is only ever a plain file of its volume: a link (to a file outside
    // or inside), a second name of a file outside, a linked folder on the way (the
    // volume's own folder included), a FIFO, a device or a folder is refused for reading
    // and writing, at once and with nothing written anywhere. The folder of the volumes
    // may itself be a link: it is where the user put the volumes.
    void volumeFilesAreOnlyPlainFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain file") << "plain" << true;
        QTest::newRow("plain file, the folder of the volumes a link") << "linked root" << true;
        QTest::newRow("link to a file outside") << "link outside" << false;
        QTest::newRow("hard link to a file outside") << "hard link outside" << false;
        QTest::newRow("volume folder a link to a folder outside") << "linked volume" << false;
        QTest::newRow("link to a file of the volume") << "link inside" << false;
        QTest::newRow("linked folder on the way") << "linked folder" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("folder") << "folder" << false;
    }
    void volumeFilesAreOnlyPlainFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, plain);
        const QString linkedRoot = testkit::root() + "/volumes-link";
        QFile::remove(linkedRoot);
        const QByteArray volumesBefore = qgetenv("BRELVANA_VOLUMES");
        auto restore = qScopeGuard([&] { qputenv("BRELVANA_VOLUMES", volumesBefore); });
        if (kind == "linked root") {
            QVERIFY(QFile::link(testkit::volumes(), linkedRoot));
            qputenv("BRELVANA_VOLUMES", QFile::encodeName(linkedRoot));
        }
        const QString volume = (kind == "linked root" ? linkedRoot : testkit::volumes()) + "/v7Mu";
        // A link left by an earlier row goes as a link, not with what it leads to.
        QFile::remove(testkit::volumes() + "/v7Mu");
        QDir(testkit::volumes() + "/v7Mu").removeRecursively();
        QVERIFY(QDir().mkpath(volume + "/SYSTEM"));
        // Beside the volumes, laid out as a volume is: what a linked volume folder leads to.
        QDir(testkit::root() + "/outside").removeRecursively();
        const QString outside = testkit::root() + "/outside/SYSTEM/CMD.TXT";
        QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
        const QByteArray own("the user's own file");
        QFile o(outside);
        QVERIFY(o.open(QIODevice::WriteOnly) && o.write(own) == own.size());
        o.close();
        const QString path = volume + "/SYSTEM/CMD.TXT";
        QByteArray volumeBytes("0123456789");
        bool made = true;
        if (plain || kind == "link inside") {
            QFile f(plain ? path : volume + "/OTHER.TXT");
            made = f.open(QIODevice::WriteOnly) && f.write(volumeBytes) == volumeBytes.size();
            if (kind == "link inside")
                made = made && QFile::link(volume + "/OTHER.TXT", path);
        } else if (kind == "link outside") {
            made = QFile::link(outside, path);
        } else if (kind == "hard link outside") {
            made = ::link(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()) == 0;
        } else if (kind == "linked volume") {
            made = QDir(volume).removeRecursively() && QFile::link(testkit::root() + "/outside", volume);
        } else if (kind == "linked folder") {
            made = QDir(volume + "/SYSTEM").removeRecursively() && QFile::link(QFileInfo(outside).path(), volume + "/SYSTEM");
        } else if (kind == "fifo") {
            made = ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
        } else if (kind == "device") {
            // The null device's numbers: reading it would feed nothing, writing it would lose all.
            if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device node can be made here");
        } else {
            made = QDir().mkpath(path);
        }
        QVERIFY(made);

        QString error;
        QByteArray data("kept");
        QCOMPARE(UncachedFile::read(path, &data, &error), plain);
        QCOMPARE(UncachedFile::checkWritable(path, &error), plain);
        QCOMPARE(UncachedFile::writeAtStart(path, "ab", &error), plain);
        QCOMPARE(UncachedFile::writeWhole(path, "whole", &error), plain);
        QCOMPARE(QFile(outside).size(), qint64(own.size()));
        QFile check(outside);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), own);
        if (plain) {
            QCOMPARE(data, volumeBytes);
            return;
        }
        QCOMPARE(data, QByteArray("kept"));
        QCOMPARE(error, VolumeFile::unexpectedFile(path));
        QVERIFY2(error.contains("holds an unexpected file: SYSTEM/CMD.TXT") && error.contains(volume),
                 qPrintable(error));
        if (kind == "link inside") {
            QFile other(volume + "/OTHER.TXT");
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), volumeBytes);
        }
    }
    // A file larger than the bound is refused unread; the bound itself is read.
    void volumeReadsAreBounded()
    {
        const QString volume = testkit::volumes() + "/kPod";
        QVERIFY(QDir().mkpath(volume));
        const QString path = volume + "/BIG.VTD";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(100, 'x')) == 100);
        f.close();
        QByteArray data;
        QString error;
        QVERIFY(UncachedFile::read(path, &data, 100, &error));
        QCOMPARE(data.size(), 100);
        QVERIFY(QFile::resize(path, qint64(3) * 1024 * 1024 * 1024));  // sparse
        data = "kept";
        QVERIFY(!UncachedFile::read(path, &data, 100, &error));
        QCOMPARE(data, QByteArray("kept"));
        QCOMPARE(error, VolumeFile::tooLarge(path));
        QVERIFY2(error.contains("larger than the logger's memory: BIG.VTD"), qPrintable(error));
        // Written no more than read: refused before a byte, within the bound written.
        error.clear();
        QVERIFY(!UncachedFile::checkWritable(path, &error, 100));
        QCOMPARE(error, VolumeFile::tooLarge(path));
        error.clear();
        QVERIFY(!UncachedFile::writeAtStart(path, "new", &error, 100));
        QCOMPARE(error, VolumeFile::tooLarge(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(3), QByteArray("xxx"));
        f.close();
        QVERIFY(QFile::resize(path, 100));
        QVERIFY(UncachedFile::checkWritable(path, &error, 100));
        QVERIFY(UncachedFile::writeAtStart(path, "new", &error, 100));
        QVERIFY(UncachedFile::read(path, &data, 100, &error));
        QCOMPARE(data, "new" + QByteArray(97, 'x'));
    }
    void commands_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("ok");
        QTest::newRow("true") << "true" << QStringList() << 30000 << true;
        QTest::newRow("exit 1") << "false" << QStringList() << 30000 << false;
        QTest::newRow("no program") << "no-such-program-here" << QStringList() << 30000 << false;
        QTest::newRow("too slow") << "sleep" << QStringList{"5"} << 200 << false;
        QTest::newRow("shell text is one argument") << "test" << QStringList{"-e", "/; true"} << 30000 << false;
    }
    void commands()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, timeout);
        QFETCH(bool, ok);
        QCOMPARE(ExternalCommand::run(program, arguments, timeout), ok);
    }
    void pinnedClock()
    {
        const QDateTime t(QDate(2024, 3, 15), QTime(14, 45, 30));
        QVERIFY(!Clock::isPinned());
        Clock::pin(t);
        QCOMPARE(Clock::now(), t);
        QCOMPARE(Clock::nowUtc(), t.toUTC());
        Clock::unpin();
        // Unpinned it is the computer's clock: read between two readings of it.
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = Clock::now();
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY2(before <= now && now <= after, qPrintable(now.toString(Qt::ISODateWithMs)));
    }
};
// Parts made on several threads and taken in order on the calling one, as the exports
// write their text: each part made once and taken once, in order, only once made; a
// take that stops leaves no part being made when the call returns.
class TestPartsInOrder : public QObject
{
    Q_OBJECT
private slots:
    void takenInOrderOnceMade_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("stopAt");  // -1: every part taken
        QTest::newRow("one part") << 1 << -1;
        QTest::newRow("many parts") << 64 << -1;
        QTest::newRow("stopped at the first") << 40 << 0;
        QTest::newRow("stopped half way") << 40 << 20;
        QTest::newRow("stopped at the last") << 40 << 39;
    }
    void takenInOrderOnceMade()
    {
        QFETCH(int, parts);
        QFETCH(int, stopAt);
        std::mutex lock;
        std::vector<int> madeCount(size_t(parts), 0);
        std::atomic<int> making{0};
        std::vector<int> taken;
        bool madeBeforeTaken = true, takenOnCaller = true;
        const QThread* caller = QThread::currentThread();
        InParts::inOrder(
            parts,
            [&](int p) {
                ++making;
                // Later parts take less, so that they are often made before earlier ones.
                QThread::usleep(unsigned(50 + 20 * ((parts - p) % 7)));
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    ++madeCount[size_t(p)];
                }
                --making;
            },
            [&](int p) {
                takenOnCaller = takenOnCaller && QThread::currentThread() == caller;
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    madeBeforeTaken = madeBeforeTaken && madeCount[size_t(p)] == 1;
                }
                taken.push_back(p);
                return p != stopAt;
            });
        QCOMPARE(making.load(), 0);
        QVERIFY(takenOnCaller);
        QVERIFY(madeBeforeTaken);
        const int last = stopAt < 0 ? parts - 1 : stopAt;
        QCOMPARE(int(taken.size()), last + 1);
        for (int p = 0; p <= last; ++p)
            QCOMPARE(taken.at(size_t(p)), p);
        for (int p = 0; p < parts; ++p) {
            QVERIFY2(madeCount.at(size_t(p)) <= 1, qPrintable(QString::number(p)));
            if (p <= last)
                QCOMPARE(madeCount.at(size_t(p)), 1);
        }
    }
};

// A file or folder is told by what it is: the same one whichever way it is reached, and
// never one made anew at its path that the file system gave its freed inode number.
class TestFileIdentity : public QObject
{
    Q_OBJECT
    // The identity of what path names, by its folder and name or by its own descriptor.
    static FileIdentity identityOf(const QString& path, bool byName)
    {
        const QFileInfo info(path);
        const QByteArray opened = QFile::encodeName(byName ? info.absolutePath() : path);
        const int fd = ::open(opened.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (byName ? O_DIRECTORY : 0));
        struct stat st {};
        FileIdentity id;
        if (fd >= 0 && ::lstat(QFile::encodeName(path).constData(), &st) == 0)
            id = FileIdentity::of(path, st, fd, byName ? QFile::encodeName(info.fileName()) : QByteArray());
        if (fd >= 0)
            ::close(fd);
        return id;
    }
private slots:
    void madeAnewWithItsNumber_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void madeAnewWithItsNumber()
    {
        QFETCH(bool, folder);
        const QString path = testkit::root() + (folder ? "/a-folder" : "/a-file");
        QVERIFY(folder ? QDir().mkpath(path) : QFile(path).open(QIODevice::WriteOnly));
        const FileIdentity before = identityOf(path, true);
        QVERIFY(before.known());
        QVERIFY(before.sameAs(identityOf(path, false)));
        QCOMPARE(identityOf(path, false).handle, before.handle);
        if (before.handle.isEmpty())
            QSKIP("This file system gives no handles.");
        if (!testkit::remakeWithItsInode(path))
            QSKIP("This file system gave the inode number to nothing made anew.");
        const FileIdentity after = identityOf(path, false);
        QCOMPARE(after.inode, before.inode);
        QCOMPARE(after.device, before.device);
        QVERIFY(!before.sameAs(after));
        QVERIFY(!after.sameAs(before));
        QVERIFY(after.sameAs(identityOf(path, true)));
    }
    // A volume folder met in a download is that one to its end: one made anew at its path
    // with its inode number is another volume.
    void volumeMadeAnewDuringADownload()
    {
        const QString volume = testkit::volumes() + "/kPod";
        const QString path = volume + "/DATA.VTD";
        QVERIFY(QDir().mkpath(volume));
        QVERIFY(testkit::writeFile(path, "first"));
        const VolumeFile::Download download;
        QByteArray data;
        QString error;
        QVERIFY(UncachedFile::read(path, &data, &error));
        QCOMPARE(data, QByteArray("first"));
        if (!testkit::remakeWithItsInode(volume))
            QSKIP("This file system gave the folder's inode number to no new folder.");
        QVERIFY(testkit::writeFile(path, "second"));
        data = "kept";
        QVERIFY(!UncachedFile::read(path, &data, &error));
        QCOMPARE(data, QByteArray("kept"));
    }
};

BRELVANA_TEST(TestPlatform)
BRELVANA_TEST(TestFileIdentity)
BRELVANA_TEST(TestPartsInOrder)
#include "tst_platform.moc"
