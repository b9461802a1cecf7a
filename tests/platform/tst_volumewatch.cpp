#include "brelvanatest.h"
#include "linkedvolumes.h"
#include "loggervolumes.h"
#include "refusedwrites.h"
#include "uncachedfile.h"
#include "volumefile.h"
#include "volumewatch.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <functional>
#include <sys/mount.h>

namespace {
QString volume(const QString& label) { return testkit::volumes() + "/" + label; }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A volume as the test kit lays it out, looked up as the poll looks it up.
void layOut(const QString& label, const QString& serial = "A1234567")
{
    QVERIFY(QDir().mkpath(volume(label)));
    writeFile(volume(label) + "/" + serial + ".VTD", QByteArray(1024, char(0xAA)));
    writeFile(volume(label) + "/CMD.TXT", "T=21.5\r\n");
    QCOMPARE(LoggerVolumes::folder(label), volume(label));
}

// The poll's view after a change: it looks at the volumes again, then the watch is
// quiet until the next change.
bool settles(VolumeWatch& watch)
{
    for (int i = 0; i < 3; ++i) {
        for (const char* label : {"v7LcdMu", "kPod"})
            LoggerVolumes::folder(label);
        if (!watch.changed())
            return true;
    }
    return false;
}

struct Change
{
    const char* name;
    std::function<void()> apply;
};

const Change kChanges[] = {
    {"volume appears", [] { layOut("kPod", "B7654321"); }},
    {"volume disappears", [] { QVERIFY(QDir(volume("v7LcdMu")).removeRecursively()); }},
    {"data file rewritten in place, same size",
     [] {
         QFile f(volume("v7LcdMu") + "/A1234567.VTD");
         QVERIFY(f.open(QIODevice::ReadWrite));
         QVERIFY(f.seek(100));
         QCOMPARE(f.write("\x01\x02", 2), qint64(2));
     }},
    {"command file changed", [] { writeFile(volume("v7LcdMu") + "/CMD.TXT", "T=22.0\r\n"); }},
    {"data file removed", [] { QVERIFY(QFile::remove(volume("v7LcdMu") + "/A1234567.VTD")); }},
    {"data file added", [] { writeFile(volume("v7LcdMu") + "/B7654321.VTD", QByteArray(1024, char(0xAA))); }},
    {"volume folder replaced",
     [] {
         QVERIFY(QDir().rename(volume("v7LcdMu"), testkit::root() + "/old"));
         QVERIFY(QDir().mkpath(testkit::root() + "/new"));
         writeFile(testkit::root() + "/new/B7654321.VTD", QByteArray(1024, char(0xAA)));
         QVERIFY(QDir().rename(testkit::root() + "/new", volume("v7LcdMu")));
     }},
    {"volume made unreadable",
     [] { QVERIFY(QFile::setPermissions(volume("v7LcdMu"), QFile::WriteOwner)); }},
    {"folder of the volumes removed and made again", [] { testkit::clearVolumes(); }},
};
}  // namespace

