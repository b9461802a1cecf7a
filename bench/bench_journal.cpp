// A start that finds acts a kill cut in the record's journal: N exports each recorded,
// its file never placed, then a start settles them (each judged by its file, an entry
// saying it was cut written for each, the day synced once, the journal emptied). Timed:
// the settle alone (what the start adds before the login box), and, as the baseline of
// the same run, the start of a window with an empty journal. Rounds interleaved.
// Run by hand, on the disk the program's data lives on (TMPDIR decides where the
// temporary HOME is; /tmp may be a memory file system):
//   TMPDIR=/some/disk/folder build/bench_journal [acts [rounds]]   (default 1000 and 5)
#include "auditentry.h"
#include "auditspool.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "isolatedenvironment.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "medians.h"
#include "recorddoor.h"
#include "recordjournal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sys/vfs.h>
#include <vector>

namespace {
template <typename F> double wallMs(F&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// n exports recorded as the record door records them, none placed: each a cut act.
bool recordCut(CUserAdmin* trail, const QString& folder, int n)
{
    const QDateTime now = Clock::now();
    for (int i = 0; i < n; ++i) {
        JournalRecord r;
        r.act.resize(16);
        QRandomGenerator::global()->generate(reinterpret_cast<quint32*>(r.act.data()),
                                             reinterpret_cast<quint32*>(r.act.data() + 16));
        r.folder = trail->trailFolder();
        r.who = QStringLiteral("Administrator");
        r.when = now.toMSecsSinceEpoch();
        const QString path = folder + QStringLiteral("/D%1_20261210_103000.txt").arg(i, 7, 10, QLatin1Char('0'));
        r.message = QStringLiteral("Save file: ") + path;
        r.day = trail->dayFile(now.date());
        r.entries = AuditEntry::makeParts(now, r.who, r.message, AuditSpool::kMaxEntryBytes);
        JournalRecord::File f;
        f.path = path;
        f.size = 1200000;
        f.digest = QByteArray(32, char(i));
        r.files = {f};
        RecordJournal::Locks locks;
        // Synced once at the end, as n acts of as many processes left them.
        if (!RecordJournal::append(r, &locks, i + 1 == n))
            return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    const int acts = argc >= 2 ? atoi(argv[1]) : 1000;
    const int rounds = argc >= 3 ? atoi(argv[2]) : 5;
    QTemporaryDir root;
    testkit::isolateEnvironment(root.path());
    QApplication app(argc, argv);
    testkit::isolateSettingsPaths(root.path());
    testkit::LoginDriver login;
    struct statfs fs {};
    ::statfs(QFile::encodeName(root.path()).constData(), &fs);
    std::printf("temporary HOME %s on a file system of type 0x%lx%s\n", qPrintable(root.path()), long(fs.f_type),
                fs.f_type == 0x01021994 ? " (tmpfs: a memory file system, not a disk)" : "");
    const QString exports = root.path() + QStringLiteral("/exports");
    QDir().mkpath(exports);
    std::vector<double> settle, start, startEmpty;
    for (int round = -1; round < rounds; ++round) {
        MainWindow* w = new MainWindow;
        CUserAdmin* trail = w->App()->userAdmin;
        if (!recordCut(trail, exports, acts)) {
            std::fprintf(stderr, "the acts could not be recorded\n");
            return 1;
        }
        RecordJournal::Settled settled;
        const double s = wallMs([&] { settled = RecordDoor::settle(trail); });
        if (settled.said.size() != acts)
            std::fprintf(stderr, "round %d: %d of %d acts settled\n", round, int(settled.said.size()), acts);
        delete w;
        // A start that finds them, and one that finds none.
        w = new MainWindow;
        trail = w->App()->userAdmin;
        recordCut(trail, exports, acts);
        delete w;
        const double withActs = wallMs([&] { w = new MainWindow; });
        delete w;
        const double empty = wallMs([&] { w = new MainWindow; });
        delete w;
        if (round >= 0) {
            settle.push_back(s);
            start.push_back(withActs);
            startEmpty.push_back(empty);
        }
    }
    std::printf("%d cut acts, %d rounds (medians, wall ms): settle %.1f; a start that settles them %.1f, a start "
                "with an empty journal %.1f (%.2fx)\n",
                acts, rounds, median(settle), median(start), median(startEmpty),
                median(start) / std::max(0.001, median(startEmpty)));
    return 0;
}
