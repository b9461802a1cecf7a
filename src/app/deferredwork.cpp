/*
 * Keeps one shared table of single-shot timers and their states, so that a request arms the
 * sleeping ones and nothing ticks while no work waits. Arm and Sleep compare the stored state with
 * the timer itself: Armed with an inactive timer means that its owner stopped it, and it is then
 * Held until the owner starts it again.
 */
#include "deferredwork.h"

#include <QHash>
#include <QObject>
#include <QTimer>

namespace {
enum class State { Asleep, Armed, Held };

QHash<QTimer*, State>& dispatchers()
{
    static QHash<QTimer*, State> timers;
    return timers;
}
}  // namespace

void DeferredWork::Register(QTimer* timer)
{
    timer->setSingleShot(true);
    timer->setInterval(kTickMs);
    if (dispatchers().contains(timer))
        return;
    dispatchers().insert(timer, timer->isActive() ? State::Armed : State::Asleep);
    // Fired: the run that follows decides whether it is armed again.
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        // Slots run in the order they were connected, so this has to be first: a later slot
        // calling Arm would find Armed with an inactive timer and hold it.
        auto it = dispatchers().find(timer);
        if (it != dispatchers().end())
            *it = State::Asleep;
    });
}

void DeferredWork::Unregister(QTimer* timer) { dispatchers().remove(timer); }

void DeferredWork::Wake()
{
    for (QTimer* timer : dispatchers().keys())
        Arm(timer);
}

void DeferredWork::Arm(QTimer* timer)
{
    auto it = dispatchers().find(timer);
    if (it == dispatchers().end())
        return;
    if (timer->isActive()) {
        *it = State::Armed;
        return;
    }
    // Armed, yet not running and not fired: its owner stopped it.
    if (*it == State::Armed)
        *it = State::Held;
    if (*it == State::Held)
        return;
    timer->setSingleShot(true);
    timer->start(kTickMs);
    *it = State::Armed;
}

void DeferredWork::Sleep(QTimer* timer)
{
    auto it = dispatchers().find(timer);
    if (it == dispatchers().end())
        return;
    if (*it == State::Armed && !timer->isActive())
        *it = State::Held;
    if (*it == State::Held)
        return;
    timer->stop();
    *it = State::Asleep;
}
