#pragma once
// A step of the program cut by a kill at a chosen moment: run in a child process of its
// own, which ends (_exit, as a kill ends it: nothing flushed, nothing removed) wherever
// the step asks it to.
#include <functional>

namespace testkit {

// Runs step in a forked child and answers the status it exited with (the code step
// passed to _exit, 0 where it returned), -1 where it did not exit by itself.
int exitOfChild(const std::function<void()>& step);

}  // namespace testkit
