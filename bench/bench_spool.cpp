// The audit spool at 10, 1,000 and 20,000 entries waiting: one hold (an entry the day
// file refused, kept on disk) and one replay (a waiting entry written into its day file
// and taken out of the spool), each against its own cost at 10 waiting, and the replay
// against the trail's own append (an audited act written at once, nothing waiting).
// Run by hand: build/bench_spool [rounds] (offscreen, in a temporary HOME).
//
// Prints, per count waiting, the medians of hold_ms and replay_ms (wall time per entry),
// then hold_ratio and replay_ratio (against 10 waiting; the goal: within 1.5) and
// drain_ratio = replay_ms / append_ms (a full spool drains as fast as the trail appends).
#include "auditspool.h"
#include "clock.h"
#include "cuseradmin.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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
        QFile file(AuditSpool::folder() +
                   QString("/%1-%2-1.entry").arg(1000000000000 + i, 16, 10, QLatin1Char('0')).arg(0, 8, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

struct Figures {
    double hold = 0, replay = 0, append = 0;
};

Figures measure(int waiting, int rounds)
{
    Figures f;
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    CUserAdmin store;
    const QString day = store.AuditFilePath(Clock::now().date());
    // The day file refuses (a folder in its place) while the spool fills.
    QDir().mkdir(day);
    // Below the bound by the holds measured: a hold at the bound is refused.
    if (!layOut(day, qMin(waiting, AuditSpool::kMaxEntries - rounds))) {
        std::fprintf(stderr, "cannot lay out %d entries\n", waiting);
        return f;
    }
    AuditSpool::count();
    std::vector<double> holds, replays, appends;
    const QByteArray bytes = "01/01/26 00:00:00 - User: \nheld by the bench\n\n";
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        AuditSpool::hold(day, bytes);
        holds.push_back(t.nsecsElapsed() / 1e6);
    }
    QDir().rmdir(day);
    // The first entries waiting, a batch at a time, timed per entry written.
    for (int i = 0; i < rounds / 16 + 1; ++i) {
        const int before = AuditSpool::count();
        QElapsedTimer t;
        t.start();
        store.FlushAudit();
        const double ms = t.nsecsElapsed() / 1e6;
        const int written = before - AuditSpool::count();
        if (written > 0)
            replays.push_back(ms / written);
    }
    // Drained (the rest through the same replay), then the trail's own appends.
    while (!store.FlushAudit())
        ;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        store.AddMessageInAuditTrail(QStringLiteral("appended by the bench"));
        appends.push_back(t.nsecsElapsed() / 1e6);
    }
    f.hold = median(holds);
    f.replay = median(replays);
    f.append = median(appends);
    return f;
}
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(16, QByteArray(argv[1]).toInt()) : 64;
    Clock::pin(QDateTime::currentDateTime());
    const int counts[] = {10, 1000, 20000};
    std::vector<Figures> all;
    for (const int waiting : counts) {
        all.push_back(measure(waiting, rounds));
        std::printf("%6d waiting: hold_ms %.3f  replay_ms %.3f  append_ms %.3f\n", waiting, all.back().hold,
                    all.back().replay, all.back().append);
        std::fflush(stdout);
    }
    for (size_t i = 0; i < all.size(); ++i)
        std::printf("%6d waiting: hold_ratio %.2f  replay_ratio %.2f  drain_ratio %.2f\n", counts[i],
                    all[i].hold / all[0].hold, all[i].replay / all[0].replay, all[i].replay / all[i].append);
    return 0;
}
