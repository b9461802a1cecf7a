#include "brelvanatest.h"
#include "doorsteps.h"
#include "pathwalk.h"
#include "storepaths.h"
#include "otheraccounts.h"
#include "plantedfiles.h"
#include "refusedwrites.h"
#include "folderfile.h"
#include "inputfile.h"
#include "privatefolder.h"
#include "storefile.h"
#include "writtenfile.h"
#include "../devices/filebytes.h"
#include "storefolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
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

// The folder at path (made where missing), owned by owner and group, with mode.
bool ownedFolder(const QString& path, uid_t owner, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return QDir().mkpath(path) && ::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), mode) == 0;
}

// Where a row's folder is made: in the test's root, which the kit made where the accounts
// of a row can be let through, whoever can pass TMPDIR.
QString rowFolder() { return testkit::root() + "/row-XXXXXX"; }

// The test's own folders, down to dir, passed through by the accounts of a row.
bool passable(const QTemporaryDir& dir)
{
    return dir.isValid() && ::chmod(QFile::encodeName(testkit::root()).constData(), 0711) == 0
        && ::chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0;
}

// A write through one of the doors, as the user: "Save As" (the file the user picked),
// "export" (a file the program names in a folder the user chose), "append", "store write"
// (under the store's lock) or "folder made" (a folder the program makes, path and all).
// The refusal said, or the system's reason, in *error; the walk of a folder made in *walked.
bool doorWrite(const QString& door, const QString& path, const QByteArray& bytes, QString* error,
               PathWalk::Walked* walked = nullptr)
{
    error->clear();
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (door.startsWith("Save As"))
        return WrittenFile::save(WrittenFile::Picked, path, bytes, error);
    if (door == "export")
        return WrittenFile::save(WrittenFile::Named, path, bytes, error);
    if (door == "append")
        return FolderFile::append(path, bytes, ownerOnly, error);
    if (door == "folder made") {
        PathWalk::Walked own;
        PathWalk::Walked* w = walked ? walked : &own;
        const bool made = PathWalk::make(QFile::encodeName(path), w).isOpen();
        if (!made && w->refused != PathWalk::Rule::Followed)
            *error = WrittenFile::foreignLink(w->link, w->refused, w->unsafeAt);
        return made;
    }
    const StoreLock lock(path, 1000);
    const bool done = lock.isLocked() && StoreFile::replace(path, bytes, ownerOnly);
    if (!done)
        *error = testkit::refusalOf(path);
    return done;
}

// The name a door writes, by door.
QString fileOf(const QString& door)
{
    return door.startsWith("Save As") ? "report.csv" : door == "export" ? "export.csv"
        : door == "append"            ? "log.csv"
        : door == "store write"       ? "store.ini"
                                      : "made";
}

struct Umask {
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

// The door's write of path as the user, which reaches own in home through link: followed,
// own is written; refused under rule, nothing in home changed and the refusal names the
// link and the step that made the way unsafe (through).
void writeAsUser(const QString& door, const QString& path, const QString& home, const QString& own, bool followed,
                 PathWalk::Rule rule, const QString& link, const QString& through)
{
    const uid_t user = testkit::kUserUid;
    const auto before = entrySnapshot(home);
    QString error;
    PathWalk::Walked walked;
    bool done = false;
    {
        const testkit::AsAccount asUser(user);
        QVERIFY(asUser.isSet());
        done = doorWrite(door, path, "written\n", &error, &walked);
    }
    QVERIFY2(done == followed, qPrintable(error));
    if (followed) {
        if (door == "folder made")
            QVERIFY(QFileInfo(own).isDir() && QFileInfo(own).ownerId() == user);
        else
            QCOMPARE(testkit::bytesOf(own), QByteArray(door == "append" ? "the user's own\nwritten\n" : "written\n"));
        return;
    }
    QCOMPARE(entrySnapshot(home), before);
    const QString expected = door == "store write" ? StoreFolder::foreignLinkOnTheWay(path, link, rule, through)
                                                   : WrittenFile::foreignLink(link, rule, through);
    QCOMPARE(error, expected);
    if (door == "folder made")
        QVERIFY(walked.code == ELOOP && walked.refused == rule && walked.link == link);
}

}  // namespace

