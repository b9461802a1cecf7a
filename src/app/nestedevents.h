#pragma once
// Events processed from inside an action (a progress bar repainting during a logger
// write, a wait) run with the action still on the stack. Such places hold a scope:
// what must only happen at the top of the event loop (the end of a session, which
// frees the recordings) waits while one is open.
class NestedEventScope
{
public:
    NestedEventScope();
    ~NestedEventScope();
    NestedEventScope(const NestedEventScope&) = delete;
    NestedEventScope& operator=(const NestedEventScope&) = delete;

    // How many scopes are open now (GUI thread only).
    static int Depth();
    // Processes the pending events once inside a scope.
    static void ProcessEvents();
};