// The poll reads the logger volumes only when this watch says they may have changed:
// every change that the poll must see is told, and nothing else.
class TestVolumeWatch : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        testkit::clearVolumes();
        QDir(testkit::root() + "/old").removeRecursively();
    }

    void everyChangeIsTold_data()
    {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(std::size(kChanges)); ++i)
            QTest::newRow(kChanges[i].name) << i;
    }
    void everyChangeIsTold()
    {
        QFETCH(int, change);
        layOut("v7LcdMu");
        VolumeWatch watch;
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        kChanges[change].apply();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        // The next change is told as well: the watch follows what is there now.
        layOut("v7Lcd", "C1111111");
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        QFile::setPermissions(volume("v7LcdMu"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the program itself does with an unchanged volume, reading its files and
    // looking its folders up, is no change.
    void readingIsNoChange()
    {
        layOut("v7LcdMu");
        VolumeWatch watch;
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        for (int i = 0; i < 3; ++i) {
            QByteArray data;
            QVERIFY(UncachedFile::read(volume("v7LcdMu") + "/A1234567.VTD", &data));
            QCOMPARE(data.size(), 1024);
            QVERIFY(QDir(volume("v7LcdMu")).entryList(QDir::Files).contains("CMD.TXT"));
            QVERIFY(!watch.changed());
        }
    }

    // The folder of the volumes missing at the start: its parent stands in for it, so
    // that the folder and a volume made in it later are told.
    void missingFolderOfTheVolumes()
    {
        QVERIFY(QDir(testkit::volumes()).removeRecursively());
        VolumeWatch watch;
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        QVERIFY(QDir().mkpath(testkit::volumes()));
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        layOut("v7LcdMu");
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
    }

    // A folder that cannot be followed is looked at every time.
    void unfollowableFolderIsLookedAtEveryTime()
    {
        const QString file = testkit::root() + "/plain";
        writeFile(file, "x");
        VolumeWatch watch;
        QVERIFY(watch.changed());
        for (int i = 0; i < 3; ++i)
            QVERIFY(watch.follow(file));
        QVERIFY(watch.follow(testkit::root() + "/none"));
        QVERIFY(watch.follow(testkit::root() + "/none"));
        // A folder that can is looked at once, then followed.
        QVERIFY(watch.follow(testkit::root()));
        QVERIFY(!watch.follow(testkit::root()));
    }

    // The folder of the volumes given as a link, pointed elsewhere (a new link put in its
    // place, as "ln -sfn" does): told, and from then on what happens where it leads now.
    void linkedFolderOfTheVolumesPointedElsewhere()
    {
        LinkedVolumes volumes;
        QVERIFY(volumes.ready());
        QVERIFY(QDir().mkpath(volumes.first() + "/v7LcdMu"));
        writeFile(volumes.first() + "/v7LcdMu/A1234567.VTD", QByteArray(1024, char(0xAA)));
        QCOMPARE(LoggerVolumes::folder("v7LcdMu"), volumes.link() + "/v7LcdMu");
        VolumeWatch watch;
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));

        QVERIFY(volumes.pointAtSecond());
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        QVERIFY(QDir().mkpath(volumes.second() + "/kPod"));
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        writeFile(volumes.second() + "/kPod/B7654321.VTD", QByteArray(1024, char(0xAA)));
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
    }

    // A file system mounted on a volume folder (as a logger's volume is) is told, and
    // what is written on it afterwards too.
    void mountOnAVolumeFolder()
    {
        layOut("v7LcdMu");
        VolumeWatch watch;
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        if (!testkit::privateMounts().isEmpty())
            QSKIP(qPrintable(testkit::privateMounts()));
        const QByteArray folder = QFile::encodeName(volume("v7LcdMu"));
        if (::mount("none", folder.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("no tmpfs mount");
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
        writeFile(volume("v7LcdMu") + "/B7654321.VTD", QByteArray(1024, char(0xAA)));
        const bool toldWrite = watch.changed();
        const bool quietAfter = settles(watch);
        QVERIFY(::umount2(folder.constData(), MNT_DETACH) == 0);
        QVERIFY(toldWrite);
        QVERIFY(quietAfter);
        QVERIFY(watch.changed());
        QVERIFY(settles(watch));
    }

    // Opening a volume file uses the mount table as read; it is read again once a
    // mount or an unmount is told, and then names the new mount at once.
    void mountTableReadWhenItChanges()
    {
        if (!testkit::privateMounts().isEmpty())
            QSKIP(qPrintable(testkit::privateMounts()));
        const QByteArray volumesBefore = qgetenv("BRELVANA_VOLUMES");
        qunsetenv("BRELVANA_VOLUMES");
        auto restore = qScopeGuard([&] { qputenv("BRELVANA_VOLUMES", volumesBefore); });
        const QString stick = testkit::root() + "/stick";
        QVERIFY(QDir().mkpath(stick));
        const QByteArray mountPoint = QFile::encodeName(stick);
        // A file a folder below the mount point: without the mount its volume is its
        // own folder, with it the mount point.
        const QString data = stick + "/DATA/A1234567.VTD";

        const auto openAll = [&](int times) {
            for (int i = 0; i < times; ++i) {
                VolumeFile file(data);
                QString error;
                QVERIFY2(file.open(VolumeFile::Read, &error), qPrintable(error));
            }
        };
        QVERIFY(QDir().mkpath(stick + "/DATA"));
        writeFile(data, QByteArray(1024, char(0xAA)));
        openAll(1);
        const quint64 first = LoggerVolumes::mountTableReads();
        openAll(50);
        QCOMPARE(LoggerVolumes::mountTableReads(), first);
        QVERIFY(VolumeFile::volumeOf(data) != stick);

        // Qt's volume list leaves out whatever is mounted under /dev.
        if (QFileInfo(stick).canonicalFilePath().startsWith("/dev/"))
            QSKIP("the test's folders are under /dev (TMPDIR)");
        if (::mount("none", mountPoint.constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("no tmpfs mount");
        auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        QVERIFY(QDir().mkpath(stick + "/DATA"));
        writeFile(data, QByteArray(1024, char(0xAA)));
        QCOMPARE(VolumeFile::volumeOf(data), stick);
        QCOMPARE(LoggerVolumes::mountTableReads(), first + 1);
        openAll(50);
        QCOMPARE(LoggerVolumes::mountTableReads(), first + 1);

        QVERIFY(::umount2(mountPoint.constData(), MNT_DETACH) == 0);
        unmount.dismiss();
        QVERIFY(VolumeFile::volumeOf(data) != stick);
        QCOMPARE(LoggerVolumes::mountTableReads(), first + 2);
    }
};
BRELVANA_TEST(TestVolumeWatch)
#include "tst_volumewatch.moc"