class TestDoorSteps : public QObject
{
    Q_OBJECT

private slots:
    // A listing works through a descriptor of its own on the folder, leaves no descriptor
    // behind, and lists the folder whole every time.
    void aListingListsWholeAndLeavesNoDescriptor()
    {
        QTemporaryDir dir(rowFolder());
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

    // Two listings of one folder at once, from two threads on the one descriptor, are
    // each whole: each has a position of its own in the folder.
    void twoListingsAtOnceAreEachWhole()
    {
        QTemporaryDir dir(rowFolder());
        QVERIFY(dir.isValid());
        const int files = 3000;
        for (int i = 0; i < files; ++i)
            QVERIFY(writeFile(dir.filePath(QString("file-%1").arg(i)), ""));
        const Descriptor::Held folder(::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(folder.isOpen());
        std::atomic<int> short_{0};
        auto lister = [&] {
            for (int round = 0; round < 200; ++round)
                if (DoorSteps::names(folder.get()).size() != files)
                    ++short_;
        };
        std::thread first(lister), second(lister);
        first.join();
        second.join();
        QCOMPARE(short_.load(), 0);
    }

    // A whole write puts exactly the new bytes under the name with its mode, whatever the
    // umask, or leaves what was there; no draft stays either way.
    // A draft's name carries the program's own mark, which no person gives a copy: a
    // name of the program's is known for one, of the file it was made for (cut to the
    // system's bound at a character's end, so a long name still has drafts), and nothing
    // a person names a copy is taken for one, nor an earlier version's drafts.
    void aDraftsNameCarriesTheProgramsMark_data()
    {
        QTest::addColumn<QByteArray>("of");
        QTest::newRow("a recording") << QByteArray("B.vtd");
        QTest::newRow("a hidden store") << QByteArray(".ua.bin");
        QTest::newRow("a name at the system's bound") << QByteArray(NAME_MAX, 'n');
        QTest::newRow("a long name of characters of several bytes")
            << QString(120, QChar(0x6E29)).toUtf8();  // 360 bytes of three-byte characters
    }
    void aDraftsNameCarriesTheProgramsMark()
    {
        QFETCH(QByteArray, of);
        const QByteArray draft = DoorSteps::draftName(of);
        QVERIFY(draft.size() <= NAME_MAX);
        QVERIFY(draft.startsWith('.'));
        QVERIFY(DoorSteps::isDraftName(draft));
        QVERIFY(DoorSteps::isDraftName(draft, of));
        QVERIFY(!DoorSteps::isDraftName(draft, "other.vtd"));
        // Cut at a character's end: the name is still whole text.
        QCOMPARE(QString::fromUtf8(draft).toUtf8(), draft);
        QVERIFY(DoorSteps::draftName(of) != draft);
        // Named by a person, or by an earlier version: none is a draft of the program's.
        for (const QByteArray& copy : {of + ".backup", of + ".before", "." + of + ".xD48E9", of + ".xD48E9",
                                       "." + of + ".Ab3dE9.work", of + ".bak", of + ".brelvana-draft", QByteArray(".brelvana-draft.Ab3dE9")})
            QVERIFY2(!DoorSteps::isDraftName(copy), copy.constData());
        // A new file made as a draft, in a real folder, has such a name.
        QTemporaryDir dir(rowFolder());
        QVERIFY(dir.isValid());
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        QByteArray made;
        QVERIFY(DoorSteps::createDraft(folder, of, 0600, &made).isOpen());
        ::close(folder);
        QVERIFY(DoorSteps::isDraftName(made, of));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFile::decodeName(made)});
    }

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
        QTemporaryDir dir(rowFolder());
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("store.dat");
        if (existing)
            QVERIFY(writeFile(path, "old"));
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const QByteArray bytes(64 * 1024, 'n');
        DoorSteps::Whole how;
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
        QTemporaryDir dir(rowFolder());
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

