// A file the program names in a folder the user chose (FolderFile) never lands in a folder
// the program keeps its users, audit trail, spool or settings in, however the folder is
// reached: by its name, a link, ".." on the way, a bind mount, a file system mounted in
// it. A refused save says so in the one refusal, and leaves every folder as it was.
#include "brelvanatest.h"
#include "folderfile.h"
#include "otheraccounts.h"
#include "protectedfolders.h"
#include "refusedwrites.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kKept = "a store's file, not to be touched\n";
const QByteArray kExport = "the export\n";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry under the test's root, not followed: its kind, and a file's bytes.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> all;
    QDirIterator it(testkit::root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray what = info.isSymLink() ? "link " + QFile::encodeName(info.symLinkTarget())
                        : info.isDir()     ? QByteArray("folder")
                                           : QByteArray("file ");
        if (info.isFile() && !info.isSymLink()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                what += file.readAll();
        }
        all.insert(path, what);
    }
    return all;
}
}  // namespace

class TestProtectedSaves : public QObject
{
    Q_OBJECT

    QString m_user, m_spool, m_spoolReal, m_settings, m_local, m_ordinary, m_links;

    QString expand(QString s) const
    {
        return s.replace("%USER%", m_user)
            .replace("%SPOOLREAL%", m_spoolReal)
            .replace("%SPOOL%", m_spool)
            .replace("%SETTINGS%", m_settings)
            .replace("%LOCAL%", m_local)
            .replace("%ORDINARY%", m_ordinary)
            .replace("%LINKS%", m_links)
            .replace("%UP%", m_ordinary + "/..");
    }

    // The save, the append and the removal of a name in folder (as the user, where asUser):
    // refused with the one refusal and nothing changed anywhere, or written.
    void saveInto(const QString& folder, bool written, bool asUser = false)
    {
        const QString path = folder + "/kept.txt";
        const auto before = snapshot();
        QString error, appendError;
        bool saved = false, appended = false, removed = false;
        {
            std::unique_ptr<testkit::AsAccount> user;
            if (asUser) {
                user = std::make_unique<testkit::AsAccount>(testkit::kUserUid);
                QVERIFY(user->isSet());
            }
            saved = WrittenFile::save(WrittenFile::Named, path, kExport, &error);
            if (!written) {
                appended = FolderFile::append(path, "row\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                                              &appendError);
                removed = FolderFile::remove(path);
            }
        }
        QVERIFY2(saved == written, qPrintable(error));
        if (written) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kExport);
            return;
        }
        QCOMPARE(error, ProtectedFolders::refusal(path));
        QVERIFY(!appended);
        QCOMPARE(appendError, ProtectedFolders::refusal(path));
        QVERIFY(!removed);
        QCOMPARE(snapshot(), before);
    }

