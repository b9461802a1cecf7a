/*
 * Checks the two questions asked of ProtectedFolders: covers(), which takes a path as typed, and
 * holds(), which takes an open folder descriptor. Folders are registered by role through static
 * calls, so init() sets the roles for each run and cleanup() clears them. The table-driven test
 * varies the spelling of a path, while the later tests use mounts, renames and permissions to
 * separate what a folder is from what it is called. Some of those need root or private mounts and
 * skip themselves otherwise.
 */
#include "brelvanatest.h"
#include "descriptor.h"
#include "otheraccounts.h"
#include "protectedfolders.h"
#include "refusedwrites.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Whether a target the user typed reaches a folder the program keeps its own stores
// in, however it is spelled.
class TestProtectedFolders : public QObject
{
    Q_OBJECT

    QString m_user, m_other;

private slots:
    // Qt Test calls this before each test function and again for each data row. The settings
    // folder is registered but not created, which the row about a folder not made yet depends on.
    void init()
    {
        m_user = testkit::home() + "/.QuelvoManagerUA";
        m_other = testkit::root() + "/exports";
        QVERIFY(QDir().mkpath(m_user));
        QVERIFY(QDir().mkpath(m_other));
        QFile audit(m_user + "/QuelvoManagerAudit_261214.txt");
        QVERIFY(audit.open(QIODevice::WriteOnly));
        ProtectedFolders::set("user", m_user);
        ProtectedFolders::set("settings", testkit::root() + "/config/Brelvana");
    }
    void cleanup()
    {
        ProtectedFolders::set("user", QString());
        ProtectedFolders::set("settings", QString());
    }

