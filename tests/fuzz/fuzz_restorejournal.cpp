// A restore killed at any step of putting its files in place, and the next start's
// putting back from the journal the kill left. Laid out from the input: which stores the
// folder holds and which the restore replaces or creates, with what bytes; whether
// renames take their flags and whether the file system makes second names; the rename or
// second name the kill lands on; another window's entry appended to a store after the
// kill; a journal damaged after it. Whatever the kill left, the sweep puts every store
// back as it was (one that took an entry since keeps what stood there with it), leaves
// nothing of the staging, and touches nothing else; a journal that is not the program's
// is left as it is, with everything beside it. A restore not killed holds all its new
// files, or, where it failed, none.
#include "fuzzkit.h"
#include "storefile.h"
#include "storepaths.h"
#include "storeset.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
const char* const kStores[] = {".ua.bin", ".QuelvoManagerAudit-261208.txt", ".QuelvoManagerAudit-261209.txt",
                               ".QuelvoManagerAudit-261210.txt"};
constexpr int kStoreCount = int(sizeof kStores / sizeof *kStores);

QByteArray native(const QString& path) { return QFile::encodeName(path); }

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "fuzz_restorejournal: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// Every entry of the folder and of the folders in it (by "folder/name"), with a file's
// mode and bytes; lock files left out (a kill leaves them, the next lock takes them over).
QMap<QString, QByteArray> state(const QString& folder, const QString& prefix = QString())
{
    QMap<QString, QByteArray> out;
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir)
        return out;
    while (const dirent* e = ::readdir(dir)) {
        const QString name = QFile::decodeName(e->d_name);
        if (name == "." || name == ".." || name.endsWith(".lock"))
            continue;
        const QString path = folder + "/" + name;
        struct stat st {};
        if (::lstat(native(path).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            out.insert(prefix + name + "/", QByteArray::number(st.st_mode, 8));
            const QMap<QString, QByteArray> inside = state(path, prefix + name + "/");
            for (auto it = inside.cbegin(); it != inside.cend(); ++it)
                out.insert(it.key(), it.value());
            continue;
        }
        QByteArray bytes = QByteArray::number(st.st_mode, 8) + ' ';
        QFile f(path);
        if (S_ISREG(st.st_mode) && f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
        out.insert(prefix + name, bytes);
    }
    ::closedir(dir);
    return out;
}

QString stagingIn(const QString& folder)
{
    const QStringList found = QDir(folder).entryList({".restore.*"}, QDir::Dirs | QDir::Hidden);
    return found.isEmpty() ? QString() : folder + "/" + found.first();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return ::chmod(native(path).constData(), 0600) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzkit::folder() + "/users";
    const QString outside = fuzzkit::folder() + "/outside.txt";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ::chmod(native(folder).constData(), 0700);
    put(outside, "outside, never to change");

    fuzzkit::Input in(data, size);
    const uint8_t flags = in.byte();
    const bool noExchange = flags & 1;
    const bool noFlags = flags & 2;
    const bool noLinks = flags & 4;
    const bool appendAfter = flags & 8;
    const bool damage = flags & 16;
    const int killAt = in.byte() % 16;  // 0: no kill
    QMap<QString, QByteArray> replaced;
    for (int i = 0; i < kStoreCount; ++i) {
        const uint8_t how = in.byte();
        const QString name = QString::fromLatin1(kStores[i]);
        if (how & 1)
            put(folder + "/" + name, in.bytes(in.byte()));
        if (how & 2)
            replaced.insert(name, in.bytes(in.byte()));
    }
    if (replaced.isEmpty())
        replaced.insert(QString::fromLatin1(kStores[0]), "new users file");
    const QString appendTo = folder + "/" + QString::fromLatin1(kStores[in.byte() % kStoreCount]);
    const QByteArray appended = "entry of another window " + in.bytes(in.byte()) + "\n\n";
    const QByteArray damaged = in.byte() & 1 ? QByteArray("12 ../../outside.txt\n") : QByteArray("no line end");

    const QMap<QString, QByteArray> before = state(folder);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        fail("no fork");
    if (child == 0) {
        // The restore's commit, under the stores' locks, killed at the step asked for.
        const Descriptor::Held dir = StorePaths::openFolder(folder);
        if (!dir.isOpen())
            ::_exit(4);
        std::vector<std::unique_ptr<StoreLock>> locks;
        StoreSet set(dir.get(), folder);
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
            locks.push_back(std::make_unique<StoreLock>(folder + "/" + it.key(), 0));
            if (!locks.back()->isLocked())
                ::_exit(4);
            set.add(it.key(), it.value());
        }
        int steps = 0;
        StoreSet::setRename([&](int fromDir, const char* from, int toDir, const char* to, unsigned f) {
            if (++steps == killAt)
                ::_exit(3);
            if (((f & RENAME_EXCHANGE) && noExchange) || (f && noFlags)) {
                errno = EINVAL;
                return -1;
            }
            return f ? ::renameat2(fromDir, from, toDir, to, f) : ::renameat(fromDir, from, toDir, to);
        });
        StoreSet::setLink([&](int fromDir, const char* from, int toDir, const char* to) {
            if (++steps == killAt)
                ::_exit(3);
            if (noLinks) {
                errno = EPERM;
                return -1;
            }
            return ::linkat(fromDir, from, toDir, to, 0);
        });
        const bool done = set.commit(QFileDevice::ReadOwner | QFileDevice::WriteOwner, nullptr);
        locks.clear();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    pid_t waited = -1;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status))
        fail("the restore did not end", waited != child ? QString("waitpid: %1").arg(qt_error_string(errno))
                                                        : QString("signal %1").arg(WTERMSIG(status)));
    const int code = WEXITSTATUS(status);
    if (code == 4)
        fail("the restore could not lock its stores");
    const QString staging = stagingIn(folder);
    if (code != 3 && !staging.isEmpty())
        fail("a commit that ended left its staging folder", staging);

    // Another window writes an entry into whatever file stands at its day's name.
    struct stat st {};
    if (code == 3 && appendAfter && ::lstat(native(appendTo).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        QFile f(appendTo);
        if (!f.open(QIODevice::Append) || f.write(appended) != appended.size())
            fail("the entry after the kill was not written");
    }
    const bool journalDamaged = code == 3 && damage && !staging.isEmpty() && QFile::exists(staging + "/#journal");
    if (journalDamaged) {
        QFile journal(staging + "/#journal");
        if (!journal.open(QIODevice::Append) || journal.write(damaged) != damaged.size())
            fail("the journal could not be damaged");
    }
    const QMap<QString, QByteArray> mid = state(folder);
    const int swept = StoreSet::sweep(folder);
    const QMap<QString, QByteArray> after = state(folder);

    QFile out(outside);
    if (!out.open(QIODevice::ReadOnly) || out.readAll() != "outside, never to change")
        fail("a file outside the folder changed");
    if (code == 0) {
        if (swept != 0 || after != mid)
            fail("a sweep after a finished restore changed the folder");
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
            if (after.value(it.key()) != "100600 " + it.value())
                fail("a finished restore lacks a new file", it.key());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!replaced.contains(it.key()) && after.value(it.key()) != it.value())
                fail("a finished restore changed a file it did not replace", it.key());
        return 0;
    }
    if (code == 1) {
        if (after != before)
            fail("a failed restore left the folder changed");
        return 0;
    }
    if (journalDamaged) {
        if (after != mid)
            fail("a sweep changed the folder by a journal that is not the program's");
        return 0;
    }
    if (!stagingIn(folder).isEmpty())
        fail("the sweep left the staging folder");
    // Every store as it was, or, where another window's entry landed in it, what stood
    // there with that entry.
    QMap<QString, QByteArray> expected = before;
    if (mid.contains(appendTo.mid(folder.size() + 1)) && appendAfter) {
        const QString name = appendTo.mid(folder.size() + 1);
        if (mid.value(name).endsWith(appended))
            expected[name] = mid.value(name);
    }
    if (after != expected) {
        QString said;
        for (const QString& name : (after.keys() + expected.keys()))
            if (after.value(name) != expected.value(name))
                said += name + " ";
        fail("the sweep did not put the folder back", said);
    }
    return 0;
}
