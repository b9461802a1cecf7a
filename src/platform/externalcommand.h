#pragma once
#include <QString>
#include <QStringList>

// Runs a program with an argument list (never through a shell), waits at most
// timeoutMs and discards its output. True only when it started, ended in time and
// exited with status 0.
class ExternalCommand
{
public:
    static constexpr int DefaultTimeoutMs = 30000;
    static bool run(const QString& program, const QStringList& arguments, int timeoutMs = DefaultTimeoutMs,
                    QString* error = nullptr);
};
