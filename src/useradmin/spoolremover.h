#pragma once
#include "descriptor.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>

// Removes the files of entries written into their day, off the caller's thread: a
// removal may take long (a volume that discards freed blocks at once), and a written
// entry waits for nothing but its removal. Until then the entry is known retired here,
// and its mark keeps any other window from writing it again.
class SpoolRemover
{
public:
    // The remover of this process.
    static SpoolRemover& instance();

    ~SpoolRemover();

    // inode: the entry's file as it was written; only that file is removed.
    void add(int folderFd, const QString& name, ino_t inode);

    // Returns once every file handed over is removed.
    void waitUntilDone();

private:
    SpoolRemover() = default;
    void run();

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
