#include "inparts.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>
#include <memory>

namespace {
constexpr int kMostThreads = 8;
// More parts than threads, so that a thread the system holds back leaves its parts
// to the others.
constexpr int kPartsAThread = 2;

int threads()
{
    static const int count = qBound(1, QThread::idealThreadCount(), kMostThreads);
    return count;
}

// A pool of the parts' own: no other task stands before them.
QThreadPool& pool()
{
    static QThreadPool threadsOfParts;
    static const bool sized = [] {
        threadsOfParts.setMaxThreadCount(qMax(1, threads() - 1));
        return true;
    }();
    Q_UNUSED(sized)
    return threadsOfParts;
}
}  // namespace

void InParts::run(int count, int least, const std::function<void(int from, int to)>& work)
{
    if (count <= 0)
        return;
    const int most = threads() * kPartsAThread;
    const int parts = qBound(1, least > 0 ? count / least : count, most);
    if (parts == 1 || threads() == 1) {
        work(0, count);
        return;
    }
    struct Shared
    {
        std::atomic<int> next{0};
        QSemaphore done;
    };
    const auto shared = std::make_shared<Shared>();
    // A helper that starts after the last part was taken touches nothing but shared.
    auto take = [shared, parts, count, &work] {
        for (;;) {
            const int p = shared->next.fetch_add(1);
            if (p >= parts)
                return;
            work(int(qint64(count) * p / parts), int(qint64(count) * (p + 1) / parts));
            shared->done.release();
        }
    };
    const int helpers = qMin(parts, threads()) - 1;
    for (int h = 0; h < helpers; ++h) {
        pool().start(take);
    }
    take();
    // Waits for the parts, not the helpers: a helper the system never ran leaves its
    // parts to this thread.
    shared->done.acquire(parts);
}

void InParts::inOrder(int parts, const std::function<void(int part)>& make, const std::function<bool(int part)>& take)
{
    if (parts <= 0)
        return;
    if (parts == 1 || threads() == 1) {
        for (int p = 0; p < parts; ++p) {
            make(p);
            if (!take(p))
                return;
        }
        return;
    }
    struct Shared
    {
        std::atomic<int> next{0};
        std::atomic<bool> stop{false};
        std::mutex lock;
        std::condition_variable changed;
        std::vector<char> made;
        int finished = 0;  // parts made or left
    };
    const auto shared = std::make_shared<Shared>();
    shared->made.assign(size_t(parts), 0);
    // Takes the next part not yet taken and makes it (unless told to stop); false when
    // none is left. A helper that starts after the last part was taken touches nothing
    // but shared.
    auto makeNext = [shared, parts, &make] {
        const int p = shared->next.fetch_add(1);
        if (p >= parts)
            return false;
        if (!shared->stop.load())
            make(p);
        {
            const std::lock_guard<std::mutex> hold(shared->lock);
            shared->made[size_t(p)] = 1;
            ++shared->finished;
        }
        shared->changed.notify_all();
        return true;
    };
    auto help = [makeNext] {
        while (makeNext()) {
        }
    };
    const int helpers = qMin(parts, threads()) - 1;
    for (int h = 0; h < helpers; ++h)
        pool().start(help);
    for (int p = 0; p < parts; ++p) {
        // Until part p is made, this thread makes parts too: a helper the system holds
        // back leaves them to it.
        for (;;) {
            {
                const std::lock_guard<std::mutex> hold(shared->lock);
                if (shared->made[size_t(p)])
                    break;
            }
            if (makeNext())
                continue;
            std::unique_lock<std::mutex> hold(shared->lock);
            shared->changed.wait(hold, [&] { return shared->made[size_t(p)] != 0; });
            break;
        }
        if (!take(p)) {
            shared->stop = true;
            break;
        }
    }
    // Parts not taken are left (told to stop, makeNext makes none); those a helper is
    // making are waited for, as make and what it captures must outlive them.
    while (makeNext()) {
    }
    std::unique_lock<std::mutex> hold(shared->lock);
    shared->changed.wait(hold, [&] { return shared->finished == parts; });
}
