// Preloaded into a child test process: parks the audit spool's steps where a test says,
// so that a kill or a change made meanwhile lands at that very point however fast the
// machine. A parked call goes on once the file BRELVANA_PARK_RELEASE names exists (never,
// where none is named; the wait is bounded, a guard only); the file BRELVANA_PARKED
// names is made when the mark parks (where one is to park; else the first removal),
// holding the name it parked on.
//   BRELVANA_PARK_REMOVALS  "all": every removal of an entry's file parks; "first": the
//                           first one only.
//   BRELVANA_PARK_MARK      n: the n-th entry's file given its marked name parks, before
//                           the rename or, with BRELVANA_PARK_MARK_AFTER set, after it.
// Every other call goes to the C library's own.
#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {
constexpr int kGuardMs = 600000;

bool endsWith(const char* text, const char* end)
{
    const size_t n = strlen(text), m = strlen(end);
    return n >= m && strcmp(text + n - m, end) == 0;
}

bool isEntry(const char* name) { return name && (endsWith(name, ".entry") || endsWith(name, ".marked")); }

void park(const char* name, bool say)
{
    const char* parked = getenv("BRELVANA_PARKED");
    if (say && parked) {
        static std::atomic<bool> said{false};
        if (!said.exchange(true)) {
            const int fd = ::open(parked, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd >= 0) {
                const ssize_t n = ::write(fd, name, strlen(name));
                (void)n;
                ::close(fd);
            }
        }
    }
    const char* release = getenv("BRELVANA_PARK_RELEASE");
    for (int waited = 0; waited < kGuardMs && !(release && ::access(release, F_OK) == 0); ++waited)
        ::usleep(1000);
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) int unlinkat(int dir, const char* name, int flags)
{
    using Real = int (*)(int, const char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "unlinkat"));
    static std::atomic<int> removals{0};
    const char* how = getenv("BRELVANA_PARK_REMOVALS");
    if (how && isEntry(name)) {
        const int n = ++removals;
        if (strcmp(how, "all") == 0 || (strcmp(how, "first") == 0 && n == 1))
            park(name, !getenv("BRELVANA_PARK_MARK"));
    }
    return real ? real(dir, name, flags) : -1;
}

__attribute__((visibility("default"))) int renameat2(int fromDir, const char* from, int toDir, const char* to,
                                                     unsigned int flags)
{
    using Real = int (*)(int, const char*, int, const char*, unsigned int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "renameat2"));
    static std::atomic<int> marks{0};
    const char* at = getenv("BRELVANA_PARK_MARK");
    const bool parked = at && to && endsWith(to, ".marked") && ++marks == atoi(at);
    const bool after = getenv("BRELVANA_PARK_MARK_AFTER") != nullptr;
    if (parked && !after)
        park(to, true);
    const int done = real ? real(fromDir, from, toDir, to, flags) : -1;
    if (parked && after)
        park(to, true);
    return done;
}
}
