/*
 * Runs other programs synchronously through QProcess, with standard input at the null device. Each
 * call waits for the start, then for the end, kills a program that overruns, and reports success
 * only for a normal exit with status 0. runWithFile() rewrites the arguments to point at an
 * inherited descriptor and leaves the rest to run().
 */
#include "externalcommand.h"

#include "descriptor.h"

#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

bool ExternalCommand::run(const QString& program, const QStringList& arguments, int timeoutMs, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Errors are merged into this channel, so both streams go to the null device and no output
    // piles up here.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForStarted(timeoutMs)) {
        if (error)
            *error = QStringLiteral("cannot start %1: %2").arg(program, p.errorString());
        return false;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        if (error)
            *error = QStringLiteral("%1 did not finish in time").arg(program);
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("%1 failed (exit status %2)").arg(program).arg(p.exitCode());
        return false;
    }
    return true;
}

bool ExternalCommand::runIn(const QString& folder, const QString& program, const QStringList& arguments,
                            QByteArray* output, int timeoutMs, QString* error)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, arguments);
    bool ok = p.waitForStarted(timeoutMs);
    if (!ok && error)
        *error = QStringLiteral("cannot start %1: %2").arg(program, p.errorString());
    if (ok && !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        ok = false;
        if (error)
            *error = QStringLiteral("%1 did not finish in time").arg(program);
    }
    // Filled on failure too: a program that exits with status 2 still hands over what it wrote
    // before.
    if (output)
        *output = p.readAllStandardOutput();
    if (ok && (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)) {
        ok = false;
        if (error)
            *error = QStringLiteral("%1 failed (exit status %2)").arg(program).arg(p.exitCode());
    }
    return ok;
}

bool ExternalCommand::runWithFile(const QString& program, const QStringList& arguments, int descriptor, int timeoutMs,
                                  QString* error)
{
    // A copy without close-on-exec is the one descriptor the program inherits of ours;
    // "/dev/fd/N" then opens the file it designates, not a name.
    const Descriptor::Held inherited(::fcntl(descriptor, F_DUPFD, 3));
    // Asked for at 3 or above, so the copy cannot land on the standard streams QProcess sets up in
    // the child.
    if (!inherited.isOpen()) {
        if (error)
            *error = QStringLiteral("cannot hand the open file to %1").arg(program);
        return false;
    }
    // If the copy is descriptor 7, each placeholder becomes /dev/fd/7; the caller's list stays
    // unchanged.
    QStringList handed = arguments;
    for (QString& argument : handed)
        argument.replace(QLatin1String(kOpenFile), QStringLiteral("/dev/fd/%1").arg(inherited.get()));
    // run() returns only after its waits, so inherited stays open while the program needs it.
    return run(program, handed, timeoutMs, error);
}
