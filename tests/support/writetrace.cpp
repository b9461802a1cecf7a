#include "writetrace.h"

#include "brelvanatest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool traced()
{
    const QByteArray status = readAll(QStringLiteral("/proc/self/status"));
    const int at = status.indexOf("TracerPid:");
    return at >= 0 && status.mid(at + 10, status.indexOf('\n', at) - at - 10).trimmed() != "0";
}

// A path or the bytes of a call, as -xx shows them (\x escapes).
QByteArray unescape(const QByteArray& escaped) { return QByteArray::fromHex(QByteArray(escaped).replace("\\x", "")); }

// Large enough for a whole firmware image in one write.
constexpr int MaxShownBytes = 1 << 20;

}  // namespace

WriteTrace::~WriteTrace()
{
    stop();
}

bool WriteTrace::start(const QStringList& paths, QString* why, const QStringList& calls)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        *why = QStringLiteral("strace is not installed");
        return false;
    }
    m_log = testkit::root() + QStringLiteral("/writes.trace");
    QFile::remove(m_log);
    // -f follows the copy commands the drivers start; -y names the file of each
    // descriptor; -xx keeps every byte readable.
    QStringList arguments = {"-f", "-qq", "-y", "-xx", "-s", QString::number(MaxShownBytes), "-e",
                             "trace=" + (calls.isEmpty() ? QStringLiteral("write,pwrite64") : calls.join(','))};
    for (const QString& path : paths)
        arguments << "-P" << path;
    arguments << "-o" << m_log << "-p" << QString::number(QCoreApplication::applicationPid());
    m_process.start(strace, arguments);
    QElapsedTimer waited;
    waited.start();
    // Attaching is waited for, as long as a busy machine takes, not timed.
    while (waited.elapsed() < 60000 && m_process.state() != QProcess::NotRunning) {
        if (traced())
            return true;
        QThread::msleep(10);
    }
    *why = QStringLiteral("strace cannot follow this process: ") +
           QString::fromLocal8Bit(m_process.readAllStandardError());
    stop();
    return false;
}

QList<QByteArray> WriteTrace::finish()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        m_process.waitForFinished(60000);
    }
    QList<QByteArray> lines;
    if (!m_log.isEmpty())
        lines = readAll(m_log).split('\n');
    m_log.clear();
    return lines;
}

QVector<WriteTrace::Write> WriteTrace::stop()
{
    QVector<Write> writes;
    // [pid] write(fd</path>, "\x..", size) = n   or   pwrite64(fd</path>, "\x..", size, offset) = n,
    // the path and the bytes written as \x escapes. Taken apart by hand: a firmware
    // image makes a line of more than a megabyte.
    static const QRegularExpression tail(QStringLiteral(R"re(^(?:\.\.\.)?, (\d+)(?:, (\d+))?\) = (-?\d+))re"));
    for (const QByteArray& line : finish()) {
        const int open = line.indexOf('(');
        if (open < 0)
            continue;
        const QByteArray name = line.left(open).split(' ').last();
        if (name != "write" && name != "pwrite64")
            continue;
        const int pathStart = line.indexOf('<', open);
        const int pathEnd = line.indexOf('>', pathStart);
        const int dataStart = line.indexOf('"', pathEnd);
        const int dataEnd = line.indexOf('"', dataStart + 1);
        if (pathStart < 0 || pathEnd < 0 || dataStart < 0 || dataEnd < 0)
            continue;
        const auto m = tail.match(QString::fromLatin1(line.mid(dataEnd + 1)));
        if (!m.hasMatch())
            continue;
        Write w;
        w.path = QString::fromLocal8Bit(unescape(line.mid(pathStart + 1, pathEnd - pathStart - 1)));
        w.data = unescape(line.mid(dataStart + 1, dataEnd - dataStart - 1));
        w.size = m.captured(1).toLongLong();
        w.offset = name == "pwrite64" ? m.captured(2).toLongLong() : -1;
        w.written = m.captured(3).toLongLong();
        writes.append(w);
    }
    return writes;
}

QVector<WriteTrace::Call> WriteTrace::stopCalls()
{
    // "pid name(fd</path>, "\x..", ...) = n", or, where another thread's call came
    // between, "pid name(fd</path>, ... <unfinished ...>" and later
    // "pid <... name resumed>...) = n".
    static const QRegularExpression result(QStringLiteral(R"re(\) += (-?\d+))re"));
    QVector<Call> calls;
    QMap<QByteArray, int> unfinished;
    const QList<QByteArray> lines = finish();
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QByteArray pid = line.left(line.indexOf(' '));
        const auto m = result.match(QString::fromLatin1(line.mid(line.lastIndexOf(')'))));
        if (line.contains(" resumed>")) {
            const int at = unfinished.take(pid) - 1;
            if (at >= 0) {
                calls[at].ended = i;
                calls[at].result = m.hasMatch() ? m.captured(1).toLongLong() : -1;
            }
            continue;
        }
        const int open = line.indexOf('(');
        if (open < 0)
            continue;
        Call c;
        c.name = line.left(open).split(' ').last();
        c.begun = i;
        const int pathStart = line.indexOf('<', open);
        const int pathEnd = line.indexOf('>', pathStart);
        if (pathStart >= 0 && pathEnd > pathStart && line.lastIndexOf(',', pathStart) < open) {
            c.path = QString::fromLocal8Bit(unescape(line.mid(pathStart + 1, pathEnd - pathStart - 1)));
            const int nameStart = line.indexOf(", \"", pathEnd);
            if (nameStart == pathEnd + 1)
                c.argument = QString::fromLocal8Bit(
                    unescape(line.mid(nameStart + 3, line.indexOf('"', nameStart + 3) - nameStart - 3)));
        }
        if (line.endsWith("<unfinished ...>")) {
            calls.append(c);
            unfinished[pid] = calls.size();
            continue;
        }
        c.ended = i;
        c.result = m.hasMatch() ? m.captured(1).toLongLong() : -1;
        calls.append(c);
    }
    return calls;
}
