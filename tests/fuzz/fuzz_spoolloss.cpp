// The audit spool's loss record: the input is the record's file as another version, a
// damaged disk or a hand may have left it (the count of entries lost, holders' marks of
// any process, boot and count), then steps of the windows of this process (holders that
// mark what they hold in memory, end with it, take the note, come and go). Whatever the
// file holds: no count is ever negative, what a note says is said once (a second note
// right after it says nothing), a holder alive is never said lost, and what this
// process's holders marked is counted as they marked it.
#include "auditspool.h"
#include "fuzzkit.h"
#include "spoolfolder.h"
#include "spoolholders.h"
#include "spoolloss.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Small counts mostly, the edges of the range now and then.
qint64 anyCount(fuzzkit::Input& in)
{
    switch (in.byte() % 8) {
    case 0:
        return std::numeric_limits<qint64>::max();
    case 1:
        return std::numeric_limits<qint64>::max() - in.byte();
    case 2:
        return std::numeric_limits<qint64>::min() + in.byte();
    case 3:
        return -qint64(in.byte());
    default:
        return in.byte();
    }
}

constexpr qint64 kTop = std::numeric_limits<qint64>::max();

qint64 plus(qint64 a, qint64 b) { return a > kTop - b ? kTop : a + b; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzkit::Input in(data, size);
    AuditSpool::make();
    const QString record = SpoolFolder::path() + "/.lost";
    // The record's file as found: up to its whole length and a little past it.
    {
        QFile::remove(record);
        QFile file(record);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(in.bytes(in.byte() * 24));
    }
    if (in.byte() & 1)
        AuditSpool::make();

    // The windows of this process, and what each marked last.
    std::array<std::unique_ptr<SpoolHolder>, 3> holders;
    std::array<qint64, 3> marked {};
    for (int steps = 0; !in.atEnd() && steps < 32; ++steps) {
        const uint8_t step = in.byte();
        const int k = (step >> 4) % 3;
        if (!holders[k]) {
            holders[k] = std::make_unique<SpoolHolder>();
            marked[k] = 0;
        }
        switch (step % 6) {
        case 0:
        case 1: {
            const qint64 count = anyCount(in);
            const qint64 first = anyCount(in), last = anyCount(in);
            if (SpoolLoss::noteUnkept(*holders[k], count, first, last))
                marked[k] = qMax<qint64>(0, count);
            break;
        }
        case 2: {
            const qint64 count = anyCount(in);
            const qint64 first = anyCount(in), last = anyCount(in);
            if (SpoolLoss::noteLoss(*holders[k], count, first, last))
                marked[k] = 0;
            break;
        }
        case 3: {
            // A window that ends without a word: gone, its mark a loss.
            holders[k].reset();
            marked[k] = 0;
            break;
        }
        case 4: {
            const bool written = in.byte() & 1;
            bool said = false;
            SpoolLoss::takeLoss([&](qint64 count, qint64, qint64) {
                if (count <= 0)
                    std::abort();
                said = true;
                return written;
            });
            if (said && written)
                SpoolLoss::takeLoss([](qint64, qint64, qint64) {
                    // Said once: nothing is left to say.
                    std::abort();
                    return false;
                });
            break;
        }
        default: {
            const qint64 count = SpoolLoss::count();
            qint64 ours = 0;
            for (const qint64 m : marked)
                ours = plus(ours, m);
            if (count < 0 || count < ours)
                std::abort();
            break;
        }
        }
    }
    // Once every note is taken, what is left is what the windows alive hold.
    SpoolLoss::takeLoss([](qint64, qint64, qint64) { return true; });
    qint64 ours = 0;
    for (int k = 0; k < 3; ++k)
        if (holders[k])
            ours = plus(ours, marked[k]);
    if (SpoolLoss::count() != ours)
        std::abort();
    for (auto& h : holders)
        if (h)
            SpoolLoss::noteUnkept(*h, 0, 0, 0);
    return 0;
}
