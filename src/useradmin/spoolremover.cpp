// The files of entries written into their day, removed off the caller's thread.
#include "spoolremover.h"
#include "spoolentry.h"
#include "spoolfolder.h"
#include "spoolindex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SpoolRemover& SpoolRemover::instance()
{
    static SpoolRemover r;
    return r;
}

SpoolRemover::~SpoolRemover()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SpoolRemover::add(int folderFd, const QString& name, ino_t inode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    struct stat st {};
    if (::fstat(folderFd, &st) != 0)
        return;
    if (!m_folder || st.st_dev != m_device || st.st_ino != m_inode) {
        const int copy = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            return;
        m_folder = std::make_shared<Descriptor::Held>(copy);
        m_device = st.st_dev;
        m_inode = st.st_ino;
    }
    m_queue.push_back(Item{m_folder, name, inode});
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
}

void SpoolRemover::waitUntilDone()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void SpoolRemover::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        std::deque<Item> batch;
        batch.swap(m_queue);
        m_busy = true;
        lock.unlock();
        for (const auto& item : batch) {
            const Descriptor::Held& folder = *item.folder;
            const SpoolEntry entry {item.name, QString(), QByteArray()};
            const QByteArray name = SpoolFolder::native(entry.name);
            // Not synced: should a power cut bring it back, its mark keeps it from
            // being written twice. Only the file written goes, never another put
            // under its name since.
            struct stat st {};
            if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == item.inode)
                ::unlinkat(folder.get(), name.constData(), 0);
            SpoolIndex& x = SpoolIndex::instance();
            QMutexLocker forget(&x.mutex);
            x.retired.erase(entry.name);
        }
        batch.clear();
        lock.lock();
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}
