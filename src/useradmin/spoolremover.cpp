// The files of entries written into their day, removed off the caller's thread.
#include "auditspool.h"
#include "spoolfolder.h"
#include "spoolindex.h"
#include "spoolnames.h"

#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace Spool;

namespace {
// Removes the files of entries written into their day, off the caller's thread: a
// removal may take long (a volume that discards freed blocks at once), and a written
// entry waits for nothing but its removal. Until then the entry is known retired here,
// and its mark keeps any other window from writing it again.
class Remover
{
public:
    ~Remover()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // inode: the entry's file as it was written; only that file is removed.
    void add(int folderFd, const QString& name, ino_t inode)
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

    // Returns once every file handed over is removed.
    void waitUntilDone()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

private:
    void run()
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
                const AuditSpool::Entry entry {item.name, QString(), QByteArray()};
                const QByteArray name = native(entry.name);
                // Not synced: should a power cut bring it back, its mark keeps it from
                // being written twice. Only the file written goes, never another put
                // under its name since.
                struct stat st {};
                if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == item.inode)
                    ::unlinkat(folder.get(), name.constData(), 0);
                Index& x = index();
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

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    struct Item {
        std::shared_ptr<Descriptor::Held> folder;
        QString name;
        ino_t inode;
    };
    std::deque<Item> m_queue;
    std::shared_ptr<Descriptor::Held> m_folder;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

Remover& remover()
{
    static Remover r;
    return r;
}
}  // namespace

bool AuditSpool::remove(const Entry& entry)
{
    if (!isEntryName(entry.name))
        return false;
    const OpenSpool folder(false);
    if (!folder.isOpen())
        return false;
    // The file as written, looked at now while the spool's lock keeps it so.
    struct stat st {};
    const bool there = ::fstatat(folder.fd, native(entry.name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    {
        // Waiting no more from now on, in this window; in another its mark tells it so.
        Index& x = index();
        QMutexLocker lock(&x.mutex);
        if (there)
            x.retired.insert(entry.name);
        if (x.erase(entry.name))
            ++x.generation;
    }
    if (there)
        remover().add(folder.fd, entry.name, st.st_ino);
    return true;
}

void AuditSpool::waitForRemovals()
{
    remover().waitUntilDone();
    emptyOldMarksFile();
}
