#include "brelvanatest.h"
#include "doorsteps.h"
#include "refusedwrites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The descriptors of this process open on the folder at path.
QList<int> descriptorsOn(const QString& path)
{
    QList<int> found;
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo("/proc/self/fd/" + entry).symLinkTarget() == target)
            found << entry.toInt();
    }
    return found;
}

struct Umask {
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

}  // namespace

class TestDoorSteps : public QObject
{
    Q_OBJECT

private slots:
    // A listing works through a copy of the folder's descriptor (which shares its
    // position), leaves no descriptor behind, and lists the folder whole every time.
    void aListingListsWholeAndLeavesNoDescriptor()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath("a"), "1") && writeFile(dir.filePath("b"), "2"));
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const QList<int> before = descriptorsOn(dir.path());
        for (int time = 0; time < 2; ++time) {
            QStringList names;
            DoorSteps::list(folder, [&](const QByteArray& name, unsigned char) { names << QString::fromLatin1(name); });
            names.sort();
            QCOMPARE(names, QStringList({"a", "b"}));
            QCOMPARE(descriptorsOn(dir.path()), before);
        }
        ::close(folder);
    }

    // A whole write puts exactly the new bytes under the name with its mode, whatever the
    // umask, or leaves what was there; no draft stays either way.
    void aWholeWritePlacesOrLeavesAsItWas_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("placed");
        QTest::newRow("a new name") << false << true << false << true;
        QTest::newRow("a new name, never over one") << false << false << false << true;
        QTest::newRow("over a file") << true << true << false << true;
        QTest::newRow("never over a file") << true << false << false << false;
        QTest::newRow("a full disk") << true << true << true << false;
    }
    void aWholeWritePlacesOrLeavesAsItWas()
    {
        QFETCH(bool, existing);
        QFETCH(bool, replace);
        QFETCH(bool, full);
        QFETCH(bool, placed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("store.dat");
        if (existing)
            QVERIFY(writeFile(path, "old"));
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const QByteArray bytes(64 * 1024, 'n');
        DoorSteps::Whole how;
        how.draftPrefix = ".store.dat.";
        how.mode = 0640;
        how.replace = replace;
        how.readBack = true;
        int code = -1;
        DoorSteps::Placed result;
        {
            const Umask mask(077);
            // Room for less than the new bytes: the draft's write is refused (EFBIG).
            std::unique_ptr<testkit::DiskFull> disk(full ? new testkit::DiskFull(4096) : nullptr);
            QVERIFY(!disk || disk->isSet());
            result = DoorSteps::writeWhole(folder, "store.dat", bytes, how, &code);
        }
        ::close(folder);
        QCOMPARE(result == DoorSteps::Placed::Done, placed);
        if (placed) {
            QCOMPARE(code, 0);
            QCOMPARE(contentsOf(path), bytes);
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0640));
        } else {
            QCOMPARE(result, DoorSteps::Placed::Failed);
            QVERIFY2(code == (full ? EFBIG : EEXIST), qPrintable(QString::fromLocal8Bit(strerror(code))));
            QCOMPARE(contentsOf(path), QByteArray("old"));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"store.dat"}));
    }

    // A move to a free name never replaces a file, also where the file system takes no
    // rename flags (as NFS answers): then a second name is made and the first removed.
    void aMoveToAFreeNameNeverReplaces_data()
    {
        QTest::addColumn<bool>("flags");
        QTest::addColumn<bool>("taken");
        QTest::newRow("flags taken, name free") << true << false;
        QTest::newRow("flags taken, name taken") << true << true;
        QTest::newRow("flags refused, name free") << false << false;
        QTest::newRow("flags refused, name taken") << false << true;
    }
    void aMoveToAFreeNameNeverReplaces()
    {
        QFETCH(bool, flags);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath("from"), "new"));
        if (taken)
            QVERIFY(writeFile(dir.filePath("to"), "old"));
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        int flagged = 0;
        const DoorSteps::Rename rename = [&](int fromDir, const char* from, int toDir, const char* to, unsigned f) {
            if (f != 0 && !flags) {
                ++flagged;
                errno = EINVAL;
                return -1;
            }
            return DoorSteps::rename(fromDir, from, toDir, to, f);
        };
        errno = 0;
        const bool moved = DoorSteps::moveToFreeName(folder, "from", folder, "to", rename);
        const int code = errno;
        ::close(folder);
        QCOMPARE(moved, !taken);
        QCOMPARE(flagged, flags ? 0 : 1);
        if (taken) {
            QCOMPARE(code, EEXIST);
            QCOMPARE(contentsOf(dir.filePath("to")), QByteArray("old"));
            QCOMPARE(contentsOf(dir.filePath("from")), QByteArray("new"));
        } else {
            QCOMPARE(contentsOf(dir.filePath("to")), QByteArray("new"));
            QVERIFY(!QFileInfo::exists(dir.filePath("from")));
            QCOMPARE(QFileInfo(dir.filePath("to")).isFile(), true);
        }
    }

    // A folder named by a person is walked a name at a time: a link on the way is followed
    // when the user or root owns it, or when no one else can write the folder holding it;
    // another account's link in a folder others can write is refused, wherever it stands.
    void aNamedFolderFollowsOnlyLinksUnderTheOwnerRule_data()
    {
        QTest::addColumn<QString>("link");   // what stands at "shared/way"
        QTest::addColumn<uid_t>("owner");    // the link's owner
        QTest::addColumn<int>("holderMode"); // the mode of "shared"
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("refused");
        const uid_t me = ::geteuid();
        const uid_t other = me == 0 ? 4242 : me + 1;
        QTest::newRow("no link") << "" << me << 0770 << true << false;
        QTest::newRow("own link, relative") << "../target" << me << 0770 << true << false;
        QTest::newRow("own link, absolute") << "@target" << me << 0770 << true << false;
        QTest::newRow("root's link in a folder others write") << "../target" << uid_t(0) << 0777 << true << false;
        QTest::newRow("another's link in a folder others write") << "../target" << other << 0770 << false << true;
        QTest::newRow("another's absolute link, world-writable folder") << "@target" << other << 0777 << false << true;
        QTest::newRow("another's link in the user's own folder") << "../target" << other << 0700 << true << false;
        QTest::newRow("a link to itself") << "way" << me << 0700 << false << false;
    }
    void aNamedFolderFollowsOnlyLinksUnderTheOwnerRule()
    {
        QFETCH(QString, link);
        QFETCH(uid_t, owner);
        QFETCH(int, holderMode);
        QFETCH(bool, opened);
        QFETCH(bool, refused);
        if (owner != ::geteuid() && ::geteuid() != 0)
            QSKIP("another account's link needs root to be made");
        QTemporaryDir dir;
        const QString shared = dir.filePath("shared");
        const QString target = dir.filePath("target");
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QDir().mkpath(target + "/inside"));
        const QByteArray way = QFile::encodeName(shared + "/way");
        if (link.isEmpty()) {
            QVERIFY(QDir().mkpath(shared + "/way/inside"));
        } else {
            const QByteArray to = link.startsWith('@') ? QFile::encodeName(target) : QFile::encodeName(link);
            QCOMPARE(::symlink(to.constData(), way.constData()), 0);
            QCOMPARE(::lchown(way.constData(), owner, gid_t(-1)), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode_t(holderMode)), 0);
        bool wasRefused = true;
        errno = 0;
        const int fd = DoorSteps::openFolderPath(way + "/inside", &wasRefused);
        const int code = errno;
        ::chmod(QFile::encodeName(shared).constData(), 0700);
        QCOMPARE(fd >= 0, opened);
        QCOMPARE(wasRefused, refused);
        if (fd >= 0) {
            struct stat got {}, want {};
            QCOMPARE(::fstat(fd, &got), 0);
            const QString inside = link.isEmpty() ? shared + "/way/inside" : target + "/inside";
            QCOMPARE(::stat(QFile::encodeName(inside).constData(), &want), 0);
            QVERIFY(got.st_dev == want.st_dev && got.st_ino == want.st_ino);
            ::close(fd);
        } else {
            QCOMPARE(code, ELOOP);
        }
    }
};

BRELVANA_TEST(TestDoorSteps)
#include "tst_doorsteps.moc"
