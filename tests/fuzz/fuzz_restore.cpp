// A restore from a folder the administrator picked, into a user folder, both laid out
// from the input: real, near-miss and foreign names; files, links out, folders, FIFOs,
// files past a bound (sparse); a valid check file and users file when the input asks;
// lock files, most of them left long ago. A refused restore leaves the user folder as it
// was (bytes, names, modes) and says why; an accepted one puts in place only backup names
// with their copies' bytes (a day it creates after one entry saying so); either way its
// record ends the trail, a restored users file is read as a start reads it and keeps an
// administrator, and no draft, lock or staging name is left. Large files are compared by
// their bytes; the check file is summed from what was planted, never by reading a sparse
// file.
#include "auditentry.h"
#include "clock.h"
#include "cuseradmin.h"
#include "fuzzkit.h"
#include "namehistory.h"
#include "storefile.h"

#include <QCryptographicHash>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Today is a day the input never names: the restore's record goes there.
const QDateTime kNow(QDate(2026, 12, 15), QTime(9, 30, 0));
const QString kRecordDay = QStringLiteral(".QuelvoManagerAudit-261215.txt");

// Backup names first (as a backup writes them), then near misses and foreign names.
const char* const kBackupNames[] = {
    "ua.bin", "QuelvoManagerAudit-261210.txt", "QuelvoManagerAudit-261209.txt", "check.txt",
    "ua.bin ", "QuelvoManagerAudit-26121.txt", ".ua.bin", "UA.bin", "QuelvoManagerAudit-261210.txt.lock",
    "xua", "Manager.txt", "notes.txt", "QuelvoManagerAudit-261210.TXT", "ua.bin.old",
};
const char* const kUserNames[] = {
    ".ua.bin", ".QuelvoManagerAudit-261210.txt", ".QuelvoManagerAudit-261209.txt", ".ua.bin.lock",
    ".restore.abc123", ".QuelvoManagerAudit-261210.txt.Ab3dE9", ".settings.ini", "notes.txt",
};

struct Entry {
    mode_t mode = 0;
    QByteArray bytes;  // a file's bytes, a link's target
    bool operator==(const Entry& o) const { return mode == o.mode && bytes == o.bytes; }
    bool operator!=(const Entry& o) const { return !(*this == o); }
};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A large file by its bytes: those of its data, in order, with the length of each hole
// between them (a hole reads as zeros and takes no time to pass).
QByteArray digest(const QByteArray& path, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "unreadable";
    qint64 at = 0;
    char buffer[65536];
    while (at < size) {
        off_t data = ::lseek(fd, off_t(at), SEEK_DATA);
        if (data < 0)
            data = off_t(size);
        if (data > at)
            hash.addData("hole " + QByteArray::number(qint64(data) - at) + "\n");
        at = data;
        if (at >= size)
            break;
        off_t hole = ::lseek(fd, off_t(at), SEEK_HOLE);
        if (hole < 0)
            hole = off_t(size);
        while (at < hole) {
            const ssize_t n = ::pread(fd, buffer, size_t(qMin<qint64>(sizeof buffer, hole - at)), off_t(at));
            if (n <= 0) {
                ::close(fd);
                return "unreadable";
            }
            hash.addData(buffer, int(n));
            at += n;
        }
    }
    ::close(fd);
    return "size " + QByteArray::number(size) + " sha256 " + hash.result().toHex();
}

QMap<QString, Entry> state(const QString& folder)
{
    QMap<QString, Entry> out;
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir)
        return out;
    while (const dirent* e = ::readdir(dir)) {
        const QString name = QFile::decodeName(e->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = native(folder + "/" + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0)
            continue;
        Entry entry;
        entry.mode = st.st_mode;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(path.constData(), target, sizeof target);
            entry.bytes = QByteArray(target, n > 0 ? int(n) : 0);
        } else if (S_ISREG(st.st_mode) && st.st_size <= 1024 * 1024) {
            QFile f(QFile::decodeName(path));
            if (f.open(QIODevice::ReadOnly))
                entry.bytes = f.readAll();
        } else if (S_ISREG(st.st_mode)) {
            entry.bytes = digest(path, qint64(st.st_size));
        }
        out.insert(name, entry);
    }
    ::closedir(dir);
    return out;
}

