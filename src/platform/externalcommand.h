#pragma once
#include <QString>
#include <QByteArray>
#include <QStringList>

// Runs a program with an argument list (never through a shell), waits at most
// timeoutMs and discards its output unless asked for it. True only when it started, ended in time and
// exited with status 0.
class ExternalCommand
{
public:
    static constexpr int DefaultTimeoutMs = 30000;
    static bool run(const QString& program, const QStringList& arguments, int timeoutMs = DefaultTimeoutMs,
                    QString* error = nullptr);
    // The same, started in a working folder, keeping what the program wrote to its
    // standard output in *output (its error output is discarded).
    static bool runIn(const QString& folder, const QString& program, const QStringList& arguments, QByteArray* output,
                      int timeoutMs = DefaultTimeoutMs, QString* error = nullptr);
    // The same as run, handing the program a file this process opened: the text
    // kOpenFile in an argument stands for a path that opens that very file, whatever
    // its name designates by the time the program opens it.
    static constexpr const char* kOpenFile = "<open file>";
    static bool runWithFile(const QString& program, const QStringList& arguments, int descriptor,
                            int timeoutMs = DefaultTimeoutMs, QString* error = nullptr);
};