    // A folder named by a person is walked a step at a time, as the user (a real account
    // other than root, whom no permission stops): a link on the way is followed when the
    // user or root owns it, or when no one but its owner can write the folder holding it
    // and that owner is the user, root or the link's owner; refused otherwise, saying
    // which condition fails. A folder on the way needs search permission only; the folder
    // reached is read, so a drop box that may not be listed is refused by the system.
    // A save into the folder lands where the walk led, or is refused in the same words.
    void aNamedFolderFollowsOnlyLinksUnderTheOwnerRule_data()
    {
        QTest::addColumn<QString>("link");         // what stands at "shared/way": "" a folder
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<uint>("holderOwner");     // the owner of "shared"
        QTest::addColumn<bool>("holderGroup");     // "shared" in the user's group
        QTest::addColumn<int>("holderMode");
        QTest::addColumn<int>("insideMode");       // the folder reached, the user's own but for a drop box
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("refused");          // PathWalk::Rule
        const uint user = testkit::kUserUid, other = testkit::kOtherUid, third = testkit::kThirdUid;
        const int followed = int(PathWalk::Rule::Followed), othersWrite = int(PathWalk::Rule::OthersWrite);
        QTest::newRow("no link") << "" << user << user << false << 0770 << 0700 << true << followed;
        QTest::newRow("own link, relative") << "../target" << user << user << false << 0770 << 0700 << true << followed;
        QTest::newRow("own link, absolute") << "@target" << user << user << false << 0770 << 0700 << true << followed;
        QTest::newRow("root's link in a folder others write") << "../target" << 0u << user << false << 0777 << 0700
                                                              << true << followed;
        QTest::newRow("another's link in a folder others write") << "../target" << other << user << false << 0770
                                                                 << 0700 << false << othersWrite;
        QTest::newRow("another's absolute link, world-writable folder") << "@target" << other << user << false << 0777
                                                                        << 0700 << false << othersWrite;
        QTest::newRow("another's link in the user's own folder") << "../target" << other << user << false << 0700
                                                                 << 0700 << true << followed;
        QTest::newRow("another's link in the user's own 0755 folder") << "../target" << other << user << false << 0755
                                                                      << 0700 << true << followed;
        QTest::newRow("a service account's own link in its own folder") << "../target" << other << other << false
                                                                        << 0755 << 0700 << true << followed;
        QTest::newRow("a service account's link in its folder its group writes") << "../target" << other << other
                                                                                 << true << 0775 << 0700 << false
                                                                                 << othersWrite;
        QTest::newRow("another's link in a third account's folder") << "../target" << other << third << false << 0755
                                                                    << 0700 << false
                                                                    << int(PathWalk::Rule::ThirdAccount);
        QTest::newRow("a 0711 folder of root's on the way") << "" << user << 0u << false << 0711 << 0700 << true
                                                            << followed;
        QTest::newRow("a 0710 folder of root and the user's group on the way") << "" << user << 0u << true << 0710
                                                                               << 0700 << true << followed;
        QTest::newRow("a write-only drop box reached") << "" << user << user << false << 0755 << 0733 << false
                                                       << followed;
        QTest::newRow("a link to itself") << "way" << user << user << false << 0700 << 0700 << false << followed;
    }
    void aNamedFolderFollowsOnlyLinksUnderTheOwnerRule()
    {
        QFETCH(QString, link);
        QFETCH(uint, linkOwner);
        QFETCH(uint, holderOwner);
        QFETCH(bool, holderGroup);
        QFETCH(int, holderMode);
        QFETCH(int, insideMode);
        QFETCH(bool, opened);
        QFETCH(int, refused);
        if (::geteuid() != 0)
            QSKIP("the accounts of the rows need root to be made");
        QTemporaryDir dir(rowFolder());
        QVERIFY(passable(dir));
        const QString shared = dir.filePath("shared");
        const QString target = dir.filePath("target");
        const uid_t user = testkit::kUserUid;
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(target + "/inside"));
        QVERIFY(ownedFolder(target, user, user, 0700));
        const QByteArray way = QFile::encodeName(shared + "/way");
        QString reached = target + "/inside";
        if (link.isEmpty()) {
            QVERIFY(ownedFolder(shared + "/way", user, user, 0700) && QDir().mkpath(shared + "/way/inside"));
            reached = shared + "/way/inside";
        } else {
            const QByteArray to = link.startsWith('@') ? QFile::encodeName(target) : QFile::encodeName(link);
            QCOMPARE(::symlink(to.constData(), way.constData()), 0);
            QCOMPARE(::lchown(way.constData(), uid_t(linkOwner), gid_t(linkOwner)), 0);
        }
        QVERIFY(ownedFolder(reached, insideMode == 0700 ? user : 0, insideMode == 0700 ? user : 0, mode_t(insideMode)));
        QVERIFY(ownedFolder(shared, uid_t(holderOwner), holderGroup ? gid_t(user) : gid_t(holderOwner), mode_t(holderMode)));
        const QByteArray before = testkit::bytesOf(reached + "/report.txt");

