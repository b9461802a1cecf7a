// The start of the program to its login box, against a bare window of the same
// executable (so linking the same libraries, the web engine's included) that shows a
// login-like dialog. Run by hand:
//   build/bench_start [rounds]
// Each round starts the program and the bare window in fresh processes of this same
// executable, one after the other (which goes first alternates), in one temporary HOME
// whose settings and users file a first untimed start made. The program's start does
// what main() does up to its window (the login box is shown from the window's
// constructor); each child ends as soon as its dialog has painted. Wall time from just
// before the process is started to that paint, and the child's CPU time then (the
// dynamic loader and the libraries' start included); per round the ratios, then the
// medians and ranges. Offscreen unless DISPLAY is set and --xcb is given (then on that
// X screen, as a person starts it).
#include "endsignals.h"
#include "freedmemory.h"
#include "kitusers.h"
#include "mainwindow.h"
#include "programend.h"
#include "startup.h"
#include "wheelguard.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Ends the process at the first paint of a widget of the class named: "SHOWN wall cpu"
// (ms; wall from the parent's clock reading before the start).
class FirstPaint : public QObject
{
public:
    FirstPaint(const char* className, double startedMs) : m_class(className), m_started(startedMs)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && m_class == watched->metaObject()->className()) {
            const double cpu = processCpuMs();
            std::printf("SHOWN %.2f %.2f\n", monotonicMs() - m_started, cpu);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    QByteArray m_class;
    double m_started;
};

// What main() does up to the window, whose constructor shows the login box.
int childProgram(int argc, char** argv, double started)
{
    FreedMemory::keep();
    AddApplicationLibraryPaths();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    WheelGuard::Install();
    ProgramEnd::TakeOverQuit(&app);
    QObject* translations = new QObject();
    InstallTranslations(LoadLanguageSetting(), translations);
    EndSignals::install();
    FirstPaint paint("CUserAdminPass", started);
    new MainWindow();
    std::fprintf(stderr, "the login box was not shown\n");
    return 1;
}

// A bare dialog of a login box's parts, shown.
int childBare(int argc, char** argv, double started)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    FirstPaint paint("QDialog", started);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Login")));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), new QLineEdit);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), password);
    layout->addLayout(form);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    dialog.exec();
    std::fprintf(stderr, "the bare dialog was not painted\n");
    return 1;
}

struct Start
{
    double wall = 0, cpu = 0;
    bool ok = false;
};

Start run(const QString& mode, const QStringList& platform)
{
    QProcess child;
    const double started = monotonicMs();
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{mode, QString::number(started, 'f', 3)} + platform);
    Start s;
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        // What it said is shown only when it did not get there.
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return s;
    }
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() == 3 && f.at(0) == "SHOWN") {
        s.wall = f.at(1).toDouble();
        s.cpu = f.at(2).toDouble();
        s.ok = true;
    }
    return s;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').first().toDouble() : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QString range(const std::vector<double>& v)
{
    return QString::asprintf("median %.2f, %.2f-%.2f", median(v), *std::min_element(v.begin(), v.end()),
                             *std::max_element(v.begin(), v.end()));
}

int measure(int rounds, bool xcb)
{
    QTemporaryDir home;
    for (const char* sub : {"/home", "/config", "/data", "/cache", "/volumes"})
        QDir().mkpath(home.path() + sub);
    qputenv("HOME", QFile::encodeName(home.path() + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/cache"));
    qputenv("BRELVANA_VOLUMES", QFile::encodeName(home.path() + "/volumes"));
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + "/runtime"));
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    if (!testkit::layOutUsers()) {
        std::fprintf(stderr, "cannot lay out the users file\n");
        return 1;
    }
    const QStringList platform = xcb ? QStringList{"-platform", "xcb"} : QStringList{"-platform", "offscreen"};
    // The first start writes the settings of a first run: not timed.
    if (!run(QStringLiteral("--child-program"), platform).ok) {
        std::fprintf(stderr, "the program did not show its login box\n");
        return 1;
    }
    std::printf("start to the login box (%s), %d rounds, fresh processes, load average %.1f\n",
                xcb ? "xcb" : "offscreen", rounds, loadAverage());
    std::printf("round  load | program wall    cpu | bare wall    cpu | ratio wall   cpu\n");
    std::vector<double> wallRatios, cpuRatios, programWall, programCpu, bareWall, bareCpu;
    for (int round = 1; round <= rounds; ++round) {
        const double load = loadAverage();
        Start program, bare;
        if (round % 2) {
            program = run(QStringLiteral("--child-program"), platform);
            bare = run(QStringLiteral("--child-bare"), platform);
        } else {
            bare = run(QStringLiteral("--child-bare"), platform);
            program = run(QStringLiteral("--child-program"), platform);
        }
        if (!program.ok || !bare.ok) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        wallRatios.push_back(program.wall / bare.wall);
        cpuRatios.push_back(program.cpu / bare.cpu);
        programWall.push_back(program.wall);
        programCpu.push_back(program.cpu);
        bareWall.push_back(bare.wall);
        bareCpu.push_back(bare.cpu);
        std::printf("%5d %5.1f | %12.0f %6.0f | %9.0f %6.0f | %10.2f %5.2f\n", round, load, program.wall, program.cpu,
                    bare.wall, bare.cpu, wallRatios.back(), cpuRatios.back());
        std::fflush(stdout);
    }
    std::printf("program, ms: wall %s; cpu %s\n", qPrintable(range(programWall)), qPrintable(range(programCpu)));
    std::printf("bare, ms:    wall %s; cpu %s\n", qPrintable(range(bareWall)), qPrintable(range(bareCpu)));
    std::printf("program / bare, wall: %s\n", qPrintable(range(wallRatios)));
    std::printf("program / bare, cpu:  %s\n", qPrintable(range(cpuRatios)));
    std::printf("load average after: %.1f\n", loadAverage());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if ((mode == "--child-program" || mode == "--child-bare") && argc > 2) {
        const double started = QByteArray(argv[2]).toDouble();
        return mode == "--child-program" ? childProgram(argc, argv, started) : childBare(argc, argv, started);
    }
    bool xcb = false;
    int rounds = 15;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--xcb")
            xcb = true;
        else
            rounds = std::max(1, atoi(argv[i]));
    }
    if (xcb && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "--xcb needs a screen: run under Xvfb (DISPLAY)\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    return measure(rounds, xcb);
}
