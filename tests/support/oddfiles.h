#pragma once
// What may stand where the program expects a file the user picked: a FIFO, a device,
// a folder, or a sparse file far larger than any such file, whose first bytes look
// right. A FifoWatch lets go of a reader that a FIFO holds, and says so.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

namespace testkit {

// The kinds, as named in test rows: "fifo", "device" (a link to /dev/zero), "folder"
// and "sparse" (size bytes, head at the start, the rest a hole).
QStringList oddKinds();
bool layOutOdd(const QString& kind, const QString& path, const QByteArray& head = QByteArray(), qint64 size = 0);

// Watches a FIFO while the program runs: a reader that opens it and would wait for a
// writer is let go (the watch opens it for writing and closes it at once), and
// wasHeld() then says that something blocked on it. A reader that never opens the
// FIFO leaves it untouched, however long the program takes.
class FifoWatch
{
public:
    explicit FifoWatch(const QString& path);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    bool wasHeld() const { return m_held; }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_held{false};
    std::thread m_thread;
};

}  // namespace testkit
