#pragma once
// A logger write (Configure, start/stop, a production or firmware step) holds the
// recordings it works on across the events it lets run: while one is held, nothing
// closes or replaces a recording. Closing waits for the end of the write (the main
// window's dispatcher then closes what was asked), the poll leaves the open
// recordings as they are, and opening another file is refused.
class LoggerWriteScope
{
public:
    LoggerWriteScope();
    ~LoggerWriteScope();
    LoggerWriteScope(const LoggerWriteScope&) = delete;
    LoggerWriteScope& operator=(const LoggerWriteScope&) = delete;

    // Whether a write runs now (GUI thread only).
    static bool Running();
    // What waits for the end of the writes: the main window's dispatcher is woken then.
    static void WakeWhenEnded();

    // Inside a write that waits for its logger to leave and come back (a firmware
    // upgrade's dialog): no write runs meanwhile, so the poll sees the logger go and
    // return. The write holds no recording across it.
    class Gap
    {
    public:
        Gap();
        ~Gap();
        Gap(const Gap&) = delete;
        Gap& operator=(const Gap&) = delete;

    private:
        int m_held;
    };
};
