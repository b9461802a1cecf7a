// What the program costs while nobody touches it. "program" builds the main window as
// the program's main() does, logs in with the test kit's login driver, waits until the
// plugged loggers (BRELVANA_VOLUMES, e.g. the demo's) are open, then measures its own
// CPU time and wake-ups over the given seconds; "bare" measures a bare Qt main window
// the same way. bench/idle/measure runs both side by side. With held entries, that many
// audit entries wait in the spool first, today's day file refused (a folder in its
// place): the program retries them at every tick.
// "ticking" is the bare window woken once a second by a timer that does nothing: the
// least a program with a one-second poll costs. The program runs with the web engine,
// as on a person's screen (BRELVANA_WEBENGINE=0 leaves it out; offscreen never has it).
//   idle_window program|bare|ticking [seconds] [recordings] [held entries]
#include "auditspool.h"
#include "clock.h"
#include "cmainapp.h"
#include "cuseradmin.h"
#include "kitusers.h"
#include "logindriver.h"
#include "mainwindow.h"
#include "startup.h"
#include "wheelguard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QEventLoop>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Sample {
    double cpuSeconds = 0;
    double childSeconds = 0;  // the processes it started and that still run (web engine)
    long switches = 0;        // whole process, voluntary: its threads going to sleep
    long mainSwitches = 0;    // the GUI thread alone
};

// CPU time of every running descendant of this process (the web engine's helpers),
// read from /proc: they are not waited for, so no rusage counts them.
double descendantsCpuSeconds()
{
    QMap<int, QPair<int, double>> procs;  // pid: parent, cpu seconds
    const double tick = double(sysconf(_SC_CLK_TCK));
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = name.toInt(&number);
        if (!number)
            continue;
        QFile stat("/proc/" + name + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The fields after the command, which may hold blanks, in its parentheses.
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() > 12)
            procs.insert(pid, {f.at(1).toInt(), (f.at(11).toLongLong() + f.at(12).toLongLong()) / tick});
    }
    const int self = int(getpid());
    double total = 0;
    for (auto it = procs.cbegin(); it != procs.cend(); ++it) {
        for (int up = it->first; up > 1; up = procs.value(up, {0, 0}).first) {
            if (up == self) {
                total += it->second;
                break;
            }
        }
    }
    return total;
}

Sample sample()
{
    Sample s;
    s.childSeconds = descendantsCpuSeconds();
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    s.cpuSeconds = cpu.tv_sec + cpu.tv_nsec / 1e9;
    rusage all{}, self{};
    getrusage(RUSAGE_SELF, &all);
    getrusage(RUSAGE_THREAD, &self);
    s.switches = all.ru_nvcsw;
    s.mainSwitches = self.ru_nvcsw;
    return s;
}

// Runs the event loop for the given time, doing nothing else, and prints what it cost.
int measure(const char* what, int seconds)
{
    const Sample before = sample();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const Sample after = sample();
    const double elapsed = wall.nsecsElapsed() / 1e9;
    const double own = after.cpuSeconds - before.cpuSeconds;
    const double children = qMax(0.0, after.childSeconds - before.childSeconds);
    const double cpu = own + children;
    std::printf("%s: cpu %.1f ms over %.1f s = %.3f %% of a core (own %.3f %%, child processes %.3f %%); "
                "wake-ups %.1f/s (GUI thread %.1f/s)\n",
                what, cpu * 1000, elapsed, 100.0 * cpu / elapsed, 100.0 * own / elapsed, 100.0 * children / elapsed,
                (after.switches - before.switches) / elapsed, (after.mainSwitches - before.mainSwitches) / elapsed);
    std::fflush(stdout);
    return 0;
}

// Waits (events running) until ready() or the time is over.
bool waitFor(const std::function<bool()>& ready, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop slice;
        QTimer::singleShot(100, &slice, &QEventLoop::quit);
        slice.exec();
    }
    return true;
}

