#pragma once

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

// Reads every event queued on a non-blocking inotify descriptor and hands each one to
// each, in order. Returns whether anything was read.
template <typename Each>
bool takeInotifyEvents(int fd, Each&& each)
{
    alignas(inotify_event) char buffer[16384];
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return any;
        any = true;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            each(*event);
        }
    }
}
