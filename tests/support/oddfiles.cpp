/*
 * Makes the odd things a path may lead to, and runs a thread that frees a reader stuck on a FIFO.
 * That thread and its owner share two atomic flags and a path that stays unchanged after
 * construction.
 */
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testkit {

QStringList oddKinds()
{
    return {QStringLiteral("fifo"), QStringLiteral("device"), QStringLiteral("folder"), QStringLiteral("sparse")};
}

bool layOutOdd(const QString& kind, const QString& path, const QByteArray& head, qint64 size)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("sparse")) {
        QFile file(path);
        // resize() sets the length without writing data: a head of 4 bytes and a size of 1000
        // leave 996 bytes that read as zeros.
        return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
    }
    return false;
}

FifoWatch::FifoWatch(const QString& path) : m_path(QFile::encodeName(path))
{
    m_thread = std::thread([this] {
        while (!m_stop) {
            // Succeeds only while a reader has the FIFO open: the one the program holds.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // With O_NONBLOCK and no reader the open fails at once instead of waiting, so the loop
            // can still see m_stop.
            if (fd >= 0) {
                m_held = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

FifoWatch::~FifoWatch()
{
    // Must come before join(), which would otherwise wait for ever.
    m_stop = true;
    m_thread.join();
}

}  // namespace testkit