// Audit entries waiting for a day file that refuses them.
bool holdEntries(int count)
{
    const QString folder = QDir::homePath() + "/.QuelvoManagerUA";
    const QString day = folder + "/.QuelvoManagerAudit-" + Clock::now().date().toString("yyMMdd") + ".txt";
    if (!QDir().mkpath(day))
        return false;
    for (int i = 0; i < count; ++i)
        if (!AuditSpool::hold(day, QString("%1 - User: \nheld %2\n\n").arg(Clock::now().toString("dd/MM/yy hh:mm:ss")).arg(i).toUtf8()))
            return false;
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("program");
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 60;
    const int recordings = argc > 3 ? QByteArray(argv[3]).toInt() : 4;
    const int held = argc > 4 ? QByteArray(argv[4]).toInt() : 0;
    if ((mode != "program" && mode != "bare" && mode != "ticking") || seconds <= 0) {
        std::fprintf(stderr, "usage: idle_window program|bare|ticking [seconds] [recordings]\n");
        return 2;
    }
    // A home, settings and user folder of its own; the volumes are the caller's.
    QTemporaryDir home(QDir::tempPath() + "/brelvana-idle-XXXXXX");
    if (!home.isValid())
        return 2;
    for (const char* sub : {"/home", "/config", "/data", "/cache"})
        QDir().mkpath(home.path() + sub);
    qputenv("HOME", QFile::encodeName(home.path() + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
    // With the web engine, as the program runs on a screen; BRELVANA_WEBENGINE=0 leaves
    // it out.
    if (qgetenv("BRELVANA_WEBENGINE") == "0")
        qputenv("BRELVANA_NO_WEBENGINE", "1");
    else
        qunsetenv("BRELVANA_NO_WEBENGINE");

    AddApplicationLibraryPaths();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    if (mode == "bare" || mode == "ticking") {
        QMainWindow bare;
        bare.resize(1000, 800);
        bare.show();
        // The least a program with a one-second poll costs: woken once a second for nothing.
        QTimer tick;
        tick.setTimerType(Qt::VeryCoarseTimer);
        if (mode == "ticking")
            tick.start(1000);
        waitFor([] { return false; }, 3000);
        return measure(mode == "bare" ? "bare Qt window" : "bare Qt window woken once a second", seconds);
    }

    WheelGuard::Install();
    QObject* translations = new QObject();
    InstallTranslations(LoadLanguageSetting(), translations);
    testkit::LoginDriver login;
    if (!testkit::layOutUsers()) {
        std::fprintf(stderr, "cannot lay out the users file\n");
        return 2;
    }
    if (held > 0 && !holdEntries(held)) {
        std::fprintf(stderr, "cannot hold %d audit entries\n", held);
        return 2;
    }
    MainWindow* window = new MainWindow();
    const bool ready = waitFor(
        [&] {
            return window->isVisible() && window->App()->userAdmin->loggedUser != -1
                   && window->App()->loggerList.size() >= recordings;
        },
        120000);
    if (!ready) {
        std::fprintf(stderr, "not ready: logged in %d, %d recordings open\n",
                     int(window->App()->userAdmin->loggedUser != -1), int(window->App()->loggerList.size()));
        return 1;
    }
    // HOME_TAB=1: the home tab shown once (its page and the engine started), then the
    // tab the program starts with in front again.
    if (qgetenv("HOME_TAB") == "1") {
        QTabWidget* tabs = window->findChild<QTabWidget*>(QStringLiteral("m_tabWidget"));
        QWidget* home = window->findChild<QWidget*>(QStringLiteral("m_tabHome"));
        if (tabs && home && tabs->indexOf(home) >= 0) {
            QWidget* before = tabs->currentWidget();
            tabs->setCurrentWidget(home);
            waitFor([] { return false; }, 5000);
            tabs->setCurrentWidget(before);
        }
    }
    // What the downloads asked for (refresh, automatic saving) is done first.
    waitFor([] { return false; }, 5000);
    const int rc = measure(qPrintable(QString("program, %1 recordings open, %2 audit entries held")
                                          .arg(window->App()->loggerList.size())
                                          .arg(window->App()->userAdmin->AuditHeld())),
                           seconds);
    delete window;
    delete translations;
    return rc;
}
