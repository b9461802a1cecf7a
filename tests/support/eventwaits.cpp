#include "eventwaits.h"

#include "serverreply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace testkit {

namespace {

// Notes whether the event posted to it was delivered.
class PostedEventReceiver : public QObject
{
public:
    bool delivered = false;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        delivered = true;
        return true;
    }
};

// Counts the events that tell widgets are still being laid out.
class LayoutActivity : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::MetaCall:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

namespace {

DelayProbe probeOnce(int ms, const std::function<void(int)>& delay)
{
    DelayProbe probe;
    PostedEventReceiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer zero;
    zero.setSingleShot(true);
    QObject::connect(&zero, &QTimer::timeout, [&probe] { probe.zeroTimer = true; });
    zero.start(0);
    // Precise, and started before the wait's own clock: it falls due before the wait's
    // last slice ends, so a loop that keeps serving events fires it first.
    QTimer late;
    late.setSingleShot(true);
    late.setTimerType(Qt::PreciseTimer);
    QObject::connect(&late, &QTimer::timeout, [&probe] { probe.late = true; });
    if (ms > 0)
        late.start(ms * 9 / 10);
    QElapsedTimer clock;
    clock.start();
    delay(ms);
    probe.waited = clock.elapsed();
    probe.longest = probe.waited;
    probe.posted = receiver.delivered;
    probe.tries = 1;
    return probe;
}

}  // namespace

DelayProbe probeDelay(int ms, const std::function<void(int)>& delay, int tries)
{
    DelayProbe all = probeOnce(ms, delay);
    while (ms > 0 && !all.late && all.tries < tries) {
        const DelayProbe one = probeOnce(ms, delay);
        all.waited = qMin(all.waited, one.waited);
        all.longest = qMax(all.longest, one.longest);
        all.posted = all.posted && one.posted;
        all.zeroTimer = all.zeroTimer && one.zeroTimer;
        all.late = one.late;
        ++all.tries;
    }
    return all;
}

bool settleWidgets(int timeoutMs)
{
    LayoutActivity activity;
    QCoreApplication::instance()->installEventFilter(&activity);
    const QDeadlineTimer deadline(timeoutMs);
    // Two quiet turns in a row: what the last busy turn posted has had its turn too.
    int quiet = 0;
    while (quiet < 2 && !deadline.hasExpired()) {
        activity.count = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quiet = activity.count == 0 ? quiet + 1 : 0;
    }
    QCoreApplication::instance()->removeEventFilter(&activity);
    return quiet >= 2;
}

bool repliesHandled(const QObject* owner)
{
    for (const ServerReply* reply : owner->findChildren<ServerReply*>()) {
        if (!reply->isFinished())
            return false;
    }
    return true;
}

}  // namespace testkit