void clear(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ::chmod(native(folder).constData(), 0700);
}

bool put(const QString& path, const QByteArray& bytes, mode_t mode = 0600)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return ::chmod(native(path).constData(), mode) == 0;
}

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "fuzz_restore: %s %s\n", what, qPrintable(detail));
    std::abort();
}

CUserAdmin* g_store = nullptr;
QByteArray g_validUsers;
// A valid users file exactly as long as the users file's bound: its administrator's
// first name fills it.
QByteArray g_boundUsers;
// The byte sum of each plain file planted, as planted: a sparse file's holes add nothing.
QMap<QString, quint32> g_sums;

quint32 byteSum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char c : bytes)
        sum += quint32(qint32(qint8(c)));
    return sum;
}

// A lock file planted as if left long ago by a window that ended: taken over at once,
// not waited for as a window's that still runs.
void leftLongAgo(const QString& path)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, native(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}


// Lays out one entry: a file (its bytes from the input, or a valid users file), a link
// out, a folder, a FIFO, or a file past a bound.
void plant(const QString& path, uint8_t kind, const QByteArray& bytes, const QString& outside)
{
    // What an earlier entry put under the name goes first (a FIFO would hold the write).
    struct stat st {};
    if (::lstat(native(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            QDir(path).removeRecursively();
        else
            ::unlink(native(path).constData());
    }
    g_sums.remove(path);
    switch (kind & 7) {
    case 0:
    case 1:
    case 7:
        put(path, bytes, kind & 0x10 ? 0644 : 0600);
        g_sums.insert(path, byteSum(bytes));
        break;
    case 2:
        QFile::link(outside, path);
        break;
    case 3:
        QDir().mkpath(path);
        put(path + "/inside", bytes);
        break;
    case 4:
        ::mkfifo(native(path).constData(), 0600);
        break;
    case 5:
        put(path, bytes);
        QFile::resize(path, (kind & 0x20 ? StoreFile::bound(StoreFile::AuditDay) : 64 * 1024 * 1024 + 1));
        g_sums.insert(path, byteSum(bytes));
        break;
    case 6: {
        // A valid users file, with bytes after it or not; or one at its bound exactly, or
        // one byte past it.
        const QByteArray users = kind & 0x20 ? g_boundUsers + QByteArray(kind & 0x40 ? 0 : 1, '\0')
                                             : g_validUsers + bytes.left(kind & 0x40 ? 0 : 4);
        put(path, users);
        g_sums.insert(path, byteSum(users));
        break;
    }
    }
    // Most lock files planted are a kill's leftovers; now and then one is fresh.
    if (path.endsWith(QLatin1String(".lock")) && !(kind & 0x80))
        leftLongAgo(path);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Clock::pin(kNow);
    const QString home = QDir::homePath();
    const QString userFolder = home + "/.QuelvoManagerUA";
    const QString backup = fuzzkit::folder() + "/backup";
    const QString outside = fuzzkit::folder() + "/outside.txt";
    if (!g_store) {
        QDir().mkpath(userFolder);
        g_store = new CUserAdmin;
        QFile f(userFolder + "/.ua.bin");
        if (!f.open(QIODevice::ReadOnly))
            fail("no users file to start from");
        g_validUsers = f.readAll();
        QList<userAdminStruct> active, disabled;
        if (!CUserAdmin::ParseUsersFile(g_validUsers, &active, &disabled) || active.isEmpty())
            fail("the users file to start from cannot be parsed");
        const qint64 bound = StoreFile::bound(StoreFile::UsersFile);
        // What a character of the name takes, measured; the name as long as fills the bound
        // (a removed user beside, where the records alone leave a length it cannot reach).
        for (int tries = 0; tries < 2 && g_boundUsers.size() != bound; ++tries) {
            if (tries == 1) {
                userAdminStruct removed = active.first();
                removed.userName = QStringLiteral("removed");
                removed.firstName.clear();
                removed.flags = qint16(UserAdminFlagDisabled | UserAdminFlagViewer);
                disabled.append(removed);
            }
            active.first().firstName.clear();
            const qint64 base = CUserAdmin::UsersFileBytes(active, disabled).size();
            active.first().firstName = QStringLiteral("x");
            const qint64 step = CUserAdmin::UsersFileBytes(active, disabled).size() - base;
            active.first().firstName = QString(int(step > 0 ? (bound - base) / step : 0), 'x');
            g_boundUsers = CUserAdmin::UsersFileBytes(active, disabled);
        }
        if (g_boundUsers.size() != bound)
            fail("no valid users file at its bound exactly", QString::number(g_boundUsers.size()));
    }
    put(outside, "outside, never to change");
    clear(backup);
    // The user folder keeps its identity; only what it holds is laid out anew.
    for (const QString& name : QDir(userFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = userFolder + "/" + name;
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            ::chmod(native(path).constData(), 0700);
            QDir(path).removeRecursively();
        } else {
            QFile::remove(path);
        }
    }
    put(userFolder + "/.ua.bin", g_validUsers);

    fuzzkit::Input in(data, size);
    const uint8_t flags = in.byte();
    while (!in.atEnd()) {
        const uint8_t where = in.byte();
        const uint8_t which = in.byte();
        const uint8_t kind = in.byte();
        const QByteArray bytes = in.bytes(in.byte());
        if (where & 1) {
            const QString name = QString::fromLatin1(kUserNames[which % (sizeof kUserNames / sizeof *kUserNames)]);
            plant(userFolder + "/" + name, kind, bytes, outside);
        } else {
            const QString name = QString::fromLatin1(kBackupNames[which % (sizeof kBackupNames / sizeof *kBackupNames)]);
            plant(backup + "/" + name, kind, bytes, outside);
        }
    }
    if (flags & 1) {
        // The check file as a backup writes it, over the files a restore takes, from what
        // was planted in them (a file that is none adds what a failed read adds).
        quint32 sum = 0;
        for (const QString& n : QDir(backup).entryList(QDir::Files | QDir::Hidden))
            if (n != "check.txt" && CUserAdmin::IsBackedUpName("." + n) && CUserAdmin::BackupName("." + n) == n)
                sum += g_sums.contains(backup + "/" + n) ? g_sums.value(backup + "/" + n) : quint32(-1);
        QFile::remove(backup + "/check.txt");
        CUserAdmin::CreateChecksumFile(backup + "/check.txt", int(~sum));
    }

    const QMap<QString, Entry> before = state(userFolder);
    const QMap<QString, Entry> copies = state(backup);
    const QByteArray outsideBefore = state(fuzzkit::folder()).value("outside.txt").bytes;
    QStringList restored, kept;
    QString why;
    const bool done = g_store->Restore(backup, &restored, &kept, &why);
    QMap<QString, Entry> after = state(userFolder);

    // The record ends the trail: this run's only entries of today, the outcome last, an
    // entry of intent before it where files were put in place or about to be.
    const Entry record = after.take(kRecordDay);
    if (before.contains(kRecordDay))
        fail("the record day was laid out");
    const QByteArray from = "\nRestore from " + native(backup);
    const bool intended = record.bytes.contains(from + " begins: ");
    const QByteArray says = done ? from + ": " : intended ? from + " failed: " : from + " refused: ";
    if (!record.bytes.contains(says) || !record.bytes.endsWith("\n\n")
        || record.bytes.count("\n\n") != (intended ? 2 : 1))
        fail("no record of the restore", QString::fromUtf8(record.bytes));
    if (done && !restored.isEmpty() && !intended)
        fail("files put in place without an entry of intent", QString::fromUtf8(record.bytes));
    if (state(fuzzkit::folder()).value("outside.txt").bytes != outsideBefore)
        fail("a file outside was written");
    if (!done) {
        if (why.isEmpty())
            fail("a refusal that says nothing");
        if (after != before)
            fail("a refused restore changed the user folder", why);
    } else {
        const QSet<QString> put(restored.begin(), restored.end());
        const QByteArray mark = "Day restored from the backup folder " + native(backup)
            + ": the entries after this one are its copy there\n\n";
        // A day extended: as it was, an entry that says so, then what its copy adds.
        const QByteArray extended = AuditEntry::make(kNow, QString(),
                                                     "Entries restored from the backup folder " + backup
                                                         + ": the entries after this one are from its copy there");
        for (const QString& name : put) {
            const Entry copy = copies.value(CUserAdmin::BackupName(name));
            // The history of names goes with the users file, from its copy or from the
            // user folder alone.
            if (name == NameHistory::fileName()) {
                QList<userAdminStruct> names;
                UsersFileContent users;
                if (!put.contains(".ua.bin") || !CUserAdmin::ParseNameHistory(after.value(name).bytes, &names)
                    || !CUserAdmin::ParseUsersFile(after.value(".ua.bin").bytes, &users)
                    || !NameHistory::same(names, users.former))
                    fail("a history of names put in place that is not the restored users file's", name);
                continue;
            }
            if (!CUserAdmin::IsBackedUpName(name) || !copies.contains(CUserAdmin::BackupName(name)))
                fail("a name no backup writes was put in place", name);
            if (name == ".ua.bin") {
                // The copy's accounts, with the history of the file it replaced kept beside
                // the copy's own names given up.
                // One past what the state reads whole is known by its digest: the copy's own.
                UsersFileContent was, now;
                if (!CUserAdmin::ParseUsersFile(copy.bytes, &was)) {
                    if (after.value(name).bytes != copy.bytes)
                        fail("a users file put in place is not its copy", name);
                    continue;
                }
                if (!CUserAdmin::ParseUsersFile(after.value(name).bytes, &now)
                    || CUserAdmin::UsersFileBytes(was.active, was.disabled) != CUserAdmin::UsersFileBytes(now.active, now.disabled)
                    || NameHistory::missingFrom(now.former, NameHistory::keptBy(was.former, was.active, was.disabled)) != 0
                    || !S_ISREG(after.value(name).mode) || (after.value(name).mode & 07777) != 0600)
                    fail("a users file put in place is not its copy's accounts", name);
                continue;
            }
            // A day made anew begins with one entry that says it was restored, and from where.
            QByteArray bytes = after.value(name).bytes;
            if (!before.contains(name) && name != ".ua.bin") {
                const int first = bytes.indexOf("\n\n");
                if (first < 0 || !bytes.left(first + 2).endsWith("\n" + mark))
                    fail("a day made anew does not say it was restored", name);
                bytes = bytes.mid(first + 2);
            } else if (name != ".ua.bin" && bytes != copy.bytes) {
                const QByteArray was = before.value(name).bytes;
                if (!copy.bytes.startsWith(was) || bytes != was + extended + copy.bytes.mid(was.size()))
                    fail("a day extended does not say so before what it gains", name);
                bytes = copy.bytes;
            }
            if (bytes != copy.bytes || !S_ISREG(after.value(name).mode) || (after.value(name).mode & 07777) != 0600)
                fail("a file put in place is not its copy", name);
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (!put.contains(it.key()) && (!before.contains(it.key()) || before.value(it.key()) != it.value()))
                fail("a name changed that the restore did not put", it.key());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!after.contains(it.key()))
                fail("a name went away", it.key());
        for (const QString& name : put)
            if (!record.bytes.contains(name.toUtf8()))
                fail("the record does not name a file put in place", name);
        if (put.contains(".ua.bin")) {
            // As the next start reads it: through its store, within its bound, whole.
            QList<userAdminStruct> active, disabled;
            if (!CUserAdmin::ReadUsersFile(userFolder + "/.ua.bin", &active, &disabled))
                fail("a restored users file cannot be read as a start reads it");
            if (!CUserAdmin::HasAnAdministrator(active))
                fail("a restored users file leaves no administrator");
        }
    }
    return 0;
}
