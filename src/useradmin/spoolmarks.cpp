// The marks: where each entry's write into its day began, in the entry's name (or, as
// the version before kept them, in the marks' file), and the replay's lock they are
// written under.
#include "spoolmarks.h"
#include "spoolfolder.h"
#include "spoolindex.h"
#include "spoolnames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
const char kLockName[] = ".replay.lock";
// Where each replayed entry's write into its day file began, one record an entry, as the
// version before kept it (this one marks an entry in its name): read, and emptied once
// none of its entries is left.
const char kMarksName[] = ".marks";

// The marks' file of the version before: a head (magic, generation), then a record for
// each entry whose write began: magic, the name's length, the day file's device and
// inode, the offset, the name the entry was held under.
constexpr quint32 kMarksMagic = 0x41534d31;  // "ASM1"
constexpr quint32 kMarkMagic = 0x4d41524b;   // "MARK"
constexpr quint32 kMarkNameMax = 64;
struct MarksHead {
    quint32 magic = kMarksMagic;
    quint32 reserved = 0;
    quint64 generation = 0;
};
struct MarkRecord {
    quint32 magic = kMarkMagic;
    quint32 nameLength = 0;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 offset = -1;
};

// Brings the marks known up to the file's: the records added since the last look, or all
// again once the file was emptied. A torn or damaged record ends what is taken; the next
// mark is written over it.
void syncMarks(int fd, SpoolIndex& x)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    MarksHead head;
    const bool valid = st.st_size >= qint64(sizeof head) && ::pread(fd, &head, sizeof head, 0) == ssize_t(sizeof head)
                    && head.magic == kMarksMagic;
    const quint64 generation = valid ? head.generation : 0;
    if (!valid || generation != x.marksGeneration || st.st_size < x.marksRead) {
        x.marks.clear();
        x.marksGeneration = generation;
        x.marksRead = valid ? qint64(sizeof head) : 0;
    }
    if (!valid || st.st_size <= x.marksRead)
        return;
    QByteArray bytes(int(qMin<qint64>(st.st_size - x.marksRead, 64 << 20)), Qt::Uninitialized);
    const ssize_t n = ::pread(fd, bytes.data(), size_t(bytes.size()), off_t(x.marksRead));
    qint64 at = 0;
    while (n > 0 && at + qint64(sizeof(MarkRecord)) <= n) {
        MarkRecord r;
        std::memcpy(&r, bytes.constData() + at, sizeof r);
        if (r.magic != kMarkMagic || r.nameLength > kMarkNameMax || at + qint64(sizeof r + r.nameLength) > n)
            break;
        x.marks.insert(QString::fromLatin1(bytes.constData() + at + sizeof r, int(r.nameLength)),
                       SpoolIndex::Mark {r.device, r.inode, r.offset});
        at += qint64(sizeof r + r.nameLength);
    }
    x.marksRead += at;
}

// The entry's file now goes by name: known so at once, with its day.
void renamed(SpoolIndex& x, SpoolEntry* entry, const QString& name)
{
    x.erase(entry->name);
    if (!x.retired.count(name) && x.insert(name))
        x.learn(name, entry->path);
    ++x.generation;
    entry->name = name;
}
}  // namespace

SpoolMarks::Lock::Lock(int waitMs)
{
    const SpoolFolder folder(SpoolFolder::Levels::Made);
    if (!folder.isOpen())
        return;
    // A file of its own that stays: the lock is the open file's, and goes with its
    // process however that ends.
    Descriptor::Held fd = folder.ownFile(kLockName);
    if (!fd.isOpen())
        return;
    if (!SpoolFolder::lockFile(fd.get(), waitMs))
        return;
    m_fd = std::move(fd);
    // Marks are written under this lock: what other windows marked is known from here on.
    const Descriptor::Held marks = folder.ownFile(kMarksName);
    if (marks.isOpen()) {
        SpoolIndex& x = SpoolIndex::instance();
        QMutexLocker lock(&x.mutex);
        syncMarks(marks.get(), x);
    }
}

bool SpoolMarks::mark(SpoolEntry* entry)
{
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    if (!folder.isOpen() || !SpoolNames::isEntryName(entry->name) || entry->offset < 0)
        return false;
    // The entry's file renamed, not rewritten: no file made or freed for it, and a kill
    // leaves it under one name or the other. Not synced: the mark guards against a kill,
    // and the entry is on disk already.
    const QString marked = SpoolNames::markedName(*entry);
    if (marked == entry->name)
        return true;
    if (!DoorSteps::moveToFreeName(folder.fd, SpoolFolder::native(entry->name).constData(), folder.fd, SpoolFolder::native(marked).constData()))
        return false;
    SpoolIndex& x = SpoolIndex::instance();
    QMutexLocker lock(&x.mutex);
    renamed(x, entry, marked);
    return true;
}

void SpoolMarks::unmark(SpoolEntry* entry)
{
    const QString held = SpoolNames::heldName(entry->name);
    if (held == entry->name || !SpoolNames::isEntryName(entry->name))
        return;
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    if (!folder.isOpen()
        || !DoorSteps::moveToFreeName(folder.fd, SpoolFolder::native(entry->name).constData(), folder.fd, SpoolFolder::native(held).constData()))
        return;
    SpoolIndex& x = SpoolIndex::instance();
    QMutexLocker lock(&x.mutex);
    renamed(x, entry, held);
}

void SpoolMarks::emptyOldFile()
{
    {
        SpoolIndex& x = SpoolIndex::instance();
        QMutexLocker lock(&x.mutex);
        if (x.marks.isEmpty() || !x.retired.empty())
            return;
    }
    // Emptied only when no entry it marks is left: a mark whose entry still waits keeps
    // that entry from being written twice.
    const Lock replay(0);
    if (!replay.isLocked())
        return;
    const SpoolFolder folder(SpoolFolder::Levels::Found);
    if (!folder.isOpen())
        return;
    const Descriptor::Held marks = folder.ownFile(kMarksName);
    const int fd = marks.get();
    if (fd < 0)
        return;
    SpoolIndex& x = SpoolIndex::instance();
    QMutexLocker lock(&x.mutex);
    syncMarks(fd, x);
    x.refresh(SpoolFolder::path());
    bool left = !x.retired.empty();
    for (auto it = x.marks.cbegin(); !left && it != x.marks.cend(); ++it) {
        // Under its held name, or marked since (by this version, in its name).
        struct stat st {};
        left = ::fstatat(folder.fd, SpoolFolder::native(it.key()).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
        const SpoolNames::EntryName parts = SpoolNames::parseName(it.key().toLatin1());
        if (!left && parts.valid) {
            const QString stem = it.key().left(parts.stem + 1);
            const auto next = x.names.lower_bound(stem);
            left = next != x.names.end() && next->startsWith(stem);
        }
    }
    if (!left && x.marksRead > 0) {
        MarksHead head;
        head.generation = x.marksGeneration + 1;
        if (::pwrite(fd, &head, sizeof head, 0) == ssize_t(sizeof head) && ::ftruncate(fd, sizeof head) == 0) {
            x.marks.clear();
            x.marksGeneration = head.generation;
            x.marksRead = qint64(sizeof head);
        }
    }
}
