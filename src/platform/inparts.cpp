#include "inparts.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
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