private slots:
    void initTestCase()
    {
        const QString r = testkit::root();
        m_user = testkit::home() + "/.QuelvoManagerUA";
        // The spool's role names a link to its folder.
        m_spoolReal = r + "/var/spool";
        m_spool = r + "/spool";
        m_settings = r + "/config/Brelvana";
        m_local = r + "/local/Brelvana";  // not made yet
        m_ordinary = r + "/exports";
        m_links = r + "/links";
    }
    void init()
    {
        for (const QString& folder : {m_user, m_spoolReal, m_settings, m_ordinary, m_links}) {
            QVERIFY(QDir().mkpath(folder + "/sub"));
            QVERIFY(writeFile(folder + "/kept.txt", kKept) && writeFile(folder + "/sub/kept.txt", kKept));
        }
        QVERIFY(QDir().mkpath(m_user + "Backup"));
        QVERIFY(QFile::link(m_spoolReal, m_spool));
        for (const char* name : {"user", "spool", "settings", "ordinary"})
            QVERIFY(QFile::link(expand("%" + QString(name).toUpper() + "%"), m_links + "/" + name));
        ProtectedFolders::set("user", m_user);
        ProtectedFolders::set("spool", m_spool);
        ProtectedFolders::set("settings", m_settings);
        ProtectedFolders::set("local", m_local);
    }
    void cleanup()
    {
        for (const char* role : {"user", "spool", "settings", "local"})
            ProtectedFolders::set(role, QString());
        for (const char* made : {"/var", "/shared"})
            QDir(testkit::root() + made).removeRecursively();
        for (const QString& folder : {m_spool, m_settings, m_local, m_ordinary, m_links, m_user, m_user + "Backup"}) {
            QFile::remove(folder);
            QDir(folder).removeRecursively();
        }
    }

    void namedFileInAChosenFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("written");
        const QString up = QStringLiteral("%UP%/");
        for (const QString role : {"user", "spool", "settings"}) {
            const QString f = "%" + role.toUpper() + "%";
            const QString link = "%LINKS%/" + role;
            // The same folder spelled from the ordinary folder by "..".
            const QString dots = up + QDir(testkit::root()).relativeFilePath(expand(f));
            QTest::addRow("%s folder", qPrintable(role)) << f << false;
            QTest::addRow("%s folder, a sub-folder", qPrintable(role)) << f + "/sub" << false;
            QTest::addRow("%s folder, a missing sub-folder", qPrintable(role)) << f + "/missing" << false;
            QTest::addRow("%s folder, trailing slashes", qPrintable(role)) << f + "/sub//" << false;
            QTest::addRow("%s folder by a link", qPrintable(role)) << link << false;
            QTest::addRow("%s folder, a sub-folder by a link", qPrintable(role)) << link + "/sub" << false;
            QTest::addRow("%s folder, a missing sub-folder by a link", qPrintable(role)) << link + "/missing" << false;
            QTest::addRow("%s folder by dot dot", qPrintable(role)) << dots << false;
            QTest::addRow("%s folder, a sub-folder by dot dot", qPrintable(role)) << dots + "/sub/../sub" << false;
            // ".." below a link is taken where the link leads, as the system takes it.
            QTest::addRow("%s folder by dot dot below a link", qPrintable(role)) << link + "/sub/.." << false;
        }
        QTest::newRow("spool folder by its own name, the role naming a link") << "%SPOOLREAL%" << false;
        QTest::newRow("a folder not made yet") << "%LOCAL%" << false;
        QTest::newRow("a folder not made yet, below it") << "%LOCAL%/sub" << false;
        QTest::newRow("ordinary folder") << "%ORDINARY%" << true;
        QTest::newRow("ordinary folder, a sub-folder") << "%ORDINARY%/sub" << true;
        QTest::newRow("ordinary folder by a link") << "%LINKS%/ordinary" << true;
        QTest::newRow("ordinary folder by dot dot from the user folder") << "%USER%/../../exports" << true;
        QTest::newRow("a folder whose name only starts alike") << "%USER%Backup" << true;
        // By name a folder beside the links; where the system goes, beside the store.
        QTest::newRow("dot dot below a link to the user folder, an ordinary folder")
            << "%LINKS%/user/../.QuelvoManagerUABackup" << true;
        QTest::newRow("dot dot below a link to the settings folder, the settings folder")
            << "%LINKS%/settings/../Brelvana" << false;
    }
    void namedFileInAChosenFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, written);
        saveInto(expand(folder), written);
    }

    // The same folder mounted a second time, and a file system mounted in it: only what a
    // folder is tells.
    void mountedFolders_data()
    {
        QTest::addColumn<QString>("mounted");  // what is mounted at root()/mirror
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("written");
        QTest::newRow("user folder bound elsewhere") << "%USER%" << "%MIRROR%" << false;
        QTest::newRow("settings folder bound elsewhere, a sub-folder") << "%SETTINGS%" << "%MIRROR%/sub" << false;
        QTest::newRow("spool folder bound elsewhere by a link") << "%SPOOL%" << "%LINKS%/mirror" << false;
        QTest::newRow("ordinary folder bound elsewhere") << "%ORDINARY%" << "%MIRROR%" << true;
        QTest::newRow("a file system mounted in the user folder") << "tmpfs" << "%USER%/sub" << false;
        QTest::newRow("a file system mounted in an ordinary folder") << "tmpfs" << "%ORDINARY%/sub" << true;
    }
    void mountedFolders()
    {
        QFETCH(QString, mounted);
        QFETCH(QString, folder);
        QFETCH(bool, written);
        const QString why = testkit::privateMounts();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString mirror = testkit::root() + "/mirror";
        QVERIFY(QDir().mkpath(mirror));
        QVERIFY(QFile::link(mirror, m_links + "/mirror"));
        const QString target = expand(folder).replace("%MIRROR%", mirror);
        const QByteArray at = QFile::encodeName(mounted == "tmpfs" ? QFileInfo(target).absoluteFilePath() : mirror);
        const int made = mounted == "tmpfs"
                           ? ::mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k,mode=0755")
                           : ::mount(QFile::encodeName(expand(mounted)).constData(), at.constData(), nullptr, MS_BIND,
                                     nullptr);
        QVERIFY(made == 0);
        const auto unmount = qScopeGuard([&] { ::umount2(at.constData(), MNT_DETACH); });
        if (mounted == "tmpfs")
            QVERIFY(writeFile(target + "/kept.txt", kKept));
        saveInto(target, written);
    }

    // As the user, where the walk does not reach the folder and the names tell: a folder
    // in the user folder the user may read but not search, and another account's link
    // into the user folder, which the walk does not follow.
    void refusedAsTheUser_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("a sub-folder of the user folder that may not be searched") << "unsearchable" << false;
        QTest::newRow("another account's link to the user folder") << "foreign link" << false;
        QTest::newRow("ordinary folder") << "ordinary" << true;
    }
    void refusedAsTheUser()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        if (::geteuid() != 0)
            QSKIP("other accounts need root");
        for (const QString& folder : {m_user, m_user + "/sub", m_ordinary, m_ordinary + "/kept.txt"})
            QVERIFY(::chown(QFile::encodeName(folder).constData(), testkit::kUserUid, testkit::kUserUid) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_user).constData(), 0700) == 0);
        QString folder = m_ordinary;
        if (kind == "unsearchable") {
            folder = m_user + "/sub";
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0600) == 0);
        } else if (kind == "foreign link") {
            // In a folder anyone can write, as /tmp.
            const QString shared = testkit::root() + "/shared";
            QVERIFY(QDir().mkpath(shared) && ::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
            folder = shared + "/user";
            QVERIFY(QFile::link(m_user, folder));
            QVERIFY(::lchown(QFile::encodeName(folder).constData(), testkit::kOtherUid, testkit::kOtherUid) == 0);
        }
        // The way there passable for the user.
        const QByteArray root = QFile::encodeName(testkit::root()), home = QFile::encodeName(testkit::home());
        struct stat rootWas {}, homeWas {};
        QVERIFY(::stat(root.constData(), &rootWas) == 0 && ::stat(home.constData(), &homeWas) == 0);
        QVERIFY(::chmod(root.constData(), 0711) == 0 && ::chmod(home.constData(), 0711) == 0);
        const auto restore = qScopeGuard([&] {
            ::chmod(QFile::encodeName(m_user + "/sub").constData(), 0755);
            ::chmod(home.constData(), homeWas.st_mode & 07777);
            ::chmod(root.constData(), rootWas.st_mode & 07777);
        });
        saveInto(folder, written, true);
    }
};

BRELVANA_TEST(TestProtectedSaves)
#include "tst_protectedsaves.moc"