        PathWalk::Walked walked;
        int code = 0;
        QString error;
        bool saved = false;
        struct stat got {};
        bool gotFolder = false;
        {
            const testkit::AsAccount asUser(user);
            QVERIFY(asUser.isSet());
            errno = 0;
            const Descriptor::Held fd = PathWalk::folder(way + "/inside", &walked);
            code = errno;
            gotFolder = fd.isOpen() && ::fstat(fd.get(), &got) == 0;
            saved = WrittenFile::save(WrittenFile::Picked, QFile::decodeName(way) + "/inside/report.txt", "saved", &error);
        }
        QCOMPARE(gotFolder, opened);
        QCOMPARE(int(walked.refused), refused);
        QCOMPARE(saved, opened);
        if (opened) {
            struct stat want {};
            QCOMPARE(::stat(QFile::encodeName(reached).constData(), &want), 0);
            QVERIFY(got.st_dev == want.st_dev && got.st_ino == want.st_ino);
            QCOMPARE(testkit::bytesOf(reached + "/report.txt"), QByteArray("saved"));
            return;
        }
        QCOMPARE(testkit::bytesOf(reached + "/report.txt"), before);
        if (refused != int(PathWalk::Rule::Followed)) {
            QCOMPARE(code, ELOOP);
            QCOMPARE(walked.link, QFile::decodeName(way));
            QCOMPARE(error, WrittenFile::foreignLink(QFile::decodeName(way), PathWalk::Rule(refused)));
        } else {
            QCOMPARE(code, link.isEmpty() ? EACCES : ELOOP);
            QVERIFY2(error.contains(qt_error_string(code)), qPrintable(error));
        }
    }

    // A folder the program makes (the settings' and log folders, the spool's data folder,
    // a home sub-folder) is made step by step from the folder judged before it: missing
    // steps are made, mode under the umask, and a link on the way is taken only under the
    // owner rule. Refused, nothing is made where the link leads, and the walk says which
    // link and which condition, as for every folder it walks.
    void aFolderMadeTakesTheWalk_data()
    {
        QTest::addColumn<QString>("link");      // what stands at "shared/way": "" a folder of the user's
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<uint>("holderOwner");  // the owner of "shared"
        QTest::addColumn<bool>("holderGroup");  // "shared" in the user's group
        QTest::addColumn<int>("holderMode");
        QTest::addColumn<QString>("made");      // what is made, below "shared"
        QTest::addColumn<int>("refused");       // PathWalk::Rule; -1 where it is made
        const uint user = testkit::kUserUid, other = testkit::kOtherUid;
        const int othersWrite = int(PathWalk::Rule::OthersWrite);
        QTest::newRow("missing folders, nested, with a 0711 folder of root's on the way") << "" << user << 0u << false << 0711
                                                                                << "way/inside/deeper" << -1;
        QTest::newRow("missing folders, below the user's own link") << "../target" << user << user << true << 0770
                                                                    << "way/inside/deeper" << -1;
        QTest::newRow("another's link on the way, in a folder the group writes") << "../target" << other << user << true
                                                                                 << 0770 << "way/inside/deeper"
                                                                                 << othersWrite;
        QTest::newRow("another's link at the last step, in a folder the group writes") << "../target/inside" << other
                                                                                       << user << true << 0770 << "way"
                                                                                       << othersWrite;
    }
    void aFolderMadeTakesTheWalk()
    {
        QFETCH(QString, link);
        QFETCH(uint, linkOwner);
        QFETCH(uint, holderOwner);
        QFETCH(bool, holderGroup);
        QFETCH(int, holderMode);
        QFETCH(QString, made);
        QFETCH(int, refused);
        if (::geteuid() != 0)
            QSKIP("the accounts of the rows need root to be made");
        QTemporaryDir dir(rowFolder());
        QVERIFY(passable(dir));
        const uid_t user = testkit::kUserUid;
        const QString shared = dir.filePath("shared");
        const QString target = dir.filePath("target");
        // The link leads to a folder the user may write: made through it, a folder would land.
        QVERIFY(ownedFolder(target, user, user, 0700));
        QVERIFY(QDir().mkpath(shared));
        const QByteArray way = QFile::encodeName(shared + "/way");
        if (!link.isEmpty()) {
            QCOMPARE(::symlink(QFile::encodeName(link).constData(), way.constData()), 0);
            QCOMPARE(::lchown(way.constData(), uid_t(linkOwner), gid_t(linkOwner)), 0);
        } else {
            QVERIFY(ownedFolder(shared + "/way", user, user, 0700));
        }
        QVERIFY(ownedFolder(shared, uid_t(holderOwner), holderGroup ? gid_t(user) : gid_t(holderOwner), mode_t(holderMode)));

        PathWalk::Walked walked;
        int code = 0;
        bool opened = false;
        struct stat got {};
        {
            const Umask mask(022);
            const testkit::AsAccount asUser(user);
            QVERIFY(asUser.isSet());
            errno = 0;
            const Descriptor::Held fd = PathWalk::make(QFile::encodeName(shared + '/' + made), &walked);
            code = errno;
            opened = fd.isOpen() && ::fstat(fd.get(), &got) == 0;
        }
        if (refused >= 0) {
            QVERIFY(!opened);
            QCOMPARE(code, ELOOP);
            QCOMPARE(int(walked.refused), refused);
            QCOMPARE(walked.link, QFile::decodeName(way));
            QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
            return;
        }
        QVERIFY2(opened, qPrintable(qt_error_string(code)));
        QCOMPARE(walked.code, 0);
        // Each step made is the user's, 0777 under the umask, as QDir made them.
        const QString base = link.isEmpty() ? shared + "/way" : target;
        const QString at = base + '/' + made.section('/', 1);
        struct stat want {};
        QCOMPARE(::stat(QFile::encodeName(at).constData(), &want), 0);
        QVERIFY(got.st_dev == want.st_dev && got.st_ino == want.st_ino);
        for (QString level = at; level != base; level = QFileInfo(level).path()) {
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(level).constData(), &st), 0);
            QVERIFY2(S_ISDIR(st.st_mode), qPrintable(level));
            QCOMPARE(st.st_uid, user);
            QCOMPARE(int(st.st_mode & 07777), 0755);
        }
    }

    // Another account's own folder (0755) holding its own links, "out" to the user's home
    // and "report.csv" to the user's report there: trusted only as far as the way to it.
    // Held by a folder no one but root writes, it is a service account's, put there by
    // root, and its links lead where they say. Held by a folder others write (the user's
    // folder the group writes, a sticky folder of root's), that account could have put
    // it there (or swapped it for the user's own): none of its links is followed, through
    // any door, and the refusal names the link and the step that made the way unsafe.
    // So is the user's own link ("~/latest" to the user's report, "~/out" to the home)
    // given a second name in such a folder: anyone who can write the folder could have
    // given it (a hard link, where protected_hardlinks is 0; root makes it here), so it is
    // judged as placed there by someone else, never as the user's own.
    void aFolderOfAnotherAccountIsTrustedOnlyAsItsWay_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<uint>("holderOwner");  // of the folder that holds the other account's folder
        QTest::addColumn<int>("holderMode");
        QTest::addColumn<bool>("secondName");   // the user's own link with a second name, not their folder
        QTest::addColumn<bool>("followed");
        const uint user = testkit::kUserUid;
        for (const char* door : {"Save As", "Save As, at the name", "export", "append", "store write", "folder made"}) {
            QTest::addRow("%s, held by the user's group-writable folder", door) << QString(door) << user << 0770 << false
                                                                               << false;
            QTest::addRow("%s, held by a root 1777 folder", door) << QString(door) << 0u << 01777 << false << false;
            QTest::addRow("%s, held by a root 0755 folder", door) << QString(door) << 0u << 0755 << false << true;
            QTest::addRow("%s, the user's own link with a second name in the user's group-writable folder", door)
                << QString(door) << user << 0770 << true << false;
            QTest::addRow("%s, the user's own link with a second name in a root 1777 folder", door)
                << QString(door) << 0u << 01777 << true << false;
            QTest::addRow("%s, the user's own link with a second name in a root 0755 folder", door)
                << QString(door) << 0u << 0755 << true << true;
        }
    }
    void aFolderOfAnotherAccountIsTrustedOnlyAsItsWay()
    {
        QFETCH(QString, door);
        QFETCH(uint, holderOwner);
        QFETCH(int, holderMode);
        QFETCH(bool, secondName);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("the accounts of the rows need root to be made");
        QTemporaryDir dir(rowFolder());
        QVERIFY(passable(dir));
        const uid_t user = testkit::kUserUid, other = testkit::kOtherUid;
        const QString home = dir.filePath("home"), holder = dir.filePath("holder"), theirs = holder + "/theirs";
        const QString file = fileOf(door);
        const QString own = home + "/sub/" + file;
        QVERIFY(ownedFolder(home, user, user, 0700) && ownedFolder(home + "/sub", user, user, 0700));
        if (door != "folder made") {
            QVERIFY(writeFile(own, "the user's own\n"));
            QCOMPARE(::chown(QFile::encodeName(own).constData(), user, user), 0);
        }
        const bool atTheName = door.endsWith("at the name");
        const QString link = secondName ? holder + '/' + (atTheName ? file : QString("out"))
                                        : atTheName ? theirs + '/' + file : theirs + "/out";
        const QByteArray linkName = QFile::encodeName(link);
        if (secondName) {
            // The user's own link in the home, and a second name of that very link.
            QVERIFY(QDir().mkpath(holder));
            const QByteArray usersLink = QFile::encodeName(home + (atTheName ? "/latest" : "/out"));
            QCOMPARE(::symlink(QFile::encodeName(atTheName ? own : home).constData(), usersLink.constData()), 0);
            QCOMPARE(::lchown(usersLink.constData(), user, user), 0);
            QCOMPARE(::linkat(AT_FDCWD, usersLink.constData(), AT_FDCWD, linkName.constData(), 0), 0);
            struct stat st {};
            QVERIFY(::lstat(linkName.constData(), &st) == 0 && S_ISLNK(st.st_mode) && st.st_nlink == 2
                    && st.st_uid == user);
        } else {
            QVERIFY(ownedFolder(theirs, other, other, 0755));
            QCOMPARE(::symlink(QFile::encodeName(atTheName ? own : home).constData(), linkName.constData()), 0);
            QCOMPARE(::lchown(linkName.constData(), other, other), 0);
        }
        QVERIFY(ownedFolder(holder, uid_t(holderOwner), holderOwner ? testkit::kSharedGid : 0, mode_t(holderMode)));
        const QString path = atTheName ? link : link + "/sub/" + file;
        const PathWalk::Rule rule = secondName ? PathWalk::Rule::SecondName : PathWalk::Rule::UnsafeWay;
        writeAsUser(door, path, home, own, followed, rule, link, secondName ? QString() : theirs);
    }

    // A link is followed as its owner chose, yet the way after it is only as safe as the
    // place that held it: the user's own link ("mine") in the user's folder the group
    // writes may have been swapped there by another of the group, so another account's
    // link met after it is refused, naming the user's link as the unsafe step; the same
    // link in a folder of the user's alone leads on.
    void aFollowedLinksPlaceMakesTheWayAfterIt_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<int>("holderMode");
        QTest::addColumn<bool>("followed");
        for (const char* door : {"Save As", "export", "append", "store write", "folder made"}) {
            QTest::addRow("%s, the user's own link in the user's group-writable folder, then another account's link",
                          door)
                << QString(door) << 0770 << false;
            QTest::addRow("%s, the user's own link in the user's own folder, then another account's link", door)
                << QString(door) << 0700 << true;
        }
    }
    void aFollowedLinksPlaceMakesTheWayAfterIt()
    {
        QFETCH(QString, door);
        QFETCH(int, holderMode);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("the accounts of the rows need root to be made");
        QTemporaryDir dir(rowFolder());
        QVERIFY(passable(dir));
        const uid_t user = testkit::kUserUid, other = testkit::kOtherUid;
        const QString home = dir.filePath("home"), holder = dir.filePath("holder"), theirs = dir.filePath("theirs");
        const QString file = fileOf(door);
        const QString own = home + "/sub/" + file;
        QVERIFY(ownedFolder(home, user, user, 0700) && ownedFolder(home + "/sub", user, user, 0700));
        if (door != "folder made") {
            QVERIFY(writeFile(own, "the user's own\n"));
            QCOMPARE(::chown(QFile::encodeName(own).constData(), user, user), 0);
        }
        // The other account's folder, its link to the user's home in it.
        QVERIFY(ownedFolder(theirs, other, other, 0755));
        const QString link = theirs + "/out";
        QCOMPARE(::symlink(QFile::encodeName(home).constData(), QFile::encodeName(link).constData()), 0);
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), other, other), 0);
        // The user's own link to that folder, in the user's folder.
        QVERIFY(ownedFolder(holder, user, testkit::kSharedGid, mode_t(holderMode)));
        const QString mine = holder + "/mine";
        QCOMPARE(::symlink(QFile::encodeName(theirs).constData(), QFile::encodeName(mine).constData()), 0);
        QCOMPARE(::lchown(QFile::encodeName(mine).constData(), user, user), 0);
        writeAsUser(door, mine + "/out/sub/" + file, home, own, followed, PathWalk::Rule::UnsafeWay, link, mine);
    }

    // A path means what the system makes of it. ".." after a link goes up from the link's
    // target, as the kernel goes, never from the link's name: "home/Documents/../docs"
    // with Documents a link to "data/Docs" is "data/docs" (a folder "home/docs" is there
    // too, for a door that cleaned the path by name). A chain of links is followed up to
    // 40 links, as the system follows one, and refused at 41 (ELOOP), on the way and at the
    // name: each door reaches what the kernel reaches, or fails as it fails.
    void aPathIsWalkedAsTheSystemWalksIt_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("way");  // "..", or a chain of links "on the way" or "at the name"
        QTest::addColumn<int>("links");
        for (const char* door : {"Save As", "export", "read", "append", "store write", "store read", "folder made",
                                 "private folder made"})
            QTest::addRow("'..' after a link, %s", door) << QString(door) << ".." << 1;
        for (const char* door : {"Save As", "read"})
            for (const char* way : {"on the way", "at the name"})
                for (const int links : {40, 41})
                    QTest::addRow("a chain of %d links %s, %s", links, way, door) << QString(door) << way << links;
    }
    void aPathIsWalkedAsTheSystemWalksIt()
    {
        QFETCH(QString, door);
        QFETCH(QString, way);
        QFETCH(int, links);
        QTemporaryDir dir(rowFolder());
        QVERIFY(dir.isValid());
        const QString data = dir.filePath("data"), home = dir.filePath("home");
        QVERIFY(QDir().mkpath(data + "/Docs") && QDir().mkpath(data + "/docs") && QDir().mkpath(home + "/docs"));
        const bool reads = door == "read" || door == "store read";
        const bool folders = door.endsWith("folder made");
        const QString file = fileOf(door == "read" ? "Save As" : door == "store read" ? "store write" : door);
        const QString reached = data + "/docs/" + file;
        if (folders)
            QVERIFY(writeFile(home + "/docs/other", "by name\n"));
        else
            QVERIFY(writeFile(reached, "where the system goes\n") && writeFile(home + "/docs/" + file, "by name\n"));
        QString path;
        if (way == "..") {
            QVERIFY(QFile::link(data + "/Docs", home + "/Documents"));
            path = home + "/Documents/../docs/" + file;
        } else {
            // chain/l1 -> l2 -> ... -> the last one, which leads to the folder or the file.
            const QString chain = dir.filePath("chain");
            QVERIFY(QDir().mkpath(chain));
            for (int i = 1; i < links; ++i)
                QVERIFY(QFile::link(QString("l%1").arg(i + 1), chain + QString("/l%1").arg(i)));
            QVERIFY(QFile::link(way == "at the name" ? reached : data + "/docs", chain + QString("/l%1").arg(links)));
            path = way == "at the name" ? chain + "/l1" : chain + "/l1/" + file;
        }
        // What the system makes of the path (of the folder a folder is made in).
        struct stat want {};
        const QString looked = folders ? path.left(path.lastIndexOf('/')) : path;
        const bool kernelReaches = ::stat(QFile::encodeName(looked).constData(), &want) == 0;
        const int kernelCode = kernelReaches ? 0 : errno;
        QCOMPARE(kernelReaches, links <= 40);

        QString error;
        bool done = false;
        QByteArray got;
        if (door == "read") {
            InputFile in(path, InputFile::TextFile);
            done = in.open(&error) && in.readAll(&got, &error);
        } else if (door == "store read") {
            done = StoreFile::read(path, &got, &error);
        } else if (door == "private folder made") {
            done = PrivateFolder::make(path, DoorSteps::Reach::Owner, &error);
        } else {
            done = doorWrite(door, path, "written\n", &error);
        }
        QVERIFY2(done == kernelReaches, qPrintable(error));
        if (folders) {
            // Made where the system names it, and nothing by name.
            QVERIFY(QFileInfo(reached).isDir());
            QCOMPARE(QDir(home + "/docs").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{"other"});
            // One path names one folder everywhere: the program's record of it too.
            QCOMPARE(StorePaths::cleaned(path), reached);
            return;
        }
        QCOMPARE(testkit::bytesOf(home + "/docs/" + file), QByteArray("by name\n"));
        if (!done) {
            QCOMPARE(kernelCode, ELOOP);
            QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(ELOOP))), qPrintable(error));
            QCOMPARE(testkit::bytesOf(reached), QByteArray("where the system goes\n"));
            return;
        }
        const QByteArray expected = reads ? "where the system goes\n" : door == "append" ? "where the system goes\nwritten\n"
                                                                                         : "written\n";
        QCOMPARE(reads ? got : testkit::bytesOf(reached), expected);
        struct stat now {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &now), 0);
        QVERIFY(now.st_dev == want.st_dev);
        QCOMPARE(::stat(QFile::encodeName(reached).constData(), &want), 0);
        QCOMPARE(now.st_ino, want.st_ino);
    }

    // Another account of the user's group keeps exchanging, from a process of its own
    // (renameat2 with RENAME_EXCHANGE, in a loop), either its own link with the user's
    // own (at the name the user picked or at a folder on the way), or its own folder, which
    // holds its link at that name, with the user's own folder on the way, while the user
    // writes through that name again and again. Each write lands where the user's link
    // leads or in the user's folder, or is refused: none ever reaches the other account's
    // folder (open to the user, so that a write led there would land), nor, through the
    // other account's link in its folder, any other file of the user's.
    void anExchangedLinkNeverLeadsAWriteElsewhere_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("onTheWay");
        QTest::addColumn<bool>("folders");
        for (const bool folders : {false, true})
            for (const char* door : {"Save As", "export", "append", "store write", "folder made"})
                for (const bool onTheWay : {false, true})
                    if (folders || QLatin1String(door) != "folder made")
                        QTest::addRow("%s, %s at %s", door, folders ? "a folder" : "a link",
                                      onTheWay ? "a folder on the way" : "the picked name")
                            << QString(door) << onTheWay << folders;
    }
    void anExchangedLinkNeverLeadsAWriteElsewhere()
    {
        QFETCH(QString, door);
        QFETCH(bool, onTheWay);
        QFETCH(bool, folders);
        if (::geteuid() != 0)
            QSKIP("the accounts of the rows need root to be made");
        QTemporaryDir dir(rowFolder());
        QVERIFY(passable(dir));
        const uid_t user = testkit::kUserUid, other = testkit::kOtherUid;
        // A folder of the group's, the user's own folder, and the other account's (open to all).
        const QString shared = dir.filePath("shared"), mine = dir.filePath("mine"), theirs = dir.filePath("theirs");
        QVERIFY(ownedFolder(shared, user, testkit::kSharedGid, 0775));
        QVERIFY(ownedFolder(mine, user, user, 0700) && ownedFolder(mine + "/sub", user, user, 0700));
        QVERIFY(ownedFolder(theirs, other, other, 0777) && ownedFolder(theirs + "/sub", other, other, 0777));
        const QString file = fileOf(door);
        std::unique_ptr<testkit::LinkExchanger> exchanger;
        QString path, kept;
        if (!folders) {
            // The user's link and the name written through it.
            const QString link = onTheWay ? shared + "/way" : shared + "/" + file;
            path = onTheWay ? link + "/sub/" + file : link;
            const QString target = onTheWay ? mine : mine + "/sub/" + file;
            const QString elsewhere = onTheWay ? theirs : theirs + "/sub/" + file;
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), user, user), 0);
            kept = theirs;
            exchanger.reset(new testkit::LinkExchanger(QFile::encodeName(link), QFile::encodeName(shared + "/theirs"),
                                                       QFile::encodeName(elsewhere)));
        } else {
            // The user's own folder in the shared one, and the other account's folder of
            // its links: "sub" leads to the user's home, the file's name to the user's
            // file of that name there.
            const QString home = dir.filePath("home");
            QVERIFY(ownedFolder(home, user, user, 0700));
            QVERIFY(ownedFolder(shared + "/mine", user, user, 0700) && ownedFolder(shared + "/mine/sub", user, user, 0700));
            // A folder made is missing there: made through the link, it would appear.
            if (door != "folder made") {
                QVERIFY(writeFile(home + '/' + file, "the user's other file\n"));
                QCOMPARE(::chown(QFile::encodeName(home + '/' + file).constData(), user, user), 0);
            }
            path = shared + (onTheWay ? "/mine/sub/" : "/mine/") + file;
            kept = home;
            exchanger.reset(new testkit::LinkExchanger(QFile::encodeName(shared + "/mine"),
                                                       QFile::encodeName(shared + "/theirs"),
                                                       QFile::encodeName(onTheWay ? home : home + '/' + file),
                                                       onTheWay ? QByteArray("sub") : QFile::encodeName(file)));
        }
        const auto before = entrySnapshot(kept);
        QVERIFY(exchanger->isRunning());
        // A link at the name of a file the program names, or of a store, is refused
        // whoever owns it; elsewhere both outcomes come, and the tries go on until both did.
        const bool lands = folders || door == "Save As" || onTheWay;
        int landed = 0, refused = 0;
        QDeadlineTimer deadline(180000);
        {
            const testkit::AsAccount asUser(user);
            QVERIFY(asUser.isSet());
            while ((landed + refused < 300 || (lands && (landed == 0 || refused == 0))) && !deadline.hasExpired()) {
                QString error;
                ++(doorWrite(door, path, "write " + QByteArray::number(landed + refused) + "\n", &error) ? landed
                                                                                                        : refused);
            }
        }
        const long exchanges = exchanger->stop();
        QVERIFY2(exchanges > 0, "the other account never exchanged the links");
        QCOMPARE(entrySnapshot(kept), before);
        QVERIFY2(landed + refused >= 300, qPrintable(QString("%1 landed, %2 refused").arg(landed).arg(refused)));
        if (lands) {
            QVERIFY2(landed > 0 && refused > 0, qPrintable(QString("%1 landed, %2 refused").arg(landed).arg(refused)));
            if (!folders)
                QVERIFY(QFileInfo(mine + "/sub/" + file).isFile());
        } else {
            QCOMPARE(landed, 0);
        }
    }
};

BRELVANA_TEST(TestDoorSteps)
#include "tst_doorsteps.moc"
