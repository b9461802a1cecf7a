// The audit spool at 10, 1,000 and 20,000 entries waiting: one hold (an entry the day
// file refused, kept on disk) and one replay (a waiting entry written into its day file
// and taken out of the spool), each against its own cost at 10 waiting, and the replay
// against the trail's own append (an audited act written at once, nothing waiting).
// Run by hand: build/bench_spool [rounds] (offscreen, in temporary HOMEs).
//
// A hold is bound by its sync, whose time swings with the machine's load: the three
// spools are laid out side by side and measured in turn, a few holds each, round after
// round, so that each round's ratios meet one load. Prints per count waiting the medians
// of hold_ms and replay_ms (wall time per entry) and of the rounds' ratios against 10
// waiting (the goal: within 1.5); then the drain: a 20,000-entry spool replayed until
// none waits, per entry, against the trail's own append (drain_ratio; the goal: about 1).
// Last the audited act as the window makes it (AddMessageInAuditTrail, written into
// today's file) while 10 and 20,000 entries wait behind a day that refuses them, and
// the act when its own day refuses (today's entries waiting, 10 and 20,000 less the
// room for the acts held: the act is held behind them), the four windows in turn round
// after round (each settled on its spool before its acts, as a window is): act_ms and
// the medians of the rounds' ratios against 10 waiting (the goal: within 1.5), and of
// the held act against the written one at 10 waiting.
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"
#include "medians.h"
#include "spoolfolder.h"
#include "spoolindex.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Entries as the program keeps them, named before any the bench holds (a quick fill:
// no sync).
bool layOut(const QString& day, int count)
{
    if (!AuditSpool::make())
        return false;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << quint32(0x41535031) << day << QByteArray("01/01/26 00:00:00 - User: \nwaiting " + QByteArray::number(i) + "\n\n")
            << qint64(0) << qint64(0) << qint64(-1);
        QFile file(SpoolFolder::path() +
                   QString("/%1-%2-1.entry").arg(1000000000000 + i, 16, 10, QLatin1Char('0')).arg(0, 8, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// One spool of its own: a home, its user folder and its day, the entries waiting.
struct Spool {
    int waiting = 0;
    QTemporaryDir home;
    std::unique_ptr<CUserAdmin> store;
    QString day;
    std::vector<double> holds, replays;

    void enter() const
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    }

    bool make(int count, int held)
    {
        waiting = count;
        enter();
        store = std::make_unique<CUserAdmin>();
        day = store->AuditFilePath(Clock::now().date());
        // The day file refuses (a folder in its place) while the spool fills. Room is left
        // for the holds measured: a hold at the bound is refused.
        QDir().mkdir(day);
        return layOut(day, qMin(count, AuditSpool::kMaxEntries - held));
    }
};

const QByteArray kBytes = "01/01/26 00:00:00 - User: \nheld by the bench\n\n";

// A few holds on the spool, after one that is not timed (the spool's names are listed
// again when the bench moves to another spool).
void holdSome(Spool& s, int n)
{
    s.enter();
    AuditSpool::hold(s.day, kBytes);
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        AuditSpool::hold(s.day, kBytes);
        s.holds.push_back(t.nsecsElapsed() / 1e6);
    }
}

// One replay pass (a batch of entries), timed per entry written.
double replayOnce(Spool& s)
{
    s.enter();
    const int before = SpoolIndex::instance().count();
    QElapsedTimer t;
    t.start();
    s.store->FlushAudit();
    const double ms = t.nsecsElapsed() / 1e6;
    const int written = before - SpoolIndex::instance().count();
    return written > 0 ? ms / written : -1;
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(8, QByteArray(argv[1]).toInt()) : 24;
    constexpr int kHoldsPerTurn = 4;
    Clock::pin(QDateTime::currentDateTime());
    const int counts[] = {10, 1000, 20000};
    std::vector<std::unique_ptr<Spool>> spools;
    for (const int waiting : counts) {
        spools.push_back(std::make_unique<Spool>());
        if (!spools.back()->make(waiting, rounds * (kHoldsPerTurn + 1) + 1)) {
            std::fprintf(stderr, "cannot lay out %d entries\n", waiting);
            return 1;
        }
    }

    // Holds, the three spools in turn.
    std::vector<std::vector<double>> holdRatios(spools.size());
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> turn;
        for (auto& s : spools) {
            const size_t from = s->holds.size();
            holdSome(*s, kHoldsPerTurn);
            turn.push_back(median(std::vector<double>(s->holds.begin() + long(from), s->holds.end())));
        }
        for (size_t i = 0; i < spools.size(); ++i)
            holdRatios[i].push_back(turn[i] / turn[0]);
    }

    // Replays, the day files taking entries again, the spools in turn.
    for (auto& s : spools) {
        s->enter();
        QDir().rmdir(s->day);
    }
    std::vector<std::vector<double>> replayRatios(spools.size());
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> turn;
        for (auto& s : spools) {
            const double ms = replayOnce(*s);
            if (ms > 0)
                s->replays.push_back(ms);
            turn.push_back(ms);
        }
        if (turn[0] > 0)
            for (size_t i = 0; i < spools.size(); ++i)
                if (turn[i] > 0)
                    replayRatios[i].push_back(turn[i] / turn[0]);
    }

    for (size_t i = 0; i < spools.size(); ++i)
        std::printf("%6d waiting: hold_ms %.3f  replay_ms %.3f  hold_ratio %.2f  replay_ratio %.2f\n", counts[i],
                    median(spools[i]->holds), median(spools[i]->replays), median(holdRatios[i]),
                    median(replayRatios[i]));
    std::fflush(stdout);

    // The drain: a spool of 20,000 replayed until none waits, against the trail's own
    // appends made right after it (nothing waiting) on the same day file.
    Spool full;
    if (!full.make(AuditSpool::kMaxEntries, 0)) {
        std::fprintf(stderr, "cannot lay out the spool to drain\n");
        return 1;
    }
    QDir().rmdir(full.day);
    const int waiting = SpoolIndex::instance().count();
    QElapsedTimer drain;
    drain.start();
    while (!full.store->FlushAudit())
        ;
    const double drainMs = drain.nsecsElapsed() / 1e6 / qMax(1, waiting);
    QElapsedTimer settle;
    settle.start();
    AuditSpool::waitForRemovals();
    const double settleMs = settle.nsecsElapsed() / 1e6;
    std::vector<double> appends;
    for (int i = 0; i < 64; ++i) {
        QElapsedTimer t;
        t.start();
        full.store->AddMessageInAuditTrail(QStringLiteral("appended by the bench"));
        appends.push_back(t.nsecsElapsed() / 1e6);
    }
    const double appendMs = median(appends);
    std::printf("drain of %d: %.3f ms an entry, append_ms %.3f, drain_ratio %.2f (files of the written entries "
                "removed behind it, %.0f ms after the last was written)\n",
                waiting, drainMs, appendMs, drainMs / appendMs, settleMs);
    spools.clear();

    // The audited act behind a day that refuses its entries (a folder in its place):
    // each act tries that day's first entry and passes over the rest.
    struct Behind {
        int waiting = 0;
        QTemporaryDir home;
        std::unique_ptr<CUserAdmin> store;
        std::vector<double> acts;
        void enter() const
        {
            qputenv("HOME", QFile::encodeName(home.path()));
            qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
        }
        // A process follows one spool: moved to another, it lists it anew and reads each
        // waiting entry once more, as a window's first passes do (a pass reads for a
        // bounded time). Not timed: a window stays with its spool.
        void settle() const
        {
            enter();
            for (int i = 0; i < 1000; ++i) {
                QElapsedTimer pass;
                pass.start();
                store->FlushAudit();
                if (pass.elapsed() < 20)
                    break;
            }
        }
    };
    // The first two windows' entries wait for yesterday while today takes the acts; the
    // last two wait for today, which refuses them and the acts too: each act is held
    // behind them (room is left in the spool for the acts held).
    constexpr int kActsPerTurn = 4;
    const int heldActs = rounds * kActsPerTurn + 2;
    struct Layout {
        int waiting;
        bool ownDay;
    };
    const Layout layouts[] = {{10, false},
                              {AuditSpool::kMaxEntries, false},
                              {10, true},
                              {AuditSpool::kMaxEntries - heldActs, true}};
    std::vector<std::unique_ptr<Behind>> behind;
    for (const Layout& l : layouts) {
        behind.push_back(std::make_unique<Behind>());
        Behind& b = *behind.back();
        b.waiting = l.waiting;
        b.enter();
        b.store = std::make_unique<CUserAdmin>();
        const QString refusing = b.store->AuditFilePath(Clock::now().date().addDays(l.ownDay ? 0 : -1));
        QDir().mkdir(refusing);
        if (!layOut(refusing, l.waiting)) {
            std::fprintf(stderr, "cannot lay out %d entries\n", l.waiting);
            return 1;
        }
        b.settle();
        b.store->AddMessageInAuditTrail(QStringLiteral("first act"));
    }
    std::vector<double> actRatios, heldRatios, heldToWritten;
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> turn;
        for (auto& b : behind) {
            b->settle();
            std::vector<double> some;
            for (int i = 0; i < kActsPerTurn; ++i) {
                QElapsedTimer t;
                t.start();
                b->store->AddMessageInAuditTrail(QStringLiteral("Save file: a.vtd"));
                some.push_back(t.nsecsElapsed() / 1e6);
            }
            b->acts.insert(b->acts.end(), some.begin(), some.end());
            turn.push_back(median(some));
        }
        actRatios.push_back(turn[1] / turn[0]);
        heldRatios.push_back(turn[3] / turn[2]);
        heldToWritten.push_back(turn[2] / turn[0]);
    }
    for (size_t i = 0; i < behind.size(); ++i) {
        Behind& b = *behind[i];
        b.enter();
        const int left = SpoolIndex::instance().count();
        std::printf("%s, %6d waiting: act_ms %.3f (%d still waiting)\n",
                    layouts[i].ownDay ? "act on a day that refuses it (held)" : "act behind a refusing day",
                    b.waiting, median(b.acts), left);
    }
    std::printf("act_ratio %.2f (20,000 waiting against 10)\n", median(actRatios));
    std::printf("held_act_ratio %.2f (%d waiting against 10, the act's own day refusing); held against written, "
                "10 waiting: %.2f\n",
                median(heldRatios), layouts[3].waiting, median(heldToWritten));
    behind.clear();
    return 0;
}
