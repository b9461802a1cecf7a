// An audited save in the user tab (a user's first name changed: the users file
// written and one audit entry added) on a day that already holds N entries, against
// the same save on an empty day, with the user tab in front (its view following the
// day) and with another tab in front (the view catches up when shown). The day is
// shown, and one save made and its events handled, before the timed save: the act as
// the window meets it while in use, not the first append right after loading the
// whole day into the view (that one is shown apart, as first_ms). Both days are run
// in turn within each iteration, so that they meet the same load of the machine.
// Run by hand: build/bench_audit --benchmark_repetitions=5
// (offscreen, in a temporary HOME; the login is answered as in the tests).
//
// Save/<N>/<front>: counters empty_ms and full_ms (medians of the iterations, wall
// time), empty_cpu_ms and full_cpu_ms (the thread's CPU time), ratio = full_ms /
// empty_ms and cpu_ratio = full_cpu_ms / empty_cpu_ms; first_empty_ms and
// first_full_ms, the first save after the day was loaded. The goal: every ratio
// within 2 (a save costs what it adds, not the day); the ratios are printed again at
// the end, one line each.
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "isolatedenvironment.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {
MainWindow* g_window = nullptr;
// Per day size and tab in front: the wall and CPU ratios of each run.
std::map<std::pair<int, int>, std::vector<std::pair<double, double>>> g_ratios;

MainWindow* window()
{
    if (g_window)
        return g_window;
    g_window = new MainWindow;
    MainWindow* w = g_window;
    w->Dispatcher()->stop();
    w->SecondTimer()->stop();
    w->App()->timer1Sec->stop();
    CUserAdmin* ua = w->App()->userAdmin;
    testkit::addUser(ua, QStringLiteral("jdoe"), QStringLiteral("Pass99x"), UserAdminFlagViewer);
    w->UpdateUAList();
    w->UpdateUAControls();
    w->resize(1024, 768);
    w->show();
    w->Form()->m_tabWidget->setCurrentWidget(w->Form()->m_tabUserAdmin);
    w->Form()->m_listWidgetUserAdminList->setCurrentRow(1);
    QApplication::processEvents();
    return w;
}

// A day of n entries as the program writes them.
QByteArray day(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += QByteArray("10/12/26 14:05:09 - User: Administrator\nUser: jdoe Change first name: J")
                 + QByteArray::number(i) + "-->J" + QByteArray::number(i + 1) + "\n\n";
    return bytes;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Save(benchmark::State& state)
{
    MainWindow* w = window();
    CUserAdmin* ua = w->App()->userAdmin;
    const QString path = ua->AuditFilePath(Clock::now().date());
    const QByteArray full = day(int(state.range(0)));
    const bool front = state.range(1) != 0;
    w->Form()->m_tabWidget->setCurrentWidget(front ? w->Form()->m_tabUserAdmin : w->Form()->m_table);
    QApplication::processEvents();
    QLineEdit* firstName = w->Form()->m_lineEditUserAdminFirstName;
    static int name = 0;
    // One save, painting included; returns wall and CPU milliseconds.
    auto save = [&](double* wall, double* cpu) {
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = threadCpuMs();
        firstName->setText(QStringLiteral("J%1").arg(++name));
        emit firstName->editingFinished();
        QApplication::processEvents();
        *cpu = threadCpuMs() - cpu0;
        *wall = clock.nsecsElapsed() / 1e6;
    };
    // The day shown as it stands, before the timed save.
    auto prepare = [&](const QByteArray& bytes) {
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QSaveFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            file.commit();
        }
        w->UpdateUserAdminAudit(Clock::now().date());
        QApplication::processEvents();
    };
    std::vector<double> emptyWall, fullWall, emptyCpu, fullCpu, emptyFirst, fullFirst;
    for (auto _ : state) {
        double wall = 0, cpu = 0;
        state.PauseTiming();
        prepare(QByteArray());
        save(&wall, &cpu);
        emptyFirst.push_back(wall);
        QApplication::processEvents();
        state.ResumeTiming();
        save(&wall, &cpu);
        emptyWall.push_back(wall);
        emptyCpu.push_back(cpu);
        state.PauseTiming();
        prepare(full);
        save(&wall, &cpu);
        fullFirst.push_back(wall);
        QApplication::processEvents();
        state.ResumeTiming();
        save(&wall, &cpu);
        fullWall.push_back(wall);
        fullCpu.push_back(cpu);
    }
    const double e = median(emptyWall), f = median(fullWall);
    state.counters["empty_ms"] = e;
    state.counters["full_ms"] = f;
    state.counters["empty_cpu_ms"] = median(emptyCpu);
    state.counters["full_cpu_ms"] = median(fullCpu);
    state.counters["ratio"] = e > 0 ? f / e : 0;
    const double ec = median(emptyCpu), fc = median(fullCpu);
    state.counters["cpu_ratio"] = ec > 0 ? fc / ec : 0;
    state.counters["first_empty_ms"] = median(emptyFirst);
    state.counters["first_full_ms"] = median(fullFirst);
    g_ratios[{int(state.range(0)), int(front)}].push_back({e > 0 ? f / e : 0, ec > 0 ? fc / ec : 0});
}
}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    testkit::isolateEnvironment(root.path());
    QApplication app(argc, argv);
    testkit::isolateSettingsPaths(root.path());
    testkit::LoginDriver login;
    for (const int front : {1, 0})
        for (const int n : {0, 10000, 50000, 100000})
            benchmark::RegisterBenchmark("Save", Save)
                ->Args({n, front})
                ->ArgNames({"entries", "front"})
                ->Iterations(20)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& size : g_ratios) {
        std::vector<double> wall, cpu;
        for (const auto& r : size.second) {
            wall.push_back(r.first);
            cpu.push_back(r.second);
        }
        std::printf("audited save, user tab %s, day of %6d entries against an empty day: %.2fx wall, %.2fx CPU "
                    "(goal: within 2x)\n",
                    size.first.second ? "in front" : "behind  ", size.first.first, median(wall), median(cpu));
    }
    delete g_window;
    return 0;
}
