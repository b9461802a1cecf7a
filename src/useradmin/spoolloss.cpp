// The loss record: the entries that could not be kept, and a mark for each holder of
// entries held only in its memory.
#include "spoolloss.h"
#include "spoolfolder.h"

#include "processstart.h"

#include <QVector>

#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {
const char kLossName[] = ".lost";

// The loss record's file: the entries known lost (a count, as versions before kept it,
// whole at its start), then a mark for each holder of entries held only in its memory.
struct LossRecord {
    quint32 magic = 0x4c4f5331;  // "LOS1"
    quint32 reserved = 0;
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};
struct HolderMark {
    quint32 magic = 0;  // kHolderMagic while in use
    quint32 reserved = 0;
    qint64 pid = 0;
    qint64 start = 0;  // when that process started
    quint64 boot = 0;
    quint64 holder = 0;  // the window within its process
    qint64 count = 0;
    qint64 first = 0;
    qint64 last = 0;
};
constexpr quint32 kHolderMagic = 0x484c4431;  // "HLD1"
constexpr int kHolderMarks = 64;
// Each mark within one sector of the disk.
constexpr qint64 kHolderMarksAt = 64;
constexpr qint64 kLossBytes = kHolderMarksAt + kHolderMarks * qint64(sizeof(HolderMark));
static_assert(sizeof(LossRecord) == 32 && sizeof(HolderMark) == 64, "the loss record's layout");

struct LossTable {
    LossRecord lost;
    HolderMark marks[kHolderMarks];
};

// A count that only grows stops at its top.
void addLoss(LossRecord& lost, qint64 count, qint64 first, qint64 last)
{
    if (count <= 0)
        return;
    lost.first = lost.count > 0 ? qMin(lost.first, first) : first;
    lost.last = lost.count > 0 ? qMax(lost.last, last) : last;
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    lost.count = lost.count > top - count ? top : lost.count + count;
}

// The table as the file at fd holds it: what is damaged or missing reads as nothing.
LossTable readLoss(int fd)
{
    LossTable table;
    char bytes[kLossBytes] = {};
    const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
    if (n >= ssize_t(sizeof(LossRecord))) {
        LossRecord lost;
        std::memcpy(&lost, bytes, sizeof lost);
        if (lost.magic == LossRecord().magic && lost.count > 0)
            table.lost = lost;
    }
    for (int i = 0; i < kHolderMarks; ++i) {
        const qint64 at = kHolderMarksAt + i * qint64(sizeof(HolderMark));
        HolderMark mark;
        if (n >= at + qint64(sizeof mark))
            std::memcpy(&mark, bytes + at, sizeof mark);
        if (mark.magic == kHolderMagic && mark.count > 0)
            table.marks[i] = mark;
    }
    return table;
}

// Written in place over the record of the same size, in one write: a full disk takes it,
// and a kill leaves it whole.
bool storeLoss(int fd, const LossTable& table)
{
    char bytes[kLossBytes] = {};
    std::memcpy(bytes, &table.lost, sizeof table.lost);
    for (int i = 0; i < kHolderMarks; ++i)
        std::memcpy(bytes + kHolderMarksAt + i * qint64(sizeof(HolderMark)), &table.marks[i], sizeof(HolderMark));
    return ::pwrite(fd, bytes, sizeof bytes, 0) == ssize_t(sizeof bytes) && ::fdatasync(fd) == 0;
}

// The loss record's file, open and locked, or none.
Descriptor::Held openLoss(const SpoolFolder& folder, LossTable* table)
{
    Descriptor::Held fd = folder.ownFile(kLossName);
    if (!fd.isOpen())
        return fd;
    if (!SpoolFolder::lockFile(fd.get(), SpoolFolder::kHoldLockWaitMs))
        return Descriptor::Held();
    *table = readLoss(fd.get());
    return fd;
}

qint64 ownPid() { return qint64(::getpid()); }
qint64 ownStart()
{
    static const qint64 start = qMax<qint64>(0, ProcessStart::of(ownPid()));
    return start;
}

bool ownProcess(const HolderMark& mark)
{
    return mark.pid == ownPid() && mark.start == ownStart() && mark.boot == ProcessStart::boot();
}

bool inUse(const HolderMark& mark) { return mark.magic == kHolderMagic && mark.count > 0; }

// A holder that is gone no longer holds what its mark counts: those entries are lost.
bool gone(const HolderMark& mark)
{
    if (ownProcess(mark))
        return !SpoolHolder::alive(mark.holder);
    return !ProcessStart::runs(mark.pid, mark.start, mark.boot);
}

int ownMark(const LossTable& table, quint64 holder)
{
    for (int i = 0; i < kHolderMarks; ++i)
        if (inUse(table.marks[i]) && ownProcess(table.marks[i]) && table.marks[i].holder == holder)
            return i;
    return -1;
}

// What is lost: the entries counted lost, and those of holders gone; gone, when asked,
// the indexes of those holders' marks.
LossRecord lostIn(const LossTable& table, QVector<int>* gone = nullptr)
{
    LossRecord sum = table.lost;
    for (int i = 0; i < kHolderMarks; ++i)
        if (inUse(table.marks[i]) && ::gone(table.marks[i])) {
            addLoss(sum, table.marks[i].count, table.marks[i].first, table.marks[i].last);
            if (gone)
                gone->append(i);
        }
    return sum;
}

