#pragma once
// The start of a bench of the program's windows and files: a home and settings store
// of its own, no screen, no debug lines, and a scratch folder for what it writes.
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

// Runs the benchmarks the command line names in a temporary home, with *scratch the
// scratch folder while they run; atEnd runs after them, while the application still
// stands (to free what they built with it).
inline int RunBenchmarksInOwnHome(int argc, char** argv, QTemporaryDir** scratch,
                                  const std::function<void()>& atEnd = {})
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    *scratch = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (atEnd)
        atEnd();
    *scratch = nullptr;
    return 0;
}