    void spellings_data()
    {
        QTest::addColumn<QString>("link");    // a link made first at root()/link to this, when set
        QTest::addColumn<QString>("target");  // the path asked about
        QTest::addColumn<bool>("covered");
        // Placeholders, because Qt Test runs the _data function before init() has filled m_user
        // and m_other; expand() in the test puts the real paths in.
        const QString u = "%USER%", o = "%OTHER%", r = "%ROOT%";
        QTest::newRow("the folder itself") << "" << u << true;
        QTest::newRow("today's audit file") << "" << u + "/QuelvoManagerAudit_261214.txt" << true;
        QTest::newRow("a day not written yet") << "" << u + "/QuelvoManagerAudit_270101.txt" << true;
        // From root()/exports, ".." leads to root(), then down through home into the user folder,
        // so the text does not begin with the registered path although the place is inside it.
        QTest::newRow("dot dot on the way") << "" << o + "/../home/.QuelvoManagerUA/.ua.bin" << true;
        QTest::newRow("doubled slashes") << "" << r + "//home//.QuelvoManagerUA//x.txt" << true;
        QTest::newRow("settings folder not made yet") << "" << r + "/config/Brelvana/Manager.conf" << true;
        QTest::newRow("link to the audit file") << u + "/QuelvoManagerAudit_261214.txt" << r + "/link" << true;
        // The link's target does not exist, so the answer has to come from where the link points,
        // not from a file found at its end.
        QTest::newRow("dangling link into the folder") << u + "/QuelvoManagerAudit_270102.txt" << r + "/link" << true;
        QTest::newRow("link to the folder, file below") << u << r + "/link/.ua.bin" << true;
        QTest::newRow("ordinary folder") << "" << o + "/report.pdf" << false;
        // Gives ".QuelvoManagerUABackup/x.txt", which a bare string prefix test would match; the
        // folder name has to match as a whole.
        QTest::newRow("name that only starts alike") << "" << u + "Backup/x.txt" << false;
        QTest::newRow("the home above it") << "" << testkit::home() + "/x.txt" << false;
        QTest::newRow("link to an ordinary file") << o + "/a.txt" << r + "/link" << false;
        // The link points to itself, so following it has to end and give false.
        QTest::newRow("loop of links") << r + "/link" << r + "/link" << false;
    }
    void spellings()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, covered);
        const auto expand = [this](QString s) {
            return s.replace("%USER%", m_user).replace("%OTHER%", m_other).replace("%ROOT%", testkit::root());
        };
        if (!link.isEmpty())
            QVERIFY(QFile::link(expand(link), testkit::root() + "/link"));
        QCOMPARE(ProtectedFolders::covers(expand(target)), covered);
        // Asked for every row, covered or not: the refusal text must contain the path as it was
        // asked about, in native separators.
        QVERIFY(ProtectedFolders::refusal(expand(target)).contains(QDir::toNativeSeparators(expand(target))));
        // Removes the link itself, not what it points to, and frees the name, since QFile::link
        // does not replace an existing entry.
        QFile::remove(testkit::root() + "/link");
    }

    // The same folder mounted a second time elsewhere: only its identity tells.
    void bindMountOfTheFolder()
    {
        const QString why = testkit::privateMounts();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString mirror = testkit::root() + "/mirror";
        QVERIFY(QDir().mkpath(mirror));
        QVERIFY(::mount(QFile::encodeName(m_user).constData(), QFile::encodeName(mirror).constData(), nullptr, MS_BIND,
                        nullptr) == 0);
        QVERIFY(ProtectedFolders::covers(mirror + "/QuelvoManagerAudit_261214.txt"));
        // A file that does not exist has no identity of its own, so the folder above it has to
        // decide.
        QVERIFY(ProtectedFolders::covers(mirror + "/new.txt"));
        QVERIFY(!ProtectedFolders::covers(m_other + "/new.txt"));
        ::umount(QFile::encodeName(mirror).constData());
    }

    // A folder opened, then the user folder renamed away before the check: told by what
    // the folders were when it was opened, though no name leads there now.
    void heldByWhatTheFoldersWere()
    {
        QVERIFY(QDir().mkpath(m_user + "/sub"));
        // Must be taken before the rename, while the registered name still leads to the folder.
        const ProtectedFolders::Identities before = ProtectedFolders::identities();
        // The descriptor stays on this folder whatever its path becomes.
        const Descriptor::Held sub(::open(QFile::encodeName(m_user + "/sub").constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(sub.isOpen());
        QVERIFY(ProtectedFolders::holds(sub.get()));
        const QString moved = testkit::root() + "/moved";
        QVERIFY(QDir().rename(m_user, moved));
        // A failing QVERIFY returns at once, so the guard is what puts the folder back on every
        // way out.
        const auto back = qScopeGuard([&] { QDir().rename(moved, m_user); });
        bool sure = false;
        // Without the earlier identities the registered name leads nowhere, so the answer is a
        // definite no; the same descriptor is held once they are passed in.
        QVERIFY(!ProtectedFolders::holds(sub.get(), &sure));
        QVERIFY(sure);
        QVERIFY(ProtectedFolders::holds(sub.get(), &sure, &before));
        const Descriptor::Held other(::open(QFile::encodeName(m_other).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(!ProtectedFolders::holds(other.get(), &sure, &before));
        QVERIFY(sure);
    }

    // The way up from a folder that may no longer be searched ends below the root: not
    // told by what it is, and said so, so that its names decide.
    void wayUpClosedIsNotSure()
    {
        if (::geteuid() != 0)
            QSKIP("other accounts need root");
        // Only folders the user may look at: one the user may not is no answer either.
        for (const char* role : {"local", "spool"})
            ProtectedFolders::set(role, QString());
        const QString sub = m_other + "/sub";
        QVERIFY(QDir().mkpath(sub));
        const QByteArray root = QFile::encodeName(testkit::root()), home = QFile::encodeName(testkit::home()),
                         native = QFile::encodeName(sub);
        // The way to every folder passable for the user.
        struct stat rootWas {}, homeWas {};
        QVERIFY(::stat(root.constData(), &rootWas) == 0 && ::stat(home.constData(), &homeWas) == 0);
        QVERIFY(::chmod(root.constData(), 0711) == 0 && ::chmod(home.constData(), 0711) == 0);
        // The user must own the folder because the later chmod to 0600 is made under that account.
        QVERIFY(::chown(native.constData(), testkit::kUserUid, testkit::kUserUid) == 0);
        // Locals are destroyed in reverse order, so this runs after the AsAccount object declared
        // below it is gone.
        const auto restore = qScopeGuard([&] {
            ::chmod(native.constData(), 0755);
            ::chmod(home.constData(), homeWas.st_mode & 07777);
            ::chmod(root.constData(), rootWas.st_mode & 07777);
        });
        const testkit::AsAccount user(testkit::kUserUid);
        QVERIFY(user.isSet());
        const Descriptor::Held fd(::open(native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        QVERIFY(fd.isOpen());
        bool sure = false;
        QVERIFY(!ProtectedFolders::holds(fd.get(), &sure));
        QVERIFY(sure);
        // 0600 leaves read and write but no search bit, so even the owner cannot look up ".." from
        // the open descriptor. The answer stays false, but sure turns from true to false.
        QVERIFY(::chmod(native.constData(), 0600) == 0);
        QVERIFY(!ProtectedFolders::holds(fd.get(), &sure));
        QVERIFY(!sure);
    }

    void nothingKeptNothingCovered()
    {
        // Clears all four roles, two more than cleanup() does, because folders() must come back
        // empty.
        for (const char* role : {"user", "local", "spool", "settings"})
            ProtectedFolders::set(role, QString());
        QVERIFY(ProtectedFolders::folders().isEmpty());
        // The folder still exists on disk here; only registration makes it covered.
        QVERIFY(!ProtectedFolders::covers(m_user + "/.ua.bin"));
        QVERIFY(!ProtectedFolders::covers(QString()));
    }
};

BRELVANA_TEST(TestProtectedFolders)
#include "tst_protectedfolders.moc"
