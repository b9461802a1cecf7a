/*
 * Turns SIGTERM, SIGINT and SIGHUP into an orderly end of the Qt event loop. The handler counts
 * the signal and sends its number through a socket pair; a notifier on the other end reads it in
 * the event loop, records and prints it, then quits the application. Two counters, arrived and
 * served, let a wait notice a signal before the loop has handled it. install() needs the
 * application object to exist first.
 */
#include "endsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace EndSignals {
namespace {
int g_pipe[2] = {-1, -1};

int g_received = 0;
// Read by waits on any thread; lock-free, so the handler may count too.
std::atomic<int> g_arrived{0};
std::atomic<int> g_served{0};
static_assert(std::atomic<int>::is_always_lock_free, "counted in a signal handler");

void onSignal(int sig)
{
    // Counted before the byte is sent, so served never overtakes arrived.
    g_arrived.fetch_add(1);
    const char byte = char(sig);
    // Nothing else is safe in a handler.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
}
}  // namespace

int received() { return g_received; }
int served() { return g_served.load(); }
// With two signals arrived and one served, 2 > 1 holds and a wait ends.
bool pending() { return g_arrived.load() > g_served.load(); }

bool install()
{
    if (g_pipe[0] != -1)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        if (::read(g_pipe[1], &byte, 1) == 1) {
            g_received = byte;
            ++g_served;
            const char* name = byte == SIGTERM ? "SIGTERM (a shutdown or the end of the desktop session)"
                             : byte == SIGINT  ? "SIGINT (Ctrl+C in its terminal)"
                             : byte == SIGHUP  ? "SIGHUP (its terminal was closed)"
                                               : "a signal";
            std::fprintf(stderr, "Brelvana Manager: the program ends: it received %s\n", name);
            std::fflush(stderr);
        }
        // Every event loop ends, a dialog's too, as at a window close.
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool installed = true;
    // Each signal is tried even after one fails, since sigaction stands left of the &&.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        installed = ::sigaction(sig, &action, nullptr) == 0 && installed;
    return installed;
}

}  // namespace EndSignals