// The loss record read under its lock, changed by change (false: nothing to store) and
// stored; false when it cannot be opened, or what changed was not stored.
bool changeLoss(SpoolFolder::Levels levels, const std::function<bool(LossTable& table)>& change)
{
    const SpoolFolder folder(levels);
    if (!folder.isOpen())
        return false;
    LossTable table;
    const Descriptor::Held fd = openLoss(folder, &table);
    if (!fd.isOpen())
        return false;
    return !change(table) || storeLoss(fd.get(), table);
}
}  // namespace

void SpoolLoss::makeRoom(const SpoolFolder& folder)
{
    struct stat st {};
    const Descriptor::Held held = folder.ownFile(kLossName);
    const int fd = held.get();
    if (fd < 0)
        return;
    if (::fstat(fd, &st) == 0 && st.st_size < kLossBytes && SpoolFolder::lockFile(fd, SpoolFolder::kHoldLockWaitMs)
        && ::fstat(fd, &st) == 0 && st.st_size < kLossBytes) {
        // Only what is not there yet: what an earlier version counted stays.
        const LossRecord none;
        const qint64 from = st.st_size < qint64(sizeof none) ? 0 : qint64(st.st_size);
        QByteArray room(int(kLossBytes - from), '\0');
        if (from == 0)
            room.replace(0, int(sizeof none), QByteArray(reinterpret_cast<const char*>(&none), int(sizeof none)));
        if (::pwrite(fd, room.constData(), size_t(room.size()), off_t(from)) == room.size())
            ::fdatasync(fd);
    }
}

bool SpoolLoss::noteUnkept(const SpoolHolder& holder, qint64 count, qint64 first, qint64 last)
{
    const qint64 atOnce = SpoolHolder::countedAtOnce(holder.id());
    qint64 nowAtOnce = atOnce;
    const bool stored = changeLoss(SpoolFolder::Levels::Made, [&](LossTable& table) {
        int own = ownMark(table, holder.id());
        if (count <= 0 && own < 0) {
            // Those counted lost at once stay counted: they were kept after all, counted
            // once too many rather than never.
            nowAtOnce = 0;
            return false;
        }
        if (own < 0 && atOnce == 0) {
            // A free mark; the marks of holders gone make room, counted as lost.
            QVector<int> freed;
            const LossRecord lost = lostIn(table, &freed);
            table.lost = lost;
            for (const int i : freed)
                table.marks[i] = HolderMark();
            for (int i = 0; own < 0 && i < kHolderMarks; ++i)
                if (!inUse(table.marks[i]))
                    own = i;
        }
        if (own < 0) {
            // No mark for this holder: what it holds beyond what was counted so is counted
            // lost now, so that its end, however it comes, leaves nothing uncounted.
            nowAtOnce = count;
            if (count <= atOnce)
                return false;
            addLoss(table.lost, count - atOnce, first, last);
            return true;
        }
        HolderMark mark;
        if (count > 0) {
            mark.magic = kHolderMagic;
            mark.pid = ownPid();
            mark.start = ownStart();
            mark.boot = ProcessStart::boot();
            mark.holder = holder.id();
            mark.count = count;
            mark.first = first;
            mark.last = last;
        }
        table.marks[own] = mark;
        return true;
    });
    if (stored)
        SpoolHolder::setCountedAtOnce(holder.id(), nowAtOnce);
    return stored;
}

bool SpoolLoss::noteLoss(const SpoolHolder& holder, qint64 count, qint64 first, qint64 last)
{
    const qint64 atOnce = SpoolHolder::countedAtOnce(holder.id());
    const bool stored = changeLoss(SpoolFolder::Levels::Made, [&](LossTable& table) {
        const int own = ownMark(table, holder.id());
        if (own >= 0)
            table.marks[own] = HolderMark();
        // Those counted lost at once are counted already.
        addLoss(table.lost, count - atOnce, first, last);
        return true;
    });
    if (stored)
        SpoolHolder::setCountedAtOnce(holder.id(), 0);
    return stored;
}

void SpoolLoss::takeLoss(const std::function<bool(qint64, qint64, qint64)>& write)
{
    {
        const SpoolFolder folder(SpoolFolder::Levels::Found);
        if (!folder.isOpen())
            return;
        // Most writes find nothing lost: a read of the record, no lock.
        struct stat st {};
        const Descriptor::Held look(
            ::openat(folder.fd, kLossName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!look.isOpen())
            return;
        const bool some =
            ::fstat(look.get(), &st) == 0 && S_ISREG(st.st_mode) && lostIn(readLoss(look.get())).count > 0;
        if (!some)
            return;
    }
    changeLoss(SpoolFolder::Levels::Found, [&write](LossTable& table) {
        QVector<int> said;
        const LossRecord lost = lostIn(table, &said);
        if (lost.count <= 0 || !write(lost.count, lost.first, lost.last))
            return false;
        table.lost = LossRecord();
        for (const int i : said)
            table.marks[i] = HolderMark();
        return true;
    });
}

qint64 SpoolLoss::count(qint64* first, qint64* last)
{
    LossRecord all;
    changeLoss(SpoolFolder::Levels::Found, [&all](LossTable& table) {
        all = table.lost;
        for (const HolderMark& mark : table.marks)
            if (inUse(mark))
                addLoss(all, mark.count, mark.first, mark.last);
        return false;
    });
    if (first)
        *first = all.first;
    if (last)
        *last = all.last;
    return all.count;
}
