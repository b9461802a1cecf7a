// A restore from a folder the administrator picked, into a user folder, both laid out
// from the input: real, near-miss and foreign names; files, links out, folders, FIFOs,
// files past a bound; a valid check file and users file when the input asks. A refused
// restore leaves the user folder as it was (bytes, names, modes) and says why; an
// accepted one puts in place only backup names with their copies' bytes; either way
// its record ends the trail, a restored users file parses, and no draft, lock or
// staging name is left.
#include "clock.h"
#include "cuseradmin.h"
#include "fuzzkit.h"
#include "storefile.h"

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
            entry.bytes = "size " + QByteArray::number(qlonglong(st.st_size));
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

class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray take(size_t n)
    {
        n = qMin(n, m_size - qMin(m_at, m_size));
        QByteArray out(reinterpret_cast<const char*>(m_data + m_at), int(n));
        m_at += n;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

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
    switch (kind & 7) {
    case 0:
    case 1:
    case 7:
        put(path, bytes, kind & 0x10 ? 0644 : 0600);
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
        break;
    case 6:
        put(path, g_validUsers + bytes.left(kind & 0x40 ? 0 : 4));
        break;
    }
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

    Reader in(data, size);
    const uint8_t flags = in.byte();
    while (!in.atEnd()) {
        const uint8_t where = in.byte();
        const uint8_t which = in.byte();
        const uint8_t kind = in.byte();
        const QByteArray bytes = in.take(in.byte());
        if (where & 1) {
            const QString name = QString::fromLatin1(kUserNames[which % (sizeof kUserNames / sizeof *kUserNames)]);
            plant(userFolder + "/" + name, kind, bytes, outside);
        } else {
            const QString name = QString::fromLatin1(kBackupNames[which % (sizeof kBackupNames / sizeof *kBackupNames)]);
            plant(backup + "/" + name, kind, bytes, outside);
        }
    }
    if (flags & 1) {
        // The check file as a backup writes it, over the files a restore takes.
        quint32 sum = 0;
        for (const QString& n : QDir(backup).entryList(QDir::Files | QDir::Hidden))
            if (n != "check.txt" && CUserAdmin::IsBackedUpName("." + n) && CUserAdmin::BackupName("." + n) == n)
                sum += quint32(CUserAdmin::CalculateFileChecksum(backup + "/" + n));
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

    // The record ends the trail: this run's only entry of today.
    const Entry record = after.take(kRecordDay);
    if (before.contains(kRecordDay))
        fail("the record day was laid out");
    const QByteArray says = done ? "\nRestore from " + native(backup) + ": " : "\nRestore from " + native(backup) + " refused: ";
    if (!record.bytes.contains(says) || !record.bytes.endsWith("\n\n"))
        fail("no record of the restore", QString::fromUtf8(record.bytes));
    if (state(fuzzkit::folder()).value("outside.txt").bytes != outsideBefore)
        fail("a file outside was written");
    if (!done) {
        if (why.isEmpty())
            fail("a refusal that says nothing");
        if (after != before)
            fail("a refused restore changed the user folder", why);
    } else {
        const QSet<QString> put(restored.begin(), restored.end());
        for (const QString& name : put) {
            const Entry copy = copies.value(CUserAdmin::BackupName(name));
            if (!CUserAdmin::IsBackedUpName(name) || !copies.contains(CUserAdmin::BackupName(name)))
                fail("a name no backup writes was put in place", name);
            if (after.value(name).bytes != copy.bytes || !S_ISREG(after.value(name).mode)
                || (after.value(name).mode & 07777) != 0600)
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
            QList<userAdminStruct> active, disabled;
            if (!CUserAdmin::ParseUsersFile(after.value(".ua.bin").bytes, &active, &disabled))
                fail("a restored users file does not parse");
        }
    }
    return 0;
}
