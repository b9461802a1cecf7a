#pragma once
// The main window's deferred work runs only when something asked for it. Whatever
// asks does so through a Request: setting one to a value that asks (true, a state
// other than 0) wakes every dispatcher at once, so no request can wait for a tick
// that never comes. A dispatcher sleeps again once nothing it serves is pending.
// A dispatcher whose timer its owner stopped while it was armed (a test that runs
// every tick itself) stays stopped until the owner starts it again.
class QTimer;

class DeferredWork
{
public:
    // How long after being asked a dispatcher runs.
    static const int kTickMs = 10;

    // A dispatcher's single-shot timer, woken by every request while it lives.
    // Registered before anything else is connected to its timeout.
    static void Register(QTimer* timer);
    static void Unregister(QTimer* timer);
    // Arms every registered dispatcher that sleeps (GUI thread only).
    static void Wake();
    // Arms one dispatcher for its next run, unless its owner stopped it.
    static void Arm(QTimer* timer);
    // Nothing is pending: the dispatcher sleeps until the next request.
    static void Sleep(QTimer* timer);
};

// A value the dispatcher reads: it converts to its value and is set as one.
template <typename T>
class Request
{
public:
    Request() = default;
    Request(const Request& other) : m_value(other.m_value) {}
    Request& operator=(const Request& other)
    {
        *this = other.m_value;
        return *this;
    }

    T operator=(T value)
    {
        m_value = value;
        if (value)
            DeferredWork::Wake();
        return value;
    }
    operator T() const { return m_value; }

private:
    T m_value{};
};

using RequestFlag = Request<bool>;
using RequestState = Request<int>;
