#pragma once
// Waits that hold on a loaded machine: each looks at what the code did (an event
// served, a layout settled, a reply handled), never at how many timer ticks ran or
// how fast it went.
#include <QtGlobal>
#include <functional>

class QObject;

namespace testkit {

// What a wait that keeps the events going did while it ran. Before each call, an event
// is posted, a zero-time timer started, and a timer set at nine tenths of the wait
// (past the first 100 ms slice of a waiting loop): each records whether it ran before
// the call returned.
// A process that is not run for a while after a slice can find the whole wait over
// without having served what fell due meanwhile, just as a wait that stopped serving
// events would: the late timer is looked for in up to `tries` waits, and its firing
// in one of them shows the events are served past the first slice. The posted event,
// the zero-time timer and the length hold for every wait.
struct DelayProbe
{
    qint64 waited = 0;      // the shortest wait, milliseconds, monotonic
    qint64 longest = 0;     // the longest wait
    int tries = 0;          // waits made
    bool posted = false;    // the posted event was delivered in every wait
    bool zeroTimer = false; // the zero-time timer fired in every wait
    bool late = false;      // the timer at nine tenths of the wait fired in one of them
};
DelayProbe probeDelay(int ms, const std::function<void(int)>& delay, int tries = 5);

// Runs the event loop until the widgets have settled: a turn of the loop in which
// nothing was laid out, resized or moved and no posted call ran (a refit the window
// posts for later, and what that refit asks for in turn). False when they still move
// after timeoutMs.
bool settleWidgets(int timeoutMs = 30000);

// Whether every request to the vendor server sent by owner or its children has had its
// reply handled: no unfinished ServerReply below it. A reply's handler runs in the
// signal that finishes it, so once none is unfinished their effects are there to see.
bool repliesHandled(const QObject* owner);

}  // namespace testkit
